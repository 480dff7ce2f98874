// Yes/no questions: English do, does and did before the subject become the Finnish finite verb
// first with the clitic -ko/-k√∂ (Do dogs bark? -> Haukkuvatko koirat?; Do you eat? -> Sy√∂tk√∂?).
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// The tags of a do or does question and of a did question on the do-word's slot.
constexpr std::string_view kDoTag = "47";
constexpr std::string_view kDidTag = "48";

/// Whether a suffix after `word` takes front vowels (√§, √∂, y), as the harmony of case endings
/// decides it.
bool Takes_Front_Vowels(Engine& e, const std::string& word) {
    std::string w = word;
    std::string probe = "a";
    Set_Suffix_Vowel_Harmony(e, w, probe);
    return probe == "\xE4";
}

/// `ending` in front vowels (ko -> k√∂, vatko -> v√§tk√∂).
std::string Front(std::string_view ending) {
    std::string out(ending);
    for (char& c : out) {
        if (c == 'a') c = '\xE4';
        if (c == 'o') c = '\xF6';
        if (c == 'u') c = 'y';
    }
    return out;
}

/// A subject pronoun after the do-word and the person ending of the verb with the clitic.
struct PersonEnding {
    std::string_view pronoun;
    std::string_view ending;
};
constexpr std::array<PersonEnding, 4> kPersonEndings{{
    {"i", "nko"},
    {"you", "tko"},
    {"we", "mmeko"},
    {"they", "vatko"},
}};

/// The first and second persons take the weak grade of a past stem in -tti (otin, not ottin).
bool Takes_Weak_Past_Stem(std::string_view ending) {
    return ending == "nko" || ending == "tko" || ending == "mmeko";
}

/// The question opens with a question word (When did you come?, What time does he leave?): it
/// asks for the word's answer, not yes or no, so its verb takes no -ko/-k\xF6.
bool Opens_With_Question_Word(Engine& e) {
    return holds([&] { return InWordsLower<source_pass::kQuestionWords>(slots::Src(e, 1)); });
}

} // namespace

void Make_Ko_Question(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    auto fire = [&] { FiredFlag = 1; };
    auto mark_do_word = [&](std::string_view tag) {
        SetTag(e, e.TargetIndex, std::string(tag));
        e.ClassCodes += code::Verb;
    };
    // the question's do, does or did: marked, the verb comes later
    if (Src(e, e.SourceLast) == "?" && e.TargetIndex == 1) {
        const std::string word = LCase(e.CurrentSourceWord);
        if (InWords<" do does ">(word) && e.Tense == 0) {
            mark_do_word(kDoTag);
            return fire();
        }
        if (InWords<" did ">(word)) {
            mark_do_word(kDidTag);
            return fire();
        }
    }
    if (Tgt(e, e.TargetIndex) == "does") {
        mark_do_word(kDoTag);
        return fire();
    }
    // the verb after a noun-like subject: verb-class do-word, noun, verb
    const int d = e.TargetIndex - 4;
    const std::string tag = d >= 1 ? Tag(e, d) : std::string();
    if (RightView(e.ClassCodes, 4) != Seq<code::Verb, code::Noun> || e.WordClass != cls::Verb ||
        (tag != kDoTag && tag != kDidTag))
        return;
    std::string& w = TgtRef(e, e.TargetIndex);
    const bool front = Takes_Front_Vowels(e, w);
    const std::string_view back = e.SubjectPlural > 0 ? "vatko" : "ko";
    const std::string ending = front ? Front(back) : std::string(back);
    int verb = kVerbParts;
    Fill_Finnish_Inflection_Table(e, verb, w);
    if (w == "taipua") e.InflectionTable[1] = "puu";
    if (w == "rikkoa") e.InflectionTable[1] = "koo";
    const int k = tag == kDoTag ? 1 : 2;
    assign(TgtRef(e, d), [&] { return Table_Form(e, w, k) + ending; });
    e.TargetIndex -= 2;
    SetTag(e, d, tag::None);
    attempt([&] { e.SourceWords[e.SourceIndex + 1] = ", "; });
    fire();
}

void Make_Question_Person_Suffix(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    const int d = InStr(e.ClassCodes, "d");
    e.ExtraText = "";
    std::string& w = TgtRef(e, e.TargetIndex);
    const int p = InStr(w, " ");
    if (p > 0) {
        e.ExtraText = Mid(w, p + 1);
        w = Left(w, p - 1);
    }
    // the person ending with the clitic, in the verb's harmony
    std::string ending = "ko";
    if (Code(e, d + 2) == code::Pronoun) {
        const std::string pronoun = LCase(Tgt(e, d + 2));
        for (const PersonEnding& row : kPersonEndings)
            if (pronoun == row.pronoun) ending = std::string(row.ending);
        // the subject after the verb in Finnish (sˆiv‰tkˆ he?)
        const std::string_view finnish = Finnish_Subject_Pronoun(pronoun);
        if (!finnish.empty()) attempt([&] { TgtRef(e, d + 2) = std::string(finnish); });
    }
    // a noun subject after "do", not "does" (which leaves the verb its -s mark): the subject is
    // plural and so is the verb (Do the dogs bark? -> Haukkuvatko koirat?)
    if (Code(e, d) == code::PresentQuestion && Code(e, d + 2) == code::Noun && e.PluralFlag == 0)
        ending = "vatko";
    const bool weak = Takes_Weak_Past_Stem(ending);
    if (Takes_Front_Vowels(e, w)) ending = Front(ending);
    int verb = kVerbParts;
    Fill_Finnish_Inflection_Table(e, verb, w);
    const int k = Code(e, d) == code::PastQuestion ? 2 : 1;
    // the past of the first and second persons on the weak grade the present shows (n‰itkˆ,
    // otitko, teimmekˆ); a verb too short for its table's cut takes the table's past as it is
    std::string person_past;
    const bool weak_past = weak && k == 2 && assign(person_past, [&] { return Past_Person_Form(e, w, ending); });
    // the present's third persons on their own stem, the singular with its long vowel (puhuuko,
    // tekeekˆ, tekev‰tkˆ), not on the first persons' stem (puhuko)
    std::string third;
    const bool third_person = k == 1 && (Len(ending) == 2 || StartsWith(ending, "vat") || StartsWith(ending, "v\xE4t"));
    const bool third_form = third_person && assign(third, [&] {
                                return Present_Person_Form(e, w, Left(ending, Len(ending) - 2)) + Right(ending, 2);
                            }) && Len(third) > 2;
    if (weak_past) {
        attempt([&] { TgtRef(e, d) = person_past; });
    } else if (third_form) {
        attempt([&] { TgtRef(e, d) = third; });
    } else {
        if (weak) attempt([&] { e.InflectionTable[k] = Replace(e.InflectionTable[k], "tti", "ti"); });
        assign(TgtRef(e, d), [&] { return Table_Form(e, w, k); });
    }
    SetCode(e, d, code::Consumed);
    SetTag(e, d, tag::None);
    if (!weak_past && !third_form) attempt([&] { TgtRef(e, d) = Tgt(e, d) + ending; });
    // After a question word the verb is the statement's (Milloin tulit?, Milloin h\xE4n tulee?):
    // the clitic goes; the person ending of the first and second persons is their subject, a third
    // person's pronoun stands before the verb, and the codes are a statement's, so an object
    // after them is the verb's (Milloin luit kirjan?).
    if (Opens_With_Question_Word(e) && Code(e, d + 2) == code::Pronoun) {
        attempt([&] {
            if (InWords<" ko k\xF6 ">(LastChars(Tgt(e, d), 2)))
                TgtRef(e, d) = Left(Tgt(e, d), Len(Tgt(e, d)) - 2);
        });
        if (e.ExtraText.empty()) {
            if (InWords<" min\xE4 sin\xE4 me te ">(LCase(Tgt(e, d + 2)))) {
                attempt([&] { TgtRef(e, d + 2) = ""; });
                SetCode(e, d, code::Verb);
                e.ClassCodes = Left(e.ClassCodes, d + 1);
                e.TargetIndex = d;
            } else {
                attempt([&] { std::swap(TgtRef(e, d), TgtRef(e, d + 2)); });
                SetCode(e, d, code::Pronoun);
                SetCode(e, d + 2, code::Verb);
                e.TargetIndex -= 2;
            }
            FiredFlag = 1;
            return;
        }
    }
    // a multiword verb: the rest stays in the verb's slot and goes on as an adverbial word
    if (!e.ExtraText.empty()) {
        w = e.ExtraText;
        e.WordClass = cls::Adverbial;
        return;
    }
    e.TargetIndex -= 2;
    FiredFlag = 1;
}

} // namespace ombrix

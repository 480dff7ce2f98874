// A subject pronoun and its verb: the pronoun in Finnish and the verb with the person ending on its
// present or past stem, merged into the pronoun's slot (we eat -> me syömme).
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// A pronoun slot's text, what it becomes and the person ending it gives the verb. The rows are
/// applied in turn to the slot as the rows before left it: the English pronouns are translated
/// first, and the Finnish ones then confirmed, so the last matching row gives the ending ("he" is
/// read as English he before it could be Finnish they).
struct SubjectPronounRow {
    std::string_view holds;
    std::string_view becomes;
    std::string_view ending;
};
constexpr std::array<SubjectPronounRow, 13> kSubjectPronouns{{
    {"i", "min\xE4", "n"},
    {"you", "sin\xE4", "t"},
    {"we", "me", "mme"},
    {"he", "h\xE4n", ""},
    {"she", "h\xE4n", ""},
    {"it", "se", ""},
    {"they", "he", "vat"},
    {"min\xE4", "min\xE4", "n"},
    {"sin\xE4", "sin\xE4", "t"},
    {"me", "me", "mme"},
    {"he", "he", "vat"},
    {"h\xE4n", "h\xE4n", ""},
    {"se", "se", ""},
}};

/// English subject pronouns that an emptied pronoun slot is restored from.
constexpr std::array<std::string_view, 7> kEnglishSubjects{"i", "you", "we", "they", "he", "she", "it"};

} // namespace

void Conjugate_Verb_For_Pronoun(Engine& e) {
    using namespace finnish_forms;
    clear_fault();
    auto P = [&] { return e.TargetIndex - 2; };
    auto V = [&] { return e.TargetIndex; };
    std::string ending;
    std::string rest;

    attempt([&] { TgtRef(e, P()) = Trim(LCase(Tgt(e, P()))); });
    // An emptied pronoun slot: the English pronoun of the source word that the first pronoun code
    // points to
    if (Tgt(e, P()).empty()) {
        const std::string source = Src(e, First_Code(e, code::Pronoun));
        for (std::string_view pronoun : kEnglishSubjects) {
            if (source != pronoun) continue;
            attempt([&] { TgtRef(e, P()) = source; });
            break;
        }
    }
    for (const SubjectPronounRow& row : kSubjectPronouns) {
        if (Tgt(e, P()) != row.holds) continue;
        attempt([&] { TgtRef(e, P()) = std::string(row.becomes); });
        ending = row.ending;
    }
    // English they before the verb, whatever the slot holds
    if (Src(e, e.SourceIndex - 2) == "they") {
        attempt([&] { TgtRef(e, P()) = "he"; });
        ending = "vat";
    }
    // A verb of several words: the ending goes on its first word, the rest follows it
    const std::string whole_verb = Tgt(e, V());
    const int blank = InStr(whole_verb, " ");
    if (blank > 0) {
        rest = " " + Mid(whole_verb, blank + 1);
        TgtRef(e, V()) = Left(whole_verb, blank - 1);
    }
    int verb_class = kVerbParts;
    Fill_Finnish_Inflection_Table(e, verb_class, TgtRef(e, V()));
    // vat after the verb's last letter: syövät, puhuvat
    if (ending == "vat") attempt([&] { MidSet(ending, 2, 1, Right(Tgt(e, V()), 1)); });

    // pronoun, blank, the verb in the person of its ending, in the past (1) or the present; the
    // verb's slot is left behind
    auto merge = [&](int k) {
        assign(TgtRef(e, P()), [&] {
            const std::string& verb = Tgt(e, V());
            return Tgt(e, P()) + " " +
                   (k == 2 ? Past_Person_Form(e, verb, ending) : Present_Person_Form(e, verb, ending)) + rest;
        });
        e.TargetIndex -= 2;
        slots::SetCode(e, Len(e.ClassCodes) - 1, code::Verb);
        SetTag(e, e.TargetIndex, tag::SubjectPronoun);
    };
    switch (e.Tense) {
    case 1: // simple past: söimme
        merge(2);
        return;
    case 2: // perfect and passive: the auxiliary carries the person, the verb keeps its slot
    case 3:
        TgtRef(e, V()) = whole_verb;
        EmitCode(e, code::Verb);
        SetTag(e, e.TargetIndex, tag::SubjectPronoun);
        return;
    case 0: // present: syömme; the third person singular lengthens the stem's last short vowel
        merge(1);
        return;
    default:
        return;
    }
}

std::string_view Finnish_Subject_Pronoun(std::string_view pronoun) {
    if (std::find(kEnglishSubjects.begin(), kEnglishSubjects.end(), pronoun) == kEnglishSubjects.end()) return {};
    // the rows that translate an English pronoun stand before those that confirm a Finnish one
    for (const SubjectPronounRow& row : kSubjectPronouns)
        if (row.holds == pronoun) return row.becomes;
    return {};
}

void Translate_Subject_Pronoun(Engine& e, int& FiredFlag) {
    FiredFlag = 0;
    if (e.WordClass != cls::Verb || RightView(e.ClassCodes, 2) != code::Pronoun) return;
    Conjugate_Verb_For_Pronoun(e);
    FiredFlag = 1;
}

} // namespace ombrix

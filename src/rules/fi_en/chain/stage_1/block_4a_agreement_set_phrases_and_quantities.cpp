// Fourth block, first half: verb agreement after a plural subject, hyphenated coordination, class
// fixes and lower-casing, set phrases keyed on the English produced (often with the Finnish word),
// year phrases with "lähtien", pronoun and possessive fixes, "really" before an adjective, "may"
// and "can" before an infinitive, numbers after "about" and the like, the pending "from" and
// "of", and "would not" for a pending negation.
#include "rules/common/word_stage/common_verb_forms.h"
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Words before a number that make one quantity with it ("about 5").
constexpr WordList kQuantityWords = " under over about almost nearly ";
/// The ablative personal pronouns: "from me" and the like are a closed prepositional phrase.
constexpr WordList kAblativePronouns = " minulta sinulta meilt\xE4 heilt\xE4 h\xE4nelt\xE4 ";

/// A set phrase whose English only takes another class (81: a multi-word preposition).
constexpr std::string_view kPrepositionPhrases[] = {
    "from the vicinity of",
    "on the border between",
    "for re-taking",
};

/// A word whose English and Finnish together fix its translation and class.
struct WordFix {
    std::string_view english;
    std::string_view finnish;
    std::string_view becomes;
    int word_class;
};
constexpr WordFix kWordFixes[] = {
    {"se", "se", "it", 29},
    {"me", "me", "we", 29},
    {"gets", "saa", "get", 3},
    {"you", "teill\xE4", "on roads", 9},
};

} // namespace

Flow Agreement_Set_Phrases_And_Quantities(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };

    // A plural subject: "has" -> "have", "was" -> "were" all through the verb group.
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0) {
        if (FirstChars(w(), 4) == "has "sv) set(ReplaceWords(w(), "has ", "have "));
        if (FirstChars(w(), 4) == "was "sv) set(ReplaceWords(w(), "was ", "were "));
    }
    // "X- ja" / "X- tai": the first part of a hyphenated coordination takes the conjunction.
    if (Src(e, j + 1) == "- " && e.PendingWord.empty() && g() == 0 && e.WordClass < cls::Verb) {
        if (Src(e, j + 2) == "ja") {
            set(w() + " and");
            MoveOn(e, 2);
        }
        if (Src(e, j + 2) == "tai") {
            set(w() + " or");
            MoveOn(e, 2);
        }
    }
    // A perfect verb after a sentence-initial phrase with a pending preposition: the phrase is one.
    if (e.ClassCodes == code::Noun && e.WordClass == cls::Verb && e.Tense > 1 &&
        !e.PreviousPendingWord.empty() && j == 5 && Tag(e, 1) == tag::None)
        SetTag(e, 1, tag::Prepositional);
    // A noun after a genitive and a participle: the participle phrases.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && g() == 0 && holds([&] { return G(e, i - 2) > 0; })) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Flow::Leave;
    }
    // The genitive noun after an adjective recorded between a verb and a genitive consumes it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && i - 2 == Stage1(e).GenitiveAttributeIndex)
        SetCode(e, i - 2, code::Consumed);
    // The sentence's first noun is written in lower case (the sentence's capital comes back at
    // its end); a name keeps its own capitals ("United States", "Linus Torvalds", "TET").
    const bool name = e.WordClass == cls::ProperNoun;
    if (name) e.WordClass = cls::Noun;
    if (e.WordClass == cls::Noun && i == 1 && !name) LowerSlot(e, i);
    if (e.WordClass == cls::Verb) LowerSlot(e, i);
    if (e.WordClass == cls::Adverbial && InStr(w(), "supposed") > 0) return Emit(e, code::Consumed);
    if (w() == "is belonging" && Val(Src(e, j + 2)) > 0) {
        set("is including");
        return Emit(e, code::Consumed);
    }
    if (kRowFilter<kPrepositionPhrases>.MayHold(w())) {
        for (const std::string_view phrase : kPrepositionPhrases)
            if (w() == phrase) e.WordClass = cls::Phrase;
    }
    if (w() == "this" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (kRowFilter<kWordFixes, &WordFix::english>.MayHold(w())) {
        for (const WordFix& f : kWordFixes) {
            if (w() == f.english && Src(e, j) == f.finnish) {
                set(std::string(f.becomes));
                e.WordClass = f.word_class;
            }
        }
    }
    // "do" of a singular present: "does". Not for the infinitive after a modal ("can do"), a
    // question's modal and its subject ("can you do"), a plural in -vat/-vät ("they do"), nor a
    // Finnish form of another person or the imperative ("teen", "teet", "tee", "tekev\xE4t": I do,
    // you do, do, they do; the word stage may have put the verb's dictionary form into the source
    // slot, so the form is read as typed).
    const auto after_modal = [&] {
        return i > 2 && holds([&] {
                   return InWords<" can could would should must may might will ">(Tgt(e, i - 2)) ||
                          ModalBeforeSubject(Tgt(e, i - 2));
               });
    };
    const auto other_person = [&] {
        const word_stage::CommonVerbForm* form = word_stage::Common_Verb_Form(e, LCase(e.CurrentSourceWord));
        return form != nullptr && form->person != 3 && !form->third_too;
    };
    if (w() == "do" && e.PluralFlag == 0 && e.PluralVerbEndingFlag == 0 && !after_modal() && !other_person())
        set("does");
    if (w() == "came") {
        set("come");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (w() == "after which") return Emit(e, code::Consumed);
    if (w() == "outside" && Src(e, j + 1) == "- ") set("foreign");
    if (w() == "over" && Src(e, j) == "yli") return Emit(e, code::Adjective);
    if (w() == "have made") {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    // "vuodesta 1990 lähtien": "since the year 1990".
    if (w() == "from year" && Val(Src(e, j + 2)) > 0 && Src(e, j + 4) == "l\xE4htien") {
        set("since the year " + Src(e, j + 2));
        MoveOn(e, 4);
        e.WordClass = cls::Adverbial;
    }
    // A noun in its base form after "them": the possessive "their".
    if (Src(e, j) == e.CurrentEntryKey && e.WordClass < cls::Verb && i > 2 && prev() == "them")
        SetTgt(e, i - 2, "their");
    // "tapaa" after a separator other than a blank: the verb "meet", not the noun "way".
    if (w() == "way" && Src(e, j) == "tapaa" && i > 2 && Tgt(e, i - 1) != " ") {
        set("meet");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (w() == "is expected") {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    if (w() == "with regard to") e.WordClass = cls::Phrase;
    // "vuodesta 1990": the year joins the phrase.
    if (w() == "from year" && Val(Src(e, j + 2)) > 0) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
    }
    if (FirstChars(w(), 3) == "he "sv && e.Possessive == "her") set("she " + WithoutFirst(w(), 3));
    // An adessive phrase before "on": "X has".
    if (FirstChars(w(), 5) == "with "sv && e.WordClass == cls::Other && Src(e, j + 2) == "on" &&
        InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3))) {
        set(ReplaceWords(w(), "with ", "") + " has");
        MoveOn(e, 2);
    }
    if (w() == "hundreds of" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
    }
    // Before an adjective: no article, and "hyvin" or "time" as the adverb "really". The reads
    // of the previous Finnish word need one (j > 2): at the first source word there is none.
    if (e.WordClass == cls::Adjective && i > 2) {
        if (FirstChars(prev(), 4) == "the "sv) SetTgt(e, i - 2, ReplaceWords(prev(), "the ", ""));
        if (prev() == "well" && j > 2 && Src(e, j - 2) == "hyvin") {
            SetTgt(e, i - 2, "really");
            SetTag(e, i - 2, tag::Genitive);
        }
        if (prev() == "time") {
            SetTgt(e, i - 2, "really");
            SetCode(e, i - 2, code::Adjective);
        }
    }
    if (Src(e, j) == "N\xE4in" && w() == "such") set("This is how");
    if (InWords<kAblativePronouns>(e.CurrentEntryKey)) {
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Flow::Leave;
    }
    // "saattaa" + an infinitive: "may".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() && j > 2 &&
        Src(e, j - 2) == "saattaa") {
        SetTgt(e, i - 2, "may");
        return Emit(e, code::Verb);
    }
    // "hänen" before a phrase that already holds the possessive: the phrase stands for both.
    if (i > 2 && j > 2) {
        if (Src(e, j - 2) == "h\xE4nen" && InStr(w(), " his ") > 0) return Emit(e, code::Consumed);
        if (Src(e, j - 2) == "h\xE4nen" && InStr(w(), " her ") > 0) return Emit(e, code::Consumed);
    }
    if (Src(e, j + 1) == "- " && e.WordClass == cls::Adjective) e.WordClass = cls::Noun;
    // "to have" + a participle after a pending "to": an adjective attribute.
    if (LastCodeIs(e, code::Noun) && FirstChars(w(), 8) == "to have "sv && !e.PreviousPendingWord.empty() &&
        e.PreviousPendingWord == "to") {
        set(ReplaceWords(w(), "to have ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // "... part" + a pending "from": "of the" + the word.
    if (e.PendingWord == "from" && i > 2 && LastChars(prev(), 5) == " part"sv) {
        Fix_Target_Case_And_Number(e);
        set("of the " + w());
        return Emit(e, code::Noun);
    }
    if (e.PendingWord == "from" && i > 2 && FirstChars(prev(), 3) == "of "sv &&
        e.PreviousPendingWord == "from")
        e.PendingWord = "of";
    // "saa" + an infinitive: "can"; a question's modal keeps its subject and "not" after it
    // ("Miksi minä en saa tulla?": "can i not").
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() && v.NegationPos == 0 &&
        e.PreviousEntryKey == "saa") {
        SetTgt(e, i - 2, ModalBeforeSubject(prev()) ? "can" + Mid(prev(), PositionOf(prev(), ' ')) : "can");
        return Emit(e, code::Verb);
    }
    // "about" + a number: one quantity.
    if (LastCodeIs(e, code::Adjective) && EndsInDigit(Src(e, j)) && i > 2 &&
        InWordsLower<kQuantityWords>(prev())) {
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Numeral);
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && Tgt(e, i - 1) == ", ")
        SetCode(e, i - 2, code::Consumed);
    if (StartsInDigit(Src(e, j + 2)) && InWordsLower<kQuantityWords>(w())) return Emit(e, code::Adjective);
    // A pending "would" with the sentence's negation: "would not", the negation word consumed.
    if (v.NegationPos > 0 && e.WordClass == cls::Verb && e.PendingWord == "would") {
        e.PendingWord = "would not";
        SetTgt(e, v.NegationPos, "");
        SetCode(e, v.NegationPos, code::Consumed);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1

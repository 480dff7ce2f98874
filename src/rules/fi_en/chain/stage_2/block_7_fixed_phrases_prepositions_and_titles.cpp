// Seventh block: fixed phrases and word choices keyed on the English word and the Finnish one,
// class 81 for the words that stand for multiword prepositions and postpositions, auxiliaries,
// the negation joined to a pending modal ("could not"), pending possessives dropped, merges into
// the previous slot ("... by the X", "did it"), number words and clock times ("at 5"), passive
// participles as adjectives, and a title or office noun before a name ("the minister's
// Virtanen").
#include "rules/fi_en/chain/stage_2/name_words.h"
#include "rules/fi_en/chain/stage_2/stage_2.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <span>

namespace ombrix::stage_2 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Modals and auxiliaries that take a pending negation: "could not".
constexpr WordList kPendingModals = " could would should do does will must ";

constexpr MultiwordPreposition kMultiwordPrepositions[] = {
    {"amongst", "", "", ""},
    {"in the middle of", "", "", ""},
    {"in front of", "", "", ""},
    {"at the end of", "", "", ""},
    {"by the end of", "", "", ""},
    {"since the beginning of", "", "", ""},
    {"in honour of", "", "", ""},
    {"on the brink", "", "", "on the brink of"},
    {"notwithstanding", "", "", ""},
    {"in case of", "", "", ""},
    {"", "ohitse", "", ""},
    {"through", "", "", ""},
    {"depending on", "", "", ""},
    {"on the basis of", "", "", ""},
    {"", "l\xE4htein", "", "as from"},
    {"towards", "", "kohden", ""},
};


/// A title or office word, by the slot's text alone.
bool TitleWord(const std::string& w) {
    return LastChars(w, 6) == " actor"sv || LastChars(w, 6) == "leader"sv ||
           LastChars(w, 8) == "minister"sv || w == "governor" || w == "judge" || w == "capital city";
}

} // namespace

std::span<const MultiwordPreposition> Multiword_Prepositions() {
    return kMultiwordPrepositions;
}

bool Multiword_Preposition_May_Fire(std::string_view text, std::string_view token) {
    if (kRowFilter<kMultiwordPrepositions, &MultiwordPreposition::english>.MayHold(text)) return true;
    for (const MultiwordPreposition& p : kMultiwordPrepositions)
        if (p.english.empty() && (p.token.empty() || p.token == token)) return true;
    return false;
}

Flow Fixed_Phrases_Prepositions_And_Titles(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;

    if (w() == "in connection with") e.WordClass = cls::Phrase;
    if (w() == "hundred" && csw == "saa") {
        e.PluralFlag = 1;
        e.WordClass = cls::Verb;
        set("get");
    }
    if (w() == "floods" && csw == "tulvinut") {
        e.Tense = 2;
        e.WordClass = cls::Verb;
        set("flood");
    }
    // A phrase ending in "by" at a clause's end: "... by the" + the noun before.
    if (LastCodeIs(e, code::Noun) && LastChars(w(), 3) == " by"sv && Src(e, j + 1) != " ") {
        JoinBeforePrevious(e, " the ");
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "toimia" after a genitive noun: the noun "action" (the sentence's first word has no noun
    // before it).
    if (w() == "function" && csw == "toimia" && e.PreviousWordClass < cls::Verb && i > 2 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("action");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // "for long" before a verb is an adverbial.
    if (e.WordClass == cls::Verb && i > 2 && holds([&] { return Tgt(e, i - 2) == "for long"; })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
        e.PreviousPendingWord.clear();
        e.PreviousWordClass = cls::Adverbial;
    }
    // An "as" phrase before a noun and an auxiliary is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary>) &&
        holds([&] { return FirstChars(Tgt(e, i - 4), 3) == "as "sv; }))
        SetCode(e, i - 4, code::Consumed);
    // "tukki" after a noun, with a singular subject: the verb "block".
    if (LastCodeIs(e, code::Noun) && w() == "log" && csw == "tukki" && e.SubjectPlural == 0) {
        set("block");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // "jättää ... välistä": "skip".
    if (LastChars(w(), 6) == " leave"sv && Src(e, e.SourceLast - 1) == "v\xE4list\xE4") {
        set(ReplaceWords(w(), " leave", " skip"));
        SetSrc(e, e.SourceLast - 1, "");
    }
    // A verb in its dictionary form after "cannot".
    if (e.WordClass == cls::Verb && i > 2 && csw == e.CurrentEntryKey &&
        holds([&] { return LastChars(Tgt(e, i - 2), 6) == "cannot"sv; }))
        return Emit(e, code::Verb);
    if (LastChars(w(), 7) == " do not"sv) return Emit(e, code::Consumed);
    if (LastChars(w(), 9) == " does not"sv) return Emit(e, code::Consumed);
    // "oleva" after the word adds nothing.
    if (Src(e, j + 2) == "oleva") MoveOn(e, 2);
    if (e.WordClass != cls::Other && IsNumberWord(e, w())) e.WordClass = cls::Adjective;
    // A pending possessive that is the sentence's possessor goes.
    if (!e.PendingWord.empty() && e.PendingWord == e.Possessive && e.WordClass < cls::Verb)
        e.PendingWord.clear();
    if (w() == "tells") {
        set("tell");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (e.PendingWord == "his" && !CodesEndIn(e, Seq<code::Verb, code::Adjective>)) e.PendingWord.clear();
    // A pronoun pending before a verb after that same pronoun goes.
    if (LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return LCase(Tgt(e, i - 2)) == e.PendingWord; }))
        e.PendingWord.clear();
    if (LastCodeIs(e, code::Noun) && w() == "broke" && csw == "poikki") {
        set("across");
        e.WordClass = cls::Phrase;
    }
    // The negation joins a pending modal: "could not".
    if (InWords<kPendingModals>(e.PendingWord) && v.NegationPos > 0) {
        e.PendingWord += " not";
        EmptyNegationWord(e, v);
        v.NegationPos = 0;
    }
    // Multiword prepositions and postpositions. No row fires (and none changes the slot for a later
    // one) where the slot holds no row's text and the token is no row's.
    if (Multiword_Preposition_May_Fire(w(), Src(e, j))) {
        for (const MultiwordPreposition& p : kMultiwordPrepositions) {
            if ((p.english.empty() || w() == p.english) && (p.token.empty() || Src(e, j) == p.token) &&
                (p.word.empty() || csw == p.word)) {
                if (!p.becomes.empty()) set(std::string(p.becomes));
                e.WordClass = cls::Phrase;
            }
        }
    }
    // "sitä" after a verb: "it" joins the verb.
    if (LastCodeIs(e, code::Verb) && w() == "it" && csw == "sit\xE4") {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A given name the dictionary reads as "sector": the name.
    if (w() == "sector" && Src(e, j) == names::kSectorName) {
        set(Src(e, j));
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "can" && e.WordClass == cls::Verb && e.PendingWord.empty() && !HasCode(e, code::Negation))
        return Emit(e, code::Verb);
    // A possessive inside a phrase whose possessor is clear: "the". (A slot without a blank holds
    // none.)
    if (PositionOf(w(), ' ') > 0) {
        if (InStr(w(), " his ") > 0) set(ReplaceWords(w(), " his ", " the "));
        if (InStr(w(), " her ") > 0) set(ReplaceWords(w(), " her ", " the "));
    }
    if (LastChars(w(), 10) == " to person"sv) return Emit(e, code::Consumed);
    // "teki ... päätöksen": "made the decision"; the object is used up.
    if (!HasCode(e, code::Negation) && w() == "made" && Src(e, j + 4) == "p\xE4\xE4t\xF6ksen") {
        set("made the decision");
        EmitCode(e, code::Consumed);
        SetSrc(e, j + 4, "");
        return Leave();
    }
    // "kannattaako" at the start: "is" now, "worth" held for the next word.
    if (w() == "is it worth" && i == 1) {
        set("is");
        e.HeldPhrase = "worth";
        e.WordClass = cls::Adverbial;
        return Emit(e, code::Consumed);
    }
    // "Se, että": "the fact that", without the Finnish comma before "that" (the final repairs
    // would otherwise read "fact, " as a noun that wants its article).
    if (w() == "it" && i == 1 && Src(e, j + 1) == ", " && Src(e, j + 2) == "ett\xE4") {
        set("the fact");
        SetSrc(e, j + 1, " ");
        e.WordClass = cls::Adverbial;
    }
    if (w() == "in ther words" && Val(Src(e, j + 2)) > 0) return Emit(e, code::Consumed);
    if (Src(e, j) == "toimi" && e.PreviousWordClass < cls::Verb && i > 2) {
        set("function");
        e.WordClass = cls::Adverbial;
    }
    // "vaikuttaa" before an ablative: "seem".
    if (w() == "impact on" && Src(e, j + 1) == " " && InWords<" lta lt\xE4 ">(LastChars(Src(e, j + 2), 3)))
        set("seem");
    // "alan" both ways: "trade", a genitive.
    if (w() == "alan" && Src(e, j) == "alan") {
        set("trade");
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
    }
    if (FirstChars(w(), 15) == "During The year"sv) {
        set(Replace(w(), "During The ", "during the "));
        e.WordClass = cls::Adverbial;
    }
    // The surname that the dictionary reads as "wave".
    if (FirstChars(Src(e, j), 1) == "A"sv && w() == "wave") set(std::string(names::kWaveSurname));
    // A number after "kello" or "klo": "at" + the number.
    if (j > 2 && e.PendingWord.empty() && g() == 0 && Val(w()) > 0 &&
        holds([&] { return (Src(e, j - 2) == "kello") | (Src(e, j - 2) == "klo"); })) {
        set("at " + w());
        return Emit(e, code::Consumed);
    }
    // Passive participles after a genitive or a case preposition read as adjectives.
    if (g() > 0 && e.Tense == 3 && e.WordClass == cls::Verb) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
    }
    if (e.Tense == 3 && e.WordClass == cls::Verb && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    // A title or office noun before a name: the name handling, and after a genitive the
    // possessive "'s".
    // (The title nouns, a long list, are asked only when a capitalised word follows.)
    const auto name_follows = [&] { return (Src(e, j + 1) == " ") & BeginsUpper(Src(e, j + 2)); };
    v.ScratchValue = 0;
    if (HoldsWith(name_follows, [&] { return IsTitleNoun(e, csw); })) v.ScratchValue = 1;
    if (HoldsWith(name_follows, [&] { return IsTitleNoun(e, w()); })) v.ScratchValue = 1;
    if (TitleWord(w())) v.ScratchValue = 1;
    if (e.PendingWord.empty() && v.ScratchValue > 0) {
        Handle_Proper_Name(e);
        if (LastCodeIs(e, code::Noun) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
            Fix_Target_Case_And_Number(e);
            JoinIntoPrevious(e, "'s ");
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_2

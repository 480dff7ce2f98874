// Fourth block: codes and tags of earlier slots repaired in genitive, coordination and numeral
// patterns, participle attributes handed to the participle phrases, quantities ("well over 100",
// "a couple of", "only about a week") and clock times ("about 5 o clock", "5 o clock" after
// "klo", "after"), genitives joined after a dash or "and", past participles, a negated modal
// ("can not"), a modal before a base form, an object pronoun or a possessive before the verb,
// and word senses keyed on the English and the Finnish word ("represent", "additional", "is
// leaving", "remain").
#include "rules/fi_en/chain/stage_2/stage_2.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_2 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Quantity nouns that take "of" before the next word ("a couple of", "the rest of").
constexpr WordList kQuantityNouns =
    " bit dozens series couple millions hundreds thousands amount rest "
    "remainder part some majority piece group handful cupful tankful full ";
constexpr WordList kModals = " can could would should ";

/// A possessive left at the end of the pending word once its noun has its own.
constexpr std::string_view kTrailingPossessives[] = {" his", " her"};

} // namespace

Flow Quantities_Clock_Times_And_Modals(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // A genitive, "and" and an adjective: the genitive is a noun again.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && e.WordClass == cls::Unnamed &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & (Tgt(e, i - 2) == "and"); }))
        SetCode(e, i - 4, code::Noun);
    // A noun after a genitive, an auxiliary and a participle: the article before the participle.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Genitive, tag::None, tag::PastParticiple>;
        })) {
        v.ArticleText.clear();
        if (Src(e, j) == e.CurrentEntryKey) Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        AssignW(e, i - 2, [&] { return v.ArticleText + " " + Tgt(e, i - 2); });
        return Leave();
    }
    // A noun after a noun, an auxiliary, a verb and an adjective: a participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Adjective>) &&
        e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        FiredCall(e, v, Restructure_Participle_Phrase) == Flow::Leave)
        return Leave();
    // A genitive noun after a genitive, "and" and an adjective: the first genitive is a noun.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & (Tgt(e, i - 2) == "and"); }))
        SetCode(e, i - 4, code::Noun);
    // An age phrase before a noun is no numeral.
    if (e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (InStr(Tgt(e, i - 2), "year-old") > 0); }))
        ClearTag(e, i - 2);
    if (FirstChars(w(), 13) == "to have been "sv) return Emit(e, code::Consumed);
    // A possessive at the end of the pending preposition goes.
    for (const std::string_view possessive : kTrailingPossessives) {
        if (LastChars(e.PendingWord, possessive.size()) == possessive)
            e.PendingWord = ReplaceWords(e.PendingWord, possessive, "");
    }
    // A genitive noun after a consumed slot, unless a noun and "and" stand before it.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && g() > 0 &&
        !CodesEndIn(e, Seq<code::Noun, code::Consumed>)) {
        Fix_Target_Case_And_Number(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    // "runsas" and a number: "well over" the number.
    if (w() == "ample" && EndsInDigit(Src(e, j + 2))) {
        set("well over " + Src(e, j + 2));
        MoveOn(e, 2);
        return EmitTagged(e, code::Adjective, tag::Numeral);
    }
    // A quantity noun before the word takes "of" ("a couple of").
    if (i > 2 && e.WordClass != cls::Verb && e.WordClass <= cls::Adjective && e.PendingWord.empty()) {
        const std::string& before = e.TargetWords.get(i - 2);
        v.BlankPos = PositionOf(before, ' ');
        v.AuxText = LCase(before);
        if (v.BlankPos > 0) v.AuxText = Trim(WithoutFirst(before, v.BlankPos));
        if (w() != "clock" && InWords<kQuantityNouns>(v.AuxText)) SetTgt(e, i - 2, before + " of");
    }
    // A number word after "ample" or "runsaan".
    if (i > 2 && IsNumberWord(e, w())) {
        if (LowerCaseIs(e.TargetWords.get(i - 2), "ample")) SetTgt(e, i - 2, "well over");
        if (j > 2 && holds([&] { return LowerCaseIs(Src(e, j - 2), "runsaan"); }))
            SetTag(e, i - 2, tag::Genitive);
    }
    // A plural genitive adjective after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0 && e.PluralFlag > 0)
        return EmitTagged(e, code::Adjective, tag::Genitive);
    // A genitive after a dash: joined to the word before, which the following rules take as the
    // word.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && g() > 0 &&
        e.PreviousWordClass < cls::Verb && holds([&] { return Tgt(e, i - 1) == " -"; })) {
        JoinIntoPrevious(e, " ");
        SetG(e, i, 1);
        DropCodes(e);
    }
    // Coordinated genitives.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (LastChars(Tgt(e, i - 2), 4) == " and"sv) & (G(e, i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A number word before "aikoihin": "about ... o clock", "after about ... o clock".
    if (Src(e, j + 2) == "aikoihin" && IsNumberWord(e, w())) {
        set("about " + w() + " o clock");
        MoveOn(e, 2);
        EmitCode(e, code::Consumed);
        if (Src(e, j + 2) == "j\xE4lkeen") {
            set("after " + w());
            MoveOn(e, 2);
        }
        return Leave();
    }
    // "only" + a time unit + "verran": "only about a week".
    if (InWords<" day week month year ">(w()) && e.PendingWord.empty() && i > 2 &&
        holds([&] { return (Tgt(e, i - 2) == "only") & (Src(e, j + 2) == "verran"); })) {
        const std::string unit = w();
        MoveOn(e, 2);
        MoveIntoPrevious(e, "only about a " + unit);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (w() == "was left") return EmitTagged(e, code::Verb, tag::SimplePast);
    if (w() == "for the time between") e.WordClass = cls::Phrase;
    // "edustaa": "represent", not "front".
    if (w() == "front" && csw == "edustaa") {
        set("represent");
        e.WordClass = cls::Verb;
    }
    // A possessive before "is"/"are": the subject pronoun.
    if (LastCodeIs(e, code::Possessive)) Make_Possessive_Subject(e);
    // "entistä" before an adjective: "even".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective &&
        holds([&] { return Tgt(e, i - 2) == "former"; }))
        SetTgt(e, i - 2, "even");
    // "left" at the end of a compound: "giant".
    if (LastChars(w(), 5) == " left"sv) {
        set(ReplaceWords(w(), " left", " giant"));
        e.PendingWord.clear();
    }
    // A genitive noun after a genitive and a "by" participle: the participle is an attribute.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() > 0 && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) ==
                    Seq<tag::Genitive, tag::None>)&(LastChars(Tgt(e, i - 2), 3) == " by"sv);
        })) {
        SetCode(e, i - 2, code::Adjective);
        SetTag(e, i - 2, tag::Genitive);
        AssignW(e, i - 2, [&] { return ReplaceWords(Tgt(e, i - 2), " by", ""); });
    }
    // "by" for -malla/-mällä: a multiword preposition after a noun, else a consumed adverbial.
    if (FirstChars(w(), 3) == "by "sv && InWords<" malla m\xE4ll\xE4 ">(LastChars(Src(e, j), 5)) && i > 2) {
        if (e.PreviousWordClass < cls::Verb) {
            e.WordClass = cls::Phrase;
        } else {
            e.WordClass = cls::Adverbial;
            return Emit(e, code::Consumed);
        }
    }
    // The fifth word after genitive, auxiliary, participle, genitive: a participle phrase.
    if (e.ClassCodes == Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun> && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 &&
        Mid(e.WordTags, 1, 8) == Seq<tag::Genitive, tag::None, tag::PastParticiple, tag::Genitive> &&
        FiredCall(e, v, Restructure_Participle_Phrase) == Flow::Leave)
        return Leave();
    // An hour after "klo" or "kello" read as "at": "5 o clock", "after 5 o clock".
    if (Len(w()) < 3 && e.PendingWord.empty() && i > 2 && g() == 0 && j > 2 && Val(w()) > 0 &&
        holds([&] { return InWords<" klo kello ">(Src(e, j - 2)) & (Tgt(e, i - 2) == "at"); })) {
        set(w() + " o clock");
        EmitCode(e, code::Consumed);
        // The comma after the hour replaces only a plain blank: a question mark stays.
        if (Src(e, j + 1) == " ") SetSrc(e, j + 1, ", ");
        if (Src(e, j + 2) == "j\xE4lkeen") {
            set("after " + w());
            MoveOn(e, 2);
        }
        return Leave();
    }
    // A passive after a noun with a pending preposition before it: the past participle.
    if (LastCodeIs(e, code::Noun) && v.NegationPos == 0 && e.WordClass == cls::Verb && e.Tense == 3 &&
        e.PendingWord.empty() && g() == 0 && !e.PreviousPendingWord.empty()) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A negated modal: "can not".
    if (v.NegationPos > 0 && i > 2 && InWords<kModals>(w())) {
        EmptyNegationWord(e, v);
        set(w() + " not");
        return Emit(e, code::Auxiliary);
    }
    // A verb in its dictionary form after "can be": the participle.
    if (e.WordClass == cls::Verb && i > 2 && csw == e.CurrentEntryKey &&
        holds([&] { return Tgt(e, i - 2) == "can be"; })) {
        e.Tense = 2;
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A modal before a verb's base form, in a sentence without negation.
    if (!HasCode(e, code::Negation) && i > 2 && holds([&] { return InWords<kModals>(Tgt(e, i - 2)); }) &&
        e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty())
        return Emit(e, code::Verb);
    if (IsPostposition(e, csw)) e.WordClass = cls::Phrase;
    // A passive participle without an auxiliary in the sentence reads as an adjective (unless
    // the Finnish word ends in "u" or "y").
    if (e.WordClass == cls::Verb && e.Tense == 3 && !HasCode(e, code::Auxiliary) &&
        InStr("uy", LastChars(Src(e, j), 1)) == 0) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adjective;
    }
    // An object pronoun before the verb goes behind it.
    if (e.WordClass == cls::Verb && i > 2 && e.PendingWord.empty() && j > 2 && holds([&] {
            return InWordsLower<" minua sinua meit\xE4 heit\xE4 h\xE4nt\xE4 sit\xE4 ">(Src(e, j - 2));
        }))
        Fix_Object_Pronoun_Before_Verb(e);
    // A pronoun repeated at the head of the verb phrase: the earlier one is emptied.
    v.BlankPos = PositionOf(w(), ' ');
    if (LastCodeIs(e, code::Pronoun) && v.BlankPos > 0 &&
        holds([&] { return LCase(Tgt(e, i - 2)) == Left(w(), v.BlankPos - 1); }))
        SetTgt(e, i - 2, "");
    // A multiword preposition after a genitive adjective: the genitive is a noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Phrase && tag_before(tag::Genitive))
        SetCode(e, i - 2, code::Noun);
    // "been" after a prepositional noun and "and": the participle of a perfect.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>)&(Tgt(e, i - 2) ==
                                                                                      "been");
        })) {
        SetCode(e, i - 2, code::Verb);
        SetTag(e, i - 2, tag::PastParticiple);
    }
    // "lisää" after a prepositional noun: "additional".
    if (LastCodeIs(e, code::Noun) && w() == "add" && csw == "lis\xE4\xE4" && Src(e, j + 1) == " " &&
        tag_before(tag::Prepositional)) {
        set("additional");
        e.WordClass = cls::Adjective;
        e.PluralFlag = 0;
    }
    // "X- ja Y": the hyphenated first part joined with "and"; the following rules take the joined
    // slot as the word.
    if (LastCodeIs(e, code::Noun) && j > 3 && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return (LastChars(Tgt(e, i - 2), 4) == " and"sv) & (Src(e, j - 3) == "- "); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // "jää" after a noun: "is leaving"; as the verb after a noun-like word: "remain".
    if (LastCodeIs(e, code::Noun) && w() == "ice" && e.CurrentEntryKey == "j\xE4\xE4") {
        set("is leaving");
        e.WordClass = cls::Adverbial;
    }
    if (w() == "ice" && Src(e, j) == "j\xE4\xE4" && e.PreviousWordClass < cls::Verb) {
        set("remain");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_2

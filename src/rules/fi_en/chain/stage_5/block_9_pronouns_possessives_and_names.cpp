// Ninth block: auxiliaries and personal pronouns completed with their codes; `Possessive` kept in
// line with the possessive written in the slot; a few glosses ("they", "March", "Kotka", "right",
// "action"); "and not" split into two words; quantity nouns joined with "of"; capitalised word
// pairs handed to the name handling; genitive sequences rebuilt with " of the " or joined into
// one slot; verb groups mended ("must not", "was"/"were" with a participle).
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Phrases of class 81 after a noun or a name.
constexpr std::string_view kPhrasesAfterNoun[] = {"in accordance with", "about the middle of"};

/// A possessive written inside the slot, and the `Possessive` it sets; the last found wins.
struct WrittenPossessive {
    std::string_view inside;
    std::string_view possessive;
};
constexpr WrittenPossessive kWrittenPossessives[] = {
    {" its ", "its"},
    {" his ", "his"},
    {" her ", "her"},
    {" their ", "their"},
};

/// Nouns of quantity that take "of" before the noun they measure.
constexpr WordList kQuantityNouns =
    " bit dozens series couple millions hundreds thousands amount rest "
    "remainder part some majority piece group handful cupful tankful full ";

} // namespace

Flow Pronouns_Possessives_And_Names(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    for (const std::string_view phrase : kPhrasesAfterNoun)
        if (w() == phrase && e.PreviousWordClass < cls::Verb) e.WordClass = cls::Phrase;
    // "he" for "he" (the plural pronoun): "they".
    if (w() == "he" && LowerCaseIs(Src(e, j()), "he")) set("they");
    if (w() == "march" && FirstChars(Src(e, j()), 6) == "maalis"sv) set("March");
    if (w() == "eagle" && FirstChars(Src(e, j()), 1) == "K"sv) set("Kotka");
    if (InList(e.AuxiliaryVerbs, w())) return Emit(e, code::Auxiliary);
    if (InWords<" i you we they he she it ">(w())) return Emit(e, code::Pronoun);
    if (e.Possessive == "his" && InStr(w(), "themselves") > 0) set(Replace(w(), "themselves", "himself"));
    for (const WrittenPossessive& p : kWrittenPossessives)
        if (InStr(w(), p.inside) > 0) e.Possessive = std::string(p.possessive);
    // A possessive at the slot's head follows `Possessive` (as a whole word: "this" stays).
    if (FirstChars(w(), 4) == "his "sv && e.Possessive == "her") set(ReplaceWords(w(), "his ", "her "));
    if (FirstChars(w(), 4) == "her "sv && e.Possessive == "his") set(ReplaceWords(w(), "her ", "his "));
    // A genitive after a numeral in -n: the numeral is a genitive too, and the noun plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (LastChars(Src(e, j() - 2), 1) == "n"sv); })) {
        SetTag(e, i - 2, tag::Genitive);
        e.PluralFlag = 1;
    }
    // "and not": two words, "and" consumed and "not" the negation.
    if (w() == "and not") return SplitInTwo(e, "and", "not", Seq<code::Consumed, code::Negation>);
    if (w() == "rights") {
        set("right");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A negative number.
    if (FirstChars(w(), 1) == "-"sv && EndsInDigit(w())) return Emit(e, code::Adjective);
    // A phrase at the sentence's head: its first letter in lower case.
    if (i == 1 && PositionOf(w(), ' ') > 0) Lower(e.TargetWords[i], 1);
    // "To ..." at the sentence's head with a pending word: the pending word goes.
    if (i == 1 && e.WordClass == cls::Other && !e.PendingWord.empty() && FirstChars(w(), 3) == "To "sv) {
        e.TargetWords[i][0] = 't';
        e.PendingWord.clear();
    }
    // "... do not get" before a verb: "must not".
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        LastChars(Tgt(e, i - 2), 11) == " do not get"sv) {
        SetTgt(e, i - 2, Replace(Tgt(e, i - 2), " do not get", " must not"));
        return Emit(e, code::Verb);
    }
    // A word in its dictionary form before a capitalised word: a name.
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 && cw == key && Src(e, j() + 1) == " " &&
        BeginsUpper(Src(e, j() + 2)) && !Trim(Src(e, j() + 2)).empty())
        Handle_Proper_Name(e);
    // Genitive, adjective, noun: "adjective noun of the genitive" in one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty()) {
        if (holds([&] { return LastChars(Tgt(e, i - 4), 2) == "'s"sv; }))
            AssignW(e, i - 4, [&] { return Replace(Tgt(e, i - 4), "'s", ""); });
        if (i > 4 && holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Genitive, tag::None>; })) {
            Fix_Target_Case_And_Number(e);
            SetTgt(e, i - 4, Tgt(e, i - 2) + Tgt(e, i - 1) + w() + " of the " + Tgt(e, i - 4));
            i -= 4;
            DropCodes(e, 2);
            return Emit(e, code::Consumed);
        }
    }
    // A genitive noun after a verb and a genitive: the genitive before is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && Src(e, j() + 1) == " " && e.WordClass < cls::Verb &&
        g() > 0 && holds([&] { return G(e, i - 2) > 0; })) {
        SetCode(e, i - 2, code::Consumed);
        SetG(e, i - 2, 0);
    }
    // A capitalised noun: a name when a capitalised word follows; the genitive mark after it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        Src(e, j() + 1) == " " && BeginsUpper(Src(e, j()))) {
        if (BeginsUpper(Src(e, j() + 2))) Handle_Proper_Name(e);
        if (e.GenitiveMarks.get(i + 1) > 0) SetG(e, i, 1);
    }
    // A noun of quantity: "dozens of".
    if (g() == 0 && e.PendingWord.empty() && e.WordClass != cls::Phrase && e.PluralFlag == 0 &&
        InWordsLower<kQuantityNouns>(w())) {
        set(w() + " of");
        e.WordClass = cls::Adjective;
        return Emit(e, code::Adjective);
    }
    // "toiminta" before punctuation: the noun "action".
    if (e.WordClass != cls::Verb && w() == "function" && Src(e, j() + 1) != " ") {
        set("action");
        e.WordClass = cls::Noun;
    }
    // A genitive after "toimia" read as a verb: the noun "action".
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tgt(e, i - 2) == "function") & (Src(e, j() - 2) == "toimia"); }))
        SetTgt(e, i - 2, "action");
    // A perfect after a pronoun with a pending "was"/"were": "was seen".
    if (LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Verb && e.Tense == 2 && !e.PendingWord.empty() &&
        InWords<" was were ">(e.PendingWord)) {
        Make_Past_Form(e);
        set(e.PendingWord + " " + w());
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A perfect after punctuation with a pending present "be": "will be".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && !e.PendingWord.empty() &&
        InWords<" is are am ">(e.PendingWord) && Tgt(e, i - 1) != " ")
        e.PendingWord = "will be";
    // A verb in its dictionary form after "which"/"what": the third person.
    if (i > 2 && !HasCode(e, code::Negation) && e.WordClass == cls::Verb && cw == key &&
        e.PendingWord.empty() && e.Tense == 0 && InWordsLower<" which what ">(Tgt(e, i - 2)))
        e.PluralFlag = 1;
    // A genitive after "... by": the agent is a genitive (the "by" goes as a whole word).
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() > 0 &&
        LastChars(Tgt(e, i - 2), 3) == " by"sv) {
        SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), " by", ""));
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // A noun after a numeral is plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        e.PluralFlag = 1;
    // A noun with a pending word after a word in -nsa/-nsä: that word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(Src(e, j() - 2), 3)); }))
        SetCode(e, i - 2, code::Consumed);
    // A capitalised genitive after a lower-case genitive.
    if (LastCodeIs(e, code::Noun) && g() > 0 && BeginsUpper(cw) &&
        holds([&] { return BeginsLower(Src(e, j() - 2)) & (G(e, i - 2) > 0); })) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "from ..." and "huolimatta": "despite ..."; the word's own slot is left behind.
    if (i > 2 && LastCodeIs(e, code::Noun) && w() == "despite" &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 5) == "from "sv; })) {
        SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), "from ", "despite "));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // An adverb with nothing held: complete.
    if (e.WordClass == cls::Adverbial && e.HeldPhrase.empty() && e.HeldVerb.empty())
        return Emit(e, code::Consumed);
    // A genitive noun before the current noun, before a lower-case word: "noun of the genitive".
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        BeginsLower(Src(e, j() + 2)) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w() + " of the " + Tgt(e, i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        SetG(e, i, 0);
        return Leave();
    }
    // Two nouns, the first untagged: one slot with the first one's code.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_5

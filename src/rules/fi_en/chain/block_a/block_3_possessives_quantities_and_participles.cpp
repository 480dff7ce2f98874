// Third block: possessive and subject pronouns agreed with `Possessive`, possessive words coded
// "98", listed names for the glosses of their common nouns, a few glosses, plural cues after
// quantity words and numbers, "sataa" + partitive as "hundred", "sq mts" and "in the year" joined
// with their numbers, a passive participle in -tta/-ttä as an adjective, a prepositional phrase +
// "being" + noun as a "which is" clause, plural "are", two capitalised words of which the first
// is genitive, participles in -tu/-ty as adjectives, and "should" for "pitää" before -ly.
#include "rules/fi_en/chain/block_a/block_a.h"

#include "rules/fi_en/chain/block_a/listed_names.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::block_a {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The first letter of a listed name.
std::string_view Initial(std::string_view name) {
    return name.substr(0, 1);
}

/// The previous word is "sataa" (a hundred, typed as the verb "it rains") before a partitive
/// of the current noun whose base form ends in `vowel`: "hundred" and a plural noun.
void HundredBefore(Engine& e, std::string_view vowel) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    if (j > 2 && LowerCaseIs(Src(e, j - 2), "sataa") && Src(e, j) == e.CurrentEntryKey + std::string(vowel)) {
        SetTgt(e, i - 2, "hundred");
        SetCode(e, i - 2, code::Adjective);
        SetTag(e, i - 2, tag::Numeral);
        e.PluralFlag = 1;
    }
}

} // namespace

Flow Possessives_Quantities_And_Participles(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const std::string& csw = e.CurrentSourceWord;

    // A capitalised name glossed as the common bird: the name.
    if (w() == "lark" && Left(csw, 1) == Initial(kLarkName)) set(LCase(kLarkName));
    if (w() == "his" && e.Possessive == "her") set("her");
    if (w() == "to close") {
        e.WordClass = cls::Verb;
        return Emit(e, code::Verb);
    }
    // "he" agrees with the possessor.
    if (StartsWith(w(), "he ") && e.Possessive == "her") set(ReplaceWords(w(), "he ", "she "));
    if (StartsWith(w(), "he ") && e.Possessive == "their") set(ReplaceWords(w(), "he ", "they "));
    // A listed name told by the source word's first letters, in any of its case forms.
    if (Left(Src(e, j), 6) == kSixLetterName) set(LCase(kSixLetterName));
    // A possessive word is the new possessor and completes the word.
    if (InWords<" their his her its ">(w())) e.Possessive = w();
    if (InWords<kPossessiveWords>(w())) return Emit(e, code::Possessive);
    if (w() == "got") {
        set("get");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // (The surname of a public person that makes the possessor "his" is not listed.)
    if (w() == "bee" && Left(Src(e, j), 1) == Initial(kBeeName)) set(std::string(kBeeName));
    if (w() == "ahead" && Src(e, j) == "edess\xE4") {
        set("in front of");
        e.WordClass = cls::Phrase;
    }
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    if (LastCodeIs(e, code::Noun) && w() == "in connection" && e.PreviousPendingWord == "to")
        e.WordClass = cls::Phrase;
    // A noun followed by a dash: the previous word's slot is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.DashSeparatorIndex == j + 1)
        SetCode(e, i - 2, code::Consumed);
    // Quantity and plural cues from the previous slot.
    if (i > 2) {
        const auto previous = [&]() -> const std::string& { return e.TargetWords.get(i - 2); };
        if (Tag(e, i - 2) == tag::Numeral && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0)
            ClearTag(e, i - 2);
        if (e.WordClass == cls::Adjective && e.PendingWord.empty() && e.GenitiveMarks.get(i) > 0 &&
            previous() == "still" && holds([&] { return Src(e, j - 2) == "yh\xE4"; }))
            e.WordClass = cls::Adverbial;
        if (e.Possessive == "their" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " their "));
        if (e.WordClass == cls::Verb && e.PendingWord == "was" && InStr(previous(), " and ") > 0) {
            e.PendingWord = "were";
            e.SubjectPlural = 1;
        }
        if (InWords<" many few several ">(previous()) && e.LookupClass != 9 && e.WordClass < cls::Verb)
            e.PluralFlag = 1;
        if (Val(previous()) > 0 && e.WordClass < cls::Verb) e.PluralFlag = 1;
        HundredBefore(e, "a");
        HundredBefore(e, "\xE4");
    }
    // "his"/"her" heading the slot agrees with a plural possessor.
    if (e.Possessive == "their" && StartsWith(w(), "his ")) set(ReplaceWords(w(), "his ", "their "));
    if (e.Possessive == "their" && StartsWith(w(), "her ")) set(ReplaceWords(w(), "her ", "their "));
    if (HasCode(e, code::Negation) && w() == "work" && Src(e, j) == "toimi") e.Tense = 0;
    // A passive participle in -tta/-ttä of one word: an adjective in the past form.
    if (e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && PositionOf(w(), ' ') == 0 &&
        InWords<" tta tt\xE4 ">(LastChars(Src(e, j), 3))) {
        const std::string head = Left(w(), 3);
        if (!(IsNumeric(head) && Val(head) == 0)) {
            set(ReplaceWords(w(), "be ", ""));
            e.WordClass = cls::Adjective;
            e.Tense = 0;
        }
        if (PositionOf(w(), ' ') == 0) {
            Make_Past_Form(e);
            e.Tense = 0;
            e.WordClass = cls::Adjective;
            return Leave();
        }
    }
    // "sq mts" after a number: one slot with the number.
    if (LastCodeIs(e, code::Adjective) && w() == "sq mts" && i > 2 &&
        holds([&] { return Val(Tgt(e, i - 2)) > 0; })) {
        SetTgt(e, i - 2, e.TargetWords.get(i - 2) + " sq mts");
        i -= 2;
        ClearTag(e, i);
        e.WordClass = cls::ProperNoun;
        DropCodes(e);
    }
    // "in the year" takes the year that follows.
    if (w() == "in the year" && Val(Src(e, j + 2)) > 0) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
    }
    // Preposition phrase + "being" + noun: "noun which is phrase".
    v.BlockMark = 0;
    if (e.WordClass > cls::ProperNoun) v.BlockMark = 1;
    if (e.WordClass < cls::Verb && !e.PendingWord.empty()) v.BlockMark = 1;
    if (e.WordClass < cls::Verb && e.GenitiveMarks.get(i) > 0) v.BlockMark = 1;
    if (v.BlockMark > 0 && CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && i > 6 &&
        e.TargetWords.get(i - 4) == "being" &&
        Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::None, tag::None>) {
        SetTgt(e, i - 6, e.TargetWords.get(i - 2) + " which is " + e.TargetWords.get(i - 6));
        SetTgt(e, i - 1, ", ");
        SetTgt(e, i - 4, "");
        SetTgt(e, i - 2, "");
        SetCode(e, i - 6, code::Consumed);
        SetCode(e, i - 4, code::Consumed);
        SetCode(e, i - 2, code::Consumed);
    }
    if (EndsWith(w(), " company") && EndsWith(Src(e, j), "yritykset"))
        set(Replace(w(), " company", " attempt"));
    // "is" agrees with a plural subject.
    if (e.SubjectPlural > 0 && !LastCodeIs(e, code::Verb) && StartsWith(w(), "is "))
        set(ReplaceWords(w(), "is ", "are "));
    // "kannella" after a genitive: "on the deck".
    if (LastCodeIs(e, code::Noun) && w() == "appeal" && Src(e, j) == "kannella" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        e.WordClass = cls::Noun;
        e.PendingWord = "on";
        set("deck");
    }
    if (LastCodeIs(e, code::Noun) && w() == "make war on" && holds([&] { return G(e, i - 2) > 0; })) {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
        set("war");
    }
    // Two capitalised words, the first a genitive: one name.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() && BeginsUpper(w()) &&
        holds([&] { return BeginsUpper(Tgt(e, i - 2)) & (G(e, i - 2) > 0); })) {
        Merge(e);
        return Leave();
    }
    // A participle in -tu/-ty before a noun is an adjective.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0 &&
        holds([&] { return InWords<" tu ty ">(LastChars(Src(e, j - 2), 2)); })) {
        SetCode(e, i - 2, code::Adjective);
        return Leave();
    }
    // "pitää" + an adverb in -ly + verb: "should".
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return EndsWith(Tgt(e, i - 2), "ly") & (Src(e, j - 4) == "pit\xE4\xE4"); }))
        SetTgt(e, i - 4, "should");
    return Flow::GoOn;
}

} // namespace ombrix::block_a

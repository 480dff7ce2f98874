// Fifth block: "has not"/"have not" for a negation verb before a perfect participle, genitives
// and negations consumed, "ahead of" and "with regard to", a leading preposition detached, "had"
// for "was" before a participle in -ut/-yt, "of" after quantity words, a possessive or an
// adjective in -aista/-äistä joined with its noun, a genitive participle phrase in one slot, and
// a -lainen/-läinen word glossed "... resident" or "... person" shortened and joined with the
// noun after it.
#include "rules/fi_en/chain/block_a/block_a.h"

#include "rules/fi_en/chain/block_a/listed_names.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::block_a {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Quantity words before "from", which then reads "of" ("part from the house": "part of").
constexpr WordList kQuantityWords =
    " both hundred thousand amount rest remainder part majority much piece group ";

/// The end of a -lainen/-läinen word's gloss that gives way when it stands before a noun
/// ("Helsinki resident" + "school": "Helsinki school"), with the end of the word's headword.
struct InhabitantGloss {
    std::string_view ending;
    std::string_view key_ending;
};
constexpr InhabitantGloss kInhabitantGlosses[] = {
    {" resident", "lainen"},
    {" resident", "l\xE4inen"},
    {" person", "lainen"},
    {" person", "l\xE4inen"},
};

} // namespace

Flow Negative_Perfects_Genitive_Joins_And_Lainen_Words(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };

    // A negation verb before a perfect participle: "has not" for the third person singular
    // ("ei", also as the token "ei ole"), "have not" for every other form; the verb is consumed.
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Verb && e.Tense == 2) {
        const bool singular = holds([&] { return (Src(e, j - 2) == "ei") | (Src(e, j - 2) == "ei ole"); });
        SetTgt(e, i - 2, singular ? "has not" : "have not");
        SetCode(e, i - 2, code::Consumed);
    }
    // A lower-case genitive before a capitalised noun is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j)) && Val(w()) == 0 &&
        holds([&] { return (G(e, i - 2) > 0) & !BeginsUpper(Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // Genitive + "edelle": "ahead of".
    if (LastCodeIs(e, code::Noun) && w() == "ahead" && Src(e, j) == "edelle" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        e.WordClass = cls::Phrase;
        set("ahead of");
    }
    // A gloss of several words headed by a preposition: the preposition is detached.
    v.FoundPosition = PositionOf(w(), ' ');
    if (e.WordClass == cls::Other && v.FoundPosition > 0 && e.PendingWord.empty() &&
        IsCasePreposition(e, Left(w(), v.FoundPosition - 1)))
        Detach_Leading_Preposition(e);
    // "was" before an active participle in -ut/-yt: "had".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && InWords<" ut yt ">(LastChars(Src(e, j), 2)) &&
        e.TargetWords.get(i - 2) == "was")
        SetTgt(e, i - 2, "had");
    // A pending possessive after an adjective in -aisen/-äisen: the noun joins the adjective.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<kPossessiveWords>(e.PendingWord) &&
        holds([&] { return InWords<" aisen \xE4isen ">(LastChars(Src(e, j - 2), 5)); })) {
        Merge(e);
        SetG(e, i, 0);
    }
    // After a noun that had a possessive pending, the previous slot loses its tag.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0 && !e.PreviousPendingWord.empty() &&
        InWords<kPossessiveWords>(e.PreviousPendingWord)) {
        ClearTag(e, i - 2);
        e.PreviousPendingWord.clear();
    }
    // (The surname of a public person that makes the possessor "his" is not listed.)
    // "eli" after a capitalised word: "lived".
    if (Src(e, j) == "eli" && j > 3 && holds([&] { return BeginsUpper(Src(e, j - 2)); })) {
        set("live");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (w() == "red-throated diver" && BeginsUpper(Src(e, j))) set(std::string(kRedThroatedDiverName));
    // "parissa" before punctuation: "with regard to".
    if (w() == "with" && Src(e, j) == "parissa" && Src(e, j + 1) != " ") {
        set("with regard to");
        e.WordClass = cls::Phrase;
    }
    // A negation verb before punctuation is consumed.
    if (LastCodeIs(e, code::Negation) && Src(e, j + 1) != " " && e.WordClass != cls::Verb)
        SetCode(e, i - 2, code::Consumed);
    // A genitive before a capitalised noun with a pending preposition is consumed.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, j)) && !e.PendingWord.empty() &&
        holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // "from" after a quantity word: "of".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "from") {
        if (InWordsLower<kQuantityWords>(e.TargetWords.get(i - 2))) e.PendingWord = "of";
        if (e.TargetWords.get(i - 2) == "in parts") e.PendingWord = "of";
    }
    // An adjective in -aista/-äistä + noun with a pending word: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return InWords<" aista \xE4ist\xE4 ">(LastChars(Src(e, j - 2), 5)); })) {
        Merge(e);
        return Leave();
    }
    // Genitive + participle + noun: one slot, a genitive phrase without "by".
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.GenitiveMarks.get(i) > 0 &&
        i > 4 && Mid(e.WordTags, i - 4, 4) == Seq<tag::Genitive, tag::PastParticiple>) {
        if (EndsWith(e.TargetWords.get(i - 2), " by"))
            SetTgt(e, i - 2, ReplaceWords(e.TargetWords.get(i - 2), " by", ""));
        JoinIntoWordTwoBack(e);
        SetG(e, i, 1);
        ClearTag(e, i);
        ClearTag(e, i + 2);
        return Leave();
    }
    if (e.WordClass == cls::Other && !e.PendingWord.empty()) e.WordClass = cls::Noun;
    // A -lainen/-läinen word before its noun keeps the first part of its gloss and joins it.
    if (i > 3 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0) {
        v.BlockMark = 0;
        for (const InhabitantGloss& g : kInhabitantGlosses) {
            if (EndsWith(e.TargetWords.get(i - 2), g.ending) && EndsWith(e.PreviousEntryKey, g.key_ending)) {
                SetTgt(e, i - 2, ReplaceWords(e.TargetWords.get(i - 2), g.ending, ""));
                v.BlockMark = 1;
            }
        }
        if (v.BlockMark == 1) {
            Fix_Target_Case_And_Number(e);
            Merge(e);
            return Leave();
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_a

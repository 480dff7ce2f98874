// First block: a partitive object pronoun before a past or perfect verb becomes subject + "be",
// past forms after a sentence-initial or genitive subject, an article before a genitive noun
// after a past form, possessors from first names and from man/woman words, number words and
// "third" as adjectives, a few glosses, "osa" + genitive, hyphen coordination, a prepositional
// participle phrase rebuilt as a "which" clause, and consumed slots after "to have".
#include "rules/fi_en/chain/block_a/block_a.h"

#include "rules/common/word_stage/first_name_lists.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::block_a {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A Finnish partitive pronoun before a past or perfect verb and the English subject with "be"
/// that takes its slot ("minua" + "was told": "i am told").
struct PartitivePronoun {
    std::string_view pronoun; // lower case
    std::string_view subject_and_be;
};
constexpr PartitivePronoun kPartitivePronouns[] = {
    {"minua", "i am"},        {"sinua", "you are"},     {"meit\xE4", "we are"},
    {"heit\xE4", "they are"}, {"h\xE4nt\xE4", "he is"}, {"sit\xE4", "it is"},
};


/// "osa" + genitive + noun: "part of" + "X's" + noun.
void JoinPartOf(Engine& e) {
    const int i = e.TargetIndex;
    if (holds([&] { return (Src(e, e.SourceIndex - 4) == "osa") & (G(e, i - 2) > 0); })) {
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " of"; });
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + "'s"; });
    }
}

} // namespace

Flow Pronouns_Possessives_And_Restructuring(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };

    // Partitive pronoun + past or perfect verb: the pronoun is the subject ("minua kehuttiin":
    // "i am praised"); "nuoria" before it makes the pending "is" plural.
    // (The Finnish word before is read only where there is one.)
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 0 && j > 2) {
        for (const PartitivePronoun& p : kPartitivePronouns)
            if (LowerCaseIs(Src(e, j - 2), p.pronoun)) SetTgt(e, i - 2, std::string(p.subject_and_be));
        if (StartsWith(e.PendingWord, "is ") && Src(e, j - 2) == "nuoria")
            e.PendingWord = ReplaceWords(e.PendingWord, "is ", "are ");
    }
    // The one word before the adverbial after a verb is the noun: "the".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Other &&
        holds([&] { return PositionOf(Tgt(e, i - 2), ' ') == 0; }))
        AssignW(e, i - 2, [&] { return "the " + Tgt(e, i - 2); });
    // The sentence's subject in its base form + a past verb: the verb's past form.
    if (e.WordClass == cls::Verb && e.ClassCodes == code::Noun && e.Tense == 1 && e.PendingWord.empty() &&
        holds([&] { return LowerCaseIs(Src(e, j - 2), e.PreviousEntryKey); })) {
        Make_Past_Form(e);
        e.Tense = 0;
        e.WordClass = cls::Adverbial;
        return Leave();
    }
    // A plural verb in -vat/-vät after the subject: its past form, when it is past.
    if (e.WordClass == cls::Verb && e.ClassCodes == code::Noun &&
        InWords<" vat v\xE4t ">(LastChars(Src(e, j), 3))) {
        if (e.Tense > 0) {
            Make_Past_Form(e);
            e.Tense = 0;
        }
        e.WordClass = cls::Adverbial;
        return Leave();
    }
    // An adverb in -ingly between a verb and a noun is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        holds([&] { return LastChars(Tgt(e, i - 2), 5) == "ingly"sv; }))
        SetCode(e, i - 2, code::Consumed);
    // A genitive subject + a past verb: the verb's past form.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Make_Past_Form(e);
        e.WordClass = cls::Adverbial;
        return Leave();
    }
    // A genitive noun after a past form takes its article; the genitive's slot is consumed.
    if (e.ClassCodes == Seq<code::Noun, code::Consumed, code::Noun> && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() &&
        holds([&] { return Mid(e.WordTags, i - 6, 6) == Seq<tag::None, tag::SimplePast, tag::Genitive>; })) {
        std::string word;
        if (assign(word, [&] { return Tgt(e, i - 2); })) {
            Choose_Article_For_Word(e, word, v.ArticleText);
            // The article and its blank, even when there is no article.
            SetTgt(e, i - 2, v.ArticleText + " " + word);
        }
        SetCode(e, i - 2, code::Consumed);
        return Leave();
    }
    // A first name tells the possessor's gender; a name in both lists counts as a woman's.
    if (InMaleFirstNames(e, LCase(w()))) e.Possessive = "his";
    if (InFemaleFirstNames(e, LCase(w()))) e.Possessive = "her";
    // Number words are adjectives.
    if (e.PendingWord.empty() && IsNumberWord(e, LowerCased(w()))) e.WordClass = cls::Adjective;
    // "third" is an ordinal adjective standing for a genitive.
    if (w() == "third" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // Man and woman words tell the possessor's gender.
    TakePossessorGender(e, w());
    if (w() == "parane") {
        set("improve");
        e.WordClass = cls::Verb;
    }
    if (EndsWith(w(), " i left")) set(Replace(w(), " i left", " giant"));
    // The sentence's first word, untranslated, keeps the capital it was typed with.
    if (i == 1 && Left(w(), 4) == LCase(Left(Src(e, j), 4))) {
        std::string first = w();
        Raise(first, 1);
        set(std::move(first));
    }
    if (w() == "opposing" && Src(e, j) == "vastaisia") {
        set("contrary to");
        e.WordClass = cls::Phrase;
    }
    // A pending conditional "would" takes the place of "do"/"does" in the previous slot.
    if (i > 2 && e.WordClass == cls::Verb && EndsWith(e.PendingWord, "would")) {
        if (holds([&] { return StartsWith(Tgt(e, i - 2), "do "); })) {
            AssignW(e, i - 2, [&] { return ReplaceWords(Tgt(e, i - 2), "do ", "would "); });
            e.PendingWord.clear();
        }
        if (holds([&] { return StartsWith(Tgt(e, i - 2), "does "); })) {
            AssignW(e, i - 2, [&] { return ReplaceWords(Tgt(e, i - 2), "does ", "would "); });
            e.PendingWord.clear();
        }
    }
    // "osa" + genitive + noun or adjective: "part of X's ...".
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0)
        JoinPartOf(e);
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass == cls::Adjective &&
        e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0)
        JoinPartOf(e);
    // "X- ja Y", "X- tai Y": the first part, the conjunction and the current word in one slot.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() &&
        holds([&] { return (Src(e, j - 3) == "- ") & InWords<" and or ">(Tgt(e, i - 2)); }))
        JoinIntoWordTwoBack(e);
    // Preposition phrase + auxiliary + participle + noun: "noun which participle ... phrase",
    // followed by a comma over a plain blank (the sentence's closing mark stays).
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0) {
        Fix_Target_Case_And_Number(e);
        if (i > 6 && holds([&] {
                return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::None, tag::PastParticiple>;
            })) {
            SetTgt(e, i - 6,
                   w() + " which " + e.TargetWords.get(i - 4) + " " + e.TargetWords.get(i - 2) + " " +
                       e.TargetWords.get(i - 6));
            i -= 6;
            DropCodes(e, 3);
            e.WordClass = cls::Adverbial;
            CommaAfterWord(e);
        }
    }
    // A noun after a preposition phrase and a present participle joins the participle's slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0 && holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::MovedPreposition, tag::None>;
        }))
        Merge(e);
    // The object of "to have" + verb: the verb's slot is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return StartsWith(Tgt(e, i - 4), "to have "); }))
        SetCode(e, i - 2, code::Consumed);
    return Flow::GoOn;
}

} // namespace ombrix::block_a

// Seventh and last segment of nested block B: a held-back possessive before an adjective and its
// noun, "that not" and "and is not" split, untranslated capitalised words joined into one name
// (then the block's one yield), participle phrases of a sentence's first words, word-choice
// repairs keyed on the English and the Finnish word (numbers, titles, ages, "got", "don't" before
// a perfect), pronoun and possessive agreement, verbs after modals, hyphen coordinations, the
// multi-word preposition phrases, and last a genitive, participle, genitive and postposition
// merged into one phrase.
#include "core/do_events.h"
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "data/first_names.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::block_b {

using namespace std::literals;

namespace {

using namespace fien_rules;


/// What an English preposition phrase needs besides its text to act as one preposition.
enum class PhraseTest {
    None,
    Unattached, ///< no genitive mark and no pending word
    Token,      ///< the source token is `word`
    Source,     ///< the current source word is `word`
};
struct PrepositionPhrase {
    std::string_view phrase;
    PhraseTest test;
    std::string_view word;
    std::string_view becomes; // "": the phrase stays
};
constexpr PrepositionPhrase kPrepositionPhrases[] = {
    {"on the brink", PhraseTest::None, "", "on the brink of"},
    {"between", PhraseTest::Unattached, "", ""},
    {"until the end", PhraseTest::None, "", "until the end of"},
    {"in honour of", PhraseTest::None, "", ""},
    {"with the power", PhraseTest::None, "", "with the power of"},
    {"at the end", PhraseTest::None, "", "at the end of the "},
    {"within reach", PhraseTest::Token, "ulottuvilla", "within reach of"},
    {"behind", PhraseTest::Source, "takana", ""},
    {"beside", PhraseTest::Source, "\xE4\xE4ress\xE4", ""},
    {"after", PhraseTest::Source, "kuluttua", ""},
    {"ahead", PhraseTest::Source, "edess\xE4", "in front of"},
    {"under", PhraseTest::Source, "alla", ""},
};

constexpr std::string_view kModalHeads = " can could would should must ";

bool Passes(Engine& e, const PrepositionPhrase& p) {
    switch (p.test) {
    case PhraseTest::None:
        return true;
    case PhraseTest::Unattached:
        return e.GenitiveMarks.get(e.TargetIndex) == 0 && e.PendingWord.empty();
    case PhraseTest::Token:
        return Src(e, e.SourceIndex) == p.word;
    case PhraseTest::Source:
        return e.CurrentSourceWord == p.word;
    }
    return false;
}

/// The current slot becomes `first`, a blank slot and `second`; the two words take `codes`.
Flow Split(Engine& e, Locals& v, std::string_view first, std::string_view second) {
    int& i = e.TargetIndex;
    SetTgt(e, i, std::string(first));
    ++i;
    SetTgt(e, i, " ");
    ++i;
    SetTgt(e, i, std::string(second));
    return Emit(e, v, Seq<code::Consumed, code::Negation>);
}

} // namespace

Flow Segment_7_Word_Choices_And_Postposition_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto t = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, k); };
    const std::string& src = e.CurrentSourceWord;
    const auto g = [&](int k) { return e.GenitiveMarks.get(k); };

    // A held-back possessive before a genitive adjective and its noun: one phrase.
    for (const bool own_possessive : {true, false}) {
        const bool pending =
            own_possessive ? e.PendingWord == e.Possessive : InWords<" my your our ">(e.PendingWord);
        if (!(LastCodeIs(e, code::Adjective) && pending && e.WordClass < cls::Verb) ||
            !holds([&] { return G(e, i - 2) > 0; }))
            continue;
        const std::string possessive = own_possessive ? e.Possessive : e.PendingWord;
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return possessive + " " + T(i - 2) + T(i - 1) + t(); });
        MoveBack(e, 2);
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Fire(v);
    }
    // A verb after a question word: the third person.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return InWordsLower<" what where when how who ">(T(i - 2)); }))
        e.PluralFlag = 1;
    if (e.WordClass < cls::Verb && BeginsUpper(Src(e, j))) RaiseFirst(e, i);
    // A pending "from" that the source word's own ending gives (-ta/-tä after the headword).
    if (e.PendingWord == "from") {
        if (InStr(Src(e, j), e.CurrentEntryKey + "ta") > 0) e.PendingWord.clear();
        if (InStr(Src(e, j), e.CurrentEntryKey + "t\xE4") > 0) e.PendingWord.clear();
    }
    // A participle opening the sentence: no "be".
    if (StartsWith(t(), "be ") && i == 1 && e.WordClass == cls::Verb && e.Tense > 1) {
        set(Replace(t(), "be ", ""));
        e.WordClass = cls::Adjective;
    }
    if (t() == "that not") return Split(e, v, "that", "not");
    // Two untranslated capitalised words: one name, which goes on as the current word.
    if (i > 2 && SameLowerCase(t(), Src(e, j)) && BeginsUpper(Src(e, j)) &&
        holds([&] { return SameLowerCase(T(i - 2), Src(e, j - 2)) & BeginsUpper(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        DropCodes(e);
        e.WordClass = cls::Noun;
    }
    DoEvents(e);
    // A noun, an auxiliary and a verb, then a noun: the participle phrase.
    if (e.ClassCodes == Seq<code::Noun, code::Auxiliary, code::Verb> && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && g(i) == 0) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return End();
    }
    // An untranslated word after an adjective: one name, going on.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && SameLowerCase(t(), Src(e, j))) {
        JoinWithSeparator(e);
        DropCodes(e);
        e.WordClass = cls::Noun;
    }
    // Noun, participle, noun: "the noun which participle the noun", and a comma over a plain
    // blank (the sentence's closing mark stays).
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        g(i) == 0 && e.PreviousTense > 1 &&
        holds([&] { return Mid(e.WordTags, 1, 4) == Seq<tag::None, tag::PastParticiple>; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, 1, [&] { return "the " + t() + " which " + T(i - 2) + " the " + T(i - 4); });
        i = 1;
        e.ClassCodes = code::Consumed;
        attempt([&] { MidSet(e.WordTags, 1, 4, Seq<tag::None, tag::None>); });
        CommaAfterWord(e);
        return Fire(v);
    }
    // The sentence's second word a perfect verb: the participle.
    if (e.ClassCodes == code::Noun && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        g(i) == 0 && PositionOf(t(), ' ') == 0) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Fire(v);
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(t(), "to have been ") &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        set(Replace(t(), "to have been ", ""));
        e.WordClass = cls::Adverbial;
    }
    if (!e.HeldPhrase.empty() && !e.HeldVerb.empty()) e.HeldVerb.clear();
    // Word choices keyed on the English and the Finnish word.
    if (t() == "six" && src == "kuusi") e.WordClass = cls::Adjective;
    if (t() == first_names::kTwoPartMale) e.Possessive = "his";
    if (t() == "work" && src == "toimi") e.Tense = 0;
    if (t() == "be" && src == "olevat" && LastCodeIs(e, code::Noun)) {
        MoveBack(e, 2);
        return Fire(v);
    }
    if (t() == "from the beginning" && e.PreviousWordClass > cls::ProperNoun) {
        set("vessels");
        e.WordClass = cls::ProperNoun;
    }
    if (t() == "impact on" && Src(e, j + 1) != " ") set("impact");
    if (t() == "frozen" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (LastCodeIs(e, code::Noun) && src == "vasten") e.WordClass = cls::Phrase;
    if (t() == "don't") return Emit(e, v, code::Negation);
    if (t() == "he" && LowerCaseIs(Src(e, j), "he")) set("they");
    if (t() == "threat" && e.PendingWord == "from") e.PendingWord = "of";
    if (t() == "command" && e.PendingWord == "from") {
        e.PendingWord = "on";
        set("order");
    }
    // The negation before a perfect: "haven't", "hasn't".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2) {
        if (holds([&] { return EndsWith(T(i - 2), "don't"); }))
            AssignW(e, i - 2, [&] { return Replace(T(i - 2), "don't", "haven't"); });
        if (holds([&] { return EndsWith(T(i - 2), "doesn't"); }))
            AssignW(e, i - 2, [&] { return Replace(T(i - 2), "doesn't", "hasn't"); });
    }
    // A title before a name.
    for (const Title& title : kTitles) {
        if (src == title.finnish && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2))) {
            set(std::string(title.english));
            Handle_Proper_Name(e);
        }
    }
    if (EndsWith(src, "sti") && EndsWith(t(), "ly") && e.WordClass == cls::Adjective)
        return Emit(e, v, code::Consumed);
    if (LastCodeIs(e, code::Verb) && t() == "they" && Src(e, j) == "heit\xE4") set("them");
    // "täyttää 20 vuotta": "become 20 years old", the number and "vuotta" consumed.
    if (t() == "fill" && Val(Src(e, j + 2)) > 0 && Src(e, j + 4) == "vuotta") {
        set("become " + Src(e, j + 2) + " years old");
        MoveOn(e, 4);
    }
    if (LastCodeIs(e, code::Consumed) && holds([&] { return G(e, i - 2) > 0; })) SetG(e, i - 2, 0);
    // A number at a clause end.
    if (Val(t()) > 0 && e.PendingWord.empty() && g(i) == 0 && Src(e, j + 1) != " " && Src(e, j + 1) != "- ") {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Fire(v);
    }
    if (t() == "pay" && e.Tense == 0 && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        Val(Src(e, j + 2)) > 0)
        set("cost");
    if (StartsWith(t(), "himself ") && e.Possessive == "her") set(Replace(t(), "himself ", "herself "));
    // A verb after a modal group ("can you"): complete.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0) {
        int blank = 0;
        assign(blank, [&] { return PositionOf(T(i - 2), ' '); });
        if (blank > 0 && !LastCodeIs(e, code::Consumed) &&
            holds([&] { return InStr(kModalHeads, " " + LCase(Left(T(i - 2), blank))) > 0; }))
            return Emit(e, v, code::Verb);
    }
    // A hyphen coordination ("koti- ja ulkomaiset"): one phrase, going on.
    if (CodesEndIn(e, Seq<code::Adjective, code::Consumed>) && !e.PendingWord.empty() &&
        e.WordClass == cls::Adjective &&
        holds([&] { return InWordsLower<" and or ">(T(i - 2)) & (Src(e, j - 3) == "- "); })) {
        AssignW(e, i - 4, [&] { return T(i - 4) + " " + T(i - 2) + T(i - 1) + t(); });
        const int mark = g(i);
        MoveBack(e, 4);
        DropCodes(e, 2);
        SetG(e, i, mark);
    }
    if (t() == "be responsible for" && i > 2 && holds([&] { return T(i - 1) != " "; })) {
        set("answer");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // "saada aikaan": "bring about".
    if (t() == "got" && Src(e, j + 4) == "aikaan") {
        set("bring about");
        e.WordClass = cls::Verb;
        e.Tense = 1;
        SetSrc(e, j + 4, "");
    }
    if (t() == "got") {
        set("get");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // Plural pronouns and possessives.
    if (t() == "they") e.Possessive = "their";
    if (InStr(t(), " his ") > 0 && e.Possessive == "their") set(Replace(t(), " his ", " their "));
    if (t() == "himself" && e.Possessive == "their") set("themselves");
    if (src == "jotka") e.Possessive = "their";
    // Multi-word prepositions: a Finnish postposition, a listed English phrase.
    if (IsPostposition(e, src) && e.WordClass == cls::Other) e.WordClass = cls::Phrase;
    if (InStarList(e.EnglishMultiwordPrepositions, t()) && e.WordClass != cls::Phrase)
        e.WordClass = cls::Phrase;
    if (t() == "and is not") return Split(e, v, "and", "is not");
    for (const PrepositionPhrase& p : kPrepositionPhrases) {
        if (t() == p.phrase && Passes(e, p)) {
            if (!p.becomes.empty()) set(std::string(p.becomes));
            e.WordClass = cls::Phrase;
        }
    }
    // Genitive, participle, genitive and postposition: "postposition the noun participle the noun".
    if (!(CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.WordClass == cls::Phrase))
        return End();
    if (!holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Genitive, tag::PastParticiple, tag::Genitive>;
        }))
        return End();
    AssignW(e, i - 6, [&] { return t() + " the " + T(i - 2) + " " + T(i - 4) + " the " + T(i - 6); });
    MoveBack(e, 6);
    DropCodes(e, 3);
    EmitCode(e, code::Consumed);
    attempt([&] { MidSet(e.WordTags, i, 6, Seq<tag::None, tag::None, tag::None>); });
    return Fire(v);
}

} // namespace ombrix::block_b

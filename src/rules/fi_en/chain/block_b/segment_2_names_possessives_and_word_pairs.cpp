// Second segment of nested block B: "person" and "resident" dropped before a noun, fixed
// readings of single Finnish words, verb forms (the third person after punctuation or a singular
// noun, "to" after an adjective or a verb, "has not" and "have" in perfect groups, past stems),
// articles and codes around a noun between a verb and an adverbial, participle phrases handed to
// their restructuring, proper names, and his, her or their from gender words and first names.
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "rules/common/word_stage/first_name_lists.h"
#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::block_b {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A person word ending the previous slot, dropped unless the previous Finnish word begins with
/// one of `kept_after` (" ihm hen ": a person; " asu ": a resident).
struct PersonWord {
    std::string_view word; // with its leading blank
    std::string_view kept_after;
};
constexpr PersonWord kPersonWords[] = {
    {" person", " ihm hen "},
    {" persons", " ihm hen "},
    {" resident", ""},
    {" residents", " asu "},
};

/// A dictionary word read in another sense or class for one Finnish word. An empty `target` or
/// `source` is not tested; `typed` compares the source token rather than the current word.
struct WordPair {
    std::string_view target;
    std::string_view source;
    bool typed;
    std::string_view becomes; // "": the word stays
    int word_class;           // -1: stays
    int plural;               // -1: stays
    bool complete = false;    // the word is a verb complete as it stands: "03", and the block ends
};
constexpr WordPair kWordPairs[] = {
    {"", "liity", false, "", 3, -1},
    {"persons", "henke\xE4", false, "spirit", -1, -1},
    {"inside", "sis\xE4ll\xE4", false, "", 81, -1},
    {"through", "l\xE4pi", false, "", 81, -1},
    {"grow", "kasvaa", false, "", 3, 1},
    {"belongs", "", false, "belongs to", 3, -1, true},
    {"lives", "asuu", true, "live", 3, 1},
    {"is", "p\xE4\xE4ll\xE4", true, "on", 81, -1},
};

/// "show" before an ablative is "seem": the pending "from" is dropped.
struct ShowSeem {
    std::string_view show;
    std::string_view seem;
};
constexpr ShowSeem kShowSeem[] = {
    {"show", "seem"}, {"shows", "seems"}, {"showed", "seemed"}, {"is showing", "is seeming"}};

bool Applies(Engine& e, const WordPair& p) {
    const std::string& source = p.typed ? Src(e, e.SourceIndex) : e.CurrentSourceWord;
    return (p.target.empty() || e.TargetWords.get(e.TargetIndex) == p.target) &&
           (p.source.empty() || source == p.source);
}

void Apply(Engine& e, const WordPair& p) {
    if (!p.becomes.empty()) SetTgt(e, e.TargetIndex, std::string(p.becomes));
    if (p.word_class >= 0) e.WordClass = p.word_class;
    if (p.plural >= 0) e.PluralFlag = p.plural;
}

} // namespace

void Drop_Person_Words(Engine& e) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    if (!(i > 2 && e.WordClass < cls::Verb)) return;
    for (const PersonWord& p : kPersonWords) {
        if (holds([&] {
                return (p.kept_after.empty() || !InList(p.kept_after, Left(Src(e, j - 2), 3))) &
                       EndsWith(Tgt(e, i - 2), p.word);
            }))
            AssignW(e, i - 2, [&] { return Replace(Tgt(e, i - 2), p.word, ""); });
    }
}

Flow Segment_2_Names_Possessives_And_Word_Pairs(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto t = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, k); };
    const std::string& src = e.CurrentSourceWord;
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };
    const auto g = [&](int k) { return e.GenitiveMarks.get(k); };

    Drop_Person_Words(e);
    // A present verb after punctuation: the third person.
    if (i > 2 && e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() && e.Tense == 0 &&
        holds([&] { return T(i - 1) != " "; })) {
        Make_Plural_Form(e);
        return Emit(e, v, code::Verb);
    }
    // A capitalised word in its base form: a man's name until told otherwise.
    if (BeginsUpper(Src(e, j)) && LCase(Src(e, j)) == e.CurrentEntryKey && e.Possessive == "its")
        e.Possessive = "his";
    // A single noun between a verb and an adverbial gets its article.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adverbial) {
        if (holds([&] {
                return (PositionOf(T(i - 4), ' ') == 0) & (PositionOf(T(i - 2), ' ') == 0) & (G(e, i - 2) > 0);
            }))
            AssignW(e, i - 2, [&] { return "the " + T(i - 2); });
        if (holds([&] {
                return (PositionOf(T(i - 4), ' ') == 0) & (PositionOf(T(i - 2), ' ') == 0) & (G(e, i - 2) == 0) &
                       (e.SubjectPlural == 0);
            })) {
            int k = i - 2;
            Choose_Article_For_Slot(e, k, v.A);
            AssignW(e, i - 2, [&] { return v.A + " " + T(i - 2); });
        }
    }
    // A genitive object before a plural noun under a preposition is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        e.PluralFlag > 0 &&
        holds([&] { return (InStr(T(i - 2), " and ") == 0) & (e.SubjectPlural == 0) & (G(e, i - 2) > 0); }))
        SetCode(e, i - 2, code::Consumed);
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && StartsWith(t(), "to be ") &&
        holds([&] { return G(e, i - 2) > 0; }))
        return Emit(e, v, code::Consumed);
    // A noun, a participle and a noun after a prepositional phrase: the participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        g(i) == 0 && holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>; })) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return End();
    }
    // A capitalised noun under the same preposition as a lower-case one: the first is complete.
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() &&
        e.PendingWord == e.PreviousPendingWord &&
        holds([&] { return BeginsLower(T(i - 2)) & BeginsUpper(Src(e, j)); }))
        SetCode(e, i - 2, code::Consumed);
    // Multi-word prepositions after a genitive.
    if (LastCodeIs(e, code::Noun) && t() == "in front of" && holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = cls::Phrase;
    if (LastCodeIs(e, code::Noun) && t() == "amount" && src == "m\xE4\xE4r\xE4" &&
        holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = cls::Phrase;
    // Word pairs; "belongs" takes its "to" and goes on through stage 7.
    for (const WordPair& p : kWordPairs) {
        if (!Applies(e, p)) continue;
        Apply(e, p);
        if (p.complete) {
            EmitCode(e, code::Verb);
            return End();
        }
    }
    // A plural noun as the sentence's first word.
    if (e.PendingWord.empty() && i == 1 && e.WordClass == cls::Noun && e.PluralFlag > 0 && g(i) == 0) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, v, code::Noun);
    }
    if (src == "Yhdysvaltain") SetG(e, i, 1);
    // An adverbial without a phrase held beside it.
    if (e.HeldPhrase.empty() && e.WordClass == cls::Adverbial) return Emit(e, v, code::Consumed);
    // An auxiliary before the clause's end stands alone.
    const int auxiliary = FirstCode(e, code::Auxiliary);
    if (auxiliary > 0 && Src(e, j + 1) != " ") SetCode(e, auxiliary, code::Consumed);
    if (EndsWith(Src(e, j), "potkut")) {
        e.PluralFlag = 1;
        e.WordClass = cls::Noun;
    }
    // "Pitääkö" opening the sentence: "does ... keep".
    if (Src(e, j) == "Pit\xE4\xE4k\xF6" && i == 1) {
        set("does");
        e.HeldPhrase = "keep";
        e.ClassCodes = code::Consumed;
        return Fire(v);
    }
    // A genitive object after a verb, a pending "to" and a genitive: consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.PendingWord == "to" && EndsWith(Src(e, j), "n") &&
        e.WordClass < cls::Verb && holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // The perfect of a negated be: "has not".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 &&
        holds([&] { return EndsWith(T(i - 2), "is not"); }))
        AssignW(e, i - 2, [&] { return Replace(T(i - 2), "is not", "has not"); });
    // Proper names.
    if (LCase(src) == e.CurrentEntryKey && BeginsUpper(Src(e, j)) && e.WordClass < cls::Verb &&
        holds([&] { return (Src(e, j + 1) == " ") & BeginsUpper(Src(e, j + 2)); }))
        Handle_Proper_Name(e);
    if (LastCodeIs(e, code::Noun) && LCase(src) == e.CurrentEntryKey && BeginsUpper(Src(e, j)) &&
        BeginsUpper(Src(e, j + 2)) && e.WordClass < cls::Verb)
        Handle_Proper_Name(e);
    // A verb of several words in its base form after a singular noun: the third person.
    if (LastCodeIs(e, code::Noun) && src == e.CurrentEntryKey && PositionOf(t(), ' ') > 0 &&
        e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return e.PreviousPendingWord.empty() & (e.SubjectPlural == 0) & (G(e, i - 2) == 0); })) {
        Make_Plural_Form(e);
        return Emit(e, v, code::Verb);
    }
    // A base-form verb after an adjective in its base form: the infinitive.
    if (LastCodeIs(e, code::Adjective) && src == e.CurrentEntryKey && e.WordClass == cls::Verb &&
        holds([&] { return Src(e, j - 2) == e.PreviousEntryKey; })) {
        set("to " + t());
        return Emit(e, v, code::Verb);
    }
    if (LCase(src) == e.CurrentEntryKey && BeginsUpper(src) && e.WordClass < cls::Verb) RaiseFirst(e, i);
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "as") ClearTag(e, i - 2);
    // A verb after a noun translated to as many letters: a singular subject.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb &&
        holds([&] { return Len(T(i - 2)) == Len(Src(e, j - 2)); }))
        e.SubjectPlural = 0;
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && holds([&] { return T(i - 1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    // A numeral and "people": one noun phrase.
    if (t() == "people" && i > 2 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        ClearTag(e, i - 2);
        SetCode(e, i - 2, code::Noun);
        AssignW(e, i - 2, [&] { return T(i - 2) + " people"; });
        MoveBack(e, 2);
        return Fire(v);
    }
    if (EndsWith(t(), " man")) e.Possessive = "his";
    if (EndsWith(t(), " woman")) e.Possessive = "her";
    if (e.HeldPhrase.empty() && !e.HeldVerb.empty()) {
        e.HeldPhrase = e.HeldVerb;
        e.HeldVerb.clear();
    }
    // A stem without the infinitive's -da/-dä: the past.
    if (e.CurrentEntryKey == src + "da" && e.WordClass == cls::Verb) e.Tense = 1;
    if (e.CurrentEntryKey == src + "d\xE4" && e.WordClass == cls::Verb) e.Tense = 1;
    // Word pairs, second part.
    if (t() == "young" && Src(e, j) == "nuorten") {
        e.WordClass = cls::Adjective;
        e.PluralFlag = 1;
    }
    if (t() == "against" && Src(e, j) == "vastoin" && e.PreviousWordClass < cls::Verb)
        e.WordClass = cls::Phrase;
    if (t() == "local" && EndsWith(Src(e, j), "set")) e.PluralFlag = 1;
    if (t() == "women") {
        set("woman");
        e.PluralFlag = 1;
    }
    if (t() == "competition between") e.WordClass = cls::Phrase;
    if (InStr(t(), "people") > 0) e.Possessive = "their";
    if (t() == "young women") {
        set("young woman");
        e.PluralFlag = 1;
        e.WordClass = cls::Noun;
    }
    // A capitalised word after a noun and a verb, before another: a proper name.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && g(i) == 0 &&
        BeginsUpper(Src(e, j)) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    // A first name: his or her, and the word after the name.
    BlockB(e).FirstNameFound = 0;
    const std::string name = LCase(Src(e, j));
    if (InFemaleFirstNames(e, name)) {
        e.Possessive = "her";
        BlockB(e).FirstNameFound = 1;
    }
    if (InMaleFirstNames(e, name)) {
        e.Possessive = "his";
        BlockB(e).FirstNameFound = 1;
    }
    if (BlockB(e).FirstNameFound > 0) {
        Choose_Possessive_By_Name(e, v.FiredFlag);
        if (v.FiredFlag > 0) {
            EmitCode(e, code::Noun);
            return End();
        }
    }
    // A capitalised word copied from the source after a consumed slot: a proper name.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && LCase(t()) == LCase(Src(e, j)) &&
        BeginsUpper(Src(e, j)) && e.WordClass < cls::Verb && Src(e, j + 1) == " ") {
        RaiseFirst(e, i);
        Handle_Proper_Name(e);
    }
    // A capitalised word after a noun and an adjective, before another: a proper name.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.PendingWord.empty() && g(i) == 0 &&
        BeginsUpper(Src(e, j)) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    // "his" after a possessive "her": the word is hers.
    if (CodesEndIn(e, Seq<code::Possessive, code::Noun>) && e.Possessive == "her" &&
        StartsWith(t(), "his ")) {
        set(ReplaceWords(t(), "his ", ""));
        e.PendingWord = "her";
        e.WordClass = cls::ProperNoun;
        if (holds([&] { return T(i - 4) == e.PendingWord; })) e.PendingWord.clear();
    }
    if (t() == "second" && Src(e, j + 4) == "toinen") set("one");
    // A base-form verb after a noun, a verb and a noun with a plural subject: the infinitive.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && base_form() && e.PendingWord.empty() &&
        e.WordClass == cls::Verb && e.SubjectPlural > 0 && e.Tense == 0 && e.PluralFlag == 0 &&
        holds([&] { return Tag(e, i - 4) == tag::None; })) {
        set("to " + t());
        return Emit(e, v, code::Verb);
    }
    // "ja jätti": "and left".
    if (i > 2 && g(i) > 0 &&
        holds([&] { return (T(i - 2) == "and giant") & (Src(e, j - 2) == "ja j\xE4tti"); })) {
        SetTgt(e, i - 2, "and left");
        SetCode(e, i - 2, code::Verb);
        SetTag(e, i - 2, tag::SimplePast);
    }
    // "voin" read as "i can" before a noun: "butter".
    if (i > 2 && e.WordClass < cls::Verb && holds([&] { return T(i - 2) == "i can"; })) {
        SetTgt(e, i - 2, "butter");
        SetCode(e, i - 2, code::Consumed);
        SetTag(e, i - 2, tag::Genitive);
    }
    if (i > 2 && e.WordClass == cls::Verb && base_form() && holds([&] { return T(i - 2) == "now"; }))
        e.PluralFlag = 1;
    if (i > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return EndsWith(T(i - 2), " amount"); }))
        AssignW(e, i - 2, [&] { return T(i - 2) + " of"; });
    // The perfect with "are": "have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 &&
        holds([&] { return EndsWith(T(i - 2), " are"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(T(i - 2), " are", " have"); });
    // "show" before an ablative: "seem".
    if (LastCodeIs(e, code::Verb) && e.PendingWord == "from" &&
        InWords<" lta lt\xE4 ">(LastChars(Src(e, j), 3))) {
        for (const ShowSeem& s : kShowSeem) {
            if (holds([&] { return T(i - 2) == s.show; })) {
                SetTgt(e, i - 2, std::string(s.seem));
                e.PendingWord.clear();
            }
        }
    }
    // A base-form verb after a verb with a plural subject: the infinitive.
    if (LastCodeIs(e, code::Verb) && base_form() && e.PendingWord.empty() && e.WordClass == cls::Verb &&
        e.SubjectPlural > 0 && e.Tense == 0 && e.PluralFlag == 0) {
        set("to " + t());
        return Emit(e, v, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_b

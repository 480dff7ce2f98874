// Third run: fixed English phrases that complete the word, multi-word prepositions, word senses
// keyed on the Finnish word, the classes of auxiliaries, pronouns and possessives, the third
// person's possessive, the perfect with "have been", present participles tagged and moved behind
// their noun, "to be" after a dash, adjectives and nouns joined under one held preposition,
// hyphenated coordinations, degree words, month and day names, a participle's preposition taken
// off.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/chain/stage_4/word_rows.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordRow kNearPhrases[] = {
    {.word = "close to", .code = code::Consumed},
    {.word = "near", .code = code::Consumed},
};
/// Fixed phrases: a class, a participle that completes, a verb asked for in the plural.
constexpr WordRow kFixedPhrases[] = {
    {.word = "is belonging", .word_class = 8},
    {.word = "on the brink", .becomes = "on the brink of", .word_class = 81},
    {.word = "on behalf of", .word_class = 81},
    {.word = "amongst", .word_class = 81},
    {.word = "made by", .tag = tag::PastParticiple, .code = code::Verb},
    {.word = "at all", .code = code::Consumed},
    {.word = "is searched for", .tag = tag::PastParticiple, .code = code::Verb},
    {.word = "threatens", .becomes = "threaten", .word_class = 3, .plural = true},
    {.word = "has been made", .tag = tag::PastParticiple, .code = code::Verb},
    {.word = "trees", .becomes = "tree", .word_class = 1, .plural = true},
};
constexpr WordRow kVerbWords[] = {
    {.word = "don't", .word_class = 78},
    {.word = "gets", .becomes = "get", .word_class = 3, .plural = true},
    {.word = "tells", .code = code::Verb},
};
constexpr WordRow kPrepositionPhrases[] = {
    {.word = "in honour of", .word_class = 81},
    {.word = "with the help of", .word_class = 81},
    {.word = "from abroad", .word_class = 9},
    {.word = "by the beginning of", .word_class = 81},
    {.word = "in the beginning", .becomes = "in the beginning of", .word_class = 81},
};

/// Every article `article` & " " in `text` goes, when `text` begins with it.
bool TakeLeadingArticle(std::string& text, std::string_view article) {
    const std::string with_blank = std::string(article) + " ";
    if (!StartsWith(text, with_blank)) return false;
    text = ReplaceWords(text, with_blank, "");
    return true;
}

} // namespace

Flow Run_3_Fixed_Phrases_Possessives_And_Held_Prepositions(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;

    if (ApplyWordRows<kNearPhrases>(e) == Flow::Leave) return Flow::Leave;
    // "k\xE4yd\xE4 ... kimppuun": "attack", the postposition consumed.
    if (w() == "go" && e.CurrentEntryKey == "k\xE4yd\xE4" && Src(e, j + 4) == "kimppuun") {
        set("attack");
        SetSrc(e, j + 4, "");
    }
    if (w() == "is expected" && !HasCode(e, code::Negation)) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // "that not": "that", " ", "not" in three slots.
    if (w() == "that not") {
        set("that");
        i += 1;
        set(" ");
        i += 1;
        set("not");
        return Emit(e, Seq<code::Consumed, code::Negation>);
    }
    if (w() == "in the middle of" && csw != "kesken") e.WordClass = cls::Phrase;
    // Classes and the third person's possessive.
    if (w() == "is" && e.Possessive == "their") e.Possessive = "his";
    if (csw == "ent") {
        set("former");
        e.WordClass = cls::Adjective;
    }
    if (InWordsLower<" is are am was were ">(w())) e.WordClass = cls::Auxiliary;
    if (InWordsLower<" i you we they he she it ">(w())) e.WordClass = cls::Pronoun;
    if (InWordsLower<" my your our their his her its ">(w())) e.WordClass = cls::Possessive;
    if (w() == "he" && e.Possessive == "her") set("she");
    if (w() == "his" && e.Possessive != "her") e.Possessive = "his";
    if (w() == "he") e.Possessive = "his";
    if (i > 2 && BeginsUpper(Src(e, j)) && e.Possessive == "its") e.Possessive = "his";
    if (e.Possessive == "his" && InStr(w(), " its ") > 0) set(Replace(w(), " its ", " his "));
    // Fixed phrases, word senses and classes.
    if (w() == "in violation of") e.WordClass = cls::Phrase;
    if (w() == "as warm") {
        set("warm");
        e.WordClass = cls::Adjective;
        e.PendingWord = "as";
    }
    if (PositionOf(w(), ' ') == 0 && e.WordClass == cls::Other) e.WordClass = cls::Adverbial;
    if (PositionOf(csw, ' ') == 0 && IsPostposition(e, Src(e, j))) e.WordClass = cls::Phrase;
    if (LastCodeIs(e, code::Noun) && (w() == "between" || w() == "alongside")) e.WordClass = cls::Phrase;
    if (w().empty() && csw == "kanssa") {
        set("with");
        e.WordClass = cls::Phrase;
    }
    if (ApplyWordRows<kFixedPhrases>(e) == Flow::Leave) return Flow::Leave;
    // "mit\xE4 tekee": "what does", the verb held as "do".
    if (w() == "what does" && Src(e, j) == "tekee") {
        e.HeldVerb = "do";
        return Emit(e, code::Consumed);
    }
    // "kiinnitt\xE4\xE4 ... huomiota": "take note of", the noun consumed.
    if (w() == "attach" && Src(e, j + 4) == "huomiota") {
        set("take note of");
        SetSrc(e, j + 4, "");
    }
    if (EndsWith(w(), "amount") && e.WordClass < cls::Verb) set(w() + " of");
    if (e.PendingWord == "was" && e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb)
        e.PendingWord = "were";
    if (ApplyWordRows<kVerbWords>(e) == Flow::Leave) return Flow::Leave;
    // "for instance" takes no full stop after it.
    if (w() == "for instance") {
        e.WordClass = cls::Adverbial;
        if (TrimView(Src(e, j + 1)) == "."sv) SetSrc(e, j + 1, " ");
    }
    ApplyWordRows<kPrepositionPhrases>(e);
    // A case ending written after a colon: the ending goes, "to" is held.
    if (EndsWith(w(), ":lle")) {
        set(Replace(w(), ":lle", ""));
        if (e.PendingWord.empty()) e.PendingWord = "to";
    }
    if (w() == "as compared to") e.WordClass = cls::Phrase;
    // A name before a word: the name counts as a noun.
    if (LastCodeIs(e, code::Name)) SetCode(e, i - 2, code::Noun);
    // "j\xE4ttil\xE4inen" glossed with "left": "giant".
    if (StartsWith(Src(e, j), "j") && EndsWith(w(), " left") && e.WordClass != cls::Adverbial)
        set(ReplaceWords(w(), " left", " giant"));
    // The perfect with "be": "have been"; a Finnish participle in -tta/-tt\xE4 is an adjective.
    if (!HasCode(e, code::Negation) && StartsWith(w(), "be ") && e.WordClass == cls::Verb && e.Tense == 2 &&
        g() == 0 && e.PendingWord.empty()) {
        if (InWords<" tta tt\xE4 ">(LastChars(csw, 3))) {
            set(ReplaceWords(w(), "be ", ""));
            e.WordClass = cls::Adjective;
            e.Tense = 0;
        }
        if (e.WordClass == cls::Verb) {
            set(ReplaceWords(w(), "be ", "have been "));
            EmitCode(e, code::Verb);
            SetTag(e, i, tag::PastParticiple);
            return Leave();
        }
    }
    // A Finnish present participle after a held word.
    if (g() == 0 && Len(Src(e, j)) > 8 && LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective &&
        !e.PreviousPendingWord.empty()) {
        if (InWords<" va v\xE4 ">(LastChars(Src(e, j), 2))) SetTag(e, i, tag::MovedPreposition);
        if (InWords<" via vi\xE4 ">(LastChars(Src(e, j), 3))) SetTag(e, i, tag::MovedPreposition);
    }
    // A present participle between a phrase and its noun: "noun which is ...ing phrase".
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] {
            return ((Tag(e, i - 4) == tag::Prepositional) & (Tag(e, i - 2) == tag::MovedPreposition) &
                    (Tgt(e, i - 1) == " ")) |
                   ((Tag(e, i - 4) == tag::Genitive) & (Tag(e, i - 2) == tag::MovedPreposition));
        })) {
        Fix_Target_Case_And_Number(e);
        v.JoiningText.clear();
        if (holds([&] { return EndsWith(prev(), "ing"); }) && e.PluralFlag == 0) v.JoiningText = "which is";
        AssignW(e, i - 4, [&] { return w() + " " + v.JoiningText + " " + prev() + " " + Tgt(e, i - 4); });
        StepBack(e, 4);
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        CommaAfterWord(e);
        return Leave();
    }
    // "to be" after a dash: "to be a X Y" in the previous slot.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") &&
        holds([&] { return Src(e, j - 1) == "- "; })) {
        std::string rest = ReplaceWords(w(), "to be ", "");
        v.Article = " ";
        for (const std::string_view article : {"a"sv, "an"sv, "the"sv})
            if (TakeLeadingArticle(rest, article)) v.Article = article;
        set(rest);
        AssignW(e, i - 2, [&] { return "to be " + v.Article + " " + prev() + " " + w(); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // An adjective and a noun under the same held preposition: one noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && !e.PendingWord.empty())
        SetCode(e, i - 4, code::Consumed);
    // "with" followed by "at": one phrase with "at".
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == "with" && e.PendingWord == "at" &&
        e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return Replace(prev(), "with ", "at "); });
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    if (!e.PendingWord.empty() && e.WordClass < cls::Verb && IsNumberWord(e, w()))
        e.WordClass = cls::Adjective;
    // A word before a hyphen separator: the first part of a coordination.
    if (Src(e, j + 1) == "- " && e.WordClass < cls::Verb) return Emit(e, code::Noun);
    // The second part after "ja"/"tai": joined to the first.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && j > 4 && e.WordClass < cls::Verb &&
        holds([&] { return (Src(e, j - 3) == "- ") & InWords<" ja tai ">(Src(e, j - 2)); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // A Finnish degree word before an adjective: joined to it.
    if (!e.PendingWord.empty() && i > 2 && e.WordClass == cls::Adjective &&
        holds([&] { return InWordsLower<" melkein l\xE4hes yli  ">(Src(e, j - 2)); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // A numeral and an adjective under different held prepositions.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        e.PreviousPendingWord != e.PendingWord && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev() + " " + w(); });
        StepBack(e, 2);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // Two adjectives under the same held preposition.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        e.PreviousPendingWord == e.PendingWord) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // The held preposition before an adjective after a noun.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.WordClass == cls::Adjective) {
        set(e.PendingWord + " " + w());
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A noun after a word ending in "and": joined to it.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return EndsWith(prev(), " and"); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // Month and day names after a held preposition take their capital.
    if (!e.PendingWord.empty() && e.WordClass < cls::Verb && IsMonthOrDayName(e, w())) {
        std::string name = w();
        Raise(name, 1);
        set(std::move(name));
    }
    // A participle's leading preposition before its noun is taken off; the held word goes.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() == 0 &&
        !e.PendingWord.empty() && e.PreviousPendingWord == e.PendingWord && holds([&] {
            return (Tag(e, i - 4) == tag::Prepositional) & (Tag(e, i - 2) == tag::Prepositional) &
                   InWords<" va v\xE4 ">(LastChars(e.PreviousEntryKey, 2));
        })) {
        i -= 2;
        Detach_Leading_Preposition(e);
        SetTag(e, i, tag::MovedPreposition);
        i += 2;
        e.PendingWord.clear();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4

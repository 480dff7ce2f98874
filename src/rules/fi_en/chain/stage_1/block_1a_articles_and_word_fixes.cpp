// First block, first half: "against" for an opinion against someone, no comma before the verb
// after a subject clause, articles before nouns (and off the previous word where a plural or a
// preposition phrase follows), numerals and fixed expressions completed, word choices mended by
// the Finnish word or the word before, multi-word prepositions, numbers and names reclassified.
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kQuestionWords = " which what where when why how that before after ";
/// Multi-word English prepositions that dictionary entries give as one word.
constexpr std::string_view kMultiWordPrepositions[] = {
    "in the area between",   "in a dispute between", "in accordance with",
    "in the latter half of", "until the end of",     "to be contrary to",
};

/// The Finnish word stands in its dictionary form.
bool InBaseForm(const Engine& e) {
    return e.CurrentSourceWord == e.CurrentEntryKey;
}

/// The article the article choice gives goes in front of the current slot; the word is a noun.
Flow WithArticle(Engine& e, Locals& v) {
    SetTgt(e, e.TargetIndex, v.Article + " " + e.TargetWords.get(e.TargetIndex));
    return Emit(e, code::Noun);
}

/// Every `find` inside the previous slot becomes `by`, when it holds one.
void ReplaceInPrevious(Engine& e, std::string_view find, std::string_view by) {
    const int k = e.TargetIndex - 2;
    if (holds([&] { return InStr(Tgt(e, k), find) > 0; }))
        AssignW(e, k, [&] { return Replace(Tgt(e, k), find, by); });
}

/// Whether the separator in slot `k` is the comma that closes a subject clause opened by "the
/// fact that" ("Se, ett\xE4 h\xE4n l\xE4hti, oli hyv\xE4."): the clause's first comma.
bool ClosesTheFactThatClause(const Engine& e, int k) {
    if (k < 6 || e.TargetWords.get(1) != "the fact" || e.TargetWords.get(3) != "that" ||
        e.TargetWords.get(k) != ", ")
        return false;
    for (int m = 4; m < k; m += 2)
        if (e.TargetWords.get(m) != " ") return false;
    return true;
}

/// Whether the separator in slot k closes a relative clause of the sentence's first noun whose
/// opening comma is gone ("the man who lives here, is"): the Finnish clause opened with ", " and
/// a relative pronoun, the English with a relative word in slot 3 and a blank before it, and no
/// other separator stands in the clause.
bool ClosesFirstNounsRelativeClause(const Engine& e, int k) {
    if (k < 6 || e.TargetWords.get(k) != ", " || e.TargetWords.get(2) != " " ||
        !IsRelativeWord(e.TargetWords.get(3)) || e.SourceWords.get(2) != ", " ||
        !InWordsLower<kFinnishRelativePronouns>(e.SourceWords.get(3)))
        return false;
    for (int m = 4; m < k; m += 2)
        if (e.TargetWords.get(m) != " ") return false;
    return true;
}

} // namespace

Flow Articles_And_Word_Fixes(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const std::string& csw = e.CurrentSourceWord;

    // An opinion "... mielt\xE4" ("eri mielt\xE4", "samaa mielt\xE4") with "vastaan" closing the
    // sentence: "... against", the "vastaan" consumed. The word group's look-up leaves the current
    // source word at its last word, "mielt\xE4"; the rule of stage 7 that reads a group joined
    // into one token comes too late, after the rules of the verb before it end the group ("Olen
    // eri mielt\xE4 sinua vastaan.": "I am of a different opinion against you.").
    if (LastWordOf(Src(e, j)) == "mielt\xE4" &&
        holds([&] { return Src(e, e.SourceLast - 1) == "vastaan"; })) {
        set(w() + " against");
        SetSrc(e, e.SourceLast - 1, "");
    }
    // The verb after a subject clause takes no comma before it: "The fact that he left was good."
    // The comma goes once the verb is complete, at the word after it: the verb's own rules read it
    // as the clause's end.
    if (i > 2 && (LastCodeIs(e, code::Verb) || LastCodeIs(e, code::Auxiliary)) &&
        ClosesTheFactThatClause(e, i - 3))
        SetTgt(e, i - 3, " ");
    // Nor does the verb after a relative clause that restricts the sentence's first noun, once
    // the clause has lost the comma before it ("The man who lives here is a teacher."); the comma
    // goes at the word after the verb, as above.
    if (i > 2 && (LastCodeIs(e, code::Verb) || LastCodeIs(e, code::Auxiliary)) &&
        ClosesFirstNounsRelativeClause(e, i - 3))
        SetTgt(e, i - 3, " ");
    // A main clause of its verb alone has no word after it: its comma goes at the verb, the last
    // word of the sentence ("The man who lives here is sleeping.").
    if (i > 2 && e.SourceIndex + 1 >= e.SourceLast && ClosesFirstNounsRelativeClause(e, i - 1))
        SetTgt(e, i - 1, " ");
    // Nor has "ja" that adds a second subject to that noun: "The man who lives here and his wife
    // came."
    if (i > 2 && SameLowerCase(csw, "ja") && ClosesFirstNounsRelativeClause(e, i - 1)) SetTgt(e, i - 1, " ");
    // A plural noun after a noun: "a" and "an" inside the previous phrase become "the".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() &&
        BeginsLower(Src(e, j))) {
        ReplaceInPrevious(e, " a ", " the ");
        ReplaceInPrevious(e, " an ", " the ");
    }
    // "mikä" / "mitkä" before a noun asks which one: "which" and the noun without an article
    // ("Mikä talo on iso?": "which house is big?", not "what a house"; "Mitkä talot": "which houses").
    if (e.WordClass == cls::Noun && e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0 && i > 2 &&
        holds([&] { return InWordsLower<" mik\xE4 mitk\xE4 ">(Src(e, j - 2)); }) &&
        holds([&] { return InWordsLower<" what which ">(Tgt(e, i - 2)); })) {
        SetTgt(e, i - 2, "which");
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // "joka" before a noun in its dictionary form, not after a comma that opens a relative clause,
    // is "every" ("joka aamu": "every morning"); the noun takes no article.
    if (InBaseForm(e) && e.WordClass == cls::Noun && e.PendingWord.empty() && i > 2 &&
        holds([&] { return LowerCaseIs(Src(e, j - 2), "joka") & (Tgt(e, i - 2) == "which"); }) &&
        holds([&] { return InStr(Src(e, j - 3), ",") == 0; })) {
        SetTgt(e, i - 2, "every");
        Fix_Target_Case_And_Number(e);
        Merge(e);
        return Emit(e, code::Noun);
    }
    // An article after a question word or a conjunction.
    if (InBaseForm(e) && e.WordClass == cls::Noun && i > 2 &&
        holds([&] { return InWordsLower<kQuestionWords>(Tgt(e, i - 2)); })) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.Article);
        return WithArticle(e, v);
    }
    // An article after a verb: a noun in its dictionary form, or a genitive before a separator.
    v.RuleFlag = 0;
    if (LastCodeIs(e, code::Verb) && InBaseForm(e) && e.PluralFlag == 0 && Src(e, j + 1) == " " &&
        LastChars(w(), 2) != "ly"sv)
        v.RuleFlag = 1;
    if (LastCodeIs(e, code::Verb) && e.GenitiveMarks.get(i) > 0 && e.PluralFlag == 0 &&
        Src(e, j + 1) != " " && LastChars(w(), 2) != "ly"sv)
        v.RuleFlag = 1;
    if (v.RuleFlag != 0 && (BeginsUpper(Src(e, j)) || Val(csw) > 0)) v.RuleFlag = 0;
    if (!e.PendingWord.empty()) v.RuleFlag = 0;
    // A number word is no noun: it takes no article and stays a numeral for its noun ("I bought two
    // books", not "the two book").
    if (BeginsLower(Src(e, j)) && v.RuleFlag > 0 &&
        (e.WordClass == cls::Noun || e.WordClass == cls::Adjective) && !IsNumberWord(e, w())) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.Article);
        return WithArticle(e, v);
    }
    // A plural or a preposition phrase after a noun or a numeral: the previous word loses "a".
    v.RuleFlag = 0;
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty()) v.RuleFlag = 1;
    if (LastCodeIs(e, code::Adjective) &&
        ((e.WordClass < cls::Verb && e.PluralFlag > 0) || e.WordClass > cls::ProperNoun))
        v.RuleFlag = 1;
    if (e.PendingWord.empty() && v.RuleFlag > 0) {
        const int k = i - 2;
        if (holds([&] { return StartsWith(Tgt(e, k), "a "); }))
            AssignW(e, k, [&] { return WithoutFirst(Tgt(e, k), 2); });
        if (holds([&] { return StartsWith(Tgt(e, k), "an "); }))
            AssignW(e, k, [&] { return WithoutFirst(Tgt(e, k), 3); });
        ReplaceInPrevious(e, " a ", " the ");
        ReplaceInPrevious(e, " an ", " the ");
    }
    // The object of a perfect verb with its preposition: "the", or "a" at its first mention.
    if (e.PreviousTense == 2 && LastCodeIs(e, code::Verb) && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb && InBaseForm(e)) {
        v.Article = "the";
        if (Stage1(e).FirstMentionFlag == 1) Choose_Article_For_Slot(e, e.TargetIndex, v.Article);
        return WithArticle(e, v);
    }
    // Genitive + "varrelta": "from the" before the genitive noun; the word itself is dropped.
    if (LastCodeIs(e, code::Noun) && w() == "arm" && csw == "varrelta" && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, "from the " + e.TargetWords.get(i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Flow::Leave;
    }
    // An adjective after a genitive noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        return Emit(e, code::Adjective);
    // "toimia" after a genitive is the noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && w() == "function" && csw == "toimia" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("action");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // Numeral + "in" + a period: "three times a year".
    if (LastCodeIs(e, code::Adjective) && e.PendingWord == "in" && InWords<" day week month year ">(w()) &&
        i > 2 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        JoinIntoPrevious(e, " a ");
        return Flow::Leave;
    }
    // Adessive before "on" (or "oli", "ei ole", "ei ollut"): the phrase waits for the possession
    // verb.
    if (e.WordClass == cls::Other && StartsWith(w(), "with ") && IsPossessionVerb(Src(e, j + 2))) {
        Detach_Leading_Preposition(e);
        e.PendingWord = "on";
    }
    // "lippu": a flag after an adjective or a name.
    if (w() == "ticket" && i > 2) {
        if (LastCodeIs(e, code::Adjective)) set("flag");
        if (holds([&] { return BeginsUpper(Tgt(e, i - 2)); })) set("flag");
    }
    // A noun that already carries its "'s".
    if (i > 2 && e.WordClass < cls::Verb && e.GenitiveMarks.get(i) > 0 && InStr(w(), "'s") > 0) {
        e.WordClass = cls::Noun;
        SetG(e, i, 0);
    }
    // Genitive + "väliä": "between".
    if (i > 2 && w() == "importance" && csw == "v\xE4li\xE4" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("between");
        e.WordClass = cls::Phrase;
    }
    // A number before punctuation.
    if (Src(e, j + 1) != " " && EndsInDigit(w()) && e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0)
        return Emit(e, code::Adjective);
    // Numbers are adjectives.
    if (e.WordClass != cls::Adjective && e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0 && Val(w()) > 0)
        e.WordClass = cls::Adjective;
    if (w() == "his" && e.Possessive == "her") set("her");
    // A phrase headed by a preposition is no noun.
    v.FoundPos = PositionOf(w(), ' ');
    if (v.FoundPos > 0 && e.WordClass < cls::Verb && IsCasePreposition(e, Left(w(), v.FoundPos - 1)))
        e.WordClass = cls::Other;
    // The partitive singular of the dictionary form is no plural.
    if (!LastCodeIs(e, code::Adjective) && e.WordClass < cls::ProperNoun && e.PluralFlag > 0) {
        if (csw == e.CurrentEntryKey + "ta") e.PluralFlag = 0;
        if (csw == e.CurrentEntryKey + "t\xE4") e.PluralFlag = 0;
    }
    // "kello" + a number: the number alone tells the time.
    if (i > 2 && holds([&] { return Tgt(e, i - 2) == "clock"; }) && IsNumberWord(e, w()))
        SetTgt(e, i - 2, "");
    if (EndsWith(e.PendingWord, " its")) e.PendingWord = Replace(e.PendingWord, " its", "");
    if (EndsWith(w(), "calculate") && Val(Src(e, j + 2)) > 0) set(Replace(w(), "calculate", "drop"));
    // "yksi" after a noun is the numeral.
    if (LastCodeIs(e, code::Noun) && w() == "one" && csw == "yksi") return Emit(e, code::Adjective);
    if (e.HeldVerb == "hear") e.HeldVerb = "belong";
    // A sentence opening with "to have": the possession verb.
    if (StartsWith(w(), "to have ") && i == 1) {
        set(Replace(w(), "to have ", ""));
        e.WordClass = cls::Unnamed;
    }
    if (w() == "brought") {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Flow::Leave;
    }
    if (w() == "six" && e.WordClass == cls::ProperNoun) e.WordClass = cls::Adjective;
    if (w() == "to itself" && e.Possessive == "his") set("to himself");
    if (w() == "for you" && Src(e, j) == "teille") set("you");
    if (w() == "be" && csw == "olivat") {
        set("was");
        e.WordClass = cls::Auxiliary;
    }
    if (kRowFilter<kMultiWordPrepositions>.MayHold(w())) {
        for (const std::string_view preposition : kMultiWordPrepositions)
            if (w() == preposition) e.WordClass = cls::Phrase;
    }
    if (w() == "in addition to" && i == 1) {
        e.WordClass = cls::Adverbial;
        set("in addition");
    }
    // Genitive + "pelossa": "in fear of".
    if (LastCodeIs(e, code::Noun) && w() == "in fear" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("in fear of");
        e.WordClass = cls::Phrase;
    }
    if (LastCodeIs(e, code::Noun) && w() == "since the turn of" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    // "Kanta" with a capital is the name.
    if (w() == "point-of-view" && Src(e, j) == "Kanta") {
        set("Kanta");
        e.WordClass = cls::ProperNoun;
    }
    // "ampua ... alas": "shoot down"; the particle is consumed.
    if (w() == "shoot" && Src(e, j + 4) == "alas") {
        set("shoot down");
        SetSrc(e, j + 4, "");
    }
    if (w() == "shoot" && Src(e, j + 6) == "alas") {
        set("shoot down");
        SetSrc(e, j + 6, "");
    }
    if (LastCodeIs(e, code::Noun) && w() == "opposing" && e.PendingWord == "as") {
        set("as opposing");
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
    }
    if (w() == "break" && Src(e, j + 4) == "ilmatilaa") set("infringe");
    // A sentence opening with a number word: the numeral tag.
    if (e.ClassCodes == code::Adjective && holds([&] { return IsNumberWord(e, LCase(Tgt(e, i - 2))); }))
        SetTag(e, 1, tag::Numeral);
    // A negated verb phrase is complete.
    if (e.WordClass != cls::Adverbial && (StartsWith(w(), "do not ") || StartsWith(w(), "does not ")))
        return Emit(e, code::Consumed);
    return Flow::GoOn;
}

} // namespace ombrix::stage_1

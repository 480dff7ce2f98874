// The per-word loop: every token of one sentence through clean-up, look-up, rules and fall-backs.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/rule_trace.h"
#include "core/text.h"
#include "data/look_up.h"
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "rules/common/word_stage/translate_word.h"
#include "rules/en_fi/chain/chain.h"
#include "rules/en_fi/source_pass/source_pass.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix {

namespace {

using namespace driver;

constexpr std::string_view kEllipsis = "\x85";

/// Takes the last character off the current token and puts it in front of the separator.
void MoveLastCharToSeparator(Engine& e) {
    const std::string t = Token(e);
    if (t.empty()) return;
    SetNextSeparator(e, t.substr(t.size() - 1) + NextSeparator(e));
    SetToken(e, t.substr(0, t.size() - 1));
}

/// Punctuation and marks stuck to the token move to its separator.
void CleanUpToken(Engine& e) {
    if (EndsWith(Token(e), kEllipsis)) {
        const std::string t = Token(e);
        SetToken(e, t.substr(0, t.size() - 1));
        SetNextSeparator(e, std::string(kEllipsis) + " ");
    }
    if (EndsWith(Token(e), ">>") && Len(Token(e)) > 5) {
        const std::string t = Token(e);
        SetToken(e, t.substr(0, t.size() - 2));
        SetNextSeparator(e, " >> ");
    }
    // A token without blanks at its ends is left as it is (writing it back changes nothing).
    if (Len(Token(e)) > 2 && (Token(e).front() == ' ' || Token(e).back() == ' ')) {
        const std::string_view trimmed = TrimView(Token(e));
        if (trimmed.size() != Token(e).size()) SetToken(e, std::string(trimmed));
    }
    if (EndsWith(Token(e), "'") && IsModeAnyCase(e, Direction::FinnishToEnglish)) {
        const std::string t = Token(e);
        SetToken(e, t.substr(0, t.size() - 1));
    }
    // A hyphenated continuation after a noun ("-kauppa") keeps its dash in the separator; a long
    // option ("valitsinta --help") is copied as typed.
    if (EndsWith(e.ClassCodes, code::Noun) && StartsWith(Token(e), "-") && Len(Token(e)) > 3 &&
        !IsAddress(Token(e))) {
        SetTgt(e, e.TargetIndex, " -");
        SetToken(e, Replace(Token(e), "-", ""));
    }
    // A sentence that opens with an empty word and a quote or a stray full stop starts later.
    if (e.SourceIndex == 1) {
        if (TrimView(SrcOrEmpty(e, 1)).empty() && TrimView(SrcOrEmpty(e, 2)) == "\"" &&
            TrimView(SrcOrEmpty(e, 3)) == ".") {
            SetSrc(e, 3, "\"");
            e.SourceIndex = 3;
        }
        if (TrimView(SrcOrEmpty(e, 1)).empty() && TrimView(SrcOrEmpty(e, 2)) == "." &&
            TrimView(SrcOrEmpty(e, 3)) == ".") {
            SetSrc(e, 3, "");
            e.SourceIndex = 3;
        }
    }
    if (EndsWith(Token(e), "-")) MoveLastCharToSeparator(e);
    if (EndsWith(Token(e), "\"")) MoveLastCharToSeparator(e);
}

/// Empty word slots are skipped within the same pass.
void TakeLookupKey(Engine& e) {
    RefreshKey(e);
    if (e.LookupKey.empty()) {
        // A word that a rule emptied before a closing mark ("kello 10 aikaan."): the blank that
        // stood before the word goes with it, so the mark follows the word before.
        const std::string mark = Left(NextSeparator(e), 1);
        if (!mark.empty() && InStr(".,;:?!)]}\"", mark) > 0 && e.TargetIndex > 0 &&
            TgtOrEmpty(e, e.TargetIndex) == " ")
            SetTgt(e, e.TargetIndex, "");
        e.SourceIndex += 1;
        // A separator that opens the next word with a bracket (" (") is no word: without its
        // blank the special tokens take the bracket into a slot of its own.
        if (const std::string marks = LTrim(Token(e));
            StartsWith(Token(e), " ") && !marks.empty() && InStr("([{", Left(marks, 1)) > 0)
            SetToken(e, marks);
        RefreshKey(e);
        if (e.LookupKey.find_first_not_of(' ') == std::string::npos) {
            e.SourceIndex += 1;
            RefreshKey(e);
        }
    }
    if (e.LookupKey == "\xE6\xE5") {
        e.SourceIndex += 2;
        RefreshKey(e);
    }
}

/// An article that a mark follows, not a word, is none: a capital "A" so is the letter or a name
/// ("We chose plan A.", "He got an A, then"), a small one a list's letter ("(a) noun", "a), b)"),
/// any of them a word quoted ("(The) dog"). An article always has a word after it.
bool ArticleBeforeMark(const Engine& e) {
    // (The dictionary window's word and a double-clicked one are words of their own.)
    if (e.SingleWordMode > 0 || e.DoubleClickMode > 0 || !InWordsLower<" a an the ">(Token(e))) return false;
    // Before the sentence's end only the capital letter: a sentence of an article alone has
    // nothing to translate.
    const std::string& next = NextSeparator(e);
    if (e.SourceIndex + 1 >= e.SourceLast || next.empty()) return Token(e) == "A";
    return next.front() != ' ';
}

/// "the" or "an" alone in brackets before a word ("(The) dog", "I saw (the) dog"): no letter of a
/// list, as "(a)" may be, but an article the writer marked as one that may stand. Finnish has none
/// to give, and empty brackets would say nothing: the brackets go, and the article goes as one
/// without them does. The target slot that holds the opening bracket, or -1 when the article is
/// none such: the last one written that is not empty (at the sentence start the bracket stands
/// in the slot before the sentence's first).
int BracketBeforeArticleAlone(const Engine& e) {
    if (!InWordsLower<" the an ">(Token(e)) || !StartsWith(NextSeparator(e), ") ") ||
        e.SourceIndex + 2 > e.SourceLast)
        return -1;
    int k = e.TargetIndex;
    while (k > 0 && TgtOrEmpty(e, k).empty())
        --k;
    return EndsWith(TgtOrEmpty(e, k), "(") ? k : -1;
}

/// English articles before a Finnish target: kept only when article and noun form an entry.
void HandleArticle(Engine& e) {
    if (e.LookupKey == "a" && SrcOrEmpty(e, e.SourceIndex + 2) == "to" &&
        SrcOrEmpty(e, e.SourceIndex + 4) == "Z") {
        e.SourceIndex += 4;
        SetToken(e, "A-Z");
        RefreshKey(e);
    }
    if (!InWords<" a an the ">(e.LookupKey)) return;
    // After a noun and punctuation the article's place is kept by an empty word slot. An opening
    // mark before the article ("dog (a big one)") moves into that slot, so no blank follows it.
    if (EndsWith(e.ClassCodes, code::Noun) && !TrimView(SrcOrEmpty(e, e.SourceIndex - 1)).empty()) {
        const std::string before = TgtOrEmpty(e, e.TargetIndex);
        if (e.TargetIndex > 0 && EndsWithOpeningMark(before)) {
            SetTgt(e, e.TargetIndex, Left(before, Len(before) - 1));
            CopyToTarget(e, Right(before, 1));
        } else {
            CopyToTarget(e, " ");
        }
        CopyToTarget(e, "");
        EmitCode(e, code::Other);
    }
    // A mark that opens the next word ("The (big) dog") ends no phrase with the article: the
    // article goes, and the mark stays before the next word, in a slot of its own at the
    // sentence start.
    const std::string separator = NextSeparator(e);
    if (StartsWith(separator, " ") && !Trim(separator).empty() && e.SourceIndex + 2 <= e.SourceLast) {
        if (e.TargetIndex > 0) {
            SetTgt(e, e.TargetIndex, RTrim(TgtOrEmpty(e, e.TargetIndex)) + separator);
        } else {
            CopyToTarget(e, "");
            CopyToTarget(e, LTrim(separator));
        }
        e.SourceIndex += 2;
        RefreshKey(e);
        return;
    }
    e.LookupKey = e.LookupKey + " " + LCase(SrcOrEmpty(e, e.SourceIndex + 2));
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    if (e.WordFound > 0) {
        // The entry is found again by the word's own translation, into the same slot.
        e.WordFound = 0;
        e.TargetIndex -= 1;
    } else {
        e.SourceIndex += 2;
    }
    RefreshKey(e);
}

/// A token "word\code" is cut: the code from the backslash on goes into the separator.
void SplitBackslashToken(Engine& e) {
    // (A key without a backslash is left at once.)
    const size_t backslash = e.LookupKey.find('\\');
    if (backslash == std::string::npos) return;
    const int p = static_cast<int>(backslash) + 1; // InStr(e.LookupKey, "\\")
    if (InStr(e.LookupKey, "\\'") == 0 && p > 3 && NextSeparator(e) == " ") {
        const std::string rest = Mid(e.LookupKey, p);
        SetToken(e, Left(Token(e), p - 1));
        SetNextSeparator(e, rest + NextSeparator(e));
        RefreshKey(e);
    }
}

/// A word: the source pass, the word translation stage, the fall-backs and the rule chain.
WordLoopExit TranslateWord(Engine& e) {
    e.CurrentSourceWord = Token(e);
    e.WordStartTargetIndex = e.TargetIndex;
    e.WordFound = 0;
    RefreshKey(e);
    if (EndsWith(e.LookupKey, "'") && Len(e.LookupKey) > 2) {
        MoveLastCharToSeparator(e);
        RefreshKey(e);
    }
    if (Len(e.LookupKey) > 2 && EndsWith(e.LookupKey, ",")) {
        MoveLastCharToSeparator(e);
        RefreshKey(e);
    }
    if (SourceIs(e, Language::English)) Apply_English_Source_Rules(e);
    Translate_Word(e);
    Apply_Word_Fallbacks(e);
    if (e.SingleWordMode > 0) return WordLoopExit::EndRun;
    List_Unknown_Word(e);

    const int target_index_before = e.TargetIndex;
    const int class_codes_length_before = Len(e.ClassCodes);
    if (ModeEndsWith(e, Direction::FinnishToEnglish)) {
        DoEvents(e);
        Apply_FiEn_Rules_1(e);
        Place_Adverb_After_Object(e);
        if (e.WordClass < cls::Verb && e.PluralFlag > 0) e.LastPluralNounIndex = e.TargetIndex;
        e.PreviousEntryKey = e.CurrentEntryKey;
        DoEvents(e);
    }
    DoEvents(e);
    if (LettersAre(e, Direction::EnglishToFinnish)) {
        Apply_EnFi_Rules_1(e);
        if (!e.HeldPhrase.empty()) {
            SetTgt(e, e.TargetIndex, TgtOrEmpty(e, e.TargetIndex) + " " + e.HeldPhrase);
            e.HeldPhrase.clear();
        }
        if (TgtOrEmpty(e, 1) == "Our") SetTgt(e, 1, "Meid\xE4n");
    }
    Record_EnFi_Class_Code(e, target_index_before, class_codes_length_before);
    return WordLoopExit::SentenceDone;
}

/// Longer than every headword of the dictionaries (at most 64 characters) and than anything a
/// rule or analyser looks at: such a word is passed through as typed, unanalysed.
constexpr int kLongestAnalysedWord = 100;

/// The token to the next target slot as typed, with its protected full stop a full stop again.
void CopyTokenAsTyped(Engine& e) {
    std::string copied = Token(e);
    const size_t protected_stop = copied.find(kProtectedMark);
    if (protected_stop != std::string::npos) copied[protected_stop] = '.';
    CopyToTarget(e, copied);
}

WordLoopExit EndWord(Engine& e);

/// One pass of the loop: the token at `SourceIndex` and the separator after it.
WordLoopExit TranslateToken(Engine& e) {
    rule_trace::TokenStart(e);
    Reset_Word_State(e);
    CleanUpToken(e);
    TakeLookupKey(e);
    Handle_Special_Tokens(e);
    rule_trace::StepOver(e, "passed through as typed (an address, a bracketed or control token)",
                         "joined to a later token or left out");

    // A quote opening a longer word goes to the separator before it.
    if (StartsWith(Token(e), "\"") && Len(Token(e)) > 4) {
        if (e.TargetIndex > 0) SetTgt(e, e.TargetIndex, TgtOrEmpty(e, e.TargetIndex) + "\"");
        SetToken(e, Mid(Token(e), 2));
    }
    if (TargetIs(e, Language::Finnish)) {
        if (const int bracket = BracketBeforeArticleAlone(e); bracket >= 0) {
            const std::string before = TgtOrEmpty(e, bracket);
            SetTgt(e, bracket, Left(before, Len(before) - 1));
            SetNextSeparator(e, Mid(NextSeparator(e), 2));
        }
        // Such a word is no article, whether it stands alone or after one ("an A."). Each article
        // of a run ("an the dog", "an The (1) small") goes as one alone does: the word after the
        // first is no word of its own to the rules that follow.
        for (int article_at = 0; article_at != e.SourceIndex && !ArticleBeforeMark(e);) {
            article_at = e.SourceIndex;
            HandleArticle(e);
            rule_trace::StepOver(e, "an English article, its place kept", "an English article, left out");
        }
        if (ArticleBeforeMark(e)) {
            CopyTokenAsTyped(e);
            EmitCode(e, code::Other);
            rule_trace::NotInChain(
                e, "passed through as typed (a letter or a word a mark follows, not an article)");
            rule_trace::WordLeft(e);
            return EndWord(e);
        }
    }
    SplitBackslashToken(e);

    // A double-click translates the whole clicked text as one word.
    if (e.DoubleClickMode == 9) {
        e.SourceIndex = 1;
        SetSrc(e, 1, e.SourceText);
        e.LookupKey = LCase(e.SourceText);
    }

    if (Len(Token(e)) > kLongestAnalysedWord) {
        // The work of a word stays bounded however long it is: the analysers' cuts and endings
        // would be tried at each of its places.
        if (e.SingleWordMode > 0) return WordLoopExit::EndRun;
        CopyTokenAsTyped(e);
        EmitCode(e, code::Other);
        rule_trace::NotInChain(e, "passed through as typed (longer than any word the analysers take)");
    } else if (e.LookupKey.find_first_not_of(' ') != std::string::npos &&
               e.LookupKey.find('\\') == std::string::npos) {
        if (TranslateWord(e) == WordLoopExit::EndRun) return WordLoopExit::EndRun;
    } else {
        // Blank tokens and control codes reach the target unchanged.
        if (e.SingleWordMode > 0) return WordLoopExit::EndRun;
        CopyTokenAsTyped(e);
        rule_trace::NotInChain(e, "passed through as typed (a blank or control token)");
    }
    rule_trace::WordLeft(e);
    return EndWord(e);
}

/// The end of a word: the separator after it and the word's values carried on to the next.
WordLoopExit EndWord(Engine& e) {
    if (e.DoubleClickMode > 0) return WordLoopExit::EndRun;
    // The separator after the word is copied to the next target slot.
    e.SourceIndex += 1;
    CopyToTarget(e, SrcOrEmpty(e, e.SourceIndex));
    e.PreviousPendingWord = e.PendingWord;
    e.PreviousWordClass = e.WordClass;
    e.PreviousTense = e.Tense;
    e.SubjectPlural = e.PluralFlag;
    return WordLoopExit::SentenceDone;
}

} // namespace

WordLoopExit Translate_Sentence_Words(Engine& e) {
    const int end = e.SourceLast;
    // Rules may move `SourceIndex` back; a sentence never takes more passes than this.
    const int max_passes = 4 * (e.SourceWords.hi() + 1);
    int passes = 0;
    for (e.SourceIndex = 1; e.SourceIndex <= end; ++e.SourceIndex) {
        clear_fault();
        if (TranslateToken(e) == WordLoopExit::EndRun) return WordLoopExit::EndRun;
        if (e.SourceIndex >= e.SourceLast || ++passes >= max_passes) break;
    }
    return WordLoopExit::SentenceDone;
}

} // namespace ombrix

// First phase of the tokenizer: the stored sentence cleaned, shown in the source box and
// rewritten into the working copy that the token builder splits at blanks.
#include "driver/slot_access.h"
#include "driver/tokenizer_rules.h"
#include "driver/working_text.h"

#include <algorithm>

namespace ombrix {

namespace {

using driver::ReplaceInPlace;

// Letters after which a digit or a "+" is split off ("abc1" -> "abc 1"); no capitals, no "å".
constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyz\xE4\xF6";

// The first occurrence of `mark` stands after a lower-case letter.
bool FollowsLowerLetter(const std::string& text, std::string_view mark) {
    const int p = InStr(text, mark);
    if (p <= 1) return false;
    return InStr(kLowerLetters, Mid(text, p - 1, 1)) > 0;
}

// Places the caret in the source box near the sentence, once per sentence and only forwards: the
// sentence is looked for after the last place shown, so a text is searched once in all.
void Show_Progress(Engine& e, const std::string& sentence) {
    const int p = sentence.empty() ? 1 : working_text::Find(e, std::max(1, e.LastHighlightPos + 1), sentence);
    if (p <= e.LastHighlightPos) return;
    auto& boxes = e.ui.Form1.Text1;
    // A hidden or minimised window cannot take the focus; the caret is placed all the same.
    attempt([&] { boxes[e.SourceBoxIndex].SetFocus(); });
    attempt([&] {
        boxes[e.SourceBoxIndex].SelStart = p;
        boxes[e.SourceBoxIndex].SelLength = 0;
    });
    e.LastHighlightPos = p;
}

} // namespace

bool Normalise_Sentence(Engine& e, std::string& WorkingCopy) {
    // A sentence index outside the split has no sentence to tokenize.
    if (!e.SourceSentences.in_range(e.CurrentSentence)) return false;
    std::string& stored = e.SourceSentences[e.CurrentSentence];
    stored = Trim(stored);
    Show_Progress(e, stored);
    if (EndsWith(stored, " :")) stored = Left(stored, Len(stored) - 2);
    if (stored.empty()) return false;

    DoEvents(e);
    // What ran meanwhile may have re-created the sentence array: take the sentence afresh.
    if (!e.SourceSentences.in_range(e.CurrentSentence)) return false;
    std::string& sentence = e.SourceSentences[e.CurrentSentence];
    if (StartsWith(sentence, "- ")) sentence = Mid(sentence, 3);
    if (StartsWith(sentence, "'")) sentence = Mid(sentence, 2);
    // Edits from here on stay out of the stored sentence, which the output writer searches for.
    std::string w = sentence;

    // An opening bracket glued to the word before it.
    ReplaceInPlace(w, "(siirryt", " (siirryt");
    // A quotation after a blank is marked off by a comma.
    ReplaceInPlace(w, " \"", ", \"");
    ReplaceInPlace(w, "\x9A", "s"); // s with caron
    ReplaceInPlace(w, "\x92", "'"); // typographic apostrophe
    ReplaceInPlace(w, "*", " ");
    ReplaceInPlace(w, "( ", "(");
    ReplaceInPlace(w, " )", ")");
    // Emphatic do with have.
    ReplaceInPlace(w, " do have ", " have ");
    ReplaceInPlace(w, " does have ", " has ");
    ReplaceInPlace(w, " did have ", " had ");
    ReplaceInPlace(w, "A-studiossa", "a-studiossa");
    // Contractions whose general rule below would go wrong, and "I'm" in lower case.
    ReplaceInPlace(w, "can't", "cannot");
    ReplaceInPlace(w, "i'm", "i am");
    ReplaceInPlace(w, "I'm", "i am");
    ReplaceInPlace(w, "[", "(");
    ReplaceInPlace(w, "]", ")");
    // Party abbreviations lose their full stop so they do not end the word.
    ReplaceInPlace(w, "vihr.", "vihr");
    ReplaceInPlace(w, "kesk.", "kesk");
    ReplaceInPlace(w, "Toista video", " - Toista video");
    // Digits written onto a word ("abc1"): every occurrence of that digit is split off.
    for (char d = '0'; d <= '9'; ++d) {
        const std::string digit(1, d);
        if (FollowsLowerLetter(w, digit)) ReplaceInPlace(w, digit, " " + digit);
    }
    if (FollowsLowerLetter(w, "+")) ReplaceInPlace(w, "+", " + ");
    ReplaceInPlace(w, "  ", " ");
    // Negative contractions.
    ReplaceInPlace(w, "n't", " not");
    ReplaceInPlace(w, " ?", "?");
    ReplaceInPlace(w, "\n", "");
    // Finnish word order: "never has been" with the adverb last.
    ReplaceInPlace(w, "ei koskaan ole ollut", "ei ole ollut koskaan");
    // Doubled perfect auxiliaries.
    ReplaceInPlace(w, " has had ", " had ");
    ReplaceInPlace(w, " have had ", " had ");
    ReplaceInPlace(w, " had had ", " had ");
    // "asettaa ... syytteeseen": the complement comes next to its verb.
    if (InStr(w, " asettaa ") > 0 && InStr(w, " syytteeseen") > 0) {
        ReplaceInPlace(w, "syytteeseen", "");
        ReplaceInPlace(w, " asettaa ", " asettaa syytteeseen ");
    }
    // Every working copy ends in a punctuation mark; a closing quote after the sentence's own
    // mark ("yes.\"") ends it already.
    const bool quote_closes = Right(w, 1) == "\"" && Len(w) > 1 && InStr(".!?", Mid(w, Len(w) - 1, 1)) > 0;
    if (!w.empty() && InStr(".!:;?", Right(w, 1)) == 0 && !quote_closes) w += ".";

    WorkingCopy = std::move(w);
    return true;
}

} // namespace ombrix

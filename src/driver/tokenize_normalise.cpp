// First phase of the tokenizer: the stored sentence cleaned, shown in the source box and
// rewritten into the working copy that the token builder splits at blanks.
#include "driver/tokenizer_rules.h"
#include "driver/working_text.h"

#include <algorithm>

namespace ombrix {

namespace {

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
    w = Replace(w, "(siirryt", " (siirryt");
    // A quotation after a blank is marked off by a comma.
    w = Replace(w, " \"", ", \"");
    w = Replace(w, "\x9A", "s"); // s with caron
    w = Replace(w, "\x92", "'"); // typographic apostrophe
    w = Replace(w, "*", " ");
    w = Replace(w, "( ", "(");
    w = Replace(w, " )", ")");
    // Emphatic do with have.
    w = Replace(w, " do have ", " have ");
    w = Replace(w, " does have ", " has ");
    w = Replace(w, " did have ", " had ");
    w = Replace(w, "A-studiossa", "a-studiossa");
    // Contractions whose general rule below would go wrong, and "I'm" in lower case.
    w = Replace(w, "can't", "cannot");
    w = Replace(w, "i'm", "i am");
    w = Replace(w, "I'm", "i am");
    w = Replace(w, "[", "(");
    w = Replace(w, "]", ")");
    // Party abbreviations lose their full stop so they do not end the word.
    w = Replace(w, "vihr.", "vihr");
    w = Replace(w, "kesk.", "kesk");
    w = Replace(w, "Toista video", " - Toista video");
    // Digits written onto a word ("abc1"): every occurrence of that digit is split off.
    for (char d = '0'; d <= '9'; ++d) {
        const std::string digit(1, d);
        if (FollowsLowerLetter(w, digit)) w = Replace(w, digit, " " + digit);
    }
    if (FollowsLowerLetter(w, "+")) w = Replace(w, "+", " + ");
    w = Replace(w, "  ", " ");
    // Negative contractions.
    w = Replace(w, "n't", " not");
    w = Replace(w, " ?", "?");
    w = Replace(w, "\n", "");
    // Finnish word order: "never has been" with the adverb last.
    w = Replace(w, "ei koskaan ole ollut", "ei ole ollut koskaan");
    // Doubled perfect auxiliaries.
    w = Replace(w, " has had ", " had ");
    w = Replace(w, " have had ", " had ");
    w = Replace(w, " had had ", " had ");
    // "asettaa ... syytteeseen": the complement comes next to its verb.
    if (InStr(w, " asettaa ") > 0 && InStr(w, " syytteeseen") > 0) {
        w = Replace(w, "syytteeseen", "");
        w = Replace(w, " asettaa ", " asettaa syytteeseen ");
    }
    // Every working copy ends in a punctuation mark; a closing quote after the sentence's own
    // mark ("yes.\"") ends it already.
    const bool quote_closes = Right(w, 1) == "\"" && Len(w) > 1 && InStr(".!?", Mid(w, Len(w) - 1, 1)) > 0;
    if (!w.empty() && InStr(".!:;?", Right(w, 1)) == 0 && !quote_closes) w += ".";

    WorkingCopy = std::move(w);
    return true;
}

} // namespace ombrix

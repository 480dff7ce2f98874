// First phase of the tokenizer: the stored sentence cleaned, shown in the source box and
// rewritten into the working copy that the token builder splits at blanks.
#include "core/do_events.h"
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "driver/tokenizer/tokenizer_rules.h"
#include "driver/working_text.h"
#include "ui/forms.h"

#include <algorithm>
#include <iterator>

namespace ombrix {

namespace {

// Letters after which a digit or a "+" is split off ("abc1" -> "abc 1"); no capitals, no "å".
constexpr std::string_view kLowerLetters = "abcdefghijklmnopqrstuvwxyz\xE4\xF6";

using driver::ReplaceRows;
using driver::TextRewrite;

// The rewrites before the digits are split off a word, in their order.
constexpr TextRewrite kRewritesBeforeDigits[] = {
    // The typographic opening single quote is read as the straight one, as the apostrophe is.
    {"\x91", "'"},
    // An opening bracket glued to the word before it.
    {"(siirryt", " (siirryt"},
    // A quotation after a blank is marked off by a comma.
    {" \"", ", \""},
    {"\x9A", "s"}, // s with caron
    {"\x92", "'"}, // typographic apostrophe
    {"*", " "},
    {"( ", "("},
    {" )", ")"},
    // Emphatic do with have.
    {" do have ", " have "},
    {" does have ", " has "},
    {" did have ", " had "},
    {"A-studiossa", "a-studiossa"},
    // Contractions whose general rule below would go wrong, and "I'm" in lower case.
    {"can't", "can not"},
    {"Can't", "Can not"},
    {"cannot", "can not"},
    {"Cannot", "Can not"},
    {"i'm", "i am"},
    {"I'm", "i am"},
    {"[", "("},
    {"]", ")"},
    // Party abbreviations lose their full stop so they do not end the word.
    {"vihr.", "vihr"},
    {"kesk.", "kesk"},
    {"Toista video", " - Toista video"},
};

// A "+" after a lower-case letter stands apart.
constexpr TextRewrite kPlusApart[] = {{"+", " + "}};

// The rewrites after the digits are split off.
constexpr TextRewrite kRewritesAfterDigits[] = {
    {"  ", " "},
    // Negative contractions.
    {"n't", " not"},
    {" ?", "?"},
    {"\n", ""},
    // Finnish word order: "never has been" with the adverb last.
    {"ei koskaan ole ollut", "ei ole ollut koskaan"},
    // Doubled perfect auxiliaries.
    {" has had ", " had "},
    {" have had ", " had "},
    {" had had ", " had "},
};

// "asettaa ... syytteeseen": the complement taken out and put after its verb.
constexpr CharSet kBothWordsOfAsettaa(" asettaa syytteeseen");
constexpr TextRewrite kAsettaaComplementNextToVerb[] = {{"syytteeseen", ""},
                                                         {" asettaa ", " asettaa syytteeseen "}};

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
    // The characters the working copy holds, with those of every replacement written: a text to
    // find with a character the copy lacks cannot be in it, so most rewrites below search
    // nothing. The whole copy is read, however long: a long sentence would otherwise be searched
    // once for each row.
    CharSet held(w);
    ReplaceRows(w, held, kRewritesBeforeDigits);
    // Digits written onto a word ("abc1" -> "abc 1"), each where it stands: the digits of a
    // number elsewhere stay together, and a letter between digits ("1e5") is part of the number.
    // An opening bracket written between two letters ("sanoa(tko", "tiedosto(t)") opens a word of
    // its own, as it does after a blank; a number in brackets stays on its word ("shred(1)"). An address or a path keeps its characters together ("matti@m4.fi").
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (held.Holds('(') || std::any_of(w.begin(), w.end(), digit)) {
        std::string split;
        split.reserve(w.size() + 8);
        for (size_t k = 0; k < w.size(); ++k) {
            if (k == 0 || w[k - 1] == ' ') {
                const size_t end = std::min(w.find(' ', k), w.size());
                if (IsAddress(std::string_view(w).substr(k, end - k))) {
                    split.append(w, k, end - k);
                    k = end - 1;
                    continue;
                }
            }
            if (k > 0 && digit(w[k]) && kLowerLetters.find(w[k - 1]) != std::string_view::npos &&
                !(k > 1 && digit(w[k - 2])))
                split += ' ';
            if (k > 0 && w[k] == '(' && IsLetter1252(w[k - 1]) && k + 1 < w.size() && IsLetter1252(w[k + 1]))
                split += ' ';
            split += w[k];
        }
        if (split.size() != w.size()) {
            w = std::move(split);
            held.Add(' ');
        }
    }
    if (held.Holds('+') && FollowsLowerLetter(w, "+")) ReplaceRows(w, held, kPlusApart);
    ReplaceRows(w, held, kRewritesAfterDigits);
    // "asettaa ... syytteeseen": the complement comes next to its verb.
    if (held.HoldsAll(kBothWordsOfAsettaa) && InStr(w, " asettaa ") > 0 && InStr(w, " syytteeseen") > 0)
        ReplaceRows(w, held, kAsettaaComplementNextToVerb);
    // Every working copy ends in a punctuation mark; a closing quote or bracket after the
    // sentence's own mark ("yes.\"", "(Talo on iso.)") ends it already.
    const bool mark_closes =
        (Right(w, 1) == "\"" || Right(w, 1) == ")") && Len(w) > 1 && InStr(".!?", Mid(w, Len(w) - 1, 1)) > 0;
    if (!w.empty() && InStr(".!:;?", Right(w, 1)) == 0 && !mark_closes) w += ".";

    WorkingCopy = std::move(w);
    return true;
}

} // namespace ombrix

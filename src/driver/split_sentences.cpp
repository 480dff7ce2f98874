// Sentence splitting: marks the sentence ends of the working text and cuts it at the marks.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix {

namespace {

using driver::ReplaceInPlace;
using driver::ReplaceRows;
using driver::TextRewrite;

constexpr const char* kMark = "@@";

/// A sentence longer than this many words is cut into pieces of this size: a sentence has to fit
/// the token arrays (0 to 2000, a word and its separator take two slots, rules may add slots).
constexpr int kMaxWordsPerSentence = 500;

// Set phrases that read better as one Finnish word.
constexpr TextRewrite kFinnishTargetPhrases[] = {
    {" all set ", " ready "},
    {" set to ", " ready "},
};

// Abbreviations, dashes and separators that must not end a sentence, or must end one.
constexpr TextRewrite kSentenceRewrites[] = {
    {"\".", " \"."}, {" mm.", " mm"},   {".)", ")"},       {". p", " p"},
    {"\x97 ", ""},   {" \x97", ".."},   {" | ", ". "},     {"\x96", "-"},
    {" - ", ". "},   {"ym.", "ym"},     {"\xAD", ""},      {". p\xE4iv\xE4", " p\xE4iv\xE4"},
    {"|", ": "},     {"he's", "he is"}, {"He's", "He is"},
};

// Sentence marks after every sentence end, then the protected characters restored.
constexpr TextRewrite kMarkRewrites[] = {
    {". )", ")"},  {".)", ")"},  {"\r\n\r\n", "@@"}, {"\r\n", "@@"},    {": ", ":@@ "},  {"?", "?@@"},
    {"!", "!@@"},  {".", ".@@"}, {"*", "."},         {"\x03)", ".)@@"}, {"@@ @@", "@@"}, {"@@@@", "@@"},
    {"ym.", "ym"}, {"\xAD", ""}, {"^", "-"},         {"^", "-"},
};
// A closing quote after a question or exclamation mark belongs to that sentence. A quoted
// question or exclamation that a comma follows goes on in the same sentence ("\"Mit\xE4?\", h\xE4n
// kysyi."); a bracketed one ends no sentence ("Tule (heti!), kiitos.").
constexpr TextRewrite kQuotedMarkRewrites[] = {
    {"?@@\"", "?\"@@"}, {"!@@\"", "!\"@@"}, {"?\"@@,", "?\","},   {"!\"@@,", "!\","},
    {"?@@)", "?)"},     {"!@@)", "!)"},     {".@@\" ", ".\"@@ "},
};

/// The full stop of a bracketed sentence while the text is split: no rewrite and no protection of
/// full stops takes it (no text holds a control character here).
constexpr char kClosingStop = '\x03';

/// What follows a closing bracket at `after` ends its sentence: the end of the text or of a line,
/// or a blank and a capital letter, also behind opening brackets and quotes ("(He came.) (She
/// went.)").
bool ClosesSentence(std::string_view w, size_t after) {
    const std::string_view rest = w.substr(after);
    if (rest.empty() || rest.starts_with(kMark) || rest.starts_with("\r\n")) return true;
    if (rest.size() < 2 || rest[0] != ' ') return false;
    const size_t letter = rest.find_first_not_of("([\" ", 1);
    return letter != std::string_view::npos && UCaseChar(rest[letter]) == rest[letter] &&
           LCaseChar(rest[letter]) != rest[letter];
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLowerAscii(char c) {
    return c >= 'a' && c <= 'z';
}

/// English words that open a sentence and are never a name after an initial: the articles, the
/// pronouns and determiners, and the conjunctions and prepositions that open a sentence.
constexpr WordList kSentenceOpeningWords =
    " The A An This That These Those There Here He She It We They I You My Your His Her Its Our Their "
    "And But Or So Yet If When While Because Although After Before In On At For With From ";

/// Whether the full stop of a capital letter that stands just before `after` ends the sentence:
/// nothing but the sentence mark or a line end follows, or a blank and a sentence-opening word.
bool EndsSentenceAfterLetter(std::string_view w, size_t after) {
    const std::string_view rest = w.substr(after);
    if (rest.empty() || rest.starts_with(kMark) || rest.starts_with("\r\n")) return true;
    if (rest[0] != ' ') return false;
    size_t end = 1;
    while (end < rest.size() && IsLetter1252(rest[end]))
        ++end;
    return end > 1 && InWords<kSentenceOpeningWords>(rest.substr(1, end - 1));
}

/// Calls `act(position)` for every occurrence of `needle`, each search one character after the
/// previous hit (or `step` characters on), yielding after every search when asked.
template <class Act> void Scan(Engine& e, std::string& w, const char* needle, int step, bool yield, Act act) {
    int pos = InStr(w, needle);
    while (pos > 0) {
        act(pos);
        if (yield) DoEvents(e);
        pos = InStr(pos + step, w, needle);
    }
}

/// Inserts a sentence mark before the word that would make a sentence too long; `cut` notes, by
/// sentence index, the sentences so cut. A text with nothing to cut is left as it is.
void CutOverlongSentences(std::string& w, std::vector<bool>& cut) {
    // A sentence of at most twice as many characters as the words allowed has no word too many
    // (its words need a blank between them): when every sentence is that short, nothing is cut.
    {
        constexpr size_t kShortSentence = 2 * static_cast<size_t>(kMaxWordsPerSentence);
        const std::string_view mark = kMark;
        bool all_short = true;
        for (size_t start = 0; all_short;) {
            const size_t end = FindText(w, mark, start);
            all_short = (end == std::string_view::npos ? w.size() : end) - start <= kShortSentence;
            if (end == std::string_view::npos) break;
            start = end + mark.size();
        }
        if (all_short) return;
    }
    std::string out;
    out.reserve(w.size());
    int words = 0;
    bool in_word = false;
    size_t sentence = 0;
    for (size_t i = 0; i < w.size();) {
        if (w.compare(i, 2, kMark) == 0) {
            out += kMark;
            i += 2;
            words = 0;
            in_word = false;
            ++sentence;
            continue;
        }
        const char c = w[i];
        if (c == ' ') {
            in_word = false;
        } else if (!in_word) {
            in_word = true;
            if (++words > kMaxWordsPerSentence) {
                // The blanks before the word go with the next piece, as they do after a sentence end.
                size_t k = out.size();
                while (k > 0 && out[k - 1] == ' ')
                    --k;
                out.insert(k, kMark);
                if (cut.size() <= sentence) cut.resize(sentence + 1);
                cut[sentence++] = true;
                words = 1;
            }
        }
        out += c;
        ++i;
    }
    w = std::move(out);
}

/// Both sentence arrays hold the parts of `w` between the marks, as `Split` parts it, from 0 on;
/// the parts go straight into the arrays, with no list of them made first: a text written a word
/// a line has hundreds of thousands of sentences.
void StoreSentences(Engine& e, std::string_view w) {
    const std::string_view mark = kMark;
    int count = 1;
    for (size_t at = w.find(mark); at != std::string_view::npos; at = w.find(mark, at + mark.size()))
        ++count;
    e.SourceSentences.reset(0, count - 1);
    size_t start = 0;
    for (int k = 0; k < count; ++k) {
        const size_t end = k + 1 < count ? w.find(mark, start) : w.size();
        e.SourceSentences.set(k, std::string(w.substr(start, end - start)));
        start = end + mark.size();
    }
    e.TranslatedSentences = e.SourceSentences;
    e.LastSentenceIndex = count - 1;
}

} // namespace

void Split_Into_Sentences(Engine& e) {
    // The previous text's sentences are dropped; StoreSentences sizes both arrays for this
    // text (an array of ten thousand empty sentences made here would cost more than a short text).
    e.TranslatedSentences.reset(0, -1);
    e.SourceSentences.reset(0, -1);
    // The working text is rewritten in place and put back at the end: nothing reads it meanwhile.
    std::string w = std::move(e.TextParts[1]);
    const bool finnish_target = ModeEndsInAnyCase(e, Language::Finnish);

    // A leading dash is no sentence start.
    if (StartsWith(w, "\x96")) w.insert(0, " ");

    // Capital initials ("J. Smith") never end a sentence before a Finnish target. The
    // letters that stand between a blank and a full stop are found in one pass: the rewrite of
    // one letter's initials changes no other letter's.
    bool initial[26] = {};
    for (size_t k = 0; k + 2 < w.size(); ++k)
        if (w[k] == ' ' && w[k + 1] >= 'A' && w[k + 1] <= 'Z' && w[k + 2] == '.') initial[w[k + 1] - 'A'] = true;
    // A capital letter with its full stop is an initial only where the sentence goes on after
    // it: at the end of the text or of a line, or before a word that opens a sentence and never
    // a name (an article, a pronoun, a conjunction: "We chose plan A. The dog runs."), the full
    // stop ends the sentence as any other does.
    if (finnish_target) {
        for (size_t k = 0; k + 2 < w.size(); ++k)
            if (w[k] == ' ' && w[k + 1] >= 'A' && w[k + 1] <= 'Z' && w[k + 2] == '.' &&
                !EndsSentenceAfterLetter(w, k + 3))
                w[k + 2] = ',';
    } else {
        for (char x = 'A'; x <= 'Z'; ++x) {
            if (!initial[x - 'A']) continue; // InStr(w, with_stop) == 0
            const char with_stop[] = {' ', x, '.'};
            const char with_comma[] = {' ', x, ','};
            ReplaceInPlace(w, std::string_view(with_comma, 3), std::string_view(with_stop, 3));
        }
    }

    // A full stop before a lower-case word is an abbreviation ("esim. kun"); the last full
    // stop of an ellipsis ("Wait... what?") is none.
    Scan(e, w, ". ", 2, true, [&](int pos) {
        if (pos + 1 < Len(w) && IsLowerAscii(w[static_cast<size_t>(pos + 1)]) &&
            !(pos > 1 && w[static_cast<size_t>(pos - 2)] == '.'))
            w[static_cast<size_t>(pos - 1)] = ' ';
    });

    if (finnish_target) ReplaceRows(w, kFinnishTargetPhrases);

    if (StartsWith(w, "- ")) w.erase(0, 2);

    // A full stop inside the closing bracket of a bracketed sentence ("(Talo on iso.) Koira
    // juoksee.") stays, and the sentence ends after the bracket; inside a sentence (".) ja")
    // the mark goes as the rows say.
    for (size_t at = w.find(".)"); at != std::string::npos; at = w.find(".)", at + 2))
        if (ClosesSentence(w, at + 2)) w[at] = kClosingStop;
    ReplaceRows(w, kSentenceRewrites);

    // A hyphen between two digits is a range, not a dash.
    Scan(e, w, "-", 1, true, [&](int pos) {
        if (pos > 1 && pos < Len(w) && IsDigit(w[static_cast<size_t>(pos - 2)]) &&
            IsDigit(w[static_cast<size_t>(pos)]))
            w[static_cast<size_t>(pos - 1)] = kDigitHyphen;
    });

    // The output template keeps the text's layout and line breaks.
    e.TextParts.set(4, w);
    std::replace(e.TextParts[4].begin(), e.TextParts[4].end(), kClosingStop, '.');

    // A full stop inside a token ("file.txt") ends no sentence, nor does an ellipsis before a
    // lower-case word ("Wait... what?"). A full stop that closes a quotation before a blank
    // ("\"I went.\" We ate.") ends its sentence after the quote, as "?\"" and "!\"" do.
    Scan(e, w, ".", 1, false, [&](int pos) {
        // (the full stops before it are protected already)
        const bool ellipsis_goes_on = pos > 1 && w[static_cast<size_t>(pos - 2)] == '*' && pos + 1 < Len(w) &&
                                      w[static_cast<size_t>(pos)] == ' ' &&
                                      IsLowerAscii(w[static_cast<size_t>(pos + 1)]);
        const bool closes_quotation =
            pos + 1 < Len(w) && w[static_cast<size_t>(pos)] == '"' && w[static_cast<size_t>(pos + 1)] == ' ';
        if ((pos < Len(w) && static_cast<unsigned char>(w[static_cast<size_t>(pos)]) > ' ' &&
             !closes_quotation) ||
            ellipsis_goes_on)
            w[static_cast<size_t>(pos - 1)] = '*';
    });

    // A minus sign before a number ends no sentence.
    Scan(e, w, "-", 1, false, [&](int pos) {
        if (pos < Len(w)) {
            const char next = w[static_cast<size_t>(pos)];
            if (next >= '1' && next <= '9') w[static_cast<size_t>(pos - 1)] = '^';
        }
    });

    w += kMark;
    CharSet held = BytesOfText(w);
    ReplaceRows(w, held, kMarkRewrites);
    ReplaceRows(w, held, kQuotedMarkRewrites);
    e.CutSentences.clear();
    CutOverlongSentences(w, e.CutSentences);
    // The working text stays for the whole run: the room its growth in place left (up to its
    // size again) goes back, at the cost of one copy.
    if (w.capacity() > w.size() + w.size() / 4) w.shrink_to_fit();
    e.TextParts.set(1, std::move(w));

    StoreSentences(e, e.TextParts.get(1));
}

} // namespace ombrix

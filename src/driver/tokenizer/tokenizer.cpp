// Sentence tokenizer: resets the sentence's output state, normalises the sentence and builds the
// token array piece by piece, running the merge and finishing rules on each piece.
#include "driver/tokenizer/tokenizer.h"

#include "driver/tokenizer/tokenizer_rules.h"
#include "driver/tokenizer/tokenizer_state.h"

#include <algorithm>

namespace ombrix {

namespace {

// Slots one piece may take at most: its word and separator, the 15 word/separator pairs that the
// rules of one iteration can insert, and the two tokens the driver adds after the last one.
constexpr int kPieceRoom = 40;

// Runs the rules on the piece just stored in slot `SourceLast`, then writes the separator after it.
void Store_Piece(SentenceScan& s, std::string_view piece) {
    Engine& e = s.e;
    // (The separator is most often the blank the piece before left: then it is not written.)
    if (std::string_view(s.SeparatorText) != " ") s.SeparatorText = " ";
    s.IterationEnded = false;
    e.SourceLast += 1;
    // (A piece split at blanks has none; only the rest of an overlong sentence may.)
    const bool blank_at_an_end = !piece.empty() && (piece.front() == ' ' || piece.back() == ' ');
    const std::string_view word = blank_at_an_end ? TrimView(piece) : piece;
    // The slot is most often one the sentence start emptied: the piece is appended to it, the
    // same text as an assignment gives, without the general replacement.
    std::string& slot = s.Tok(e.SourceLast);
    if (slot.empty())
        slot.append(word);
    else
        slot.assign(word);

    Apply_Token_Merges_1(s);
    if (s.IterationEnded) return;
    Apply_Token_Merges_2(s);
    if (s.IterationEnded) return;
    Apply_Token_Merges_3(s);
    if (s.IterationEnded) return;
    Apply_Token_Finishing(s);
    if (s.IterationEnded) return;

    e.SourceLast += 1;
    std::string& separator = s.Tok(e.SourceLast);
    // A closing quote written ahead by the word's rules stays, after the word's own closing mark
    // ("went.\"" -> ".\" ").
    if (std::string_view(separator) != "\" ") {
        // (An emptied slot takes the separator appended: the same text as an assignment.)
        if (separator.empty())
            separator.append(s.SeparatorText);
        else
            separator = s.SeparatorText;
    } else if (std::string_view(s.SeparatorText) != " ") {
        separator = RTrim(s.SeparatorText) + separator;
    }
    // (A comma after a bracketed question or exclamation, "?), ", is the clause's comma as well.)
    if (MarksAre(separator, ",") || MarksAre(separator, "?),") || MarksAre(separator, "!),")) {
        s.EiTokenIndex = 0;
        s.ParticleVerbTokenIndex = 0;
    }
}

} // namespace

std::vector<std::string_view> Split_At_Blanks(std::string_view text) {
    std::vector<std::string_view> parts;
    parts.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
    size_t start = 0;
    for (size_t blank = text.find(' '); blank != std::string_view::npos; blank = text.find(' ', start)) {
        parts.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

void Tokenize_Sentence(Engine& e) {
    clear_fault();
    e.SourceLast = 0;
    e.TranslatedSentence.clear();
    e.ClassCodes.clear();
    e.WordTags.assign(2000, ' ');
    // No token of an earlier sentence may reach a rule of this one.
    e.SourceWords.clear();

    std::string working;
    if (!Normalise_Sentence(e, working)) return;

    SentenceScan s(e);
    if (!working.empty()) s.Pieces = Split_At_Blanks(working);
    Tokenizer(e).EikaTokenIndex = 0;
    Tokenizer(e).SekaTokenIndex = 0;
    e.PitaaTokenIndex = 0;

    // The last token of an overlong sentence: the pieces left, joined by blanks.
    std::string rest;
    const int count = static_cast<int>(s.Pieces.size());
    for (int k = 0; k < count; ++k) {
        s.PieceIndex = k;
        // A sentence longer than the array holds: while there is still room for two pieces, the
        // rest of it becomes one last token, so no text is lost and nothing is written past the
        // last slot.
        if (k < count - 1 && e.SourceLast + 2 * kPieceRoom > e.SourceWords.hi()) {
            for (size_t r = static_cast<size_t>(k); r < s.Pieces.size(); ++r) {
                if (r > static_cast<size_t>(k)) rest += ' ';
                rest += s.Pieces[r];
            }
            s.Pieces.resize(static_cast<size_t>(k) + 1);
            s.Pieces[static_cast<size_t>(k)] = rest;
            Store_Piece(s, s.Pieces[static_cast<size_t>(k)]);
            break;
        }
        Store_Piece(s, s.Pieces[static_cast<size_t>(k)]);
    }

    // A left double quotation mark that opens the sentence goes.
    if (Left(e.SourceWords[1], 1) == "\x93") e.SourceWords[1] = Mid(e.SourceWords[1], 2);
    e.SourceWords[e.SourceLast] = Trim(e.SourceWords[e.SourceLast]);
    clear_fault();
}

} // namespace ombrix

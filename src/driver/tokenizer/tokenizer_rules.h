// The tokenizer's working state for one sentence and the rule segments that run on each piece.
#pragma once

#include "core/engine.h"
#include "core/text.h"
#include "driver/tokenizer/tokenize_in_place.h"

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrix {

/// A token slot as the rules read and write it. It compares with a literal in place (a plain
/// std::string compared with a literal counts the literal's length and calls a comparison at
/// run time), and otherwise reads and writes as the string itself.
class TokenRef {
  public:
    explicit TokenRef(std::string& token) : t_(token) {}
    [[gnu::always_inline]] bool operator==(std::string_view other) const {
        // The length first, then the characters: with a literal both are known here, so the
        // comparison is a few instructions rather than a call.
        return t_.size() == other.size() && __builtin_memcmp(t_.data(), other.data(), other.size()) == 0;
    }
    template <class V> TokenRef& operator=(V&& value) {
        t_ = std::forward<V>(value);
        return *this;
    }
    template <class V> TokenRef& operator+=(V&& value) {
        t_ += std::forward<V>(value);
        return *this;
    }
    operator std::string&() const { return t_; }
    operator std::string_view() const { return t_; }
    bool empty() const { return t_.empty(); }
    friend std::string operator+(const TokenRef& a, std::string_view b) {
        std::string joined = a.t_;
        joined += b;
        return joined;
    }
    friend std::string operator+(std::string_view a, const TokenRef& b) {
        std::string joined(a);
        joined += b.t_;
        return joined;
    }

  private:
    std::string& t_;
};

/// EndsWith and StartsWith on a token, always in place: in the long rule functions the compiler
/// would call the general ones.
[[gnu::always_inline]] inline bool EndsWith(const TokenRef& token, std::string_view suffix) {
    const std::string_view t = token;
    return t.size() >= suffix.size() &&
           __builtin_memcmp(t.data() + (t.size() - suffix.size()), suffix.data(), suffix.size()) == 0;
}
[[gnu::always_inline]] inline bool StartsWith(const TokenRef& token, std::string_view prefix) {
    const std::string_view t = token;
    return t.size() >= prefix.size() && __builtin_memcmp(t.data(), prefix.data(), prefix.size()) == 0;
}

/// What one call of the tokenizer keeps while it builds the token array: the split pieces, the
/// separator to write after the current word, and the marks (each the slot of an earlier word
/// that a later word may complete; 0 for none).
struct SentenceScan {
    explicit SentenceScan(Engine& engine) : e(engine) {}
    Engine& e;

    /// The pieces of the working copy between its blanks, read in place (the copy stays while the
    /// pieces are stored).
    std::vector<std::string_view> Pieces;
    /// The number of the piece being stored.
    int PieceIndex = 0;
    std::string SeparatorText = " ";
    /// Set when a rule ends the iteration at once: no later rule and no separator follow.
    bool IterationEnded = false;

    int EiTokenIndex = 0;
    int EtteiTokenIndex = 0;
    int OnTokenIndex = 0;
    int OnAuxTokenIndex = 0;
    int OliTokenIndex = 0;
    int OlisiTokenIndex = 0;
    int OlisiVoinutTokenIndex = 0;
    int PaaseTokenIndex = 0;
    int SytyttaaTokenIndex = 0;
    int KavivatTokenIndex = 0;
    int LaittaaTokenIndex = 0;
    int KaivaaTokenIndex = 0;
    int OttivatTokenIndex = 0;
    int PitiTokenIndex = 0;
    int PitaaPuheenTokenIndex = 0;
    int OttaaTokenIndex = 0;
    int VetaaTokenIndex = 0;
    int KaataaTokenIndex = 0;
    int MitaTokenIndex = 0;
    int JattaaTokenIndex = 0;
    int PaastaTokenIndex = 0;
    int TekeeTokenIndex = 0;
    int EiOleTokenIndex = 0;
    int KutsuTokenIndex = 0;
    int HyokaTokenIndex = 0;
    int PaastiinTokenIndex = 0;
    int IsTokenIndex = 0;
    int OlenTokenIndex = 0;
    int KirjataTokenIndex = 0;
    int PelastaaTokenIndex = 0;
    int JattaaValistaTokenIndex = 0;
    int NostaaTokenIndex = 0;
    int TekiTokenIndex = 0;
    int EivatVoiTokenIndex = 0;
    int JaTokenIndex = 0;
    int OttiTokenIndex = 0;
    int PitaisiTokenIndex = 0;
    int EtteivatTokenIndex = 0;
    int MihinTokenIndex = 0;
    int PyytamaanTokenIndex = 0;
    int LahellaTokenIndex = 0;
    int EikoTokenIndex = 0;
    int EivatTokenIndex = 0;
    int PaasiTokenIndex = 0;
    int MaksaaTokenIndex = 0;
    int VetiTokenIndex = 0;
    int OllutTokenIndex = 0;
    int ParticleVerbTokenIndex = 0;
    int NegationVerbTokenIndex = 0;
    int AinaTokenIndex = 0;
    int SaadaTokenIndex = 0;
    int ModalTokenIndex = 0;
    int OvatTokenIndex = 0;
    int EdesTokenIndex = 0;
    int EiOlisiTokenIndex = 0;

    /// The slots `Tok` reads without the array: ReachedCount slots from ReachedLo, at ReachedBase.
    int ReachedLo = 0;
    unsigned ReachedCount = 0;
    std::string* ReachedBase = nullptr;
    /// The current token's slot and place (`Current`); kNoSlot for none kept.
    static constexpr int kNoSlot = std::numeric_limits<int>::min();
    int CurrentSlot = kNoSlot;
    std::string* CurrentToken = nullptr;

    /// The token in slot `k`. A slot up to the highest one reached so far is read through the
    /// place kept from that access, without asking the array again: the array noted every slot
    /// up to it as written then, and only emptying or re-creating the array undoes that, which
    /// happens at the start of a sentence (before the scan) or in what runs during DoEvents
    /// (the finishing rules call `Forget_Slots` after it). Any other slot goes through the
    /// array, with its fault and scratch value out of range.
    [[gnu::always_inline]] std::string& Tok(int k) {
        // (Below ReachedLo the unsigned difference is too large as well.)
        const unsigned index = static_cast<unsigned>(k) - static_cast<unsigned>(ReachedLo);
        if (index < ReachedCount) [[likely]]
            return ReachedBase[index];
        return Reach(k);
    }
    /// Slot `k` through the array; a slot in range becomes the highest reached.
    [[gnu::noinline]] std::string& Reach(int k) {
        std::string& t = e.SourceWords[k];
        if (e.SourceWords.in_range(k)) {
            ReachedLo = e.SourceWords.lo();
            ReachedCount = static_cast<unsigned>(k - ReachedLo) + 1;
            ReachedBase = &t - (k - ReachedLo);
        }
        return t;
    }
    /// Every later slot read goes through the array again (after DoEvents).
    void Forget_Slots() {
        ReachedCount = 0;
        CurrentSlot = kNoSlot;
    }
    /// The token the rules are looking at: the piece just stored, or what a move left there. Its
    /// place is kept with its slot number, as `Tok` keeps the places of the slots it reached.
    [[gnu::always_inline]] std::string& Current() {
        if (e.SourceLast == CurrentSlot) [[likely]]
            return *CurrentToken;
        return Reach_Current();
    }
    [[gnu::noinline]] std::string& Reach_Current() {
        const int k = e.SourceLast;
        std::string& t = Tok(k);
        if (e.SourceWords.in_range(k)) {
            CurrentSlot = k;
            CurrentToken = &t;
        }
        return t;
    }
    std::string& Previous() { return Tok(e.SourceLast - 2); }
    std::string& SeparatorBefore() { return Tok(e.SourceLast - 1); }
    std::string& SeparatorAfter() { return Tok(e.SourceLast + 1); }
    /// The current token in lower case; `s.Lower() == "ei"` compares in place, without a copy.
    struct LowerToken {
        const std::string& token;
        // A token of another length, or whose first character lower-cased is another, cannot
        // equal the literal lower-cased: only one of the same length and first letter is compared.
        [[gnu::always_inline]] bool operator==(std::string_view lower) const {
            return token.size() == lower.size() && (lower.empty() || LCaseChar(token[0]) == lower[0]) &&
                   LCaseEquals(token, lower);
        }
        std::string str() const { return LCase(token); }
    };
    LowerToken Lower() { return {Current()}; }
    /// The comma, semicolon or colon that the separator before the current word holds, else "":
    /// a rule that moves a closing bracket into that separator keeps it.
    std::string ClauseMarkBefore() { return ClauseMark(Trim(SeparatorBefore())); }
    /// The marks that close the word before, which the separator before the current word holds:
    /// its closing brackets ("(iso) (talo)"), the closing quote when the word before ended a
    /// quotation ("\"films\" (old)", "\"films\", (old)") and the clause mark after them.
    std::string ClosingMarksBefore() {
        const std::string mark = Trim(SeparatorBefore());
        const size_t closing = std::min(mark.find_first_not_of(')'), mark.size());
        const std::string rest = Trim(mark.substr(closing));
        if (!StartsWith(rest, "\"")) return mark.substr(0, closing) + ClauseMark(rest);
        return mark.substr(0, closing) + "\"" + ClauseMark(Trim(rest.substr(1)));
    }
    static std::string ClauseMark(const std::string& mark) {
        return mark == "," || mark == ";" || mark == ":" ? mark : std::string();
    }

    /// The separator that opens a quotation before the current word. The normalisation marks off
    /// every quotation after a blank by a comma of its own, which the quote then replaces; a comma
    /// the writer typed there as well (the piece before ends in two commas) stays before the quote.
    std::string QuotationSeparator() const {
        const bool typed_comma = PieceIndex > 0 && static_cast<size_t>(PieceIndex) <= Pieces.size() &&
                                 EndsWith(Pieces[static_cast<size_t>(PieceIndex) - 1], ",,");
        return typed_comma ? ", \"" : " \"";
    }

    /// Takes the current word (n = 2) or two words (n = 4) with their separators out of the array.
    /// A move that would leave no word before it empties the array and ends the iteration, so the
    /// next piece is stored in slot 1 again. Answers whether the iteration goes on.
    bool Drop(int n) {
        e.SourceLast -= n;
        if (e.SourceLast >= 1) return true;
        e.SourceLast = 0;
        IterationEnded = true;
        return false;
    }
    /// Puts a separator and a new word after the current token; the new word becomes current.
    void Insert(std::string_view separator, std::string_view word) {
        Tok(e.SourceLast + 1) = separator;
        Tok(e.SourceLast + 2) = word;
        e.SourceLast += 2;
    }
    /// Cuts the last `n` characters off the current token; a token too short stays as it is.
    void Cut(int n) {
        std::string& t = Current();
        assign(t, [&] { return Left(t, Len(t) - n); });
    }
};

/// Split(text, " ") as views into `text`: the parts between single blanks, empty ones too.
std::vector<std::string_view> Split_At_Blanks(std::string_view text);

/// Normalises the stored sentence and gives the working copy to split; false when the sentence
/// has no tokens.
bool Normalise_Sentence(Engine& e, std::string& WorkingCopy);

/// The rules that run on each stored piece, in their order: three segments of word-group merges
/// and the punctuation and finishing rules. A segment leaves at once when a rule ended the
/// iteration.
void Apply_Token_Merges_1(SentenceScan& s);
void Apply_Token_Merges_2(SentenceScan& s);
void Apply_Token_Merges_3(SentenceScan& s);
void Apply_Token_Finishing(SentenceScan& s);

/// The verb-particle table's three questions. An empty word counts as a listed verb and particle
/// (the table's text holds runs of blanks) but pairs with nothing.
bool Is_Listed_Verb(std::string_view word);
/// Is_Listed_Verb(LCase(word)); a word that cannot be a listed verb in lower case (by its first
/// letter and length) is not lower-cased.
bool Is_Listed_Verb_Lower(std::string_view word);
bool Is_Listed_Particle(std::string_view word);
bool Is_Listed_Pair(std::string_view verb, std::string_view particle);

} // namespace ombrix

// What the Finnish base-form and case analysers share: the look-up attempts, the ending tests,
// the search over the ending rules of the grammar tables, and the rule rows and per-call state
// of the case-ending analysis.
//
// Slots are absolute: `Src(e, e.SourceIndex + 2)` is the next source word, `Target(e)` the last
// written target slot and `e.TargetWords[e.TargetIndex - 2]` the previous word's translation
// once the current word has its slot.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/common/base_forms/base_forms.h"
#include "rules/common/base_forms/ending_filter.h"
#include "rules/common/base_forms/headword_reach.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/stage_flow.h"
#include "rules/vocabulary.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ombrix::base_forms {

using slots::Src;
using word_stage::IsCapitalised;
using word_stage::LastCode;
using word_stage::Next;
using word_stage::Prev;
using word_stage::Sep;
using word_stage::Token;
using word_stage::Withdraw;
using word_stage::Write;

using stage_flow::Flow;

inline bool Found(const Engine& e) {
    return e.WordFound > 0;
}
/// The look-up of `LookupKey` less `cut` characters with `ending` appended; one that can only
/// miss writes what a miss leaves without searching (headword_reach.h).
inline void LookUp(Engine& e, int cut, std::string ending = {}) {
    Look_Up_Unless_Missed(e, cut, std::move(ending));
}
/// The last written target slot.
inline std::string& Target(Engine& e) {
    return e.TargetWords[e.TargetIndex];
}
/// The source word two tokens ahead of the next one.
inline std::string WordAfterNext(Engine& e) {
    return Src(e, e.SourceIndex + 4);
}

// ---------------------------------------------------------------------------------------------
// Ending tests. A list test pads the tail with blanks, so an item matches a tail of its own
// length only.

/// " " & the last `n` characters of `word` & " " occurs in `list`.
inline bool LastIn(std::string_view word, int n, std::string_view list) {
    return InList(list, Right(word, n));
}
/// The word ends in -lla or -llä.
inline bool IsAdessive(std::string_view word) {
    return LastIn(word, 3, " lla ll\xE4 ");
}

// ---------------------------------------------------------------------------------------------
// Base-form attempts with fresh copies of their arguments (the look-up switches an ending to the
// other vowel harmony in place).

inline void VerbStem(Engine& e, int stem_class, int cut, std::string_view ending = {}) {
    std::string fresh(ending);
    Look_Up_Finnish_Verb_Stem(e, stem_class, cut, fresh);
}
inline void NounStem(Engine& e, int stem_class, int cut, std::string_view ending = {}) {
    std::string fresh(ending);
    Look_Up_Finnish_Noun_Stem(e, stem_class, cut, fresh);
}
void PassiveParticiple(Engine& e, int cut, std::string_view ending = {});

// ---------------------------------------------------------------------------------------------
// The base-form look-ups.

/// `LookupKey` less `Cut` characters with `Ending` appended. False, with the key unchanged, when
/// the cut would reach into an earlier word of a word group.
bool Reduce_Key(Engine& e, int Cut, const std::string& Ending);

/// The ending-rule string of a form class; a class outside the table has none.
inline const std::string& Ending_Rules_Of(const StringSlots& table, int stem_class) {
    static const std::string none;
    return table.in_range(stem_class) ? table[stem_class] : none;
}

/// A tail-length range of the ending-rule search; `hi` 0 for a class without one.
struct TailRange {
    int lo = 1;
    int hi = 0;
};

enum class RuleSearch : std::uint8_t { Verb, Noun };
enum class SearchEnd : std::uint8_t { Accepted, NoneAccepted, BlankInKey };

/// The replacement of the rule whose tail ends just before position `from` of an ending-rule
/// string: the text after the next "#" up to the next "/" ("" when no "/" follows).
std::string Replacement_At(const std::string& rules, int from);

/// The rules of one ending-rule string by their tails: for each tail the replacements of its
/// rules in string order. A rule's tail is the text after a "/" up to the next "#" when no "/"
/// comes first, so a tail without "/" and "#" finds through the index exactly the places where
/// the search of "/" & tail & "#" stops, in the same order.
class RuleIndex {
  public:
    explicit RuleIndex(const std::string& rules);
    const std::string& Text() const { return text_; }
    /// The replacements of the rules of `tail`, in string order (none: nullptr).
    const std::vector<std::string>* Rules_Of(std::string_view tail) const;

  private:
    std::string text_;
    /// Hashed by the tail, looked up with a view of it (no copy of the tail per look-up).
    struct TailHash {
        using is_transparent = void;
        size_t operator()(std::string_view tail) const { return std::hash<std::string_view>{}(tail); }
    };
    std::unordered_map<std::string, std::vector<std::string>, TailHash, std::equal_to<>> by_tail_;
    /// The bits of the tails (their length and last two characters), and whether one is empty.
    EndingBloom tails_;
    bool empty_tail_ = false;
};

/// Builds the candidate dictionary forms of `reduced` with the ending rules in `rules`, tails of
/// `range` characters, shorter tails first and every rule of a tail in string order. A candidate
/// is looked up only when the user word pairs or the dictionary (the candidate's own bucket) list
/// it; a hit that the kind's acceptance test refuses is taken back. `LookupKey` is left on the
/// accepted form (noun) or on `reduced` (verb, and a noun that found nothing).
SearchEnd Search_Ending_Rules(Engine& e, const std::string& rules, const std::string& reduced,
                              TailRange range, RuleSearch kind);

// ---------------------------------------------------------------------------------------------
// The case-ending analysis.

/// What one call of the case-ending analysis keeps while its rules run.
struct CaseEndingCall {
    int& CaseCut;
    std::string& Ending;
    /// `LookupKey` after the entry set-up.
    std::string EntryKey;
    /// Where the entry key's last three letters stand in `FinnishCaseEndings` (0: nowhere); set
    /// by the case-ending step.
    int EntryEndingPosition = 0;
};

/// Position of " " & the last three letters of `key` & " " in `FinnishCaseEndings`, 0 if absent.
inline int Case_Ending_Position(const Engine& e, std::string_view key) {
    return InStr(e.FinnishCaseEndings, " " + Right(key, 3) + " ");
}
/// The English preposition aligned with position `p` of `FinnishCaseEndings`: the text of
/// `EnglishCasePrepositions` from `p` + 1 up to the next blank ("" for 0 or a blank there).
inline std::string Aligned_Preposition(const Engine& e, int p) {
    if (p <= 0 || Mid(e.EnglishCasePrepositions, p + 1, 1) == " ") return {};
    const int blank = InStr(p + 1, e.EnglishCasePrepositions, " ");
    return blank > 0 ? Mid(e.EnglishCasePrepositions, p + 1, blank - p - 1)
                     : Mid(e.EnglishCasePrepositions, p + 1);
}

/// A found word of a class above the adjective (adverbs, other words) is taken back, so that
/// the following stem rules try the key again.
inline void Discard_Above_Adjective(Engine& e) {
    if (Found(e) && e.WordClass > cls::Adjective) Withdraw(e);
}

/// Past participle used as an adjective.
void Make_Participle_Adjective(Engine& e);
/// The -ing form, then the word's class.
void Make_Ing_Form_As(Engine& e, int word_class);

// Uniform rules as rows: a test on the key, look-up attempts tried in order while nothing is
// found, and what a hit sets.

enum class KeyTestKind : std::uint8_t { Always, LastIn, LastIs, KeyIs };
struct KeyTest {
    KeyTestKind kind = KeyTestKind::Always;
    int n = 0;
    std::string_view text;
    /// For `LastIn`: the bloom of the list's entries, built at compile time with the row.
    EndingBloom entries{};
    /// For `LastIn`: the characters an entry ends in (those before a blank of the list).
    LastCharSet last = LastCharSet::All();
};
constexpr KeyTest any_key() {
    return {};
}
constexpr KeyTest last_in(int n, std::string_view list) {
    return {KeyTestKind::LastIn, n, list, EndingBloom::OfEntries(list), LastCharSet::BeforeBlank(list)};
}
constexpr KeyTest last_is(int n, std::string_view text) {
    return {KeyTestKind::LastIs, n, text};
}
constexpr KeyTest key_is(std::string_view word) {
    return {KeyTestKind::KeyIs, 0, word};
}
inline bool Passes(std::string_view key, const KeyTest& t) {
    switch (t.kind) {
    case KeyTestKind::Always:
        return true;
    case KeyTestKind::LastIn:
        // The bloom rejects a tail no entry can equal; a negative length keeps `Right`'s fault.
        // The padded tail ends before a blank of the list: its last character is one of those.
        if (t.n >= 0 && !(t.last.MayEnd(LastChars(key, t.n)) && t.entries.MayBeEntry(LastChars(key, t.n))))
            return false;
        return LastIn(key, t.n, t.text);
    case KeyTestKind::LastIs:
        if (t.n >= 0) return LastChars(key, t.n) == t.text;
        return Right(key, t.n) == t.text;
    case KeyTestKind::KeyIs:
        return key == t.text;
    }
    return false;
}

enum class TryKind : std::uint8_t { None, Cut, VerbStem, NounStem, Participle };
struct Try {
    TryKind kind = TryKind::None;
    int stem_class = 0;
    int cut = 0;
    std::string_view ending;
};
constexpr Try cut(int n, std::string_view ending = {}) {
    return {TryKind::Cut, 0, n, ending};
}
constexpr Try verb_stem(int stem_class, int n, std::string_view ending = {}) {
    return {TryKind::VerbStem, stem_class, n, ending};
}
constexpr Try noun_stem(int stem_class, int n, std::string_view ending = {}) {
    return {TryKind::NounStem, stem_class, n, ending};
}
constexpr Try participle(int n, std::string_view ending = {}) {
    return {TryKind::Participle, 0, n, ending};
}

/// Runs the attempts in order while nothing is found; gives the 1-based number of the attempt
/// that found the word, 0 when none did.
int First_Hit(Engine& e, std::span<const Try> tries);

enum class Number : std::uint8_t {
    Unchanged,
    PluralOnHit,
    PluralAlways,     ///< `PluralFlag` 1 whether or not a look-up found the word
    PluralOnFirstTry, ///< only a hit of the first attempt is a plural
};
enum class WordForm : std::uint8_t { None, PastParticiple, Ing, More };

struct Row {
    KeyTest test;
    std::array<Try, 4> tries{};
    /// Non-empty: the word is written as this noun, with no look-up.
    std::string_view writes{};
    bool needs_unfound = true;
    Number number = Number::Unchanged;
    const char* preposition = nullptr; ///< `PendingWord` on a hit; nullptr leaves it
    int set_tense = -1;                ///< `Tense` on a hit; -1 leaves it
    WordForm form = WordForm::None;
    int form_class = 0; ///< the word's class after an -ing form
    bool sets_their = false;
    bool ends = false;

  private:
    // Defined before its callers, so that clang can evaluate them in a constant expression.
    template <class F> constexpr Row with(F f) const {
        Row r = *this;
        f(r);
        return r;
    }

  public:
    constexpr Row plural() const {
        return with([](Row& r) { r.number = Number::PluralOnHit; });
    }
    constexpr Row plural_always() const {
        return with([](Row& r) { r.number = Number::PluralAlways; });
    }
    constexpr Row plural_on_first() const {
        return with([](Row& r) { r.number = Number::PluralOnFirstTry; });
    }
    constexpr Row pending(const char* p) const {
        Row r = *this;
        r.preposition = p;
        return r;
    }
    constexpr Row tense(int t) const {
        Row r = *this;
        r.set_tense = t;
        return r;
    }
    constexpr Row past_participle() const {
        return with([](Row& r) { r.form = WordForm::PastParticiple; });
    }
    constexpr Row ing_form(int word_class) const {
        Row r = *this;
        r.form = WordForm::Ing;
        r.form_class = word_class;
        return r;
    }
    constexpr Row more() const {
        return with([](Row& r) { r.form = WordForm::More; });
    }
    /// The plural owner: `Possessive` "their" and a plural subject.
    constexpr Row their() const {
        return with([](Row& r) { r.sets_their = true; });
    }
    constexpr Row leaves() const {
        return with([](Row& r) { r.ends = true; });
    }
    /// The rule applies also when a translation stands already.
    constexpr Row even_when_found() const {
        return with([](Row& r) { r.needs_unfound = false; });
    }

};

/// A rule: the test and up to four attempts.
constexpr Row on(KeyTest test, Try a, Try b = {}, Try c = {}, Try d = {}) {
    Row r;
    r.test = test;
    r.tries = {a, b, c, d};
    return r;
}
/// A stem the dictionary cannot reach: the English noun is written.
constexpr Row writes(KeyTest test, std::string_view noun) {
    Row r;
    r.test = test;
    r.writes = noun;
    return r;
}

/// Runs rows in order; `Flow::Leave` when a row that ends the analysis acted.
Flow Run_Rows(Engine& e, std::span<const Row> rows);

// The blocks of the rule list, in their order.
Flow Case_Ending_First_Rules(Engine& e, CaseEndingCall& c);
Flow Case_Ending_Adessive_And_Exception_Rules(Engine& e, CaseEndingCall& c);
Flow Case_Ending_Elative_Rules_And_Step(Engine& e, CaseEndingCall& c);
Flow Case_Ending_Stem_Rules(Engine& e, CaseEndingCall& c);
Flow Case_Ending_Participle_Rules(Engine& e, CaseEndingCall& c);

} // namespace ombrix::base_forms

// The suffix-rule layer of the Finnish inflection analysis: tail tests on the look-up key,
// look-up attempts, take-backs, the effects of a rule and uniform rule rows read from tables.
//
// Every segment of the analysis is an ordered list of suffix rules. A rule tests the end of
// `LookupKey`, cuts the inflection off and looks a dictionary form up; on a hit it records what
// the ending means in English (a pending preposition, tense, number, a genitive mark, a prefix
// before the word) and completes the word, or it goes on to the next rule. Uniform rules are rows
// of `Row` in constexpr tables walked by `Run`; a rule with steps of its own is a short code block
// in list order built from the same pieces.
//
// The look-up helpers keep two promises that every segment relies on:
// - each attempt passes a fresh copy of its ending (`Look_Up_Word` switches the caller's ending
//   to the other vowel harmony in place);
// - a look-up made while a find of the same word still stands first takes that find back, so a
//   later hit writes the same slot and a miss leaves the word unfound. Within the analysis every
//   standing find is one of the current word (the entry clears `WordFound`). A rule that spreads a
//   word over several slots on purpose writes them itself and does not look up in between.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/common/base_forms/base_forms.h"
#include "rules/common/base_forms/ending_filter.h"
#include "rules/common/base_forms/headword_reach.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/stage_flow.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ombrix::suffix_rules {

using stage_flow::Flow;

// ---------------------------------------------------------------------------------------------
// Tail tests. `k` characters are taken from the end of the key; a shorter key is taken whole.

/// The last `k` characters of `key` (the whole key when it is shorter, none for a negative `k`).
/// Every key test reads it, so it is always inlined.
[[gnu::always_inline]] inline std::string_view Tail(std::string_view key, int k) {
    return LastChars(key, static_cast<size_t>(std::max(k, 0)));
}

/// The plain tests on a literal known only at run time.
namespace plain {
inline bool EndsIn(std::string_view key, int k, std::string_view list) {
    return InList(list, Tail(key, k));
}
inline bool TailWithin(std::string_view key, int k, std::string_view text) {
    return text.find(Tail(key, k)) != std::string_view::npos;
}
inline bool TailAndBlankIn(std::string_view key, int k, std::string_view text) {
    // Each place the tail stands is tested for a blank after it, without building tail & " ".
    const std::string_view tail = Tail(key, k);
    for (size_t p = text.find(tail); p != std::string_view::npos; p = text.find(tail, p + 1))
        if (p + tail.size() < text.size() && text[p + tail.size()] == ' ') return true;
    return false;
}
inline bool KeyIn(std::string_view key, std::string_view list) {
    return InList(list, key);
}
} // namespace plain

// The tests below take their literal with its bloom, built at compile time (a literal or a
// constant); the bloom rejects most keys before the literal is searched.
using base_forms::EndingList;
using base_forms::EndingText;

// A list written at the test is a literal with its suffix (" ssa ss\xE4 "_endings, " aa "_chars),
// kept once in the program's constants; a plain literal would build the list and its filters on
// the stack at every test, so it does not compile.
template <size_t N> bool EndsIn(std::string_view, int, const char (&)[N]) = delete;
template <size_t N> bool TailWithin(std::string_view, int, const char (&)[N]) = delete;
template <size_t N> bool TailAndBlankIn(std::string_view, int, const char (&)[N]) = delete;
template <size_t N> bool KeyIn(std::string_view, const char (&)[N]) = delete;

/// Padded test: " " & tail & " " occurs in the list (-ssa in " ssa ssä ").
[[gnu::always_inline]] inline bool EndsIn(std::string_view key, int k, const EndingList& list) {
    const std::string_view tail = Tail(key, k);
    return list.Last().MayEnd(tail) && list.BeforeLast().MayEndBefore(tail) && list.Bloom().MayBeEntry(tail) &&
           InList(list.Text(), tail);
}
/// Unpadded test: the tail occurs anywhere in the text, blanks included ("aä" within "aaää").
[[gnu::always_inline]] inline bool TailWithin(std::string_view key, int k, const EndingText& text) {
    const std::string_view tail = Tail(key, k);
    return text.Chars().MayEnd(tail) && text.Bloom().MayOccur(tail) && text.Text().find(tail) != std::string_view::npos;
}
/// Tail-and-blank test: the tail followed by one blank occurs in the text, so a short key that
/// ends one of the listed endings passes too ("jen" in " ojen öjen ").
[[gnu::always_inline]] inline bool TailAndBlankIn(std::string_view key, int k, const EndingText& text) {
    const std::string_view tail = Tail(key, k);
    return text.BeforeBlank().MayEnd(tail) && text.TwoBeforeBlank().MayEndBefore(tail) &&
           text.Bloom().MayOccurBeforeBlank(tail) &&
           plain::TailAndBlankIn(key, k, text.Text());
}
/// Whole-key test: " " & key & " " occurs in the list.
[[gnu::always_inline]] inline bool KeyIn(std::string_view key, const EndingList& list) {
    return list.Last().MayEnd(key) && list.BeforeLast().MayEndBefore(key) && list.Bloom().MayBeEntry(key) &&
           InList(list.Text(), key);
}

/// The kinds of test a row makes on the key.
enum class Test : std::uint8_t { EndsIn, TailWithin, TailAndBlankIn, KeyIn, KeyIs };

/// How a row's bloom is probed: with the whole tail (an entry of a list), with its last one or
/// two characters (a place in a text), with its last character before a blank, or not at all.
enum class Probe : std::uint8_t { None, Entry, Pair, BeforeBlank };

/// A row's test on the key: the kind, the tail length and the literal, byte-exact. The literal's
/// bloom, built with the row at compile time, rejects most keys before the literal is searched.
struct KeyTest {
    Test test = Test::EndsIn;
    int k = 0;
    std::string_view text;
    base_forms::EndingBloom filter;
    Probe probe = Probe::Entry;
    size_t tail_length = 0; ///< the probed length: `k` (0 when below), the whole key for KeyIn
    /// The characters a non-empty key may end in and pass: before a blank of the literal (an
    /// entry, or a tail followed by a blank), any of the text (a tail within it), the word's last
    /// (KeyIs); all of them where the tail is empty (`k` 0 or below), which passes or fails alike
    /// for every key.
    base_forms::LastCharSet last = base_forms::LastCharSet::All();

    constexpr KeyTest() = default;
    constexpr KeyTest(Test kind, int k_chars, std::string_view literal)
        : test(kind), k(k_chars), text(literal),
          filter(kind == Test::EndsIn || kind == Test::KeyIn ? base_forms::EndingBloom::OfEntries(literal)
                 : kind == Test::KeyIs                       ? base_forms::EndingBloom{}
                                                             : base_forms::EndingBloom::OfPairs(literal)),
          probe(kind == Test::EndsIn || kind == Test::KeyIn ? Probe::Entry
                : kind == Test::TailWithin                  ? Probe::Pair
                : kind == Test::TailAndBlankIn              ? Probe::BeforeBlank
                                                            : Probe::None),
          tail_length(kind == Test::KeyIn ? static_cast<size_t>(-1) : static_cast<size_t>(k_chars < 0 ? 0 : k_chars)),
          last(kind == Test::KeyIs                     ? base_forms::LastCharSet::Of(literal.substr(literal.empty() ? 0 : literal.size() - 1))
               : kind != Test::KeyIn && k_chars <= 0   ? base_forms::LastCharSet::All()
               : kind == Test::TailWithin              ? base_forms::LastCharSet::Of(literal)
                                                       : base_forms::LastCharSet::BeforeBlank(literal)) {}
};

/// The plain test, without the bloom.
bool PassesPlain(std::string_view key, const KeyTest& t);

/// The characters that the key's character `depth` places before its last (1: the one before
/// the last) may be for the test to pass, the place of a key too short to have one (the empty
/// word's bit) always among them. Like `KeyTest::last` it only ever rules a key out: a tail
/// that the test reads to `depth` places before its end stands in the literal with that
/// character there, before a blank for a list entry and for a tail followed by a blank,
/// anywhere for a tail within a text; a tail shorter than that (`k` of `depth` or less) is not
/// read there, and every character may stand.
constexpr base_forms::LastCharSet CharsBeforeEnd(const KeyTest& t, size_t depth) {
    using base_forms::LastCharSet;
    const std::string_view text = t.text;
    const bool whole_key = t.test == Test::KeyIn || t.test == Test::KeyIs;
    if (!whole_key && (t.k <= 0 || static_cast<size_t>(t.k) <= depth)) return LastCharSet::All();
    LastCharSet s;
    switch (t.test) {
    case Test::EndsIn:
    case Test::KeyIn:
    case Test::TailAndBlankIn:
        for (size_t j = depth + 1; j < text.size(); ++j)
            if (text[j] == ' ') s.Add(text[j - 1 - depth]);
        break;
    case Test::TailWithin:
        for (size_t i = 0; i + depth < text.size(); ++i)
            s.Add(text[i]);
        break;
    case Test::KeyIs:
        if (text.size() > depth) s.Add(text[text.size() - 1 - depth]);
        break;
    }
    return s;
}

/// The key as a walk over rows probes it with their blooms. A bloom only ever says "cannot
/// pass": for a non-empty tail (or key) that no listed entry, or no place of the text, can equal.
/// An entry test is answered by the bloom only for a tail without blanks (a tail holding a blank
/// may match across entries), so the probe keeps where the key's last word starts.
class KeyProbe {
  public:
    explicit KeyProbe(std::string_view key) : key_(key), last_(base_forms::LastCharSet::PlaceOf(key)) {
        if (key.find(' ') != std::string_view::npos) word_start_ = key.rfind(' ') + 1;
        if (!key.empty()) last_one_ = base_forms::EndingBloom::Chars(key.back(), '\0');
        if (key.size() > 1) last_two_ = base_forms::EndingBloom::Chars(key.back(), key[key.size() - 2]);
    }

    /// False only when the test cannot pass for this key.
    bool MayPass(const KeyTest& t) const {
        using base_forms::EndingBloom;
        // A non-empty key's tail ends in its last character: first the exact set of those.
        if (!t.last.Has(last_)) return false;
        const size_t n = std::min(t.tail_length, key_.size());
        if (n == 0) return true;
        if (t.probe == Probe::Entry) {
            // A tail reaching over the key's last blank goes to the plain test.
            return key_.size() - n < word_start_ || t.filter.Has(EndingBloom::Mix(n, n > 1 ? last_two_ : last_one_));
        }
        const std::string_view w(key_.data() + (key_.size() - n), n);
        switch (t.probe) {
        case Probe::Pair:
            return t.filter.MayOccur(w);
        case Probe::BeforeBlank:
            return t.filter.MayOccurBeforeBlank(w);
        case Probe::Entry:
        case Probe::None:
            break;
        }
        return true;
    }

    /// The same answer for a single test, without the probe's blank position.
    static bool MayPassOnce(std::string_view key, const KeyTest& t) {
        const size_t n = std::min(t.tail_length, key.size());
        const std::string_view w(key.data() + (key.size() - n), n);
        switch (t.probe) {
        case Probe::Entry:
            return t.filter.MayBeEntry(w);
        case Probe::Pair:
            return t.filter.MayOccur(w);
        case Probe::BeforeBlank:
            return t.filter.MayOccurBeforeBlank(w);
        case Probe::None:
            break;
        }
        return true;
    }

  private:
    std::string_view key_;
    base_forms::LastCharSet::Place last_; ///< the key's last character in the rows' sets
    size_t word_start_ = 0; ///< after the key's last blank; 0 without one
    std::uint32_t last_one_ = 0; ///< the key's last character, as the bloom packs it
    std::uint32_t last_two_ = 0; ///< its last two characters
};

/// Whether the key passes the row's test: the bloom first, then the plain test.
inline bool Passes(std::string_view key, const KeyTest& t) {
    if (t.test == Test::KeyIs) return key == t.text;
    return KeyProbe::MayPassOnce(key, t) && PassesPlain(key, t);
}

constexpr KeyTest ends(int k, std::string_view list) {
    return {Test::EndsIn, k, list};
}
constexpr KeyTest within(int k, std::string_view text) {
    return {Test::TailWithin, k, text};
}
constexpr KeyTest tail_and_blank(int k, std::string_view text) {
    return {Test::TailAndBlankIn, k, text};
}
constexpr KeyTest key_in(std::string_view list) {
    return {Test::KeyIn, 0, list};
}
constexpr KeyTest key_is(std::string_view word) {
    return {Test::KeyIs, 0, word};
}

// ---------------------------------------------------------------------------------------------
// Look-ups and take-backs.

/// Gives up the current find: `WordFound` 0 and `TargetIndex` one back. The slot keeps its text
/// and `WordClass` the rejected class until the next write.
inline void TakeBack(Engine& e) {
    word_stage::Withdraw(e);
}

inline bool Found(const Engine& e) {
    return e.WordFound > 0;
}

/// What a look-up does with a find of the word that still stands. Normally it takes the find
/// back, so the word keeps one slot. A few rules of the later segments keep a find of the wrong
/// class on purpose and go on; from then on in that run a find stands, and the next hit lands in
/// the slot after it.
enum class Standing : std::uint8_t { TakeBack, Stays };

inline void Prepare(Engine& e, Standing standing) {
    if (standing == Standing::TakeBack && Found(e)) TakeBack(e);
}

/// One look-up of `LookupKey` less `cut` characters with `ending` appended (a fresh copy each
/// time). A find that still stands is taken back first. A look-up that can only miss writes
/// what a miss leaves without searching (base_forms/headword_reach.h).
inline void LookUp(Engine& e, int cut, std::string_view ending = {}, Standing standing = Standing::TakeBack) {
    Prepare(e, standing);
    base_forms::Look_Up_Unless_Missed(e, cut, std::string(ending));
}

/// The verb behind a verb form: `LookupKey` less `cut` characters with `ending` appended,
/// rebuilt by the verb-ending rules of `stem_class` (fresh copies of the arguments). A find that
/// still stands is taken back first.
inline void StemLookUp(Engine& e, int stem_class, int cut, std::string_view ending = {},
                       Standing standing = Standing::TakeBack) {
    Prepare(e, standing);
    std::string fresh(ending);
    Look_Up_Finnish_Verb_Stem(e, stem_class, cut, fresh);
}

/// The noun or adjective behind a noun form, rebuilt by the noun-ending rules of `stem_class`
/// (fresh copies of the arguments; verbs are not accepted). A find that still stands is taken
/// back first.
inline void NounStemLookUp(Engine& e, int stem_class, int cut, std::string_view ending = {},
                           Standing standing = Standing::TakeBack) {
    Prepare(e, standing);
    std::string fresh(ending);
    Look_Up_Finnish_Noun_Stem(e, stem_class, cut, fresh);
}

/// One look-up alternative: a cut and an ending, looked up as they stand or, with a stem class,
/// rebuilt into the verb's (or the noun's) base form.
struct Attempt {
    constexpr Attempt() = default;
    constexpr Attempt(int cut_chars, std::string_view ending_text = {}, int stem = 0, bool noun_rules = false)
        : ending(ending_text), cut(cut_chars), stem_class(static_cast<std::int16_t>(stem)), noun(noun_rules) {}
    // The text first: the fields fill 24 bytes, where the rows' thousands of alternatives took 32
    // in the order the constructor reads them.
    std::string_view ending;
    int cut = 0;
    std::int16_t stem_class = 0; ///< 0: the key itself; else the ending rules of that class
    bool noun = false;           ///< with a stem class: the noun-ending rules instead of the verb ones
};
static_assert(sizeof(Attempt) <= 24);

/// The verb-stem alternative: stem class, cut and ending.
constexpr Attempt stem(int stem_class, int cut, std::string_view ending) {
    return {cut, ending, stem_class};
}
/// The noun-stem alternative: stem class, cut and ending.
constexpr Attempt noun_stem(int stem_class, int cut, std::string_view ending) {
    return {cut, ending, stem_class, true};
}

/// Tries the attempts in order while nothing is found (the first always runs). Gives the
/// 1-based number of the attempt that found the word, 0 when none did.
inline int FirstHit(Engine& e, std::span<const Attempt> tries, Standing standing = Standing::TakeBack) {
    for (size_t n = 0; n < tries.size(); ++n) {
        if (n > 0 && Found(e)) break;
        const Attempt& a = tries[n];
        if (a.stem_class > 0 && a.noun)
            NounStemLookUp(e, a.stem_class, a.cut, a.ending, standing);
        else if (a.stem_class > 0)
            StemLookUp(e, a.stem_class, a.cut, a.ending, standing);
        else
            LookUp(e, a.cut, a.ending, standing);
        if (Found(e)) return static_cast<int>(n) + 1;
    }
    return 0;
}
inline int FirstHit(Engine& e, std::initializer_list<Attempt> tries, Standing standing = Standing::TakeBack) {
    return FirstHit(e, std::span<const Attempt>(tries.begin(), tries.size()), standing);
}

/// The classes a rule accepts from its look-ups; any other hit is taken back.
enum class Keep : std::uint8_t {
    Any,
    Verb,                ///< class 3
    NotVerb,             ///< any class but 3
    NounOrName,          ///< class below 3
    Adjective,           ///< class 5
    NounNameOrAdjective, ///< class below 3, or 5
    AboveName,           ///< class above 2
};

inline bool Fits(int word_class, Keep keep) {
    switch (keep) {
    case Keep::Any:
        return true;
    case Keep::Verb:
        return word_class == 3;
    case Keep::NotVerb:
        return word_class != 3;
    case Keep::NounOrName:
        return word_class < 3;
    case Keep::Adjective:
        return word_class == 5;
    case Keep::NounNameOrAdjective:
        return word_class < 3 || word_class == 5;
    case Keep::AboveName:
        return word_class > 2;
    }
    return true;
}

/// Takes a find of the wrong class back; answers whether a find stands afterwards.
inline bool TakeBackUnless(Engine& e, Keep keep) {
    if (Found(e) && !Fits(e.WordClass, keep)) TakeBack(e);
    return Found(e);
}

// ---------------------------------------------------------------------------------------------
// Shorthands, in absolute slot numbers.

using slots::Src;

/// Target slot `k`; faults outside the array.
inline std::string T(Engine& e, int k) {
    return e.TargetWords[k];
}
/// The slot the last find wrote (`TgtOrEmpty` at `TargetIndex`), as a copy: the rules keep it
/// while they rewrite the slot and compare it after a later write. Before the first slot it reads
/// as empty, without a fault. A folder alias: the rules of this folder test the word they have
/// just found far more often than any other slot.
inline std::string TW(const Engine& e) {
    return slots::TgtOrEmpty(e, e.TargetIndex);
}
/// Rewrites the slot the last find wrote (`SetTgt` at `TargetIndex`).
inline void SetTW(Engine& e, const std::string& text) {
    slots::SetTgt(e, e.TargetIndex, text);
}
/// The previous word's class code while the current word has none.
inline std::string LastCode(const Engine& e) {
    return Right(e.ClassCodes, 2);
}
using slots::EmitCode;
using slots::FirstCode;
using slots::SetCode;
using slots::SetTag;
using slots::Tag;

/// A word written directly, without a look-up, into the next slot. Like a look-up it first
/// takes back a find that still stands, so the word keeps one slot.
inline void WriteWord(Engine& e, const std::string& text, int word_class,
                      Standing standing = Standing::TakeBack) {
    Prepare(e, standing);
    word_stage::Write(e, text, word_class);
}
/// The sentence is a question: its last token is "?".
inline bool IsQuestion(Engine& e) {
    return holds([&] { return Src(e, e.SourceLast) == "?"; });
}
/// The next source word is consumed by this one; `SourceIndex` never passes `SourceLast`.
inline void ConsumeNext(Engine& e) {
    e.SourceIndex = std::min(e.SourceIndex + 2, std::max(e.SourceLast, e.SourceIndex));
}

// ---------------------------------------------------------------------------------------------
// Effects of a rule on a find, in the order a row lists them.

enum class Do : std::uint8_t {
    Nothing,
    Prefix,            ///< text before the word in its slot ("in order to " & word)
    Suffix,            ///< text after the word in its slot (word & " by")
    Pending,           ///< `PendingWord` = text
    PendingPossessive, ///< `PendingWord` = `Possessive`
    Possessive,        ///< `Possessive` = text
    Plural,            ///< `PluralFlag` = n
    Tense,             ///< `Tense` = n
    IngFlag,           ///< `IngFlag` = n
    Class,             ///< `WordClass` = n
    Genitive,          ///< genitive mark on the word's slot
    PastForm,          ///< `Tense` = n, then the past form or participle of the word
    IngForm,           ///< `IngFlag` = 1, the -ing form of the word, `IngFlag` = 0
    PluralForm,        ///< the plural or third-person form of the word
    ConsumeNext,       ///< the next source word belongs to this one
    HoldVerb,          ///< the verb goes to `HeldVerb`, the auxiliary (text) takes its slot
    HoldPhrase,        ///< the verb goes to `HeldPhrase`, the auxiliary (text) takes its slot
};

struct Op {
    Do what = Do::Nothing;
    int n = 0;
    std::string_view text;
};

constexpr Op prefix(std::string_view t) {
    return {Do::Prefix, 0, t};
}
constexpr Op suffix(std::string_view t) {
    return {Do::Suffix, 0, t};
}
constexpr Op pending(std::string_view t) {
    return {Do::Pending, 0, t};
}
constexpr Op pending_possessive() {
    return {Do::PendingPossessive, 0, {}};
}
constexpr Op possessive(std::string_view t) {
    return {Do::Possessive, 0, t};
}
constexpr Op plural(int n = 1) {
    return {Do::Plural, n, {}};
}
constexpr Op tense(int n) {
    return {Do::Tense, n, {}};
}
constexpr Op ing_flag(int n) {
    return {Do::IngFlag, n, {}};
}
constexpr Op word_class(int n) {
    return {Do::Class, n, {}};
}
constexpr Op genitive() {
    return {Do::Genitive, 0, {}};
}
constexpr Op past_form(int t) {
    return {Do::PastForm, t, {}};
}
constexpr Op ing_form() {
    return {Do::IngForm, 0, {}};
}
constexpr Op plural_form() {
    return {Do::PluralForm, 0, {}};
}
constexpr Op consume_next() {
    return {Do::ConsumeNext, 0, {}};
}
/// A question: the auxiliary stands where the verb was, the verb waits for its subject.
constexpr Op hold_verb(std::string_view auxiliary) {
    return {Do::HoldVerb, 0, auxiliary};
}
constexpr Op hold_phrase(std::string_view auxiliary) {
    return {Do::HoldPhrase, 0, auxiliary};
}

inline void Apply(Engine& e, const Op& op) {
    switch (op.what) {
    case Do::Nothing:
        break;
    case Do::Prefix:
        SetTW(e, English_Conditional(op.text, TW(e)));
        break;
    case Do::Suffix:
        SetTW(e, TW(e) + std::string(op.text));
        break;
    case Do::Pending:
        e.PendingWord = std::string(op.text);
        break;
    case Do::PendingPossessive:
        e.PendingWord = e.Possessive;
        break;
    case Do::Possessive:
        e.Possessive = std::string(op.text);
        break;
    case Do::Plural:
        e.PluralFlag = op.n;
        break;
    case Do::Tense:
        e.Tense = op.n;
        break;
    case Do::IngFlag:
        e.IngFlag = op.n;
        break;
    case Do::Class:
        e.WordClass = op.n;
        break;
    case Do::Genitive:
        e.GenitiveMarks.set(e.TargetIndex, 1);
        break;
    case Do::PastForm:
        e.Tense = op.n;
        Make_Past_Form(e);
        break;
    case Do::IngForm:
        e.IngFlag = 1;
        Make_Ing_Form(e);
        e.IngFlag = 0;
        break;
    case Do::PluralForm:
        Make_Plural_Form(e);
        break;
    case Do::ConsumeNext:
        ConsumeNext(e);
        break;
    case Do::HoldVerb:
        e.HeldVerb = TW(e);
        SetTW(e, std::string(op.text));
        break;
    case Do::HoldPhrase:
        e.HeldPhrase = TW(e);
        SetTW(e, std::string(op.text));
        break;
    }
    clear_fault();
}
inline void Apply(Engine& e, std::initializer_list<Op> ops) {
    for (const Op& op : ops)
        Apply(e, op);
}

// ---------------------------------------------------------------------------------------------
// Uniform rule rows.

/// Look-ups tried in order while nothing is found, the class they accept, and the effects of an
/// accepted find. The room is what the longest groups of the tables take: the tables are relocated
/// page by page at every start, so room no row uses costs time. A group that needs more does not
/// compile (`look` says so); raise the room then.
struct Group {
    static constexpr size_t kTries = 7;
    static constexpr size_t kOps = 6;
    std::array<Attempt, kTries> tries{};
    std::array<Op, kOps> effects{};
    std::uint8_t try_count = 0;
    std::uint8_t op_count = 0;
    Keep keep = Keep::Any;
};

constexpr Group look(std::initializer_list<Attempt> tries, Keep keep,
                     std::initializer_list<Op> effects = {}) {
    Group g;
    if (tries.size() > Group::kTries || effects.size() > Group::kOps) throw "a group holds more than it has room for";
    for (const Attempt& a : tries)
        g.tries[g.try_count++] = a;
    for (const Op& op : effects)
        g.effects[g.op_count++] = op;
    g.keep = keep;
    return g;
}
constexpr Group look(std::initializer_list<Attempt> tries, std::initializer_list<Op> effects = {}) {
    return look(tries, Keep::Any, effects);
}

/// A further condition of a row, tested after the key test. It applies the fault model itself
/// (`holds`, one per separate condition), so a condition that faults counts as met.
using Condition = bool (*)(Engine&);

/// A uniform rule: the key test, a further condition, and up to three groups of look-ups. A
/// later group runs only while the earlier ones found nothing (or had their find taken back). The
/// first accepted find carries out its group's effects and completes the word; a row that finds
/// nothing changes nothing and goes on.
struct Row {
    static constexpr size_t kGroups = 3;
    KeyTest test;
    Condition also = nullptr;
    std::array<Group, kGroups> groups{};
    std::uint8_t group_count = 0;
};

template <class... G> constexpr Row row(KeyTest test, Condition also, G... groups) {
    static_assert(sizeof...(G) >= 1 && sizeof...(G) <= Row::kGroups);
    Row r;
    r.test = test;
    r.also = also;
    ((r.groups[r.group_count++] = groups), ...);
    return r;
}
template <class... G> constexpr Row row(KeyTest test, G... groups) {
    return row(test, static_cast<Condition>(nullptr), groups...);
}

/// One group: its look-ups, the take-back of a wrong class, and on a find its effects (the
/// effect `n` as `effect(n)` gives it).
template <class Effect>
inline bool TryGroup(Engine& e, std::span<const Attempt> tries, Keep keep, size_t op_count, Effect effect,
                     Standing standing) {
    FirstHit(e, tries, standing);
    if (!TakeBackUnless(e, keep)) return false;
    for (size_t n = 0; n < op_count; ++n)
        Apply(e, effect(n));
    return true;
}
inline bool TryGroup(Engine& e, const Group& g, Standing standing = Standing::TakeBack) {
    return TryGroup(e, std::span<const Attempt>(g.tries.data(), g.try_count), g.keep, g.op_count,
                    [&g](size_t n) -> const Op& { return g.effects[n]; }, standing);
}

/// A row whose key test has passed: its further condition and its groups.
inline Flow TryPassed(Engine& e, const Row& r, Standing standing) {
    if (r.also != nullptr && !r.also(e)) return Flow::GoOn;
    for (size_t n = 0; n < r.group_count; ++n)
        if (TryGroup(e, r.groups[n], standing)) return Flow::Leave;
    return Flow::GoOn;
}

inline Flow Try(Engine& e, const Row& r, Standing standing = Standing::TakeBack) {
    if (!Passes(e.LookupKey, r.test)) return Flow::GoOn;
    return TryPassed(e, r, standing);
}

/// Tries the rows in order; the first that completes the word ends the walk. A row its bloom
/// rejects runs nothing, so the key stays as probed; after any other row it is probed afresh.
inline Flow Run(Engine& e, std::span<const Row> rows, Standing standing = Standing::TakeBack) {
    KeyProbe probe(e.LookupKey);
    for (const Row& r : rows) {
        if (!probe.MayPass(r.test) || !PassesPlain(e.LookupKey, r.test)) continue;
        if (TryPassed(e, r, standing) == Flow::Leave) return Flow::Leave;
        probe = KeyProbe(e.LookupKey);
    }
    return Flow::GoOn;
}

/// A uniform rule as a table keeps it. PIE relocates, at every start, each page of a table
/// that holds a pointer (a literal's place); with every row at the room of its longest, each
/// page of rows held a few and all of them were relocated. A table keeps its rows' groups apart
/// and their look-ups and effects one after another in one list filled from the front, so the
/// pointers stand in the table's first pages and the room behind them is never touched.
struct PackedGroup {
    std::uint16_t first_step = 0; ///< its look-ups, then its effects
    std::uint8_t try_count = 0;
    std::uint8_t op_count = 0;
    Keep keep = Keep::Any;
};
struct PackedRow {
    KeyTest test;
    Condition also = nullptr;
    std::uint16_t first_group = 0;
    std::uint8_t group_count = 0;
};
/// A packed group's look-ups and effects stand in one list of `Attempt`s: an effect is kept in
/// the same 24 bytes, its text as the ending, its number as the cut and its kind as the stem
/// class, so that the look-ups are read in place.
constexpr Attempt StepOf(const Op& op) {
    return {op.n, op.text, static_cast<int>(op.what)};
}
constexpr Op OpOf(const Attempt& step) {
    return {static_cast<Do>(step.stem_class), step.cut, step.ending};
}
/// The lists of a table that its packed rows point into.
struct RowLists {
    const PackedGroup* groups;
    const Attempt* steps;
};

/// A packed row whose key test has passed: as `TryPassed` of the row it was made from.
inline Flow TryPassed(Engine& e, const RowLists& lists, const PackedRow& r, Standing standing) {
    if (r.also != nullptr && !r.also(e)) return Flow::GoOn;
    for (size_t n = 0; n < r.group_count; ++n) {
        const PackedGroup& g = lists.groups[r.first_group + n];
        const Attempt* const steps = lists.steps + g.first_step;
        const auto effect = [&](size_t k) { return OpOf(steps[g.try_count + k]); };
        if (TryGroup(e, std::span<const Attempt>(steps, g.try_count), g.keep, g.op_count, effect, standing))
            return Flow::Leave;
    }
    return Flow::GoOn;
}

/// How a table stores its rows: a mixed row as it is written, a uniform row packed.
template <class R, size_t N> struct RowStore {
    using Stored = R;
};
template <size_t N> struct RowStore<Row, N> {
    using Stored = PackedRow;
    static constexpr size_t kGroupRoom = N * Row::kGroups;
    static constexpr size_t kStepRoom = kGroupRoom * (Group::kTries + Group::kOps);
    static_assert(kStepRoom <= 0xFFFF, "a table's lists are indexed by 16 bits");
    // The steps first, right after the rows: the pointers of a table stand together.
    std::array<Attempt, kStepRoom> steps{};
    std::array<PackedGroup, kGroupRoom> groups{};
    size_t group_count = 0, step_count = 0;

    constexpr PackedRow Pack(const Row& r) {
        PackedRow p;
        p.test = r.test;
        p.also = r.also;
        p.first_group = static_cast<std::uint16_t>(group_count);
        p.group_count = r.group_count;
        for (size_t n = 0; n < r.group_count; ++n) {
            const Group& g = r.groups[n];
            PackedGroup& q = groups[group_count++];
            q.first_step = static_cast<std::uint16_t>(step_count);
            q.try_count = g.try_count;
            q.op_count = g.op_count;
            q.keep = g.keep;
            for (size_t k = 0; k < g.try_count; ++k)
                steps[step_count++] = g.tries[k];
            for (size_t k = 0; k < g.op_count; ++k)
                steps[step_count++] = StepOf(g.effects[k]);
        }
        return p;
    }
    RowLists Lists() const { return {groups.data(), steps.data()}; }
    /// The row a packed row was made from.
    constexpr Row Unpack(const PackedRow& p) const {
        Row r;
        r.test = p.test;
        r.also = p.also;
        r.group_count = p.group_count;
        for (size_t n = 0; n < p.group_count; ++n) {
            const PackedGroup& q = groups[p.first_group + n];
            Group& g = r.groups[n];
            g.try_count = q.try_count;
            g.op_count = q.op_count;
            g.keep = q.keep;
            for (size_t k = 0; k < q.try_count; ++k)
                g.tries[k] = steps[q.first_step + k];
            for (size_t k = 0; k < q.op_count; ++k)
                g.effects[k] = OpOf(steps[q.first_step + q.try_count + k]);
        }
        return r;
    }
};

/// A constant table of rows with the characters its rows' keys may end in (all their sets
/// together). A key whose last character none of the rows accepts passes no row, so its walk is
/// skipped as a whole: the answer is the walk's own.
///
/// For every place a key's last character can take in the rows' sets (each character, and the
/// empty key) the table also lists, as bits in list order, the rows whose set holds it. A walk
/// visits only those rows: the others are exactly the rows the walk's first test (the key's last
/// character) would turn away, so the rows that run and their order are the walk's own, and the
/// rows the walk passes over are never read.
template <class R, size_t N> struct Table {
    static constexpr size_t kPlaces = 257; ///< 256 characters and the empty key
    static constexpr size_t kWords = (N + 63) / 64;
    /// The characters before the last that the index also lists rows by.
    static constexpr size_t kBefore = 2;

    using Stored = typename RowStore<R, N>::Stored;
    std::array<Stored, N> rows{};
    RowStore<R, N> store{};
    base_forms::LastCharSet last{};
    std::array<std::array<std::uint64_t, kWords>, kPlaces> by_last{};
    /// For the character one and two places before the key's last (or the place of a key too
    /// short to have it): a bit per row whose `CharsBeforeEnd` holds it.
    std::array<std::array<std::array<std::uint64_t, kWords>, kPlaces>, kBefore> by_before{};

    /// The rows as stored (a uniform row packed).
    constexpr const Stored* begin() const { return rows.data(); }
    constexpr const Stored* end() const { return rows.data() + N; }
    constexpr size_t size() const { return N; }
    constexpr const Stored& operator[](size_t n) const { return rows[n]; }
    /// False only when the key cannot pass any row of the table.
    bool MayPass(std::string_view key) const { return last.Has(base_forms::LastCharSet::PlaceOf(key)); }

    /// The place of the key's last character in `by_last`.
    static constexpr size_t PlaceIndex(std::string_view key) {
        const base_forms::LastCharSet::Place p = base_forms::LastCharSet::PlaceOf(key);
        return p.word * 64 + p.shift;
    }
    /// The first row from `from` on whose set holds the place; N when there is none.
    constexpr size_t NextRow(size_t place, size_t from) const {
        size_t w = from / 64;
        if (w >= kWords) return N;
        std::uint64_t bits = by_last[place][w] & (~std::uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++w >= kWords) return N;
            bits = by_last[place][w];
        }
        return w * 64 + static_cast<size_t>(std::countr_zero(bits));
    }

    /// The places of a key's last character and of the characters before it.
    struct Places {
        size_t last = kPlaces - 1;
        /// Set whole by `PlacesOf`: not zeroed first, which a walk of every table would pay for.
        std::array<size_t, kBefore> before;
    };
    [[gnu::always_inline]] static constexpr Places PlacesOf(std::string_view key) {
        Places p;
        p.last = PlaceIndex(key);
        for (size_t d = 0; d < kBefore; ++d)
            p.before[d] = key.size() > d + 1 ? static_cast<unsigned char>(key[key.size() - 2 - d]) : kPlaces - 1;
        return p;
    }
    /// The first row from `from` on whose sets hold all the key's places; N when there is none.
    constexpr size_t NextRow(const Places& p, size_t from) const {
        size_t w = from / 64;
        if (w >= kWords) return N;
        const auto bits_at = [&](size_t word) {
            std::uint64_t bits = by_last[p.last][word];
            for (size_t d = 0; d < kBefore; ++d)
                bits &= by_before[d][p.before[d]][word];
            return bits;
        };
        std::uint64_t bits = bits_at(w) & (~std::uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++w >= kWords) return N;
            bits = bits_at(w);
        }
        return w * 64 + static_cast<size_t>(std::countr_zero(bits));
    }
};
/// Calls `f` with each place below `kPlaces` that the set holds, reading only its set bits (the
/// index is built at compile time, where a test of every place for every row is costly).
template <size_t kPlaces, class F> constexpr void ForEachPlace(const base_forms::LastCharSet& set, F f) {
    for (unsigned w = 0; w < base_forms::LastCharSet::kSetWords; ++w)
        for (std::uint64_t bits = set.Bits(w); bits != 0; bits &= bits - 1) {
            const size_t place = size_t{w} * 64 + static_cast<size_t>(std::countr_zero(bits));
            if (place < kPlaces) f(place);
        }
}

/// The table of the rows given, in their order.
template <class R, size_t N> consteval Table<R, N> table(const R (&rows)[N]) {
    Table<R, N> t;
    for (size_t n = 0; n < N; ++n) {
        if constexpr (std::is_same_v<R, Row>)
            t.rows[n] = t.store.Pack(rows[n]);
        else
            t.rows[n] = rows[n];
        t.last.AddAll(rows[n].test.last);
        const std::uint64_t row_bit = std::uint64_t{1} << (n % 64);
        ForEachPlace<Table<R, N>::kPlaces>(rows[n].test.last,
                                           [&](size_t place) { t.by_last[place][n / 64] |= row_bit; });
        for (size_t d = 0; d < Table<R, N>::kBefore; ++d)
            ForEachPlace<Table<R, N>::kPlaces>(CharsBeforeEnd(rows[n].test, d + 1),
                                               [&](size_t place) { t.by_before[d][place][n / 64] |= row_bit; });
    }
    return t;
}

/// The walk of a table over the rows its index lists for the key, in list order; `passed` runs a
/// row whose test the key passes. As in the span walk, a row the probe rejects runs nothing and
/// the key stays as probed; after any other row the key is probed (and its rows listed) afresh.
template <class R, size_t N, class Passed>
[[gnu::noinline]] Flow WalkTableFrom(Engine& e, const Table<R, N>& rows, Passed passed,
                                     typename Table<R, N>::Places places, size_t n);

template <class R, size_t N, class Passed>
[[gnu::always_inline]] inline Flow WalkTable(Engine& e, const Table<R, N>& rows, Passed passed) {
    // No row listed for the key's last characters: the rows' own sets turn the key away, and
    // nothing else of the table is read. This test is made where the table is walked.
    const typename Table<R, N>::Places places = Table<R, N>::PlacesOf(e.LookupKey);
    const size_t n = rows.NextRow(places, 0);
    if (n >= N) return Flow::GoOn;
    return WalkTableFrom(e, rows, passed, places, n);
}

/// The walk from the first row listed for the key on.
template <class R, size_t N, class Passed>
Flow WalkTableFrom(Engine& e, const Table<R, N>& rows, Passed passed, typename Table<R, N>::Places places,
                   size_t n) {
    KeyProbe probe(e.LookupKey);
    for (; n < N; n = rows.NextRow(places, n + 1)) {
        const auto& r = rows.rows[n];
        if (!probe.MayPass(r.test) || !PassesPlain(e.LookupKey, r.test)) continue;
        if (passed(r) == Flow::Leave) return Flow::Leave;
        probe = KeyProbe(e.LookupKey);
        places = Table<R, N>::PlacesOf(e.LookupKey);
    }
    return Flow::GoOn;
}

template <size_t N>
[[gnu::always_inline]] inline Flow Run(Engine& e, const Table<Row, N>& rows,
                                       Standing standing = Standing::TakeBack) {
    return WalkTable(e, rows, [&](const PackedRow& r) { return TryPassed(e, rows.store.Lists(), r, standing); });
}

// ---------------------------------------------------------------------------------------------
// One run of a segment.

/// What every run of a later segment keeps: its copy of the key and its handling of a standing
/// find. A segment's run type adds its own values.
struct SegmentRun {
    /// The key as the segment took it; rules that change `LookupKey` put it back from here.
    std::string SavedKey;
    /// Once a rule has kept a find of the wrong class and gone on, later look-ups of this run
    /// write the slot after it.
    Standing Finds = Standing::TakeBack;
};

/// The run's look-ups, in the run's handling of a standing find.
inline int Hit(Engine& e, const SegmentRun& run, std::initializer_list<Attempt> tries) {
    return FirstHit(e, tries, run.Finds);
}
inline Flow Rows(Engine& e, const SegmentRun& run, std::span<const Row> rows) {
    return Run(e, rows, run.Finds);
}
template <size_t N>
[[gnu::always_inline]] inline Flow Rows(Engine& e, const SegmentRun& run, const Table<Row, N>& rows) {
    return Run(e, rows, run.Finds);
}
/// A word written directly into the next slot, reported as found.
inline void Put(Engine& e, const SegmentRun& run, const std::string& english, int word_class) {
    WriteWord(e, english, word_class, run.Finds);
}
/// The case-ending analysis in place of a look-up (no cut, no ending): it finds the ending
/// itself. Without a find it may leave the key cut and a preposition pending.
inline void CaseEnding(Engine& e, const SegmentRun& run) {
    Prepare(e, run.Finds);
    int cut = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(e, cut, ending);
}
/// The rule keeps a find of the wrong class and lets the next rule run.
inline void KeepStanding(SegmentRun& run) {
    run.Finds = Standing::Stays;
}

} // namespace ombrix::suffix_rules

// ---------------------------------------------------------------------------------------------
// Mixed try chains of the later segments: plain look-ups, verb stems and noun stems in one list.
// Every call runs through `skipping`, so a segment that ends at its first failure keeps the
// skipping of the procedures it calls.

namespace ombrix::suffix_rules {

// `NounStemLookUp` (above) serves these chains too.

/// What one try of a chain looks up.
enum class By : std::uint8_t { Word, VerbStem, NounStem };

struct Trial {
    constexpr Trial() = default;
    constexpr Trial(By how, int stem_group, int cut_chars, std::string_view ending_text)
        : ending(ending_text), cut(cut_chars), group(static_cast<std::int16_t>(stem_group)), by(how) {}
    // The text first, as in `Attempt`: 24 bytes instead of 32.
    std::string_view ending;
    int cut = 0;
    std::int16_t group = 0;
    By by = By::Word;
};
static_assert(sizeof(Trial) <= 24);

/// L(cut, ending), V(group, cut, ending) and N(group, cut, ending).
constexpr Trial lw(int cut, std::string_view ending = {}) {
    return {By::Word, 0, cut, ending};
}
constexpr Trial vs(int group, int cut, std::string_view ending = {}) {
    return {By::VerbStem, group, cut, ending};
}
constexpr Trial ns(int group, int cut, std::string_view ending = {}) {
    return {By::NounStem, group, cut, ending};
}

inline void RunTrial(Engine& e, const Trial& t) {
    skipping([&] {
        switch (t.by) {
        case By::Word:
            LookUp(e, t.cut, t.ending);
            break;
        case By::VerbStem:
            StemLookUp(e, t.group, t.cut, t.ending);
            break;
        case By::NounStem:
            NounStemLookUp(e, t.group, t.cut, t.ending);
            break;
        }
    });
}

/// Runs the tries in order, the first always and each later one while nothing is found. Gives
/// the 1-based number of the try that found the word, 0 when none did.
inline int FirstTrial(Engine& e, std::span<const Trial> tries) {
    for (size_t n = 0; n < tries.size(); ++n) {
        if (n > 0 && Found(e)) break;
        RunTrial(e, tries[n]);
        if (Found(e)) return static_cast<int>(n) + 1;
    }
    return 0;
}
inline int FirstTrial(Engine& e, std::initializer_list<Trial> tries) {
    return FirstTrial(e, std::span<const Trial>(tries.begin(), tries.size()));
}
/// The same, but only while nothing is found: a find that stands from an earlier rule is kept
/// (the answer is then 0).
inline int FirstTrialIfNone(Engine& e, std::initializer_list<Trial> tries) {
    return Found(e) ? 0 : FirstTrial(e, tries);
}

/// Carries out effects in order, each with the callee's own skipping.
inline void Effects(Engine& e, std::initializer_list<Op> ops) {
    for (const Op& op : ops)
        skipping([&] { Apply(e, op); });
}
inline void Effects(Engine& e, std::span<const Op> ops) {
    for (const Op& op : ops)
        skipping([&] { Apply(e, op); });
}

/// A uniform rule of the later segments: the key test, a further condition, one try chain, the
/// classes it accepts and the effects of an accepted find, which completes the word.
/// The room of a mixed row is, as a group's, what the longest rows take (`mixed` refuses more).
struct MixedRow {
    static constexpr size_t kTries = 4;
    static constexpr size_t kOps = 5;
    KeyTest test;
    Condition also = nullptr;
    std::array<Trial, kTries> tries{};
    std::array<Op, kOps> effects{};
    std::uint8_t try_count = 0;
    std::uint8_t op_count = 0;
    Keep keep = Keep::Any;
};

constexpr MixedRow mixed(KeyTest test, Condition also, std::initializer_list<Trial> tries,
                         Keep keep, std::initializer_list<Op> effects = {}) {
    MixedRow r;
    if (tries.size() > MixedRow::kTries || effects.size() > MixedRow::kOps) throw "a row holds more than it has room for";
    r.test = test;
    r.also = also;
    for (const Trial& t : tries)
        r.tries[r.try_count++] = t;
    for (const Op& op : effects)
        r.effects[r.op_count++] = op;
    r.keep = keep;
    return r;
}
constexpr MixedRow mixed(KeyTest test, std::initializer_list<Trial> tries,
                         std::initializer_list<Op> effects = {}) {
    return mixed(test, nullptr, tries, Keep::Any, effects);
}
constexpr MixedRow mixed(KeyTest test, std::initializer_list<Trial> tries, Keep keep,
                         std::initializer_list<Op> effects = {}) {
    return mixed(test, nullptr, tries, keep, effects);
}

/// A row whose key test has passed: its further condition, its tries and effects.
inline Flow TryPassed(Engine& e, const MixedRow& r) {
    if (r.also != nullptr && !r.also(e)) return Flow::GoOn;
    FirstTrial(e, std::span<const Trial>(r.tries.data(), r.try_count));
    if (!TakeBackUnless(e, r.keep)) return Flow::GoOn;
    Effects(e, std::span<const Op>(r.effects.data(), r.op_count));
    return Flow::Leave;
}

inline Flow Try(Engine& e, const MixedRow& r) {
    if (!Passes(e.LookupKey, r.test)) return Flow::GoOn;
    return TryPassed(e, r);
}

/// Tries the rows in order; the first that completes the word ends the walk. As for `Row`, a
/// row its bloom rejects runs nothing and the key stays as probed.
inline Flow Run(Engine& e, std::span<const MixedRow> rows) {
    KeyProbe probe(e.LookupKey);
    for (const MixedRow& r : rows) {
        if (!probe.MayPass(r.test) || !PassesPlain(e.LookupKey, r.test)) continue;
        if (TryPassed(e, r) == Flow::Leave) return Flow::Leave;
        probe = KeyProbe(e.LookupKey);
    }
    return Flow::GoOn;
}
template <size_t N> [[gnu::always_inline]] inline Flow Run(Engine& e, const Table<MixedRow, N>& rows) {
    return WalkTable(e, rows, [&](const MixedRow& r) { return TryPassed(e, r); });
}

} // namespace ombrix::suffix_rules

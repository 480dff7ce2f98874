// The one family of slot, tag and code accessors of the driver and every rule folder.
//
// Slots are numbered absolutely: source token k is `SourceWords`(k) (words on odd slots, the
// separators between them), target slot k is `TargetWords`(k), its tag the two characters of
// `WordTags` from position k and its class code the two characters of `ClassCodes` from position
// k. A read of a slot outside its array follows the fault model (core/fault.h, core/slots.h):
//
// - the plain reads (`Src`, `Tgt`, `Tag`, `Code`) raise the fault flag outside the array and give
//   an empty value, so a rule's test that reads there goes inside `holds` and fails as a whole;
// - the reads "OrEmpty" (`SrcOrEmpty`, `TgtOrEmpty`) never fault: outside the array they give an
//   empty value, for the driver's code that reads around the current word without a rule's test.
//
// The writes leave no fault behind: a slot outside the array is simply not written. `SetSrc` and
// `SetTgt` never raise one; `SetTag`, `SetCode` and `SetCodes` drop theirs, but inside a guarded
// procedure (core/fault.h) it ends the procedure, as every failing statement there does. `TgtRef`,
// the target slot as a reference to change in place, faults outside the array as the array's own
// write does, and the write is lost.
//
// `Src` reads the tokens after the sentence's last (`SourceLast`) as empty too, so a rule never
// sees a word left over from a longer sentence before; `SrcOrEmpty` gives whatever the array
// holds there.
// The names live in `slots`; each folder takes the ones it reads with using-declarations.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"

#include <string>
#include <string_view>
#include <utility>

namespace ombrix::slots {

/// What a token past the sentence's last reads as (initialised before any code runs).
inline const std::string kNoWord;

/// Source token k as typed; tokens past the sentence's last read as empty, a slot outside the
/// array faults. Reads give the slot itself (or a shared empty text), never a copy.
[[gnu::always_inline]] inline const std::string& Src(const Engine& e, int k) {
    if (e.SourceLast > 0 && k > e.SourceLast && k >= e.SourceWords.lo()) return kNoWord;
    return e.SourceWords[k];
}
/// Source token k as the array holds it; a slot outside the array reads as empty, without a
/// fault.
[[gnu::always_inline]] inline const std::string& SrcOrEmpty(const Engine& e, int k) {
    return e.SourceWords.get(k);
}
inline void SetSrc(Engine& e, int k, std::string text) {
    e.SourceWords.set(k, std::move(text));
}

/// Target slot k; a slot outside the array faults.
[[gnu::always_inline]] inline const std::string& Tgt(const Engine& e, int k) {
    return e.TargetWords[k];
}
/// Target slot k; a slot outside the array reads as empty, without a fault.
[[gnu::always_inline]] inline const std::string& TgtOrEmpty(const Engine& e, int k) {
    return e.TargetWords.get(k);
}
inline void SetTgt(Engine& e, int k, std::string text) {
    e.TargetWords.set(k, std::move(text));
}
/// Target slot k to change in place (`+=`, a character raised, a reference a rule keeps while it
/// edits the slot). Unlike `SetTgt`, a slot outside the array faults, which ends a guarded
/// procedure, and what is written there is lost; read through it, it is `Tgt`.
[[gnu::always_inline]] inline std::string& TgtRef(Engine& e, int k) {
    return e.TargetWords[k];
}

/// The tag of slot k: a view into `WordTags`, for a test within the statement that reads it. A
/// position below 1 faults; past the end the view is shorter (or empty).
inline std::string_view Tag(const Engine& e, int k) {
    return MidView(e.WordTags, k, 2);
}
/// Overwrites the tag of slot k in place; a position outside `WordTags` writes nothing.
inline void SetTag(Engine& e, int k, std::string_view tag) {
    attempt([&] { MidSet(e.WordTags, k, 2, tag); });
}

/// The class code of slot k: a view into `ClassCodes`, for a test within the statement that
/// reads it. A position below 1 faults; past the end the view is shorter (or empty).
inline std::string_view Code(const Engine& e, int k) {
    return MidView(e.ClassCodes, k, 2);
}
/// Overwrites the code of slot k in place, never lengthening `ClassCodes`; a position below 1
/// or past the end writes nothing.
inline void SetCode(Engine& e, int k, std::string_view code) {
    attempt([&] { MidSet(e.ClassCodes, k, 2, code); });
}
/// Overwrites the codes of the slots from slot k on (two characters a slot: `Seq<...>` for
/// several) in place, never lengthening `ClassCodes`; a position below 1 or past the end writes
/// nothing.
inline void SetCodes(Engine& e, int k, std::string_view codes) {
    attempt([&] { MidSet(e.ClassCodes, k, Len(codes), codes); });
}
/// Records the current word's code after the codes of the words before it.
inline void EmitCode(Engine& e, std::string_view code) {
    e.ClassCodes += code;
}
/// The previous word's code (while the current word has none) is `code`: compared in place.
[[gnu::always_inline]] inline bool LastCodeIs(const Engine& e, std::string_view code) {
    const std::string& codes = e.ClassCodes;
    // A code of two characters (every code but in a test) is compared character by character.
    if (code.size() == 2)
        return codes.size() >= 2 && codes[codes.size() - 2] == code[0] && codes.back() == code[1];
    return LastChars(codes, 2) == code;
}
/// The last codes end in `codes` (`Seq<code::Verb, code::Noun>`: the older code first),
/// compared in place.
[[gnu::always_inline]] inline bool CodesEndIn(const Engine& e, std::string_view codes) {
    const std::string& all = e.ClassCodes;
    return all.size() >= codes.size() &&
           __builtin_memcmp(all.data() + (all.size() - codes.size()), codes.data(), codes.size()) == 0;
}
/// Position of the first class code `code` that stands on a code boundary (an odd position,
/// where each word's code begins), 0 when there is none: the slot of that word. `code` may be the
/// codes of several neighbouring words (`Seq<code::Preposition, code::Noun>`).
inline int FindClassCode(std::string_view codes, std::string_view code) {
    const int width = Len(code);
    for (int p = 1; p + width - 1 <= Len(codes); p += 2)
        if (codes.substr(static_cast<size_t>(p - 1), static_cast<size_t>(width)) == code) return p;
    return 0;
}
/// The slot of the first word coded `code` (or the first of the words coded `code`); 0 for none.
inline int FirstCode(const Engine& e, std::string_view code) {
    return FindClassCode(e.ClassCodes, code);
}
/// Some word holds the code `code` (at a code boundary). A code of two characters is compared
/// pair by pair in place.
inline bool HasCode(const Engine& e, std::string_view code) {
    if (code.size() != 2) return FirstCode(e, code) > 0;
    const std::string& codes = e.ClassCodes;
    for (size_t p = 0; p + 2 <= codes.size(); p += 2)
        if (codes[p] == code[0] && codes[p + 1] == code[1]) return true;
    return false;
}

} // namespace ombrix::slots

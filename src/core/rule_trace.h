// The rule trace: for each word, one line that says what made it what it is: the stage (or
// segment) and block of the rule chain that ended it, the target slot, tag and class code it
// left, and the look-up, analyser or word rule that gave it its translation; or, for a token that
// never reaches the chain, why. The engine never prints: a program or a test gives it a trace
// (`Engine::Trace`) whose sink takes the lines.
//
// It costs nothing when no trace is held: every hook below is one test of `Engine::Trace`, and
// the places that name a block do so only at the word's end. The names are the functions' own,
// read from the rule lists when the program is compiled, so a renamed block is traced by its new
// name.
#pragma once

#include "core/engine.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace ombrix {

/// A trace of the words that the engine holding it translates. Its fields hold the current
/// word's account until its line is written.
struct RuleTrace {
    /// Takes one line (UTF-8, without a line end).
    using Sink = std::function<void(std::string_view line)>;
    explicit RuleTrace(Sink sink) : Write(std::move(sink)) {}

    Sink Write;
    /// The token that the word loop took the word from, as typed.
    std::string Word;
    /// The source token and target slot where the word loop's pass began.
    int FirstSource = 0;
    int FirstTarget = 0;
    /// The look-up, analyser or word rule that gave the word its translation.
    std::string From;
    /// The stage or segment and the block of the chain that ended the word.
    std::string Ender;
    /// The segment of nested block B whose rules fired, until stage 7 names its block.
    std::string Nested;
    /// Why the word never reached the chain.
    std::string Outside;
    /// The last segment of the Finnish inflection analysis that the word's analysis entered.
    int InflectionSegment = 0;
};

namespace rule_trace {

/// The function F's name as its declaration spells it, without its namespaces.
template <auto F> constexpr std::string_view SpelledName() {
    constexpr std::string_view full = __PRETTY_FUNCTION__;
    // "... [with auto F = stage_1::Block; ...]" (gcc) or "... [F = &ombrix::stage_1::Block]"
    // (clang).
    constexpr size_t start = full.find("F = ") + 4;
    constexpr std::string_view spelled = full.substr(start, full.find_first_of(";]", start) - start);
    constexpr size_t colons = spelled.rfind("::");
    return colons == std::string_view::npos ? spelled.substr(spelled.find_first_not_of('&'))
                                            : spelled.substr(colons + 2);
}
template <const auto& List, size_t... K> constexpr auto NamesOf(std::index_sequence<K...>) {
    return std::array<std::string_view, sizeof...(K)>{SpelledName<List[K]>()...};
}
/// The names of the functions of a rule list (a constexpr array of function pointers), in its
/// order: `BlockNames<kBlocks>[k]` names `kBlocks[k]`.
template <const auto& List>
inline constexpr auto BlockNames = NamesOf<List>(std::make_index_sequence<std::size(List)>());

namespace detail {
void TokenStart(Engine& e);
void StepOver(Engine& e, std::string_view passed, std::string_view taken);
void NotInChain(Engine& e, std::string_view why);
void From(Engine& e, std::string_view how, std::string_view name, std::string_view after);
void ChainEnd(Engine& e, std::string_view part, int number, std::string_view block);
void NestedFired(Engine& e, std::string_view block, std::string_view segment);
void FromInflection(Engine& e);
void WordLeft(Engine& e);
} // namespace detail

/// The word loop's pass begins at the current token.
inline void TokenStart(Engine& e) {
    if (e.Trace) [[unlikely]]
        detail::TokenStart(e);
}
/// A step of the word loop may have stepped over tokens of its own: each such run gets a line of
/// its own, as `passed` (slots of its own were written) or `taken` (none were: the tokens went
/// into a later one, or were left out).
inline void StepOver(Engine& e, std::string_view passed, std::string_view taken) {
    if (e.Trace) [[unlikely]]
        detail::StepOver(e, passed, taken);
}
/// The word reaches the target without the chain, for the reason given.
inline void NotInChain(Engine& e, std::string_view why) {
    if (e.Trace) [[unlikely]]
        detail::NotInChain(e, why);
}
/// What gave the word its translation: `how` ("the look-up"), or `how`, the block `name` of a rule
/// list and what came `after` it. The first account of a word stands.
inline void From(Engine& e, std::string_view how, std::string_view name = {}, std::string_view after = {}) {
    if (e.Trace) [[unlikely]]
        detail::From(e, how, name, after);
}
/// The Finnish inflection analysis enters its segment `number`.
inline void InflectionSegment(Engine& e, int number) {
    if (e.Trace) [[unlikely]]
        e.Trace->InflectionSegment = number;
}
/// The Finnish inflection analysis gave the word its translation, in the last segment it entered.
inline void FromInflection(Engine& e) {
    if (e.Trace) [[unlikely]]
        detail::FromInflection(e);
}
/// Block `block` of the chain's stage or segment (`part` "stage" or "segment", and its number)
/// ended the word. A nested block's segment that fired before it is named after it.
inline void ChainEnd(Engine& e, std::string_view part, int number, std::string_view block) {
    if (e.Trace) [[unlikely]]
        detail::ChainEnd(e, part, number, block);
}
/// After each segment of a nested block that can end its stage's word: `segment` when the
/// block's fired flag stands (the first such segment is kept), empty when it does not.
inline void NestedFired(Engine& e, std::string_view block, std::string_view segment) {
    if (e.Trace) [[unlikely]]
        detail::NestedFired(e, block, segment);
}
/// The word has left its target slot (`TargetIndex`): its line is written.
inline void WordLeft(Engine& e) {
    if (e.Trace) [[unlikely]]
        detail::WordLeft(e);
}

} // namespace rule_trace

} // namespace ombrix

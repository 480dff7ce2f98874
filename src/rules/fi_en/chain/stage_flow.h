// How a rule leaves a stage of the Finnish-to-English chain or one of its nested blocks, shared by
// every stage: with the one exit type of the rule layer (rules/stage_flow.h), a rule goes on, or
// it ends the word (for a nested block: ends the block, and the stage that called it decides what
// follows). A rule that completes the word records the word's code as it leaves; the joins the
// stages share and the runner of a stage's block list are here too.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/rule_trace.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/stage_flow.h"
#include "rules/vocabulary.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace ombrix::stage_flow {

/// Leaves without a code.
inline Flow Leave() {
    return Flow::Leave;
}
/// Sets the fired flag the caller tests and leaves.
inline Flow Fire(int& fired) {
    fired = 1;
    return Flow::Leave;
}
/// Records the current word's code and ends the word.
inline Flow Emit(Engine& e, std::string_view code) {
    slots::EmitCode(e, code);
    return Flow::Leave;
}

/// What a join of two words gives up of the separator between them: blanks, and the dash that
/// the dash joins join across.
inline constexpr std::string_view kJoinedAcross = " -\x96";
/// Records the current word's code and tag and ends the word.
inline Flow EmitTagged(Engine& e, std::string_view code, std::string_view tag) {
    slots::EmitCode(e, code);
    slots::SetTag(e, e.TargetIndex, tag);
    return Flow::Leave;
}

/// The previous slot takes the current word: Tgt(i-2) = Tgt(i-2) & joint & Tgt(i), i two back. A
/// sentence's first word has no previous slot: nothing is joined and i stays. No mark of the
/// source is lost with the separator slot the join gives up: a join with a plain blank takes the
/// separator instead when it holds a mark (") ", ", ", " \"": "big), cat"); a joint of words
/// ("'s ", " of ") keeps a bracket or quote of the separator on its side, one that opens the
/// next word after the joint ("house's (house"), one that closes the word before ahead of it
/// ("(big house)'s"); and it joins no words that a comma, semicolon or colon parts ("t\xE4m\xE4n
/// rompun, apt-get": no "'s" reaches across): nothing is joined and i stays.
inline void JoinIntoPrevious(Engine& e, const std::string& joint) {
    const int i = e.TargetIndex;
    if (i <= 2) return;
    const std::string& separator = e.TargetWords.get(i - 1);
    const bool marked = separator.find_first_not_of(kJoinedAcross) != std::string::npos;
    std::string gap = joint;
    if (marked && TrimView(joint).empty()) {
        gap = separator;
    } else if (marked && joint.find(TrimView(separator)) == std::string::npos) {
        if (separator.find_first_of(",;:") != std::string::npos) return;
        gap = separator.front() == ' ' && separator.back() != ' ' ? RTrim(joint) + separator
                                                                  : RTrim(separator) + joint;
    }
    fien_rules::SetTgt(e, i - 2, e.TargetWords.get(i - 2) + gap + e.TargetWords.get(i));
    e.TargetIndex = i - 2;
}
/// The previous slot takes the current word with the separator between them; the codes stay as
/// they are (the joined slot keeps the previous word's code). At a sentence's first word nothing
/// is joined.
inline void JoinWithSeparator(Engine& e) {
    JoinIntoPrevious(e, e.TargetWords.get(e.TargetIndex - 1));
}
/// The current word goes before the previous one: Tgt(i-2) = Tgt(i) & joint & Tgt(i-2), i two back.
/// A sentence's first word has no previous slot: nothing is joined and i stays.
inline void JoinBeforePrevious(Engine& e, const std::string& joint) {
    const int i = e.TargetIndex;
    if (i <= 2) return;
    fien_rules::SetTgt(e, i - 2, e.TargetWords.get(i) + joint + e.TargetWords.get(i - 2));
    e.TargetIndex = i - 2;
}
/// The plain join: with the separator between the two slots, and the previous code dropped, so
/// the joined slot is the current word.
inline void Merge(Engine& e) {
    if (e.TargetIndex <= 2) return;
    JoinIntoPrevious(e, e.TargetWords.get(e.TargetIndex - 1));
    fien_rules::DropCodes(e);
}

/// `WordClass` as a two-digit code ("0" before a single digit).
inline std::string ClassCode(int word_class) {
    std::string code = std::to_string(word_class);
    if (code.size() == 1) code = "0" + code;
    return code;
}
/// The code the chain's end records for a word that no rule completed: `WordClass` in two
/// digits, a name's "02" written "01".
inline std::string ClosingCode(int word_class) {
    return word_class == cls::ProperNoun ? std::string(code::Noun) : ClassCode(word_class);
}

/// Runs the blocks of stage `stage`'s rule list `Blocks` in list order, each block's fault
/// dropped after it; false when one of them ended the word (the trace names that block).
template <const auto& Blocks, class Locals> inline bool RunBlocks(Engine& e, Locals& v, int stage) {
    for (size_t k = 0; k < std::size(Blocks); ++k) {
        const Flow flow = Blocks[k](e, v);
        clear_fault();
        if (flow == Flow::Leave) {
            rule_trace::ChainEnd(e, "stage", stage, rule_trace::BlockNames<Blocks>[k]);
            return false;
        }
    }
    return true;
}

/// The chain's watcher (`ChainProbe`, for tests) is asked at the entry of stage or block
/// `stage` with the block's fired flag (none for a stage); true: the stage returns at once.
inline bool Probed(Engine& e, int stage, int* fired = nullptr) {
    return e.ChainProbe && e.ChainProbe(e, stage, fired);
}

} // namespace ombrix::stage_flow

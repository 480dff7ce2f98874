// State of the first Finnish-to-English rule stage that outlives one word.
#pragma once

#include "core/engine.h"

#include <string>
#include <unordered_set>

namespace ombrix {

/// The nouns of `MentionedWords` as a set, so a first mention is told without searching the
/// whole list at every word. Rebuilt from the list whenever the list is not the one it was built
/// from (the driver starts each translation with "*").
struct MentionIndex {
    std::unordered_set<std::string> Words;
    size_t BuiltLength = 0;
    bool Built = false;
};

struct Stage1State {
    /// 1 while the current word is the first mention of its noun in the text; the article choice
    /// reads it.
    int FirstMentionFlag = 0;
    /// `LookupClass` as it stood when stage 1 was entered for the current word.
    int EntryPreviousClass = 0;
    /// Target slot of an adjective coded 05 and tagged "g1" between a verb and a genitive noun.
    /// Cleared at run and sentence start, so a slot of an earlier sentence is never consumed.
    int GenitiveAttributeIndex = 0;
    MentionIndex MentionedIndex;
};

/// Stage 1's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage1State& Stage1(Engine& e) { return *e.stage1_state; }
inline const Stage1State& Stage1(const Engine& e) { return *e.stage1_state; }

} // namespace ombrix

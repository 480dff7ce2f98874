// State of the word translation stage that later stages read through the Engine.
#pragma once

#include "core/slots.h"
#include "core/word_set.h"

#include <string>

namespace ombrix {

struct CommonRuleState {
    /// 1 when the word's verb translation came from its headword as typed; for later rules.
    int BaseFormVerbFlag = 0;
    /// 1 when the word's verb translation came from a Finnish third-person plural in -vat/-vät.
    int PluralVerbEndingFlag = 0;
    /// `Tense` of an English verb that the dispatcher set aside to try it with the next word.
    /// Kept apart from `PastFormIndex`, which guards the English past form by source position.
    int DispatchSavedTense = 0;
    /// `SourceIndex` of the word that the unknown-word fall-back or the hyphen analysis last took up.
    int LastSplitSourceIndex = 0;
    /// The lower-case word the hyphenated-word analysis last took up; with `LastSplitSourceIndex`
    /// it keeps that analysis from running twice on one word. Never reset.
    std::string LastHyphenWord;
    /// The first-name lists as sets, for the possessive that a first name decides.
    WordSet MaleFirstNameSet;
    WordSet FemaleFirstNameSet;
    /// The word lists that the rules test word after word, as sets (caches of the lists, which
    /// stay where they are; each set is rebuilt when its list has changed).
    mutable WordSet NumberWordSet;
    mutable WordSet PostpositionSet;
    mutable WordSet CasePrepositionSet;
    mutable WordSet MonthDayNameSet;

    // Look-up results that belong to the dictionary subsystem, declared here until it lands.
    /// Headword of the last hit of `Look_Up_Word` (the source side of the entry found).
    /// The dictionary line of the last dictionary hit of `Look_Up_Word`.
};

} // namespace ombrix

// State of the word translation stage that later stages read through the Engine.
#pragma once

#include "core/slots.h"
#include "core/word_set.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ombrix {

/// The phrase search's answers to whether a line of the dictionary bucket of a word's key and a
/// blank begins with that text (`Bucket_Has_Line_Starting`), by language and text. Within one
/// translation run the dictionaries stay as they are and a text's first three letters choose its
/// bucket, so an answer holds for the whole run (run 0, outside a run, keeps none).
struct PhraseLineAnswers {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Answers = std::unordered_map<std::string, bool, Hash, std::equal_to<>>;
    unsigned Run = 0;
    /// Text -> no line begins with it, for the Finnish ('S') and the English dictionary.
    Answers Finnish;
    Answers English;
};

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
    /// The answers of the finishing step's phrase search (phrase_look_ups.h).
    PhraseLineAnswers PhraseLines;

    // Look-up results that belong to the dictionary subsystem, declared here until it lands.
    /// Headword of the last hit of `Look_Up_Word` (the source side of the entry found).
    /// The dictionary line of the last dictionary hit of `Look_Up_Word`.
};

} // namespace ombrix

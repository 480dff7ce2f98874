// Dictionary and language data: the loaded dictionaries, the look-up's working state and the
// grammar tables.
#pragma once

#include "core/slots.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ombrix {

/// The grammar tables of the resource file, loaded once per program run.
struct GrammarTables {
    StringSlots InflectionParadigms{0, 3000};
    StringSlots VerbParadigms{0, 2};
    std::string IrregularVerbs;
    std::string FinnishPostpositions;
    std::string ParadigmEndingsShort;
    std::string ParadigmEndingsLong;
    StringSlots NounEndingRules{0, 10};
    StringSlots VerbEndingRules{0, 10};
    std::string MaleFirstNames;
    std::string FemaleFirstNames;
    std::string EnglishMultiwordPrepositions;
    int TablesLoaded = 0;
};

/// Where each bucket key of one dictionary starts in its key index, for turning the position of
/// a key found in the index into its bucket number without arithmetic on key widths.
struct BucketKeyPositions {
    std::vector<int> Starts; // position of the "*" before key n+1, ascending
    /// The first bucket of each three-character key: the fast way to the answer the key index
    /// gives for a three-character search text.
    std::unordered_map<std::string, int> FirstBucket;
    /// The bucket whose key starts at position `p` of the key index, 0 when none does.
    int BucketAt(int p) const;
};

/// The loaded dictionaries and the look-up's working state.
struct DataState : GrammarTables {
    // Dictionaries: "*" & key & "*" ... per language; bucket n holds CR LF & line for each line.
    std::string EnglishKeyIndex;
    StringSlots FinnishBuckets{0, 30000};
    StringSlots EnglishBuckets{0, 30000};
    BucketKeyPositions FinnishKeyStarts;
    BucketKeyPositions EnglishKeyStarts;

    // Bucket cache: the first three letters of the last fetched word and its language ("S"
    // Finnish, "E" English), so a direction switch never serves the other dictionary's bucket.
    std::string BucketKey;
    std::string BucketLanguage;

    // What the last look-up found.
    std::string DictionaryLine;
    std::string EntryLineCopy;
    std::string FoundHeadword;
    std::string EntryList;
    std::string LastEntryList;
    int LookupSpacePos = 0;
    int LookupClass = 0;
    int EntrySlotIndex = 0;

    // Word class choice from context.
    std::string ClassChoiceStartKey;
    std::string ClassChoiceLateKey;
    int VerbSenseLock = 0;
    /// Set when a word is looked up without its "'s" (the English-source pass); the look-up's
    /// class choice reads and clears it, and the driver clears it at each word and run start.
    int PossessiveStripFlag = 0;

    // Interface texts.
    std::string HelpTextEnglish;
    std::string HelpTextFinnish;
};

} // namespace ombrix

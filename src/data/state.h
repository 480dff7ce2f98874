// Dictionary and language data: the loaded dictionaries, the look-up's working state and the
// grammar tables.
#pragma once

#include "core/files.h"
#include "core/memory.h"
#include "core/slots.h"
#include "data/short_key_map.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
    /// The first bucket of each three-character key, and of each first one or two characters of
    /// a key: the fast way to the answer the key index gives for a search text of three or fewer.
    ShortKeyMap FirstBucket;
    /// The bucket whose key starts at position `p` of the key index, 0 when none does.
    int BucketAt(int p) const;
};

/// The lines of each bucket of one dictionary ordered by headword, for finding a headword's first
/// line without searching the bucket: built once at load.
struct HeadwordIndex {
    /// Where bucket n's lines start in `Lines` (its lines end where bucket n+1's start).
    std::vector<uint32_t> First;
    /// The position of each line's LF in its bucket text, ordered by headword within a bucket,
    /// the lines of one headword in bucket order.
    std::vector<uint32_t> Lines;
    /// The headword of the line whose LF stands at `lf` of `bucket`: the text up to its ";".
    static std::string_view HeadwordAt(const std::string& bucket, uint32_t lf);
    /// The 1-based position of the LF before the first line of bucket `n` (whose text is
    /// `bucket`) with headword `key`, 0 when there is none.
    int Find(const std::string& bucket, int n, std::string_view key) const;

    /// Per bucket, an open-addressed hash table of its headwords, so that a key is found or
    /// found missing without the ordered search: a power of two of slots, more than twice its
    /// lines, filled the first time the bucket is searched (most buckets never are). Bucket n's
    /// slots start at `TableFirst`[n] of `Table` and end where bucket n+1's start; a bucket
    /// without slots (too many lines for a slot to number) is searched in order.
    std::vector<uint32_t> TableFirst;
    /// A slot: 0 when empty, else the high half of its headword's hash and, in the low half,
    /// 1 + the place among the bucket's ordered lines of the first line of that headword.
    mutable ZeroedArray<uint32_t> Table;
    /// Whether bucket n's slots are filled (0xFF), or else how often the bucket has been searched.
    mutable std::vector<uint8_t> TableFilled;
    /// The hash of a headword that the table places it by.
    static uint32_t Hash(std::string_view headword);
    /// Makes room for the tables of the buckets `First` describes, every table empty.
    void Reserve_Tables();
};

/// The user word pairs (`TextParts` 2) indexed for the look-up, built from the pair text when
/// first asked: for each text that stands between a line end (CR or LF) and the next "{", the
/// 1-based position of the first such line end; and every line that follows a line end, sorted.
/// A run reads the pair text before its sentence loop, so within a run (`FixedListsRun`) the
/// index built or compared in that run answers without comparing the text again; outside a run
/// every question compares it.
struct UserPairIndex {
    std::string text; // the pair text the index was built from
    unsigned run = 0;
    bool built = false;
    std::unordered_map<std::string, int> first;
    /// One bit per key of `first`, by its length and three of its characters: a key whose bit is
    /// clear has no pair (most keys asked), without hashing it.
    std::vector<uint64_t> keys_filter;
    /// Each line after a line end as its place in `text`: from, size (up to the next line end).
    std::vector<std::pair<uint32_t, uint32_t>> lines;
};

/// The loaded dictionaries and the look-up's working state.
struct DataState : GrammarTables {
    // Dictionaries: "*" & key & "*" ... per language; bucket n holds CR LF & line for each line.
    std::string EnglishKeyIndex;
    StringSlots FinnishBuckets{0, 30000};
    StringSlots EnglishBuckets{0, 30000};
    BucketKeyPositions FinnishKeyStarts;
    BucketKeyPositions EnglishKeyStarts;
    HeadwordIndex FinnishHeadwords;
    HeadwordIndex EnglishHeadwords;
    /// The bucket that `DictBucket`(1) shows (of the language `BucketLanguage`), 0 for none.
    int BucketNumber = 0;
    /// The resource file as the interface texts read it at start-up, kept for the grammar tables
    /// that load next, so the file is read once; they take it and leave this empty.
    FileBytes ResourceFileBytes;

    // Bucket cache: the first three letters of the last fetched word and its language ("S"
    // Finnish, "E" English), so a direction switch never serves the other dictionary's bucket.
    std::string BucketKey;
    std::string BucketLanguage;

    UserPairIndex UserPairs;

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

// Look-ups of the Finnish analysers that can only miss, told by how far the headwords of a key's
// bucket reach into the key.
#include "rules/common/base_forms/headword_reach.h"

#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "rules/common/word_stage/phrase_look_ups.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <cstddef>

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

/// A key whose texts the look-up and the headword index read as plain words: no blank (a word
/// group's look-up has rules of its own), no ";" and no line end.
bool Plain_Key(std::string_view key) {
    // All four come before every letter: most characters need the one comparison.
    for (const char c : key)
        if (static_cast<unsigned char>(c) <= ';' && (c == ' ' || c == ';' || c == '\r' || c == '\n'))
            return false;
    return true;
}

/// The look-ups read the Finnish dictionary for a Finnish source: the mode's language is
/// Finnish, its eighth character "S" (the vowel harmony of an ending is switched) and its last
/// one no "S" (no English case preposition is written).
bool Finnish_Source_Mode(const Engine& e) {
    return Finnish_Mode(e.ModeString) && SourceIs(e, Language::Finnish) && !ModeEndsIn(e, Language::Finnish);
}

size_t Common_Prefix(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    size_t k = 0;
    while (k < n && a[k] == b[k])
        ++k;
    return k;
}

/// Keys that the look-up writes as fixed names, whatever it is asked (with the source word
/// typed so: "Kivi", "Jr").
bool Fixed_Name_Key(std::string_view key) {
    return key == "linus"sv || key == "torvalds"sv || key == "kivi"sv || key == "jr"sv;
}

} // namespace

namespace {

/// Keeps the reach of a plain key as the newest of the run's, in place of the oldest.
int Keep_Reach(HeadwordReaches& kept, std::string_view key, int reach) {
    if (kept.Count < HeadwordReaches::kKept) ++kept.Count;
    kept.Newest = (kept.Newest + 1) % HeadwordReaches::kKept;
    HeadwordReaches::Known& slot = kept.Kept[kept.Newest];
    slot.key.assign(key);
    slot.reach = reach;
    return reach;
}

/// The reach of a key of three characters or more, asked in a Finnish mode.
int Reach_Of_Finnish_Key(Engine& e, std::string_view key) {
    HeadwordReaches& kept = e.Reaches;
    if (e.FixedListsRun == 0) return -1;
    if (kept.Run != e.FixedListsRun) {
        kept.Run = e.FixedListsRun;
        kept.Count = 0;
    }
    // A key asked before in the run is most often asked again: the key asked last, or the one
    // before it (an analysis alternates between a word and the stem it cuts from it). A kept key
    // was plain, and the reach kept for it is the one the walk below would give.
    for (size_t n = 0; n < kept.Count; ++n) {
        const HeadwordReaches::Known& k =
            kept.Kept[(kept.Newest + HeadwordReaches::kKept - n) % HeadwordReaches::kKept];
        if (k.key == key) return k.reach;
    }
    if (!Plain_Key(key)) return -1;

    // A kept key tells the reach of every key that begins as it does past its own reach; one
    // that begins as it does up to its reach or less has a line that begins so.
    size_t known = 0; // a line of the bucket begins with the first `known` characters of `key`
    for (size_t n = 0; n < kept.Count; ++n) {
        const HeadwordReaches::Known& k =
            kept.Kept[(kept.Newest + HeadwordReaches::kKept - n) % HeadwordReaches::kKept];
        const size_t reach = static_cast<size_t>(k.reach);
        const size_t common = Common_Prefix(key, k.key);
        if (common == key.size() && common == k.key.size()) return k.reach;
        // Kept in turn: an analysis asks such a stem of its word again and again.
        if (reach < k.key.size() && common > reach) return Keep_Reach(kept, key, k.reach);
        if (reach >= 3) known = std::max(known, std::min(common, reach));
    }

    // A kept key that the whole key begins within its reach: a line begins with the whole key.
    if (known == key.size()) return static_cast<int>(known);

    // Asked of the current bucket, longest beginning that a line begins with: a line that
    // begins with a text begins with each of its beginnings.
    if (!Bucket_Is_Current(e, key.substr(0, 3), 'S')) return -1;
    // From the headword index in one search; the bucket text otherwise, a beginning at a time.
    if (const int longest = Bucket_Longest_Line_Start(e, key); longest >= 0)
        return Keep_Reach(kept, key, longest >= 3 ? longest : 2);
    size_t lo = known;
    if (lo < 3) {
        if (!Bucket_Has_Line_Starting(e, key.substr(0, 3))) {
            lo = 2;
        } else {
            lo = 3;
        }
    }
    if (lo >= 3) {
        size_t hi = key.size();
        while (lo < hi) {
            const size_t mid = (lo + hi + 1) / 2;
            if (Bucket_Has_Line_Starting(e, key.substr(0, mid)))
                lo = mid;
            else
                hi = mid - 1;
        }
    }
    return Keep_Reach(kept, key, static_cast<int>(lo));
}

} // namespace

int Headword_Reach(Engine& e, std::string_view key) {
    if (e.FixedListsRun == 0) return -1;
    if (key.size() < 3 || !Finnish_Mode(e.ModeString)) {
        // A new run forgets the keys of the last one all the same.
        if (e.Reaches.Run != e.FixedListsRun) {
            e.Reaches.Run = e.FixedListsRun;
            e.Reaches.Count = 0;
        }
        return -1;
    }
    return Reach_Of_Finnish_Key(e, key);
}

bool Look_Up_Cannot_Find(Engine& e, int cut, std::string_view ending) {
    const std::string& key = e.LookupKey;
    if (cut < 0 || static_cast<size_t>(cut) > key.size() || !Finnish_Source_Mode(e)) return false;
    const size_t stem = key.size() - static_cast<size_t>(cut);
    if (stem < 3 || Fixed_Name_Key(key)) return false;
    if (ending == "0") ending = {};
    // "mui" and "jao" the look-up writes itself.
    if (stem == 3 && ending.empty() && (key.starts_with("mui") || key.starts_with("jao"))) return false;
    // The mode is a Finnish one and the key has three characters or more (the stem has).
    const int reach = Reach_Of_Finnish_Key(e, key);
    if (reach < 0 || stem <= static_cast<size_t>(reach)) return false;
    // The user word pairs are asked for both texts the look-up would ask for.
    if (!e.TextParts.get(2).empty()) {
        std::string text = key.substr(0, stem);
        text += ending;
        if (Find_User_Pair_Line(e, text) > 0) return false;
        if (!ending.empty()) {
            text.resize(stem);
            text += Switch_Vowel_Harmony(std::string(ending));
            if (Find_User_Pair_Line(e, text) > 0) return false;
        }
    }
    return true;
}

void Look_Up_Unless_Missed(Engine& e, int cut, std::string ending) {
    // What the look-up leaves after a miss holds for any such stem: the conditions above rule out
    // the fixed names and words that the look-up writes without its search.
    if (Look_Up_Cannot_Find(e, cut, ending)) {
        // The text whose bucket the look-up fetches begins with the key's first three characters
        // (the stem has three or more): when that bucket is the current one, and the run is not a
        // single word's, which fetches every time, the fetches only yield.
        const bool bucket_kept = Bucket_Fetch_Keeps(e, std::string_view(e.LookupKey).substr(0, 3), 'S');
        word_stage::Write_Failed_Look_Up(e, cut, ending, bucket_kept);
    } else {
        Look_Up_Word(e, cut, ending);
    }
}

} // namespace ombrix::base_forms

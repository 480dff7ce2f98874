// The inflection-table fill: its stages in order, the ending look-up that chooses a paradigm, the
// paradigm copy, the derived slots and the reading of override rows.
#include "rules/en_fi/forms/inflection_table.h"
#include "core/do_events.h"
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "rules/en_fi/forms/ending_index.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/nominal_overrides_1.h"

#include <algorithm>
#include <string>

namespace ombrix {

namespace finnish_forms {

namespace {

// Entry e (from 0) of the four-letter list selects paradigm 1 + e, of the five-letter list 1951 + e.
constexpr int kShortEntryWidth = 5;
constexpr int kLongEntryWidth = 6;
constexpr int kFirstLongParadigm = 1951;

/// The length of the ending that the look-up matched: it tells the list and the entry width.
enum class MatchKind { Three = 3, Four = 4, Five = 5 };

/// Splits a nominal of several words at its first blank: only the rest is inflected.
void Split_Head(FillCall& call, std::string& word) {
    call.WordHead.clear();
    const int blank = InStr(word, " ");
    if (blank == 0) return;
    call.WordHead = Left(word, blank);
    word = Mid(word, blank + 1);
}

/// Finds the word's ending in the paradigm lists, longest first (a three-letter word tries its
/// own three letters first); sets `EndingMatch` and the cut of the match.
MatchKind Look_Up_Ending(Engine& e, FillCall& call, const std::string& word) {
    MatchKind kind = MatchKind::Four;
    auto test = [&](EndingListIndex& index, const std::string& list, int letters, MatchKind k) {
        if (call.EndingMatch > 0) return;
        const int at = Find_Paradigm_Key(index, list, LCase(Right(word, letters)) + "/", e.FixedListsRun);
        if (at == 0) return;
        call.EndingMatch = at;
        kind = k;
        e.InflectionCut = letters;
    };
    if (Len(word) == 3) test(e.ShortEndingIndex, e.ParadigmEndingsShort, 3, MatchKind::Three);
    test(e.LongEndingIndex, e.ParadigmEndingsLong, 5, MatchKind::Five);
    test(e.ShortEndingIndex, e.ParadigmEndingsShort, 4, MatchKind::Four);
    test(e.ShortEndingIndex, e.ParadigmEndingsShort, 3, MatchKind::Three);
    return kind;
}

/// Copies the nine tails of the chosen paradigm. The tails replace four letters; when only three
/// matched, their first letter is dropped.
void Copy_Paradigm(Engine& e, const FillCall& call, MatchKind kind) {
    const int number = kind == MatchKind::Five ? kFirstLongParadigm + (call.EndingMatch - 1) / kLongEntryWidth
                                               : 1 + (call.EndingMatch - 1) / kShortEntryWidth;
    std::string paradigm;
    if (!assign(paradigm, [&] { return e.InflectionParadigms[number]; })) return;
    const size_t skip = e.InflectionCut == 3 ? 1 : 0;
    size_t position = 1; // 0-based: the fields follow the paradigm's first character
    for (int k = 1; k <= 9; ++k) {
        const size_t hash = paradigm.find('#', position);
        if (hash == std::string::npos) return; // a paradigm of fewer fields leaves the remaining slots empty
        // An empty field whose first letter is to be dropped has nothing to drop: the slot is
        // left as it is.
        if (hash >= position + skip)
            e.InflectionTable[k] = paradigm.substr(position + skip, hash - position - skip);
        position = hash + 1;
    }
}

/// Whether the letters from `from` on end a compound whose last part is a word of its own, of
/// three letters at least and opening with a consonant: the rest of the word before it a word
/// too (tietokone-peli, auto-tie), or a first part of four letters at least that ends in a
/// vowel, or in a vowel and n as a genitive does, since the dictionary does not list every first
/// part (tasa-peli, opinto-piste, taivaan-sini). kaapeli is no compound: "kaa" is no first part.
bool Ends_In_Compound_Part(const Engine& e, const std::string& lower, size_t from) {
    const std::string_view word(lower);
    for (size_t k = std::max<size_t>(from, 3); k + 3 <= word.size(); ++k) {
        if (IsFinnishVowel(word[k]) || !Is_Dictionary_Headword(e, word.substr(k), true)) continue;
        const std::string_view head = word.substr(0, k);
        // a first part in its basic form ends in a vowel, one in the genitive in a vowel and n
        const bool vowel_end = IsFinnishVowel(head.back()) ||
                               (head.back() == 'n' && IsFinnishVowel(head[head.size() - 2]));
        if ((head.size() >= 4 && vowel_end) || Is_Dictionary_Headword(e, head, true)) return true;
    }
    return false;
}

/// The paradigm of an ending is shared by words of both harmonies (Helsinki and messinki share
/// the tails of "inki" with maininki, kaapeli those of "peli" with the front word), and a
/// three-letter match takes the tails of another four-letter ending: the word's own vowels decide
/// the tails' a/\xE4, o/\xF6, u/y. A word of e and i alone and one of front vowels take front
/// tails; one of back vowels takes back tails (kaapelissa, painikkeella), unless its e and i after
/// the last back vowel are a compound's last part (tietokonepelist\xE4, autotiell\xE4). A word of
/// both kinds (a compound or a loan) keeps its paradigm's.
void Harmonise_Tails(Engine& e, const std::string& word) {
    const std::string lower = LCase(word);
    const size_t back = lower.find_last_of("aou");
    const bool has_front = lower.find_first_of("\xE4\xF6y") != std::string::npos;
    if (back != std::string::npos && has_front) return;
    if (back == std::string::npos && !has_front && lower.find_first_of("ei") == std::string::npos) return;
    const bool front = back == std::string::npos || Ends_In_Compound_Part(e, lower, back + 1);
    // A compound's first part keeps its own vowels where a tail spells its last letters again
    // (rautatie: the tails of "atie" begin with the a of rauta).
    const size_t keep = back == std::string::npos || back + 1 + e.InflectionCut <= lower.size()
                            ? 0
                            : back + 1 + e.InflectionCut - lower.size();
    for (int k = 1; k <= 9; ++k) {
        std::string tail = e.InflectionTable.get(k);
        for (size_t t = keep; t < tail.size(); ++t) {
            char& c = tail[t];
            c = front ? (c == 'a' ? '\xE4' : c == 'o' ? '\xF6' : c == 'u' ? 'y' : c)
                      : (c == '\xE4' ? 'a' : c == '\xF6' ? 'o' : c == 'y' ? 'u' : c);
        }
        e.InflectionTable.set(k, tail);
    }
}

} // namespace

std::string Singular_Strong_Stem(const StringSlots& t) {
    const std::string& illative = t.get(8);
    const size_t n = illative.size();
    if (n < 3 || illative[n - 1] != 'n' || !IsFinnishVowel(illative[n - 2])) return t.get(5);
    // maahan, tiehen: h and the stem's last vowel again
    if (n >= 4 && illative[n - 3] == 'h' && illative[n - 4] == illative[n - 2])
        return illative.substr(0, n - 3);
    // vapaaseen, huoneeseen: -seen after a long vowel; ihmiseen and lapseen keep their s, and so
    // does a stem that ends in a long vowel and si (poliisiin, kriisiin: poliisina)
    if (n >= 6 && illative[n - 2] == 'e' && EndsWith(illative.substr(0, n - 1), "see") &&
        IsFinnishVowel(illative[n - 5]) && illative[n - 5] == illative[n - 6])
        return illative.substr(0, n - 4);
    return illative.substr(0, n - 2);
}

std::string Plural_Strong_Stem(const StringSlots& t) {
    const std::string& illative = t.get(9);
    if (EndsWith(illative, "hin")) return illative.substr(0, illative.size() - 3);
    if (illative.size() < 2) return t.get(6);
    std::string stem = illative.substr(0, illative.size() - 2);
    const std::string& weak = t.get(6);
    if (EndsWith(stem, "isi") && !weak.empty() && !EndsWith(weak, "isi")) stem.resize(stem.size() - 2);
    return stem;
}

std::string Case_Stem(const StringSlots& t, int k, std::string_view ending) {
    if (ending != "na" && ending != "n\xE4") return t.get(k);
    if (k == 5) return Singular_Strong_Stem(t);
    if (k == 6) return Plural_Strong_Stem(t);
    return t.get(k);
}

namespace {

/// The singular stem and nominative plural follow the genitive singular. The plural stem is the
/// paradigm's own: it is in the weak grade (merkeissä, paikoissa) and has no "-isi-" of an
/// illative in -isiin (aineissa, vapaissa), which the illative plural shows neither of; only a
/// paradigm without one takes it from the illative plural. A derivation from a slot too short for
/// it writes nothing.
void Derive_Slots(Engine& e) {
    StringSlots& t = e.InflectionTable;
    assign(t[5], [&] { return Left(t[1], Len(t[1]) - 1); });
    assign(t[3], [&] { return Left(t[1], Len(t[1]) - 1) + "t"; });
    if (t.get(6).empty()) assign(t[6], [&] { return Plural_Strong_Stem(t); });
}

/// The word that the rows of one list test, with its lower-case form made once for all of them
/// (the rows write only the table, never the word).
struct RowWord {
    const std::string& word;
    std::string lower{};
    bool lowered = false;
};

[[gnu::always_inline]] inline bool Row_Holds(const Engine& e, const Row& row, RowWord& w) {
    const std::string& word = w.word;
    switch (row.test) {
    case WordTest::Ends: {
        // EndsWith compared in place from the last letter, where most rows differ from the word.
        const std::string_view text = row.text;
        if (word.size() < text.size()) return false;
        for (size_t k = 1; k <= text.size(); ++k)
            if (word[word.size() - k] != text[text.size() - k]) return false;
        return true;
    }
    case WordTest::IsExactly:
        return word == row.text;
    case WordTest::IsAnyCase:
        if (!w.lowered) {
            w.lower = LCase(word);
            w.lowered = true;
        }
        return w.lower == row.text;
    case WordTest::PassiveIs:
        return e.InflectionTable.get(6) == row.text;
    }
    return false;
}

void Apply_Row(Engine& e, FillCall& call, const Row& row, RowWord& w) {
    if (row.needs_no_match && call.EndingMatch != 0) return;
    if (!Row_Holds(e, row, w)) return;
    for (const Tail& tail : row.tails)
        if (tail.slot > 0) e.InflectionTable.set(tail.slot, std::string(tail.text));
    if (row.cut != kKeepCut) e.InflectionCut = row.cut;
    if (row.marks_match) call.EndingMatch = 1;
}

} // namespace

void Apply_Rows(Engine& e, FillCall& call, const std::string& word, std::span<const Row> rows) {
    RowWord w{word};
    for (const Row& row : rows)
        Apply_Row(e, call, row, w);
}

RowIndex Index_Rows(std::span<const Row> rows) {
    RowIndex index;
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const auto at = static_cast<std::uint16_t>(r);
        if (row.test == WordTest::PassiveIs || row.text.empty()) {
            index.always.push_back(at);
        } else if (row.test == WordTest::IsAnyCase) {
            for (int c = 0; c < 256; ++c)
                if (LCaseChar(static_cast<char>(c)) == row.text.back())
                    index.by_last[static_cast<size_t>(c)].push_back(at);
        } else {
            index.by_last[static_cast<unsigned char>(row.text.back())].push_back(at);
        }
    }
    for (size_t c = 0; c < 256; ++c) {
        if (index.by_last[c].empty()) continue; // such a word is tested against `always` alone
        std::vector<std::uint16_t>& merged = index.merged[c];
        merged.resize(index.always.size() + index.by_last[c].size());
        std::merge(index.always.begin(), index.always.end(), index.by_last[c].begin(), index.by_last[c].end(),
                   merged.begin());
    }
    return index;
}

void Apply_Indexed_Rows(Engine& e, FillCall& call, const std::string& word, std::span<const Row> rows,
                        const RowIndex& index) {
    RowWord w{word};
    const std::vector<std::uint16_t>* listed = &index.always;
    if (!word.empty() && !index.merged[static_cast<unsigned char>(word.back())].empty())
        listed = &index.merged[static_cast<unsigned char>(word.back())];
    for (const std::uint16_t r : *listed)
        Apply_Row(e, call, rows[r], w);
}

} // namespace finnish_forms

namespace finnish_forms {

namespace {

/// The fill after the superlatives of the run: the special words, then the verb path or the
/// nominal path.
void Fill_Word_Table(Engine& e, int FormClass, std::string& Word) {
    if (Fill_Special_Words(e, FormClass, Word)) return;

    if (FormClass != kNominalParts) {
        if (FormClass == kVerbParts) Fill_Verb_Parts(e, Word);
        return;
    }
    FillCall call;
    Split_Head(call, Word);
    const MatchKind kind = Look_Up_Ending(e, call, Word);
    if (call.EndingMatch > 0) {
        Copy_Paradigm(e, call, kind);
        Harmonise_Tails(e, Word);
    }
    Derive_Slots(e);
    Apply_Rows_Of<kNominalOverrides1>(e, call, Word);
    Apply_Nominal_Overrides_2(e, call, Word);
    Apply_Nominal_Overrides_3(e, call, Word);
    Finish_Nominal(e, call, Word);
}

/// The fill of a word can be kept for the run: the run's lists stay as they are, no guarded
/// procedure is under way (where the first fault would end the fill half done), and the word
/// holds no quote (a "joka" freed of its quote rewrites earlier target slots as well).
bool Keeps_Fill(const Engine& e, const std::string& word) {
    return e.FixedListsRun != 0 && fault_state.guard_depth == 0 && word.find('"') == std::string::npos;
}

} // namespace

} // namespace finnish_forms

void Fill_Finnish_Inflection_Table(Engine& e, int& FormClass, std::string& Word) {
    using namespace finnish_forms;
    DoEvents(e);
    clear_fault();
    e.InflectionTable.reset(0, 10);
    // A call that writes no tails must not leave the previous word's cut for its caller to chop
    // letters with.
    e.InflectionCut = 0;

    if (FormClass == kNominalParts && Fill_Built_Superlative(e, Word)) return;
    if (!Keeps_Fill(e, Word)) {
        Fill_Word_Table(e, FormClass, Word);
        return;
    }
    // What the rest of the fill reads besides the lists: the class, the word, and for a verb
    // whether it is plural ("antaa").
    FilledTables& kept = e.FilledInflectionTables;
    if (kept.run != e.FixedListsRun) {
        kept.tables.clear();
        kept.run = e.FixedListsRun;
    }
    std::string& key = kept.key;
    key.clear();
    if (FormClass >= 0 && FormClass <= 9)
        key += static_cast<char>('0' + FormClass);
    else
        key += std::to_string(FormClass);
    key += FormClass == kVerbParts && e.PluralFlag > 0 ? 'p' : ':';
    key += Word;
    if (const auto it = kept.tables.find(key); it != kept.tables.end()) {
        // The slots are empty after the reset: only the ones the fill wrote are written again.
        const FilledTable& filled = it->second;
        for (int k = 0; k <= 10; ++k)
            if (const std::string& slot = filled.forms[static_cast<size_t>(k)]; !slot.empty())
                e.InflectionTable[k] = slot;
        e.InflectionCut = filled.cut;
        if (Word != filled.word) Word = filled.word;
        fault_state.raised = filled.faulted;
        return;
    }
    std::string asked = key;
    Fill_Word_Table(e, FormClass, Word);
    FilledTable filled;
    filled.faulted = fault_raised();
    for (int k = 0; k <= 10; ++k)
        filled.forms[static_cast<size_t>(k)] = e.InflectionTable.get(k);
    filled.cut = e.InflectionCut;
    filled.word = Word;
    kept.tables.emplace(std::move(asked), std::move(filled));
}

} // namespace ombrix

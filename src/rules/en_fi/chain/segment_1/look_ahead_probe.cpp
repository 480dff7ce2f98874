// The look-ahead probe: what class a later word of the sentence has, the current word untouched.
#include "data/look_up.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"

namespace ombrix::enfi_chain {

namespace {

/// The values a look-up writes that belong to the current word.
struct LookUpState {
    int WordClass, LookupClass, PluralFlag, Tense, WordFound, TargetIndex, SubjectPlural;
    int PreferVerbSense, PreferNominalSense;
    // NextSlot is a copy of the slot after the current one. It is taken by value like the other
    // texts here, so a look-up that overwrites the engine's own strings cannot change what Restore
    // writes back.
    std::string LookupKey, CurrentEntryKey, FoundHeadword, DictionaryLine, NextSlot;
    /// The current source token: the affix analysis writes the word it cut into it.
    std::string CurrentToken;

    explicit LookUpState(const Engine& e)
        : WordClass(e.WordClass), LookupClass(e.LookupClass), PluralFlag(e.PluralFlag), Tense(e.Tense),
          WordFound(e.WordFound), TargetIndex(e.TargetIndex), SubjectPlural(e.SubjectPlural),
          PreferVerbSense(e.PreferVerbSense), PreferNominalSense(e.PreferNominalSense),
          LookupKey(e.LookupKey), CurrentEntryKey(e.CurrentEntryKey), FoundHeadword(e.FoundHeadword),
          DictionaryLine(e.DictionaryLine), NextSlot(e.TargetWords.get(e.TargetIndex + 1)),
          CurrentToken(e.SourceWords.get(e.SourceIndex)) {}

    void Restore(Engine& e) const {
        e.WordClass = WordClass;
        e.LookupClass = LookupClass;
        e.PluralFlag = PluralFlag;
        e.Tense = Tense;
        e.WordFound = WordFound;
        e.TargetIndex = TargetIndex;
        e.SubjectPlural = SubjectPlural;
        e.PreferVerbSense = PreferVerbSense;
        e.PreferNominalSense = PreferNominalSense;
        e.LookupKey = LookupKey;
        e.CurrentEntryKey = CurrentEntryKey;
        e.FoundHeadword = FoundHeadword;
        e.DictionaryLine = DictionaryLine;
        // The slot is addressed by the saved TargetIndex, not by where the look-up may have moved
        // it.
        attempt([&] { e.TargetWords[TargetIndex + 1] = NextSlot; });
        // SourceIndex is not among the saved values, so the token returns to its own place only as
        // long as the look-up leaves SourceIndex alone.
        attempt([&] { e.SourceWords[e.SourceIndex] = CurrentToken; });
    }
};

} // namespace

int Probe_Word_Class(Engine& e, const std::string& key) {
    // Taken before LookupKey is overwritten, or Restore would put back the probe's key.
    const LookUpState before(e);
    e.LookupKey = key;
    word_stage::LookUp(e, 0);
    if (e.WordFound == 0) Analyse_English_Affixes(e);
    // Read before Restore brings back the current word's class; without a hit WordClass may be
    // stale, hence 0.
    const int found = e.WordFound > 0 ? e.WordClass : 0;
    before.Restore(e);
    return found;
}

bool Probe_Ing_Adjective(Engine& e, const std::string& key) {
    const LookUpState before(e);
    e.LookupKey = key;
    // Cleared for this look-up only, as Restore returns the saved preference; Probe_Word_Class
    // keeps it in force.
    e.PreferVerbSense = 0;
    word_stage::LookUp(e, 0);
    // Tests the rendering, class and dictionary line the look-up left, so it must precede Restore;
    // a key not found gives false.
    const bool adjective =
        e.WordFound > 0 &&
        word_stage::Is_Ing_Adjective(e.WordClass, e.TargetWords.get(e.TargetIndex), e.DictionaryLine);
    before.Restore(e);
    return adjective;
}

} // namespace ombrix::enfi_chain

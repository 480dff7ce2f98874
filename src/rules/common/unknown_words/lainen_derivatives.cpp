// Unknown Finnish derivatives in -lainen and their inflected forms: the place is looked up without
// the suffix and its translation gets " resident" or " person", with the number and genitive of
// the ending.
#include "rules/common/base_forms/base_forms.h"
#include "rules/common/unknown_words/stages.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// A look-up of `LookupKey` less `cut` characters with `ending` appended; cut 0: no look-up.
struct PlaceTry {
    int cut;
    std::string_view ending;
};

/// One ending of a -lainen derivative: the look-ups of the place without it, and what a hit gets.
struct LainenEnding {
    std::string_view endings; // blank-delimited, all of one length
    PlaceTry first;
    PlaceTry second;           // tried on a miss: a place in -i (lahte -> lahti)
    std::string_view appended; // after the place's translation
    int word_class;            // 0: the look-up's class stands
    bool plural;
    bool genitive;
};

constexpr LainenEnding kIlevia{" ilevia ilevi\xE4 ", {6, ""}, {}, "", 5, true, false};
constexpr LainenEnding kLaisia{" laisia l\xE4isi\xE4 ", {6, ""}, {7, "i"}, " resident", 1, true, false};
constexpr LainenEnding kLaiset{" laiset l\xE4iset ", {6, ""}, {7, "i"}, " person", 1, true, false};
constexpr LainenEnding kLaisten{" laisten l\xE4isten ", {7, ""}, {8, "i"}, " resident", 1, true, true};
constexpr LainenEnding kElainen{" elainen el\xE4inen ", {7, "i"}, {}, " resident", 0, false, false};
constexpr LainenEnding kLainen{" lainen l\xE4inen ", {6, ""}, {}, " resident", 0, false, false};
constexpr LainenEnding kLaista{" laista l\xE4ist\xE4 ", {6, ""}, {}, " resident", 1, false, false};

/// The look-ups of one ending's place (the second only on a miss); true on a hit.
bool Look_Up_Place(Engine& e, const LainenEnding& r) {
    LookUp(e, r.first.cut, std::string(r.first.ending));
    if (!Found(e) && r.second.cut > 0) LookUp(e, r.second.cut, std::string(r.second.ending));
    return Found(e);
}

/// What the ending adds to the place's translation; the word is then complete.
Flow Complete(Engine& e, const LainenEnding& r) {
    if (r.word_class > 0) e.WordClass = r.word_class;
    Append(e, r.appended);
    if (r.genitive) e.GenitiveMarks.set(e.TargetIndex, 1);
    if (r.plural) e.PluralFlag = 1;
    return Flow::Leave;
}

/// A plain rule: the ending, its look-ups, and on a hit its completion.
Flow Try_Ending(Engine& e, const LainenEnding& r) {
    if (!EndsInOneOf(e, r.endings) || !Look_Up_Place(e, r)) return Flow::GoOn;
    return Complete(e, r);
}

} // namespace

Flow Translate_Lainen_Derivatives(Engine& e) {
    if (Try_Ending(e, kIlevia) == Flow::Leave) return Flow::Leave;
    if (Try_Ending(e, kLaisia) == Flow::Leave) return Flow::Leave;
    if (Try_Ending(e, kLaiset) == Flow::Leave) return Flow::Leave;

    // -laisten always ends here: a place that is not found is written as it stands.
    if (EndsInOneOf(e, kLaisten.endings)) {
        if (!Look_Up_Place(e, kLaisten)) {
            e.WordFound = 1;
            e.TargetIndex += 1;
            SetSlot(e, CutRight(e.LookupKey, kLaisten.first.cut));
        }
        return Complete(e, kLaisten);
    }

    // -elainen: only the place in -i (lahtelainen -> lahti).
    if (Try_Ending(e, kElainen) == Flow::Leave) return Flow::Leave;

    // -lainen: the place, or else (for a word in lower case) a noun stem before the suffix
    // whose translation is the headword itself, a name.
    if (EndsInOneOf(e, kLainen.endings)) {
        if (Look_Up_Place(e, kLainen)) return Complete(e, kLainen);
        if (!StartsWithCapital(e)) {
            const int target_before = e.TargetIndex;
            int stem_class = 5;
            int cut = 6;
            std::string ending;
            Look_Up_Finnish_Noun_Stem(e, stem_class, cut, ending);
            if (Found(e) && Slot(e) == e.CurrentEntryKey) return Complete(e, kLainen);
            // A stem that is no name is given up, so that nothing of it stays for the later
            // stages to write beside.
            if (e.TargetIndex > target_before) e.TargetIndex = target_before;
            e.WordFound = 0;
        }
        e.LookupKey = e.SavedWord;
    }

    return Try_Ending(e, kLaista);
}

} // namespace ombrix::unknown_words

// Hyphenated words, the last resort: every part between hyphens translated by itself, left to
// right, and the English of all parts joined by blanks into the word's first slot. A part that
// is not a noun, name or adjective, or a last part that nothing translates, gives the word up.
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_fi {

namespace {

/// Prepositions and possessives that lead a part's English phrase ("my house").
constexpr std::string_view kPhraseLeads = " in on at for to my your our their his her its ";

/// One part: looked up, analysed, or copied; answers whether it is accepted.
bool Translate_Part(Engine& e, const std::string& part, const std::string& parts_left, int first_slot) {
    std::string& key = e.LookupKey;
    e.WordFound = 0;
    key = part;
    // A number stays as it is.
    if (Val(key) > 0) Write(e, key, cls::ProperNoun);
    if (!Found(e)) LookUp(e, 0);
    if (e.WordClass == cls::Other && StartsWithCasePreposition(e, Slot(e))) Detach_Leading_Preposition(e);
    // The first part in the genitive: its base with an apostrophe.
    if (EndsWith(key, "n") && !Found(e) && e.TargetIndex == first_slot - 1) {
        LookUp(e, 1);
        if (Found(e)) SetSlot(e, Slot(e) + "'");
    }
    if (e.WordClass == cls::Unnamed && Found(e)) {
        e.WordClass = cls::Noun;
        Mark(e, first_slot);
    }
    if (!Found(e)) {
        key = part;
        Analyse_Inflection(e);
        // An analysis that kept a hyphen is no translation of the part.
        if (InStr(Slot(e), "-") > 0 && e.WordFound == 1) SetSlot(e, part);
    }
    // A phrase of several words: a leading preposition or possessive waits for the word.
    if (InStr(Slot(e), " ") > 0 && e.WordClass == cls::Other && Found(e)) {
        const std::string slot = Slot(e);
        const int b = InStr(slot, " ");
        if (InStr(kPhraseLeads, " " + Left(slot, b)) > 0) {
            e.PendingWord = Left(slot, b - 1);
            SetSlot(e, Mid(slot, b + 1));
        }
        if (StartsWith(Slot(e), "the ")) SetSlot(e, Mid(Slot(e), 5));
        e.WordClass = cls::ProperNoun;
    }
    // A part that nothing translates is copied when more parts follow, or when the word is
    // capitalised (a name, a model number).
    if (InStr(parts_left, "-") > 0 && !Found(e)) Write(e, key, cls::ProperNoun);
    if (word_stage::IsCapitalised(Token(e)) && !Found(e)) Write(e, key, cls::ProperNoun);
    // Only the last part keeps a genitive mark.
    if (!parts_left.empty() && Found(e) && e.GenitiveMarks.get(e.TargetIndex) > 0) Mark(e, e.TargetIndex, 0);
    if (e.WordClass == cls::Unnamed && Found(e)) {
        e.WordClass = cls::Noun;
        Mark(e, e.TargetIndex);
    }
    if (e.WordClass != cls::Adjective && e.WordClass > cls::ProperNoun) e.WordFound = 0;
    return Found(e);
}

} // namespace

void Translate_Hyphen_Word_Parts(Engine& e) {
    e.LookupKey = e.LastHyphenWord;
    std::string parts_left = e.LastHyphenWord + "-";
    const int first_slot = e.TargetIndex + 1;
    while (true) {
        const int hyphen = InStr(parts_left, "-");
        const std::string part = LCase(Left(parts_left, hyphen - 1));
        parts_left = Mid(parts_left, hyphen + 1);
        if (!Translate_Part(e, part, parts_left, first_slot)) {
            // The word is given up with every slot of the loop.
            SetTgt(e, first_slot, "");
            e.TargetIndex = first_slot - 1;
            e.PendingWord.clear();
            e.Tense = 0;
            e.PluralFlag = 0;
            return;
        }
        if (e.TargetIndex > first_slot) {
            SetTgt(e, first_slot, e.TargetWords.get(first_slot) + " " + Slot(e));
            e.TargetIndex -= 1;
            Mark(e, e.TargetIndex, e.GenitiveMarks.get(e.TargetIndex + 1));
        }
        if (parts_left.empty()) return;
    }
}

} // namespace ombrix::analysers_fi

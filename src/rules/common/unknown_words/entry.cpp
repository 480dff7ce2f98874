// Entry of the unknown-word fall-back: its guards, the short-word copy, the second whole-word
// look-up and the order of its stages.
#include "core/do_events.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <iterator>

namespace ombrix {

using namespace word_stage;
using namespace unknown_words;

namespace {

/// Surnames that stay as they are typed: split into parts they would read as common words.
constexpr std::string_view kListedSurnames[] = {"kivim\xE4ki"};

/// A short word is copied as a name. Typed as a name in the genitive (`MayBeGenitiveName`; in
/// English text any capitalised word), a final "in" or "n" is taken off and marked; a
/// lower-case word ("luen", "töihin") or a Finnish name of its own ("Ken Pizzini", a last
/// "Assaf Gordon") is copied as it stands.
void Copy_Short_Word(Engine& e) {
    e.WordFound = 1;
    e.TargetIndex += 1;
    std::string word = e.LookupKey;
    e.WordClass = cls::ProperNoun;
    const std::string& typed = Token(e);
    const bool name = SourceIsFinnish(e) ? MayBeGenitiveName(e)
                                         : !typed.empty() && IsLetter1252(typed.front()) && IsCapitalised(typed);
    const int genitive = !name ? 0 : EndsWith(word, "in") ? 2 : EndsWith(word, "n") ? 1 : 0;
    if (genitive > 0) {
        word = CutRight(word, genitive);
        e.GenitiveMarks.set(e.TargetIndex, 1);
    }
    SetSlot(e, word);
}

/// The general analysis starts: the next word slot written must be odd.
void Start_General_Analysis(Engine& e) {
    e.LookupKey = Lower(e);
    e.CompoundAnalysisStarted = 1;
    if (e.TargetIndex > 0 && e.TargetIndex % 2 == 1) {
        e.TargetIndex += 1;
        SetSlot(e, " ");
    }
}

/// A key of fewer than 5 characters is no compound: it is written as it is.
Flow Copy_Short_Key(Engine& e) {
    if (Len(e.LookupKey) >= 5) return Flow::GoOn;
    Write(e, e.LookupKey, cls::Other);
    return Flow::Leave;
}

} // namespace

void Split_Finnish_Compound(Engine& e) {
    DoEvents(e);
    e.WordFound = 0;
    if (Len(e.LookupKey) < 8) {
        Copy_Short_Word(e);
        return;
    }
    if (InStr(e.LookupKey, ":") > 0) return;
    // A word is taken up once: a second caller for the same word leaves it as the first left it.
    if (e.SourceIndex == e.LastSplitSourceIndex) return;
    e.LastSplitSourceIndex = e.SourceIndex;

    e.LookupKey = Lower(e);
    e.SavedWord = e.LookupKey;
    LookUp(e, 0);
    if (Found(e)) return;
    // From here on the parts of the word may be analysed at the word's own target position.
    e.CompoundReanalysis = true;
    if (std::find(std::begin(kListedSurnames), std::end(kListedSurnames), e.LookupKey) !=
        std::end(kListedSurnames))
        return;

    if (Translate_Lais_Endings(e) == Flow::Leave) return;
    if (TargetIsFinnish(e) && Apply_English_Word_Fallbacks(e) == Flow::Leave) return;
    if (TargetIsEnglish(e) && Translate_Hyphenated_Finnish_Word(e) == Flow::Leave) return;
    if (Refuse_Unsplittable_Key(e) == Flow::Leave) return;
    if (Translate_Fake_Prefix(e) == Flow::Leave) return;
    if (SourceIsFinnish(e) && Translate_Lainen_Derivatives(e) == Flow::Leave) return;
    if (Split_At_First_Noun_Part(e) == Flow::Leave) return;
    if (Split_Lais_Compound(e) == Flow::Leave) return;

    Start_General_Analysis(e);
    if (Translate_General_Fixed_Endings(e) == Flow::Leave) return;
    if (Copy_Short_Key(e) == Flow::Leave) return;
    if (Apply_Genitive_And_Lais_Rules(e) == Flow::Leave) return;
    if (Apply_Compound_Tail_Rules(e) == Flow::Leave) return;
    if (Apply_Capital_And_Name_Rules(e) == Flow::Leave) return;
    if (Apply_Case_Ending_Retries(e) == Flow::Leave) return;
    Search_Compound_Parts(e);
}

void unknown_words::Search_Compound_Parts(Engine& e) {
    if (Prepare_Part_Search(e) == Flow::Leave) return;
    if (Split_In_Two(e) == Flow::Leave) return;
    if (Retry_Longest_First_Part(e) == Flow::Leave) return;
    if (Split_In_Parts(e) == Flow::Leave) return;
    Write_Unsplit_Word(e);
}

} // namespace ombrix

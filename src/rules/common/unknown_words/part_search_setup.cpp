// Set-up of the search for a compound's parts, the tables of fixed first parts, and words built
// on -ilais- (the part after it translated, the place before it kept as typed).
#include "core/do_events.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/unknown_words/stages.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <unordered_map>

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// An index over a table of heads, built once: the first entry of each head wins.
class HeadIndex {
  public:
    explicit HeadIndex(std::span<const CompoundHead> heads) {
        for (const CompoundHead& h : heads) {
            index_.emplace(h.finnish, &h);
            shortest_ = std::min(shortest_, h.finnish.size());
            longest_ = std::max(longest_, h.finnish.size());
        }
    }
    const CompoundHead* find(std::string_view head) const {
        // The part search asks about every length of a word's front; one of a length that no
        // head has cannot be one, and is not hashed.
        if (head.size() < shortest_ || head.size() > longest_) return nullptr;
        const auto it = index_.find(head);
        return it == index_.end() ? nullptr : it->second;
    }

  private:
    std::unordered_map<std::string_view, const CompoundHead*> index_;
    size_t shortest_ = std::string_view::npos;
    size_t longest_ = 0;
};

/// The part after "ilais" or "iläis" is translated; the characters before it stay as typed.
Flow Translate_Ilais_Word(Engine& e) {
    e.LookupKey = Lower(e);
    e.MatchPos = InStr(e.LookupKey, "ilais");
    if (e.MatchPos == 0) e.MatchPos = InStr(e.LookupKey, "il\xE4is");
    if (e.MatchPos == 0) return Flow::GoOn;
    e.LookupKey = DropFirst(e.LookupKey, e.MatchPos + 4);
    LookUp(e, 0);
    if (!Found(e) && InStr(e.LookupKey, "-") > 0) Translate_Finnish_Hyphen_Word(e);
    if (!Found(e)) Analyse_Inflection(e);
    if (!Found(e)) return Flow::GoOn;
    SetSlot(e, Left(Token(e), e.MatchPos - 1) + " " + Slot(e));
    return Flow::Leave;
}

} // namespace

const CompoundHead* Find_Compound_Prefix(std::string_view head) {
    static const HeadIndex index{kCompoundPrefixes};
    return index.find(head);
}

const CompoundHead* Find_Special_Head(std::string_view base) {
    static const HeadIndex index{kSpecialHeads};
    return index.find(base);
}

Flow Prepare_Part_Search(Engine& e) {
    e.CompoundSplitFlag = 1;
    e.FoundHeadword = Token(e);
    e.LookupKey = Lower(e);
    DoEvents(e);
    e.SourceLetter = UCase(Mid(e.ModeString, 8, 1));
    e.WordLength = Len(e.LookupKey);
    e.CompoundWord = e.LookupKey;
    e.SplitWord = e.LookupKey;
    e.SavedWord.clear();
    e.MatchedSplitPos = 0;
    e.PartsText.clear();
    e.PartMatched = false;
    e.PartStartSlot = e.TargetIndex + 1;
    e.PendingWord.clear();

    if (Translate_Ilais_Word(e) == Flow::Leave) return Flow::Leave;

    // The word goes to the two-part split; no look-up runs before it takes the word back.
    DoEvents(e);
    e.LoopTargetIndex = e.TargetIndex;
    e.LastEntryList = e.SplitWord;
    e.LookupKey = e.SplitWord;
    return Flow::GoOn;
}

} // namespace ombrix::unknown_words

// Compounds that end in a fixed last part (-ajat times, -oikeus court, -kirkossa in the church ...):
// the word without it is looked up and the English of the last part appended; and words typed
// with a soft hyphen.
#include "rules/common/unknown_words/stages.h"

#include "rules/vocabulary.h"

#include <span>

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// One fixed last part: the look-ups of the word without it (the second on a miss; cut 0: none),
/// and what a hit gets.
struct CompoundTail {
    std::string_view tail;
    int cut;
    std::string_view ending;
    int second_cut;
    std::string_view appended;
    int word_class; // 0: the look-up's class stands
    bool plural;
    bool genitive;
    std::string_view pending; // empty: `PendingWord` stays
};

// Before the soft-hyphen rule.
constexpr CompoundTail kTailsBeforeSoftHyphen[] = {
    {"ajat", 4, "", 0, " time", 1, true, false, ""},
    {"henkisen", 8, "", 0, " person", 1, false, true, ""},
    {"oikeus", 6, "nen", 10, " court", 1, false, false, ""},
    {"kirkossa", 8, "", 0, " church", 1, false, false, "in"},
    {"kohtaa", 6, "", 0, " place", 1, false, false, ""},
    {"lennon", 6, "", 0, " flight", 1, false, true, ""},
    // The -lainen adjective rebuilt in front of the tail: kiinalaiskoneen -> kiinalainen.
    {"laiskoneen", 7, "nen", 0, " plane", 1, false, true, ""},
    {"laiskonetta", 8, "nen", 0, " plane", 0, false, false, ""},
};
// After it.
constexpr CompoundTail kTailsAfterSoftHyphen[] = {
    {"nen", 3, "", 0, "", 0, false, false, ""},
    {"selle", 5, "", 0, "", 0, false, false, "to"},
    {"lupaa", 5, "", 0, " permit", 0, false, false, ""},
    {"kanta", 5, "", 0, " population", 0, false, false, ""},
};

constexpr std::string_view kChurch = "kirkossa";

/// What the last part adds to the translation of the word without it.
Flow Complete(Engine& e, const CompoundTail& t) {
    Append(e, t.appended);
    if (t.plural) e.PluralFlag = 1;
    if (t.genitive) e.GenitiveMarks.set(e.TargetIndex, 1);
    if (t.word_class > 0) e.WordClass = t.word_class;
    if (!t.pending.empty()) e.PendingWord = std::string(t.pending);
    return Flow::Leave;
}

Flow Try_Tails(Engine& e, std::span<const CompoundTail> tails) {
    for (const CompoundTail& t : tails) {
        if (!EndsWith(e.LookupKey, t.tail)) continue;
        LookUp(e, t.cut, std::string(t.ending));
        if (!Found(e) && t.second_cut > 0) LookUp(e, t.second_cut);
        // A capitalised word in -kirkossa names its church: the name is kept as typed.
        if (!Found(e) && t.tail == kChurch && StartsWithCapital(e))
            Write(e, CutRight(Token(e), Len(kChurch)), cls::Noun);
        if (Found(e)) return Complete(e, t);
    }
    return Flow::GoOn;
}

/// A word typed with a soft hyphen: known without it, or as the parts on both sides of it (a
/// Finnish word only). Gives Leave when the word is written.
Flow Translate_Soft_Hyphen_Word(Engine& e) {
    e.MatchPos = InStr(e.LookupKey, std::string(1, kSoftHyphen));
    if (e.MatchPos == 0) return Flow::GoOn;
    // Only the first soft hyphen is taken out.
    e.LookupKey = Left(e.LookupKey, e.MatchPos - 1) + Mid(e.LookupKey, e.MatchPos + 1);
    LookUp(e, 0);
    if (Found(e)) return Flow::Leave;
    e.LookupKey = Left(e.LookupKey, e.MatchPos - 1);
    LookUp(e, 0);
    if (Found(e)) {
        if (SourceIsFinnish(e)) {
            e.LookupKey = LCase(Mid(Token(e), e.MatchPos + 1));
            LookUpPart(e);
            if (!Found(e) && !e.LookupKey.empty()) Analyse_Inflection(e);
            if (Found(e)) {
                e.TargetWords.set(e.TargetIndex - 1, Tgt(e, e.TargetIndex - 1) + " " + Slot(e));
                e.TargetIndex -= 1;
                return Flow::Leave;
            }
            GiveUpPart(e);
        } else {
            Withdraw(e);
        }
    }
    e.LookupKey = e.SavedWord;
    return Flow::GoOn;
}

} // namespace

Flow Apply_Compound_Tail_Rules(Engine& e) {
    if (Try_Tails(e, kTailsBeforeSoftHyphen) == Flow::Leave) return Flow::Leave;
    if (Translate_Soft_Hyphen_Word(e) == Flow::Leave) return Flow::Leave;
    return Try_Tails(e, kTailsAfterSoftHyphen);
}

} // namespace ombrix::unknown_words

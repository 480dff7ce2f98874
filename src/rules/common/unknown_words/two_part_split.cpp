// The two-part split: the word cut at every position, shortest first part first, and the first
// cut whose first and last parts are both found written as one slot.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// Genitive and compound-joint forms of a first part, tested on the part as cut, each giving
/// the key of the base form to look up.
struct HeadRepair {
    std::string_view ending;
    int cut;
    std::string_view base_ending; // empty: the consonant before the last vowel is doubled
};
constexpr HeadRepair kHeadRepairs[] = {
    {"n", 2, {}},       // katon -> katto
    {"nnan", 3, "ta"},  // kunnan -> kunta
    {"sten", 4, "nen"}, // ihmisten -> ihminen
    {"don", 3, "to"},   // aidon -> aito
    {"mis", 1, "nen"},  // ihmis -> ihminen
};

/// Looks the first part up, then its repaired forms while none is found.
void Look_Up_Head(Engine& e, const std::string& head) {
    e.LookupKey = head;
    LookUp(e, 0);
    for (const HeadRepair& r : kHeadRepairs) {
        if (Found(e) || !EndsWith(head, r.ending)) continue;
        // The "n" of a genitive dropped and the consonant before the last vowel doubled.
        const std::string base_ending = r.base_ending.empty()
                                            ? Mid(head, e.SplitPos - 2, 1) + Mid(head, e.SplitPos - 1, 1)
                                            : std::string(r.base_ending);
        e.LookupKey = CutRight(head, r.cut) + base_ending;
        LookUp(e, 0);
        e.LookupKey = head;
    }
}

/// The first part's fixed translations: "voi" read as "can" is butter here, and listed heads
/// take the English of the table.
void Fix_Head_Translation(Engine& e, const std::string& head) {
    if (Slot(e) == "can" && head == "voi") SetSlot(e, "butter");
    if (const CompoundHead* listed = Find_Compound_Prefix(head)) SetSlot(e, std::string(listed->english));
}

/// Words at the front of the last part's translation move out: "to be", a possessive, a
/// preposition and the article after it. Gives Leave when "to be" has written the word.
Flow Move_Leading_Words_Of_Tail(Engine& e) {
    std::string tail = Slot(e);
    e.ListPos = InStr(tail, " ");
    if (StartsWith(tail, "to be ") && e.WordClass == cls::Other) {
        e.PendingWord = "to be";
        tail = DropLeadingArticles(DropFirst(tail, 6));
        e.TargetWords.set(e.TargetIndex - 1, "to be the " + Tgt(e, e.TargetIndex - 1) + " " + tail);
        e.TargetIndex -= 1;
        return Flow::Leave;
    }
    const std::string first = Left(tail, e.ListPos);
    if (InStr(" my your our their his her its ", " " + first) > 0) {
        e.PendingWord = Left(tail, e.ListPos - 1);
        tail = DropFirst(tail, e.ListPos);
    }
    if (StartsWith(tail, "to be ") && e.WordClass == cls::Other) e.ListPos = 6;
    if (e.PendingWord == "to be" || InStr(e.EnglishCasePrepositions, " " + Left(tail, e.ListPos)) > 0) {
        e.PendingWord = Left(tail, e.ListPos - 1);
        tail = DropFirst(tail, e.ListPos);
        e.BlankPos = InStr(tail, " ");
        if (e.BlankPos > 0 &&
            InStr(" a an the my your our their his her its as with ", " " + Left(tail, e.BlankPos)) > 0) {
            e.PendingWord += " " + Left(tail, e.BlankPos - 1);
            tail = DropFirst(tail, e.BlankPos);
        }
    }
    SetSlot(e, tail);
    return Flow::GoOn;
}

/// A last part that begins with the first part's genitive "n" and a consonant is tried without
/// the "n". Gives Leave when the parts were joined.
Flow Retry_Tail_Without_Genitive_N(Engine& e) {
    if (Found(e) || FirstChars(e.LookupKey, 1) != "n" || InStr("aeiouy\xE4\xF6", Mid(e.LookupKey, 2, 1)) > 0)
        return Flow::GoOn;
    e.WorkWord = e.LookupKey;
    e.LookupKey = DropFirst(e.LookupKey, 1);
    LookUp(e, 0);
    if (!Found(e) && InStr(e.LookupKey, "-") > 0) Translate_Finnish_Hyphen_Word(e);
    if (!Found(e)) Analyse_Inflection(e);
    if (Found(e)) {
        JoinParts(e);
        return Flow::Leave;
    }
    e.LookupKey = e.WorkWord;
    return Flow::GoOn;
}

/// One cut after `SplitPos` characters. Gives Leave when the word is written.
Flow Try_Cut(Engine& e) {
    const std::string head = Left(e.SplitWord, e.SplitPos);
    Look_Up_Head(e, head);
    if (!Found(e)) return Flow::GoOn;
    e.HeadSplitPos = e.SplitPos;
    Fix_Head_Translation(e, head);

    // The last part; a verb or an adverbial is no last part.
    e.LookupKey = DropFirst(e.SplitWord, e.SplitPos);
    if (InList(" lais l\xE4is ", FirstChars(e.LookupKey, 4))) e.LookupKey = DropFirst(e.LookupKey, 4);
    LookUpPart(e);
    if (Found(e) && (e.WordClass == cls::Verb || e.WordClass == cls::Adverbial)) Withdraw(e);

    if (Found(e) && InStr(Slot(e), " ") > 0 && Move_Leading_Words_Of_Tail(e) == Flow::Leave)
        return Flow::Leave;
    if (Retry_Tail_Without_Genitive_N(e) == Flow::Leave) return Flow::Leave;

    // Before a Finnish target a last part that is no noun or name leaves the word as typed.
    if (TargetIsFinnish(e) && Found(e) && e.WordClass > cls::ProperNoun) {
        e.TargetIndex -= 1;
        SetSlot(e, Token(e));
        e.WordClass = cls::Other;
        return Flow::Leave;
    }
    if (Found(e)) {
        // "ajat" read as the verb: times.
        if (Slot(e) == "you drive") {
            SetSlot(e, "time");
            e.PluralFlag = 1;
            e.WordClass = cls::Noun;
        }
        if (!e.PendingWord.empty()) {
            e.TargetWords.set(e.TargetIndex - 1, e.PendingWord + " " + Tgt(e, e.TargetIndex - 1));
            e.PendingWord.clear();
        }
        e.TargetWords.set(e.TargetIndex - 1, Tgt(e, e.TargetIndex - 1) + " " + Slot(e));
        e.TargetIndex -= 1;
        return Flow::Leave;
    }
    // No last part: the first part is given up, its translation kept for the second chance.
    e.WorkWord = Slot(e);
    GiveUpPart(e);
    return Flow::GoOn;
}

} // namespace

Flow Split_In_Two(Engine& e) {
    e.SplitWord = e.LastEntryList;
    e.TargetIndex = e.LoopTargetIndex;
    e.MatchPos = 0;
    e.HeadSplitPos = 0;
    e.WorkWord.clear();
    e.LookupKey = Lower(e);
    const int last = Len(e.LookupKey) - 3;
    for (e.SplitPos = 3; e.SplitPos <= last; ++e.SplitPos)
        if (Try_Cut(e) == Flow::Leave) return Flow::Leave;
    return Flow::GoOn;
}

} // namespace ombrix::unknown_words

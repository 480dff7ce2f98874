// Sentence adverbs and the place of "still": a held-back "is" agrees with a plural subject, a
// Finnish sentence adverb one or two words ahead joins the held-back auxiliary as its English
// word ("has" -> "has already") and leaves the source, and "still" right after a verb (or a verb
// and its object) moves in front of the verb, or behind a leading form of be.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix {

namespace {

using namespace fien_rules;

/// The Finnish sentence adverbs taken from ahead of the current word, and their English.
struct SentenceAdverb {
    std::string_view finnish;
    std::string_view english; // appended to the pending word, with its leading blank
};
constexpr SentenceAdverb kSentenceAdverbs[] = {
    {"jo", " already"},   {"nyt", " now"},    {"yh\xE4", " still"},
    {"my\xF6s", " also"}, {"taas", " again"}, {"j\xE4lleen", " again"},
};
constexpr WordList kSentenceAdverbList = " jo yh\xE4 my\xF6s taas nyt j\xE4lleen ";

/// "still" goes into the verb slot k: in front of the verb ("still went", "still to go"), or
/// right behind a leading form of be ("is still going"); the slot of "still" is given up.
/// Answers false when the verb group begins with another auxiliary ("has gone").
bool PutStillInto(Engine& e, int k) {
    int blank = 0;
    assign(blank, [&] { return PositionOf(Tgt(e, k), ' '); });
    if (holds([&] { return Left(Tgt(e, k), 3) == "to "; })) blank = 0;
    if (blank == 0) {
        AssignW(e, k, [&] { return "still " + Tgt(e, k); });
        MoveBack(e, 2);
        return true;
    }
    std::string head;
    assign(head, [&] { return Left(Tgt(e, k), blank); });
    if (!holds([&] { return InStr(" is am are was were ", " " + head) > 0; })) return false;
    // Once, after the leading form of be: the same letters later in the group stay as they are.
    AssignW(e, k, [&] { return head + "still " + Mid(Tgt(e, k), blank + 1); });
    MoveBack(e, 2);
    return true;
}

} // namespace

void Place_Still_Already_Adverb(Engine& e, int& Fired) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    // A held-back "is" after a plural subject: "are".
    if (e.PendingWord == "is" && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0)
        e.PendingWord = "are";
    // A sentence adverb one or two words ahead (the farther one when both are).
    int k = 0;
    if (InWords<kSentenceAdverbList>(Src(e, j + 2)) && j + 2 <= e.SourceLast) k = 2;
    if (InWords<kSentenceAdverbList>(Src(e, j + 4)) && j + 4 <= e.SourceLast) k = 4;
    if (k > 0) {
        const std::string adverb = Src(e, j + k);
        for (const SentenceAdverb& a : kSentenceAdverbs)
            if (adverb == a.finnish) e.PendingWord += a.english;
        // The word between takes the adverb's place, so the adverb itself is never translated.
        if (k == 4) SetSrc(e, j + 4, Src(e, j + 2));
        MoveOn(e, 2);
    }
    // "still" right after a verb.
    const bool still = e.TargetWords.get(i) == "still";
    if (still && LastCodeIs(e, code::Verb) && PutStillInto(e, i - 2)) {
        Fired = 1;
        return;
    }
    // ... or after a verb and its object, which keeps its slot.
    if (still && CodesEndIn(e, Seq<code::Verb, code::Noun>) && PutStillInto(e, i - 4)) Fired = 1;
}

} // namespace ombrix

// The preposition of a Finnish adessive word (-lla/-llä): "on" by default, "in", "by" or "with"
// from the previous preposition, a capital letter, the word's ending and its dictionary form.
// A failing statement ends the choice; what it chose so far stands.
#include "rules/common/base_forms/adessive_lists.h"
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/en_fi/place_names.h"

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

/// The first listed ending of the word decides; false when none is listed.
bool Choose_By_Ending(Engine& e, std::span<const AdessiveEnding> endings, const std::string& word) {
    for (const AdessiveEnding& ending : endings) {
        if (LastIn(word, ending.n, ending.list)) {
            e.PendingWord = ending.preposition;
            return true;
        }
    }
    return false;
}

void Choose_Adessive_Preposition(Engine& e, int Cut, const std::string& Ending) {
    // "olevan" after the word keeps whatever stands.
    if (Src(e, e.SourceIndex + 2) == "olevan") return;
    const std::string word = Token(e);
    // A capitalised word inside the sentence is a place: "in".
    if (e.TargetIndex > 1 && IsCapitalised(word)) {
        e.PendingWord = "in";
        return;
    }
    const std::string entry_key = e.LookupKey;
    if (Cut > 0) e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - Cut);
    e.LookupKey += Ending;
    if (e.PendingWord != "on"sv) return;

    // The previous word's preposition carries over.
    if (e.TargetIndex > 2 && Left(e.TargetWords[e.TargetIndex - 2], 3) == "by ") {
        e.PendingWord = "by";
        return;
    }
    if (e.PreviousPendingWord == "by") {
        e.PendingWord = "by";
        return;
    }
    if (e.PreviousPendingWord == "with") e.PendingWord = "with";
    if (e.PreviousPendingWord == "on") {
        e.PendingWord = "on";
        return;
    }
    if (e.PreviousPendingWord == "in" && IsAdessive(Prev(e))) {
        e.PendingWord = "in";
        return;
    }
    // On a lake: "in".
    if (InStr(e.CurrentEntry, "j\xE4rvi{") > 0) e.PendingWord = "in";
    // An open place that Finnish is on and English is in: "in the yard", "in the street".
    if (Is_Open_Place_Noun(e.CurrentEntryKey)) {
        e.PendingWord = "in";
        return;
    }

    if (Choose_By_Ending(e, kPlaceEndings, word)) return;
    if (LastChars(e.CurrentEntryKey, 4) == "meri") {
        e.PendingWord = "in";
        return;
    }
    if (Choose_By_Ending(e, kInstrumentEndings, word)) return;
    // Two endings more that take "by".
    if (LastChars(word, 5) == "k\xF6ll\xE4" || LastChars(word, 5) == "kolla") e.PendingWord = "by";
    e.LookupKey = entry_key;
}

} // namespace

} // namespace ombrix::base_forms

namespace ombrix {

void Choose_Preposition_For_Adessive(Engine& e, int& Cut, std::string& Ending) {
    guarded([&] { base_forms::Choose_Adessive_Preposition(e, Cut, Ending); });
}

} // namespace ombrix

// The look-ups of the finishing step's phrase search, with the ones that can only fail answered
// without searching.
#pragma once

#include "core/engine.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::word_stage {

/// Every key the phrase search of one word tries begins with the word's key and a blank
/// (`Start`), so every one of them is looked for in one bucket. A look-up whose texts all begin
/// with a text that no line of that bucket and no user word pair begins with can only fail: it
/// is not made, and the state is written as `Look_Up_Word` leaves it after a miss (the same
/// yields, the same sense preferences). Any other look-up is made as usual. The answer for
/// `Start` is kept for the run in `PhraseLines`, the ones for longer texts for the search.
class PhraseLookUps {
  public:
    PhraseLookUps(Engine& e, std::string_view key);

    /// `LookUp(e, cut, ending)` of `LookupKey`.
    void LookUp(Engine& e, int cut, const std::string& ending = {});
    /// `InBucket(e, text)`: whether a line of the current bucket begins with `text`.
    bool InBucket(Engine& e, const std::string& text);
    /// A look-up of `LookupKey` less `cut` characters and then `ending` can find nothing: its
    /// stem begins with `Start`, the current bucket is the one its fetch keeps, no line there and
    /// no word pair begins as its stem does; the key is neither a fixed name nor a case
    /// preposition.
    bool CannotFind(Engine& e, int cut, std::string_view ending);

  private:
    /// The current bucket is the one a fetch for `Start` keeps without fetching.
    bool BucketIsStarts(const Engine& e) const;
    /// No line of the current bucket (the one of `Start`) begins with `Start`.
    bool NoLineStartsAsKey(Engine& e);
    /// No line of the current bucket (the one of `Start`) begins with `text`, which begins with
    /// `Start`: from the answer for `text` or for a text it begins with, else (when `ask`) asked.
    bool NoLineStarts(Engine& e, std::string_view text, bool ask);
    /// No user word pair begins with `Start` (asked once).
    bool NoPairStarts(Engine& e);
    /// The case prepositions may hold a key that begins with `Start` (asked once).
    bool MayBeCasePreposition(const Engine& e);

    std::string Start;
    char Language;
    int StartNone = -1;
    int PairsNone = -1;
    int CasePreposition = -1;
    struct Answer {
        std::string text;
        bool none;
    };
    std::vector<Answer> Answers;
};

/// What `Look_Up_Word(e, cut, ending)` writes when neither a user word pair nor a headword
/// matches and the key is neither a fixed name nor a case preposition: its yields, its bucket
/// fetches, `WordFound` 0, `CurrentEntry` empty, `LookupText` and the sense preferences. The stem
/// (`LookupKey` less `cut`) must be three characters or longer and hold a blank. `bucket_kept`:
/// the current bucket is the one the fetches keep, so they only yield.
void Write_Failed_Look_Up(Engine& e, int cut, const std::string& ending, bool bucket_kept = false);

} // namespace ombrix::word_stage

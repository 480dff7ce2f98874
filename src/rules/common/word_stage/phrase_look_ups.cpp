// The look-ups of the finishing step's phrase search, with the ones that can only fail answered
// without searching.
#include "rules/common/word_stage/phrase_look_ups.h"

#include "core/do_events.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/vocabulary.h"

// Conditions join their tests with & so that every test runs, as the look-up's own do.
#pragma GCC diagnostic ignored "-Wparentheses"

#include <algorithm>

namespace ombrix::word_stage {

namespace {

// The one key holding a blank that the look-up writes as a fixed name.
constexpr std::string_view kFixedNameWithBlank = "linus torvalds";

} // namespace

PhraseLookUps::PhraseLookUps(Engine& e, std::string_view key)
    : Start(key), Language(Finnish_Mode(e.ModeString) ? 'S' : 'E') {
    Start += ' ';
    // Answers kept from an earlier search hold within the run that asked them.
    PhraseLineAnswers& kept = e.PhraseLines;
    if (e.FixedListsRun == 0 || kept.Run != e.FixedListsRun) {
        kept.Finnish.clear();
        kept.English.clear();
        kept.Run = e.FixedListsRun;
    }
}

bool PhraseLookUps::BucketIsStarts(const Engine& e) const {
    return Bucket_Fetch_Keeps(e, std::string_view(Start).substr(0, 3), Language);
}

bool PhraseLookUps::NoLineStartsAsKey(Engine& e) {
    if (StartNone < 0) {
        PhraseLineAnswers::Answers& kept = Language == 'S' ? e.PhraseLines.Finnish : e.PhraseLines.English;
        const auto it = e.PhraseLines.Run != 0 ? kept.find(Start) : kept.end();
        if (it != kept.end()) {
            StartNone = it->second ? 1 : 0;
        } else {
            StartNone = Bucket_Has_Line_Starting(e, Start) ? 0 : 1;
            if (e.PhraseLines.Run != 0) kept.emplace(Start, StartNone == 1);
        }
    }
    return StartNone == 1;
}

bool PhraseLookUps::NoLineStarts(Engine& e, std::string_view text, bool ask) {
    if (NoLineStartsAsKey(e)) return true;
    if (text == Start) return false;
    // A line that begins with `text` begins with every text that `text` begins with.
    for (const Answer& a : Answers) {
        if (a.none && text.starts_with(a.text)) return true;
        if (!a.none && text == a.text) return false;
    }
    if (!ask) return false;
    const bool none = !Bucket_Has_Line_Starting(e, text);
    Answers.push_back({std::string(text), none});
    return none;
}

bool PhraseLookUps::NoPairStarts(Engine& e) {
    // A pair is found only after a line end (LF or CR) of the pair text.
    if (PairsNone < 0) PairsNone = User_Pair_Line_Starts_With(e, Start) ? 0 : 1;
    return PairsNone == 1;
}

bool PhraseLookUps::MayBeCasePreposition(const Engine& e) {
    // The list holds " " & key & " " only where it holds " " & the key's first words & " ".
    if (CasePreposition < 0)
        CasePreposition = IsCasePreposition(e, std::string_view(Start).substr(0, Start.size() - 1)) ? 1 : 0;
    return CasePreposition == 1;
}

bool PhraseLookUps::CannotFind(Engine& e, int cut, std::string_view ending) {
    const std::string& key = e.LookupKey;
    // Every text the look-up searches begins with `Start`, and so with its three letters.
    if (Start.front() == ' ' || !BucketIsStarts(e)) return false;
    if (cut < 0 || static_cast<size_t>(cut) > key.size()) return false;
    std::string_view stem = std::string_view(key).substr(0, key.size() - static_cast<size_t>(cut));
    if (!stem.starts_with(Start)) return false;
    // The texts searched are the stem and the ending (the ending of the other vowel harmony, a
    // text in -ise with -ze instead): all begin with the stem, or with its words up to its last
    // blank when there is an ending or the text ends in "ise".
    if (ending == "0") ending = {};
    if (ending.find(' ') != std::string_view::npos) return false;
    if (!ending.empty() || EndsWith(stem, "ise")) stem = stem.substr(0, stem.rfind(' ') + 1);
    if (!NoLineStarts(e, stem, true)) return false;
    if (!NoPairStarts(e)) return false;
    if (key == kFixedNameWithBlank) return false;
    // A case preposition is written for a Finnish target whatever else the look-up finds.
    return !(ModeEndsIn(e, Language::Finnish) && MayBeCasePreposition(e) && IsCasePreposition(e, key));
}

void PhraseLookUps::LookUp(Engine& e, int cut, const std::string& ending) {
    if (CannotFind(e, cut, ending))
        Write_Failed_Look_Up(e, cut, ending, true);
    else
        word_stage::LookUp(e, cut, ending);
}

bool PhraseLookUps::InBucket(Engine& e, const std::string& text) {
    // No line of the bucket begins with a text that `text` begins with.
    if (Start.front() != ' ' && std::string_view(text).starts_with(Start) && BucketIsStarts(e) &&
        NoLineStarts(e, text, false))
        return false;
    return word_stage::InBucket(e, text);
}

void Write_Failed_Look_Up(Engine& e, int cut, const std::string& ending, bool bucket_kept) {
    // The steps of the look-up in its order, without the searches, which find nothing.
    DoEvents(e);
    e.WordFound = 0;
    const std::string_view key = e.LookupKey;
    e.CurrentEntry.clear();
    e.LookupText.assign(key.substr(0, static_cast<size_t>(std::max(0, Len(key) - std::max(0, cut)))));
    if (ending != "0") e.LookupText += ending;
    // The bucket fetch (before the sense preferences, when the text's first three characters
    // trimmed are not the key's) and again before the dictionary search; a kept bucket only
    // yields.
    auto fetch = [&] {
        if (bucket_kept) {
            DoEvents(e);
        } else {
            std::string text = e.LookupText;
            Load_Dictionary_Bucket(e, text);
        }
    };
    if (TrimView(std::string_view(e.LookupText).substr(0, 3)) != key.substr(0, 3)) fetch();
    Set_Sense_Preferences(e);
    DoEvents(e); // the user word pairs
    DoEvents(e); // the dictionary
    fetch();
    DoEvents(e);
    DoEvents(e);
}

} // namespace ombrix::word_stage

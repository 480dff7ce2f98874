// Splits after the shortest noun first part (street names among them) and after a -lainen adjective.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// A street-name tail after the name that the first part found: "-katu" is a road.
struct StreetTail {
    std::string_view rest;
    bool genitive;
    std::string_view pending;
    int word_class;
};
constexpr StreetTail kStreetTails[] = {
    {"nkatu", false, "", 1},  {"nkadun", true, "", 1},  {"nkadulla", false, "on", 9},
    {"katu", false, "", 1},   {"kadun", true, "", 1},   {"kadulla", false, "on", 9},
};

const StreetTail* Find_Street_Tail(std::string_view rest) {
    for (const StreetTail& t : kStreetTails)
        if (t.rest == rest) return &t;
    return nullptr;
}

/// `LookupKey` without its first character is tried by `analyse`; the key is put back when
/// that finds nothing.
template <typename Analyse> void Try_Without_First_Letter(Engine& e, Analyse analyse) {
    e.WorkWord = e.LookupKey;
    e.LookupKey = DropFirst(e.LookupKey, 1);
    analyse();
    if (!Found(e)) e.LookupKey = e.WorkWord;
}

/// The rest after a first part that stands in the slot. Gives Leave when the word is written.
Flow Complete_First_Part(Engine& e) {
    e.LookupKey = Right(e.SavedWord, Len(e.SavedWord) - e.SplitPos);
    if (const StreetTail* street = Find_Street_Tail(e.LookupKey)) {
        if (street->genitive) e.GenitiveMarks.set(e.TargetIndex, 1);
        if (!street->pending.empty()) e.PendingWord = std::string(street->pending);
        Append(e, " road");
        e.WordClass = street->word_class;
        return Flow::Leave;
    }
    // The whole word as the first part leaves no rest.
    if (e.LookupKey.empty()) {
        e.WordFound = 0;
        GiveUpPart(e);
        return Flow::GoOn;
    }
    LookUp(e, 0);
    // The genitive "n" of the first part may stand at the front of the rest.
    if (!Found(e) && StartsWith(e.LookupKey, "n")) Try_Without_First_Letter(e, [&] { LookUpPart(e); });
    if (!Found(e)) Analyse_Inflection(e);
    if (!Found(e) && StartsWith(e.LookupKey, "a"))
        Try_Without_First_Letter(e, [&] { Analyse_Inflection(e); });
    KeepNounsOnly(e);
    if (Found(e)) {
        JoinParts(e);
        return Flow::Leave;
    }
    e.WordFound = 0;
    GiveUpPart(e);
    return Flow::GoOn;
}

} // namespace

Flow Split_At_First_Noun_Part(Engine& e) {
    for (e.SplitPos = 3; e.SplitPos <= Len(e.SavedWord); ++e.SplitPos) {
        e.LookupKey = Left(e.SavedWord, e.SplitPos);
        LookUp(e, 0);
        // A verbal noun stem: kirjoittamis is looked up as kirjoittaminen.
        if (!Found(e) && EndsWith(e.LookupKey, "mis")) LookUp(e, 1, "nen");
        KeepNounsOnly(e);
        if (!Found(e)) continue;
        if (Complete_First_Part(e) == Flow::Leave) return Flow::Leave;
    }
    return Flow::GoOn;
}

Flow Split_Lais_Compound(Engine& e) {
    e.LookupKey = e.SavedWord;
    e.MatchPos = InStr(e.LookupKey, "lais");
    if (e.MatchPos == 0) e.MatchPos = InStr(e.LookupKey, "l\xE4is");
    if (e.MatchPos == 0) return Flow::GoOn;

    // The -lainen adjective (kiinalai & "nen"), or the place it is made of.
    e.LookupKey = Left(e.LookupKey, e.MatchPos + 2) + "nen";
    LookUp(e, 0);
    if (!Found(e)) LookUp(e, 6);
    if (!Found(e)) return Flow::GoOn;

    // The part after "lais", as typed.
    e.LookupKey = DropFirst(Token(e), e.MatchPos + 3);
    e.LaisSplitKey = e.LookupKey;
    LookUpPart(e);
    if (!Found(e) && InStr(e.LookupKey, "-") > 0) Translate_Finnish_Hyphen_Word(e);
    if (!Found(e) && !e.LookupKey.empty()) Analyse_Inflection(e);
    e.LookupKey = e.LaisSplitKey;
    if (!Found(e)) {
        GiveUpPart(e);
        return Flow::GoOn;
    }

    // A rest read as a phrase with a preposition in front: the preposition waits for the next
    // word, and an article after it goes.
    if (e.WordClass == cls::Other && InStr(Slot(e), " ") > 0) {
        e.MatchPos = InStr(Slot(e), " ");
        if (InStr(e.EnglishCasePrepositions, " " + Left(Slot(e), e.MatchPos)) > 0 ||
            StartsWith(Slot(e), "with ")) {
            e.PendingWord = Left(Slot(e), e.MatchPos - 1);
            SetSlot(e, DropLeadingArticles(DropFirst(Slot(e), e.MatchPos)));
        }
    }
    JoinParts(e);
    return Flow::Leave;
}

} // namespace ombrix::unknown_words

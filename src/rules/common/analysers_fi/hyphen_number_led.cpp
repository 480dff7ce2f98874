// Hyphenated words led by a number or a single character: road numbers, page counts, decades
// ("1980-luvulla", in the 1980s), ages ("5-vuotias", 5-year-old) in their case forms, number
// ranges, and the last part of the word looked up behind the number.
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_fi {

namespace {

/// What follows a decade in the elative ("1980-luvulta asti").
enum class FollowUps { None, Since, Beginning };

/// An age or decade ending: the text before it and the English suffix make the word.
struct NumberEnding {
    std::string_view ending;
    std::string_view suffix;
    std::string_view pending;
    int word_class;
    bool genitive;
    FollowUps follow_ups;
};
constexpr NumberEnding kNumberEndings[] = {
    {"-vuotiaita", "-year-olds", "", 2, false, FollowUps::None},
    {"-vuotiaalle", "-year-old", "to", 2, false, FollowUps::None},
    {"-vuotisessa", "-year-old", "in", 2, false, FollowUps::None},
    {"-vuotiaalla", "-year-old", "with", 2, false, FollowUps::None},
    {"-vuotiaat", "-year-olds", "", 2, false, FollowUps::None},
    {"-vuotiailla", "-year-olds", "with", 2, false, FollowUps::None},
    {"-vuotialla", "-year-old", "with", 2, false, FollowUps::None},
    {"-luvulta", "s", "from", 2, false, FollowUps::Since},
    {"-luvulla", "s", "in", 2, false, FollowUps::None},
    {"-luvun", "s", "", 2, true, FollowUps::Beginning},
    {"-luvuilta", "s", "from", 2, false, FollowUps::None},
    {"-luvulle", "s", "to", 2, false, FollowUps::None},
    {"-vuotiaiden", "-year-old", "", 2, true, FollowUps::None},
    {"-kuukautinen", "-month-old", "", 2, false, FollowUps::None},
    {"-vuotiana", "-year-old", "as", 2, false, FollowUps::None},
    {"-vuotias", "-year-old", "", 2, false, FollowUps::None},
    {"-vuotiaana", "-year-old", "as", 2, false, FollowUps::None},
    {"-vuotiaan", "-year-old", "", 5, true, FollowUps::None},
    {"-vuotiaasta", "-year-old", "from", 2, false, FollowUps::None},
};

/// A decade before "luvun" and the word after it: the English phrase before the decade.
struct DecadePhrase {
    std::string_view next;
    std::string_view lead;
};
constexpr DecadePhrase kDecadePhrases[] = {
    {"alusta", "from the beginning of the "},
    {"lopulta", "from the end of the "},
    {"lopussa", "at the end of the "},
};

/// "1980-luvulta asti / lähtien / saakka": since the 1980s, the postposition consumed.
void Since_Follow_Ups(Engine& e) {
    struct Since {
        std::string_view next;
        int word_class;
    };
    constexpr Since kSince[] = {{"asti", 8}, {"l\xE4htien", 1}, {"saakka", 1}};
    for (const Since& s : kSince) {
        if (Next(e) != s.next) continue;
        SetSlot(e, "since the " + Slot(e));
        e.WordClass = s.word_class;
        MoveOn(e, 2);
        e.PendingWord.clear();
    }
}

/// "1980-luvun alun": the beginning of the 1980s; "then" two slots back reads "since the".
void Beginning_Follow_Ups(Engine& e) {
    if (Next(e) == "alun") {
        SetSlot(e, "the beginning of the " + Slot(e));
        MoveOn(e, 2);
    }
    if (e.TargetIndex > 2 && Tgt(e, e.TargetIndex - 2) == "then") SetTgt(e, e.TargetIndex - 2, "since the");
}

} // namespace

Flow Hyphen_Number_Led_Rules(Engine& e, HyphenWord& h) {
    std::string& key = e.LookupKey;
    key = h.EntryWord;
    h.HyphenPosition = InStr(key, "-");
    const int first = h.HyphenPosition;
    if (!((first > 0) && (first < Len(key)) && ((first == 2) || (Val(Left(key, first - 1)) > 0))))
        return Flow::GoOn;
    h.SecondHyphenPosition = InStr(first + 1, key, "-");
    // A range ("5-10-vuotias") is split at its second hyphen.
    if (h.SecondHyphenPosition > 0 && IsDigit(Mid(key, first + 1, 1)))
        h.HyphenPosition = h.SecondHyphenPosition;
    const int p = h.HyphenPosition;
    const std::string tail = Mid(key, p + 1);
    const std::string number = Left(key, p - 1);

    if (tail == "tien") {
        Write(e, "highway " + number, cls::Unnamed);
        return Flow::Leave;
    }
    if (tail == "sivuinen") {
        Write(e, number + " page", cls::Adjective);
        return Flow::Leave;
    }
    if (tail == "luvun") {
        for (const DecadePhrase& d : kDecadePhrases) {
            if (Next(e) != d.next) continue;
            Write(e, std::string(d.lead) + number + "s", cls::Adverbial);
            MoveOn(e, 2);
            return Flow::Leave;
        }
    }
    if (LastIn(key, kDigits)) {
        Write(e, key, cls::Noun);
        return Flow::Leave;
    }

    for (const NumberEnding& n : kNumberEndings) {
        if (!EndsWith(key, n.ending)) continue;
        Write(e, CutRight(key, Len(n.ending)) + std::string(n.suffix), n.word_class);
        if (!n.pending.empty()) e.PendingWord = n.pending;
        if (n.genitive) Mark(e, e.TargetIndex);
        if (n.follow_ups == FollowUps::Since) Since_Follow_Ups(e);
        if (n.follow_ups == FollowUps::Beginning) Beginning_Follow_Ups(e);
        return Flow::Leave;
    }

    // The last part looked up behind the number (and a second part as typed: "3-D-tulostin").
    const int second = h.SecondHyphenPosition;
    key = Mid(key, second + 1);
    LookUp(e, 0);
    if (Found(e)) {
        SetSlot(e, Left(Token(e), second) + Slot(e));
        return Flow::Leave;
    }
    // A translative in -seksi: "to be" and the number before the base form in -nen.
    if ((key == LCase(Token(e))) & (LastChars(key, 5) == "seksi")) {
        key = Mid(key, p + 1);
        LookUp(e, 5, "nen");
        key = LCase(Token(e));
        if (Found(e)) {
            SetSlot(e, "to be " + Left(key, p) + Slot(e));
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_fi

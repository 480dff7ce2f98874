// Second block of the last inflection segment: third infinitives in -massa/-masta/-malla/-malta,
// locative cases after -kaan/-k채채n, essives with a possessive, -nsa/-ns채, past forms in -i,
// superlatives, passive participles, place names with a case ending, genitives of names, street
// names, names of waters, roads and villages, and at the end the name genitive of a capitalised
// word in -n/-in or the hand-off to the compound splitter.
#include "core/do_events.h"
#include "rules/fi_en/inflection/segment_7/segment_7.h"

#include "data/dictionary.h"
#include "rules/common/base_forms/base_forms.h"
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/fi_en/inflection/passive_participle.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool CaseEnding(Engine& e, int mode = 0) {
    std::string ending;
    skipping([&] { Analyse_Finnish_Case_Ending(e, mode, ending); });
    return Found(e);
}
Flow Pend(Engine& e, const std::string& p) {
    e.PendingWord = p;
    return Flow::Leave;
}
/// The preposition of a local case by the letter before the last of `word`: -lla "on", -ssa
/// "in", -sta "from".
std::string ByTheLetter(const std::string& word) {
    const std::string letter = MidOrNone(word, Len(word) - 1, 1);
    if (letter == "l") return "on";
    if (letter == "s") return "in";
    if (letter == "t") return "from";
    return "";
}
bool Typed(Engine& e) {
    return Capitalised(Near(e, 0));
}
/// The typed word less its last `n` characters.
std::string TypedLess(Engine& e, int n) {
    return word_stage::CutRight(Near(e, 0), n);
}

// Third infinitives in -massa/-m채ss채 and -masta/-m채st채.
Flow Inessives(Engine& e) {
    const int i = e.TargetIndex;
    if (KeyEnds(e, 5, " massa m\xE4ss\xE4 "_endings) && i > 1) {
        if (LastCode(e) == code::Auxiliary && FirstTrial(e, {lw(5, "a")})) {
            if (e.WordClass == cls::Verb) {
                e.IngFlag = 1;
                return Flow::Leave;
            }
            Withdraw(e);
        }
        if (EndsIn(Near(e, 2), 3, " ssa ss\xE4 "_endings) && FirstTrial(e, {lw(5, "a")})) {
            if (e.WordClass == cls::Verb) {
                e.Tense = 2;
                After(e, " by");
                return Flow::Leave;
            }
            Withdraw(e);
        }
        if (Left(PreviousEnglish(e), 3) == "in " && FirstTrial(e, {lw(3)})) return Pend(e, "in");
        if (InList(" was were ", PreviousEnglish(e)) && FirstTrial(e, {lw(5, "d\xE4"), vs(1, 5)})) {
            e.IngFlag = 1;
            return Flow::Leave;
        }
    }
    if (KeyEnds(e, 5, " massa m\xE4ss\xE4 "_endings) && FirstTrial(e, {lw(5, "a"), vs(1, 5)})) {
        if (e.WordClass == cls::Verb) {
            e.IngFlag = 1;
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (KeyEnds(e, 5, " masta m\xE4st\xE4 "_endings)) {
        if (i > 1 && Mark(e, i - 1) > 0) {
            if (FirstTrial(e, {lw(4, "inen")})) return Pend(e, "from");
            if (FirstTrial(e, {vs(1, 5), lw(7, "hd\xE4")})) {
                ParticipleForm(e, 2);
                e.WordClass = cls::PlaceParticiple;
                After(e, " by");
                return Flow::Leave;
            }
        }
        if ((EndsIn(Near(e, 2), 3, " sta st\xE4 "_endings) || LastCode(e) == code::Verb) &&
            FirstTrial(e, {lw(4, "inen")}))
            return Pend(e, "from");
    }
    if (KeyEnds(e, 5, " massa m\xE4ss\xE4 masta m\xE4st\xE4 "_endings) &&
        FirstTrial(e, {lw(3), lw(5, "pi"), vs(1, 5), lw(5, "a")})) {
        const std::string letter = Mid(e.LookupKey, Len(e.LookupKey) - 1, 1);
        if (letter == "s") e.PendingWord = "in";
        if (letter == "t") {
            e.PendingWord = "from";
            if (e.WordClass == cls::Verb) {
                ParticipleForm(e, 2);
                e.WordClass = cls::PlaceParticiple;
                After(e, " by");
            }
        }
        return Flow::Leave;
    }
    int by = 0;
    if (KeyEnds(e, 5, " malta m\xE4lt\xE4 "_endings) && (by = FirstTrial(e, {lw(5, "pi"), vs(1, 5)})) > 0) {
        if (by == 2) e.Tense = 3;
        return Pend(e, "from");
    }
    return Flow::GoOn;
}

// Third infinitives of all four local cases: the verb as an -ing form or the noun with its case.
Flow ThirdInfinitives(Engine& e, ClosingRun& run) {
    if (!KeyEnds(e, 5, " masta m\xE4st\xE4 malla m\xE4ll\xE4 massa m\xE4ss\xE4 malta m\xE4lt\xE4 "_endings))
        return Flow::GoOn;
    const int i = e.TargetIndex;
    if (FirstTrial(e, {lw(3)})) return Pend(e, ByTheLetter(e.LookupKey));
    if (i > 1 && e.SourceIndex + 2 < e.SourceLast) {
        // A next word too short for its case letters has none to match.
        const std::string next = Near(e, 2);
        const std::string& key = e.LookupKey;
        if (MidOrNone(key, Len(key) - 2, 2) == MidOrNone(next, Len(next) - 2, 2) &&
            Mark(e, i - 1) > 0 && FirstTrial(e, {lw(5, "a")})) {
            After(e, " by");
            e.Tense = 2;
            return Flow::Leave;
        }
    }
    if (i > 1 && e.PreviousWordClass == cls::Verb && FirstTrial(e, {lw(5, "pi")}))
        return Pend(e, ByTheLetter(e.LookupKey));
    FirstTrial(e, {lw(5, "a")});
    if (LastCode(e) == code::Verb && !Found(e) && FirstTrial(e, {lw(4, "inen")})) {
        const std::string letters = MidOrNone(run.SavedKey, Len(run.SavedKey) - 2, 2);
        std::string p;
        if (letters == "st") p = "from";
        else if (letters == "ss") p = "in";
        else if (letters == "ll") p = "on";
        else if (letters == "lt") p = "from";
        return Pend(e, p);
    }
    CutKey(e, 5);
    if (KeyEnds(e, 5, " matto m\xE4tt\xF6 "_endings) && !Found(e)) {
        const std::string ending = Right(e.LookupKey, 1) + "n";
        FirstTrial(e, {lw(2, ending)});
    }
    FirstTrialIfNone(e, {lw(1, "a"), vs(1, 0), lw(0, "da"), lw(0, "ta"), lw(1, "ta"), lw(1, "ntaa"),
                         lw(0, "ttaa"), lw(1)});
    if (Tail(e.LookupKey, 5) == "kaise" && !Found(e)) FirstTrial(e, {lw(5, "gaista")});
    if (Found(e)) {
        const std::string letter = MidOrNone(run.SavedKey, Len(run.SavedKey) - 1, 1);
        const std::string p = letter == "l" ? "by" : letter == "t" ? "from" : "";
        if (e.WordClass == cls::Verb) {
            IngForm(e);
            e.WordClass = cls::Phrase;
            SetTW(e, Trim(p + " " + TW(e)));
            return Flow::Leave;
        }
        return Pend(e, p);
    }
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

Flow LocativesAndEssives(Engine& e, ClosingRun& run) {
    if (KeyEnds(e, 4, " kaan k\xE4\xE4n "_endings)) CutKey(e, 4);
    if ((KeyEnds(e, 2, " na n\xE4 "_endings) || InList(e.FinnishCaseEndings, Right(e.LookupKey, 3))) &&
        CaseEnding(e)) {
        if (run.CliticWord != "") e.PendingWord = run.CliticWord + " " + e.PendingWord;
        return Flow::Leave;
    }
    e.LookupKey = run.SavedKey;
    static constexpr auto kRows = table<MixedRow>({
        mixed(ends(2, " ta t\xE4 "), {lw(1, "taa"), lw(1, "t\xE4\xE4")}),
        mixed(ends(7, " anjoita \xE4nj\xF6it\xE4 "), {lw(7, "pan")}, {plural()}),
    });
    if (Run(e, kRows) == Flow::Leave) return Flow::Leave;
    if (KeyEnds(e, 4, " naan n\xE4\xE4n "_endings)) {
        FirstTrial(e, {lw(4)});
        if (!Found(e) && KeyEnds(e, 6, " oinaan \xF6in\xE4\xE4n "_endings) && FirstTrial(e, {lw(6, "a")}))
            e.PluralFlag = 1;
        if (Found(e)) return Pend(e, "as " + e.Possessive);
        if (CaseEnding(e, 2)) return Pend(e, "during " + e.Possessive);
        e.LookupKey = run.SavedKey;
    }
    if (KeyEnds(e, 4, " nein "_endings)) {
        if (FirstTrial(e, {lw(4, "a")})) {
            if (e.WordClass == cls::Verb) {
                e.Tense = 3;
                SetMark(e, e.TargetIndex);
                return Flow::Leave;
            }
            Withdraw(e);
        }
        if (FirstTrial(e, {lw(4, "ti")})) {
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
    }
    if (KeyEnds(e, 2, " na n\xE4 "_endings)) {
        if (CaseEnding(e)) return Flow::Leave;
        e.LookupKey = run.SavedKey;
    }
    int by = 0;
    if (KeyEnds(e, 3, " nsa ns\xE4 "_endings) &&
        (by = FirstTrial(e, {lw(3), ns(5, 3), ns(6, 3), ns(8, 2), ns(9, 2), vs(4, 5, "ut"),
                             vs(4, 5, "yt")})) > 0)
        return Pend(e, by <= 3 ? e.Possessive : std::string("to"));
    static constexpr auto kPastAndSuperlatives = table<MixedRow>({
        mixed(ends(1, " i "), {lw(1, "aa"), vs(2, 0)}, {tense(1)}),
        mixed(ends(4, " kain k\xE4in "), {lw(4, "as")}, {pending("most")}),
    });
    if (Run(e, kPastAndSuperlatives) == Flow::Leave) return Flow::Leave;
    if (KeyEnds(e, 3, " eet een "_endings) && FirstTrial(e, {vs(4, 3, "ut"), vs(4, 3, "yt")})) {
        const int j = e.TargetIndex - 2;
        if (e.TargetIndex > 2) {
            if (T(e, j) == "were"sv) e.TargetWords[j] = "had";
            if (LCase(T(e, j)) == "are not") e.TargetWords[j] = "have not";
        }
        return Flow::Leave;
    }
    static constexpr auto kSuperlatives = table<MixedRow>({
        mixed(ends(5, " tomin t\xF6min "), {lw(5, "on")}, {pending("most")}),
        mixed(ends(6, " tomaan t\xF6m\xE4\xE4n "), {lw(6, "on")}, {pending("to")}),
    });
    if (Run(e, kSuperlatives) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

Flow PassiveParticiples(Engine& e) {
    if (KeyEnds(e, 8, " semmilta semmilt\xE4 "_endings) && FirstTrial(e, {lw(8, "nen")})) return Pend(e, "from");
    if (KeyEnds(e, 2, " ut yt "_endings)) {
        if (Found(e)) TakeBack(e);
        int cut = 1;
        std::string ending;
        skipping([&] { Translate_Passive_Participle(e, cut, ending); });
        if (Found(e)) return Flow::Leave;
    }
    if (KeyEnds(e, 3, " tuu tyy "_endings) &&
        FirstTrial(e, {vs(6, 2, "iin"), vs(6, 2, "tiin"), vs(6, 3, "ettiin")})) {
        e.Tense = 3;
        return Pend(e, "");
    }
    if (KeyEnds(e, 2, " tu ty "_endings) && FirstTrial(e, {lw(1, "a"), vs(6, 1, "iin"), vs(6, 1, "tiin")})) {
        e.Tense = 3;
        return Pend(e, "");
    }
    return Flow::GoOn;
}

// Place names with a case ending: the place word in English after the name, the case as the
// preposition before it.
constexpr std::string_view kPlaceEndings = " ssa ss\xE4 lla ll\xE4 lle sta  st\xE4  lta  lt\xE4  ";
constexpr std::string_view kPlacePrepositions = " in  in  on  on  to  from from from from ";

struct PlaceWord {
    std::string_view ending;
    std::string_view suffix;
    int cut;
};
constexpr PlaceWord kPlaceWords[] = {
    {"kyl\xE4", " village", 7}, {"j\xE4rve", " lake", 8}, {"lahde", " lahti", 8},
    {"tie", " street", 6},      {"m\xE4" "e", " hill", 6}, {"kadu", " road", 7},
    {"seudu", " region", 8},
};

Flow PlaceNames(Engine& e) {
    if (!(e.TargetIndex > 1 && SourceIs(e, Language::Finnish) && !Holds(e.LookupKey, "-") &&
          Val(e.LookupKey) == 0))
        return Flow::GoOn;
    std::string also;
    int kin = 0;
    if (Tail(e.LookupKey, 3) == "kin") {
        also = "also ";
        kin = 3;
        CutKey(e, 3);
    }
    const int pos = InStr(kPlaceEndings, " " + Right(e.LookupKey, 3) + " ");
    if (pos == 0) return Flow::GoOn;
    CutKey(e, 3);
    std::string_view suffix;
    int cut = 3;
    for (const PlaceWord& w : kPlaceWords)
        if (EndsWith(e.LookupKey, w.ending)) {
            suffix = w.suffix;
            cut = w.cut;
        }
    if (suffix.empty()) return Flow::GoOn;
    const int blank = InStr(pos + 1, kPlacePrepositions, " ");
    e.PendingWord = also + Trim(Mid(kPlacePrepositions, pos, blank - pos));
    Write(e, TypedLess(e, cut + kin) + std::string(suffix), cls::ProperNoun);
    return Flow::Leave;
}

Flow NameGenitives(Engine& e, ClosingRun& run, bool look_ahead) {
    e.LookupKey = run.SavedKey;
    const std::string& key = e.LookupKey;
    if (Tail(key, 3) == "lan" && FirstTrial(e, {lw(3)})) {
        SetTW(e, Left(key, Len(key) - 1));
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    const int i = e.TargetIndex;
    if (!look_ahead && i > 2 && Val(PreviousEnglish(e)) == 0 && Capitalised(Near(e, -2))) {
        if (Tail(key, 4) == "m\xE4ki") {
            Write(e, Near(e, 0), cls::ProperNoun);
            return Flow::Leave;
        }
        if (Tail(key, 3) == "nen") {
            Write(e, key, cls::ProperNoun);
            return Flow::Leave;
        }
    }
    // A case ending after -kse-: the noun in -s with the case's preposition.
    e.LookupKey = run.SavedKey;
    const int pos = InStr(e.FinnishCaseEndings, " " + Right(key, 3) + " ");
    if (pos > 0) {
        if (MidOrNone(key, Len(key) - 5, 3) == "kse") FirstTrial(e, {lw(6, "s")});
        if (Found(e)) {
            const std::string& prepositions = e.EnglishCasePrepositions;
            const int blank = InStr(pos + 1, prepositions, " ");
            return Pend(e, Trim(Mid(prepositions, pos + 1, blank - pos)));
        }
    }
    if (Typed(e) && i > 2 && Capitalised(Near(e, -2)) && Val(PreviousEnglish(e)) == 0) {
        const std::string previous = PreviousEnglish(e);
        const std::string name = Near(e, -2);
        if (previous == name ||
            (Holds(previous, " ") && Right(previous, Len(name) + 1) == " " + name)) {
            Write(e, key, cls::ProperNoun);
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

struct StreetWord {
    std::string_view ending;
    std::string_view suffix;
    int cut;
};
constexpr StreetWord kStreetWords[] = {
    {"katua", " Street", 5},
    {"katu", " Street", 4},
    {"polku", " path", 5},
};

Flow StreetNames(Engine& e) {
    if (!Typed(e)) return Flow::GoOn;
    for (const StreetWord& w : kStreetWords)
        if (EndsWith(e.LookupKey, w.ending)) {
            Write(e, TypedLess(e, w.cut) + std::string(w.suffix), cls::ProperNoun);
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
    if (EndsWith(e.LookupKey, "entie")) {
        if (FirstTrial(e, {lw(5)}))
            SetTW(e, TypedLess(e, 5) + " Street");
        else
            Write(e, TypedLess(e, 5) + "i Street", cls::ProperNoun);
        e.WordClass = cls::ProperNoun;
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// Names of waters, islands, bridges, hills, bays, roads, lanes, rapids and villages: the key
// less its ending with the name word, the case as the pending preposition.
struct NameWord {
    std::string_view ending;
    std::string_view word;
    int cut;
    std::string_view pending; // "" for none
    bool mark;
};
constexpr NameWord kWaterNames[] = {
    {"joen", "joki", 4, "", true},
    {"joessa", "joki", 6, "in", false},
    {"hdessa", "hti", 6, "in", false},
    {"salmessa", "salmi", 8, "in", false},
    {"m\xE4" "ess\xE4", "m\xE4ki", 6, "in", false},
    {"m\xE4" "en", "m\xE4ki", 4, "", false},
    {"sillan", " silta", 6, "", true},
    {"saaren", " saari", 6, "", true},
    {"j\xE4rven", " j\xE4rvi", 6, "", true},
    {"joelta", " river", 6, "from", false},
    {"j\xE4rvelle", " j\xE4rvi", 8, "to", false},
    {"j\xE4rvell\xE4", " j\xE4rvi", 8, "in", false},
    {"j\xE4rvest\xE4", " j\xE4rvi", 8, "from", false},
    {"j\xE4rveen", " j\xE4rvi", 7, "to", false},
    {"lahden", "lahti", 6, "", true},
    {"niemen", "i", 2, "", true},
    {"m\xE4keen", "m\xE4ki", 6, "to", false},
    {"saareen", "saari", 7, "to", false},
};
constexpr NameWord kRoadNamesBefore[] = {
    {"tie", "street", 3, "", false},
    {"tiet\xE4", "street", 5, "", false},
    {"tielt\xE4", "street", 6, "from", false},
    {"kujan", "lane", 5, "", true},
};
constexpr NameWord kRoadNamesAfter[] = {
    {"kyl\xE4n", "kyl\xE4", 5, "", true},
    {"lahti", "lahti", 5, "", false},
};
constexpr NameWord kRoadNamesLast[] = {
    {"kadua", " road", 5, "", false},
    {"kadun", " road", 5, "", true},
    {"kujan", " lane", 5, "", true},
    {"kadulla", " road", 7, "on", false},
    {"joella", "joki", 6, "in", false},
    {"joessa", "joki", 6, "in", false},
    {"joesta", "joki", 6, "from", false},
    {"kadulta", " road", 7, "from", false},
};

struct NamePick {
    std::string word;
    int cut = 0;
};

void PickNames(Engine& e, std::span<const NameWord> rows, NamePick& pick) {
    for (const NameWord& r : rows)
        if (EndsWith(e.LookupKey, r.ending)) {
            pick.word = std::string(r.word);
            pick.cut = r.cut;
            if (!r.pending.empty()) e.PendingWord = std::string(r.pending);
            if (r.mark) SetMark(e, e.TargetIndex + 1);
        }
}

Flow WaterAndRoadNames(Engine& e, ClosingRun& run) {
    // Residents' compounds: "-laismies" a man, "-laisnainen" a woman.
    e.LookupKey = run.SavedKey;
    NamePick pick;
    if (Tail(e.LookupKey, 8) == "laismies") pick = {"man", 5};
    if (Tail(e.LookupKey, 10) == "laisnainen") pick = {"woman", 7};
    if (pick.cut > 0 && FirstTrial(e, {lw(pick.cut, "nen")})) {
        After(e, " " + pick.word);
        return Flow::Leave;
    }
    pick.cut = 0;
    PickNames(e, kWaterNames, pick);
    skipping([&] { DoEvents(e); });
    if (pick.word != "" && pick.cut != 0) {
        Write(e, Left(e.LookupKey, Len(e.LookupKey) - pick.cut) + pick.word, cls::ProperNoun);
        return Flow::Leave;
    }
    PickNames(e, kRoadNamesBefore, pick);
    if (EndsWith(e.LookupKey, "koskella")) {
        e.LookupKey = Replace(e.LookupKey, "koskella", "koski");
        e.PendingWord = "in";
        Write(e, e.LookupKey, cls::ProperNoun);
        return Flow::Leave;
    }
    PickNames(e, kRoadNamesAfter, pick);
    if (EndsWith(e.LookupKey, "tien")) {
        if (FirstTrial(e, {lw(2)})) {
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
        if (!EndsIn(e.LookupKey, 8, " laistien l\xE4istien "_endings) && !EndsWith(e.LookupKey, "lehtien") &&
            !EndsWith(e.LookupKey, "t\xE4htien")) {
            pick = {" street", 4};
            SetMark(e, e.TargetIndex + 1);
        }
    }
    PickNames(e, kRoadNamesLast, pick);
    if (pick.word != "" && pick.cut != 0) {
        Write(e, Left(e.LookupKey, Len(e.LookupKey) - pick.cut) + " " + pick.word, cls::ProperNoun);
        if (Near(e, 2) == "liikenteen"sv) {
            After(e, " traffic");
            ConsumeNext(e);
            e.WordClass = cls::Other;
        }
        if (Near(e, 2) == "varsilta"sv) {
            Before(e, "from alongside ");
            ConsumeNext(e);
            e.WordClass = cls::Other;
        }
        e.WordFound = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

/// The last part of a word written in parts by its capitals ("Description" of
/// "ShowHideDescription", "Login" of "Acquire::ftp::ProxyLogin"), lower-cased; the whole word
/// lower-cased when no capital follows its first letter.
std::string LastCapitalPart(const std::string& typed) {
    size_t from = 0;
    for (size_t k = 1; k < typed.size(); ++k)
        if (IsLetter1252(typed[k]) && UCaseChar(typed[k]) == typed[k]) from = k;
    return LCase(std::string_view(typed).substr(from));
}

/// Whether `word` is a common word of the English dictionary: a headword with a sense of
/// another class than a name's ("frozen", "login"; not "karin", which only names a person).
bool CommonEnglishWord(Engine& e, const std::string& word) {
    const std::string_view entries = Dictionary_Headword_Entries(e, word, false);
    for (size_t k = entries.find(':'); k != std::string_view::npos; k = entries.find(':', k + 1))
        if (k + 1 < entries.size() && entries[k + 1] != static_cast<char>('0' + cls::ProperNoun)) return true;
    return false;
}

// A capitalised word in -n/-in is a name in the genitive; any other word that nothing found
// goes to the compound splitter.
void NameGenitiveOrCompound(Engine& e, bool look_ahead) {
    e.LookupKey = e.InitialAnalysisWord;
    if (look_ahead) {
        skipping([&] { DoEvents(e); });
        return;
    }
    const std::string& key = e.LookupKey;
    // A word written all in capitals ("VARHENNETAAN") is a word typed loud, no name.
    int cut = 0;
    if (e.TargetIndex > 2 && UCase(Near(e, 0)) != Near(e, 0)) {
        if (Typed(e) && Tail(key, 1) == "n") cut = 1;
        if (Typed(e) && Tail(key, 2) == "in") cut = 2;
    }
    if (Holds(key, "-")) cut = 0;
    // The cut is made on the typed word, so only where the key is that word: a part of a
    // hyphenated word ("column" of "Column-m狎ritysten") would cut the whole word's last letter.
    if (cut > 0 && LCase(Near(e, 0)) != key) cut = 0;
    // An English word or a program's name in parts that is one ("Frozen Bubble",
    // "ShowHideDescription", "Acquire::ftp::ProxyLogin") is cited as typed: a Finnish ending on
    // it follows a colon or its last consonant ("ShowHideDescriptionin"). It stays as typed, a
    // name, without the genitive mark.
    if (cut > 0 && CommonEnglishWord(e, LastCapitalPart(Near(e, 0)))) {
        Write(e, Near(e, 0), cls::ProperNoun);
        return;
    }
    if (cut > 0) {
        Write(e, TypedLess(e, cut), cls::ProperNoun);
        SetMark(e, e.TargetIndex);
        return;
    }
    if (e.WordFound == 0 && !e.CompoundReanalysis) skipping([&] { Split_Finnish_Compound(e); });
    skipping([&] { DoEvents(e); });
}

} // namespace

Flow Segment_8_Block_2(Engine& e, ClosingRun& run) {
    if (Inessives(e) == Flow::Leave) return Flow::Leave;
    if (ThirdInfinitives(e, run) == Flow::Leave) return Flow::Leave;
    if (LocativesAndEssives(e, run) == Flow::Leave) return Flow::Leave;
    if (PassiveParticiples(e) == Flow::Leave) return Flow::Leave;
    run.SavedKey = e.LookupKey;
    // Rules that build from the typed word do not act while the next word is looked ahead.
    const bool look_ahead = e.LookAheadAnalysis;
    if (!look_ahead && PlaceNames(e) == Flow::Leave) return Flow::Leave;
    if (NameGenitives(e, run, look_ahead) == Flow::Leave) return Flow::Leave;
    if (!look_ahead && StreetNames(e) == Flow::Leave) return Flow::Leave;
    if (WaterAndRoadNames(e, run) == Flow::Leave) return Flow::Leave;
    NameGenitiveOrCompound(e, look_ahead);
    return Flow::Leave;
}

} // namespace ombrix::inflection

// The second chance, third block: a genitive pronoun before "on"/"oli" as the English subject,
// two-word tokens and word pairs, the elided compound "koti- ja ulkomaat", and single words,
// abbreviations and names with a fixed English form.
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_fi {

using namespace std::literals;

namespace {

/// "minun on mentävä" -> "I must go": the genitive of the necessive is the English subject.
struct PronounSubject {
    std::string_view genitive;
    std::string_view subject;
};
constexpr PronounSubject kPronounSubjects[] = {
    {"minun", "I"}, {"sinun", "you"}, {"meid\xE4n", "we"}, {"heid\xE4n", "they"}, {"sen", "it"},
};

/// A woman's first name whose possessive is "her".
constexpr std::string_view kWomansName = "sanna";
/// A capitalised name that is also a common Finnish noun ("aalto", a wave).
constexpr std::string_view kNameAlsoNoun = "Aalto";

/// "koti- ja ulkomaat": the first word and the second one, joined by "and" into one slot.
Flow Elided_Compound(Engine& e) {
    LookUp(e, 0);
    if (!Found(e)) return Flow::GoOn;
    e.LookupKey = LCase(Src(e, e.SourceIndex + 4));
    LookUp(e, 0);
    if (!Found(e)) Analyse_Inflection(e);
    // The second word stays for the caller's own look-up and analysis.
    if (!Found(e)) return Flow::Leave;
    const int i = e.TargetIndex;
    SetTgt(e, i - 1, e.TargetWords.get(i - 1) + " and " + Slot(e));
    e.TargetIndex = i - 1;
    Mark(e, e.TargetIndex, e.GenitiveMarks.get(i));
    MoveOn(e, 4);
    return Flow::Leave;
}

} // namespace

Flow Second_Chance_Pronouns_Phrases_And_Names(Engine& e, SecondChance&) {
    std::string& key = e.LookupKey;
    if (Found(e)) return Flow::GoOn;

    // The genitive pronoun of a necessive is the subject; it takes a slot of its own.
    if (InList(" minun sinun meid\xE4n heid\xE4n sen ", key) & InList(" on oli ", Next(e))) {
        for (const PronounSubject& p : kPronounSubjects) {
            if (key == p.genitive) {
                Write(e, std::string(p.subject), cls::Pronoun);
                return Flow::Leave;
            }
        }
    }
    if (key == "mit\xE4 k\xE4y"sv) {
        Write(e, "what happens", cls::Adverbial);
        return Flow::Leave;
    }
    if ((key == "tv:n"sv) & (Next(e) == "n\xE4yt\xF6ll\xE4"sv)) {
        Write(e, "on the television screen", cls::Adverbial);
        MoveOn(e, 2);
        return Flow::Leave;
    }
    if ((Sep(e) == "- "sv) & (Next(e) == "ja"sv) && Elided_Compound(e) == Flow::Leave) return Flow::Leave;

    if (key == kWomansName) e.Possessive = "her";

    // "1998-2000" before a word in ":een": "at " and the rest of the range.
    if ((LastChars(Next(e), 4) == ":een"sv) & FirstIn(key, "123456789")) {
        // A key of four characters or fewer leaves "at " alone.
        Write(e, "at " + Mid(key, 5), cls::Other);
        return Flow::Leave;
    }
    if ((key == "vuodet"sv) & (Next(e) == "t\xE4ytt\xE4neille"sv)) {
        Write(e, "year olds", cls::ProperNoun);
        e.PendingWord = "to";
        MoveOn(e, 2);
        return Flow::Leave;
    }
    // Programme names in the inessive: "in a-studio", "in a-talk".
    if (key == "a-studiossa"sv) {
        Write(e, "in " + CutRight(key, 3), cls::Adverbial);
        return Flow::Leave;
    }
    if (key == "a-talkissa"sv) {
        Write(e, "in " + CutRight(key, 4), cls::Adverbial);
        return Flow::Leave;
    }
    if ((LastCodeIs(e, code::Noun)) & (key == "nimesi"sv)) {
        Write(e, "name", cls::Verb);
        e.Tense = 1;
        return Flow::Leave;
    }
    // "tšekki" and "tšekin" (š is octal 232 in Windows-1252).
    if (InList(" t\232ekki t\232ekin ", key)) {
        Write(e, "Czech", cls::ProperNoun);
        if (EndsWith(key, "n")) Mark(e, e.TargetIndex);
        return Flow::Leave;
    }

    // Words told by their form as typed.
    const std::string& typed = Token(e); // no rule below changes the source words before it writes
    if (typed == "p\xE4\xE4siv\xE4t"sv) {
        Write(e, "get", cls::Verb);
        e.Tense = 1;
        return Flow::Leave;
    }
    if (typed == "Pfizerin"sv) {
        Write(e, "Pfizer", cls::ProperNoun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (typed == "OTKES"sv) {
        Write(e, "Accident Investigation Centre", cls::ProperNoun);
        return Flow::Leave;
    }
    if (typed == kNameAlsoNoun) {
        Write(e, typed, cls::ProperNoun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_fi

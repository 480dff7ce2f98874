// Finnish expressions decided by the word with its neighbours: a verb after a noun, a year
// before "jälkeen", decades in -luvun, party abbreviations, numbers with a colon case ending, a
// few names, the prefix "ex-", ":laisten" after a capitalised abbreviation, and "on" with a
// participle that the dictionary holds as a phrase.
#include "rules/common/analysers_fi/late_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

using namespace late_rules;

namespace {

/// A word written into the next slot by a rule of this list, which then reports through `Fired`.
struct Acts {
    Engine& e;
    int& Fired;
    void operator()(const std::string& text, int word_class, const char* pending = nullptr,
                    bool genitive = false) const {
        Write(e, text, word_class);
        if (pending) e.PendingWord = pending;
        if (genitive) MarkGenitive(e);
        Fired = 1;
    }
};

} // namespace

void Translate_Finnish_Word_Pair(Engine& e, int& Fired) {
    clear_fault();
    std::string& key = e.LookupKey;
    const std::string entry_key = key;
    const Acts act{e, Fired};
    // Read in place: no rule changes the class codes before the last test of it.
    const std::string_view previous_code = LastChars(e.ClassCodes, 2);

    // "täyttää tänään": "today becomes" (an age reached today)
    if (holds([&] { return key == "t\xE4ytt\xE4\xE4"sv && Next(e) == "t\xE4n\xE4\xE4n"sv; })) {
        Consume(e, 1);
        return act("today becomes", cls::Adverbial);
    }
    // "vastaa" after a noun: the verb "answer"
    if (previous_code == code::Noun && e.PreviousPendingWord != ""sv && key == "vastaa"sv)
        return act("answer", cls::Verb);
    if (key == "vastaa"sv && e.SubjectPlural == 0 && previous_code == code::Noun)
        return act("answer", cls::Verb);
    // party and drug abbreviations, and "olivat"
    if (key == "ps"sv) return act("True Finns", cls::ProperNoun);
    if (key == "sd"sv) return act("Social Democrats", cls::ProperNoun);
    if (key == "lsd:ll\xE4"sv) return act("LSD", cls::ProperNoun, "with");
    if (key == "olivat"sv) return act("was", cls::Auxiliary);
    // a decade: "1990-luvun" is "1990's"
    if (LastChars(key, 6) == "-luvun"sv) return act(CutRight(key, 6) + "'s", 2, nullptr, true);
    // "vuoden N jälkeen": "since the year N"
    // Both neighbours are read for their faults whatever the key; the number in the next word
    // (Val has no fault of its own) is worked out only for "vuoden".
    if (holds([&] {
            const bool vuoden = key == "vuoden"sv;
            const std::string& next = Next(e);
            return vuoden & (AfterNext(e) == "j\xE4lkeen"sv) & (vuoden && Val(next) > 0);
        })) {
        const std::string year = Next(e);
        Consume(e, 2);
        return act("since the year " + year, 8);
    }
    // after a noun: "virtaa" flows, "teillä" is on the roads
    if (previous_code == code::Noun && key == "virtaa"sv) return act("flow", cls::Verb);
    if (previous_code == code::Noun && key == "teill\xE4"sv) return act("on the roads", cls::Other);
    // "on" with a participle: the two words as one dictionary phrase
    if (holds([&] {
            return (key == "on"sv) & (Sep(e) == " "sv) & InList(" va v\xE4 ", LastChars(Next(e), 2));
        })) {
        assign(key, [&] { return "on " + Next(e); });
        LookUp(e, 0);
        if (Found(e)) {
            Consume(e, 1);
            Fired = 1;
            return;
        }
        key = entry_key;
    }
    // a number with a colon ending: the illative "to", the adessive "by"
    // The ending first: reading the number (which has no fault) is the dearer test.
    if (LastChars(key, 4) == ":aan"sv && Val(key) > 0) {
        key = Replace(key, ":aan", "");
        return act(key, 1, "to");
    }
    if (LastChars(key, 4) == ":lla"sv && Val(key) > 0) {
        key = Replace(key, ":lla", "");
        return act(key, 1, "by");
    }
    // a programme and a place name
    if (key == "a-studion"sv) return act("a-studio", cls::Noun, nullptr, true);
    if (key == "a-studiossa"sv) return act("a-studio", cls::Noun, "in");
    if (holds([&] { return Token(e) == "X:ss\xE4"sv; })) return act("X", cls::ProperNoun, "in");
    if (holds([&] { return Token(e) == "kolarissa"sv; })) return act("collision", cls::Noun, "in");
    if (holds([&] { return Token(e) == "Kolarissa"sv; })) return act("kolari", cls::Noun, "in");
    // "ex-": "former" before the rest of the word
    if (FirstChars(key, 3) == "ex-"sv) {
        key = Mid(key, 4);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Inflection(e);
        if (Found(e)) {
            Written(e) = "former " + Written(e);
            Fired = 1;
            return;
        }
        assign(key, [&] { return LCase(Token(e)); });
    }
    // ":laisten" after an abbreviation in capitals: its people
    if (const int p = InStr(key, ":laisten"); p > 0) {
        std::string typed;
        if (assign(typed, [&] { return Left(Token(e), p - 1); }) && typed == UCase(typed))
            return act(typed + " people", 2, nullptr, true);
    }
    // a short verb in -aa/-ää: the word without its last letter
    if (Len(key) < 5 && InList(" aa \xE4\xE4 ", LastChars(key, 2))) {
        LookUp(e, 1);
        if (Found(e)) Fired = 1;
    }
}

} // namespace ombrix

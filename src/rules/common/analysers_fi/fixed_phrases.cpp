// Fixed phrases of the word translation stage, in both directions: a number passed through,
// "valtaa" and "kartan" by the class of the word before, "lähteä ... kaduille" as "take to the
// streets", and one first name kept as typed.
#include "rules/common/analysers_fi/late_rules.h"

#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix {

using namespace std::literals;

using namespace late_rules;

namespace {

/// A first name that is also a common Finnish word ("aino", only), kept when typed with its
/// capital.
constexpr std::string_view kKeptFirstName = "Aino";

} // namespace

void Translate_Finnish_Fixed_Phrase(Engine& e, int& Fired) {
    clear_fault();
    const std::string& key = e.LookupKey;
    auto act = [&](const std::string& text, int word_class) {
        Write(e, text, word_class);
        Fired = 1;
    };

    // a number: kept as it is, written once
    if (EndsInDigit(key)) {
        if (!Found(e)) act(key, cls::Adjective);
        return;
    }
    // The phrases below translate a word that has no slot yet.
    if (Found(e)) return;
    if (key == "valtaa"sv && e.PreviousWordClass == cls::Adjective) return act("power", cls::ProperNoun);
    if (key == "kartan"sv && e.PreviousWordClass == cls::Verb) {
        act("map", cls::Noun);
        MarkGenitive(e);
        return;
    }
    // "lähteä X kaduille": the phrase, then X in the place of "kaduille"
    if ((key == "l\xE4hte\xE4"sv || key == "l\xE4htiv\xE4t"sv) &&
        holds([&] { return AfterNext(e) == "kaduille"sv; })) {
        const bool past = key == "l\xE4htiv\xE4t"sv;
        act(past ? "took to the streets" : "take to the streets", past ? cls::Adverbial : cls::Verb);
        attempt([&] { e.SourceWords[e.SourceIndex + 4] = e.SourceWords[e.SourceIndex + 2]; });
        Consume(e, 1);
        return;
    }
    if (holds([&] { return Token(e) == kKeptFirstName; })) act(std::string(kKeptFirstName), cls::ProperNoun);
}

} // namespace ombrix

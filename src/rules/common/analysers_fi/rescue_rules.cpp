// Late rescue rules of the general look-up for a Finnish word: a colon genitive, a few fixed
// words, a -tettava participle after "must", short names kept as they are, negative numbers and
// single characters; and, for a word already translated, whether the look-up is done with it.
#include "rules/common/analysers_fi/late_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

using namespace late_rules;

void Apply_Finnish_Rescue_Rules(Engine& e, int& Result) {
    clear_fault();
    Result = 0;
    const std::string& key = e.LookupKey;
    auto act = [&](const std::string& text, int word_class) {
        Write(e, text, word_class);
        Result = 1;
    };

    // Rules that write a slot act only for a word that has none yet.
    if (!Found(e)) {
        // a colon genitive ("EU:n"): the word as typed, marked
        if (LastChars(key, 2) == ":n"sv) {
            std::string typed;
            assign(typed, [&] { return CutRight(Token(e), 2); });
            act(typed, cls::ProperNoun);
            MarkGenitive(e);
            return;
        }
        // "kosket" after a river's genitive ("Kemijoen kosket"): rapids
        if (key == "kosket"sv && e.TargetIndex > 1 &&
            holds([&] { return LastChars(Prev(e), 4) == "joen"sv; })) {
            e.PluralFlag = 1;
            return act("rapid", cls::Noun);
        }
        if (key == "eu:kin"sv) return act("also the EU", cls::Adverbial);
        // "must" + a participle in -tettava: the verb, and "must" an adverbial
        if (LastChars(e.ClassCodes, 4) == Seq<code::Noun, code::Auxiliary> &&
            InList(" tettava tett\xE4v\xE4 ", LastChars(key, 7))) {
            LookUp(e, 6, "taa");
            if (Found(e) && holds([&] { return e.TargetWords[e.TargetIndex - 2] == "must"sv; })) {
                SetCode(e, e.TargetIndex - 2, code::Adverbial);
                Result = 1;
                return;
            }
            if (Found(e)) Withdraw(e);
        }
        if (InList(" fi hs ", key)) return act(key, cls::ProperNoun);
        // a negative number ("-5")
        if (FirstChars(key, 1) == "-"sv && Val(Right(key, 1)) > 0) return act(key, cls::Adjective);
        // verb forms the analysers miss
        if (key == "miellyt\xE4"sv) {
            act("please", cls::Verb);
            e.Tense = 2;
            return;
        }
        if (key == "hoideta"sv) {
            act("treat", cls::Verb);
            e.Tense = 2;
            e.PendingWord = "is";
            return;
        }
        if (key == "laula"sv) return act("sing", cls::Verb);
        if (key == "it-j\xE4tin"sv) {
            act("IT giant", cls::ProperNoun);
            MarkGenitive(e);
            return;
        }
        // a single character stays as typed
        if (TargetIsEnglish(e) && Len(key) == 1) {
            std::string typed;
            assign(typed, [&] { return Token(e); });
            return act(typed, cls::Adverbial);
        }
        return;
    }

    // A word already translated: settle its class, or end the look-up for it.
    if (e.WordClass == cls::SettledNoun) {
        e.WordClass = cls::Noun;
        Result = 1;
        return;
    }
    if (e.WordClass == cls::SettledConsumed) {
        e.WordClass = cls::Consumed;
        Result = 1;
        return;
    }
    if (LastChars(key, 2) == "'s"sv ||
        holds([&] { return (Token(e) == "j\xE4lkeen"sv) & (e.WordClass == cls::Adverbial); }) ||
        holds([&] { return Val(e.TargetWords[e.TargetIndex]) > 0; }) ||
        holds([&] { return (e.PendingWord != ""sv) & (InStr(Token(e), "-") > 0); }))
        Result = 1;
}

} // namespace ombrix

// Possessive-suffix analysis: purpose infinitives as "for me to", plural owners (-viesi, -kaideni,
// -teeni ...), "lastensa", the past in -si, an owner after an adjective, anniversaries after a
// number, "let's" from -kaamme, and present participles with a person ending ("that he is").
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

constexpr sr::Row kPurposeAndPluralRows[] = {
    // -aakseni: for me to, one letter more than -akseni
    sr::row(sr::ends(7, " aakseni \xE4\xE4kseni "),
            sr::look({{6, ""}}, sr::Keep::Verb, {sr::prefix("for me to "), sr::word_class(9)})),
    // -akseni: for me to
    sr::row(sr::ends(6, " akseni \xE4kseni "),
            sr::look({{5, ""}}, sr::Keep::Verb, {sr::prefix("for me to "), sr::word_class(9)})),
    // -aksesi: for you to
    sr::row(sr::ends(6, " aksesi \xE4ksesi "),
            sr::look({{5, ""}}, sr::Keep::Verb, {sr::prefix("for you to "), sr::word_class(9)})),
    // -aaksemme: it is our ...ing
    sr::row(sr::ends(8, " aaksemme \xE4\xE4ksemme "),
            sr::look({{6, ""}}, sr::Keep::Verb, {sr::pending("it is our"), sr::ing_flag(1)})),
    // -viesi: of your ...s, the -va stem
    sr::row(sr::ends(5, " viesi "), sr::look({{4, "a"}}, {sr::pending("your"), sr::plural()})),
    // lastensa: of his children
    sr::row(sr::key_is("lastensa"), sr::look({{6, "psi"}}, {sr::plural(), sr::pending_possessive()})),
    // -kaidemme, -kaideni ...: of our dear ones, the -kas adjective as an owner's noun
    sr::row(sr::ends(8, " kaidemme "), sr::look({{8, "as"}}, {sr::genitive(), sr::pending("our")})),
    sr::row(sr::ends(7, " kaideni "), sr::look({{7, "as"}}, {sr::genitive(), sr::pending("my")})),
    sr::row(sr::ends(8, " kaidenne "), sr::look({{8, "as"}}, {sr::genitive(), sr::pending("your")})),
    sr::row(sr::ends(8, " kaidensa "), sr::look({{8, "as"}}, {sr::genitive(), sr::pending_possessive()})),
    sr::row(sr::ends(9, " kaittensa "), sr::look({{9, "as"}}, {sr::plural(), sr::pending_possessive()})),
};

constexpr sr::Row kTeeRows[] = {
    // -teensa: the -de stem
    sr::row(sr::ends(6, " teensa teens\xE4 "), sr::look({{6, "de"}}, {sr::pending_possessive()})),
    // -teeni, -teesi, -teemme, -teensa: plural of a -ne noun
    sr::row(sr::ends(5, " teeni teeni "), sr::look({{5, "ne"}}, {sr::pending("my"), sr::plural()})),
    sr::row(sr::ends(5, " teesi teesi "), sr::look({{5, "ne"}}, {sr::pending("your"), sr::plural()})),
    sr::row(sr::ends(6, " teemme teemme "), sr::look({{6, "ne"}}, {sr::pending("our"), sr::plural()})),
    sr::row(sr::ends(6, " teensa teens\xE4 "),
            sr::look({{6, "ne"}}, {sr::pending_possessive(), sr::plural()})),
    // -kaamme: let's
    sr::row(sr::ends(6, " kaamme k\xE4\xE4mme "), sr::look({{6, "la"}}, {sr::pending("let's")})),
};

constexpr std::string_view kPresentParticiples = " avansa \xE4v\xE4ns\xE4 evansa ev\xE4ns\xE4 ";

/// "that he is" for the owner of a -vansa form; none for another `Possessive`.
std::string That_Clause(const Engine& e) {
    if (e.Possessive == "their"sv) return "that they are";
    if (e.Possessive == "his"sv) return "that he is";
    if (e.Possessive == "her"sv) return "that she is";
    if (e.Possessive == "its"sv) return "that it is";
    return {};
}

} // namespace

Flow Possessive_Infinitive_And_Plural_Rules(Engine& e, PossessiveCall&) {
    if (sr::Run(e, kPurposeAndPluralRows) == sr::Flow::Leave) return Flow::Leave;

    // -si: the past tense of a verb; -ni words never complete here
    if (LastIn(e.LookupKey, 2, " si ni ")) {
        VerbStem(e, 2, 0);
        if (LastChars(e.LookupKey, 2) == "ni" && Found(e) && e.WordClass == cls::Verb) Withdraw(e);
        if (Found(e) && e.WordClass == cls::Verb) {
            e.Tense = 1;
            return Flow::Leave;
        }
        if (Found(e)) Withdraw(e);
    }

    // An owner after an adjective in -aa/-ää: "iso taloni" gives "my" once
    if (LastCode(e) == code::Adjective && LastIn(e.LookupKey, 4, " aani \xE4\xE4ni aasi \xE4\xE4si ") &&
        e.SourceIndex > 2 && LastIn(Prev(e), 2, " aa \xE4\xE4 ")) {
        LookUp(e, 3);
        if (Found(e)) {
            const std::string ending = Right(e.LookupKey, 2);
            if (ending == "ni") e.PendingWord = "my";
            if (ending == "si") e.PendingWord = "your";
            if (holds([&] {
                    return Left(e.TargetWords[e.TargetIndex - 2], Len(e.PendingWord) + 1) ==
                           e.PendingWord + " ";
                }))
                e.PendingWord.clear();
            return Flow::Leave;
        }
    }

    // -eensa/-aansa: his ..., after a number an anniversary
    if (LastIn(e.LookupKey, 5, " eensa eens\xE4 aansa \xE4\xE4ns\xE4 ")) {
        if (e.TargetIndex > 1 && holds([&] {
                return (e.PreviousWordClass < cls::Verb) &
                       ((Val(e.TargetWords[e.TargetIndex - 1]) > 0) |
                        (Mid(e.WordTags, e.TargetIndex - 1, 2) == tag::Numeral));
            })) {
            LookUp(e, 4);
            if (Found(e)) {
                e.PendingWord = e.Possessive;
                if (Target(e) == "wedding day") Target(e) = "anniversary";
                return Flow::Leave;
            }
        }
        if (e.TargetIndex > 3 && holds([&] {
                return (e.PreviousWordClass < cls::Verb) &
                       (Mid(e.WordTags, e.TargetIndex - 3, 2) == tag::Numeral);
            })) {
            LookUp(e, 4);
            if (Found(e)) {
                e.PendingWord = e.Possessive;
                return Flow::Leave;
            }
        }
        NounStem(e, 1, 2);
        if (Found(e)) {
            e.PendingWord = e.Possessive;
            e.GenitiveMarks.set(e.TargetIndex, 0);
            return Flow::Leave;
        }
        LookUp(e, 4);
        if (!Found(e)) NounStem(e, 8, 2);
        if (Found(e)) {
            // the illative: to his ...
            e.PendingWord = "to " + e.Possessive;
            return Flow::Leave;
        }
    }

    if (sr::Run(e, kTeeRows) == sr::Flow::Leave) return Flow::Leave;

    // -vansa on a participle that is an -ing word itself: "that she is doing"
    if (LastIn(e.LookupKey, 6, kPresentParticiples)) {
        LookUp(e, 3);
        if (Found(e)) {
            if (LastChars(Target(e), 3) == "ing") {
                const std::string phrase = That_Clause(e);
                Target(e) = (phrase.empty() ? phrase : phrase + " ") + Target(e);
                e.WordClass = cls::Other;
                return Flow::Leave;
            }
            Withdraw(e);
        }
    }
    // -vansa from the verb: "that he is ...ing"
    if (LastIn(e.LookupKey, 6, kPresentParticiples)) {
        Try_While_Unfound(e, {cut(5, "a"), cut(6, "ta"), cut(7, "taa")});
        if (Found(e)) {
            const std::string phrase = That_Clause(e);
            // "ottaa vastaan": accept
            if (Target(e) == "take" && Next(e) == "vastaan") {
                Target(e) = "accept";
                sr::ConsumeNext(e);
            }
            e.IngFlag = 1;
            Make_Ing_Form(e);
            e.IngFlag = 0;
            Target(e) = phrase + " " + Target(e);
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms

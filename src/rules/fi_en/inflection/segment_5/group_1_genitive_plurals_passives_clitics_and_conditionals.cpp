// First group of the fifth inflection segment: genitive plurals, elatives after a "from" phrase,
// passive participles and the present passive, the clitics -han/-pas and -kaan, possessive
// suffixes, the conditional with its person endings, the past in -si/-ni and the plural -t.
#include "core/do_events.h"
#include "rules/fi_en/inflection/segment_5/segment_5.h"

#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kGenitivesAndElatives = table<Row>({
    // -ten: genitive plural (of a noun in -psi too: lasten, lapsi); the instructive of the
    // infinitive gives "when"
    row(within(3, " ten "), look({{3, ""}, {4, "psi"}, {3, "i"}, {4, "nen"}}, {genitive(), plural()}),
        look({{2, "a"}}, {pending("when")})),
    row(within(7, " nneiden "), look({{7, "ta"}}, {tense(3), genitive()})),
    row(within(6, " illeen "), look({{6, ""}}, {plural(), pending("to")})),
    row(ends(5, " posta p\xF6st\xE4 "), look({{4, "o"}, {4, "po"}}, {plural(), pending("from")})),
    row(
        ends(6, " toista t\xF6ist\xE4 "), +[](Engine& e) { return Len(e.LookupKey) > 9; },
        look({{3, "nen"}})),
    row(ends(5, " oista \xF6ist\xE4 "), look({{4, ""}, {5, "a"}, {5, "pa"}}, {plural(), pending("from")})),
    // -tu: the passive participle, else the verb stem itself
    row(ends(2, " tu ty "), look({{2, "da"}}, {tense(3)}), look({{0, "a"}}, Keep::Verb)),
    row(ends(4, " tuja tyj\xE4 "), look({{2, ""}}, {plural()})),
    // the agent participle -mista between a genitive and an elative: perfect + "by"
    row(
        ends(5, " mista mist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return EndsIn(Near(e, 2), 3, " sta st\xE4 "_endings) & (e.TargetIndex > 1); }) &&
                   holds([&] { return AfterGenitive(e); });
        },
        look({{5, "a"}}, {tense(2), suffix(" by")})),
});

constexpr auto kClitics = table<Row>({
    row(ends(6, " takaan t\xE4k\xE4\xE4n "), look({{4, "a"}, {5, "taa"}})),
    row(ends(5, " eensa eens\xE4 "), look({{4, ""}}, {pending_possessive()})),
    row(ends(3, " dun dyn "), look({{3, "tu"}}, {genitive()})),
    // -sta after "and" in a "from" phrase
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return LastCodes(e, 2) == Seq<code::Noun, code::Other>; }) && holds([&] {
                       return (PreviousEnglish(e) == "and") &
                              (LCase(Left(T(e, e.TargetIndex - 3), 5)) == "from ");
                   });
        },
        look({{3, ""}}, {pending("from")})),
    // -ivat after a plural noun in -t: past
    row(
        ends(4, " ivat iv\xE4t "),
        +[](Engine& e) {
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return (Tail(Near(e, -2), 1) == "t") & (e.SubjectPlural > 0); });
        },
        look({{4, "aa"}, {4, "la"}}, {tense(1)})),
    // -vat in the first word: the key less its t, or the verb with the -ing request
    row(
        ends(3, " vat v\xE4t "), +[](Engine& e) { return e.SourceIndex < 3; }, look({{1, ""}}),
        look({{3, "a"}}, {ing_flag(1)})),
    row(ends(5, " itaan it\xE4\xE4n "), look({{5, "u"}}, {pending("to its"), plural()})),
    row(ends(3, " lut lyt "), look({{1, ""}}, {plural()}), look({{2, "a"}, {2, "la"}}, {tense(2)})),
    row(ends(5, " teita teit\xE4 "), look({{5, "ne"}, {5, "e"}}, Keep::NounOrName, {plural()})),
    // -sta after "osuus": "of"
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Near(e, -2) == "osuus"sv; });
        },
        look({{3, ""}}, {pending("of")})),
    row(
        ends(3, " sta st\xE4 "), +[](Engine& e) { return e.SourceIndex == 1; }, look({{0, "a"}}, Keep::Verb)),
});

constexpr auto kCasesBeforeTheConditional = table<Row>({
    row(ends(3, " vet "), look({{3, "pi"}}, {plural()})),
    row(ends(5, " iseen "), look({{4, "nen"}}, {pending("for")})),
});

constexpr auto kConditionalTail = table<Row>({
    row(ends(6, " telisi "), look({{6, "della"}}, Keep::Verb, {pending("would")})),
    row(ends(4, " kasi k\xE4si "), look({{4, "ata"}}, {tense(1)})),
});

bool NotKsi(Engine& e) {
    return !EndsIn(e.LookupKey, 3, " ksi "_endings);
}

/// The genitive pronouns before a noun with the owner's suffix.
constexpr std::string_view kGenitivePronouns = " minun sinun h\xE4nen meid\xE4n teid\xE4n heid\xE4n ";

constexpr auto kPastAndPossessives = table<Row>({
    row(ends(4, " jeni "), look({{4, ""}}, {pending("my")})),
    row(ends(2, " ni "), look({{1, "na"}}, {tense(1)}),
        look({{3, ""}, {2, ""}, {5, "de"}}, Keep::NounOrName, {pending("my")})),
    row(ends(2, " si "), NotKsi, look({{1, "na"}}, {tense(1)}),
        look({{3, ""}, {2, ""}, {5, "de"}}, Keep::NounOrName, {pending("your")})),
    // -ni, -si after a word in its dictionary form, at the second word or after a noun: past;
    // after a genitive pronoun it is the owner's suffix ("minun nimeni": my name)
    row(
        ends(2, " ni si "),
        +[](Engine& e) {
            return holds([&] { return NotKsi(e) & (e.TargetIndex > 1); }) && holds([&] {
                       return (LCase(Near(e, -2)) == e.PreviousEntryKey) | (e.TargetIndex == 2) |
                              (e.PreviousWordClass < cls::Verb);
                   }) &&
                   !holds([&] { return InList(kGenitivePronouns, LCase(Near(e, -2))); });
        },
        look({{2, "ta"}, {2, "taa"}, {1, "na"}, {4, "vata"}, {4, "data"}, {2, "sta"}, {4, "ata"}},
             {tense(1)})),
});

constexpr auto kLast = table<Row>({
    row(ends(5, " aamat \xE4\xE4m\xE4t "),
        look({{4, "ta"}}, {past_form(2), tense(0), plural(), word_class(5)})),
    row(ends(5, " mpana mp\xE4n\xE4 "), look({{3, "i"}, {6, "empi"}}, {pending("as")})),
    row(
        ends(5, " eista eist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return e.PreviousPendingWord == "from"; });
        },
        look({{5, "i"}}, {plural(), pending("from")})),
    row(
        ends(6, " vatkin v\xE4tkin "), +[](Engine& e) { return e.SubjectPlural > 0; },
        look({{6, "a"}, {7, "ta"}, {7, "la"}}, {pending("also")})),
});

} // namespace

Flow Segment_5_Group_1_Genitive_Plurals_Passives_Clitics_And_Conditionals(Engine& e, Segment5Run& run) {
    if (Rows(e, run, kGenitivesAndElatives) == Flow::Leave) return Flow::Leave;

    // -eta after "that not": "that", with "not" held back ...
    if (TailAndBlankIn(e.LookupKey, 3, " eta et\xE4 "_chars) && holds([&] { return e.TargetIndex > 3; }) &&
        holds([&] { return LCase(T(e, e.TargetIndex - 3)) == "that not"; })) {
        e.TargetWords.set(e.TargetIndex - 3, "that");
        e.HeldPhrase = "not";
    }
    // ... and the negative passive becomes the present passive for the rules below (-etaan)
    if (TailAndBlankIn(e.LookupKey, 3, " eta et\xE4 "_chars) && e.HeldPhrase == "not")
        e.LookupKey += Right(e.LookupKey, 1) + "n";

    // -han, -pas: the clitic goes; without a find the shortened key stays for the passive rule
    if (EndsIn(e.LookupKey, 3, " han h\xE4n pas p\xE4s "_endings)) {
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 3);
        Hit(e, run, {{0, ""}});
        if (Found(e)) return Flow::Leave;
    }

    // -taan: the present passive, "is" + perfect; else the noun or the passive analysis
    if (EndsIn(e.LookupKey, 4, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n "_endings) &&
        e.LookupKey != "otetaan"sv) {
        Hit(e, run, {{5, "a"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, {pending("is"), tense(2)});
            return Flow::Leave;
        }
        Hit(e, run, {noun_stem(1, 0, "")});
        DoEvents(e);
        if (!Found(e)) Analyse_Finnish_Passive(e);
        if (TakeBackUnless(e, Keep::Verb)) {
            if (TW(e) == "wait"sv) SetTW(e, "expect");
            return Flow::Leave;
        }
        e.LookupKey = run.SavedKey;
    }
    e.LookupKey = run.SavedKey;

    if (Rows(e, run, kClitics) == Flow::Leave) return Flow::Leave;

    // -t: "you" + verb, or a plural
    if (EndsIn(e.LookupKey, 1, " t "_endings) && !EndsIn(e.LookupKey, 3, " vat v\xE4t eet "_endings)) {
        Hit(e, run, {{1, ""}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb)
                e.PendingWord = "you";
            else
                e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kCasesBeforeTheConditional) == Flow::Leave) return Flow::Leave;

    // -kseeni, -kseesi: "to my", "to your"
    if (EndsIn(e.LookupKey, 6, " kseeni kseesi "_endings)) {
        Hit(e, run, {{6, "s"}});
        if (Found(e)) {
            if (Tail(e.LookupKey, 2) == "ni") e.PendingWord = "to my";
            if (Tail(e.LookupKey, 2) == "si") e.PendingWord = "to your";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kConditionalTail) == Flow::Leave) return Flow::Leave;

    // The conditional's person: -isin "i would", -isit "you would", -isimme "we would"; the key
    // keeps the plain -isi for the rules right below.
    run.WouldPhrase = "would";
    if (Tail(e.LookupKey, 4) == "isin") {
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 1);
        run.WouldPhrase = "i would";
    }
    if (Tail(e.LookupKey, 4) == "isit") {
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 1);
        run.WouldPhrase = "you would";
    }
    if (Tail(e.LookupKey, 6) == "isimme") {
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 3);
        run.WouldPhrase = "we would";
    }
    // -isi: the past of a verb in -aa, else the conditional
    if (EndsIn(e.LookupKey, 3, " isi "_endings)) {
        Hit(e, run, {{2, "a"}});
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
        Hit(e, run, {{3, "ta"}, {3, "a"}, {3, ""}, {3, "taa"}, {3, "ea"}, {3, "ia"}, {5, "la"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.PendingWord = run.WouldPhrase;
            return Flow::Leave;
        }
    }
    e.LookupKey = run.SavedKey;

    // -si: a verb stem in -sa, else the past
    if (EndsIn(e.LookupKey, 2, " si "_endings) && (Tail(e.LookupKey, 3) != "ksi") & (e.TargetIndex > 2)) {
        Hit(e, run, {{0, "a"}});
        if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
        Hit(e, run, {{2, "ta"}, {2, "a"}, {4, "rata"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }
    // -si: "your"; else the verb stem, else the past
    if (EndsIn(e.LookupKey, 2, " si "_endings) && Tail(e.LookupKey, 3) != "ksi") {
        Hit(e, run, {{2, ""}});
        if (Found(e)) {
            e.PendingWord = "your";
            return Flow::Leave;
        }
        if (LastCode(e) != code::Noun) {
            Hit(e, run, {{0, "a"}});
            if (Found(e)) return Flow::Leave;
        }
        Hit(e, run,
            {{0, "a"},
             {2, "ta"},
             {1, "ta"},
             {2, "a"},
             {2, "taa"},
             {4, "vuta"},
             {4, "rata"},
             {4, "data"},
             {2, "tea"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kPastAndPossessives) == Flow::Leave) return Flow::Leave;

    // -ni, -si other than the elative forms: "my", "your"; else the verb stem, else the past
    if (EndsIn(e.LookupKey, 2, " ni si "_endings) && NotKsi(e) &&
        !EndsIn(e.LookupKey, 5, " stani st\xE4ni stasi st\xE4si "_endings)) {
        Hit(e, run, {{2, ""}});
        if (Found(e)) {
            e.PendingWord = Tail(e.LookupKey, 2) == "ni" ? "my" : "your";
            return Flow::Leave;
        }
        Hit(e, run, {{0, "a"}});
        if (Found(e)) return Flow::Leave;
        // a noun in -i on its e-stem: "nimeni", "nimesi" (nimi: my name, your name), where it
        // opens the sentence or follows a genitive pronoun or a verb ("Mik\xE4 on nimesi?"); after a
        // subject the past verb ("h\xE4n nimesi"), after a noun the later rules' ("talo nimesi")
        if (EndsIn(e.LookupKey, 3, " eni esi "_endings) &&
            (e.TargetIndex == 1 || e.PreviousWordClass == cls::Verb ||
             holds([&] { return InList(kGenitivePronouns, LCase(Near(e, -2))); }))) {
            Hit(e, run, {{3, "i"}});
            if (TakeBackUnless(e, Keep::NounOrName)) {
                e.PendingWord = Tail(e.LookupKey, 2) == "ni" ? "my" : "your";
                return Flow::Leave;
            }
        }
        Hit(e, run,
            {{2, "ta"}, {2, "taa"}, {4, "ata"}, {2, "a"}, {1, "ta"}, {1, "n\xE4"}, {4, "data"}, {4, "dota"}});
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection

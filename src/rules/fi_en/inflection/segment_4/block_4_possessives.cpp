// Fourth block of the fourth inflection segment: conditional persons ("you would", "i would"),
// superlatives ("most"), the passive "is", plural nouns and genitives, the third person singular
// after a noun or a pronoun, the past plural -vat after a noun through its past stems (the key
// stays shortened for the rules after it until the possessive rule gives it back), possessive
// suffixes ("my", "your", "our", "to their"), -si/-ni after a case ending (with "has" or
// "hasn't" before "on" or "ei ole"), and -lainen as " resident".
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kBlock4First = table<Row>({
    row(ends(6, " viavat vi\xE4v\xE4t "), look({{4, "ta"}}, Keep::Verb)),
    row(ends(7, " telisit "), look({{7, "ella"}}, Keep::Verb, {pending("you would")})),
    row(ends(7, " telisin "), look({{7, "ella"}}, Keep::Verb, {pending("i would")})),
    row(ends(5, " vinta vint\xE4 "), look({{4, "a"}}, {pending("most")})),
    row(ends(3, " vin vin "), look({{2, "a"}}, {pending("most")})),
    row(ends(5, " llaan ll\xE4\xE4n "), look({{2, ""}}, Keep::Verb, {tense(2), pending("is")})),
    row(ends(3, " jan j\xE4n "), look({{3, "ika"}}, {genitive()})),
    row(ends(7, " ksiinsa ksiins\xE4 "), look({{7, "s"}}, {pending("to their"), plural()})),
    row(ends(4, " aise \xE4ise "), look({{1, "ta"}}, {genitive()})),
    row(ends(4, " jien "), look({{3, "a"}}, {genitive(), plural()})),
    row(ends(5, " damme d\xE4mme "), look({{5, "taa"}}, {pending("we")})),
    row(ends(5, " ksiin "), look({{5, "s"}}, {pending("to"), plural()})),
    row(ends(3, " via vi\xE4 "), look({{2, "a"}}, {plural()})),
    row(ends(3, " ria ri\xE4 "), look({{1, ""}}, {plural()})),
    row(ends(3, " rra rr\xE4 "), look({{2, "taa"}})),
    row(ends(3, " set "), look({{3, "nen"}}, {plural()})),
    row(ends(6, " oituja \xF6ityj\xE4 "), look({{4, "da"}}, {tense(3)})),
    row(ends(4, " oitu \xF6ity "), look({{2, "da"}}, {tense(3)})),
    row(ends(2, " sy su so "), look({{0, "a"}}, Keep::Verb)),
});

// -aa after a noun or after "he", "she", "it" that is its own base form: the third person
// singular.
Flow ThirdPersonSingular(Engine& e) {
    const bool after_subject = holds([&] {
        return (LastCode(e) == code::Noun) |
               ((e.TargetIndex > 1) & InList(" he she it ", PreviousEnglish(e)));
    });
    if (!TailWithin(e.LookupKey, 2, "aa\xE4\xE4"_chars) || !after_subject) return Flow::GoOn;
    if (!holds([&] { return LCase(Near(e, -2)) == e.PreviousEntryKey; })) return Flow::GoOn;
    if (Tail(e.LookupKey, 3) == "kaa") LookUp(e, 3, "ata");
    if (!Found(e)) LookUp(e, 1, "ta");
    if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
    return Flow::GoOn;
}

// -vat after a noun: an adjective plural, else the past plural through the stems of the word
// less -vat. The key stays shortened when nothing is found.
Flow PastPluralAfterNoun(Engine& e) {
    const bool after_ja = holds([&] { return (e.SourceIndex > 4) & (Near(e, -4) == "ja"sv); });
    if (LastCode(e) != code::Noun || !TailWithin(e.LookupKey, 3, " vat v\xE4t "_chars)) return Flow::GoOn;
    if (e.SubjectPlural == 0) {
        LookUp(e, 1);
        if (TakeBackUnless(e, Keep::Adjective)) return Flow::Leave;
    }
    if (holds([&] { return Tail(Near(e, 2), 1) != "t"; }) && !after_ja) return Flow::GoOn;

    CutKey(e, 3);
    FirstHit(e, {{0, ""}, {0, "a"}});
    const auto past = [&](std::string_view stem_tail, int cut, std::string_view ending) {
        if (Found(e) || Right(e.LookupKey, 2) != stem_tail) return false;
        LookUp(e, cut, ending);
        if (Found(e)) e.Tense = 1;
        return Found(e);
    };
    if (past("oi", 1, "a") || past("si", 2, "taa") || past("ri", 1, "ra")) return Flow::Leave;
    if (!Found(e)) FirstHit(e, {{1, "ta"}, {3, "ata"}});
    if (!Found(e)) past("ni", 1, "taa");
    if (Found(e)) return Flow::Leave;
    if (TailWithin(e.LookupKey, 2, " si "_chars)) {
        LookUp(e, 2, "a");
        if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
    }
    return Flow::GoOn;
}

bool Block4PastAfterNoun(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Noun) & (Tail(e.LookupKey, 3) != "ksi"); }) &&
           holds([&] { return !AfterGenitive(e); });
}

constexpr auto kBlock4Plurals = table<Row>({
    row(ends(2, " si "), Block4PastAfterNoun, look({{2, "a"}}, Keep::Verb, {tense(1)})),
    row(ends(6, " sinkin "), look({{6, "nen"}}, {plural(), pending("also")})),
    row(ends(7, " ksethan kseth\xE4n "), look({{7, "s"}}, {plural()})),
    row(ends(6, " kathan k\xE4th\xE4n "), look({{5, "ka"}}, {plural()})),
    row(ends(7, " keitaan keit\xE4\xE4n "), look({{7, "e"}}, {plural(), pending_possessive()})),
});

constexpr auto kBlock4PluralsAfterQuestion = table<Row>({
    row(ends(3, " lia li\xE4 "), look({{1, ""}}, {plural()})),
    row(ends(4, " jaat j\xE4\xE4t "), look({{2, "s"}}, {plural()})),
    row(ends(3, " jat j\xE4t "), look({{3, "ika"}}, {plural()})),
    row(ends(4, " teni "), look({{4, "s"}}, {pending("my")})),
    row(ends(4, " tesi "), look({{4, "s"}}, {pending("your")})),
    row(ends(5, " temme "), look({{5, "s"}}, {pending("our")})),
    row(ends(6, " lainen l\xE4inen "), look({{4, ""}}, Keep::NounOrName, {suffix(" resident")})),
    row(ends(5, " llaan ll\xE4\xE4n "), look({{2, ""}}, Keep::Verb, {pending("is being"), tense(2)})),
});

// -si, -ni after a case ending: the case analysed, "my" or "your" after its preposition; before
// "on" or "ei ole" the verb joins the word (" has", " hasn't"). The whole word comes back for the
// rules after it whenever it does not complete the word.
Flow PossessiveAfterCase(Engine& e, Segment4Run& run) {
    if (EndsIn(e.LookupKey, 2, " si ni "_endings)) {
        CutKey(e, 2);
        if (KeyEndsInCaseEnding(e)) {
            Analyse_Case_Ending_Of_Key(e);
            if (Found(e)) {
                const std::string owner = Tail(run.SavedKey, 2) == "ni" ? "my" : "your";
                const std::string next = Near(e, 2);
                clear_fault();
                if (e.PendingWord == "on"sv && (next == "ei ole" || next == "on")) {
                    SetTW(e, TW(e) + (next == "on" ? " has" : " hasn't"));
                    e.PendingWord = owner;
                    ConsumeNext(e);
                } else {
                    e.PendingWord = e.PendingWord + " " + owner;
                }
                return Flow::Leave;
            }
        }
    }
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

bool Block4PastAfterUntranslated(Engine& e) {
    return holds([&] {
               return (Tail(e.LookupKey, 3) != "ksi") & (e.PreviousWordClass != cls::Auxiliary) &
                      (e.TargetIndex > 0);
           }) &&
           holds([&] {
               const std::string previous = LCase(Near(e, -2));
               return (previous == e.PreviousEntryKey) | (previous == PreviousEnglishLower(e));
           });
}

constexpr auto kBlock4Last = table<Row>({
    row(ends(2, " si "), Block4PastAfterUntranslated, look({{2, "ta"}, {2, "da"}}, Keep::Verb, {tense(1)})),
    // -ea/-eä on the e-stem of a noun in -i is its singular partitive (lehteä of lehti; the plural
    // is lehtiä)
    row(ends(2, " ea e\xE4 "), look({{2, "i"}})),
    // -nsa: the possessive on a noun
    row(ends(3, " nsa ns\xE4 "), look({{4, "s"}}, Keep::NounOrName, {pending_possessive()}), look({{2, ""}}),
        look({{3, ""}}, Keep::NounOrName, {pending_possessive()})),
});

} // namespace

Flow Segment_4_Block_4(Engine& e, Segment4Run& run) {
    if (Run(e, kBlock4First) == Flow::Leave) return Flow::Leave;
    if (ThirdPersonSingular(e) == Flow::Leave) return Flow::Leave;

    // -a after a noun: the partitive.
    if (TailWithin(e.LookupKey, 1, "a\xE4"_chars)) {
        LookUp(e, 1);
        if (TakeBackUnless(e, Keep::NounOrName)) return Flow::Leave;
    }

    // -oivat: the past plural of a verb in -aa (maksoivat). With one letter before it the word is
    // the past of a monosyllabic verb in -da/-dä (söivät of syödä, joivat of juoda), which the
    // verb's past stem gives: no verb in -aa is a letter and "aa" ("saa" of söivät).
    static constexpr auto kPastPlural = table<Row>({
        row(
            ends(5, " oivat \xF6iv\xE4t "), +[](Engine& e) { return Len(e.LookupKey) > 6; },
            look({{5, "aa"}}, {tense(1)})),
        row(ends(5, " oivat \xF6iv\xE4t "), look({stem(2, 3, "")}, Keep::Verb, {tense(1)})),
    });
    if (Run(e, kPastPlural) == Flow::Leave) return Flow::Leave;
    if (PastPluralAfterNoun(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock4Plurals) == Flow::Leave) return Flow::Leave;

    // -paavatko: "does" with "meet" held back, whatever English the look-up gave.
    if (EndsIn(e.LookupKey, 8, " paavatko p\xE4\xE4v\xE4tk\xF6 "_endings)) {
        LookUp(e, 8, "vata");
        if (Found(e)) {
            SetTW(e, "does");
            e.HeldPhrase = "meet";
            return Flow::Leave;
        }
    }
    if (Run(e, kBlock4PluralsAfterQuestion) == Flow::Leave) return Flow::Leave;
    if (PossessiveAfterCase(e, run) == Flow::Leave) return Flow::Leave;
    return Run(e, kBlock4Last);
}

} // namespace ombrix::inflection

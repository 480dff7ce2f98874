// Eighth block of the third inflection segment: past and perfect forms, agent participles with
// " by", the passive present with "is", a verb after a negation verb ("is not", the negation's
// slot emptied), the -neen genitive with its possessive forms as "to have" + participle,
// "to have been", the temporal -ttuaan as "after" + -ing and the participle -ttu, superlatives,
// plurals, possessive elatives, clitics, adverbs in -sesti, and three fixed other forms.
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kBlock8PastForms = table<Row>({
    // -mman: superlative "most ...", a genitive
    row(ends(4, " mman mm\xE4n "), look({{4, ""}, {5, "a"}}, {prefix("most "), genitive()}),
        look({{3, "pi"}}, {genitive()})),
    row(ends(2, " si "), look({{2, "ta"}}, Keep::Verb, {tense(1)})),
    row(ends(3, " nnu nny "), look({{3, "ta"}}, Keep::Verb, {tense(2)})),
    // -mat before a word in -t: agent participle + "by"
    row(
        ends(3, " mat m\xE4t "),
        +[](Engine& e) { return holds([&] { return Tail(Near(e, 2), 1) == "t"; }); },
        look({{3, "a"}}, Keep::Verb, {tense(2), suffix(" by")})),
});

constexpr auto kBlock8Plurals = table<Row>({
    row(key_is("ota"), look({{1, "taa"}})),
    row(within(3, " mat m\xE4t "), look({{1, ""}, {3, "pi"}}, {plural()}), look({{3, "da"}}, {tense(3)})),
});

bool Block8AfterBaseFormNoun(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return (Near(e, -2) == e.PreviousEntryKey) & (e.PreviousWordClass < cls::Verb); });
}

constexpr auto kBlock8Partitives = table<Row>({
    row(within(2, "aa\xE4\xE4"), Block8AfterBaseFormNoun, look({{1, "ta"}}, {plural()})),
    row(
        within(2, "aa\xE4\xE4"), +[](Engine& e) { return LastCode(e) == code::Adjective; },
        look({{1, ""}, {1, "ta"}}, {plural()})),
    // -taan after a possessive pronoun: the possessive
    row(
        ends(4, " taan t\xE4\xE4n daan d\xE4\xE4n "),
        +[](Engine& e) { return e.PreviousWordClass == cls::Possessive; },
        look({{4, ""}}, Keep::NounOrName, {pending_possessive()})),
});

constexpr auto kBlock8Passives = table<Row>({
    // -taan: present passive -> "is" + participle
    row(ends(4, " taan t\xE4\xE4n daan d\xE4\xE4n "), look({{2, ""}}, Keep::Verb, {pending("is"), tense(2)})),
    row(ends(5, " telut telyt "), look({{5, "ella"}}, {tense(2)})),
    row(ends(5, " livat liv\xE4t "), look({{4, "la"}}, Keep::Verb)),
});

constexpr auto kBlock8Clitics = table<Row>({
    row(
        ends(6, " lutkin lytkin "), +[](Engine& e) { return e.SourceIndex < 2; },
        look({{5, "a"}}, {pending("also"), tense(2)})),
    // -tetuksi: "to have been" + participle
    row(ends(7, " tetuksi tetyksi "), look({{6, "aa"}, {6, "taa"}}, Keep::Verb,
                                           {past_form(3), prefix("to have been "), tense(0), word_class(8)})),
    row(
        ends(3, " vat v\xE4t "), +[](Engine& e) { return Len(e.LookupKey) < 7; },
        look({{1, ""}}, Keep::NounOrName, {plural()})),
    row(ends(5, " tkaan tk\xE4\xE4n "), look({{5, ""}}, {plural()})),
    row(ends(4, " kaan k\xE4\xE4n "), look({{4, ""}})),
    row(ends(5, " sesti "), look({{5, "nen"}})),
    row(ends(7, " paankin p\xE4\xE4nkin "), look({{6, "i"}}, {pending("to also")})),
    row(ends(5, " neina nein\xE4 "), look({{5, "ta"}}, {tense(3), pending("as")})),
    row(ends(7, " eistaan eist\xE4\xE4n "), look({{6, ""}, {7, "i"}}, {pending("from"), plural()})),
    // -stamme ... -stasi: elative with a possessive
    row(ends(6, " stamme st\xE4mme "), look({{5, ""}}, {pending("our")})),
    row(ends(6, " stanne st\xE4nne "), look({{5, ""}}, {pending("your")})),
    row(ends(5, " stani st\xE4ni "), look({{4, ""}}, {pending("my")})),
    row(ends(5, " stasi st\xE4si "), look({{4, ""}}, {pending("your")})),
    row(ends(4, " kset "), look({{4, "s"}}, {plural()})),
    row(ends(5, " viet\xE4 "), look({{2, "d\xE4"}})),
});

constexpr auto kBlock8Last = table<Row>({
    row(ends(3, " tta tt\xE4 "), look({{3, "s"}, {3, "si"}, {3, ""}})),
    row(ends(4, " neet seet "), look({{4, "ta"}}, Keep::Verb, {tense(2)})),
    row(ends(8, " eaankaan e\xE4\xE4nk\xE4\xE4n "), look({{8, "i"}})),
    row(ends(6, " joiden j\xF6iden "), look({{5, "a"}}, {genitive(), plural()})),
});

} // namespace

Flow Segment_3_Block_8(Engine& e, Segment3Run& run) {
    if (Run(e, kBlock8PastForms) == Flow::Leave) return Flow::Leave;

    // -mat, -mien after a genitive or a pending word: agent participle + "by".
    if (holds([&] { return e.TargetIndex > 1; }) &&
        holds([&] { return AfterGenitive(e) | (e.PreviousPendingWord != ""); })) {
        int n = 0;
        if (EndsIn(e.LookupKey, 3, " mat m\xE4t "_endings)) n = 3;
        if (EndsIn(e.LookupKey, 4, " mien "_endings)) n = 4;
        if (n > 0) {
            FirstHit(e, {{n, "da"}, {n, "a"}, {n, "ta"}, {n - 1, "a"}, {n + 1, "a"}});
            if (Found(e)) {
                Apply(e, {tense(2), suffix(" by")});
                return Flow::Leave;
            }
        }
    }

    if (Run(e, kBlock8Plurals) == Flow::Leave) return Flow::Leave;

    // -levat after a pronoun: after "they" the subject is plural.
    if (LastCode(e) == code::Pronoun && EndsIn(e.LookupKey, 5, " levat lev\xE4t "_endings)) {
        if (holds([&] { return PreviousEnglish(e) == "they"; })) e.SubjectPlural = 1;
        if (e.SubjectPlural > 0) {
            FirstHit(e, {{4, "la"}, {7, "della"}});
            if (Found(e)) return Flow::Leave;
        }
    }

    if (Run(e, kBlock8Partitives) == Flow::Leave) return Flow::Leave;

    // A verb in -ta after a negation verb (the previous word or the one before it): "is not" +
    // participle; the negation's slot is emptied and recoded.
    if (EndsIn(e.LookupKey, 2, " ta t\xE4 da d\xE4 "_endings) && holds([&] { return e.TargetIndex > 4; }) &&
        holds([&] {
            return (Mid(e.ClassCodes, e.TargetIndex - 1, 2) == code::Negation) |
                   (Mid(e.ClassCodes, e.TargetIndex - 3, 2) == code::Negation);
        })) {
        FirstHit(e, {{2, "a"}, {2, ""}});
        if (TakeBackUnless(e, Keep::Verb)) {
            const int d = Mid(e.ClassCodes, e.TargetIndex - 2) == code::Negation ? 2 : 4;
            attempt([&] { e.TargetWords[e.TargetIndex - d] = ""; });
            SetCode(e, e.TargetIndex - d, code::Adverbial);
            e.PendingWord = "is not";
            e.Tense = 2;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock8Passives) == Flow::Leave) return Flow::Leave;

    // The -neen genitive of the active past participle and its possessive forms: "to have" +
    // past participle. A word completed here keeps the rewritten key.
    run.SavedKey = e.LookupKey;
    {
        std::string& key = e.LookupKey;
        if (EndsIn(key, 4, " eeni eeni "_endings)) key = Left(key, Len(key) - 2) + "n";
        if (EndsIn(key, 4, " eesi eesi "_endings)) key = Left(key, Len(key) - 2) + "n";
        if (EndsIn(key, 5, " eemme eemme "_endings)) key = Left(key, Len(key) - 3) + "n";
        if (EndsIn(key, 5, " eensa eens\xE4 "_endings)) key = Left(key, Len(key) - 2);
        if (EndsIn(key, 4, " neen "_endings)) {
            LookUp(e, 2);
            if (Found(e)) return Flow::Leave;
            FirstHit(e, {{6, "a"}, {6, "da"}, {7, "da"}, {6, "a"}, {6, "ta"}, {5, "aa"}});
            if (TakeBackUnless(e, Keep::Verb)) {
                Apply(e, {past_form(2), tense(0), prefix("to have "), word_class(8)});
                return Flow::Leave;
            }
        }
        key = run.SavedKey;
    }

    if (Run(e, kBlock8Clitics) == Flow::Leave) return Flow::Leave;

    // -ttuaan: "after" + -ing; -ttu: the passive participle. A word completed here keeps the
    // cut key; every other word leaves with no pending word and the key put back.
    if (EndsIn(e.LookupKey, 6, " ttuaan tty\xE4\xE4n "_endings)) {
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 3);
        e.PendingWord = "after";
    }
    if (EndsIn(e.LookupKey, 3, " ttu tty "_endings)) {
        FirstHit(e, {{2, "a"}, {1, "aa"}, {4, "aa"}, {4, "kea"}, {3, "a"}, {4, "taa"}, {5, "toa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            if (e.PendingWord == "after"sv) {
                Apply(e, {ing_form(), word_class(8)});
                e.PendingWord = "";
                SetTW(e, "after " + TW(e));
            } else {
                e.Tense = 3;
            }
            return Flow::Leave;
        }
    }
    e.PendingWord = "";
    e.LookupKey = run.SavedKey;

    return Run(e, kBlock8Last);
}

} // namespace ombrix::inflection

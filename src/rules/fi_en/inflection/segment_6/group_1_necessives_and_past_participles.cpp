// First group of the sixth inflection segment: the necessive -tettava ("has to", "would have to
// be"), past active participles in -nut/-lut/-sut (perfect, "have you", "has not", "after he
// was"), plural participles, agent participles, elatives by their neighbours and a few genitives.
#include "rules/fi_en/inflection/segment_6/segment_6.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

constexpr auto kParticiplesAndGenitives = table<Row>({
    row(ends(5, " lleet "), look({{3, "a"}, {7, "ella"}}, {tense(2)})),
    row(ends(4, " leet "), look({{6, "ella"}}, {tense(2)})),
    row(ends(5, " nnoin nn\xF6in "), look({{4, "ta"}}, {plural(), pending("at")})),
    row(ends(3, " don d\xF6n "), look({{3, "to"}}, {genitive()})),
    row(ends(5, " sista sist\xE4 "), look({{3, ""}}, {pending("from")})),
    row(ends(9, " ttaamassa tt\xE4\xE4m\xE4ss\xE4 "), look({{8, "ata"}}, {ing_flag(1)})),
    row(ends(5, " yksen uksen "), look({{4, "s"}}, {genitive()})),
    row(ends(3, " jia ji\xE4 "), look({{2, "ata"}})),
    row(ends(5, " mansa m\xE4ns\xE4 "), look({{5, "a"}}, Keep::Verb, {pending_possessive(), tense(3)})),
    // the agent participle -mista between a genitive and an elative: "from" + participle
    row(
        ends(5, " mista mist\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return AfterGenitive(e) & EndsIn(Near(e, 2), 3, " sta st\xE4 "_endings); });
        },
        look({{5, "a"}}, Keep::Verb, {past_form(2), tense(0), word_class(5), pending("from")})),
});

constexpr auto kAfterTheCuts = table<Row>({
    row(ends(5, " uutta uutt\xE4 "), look({{3, "s"}})),
    row(ends(4, " aton \xE4t\xF6n "), look({{2, "to"}}, {genitive()})),
    row(ends(2, " ta t\xE4 "), look({{1, "taa"}})),
    row(ends(6, " keissa "), look({{6, "e"}}, {plural(), pending("in")})),
    row(ends(5, " lusta lyst\xE4 "), look({{2, ""}})),
    // -joi: past of a verb in -jaa, with at least two letters before the ending ("ajoi" of
    // "ajaa"; "joi" is no "jaa")
    row(ends(3, " joi j\xF6i "), +[](Engine& e) { return Len(e.LookupKey) >= 4; },
        look({{2, "aa"}}, Keep::Verb, {tense(1)})),
    // -sta before a partitive pronoun: the verb stem in -sta
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds(
                [&] { return KeyIn(Near(e, 2), " minua sinua meit\xE4 heit\xE4 h\xE4nt\xE4 sit\xE4 "_endings); });
        },
        look({{0, "a"}})),
    // -sta after a modifier word: "from"
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return plain::KeyIn(PreviousEnglish(e), e.ModifierWords); });
        },
        look({{3, ""}}, {pending("from")})),
    row(ends(3, " ttu tty idu idy "), look({{3, "a"}, {1, "aa"}, {5, "taa"}}, {tense(3)})),
});

/// The necessive participle after a noun or a particle: "has to"/"have to" before the verb or in
/// place of "is"/"are" two words back; "would have to be" after "would be".
void Necessive(Engine& e) {
    const std::string auxiliary = e.SubjectPlural > 0 ? "have to " : "has to ";
    if (holds([&] { return e.TargetIndex > 4; }) &&
        holds([&] { return KeyIn(T(e, e.TargetIndex - 4), " is are "_endings); })) {
        e.TargetWords.set(e.TargetIndex - 4, auxiliary);
        return;
    }
    if (holds([&] { return e.TargetIndex > 2; }) &&
        holds([&] { return T(e, e.TargetIndex - 2) == "would be"sv; })) {
        e.TargetWords.set(e.TargetIndex - 2, "would have to be");
        e.Tense = 2;
        if (Left(TW(e), 3) == "be ") {
            e.TargetWords.set(e.TargetIndex - 2, "would have to");
            e.Tense = 0;
        }
        return;
    }
    SetTW(e, auxiliary + TW(e));
    e.WordClass = cls::Other;
}

/// A past participle found as a verb: the auxiliary before it becomes the perfect one, and after
/// a temporal -tuaan the subject comes from the possessive ("after he was"). Answers whether the
/// word is done here.
void PerfectAuxiliaries(Engine& e) {
    if (e.TargetIndex > 2) {
        if (LCase(Near(e, -2)) == "onko") e.TargetWords.set(e.TargetIndex - 2, "have you");
        const std::string before = e.TargetWords.get(e.TargetIndex - 2);
        if (before == "no" || before == "not")
            e.TargetWords.set(e.TargetIndex - 2, e.AgreementPlural == 0 ? "has not" : "have not");
        if (e.TargetWords.get(e.TargetIndex - 2) == "is not") e.TargetWords.set(e.TargetIndex - 2, "has not");
    }
    clear_fault();
    if (e.PendingWord != "after"sv) return;
    if (Left(TW(e), 3) == "be ") SetTW(e, Mid(TW(e), 4));
    if (e.Possessive == "their"sv) e.PendingWord = "after they were";
    if (e.Possessive == "his"sv) e.PendingWord = "after he was";
    if (e.Possessive == "its"sv) e.PendingWord = "after it was";
    if (holds([&] { return KeyIn(T(e, e.TargetIndex - 2), " their his its "_endings); })) {
        attempt([&] { e.TargetWords[e.TargetIndex - 2] = ""; });
        SetCode(e, e.TargetIndex - 2, code::Emptied);
    }
}

} // namespace

Flow Segment_6_Group_1_Necessives_And_Past_Participles(Engine& e, Segment6Run& run) {
    // -tettava after a noun or a particle
    if (EndsIn(e.LookupKey, 7, " tettava tett\xE4v\xE4 "_endings) &&
        (LastCode(e) == code::Noun || LastCode(e) == code::Other)) {
        Hit(e, run, {{6, "a"}, {6, "aa"}, {6, "taa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            Necessive(e);
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kParticiplesAndGenitives) == Flow::Leave) return Flow::Leave;

    // -sta before a word in -aa: the next word is looked up first; only when it is a word the
    // current one is looked up less its -ta
    if (EndsIn(e.LookupKey, 3, " sta st\xE4 "_endings) &&
        holds([&] { return TailWithin(Near(e, 2), 2, "aa\xE4\xE4"_chars); })) {
        e.LookupKey = LCase(Near(e, 2));
        Hit(e, run, {{1, ""}});
        if (Found(e)) {
            e.TargetIndex -= 1;
            e.LookupKey = run.SavedKey;
            // The next word's slot is given back already; this find writes it again.
            LookUp(e, 2, "", Standing::Stays);
            if (Found(e)) return Flow::Leave;
        }
        e.LookupKey = run.SavedKey;
    }

    // -utkaan: the clitic goes for the participle rules right below
    if (EndsIn(e.LookupKey, 6, " utkaan ytk\xE4\xE4n "_endings))
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 4);
    // -tuaan: "after" + the participle
    if (EndsIn(e.LookupKey, 5, " tuaan ty\xE4\xE4n "_endings)) {
        e.PendingWord = "after";
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 5);
    }

    if (EndsIn(e.LookupKey, 4, " jaan j\xE4\xE4n "_endings)) {
        Hit(e, run, {{2, ""}});
        if (Found(e)) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
    }

    // -nut, -lut, -sut: a plural noun in -t, else the past participle of a verb (perfect)
    if (EndsIn(e.LookupKey, 3, " nut nyt lut lyt sut syt "_endings)) {
        if (Tail(e.LookupKey, 6) != "tellyt") {
            Hit(e, run, {{1, ""}});
            if (Found(e)) {
                e.PluralFlag = 1;
                return Flow::Leave;
            }
        }
        const bool sut = EndsIn(e.LookupKey, 3, " sut syt "_endings);
        if (sut) Hit(e, run, {{3, "ta"}});
        if (!sut || !Found(e)) Hit(e, run, {{3, "a"}, {2, "a"}, {7, "ata"}});
        if (Found(e) && e.WordClass == cls::Verb) e.Tense = 2;
        if (!Found(e)) Hit(e, run, {stem(4, 0, "")});
        if (Tail(e.LookupKey, 7) == "kaissut" && !Found(e)) Hit(e, run, {{7, "gaistaa"}});
        if (Found(e)) {
            PerfectAuxiliaries(e);
            return Flow::Leave;
        }
    }

    // Whatever the cuts above prepared: no pending word, the key as the segment received it.
    e.PendingWord.clear();
    e.LookupKey = run.SavedKey;

    return Rows(e, run, kAfterTheCuts);
}

} // namespace ombrix::inflection

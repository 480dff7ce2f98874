// Third group of the fifth inflection segment: possessive suffixes on agent participles (-mansa,
// -mani, -masi, -mamme), partitive and genitive plurals, -ttava after "there is", elatives by
// their neighbours (a number, a capital, a genitive, a "from" phrase, "on"), passive forms after
// a negation, questions in -nko, and the whole words "vierasta" and "seuraavat".
#include "rules/fi_en/inflection/segment_5/segment_5.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// A row's groups are tried in turn, so the plain stem with the possessive comes before the verb
// reading: "ostamansa" gives "ostama", then "ostaa" (five letters cut, "a" added), then "osta".
// For -ineen, "vaimoineen" gives "vaim", "vaima" and then "vaimo", and Keep::NounOrName turns down
// a find of another class.
constexpr auto kPossessiveParticiples = table<Row>({
    // -mansa: the current possessive; the agent participle becomes an English participle
    row(ends(5, " mansa m\xE4ns\xE4 "), look({{3, ""}}, {pending_possessive()}),
        look({{5, "a"}, {5, ""}}, {past_form(2), tense(0), word_class(5), pending_possessive()})),
    row(
        ends(5, " ioita i\xF6it\xE4 "),
        +[](Engine& e) {
            return holds([&] { return (LastCode(e) == code::Adjective) | (e.SubjectPlural > 0); });
        },
        look({{3, ""}}, {plural()})),
    row(ends(5, " ineen "),
        look({{6, ""}, {6, "a"}, {5, ""}, {5, "a"}}, Keep::NounOrName, {pending("with its")})),
});

// Longer endings stand before the shorter ones they contain: -eutta and -masta before the bare -ta
// row, -taamaa before -maa. -mien has two rows, and the plural genitive in -a is reached only when
// the stem in -da is not found. "ostamani" loses four letters and gains "a", giving "ostaa", whose
// English gets " by me".
constexpr auto kAgentParticiples = table<Row>({
    row(ends(4, " mani m\xE4ni "), look({{4, "a"}}, {suffix(" by me"), tense(2)})),
    row(ends(4, " masi m\xE4si "), look({{4, "a"}}, {suffix(" by you"), tense(2)})),
    row(ends(5, " mamme m\xE4mme "), look({{5, "a"}}, {suffix(" by us"), tense(2)})),
    row(ends(5, " piaan pi\xE4\xE4n "), look({{2, "s"}})),
    row(ends(3, " pot p\xF6t "), look({{2, "po"}}, {plural()})),
    row(ends(6, " taamaa t\xE4\xE4m\xE4\xE4 "), look({{6, "data"}}, {tense(3)})),
    row(ends(3, " maa m\xE4\xE4 "), look({{1, ""}})),
    row(ends(5, " innut innyt "), look({{3, "tu"}}, {plural()})),
    row(ends(4, " ihin "), look({{4, ""}}, {plural(), pending("to")})),
    row(ends(3, " mia mi\xE4 "), look({{3, "n"}}, {plural()})),
    row(ends(4, " tapa t\xE4p\xE4 "), look({{2, "a"}}, Keep::Verb)),
    // -eutta: the partitive of a noun in -eus (kauneutta: kauneus)
    row(ends(5, " eutta eytt\xE4 "), look({{3, "s"}})),
    row(ends(6, " paansa p\xE4\xE4ns\xE4 "), look({{6, "mas"}}, {pending_possessive()})),
    row(ends(5, " neita neit\xE4 "), look({{5, "a"}}, Keep::Verb, {tense(3)})),
    row(ends(4, " mien "), look({{4, "da"}}, {tense(3), genitive()})),
    row(ends(5, " masta m\xE4st\xE4 vasta v\xE4st\xE4 "), look({{3, ""}, {4, "inen"}}, Keep::NotVerb, {pending("from")})),
    row(ends(2, " uu yy "), look({{1, ""}}, Keep::NounOrName, {plural()})),
    row(ends(3, " ria ri\xE4 "), look({{1, ""}}, Keep::NounOrName, {plural()})),
    row(ends(4, " enta ent\xE4 "), look({{3, "a"}})),
    row(ends(3, " nko nk\xF6 "), look({{3, "a"}}, Keep::Verb, {prefix("do i ")})),
    row(ends(6, " stanne st\xE4nne "), look({{6, ""}}, {pending("from your")})),
    row(ends(4, " eena een\xE4 "), look({{3, ""}}, {pending("as")})),
    // -ta after a negation word (or a held "not"): "is" + perfect
    row(
        ends(2, " ta t\xE4 "),
        +[](Engine& e) {
            // Near(e, -4) is read only once this first test has passed, so never before source
            // slot 4. With "ei" two words back, as in "ei enää osteta", the key "osteta" is tried
            // as "ostea", "ostettaa" and then "ostaa", the last by cutting four letters and adding
            // "taa".
            return holds([&] { return (e.PreviousWordClass != cls::Verb) & (e.SourceIndex > 3); }) && holds([&] {
                       return KeyIn(Near(e, -4), " ei ettei eik\xE4 muttei "_endings) | (e.HeldPhrase == "not");
                   });
        },
        look({{2, "a"}, {1, "taa"}, {4, "taa"}}, Keep::Verb, {pending("is"), tense(2)})),
    row(ends(8, " datetaan d\xE4tet\xE4\xE4n "), look({{8, "taa"}}, Keep::Verb, {pending("is"), tense(2)})),
    row(ends(7, " datettu d\xE4tetty "), look({{7, "taa"}}, Keep::Verb, {tense(3)})),
    row(ends(4, " mien "), look({{3, "a"}}, {genitive(), plural()})),
    row(ends(8, " eimmista eimmist\xE4 "), look({{6, "n"}}, Keep::Adjective)),
    row(ends(7, " ttomien tt\xF6mien "), look({{7, "on"}}, Keep::Adjective, {plural(), genitive()})),
    row(ends(5, " nattu n\xE4tty "), look({{5, "taa"}}, Keep::Verb, {tense(3)})),
    row(ends(8, " tiivista tiivist\xE4 "), look({{3, "nen"}})),
    row(
        ends(5, " dosta d\xF6st\xE4 "), +[](Engine& e) { return e.TargetIndex > 1; },
        look({{5, "to"}}, {pending("from")})),
    row(ends(3, " tun tyn "), look({{1, "a"}}, {pending("i")})),
    row(ends(6, " ttukin ttykin "), look({{4, "aa"}, {5, "a"}}, {pending("also"), tense(3)})),
    row(ends(6, " ioista i\xF6ist\xE4 "), look({{4, ""}}, {plural()})),
    row(ends(3, " tin "), look({{2, "ti"}}, {genitive()})),
    row(ends(7, " lkoista lk\xF6ist\xE4 "), look({{5, "ka"}}, {plural(), pending("from")})),
    // an adjective before a partitive
    row(
        ends(5, " oista \xF6ist\xE4 aista \xE4ist\xE4 eista eist\xE4 "),
        +[](Engine& e) { return holds([&] { return EndsIn(Near(e, 2), 2, " aa ta t\xE4 "_endings); }); },
        look({{3, "nen"}}, Keep::Adjective)),
});

// Neighbouring words lie two source slots apart, so 2 is the next word, -2 the previous one and -4
// the one before that.
bool BeforeAdjectivePartitive(Engine& e) {
    return holds([&] { return EndsIn(Near(e, 2), 5, " aista \xE4ist\xE4 "_endings); });
}

// These rows take -sta as the partitive of a word in -s and cut only two letters: "rikasta" gives
// "rikas", "miestä" gives "mies". The -iesta row has no condition and must stay last; ahead of the
// number row it would take "miestä" without the plural mark.
constexpr auto kElativesByNeighbours = table<Row>({
    row(ends(3, " sta st\xE4 "), BeforeAdjectivePartitive, look({{2, ""}}, Keep::Adjective)),
    // -sta after a number: a plural
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            // The previous English may be digits, which make Val positive, or a number word, which
            // is lowered before it is sought in e.NumberWords. After "3", "miestä" becomes "mies"
            // with the plural set. Both operands of the | are evaluated, so the index test has to
            // stay outside, in front of the &&.
            return holds([&] { return e.TargetIndex > 1; }) && holds([&] {
                       return (Val(PreviousEnglish(e)) > 0) | plain::KeyIn(LCase(PreviousEnglish(e)), e.NumberWords);
                   });
        },
        look({{2, ""}}, {plural()})),
    row(ends(5, " iesta iest\xE4 "), look({{2, ""}})),
});

// The "from" rows here read -sta as the elative and cut three letters, so "autosta" gives "auto".
// They come after the partitive readings and the case analysis, which would otherwise lose their
// words to this shorter stem.
constexpr auto kElativesAfterTheCaseAnalysis = table<Row>({
    row(
        ends(6, " ytosta yt\xF6st\xE4 "), +[](Engine& e) { return e.TargetIndex > 1; }, look({{4, "to"}})),
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            // The capital is read from the source word because the look-up key is matched in lower
            // case and cannot show it.
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return Capitalised(Src(e, e.SourceIndex)); });
        },
        look({{3, ""}}, {pending("from")})),
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            // The class test leans on the numeric order of cls, where nouns lie below cls::Verb;
            // renumbering the classes would change which words pass.
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return AfterGenitive(e) & (e.PreviousWordClass < cls::Verb); });
        },
        look({{3, ""}}, {pending("from")})),
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            // After the negation "ei" the word is a verb stem, not a case form. The cut of 0 keeps
            // the whole key and adds a vowel: "ei osta" is looked up as "ostaa".
            return holds([&] { return e.TargetIndex > 1; }) && holds([&] { return Near(e, -2) == "ei"sv; });
        },
        look({{0, "a"}})),
    row(
        ends(3, " sta st\xE4 "),
        +[](Engine& e) {
            // The five characters include the blank, so a bare "from" does not match, while a
            // phrase such as "from my" does. The noun then carries on the case already given to
            // the word before it.
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return Left(PreviousEnglish(e), 5) == "from "; });
        },
        look({{3, ""}}, {pending("from")})),
    row(
        ends(4, " ista ist\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; }, look({{3, "nen"}})),
    // -llista, -laista: an adjective in -nen, else a resident of the place
    row(ends(6, " llista llist\xE4 laista l\xE4ist\xE4 "), look({{3, "nen"}}, {word_class(5)}),
        look({{7, "i"}}, {suffix(" resident")})),
});

// Several rows undo consonant gradation to reach the dictionary form: "luonnon" gives "luonto",
// "tiedoin" gives "tieto". For -set the stem in -si is tried before -nen, so "naiset" is sought as
// "naisi" and then found as "nainen".
constexpr auto kGenitivesAndPlurals = table<Row>({
    row(ends(6, " vaimia v\xE4imi\xE4 "), look({{3, "n"}}, {plural()})),
    row(ends(3, " ken "), look({{2, "ke"}, {2, "i"}}, {genitive()})),
    row(ends(4, " nnon nn\xF6n "), look({{3, "to"}}, {genitive()})),
    row(ends(5, " aisen \xE4isen "), look({{3, "nen"}}, {genitive()})),
    row(ends(3, " set "), look({{2, "i"}, {3, "nen"}}, {plural()})),
    row(ends(3, " koi k\xF6i "), look({{1, "a"}}, {tense(1)})),
    row(ends(4, " doin d\xF6in "), look({{4, "to"}}, {plural(), genitive()})),
    row(ends(5, " tunut tynyt "), look({{4, "aa"}}, {tense(2)})),
    row(ends(5, " iinsa iins\xE4 "), look({{5, "a"}}, {plural(), pending("to")})),
});

} // namespace

// Tables and hand-written rules alternate, and the first one to return Flow::Leave ends the word,
// so their order is their priority. Words in -sta pass through three readings: the partitive by
// neighbours, the case-ending analysis, and last the elative with "from".
Flow Segment_5_Group_3_Agent_Participle_Possessives_Plurals_And_Elatives(Engine& e, Segment5Run& run) {
    if (Rows(e, run, kPossessiveParticiples) == Flow::Leave) return Flow::Leave;

    // -ttava: "there is" ... "have to" + verb; otherwise the -ing request. It ends the word
    // whether or not a verb was found.
    if (EndsIn(e.LookupKey, 7, " tuttava tytt\xE4v\xE4 "_endings) && e.TargetIndex > 4) {
        // TargetIndex is at least 5 here, so the slot four places back, read below, is never lower
        // than 1. When "there is" stands there, its "is" is dropped and the obligation moves to
        // this word as "have to".
        Hit(e, run, {{5, "a"}});
        if (Found(e) && holds([&] { return T(e, e.TargetIndex - 4) == "there is"sv; })) {
            e.TargetWords.set(e.TargetIndex - 4, "there");
            SetTW(e, "have to " + TW(e));
        } else {
            // A failed look-up ends here as well as a verb without "there is" four places back.
            e.IngFlag = 1;
        }
        return Flow::Leave;
    }

    // -aa: the verb stem in -ta (plural after a noun); a find of another class stays
    if (EndsIn(e.LookupKey, 2, " aa \xE4\xE4 "_endings)) {
        // One vowel is cut before "ta" is added, so "vastaa" is sought as "vastata".
        Hit(e, run, {{1, "ta"}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                if (LastCode(e) == code::Noun) e.PluralFlag = 1;
                return Flow::Leave;
            }
            // The find is kept but the word does not leave, so the tables below still get their
            // chance at the same key.
            KeepStanding(run);
        }
    }

    if (Rows(e, run, kAgentParticiples) == Flow::Leave) return Flow::Leave;

    // "vierasta" before an adjective partitive: "strange"
    if (EndsIn(e.LookupKey, 3, " sta st\xE4 "_endings) && BeforeAdjectivePartitive(e) && e.LookupKey == "vierasta"sv) {
        // This must run before kElativesByNeighbours, whose first row fits the same word and
        // neighbour and would look up "vieras" instead.
        Put(e, run, "strange", cls::Adjective);
        return Flow::Leave;
    }

    if (Rows(e, run, kElativesByNeighbours) == Flow::Leave) return Flow::Leave;

    // -sta before "on" or before another elative: the case-ending analysis
    if (EndsIn(e.LookupKey, 3, " sta st\xE4 "_endings) && holds([&] { return Near(e, 2) == "on"sv; })) {
        CaseEnding(e, run);
        if (Found(e)) return Flow::Leave;
    }
    // The next word cannot be both "on" and a word in -sta, so at most one of these two blocks
    // runs the analysis for a word. When it finds nothing, the word falls through to the "from"
    // rows.
    if (EndsIn(e.LookupKey, 3, " sta st\xE4 "_endings) &&
        holds([&] { return EndsIn(Near(e, 2), 3, " sta st\xE4 "_endings); })) {
        CaseEnding(e, run);
        if (Found(e)) return Flow::Leave;
    }

    if (Rows(e, run, kElativesAfterTheCaseAnalysis) == Flow::Leave) return Flow::Leave;

    // -kkaa after a noun: the key less its vowel after a genitive or a verb + noun, else -kata
    if (EndsIn(e.LookupKey, 4, " kkaa kk\xE4\xE4 "_endings) &&
        holds([&] { return (e.TargetIndex > 1) & (e.PreviousWordClass < cls::Verb); })) {
        // Records whether the shorter key was looked up at all, so that Found(e) below is asked
        // only about that attempt and not about a find left standing by the -aa rule, which also
        // matches -kkaa.
        bool tried = false;
        if (holds([&] { return AfterGenitive(e) | (LastCodes(e, 2) == Seq<code::Verb, code::Noun>); })) {
            Hit(e, run, {{1, ""}});
            tried = true;
        }
        // Cutting three letters also removes the doubled k: "hakkaa" gives "hakata". The noun
        // reading above cuts one, so "kukkaa" after a genitive gives "kukka".
        if (!tried || !Found(e)) Hit(e, run, {{3, "ata"}});
        if (Found(e)) return Flow::Leave;
    }

    if (Rows(e, run, kGenitivesAndPlurals) == Flow::Leave) return Flow::Leave;

    // "seuraavat" before a plural in -t: "following"
    if (e.LookupKey == "seuraavat"sv &&
        holds([&] { return (Tail(Near(e, 2), 1) == "t") & (e.SubjectPlural == 0); })) {
        // The adjective is written straight to the output with its plural mark, as it agrees with
        // the plural that follows. When the subject is already counted as plural, the word is
        // passed on instead.
        Put(e, run, "following", cls::Adjective);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::inflection

// Fourth block of the third inflection segment: third-person plurals in -vat keyed on their
// context, past, perfect and passive forms, participles with "when", "more than", "as also" or
// "by", possessive suffixes that take the current possessive, local cases, plural adjectives, a
// partitive after an English ordinal, the essive in -tena, a genitive written with a colon, and
// the clitic -tkin.
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block4PluralSubject(Engine& e) {
    return e.SubjectPlural > 0;
}
bool Block4ShortKey(Engine& e) {
    return Len(e.LookupKey) < 8;
}
bool Block4AfterTwoNounsJoinedByAnd(Engine& e) {
    return holds([&] {
        return (LastCodes(e, 3) == Seq<code::Noun, code::Other, code::Noun>)&(T(e, e.TargetIndex - 3) ==
                                                                              "and"sv);
    });
}

constexpr auto kBlock4PluralVerbs = table<Row>({
    // -tomalta: ablative of -ton -> from
    row(ends(7, " tomalta "), look({{7, "on"}}, Keep::Adjective, {pending("from")})),
    // -aisipa: conditional -> would
    row(ends(6, " aisipa \xE4isip\xE4 "), look({{5, "ta"}}, Keep::Verb, {pending("would")})),
    row(ends(6, " pannut p\xE4nnyt "), look({{2, "a"}}, Keep::Verb, {tense(2)})),
    row(ends(3, " vat v\xE4t "), Block4PluralSubject, look({{3, "a"}}, Keep::Verb)),
    // -taan on a short noun: illative -> to
    row(ends(4, " taan t\xE4\xE4n "), Block4ShortKey, look({{2, ""}}, Keep::NounOrName, {pending("to")})),
    // two nouns joined by "and" + -vat
    row(ends(3, " vat v\xE4t "), Block4AfterTwoNounsJoinedByAnd, look({{3, "a"}}),
        look({{3, "aa"}}, {tense(1)})),
});

bool Block4BeforeWordInT(Engine& e) {
    return holds([&] { return (e.SourceIndex + 2 <= e.SourceLast) & (Tail(Near(e, 2), 1) == "t"); });
}
bool Block4AfterJotkaOrPluralSubject(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) &&
           holds([&] { return (LCase(Near(e, -2)) == "jotka") | (e.SubjectPlural > 0); });
}
bool Block4TwoAfterJa(Engine& e) {
    return holds([&] { return e.SourceIndex > 4; }) && holds([&] { return Near(e, -4) == "ja"sv; });
}

constexpr auto kBlock4AfterNextWord = table<Row>({
    row(ends(3, " vat v\xE4t "), Block4AfterJotkaOrPluralSubject,
        look({{3, "a"}, {4, "ta"}, {4, "da"}}, Keep::Verb)),
    row(ends(3, " vat v\xE4t "), Block4TwoAfterJa, look({{3, "a"}, {4, "ta"}}, Keep::Verb)),
    row(ends(3, " stu sty "), look({{1, "a"}}, Keep::Verb, {tense(3)})),
});

bool Block4AfterMitaan(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Near(e, -2) == "mit\xE4\xE4n"sv; });
}
bool Block4AfterGenitive(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) && holds([&] { return AfterGenitive(e); });
}

constexpr auto kBlock4Participles = table<Row>({
    row(within(8, " ttunakin ttyn\xE4kin "), look({{9, "taa"}, {9, "aa"}}, {tense(3), pending("as also")})),
    row(within(5, " tavaa t\xE4v\xE4\xE4 "), Block4AfterMitaan, look({{7, "taa"}, {4, "aa"}})),
    // genitive + -ttua: "when" + passive participle
    row(within(4, " ltua lty\xE4 ttua tty\xE4 "), Block4AfterGenitive,
        look({{2, "aa"}, {6, "toa"}, {3, "a"}, {3, "la"}}, {tense(3), pending("when")})),
});

bool Block4AfterOrdinal(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) && holds([&] {
               const std::string previous = PreviousEnglish(e);
               return (Tail(previous, 2) == "th") & InList(e.NumberWords, Left(previous, Len(previous) - 2));
           });
}

constexpr auto kBlock4Possessives = table<Row>({
    // a partitive after an English ordinal ("fifth")
    row(within(2, "aa\xE4\xE4"), Block4AfterOrdinal, look({{1, ""}})),
    row(ends(5, " mille "), look({{5, "a"}}, Keep::Verb, {tense(2), pending("to")})),
    // -loivat, -loi: past
    row(ends(6, " loivat l\xF6iv\xE4t "), look({{5, "aa"}}, Keep::Verb, {tense(1)})),
    row(ends(3, " loi l\xF6i "), look({{2, "aa"}}, Keep::Verb, {tense(1)})),
    // -iessaan: "when" + -ing
    row(ends(7, " iessaan iess\xE4\xE4n "), look({{7, "ea"}}, {pending("when"), ing_flag(1)})),
    // -mansa: agent participle with the current possessive
    row(ends(5, " mansa m\xE4ns\xE4 "), look({{5, "a"}, {8, "ata"}}, {pending_possessive(), tense(2)})),
    row(ends(8, " mmillaan mmill\xE4\xE4n "), look({{7, "pi"}}, {pending("with")})),
    row(ends(5, " tuisa tyis\xE4 "), look({{2, "nen"}})),
    row(ends(9, " ttelemiin "), look({{8, "ella"}}, {pending("to"), tense(3)})),
    row(ends(5, " jensa jens\xE4 "), look({{5, ""}, {4, "a"}}, {plural(), pending_possessive()})),
    row(ends(5, " tisia tisi\xE4 "), look({{3, "nen"}}, {plural()})),
    row(ends(7, " oisista \xF6isist\xE4 "), look({{5, "nen"}}, {plural(), pending("from")})),
    row(ends(7, " mallaan m\xE4ll\xE4\xE4n "), look({{7, "a"}}, Keep::Verb, {tense(3), pending("with")})),
    row(ends(5, " tomat t\xF6m\xE4t tomin tomia t\xF6mi\xE4 "), look({{5, "on"}}, {plural()})),
});

bool Block4NotAStemInTaan(Engine& e) {
    return !EndsIn(e.LookupKey, 6,
                   " lataan l\xE4t\xE4\xE4n kataan k\xE4t\xE4\xE4n hataan h\xE4t\xE4\xE4n vataan "
                   "v\xE4t\xE4\xE4n rataan r\xE4t\xE4\xE4n detaan det\xE4\xE4n "
                   "tetaan tet\xE4\xE4n "_endings);
}

constexpr auto kBlock4Essives = table<Row>({
    // -taan: illative -> to; passive -> "is" + participle; possessive
    row(ends(4, " taan t\xE4\xE4n daan d\xE4\xE4n "), Block4NotAStemInTaan,
        look({{2, ""}}, Keep::NounOrName, {pending("to")}),
        look({{4, "a"}}, Keep::Verb, {pending("is"), tense(2)}),
        look({{4, ""}}, Keep::NounOrName, {pending_possessive()})),
    row(ends(5, " nneet "), look({{5, "da"}, {5, "ta"}, {5, "a"}}, {tense(2)})),
    row(ends(6, " ojensa \xF6jens\xE4 "), look({{6, "a"}}, {plural(), pending_possessive()})),
    // -tena: essive -> as
    row(ends(4, " tena ten\xE4 "), look({{4, "s"}}, {pending("as")})),
    // "EU:n": a genitive written with a colon
    row(ends(2, " :n "), look({{2, ""}}, {genitive()})),
});

constexpr auto kBlock4Last = table<Row>({
    row(ends(5, " malla m\xE4ll\xE4 "), look({{4, "inen"}}, {prefix("by "), word_class(8)})),
    row(ends(7, " viamaan vi\xE4m\xE4\xE4n "), look({{5, "ta"}}, Keep::Verb, {pending("to")})),
    row(ends(4, " tkin "), look({{4, ""}}, {pending("also your")})),
});

} // namespace

Flow Segment_3_Block_4(Engine& e, Segment3Run&) {
    if (Run(e, kBlock4PluralVerbs) == Flow::Leave) return Flow::Leave;

    // -vat before a word in -t that the dictionary knows without its "t": the current word
    // without its "t". The next word's find is taken back and the key is put back either way.
    if (EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings) && Block4BeforeWordInT(e)) {
        const std::string key = e.LookupKey;
        e.LookupKey = LCase(Near(e, 2));
        LookUp(e, 1);
        e.LookupKey = key;
        if (Found(e)) {
            TakeBack(e);
            LookUp(e, 1);
            if (Found(e)) return Flow::Leave;
        }
    }

    if (Run(e, kBlock4AfterNextWord) == Flow::Leave) return Flow::Leave;

    // -oista: after a genitive an elative plural -> from, else the elative of an adjective in -nen.
    if (EndsIn(e.LookupKey, 5, " oista \xF6ist\xE4 "_endings) && holds([&] { return e.TargetIndex > 1; })) {
        if (holds([&] { return AfterGenitive(e); })) {
            LookUp(e, 4);
            if (Found(e)) {
                e.PluralFlag = 1;
                e.PendingWord = "from";
                return Flow::Leave;
            }
        }
        LookUp(e, 3, "nen");
        if (TakeBackUnless(e, Keep::Adjective)) return Flow::Leave;
    }

    if (Run(e, kBlock4Participles) == Flow::Leave) return Flow::Leave;

    // -ttua before "enemmän" or "vähemmän": "more than", "less than" + participle; the next word
    // belongs to this one. Before any other word: the participle as an adjective.
    if (TailWithin(e.LookupKey, 4, " ttua tty\xE4 "_chars)) {
        FirstHit(e, {{2, "aa"}, {3, "a"}});
        if (Found(e)) {
            Apply(e, {past_form(3), tense(0)});
            const std::string next = Near(e, 2);
            clear_fault();
            if (InList(" enemm\xE4n v\xE4hemm\xE4n ", next)) {
                Apply(e, prefix(next == "enemm\xE4n" ? "more than " : "less than "));
                ConsumeNext(e);
                e.WordClass = cls::Adverbial;
            } else {
                e.WordClass = cls::Adjective;
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock4Possessives) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock4Essives) == Flow::Leave) return Flow::Leave;

    // -malla: after a genitive noun "on" + agent participle, else "by" + -ing.
    if (EndsIn(e.LookupKey, 5, " malla m\xE4ll\xE4 "_endings)) {
        LookUp(e, 5, "a");
        if (TakeBackUnless(e, Keep::Verb)) {
            if (LastCode(e) == code::Noun &&
                holds([&] { return Tag(e, e.TargetIndex - 2) == tag::Genitive; })) {
                Apply(e, {past_form(2), tense(0), word_class(5), pending("on")});
            } else {
                Apply(e, {ing_form(), prefix("by "), word_class(9)});
            }
            return Flow::Leave;
        }
    }

    return Run(e, kBlock4Last);
}

} // namespace ombrix::inflection

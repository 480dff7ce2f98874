// Sixth block of the fourth inflection segment: -aa and -a words after nouns, base forms,
// quantity words, numbers and genitives; perfect forms (-neet also turns an earlier "on" or
// "are" into "has" or "have" and "don't" or "are not" into "have not"); past forms; possessive
// suffixes ("our", "from my", "from your"); cases as "to" or "as"; plurals and genitives; and the
// -va participles after "is", which turn that "is" into "must".
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block6AfterBaseFormNoun(Engine& e) {
    return LastCode(e) == code::Noun && holds([&] {
               return (Tail(e.PreviousEntryKey, 4) != "inen") & (LCase(Near(e, -2)) == e.PreviousEntryKey) &
                      (Near(e, 2) != ""sv);
           });
}
bool Block6AfterQuantityWord(Engine& e) {
    return LastCode(e) == code::Noun &&
           holds([&] { return InList(" many several few ", PreviousEnglishLower(e)); });
}

constexpr auto kBlock6First = table<Row>({
    row(ends(5, " ttaan tt\xE4\xE4n "), look({{5, "s"}, {5, ""}}, {pending_possessive()})),
    row(ends(6, " nineet "), look({{5, "ata"}}, {tense(2)})),
    row(ends(5, " ninut ninyt "), look({{4, "ata"}}, {tense(2)})),
    row(within(2, "aa\xE4\xE4"), Block6AfterBaseFormNoun, look({{1, "ta"}})),
    row(within(1, "a\xE4"), Block6AfterQuantityWord, look({{1, ""}}, {plural()})),
    row(
        within(2, "aa\xE4\xE4"), +[](Engine& e) { return e.SourceIndex > 2; }, look({{1, ""}}, {plural()})),
    row(ends(4, " piin "), look({{2, ""}}, {pending("to")})),
    row(ends(2, " ui yi "), look({{1, "a"}}, Keep::Verb, {tense(1)})),
    row(ends(4, " viin "), look({{3, "a"}}, {pending("to"), plural()})),
    row(ends(3, " don d\xF6n "), look({{3, "to"}}, {genitive()})),
    row(ends(3, " ltu lty "), look({{2, "la"}}, {tense(2)})),
    row(ends(3, " ret "), look({{2, "i"}}, {plural()})),
    row(ends(3, " kit "), look({{2, "ki"}}, {plural()})),
});

// -stani, -stasi: a past verb, else "from my", "from your".
Flow ElativeWithPossessive(Engine& e) {
    if (!EndsIn(e.LookupKey, 5, " stani st\xE4ni stasi st\xE4si "_endings)) return Flow::GoOn;
    LookUp(e, 2, "ta");
    if (TakeBackUnless(e, Keep::Verb)) {
        e.Tense = 1;
        return Flow::Leave;
    }
    LookUp(e, 5);
    if (Found(e)) {
        e.PendingWord = Tail(e.LookupKey, 2) == "ni" ? "from my" : "from your";
        return Flow::Leave;
    }
    LookUp(e, 2, "a");
    if (Found(e)) {
        e.Tense = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

bool Block6TwoAfterJa(Engine& e) {
    return holds([&] { return e.SourceIndex > 4; }) && holds([&] { return Near(e, -4) == "ja"sv; });
}
bool Block6AfterGenitiveOrBaseForm(Engine& e) {
    return LastCode(e) == code::Noun && holds([&] {
               const std::string previous = Near(e, -2);
               return AfterGenitive(e) | (previous == e.PreviousEntryKey + "a") |
                      (previous == e.PreviousEntryKey + "\xE4");
           });
}
bool Block6AfterGenitive(Engine& e) {
    return e.TargetIndex > 1 && holds([&] { return AfterGenitive(e); });
}

constexpr auto kBlock6Plurals = table<Row>({
    row(ends(3, " han h\xE4n "), look({{1, ""}}, {genitive()}), look({{3, ""}})),
    row(ends(6, " ttamme tt\xE4mme "), look({{6, ""}}, {pending("our")})),
    row(ends(2, " ja j\xE4 "), look({{2, ""}}, {plural()})),
    row(ends(4, " iita iit\xE4 "), look({{3, "s"}})),
    row(ends(4, " lien "), look({{3, "a"}}, {plural(), genitive()})),
    row(ends(4, " toja t\xF6j\xE4 "), look({{2, ""}}, {plural()})),
    row(ends(3, " nia ni\xE4 "), look({{1, ""}}, {plural()})),
    row(within(5, " oivat \xF6iv\xE4t "), look({{4, "a"}}, {tense(1)})),
    row(within(7, " televat telev\xE4t "), look({{7, "ella"}})),
    row(within(5, " oivat \xF6iv\xE4t "), look({{5, "ata"}}, {tense(1)})),
    row(within(3, " vat v\xE4t "), Block6TwoAfterJa, look({{4, "ta"}})),
    row(within(2, "aa\xE4\xE4"), Block6AfterGenitiveOrBaseForm, look({{1, ""}})),
    row(ends(5, " eista eist\xE4 "), Block6AfterGenitive, look({{3, "nen"}})),
});

/// The previous word is a number word or tagged as a number.
bool AfterNumber(Engine& e) {
    return (Tag(e, e.TargetIndex - 1) == tag::Numeral) | InList(e.NumberWords, PreviousEnglish(e));
}

// -aa after a verb, an adjective, a genitive or "been": the partitive; after a number a plural.
Flow PartitiveInContext(Engine& e) {
    if (!TailWithin(e.LookupKey, 2, "aa\xE4\xE4"_chars) || !(e.TargetIndex > 1)) return Flow::GoOn;
    const bool context = holds([&] {
        return (LastCode(e) == code::Verb) | (LastCodes(e, 2) == Seq<code::Adjective, code::Other>) |
               EndsWith(PreviousEnglish(e), " been") | (e.CompoundAnalysisStarted > 0) | AfterGenitive(e) |
               (e.PreviousWordClass == cls::Adjective) | InList(" vat v\xE4t ", Right(Near(e, 2), 3));
    });
    if (context && holds([&] { return LastCode(e) != code::Noun; })) {
        LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
    }
    if (holds([&] { return AfterNumber(e); })) {
        LookUp(e, 1);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

// A -va participle after "is": "must" + verb ("on tehtävä": must be done).
Flow NecessiveAfterIs(Engine& e) {
    if (!EndsIn(e.LookupKey, 3, " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4  "_endings) ||
        !(e.TargetIndex > 2))
        return Flow::GoOn;
    int slot = 0;
    if (holds([&] { return PreviousEnglishLower(e) == "is"; })) slot = e.TargetIndex - 1;
    if (holds([&] { return LCase(T(e, e.TargetIndex - 3)) == "is"; })) slot = e.TargetIndex - 3;
    if (slot <= 0) return Flow::GoOn;
    LookUp(e, 2, "a");
    if (!Found(e)) return Flow::GoOn;
    e.TargetWords.set(slot, "must");
    e.WordClass = cls::Other;
    return Flow::Leave;
}

constexpr auto kBlock6Participles = table<Row>({
    row(ends(3, " via vi\xE4 "), look({{1, ""}}), look({{2, "a"}}, {plural()})),
    row(ends(4, " eina ein\xE4 "), look({{4, "i"}}, {pending("as")})),
    row(ends(5, " jattu j\xE4tty "), look({{3, "ta"}}, {tense(3)})),
});

// -aa after a number, an adjective, a verb or "would": the partitive; a verb in -ta after an
// ordinary word: plural.
Flow PartitiveAfterNumber(Engine& e) {
    if (!EndsIn(e.LookupKey, 2, " aa \xE4\xE4 "_endings) || !(e.TargetIndex > 1)) return Flow::GoOn;
    if (holds([&] {
            const std::string code = LastCode(e);
            return AfterNumber(e) | (code == code::Adjective) | (code == code::Verb) |
                   (code == code::Auxiliary) | (e.PreviousPendingWord == "would");
        })) {
        LookUp(e, 1);
        if (TakeBackUnless(e, Keep::NotVerb)) return Flow::Leave;
    }
    if (holds([&] {
            return (Tail(Near(e, 2), 4) != "mmin") & !AfterGenitive(e) & (e.SourceIndex + 2 < e.SourceLast);
        })) {
        LookUp(e, 1, "ta");
        if (TakeBackUnless(e, Keep::Verb)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

bool Block6StivatAfterPlural(Engine& e) {
    return holds([&] { return LastCode(e) != code::Verb; }) && holds([&] {
               return EndsWith(Near(e, -2), "t") | (e.PreviousEntryKey == "kaikki"sv) | EndsWith(Near(e, 2), "t");
           });
}

constexpr auto kBlock6Stivat = table<Row>({
    row(ends(6, " stivat stiv\xE4t "), Block6StivatAfterPlural, look({{4, "aa"}}, {tense(1)})),
});

// -neet, -seet: a plural noun, a perfect participle, or a perfect whose auxiliary becomes
// "has" or "have".
Flow PerfectPlural(Engine& e) {
    if (!EndsIn(e.LookupKey, 4, " neet seet "_endings)) return Flow::GoOn;
    LookUp(e, 2);
    if (TakeBackUnless(e, Keep::NounOrName)) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    LookUp(e, 4, "da");
    TakeBackUnless(e, Keep::Verb);
    if (!Found(e)) LookUp(e, 4, "a");
    if (Found(e)) {
        e.Tense = 2;
        return Flow::Leave;
    }
    LookUp(e, 2);
    if (Found(e)) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    FirstHit(e, {stem(5, 0, ""), {3, "ua"}, {4, "ta"}});
    if (!Found(e)) return Flow::GoOn;
    e.Tense = 2;
    // The auxiliary of the first "95" word, matched at code boundaries only.
    const int slot = FirstCode(e, code::Auxiliary);
    if (slot > 0) {
        if (e.TargetWords.get(slot) == "on") e.TargetWords.set(slot, "has");
        if (e.TargetWords.get(slot) == "are") e.TargetWords.set(slot, "have");
    }
    if (e.TargetIndex > 2) {
        const int before = e.TargetIndex - 2;
        if (e.TargetWords.get(before) == "are not") e.TargetWords.set(before, "have not");
        if (e.TargetWords.get(before) == "don't") e.TargetWords.set(before, "have not");
    }
    return Flow::Leave;
}

constexpr auto kBlock6Last = table<Row>({
    row(
        ends(3, " aan \xE4\xE4n "), +[](Engine& e) { return e.CompoundAnalysisStarted > 0; },
        look({{2, ""}}, {pending("to")})),
    // -sen, -sin: the genitive of -nen; every -lisin word is taken here
    row(ends(3, " sen sin "), look({{3, "nen"}}, {genitive()})),
    row(ends(3, " tin "), look({{2, "ti"}}, {genitive()}), look({{2, "taa"}}, Keep::Verb, {tense(1), pending("I")})),
    row(ends(5, " temme "), look({{5, "s"}}, {pending("our")})),
    row(ends(3, " pin "), look({{2, "pi"}}, {genitive()})),
});

} // namespace

Flow Segment_4_Block_6(Engine& e, Segment4Run&) {
    if (Run(e, kBlock6First) == Flow::Leave) return Flow::Leave;
    if (ElativeWithPossessive(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock6Plurals) == Flow::Leave) return Flow::Leave;
    if (PartitiveInContext(e) == Flow::Leave) return Flow::Leave;
    if (NecessiveAfterIs(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock6Participles) == Flow::Leave) return Flow::Leave;
    if (PartitiveAfterNumber(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock6Stivat) == Flow::Leave) return Flow::Leave;
    if (PerfectPlural(e) == Flow::Leave) return Flow::Leave;
    return Run(e, kBlock6Last);
}

} // namespace ombrix::inflection

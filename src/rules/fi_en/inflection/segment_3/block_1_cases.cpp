// First block of the third inflection segment: superlatives and local cases as prepositions,
// possessive suffixes, person and tense endings, -kohan questions, the clitic -kin stripped for a
// run of rules, third-person plurals in -vat, and the participles -duttua and -lleen.
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block1AfterNounVerbWithPending(Engine& e) {
    return holds(
        [&] { return (LastCodes(e, 2) == Seq<code::Verb, code::Noun>)&(e.PreviousPendingWord != ""); });
}
bool Block1AfterVerb(Engine& e) {
    return e.PreviousWordClass == cls::Verb;
}

constexpr auto kBlock1Cases = table<Row>({
    // -lleen: allative with a possessive -> to
    row(ends(5, " lleen "), look({{5, ""}}, {pending("to")})),
    // -tan after a noun and a verb with a pending word: genitive of -ta
    row(ends(3, " tan t\xE4n "), Block1AfterNounVerbWithPending, look({{2, "ta"}}, {genitive()})),
    row(ends(3, " koa k\xF6\xE4 "), look({{1, ""}})),
    row(ends(3, " saa s\xE4\xE4 "), look({{1, "n"}})),
    // -kohan: "does one" + verb
    row(ends(5, " kohan "), look({{5, ""}}, Keep::Verb, {prefix("does one "), word_class(8)})),
    // -kat, -koja: plurals
    row(ends(3, " kat k\xE4t "), look({{2, "ka"}}, {plural()})),
    row(ends(4, " koja "), look({{2, ""}, {3, "ka"}}, {plural()})),
    // -mmassa, -mmasta, -mmalla: superlatives in the local cases
    row(ends(6, " mmassa mm\xE4ss\xE4 "), look({{6, "n"}}, {pending("in")})),
    row(ends(6, " mmasta mm\xE4st\xE4 "), look({{6, "n"}}, {pending("from")})),
    row(ends(6, " mmalla mm\xE4ll\xE4 "), look({{5, "pi"}, {6, "n"}}, {pending("with")})),
    // -aa after a verb: partitive
    row(ends(2, " aa \xE4\xE4 "), Block1AfterVerb, look({{1, ""}})),
    // -ivat: past, third person plural
    row(ends(4, " ivat iv\xE4t "), look({{4, "na"}}, Keep::Verb, {tense(1)})),
    // -lat: "you" + verb
    row(ends(3, " lat l\xE4t "), look({{1, "a"}}, Keep::Verb, {pending("you")})),
    // -eeni, -eesi: illative with a possessive -> to my, to your
    row(ends(4, " eeni "), look({{4, "i"}}, Keep::NounOrName, {pending("to my")})),
    row(ends(4, " eesi "), look({{4, "i"}}, Keep::NounOrName, {pending("to your")})),
    // -teekseen: for
    row(ends(8, " teekseen "), look({{8, "de"}}, {pending("for")})),
    // -aisiin: illative plural of -ainen
    row(ends(6, " aisiin \xE4isiin "), look({{4, "nen"}}, {pending("to ")})),
    // -dut: plural of -tu, else the past participle of -da
    row(ends(3, " dut dyt "), look({{3, "tu"}, {3, "ty"}}, {plural()}),
        look({{3, "da"}}, Keep::Verb, {tense(2)})),
    // -ssaan: inessive with a possessive -> in
    row(ends(5, " ssaan ss\xE4\xE4n "), look({{5, ""}}, {pending("in")})),
    // -nutkaan: negated perfect
    row(ends(7, " nutkaan nytk\xE4\xE4n "), look({{7, "da"}}, {tense(2)})),
});

// On the key without the clitic -kin.
constexpr auto kBlock1WithoutKin = table<Row>({
    // -nnut, -nut, -eet: active past participle
    row(ends(4, " nnut nnyt "), look({{2, "a"}, {4, "da"}, {2, "a"}, {4, "ta"}}, Keep::Verb, {tense(2)})),
    row(ends(3, " nut nyt eet "), look({{3, "da"}, {2, "a"}, {3, "ta"}, {3, "a"}}, Keep::Verb, {tense(2)})),
    // -tan, -tat: "i", "you" + verb
    row(ends(3, " tan t\xE4n "), look({{2, "taa"}}, {pending("i")})),
    row(ends(4, " koon k\xF6\xF6n "), look({{4, "la"}})),
    row(ends(3, " tat t\xE4t "), look({{2, "taa"}}, {pending("you")})),
    // -tta: abessive or partitive of -s
    row(ends(3, " tta tt\xE4 "), look({{3, ""}, {3, "s"}, {3, "si"}})),
});

constexpr auto kBlock1PersonEndings = table<Row>({
    // -tamme: "we" + verb
    row(ends(5, " tamme t\xE4mme "), look({{4, "taa"}}, {pending("we")})),
    // -nneita: plural passive participle
    row(ends(6, " nneita nneit\xE4 "), look({{6, "ta"}}, {tense(3)})),
    // -teita: partitive plural
    row(ends(5, " teita teit\xE4 "), look({{3, ""}, {5, "de"}}, {plural()})),
    row(ends(5, " teita teit\xE4 "), look({{5, "ne"}}, {plural()})),
    row(ends(4, " peni "), look({{4, "ventaa"}}, {tense(1)})),
    // -ksesta, -sesta: elative -> from
    row(ends(6, " ksesta ksest\xE4 "), look({{6, "s"}}, {pending("from")})),
    row(ends(5, " sesta sest\xE4 "), look({{5, "nen"}}, {pending("from")})),
    // -iaan: illative with a possessive -> to
    row(ends(4, " iaan i\xE4\xE4n "), look({{3, ""}}, {pending("to")})),
    row(ends(3, " sta st\xE4 "), look({{2, ""}, {3, "nen"}})),
});

bool Block1AfterHe(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return LCase(Near(e, -2)) == "he"; });
}
bool Block1TwoAfterHe(Engine& e) {
    return holds([&] { return e.SourceIndex > 4; }) && holds([&] { return LCase(Near(e, -4)) == "he"; });
}
bool Block1HyphenedWord(Engine& e) {
    return holds([&] { return InStr(Near(e, 0), "-") > 0; });
}
bool Block1FirstWord(Engine& e) {
    return e.SourceIndex == 1;
}
bool Block1AfterNounWithPluralSubject(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Noun) & (e.SubjectPlural > 0); });
}
bool Block1BeforeWordInTAfterComma(Engine& e) {
    return holds([&] { return (e.SourceIndex > 1) & (Tail(Near(e, 2), 1) == "t"); }) &&
           holds([&] { return Near(e, -1) == ", "sv; });
}
bool Block1AfterTargetSlot(Engine& e) {
    return e.TargetIndex > 1;
}
bool Block1AfterNounBeforeIllative(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Noun) & (Tail(Near(e, 2), 3) == "iin"); });
}

// Third-person plurals in -vat and the agent participle in -miin.
constexpr auto kBlock1ThirdPersonPlurals = table<Row>({
    row(ends(3, " vat v\xE4t "), Block1AfterHe, look({{3, "a"}, {3, ""}, {4, "la"}, {7, "della"}})),
    row(ends(3, " vat v\xE4t "), Block1TwoAfterHe, look({{3, "a"}, {3, ""}, {4, "la"}, {7, "della"}})),
    row(ends(3, " vat v\xE4t "), Block1HyphenedWord, look({{1, ""}}, {plural()})),
    row(ends(3, " vat v\xE4t "), Block1FirstWord, look({{1, ""}}, {plural()})),
    row(ends(5, " sevat sev\xE4t "), look({{4, "ta"}}, Keep::Verb)),
    row(ends(5, " sivat siv\xE4t "), look({{5, "ta"}}, Keep::Verb, {tense(1)})),
    row(ends(5, " iavat i\xE4v\xE4t "), Block1AfterTargetSlot, look({{4, "ta"}}, Keep::Verb)),
    row(ends(3, " vat v\xE4t "), Block1AfterNounWithPluralSubject, look({{3, "a"}})),
    row(ends(3, " vat v\xE4t "), Block1BeforeWordInTAfterComma, look({{3, "a"}})),
});

constexpr auto kBlock1Participles = table<Row>({
    // -miin after a noun, before an illative: agent participle + "by"
    row(ends(4, " miin "), Block1AfterNounBeforeIllative,
        look({{4, "a"}}, Keep::Verb, {tense(2), suffix(" by")})),
    // -lleen: "to have" + past participle
    row(ends(5, " lleen "), look({{3, "a"}}, {past_form(2), prefix("to have "), word_class(8), tense(0)})),
});

} // namespace

Flow Segment_3_Block_1(Engine& e, Segment3Run& run) {
    if (Run(e, kBlock1Cases) == Flow::Leave) return Flow::Leave;

    // The clitic -kin goes for the next rules; the whole word comes back after them.
    if (Tail(e.LookupKey, 3) == "kin") e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 3);
    if (Run(e, kBlock1WithoutKin) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;

    // -duttua: "after" + "has"/"have" + past participle ("kaaduttua": after having fallen).
    if (EndsIn(e.LookupKey, 6, " duttua dytty\xE4 "_endings)) {
        LookUp(e, 6, "taa");
        if (Found(e)) {
            if (e.LookupKey == "kaaduttua"sv) SetTW(e, "fall");
            const std::string auxiliary = e.SubjectPlural > 0 ? "have" : "has";
            Apply(e, {past_form(2), tense(0)});
            SetTW(e, "after " + auxiliary + " " + TW(e));
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock1PersonEndings) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock1ThirdPersonPlurals) == Flow::Leave) return Flow::Leave;

    // -vansa: "he is", "she is", "they are" + participle, by the current possessive.
    if (EndsIn(e.LookupKey, 5, " vansa v\xE4ns\xE4 "_endings)) {
        LookUp(e, 3);
        if (Found(e)) {
            if (e.Possessive == "his"sv) e.PendingWord = "he is";
            if (e.Possessive == "her"sv) e.PendingWord = "she is";
            if (e.Possessive == "their"sv) e.PendingWord = "they are";
            if (e.Possessive == "its"sv) e.PendingWord = "it is";
            return Flow::Leave;
        }
        LookUp(e, 2);
        if (Found(e)) return Flow::Leave;
    }

    return Run(e, kBlock1Participles);
}

} // namespace ombrix::inflection

// Third block of the third inflection segment: a partitive after a number in digits, past and
// conditional forms, the clitic -kin on verbs, participles, yes/no questions in -siko, -uko and
// -iko that hold the verb back for its subject, genitives and plurals, four whole words, the
// third person in -aa after he, she or it, a partitive after a negation, and illatives.
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

bool Block3AfterNumberInDigits(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] { return Val(Near(e, -2)) > 0; });
}

constexpr auto kBlock3PastForms = table<Row>({
    row(within(2, "aa\xE4\xE4"), Block3AfterNumberInDigits, look({{1, ""}}, {plural()})),
    // -si: past
    row(ends(2, " si "), look({{2, "a"}}, Keep::Verb, {tense(1)})),
    // -aisi: conditional -> would
    row(ends(4, " aisi \xE4isi "), look({{3, "ta"}, {4, "ta"}}, {pending("would")})),
    // -vatkin: "also" + verb
    row(ends(6, " vatkin v\xE4tkin "), look({{6, ""}, {6, "a"}}, Keep::Verb, {pending("also")})),
});

constexpr auto kBlock3Participles = table<Row>({
    row(ends(5, " nivat niv\xE4t "), look({{4, "na"}})),
    // -avaa: partitive, else the present participle as an -ing adjective
    row(ends(4, " avaa \xE4v\xE4\xE4 "), look({{1, ""}}),
        look({{3, "a"}}, Keep::Verb, {ing_form(), ing_flag(1), word_class(5)})),
    // -aamien: agent participle + "by"
    row(ends(6, " aamien \xE4\xE4mien "), look({{5, "ta"}}, Keep::Verb, {suffix(" by"), tense(2)})),
    // -siko, -liko: "did" ... verb?
    row(ends(4, " siko sik\xF6 liko lik\xF6 "),
        look({{4, "ata"}, {4, "ta"}, {2, "a"}}, Keep::Verb, {hold_phrase("did")})),
    // -oi: past
    row(ends(2, " oi \xF6i "), look({{0, "da"}, {1, "a"}}, {tense(1)})),
    // -tujen: genitive plural of the passive participle
    row(ends(5, " tujen tyjen "),
        look({{4, "aa"}, {5, "a"}}, Keep::Verb, {past_form(3), tense(0), word_class(5), genitive()})),
});

bool Block3CapitalisedInsideSentence(Engine& e) {
    return holds([&] { return Capitalised(Near(e, 0)); }) && holds([&] { return e.TargetIndex > 1; });
}

constexpr auto kBlock3Questions = table<Row>({
    row(ends(2, " aa \xE4\xE4 "), Block3CapitalisedInsideSentence, look({{1, ""}})),
    row(within(5, "ttuun ttyyn "), look({{3, "aa"}}, {tense(3), pending("to")})),
    row(ends(4, " nnit "), look({{3, "ti"}}, {plural()})),
    row(ends(3, " tse "), look({{2, "a"}})),
    row(ends(2, " se "), look({{1, "ta"}})),
    row(ends(3, " htu hty "), look({{2, "da"}}, {tense(2)})),
    row(ends(2, " du dy "), look({{2, "ttaa"}}, {tense(3)})),
    row(ends(2, " di du dy hu hy nu ny "),
        look({{2, "tea"}, {0, "a"}, {2, "tua"}, {2, "ta"}, {2, "tia"}}, Keep::Verb)),
    row(ends(4, " iiku iiky "), look({{1, "kua"}, {1, "ky\xE4"}})),
    row(ends(7, " neisiin "), look({{7, "a"}}, {tense(3), pending("to")})),
    // -uko: "does" ... verb?; -iko: "did" ... verb?
    row(ends(3, " uko yk\xF6 "), look({{3, "a"}}, {hold_phrase("does"), word_class(3)})),
    row(ends(3, " iko ik\xF6 "), look({{3, "a"}}, {hold_phrase("did"), word_class(3)})),
    row(ends(3, " adu \xE4"
                "dy "),
        look({{2, "tua"}, {2, "ty\xE4"}})),
    row(ends(7, " televat telev\xE4t "), look({{7, "ella"}})),
    row(ends(3, " aki \xE4ki "), look({{2, "hda"}}, {tense(1)})),
    row(ends(3, " ene "), look({{1, "taa"}, {1, "n\xE4"}})),
    row(ends(4, " esta est\xE4 "), look({{0, "a"}})),
    // -isivat, -telisivat: conditional -> would
    row(ends(6, " isivat isiv\xE4t "), look({{6, "a"}}, {pending("would")})),
    row(ends(9, " telisivat telisiv\xE4t "), look({{9, "ella"}}, {pending("would")})),
    row(ends(6, " aisina \xE4isin\xE4 "), look({{4, "nen"}}, {pending("as"), plural()})),
    // -toman: genitive of -ton
    row(ends(5, " toman t\xF6m\xE4n "), look({{3, "n"}, {5, "on"}}, {genitive()})),
    row(ends(3, " vet "), look({{2, "i"}}, {plural()})),
});

bool Block3AfterThirdPersonSingular(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) && holds([&] {
               return InList(" he she it ", LCase(PreviousEnglish(e))) |
                      ((e.PreviousWordClass == cls::Noun) & (e.SubjectPlural == 0));
           });
}
bool Block3AfterNegation(Engine& e) {
    return LastCode(e) == code::Negation;
}
bool Block3AfterNoun(Engine& e) {
    return LastCode(e) == code::Noun;
}
bool Block3AfterNounWithPluralSubject(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Noun) & (e.SubjectPlural > 0); });
}

constexpr auto kBlock3Illatives = table<Row>({
    // -aa after he, she, it: third person present
    row(within(2, "aa\xE4\xE4"), Block3AfterThirdPersonSingular, look({{1, "ta"}}, {plural()})),
    // -ta after a negation: partitive
    row(ends(2, " ta t\xE4 "), Block3AfterNegation, look({{1, "taa"}, {4, "taa"}, {2, "a"}})),
    row(ends(4, " keen "), look({{3, "i"}}, {pending("to")})),
    row(ends(6, " isivat isiv\xE4t "), look({{6, ""}}, {pending("would")})),
    row(ends(4, " naan n\xE4\xE4n "), look({{2, ""}}, {pending("to")})),
    row(ends(6, " miinsa miins\xE4 "), look({{4, "nen"}}, {pending("to")})),
    row(ends(8, " ttamasta tt\xE4m\xE4st\xE4 "), Block3AfterNoun,
        look({{5, "a"}}, {tense(3), pending("from")})),
    row(ends(5, " tivat tiv\xE4t "), Block3AfterNounWithPluralSubject,
        look({{3, "a"}}, Keep::Verb, {tense(1)})),
    // -tuaan: "after" + -ing
    row(ends(5, " tuaan ty\xE4\xE4n "), look({{4, "aa"}, {5, "da"}, {5, "a"}, {7, "taa"}, {8, "tua"}},
                                             Keep::Verb, {ing_form(), prefix("after "), word_class(81)})),
});

/// Whole words with a fixed translation; "" leaves the value as it is.
struct WholeWord {
    std::string_view key;
    std::string_view english;
    std::string_view pending;
    std::string_view held_phrase;
    int tense = -1;
    int plural = -1;
    int word_class = 0;
    std::string_view possessive;
};

constexpr WholeWord kBlock3WholeWords[] = {
    {"satuta", "hurt", "is", "", 2, -1, 3, ""},
    {"lait", "law", "", "", -1, 1, 1, ""},
    {"saivatko", "did", "", "get", -1, -1, 88, "their"},
    {"paraneeko", "do", "", "improve", -1, -1, 8, ""},
};

} // namespace

Flow Segment_3_Block_3(Engine& e, Segment3Run&) {
    if (Run(e, kBlock3PastForms) == Flow::Leave) return Flow::Leave;

    // -tkin: "you" + verb, else "also" + a plural.
    if (EndsIn(e.LookupKey, 4, " tkin "_endings)) {
        FirstHit(e, {{4, "a"}, {4, ""}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                e.PendingWord = "you";
            } else {
                e.PluralFlag = 1;
                e.PendingWord = "also";
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock3Participles) == Flow::Leave) return Flow::Leave;

    // -neena: "as" + past participle; a "be ..." translation loses its "be".
    if (EndsIn(e.LookupKey, 5, " neena neen\xE4 "_endings)) {
        FirstHit(e, {{5, "a"}, {6, "ttaa"}});
        if (Found(e)) {
            e.PendingWord = "as";
            e.Tense = 2;
            if (StartsWith(TW(e), "be ")) {
                SetTW(e, Replace(TW(e), "be ", ""));
                e.Tense = 0;
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock3Questions) == Flow::Leave) return Flow::Leave;

    for (const WholeWord& w : kBlock3WholeWords) {
        if (e.LookupKey != w.key) continue;
        Write(e, std::string(w.english), w.word_class);
        if (!w.pending.empty()) e.PendingWord = std::string(w.pending);
        if (!w.held_phrase.empty()) e.HeldPhrase = std::string(w.held_phrase);
        if (w.tense >= 0) e.Tense = w.tense;
        if (w.plural >= 0) e.PluralFlag = w.plural;
        if (!w.possessive.empty()) e.Possessive = std::string(w.possessive);
        return Flow::Leave;
    }

    return Run(e, kBlock3Illatives);
}

} // namespace ombrix::inflection

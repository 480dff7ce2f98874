// Fifth and last block of the first inflection segment: verb person and tense (-uu, -ivat,
// -vat with its subject cues, -pasit, -isivat); participles, infinitives and passives (-nnut,
// -jettu, -ten, -essaan, -vansa, -dotaan); cases and possessives; plurals; questions in -ko/-kö,
// handed to the question clitic; a listed surname.
#include "rules/fi_en/inflection/segment_1/segment_1.h"

#include "rules/fi_en/inflection/question_clitic.h"
#include "rules/fi_en/inflection/surnames.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

std::string Block5PreviousSlot(Engine& e) {
    return T(e, e.TargetIndex - 1);
}
std::string Block5PreviousSource(Engine& e) {
    return Src(e, e.SourceIndex - 2);
}

/// The word before is the negative imperative "älä" or "älkää" ("älkää menkö").
bool Block5AfterNegativeImperative(Engine& e) {
    return e.SourceIndex > 2 && holds([&] { return InList(" \xE4l\xE4 \xE4lk\xE4\xE4 ", LCase(Block5PreviousSource(e))); });
}
/// The infinitive endings a negative imperative's stem takes: "menkö" is "mennä", "tulko"
/// "tulla", "ottako" "ottaa", "syökö" "syödä", "juosko" "juosta".
constexpr std::string_view kImperativeInfinitiveEndings[] = {
    "a", "\xE4", "da", "d\xE4", "la", "l\xE4", "na", "n\xE4", "ra", "r\xE4", "ta", "t\xE4"};

bool Block5AfterNonBlank(Engine& e) {
    return holds([&] { return e.SourceIndex > 1; }) &&
           holds([&] { return Src(e, e.SourceIndex - 1) != " "sv; });
}
bool Block5AfterHaveOrSomething(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) && holds([&] {
               const std::string p = Block5PreviousSlot(e);
               return InList(" something anything nothing is are ", Trim(p)) | (Tail(p, 4) == " has") |
                      (Tail(p, 5) == " have") | (Tail(p, 4) == " had");
           });
}
bool Block5PluralSubject(Engine& e) {
    return e.SubjectPlural > 0;
}
bool Block5AfterPluralSubject(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] {
               return InList(" ihmiset jotka he ", LCase(Block5PreviousSource(e))) |
                      ((e.SubjectPlural > 0) & (e.PreviousWordClass < cls::Verb));
           });
}
// One condition: at the first word the previous source word cannot be read, and the rule acts.
bool Block5AfterWordInT(Engine& e) {
    return holds([&] { return (e.TargetIndex > 1) & EndsWith(Block5PreviousSource(e), "t"); });
}
bool Block5AfterAnd(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return InStr(Block5PreviousSlot(e), " and ") > 0; });
}
bool Block5LongKey(Engine& e) {
    return Len(e.LookupKey) > 7;
}
bool Block5AfterAdverbNotBeforeT(Engine& e) {
    return holds(
        [&] { return (LastCode(e) == code::Adverbial) & !EndsWith(Src(e, e.SourceIndex + 2), "t"); });
}
bool Block5AfterAdjectiveBeforeT(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Adjective) & EndsWith(Src(e, e.SourceIndex + 2), "t"); });
}
bool Block5AfterLaiset(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) &&
           holds([&] { return Tail(Block5PreviousSource(e), 6) == "laiset"; });
}

// Person and tense, participles and infinitives up to -maksi.
constexpr auto kBlock5PersonAndTense = table<Row>({
    // -uu, -ii: third person singular of a long-vowel verb
    row(ends(2, " uu ii ee oo "), look({{1, "a"}, {2, "aa"}}, Keep::Verb, {plural()})),
    // -ko after a separator other than a blank: "do we" + verb
    row(ends(2, " ko k\xF6 "), Block5AfterNonBlank,
        look({{2, ""}}, Keep::Verb, {prefix("do we "), word_class(8)})),
    // -vaa after "something", "has" and the like: to
    row(ends(3, " vaa v\xE4\xE4 "), Block5AfterHaveOrSomething, look({{3, "a"}}, {pending("to")})),
    // -nnut: active past participle
    row(ends(4, " nnut nnyt "), look({{2, "a"}, {4, "da"}, {4, "ta"}}, Keep::Verb, {tense(2)})),
    // -tettuun: "to" + participle
    row(ends(7, " tettuun tettyyn "),
        look({{6, "taa"}}, {past_form(2), tense(0), word_class(5), pending("to")})),
    // -jettu: passive participle of -kea
    row(ends(5, " jettu jetty "), look({{5, "kea"}}, {tense(3)})),
    // -ten: second infinitive -> "when" + -ing
    row(ends(3, " ten "), look({{2, "a"}}, Keep::Verb, {ing_form(), prefix("when "), word_class(81)})),
    // -hden: genitive of -hdeksan numerals
    row(ends(4, " hden "), look({{4, "ksi"}}, {genitive()})),
    // -hia: partitive plural of -hi
    row(ends(3, " hia hi\xE4 "), look({{3, "s"}}, Keep::NounOrName, {plural()})),
    row(ends(5, " teeta teet\xE4 "), look({{3, ""}})),
    // -telivat: past, third person plural
    row(ends(7, " telivat teliv\xE4t "), look({{7, "della"}}, {tense(1)})),
    // -ivat after a plural subject: past
    row(ends(4, " ivat iv\xE4t "), Block5PluralSubject, look({{3, "a"}, {4, "a"}, {4, "aa"}}, {tense(1)})),
    // -vat after "ihmiset", "jotka", "he" or a plural noun
    row(ends(3, " vat v\xE4t "), Block5AfterPluralSubject, look({{4, "ta"}}, Keep::Verb),
        look({{3, "a"}}, Keep::Verb)),
    // -aavat after a word in -t: their
    row(ends(5, " aavat \xE4\xE4v\xE4t "), Block5AfterWordInT, look({{4, "ta"}}, {possessive("their")})),
    // -maksi: "to be" + participle + "by"
    row(ends(5, " maksi m\xE4ksi miksi "),
        look({{5, "a"}}, Keep::Verb,
             {past_form(2), tense(0), prefix("to be "), suffix(" by"), word_class(81)})),
});

// -ivat, -evat after a word in -t; -nkin; -aessaan.
constexpr auto kBlock5AfterSubjects = table<Row>({
    // -ivat after a word in -t: past, their
    row(ends(4, " ivat iv\xE4t "), Block5AfterWordInT, look({{4, "aa"}}, {possessive("their"), tense(1)})),
    // -evat, -avat after a word in -t: their
    row(ends(4, " evat ev\xE4t avat \xE4v\xE4t "), Block5AfterWordInT,
        look({{3, "a"}, {4, "la"}}, {possessive("their")})),
});

constexpr auto kBlock5Clitics = table<Row>({
    // -nkin: genitive with -kin -> also
    row(ends(4, " nkin "), look({{4, ""}}, {pending("also"), genitive()}),
        look({{5, ""}}, {prefix("also "), genitive()})),
    // -aessaan: second infinitive inessive with a possessive -> "when", -ing asked of later rules
    row(ends(7, " \xE4\xE4ss\xE4\xE4n aessaan "),
        look({{6, "a"}, {6, "ta"}}, Keep::Verb, {pending("when"), ing_flag(1)})),
});

// Essives, -laisiin, -du, -itta.
constexpr auto kBlock5Essives = table<Row>({
    // -kaina: essive plural -> as
    row(ends(5, " kaina k\xE4in\xE4 "), look({{5, "as"}}, {pending("as"), plural()})),
    // -laisiin: "to" + resident
    row(ends(7, " laisiin l\xE4isiin "),
        look({{7, ""}}, {suffix(" resident"), pending("to"), plural(), word_class(1)})),
    // -du: passive stem
    row(ends(2, " du dy "), look({{2, "tua"}, {2, "ty\xE4"}})),
    // -itta: abessive -> without
    row(ends(4, " itta itt\xE4 "), look({{4, ""}}, {pending("without")})),
});

constexpr auto kBlock5AfterMisesta = table<Row>({
    // -vana: essive of the present participle -> as
    row(ends(4, " vana v\xE4n\xE4 "), look({{2, ""}}, {pending("as")})),
    // -vat after an adverb, not before a word in -t: a plural adjective
    row(ends(3, " vat v\xE4t "), Block5AfterAdverbNotBeforeT, look({{1, ""}}, Keep::Adjective)),
});

// After the question clitic: abessives, genitives, plurals, illatives.
constexpr auto kBlock5AfterClitic = table<Row>({
    // -itta: "without" + plural
    row(within(4, " itta itt\xE4 "), look({{4, "a"}}, {plural(), prefix("without ")})),
    // -sten: genitive plural
    row(within(4, " sten "), look({{4, "nen"}, {3, ""}}, {plural(), genitive()})),
    // -mia: partitive plural
    row(ends(3, " mia mi\xE4 "), look({{2, "a"}}, {plural()})),
    // -een: illative -> to
    row(ends(3, " een "), look({{2, ""}}, {pending("to")})),
});

// Participles, passives, possessives and conditionals after the past in -pasit.
constexpr auto kBlock5Passives = table<Row>({
    // -neilla: "with" + participle
    row(ends(6, " neilla neill\xE4  "),
        look({{6, "a"}}, Keep::Verb, {past_form(2), tense(0), word_class(5), pending("with")})),
    // -dotaan: present passive -> "is" + participle
    row(ends(6, " dotaan d\xF6t\xE4\xE4n  "), look({{6, "toa"}}, {pending("is"), tense(2)})),
});

constexpr auto kBlock5Conditionals = table<Row>({
    // -isivat: conditional, third person plural -> would
    row(ends(6, " isivat isiv\xE4t  "), look({{6, "ea"}, {6, "ta"}}, Keep::Verb, {pending("would")})),
    // -vat after an adjective, before a word in -t: a plural adjective
    row(ends(3, " vat v\xE4t "), Block5AfterAdjectiveBeforeT, look({{1, ""}}, Keep::Adjective)),
    // -vat after a word in -laiset
    row(ends(3, " vat v\xE4t "), Block5AfterLaiset, look({{4, "la"}, {3, "a"}}, Keep::Verb)),
    // -vat: third person plural of -vata
    row(ends(3, " vat v\xE4t "), look({{3, "da"}})),
    // -eaa: partitive of -ea
    row(ends(3, " eaa e\xE4\xE4 "), look({{1, ""}}, {plural()})),
    // -isikin: "would also"
    row(ends(6, " isikin "), look({{6, "ta"}}, {pending("would also")})),
    // -ksia: partitive plural of -s
    row(ends(4, " ksia ksi\xE4 "), look({{4, "s"}}, {plural()})),
});

/// The past in -pasin, -pasit, -pasimme: the subject pending, or "did" + subject + verb in a
/// question.
Flow Block5PastOfVata(Engine& e, int cut, const std::string& subject) {
    LookUp(e, cut, "vata");
    if (!Found(e)) return Flow::GoOn;
    if (IsQuestion(e)) {
        Apply(e, {prefix("did " + subject + " "), word_class(8)});
    } else {
        e.PendingWord = subject;
        e.Tense = 1;
    }
    return Flow::Leave;
}

} // namespace

Flow Segment_1_Block_5(Engine& e, Segment1Run& run) {
    std::string& key = e.LookupKey;

    if (Run(e, kBlock5PersonAndTense) == Flow::Leave) return Flow::Leave;

    // -vansa: the present participle with a possessive; an -ing adjective is "he will be" and
    // the like by the current possessive, anything else "to be".
    if (EndsIn(key, 5, " vansa v\xE4ns\xE4 "_endings) && Block5LongKey(e)) {
        LookUp(e, 3);
        if (Found(e)) {
            if (EndsWith(TW(e), "ing") && e.WordClass == cls::Adjective) {
                if (e.Possessive == "its"sv) e.PendingWord = "it will be ";
                if (e.Possessive == "his"sv) e.PendingWord = "he will be ";
                if (e.Possessive == "her"sv) e.PendingWord = "she will be ";
                if (e.Possessive == "their"sv) e.PendingWord = "they will be ";
            } else {
                e.PendingWord = "to be";
            }
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock5AfterSubjects) == Flow::Leave) return Flow::Leave;

    // -oivat after a translation with "and": a past verb, else their.
    if (EndsIn(key, 5, " oivat \xF6iv\xE4t "_endings) && Block5AfterAnd(e)) {
        LookUp(e, 3, "da");
        if (Found(e)) {
            if (e.WordClass == cls::Verb)
                e.Tense = 1;
            else
                e.Possessive = "their";
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock5Clitics) == Flow::Leave) return Flow::Leave;

    // -essaan: "when" + -ing of a verb, else "in his" + a noun.
    if (EndsIn(key, 6, " essaan ess\xE4\xE4n "_endings)) {
        FirstHit(e, {{6, "a"}, {6, "aa"}});
        if (Found(e) && e.WordClass == cls::Verb) {
            Apply(e, {ing_form(), prefix("when "), word_class(8)});
            return Flow::Leave;
        }
        if (!Found(e)) LookUp(e, 6);
        if (TakeBackUnless(e, Keep::NounOrName)) {
            e.PendingWord = "in his";
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock5Essives) == Flow::Leave) return Flow::Leave;

    // -misesta: elative of a -minen noun -> from; else the saved key goes on.
    if (EndsIn(key, 7, " misesta misest\xE4 "_endings)) {
        LookUp(e, 5, "nen");
        if (Found(e)) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
        key = run.SavedKey;
    }

    if (Run(e, kBlock5AfterMisesta) == Flow::Leave) return Flow::Leave;

    // "pannaanko": "do" ... put.
    if (key == "pannaanko"sv) {
        WriteWord(e, "do", cls::Adverbial);
        e.HeldPhrase = "put";
        return Flow::Leave;
    }
    // -ko, -kö after "älkää" or "älä": no question but the verb of the negative imperative.
    if (EndsIn(key, 2, " ko k\xF6 "_endings) && Block5AfterNegativeImperative(e)) {
        if (Found(e)) TakeBack(e);
        for (const std::string_view ending : kImperativeInfinitiveEndings) {
            LookUp(e, 2, ending);
            if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
        }
    }
    // -ko, -kö: the yes/no question.
    if (EndsIn(key, 2, " ko k\xF6 "_endings)) {
        // The clitic starts from the slot before the word: a find an earlier block left standing
        // is taken back first.
        if (Found(e)) TakeBack(e);
        Translate_Finnish_Question_Clitic(e);
        if (Found(e)) return Flow::Leave;
        e.PendingWord.clear();
    }

    if (Run(e, kBlock5AfterClitic) == Flow::Leave) return Flow::Leave;

    // A listed surname, written as typed.
    if (holds([&] { return InList(kCapitalisedSurnames, Src(e, e.SourceIndex)); })) {
        WriteWord(e, Src(e, e.SourceIndex), cls::ProperNoun);
        clear_fault();
        return Flow::Leave;
    }

    // -pasin, -pasit, -pasimme: past of -vata, first and second person.
    if (EndsIn(key, 5, " pasin p\xE4sin  pasit p\xE4sit "_endings) &&
        Block5PastOfVata(e, 5, Tail(key, 1) == "n" ? "I" : "you") == Flow::Leave)
        return Flow::Leave;
    if (EndsIn(key, 7, " pasimme p\xE4simme  "_endings) && Block5PastOfVata(e, 7, "we") == Flow::Leave)
        return Flow::Leave;

    if (Run(e, kBlock5Passives) == Flow::Leave) return Flow::Leave;

    // -taan: a noun with the possessive suffix -an -> the current possessive before it.
    if (EndsIn(key, 4, " taan t\xE4\xE4n  "_endings)) {
        FirstHit(e, {{4, "s"}, {4, "i"}});
        if (TakeBackUnless(e, Keep::NounOrName)) {
            SetTW(e, e.Possessive + " " + TW(e));
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock5Conditionals) == Flow::Leave) return Flow::Leave;

    // -ttamasta before a word in -sta: the agent participle + "by". A noun or name found here is
    // left standing for the second segment.
    if (EndsIn(key, 8, " ttamasta tt\xE4m\xE4st\xE4 "_endings) && holds([&] {
            return (e.TargetIndex > 1) & InList(" sta st\xE4 ", Right(Src(e, e.SourceIndex + 2), 3));
        })) {
        LookUp(e, 5, "a");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.Tense = 2;
            if (holds([&] { return Tag(e, e.TargetIndex - 2) == tag::Genitive; }))
                SetTag(e, e.TargetIndex - 2, tag::None);
            SetTW(e, TW(e) + " by");
            return Flow::Leave;
        }
        if (Found(e) && e.WordClass > cls::Verb) TakeBack(e);
    }
    return Flow::GoOn;
}

} // namespace ombrix::inflection

// Third block of the first inflection segment: past forms in -si, -tsi, -sti, -tin, -isi;
// participles; genitives and partitives; local cases as prepositions; the fourth and second
// infinitives; clitics; third-person verbs in -aa, -oi; and two whole words.
#include "rules/fi_en/inflection/segment_1/segment_1.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block3Capitalised(Engine& e) {
    return holds([&] { return word_stage::IsCapitalised(Src(e, e.SourceIndex)); });
}
bool Block3AfterGenitive(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] > 0; });
}
bool Block3AfterAdjective(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return e.PreviousWordClass == cls::Adjective; });
}
bool Block3FirstToken(Engine& e) {
    return e.SourceIndex == 1;
}
bool Block3AfterVerb(Engine& e) {
    return e.PreviousWordClass == cls::Verb;
}
bool Block3AfterNoun(Engine& e) {
    return LastCode(e) == code::Noun;
}
bool Block3AfterNounNoAuxiliary(Engine& e) {
    return (LastCode(e) == code::Noun) & (FirstCode(e, code::Auxiliary) == 0);
}
bool Block3BeforeWordInT(Engine& e) {
    return holds([&] { return Tail(Src(e, e.SourceIndex + 2), 1) == "t"; });
}
bool Block3AfterNounWithPending(Engine& e) {
    return (LastCode(e) == code::Noun) & !e.PreviousPendingWord.empty();
}
bool Block3AfterOtherAdjective(Engine& e) {
    return holds([&] { return LastCode(e) == code::Adjective; }) &&
           holds([&] { return Src(e, e.SourceIndex - 2) != e.PreviousEntryKey; });
}
bool Block3SentenceStart(Engine& e) {
    return e.TargetIndex == 0;
}

// Past forms, genitives, partitives and participles up to -kottu.
constexpr auto kBlock3PastForms = table<Row>({
    // -tsi: past of -ta verbs
    row(ends(3, " tsi "), look({{2, "a"}}, Keep::Verb, {tense(1)})),
    // -eidan: genitive plural
    row(ends(5, " eidan eid\xE4n "), look({{5, "i"}}, {plural(), genitive()})),
    // -kon: genitive of -ko
    row(ends(3, " kon k\xF6n "), look({{2, "ko"}}, {genitive()})),
    // -eja: partitive plural of -i
    row(ends(3, " eja ej\xE4 "), look({{3, "i"}}, {plural()})),
    row(ends(2, " ta t\xE4 "), look({{2, ""}})),
    // -aa: third person singular
    row(ends(2, " aa \xE4\xE4 "), look({{1, ""}}, {plural()})),
    // -hty: passive participle of -hdä
    row(ends(3, " hty "), look({{2, "da"}}, {tense(3)})),
    // -men: genitive of -mi
    row(ends(3, " men "), look({{2, "i"}}, {genitive()})),
    // -staan: elative with a possessive -> from
    row(ends(5, " staan st\xE4\xE4n "), look({{5, "nen"}}, {pending("from")})),
    row(ends(5, " tonta t\xF6nt\xE4 "), look({{2, ""}})),
    // -laisten: genitive plural of -lainen
    row(ends(7, " laisten l\xE4isten "), look({{4, "nen"}}, {plural(), genitive()})),
    // -ttuja: plural noun, else a plural passive participle used as an adjective
    row(ends(5, " ttuja ttyj\xE4 iduja idyj\xE4 "), look({{2, ""}}, {plural()}),
        look({{3, "aa"}, {4, "a"}, {6, "taa"}}, Keep::Verb,
             {past_form(2), tense(0), plural(), word_class(5)})),
    row(ends(2, " ju jy "), look({{0, "a"}})),
    row(ends(4, " tele "), look({{4, "della"}})),
    // -uutta: partitive of -uus
    row(ends(5, " uutta yytt\xE4 "), look({{3, "s"}})),
    row(ends(3, " tit "), look({{2, "ti"}}, {plural()})),
    // -si: past of -taa
    row(ends(2, " si "), look({{2, "taa"}}, Keep::Verb, {tense(1)})),
    row(ends(2, " aa \xE4\xE4 "), look({{1, ""}}, Keep::NounNameOrAdjective)),
    row(ends(4, " nnut nnyt "), look({{4, "ta"}, {4, "a"}}, {tense(2)})),
    // -oita: a verb in -oitaa, else a partitive plural
    row(ends(4, " oita \xF6it\xE4 "), look({{1, "taa"}}), look({{4, "a"}}, {plural()})),
    row(ends(2, " ta t\xE4 "), look({{1, "taa"}}, Keep::Verb)),
    // -mmin: comparative adverb
    row(ends(4, " mmin "), look({{3, "pi"}})),
    row(ends(4, " neet "), look({{4, "a"}}, {tense(2)})),
    row(ends(3, " sta st\xE4 "), look({{2, ""}})),
    // -tomilla: "with" + the abessive adjective
    row(ends(7, " tomilla t\xF6m\xE4ll\xE4 "), look({{7, "on"}}, {pending("with")})),
    // -tuja: plural passive participle, else a plural noun
    row(ends(4, " tuja tyj\xE4 "), look({{4, "a"}, {3, "aa"}, {4, "da"}}, {tense(3), plural()}),
        look({{2, ""}}, {plural()})),
    // -ojen: genitive plural
    row(tail_and_blank(4, " ojen \xF6jen "), look({{4, "a"}}, {genitive(), plural()})),
    // -aen: second infinitive instructive -> -ing
    row(ends(3, " aen \xE4"
                "en len "),
        look({{2, "a"}, {2, ""}}, Keep::Verb, {ing_form(), word_class(81)})),
    row(tail_and_blank(5, " kottu k\xF6tty "), look({{3, "a"}}, {tense(3)})),
});

// Third infinitive elatives, -neensa, place names in -ista, -etkin, -isi, -van.
constexpr auto kBlock3Infinitives = table<Row>({
    // -masta: third infinitive elative -> "from" + the -inen noun
    row(ends(5, " masta m\xE4st\xE4 "), look({{4, "inen"}}, {prefix("from "), word_class(8)})),
    // -neensa: "to have" + past participle
    row(ends(6, " neensa neens\xE4 "), look({{6, "a"}, {7, "ta"}, {6, "ttaa"}, {6, "da"}}, Keep::Verb,
                                            {past_form(2), prefix("to have "), word_class(8), tense(0)})),
    // capitalised -ista, -ilta: a place name -> from
    row(within(4, " ilta ilt\xE4  ista ist\xE4"), Block3Capitalised,
        look({{3, ""}, {4, ""}}, {pending("from")})),
    // -etkin: plural with -kin -> also
    row(within(5, " etkin "), look({{5, ""}}, {plural(), pending("also")})),
    // -isi: past of -ta verbs, else the conditional -> would
    row(within(3, " isi "), look({{2, "da"}, {2, "ta"}}, {tense(1)}), look({{3, "a"}}, {pending("would")})),
    row(within(3, " isi "), look({{3, "a"}}, {pending("would")}), look({{2, "sta"}}, {tense(1)})),
    // -van: present participle -> "to be" + -ing
    row(ends(3, " van v\xE4n "), look({{3, "a"}}, {ing_form(), prefix("to be "), word_class(9)})),
});

// Partitives, passive participles, genitives, illatives and past forms.
constexpr auto kBlock3Genitives = table<Row>({
    row(ends(2, " ta t\xE4 "), look({{2, "i"}})),
    // -ettu: passive participle
    row(ends(4, " ettu etty "), look({{4, "aa"}}, Keep::Verb, {tense(3)})),
    row(ends(2, " si "), look({{2, "ta"}}, Keep::Verb, {tense(1)})),
    // -misien: genitive plural of -minen
    row(ends(6, " misien "), look({{4, "nen"}}, {genitive()})),
    row(ends(4, " ksen "), look({{4, "s"}}, {genitive()})),
    // -jiin: illative plural -> to
    row(ends(4, " jiin "), look({{3, "a"}}, {pending("to"), plural()})),
    row(ends(6, " teesta teest\xE4 "), look({{6, "e"}}, {pending("from")})),
    // -aa: partitive after a genitive or an adjective, or at the start of a sentence
    row(ends(2, " aa \xE4\xE4 "), Block3AfterGenitive, look({{1, ""}})),
    row(ends(2, " aa \xE4\xE4 "), Block3AfterAdjective, look({{1, ""}})),
    row(ends(2, " aa \xE4\xE4 "), Block3FirstToken, look({{1, ""}}, Keep::NounOrName)),
    // -kin: genitive of -ki
    row(ends(3, " kin "), look({{2, "ki"}}, {genitive()})),
    row(ends(5, " lisen "), look({{3, "nen"}}, {genitive()})),
    // -tuun: illative of a passive participle -> to
    row(ends(4, " tuun tyyn "), look({{4, "da"}}, Keep::Verb, {tense(3), pending("to")})),
    // -sti: past of -staa, else an adverb of the adjective
    row(ends(3, " sti "), look({{1, "aa"}}, Keep::Verb, {tense(1)}), look({{3, ""}}, Keep::Adjective)),
    // -tettua: "be" + past participle
    row(within(6, " tettua tetty\xE4 "), look({{5, "aa"}, {5, "taa"}}, {past_form(2), prefix("be ")})),
    row(ends(4, " visi "), look({{2, "ta"}}, Keep::Verb, {tense(1)})),
    row(ends(3, " sta st\xE4 "), Block3AfterVerb, look({{2, ""}})),
    // -mmilla: "with" + the comparative
    row(ends(6, " mmilla mmill\xE4 "), look({{5, "pi"}}, {pending("with")})),
    // -ksiaan: plural with a possessive
    row(ends(6, " ksiaan ksi\xE4\xE4n "), look({{6, "s"}}, {pending_possessive(), plural()})),
    row(ends(2, " aa \xE4\xE4 "), look({{1, "ta"}}, Keep::Verb, {plural()})),
    // -livat: past, third person plural
    row(ends(5, " livat liv\xE4t "), look({{4, "la"}, {7, "ella"}}, Keep::Verb, {tense(1)})),
    row(ends(6, " llisen "), look({{1, "sti"}}, {genitive()})),
    // -oista after a noun: elative plural -> from
    row(ends(5, " oista \xF6ist\xE4 "), Block3AfterNoun, look({{4, ""}}, {plural(), pending("from")})),
    row(ends(10, " televathan telev\xE4th\xE4n "), look({{10, "ella"}})),
});

// -ttavaa, the necessive -ttava, plural adjectives in -vat.
constexpr auto kBlock3Necessives = table<Row>({
    // -ttavaa: an -ing adjective
    row(ends(8, " dettavaa dett\xE4v\xE4\xE4 tettevaa tettev\xE4\xE4 tettavaa tett\xE4v\xE4\xE4 duttavaa "
                "dytt\xE4v\xE4\xE4 "),
        look({{7, "taa"}}, Keep::Verb, {ing_form(), word_class(5)})),
    // -ttava after a noun: "must" + verb
    row(ends(7, " dettava dett\xE4v\xE4 tettava tett\xE4v\xE4 duttava dytt\xE4v\xE4 "),
        Block3AfterNounNoAuxiliary,
        look({{6, "taa"}, {6, "aa"}}, Keep::Verb, {prefix("must "), word_class(8)})),
    // -vat: plural adjectives before a word in -t or after a noun
    row(ends(3, " vat v\xE4t "), Block3BeforeWordInT, look({{1, ""}}, Keep::Adjective)),
    row(ends(3, " vat v\xE4t "), Block3AfterNounWithPending, look({{1, ""}}, Keep::Adjective)),
});

// Allatives, past forms, partitive plurals, illatives, essive plurals, -jian.
constexpr auto kBlock3Allatives = table<Row>({
    // -kselle: allative of -s -> to
    row(ends(6, " kselle "), look({{6, "s"}}, {pending("to")})),
    row(ends(4, " kkaa kk\xE4\xE4 "), look({{3, "ata"}}, Keep::Verb, {plural()})),
    row(ends(7, " kasivat k\xE4siv\xE4t "), look({{7, "ata"}}, Keep::Verb, {tense(1)})),
    row(ends(4, " iita iit\xE4 "), look({{3, "s"}}, {plural()})),
    // -paan: illative of -pi -> to
    row(ends(4, " paan p\xE4\xE4n "), look({{3, "i"}}, {pending("to")})),
    // -joina: essive plural -> as
    row(ends(5, " joina j\xF6in\xE4 "), look({{4, "a"}}, {plural(), pending("as")})),
    row(ends(4, " jian ji\xE4n "), look({{3, "a"}}, {plural(), genitive()})),
});

// Partitives in -aa after an adjective, a noun, or at the start.
constexpr auto kBlock3Partitives = table<Row>({
    row(ends(2, " aa \xE4\xE4 "), Block3AfterOtherAdjective, look({{1, ""}})),
    row(ends(2, " aa \xE4\xE4 "), Block3AfterNounWithPending, look({{1, ""}})),
    row(ends(2, " aa \xE4\xE4 "), Block3SentenceStart, look({{1, "ta"}, {1, ""}})),
});

} // namespace

Flow Segment_1_Block_3(Engine& e, Segment1Run&) {
    const std::string& key = e.LookupKey;

    if (Run(e, kBlock3PastForms) == Flow::Leave) return Flow::Leave;

    // -miseen: fourth infinitive illative -> "for" + -ing. Another find stays for later rules.
    if (TailAndBlankIn(key, 6, " miseen misiin "_chars)) {
        LookUp(e, 4, "nen");
        if (Found(e) && EndsWith(TW(e), "ing")) {
            e.PendingWord = "for";
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock3Infinitives) == Flow::Leave) return Flow::Leave;

    // -tin, -tit: a plural noun in -t, or the past, first or second person ("i", "you").
    if (EndsIn(key, 3, " tin tit "_endings)) {
        LookUp(e, 1);
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PendingWord = "you";
            return Flow::Leave;
        }
        if (Found(e) && e.WordClass < cls::Verb) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
        FirstHit(e, {{2, "a"}, {2, "taa"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            e.PendingWord = holds([&] { return Tail(Src(e, e.SourceIndex), 1) == "n"; }) ? "i" : "you";
            e.Tense = 1;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock3Genitives) == Flow::Leave) return Flow::Leave;

    // "a-talkissa": the programme's name stays.
    if (key == "a-talkissa"sv) {
        WriteWord(e, "in A-Talk", cls::Adverbial);
        return Flow::Leave;
    }

    if (Run(e, kBlock3Necessives) == Flow::Leave) return Flow::Leave;

    // "jääkö": "does ... stay".
    if (key == "j\xE4\xE4k\xF6"sv) {
        WriteWord(e, "does", cls::Adverbial);
        e.HeldPhrase = "stay";
        return Flow::Leave;
    }

    // -eta after a negation word: the negated passive; the negation word's slot gives way to
    // "is not".
    if (EndsIn(key, 3, " eta et\xE4 "_endings) && FirstCode(e, code::Negation) > 0) {
        LookUp(e, 2, "a");
        if (TakeBackUnless(e, Keep::Verb)) {
            const int p = FirstCode(e, code::Negation);
            SetCode(e, p, code::Adverbial);
            e.TargetWords.set(p, "");
            e.Tense = 2;
            e.PendingWord = "is not";
            return Flow::Leave;
        }
    }

    // -sta: partitive after an adjective, elative -> from, or a verb whose base form adds -a.
    if (EndsIn(key, 3, " sta st\xE4 "_endings)) {
        if (LastCode(e) == code::Adjective) {
            LookUp(e, 2);
            if (Found(e)) return Flow::Leave;
        }
        LookUp(e, 3);
        if (Found(e)) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
        FirstHit(e, {{3, "nen"}, {0, "a"}});
        if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
    }

    if (Run(e, kBlock3Allatives) == Flow::Leave) return Flow::Leave;

    // -mia: partitive plural, else an agent participle -> participle + "by". Another find stays.
    if (EndsIn(key, 3, " mia mi\xE4 "_endings)) {
        LookUp(e, 2, "a");
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        LookUp(e, 3, "a");
        if (Found(e) && e.WordClass == cls::Verb) {
            SetTW(e, TW(e) + " by");
            e.Tense = 2;
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock3Partitives) == Flow::Leave) return Flow::Leave;

    // -oi: third person singular of -oida.
    if (EndsIn(key, 2, " oi \xF6i "_endings)) {
        LookUp(e, 0, "da");
        if (Found(e)) {
            if ((LastCode(e) == code::Noun) & (e.SubjectPlural == 0)) e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::inflection

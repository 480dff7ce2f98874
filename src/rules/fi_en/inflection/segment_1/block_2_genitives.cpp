// Second block of the first inflection segment: the negated passive written back, genitives,
// third-person plural verbs, partitives and plurals, past participles, past and conditional
// forms, local cases as prepositions, possessive suffixes and clitics, agent participles.
#include "rules/fi_en/inflection/segment_1/segment_1.h"

#include "rules/common/base_forms/base_forms.h"
#include "rules/en_fi/place_names.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/question_words.h"
#include "rules/fi_en/inflection/number_by_table.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

bool Block2NotIllative(Engine& e) {
    return Tail(e.LookupKey, 3) != "iin";
}
bool Block2AfterTheyPronoun(Engine& e) {
    return holds([&] { return (e.TargetIndex > 1) & InList(" he ne ", LCase(Src(e, e.SourceIndex - 2))); });
}
bool Block2BeforeOn(Engine& e) {
    // A season or a time of the day tells when, never who has ("Kes\xE4ll\xE4 on l\xE4mmin.").
    if (!Time_Adessive_Preposition(e.LookupKey).empty()) return false;
    // Nor does a place said with the outer cases: things are in the yard or on the shore, which
    // have none ("Pihalla on koira.").
    if (Is_Outer_Case_Place_Noun(Left(e.LookupKey, Len(e.LookupKey) - 3))) return false;
    return holds([&] { return Src(e, e.SourceIndex + 2) == "on"sv; });
}
bool Block2BeforeWordInT(Engine& e) {
    return holds([&] { return EndsWith(Src(e, e.SourceIndex + 2), "t"); });
}
/// The source word before is a first- or second-person subject pronoun.
bool Block2AfterPersonalSubject(Engine& e) {
    return e.SourceIndex > 2 &&
           holds([&] { return InList(" min\xE4 sin\xE4 me te ", LCase(Src(e, e.SourceIndex - 2))); });
}
/// The word right after the question word that opens a question and closing it ("Mit\xE4 teet?"):
/// its person ending is the subject.
bool Block2ClosesQuestionWordQuestion(Engine& e) {
    return e.SourceIndex == 3 && e.SourceIndex + 1 == e.SourceLast && fien_rules::OpensWithQuestionWord(e);
}
/// After a first- or second-person subject pronoun, or closing a question right after its
/// question word, the word less its last letter looked up as a verb stem of either class:
/// whether a verb was found.
bool Block2VerbAfterPersonalSubject(Engine& e) {
    const bool no_pronoun = !Block2AfterPersonalSubject(e);
    if (no_pronoun && !Block2ClosesQuestionWordQuestion(e)) return false;
    const bool second_person = EndsWith(e.LookupKey, "t");
    for (int stem_class : {1, 2}) {
        int cut = 1;
        std::string ending;
        Look_Up_Finnish_Verb_Stem(e, stem_class, cut, ending);
        if (!Found(e)) continue;
        // With no pronoun before it the ending is the subject, pending before the verb.
        if (no_pronoun) e.PendingWord = second_person ? "you" : "I";
        return true;
    }
    return false;
}
/// At the sentence's first word, a word in -in whose stem less -n the past rules make a verb:
/// the first person past, with its "i". Whether a verb was found.
bool Block2FirstPersonPastOpening(Engine& e) {
    if (e.SourceIndex != 1 || !EndsIn(e.LookupKey, 2, " in "_endings)) return false;
    int stem_class = 2;
    int cut = 1;
    std::string ending;
    Look_Up_Finnish_Verb_Stem(e, stem_class, cut, ending);
    if (!Found(e)) return false;
    e.PendingWord = "i";
    return true;
}
bool Block2NotFirstWord(Engine& e) {
    return e.TargetIndex > 1;
}
bool Block2AfterNoun(Engine& e) {
    return EndsWith(e.ClassCodes, code::Noun);
}

// Genitives in -in, -vat after they, partitive plurals in -ksia.
constexpr auto kBlock2Genitives = table<Row>({
    // -in (not -iin): genitive
    row(ends(2, " in "), Block2NotIllative, look({{2, ""}}, Keep::NounNameOrAdjective, {genitive()})),
    // -vat after "he", "ne": third person plural
    row(ends(3, " vat v\xE4t "), Block2AfterTheyPronoun, look({{3, "a"}}, Keep::Verb)),
    // -ksia: partitive plural of -s
    row(ends(4, " ksia ksi\xE4 "), look({{4, "s"}}, {plural()})),
    row(ends(2, " ta t\xE4 "), look({{1, "taa"}})),
});

// Genitives, participles, illatives and elatives, past forms and plurals.
constexpr auto kBlock2Plurals = table<Row>({
    // -ien: genitive plural
    row(ends(3, " ien  "), look({{2, ""}}, {plural(), genitive()})),
    // -nnut, -neet: active past participles
    row(ends(4, " nnut nnyt  "), look({{4, "a"}, {4, "ta"}}, {tense(2)})),
    row(ends(4, " neet  "), look({{4, "ta"}}, {tense(2)})),
    // adessive + "on": possession ("talolla on" -> "the house has")
    row(ends(3, " lla ll\xE4 "), Block2BeforeOn,
        look({{3, ""}}, {suffix(" has"), consume_next(), word_class(8)})),
    row(ends(4, " ksia ksi\xE4  "), look({{4, "s"}}, {plural()})),
    row(ends(3, " ien "), look({{2, ""}}, {genitive()})),
    // -iin: illative plural -> to
    row(ends(3, " iin "), look({{2, ""}}, {pending("to")})),
    // -iselle: allative of -inen -> to
    row(ends(6, " iselle "), look({{5, "nen"}}, {pending("to")})),
    row(ends(6, " ksille "), look({{6, "s"}}, {plural(), pending("to")})),
    // -tetut: plural passive participle
    row(ends(5, " tetut tetyt "), look({{4, "taa"}}, {tense(3)})),
    row(ends(4, " nnyt nnut "), look({{4, "ta"}, {4, "da"}}, {tense(2)})),
    // -sivat: past, third person plural
    row(ends(5, " sivat siv\xE4t "), look({{5, "ta"}}, {tense(1)})),
    // -aansa: possessive "its"
    row(ends(5, " aansa \xE4\xE4ns\xE4 "), look({{4, ""}}, {pending("its")})),
    row(ends(5, " ttaan tt\xE4\xE4n "), look({{5, "s"}})),
    row(ends(5, " eista eist\xE4 "), look({{3, "nen"}})),
    // -kasta: elative -> from
    row(ends(5, " kasta k\xE4st\xE4 "), look({{4, "ka"}}, {pending("from")})),
    row(ends(4, " neet "), look({{4, "a"}}, {tense(2)})),
    // genitives in -sen, -in, -n, -ksen
    row(ends(3, " sen "), look({{3, "nen"}}, {genitive()})),
    row(ends(2, " in "), look({{2, ""}}, Keep::NounNameOrAdjective, {genitive()})),
});

// Genitives in -ksen, elatives and partitive plurals, participles and past forms, after the
// genitive or verb reading of -n.
constexpr auto kBlock2PluralsAfterN = table<Row>({
    row(ends(4, " ksen "), look({{4, "s"}}, {genitive()})),
    row(ends(3, " sta st\xE4 "), look({{2, ""}})),
    // -tta: partitive plural
    row(ends(3, " tta tt\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(4, " teet "), look({{4, "de"}}, {plural()})),
    // -ttuja: plural passive participle used as an adjective
    row(ends(5, " ttuja ttyj\xE4 "), look({{5, "a"}}, Keep::Verb, {past_form(3), word_class(5), tense(0)})),
    row(ends(4, " llut llyt "), look({{2, "a"}}, {tense(2)})),
    // -mien: genitive plural of an agent participle
    row(ends(4, " mien "), look({{4, "a"}}, Keep::Verb, {past_form(3), word_class(5), genitive()})),
    row(ends(5, " sivat siv\xE4t "), look({{4, "ta"}}, {tense(1)})),
    // -vat before a word in -t: a plural adjective or noun, not a verb
    row(ends(3, " vat v\xE4t "), Block2BeforeWordInT, look({{1, ""}}, Keep::NotVerb, {plural()})),
    // -aista: partitive plural of -ainen, else elative plural -> from
    row(ends(5, " aista \xE4ist\xE4 "), look({{3, "nen"}}), look({{4, "s"}}, {pending("from"), plural()})),
    // -kivat: past of -kea
    row(ends(5, " kivat kiv\xE4t "), look({{4, "ea"}}, {tense(1)})),
    row(ends(5, " aista \xE4ist\xE4 lista list\xE4 "), look({{4, "s"}}, {pending("from"), plural()}),
        look({{3, ""}}, {pending("from")}), look({{3, "nen"}})),
    row(ends(2, " ia i\xE4 "), look({{2, "a"}}, {plural()})),
    // -ssaan: inessive with a possessive -> "in its"
    row(ends(5, " ssaan ss\xE4\xE4n "), look({{5, ""}}, {pending("in its")})),
    // -massaan: agent participle inessive with a possessive -> "in his"
    row(ends(7, " massaan m\xE4ss\xE4\xE4n "), Block2NotFirstWord,
        look({{7, "a"}}, Keep::Verb, {pending("in his"), past_form(3), word_class(5), tense(0)})),
    // -ien: genitive plural, of a noun or an adjective
    row(ends(3, " ien "), look({{2, ""}}, {plural(), genitive()}),
        look({{3, "a"}}, Keep::Adjective, {plural(), genitive()})),
    // -matta: the abessive infinitive ("without doing")
    row(ends(5, " matta m\xE4tt\xE4 "), look({{2, "on"}})),
    row(ends(3, " mia mi\xE4 "), look({{3, "n"}}, {plural()})),
    // -isivat: conditional -> would
    row(ends(6, " isivat  isiv\xE4t "), look({{6, "a"}}, {pending("would")})),
    row(ends(4, " ista  ist\xE4 "), look({{3, "nen"}})),
});

// -nnut and -iinkin.
constexpr auto kBlock2Clitics = table<Row>({
    row(ends(4, " nnut nnyt "), look({{4, "a"}}, Keep::Verb, {tense(2)})),
    // -iinkin: illative with -kin -> "to also"
    row(ends(6, " iinkin "), look({{5, ""}}, Keep::Adjective, {pending("to also")})),
});

// Plural comparatives and possessive suffixes with participles and -kaan.
constexpr auto kBlock2Possessives = table<Row>({
    // -mmat: plural comparative
    row(ends(4, " mmat mm\xE4t "), look({{3, "pi"}}, Keep::Adjective, {plural()})),
    // -miaan: past participle with a possessive
    row(ends(5, " miaan mi\xE4\xE4n "),
        look({{5, "da"}, {5, "a"}, {5, ""}}, Keep::Verb, {tense(2), pending_possessive()})),
    row(ends(4, " kaan k\xE4\xE4n "), look({{4, "as"}}, {pending_possessive()})),
});

// -ksen and -ja, on the key without its -kaan.
constexpr auto kBlock2WithoutKaan = table<Row>({
    row(ends(4, " ksen "), look({{4, "s"}}, {genitive()})),
    row(ends(2, " ja j\xE4 "), look({{2, ""}}, {plural()})),
});

// Passive conditionals, -ttelemassa, -lista, inessives of passive participles.
constexpr auto kBlock2Passives = table<Row>({
    // -ttäisiin: passive conditional -> "would be"
    row(ends(8, " tt\xE4isiin ttaisiin "),
        look({{7, "a"}, {7, "taa"}, {9, "taa"}}, {pending("would be"), tense(2)})),
    // -ttelemassa: "is doing" repeatedly
    row(ends(10, " ttelemassa ttelem\xE4ss\xE4 "), look({{9, "ella"}}, Keep::Verb, {ing_flag(1)})),
    row(ends(5, " lista list\xE4 "), look({{2, ""}, {3, "nen"}}, Keep::Adjective)),
    // -tetuissa, -tetussa: inessive of a passive participle -> "in" + participle
    row(ends(8, " tetuissa tetyiss\xE4 "),
        look({{7, "taa"}}, Keep::Verb, {past_form(2), word_class(5), tense(0), pending("in")})),
    row(ends(7, " tetussa tetyss\xE4 "),
        look({{6, "taa"}}, Keep::Verb, {past_form(2), word_class(5), tense(0), pending("in")})),
});

// Illatives in -uuteen, participles and past forms, passive stems, genitives in -en.
constexpr auto kBlock2PastForms = table<Row>({
    // -uuteen: illative of -uus -> to
    row(ends(6, " uuteen yyteen "), look({{4, "s"}}, {pending("to")})),
    row(ends(5, " nutta nytt\xE4 "), look({{5, "da"}, {5, "a"}}, Keep::Verb, {tense(2)})),
    // -oi: past
    row(ends(2, " oi \xF6i  "), look({{1, "a"}}, Keep::Verb, {tense(1)})),
    // -oin, -oit, -oimme: past of -ata verbs; a word of another class is no such past ("sata"
    // from söimme)
    row(ends(3, " oin \xF6in  "), look({{5, "ata"}}, Keep::Verb, {pending("we"), tense(1)})),
    row(ends(3, " oit \xF6it  "), look({{5, "ata"}}, Keep::Verb, {pending("we"), tense(1)})),
    row(ends(5, " oimme \xF6imme  "), look({{5, "ata"}}, Keep::Verb, {pending("we"), tense(1)})),
    row(ends(5, " sivat siv\xE4t "), look({{5, "ta"}}, {tense(1)})),
    row(ends(4, " lisi lisi "), look({{1, "ta"}}, {tense(1)})),
    // -mista, -milta after a noun: agent participle -> "from"
    row(within(5, " mista mist\xE4 milta milt\xE4 "), Block2AfterNoun,
        look({{5, "a"}}, Keep::Verb, {tense(3), pending("from")})),
    row(ends(5, " oista \xF6ist\xE4 "), look({{3, "nen"}})),
    // passive stems -teta, -deta: "is" + participle
    row(ends(4, " tita tit\xE4 teta tet\xE4 deta det\xE4 neta net\xE4 "),
        look({{3, "taa"}, {3, "a"}, {3, "aa"}}, Keep::Verb, {tense(2), pending("is")})),
    // -en: genitive, never a verb; where the vowel before it is the stem's, the genitive is the
    // -n alone ("teen": "tee", not "te")
    row(ends(2, " en "), EndingEnAfterStem, look({{2, ""}, {1, ""}, {2, "i"}}, Keep::NotVerb, {genitive()})),
    row(ends(2, " en "), VowelOfStemBeforeN, look({{1, ""}, {2, "i"}}, Keep::NotVerb, {genitive()})),
});

/// Partitive after a numeral: the noun is plural in English ("kolme taloa", three houses).
void Block2PluralAfterNumeral(Engine& e) {
    if (holds([&] { return Tag(e, e.TargetIndex - 2) == tag::Numeral; })) e.PluralFlag = 1;
}

} // namespace

Flow Segment_1_Block_2(Engine& e, Segment1Run& run) {
    std::string& key = e.LookupKey;

    // -taan after a negation word: the negated passive ("ei tehdä" -> "is not done").
    if (EndsIn(key, 4, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n "_endings) && key != "otetaan"sv) {
        FirstHit(e, {{4, "a"}, {5, "a"}, {5, "aa"}});
        if (Found(e) && run.NegationSlot > 0 && e.WordClass == cls::Verb) {
            e.TargetWords.set(run.NegationSlot, run.NegativeAuxiliary);
            e.Tense = 2;
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
        key = run.SavedKey;
    }

    // -in: the superlative of an adjective (suurin, isoin, halvin) before the genitive reading.
    if (EndsIn(key, 2, " in "_endings) && !EndsIn(key, 3, " iin "_endings) && !Found(e) &&
        Look_Up_Finnish_Degree_Form(e, 2, 2))
        return Flow::Leave;
    if (Run(e, kBlock2Genitives) == Flow::Leave) return Flow::Leave;

    // -a: partitive singular (no negation in the sentence, which asks for it).
    if (EndsIn(key, 1, " a \xE4 "_endings) && FirstCode(e, code::Negation) == 0 && e.TargetIndex > 2) {
        LookUp(e, 1);
        if (Found(e)) {
            Block2PluralAfterNumeral(e);
            return Flow::Leave;
        }
    }
    // -ia of a noun in -i whose own forms make it its partitive: singular or plural as they tell
    // ("kahvia": coffee, "lapsia": children), at any place of the sentence. Other -ia words go on
    // to the rules below ("koiria": koira).
    if (EndsIn(key, 2, " ia i\xE4 "_endings) && Len(key) > 3) {
        const int number = Number_By_Table(e, Left(key, Len(key) - 1), key, 7, 4);
        if (number > 0) {
            LookUp(e, 1);
            if (TakeBackUnless(e, Keep::NounOrName)) {
                if (number == 2) e.PluralFlag = 1;
                else if (e.TargetIndex > 2) Block2PluralAfterNumeral(e);
                return Flow::Leave;
            }
        }
    }
    // -ia: partitive plural.
    if (EndsIn(key, 2, " ia i\xE4 "_endings) && e.TargetIndex > 2) {
        LookUp(e, 1);
        if (Found(e)) {
            Block2PluralAfterNumeral(e);
            return Flow::Leave;
        }
    }

    // -t after "sin\xE4" or "te": the second person of a verb before a plural noun ("sin\xE4
    // tulet" is "you come", not the fires).
    if (EndsIn(key, 1, " t "_endings) && Block2VerbAfterPersonalSubject(e)) return Flow::Leave;

    if (Run(e, kBlock2Plurals) == Flow::Leave) return Flow::Leave;

    // -n: the genitive of a noun or name. After a first- or second-person subject ("minä asun",
    // "minä tulin") the word is first read as that person's present or past verb. Opening the
    // sentence, a word in -in that the past rules make a verb is its first person past ("Tulin
    // eilen.", I came): a noun in -i whose stem is that verb's past takes -en in the genitive
    // (tuli, tulen).
    if (EndsIn(key, 1, " n "_endings)) {
        if (Block2VerbAfterPersonalSubject(e)) return Flow::Leave;
        if (Block2FirstPersonPastOpening(e)) return Flow::Leave;
        LookUp(e, 1);
        if (TakeBackUnless(e, Keep::NounOrName)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock2PluralsAfterN) == Flow::Leave) return Flow::Leave;

    // -essa: second infinitive ("as the man came", "with the coming of").
    if (EndsIn(key, 4, " essa ess\xE4 "_endings) && !EndsIn(key, 5, " eessa eess\xE4 "_endings)) {
        FirstHit(e, {{4, "ta"}, {4, "taa"}, {4, "a"}});
        if (LastCode(e) == code::Noun && e.WordClass == cls::Verb && Found(e)) {
            if (e.SubjectPlural == 0) {
                e.PluralFlag = 1;
                Make_Plural_Form(e);
            }
            if (holds([&] { return e.GenitiveMarks[e.TargetIndex - 2] > 0; })) {
                attempt([&] { e.TargetWords[e.TargetIndex - 2] = "as the " + T(e, e.TargetIndex - 2); });
                e.WordClass = cls::Adverbial;
                return Flow::Leave;
            }
        }
        if (e.WordClass == cls::Verb && Found(e)) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            SetTW(e, "with the " + TW(e) + " of");
            e.WordClass = cls::Phrase;
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
        key = run.SavedKey;
    }

    if (Run(e, kBlock2Clitics) == Flow::Leave) return Flow::Leave;

    // -n: a genitive, or the first person of a verb ("i"). Only a noun, name or adjective makes
    // the genitive: a closed-class word (a pronoun) has its genitive as a headword of its own
    // ("kenen", "tämän"), so the -n of "kukan" is no genitive of "kuka".
    if (EndsIn(key, 1, " n "_endings)) {
        LookUp(e, 1);
        if (Found(e) && e.WordClass != cls::Verb) TakeBackUnless(e, Keep::NounNameOrAdjective);
        if (Found(e)) {
            if (e.WordClass == cls::Verb)
                e.PendingWord = "i";
            else
                e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock2Possessives) == Flow::Leave) return Flow::Leave;

    // -kaan: the clitic comes off for the next rules.
    if (TailAndBlankIn(key, 4, " kaan k\xE4\xE4n "_chars)) assign(key, [&] { return Left(key, Len(key) - 4); });

    if (Run(e, kBlock2WithoutKaan) == Flow::Leave) return Flow::Leave;

    // -ma: agent participle, read with the -man of the next rule.
    if (EndsIn(key, 2, " ma m\xE4 "_endings)) key += "n";

    // -man, -mia, -mat: agent participle -> participle + "by" ("kirjoittama", written by).
    if (EndsIn(key, 3, " ema em\xE4 man m\xE4n mia mi\xE4 mat m\xE4t maa m\xE4\xE4 mat m\xE4t "_endings) &&
        !EndsIn(key, 4, " mman mm\xE4n mmia mmi\xE4 mmat mm\xE4t mmaa mm\xE4\xE4 "_endings)) {
        FirstHit(e, {{3, "da"},
                     {3, "a"},
                     {4, "la"},
                     {3, ""},
                     {4, "ta"},
                     {4, "taa"},
                     {3, "ta"},
                     {4, "hda"},
                     {5, "hda"}});
        TakeBackUnless(e, Keep::Verb);
        if (!Found(e)) {
            int stem_class = 1;
            int cut = 3;
            std::string ending;
            Look_Up_Finnish_Verb_Stem(e, stem_class, cut, ending);
        }
        if (Found(e) && e.WordClass == cls::Verb) {
            e.Tense = 2;
            SetTW(e, TW(e) + " by");
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
    }

    // The key as it stood before the -kaan and -ma rewrites.
    key = run.SavedKey;

    if (Run(e, kBlock2Passives) == Flow::Leave) return Flow::Leave;

    // -vat: third person plural, with the subject cues of the neighbouring words.
    if (EndsIn(key, 3, " vat v\xE4t "_endings)) {
        if (e.SourceIndex > 2) {
            if (holds([&] {
                    return EndsWith(Src(e, e.SourceIndex + 2), "t") & !e.PreviousPendingWord.empty();
                }))
                e.PluralFlag = 1;
            if (holds([&] {
                    return EndsWith(Src(e, e.SourceIndex - 2), "t") & (e.PreviousWordClass < cls::Verb);
                }))
                e.SubjectPlural = 1;
            if (holds([&] { return LCase(Src(e, e.SourceIndex - 2)) == "jotka"; })) e.SubjectPlural = 1;
        }
        if (e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb) LookUp(e, 4, "la");
        if (!Found(e)) LookUp(e, 3, "a");
        if (key == "uhkaavat"sv && Found(e)) {
            SetTW(e, "threaten");
            e.WordClass = cls::Verb;
        }
        if (e.WordClass == cls::Verb && Found(e)) {
            e.Possessive = "their";
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
    }

    return Run(e, kBlock2PastForms);
}

} // namespace ombrix::inflection

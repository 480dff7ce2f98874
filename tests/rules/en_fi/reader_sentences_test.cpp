// English sentences through the main window's translation on the built data, as a Finnish reader
// meets them: the Finnish forms the English-to-Finnish rules make.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// The English `text` in Finnish, in lower case.
std::string Finnish(BuiltProgram& p, const std::string& text) {
    return p.Translate("Ombrix_ES", text);
}

// The case endings were put on with back vowels whatever the word, so "j√§rvi" and "Helsinki" came
// out as "j√§rvessa" and "Helsingissa": the ending follows the vowels of the word it goes on.
TEST(ReaderSentences, CaseEndingFollowsTheVowelHarmonyOfTheWord) {
    struct Row {
        const char* english;
        const char* finnish;
    };
    const Row rows[] = {
        {"We swam in the lake.", "uimme j\xE4rvess\xE4."},
        {"I live in Helsinki.", "asun helsingiss\xE4."},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        EXPECT_EQ(Finnish(p, r.english), r.finnish);
    }
}

// "h√§n" for he or she was read as a possessive, and the verb after it came out as a noun
// ("He lives here." -> "H√§n kova t√§ss√§.").
TEST(ReaderSentences, HanForHeOrSheIsTheSubjectOfItsVerb) {
    BuiltProgram p;
    EXPECT_NE(Finnish(p, "He lives here.").find("h\xE4n asuu"), std::string::npos);
}


/// A sentence in, a fragment the Finnish must hold, and an English word it must not.
struct FragmentRow {
    const char* english;
    const char* contains;
    const char* absent;
};

void ExpectFragments(BuiltProgram& p, const FragmentRow& r) {
    SCOPED_TRACE(r.english);
    const std::string finnish = Finnish(p, r.english);
    EXPECT_NE(finnish.find(r.contains), std::string::npos) << finnish;
    if (*r.absent != '\0') EXPECT_EQ((" " + finnish + " ").find(r.absent), std::string::npos) << finnish;
}

// A subject pronoun stayed English before a form of "be" ("You ovat myˆh‰inen"), and "I am" kept
// the "am" beside "olen": the two are one person form of "olla".
TEST(ReaderSentences, PronounAndBeAreOnePersonFormOfOlla) {
    const FragmentRow rows[] = {
        {"I am tired.", "olen v\xE4synyt", " am "},
        {"You are late.", "olet ", " you "},
        {"I was in the park.", "olin puistossa", " i "},
        {"We were happy.", "olimme ", " we "},
        {"They are here.", "he ovat ", " they "},
        {"She was happy.", "h\xE4n oli ", " she "},
        {"I am not tired.", "en ole v\xE4synyt", " am "},
        // before a verb the be-form is left to the passive: no "olin" (I had) for "I was"
        {"I was seen.", "minut n\xE4htiin", " olin "},
        {"He was seen by the police.", "h\xE4net n\xE4htiin", " h\xE4n oli "},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// "She has a cat." came out as "She on kissa.": the pronoun that owns is in the adessive.
TEST(ReaderSentences, PronounThatOwnsIsInTheAdessive) {
    const FragmentRow rows[] = {
        {"She has a cat.", "h\xE4nell\xE4 on kissa", " she "},
        {"I have a car.", "minulla on auto", " i "},
        {"We have a house.", "meill\xE4 on talo", " we "},
        {"He had a dog.", "h\xE4nell\xE4 oli koira", " he "},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
    EXPECT_EQ(Finnish(p, "She has a cat."), "h\xE4nell\xE4 on kissa.");
}

// Before a verb the pronoun and have/has/had are the perfect in the pronoun's person ("I on
// syˆnyt"), the participle plural after a plural person and with no blank before the full stop.
TEST(ReaderSentences, PronounAndHaveBeforeAVerbAreThePerfect) {
    const FragmentRow rows[] = {
        {"I have eaten.", "olen sy\xF6nyt.", " i "},
        {"She has eaten.", "h\xE4n on sy\xF6nyt.", " she "},
        {"They have eaten.", "he ovat sy\xF6neet.", " they "},
        {"We had eaten.", "olimme sy\xF6neet.", " we "},
        {"He has come.", "h\xE4n on tullut.", ""},
        {"We have bought a car.", "olemme ostaneet auton", " we "},
        // "been" before no verb: the perfect of olla
        {"I have been here.", "olen ollut ", " i "},
        {"They have been happy.", "he ovat olleet ", " they "},
        {"She had been ill.", "h\xE4n oli ollut ", " she "},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

TEST(ReaderSentences, PronounThatOwnsCountsWithANumberWord) {
    BuiltProgram p;
    EXPECT_NE(Finnish(p, "They had two dogs.").find("heill\xE4 oli kaksi koiraa"), std::string::npos);
}

// An English -s verb after "she" was put in its person but the pronoun stayed: "She nukkuu".
TEST(ReaderSentences, PronounBeforeAThirdPersonVerbIsFinnish) {
    const FragmentRow rows[] = {
        {"She sleeps.", "h\xE4n nukkuu", " she "},
        {"Her cat sleeps.", "h\xE4nen kissa", " her "},
        // a pronoun that no verb took in (an adverb or a modal came next) is Finnish where it stays
        {"I always eat here.", "min\xE4 aina ", " i "},
        {"She could not come.", "h\xE4n ", " she "},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// "does", "did" before "not" became a form of "tehd‰" beside the "ei" ("H‰n tee ei syˆ"): the
// negation verb takes the person and the verb its connegative, the past participle after "did".
TEST(ReaderSentences, DoNotIsTheNegationVerbInItsPerson) {
    const FragmentRow rows[] = {
        {"He does not eat meat.", "h\xE4n ei sy\xF6 ", " tee "},
        {"She does not know.", "h\xE4n ei tied\xE4", " tee "},
        {"We do not eat meat.", "emme sy\xF6 ", " teemme "},
        {"You do not know.", "et tied\xE4", " teet "},
        {"They did not come.", "eiv\xE4t tulleet", " tee"},
        {"She did not come.", "h\xE4n ei tullut", " tee "},
        {"He did not eat.", "h\xE4n ei sy\xF6nyt", " tee "},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// "I do not know." read the phrase headword "i do" ("tahdon"), dropped from the dictionary data.
TEST(ReaderSentences, IDoNotKnowIsEnTieda) {
    BuiltProgram p;
    EXPECT_NE(Finnish(p, "I do not know.").find("en tied\xE4"), std::string::npos);
}

// "Did he come?" was asked in the present ("Tuleko h‰n?"): "did" opens a past question; and the
// subject after the verb stayed English ("Sˆiv‰tkˆ they?").
TEST(ReaderSentences, DidOpensAPastQuestionWithItsSubjectInFinnish) {
    const FragmentRow rows[] = {
        {"Did he come?", "tuliko h\xE4n", ""},
        {"Did they eat?", "s\xF6iv\xE4tk\xF6 he", " they"},
        {"Did we win?", "voitimmeko me", " we"},
        {"Did you eat the cake?", "s\xF6itk\xF6 ", ""},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// The past of the first and second persons takes the weak grade of the stem (n‰i-, not n‰ki-).
TEST(ReaderSentences, DidYouSeeIsNaitko) {
    BuiltProgram p;
    EXPECT_EQ(Finnish(p, "Did you see the dog?").rfind("n\xE4itk\xF6 ", 0), 0u);
}

// The verb after he, she or a noun subject stayed in the infinitive where the infinitive's last
// two letters were no long vowel ("H‰n tehd‰ tyˆt‰", "Kauppa avata"); the person forms took
// the wrong grade ("N‰kin", "He teev‰t", "Tekimme"); "here" read as a nominal took an ending
// ("t‰ss‰n"); a verb after a modal lost its infinitive ending ("Voimme ui"); an emptied be-form
// between a pronoun and an -ing verb left the verb in the third person singular ("He sˆi").
TEST(ReaderSentences, TheVerbTakesThePersonOfItsSubject) {
    const FragmentRow rows[] = {
        {"He works here.", "h\xE4n tekee t\xF6it\xE4 t\xE4\xE4ll\xE4.", " t\xE4ss\xE4n"},
        {"The shop opens at nine o'clock.", "kauppa avautuu ", " avata "},
        {"He goes to work by car.", "h\xE4n menee ", " menn\xE4 "},
        {"She drinks tea in the morning.", "h\xE4n juo ", " juoda "},
        {"I saw him yesterday.", "n\xE4in h\xE4net eilen", " n\xE4kin "},
        {"They work.", "he tekev\xE4t ", " teev\xE4t "},
        {"We worked.", "teimme ", " tekimme "},
        {"You gave a book.", "annoit ", " ansit "},
        {"We can swim.", "voimme uida.", " ui."},
        {"I can swim.", "voin uida.", ""},
        {"They were eating.", "he s\xF6iv\xE4t.", " s\xF6i."},
        {"I was eating.", "s\xF6in.", " i "},
        {"They are eating.", "he sy\xF6v\xE4t.", " sy\xF6."},
        {"We are eating.", "sy\xF6mme.", " me "},
        {"He is eating.", "h\xE4n sy\xF6.", ""},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// A plural noun after a number word above one took the partitive plural ("kaksi koiria"): a
// cardinal takes the partitive singular; an ordinal or a quantity word leaves the plural.
TEST(ReaderSentences, ANumberWordTakesThePartitiveSingular) {
    const FragmentRow rows[] = {
        {"They had two dogs.", "kaksi koiraa", " koiria"},
        {"We have three children.", "kolme lasta.", " lasta ."},
        {"The house has ten rooms.", "kymmenen huonetta", " huoneita"},
        {"We have a hundred books.", "sata kirjaa", " kirjoja"},
        {"I have two brothers.", "kaksi velje\xE4", ""},
        {"Many dogs sleep.", "koiria", ""},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// "at" put its case on a clock time that already reads "kello ..." ("kello yhdeks‰nill‰").
TEST(ReaderSentences, AClockTimeTakesNoCaseOfAt) {
    const FragmentRow rows[] = {
        {"The shop opens at nine o'clock.", "kello yhdeks\xE4n.", " at "},
        {"We eat at six o'clock.", "kello kuusi.", " kuusella"},
        {"We eat at six o'clock every day.", "kello kuusi ", " kuusella"},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// "on" stayed beside the case it stands for ("Koira nukkuu on lattialla": the joined sentence
// keeps "on" as the Finnish "is"); "well" after a verb came out as a fragment of the noun's article
// ("laulaa kum"); the third infinitive of "tehd‰" took the weak stem ("teem‰‰n").
TEST(ReaderSentences, NoEnglishPrepositionOrFragmentIsLeft) {
    const FragmentRow rows[] = {
        {"The dog sleeps on the floor.", "koira nukkuu lattialla.", " on "},
        {"I sit on a chair.", "istun tuolilla.", " on "},
        {"The book is on the table.", "kirja on p\xF6yd\xE4ll\xE4.", " on on "},
        {"She sings well.", "h\xE4n laulaa hyvin.", " kum"},
        {"I slept well.", "hyvin.", ""},
        {"He goes to work by car.", "tekem\xE4\xE4n t\xF6it\xE4", " teem\xE4\xE4n"},
        {"I go to see the film.", "n\xE4kem\xE4\xE4n ", " n\xE4" "em\xE4\xE4n"},
        // a capitalised word that the dictionary knows only as a noun or adjective is kept as
        // typed: "Finnish" is the language's proper noun
        {"Do you speak Finnish?", "puhutko sin\xE4 suomea", " finnish"},
        {"I speak Finnish.", "puhun suomea.", " finnish"},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// "me" was read as the Finnish "me" (we) beside its translation ("Auta min‰ we!"); an object
// pronoun after to, from or with took the case on its accusative ("h‰netille"); "must" after a
// pronoun took the pronoun's person ("T‰ytyt auttaa"): the subject of "t‰yty‰" is in the genitive.
TEST(ReaderSentences, ObjectPronounsAndMust) {
    const FragmentRow rows[] = {
        {"He saw me.", "h\xE4n n\xE4ki minut.", " we"},
        {"Help me!", "auta minua!", " we"},
        {"Give it to me.", "minulle.", " mlle"},
        {"Give it to him.", "h\xE4nelle.", " h\xE4netille"},
        {"Give it to us.", "meid\xE4lle.", ""},
        {"I got it from him.", "h\xE4nest\xE4.", ""},
        {"Come with me.", "minun kanssa", " minutin"},
        {"You must help me.", "sinun t\xE4ytyy auttaa ", " t\xE4ytyt "},
        {"I must go.", "minun t\xE4ytyy menn\xE4.", ""},
        {"They must come.", "heid\xE4n t\xE4ytyy tulla.", ""},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// Every sentence's first word was read as the verb of a request: a word alone came out as an
// imperative ("dog" -> "Lukitse", "File" -> "Viilaa"), and so did a subject before its verb
// ("Cat sleeps." -> "Yr uneja."). A word alone takes the class its dictionary line gives first;
// before a finite verb it is the subject; before an object or a determiner it stays the verb.
TEST(ReaderSentences, FirstWordIsARequestOnlyWhereTheSentenceGoesOnAsOne) {
    const FragmentRow rows[] = {
        {"dog", "koira", " lukitse "},
        {"cat", "kissa", ""},
        {"File", "tiedosto", ""},
        {"(dog)", "(koira)", ""},
        {"cat sleeps.", "kissa nukkuu.", " uneja. "},
        {"Dog barks.", "koira haukkuu.", ""},
        {"Water boils.", "vesi kiehuu.", ""},
        // a heading's or a button's name in capitals is no request
        {"OWN DATABASE opens the editor.", "oma tietokanta avaa", " omista "},
        // the mend must not act: a line that gives the verb first, a verb before an object or a
        // determiner, a verb after a subject pronoun, a request of several words
        {"Open", "avaa", ""},
        {"Help", "auta", ""},
        {"Save the file.", "tallenna tiedosto.", ""},
        {"Book a table.", "varaa p\xF6yt\xE4.", ""},
        {"Water the plants.", "kastele kasvit.", ""},
        {"He sleeps.", "h\xE4n nukkuu.", ""},
        {"Open the door and close the window.", "avaa ovi", ""},
    };
    BuiltProgram p;
    for (const FragmentRow& r : rows)
        ExpectFragments(p, r);
}

// A source word with no lower-case letter wrote its whole slot in capitals, and a single capital
// letter has none: "(Ctrl+D opens" closed the slot "Etsint\xE4 painike (Ctrl + D" and gave
// "ETSINT\xC4 PAINIKE (CTRL + D". Only a word of two letters or more keeps its capitals.
TEST(ReaderSentences, OnlyAWordOfCapitalsWritesItsTranslationInCapitals) {
    struct Row {
        const char* english;
        const char* contains;
        const char* absent;
    };
    const Row rows[] = {
        {"Press Enter or the search button (Ctrl+D opens the window).", "(Ctrl + D avaa", "CTRL"},
        {"Press Ctrl+D now.", "Ctrl + D", "CTRL"},
        {"Press F1 now.", "F1", ""},
        // the capitals stay on words of capitals
        {"OWN DATABASE opens it.", "OMA TIETOKANTA", ""},
        {"DIRECTION AND LANGUAGE", "SUUNTA JA KIELI", ""},
        {"The NATO meeting is long.", "NATO", ""},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const std::string finnish = p.TranslateAsWritten("Ombrix_ES", r.english);
        EXPECT_NE(finnish.find(r.contains), std::string::npos) << finnish;
        if (*r.absent != '\0') {
            EXPECT_EQ(finnish.find(r.absent), std::string::npos) << finnish;
        }
    }
}

// A translation that ends in "-" is a compound's first part ("p\xE4\xE4-" for "head"), and no rule
// joins it to the word after it: taken as the word's own translation it gave "P\xE4\xE4-" for "head"
// and "Minun p\xE4\xE4-ini sattuu." The next sense of its class stands in for it, or the word keeps
// its noun.
TEST(ReaderSentences, ACompoundsFirstPartIsNoWordsTranslation) {
    struct Row {
        const char* english;
        const char* finnish;
    };
    const Row rows[] = {
        {"head", "P\xE4\xE4"},
        {"Head", "P\xE4\xE4"},
        {"My head hurts.", "Minun p\xE4\xE4ni sattuu."},
        {"Your head is big.", "Sinun p\xE4\xE4si on iso."},
        // the senses that are whole words stay as they were chosen
        {"The head of the school is here.", "Koulun johtaja on t\xE4\xE4ll\xE4."},
        {"The cars are new.", "Autot ovat uusia."},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        EXPECT_EQ(p.TranslateAsWritten("Ombrix_ES", r.english), r.finnish);
    }
}

// The English preposition that a case ending stands for is dropped where it opens the sentence
// or stands after a blank; after an opening bracket it stayed: "(from him)" gave
// "(From h\xE4nest\xE4)". A bracket opens its phrase as the sentence does.
TEST(ReaderSentences, APrepositionTheCaseStandsForGoesAfterAnOpeningBracketToo) {
    struct Row {
        const char* english;
        const char* finnish;
    };
    const Row rows[] = {
        {"(from him)", "(H\xE4nest\xE4)"},
        {"from him", "h\xE4nest\xE4"},
        {"(from the house)", "(Talosta)"},
        {"from the house", "talosta"},
        {"I got a letter (from my mother).", "Sain kirjeen (minun \xE4idist\xE4ni)."},
        {"I got a letter from my mother.", "Sain kirjeen minun \xE4idist\xE4ni."},
        // the prepositions that the word rules empty already, and "on" as the Finnish "is"
        {"He sleeps (on the floor).", "H\xE4n nukkuu (lattialla)."},
        {"He sleeps (in the house).", "H\xE4n nukkuu (talossa)."},
        {"(There is a cat.)", "(On kissa.)"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        EXPECT_EQ(p.TranslateAsWritten("Ombrix_ES", r.english), r.finnish);
    }
}


} // namespace
} // namespace ombrix::testing

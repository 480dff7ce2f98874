// English sentences through the main window's translation on the built data, as a Finnish reader
// meets their verbs: the sense of a word used as a verb, the case of its object, questions with
// "do" and the verb of a plural subject.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// A sentence in, a part the Finnish must hold, and a part it must not (empty: none); lower case.
struct Row {
    const char* english;
    const char* contains;
    const char* absent;
};

void ExpectRows(BuiltProgram& p, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const std::string finnish = p.Translate("Ombrix_ES", r.english);
        EXPECT_NE(finnish.find(r.contains), std::string::npos) << finnish;
        if (*r.absent != '\0') EXPECT_EQ(finnish.find(r.absent), std::string::npos) << finnish;
    }
}

// A word in -s after he, she or it was read as the plural noun the dictionary lists ("She
// studies" -> "HÃ¤n kieli ja kirjallisuus", "She watches" -> "HÃ¤n vahteja"): it is the verb's
// third person.
TEST(ReaderVerbs, AnSWordAfterAThirdPersonSubjectIsTheVerb) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"She studies at the university.", "h\xE4n opiskelee yliopistossa.", "kieli"},
                      {"She watches television.", "h\xE4n katsoo", "vahti"},
                      {"He goes home.", "h\xE4n menee", ""},
                      {"He uses a computer.", "h\xE4n k\xE4ytt\xE4\xE4", ""},
                      {"He dies.", "h\xE4n kuolee", ""},
                      {"He lives here.", "h\xE4n asuu", ""},
                      {"He has a car.", "h\xE4nell\xE4 on auto", ""},
                      {"He does not eat.", "h\xE4n ei sy\xF6", ""},
                  });
}

// "tutkia" (to research) led the verb's senses: a student "opiskelee".
TEST(ReaderVerbs, StudyIsOpiskella) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"They study at the university.", "he opiskelevat", "tutki"},
                  });
}

// "home" after a verb of going stayed the noun ("mennä koti"): it is where to, "kotiin"; after
// being or staying it is where, "kotona".
TEST(ReaderVerbs, HomeAfterAVerbOfGoingIsKotiin) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I must go home.", "minun t\xE4ytyy menn\xE4 kotiin.", ""},
                      {"He goes home.", "h\xE4n menee kotiin.", ""},
                      {"We came home yesterday.", "tulimme kotiin", ""},
                      {"Go home!", "mene kotiin!", ""},
                      {"She is home.", "h\xE4n on kotona.", ""},
                      {"My home is here.", "koti", "kotiin"},
                  });
}

// A word with an adverb and an adjective sense that ends the clause after a full verb was the
// predicate adjective, even in the genitive ("Hän tuli myöhässän."): it is the adverb.
TEST(ReaderVerbs, ClauseEndAfterAFullVerbIsTheAdverb) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"He came late.", "h\xE4n tuli my\xF6h\xE4\xE4n.", ""},
                      {"He came home late.", "kotiin my\xF6h\xE4\xE4n.", ""},
                      {"He worked late.", "my\xF6h\xE4\xE4n.", "my\xF6h\xE4ss\xE4"},
                      {"The train is late.", "on my\xF6h\xE4ss\xE4.", ""},
                      {"You are late.", "olet my\xF6h\xE4ss\xE4.", ""},
                  });
}

// The object came out in the genitive whatever the verb ("Hän ei puhu Suomen.", "Juon kahvin."):
// the object of a negated verb, of a verb whose action reaches no end and a mass noun or a
// plural without a determiner are in the partitive; a language is lower case.
TEST(ReaderVerbs, ObjectsInThePartitive) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"He does not speak Finnish.", "h\xE4n ei puhu suomea.", ""},
                      {"Do you speak Finnish?", "puhutko sin\xE4 suomea?", ""},
                      {"Do you drink coffee?", "juotko sin\xE4 kahvia?", ""},
                      {"Does she speak English?", "puhuuko h\xE4n englantia?", ""},
                      {"Do they speak Finnish?", "puhuvatko he suomea?", ""},
                      {"They speak Swedish.", "he puhuvat ruotsia.", ""},
                      {"I speak English.", "puhun englantia.", ""},
                      {"I speak German.", "puhun saksaa.", ""},
                      {"I drink coffee every morning.", "juon kahvia", "kahvin"},
                      {"He drinks milk.", "h\xE4n juo maitoa.", ""},
                      {"I eat bread.", "sy\xF6n leip\xE4\xE4.", ""},
                      {"She needs help.", "tarvitsee apua.", ""},
                      {"He loves music.", "rakastaa musiikkia.", ""},
                      {"She reads books.", "h\xE4n lukee kirjoja.", ""},
                      {"She does not eat meat.", "h\xE4n ei sy\xF6 lihaa.", ""},
                      {"I do not need a taxi.", "en tarvitse taksia.", ""},
                      {"He drank the coffee.", "h\xE4n joi kahvin.", ""},
                      {"He bought a car.", "h\xE4n osti auton.", ""},
                  });
}

// The person called, told or given to was the accusative ("Hän soitti minut"): the allative.
TEST(ReaderVerbs, ThePersonOfAVerbOfTellingIsTheAllative) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"He called me yesterday evening.", "h\xE4n soitti minulle", "minut"},
                      {"He told me.", "h\xE4n kertoi minulle.", ""},
                      {"I will call them.", "soitan heille.", ""},
                      {"He called her.", "h\xE4n soitti h\xE4nelle.", ""},
                      {"Call me tomorrow.", "soita minulle", ""},
                      {"She saw me.", "h\xE4n n\xE4ki minut.", ""},
                  });
}

// A subject after "my" took no suffix when a verb's own rules completed the verb ("Minun veli
// tekee töitä"), and the suffix went on the weak grade ("äidini"): Minun veljeni, Minun äitini.
TEST(ReaderVerbs, ASubjectAfterAPossessiveTakesTheSuffix) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"My brother works in a hospital.", "minun veljeni ", "minun veli "},
                      {"My mother lives here.", "minun \xE4itini asuu", ""},
                      {"My car is red.", "minun autoni on punainen.", ""},
                      {"His father works here.", "h\xE4nen is\xE4ns\xE4 ", ""},
                      {"Your daughter is here.", "sinun tytt\xE4resi on", ""},
                      {"My dog ran away.", "minun koirani juoksi", ""},
                  });
}

// A plural noun subject came out in the partitive with the verb's bare stem ("Koiria juokse
// puistossa."): the subject is the nominative plural and its verb the third person plural; a
// be-form and an -ing verb are the present in the be-form's person.
TEST(ReaderVerbs, APluralSubjectTakesThePluralVerb) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"The dogs are running in the park.", "koirat juoksevat puistossa.", "koiria"},
                      {"The dogs run in the park.", "koirat juoksevat puistossa.", ""},
                      {"The dogs ran.", "koirat juoksivat.", ""},
                      {"The children are playing.", "lapset leikkiv\xE4t.", ""},
                      {"Big dogs bark.", "isot koirat haukkuvat.", ""},
                      {"My brothers work here.", "minun veljeni tekev\xE4t", ""},
                      {"The dog is running.", "koira juoksee.", ""},
                      {"The apples fell.", "omenat kaatuivat.", "apple"},
                      {"Two dogs run.", "kaksi koiraa juoksee.", ""},
                      {"I see big dogs.", "koiria.", ""},
                  });
}

// "Do you have time tomorrow?" was "Ajoitako sinulla on huomenna?": the do-word asked nothing
// and a base form after have was read as a participle. The question is "onko"/"oliko" with the
// owner, and a mass noun or a plural owned is in the partitive.
TEST(ReaderVerbs, AQuestionWithDoAndHaveIsOnkoWithTheOwner) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"Do you have time tomorrow?", "onko sinulla aikaa huomenna?", ""},
                      {"Do you have a car?", "onko sinulla auto?", "tehd\xE4"},
                      {"Does he have a car?", "onko h\xE4nell\xE4 auto?", ""},
                      {"Did they have children?", "oliko heill\xE4 lapsia?", ""},
                      {"I have time.", "minulla on aikaa.", ""},
                      {"They have children.", "heill\xE4 on lapsia.", ""},
                      {"I have eaten.", "olen sy\xF6nyt.", ""},
                      {"They have read it.", "he ovat lukeneet", ""},
                  });
}

// "How much does this cost?" was "Paljonko tehdä tämä kustannus?": after a question word the
// do-word has no word of its own, and the word after the subject is the verb in its person.
TEST(ReaderVerbs, AQuestionWordDoAndASubjectTakeTheVerb) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"How much does this cost?", "paljonko t\xE4m\xE4 maksaa?", "tehd\xE4"},
                      {"When does the train leave?", "milloin juna l\xE4htee?", "tehd\xE4"},
                      {"Where do the children play?", "miss\xE4 lapset leikkiv\xE4t?", ""},
                      {"How much does it cost?", "se maksaa?", ""},
                      {"Where do you live?", "miss\xE4 asut?", ""},
                      {"Did the dog eat?", "s\xF6ik\xF6 koira?", ""},
                  });
}

// "I would like a cup of tea." was "Minä olisi pitänyt jutun.": would and a base form are the
// conditional in the subject's person ("would like": haluaisi), and a cup of tea is the tea.
TEST(ReaderVerbs, WouldAndABaseFormIsTheConditional) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I would like a cup of tea.", "haluaisin kupillisen teet\xE4.", "juttu"},
                      {"I would go.", "menisin.", "olisi"},
                      {"She would come.", "h\xE4n tulisi.", ""},
                      {"They would come.", "he tulisivat.", ""},
                      {"We would like coffee.", "haluaisimme kahvia.", ""},
                      {"He would buy a car.", "h\xE4n ostaisi auton.", ""},
                  });
}

// alkaa took its strong stem in the first and second persons and the imperative ("Alkan.",
// "Alkat nyt.", "Alka ty\xF6."), and a verb right after the "that" of a noun took the imperative
// stem ("Ilmaukset ett\xE4 alka sanan kanssa"): the weak stem ala-, and the third person of the
// noun before "that". A "that" followed by its own subject keeps its verb's person.
TEST(ReaderVerbs, AlkaaAndTheVerbAfterThat) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I begin.", "alan.", "alkan"},
                      {"You begin now.", "alat nyt.", "alkat"},
                      {"We begin.", "alamme.", "alkamme"},
                      {"Phrases that begin with the word follow it.", "ilmaukset ett\xE4 alkavat", "alka "},
                      // must not act
                      {"They begin today.", "he alkavat t\xE4n\xE4\xE4n.", ""},
                      {"He began.", "h\xE4n alkoi.", ""},
                      {"The meeting begins.", "kokous alkaa.", ""},
                      {"I know that he is here.", "ett\xE4 h\xE4n on", ""},
                  });
}

// "all" as an object took the dictionary's noun "kaikkensa" in the genitive ("valitse
// kaikkensan"), and an adverb after a preposition before a closing bracket took the preposition's
// case ("kerranilla"): "kaikki", and the adverb as it stands.
TEST(ReaderVerbs, AllAsAnObjectAndAnAdverbAfterAPreposition) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"The usual keys cut, copy, paste and select all.", "ja valitse kaikki.", "kaikkensa"},
                      {"Select all.", "valitse kaikki.", "kaikkensa"},
                      {"(A double-click looks it up at once).", "kerran)", "kerranilla"},
                      // must not act
                      {"All people are here.", "kaikki ihmiset ovat", ""},
                      {"Press the key at once.", "heti", ""},
                      {"The cable is in the box.", "laatikossa", ""},
                  });
}

} // namespace
} // namespace ombrix::testing

// Sense ranking on small dictd samples: domain labels, round trips through the reverse
// dictionary, covered definitions, libvoikko's word check, descriptions left out, first names,
// and the case of the English glosses that the rules compare.
#include "dictd_sample.h"
#include "dictionary_builder.h"
#include "finnish_forms.h"
#include "sense_ranking.h"

#include <gtest/gtest.h>

#include <set>

namespace ombrix::tools {
namespace {

using Entries = std::map<std::string, std::vector<std::string>>;

// Builds the articles with the reverse articles for round trips; `known` lists the Finnish words
// that count as known (empty: no word test).
Entries build(const std::vector<std::string>& articles, const std::vector<std::string>& reverse, bool english,
              const std::set<std::string>& known = {}) {
    const auto entries = sample::read_articles(articles);
    const auto reverse_entries = sample::read_articles(reverse);
    // signals holds a pointer to reverse_entries, so that map has to stay alive until
    // BuildDictionary has returned.
    RankingSignals signals{&reverse_entries, {}, english};
    // known is captured by reference, which is enough because signals does not leave this
    // function. With an empty set the function stays unset and no translation is judged by it, so
    // most rows can use words without listing them as known.
    if (!known.empty()) signals.known_word = [&](const std::string& w) { return known.count(w) > 0; };
    BuiltDictionary out;
    std::string error;
    // A function that returns a value cannot use ASSERT, so after a failed build the test goes on
    // and decodes whatever is in out.
    EXPECT_TRUE(BuildDictionary(entries, {}, english, out, error, signals)) << error;
    return sample::decode(out);
}

// The expected entries are written "word:class" in the order they must appear. The class digit
// follows the article's tag: 1 for <n>, 2 for <pn>, 3 for <v>, 5 for <adj>, and 9 for <pronoun>
// and <interjection>. Articles are given in UTF-8, while headwords and entries come back in
// Windows-1252, hence "\xC3\xA4" in the one and "\xE4" in the other.
struct Row {
    const char* name;
    std::vector<std::string> articles;
    std::vector<std::string> reverse;
    bool english; // English headwords (Finnish translations)
    const char* headword;
    std::vector<std::string> entries;
};

void Check(const Row& r, const std::set<std::string>& known = {}) {
    SCOPED_TRACE(r.name);
    const auto got = build(r.articles, r.reverse, r.english, known);
    const auto it = got.find(r.headword);
    // Ends the check when the headword is absent, since it->second would then read past the map.
    ASSERT_NE(it, got.end());
    EXPECT_EQ(it->second, r.entries);
}

TEST(SenseRanking, DomainAndRegisterSensesMoveBack) {
    // A labelled sense is moved behind the others but never lost. In the first row "nautical:"
    // puts ylähanka after sää, and ilma does not appear because a sense gives one translation. The
    // label may stand in the definition or on the translation itself; in the second case it is cut
    // from the result, so "(colloquial) split" comes out as "split:3".
    const Row rows[] = {
        {"LabelBeforeAColon",
         {"weather /w/ <n>\n1. yl\xC3\xA4hanka\nnautical: windward side of a ship\n2. s\xC3\xA4\xC3\xA4, "
          "ilma\n"
          "state of the atmosphere\n"},
         {},
         true,
         "weather",
         {"s\xE4\xE4:1", "yl\xE4hanka:1"}},
        {"LabelInABracket",
         {"idea /i/ <n>\n1. olemus\n(obsolete in English) the form of something\n2. ajatus\na plan\n"},
         {},
         true,
         "idea",
         {"ajatus:1", "olemus:1"}},
        {"LabelBetweenDashes",
         {"ball /b/ <n>\n1. muna\nin plural \xE2\x80\x94 slang \xE2\x80\x94 courage\n2. pallo\nobject\n"},
         {},
         true,
         "ball",
         {"pallo:1", "muna:1"}},
        {"FinnishLabel",
         {"kone /k/ <n>\n1. engine\n(merenkulku) laivan voimanl\xC3\xA4hde\n2. machine\nlaite\n"},
         {},
         false,
         "kone",
         {"machine:1", "engine:1"}},
        {"LabelOnTheTranslation",
         {"menn\xC3\xA4 /m/ <v>\n1. (colloquial) split\nl\xC3\xA4hte\xC3\xA4\n2. go\nliikkua\n"},
         {},
         false,
         "menn\xE4",
         {"go:3", "split:3"}},
        // "of a person:" says how a sense is used; it is no label.
        {"UsageNoteIsNoLabel",
         {"cold /k/ <adj>\n1. kylm\xC3\xA4\nof a person: unfriendly\n2. kalsea\nchilly\n"},
         {},
         true,
         "cold",
         {"kylm\xE4:5", "kalsea:5"}},
        // One unlabelled definition is enough to keep the sense where it is.
        {"OneUnlabelledDefinitionKeepsTheSense",
         {"ice /a/ <n>\n1. j\xC3\xA4\xC3\xA4 2.\nwater in frozen form\n 3.\nice hockey: the rink\n2. "
          "j\xC3\xA4\xC3\xA4"
          "dyke\ndessert\n"},
         {},
         true,
         "ice",
         {"j\xE4\xE4:1", "j\xE4\xE4"
                         "dyke:1"}},
    };
    for (const Row& r : rows)
        Check(r);
}

TEST(SenseRanking, ATranslationThatGivesTheHeadwordBackMovesForward) {
    // A translation round-trips when its own article in the reverse dictionary leads back to the
    // headword. In the first row lumi gives snow but lumisade gives only snowfall, so lumi moves
    // ahead. Within one sense the effect is a replacement: kiva is written for nice, and nätti and
    // mukava are not written at all. In the last row "to Run" is matched as run, yet the entry
    // keeps its written form.
    const Row rows[] = {
        {"AcrossSenses",
         {"snow /s/ <n>\n1. lumisade\nTV noise\n2. lumi\nprecipitation\n"},
         {"lumi /l/ <n>\nsnow\n", "lumisade /l/ <n>\nsnowfall\n"},
         true,
         "snow",
         {"lumi:1", "lumisade:1"}},
        // Within a sense, a later translation that round-trips gives the sense.
        {"WithinASense",
         {"nice /n/ <adj>\nn\xC3\xA4tti, kiva, mukava\nattractive\n"},
         {"kiva /k/ <adj>\nnice\n"},
         true,
         "nice",
         {"kiva:5"}},
        // The first translation stays when it round-trips, even if a later one does too.
        {"FirstOfASenseStaysWhenItRoundTrips",
         {"mies /m/ <n>\nman, husband\nihminen\n"},
         {"man /m/ <n>\n1. ihminen\nperson\n2. mies\nmale\n", "husband /h/ <n>\nmies\nspouse\n"},
         false,
         "mies",
         {"man:1"}},
        // A round trip counts in the headword's own class only.
        {"OnlyTheSameClass",
         {"coffee /k/ <adj>\nkahvinruskea, kahvi\nof a pale brown colour\n"},
         {"kahvi /k/ <n>\ncoffee\n"},
         true,
         "coffee",
         {"kahvinruskea:5"}},
        // Case and an English "to " before a verb do not stop a round trip.
        {"CaseAndToLeftOut",
         {"juosta /j/ <v>\n1. jog\nhitaasti\n2. to Run\nnopeasti\n"},
         {"run /r/ <v>\nJuosta\nmove fast\n"},
         false,
         "juosta",
         {"to Run:3", "jog:3"}},
    };
    for (const Row& r : rows)
        Check(r);
}

TEST(SenseRanking, RoundTripsCountTheFirstFiveSensesOfAClass) {
    // Six noun senses, one more than are counted, and a second article for the same word as a
    // verb. The verb article starts its own count, so its first sense is in reach although six
    // nouns come before it.
    const auto reverse = sample::read_articles(
        {"wind /w/ <n>\n1. henki\na\n2. puhaltaa\nb\n3. pieru\nc\n4. viima\nd\n5. tuuli\ne\n6. vire\nf\n",
         "wind /w/ <v>\n1. kelata\ng\n"});
    const RoundTrips trips(reverse);
    // The arguments are the word to look up in the reverse articles, the headword it should lead
    // to, and the class digit. tuuli stands in the fifth noun sense, the last one that counts.
    EXPECT_TRUE(trips.GivesBack("wind", "tuuli", '1'));
    EXPECT_FALSE(trips.GivesBack("wind", "vire", '1')) << "the sixth sense";
    EXPECT_TRUE(trips.GivesBack("wind", "kelata", '3')) << "each class counts its own senses";
    EXPECT_FALSE(trips.GivesBack("wind", "kelata", '1'));
    EXPECT_FALSE(trips.GivesBack("breeze", "tuuli", '1')) << "no entry";
}

TEST(SenseRanking, MoreDefinitionsMoveForwardButLabelledOnesDoNotCount) {
    // What is counted is the definitions behind a translation. A number after the translation, as
    // in "avain 2.", continues the same sense, so avain has two definitions against one for the
    // word before it. sänky gets its two from separate senses and is still listed once, while
    // apaja and peti keep their order behind it. In the last row kova is left with one definition
    // against two for painava.
    const Row rows[] = {
        {"SubNumberedDefinitions",
         {"key /k/ <n>\n1. n\xC3\xA4pp\xC3\xA4in\nbutton\n2. avain 2.\ndevice to open a lock\n 3.\ncrucial "
          "step\n"},
         {},
         true,
         "key",
         {"avain:1", "n\xE4pp\xE4in:1"}},
        {"RepeatedTranslation",
         {"bed /b/ <n>\n1. apaja\nshellfish area\n2. s\xC3\xA4nky\nfurniture\n3. peti\nplace\n4. "
          "s\xC3\xA4nky\nbed\n"},
         {},
         true,
         "bed",
         {"s\xE4nky:1", "apaja:1", "peti:1"}},
        // "kova" stands for three definitions, but two of them are labelled.
        {"LabelledDefinitionsLeftOut",
         {"heavy /h/ <adj>\n1. painava\nhaving great weight\n2. kova 2.\nof music: loud\n 3.\nslang: good\n"
          "3. kova\nof rate of flow: high\n4. painava\nserious\n"},
         {},
         true,
         "heavy",
         {"painava:5", "kova:5"}},
    };
    for (const Row& r : rows)
        Check(r);
}

TEST(SenseRanking, FinnishWordsLibvoikkoDoesNotKnowMoveBack) {
    // An unknown word is moved back and not dropped. A translation of several words counts as
    // unknown too, so täysi kymppi falls behind kymmenen even though it is good Finnish.
    const Row rows[] = {
        {"UnknownWord",
         {"stone /s/ <n>\n1. kivenharmaax\ncolour\n2. kivi\nsubstance\n"},
         {},
         true,
         "stone",
         {"kivi:1", "kivenharmaax:1"}},
        {"SeveralWords",
         {"ten /t/ <n>\n1. t\xC3\xA4ysi kymppi\nperfect specimen\n2. kymmenen\nset of ten\n"},
         {},
         true,
         "ten",
         {"kymmenen:1", "t\xE4ysi kymppi:1"}},
        // The word test only breaks ties that the other signals leave.
        {"RoundTripFirst",
         {"stone /s/ <n>\n1. kivi\ncolour\n2. kivix\nsubstance\n"},
         {"kivix /k/ <n>\nstone\n"},
         true,
         "stone",
         {"kivix:1", "kivi:1"}},
    };
    // These two words are the whole vocabulary for all rows, so kivix and kivenharmaax are unknown
    // simply because they are not listed. A new row has to add here the words it expects to be
    // known.
    for (const Row& r : rows)
        Check(r, {"kivi", "kymmenen"});
}

TEST(SenseRanking, LibvoikkoKnowsOneFinnishWord) {
    grammar::Analyser voikko;
    // This test runs the real analyser instead of a set of words, so it stops here, with the
    // analyser's own error, if that could not be set up.
    ASSERT_TRUE(voikko.ok()) << voikko.error();
    // An inflected form such as talossa and a hyphenated compound are known words. Two words with
    // a blank between them are not, and an empty string gives false instead of an error.
    const std::pair<const char*, bool> cases[] = {
        {"talo", true},
        {"talossa", true},
        {"linja-auto", true},
        {"s\xC3\xA4\xC3\xA4", true},
        {"t\xC3\xA4ysi kymppi", false},
        {"xyzzyqw", false},
        {"", false},
    };
    for (const auto& [word, known] : cases)
        EXPECT_EQ(KnownFinnishWord(voikko, word), known) << word;
}

TEST(SenseRanking, DescriptionsAreLeftOut) {
    // The flag says whether the text counts as a description. In these rows a plus sign makes it
    // one, even in "C++", and so does a bracket with words on both sides. A bracket that opens or
    // closes the text only adds a note to a usable translation.
    const std::pair<const char*, bool> finnish[] = {
        {"adessive + 3rd person singular of olla", true},
        {"ryhtyä + infinitive III illative", true},
        {"täysin (genitive) kaltaista", true},
        {"käydä (jollekulle) kalliiksi", true},
        {"mitä + comp.", true},
        {"C++", true},
        {"selvitä (jostakin)", false},
        {"(juutalainen) pääsiäinen", false},
        {"olla ...[[-vuotias]]", false},
        {"sataa lunta", false},
    };
    for (const auto& [written, description] : finnish) {
        const auto t = Translations(written);
        // Protects front() below, which must not be called on an empty list.
        ASSERT_FALSE(t.empty()) << written;
        EXPECT_EQ(IsDescription(t.front(), true), description) << written;
    }
    // Grammar terms mark a description only inside a Finnish translation.
    EXPECT_FALSE(IsDescription({"person", "person"}, false));
    EXPECT_TRUE(IsDescription({"to be in the 3rd person", "to be in the 3rd person"}, false));

    const auto got = build(
        {"have /h/ <v>\n1. olla\nauxiliary\n2. adessive + 3rd person singular of olla, k\xC3\xA4rsi\xC3\xA4\n"
         "to be afflicted with\n3. adessive + 3rd person singular of olla 2.\nto be scheduled\n",
         "fish /f/ <n>\n1. hyp\xC3\xA4t\xC3\xA4 j\xC3\xA4rveen kaikkien vaatteiden kanssa\ncard game\n"
         "2. kala\nanimal\n",
         "goodbye /g/ <interjection>\nhyv\xC3\xA4\xC3\xA4 p\xC3\xA4iv\xC3\xA4\xC3\xA4 ja "
         "n\xC3\xA4kemiin\nx\n"},
        {}, true);
    // The description in the second sense is passed over and the next translation, kärsiä, takes
    // its place. The third sense offers nothing but a description, so it gives no entry.
    EXPECT_EQ(got.at("have"), (std::vector<std::string>{"olla:3", "k\xE4rsi\xE4:3"}));
    EXPECT_EQ(got.at("fish"), std::vector<std::string>{"kala:1"}) << "a long phrase gives way to a word";
    EXPECT_EQ(got.at("goodbye"), std::vector<std::string>{"hyv\xE4\xE4 p\xE4iv\xE4\xE4 ja n\xE4kemiin:9"})
        << "a long phrase stays where no word is offered";
}

TEST(SenseRanking, EachClassKeepsItsPlacesInTheLine) {
    const auto got =
        build({"minute /m/ <adj>\ntarkka\nvery careful\n",
               "minute /m/ <n>\n1. p\xC3\xB6yt\xC3\xA4kirja\nrecord of meeting\n2. minuutti\nunit of time\n",
               "minute /m/ <v>\nluonnostella\nto sketch\n", "minute /m/ <adj>\npieni\nvery small\n"},
              {"minuutti /m/ <n>\nminute\n"}, true);
    // The classes keep the sequence of the articles: adjective, noun, noun, verb, adjective.
    // Ranking only trades places inside a class, so the round trip lifts minuutti above pöytäkirja
    // but not above tarkka, and pieni stays last although tarkka, of the same class, comes first.
    EXPECT_EQ(got.at("minute"), (std::vector<std::string>{"tarkka:5", "minuutti:1", "p\xF6yt\xE4kirja:1",
                                                          "luonnostella:3", "pieni:5"}));
}

TEST(SenseRanking, AListedFirstNameGivesItselfFirst) {
    const auto got = build({"Anna /a/ <pn>\nHanna\nbiblical prophetess\n", "Nice /n/ <pn>\nNizza\ncity\n",
                            "John /j/ <pn>\n1. Johannes\nbiblical person\n2. Juhana\nking\n"},
                           {}, true);
    // The headword is stored in lower case, but the name offered as its own translation keeps the
    // capital. The translations from the article follow it in their old order.
    EXPECT_EQ(got.at("anna"), (std::vector<std::string>{"Anna:2", "Hanna:2"}));
    EXPECT_EQ(got.at("john"), (std::vector<std::string>{"John:2", "Johannes:2", "Juhana:2"}));
    // The <pn> tag alone is not enough: nice carries it as well and gets only its translation.
    EXPECT_EQ(got.at("nice"), std::vector<std::string>{"Nizza:2"}) << "not a first name";
}

TEST(SenseRanking, EnglishGlossesAreWrittenInTheCaseTheRulesCompare) {
    // The pronoun I, weekdays and months lose their capital, also inside a phrase. The comparison
    // is by whole words, so "Mayday" is not touched by the rule for "May", nor "Iceland" by the
    // one for "I".
    const std::pair<const char*, const char*> cases[] = {
        {"Monday", "monday"}, {"I", "i"},
        {"I am", "i am"},     {"on Friday", "on friday"},
        {"May", "may"},       {"Iceland", "Iceland"},
        {"Mayday", "Mayday"}, {"Christmas", "Christmas"},
    };
    for (const auto& [gloss, written] : cases)
        EXPECT_EQ(RuleCase(gloss), written) << gloss;

    // A sense from the lexicon, which does not come out of an article, with class digit 9. It is
    // here to show that its gloss goes through the same change of case, from "I" to "i".
    const std::vector<LexiconSense> lexicon = {{"min\xC3\xA4", '9', "I", false}};
    const auto entries = sample::read_articles({"maanantai /m/ <n>\nMonday\nviikonp\xC3\xA4iv\xC3\xA4\n",
                                                "Maanantai /m/ <pn>\nMonday\nlehti\n",
                                                "tammikuu /t/ <n>\nJanuary\nkuukausi\n"});
    BuiltDictionary fi;
    std::string error;
    ASSERT_TRUE(BuildDictionary(entries, lexicon, false, fi, error)) << error;
    const auto got = sample::decode(fi);
    // Both articles end up under the one lower-case headword, and the class decides the spelling:
    // the noun's gloss becomes monday and the name's stays Monday. That keeps them apart as two
    // entries.
    EXPECT_EQ(got.at("maanantai"), (std::vector<std::string>{"monday:1", "Monday:2"}))
        << "names keep capitals";
    EXPECT_EQ(got.at("tammikuu"), std::vector<std::string>{"january:1"});
    EXPECT_EQ(got.at("min\xE4"), std::vector<std::string>{"i:9"});
    // Finnish glosses are left as they are.
    BuiltDictionary en;
    // Here the headwords are English and the glosses Finnish, so the capital of "Minä" is kept,
    // while the headword "I" is still looked up as "i".
    ASSERT_TRUE(
        BuildDictionary(sample::read_articles({"I /a/ <pronoun>\nMinä\nself\n"}), {}, true, en, error));
    EXPECT_EQ(sample::decode(en).at("i"), std::vector<std::string>{"Min\xE4:9"});
}

} // namespace
} // namespace ombrix::tools

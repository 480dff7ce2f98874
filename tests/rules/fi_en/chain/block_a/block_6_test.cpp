// The sixth block of nested block A: word glosses, pronoun gender, listed names, fixed
// expressions and a leading possessive.
#include "block_a_rows.h"

#include "rules/fi_en/chain/block_a/listed_names.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks how Word_Glosses_Pronoun_Gender_And_Names settles the gloss of the current word from the
// Finnish form, the neighbouring words and the possessor remembered so far. Rows go through this
// wrapper to ExpectBlockARows; the `Gloss` helper builds the common kind, one word after a noun,
// and the longer rows are written out. The later tests cover expressions that reach beyond the
// current word, where source words further on are emptied or the current slot is given up. Engine
// state outside the row's fields is set by `setup` and inspected by `check`.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockARows(block_a::Word_Glosses_Pronoun_Gender_And_Names, rows);
}

/// The current word `source` glossed `english` after a noun: `want` and `word_class` afterwards.
BlockRow Gloss(const char* name, const std::string& source, const std::string& english,
               const std::string& want, int word_class = -1, const char* possessive = "its") {
    // `possessive` sits beside the expected values but is the state the block starts from: it says
    // whose gender a pronoun has to follow. `word_class` is the class expected afterwards, and the
    // default of -1 is passed where the caller names none. The codes stay "01" because the fixes
    // tested this way touch the current slot and not the noun before it.
    return {.name = name,
            .context = {.source = {"talo", source}, .english = {"house", english}, .codes = "01"},
            .want = want,
            .codes = "01",
            .word_class = word_class,
            .possessive = possessive};
}

TEST(BlockAGlossesTest, PronounGenderFollowsThePossessor) {
    // The possessor decides the gender, so with "her" remembered "he" becomes "she". The Finnish
    // word "he" comes first, though: it means "they", whatever is remembered. Inside a phrase, "
    // his " is matched with its blanks, so "to his book" changes and "his own book", which starts
    // with the word, does not. In "by himself and him" both the reflexive and the final pronoun
    // change.
    Expect({
        Gloss("the Finnish \"he\" is \"they\"", "he", "he", "they", 29, "her"),
        Gloss("\"he\" after a woman: \"she\"", "h\xE4n", "he", "she", 29, "her"),
        Gloss("\"she\" after a man: \"he\"", "h\xE4n", "she", "he", 29, "his"),
        Gloss("\" his \" after a woman", "kirjaansa", "to his book", "to her book", -1, "her"),
        Gloss("\"his \" heading the slot is left", "kirjaansa", "his own book", "his own book", -1, "her"),
        Gloss("a final \" him\" after a woman, \"himself\" too", "itse", "by himself and him",
              "by herself and her", -1, "her"),
        Gloss("\"I\" is no lower-case pronoun", "min\xE4", "I", "I", 1),
    });
}

TEST(BlockAGlossesTest, ClassesAndPhrases) {
    // Glosses that need a noun after them get class 81, and some are completed with "of": "on the
    // edge" becomes "on the edge of". Verbs are expected in their base form with class 3, as with
    // "plunged", which becomes "plunge". The Finnish form settles glosses that are ambiguous or
    // wrong for it: "giant" for "jätti" gives way to "leave". "before punctuation" holds for "yli"
    // because it is the last word and a full stop follows.
    Expect({
        Gloss("\"liian\": an adjective", "liian", "Too", "Too", 5),
        Gloss("\"over\" before punctuation: a phrase", "yli", "over", "over", 81),
        Gloss("\"to the middle\" after a noun: \"of\"", "keskelle", "to the middle", "to the middle of", 81),
        Gloss("\"varassa\"", "varassa", "with the help of", "with the help of", 81),
        Gloss("\"m\xE4\xE4r\xE4\": \"amount of\"", "m\xE4\xE4r\xE4", "amount", "amount of", 81),
        Gloss("\"seassa\": \"among\"", "seassa", "among", "among", 81),
        Gloss("\"vierell\xE4\": \"alongside\"", "vierell\xE4", "alongside", "alongside", 81),
        Gloss("\"on the edge\": \"of\"", "reunalla", "on the edge", "on the edge of", 81),
        Gloss("\"Kilpailevat\"", "Kilpailevat", "compete", "competing", 5),
        Gloss("\"belongs\": \"involve\"", "koskee", "belongs", "involve", 3),
        Gloss("\"plunged\"", "sy\xF6ksyi", "plunged", "plunge", 3),
        Gloss("\"for long\": \"long\" with \"for\" pending", "pitk\xE4\xE4n", "for long", "long", 5),
        Gloss("\"person and van\"", "pakettiauto", "person and van", "private car and van"),
        Gloss("\"valtaako\": \"does\" with \"overpower\" held", "valtaako", "valtaako", "does", 8),
        Gloss("\"j\xE4tti\": \"leave\" in the past", "j\xE4tti", "giant", "leave", 3),
        Gloss("\"lasta\": a plural child", "lasta", "child", "child", 1),
    });
}

TEST(BlockAGlossesTest, GlossesByThePreviousWord) {
    // The code of the word before is "03" in every row, while `previous_class` and
    // `subject_plural` vary. The differing results therefore come from those two values and not
    // from the code.
    const auto after = [](const char* name, int previous_class, int subject_plural, const char* source,
                          const char* english, const char* want, int word_class) {
        return BlockRow{.name = name,
                        .context = {.source = {"talot", source},
                                    .english = {"houses", english},
                                    .codes = "03",
                                    .previous_class = previous_class,
                                    .subject_plural = subject_plural},
                        .want = want,
                        .codes = "03",
                        .word_class = word_class};
    };
    // The first four rows form two pairs with the same word and gloss. "katua" is "street" after
    // class 3 and stays "regret" after class 1; "täynnä" becomes "full of", class 81, only with
    // the plural subject. The last two keep their text, so the class is what they test: 2 for a
    // name, 1 for a noun.
    Expect({
        after("\"katua\" after a verb: \"street\"", 3, 0, "katua", "regret", "street", 1),
        after("\"katua\" after a noun stays", 1, 0, "katua", "regret", "regret", 1),
        after("\"t\xE4ynn\xE4\" after a plural noun: \"full of\"", 1, 1, "t\xE4ynn\xE4", "full", "full of",
              81),
        after("\"t\xE4ynn\xE4\" after a singular stays", 1, 0, "t\xE4ynn\xE4", "full", "full", 1),
        after("\"tukea\" after an adjective: a name", 5, 0, "tukea", "support", "support", 2),
        after("\"huolia\" after an adjective: a plural noun", 5, 0, "huolia", "concern", "concern", 1),
    });
}

TEST(BlockAGlossesTest, ListedNamesForTheirCommonGlosses) {
    // A capital in the source tells a name from a common word: "Kiuru" gives the listed name,
    // "kiuru" stays "lark", and "Pelto" and "pelto" part in the same way. "Kolarissa" carries a
    // case ending, so the slot receives the name alone and "in" goes to `PendingWord`. In the last
    // row the name belongs to the word before: "snow" in slot 1 is replaced while the current slot
    // "Virtanen" stays as it is.
    Expect({
        {.name = "\"drive\" for the name",
         .context = {.source = {"talo", std::string(block_a::kDriveName)},
                     .english = {"house", "drive"},
                     .codes = "01"},
         .want = std::string(block_a::kDriveName),
         .codes = "01",
         .word_class = 2},
        {.name = "\"in the traffic accident\" for the place",
         .context = {.source = {"talo", "Kolarissa"},
                     .english = {"house", "in the traffic accident"},
                     .codes = "01"},
         .want = std::string(block_a::kTrafficAccidentName),
         .codes = "01",
         .word_class = 2,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "in"); }},
        Gloss("\"Strike\" for the name", "Isku", "Strike", std::string(block_a::kStrikeName)),
        Gloss("\"lark\" typed with a capital", "Kiuru", "lark", std::string(block_a::kLarkName)),
        Gloss("\"lark\" in lower case stays", "kiuru", "lark", "lark"),
        Gloss("\"park\" for the name", "Puisto", "park", std::string(block_a::kParkName)),
        Gloss("\"field\" for the name", "Pelto", "field", "Pelto"),
        Gloss("\"field\" for a lower-case word stays", "pelto", "field", "field"),
        Gloss("\"pondweed\" for the name", "Vita", "pondweed", "Vita"),
        {.name = "\"trade\" before a capitalised word: the name",
         .context = {.source = {"talo", "Kauppa", "Oy"},
                     .index = 2,
                     .english = {"house", "trade"},
                     .codes = "01",
                     .genitive = {2}},
         .want = "Kauppa",
         .codes = "01",
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(3), 0); }},
        {.name = "a listed first name before a capitalised family name stays",
         .context = {.source = {std::string(block_a::kFirstNameBeforeName), "Virtanen"},
                     .english = {"snow", "Virtanen"},
                     .codes = "01"},
         .want = "Virtanen",
         .codes = "01",
         .words = {{1, std::string(block_a::kFirstNameBeforeName)}}},
    });
}

TEST(BlockAGlossesTest, HeldPhrasesAndResidents) {
    // In "Helsinki residents and residentship residents" the word " residents" goes both times,
    // while "residentship" survives because the match has to end with the word. In the row with
    // "to his", the remembered possessor becomes "their" and the pending word must follow it as
    // "to their". "is this one" turns into "are this one" because the subject is plural; the "is"
    // inside "this" is left alone.
    Expect({
        {.name = "a pronoun takes the held phrase after it",
         .context = {.source = {"saako", "h\xE4n"}, .english = {"does", "he"}, .codes = "95"},
         .want = "he get",
         .codes = "95",
         .word_class = 8,
         .setup =
             [](Engine& e) {
                 // This is the state that a question word such as "saako" leaves behind: "does" is
                 // in its slot and "get" waits for the subject. The pronoun then takes it up,
                 // which gives "does" and "he get".
                 e.HeldPhrase = "get";
                 e.HeldVerb = "get";
             },
         .check =
             [](const Engine& e) {
                 // Both fields have to be empty afterwards; if they were not, "get" would still be
                 // waiting for another pronoun later in the sentence.
                 EXPECT_EQ(e.HeldPhrase, "");
                 EXPECT_EQ(e.HeldVerb, "");
             }},
        {.name = "\" residents\" before a plural noun goes; \"residentship\" is no resident",
         .context = {.source = {"helsinkil\xE4iset", "koulut"},
                     .english = {"Helsinki residents and residentship residents", "schools"},
                     .codes = "01",
                     .plural = 1},
         .want = "schools",
         .codes = "01",
         .words = {{1, "Helsinki and residentship"}}},
        {.name = "\"were\" heading the slot: the possessor is plural",
         .context = {.source = {"talo", "olivat"}, .english = {"house", "were here"}, .codes = "01"},
         .want = "were here",
         .codes = "01",
         .possessive = "its",
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "their"); }},
        {.name = "a pending \" his\" after several: \" their\"",
         .context =
             {.source = {"talo", "kirja"}, .english = {"house", "book"}, .codes = "01", .pending = "to his"},
         .want = "book",
         .codes = "01",
         .possessive = "their",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "to their"); }},
        {.name = "\"is\" of an adverbial after a plural: \"are\"",
         .context = {.source = {"talot", "ovat"},
                     .english = {"houses", "is this one"},
                     .codes = "01",
                     .word_class = 8,
                     .subject_plural = 1},
         .want = "are this one",
         .codes = "01"},
    });
}

TEST(BlockAGlossesTest, ToAllCompletesTheWord) {
    // The block finishes this word itself: it adds the word's own code 05, so "01" becomes "0105",
    // sets the tag "pr" and ends the word.
    Expect({
        {.name = "\"to all\": an adjective phrase with its code and tag",
         .context = {.source = {"talo", "kaikille"}, .english = {"house", "to all"}, .codes = "01"},
         .want = "to all",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "pr"}},
         .word_class = 5},
    });
}

TEST(BlockAGlossesTest, FixedExpressionsTakeUpLaterWords) {
    // Words stand at odd source positions, so the third word is at 5 and the fourth at 7. A later
    // word that the expression has taken up is emptied there, so that it is not translated a
    // second time: "oli" at 5 once "it was" is in the slot, and "huomioon" at 5 or 7. The two
    // "ottaa" rows differ in the English chosen: "take notice of" with one word in between, "take
    // into account" where "huomioon" closes the sentence.
    Expect({
        {.name = "\"se ... oli\" closing the sentence: \"it was\"",
         .context = {.source = {"Se", "kaunis", "oli"}, .index = 1, .english = {"it"}},
         .want = "it was",
         .codes = "",
         .word_class = 8,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
        {.name = "\"ottaa huomioon\" over one word",
         .context = {.source = {"ottaa", "se", "huomioon", "nyt"}, .index = 1, .english = {"take"}},
         .want = "take notice of",
         .codes = "",
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
        {.name = "\"ottaa ... huomioon\" closing the sentence",
         .context = {.source = {"ottaa", "asia", "vakavasti", "huomioon"}, .index = 1, .english = {"take"}},
         .want = "take into account",
         .codes = "",
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(7), ""); }},
        {.name = "\"hae\": \"gets\", an adverbial",
         .context = {.source = {"hae"}, .english = {"get"}, .word_class = 3},
         .want = "get",
         .codes = "",
         .word_class = 8,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "a word of the nameless class is a name standing for a genitive",
         .context =
             {.source = {"talo", "Nokian"}, .english = {"house", "Nokia"}, .codes = "01", .word_class = 4},
         .want = "Nokia",
         .codes = "01",
         .word_class = 2,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(3), 1); }},
        {.name = "\"oikeus\" opening the sentence: \"court\"",
         .context = {.source = {"Oikeus"}, .english = {"right"}},
         .want = "court",
         .codes = "",
         .word_class = 1},
        {.name = "\"-koneen\" after a pending \"to\": a genitive",
         .context = {.source = {"talo", "lentokoneen"},
                     .english = {"house", "plane"},
                     .codes = "01",
                     .pending = "to"},
         .want = "plane",
         .codes = "01",
         .check =
             [](const Engine& e) {
                 // The ending -n of "lentokoneen" was first read as "to"; once it counts as a
                 // genitive, the preposition has to go and the mark is set at 3, the source
                 // position of this word.
                 EXPECT_EQ(e.PendingWord, "");
                 EXPECT_EQ(e.GenitiveMarks.get(3), 1);
             }},
    });
}

// "vastaan" is consumed without the sentence's closing mark: the sentence ends before it only
// where nothing but a blank follows it.
TEST(BlockAGlossesTest, AcceptBeforeVastaanKeepsTheFullStop) {
    // The four words stand at 1, 3, 5 and 7, and 8 is what follows "vastaan". With a full stop
    // there, `SourceLast` stays 8 and only position 7 is emptied; ending the sentence earlier
    // would lose the mark. With a blank at 8 there is nothing to keep, so `SourceLast` drops to 5,
    // the position of "lahjan".
    Expect({
        {.name = "a full stop after \"vastaan\": only \"vastaan\" is emptied",
         .context = {.source = {"H\xE4n", "otti", "lahjan", "vastaan"},
                     .index = 2,
                     .english = {"he", "take"},
                     .codes = "29"},
         .want = "accept",
         .codes = "29",
         .check =
             [](const Engine& e) {
                 EXPECT_EQ(e.SourceLast, 8);
                 EXPECT_EQ(e.SourceWords.get(7), "");
                 EXPECT_EQ(e.SourceWords.get(8), ".");
             }},
        {.name = "a blank after \"vastaan\": the sentence ends before it",
         .context = {.source = {"H\xE4n", "otti", "lahjan", "vastaan"},
                     .index = 2,
                     .english = {"he", "take"},
                     .codes = "29",
                     .source_slots = {{8, " "}}},
         .want = "accept",
         .codes = "29",
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceLast, 5); }},
    });
}

TEST(BlockAGlossesTest, PronounBeforeEttaGivesUpItsSlot) {
    // "it" would be superfluous before the clause with "että", so the current slot goes from 2
    // back to 1 and `want` is the text already there, "knew". The code 03 of that slot stays, and
    // the word ends at once so that nothing more is written over "knew".
    Expect({
        {.name = "\"sit\xE4, ett\xE4\" after a word: the slot is given up",
         .context = {.source = {"tiesi", "sit\xE4", "ett\xE4"},
                     .index = 2,
                     .english = {"knew", "it"},
                     .codes = "03"},
         .want = "knew",
         .codes = "03",
         .ends_word = true,
         .target_index = 1},
    });
}

// Stage 4 goes on after the block and would read the slot before the first one.
TEST(BlockAGlossesTest, PronounBeforeEttaAtTheFirstWordKeepsItsSlot) {
    // Slots count from 1, so stepping back from the first one would leave index 0. The pronoun
    // therefore keeps its gloss "it" and gets class 29.
    Expect({
        {.name = "\"Sit\xE4, ett\xE4\" opening the sentence",
         .context = {.source = {"sit\xE4", "ett\xE4"}, .index = 1, .english = {"it"}},
         .want = "it",
         .codes = "",
         .word_class = 29},
    });
}

TEST(BlockAGlossesTest, LeadingPossessiveWaitsInThePendingWord) {
    // A gloss of class 9 that starts with a possessive is split: "his" goes to `PendingWord`,
    // "car" stays in the slot, and the class drops to 1 because what remains is a plain noun. An
    // article is not split off, so "the car" keeps both its text and its class. In "history book"
    // the letters "his" are not followed by a blank, so they do not count as the possessive.
    Expect({
        {.name = "\"his car\" of class 9: \"his\" pending, \"car\" a noun",
         .context =
             {.source = {"talo", "autonsa"}, .english = {"house", "his car"}, .codes = "01", .word_class = 9},
         .want = "car",
         .codes = "01",
         .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "his"); }},
        {.name = "an article heading the gloss stays",
         .context =
             {.source = {"talo", "auto"}, .english = {"house", "the car"}, .codes = "01", .word_class = 9},
         .want = "the car",
         .codes = "01",
         .word_class = 9},
        {.name = "\"history\" is no possessive",
         .context = {.source = {"talo", "historia"},
                     .english = {"house", "history book"},
                     .codes = "01",
                     .word_class = 9},
         .want = "history book",
         .codes = "01",
         .word_class = 9},
    });
}

} // namespace
} // namespace ombrix::testing

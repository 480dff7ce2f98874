// Sentence in, token array out: the word-group merges, contractions, punctuation split-off and
// the other rules that shape the tokens the driver translates.
#include "driver/tokenizer/tokenizer_fixture.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::Show;
using testing::TestEngine;
using testing::Tokenize;
using Tokens = std::vector<std::string>;

struct Row {
    const char* sentence;
    Tokens tokens;
    const char* mode = "Ombrix_SE";
};

void ExpectRows(const std::vector<Row>& rows) {
    for (const auto& row : rows) {
        TestEngine t;
        const Tokens got = Tokenize(t.e, row.sentence, row.mode);
        EXPECT_EQ(got, row.tokens) << Cp1252ToUtf8(row.sentence) << " (" << row.mode << ")\n got "
                                   << Show(got) << "\nwant " << Show(row.tokens);
    }
}

TEST(TokenizerTokens, NegationsJoinTheirVerbs) {
    ExpectRows({
        {"ei voi tulla", {"ei voi", " ", "tulla", "."}},
        // The completing word moves next to "ei"; the words between keep their slots.
        {"ei h\xE4n voi menn\xE4", {"ei voi", " ", "h\xE4n", " ", "menn\xE4", "."}},
        // "enää" ends its iteration at once: the separator after "hän" stays the one written for it.
        {"ei h\xE4n en\xE4\xE4 tule", {"ei en\xE4\xE4", " ", "h\xE4n", " ", "tule", "."}},
        // A word that still carries the final full stop does not meet the exact test.
        {"ei voi.", {"ei", " ", "voi", "."}},
        {"ettei h\xE4n ole t\xE4\xE4ll\xE4",
         {"ett\xE4", " ", "h\xE4n", " ", "ei ole", " ", "t\xE4\xE4ll\xE4", "."}},
        {"eik\xE4 ole t\xE4\xE4ll\xE4", {"ja", " ", "ei ole", " ", "t\xE4\xE4ll\xE4", "."}},
        {"ei ole t\xE4\xE4ll\xE4", {"ei ole", " ", "t\xE4\xE4ll\xE4", "."}},
        // With a word between, the "ei" slot is emptied; a later "ollut" completes "ei ole".
        {"ei h\xE4n ole ollut t\xE4\xE4ll\xE4",
         {"", " ", "h\xE4n", " ", "ei ole ollut", " ", "t\xE4\xE4ll\xE4", "."}},
        // A comma between them ends the pending negation.
        {"ei h\xE4n, voi menn\xE4", {"ei", " ", "h\xE4n", ", ", "voi", " ", "menn\xE4", "."}},
        {"Ei saa tulla", {"ei saa", " ", "tulla", "."}},
        {"ei h\xE4n n\xE4\x65 mit\xE4\xE4n", {"ei n\xE4\x65", " ", "h\xE4n", " ", "mit\xE4\xE4n", "."}},
    });
}

TEST(TokenizerTokens, AuxiliariesAndVerbGroupsBecomeOneToken) {
    ExpectRows({
        {"olisi pit\xE4nyt tulla", {"olisi pit\xE4nyt", " ", "tulla", "."}},
        {"olisi voinut p\xE4\xE4st\xE4 sinne", {"olisi voinut p\xE4\xE4st\xE4", " ", "sinne", "."}},
        {"on pakko menn\xE4", {"", " ", "on pakko", " ", "menn\xE4", "."}},
        {"kaataa vett\xE4 maahan", {"kaataa vett\xE4", " ", "maahan", "."}},
        {"mihin h\xE4n tahansa menee", {"mihin tahansa", " ", "h\xE4n", " ", "", " ", "menee", "."}},
        // The full stop goes with the dropped "asti.", so the last separator trims to nothing.
        {"aina sinne asti.", {"aina asti", " ", "sinne", ""}},
    });
}

TEST(TokenizerTokens, VerbAndParticleMeet) {
    ExpectRows({
        {"pit\xE4\xE4 sit\xE4 kiinni hyvin", {"pit\xE4\xE4 kiinni", " ", "sit\xE4", " ", "hyvin", "."}},
        // With a comma on it the particle is not merged but moved next to its verb.
        {"pit\xE4\xE4 sit\xE4 kiinni, koska se",
         {"pit\xE4\xE4", " ", "kiinni", " ", "sit\xE4", ", ", "koska", " ", "se", "."}},
        // Next to each other with the final full stop on the particle: two tokens.
        {"pit\xE4\xE4 kiinni.", {"pit\xE4\xE4", " ", "kiinni", "."}},
        // The verb is compared in lower case and keeps its case; the particle must match exactly.
        {"Pit\xE4\xE4 sit\xE4 kiinni hyvin", {"Pit\xE4\xE4 kiinni", " ", "sit\xE4", " ", "hyvin", "."}},
        {"pit\xE4\xE4 sit\xE4 Kiinni hyvin",
         {"pit\xE4\xE4", " ", "sit\xE4", " ", "Kiinni", " ", "hyvin", "."}},
        // Only the first listed verb of the clause waits for a particle.
        {"pit\xE4\xE4 kysyy kiinni nyt", {"pit\xE4\xE4 kiinni", " ", "kysyy", " ", "nyt", "."}},
        // ... unless an earlier rule joins the particle first ("ottaa ... kiinni").
        {"pit\xE4\xE4 ottaa kiinni nyt", {"pit\xE4\xE4", " ", "ottaa kiinni", " ", "nyt", "."}},
        // A particle of another verb stays where it is.
        {"pit\xE4\xE4 sit\xE4 anteeksi hyvin",
         {"pit\xE4\xE4", " ", "sit\xE4", " ", "anteeksi", " ", "hyvin", "."}},
    });
}

TEST(TokenizerTokens, NumbersInDigitGroupsJoin) {
    ExpectRows({
        {"10 000 euroa", {"10000", " ", "euroa", "."}},
        {"2 000 000 euroa", {"2000000", " ", "euroa", "."}},
        // The value of "0" is not above zero.
        {"0 000 euroa", {"0", " ", "000", " ", "euroa", "."}},
    });
}

TEST(TokenizerTokens, QuotesDashesAndBracketsGoIntoSeparators) {
    ExpectRows({
        {"H\xE4n sanoi \"hei\" ja l\xE4hti",
         {"H\xE4n", " ", "sanoi", " \"", "hei", "\" ", "ja", " ", "l\xE4hti", "."}},
        // The first word loses its opening quote (the sentence keeps it) and gets no separator;
        // the quote that closes it goes to the separator after it, as for any later word.
        {"\"Hei\" sanoi h\xE4n", {"Hei", "\" ", "sanoi", " ", "h\xE4n", "."}},
        {"\"Hei sanoi h\xE4n", {"Hei", " ", "sanoi", " ", "h\xE4n", "."}},
        {"koti- ja puutarha", {"koti", "- ", "ja", " ", "puutarha", "."}},
        {"t\xE4m\xE4 -sana", {"t\xE4m\xE4", " -", "sana", "."}},
        {"h\xE4n (sana) tuli", {"h\xE4n", " (", "sana", ") ", "tuli", "."}},
        // A mark after the closing bracket stays with it.
        {"koira (iso), kissa", {"koira", " (", "iso", "), ", "kissa", "."}},
        {"koira (iso); kissa", {"koira", " (", "iso", "); ", "kissa", "."}},
        {"kohta 1)2 on", {"kohta", " ", "1", ") ", "2", " ", "on", "."}},
        // A lone closing bracket that opens the sentence stays, in the separator after an empty
        // first word.
        {") hei sin\xE4", {"", ") ", "hei", " ", "sin\xE4", "."}},
        // A closing bracket before the next opening one stays with it.
        {"koira (iso) (talo) juoksee", {"koira", " (", "iso", ") (", "talo", ") ", "juoksee", "."}},
        // Empty brackets stand between the words as one separator, with no word slot between
        // them: the next word stands where a word after the first stands.
        {"x () y", {"x", " () ", "y", "."}},
        {"Koira [] juoksee", {"Koira", " () ", "juoksee", "."}},
        {"x (iso) y", {"x", " (", "iso", ") ", "y", "."}},
        // A mark after the closing bracket goes after it in the separator.
        {"talo (iso) ,", {"talo", " (", "iso", ") ,", "", "."}},
        {"Hei, maailma", {"Hei", ", ", "maailma", "."}},
        // A question mark with a closing quote, alone: the separator ends as one blank.
        {"?\" h\xE4n", {"", " ", "h\xE4n", "."}},
        {"kissa ja/tai koira", {"kissa", " ", "ja", " / ", "tai", " ", "koira", "."}},
        {"a/b/c on", {"a", " / ", "b/c", " ", "on", "."}},
        {"/x ja x/", {"/x", " ", "ja", " ", "x/", "."}},
    });
}

// The normalisation marks off every quotation after a blank by a comma, which the quote replaces;
// a comma the writer typed before the quotation stays. A closing quote before a word's closing
// mark, and a comma before an opening bracket, stay in the separators.
TEST(TokenizerTokens, TypedMarksBeforeQuotesAndBracketsAreKept) {
    ExpectRows({
        {"H\xE4n sanoi, \"kyll\xE4\".", {"H\xE4n", " ", "sanoi", ", \"", "kyll\xE4", "\"."}},
        {"H\xE4n sanoi \"kyll\xE4\".", {"H\xE4n", " ", "sanoi", " \"", "kyll\xE4", "\"."}},
        {"He said, \"yes\".", {"He", " ", "said", ", \"", "yes", "\"."}, "Ombrix_ES"},
        {"She said, \"I know.\"", {"She", " ", "said", ", \"", "I", " ", "know", ".\""}, "Ombrix_ES"},
        {"\"Kyll\xE4\", h\xE4n sanoi.", {"Kyll\xE4", "\", ", "h\xE4n", " ", "sanoi", "."}},
        {"h\xE4n sanoi \"kyll\xE4\", ja l\xE4hti",
         {"h\xE4n", " ", "sanoi", " \"", "kyll\xE4", "\", ", "ja", " ", "l\xE4hti", "."}},
        {"talo, (vanha) ja iso", {"talo", ", (", "vanha", ") ", "ja", " ", "iso", "."}},
        // A question or exclamation mark that a bracket closes goes with the bracket.
        {"koira (miksi?) juoksee", {"koira", " (", "miksi", "?) ", "juoksee", "."}},
        {"h\xE4n kysyi (miksi?).", {"h\xE4n", " ", "kysyi", " (", "miksi", "?)."}},
        // Before a comma as well; the comma still ends the pending negation.
        {"ei h\xE4n (nyt!), voi", {"ei", " ", "h\xE4n", " (", "nyt", "!), ", "voi", "."}},
        // A quoted question before a comma: its three marks stand together in the separator.
        {"\"Mit\xE4?\", h\xE4n kysyi.", {"Mit\xE4", "?\", ", "h\xE4n", " ", "kysyi", "."}},
        {"h\xE4n kysyi \"mit\xE4?\", ja", {"h\xE4n", " ", "kysyi", " \"", "mit\xE4", "?\", ", "ja", "."}},
    });
}

TEST(TokenizerTokens, QuestionWordBeforeOnTakesTheVerbFirst) {
    // The final "?" becomes an empty word followed by the separator "?". "kuinka" with its
    // adjective and a subject, and the question of the time, keep their order.
    ExpectRows({
        {"Mit\xE4 t\xE4m\xE4 on?", {"Mit\xE4", " ", "on", " ", "t\xE4m\xE4", " ", "", "?"}},
        {"Kuka t\xE4m\xE4 on?", {"Kuka", " ", "t\xE4m\xE4", " ", "on", "?"}},
        {"Kuinka iso t\xE4m\xE4 on?", {"Kuinka", " ", "iso", " ", "t\xE4m\xE4", " ", "on", "?"}},
        {"Kuinka iso on?", {"Kuinka", " ", "on", " ", "iso", " ", "", "?"}},
        {"Mit\xE4 kello on?", {"Mit\xE4", " ", "kello", " ", "on", "?"}},
    });
}

TEST(TokenizerTokens, ComplementsJoinOrRewriteTheirVerbs) {
    ExpectRows({
        {"kaivoi aarteen ulos maasta", {"kaivoi ulos", " ", "aarteen", " ", "maasta", "."}},
        // "tuleen" after "sytyttää" is dropped: the verb alone is looked up.
        {"he sytyttiv\xE4t talon tuleen eilen",
         {"he", " ", "sytyttiv\xE4t", " ", "talon", " ", "eilen", "."}},
        {"pyyt\xE4\xE4 h\xE4nelt\xE4 selvityksen nyt",
         {"pyyt\xE4\xE4", " ", "selvityksen", " ", "h\xE4nelt\xE4", " ", "nyt", "."}},
        {"sek\xE4 min\xE4 ett\xE4 sin\xE4", {"molemmat", " ", "min\xE4", " ", "ja", " ", "sin\xE4", "."}},
        {"kutsui h\xE4net kyl\xE4\xE4n huomenna",
         {"kutsui", " ", "h\xE4net", " ", "vierailla", " ", "huomenna", "."}},
        // The earlier word moves into the later slot and leaves a blank behind.
        {"teki hyv\xE4n sopimuksen eilen", {" ", " ", "hyv\xE4n", " ", "teki sopimuksen", " ", "eilen", "."}},
        {"ovat viel\xE4 kesken nyt", {"", " ", "viel\xE4", " ", "ovat kesken", " ", "nyt", "."}},
        {"ollut on h\xE4n", {"", " ", "on", " ", "ollut", " ", "h\xE4n", "."}},
        {"hinta 1?5 euroa", {"hinta", " ", "1,5", " ", "euroa", "."}},
        {"sana \x97 toinen", {"sana", " ", "-", " ", "toinen", "."}},
    });
}

TEST(TokenizerTokens, LaterNegationsAndWordOrderSwaps) {
    ExpectRows({
        {"ei se toimi", {"se", " ", "ei", " ", "toimi", "."}},
        {"edes h\xE4n ei tullut", {"ei edes", " ", "h\xE4n", " ", "tullut", "."}},
        {"miksei h\xE4n tule", {"miksi", " ", "ei", " ", "h\xE4n", " ", "tule", "."}},
        {"ei ehk\xE4 tule", {"ehk\xE4", " ", "ei", " ", "tule", "."}},
        {"tuli ei sammunut", {"tulipalo", " ", "ei", " ", "sammunut", "."}},
        {"on h\xE4net n\xE4hty", {"h\xE4n", " ", "on", " ", "n\xE4hty", "."}},
        {"eiv\xE4t joudu l\xE4htem\xE4\xE4n", {"", " ", "eiv\xE4t joudu", " ", "l\xE4htem\xE4\xE4n", "."}},
        {"en ole t\xE4\xE4ll\xE4", {"en ole", " ", "t\xE4\xE4ll\xE4", "."}},
        {"en ollut siell\xE4", {"en ollut", " ", "siell\xE4", "."}},
        {"siit\xE4 ett\xE4 h\xE4n", {"ett\xE4", " ", "h\xE4n", "."}},
    });
}

TEST(TokenizerTokens, EnglishWordOrderAndPrepositionRewrites) {
    ExpectRows({
        {"they lie about it", {"they", " ", "lie", " ", "from", " ", "it", "."}, "Ombrix_ES"},
        {"part of it", {"part", " ", "from", " ", "it", "."}, "Ombrix_ES"},
        // "comments on" becomes "comments from" only towards English.
        {"comments on it", {"comments", " ", "from", " ", "it", "."}, "Ombrix_SE"},
        {"comments on it", {"comments", " ", "on", " ", "it", "."}, "Ombrix_ES"},
        {"it will not be done", {"it", " ", "not", " ", "will", " ", "be", " ", "done", "."}, "Ombrix_ES"},
        {"it is not being done", {"it", " ", "not", " ", "will", " ", "be", " ", "done", "."}, "Ombrix_ES"},
        {"you can do it", {"you", " ", "", " ", "can do", " ", "it", "."}, "Ombrix_ES"},
    });
}

TEST(TokenizerTokens, EnglishContractionsAreSpeltOut) {
    ExpectRows({
        {"you're here", {"you", " ", "are", " ", "here", "."}, "Ombrix_ES"},
        {"I'll go", {"I", " ", "will", " ", "go", "."}, "Ombrix_ES"},
        {"they've gone", {"they", " ", "have", " ", "gone", "."}, "Ombrix_ES"},
        {"it's here", {"it", " ", "is", " ", "here", "."}, "Ombrix_SE"},
        {"there's time", {"there", " ", "has", " ", "time", "."}, "Ombrix_SE"},
        {"I'm here", {"i", " ", "am", " ", "here", "."}, "Ombrix_ES"},
        {"he didn't go", {"he", " ", "did", " ", "not", " ", "go", "."}, "Ombrix_ES"},
        {"I can't go", {"I", " ", "can", " ", "not", " ", "go", "."}, "Ombrix_ES"},
        // "who's" is spelt out only towards Finnish.
        {"who's there", {"who", " ", "is", " ", "there", "."}, "Ombrix_ES"},
        {"who's there", {"who's", " ", "there", "."}, "Ombrix_SE"},
        {"Is it not true", {"it", " ", "is", " ", "not", " ", "true", "."}, "Ombrix_ES"},
        {"Is it really not true",
         {"Is", " ", "it", " ", "really", " ", "not", " ", "true", "."},
         "Ombrix_ES"},
    });
}

// Words asked of a list in lower case are found whatever their case ("Emme" joins its "ole" as a
// listed verb with its particle, which are asked in lower case).
TEST(TokenizerTokens, ListedWordsInCapitals) {
    ExpectRows({
        {"WHO'S there", {"WHO", " ", "is", " ", "there", "."}, "Ombrix_ES"},
        {"What'S that", {"What", " ", "is", " ", "that", "."}, "Ombrix_ES"},
        {"Olen ollut t\xE4\xE4ll\xE4", {"Olen ollut", " ", "t\xE4\xE4ll\xE4", "."}},
        {"h\xE4n OLET ollut t\xE4\xE4ll\xE4", {"h\xE4n", " ", "OLET ollut", " ", "t\xE4\xE4ll\xE4", "."}},
        {"emme ole t\xE4\xE4ll\xE4", {"emme ole", " ", "t\xE4\xE4ll\xE4", "."}},
        {"Emme ole t\xE4\xE4ll\xE4", {"Emme ole", " ", "t\xE4\xE4ll\xE4", "."}},
    });
}

TEST(TokenizerTokens, EnglishSourceFormsOnlyForEnglishSources) {
    ExpectRows({
        {"50% of them", {"50", " ", "per cent", " ", "of", " ", "them", "."}, "Ombrix_ES"},
        {"50% on", {"50%", " ", "on", "."}, "Ombrix_SE"},
        {"the dog 's bone", {"the", " ", "dog's", " ", "bone", "."}, "Ombrix_ES"},
        {"koira 's luu", {"koira", " '", "s", " ", "luu", "."}, "Ombrix_SE"},
    });
}

TEST(TokenizerTokens, NamesAbbreviationsAndDialectWords) {
    ExpectRows({
        {"herra von der Leyen puhui", {"herra", " ", "Von der Leyen", " ", "puhui", "."}},
        {"herra von der leyen puhui", {"herra", " ", "von", " ", "der", " ", "leyen", " ", "puhui", "."}},
        {"US ja eKr tuli", {"United States", " ", "ja", " ", "BC", " ", "tuli", "."}},
        {"miun kirja", {"minun", " ", "kirja", "."}},
        {"uus talo", {"uusi", " ", "talo", "."}},
        {"eversti\xADluutnantti tuli", {"eversti-luutnantti", " ", "tuli", "."}},
        // Three blanks leave two after the normalisation: an empty word between them.
        {"yksi   kaksi", {"yksi", " ", "", " ", "kaksi", "."}},
    });
}

TEST(TokenizerTokens, BackslashWordJoinsTheBlankBeforeIt) {
    ExpectRows({
        {"t\xE4m\xE4 \\koodi on", {"t\xE4m\xE4", " \\koodi ", " ", "on", "."}},
        // At slot 1, or after a punctuation separator, it stays an ordinary token.
        {"\\koodi on", {"\\koodi", " ", "on", "."}},
        {"no, \\koodi on", {"no", ", ", "\\koodi", " ", "on", "."}},
    });
}

} // namespace
} // namespace ombrix

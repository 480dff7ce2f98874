// Article choice for a target slot, the coordination look-ahead it makes, and the removal of a
// leading article.
#include "fien_rules_fixture.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks which article a noun phrase on a target slot gets, by two ways in: one goes by the word's
// form and neighbours, the other is also told the noun's role in its clause. Two table runners
// place a context on a fresh engine, ask for the article and compare it; an empty string means no
// article. The first way can also look ahead and pull a coordinated noun into the slot, so its
// tests check the slot and the source index as well. The last test covers the removal of a leading
// article.
struct ArticleRow {
    const char* name;
    RuleContext context;
    std::string want;
    // Nonzero takes the first-mention path; rows that leave it out take the later one.
    int first_mention = 0;
};

// A word in its dictionary form gets "the", which would hide the choice between "a" and "an". The
// placeholder key keeps that rule out unless a row names its own key.
void ExpectArticleRows(const std::vector<ArticleRow>& rows) {
    for (const ArticleRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        RuleContext c = r.context;
        // Not in its dictionary form unless a row says so.
        if (c.entry_key.empty()) c.entry_key = "xxx";
        t.Place(c);
        // The flag belongs to the first stage's state and not to the placed context, so it is set
        // on the engine directly.
        Stage1(t.e).FirstMentionFlag = r.first_mention;
        // No rule gives "?", so a row that wants an empty article proves that the call cleared the
        // string and did not just leave it alone.
        std::string article = "?";
        Choose_Article_For_Slot(t.e, t.e.TargetIndex, article);
        EXPECT_EQ(article, r.want);
    }
}

// The two paths judge the first sound differently. A first mention goes by the letters, so "hour"
// gets "a" and "europe" gets "an"; the later path knows the exceptions and gives "an hour" and "a
// europe". The word "honest" is an exception only when it fills the slot: "honest man" falls back
// to "a".
TEST(ArticleForSlotTest, FirstMentionAndTheLaterPath) {
    ExpectArticleRows({
        {"a first mention with a vowel", {.source = {"eurooppa"}, .english = {"europe"}}, "an", 1},
        {"later, \"eu\" takes \"a\"", {.source = {"eurooppa"}, .english = {"europe"}}, "a"},
        {"a first mention of a u-word", {.source = {"yliopisto"}, .english = {"university"}}, "a", 1},
        {"a first mention of \"hour\" goes by the letter",
         {.source = {"tunti"}, .english = {"hour"}},
         "a",
         1},
        {"\"honest\" alone", {.source = {"rehellinen"}, .english = {"honest"}}, "an"},
        {"\"honest man\" as a phrase", {.source = {"rehellinen"}, .english = {"honest man"}}, "a"},
        {"\"hour\"", {.source = {"tunti"}, .english = {"hour"}}, "an"},
        {"\"honourable\"", {.source = {"kunniallinen"}, .english = {"honourable"}}, "an"},
        {"\"honorary\"", {.source = {"kunnia"}, .english = {"honorary"}}, "an"},
        {"\"umbrella\"", {.source = {"sateenvarjo"}, .english = {"umbrella"}}, "an"},
        {"\"unicorn\" takes \"a\" at its first mention",
         {.source = {"yksisarvinen"}, .english = {"unicorn"}},
         "a",
         1},
        {"\"universal\" takes \"a\" at its first mention",
         {.source = {"yleinen"}, .english = {"universal"}},
         "a",
         1},
        {"a consonant", {.source = {"talo"}, .english = {"house"}}, "a"},
    });
}

struct RoleRow {
    const char* name;
    RuleContext context;
    NounRole role;
    // The article alone, without a blank after it; empty when the phrase takes none.
    std::string want;
};

// Unlike the other runner, this one fills in no key and sets no first-mention flag. A row whose
// result depends on the dictionary form has to name the key itself.
void ExpectRoleRows(const std::vector<RoleRow>& rows) {
    for (const RoleRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        std::string article = "?";
        Choose_Article_For_Role(t.e, t.e.TargetIndex, r.role, article);
        EXPECT_EQ(article, r.want);
    }
}

// The article of a noun phrase by what it is in its clause: a noun takes "the" as the sentence's
// first noun (also a plural) and in a place case; a singular countable noun "a" or "an" as an
// object, a complement or what "have" has; names, determined phrases, other plurals and amounts of
// a mass noun take none.
TEST(ArticleForSlotTest, TheArticleOfANounPhraseByItsRole) {
    // Many rows are pairs that differ in one point. The partitives "kynää" and "rahaa" are both
    // what "have" has, but only the countable "pencil" takes "a". A plural takes "the" as first
    // noun or place and nothing as an object, and a leading number removes "the" again. Names are
    // known by a capital on either side, so "Nokian" blocks the article although its English is in
    // lower case; "monday" has no capital anywhere and must be known as a day.
    ExpectRoleRows({
        {"the sentence's first noun",
         {.source = {"Ikkuna"}, .english = {"window"}},
         NounRole::FirstSubject,
         "the"},
        {"an object",
         {.source = {"ostin", "puhelimen"}, .english = {"i bought", "new telephone"}},
         NounRole::Object,
         "a"},
        {"an object with a vowel",
         {.source = {"ostin", "omenan"}, .english = {"i bought", "apple"}},
         NounRole::Object,
         "an"},
        {"a complement",
         {.source = {"on", "l\xE4\xE4k\xE4rin\xE4"},
          .english = {"is", "doctor"},
          .entry_key = "l\xE4\xE4k\xE4ri"},
         NounRole::Complement,
         "a"},
        {"what \"have\" has, a countable partitive",
         {.source = {"onko", "kyn\xE4\xE4"}, .english = {"do you have", "pencil"}, .entry_key = "kyn\xE4"},
         NounRole::Possessed,
         "a"},
        {"\"hour\" as an object",
         {.source = {"odotin", "tunnin"}, .english = {"i waited", "hour"}},
         NounRole::Object,
         "an"},
        {"\"university\" as a complement",
         {.source = {"on", "yliopisto"}, .english = {"is", "university"}},
         NounRole::Complement,
         "a"},
        {"a place",
         {.source = {"menin", "asemalle"}, .english = {"i went", "station"}},
         NounRole::Place,
         "the"},
        {"a plural place",
         {.source = {"menin", "taloihin"}, .english = {"i went", "houses"}, .plural = 1},
         NounRole::Place,
         "the"},
        // where it must not act
        {"a place name",
         {.source = {"matkusti", "Norjaan"}, .english = {"travelled", "Norway"}},
         NounRole::Place,
         ""},
        {"a name at the sentence's start",
         {.source = {"Matti"}, .english = {"Matti"}},
         NounRole::FirstSubject,
         ""},
        {"a word in capitals", {.source = {"NATO"}, .english = {"nato"}}, NounRole::FirstSubject, ""},
        {"a capitalised source word inside the sentence",
         {.source = {"ostin", "Nokian"}, .english = {"i bought", "nokia"}},
         NounRole::Object,
         ""},
        {"an untranslated word", {.source = {"Xyzzy"}, .english = {"xyzzy"}}, NounRole::FirstSubject, ""},
        {"a determiner first",
         {.source = {"ostin", "tuon"}, .english = {"i bought", "that car"}},
         NounRole::Object,
         ""},
        {"a possessive first",
         {.source = {"ostin", "autoni"}, .english = {"i bought", "my car"}},
         NounRole::Object,
         ""},
        {"a number first",
         {.source = {"ostin", "kolme"}, .english = {"i bought", "three cars"}},
         NounRole::Object,
         ""},
        {"a plural object",
         {.source = {"ostin", "autot"}, .english = {"i bought", "cars"}, .plural = 1},
         NounRole::Object,
         ""},
        {"a plural first noun",
         {.source = {"Koirat"}, .english = {"dogs"}, .plural = 1},
         NounRole::FirstSubject,
         "the"},
        {"a plural first noun after a number",
         {.source = {"Kolme"}, .english = {"three dogs"}, .plural = 1},
         NounRole::FirstSubject,
         ""},
        {"an amount of a mass noun",
         {.source = {"onko", "rahaa"}, .english = {"do you have", "money"}, .entry_key = "raha"},
         NounRole::Possessed,
         ""},
        {"an amount of a mass noun with its adjective",
         {.source = {"on", "kahvia"}, .english = {"is", "good coffee"}, .entry_key = "kahvi"},
         NounRole::Complement,
         ""},
        {"coordinated mass nouns",
         {.source = {"sy\xF6mme", "juustoa"}, .english = {"eat", "bread and cheese"}, .entry_key = "juusto"},
         NounRole::Object,
         ""},
        {"an empty slot", {.source = {"ostin", "x"}, .english = {"i bought", ""}}, NounRole::Object, ""},
        {"a day's name, which the word file holds in lower case",
         {.source = {"on", "maanantai"}, .english = {"is", "monday"}},
         NounRole::Complement,
         ""},
    });
}

// A complement of "be" whose Finnish word the dictionary also lists as an adjective reads as the
// adjective; the line must be the word's own.
TEST(ArticleForSlotTest, AComplementThatIsAlsoAnAdjectiveTakesNone) {
    // The line is the word, a semicolon and entries parted by commas. In these rows the digit
    // after the colon tells the adjective (5) from the noun (1).
    struct Row {
        const char* name;
        const char* line;
        NounRole role;
        std::string want;
    };
    // The first row has both entries and reads as the adjective, so "is red" stays without an
    // article. In the third the adjective entry belongs to "punainen1", which merely begins with
    // the placed word, so a comparison by prefix would wrongly drop the "a". The last row has the
    // first row's line and changes only the role.
    const Row rows[] = {
        {"an adjective as well", "punainen;51614:5,51614:1", NounRole::Complement, ""},
        {"a noun only", "punainen;51614:1", NounRole::Complement, "a"},
        {"another word's line", "punainen1;51614:5", NounRole::Complement, "a"},
        {"an object is no complement", "punainen;51614:5,51614:1", NounRole::Object, "a"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"on", "punainen"}, .english = {"is", "red"}});
        // The line is set by hand after placing, so the result does not depend on a dictionary
        // lookup.
        t.e.DictionaryLine = r.line;
        std::string article = "?";
        Choose_Article_For_Role(t.e, t.e.TargetIndex, r.role, article);
        EXPECT_EQ(article, r.want);
    }
}

// These rules come before the choice between "a" and "an". Where a row names a key, the source
// word is compared with it: "talo" equals its key and gets "the", and so does "maata", which is
// "maa" with "ta" added, while "taloa", with only "a" added, gets "a". A capital on the source
// word is enough to drop the article, even when the English is in lower case.
TEST(ArticleForSlotTest, FormsAndNeighboursThatDecide) {
    ExpectArticleRows({
        {"a name gets none", {.source = {"Helsinki"}, .english = {"Helsinki"}}, ""},
        {"an empty slot gets none", {.source = {"talo"}, .english = {""}}, ""},
        {"the dictionary form gets \"the\"",
         {.source = {"talo"}, .english = {"house"}, .entry_key = "talo"},
         "the"},
        {"a plural gets \"the\"", {.source = {"talot"}, .english = {"house"}, .plural = 1}, "the"},
        {"the partitive of the dictionary form",
         {.source = {"maata"}, .english = {"country"}, .entry_key = "maa"},
         "the"},
        {"another partitive", {.source = {"taloa"}, .english = {"house"}, .entry_key = "talo"}, "a"},
        {"a number word gets none", {.source = {"kolme"}, .english = {"three"}}, ""},
        {"after \"as\" none", {.source = {"talona"}, .english = {"house"}, .pending = "as"}, ""},
        {"a capitalised source word gets none", {.source = {"x", "Talo"}, .english = {"x", "house"}}, ""},
        {"after a verb phrase of several words none",
         {.source = {"on", "talo"}, .english = {"has been", "house"}, .codes = "03"},
         ""},
    });
}

// The whole object right after the verb of a command (the bare verb opening the sentence) or of a
// request ("voisitko", "voitko" and the infinitive, a question) is a thing both speakers know:
// "the", before even a first mention's "a". A statement, a past, "be" and a partitive keep the
// article they had.
TEST(ArticleForSlotTest, TheObjectOfACommandOrARequest) {
    // Source slot 6 is the separator after the third word, 2 * 3, so this makes a three-word
    // sentence a question. The two-word command further down needs slot 4 for the same.
    const std::vector<std::pair<int, std::string>> question = {{6, "?"}};
    // Every row sets the first mention, which alone would give "a". So "the" shows that the
    // command or request rule came first, and "a" shows that it held back. The near misses each
    // break one condition: "put" tagged as a past looks just like the command in English, "sees"
    // is not the bare verb, and "kirjaa" is a partitive. In the last row the codes stop at "95",
    // the modal's, so the infinitive that the object must follow is not recorded yet.
    ExpectArticleRows({
        {"a command's object",
         {.source = {"laita", "kirja"}, .english = {"put", "book"}, .codes = "03", .entry_key = "kirja"},
         "the",
         1},
        {"a command's object in the accusative",
         {.source = {"ota", "kirjan"}, .english = {"take", "book"}, .codes = "03", .entry_key = "kirja"},
         "the",
         1},
        {"a request's object",
         {.source = {"Voisitko", "avata", "ikkunan"},
          .english = {"could you", "open", "window"},
          .codes = "9503",
          .entry_key = "ikkuna",
          .source_slots = question},
         "the",
         1},
        {"\"voitko\"",
         {.source = {"Voitko", "antaa", "kyn\xE4n"},
          .english = {"can you", "give", "pencil"},
          .codes = "9503",
          .entry_key = "kyn\xE4",
          .source_slots = question},
         "the",
         1},
        {"a statement: the first mention's \"a\"",
         {.source = {"ostin", "kirjan"},
          .english = {"i bought", "book"},
          .codes = "03",
          .entry_key = "kirja"},
         "a",
         1},
        {"a past without a subject word: \"a\"",
         {.source = {"laittoi", "kirjan"},
          .english = {"put", "book"},
          .codes = "03",
          .tags = {{1, "pt"}},
          .entry_key = "kirja",
          .previous_tense = 1},
         "a",
         1},
        {"a third person opening the sentence is no command: \"a\"",
         {.source = {"N\xE4kee", "talon"}, .english = {"sees", "house"}, .codes = "03", .entry_key = "talo"},
         "a",
         1},
        {"a command asked as a question: \"a\"",
         {.source = {"laita", "kirja"},
          .english = {"put", "book"},
          .codes = "03",
          .entry_key = "kirja",
          .source_slots = {{4, "?"}}},
         "a",
         1},
        {"\"be\" has a complement: \"a\"",
         {.source = {"ole", "opettaja"},
          .english = {"be", "teacher"},
          .codes = "03",
          .entry_key = "opettaja"},
         "a",
         1},
        {"a partitive object: \"a\"",
         {.source = {"lue", "kirjaa"}, .english = {"read", "book"}, .codes = "03", .entry_key = "kirja"},
         "a",
         1},
        {"\"voisin\" is no request",
         {.source = {"Voisin", "avata", "ikkunan"},
          .english = {"i could", "open", "window"},
          .codes = "9503",
          .entry_key = "ikkuna",
          .source_slots = question},
         "a",
         1},
        {"after the request's modal itself no object yet",
         {.source = {"Voisitko", "avata", "ikkunan"},
          .english = {"could you", "open", "window"},
          .codes = "95",
          .entry_key = "ikkuna",
          .source_slots = question},
         "a",
         1},
    });
    // The same rule has to hold when the role is given. No first-mention flag is set here, so the
    // plain result is "a" and only the command turns it into "the". The first and third rows share
    // their whole context, which shows that the rule asks for the object role and not just for a
    // command before the noun.
    ExpectRoleRows({
        {"a command's object by its role",
         {.source = {"osta", "puhelin"},
          .english = {"buy", "new telephone"},
          .codes = "03",
          .entry_key = "puhelin"},
         NounRole::Object,
         "the"},
        {"... a statement's keeps \"a\"",
         {.source = {"ostin", "puhelimen"}, .english = {"i bought", "new telephone"}, .codes = "03"},
         NounRole::Object,
         "a"},
        {"... and a command's complement is no object",
         {.source = {"osta", "puhelin"},
          .english = {"buy", "new telephone"},
          .codes = "03",
          .entry_key = "puhelin"},
         NounRole::Complement,
         "a"},
    });
}

// Only "house" is placed; the look-ahead itself reads "ja koira" from the source, translates it
// and adds it to slot 1. The article changes too: "house" alone with this key gets "a", the pair
// gets "the".
TEST(ArticleForSlotTest, CoordinatedNextNounJoinsTheSlot) {
    RuleEngine t;
    t.Place({.source = {"talo", "ja", "koira"}, .index = 1, .english = {"house"}, .entry_key = "xxx"});
    std::string article;
    Choose_Article_For_Slot(t.e, t.e.TargetIndex, article);
    EXPECT_EQ(article, "the");
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.W(1), "house and dog");
    // The source index has moved from 1 to 5, the slot of the third word (2 * 3 - 1). Had it
    // stayed, "ja koira" would be translated again after the pair.
    EXPECT_EQ(t.e.SourceIndex, 5);
}

// The look-ahead has to read "juosta" before it can see a verb, so a refusal must leave no trace:
// the slot, both indexes and the article are those of "house" alone.
TEST(ArticleForSlotTest, CoordinatedVerbIsRefused) {
    RuleEngine t;
    t.Place({.source = {"talo", "tai", "juosta"}, .index = 1, .english = {"house"}, .entry_key = "xxx"});
    std::string article;
    Choose_Article_For_Slot(t.e, t.e.TargetIndex, article);
    EXPECT_EQ(article, "a");
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.W(1), "house");
    // An index left further on would lose "tai juosta" from the translation.
    EXPECT_EQ(t.e.SourceIndex, 1);
}

// An article counts only as a whole word with something after it. So "another day" keeps its "an",
// a slot that is just "the" is not emptied, and the second "the" of "the man in the house" stays.
// The capital in "An apple" makes no difference to the match.
TEST(ArticleForSlotTest, StripLeadingArticle) {
    struct Row {
        const char* slot;
        const char* want;
    };
    for (const Row& r : {Row{"the man in the house", "man in the house"}, Row{"a data set", "data set"},
                         Row{"An apple", "apple"}, Row{"another day", "another day"}, Row{"house", "house"},
                         Row{"the", "the"}}) {
        SCOPED_TRACE(r.slot);
        RuleEngine t;
        t.Place({.source = {"x"}, .english = {r.slot}});
        Strip_Leading_Article(t.e, t.e.TargetIndex);
        EXPECT_EQ(t.W(1), r.want);
    }
}

} // namespace
} // namespace ombrix::testing

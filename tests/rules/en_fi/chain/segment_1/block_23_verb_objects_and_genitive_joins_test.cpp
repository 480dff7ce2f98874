// Twenty-third block of the chain: verb objects, genitive joins, progressives and phrase fixes.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Verb_Object_And_Genitive_Join_Rules;

// clang-format off
TEST(VerbObjectRules, ObjectsAndJoins) {
    // A join puts several words into one slot. In "house for man came" the genitive "miehen" goes
    // before "talo", three slots become one, the position steps back by 4 and "019001" shrinks to
    // "08"; with "niin" in front the codes no longer match as a whole. The tags hold two
    // characters per word like the codes, so the two blanks in the "please" row cover "ole hyvä
    // ja" and "iv" falls on "sulje". The article never reaches the target, so it is the source
    // that separates "ovet" (close the doors) from "kirjoja" (buy books).
    Expect_Block(Apply_Verb_Object_And_Genitive_Join_Rules, {
        {"a noun after for moves to the front", "house for man came", {"talo", "for", "mies", "tulla"}, "019001",
         {.word_class = 3}, {.target = {{"miehen talo", "tulla"}}, .codes = "08", .target_step = -4}},
        {"the same codes after another word", "so house for man came", {"niin", "talo", "for", "mies", "tulla"},
         "08019001", {.word_class = 3}},
        {"a noun object", "see house", {"n\xE4hd\xE4", "talo"}, "03", {},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "talon"}}, .codes = "0301"}},
        {"lis\xE4 is no object", "get more", {"saada", "lis\xE4"}, "03", {}},
        // a definite plural object: the nominative plural
        {"a definite plural object", "see the houses", {"n\xE4hd\xE4", "talo"}, "03", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "talot"}}, .codes = "0301"}, 3},
        // the object after the allative person of a verb of giving
        {"an object after the person", "give me book", {"antoi", "minulle", "kirja"}, "0308", {},
         {.exit = Flow::Leave, .target = {{"antoi", "minulle", "kirjan"}}, .codes = "030801"}},
        {"a mass noun after the person", "give us money", {"antaa", "meille", "raha"}, "0308", {},
         {.exit = Flow::Leave, .target = {{"antaa", "meille", "rahaa"}}, .codes = "030801"}},
        {"an adverb is no person", "give now book", {"antoi", "nyt", "kirja"}, "0308", {}},
        // the object of an opening imperative (tag "iv") is the nominative, in both numbers
        {"the object of an imperative", "close door", {"sulje", "ovi"}, "03", {.tags = "iv"},
         {.exit = Flow::Leave, .target = {{"sulje", "ovi"}}, .codes = "0301"}},
        {"a plural object of an imperative", "close the doors", {"sulje", "ovi"}, "03", {.plural = 1, .tags = "iv"},
         {.exit = Flow::Leave, .target = {{"sulje", "ovet"}}, .codes = "0301"}, 3},
        {"a plural object of an imperative without a determiner", "buy books", {"osta", "kirja"}, "03",
         {.plural = 1, .tags = "iv"}, {.exit = Flow::Leave, .target = {{"osta", "kirjoja"}}, .codes = "0301"}},
        {"the object of an imperative after please", "please close door", {"ole hyv\xE4 ja", "sulje", "ovi"},
         "0803", {.tags = "  iv"}, {.exit = Flow::Leave, .target = {{"ole hyv\xE4 ja", "sulje", "ovi"}}, .codes = "080301"}},
        {"an adjective object", "see big", {"n\xE4hd\xE4", "iso"}, "03", {.word_class = 5},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "ison"}}, .codes = "0305"}},
        // the noun of an adjective object in the genitive takes the genitive too (ison talon); a
        // plural noun, and an adjective left in the nominative, leave it to the later rules
        {"the noun of a genitive adjective object", "see big house", {"n\xE4hd\xE4", "ison", "talo"}, "0305", {},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "ison", "talon"}}, .codes = "030501"}},
        {"a plural noun of an adjective object", "see big houses", {"n\xE4hd\xE4", "ison", "talo"}, "0305",
         {.plural = 1}},
        {"the noun of an adjective in the nominative", "see big house", {"n\xE4hd\xE4", "iso", "talo"}, "0305", {}},
        {"a noun after a verb and its object", "see house roof", {"n\xE4hd\xE4", "talon", "katto"}, "0301", {},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "talon katon"}}, .target_step = -2}},
        {"a noun after of and a noun", "roof of house window", {"katto", "of", "talo", "ikkuna"}, "019101", {},
         {.exit = Flow::Leave, .target = {{"katto", "of", "talo ikkunan"}}, .target_step = -2}},
    });
}

// The object in the partitive: after a negated verb, after a verb whose action reaches no end,
// a mass noun or a plural without a determiner. A definite mass noun and a name left as typed
// keep the genitive.
TEST(VerbObjectRules, PartitiveObjects) {
    // Negation may share the verb's slot ("eivät ostaisi") or stand in a slot of its own ("ei",
    // "puhu"), and it outweighs the verb: "nähdä" takes "talon", but "ei näe" takes "taloa".
    // Articles exist only in the source, hence the explicit source position in rows such as "drank
    // the coffee", where the noun is word 3 but target word 2. There "the" gives "kahvin" instead
    // of "kahvia", and "a" leaves "auto" alone after "minulla on". In a slot of several words only
    // the measure changes: "kupillinen teetä" becomes "kupillisen teetä". "n\xE4" "e" is split
    // because "e" is a hex digit.
    Expect_Block(Apply_Verb_Object_And_Genitive_Join_Rules, {
        {"the object of a negated conditional", "not buy car", {"eiv\xE4t ostaisi", "auto"}, "03", {},
         {.exit = Flow::Leave, .target = {{"eiv\xE4t ostaisi", "autoa"}}, .codes = "0301"}},
        {"the object of a conditional", "buy car", {"ostaisivat", "auto"}, "03", {},
         {.exit = Flow::Leave, .target = {{"ostaisivat", "auton"}}, .codes = "0301"}},
        {"the object of a negated verb", "not speak Finnish", {"ei", "puhu", "suomi"}, "7803", {},
         {.exit = Flow::Leave, .target = {{"ei", "puhu", "suomea"}}, .codes = "780301"}},
        {"any noun after a negated verb", "not see house", {"ei", "n\xE4" "e", "talo"}, "7803", {},
         {.exit = Flow::Leave, .target = {{"ei", "n\xE4" "e", "taloa"}}, .codes = "780301"}},
        {"the object of puhua", "speak English", {"puhun", "englanti"}, "03", {},
         {.exit = Flow::Leave, .target = {{"puhun", "englantia"}}, .codes = "0301"}},
        {"the object of rakastaa", "love music", {"rakastaa", "musiikki"}, "03", {},
         {.exit = Flow::Leave, .target = {{"rakastaa", "musiikkia"}}, .codes = "0301"}},
        {"a mass noun", "drink coffee", {"juon", "kahvi"}, "03", {},
         {.exit = Flow::Leave, .target = {{"juon", "kahvia"}}, .codes = "0301"}},
        {"a definite mass noun", "drank the coffee", {"joi", "kahvi"}, "03", {},
         {.exit = Flow::Leave, .target = {{"joi", "kahvin"}}, .codes = "0301"}, 3},
        {"a plural object", "read books", {"luen", "kirja"}, "03", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"luen", "kirjoja"}}, .codes = "0301"}},
        {"a name left as typed", "love Oslo", {"rakastan", "Oslo"}, "03", {},
         {.exit = Flow::Leave, .target = {{"rakastan", "Oslon"}}, .codes = "0301"}},
        // the object of a question's verb after its subject pronoun
        {"the object of a question", "do you speak Finnish ?", {"puhutko", "sin\xE4", "suomi"}, "8829", {},
         {.exit = Flow::Leave, .target = {{"puhutko", "sin\xE4", "suomea"}}, .codes = "882901"}, 4},
        {"no question", "do you speak Finnish .", {"puhutko", "sin\xE4", "suomi"}, "8829", {}, {}, 4},
        // a measure and what it holds: the measure in the genitive
        {"a cup of tea", "want cup of tea", {"haluan", "kupillinen teet\xE4"}, "03",
         {.source_word = "cup of tea"},
         {.exit = Flow::Leave, .target = {{"haluan", "kupillisen teet\xE4"}}, .codes = "0301"}, 2},
        // what a possessor owns right after have
        {"a mass noun owned", "I have time", {"minulla on", "aika"}, "88", {},
         {.exit = Flow::Leave, .target = {{"minulla on", "aikaa"}}, .codes = "8801"}, 3},
        {"a plural owned", "they have children", {"heill\xE4 on", "lapsi"}, "88", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"heill\xE4 on", "lapsia"}}, .codes = "8801"}, 3},
        {"a counted noun owned", "I have a car", {"minulla on", "auto"}, "88", {}, {}, 4},
    });
}

// The -minen form becomes -massa in two settings: right after the first noun, with codes "01", and
// after an object pronoun that follows a verb, with codes "0329". Either way the word leaves with
// the pair "03", the one verbs get, so the words after it meet a verb and not a noun. The test on
// the ending has to spare "ihminen", which would otherwise be cut to "ih" and come out as
// "ihmassa".
TEST(VerbObjectRules, ProgressivesAndPhraseFixes) {
    // The phrase fixes mostly repair a slot already written and let the current word go on. "to"
    // keeps its slot between "aikoa" and "ostaa", so the rule looks two words back; where the
    // subject shares the slot, as in "se on menossa", "se" has to survive. "että" turns into "sen"
    // only once the noun "talo" follows it. The "jos" row changes no word: the preposition's pair
    // "90" becomes "08" and the pair of "jos" is added, giving "0808". "onko se" becomes "se on"
    // only if the full stop comes next, so "is it big ." keeps it.
    Expect_Block(Apply_Verb_Object_And_Genitive_Join_Rules, {
        {"a progressive after the first noun", "dog playing", {"koira", "pelaaminen"}, "01", {},
         {.exit = Flow::Leave, .target = {{"koira", "pelaamassa"}}, .codes = "0103"}},
        {"ihminen after the first noun", "dog being", {"koira", "ihminen"}, "01", {}},
        {"a progressive after an object pronoun", "see him playing", {"n\xE4hd\xE4", "him", "pelaaminen"}, "0329", {},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "him", "pelaamassa"}}, .codes = "032903"}},
        {"going to: intention", "are going to buy", {"ovat menn\xE4m\xE4ss\xE4", "to", "ostaa"}, "0890",
         {.word_class = 3, .tense = 1}, {.target = {{"aikoa", "to", "ostaa"}}, .tense = 0}},
        {"it is going to", "it is going to buy", {"se on menossa", "to", "ostaa"}, "0890", {.word_class = 3},
         {.target = {{"se aikoa", "to", "ostaa"}}}},
        {"ett\xE4 as an object", "know that house", {"tiet\xE4\xE4", "ett\xE4", "talo"}, "0308", {},
         {.target = {{"tiet\xE4\xE4", "sen", "talo"}}}},
        {"jos after a preposition", "in if", {"in", "jos"}, "90", {.word_class = 8},
         {.exit = Flow::Leave, .codes = "0808"}},
        {"onko se closing the sentence", "is it .", {"is", "onko se"}, "95", {.word_class = 9},
         {.target = {{"is", "se on"}}}},
        {"onko se earlier", "is it big .", {"is", "onko se"}, "95", {.word_class = 9}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing

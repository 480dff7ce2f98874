// Verb constructions on real verbs: the third infinitive, the necessive and the passive or
// perfect after an untranslated auxiliary.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Shared by the two tests whose expected form depends on the verb alone. A verb may be a phrase:
// its first word is inflected and the rest follows unchanged, as in "pitää huolta" to "pitämässä
// huolta".
struct InfinitiveCase {
    const char* what;
    std::string verb;
    // The flag the rule should hand back: 1 when it acted, 0 when no row matched and the verb went
    // through whole.
    int fired;
    std::string form;
};

TEST(ThirdInfinitive, InessiveOfTheInfinitive) {
    const InfinitiveCase cases[] = {
        {"-aa", "ostaa", 1, "ostamassa"},
        {"-ua", "puhua", 1, "puhumassa"},
        {"-la", "tulla", 1, "tulemassa"},
        {"-l\xE4", "k\xE4vell\xE4", 1, "k\xE4velem\xE4ss\xE4"},
        {"a phrase", "pit\xE4\xE4 huolta", 1, "pit\xE4m\xE4ss\xE4 huolta"},
        // -da, -ta and -tä take the verb's stem, not the whole infinitive
        {"juoda, not juodamassa", "juoda", 1, "juomassa"},
        {"haluta", "haluta", 1, "haluamassa"},
        {"tavata", "tavata", 1, "tapaamassa"},
        // no row: the word stays whole, the rest attached
        {"mennä", "menn\xE4", 0, "menn\xE4"},
        {"mennä, a phrase", "menn\xE4 ulos", 0, "menn\xE4 ulos"},
    };
    for (const InfinitiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedFormsEngine t;
        Put_Words(t.e, {"he", "on", c.verb}, {"he", "is", "buying"});
        // Two digits stand for one word, so "0195" covers "he" and "on" only. The verb's own code
        // is still pending in WordClass, and the rule adds it when it fires.
        t.e.ClassCodes = "0195";
        t.e.WordClass = 3;
        // Starts at a value that is neither result, so a rule that forgets to write 0 when it does
        // not act fails here too.
        int fired = -1;
        Make_Third_Infinitive_Inessive(t.e, fired);
        EXPECT_EQ(fired, c.fired);
        // Target words sit in the odd slots 1, 3 and 5, so slot 5 holds the third word, the verb.
        EXPECT_EQ(t.e.TargetWords[5], c.form);
        // Firing appends class 3 as "03"; otherwise the codes must stay untouched, leaving the
        // verb still to be coded.
        EXPECT_EQ(t.e.ClassCodes, c.fired ? "019503" : "0195");
    }
}

TEST(ThirdInfinitive, IllativeAfterToTakesTheToSlot) {
    const InfinitiveCase cases[] = {
        {"ostaa", "ostaa", 1, "ostamaan"},
        {"tietää", "tiet\xE4\xE4", 1, "tiet\xE4m\xE4\xE4n"},
        {"syödä",
         "sy\xF6"
         "d\xE4",
         1, "sy\xF6m\xE4\xE4n"},
        {"a phrase", "pit\xE4\xE4 huolta", 1, "pit\xE4m\xE4\xE4n huolta"},
    };
    for (const InfinitiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedFormsEngine t;
        Put_Words(t.e, {"menen", "to", c.verb}, {"go", "to", "buy"});
        t.e.ClassCodes = "0390";
        t.e.WordClass = 3;
        int fired = 0;
        Make_Third_Infinitive_Illative(t.e, fired);
        EXPECT_EQ(fired, 1);
        // The slot of "to" is emptied, not removed, so the verb stays the third word.
        Expect_Target_Words(t.e, {"menen", "", c.form});
        // The code of "to" changes from 90 to 88 and the verb's 03 is appended: "0390" becomes
        // "038803".
        EXPECT_EQ(t.e.ClassCodes, "038803");
    }
}

// After an English verb that takes the first infinitive the verb keeps its base form and the
// "to" goes all the same (haluan ostaa, yritti ostaa).
TEST(ThirdInfinitive, AfterWantOrTryTheVerbKeepsItsFirstInfinitive) {
    for (const char* english : {"want", "tried", "likes", "decided"}) {
        SCOPED_TRACE(english);
        GeneratedFormsEngine t;
        // The Finnish words are the same in every pass; only the English verb differs, inflected
        // forms included, so the choice must come from the source word.
        Put_Words(t.e, {"haluan", "to", "ostaa"}, {english, "to", "buy"});
        t.e.ClassCodes = "0390";
        t.e.WordClass = 3;
        int fired = 0;
        Make_Third_Infinitive_Illative(t.e, fired);
        // The rule reports that it fired although the verb is unchanged, because it has still
        // emptied "to" and written the codes.
        EXPECT_EQ(fired, 1);
        Expect_Target_Words(t.e, {"haluan", "", "ostaa"});
        EXPECT_EQ(t.e.ClassCodes, "038803");
    }
}

struct NecessiveCase {
    const char* what;
    std::string auxiliary;
    std::string verb;
    std::string auxiliary_after;
    std::string verb_after;
    // The rule returns no flag, so the codes show whether it acted: "010808" when the verb became
    // a participle, "0108" when it was left alone.
    std::string codes;
};

TEST(Necessive, OnAndThePassivePresentParticiple) {
    const NecessiveCase cases[] = {
        {"must", "minun on oltava", "ostaa", "minun on", "ostettava", "010808"},
        {"on", "on", "menn\xE4", "on", "ment\xE4v\xE4", "010808"},
        {"pakko in the middle", "on pakko olla", "ostaa", "on olla", "ostettava", "010808"},
        {"on pakko", "on pakko", "ostaa", "on pakko", "ostaa", "0108"},
    };
    for (const NecessiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedFormsEngine t;
        // The English side is fixed for all rows, which leaves the Finnish auxiliary phrase to
        // decide the outcome.
        Put_Words(t.e, {"min\xE4", c.auxiliary, c.verb}, {"I", "must", "buy"});
        t.e.ClassCodes = "0108";
        t.e.WordClass = 3;
        Make_Finnish_Necessive(t.e);
        Expect_Target_Words(t.e, {"min\xE4", c.auxiliary_after, c.verb_after});
        EXPECT_EQ(t.e.ClassCodes, c.codes);
    }
}

struct PassiveCase {
    const char* what;
    std::string auxiliary;
    std::string verb;
    int fired;
    // Two words are expected where auxiliary and verb merge into one passive form, three where the
    // auxiliary keeps its slot.
    std::vector<std::string> after;
    // TargetIndex afterwards: 5 with three words, 3 once the merge has given up a slot.
    int index;
    std::string codes;
};

TEST(Passive, PerfectOrPassiveAfterAnUntranslatedAuxiliary) {
    // The literal is split because a hex escape takes in every hex digit after it, and the "d"
    // would otherwise join \xF6.
    const std::string syoda = "sy\xF6"
                              "d\xE4";
    // For "has" and "had" the auxiliary becomes "on" and the codes stay "0195". For the merged
    // passive, 03 replaces the auxiliary's 95, giving "0103". "been" matches neither and changes
    // nothing, so only the flag and the words tell it from the perfect.
    const PassiveCase cases[] = {
        {"Has", "Has", syoda, 1, {"se", "on", "sy\xF6nyt"}, 5, "0195"},
        {"had, a phrase", "had", "pit\xE4\xE4 huolta", 1, {"se", "on", "pit\xE4nyt huolta"}, 5, "0195"},
        // the repairs of the sentence make ostettaan read ostetaan
        {"is", "is", "ostaa", 1, {"se", "ostettaan"}, 3, "0103"},
        {"are, front", "are", syoda, 1, {"se", "sy\xF6t\xE4\xE4n"}, 3, "0103"},
        {"were", "were", "ostaa", 1, {"se", "ostettiin"}, 3, "0103"},
        {"is, a phrase", "is", "pit\xE4\xE4 huolta", 1, {"se", "pidett\xE4\xE4n huolta"}, 3, "0103"},
        {"been", "been", "ostaa", 0, {"se", "been", "ostaa"}, 5, "0195"},
    };
    for (const PassiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedFormsEngine t;
        // The auxiliary is the same English word on both sides, which is how an untranslated word
        // looks to the rule.
        Put_Words(t.e, {"se", c.auxiliary, c.verb}, {"it", c.auxiliary, "bought"});
        t.e.ClassCodes = "0195";
        t.e.WordClass = 3;
        int fired = -1;
        Make_Finnish_Passive(t.e, fired);
        EXPECT_EQ(fired, c.fired);
        Expect_Target_Words(t.e, c.after);
        EXPECT_EQ(t.e.TargetIndex, c.index);
        EXPECT_EQ(t.e.ClassCodes, c.codes);
    }
}


// A subject pronoun before the auxiliary of a passive stayed English (I n�htiin): it is the
// object of the Finnish passive, in its accusative.
TEST(Passive, SubjectPronounBeforeThePassiveIsItsObject) {
    struct Row {
        const char* subject;
        const char* auxiliary;
        // The first two digits belong to the subject. Both they and the word itself matter: "talo"
        // fails on its code 01, "one" has 29 but is not a listed pronoun.
        const char* codes;
        const char* object;
    };
    const Row rows[] = {
        {"I", "was", "2995", "minut"},
        {"they", "were", "2995", "heid\xE4t"},
        {"She", "is", "2995", "h\xE4net"},
        {"h\xE4n", "was", "2995", "h\xE4net"},
        // a noun, or a word of the pronoun code that is no subject pronoun, stays
        {"talo", "was", "0195", "talo"},
        {"one", "was", "2995", "one"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.subject);
        GeneratedFormsEngine t;
        Put_Words(t.e, {r.subject, r.auxiliary, "ostaa"}, {r.subject, r.auxiliary, "bought"});
        t.e.ClassCodes = r.codes;
        t.e.WordClass = 3;
        int fired = -1;
        Make_Finnish_Passive(t.e, fired);
        // The passive fires in every row, also where the subject stays as it was, so the flag says
        // nothing about the pronoun.
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), r.object);
    }
}

} // namespace
} // namespace ombrix::testing

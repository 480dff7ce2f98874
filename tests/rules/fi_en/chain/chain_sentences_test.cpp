// Whole sentences through the whole Finnish-to-English chain on the generated data, where the
// stages meet: what the stages give together, and (disabled) what they do not give yet.
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// The "does" that a question word holds back is never written before "is" or a modal, and a
// "do" after a modal keeps its base form.
TEST(ChainSentencesTest, QuestionsTakeNoDoesBeforeBeOrAModal) {
    struct Row {
        const char* text;
        const char* contains; // lower case
    };
    const Row rows[] = {
        {"Mik\xE4 talo on iso?", "house is big?"},
        {"Ja mik\xE4 talo on iso?", "house is big?"},
        {"Tied\xE4tk\xF6, mit\xE4 h\xE4n voi tehd\xE4?", "he can do?"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
        EXPECT_EQ(got.find("does is"), std::string::npos) << got;
        EXPECT_EQ(got.find("can does"), std::string::npos) << got;
    }
}

// A negated verb after "I", "you" or "we" takes "do not" ("have not"); a third person and a noun keep "does not".
TEST(ChainSentencesTest, NegatedVerbTakesThePersonOfItsSubject) {
    struct Row {
        const char* text;
        const char* contains; // lower case
    };
    const Row rows[] = {
        {"Min\xE4 en tied\xE4.", "i do not know"},
        {"Me emme tied\xE4.", "we do not know"},
        {"Sin\xE4 et tied\xE4 sit\xE4.", "you do not know"},
        {"H\xE4n ei tied\xE4.", "he does not know"},
        {"Poika ei mene.", "boy does not go"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

// "Mik\xE4" and "mitk\xE4" before a noun ask which one: no article after "which".
TEST(ChainSentencesTest, MikaBeforeANounIsWhich) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Mik\xE4 talo on iso?"), "which house is big?");
    EXPECT_EQ(p.TranslateFinnish("Mitk\xE4 talot ovat isoja?"), "which houses are big?");
    EXPECT_EQ(p.TranslateFinnish("Mik\xE4 t\xE4m\xE4 on?"), "what is this?");
}

TEST(ChainSentencesTest, APossessorAndItsNounBeforeOnAreTheSubject) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("H\xE4nen auto on uusi."), "his car is new.");
}

// The noun in -nsa after the possessor pronoun its suffix agrees with is the possessed noun, no
// genitive attribute: "on" after it stays the verb.
TEST(ChainSentencesTest, APossessorAndItsNounInNsaBeforeOnAreTheSubject) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("H\xE4nen autonsa on uusi."), "his car is new.");
    EXPECT_EQ(p.TranslateFinnish("Heid\xE4n autonsa on uusi."), "their car is new.");
}

// "kesken" closing the clause after "jäädä" has no noun to stand after: the work is left
// unfinished, and "jäi" is the past of "jäädä".
TEST(ChainSentencesTest, JaiKeskenIsLeftUnfinished) {
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("Ty\xF6 j\xE4i kesken.");
    EXPECT_EQ(got.find("between"), std::string::npos) << got;
    EXPECT_EQ(got.find("j\xE4i"), std::string::npos) << got;
    EXPECT_NE(got.find("unfinished."), std::string::npos) << got;
}

// Disabled: the rules give "in the house is car and bicycle.". No rule of the chain turns an
// inessive, "on" and the noun after it into "there is"; the hyphenated pair itself comes out as
// "car and bicycle".
TEST(ChainSentencesTest, DISABLED_AnInessiveBeforeOnTakesThereIs) {
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("Talossa on auto- ja polkupy\xF6r\xE4.");
    EXPECT_NE(got.find("car and bicycle"), std::string::npos) << got;
    EXPECT_NE(got.find("there is"), std::string::npos) << got;
}

// Disabled: the rules give "fire" for "tuli" in all of these. The word stage finds "tuli" as the
// noun "fire" in the dictionary, so the inflection analysis, whose rule reads "tuli" after a noun
// as the past of "tulla", never sees it, and no stage of the chain reads "fire" as a verb.
TEST(ChainSentencesTest, DISABLED_TuliAfterItsSubjectIsCame) {
    const char* const rows[] = {
        "Se tuli talosta.",
        "Poika tuli kotiin.",
        "Lis\xE4ksi h\xE4n tuli kotiin.",
    };
    BuiltProgram p;
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        const std::string got = p.TranslateFinnish(text);
        EXPECT_NE(got.find("came"), std::string::npos) << got;
        EXPECT_EQ(got.find("fire"), std::string::npos) << got;
    }
}

} // namespace
} // namespace ombrix::testing

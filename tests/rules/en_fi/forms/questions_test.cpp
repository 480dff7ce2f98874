// Yes/no questions: the verb with -ko/-k√∂ in the do-word's slot, with or without a person ending.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::string kSyoda = "sy\xF6"
                           "d\xE4";

struct KoCase {
    const char* what;
    std::vector<std::string> target; // do-word, subject, verb
    std::string tags;
    int subject_plural;
    // what the call leaves
    std::string do_slot;
    std::string subject; ///< the pronoun's slot afterwards: the pronoun in Finnish
};

TEST(KoQuestion, VerbAfterANounSubjectGoesIntoTheDoWordsSlot) {
    const KoCase cases[] = {
        {"do, back vowels", {"do", "koirat", "juoda"}, "47", 0, "juoko"},
        {"do, front vowels", {"do", "koirat", kSyoda}, "47", 0, "sy\xF6k\xF6"},
        {"do, plural subject", {"do", "koirat", "juoda"}, "47", 1, "juovatko"},
        {"do, plural, front", {"do", "koirat", kSyoda}, "47", 1, "sy\xF6v\xE4tk\xF6"},
        {"did: the past stem", {"did", "koira", "juoda"}, "48", 0, "joiko"},
    };
    for (const KoCase& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedFormsEngine t;
        Put_Words(t.e, c.target, {"do", "dogs", "bark", "?"}, 3);
        t.e.WordTags = c.tags + "        ";
        t.e.ClassCodes = "0301";
        t.e.WordClass = 3;
        t.e.SubjectPlural = c.subject_plural;
        int fired = -1;
        Make_Ko_Question(t.e, fired);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(t.e.TargetWords[1], c.do_slot);
        EXPECT_EQ(t.e.TargetIndex, 3);
        EXPECT_EQ(Left(t.e.WordTags, 2), "  ");
        EXPECT_EQ(t.e.SourceWords[6], ", ");
    }
}

TEST(KoQuestion, TwoVerbsTakeAFixedPresentStem) {
    for (const auto& [verb, stem] : {std::pair{"taipua", "puu"}, std::pair{"rikkoa", "koo"}}) {
        SCOPED_TRACE(verb);
        GeneratedFormsEngine t;
        t.Fill(verb, kVerbParts);
        const std::string expected = Left(verb, Len(verb) - t.e.InflectionCut) + stem + "ko";
        Put_Words(t.e, {"do", "oksa", verb}, {"do", "branches", "bend", "?"}, 3);
        t.e.WordTags = "47        ";
        t.e.ClassCodes = "0301";
        t.e.WordClass = 3;
        int fired = -1;
        Make_Ko_Question(t.e, fired);
        EXPECT_EQ(t.e.TargetWords[1], expected);
    }
}

TEST(KoQuestion, DoWordIsTaggedAtTheStartOfAQuestion) {
    struct Row {
        const char* word;
        int tense;
        int fired;
        std::string tag;
        std::string codes;
    };
    for (const Row& r : {Row{"Do", 0, 1, "47", "03"}, Row{"did", 0, 1, "48", "03"}, Row{"do", 1, 0, "  ", ""},
                         Row{"Dogs", 0, 0, "  ", ""}}) {
        SCOPED_TRACE(r.word);
        FormsEngine t;
        Put_Words(t.e, {LCase(r.word)}, {r.word, "dogs", "bark", "?"}, 1);
        t.e.WordTags = "      ";
        t.e.Tense = r.tense;
        int fired = -1;
        Make_Ko_Question(t.e, fired);
        EXPECT_EQ(fired, r.fired);
        EXPECT_EQ(Left(t.e.WordTags, 2), r.tag);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
    }
}

TEST(KoQuestion, VerbAfterAnUntaggedWordIsLeftAlone) {
    FormsEngine t;
    Put_Words(t.e, {"ja", "koirat", "haukkua"}, {"and", "dogs", "bark", "?"}, 3);
    t.e.WordTags = "          ";
    t.e.ClassCodes = "0301";
    t.e.WordClass = 3;
    int fired = -1;
    Make_Ko_Question(t.e, fired);
    EXPECT_EQ(fired, 0);
    Expect_Target_Words(t.e, {"ja", "koirat", "haukkua"});
    EXPECT_EQ(t.e.TargetIndex, 5);
}

struct PersonCase {
    const char* what;
    std::string verb;
    std::string do_code; ///< "do" or "dd"
    std::string pronoun;
    std::string do_slot;
    std::string subject; ///< the pronoun's slot afterwards: the pronoun in Finnish
};

TEST(QuestionPersonSuffix, PersonEndingAndCliticInTheVerbsHarmony) {
    const PersonCase cases[] = {
        {"we, back vowels", "ostaa", "do", "We", "ostammeko", "me"},
        {"you, front vowels", kSyoda, "do", "you", "sy\xF6tk\xF6", "sin\xE4"},
        {"I, front vowels", kSyoda, "do", "I", "sy\xF6nk\xF6", "min\xE4"},
        {"they", "ostaa", "do", "they", "ostavatko", "he"},
        // the third person singular of the present on its own stem, with its long vowel
        {"she keeps -ko", "ostaa", "do", "she", "ostaako", "h\xE4n"},
        {"he, a verb of two grades", "tehd\xE4", "do", "he", "tekeek\xF6", "h\xE4n"},
        {"they, a verb of two grades", "tehd\xE4", "do", "they", "tekev\xE4tk\xF6", "he"},
        // the first and second persons take the weak past stem: otin, not ottin
        {"did I take", "ottaa", "dd", "I", "otinko", "min\xE4"},
        {"did you take", "ottaa", "dd", "you", "otitko", "sin\xE4"},
        {"did we take", "ottaa", "dd", "we", "otimmeko", "me"},
        {"did they take: strong", "ottaa", "dd", "they", "ottivatko", "he"},
        {"did she take: strong", "ottaa", "dd", "she", "ottiko", "h\xE4n"},
        // the weak grade the present shows, whatever the past's consonants (the past's stem
        // gave "n\xE4kitk\xF6", "tekimmek\xF6")
        {"did you see", "n\xE4hd\xE4", "dd", "you", "n\xE4itk\xF6", "sin\xE4"},
        {"did we do", "tehd\xE4", "dd", "we", "teimmek\xF6", "me"},
        {"did he see: strong", "n\xE4hd\xE4", "dd", "he", "n\xE4kik\xF6", "h\xE4n"},
        // a word coded as a pronoun that is no English subject pronoun stays
        {"one", "ostaa", "do", "one", "ostaako", "one"},
    };
    for (const PersonCase& c : cases) {
        SCOPED_TRACE(c.what);
        GeneratedFormsEngine t;
        Put_Words(t.e, {"do", c.pronoun, c.verb}, {"do", c.pronoun, "buy", "?"}, 3);
        t.e.WordTags = "47        ";
        t.e.ClassCodes = c.do_code + "29";
        t.e.WordClass = 3;
        int fired = 0;
        Make_Question_Person_Suffix(t.e, fired);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(t.e.TargetWords[1], c.do_slot);
        // the subject after the verb was left in English (Sˆiv‰tkˆ they?)
        EXPECT_EQ(t.e.TargetWords[3], c.subject);
        EXPECT_EQ(t.e.ClassCodes, "8829");
        EXPECT_EQ(Left(t.e.WordTags, 2), "  ");
        EXPECT_EQ(t.e.TargetIndex, 3);
    }
}

// A noun subject after "do" is plural, and so is the verb; after "does" the verb carries the -s
// mark and stays singular (Haukkuvatko koirat?, Haukkuuko koira?).
TEST(QuestionPersonSuffix, ANounSubjectAfterDoTakesThePluralVerb) {
    struct Row {
        const char* what;
        int plural_flag;
        const char* do_slot;
    };
    for (const Row& r : {Row{"do the dogs", 0, "ostavatko"}, Row{"does the dog", 1, "ostaako"}}) {
        SCOPED_TRACE(r.what);
        GeneratedFormsEngine t;
        Put_Words(t.e, {"do", "koirat", "ostaa"}, {"do", "dogs", "buy", "?"}, 3);
        t.e.WordTags = "47        ";
        t.e.ClassCodes = "do01";
        t.e.WordClass = 3;
        t.e.PluralFlag = r.plural_flag;
        int fired = 0;
        Make_Question_Person_Suffix(t.e, fired);
        EXPECT_EQ(fired, 1);
        EXPECT_EQ(t.e.TargetWords[1], r.do_slot);
        EXPECT_EQ(t.e.TargetWords[3], "koirat");
    }
}

TEST(QuestionPersonSuffix, MultiwordVerbLeavesItsRestAsAnAdverbialWord) {
    GeneratedFormsEngine t;
    Put_Words(t.e, {"do", "you", "pit\xE4\xE4 huolta"}, {"do", "you", "care", "?"}, 3);
    t.e.WordTags = "          ";
    t.e.ClassCodes = "do29";
    t.e.WordClass = 3;
    int fired = 5; // neither cleared nor set
    Make_Question_Person_Suffix(t.e, fired);
    EXPECT_EQ(fired, 5);
    Expect_Target_Words(t.e, {"pid\xE4tk\xF6", "sin\xE4", "huolta"});
    EXPECT_EQ(t.e.WordClass, 8);
    EXPECT_EQ(t.e.TargetIndex, 5);
}

} // namespace
} // namespace ombrix::testing

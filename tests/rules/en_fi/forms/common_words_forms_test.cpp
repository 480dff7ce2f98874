// Every form the Finnish form builders make for the dictionary's most frequent verbs and nominals,
// on the generated tables, judged by libvoikko: persons and tenses, participles, the passive, the
// third infinitive, and the cases the prepositions give.
#include "common_words.h"
#include "forms_fixture.h"
#include "grammar_sections.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

using grammar::Word;

grammar::Analyser& Voikko() {
    static grammar::Analyser a;
    return a;
}

/// The most frequent verbs and nominals of the dictionary, as the grammar generator ranks them.
struct CommonWords {
    std::vector<Word> verbs, nominals;
};

const CommonWords& Common() {
    static const CommonWords words = [] {
        CommonWords w;
        std::string error;
        const std::vector<Word> headwords =
            grammar::Read_Headwords("/usr/share/dictd/freedict-fin-eng.index", error);
        const auto counts =
            grammar::Count_Dictionary_Words(grammar::kEnglishFinnishIndex, grammar::kEnglishFinnishDict, error);
        EXPECT_TRUE(error.empty()) << error;
        w.verbs = grammar::Most_Frequent(Voikko(), headwords, counts, grammar::WordKind::Verb, 300);
        w.nominals = grammar::Most_Frequent(Voikko(), headwords, counts, grammar::WordKind::Nominal, 300);
        return w;
    }();
    return words;
}

bool Accepted(const std::string& form) {
    return !form.empty() && !Voikko().Analyse(grammar::From_1252(form)).empty();
}

/// The forms that were built and the ones libvoikko refused, with the word and the form's name.
struct Tally {
    int built = 0;
    std::vector<std::string> misses;
    void Check(const std::string& word, const std::string& what, const std::string& form) {
        ++built;
        if (!Accepted(form))
            misses.push_back(grammar::To_Utf8(grammar::From_1252(word)) + " " + what + ": " +
                             grammar::To_Utf8(grammar::From_1252(form)));
    }
    void Expect_At_Least(double share) const {
        ASSERT_GT(built, 0);
        const double accepted = 1.0 - static_cast<double>(misses.size()) / built;
        std::string list;
        for (const std::string& m : misses)
            list += "\n  " + m;
        EXPECT_GE(accepted, share) << misses.size() << " of " << built << " forms refused:" << list;
        std::printf("%zu of %d forms refused:%s\n", misses.size(), built, list.c_str());
    }
};

/// The last word of a slot ("me syömme" -> "syömme").
std::string Last_Word(const std::string& s) {
    const size_t blank = s.rfind(' ');
    return blank == std::string::npos ? s : s.substr(blank + 1);
}

// The English -s form and the third infinitive after "to" are built on the strong present stem
// (tekee, tekemään).
TEST(CommonWordsForms, VerbFormsOfTheBuildersAreFinnishWords) {
    ASSERT_TRUE(Voikko().ok()) << Voikko().error();
    ASSERT_EQ(Common().verbs.size(), 300u);
    GeneratedFormsEngine t;
    Tally tally;
    const char* pronouns[] = {"I", "you", "he", "we", "they"};
    for (const Word& v : Common().verbs) {
        const std::string verb = grammar::To_1252(v);
        // the subject pronouns in the present and the past (we eat -> me syömme)
        for (int tense : {0, 1})
            for (const char* pronoun : pronouns) {
                Put_Words(t.e, {pronoun, verb}, {pronoun, "x"});
                t.e.ClassCodes = "29";
                t.e.WordClass = 3;
                t.e.Tense = tense;
                t.e.PluralFlag = 0;
                int fired = 0;
                Translate_Subject_Pronoun(t.e, fired);
                tally.Check(verb, std::string(tense ? "past " : "present ") + pronoun,
                            Last_Word(t.e.TargetWords.get(1)));
            }
        // an English -s form: the third person singular (he works -> työskentelee)
        {
            Put_Words(t.e, {"x", verb}, {"x", "x"});
            t.e.ClassCodes = "01";
            t.e.WordClass = 3;
            t.e.Tense = 0;
            t.e.PluralFlag = 1;
            int fired = 0;
            Translate_Have(t.e, fired);
            tally.Check(verb, "-s form", t.e.TargetWords.get(3));
        }
        // the perfect after have and has, the passive past after was (I have eaten -> olen syönyt)
        for (const char* auxiliary : {"have", "has", "was"}) {
            Put_Words(t.e, {"I", auxiliary, verb}, {"I", auxiliary, "x"});
            t.e.ClassCodes = "2995";
            t.e.WordClass = 3;
            t.e.Tense = 2;
            t.e.PluralFlag = 0;
            int fired = 0;
            Translate_Have(t.e, fired);
            tally.Check(verb, std::string("after ") + auxiliary, t.e.TargetWords.get(5));
        }
        // to + verb: the third infinitive illative (to buy -> ostamaan)
        {
            Put_Words(t.e, {"to", verb}, {"to", "x"});
            t.e.ClassCodes = "90";
            t.e.WordClass = 3;
            t.e.Tense = 0;
            t.e.PluralFlag = 0;
            int fired = 0;
            Translate_Have(t.e, fired);
            tally.Check(verb, "after to", t.e.TargetWords.get(3));
        }
        // the parts the other builders compose: participles, the passive, the conditional
        int parts = kVerbParts;
        std::string filled = verb;
        Fill_Finnish_Inflection_Table(t.e, parts, filled);
        const struct {
            int slot;
            const char* name;
        } slots[] = {{3, "passive participle"}, {4, "participle"}, {5, "plural participle"},
                     {6, "passive past"},       {7, "conditional"}};
        for (const auto& s : slots)
            tally.Check(verb, s.name, finnish_forms::Table_Form(t.e, filled, s.slot));
    }
    tally.Expect_At_Least(0.99);
}

// The misses left: words whose forms need an apostrophe (rei'issä, raa'an), the pronoun minä read as
// a noun, viime after a preposition, and a few single forms.
TEST(CommonWordsForms, NominalFormsOfTheBuildersAreFinnishWords) {
    ASSERT_TRUE(Voikko().ok()) << Voikko().error();
    ASSERT_EQ(Common().nominals.size(), 300u);
    GeneratedFormsEngine t;
    Tally tally;
    const char* prepositions[] = {"in", "as", "from", "on", "to", "for", "of", "with", "at", "by", "into"};
    for (const Word& n : Common().nominals) {
        const std::string noun = grammar::To_1252(n);
        for (int plural : {0, 1})
            for (const char* preposition : prepositions) {
                Put_Words(t.e, {preposition, noun}, {preposition, "house"});
                t.e.ClassCodes = "90";
                t.e.WordClass = 1;
                t.e.PluralFlag = plural;
                int fired = 0;
                Apply_Preposition_Case(t.e, fired);
                if (fired == 0) continue;
                tally.Check(noun, std::string(plural ? "plural " : "") + preposition, t.e.TargetWords.get(3));
            }
        t.e.PluralFlag = 0;
        Put_Words(t.e, {noun}, {"x"});
        Make_Partitive_Singular(t.e);
        tally.Check(noun, "partitive", t.e.TargetWords.get(1));
        Put_Words(t.e, {noun}, {"house"});
        t.e.ClassCodes.clear();
        Make_Genitive(t.e);
        tally.Check(noun, "genitive", t.e.TargetWords.get(1));
        std::string filled = noun;
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(t.e, nominal, filled);
        for (int slot : {1, 2, 3, 4, 7, 8, 9})
            tally.Check(noun, "part " + std::to_string(slot), finnish_forms::Table_Form(t.e, filled, slot));
    }
    tally.Expect_At_Least(0.99);
}

} // namespace
} // namespace ombrix::testing

// The rule trace: one line per word in one form, naming the stage (or segment) and the block of
// the rule chain that ended the word, or why the word never reached the chain; on the generated
// data, the stage it names is the last one the chain entered for the word, and tracing changes no
// translation.
#include "core/files.h"
#include "core/rule_trace.h"
#include "core/text.h"
#include "rules/fi_en/chain/state.h"
#include "support/built_program.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

/// The form of every line: the word and its translation (quoted, with quotes, backslashes and
/// control characters escaped), what ended the word, its slot, tag and code, and what gave it
/// its translation where that is known.
const std::regex kLine(
    R"re(^"((?:[^"\\]|\\.)*)" -> "((?:[^"\\]|\\.)*)" \| ((stage (?:[1-9]|1[01])|segment [12]): ([^|]+)|not in the chain: ([^|]+)) \| slot (-|[0-9]+), tag (\S+), code (\S+)( \| from .+)?$)re");

struct Traced {
    std::string word, translation;
    std::string part;    // "stage 3", "segment 1"; empty for a word outside the chain
    std::string block;   // the block (and a nested block's segment) that ended the word
    std::string outside; // why the word never reached the chain
    std::string line;
    /// What ended the word, as the line says it.
    std::string Ender() const { return part.empty() ? "not in the chain: " + outside : part + ": " + block; }
};

/// Each line taken apart; a line not in the form fails the test.
std::vector<Traced> Parse(const std::vector<std::string>& lines) {
    std::vector<Traced> out;
    for (const std::string& line : lines) {
        std::smatch m;
        if (!std::regex_match(line, m, kLine)) {
            ADD_FAILURE() << "a trace line not in the form: " << line;
            continue;
        }
        out.push_back({m[1], m[2], m[4], m[5], m[6], line});
    }
    return out;
}

/// The program on the generated data with a trace that keeps its lines.
struct TracedProgram {
    BuiltProgram p;
    std::vector<std::string> lines;
    RuleTrace trace{[this](std::string_view line) { lines.emplace_back(line); }};
    TracedProgram() { p.Watched().Trace = &trace; }

    /// The lines of one translation of `text` (Windows-1252); its translation into `translation`.
    std::vector<Traced> Run(const std::string& mode, const std::string& text,
                            std::string* translation = nullptr) {
        lines.clear();
        const std::string got = p.TranslateAsWritten(mode, text);
        if (translation) *translation = got;
        return Parse(lines);
    }
};

struct Word {
    const char* word;        // UTF-8, as typed
    const char* translation; // UTF-8, the slot as the word left it; null: not compared
    const char* ender;       // what ended it, from its start ("stage 11: Close_Word", "stage ")
};
struct Sentence {
    const char* mode;
    std::string text; // Windows-1252
    std::vector<Word> words;
};

void ExpectTrace(TracedProgram& program, const Sentence& s) {
    SCOPED_TRACE(Cp1252ToUtf8(s.text));
    const std::vector<Traced> got = program.Run(s.mode, s.text);
    ASSERT_EQ(got.size(), s.words.size()) << "one line per word";
    for (size_t k = 0; k < got.size(); ++k) {
        SCOPED_TRACE(got[k].line);
        EXPECT_EQ(got[k].word, s.words[k].word);
        if (s.words[k].translation) EXPECT_EQ(got[k].translation, s.words[k].translation);
        EXPECT_EQ(got[k].Ender().rfind(s.words[k].ender, 0), 0u) << "want the ender " << s.words[k].ender;
    }
}

// Each word of the sentence by the stage (or segment) and the block of its list that ended it,
// in both directions.
TEST(RuleTrace, NamesTheStageAndBlockThatEndedEachWord) {
    TracedProgram program;
    const std::vector<Sentence> sentences = {
        {"Ombrix_SE",
         "H\xE4n tuli kotiin.",
         {{"Hän", "he", "stage 5: Pronouns_Possessives_And_Names"},
          {"tuli", "came", "stage 2: Genitives_First_Words_And_Tenses"},
          {"kotiin", "home", "stage 4: Run_5_Genitives_Postpositions_And_Agreement"}}},
        {"Ombrix_ES",
         "The dog runs to the big house.",
         {{"The", "", "not in the chain: an English article, left out"},
          {"dog", "koira", "segment 2: Apply_Genitive_And_Noun_Phrase_Rules"},
          {"runs", "juoksee", "segment 1: Apply_Auxiliary_And_Tense_Rules"},
          {"to", "to", "segment 1: Apply_Noun_Phrase_Agreement_Rules"},
          {"the", "", "not in the chain: an English article, left out"},
          {"big", "isolle", "segment 1: Apply_Participle_And_Yes_No_Question_Rules"},
          {"house", "talolle", "segment 1: Apply_Article_And_Intensifier_Rules"}}},
    };
    for (const Sentence& s : sentences)
        ExpectTrace(program, s);
}

// A word that nested block B completed is named by the stage 7 block that runs the nested block,
// with the nested block's segment that fired after it; the words after it name their own stages.
TEST(RuleTrace, NamesTheNestedBlockSegmentThatFired) {
    TracedProgram program;
    ExpectTrace(program, {"Ombrix_SE",
                          "Talon hinnan m\xE4\xE4r\xE4\xE4 \x94kauppa\x94.",
                          {{"Talon", nullptr, "stage "},
                           {"hinnan", nullptr, "stage "},
                           {"määrää", nullptr, "stage "},
                           {"kauppa", nullptr,
                            "stage 7: Word_Fixes_Nested_Block_And_Subject_Pronouns, block B: "
                            "Segment_6_Noun_Phrase_Joins"}}});
}

// Tokens that never reach the chain say so, each on a line of its own, and the words after them
// still get their own lines.
TEST(RuleTrace, SaysWhereAWordNeverReachedTheChain) {
    TracedProgram program;
    const std::string long_word(120, 'a');
    const std::vector<Sentence> sentences = {
        {"Ombrix_SE",
         "Koira juoksee (www.koira.fi) nopeasti.",
         {{"Koira", nullptr, "stage "},
          {"juoksee", nullptr, "stage "},
          {"www.koira.fi)", "www.koira.fi)", "not in the chain: passed through as typed (an address"},
          {"nopeasti", "fast", "stage "}}},
        {"Ombrix_SE",
         "Koira " + long_word + " juoksee.",
         {{"Koira", nullptr, "stage "},
          {long_word.c_str(), long_word.c_str(), "not in the chain: passed through as typed (longer than"},
          {"juoksee", nullptr, "stage "}}},
        {"Ombrix_ES",
         "See www.example.com now.",
         {{"See", nullptr, "segment "},
          {"www.example.com", "www.example.com", "not in the chain: passed through as typed (an address"},
          {"now", nullptr, "segment "}}},
    };
    for (const Sentence& s : sentences)
        ExpectTrace(program, s);
}

// A word and a translation stay on their line whatever they hold: a quote, a backslash and a
// line end are escaped, the rest of the line is as for any word.
TEST(RuleTrace, KeepsEachWordOnOneLine) {
    TestEngine t;
    std::vector<std::string> lines;
    RuleTrace trace([&](std::string_view line) { lines.emplace_back(line); });
    t.e.Trace = &trace;
    t.e.SourceWords.set(1, "\"a\\b\"\r\n");
    t.e.TargetWords.set(1, "c\xE4");
    t.e.SourceIndex = 1;
    t.e.TargetIndex = 1;
    t.e.ClassCodes = "01";
    rule_trace::TokenStart(t.e);
    rule_trace::ChainEnd(t.e, "stage", 11, "Close_Word");
    rule_trace::WordLeft(t.e);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"("\"a\\b\"\x0d\x0a" -> "cä" | stage 11: Close_Word | slot 1, tag -, code 01)");
}

/// A text of the repository (UTF-8) as the window's box holds it: Windows-1252, CR LF line ends.
std::string Text(const char* relative) {
    std::string text;
    EXPECT_TRUE(ReadWholeFile(std::filesystem::path(OMBRIX_SOURCE_DIR) / relative, text)) << relative;
    return Replace(Utf8To1252(Replace(text, "\r\n", "\n")), "\n", "\r\n");
}

// Over whole texts: the stage a Finnish word's line names is the last stage the chain entered
// for it (nested block A returns to stage 4, which goes on: it never ends the word), a word that
// never reached the chain entered no stage, and every line is in the form.
TEST(RuleTrace, TheNamedStageIsTheLastTheChainEntered) {
    TracedProgram program;
    Engine& e = program.p.Watched();
    std::vector<int> entered;
    e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage <= 11) entered.push_back(stage);
        return false;
    };
    int checked = 0;
    program.trace.Write = [&](std::string_view line) {
        const std::vector<Traced> t = Parse({std::string(line)});
        if (t.size() == 1) {
            SCOPED_TRACE(t[0].line);
            if (t[0].part.empty()) {
                EXPECT_TRUE(entered.empty());
            } else {
                ASSERT_FALSE(entered.empty());
                EXPECT_EQ(t[0].part, "stage " + std::to_string(entered.back()));
                ++checked;
            }
        }
        entered.clear();
    };
    for (const char* text : {"tests/golden/corpus_fi.txt", "bench/texts/finnish_news.txt"})
        program.p.TranslateAsWritten("Ombrix_SE", Text(text));
    EXPECT_GT(checked, 400); // the two texts hold some 470 words that reach the chain
}

// The trace only watches: every translation is the same with it as without it.
TEST(RuleTrace, ChangesNoTranslation) {
    TracedProgram traced;
    BuiltProgram plain;
    for (const auto& [mode, text] : {std::pair{"Ombrix_SE", "tests/golden/corpus_fi.txt"},
                                     std::pair{"Ombrix_ES", "tests/golden/corpus_en.txt"},
                                     std::pair{"Ombrix_ES", "bench/texts/english_news.txt"}}) {
        SCOPED_TRACE(text);
        const std::string source = Text(text);
        std::string with_trace;
        traced.Run(mode, source, &with_trace);
        EXPECT_FALSE(traced.lines.empty());
        EXPECT_EQ(with_trace, plain.TranslateAsWritten(mode, source));
    }
}

} // namespace
} // namespace ombrix::testing

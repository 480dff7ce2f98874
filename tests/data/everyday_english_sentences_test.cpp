// Everyday English sentences through the program on the generated data, read as a Finnish reader
// meets them: no English word of the sentence is left in the Finnish, and the Finnish words are
// words libvoikko knows.
#include "core/engine.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "driver/driver.h"
#include "encoding.h"
#include "finnish_forms.h"
#include "forms/runtime.h"
#include "sense_ranking.h"
#include "support/test_engine.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace ombrix {
namespace {

// Pronouns, have and be, tenses, negation, questions, prepositions and numbers, in the words of
// everyday talk. The names are Finnish ones (`kNames`).
constexpr const char* kSentences[] = {
    // Pronouns with be
    "I am tired.",
    "You are late.",
    "He is a teacher.",
    "She is happy.",
    "We are at home.",
    "They are in the garden.",
    "It is cold today.",
    "I was in the park.",
    "You were right.",
    "He was ill yesterday.",
    "We were happy.",
    "They were at school.",
    // Have: possession
    "She has a cat.",
    "They had two dogs.",
    "I have a car.",
    "We have three children.",
    "He has a big house.",
    "You have a nice room.",
    "I had a good day.",
    "We had a small boat.",
    // Possessives
    "My father is old.",
    "My mother is a doctor.",
    "Our house is small.",
    "Her brother lives in Tampere.",
    "His sister works in a shop.",
    "Their car is red.",
    "Your friend is here.",
    // Present tense
    "I live in Helsinki.",
    "He works here.",
    "She drinks tea in the morning.",
    "The children play in the garden.",
    "I read a book every evening.",
    "The dog sleeps on the floor.",
    "We need water.",
    "I like music.",
    "She sings well.",
    "The bus stops here.",
    "My father reads the newspaper.",
    // Past tense
    "We swam in the lake.",
    "We went to the shop.",
    "I saw him yesterday.",
    "He came home late.",
    "She wrote a letter to her mother.",
    "I bought bread and milk.",
    "He drank a cup of coffee.",
    "We walked in the forest.",
    "It rained yesterday.",
    "I opened the door.",
    "She closed the window.",
    "The teacher asked a question.",
    // Future and modals
    "They will come tomorrow.",
    "I will buy a new car.",
    "We want to go home.",
    "I can swim.",
    "You must help me.",
    "He goes to work by car.",
    // Negation
    "I do not know.",
    "He does not eat meat.",
    "They did not come.",
    "She is not here.",
    "We are not tired.",
    "I do not like coffee.",
    "You do not understand.",
    "It is not easy.",
    "I am not a doctor.",
    "We did not go to school.",
    // Questions
    "Do you speak Finnish?",
    "Did you see the film?",
    "Is he at home?",
    "Are you hungry?",
    "Where do you live?",
    "What is your name?",
    "When does the train leave?",
    "Why are you sad?",
    "Do you have a dog?",
    "Is the shop open?",
    // Prepositions
    "The book is on the table.",
    "The cat is under the bed.",
    "They live near the sea.",
    "My friend came from Finland.",
    "The children are at school.",
    "She is in the kitchen.",
    "We sat by the window.",
    "He waited for an hour.",
    "The meeting is tomorrow.",
    "The shop opens at nine o'clock.",
    // Numbers
    "I have two brothers.",
    "She has one sister.",
    "There are five books on the table.",
    "The house has ten rooms.",
    "He is twenty years old.",
    "We have a hundred books.",
    "A thousand people came.",
    "I bought twelve eggs.",
    "It is eleven o'clock.",
    "We eat at six o'clock.",
    "Matti has four children.",
    "Liisa bought seven apples.",
    "The film lasted three hours.",
    "I slept eight hours.",
};

// The names the sentences hold: a name stays as it is, so it is neither English left nor a word
// to check (its inflected forms are checked: "Tampereella").
const std::set<std::string> kNames = {"matti", "liisa", "helsinki", "tampere", "finland"};

// Finnish words that English spells too, each with the English words whose translation they are:
// such a word in the Finnish is the translation when the sentence holds one of them.
struct Homograph {
    const char* finnish;
    std::vector<std::string> sources;
};
const Homograph kHomographs[] = {
    {"on", {"is", "are", "has", "have", "there"}}, {"me", {"we"}},           {"he", {"they"}},
    {"se", {"it", "the", "that", "this"}},         {"tie", {"road", "way"}},
};

bool Letter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7) ||
           c == 0x8A || c == 0x8E || c == 0x9A || c == 0x9E;
}

// The words of a Windows-1252 text: runs of letters, digits, and hyphens or apostrophes between them.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    auto flush = [&] {
        while (!w.empty() && (w.back() == '-' || w.back() == '\''))
            w.pop_back();
        if (!w.empty()) out.push_back(w);
        w.clear();
    };
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Letter(c) || (c >= '0' && c <= '9') || ((c == '-' || c == '\'') && !w.empty()))
            w += ch;
        else
            flush();
    }
    flush();
    return out;
}

bool HasDigit(const std::string& w) {
    return w.find_first_of("0123456789") != std::string::npos;
}

// What the check found in one translation.
struct Reading {
    int words = 0;                    // output words checked (names and numbers aside)
    int known = 0;                    // of them, words libvoikko knows
    std::vector<std::string> english; // words of the sentence left in the Finnish
    std::vector<std::string> unknown; // words libvoikko does not know
};

Reading Read(grammar::Analyser& voikko, const std::string& english, const std::string& finnish) {
    const auto source = Words(english);
    std::set<std::string> source_words;
    for (const auto& w : source)
        source_words.insert(LCase(w));
    Reading r;
    for (const auto& w : Words(finnish)) {
        const std::string lower = LCase(w);
        if (HasDigit(w) || kNames.count(lower)) continue;
        ++r.words;
        bool left = source_words.count(lower) > 0;
        for (const auto& h : kHomographs)
            if (lower == h.finnish)
                for (const auto& s : h.sources)
                    left = left && !source_words.count(s);
        if (left) r.english.push_back(w);
        const bool known = tools::KnownFinnishWord(voikko, tools::Cp1252ToUtf8(w)) ||
                           tools::KnownFinnishWord(voikko, tools::Cp1252ToUtf8(lower));
        if (known)
            ++r.known;
        else
            r.unknown.push_back(w);
    }
    return r;
}

TEST(EverydayEnglishSentences, WordsAreReadTheWayTheCheckCountsThem) {
    EXPECT_EQ(Words("Olen \"kotona\", kello 9.00 - linja-autossa..."),
              (std::vector<std::string>{"Olen", "kotona", "kello", "9", "00", "linja-autossa"}));
    grammar::Analyser voikko;
    ASSERT_TRUE(voikko.ok()) << voikko.error();
    struct Row {
        const char* english;
        const char* finnish; // Windows-1252
        int words, known;
        std::vector<std::string> english_left, unknown;
    };
    const Row rows[] = {
        // the pronoun and the be-form left as they were
        {"She is a teacher.", "She on opettaja.", 3, 2, {"She"}, {"She"}},
        // "on" and "he" translate "is" and "they"; "he" for "he" is English left
        {"They are on the bus.", "He ovat bussissa.", 3, 3, {}, {}},
        {"He is here.", "He on t\xE4\xE4ll\xE4.", 3, 3, {"He"}, {}},
        // names and numbers aside; an inflected name is a word to check
        {"Matti lives in Tampere.", "Matti asuu Tampereella.", 2, 2, {}, {}},
        {"It is 5 o'clock.", "Kello on 5.", 2, 2, {}, {}},
        // a form that is no word
        {"We went.", "Kmme.", 1, 0, {}, {"Kmme"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const Reading got = Read(voikko, r.english, r.finnish);
        EXPECT_EQ(got.words, r.words);
        EXPECT_EQ(got.known, r.known);
        EXPECT_EQ(got.english, r.english_left);
        EXPECT_EQ(got.unknown, r.unknown);
    }
}

// A whole run on the generated data with both dictionaries loaded; `Finnish` gives the
// translation of one English sentence as the program writes it (Windows-1252).
class GeneratedDataRun {
  public:
    GeneratedDataRun() { Load_Bilingual_Dictionaries(e); }
    std::string Finnish(const std::string& english) {
        e.ModeString = "Ombrix_ES";
        e.SourceText = english;
        Translate_Text(e);
        return e.TranslatedSentences.get(0);
    }

  private:
    testing::TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

struct Holds {
    const char* english;
    const char* holds;     // Windows-1252, or ""
    const char* not_holds; // Windows-1252, or ""
};

void Expect_Holds(GeneratedDataRun& run, const Holds& r) {
    SCOPED_TRACE(r.english);
    const std::string finnish = run.Finnish(r.english);
    EXPECT_NE(finnish.find(r.holds), std::string::npos) << tools::Cp1252ToUtf8(finnish);
    if (*r.not_holds) {
        EXPECT_EQ(finnish.find(r.not_holds), std::string::npos) << tools::Cp1252ToUtf8(finnish);
    }
}

// Sentences where the dictionary gave the rules another word than the one they expect: a
// numeral's or a day adverb's noun, a proper noun for a common noun, an idiom or a noun over
// everyday words.
TEST(EverydayEnglishSentences, TheDictionaryGivesTheWordsTheRulesExpect) {
    const Holds rows[] = {
        // the numeral, not its noun (kakkonen, kaksikymppinen, huntti)
        {"They had two dogs.", "kaksi", "kakko"},
        {"He is twenty years old.", "kaksikymment\xE4", "kymppi"},
        {"We have a hundred books.", "sata", "huntt"},
        // the day adverbs, not their nouns and adjectives
        {"I saw him yesterday.", "eilen", "eilinen"},
        {"The meeting is tomorrow.", "on huomenna.", "huom\xF6"},
        {"We are at home today.", "t\xE4n\xE4\xE4n", "p\xE4iv"},
        // "late": the adverb, and the predicate
        {"He came home late.", "my\xF6h\xE4\xE4n", "my\xF6h\xE4inen"},
        {"The train is late.", "my\xF6h\xE4ss\xE4", "my\xF6h\xE4inen"},
        // no proper noun of another article over a common noun; a country our lexicon names
        {"My father is old.", "is\xE4", " Is\xE4"},
        {"The house is big.", "Talo", "edustajainhuone"},
        {"I live in China.", "Kiinassa", ""},
        // no idiom over everyday words
        {"I do not know.", "tied\xE4", "ahdon"},
        {"Do you see the house?", "talo", "katsos"},
        {"The cat is under the table.", "p\xF6yd\xE4n alla", "pime\xE4sti"},
        {"The book is on the table.", "p\xF6yd\xE4ll\xE4", "esill\xE4"},
        {"I sleep in the bed.", "Nukun", "pommiin"},
        // no noun over a form of an everyday verb
        {"He works here.", "H\xE4n", "kone"},
        {"She felt tired.", "tunsi", "huov"},
        {"I found it.", "\xF6ysin", "erust"},
        {"We sat in the garden.", "stuimme", "la "},
    };
    GeneratedDataRun run;
    for (const Holds& r : rows)
        Expect_Holds(run, r);
}

// A clock time that reads "kello ..." takes no case of "at".
TEST(EverydayEnglishSentences, AClockTimeTakesNoCaseOfAt) {
    GeneratedDataRun run;
    Expect_Holds(run, {"The shop opens at nine o'clock.", "kello yhdeks\xE4n.", "yhdeks\xE4ni"});
}

// The whole check: no English word of the sentences is left, and at least 97% of the Finnish words
// are words libvoikko knows; the figures and the sentences that miss are printed.
TEST(EverydayEnglishSentences, NoEnglishWordIsLeftAndTheFinnishWordsAreWords) {
    static_assert(std::size(kSentences) == 100);
    grammar::Analyser voikko;
    ASSERT_TRUE(voikko.ok()) << voikko.error();
    GeneratedDataRun run;
    int words = 0, known = 0, english_left = 0;
    std::string report;
    for (const char* sentence : kSentences) {
        const std::string finnish = run.Finnish(sentence);
        const Reading r = Read(voikko, sentence, finnish);
        words += r.words;
        known += r.known;
        english_left += static_cast<int>(r.english.size());
        if (r.english.empty() && r.unknown.empty()) continue;
        report += std::string("  ") + sentence + " -> " + tools::Cp1252ToUtf8(finnish);
        for (const auto& w : r.english)
            report += " [English: " + w + "]";
        for (const auto& w : r.unknown)
            report += " [unknown: " + tools::Cp1252ToUtf8(w) + "]";
        report += "\n";
    }
    const double share = words ? static_cast<double>(known) / words : 0;
    std::cout << "everyday English sentences: " << english_left << " English words left; " << known << " of "
              << words << " Finnish words known (" << share * 100 << "%)\n"
              << report;
    EXPECT_EQ(english_left, 0);
    EXPECT_GE(share, 0.97);
}

} // namespace
} // namespace ombrix

// The tokenizer's helpers: the verb-particle sets answer as a scan of the table does, the token
// reference compares and writes as the string it stands for, the in-place tests answer as the
// copying expressions they stand for, and the scan's slot reads stay those of the array.
#include "core/fault.h"
#include "driver/tokenizer/tokenizer_rules.h"
#include "driver/tokenizer/verb_particles.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ombrix {
namespace {

bool ScannedVerb(std::string_view w) {
    if (w.empty()) return true;
    for (const auto& pair : kVerbParticles)
        if (pair.verb == w) return true;
    for (const auto verb : kVerbsWithoutParticle)
        if (verb == w) return true;
    return false;
}
bool ScannedParticle(std::string_view w) {
    if (w.empty()) return true;
    for (const auto& pair : kVerbParticles)
        if (pair.particle == w) return true;
    return false;
}
bool ScannedPair(std::string_view v, std::string_view p) {
    for (const auto& pair : kVerbParticles)
        if (pair.verb == v && pair.particle == p) return true;
    return false;
}

// The pieces are read in place: the same parts as Split at single blanks, with the empty parts
// that doubled, leading and trailing blanks leave, and each a view into the text itself.
TEST(SplitAtBlanks, GivesTheSplitsParts) {
    const std::string cases[] = {"",          " ",  "a",  "a b",  "  a  b  ", "a\tb c",
                                 "\xE4 \xF6", "a ", " a", "a  b", "(a) b.",   "a b c d e f g h i j k l"};
    for (const std::string& text : cases) {
        const std::vector<std::string_view> pieces = Split_At_Blanks(text);
        const std::vector<std::string> want = Split(text, " ");
        ASSERT_EQ(pieces.size(), want.size()) << '"' << text << '"';
        for (size_t k = 0; k < want.size(); ++k) {
            EXPECT_EQ(pieces[k], want[k]) << '"' << text << "\" " << k;
            EXPECT_TRUE(pieces[k].data() >= text.data() && pieces[k].data() <= text.data() + text.size());
        }
    }
}

TEST(VerbParticleSets, AnswerAsTheTableScan) {
    // Every word of the table, in both places, near misses and the empty word.
    std::vector<std::string> words = {"", " ", "on", "On", "ei", "yli ", "xyz", std::string(31, 'k'), std::string(40, 'e')};
    for (const auto& pair : kVerbParticles) {
        words.emplace_back(pair.verb);
        words.emplace_back(pair.particle);
        words.push_back(std::string(pair.verb) + "x");
        if (!pair.particle.empty()) words.emplace_back(pair.particle.substr(1));
    }
    for (const std::string& w : words) {
        EXPECT_EQ(Is_Listed_Verb(w), ScannedVerb(w)) << w;
        EXPECT_EQ(Is_Listed_Particle(w), ScannedParticle(w)) << w;
    }
    for (const auto& pair : kVerbParticles) {
        EXPECT_TRUE(Is_Listed_Pair(pair.verb, pair.particle)) << pair.verb << ' ' << pair.particle;
        for (const auto& other : kVerbParticles)
            ASSERT_EQ(Is_Listed_Pair(pair.verb, other.particle), ScannedPair(pair.verb, other.particle))
                << pair.verb << ' ' << other.particle;
    }
    EXPECT_EQ(Is_Listed_Pair("", ""), ScannedPair("", ""));
}

// A word asked for as a listed verb in lower case answers as the lower-cased copy asked: for
// every listed verb as written, capitalised and in capitals, a word of a listed verb's first
// letter and another length, of another first letter and the same length, a capital beyond
// ASCII, the empty word and words of 31 characters and more (one length bit) and of more than
// the 48 that are lower-cased in place.
TEST(TokenizerVerbParticles, ListedVerbInLowerCaseAsTheLowerCasedCopy) {
    std::vector<std::string> words = {"",
                                      "E",
                                      "EI",
                                      "Ei",
                                      "eI",
                                      "eii",
                                      "Xi",
                                      "\xC4",
                                      "\xC4\xC4NEST\xC4\xC4",
                                      "\xE4\xE4nest\xE4\xE4",
                                      std::string(31, 'E'),
                                      std::string(40, 'o'),
                                      "Olla" + std::string(60, 'A'),
                                      std::string("E\0", 2)};
    for (const auto& pair : kVerbParticles) {
        const std::string verb(pair.verb);
        words.push_back(verb);
        words.push_back(UCase(verb));
        words.push_back(UCase(verb.substr(0, 1)) + verb.substr(1));
        words.push_back(verb + "x");
        words.push_back("q" + verb.substr(std::min<size_t>(1, verb.size())));
    }
    for (const auto verb : kVerbsWithoutParticle) {
        words.push_back(std::string(verb));
        words.push_back(UCase(verb));
    }
    for (const std::string& w : words)
        EXPECT_EQ(Is_Listed_Verb_Lower(w), Is_Listed_Verb(LCase(w))) << "[" << w << "]";
}

TEST(TokenRef, ComparesAndWritesAsTheString) {
    std::string slot = "talo";
    TokenRef t(slot);
    EXPECT_TRUE(t == "talo");
    EXPECT_FALSE(t == "tal");
    EXPECT_FALSE(t == "taloa");
    EXPECT_TRUE(t != "Talo");
    EXPECT_EQ(t + "ssa", "talossa");
    EXPECT_EQ("iso " + t, "iso talo");
    t += "ssa";
    EXPECT_EQ(slot, "talossa");
    t = std::string("koti");
    EXPECT_EQ(slot, "koti");
    t = "";
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(t == "");
    std::string other = "x";
    other += TokenRef(slot);
    EXPECT_EQ(other, "x");
    slot = "ab";
    other += TokenRef(slot);
    EXPECT_EQ(other, "xab");
    std::string& same = TokenRef(slot);
    EXPECT_EQ(&same, &slot);
    EXPECT_EQ(Len(TokenRef(slot)), 2);
}

TEST(InListLower, AnswersAsTheLowerCasedCopy) {
    // Lists of the usual shape and of odd ones (no blank at an end, double blanks, a single
    // word, empty), and tokens in every case, merged groups, parts of words and the empty token.
    const std::vector<std::string> lists = {
        " olen olet olemme ", " how's who's what's ", " mit\xE4 mik\xE4 miss\xE4 ", "olen olet ", " olen olet",
        " olen  olet ", "  ", " ", "", " x ", "olen", " \xE4iti ",
    };
    const std::vector<std::string> tokens = {
        "", " ", "olen", "OLEN", "Olen", "ole", "olenx", "olet", "olemme", "OlEmMe", "olen olet", "olet olemme",
        " olen", "olen ", "WHO'S", "who's", "what", "MIT\xC4", "mit\xE4", "Mik\xC4", "x", "X", "\xC4ITI", "\xE4iti",
        "olen  olet", "len", "lemme",
    };
    for (const auto& list : lists)
        for (const auto& token : tokens)
            EXPECT_EQ(InListLower(list, token), InList(list, LCase(token))) << "[" << list << "] [" << token << "]";
}

TEST(LowerCased, IsTheLowerCasedText) {
    // Short tokens in the buffer, up to its end and past it, with the capitals of 1252.
    const std::string capitals = "ABC\xC4\xD6\xC5\xC9\x8A\x8C\x8E\x9F\xD7xyz";
    for (const size_t n : {0, 1, 15, 16, 47, 48, 49, 100}) {
        std::string t;
        while (t.size() < n)
            t += capitals;
        t.resize(n);
        EXPECT_EQ(LowerCased(t).view(), LCase(t)) << n;
    }
}

TEST(TokenizerMarkTests, AnswerAsTheCopies) {
    const std::vector<std::string> texts = {
        "", " ", "  ", ",", " , ", ", ", " ,", "),", " ) , ", "?),", " ? ) , ", "!),", ",,", ", ,", ")", "?)",
        "a", "ab", "a,", ",a", "\"", "x/y", "/", "1?5", "\xAD", "a\xAD" "b", "))",
    };
    const std::vector<std::string> marks = {"", ",", "),", "?),", "!),"};
    const std::vector<std::string> sets = {"", ".,;:?!)}]'\"", "/", "?", ")", "\xAD", "a"};
    for (const auto& t : texts) {
        for (const auto& m : marks)
            EXPECT_EQ(MarksAre(t, m), Replace(t, " ", "") == m) << "[" << t << "] [" << m << "]";
        EXPECT_EQ(AllBlanks(t), Replace(t, " ", "") == "") << "[" << t << "]";
        EXPECT_EQ(AllBlanks(t), TrimView(t).empty()) << "[" << t << "]";
        for (const auto& set : sets) {
            EXPECT_EQ(FirstIn(set, t), InStr(set, Left(t, 1)) > 0) << "[" << set << "] [" << t << "]";
            EXPECT_EQ(LastIn(set, t), InStr(set, Right(t, 1)) > 0) << "[" << set << "] [" << t << "]";
            if (set.size() == 1) {
                EXPECT_EQ(PositionOf(t, set[0]), InStr(t, set)) << "[" << set << "] [" << t << "]";
            }
        }
    }
}

// A set written in the code is read by its bits: the same answer as the search of its text for
// every byte at either end of a token, the empty token, bytes above 127 and the zero byte.
TEST(TokenizerMarkTests, CharSetAnswersAsTheSetsText) {
    static constexpr std::string_view texts[] = {"",         ".,;:?!)}]'\"", ".,:;?!({['",
                                                 ".,:;?!\"", "\xFF\x80z",    std::string_view("\0", 1)};
    for (const std::string_view text : texts) {
        const CharSet set(text);
        ASSERT_TRUE(FirstIn(set, "")) << "[" << text << "]";
        ASSERT_TRUE(LastIn(set, "")) << "[" << text << "]";
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            const std::string first = std::string(1, c) + "x";
            const std::string last = "x" + std::string(1, c);
            ASSERT_EQ(FirstIn(set, first), FirstIn(text, first)) << "[" << text << "] " << b;
            ASSERT_EQ(LastIn(set, last), LastIn(text, last)) << "[" << text << "] " << b;
            ASSERT_EQ(FirstIn(set, std::string(1, c)), FirstIn(text, std::string(1, c)))
                << "[" << text << "] " << b;
        }
    }
}

// A set holds all of another set's characters (or of a text) exactly when each character of the
// other's text is found in its own text, whether the set was made at once or a character at a
// time: for sets of one word of 64 bits and of all four (bytes above 127),
// the empty set on either side, the zero byte, a text holding a character twice and texts that
// differ in one character of each word.
TEST(TokenizerMarkTests, CharSetHoldsAllAsEveryCharacterFound) {
    static const std::string texts[] = {
        "",
        " ",
        "  ",
        "+",
        "a",
        " do have ",
        "ei koskaan ole ollut",
        " asettaa syytteeseen",
        "\x91\x92\x9A",
        "\xFF\xC0",
        "@A",
        "?\x7F",
        std::string("\0", 1),
        std::string("x\0y", 3),
        "Ei koskaan ole ollut, can't i'm vihr. [\x91] \xE4\xF6 n't * ( )",
    };
    for (const std::string& text : texts)
        for (const std::string& find : texts) {
            const bool every_found = std::all_of(find.begin(), find.end(), [&](char c) {
                return text.find(c) != std::string::npos;
            });
            EXPECT_EQ(CharSet(text).HoldsAll(CharSet(find)), every_found) << "[" << text << "] [" << find << "]";
            EXPECT_EQ(CharSet(text).HoldsAll(std::string_view(find)), every_found)
                << "[" << text << "] [" << find << "]";
            // A set grown character by character holds what the set of the whole text holds.
            CharSet grown;
            for (const char c : text)
                grown.Add(c);
            EXPECT_EQ(grown.HoldsAll(CharSet(find)), every_found) << "[" << text << "] [" << find << "]";
            EXPECT_TRUE(CharSet::All().HoldsAll(std::string_view(find))) << "[" << find << "]";
        }
}

// The current token compared lower-cased with a literal answers as the lower-cased copy: for
// tokens in capitals, of another length or first letter, with letters above 127 and empty.
TEST(TokenizerMarkTests, LowerTokenComparesAsTheLowerCasedCopy) {
    const std::string tokens[] = {"",        "ei",    "Ei",      "EI",      "eI",     "e",
                                  "eii",     "fi",    "\xC4ITI", "\xE4iti", "\xE4it", "ett\xE4",
                                  "ETT\xC4", "saada", "Saada",   "saadA",   "saadb"};
    const std::string_view literals[] = {"", "ei", "\xE4iti", "ett\xE4", "saada", "e"};
    for (const std::string& token : tokens)
        for (const std::string_view literal : literals)
            EXPECT_EQ(SentenceScan::LowerToken{token} == literal, LCase(token) == literal)
                << "[" << token << "] [" << literal << "]";
}

TEST(SentenceScanSlots, ReadAndWriteAsTheArray) {
    testing::TestEngine t;
    Engine& e = t.e;
    e.SourceWords.reset(0, 10);
    e.SourceWords.set(3, "talo");
    SentenceScan s(e);
    // A slot out of range faults every time and gives an empty value that lands nowhere.
    for (const int k : {-1, 11, -1}) {
        clear_fault();
        std::string& out = s.Tok(k);
        EXPECT_TRUE(fault_raised()) << k;
        EXPECT_EQ(out, "") << k;
        out = "lost";
    }
    clear_fault();
    EXPECT_EQ(s.Tok(3), "talo");
    // Slots below the highest one reached are the array's own elements, noted as written: the
    // array's emptying takes what they were given.
    s.Tok(5) = "koira";
    s.Tok(1) = "iso";
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(&s.Tok(1), &e.SourceWords[1]);
    EXPECT_EQ(e.SourceWords.get(1), "iso");
    EXPECT_EQ(e.SourceWords.last_written(), 5);
    e.SourceWords.clear();
    EXPECT_EQ(e.SourceWords.get(1), "");
    EXPECT_EQ(e.SourceWords.get(5), "");
    // After the array is made anew (what DoEvents may do), the scan forgets its places.
    e.SourceWords.reset(0, 20);
    e.SourceWords.set(15, "uusi");
    s.Forget_Slots();
    EXPECT_EQ(s.Tok(15), "uusi");
    s.Tok(2) = "kissa";
    EXPECT_EQ(e.SourceWords.get(2), "kissa");
    EXPECT_EQ(&s.Tok(2), &e.SourceWords[2]);
    // The current token follows `SourceLast`, out of range too, and forgets its place as well.
    e.SourceLast = 15;
    EXPECT_EQ(s.Current(), "uusi");
    e.SourceLast = 2;
    EXPECT_EQ(s.Current(), "kissa");
    e.SourceLast = 21;
    clear_fault();
    EXPECT_EQ(s.Current(), "");
    EXPECT_TRUE(fault_raised());
    clear_fault();
    e.SourceLast = 2;
    s.Current() = "hiiri";
    e.SourceWords.reset(0, 30);
    e.SourceWords.set(2, "lintu");
    s.Forget_Slots();
    EXPECT_EQ(s.Current(), "lintu");
    EXPECT_EQ(&s.Current(), &e.SourceWords[2]);
}

} // namespace
} // namespace ombrix

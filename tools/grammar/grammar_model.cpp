// The loaded grammar tables and the program's ways of reading them, for judging the data.
#include "grammar_model.h"

#include "built_in_tables.h"

#include <algorithm>

namespace ombrix::grammar {

namespace {

// Lines of one section up to and including the first that begins with `prefix`.
std::string Join_Until(const Sections& s, int section, const std::string& prefix) {
    // The lines are joined without separators, and the closing line is part of the result. A
    // section that is absent gives an empty string; one without a closing line is taken whole.
    std::string out;
    auto it = s.find(section);
    if (it == s.end()) return out;
    for (const std::string& l : it->second) {
        out += l;
        if (l.rfind(prefix, 0) == 0) break;
    }
    return out;
}

// Counts bytes, which are letters here because the tables are Windows-1252. A string shorter than
// n comes back whole, so the result may be shorter than asked for.
std::string Right(const std::string& s, size_t n) {
    return n >= s.size() ? s : s.substr(s.size() - n);
}

// Capitals lie 32 below their small letters in both ranges, so Ä (0xC4) becomes ä (0xE4). 0xD7 is
// left out because it is the multiplication sign.
std::string Lower(std::string s) {
    for (char& c : s) {
        unsigned char b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) c = static_cast<char>(b + 32);
    }
    return s;
}

// The harmony fix of the partitive tails of -nen, -linen and -mpi words: the examined letters decide
// between a and ä, a front vowel winning.
void Fix_Harmony(Composed& c, const std::string& examined) {
    // The positions matter just as found or not found. When the examined letters hold no deciding
    // vowel the tails stay as they are; otherwise the last letter of slots 4 and 7, the two
    // partitives, is overwritten.
    size_t back = std::string::npos, front = std::string::npos;
    for (char v : {'a', 'o', 'u'})
        if (back == std::string::npos) back = examined.find(v);
    for (char v : {'\xE4', '\xF6', 'y'})
        if (front == std::string::npos) front = examined.find(v);
    if (back == std::string::npos && front == std::string::npos) return;
    char vowel = front != std::string::npos ? '\xE4' : 'a';
    for (int k : {4, 7})
        if (!c.slot[k].empty()) c.slot[k].back() = vowel;
}

// A candidate must share its first three letters with the key, so aika is refused for aja even if
// the dictionary has it. cls is written only on success and keeps its earlier value otherwise.
bool In_Bucket(const Dictionary& d, const std::string& key, const std::string& candidate, int& cls) {
    if (candidate.substr(0, 3) != key.substr(0, 3)) return false;
    auto it = d.find(candidate);
    if (it == d.end()) return false;
    cls = it->second;
    return true;
}

// The shortest and longest tail, both included, that the base searches try for each stem class.
// Classes count from 1, so row 0 is a filler.
const int kNounRange[11][2] = {{0, 0}, {2, 6}, {2, 9}, {2, 6}, {2, 7}, {1, 5},
                               {1, 6}, {1, 6}, {3, 8}, {3, 9}, {2, 6}};
const int kVerbRange[8][2] = {{0, 0}, {1, 4}, {1, 5}, {1, 9}, {1, 7}, {1, 7}, {1, 7}, {0, 0}};

// One rule-string search: every rule whose tail is `tail`, in string order, until `accept` takes one.
template <typename Accept>
std::string Search_Rules(const std::string& rules, const std::string& tail, Accept accept) {
    // The slash and hash around the tail make it match a whole rule tail: a search for pa does not
    // stop at a rule for ppa. In /pa#ppa/ the text between hash and the next slash, ppa, is the
    // replacement.
    const std::string needle = "/" + tail + "#";
    size_t from = 0;
    while (true) {
        size_t at = rules.find(needle, from);
        if (at == std::string::npos) return "";
        from = at + 2;
        size_t hash = rules.find('#', from);
        size_t slash = rules.find('/', from);
        std::string replacement =
            hash == std::string::npos
                ? ""
                : rules.substr(hash + 1, slash == std::string::npos ? std::string::npos : slash - hash - 1);
        // An empty answer from accept means refusal, and the search moves to the next rule with
        // the same tail.
        std::string found = accept(replacement);
        if (!found.empty()) return found;
    }
}

} // namespace

// The tables are read by first match and by position, so the order of joining matters: text placed
// earlier wins over a later duplicate.
Tables Load_Tables(const Sections& s) {
    Tables t;
    auto store = [&](int section, int first, const std::string& prefix) {
        auto it = s.find(section);
        if (it == s.end()) return;
        int slot = first;
        for (const std::string& l : it->second) {
            // Lines beyond the last slot are dropped, which keeps the writes inside the table.
            if (slot > kLastParadigmSlot) break;
            t.paradigms[slot++] = l;
            if (l.rfind(prefix, 0) == 0) break;
        }
    };
    store(1, 1, "**");
    store(2, kLongSlotBase + 1, "***");
    // Built-in paradigms are stored after the loaded ones and replace whatever a section put in
    // the same slot.
    for (const auto& b : kBuiltInParadigms)
        t.paradigms[b.slot] = b.text;
    t.verb_paradigms = std::string(kBuiltInVerbParadigm) + Join_Until(s, 3, "***");
    t.short_endings = Join_Until(s, 7, "***") + "unta/uste/unti/ulli/";
    t.long_endings = Join_Until(s, 8, "***");
    // Noun classes 1 to 10 come from sections 9 to 18 and verb classes 1 to 6 from sections 19 to
    // 24. Verb class 7 has no section read here and consists of its built-in rules.
    for (int c = 1; c <= 10; ++c)
        t.noun_rules[c] = std::string(kBuiltInNounRules[c]) + Join_Until(s, 8 + c, "***");
    for (int c = 1; c <= 6; ++c)
        t.verb_rules[c] = Join_Until(s, 18 + c, "***");
    for (int c = 1; c <= 7; ++c)
        t.verb_rules[c] = std::string(kBuiltInVerbRules[c]) + t.verb_rules[c];
    return t;
}

Composed Compose_Nominal(const Tables& t, const std::string& word) {
    Composed c;
    const std::string low = Lower(word);
    auto key = [&](size_t n) { return Right(low, n) + "/"; };
    size_t match = std::string::npos;
    int kind = 4;
    // The first list that matches decides; later calls return at once. The order of the calls
    // below is therefore the priority: a three-letter word as a whole, then endings of five, four
    // and three letters.
    auto test = [&](const std::string& list, size_t n, int k) {
        if (match != std::string::npos) return;
        size_t at = list.find(key(n));
        if (at == std::string::npos) return;
        match = at;
        kind = k;
        c.cut = static_cast<int>(n);
    };
    if (word.size() == 3) test(t.short_endings, 3, 3);
    test(t.long_endings, 5, 5);
    test(t.short_endings, 4, 4);
    test(t.short_endings, 3, 3);
    if (match != std::string::npos) {
        c.matched = true;
        // The position in the list gives the paradigm number, as entries have a fixed width: four
        // letters and a slash, or five and a slash. A four-letter key at offset 10 and a
        // three-letter key at 11, inside the same entry, both give 1 + 2 = 3.
        size_t number = kind == 5 ? kLongSlotBase + 1 + match / 6 : 1 + match / 5;
        const std::string& p = number < t.paradigms.size() ? t.paradigms[number] : std::string();
        // Paradigm forms replace four letters. With a three-letter match one letter more of the
        // word stays, so the first letter of each form is left out to avoid doubling it.
        size_t skip = c.cut == 3 ? 1 : 0;
        size_t pos = 1;
        for (int k = 1; k <= 9 && !p.empty(); ++k) {
            size_t h = p.find('#', pos);
            if (h == std::string::npos) break;
            c.slot[k] = h >= pos + skip ? p.substr(pos + skip, h - pos - skip) : "";
            pos = h + 1;
        }
        // a word of front and neutral vowels only takes front tails, one of back and neutral
        // vowels back tails past its last back vowel (no dictionary here tells a compound)
        const size_t back = low.find_last_of("aou");
        const bool front = low.find_first_of("\xE4\xF6y") != std::string::npos;
        if (back == std::string::npos && (front || low.find_first_of("ei") != std::string::npos))
            for (int k = 1; k <= 9; ++k)
                for (char& ch : c.slot[k])
                    ch = ch == 'a' ? '\xE4' : ch == 'o' ? '\xF6' : ch == 'u' ? 'y' : ch;
        // keep is the number of tail letters up to the word's last back vowel. For kaappi with cut
        // 4 that vowel is at index 2, so end is 7 and keep is 7 - 6 = 1: the first tail letter
        // stays and later front vowels turn back.
        if (back != std::string::npos && !front) {
            const size_t end = back + 1 + static_cast<size_t>(c.cut);
            const size_t keep = end <= low.size() ? 0 : end - low.size();
            for (int k = 1; k <= 9; ++k)
                for (size_t q = keep; q < c.slot[k].size(); ++q) {
                    char& ch = c.slot[k][q];
                    ch = ch == '\xE4' ? 'a' : ch == '\xF6' ? 'o' : ch == 'y' ? 'u' : ch;
                }
        }
    }
    // The genitive rules here too: slot 5 is slot 1 without its n, and slot 3 adds t to that,
    // replacing what the paradigm gave.
    if (!c.slot[1].empty()) {
        c.slot[5] = c.slot[1].substr(0, c.slot[1].size() - 1);
        c.slot[3] = c.slot[5] + "t";
    }
    // the paradigm's own plural stem stands; one without takes it from the illative plural
    const std::string& s9 = c.slot[9];
    // The illative plural loses hin or just in: taloihin gives taloi and naisiin gives naisi.
    if (c.slot[6].empty()) {
        if (s9.size() >= 3 && Right(s9, 3) == "hin")
            c.slot[6] = s9.substr(0, s9.size() - 3);
        else if (s9.size() >= 2)
            c.slot[6] = s9.substr(0, s9.size() - 2);
    }

    // The end of the nominal chain: harmony of -nen/-mpi partitives, default forms, the final cut.
    bool harmony = false;
    // These words also end in nen, so the flag keeps the next test from deciding again from a
    // different stretch of letters.
    if (word.size() >= 5 && (Right(word, 5) == "linen" || Right(word, 5) == "ginen")) {
        std::string head = word.substr(0, word.size() - 5);
        Fix_Harmony(c, Right(head, 3));
        harmony = true;
    }
    if (!harmony && word.size() >= 3 && (Right(word, 3) == "nen" || Right(word, 3) == "mpi")) {
        std::string head = word.substr(0, word.size() - 3);
        Fix_Harmony(c, Right(head, 4));
    }
    // With no paradigm, regular endings are put after the last two letters, and cut 2 removes
    // those from the word. For talo the tail is lo, so slot 1 is lon and slot 8 loon, giving talon
    // and taloon. After a consonant a linking i is added.
    if (c.slot[1].empty() && !c.matched) {
        std::string tail = Right(word, 2);
        char v = word.empty() ? 0 : word.back();
        bool vowel = std::string("aeiou\xE4\xF6y").find(v) != std::string::npos && v != 0;
        if (vowel) {
            c.slot = {"",   tail + "n", tail + "n",     tail,           tail, tail,
                      tail, tail,       tail + v + "n", tail + v + "n", ""};
        } else {
            c.slot = {"",         tail + "in", tail + "in",  tail,           tail, tail + "i",
                      tail + "i", tail,        tail + "iin", tail + "eihin", ""};
        }
        c.cut = 2;
        return c;
    }
    // A five-letter ending picks the paradigm, but its forms replace four letters, so the cut is
    // lowered before Form uses it.
    if (c.cut == 5) c.cut = 4;
    if (low == "housut") c.cut = 5;
    return c;
}

Composed Compose_Verb(const Tables& t, const std::string& verb) {
    Composed c;
    c.cut = 4;
    const std::string low = Lower(verb);
    size_t match = std::string::npos;
    // Longer endings are tried first, so a specific paradigm beats a general one. Verbs too short
    // for six or five letters skip those lengths, because Right would return the whole word and
    // the cut would exceed it.
    for (size_t n : {6, 5, 4}) {
        if (match != std::string::npos) break;
        if ((n == 6 && verb.size() <= 5) || (n == 5 && verb.size() <= 4)) continue;
        match = t.verb_paradigms.find("/" + Right(low, n) + "#");
        if (match != std::string::npos) c.cut = static_cast<int>(n);
    }
    if (match == std::string::npos) return c;
    c.matched = true;
    // Steps over the slash, the ending and the hash: with a match at 10 and cut 4 the first form
    // starts at 16.
    size_t pos = match + c.cut + 2;
    for (int k = 1; k <= 6; ++k) {
        size_t h = t.verb_paradigms.find('#', pos);
        if (h == std::string::npos) break;
        c.slot[k] = t.verb_paradigms.substr(pos, h - pos);
        pos = h + 1;
    }
    std::string vowel = !verb.empty() && verb.back() == 'a' ? "u" : "y";
    if (Right(verb, 4) == "est\xE4") c.slot[6] = "estiin";
    // Slot 7 must take the old slot 3 before the next line replaces it. The new slot 3 is the past
    // passive without iin plus u or y: for pestä, estiin gives esty, hence pesty.
    c.slot[7] = c.slot[3];
    if (c.slot[6].size() >= 3) c.slot[3] = c.slot[6].substr(0, c.slot[6].size() - 3) + vowel;
    return c;
}

// A cut longer than the word gives an empty string, which keeps substr from getting a wrapped
// length. For talo, cut 2 and the tail lon give ta + lon.
std::string Form(const std::string& word, const Composed& c, int slot) {
    if (c.cut > static_cast<int>(word.size()) || c.cut < 0) return "";
    return word.substr(0, word.size() - c.cut) + c.slot[slot];
}

// A key that is itself in the dictionary is returned at once, whatever its class. Candidates made
// by the rules must not be of class 3, the class that Find_Verb_Base requires.
std::string Find_Noun_Base(const Tables& t, const Dictionary& d, int stem_class, const std::string& key) {
    if (key.size() < 2 || stem_class < 1 || stem_class > 10) return "";
    int cls = 0;
    if (d.count(key)) return key;
    const std::string& rules = t.noun_rules[stem_class];
    for (int n = kNounRange[stem_class][0]; n <= kNounRange[stem_class][1]; ++n) {
        if (static_cast<size_t>(n) <= key.size() && key[n - 1] == ' ') return "";
        // Shorter tails are tried first and the first accepted candidate ends the search. With the
        // key kaupa, the tail pa and a replacement ppa, the candidate is kau + ppa, which counts
        // if the dictionary has kauppa.
        std::string found = Search_Rules(rules, Right(key, n), [&](const std::string& replacement) {
            std::string candidate = key.size() > static_cast<size_t>(n)
                                        ? key.substr(0, key.size() - n) + replacement
                                        : key + replacement;
            if (In_Bucket(d, key, candidate, cls) && cls != 3) return candidate;
            return std::string();
        });
        if (!found.empty()) return found;
    }
    return "";
}

// Unlike the noun search, this one demands class 3 of the key as well, so a noun spelled like the
// key does not end the search.
std::string Find_Verb_Base(const Tables& t, const Dictionary& d, int stem_class, const std::string& key) {
    if (key.size() < 2 || stem_class < 1 || stem_class > 7) return "";
    auto it = d.find(key);
    if (it != d.end() && it->second == 3) return key;
    int cls = 0;
    const std::string& rules = t.verb_rules[stem_class];
    // The upper bound is held to the key's length, so the substr below cannot get a negative
    // length.
    int hi = std::min<int>(kVerbRange[stem_class][1], static_cast<int>(key.size()));
    for (int n = kVerbRange[stem_class][0]; n <= hi; ++n) {
        std::string found = Search_Rules(rules, Right(key, n), [&](const std::string& replacement) {
            std::string candidate = key.substr(0, key.size() - n) + replacement;
            if (In_Bucket(d, key, candidate, cls) && cls == 3) return candidate;
            return std::string();
        });
        if (!found.empty()) return found;
    }
    return "";
}

} // namespace ombrix::grammar

// Builds, writes, reads and checks the Finnish grammar sections.
#include "grammar_sections.h"

#include "built_in_tables.h"
#include "grammar_model.h"
#include "override_cuts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace ombrix::grammar {

std::vector<int> Owned_Sections() {
    std::vector<int> s{1, 2, 3, 4, 6};
    for (int k = 7; k <= 24; ++k)
        s.push_back(k);
    return s;
}

std::string Section_File_Name(int section) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", section);
    std::string name = std::string("section") + number + "_";
    if (section == 1) return name + "paradigms.txt";
    if (section == 2) return name + "paradigms_long.txt";
    if (section == 3) return name + "verb_paradigms.txt";
    if (section == 4) return name + "verb_paradigms_short.txt";
    if (section == 5) return name + "irregular_verbs.txt";
    if (section == 6) return name + "postpositions.txt";
    if (section == 7) return name + "endings.txt";
    if (section == 8) return name + "endings_long.txt";
    if (section >= 9 && section <= 18) return name + "noun_rules_" + std::to_string(section - 8) + ".txt";
    if (section >= 19 && section <= 24) return name + "verb_rules_" + std::to_string(section - 18) + ".txt";
    return name + "unknown.txt";
}

std::string Terminator_Prefix(int section) {
    return section == 1 ? "**" : "***";
}

static bool Finnish_Letters(const Word& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), Is_Finnish_Letter);
}

std::vector<Word> Read_Headwords(const std::string& index_path, std::string& error) {
    std::ifstream in(index_path, std::ios::binary);
    if (!in) {
        error = "cannot read " + index_path;
        return {};
    }
    std::set<Word> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("00database", 0) == 0) continue;
        Word w = From_Utf8(line.substr(0, line.find('\t')));
        if (w.size() >= 2 && Finnish_Letters(w)) words.insert(w);
    }
    return {words.begin(), words.end()};
}

std::vector<Entry> Derive_Entries(const std::vector<Word>& words, int threads) {
    std::vector<Entry> out(words.size());
    threads = std::max(1, threads);
    auto work = [&](int t) {
        Analyser a;
        for (size_t i = t; i < words.size(); i += threads) {
            Entry& e = out[i];
            e.word = words[i];
            e.kind = Classify(a, e.word);
            if (e.kind == WordKind::Nominal) {
                e.nominal = Derive_Nominal_Forms(a, e.word);
                e.essive = Derive_Essive(a, e.word);
                e.also_verb = Reads_As_Verb(a, e.word);
            }
            if (e.Is_Verb()) {
                e.verb = Derive_Verb_Forms(a, e.word);
                e.other_grades = Derive_Other_Grades(a, e.word, e.verb);
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work, t);
    work(0);
    for (auto& th : pool)
        th.join();
    return out;
}

namespace {

using Tails = std::vector<Word>;

// The forms as tails that replace the word's last `n` letters; false when a form does not keep the
// rest of the word (gradation reaching further back) or, for nominals, does not begin its tail
// with the ending's first letter (the three-letter match drops that letter).
template <typename Forms>
bool Tails_Of(const Word& word, const Forms& forms, size_t n, bool same_first, Tails& out) {
    if (word.size() < n) return false;
    Word head = word.substr(0, word.size() - n);
    out.clear();
    for (const Word& f : forms) {
        if (f.size() <= head.size() || f.compare(0, head.size(), head) != 0) return false;
        Word tail = f.substr(head.size());
        if (same_first && tail[0] != word[head.size()]) return false;
        if (!Finnish_Letters(tail)) return false;
        out.push_back(tail);
    }
    return true;
}

std::string Join_Paradigm(const Tails& t, char lead) {
    std::string s(1, lead);
    for (const Word& w : t)
        s += To_1252(w) + "#";
    return s;
}

Tails Parse_Paradigm(const std::string& text) {
    Tails t;
    size_t p = 1;
    while (p < text.size()) {
        size_t h = text.find('#', p);
        if (h == std::string::npos) break;
        t.push_back(From_1252(text.substr(p, h - p)));
        p = h + 1;
    }
    return t;
}

// The most frequent tails of a group; ties go to the smaller, so the choice never depends on order.
struct Group {
    std::map<Tails, int> counts;
    int total = 0;
    Tails Majority() const {
        const Tails* best = nullptr;
        int n = -1;
        for (const auto& [t, c] : counts)
            if (c > n) best = &t, n = c;
        return best ? *best : Tails{};
    }
    int Count(const Tails& t) const {
        auto it = counts.find(t);
        return it == counts.end() ? 0 : it->second;
    }
};

Word Last(const Word& w, size_t n) {
    return w.substr(w.size() - n);
}

struct Rule {
    Word tail, replacement;
    bool operator<(const Rule& o) const {
        return std::tie(tail, replacement) < std::tie(o.tail, o.replacement);
    }
};

// Tail-length ranges that the base-form search tries, by class.
const int kNounRange[11][2] = {{0, 0}, {2, 6}, {2, 9}, {2, 6}, {2, 7}, {1, 5},
                               {1, 6}, {1, 6}, {3, 8}, {3, 9}, {2, 6}};
const int kVerbRange[7][2] = {{0, 0}, {1, 4}, {1, 5}, {1, 9}, {1, 7}, {1, 7}, {1, 7}};

// Rules with the same tail stand together: those a common verb needs first (the search takes the
// first dictionary verb a rule reaches), then the most frequent.
std::vector<std::string> Rule_Lines(const std::map<Rule, int>& rules, const std::set<Rule>& needed = {}) {
    std::vector<std::pair<Rule, int>> list(rules.begin(), rules.end());
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        if (a.first.tail != b.first.tail) return a.first.tail < b.first.tail;
        const bool na = needed.count(a.first) > 0, nb = needed.count(b.first) > 0;
        if (na != nb) return na;
        if (a.second != b.second) return a.second > b.second;
        return a.first.replacement < b.first.replacement;
    });
    std::vector<std::string> lines{"/"};
    for (const auto& [r, c] : list)
        lines.push_back(To_1252(r.tail) + "#" + To_1252(r.replacement) + "/");
    return lines;
}

void Close(std::vector<std::string>& lines, const std::string& terminator) {
    lines.push_back(terminator);
    lines.push_back(kSkippedLine);
}

// Postpositions that take a genitive (or stand after their noun), one word a line.
const char32_t* const kPostpositions[] = {
    U"aikana",    U"aikaan",       U"ajan",         U"alla",         U"alle",     U"alta",     U"ansiosta",
    U"asti",      U"avulla",       U"edessä",       U"eteen",        U"edestä",   U"jäljessä", U"jälkeen",
    U"johdolla",  U"johdosta",     U"joukossa",     U"joukkoon",     U"joukosta", U"kanssa",   U"kautta",
    U"keskellä",  U"keskelle",     U"keskeltä",     U"kesken",       U"kohdalla", U"kohdalle", U"kohdalta",
    U"kohti",     U"luona",        U"luo",          U"luokse",       U"luota",    U"lähellä",  U"lähelle",
    U"läheltä",   U"läpi",         U"mukaan",       U"mukana",       U"myötä",    U"ohella",   U"ohi",
    U"perässä",   U"perään",       U"perästä",      U"puolesta",     U"puolella", U"puolelle", U"puolelta",
    U"päällä",    U"päälle",       U"päältä",       U"rinnalla",     U"rinnalle", U"saakka",   U"seassa",
    U"sekaan",    U"seasta",       U"sijaan",       U"sijasta",      U"sisällä",  U"sisälle",  U"sisältä",
    U"suhteen",   U"takana",       U"taakse",       U"takaa",        U"takia",    U"tähden",   U"tilalla",
    U"tilalle",   U"ulkopuolella", U"ulkopuolelle", U"ulkopuolelta", U"vastaan",  U"varassa",  U"varaan",
    U"varten",    U"vieressä",     U"viereen",      U"vierestä",     U"vuoksi",   U"välissä",  U"väliin",
    U"välistä",   U"yhteydessä",   U"yllä",         U"ylle",         U"yltä",     U"yli",      U"ympärillä",
    U"ympärille", U"ympäriltä",    U"ympäri",
};

} // namespace

Word Class_Form(const Entry& e, int stem_class) {
    if (e.kind == WordKind::Nominal) {
        if (stem_class >= 1 && stem_class <= 9) return e.nominal[stem_class - 1];
        if (stem_class == 10) return e.essive;
    }
    if (e.kind == WordKind::Verb && stem_class >= 1 && stem_class <= 6) return e.verb[stem_class - 1];
    return Word();
}

// The form of a rule class, read as a verb's (`verb`) or a nominal's.
static Word Class_Form_As(const Entry& e, int stem_class, bool verb) {
    if (!verb) return e.kind == WordKind::Nominal ? Class_Form(e, stem_class) : Word();
    if (!e.Is_Verb() || stem_class < 1 || stem_class > 6) return Word();
    return e.verb[stem_class - 1];
}

Sections Build_Sections(const std::vector<Entry>& entries, const std::vector<Word>& common_verbs,
                        const std::vector<Word>& common_nominals) {
    // the most frequent verbs keep the ending rules they need
    const std::set<Word> common(common_verbs.begin(),
                                common_verbs.begin() + std::min(common_verbs.size(), kRuleVerbs));
    std::map<Word, const Entry*> by_word;
    for (const Entry& e : entries)
        by_word[e.word] = &e;
    Sections s;

    // Four-letter endings: every complete nominal votes for its ending's paradigm.
    std::map<Word, Group> groups4, groups5;
    std::map<Word, Tails> own4; // tails of each nominal, relative to its last four letters
    std::map<Word, char32_t> nen_letter;
    {
        std::map<Word, std::array<int, 2>> votes; // back, front partitives of words without a harmony vowel
        for (const Entry& e : entries) {
            if (e.kind != WordKind::Nominal || !Complete(e.nominal) || e.word.size() < 5 ||
                Last(e.word, 3) != U"nen")
                continue;
            bool long_end = Last(e.word, 5) == U"linen" || Last(e.word, 5) == U"ginen";
            Word head = e.word.substr(0, e.word.size() - (long_end ? 5 : 3));
            Word window = head.size() > (long_end ? 3u : 4u) ? Last(head, long_end ? 3 : 4) : head;
            if (window.find_first_of(U"aouäöy") != Word::npos) continue;
            ++votes[Last(e.word, 4)][e.nominal[6].back() == U'a' ? 0 : 1];
        }
        for (const auto& [e4, v] : votes)
            nen_letter[e4] = v[0] > v[1] ? U'a' : U'ä';
    }
    for (const Entry& e : entries) {
        if (e.kind != WordKind::Nominal || !Complete(e.nominal) || e.word.size() < 4) continue;
        Tails t;
        if (!Tails_Of(e.word, e.nominal, 4, true, t)) continue;
        // The program sets the last letter of the partitive tails of a -nen word by the vowels just
        // before the ending and keeps the listed one when there are none there, so that letter is
        // the choice of the words without such vowels (reaktiivinen, ihminen).
        if (Last(e.word, 3) == U"nen") {
            auto it = nen_letter.find(Last(e.word, 4));
            for (int slot : {3, 6})
                t[slot].back() = it == nen_letter.end() ? U'ä' : it->second;
        }
        own4[e.word] = t;
        Group& g = groups4[Last(e.word, 4)];
        ++g.counts[t];
        ++g.total;
        if (e.word.size() >= 5) {
            Group& g5 = groups5[Last(e.word, 5)];
            ++g5.counts[t];
            ++g5.total;
        }
    }
    std::map<Word, Tails> built_in;
    for (const auto& b : kBuiltInParadigms)
        built_in[From_1252(b.ending)] = Parse_Paradigm(std::string(b.text));

    std::vector<std::pair<Word, int>> ranked;
    for (const auto& [ending, g] : groups4)
        if (!built_in.count(ending)) ranked.push_back({ending, g.total});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    // Words whose four-letter ending is not listed take the first entry that shares their last three
    // letters, so every three-letter ending first gets its most frequent four-letter ending; the
    // remaining entries go to the most frequent of the rest. The list keeps frequency order.
    const size_t room = kShortEntries - 1 - 2;
    std::map<Word, int> groups3;
    for (const auto& [ending, g] : groups4)
        if (!built_in.count(ending)) groups3[Last(ending, 3)] += g.total;
    std::vector<std::pair<Word, int>> ranked3(groups3.begin(), groups3.end());
    std::sort(ranked3.begin(), ranked3.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    // The program's override rules name endings whose tails are written for one cut. A cut of 4 needs
    // the ending's last four letters listed; a cut of 3 needs them unlisted, so that the word meets an
    // entry by its last three letters.
    std::set<Word> forced;
    for (const auto& o : kOverrideCuts)
        if (o.cut == 4 && Word(o.ending).size() >= 4) forced.insert(Last(o.ending, 4));
    auto wants_cut3 = [&](const Word& e) {
        for (const auto& o : kOverrideCuts) {
            Word x = o.ending;
            if (o.cut == 3 && (x.size() <= e.size() ? Last(e, x.size()) == x : Last(x, e.size()) == e))
                return true;
        }
        return false;
    };
    auto banned = [&](const Word& e) { return !forced.count(Last(e, 4)) && wants_cut3(e); };

    std::set<Word> picked;
    for (const Word& e : forced)
        if (groups4.count(e) && !built_in.count(e)) picked.insert(e);
    for (const auto& [s3, n] : ranked3) {
        if (picked.size() >= room) break;
        for (const auto& [ending, count] : ranked)
            if (Last(ending, 3) == s3 && !banned(ending)) {
                picked.insert(ending);
                break;
            }
    }
    for (const auto& [ending, n] : ranked) {
        if (picked.size() >= room) break;
        if (!banned(ending)) picked.insert(ending);
    }
    std::vector<Word> short_list;
    std::vector<Tails> short_tails;
    for (const auto& [ending, n] : ranked) {
        if (!picked.count(ending)) continue;
        short_list.push_back(ending);
        short_tails.push_back(groups4[ending].Majority());
    }
    // An ending that wants cut 3 gets the three-letter paradigm most of its words take from the first
    // entry of its last three letters; where no listed entry gives it, an entry that no word ends in
    // ("q" and the three letters) stands first for them.
    std::set<Word> synthetic;
    for (const auto& o : kOverrideCuts) {
        Word x = o.ending;
        if (o.cut != 3) continue;
        Group g;
        for (const Entry& e : entries) {
            Tails t;
            if (e.kind != WordKind::Nominal || !Complete(e.nominal) || e.word.size() < x.size() ||
                Last(e.word, x.size()) != x || !Tails_Of(e.word, e.nominal, 3, false, t))
                continue;
            ++g.counts[t];
            ++g.total;
        }
        if (g.total == 0) continue;
        Tails m = g.Majority();
        Word s3 = Last(x, 3);
        size_t first = short_list.size();
        for (size_t k = 0; k < short_list.size() && first == short_list.size(); ++k)
            if (Last(short_list[k], 3) == s3) first = k;
        bool fits = first < short_list.size();
        for (size_t f = 0; fits && f < m.size(); ++f)
            fits = short_tails[first][f].substr(1) == m[f];
        Word q = U"q" + s3;
        if (fits || synthetic.count(q)) continue;
        Tails t;
        for (const Word& w : m)
            t.push_back(U"q" + w);
        synthetic.insert(q);
        short_list.insert(short_list.begin() + first, q);
        short_tails.insert(short_tails.begin() + first, t);
    }
    for (size_t k = short_list.size(); short_list.size() > room && k-- > 0;)
        if (!synthetic.count(short_list[k]) && !forced.count(short_list[k])) {
            short_list.erase(short_list.begin() + k);
            short_tails.erase(short_tails.begin() + k);
        }
    // A word of three letters takes the first entry that ends in it: bring forward the most frequent
    // entry whose paradigm fits the word (uni after talviuni, not after a loanword in -uni).
    for (const Entry& e : entries) {
        if (e.kind != WordKind::Nominal || !Complete(e.nominal) || e.word.size() != 3) continue;
        Tails own;
        if (!Tails_Of(e.word, e.nominal, 3, false, own)) continue;
        auto fits = [&](size_t k) {
            for (size_t f = 0; f < own.size(); ++f)
                if (short_tails[k][f].substr(1) != own[f]) return false;
            return true;
        };
        size_t first = short_list.size();
        for (size_t k = 0; k < short_list.size() && first == short_list.size(); ++k)
            if (Last(short_list[k], 3) == e.word) first = k;
        if (first == short_list.size() || fits(first)) continue;
        for (size_t k = first + 1; k < short_list.size(); ++k)
            if (Last(short_list[k], 3) == e.word && fits(k)) {
                std::rotate(short_list.begin() + first, short_list.begin() + k, short_list.begin() + k + 1);
                std::rotate(short_tails.begin() + first, short_tails.begin() + k,
                            short_tails.begin() + k + 1);
                break;
            }
    }
    // A small word set cannot fill the list; filler endings that no word has keep the slots in place.
    for (int k = 0; short_list.size() < kShortEntries - 1 - 2; ++k) {
        Word filler = U"z";
        filler += static_cast<char32_t>(U'a' + k / 676 % 26);
        filler += static_cast<char32_t>(U'a' + k / 26 % 26);
        filler += static_cast<char32_t>(U'a' + k % 26);
        short_list.push_back(filler);
        short_tails.push_back({filler + U"n", filler + U"jen", filler + U"t", filler + U"ja", filler,
                               filler + U"i", filler + U"a", filler + U"an", filler + U"ihin"});
    }
    for (const auto& b : kBuiltInParadigms) {
        if (b.slot > kShortEntries) continue;
        short_list.insert(short_list.begin() + (b.slot - 1), From_1252(b.ending));
        short_tails.insert(short_tails.begin() + (b.slot - 1), built_in[From_1252(b.ending)]);
    }
    auto& sec7 = s[7];
    auto& sec1 = s[1];
    sec7.push_back("/");
    for (size_t k = 0; k < short_list.size(); ++k) {
        sec7.push_back(To_1252(short_list[k]) + "/");
        bool fixed = false;
        for (const auto& b : kBuiltInParadigms)
            if (b.slot == static_cast<int>(k + 1)) sec1.push_back(std::string(b.text)), fixed = true;
        if (!fixed) sec1.push_back(Join_Paradigm(short_tails[k], '#'));
    }
    Close(sec7, "****/");
    Close(sec1, "**");

    // What a word of a four-letter ending gets from the short list: its own entry, else the first
    // entry that ends in its last three letters, else nothing (the default forms).
    std::map<Word, Tails> listed;
    for (size_t k = 0; k < short_list.size(); ++k)
        listed.emplace(short_list[k], short_tails[k]);
    for (const auto& b : kBuiltInParadigms)
        listed.emplace(From_1252(b.ending), built_in[From_1252(b.ending)]);
    auto fallback = [&](const Word& e4) -> Tails {
        auto it = listed.find(e4);
        if (it != listed.end()) return it->second;
        for (size_t k = 0; k < short_list.size(); ++k)
            if (Last(short_list[k], 3) == Last(e4, 3)) {
                Tails t;
                for (const Word& w : short_tails[k])
                    t.push_back(e4.substr(0, 1) + w.substr(1));
                return t;
            }
        return {};
    };

    // Five-letter endings whose words mostly take another paradigm than their four-letter list gives.
    std::vector<std::pair<Word, int>> long_ranked;
    for (const auto& [e5, g] : groups5) {
        Tails m5 = g.Majority();
        Word e4 = e5.substr(1);
        Tails f = fallback(e4);
        if (m5 == f || banned(e5)) continue;
        int gain = g.Count(m5) - g.Count(f);
        auto own = own4.find(e4); // the four-letter word itself meets the longer entry first
        if (own != own4.end()) gain += (own->second == m5) - (own->second == f);
        if (gain >= 2) long_ranked.push_back({e5, gain});
    }
    std::sort(long_ranked.begin(), long_ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (long_ranked.size() > static_cast<size_t>(kLastParadigmSlot - kLongSlotBase - 1))
        long_ranked.resize(kLastParadigmSlot - kLongSlotBase - 1);
    auto& sec8 = s[8];
    auto& sec2 = s[2];
    sec8.push_back("/");
    for (const auto& [e5, gain] : long_ranked) {
        sec8.push_back(To_1252(e5) + "/");
        sec2.push_back(Join_Paradigm(groups5[e5].Majority(), '#'));
    }
    // A common nominal that the lists give other forms than its own gets an entry of its last five
    // letters ("q" and the word for a word of four, which it meets as the end of that entry), after
    // the others, so no word that met an entry before meets another now.
    {
        Tables t = Load_Tables(s);
        std::set<std::string> listed5(sec8.begin(), sec8.end());
        for (const Word& w : common_nominals) {
            auto it = by_word.find(w);
            if (it == by_word.end() || it->second->kind != WordKind::Nominal || !Complete(it->second->nominal) ||
                w.size() < 4 || Last(w, 3) == U"nen")
                continue;
            const Entry& e = *it->second;
            const std::string word = To_1252(w);
            const Composed c = Compose_Nominal(t, word);
            bool same = true;
            for (int k = 1; k <= 9 && same; ++k)
                same = Form(word, c, k) == To_1252(e.nominal[k - 1]);
            Tails own;
            const Word key = w.size() >= 5 ? Last(w, 5) : U"q" + w;
            if (same || banned(key) || listed5.count(To_1252(key) + "/") || !Tails_Of(w, e.nominal, 4, true, own))
                continue;
            if (kLongSlotBase + static_cast<int>(sec8.size()) + 1 > kLastParadigmSlot) break;
            sec8.push_back(To_1252(key) + "/");
            listed5.insert(sec8.back());
            sec2.push_back(Join_Paradigm(own, '#'));
        }
    }
    Close(sec8, "*****/");
    Close(sec2, "***");

    // Verb paradigms: four-letter endings for every verb, longer ones where they do better.
    std::map<Word, Group> vgroups[7];
    std::map<Word, std::array<Tails, 7>> vtails;
    for (const Entry& e : entries) {
        if (!e.Is_Verb() || !Complete(e.verb)) continue;
        for (size_t n = 3; n <= 6; ++n) {
            Tails t;
            if (n > e.word.size() || !Tails_Of(e.word, e.verb, n, false, t)) continue;
            vtails[e.word][n] = t;
            Group& g = vgroups[n][Last(e.word, n)];
            ++g.counts[t];
            ++g.total;
        }
    }
    std::map<Word, Tails> chosen[7];
    for (const auto& [e4, g] : vgroups[4])
        chosen[4][e4] = g.Majority();
    auto verb_good = [&](const Word& verb, size_t n, const Tails& m) {
        auto it = vtails.find(verb);
        return it != vtails.end() && !it->second[n].empty() && it->second[n] == m;
    };
    const Word built_in_verb = From_1252(std::string(kBuiltInVerbParadigm).substr(1, 5));
    for (size_t n = 5; n <= 6; ++n) {
        for (const auto& [en, g] : vgroups[n]) {
            if (n == 5 && en == built_in_verb) continue;
            Tails m = g.Majority();
            int gain = 0;
            for (const auto& [verb, t] : vtails) {
                if (verb.size() < n || Last(verb, n) != en) continue;
                bool before = false;
                for (size_t k = n - 1; k >= 4 && !before; --k) {
                    auto c = chosen[k].find(Last(verb, k));
                    if (c != chosen[k].end()) {
                        before = verb_good(verb, k, c->second);
                        break;
                    }
                }
                gain += verb_good(verb, n, m) - before;
            }
            if (gain >= 1) chosen[n][en] = m;
        }
    }
    // The program's corrections of the verb parts write tails for one cut: verbs with the endings
    // they name must meet an entry of that length first (a five- or six-letter one is listed, a
    // longer one that would catch a four-letter ending's verbs is not).
    std::set<Word> verb_forced;
    for (const auto& o : kVerbOverrideCuts) {
        Word x = o.ending;
        if (o.cut >= 5 && x.size() >= static_cast<size_t>(o.cut)) {
            Word e = Last(x, o.cut);
            auto g = vgroups[o.cut].find(e);
            if (g != vgroups[o.cut].end()) chosen[o.cut][e] = g->second.Majority(), verb_forced.insert(e);
        }
    }
    for (size_t n = 5; n <= 6; ++n)
        for (auto it = chosen[n].begin(); it != chosen[n].end();) {
            bool captures = false;
            for (const auto& o : kVerbOverrideCuts) {
                Word x = o.ending, e = it->first;
                // a longer entry is kept where only a five- or six-letter one is asked for (-stellä)
                if (o.cut >= 5 || static_cast<size_t>(o.cut) >= n) continue;
                captures |= x.size() <= e.size() ? Last(e, x.size()) == x : Last(x, e.size()) == e;
            }
            it = captures && !verb_forced.count(it->first) ? chosen[n].erase(it) : std::next(it);
        }
    // Verbs that the corrections name as whole words meet an entry of the length their tails are
    // written for: a longer ending of the verb is not listed, and the ending of that length is (the
    // built-in entry serves -ietää).
    for (const auto& o : kVerbWordCuts) {
        const Word verb = o.ending;
        const size_t cut = static_cast<size_t>(o.cut);
        for (size_t n = cut + 1; n <= 6 && n <= verb.size(); ++n)
            chosen[n].erase(Last(verb, n));
        const Word own = Last(verb, cut);
        auto g = vgroups[cut].find(own);
        if (cut >= 5 && own != built_in_verb && g != vgroups[cut].end())
            chosen[cut][own] = g->second.Majority();
    }
    auto& sec3 = s[3];
    for (size_t n = 4; n <= 6; ++n)
        for (const auto& [en, t] : chosen[n])
            sec3.push_back(Join_Paradigm(t, '/').insert(1, To_1252(en) + "#"));
    // A common verb that the list gives other parts than its own gets an entry of its last six
    // (five) letters, unless the corrections of the verb parts name it or its ending.
    {
        Tables t = Load_Tables(s);
        auto named = [](const Word& v) {
            for (const auto& o : kVerbWordCuts)
                if (v == o.ending) return true;
            for (const auto& o : kVerbOverrideCuts) {
                const Word x = o.ending;
                if (v.size() >= x.size() && Last(v, x.size()) == x) return true;
            }
            return false;
        };
        static const int kSlotOf[6] = {1, 2, 7, 4, 5, 6};
        for (const Word& v : common_verbs) {
            auto it = by_word.find(v);
            if (it == by_word.end() || !it->second->Is_Verb() || !Complete(it->second->verb) || v.size() < 5 ||
                named(v))
                continue;
            const std::string verb = To_1252(v);
            const Composed c = Compose_Verb(t, verb);
            bool same = c.matched;
            for (int k = 0; k < 6 && same; ++k)
                same = Form(verb, c, kSlotOf[k]) == To_1252(it->second->verb[k]);
            const size_t n = std::min<size_t>(6, v.size());
            Tails own;
            const std::string key = "/" + To_1252(Last(v, n)) + "#";
            if (same || t.verb_paradigms.find(key) != std::string::npos ||
                !Tails_Of(v, it->second->verb, n, false, own))
                continue;
            sec3.push_back(Join_Paradigm(own, '/').insert(1, To_1252(Last(v, n)) + "#"));
            t.verb_paradigms += sec3.back();
        }
    }
    Close(sec3, "***");
    auto& sec4 = s[4];
    for (const auto& [e3, g] : vgroups[3])
        sec4.push_back(Join_Paradigm(g.Majority(), '/').insert(1, To_1252(e3) + "#"));
    Close(sec4, "***");

    auto& sec6 = s[6];
    for (const char32_t* p : kPostpositions)
        sec6.push_back(" " + To_1252(p) + " ");
    Close(sec6, "***");

    // Ending rules: for each inflected form the shortest tail that leads back to the base form.
    Dictionary dictionary;
    for (const Entry& e : entries)
        dictionary[To_1252(e.word)] = e.kind == WordKind::Nominal ? 1 : e.kind == WordKind::Verb ? 3 : 9;
    for (int verb = 0; verb <= 1; ++verb) {
        int classes = verb ? 6 : 10;
        for (int c = 1; c <= classes; ++c) {
            const int lo = verb ? kVerbRange[c][0] : kNounRange[c][0];
            const int hi = verb ? kVerbRange[c][1] : kNounRange[c][1];
            std::map<Rule, int> counts;
            std::set<Rule> needed; // the rules of the common verbs, kept whatever their count
            std::vector<std::pair<Word, Word>> pairs;
            for (const Entry& e : entries) {
                // the present and past stems, and the other grade of each where the verb has one
                // (ota- and otta-, otti and oti-)
                std::vector<Word> keys{Class_Form_As(e, c, verb == 1)};
                if (verb && c == 1) keys.push_back(e.other_grades.present);
                if (verb && c == 2) keys.push_back(e.other_grades.past);
                for (const Word& key : keys) {
                    if (key.empty() || key == e.word) continue;
                    pairs.push_back({key, e.word});
                    for (int n = lo; n <= hi; ++n) {
                        if (verb ? n > static_cast<int>(key.size()) : n >= static_cast<int>(key.size())) break;
                        Word head = key.substr(0, key.size() - n);
                        if (e.word.compare(0, head.size(), head) != 0) continue;
                        const Rule r{key.substr(head.size()), e.word.substr(head.size())};
                        ++counts[r];
                        if (verb && common.count(e.word)) needed.insert(r);
                        break;
                    }
                }
            }
            for (auto it = counts.begin(); it != counts.end();)
                it = it->second < 2 && !needed.count(it->first) ? counts.erase(it) : std::next(it);
            // Drop the rules that, tried in the program's order, lead more forms astray than home.
            Tables t;
            int section = verb ? 18 + c : 8 + c;
            std::string rules(verb ? kBuiltInVerbRules[c] : kBuiltInNounRules[c]);
            for (const std::string& line : Rule_Lines(counts, needed))
                rules += line;
            (verb ? t.verb_rules : t.noun_rules)[c] = rules;
            std::map<Rule, int> score;
            for (const auto& [key, base] : pairs) {
                std::string k = To_1252(key);
                std::string found =
                    verb ? Find_Verb_Base(t, dictionary, c, k) : Find_Noun_Base(t, dictionary, c, k);
                if (found.empty()) continue;
                Word fw = From_1252(found);
                // the rule that made the candidate: the shortest tail in range joining key and result
                for (int n = lo; n <= hi && n <= static_cast<int>(key.size()); ++n) {
                    Word head = key.substr(0, key.size() - n);
                    if (fw.compare(0, head.size(), head) != 0) continue;
                    Rule r{key.substr(head.size()), fw.substr(head.size())};
                    if (counts.count(r)) score[r] += fw == base ? 1 : -1;
                    break;
                }
            }
            for (const auto& [r, v] : score)
                if (v < 0 && !needed.count(r)) counts.erase(r);
            s[section] = Rule_Lines(counts, needed);
            Close(s[section], "***");
        }
    }
    return s;
}

bool Write_Sections(const std::string& folder, const Sections& sections, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& [number, lines] : sections) {
        std::string path = (std::filesystem::path(folder) / Section_File_Name(number)).string();
        std::ofstream out(path, std::ios::binary);
        for (const std::string& l : lines)
            out << l << '\n';
        if (!out) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

Sections Read_Sections(const std::string& folder, std::vector<std::string>& problems) {
    Sections s;
    for (int number : Owned_Sections()) {
        std::string path = (std::filesystem::path(folder) / Section_File_Name(number)).string();
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problems.push_back("missing " + Section_File_Name(number));
            continue;
        }
        std::string line;
        auto& lines = s[number];
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    return s;
}

namespace {

bool Letters_1252(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        unsigned char b = static_cast<unsigned char>(c);
        return (b >= 'a' && b <= 'z') || b == 0xE4 || b == 0xF6 || b == 0xE5;
    });
}

// Nine (paradigm) or six (verb) fields, each non-empty and closed by "#".
bool Fields(const std::string& text, size_t from, size_t count, std::vector<std::string>& out) {
    out.clear();
    size_t p = from;
    while (p < text.size()) {
        size_t h = text.find('#', p);
        if (h == std::string::npos) return false;
        out.push_back(text.substr(p, h - p));
        p = h + 1;
    }
    if (out.size() != count) return false;
    return std::all_of(out.begin(), out.end(),
                       [](const std::string& f) { return !f.empty() && Letters_1252(f); });
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t k = 0; k + 1 < lines.size(); ++k)
        s += lines[k]; // the skipped line is not stored
    return s;
}

} // namespace

std::vector<std::string> Validate_Sections(const Sections& sections) {
    std::vector<std::string> problems;
    auto fail = [&](int section, const std::string& what) {
        problems.push_back(Section_File_Name(section) + ": " + what);
    };
    // Data lines of each section (before its terminator); a section that fails here is not examined further.
    std::map<int, std::vector<std::string>> data;
    for (int number : Owned_Sections()) {
        auto it = sections.find(number);
        if (it == sections.end()) {
            fail(number, "missing");
            continue;
        }
        const auto& lines = it->second;
        const std::string prefix = Terminator_Prefix(number);
        size_t end = lines.size();
        for (size_t k = 0; k < lines.size(); ++k)
            if (lines[k].rfind(prefix, 0) == 0) {
                end = k;
                break;
            }
        if (end == lines.size()) {
            fail(number, "no terminator line beginning with \"" + prefix + "\"");
            continue;
        }
        if (lines.size() != end + 2) {
            fail(number, end + 1 == lines.size()
                             ? "no skipped line after the terminator"
                             : "lines after the skipped line would be read as the next section");
            continue;
        }
        bool bad_char = false;
        for (const std::string& l : lines)
            for (char c : l)
                if (static_cast<unsigned char>(c) < 0x20) bad_char = true;
        if (bad_char) fail(number, "control character in a line");
        data[number] = std::vector<std::string>(lines.begin(), lines.begin() + end);
    }

    // Four-letter endings and their paradigms.
    if (data.count(7)) {
        std::string all = Joined(sections.at(7));
        if (all.size() != 1 + 5 * static_cast<size_t>(kShortEntries) || all[0] != '/') {
            fail(7, "the list must hold \"/\" and exactly " + std::to_string(kShortEntries) +
                        " entries of five characters, the terminator entry last (it holds " +
                        std::to_string(all.size()) + " characters)");
        } else {
            std::set<std::string> seen;
            for (int k = 1; k <= kShortEntries; ++k) {
                std::string entry = all.substr(1 + 5 * (k - 1), 5);
                if (entry[4] != '/') {
                    fail(7, "entry " + std::to_string(k) + " does not end in \"/\"");
                    break;
                }
                std::string ending = entry.substr(0, 4);
                if (k == kShortEntries) {
                    if (entry != sections.at(7)[sections.at(7).size() - 2])
                        fail(7, "the last entry must be the terminator line itself");
                    continue;
                }
                if (!Letters_1252(ending))
                    fail(7, "entry " + std::to_string(k) + " is not a lower-case ending");
                if (!seen.insert(ending).second) fail(7, "entry " + std::to_string(k) + " repeats " + ending);
                for (const auto& b : kBuiltInParadigms) {
                    if (b.slot == k && ending != b.ending)
                        fail(7, "entry " + std::to_string(k) + " must be " + b.ending +
                                    " (its paradigm is built in)");
                    if (b.slot > kShortEntries && ending == b.ending)
                        fail(7, "entry " + std::to_string(k) + " hides the built-in entry " + b.ending);
                }
            }
        }
    }
    if (data.count(1)) {
        const auto& p = data[1];
        if (p.size() != kShortEntries - 1)
            fail(1, "must hold " + std::to_string(kShortEntries - 1) +
                        " paradigms before its terminator, holds " + std::to_string(p.size()));
        // tails are checked against their endings only while the list is whole (a shifted list
        // would blame every slot after the shift)
        std::string endings = data.count(7) ? Joined(sections.at(7)) : "";
        if (endings.size() != 1 + 5 * static_cast<size_t>(kShortEntries)) endings.clear();
        std::vector<std::string> f;
        for (size_t k = 0; k < p.size(); ++k) {
            int slot = static_cast<int>(k + 1);
            if (p[k].empty() || p[k][0] != '#' || !Fields(p[k], 1, 9, f)) {
                fail(1, "slot " + std::to_string(slot) + " is not a paradigm of nine endings");
                continue;
            }
            for (const auto& b : kBuiltInParadigms)
                if (b.slot == slot && p[k] != b.text)
                    fail(1, "slot " + std::to_string(slot) + " must be the built-in paradigm");
            if (endings.size() >= 1 + 5 * k + 5) {
                char first = endings[1 + 5 * k];
                for (const std::string& tail : f)
                    if (tail[0] != first) {
                        fail(1, "slot " + std::to_string(slot) +
                                    " has a tail that does not begin with its ending's first letter");
                        break;
                    }
            }
        }
    }

    // Five-letter endings and their paradigms.
    if (data.count(8) && data.count(2)) {
        std::string all = Joined(sections.at(8));
        size_t entries = all.size() >= 1 ? (all.size() - 1) / 6 : 0;
        if (all.empty() || all[0] != '/' || (all.size() - 1) % 6 != 0) {
            fail(8, "the list must hold \"/\" and entries of six characters, the terminator entry last");
        } else if (all.substr(all.size() - 6) != sections.at(8)[sections.at(8).size() - 2]) {
            fail(8, "the last entry must be the terminator line itself");
        } else {
            std::set<std::string> seen;
            for (size_t k = 1; k < entries; ++k) {
                std::string entry = all.substr(1 + 6 * (k - 1), 6);
                if (entry[5] != '/' || !Letters_1252(entry.substr(0, 5)))
                    fail(8, "entry " + std::to_string(k) + " is not a five-letter ending and \"/\"");
                else if (!seen.insert(entry).second)
                    fail(8, "entry " + std::to_string(k) + " repeats " + entry.substr(0, 5));
            }
            const auto& p = data[2];
            if (p.size() != entries - 1)
                fail(2, "must hold one paradigm per five-letter ending (" + std::to_string(entries - 1) +
                            "), holds " + std::to_string(p.size()));
            if (kLongSlotBase + static_cast<int>(entries) > kLastParadigmSlot)
                fail(2, "the paradigms and terminator would pass slot " + std::to_string(kLastParadigmSlot));
            std::vector<std::string> f;
            for (size_t k = 0; k < p.size(); ++k) {
                if (p[k].empty() || p[k][0] != '#' || !Fields(p[k], 1, 9, f)) {
                    fail(2, "line " + std::to_string(k + 1) + " is not a paradigm of nine endings");
                    continue;
                }
                if (k + 1 < entries) {
                    char first = all[1 + 6 * k + 1];
                    for (const std::string& tail : f)
                        if (tail[0] != first) {
                            fail(2, "line " + std::to_string(k + 1) +
                                        " has a tail that does not begin where the last four letters begin");
                            break;
                        }
                }
            }
        }
    }

    // Verb paradigms: "/ending#" and six tails.
    for (int number : {3, 4}) {
        if (!data.count(number)) continue;
        std::set<std::string> seen;
        std::vector<std::string> f;
        for (size_t k = 0; k < data[number].size(); ++k) {
            const std::string& l = data[number][k];
            size_t h = l.find('#');
            std::string ending = h == std::string::npos ? "" : l.substr(1, h - 1);
            size_t lo = number == 3 ? 4 : 3;
            if (l.empty() || l[0] != '/' || ending.size() < lo || ending.size() > 6 ||
                !Letters_1252(ending) || !Fields(l, h + 1, 6, f)) {
                fail(number, "line " + std::to_string(k + 1) + " is not \"/ending#\" and six endings");
                continue;
            }
            if (!seen.insert(ending).second)
                fail(number, "line " + std::to_string(k + 1) + " repeats " + ending);
            if (number == 3 &&
                "/" + ending + "#" == std::string(kBuiltInVerbParadigm).substr(0, ending.size() + 2))
                fail(number, "line " + std::to_string(k + 1) + " is hidden by the built-in entry");
        }
    }

    if (data.count(6))
        for (size_t k = 0; k < data[6].size(); ++k) {
            const std::string& l = data[6][k];
            if (l.size() < 3 || l.front() != ' ' || l.back() != ' ')
                fail(6, "line " + std::to_string(k + 1) + " is not words with a blank before and after");
        }

    // Ending rules: a leading "/", then "tail#replacement/" a line.
    for (int number = 9; number <= 24; ++number) {
        if (!data.count(number)) continue;
        const auto& r = data[number];
        if (r.empty() || r[0] != "/") {
            fail(number, "the first line must be \"/\"");
            continue;
        }
        for (size_t k = 1; k < r.size(); ++k) {
            const std::string& l = r[k];
            size_t h = l.find('#');
            if (h == std::string::npos || h == 0 || l.back() != '/' || !Letters_1252(l.substr(0, h)) ||
                !Letters_1252(l.substr(h + 1, l.size() - h - 2))) {
                fail(number, "line " + std::to_string(k + 1) + " is not \"tail#replacement/\"");
            }
        }
    }
    return problems;
}

} // namespace ombrix::grammar

// Index and word file writer: merge, normalise, sort into buckets, number the word-file lines.
#include "dictionary_builder.h"

#include "core/text.h"
#include "encoding.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace ombrix::tools {

namespace {

// Merges the curated lexicon and the source articles into one map keyed by normalised headword,
// then writes two texts that refer to each other: glosses, one to a line, and index lines that
// give the hexadecimal position of each gloss and its class digit. BuildDictionary runs the
// lexicon pass first, because insertion order is output order and because its "only" marks decide
// which articles are passed over. Articles are then grouped by headword, ranked and added, and
// sorting by bucket key comes last. The helpers convert to Windows-1252 early, so the map keys and
// the written text are already in that code page.
struct Headword {
    std::vector<std::pair<char, std::string>> senses; // class digit, translation (Windows-1252)
    // Mirrors senses for the duplicate test only. The vector keeps the order in which senses were
    // added, which a set would lose.
    std::set<std::pair<char, std::string>> seen;
    // Set by a lexicon line of either sort, with a translation or "only".
    bool curated = false;
    // Keeps the source articles of this headword out of the index.
    bool only = false;

    // The first of two equal senses keeps its place, so a curated sense stays in front when the
    // dictionary repeats it. The same translation under another class digit is a different sense.
    void add(char cls, const std::string& translation) {
        if (seen.insert({cls, translation}).second) senses.emplace_back(cls, translation);
    }
};

// Lower case, single blanks, the typographic apostrophe as the one users type.
std::optional<std::string> normalise_headword(std::string_view utf8, bool english) {
    auto cp = Utf8To1252(utf8);
    if (!cp) return std::nullopt;
    std::string out;
    for (char c : *cp) {
        // Byte 0x92 is the Windows-1252 right single quotation mark, so this comparison works only
        // after the conversion above.
        if (c == '\x92') c = '\'';
        if (c == '\t') c = ' ';
        // Drops leading blanks and all but one of a run; a single trailing blank can still remain
        // and is removed after the loop.
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(LCaseChar(c));
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Characters that would end the headword, split the entry list, read as an article, or break
// the loader's "*"-separated key index.
bool reserved_headword(const std::string& h) {
    // An empty headword would give an index line that starts with its own separator.
    if (h.empty()) return true;
    for (char c : h)
        if (c == ';' || c == ':' || c == ',' || c == '#' || c == '*' || static_cast<unsigned char>(c) < 32)
            return true;
    return false;
}

// True for a capital anywhere in the word, as in "pH", not just at the start. A headword without a
// Windows-1252 form counts as not capitalised, so it goes with the common words and is rejected
// and counted later.
bool capitalised(std::string_view utf8) {
    const auto cp = Utf8To1252(utf8);
    return cp && LCase(*cp) != *cp;
}

// A word-file line must be one line whose first character is not a blank.
std::optional<std::string> word_line(std::string_view utf8) {
    auto cp = Utf8To1252(utf8);
    // No value means the text cannot be converted, while an empty string means nothing was left of
    // it. BuildDictionary fails on both for a lexicon line; for a source sense it counts the first
    // and silently drops the second.
    if (!cp) return std::nullopt;
    std::string t = Trim(*cp);
    for (char& c : t)
        if (c == '\t') c = ' ';
    return t;
}

} // namespace

// "house" gives "hou", "on" gives "on;", "a" gives "a; ", and "at home" gives "at ", whose blank
// is trimmed and then put back by the padding.
std::string BucketKey(std::string_view headword) {
    std::string t(headword.substr(0, headword.find(';')));
    t += ';';
    std::string k = Trim(t.substr(0, 3));
    if (k.size() == 2) k += ' ';
    return k;
}

std::string MarkArticles(std::string_view headword) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= headword.size()) {
        size_t end = headword.find(' ', start);
        if (end == std::string_view::npos) end = headword.size();
        words.emplace_back(headword.substr(start, end - start));
        start = end + 1;
    }
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        // The first and last words are exempt: "in the end" becomes "in # end", while "the end"
        // stays as it is.
        const bool inner = i > 0 && i + 1 < words.size();
        if (i > 0) out += ' ';
        out += inner && (words[i] == "a" || words[i] == "an" || words[i] == "the") ? "#" : words[i];
    }
    return out;
}

// Matching is by whole blank-separated word and exact case: "on Monday" becomes "on monday", but
// "Monday," with its comma is left alone.
std::string RuleCase(std::string_view gloss) {
    static constexpr std::string_view kLowered[] = {
        "I",      "Monday",  "Tuesday",   "Wednesday", "Thursday", "Friday",  "Saturday",
        "Sunday", "January", "February",  "March",     "April",    "May",     "June",
        "July",   "August",  "September", "October",   "November", "December"};
    std::string out;
    size_t start = 0;
    while (start <= gloss.size()) {
        size_t end = gloss.find(' ', start);
        if (end == std::string_view::npos) end = gloss.size();
        const auto word = gloss.substr(start, end - start);
        // The start test keeps a leading blank: the first word is then empty, so out alone would
        // not show that a separator is due.
        if (!out.empty() || start > 0) out += ' ';
        const bool lowered = std::find(std::begin(kLowered), std::end(kLowered), word) != std::end(kLowered);
        out += lowered ? LCase(std::string(word)) : std::string(word);
        start = end + 1;
    }
    return out;
}

bool BuildDictionary(const std::vector<SourceEntry>& entries, const std::vector<LexiconSense>& lexicon,
                     bool english_headwords, BuiltDictionary& out, std::string& error,
                     const RankingSignals& signals) {
    out = BuiltDictionary{};
    auto& c = out.counts;
    std::map<std::string, Headword> heads;
    // English glosses are the Finnish headwords' translations.
    auto gloss = [&](char cls, std::string text) {
        return english_headwords || cls == '2' ? text : RuleCase(text);
    };

    for (const auto& s : lexicon) {
        auto h = normalise_headword(s.headword, english_headwords);
        if (!h || reserved_headword(*h)) {
            error = "lexicon headword \"" + s.headword + "\" cannot be written in the index";
            return false;
        }
        // Must follow the reserved check, since the "#" it writes is itself a reserved character
        // and would get the headword refused.
        if (english_headwords) h = MarkArticles(*h);
        auto& head = heads[*h];
        head.curated = true;
        // An "only" line adds no sense of its own. A headword that has nothing but such lines ends
        // up without senses and is not written.
        if (s.only) {
            head.only = true;
            continue;
        }
        const auto line = word_line(s.translation);
        if (!line || line->empty()) {
            error = "lexicon translation \"" + s.translation + "\" has no Windows-1252 form";
            return false;
        }
        head.add(s.class_digit, gloss(s.class_digit, *line));
    }

    // Articles of common words before those of capitalised headwords (abbreviations, peoples,
    // names), so that a headword offers its common senses first, whatever the source's order.
    std::vector<const SourceEntry*> ordered;
    for (const auto& e : entries)
        if (!capitalised(e.headword)) ordered.push_back(&e);
    for (const auto& e : entries)
        if (capitalised(e.headword)) ordered.push_back(&e);
    // The articles of each headword, in that order; the headwords in the order first met.
    std::map<std::string, std::vector<const SourceEntry*>> articles;
    std::vector<std::string> met;
    for (const SourceEntry* ep : ordered) {
        const SourceEntry& e = *ep;
        if (e.pos == "suffix" || e.pos == "prefix") {
            ++c.affixes;
            continue;
        }
        auto h = normalise_headword(e.headword, english_headwords);
        if (!h) {
            ++c.headwords_not_1252;
            continue;
        }
        if (reserved_headword(*h)) {
            ++c.reserved;
            continue;
        }
        if (english_headwords) h = MarkArticles(*h);
        // Uses find because operator[] would create an empty record for a headword that the
        // lexicon does not have.
        auto found = heads.find(*h);
        if (found != heads.end() && found->second.only) continue;
        auto& list = articles[*h];
        if (list.empty()) met.push_back(*h);
        list.push_back(ep);
    }

    // Built once and shared by all headwords; without a reverse signal, CollectSenses gets a null
    // pointer.
    std::optional<RoundTrips> round_trips;
    if (signals.reverse) round_trips.emplace(*signals.reverse);
    for (const auto& h : met) {
        auto& list = articles.at(h);
        auto& head = heads[h];
        // A capitalised English proper noun ("Father", "House") is kept out of a headword that has
        // common senses of its own: the look-up's nominal choice for English words prefers a
        // name's entry, which gave "Isä" for "father". A listed first name stays: a person's name
        // is not translated.
        const bool lower_case_article = std::any_of(
            list.begin(), list.end(), [](const SourceEntry* e) { return !capitalised(e->headword); });
        // At this point head holds curated senses only, because each headword is met once and its
        // dictionary senses are added further down.
        const bool curated_common =
            std::any_of(head.senses.begin(), head.senses.end(), [](const auto& s) { return s.first != '2'; });
        const bool common = english_headwords && (lower_case_article || curated_common);
        if (common)
            c.names_apart += static_cast<int>(std::erase_if(list, [](const SourceEntry* e) {
                return capitalised(e->headword) && ClassOfPos(e->pos) == '2' && !IsFirstName(e->headword);
            }));
        // The removal above can empty the list when the common sense came from the lexicon alone,
        // and front() below needs an element.
        if (list.empty()) continue;
        auto senses = CollectSenses(list.front()->headword, list, signals,
                                    round_trips ? &*round_trips : nullptr, c.descriptions);
        // Ranking must come before the loop below, which adds the senses in the order it finds
        // them.
        c.descriptions += RankSenses(senses, signals.known_word);
        if (senses.empty() && !head.curated) c.untranslated += static_cast<int>(list.size());
        for (const auto& r : senses) {
            const auto line = word_line(r.text);
            if (!line) {
                ++c.senses_not_1252;
                continue;
            }
            if (!line->empty()) head.add(r.class_digit, gloss(r.class_digit, *line));
        }
    }

    std::vector<std::pair<std::string, const Headword*>> order;
    for (const auto& [h, head] : heads)
        if (!head.senses.empty()) order.emplace_back(BucketKey(h) + '\n' + h, &head);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::unordered_map<std::string, long long> positions;
    std::string last_key;
    for (const auto& [sort_key, head] : order) {
        const std::string key = sort_key.substr(0, sort_key.find('\n'));
        const std::string h = sort_key.substr(sort_key.find('\n') + 1);
        if (key != last_key) ++c.buckets, last_key = key;
        std::string line = h + ';';
        for (size_t i = 0; i < head->senses.size(); ++i) {
            const auto& [cls, text] = head->senses[i];
            // Positions are byte offsets counted from 1, taken before the text is appended. If
            // "house" is the first line, it gets 1 and fills 5 + 2 bytes, so the next new gloss
            // gets 8. A gloss seen before reuses its position and adds no line.
            auto [it, fresh] = positions.try_emplace(text, static_cast<long long>(out.words.size()) + 1);
            if (fresh) {
                out.words += text;
                out.words += "\r\n";
                ++c.word_lines;
            }
            if (i > 0) line += ',';
            line += Hex(it->second);
            line += ':';
            line += cls;
            ++c.senses;
        }
        out.index += line;
        out.index += "\r\n";
        ++c.headwords;
        if (head->curated) ++c.lexicon_headwords;
    }
    return true;
}

// The figures for affixes, reserved and unconvertible headwords count articles, so one spelling
// with two articles counts twice. Articles passed over because of an "only" mark appear in none of
// the figures.
std::string DescribeCounts(const std::string& index_name, const DictionaryCounts& c) {
    return index_name + ": " + std::to_string(c.headwords) + " headwords (" +
           std::to_string(c.lexicon_headwords) + " from our lexicon), " + std::to_string(c.senses) +
           " senses, " + std::to_string(c.word_lines) + " word-file lines, " + std::to_string(c.buckets) +
           " buckets; left out: " + std::to_string(c.headwords_not_1252) + " headwords and " +
           std::to_string(c.senses_not_1252) + " senses outside Windows-1252, " + std::to_string(c.reserved) +
           " headwords with ; : , # * or controls, " + std::to_string(c.affixes) +
           " prefix/suffix articles, " + std::to_string(c.untranslated) +
           " articles without a translation, " + std::to_string(c.descriptions) + " descriptions, " +
           std::to_string(c.names_apart) + " proper-noun articles of common headwords";
}

} // namespace ombrix::tools

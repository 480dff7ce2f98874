// Sense ranking: the signals of each translation, and the order they give within each class.
#include "sense_ranking.h"

#include "core/text.h"
#include "data/first_names.h"
#include "encoding.h"
#include "finnish_forms.h"
#include "lexicon.h"
#include "sense_labels.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace ombrix::tools {

namespace {

// Lower case in Windows-1252 (where case folding is one byte a letter), "" when the text has no
// Windows-1252 form; an English "to " before a verb is left out.
std::string fold(std::string_view utf8) {
    const auto cp = Utf8To1252(utf8);
    if (!cp) return {};
    std::string t = LCase(*cp);
    if (t.starts_with("to ")) t.erase(0, 3);
    return t;
}

std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" ,;:()", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool english_label(std::string_view word) {
    const std::string w = LCase(std::string(word));
    return std::find(std::begin(sense_labels::kEnglish), std::end(sense_labels::kEnglish), w) !=
           std::end(sense_labels::kEnglish);
}

bool finnish_label(std::string_view word) {
    if (word.ends_with("tiede")) return true;
    return std::find(std::begin(sense_labels::kFinnish), std::end(sense_labels::kFinnish), word) !=
           std::end(sense_labels::kFinnish);
}

bool any_label(std::string_view text) {
    for (auto w : words_of(text))
        if (english_label(w) || finnish_label(w)) return true;
    return false;
}

// "nautical: windward side", "mildly vulgar slang: nonsense", "(obsolete in English) the form",
// "(merenkulku) laivan ...": a label of at most four words before a colon, or in a bracket that
// opens the definition.
bool labelled_definition(std::string_view d) {
    if (d.starts_with("(")) {
        const auto close = d.find(')');
        if (close != std::string_view::npos && any_label(d.substr(1, close - 1))) return true;
    }
    // "nautical: ...", or "in plural — slang — courage".
    auto end = d.rfind(" \u2014 ");
    if (end == std::string_view::npos) end = d.find(": ");
    if (end == std::string_view::npos) return false;
    const auto head = d.substr(0, end);
    return words_of(head).size() <= 4 && any_label(head);
}

} // namespace

// The lists write the names capitalised, in Windows-1252.
bool IsFirstName(std::string_view headword) {
    const auto cp = Utf8To1252(headword);
    if (!cp) return false;
    const std::string key = " " + *cp + " ";
    return first_names::kMale.find(key) != std::string_view::npos ||
           first_names::kFemale.find(key) != std::string_view::npos;
}

RoundTrips::RoundTrips(const std::vector<SourceEntry>& reverse) {
    std::unordered_map<std::string, std::array<int, 10>> counted; // senses per headword and class
    for (const auto& e : reverse) {
        const std::string key = fold(e.headword);
        if (key.empty()) continue;
        const char cls = ClassOfPos(e.pos);
        int& senses = counted[key][cls - '0'];
        auto& given = given_[key];
        for (size_t s = 0; s < e.senses.size() && senses < kFirstSenses; ++s) {
            const auto translations = Translations(e.senses[s]);
            if (translations.empty()) continue;
            ++senses;
            for (const auto& t : translations)
                given.push_back({fold(t.text), cls});
        }
    }
}

bool RoundTrips::GivesBack(std::string_view translation, std::string_view headword, char class_digit) const {
    const auto it = given_.find(fold(translation));
    if (it == given_.end()) return false;
    const std::string h = fold(headword);
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const Given& g) { return g.class_digit == class_digit && g.text == h; });
}

bool IsLabelled(const std::vector<std::string>& definitions, const Translation& t) {
    for (size_t open = t.written.find('('); open != std::string::npos; open = t.written.find('(', open + 1)) {
        const auto close = t.written.find(')', open);
        if (close != std::string::npos &&
            any_label(std::string_view(t.written).substr(open + 1, close - open - 1)))
            return true;
    }
    if (definitions.empty()) return false;
    return std::all_of(definitions.begin(), definitions.end(),
                       [](const std::string& d) { return labelled_definition(d); });
}

bool IsDescription(const Translation& t, bool finnish_translation) {
    const std::string& w = t.written;
    if (w.find('+') != std::string::npos) return true;
    if (w.find("of olla") != std::string::npos || w.find("3rd person") != std::string::npos) return true;
    // A slot for a word of the sentence inside the phrase: "tehdä (jotain) itse".
    for (size_t open = w.find_first_of("(["); open != std::string::npos;
         open = w.find_first_of("([", open + 1)) {
        const auto close = w.find_first_of(")]", open);
        if (close == std::string::npos) return true;
        const bool text_before = open > 0 && w.find_first_not_of(" ([", 0) < open;
        const bool text_after = w.find_first_not_of(" )]", close + 1) != std::string::npos;
        if (text_before && text_after) return true;
        open = close;
    }
    if (finnish_translation)
        for (auto word : words_of(t.text))
            if (std::find(std::begin(sense_labels::kGrammarTerms), std::end(sense_labels::kGrammarTerms),
                          word) != std::end(sense_labels::kGrammarTerms))
                return true;
    return false;
}

bool KnownFinnishWord(grammar::Analyser& voikko, const std::string& text) {
    if (text.empty() || text.find(' ') != std::string::npos) return false;
    return !voikko.Analyse(grammar::From_Utf8(text)).empty();
}

int WordCount(std::string_view text) {
    int n = 0;
    bool in_word = false;
    for (char c : text) {
        if (c == ' ')
            in_word = false;
        else if (!in_word)
            in_word = true, ++n;
    }
    return n;
}

std::vector<RankedSense> CollectSenses(std::string_view headword,
                                       const std::vector<const SourceEntry*>& articles,
                                       const RankingSignals& signals, const RoundTrips* round_trips,
                                       int& left_out) {
    std::vector<RankedSense> out;
    std::vector<int> definitions_of; // per sense in `out`, the definitions it stands for
    int order = 0;
    for (const SourceEntry* e : articles) {
        const char cls = ClassOfPos(e->pos);
        // A person's name stays as it is: a first name's own article gives the name first.
        if (cls == '2' && IsFirstName(e->headword)) {
            out.push_back({cls, e->headword, true, false, false, 0, true, order++});
            definitions_of.push_back(0);
        }
        for (size_t s = 0; s < e->senses.size(); ++s, ++order) {
            static const std::vector<std::string> none;
            const auto& definitions = s < e->definitions.size() ? e->definitions[s] : none;
            const auto translations = Translations(e->senses[s]);
            const Translation* chosen = nullptr;
            bool chosen_round_trip = false;
            for (const auto& t : translations) {
                if (IsDescription(t, signals.finnish_translations)) continue;
                const bool back = round_trips && round_trips->GivesBack(t.text, headword, cls);
                if (!chosen || (back && !chosen_round_trip)) chosen = &t, chosen_round_trip = back;
                if (chosen_round_trip) break;
            }
            if (!chosen) {
                if (!translations.empty()) ++left_out;
                continue;
            }
            out.push_back({cls, chosen->text, false, IsLabelled(definitions, *chosen), chosen_round_trip, 0,
                           WordCount(chosen->text) == 1, order});
            // The definitions the sense stands for, leaving out those of a domain or register.
            const auto unlabelled =
                std::count_if(definitions.begin(), definitions.end(),
                              [](const std::string& d) { return !labelled_definition(d); });
            definitions_of.push_back(definitions.empty() ? 1 : static_cast<int>(unlabelled));
        }
    }
    for (auto& r : out)
        for (size_t k = 0; k < out.size(); ++k)
            if (out[k].class_digit == r.class_digit && out[k].text == r.text) r.coverage += definitions_of[k];
    return out;
}

int RankSenses(std::vector<RankedSense>& senses, const std::function<bool(const std::string&)>& known_word) {
    // A description of more than three words gives way to a one-word sense of its class.
    std::string one_word_classes;
    for (const auto& r : senses)
        if (WordCount(r.text) == 1) one_word_classes += r.class_digit;
    const auto removed = std::erase_if(senses, [&](const RankedSense& r) {
        return WordCount(r.text) > 3 && one_word_classes.find(r.class_digit) != std::string::npos;
    });
    // Source order breaks the ties that remain: the members of a class stand in it already.
    auto key = [](const RankedSense& r) {
        return std::make_tuple(!r.first, r.labelled, !r.round_trip, -r.coverage);
    };
    auto before = [&](const RankedSense& a, const RankedSense& b) { return key(a) < key(b); };
    std::string classes;
    for (const auto& r : senses)
        if (classes.find(r.class_digit) == std::string::npos) classes += r.class_digit;
    for (char cls : classes) {
        std::vector<size_t> places;
        std::vector<RankedSense> members;
        for (size_t i = 0; i < senses.size(); ++i)
            if (senses[i].class_digit == cls) places.push_back(i), members.push_back(senses[i]);
        std::stable_sort(members.begin(), members.end(), before);
        // Whether the target language knows a translation as one word is asked only where it
        // can still decide: among senses that the other signals leave equal.
        for (auto run = members.begin(); known_word && run != members.end();) {
            auto end =
                std::find_if(run, members.end(), [&](const RankedSense& r) { return before(*run, r); });
            if (end - run > 1) {
                for (auto m = run; m != end; ++m)
                    m->one_word = m->one_word && known_word(m->text);
                std::stable_sort(run, end,
                                 [](const auto& a, const auto& b) { return a.one_word > b.one_word; });
            }
            run = end;
        }
        for (size_t k = 0; k < places.size(); ++k)
            senses[places[k]] = std::move(members[k]);
    }
    return static_cast<int>(removed);
}

} // namespace ombrix::tools

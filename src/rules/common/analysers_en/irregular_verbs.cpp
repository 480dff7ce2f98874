// The irregular verbs' past forms and participles, answered from an index of the list.
#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/common/analysers_en/state.h"

namespace ombrix::analysers_en {

namespace {

/// Every text between `open` and the next `close` that holds no second `open`, with the
/// position of its `open`; the first position of a text wins, as a search of the list finds it.
void Index_Between(const std::string& list, char open, char close,
                   std::unordered_map<std::string, int>& out) {
    for (size_t at = list.find(open); at != std::string::npos; at = list.find(open, at + 1)) {
        const size_t end = list.find_first_of(std::string{open, close}, at + 1);
        if (end == std::string::npos || list[end] != close) continue;
        out.emplace(list.substr(at + 1, end - at - 1), static_cast<int>(at) + 1);
    }
}

/// InStr(list, open & form & close), from the index.
int Find(const std::string& list, const std::unordered_map<std::string, int>& index, char open, char close,
         const std::string& form) {
    if (form.find_first_of("*#,%") != std::string::npos) return InStr(list, std::string{open} + form + close);
    const auto it = index.find(form);
    return it == index.end() ? 0 : it->second;
}

} // namespace

int Find_Irregular_Verb(Engine& e, const std::string& form, std::string& base) {
    IrregularVerbIndex& index = EnglishAnalyser(e).IrregularVerbForms;
    const std::string& list = e.IrregularVerbs;
    if (index.list != list || (index.past.empty() && !list.empty())) {
        index.list = list;
        index.past.clear();
        index.participle.clear();
        Index_Between(list, '#', ',', index.past);
        Index_Between(list, ',', '%', index.participle);
    }
    int tense = 1;
    int p = Find(list, index.past, '#', ',', form);
    if (p == 0) {
        tense = 2;
        p = Find(list, index.participle, ',', '%', form);
    }
    if (p == 0) return 0;
    // The base form runs from the record's "*" to its "#".
    const int star = InStrRev(list, "*", p);
    const int hash = InStr(star + 1, list, "#");
    base = star > 0 && hash > star ? Mid(list, star + 1, hash - star - 1) : std::string{};
    return tense;
}

} // namespace ombrix::analysers_en

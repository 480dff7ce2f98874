// Chain rules, eighteenth block: a possessive after a preposition, English words put back as
// markers for later rules, renderings corrected from the source word, postpositions by class and
// a past verb before "by".
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/column_filter.h"
#include "rules/vocabulary.h"

#include <span>

namespace ombrix::enfi_chain {

namespace {

/// A rendering, the source word it is corrected for (nullptr: any), whether both are compared in
/// lower case, what the rendering and the class become ("" and 0: unchanged).
struct WordFix {
    std::string_view rendering;
    bool (*source)(std::string_view s);
    bool lower;
    const char* becomes;
    int word_class;
};
constexpr WordFix kWordFixes[] = {
    {"had", nullptr, false, "", 95},
    {"er\xE4\xE4", [](std::string_view s) { return s == "and"sv; }, false, "ja", 8},
    {"kuka", [](std::string_view s) { return s == "WHO"sv; }, false, "WHO", 2},
    {"ammuskoukku", [](std::string_view s) { return FirstChars(s, 1) == "S"sv; }, false, "shell", 0},
    {"as", nullptr, false, "kun", 8},
    {"with", nullptr, false, "kanssa", 0},
    {"iltasanomat", [](std::string_view s) { return s == "is"sv; }, true, "is", 95},
    {"on", [](std::string_view s) { return s == "is"sv; }, true, "is", 95},
    {"ovat", [](std::string_view s) { return s == "are"sv; }, true, "are", 95},
};

/// Whether a row of kWordFixes can pass its test on target slot `i` and source slot `j`: false
/// only where both slots are there (a test that reads outside them faults, and so passes) and
/// the rendering is no row's, in any letter case. Where it is false every test fails, so no row
/// changes the rendering that the next row tests.
bool May_Fix_Rendering(const Engine& e, int i, int j) {
    if (!e.TargetWords.in_range(i) || !e.SourceWords.in_range(j)) return true;
    return ColumnMayHoldAnyCase<kWordFixes, &WordFix::rendering>(e.TargetWords.get(i));
}

constexpr WordList kPostpositionLike = " liittyen asti with kanssa tilalla alla varassa kannalla "
                                               "ulkopuolelle kannalta verrattuna kesken takia ulkopuolella "
                                               "vastaan ";

} // namespace

Flow Apply_Word_Fix_And_Class_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    if (CodesEndIn(e, code::Preposition) && e.WordClass == cls::Possessive) {
        EmitCode(e, code::Possessive);
        return Flow::Leave;
    }

    for (const WordFix& f : May_Fix_Rendering(e, i, j) ? kWordFixes : std::span<const WordFix>()) {
        if (!holds([&]() -> bool {
                // Both slots are read first, for their faults. Lower-casing keeps the length, and
                // the source tests neither fault nor change anything: a rendering of another
                // length is passed over without either.
                const std::string& w = word();
                const std::string& s = Src(e, j);
                if (w.size() != f.rendering.size()) return false;
                if (!f.lower) return (w == f.rendering) & (f.source == nullptr || f.source(s));
                return LowerCaseIs(w, f.rendering) & (f.source == nullptr || f.source(LowerCased(s)));
            }))
            continue;
        if (*f.becomes) attempt([&] { TgtRef(e, i) = f.becomes; });
        if (f.word_class) e.WordClass = f.word_class;
    }

    // Words that act as postpositions. The list is searched where it stands: no later rule of
    // the call reads the work text before setting it, so it need not hold the list.
    if (holds([&] { return InWords<kPostpositionLike>(word()); })) e.WordClass = cls::Article;
    if (holds([&] { return IsPostposition(e, LowerCased(word())); })) e.WordClass = cls::Article;
    if (e.WordClass == cls::Verb && e.Tense == 1 && holds([&] { return Src(e, j + 2) == "by"sv; }))
        e.Tense = 2;
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

// Chain rules, fourteenth block: -inen adjectives after an auxiliary, an adverbial or an article
// in the partitive, an adjective between an article and a noun coded as a noun, an article
// joined by the word after it.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// -inen adjectives and their partitive singular, in the order they are tried.
struct InenPartitive {
    std::string_view ending;
    std::string_view partitive;
};
constexpr InenPartitive kInenPartitiveRows[] = {
    {"ainen", "aista"},
    {"\xE4inen", "\xE4ista"},
    {"linen", "lista"},
    {"tinen", "tista"},
};

/// Slot `k` with the first `rows` rows tried on it, each on the word as the row before left it;
/// every occurrence of a matched ending is replaced.
void Make_Inen_Partitive(Engine& e, int k, int rows) {
    for (int r = 0; r < rows; ++r) {
        const InenPartitive& p = kInenPartitiveRows[r];
        if (holds([&] { return Right(Tgt(e, k), 5) == p.ending; }))
            attempt([&] { T(e, k) = Replace(Tgt(e, k), p.ending, p.partitive); });
    }
}

} // namespace

Exit Apply_Inen_Partitive_And_Article_Join_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    // The source slot of the next word holds more than a blank (or lies past the sentence).
    auto next_not_blank = [&] { return Src(e, j + 2) != " "sv; };

    // auxiliary, adjective and adverbial, then an -inen adjective.
    if (Ends(e, Seq<code::Auxiliary, code::Adjective, code::Adverbial>) && e.WordClass == cls::Adjective &&
        holds(next_not_blank)) {
        Make_Inen_Partitive(e, i, 4);
        Append(e, code::Adjective);
        return Exit::Done;
    }
    if (Ends(e, Seq<code::Auxiliary, code::Adjective>) && e.WordClass > cls::Adjective)
        Make_Inen_Partitive(e, i - 2, 4);
    if (Ends(e, Seq<code::Article, code::Adjective>) && e.WordClass < cls::Verb)
        Make_Inen_Partitive(e, i - 2, 4);
    if (Ends(e, Seq<code::Auxiliary, code::Adverbial>) && e.WordClass == cls::Adjective &&
        holds(next_not_blank))
        Make_Inen_Partitive(e, i, 3);
    // An adjective between an article and a noun is coded as a noun.
    if (Ends(e, Seq<code::Article, code::Adjective>) && e.WordClass < cls::Verb)
        Set_Code(e, i - 2, code::Noun);

    // An article, then a word of class 4: one slot, the word first.
    if (Ends(e, code::Article) && e.WordClass == cls::Unnamed) {
        assign(T(e, i - 2), [&] { return Tgt(e, i) + " " + Tgt(e, i - 2); });
        e.TargetIndex -= 2;
        Set_Code(e, i, code::Adverbial);
        return Exit::Done;
    }
    return Exit::GoOn;
}

} // namespace ombrix::enfi_chain

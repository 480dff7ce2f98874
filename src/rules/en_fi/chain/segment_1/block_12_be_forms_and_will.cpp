// Chain rules, twelfth block: be-forms and pronouns put back in English for the rules that build
// them, postpositions and possessives by class, "joka" for "että" before a verb, the relative
// "jotka ovat", and the future "will" taken up by the word before it.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/column_filter.h"
#include "rules/vocabulary.h"

#include <span>

namespace ombrix::enfi_chain {

namespace {

/// A fixed target word, a further test on the source, what the word and its class become ("" and
/// 0: unchanged).
struct FixedWord {
    std::string_view word;
    bool (*further)(Engine& e);
    const char* becomes;
    int word_class;
};
constexpr FixedWord kFixedWords[] = {
    {"tavoite",
     [](Engine& e) { return FirstChars(Src(e, e.SourceIndex), 3) == "aim"sv && Src(e, e.SourceIndex + 2) == "to"sv; },
     "aikoa", 3},
    {"alussa", nullptr, "", 61},
    {"on", [](Engine& e) { return Src(e, e.SourceIndex) == "is"sv; }, "is", 95},
    {"upon", nullptr, "on", 90},
    {"seuraaminen", [](Engine& e) { return Src(e, e.SourceIndex + 2) == "the"sv; }, "j\xE4lkeen", 61},
    {"alla", [](Engine& e) { return Src(e, e.SourceIndex) == "under"sv; }, "", 61},
    {"he", [](Engine& e) { return Src(e, e.SourceIndex) == "they"sv; }, "they", 0},
    {"me", [](Engine& e) { return Src(e, e.SourceIndex) == "we"sv; }, "we", 0},
};

constexpr WordList kPossessives = " my your our their his her its ";

} // namespace

Flow Apply_Be_Form_And_Will_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    if (holds([&] { return (word() == "olla"sv) & (Src(e, j) == "was"sv); })) {
        attempt([&] { TgtRef(e, i) = "oli"; });
        e.WordClass = cls::Auxiliary;
    }
    // A be-form before a number is an adverbial (was 5).
    if (holds([&] { return (Val(Src(e, j + 2)) > 0); }) && e.WordClass == cls::Auxiliary)
        e.WordClass = cls::Adverbial;

    // A rendering that no row names in any letter case, in a slot that is there (a test that
    // reads outside it faults, and so passes), passes no row's first test and no row changes it.
    const bool may_be_fixed = !e.TargetWords.in_range(i) ||
                              ColumnMayHoldAnyCase<kFixedWords, &FixedWord::word>(e.TargetWords.get(i));
    for (const FixedWord& f : may_be_fixed ? kFixedWords : std::span<const FixedWord>()) {
        const bool lower = std::string_view(f.word) == "alla"sv;
        if (!holds([&] { return lower ? LowerCaseIs(word(), f.word) : word() == f.word; })) continue;
        if (f.further && !holds([&] { return f.further(e); })) continue;
        if (*f.becomes) attempt([&] { TgtRef(e, i) = f.becomes; });
        if (f.word_class) e.WordClass = f.word_class;
    }

    // Possessive determiners; "yli" before one is "from".
    if (holds([&] { return InWordsLower<kPossessives>(Src(e, j)); })) e.WordClass = cls::Possessive;
    if (holds([&] { return InWordsLower<kPossessives>(Src(e, j)); }) && i > 2 &&
        holds([&] { return Tgt(e, i - 2) == "yli"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "from"; });
        SetCode(e, i - 2, code::Preposition);
    }

    // The relative "jotka ovat": "jotka", then "are" for the rules that build the verb.
    if (holds([&] { return word() == "jotka ovat"sv; })) {
        attempt([&] { TgtRef(e, i) = "jotka"; });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = " "; });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = "are"; });
        EmitCode(e, code::Adverbial);
        e.WordClass = cls::Auxiliary;
    }

    // A subject pronoun takes up the "will" after it; the slot of "will" gets the pronoun.
    auto pronoun_before_will = [&](bool is_pronoun) {
        if (!is_pronoun) return;
        e.WordClass = cls::Pronoun;
        if (holds([&] { return Src(e, j + 2) == "will"sv; })) {
            e.SourceIndex += 2;
            attempt([&] { e.SourceWords[j] = e.SourceWords[j - 2]; });
        }
    };
    pronoun_before_will(holds([&] { return InWordsLower<" i you we they he she it ">(Src(e, j)); }));
    pronoun_before_will(holds([&] { return InWords<" min\xE4 sin\xE4 me he h\xE4n se ">(word()); }));
    // Another word before "will" not followed by "be" takes it up too.
    if (holds([&] { return (Src(e, j + 2) == "will"sv) & (Src(e, j + 4) != "be"sv); })) e.SourceIndex += 2;

    if (holds([&] { return word() == "perusteena"sv; })) e.WordClass = cls::Article;
    if (i > 2 && e.WordClass == cls::Verb && holds([&] { return Tgt(e, i - 2) == "ett\xE4"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "joka"; });
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

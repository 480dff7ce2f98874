// One block of the English-to-Finnish chain on a hand-made word state: the sentence, the Finnish
// slots before and at the current word, the codes and the word's values in; what the block
// leaves out. The inflection tables are the generated ones, so real words take real forms.
#pragma once

#include "core/text.h"
#include "rules/en_fi/chain/chain.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/chain/state.h"
#include "rules/en_fi/forms/forms_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Table rows name only the values they set; the others keep their declared defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ombrix::enfi_chain {
inline std::ostream& operator<<(std::ostream& os, Flow x) {
    return os << (x == Flow::Leave ? "Done" : "GoOn");
}
} // namespace ombrix::enfi_chain

namespace ombrix::testing {

using enfi_chain::ChainCall;
using enfi_chain::Flow;

/// Punctuation that the tokenizer puts between words as a separator token of its own.
inline bool Is_Punctuation(const std::string& token) {
    return token == "." || token == "," || token == "?" || token == "!" || token == ")" || token == ":";
}

/// The English sentence, written with blanks between its tokens ("me too ."): words on the odd
/// source slots, a blank between two words, a punctuation token in place of the blank before it.
/// `SourceLast` is the last token.
inline void Put_Sentence(Engine& e, const std::string& sentence) {
    int slot = 0;
    for (const std::string& token : Split(sentence, " ")) {
        if (token.empty()) continue;
        if (Is_Punctuation(token)) {
            e.SourceWords.set(slot % 2 == 1 ? ++slot : slot, token);
            continue;
        }
        if (slot % 2 == 1) e.SourceWords.set(++slot, " ");
        e.SourceWords.set(++slot, token);
    }
    e.SourceLast = slot;
}

/// The Finnish slots 1, 3, 5 ... with blanks between; the current word is the last.
inline void Put_Target(Engine& e, const std::vector<std::string>& words) {
    for (size_t k = 0; k < words.size(); ++k) {
        e.TargetWords.set(2 * static_cast<int>(k) + 1, words[k]);
        if (k + 1 < words.size()) e.TargetWords.set(2 * static_cast<int>(k) + 2, " ");
    }
    e.TargetIndex = 2 * static_cast<int>(words.size()) - 1;
}

/// The word's values besides the slots and codes.
struct Before {
    int word_class = 1;
    int tense = 0;
    int plural = 0;
    int ing = 0;
    std::string pending;
    std::string entry_key;
    int previous_class = 0;
    std::string tags; ///< `WordTags` from slot 1 on
    int lookup_class = 0;
    int genitive = 0;        ///< `GenitiveMarks` of the current slot
    std::string source_word; ///< `CurrentSourceWord` when it is not the current token (a phrase)
    int fired = 0;           ///< the fired flag a call of the segment brings
    int subject_plural = 0;
    int previous_tense = 0;
    std::string found_headword;
    std::string separator; ///< the separator slot before the current word when not a blank
    int past_form_index = 0;
    int question_rewind = 0;
};

/// What the block leaves; a value not given must be as it went in.
struct After {
    Flow exit = Flow::GoOn;
    std::optional<std::vector<std::string>> target; ///< slots 1, 3, 5 ... as far as given
    std::optional<std::string> codes;
    std::optional<int> word_class;
    std::optional<int> tense;
    std::optional<std::string> tag; ///< the tag of the slot the word came in on
    int target_step = 0;            ///< how far `TargetIndex` moved
    int source_step = 0;            ///< how far `SourceIndex` moved
    std::optional<int> fired;       ///< the fired flag the block leaves
    std::function<void(const Engine&)> check = nullptr;
};

struct Case {
    const char* what;
    std::string sentence;            ///< see `Put_Sentence`
    std::vector<std::string> target; ///< see `Put_Target`
    std::string codes;
    Before before = {};
    After after = {};
    int word = 0; ///< the current English word (1-based); 0: as many as there are Finnish slots
};

/// An English-to-Finnish engine over the generated tables and the run's word lists.
struct ChainEngine : GeneratedFormsEngine {
    /// Puts a case's state into the engine.
    void Set_Up(const Case& c) {
        Put_Sentence(e, c.sentence);
        Put_Target(e, c.target);
        const int word = c.word > 0 ? c.word : static_cast<int>(c.target.size());
        e.SourceIndex = 2 * word - 1;
        e.CurrentSourceWord =
            c.before.source_word.empty() ? e.SourceWords.get(e.SourceIndex) : c.before.source_word;
        e.ClassCodes = c.codes;
        e.WordClass = c.before.word_class;
        e.Tense = c.before.tense;
        e.PluralFlag = c.before.plural;
        e.IngFlag = c.before.ing;
        e.PendingWord = c.before.pending;
        e.CurrentEntryKey = c.before.entry_key;
        e.PreviousWordClass = c.before.previous_class;
        MidSet(e.WordTags, 1, Len(c.before.tags), c.before.tags);
        e.LookupClass = c.before.lookup_class;
        e.GenitiveMarks.set(e.TargetIndex, c.before.genitive);
        e.SubjectPlural = c.before.subject_plural;
        e.PreviousTense = c.before.previous_tense;
        e.FoundHeadword = c.before.found_headword;
        if (!c.before.separator.empty()) e.TargetWords.set(e.TargetIndex - 1, c.before.separator);
        e.PastFormIndex = c.before.past_form_index;
        EnFiChain(e).QuestionRewindIndex = c.before.question_rewind;
    }
};

/// The odd slots 1, 3 ... of the target, as many as `count`.
inline std::vector<std::string> Odd_Slots(const Engine& e, size_t count) {
    std::vector<std::string> out;
    for (size_t k = 0; k < count; ++k)
        out.push_back(e.TargetWords.get(2 * static_cast<int>(k) + 1));
    return out;
}

/// Runs `block` on each case and checks what it leaves.
inline void Expect_Block(enfi_chain::Block block, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChainEngine t;
        t.Set_Up(c);
        Engine& e = t.e;
        const int target_index = e.TargetIndex, source_index = e.SourceIndex;
        ChainCall call;
        call.Fired = c.before.fired;
        EXPECT_EQ(block(e, call), c.after.exit);
        const std::vector<std::string>& words = c.after.target ? *c.after.target : c.target;
        EXPECT_EQ(Odd_Slots(e, words.size()), words);
        EXPECT_EQ(e.ClassCodes, c.after.codes.value_or(c.codes));
        EXPECT_EQ(e.WordClass, c.after.word_class.value_or(c.before.word_class));
        EXPECT_EQ(e.Tense, c.after.tense.value_or(c.before.tense));
        const std::string tags_in = c.before.tags + std::string(2000, ' ');
        EXPECT_EQ(Mid(e.WordTags, target_index, 2), c.after.tag.value_or(Mid(tags_in, target_index, 2)));
        EXPECT_EQ(e.TargetIndex - target_index, c.after.target_step);
        EXPECT_EQ(e.SourceIndex - source_index, c.after.source_step);
        EXPECT_EQ(call.Fired, c.after.fired.value_or(c.before.fired));
        if (c.after.check) c.after.check(e);
    }
}

} // namespace ombrix::testing

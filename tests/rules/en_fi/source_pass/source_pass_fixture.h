// The English-source pass on one word of a hand-made sentence, with a small English dictionary,
// and the table row that says what the pass leaves behind.
#pragma once

#include "core/text.h"
#include "data/word_lists.h"
#include "rules/en_fi/source_pass/source_pass.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ombrix::testing {

/// English headwords the rows look up, in index order.
inline const std::vector<FixtureHeadword>& SourcePassDictionary() {
    static const std::vector<FixtureHeadword> words = {
        {"a lot", {{"paljon", 5}}},
        {"back off", {{"per\xE4\xE4nty\xE4", 3}}},
        {"back up", {{"tukea", 3}}},
        {"battalion", {{"pataljoona", 1}}},
        {"big", {{"iso", 5}}},
        {"boy", {{"poika", 1}}},
        {"britain", {{"Britannia", 2}}},
        {"close", {{"umpikuja", 1}, {"sulkea", 3}}},
        {"day", {{"p\xE4iv\xE4", 1}}},
        {"drug", {{"huume", 1}}},
        {"fix up", {{"korjata", 3}}},
        {"gordon brown", {{"Gordon Brown", 2}}},
        {"have been", {{"ollut", 3}}},
        {"in # end", {{"lopulta", 8}}},
        {"john", {{"John", 2}}},
        {"lady", {{"rouva", 1}}},
        {"let", {{"antaa", 3}}},
        {"london", {{"Lontoo", 2}}},
        {"make", {{"tehd\xE4", 3}}},
        {"miss", {{"neiti", 1}, {"kaivata", 3}}},
        {"new york", {{"New York", 2}}},
        {"north korea", {{"Pohjois-Korea", 2}}},
        {"of late", {{"viime aikoina", 8}}},
        {"operation", {{"toiminta", 1}}},
        {"paint", {{"maali", 1}}},
        {"paris", {{"pariisi", 2}}},
        {"parliament", {{"eduskunta", 1}}},
        {"run", {{"juosta", 3}}},
        {"school", {{"koulu", 1}, {"kouluttaa", 3}}},
        {"shoot", {{"laukaus", 1}, {"ampua", 3}}},
        {"star", {{"t\xE4hti", 1}}},
        {"studies", {{"kieli ja kirjallisuus", 1}}},
        {"study", {{"opiskelu", 1}, {"opiskella", 3}}},
        {"swim", {{"uinti", 1}, {"uida", 3}}},
        {"think", {{"ajatella", 3}}},
        {"very", {{"sama", 5}, {"hyvin", 8}}},
        {"walk", {{"k\xE4vely", 1}, {"k\xE4vell\xE4", 3}}},
        {"watch", {{"kello", 1}, {"katsoa", 3}}},
    };
    return words;
}

/// What the pass leaves: the slot it emitted (or none), the flags, where the source index and
/// the key stand. Built by `Emits` or `NoSlot` and refined with the setters.
struct PassOutcome {
    bool emitted = false;
    std::string slot;     // TargetWords(TargetIndex) when emitted
    int word_class = 0;   // WordClass when emitted
    int target_shift = 0; // TargetIndex moved beyond the one emitted slot (a merge: -2)
    int moved = 0;        // SourceIndex moved by this many slots
    std::optional<std::string> key;
    int plural = 0;
    int tense = 0;
    int genitive = 0; // GenitiveMarks of the slot the word takes
    int ing = 0;
    std::optional<std::string> codes;
    std::optional<std::string> tag; // the tag of the emitted slot in WordTags

    PassOutcome& Key(std::string k) {
        key = std::move(k);
        return *this;
    }
    PassOutcome& Moved(int n) {
        moved = n;
        return *this;
    }
    PassOutcome& Plural() {
        plural = 1;
        return *this;
    }
    PassOutcome& Tense(int t) {
        tense = t;
        return *this;
    }
    PassOutcome& Genitive() {
        genitive = 1;
        return *this;
    }
    PassOutcome& Shift(int n) {
        target_shift = n;
        return *this;
    }
    PassOutcome& Codes(std::string c) {
        codes = std::move(c);
        return *this;
    }
    PassOutcome& Ing() {
        ing = 1;
        return *this;
    }
    PassOutcome& Tag(std::string t) {
        tag = std::move(t);
        return *this;
    }
};
inline PassOutcome Emits(std::string slot, int word_class) {
    PassOutcome o;
    o.emitted = true;
    o.slot = std::move(slot);
    o.word_class = word_class;
    return o;
}
inline PassOutcome NoSlot(std::optional<std::string> key = std::nullopt) {
    PassOutcome o;
    o.key = std::move(key);
    return o;
}

/// The state around the current word that a row sets besides its tokens.
struct PassContext {
    std::vector<std::string> targets; // target slots from 1; `TargetIndex` is their count
    std::string codes;                // `ClassCodes`
    int previous_class = 0;
    int subject_plural = 0;
    int topic = 0;
    std::string typed; // `CurrentSourceWord` when it differs from the token
    std::string tags;  // `WordTags` from position 1
    int previous_tense = 0;
    /// Runs this block alone, for a word that reaches it past the earlier blocks' rules.
    source_pass::Block only = nullptr;
    std::optional<std::string> saved; // `SavedKey` when the block runs alone (else the key)

    PassContext& PreviousClass(int c) {
        previous_class = c;
        return *this;
    }
    PassContext& SubjectPlural() {
        subject_plural = 1;
        return *this;
    }
    PassContext& Topic(int t) {
        topic = t;
        return *this;
    }
    PassContext& Typed(std::string t) {
        typed = std::move(t);
        return *this;
    }
    PassContext& Tags(std::string t) {
        tags = std::move(t);
        return *this;
    }
    PassContext& PreviousTense(int t) {
        previous_tense = t;
        return *this;
    }
    PassContext& Only(source_pass::Block b) {
        only = b;
        return *this;
    }
    PassContext& Saved(std::string k) {
        saved = std::move(k);
        return *this;
    }
};
/// The target slots written before the current word, and their class codes.
inline PassContext Written(std::vector<std::string> targets, std::string codes) {
    PassContext c;
    c.targets = std::move(targets);
    c.codes = std::move(codes);
    return c;
}

/// The first word of a sentence: nothing written before it.
inline const PassContext kFirst{};
/// The second word of a sentence whose first word was translated as `word` with `code`.
inline PassContext After(const std::string& word, const std::string& code, int previous_class = 0) {
    return Written({word, " "}, code).PreviousClass(previous_class);
}

struct PassRow {
    const char* name;
    std::vector<std::string> tokens; // source slots from 1
    int index;                       // slot of the current word
    PassContext context;
    PassOutcome out;
    /// Further source slots the pass must have rewritten: {slot, text}.
    std::vector<std::pair<int, std::string>> source_after = {};
    /// Target slots the pass must have written besides the emitted one: {slot, text}.
    std::vector<std::pair<int, std::string>> target_after = {};
};
inline std::ostream& operator<<(std::ostream& os, const PassRow& r) {
    return os << r.name;
}

/// An engine with the rows' dictionary and the English-source word lists.
struct SourcePassEngine : LookUpEngine {
    SourcePassEngine() : LookUpEngine({}, SourcePassDictionary(), "Ombrix_ES") {
        e.TablesLoaded = 1;
        Init_Word_Lists(e);
    }
    /// Lays out the row as the driver leaves it right before the pass.
    void Load(const PassRow& r) {
        for (size_t k = 0; k < r.tokens.size(); ++k)
            e.SourceWords[static_cast<int>(k) + 1] = r.tokens[k];
        e.SourceLast = static_cast<int>(r.tokens.size());
        e.SourceIndex = r.index;
        for (size_t k = 0; k < r.context.targets.size(); ++k)
            e.TargetWords[static_cast<int>(k) + 1] = r.context.targets[k];
        e.TargetIndex = static_cast<int>(r.context.targets.size());
        e.ClassCodes = r.context.codes;
        e.PreviousWordClass = r.context.previous_class;
        e.SubjectPlural = r.context.subject_plural;
        e.TopicCode = r.context.topic;
        e.PreviousTense = r.context.previous_tense;
        e.WordTags.replace(0, r.context.tags.size(), r.context.tags);
        const std::string token = r.tokens[static_cast<size_t>(r.index - 1)];
        e.CurrentSourceWord = r.context.typed.empty() ? token : r.context.typed;
        e.LookupKey = LCase(token);
        e.WordFound = 0;
    }
    /// Runs the pass on the row and checks what it left.
    void Check(const PassRow& r) {
        Load(r);
        const int target_before = e.TargetIndex;
        if (r.context.only) {
            source_pass::SourcePass pass;
            pass.SavedKey = r.context.saved.value_or(e.LookupKey);
            r.context.only(e, pass);
        } else {
            Apply_English_Source_Rules(e);
        }
        const PassOutcome& o = r.out;
        EXPECT_EQ(e.WordFound > 0, o.emitted);
        EXPECT_EQ(e.TargetIndex, target_before + (o.emitted ? 1 : 0) + o.target_shift);
        if (o.emitted) {
            EXPECT_EQ(e.TargetWords.get(e.TargetIndex), o.slot);
            EXPECT_EQ(e.WordClass, o.word_class);
        }
        EXPECT_EQ(e.SourceIndex, r.index + o.moved);
        if (o.key) { EXPECT_EQ(e.LookupKey, *o.key); }
        EXPECT_EQ(e.PluralFlag, o.plural);
        EXPECT_EQ(e.Tense, o.tense);
        EXPECT_EQ(e.IngFlag, o.ing);
        if (o.tag) { EXPECT_EQ(Mid(e.WordTags, e.TargetIndex, 2), *o.tag); }
        EXPECT_EQ(e.GenitiveMarks.get(o.emitted ? e.TargetIndex : target_before + 1), o.genitive);
        if (o.codes) { EXPECT_EQ(e.ClassCodes, *o.codes); }
        for (const auto& [slot, text] : r.source_after)
            EXPECT_EQ(e.SourceWords.get(slot), text) << "source slot " << slot;
        for (const auto& [slot, text] : r.target_after)
            EXPECT_EQ(e.TargetWords.get(slot), text) << "target slot " << slot;
    }
};

/// Table tests of one block: a fresh engine per row.
class SourcePassTable : public ::testing::TestWithParam<PassRow> {};

inline std::string RowName(const ::testing::TestParamInfo<PassRow>& info) {
    return info.param.name;
}

} // namespace ombrix::testing

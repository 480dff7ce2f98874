// Head of the Finnish-to-English rule chain: the per-word set-up, the stage's rule blocks in list
// order, and the hand-off to the second stage.
#include "rules/fi_en/chain/stage_1/stage_1.h"

#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/vocabulary.h"

namespace ombrix {

namespace {

using namespace fien_rules;

/// The rule list of the stage, block by block. A later block runs only when no rule of an
/// earlier one has ended the word, and sees every change those rules made.
constexpr stage_1::Block kBlocks[] = {
    stage_1::Question_Word_Order,
    stage_1::Weather_Verb_Subject,
    stage_1::Articles_And_Word_Fixes,
    stage_1::Joins_And_Coordination,
    stage_1::Verb_Groups_And_Genitive_Phrases,
    stage_1::Word_Senses_Infinitives_And_Agreement,
    stage_1::Negations_Pronoun_Gender_And_Years,
    stage_1::Noun_Groups_Genitive_Chains_And_Participles,
    stage_1::Agreement_Set_Phrases_And_Quantities,
    stage_1::Verbal_Nouns_Clock_Times_And_Modals,
};

/// `MentionedWords` as a set of its nouns, rebuilt when the list is not the one it was built from.
MentionIndex& Mentions(Engine& e) {
    MentionIndex& m = Stage1(e).MentionedIndex;
    if (!m.Built || m.BuiltLength != e.MentionedWords.size()) {
        m.Words.clear();
        const std::string list = LCase(e.MentionedWords);
        size_t start = list.find('*');
        while (start != std::string::npos) {
            const size_t end = list.find('*', start + 1);
            if (end == std::string::npos) break;
            m.Words.insert(list.substr(start + 1, end - start - 1));
            start = end;
        }
        m.BuiltLength = e.MentionedWords.size();
        m.Built = true;
    }
    return m;
}

/// "*" & noun & "*" stands in `MentionedWords`, both sides lower-cased.
bool AlreadyMentioned(Engine& e, const std::string& noun) {
    if (noun.find('*') != std::string::npos) return InStr(LCase(e.MentionedWords), "*" + noun + "*") > 0;
    return Mentions(e).Words.count(noun) > 0;
}

void Mention(Engine& e, const std::string& noun) {
    MentionIndex& m = Mentions(e);
    e.MentionedWords += noun + "*";
    if (noun.find('*') == std::string::npos) {
        m.Words.insert(noun);
        m.BuiltLength = e.MentionedWords.size();
    } else {
        m.Built = false;
    }
}

/// The word's noun, when it is mentioned for the first time in the text, goes on the list. Only a
/// noun or an adjective (class below 3, or 5) is one; the word's class is asked first, as the other
/// tests change nothing.
bool NounCandidate(Engine& e) {
    if (!(e.WordClass < cls::Verb || e.WordClass == cls::Adjective)) return false;
    const std::string& w = e.TargetWords.get(e.TargetIndex);
    return LastChars(e.CurrentSourceWord, 3) != "sti" && Src(e, e.SourceIndex + 1) == " " &&
           LastChars(w, 2) != "ly" && !IsNumberWord(e, w);
}

void SetUp(Engine& e, stage_1::Locals& v) {
    const int i = e.TargetIndex;
    TrimSlot(e, i);
    // The compound splitting may take the word up again.
    e.LastSplitSourceIndex = 0;
    e.SavedPluralFlag = 0;
    Stage1(e).EntryPreviousClass = e.LookupClass;
    e.LookupClass = e.WordClass;
    // A rule of the previous word stepped past the sentence's end.
    if (e.SourceIndex > e.SourceLast) SetTgt(e, i, "");
    if (e.TargetWords.get(i) == "other" && e.CurrentSourceWord == "muita") e.PluralFlag = 1;
    Stage1(e).FirstMentionFlag = 0;
    v.RuleFlag = NounCandidate(e) ? 1 : 0;
    if (v.RuleFlag == 1 && e.PluralFlag == 0) {
        const std::string noun = LCase(e.TargetWords.get(i));
        if (Val(noun) == 0 && !AlreadyMentioned(e, noun)) {
            Mention(e, noun);
            Stage1(e).FirstMentionFlag = 1;
        }
    }
}

} // namespace

void Apply_FiEn_Rules_1(Engine& e) {
    if (stage_flow::Probed(e, 1)) return;
    clear_fault();
    stage_1::Locals v;
    SetUp(e, v);
    if (!stage_flow::RunBlocks<kBlocks>(e, v, 1)) return;
    Apply_FiEn_Rules_2(e);
}

} // namespace ombrix

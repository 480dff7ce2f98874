// Chain rules, nineteenth block: the verb-form request adjusted from the words before the verb,
// a word repeated two slots back dropped, a word group opened by a case preposition, "milloin"
// outside questions, "about" after verbs of speaking and a noun after a possessive.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

constexpr WordList kSpeakingVerbs =
    " speak spoke speaking talk talking talked tell telling told warn warned warning ";

/// A word after a possessive ("my dog"): an "and"/"or" phrase taken along, then the suffix.
Flow Possessive_Suffix_After_Possessive(Engine& e, ChainCall& call) {
    if (holds([&] { return InWords<" and or ">(Src(e, e.SourceIndex + 2)); })) Translate_And_Or_Phrase(e);
    Attach_Possessive_Suffix(e, call.Fired);
    return call.Fired > 0 ? Flow::Leave : Flow::GoOn;
}

} // namespace

Flow Apply_Tense_Cue_And_Possessive_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // A verb after an article is a participle ("the written word").
    if (j > 2 && e.WordClass == cls::Verb && holds([&] { return InWordsLower<" a an the ">(Src(e, j - 2)); }))
        e.Tense = 3;

    // The same word two slots back with only a blank between: the later copy is given up. A word
    // repeated across punctuation ("treehouse. treehouse.") is no stutter and stays.
    if (i > 2 && holds([&] { return (Tgt(e, i - 2) == word()) & (Tgt(e, i - 1) == " "sv); })) e.TargetIndex -= 2;

    // A verb after a preposition and its noun: both are taken up by the verb's phrase.
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass == cls::Verb)
        assign(e.ClassCodes, [&] {
            return Left(e.ClassCodes, Len(e.ClassCodes) - 4) +
                   std::string(Seq<code::Consumed, code::Consumed>);
        });

    // A word group opened by a case preposition ("in front of").
    if (e.WordClass == cls::Other) {
        call.Position = PositionOf(e.FoundHeadword, ' ');
        if (call.Position > 0 &&
            holds([&] { return InStr(e.EnglishCasePrepositions, " " + Left(e.FoundHeadword, call.Position)) > 0; })) {
            if (CodesEndIn(e, Seq<code::Preposition, code::Noun>)) {
                attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + ", " + word(); });
                e.TargetIndex -= 2;
                return Flow::Leave;
            }
            e.WordClass = cls::Adverbial;
            EmitCode(e, code::Adverbial);
            return Flow::Leave;
        }
    }

    // "milloin" asks only in a question; elsewhere "when" is "kun".
    if (holds([&] { return (word() == "milloin"sv) & (Src(e, e.SourceLast) != "?"sv); }))
        attempt([&] { TgtRef(e, i) = "kun"; });

    // talk about: the next word is translated as "from".
    // Both slots are read first, for their faults; the list is searched only before "about".
    if (holds([&] {
            const std::string& verb = Src(e, j);
            return Src(e, j + 2) == "about"sv && InWordsLower<kSpeakingVerbs>(verb);
        }))
        attempt([&] { e.SourceWords[j + 2] = "from"; });

    if (CodesEndIn(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 3) e.Tense = 1;
    if (CodesEndIn(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 1) e.Tense = 2;

    // A word after a possessive takes its suffix; the second test sees what the first left.
    if (CodesEndIn(e, Seq<code::Possessive, code::Noun>) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && holds([&] { return e.GenitiveMarks[i] == 0; }) &&
        Possessive_Suffix_After_Possessive(e, call) == Flow::Leave)
        return Flow::Leave;
    if (CodesEndIn(e, Seq<code::Possessive, code::Noun>) && e.PendingWord.empty() &&
        e.WordClass > cls::ProperNoun && holds([&] { return e.GenitiveMarks[i] == 0; }) &&
        Possessive_Suffix_After_Possessive(e, call) == Flow::Leave)
        return Flow::Leave;
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

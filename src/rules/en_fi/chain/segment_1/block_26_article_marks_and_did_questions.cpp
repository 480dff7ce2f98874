// Chain rules, twenty-sixth block: the mark of a noun phrase opened by "a"/"an", "did" dropped
// from a question, codes of pronouns, possessives and adverbials, an adjective agreeing with its
// plural noun, an agent-participle phrase put in order when its verb comes, and slot joins.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/chain/state.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Article_Mark_And_Did_Question_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    if (e.WordClass < cls::Verb && EnFiChain(e).ArticledWordIndex > 0) EnFiChain(e).ArticledWordIndex = e.SourceIndex;
    if (e.WordClass > cls::ProperNoun && EnFiChain(e).ArticledWordIndex > 0) EnFiChain(e).ArticledWordIndex = 0;

    // "did" in a question is dropped; the question's verb takes the past.
    if (i > 2 && holds([&] {
            return (word() == "tehd\xE4"sv) & (LowerCaseIs(Src(e, j), "did")) & (Src(e, e.SourceLast) == "?"sv);
        })) {
        EnFiChain(e).QuestionRewindIndex = e.TargetIndex;
        e.TargetIndex -= 2;
        return Flow::Leave;
    }
    if (e.WordClass == cls::Verb && EnFiChain(e).QuestionRewindIndex > 0) {
        EnFiChain(e).QuestionRewindIndex = 0;
        e.Tense = 1;
    }

    if (e.WordClass == cls::Pronoun) {
        EmitCode(e, code::Pronoun);
        return Flow::Leave;
    }
    if (e.WordClass == cls::Possessive) {
        EmitCode(e, code::Possessive);
        return Flow::Leave;
    }

    // A plural noun outside a prepositional phrase: the adjective before it agrees.
    if (FindClassCode(e.ClassCodes, code::Preposition) == 0 && e.PluralFlag > 0 && e.WordClass < cls::Verb &&
        holds([&] { return e.GenitiveMarks[i] == 0; }) && !CodesEndIn(e, code::Possessive)) {
        Agree_Adjective_With_Noun(e, call.Fired, Plural_Noun_Slot(e));
        if (call.Fired > 0) {
            EmitCode(e, code::Noun);
            return Flow::Leave;
        }
    }

    if (j > 2 && (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) &&
        holds([&] { return InWordsLower<" a an ">(Src(e, j - 2)); }))
        EnFiChain(e).ArticledWordIndex = e.TargetIndex;

    // A word without a rendering stands as typed.
    if (holds([&] { return word().empty(); })) {
        attempt([&] { TgtRef(e, i) = e.CurrentSourceWord; });
        e.WordClass = cls::Adverbial;
    }
    if (e.WordClass == cls::Adverbial && FindClassCode(e.ClassCodes, code::Article) == 0) {
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // noun, agent participle, agent, then the verb: agent, participle and noun in one slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Article, code::Noun>) && e.WordClass > cls::ProperNoun &&
        holds([&] { return MidView(e.WordTags, i - 4, 2) == tag::AgentParticiple; })) {
        attempt([&] { TgtRef(e, i - 6) = Tgt(e, i - 2) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        attempt([&] { TgtRef(e, i - 4) = Tgt(e, i); });
        e.TargetIndex -= 4;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 6) + std::string(code::Adverbial); });
    }

    // in ... juoksu asti: one "asti".
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && holds([&] { return word() == "asti"sv; }) &&
        holds([&] { return (Tgt(e, i - 4) == "in"sv) & (Tgt(e, i - 2) == "juoksu"sv); })) {
        attempt([&] { TgtRef(e, i - 4) = "asti"; });
        e.TargetIndex -= 4;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Article); });
        return Flow::Leave;
    }

    if (holds([&] { return IsCapitalised(Src(e, j)); }))
        attempt([&] { TgtRef(e, i) = Capitalise_First(Tgt(e, i)); });

    // A noun after a slot of several words joins it; the joined slot is the current word.
    // Only from the second word on: before the first slot there is no slot to join.
    if (i > 2 && CodesEndIn(e, code::Noun) && e.WordClass < cls::Verb &&
        holds([&] { return PositionOf(Src(e, j), '\'') == 0; }) &&
        holds([&] { return PositionOf(Tgt(e, i - 2), ' ') > 0; })) {
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
        assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
        e.TargetIndex -= 2;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

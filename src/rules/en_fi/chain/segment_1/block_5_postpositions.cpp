// Chain rules, fifth block: the case after a preposition at the end of a phrase, "to" + verb, a
// possessive after a preposition or before the last word, a noun before a postposition, a
// postposition or article phrase with "and"/"or", and a -minen noun after an auxiliary.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Postposition_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // A noun closing a phrase after a preposition takes its case. The flag is not tested: a set
    // flag ends the word at the next builder that does not clear it.
    if (CodesEndIn(e, code::Preposition) &&
        holds([&] { return Punctuation_Follows(e) & (e.WordClass < cls::Verb); })) {
        Apply_Preposition_Case(e, call.Fired);
        // A place closing a clause of something being there ("There is a cat in the garden")
        // goes first, before "on"/"oli": Puutarhassa on kissa., Ovella oli mies. Only the one
        // place phrase of the clause moves: an earlier phrase keeps the order as it stands.
        const std::string before_place = Left(e.ClassCodes, i - 3);
        if (call.Fired > 0 && i > 4 && Is_Existential_Clause(e) &&
            FindClassCode(before_place, code::Consumed) == 0 &&
            FindClassCode(before_place, code::Preposition) == 0 && holds([&] {
                // "on"/"oli", alone or with a word joined after it (on paljon)
                const std::string_view first = Tgt(e, 1);
                return InWords<" on oli ">(first.substr(0, first.find(' '))) &
                       (MidView(e.ClassCodes, i - 2, 2) == code::Consumed);
            })) {
            attempt([&] { TgtRef(e, 1) = Tgt(e, i) + " " + Tgt(e, 1); });
            attempt([&] { TgtRef(e, i) = ""; });
            attempt([&] { TgtRef(e, i - 2) = ""; });
            e.TargetIndex = i - 4;
            e.ClassCodes = Left(e.ClassCodes, e.TargetIndex + 1);
            return Flow::Leave;
        }
    }

    // "to" + verb: the third infinitive illative.
    if (CodesEndIn(e, code::Preposition) && e.PendingWord.empty() && e.WordClass == cls::Verb &&
        e.Tense == 0 && holds([&] { return Tgt(e, i - 2) == "to"sv; })) {
        Make_Third_Infinitive_Illative(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A possessive after a preposition: in the preposition's case, with its suffix.
    if (CodesEndIn(e, Seq<code::Preposition, code::Possessive>)) {
        Attach_Possessive_In_Phrase(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }
    if (CodesEndIn(e, Seq<code::Preposition, code::Possessive, code::Noun>)) {
        Attach_Possessive_In_Phrase(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A possessive before the last word of the sentence: the noun takes the suffix.
    if (CodesEndIn(e, code::Possessive) && e.WordClass < cls::Verb && e.SourceIndex + 2 >= e.SourceLast) {
        Attach_Possessive_Suffix(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A possessive and its noun before their verb: the noun takes the suffix before the verb's
    // own rules complete the verb (Minun veljeni tekee, Minun autoni on). The subject takes the
    // form of the nominative, which is one in both numbers (veljeni: my brother, my brothers), and
    // the verb's number stays the verb's.
    if (CodesEndIn(e, Seq<code::Possessive, code::Noun>) &&
        (e.WordClass == cls::Verb || e.WordClass == cls::Auxiliary)) {
        const int verb_plural = e.PluralFlag, subject_plural = e.SubjectPlural;
        e.PluralFlag = 0;
        e.SubjectPlural = 0;
        Attach_Possessive_Suffix(e, call.Fired);
        e.PluralFlag = verb_plural;
        e.SubjectPlural = subject_plural;
    }

    // A noun closing its phrase after a postposition: its genitive before the postposition.
    if (CodesEndIn(e, code::Article) && holds([&] { return Punctuation_Follows(e); })) {
        Make_Genitive(e);
        // A bracket opening the noun ("with (alla") opens the phrase: the separator's slot is the
        // next separator's.
        std::string opening;
        assign(opening, [&] {
            const std::string_view separator = TrimView(Tgt(e, i - 1));
            return std::string(separator.find_first_of("([{") != std::string_view::npos ? separator : "");
        });
        assign(TgtRef(e, i - 2), [&] { return opening + word() + " " + Tgt(e, i - 2); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }

    // A postposition before its noun, a verb or adjective following: the two slots change places.
    if (CodesEndIn(e, Seq<code::Article, code::Noun>) && e.WordClass > cls::ProperNoun) {
        assign(call.Work, [&] { return Tgt(e, i - 2); });
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 4); });
        assign(TgtRef(e, i - 4), [&] { return call.Work; });
        SetCodes(e, i - 4, Seq<code::Consumed, code::Consumed>);
    }

    // A noun after a postposition or article, with "and"/"or": the genitive and the conjunction.
    if ((CodesEndIn(e, code::Article) || CodesEndIn(e, Seq<code::Article, code::Noun>) ||
         CodesEndIn(e, Seq<code::Article, code::Adjective>)) &&
        e.PendingWord.empty() && e.WordClass < cls::Verb) {
        if (holds([&] { return InWords<" and or ">(Src(e, j + 2)); })) Translate_And_Or_Phrase(e);
        Make_Genitive(e);
        if (holds([&] { return Src(e, j + 2) == "and"sv; })) {
            assign(TgtRef(e, i), [&] { return word() + " ja"; });
            e.SourceIndex += 2;
        }
        if (holds([&] { return Src(e, j + 2) == "or"sv; })) {
            assign(TgtRef(e, i), [&] { return word() + " tai"; });
            e.SourceIndex += 2;
        }
        if (CodesEndIn(e, Seq<code::Article, code::Noun>) ||
            CodesEndIn(e, Seq<code::Article, code::Adjective>)) {
            assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
            e.TargetIndex -= 2;
            SetCode(e, i, code::Noun);
        }
        if (holds([&] { return Src(e, j + 1) == " "sv; })) return Flow::Leave;
        assign(TgtRef(e, i), [&] { return word() + " " + Tgt(e, i - 2); });
        SetCode(e, i - 2, code::Consumed);
        attempt([&] { TgtRef(e, i - 2) = ""; });
        return Flow::Leave;
    }

    // Auxiliary + -minen noun: the third infinitive inessive (laulaminen -> laulamassa).
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary>) &&
        holds([&] { return LastChars(word(), 5) == "minen"sv; })) {
        assign(TgtRef(e, i), [&] { return Left(word(), Len(word()) - 5); });
        assign(call.Work, [&] { return Right(word(), 1); });
        assign(TgtRef(e, i), [&] { return word() + "m" + call.Work + "ss" + call.Work; });
        EmitCode(e, code::Consumed);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

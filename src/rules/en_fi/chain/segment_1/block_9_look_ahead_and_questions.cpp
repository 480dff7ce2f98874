// Chain rules, ninth block: a noun subject before has/have/had and a verb, a possessive and its
// noun, do-questions, proper names of several words, number words and articles before "of",
// noun and noun after an "of" link or a preposition.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

Flow Apply_Look_Ahead_And_Question_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    auto question = [&] { return Src(e, e.SourceLast) == "?"sv; };

    // A noun before has/have/had and a verb is the subject (dogs have eaten); before anything
    // else (dogs have big ears) the word stays as it is.
    if (!CodesEndIn(e, code::Preposition) && e.WordClass < cls::Verb &&
        holds([&] { return InWords<" has have had ">(Src(e, j + 2)); }) && j + 4 <= e.SourceLast) {
        std::string key;
        assign(key, [&] { return LCase(Src(e, j + 4)); });
        if (Probe_Word_Class(e, key) == 3) {
            e.WordClass = cls::Noun;
            Fix_Target_Case_And_Number(e);
            EmitCode(e, code::Noun);
            return Flow::Leave;
        }
    }

    // A possessive, then its noun: the possessive suffix.
    if (CodesEndIn(e, Seq<code::Possessive, code::Noun>) && e.WordClass > cls::ProperNoun) {
        Attach_Possessive_Suffix(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // do/does/did opening a question: the question is built on the verb.
    if (holds([&] { return InWordsLower<" do did does ">(Src(e, j)); }) && holds(question) && i == 1) {
        attempt([&] { TgtRef(e, i) = LCase(Src(e, j)); });
        Make_Ko_Question(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }
    // The verb after do and its subject noun.
    if (e.ClassCodes == Seq<code::Verb, code::Noun> && holds(question) && e.WordClass == cls::Verb) {
        Make_Ko_Question(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // An untranslated capitalised word before another: one proper name.
    if (holds([&] {
            return IsCapitalised(Src(e, j)) & LowerCaseIs(Src(e, j), word()) & ((Val(word()) == 0)) &
                   (Src(e, j + 1) == " "sv) & IsCapitalised(Src(e, j + 2));
        }))
        Join_Proper_Name_Words(e);

    // A number word before "of": "from" (two of them -> kaksi niistä).
    // Both tokens are read for their faults; the number words are asked only before "of".
    if (holds([&] {
            const std::string& number = Src(e, j);
            return (Src(e, j + 2) == "of"sv) && IsNumberWord(e, number);
        }))
        attempt([&] { e.SourceWords[j + 2] = "from"; });

    // Noun, "of" link and noun, then another noun.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink, code::Noun>) && e.WordClass < cls::Verb) {
        Agree_Noun_And_Noun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // A preposition and a noun, then another noun.
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return e.GenitiveMarks[i] == 0; }) && e.PendingWord.empty()) {
        Agree_Adjective_With_Noun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // "of" after an article and an adverbial: "from"; the phrase before it is put in order.
    if (CodesEndIn(e, Seq<code::Article, code::Adverbial>) && holds([&] { return Src(e, j) == "of"sv; }) &&
        e.PreviousWordClass < cls::Verb) {
        SetCode(e, i - 2, code::Noun);
        Place_Postposition_Phrase(e, call.Fired);
        attempt([&] { TgtRef(e, i) = "from"; });
        e.WordClass = cls::Preposition;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

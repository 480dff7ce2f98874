// Chain rules, third block: possessive determiners as Finnish genitive pronouns, "yli" with a
// possessive, a noun after "of" before "and"/"or", progressives after "is"/"are", the do-word of
// a question, and the word state put in order for the rules after them.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/chain/state.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/vocabulary.h"

#include <array>
#include <string_view>

namespace ombrix::enfi_chain {

namespace {

struct Rewrite {
    std::string_view from;
    std::string_view to;
};

/// Possessive determiners as the Finnish genitive pronouns, compared exactly.
constexpr std::array<Rewrite, 8> kPossessivePronouns{{
    {"my", "minun"},
    {"your", "sinun"},
    {"our", "meid\xE4n"},
    {"their", "heid\xE4n"},
    {"his", "h\xE4nen"},
    {"her", "h\xE4nen"},
    {"its", "sen"},
    {"h\xE4n", "h\xE4nen"},
}};

} // namespace

Flow Apply_Possessive_And_Question_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // "hÃ¤n" standing for "his"/"her" is a possessive; the subject "he"/"she" stays a pronoun.
    if (holds([&] {
            return (word() == "h\xE4n"sv) & !LCaseEquals(Src(e, j), "he") & !LCaseEquals(Src(e, j), "she");
        }))
        e.WordClass = cls::Possessive;

    // A possessive after an article-like word: its genitive pronoun, joined before that word
    // when the clause ends here.
    if (LastCode(e) == code::Article && e.WordClass == cls::Possessive) {
        for (const Rewrite& r : kPossessivePronouns)
            if (holds([&] { return word() == r.from; })) attempt([&] { TgtRef(e, i) = std::string(r.to); });
        if (holds([&] { return Punctuation_Follows(e); })) {
            assign(TgtRef(e, i - 2), [&] { return word() + " " + Tgt(e, i - 2); });
            e.TargetIndex -= 2;
            SetCode(e, i, code::Consumed);
            return Flow::Leave;
        }
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    // "yli" + possessive: the possessive in the place of "yli", then a "from" placeholder.
    if (i > 2 && e.WordClass == cls::Possessive && holds([&] { return Tgt(e, i - 2) == "yli"sv; })) {
        assign(TgtRef(e, i - 2), [&] { return word(); });
        attempt([&] { TgtRef(e, i) = "from"; });
        SetCode(e, i - 2, code::Consumed);
        EmitCode(e, code::Preposition);
        return Flow::Leave;
    }

    // A noun after an "of" link, before "and"/"or": its genitive, and the conjunction joined.
    call.Work.clear();
    if (LastCode(e) == code::OfLink && e.WordClass < cls::Verb &&
        holds([&] { return Src(e, j + 2) == "and"sv; }))
        call.Work = "ja";
    if (LastCode(e) == code::OfLink && e.WordClass < cls::Verb &&
        holds([&] { return Src(e, j + 2) == "or"sv; }))
        call.Work = "tai";
    if (!call.Work.empty()) {
        Fill(e, kNominalParts, TgtRef(e, i));
        call.Number = e.PluralFlag > 0 ? 2 : 1;
        if (holds([&] { return IsCapitalised(Src(e, j)); }))
            assign(TgtRef(e, i), [&] { return Capitalise_First(word()); });
        // -nen: -sen in either number.
        if (holds([&] { return LastChars(word(), 3) == "nen"sv; })) {
            e.InflectionTable.set(call.Number, "sen");
            e.InflectionCut = 3;
        }
        if (holds([&] { return Len(word()) >= e.InflectionCut; }))
            assign(TgtRef(e, i), [&] { return Table_Form(e, word(), call.Number); });
        // A tail that replaces the whole word brings no capital of its own.
        if (holds([&] { return IsCapitalised(Src(e, j)); }))
            assign(TgtRef(e, i), [&] { return Capitalise_First(word()); });
        assign(TgtRef(e, i), [&] { return word() + " " + call.Work; });
        e.SourceIndex += 2;
        return Flow::Leave;
    }

    // A subject pronoun, its emptied be-form and an -ing verb: the verb takes the pronoun's person
    // with the finite verbs (they are eating -> he syövät, not the singular "syö"); the
    // be-form's number is no -s form.
    const bool after_pronoun = CodesEndIn(e, Seq<code::Pronoun, code::Consumed>) && j > 2 &&
                               holds([&] { return InWords<" are ">(Src(e, j - 2)); });
    if (after_pronoun && LastChars(e.CurrentSourceWord, 3) == "ing"sv && e.WordClass == cls::Verb)
        e.PluralFlag = 0;
    // is/are + -ing: the present in the third person of the be-form's number (the dog is running
    // -> koira juoksee, the dogs are running -> koirat juoksevat), and the auxiliary's slot emptied.
    if (!after_pronoun && LastChars(e.CurrentSourceWord, 3) == "ing"sv && i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return InWords<" is are ">(Src(e, j - 2)); })) {
        const bool are = holds([&] { return Src(e, j - 2) == "are"sv; });
        const bool front_vowels = holds([&] { return LastChars(word(), 1) == "\xE4"sv; });
        Fill(e, kVerbParts, TgtRef(e, i));
        std::string person;
        if (assign(person, [&] {
                return finnish_forms::Present_Person_Form(e, word(), are ? (front_vowels ? "v\xE4t" : "vat") : "");
            }) && !person.empty())
            attempt([&] { TgtRef(e, i) = person; });
        else
            assign(TgtRef(e, i), [&] { return Table_Form(e, word(), 1); });
        attempt([&] { TgtRef(e, i - 2) = ""; });
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // do/does after a question word, before a subject that is no pronoun nor opens with a
    // possessive: the question word
    // asks, so the do-word has no word of its own and the verb follows its subject (How much
    // does this cost? -> Paljonko tämä maksaa?).
    // The five slots are read first, for their faults; the list tests neither fault nor change
    // anything, so they are made only while the tests before them hold.
    if (i > 2 && j > 2 && holds([&] {
            const std::string& rendering = word();
            const std::string& last = Src(e, e.SourceLast);
            const std::string& here = Src(e, j);
            const std::string& before = Src(e, j - 2);
            const std::string& after = Src(e, j + 2);
            // "what" or "which" and the noun it asks about ("What time does ...") ask as one word.
            const bool asking_noun_phrase = j > 4 && InWordsLower<" what which ">(Src(e, j - 4));
            return rendering == "tehd\xE4"sv && last == "?"sv && InWordsLower<" do does ">(here) &&
                   (InWordsLower<" what where when how why which much many long often ">(before) ||
                    asking_noun_phrase) &&
                   !InWordsLower<" i you he she it we they my your his her its our their ">(after);
        })) {
        e.TargetIndex -= 2;
        return Flow::Leave;
    }
    // "do"/"did" of a question: the question auxiliary's code, past or present. "did" is past
    // also when the dictionary gave its form with no tense.
    if (holds([&] { return (word() == "tehd\xE4"sv) & (Src(e, e.SourceLast) == "?"sv); })) {
        EmitCode(e,
                 e.Tense == 1 || LCaseEquals(Src(e, j), "did") ? code::PastQuestion : code::PresentQuestion);
        return Flow::Leave;
    }

    // The word state in order: names as nouns, no class as an adverbial, the word on its odd slot.
    if (e.WordClass == cls::ProperNoun) e.WordClass = cls::Noun;
    if (i == 1) EnFiChain(e).QuestionRewindIndex = 0;
    if (e.WordClass == cls::None) e.WordClass = cls::Adverbial;
    if (i == 0) {
        e.TargetIndex = 1;
        attempt([&] { TgtRef(e, 1) = Tgt(e, 0); });
    }
    if (holds([&] { return (word() != ""sv) & (i % 2 == 0); })) {
        assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 1); });
        e.TargetIndex -= 1;
        assign(TgtRef(e, i), [&] { return Tgt(e, i + 1); });
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

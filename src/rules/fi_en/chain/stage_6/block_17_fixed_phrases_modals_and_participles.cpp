// Seventeenth and last block: fixed phrases ("in addition", "little after", "in one"), phrase
// prepositions, a do/does beside a held verb, a noun-like first word, conditional and modal verb
// groups, a year after "during the year", the adessive before a form of "olla", "former" with its
// noun, participle attributes before a noun, and "to" after "able" and "like".
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Fixed_Phrases_Modals_And_Participles(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto participle_attribute = [&](std::string_view codes, std::string_view tags) {
        if (!(CodesEndIn(e, codes) && e.WordClass < cls::Verb && e.PendingWord.empty() && g(i) == 0 &&
              s(j + 1) != " "))
            return false;
        if (!holds([&] { return TagsFrom(e, i - 6, 3) == tags; })) return false;
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        return v.ParticipleFired > 0;
    };

    // "in addition" is followed by a comma (and a blank, so the next word does not stick to it).
    if (w(i) == "in addition") {
        EmitCode(e, code::Adverbial);
        SetSrc(e, j + 1, ", ");
        return Leave();
    }
    // "vähän ... jälkeen" is "little after"; "jälkeen" is consumed.
    if (LowerCaseIs(w(i), "a bit") && s(j + 4) == "j\xE4lkeen") {
        SetTgt(e, i, "little after");
        e.WordClass = cls::Adjective;
        SetSrc(e, j + 4, "");
    }
    // "yhdessä" before a genitive is "in one".
    if (w(i) == "together" && s(j) == "yhdess\xE4" && EndsWith(s(j + 2), "n")) {
        SetTgt(e, i, "in one");
        e.WordClass = cls::Other;
    }
    // Phrase prepositions.
    if (w(i) == "because of") e.WordClass = cls::Phrase;
    if (w(i) == "in connection with") e.WordClass = cls::Phrase;
    // "do", "does" beside a held verb is complete.
    if (InWords<" do does ">(w(i)) && !e.HeldVerb.empty() && e.WordClass == cls::Verb)
        return Emit(e, code::Consumed);
    // "vaikutukset" is the noun "impact".
    if (w(i) == "impact on" && s(j) == "vaikutukset") {
        SetTgt(e, i, "impact");
        e.PluralFlag = 1;
        e.WordClass = cls::Noun;
    }
    // A noun-like word opening the sentence.
    if (i == 1 && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        if (g(i) > 0) SetTag(e, i, tag::Genitive);
        Fix_Target_Case_And_Number(e);
        e.ClassCodes = code::Noun;
        return Leave();
    }
    // A conditional passive: "would be done".
    if (e.PendingWord == "would be" && e.WordClass == cls::Verb && e.Tense == 2) {
        Make_Past_Form(e);
        SetTgt(e, i, "would be " + w(i));
        return Emit(e, code::Verb);
    }
    // "during the year" takes the year after it.
    if (Val(s(j + 2)) > 0 && w(i) == "during the year") {
        SetTgt(e, i, w(i) + " " + s(j + 2));
        MoveOn(e, 2);
        return Emit(e, code::Consumed);
    }
    // "voi" is the modal "can".
    if (w(i) == "can" && s(j) == "voi") return Emit(e, code::Auxiliary);
    // A plain verb after a modal two words back.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        InWords<" can could would should must ">(w(i - 4)))
        return Emit(e, code::Verb);
    // An adessive before a form of "olla": its held preposition is "on".
    if (s(j + 1) == " " && !e.PendingWord.empty() && InWords<" lla ll\xE4 ">(LastChars(s(j), 3)) &&
        InWords<" on ovat oli olivat ">(s(j + 2)))
        e.PendingWord = "on";
    // "former" joins its noun.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g(i) == 0 &&
        i > 2 && holds([&] { return w(i - 2) == "former"; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // Participle attributes before a noun, with and without a genitive, before a mark.
    if (participle_attribute(Seq<code::Noun, code::Verb, code::Noun>,
                             Seq<tag::Prepositional, tag::SimplePast, tag::Genitive>))
        return Leave();
    if (participle_attribute(Seq<code::Noun, code::Verb, code::Adjective>,
                             Seq<tag::Prepositional, tag::SimplePast, tag::None>))
        return Leave();
    // A plain verb after "... able", "... like": a to-infinitive.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty()) {
        if (holds([&] { return EndsWith(w(i - 2), " able"); }) ||
            holds([&] { return EndsWith(w(i - 2), " like"); })) {
            SetTgt(e, i, "to " + w(i));
            return Emit(e, code::Verb);
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

// Eighth block: verbs completed with their code (a dictionary form after an adjective, plurals in
// -vat/-vät, "is getting", -ing forms, "to" after a consumed slot, plural present verbs as
// progressives), the codes of a sentence's first word, single word corrections, the pending word
// cleared or placed, the possessive of "hänen", and "have" / "has" before a perfect participle.
#include "rules/fi_en/chain/stage_6/listed_name.h"
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <utility>

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Verb_Forms_First_Words_And_Perfect_Auxiliaries(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto be_or_is = [&] { return e.SubjectPlural > 0 ? "are"s : "is"s; };

    // A verb in its dictionary form after an adjective is complete.
    if (LastCodeIs(e, code::Adjective) && !HasCode(e, code::Negation) && e.WordClass == cls::Verb &&
        LowerCaseIs(s(j), e.CurrentEntryKey) && e.PluralFlag == 0 && e.Tense == 0)
        return Emit(e, code::Verb);
    // "be" after a noun with a plural subject is "are".
    if (LastCodeIs(e, code::Noun) && StartsWith(w(i), "be ") && e.SubjectPlural > 0)
        SetTgt(e, i, ReplaceWords(w(i), "be ", "are "));
    // "up front" gives its English up.
    if (w(i) == "up front") {
        DropCurrentWord(e);
        return Leave();
    }
    // "Uskon" opening a sentence is "I believe".
    if (w(i) == "belief" && s(j) == "Uskon" && i == 1) {
        SetTgt(e, i, "believe");
        e.WordClass = cls::Verb;
        e.PendingWord = "i";
        SetG(e, i, 0);
    }
    // A capitalised "tit" is the family name, kept untranslated.
    if (w(i) == "tit" && BeginsUpper(s(j))) SetTgt(e, i, std::string(kTitFamilyName));
    // "osoittaa ... mieltään" is "demonstrate"; "mieltään" is consumed.
    if (w(i) == "indicate" && s(j + 4) == "mielt\xE4\xE4n") {
        SetTgt(e, i, "demonstrate");
        SetSrc(e, j + 4, "");
    }
    // "must not" before a word that is no verb is "does not get".
    if (e.WordClass != cls::Verb && holds([&] { return w(i - 2) == "must not"; }))
        SetTgt(e, i - 2, "does not get");
    // A third-person plural in -vat/-vät is complete.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb &&
        InWords<" vat v\xE4t ">(LastChars(e.CurrentSourceWord, 3)) && e.Tense == 0 && e.PendingWord.empty())
        return Emit(e, code::Verb);
    // An adessive before "has been" drops its "in".
    if (e.PendingWord == "in" && InWords<" lla ll\xE4 ">(LastChars(s(j), 3)) && s(j + 2) == "has been" &&
        e.WordClass < cls::Verb)
        e.PendingWord.clear();
    // A genitive noun opening the sentence.
    if (i == 1 && e.WordClass < cls::Verb && g(i) > 0) {
        Fix_Target_Case_And_Number(e);
        e.ClassCodes = code::Noun;
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // Postpositions are phrase prepositions.
    if (IsPostposition(e, LCase(e.CurrentSourceWord)) && e.WordClass != cls::Verb) e.WordClass = cls::Phrase;
    // A held "with" goes before a word of class 9.
    if (e.PendingWord == "with" && e.WordClass == cls::Other) {
        SetTgt(e, i, "with " + w(i));
        e.PendingWord.clear();
    }
    // An emptied next word is stepped over, with the separator before it when that is a blank: a
    // mark there ("pieni [] juoksee", "talo, , on") would go with it.
    if (TrimView(s(j + 2)).empty() && TrimView(s(j + 1)).empty() && j + 4 <= e.SourceLast) MoveOn(e, 2);
    // An adjective opening the sentence.
    if (i == 1 && e.WordClass == cls::Adjective && e.PendingWord.empty() && g(i) == 0) {
        e.ClassCodes = code::Adjective;
        return Leave();
    }
    // "hänen" is "his" until a name or gender word says otherwise.
    if (LowerCaseIs(e.CurrentSourceWord, "h\xE4nen")) e.Possessive = "his";
    // A held "from" with an entry in -as/-äs goes.
    if (e.PendingWord == "from" && InWords<" as \xE4s ">(LastChars(e.CurrentEntryKey, 2)))
        e.PendingWord.clear();
    // "get" after a noun is "is getting" / "are getting".
    if (LastCodeIs(e, code::Noun) && w(i) == "get" && !HasCode(e, code::Negation)) {
        SetTgt(e, i, be_or_is() + " getting");
        return Emit(e, code::Consumed);
    }
    // A verb that must be an -ing form.
    if (e.PendingWord.empty() && e.WordClass == cls::Verb && e.IngFlag == 1) {
        Make_Ing_Form(e);
        return Emit(e, code::Verb);
    }
    // A verb between a noun and a genitive is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g(i) > 0)
        SetCode(e, i - 2, code::Consumed);
    // A participle phrase with "by" after a genitive.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PendingWord.empty() && holds([&] {
            return (TagsFrom(e, i - 4, 2) == Seq<tag::Genitive, tag::PastParticiple>)&EndsWith(w(i - 2),
                                                                                               " by");
        })) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Leave();
    }
    // A verb in its dictionary form: "to" after a consumed slot, the plural elsewhere.
    if (!HasCode(e, code::Negation) && e.PluralFlag == 0 && e.Tense == 0 && e.PendingWord.empty() &&
        !FiniteVerbGroup(w(i)) && InfinitiveSpelling(s(j))) {
        if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && s(j) == e.CurrentEntryKey) {
            SetTgt(e, i, "to " + w(i));
            return Emit(e, code::Verb);
        }
        if (!LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && s(j) == e.CurrentEntryKey)
            e.PluralFlag = 1;
    }
    // A perfect participle takes no plural.
    if (e.WordClass == cls::Verb && e.PluralFlag == 1 && e.Tense == 2) e.PluralFlag = 0;
    // A plural present verb: "is" / "are" with its -ing form.
    if (i > 2 && e.PreviousWordClass != cls::Verb && e.WordClass == cls::Verb && e.PluralFlag == 1 &&
        e.PendingWord.empty() && e.PreviousWordClass != cls::Adjective && !FiniteVerbGroup(w(i))) {
        e.IngFlag = 1;
        Make_Ing_Form(e);
        SetTgt(e, i, be_or_is() + " " + w(i));
        return Emit(e, code::Consumed);
    }
    // Before a perfect participle, "be", "am", "are", "is" two slots back become "have" / "has".
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty()) {
        constexpr std::pair<std::string_view, std::string_view> kHaveForBe[] = {
            {" be", " have"}, {" am", " have"}, {" are", " have"}, {" is", " has"}};
        for (const auto& [be, have] : kHaveForBe)
            if (EndsWith(w(i - 4), be)) SetTgt(e, i - 4, ReplaceWords(w(i - 4), be, have));
    }
    // An adjective is complete.
    if (e.WordClass == cls::Adjective && e.PendingWord.empty() && g(i) == 0) return Emit(e, code::Adjective);
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

// Sixteenth block: title nouns handed to the name handling, third-person pronouns made to agree
// with the current possessive, words that set the possessive, the plural or the class, clock
// times before "aikaan", word pairs corrected by their Finnish word, capitalised words of a comma
// list in one slot, and the codes of slots before a genitive marked as consumed.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Pronouns_Names_And_Word_Choice(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };

    // A title noun: the name after it is handled with it.
    if (e.WordClass < cls::Verb && IsTitleNoun(e, LCase(s(j)))) Handle_Proper_Name(e);
    // Pronouns for a female referent; "female" makes the possessive "her".
    if (StartsWith(w(i), "he ") && e.Possessive == "her") SetTgt(e, i, "she" + WithoutFirst(w(i), 2));
    if (StartsWith(w(i), "female")) e.Possessive = "her";
    if (EndsWith(w(i), " him") && e.Possessive == "her") SetTgt(e, i, Replace(w(i), " him", " her"));
    // An object pronoun for a plural referent.
    if (EndsWith(w(i), " him") && e.Possessive == "their") SetTgt(e, i, ReplaceWords(w(i), " him", " them"));
    // "for instance" is an adverbial.
    if (w(i) == "for instance") e.WordClass = cls::Adverbial;
    // A pronoun for a male referent.
    if (StartsWith(w(i), "she ") && e.Possessive == "his") SetTgt(e, i, ReplaceWords(w(i), "she ", "he "));
    // "people" is plural.
    if (EndsWith(w(i), "people")) e.PluralFlag = 1;
    // A number word before "aikaan" is a clock time, "päivällä" after it the day.
    if (WriteTimeOfDayAbout(e)) return Emit(e, code::Adverbial);
    // "teki" is the past of "make".
    if (w(i) == "made" && s(j) == "teki") {
        SetTgt(e, i, "make");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A capitalised "Perua" is the country.
    if (w(i) == "cancel" && s(j) == "Perua") {
        SetTgt(e, i, "Peru");
        e.WordClass = cls::ProperNoun;
    }
    // "WHO" is the abbreviation.
    if (w(i) == "who" && s(j) == "WHO") SetTgt(e, i, "WHO");
    // A verb ending in a long vowel is in the third person singular.
    if (InWords<" aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ">(LastChars(e.CurrentSourceWord, 2)) &&
        e.WordClass == cls::Verb && e.Tense == 0)
        e.PluralFlag = 1;
    // "kunnon" after a genitive is the noun "condition".
    if (LastCodeIs(e, code::Noun) && w(i) == "proper" && s(j) == "kunnon" &&
        holds([&] { return tag(i - 2) == tag::Genitive; })) {
        SetTgt(e, i, "condition");
        e.WordClass = cls::Noun;
    }
    // Capitalised words of a comma list: one slot.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass < cls::Verb && BeginsUpper(s(j)) &&
        i > 2 && holds([&] { return w(i - 1) == ", "; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w(i - 2) + ", " + w(i));
        i -= 2;
        return Leave();
    }
    // A verb in its dictionary form after a consumed phrase of several words is complete.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && s(j) == e.CurrentEntryKey &&
        e.Tense == 0 && e.PendingWord.empty() && holds([&] { return PositionOf(w(i - 2), ' ') > 0; }))
        return Emit(e, code::Verb);
    // A lower-case genitive before a genitive name is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && BeginsUpper(s(j)) &&
        holds([&] { return (tag(i - 2) == tag::Genitive) & BeginsLower(w(i - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A "by" phrase before a genitive is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 &&
        holds([&] { return (tag(i - 2) == tag::None) & (InStr(w(i - 2), " by ") > 0); }))
        SetCode(e, i - 2, code::Consumed);
    // "must not" before a word that is no verb is "does not get".
    if (i > 2 && e.WordClass != cls::Verb && holds([&] { return w(i - 2) == "must not"; }))
        SetTgt(e, i - 2, "does not get");
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

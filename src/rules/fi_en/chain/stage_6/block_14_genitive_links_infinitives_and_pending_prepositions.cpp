// Fourteenth block: verbs after "can", "could be", "was", "were" and "he", "she", "it"; the codes
// of the previous slot after genitives, prepositional phrases and names; nouns read as verbs and
// verbs read as nouns; comparatives after "current"; "to" before a verb after a partitive; the
// pending word dropped when the previous English repeats it, or placed before the word; names
// kept from the source; "had" before a perfect.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

/// The partitive endings after which a verb in its dictionary form takes "to", in the order tried.
constexpr std::string_view kPartitiveEndings[] = {"a", "\xE4", "ta", "t\xE4"};

} // namespace

Flow Genitive_Links_Infinitives_And_Pending_Prepositions(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };
    const auto in_base_form = [&] { return s(j) == e.CurrentEntryKey; };

    // A plain verb after "can", or after "to can", which becomes "can".
    if (LastCodeIs(e, code::Verb) && e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 0) {
        if (holds([&] { return w(i - 2) == "can"; })) return Emit(e, code::Verb);
        if (holds([&] { return w(i - 2) == "to can"; })) {
            SetTgt(e, i - 2, "can");
            return Emit(e, code::Verb);
        }
    }
    // A plural verb after a consumed slot: that slot is its subject noun.
    if (LastCodeIs(e, code::Consumed) && e.PendingWord.empty() && e.WordClass == cls::Verb &&
        e.PluralFlag > 0 && e.PreviousWordClass < cls::Verb)
        SetCode(e, i - 2, code::Noun);
    // A name with a pending word after a lower-case genitive: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.WordClass < cls::Verb && BeginsUpper(s(j)) &&
        holds([&] { return (tag(i - 2) == tag::Genitive) & BeginsLower(w(i - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // "separate" after a genitive is the noun "separation".
    if (LastCodeIs(e, code::Noun) && w(i) == "separate" && holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i, "separation");
        e.WordClass = cls::Noun;
    }
    // A comparative after "current": "bigger than current".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && EndsWith(s(j), "mmin") && i > 2 &&
        holds([&] { return w(i - 2) == "current"; })) {
        SetTgt(e, i - 2, w(i) + " than " + w(i - 2));
        i -= 2;
        return Leave();
    }
    // A prepositional phrase before a mark: consumed.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return (tag(i - 2) == tag::Prepositional) & (s(j - 1) != " "); }))
        SetCode(e, i - 2, code::Consumed);
    // "function" after a genitive is a noun.
    if (LastCodeIs(e, code::Noun) && w(i) == "function" && e.WordClass == cls::Verb &&
        holds([&] { return g(i - 2) > 0; }))
        e.WordClass = cls::Noun;
    // A genitive before a plural noun with a singular subject: "X's Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) == 0 && e.PluralFlag == 1 &&
        e.SubjectPlural == 0 && e.PendingWord.empty() && i > 2 && holds([&] { return g(i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w(i - 2) + "'s " + w(i));
        i -= 2;
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Leave();
    }
    // A verb in its dictionary form after "he", "she", "it": the third person.
    if (e.HeldPhrase.empty() && LastCodeIs(e, code::Pronoun) && in_base_form() && e.WordClass == cls::Verb &&
        e.PluralFlag == 0 && holds([&] { return InWords<" he she it ">(w(i - 2)); })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // "could be" + a dictionary form: a perfect.
    if (in_base_form() && i > 2 && e.WordClass == cls::Verb && holds([&] { return w(i - 2) == "could be"; }))
        e.Tense = 2;
    // "koski" read as "rapids" before a word in -n is the past of "affect".
    if (w(i) == "rapids" && EndsWith(s(j + 2), "n")) {
        SetTgt(e, i, "affect");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // "rapids" before a genitive noun is the verb "affected".
    if (i > 2 && e.WordClass < cls::Verb && g(i) > 0 && holds([&] { return w(i - 2) == "rapids"; })) {
        SetTgt(e, i - 2, "affected");
        SetCode(e, i - 2, code::Verb);
    }
    // A genitive after a word with a pending word: that word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && !e.PreviousPendingWord.empty())
        SetCode(e, i - 2, code::Consumed);
    // A participle after "was ...", "were ...".
    if (LastCodeIs(e, code::Verb)) {
        if (holds([&] { return StartsWith(w(i - 2), "was "); })) SetTag(e, i, tag::PastParticiple);
        if (holds([&] { return StartsWith(w(i - 2), "were "); })) SetTag(e, i, tag::PastParticiple);
    }
    // A verb in its dictionary form after a partitive (or a word with a pending word): "to".
    if (in_base_form() && i > 2 && e.PreviousWordClass < cls::Verb && e.WordClass == cls::Verb &&
        e.Tense == 0 && e.PluralFlag == 0 && e.PendingWord.empty()) {
        for (const std::string_view ending : kPartitiveEndings) {
            if (holds([&] {
                    return !e.PreviousPendingWord.empty() |
                           (s(j - 2) == e.PreviousEntryKey + std::string(ending));
                })) {
                SetTgt(e, i, "to " + w(i));
                return Emit(e, code::Verb);
            }
        }
    }
    // The pending word that the previous English already is goes; "tuo" before it is "brings".
    if (!e.PendingWord.empty() && i > 2) {
        if (holds([&] { return LowerCaseIs(w(i - 2), e.PendingWord); })) e.PendingWord.clear();
        if (holds([&] { return (w(i - 2) == "that") & (s(j - 2) == "tuo"); })) SetTgt(e, i - 2, "brings");
    }
    // The pending word before the word after a consumed slot, with "the" after a case preposition.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        std::string article = IsCasePreposition(e, e.PendingWord) ? " the " : " ";
        if (BeginsUpper(s(j))) article = " ";
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i, e.PendingWord + article + w(i));
        SetTag(e, i, tag::Prepositional);
        return Emit(e, code::Noun);
    }
    // A capitalised source word kept as it is in the English: maybe a name with the next word.
    if (e.PendingWord.empty() && e.WordClass < cls::Verb && SameLowerCase(s(j), w(i)) && BeginsUpper(s(j)) &&
        BeginsUpper(s(j + 2)))
        Handle_Proper_Name(e);
    // "was", "were" before a perfect: "had".
    if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() &&
        g(i) == 0 && !EndsWith(s(j), "iin") && i > 2 &&
        holds([&] { return InWords<" was were ">(w(i - 2)); })) {
        Make_Past_Form(e);
        SetTgt(e, i - 2, "had " + w(i));
        i -= 2;
        SetCode(e, i, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

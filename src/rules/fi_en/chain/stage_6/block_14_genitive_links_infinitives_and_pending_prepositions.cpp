// Fourteenth block: verbs after "can", "could be", "was", "were" and "he", "she", "it"; the codes
// of the previous slot after genitives, prepositional phrases and names; nouns read as verbs and
// verbs read as nouns; comparatives after "current"; "to" before a verb after a partitive; the
// pending word dropped when the previous English repeats it, or placed before the word; names
// kept from the source; "had" before a perfect.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"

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
    const auto w = [&](int k) -> const std::string& { return W(e, k); };
    const auto s = [&](int k) -> const std::string& { return S(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };
    const auto in_base_form = [&] { return s(j) == e.CurrentEntryKey; };

    // A plain verb after "can", or after "to can", which becomes "can".
    if (LastCodeIs(e, "03") && e.PendingWord.empty() && e.WordClass == 3 && e.Tense == 0) {
        if (holds([&] { return w(i - 2) == "can"; })) return Emit(e, "03");
        if (holds([&] { return w(i - 2) == "to can"; })) {
            SetW(e, i - 2, "can");
            return Emit(e, "03");
        }
    }
    // A plural verb after a consumed slot: that slot is its subject noun.
    if (LastCodeIs(e, "88") && e.PendingWord.empty() && e.WordClass == 3 && e.PluralFlag > 0 &&
        e.PreviousWordClass < 3)
        SetCode(e, i - 2, "01");
    // A name with a pending word after a lower-case genitive: the genitive is consumed.
    if (LastCodeIs(e, "01") && !e.PendingWord.empty() && e.WordClass < 3 && BeginsUpper(s(j)) &&
        holds([&] { return (tag(i - 2) == "g1"sv) & BeginsLower(w(i - 2)); }))
        SetCode(e, i - 2, "88");
    // "separate" after a genitive is the noun "separation".
    if (LastCodeIs(e, "01") && w(i) == "separate" && holds([&] { return g(i - 2) > 0; })) {
        SetW(e, i, "separation");
        e.WordClass = 1;
    }
    // A comparative after "current": "bigger than current".
    if (LastCodeIs(e, "05") && e.WordClass == 5 && EndsWith(s(j), "mmin") && i > 2 &&
        holds([&] { return w(i - 2) == "current"; })) {
        SetW(e, i - 2, w(i) + " than " + w(i - 2));
        i -= 2;
        return Leave();
    }
    // A prepositional phrase before a mark: consumed.
    if (LastCodeIs(e, "01") && e.PendingWord.empty() && e.WordClass < 3 &&
        holds([&] { return (tag(i - 2) == "pr"sv) & (s(j - 1) != " "); }))
        SetCode(e, i - 2, "88");
    // "function" after a genitive is a noun.
    if (LastCodeIs(e, "01") && w(i) == "function" && e.WordClass == 3 &&
        holds([&] { return g(i - 2) > 0; }))
        e.WordClass = 1;
    // A genitive before a plural noun with a singular subject: "X's Y".
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g(i) == 0 && e.PluralFlag == 1 && e.SubjectPlural == 0 &&
        e.PendingWord.empty() && i > 2 && holds([&] { return g(i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        SetW(e, i - 2, w(i - 2) + "'s " + w(i));
        i -= 2;
        SetCode(e, i, "88");
        ClearTag(e, i);
        return Leave();
    }
    // A verb in its dictionary form after "he", "she", "it": the third person.
    if (e.HeldPhrase.empty() && LastCodeIs(e, "29") && in_base_form() && e.WordClass == 3 &&
        e.PluralFlag == 0 && holds([&] { return InWords<" he she it ">(w(i - 2)); })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, "03");
    }
    // "could be" + a dictionary form: a perfect.
    if (in_base_form() && i > 2 && e.WordClass == 3 && holds([&] { return w(i - 2) == "could be"; }))
        e.Tense = 2;
    // "koski" read as "rapids" before a word in -n is the past of "affect".
    if (w(i) == "rapids" && EndsWith(s(j + 2), "n")) {
        SetW(e, i, "affect");
        e.WordClass = 3;
        e.Tense = 1;
    }
    // "rapids" before a genitive noun is the verb "affected".
    if (i > 2 && e.WordClass < 3 && g(i) > 0 && holds([&] { return w(i - 2) == "rapids"; })) {
        SetW(e, i - 2, "affected");
        SetCode(e, i - 2, "03");
    }
    // A genitive after a word with a pending word: that word is consumed.
    if (LastCodeIs(e, "01") && e.WordClass < 3 && g(i) > 0 && !e.PreviousPendingWord.empty())
        SetCode(e, i - 2, "88");
    // A participle after "was ...", "were ...".
    if (LastCodeIs(e, "03")) {
        if (holds([&] { return StartsWith(w(i - 2), "was "); })) SetTag(e, i, "pp");
        if (holds([&] { return StartsWith(w(i - 2), "were "); })) SetTag(e, i, "pp");
    }
    // A verb in its dictionary form after a partitive (or a word with a pending word): "to".
    if (in_base_form() && i > 2 && e.PreviousWordClass < 3 && e.WordClass == 3 && e.Tense == 0 &&
        e.PluralFlag == 0 && e.PendingWord.empty()) {
        for (const std::string_view ending : kPartitiveEndings) {
            if (holds([&] {
                    return !e.PreviousPendingWord.empty() |
                           (s(j - 2) == e.PreviousEntryKey + std::string(ending));
                })) {
                SetW(e, i, "to " + w(i));
                return Emit(e, "03");
            }
        }
    }
    // The pending word that the previous English already is goes; "tuo" before it is "brings".
    if (!e.PendingWord.empty() && i > 2) {
        if (holds([&] { return LowerCaseIs(w(i - 2), e.PendingWord); })) e.PendingWord.clear();
        if (holds([&] { return (w(i - 2) == "that") & (s(j - 2) == "tuo"); })) SetW(e, i - 2, "brings");
    }
    // The pending word before the word after a consumed slot, with "the" after a case preposition.
    if (LastCodeIs(e, "88") && e.WordClass < 3 && !e.PendingWord.empty()) {
        std::string article = IsCasePreposition(e, e.PendingWord) ? " the " : " ";
        if (BeginsUpper(s(j))) article = " ";
        Fix_Target_Case_And_Number(e);
        SetW(e, i, e.PendingWord + article + w(i));
        SetTag(e, i, "pr");
        return Emit(e, "01");
    }
    // A capitalised source word kept as it is in the English: maybe a name with the next word.
    if (e.PendingWord.empty() && e.WordClass < 3 && SameLowerCase(s(j), w(i)) && BeginsUpper(s(j)) &&
        BeginsUpper(s(j + 2)))
        Handle_Proper_Name(e);
    // "was", "were" before a perfect: "had".
    if (LastCodeIs(e, "95") && e.WordClass == 3 && e.Tense == 2 && e.PendingWord.empty() && g(i) == 0 &&
        !EndsWith(s(j), "iin") && i > 2 && holds([&] { return InWords<" was were ">(w(i - 2)); })) {
        Make_Past_Form(e);
        SetW(e, i - 2, "had " + w(i));
        i -= 2;
        SetCode(e, i, "03");
        SetTag(e, i, "pp");
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

// The verb base-form look-up: a Finnish verb form rebuilt into its infinitive by the verb-ending
// rules of its form class, with the tense or auxiliary that the form carries.
#include "rules/common/base_forms/base_form_rules.h"

#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

/// Tail lengths tried per form class: present stem, past, conditional, the two active past
/// participles and the past passive. Class 7 and any other have none.
constexpr std::array<TailRange, 8> kVerbTailRanges{{
    {1, 0},
    {1, 4},
    {1, 5},
    {1, 9},
    {1, 7},
    {1, 7},
    {1, 7},
    {1, 0},
}};

TailRange Verb_Tail_Range(int stem_class) {
    if (stem_class < 1 || stem_class >= static_cast<int>(kVerbTailRanges.size())) return {1, 0};
    return kVerbTailRanges[static_cast<size_t>(stem_class)];
}

/// What the verb form of each class adds once its infinitive is found.
void Set_Verb_Form(Engine& e, int stem_class) {
    // The previous word's translation; read only where a previous word stands.
    auto two_back = [&]() -> std::string& { return e.TargetWords[e.TargetIndex - 2]; };
    switch (stem_class) {
    case 1: // present: "no" before it is the negation of the verb
        if (e.TargetIndex > 2 && two_back() == "no")
            two_back() = e.AgreementPlural == 0 ? "doesn't" : "don't";
        break;
    case 2: // past
        e.Tense = 1;
        break;
    case 3: // conditional
        e.PendingWord = "would";
        break;
    case 4: // active past participle
        e.Tense = 2;
        break;
    case 5: // plural participle: "are" before it makes the perfect
        e.Tense = 2;
        if (e.TargetIndex > 2 && two_back() == "are") two_back() = "have";
        break;
    case 6: // past passive: "was" after a singular pronoun, else by the subject's number
        e.Tense = 2;
        if (e.TargetIndex > 2 && InList(" i he she it ", LCase(two_back()))) e.AgreementPlural = 0;
        e.PendingWord = e.AgreementPlural == 0 ? "was" : "were";
        break;
    default:
        break;
    }
}

/// The verb look-up with its arguments as the public procedure takes them.
void Look_Up_Verb(Engine& e, int StemClass, int Cut, const std::string& Ending) {
    if (Len(e.LookupKey) < 2) return;
    TailRange range = Verb_Tail_Range(StemClass);
    const std::string entry_key = e.LookupKey;
    if (!Reduce_Key(e, Cut, Ending)) return;
    const std::string reduced = e.LookupKey;

    // A passive past participle in -ttu: the verb in -ttaa (-ttää through the vowel harmony).
    if (LastChars(reduced, 3) == "ttu") {
        LookUp(e, 3, "a");
        if (Found(e)) {
            e.Tense = 3;
            return;
        }
    }
    // Two forms the ending rules miss.
    if (reduced == "hoidi"sv && StemClass == 2) {
        Write(e, "take care of", cls::Verb);
        return;
    }
    if (reduced == "lykk\xE4isi"sv) {
        Write(e, "postpone", cls::Verb);
        e.PendingWord = "would";
        return;
    }

    // The rebuilt key may be a verb itself.
    LookUp(e, 0);
    if (Found(e)) {
        if (e.WordClass == cls::Verb) return;
        Withdraw(e);
    }

    range.hi = std::min(range.hi, Len(reduced));
    if (range.hi >= range.lo && Search_Ending_Rules(e, Ending_Rules_Of(e.VerbEndingRules, StemClass), reduced,
                                                    range, RuleSearch::Verb) == SearchEnd::Accepted)
        Set_Verb_Form(e, StemClass);
    e.LookupKey = entry_key;
}

} // namespace

} // namespace ombrix::base_forms

namespace ombrix {

void Look_Up_Finnish_Verb_Stem(Engine& e, int& StemClass, int& Cut, std::string& Ending) {
    clear_fault();
    base_forms::Look_Up_Verb(e, StemClass, Cut, Ending);
}

} // namespace ombrix

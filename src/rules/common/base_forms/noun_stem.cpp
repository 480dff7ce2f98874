// The noun base-form look-up: a Finnish noun or adjective form rebuilt into its dictionary form
// by the noun-ending rules of its form class, with the number, genitive mark or pending "to"
// that the form carries.
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

/// Tail lengths tried per form class: genitive, genitive plural, nominative plural, partitive
/// plural, singular and plural case stems, partitive, illative and illative plural. The range is
/// not limited by the key's length.
constexpr std::array<TailRange, 10> kNounTailRanges{{
    {1, 0},
    {2, 6},
    {2, 9},
    {2, 6},
    {2, 7},
    {1, 5},
    {1, 6},
    {1, 6},
    {3, 8},
    {3, 9},
}};

TailRange Noun_Tail_Range(int stem_class) {
    if (stem_class < 1 || stem_class >= static_cast<int>(kNounTailRanges.size())) return {1, 0};
    return kNounTailRanges[static_cast<size_t>(stem_class)];
}

/// What the noun form of each class adds once its dictionary form is found.
void Set_Noun_Form(Engine& e, int stem_class) {
    switch (stem_class) {
    case 1: // genitive
        e.GenitiveMarks[e.TargetIndex] = 1;
        e.PendingWord.clear();
        break;
    case 2: // genitive plural
        e.GenitiveMarks[e.TargetIndex] = 1;
        e.PluralFlag = 1;
        e.PendingWord.clear();
        break;
    case 3: // nominative plural, partitive plural, plural case stem
    case 4:
    case 6:
        e.PluralFlag = 1;
        break;
    case 8: // illative
        e.PendingWord = "to";
        break;
    case 9: // illative plural
        e.PendingWord = "to";
        e.PluralFlag = 1;
        break;
    default:
        break;
    }
}

/// A look-up of the key less `cut` characters with `ending`; true on a hit.
bool Found_With(Engine& e, int cut, std::string_view ending) {
    LookUp(e, cut, std::string(ending));
    return Found(e);
}

/// The noun look-up with its arguments as the public procedure takes them.
void Look_Up_Noun(Engine& e, int StemClass, int Cut, const std::string& Ending) {
    if (Len(e.LookupKey) < 2) return;
    const std::string entry_key = e.LookupKey;

    // Forms the ending rules miss, tested on the word as it came.
    if (entry_key == "asui"sv) {
        Write(e, "clothing", cls::ProperNoun);
        e.PluralFlag = 1;
        return;
    }
    if (LastChars(entry_key, 3) == "voi" && Found_With(e, 3, "pa")) {
        e.PluralFlag = 1;
        return;
    }
    if (LastChars(entry_key, 5) == "eihin" && Found_With(e, 5, "i")) {
        e.PluralFlag = 1;
        e.PendingWord = "to";
        return;
    }
    if (LastChars(entry_key, 2) == "di" && Found_With(e, 2, "ti")) return;
    // A nominative plural: the singular less its "t", when that is no verb.
    if (StemClass == 3 && Found_With(e, 1, "")) {
        if (e.WordClass != cls::Verb) {
            e.PluralFlag = 1;
            return;
        }
        Withdraw(e);
    }

    const TailRange range = Noun_Tail_Range(StemClass);
    if (!Reduce_Key(e, Cut, Ending)) return;
    const std::string reduced = e.LookupKey;

    // Gradation stems the rules miss, tested on the reduced key.
    if (LastChars(reduced, 5) == "\xE4ngyi" && Found_With(e, 3, "ky")) {
        e.PluralFlag = 1;
        return;
    }
    if (LastChars(reduced, 2) == "di" && Found_With(e, 2, "ti")) {
        e.PluralFlag = 1;
        return;
    }
    if (LastChars(reduced, 3) == "pun" && Found_With(e, 2, "pu")) {
        e.GenitiveMarks[e.TargetIndex] = 1;
        return;
    }

    // The reduced key as it stands: any class will do.
    if (Found_With(e, 0, "")) return;

    // A word group's blank ends the search as a miss does: the entry key comes back.
    if (range.hi >= range.lo && Search_Ending_Rules(e, Ending_Rules_Of(e.NounEndingRules, StemClass), reduced,
                                                    range, RuleSearch::Noun) == SearchEnd::Accepted) {
        // After a plural noun subject the owner is "their".
        if (e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb) e.Possessive = "their";
        Set_Noun_Form(e, StemClass);
        return;
    }
    e.LookupKey = entry_key;
}

} // namespace

} // namespace ombrix::base_forms

namespace ombrix {

void Look_Up_Finnish_Noun_Stem(Engine& e, int& StemClass, int& Cut, std::string& Ending) {
    clear_fault();
    base_forms::Look_Up_Noun(e, StemClass, Cut, Ending);
}

} // namespace ombrix

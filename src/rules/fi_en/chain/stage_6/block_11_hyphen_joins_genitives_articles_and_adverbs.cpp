// Eleventh block: joins across a hyphen and after "about" or a comparative, the English genitive
// "'s", a verbal noun in -minen after a genitive, verbs completed after a plural subject or a
// consumed slot, an article chosen for the previous slot, "the" after "would", adverbs from
// Finnish -sti words and from a fixed list placed next to "to be", "is" or the previous verb.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

/// Adverbs that stand next to the verb.
constexpr WordList kVerbAdverbs = " now also often still really sometimes however ";

} // namespace

Flow Hyphen_Joins_Genitives_Articles_And_Adverbs(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };
    const auto in_base_form = [&] { return s(j) == e.CurrentEntryKey; };

    // A noun after a hyphen joins the noun before it, the current word again.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) == 0 && e.PendingWord.empty() && i > 2 &&
        holds([&] { return s(j - 1) == " -"; }))
        Merge(e);
    // An auxiliary and an adjective before a comma are consumed.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Adjective>) && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PendingWord.empty() && holds([&] { return w(i - 1) == ", "; })) {
        SetCode(e, i - 4, code::Consumed);
        SetCode(e, i - 2, code::Consumed);
    }
    // A genitive before a noun in its dictionary form: "'s".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && in_base_form() &&
        holds([&] { return g(i - 2) > 0; })) {
        AssignW(e, i - 2, [&] { return w(i - 2) + "'s"; });
        return Emit(e, code::Noun);
    }
    // A verbal noun in -minen after a genitive, with a pending word: "for doing the X".
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && EndsWith(e.CurrentEntryKey, "minen") &&
        i > 2 && holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i - 2, e.PendingWord + " " + w(i) + " the " + w(i - 2));
        i -= 2;
        ClearTag(e, i);
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A genitive noun after a verb, before an adjective with a pending word, is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adjective &&
        !e.PendingWord.empty() && holds([&] { return g(i - 2) > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // A verb in its dictionary form after a noun with a plural subject is complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && in_base_form() && e.SubjectPlural > 0 &&
        e.Tense == 0 && e.PendingWord.empty())
        return Emit(e, code::Verb);
    // A verb in its dictionary form after a verb and a consumed slot: a to-infinitive.
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.WordClass == cls::Verb && in_base_form() &&
        e.PendingWord.empty() && e.Tense == 0 && e.PluralFlag == 0) {
        SetTgt(e, i, "to " + w(i));
        return Emit(e, code::Verb);
    }
    // A noun after a verb phrase with "would" takes "the".
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g(i) == 0 && e.PendingWord.empty() &&
        e.PreviousTense > 1 && holds([&] { return InStr(w(i - 2), "would") > 0; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i, "the " + w(i));
        return Emit(e, code::Consumed);
    }
    // A noun before a hyphen, after a noun and a verb, is complete.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PendingWord.empty() && s(j + 1) == " -") {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // After an auxiliary, a verb and an adjective of one word, the adjective takes its article.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        g(i) == 0 && e.PendingWord.empty() && e.PluralFlag == 0 &&
        holds([&] { return PositionOf(w(i - 2), ' ') == 0; })) {
        int slot = i - 2;
        Choose_Article_For_Slot(e, slot, v.Article);
        AssignW(e, i - 2, [&] { return v.Article + " " + w(i - 2); });
    }
    // A genitive possessor of one word before an adjective: "the X's".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g(i) == 0 && e.PendingWord.empty() &&
        holds([&] { return (PositionOf(w(i - 2), ' ') == 0) & (tag(i - 2) == tag::Genitive); }))
        AssignW(e, i - 2, [&] { return "the " + w(i - 2) + "'s"; });
    // An adverb from a Finnish word in -sti: after every "to be" of the previous slot, or
    // complete as it stands.
    if (i > 2 && e.WordClass == cls::Adjective && EndsWith(s(j), "sti") && EndsWith(w(i), "ly")) {
        if (StartsWith(w(i - 2), "to be ")) {
            SetTgt(e, i - 2, Replace(w(i - 2), "to be ", "to be " + w(i) + " "));
            i -= 2;
            return Leave();
        }
        return Emit(e, code::Adjective);
    }
    // " people" after a Finnish adjective in -laisia goes: the adjective says it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) == 0 && e.PendingWord.empty() &&
        holds([&] {
            return EndsWith(w(i - 2), " people") & InWords<" laisia l\xE4isi\xE4 ">(LastChars(s(j - 2), 6));
        }))
        AssignW(e, i - 2, [&] { return ReplaceWords(w(i - 2), " people", ""); });
    // A comparative joins the adjective after it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g(i) == 0 &&
        e.PendingWord.empty() && i > 2 &&
        holds([&] { return InWords<" mmin mman mm\xE4n ">(LastChars(s(j - 2), 4)); })) {
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "belong" after "X and Y" is complete.
    if (LastCodeIs(e, code::Noun) && w(i) == "belong" && holds([&] { return InStr(w(i - 2), " and ") > 0; }))
        return Emit(e, code::Adverbial);
    // An adverb after a consumed "is ..." slot: that slot is the verb again.
    if (LastCodeIs(e, code::Consumed) && InWords<kVerbAdverbs>(w(i)) && e.PreviousWordClass == cls::Verb &&
        holds([&] { return StartsWith(w(i - 2), "is "); }))
        SetCode(e, i - 2, code::Verb);
    // "is" two slots back becomes "has" before a perfect.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense > 1 && e.PendingWord.empty() &&
        InStr(w(i - 4), " is ") > 0)
        SetTgt(e, i - 4, ReplaceWords(w(i - 4), " is ", " has "));
    // An adverb of the list goes next to the previous verb: after "is", else before the verb.
    if (LastCodeIs(e, code::Verb) && InWords<kVerbAdverbs>(w(i)) && i > 2) {
        if (StartsWith(w(i - 2), "is "))
            SetTgt(e, i - 2, ReplaceWords(w(i - 2), "is ", "is " + w(i) + " "));
        else
            SetTgt(e, i - 2, w(i) + " " + w(i - 2));
        i -= 2;
        return Leave();
    }
    // A number after "about" joins it.
    if (Val(w(i)) > 0 && LastCodeIs(e, code::Consumed) && g(i) == 0 && e.PendingWord.empty() && i > 2 &&
        holds([&] { return InWords<" about ">(w(i - 2)); })) {
        JoinIntoPrevious(e, w(i - 1));
        SetCode(e, i, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

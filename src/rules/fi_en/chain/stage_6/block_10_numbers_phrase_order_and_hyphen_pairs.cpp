// Tenth block: number tags and number words, "vaikuttaa" as "seem", a number phrase put before
// the preposition word in front of it, "will be" for a passive with a translative, a participle
// phrase opening the sentence as a noun phrase, "some of", "part of", "to be really", " of"
// dropped before a verb, infinitives after "would like", negated perfects, genitives joined with
// "'s", and the Finnish pattern "X- ja Y".
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow Numbers_Phrase_Order_And_Hyphen_Pairs(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };

    // A previous word coded as a noun is no numeral.
    if (LastCodeIs(e, code::Noun) && holds([&] { return tag(i - 2) == tag::Numeral; })) ClearTag(e, i - 2);
    // Number words are adjectives.
    if (IsNumberWord(e, w(i))) e.WordClass = cls::Adjective;
    // "vaikuttaa" before a mark is "seem".
    if (LowerCaseIs(w(i), "impact on") && LowerCaseIs(s(j), "vaikuttaa") && s(j + 1) != " ") {
        SetTgt(e, i, "seem");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // A word after a numeral is plural.
    if (LastCodeIs(e, code::Adjective) && e.PluralFlag == 0 &&
        holds([&] { return tag(i - 2) == tag::Numeral; }))
        e.PluralFlag = 1;
    // A number phrase goes before the preposition word in front of it: "three days before". The
    // joined slot is coded as consumed, as the moved phrase is.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g(i) == 0 && i > 4 &&
        (holds([&] { return TagsFrom(e, i - 4, 2) == Seq<tag::Prepositional, tag::Numeral>; }) ||
         holds([&] { return TagsFrom(e, i - 4, 2) == Seq<tag::Prepositional, tag::None>; }))) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w(i - 2) + w(i - 1) + w(i));
        SetTgt(e, i - 4, w(i - 2) + " " + w(i - 4));
        i -= 4;
        ClearTag(e, i);
        ClearTag(e, i + 2);
        DropCodes(e, 2);
        return Emit(e, code::Consumed);
    }
    // A passive with a translative is a future: "will be".
    if ((StartsWith(w(i), "is ") || StartsWith(w(i), "are ")) &&
        InWords<" aan \xE4\xE4n ">(LastChars(s(j), 3)) && EndsWith(s(j + 2), "ksi")) {
        SetTgt(e, i, ReplaceWords(w(i), "is ", "will be "));
        SetTgt(e, i, ReplaceWords(w(i), "are ", "will be "));
    }
    // A participle phrase opening the sentence: "the man living in the house", then a comma.
    if (e.ClassCodes == Seq<code::Noun, code::Adjective> && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PendingWord.empty() && i > 4 &&
        holds([&] { return TagsFrom(e, 1, 2) == Seq<tag::Prepositional, tag::MovedPreposition>; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, "the " + w(i) + " " + w(i - 2) + " " + w(i - 4));
        e.ClassCodes = code::Consumed;
        ClearTag(e, 1);
        ClearTag(e, 3);
        i -= 4;
        SetSrc(e, j + 1, ", ");
        return Leave();
    }
    // "some", "part" before a genitive: "some of", "part of".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0) {
        if (holds([&] { return LowerCaseIs(w(i - 2), "some"); })) SetTgt(e, i - 2, "some of");
        if (holds([&] { return LowerCaseIs(w(i - 2), "part"); })) SetTgt(e, i - 2, "part of");
    }
    // A numeral + "hundred", "thousand" ...: one number.
    if (LastCodeIs(e, code::Adjective) && e.PendingWord.empty() && g(i) == 0 &&
        InWords<" hundred thousand million billion ">(w(i)) && i > 2 &&
        holds([&] { return tag(i - 2) == tag::Numeral; })) {
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "well" + "to be good": "to be really good".
    if (StartsWith(w(i), "to be ") && i > 2 && holds([&] { return w(i - 2) == "well"; })) {
        SetTgt(e, i - 2, "");
        SetCode(e, i - 2, code::Consumed);
        SetTgt(e, i, Replace(w(i), "to be ", "to be really "));
    }
    // " of" goes before a word that is neither a noun nor an adjective.
    if (i > 2 && e.WordClass > cls::ProperNoun &&
        holds([&] { return EndsWith(w(i - 2), " of") & (e.WordClass != cls::Adjective); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(w(i - 2), " of", ""); });
    // A verb in its dictionary form after "would like": a to-infinitive.
    if (!HasCode(e, code::Negation) && i > 2 && e.WordClass == cls::Verb && s(j) == e.CurrentEntryKey &&
        holds([&] { return w(i - 2) == "would like"; })) {
        SetTgt(e, i, "to " + w(i));
        return Emit(e, code::Verb);
    }
    // A negated perfect: "do not", "does not" become "have not", "has not".
    if (i > 4 && e.WordClass == cls::Verb && e.Tense > 1) {
        if (w(i - 4) == "do not") SetTgt(e, i - 4, "have not");
        if (w(i - 4) == "does not") SetTgt(e, i - 4, "has not");
    }
    // A consumed slot before a phrase preposition is a noun.
    if (LastCodeIs(e, code::Consumed) && e.PreviousWordClass < cls::Verb && e.WordClass == cls::Phrase)
        SetCode(e, i - 2, code::Noun);
    // A genitive adjective after a genitive noun: "company's new".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g(i) > 0 && i > 2 &&
        holds([&] { return (g(i - 2) > 0) & !CodesEndIn(e, Seq<code::Verb, code::Noun>); })) {
        SetTgt(e, i - 2, w(i - 2) + "'s " + w(i));
        i -= 2;
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // "X- ja Y": the second noun joins the first, the current word again, with its genitive mark.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && j > 4) {
        if (holds([&] { return (s(j - 3) == "- ") & (s(j - 2) == "ja"); })) Merge(e);
        if (g(i + 2) > 0) {
            SetG(e, i + 2, 0);
            SetG(e, i, 1);
        }
    }
    // "X- ja Y": the first noun takes " and"; the hyphen and "ja" are passed over.
    if (s(j + 1) == "- " && s(j + 2) == "ja" && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g(i) == 0) {
        SetTgt(e, i, w(i) + " and");
        MoveOn(e, 2);
        return Emit(e, code::Noun);
    }
    // A genitive noun after a hyphen joins the word before it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g(i) > 0 && i > 2 &&
        holds([&] { return s(j - 3) == "- "; })) {
        JoinIntoPrevious(e, w(i - 1));
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

// The third run, second half: a "which has" relative clause after two nouns, perfect forms of
// "be" and "am", pronoun gender, number and class fixes of single words, "per cent" after a
// number, the first noun of a sentence, and "than" after a comparative.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

} // namespace

Flow Run_3b_Relative_Clauses_Pronoun_Gender_And_Past_Forms(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // Two nouns before the current one: a "which has" clause; its swaps stay when it completes
    // nothing.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>)) {
        skipping([&] { Build_Relative_Has_Clause(e, v.FiredFlag); });
        // nested
        if (v.FiredFlag > 0) return Leave();
    }
    // A perfect verb: "be" four slots back and "am" two slots back become "have".
    if (t > 4 && e.WordClass == cls::Verb && e.Tense == 2) {
        // nested
        if (Right(Tgt(e, t - 4), 3) == " be") WriteW(e, t - 4, ReplaceWords(Tgt(e, t - 4), " be", " have"));
    }
    if (t > 2 && e.WordClass == cls::Verb && e.Tense == 2) {
        // nested
        if (InStr(Tgt(e, t - 2), " am ") > 0) WriteW(e, t - 2, Replace(Tgt(e, t - 2), " am ", " have "));
    }
    // A female possessor: "he" becomes "she" (whole words only).
    if (StartsWith(w(), "he "sv) && e.Possessive == "her") WriteW(e, t, ReplaceWords(w(), "he ", "she "));
    // "to be taken advantage of by" goes before the possessive phrase it follows.
    if (InWords<" his her their its ">(e.PreviousPendingWord) && w() == "to be taken advantage of by") {
        WriteW(e, t - 2, w() + " " + Tgt(e, t - 2));
        t -= 2;
        SetCode(e, t, code::Consumed);
        return Leave();
    }
    if (w() == "people") {
        e.WordClass = cls::ProperNoun;
        e.PluralFlag = 1;
    }
    if (w() == "children") {
        WriteW(e, t, "child");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (w() == "other" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        WriteG(e, t, 1);
    }
    // The owl's name is kept as a name.
    if (w() == proper_names::kOwlName.english) {
        WriteW(e, t, std::string(proper_names::kOwlName.name));
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "of them" && e.PreviousWordClass == cls::Verb) WriteW(e, t, "from them");
    // A verb in its dictionary form after a noun in its dictionary form: the third person.
    if (t > 2 && e.WordClass == cls::Verb && e.CurrentEntryKey == Src(e, s) &&
        e.PreviousWordClass == cls::Noun) {
        // nested
        if (e.PreviousEntryKey == Src(e, s - 2)) e.PluralFlag = 1;
    }
    // "full" before a plural noun: "full of".
    if (t > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty()) {
        // nested
        if (Tgt(e, t - 2) == "full") WriteW(e, t - 2, "full of");
    }
    // "maksan" read as "liver" before a noun or adjective: the verb "i pay".
    if (t > 2 && (e.WordClass < cls::Verb || e.WordClass == cls::Adjective)) {
        // nested
        if ((LowerCaseIs(Src(e, s - 2), "maksan")) & (LowerCaseIs(Tgt(e, t - 2), "liver"))) {
            WriteW(e, t - 2, "i pay");
            SetCode(e, t - 2, code::Verb);
        }
    }
    // "hengen" after "save": "the life of".
    if (t > 4 && w() == "person" && Src(e, s) == "hengen") {
        // nested
        if (InWords<" save saves saved rescue rescues rescued ">(Tgt(e, t - 4))) {
            WriteW(e, t, "the life of");
            e.WordClass = cls::Phrase;
        }
    }
    // A noun after a number's adjective: plural.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && e.PendingWord.empty()) {
        // nested
        if (Tag(e, t - 2) == tag::Numeral) e.PluralFlag = 1;
    }
    // A pending "from" after a per-cent figure and a genitive: "of".
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.PendingWord == "from") {
        // nested
        if (TagPair(e, t - 4) == Seq<tag::PerCent, tag::Genitive>) e.PendingWord = "of";
    }
    // "per cent" after a number joins it.
    if (LastCodeIs(e, code::Adjective) && w() == "per cent") {
        // nested
        if (Val(Tgt(e, t - 2)) > 0) {
            WriteW(e, t - 2, Tgt(e, t - 2) + " per cent");
            t -= 2;
            SetCode(e, t, code::Consumed);
            SetTag(e, t, tag::PerCent);
            return Leave();
        }
    }
    // A genitive adjective after a consumed word and a genitive noun: the noun is consumed.
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass == cls::Adjective && G(e, t) > 0) {
        // nested
        if (G(e, t - 2) > 0) {
            ClearTag(e, t - 2);
            SetCode(e, t - 2, code::Consumed);
        }
    }
    // The sentence's first noun before a lower-case word: its number, tag and capital, and the
    // sentence's codes start again from it.
    if (t == 1 && e.WordClass < cls::Verb && e.PendingWord.empty() && BeginsLower(Src(e, s + 2))) {
        if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
        if (G(e, t) > 0) SetTag(e, t, tag::Genitive);
        std::string first = w();
        Raise(first, 1);
        WriteW(e, t, std::move(first));
        e.ClassCodes = code::Noun;
        return Leave();
    }
    // A -mmin comparative before a mark after "the other ...": "... than the other ...".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && Right(Src(e, s), 4) == "mmin" &&
        Src(e, s + 1) != " ") {
        // nested
        if (Left(Tgt(e, t - 2), 10) == "the other ") {
            WriteW(e, t - 2, w() + " than " + Tgt(e, t - 2));
            t -= 2;
            return Leave();
        }
    }
    // "ottaa yhteen": "clash"; "yhteen" is used up.
    if (Src(e, s + 4) == "yhteen" && w() == "take") {
        WriteW(e, t, "clash");
        WriteS(e, s + 4, "");
    }
    // A genitive noun after a verb and a noun, with a pending "to" and a plural subject: the
    // verb's slot is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && Right(Src(e, s), 1) == "n" &&
        e.PendingWord == "to" && e.SubjectPlural > 0)
        SetCode(e, t - 4, code::Consumed);
    if (w() == "arrested") {
        WriteW(e, t, "arrest");
        e.WordClass = cls::Verb;
        e.Tense = 2;
    }
    // A personal pronoun on its own.
    if (InWords<" i you we they he she it ">(w()) && e.PendingWord.empty() && G(e, t) == 0)
        e.WordClass = cls::Pronoun;
    if (w() == "came" && e.PendingWord.empty()) return EndWithTaggedCode(e, v, code::Verb, tag::SimplePast);
    return Flow::GoOn;
}

} // namespace ombrix::stage_11

// Genitive joins and reordering into the previous slot (a -misen verbal noun before a
// postposition, a " by" group, an -ing word for -misesta with "for", a genitive with "'s" before
// an adjective, "since the" before a number, a hyphenated first part with "and"/"or"); sentences
// that open with a genitive rebuilt as "of" phrases; sentence-initial -van participles; agreement
// of is/are, have/are and its/their; simple past verbs; fixed words ended with their codes.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kParticipleEndings = " van v\xE4n ";

/// The sentence so far opens with a genitive: it is rebuilt as an "of" phrase.
Flow InvertGenitive(Engine& e, Locals& v) {
    Invert_Initial_Genitive(e, v.FiredFlag);
    return v.FiredFlag > 0 ? Leave() : Flow::GoOn;
}

} // namespace

Flow Genitive_Joins_Reordering_And_Agreement(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;
    const auto initial_genitive_state = [&] {
        return e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty();
    };

    // A number word with a genitive mark after a genitive: the genitive is a numeral's.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0 && IsNumberWord(e, w()) &&
        holds([&] { return G(e, i - 2) > 0; }))
        SetCode(e, i - 2, code::Adjective);
    // A verbal noun in -misen after a genitive, before a postposition: "noun genitive".
    if (LastCodeIs(e, code::Noun) && EndsWith(csw, "misen") && Src(e, j + 1) == " " && i > 2 &&
        G(e, i - 2) > 0 && IsPostposition(e, Src(e, j + 2))) {
        SetTgt(e, i - 2, w() + " " + prev());
        i -= 2;
        return Leave();
    }
    // A -van participle opening the sentence: no "to be", an adjective with a genitive mark.
    if (i == 1 && StartsWith(LCase(w()), "to be ") && InWords<kParticipleEndings>(LastChars(Src(e, j), 3))) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
        set(WithoutFirst(w(), 6));
    }
    if (i == 1 && e.PendingWord == "to be " && InWords<kParticipleEndings>(LastChars(Src(e, j), 3))) {
        e.PendingWord.clear();
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // "alkaen" after a number: "since the" + the number.
    if (w() == "while starting" && i > 2 && Val(prev()) > 0) {
        SetTgt(e, i - 2, "since the " + prev());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (w() == "left" && Src(e, j) == "j\xE4ttiv\xE4t") {
        set("leave");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (w() == "has set") return Emit(e, code::Verb);
    if (w() == "don't") return Emit(e, code::Negation);
    if (w() == "companies") {
        set("company");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (w() == "fair" && Val(Src(e, j + 2)) > 0) set("over");
    // "is" before punctuation is consumed.
    if (w() == "is" && e.WordClass == cls::Auxiliary && Src(e, j + 1) != " ") e.WordClass = cls::Consumed;
    // "is" after a noun with a plural subject.
    if (StartsWith(w(), "is ") && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0 && i > 2)
        set(ReplaceWords(w(), "is ", "are "));
    if (e.PreviousPendingWord == "is" && e.PreviousWordClass < cls::Verb) e.PreviousPendingWord.clear();
    if (LastCodeIs(e, code::Noun) && w() == "is" && e.SubjectPlural > 0) set("are");
    // A " by" group after a genitive: "group the genitive".
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), " by") && Src(e, j + 1) != " " && i > 2 &&
        Tag(e, i - 2) == tag::Genitive) {
        SetTgt(e, i - 2, w() + " the " + prev());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (LowerCaseIs(w(), "in addition to") && i == 1) {
        set("in addition");
        e.WordClass = cls::Adverbial;
    }
    if (LowerCaseIs(w(), "in addition to") && i == 3) {
        set("in addition");
        e.WordClass = cls::Phrase;
    }
    // An adverbial of several Finnish words is consumed.
    if (PositionOf(Src(e, j), ' ') > 0 && e.WordClass == cls::Adverbial) return Emit(e, code::Consumed);
    // A verb in the simple past.
    if (e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty()) {
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::SimplePast);
    }
    // A sentence that opens with a preposition phrase and a genitive (and an adjective).
    if (e.ClassCodes == Seq<code::Consumed, code::Noun> && initial_genitive_state() &&
        InvertGenitive(e, v) == Flow::Leave)
        return Flow::Leave;
    if (e.ClassCodes == Seq<code::Consumed, code::Noun, code::Adjective> && initial_genitive_state() &&
        InvertGenitive(e, v) == Flow::Leave)
        return Flow::Leave;
    // "syys-" before a hyphen: "September".
    if (w() == "autumn" && Src(e, j + 1) == "- ") set("September");
    // An -ing word for -misesta/-misestä: "for" + the word, before a genitive "for word genitive".
    if (InWords<" misesta misest\xE4 ">(LastChars(Src(e, j), 7)) && EndsWith(w(), "ing") && i > 2) {
        e.PendingWord = "for";
        if (G(e, i - 2) > 0) {
            SetTgt(e, i - 2, "for " + w() + " " + prev());
            i -= 2;
            SetG(e, i, 0);
            SetCode(e, i, code::Consumed);
            return Leave();
        }
    }
    if (e.Possessive == "their" && InStr(w(), " its ") > 0) set(Replace(w(), " its ", " their "));
    if (Src(e, j) == "olivat" || Src(e, j) == "ovat") e.Possessive = "their";
    // A hyphenated first part, "and"/"or" and the current word: one slot, taken as the word.
    if (i > 4 && e.WordClass < cls::Verb && Code(e, i - 4) == code::Noun &&
        Code(e, i - 2) == code::Consumed && InWords<" and or ">(prev()) &&
        holds([&] { return Src(e, j - 3) == "- "; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, Tgt(e, i - 4) + " " + prev() + e.TargetWords.get(i - 1) + w());
        i -= 4;
        DropCodes(e, 2);
        SetG(e, i, e.GenitiveMarks.get(i + 4));
        SetG(e, i + 4, 0);
    }
    // "have" before an illative or partitive in -aan/-ään: "are".
    if (i > 2 && StartsWith(prev(), "have ") &&
        holds([&] { return InWords<" aan \xE4\xE4n ">(LastChars(Src(e, j - 2), 3)); }) &&
        e.PreviousWordClass != cls::Adverbial)
        SetTgt(e, i - 2, ReplaceWords(prev(), "have ", "are "));
    // A noun with a pending case preposition after a verb and an article-led noun: the noun is
    // consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        IsCasePreposition(e, e.PendingWord)) {
        v.BlankPos = 0;
        assign(v.BlankPos, [&] { return PositionOf(prev(), ' '); });
        if (v.BlankPos > 0 && holds([&] { return InWords<" a an the ">(Left(prev(), v.BlankPos - 1)); }))
            SetCode(e, i - 2, code::Consumed);
    }
    // A genitive noun before an adjective after punctuation: "noun's adjective" ("'" after a
    // plural subject), the adjective's code.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass == cls::Adjective && g() > 0 && i > 2 &&
        Tag(e, i - 2) == tag::Genitive && Tgt(e, i - 3) != " ") {
        v.WorkText = e.SubjectPlural > 0 ? "'" : "'s";
        SetTgt(e, i - 2, prev() + v.WorkText + " " + w());
        i -= 2;
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7

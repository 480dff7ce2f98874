// The second block's rules before the stage's yield: a class-8 translation ending in " not"
// split in two slots; two verbs joined across "ja"; numbers, capitalised genitives and "from
// nearby" joined with their neighbours; participles before "by" and after "is"/"are"/"am"; the
// simple past; reflexives by the possessor; personal pronouns; a held verb after an adverbial;
// "still" put before its verb; consumed slots before numbers and after a negation.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// "itself" after a possessor takes the possessor's person.
struct Reflexive {
    std::string_view possessive;
    std::string_view reflexive;
};
constexpr Reflexive kReflexives[] = {
    {"their", "themselves"},
    {"his", "himself"},
    {"her", "herself"},
};

} // namespace

Flow Block_2a_Joins_Verb_Forms_And_Pronouns(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto no_pending = [&] { return e.PendingWord.empty(); };
    // The current word joins the previous slot with the separator between them; i two back.
    const auto join = [&] {
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
    };
    // The joined slot is consumed and no longer a genitive.
    const auto consumed_plain = [&] {
        SetG(e, i, 0);
        ClearTag(e, i);
        SetCode(e, i, code::Consumed);
    };

    if (w() == "be responsible for" && LastCodeIs(e, code::Noun) &&
        holds([&] { return LCase(Src(e, s - 2)) == e.PreviousEntryKey; })) {
        set("responds");
        e.WordClass = cls::Adverbial;
    }
    // An adverbial "X not" after a verb, a mark before it: "X", a blank and "not " in two slots.
    if (EndsWith(w(), " not") && LastCodeIs(e, code::Verb) && e.WordClass == cls::Adverbial &&
        holds([&] { return Tgt(e, i - 1) != " "; })) {
        ReplaceIn(e, i, " not", "");
        ++i;
        set(" ");
        ++i;
        set("not ");
        return Emit(e, Seq<code::Consumed, code::Negation>);
    }
    if (w() == "near" && LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; }))
        return Emit(e, code::Consumed);
    // Two verbs joined across "ja": both in the third person in one slot.
    if (Src(e, s + 2) == "ja" && Src(e, s) == e.CurrentEntryKey && e.WordClass == cls::Verb &&
        LastCodeIs(e, code::Noun) && s + 4 <= e.SourceLast && e.SubjectPlural == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        e.LookupKey = LCase(Src(e, s + 4));
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        if (e.WordFound > 0) {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
            AssignW(e, i - 1, [&] { return Tgt(e, i - 1) + " and " + w(); });
            --i;
            s += 4;
        }
        return Emit(e, code::Verb);
    }
    // A number word after a genitive number word: one number.
    if (IsNumberWord(e, w()) && LastCodeIs(e, code::Adjective) && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & IsNumberWord(e, Tgt(e, i - 2)); })) {
        join();
        return Leave();
    }
    // A participle before "by".
    if (EndsWith(w(), " by") && e.Tense == 2 && e.WordClass == cls::Verb) {
        set(Left(w(), Len(w()) - 3));
        Make_Past_Form(e);
        set(w() + " by");
        Emit(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    if (w() == "would" && no_pending() && !e.HeldPhrase.empty()) return Emit(e, code::Verb);
    // A lower-case noun after a capitalised genitive: one slot.
    if (i > 3 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && no_pending() &&
        BeginsLower(Src(e, s)) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(Tgt(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        join();
        consumed_plain();
        return Leave();
    }
    // "from nearby" before the genitive it follows.
    if (w() == "from nearby" && LastCodeIs(e, code::Noun) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        AssignW(e, i - 2, [&] { return "from nearby " + Tgt(e, i - 2); });
        StepBack(e, 2);
        consumed_plain();
        return Leave();
    }
    // An adjective after a number: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && no_pending() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        join();
        return Leave();
    }
    if (StartsWith(w(), "to be ") && LastCodeIs(e, code::Noun) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        return Emit(e, code::Consumed);
    // "is" at the sentence's end after a noun with a pending word: "there is" before the noun.
    if (w() == "is" && LastCodeIs(e, code::Noun) && s + 2 >= e.SourceLast && !e.PreviousPendingWord.empty()) {
        AssignW(e, i - 2, [&] { return "there is " + Tgt(e, i - 2); });
        StepBack(e, 2);
        return Leave();
    }
    // A perfect participle after a pending "is"/"are"/"am".
    if (e.WordClass == cls::Verb && e.Tense == 2 && !no_pending() && e.HeldPhrase.empty()) {
        if (e.PendingWord == "is" && e.SubjectPlural > 0) e.PendingWord = "are";
        if (InWords<" is are am ">(e.PendingWord)) {
            Make_Past_Form(e);
            set(e.PendingWord + " " + w());
            Emit(e, code::Verb);
            SetTag(e, i, tag::PastParticiple);
            return Leave();
        }
    }
    if (e.WordClass == cls::Verb && e.Tense == 3 && g() > 0) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    if (e.WordClass == cls::Verb && e.Tense == 1 && no_pending()) {
        Make_Past_Form(e);
        Emit(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    for (const Reflexive& r : kReflexives)
        if (e.Possessive == r.possessive && InStr(w(), "itself") > 0) set(Replace(w(), "itself", r.reflexive));
    if (w() == "orher" && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (w() == "von" && InStr(Src(e, s), " der ") > 0) set(Src(e, s));
    // A participle with a pending word or a plural: an adjective.
    if (e.WordClass == cls::Verb && e.Tense == 3 && (!no_pending() || e.PluralFlag > 0)) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    // A one-word adverbial takes the held verb after it.
    if ((e.WordClass == cls::Adverbial || e.WordClass == cls::Other) && no_pending() &&
        PositionOf(w(), ' ') == 0 && !e.HeldVerb.empty()) {
        set(w() + " " + e.HeldVerb);
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }
    if (InWords<" i you we they he she it ">(w())) e.WordClass = cls::Pronoun;
    // "edelleen" after its verb: "still" before the verb.
    if (LastCodeIs(e, code::Verb) && Src(e, s) == "edelleen" && w() == "still" &&
        holds([&] { return Src(e, s - 2) == e.PreviousEntryKey; })) {
        AssignW(e, i - 2, [&] { return "still " + Tgt(e, i - 2); });
        StepBack(e, 2);
        return Leave();
    }
    // A capitalised word after a number: the number is consumed.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, s)) && Val(w()) == 0 &&
        holds([&] { return StartsInDigit(Tgt(e, i - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && e.SubjectPlural > 0 &&
        e.PreviousWordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (PositionOf(Tgt(e, i - 2), ' ') > 0); }))
        ClearTag(e, i - 2);
    // A phrase of class 4 after a verb: a genitive noun, the verb consumed.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Unnamed && PositionOf(w(), ' ') > 0) {
        SetCode(e, i - 2, code::Consumed);
        Emit(e, code::Noun);
        SetTag(e, i - 2, tag::Genitive);
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
        return Leave();
    }
    // An adverbial after the negative verb takes the negation; the negative verb's slot is
    // consumed.
    if (LastCodeIs(e, code::Negation) && e.WordClass == cls::Adverbial) {
        set(w() + " does not ");
        SetTgt(e, i - 2, "");
        SetCode(e, i - 2, code::Consumed);
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 &&
        InWords<" is are was were ">(e.PreviousPendingWord)) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_10

// First block: negated perfects and passives ("has not"), be-auxiliaries before a perfect turned
// into have-auxiliaries, nouns, hyphenated nouns and names joined with the previous slot,
// multi-word postposition phrases marked for the genitive before them, single word choices.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

namespace {

/// The have-auxiliary of a negated perfect, by the subject's number.
std::string HasNot(const Engine& e) {
    return e.SubjectPlural == 0 ? "has not" : "have not";
}

/// The verb's past participle; a passive participle of one word takes "been".
void MakePerfectParticiple(Engine& e) {
    Make_Past_Form(e);
    const int i = e.TargetIndex;
    if (PositionOf(Tgt(e, i), ' ') == 0 && e.Tense == 3) SetTgt(e, i, "been " + Tgt(e, i));
}

/// Adverbs that stand between an auxiliary and its participle ("has already gone").
constexpr WordList kAdverbsInVerbGroup = " already still also again now just never ever always often ";

/// "is", "are", "am" inside slot k become "has", "have", "have", one after the other.
void BeToHave(Engine& e, int k) {
    if (holds([&] { return InStr(Tgt(e, k), " is ") > 0; }))
        AssignW(e, k, [&] { return Replace(Tgt(e, k), " is ", " has "); });
    if (holds([&] { return InStr(Tgt(e, k), " are ") > 0; }))
        AssignW(e, k, [&] { return Replace(Tgt(e, k), " are ", " have "); });
    if (holds([&] { return InStr(Tgt(e, k), " am ") > 0; }))
        AssignW(e, k, [&] { return Replace(Tgt(e, k), " am ", " have "); });
}

} // namespace

Flow Verb_Groups_Noun_Joins_And_Postpositions(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto tag = [&](int k) { return Tag(e, k); };
    const auto in_base_form = [&] { return LowerCaseIs(s(j), e.CurrentEntryKey); };

    // "in front of" after a genitive noun is a postposition phrase.
    if (w(i) == "in front of" && LastCodeIs(e, code::Noun) &&
        holds([&] { return tag(i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    // Negation + noun + perfect verb: "has not" / "have not" after the noun, the negation's slot
    // emptied.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && e.WordClass == cls::Verb && e.Tense > 1) {
        const std::string auxiliary = HasNot(e);
        MakePerfectParticiple(e);
        AssignW(e, i - 2, [&] { return w(i - 2) + " " + auxiliary; });
        EmitCode(e, code::Verb);
        SetCode(e, i - 4, "  ");
        SetTgt(e, i - 4, "");
        return Leave();
    }
    // A negation farther back: its own slot becomes "has not" / "have not".
    if (HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.Tense > 1) {
        const int p = FirstCode(e, code::Negation);
        const std::string auxiliary = HasNot(e);
        MakePerfectParticiple(e);
        SetTgt(e, p, auxiliary);
        EmitCode(e, code::Verb);
        SetCode(e, p, "  ");
        return Leave();
    }
    // "at the end of" after a genitive noun is a postposition phrase.
    if (w(i) == "at the end of" && LastCodeIs(e, code::Noun) &&
        holds([&] { return tag(i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    // A perfect or passive verb: the be-auxiliaries of the previous slot become have-auxiliaries.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 1) BeToHave(e, i - 2);
    // Noun + noun without a tag between them: one noun group.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) == 0 && e.PendingWord.empty() && i > 2 &&
        holds([&] { return tag(i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // "parista" after a genitive is the postposition "in".
    if (LastCodeIs(e, code::Noun) && w(i) == "paris" && s(j) == "parista" &&
        holds([&] { return g(i - 2) > 0; })) {
        SetTgt(e, i, "in");
        e.WordClass = cls::Phrase;
    }
    // A hyphenated noun takes the pending preposition in front of the whole group.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() && i > 2 &&
        holds([&] { return w(i - 1) == " -"; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, e.PendingWord + " " + w(i - 2) + w(i - 1) + w(i));
        i -= 2;
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // Two capitalised words: one name, with a single blank between them.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && BeginsUpper(s(j)) && e.PendingWord.empty() &&
        g(i) == 0 && Val(w(i)) == 0 && i > 2 &&
        holds([&] { return (tag(i - 2) == tag::None) & (e.SubjectPlural == 0) & BeginsUpper(s(j + 2)); })) {
        std::string name = w(i);
        Raise(name, 1);
        SetTgt(e, i, name);
        SetTgt(e, i - 2, w(i - 2) + " " + w(i));
        i -= 2;
        DropCodes(e);
        Handle_Proper_Name(e);
    }
    // After a postposition phrase the previous slot is no longer a genitive.
    if (i > 2 && e.PreviousWordClass == cls::Phrase) {
        SetG(e, i - 2, 0);
        ClearTag(e, i - 2);
    }
    // A passive verb after a noun: "has been" / "have been".
    if (LastCodeIs(e, code::Noun) && !HasCode(e, code::Auxiliary) && e.PreviousPendingWord.empty() &&
        e.WordClass == cls::Verb && e.Tense == 3 && g(i) == 0 && e.PendingWord.empty()) {
        std::string auxiliary = e.SubjectPlural > 0 ? "have been " : " has been ";
        if (StartsWith(w(i), "be ")) auxiliary = "has ";
        Make_Past_Form(e);
        SetTgt(e, i, auxiliary + w(i));
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // "lupaa": the verb "promise", or after a genitive the noun "permission".
    if (LastCodeIs(e, code::Noun) && w(i) == "permit" && s(j) == "lupaa") {
        if (holds([&] { return g(i - 2) == 0; })) {
            SetTgt(e, i, "promise");
            e.WordClass = cls::Verb;
            e.PluralFlag = 1;
        }
        if (holds([&] { return g(i - 2) > 0; })) {
            SetTgt(e, i, "permission");
            e.WordClass = cls::Noun;
        }
    }
    // A perfect or passive verb: the be-auxiliaries two slots back become have-auxiliaries.
    if (i > 4 && e.WordClass == cls::Verb && e.Tense > 1) BeToHave(e, i - 4);
    // "more" before a number is "additional".
    if (w(i) == "more" && Val(s(j + 2)) > 0) SetTgt(e, i, "additional");
    // A perfect after "is", "are", "am": "has", "have".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && g(i) == 0 &&
        !HasCode(e, code::Negation)) {
        Make_Past_Form(e);
        if (w(i - 2) == "is") SetTgt(e, i - 2, "has");
        if (w(i - 2) == "are") SetTgt(e, i - 2, "have");
        if (w(i - 2) == "am") SetTgt(e, i - 2, "have");
        // An adverb between the auxiliary and the participle ("oli jo mennyt": "had already
        // gone"): the auxiliary before it takes the perfect's form, "was" and "were" the past
        // perfect's.
        if (i > 4 && InWords<kAdverbsInVerbGroup>(w(i - 2))) {
            const std::string& auxiliary = w(i - 4);
            if (auxiliary == "is")
                SetTgt(e, i - 4, "has");
            else if (auxiliary == "are" || auxiliary == "am")
                SetTgt(e, i - 4, "have");
            else if (auxiliary == "was" || auxiliary == "were")
                SetTgt(e, i - 4, "had");
        }
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // A verb in its dictionary form after a verb: "to" between them; after a question's modal and
    // its subject ("can you") none.
    if (!HasCode(e, code::Negation) && LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb &&
        in_base_form() && e.Tense == 0 && e.PluralFlag == 0 && e.PendingWord.empty() && i > 2 &&
        !ModalBeforeSubject(w(i - 2))) {
        JoinIntoPrevious(e, " to ");
        return Leave();
    }
    // A verb in its dictionary form after "voinut", "voineet": a perfect.
    if (!HasCode(e, code::Negation) && i > 2 && e.WordClass == cls::Verb && in_base_form() &&
        holds([&] { return InWords<" voinut voineet ">(s(j - 2)); }))
        e.Tense = 2;
    // "to have" after an auxiliary goes; the auxiliary takes the perfect's tense.
    if (LastCodeIs(e, code::Auxiliary) && StartsWith(w(i), "to have ")) {
        SetTgt(e, i, Replace(w(i), "to have ", ""));
        if (holds([&] { return w(i - 2) == "are"; })) SetTgt(e, i - 2, "have");
        if (holds([&] { return w(i - 2) == "was"; })) SetTgt(e, i - 2, "had");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

// Possession clause and prepositional phrases from Finnish case forms: an adessive "with X" before
// "on", "oli", "ei ole" or "ei ollut" becomes "X has", "X had", "X has not", "X did not have"
// (Finnish has no verb "have"); the head preposition of a phrase goes to the pending word, an
// agreeing adjective, number or possessive before the phrase joins it, and "which" before an
// ordinal becomes "every".
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

constexpr WordList kPossessives = " my your our their his her its ";
constexpr WordList kAdessiveEndings = " lla ll\xE4 ";
constexpr WordList kOrdinals = " first second third fourth fifth sixth seventh eighth ninth tenth ";

/// The Finnish verb after an adessive and the English "have" it gives.
struct PossessionVerb {
    std::string_view finnish;
    std::string_view english;
};
constexpr PossessionVerb kPossessionVerbs[] = {
    {"on", "has"},
    {"oli", "had"},
    {"ei ole", "has not"},
    {"ei ollut", "did not have"},
};

/// One call: the blank position n of the current slot as the rules last took it.
struct Clause {
    Engine& e;
    int n = 0;

    int& i() { return e.TargetIndex; }
    std::string w() { return e.TargetWords.get(i()); }
    void set(std::string text) { SetTgt(e, i(), std::move(text)); }

    void TakeBlank() { n = PositionOf(w(), ' '); }
    /// The head word (before the blank) into `PendingWord`; without a blank there is none.
    void HeadToPending() {
        if (n > 0) e.PendingWord = Left(w(), n - 1);
    }
    void DropHead() {
        if (n > 0) set(Right(w(), Len(w()) - n));
    }
    void StripArticle() { Strip_Leading_Article(e, i()); }
    /// The English "have" for the Finnish verb after the phrase; empty when there is none.
    std::string PossessionVerbAfter() {
        std::string h;
        for (const PossessionVerb& v : kPossessionVerbs)
            if (Src(e, e.SourceIndex + 2) == v.finnish) h = v.english;
        return h;
    }
    bool AdessiveSource() { return InWords<kAdessiveEndings>(LastChars(Src(e, e.SourceIndex), 3)); }
    /// Tgt(i-2) = front & Tgt(i-2) & Tgt(i-1) & Tgt(i), i two back; at the first word nothing is joined.
    bool JoinIntoPrevious(const std::string& front) {
        if (i() <= 2) return false;
        SetTgt(e, i() - 2, front + Tgt(e, i() - 2) + Tgt(e, i() - 1) + w());
        i() -= 2;
        return true;
    }
};

} // namespace

// The possessor of "X has" and its verb: a pronoun of the adessive ("minulla": "with me") is the
// subject ("I"), and "I", "you", "we" and "they" take "have" ("Minulla on koira." is "I have a
// dog.", not "Me has a dog."). A question ("does have", "did have") puts the subject after its
// auxiliary: "Onko sinulla aikaa?" is "Do you have time?".
std::string Possessor_With_Have(const std::string& possessor, std::string_view verb) {
    struct Pronoun {
        std::string_view object, subject;
    };
    static constexpr Pronoun kPronouns[] = {
        {"me", "I"}, {"us", "we"}, {"them", "they"}, {"him", "he"}, {"her", "she"}, {"you", "you"}};
    // The verb of a singular possessor and the one of "I", "you", "we", "they".
    struct PluralHave {
        std::string_view singular, plural;
    };
    static constexpr PluralHave kPluralHaves[] = {
        {"has", "have"}, {"has not", "have not"}, {"does not have", "do not have"}, {"does have", "do have"}};
    std::string subject = possessor;
    for (const Pronoun& p : kPronouns)
        if (LCase(possessor) == p.object) subject = p.subject;
    std::string have(verb);
    if (InWordsLower<word_forms::kPluralSubjectPronouns>(subject))
        for (const PluralHave& p : kPluralHaves)
            if (have == p.singular) have = p.plural;
    if (have == "do have" || have == "does have" || have == "did have") {
        const int blank = PositionOf(have, ' ');
        return Left(have, blank - 1) + " " + subject + Mid(have, blank);
    }
    return subject + " " + have;
}

std::string_view Time_Adessive_Preposition(std::string_view finnish) {
    struct TimeAdessive {
        std::string_view finnish, preposition;
    };
    static constexpr TimeAdessive kTimeAdessives[] = {
        {"talvella", "in"},   {"kes\xE4ll\xE4", "in"}, {"kev\xE4\xE4ll\xE4", "in"},      {"syksyll\xE4", "in"},
        {"aamulla", "in the"}, {"illalla", "in the"},   {"iltap\xE4iv\xE4ll\xE4", "in the"}, {"y\xF6ll\xE4", "at"},
    };
    for (const TimeAdessive& t : kTimeAdessives)
        if (finnish == t.finnish) return t.preposition;
    return {};
}

bool IsPossessionVerb(std::string_view finnish) {
    for (const PossessionVerb& v : kPossessionVerbs)
        if (finnish == v.finnish) return true;
    return false;
}

void Build_Possession_Clause(Engine& e, int& Fired) {
    Clause c{e};
    int& i = e.TargetIndex;
    const auto fire = [&] {
        Fired = 1;
        clear_fault();
    };
    Fired = 0;
    c.TakeBlank();
    c.HeadToPending();
    // A phrase after a slot tagged "xx" with the same head: that slot is a phrase of its own. A
    // slot without a blank has no head to compare.
    if (LastCodeIs(e, code::Consumed) && c.n > 0 && holds([&] {
            return (Tag(e, i - 2) == tag::BeforePossessedAdjective) &
                   (e.PendingWord == Left(Tgt(e, i - 2), c.n - 1));
        })) {
        SetCode(e, i - 2, code::Noun);
        SetTag(e, i - 2, tag::Prepositional);
    }
    // Possession at the first source word: "with X" + "on" -> "X has".
    if (e.SourceIndex == 1 && LowerCaseIs(e.PendingWord, "with")) {
        c.DropHead();
        c.StripArticle();
        const std::string h = c.PossessionVerbAfter();
        if (!h.empty()) {
            MoveOn(e, 2);
            e.PendingWord.clear();
            c.set(Possessor_With_Have(c.w(), h));
            e.ClassCodes = code::Consumed;
            ClearTag(e, i);
            return fire();
        }
    }
    // The same preposition as the phrase before: one phrase.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == e.PreviousPendingWord && i > 2) {
        c.DropHead();
        c.StripArticle();
        Fix_Target_Case_And_Number(e);
        c.JoinIntoPrevious("");
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    c.TakeBlank();
    c.HeadToPending();
    // An agreeing word before the phrase, in the phrase's case: it joins the phrase.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Other && !e.PreviousPendingWord.empty() &&
        i > 2) {
        const std::string& before = e.PreviousPendingWord;
        const int m = Len(before) + 1;
        if (holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & (Left(c.w(), m) == before + " "); })) {
            e.PendingWord = before;
            c.TakeBlank();
            c.DropHead();
            c.TakeBlank();
            if (c.n > 0 && InStr(kPossessives, " " + Left(c.w(), c.n)) > 0) {
                const std::string p = Left(c.w(), c.n - 1);
                e.PendingWord += " " + (InWords<" their his her its ">(p) ? e.Possessive : p);
                c.DropHead();
                SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), before + " ", e.PendingWord + " "));
            }
            c.StripArticle();
            Fix_Target_Case_And_Number(e);
            // A number word two slots back: the noun is plural.
            if (i == e.NumberWordIndex + 2) {
                e.WordClass = cls::Noun;
                e.PluralFlag = 1;
                e.NumberWordIndex = 0;
            }
            if (e.PluralFlag > 0) Make_Plural_Form(e);
            c.JoinIntoPrevious("");
            SetCode(e, i, code::Noun);
            return fire();
        }
    }
    c.TakeBlank();
    c.HeadToPending();
    // A number before the phrase: the preposition goes before the number.
    if (LastCodeIs(e, code::Adjective) && i > 2 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        c.HeadToPending();
        c.DropHead();
        c.StripArticle();
        Fix_Target_Case_And_Number(e);
        c.JoinIntoPrevious(e.PendingWord + " ");
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    if ((LastCodeIs(e, code::Consumed) || LastCodeIs(e, code::Other)) && !c.AdessiveSource()) {
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    Fired = 0;
    c.TakeBlank();
    // Only a phrase headed by a case preposition, or an adessive "with", goes on.
    int v = 0;
    if (HeadIn(e.EnglishCasePrepositions, c.w())) v = 1;
    if (FirstChars(c.w(), 5) == "with " && c.AdessiveSource()) v = 1;
    if (v <= 0) return;
    if (i > 2) {
        if (Tgt(e, i - 2) == "is considered") SetTgt(e, i - 2, "is being held");
        if (Tgt(e, i - 2) == "are considered") SetTgt(e, i - 2, "are being held");
    }
    c.HeadToPending();
    c.DropHead();
    for (const std::string_view article : {"a ", "an ", "the "})
        if (StartsWith(c.w(), article)) c.set(WithoutFirst(c.w(), Len(article)));
    // Possession further on: "X has".
    if (e.PendingWord == "with") {
        const std::string h = c.PossessionVerbAfter();
        if (!h.empty()) {
            MoveOn(e, 2);
            e.PendingWord.clear();
            c.set(Possessor_With_Have(c.w(), h));
            SetCode(e, i, code::Consumed);
            ClearTag(e, i);
            return fire();
        }
    }
    // "too", "almost", "every" or a possessive before the phrase joins it.
    if (i > 2 && holds([&] {
            return (LastCodeIs(e, code::Possessive)) | InWords<" too almost every ">(Tgt(e, i - 2));
        })) {
        Fix_Target_Case_And_Number(e);
        c.JoinIntoPrevious(e.PendingWord + " ");
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    // "which" + an ordinal: "every second".
    if (InWords<kOrdinals>(c.w()) && i > 2) {
        if (e.PendingWord == "on") e.PendingWord = "with";
        if (LowerCaseIs(Tgt(e, i - 2), "which")) {
            SetTgt(e, i - 2, "every " + c.w());
            i -= 2;
            DropCodes(e);
        }
    }
    // An adessive with "on" that is not the sentence's last word: "X has".
    if (InWords<" on in with ">(e.PendingWord) && c.AdessiveSource() && Src(e, e.SourceIndex + 2) == "on" &&
        e.SourceIndex + 2 < e.SourceLast) {
        Fix_Target_Case_And_Number(e);
        c.set(c.w() + " has");
        MoveOn(e, 2);
        EmitCode(e, code::Consumed);
        return fire();
    }
    // A genitive before a verb consumed: the phrase takes it with "the".
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && i > 2 && holds([&] { return G(e, i - 2) > 0; }) &&
        e.PreviousWordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        c.JoinIntoPrevious(e.PendingWord + " the ");
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    if (Val(LastCode(e)) > 5 && !IsNumberWord(e, c.w())) {
        Fix_Target_Case_And_Number(e);
        c.set(e.PendingWord + " " + c.w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return fire();
    }
    // A possessive after the preposition: "in his ...".
    c.TakeBlank();
    if (c.n > 0 && InStr(kPossessives, " " + Left(c.w(), c.n)) > 0) {
        e.PendingWord += " " + Left(c.w(), c.n - 1);
        c.DropHead();
        if (LastCodeIs(e, code::Possessive) && i > 2) {
            SetTgt(e, i - 2, e.PendingWord + " " + c.w());
            i -= 2;
            SetCode(e, i, code::Consumed);
            return fire();
        }
    }
    e.WordClass = IsNumberWord(e, c.w()) ? cls::Adjective : cls::ProperNoun;
}

} // namespace ombrix

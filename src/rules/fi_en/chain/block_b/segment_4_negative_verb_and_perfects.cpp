// Fourth segment of nested block B: the Finnish negative verb finished in the verb group ("does
// not", "do not", "has not", "have not", a pending "could not", "not be"), perfect and past
// forms, number and possessive cues (a plural genitive, "his" to "her", coordinated subjects, an
// object pronoun before a verb turned into its subject), fixed readings of single translations,
// and noun-phrase joins and code repairs keyed on the codes and tags of the last words.
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::block_b {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The Finnish object pronouns whose English object form, before a verb, is its subject.
constexpr WordList kObjectPronounKeys = " minut sinut meid\xE4t heid\xE4t h\xE4net sit\xE4 ";

/// A negated be before a perfect participle takes "have".
struct NegatedPerfect {
    std::string_view be;
    std::string_view have;
    bool whole; // the slot is exactly `be`; else it ends in it
};
constexpr NegatedPerfect kNegatedPerfects[] = {
    {"are not", "have not", true},
    {" are not", " have not", false},
    {" is not", " has not", false},
};

} // namespace

Flow Segment_4_Negative_Verb_And_Perfects(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    int& n = BlockB(e).NegationCodePosition;
    const auto t = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, k); };
    const std::string& src = e.CurrentSourceWord;
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };
    const auto g = [&](int k) { return e.GenitiveMarks.get(k); };
    // The negation is written into the verb group: its own slot is emptied and consumed.
    const auto consume_negation = [&] {
        SetTgt(e, n, "");
        SetCode(e, n, code::Consumed);
    };

    // A perfect participle, and the negation before it: "has not", "have not" after "don't".
    if (!LastCodeIs(e, code::Auxiliary) && e.PendingWord.empty() && e.Tense == 2 &&
        e.WordClass == cls::Verb && i > 2) {
        if (holds([&] { return EndsWith(T(i - 2), " be"); }))
            AssignW(e, i - 2, [&] { return ReplaceWords(T(i - 2), " be", " have"); });
        Make_Past_Form(e);
        if (n > 0) {
            SetTgt(e, n, holds([&] { return T(n) == "don't"; }) ? "have not" : "has not");
            SetCode(e, n, code::Consumed);
            n = 0;
        }
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Fire(v);
    }
    // A present verb after the negation: "does not", "do not" after a plural subject.
    if (n > 0 && e.WordClass == cls::Verb && e.Tense == 0) {
        std::string negation = "does not";
        if (e.SubjectPlural > 0) {
            negation = "do not";
            e.Possessive = "their";
        }
        SetCode(e, n, code::Consumed);
        set(negation + " " + t());
        EmitCode(e, code::Verb);
        SetTgt(e, n, "");
        n = 0;
        return Fire(v);
    }
    // An adverb in -ly before a base-form verb: "to" before both.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.PendingWord.empty() && e.HeldPhrase.empty() &&
        base_form() && e.WordClass == cls::Verb && e.Tense == 0 &&
        holds([&] { return EndsWith(Src(e, j - 2), "sti") & EndsWith(T(i - 2), "ly"); })) {
        AssignW(e, i - 2, [&] { return "to " + T(i - 2) + T(i - 1) + t(); });
        SetCode(e, i - 2, code::Verb);
        MoveBack(e, 2);
        return Fire(v);
    }
    // A present verb at the sentence's end is complete.
    if (e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0 && e.PluralFlag == 0 &&
        e.HeldPhrase.empty() && j + 2 >= e.SourceLast)
        return Emit(e, v, code::Verb);
    if (EndsWith(t(), " his") && e.Possessive == "her") set(ReplaceWords(t(), " his", " her"));
    if (InStr(src, "eiden") > 0 && e.WordClass < cls::Verb) e.PluralFlag = 1;
    if (InStr(t(), " resident ") > 0) {
        set(Replace(t(), " resident ", " "));
        e.Possessive = e.PluralFlag > 0 ? "their" : "his";
    }
    // A pending modal or auxiliary takes the negation: "could not".
    if (!e.PendingWord.empty() && InWords<" could would should have has ">(e.PendingWord) && n > 0) {
        e.PendingWord += " not";
        consume_negation();
    }
    // A genitive noun after a prepositional phrase and a genitive: one phrase.
    if (CodesEndIn(e, Seq<code::Adjective, code::Noun>) && !e.PendingWord.empty() &&
        e.WordClass < cls::Verb && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::Genitive>)&(
                Left(T(i - 4), Len(e.PendingWord)) == e.PendingWord);
        })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetCode(e, i, code::Consumed);
        return Fire(v);
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Phrase && e.PreviousWordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        SetCode(e, i - 2, code::Noun);
    // "become" + a participle in -ut/-yt opening the sentence: the participle alone.
    if (i == 1 && StartsWith(t(), "become ") && InWords<" ut yt ">(LastChars(src, 2))) {
        set(Replace(t(), "become ", ""));
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    if (t() == "brought") {
        set("bring");
        e.WordClass = cls::Verb;
        e.Tense = 2;
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Phrase) return Emit(e, v, code::Consumed);
    // A prepositional phrase, a participle, a genitive and a noun: the noun joins the genitive
    // and goes on as the current word.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb && g(i) == 0 && holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::PastParticiple, tag::Genitive>;
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return T(i - 2) + T(i - 1) + t(); });
        SetCode(e, i - 4, code::Verb);
        MoveBack(e, 2);
        DropCodes(e);
        ClearTag(e, i);
        SetG(e, i, 0);
    }
    // An object pronoun before a verb is its subject.
    if (i > 2 && e.WordClass == cls::Verb && InWords<kObjectPronounKeys>(e.PreviousEntryKey))
        Make_Pronoun_Subject_Was(e);
    if (EndsWith(t(), " left") && EndsWith(Src(e, j), "j\xE4tti")) set(Replace(t(), " left", " giant"));
    // "antaa periksi": "submit".
    if (t() == "give" && Src(e, j + 4) == "periksi") {
        set("submit");
        SetSrc(e, j + 4, "");
        e.WordClass = cls::Consumed;
    }
    if (t() == "spreads") {
        set("spread");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (LastCodeIs(e, code::Noun) && e.Possessive == e.PreviousPendingWord && t() == "on the ride") {
        set("riding");
        e.WordClass = cls::Phrase;
    }
    // A participle after "could be": "could be done", written before the word between.
    if (base_form() && i > 4 && e.WordClass == cls::Verb && holds([&] { return T(i - 4) == "could be"; })) {
        e.Tense = 2;
        Make_Past_Form(e);
        AssignW(e, i - 4, [&] { return T(i - 4) + " " + t(); });
        MoveBack(e, 2);
        return Fire(v);
    }
    // A pending possessive that the slot already begins with.
    if (!e.PendingWord.empty() && InWords<kPossessives>(e.PendingWord) && e.WordClass == cls::Other &&
        holds([&] { return Left(t(), Len(e.PendingWord)) == e.PendingWord; }))
        e.PendingWord.clear();
    // A negated be: "not be".
    if (EndsWith(t(), " be") && n > 0) {
        set(ReplaceWords(t(), " be", " not be"));
        consume_negation();
    }
    // A present form after "ja": a coordinated subject; an adjective after "... be"; "could"
    // for "is accompanying".
    if (e.PluralFlag == 0 && e.PendingWord.empty() && e.Tense == 0 && i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return Src(e, j - 2) == "ja"; }))
        e.PluralFlag = 1;
    if (e.PluralFlag == 0 && e.PendingWord.empty() && e.Tense == 0 && i > 2 &&
        e.WordClass == cls::Adjective && holds([&] { return EndsWith(T(i - 2), " be"); }))
        return Emit(e, v, code::Adjective);
    if (e.PluralFlag == 0 && e.PendingWord.empty() && e.Tense == 0 && i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return T(i - 2) == "is accompanying"; })) {
        SetTgt(e, i - 2, "could");
        return Emit(e, v, code::Verb);
    }
    // A perfect after a negated be: "have not", "has not".
    if (e.PendingWord.empty() && e.Tense == 2 && i > 2 && e.WordClass == cls::Verb) {
        for (const NegatedPerfect& p : kNegatedPerfects) {
            if (p.whole && holds([&] { return T(i - 2) == p.be; })) SetTgt(e, i - 2, std::string(p.have));
            if (!p.whole && holds([&] { return EndsWith(T(i - 2), p.be); }))
                AssignW(e, i - 2, [&] { return Replace(T(i - 2), p.be, p.have); });
        }
    }
    if (t() == "to the place" && Src(e, j) == "tilalle" && i > 2 && holds([&] { return G(e, i - 2) > 0; })) {
        set("in place of");
        e.WordClass = cls::Phrase;
    }
    if (t() == "is") return Emit(e, v, code::Auxiliary);
    if (t() == "while starting") {
        set("starting");
        e.WordClass = cls::Phrase;
    }
    // "vuoden" and its number: "year 2010", the number consumed.
    if (t() == "year" && g(i) > 0 && e.PluralFlag == 0 && Val(Right(Src(e, j + 2), 1)) > 0) {
        set(t() + " " + Src(e, j + 2));
        MoveOn(e, 2);
    }
    // A noun before "ja" or "tai" is complete.
    if (e.PendingWord.empty() && e.WordClass < cls::Verb && g(i) == 0 && InWords<" ja tai ">(Src(e, j + 2))) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, v, code::Noun);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 &&
        holds([&] { return G(e, i - 2) == 0; }))
        SetCode(e, i - 2, code::Consumed);
    // A noun under the same preposition as the noun before: one phrase.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord &&
        e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Fire(v);
    }
    // A capitalised word under a preposition after a lower-case genitive: the genitive is done.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        BeginsUpper(Src(e, j)) && holds([&] { return (G(e, i - 2) > 0) & BeginsLower(Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && BeginsUpper(Src(e, j)) &&
        e.PendingWord.empty() && e.WordClass < cls::Verb && g(i) == 0 && BeginsUpper(Src(e, j + 2)))
        SetCode(e, i - 2, code::Consumed);
    // "show" or "showed" before "to have": "seem", "seemed".
    if (LastCodeIs(e, code::Verb) && StartsWith(t(), "to have ")) {
        if (holds([&] { return EndsWith(T(i - 2), "show"); })) {
            SetTgt(e, i - 2, "seem");
            return Emit(e, v, code::Consumed);
        }
        if (holds([&] { return EndsWith(T(i - 2), "showed"); })) {
            SetTgt(e, i - 2, "seemed");
            return Emit(e, v, code::Consumed);
        }
    }
    // "to be" + a prepositional phrase, a noun and a genitive: the sentence reordered in slot 1.
    if (e.ClassCodes == Seq<code::Noun, code::Verb, code::Noun> && Src(e, j + 1) != " " &&
        e.PendingWord.empty() && e.WordClass < cls::Verb && g(i) == 0 && holds([&] {
            return (Mid(e.WordTags, i - 6, 6) ==
                    Seq<tag::Prepositional, tag::None, tag::Genitive>)&StartsWith(T(1), "to be ");
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, 1, [&] { return T(i - 2) + T(i - 1) + t() + " " + T(i - 4) + " " + T(i - 6); });
        e.ClassCodes = code::Consumed;
        attempt([&] { MidSet(e.WordTags, 1, 6, Seq<tag::None, tag::None, tag::None>); });
        i = 1;
        return Fire(v);
    }
    // A multi-word preposition after a prepositional numeral phrase goes in front of it.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass == cls::Phrase &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::Numeral>; })) {
        AssignW(e, i - 4, [&] { return t() + " " + T(i - 4); });
        MoveBack(e, 2);
        return Fire(v);
    }
    // A genitive after a verb and a noun of the same number: a comma before it.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g(i) > 0 &&
        e.SubjectPlural == e.PluralFlag) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        SetTgt(e, i - 1, ", ");
        return Fire(v);
    }
    // A plural genitive after a verb and two nouns: joined to the noun before.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun, code::Noun>) && e.WordClass < cls::Verb && g(i) > 0 &&
        e.PluralFlag > 0 && e.SubjectPlural == 0) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Fire(v);
    }
    // "nobody" before a verb is a plural subject noun.
    if (!LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && src == e.CurrentEntryKey &&
        holds([&] { return EndsWith(T(i - 2), "nobody"); })) {
        SetCode(e, i - 2, code::Noun);
        e.PluralFlag = 1;
    }
    // A verb after punctuation: the third person.
    if (e.PendingWord.empty() && e.PluralFlag > 0 && i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return T(i - 1) != " "; })) {
        Make_Plural_Form(e);
        return Emit(e, v, code::Verb);
    }
    if (e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty()) {
        Make_Past_Form(e);
        return Emit(e, v, code::Verb);
    }
    // A present verb after a plural noun subject, in a sentence without a negation.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        e.PendingWord.empty() && !HasCode(e, code::Negation) && e.HeldPhrase.empty() && e.SubjectPlural > 0)
        return Emit(e, v, code::Verb);
    // A participle under a case preposition: "in the written".
    if (!e.PendingWord.empty() && IsCasePreposition(e, e.PendingWord) && e.Tense == 2 &&
        e.WordClass == cls::Verb) {
        if (StartsWith(t(), "be "))
            set(Replace(t(), "be ", ""));
        else
            Make_Past_Form(e);
        EmitCode(e, code::Adjective);
        e.WordClass = cls::Adjective;
        SetTag(e, i, tag::Prepositional);
        set(e.PendingWord + " the " + t());
        return Fire(v);
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_b

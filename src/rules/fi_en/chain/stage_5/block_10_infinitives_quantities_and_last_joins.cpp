// Tenth and last block: "to" before a verb in its dictionary form (after a plural subject, a
// pending "to" or "in order to", "intention", a consumed slot); auxiliaries and forms of "be"
// completed; -ing and plural forms on request; participle phrases; "clash"/"clashed" for "take"
// with "together"; "about" with a number, "amount of", "towards the", a possessive pending word
// and a number with their nouns; genitive words joined into one slot.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A verb "take" with "yhteen" ("together") is "clash".
struct TogetherVerb {
    std::string_view verbs;
    std::string_view clash;
};
constexpr TogetherVerb kTogetherVerbs[] = {{" take ", "clash"}, {" took taken ", "clashed"}};

/// The number and the noun: the noun is plural and joins the number's slot, which is a noun.
Flow NumberWithNoun(Engine& e) {
    e.PluralFlag = 1;
    Make_Plural_Form(e);
    Join(e);
    ClearTag(e, e.TargetIndex);
    SetCode(e, e.TargetIndex, code::Noun);
    return Leave();
}

} // namespace

Flow Infinitives_Quantities_And_Last_Joins(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A singular present verb after a plural subject and an untagged word: "to".
    if (e.WordClass == cls::Verb && e.SubjectPlural > 0 && e.PluralFlag == 0 && e.Tense == 0 &&
        e.PendingWord.empty() && holds([&] { return Tag(e, i - 2) == tag::None; }))
        return Infinitive(e);
    // A -minen noun in the elative after a genitive is a phrase of class 81.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && LastChars(w(), 3) == "ing"sv &&
        LastChars(key, 5) == "minen"sv && holds([&] {
            return InWords<" mista mist\xE4 ">(LastChars(cw, 5)) & (Tag(e, i - 2) == tag::Genitive);
        }))
        e.WordClass = cls::Phrase;
    // A noun after a genitive in a phrase with the same preposition: consumed.
    if (CodesEndIn(e, Seq<code::Adjective, code::Noun>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::Genitive>)&(
                Left(Tgt(e, i - 4), Len(e.PendingWord)) == e.PendingWord);
        })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Consumed);
    }
    // A genitive after "and"/"or" and a word without a genitive mark.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (G(e, i - 4) == 0) & InWords<" and or ">(Tgt(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "yhteen" with a verb "take": "clash" in the verb's slot (the second verb of the sentence
    // when there are several).
    v.CodePosition = FirstCode(e, code::Verb);
    if (v.CodePosition > 0) {
        v.NextCodePosition = FirstCode(e, code::Verb, v.CodePosition + 1);
        if (v.NextCodePosition > 0) v.CodePosition = v.NextCodePosition;
    }
    if (i > 2 && v.CodePosition > 0 && w() == "together" && Src(e, j()) == "yhteen") {
        v.ChosenWord.clear();
        for (const TogetherVerb& t : kTogetherVerbs)
            if (InList(t.verbs, Tgt(e, v.CodePosition))) v.ChosenWord = t.clash;
        if (!v.ChosenWord.empty()) {
            SetTgt(e, v.CodePosition, v.ChosenWord);
            i -= 2;
            return Leave();
        }
    }
    if (e.WordClass == cls::Adverbial && FirstChars(w(), 8) == "to have "sv) return Emit(e, code::Consumed);
    // "about" + a number word: one slot tagged as a numeral, as yet without a code.
    if (i > 2 && IsNumberWord(e, w()) && LowerCaseIs(Tgt(e, i - 2), "about")) {
        SetTgt(e, i - 2, "about " + w());
        i -= 2;
        DropCodes(e);
        SetTag(e, i, tag::Numeral);
    }
    // Preposition phrase, verb, adjective, noun: a participle attribute.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Leave();
    }
    // "kohti" after a noun: "towards the noun"; the word's own slot is left behind.
    if (i > 2 && LastCodeIs(e, code::Noun) && w() == "towards") {
        SetTgt(e, i - 2, "towards the " + Tgt(e, i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A noun after the pending possessive: one slot, a noun.
    if (i > 2 && LastCodeIs(e, code::Possessive) && e.Possessive == e.PendingWord) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        SetCode(e, i, code::Noun);
        e.PendingWord.clear();
        return Leave();
    }
    if (e.WordClass == cls::Verb && InWords<" vat v\xE4t ">(LastChars(cw, 3))) e.Possessive = "their";
    // A numeral and a noun: the plural noun joins the numeral's slot.
    if (i > 2 && LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && holds([&] { return Tag(e, i - 2) == tag::Numeral; }))
        return NumberWithNoun(e);
    // "to have ..." after "is ..."/"are ...": complete.
    if (i > 2 && FirstChars(w(), 8) == "to have "sv) {
        if (FirstChars(Tgt(e, i - 2), 3) == "is "sv) return Emit(e, code::Consumed);
        if (FirstChars(Tgt(e, i - 2), 4) == "are "sv) return Emit(e, code::Consumed);
    }
    if (InWords<" am is are was were ">(w())) return Emit(e, code::Auxiliary);
    // A verb in its dictionary form after a consumed slot: "to".
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && cw == key && e.Tense == 0 &&
        e.PendingWord.empty() && e.PluralFlag == 0)
        return Infinitive(e);
    // An -ing form asked for.
    if (e.WordClass == cls::Verb && e.IngFlag > 0 && e.PendingWord.empty()) {
        Make_Ing_Form(e);
        return Emit(e, code::Verb);
    }
    // A number in digits and a partitive noun (the headword with -a/-ä): one slot, plural.
    v.StageMark = 0;
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && cw == key + "a") v.StageMark = 1;
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Noun && cw == key + "\xE4") v.StageMark = 1;
    if (i > 2 && v.StageMark > 0 && holds([&] { return Val(Src(e, j() - 2)) > 0; })) return NumberWithNoun(e);
    // A present verb after a consumed slot without a genitive mark: "to".
    if (LastCodeIs(e, code::Consumed) && !HasCode(e, code::Negation) && e.WordClass == cls::Verb &&
        e.PluralFlag == 0 && e.Tense == 0 && e.PendingWord.empty() && holds([&] { return G(e, i - 2) == 0; }))
        return Infinitive(e);
    // A noun with a pending word after a possessive: the word before is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        if (InWords<" his her their its ">(e.PreviousPendingWord)) SetCode(e, i - 2, code::Consumed);
        if (holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(Src(e, j() - 2), 3)); }))
            SetCode(e, i - 2, code::Consumed);
    }
    // A verb in its dictionary form after a plural subject: "to".
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && e.PreviousPendingWord.empty() &&
        !HasCode(e, code::Negation) && e.WordClass == cls::Verb && cw == key && e.PluralFlag == 0 &&
        e.Tense == 0 && holds([&] { return G(e, i - 2) == 0; }))
        return Infinitive(e);
    // A genitive and "määrä": "amount of ..." in the genitive's slot; the word's own slot is left.
    if (i > 2 && LastCodeIs(e, code::Noun) && w() == "amount" && e.PendingWord.empty() && e.PluralFlag == 0 &&
        g() == 0 && G(e, i - 2) > 0) {
        SetTgt(e, i - 2, "amount of " + Tgt(e, i - 2));
        i -= 2;
        ClearTag(e, i);
        SetG(e, i - 2, 0);
        SetG(e, i, 0);
        return Leave();
    }
    // A noun in -nsa/-nsä after a genitive: the pending word before it; the noun is the genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<" nsa ns\xE4 ">(LastChars(Src(e, j()), 3)) && holds([&] { return G(e, i - 2) > 0; })) {
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
        SetG(e, i, 1);
        SetTag(e, i, tag::Genitive);
        set(e.PendingWord + " " + w());
        EmitCode(e, code::Noun);
        e.PendingWord.clear();
        return Leave();
    }
    // A noun after a word in -nsa/-nsä: the pending word goes before that word.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(Src(e, j() - 2), 3)); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + Tgt(e, i - 2); });
        return Emit(e, code::Consumed);
    }
    // A verb in its dictionary form after "can be" or "intention".
    if (i > 4 && !HasCode(e, code::Negation) && e.WordClass == cls::Verb && LCase(Src(e, j())) == key) {
        if (Tgt(e, i - 4) == "can be") {
            SetTgt(e, i - 4, Tgt(e, i - 2));
            SetTgt(e, i - 2, "can be");
            e.Tense = 2;
        }
        if (LastChars(Tgt(e, i - 2), 9) == "intention"sv) return Infinitive(e);
    }
    if (e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord == "to") return Infinitive(e);
    if (e.PendingWord == "in order to") {
        set("in order to " + w());
        return Emit(e, code::Consumed);
    }
    // "and" after a consumed slot joins it.
    if (i > 2 && LastCodeIs(e, code::Consumed) && w() == "and") {
        SetTgt(e, i - 2, Tgt(e, i - 2) + " and");
        i -= 2;
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && w() == "despite" &&
        holds([&] { return Tag(e, i - 2) != tag::Genitive; }))
        return Emit(e, code::Consumed);
    // A translation ending in a digit after a noun is a number (an empty one is none).
    if (LastCodeIs(e, code::Noun) && !w().empty() && EndsInDigit(w())) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // "be responsible for": "are" after a plural subject or "... and ...", "is" otherwise.
    if (i > 2 && w() == "be responsible for") {
        v.ChosenWord = e.SubjectPlural > 0 || InStr(Tgt(e, i - 2), " and ") > 0 ? "are " : "is ";
        set(ReplaceWords(w(), "be ", v.ChosenWord));
    }
    if (w() == "hear" && cw == "kuulunut") set("belong");
    // A perfect or passive after a consumed slot: the genitive before it is a preposition phrase.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense > 1 &&
        !e.PreviousPendingWord.empty() && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTag(e, i - 2, tag::Prepositional);
        SetCode(e, i - 2, code::Noun);
    }
    // Genitive, numeral, noun: one slot, plural, as yet without a code.
    if (i > 4 && CodesEndIn(e, Seq<code::Adjective, code::Adjective>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Genitive, tag::Numeral>; })) {
        SetTgt(e, i - 4, Tgt(e, i - 4) + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        e.PluralFlag = 1;
        i -= 4;
        DropCodes(e, 2);
        attempt([&] { MidSet(e.WordTags, i, 4, Seq<tag::None, tag::None>); });
    }
    // Two genitives, the first an adjective: one slot, a noun.
    if (i > 2 && LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // A noun after a genitive: one slot, which keeps the genitive's code.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && w() == "under" && holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = cls::Phrase;
    // "lähellä" after a word without a genitive: the adverb "near".
    if (LastCodeIs(e, code::Noun) && w() == "near" && Src(e, j()) == "l\xE4hell\xE4" &&
        holds([&] { return G(e, i - 2) == 0; }))
        return Emit(e, code::Adjective);
    return Flow::GoOn;
}

} // namespace ombrix::stage_5

// Seventh block: a -minen noun, a possessive or a preposition joined with the genitive or
// preposition phrase before it; "be" -> "is"/"are", "is"/"are"/"am" -> "has"/"have" before a
// participle; "to" before a verb after a verb or a few nouns; "it is" split into two words; noun
// pairs over "and" joined, a noun moved before a "between" phrase; participles after "could be",
// -ing forms, months with "from" and "until the end of", "year" after a number; capitalised
// words handed to the name handling.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessives = " my your our their his her its ";

/// A form of "be" at the end of a slot before a perfect or passive, and its "have".
struct BeAtEnd {
    std::string_view be;
    std::string_view have;
};
constexpr BeAtEnd kBeAtEnd[] = {{" am", " have"}, {" is", " has"}, {" are", " have"}};

/// Words before a verb in its dictionary form that make it a "to" infinitive: the English of the
/// word before, or the Finnish.
struct InfinitiveAfter {
    bool finnish;
    std::string_view words;
};
constexpr InfinitiveAfter kInfinitiveAfter[] = {
    {false, " right the possibility opportunity or and "},
    {true, " mahdollisuus mahdollisuutta "},
};

/// Pending "to be" phrases that "entistä" ("former") turns into "to be even more".
constexpr std::string_view kEvenMorePhrases[] = {"to be", "to be more"};

} // namespace

Flow Verb_Forms_Infinitives_And_Genitive_Joins(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A -minen noun with a pending word after a genitive: "preposition noun genitive" in one slot.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        LastChars(key, 5) == "minen"sv && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, e.PendingWord + " " + w() + " " + Tgt(e, i - 2));
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A lower-case genitive after a verb, before a capitalised word.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && g() > 0 && BeginsUpper(Src(e, j() + 2)) &&
        BeginsLower(Src(e, j()))) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Consumed);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "be ..." in the present: "is ..." or "are ..." by the subject ("maybe" keeps its "be").
    if (i > 2 && e.WordClass == cls::Verb && FirstChars(w(), 3) == "be "sv && e.Tense == 0 &&
        e.PendingWord.empty()) {
        if (e.SubjectPlural == 0) set(ReplaceWords(w(), "be ", "is "));
        if (e.SubjectPlural > 0) set(ReplaceWords(w(), "be ", "are "));
    }
    // A form of "be" at the end of the slot one or two words back before a perfect or passive:
    // the perfect's "have" (whole words: "island" keeps its "is").
    for (const int back : {2, 4}) {
        if (i > back && e.WordClass == cls::Verb && e.Tense > 1) {
            for (const BeAtEnd& b : kBeAtEnd)
                if (LastChars(Tgt(e, i - back), b.be.size()) == b.be)
                    SetTgt(e, i - back, ReplaceWords(Tgt(e, i - back), b.be, b.have));
        }
    }
    if (e.WordClass == cls::Verb && InWords<" ee ii oo uu ">(LastChars(Src(e, j()), 2))) e.PluralFlag = 1;
    // A capitalised word after a preposition phrase and a present participle: a name.
    if (i > 4 && Val(w()) == 0 && BeginsUpper(Src(e, j())) &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::MovedPreposition>; }))
        Handle_Proper_Name(e);
    // A verb in its dictionary form after "the possibility", "or", "mahdollisuus" ...: "to".
    for (const InfinitiveAfter& a : kInfinitiveAfter) {
        if (i > 2 && e.WordClass == cls::Verb && Src(e, j()) == key && e.Tense == 0 &&
            e.PendingWord.empty() && e.PluralFlag == 0 && Tgt(e, i - 1) == " " &&
            holds([&] { return InList(a.words, a.finnish ? Src(e, j() - 2) : Tgt(e, i - 2)); }))
            return Infinitive(e);
    }
    // "to be" + "entistä": "to be even more ..." in the previous slot; the pending word stays.
    for (const std::string_view phrase : kEvenMorePhrases) {
        if (i > 2 && e.PendingWord == phrase && Tgt(e, i - 2) == "former") {
            SetTgt(e, i - 2, "to be even more " + w());
            i -= 2;
            return Leave();
        }
    }
    // The previous slot already begins with the pending preposition: the noun joins that phrase.
    if (e.PreviousWordClass != cls::Verb && i > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        v.CodePosition = Len(e.PendingWord) + 1;
        if (Left(Tgt(e, i - 2), v.CodePosition) == e.PendingWord + " ") {
            Fix_Target_Case_And_Number(e);
            Join(e);
            SetCode(e, i, code::Noun);
            return Leave();
        }
    }
    // "it is": two words, "it" and "is", with a code each.
    if (w() == "it is") return SplitInTwo(e, "it", "is", Seq<code::Pronoun, code::Auxiliary>);
    // A verb in its dictionary form after "to ..." and a consumed slot: complete.
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.WordClass == cls::Verb && key == Src(e, j()) &&
        holds([&] { return FirstChars(Tgt(e, i - 4), 3) == "to "sv; }))
        return Emit(e, code::Verb);
    // A noun after an untagged noun and "has ..."/"have ...": the verb slot is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty()) {
        if (holds([&] { return (Tag(e, i - 4) == tag::None) & (FirstChars(Tgt(e, i - 2), 4) == "has "sv); }))
            SetCode(e, i - 2, code::Consumed);
        if (holds([&] { return (Tag(e, i - 4) == tag::None) & (FirstChars(Tgt(e, i - 2), 5) == "have "sv); }))
            SetCode(e, i - 2, code::Consumed);
    }
    // "X and Y" + "välillä": the noun goes before "between" and the pair.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return (Tgt(e, i - 2) == "between") & (InStr(Tgt(e, i - 4), " and ") > 0); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, w() + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4));
        i -= 4;
        DropCodes(e, 2);
        return Emit(e, code::Consumed);
    }
    // Genitive "and" genitive: one slot, the current word again, with a genitive mark.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & (Tgt(e, i - 2) == "and"); })) {
        SetTgt(e, i - 4, Tgt(e, i - 4) + " and " + w());
        i -= 4;
        DropCodes(e, 2);
        SetG(e, i, 1);
    }
    // Noun "and" noun: one slot, the current word again.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 4) == tag::None) & (Tgt(e, i - 2) == "and"); })) {
        SetTgt(e, i - 4, Tgt(e, i - 4) + " and " + w());
        i -= 4;
        DropCodes(e, 2);
    }
    // A verb in its dictionary form after "could be": the participle.
    if (i > 2 && e.WordClass == cls::Verb && key == cw && Tgt(e, i - 2) == "could be") {
        e.Tense = 2;
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // An -ing form asked for, without a negation.
    if (e.WordClass == cls::Verb && e.IngFlag > 0 && e.PendingWord.empty() && !HasCode(e, code::Negation)) {
        Make_Ing_Form(e);
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Verb) && w() == "they") set("them");
    if (!e.PendingWord.empty() && e.WordClass < cls::Verb && g() > 0) SetG(e, i, 0);
    // A month with "lopulta", "lopulle saakka" or "lopulle ... saakka"; the words are consumed.
    // The month may have its capital already ("June").
    if (IsMonthOrDayName(e, LCase(w())) && Src(e, j() + 2) == "lopulta") {
        e.PendingWord = "from";
        MoveOn(e, 2);
    }
    if (IsMonthOrDayName(e, LCase(w())) && Src(e, j() + 2) == "lopulle saakka") {
        e.PendingWord = "until the end of";
        MoveOn(e, 2);
    }
    if (IsMonthOrDayName(e, LCase(w())) && Src(e, j() + 2) == "lopulle" && Src(e, j() + 4) == "saakka") {
        set("until the end of " + w());
        MoveOn(e, 4);
        e.WordClass = cls::Adverbial;
    }
    // An agent participle in -ma/-mä before its noun loses its "by" and is an adjective.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && holds([&] {
            return (LastChars(Tgt(e, i - 2), 3) == " by"sv) &
                   InWords<" ma m\xE4 ">(LastChars(Src(e, j() - 2), 2));
        })) {
        AssignW(e, i - 2, [&] { return ReplaceWords(Tgt(e, i - 2), " by", ""); });
        SetCode(e, i - 2, code::Adjective);
    }
    // A present verb right after a verb: an infinitive; after a question's modal and its subject
    // ("can you") it keeps its dictionary form.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0 &&
        e.PluralFlag == 0 && !holds([&] { return ModalBeforeSubject(Tgt(e, i - 2)); }))
        return Infinitive(e);
    // A noun with a pending "to" after a verb slot that begins with "to": "to" goes before the noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PendingWord == "to" && e.Tense == 0 &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 3) == "to "sv; })) {
        Fix_Target_Case_And_Number(e);
        set("to " + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A number and the genitive "vuoden": "2024 year" in the number's slot (only where there is
    // a slot before the word).
    if (i > 2 && j() > 2 && w() == "year" && g() > 0 && holds([&] { return Val(Src(e, j() - 2)) > 0; })) {
        SetTgt(e, i - 2, Tgt(e, i - 2) + " year");
        SetCode(e, i - 2, code::Noun);
        i -= 2;
        return Leave();
    }
    // A sentence that opens with "seuraa": the verb "follow", not the noun "company".
    if (i == 3 && e.WordClass < cls::Verb && holds([&] {
            return LowerCaseIs(Src(e, j() - 2), "seuraa") & LowerCaseIs(Tgt(e, i - 2), "company");
        })) {
        SetTgt(e, i - 2, "follow");
        SetCode(e, i - 2, code::Verb);
    }
    // A verb after a consumed slot that ends in a long vowel: the third person.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.PluralFlag == 0 && e.Tense == 0 &&
        e.PendingWord.empty() && InWords<" aa ee ii oo uu \xE4\xE4 \xF6\xF6 ">(LastChars(Src(e, j()), 2)))
        e.PluralFlag = 1;
    // A capitalised word before another capitalised word: a name.
    if (Src(e, j() + 1) == " " && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        BeginsUpper(Src(e, j())) && BeginsUpper(Src(e, j() + 2)))
        Handle_Proper_Name(e);
    // A noun with a pending possessive after a genitive: "possessive genitive noun" in one slot.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<kPossessives>(e.PendingWord) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, e.PendingWord + " " + Tgt(e, i - 2) + " " + w());
        i -= 2;
        SetCode(e, i, code::Consumed);
        SetG(e, i, 0);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_5

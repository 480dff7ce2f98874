// Sixth segment of nested block B: noun-phrase joins over the last slots (an article for a
// single noun, coordination with and/or, phrases with " of ", " of the " and "'s " from genitive
// and prepositional slots, a pending preposition with " the ", a participle phrase handed to its
// restructuring, the code "92" that carries a "to be" word to the next noun), verb forms (the
// third person, "are ...ing", infinitives, participles as adjectives, "have"/"has" perfects,
// "does not"), "already" and " can" put in place, and single-word repairs.
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::block_b {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A be-form after an auxiliary coded "95" before a perfect or passive participle.
struct AuxiliaryPerfect {
    int tense;
    std::string_view be;
    std::string_view have;
};
constexpr AuxiliaryPerfect kAuxiliaryPerfects[] = {{2, "is", "has"}, {3, "is not", "has not"}};

/// English phrases that act as one preposition.
struct PrepositionPhrase {
    std::string_view phrase;
    std::string_view becomes;
};
constexpr PrepositionPhrase kPrepositionPhrases[] = {
    {"from the marks", "from the remains of"},
    {"in the name of", "in the name of"},
    {"by way of", "by way of"},
    {"in front of", "in front of"},
};

constexpr WordList kQuestionWords = " what where when why how ";
constexpr WordList kTimeUnits = " second minute hour day week month year ";

} // namespace

Flow Segment_6_Noun_Phrase_Joins(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto t = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, k); };
    const std::string& src = e.CurrentSourceWord;
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };
    const auto g = [&](int k) { return e.GenitiveMarks.get(k); };

    // A single noun after a verb gets its article.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) &&
        holds([&] { return (PositionOf(T(i - 2), ' ') == 0) & e.PreviousPendingWord.empty(); }) &&
        e.SubjectPlural == 0) {
        int k = i - 2;
        Choose_Article_For_Slot(e, k, v.A);
        AssignW(e, i - 2, [&] { return v.A + " " + T(i - 2); });
    }
    // The last word of the sentence after a prepositional phrase is no genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && !e.PreviousPendingWord.empty() &&
        j + 2 >= e.SourceLast)
        SetG(e, i, 0);
    // A genitive closed by punctuation before a word under a preposition: consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass != cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (Src(e, j - 1) != " "); })) {
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    // Coordination under a pending preposition: "in the house and garden".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g(i) == 0 &&
        !e.PendingWord.empty() && holds([&] {
            return InWords<" and or ">(T(i - 2)) &
                   (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>);
        })) {
        assign(v.A, [&] { return Left(T(i - 4), Len(e.PendingWord)); });
        if (e.PendingWord == v.A) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 4, [&] { return T(i - 4) + " " + T(i - 2) + T(i - 1) + t(); });
            MoveBack(e, 4);
            DropCodes(e);
            return Fire(v);
        }
    }
    // Coordination without a preposition: "house and car".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PendingWord.empty() && holds([&] {
            return InWords<" and or ">(T(i - 2)) & (Mid(e.WordTags, i - 4, 4) == Seq<tag::None, tag::None>);
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return T(i - 4) + " " + T(i - 2) + T(i - 1) + t(); });
        MoveBack(e, 4);
        DropCodes(e);
        return Fire(v);
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(t(), "to be ") && EndsWith(src, "i") &&
        e.WordClass == cls::Adverbial)
        return Emit(e, v, code::Consumed);
    // A noun after a prepositional phrase: "the noun of his ..." after a possessive, else the
    // noun with its article before the phrase.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && g(i) == 0 && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb && holds([&] {
            return (Tag(e, i - 2) == tag::Prepositional) & !CodesEndIn(e, Seq<code::Verb, code::Noun>);
        })) {
        const bool possessive = InWords<kPossessives>(e.PreviousPendingWord);
        const std::string link = possessive ? " of " : " ";
        const std::string lead = possessive ? "the " : "";
        if (!possessive && e.PluralFlag == 0) {
            v.A.clear();
            if (PositionOf(t(), ' ') == 0) Choose_Article_For_Slot(e, e.TargetIndex, v.A);
        }
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return lead + v.A + " " + t() + link + T(i - 2); });
        MoveBack(e, 2);
        SetCode(e, i, code::Consumed);
        SetTag(e, i, tag::BeforePossessedAdjective);
        return Fire(v);
    }
    // "jo" after a verb: "already" before it, or after its leading "is".
    if (LastCodeIs(e, code::Verb) && Src(e, j) == "jo" && t() == "already" && e.PreviousTense == 0) {
        if (holds([&] { return StartsWith(T(i - 2), "is "); }))
            AssignW(e, i - 2, [&] { return ReplaceWords(T(i - 2), "is ", "is already "); });
        else
            AssignW(e, i - 2, [&] { return "already " + T(i - 2); });
        MoveBack(e, 2);
        return Fire(v);
    }
    // A question word and "voi" two words on: "what can", "voi" emptied.
    if (InWords<kQuestionWords>(t()) && Src(e, e.SourceLast) == "?" && Src(e, j + 4) == "voi") {
        set(t() + " can");
        SetSrc(e, j + 4, "");
    }
    if (LastCodeIs(e, code::Adverbial)) SetCode(e, i - 2, code::Consumed);
    // "olevia" after a prepositional phrase: "those ...".
    if (t() == "being" && Src(e, j) == "olevia" && !e.PreviousPendingWord.empty() && i > 2) {
        AssignW(e, i - 2, [&] { return "those " + T(i - 2); });
        MoveBack(e, 2);
        return Fire(v);
    }
    // A base-form verb in -aa/-ää after punctuation: the third person.
    if (e.CurrentEntryKey == src && InWords<" aa \xE4\xE4 ">(LastChars(Src(e, j), 2)) && i > 2 &&
        e.WordClass == cls::Verb && holds([&] { return T(i - 1) != " "; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, v, code::Verb);
    }
    // The same pending preposition after the marked genitive slot: "in the ...".
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord &&
        e.WordClass < cls::Verb && i - 2 == e.MarkedSlotIndex) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " the " + t());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Fire(v);
    }
    // A participle after an auxiliary: "is" -> "has", "is not" -> "has not".
    for (const AuxiliaryPerfect& p : kAuxiliaryPerfects)
        if (LastCodeIs(e, code::Auxiliary) && e.WordClass == cls::Verb && e.Tense == p.tense &&
            holds([&] { return T(i - 2) == p.be; }))
            SetTgt(e, i - 2, std::string(p.have));
    // A genitive noun after a "to be" word in -van/-vän: complete, with the genitive tag.
    if (LastCodeIs(e, code::PendingToBe) && e.WordClass < cls::Verb && g(i) > 0) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Fire(v);
    }
    // A multi-word preposition after a numeral goes in front of it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Phrase &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        SetCode(e, i - 2, code::Consumed);
        AssignW(e, i - 2, [&] { return t() + " " + T(i - 2); });
        MoveBack(e, 2);
        return Fire(v);
    }
    // A "to be" word from a -van/-vän form: coded for the noun after it (the whole ending only).
    if (InWords<" van v\xE4n ">(LastChars(Src(e, j), 3)) && StartsWith(t(), "to be ") &&
        e.WordClass == cls::Other)
        return Emit(e, v, code::PendingToBe);
    // A present plural in -vat/-vät: "are ...ing".
    if (InWords<" vat v\xE4t ">(LastChars(src, 3)) && e.WordClass == cls::Verb) {
        e.IngFlag = 1;
        Make_Ing_Form(e);
        set("are " + t());
        return Emit(e, v, code::Verb);
    }
    // A genitive, a participle, a genitive and a noun: the participle phrase, restructured
    // around the joined noun, which goes on as the current word.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Noun>) && e.PendingWord.empty() && g(i) == 0 &&
        e.WordClass < cls::Verb && holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Genitive, tag::PastParticiple, tag::Genitive>;
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return T(i - 2) + T(i - 1) + t(); });
        MoveBack(e, 2);
        SetCode(e, i - 2, code::Verb);
        ClearTag(e, i);
        DropCodes(e);
        SetG(e, i, 0);
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return End();
    }
    // A passive participle with a genitive mark: an adjective.
    if (e.WordClass == cls::Verb && e.Tense == 3 && g(i) > 0) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Fire(v);
    }
    if (e.Possessive == "her" && InStr(t(), " he ") > 0) set(Replace(t(), " he ", " she "));
    // A noun after a prepositional genitive and an adjective: "noun of the ...", going on.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && base_form() && e.WordClass < cls::Verb &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::Genitive>; })) {
        AssignW(e, i - 2, [&] { return t() + " of the " + T(i - 2); });
        MoveBack(e, 2);
        DropCodes(e);
        SetG(e, i, 0);
        ClearTag(e, i);
    }
    // A verb after a possessive phrase: the phrase is its subject.
    if (LastCodeIs(e, code::Noun) && base_form() && e.WordClass == cls::Verb && holds([&] {
            return (Tag(e, i - 2) == tag::Prepositional) & InWords<kPossessives>(e.PreviousPendingWord);
        })) {
        ClearTag(e, i - 2);
        if (e.SubjectPlural == 0) e.PluralFlag = 1;
    }
    // A genitive before its noun: "the noun of ..." for a verbal noun in -minen, else "X's noun".
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && g(i) == 0 && e.WordClass < cls::Verb) {
        if (holds([&] { return (Tag(e, i - 2) == tag::Genitive) & EndsWith(e.CurrentEntryKey, "minen"); })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 2, [&] { return t() + " of " + T(i - 2); });
            MoveBack(e, 2);
            ClearTag(e, i);
            SetG(e, i, 0);
            SetCode(e, i, code::Consumed);
            return Fire(v);
        }
        if (holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 2, [&] { return T(i - 2) + "'s " + t(); });
            ClearTag(e, i - 2);
            SetG(e, i - 2, 0);
            MoveBack(e, 2);
            SetCode(e, i, code::Consumed);
            return Fire(v);
        }
    }
    // A negated be before a present verb: "does not", "do not".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0) {
        if (holds([&] { return EndsWith(T(i - 2), "is not"); }))
            AssignW(e, i - 2, [&] { return Replace(T(i - 2), "is not", "does not"); });
        if (holds([&] { return EndsWith(T(i - 2), "are not"); }))
            AssignW(e, i - 2, [&] { return Replace(T(i - 2), "are not", "do not"); });
    }
    if (t() == "named by" && e.WordClass == cls::Verb) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Fire(v);
    }
    // "olevien" after a prepositional phrase adds nothing.
    if (LastCodeIs(e, code::Noun) && t() == "being" && Src(e, j) == "olevien" &&
        !e.PreviousPendingWord.empty()) {
        MoveBack(e, 2);
        return Fire(v);
    }
    // A lower-case genitive before a capitalised word under a preposition: consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && BeginsUpper(Src(e, j)) && !e.PendingWord.empty() &&
        e.WordClass < cls::Verb && holds([&] { return (G(e, i - 2) > 0) & BeginsLower(T(i - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // Phrases with "also " and "as " are no prepositional phrases.
    if (i > 2) {
        if (holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & StartsWith(T(i - 2), "also "); }))
            ClearTag(e, i - 2);
        if (holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & StartsWith(T(i - 2), "as "); }))
            ClearTag(e, i - 2);
    }
    // A past active participle in the partitive: an adjective.
    if (InWords<" nutta nytt\xE4 lutta lytt\xE4 sutta sytt\xE4 ">(LastChars(src, 5)) &&
        e.WordClass == cls::Verb && e.Tense == 2) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        return Emit(e, v, code::Adjective);
    }
    // A base-form verb after a verb, or after "like": the infinitive.
    const bool infinitive_after = LastCodeIs(e, code::Verb) && base_form() && e.PendingWord.empty() &&
                                  e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0;
    const bool infinitive_after_like = base_form() && e.PendingWord.empty() && i > 2 &&
                                       e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
                                       holds([&] { return EndsWith(T(i - 2), " like"); });
    if (infinitive_after || infinitive_after_like) {
        set("to " + t());
        return Emit(e, v, code::Verb);
    }
    // A genitive after a prepositional phrase: complete, with the genitive tag.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Fire(v);
    }
    // An adjective and a noun after a progressive verb: "the adjective noun", going on.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb && g(i) == 0 &&
        e.PendingWord.empty() && holds([&] {
            return StartsWith(T(i - 4), "is ") & EndsWith(T(i - 4), "ing") & (Tag(e, i - 2) == tag::None);
        })) {
        AssignW(e, i - 2, [&] { return "the " + T(i - 2) + T(i - 1) + t(); });
        MoveBack(e, 2);
        DropCodes(e);
    }
    // Single-word repairs.
    if (InWords<kTimeUnits>(t()) && Src(e, j + 2) == "p\xE4\xE4st\xE4") SetSrc(e, j + 2, "j\xE4lkeen");
    if (t() == "biscuit" && Src(e, j + 1) != " ") {
        set("invented");
        e.WordClass = cls::Adverbial;
    }
    if (t() == "does" && e.HeldVerb == "is back") e.HeldVerb = "return";
    if (t() == "belong" && Src(e, j) == "kuuluvat") {
        e.WordClass = cls::Verb;
        e.Possessive = "their";
    }
    if (t() == "them") e.Possessive = "their";
    for (const PrepositionPhrase& p : kPrepositionPhrases) {
        if (t() == p.phrase) {
            set(std::string(p.becomes));
            e.WordClass = cls::Phrase;
        }
    }
    // "tulla toimeen": "manage".
    if (t() == "working" && Src(e, j) == "toimeen" && holds([&] { return LowerCaseIs(T(1), "come"); })) {
        SetTgt(e, 1, "manage");
        MoveBack(e, 2);
        return Fire(v);
    }
    // A plural possessor: "their" for "his" in the pending word.
    if (e.Possessive == "their" && EndsWith(e.PendingWord, "his"))
        e.PendingWord = ReplaceWords(e.PendingWord, "his", "their");
    // A perfect participle after "are " or "is ": "have", "has".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 2 && e.PreviousWordClass != cls::Verb) {
        for (const auto& forms : {std::pair{"are "sv, "have "sv}, std::pair{"is "sv, "has "sv}}) {
            const std::string_view be = forms.first, have = forms.second;
            if (holds([&] { return StartsWith(T(i - 2), be); })) {
                AssignW(e, i - 2, [&] { return ReplaceWords(T(i - 2), be, have); });
                Make_Past_Form(e);
                EmitCode(e, code::Verb);
                SetTag(e, i, tag::PastParticiple);
                return Fire(v);
            }
        }
    }
    if (e.PendingWord == "would" && e.WordClass == cls::Verb && e.Tense == 0) {
        set("would " + t());
        return Emit(e, v, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_b

// Fourth block: noun phrases reordered around genitives and preposition phrases (an adjective
// and noun before a preposition phrase, "'s " between two genitives, a genitive behind its head
// noun with " of the ", a bracketed genitive with its preposition, a capitalised genitive with its
// noun); participle attributes handed to the participle phrases; genitives tagged "g1" and
// numbers "Nu"; verb groups mended ("should" for "consider"/"hold", a modal's verb, "really" for
// "well", a held verb in place, "to" before an infinitive); a few words by themselves.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kModalsAndWill = " could would should can must will cannot ";
constexpr WordList kPossessives = " my your our their his her its ";
/// Glosses of "pitää" and "harkita" that mean "should" before a verb in its dictionary form.
constexpr std::string_view kShouldGlosses[] = {"consider", "hold", "holds", "to hold"};

/// The genitive is complete as a noun tagged "g1".
Flow GenitiveNoun(Engine& e) {
    Fix_Target_Case_And_Number(e);
    EmitCode(e, code::Noun);
    SetTag(e, e.TargetIndex, tag::Genitive);
    return Leave();
}

} // namespace

Flow Genitive_Participle_Phrases_And_Numbers(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // Preposition phrase, adjective, noun: the adjective and the noun go before the phrase, and
    // the three slots become one.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, Tgt(e, i - 2) + " " + w() + " " + Tgt(e, i - 4));
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Consumed); });
        i -= 4;
        ClearTag(e, i);
        return Leave();
    }
    // Genitive, participle, genitive noun: a participle attribute.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Mid(e.WordTags, i - 4, 4) == Seq<tag::Genitive, tag::PastParticiple>; })) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Leave();
    }
    // A genitive after a preposition phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; }))
        return GenitiveNoun(e);
    // A noun after a bracketed genitive: the pending preposition and "the" go before the genitive,
    // and the noun joins it.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return (Trim(Tgt(e, i - 1)) == ")") & (Tag(e, i - 2) == tag::Genitive); })) {
        SetTgt(e, i - 2, e.PendingWord + " the " + Tgt(e, i - 2) + Tgt(e, i - 1) + w());
        i -= 2;
        SetG(e, i, 0);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A noun before a hyphen: the word before is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && Src(e, j() + 1) == "- ")
        SetCode(e, i - 2, code::Consumed);
    // A capitalised noun after a number: the number is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j())) &&
        holds([&] { return Val(Src(e, j() - 2)) > 0; }))
        SetCode(e, i - 2, code::Consumed);
    // A capitalised genitive and the genitive noun after it share one slot.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(Tgt(e, i - 2)); })) {
        Fix_Target_Case_And_Number(e);
        Join(e);
        return Leave();
    }
    // A capitalised genitive after a numeral that is no genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && BeginsUpper(Src(e, j())) && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (LastChars(Src(e, j() - 2), 1) != "n"sv); }))
        return GenitiveNoun(e);
    // A numeral and a genitive before the noun: "from" becomes "of".
    if (CodesEndIn(e, Seq<code::Adjective, code::Noun>) && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Numeral, tag::Genitive>)&(e.PendingWord == "from");
        }))
        e.PendingWord = "of";
    // Two nouns in a row, the first untagged: one slot. Before "kohden" the second noun stays by
    // itself, complete: the postposition counts by it ("auto asukasta kohden": "car per
    // inhabitant").
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fix_Target_Case_And_Number(e);
        if (CountedByKohden(e)) return Emit(e, code::Noun);
        Join(e);
        return Leave();
    }
    // "... people" before a noun loses "people", unless it stands for "ihmiset".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && holds([&] {
            return (FirstChars(Src(e, j() - 2), 3) != "ihm"sv) & (LastChars(Tgt(e, i - 2), 7) == " people"sv);
        }))
        AssignW(e, i - 2, [&] { return Replace(Tgt(e, i - 2), " people", ""); });
    // A verb in its dictionary form after a modal (or "consider"/"hold", which become "should").
    if (i > 2 && e.WordClass == cls::Verb && key == Src(e, j())) {
        for (const std::string_view gloss : kShouldGlosses)
            if (Tgt(e, i - 2) == gloss) SetTgt(e, i - 2, "should");
        if (InWordsLower<kModalsAndWill>(Tgt(e, i - 2))) return Emit(e, code::Verb);
    }
    // "well" and "hyvin" before an adjective: "really".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective) {
        if (holds([&] { return LowerCaseIs(Tgt(e, i - 2), "well"); })) SetTgt(e, i - 2, "really");
        if (holds([&] { return LowerCaseIs(Src(e, j() - 2), "hyvin"); })) SetTgt(e, i - 2, "really");
    }
    // "eri", "paljon", "hyvin" before an adjective with a pending word: one slot, which is the
    // current word; only the joined slot's code goes, so every later code stays on its slot.
    if (i > 2 && LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        holds([&] { return InWords<" eri paljon hyvin ">(Src(e, j() - 2)); })) {
        Join(e);
        DropCodes(e);
    }
    if (InWords<" do does did ">(w()) && !e.HeldVerb.empty()) return Emit(e, code::Consumed);
    // A verb after a noun: the held verb follows the noun.
    if (LastCodeIs(e, code::Noun) && !e.HeldVerb.empty() && e.WordClass > cls::ProperNoun) {
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + " " + e.HeldVerb; });
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
    }
    // A verb with a pending "to": the infinitive; the pending word stays.
    if (!HasCode(e, code::Negation) && e.WordClass == cls::Verb && e.PendingWord == "to" && e.Tense == 0) {
        EmitCode(e, code::Verb);
        set("to " + w());
        return Leave();
    }
    // A verb in its dictionary form after a genitive: a "to" infinitive.
    if (e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() && key == cw &&
        holds([&] { return G(e, i - 2) > 0; }))
        return Infinitive(e);
    if (LastCodeIs(e, code::Noun) && w() == "at the end of") e.WordClass = cls::Phrase;
    // A genitive after a consumed slot.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && g() > 0) return GenitiveNoun(e);
    if (LastCodeIs(e, code::Possessive) && e.PendingWord == e.Possessive) e.WordClass = cls::Adverbial;
    // A noun after punctuation whose word before had a pending word: that word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && holds([&] { return Tgt(e, i - 1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    // Two genitives, an adjective: "X's adjective" in one slot coded "05".
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        SetTgt(e, i - 2, Tgt(e, i - 2) + "'s " + w());
        i -= 2;
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // A noun after "... of": complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return LastChars(Tgt(e, i - 2), 3) == " of"sv; })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // A genitive noun before the current noun goes behind it with " of the "; "the" before the
    // head after a verb, an auxiliary or a form of "be".
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (LastChars(Tgt(e, i - 2), 3) != " of"sv); })) {
        v.ChosenWord =
            CodesEndIn(e, Seq<code::Verb, code::Noun>) || CodesEndIn(e, Seq<code::Auxiliary, code::Noun>)
                ? "the "
                : "";
        if (i > 4 && v.ChosenWord.empty() && InWords<" am is are was were be been ">(Tgt(e, i - 4)))
            v.ChosenWord = "the ";
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, v.ChosenWord + w() + " of the " + Tgt(e, i - 2));
        i -= 2;
        SetG(e, i, 0);
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        return Leave();
    }
    // Preposition phrase, participle, genitive, noun: a participle attribute.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] {
            return Mid(e.WordTags, i - 6, 6) == Seq<tag::Prepositional, tag::PastParticiple, tag::Genitive>;
        })) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Leave();
    }
    // A genitive after a noun and a verb.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() > 0)
        return GenitiveNoun(e);
    // A possessive pronoun already written: the pending possessive goes.
    if (LastCodeIs(e, code::Possessive) && !e.PendingWord.empty() && InWords<kPossessives>(e.PendingWord))
        e.PendingWord.clear();
    if (e.Possessive == "her" && InStr(w(), " he ") > 0) set(Replace(w(), " he ", " she "));
    // A compass point before a hyphen is a noun.
    if (InWords<" north south east west ">(w()) && Src(e, j() + 1) == "- ") e.WordClass = cls::Noun;
    if (LastCodeIs(e, code::Noun) && w() == "towards" && e.PreviousPendingWord != "to")
        return Emit(e, code::Consumed);
    // "valvontaa": the noun "supervision".
    if (LastCodeIs(e, code::Noun) && Src(e, j()) == "valvontaa" && e.WordClass == cls::Verb &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("supervision");
        e.WordClass = cls::ProperNoun;
    }
    if (LastCodeIs(e, code::Adjective) && Src(e, j()) == "valvontaa" && e.WordClass == cls::Verb) {
        set("supervision");
        e.WordClass = cls::ProperNoun;
    }
    // An adjective in -lisen before an adjective is an adverb.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g() == 0 &&
        e.PendingWord.empty() && LastChars(Src(e, j()), 3) != "sti"sv && holds([&] {
            return (LastChars(Src(e, j() - 2), 5) == "lisen"sv) & (LastChars(Tgt(e, i - 2), 1) != "y"sv);
        }))
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + "ly"; });
    // A translation ending in a digit is a number (an empty one is none).
    if (e.HeldVerb.empty() && !w().empty() && EndsInDigit(w()) && e.PendingWord.empty() && g() == 0) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Leave();
    }
    // A partitive singular (the headword with -a/-ä) is no plural unless a number comes first.
    if (i > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0) {
        if (Tag(e, i - 2) != tag::Numeral && key + "a" == Src(e, j())) e.PluralFlag = 0;
        if (Tag(e, i - 2) != tag::Numeral && key + "\xE4" == Src(e, j())) e.PluralFlag = 0;
    }
    // A noun with a held verb before "ja": the conjunction is consumed into the slot.
    if (e.WordClass < cls::Verb && e.PendingWord.empty() && !e.HeldVerb.empty() && Src(e, j() + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        set(w() + " and");
        MoveOn(e, 2);
        EmitCode(e, code::Noun);
        if (g() > 0) SetTag(e, i, tag::Genitive);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_5

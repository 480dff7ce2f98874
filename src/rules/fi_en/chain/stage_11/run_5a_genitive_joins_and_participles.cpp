// The fifth run, first half: nouns coordinated across a dash, the possessive "'s" and "'" of a
// genitive before its noun, perfect auxiliaries after a participle, an article for a noun after
// a preposition phrase, participle phrases before a noun, "out of" between two numbers, and the
// previous word's code when the current word shows it was consumed.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The possessive pronouns a pending preposition phrase can hold.
constexpr WordList kPossessives = " my your our their his her its ";

} // namespace

Flow Run_5_Genitive_Joins_Coordination_And_Participle_Forms(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // "A - and B" / "A - or B": the three words in one slot, the genitive mark of the last kept.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb &&
        e.DashSeparatorIndex == s - 3) {
        // nested
        if (InWords<" and or ">(Tgt(e, t - 2)) & (Tag(e, t - 4) == tag::None)) {
            WriteW(e, t - 4, Tgt(e, t - 4) + " " + Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 4;
            WriteG(e, t, G(e, t + 4));
            DropCodes(e, 2);
        }
    }
    // A noun not in the illative after a verb and a genitive: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        !InWords<" aan een iin oon uun \xE4\xE4n \xF6\xF6n  ">(Right(Src(e, s), 3))) {
        // nested
        if (Tag(e, t - 2) == tag::Genitive) {
            SetCode(e, t - 2, code::Consumed);
            ClearTag(e, t - 2);
            WriteG(e, t - 2, 0);
        }
    }
    // A genitive of the previous word's own base form before the current noun: "in the X's Y".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        // nested
        if ((Tag(e, t - 4) != tag::PastParticiple) & (Src(e, s - 2) == e.PreviousEntryKey + "n")) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            v.Joint = e.SubjectPlural > 0 ? "' " : "'s ";
            v.Article = BeginsUpper(w()) ? " " : " the ";
            WriteW(e, t - 2, e.PendingWord + v.Article + Tgt(e, t - 2) + v.Joint + w());
            t -= 2;
            SetCode(e, t, code::Consumed);
            ClearTag(e, t);
            return Leave();
        }
    }
    // A noun after a genitive: "X's Y" in the genitive's slot, which keeps its code.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass < cls::Verb && G(e, t) == 0) {
        // nested
        if (Tag(e, t - 2) == tag::Genitive) {
            v.Joint = e.SubjectPlural > 0 ? "'" : "'s";
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 2, Tgt(e, t - 2) + v.Joint + " " + w());
            t -= 2;
            WriteG(e, t, 0);
            ClearTag(e, t);
            return Leave();
        }
    }
    // A noun after a perfect participle: "is" and "are" before it become "has" and "have".
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.PendingWord.empty() &&
        e.WordClass < cls::Verb) {
        if ((TagsFrom(e, t - 6, 3) == Seq<tag::None, tag::None, tag::PastParticiple>)&(Tgt(e, t - 4) == "is"))
            WriteW(e, t - 4, "has");
        if ((TagsFrom(e, t - 6, 3) == Seq<tag::None, tag::None, tag::PastParticiple>)&(Tgt(e, t - 4) ==
                                                                                       "are"))
            WriteW(e, t - 4, "have");
    }
    // A genitive noun or a class-4 word at the sentence's end after a verb and a preposition
    // phrase: the word and its article before the phrase.
    v.Mark = 0;
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && G(e, t) > 0 &&
        s + 2 >= e.SourceLast)
        v.Mark = 1;
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Unnamed && s + 2 >= e.SourceLast)
        v.Mark = 1;
    if (v.Mark > 0) {
        // nested
        if (Tag(e, t - 2) == tag::Prepositional) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            std::string word = w();
            v.Article = {};
            skipping([&] { Choose_Article_For_Word(e, word, v.Article); });
            WriteW(e, t, word);
            WriteW(e, t - 2, v.Article + " " + w() + " " + Tgt(e, t - 2));
            t -= 2;
            return Leave();
        }
    }
    // A verb after a question word and a consumed word: the one-word noun before it takes "the".
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass == cls::Verb) {
        // nested
        if (InWordsLower<" what where when why how ">(Tgt(e, t - 4)) &
            (PositionOf(Tgt(e, t - 2), ' ') == 0)) {
            // nested
            if (BeginsLower(Tgt(e, t - 2))) WriteW(e, t - 2, "the " + Tgt(e, t - 2));
        }
    }
    // A -vat / -vät verb before: "their".
    if (LastCodeIs(e, code::Verb)) {
        // nested
        if (InWords<" vat v\xE4t ">(Right(Src(e, s - 2), 3))) e.Possessive = "their";
    }
    // A perfect participle after a pending "was" / "were".
    if (!e.PendingWord.empty() && e.Tense == 2 && e.WordClass == cls::Verb) {
        // nested
        if (InWords<" was were ">(e.PendingWord)) {
            skipping([&] { Make_Past_Form(e); });
            WriteW(e, t, e.PendingWord + " " + w());
            return EndWithTaggedCode(e, v, code::Verb, tag::PastParticiple);
        }
    }
    // A noun after a preposition phrase and a participle: a participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        G(e, t) == 0) {
        // nested
        if (TagPair(e, t - 4) == Seq<tag::Prepositional, tag::PastParticiple>) {
            skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
            if (v.FiredFlag > 0) return Leave();
        }
    }
    // A participle in -eita / -eitä: a plural adjective.
    if (InWords<" eita eit\xE4 ">(Right(Src(e, s), 4)) && e.Tense == 2 && e.WordClass == cls::Verb) {
        skipping([&] { Make_Past_Form(e); });
        e.Tense = 0;
        e.WordClass = cls::Adjective;
        e.PluralFlag = 1;
    }
    // "at the top" after a genitive: a multi-word preposition.
    if (LastCodeIs(e, code::Noun) && w() == "at the top") {
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "at the top of");
            e.WordClass = cls::Phrase;
        }
    }
    // A noun before "kohtaan" after a noun that is no genitive: that noun is consumed.
    if (LastCodeIs(e, code::Noun) && Src(e, s + 2) == "kohtaan" && e.PreviousPendingWord.empty() &&
        e.PendingWord.empty()) {
        // nested
        if (G(e, t - 2) == 0) SetCode(e, t - 2, code::Consumed);
    }
    // A -mista form after a possessive -nsa word goes before it.
    if (InWords<" mista mist\xE4 ">(Right(Src(e, s), 5)) && Right(w(), 3) == "ing" &&
        LastCodeIs(e, code::Noun)) {
        // nested
        if (InWords<" nsa ns\xE4 ">(Right(Src(e, s - 2), 3))) {
            WriteW(e, t - 2, w() + " " + Tgt(e, t - 2));
            t -= 2;
            SetCode(e, t, code::Consumed);
            return Leave();
        }
    }
    // A pending preposition after a possessive phrase: the noun joins it behind the preposition.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord) && e.WordClass < cls::Verb) {
        // nested
        if (InWords<kPossessives>(e.PreviousPendingWord)) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 2, e.PendingWord + " " + Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            return Leave();
        }
    }
    // Two number words with a pending "from": "X out of Y".
    if (LastCodeIs(e, code::Adjective) && e.PendingWord == "from" && IsNumberWord(e, w()) &&
        e.WordClass == cls::Adjective) {
        // nested
        if (IsNumberWord(e, LCase(Tgt(e, t - 2)))) {
            WriteW(e, t - 2, Tgt(e, t - 2) + " out of " + w());
            t -= 2;
            return Leave();
        }
    }
    // An adjective with a pending word after a genitive: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.WordClass == cls::Adjective) {
        // nested
        if (G(e, t - 2) > 0) {
            WriteG(e, t - 2, 0);
            ClearTag(e, t - 2);
            SetCode(e, t - 2, code::Consumed);
        }
    }
    // A "to ..." verb and a genitive before a noun with a pending word: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() && e.WordClass < cls::Verb) {
        // nested
        if ((Left(Tgt(e, t - 4), 3) == "to ") & (G(e, t - 2) > 0)) SetCode(e, t - 2, code::Consumed);
    }
    // A noun after a genitive and a -t participle: a participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        G(e, t) == 0) {
        // nested
        if ((TagPair(e, t - 4) == Seq<tag::Genitive, tag::PastParticiple>)&(Right(Src(e, s - 2), 1) == "t")) {
            skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
            if (v.FiredFlag > 0) return Leave();
        }
    }
    // The run goes on in its second half.
    return Run_5b_Coordination_And_Verb_Forms(e, v);
}

} // namespace ombrix::stage_11

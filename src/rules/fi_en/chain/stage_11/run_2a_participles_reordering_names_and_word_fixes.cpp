// The last stage's second run: participle and perfect forms; "X of the Y", a word group put
// before a preposition phrase and "own" joined to its noun; codes of the previous word rewritten;
// proper names; the possessive subject; a held phrase at a clause end; word fixes keyed on the
// Finnish or the English word.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Possessives that stay pending over "own".
constexpr WordList kOwnPossessives = " my your our their his her its ";
/// Object pronouns, coded as possessives.
constexpr WordList kObjectPronouns = " me us him her their its ";

/// A noun after a noun and an adjective (codes "0105"), with nothing pending: the three slots
/// become one, `text`, in the first one's slot, coded as consumed, and a plain blank after the
/// word becomes a comma.
Flow ReorderIntoSlotTwoBack(Engine& e, const std::string& text) {
    int& t = e.TargetIndex;
    WriteW(e, t - 4, text);
    t -= 4;
    DropCodes(e, 2);
    EmitCode(e, code::Consumed);
    SetTagPair(e, t, Seq<tag::None, tag::None>);
    if (Src(e, e.SourceIndex + 1) == " ") WriteS(e, e.SourceIndex + 1, ", ");
    return Leave();
}

} // namespace

Flow Run_2a_Participles_Reordering_Names_And_Word_Fixes(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // A participle with "by" after a genitive.
    if (LastCodeIs(e, code::Noun) & (e.WordClass == cls::Verb) & (Right(w(), 3) == " by")) {
        // then:
        if (G(e, t - 2) > 0) return EmitTagged(e, code::Verb, tag::PastParticiple);
    }

    // A noun after a numeral is plural.
    if (LastCodeIs(e, code::Adjective) & (e.WordClass < cls::Verb) & (G(e, t) == 0) & e.PendingWord.empty()) {
        // then:
        if (Tag(e, t - 2) == tag::Numeral) e.PluralFlag = 1;
    }

    // A noun after a noun and an adjective ("0105"), nothing pending.
    const auto after_noun_and_adjective = [&] {
        return CodesEndIn(e, Seq<code::Noun, code::Adjective>) & (e.WordClass < cls::Verb) & (G(e, t) == 0) &
               e.PendingWord.empty();
    };
    // A mark before the word: the adjective counts as consumed.
    if (after_noun_and_adjective()) {
        // then:
        if (Tgt(e, t - 1) != " ") SetCode(e, t - 2, code::Consumed);
    }
    // After a genitive noun: "adjective noun of the genitive".
    if (after_noun_and_adjective()) {
        // then:
        if ((TagPair(e, t - 4) == Seq<tag::Genitive, tag::None>)&(Tgt(e, t - 3) == " ") &
            (Tgt(e, t - 1) == " ")) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return ReorderIntoSlotTwoBack(e,
                                          Tgt(e, t - 2) + Tgt(e, t - 1) + w() + " of the " + Tgt(e, t - 4));
        }
    }
    // After a preposition phrase: the adjective and the noun go in front of it.
    if (after_noun_and_adjective()) {
        // then:
        const std::string tags(TagPair(e, t - 4));
        if ((Tgt(e, t - 1) == " ") & ((tags == Seq<tag::Prepositional, tag::None>) |
                                      (tags == Seq<tag::Prepositional, tag::Numeral>))) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return ReorderIntoSlotTwoBack(e, Tgt(e, t - 2) + Tgt(e, t - 1) + w() + " " + Tgt(e, t - 4));
        }
    }

    // A genitive noun after an untagged noun.
    if (LastCodeIs(e, code::Noun) & (e.WordClass == cls::Noun) & (G(e, t) > 0)) {
        // then:
        if (Tag(e, t - 2) == tag::None) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            return EmitTagged(e, code::Noun, tag::Genitive);
        }
    }

    // "own" joins the noun after it; the possessive stays pending for the joined slot.
    if (LastCodeIs(e, code::Adjective) & !e.PendingWord.empty() & (e.WordClass < cls::Verb) &
        InWords<kOwnPossessives>(e.PendingWord)) {
        // then:
        if (InWords<" own ">(Tgt(e, t - 2))) {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            DropCodes(e);
        }
    }

    // A capitalised word carried over unchanged before another capitalised word: a name.
    if (BeginsUpper(Src(e, s)) & (LCase(w()) == LCase(Src(e, s))) & (Val(w()) == 0)) {
        // then:
        if (BeginsUpper(Src(e, s + 2)) & (Val(Src(e, s + 2)) == 0)) {
            v.WordCopy = w();
            e.LookupKey = LCase(Src(e, s + 2));
            skipping([&] { Handle_Proper_Name(e); });
            if ((w() != v.WordCopy) & !e.PendingWord.empty()) {
                WriteW(e, t, e.PendingWord + " " + w());
                return EmitTagged(e, code::Noun, tag::Prepositional);
            }
        }
    }

    // "to be" before a participle in -n after a verb: an adjective with a genitive mark.
    if ((Left(w(), 6) == "to be ") & (Right(Src(e, s), 1) == "n") & LastCodeIs(e, code::Verb)) {
        WriteW(e, t, ReplaceWords(w(), "to be ", ""));
        e.WordClass = cls::Adjective;
        WriteG(e, t, 1);
    }

    // "lisää" after an adjective, or after a verb as "increase": "more".
    if (LastCodeIs(e, code::Adjective) & (Src(e, s) == "lis\xE4\xE4")) {
        WriteW(e, t, "more");
        e.WordClass = cls::Adjective;
    }
    if (LastCodeIs(e, code::Verb) & (w() == "increase") & (Src(e, s) == "lis\xE4\xE4")) {
        WriteW(e, t, "more");
        e.WordClass = cls::Adjective;
    }

    // "has" after a plural subject.
    if (LastCodeIs(e, code::Noun) & (e.SubjectPlural > 0) & (Left(w(), 4) == "has "))
        WriteW(e, t, Replace(w(), "has ", "have "));

    // "perällä" after a genitive: a preposition phrase.
    if (LastCodeIs(e, code::Noun) & (Src(e, s) == "per\xE4ll\xE4")) {
        // then:
        if (Tag(e, t - 2) == tag::Genitive) {
            e.WordClass = cls::Phrase;
            WriteW(e, t, "from the rear of");
        }
    }

    // A genitive after a consumed participle: the participle's tag goes.
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) & (e.WordClass < cls::Verb) & (G(e, t) > 0)) {
        // then:
        if (TagPair(e, t - 4) == Seq<tag::SimplePast, tag::Genitive>)
            SetTagPair(e, t - 4, Seq<tag::None, tag::Genitive>);
    }

    // "from nearby" after a genitive: a preposition phrase.
    if (LastCodeIs(e, code::Noun) & (w() == "from nearby")) {
        // then:
        if (Tag(e, t - 2) == tag::Genitive) e.WordClass = cls::Phrase;
    }

    // A -minen noun after a verb and a consumed noun: that noun is a noun again.
    if ((Right(e.CurrentEntryKey, 5) == "minen") & CodesEndIn(e, Seq<code::Verb, code::Consumed>) &
        (e.PreviousWordClass == cls::Noun))
        SetCode(e, t - 2, code::Noun);

    // "memory" after a genitive with "to" pending: "in memory of".
    if (LastCodeIs(e, code::Noun) & (w() == "memory") & (e.PendingWord == "to")) {
        // then:
        if (Tag(e, t - 2) == tag::Genitive) {
            e.WordClass = cls::Phrase;
            WriteW(e, t, "in memory of");
            e.PendingWord.clear();
        }
    }

    // A verb after a possessive: the possessive becomes its subject.
    if (LastCodeIs(e, code::Possessive) & (e.WordClass == cls::Verb))
        skipping([&] { Make_Possessive_Subject(e); });
    // Object pronouns count as possessives.
    if (InWords<kObjectPronouns>(w())) e.WordClass = cls::Possessive;

    // A held phrase goes after the word at a clause end.
    if ((Src(e, s + 1) != " ") & !e.HeldPhrase.empty()) {
        if (e.PluralFlag > 0) skipping([&] { Fix_Target_Case_And_Number(e); });
        WriteW(e, t, w() + " " + e.HeldPhrase);
        EmitCode(e, code::Consumed);
        e.HeldPhrase.clear();
        return Leave();
    }

    // "persons" before a plural noun.
    if ((e.PluralFlag > 0) & e.PendingWord.empty() & (G(e, t) == 0) & (e.WordClass < cls::Verb) & (t > 2)) {
        // then:
        if (Right(Tgt(e, t - 2), 8) == " persons")
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), " persons", ""));
    }

    // "pois" after a word with "from" pending: "away" goes in front of the previous slot.
    if ((t > 2) & (w() == "away") & (Src(e, s) == "pois") & (e.PreviousPendingWord == "from")) {
        WriteW(e, t - 2, "away " + Tgt(e, t - 2));
        t -= 2;
        return Leave();
    }

    // "person" before a singular noun.
    if ((e.PluralFlag == 0) & e.PendingWord.empty() & (G(e, t) == 0) & (e.WordClass < cls::Verb) & (t > 2)) {
        // then:
        if (Right(Tgt(e, t - 2), 7) == " person")
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), " person", ""));
    }

    // A perfect participle after a case preposition: an adjective without tense.
    if ((e.WordClass == cls::Verb) & (e.Tense == 2) & !e.PendingWord.empty() &
        IsCasePreposition(e, e.PendingWord)) {
        skipping([&] { Make_Past_Form(e); });
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }

    // A base-form noun or adjective after a Finnish -massa/-mässä form rendered with -ing: the
    // word takes its article and the -ing form counts as a verb before a noun.
    v.BaseFormSeen = 0;
    if ((t > 2) & (e.WordClass < cls::Verb) & (e.CurrentEntryKey == Src(e, s))) v.BaseFormSeen = 1;
    if ((t > 2) & (e.WordClass == cls::Adjective) & (e.CurrentEntryKey == Src(e, s))) v.BaseFormSeen = 1;
    if (v.BaseFormSeen > 0) {
        // then:
        if (InWords<" massa m\xE4ss\xE4 ">(Right(Src(e, s - 2), 5)) & (Right(Tgt(e, t - 2), 3) == "ing")) {
            std::string word = w();
            skipping([&] { Choose_Article_For_Word(e, word, v.Article); });
            WriteW(e, t, v.Article + " " + word);
            SetCode(e, t - 2, code::Verb);
            SetTag(e, t - 2, tag::Continuous);
            if (e.WordClass < cls::Verb) {
                skipping([&] { Restructure_Participle_Phrase(e, v.FiredFlag); });
                if (Fired(v)) return Leave();
            }
            return Emit(e, e.WordClass < cls::Verb ? code::Noun : code::Adjective);
        }
    }

    // An -ing noun from a -minen word in -mista/-mistä after a noun: "ing of the noun".
    if (InWords<" mista mist\xE4 ">(Right(Src(e, s), 5)) & (Right(w(), 3) == "ing") &
        (Right(e.CurrentEntryKey, 5) == "minen") & LastCodeIs(e, code::Noun) &
        e.PreviousPendingWord.empty()) {
        WriteW(e, t - 2, w() + " of the " + Tgt(e, t - 2));
        t -= 2;
        SetCode(e, t, code::Consumed);
        SetTag(e, t, tag::None);
        WriteG(e, t, 0);
        return Leave();
    }

    // "with" before the Finnish "on" or "ei ole" after a class-9 word: "on".
    for (const std::string_view verb : {"on"sv, "ei ole"sv}) {
        if ((e.WordClass == cls::Other) & (Left(w(), 5) == "with ") & (Src(e, s + 2) == verb))
            WriteW(e, t, ReplaceWords(w(), "with ", "on "));
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11

// The third block: two capitalised words handed to the name handler; translative "ksi" words
// merged into the phrase before them; a sentence-opening preposition phrase moved behind its
// noun phrase; word choices ("second", "play", "relations with", "person", "since the year", a
// surname); codes and tags of numbers after an auxiliary, "by" participles, genitives before
// "ja"/"tai" and "no"; the sentence's negative verb folded into "cannot" or a modal with "not";
// held phrases, infinitives, "is"/"will be", "to the", agreement and "has"; merges of adjectives,
// possessives and "to be" phrases.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_10 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessiveDeterminers = " my your our their his her its ";
constexpr WordList kNegatableAuxiliaries = " could would should must has have had ";

} // namespace

Flow Block_3_Names_Merges_Negation_And_Held_Phrases(Engine& e, Locals& v) {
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
    const auto prev_tag_is = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };

    // Two capitalised words in a row: a name.
    if (no_pending() && e.WordClass < cls::Verb && g() == 0 && BeginsUpper(Src(e, s)) &&
        Src(e, s + 1) == " " && BeginsUpper(Src(e, s + 2)))
        Handle_Proper_Name(e);
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && EndsWith(w(), " by") &&
        prev_tag_is(tag::Genitive)) {
        Emit(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // An untranslated translative word after "for": its stem joins the phrase before it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && no_pending() &&
        e.PreviousPendingWord == "for" && EndsWith(w(), "ksi") && w() == Src(e, s)) {
        AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + Left(w(), Len(w()) - 3); });
        StepBack(e, 2);
        return Leave();
    }
    // "X-ksi ja Y-ksi", Y untranslated: "X and Y" in X's slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb &&
        EndsWith(Src(e, s), "ksi") && holds([&] {
            return (w() == Src(e, s)) & (Tgt(e, i - 2) == "and") & EndsWith(Src(e, s - 4), "ksi");
        })) {
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " and " + Left(w(), Len(w()) - 3); });
        if (i > 4) i -= 4;
        DropCodes(e);
        return Leave();
    }
    // The third word of a sentence after a preposition phrase and an adjective.
    if (e.ClassCodes == Seq<code::Noun, code::Adjective> && no_pending() && e.WordClass < cls::Verb &&
        g() == 0) {
        // A noun after a number is plural.
        if (holds([&] { return IsNumberWord(e, Tgt(e, i - 2)) | (Val(Tgt(e, i - 2)) > 0); })) {
            e.PluralFlag = 1;
            Make_Plural_Form(e);
            e.PluralFlag = 0;
        }
        // At a clause's end the opening preposition phrase goes behind the noun phrase.
        if (holds([&] { return Tag(e, 1) == tag::Prepositional; }) && Src(e, s + 1) != " ") {
            AssignW(e, i - 4, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + w() + " " + Tgt(e, i - 4); });
            i = 1;
            e.ClassCodes = code::Consumed;
            SetTags(e, 1, Seq<tag::None, tag::None>);
            return Leave();
        }
    }
    if (w() == "second" && Src(e, s) == "toisen") {
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
        Emit(e, code::Adjective);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A genitive noun after "and"/"or" after a genitive: the adjective before it joins it, which
    // stays a genitive.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed, code::Adjective>) && g() > 0 &&
        holds([&] { return (Tag(e, i - 6) == tag::Genitive) & InWords<" and or ">(Tgt(e, i - 4)); })) {
        join();
        SetG(e, i, 1);
        SetG(e, i + 2, 0);
        DropCodes(e);
    }
    if (w() == "ring" && i > 2 && e.WordClass == cls::Verb && Left(Src(e, s), 3) != "ren" &&
        holds([&] { return BeginsUpper(Src(e, s - 2)); }))
        set("play");

    // Genitives before "ja" and "tai", merges, infinitives, held phrases.
    if (e.WordClass == cls::Unnamed && InWords<" ja tai ">(Src(e, s + 2))) {
        SetG(e, i, 1);
        e.WordClass = cls::Noun;
        Emit(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    if (e.PreviousWordClass == cls::Verb && e.WordClass < cls::Verb && !InWords<" ja tai ">(Src(e, s + 2)) &&
        g() == 1) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // "välejä" after a genitive: "relations with". A sentence's first word has no genitive
    // before it.
    if (w() == "intervals" && Src(e, s) == "v\xE4lej\xE4" && i > 2 &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("relations with");
        e.WordClass = cls::Phrase;
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !no_pending() &&
        e.PendingWord == e.PreviousPendingWord) {
        join();
        return Leave();
    }
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && Src(e, s) == e.CurrentEntryKey &&
        e.HeldPhrase.empty() && e.HeldVerb.empty() && holds([&] { return Tgt(e, i - 1) == " "; }) &&
        e.Tense == 0 && no_pending()) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // A noun after a genitive adjective with a pending possessive: "possessive adjective noun".
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        InWords<kPossessiveDeterminers>(e.PendingWord) && prev_tag_is(tag::Genitive)) {
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + w(); });
        StepBack(e, 2);
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::PossessedNoun);
        if (e.PluralFlag > 0) Fix_Target_Case_And_Number(e);
        return Leave();
    }
    // A question's subject noun with a held verb: "does the X verb".
    if (!e.HeldPhrase.empty() && e.WordClass < cls::Verb && e.CurrentEntryKey == LCase(Src(e, s))) {
        if (holds([&] { return LowerCaseIs(Tgt(e, i - 2), "do"); })) SetTgt(e, i - 2, "does");
        Fix_Target_Case_And_Number(e);
        v.art = holds([&] { return InWordsLower<" do does did ">(Tgt(e, i - 2)); }) ? "the " : "";
        if (BeginsUpper(w())) v.art.clear();
        set(v.art + w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        Emit(e, code::Consumed);
        e.HeldVerb.clear();
        return Leave();
    }
    // A capitalised "purra" read as "bite": the surname.
    if (w() == "bite" && StartsWith(Src(e, s), "P")) {
        set(std::string(proper_names::kBiteName.name));
        e.PendingWord.clear();
        e.WordClass = cls::ProperNoun;
        if (EndsWith(Src(e, s), "n")) SetG(e, i, 1);
    }

    // Numbers after an auxiliary, "by" participles, "and"/"or" joins, negation.
    if (LastCodeIs(e, code::Auxiliary) && no_pending() && g() == 0 &&
        (Val(w()) > 0 || IsNumberWord(e, w()))) {
        SetTag(e, i, tag::Numeral);
        return Emit(e, code::Adjective);
    }
    if (e.ClassCodes == code::Noun && EndsWith(w(), " by") && e.Tense == 0 && prev_tag_is(tag::Genitive)) {
        Emit(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    if (w() == "a person") set("person");
    // A genitive noun after "and"/"or" after a genitive: the three words in the first one's slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0) {
        const auto coordinated_after = [&](std::string_view tag) {
            return holds([&] { return (Tag(e, i - 4) == tag) & InWords<" and or ">(Tgt(e, i - 2)); });
        };
        if (coordinated_after(tag::PossessedNoun)) {
            Fix_Target_Case_And_Number(e);
            e.PluralFlag = 0;
            SetTag(e, i - 4, tag::Genitive);
        }
        if (coordinated_after(tag::Genitive)) {
            Fix_Target_Case_And_Number(e);
            e.PluralFlag = 0;
            JoinIntoWordTwoBack(e);
        }
    }
    if (w() == "no") return Emit(e, code::Negation);
    // The sentence's negative verb folds into "cannot" or into a modal or "have" with "not":
    // its slot is emptied and consumed.
    v.neg = FirstCode(e, code::Negation);
    const auto consume_negation = [&] {
        SetCode(e, v.neg, code::Consumed);
        SetTgt(e, v.neg, "");
    };
    if (w() == "can" && Src(e, s) == "voi" && v.neg > 0) {
        set("cannot");
        consume_negation();
        e.WordClass = cls::Auxiliary;
    }
    if (InWords<kNegatableAuxiliaries>(w()) && v.neg > 0) {
        set(w() + " not");
        consume_negation();
        e.WordClass = cls::Auxiliary;
    }
    if (InWords<kNegatableAuxiliaries>(e.PendingWord) && v.neg > 0) {
        e.PendingWord += " not";
        consume_negation();
    }
    if (e.WordClass == cls::Other && PositionOf(w(), ' ') == 0 && e.HeldPhrase.empty())
        return Emit(e, code::Consumed);
    if (InStr(Src(e, s), ":") > 0 && !no_pending()) {
        set(e.PendingWord + " " + w());
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
        Emit(e, code::Adjective);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }

    // "be", "to the", agreement, merges, "has", reorders.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && no_pending() && e.Tense == 0 &&
        e.PluralFlag == 0 && StartsWith(w(), "be ")) {
        if (e.SubjectPlural == 0) ReplaceIn(e, i, "be ", "is ");
        else set("will " + w());
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PendingWord == "to" &&
        holds([&] { return StartsWith(Tgt(e, i - 2), "to "); })) {
        Fix_Target_Case_And_Number(e);
        set("to the " + w());
        Emit(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && no_pending() && e.Tense == 0 &&
        e.PluralFlag == 0 && e.SubjectPlural > 0)
        return Emit(e, code::Verb);
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && no_pending() && g() == 0 &&
        prev_tag_is(tag::None)) {
        join();
        return Leave();
    }
    // A noun after a possessive with a pending word: one slot, the possessive's code dropped.
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && !no_pending()) {
        join();
        DropCodes(e);
    }
    // A genitive "to be ..." phrase after a genitive: one adjective phrase.
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") && EndsWith(Src(e, s), "n") &&
        holds([&] { return G(e, i - 2) > 0; })) {
        join();
        SetCode(e, i, code::Adjective);
        SetG(e, i, 0);
        ClearTag(e, i);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 && no_pending() && g() == 0 &&
        e.HeldPhrase.empty() && e.PreviousPendingWord.empty() && holds([&] {
            return (LowerCaseIs(Left(Tgt(e, i - 2), 6), "to be ")) & (Tag(e, i - 2) == tag::None) &
                   EndsWith(Src(e, s - 2), "ksi");
        }))
        SetTag(e, i - 2, tag::Prepositional);
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") &&
        holds([&] { return (G(e, i - 2) > 0) & (e.SubjectPlural > 0); }))
        return Emit(e, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural == 0 && StartsWith(w(), "have "))
        ReplaceIn(e, i, "have ", "has ");
    // A multi-word preposition phrase after a noun whose pending word was the possessor: the
    // phrase goes before the noun, a comma after it when it opens the sentence.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == e.Possessive && e.WordClass == cls::Phrase) {
        AssignW(e, i - 2, [&] { return w() + " " + Tgt(e, i - 2); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        CommaAfterOpeningPhrase(e);
        return Leave();
    }
    if (w() == "from year" && Val(Src(e, s + 2)) > 0 && Src(e, s + 4) == "saakka") {
        set("since the year");
        SetSrc(e, s + 4, "");
    }
    // A preposition phrase before "and": consumed.
    if (no_pending() && i > 4 && holds([&] {
            return (InStr(" and  ", " " + Right(Tgt(e, i - 2), 4) + " ") > 0) &
                   (Tag(e, i - 4) == tag::Prepositional);
        }))
        SetCode(e, i - 4, code::Consumed);
    if (i > 2 && StartsWith(w(), "to be ") && EndsWith(Src(e, s), "n") && !e.PreviousPendingWord.empty())
        return Emit(e, code::Consumed);
    return Flow::GoOn;
}

} // namespace ombrix::stage_10

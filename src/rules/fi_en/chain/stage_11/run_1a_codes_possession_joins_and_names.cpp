// The last stage's first rules: the codes of nouns, adjectives and adverbials after a word coded
// above 5; possession (has, have, had) from the Finnish "on" and "oli"; and/or pairs, number
// words and words across a " -" separator joined; a word moved in front of a preposition phrase;
// title nouns and capitalised neighbours handed to the name handling; a few set expressions.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The code a word gets at once after a word coded above 5 when it has no pending word.
struct CodeAfterHighCode {
    bool genitive;    ///< the word carries a genitive mark
    int word_class;
    std::string_view code;
    std::string_view tag; ///< "": the tag stays
    bool fixes_plural;    ///< a plural noun is made plural first; a plural flag below 0 goes on
};
constexpr CodeAfterHighCode kCodesAfterHighCode[] = {
    {false, cls::Noun, code::Noun, "", true},
    {true, cls::Noun, code::Noun, tag::Genitive, true},
    {false, cls::Adjective, code::Adjective, "", false},
    {false, cls::Adverbial, code::Consumed, "", false}, // an adverbial there counts as consumed
};

/// The English possession verb for the current word's number.
std::string_view HasOrHave(const Engine& e) {
    return e.PluralFlag == 0 ? " has"sv : " have"sv;
}

/// The Finnish word two on is "on" or "oli" after a possessor: the current slot takes `verb`, and
/// the Finnish verb is consumed.
void TakePossessionVerb(Engine& e, std::string text, std::string_view verb) {
    WriteW(e, e.TargetIndex, text + std::string(verb));
    e.SourceIndex += 2;
}

} // namespace

Flow Run_1a_Codes_Possession_Joins_And_Names(Engine& e, Locals&) {
    int& t = e.TargetIndex;
    int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // A noun, adjective or adverbial after a word coded above 5.
    for (const CodeAfterHighCode& row : kCodesAfterHighCode) {
        const bool after_high = Val(LastCode(e)) > 5;
        if (after_high & e.PendingWord.empty() & ((G(e, t) > 0) == row.genitive) &
            (e.WordClass == row.word_class)) {
            if (row.fixes_plural) {
                if (e.PluralFlag > 0) skipping([&] { Fix_Target_Case_And_Number(e); });
                else if (e.PluralFlag != 0) continue;
            }
            if (row.tag.empty()) return Emit(e, row.code);
            return EmitTagged(e, row.code, row.tag);
        }
    }

    // A question with a possessor phrase: "is ... with X" becomes "does the X have".
    if ((Src(e, e.SourceLast) == "?") & (t > 2) & (Left(w(), 5) == "with ")) {
        // then:
        if (LowerCaseIs(Tgt(e, t - 2), "is")) {
            WriteW(e, t - 2, e.PluralFlag > 0 ? "do" : "does");
            WriteW(e, t, ReplaceWords(w(), "with ", ""));
            if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
            if (PositionOf(w(), ' ') == 0) WriteW(e, t, "the " + w());
            WriteW(e, t, w() + " have");
            return Emit(e, code::Consumed);
        }
    }

    // Possession from "on" (is) or "oli" (was) after a possessor.
    if ((e.PendingWord == "on") & (Src(e, s + 1) == " ") & (Src(e, s + 2) == "on") &
        (e.WordClass < cls::Verb)) {
        TakePossessionVerb(e, w(), HasOrHave(e));
        e.PendingWord.clear();
    }
    if ((e.PendingWord == "on") & (Src(e, s + 2) == "oli") & (e.WordClass < cls::Verb)) {
        TakePossessionVerb(e, w(), " had");
        e.PendingWord.clear();
    }
    if ((Left(w(), 3) == "on ") & (Src(e, s + 2) == "on"))
        TakePossessionVerb(e, ReplaceWords(w(), "on ", ""), HasOrHave(e));
    if ((Left(w(), 5) == "with ") & (Src(e, s + 2) == "on"))
        TakePossessionVerb(e, ReplaceWords(w(), "with ", ""), HasOrHave(e));

    // An infinitive after an -ing verb. The previous slot is read without a slot test: at a
    // sentence's first word that read fails and ends the stage.
    if ((e.Tense == 0) & (e.WordClass == cls::Verb) & (e.PreviousWordClass == cls::Verb) &
        e.PendingWord.empty()) {
        // then:
        if (Right(Tgt(e, t - 2), 3) == "ing") {
            WriteW(e, t, "to " + w());
            return Emit(e, code::Verb);
        }
    }

    // An adjective joined to an and/or pair: the three words in the first one's slot.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) & (e.WordClass == cls::Adjective) &
        e.PendingWord.empty() & (G(e, t) == 0)) {
        // then:
        if (InWords<" and or ">(Tgt(e, t - 2)) & (TagPair(e, t - 4) == Seq<tag::None, tag::None>)) {
            WriteW(e, t - 4, Tgt(e, t - 4) + " " + Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 4;
            DropCodes(e, 2);
            EmitCode(e, code::Adjective);
            return Leave();
        }
    }

    // "in terms of" after a noun: the phrase goes in front of it, and its slot counts as consumed.
    if (LastCodeIs(e, code::Noun) & (w() == "in terms of")) {
        WriteW(e, t - 2, "in terms of " + Tgt(e, t - 2));
        t -= 2;
        return OverwriteCodeAndLeave(e, t, code::Consumed);
    }

    // A noun after a word whose pending word was "as": the previous tag goes.
    if (LastCodeIs(e, code::Noun) & (e.PreviousPendingWord == "as")) {
        // then:
        if (Tag(e, t - 2) == tag::Prepositional) ClearTag(e, t - 2);
    }

    // A stray " by" after an adjective.
    if ((Right(w(), 3) == " by") & LastCodeIs(e, code::Adjective)) WriteW(e, t, ReplaceWords(w(), " by", ""));

    // A next word that begins with a dash: the dash goes into the separator before it.
    if (Left(Src(e, s + 2), 1) == "-") {
        WriteS(e, s + 2, Replace(Src(e, s + 2), "-", ""));
        WriteS(e, s + 1, " -");
    }

    // A genitive noun joined to an and/or pair whose first word is a genitive.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) & (e.WordClass < cls::Verb) & (G(e, t) > 0)) {
        // then:
        if (InWords<" and or ">(Tgt(e, t - 2)) & (TagPair(e, t - 4) == Seq<tag::Genitive, tag::None>)) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 4, Tgt(e, t - 4) + " " + Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 4;
            DropCodes(e);
            return Leave();
        }
    }

    // A capitalised genitive after a verb: a name, and the verb counts as consumed.
    if (LastCodeIs(e, code::Verb) & (e.WordClass < cls::Verb) & (G(e, t) > 0) & BeginsUpper(Src(e, s))) {
        skipping([&] { Fix_Target_Case_And_Number(e); });
        EmitCode(e, code::Noun);
        SetCode(e, t - 2, code::Consumed);
        return TagAndLeave(e, tag::Genitive);
    }

    // A word followed by a mark goes in front of the preposition phrase before it.
    if (LastCodeIs(e, code::Noun) & e.PendingWord.empty() & (e.WordClass < cls::Verb) & (G(e, t) == 0) &
        (Src(e, s + 1) != " ")) {
        // then:
        if (Tag(e, t - 2) == tag::Prepositional) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            std::string phrase = Tgt(e, t - 2);
            Lower(phrase, 1);
            WriteW(e, t - 2, w() + " " + phrase);
            t -= 2;
            return TagAndLeave(e, tag::None);
        }
    }

    // A genitive noun joined to the genitive modifier before it.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) & (e.WordClass < cls::Verb) & (G(e, t) > 0)) {
        // then:
        if (Tag(e, t - 2) == tag::Genitive) {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            return OverwriteCodeAndLeave(e, t, code::Noun);
        }
    }

    // A phrase of several words after a genitive, before a capitalised word: a name.
    if (LastCodeIs(e, code::Noun) & (e.WordClass < cls::Verb) & (G(e, t) == 0) & e.PendingWord.empty() &
        (PositionOf(w(), ' ') > 0) & BeginsUpper(Src(e, s + 2))) {
        // then:
        if (Tag(e, t - 2) == tag::Genitive) skipping([&] { Handle_Proper_Name(e); });
    }

    // A number word joined to the number before it; the joined word is coded later.
    if (IsNumberWord(e, w()) & LastCodeIs(e, code::Adjective)) {
        // then:
        if (Val(Src(e, s - 2)) > 0) {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            DropCodes(e);
        }
    }

    // "along with" after a genitive: "according to", a preposition phrase.
    if (LastCodeIs(e, code::Noun) & (w() == "along with")) {
        // then:
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "according to");
            e.WordClass = cls::Phrase;
        }
    }

    // A noun after a word whose pending word was "as": the previous tag goes.
    if (LastCodeIs(e, code::Noun) & e.PendingWord.empty() & (e.WordClass < cls::Verb) & (G(e, t) == 0) &
        (e.PreviousPendingWord == "as"))
        ClearTag(e, t - 2);

    // A word after a " -" separator joined to the word before; the joined slot takes its mark.
    if (LastCodeIs(e, code::Noun) & (e.WordClass < cls::Verb)) {
        // then:
        if (Src(e, s - 1) == " -") {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            WriteG(e, t, G(e, t + 2));
            DropCodes(e);
        }
    }

    // A verb after a noun in -uus/-yys.
    if (LastCodeIs(e, code::Noun) & (e.WordClass == cls::Verb) & (e.Tense == 0) &
        (e.CurrentSourceWord == Src(e, s)) & e.PendingWord.empty()) {
        // then:
        if (InWords<" uus yys ">(Right(e.PreviousEntryKey, 3)) & e.HeldPhrase.empty())
            return Emit(e, code::Verb);
    }

    // A title noun before a capitalised word goes to the name handling. The target word is
    // tested first, the source word only when the target word is no title.
    const bool title = IsTitleNoun(e, w()) || IsTitleNoun(e, Src(e, s));
    if (title & BeginsUpper(Src(e, s + 2))) skipping([&] { Handle_Proper_Name(e); });

    // A form of "be" is an auxiliary for the rules after this one.
    if (InWordsLower<" is are am was were ">(w())) e.WordClass = cls::Auxiliary;
    return Flow::GoOn;
}

} // namespace ombrix::stage_11

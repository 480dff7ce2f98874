// The last stage's first run, continued: verbs after a base-form word; auxiliaries (do, did,
// have, has, is, are, could be); pronoun and possessive fixes; number phrases; held phrases; a
// word joined across a " -" separator; a few fixed expressions.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Forms of "be" after which the Finnish "se" is the article.
constexpr WordList kBeForms = " is am are was were ";
/// Modal verbs, auxiliaries for the rules after them.
constexpr WordList kModals = " can could would should must ";
/// An auxiliary in the first slot and its past, for a past question.
struct PastQuestionAuxiliary {
    std::string_view present;
    std::string_view past;
};
constexpr PastQuestionAuxiliary kPastQuestionAuxiliaries[] = {{" do", " did"}, {" does", " did"}};
/// "is still" / "are still" before a passive: the perfect auxiliary.
struct PerfectStill {
    std::string_view present;
    std::string_view perfect;
};
constexpr PerfectStill kPerfectStill[] = {{"is still", "has still"}, {"are still", "have still"}};
/// The third-person possessives a slot of several words may hold.
constexpr std::string_view kPossessivesInside[] = {" his ", " her ", " its "};

} // namespace

Flow Run_1b_Verbs_Auxiliaries_Pronouns_And_Held_Phrases(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // A verb in its base form after "now", "many" or "some".
    const auto base_verb = [&] {
        return (e.WordClass == cls::Verb) & (t > 2) & (e.CurrentEntryKey == LCase(Src(e, s)));
    };
    if (base_verb()) {
        // then:
        if (InWordsLower<" now many some ">(Tgt(e, t - 2))) return Emit(e, code::Verb);
    }
    if (base_verb()) {
        // then:
        if (LowerCaseIs(Tgt(e, t - 2), "is accompanied")) {
            WriteW(e, t - 2, "could be");
            e.Tense = 2;
        }
    }

    // The Finnish "se" after a form of "be" is the article.
    if (LastCodeIs(e, code::Auxiliary) & (Src(e, s) == "se") & (w() == "it")) {
        // then:
        if (InWords<kBeForms>(Tgt(e, t - 2))) {
            WriteW(e, t, "the");
            e.WordClass = cls::Adverbial;
        }
    }

    // A question opened by "Does" about a plural subject.
    if ((Tgt(e, 1) == "Does") & (e.PluralFlag > 0) & (e.WordClass < cls::Verb) & (t == 5)) WriteW(e, 1, "Do");
    if ((Left(w(), 7) == "become ") & (e.PendingWord == "to be")) e.PendingWord = "to have";
    if ((e.PendingWord == "from") & (t > 2)) {
        // then:
        if (Tgt(e, t - 2) == "from here") WriteW(e, t - 2, "from this");
    }
    if (InWords<kModals>(w()) & e.PendingWord.empty()) e.WordClass = cls::Auxiliary;

    // The Finnish "sitä" before a verb: the verb takes the pronoun's slot; it is coded later.
    if (LastCodeIs(e, code::Pronoun) & (e.WordClass == cls::Verb)) {
        // then:
        if (Src(e, s - 2) == "sit\xE4") {
            WriteW(e, t - 2, w() + " ");
            t -= 2;
            DropCodes(e);
        }
    }

    // Two nouns before a word with a pending word: the first counts as consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) & !e.PendingWord.empty())
        SetCode(e, t - 4, code::Consumed);

    // "thousands of" before "is": a plural number phrase.
    if ((w() == "is") & (t > 2)) {
        // then:
        if (Right(Tgt(e, t - 2), 12) == "thousands of") {
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), " of", ""));
            SetTag(e, t - 2, tag::Numeral);
            WriteW(e, t, "are");
            e.Possessive = "their";
        }
    }

    // A past question: the opening auxiliary becomes "did", and the verb stays in its base form.
    if ((Src(e, s + 1) == "?") & e.PendingWord.empty() & (e.Tense > 0) & (e.WordClass == cls::Verb)) {
        for (const PastQuestionAuxiliary& aux : kPastQuestionAuxiliaries) {
            if (Right(Tgt(e, 1), Len(aux.present)) == aux.present) {
                WriteW(e, 1, ReplaceWords(Tgt(e, 1), aux.present, aux.past));
                e.Tense = 0;
            }
        }
    }

    // A held phrase goes after the noun before a word with a pending word.
    if (LastCodeIs(e, code::Noun) & (e.WordClass < cls::Verb) & !e.PendingWord.empty() &
        !e.HeldPhrase.empty()) {
        WriteW(e, t - 2, Tgt(e, t - 2) + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }

    // A verb in its base form after a noun: progressive ("is running").
    if (LastCodeIs(e, code::Noun) & (e.CurrentEntryKey == LCase(Src(e, s))) & (t > 3) &
        (e.WordClass == cls::Verb)) {
        // then:
        if ((Tgt(e, t - 3) != " ") & (Tag(e, t - 2) == tag::None)) {
            e.IngFlag = 1;
            skipping([&] { Make_Ing_Form(e); });
            WriteW(e, t, (e.SubjectPlural > 0 ? "are "s : "is "s) + w());
            return Emit(e, code::Verb);
        }
    }

    // A noun after a mark: the noun before the mark counts as consumed.
    if (LastCodeIs(e, code::Noun) & e.PendingWord.empty() & (e.WordClass < cls::Verb) & (G(e, t) == 0)) {
        // then:
        if (Tgt(e, t - 1) != " ") SetCode(e, t - 2, code::Consumed);
    }

    // A perfect after "are": "have" and the participle.
    if (LastCodeIs(e, code::Auxiliary) & (e.WordClass == cls::Verb) & (e.Tense == 2) & e.PendingWord.empty() &
        (G(e, t) == 0)) {
        // then:
        if (Tgt(e, t - 2) == "are") {
            WriteW(e, t - 2, "have");
            skipping([&] { Make_Past_Form(e); });
            return EmitTagged(e, code::Verb, tag::PastParticiple);
        }
    }

    // An infinitive after an auxiliary and a noun.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Noun>) & (e.WordClass == cls::Verb) & (e.Tense == 0) &
        e.PendingWord.empty() & (G(e, t) == 0)) {
        WriteW(e, t, "to " + w());
        return Emit(e, code::Verb);
    }

    // "couple" before a noun: "couple of", and the noun is plural.
    if (LastCodeIs(e, code::Adjective) & (e.WordClass < cls::Verb) & e.PendingWord.empty() & (G(e, t) == 0)) {
        // then:
        if (LowerCaseIs(Tgt(e, t - 2), "couple")) {
            WriteW(e, t - 2, "couple of");
            e.PluralFlag = 1;
        }
    }

    // A verb or noun after a word whose pending word was no case preposition: the previous
    // tag goes.
    for (const bool verb : {true, false}) {
        if (LastCodeIs(e, code::Noun) & (e.Tense == 0) & e.PendingWord.empty() &
            !e.PreviousPendingWord.empty() & (verb ? e.WordClass == cls::Verb : e.WordClass < cls::Verb)) {
            // then:
            if (!IsCasePreposition(e, e.PreviousPendingWord)) ClearTag(e, t - 2);
        }
    }

    // The genitive of a -minen noun joined to the genitive before it.
    if (LastCodeIs(e, code::Noun) & (e.WordClass < cls::Verb) & (Right(Src(e, s), 5) == "misen")) {
        // then:
        if (Tag(e, t - 2) == tag::Genitive) {
            WriteW(e, t - 2, Tgt(e, t - 2) + (e.SubjectPlural == 0 ? "'s " : "' ") + w());
            t -= 2;
            return Leave();
        }
    }

    // A word joined across a " -" separator: the next Finnish word is translated into the slot
    // after this one and joined to it.
    if ((e.CurrentEntryKey == LCase(Src(e, s))) & (e.WordClass < cls::Verb) & (Src(e, s + 1) == " -")) {
        e.LookupKey = LCase(Src(e, s + 2));
        int cut = 0;
        std::string ending;
        skipping([&] { Look_Up_Word(e, cut, ending); });
        if (e.WordFound == 0) skipping([&] { Analyse_Finnish_Inflection_1(e); });
        if (e.WordFound > 0) {
            skipping([&] { Fix_Target_Case_And_Number(e); });
            WriteW(e, t - 1, Tgt(e, t - 1) + " " + w());
            t -= 1;
            s += 2;
            WriteG(e, t, G(e, t + 1));
        }
    }

    // Plural adjectives in -laiset/-läiset are nouns.
    if (InWords<" laiset l\xE4iset ">(Right(Src(e, s), 6)) & (e.PluralFlag > 0) &
        (e.WordClass == cls::Adjective)) {
        e.WordClass = cls::Noun;
        e.LookupClass = 1;
    }

    // "matkaaville" after "from": "to those travelling". The previous slot is read without a
    // slot test: at a sentence's first word that read fails and ends the stage.
    if (Src(e, s) == "matkaaville") {
        // then:
        if (LowerCaseIs(Left(Tgt(e, t - 2), 5), "from ")) {
            WriteW(e, t, "to those travelling");
            e.WordClass = cls::Phrase;
            SetCode(e, t - 2, code::Noun);
        }
    }

    // A passive after "still": the perfect auxiliary.
    if ((e.Tense == 3) & (e.WordClass == cls::Verb) & (t > 4)) {
        for (const PerfectStill& still : kPerfectStill)
            if (Tgt(e, t - 4) == still.present) WriteW(e, t - 4, std::string(still.perfect));
    }

    // A third-person possessive inside the slot follows the current possessor.
    v.PossessiveSeen = 0;
    for (const std::string_view possessive : kPossessivesInside)
        if (InStr(w(), possessive) > 0) v.PossessiveSeen = 1;
    if (v.PossessiveSeen > 0) skipping([&] { Match_Possessive_Pronoun(e); });

    // A number word joined to the number before it, tagged as a numeral; the slot keeps "05".
    if (LastCodeIs(e, code::Adjective) & e.PendingWord.empty() & (G(e, t) == 0) & IsNumberWord(e, w())) {
        // then:
        if ((Val(Src(e, s - 2)) > 0) & (Tag(e, t - 2) == tag::None)) {
            WriteW(e, t - 2, Tgt(e, t - 2) + Tgt(e, t - 1) + w());
            t -= 2;
            return TagAndLeave(e, tag::Numeral);
        }
    }

    // A past participle with "by" after a genitive: an adjective.
    if (LastCodeIs(e, code::Noun) & (e.WordClass == cls::Verb) & (e.Tense == 2) & (Right(w(), 3) == " by")) {
        // then:
        if (G(e, t - 2) > 0) {
            WriteW(e, t, ReplaceWords(w(), " by", ""));
            skipping([&] { Make_Past_Form(e); });
            e.WordClass = cls::Adjective;
            e.Tense = 0;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11

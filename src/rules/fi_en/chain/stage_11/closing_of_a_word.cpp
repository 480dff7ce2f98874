// The closing of a word that no rule of the last stage completed: its forms, the pending word in
// front of it, its tag and its code.
#include "rules/fi_en/chain/stage_11/stage_11.h"

#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_11 {

using namespace fien_rules;

namespace {

/// Pending words that take a plain blank before the word, never " the ".
constexpr WordList kPlainPendingWords = " i you we they he she it my your our their his her its ";
/// Endings of a dictionary base form whose word takes no article ("-uus", "-yys").
constexpr WordList kBareBaseEndings = " uus yys ";

/// The text between the pending word and the word: " the " before a lower-case word, else a
/// blank; a blank too after a verb-like or pronoun pending word, a phrase, or for a verb.
std::string PendingJoint(Engine& e) {
    const bool lower_word = !BeginsUpper(Tgt(e, e.TargetIndex));
    const std::string& pending = e.PendingWord;
    const bool plain = Right(pending, 5) == "being" || pending == "was" || pending == "would" ||
                       pending == "were" || PositionOf(pending, ' ') > 0 ||
                       InWords<kPlainPendingWords>(pending) || e.WordClass == cls::Verb ||
                       InWords<kBareBaseEndings>(Right(e.CurrentEntryKey, 3));
    return lower_word && !plain ? " the " : " ";
}

} // namespace

Flow Close_Word(Engine& e, Locals& v) {
    // The forms the word's state asks for.
    if (e.PluralFlag > 0) skipping([&] { Make_Plural_Form(e); });
    if (e.Tense > 0) {
        skipping([&] { Make_Past_Form(e); });
        if (e.Tense == 1) SetTag(e, e.TargetIndex, tag::SimplePast);
        if (e.Tense > 1) SetTag(e, e.TargetIndex, tag::PastParticiple);
    }
    v.Joint = PendingJoint(e);

    // A pending phrase whose first word heads the previous slot ("on the" before "on the
    // table"): the previous slot takes the phrase, its own text and the word, and keeps its code.
    const int t = e.TargetIndex;
    v.BlankPos = PositionOf(e.PendingWord, ' ');
    if (e.PendingWord != "to be" && LastCode(e) != code::Verb && t > 2 && v.BlankPos > 0) {
        // then:
        const int p = v.BlankPos;
        if (Left(e.PendingWord, p) == Left(Tgt(e, t - 2), p) && Left(Tgt(e, t - 2), 6) != "to be ") {
            std::string previous = WithoutFirst(Tgt(e, t - 2), p);
            if (StartsWith(previous, "the ")) previous = WithoutFirst(previous, 4);
            WriteW(e, t - 2, e.PendingWord + " " + previous + Tgt(e, t - 1) + Tgt(e, t));
            e.TargetIndex = t - 2;
            return Leave();
        }
    }

    // The pending word goes in front of the word; it stays pending for the next word to see.
    if (!e.PendingWord.empty()) {
        WriteW(e, t, e.PendingWord + v.Joint + Tgt(e, t));
        SetTag(e, t, tag::Prepositional);
    }
    if (G(e, t) > 0) SetTag(e, t, tag::Genitive);
    return EndWithCode(v, stage_flow::ClosingCode(e.WordClass));
}

} // namespace ombrix::stage_11

// Word-sense rules, sixth block: "is", "are" and "women" as fixed words, the word after "of",
// "of" after number words and in "one of", the senses after "to", possessives and articles,
// clause-final plurals, forms of "be" as auxiliaries with the -ing form that follows them, and
// the first look-up of a two-word phrase.
#include "rules/common/analysers_en/word_sense.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// An -ing form after an auxiliary: an -ing adjective, else the verb, which then takes the
/// auxiliary's slot ("is playing" -> one Finnish verb). Answers whether the word is done.
bool Auxiliary_Merge(Engine& e, SenseCall& s) {
    PlainLookUp(e);
    if (KeepIfClass(e, cls::Adjective)) return true;
    CutWord(e, 3);
    Look_Up_English_Verb(e);
    if (Found(e) && e.WordClass == cls::Verb) {
        e.TargetWords.set(e.TargetIndex - 2, TW(e));
        e.TargetIndex -= 2;
        e.ClassCodes = CutRight(e.ClassCodes, 2);
        return true;
    }
    if (Found(e)) Withdraw(e);
    e.LookupKey = s.SavedKey;
    return false;
}

} // namespace

Flow Choose_Sense_Of_Fixed_Words(Engine& e, SenseCall& s) {
    // "is", "are": the Finnish auxiliary.
    if (Word(e) == "is" && NotFound(e)) {
        WriteWord(e, "on", cls::Auxiliary);
        return Flow::Leave;
    }
    if (Word(e) == "are" && NotFound(e)) {
        WriteWord(e, "ovat", cls::Auxiliary);
        return Flow::Leave;
    }
    // "women": the plural of "nainen".
    if (Word(e) == "women" && NotFound(e)) {
        WriteWord(e, "nainen", cls::Noun);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // After "of": a noun or an adjective (the nominal preference stays for the word).
    if (LastCodeIs(e, code::OfLink) && NotFound(e)) {
        e.PreferNominalSense = 1;
        PlainLookUp(e);
        if (WithdrawUnlessNominal(e)) return Flow::Leave;
    }
    // "two of them": "of" is read as "from".
    if (IsNumberWord(e, Word(e)) && Next(e) == "of" && NotFound(e))
        e.SourceWords.set(e.SourceIndex + 2, "from");
    // A kept "to" before an article: the verb.
    if (LastCodeIs(e, code::Preposition) && InWords<kArticles>(Next(e)) && NotFound(e)) {
        if (holds([&] { return PrevTarget(e) == "to"; })) {
            ClassLookUp(e, ":3");
            if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
        }
    }
    // A verb and a kept "to": the verb.
    if (LastCodes(e, 2) == Seq<code::Verb, code::Preposition> && NotFound(e)) {
        if (holds([&] { return (PrevTarget(e) == "to") & !InWords<kArticles>(PrevWord(e)); })) {
            ClassLookUp(e, ":3");
            if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
        }
    }
    // "each one of them": "of" is read as "from".
    if (Next(e) == "one" && AfterNext(e) == "of" && NotFound(e)) e.SourceWords.set(e.SourceIndex + 4, "from");
    // After a possessive determiner: the noun, else the adjective.
    if (e.SourceIndex > 2 && NotFound(e) && InWordsLower<kPossessives>(PrevWord(e))) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
        ClassLookUp(e, ":5");
        if (KeepIfClass(e, cls::Adjective)) return Flow::Leave;
    }
    // After an article: the adjective, else the noun.
    if (e.SourceIndex > 2 && NotFound(e) && InWordsLower<kArticles>(PrevWord(e))) {
        ClassLookUp(e, ":5");
        if (KeepIfClass(e, cls::Adjective)) return Flow::Leave;
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // A verb, "to" and a coordinated slot before it: the verb.
    if (LastCodes(e, 2) == Seq<code::Verb, code::Preposition> && NotFound(e) &&
        holds([&] { return (PrevWord(e) == "to") & (TagBeforePrev(e) == tag::IngClause); })) {
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    // A clause-final word in "s" after a singular noun: a plural noun.
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural == 0 && EndsWith(Word(e), "s") && NotFound(e) &&
        e.SourceIndex + 2 >= e.SourceLast) {
        CutWord(e, 1);
        ClassLookUp(e, ":1");
        if (Found(e) && e.WordClass < cls::Verb) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        if (Found(e)) Withdraw(e);
        e.LookupKey = s.SavedKey;
    }
    // After "is", "are", "am": the previous word counts as an auxiliary.
    if (!LastCodeIs(e, code::Auxiliary) && NotFound(e) && e.SourceIndex > 2) {
        if (InWords<" is are am ">(PrevWord(e))) SetCode(e, Len(e.ClassCodes) - 1, code::Auxiliary);
    }
    // An auxiliary + -ing before "and"/"or": an adjective or a noun.
    if (LastCodeIs(e, code::Auxiliary) && EndsWith(Word(e), "ing") && InWords<" and or ">(Next(e)) &&
        NotFound(e)) {
        ClassLookUp(e, ":5");
        if (Found(e)) return Flow::Leave;
        ClassLookUp(e, ":1");
        if (Found(e)) return Flow::Leave;
        e.LookupKey = s.SavedKey;
    }
    // An auxiliary + -ing: one Finnish verb in the auxiliary's slot.
    if (LastCodeIs(e, code::Auxiliary) && EndsWith(Word(e), "ing") && NotFound(e)) {
        if (Auxiliary_Merge(e, s)) return Flow::Leave;
    }
    // The word and the next word as a dictionary phrase; the source keeps them as typed.
    if (Sep(e) == " " && NotFound(e)) {
        PhraseLookUp(e, Word(e) + " " + LCase(Next(e)));
        if (Found(e)) {
            e.SourceWords.set(e.SourceIndex + 2, Token(e) + " " + Next(e));
            ConsumeWords(e, 1);
            e.LookupKey = LCase(Token(e));
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense

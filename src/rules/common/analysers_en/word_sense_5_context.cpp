// Word-sense rules, fifth block: the end of the block for lower-case words, then the first
// context rules for every word still not found: the noun, verb or adjective sense after "to",
// articles, auxiliaries, "on pakko", "olen", prepositions and possessives; past participles used
// as passives; phrases of a plural first word.
#include "rules/common/analysers_en/word_sense.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// A word in "d" after an article, a preposition or an adjective and "and"/"or", tried as a
/// past participle used as a passive: "the closed door". Answers whether the word is done.
bool Passive_Participle(Engine& e, SenseCall& s) {
    int flag = 0;
    if (holds([&] {
            return InWordsLower<" a an the of from with for in on ">(PrevWord(e)) & EndsWith(Word(e), "d");
        }))
        flag = 1;
    if (holds([&] {
            return (LastCodes(e, 2) ==
                    Seq<code::Adjective, code::Adverbial>)&InWords<" and or ">(PrevWord(e)) &
                   EndsWith(Word(e), "d");
        }))
        flag = 1;
    if (flag == 1 && NotFound(e)) {
        const std::string& k = s.SavedKey;
        const std::string keys[] = {CutRight(k, 1), CutRight(k, 2), CutRight(k, 3) + "y",
                                    CutRight(k, 2) + "ave"};
        for (const std::string& key : keys) {
            if (Found(e)) break;
            e.LookupKey = key;
            ClassLookUp(e, ":3");
        }
    }
    if (Found(e)) {
        SetTag(e, e.TargetIndex, tag::PassiveForm);
        e.Tense = 3;
        return true;
    }
    e.LookupKey = s.SavedKey;
    return false;
}

} // namespace

Flow Choose_Sense_By_Context(Engine& e, SenseCall& s) {
    if (s.LowerCaseBlock) {
        // A verb reading of a word whose line has no verb sense is given up.
        if (InStr(e.DictionaryLine, ":3") == 0 && Found(e)) {
            e.LookupKey = s.SavedKey;
            Withdraw(e);
            e.WordClass = cls::None;
        }
        // One plain look-up, standing only as an adjective.
        if (NotFound(e)) {
            PlainLookUp(e);
            WithdrawUnless(e, cls::Adjective);
        }
        if (Found(e)) return Flow::Leave;
    }
    // "Polish" is the nationality, never the verb.
    if (Token(e) == "Polish" && Found(e)) {
        SetTW(e, "puolalainen");
        return Flow::Leave;
    }
    // The first word before a word in "s": a noun, as it stands or without its last letter.
    if (EndsWith(Next(e), "s") && e.SourceIndex == 1 && NotFound(e)) {
        PlainLookUp(e);
        if (KeepIfNoun(e)) return Flow::Leave;
        PlainLookUp(e, 1);
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // "to" + the word + -ing: the verb.
    if (e.SourceIndex > 2 && NotFound(e) && PrevWord(e) == "to" && EndsWith(Next(e), "ing")) {
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    // An article + the word + a form of "be" or "have": the noun.
    if (e.SourceIndex > 2 && NotFound(e) && InWordsLower<kArticles>(PrevWord(e)) &&
        InList(e.BeHaveForms, Next(e))) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // A question that so far is a verb and a noun, the word before an article: the verb.
    if (e.TargetIndex > 1 && NotFound(e) && e.ClassCodes == Seq<code::Verb, code::Noun> &&
        Src(e, e.SourceLast) == "?" && InWordsLower<kArticles>(Next(e))) {
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    // An auxiliary and a noun so far, the word in -ing: the verb, "playing" as "play".
    if (e.ClassCodes == Seq<code::Auxiliary, code::Noun> && EndsWith(Word(e), "ing") && NotFound(e)) {
        for (const int cut : {3, 1}) {
            CutWord(e, cut);
            ClassLookUp(e, ":3");
            if (Found(e) && e.WordClass == cls::Verb) {
                e.IngFlag = 1;
                return Flow::Leave;
            }
            if (Found(e)) Withdraw(e);
        }
        e.LookupKey = s.SavedKey;
    }
    // -ing after an auxiliary: the verbal noun in "minen", else the verb.
    if (EndsWith(Word(e), "ing") && e.PreviousWordClass == cls::Auxiliary && NotFound(e)) {
        ClassLookUp(e, ":1");
        if (Found(e) && e.WordClass < cls::Verb && EndsWith(TW(e), "minen")) return Flow::Leave;
        if (Found(e)) Withdraw(e);
        CutWord(e, 3);
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
        e.LookupKey = s.SavedKey;
    }
    // After "on pakko": the verb.
    if (holds([&] { return (PrevTarget(e) == "on pakko") & NotFound(e); })) {
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    // -ing after "olen", "olet", "olemme": the verb's stem in the source, the -ing in the flag.
    if (e.TargetIndex > 1 && NotFound(e) &&
        holds([&] { return InWordsLower<" olen olet olemme ">(PrevTarget(e)); }) &&
        EndsWith(Word(e), "ing")) {
        PlainLookUp(e, 3);
        if (Found(e) && e.WordClass == cls::Verb) {
            CutWord(e, 3);
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
            e.IngFlag = 1;
            return Flow::Leave;
        }
        if (Found(e)) return Flow::Leave;
        Look_Up_English_Verb(e);
        if (Found(e) && e.WordClass != cls::Verb) return Flow::Leave;
        if (Found(e)) Withdraw(e);
    }
    // After "on pakko" in any case: the verb, any hit kept.
    if (holds([&] { return (LCaseEquals(PrevTarget(e), "on pakko")) & NotFound(e); })) {
        ClassLookUp(e, ":3");
        if (Found(e)) return Flow::Leave;
    }
    // A verb, "to" and a pronoun-tagged slot before it: the noun.
    if (LastCodes(e, 2) == Seq<code::Verb, code::Preposition> && NotFound(e) &&
        holds([&] { return (PrevTarget(e) == "to") & (TagBeforePrev(e) == tag::SubjectPronoun); })) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // A word in "d": the noun first.
    if (EndsWith(Word(e), "d") && NotFound(e)) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // Between an article and a preposition: the noun.
    if (holds([&] {
            return InWordsLower<kArticles>(PrevWord(e)) & InWords<" as to in on for from with ">(Next(e)) &
                   NotFound(e);
        })) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // A past participle used as a passive.
    if (Passive_Participle(e, s)) return Flow::Leave;
    // A plural first word of a phrase of two or three words: "brothers in law".
    if (EndsWith(Word(e), "s") && NotFound(e)) {
        const std::string two = CutRight(Word(e), 1) + " " + LCase(Next(e));
        PhraseLookUp(e, two);
        if (Found(e)) {
            ConsumeWords(e, 1);
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        PhraseLookUp(e, two + " " + LCase(AfterNext(e)));
        if (Found(e)) {
            ConsumeWords(e, 2);
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    // After a noun with a plural subject, before a word in "s": the noun.
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && EndsWith(Next(e), "s") && NotFound(e)) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // After a kept "to", before a preposition: the verb.
    if (LastCodeIs(e, code::Preposition) && IsCasePreposition(e, Next(e)) && NotFound(e)) {
        if (holds([&] { return PrevTarget(e) == "to"; })) {
            ClassLookUp(e, ":3");
            if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
        }
    }
    // After any other preposition: the noun.
    if (LastCodeIs(e, code::Preposition) && NotFound(e)) {
        if (holds([&] { return PrevTarget(e) != "to"; })) {
            ClassLookUp(e, ":1");
            if (KeepIfNoun(e)) return Flow::Leave;
        }
    }
    // After an article's code: the noun.
    if (LastCodeIs(e, code::Article) && NotFound(e)) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // After a possessive and a noun: the noun.
    if (LastCodes(e, 2) == Seq<code::Possessive, code::Noun> && NotFound(e)) {
        ClassLookUp(e, ":1");
        if (KeepIfNoun(e)) return Flow::Leave;
    }
    // Before a possessive determiner, or after "kuka" (who): the verb.
    if (holds([&] { return NotFound(e) & (InWords<kPossessives>(Next(e)) | (PrevTarget(e) == "kuka")); })) {
        ClassLookUp(e, ":3");
        if (KeepIfClass(e, cls::Verb)) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense

// Word-sense rules, fourth block: words at the end of a clause and one-word sentences, -ing after
// "when" or "after", two names kept as they are, "has to" as "on pakko", irregular past forms,
// and the opening of the block for words that begin with a lower-case letter.
#include "rules/common/analysers_en/word_sense.h"
#include "rules/en_fi/chain/state.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_en::word_sense {

namespace {

/// Two capitalised names that are also ordinary Finnish words (a surname and a company name):
/// copied unchanged, never translated as the words.
constexpr std::string_view kKeptNames[] = {"Kivi", "Nokia"};

/// A word before punctuation or alone in its sentence: looked up, analysed, else copied as a
/// name.
Flow Clause_Final_Word(Engine& e) {
    PlainLookUp(e);
    if (Found(e)) return Flow::Leave;
    Analyse_English_Affixes(e);
    if (NotFound(e)) {
        NewSlot(e, Token(e));
        e.WordFound = 1;
        e.WordClass = cls::ProperNoun;
        return Flow::Leave;
    }
    if (e.PreferVerbSense > 0 && e.WordClass != cls::Verb) Withdraw(e);
    if (Found(e) && e.PreferNominalSense > 0 && e.Tense == 0 && e.WordClass > cls::ProperNoun) Withdraw(e);
    if (e.SourceLast > 2 && Found(e)) return Flow::Leave;
    // A sentence of one word: the affix analysis's guess gives way to the preferred class.
    if (Found(e)) Withdraw(e);
    ClassLookUp(e, e.PreferVerbSense > 0 ? ":3" : ":1");
    if (ToFinnish(e) && Found(e) && TW(e) == "saada") SetTW(e, "hakea");
    if (Found(e) && e.WordClass == cls::Verb && e.SourceIndex > 2 &&
        holds([&] { return InWordsLower<kArticles>(PrevWord(e)); }))
        Withdraw(e);
    return Found(e) ? Flow::Leave : Flow::GoOn;
}

/// The block for a word that begins with a lower-case letter: verb readings by the previous
/// codes. None of its steps leaves.
void Lower_Case_Block(Engine& e, SenseCall& s) {
    s.SavedKey = e.LookupKey;
    // Before a number, after a noun: "costs 5".
    if (LastCodeIs(e, code::Noun) && NotFound(e) && Val(Next(e)) > 0) Look_Up_English_Verb(e);
    // After a single noun that opens the sentence.
    if (e.ClassCodes == code::Noun && NotFound(e) && e.SourceIndex > 5) Look_Up_English_Verb(e);
    // -ing after an auxiliary.
    if (EndsWith(Word(e), "ing") && LastCodeIs(e, code::Auxiliary) && NotFound(e)) Look_Up_English_Verb(e);
    // After a noun that followed an article.
    if (LastCodeIs(e, code::Noun) && NotFound(e) && e.SourceIndex - 2 == EnFiChain(e).ArticledWordIndex)
        Look_Up_English_Verb(e);
    // A long -ing form somewhere after an auxiliary.
    if (EndsWith(Word(e), "ing") && Len(Word(e)) > 6 && NotFound(e) && e.TargetIndex > 1 &&
        FindClassCode(e.ClassCodes, code::Auxiliary) > 0 && !TW(e).empty()) {
        Look_Up_English_Verb(e);
        if (Found(e)) e.IngFlag = 1;
    }
    // Short words are not read as verbs here.
    if (Len(Word(e)) < 3 && Found(e)) {
        Withdraw(e);
        e.WordClass = cls::None;
        e.LookupKey = s.SavedKey;
    }
}

} // namespace

Flow Choose_Sense_Of_Clause_Final_Words(Engine& e, SenseCall& s) {
    // Before punctuation, or a sentence of one word.
    if (NotFound(e) && ((ToFinnish(e) && Sep(e) != " ") || e.SourceLast < 3)) {
        if (Clause_Final_Word(e) == Flow::Leave) return Flow::Leave;
    }
    // -ing after "when" or "after".
    if (EndsWith(Word(e), "ing") && e.TargetIndex > 1 && NotFound(e) &&
        holds([&] { return InWords<" when after ">(PrevWord(e)); })) {
        PlainLookUp(e, 3);
        if (NotFound(e)) PlainLookUp(e, 3, "e");
        if (WithdrawUnless(e, cls::Verb)) {
            e.WordClass = cls::ClauseEndVerb;
            return Flow::Leave;
        }
    }
    // The kept names.
    for (const std::string_view name : kKeptNames) {
        if (Token(e) == name) {
            WriteWord(e, Token(e), cls::ProperNoun);
            return Flow::Leave;
        }
    }
    // "has got to", "has to": "on pakko".
    if (InWords<" has have ">(Word(e)) && Next(e) == "got" && AfterNext(e) == "to") {
        WriteWord(e, "on pakko", cls::Adverbial);
        ConsumeWords(e, 2);
        return Flow::Leave;
    }
    if (InWords<" has have ">(Word(e)) && Next(e) == "to") {
        // A dictionary phrase that begins so ("has to do with") is left to the phrase rules.
        if (!InBucket(e, Word(e) + " to ")) {
            WriteWord(e, "on pakko", cls::Adverbial);
            ConsumeWords(e, 1);
            return Flow::Leave;
        }
    }
    // After "not": the verb (a hit stays).
    if (e.TargetIndex > 1 && NotFound(e) && holds([&] { return PrevWord(e) == "not"; }))
        Look_Up_English_Verb(e);
    // A two-word phrase with a plural second word: "tennis shoes" as "tennis shoe".
    if (EndsWith(Next(e), "s") && NotFound(e)) {
        s.SavedKey = e.LookupKey;
        PhraseLookUp(e, Word(e) + " " + LCase(Next(e)), 1);
        if (Found(e)) {
            ConsumeWords(e, 1);
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        e.LookupKey = s.SavedKey;
    }
    // An irregular past form or participle: the base form as a verb; the word ends here either
    // way (a base form left in the key is looked up again by the caller).
    if (ToFinnish(e) && NotFound(e)) {
        e.Tense = 0;
        std::string base;
        e.Tense = Find_Irregular_Verb(e, Word(e), base);
        if (e.Tense > 0) {
            e.LookupKey = base;
            Look_Up_English_Verb(e);
            return Flow::Leave;
        }
    }
    // Words that begin with a lower-case letter.
    if (Left(Token(e), 1) == LCase(Left(Token(e), 1)) && NotFound(e)) {
        s.LowerCaseBlock = true;
        Lower_Case_Block(e, s);
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_en::word_sense

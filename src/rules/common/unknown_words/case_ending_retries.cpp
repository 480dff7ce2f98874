// Retries for a word still untranslated: a case ending held back as a preposition with the stem
// split in two, a letter typed three times, and a capitalised genitive name.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

namespace {

/// Genitive forms of a first part, each tried on the part while nothing is found.
struct GenitiveHead {
    std::string_view ending;
    int cut;
    std::string_view base_ending;
};
constexpr GenitiveHead kGenitiveHeads[] = {
    {"en", 2, "i"},    // kiven -> kivi
    {"n", 1, ""},      // talon -> talo
    {"nnan", 3, "ta"}, // kunnan -> kunta
    {"don", 3, "to"},  // aidon -> aito
};

/// The hyphenated-word analysis for a key with a hyphen, then the inflection analysis, while
/// nothing is found.
void Analyse_Part(Engine& e) {
    if (!Found(e) && InStr(e.LookupKey, "-") > 0) Translate_Finnish_Hyphen_Word(e);
    if (!Found(e)) Analyse_Inflection(e);
}

/// The stem before a case ending split into two known words, longest first part first, both
/// parts of at least three characters; the ending's preposition waits for the next word.
Flow Split_Stem_Before_Case_Ending(Engine& e) {
    e.ListPos = InStr(e.FinnishCaseEndings, " " + Right(e.LookupKey, 3) + " ");
    if (e.ListPos == 0) return Flow::GoOn;
    e.MatchPos = InStr(e.ListPos + 1, e.FinnishCaseEndings, " ");
    e.LookupKey = CutRight(e.LookupKey, 3);
    e.WorkWord = e.LookupKey;
    e.PendingWord = AlignedPreposition(e, e.ListPos, e.MatchPos);
    e.CutLength = Len(e.LookupKey) - 3;
    for (e.SplitPos = e.CutLength; e.SplitPos >= 3; --e.SplitPos) {
        e.LookupKey = Left(e.WorkWord, e.SplitPos);
        LookUp(e, 0);
        for (const GenitiveHead& g : kGenitiveHeads)
            if (!Found(e) && EndsWith(e.LookupKey, g.ending)) LookUp(e, g.cut, std::string(g.base_ending));
        if (!Found(e)) continue;
        e.LookupKey = DropFirst(e.WorkWord, e.SplitPos);
        LookUp(e, 0);
        Analyse_Part(e);
        if (Found(e)) {
            e.TargetWords.set(e.TargetIndex - 1, Tgt(e, e.TargetIndex - 1) + " " + Slot(e));
            e.TargetIndex -= 1;
            // The preposition again: the analyses of the second part may have changed it.
            e.MatchPos = InStr(e.ListPos + 1, e.EnglishCasePrepositions, " ");
            e.PendingWord = AlignedPreposition(e, e.ListPos, e.MatchPos);
            return Flow::Leave;
        }
        e.WordFound = 0;
        GiveUpPart(e);
    }
    return Flow::GoOn;
}

/// A letter typed three times: one of the three is dropped and the word looked up again. Only
/// three characters of the word count; the end of the word is no letter.
Flow Retry_Tripled_Letter(Engine& e) {
    e.PendingWord.clear();
    e.LookupKey = Lower(e);
    const int length = Len(e.LookupKey);
    for (e.SplitPos = 1; e.SplitPos <= length; ++e.SplitPos) {
        if (e.SplitPos + 2 > Len(e.LookupKey)) break;
        const std::string three = Mid(e.LookupKey, e.SplitPos, 3);
        if (three[0] != three[1] || three[1] != three[2]) continue;
        e.LookupKey = Left(e.LookupKey, e.SplitPos) + Mid(e.LookupKey, e.SplitPos + 2);
        LookUp(e, 0);
        Analyse_Part(e);
        if (Found(e)) return Flow::Leave;
    }
    return Flow::GoOn;
}

/// A capitalised word in -n after the sentence's first word, before the word it belongs to: the
/// genitive of a name, written as typed without "n" or "in".
Flow Write_Genitive_Name(Engine& e) {
    const std::string word = Token(e);
    if (e.SourceIndex <= 1 || !MayBeGenitiveName(e) || LastChars(word, 1) != "n") return Flow::GoOn;
    e.CutLength = EndsWith(word, "in") ? 2 : 1;
    Write(e, Left(word, Len(e.LookupKey) - e.CutLength), cls::ProperNoun);
    e.GenitiveMarks.set(e.TargetIndex, 1);
    return Flow::Leave;
}

} // namespace

Flow Apply_Case_Ending_Retries(Engine& e) {
    if (Split_Stem_Before_Case_Ending(e) == Flow::Leave) return Flow::Leave;
    if (Retry_Tripled_Letter(e) == Flow::Leave) return Flow::Leave;
    return Write_Genitive_Name(e);
}

} // namespace ombrix::unknown_words

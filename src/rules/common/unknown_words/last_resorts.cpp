// The last resorts for a word that no stage translated: a name's case ending becomes a held-back
// preposition, a capitalised English word in "n" a genitive name, and any other word is copied
// as typed (the sentence's end lists the words its translation left untranslated).
#include "driver/driver.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

void Write_Unsplit_Word(Engine& e) {
    e.LookupKey = Lower(e);

    // A listed Finnish case ending on a name (in Finnish text a capital inside the sentence): the
    // name without it, and the ending's preposition held back. Any other Finnish word cut so
    // would be a fragment ("kansio" of "kansiossa"), no translation: it is copied as typed below.
    e.MatchPos = InStr(e.FinnishCaseEndings, " " + Right(e.LookupKey, 3) + " ");
    if (e.MatchPos > 0 && (!SourceIsFinnish(e) || (e.SourceIndex > 2 && StartsWithCapital(e)))) {
        e.ListPos = InStr(e.MatchPos + 1, e.EnglishCasePrepositions, " ");
        assign(e.PendingWord,
               [&] { return Trim(Mid(e.EnglishCasePrepositions, e.MatchPos, e.ListPos - e.MatchPos)); });
        std::string stem = CutRight(e.LookupKey, 3);
        if (EndsWith(stem, "i")) stem = CutRight(stem, 1);
        e.LookupKey = stem;
        Write(e, stem, cls::ProperNoun);
        return;
    }
    // Before a Finnish target a capitalised word in "n" is a name in the genitive.
    if (TargetIsFinnish(e) && StartsWithCapital(e) && EndsWith(e.LookupKey, "n")) {
        e.GenitiveCut = EndsWith(Token(e), "in") ? 2 : 1;
        Write(e, CutRight(Token(e), e.GenitiveCut), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return;
    }
    // A look-up for the dictionary window is no translation: the word stays unfound there (the
    // window says so).
    if (e.SingleWordMode > 0) return;
    Write(e, Token(e), cls::ProperNoun);
}

} // namespace ombrix::unknown_words

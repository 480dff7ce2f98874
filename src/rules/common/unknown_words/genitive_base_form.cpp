// The base form behind a Finnish genitive or compound stem, for a part of a compound.
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/common/unknown_words/stages.h"

namespace ombrix {

using namespace word_stage;

void Look_Up_Genitive_Base_Form(Engine& e) {
    // -sen: the genitive of a noun in -nen (ihmisen -> ihminen).
    if (EndsWith(e.LookupKey, "sen")) LookUp(e, 3, "nen");
    // -jen: a genitive plural (kirjojen -> kirja), else the ending dropped.
    if (!Found(e) && EndsWith(e.LookupKey, "jen")) {
        LookUp(e, 4, "a");
        if (!Found(e)) LookUp(e, 3);
    }
    // -ksen: the genitive of a noun in -s (vastauksen -> vastaus).
    if (!Found(e) && EndsWith(e.LookupKey, "ksen")) LookUp(e, 4, "s");
    // -s: the compound stem of a noun in -nen (ihmis -> ihminen).
    if (!Found(e) && EndsWith(e.LookupKey, "s")) LookUp(e, 1, "nen");
    // -in: a noun in a double consonant and "i" (kaapin -> kaappi).
    if (!Found(e) && EndsWith(e.LookupKey, "in")) {
        const std::string genitive = e.LookupKey;
        const std::string stem = CutRight(genitive, 2);
        e.LookupKey = stem + Right(stem, 1) + "i";
        LookUp(e, 0);
        e.LookupKey = genitive;
    }
}

} // namespace ombrix

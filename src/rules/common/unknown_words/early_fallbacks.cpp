// The first stages of the unknown-word fall-back: -laiskone and -laisen, unknown English words,
// hyphenated Finnish words, the length guard and the prefix "vale" (fake).
#include "core/do_events.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/unknown_words/stages.h"
#include "rules/vocabulary.h"

namespace ombrix::unknown_words {

using namespace word_stage;

Flow Translate_Lais_Endings(Engine& e) {
    // -laiskone: a plane of the origin that the -lainen adjective names.
    if (EndsInOneOf(e, " laiskone l\xE4iskone ")) {
        LookUp(e, 5, "nen");
        if (Found(e)) {
            Append(e, " plane");
            e.WordClass = cls::Noun;
            e.WordFound = 1;
            return Flow::Leave;
        }
    }
    // -laisen: the genitive of a person of a place; the place is written as it stands.
    if (EndsInOneOf(e, " laisen l\xE4isen ")) {
        e.TargetIndex += 1;
        SetSlot(e, CutRight(e.LookupKey, 6));
        e.WordFound = 1;
        e.WordClass = cls::Noun;
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

Flow Apply_English_Word_Fallbacks(Engine& e) {
    // A "g" typed for a "c".
    e.SavedWord = e.LookupKey;
    const int g = InStr(e.LookupKey, "g");
    if (g > 0) {
        e.LookupKey[static_cast<size_t>(g - 1)] = 'c';
        LookUp(e, 0);
        if (Found(e)) return Flow::Leave;
    }
    // A preposition that the look-up kept for a Finnish case stays as it is.
    if (e.WordClass == cls::Preposition && !Found(e)) {
        Write(e, e.LookupKey, cls::Preposition);
        return Flow::Leave;
    }
    if (IsCasePreposition(e, e.LookupKey) && !Found(e)) {
        Write(e, e.LookupKey, cls::Preposition);
        return Flow::Leave;
    }
    // A capitalised unknown word is a name, kept as typed.
    if (StartsWithCapital(e)) {
        Write(e, Token(e), cls::ProperNoun);
        return Flow::Leave;
    }
    e.LookupKey = e.SavedWord;
    return Flow::GoOn;
}

Flow Translate_Hyphenated_Finnish_Word(Engine& e) {
    if (InStr(e.LookupKey, "-") > 0) {
        Translate_Finnish_Hyphen_Word(e);
        if (Found(e)) return Flow::Leave;
    }
    e.LookupKey = Lower(e);
    return Flow::GoOn;
}

Flow Refuse_Unsplittable_Key(Engine& e) {
    return InStr(e.LookupKey, " ") > 0 || Len(e.LookupKey) < 7 ? Flow::Leave : Flow::GoOn;
}

Flow Translate_Fake_Prefix(Engine& e) {
    DoEvents(e);
    e.SavedWord = e.LookupKey;
    if (FirstChars(e.LookupKey, 4) == "vale") {
        e.LookupKey = DropFirst(e.LookupKey, 4);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Inflection(e);
        if (Found(e)) {
            SetSlot(e, "fake " + Slot(e));
            return Flow::Leave;
        }
    }
    e.LookupKey = e.SavedWord;
    return Flow::GoOn;
}

} // namespace ombrix::unknown_words

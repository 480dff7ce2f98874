// Adessive phrases: an owner in -lla/-llä followed by a form of "olla" becomes the English subject
// with its verb phrase ("Talolla on ollut" -> "the house has been"); any other adessive word gets
// its English preposition. The last step of the case-ending analysis.
#include "rules/common/base_forms/adessive_lists.h"
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/en_fi/place_names.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

/// A plural owner is made plural before a verb phrase is added to it.
void Owner_Plural_Step(Engine& e) {
    if (e.PluralFlag > 0) {
        Make_Plural_Form(e);
        e.PluralFlag = 0;
    }
}

/// The verb phrase by the owner's number (a plural owner is made plural first).
std::string By_Owner_Number(Engine& e, const char* singular, const char* plural) {
    if (e.PluralFlag == 0) return singular;
    Owner_Plural_Step(e);
    return plural;
}

/// The owner is the subject now: it takes no preposition.
Flow Close_Possession(Engine& e) {
    e.WordClass = cls::Adverbial;
    e.PendingWord.clear();
    return Flow::Leave;
}

/// The verb token `k` places ahead is emptied: the driver then passes it without a word.
void Empty_Source(Engine& e, int k) {
    e.SourceWords.set(e.SourceIndex + k, "");
}

/// An adessive adjective before an adessive noun ("isolla talolla") becomes one slot with it:
/// the adjective's held "on" and article go, the noun's translation follows.
void Merge_With_Adjective(Engine& e) {
    std::string adjective;
    if (!assign(adjective, [&] { return e.TargetWords[e.TargetIndex - 2]; })) return;
    // Only the held preposition is cut off, never the start of a word.
    if (Left(adjective, 3) == "on ") adjective = Mid(adjective, 4);
    if (Left(adjective, 4) == "the ") adjective = Mid(adjective, 5);
    e.TargetWords[e.TargetIndex - 2] = adjective + " " + Target(e);
    e.TargetIndex -= 2;
    assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
}

/// An owner with a form of "olla" after it; the preposition "on" for other adessive words.
Flow Possession_Rules(Engine& e, const std::string& word) {
    const std::string& key = e.LookupKey;

    // "on" with a participle in -vaa/-ava after it describes the thing: "with".
    if (IsAdessive(key) && Next(e) == "on" && LastIn(WordAfterNext(e), 3, " vaa v\xE4\xE4 ")) {
        e.PendingWord = "with";
        return Flow::Leave;
    }
    // owner + "oli ollut" -> "had been"
    if (IsAdessive(key) && Next(e) == "oli ollut") {
        Owner_Plural_Step(e);
        Target(e) += " had been";
        e.SourceIndex += 2;
        return Close_Possession(e);
    }
    // owner + "ei ollut" -> "did not have"
    if (IsAdessive(key) && Next(e) == "ei ollut") {
        Owner_Plural_Step(e);
        Target(e) += " did not have";
        e.SourceIndex += 2;
        return Close_Possession(e);
    }
    // The same after a participle in -ava; "oltava" (must) and "ikävä" (missing) have their own
    // rules below and are no participles here.
    if (IsAdessive(key) && Next(e) == "on" && LastIn(WordAfterNext(e), 3, " ava \xE4v\xE4 ") &&
        !InList(" oltava ik\xE4v\xE4 ", WordAfterNext(e))) {
        e.PendingWord = "with";
        return Flow::Leave;
    }

    if (!IsAdessive(word)) return Flow::GoOn;

    // owner + "ei" + a verb other than "ole" -> "does not have"
    if (Next(e) == "ei" && WordAfterNext(e) != "ole") {
        const std::string text = e.PluralFlag == 0 ? "does not have" : "do not have";
        Fix_Target_Case_And_Number(e);
        Target(e) = Target(e) + " " + text;
        e.SourceIndex += 2;
        return Close_Possession(e);
    }
    // owner + "on oltava" -> "a ... must have"
    if (Next(e) == "on" && WordAfterNext(e) == "oltava") {
        const std::string first = Left(Target(e), 1);
        std::string article = !first.empty() && InStr("aeiou", first) > 0 && e.PluralFlag == 0 ? "an " : "a ";
        if (e.PluralFlag > 0) {
            Owner_Plural_Step(e);
            article = "the ";
        }
        Target(e) = article + Target(e) + " must have";
        e.SourceIndex += 4;
        return Close_Possession(e);
    }
    // Perfect and negative forms of "olla" in one token: the token is emptied.
    if (Next(e) == "on ollut") {
        Target(e) += By_Owner_Number(e, " has been", " have been");
        Empty_Source(e, 2);
        return Close_Possession(e);
    }
    if (Next(e) == "ei ole ollut") {
        Target(e) += By_Owner_Number(e, " has not been", " have not been");
        Empty_Source(e, 2);
        return Close_Possession(e);
    }
    if (Next(e) == "ei ole en\xE4\xE4") {
        Target(e) += By_Owner_Number(e, " no longer has", " no longer have");
        Empty_Source(e, 2);
        return Close_Possession(e);
    }
    // "ei ole" three words ahead: the two words between stay for the driver.
    if (Src(e, e.SourceIndex + 6) == "ei ole") {
        Target(e) += By_Owner_Number(e, " does not have", " do not have");
        Empty_Source(e, 6);
        return Close_Possession(e);
    }
    // owner + "ei ole" -> "hasn't", "ei ole varaa" -> "cannot afford"
    if (Next(e) == "ei ole") {
        Owner_Plural_Step(e);
        if (WordAfterNext(e) == "varaa") {
            Target(e) += " cannot afford";
            e.SourceIndex += 4;
        } else {
            Target(e) += " hasn't";
            e.SourceIndex += 2;
        }
        return Close_Possession(e);
    }
    // An adessive adjective before this word joins it.
    if (holds([&] {
            return LastCode(e) == code::Adjective && e.PreviousPendingWord == "on" &&
                   Trim(e.TargetWords[e.TargetIndex - 1]).empty() && IsAdessive(Prev(e));
        }))
        Merge_With_Adjective(e);
    // "olevan" after an adessive is read as "on".
    if (Trim(Next(e)) == "olevan") e.SourceWords.set(e.SourceIndex + 2, "on");

    // The default preposition; before punctuation or at the sentence end it stands, but a place
    // name (a proper noun, capitalised inside the sentence) takes "in" ("K�vin Tampereella.": "in
    // Tampere"), and so does an open place that Finnish is on ("Py\xF6r\xE4ni on pihalla.": "in the
    // yard").
    e.PendingWord = "on";
    if (!Trim(Sep(e)).empty() || e.SourceIndex + 2 >= e.SourceLast) {
        if (e.TargetIndex > 1 && IsCapitalised(word) && e.WordClass == cls::ProperNoun) e.PendingWord = "in";
        if (Is_Open_Place_Noun(e.CurrentEntryKey)) e.PendingWord = "in";
        return Flow::Leave;
    }

    // owner + "ole" -> "has"
    if (Next(e) == "ole") {
        Owner_Plural_Step(e);
        Target(e) += " has";
        e.SourceIndex += 2;
        return Close_Possession(e);
    }
    // owner + "on voitu" -> "had"
    if (Next(e) == "on" && WordAfterNext(e) == "voitu") {
        Owner_Plural_Step(e);
        Target(e) += " had";
        e.SourceIndex += 4;
        return Close_Possession(e);
    }
    // owner + "oltava" -> "should have"; a plural owner keeps its plural flag
    if (Next(e) == "oltava") {
        if (e.PluralFlag > 0) {
            Make_Plural_Form(e);
            e.PluralFlag = 1;
        }
        Target(e) += " should have";
        e.SourceIndex += 2;
        return Close_Possession(e);
    }
    return Flow::GoOn;
}

/// The preposition of an adessive word, and "at" before a table for every case.
void Preposition_Rules(Engine& e, const std::string& word) {
    // By car, by train.
    if (IsAdessive(word) && InList(kVehicles, e.CurrentEntryKey)) e.PendingWord = "by";
    // Before "ei" or "on": "on", but "ikävä" (missing someone) takes none, stones take "with".
    if (IsAdessive(word) && InList(" ei on ", Next(e))) {
        e.PendingWord = "on";
        if (WordAfterNext(e) == "ik\xE4v\xE4") {
            e.PendingWord.clear();
            return;
        }
        if (word == "kivill\xE4") {
            e.PendingWord = "with";
            return;
        }
    }
    // An adjective in -less: "with".
    if (IsAdessive(word) && e.TargetIndex > 2 && EndsWith(Target(e), "less") &&
        e.WordClass == cls::Adjective) {
        e.PendingWord = "with";
        return;
    }
    if (LastChars(word, 8) == "murhalla") {
        e.PendingWord = "with";
        return;
    }
    // After another adessive word the preposition its translation begins with.
    if (IsAdessive(word) && e.TargetIndex > 2 && holds([&] { return IsAdessive(Prev(e)); })) {
        const std::string& t = Target(e);
        const char* chosen = StartsWith(t, "by ")                                   ? "by"
                             : StartsWith(t, "in ")                                 ? "in"
                             : StartsWith(t, "on ")                                 ? "on"
                             : StartsWith(t, "with ")                               ? "with"
                             : EndsWith(t, "less") && e.WordClass == cls::Adjective ? "with"
                                                                                    : nullptr;
        if (chosen != nullptr) {
            e.PendingWord = chosen;
            return;
        }
    }
    if (LastIn(word, 5, " milla mill\xE4 ")) e.PendingWord = "in";
    // "on" + blank + "ei ole ollut" -> "has not had"
    if (e.PendingWord == "on"sv && Trim(Next(e)).empty() && WordAfterNext(e) == "ei ole ollut") {
        std::string text = "has not had";
        if (e.PluralFlag > 0) {
            Make_Plural_Form(e);
            text = "have not had";
        }
        e.PluralFlag = 0;
        Target(e) = Target(e) + " " + text;
        e.WordClass = cls::Other;
        e.PendingWord.clear();
        e.SourceIndex += 4;
        return;
    }
    // On an island: "on" stands.
    if (e.PendingWord == "on"sv && e.CurrentEntryKey == "saari"sv) return;
    if (e.PendingWord == "on"sv) {
        int cut = 0;
        std::string ending;
        Choose_Preposition_For_Adessive(e, cut, ending);
        // By the number: "by two".
        if (InList(e.NumberWords, Target(e))) e.PendingWord = "by";
    }
    e.PendingWord = Trim(e.PendingWord);
    if (word == "tiskill\xE4") e.PendingWord = "at";
    // At a table.
    if (Target(e) == "table" && e.PendingWord == "in"sv) e.PendingWord = "at";
    if (LastChars(Target(e), 6) == " table" && e.PendingWord == "in"sv) e.PendingWord = "at";
    // Instruments: "with".
    if (LastIn(word, 8, kInstrumentEndingsLong) && e.PendingWord == "on"sv) e.PendingWord = "with";
    if (InList(kInstrumentWords, word) && e.PendingWord == "on"sv) e.PendingWord = "with";
}

void Translate_Adessive(Engine& e) {
    // A capitalised "Ei" after the word reads as the verb.
    if (Next(e) == "Ei") e.SourceWords.set(e.SourceIndex + 2, "ei");
    if (!Found(e)) return;
    const std::string word = Token(e);
    e.LookupKey = LCase(word);
    if (Possession_Rules(e, word) == Flow::Leave) return;
    Preposition_Rules(e, word);
}

} // namespace

} // namespace ombrix::base_forms

namespace ombrix {

void Translate_Adessive_Phrase(Engine& e) {
    clear_fault();
    base_forms::Translate_Adessive(e);
}

} // namespace ombrix

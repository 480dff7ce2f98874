// Pass rules, fifth block: words chosen by the previous word's code or their neighbours ("mine",
// "live", "back", "second"), "may" after a pronoun, a possessive pronoun after "of" ("a friend of
// hers"), decades, ages, yearly amounts and billions, a few fixed words, and words that open a
// dictionary phrase, which are left to the word stage.
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// "a friend of hers": the noun moves into the slot of "of" and the English determiner takes
/// the noun's slot, for the rule chain to turn into the Finnish possessive.
Exit Move_Possessive_Before_Noun(Engine& e, std::string_view determiner) {
    const int noun_slot = e.TargetIndex - 3;
    SetTgt(e, e.TargetIndex - 1, Tgt(e, noun_slot));
    SetTgt(e, noun_slot, std::string(determiner));
    e.TargetIndex -= 1;
    e.ClassCodes = CutRight(e.ClassCodes, 4) + "98";
    e.WordFound = 1;
    e.WordClass = cls::Noun;
    return Exit::Emitted;
}

/// "1960s": the decade as a year count; after "early", "mid" or "late" it goes in front of that
/// word's translation, in its slot.
Exit Translate_Decade_Word(Engine& e, const std::string& number) {
    Emit(e, number + " vuosi", cls::Noun);
    if (LastCodeIs(e, code::Adjective) &&
        holds([&] { return InWords<kDecadeQualifiers>(Src(e, e.SourceIndex - 2)); })) {
        const int qualifier_slot = e.TargetIndex - 2;
        SetTgt(e, qualifier_slot, Tgt(e, e.TargetIndex) + " " + Tgt(e, qualifier_slot));
        e.TargetIndex -= 2;
        e.ClassCodes = CutRight(e.ClassCodes, 2);
    }
    return Exit::Emitted;
}

/// A capitalised word that opens a two- or three-word dictionary entry is left to the word
/// stage, which finds the entry; the key is the word again either way.
bool Opens_Capitalised_Phrase(Engine& e) {
    std::string& key = e.LookupKey;
    const std::string word = key;
    const std::string pair = word + " " + LCase(Src(e, e.SourceIndex + 2));
    key = pair;
    LookUp(e, 0);
    bool opens = false;
    if (e.WordFound > 0) {
        Withdraw(e);
        opens = true;
    } else if (InBucket(e, pair + " ")) {
        opens = true;
    } else {
        key = pair + " " + LCase(Src(e, e.SourceIndex + 4));
        LookUp(e, 0);
        if (e.WordFound > 0) {
            Withdraw(e);
            opens = true;
        }
    }
    key = word;
    return opens;
}

} // namespace

Exit Apply_Context_Word_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // "mine" after a verb is "minun".
    if (key == "mine" && LastCodeIs(e, code::Verb) && holds([&] { return !InWords<kArticles>(Prev(e)); })) {
        Emit(e, "minun", cls::Other);
        return Exit::Emitted;
    }
    // "live" after an adjective is the verb.
    if (key == "live" && LastCodeIs(e, code::Adjective)) {
        Emit(e, "el\xE4\xE4", cls::Verb);
        return Exit::Emitted;
    }
    // "the people concerned" at the sentence end (a last word without punctuation after it counts).
    if (key == "concerned" && LastCodeIs(e, code::Noun) && i + 2 >= e.SourceLast) {
        Emit(e, "mukana", cls::Other);
        return Exit::Emitted;
    }
    // "he may": "ehkä" takes the pronoun's slot, and the pronoun becomes the current word.
    if (key == "may" && LastCodeIs(e, code::Pronoun)) {
        SetSrc(e, i, Prev(e));
        AssignLower(key, Src(e, i));
        SetTgt(e, e.TargetIndex - 1, "ehk\xE4");
        SetCode(e, e.TargetIndex - 1, code::Other);
    }
    if (Src(e, i) == "Liberal") {
        Emit(e, "liberaali", cls::Noun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Liberals") {
        Emit(e, "liberaali", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    if (key == "commons") {
        Emit(e, "alahuone", cls::Noun);
        return Exit::Emitted;
    }
    // "capital of" something is money.
    if (key == "capital" && LastCodeIs(e, code::OfLink)) {
        Emit(e, "p\xE4\xE4oma", cls::Noun);
        return Exit::Emitted;
    }
    // A noun, "of" and a possessive pronoun: "a friend of hers".
    if (EndsWith(e.ClassCodes, Seq<code::Noun, code::OfLink>)) {
        for (const PossessivePronoun& p : kPossessivePronouns)
            if (key == p.pronoun) return Move_Possessive_Before_Noun(e, p.determiner);
    }
    // "1960s": a decade.
    if (EndsWith(key, "s") && Val(CutRight(key, 1)) != 0)
        return Translate_Decade_Word(e, CutRight(key, 1));
    // "man in his 50s": an age given by decade.
    if ((key == "man" || key == "woman") && Next(e) == "in" &&
        Src(e, i + 4) == (key == "man" ? "his" : "her")) {
        const std::string decade = Src(e, i + 6);
        if (EndsWith(decade, "s") && Val(CutRight(decade, 1)) != 0) {
            Emit(e, "noin " + CutRight(decade, 1) + " vuotta vanha " + (key == "man" ? "mies" : "nainen"),
                 cls::Other);
            i += 6;
            return Exit::Emitted;
        }
    }
    // "back": the adverb after a noun, the noun before punctuation or after a preposition.
    if (key == "back" && LastCodeIs(e, code::Noun) &&
        holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] == 0; })) {
        Emit(e, "takaisin", cls::Other);
        return Exit::Emitted;
    }
    if (key == "back" && !LastCodeIs(e, code::Auxiliary) && !Trim(Src(e, i + 1)).empty()) {
        Emit(e, "selk\xE4", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "back" && LastCodeIs(e, code::Preposition)) {
        Emit(e, "selk\xE4", cls::Noun);
        return Exit::Emitted;
    }
    // "BP shares" are stock.
    if (key == "shares" && LastCodeIs(e, code::Noun) && i > 2 &&
        holds([&] { return IsCapitalised(Prev(e)); })) {
        Emit(e, "osake", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "5bn": billions, tagged as an amount.
    if (EndsWith(key, "bn") && InCharacterList("123456789", Left(key, 1))) {
        Emit(e, CutRight(key, 2) + " miljardi", cls::Noun);
        SetTag(e, e.TargetIndex, tag::Numeral);
        return Exit::Emitted;
    }
    if (key == "migrants") {
        Emit(e, "maahanmuuttaja", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "second" before punctuation or at the sentence end is the unit of time.
    if (key == "second" && !LastCodeIs(e, code::Preposition) && !Trim(Src(e, i + 1)).empty()) {
        Emit(e, "sekunti", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "second" && !LastCodeIs(e, code::Preposition) && i + 2 > e.SourceLast) {
        Emit(e, "sekunti", cls::Noun);
        return Exit::Emitted;
    }
    // Yearly amounts and ages: "5000-a-year", "0-year-old", "10-year-olds".
    if (EndsWith(key, "-a-year")) {
        Emit(e, CutRight(key, 7) + " vuosi", cls::Noun);
        return Exit::Emitted;
    }
    if (EndsWith(key, "-year-old") && word_stage::IsDigit(word_stage::FirstChars(key, 1))) {
        Emit(e, CutRight(key, 9) + " vuotias", cls::Noun);
        return Exit::Emitted;
    }
    if (EndsWith(key, "-year-olds")) {
        Emit(e, CutRight(key, 10) + " vuotiaita", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "it" && Src(e, i) == "IT") {
        Emit(e, "IT", cls::Noun);
        return Exit::Emitted;
    }
    // "a flat in" is an apartment.
    if (key == "flat" && IsCasePreposition(e, Next(e))) RewriteWord(e, "apartment");
    if (key == "mps") {
        Emit(e, "MP", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "lives" after a plural noun, a genitive or "the" is the plural of "life".
    if (key == "lives" && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0) RewriteWord(e, "lifes");
    if (key == "lives" && e.TargetIndex > 1 &&
        holds([&] { return (e.GenitiveMarks[e.TargetIndex - 1] > 0) | (Prev(e) == "the"); }))
        RewriteWord(e, "lifes");
    // "of course": "of" opening a dictionary phrase is left to the word stage with the phrase.
    if (key == "of") {
        key = "of " + LCase(Next(e));
        LookUp(e, 0);
        if (e.WordFound > 0) {
            Withdraw(e);
            return Exit::Nothing;
        }
        AssignLower(key, Src(e, i));
    }
    if (key == "ii") {
        Emit(e, "II", cls::ProperNoun);
        return Exit::Emitted;
    }
    // A capitalised word inside the sentence that opens a dictionary entry.
    if (Val(key) == 0 && IsCapitalised(Src(e, i)) && e.TargetIndex > 2 && Opens_Capitalised_Phrase(e))
        return Exit::Nothing;
    // "it works" with "sen" for the pronoun: "work" is to function.
    if (key == "work") {
        const int p = slots::FindClassCode(e.ClassCodes, code::Pronoun);
        if (p > 0 && Tgt(e, p) == "sen") {
            Emit(e, "toimia", cls::Verb);
            return Exit::Emitted;
        }
    }
    if (key == "free" && i > 4 && holds([&] { return Src(e, i - 4) == "still"; })) {
        Emit(e, "vapaa", cls::Adjective);
        return Exit::Emitted;
    }
    if (key == "summit" && i > 2) {
        Emit(e, "huippukokous", cls::Noun);
        return Exit::Emitted;
    }
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

// Sixth and last block: glosses of single Finnish words mended in context (their classes,
// prepositional phrases of class 81 completed with "of", wrong senses replaced), fixed
// expressions that take up or empty later source words ("take into account"), he/she/they,
// his/her and him/her agreed with `Possessive`, listed names written back where the dictionary
// gave the common noun, and a leading possessive moved out of the gloss into `PendingWord`.
#include "rules/fi_en/chain/block_a/block_a.h"

#include "rules/fi_en/chain/block_a/listed_names.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::block_a {

using namespace std::literals;

using namespace fien_rules;

Flow Word_Glosses_Pronoun_Gender_And_Names(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const std::string& csw = e.CurrentSourceWord;
    /// The source token just before the sentence's last one (its last word before a closing mark).
    const auto next_to_last = [&]() -> const std::string& { return Src(e, e.SourceLast - 1); };

    if (LowerCaseIs(w(), "too") && Src(e, j) == "liian") e.WordClass = cls::Adjective;
    // "hae": "get" as the imperative's plural form, an adverbial.
    if (LowerCaseIs(w(), "get") && Src(e, j) == "hae") {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        e.WordClass = cls::Adverbial;
    }
    // "over" before punctuation is a preposition phrase.
    if (LowerCaseIs(w(), "over") && Src(e, j + 1) != " ") e.WordClass = cls::Phrase;
    if (w() == "compete" && Src(e, j) == "Kilpailevat") {
        set("competing");
        e.WordClass = cls::Adjective;
    }
    if (w() == "to the middle" && e.PreviousWordClass < cls::Verb) {
        set("to the middle of");
        e.WordClass = cls::Phrase;
    }
    // "oikeus" opening a sentence: the court.
    if (w() == "right" && i == 1) {
        set("court");
        e.WordClass = cls::Noun;
    }
    if (w() == "with the help of" && Src(e, j) == "varassa") e.WordClass = cls::Phrase;
    if (w() == "tell" && e.WordClass == cls::Adverbial) e.WordClass = cls::Verb;
    // "to all" is an adjective phrase that completes the word.
    if (w() == "to all") {
        e.WordClass = cls::Adjective;
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    if (w() == "child" && Src(e, j) == "lasta") {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // The Finnish pronoun "he" is "they"; the English "he" and "she" follow the possessor.
    if (w() == "he" && Src(e, j) == "he") set("they");
    if (w() == "he" && e.Possessive == "her") set("she");
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    if (w() == "she" && e.Possessive == "his") set("he");
    if (EndsWith(w(), " needle")) set(Replace(w(), " needle", " spike"));
    // Listed names glossed as the common word: the name.
    if (w() == "drive" && Src(e, j) == kDriveName && i > 2) {
        set(Src(e, j));
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "concern" && Src(e, j) == "huolia" && e.PreviousWordClass == cls::Adjective) {
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (w() == "in the traffic accident" && Left(Src(e, j), 1) == "K") {
        set(std::string(kTrafficAccidentName));
        e.PendingWord = "in";
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "Strike" && Left(Src(e, j), 1) == "I" && i > 2) set(std::string(kStrikeName));
    if (w() == "lark" && BeginsUpper(Src(e, j))) set(std::string(kLarkName));
    // Personal pronouns.
    if (InWords<" i you we they he she it ">(w())) e.WordClass = cls::Pronoun;
    if (w() == "belongs") {
        set("involve");
        e.PluralFlag = 1;
        e.WordClass = cls::Verb;
    }
    // (The surnames of public persons that make the possessor "his" are not listed.)
    // A pronoun takes the held phrase after it.
    if (e.WordClass == cls::Pronoun && !e.HeldPhrase.empty()) {
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
        e.WordClass = cls::Adverbial;
    }
    if (LastCodeIs(e, code::Noun) && w() == "under control" && e.PreviousPendingWord.empty() &&
        e.WordClass != cls::Adverbial) {
        set("under control of");
        e.WordClass = cls::Phrase;
    }
    // A listed first name before a capitalised family name stays as typed.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, j)) && e.WordClass < cls::Verb &&
        holds([&] { return Src(e, j - 2) == kFirstNameBeforeName; }))
        AssignW(e, i - 2, [&] { return Src(e, j - 2); });
    // "-laiset" before a plural noun: the residents' word gives way to the noun.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        e.GenitiveMarks.get(i) == 0 && holds([&] { return EndsWith(Tgt(e, i - 2), " residents"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(Tgt(e, i - 2), " residents", ""); });
    if (LastCodeIs(e, code::Noun) && Src(e, j) == "sinkoa" && !e.PreviousPendingWord.empty() &&
        e.PreviousWordClass < cls::Verb) {
        set("rocket propelled gun");
        e.WordClass = cls::Noun;
    }
    if (Src(e, j) == "j\xE4tti") {
        set("leave");
        e.Tense = 1;
        e.WordClass = cls::Verb;
    }
    if (EndsWith(e.PendingWord, " his") && e.Possessive == "their")
        e.PendingWord = ReplaceWords(e.PendingWord, " his", " their");
    if (StartsWith(w(), "were ")) e.Possessive = "their";
    // "se ... oli" closing the sentence: "it was"; the verb is consumed.
    if (w() == "it" && holds([&] { return next_to_last() == "oli"; })) {
        set("it was");
        e.WordClass = cls::Adverbial;
        SetSrc(e, e.SourceLast - 1, "");
    }
    if (w() == "trade" && Src(e, j) == kTradeName && BeginsUpper(Src(e, j + 2))) {
        set(Src(e, j));
        SetG(e, i, 0);
    }
    if (w() == "person" && Src(e, j) == "hengen") {
        e.WordClass = cls::ProperNoun;
        SetG(e, i, 1);
    }
    if (w() == "amount" && Src(e, j) == "m\xE4\xE4r\xE4") {
        e.WordClass = cls::Phrase;
        set("amount of");
    }
    if (w() == "plunged") {
        set("plunge");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (w() == "fires" && Src(e, j) == "palojen") {
        set("fire");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
        SetG(e, i, 1);
    }
    if (w() == "for long") {
        set("long");
        e.WordClass = cls::Adjective;
        e.PendingWord = "for";
    }
    // "ottaa ... vastaan" closing the sentence: "accept"; "vastaan" is consumed. The sentence
    // ends before it only where that loses no closing mark; otherwise "vastaan" is emptied.
    if (w() == "take" && holds([&] { return next_to_last() == "vastaan"; })) {
        set("accept");
        if (Trim(Src(e, e.SourceLast)).empty()) {
            e.SourceLast -= 2;
            if (holds([&] { return Trim(Src(e, e.SourceLast)).empty(); })) e.SourceLast -= 1;
        } else {
            SetSrc(e, e.SourceLast - 1, "");
        }
    }
    if (w() == "park" && Left(Src(e, j), 1) == "P") set(std::string(kParkName));
    // "valtaako": "does" ... "overpower".
    if (w() == "valtaako") {
        set("does");
        e.HeldPhrase = "overpower";
        e.WordClass = cls::Adverbial;
    }
    if (w() == "person and van") set("private car and van");
    // "ottaa huomioon": "take notice of", "take into account"; "huomioon" is consumed.
    if (w() == "take" && Src(e, j + 4) == "huomioon") {
        SetSrc(e, j + 4, "");
        set("take notice of");
    }
    if (w() == "take" && holds([&] { return next_to_last() == "huomioon"; })) {
        SetSrc(e, e.SourceLast - 1, "");
        set("take into account");
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adverbial && StartsWith(w(), "is ") &&
        e.SubjectPlural > 0)
        set(ReplaceWords(w(), "is ", "are "));
    if (w() == "on the edge") {
        set("on the edge of");
        e.WordClass = cls::Phrase;
    }
    // A word of the class without a name is a name standing for a genitive.
    if (e.WordClass == cls::Unnamed) {
        SetG(e, i, 1);
        e.WordClass = cls::ProperNoun;
    }
    // "-koneen" after a pending "to": a genitive, not a direction.
    if (EndsWith(Src(e, j), "koneen") && e.PendingWord == "to") {
        e.PendingWord.clear();
        SetG(e, i, 1);
    }
    // "katua" after a verb is the street, not "regret".
    if (w() == "regret" && Src(e, j) == "katua" && e.PreviousWordClass == cls::Verb) {
        set("street");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (w() == "full" && Src(e, j) == "t\xE4ynn\xE4" && e.PreviousWordClass < cls::Verb &&
        e.SubjectPlural > 0) {
        set("full of");
        e.WordClass = cls::Phrase;
    }
    if (w() == "support" && Src(e, j) == "tukea" && e.PreviousWordClass == cls::Adjective)
        e.WordClass = cls::ProperNoun;
    if (w() == "american" && LowerCaseIs(csw, "yhdysvaltain")) SetG(e, i, 1);
    if (w() == "among" && Src(e, j) == "seassa") e.WordClass = cls::Phrase;
    // "sitä, että": the pronoun yields no slot. A sentence's first word has no slot to go back to.
    if (w() == "it" && Src(e, j) == "sit\xE4" && Src(e, j + 2) == "ett\xE4" && i > 2) {
        i -= 2;
        return Leave();
    }
    if (w() == "alongside" && csw == "vierell\xE4") e.WordClass = cls::Phrase;
    if (w() == "field" && csw == kFieldName) set(csw);
    if (w() == "pondweed" && csw == kPondweedName) set(csw);
    if (EndsWith(w(), " him") && e.Possessive == "her") set(Replace(w(), " him", " her"));
    // A possessive heading a gloss of class 9: it waits in `PendingWord`, the rest is a noun.
    v.FoundPosition = PositionOf(w(), ' ');
    if (e.WordClass == cls::Other && v.FoundPosition > 0 && HeadIn(kPossessiveWords, w())) {
        e.PendingWord = Left(w(), v.FoundPosition - 1);
        set(Mid(w(), v.FoundPosition + 1));
        e.WordClass = cls::Noun;
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_a

// Sixth and last block: glosses of single Finnish words mended in context (their classes,
// prepositional phrases of class 81 completed with "of", wrong senses replaced), fixed
// expressions that take up or empty later source words ("take into account"), he/she/they,
// his/her and him/her agreed with `Possessive`, listed names written back where the dictionary
// gave the common noun, and a leading possessive moved out of the gloss into `PendingWord`.
#include "rules/fi_en/chain/block_a/block_a.h"

#include "rules/fi_en/chain/block_a/listed_names.h"
#include "rules/fi_en/word_forms/word_forms.h"

namespace ombrix::block_a {

using namespace std::literals;

using namespace fien_rules;

Flow Word_Glosses_Pronoun_Gender_And_Names(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetW(e, i, std::move(text)); };
    const std::string& csw = e.CurrentSourceWord;
    /// The source token just before the sentence's last one (its last word before a closing mark).
    const auto next_to_last = [&]() -> const std::string& { return S(e, e.SourceLast - 1); };

    if (LowerCaseIs(w(), "too") && S(e, j) == "liian"sv) e.WordClass = 5;
    // "hae": "get" as the imperative's plural form, an adverbial.
    if (LowerCaseIs(w(), "get") && S(e, j) == "hae"sv) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        e.WordClass = 8;
    }
    // "over" before punctuation is a preposition phrase.
    if (LowerCaseIs(w(), "over") && S(e, j + 1) != " "sv) e.WordClass = 81;
    if (w() == "compete"sv && S(e, j) == "Kilpailevat"sv) {
        set("competing");
        e.WordClass = 5;
    }
    if (w() == "to the middle"sv && e.PreviousWordClass < 3) {
        set("to the middle of");
        e.WordClass = 81;
    }
    // "oikeus" opening a sentence: the court.
    if (w() == "right"sv && i == 1) {
        set("court");
        e.WordClass = 1;
    }
    if (w() == "with the help of"sv && S(e, j) == "varassa"sv) e.WordClass = 81;
    if (w() == "tell"sv && e.WordClass == 8) e.WordClass = 3;
    // "to all" is an adjective phrase that completes the word.
    if (w() == "to all"sv) {
        e.WordClass = 5;
        EmitCode(e, "05");
        SetTag(e, i, "pr");
        return Leave();
    }
    if (w() == "child"sv && S(e, j) == "lasta"sv) {
        e.WordClass = 1;
        e.PluralFlag = 1;
    }
    // The Finnish pronoun "he" is "they"; the English "he" and "she" follow the possessor.
    if (w() == "he"sv && S(e, j) == "he"sv) set("they");
    if (w() == "he"sv && e.Possessive == "her"sv) set("she");
    if (InStr(w(), " his ") > 0 && e.Possessive == "her"sv) set(Replace(w(), " his ", " her "));
    if (w() == "she"sv && e.Possessive == "his"sv) set("he");
    if (EndsWith(w(), " needle")) set(Replace(w(), " needle", " spike"));
    // Listed names glossed as the common word: the name.
    if (w() == "drive"sv && S(e, j) == kDriveName && i > 2) {
        set(S(e, j));
        e.WordClass = 2;
    }
    if (w() == "concern"sv && S(e, j) == "huolia"sv && e.PreviousWordClass == 5) {
        e.WordClass = 1;
        e.PluralFlag = 1;
    }
    if (w() == "in the traffic accident"sv && Left(S(e, j), 1) == "K"sv) {
        set(std::string(kTrafficAccidentName));
        e.PendingWord = "in";
        e.WordClass = 2;
    }
    if (w() == "Strike"sv && Left(S(e, j), 1) == "I"sv && i > 2) set(std::string(kStrikeName));
    if (w() == "lark"sv && BeginsUpper(S(e, j))) set(std::string(kLarkName));
    // Personal pronouns.
    if (InWords<" i you we they he she it ">(w())) e.WordClass = 29;
    if (w() == "belongs"sv) {
        set("involve");
        e.PluralFlag = 1;
        e.WordClass = 3;
    }
    // (The surnames of public persons that make the possessor "his" are not listed.)
    // A pronoun takes the held phrase after it.
    if (e.WordClass == 29 && !e.HeldPhrase.empty()) {
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
        e.WordClass = 8;
    }
    if (LastCodeIs(e, "01") && w() == "under control"sv && e.PreviousPendingWord.empty() &&
        e.WordClass != 8) {
        set("under control of");
        e.WordClass = 81;
    }
    // A listed first name before a capitalised family name stays as typed.
    if (LastCodeIs(e, "01") && BeginsUpper(S(e, j)) && e.WordClass < 3 &&
        holds([&] { return S(e, j - 2) == kFirstNameBeforeName; }))
        AssignW(e, i - 2, [&] { return S(e, j - 2); });
    // "-laiset" before a plural noun: the residents' word gives way to the noun.
    if (LastCodeIs(e, "01") && e.PendingWord.empty() && e.WordClass < 3 && e.PluralFlag > 0 &&
        e.GenitiveMarks.get(i) == 0 && holds([&] { return EndsWith(W(e, i - 2), " residents"); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(W(e, i - 2), " residents", ""); });
    if (LastCodeIs(e, "01") && S(e, j) == "sinkoa"sv && !e.PreviousPendingWord.empty() &&
        e.PreviousWordClass < 3) {
        set("rocket propelled gun");
        e.WordClass = 1;
    }
    if (S(e, j) == "j\xE4tti"sv) {
        set("leave");
        e.Tense = 1;
        e.WordClass = 3;
    }
    if (EndsWith(e.PendingWord, " his") && e.Possessive == "their"sv)
        e.PendingWord = ReplaceWords(e.PendingWord, " his", " their");
    if (StartsWith(w(), "were ")) e.Possessive = "their";
    // "se ... oli" closing the sentence: "it was"; the verb is consumed.
    if (w() == "it"sv && holds([&] { return next_to_last() == "oli"sv; })) {
        set("it was");
        e.WordClass = 8;
        SetS(e, e.SourceLast - 1, "");
    }
    if (w() == "trade"sv && S(e, j) == kTradeName && BeginsUpper(S(e, j + 2))) {
        set(S(e, j));
        SetG(e, i, 0);
    }
    if (w() == "person"sv && S(e, j) == "hengen"sv) {
        e.WordClass = 2;
        SetG(e, i, 1);
    }
    if (w() == "amount"sv && S(e, j) == "m\xE4\xE4r\xE4"sv) {
        e.WordClass = 81;
        set("amount of");
    }
    if (w() == "plunged"sv) {
        set("plunge");
        e.WordClass = 3;
        e.Tense = 1;
    }
    if (w() == "fires"sv && S(e, j) == "palojen"sv) {
        set("fire");
        e.WordClass = 1;
        e.PluralFlag = 1;
        SetG(e, i, 1);
    }
    if (w() == "for long"sv) {
        set("long");
        e.WordClass = 5;
        e.PendingWord = "for";
    }
    // "ottaa ... vastaan" closing the sentence: "accept"; "vastaan" is consumed. The sentence
    // ends before it only where that loses no closing mark; otherwise "vastaan" is emptied.
    if (w() == "take"sv && holds([&] { return next_to_last() == "vastaan"sv; })) {
        set("accept");
        if (Trim(S(e, e.SourceLast)).empty()) {
            e.SourceLast -= 2;
            if (holds([&] { return Trim(S(e, e.SourceLast)).empty(); })) e.SourceLast -= 1;
        } else {
            SetS(e, e.SourceLast - 1, "");
        }
    }
    if (w() == "park"sv && Left(S(e, j), 1) == "P"sv) set(std::string(kParkName));
    // "valtaako": "does" ... "overpower".
    if (w() == "valtaako"sv) {
        set("does");
        e.HeldPhrase = "overpower";
        e.WordClass = 8;
    }
    if (w() == "person and van"sv) set("private car and van");
    // "ottaa huomioon": "take notice of", "take into account"; "huomioon" is consumed.
    if (w() == "take"sv && S(e, j + 4) == "huomioon"sv) {
        SetS(e, j + 4, "");
        set("take notice of");
    }
    if (w() == "take"sv && holds([&] { return next_to_last() == "huomioon"sv; })) {
        SetS(e, e.SourceLast - 1, "");
        set("take into account");
    }
    if (LastCodeIs(e, "01") && e.WordClass == 8 && StartsWith(w(), "is ") && e.SubjectPlural > 0)
        set(ReplaceWords(w(), "is ", "are "));
    if (w() == "on the edge"sv) {
        set("on the edge of");
        e.WordClass = 81;
    }
    // A word of the class without a name is a name standing for a genitive.
    if (e.WordClass == 4) {
        SetG(e, i, 1);
        e.WordClass = 2;
    }
    // "-koneen" after a pending "to": a genitive, not a direction.
    if (EndsWith(S(e, j), "koneen") && e.PendingWord == "to"sv) {
        e.PendingWord.clear();
        SetG(e, i, 1);
    }
    // "katua" after a verb is the street, not "regret".
    if (w() == "regret"sv && S(e, j) == "katua"sv && e.PreviousWordClass == 3) {
        set("street");
        e.WordClass = 1;
        e.PluralFlag = 1;
    }
    if (w() == "full"sv && S(e, j) == "t\xE4ynn\xE4"sv && e.PreviousWordClass < 3 && e.SubjectPlural > 0) {
        set("full of");
        e.WordClass = 81;
    }
    if (w() == "support"sv && S(e, j) == "tukea"sv && e.PreviousWordClass == 5) e.WordClass = 2;
    if (w() == "american"sv && LowerCaseIs(csw, "yhdysvaltain")) SetG(e, i, 1);
    if (w() == "among"sv && S(e, j) == "seassa"sv) e.WordClass = 81;
    // "sitä, että": the pronoun yields no slot. A sentence's first word has no slot to go back to.
    if (w() == "it"sv && S(e, j) == "sit\xE4"sv && S(e, j + 2) == "ett\xE4"sv && i > 2) {
        i -= 2;
        return Leave();
    }
    if (w() == "alongside"sv && csw == "vierell\xE4"sv) e.WordClass = 81;
    if (w() == "field"sv && csw == kFieldName) set(csw);
    if (w() == "pondweed"sv && csw == kPondweedName) set(csw);
    if (EndsWith(w(), " him") && e.Possessive == "her"sv) set(Replace(w(), " him", " her"));
    // A possessive heading a gloss of class 9: it waits in `PendingWord`, the rest is a noun.
    v.FoundPosition = InStr(w(), " ");
    if (e.WordClass == 9 && v.FoundPosition > 0 && HeadIn(kPossessiveWords, w())) {
        e.PendingWord = Left(w(), v.FoundPosition - 1);
        set(Mid(w(), v.FoundPosition + 1));
        e.WordClass = 1;
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_a

// Word stage rules, sixth stretch: Roman numerals, the necessive "must", English "does not" and
// hyphenated words, the key reset, English be with -ing, coordination, the gate for translated
// words, resignation words, names and the possessive from first names.
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::word_stage {

using namespace std::literals;

Exit Apply_Word_Rules_13(Engine& e, WordStage&) {
    std::string& key = e.LookupKey;

    if (Token(e) == "SE"sv) {
        Write(e, "Finnish Record", cls::ProperNoun);
        return Exit::Plain;
    }
    // Roman numerals stay as typed.
    if (InWords<" i ii iii iv v vi vii viii ix x ">(key)) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    // "on" + -va/-vä: "is" becomes "must" ("se on tehtävä": "it must be done").
    if (holds([&] {
            return TargetIsEnglish(e) && InWords<" va v\xE4 ">(LastChars(key, 2)) && e.TargetIndex > 1 &&
                   !Found(e) && LastCodeIs(e, code::Auxiliary) && InWords<" is are ">(PrevTarget(e));
        })) {
        LookUp(e, 2, "a");
        if (!Found(e)) LookUp(e, 4, "da");
        if (!Found(e)) LookUp(e, 5, "a");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.TargetWords.set(e.TargetIndex - 2, "must");
            e.WordClass = cls::Adverbial;
            SetCode(e, e.TargetIndex - 2, code::Adverbial);
            return Exit::Plain;
        }
        if (Found(e)) Withdraw(e);
    }
    // The same with one word between "is" and the -va/-vä form.
    if (holds([&] {
            return TargetIsEnglish(e) && InWords<" va v\xE4 ">(LastChars(key, 2)) && e.TargetIndex > 3 &&
                   e.SubjectPlural == 0 && !Found(e) && e.GenitiveMarks[e.TargetIndex - 1] == 0 &&
                   InWords<" is are ">(Tgt(e, e.TargetIndex - 3));
        })) {
        LookUp(e, 2, "a");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.TargetWords.set(e.TargetIndex - 4, "must");
            return Exit::Plain;
        }
        if (Found(e)) Withdraw(e);
    }
    if (TargetIsFinnish(e)) {
        // A verb after "does not".
        if (e.SourceIndex > 2) {
            if (Prev(e) == "does not"sv) {
                e.PreferVerbSense = 1;
                LookUp(e, 0);
                if (Found(e)) return Exit::Finishing;
            }
            if (Found(e)) Withdraw(e);
        }
        // Hyphenated English words: whole, else both parts in one slot.
        const int hyphen = InStr(key, "-");
        if (hyphen > 0) {
            LookUp(e, 0);
            if (!Found(e)) Analyse_English_Affixes(e);
            if (!Found(e)) {
                const std::string tail = Right(key, Len(key) - hyphen);
                key = Left(key, hyphen - 1);
                LookUp(e, 0);
                if (Found(e)) {
                    key = tail;
                    LookUp(e, 0);
                    if (!Found(e)) Analyse_English_Affixes(e);
                    if (Found(e)) {
                        e.TargetWords.set(e.TargetIndex - 1, e.TargetWords.get(e.TargetIndex - 1) + " " +
                                                                 e.TargetWords.get(e.TargetIndex));
                        e.TargetIndex -= 1;
                        return Exit::Finishing;
                    }
                    e.TargetIndex -= 1;
                    key = LCase(Token(e));
                }
            }
        }
    }
    // An untranslated word goes on from its typed form.
    if (!Found(e)) {
        e.PendingWord.clear();
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    if (TargetIsFinnish(e) && Token(e) == "on"sv && !Found(e)) {
        Write(e, "on", cls::Preposition);
        return Exit::Finishing;
    }
    // Fixed words.
    if ((Token(e) == kVerbSurname && e.SourceIndex > 2) || (Token(e) == "Lataa"sv && e.SourceIndex == 1) ||
        Token(e) == "partaalla"sv) {
        if (Token(e) == kVerbSurname) Write(e, Token(e), cls::ProperNoun);
        if (Token(e) == "Lataa"sv) Write(e, "load", cls::Verb);
        if (Token(e) == "partaalla"sv) Write(e, "on the brink of", cls::Phrase);
        return Exit::Finishing;
    }
    // "Nord Stream 2".
    const double pipeline = Val(Src(e, e.SourceIndex + 4));
    if (holds([&] {
            return key == "nord"sv && LCase(Next(e)) == "stream"sv && pipeline > 0 && pipeline < 3;
        })) {
        e.WordFound = 1;
        e.TargetIndex += 1;
        e.WordClass = cls::ProperNoun;
        e.TargetWords.set(e.TargetIndex, "Nord Stream " + Src(e, e.SourceIndex + 4));
        e.SourceIndex += 4;
        return Exit::Plain;
    }
    return Exit::GoOn;
}

Exit Apply_Word_Rules_14(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // English "is/are" + -ing: the phrase, else the verb for both words.
    if (holds([&] { return !Found(e) && InWords<" is are ">(key) && LastChars(Next(e), 3) == "ing"sv; })) {
        key = LCase(Token(e)) + " " + LCase(Next(e)) + " " + LCase(Src(e, e.SourceIndex + 4));
        LookUp(e, 0);
        if (Found(e)) {
            e.SourceIndex += 4;
            st.EntryLookupKey = key;
            return Exit::Finishing;
        }
        key = LCase(Next(e));
        e.PreferVerbSense = 1;
        LookUp(e, 3);
        if (!Found(e)) LookUp(e, 3, "e");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PluralFlag = 1;
            e.SourceIndex += 2;
            return Exit::Plain;
        }
        if (Found(e)) Withdraw(e);
        key = st.EntryLookupKey;
    }
    if (!Found(e) && key == "believes"sv) {
        Write(e, "uskoa", cls::Verb);
        e.PluralFlag = 1;
    }
    // A noun coordinated with "and"/"or" after a noun.
    if (holds([&] {
            return !Found(e) && LastChars(e.ClassCodes, 4) == Seq<code::Noun, code::Adverbial> &&
                   InWords<" and or ">(Prev(e));
        })) {
        e.PreferNominalSense = 1;
        LookUp(e, 0);
        if (Found(e) && e.WordClass < cls::Verb) return Exit::Finishing;
        if (Found(e)) Withdraw(e);
    }
    // Every word that has a translation by now is finished.
    if (Found(e)) return Exit::Finishing;

    if (IsDigit(LastChars(key, 1))) {
        Write(e, key, cls::Adjective);
        return Exit::Plain;
    }
    st.EntryLookupKey = key;

    // "ero"/"eroaa" after a capitalised name: resignation.
    if (holds([&] {
            return !Found(e) && LastCodeIs(e, code::Noun) && key == "ero"sv &&
                   e.GenitiveMarks[e.TargetIndex - 1] > 0 && IsCapitalised(Prev(e));
        })) {
        Write(e, "resignation", cls::Noun);
        return Exit::Plain;
    }
    if (holds([&] {
            return !Found(e) && LastCodeIs(e, code::Noun) && key == "eroaa"sv && IsCapitalised(Prev(e));
        })) {
        Write(e, "resign", cls::Verb);
        e.PluralFlag = 1;
        return Exit::Plain;
    }
    if (key == "ihmiset"sv) e.Possessive = "their";
    if (!Found(e) && InStr(key, "-") > 0 && TargetIsEnglish(e)) {
        key = st.EntryLookupKey;
        Translate_Finnish_Hyphen_Word(e);
        if (Found(e)) return Exit::Plain;
    }
    if (holds([&] { return Token(e) == "AY"sv && Val(Next(e)) > 0; })) {
        Write(e, Token(e) + " " + Next(e), cls::ProperNoun);
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        return Exit::Plain;
    }
    if (InWords<kKeptGivenNames>(Token(e))) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    if (e.SourceIndex == 1 && Token(e) == "Suuntaa"sv) Write(e, "direction", cls::Noun);
    // A first name decides his or her.
    if (IsMaleFirstName(e, key)) e.Possessive = "his";
    if (IsFemaleFirstName(e, key)) e.Possessive = "her";
    // A listed first name with its capital inside the sentence is the name, also where it is a
    // word too ("H\xE4nen nimens\xE4 on Anna.": not "give"); at the sentence's start it may be the word.
    if (e.SourceIndex > 1 && Len(Token(e)) > 1 && IsCapitalised(Token(e)) &&
        !IsCapitalised(Mid(Token(e), 2)) &&
        (IsMaleFirstName(e, key) || IsFemaleFirstName(e, key))) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    if (key == "h\xE4n"sv && e.Possessive == "her"sv) {
        Write(e, "she", cls::Pronoun);
        return Exit::Finishing;
    }
    // After a partitive of the previous word's base form the subject is singular.
    if (holds([&] { return Prev(e) == e.PreviousEntryKey + "a"; })) e.SubjectPlural = 0;
    if (holds([&] { return Prev(e) == e.PreviousEntryKey + "\xE4"; })) e.SubjectPlural = 0;
    if (!Found(e) && TargetIsEnglish(e) && InStr(key, "-") > 0) {
        Translate_Finnish_Hyphen_Word(e);
        if (e.WordFound == 1) return Exit::Finishing;
        key = st.EntryLookupKey;
    }
    return Exit::GoOn;
}

} // namespace ombrix::word_stage

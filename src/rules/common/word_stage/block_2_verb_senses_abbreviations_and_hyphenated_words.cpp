// Word stage rules, second stretch: verbs in -aa/-ää, abbreviations, "on" with -ava (have to),
// fixed phrases, English verb senses, the English-source sense block, hyphenated Finnish words
// and the first fixed translations.
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/word_stage/common_verb_forms.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::word_stage {

using namespace std::literals;

namespace {
constexpr WordList kArticles = " a an the ";
constexpr WordList kModals = " will must can could would should ";
constexpr WordList kObjectPronouns = " me you us them him her it ";
} // namespace

Exit Apply_Word_Rules_3(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // "takaa" after a noun is "guarantee"; after a genitive it is the postposition "from
    // behind" ("talon takaa").
    if (LastCodeIs(e, code::Noun) && key == "takaa"sv &&
        !holds([&] { return Mid(e.WordTags, e.TargetIndex - 1, 2) == tag::Genitive; })) {
        Write(e, "guarantee", cls::Verb);
        return Exit::Finishing;
    }
    // After an auxiliary, a verb in -aa/-ää is read as its -ta infinitive.
    if (LastCodeIs(e, code::Auxiliary) && LastTwoInDoubleA(key)) {
        LookUp(e, 1, "ta");
        if (Found(e)) return Exit::Finishing;
    }
    // Verbs in -aa/-ää: a plural after a noun with a pending word, else the whole word.
    if (LastTwoInDoubleA(key)) {
        if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord != ""sv) {
            LookUp(e, 1);
            if (Found(e)) {
                e.PluralFlag = 1;
                return Exit::Plain;
            }
        }
        LookUp(e, 0);
        // A noun that is also a finite form of a common verb ("jää"): the verb, unless the
        // sentence marks the noun.
        if (Found(e) && Read_As_Common_Verb(e)) return Exit::Finishing;
        if (Found(e)) return Exit::Finishing;
    }
    // A number that already has its translation.
    if (IsDigit(LastChars(key, 1)) && Found(e)) return Exit::Plain;
    // Abbreviations and colon endings.
    Translate_Finnish_Abbreviation(e);
    if (Found(e)) return Exit::Plain;
    // "on/oli/olisi" + a participle in -ava: "have to", "had to", "would have to".
    if (holds([&] {
            return (key == "on"sv || key == "oli"sv || key == "olisi"sv) && Len(Next(e)) > 7 &&
                   InWords<" ava \xE4v\xE4 ">(LastChars(Next(e), 3));
        })) {
        key = LCase(Next(e));
        LookUp(e, 3, "taa");
        if (!Found(e)) LookUp(e, 2, "a");
        if (!Found(e)) LookUp(e, 3, "a");
        if (!Found(e)) LookUp(e, 6, "aa");
        if (Found(e)) {
            const std::string tok = Token(e);
            std::string prefix;
            if (tok == "on"sv) prefix = "have to ";
            if (tok == "oli"sv) prefix = "had to ";
            if (tok == "olisi"sv) prefix = "would have to ";
            attempt([&] { e.TargetWords[e.TargetIndex] = prefix + e.TargetWords[e.TargetIndex]; });
            e.SourceIndex += 2;
            e.WordClass = cls::Adverbial;
            return Exit::Plain;
        }
    }
    key = st.EntryLookupKey;
    // Fixed phrases.
    Translate_Finnish_Fixed_Phrase(e, st.StageResult);
    if (st.StageResult > 0) return Exit::Plain;
    // A number joined with a following colon token ("12" ":een").
    if (holds([&] { return Val(key) > 0 && Val(Left(Next(e), 1)) > 0 && InStr(Next(e), ":") > 0; })) {
        key = key + Next(e);
        e.SourceIndex += 2;
        e.SourceWords.set(e.SourceIndex, key);
    }
    // English source: a verb after "not".
    if (ModeEndsIn(e, Language::Finnish) && !Found(e) && e.SourceIndex > 2) {
        if (holds([&] { return Prev(e) == "not"sv; })) {
            e.PreferVerbSense = 1;
            e.PreferNominalSense = 0;
            LookUp(e, 0);
            if (Found(e)) return Exit::Finishing;
        }
    }
    // English source: a verb after "to" after a verb ("want to go").
    if (LastChars(e.ClassCodes, 4) == Seq<code::Verb, code::Preposition> && TargetIsFinnish(e) && !Found(e)) {
        if (holds([&] { return Prev(e) == "to"sv; })) {
            e.PreferVerbSense = 1;
            LookUp(e, 0);
            if (Found(e)) return Exit::Finishing;
        }
    }
    // English source: a translation already stands.
    if (TargetIsFinnish(e) && Found(e)) return Exit::Finishing;
    // A plural verb after the negation verb ("eivät tiedä" has its -vät form too).
    if (LastCodeIs(e, code::Negation) && InWords<" v\xE4t ">(LastChars(key, 3))) {
        LookUp(e, 1);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Exit::Plain;
        }
    }
    // Genitive adjectives in -laisen/-läisen: the base form in -lainen.
    if (InStr(" laisen l\xE4isen ", Right(key, 6)) > 0) {
        LookUp(e, 3, "nen");
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Exit::Plain;
        }
    }
    // A partitive object after a singular noun subject.
    if (Len(key) > 4 && LastCodeIs(e, code::Noun) && InWords<" aa \xE4\xE4 ">(LastChars(key, 2)) &&
        e.SubjectPlural == 0) {
        LookUp(e, 1, "ta");
        if (Found(e)) {
            e.PluralFlag = 1;
            return Exit::Finishing;
        }
    }
    return Exit::GoOn;
}

Exit Apply_Word_Rules_4(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // English source: the neighbours decide between the verb and the nominal sense.
    if (!Found(e) && TargetIsFinnish(e)) {
        if (LastCodeIs(e, code::Preposition)) {
            if (holds([&] { return InWords<kArticles>(Next(e)); })) { // "for a ..."
                e.PreferNominalSense = 1;
                LookUp(e, 0);
            }
            if (holds([&] { return Prev(e) == "to"sv && Next(e) == "to"sv; })) {
                e.PreferVerbSense = 1;
                LookUp(e, 0);
            }
        }
        if (holds([&] {
                return !Found(e) && LastCodeIs(e, code::Preposition) && InWords<kArticles>(Next(e)) &&
                       Prev(e) == "to"sv;
            })) {
            e.PreferVerbSense = 1; // "to buy a car"
            LookUp(e, 0);
            if (!Found(e)) Analyse_English_Affixes(e);
        }
        if (!Found(e) && LastChars(e.ClassCodes, 4) == Seq<code::Preposition, code::Noun>) {
            if (holds([&] { return Prev(e) == "and"sv; })) {
                e.PreferNominalSense = 1;
                LookUp(e, 0);
                if (!Found(e)) Analyse_English_Affixes(e);
            }
            if (holds([&] { return Sep(e) != " "sv; })) {
                // A find of the word after "and" is taken back first: the look-up writes the
                // same slot again instead of a second one beside it.
                if (Found(e)) Withdraw(e);
                e.PreferNominalSense = 1;
                LookUp(e, 0);
                if (!Found(e)) Analyse_English_Affixes(e);
            }
        }
        if (holds([&] { return !Found(e) && e.SourceIndex > 2 && InWords<kModals>(Prev(e)); })) {
            e.PreferVerbSense = 1;
            LookUp(e, 0);
        }
        if (holds([&] { return !Found(e) && e.TargetIndex == 0 && Next(e) != ""sv; })) {
            if (holds([&] { return IsCasePreposition(e, Next(e)); })) { // "go to ..."
                e.PreferVerbSense = 1;
                LookUp(e, 0);
            }
            if (holds([&] { return InWords<kArticles>(Next(e)); })) { // "buy the ..."
                e.PreferVerbSense = 1;
                LookUp(e, 0);
            }
        }
        if (holds([&] { return !Found(e) && Next(e) != ""sv && InWords<kObjectPronouns>(Next(e)); })) {
            e.PreferVerbSense = 1;
            LookUp(e, 0);
        }
        // A number-led hyphenated word: the number gets a slot, the rest is the current word.
        const int hyphen = InStr(key, "-");
        if (holds([&] { return hyphen > 0 && Val(Left(key, hyphen - 1)) > 0; })) {
            e.TargetIndex += 1;
            e.TargetWords.set(e.TargetIndex, Left(key, hyphen - 1));
            key = Right(key, Len(key) - hyphen);
            EmitCode(e, code::Adjective);
            e.TargetIndex += 1;
            e.TargetWords.set(e.TargetIndex, " ");
            e.SourceWords.set(e.SourceIndex, key);
        }
        if (Found(e)) return Exit::Finishing;
    }

    // Finnish hyphenated words: whole, else by the hyphenated-word analysis.
    if (!Found(e) && TargetIsEnglish(e) && InStr(key, "-") > 0) {
        LookUp(e, 0);
        if (!Found(e)) Translate_Finnish_Hyphen_Word(e);
        if (Found(e)) return Exit::Finishing;
    }

    // "olivien" and forms of "oliva" (olive) before a blank are dropped.
    if (holds([&] { return key == "olivien"sv && Sep(e) == " "sv; })) {
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        st.EntryLookupKey = key;
    }
    if (holds([&] { return FirstChars(key, 5) == "oliva"sv && Sep(e) == " "sv; })) {
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        st.EntryLookupKey = key;
    }

    // Fixed translations.
    if (key == "ovat"sv) {
        Write(e, "are", cls::Auxiliary);
        return Exit::Finishing;
    }
    if (key == "tue"sv) {
        Write(e, "support", cls::Verb);
        return Exit::Finishing;
    }
    if (key == "icon-alusta"sv) {
        Write(e, "icon vessel", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Plain;
    }
    // "vuonna 1999": "during the year 1999".
    if (holds([&] { return key == "vuonna"sv && Sep(e) == " "sv && Val(Next(e)) > 0; })) {
        Write(e, "during the year " + Next(e), cls::Adverbial);
        e.SourceIndex += 2;
        return Exit::Plain;
    }
    if (holds([&] { return Token(e) == kFemaleNameWord; })) {
        Write(e, LCase(Token(e)), cls::ProperNoun);
        e.Possessive = "her";
        return Exit::Finishing;
    }
    if (holds([&] { return Token(e) == "ITV"sv; })) {
        Write(e, "ITV", cls::ProperNoun);
        return Exit::Finishing;
    }
    // "tulevien 5 vuoden": "coming 5" in the genitive.
    if (holds([&] { return key == "tulevien"sv && Sep(e) == " "sv && Val(Next(e)) > 0; })) {
        Write(e, "coming " + Next(e), cls::Adjective);
        e.SourceIndex += 2;
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (holds([&] { return InWords<kKeptPersonName>(Token(e)); })) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    return Exit::GoOn;
}

} // namespace ombrix::word_stage

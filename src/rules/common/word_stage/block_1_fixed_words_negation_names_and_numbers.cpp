// Word stage rules, first stretch: fixed words, necessive forms, third-person plural verbs,
// English negation with do, word pairs, names, pronouns and numbers joined across tokens.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::word_stage {

using namespace std::literals;

namespace {
constexpr WordList kNecessiveEndings = " dettava dett\xE4v\xE4 tettava tett\xE4v\xE4 ";
constexpr WordList kMustEndings =
    " dettava dett\xE4v\xE4 tettava tett\xE4v\xE4 duttava dytt\xE4v\xE4 ";
} // namespace

Exit Apply_Word_Rules_1(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // A number glued to punctuation is kept as typed.
    if (holds([&] { return Sep(e) != " "sv && IsDigit(LastChars(key, 1)); })) {
        Write(e, NumberAsTyped(Token(e)), cls::Adjective);
        return Exit::Plain;
    }
    // Arabic names with "al-" in the genitive: the name without -in or -n.
    if (holds([&] { return FirstChars(key, 3) == "al-"sv && LastChars(key, 2) == "in"sv; })) {
        Write(e, CutRight(key, 2), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (holds([&] { return FirstChars(key, 3) == "al-"sv && LastChars(key, 1) == "n"sv; })) {
        Write(e, CutRight(key, 1), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }

    // Fixed words.
    if (key == "el"sv) {
        Write(e, "el", cls::ProperNoun);
        return Exit::Plain;
    }
    if (key == "hoipu"sv) {
        Write(e, "teeter", cls::Verb);
        return Exit::Plain;
    }
    if (key == "y-tunnusta"sv) {
        Write(e, "business registration", cls::Noun);
        return Exit::Plain;
    }
    if (key == "hirve\xE4"sv && e.PreviousWordClass == cls::Adjective) { // "a big elk", not "terrible"
        Write(e, "elk", cls::Noun);
        return Exit::Plain;
    }
    if (key == "maksaa"sv) {
        Write(e, "pay", cls::Verb);
        return Exit::Finishing;
    }
    if (key == "vajaa"sv) {
        Write(e, "less than", cls::Adverbial);
        return Exit::Finishing;
    }
    if (key == "saavat"sv) {
        Write(e, "get", cls::Verb);
        return Exit::Finishing;
    }
    if (key == kForeignSurnameGenitive) {
        Write(e, CutRight(key, 1), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (holds([&] { return key == "tuo"sv && Next(e) == "mukaan"sv; })) {
        Write(e, "brings along", cls::Adverbial);
        e.SourceIndex += 2;
        return Exit::Plain;
    }
    if (holds([&] { return Token(e) == kGivenNameFirstRules; })) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }

    // "on" + translative participle: "has to be done".
    if (holds([&] { return key == "on"sv && InWords<" vaksi v\xE4ksi ">(LastChars(Next(e), 5)); })) {
        key = Next(e);
        LookUp(e, 5, "a");
        if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
        if (Found(e)) {
            e.Tense = 2;
            Make_Past_Form(e);
            e.Tense = 0;
            e.WordClass = cls::Adverbial;
            attempt([&] { e.TargetWords[e.TargetIndex] = "has to be " + e.TargetWords[e.TargetIndex]; });
            e.SourceIndex += 2;
            return Exit::Plain;
        }
        key = "on";
    }
    // A participle in -ttava after "must": the plain verb.
    if (holds([&] {
            return e.TargetIndex > 1 && LastChars(PrevTarget(e), 4) == "must"sv &&
                   InWords<kMustEndings>(LastChars(key, 7));
        })) {
        LookUp(e, 6, "aa");
        if (!Found(e)) LookUp(e, 6, "taa");
        if (!Found(e)) LookUp(e, 7, "tua");
        if (Found(e)) return Exit::Plain;
    }
    // A participle in -ttava after an earlier is/are/was: "has to", "have to", "had to".
    const int aux = FindClassCode(e.ClassCodes, code::Auxiliary);
    if (holds([&] { return aux > 0 && InWords<kNecessiveEndings>(LastChars(key, 7)); })) {
        std::string must;
        const std::string w = e.TargetWords.get(aux);
        if (w == "is"sv) must = "has to";
        if (w == "are"sv) must = "have to";
        if (InWords<" was were ">(w)) must = "had to";
        LookUp(e, 6, "aa");
        if (!Found(e)) LookUp(e, 6, "taa");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.TargetWords.set(aux, must);
            SetCode(e, aux, code::Consumed);
            e.WordClass = cls::Adverbial;
            return Exit::Plain;
        }
        if (Found(e)) Withdraw(e);
    }

    // Third-person plural verbs in -vat/-vät after a noun-like word.
    if (holds([&] {
            return InWords<" vat v\xE4t ">(LastChars(key, 3)) && Sep(e) == " "sv &&
                   e.PreviousWordClass < cls::Verb;
        })) {
        // The verb with the next word as one headword.
        key = st.EntryLookupKey + " " + LCase(Next(e));
        LookUp(e, 0);
        if (Found(e)) {
            e.SourceIndex += 2;
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
        if (holds([&] { return LastChars(Next(e), 1) == "t"sv; })) {
            LookUp(e, 1);
            if (Found(e)) return Exit::Plain;
        }
        // After "X and Y": the infinitive.
        if (holds([&] { return LastCodeIs(e, code::Noun) && InStr(PrevTarget(e), " and ") > 0; })) {
            LookUp(e, 3, "a");
            if (Found(e)) return Exit::Finishing;
        }
        // After a plural two words back: the verb's infinitive, else the -ata infinitive.
        if (holds([&] {
                return e.SourceIndex > 2 && e.PreviousWordClass < cls::Verb && LastChars(Prev(e), 1) == "t"sv;
            })) {
            LookUp(e, 3, "a");
            if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
            if (Found(e)) return Exit::Finishing;
            if (Len(key) > 9) {
                LookUp(e, 6, "ata");
                if (Found(e)) return Exit::Finishing;
            }
        }
        // After a plural subject noun.
        if (holds([&] { return LastCodeIs(e, code::Noun) && e.SubjectPlural > 0; })) {
            LookUp(e, 3, "a");
            if (Found(e)) return Exit::Finishing;
        }
        if (holds([&] { return LastCodeIs(e, code::Noun) && e.SubjectPlural > 0; })) {
            LookUp(e, 4, "la");
            if (Found(e)) return Exit::Finishing;
        }
        if (holds([&] { return LCase(Prev(e)) == "ihmiset"sv; })) {
            LookUp(e, 4, "ta");
            if (Found(e)) return Exit::Finishing;
        }
        // After a genitive: the plural noun in -va/-vä.
        if (holds([&] { return Mid(e.WordTags, e.TargetIndex - 1, 2) == tag::Genitive; })) {
            LookUp(e, 1);
            if (Found(e)) {
                e.PluralFlag = 1;
                return Exit::Plain;
            }
        }
    }

    // "on" before a present participle is "is".
    if (holds([&] {
            return TargetIsEnglish(e) && key == "on"sv && InWords<" va v\xE4 ">(LastChars(Next(e), 2));
        })) {
        Write(e, "is", cls::Auxiliary);
        return Exit::Finishing;
    }
    // The necessive construction.
    if (holds([&] { return TargetIsEnglish(e) && InWords<" va v\xE4 ">(LastChars(key, 2)); })) {
        Translate_Finnish_Necessive(e, st.StageResult);
        if (st.StageResult > 0) return Exit::Plain;
        if (Found(e)) return Exit::Finishing;
    }
    return Exit::GoOn;
}

Exit Apply_Word_Rules_2(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // "and/that do not V": "eikä"/"ettei" with the verb.
    {
        std::string conj;
        if (key == "and"sv) conj = " eik\xE4";
        if (key == "that"sv) conj = " ettei";
        if (holds([&] {
                return conj != ""sv && InStarList("*do*does*did*", LCase(Next(e))) &&
                       Src(e, e.SourceIndex + 4) == "not"sv && e.TargetIndex > 1;
            })) {
            assign(key, [&] { return LCase(Src(e, e.SourceIndex + 6)); });
            e.PreferVerbSense = 1;
            LookUp(e, 0);
            if (holds([&] { return Next(e) == "did"sv && Found(e); })) e.Tense = 2;
            if (Found(e)) {
                e.SourceIndex += 6;
                attempt([&] { e.TargetWords[e.TargetIndex - 2] = e.TargetWords[e.TargetIndex - 2] + conj; });
                return Exit::Plain;
            }
            assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        }
    }
    // Words in -junat: "-trains".
    if (LastChars(key, 6) == "-junat"sv) {
        Write(e, CutRight(key, 5) + "trains", cls::ProperNoun);
        return Exit::Plain;
    }
    // The word with its neighbour.
    if (holds([&] { return Sep(e) == " "sv; })) {
        st.StageResult = 0;
        Translate_Finnish_Word_Pair(e, st.StageResult);
        if (st.StageResult > 0) return Exit::Plain;
    }
    // Given names that are also common words, and "had".
    if (holds([&] { return Token(e) == kGivenNamePairRules; })) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    if (holds([&] { return Token(e) == kGivenNamePairRules2; })) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    if (holds([&] { return Token(e) == "had"sv; })) {
        Write(e, "had", cls::Auxiliary);
        return Exit::Plain;
    }
    // Participles of "olla" are skipped: the next word takes their place.
    if (holds([&] { return InWords<" olleesta oleva olevia ">(Token(e)); })) {
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    // A verb in -aa/-ää after a genitive noun, and after an adjective. A listed postposition
    // after a genitive is the postposition ("talon takaa"), which its own rule gives.
    if (holds([&] {
            return LastCodeIs(e, code::Noun) && InWords<" aa \xE4\xE4 ">(LastChars(key, 2)) &&
                   key != "kannattaa"sv && !IsPostposition(e, key);
        })) {
        if (holds([&] { return Mid(e.WordTags, e.TargetIndex - 1, 2) == tag::Genitive; })) {
            LookUp(e, 1);
            if (Found(e)) return Exit::Plain;
        }
    }
    if (holds([&] {
            return LastCodeIs(e, code::Adjective) && InWords<" aa \xE4\xE4 ">(LastChars(key, 2)) &&
                   key != "kannattaa"sv;
        })) {
        LookUp(e, 1);
        if (Found(e)) return Exit::Plain;
    }
    // Number-led hyphenated words.
    if (Val(key) > 0 && InStr(key, "-") > 0) {
        Translate_Finnish_Hyphen_Word(e);
        if (Found(e)) return Exit::Plain;
    }
    // Pronouns, a surname and fixed expressions. The Finnish "me" only: the English object
    // pronoun is the source pass's (help me -> auttaa minua, not "min� we").
    if (key == "me"sv && !TargetIsFinnish(e)) {
        Write(e, "we", cls::Pronoun);
        return Exit::Finishing;
    }
    if (key == kForeignSurname) {
        Write(e, std::string(kForeignSurname), cls::ProperNoun);
        return Exit::Finishing;
    }
    if (holds([&] { return key == "t\xE4ytt\xE4\xE4"sv && Src(e, e.SourceIndex + 4) == "vuotta"sv; })) {
        Write(e, "become", cls::Verb);
        return Exit::Finishing;
    }
    if (key == "oy:n"sv && e.SourceIndex > 2) {
        Write(e, "Ltd", cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    // "ym" after a noun: "etc" on the noun; the next word becomes current.
    if (LastCodeIs(e, code::Noun) && key == "ym"sv) {
        attempt([&] { e.TargetWords[e.TargetIndex - 1] = e.TargetWords[e.TargetIndex - 1] + " etc"; });
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    // The genitive of "tv".
    if (LastChars(key, 2) == ":n"sv && FirstChars(key, 2) == "tv"sv) {
        Write(e, CutRight(key, 2), cls::Unnamed);
        return Exit::Plain;
    }
    // A number before a detached ":een" is joined to it.
    if (holds([&] { return IsDigit(LastChars(key, 1)) && LastChars(Next(e), 4) == ":een"sv; })) {
        attempt([&] { e.SourceWords[e.SourceIndex + 2] = key + e.SourceWords[e.SourceIndex + 2]; });
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    // A number followed by a number is one number (digit groups). A word that only begins with
    // digits ("8abc 7") ends no digit group: the number after it is a word of its own.
    if (holds([&] {
            return Val(key) > 0 && IsDigit(LastChars(key, 1)) && InStr(key, ":") == 0 && Val(Next(e)) > 0 &&
                   DigitGroups(key, Next(e));
        })) {
        key = key + Next(e);
        e.SourceIndex += 2;
        e.SourceWords.set(e.SourceIndex, key);
    }

    // From here on, restores return to the normalised key (lower-cased in its own storage, as
    // LCase would give it).
    for (char& c : key)
        c = LCaseChar(c);
    st.EntryLookupKey = key;

    // Names and pronouns by the exact token.
    if (holds([&] { return Token(e) == kGivenNamePronouns; })) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Finishing;
    }
    if (holds([&] { return Token(e) == "se"sv || Token(e) == "Se"sv; })) {
        Write(e, "it", cls::Pronoun);
        return Exit::Finishing;
    }
    if (!TargetIsFinnish(e) && holds([&] { return Token(e) == "Me"sv; })) {
        Write(e, "we", cls::Pronoun);
        return Exit::Finishing;
    }
    // "tapahtumaan" after a dash.
    if (holds([&] {
            return key == "tapahtumaan"sv && e.SourceIndex > 1 && Src(e, e.SourceIndex - 1) == " -"sv;
        })) {
        Write(e, "event", cls::Noun);
        return Exit::Plain;
    }
    // "sataa" with the next word ("sataa lunta").
    if (holds([&] { return key == "sataa"sv && Next(e) != ""sv; })) {
        key = key + " " + Next(e);
        LookUp(e, 0);
        if (Found(e)) {
            e.SourceIndex += 2;
            return Exit::Plain;
        }
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    // Source rewrites ahead: "yh" is a one-room flat; "of that" reads "of the".
    if (key == "yh"sv) e.SourceWords.set(e.SourceIndex + 2, "yksi\xF6");
    if (holds([&] { return key == "of"sv && Next(e) == "that"sv; }))
        e.SourceWords.set(e.SourceIndex + 2, "the");
    // English source: prepositions and pronouns the source pass already translated.
    if (TargetIsFinnish(e) && Found(e) && e.WordClass == cls::Preposition) return Exit::Finishing;
    if (TargetIsFinnish(e) && Found(e) && e.WordClass == cls::Pronoun) return Exit::Finishing;
    // English source: a preposition is kept for the case rules.
    if (TargetIsFinnish(e) && IsCasePreposition(e, key) && !Found(e)) {
        Write(e, key, cls::Preposition);
        return Exit::Finishing;
    }
    return Exit::GoOn;
}

} // namespace ombrix::word_stage

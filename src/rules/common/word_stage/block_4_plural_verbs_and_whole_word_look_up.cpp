// Word stage rules, fourth stretch: Finnish plural verbs after a noun, English verb and noun
// forms, the whole-word look-up and the fixed words, names and verb endings around it.
#include "rules/common/word_stage/common_verb_forms.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

#include <vector>

namespace ombrix::word_stage {

using namespace std::literals;

namespace {

constexpr WordList kVat = " vat v\xE4t ";
constexpr WordList kEnglishAuxiliaries = " is am are was were has have had ";

/// A fixed Finnish word or name before the whole-word look-up.
struct FixedWord {
    std::string trigger;
    std::string writes;
    int word_class;
    int plural;
    int tense;
    int genitive;
    Exit exit;
};

const std::vector<FixedWord>& Fixed_Words_Before_Look_Up() {
    static const std::vector<FixedWord> rows = {
        {"p\xE4iv\xE4t", "day", 1, 1, 0, 0, Exit::Plain},
        {"kela", "KELA", 2, 0, 0, 0, Exit::Plain},
        {LCase(kHeadOfStateFamily), LCase(kHeadOfStateFamily), 2, 0, 0, 0, Exit::Plain},
        {LCase(kHeadOfStateFamily) + "n", LCase(kHeadOfStateFamily), 4, 0, 0, 0, Exit::Plain},
        {std::string(kHeadOfStateGiven) + "in", std::string(kHeadOfStateGiven), 2, 0, 0, 1, Exit::Plain},
        // the simple past of viedä ("took"), not its perfect
        {"vei", "take", 3, 0, 1, 0, Exit::Finishing},
        {"palasivat", "return", 3, 0, 1, 0, Exit::Finishing},
    };
    return rows;
}

} // namespace

Exit Apply_Word_Rules_7(Engine& e, WordStage&) {
    std::string& key = e.LookupKey;

    // Finnish source: a plural verb in -vat/-vät after a noun-like word.
    if (TargetIsEnglish(e) && LastCodeIs(e, code::Noun) && InWords<kVat>(LastChars(key, 3)) && !Found(e)) {
        if (e.SubjectPlural > 0) {
            LookUp(e, 3, "a"); // the infinitive
            if (Found(e)) return Exit::Finishing;
        }
        if (holds([&] { return Sep(e) != " "sv; })) {
            LookUp(e, 0);
            if (!Found(e)) Analyse_Finnish_Inflection_1(e);
            if (Found(e)) return Exit::Plain;
        }
    }

    if (!TargetIsFinnish(e)) return Exit::GoOn;
    // English source from here on.

    // A verb after a plural noun.
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0) {
        TryVerb(e, 0);
        if (Found(e)) return Exit::Finishing;
    }
    // A plural noun after an adjective.
    if (LastCodeIs(e, code::Noun) && LastChars(key, 1) == "s"sv && e.PreviousWordClass == cls::Adjective) {
        LookUpNoun(e, 1);
        if (Found(e) && e.WordClass > cls::ProperNoun) Withdraw(e);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Exit::Plain;
        }
    }
    // An -ing form after a form of "be": the verb, and the auxiliary gives way.
    if (holds([&] {
            return LastChars(key, 3) == "ing"sv && e.TargetIndex > 1 &&
                   InWords<" olen olet olemme is am are was were ">(LCase(PrevTarget(e)));
        })) {
        // An -ing form that the dictionary has as an adjective of its own is the predicative
        // after "be" (Elokuva oli tyls\xE4), not the progressive.
        e.PreferVerbSense = 0;
        LookUp(e, 0);
        if (Found(e) && Is_Ing_Adjective(e.WordClass, e.TargetWords.get(e.TargetIndex), e.DictionaryLine))
            return Exit::Finishing;
        if (Found(e)) Withdraw(e);
        TryVerb(e, 3);
        if (!Found(e)) TryVerb(e, 3, "e");
        if (!Found(e)) TryVerb(e, 4);
        if (Found(e)) {
            const std::string aux = LCase(e.TargetWords.get(e.TargetIndex - 2));
            auto give_way = [&] {
                SetCode(e, e.TargetIndex - 2, code::Consumed);
                e.TargetWords.set(e.TargetIndex - 2, "");
            };
            // "olen" is "I am" as the source pass joined them: the -ing form is the present of
            // the first person (I am waiting: odotan), the pronoun given back for the person
            // ending, as "I wait" has it.
            if (aux == "olen"sv) {
                e.TargetWords.set(e.TargetIndex - 2, "i");
                SetCode(e, e.TargetIndex - 2, code::Pronoun);
                return Exit::Plain;
            }
            if (InWords<" olen olet olemme ">(aux)) {
                e.IngFlag = 1;
                return Exit::Plain;
            }
            if (InWords<" am is are ">(aux)) {
                e.PluralFlag = 1;
                give_way();
                return Exit::Plain;
            }
            if (InWords<" was were ">(aux)) {
                e.Tense = 1;
                give_way();
                return Exit::Plain;
            }
        }
    }
    // A participle in -ed after an article or a form of "be".
    if (holds([&] {
            return LastChars(key, 2) == "ed"sv && e.TargetIndex > 1 &&
                   InWords<" the a an being be ">(LCase(Prev(e)));
        })) {
        std::string saved_code;
        assign(saved_code, [&] { return Mid(e.ClassCodes, e.TargetIndex - 1, 2); });
        e.PreferVerbSense = 1;
        e.PreferNominalSense = 0;
        SetCode(e, e.TargetIndex - 1, code::Auxiliary);
        TryVerb(e, 2);
        if (!Found(e)) TryVerb(e, 1);
        if (!Found(e)) TryVerb(e, 3, "y");
        if (Found(e)) {
            SetCode(e, e.TargetIndex - 2, saved_code);
            e.Tense = 3;
            key = e.CurrentEntryKey;
            e.SourceWords.set(e.SourceIndex, key);
            return Exit::Finishing;
        }
        // Nothing found: the previous word gets its own code back, not the auxiliary's.
        if (!saved_code.empty()) SetCode(e, e.TargetIndex - 1, saved_code);
    }
    // A verbal noun in -minen after a noun and an auxiliary.
    if (LastChars(e.ClassCodes, 4) == Seq<code::Noun, code::Auxiliary> && LastChars(key, 3) == "ing"sv) {
        e.PreferVerbSense = 1;
        e.PreferNominalSense = 0;
        LookUp(e, 0);
        if (Found(e) && LastChars(e.TargetWords.get(e.TargetIndex), 5) == "minen"sv) return Exit::Plain;
        if (Found(e)) Withdraw(e);
    }
    if (Found(e)) return Exit::Finishing;
    // English auxiliaries are handed on unchanged.
    if (InWords<kEnglishAuxiliaries>(key)) {
        Write(e, key, cls::Auxiliary);
        e.CurrentEntryKey = key;
        return Exit::Finishing;
    }
    // A noun after a determiner.
    if (holds([&] {
            return e.SourceIndex > 2 && Prev(e) != ""sv &&
                   InWords<" a an the some any many much ">(LCase(Prev(e)));
        })) {
        LookUpNoun(e, 0);
        if (Found(e) && e.WordClass < cls::Verb) return Exit::Finishing;
        if (Found(e)) Withdraw(e);
    }
    // A noun before "be" or "have".
    if (holds([&] { return Next(e) != ""sv && InWords<kEnglishAuxiliaries>(Next(e)); })) {
        LookUpNoun(e, 0);
        if (Found(e) && (e.WordClass < cls::Verb || e.WordClass == cls::Adjective)) return Exit::Finishing;
        if (Found(e)) Withdraw(e);
    }
    // "about the" is "from" (the elative).
    if (holds([&] { return key == "about"sv && Next(e) == "the"sv; })) {
        key = "from";
        e.SourceWords.set(e.SourceIndex, "from");
    }
    // Hyphenated words are looked up whole.
    if (InStr(key, "-") > 0) {
        LookUp(e, 0);
        if (Found(e)) return Exit::Finishing;
    }
    // "by driving": the Finnish -malla/-mällä form of the verb.
    if (holds([&] {
            return e.TargetIndex > 1 && PrevTarget(e) == "by"sv && LastChars(key, 3) == "ing"sv && !Found(e);
        })) {
        e.PreferVerbSense = 1;
        e.PreferNominalSense = 0;
        LookUp(e, 3);
        if (!Found(e)) LookUp(e, 3, "e");
        if (Found(e) && !LastTwoInDoubleA(e.TargetWords.get(e.TargetIndex))) Withdraw(e);
        if (Found(e)) {
            const std::string w = e.TargetWords.get(e.TargetIndex);
            const std::string v = Right(w, 1);
            e.TargetWords.set(e.TargetIndex, CutRight(w, 1) + "m" + v + "ll" + v);
            e.WordClass = cls::OfLink;
            return Exit::Plain;
        }
    }
    return Exit::GoOn;
}

Exit Apply_Word_Rules_8(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // The abbreviation "mm." is "for instance"; its full stop goes.
    if (key == "mm"sv) {
        Write(e, "for instance", cls::Adverbial);
        e.SourceWords.set(e.SourceIndex + 1, " ");
        return Exit::Plain;
    }
    if (key == "saa"sv && Found(e)) {
        key = "saada";
        e.SourceWords.set(e.SourceIndex, "saada");
        e.PluralFlag = 1;
    }
    // A partitive after a genitive noun: the form without its last letter.
    if (holds([&] {
            return LastCodeIs(e, code::Noun) && LastTwoInDoubleA(key) &&
                   e.GenitiveMarks[e.TargetIndex - 1] > 0;
        })) {
        LookUp(e, 1);
        if (Found(e)) return Exit::Finishing;
    }
    // A first name that is also a noun, before a capitalised word (a surname).
    if (holds([&] { return key == kFemaleNameNoun && IsCapitalised(Next(e)); })) {
        Write(e, std::string(kFemaleNameNoun), cls::ProperNoun);
        return Exit::Plain;
    }
    // A two-part name.
    if (holds([&] { return key == kHeadOfStateGiven && Next(e) == kHeadOfStateFamily; })) {
        Write(e, std::string(kHeadOfStateName), cls::ProperNoun);
        e.SourceIndex += 2;
        return Exit::Plain;
    }
    // Fixed words.
    for (const FixedWord& row : Fixed_Words_Before_Look_Up()) {
        if (key != row.trigger) continue;
        Write(e, row.writes, row.word_class);
        if (row.plural) e.PluralFlag = 1;
        if (row.tense) e.Tense = row.tense;
        if (row.genitive) e.GenitiveMarks.set(e.TargetIndex, 1);
        return row.exit;
    }
    // A plural verb after "ja": the infinitive.
    if (e.SourceIndex > 4 && InWords<kVat>(LastChars(key, 3)) && Len(key) > 5) {
        if (holds([&] { return Src(e, e.SourceIndex - 4) == "ja"sv; })) {
            LookUp(e, 3, "\xE4");
            if (Found(e)) return Exit::Finishing;
        }
    }

    // The whole word, in both directions.
    LookUp(e, 0);
    // A finite form of a common verb that is also a noun's form (or that only the analysis would
    // find) is the verb, unless the sentence marks the noun.
    if (Read_As_Common_Verb(e)) return Exit::Finishing;
    if (Found(e)) return Exit::Finishing;

    // The prefixes "eu-" and "3d-": the rest, with the prefix as typed.
    if (InWords<" eu- 3d- ">(FirstChars(key, 3))) {
        LookUp(e, 0);
        if (Found(e)) return Exit::Plain;
        key = Right(key, Len(key) - 3);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Finnish_Inflection_1(e);
        if (Found(e) && InStr(e.TargetWords.get(e.TargetIndex), " ") > 0 && e.WordClass == cls::Other)
            Detach_Leading_Preposition(e);
        if (Found(e)) {
            e.TargetWords.set(e.TargetIndex, Left(Token(e), 3) + e.TargetWords.get(e.TargetIndex));
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
    }
    // An abbreviation in capitals with the genitive ending "in" ("NATOin").
    if (Len(key) > 3 && LastChars(key, 2) == "in"sv && UCase(Mid(Token(e), 2, 1)) == Mid(Token(e), 2, 1)) {
        key = CutRight(key, 2);
        Write(e, UCase(key), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (!Found(e)) {
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        st.EntryLookupKey = key;
    }
    // A past plural in -livat/-livät: the infinitive in -lla/-llä.
    if (InWords<" livat liv\xE4t ">(LastChars(key, 5))) {
        LookUp(e, 4, "la");
        if (Found(e)) {
            e.Tense = 1;
            return Exit::Finishing;
        }
    }
    if (Token(e) == "Mik\xE4\xE4n"sv) {
        Write(e, "no", cls::Adverbial);
        return Exit::Plain;
    }
    // An abbreviation typed in capitals with ":n" ("EU:n").
    if (LastChars(key, 2) == ":n"sv && !Found(e)) {
        const std::string stem = CutRight(key, 2);
        if (Left(Token(e), Len(stem)) == UCase(stem)) {
            Write(e, UCase(stem), cls::ProperNoun);
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Exit::Plain;
        }
    }
    // The end of a number range ("5 -10 asti").
    if (holds([&] {
            return e.SourceIndex > 1 && Val(key) > 0 && FirstChars(Next(e), 3) == "ast"sv &&
                   Src(e, e.SourceIndex - 1) == " -"sv;
        })) {
        e.TargetWords.set(e.TargetIndex, " ");
        Write(e, "-" + key, cls::Adjective);
        return Exit::Plain;
    }
    // Plural verbs in -vat/-vät.
    if (e.SourceIndex > 2 && InWords<kVat>(LastChars(key, 3)) && Len(key) > 5) {
        LookUp(e, 0);
        if (Found(e)) return Exit::Finishing;
        if (holds([&] { return InWords<" ja tai ">(Prev(e)); })) {
            LookUp(e, 1); // the participle in -va/-vä
            if (Found(e)) return Exit::Plain;
        }
        if (holds([&] { return LastChars(Prev(e), 1) == "t"sv && e.PreviousWordClass < cls::Verb; })) {
            LookUp(e, 3, "a");
            if (Found(e)) return Exit::Finishing;
        }
        if (holds([&] { return LastChars(Next(e), 1) == "t"sv; })) {
            LookUp(e, 1);
            if (Found(e)) return Exit::Plain;
        }
    }
    return Exit::GoOn;
}

} // namespace ombrix::word_stage

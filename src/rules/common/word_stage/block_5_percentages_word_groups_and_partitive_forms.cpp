// Word stage rules, fifth stretch: percentages, abbreviations kept as typed, fixed words and
// names, numbers with colon case endings, key normalisation, word groups, clock times after
// "kl", digit groups, and Finnish verb and partitive forms for an English target.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::word_stage {

using namespace std::literals;

namespace {

constexpr WordList kVat = " vat v\xE4t ";
constexpr WordList kAa = " aa \xE4\xE4 ";

/// A number with a colon case ending ("5:een"): the number, with the ending's preposition.
struct ColonEnding {
    std::string_view ending;
    const char* pending; ///< nullptr: `PendingWord` stays as it is
};

constexpr ColonEnding kColonEndingsShort[] = {{":aa", nullptr}, {":\xE4\xE4", nullptr}, {":lla", "by"}};
constexpr ColonEnding kColonEndingsLong[] = {
    {":ll\xE4", "by"}, {":tt\xE4", nullptr}, {":een", "to"}, {":\xE4\xE4n", "to"}};

template <size_t N> bool Write_Colon_Number(Engine& e, const ColonEnding (&table)[N]) {
    for (const ColonEnding& row : table) {
        if (Right(e.LookupKey, Len(row.ending)) != row.ending || !IsDigit(FirstChars(e.LookupKey, 1))) continue;
        Write(e, CutRight(e.LookupKey, Len(row.ending)), cls::Adjective);
        if (row.pending) e.PendingWord = row.pending;
        return true;
    }
    return false;
}

/// A fixed word, by the typed word or by the key.
struct FixedWord {
    std::string_view trigger;
    bool by_token;
    std::string_view writes; ///< empty: the trigger itself
    int word_class;
    int plural;
    int tense;
    int genitive;
    Exit exit;
};

constexpr FixedWord kFixedWordsBeforeColonEndings[] = {
    {"hy\xF6k\xE4nnyt kimppuun", true, "attack", 3, 0, 2, 0, Exit::Plain},
    {"olivat", true, "were", 8, 0, 0, 0, Exit::Finishing},
    {"Istuin", true, "I sat", 8, 0, 0, 0, Exit::Finishing},
    {kKeptSurname1, true, "", 2, 0, 0, 0, Exit::Finishing},
    {kKeptSurname2, true, "", 2, 0, 0, 0, Exit::Finishing},
    {"de", false, "", 2, 0, 0, 0, Exit::Finishing},
    {"la", false, "", 2, 0, 0, 0, Exit::Finishing},
    {kAdverbSurnameGenitive, true, kAdverbSurname, 2, 0, 0, 1, Exit::Finishing},
};

Exit Apply_Fixed_Word(Engine& e, const FixedWord& row) {
    Write(e, std::string(row.writes.empty() ? row.trigger : row.writes), row.word_class);
    if (row.plural) e.PluralFlag = 1;
    if (row.tense) e.Tense = row.tense;
    if (row.genitive) e.GenitiveMarks.set(e.TargetIndex, 1);
    return row.exit;
}

/// Abbreviations typed in capitals and what they stand for.
struct Abbreviation {
    std::string_view typed;
    std::string_view writes;
};

constexpr Abbreviation kCapitalAbbreviations[] = {
    {"HS", "Helsinki Sanomat"}, {"MM", "World championship"}, {"SM", "Finnish championship"},
    {"ME", "World record"},     {"SE", "Finnish record"},
};

} // namespace

Exit Apply_Word_Rules_9(Engine& e, WordStage&) {
    std::string& key = e.LookupKey;

    // "50 %" is one word "50%".
    if (holds([&] { return Val(key) > 0 && Next(e) == "%"sv; })) {
        e.SourceWords.set(e.SourceIndex + 2, Token(e) + "%");
        e.SourceIndex += 2;
        key = LCase(Token(e));
    }
    // The month prefix "tammi-" written out.
    if (FirstChars(Token(e), 6) == "tammi-"sv)
        e.SourceWords.set(e.SourceIndex, Replace(Token(e), "tammi-", "tammikuu-"));
    assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });

    // Abbreviations kept as typed.
    if (InWords<" TAK RAU ALT YTN OP CAA CNN PAM EIT TTP IPCR ">(Token(e)) || InWords<" vkk ">(Token(e))) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    // Fixed words and names. The town's inessive is "in" the town, as any other place's is.
    if (Token(e) == kPlaceInessive && e.SourceIndex > 2) {
        Write(e, std::string(kPlace), cls::ProperNoun);
        if (e.PendingWord.empty()) e.PendingWord = "in";
        return Exit::Plain;
    }
    for (const FixedWord& row : kFixedWordsBeforeColonEndings) {
        if (row.by_token ? Token(e) != row.trigger : key != row.trigger) continue;
        return Apply_Fixed_Word(e, row);
    }
    if (holds([&] { return Token(e) == "vanhempaa"sv && Sep(e) != " "sv; })) {
        Write(e, "parent", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Finishing;
    }
    if (Token(e) == kKeptGivenName) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Finishing;
    }
    // Shifts after a number.
    if (holds([&] { return key == "vuoroa"sv && e.SourceIndex > 2 && Val(Prev(e)) > 0; })) {
        Write(e, "shift", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Plain;
    }
    if (Write_Colon_Number(e, kColonEndingsShort)) return Exit::Plain;
    return Exit::GoOn;
}

Exit Apply_Word_Rules_10(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    if (Write_Colon_Number(e, kColonEndingsLong)) return Exit::Plain;
    if (InWords<kKeptAsTyped>(Token(e))) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    // Fixed translations; month names are written before a dash ("elo-syyskuu").
    const bool dash_follows = FirstChars(Sep(e), 1) == "-"sv;
    const struct {
        bool when;
        const char* writes;
        int word_class;
    } fixed[] = {
        {key == "ap"sv, "associated press", 2},
        {key == "elo"sv && dash_follows, "August", 2},
        {key == "touko"sv && dash_follows, "May", 2},
        {key == "vihr"sv, "Green", 8},
        {key == "vihr."sv, "Green", 8},
        {key == "vihr.)"sv, "Green)", 8},
    };
    for (const auto& row : fixed) {
        if (!row.when) continue;
        Write(e, row.writes, row.word_class);
        return Exit::Plain;
    }
    // An abbreviation with points goes on without them.
    if (LastChars(key, 1) == "."sv) {
        key = Replace(key, ".", "");
        e.SourceWords.set(e.SourceIndex, key);
    }
    if (FirstChars(key, 3) == "yo-"sv) {
        key = Replace(key, "yo-", "yliopisto-");
        e.SourceWords.set(e.SourceIndex, key);
    }
    // "3:n" after a word joins it ("Audi 3:n"); the word after it becomes current.
    if (key == "3:n"sv && e.SourceIndex > 2) {
        attempt([&] { e.TargetWords[e.TargetIndex - 1] = e.TargetWords[e.TargetIndex - 1] + " 3"; });
        e.GenitiveMarks.set(e.TargetIndex - 1, 1);
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    for (const Abbreviation& row : kCapitalAbbreviations) {
        if (Token(e) != row.typed) continue;
        Write(e, std::string(row.writes), cls::ProperNoun);
        return Exit::Plain;
    }
    if (key == "von"sv) {
        Write(e, "Von", cls::Noun);
        return Exit::Plain;
    }
    // Web addresses stay as they are.
    if (LastChars(key, 3) == ".fi"sv || LastChars(key, 4) == ".com"sv) {
        Write(e, key, cls::Adverbial);
        return Exit::Plain;
    }
    e.SavedSubjectPlural = e.SubjectPlural;
    key = Replace(key, ": ", ":");
    st.EntryLookupKey = key;
    return Exit::GoOn;
}

Exit Apply_Word_Rules_11(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    if (Token(e) == kGivenNameClockRules) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    // Fixed words.
    if (!Found(e)) {
        const struct {
            std::string_view key;
            const char* writes;
            int word_class;
            int plural;
            const char* pending;
            Exit exit;
        } fixed[] = {
            {"da", "da", 2, 0, nullptr, Exit::Finishing},
            {"saa", "get", 3, 1, nullptr, Exit::Finishing},
            {"p\xE4\xE4ll\xE4", "on", 81, 0, nullptr, Exit::Plain},
            {kShortGivenName, "", 2, 0, nullptr, Exit::Plain},
            {"\xF6it\xE4", "night", 1, 1, nullptr, Exit::Plain},
            {"\xF6ihin", "night", 1, 1, "to", Exit::Plain},
        };
        for (const auto& row : fixed) {
            if (key != row.key) continue;
            Write(e, *row.writes ? std::string(row.writes) : key, row.word_class);
            if (row.plural) e.PluralFlag = 1;
            if (row.pending) e.PendingWord = row.pending;
            return row.exit;
        }
    }
    // An -aa/-ää word with the next word as one headword.
    if (holds([&] { return InWords<kAa>(LastChars(key, 2)) && Sep(e) == " "sv; })) {
        st.EntryLookupKey = key;
        key = key + " " + LCase(Next(e));
        LookUp(e, 0);
        if (Found(e)) {
            e.SourceIndex += 2;
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
    }
    // An -aa/-ää word at the end of the sentence; after a vowel, the form without its last letter.
    if (InWords<kAa>(LastChars(key, 2))) {
        if (e.SourceIndex + 1 >= e.SourceLast) {
            LookUp(e, 0);
            if (Found(e)) return Exit::Finishing;
        }
        const std::string last = Right(Prev(e), 1);
        if (!Found(e) && e.SourceIndex > 2 && !last.empty() && InStr("a\xE4ie", last) > 0) {
            LookUp(e, 1);
            if (Found(e)) return Exit::Plain;
        }
    }
    // "kl 9": "at 09:00".
    if (holds([&] { return InWords<" kl kello ">(key) && Val(Next(e)) > 0 && IsDigit(LastChars(Next(e), 1)); })) {
        const std::string time = FullClockTime(Next(e));
        e.WordFound = 1;
        e.SourceIndex += 2;
        e.TargetIndex += 1;
        e.TargetWords.set(e.TargetIndex, "at " + time);
        e.WordClass = cls::Adverbial;
        return Exit::Plain;
    }
    // Colloquial pronouns.
    if (key == "m\xE4"sv || key == "s\xE4"sv) {
        key = key == "m\xE4"sv ? "min\xE4" : "sin\xE4";
        e.SourceWords.set(e.SourceIndex, key);
    }
    // Digit groups split by a blank ("3 500").
    if (holds([&] {
            return IsDigit(LastChars(Token(e), 1)) && IsDigit(FirstChars(Next(e), 1)) &&
                   DigitGroups(Token(e), Next(e));
        })) {
        e.SourceWords.set(e.SourceIndex, Token(e) + Next(e));
        key = LCase(Token(e));
        e.SourceIndex += 2;
    }
    if (holds([&] { return Val(key) > 0 && LastChars(Token(e), 4) == ":lla"sv; })) {
        Write(e, CutRight(key, 4), cls::Adjective);
        e.PendingWord = "by";
        return Exit::Plain;
    }
    // Thousands written "000:ta" after a number.
    if (holds([&] { return LastCodeIs(e, code::Adjective) && key == "000:ta"sv && Sep(e) == " "sv; })) {
        attempt([&] { e.TargetWords[e.TargetIndex - 1] = e.TargetWords[e.TargetIndex - 1] + "000"; });
        e.SourceIndex += 2;
        assign(key, [&] { return e.SourceWords[e.SourceIndex]; });
    }
    // An -aa/-ää word after a singular noun: a plural partitive, else the -ta infinitive.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == ""sv && InWords<kAa>(LastChars(key, 2)) &&
        e.SubjectPlural == 0) {
        if (holds([&] { return InWords<" sta st\xE4 ">(LastChars(Prev(e), 3)); })) {
            LookUp(e, 1);
            if (Found(e) && e.WordClass < cls::Verb) {
                e.PluralFlag = 1;
                return Exit::Finishing;
            }
        }
        if (Found(e)) Withdraw(e);
        LookUp(e, 1, "ta");
        if (Found(e)) {
            key = CutRight(key, 1) + "ta";
            return Exit::Finishing;
        }
    }
    if (ModeEndsWith(e, Direction::EnglishToFinnish) && key == "and"sv) {
        Write(e, "ja", cls::Adverbial);
        return Exit::Plain;
    }
    if (Token(e) == "se"sv) {
        Write(e, "it", cls::Possessive);
        return Exit::Finishing;
    }
    // A closing bracket goes to the separator.
    if (Len(key) > 2 && LastChars(key, 1) == ")"sv) {
        key = CutRight(key, 1);
        // The separator's own punctuation (a sentence's final full stop) stays after the bracket.
        const std::string separator = e.SourceWords.get(e.SourceIndex + 1);
        e.SourceWords.set(e.SourceIndex + 1, Trim(separator).empty() ? ") " : ")" + separator);
        e.SourceWords.set(e.SourceIndex, key);
    }
    if (Token(e) == "Me"sv || Token(e) == "Se"sv) {
        Write(e, Token(e) == "Me"sv ? "we" : "it", cls::Pronoun);
        return Exit::Finishing;
    }
    if (InWords<" kl kello ">(key)) {
        Translate_Finnish_Clock_Time(e);
        if (Found(e)) return Exit::Plain;
    }
    // An untranslated word's translation must land on an odd slot.
    if (!Found(e) && e.TargetIndex % 2 != 0) {
        e.TargetIndex += 1;
        e.TargetWords.set(e.TargetIndex, " ");
    }
    return Exit::GoOn;
}

Exit Apply_Word_Rules_12(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;
    if (!TargetIsEnglish(e) || Found(e)) return Exit::GoOn;

    // Two capitalised words as one name.
    if (holds([&] {
            return Sep(e) == " "sv && IsCapitalised(Token(e)) && IsCapitalised(Next(e)) && Val(Next(e)) == 0;
        })) {
        key = key + " " + LCase(Next(e));
        LookUp(e, 0);
        if (Found(e)) {
            e.SourceIndex += 2;
            e.PendingWord.clear();
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
    }
    // An English "the" in Finnish text is skipped.
    if (holds([&] { return Sep(e) == " "sv && key == "the"sv; })) {
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    if (key == LCase(kForeignSurnameIn) + "in") {
        Write(e, std::string(kForeignSurnameIn), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (key == "ent"sv) {
        key = "entinen";
        e.SourceWords.set(e.SourceIndex, key);
    }
    // Third-person plural verbs: whole, as a plural participle, or by the subject's number.
    if (InWords<kVat>(LastChars(key, 3)) && e.TargetIndex > 1) {
        if (e.SubjectPlural == 0) {
            LookUp(e, 0);
            if (Found(e)) return Exit::Finishing;
            LookUp(e, 1);
            if (Found(e) && e.WordClass != cls::Verb) {
                e.PluralFlag = 1;
                return Exit::Finishing;
            }
        }
        if (Found(e)) Withdraw(e);
        if (e.SubjectPlural == 0 && e.SourceIndex > 2) {
            // A participle adjective before a plural noun.
            if (holds([&] {
                    return LastChars(Next(e), 1) == "t"sv && e.PreviousPendingWord != ""sv &&
                           e.PreviousWordClass < cls::Verb;
                })) {
                LookUp(e, 1);
                if (Found(e) && e.WordClass != cls::Adjective) Withdraw(e);
                if (Found(e)) {
                    key = CutRight(key, 1);
                    e.SourceWords.set(e.SourceIndex, key);
                    return Exit::Finishing;
                }
            }
            if (holds([&] { return LastChars(Prev(e), 1) == "t"sv && e.PreviousWordClass < cls::Verb; }))
                e.SubjectPlural = 1;
            if (holds([&] { return LCase(Prev(e)) == "jotka"sv; })) e.SubjectPlural = 1;
        }
        if (!Found(e) && e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb) LookUp(e, 4, "la");
        if (!Found(e) && e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb) LookUp(e, 3, "a");
        if (!Found(e)) LookUp(e, 3, "a");
        if (key == "uhkaavat"sv && Found(e)) {
            e.TargetWords.set(e.TargetIndex, "threaten");
            e.WordClass = cls::Verb;
        }
        if (Found(e) && e.WordClass == cls::Verb) {
            e.Possessive = "their";
            return Exit::Finishing;
        }
        if (Found(e)) Withdraw(e);
    }
    // A -vat/-vät word after a noun: before a word in -t a participle, else the infinitive.
    if (holds([&] {
            return LastCodeIs(e, code::Noun) && InWords<kVat>(LastChars(key, 3)) &&
                   LastChars(Next(e), 1) == "t"sv;
        })) {
        LookUp(e, 1);
        if (Found(e)) return Exit::Plain;
    }
    if (LastCodeIs(e, code::Noun) && InWords<kVat>(LastChars(key, 3)) && LastChars(Token(e), 1) == "t"sv) {
        LookUp(e, 3, "a");
        if (Found(e)) return Exit::Finishing;
    }
    // -aa/-ää words: whole, without the last letter, the -ta infinitive, or the -vata verb.
    if (InWords<kAa>(LastChars(key, 2))) {
        LookUp(e, 0);
        if (!Found(e)) LookUp(e, 1);
        if (!Found(e)) LookUp(e, 1, "ta");
        if (!Found(e)) LookUp(e, 3, "vata");
        if (Found(e)) return Exit::Finishing;
    }
    // Fixed words.
    if (Token(e) == kAssociationGenitive) {
        Write(e, UCase(kAssociation), cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (key == "t\xE4m\xE4n"sv) {
        Write(e, "this", cls::Adjective);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (key == "siirry"sv) {
        Write(e, "transfer", cls::Verb);
        return Exit::Plain;
    }
    // -kaa/-kää and -aa/-ää verbs after a noun that is no genitive.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == ""sv &&
        InWords<" kaa k\xE4\xE4 ">(LastChars(key, 3))) {
        if (holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] == 0; })) {
            LookUp(e, 3, "ata");
            if (Found(e)) {
                e.PluralFlag = 1;
                return Exit::Finishing;
            }
        }
    }
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == ""sv && InWords<kAa>(LastChars(key, 2))) {
        if (holds([&] {
                return e.GenitiveMarks[e.TargetIndex - 1] == 0 && !InWords<kAa>(LastChars(Next(e), 2));
            })) {
            LookUp(e, 1, "ta");
            if (Found(e)) {
                e.PluralFlag = 1;
                return Exit::Finishing;
            }
        }
    }
    return Exit::GoOn;
}

} // namespace ombrix::word_stage

// Word stage rules, third stretch: Finnish context rules, plural verbs in -vat/-vät, English "to"
// and "will", ordinals, numbers, clock times after "kello", colon endings, fixed words and
// postpositions.
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

namespace ombrix::word_stage {

using namespace std::literals;

namespace {

constexpr WordList kVat = " vat v\xE4t ";
constexpr WordList kDeterminers = " a an the my your our their his her its ";

/// A fixed word or name of the last fixed-word table: written as given, ending the stage.
struct FixedWord {
    std::string_view trigger; ///< compared with the key, or with the token when by_token
    bool by_token;
    std::string_view writes; ///< empty: the token as typed
    int word_class;
    std::string_view pending;
    int plural;
    int tense;
    int genitive;
};

/// A demonstrative or a word of quantity in a place case, read as a determiner before a noun in
/// the same case ("t\xE4ss\xE4 talossa": "in this house", "monessa maassa": "in many countries");
/// alone it keeps its own sense ("T\xE4ss\xE4 on kirja.": "here").
struct DemonstrativeInCase {
    std::string_view form;
    std::string_view english;
    std::string_view endings; ///< the endings of the noun after it, between blanks
    std::string_view preposition;
};

constexpr std::string_view kInessive = " ssa ss\xE4 ";
constexpr std::string_view kElative = " sta st\xE4 ";
constexpr std::string_view kAdessive = " lla ll\xE4 ";
constexpr std::string_view kAblative = " lta lt\xE4 ";
constexpr std::string_view kAllative = " lle ";

constexpr DemonstrativeInCase kDemonstrativesInCase[] = {
    {"t\xE4ss\xE4", "this", kInessive, "in"},     {"t\xE4st\xE4", "this", kElative, "from"},
    {"t\xE4ll\xE4", "this", kAdessive, "on"},     {"t\xE4lt\xE4", "this", kAblative, "from"},
    {"t\xE4lle", "this", kAllative, "to"},         {"n\xE4iss\xE4", "these", kInessive, "in"},
    {"n\xE4ist\xE4", "these", kElative, "from"},  {"n\xE4ill\xE4", "these", kAdessive, "on"},
    {"n\xE4ilt\xE4", "these", kAblative, "from"}, {"n\xE4ille", "these", kAllative, "to"},
    {"tuossa", "that", kInessive, "in"},          {"tuosta", "that", kElative, "from"},
    {"tuolla", "that", kAdessive, "on"},          {"tuolta", "that", kAblative, "from"},
    {"tuolle", "that", kAllative, "to"},          {"noissa", "those", kInessive, "in"},
    {"noista", "those", kElative, "from"},        {"noilla", "those", kAdessive, "on"},
    {"noilta", "those", kAblative, "from"},       {"noille", "those", kAllative, "to"},
    {"siin\xE4", "that", kInessive, "in"},         {"siit\xE4", "that", kElative, "from"},
    {"sill\xE4", "that", kAdessive, "on"},         {"silt\xE4", "that", kAblative, "from"},
    {"sille", "that", kAllative, "to"},           {"niiss\xE4", "those", kInessive, "in"},
    {"niist\xE4", "those", kElative, "from"},      {"niill\xE4", "those", kAdessive, "on"},
    {"niilt\xE4", "those", kAblative, "from"},     {"niille", "those", kAllative, "to"},
    // and the words of quantity, singular and plural
    {"monessa", "many", kInessive, "in"},         {"monesta", "many", kElative, "from"},
    {"monella", "many", kAdessive, "on"},         {"monelta", "many", kAblative, "from"},
    {"monelle", "many", kAllative, "to"},         {"monissa", "many", kInessive, "in"},
    {"monista", "many", kElative, "from"},        {"monilla", "many", kAdessive, "on"},
    {"monilta", "many", kAblative, "from"},       {"monille", "many", kAllative, "to"},
    {"kaikissa", "all", kInessive, "in"},         {"kaikista", "all", kElative, "from"},
    {"kaikilla", "all", kAdessive, "on"},         {"kaikilta", "all", kAblative, "from"},
    {"kaikille", "all", kAllative, "to"},         {"jokaisessa", "every", kInessive, "in"},
    {"jokaisesta", "every", kElative, "from"},    {"jokaisella", "every", kAdessive, "on"},
    {"jokaiselta", "every", kAblative, "from"},   {"jokaiselle", "every", kAllative, "to"},
    {"useimmissa", "most", kInessive, "in"},      {"useimmista", "most", kElative, "from"},
    {"useimmilla", "most", kAdessive, "on"},      {"useimmilta", "most", kAblative, "from"},
    {"useimmille", "most", kAllative, "to"},
};

/// The demonstrative row of the key when the next word is a noun of the same case; nullptr
/// otherwise, and where the two words are a dictionary phrase ("sill\xE4 aikaa").
const DemonstrativeInCase* Demonstrative_Before_Its_Noun(Engine& e) {
    const std::string& key = e.LookupKey;
    if (key.size() < 4 || key.size() > 10 || Sep(e) != " "sv) return nullptr;
    // A key whose length is no form's of its first letter is no row's.
    if (!fien_rules::kRowFilter<kDemonstrativesInCase, &DemonstrativeInCase::form>.MayHold(key)) return nullptr;
    for (const DemonstrativeInCase& row : kDemonstrativesInCase) {
        // Every form has a first letter: it is compared before the rest.
        if (key.size() != row.form.size() || key.front() != row.form.front() || key != row.form) continue;
        const std::string noun = LCase(Next(e));
        if (noun.size() < 5 || !InList(row.endings, LastChars(noun, 3))) return nullptr;
        if (Is_Dictionary_Headword(e, key + " " + noun)) return nullptr;
        return &row;
    }
    return nullptr;
}

constexpr FixedWord kFixedWords[] = {
    {"cnn", false, "CNN", 2, "", 0, 0, 0},
    {"usa:ssa", false, "usa", 2, "in", 0, 0, 0},
    {"uhkaa", false, "threaten", 3, "", 1, 0, 0},
    {"aa-liike", false, "alcoholics anonymous association", 2, "", 0, 0, 0},
    {"tullut", false, "come", 3, "", 0, 2, 0},
    {"sd", false, "SD", 2, "", 0, 0, 0},
    {kGivenNameFixedWords, true, "", 2, "", 0, 0, 0},
    {"Sakon", true, "Sako", 2, "", 0, 0, 1},
    {"ry", false, "ry", 2, "", 0, 0, 0},
    {"stt:lle", false, "STT", 1, "to", 0, 0, 0},
};

/// The first word of a token that may hold a merged word group.
std::string First_Word(const std::string& token) {
    const int blank = InStr(token, " ");
    return blank > 0 ? Left(token, blank - 1) : token;
}

} // namespace

Exit Apply_Word_Rules_5(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // Finnish source, word not yet translated.
    if (TargetIsEnglish(e) && !Found(e)) {
        // "eroa" after a genitive is the noun "separation".
        if (holds([&] {
                return key == "eroa"sv && e.TargetIndex > 1 && e.GenitiveMarks[e.TargetIndex - 1] > 0;
            })) {
            Write(e, "separation", cls::Noun);
            return Exit::Plain;
        }
        if (key == "mahdollista"sv && e.PreviousWordClass == cls::Verb) {
            Write(e, "possible", cls::Adjective);
            return Exit::Plain;
        }
        // A verb in -aa/-ää after he, she or it ("hän osaa"): the -ta infinitive.
        if (holds([&] {
                return e.TargetIndex > 2 && LastTwoInDoubleA(Token(e)) &&
                       InWords<" he she it ">(PrevTarget(e));
            })) {
            LookUp(e, 1, "ta");
            if (Found(e)) return Exit::Plain;
        }
        // A capitalised word with the next word as one name or headword.
        if (holds([&] { return Sep(e) == " "sv && IsCapitalised(Token(e)); })) {
            key = key + " " + LCase(Next(e));
            LookUp(e, 0);
            if (Found(e)) {
                e.SourceIndex += 2;
                e.PendingWord.clear();
                return Exit::Plain;
            }
        }
        key = st.EntryLookupKey;
    }

    if (key == "ettei\xE4t"sv) {
        Write(e, "that do not", cls::Adverbial);
        return Exit::Finishing;
    }
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord != ""sv && key == "toimia"sv) {
        Write(e, "action", cls::ProperNoun);
        return Exit::Plain;
    }
    // A plural verb form at the sentence start or after a possessive is a plural participle.
    if (InWords<kVat>(LastChars(key, 3)) && (e.TargetIndex == 0 || LastCodeIs(e, code::Possessive))) {
        LookUp(e, 1);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Exit::Plain;
        }
    }

    // Third-person plural verbs: cues for a plural subject, then the verb's readings.
    int plural_cue = 0;
    if (holds([&] {
            return e.TargetIndex > 1 && TargetIsEnglish(e) && InWords<kVat>(LastChars(key, 3)) && Len(key) > 6;
        })) {
        LookUp(e, 0);
        if (Found(e)) return Exit::Plain;
        if (e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0) {
            Analyse_Finnish_Inflection_1(e);
            if (Found(e) && e.WordClass == cls::Verb) {
                key = e.CurrentEntryKey;
                e.SourceWords.set(e.SourceIndex, key);
                return Exit::Finishing;
            }
            if (Found(e)) return Exit::Plain;
        }
        if (holds([&] { return LastChars(Prev(e), 1) == "t"sv; })) plural_cue = 1;
        if (holds([&] { return LCase(Prev(e)) == "jotka"sv; })) plural_cue = 1;
        if (holds([&] { return LCase(Tgt(e, e.TargetIndex - 2)) == "they"sv; })) plural_cue = 1;
        if (holds([&] { return InWords<" he ne ">(LCase(Prev(e))); })) plural_cue = 1;
    }
    if (holds([&] { return e.SourceIndex > 4 && InWords<kVat>(LastChars(key, 3)) && Len(key) > 6; })) {
        // "laulavat ja tanssivat", "X ja Y puhuvat"
        if (holds([&] { return InWords<kVat>(LastChars(Src(e, e.SourceIndex - 4), 3)) && Prev(e) == "ja"sv; }))
            plural_cue = 1;
        if (holds([&] { return Src(e, e.SourceIndex - 4) == "ja"sv; })) plural_cue = 1;
    }
    if (plural_cue == 1) {
        st.EntryLookupKey = key;
        if (holds([&] { return Sep(e) == " "sv; })) {
            key = key + " " + LCase(Next(e));
            LookUp(e, 0);
            if (Found(e)) {
                e.SourceIndex += 2;
                return Exit::Plain;
            }
        }
        key = st.EntryLookupKey;
        // The past in -ivat: the infinitive in -a.
        if (InWords<" ivat iv\xE4t ">(LastChars(key, 4))) {
            LookUp(e, 4, "a");
            if (Found(e) && e.WordClass == cls::Verb) {
                e.Tense = 1;
                return Exit::Finishing;
            }
        }
        if (Found(e)) Withdraw(e);
        LookUp(e, 3, "a");
        if (Found(e) && e.WordClass == cls::Verb) return Exit::Finishing;
        if (Found(e)) Withdraw(e);
        // The participle in -va/-vä with "are".
        LookUp(e, 1);
        if (Found(e)) {
            attempt([&] { e.TargetWords[e.TargetIndex] = "are " + e.TargetWords[e.TargetIndex]; });
            e.WordClass = cls::Adverbial;
            return Exit::Plain;
        }
        // The stem by the inflection analysis.
        key = CutRight(key, 3);
        const int saved_index = e.TargetIndex;
        Analyse_Finnish_Inflection_1(e);
        if (Found(e) && e.WordClass == cls::Verb) {
            e.TargetIndex = saved_index + 1;
            return Exit::Finishing;
        }
        if (Found(e)) {
            Withdraw(e);
            assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
            st.EntryLookupKey = key;
        }
    }
    key = st.EntryLookupKey;

    // A participle in -ava in a question that begins with a form of be: the first word is adverbial.
    if (holds([&] {
            return e.TargetIndex > 1 && InWords<" ava \xE4v\xE4 ">(LastChars(key, 3)) &&
                   InWords<" is are was were ">(LCase(Tgt(e, 1))) && Src(e, e.SourceLast) == "?"sv;
        }))
        SetCode(e, 1, code::Adverbial);

    // English source: a verb after "to" and before a determiner ("to read my book").
    if (!Found(e) && TargetIsFinnish(e)) {
        if (holds([&] {
                return e.TargetIndex > 2 && e.PreviousWordClass == cls::Preposition && Sep(e) == " "sv &&
                       InWords<kDeterminers>(First_Word(Next(e))) && PrevTarget(e) == "to"sv;
            })) {
            e.PreferVerbSense = 1;
            e.PreferNominalSense = 0;
            LookUp(e, 0);
            if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
            if (Found(e)) return Exit::Finishing;
        }
    }
    // English "will" before a verb other than "be" is carried by the verb's tense.
    if (holds([&] {
            return !Found(e) && TargetIsFinnish(e) && key == "will"sv && Sep(e) == " "sv && Next(e) != "be"sv;
        })) {
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    // Ordinals with ":s" ("5:s kerros"): the number, and the next word becomes current.
    if (LastChars(key, 2) == ":s"sv && IsDigit(FirstChars(key, 1))) {
        Write(e, CutRight(key, 2), cls::Adverbial);
        if (holds([&] { return Sep(e) == " "sv; })) {
            e.WordFound = 0;
            e.TargetIndex += 1;
            e.TargetWords.set(e.TargetIndex, " ");
            e.SourceIndex += 2;
            EmitCode(e, code::Consumed);
            assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        }
        return Exit::Plain;
    }
    // "uhkaa" after a genitive noun is the noun "threat".
    if (holds([&] {
            return LastCodeIs(e, code::Noun) && key == "uhkaa"sv && e.GenitiveMarks[e.TargetIndex - 1] > 0;
        })) {
        Write(e, "threat", cls::Noun);
        return Exit::Plain;
    }
    // English source: whatever translation stands goes to the finishing step.
    if (Found(e) && TargetIsFinnish(e)) return Exit::Finishing;
    return Exit::GoOn;
}

Exit Apply_Word_Rules_6(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // Two numbers ("10 000") are one number.
    if (holds([&] {
            return IsDigit(LastChars(key, 1)) && Sep(e) == " "sv && IsDigit(LastChars(Next(e), 1)) &&
                   DigitGroups(key, Next(e));
        })) {
        e.WordFound = 1;
        e.WordClass = cls::Adjective;
        e.TargetIndex += 1;
        e.SourceIndex += 2;
        e.TargetWords.set(e.TargetIndex, key + " " + Token(e));
        return Exit::Plain;
    }
    // A further digit group joins the number before it; the word after it becomes current.
    if (holds([&] {
            return e.TargetIndex > 2 && IsDigit(LastChars(key, 1)) && IsDigit(LastChars(PrevTarget(e), 1)) &&
                   DigitGroups(PrevTarget(e), key);
        })) {
        attempt([&] { e.TargetWords[e.TargetIndex - 1] = e.TargetWords[e.TargetIndex - 1] + " " + key; });
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
    }
    // The digit separators are hyphens again: every one, so none is left for the output
    // ("2023-05-12").
    for (int sep_at = InStr(key, std::string(1, kDigitHyphen)); sep_at > 0;
         sep_at = InStr(sep_at + 1, key, std::string(1, kDigitHyphen))) {
        MidSet(key, sep_at, 1, "-");
        attempt([&] { MidSet(e.SourceWords[e.SourceIndex], sep_at, 1, "-"); });
    }
    st.EntryLookupKey = key;

    // "kello 9": "at 09:00"; "kello 9:een": "to 09:00"; "kello 10 aikaan": "at 10:00".
    if (holds([&] { return key == "kello"sv && IsDigit(FirstChars(Next(e), 1)); })) {
        e.PendingWord = "at";
        e.SourceIndex += 2;
        std::string hour = Token(e);
        if (LastChars(hour, 2) == ":n"sv) {
            hour = Replace(hour, ":n", "");
            e.PendingWord = "at";
        }
        if (LastChars(hour, 4) == ":een"sv) {
            hour = Replace(hour, ":een", "");
            e.PendingWord = "to";
        }
        e.SourceWords.set(e.SourceIndex, hour);
        key = FullClockTime(LCase(hour));
        if (holds([&] { return Next(e) == "aikaan"sv; })) e.SourceWords.set(e.SourceIndex + 2, "");
        Write(e, e.PendingWord + " " + key, cls::Adverbial);
        return Exit::Plain;
    }
    // Illative colon endings ("EU:een"): the word with "to".
    for (std::string_view ending : {":een", ":aan", ":\xE4\xE4n"}) {
        if (LastChars(key, 4) == ending) {
            Write(e, CutRight(key, 4), cls::Noun);
            e.PendingWord = "to";
            return Exit::Plain;
        }
    }
    // A sentence-initial word in -vaa/-vää: the form in -va/-vä.
    if (e.TargetIndex == 0 && InWords<" vaa v\xE4\xE4 ">(LastChars(key, 3))) {
        LookUp(e, 1);
        if (Found(e)) return Exit::Plain;
    }
    // "tuo" is the verb "bring", but after "kuin" ("than that", "like that") the pronoun.
    if (holds([&] { return key == "tuo"sv && Sep(e) != ""sv; }) &&
        !(e.SourceIndex > 2 && holds([&] { return LCase(Prev(e)) == "kuin"; }))) {
        Write(e, "bring", cls::Verb);
        e.PluralFlag = 1;
        return Exit::Plain;
    }
    // "olevasta" before a blank is dropped.
    if (holds([&] { return key == "olevasta"sv && Sep(e) == " "sv; })) {
        e.SourceIndex += 2;
        assign(key, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        e.PendingWord.clear();
    }
    if (const DemonstrativeInCase* row = Demonstrative_Before_Its_Noun(e)) {
        Write(e, std::string(row->english), cls::Adjective);
        e.PendingWord = std::string(row->preposition);
        return Exit::Plain;
    }
    // Fixed words and names. A row fires only on its own text, as the key or as the token.
    constexpr const fien_rules::RowKeyFilter& fixed_words = fien_rules::kRowFilter<kFixedWords, &FixedWord::trigger>;
    if (fixed_words.MayHold(key) || fixed_words.MayHold(Token(e))) {
        for (const FixedWord& row : kFixedWords) {
            if (row.by_token ? Token(e) != row.trigger : key != row.trigger) continue;
            Write(e, row.writes.empty() ? Token(e) : std::string(row.writes), row.word_class);
            if (!row.pending.empty()) e.PendingWord = std::string(row.pending);
            if (row.plural) e.PluralFlag = 1;
            if (row.tense) e.Tense = row.tense;
            if (row.genitive) e.GenitiveMarks.set(e.TargetIndex, 1);
            return Exit::Plain;
        }
    }
    // "liput" after a capitalised word ("Suomen liput") is "flags".
    if (holds([&] {
            return key == "liput"sv && e.SourceIndex > 2 && Val(Prev(e)) == 0 && IsCapitalised(Prev(e));
        })) {
        Write(e, "flag", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Plain;
    }
    // "kello" before an hour in the genitive.
    if (holds([&] { return key == "kello"sv && LastChars(Next(e), 2) == ":n"sv; })) {
        key = Next(e);
        e.SourceIndex += 2;
        key = FullClockTime(Replace(key, ":n", ""));
        Write(e, "at " + key, cls::Adverbial);
        return Exit::Plain;
    }
    // Postpositions: with the next word as one headword, else alone.
    if (IsPostposition(e, key)) {
        st.EntryLookupKey = key;
        if (holds([&] { return Sep(e) == " "sv; })) {
            key = key + " " + LCase(Next(e));
            LookUp(e, 0);
        }
        if (Found(e)) {
            e.SourceIndex += 2;
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
        LookUp(e, 0);
        if (Found(e)) {
            e.WordClass = cls::Phrase;
            return Exit::Plain;
        }
    }
    return Exit::GoOn;
}

} // namespace ombrix::word_stage

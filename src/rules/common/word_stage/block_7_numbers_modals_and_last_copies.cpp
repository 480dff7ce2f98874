// Word stage rules, last stretch: numbers with the numeral tag, plus signs, one-character words,
// the two-word look-up, the necessive block with "has to", English modals, hyphen prefixes, key
// repairs, the gate for translated words and the last copies of closed-class English words.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/word_stage/translate_word_names.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

namespace ombrix::word_stage {

using namespace std::literals;

Exit Apply_Word_Rules_15(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // "yhä elämään": "live" with "to".
    if (holds([&] { return e.SourceIndex > 2 && key == "el\xE4m\xE4\xE4n"sv && Prev(e) == "yh\xE4"sv; })) {
        Write(e, "live", cls::Verb);
        e.PendingWord = "to";
        return Exit::Plain;
    }
    // Television studios in the inessive.
    if (!Found(e) && InWords<" a-studiossa a-talkissa ">(key)) {
        Write(e, CutRight(key, 3), cls::ProperNoun);
        e.PendingWord = "in";
        return Exit::Plain;
    }
    if (Token(e) == kGivenNameAamu) Write(e, Token(e), cls::ProperNoun);
    // Numbers and "+" words that already have their translation.
    if (Found(e) && Val(key) > 0 && e.WordClass == cls::Adjective) return Exit::Plain;
    if (Found(e) && FirstChars(key, 1) == "+"sv) return Exit::Plain;
    if (!Found(e) && FirstChars(key, 1) == "+"sv && IsDigit(LastChars(key, 1))) {
        Write(e, key, cls::Adjective);
        return Exit::Plain;
    }
    // A lone letter or sign is kept as typed.
    if (!Found(e) && Len(key) < 2) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    if (!Found(e) && Token(e) == kGivenNameIlta) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    if (key == "h\xE4n"sv) e.Possessive = "his";
    if (!Found(e) && key == "eu-aikana"sv) {
        Write(e, "in the EU time", cls::Other);
        return Exit::Plain;
    }
    // Numbers.
    if (Val(key) > 0 && IsDigit(LastChars(key, 1))) Write(e, key, cls::Adjective);
    if (!Found(e) && e.SourceIndex > 2 && Token(e) == kGivenNameInto) Write(e, Token(e), cls::ProperNoun);
    if (!Found(e) && Token(e) == "On"sv) {
        e.SourceWords.set(e.SourceIndex, "on");
        key = "on";
    }
    if (!Found(e) && LastChars(key, 2) == ":n"sv && Val(key) > 0) {
        Write(e, CutRight(key, 2), cls::Adjective);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (Val(key) > 0 && InStr(key, ":") > 0) {
        Write(e, key, cls::Adjective);
        return Exit::Plain;
    }
    if (Val(key) > 0) { // "3kg": a number with the numeral tag
        Write(e, key, cls::Adjective);
        SetTag(e, e.TargetIndex, tag::Numeral);
        return Exit::Plain;
    }
    // Checks on a translation that stands.
    if (Found(e) && e.TargetWords.get(e.TargetIndex) == "vr"sv)
        e.TargetWords.set(e.TargetIndex, "State Railway");
    if (Found(e) && InStr(Token(e), ":") > 0) return Exit::Plain;
    if (Found(e) && e.TargetWords.get(e.TargetIndex).empty() && e.TargetIndex % 2 != 0) {
        e.TargetIndex -= 1;
        e.WordFound = 0;
        LookUp(e, 0);
    }
    if (Found(e) && Val(Left(key, 1)) > 0) return Exit::Plain;
    if (!Found(e) && InWords<" staa st\xE4\xE4 ">(LastChars(key, 4))) LookUp(e, 0);
    if (key == "t\xE4ytt\xE4\xE4"sv) {
        Write(e, "fill", cls::Verb);
        return Exit::Finishing;
    }
    // "f-35-koneet": the rest, with the aircraft's name in front.
    if (FirstChars(key, 5) == "f-35-"sv) {
        key = Mid(key, 6);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Finnish_Inflection_1(e);
        if (Found(e)) {
            e.TargetWords.set(e.TargetIndex, "F-35-" + e.TargetWords.get(e.TargetIndex));
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
    }
    return Exit::GoOn;
}

Exit Apply_Word_Rules_16(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // The word with the next word as one headword.
    if (holds([&] { return !Found(e) && Sep(e) == " "sv; })) {
        key = key + " " + LCase(Next(e));
        LookUp(e, 0);
        if (Found(e)) {
            e.SourceIndex += 2;
            e.SourceWords.set(e.SourceIndex, key);
            st.EntryLookupKey = key;
            return Exit::Finishing;
        }
        key = st.EntryLookupKey;
    }
    // "on/ovat/oli" + -va/-vä: "has to", "have to", "had to" before the verb.
    if (holds([&] {
            return !Found(e) && InWords<" on ovat oli ">(key) && InWords<" va v\xE4 ">(LastChars(Next(e), 2));
        })) {
        key = key + " " + LCase(Next(e));
        LookUp(e, 0);
        if (Found(e)) {
            e.SourceIndex += 2;
            return Exit::Plain;
        }
        key = LCase(Next(e));
        const struct {
            int cut;
            const char* ending;
        } trials[] = {{2, "a"}, {3, "a"}, {4, "la"}, {6, "aa"}, {6, "taa"}, {5, "sta"}};
        for (const auto& trial : trials) {
            if (!Found(e)) LookUp(e, trial.cut, trial.ending);
        }
        if (Found(e)) {
            std::string modal = "has to";
            if (Token(e) == "ovat"sv) modal = "have to";
            if (e.PreviousWordClass == cls::Pronoun &&
                InWords<" i you we they ">(LCase(e.TargetWords.get(e.TargetIndex - 2))))
                modal = "have to";
            if (Token(e) == "oli"sv) modal = "had to";
            e.TargetWords.set(e.TargetIndex, modal + " " + e.TargetWords.get(e.TargetIndex));
            e.SourceIndex += 2;
            e.WordClass = cls::Adverbial;
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
    }
    if (!Found(e) && Token(e) == "Sakon"sv) {
        Write(e, "Sako", cls::ProperNoun);
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return Exit::Plain;
    }
    if (!Found(e) && Token(e) == "tapani"sv) {
        Write(e, "my way", cls::Other);
        return Exit::Plain;
    }
    if (!Found(e) && InWords<" \x9Aokkina ">(key)) {
        Write(e, "as a shock", cls::Adverbial);
        return Exit::Plain;
    }
    key = st.EntryLookupKey;
    // A possessive "'s" after a preposition and a noun: those two words are consumed.
    if (LastChars(e.ClassCodes, 4) == Seq<code::Preposition, code::Noun> && LastChars(key, 1) == "'"sv)
        attempt([&] { MidSet(e.ClassCodes, e.TargetIndex - 3, 4, Seq<code::Consumed, code::Consumed>); });
    if (LastChars(e.ClassCodes, 4) == Seq<code::Preposition, code::Noun> && LastChars(key, 2) == "'s"sv)
        attempt([&] { MidSet(e.ClassCodes, e.TargetIndex - 3, 4, Seq<code::Consumed, code::Consumed>); });
    if (key == "eu-tuomioistuin"sv) {
        Write(e, "European Court of Justice", cls::ProperNoun);
        return Exit::Plain;
    }
    // English modal verbs.
    for (const auto& [modal, finnish] : {std::pair<const char*, const char*>{"could", "voisi"},
                                         {"would", "olisi"},
                                         {"should", "pit\xE4isi"}}) {
        if (!Found(e) && key == modal) {
            Write(e, finnish, cls::Auxiliary);
            return Exit::Finishing;
        }
    }
    // A one-letter prefix with a hyphen ("e-kirja"): whole, else the rest with the prefix.
    if (Mid(key, 2, 1) == "-"sv && TargetIsEnglish(e)) {
        LookUp(e, 0);
        if (!Found(e)) Analyse_Finnish_Inflection_1(e);
        if (Found(e)) return Exit::Plain;
        key = st.EntryLookupKey;
        key = Mid(key, 3);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Finnish_Inflection_1(e);
        if (Found(e)) {
            e.TargetWords.set(e.TargetIndex, Left(Token(e), 2) + e.TargetWords.get(e.TargetIndex));
            return Exit::Plain;
        }
        key = st.EntryLookupKey;
    }
    if (InStr(key, "-") > 2 && TargetIsEnglish(e)) {
        Translate_Finnish_Hyphen_Word(e);
        if (Found(e)) return Exit::Plain;
    }
    return Exit::GoOn;
}

Exit Apply_Word_Rules_17(Engine& e, WordStage& st) {
    std::string& key = e.LookupKey;

    // A closing double quote moves off the next word to the separator after it.
    if (holds([&] { return LastChars(Next(e), 1) == "\""sv; })) {
        e.SourceWords.set(e.SourceIndex + 2, Replace(Next(e), "\"", ""));
        e.SourceWords.set(e.SourceIndex + 3, "\"" + Src(e, e.SourceIndex + 3));
    }
    key = st.EntryLookupKey;
    if (holds([&] {
            return e.SourceIndex > 2 && key == "number"sv && Next(e) == "of"sv && !InWords<" a the ">(Prev(e));
        })) {
        Write(e, "luku", cls::Noun);
        return Exit::Plain;
    }
    if (holds([&] { return Found(e) && Val(Next(e)) > 0; })) return Exit::Plain;
    key = st.EntryLookupKey;
    // A possessive apostrophe: the translation stands.
    const int apostrophe = LastChars(key, 1) == "s"sv ? InStr(key, "'") : 0;
    if (Found(e) && apostrophe > 0) return Exit::Plain;
    if (!Found(e) && key == "had"sv) {
        Write(e, key, cls::Auxiliary);
        return Exit::Finishing;
    }
    if (!Found(e) && Token(e) == kGivenNameAhti) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Finishing;
    }
    // Key repairs.
    if (holds([&] { return key == "wo"sv && Next(e) == "not"sv; })) {
        key = "will";
        e.SourceWords.set(e.SourceIndex, "will");
    }
    if (holds([&] { return key == "storm"sv && IsCapitalised(Next(e)); })) {
        Write(e, "myrsky", cls::Noun);
        return Exit::Finishing;
    }
    if (key == "prof"sv) {
        key = "professor";
        e.SourceWords.set(e.SourceIndex, "professor");
    }
    if (FirstChars(key, 1) == "\x91"sv) {
        key = Mid(key, 2);
        e.SourceWords.set(e.SourceIndex, key);
    }
    if (Found(e) && e.WordClass == cls::None) e.WordClass = cls::ProperNoun;
    // A number before punctuation stands as typed, a hyphen between its digits too ("555-1234").
    if (holds([&] { return TargetIsFinnish(e) && Val(key) > 0 && Trim(Sep(e)) != ""sv; })) {
        Write(e, NumberAsTyped(key), cls::ProperNoun);
        return Exit::Plain;
    }
    if (Token(e) == "teille"sv) {
        Write(e, "road", cls::Noun);
        e.PendingWord = "to";
        e.PluralFlag = 1;
        return Exit::Plain;
    }
    if (TargetIsFinnish(e) && e.TargetIndex > 2 && Token(e) == kEnglishGivenName) {
        Write(e, Token(e), cls::ProperNoun);
        return Exit::Plain;
    }
    if (LastCodeIs(e, code::Verb) && key == "disabled"sv) {
        key = "invalid";
        e.SourceWords.set(e.SourceIndex, "invalid");
    }
    key = Replace(key, std::string(1, kDigitHyphen), "-");
    assign(e.CurrentSourceWord, [&] { return e.SourceWords[e.SourceIndex]; });
    if (!e.HeldPhrase.empty()) e.HeldVerb = e.HeldPhrase;

    // Every word that has a translation by now: a number or a title stands, the rest is finished.
    if (Found(e)) {
        if (Val(e.TargetWords.get(e.TargetIndex)) > 0) return Exit::Plain;
        if (InWords<" mr mrs ms ">(key)) return Exit::Plain;
        return Exit::Finishing;
    }
    if (IsDigit(LastChars(key, 1))) {
        Write(e, key, cls::Adjective);
        return Exit::Plain;
    }
    // Closed-class English words are copied for the case rules, the first list that holds the key
    // giving its class. The key must be a whole listed word: a bare suffix test would let "is"
    // match inside "his" and "rom" inside "from". The prepositions are asked of their set.
    if (IsCasePreposition(e, key))
        Write(e, key, 90);
    else if (InWords<" my your our their his her its ">(key))
        Write(e, key, 98);
    else if (InWords<" i you we they he she it ">(key))
        Write(e, key, 29);
    return Exit::GoOn;
}

} // namespace ombrix::word_stage

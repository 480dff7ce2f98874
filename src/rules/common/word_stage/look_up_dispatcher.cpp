// The look-up dispatcher: the ordinary look-up of a word no rule translated, the analysers of
// the direction and the fall-backs after them.
#include "core/rule_trace.h"
#include "data/dictionary.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/word_stage/translate_word.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/fi_en/inflection/number_by_table.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix {

using namespace std::literals;

using namespace word_stage;

namespace {

/// Local and grammatical case endings that follow a noun's stem directly.
constexpr WordList kStemCaseEndings = " lla ll\xE4 lta lt\xE4 lle ssa ss\xE4 sta st\xE4 na n\xE4 ksi ";

/// A noun in -i that the analysis found under a case ending cut from its dictionary form
/// ("lapsille": lapsi + "lle") is on its plural stem where its singular stem differs (lapse-):
/// the plural, as the table of the noun's forms tells ("to the children"); "paperille" (paperi-)
/// stays singular.
void Plural_On_The_Plural_Stem(Engine& e, const std::string& key) {
    if (e.WordClass >= cls::Verb || e.PluralFlag > 0 || Len(key) < 6) return;
    const std::string& lemma = e.CurrentEntryKey;
    if (lemma.empty() || lemma.back() != 'i' || !StartsWith(key, lemma)) return;
    const std::string ending = Mid(key, Len(lemma) + 1);
    if (!InWords<kStemCaseEndings>(ending)) return;
    if (Number_By_Table(e, lemma, key, 5, 6, ending) == 2) e.PluralFlag = 1;
}

/// The trace's account of what found the word: the first step after which it stands found.
void Found_By(Engine& e, std::string_view how) {
    if (e.Trace && Found(e)) [[unlikely]]
        rule_trace::From(e, how);
}
void Found_By_Inflection(Engine& e) {
    if (e.Trace && Found(e)) [[unlikely]]
        rule_trace::FromInflection(e);
}

/// The analysis of a word's form in each source language: the English affixes, the Finnish
/// inflection.
void Analyse_English_Form(Engine& e) {
    Analyse_English_Affixes(e);
    Found_By(e, "the affix analysis");
}
void Analyse_Finnish_Form(Engine& e) {
    Analyse_Finnish_Inflection_1(e);
    Found_By_Inflection(e);
}

/// An English word before an article, or after the Finnish negative imperative "\xE4lk\xE4\xE4"
/// already written, is looked up as a verb first.
void Prefer_English_Senses(Engine& e) {
    if (holds([&] { return InWords<" a an the ">(Next(e)); })) e.PreferVerbSense = 1;
    if (holds([&] { return e.TargetIndex > 1 && Tgt(e, e.TargetIndex - 1) == "\xE4lk\xE4\xE4"sv; }))
        e.PreferVerbSense = 1;
}

/// A Finnish word found past the plain look-up keeps the key it was looked up by (a verb its
/// headword), on the plural stem a plural.
void Settle_Finnish_Word(Engine& e, const std::string& key) {
    Plural_On_The_Plural_Stem(e, key);
    e.LookupKey = e.WordClass != cls::Verb ? key : e.CurrentEntryKey;
}

/// The look-up's retries, one sequence for both source languages: the look-up; the language's
/// second chance (English: the sense the context chooses; Finnish: the second-chance analysis)
/// and the look-up of the key it leaves; the analysis of the word's form; after the first tries,
/// the look-up of the saved key and the form analysis once more. What differs is data.
struct RetrySequence {
    /// Sets the senses the neighbouring words prefer before the look-up (or null).
    void (*prefer_senses)(Engine& e);
    /// The dispatch's result when the plain look-up finds the word.
    int found_by_look_up;
    void (*second_chance)(Engine& e);
    std::string_view second_chance_account;
    std::string_view key_look_up_account;
    void (*analyse_form)(Engine& e);
    /// A word the form analysis finds as no verb is done at once (result 1).
    bool form_ends_nominal;
    /// What a word found past the plain look-up keeps (or null).
    void (*settle)(Engine& e, const std::string& key);
};

constexpr RetrySequence kEnglishSource{
    .prefer_senses = Prefer_English_Senses,
    .found_by_look_up = 1,
    .second_chance = Choose_English_Word_Sense,
    .second_chance_account = "the sense chosen by context",
    .key_look_up_account = "the look-up of the sense's key",
    .analyse_form = Analyse_English_Form,
    .form_ends_nominal = true,
    .settle = nullptr,
};
constexpr RetrySequence kFinnishSource{
    .prefer_senses = nullptr,
    .found_by_look_up = 2,
    .second_chance = Analyse_Finnish_Word,
    .second_chance_account = "the second-chance analysis",
    .key_look_up_account = "the look-up of the analysis's key",
    .analyse_form = Analyse_Finnish_Form,
    .form_ends_nominal = false,
    .settle = Settle_Finnish_Word,
};

/// Runs the first tries; the dispatch's result when they found the word, else 0 with `key` the
/// key the plain look-up missed.
int First_Retries(Engine& e, const RetrySequence& tries, std::string& key) {
    if (tries.prefer_senses) tries.prefer_senses(e);
    LookUp(e, 0);
    Found_By(e, "the look-up");
    if (Found(e)) return tries.found_by_look_up;
    key = e.LookupKey;
    const int index = e.TargetIndex;
    tries.second_chance(e);
    Found_By(e, tries.second_chance_account);
    if (e.LookupKey.empty()) {
        e.LookupKey = key;
        e.WordFound = 0;
    }
    if (!Found(e)) {
        e.TargetIndex = index;
        LookUp(e, 0);
        Found_By(e, tries.key_look_up_account);
    }
    if (!Found(e)) {
        tries.analyse_form(e);
        if (tries.form_ends_nominal && Found(e) && e.WordClass != cls::Verb) return 1;
    }
    if (!Found(e)) return 0;
    if (tries.settle) tries.settle(e, key);
    return 2;
}

} // namespace

void Look_Up_Or_Analyse_Word(Engine& e, int& DispatchResult) {
    std::string DispatchKey;
    int DispatchIndex = 0;
    std::string KeyTail;
    const bool toFinnish = TargetIsFinnish(e);
    const bool toEnglish = TargetIsEnglish(e);
    auto result = [&](int n) { DispatchResult = n; };

    // The source language's retries; none for a mode whose target is neither language.
    const RetrySequence* retries = toFinnish ? &kEnglishSource : toEnglish ? &kFinnishSource : nullptr;
    if (retries) {
        if (const int found = First_Retries(e, *retries, DispatchKey)) return result(found);
    }

    // Second try with the saved key.
    e.LookupKey = DispatchKey;
    LookUp(e, 0);
    Found_By(e, "the look-up");
    if (!Found(e) && retries) retries->analyse_form(e);
    if (Found(e)) return result(1);
    e.LookupKey = DispatchKey;

    e.DictionaryLine.clear();
    assign(e.CurrentSourceWord, [&] { return e.SourceWords[e.SourceIndex]; });

    // An English preposition is kept for the case rules of the Finnish target.
    if (toFinnish && IsCasePreposition(e, e.LookupKey)) {
        Write(e, LCase(Token(e)), cls::Preposition);
        Found_By(e, "the preposition kept for the case rules");
        return result(2);
    }

    // After an auxiliary: a form in -d is tried as a past form.
    if (LastCodeIs(e, code::Auxiliary)) {
        if (LastChars(e.LookupKey, 1) == "d"sv) {
            LookUp(e, 1);
            Found_By(e, "the look-up of a past form after an auxiliary");
            if (Found(e)) e.Tense = 1;
        }
        return result(2);
    }

    // Realignment on the slot after the last coded word; a name code before it becomes a noun's.
    // It gives up slots that this word's failed attempts left behind, never the slots of the
    // tokens before the word: a token passed through unchanged ("ab\c") has no code.
    e.TargetIndex = std::max(Len(e.ClassCodes), e.WordStartTargetIndex);
    if (LastCodeIs(e, code::Name)) MidSet(e.ClassCodes, Len(e.ClassCodes), 1, "1");
    if (e.Tense > 0) return result(2);

    // A word before punctuation gets one more pass of the look-up and the analysers.
    if (holds([&] { return Sep(e) != " "sv; })) {
        LookUp(e, 0);
        Found_By(e, "the look-up before punctuation");
        if (Found(e) && IsPostposition(e, e.FoundHeadword)) e.WordClass = cls::Phrase;
        if (!Found(e) && toEnglish) Analyse_Finnish_Form(e);
        if (!Found(e) && InStr(e.LookupKey, "-") > 0) {
            Translate_Finnish_Hyphen_Word(e);
            Found_By(e, "the hyphenated-word analysis");
        }
        if (Found(e) && IsPostposition(e, e.FoundHeadword)) e.WordClass = cls::Phrase;
        if (!Found(e) && toFinnish) Analyse_English_Form(e);
        if (Found(e)) return result(1);
    }

    // "öiden": the genitive plural of "yö", night.
    if (e.LookupKey == "\xF6iden"sv) {
        Write(e, "night", cls::Noun);
        Found_By(e, "the dispatcher's own rules");
        e.PluralFlag = 1;
        e.GenitiveMarks.set(e.TargetIndex, 1);
        return result(1);
    }
    // A number with the adessive ending: "with" and the number.
    if (holds([&] {
            return InWords<" :lla :ll\xE4 ">(LastChars(e.LookupKey, 4)) && IsDigit(FirstChars(e.LookupKey, 1));
        })) {
        e.PendingWord = "with";
        Write(e, CutRight(e.LookupKey, 4), cls::Adjective);
        Found_By(e, "the dispatcher's own rules");
        return result(1);
    }
    // A present participle in the genitive before a postposition is read as a noun.
    if (holds([&] {
            return InWords<" van v\xE4n ">(LastChars(e.LookupKey, 3)) && IsPostposition(e, Next(e));
        })) {
        LookUp(e, 1);
        Found_By(e, "the look-up of a participle as a noun");
        if (Found(e) && e.WordClass < cls::Verb) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return result(1);
        }
        if (Found(e)) Withdraw(e);
    }
    // "osaa" after a negated auxiliary: "is/are not able".
    if (holds([&] { return e.LookupKey == "osaa"sv && e.TargetIndex > 1; })) {
        std::string w = Tgt(e, e.TargetIndex - 1);
        if (EndsWith(w, " do not")) w = Replace(w, " do not", " are not");
        if (EndsWith(w, " does not")) w = Replace(w, " does not", " is not");
        e.TargetWords.set(e.TargetIndex - 1, w);
        if (EndsWith(w, " do not") || EndsWith(w, " does not") || EndsWith(w, " is not") ||
            EndsWith(w, " are not") || EndsWith(w, " was not") || EndsWith(w, " were not")) {
            Write(e, "able", cls::Adverbial);
            Found_By(e, "the dispatcher's own rules");
            return result(1);
        }
    }

    // Parity: an unfound word does not start on a blank separator slot.
    if (holds([&] { return !Found(e) && e.TargetIndex % 2 == 1 && Trim(Tgt(e, e.TargetIndex - 1)).empty(); }))
        e.TargetIndex -= 1;

    Apply_Finnish_Rescue_Rules(e, DispatchResult);
    Found_By(e, "the rescue rules");
    if (DispatchResult > 0) return;

    // An English preposition not before an article is kept; the steps below need an unfound word.
    if (holds([&] {
            return toFinnish && !Found(e) && IsCasePreposition(e, e.LookupKey) &&
                   !InWords<" a an the ">(Next(e));
        }))
        Write(e, e.LookupKey, cls::Preposition);
    Found_By(e, "the preposition kept for the case rules");

    e.LookupKey = DispatchKey;
    if (toEnglish && !Found(e)) {
        LookUp(e, 0);
        Found_By(e, "the look-up");
        if (Found(e)) return result(2);
        DispatchIndex = e.TargetIndex;
        Analyse_Finnish_Form(e);
        e.LookupKey = DispatchKey;
        if (!Found(e)) e.TargetIndex = DispatchIndex;
        // A word that begins a two- or three-word headword is left to the phrase search.
        if (holds([&] {
                const std::string two = e.LookupKey + " " + LCase(Next(e));
                return Sep(e) == " "sv && Found(e) && e.WordClass != cls::Verb &&
                       (InBucket(e, two + ";") ||
                        InBucket(e, two + " " + LCase(Src(e, e.SourceIndex + 4)) + ";"));
            })) {
            e.GenitiveMarks.set(e.TargetIndex, 0);
            e.PendingWord.clear();
            e.PluralFlag = 0;
            return result(2);
        }
        if (Found(e) && e.WordClass == cls::Verb) {
            e.LookupKey = e.FoundHeadword;
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
        }
        if (!Found(e)) {
            e.LookupKey = DispatchKey;
            if (InStr(e.LookupKey, "-") > 0) Translate_Finnish_Hyphen_Word(e);
            Found_By(e, "the hyphenated-word analysis");
        }
        if (Found(e) && IsPostposition(e, Token(e))) e.WordClass = cls::Phrase;
        if (Found(e)) return result(e.WordClass != cls::Verb ? 1 : 2);
    }

    // Further fall-backs ("according" waits for the word after it).
    if (!Found(e) && e.LookupKey != "according"sv) {
        // The analysers looked other words up ("mice" as "mouse"): the test reads the word's own bucket.
        std::string own_key = e.LookupKey;
        Load_Dictionary_Bucket(e, own_key);
        if (InBucket(e, e.LookupKey + " ") || InBucket(e, e.LookupKey + ";")) return result(2);
        assign(e.LookupKey, [&] { return LCase(e.SourceWords[e.SourceIndex]); });
        LookUp(e, 0);
        if (Found(e)) {
            Withdraw(e);
            return result(2);
        }
        const int blank = InStr(e.LookupKey, " ");
        if (blank > 0) {
            KeyTail = Mid(e.LookupKey, blank + 1);
            e.LookupKey = Left(e.LookupKey, blank - 1);
        } else {
            KeyTail.clear();
        }
        if (toFinnish) {
            std::string noun = ":1";
            // A sentence-initial English plural is tried as a noun without its "s".
            if (LastChars(e.LookupKey, 1) == "s"sv && e.SourceIndex == 1) {
                e.LookupKey = CutRight(e.LookupKey, 1);
                Look_Up_Word_Of_Class(e, noun);
                Found_By(e, "the look-up of a plural noun without its -s");
                if (Found(e)) e.PluralFlag = 1;
                e.LookupKey = LCase(Token(e));
            }
            if (holds([&] { return !Found(e) && InWords<" am is are was were be ">(Next(e)); })) {
                e.LookupKey = CutRight(e.LookupKey, 1);
                Look_Up_Word_Of_Class(e, noun);
                Found_By(e, "the look-up of a plural noun without its -s");
                e.LookupKey = LCase(Token(e));
            }
            if (!Found(e)) Analyse_English_Form(e);
            if (Found(e) && e.WordClass != cls::Verb) return result(1);
        } else if (toEnglish) {
            Analyse_Finnish_Form(e);
            if (Found(e)) return result(2);
        }
        // A verb with the rest of its key: the verb's headword with that rest.
        if (!KeyTail.empty() && Found(e)) {
            e.LookupKey = e.CurrentEntryKey + " " + KeyTail;
            e.TargetIndex -= 1;
            LookUp(e, 0);
            if (Found(e)) return result(1);
            e.WordFound = 0;
            return result(2);
        }
        // A verb alone is set aside to be tried with the next word (a phrasal verb).
        if (Found(e)) {
            if (e.TargetIndex % 2 == 0) {
                e.TargetIndex += 1;
                e.TargetWords.set(e.TargetIndex, e.TargetWords.get(e.TargetIndex - 1));
                e.TargetWords.set(e.TargetIndex - 1, " ");
            }
            if (e.SourceIndex + 2 >= e.SourceLast) return result(1);
            e.WordFound = 0;
            e.TargetWords.set(e.TargetIndex, "");
            e.LookupKey = e.CurrentEntryKey;
            e.TargetIndex -= 1;
            e.DispatchSavedTense = e.Tense;
            e.SavedPluralFlag = e.PluralFlag;
        }
    }

    // The word joined with the next word; a hit consumes the next word.
    if (holds([&] { return Sep(e) == " "sv && !Found(e); })) {
        const std::string before = e.LookupKey;
        e.LookupKey = e.LookupKey + " " + Next(e);
        LookUp(e, 0);
        Found_By(e, "the look-up of the word with the next word");
        if (!Found(e)) {
            e.LookupKey = before;
        } else {
            e.SourceIndex += 2;
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
        }
    }
}

} // namespace ombrix

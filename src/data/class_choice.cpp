// Word class choice from context: the entry guards and the first block of rows.
#include "data/class_choice.h"

#include "core/do_events.h"
#include "data/class_context.h"
#include "data/dictionary.h"
#include "rules/vocabulary.h"

// Conditions join their tests with & so that every test runs, as the fault model needs.
#pragma GCC diagnostic ignored "-Wparentheses"

namespace ombrix {

using namespace class_context;

namespace {

// Proper noun counts as noun and adverbial as other when classes are compared; the marks are
// read in place.
std::string_view Fold_Class_Mark(std::string_view mark) {
    if (mark == ":2") return ":1";
    if (mark == ":8") return ":9";
    return mark;
}

// True when the line offers classes that differ after folding; records "0" or "1" in CurrentEntry.
bool Offers_Different_Classes(Engine& e) {
    const std::string& line = e.DictionaryLine;
    const int p = InStr(line, ":");
    if (Len(line) == p + 1) return false;
    e.CurrentEntry = "0";
    if (p == 0) return false;
    const std::string_view first = Fold_Class_Mark(MidView(line, p, 2));
    int at = p;
    while ((at = InStr(at + 2, line, ":")) > 0) {
        if (Fold_Class_Mark(MidView(line, at, 2)) != first) {
            e.CurrentEntry = "1";
            return true;
        }
    }
    return false;
}

} // namespace

void Choose_Word_Class_From_Context(Engine& e) {
    const std::string K = e.LookupKey;
    auto verb = [&] { e.PreferVerbSense = 1; };
    auto nominal = [&] { e.PreferNominalSense = 1; };
    auto s = [&](int n) -> const std::string& { return S(e, n); };
    auto lcs = [&](int n) { return LcS(e, n); };
    auto ends = [&](const auto& x) { return CodesEnd(e, x); };
    const int si = e.SourceIndex;

    if (K == e.ClassChoiceStartKey) return;
    e.ClassChoiceStartKey = K;
    if (InStr(K, " ") > 0) return;
    if (!Offers_Different_Classes(e)) return;

    // Rows that run before an earlier preference is looked at.
    // After a personal pronoun: verb.
    if (ends(code::Pronoun)) return verb();
    // After a preposition, "of" + adjective, a possessive or an article: nominal.
    if (ends(code::Preposition)) return nominal();
    if (ends(Seq<code::Preposition, code::Noun>) && e.PreviousWordClass == cls::Adjective) return nominal();
    if (ends(code::Possessive)) return nominal();
    if (ends(code::Article)) return nominal();
    // After an auxiliary, a form in -d is a participle.
    if (ends(code::Auxiliary) && EndsWith(K, "d")) return verb();
    // Followed by "of": nominal, even against a caller's verb request.
    if (holds([&] { return s(2) == "of"; })) {
        nominal();
        e.PreferVerbSense = 0;
        return;
    }
    e.ClassChoiceWord = K;
    // A name or an untranslated word before counts as a noun from now on.
    if (ends(code::Name)) attempt([&] { MidSet(e.ClassCodes, Len(e.ClassCodes) - 1, 2, code::Noun); });
    if (e.PreferVerbSense + e.PreferNominalSense > 0) return;

    // Function words, months and days, addresses and superlatives are not class-ambiguous here.
    if (InList(e.EnglishCasePrepositions, K)) return;
    if (InWords<" whether although app because since through throughout more less a an the what where when "
               "why how already this that who ready really can could would should must will and or also any "
               "some many much i is are was were has have had over well but under beyond amid there while "
               "whilst which against not yet anyone anybody between anti about however across just along "
               "before him but after until above below under tesco twitter instragram facebook ">(K))
        return;
    if (InList(e.MonthDayNames, K)) return;
    if (InStr(K, ".com") > 0) return;
    if (EndsWith(K, "gest")) return;
    // Before "will": the subject noun.
    if (holds([&] { return s(2) == "will"; })) return nominal();
    // A participle in -d or -ing after a form of be or have.
    const char* be_have = " am is are was were has have had be been ";
    if (EndsWith(K, "d") && si > 2 && holds([&] { return InList(be_have, lcs(-2)); })) return verb();
    if (EndsWith(K, "ing") && si > 2 && holds([&] {
            const std::string back = s(-2);
            const int blank = InStr(back, " ");
            return InList(be_have, LCase(back)) | (blank > 0 && InList(be_have, Mid(back, blank + 1)));
        }))
        return verb();
    // After a number word or a number: a counted noun.
    if (si > 2 && holds([&] { return InList(e.NumberWords, s(-2)); })) return nominal();
    if (si > 2 && holds([&] { return Val(s(-2)) > 0; })) return nominal();
    // An -ing form before an article governs it.
    if (EndsWith(K, "ing") && holds([&] { return InWords<" a an the ">(s(2)); })) return verb();
    // Before a finite be or have: the subject.
    if (holds([&] { return InWordsLower<" am is are was were has have had ">(s(2)); })) return nominal();
    // After an article, a demonstrative or a quantifier.
    if (si > 2 && holds([&] { return InWordsLower<" a an the this many much few ">(s(-2)); })) return nominal();

    // The word's own line in the dictionary, when it has a single entry, decides.
    {
        std::string word = K;
        Load_Dictionary_Bucket(e, word);
        // Read in place: nothing below changes the bucket. Its line of the word is looked for as
        // the bucket search LF & word & ";" finds it.
        const std::string& bucket = e.DictBucket.get(1);
        if (Find_Headword_Line(e, K) > 0) {
            const int c = InStr(e.WordFound + 1, bucket, ":");
            const int cr = InStr(e.WordFound + 1, bucket, "\r");
            if (cr - 2 == c) {
                if (holds([&] { return CInt(Mid(bucket, c + 1, 1)) < 3; })) return nominal();
                if (holds([&] { return CInt(Mid(bucket, c + 1, 1)) == 3; })) return verb();
                if (holds([&] { return CInt(Mid(bucket, c + 1, 1)) == 5; })) return nominal();
            }
        }
    }
    // A capitalised word inside the sentence is a name.
    if (si > 2 && holds([&] { return Left(s(0), 1) == UCase(Left(s(0), 1)); })) return nominal();
    if (si > 2 && holds([&] { return s(-2) == "of"; })) return nominal();
    if (ends(Seq<code::Auxiliary, code::Verb>)) return nominal();
    // Last word of the sentence.
    if (si + 2 >= e.SourceLast) return nominal();
    // After a singular noun with a singular subject: a compound noun.
    if (ends(code::Noun) && e.SubjectPlural == 0 && e.PluralFlag == 0) return nominal();

    DoEvents(e);
    if (K == e.ClassChoiceLateKey) return;
    e.ClassChoiceLateKey = K;

    // "to" + verb + preposition.
    if (si > 2 && holds([&] { return InList(e.EnglishCasePrepositions, s(2)) & s(-2) == "to"; }))
        return verb();
    // After a genitive: the possessed noun.
    if (ends(code::Noun) && holds([&] { return GM(e, -1) > 0; })) return nominal();
    // After a plural subject noun a singular form is the verb.
    if (ends(code::Noun) && e.SubjectPlural > 0 && e.PluralFlag == 0) return verb();
    if (InWords<" and that but or still am have has had ">(K)) return;
    if (InList(e.AuxiliaryVerbs, K)) return;
    // Before "by" (or nothing): a passive participle.
    if (holds([&] { return InWords<" by  ">(s(2)); })) return verb();
    if (si > 2 && holds([&] { return InWords<" do does  ">(s(-2)); })) return verb();
    // After "of".
    if (ends(code::OfLink)) return nominal();
    if (ends(code::Noun) && holds([&] { return InList(e.EnglishCasePrepositions, s(2)); })) return nominal();
    if (e.Tense > 0) return verb();
    // "Do/does X verb ...?": the third word is the verb.
    if (holds([&] {
            return e.SourceWords[e.SourceLast] == "?" & e.TargetIndex == 4 &
                   InWordsLower<" do does ">(e.TargetWords[1]);
        }))
        return verb();
    if (holds([&] { return s(0) == "to" & s(2) == "be" & EndsWith(s(4), "ing"); })) return;
    if (holds([&] { return EndsWith(s(0), "ing") & s(2) == "of"; })) return nominal();
    // "jotta pystyy" (in order to be able to) + verb.
    if (e.TargetIndex > 2 && holds([&] { return T(e, -1) == "jotta pystyy"; })) return verb();
    // After a noun: plural subject + singular form is a verb, otherwise a compound noun.
    if (e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0 && e.PluralFlag == 0) return verb();
    if (e.PreviousWordClass < cls::Verb && e.SubjectPlural == 0 && e.PluralFlag == 0) return nominal();
    // Before an object pronoun.
    if (holds([&] { return !s(2).empty() & InWords<" me you us them him her it ">(s(2)); })) return verb();
    if (ends(code::Noun) && holds([&] { return s(2) == "as" & s(4) == "the"; })) return verb();
    // After an article or a preposition, an adjective-only line takes the adjective.
    if (si > 2 && holds([&] {
            return InWords<" a an the of in at from for on with ">(s(-2)) & InStr(e.EntryList, ":5") > 0 &
                   InStr(e.EntryList, ":1") == 0;
        })) {
        e.ClassChosenFlag = 1;
        return;
    }
    // Before a finite verb or a modal: the subject, to be confirmed by the look-up.
    if (holds([&] {
            return InWords<" do does is are was were had have has be been could should would can will ">(s(2));
        })) {
        nominal();
        e.NounContextCheck = 1;
        return;
    }
    if (ends(code::Noun) && e.SubjectPlural == 0 && e.PreviousPendingWord.empty() && e.PluralFlag > 0 &&
        !HasCode(e.ClassCodes, code::Verb) && si > 8)
        return verb();
    // After a modal.
    if (si > 4 && holds([&] { return InWords<" could would should will must ">(s(-4)); })) return verb();
    if (si > 2 && holds([&] { return InWords<" could would should will must ">(s(-2)); })) return verb();
    if (si > 2 && e.SubjectPlural == 0 && e.PluralFlag == 0) {
        nominal();
        e.NounContextCheck = 1;
        e.VerbSenseHint = 0;
        return;
    }
    if (si > 2 && e.TargetIndex > 2 && holds([&] { return GM(e, -1) > 0; })) return nominal();
    if (holds([&] { return s(0) == "Paste"; })) return verb();
    if (e.PossessiveStripFlag == 1) {
        e.PossessiveStripFlag = 0;
        return;
    }
    // A listed past form or participle.
    if (InStr(e.IrregularVerbs, "#" + K + ",") > 0) return verb();
    if (InStr(e.IrregularVerbs, "," + K + "%") > 0) return verb();
    if (EndsWith(K, "s") && si > 5 && holds([&] { return s(-4) == "by" & EndsWith(s(-2), "ing"); }))
        return nominal();
    // The previous noun in the plural, then this: "cars need" is a verb.
    if (ends(code::Noun) && holds([&] { return s(-2) == e.PreviousEntryKey + "s"; })) {
        verb();
        e.VerbSenseHint = 1;
        e.VerbSenseLock = 1;
        return;
    }
    // Noun + this + article or quantifier: a verb governing an object.
    if (ends(code::Noun) && holds([&] { return InWords<" a an the much many more ">(s(2)); }) &&
        InStr(e.EntryList, ":3") > 0) {
        const int p = InStr(e.EntryList, ":");
        if (Mid(e.EntryList, p, 2) != ":3") attempt([&] { e.EntryList = Mid(e.EntryList, p + 2); });
        return verb();
    }
    if (ends(code::Noun) && holds([&] { return Trim(s(1)).empty() & InWords<" a an the ">(s(2)); }))
        return verb();
    if (ends(code::Noun) && holds([&] { return Trim(s(1)).empty() & InWords<" is are ">(s(2)); }))
        return nominal();
    if (ends(code::Noun) && e.PluralFlag > 0 && e.SubjectPlural == 0) return verb();
    if (ends(Seq<code::Auxiliary, code::Other>) && e.PluralFlag == 0 && e.Tense == 0 &&
        holds([&] { return InList(e.IndeclinableWords, T(e, -1)); }))
        return nominal();
    if (ends(Seq<code::Preposition, code::Adjective>)) return nominal();
    if (si > 2 && holds([&] { return InWords<" something anything ">(s(-2)); })) return verb();
    if (holds([&] { return InWords<" something anything ">(s(2)); })) return verb();
    if (e.VerbSenseLock > 0) return verb();
    if (si > 4 && holds([&] { return s(-2) == "to" & s(-4) == "want"; })) return;
    if (e.SavedPluralFlag > 0) e.SubjectPlural = 1;
    if (K == "man" && e.TargetIndex == 0) return nominal();
    if (holds([&] { return InWords<" me us them him it ">(s(2)); })) return;
    if (ends(code::Noun) && e.PluralFlag > 0 &&
        holds([&] { return s(2) == "of" & InWords<" a an the ">(s(4)); }))
        return nominal();
    if (si > 2 && holds([&] { return s(-2) == "please"; })) return verb();
    // Coordinated with a following word.
    if (holds([&] { return s(2) == "and"; })) return nominal();
    if (holds([&] { return s(2) == "or"; })) return nominal();
    if (ends(Seq<code::Noun, code::Other>) && e.PluralFlag > 0 &&
        holds([&] { return s(2) == "to" & InWords<" then ">(s(-2)); }))
        return verb();
    if (ends(code::Auxiliary) && holds([&] { return InWords<" a an the ">(s(2)); })) return verb();
    // Finnish necessity words before the word: a verb follows.
    if (e.TargetIndex > 1 && holds([&] { return T(e, -1) == "t\xE4ytyy"; })) return verb();
    if (e.TargetIndex > 1 && holds([&] { return T(e, -1) == "on pakko"; })) return verb();
    if (e.TargetIndex > 1 && holds([&] { return T(e, -1) == "oli pakko"; })) return verb();

    Choose_Word_Class_Later_Rules(e);
}

} // namespace ombrix

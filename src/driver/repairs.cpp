// Final repairs of a joined, translated sentence: general clean-up, the target language's fixed
// corrections and the closing repairs for both directions.
#include "driver/repairs.h"

#include "core/engine.h"
#include "core/text.h"
#include "driver/repairs_english_rows_1.h"
#include "driver/repairs_english_rows_2.h"
#include "driver/repairs_english_rows_3.h"
#include "driver/repairs_english_rows_4.h"
#include "driver/repairs_english_rows_5.h"
#include "driver/repairs_english_rows_6.h"
#include "driver/repairs_finnish_rows.h"
#include "driver/repairs_row.h"

namespace ombrix {

void Apply_Correction_Rows(std::string& sentence, std::span<const CorrectionRow> rows) {
    for (const CorrectionRow& row : rows) {
        // Most rows do not occur; testing first spares a copy of the sentence per row.
        if (sentence.find(row.find) == std::string::npos) continue;
        sentence = row.match == Match::WholeWords ? ReplaceWords(sentence, row.find, row.replacement)
                                                  : Replace(sentence, row.find, row.replacement);
    }
}

namespace {

constexpr std::string_view kQuote = "\"";

/// Words that show a sentence speaks of language, so that "turn" means "translate".
constexpr std::string_view kTopicWords[] = {" sentence ", " word ", " document ",
                                            " text ",     " page ", " language "};

constexpr CorrectionRow kTurnRows[] = {
    {" Turns ", " Translates "},  {" turns ", " translates "}, {" Turned ", " Translated "},
    {" turned ", " translated "}, {" Turn ", " Translate "},   {" turn ", " translate "},
};

void Apply_General_Repairs(Engine& e) {
    std::string& s = e.TranslatedSentence;

    s = Trim(s);
    // A sentence cut at a comma ends as a sentence.
    if (EndsWith(s, ",")) s = Left(s, Len(s) - 1) + ".";
    s = Replace(s, "  ", " ");
    s = Replace(s, "  ", " ");
    s = Replace(s, "^", " ");
    if (s == ".") s = "-";
    // A dangling "and" left by a dropped last word.
    if (EndsWith(s, " and.")) s = Replace(s, " and.", ".");
    if (EndsWith(s, " and")) s = Left(s, Len(s) - 4);
    // The digit hyphen raised to upper case by a capitalising rule; only the first is mended.
    if (const int p = InStr(s, "\xDB"); p > 0) MidSet(s, p, 1, "-");
    // The source's closing punctuation survives a translation that lost it.
    // (A last index outside the token array has no token, and so adds nothing.)
    const std::string last = e.SourceWords.get(e.SourceLast);
    if (last == "." && !EndsWith(s, ".")) s += ".";
    if (last == ":" && !EndsWith(s, ":")) s += ":";
    if (!s.empty()) {
        s[0] = UCaseChar(s[0]);
        // A first quote followed by a blank is a stray quote, and then no quote can be trusted.
        const int p = InStr(s, kQuote);
        const int q = InStr(s, "\" ");
        if (q > 0 && q == p) s = Replace(s, kQuote, "");
    }
    s = Replace(s, "\r", "");
    s = Replace(s, "\n", "");
    s = Replace(s, "  ", " ");
    s = Replace(s, " ,", ",");
    // "dropped" of an income is a calculation, not a fall.
    if (InStr(s, " dropped ") > 0 && InStr(s, " income") > 0) s = Replace(s, " dropped ", " calculated ");

    if (Right(e.ModeString, 2) == "ES") {
        s = Replace(s, " into ", " ");
        // A leading English preposition that the Finnish case ending already expresses.
        const int p = InStr(s, " ");
        if (p > 0 && InStr(e.EnglishCasePrepositions, " " + LCase(Left(s, p))) > 0) s = Mid(s, p + 1);
    }
}

void Apply_English_Opening_Repairs(std::string& s) {
    // A "cut" by a doctor or in a hospital is an operation.
    int p = InStr(s, "doctor");
    if (p == 0) p = InStr(s, "hospital");
    if (p > 0 && InStr(s, "cut") > 0) s = Replace(s, " cut", " operation");
    // An article left without its noun.
    if (EndsWith(s, " the")) s = Left(s, Len(s) - 4);
    if (EndsWith(s, " the.")) s = Left(s, Len(s) - 5) + ".";
    // A genitive whose apostrophe came out as a double quote.
    s = Replace(s, "\"s", "'s");
    // The surname Kivi, unless the text speaks of the Stone age.
    if (InStr(s, " Stone age") == 0) s = Replace(s, " Stone ", " Kivi ");
}

void Apply_Closing_Repairs(std::string& s) {
    // A correction that deletes a word (" for" -> " ") leaves the blanks on both sides of it.
    while (s.find("  ") != std::string::npos)
        s = Replace(s, "  ", " ");
    s = Replace(s, "\"\"", "\".");
    if (Right(s, 2) == "'s") s = Left(s, Len(s) - 2);
    bool topic = false;
    for (std::string_view word : kTopicWords)
        topic = topic || InStr(s, word) > 0;
    if (topic) Apply_Correction_Rows(s, kTurnRows);
}

} // namespace

void Polish_Translated_Sentence(Engine& e) {
    Apply_General_Repairs(e);
    std::string& s = e.TranslatedSentence;
    const std::string target = UCase(Right(e.ModeString, 1));
    if (target == "S") Apply_Correction_Rows(s, kFinnishRows);
    if (target == "E") {
        Apply_English_Opening_Repairs(s);
        Apply_Correction_Rows(s, kEnglishRows1);
        Apply_Correction_Rows(s, kEnglishRows2);
        Apply_Correction_Rows(s, kEnglishRows3);
        Apply_Correction_Rows(s, kEnglishRows4);
        Apply_Correction_Rows(s, kEnglishRows5);
        Apply_Correction_Rows(s, kEnglishRows6);
    }
    Apply_Closing_Repairs(s);
}

} // namespace ombrix

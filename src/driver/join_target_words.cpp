// Target word joining: the target slots of one sentence into the translated sentence.
#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "driver/driver.h"
#include "driver/repairs/repairs.h"
#include "driver/slot_access.h"
#include "driver/tokenizer/tokenize_in_place.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix {

namespace {

using driver::SetTgt;
using driver::TgtOrEmpty;

// What may stand before a sentence's first letter: the opening marks, and a closing bracket that
// closes nothing, with its blank (") koira").
constexpr std::string_view kMarksBeforeFirstLetter = "([{\"'\x93\xAB)]} ";

// Word sequences that the word-by-word rules leave doubled or without their infinitive marker.
constexpr driver::TextRewrite kSequenceRepairs[] = {
    {" the the ", " the "},
    {" the a ", " the "},
    {" a the ", " the "},
    {"  ", " "},
    {" has be ", " has to be "},
    {" have be ", " have to be "},
    {" had be ", " had to be "},
    {" is be ", " is to be "},
    {" on to ", " on "},
    {" could will ", " could be "},
    {" would will ", " would be "},
    {" should will ", " should be "},
    {" be will ", " be "},
    {" , ,", ","},
    {", ,", ","},
};

// The present form of "olla" that agrees with a personal pronoun.
struct PronounVerb {
    const char* pronoun;
    const char* verb;
};
constexpr PronounVerb kOllaForms[] = {
    {"min\xE4", "olen"}, {"sin\xE4", "olet"}, {"me", "olemme"},
    {"he", "ovat"},      {"h\xE4n", "on"},    {"se", "on"},
};

/// One of the letters that the rewrites of RepairEnglishToFinnishSlot begin with ("hitoanl").
bool OpensARewrite(char lower) {
    switch (lower) {
    case 'h':
    case 'i':
    case 't':
    case 'o':
    case 'a':
    case 'n':
    case 'l':
        return true;
    default:
        return false;
    }
}

/// Finnish forms that the English-to-Finnish word rules leave unfinished or untranslated.
void RepairEnglishToFinnishSlot(Engine& e, int k) {
    const std::string& slot = TgtOrEmpty(e, k);
    // A word that no rewrite below can take (see the letters) and no "olla" follows is left as it
    // is without being lower-cased: lower-casing changes no blank, so the trimmed word's first
    // letter is the lower-cased first letter of the trimmed slot.
    const size_t first = slot.find_first_not_of(' ');
    if (first == std::string::npos || !OpensARewrite(LCaseChar(slot[first]))) {
        if (TgtOrEmpty(e, k + 2) != "olla") return;
    }
    // The word in lower case, made again whenever a rule rewrites the word; the slot is written
    // only when a rule rewrote it (writing it back unchanged changes nothing).
    std::string lower = LCase(slot);
    std::string rewritten;
    bool rewrote = false;
    const auto rewrite = [&](const char* to) {
        rewritten = to;
        rewrote = true;
        lower = LCase(rewritten);
    };
    // Each rewrite below needs the word, trimmed, to begin with one of these letters (a listed
    // word, a word compared whole, a trimmed word); no other word is rewritten by any of them.
    const std::string_view trimmed = TrimView(lower);
    if (!trimmed.empty() && std::string_view("hitoanl").find(trimmed[0]) != std::string_view::npos) {
        if (InWords<" has have is ">(lower)) rewrite("on");
        if (InWords<" the of to in at ">(lower)) rewrite("");
        if (lower == "n\xE4m\xE4t") rewrite("n\xE4it\xE4");
        if (lower == "n\xE4"
                     "ee")
            rewrite("n\xE4kee");
        if (lower == "teee") rewrite("tekee");
        if (TrimView(lower) == "tei") rewrite("teki");
        if (TrimView(lower) == "lukki") rewrite("luki");
    }
    if (rewrote) SetTgt(e, k, rewritten);
    const std::string& w = rewrote ? rewritten : slot;
    // Pronoun + "olla": the verb takes the pronoun's person (the pronoun as written, exact case).
    if (TgtOrEmpty(e, k + 2) == "olla" && InWords<" min\xE4 sin\xE4 me he h\xE4n se ">(lower)) {
        for (const auto& form : kOllaForms)
            if (w == form.pronoun) SetTgt(e, k + 2, form.verb);
    }
}

/// A phrase translated whole may bring its own question or exclamation mark ("mit\xE4 kello on?"):
/// where the source's punctuation follows in the separator, that mark is the one that stands.
void DropPhraseMarkBeforePunctuation(Engine& e, int k, int end) {
    const std::string& w = TgtOrEmpty(e, k);
    // (A word that ends in either mark is not blank.)
    if (k >= end || !(w.ends_with('?') || w.ends_with('!'))) return;
    const std::string_view next = TrimView(TgtOrEmpty(e, k + 1));
    if (!next.empty() && InStr(".,;:?!", Left(next, 1)) > 0) SetTgt(e, k, Left(w, Len(w) - 1));
}

/// The joined text ends with an opening bracket, or with a quote that opens a quotation and came
/// with the separator before it (", \""), or is nothing but the marks that opened the sentence
/// ("-", "...", "(" before the first word). A quote that stands as a token of its own keeps the
/// blank its source has after it.
bool OpensMark(const Engine& e, int k) {
    const std::string& text = e.TranslatedSentence;
    if (EndsWith(text, "(") || EndsWith(text, "[") || EndsWith(text, "{")) return true;
    if (EndsWith(text, " \"") && TgtOrEmpty(e, k - 1) != "\"") return true;
    return !text.empty() && text.find_first_not_of(".-([{\"'\xAB\xBB/") == std::string::npos;
}

/// A blank slot that would follow an opening mark: none follows a bracket (the source never has
/// one there, its normalisation takes it away), nor an opening quote before a word that a rule
/// emptied ("(in 1990)", "\"in the house\"" lose "in" and keep no blank for it).
bool BlankAfterOpeningMark(const Engine& e, int k) {
    const std::string& w = TgtOrEmpty(e, k);
    const std::string& joined = e.TranslatedSentence;
    if (w.empty() || !TrimView(w).empty() || !EndsWithOpeningMark(joined)) return false;
    return InStr("([{", Right(joined, 1)) > 0 || TgtOrEmpty(e, k - 1).empty();
}

} // namespace

void Join_Target_Words(Engine& e) {
    e.TranslatedSentence.clear();
    int start = e.TargetIndex + 1;
    for (int k = 1; k <= e.TargetIndex; ++k) {
        if (!TrimView(TgtOrEmpty(e, k)).empty()) {
            start = k;
            break;
        }
    }

    // "Are/Is ... ?" is a Finnish yes/no question.
    if (TargetIs(e, Language::Finnish)) {
        if (TgtOrEmpty(e, 1) == "Are" && TrimView(TgtOrEmpty(e, e.TargetIndex)) == "?") SetTgt(e, 1, "Onko");
        if (TgtOrEmpty(e, 1) == "Is" && TrimView(TgtOrEmpty(e, e.TargetIndex)) == "?") SetTgt(e, 1, "Onko");
    }

    const int end = e.TargetIndex;
    if (LettersAre(e, Direction::EnglishToFinnish)) {
        for (int k = start; k <= end; ++k)
            RepairEnglishToFinnishSlot(e, k);
    }

    // The marks that opened the sentence's first word stand in the slot before it.
    if (const std::string& before = TgtOrEmpty(e, 0);
        !before.empty() && std::all_of(before.begin(), before.end(), [&](char c) {
            return FirstIn(e.PunctuationChars, std::string_view(&c, 1));
        }))
        e.TranslatedSentence = before;

    for (int k = start; k <= end; ++k) {
        if (TgtOrEmpty(e, k) == "tei" || TgtOrEmpty(e, k) == "teiv\xE4t") SetTgt(e, k, "teki");
        DropPhraseMarkBeforePunctuation(e, k, end);
        // A slot that only keeps a place (a dropped article, a moved word, a word a rule emptied)
        // adds no blank after an opening bracket or quote ("auto (punainen", not "auto ( punainen").
        // (Both tests are of a slot of blanks or none.)
        if (TgtOrEmpty(e, k).find_first_not_of(' ') == std::string::npos &&
            (OpensMark(e, k) || BlankAfterOpeningMark(e, k)))
            continue;
        e.TranslatedSentence += TgtOrEmpty(e, k);
    }

    std::string& s = e.TranslatedSentence;
    s.erase(0, std::min(s.find_first_not_of(' '), s.size()));
    if (s.empty()) {
        s = " ";
        return;
    }

    driver::ReplaceRows(s, kSequenceRepairs);

    // After a sentence that ended with a comma the text goes on in lower case. The case is
    // that of the first letter, after the opening marks before it ("(Iso) koira") and a stray
    // closing bracket that closes nothing (") Koira"). An address opening the sentence keeps its
    // case, as it keeps all of it.
    const size_t first = std::min(s.find_first_not_of(kMarksBeforeFirstLetter), s.size() - 1);
    if (!Opens_With_Address(s))
        s[first] = e.PreviousSentenceEnd != "," ? UCaseChar(s[first]) : LCaseChar(s[first]);

    e.PreviousSentenceEnd = RightView(TrimView(s), 1);
    if (StartsWith(s, ". ")) s.clear();
}

} // namespace ombrix

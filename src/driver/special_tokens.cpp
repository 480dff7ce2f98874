// Special-token pass-through: tokens copied untranslated, and source patterns rewritten in place.
#include "core/engine.h"
#include "core/text.h"
#include "driver/driver.h"
#include "driver/slot_access.h"

#include <algorithm>

namespace ombrix {

namespace {

using namespace driver;

/// Token `SourceIndex` + k; a look-ahead past the sentence reads the empty slots after it.
const std::string& W(const Engine& e, int k) {
    return Src(e, e.SourceIndex + k);
}
void SetW(Engine& e, int k, std::string v) {
    SetSrc(e, e.SourceIndex + k, std::move(v));
}
void SwapW(Engine& e, int a, int b) {
    std::string x = W(e, a);
    SetW(e, a, W(e, b));
    SetW(e, b, std::move(x));
}

/// The token and its separator go to the target as they are (the token lower-cased); the next
/// word becomes the current word.
void PairCopy(Engine& e) {
    CopyToTarget(e, e.LookupKey);
    CopyToTarget(e, W(e, 1));
    e.SourceIndex += 2;
    RefreshKey(e);
    e.ClassCodes += "09";
}

/// One slot goes to the target; the word/separator parity shifts by one.
void SingleStep(Engine& e, const std::string& copied) {
    CopyToTarget(e, copied);
    e.SourceIndex += 1;
    RefreshKey(e);
}

void DropFirstChar(Engine& e) {
    SetW(e, 0, Mid(W(e, 0), 2));
}
void DropLastChar(Engine& e) {
    const std::string t = W(e, 0);
    if (!t.empty()) SetW(e, 0, t.substr(0, t.size() - 1));
}

bool BlankToken(const Engine& e) {
    return TrimView(W(e, 0)).empty();
}
bool BackslashCode(const Engine& e) {
    const std::string_view t = TrimView(W(e, 0));
    return StartsWith(t, "\\") && !StartsWith(t, "\\'");
}

/// Steps 12 and 13: blank tokens and backslash codes are copied as typed.
void PassBlankToken(Engine& e) {
    if (BlankToken(e)) SingleStep(e, W(e, 0));
}
void PassBackslashCode(Engine& e) {
    if (BackslashCode(e)) SingleStep(e, W(e, 0));
}

bool IsAb(const std::string& w) {
    return LCaseEquals(LeftView(w, 2), "ab");
}

/// Patterns of Finnish sources only.
void HandleFinnishPatterns(Engine& e) {
    // Letter greeting: "Terve" + name at the start of the sentence.
    if (W(e, 0) == "Terve" && e.SourceIndex < 2 && Left(W(e, 2), 1) == UCase(Left(W(e, 2), 1))) {
        CopyToTarget(e, "Dear");
        e.ClassCodes += "99";
        e.SourceIndex += 1;
    }
    // Lower-case "oy" with "Ab" further on: the words up to "Ab" are stepped over.
    if (W(e, 0) == "oy") {
        if (IsAb(W(e, 4))) e.SourceIndex += 2;
        if (IsAb(W(e, 6))) e.SourceIndex += 2;
        if (IsAb(W(e, 8))) e.SourceIndex += 2;
    }
    // Personal pronoun before a form of "olla": the verb form carries the person. A mark between
    // them ("(Min\xE4) olen") would go with the pronoun, so then both are translated.
    if (InList(" min\xE4 sin\xE4 me te ", LCase(W(e, 0))) && Trim(W(e, 1)).empty() &&
        InList(" olen olin olet olit olemme olimme olette olitte ", LCase(W(e, 2))))
        e.SourceIndex += 2;
    // "siitä, että" is translated as one "siitä".
    if (W(e, 0) == "siit\xE4" && TrimView(W(e, 1)) == "," && W(e, 2) == "ett\xE4") {
        e.SourceIndex += 2;
        SetW(e, 0, "siit\xE4");
    }
    // "Oy" in any case: the company form is stepped over.
    if (LCaseEquals(W(e, 0), "oy")) {
        if (LCaseEquals(W(e, 4), "ab") || LCaseEquals(W(e, 6), "ab")) e.SourceIndex += 2;
        if (e.SourceIndex > 2 && W(e, -2) == LCase(W(e, -2))) e.SourceIndex += 2;
    }
    RefreshKey(e);
    // "välisenä aikana": "aikana" adds nothing to "välisenä".
    if (W(e, 0) == "v\xE4lisen\xE4" && W(e, 2) == "aikana") e.SourceIndex += 2;
    // Leading hyphen ("yksi -kaksi"): the hyphen goes to the slot before the separator.
    if (StartsWith(e.LookupKey, "-") && Len(e.LookupKey) > 2) {
        if (e.TargetIndex > 0) SetTgt(e, e.TargetIndex - 1, Tgt(e, e.TargetIndex - 1) + "-");
        DropFirstChar(e);
        RefreshKey(e);
    }
    // "syttyä X tuleen": the subject comes first ("talo syttyi tuleen").
    if (InList(" sytty\xE4 syttyi ", W(e, 0)) && W(e, 4) == "tuleen") SwapW(e, 0, 2);
    // Possessor + "on/oli": the verb moves next to the possessor ("minulla on ...").
    if (InList(" minulla sinulla meill\xE4 heill\xE4 h\xE4nell\xE4 ", W(e, 0))) {
        const bool negated = InList(" ei eiv\xE4t ", W(e, 2));
        if (!negated && InList(" on oli ", W(e, 4)) && W(e, 6) != "se") SwapW(e, 2, 4);
        if (!negated && InList(" on oli ", W(e, 6)) && W(e, 8) != "se" && W(e, 2) != "oli") {
            const std::string w2 = W(e, 2);
            const std::string w4 = W(e, 4);
            SetW(e, 2, W(e, 6));
            SetW(e, 4, w2);
            SetW(e, 6, w4);
        }
    }
    // "ota X vastaan" reads "ota vastaan X".
    if (W(e, 0) == "ota" && W(e, 4) == "vastaan") {
        SetW(e, 4, W(e, 2));
        SetW(e, 2, "vastaan");
    }
    // A full stop protected inside a token is restored.
    const std::string t = W(e, 0);
    const size_t protected_stop = t.find(kProtectedMark);
    if (protected_stop != std::string::npos) {
        std::string restored = t;
        restored[protected_stop] = '.';
        SetW(e, 0, restored);
    }
}

} // namespace

void Handle_Special_Tokens(Engine& e) {
    // Company name "Oy X Ab" is one token.
    if (e.LookupKey == "oy" && LCaseEquals(W(e, 4), "ab")) {
        SetW(e, 4, W(e, 0) + " " + W(e, 2) + " " + W(e, 4));
        e.SourceIndex += 4;
        RefreshKey(e);
    }
    // Opening double quote: the mark goes to the previous target slot.
    if (StartsWith(e.LookupKey, "\"") && e.SourceIndex + 2 < e.SourceLast) {
        if (e.TargetIndex > 1) SetTgt(e, e.TargetIndex - 1, Tgt(e, e.TargetIndex - 1) + " \"");
        DropFirstChar(e);
        RefreshKey(e);
    }
    // Closing double quote and trailing hyphen go in front of the separator.
    if (EndsWith(e.LookupKey, "\"")) {
        SetW(e, 1, "\"" + W(e, 1));
        DropLastChar(e);
        RefreshKey(e);
    }
    if (EndsWith(e.LookupKey, "-") && Len(e.LookupKey) > 2) {
        SetW(e, 1, "-" + W(e, 1));
        DropLastChar(e);
        RefreshKey(e);
    }
    // Control codes, line breaks and blank keys are copied lower-cased.
    if (InStr(e.LookupKey, "\r") > 0 || StartsWith(e.LookupKey, "\\")) SingleStep(e, e.LookupKey);
    if (TrimView(e.LookupKey).empty()) SingleStep(e, e.LookupKey);
    // Web and mail addresses and bracketed tokens pass through with their separator.
    if (InStr(e.LookupKey, "http") > 0) PairCopy(e);
    while (StartsWith(e.LookupKey, "[")) {
        PairCopy(e);
        if (!(e.SourceIndex + 2 < e.SourceLast)) break;
    }
    if (InStr(e.LookupKey, "www") > 0) PairCopy(e);
    if (InStr(e.LookupKey, "@") > 0) PairCopy(e);
    // Apostrophes around a word go to the separators on either side.
    if (Len(e.LookupKey) > 2 && e.SourceIndex > 1) {
        const std::string key = e.LookupKey;
        if (StartsWith(key, "'")) {
            SetTgt(e, e.TargetIndex, Tgt(e, e.TargetIndex) + "'");
            DropFirstChar(e);
        }
        if (EndsWith(key, "'")) {
            SetW(e, 1, "'" + W(e, 1));
            DropLastChar(e);
        }
    }
    PassBlankToken(e);
    PassBackslashCode(e);
    PassBlankToken(e);
    PassBackslashCode(e);
    // Leading punctuation gets a target slot of its own; a run of full stops (an ellipsis after
    // an emptied word) goes there whole. When a word follows in the token ("(iso" opening the
    // sentence) the mark is passed through as a token with an empty separator after it, so that
    // the word's translation still lands on a word slot and its class code in its place.
    if (!BlankToken(e)) {
        const std::string first = Left(W(e, 0), 1);
        if (InStr(e.PunctuationChars, first) > 0) {
            const std::string t = W(e, 0);
            const size_t n = first == "." ? std::min(t.find_first_not_of('.'), t.size()) : 1;
            CopyToTarget(e, t.substr(0, n));
            SetW(e, 0, t.substr(n));
            if (!BlankToken(e)) {
                CopyToTarget(e, "");
                e.ClassCodes += "09";
            }
            // The key is the word without the mark, so the rules after this see the word itself
            // ("(The dog" has its article).
            RefreshKey(e);
        }
    }
    PassBlankToken(e);

    if (Direction(e) != "SE") return;
    HandleFinnishPatterns(e);
}

} // namespace ombrix

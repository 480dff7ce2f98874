// Special-token pass-through: tokens copied untranslated, and source patterns rewritten in place.
#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "driver/tokenizer/tokenize_in_place.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix {

namespace {

using namespace driver;

/// Token `SourceIndex` + k, relative to the current token (the family of rules/slot_access.h reads
/// absolute slots); a look-ahead past the sentence reads the empty slots after it.
[[gnu::always_inline]] inline const std::string& Ahead(const Engine& e, int k) {
    return SrcOrEmpty(e, e.SourceIndex + k);
}
/// Ahead(e, k) == word, compared in place.
[[gnu::always_inline]] inline bool Is(const Engine& e, int k, std::string_view word) {
    return SameText(Ahead(e, k), word);
}
void SetAhead(Engine& e, int k, std::string v) {
    SetSrc(e, e.SourceIndex + k, std::move(v));
}
void SwapAhead(Engine& e, int a, int b) {
    std::string x = Ahead(e, a);
    SetAhead(e, a, Ahead(e, b));
    SetAhead(e, b, std::move(x));
}

/// The token and its separator go to the target as they are (the token lower-cased); the next
/// word becomes the current word.
void PairCopy(Engine& e) {
    CopyToTarget(e, e.LookupKey);
    CopyToTarget(e, Ahead(e, 1));
    e.SourceIndex += 2;
    RefreshKey(e);
    EmitCode(e, code::Other);
}

/// One slot goes to the target; the word/separator parity shifts by one.
void SingleStep(Engine& e, const std::string& copied) {
    CopyToTarget(e, copied);
    e.SourceIndex += 1;
    RefreshKey(e);
}

void DropFirstChar(Engine& e) {
    SetAhead(e, 0, Mid(Ahead(e, 0), 2));
}
void DropLastChar(Engine& e) {
    const std::string t = Ahead(e, 0);
    if (!t.empty()) SetAhead(e, 0, t.substr(0, t.size() - 1));
}

bool BlankToken(const Engine& e) {
    return AllBlanks(Ahead(e, 0));
}
bool BackslashCode(const Engine& e) {
    return OpensWithBackslashCode(Ahead(e, 0));
}

/// Blank tokens and backslash codes are copied as typed; each answers whether it stepped.
bool PassBlankToken(Engine& e) {
    if (!BlankToken(e)) return false;
    SingleStep(e, Ahead(e, 0));
    return true;
}
bool PassBackslashCode(Engine& e) {
    if (!BackslashCode(e)) return false;
    SingleStep(e, Ahead(e, 0));
    return true;
}

bool IsAb(const std::string& w) {
    return LCaseEquals(LeftView(w, 2), "ab");
}

/// Patterns of Finnish sources only.
void HandleFinnishPatterns(Engine& e) {
    // Letter greeting: "Terve" + name at the start of the sentence.
    if (Is(e, 0, "Terve") && e.SourceIndex < 2 && StartsUpper(Ahead(e, 2))) {
        CopyToTarget(e, "Dear");
        EmitCode(e, code::Emptied);
        e.SourceIndex += 1;
    }
    // Lower-case "oy" with "Ab" further on: the words up to "Ab" are stepped over.
    if (Is(e, 0, "oy")) {
        if (IsAb(Ahead(e, 4))) e.SourceIndex += 2;
        if (IsAb(Ahead(e, 6))) e.SourceIndex += 2;
        if (IsAb(Ahead(e, 8))) e.SourceIndex += 2;
    }
    // Personal pronoun before a form of "olla" opening the sentence: the verb form carries the
    // person, and the English opening gets its subject back at the sentence's end. Further on
    // ("..., mutta sin\xE4 olet t\xF6iss\xE4.") nothing would give it back, so there the pronoun is
    // translated. A mark between them ("(Min\xE4) olen") would go with the pronoun, so then both
    // are translated.
    if (e.SourceIndex == 1 && InWordsLower<" min\xE4 sin\xE4 me te ">(Ahead(e, 0)) &&
        AllBlanks(Ahead(e, 1)) &&
        InWordsLower<" olen olin olet olit olemme olimme olette olitte ">(Ahead(e, 2)))
        e.SourceIndex += 2;
    // "siitä, että" is translated as one "siitä".
    if (Is(e, 0, "siit\xE4") && TrimView(Ahead(e, 1)) == "," && Is(e, 2, "ett\xE4")) {
        e.SourceIndex += 2;
        SetAhead(e, 0, "siit\xE4");
    }
    // "Oy" in any case: the company form is stepped over.
    if (LCaseEquals(Ahead(e, 0), "oy")) {
        if (LCaseEquals(Ahead(e, 4), "ab") || LCaseEquals(Ahead(e, 6), "ab")) e.SourceIndex += 2;
        if (e.SourceIndex > 2 && Ahead(e, -2) == LCase(Ahead(e, -2))) e.SourceIndex += 2;
    }
    RefreshKey(e);
    // "välisenä aikana": "aikana" adds nothing to "välisenä".
    if (Is(e, 0, "v\xE4lisen\xE4") && Is(e, 2, "aikana")) e.SourceIndex += 2;
    // Leading hyphen ("yksi -kaksi"): the hyphen goes to the slot before the separator. A long
    // option ("--help") is copied as typed, as an address is.
    if (StartsWith(e.LookupKey, "-") && Len(e.LookupKey) > 2 && !IsAddress(e.LookupKey)) {
        if (e.TargetIndex > 0) SetTgt(e, e.TargetIndex - 1, TgtOrEmpty(e, e.TargetIndex - 1) + "-");
        DropFirstChar(e);
        RefreshKey(e);
    }
    // "syttyä X tuleen": the subject comes first ("talo syttyi tuleen"). (Both forms of the list
    // begin with "sytty".)
    if (StartsWith(Ahead(e, 0), "sytty") && InWords<" sytty\xE4 syttyi ">(Ahead(e, 0)) && Is(e, 4, "tuleen"))
        SwapAhead(e, 0, 2);
    // Possessor + "on/oli": the verb moves next to the possessor ("minulla on ..."). (Every
    // possessor of the list ends in "lla" or "ll\xE4".)
    if ((EndsWith(Ahead(e, 0), "lla") || EndsWith(Ahead(e, 0), "ll\xE4")) &&
        InWords<" minulla sinulla meill\xE4 heill\xE4 h\xE4nell\xE4 ">(Ahead(e, 0))) {
        const bool negated = InWords<" ei eiv\xE4t ">(Ahead(e, 2));
        if (!negated && InWords<" on oli ">(Ahead(e, 4)) && !Is(e, 6, "se")) SwapAhead(e, 2, 4);
        if (!negated && InWords<" on oli ">(Ahead(e, 6)) && !Is(e, 8, "se") && !Is(e, 2, "oli")) {
            const std::string w2 = Ahead(e, 2);
            const std::string w4 = Ahead(e, 4);
            SetAhead(e, 2, Ahead(e, 6));
            SetAhead(e, 4, w2);
            SetAhead(e, 6, w4);
        }
    }
    // "ota X vastaan" reads "ota vastaan X".
    if (Is(e, 0, "ota") && Is(e, 4, "vastaan")) {
        SetAhead(e, 4, Ahead(e, 2));
        SetAhead(e, 2, "vastaan");
    }
    // A full stop protected inside a token is restored.
    const size_t protected_stop = Ahead(e, 0).find(kProtectedMark);
    if (protected_stop != std::string::npos) {
        std::string restored = Ahead(e, 0);
        restored[protected_stop] = '.';
        SetAhead(e, 0, restored);
    }
}

/// An address goes to the target as it was typed, with its separator.
void AddressCopy(Engine& e) {
    CopyToTarget(e, Ahead(e, 0));
    CopyToTarget(e, Ahead(e, 1));
    e.SourceIndex += 2;
    RefreshKey(e);
    EmitCode(e, code::Other);
}

} // namespace

bool IsAddress(std::string_view t) {
    // Marks that open the token ("<https://...>", "(www.x.fi)") are not the address's.
    t.remove_prefix(std::min(t.find_first_not_of("<([{\"'"), t.size()));
    const auto starts = [&](std::string_view p) {
        return LCaseEquals(t.substr(0, std::min(t.size(), p.size())), p);
    };
    for (const std::string_view scheme : {"http://", "https://", "ftp://", "file://", "www."})
        if (starts(scheme)) return t.size() > scheme.size();
    // A command's long option ("--help", "--fix-missing", "--from=en") is copied as typed too.
    if (t.starts_with("--") && t.size() > 3 && IsLetter1252(t[2])) return true;
    if (t.starts_with("/") || t.starts_with("~/") || t.starts_with("./") || t.starts_with("../"))
        return t.find('/', 1) != std::string_view::npos && t.size() > 2;
    // An e-mail address: a name, "@" and a domain with a point in it.
    const size_t at = t.find('@');
    return at != std::string_view::npos && at > 0 && t.find('.', at) != std::string_view::npos &&
           t.find('.', at) + 1 < t.size();
}

void Handle_Special_Tokens(Engine& e) {
    // Company name "Oy X Ab" is one token.
    if (std::string_view(e.LookupKey) == "oy" && LCaseEquals(Ahead(e, 4), "ab")) {
        SetAhead(e, 4, Ahead(e, 0) + " " + Ahead(e, 2) + " " + Ahead(e, 4));
        e.SourceIndex += 4;
        RefreshKey(e);
    }
    // Opening double quote: the mark goes to the previous target slot.
    if (StartsWith(e.LookupKey, "\"") && e.SourceIndex + 2 < e.SourceLast) {
        if (e.TargetIndex > 1) SetTgt(e, e.TargetIndex - 1, TgtOrEmpty(e, e.TargetIndex - 1) + " \"");
        DropFirstChar(e);
        RefreshKey(e);
    }
    // Closing double quote and trailing hyphen go in front of the separator.
    if (EndsWith(e.LookupKey, "\"")) {
        SetAhead(e, 1, "\"" + Ahead(e, 1));
        DropLastChar(e);
        RefreshKey(e);
    }
    if (EndsWith(e.LookupKey, "-") && Len(e.LookupKey) > 2) {
        SetAhead(e, 1, "-" + Ahead(e, 1));
        DropLastChar(e);
        RefreshKey(e);
    }
    // Control codes, line breaks and blank keys are copied lower-cased.
    if (PositionOf(e.LookupKey, '\r') > 0 || StartsWith(e.LookupKey, "\\")) SingleStep(e, e.LookupKey);
    if (e.LookupKey.find_first_not_of(' ') == std::string::npos) SingleStep(e, e.LookupKey);
    // Web and mail addresses, file paths and bracketed tokens pass through with their
    // separator, an address as it was typed. A web address begins with its scheme or "www."
    // ("http-yhteys" is a word).
    if (IsAddress(Ahead(e, 0))) AddressCopy(e);
    while (StartsWith(e.LookupKey, "[")) {
        PairCopy(e);
        if (!(e.SourceIndex + 2 < e.SourceLast)) break;
    }
    if (IsAddress(Ahead(e, 0))) AddressCopy(e);
    if (PositionOf(e.LookupKey, '@') > 0) PairCopy(e);
    // Apostrophes around a word go to the separators on either side.
    if (Len(e.LookupKey) > 2 && e.SourceIndex > 1) {
        const std::string key = e.LookupKey;
        if (StartsWith(key, "'")) {
            SetTgt(e, e.TargetIndex, TgtOrEmpty(e, e.TargetIndex) + "'");
            DropFirstChar(e);
        }
        if (EndsWith(key, "'")) {
            SetAhead(e, 1, "'" + Ahead(e, 1));
            DropLastChar(e);
        }
    }
    // Twice over; a first round that stepped over neither left the token as it was, so the
    // second would find neither again.
    const bool blank_passed = PassBlankToken(e);
    const bool code_passed = PassBackslashCode(e);
    if (blank_passed || code_passed) {
        PassBlankToken(e);
        PassBackslashCode(e);
    }
    // Leading punctuation gets a target slot of its own; a run of full stops (an ellipsis after
    // an emptied word) goes there whole. When a word follows in the token the mark is passed
    // through as a token with an empty separator after it, so that the word's translation still
    // lands on a word slot and its class code in its place. A sentence's first word ("(iso",
    // "(came" opening it) has the slot before the sentence for its mark: the word keeps the first
    // target slot, level with its source slot, as the rules of both directions that read back
    // from a word expect (with two slots more on the target side they read the source words
    // before the sentence's first, and such a read counts as met: "(came) he" read the mark as a
    // "to have" before the verb and wrote over it).
    if (!BlankToken(e)) {
        const std::string& t0 = Ahead(e, 0);
        if (FirstIn(e.PunctuationChars, t0)) {
            const std::string t = t0;
            const size_t n = t.front() == '.' ? std::min(t.find_first_not_of('.'), t.size()) : 1;
            const bool word_follows = t.substr(n).find_first_not_of(' ') != std::string::npos;
            if (e.TargetIndex == 0 && e.SourceIndex == 1 && word_follows)
                SetTgt(e, 0, TgtOrEmpty(e, 0) + t.substr(0, n));
            else
                CopyToTarget(e, t.substr(0, n));
            SetAhead(e, 0, t.substr(n));
            if (e.TargetIndex > 0 && !BlankToken(e)) {
                CopyToTarget(e, "");
                EmitCode(e, code::Other);
            }
            // The key is the word without the mark, so the rules after this see the word itself
            // ("(The dog" has its article).
            RefreshKey(e);
        }
    }
    PassBlankToken(e);

    // Finnish to English only ("SE", characters 8 and 9 of the mode).
    if (!SourceIs(e, Language::Finnish) || !TargetIs(e, Language::English)) return;
    HandleFinnishPatterns(e);
}

} // namespace ombrix

// The second chance, second block: a noun after a numeral, the necessive ("on kirjoitettava"),
// fixed words, hyphens inside the word, and the fall-backs of a word before punctuation (the
// look-up, the inflection analysis and the compound split, with the unknown-word list).
#include "driver/driver.h"
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_fi {

using namespace std::literals;

namespace {

/// A first name written with its capital.
constexpr std::string_view kCapitalisedName = "jenni";
/// Abbreviations written in capitals.
constexpr std::string_view kCapitalAbbreviations = " tet hki hsl lm nhl nba ";
/// The forms of "be" before a necessive participle.
constexpr std::string_view kFormsOfBe = " is are am was were ";

/// A straight double quote that ends the sentence takes the full stop after it.
void Close_Final_Quote(Engine& e) {
    if ((Sep(e) == "\""sv) & (e.SourceIndex + 1 >= e.SourceLast)) SetSrc(e, e.SourceIndex + 1, Sep(e) + ".");
}

/// The necessive: "is" + a participle in -va/-vä becomes "must" (after "oli": "had to") with
/// the verb's infinitive.
Flow Necessive(Engine& e) {
    const std::string& key = e.LookupKey;
    if (!(InList(" va v\xE4 ", LastChars(key, 2)) & !Found(e) & (e.TargetIndex > 1))) return Flow::GoOn;
    if (!holds([&] { return InList(kFormsOfBe, Tgt(e, e.TargetIndex - 1)); })) return Flow::GoOn;
    LookUp(e, 3, "a");
    if (!Found(e)) LookUp(e, 4, "da");
    if (!Found(e)) LookUp(e, 6, "taa");
    if (!Found(e)) return Flow::GoOn;
    // The look-up has written the verb: the previous word's slot is two back.
    const bool past = holds([&] { return Src(e, e.SourceIndex - 2) == "oli"sv; });
    SetTgt(e, e.TargetIndex - 2, past ? "had to" : "must");
    return Flow::Leave;
}

/// Hyphens inside the word: a number before the hyphen stays as typed before the English of
/// the rest; a word with several hyphens loses them all for the fall-backs.
Flow Hyphens_Inside_Word(Engine& e, SecondChance& s) {
    std::string& key = e.LookupKey;
    s.HyphenPosition = InStr(key, "-");
    const int p = s.HyphenPosition;
    if ((p > 0) & (Val(Left(key, std::max(p - 1, 0))) > 0)) {
        key = Mid(key, p + 1);
        LookUp(e, 0);
        if (Found(e)) {
            SetSlot(e, Left(Token(e), p) + Slot(e));
            return Flow::Leave;
        }
    }
    key = s.EntryKey;
    if ((p > 0) & (InStr(p + 1, key, "-") > 0)) {
        key = Replace(key, "-", "");
        SetSrc(e, e.SourceIndex, key);
    }
    return Flow::GoOn;
}

} // namespace

Flow Second_Chance_Necessive_And_Fallbacks(Engine& e, SecondChance& s) {
    std::string& key = e.LookupKey;

    // "2 tekijää" after a numeral: "factor", plural.
    if ((LastCodeIs(e, code::Adjective)) & (key == "tekij\xE4\xE4"sv)) {
        if (holds([&] { return Mid(e.WordTags, e.TargetIndex - 1, 2) == tag::Numeral; })) {
            Write(e, "factor", cls::Noun);
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }

    if (Necessive(e) == Flow::Leave) return Flow::Leave;

    if (InList(kCapitalAbbreviations, key) & !Found(e)) {
        Write(e, UCase(key), cls::ProperNoun);
        return Flow::Leave;
    }
    // "vasta": "just"; the later rules leave the word so.
    if ((key == "vasta"sv) & !Found(e)) Write(e, "just", cls::Adjective);
    if ((key == "qr-koodilla"sv) & !Found(e)) {
        Write(e, "QR-code", cls::ProperNoun);
        e.PendingWord = "with";
        return Flow::Leave;
    }
    if ((key == "un"sv) & !Found(e)) {
        Write(e, "YK", cls::ProperNoun);
        return Flow::Leave;
    }
    if ((key == kCapitalisedName) & !Found(e)) {
        std::string name = key;
        name[0] = UCaseChar(name[0]);
        Write(e, name, cls::ProperNoun);
        return Flow::Leave;
    }
    // "vastaa" before punctuation is the verb "reply".
    if ((key == "vastaa"sv) & (Sep(e) != " "sv) & !Found(e)) {
        Write(e, "reply", cls::Verb);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // The first part of an elided compound ("koti- ja ulkomaat") looked up as it stands.
    if ((Sep(e) == "- "sv) & !Found(e)) {
        LookUp(e, 0);
        if (Found(e)) return Flow::Leave;
    }

    if (!Found(e) && Hyphens_Inside_Word(e, s) == Flow::Leave) return Flow::Leave;

    // A word before punctuation: the look-up, the inflection analysis and the compound split.
    // A word that they copy unchanged is listed as unknown at the sentence's end, where it is
    // still untranslated then.
    if ((Sep(e) != " "sv) & !Found(e)) {
        s.SavedTargetIndex = e.TargetIndex;
        LookUp(e, 0);
        if (!Found(e)) {
            e.TargetIndex = s.SavedTargetIndex;
            Analyse_Inflection(e);
        }
        key = s.EntryKey;
        if (!Found(e)) {
            e.TargetIndex = s.SavedTargetIndex;
            Split_Finnish_Compound(e);
        }
        key = s.EntryKey;
        Close_Final_Quote(e);
        if (Found(e)) return Flow::Leave;
    }

    // The word before the sentence's last token.
    if (!Found(e) & (e.SourceLast == e.SourceIndex + 1)) {
        LookUp(e, 0);
        if (!Found(e)) Analyse_Inflection(e);
        if (!Found(e)) Split_Finnish_Compound(e);
        Close_Final_Quote(e);
        if (Found(e)) return Flow::Leave;
    }

    key = s.EntryKey;
    return Flow::GoOn;
}

} // namespace ombrix::analysers_fi

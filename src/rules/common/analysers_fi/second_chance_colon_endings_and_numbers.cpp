// The second chance, last block: numbers and abbreviations with a colon case ending ("10:een",
// "EU:n"), a few more abbreviations and words, numbers written with digits ("3,5"), a word
// before an opening curly quote, and the last two-word tokens.
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::analysers_fi {

using namespace std::literals;

namespace {

/// Abbreviations written in capitals.
constexpr std::string_view kCapitalAbbreviations = " wwf stm ";
constexpr std::string_view kMoreCapitalAbbreviations = " ecdc ps ";

} // namespace

Flow Second_Chance_Colon_Endings_And_Numbers(Engine& e, SecondChance& s) {
    std::string& key = e.LookupKey;
    if (Found(e)) return Flow::GoOn;

    // "10:een": "to 10". The word takes a slot of its own like every other.
    if (EndsWith(key, ":een") && Val(CutRight(key, 4)) > 0) {
        Write(e, "to " + CutRight(key, 4), cls::Other);
        return Flow::Leave;
    }
    // "EU:n": the abbreviation in capitals, marked genitive (the first rules have put the
    // source word in capitals).
    if (EndsWith(key, ":n") & word_stage::IsCapitalised(Token(e))) {
        key = CutRight(key, 2);
        Write(e, UCase(key), cls::ProperNoun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (InList(kCapitalAbbreviations, key)) {
        Write(e, UCase(key), cls::ProperNoun);
        return Flow::Leave;
    }
    if (key == "vaaditaan"sv) {
        Write(e, "demand", cls::Verb);
        e.PendingWord = "is being";
        e.Tense = 2;
        return Flow::Leave;
    }
    if ((key == "us"sv) & (Token(e) == "us"sv)) {
        Write(e, "meid\xE4t", cls::Adverbial);
        return Flow::Leave;
    }
    if (InList(kMoreCapitalAbbreviations, key)) {
        Write(e, UCase(key), cls::ProperNoun);
        return Flow::Leave;
    }
    // "10ft" stays as it is.
    if (EndsWith(key, "ft") & FirstIn(key, "123456789")) {
        Write(e, key, cls::Adverbial);
        return Flow::Leave;
    }
    // A lower-case word with a colon genitive: its base looked up, else the word without ":n".
    if (EndsWith(key, ":n")) {
        LookUp(e, 2);
        if (!Found(e)) Write(e, CutRight(Token(e), 2), cls::ProperNoun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    // A word before an opening curly quote: the quote goes to the separator after it.
    if (LastIn(key, std::string_view(&kLeftQuote, 1))) {
        key = CutRight(key, 1);
        SetSrc(e, e.SourceIndex, key);
        SetSrc(e, e.SourceIndex + 1, std::string(1, kLeftQuote) + " ");
    }
    // A number written with digits; a decimal comma becomes a point.
    if (FirstIn(key, kDigits) && LastIn(key, kDigits)) {
        s.HyphenPosition = InStr(key, ",");
        if ((Val(key) > 0) & (s.HyphenPosition > 0)) key = Replace(key, ",", ".");
        Write(e, key, cls::Adjective);
        return Flow::Leave;
    }
    // "oli ollut": "had been"; the later rules leave the word so.
    if (key == "oli ollut"sv) {
        Write(e, "had been", cls::Adverbial);
        return Flow::GoOn;
    }
    if (Token(e) == "WHO:n"sv) {
        Write(e, "WHO", cls::Noun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (Token(e) == "PPE"sv) {
        Write(e, "PPE", cls::Noun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (key == "en ole"sv) {
        Write(e, "i am not", cls::Adverbial);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::analysers_fi

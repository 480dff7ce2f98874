// English numbers, clock times, ordinals and ages in Finnish: "1990", "kello 17", "4 päivä",
// "25 vuotias".
#include "rules/common/analysers_en/analysers_en.h"

#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace analysers_en;

namespace {

/// A number as its shortest decimal form without blanks ("17", "17.3").
std::string Number_Text(double n) {
    return Trim(Str(n));
}

/// The word is the last of the sentence once `tokens` more are consumed.
bool Ends_Sentence(const Engine& e, int tokens) {
    return e.SourceIndex + tokens > e.SourceLast;
}

/// "kello" and the hour on the 24-hour clock, for a time that covers `tokens` source tokens from
/// the current word on. "at" before it goes: Finnish says "kello 17" alone. With a word after the
/// time, the time and its separator are written here and that word becomes the current one; a
/// time that ends the sentence is the word itself, so its final punctuation follows it.
void Clock_Time(Engine& e, double hour, int tokens) {
    if (e.TargetIndex > 1 && e.TargetWords.get(e.TargetIndex - 1) == "at") {
        e.TargetWords.set(e.TargetIndex - 1, "");
        if (Len(e.ClassCodes) >= 2) SetCode(e, Len(e.ClassCodes) - 1, code::Emptied);
    }
    const std::string time = "kello " + Number_Text(hour);
    if (Ends_Sentence(e, tokens)) {
        e.SourceIndex += tokens - 2;
        WriteWord(e, time, cls::Noun);
        return;
    }
    NewSlot(e, time);
    NewSlot(e, Sep(e));
    EmitCode(e, code::Noun);
    e.SourceIndex += tokens;
    e.LookupKey = LCase(Token(e));
}

/// "4th of": "4 päivä", then "of" kept for the later rules (coded "91"); the word after them
/// becomes the current one. An ordinal that ends the sentence is the word itself.
void Ordinal(Engine& e) {
    const std::string day = CutRight(e.LookupKey, 2) + " p\xE4iv\xE4";
    if (Ends_Sentence(e, 2)) {
        WriteWord(e, day, cls::Noun);
        return;
    }
    NewSlot(e, day);
    NewSlot(e, Sep(e));
    EmitCode(e, code::Noun);
    e.SourceIndex += 2;
    e.LookupKey = LCase(Token(e));
    // "of" is taken along only when a word follows it; otherwise it is the current word.
    if (e.LookupKey != "of" || Ends_Sentence(e, 2)) return;
    NewSlot(e, "of");
    NewSlot(e, Sep(e));
    EmitCode(e, code::OfLink);
    e.SourceIndex += 2;
    e.LookupKey = LCase(Token(e));
}

} // namespace

void Translate_English_Numbers_And_Times(Engine& e) {
    const std::string key = Trim(e.LookupKey);
    // "5 pm" (as typed: "5 PM" is no clock time); the number alone would be copied as it is
    const bool time_word_follows = WordFollows(e) && InWords<" pm am ">(Next(e));
    // 1990, 3-4: copied
    if (word_stage::IsDigit(Left(key, 1)) && word_stage::IsDigit(Right(key, 1)) && !time_word_follows) {
        WriteWord(e, e.LookupKey, cls::ProperNoun);
        return clear_fault();
    }
    // 5pm, 5.30am
    if (InWords<" pm am ">(RightView(e.LookupKey, 2))) {
        Clock_Time(e, Val(e.LookupKey) + (EndsWith(e.LookupKey, "pm") ? 12 : 0), 2);
        return clear_fault();
    }
    if (time_word_follows) {
        Clock_Time(e, Val(e.LookupKey) + (Next(e) == "pm" ? 12 : 0), 4);
        return clear_fault();
    }
    // 1st, 4th
    if (InWords<" st nd rd th ">(RightView(e.LookupKey, 2))) {
        Ordinal(e);
        return clear_fault();
    }
    // 25-year-old, 25-year-olds
    const bool olds = EndsWith(e.LookupKey, "-year-olds");
    if (olds || EndsWith(e.LookupKey, "-year-old")) {
        if (olds) e.PluralFlag = 1;
        const int hyphen = InStr(e.LookupKey, "-");
        WriteWord(e, Left(e.LookupKey, hyphen - 1) + " vuotias", cls::Noun);
    }
    clear_fault();
}

} // namespace ombrix

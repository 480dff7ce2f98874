// Finnish clock times: "klo"/"kello" with the time after it, and a following word of direction
// or approximation ("asti", "alkaen", "aikaan"), as one English slot; the words used are consumed.
#include "rules/common/analysers_fi/late_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace late_rules;

namespace {

/// A time as written: a leading digit and a ":" or "." in it, or a number of one or two digits.
bool IsTime(const std::string& w) {
    if (w.empty() || !IsDigit(Left(w, 1))) return false;
    return InStr(w, ":") > 0 || InStr(w, ".") > 0 || Len(w) < 3;
}

} // namespace

void Translate_Finnish_Clock_Time(Engine& e) {
    clear_fault();
    std::string& key = e.LookupKey;
    if (key != "klo" && key != "kello") return;

    // time + "asti"/"saakka": "up to" the time
    if (holds([&] { return IsTime(Next(e)) & InList(" asti saakka ", AfterNext(e)); })) {
        const std::string time = Next(e);
        Consume(e, 2);
        Write(e, "up to " + time, cls::Adverbial);
        return;
    }
    // a written time: "at", or "starting at" before "alkaen"
    if (holds([&] { return IsTime(Next(e)); })) {
        Consume(e, 1);
        const std::string time = Token(e);
        std::string prefix = "at ";
        if (holds([&] { return Next(e) == "alkaen"; })) {
            prefix = "starting at ";
            Consume(e, 1);
        }
        Write(e, prefix + time, cls::Adverbial);
        return;
    }
    // a number not written as a time: the hour with ":00", "about" before "aikoihin"/"aikaan"
    if (holds([&] { return Val(Next(e)) > 0; })) {
        Consume(e, 1);
        key = LCase(Token(e));
        if (LastChars(key, 2) == ":n") {
            key = CutRight(key, 2);
            e.GenitiveMarks.set(e.TargetIndex + 1, 1);
        }
        if (Len(key) == 1) key = "0" + key;
        if (Len(key) < 4) key += ":00";
        if (holds([&] { return Next(e) == "aikoihin"; })) {
            key = "about " + key;
            Consume(e, 1);
        }
        if (holds([&] { return Next(e) == "aikaan"; })) {
            key = "about " + key;
            Consume(e, 1);
        }
        Write(e, key, cls::Other);
        if (LastChars(Written(e), 4) == ":een") Written(e) = "to " + CutRight(key, 4) + ":00";
        return;
    }
    // an hour in the illative ("9:een"): "to" the hour
    if (holds([&] { return key == "kello" && LastChars(Next(e), 4) == ":een"; })) {
        std::string time = CutRight(Next(e), 4);
        if (Len(time) < 2) time = "0" + time;
        if (Len(time) == 2) time += ":00";
        Consume(e, 1);
        Write(e, "to " + time, cls::Adverbial);
        if (holds([&] { return Next(e) == "saakka"; })) Consume(e, 1);
        return;
    }
    // "kello" as typed before a word with "." or ":" as its third character: "at" the word
    if (holds([&] { return Token(e) == "kello" && InList(" . : ", Mid(Next(e), 3, 1)); })) {
        const std::string time = Next(e);
        Consume(e, 1);
        Write(e, "at " + time, cls::Adverbial);
        if (holds([&] { return Next(e) == "alkaen"; })) {
            Written(e) = "starting " + Written(e);
            Consume(e, 1);
        }
        return;
    }
    // a number word in the ablative ("kello kahdelta"): "at two o'clock"
    if (holds([&] { return key == "kello" && InList(" lta lt\xE4 ", LastChars(Next(e), 3)); })) {
        key = LCase(Next(e));
        if (InStr(key, "-") > 0) Translate_Finnish_Hyphen_Word(e);
        if (!Found(e)) Analyse_Inflection(e);
        if (Found(e)) {
            Written(e) = "at " + Written(e) + " o'clock";
            Consume(e, 1);
            e.WordFound = 1;
            e.PendingWord.clear();
            e.WordClass = cls::Adverbial;
            return;
        }
        key = LCase(Token(e));
    }
    // an hour in the partitive ("9:ta"): the hour in the morning
    if (holds([&] { return key == "kello" && InList(" :ta :t\xE4 ", LastChars(Next(e), 3)); })) {
        const double hour = Val(CutRight(Next(e), 3));
        Consume(e, 1);
        Write(e, Str(hour) + "am", cls::Adverbial);
    }
}

} // namespace ombrix

// Pass rules, last block: words chosen by their neighbours ("around 5", "string of", "I saw",
// "is due", "lots of"), "May", "Major" and "General" with their capitals, "of" after a verb as
// "from", "ie" and "eg", and the clock form of a number before "o'clock". The pass ends here.
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"

namespace ombrix::source_pass {

namespace {

/// "17 o'clock": the number's slot becomes "klo. 05", on the twelve-hour clock. "o'clock" gets
/// no slot: the word after it becomes the current word, or at the sentence end the number's
/// slot is the current one again, before the final punctuation.
Exit Translate_O_Clock(Engine& e) {
    const int number_slot = e.TargetIndex - 1;
    std::string time = Tgt(e, number_slot);
    const int hour = static_cast<int>(Val(Left(time, 2)));
    if (hour > 12) {
        std::string hh = std::to_string(hour - 12);
        if (Len(hh) == 1) hh = "0" + hh;
        MidSet(time, 1, 2, hh);
    }
    SetTgt(e, number_slot, "klo. " + time);
    if (!WordFollows(e)) return Consume_Final_Word(e);
    Step_To_Next_Word(e);
    return Exit::GoOn;
}

} // namespace

Exit Apply_Word_Choice_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    const int i = e.SourceIndex;

    if (key == "around" && Val(Next(e)) != 0) {
        Emit(e, "noin", 5);
        return Exit::Emitted;
    }
    if (key == "string" && Next(e) == "of") {
        Emit(e, "joukko", 1);
        return Exit::Emitted;
    }
    if (key == "worth" && Val(Next(e)) > 0 && LastCodeIs(e, "01")) {
        Emit(e, "arvo", 1);
        return Exit::Emitted;
    }
    if (key == "remains" && i > 2 && InWordsLower<kPossessiveDeterminers>(Prev(e))) {
        Emit(e, "j\xE4\xE4nn\xF6s", 1);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "I saw": the verb, not the tool.
    if (key == "saw" && i > 2 && !InWordsLower<" a the ">(Prev(e))) {
        Emit(e, "n\xE4hd\xE4", 3);
        e.Tense = 1;
        return Exit::Emitted;
    }
    if (key == "may" && Src(e, i) == "May" && i > 2) {
        Emit(e, "toukokuu", 1);
        return Exit::Emitted;
    }
    if (key == "major" && Src(e, i) == "Major") {
        Emit(e, "majuri", 1);
        return Exit::Emitted;
    }
    if (Src(e, i) == "General" && i > 1) {
        Emit(e, "kenraali", 1);
        return Exit::Emitted;
    }
    if (key == "counts" && i > 2 && Val(Prev(e)) > 0) {
        Emit(e, "syyte", 1);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "is due": expected.
    if (key == "due" && i > 2 && Next(e) != "to" && InWords<" am is are was were be been ">(Prev(e))) {
        Emit(e, "odottaa", 3);
        e.Tense = 1;
        return Exit::Emitted;
    }
    if (Src(e, i) == "march") {
        Emit(e, "marssi", 1);
        return Exit::Emitted;
    }
    // "of" after a verb in the present is "from", unless the verb was an -ing form.
    if (LastCodeIs(e, "03") && key == "of" && e.PreviousTense == 0 &&
        holds([&] { return TagAt(e, e.TargetIndex - 1) != "44"; }))
        RewriteWord(e, "from");
    if (Src(e, i) == "Miss") {
        Emit(e, "Neiti", 1);
        return Exit::Emitted;
    }
    if ((Src(e, i) == "lots" || Src(e, i) == "lot") && Next(e) == "of") {
        Emit(e, "paljon", 5);
        return Exit::Emitted;
    }
    if (Src(e, i) == "interest" && i > 2 && LCaseEquals(Prev(e), "the")) {
        Emit(e, "korko", 2);
        return Exit::Emitted;
    }
    if (key == "ie") {
        Emit(e, "se on", 9);
        return Exit::Emitted;
    }
    if (key == "eg") {
        Emit(e, "esimerkiksi", 9);
        return Exit::Emitted;
    }
    if (key == "o'clock" && e.TargetIndex > 1) return Translate_O_Clock(e);
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

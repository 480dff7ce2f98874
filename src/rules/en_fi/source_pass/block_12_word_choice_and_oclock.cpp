// Pass rules, last block: words chosen by their neighbours ("around 5", "string of", "I saw",
// "is due", "lots of"), "May", "Major" and "General" with their capitals, "of" after a verb as
// "from", "ie" and "eg", the clock form of a number before "o'clock", and the adverbials of time
// ("every day", "all night", "last week", "yesterday evening"). The pass ends here.
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/column_filter.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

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

/// The time noun `word` (lower case or capitalised) of the list, or none.
const TimeNoun* Find_Time_Noun(std::string_view word) {
    // Most words are no time noun in any letter case: no row is compared for them.
    if (!kColumnFilter<kTimeNouns, &TimeNoun::english>.MayHoldLower(word)) return nullptr;
    for (const TimeNoun& n : kTimeNouns)
        if (LCaseEquals(word, n.english)) return &n;
    return nullptr;
}

/// An adverbial of time as one adverb slot: `determiner` ("joka ", "koko ", "viime ", or "" for a
/// part of the day after a day adverb) and the noun's translation in the case of `ending` ("" for
/// the nominative). With `noun_follows` the noun is the next word and is consumed; with
/// `phrase_first` a pair the dictionary holds as a phrase ("last year": viime vuonna) is left to
/// the word stage. A noun the dictionary does not give leaves the word to the later rules.
Exit Translate_Time_Adverbial(Engine& e, std::string_view determiner, std::string_view ending,
                              bool noun_follows, bool phrase_first = false) {
    if (phrase_first) {
        if (Look_Up_Instead(e, e.LookupKey + " " + LCase(Next(e)))) {
            Withdraw(e);
            return Exit::GoOn;
        }
    }
    const int noun_at = noun_follows ? e.SourceIndex + 2 : e.SourceIndex;
    AssignLower(e.LookupKey, Src(e, noun_at));
    std::string noun_class = ":1";
    Look_Up_Word_Of_Class(e, noun_class);
    AssignLower(e.LookupKey, Src(e, e.SourceIndex));
    if (e.WordFound == 0) return Exit::GoOn;
    std::string noun = Tgt(e, e.TargetIndex);
    if (!ending.empty()) noun = Singular_Case_Form(e, noun, std::string(ending));
    SetTgt(e, e.TargetIndex, std::string(determiner) + noun);
    e.WordClass = cls::Adverbial;
    e.PluralFlag = 0;
    e.SourceIndex = noun_at;
    // "all night long": the "long" is in the "koko"
    if (determiner == "koko " && e.SourceIndex + 2 <= e.SourceLast && LCaseEquals(Next(e), "long"))
        e.SourceIndex += 2;
    return Exit::Emitted;
}

} // namespace

Exit Apply_Word_Choice_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    const int i = e.SourceIndex;

    if (key == "around" && Val(Next(e)) != 0) {
        Emit(e, "noin", cls::Adjective);
        return Exit::Emitted;
    }
    if (key == "string" && Next(e) == "of") {
        Emit(e, "joukko", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "worth" && Val(Next(e)) > 0 && LastCodeIs(e, code::Noun)) {
        Emit(e, "arvo", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "remains" && i > 2 && InWordsLower<kPossessiveDeterminers>(Prev(e))) {
        Emit(e, "j\xE4\xE4nn\xF6s", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "I saw": the verb, not the tool.
    if (key == "saw" && i > 2 && !InWordsLower<" a the ">(Prev(e))) {
        Emit(e, "n\xE4hd\xE4", cls::Verb);
        e.Tense = 1;
        return Exit::Emitted;
    }
    if (key == "may" && Src(e, i) == "May" && i > 2) {
        Emit(e, "toukokuu", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "major" && Src(e, i) == "Major") {
        Emit(e, "majuri", cls::Noun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "General" && i > 1) {
        Emit(e, "kenraali", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "counts" && i > 2 && Val(Prev(e)) > 0) {
        Emit(e, "syyte", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "is due": expected.
    if (key == "due" && i > 2 && Next(e) != "to" && InWords<" am is are was were be been ">(Prev(e))) {
        Emit(e, "odottaa", cls::Verb);
        e.Tense = 1;
        return Exit::Emitted;
    }
    if (Src(e, i) == "march") {
        Emit(e, "marssi", cls::Noun);
        return Exit::Emitted;
    }
    // "of" after a verb in the present is "from", unless the verb was an -ing form.
    if (LastCodeIs(e, code::Verb) && key == "of" && e.PreviousTense == 0 &&
        holds([&] { return Tag(e, e.TargetIndex - 1) != tag::IngForm; }))
        RewriteWord(e, "from");
    if (Src(e, i) == "Miss") {
        Emit(e, "Neiti", cls::Noun);
        return Exit::Emitted;
    }
    if ((Src(e, i) == "lots" || Src(e, i) == "lot") && Next(e) == "of") {
        Emit(e, "paljon", cls::Adjective);
        return Exit::Emitted;
    }
    if (Src(e, i) == "interest" && i > 2 && LCaseEquals(Prev(e), "the")) {
        Emit(e, "korko", cls::ProperNoun);
        return Exit::Emitted;
    }
    if (key == "ie") {
        Emit(e, "se on", cls::Other);
        return Exit::Emitted;
    }
    if (key == "eg") {
        Emit(e, "esimerkiksi", cls::Other);
        return Exit::Emitted;
    }
    if (key == "o'clock" && e.TargetIndex > 1) return Translate_O_Clock(e);
    // "very" before a word is the adverb (hyvin kiinnostava); the dictionary puts the adjective
    // of "the very end" (sama) first, which only an article or a demonstrative before it asks for.
    // A phrase of the dictionary ("very much": erittäin paljon) is left to the word stage.
    if (key == "very" && WordFollows(e) && !(i > 2 && InWordsLower<" the this that ">(Prev(e)))) {
        if (Look_Up_Instead(e, "very " + LCase(Next(e)))) {
            Withdraw(e);
            return Exit::GoOn;
        }
        std::string adverb = ":8";
        Look_Up_Word_Of_Class(e, adverb);
        if (e.WordFound > 0) return Exit::Emitted;
    }
    // Adverbials of time: "every day" (joka päivä), "all night" (koko yön), "last week" (viime
    // viikolla), "next summer" (ensi kesänä); a part of the day after a day adverb is in the
    // adessive (eilen illalla).
    if (const TimeNoun* noun = WordFollows(e) ? Find_Time_Noun(Next(e)) : nullptr) {
        // the dictionary's "all night" and "all day" are the bare "koko": its phrases of "every"
        // and "all" are not asked
        if (key == "every") return Translate_Time_Adverbial(e, "joka ", "", true);
        if (key == "all") return Translate_Time_Adverbial(e, "koko ", "n", true);
        // after a determiner "last" and "next" are adjectives: "the last week of June"
        const std::string_view ending = noun->after_last_or_next;
        const bool determiner_before =
            i > 2 && InWordsLower<" the this that my your his her its our their ">(Prev(e));
        if (!ending.empty() && !determiner_before) {
            if (key == "last") return Translate_Time_Adverbial(e, "viime ", ending, true, true);
            if (key == "next") return Translate_Time_Adverbial(e, "ensi ", ending, true, true);
        }
    }
    if (const TimeNoun* noun = Find_Time_Noun(key); noun && noun->part_of_day && i > 2 &&
                                                   InWordsLower<kDayAdverbs>(Prev(e)))
        return Translate_Time_Adverbial(e, "", "lla", false);
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

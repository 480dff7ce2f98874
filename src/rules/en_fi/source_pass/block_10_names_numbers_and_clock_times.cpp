// Pass rules, tenth block: tokens joined again (a genitive typed "John ' s", a number split at
// its point), "clock" and a number, Roman numerals, prepositions kept in English, ordinals with
// their ranges and centuries, numbers handed to the number translation, a name after a title,
// genitives found without "'s", the era marks "AD" and "BC", a name continued, and "have" or
// "has" before a possessive determiner. The key is set back to the one stored before.
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// The text has an ordinal ending: "21st", "2nd", "3rd", "19th".
bool HasOrdinalEnding(std::string_view word) {
    return InWords<kOrdinalEndings>(RightView(word, 2));
}

/// "clock 5": the clock time "kello 05.00".
Exit Translate_Clock_Time(Engine& e) {
    std::string& key = e.LookupKey;
    Emit(e, "kello", cls::Other);
    Step_To_Next_Word(e);
    if (Len(key) == 1) key = "0" + key + ".00";
    if (Len(key) < 3) key += ".00";
    SetTgt(e, e.TargetIndex, "kello " + key);
    return Exit::Emitted;
}

/// "21st" as "21", "1st - 3rd" as "1 - 3", "19th century" as the Finnish count "18".
Exit Translate_Ordinal(Engine& e) {
    std::string word = Trim(CutRight(e.LookupKey, 2));
    const std::string next = Next(e);
    if (Trim(Src(e, e.SourceIndex + 1)) == "-" && Val(next) != 0 && HasOrdinalEnding(next)) {
        word += " - " + Trim(CutRight(next, 2));
        e.SourceIndex += 2;
    }
    if (Next(e) == "century") word = Trim(Str(Val(word) - 1));
    Emit(e, word, cls::Noun);
    return Exit::Emitted;
}

/// "Mr Smith": the name goes into the title's slot, a genitive "'s" cut off and coded there;
/// the word after the name becomes the current word. A name that ends the sentence leaves the
/// title's slot as the current one.
Exit Join_Name_To_Title(Engine& e) {
    const int title_slot = e.TargetIndex - 1;
    std::string joined = Tgt(e, title_slot) + " " + Src(e, e.SourceIndex);
    if (EndsWith(joined, "'s")) {
        joined = CutRight(joined, 2);
        e.ClassCodes = CutRight(e.ClassCodes, 2) + "71";
    }
    SetTgt(e, title_slot, joined);
    if (!WordFollows(e)) return Consume_Final_Word(e);
    Step_To_Next_Word(e);
    return Exit::GoOn;
}

/// "have my" and "has her": the Finnish possessive form by sentence type; the determiner is
/// passed over. A question whose first slot is written goes on with the next rules.
Exit Translate_Have_Possessive(Engine& e, const HavePossessive& form) {
    const std::string genitive(form.genitive);
    std::string text;
    if (!IsQuestion(e)) {
        text = "on " + genitive;
    } else if (e.TargetIndex == 0) {
        text = "onko " + genitive;
    } else if (e.TargetIndex > 1) {
        const bool after_question_word = InWordsLower<kQuestionWords>(Tgt(e, e.TargetIndex - 1));
        text = after_question_word ? genitive : "onko " + genitive;
    } else {
        return Exit::GoOn;
    }
    e.SourceIndex += 2;
    Emit(e, text, cls::Other);
    return Exit::Emitted;
}

} // namespace

Exit Apply_Name_And_Number_Rules(Engine& e, SourcePass& pass) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    if (Src(e, i) == "US") RewriteWord(e, "america");
    if (key == "clock" && Val(Next(e)) != 0) return Translate_Clock_Time(e);
    // "John ' s": the genitive in one token again.
    if (Src(e, i + 1) == " '" && Next(e) == "s") {
        key += "'s";
        i += 2;
        SetSrc(e, i, key);
    }
    if (InWords<kRomanNumerals>(key)) {
        Emit(e, key, cls::Other);
        return Exit::Emitted;
    }
    // "10 . 5": one number again.
    if (Val(key) != 0 && Src(e, i + 1) == "." && Val(Next(e)) != 0) {
        key = key + "." + Next(e);
        i += 2;
        SetSrc(e, i, key);
    }
    // A key with "xx" is kept; any other key is the one stored before the replacements.
    if (InStr(key, "xx") > 0) {
        Emit(e, key, cls::Other);
        return Exit::Emitted;
    }
    key = pass.SavedKey;

    if (IsCasePreposition(e, key)) {
        Emit(e, key, cls::Preposition);
        return Exit::Emitted;
    }
    if (key == "off" && Next(e) == "to") Step_To_Next_Word(e);
    if (Src(e, i) == "General") {
        Emit(e, "General", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "founded") RewriteWord(e, "established");
    if (key == "order" && Next(e) == "to") {
        Emit(e, "m\xE4\xE4r\xE4ys", cls::Noun);
        return Exit::Emitted;
    }
    if (Val(key) != 0 && HasOrdinalEnding(key)) return Translate_Ordinal(e);
    if (Val(key) != 0) {
        Translate_English_Numbers_And_Times(e);
        if (e.WordFound > 0) return Exit::Emitted;
    }
    if (e.TargetIndex > 2 && InWordsLower<kTitlesBeforeName>(Prev(e)) && IsCapitalised(Src(e, i))) {
        if (Join_Name_To_Title(e) == Exit::Emitted) return Exit::Emitted;
    }
    // A genitive found without its "'s".
    if (EndsWith(key, "'s")) {
        MarkGenitive(e, e.TargetIndex + 1);
        LookUp(e, 2);
        if (e.WordFound > 0) {
            e.WordClass = cls::Genitive;
            return Exit::Emitted;
        }
    }
    // "1066 AD", "300 BC".
    if (e.TargetIndex > 1 && IsCapitalised(Src(e, i)) && Val(Prev(e)) > 0) {
        if (Src(e, i) == "AD") {
            Emit(e, "jK", cls::ProperNoun);
            return Exit::Emitted;
        }
        if (Src(e, i) == "BC") {
            Emit(e, "eK", cls::ProperNoun);
            return Exit::Emitted;
        }
    }
    // A capitalised word that goes on a name copied as typed before it.
    if (e.TargetIndex > 1 && IsCapitalised(Src(e, i)) && Trim(Src(e, i - 1)).empty() &&
        LCase(Tgt(e, e.TargetIndex - 1)) == LCase(Prev(e)) && Val(LastCode(e)) < 10 &&
        Val(Prev(e)) == 0) {
        Emit(e, Src(e, i), cls::ProperNoun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Turkey") {
        Emit(e, "turkki", cls::ProperNoun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "WHO") {
        Emit(e, "WHO", cls::ProperNoun);
        return Exit::Emitted;
    }
    if (key == "have" || key == "has") {
        for (const HavePossessive& form : kHavePossessives)
            if (Next(e) == form.determiner) return Translate_Have_Possessive(e, form);
    }
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

// Pass rules, second block: single words whose sense a neighbour decides ("a can", "3 lives",
// "run by"), court language, one-word headlines, "over the past", clock times after a
// preposition, "co-" and "-related" compounds, place names after a compass word and the
// genitive endings "'s" and "s'".
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// "lives" as the plural of "life" after a quantity word, an article or a possessive, or before
/// "of"; the source token takes the key in every case.
void Read_Lives(Engine& e) {
    std::string& key = e.LookupKey;
    const int i = e.SourceIndex;
    if (e.TargetIndex > 2 && holds([&] {
            return InList(e.PreNounWords, Src(e, i - 2)) |
                   InWordsLower<kDeterminersBeforeLives>(Src(e, i - 2));
        }))
        key = "lifes";
    if (Src(e, i + 2) == "of") key = "lifes";
    SetSrc(e, i, key);
}

/// A clock time after the preposition just emitted: the hour in S+2 becomes the 24-hour form
/// ("7" and "pm" give "19.00"), and the mark after it is emptied.
void Read_Clock_Time(Engine& e) {
    const int i = e.SourceIndex;
    const std::string time_word = Src(e, i + 2);
    const std::string mark_word = Src(e, i + 4);
    enum { None, Morning, Afternoon, FullHour } mark = None;
    if (InWords<kMorningMarks>(mark_word)) mark = Morning;
    if (InWords<kAfternoonMarks>(mark_word)) mark = Afternoon;
    if (InWords<kFullHourMarks>(mark_word)) mark = FullHour;
    if (Val(time_word) == 0 || EndsWith(time_word, "%")) mark = None;
    if (mark == None) return;

    std::string time = time_word;
    if (InStr(time, ".") == 0) time += ".00";
    const int point = InStr(time, ".");
    long long hour = static_cast<long long>(Val(Left(time, point - 1)));
    if (mark == Afternoon && hour < 12) hour += 12;
    // Midnight is written 00 whether it comes as 24 or as twelve in the morning.
    if (hour == 24 || (mark == Morning && hour == 12)) hour = 0;
    std::string hour_text = std::to_string(hour);
    if (Len(hour_text) == 1) hour_text = "0" + hour_text;
    SetSrc(e, i + 2, hour_text + "." + Mid(time, point + 1));
    SetSrc(e, i + 4, "");
}

/// A compass word before a capitalised name ("North Korea"): the two words as one name, or the
/// translation of the pair when its genitive is in the dictionary.
Exit Join_Compass_Name(Engine& e) {
    std::string& key = e.LookupKey;
    const int i = e.SourceIndex;
    const std::string name = Src(e, i + 2);
    if (EndsWith(name, "'s")) {
        key = key + " " + LCase(name);
        LookUp(e, 2);
        if (e.WordFound > 0) {
            MarkGenitive(e, e.TargetIndex);
            e.SourceIndex += 2;
            e.WordClass = cls::ProperNoun;
            return Exit::Emitted;
        }
    }
    Emit(e, Src(e, i) + " " + name, cls::ProperNoun);
    e.SourceIndex += 2;
    return Exit::Emitted;
}

/// The genitive plural "boys'": the word found through its singular, the apostrophe dropped
/// from the separator.
Exit Translate_Plural_Genitive(Engine& e) {
    LookUp(e, 1);
    if (e.WordFound == 0) LookUp(e, 1, "y");
    if (e.WordFound == 0) return Exit::GoOn;
    e.PluralFlag = 1;
    e.WordClass = cls::Genitive;
    MarkGenitive(e, e.TargetIndex);
    SetSrc(e, e.SourceIndex + 1, " ");
    SetSrc(e, e.SourceIndex, e.CurrentSourceWord);
    return Exit::Emitted;
}

} // namespace

Exit Apply_Word_Specific_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // "a can" is a tin.
    if (key == "can" && i > 2 && holds([&] { return InWords<kArticles>(Prev(e)); })) {
        Emit(e, "t\xF6lkki", cls::Noun);
        return Exit::Emitted;
    }
    // "3 lives": lives counted.
    if (key == "lives" && i > 2 && holds([&] { return Val(Prev(e)) != 0; })) {
        Emit(e, "henki\xE4", cls::ProperNoun);
        return Exit::Emitted;
    }
    // "thanks for" is thanks from. (Only after a word: a mark passed through before the first
    // word has the code "09" too, and the read of the word before would fault there.)
    if (i > 2 && LastCodeIs(e, code::Other) &&
        holds([&] { return (key == "for") & (LCaseEquals(Prev(e), "thanks")); }))
        RewriteWord(e, "from");
    // "a to z": the whole range as one word.
    if (holds([&] { return (key == "a") & (Next(e) == "to") & (LCaseEquals(Src(e, i + 4), "z")); })) {
        i += 4;
        key = "a-z";
        SetSrc(e, i, "A-Z");
        Emit(e, "A-Z", cls::Other);
        return Exit::Emitted;
    }
    // "run by": managed by.
    if (holds([&] { return (key == "run") & (Next(e) == "by"); })) {
        i += 2;
        Emit(e, "hoidetuna", cls::Article);
        return Exit::Emitted;
    }
    // Court language from here on.
    if (InWords<kCourtWords>(key)) e.TopicCode = 5;
    if (key == "sept") RewriteWord(e, "september");
    // "the Tube" inside a sentence is the London underground.
    if (Src(e, i) == "Tube" && e.TargetIndex > 1) RewriteWord(e, "metro");
    if (key == "trialled") RewriteWord(e, "tried");
    // "might" after a noun is the modal; a position before the first tag lets the test pass.
    if (LastCodeIs(e, code::Noun) && key == "might" &&
        holds([&] { return Mid(e.WordTags, e.TargetIndex - 2, 1) != "g"; }))
        RewriteWord(e, "may");
    // "around" before an amount is about.
    if (key == "around" && holds([&] { return (Val(Next(e)) != 0) | InCharacterList("$\xA3", Next(e)); }))
        RewriteWord(e, "about");
    // In court language an offence is a crime.
    if (e.TopicCode == 5 && key == "offence") {
        Emit(e, "rikomus", cls::Noun);
        return Exit::Emitted;
    }
    // "The Times" inside a sentence is the newspaper.
    if (Src(e, i) == "Times" && e.TargetIndex > 1) {
        Emit(e, "Times", cls::ProperNoun);
        return Exit::Emitted;
    }
    if (key == "authorities") {
        Emit(e, "viranomainen", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    if (key == "lives") Read_Lives(e);
    // One-word headlines.
    if (Src(e, i) == "Live" && e.SourceLast < 3) {
        Emit(e, "suora", cls::Adjective);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Local" && e.SourceLast < 3) {
        Emit(e, "paikallinen", cls::Adjective);
        return Exit::Emitted;
    }
    // "yesterday's" and the other days' genitives are adjectives.
    for (const DayGenitive& day : kDayGenitives) {
        if (key != day.english) continue;
        Emit(e, std::string(day.finnish), cls::Adjective);
        MarkGenitive(e, e.TargetIndex);
        return Exit::Emitted;
    }
    // "a number of" is an amount.
    if (key == "number" && i > 2 &&
        holds([&] { return (Next(e) == "of") & InWordsLower<kArticlesBeforeNumber>(Prev(e)); })) {
        Emit(e, "m\xE4\xE4r\xE4", cls::Noun);
        return Exit::Emitted;
    }
    // "wounded in": a passive.
    if (holds([&] { return (key == "wounded") & (Next(e) == "in"); })) {
        Emit(e, "haavoittaa", cls::Verb);
        e.Tense = 3;
        return Exit::Emitted;
    }
    if (holds([&] { return (key == "with") & (Next(e) == "US"); })) {
        Emit(e, "kanssa", cls::Article);
        return Exit::Emitted;
    }
    if (key == "public" && i > 2 && holds([&] { return Prev(e) == "a"; })) {
        Emit(e, "julkinen", cls::Adjective);
        return Exit::Emitted;
    }
    // "over the past years" is during the last years.
    if (holds([&] {
            return (key == "over") & (Next(e) == "the") & InWords<kPastPeriodWords>(Src(e, i + 4));
        })) {
        RewriteWord(e, "during");
        SetSrc(e, i + 4, "last");
        return Exit::Nothing;
    }
    // Counts of a charge: "two counts".
    if (InWords<kCountNouns>(key) && i > 2 &&
        holds([&] { return IsNumberWord(e, Prev(e)) | (Val(Next(e)) > 0) | (Prev(e) == "one"); })) {
        Emit(e, "syyte", cls::Noun);
        if (holds([&] { return Prev(e) != "one"; })) e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // A numbered phase.
    if (key == "phase" && holds([&] { return IsNumberWord(e, Next(e)) | (Val(Next(e)) > 0); })) {
        Emit(e, "vaihe", cls::Noun);
        return Exit::Emitted;
    }
    // "co-operation": a joint something.
    if (StartsWith(key, "co-") && Look_Up_Instead(e, Mid(key, 4))) {
        SetTgt(e, e.TargetIndex, "yhteis-" + Tgt(e, e.TargetIndex));
        return Exit::Emitted;
    }
    if (holds([&] { return (key == "ahead") & (Next(e) == "of"); })) RewriteWord(e, "before");
    // A preposition stays in English, and a clock time after it is read.
    if (IsCasePreposition(e, key)) {
        Emit(e, key, cls::Preposition);
        Read_Clock_Time(e);
        return Exit::Emitted;
    }
    // "drug-related": related to drugs.
    if (EndsWith(key, "-related") && Look_Up_Instead(e, CutRight(key, 8))) {
        e.WordClass = cls::Adjective;
        SetTgt(e, e.TargetIndex, Tgt(e, e.TargetIndex) + "-liittyv\xE4");
        return Exit::Emitted;
    }
    // "'s" is cut off; the slot the word will take is marked as a genitive.
    if (EndsWith(key, "'s")) {
        SetSrc(e, i, CutRight(Src(e, i), 2));
        AssignLower(key, Src(e, i));
        MarkGenitive(e, e.TargetIndex + 1);
    }
    // "US forces" is left to the word stage; any other "US" is the United States.
    if (holds([&] { return (Src(e, i) == "US") & (Next(e) == "forces"); })) return Exit::Nothing;
    if (Src(e, i) == "US") RewriteWord(e, "united states");
    // "North Korea": a compass word and the name after it are one name.
    if (WordFollows(e) && InWords<kCompassNames>(Src(e, i)) &&
        holds([&] { return IsCapitalised(Next(e)) & (Val(Next(e)) == 0); }))
        return Join_Compass_Name(e);
    // A colon after the previous noun is dropped.
    if (LastCodeIs(e, code::Noun) && holds([&] { return EndsWith(Prev(e), ":"); }))
        SetSrc(e, i - 2, CutRight(Prev(e), 1));
    // "means" after a verb is ways.
    if (key == "means" && e.PreviousWordClass == cls::Verb) RewriteWord(e, "ways");
    // "boys'": the genitive plural.
    if (EndsWith(key, "s") && holds([&] { return StartsWith(Src(e, i + 1), "'"); }))
        return Translate_Plural_Genitive(e);
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

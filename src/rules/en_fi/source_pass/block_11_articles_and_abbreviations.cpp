// Pass rules, eleventh block: numbers that no earlier rule translated, "men", the verb behind an
// -ing form after "by", "on to", abbreviations spelled out in the source ("PM", "wk", "US"), an
// article looked up with the next word or dropped, a few fixed words ("the means", "Please",
// "children's", "no") and "to have" after a verb in the past.
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// "by making": the verb found without its -ing ("mak", "make", "runn" to "run"). A word of
/// another class is given back.
Exit Translate_By_Ing(Engine& e) {
    LookUp(e, 3);
    if (e.WordFound == 0) LookUp(e, 3, "e");
    if (e.WordFound == 0) LookUp(e, 4);
    if (e.WordFound == 0) return Exit::GoOn;
    if (e.WordClass == cls::Verb) {
        e.IngFlag = 1;
        return Exit::Emitted;
    }
    Withdraw(e);
    return Exit::GoOn;
}

} // namespace

Exit Apply_Article_And_Abbreviation_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // A number as typed, in lower case: "3D" as "3d", with the hyphen between its digits ("555-1234")
    // as typed. A closing bracket on it ("11)") is no part of the number: the word stage moves it
    // to the separator.
    if (Val(key) != 0) {
        const std::string number = word_stage::NumberAsTyped(key);
        Emit(e, EndsWith(number, ")") ? Left(number, Len(number) - 1) : number, cls::Noun);
        return Exit::Emitted;
    }
    if (key == "men") {
        Emit(e, "mies", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    if (i > 2 && LCaseEquals(Prev(e), "by") && EndsWith(key, "ing")) {
        if (Translate_By_Ing(e) == Exit::Emitted) return Exit::Emitted;
    }
    // "on to": the "on" gets no word.
    if (Src(e, i) == "on" && Next(e) == "to") Step_To_Next_Word(e);
    // Abbreviations spelled out for the word stage.
    if (Src(e, i) == "PM") RewriteWord(e, "prime minister");
    if (key == "wk") RewriteWord(e, "week");
    if (key == "wks") RewriteWord(e, "weeks");
    if (Src(e, i) == "US") {
        SetSrc(e, i, "United States");
        key = "united states";
    }
    if (StartsWith(key, "###")) {
        LookUp(e, 0);
        if (e.WordFound > 0) return Exit::Emitted;
    }
    // An article with the next word as an entry; otherwise the article is dropped.
    if (InWords<kArticles>(key)) {
        key = key + " " + LCase(Next(e));
        LookUp(e, 0);
        if (e.WordFound > 0) return Exit::Emitted;
        if (!WordFollows(e)) return Consume_Final_Word(e);
        Step_To_Next_Word(e);
    }
    if (key == "means" && i > 2 && LCaseEquals(Prev(e), "the")) {
        Emit(e, "varat", cls::ProperNoun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Please") {
        Emit(e, "ole hyv\xE4 ja", cls::Other);
        return Exit::Emitted;
    }
    if (LCaseEquals(Src(e, i), "children's")) {
        Emit(e, "lapsi", cls::Noun);
        MarkGenitive(e, e.TargetIndex);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    if (key == "no") {
        Emit(e, "ei", cls::Other);
        return Exit::Emitted;
    }
    if (key == "primaries") {
        Emit(e, "esikoulu", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "seemed to have gone": "to" and "have" get no words after a verb in the past.
    if (key == "to" && Next(e) == "have" && LastCodeIs(e, code::Verb) &&
        holds([&] { return LeftView(Tag(e, e.TargetIndex - 1), 1) == "3"; })) {
        if (i + 4 > e.SourceLast) {
            i += 2;
            return Consume_Final_Word(e);
        }
        i += 4;
        AssignLower(key, Src(e, i));
    }
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

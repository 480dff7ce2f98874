// Pass rules, seventh block: "thought" through its base form, the phrasal verbs "fix up" and
// "shore up", "news" after an adjective and "yards" after a number, "was being", an article
// that forms a dictionary phrase with the next word, upper-case abbreviations with dots and
// "sq m".
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// "fixed it up": the phrase "fix up" translates the verb, and its object goes into the slot
/// of "up", after it. Answers whether the dictionary has the phrase.
bool Translate_Fix_Up(Engine& e) {
    e.LookupKey = "fix up";
    LookUp(e, 0);
    if (e.WordFound == 0) return false;
    e.SourceIndex += 2;
    SetSrc(e, e.SourceIndex + 2, Src(e, e.SourceIndex));
    return true;
}

/// An article and the next word as a dictionary phrase: the article's slot stays empty and the
/// phrase stands as the next word, for the word stage. Answers whether the phrase was found.
bool Move_Article_Phrase(Engine& e) {
    std::string& key = e.LookupKey;
    const std::string article = key;
    key = key + " " + LCase(Next(e));
    LookUp(e, 0);
    if (e.WordFound == 0) {
        key = article;
        return false;
    }
    Withdraw(e);
    SetSrc(e, e.SourceIndex + 2, key);
    SetSrc(e, e.SourceIndex, "");
    e.SourceIndex += 2;
    return true;
}

} // namespace

Exit Apply_Phrasal_Verb_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // "thought" as a verb: the past of "think".
    if (i > 2 && key == "thought" && !InWordsLower<kArticles>(Prev(e))) {
        key = "think";
        LookUp(e, 0);
        e.Tense = 1;
        return e.WordFound > 0 ? Exit::Emitted : Exit::Nothing;
    }
    // "fixed it up", "fix it up".
    if (key == "fixed" && Src(e, i + 4) == "up" && Translate_Fix_Up(e)) {
        e.Tense = 1;
        return Exit::Emitted;
    }
    if (key == "fix" && Src(e, i + 4) == "up" && Translate_Fix_Up(e)) return Exit::Emitted;
    // "good news".
    if (e.PreviousWordClass == cls::Adjective && key == "news") {
        Emit(e, "uutinen", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "was being": "being" takes the place and the form of the auxiliary.
    if ((key == "was" || key == "were") && Next(e) == "being") {
        i += 2;
        SetSrc(e, i, key);
        AssignLower(key, Src(e, i));
    }
    // "shored up": supported.
    if (key == "shored" && Next(e) == "up") {
        Emit(e, "tukea", cls::Verb);
        e.Tense = 1;
        i += 2;
        return Exit::Emitted;
    }
    // "3 yards": the unit.
    if (i > 2 && key == "yards" && Val(Prev(e)) > 0) {
        Emit(e, "jaardi", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // An article that opens a dictionary phrase with the word after it.
    if (InWords<kArticles>(key) && WordFollows(e) && Move_Article_Phrase(e)) return Exit::Nothing;
    // "U.S.": an abbreviation with dots and no lower-case letter, with its full stop.
    if (InStr(key, ".") > 0 && Src(e, i) == UCase(key)) {
        std::string written = Src(e, i);
        if (Src(e, i + 1) == ". ") {
            written += ".";
            SetSrc(e, i + 1, " ");
        }
        Emit(e, written, cls::ProperNoun);
        return Exit::Emitted;
    }
    // "sq m": square metres.
    if (key == "sq" && Next(e) == "m") {
        Emit(e, "sq m", cls::Noun);
        i += 2;
        return Exit::Emitted;
    }
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

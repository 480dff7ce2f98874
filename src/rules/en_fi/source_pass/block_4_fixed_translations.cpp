// Pass rules, fourth block: words translated at once, most in one context ("MPs", "freed",
// "left" after a noun, "shot" as a verb, "Act", "Polish", "Acting" opening a sentence), "Miss"
// joined with the name after it, the genitives of a word after a decade, names, amounts and
// percentages kept as typed, and keys rewritten for the later stages.
#include "rules/en_fi/source_pass/names.h"
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// A genitive found without its "'s" ("Britain's"): the slot is marked. Answers whether it was
/// found.
bool Translate_Genitive(Engine& e) {
    LookUp(e, 2);
    if (e.WordFound == 0) return false;
    MarkGenitive(e, e.TargetIndex);
    return true;
}

/// "Miss Smith('s)": the title and the name as one name, a genitive when the name has "'s".
Exit Join_Miss_And_Name(Engine& e) {
    const int name_slot = e.SourceIndex + 2;
    if (EndsWith(Src(e, name_slot), "'s")) {
        SetSrc(e, name_slot, CutRight(Src(e, name_slot), 2));
        MarkGenitive(e, e.TargetIndex + 1);
    }
    Emit(e, Src(e, e.SourceIndex) + " " + Src(e, name_slot), cls::ProperNoun);
    e.SourceIndex += 2;
    return Exit::Emitted;
}

} // namespace

Exit Apply_Fixed_Translation_Rules(Engine& e, SourcePass& pass) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // The source rewrites of the previous block reach the key.
    AssignLower(key, Src(e, i));

    // Genitives of the word after a decade, which the earlier genitive rules did not see.
    if (key == "today's") {
        Emit(e, "t\xE4m\xE4p\xE4iv\xE4", cls::Noun);
        MarkGenitive(e, e.TargetIndex);
        return Exit::Emitted;
    }
    // Members of parliament, also as a plural genitive ("MPs' views").
    if (Src(e, i) == "MPs") {
        Emit(e, "kansanedustaja", cls::Noun);
        e.PluralFlag = 1;
        if (Trim(Src(e, i + 1)) == "'") {
            SetSrc(e, i + 1, " ");
            MarkGenitive(e, e.TargetIndex);
        }
        return Exit::Emitted;
    }
    if (Src(e, i) == "MP's") {
        Emit(e, "eduskuntaj\xE4sen", cls::Noun);
        MarkGenitive(e, e.TargetIndex);
        return Exit::Emitted;
    }
    // A capitalised genitive that does not follow a name.
    if (EndsWith(Src(e, i), "'s") && IsCapitalised(Src(e, i)) &&
        (LastCodeIs(e, code::Preposition) || e.TargetIndex <= 1 ||
         !IsCapitalised(Tgt(e, e.TargetIndex - 1)))) {
        if (Translate_Genitive(e)) return Exit::Emitted;
    }
    if (key == "freed") {
        Emit(e, "vapauttaa", cls::Verb);
        e.Tense = 1;
        return Exit::Emitted;
    }
    // "is upset" is an adjective.
    if (key == "upset" && i > 2 && holds([&] { return InList(e.BeHaveForms, Prev(e)); })) {
        Emit(e, "j\xE4rkyttynyt", cls::Adjective);
        return Exit::Emitted;
    }
    // "he left": left is the past of "leave".
    if (key == "left" && (LastCodeIs(e, code::Pronoun) || LastCodeIs(e, code::Noun))) {
        Emit(e, "l\xE4hte\xE4", cls::Verb);
        e.Tense = 1;
        return Exit::Emitted;
    }
    // Any other capitalised genitive: the name without its "'s".
    if (EndsWith(key, "'s") && IsCapitalised(Src(e, i))) {
        Emit(e, CutRight(Src(e, i), 2), cls::Noun);
        MarkGenitive(e, e.TargetIndex);
        return Exit::Emitted;
    }
    // "Miss" and the name after it.
    if (InWords<kTitlesBeforeSurname>(key) && i > 2 && WordFollows(e) && IsCapitalised(Next(e)))
        return Join_Miss_And_Name(e);
    // "he would had" is "he had had".
    if (InWords<kPersonalPronouns>(key) &&
        holds([&] { return (Src(e, i + 4) == "had") & (Next(e) == "would"); }))
        SetSrc(e, i + 2, "had");
    // A genitive found without its "'s".
    if (EndsWith(key, "'s") && Translate_Genitive(e)) return Exit::Emitted;
    // "hails from" is comes from.
    if (key == "hails" && holds([&] { return Next(e) == "from"; })) {
        SetSrc(e, i, "comes");
        AssignLower(key, Src(e, i));
    }
    // "shot" after anything but an article or an adjective is the verb "shoot".
    if (key == "shot" && e.PreviousWordClass != cls::Adjective && i > 2 &&
        holds([&] { return !InWords<kArticlesBeforeShot>(Prev(e)); })) {
        RewriteWord(e, "shoot");
        e.Tense = 1;
        Emit(e, "ampua", cls::Verb);
        return Exit::Emitted;
    }
    // "was badly shot": the verb sense of "shoot".
    if (RightView(e.ClassCodes, 4) == Seq<code::Auxiliary, code::Adjective> && key == "shot") {
        e.PreferVerbSense = 1;
        LookUp(e, 1, "ot");
        e.PreferVerbSense = 0;
        if (e.WordFound > 0) {
            e.Tense = 1;
            return Exit::Emitted;
        }
    }
    // "means" after an adjective is ways.
    if (key == "means" && e.PreviousWordClass == cls::Adjective) RewriteWord(e, "ways");
    // "the state of the" is the condition.
    if (holds([&] { return (Src(e, i) == "state") & (Next(e) == "of") & (Src(e, i + 4) == "the"); }))
        RewriteWord(e, "condition");
    // "5 posts" are jobs.
    if (i > 2 && Src(e, i) == "posts" && holds([&] { return Val(Prev(e)) > 0; })) RewriteWord(e, "jobs");
    // Amounts of money stay as written, in lower case.
    if (InCharacterList("$\xA3", Left(key, 1))) {
        Emit(e, key, cls::Noun);
        return Exit::Emitted;
    }
    if (key == "face" && holds([&] { return Next(e) == "being"; })) {
        Emit(e, "kohdata", cls::Verb);
        return Exit::Emitted;
    }
    // Names and titles kept as typed.
    if (Src(e, i) == kKeptSurnameLater) {
        Emit(e, Src(e, i), cls::ProperNoun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Drive" && e.TargetIndex > 1) {
        Emit(e, Src(e, i), cls::Noun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Reading" && i > 2) {
        Emit(e, Src(e, i), cls::Noun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Cobra") {
        Emit(e, Src(e, i), cls::Noun);
        return Exit::Emitted;
    }
    // Percentages stay as typed.
    if (EndsWith(key, "%") && Val(CutRight(key, 1)) != 0) {
        Emit(e, Src(e, i), cls::Noun);
        return Exit::Emitted;
    }

    pass.SavedKey = key;

    // "2Bn": the second battalion.
    if (EndsWith(Src(e, i), "Bn") && Val(CutRight(key, 2)) > 0 && Look_Up_Instead(e, "battalion")) {
        SetTgt(e, e.TargetIndex, CutRight(key, 2) + " " + Tgt(e, e.TargetIndex));
        return Exit::Emitted;
    }
    if (Src(e, i) == "Act") {
        Emit(e, "asetus", cls::Noun);
        return Exit::Emitted;
    }
    if (holds([&] { return (Src(e, i) == "form") & (Next(e) == "of"); })) {
        Emit(e, "muoto", cls::Noun);
        return Exit::Emitted;
    }
    // "the body remains in": remains is the verb.
    if (Src(e, i) == "remains" && LastCodeIs(e, code::Noun) &&
        holds([&] { return IsCasePreposition(e, Next(e)); })) {
        Emit(e,
             "j\xE4\xE4"
             "d\xE4",
             3);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    if (Src(e, i) == "Polish") {
        Emit(e, "puolalainen", cls::Adjective);
        return Exit::Emitted;
    }
    // "Acting" opening a sentence is a deputy.
    if (e.TargetIndex == 0 && key == "acting") {
        Emit(e, "sijainen", cls::Adjective);
        return Exit::Emitted;
    }
    // The blocks that follow go on from here, with the key as stored above.
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

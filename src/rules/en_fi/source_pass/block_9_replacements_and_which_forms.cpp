// Pass rules, ninth block: source words replaced for the later stages ("a further" "extra",
// "shelves" "shelf", "rose" "raised", "is being" "is"), the Finnish forms of "which" by sentence
// type and "is" opening a question, and fixed phrases passed over as units ("by the end of", "in
// order to", "by way of", "instead of"); an article left here is dropped.
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// The forms of "which" before "are" and "is": the question pronoun with the verb, which is
/// passed over, or the relative pronoun, with the verb left for the next word.
struct WhichForm {
    std::string_view verb;
    std::string_view question;
    std::string_view relative;
};
constexpr WhichForm kWhichForms[] = {
    {"are", "mitk\xE4 ovat", "jotka"},
    {"is", "mik\xE4 on", "joka"},
};

} // namespace

Exit Apply_Replacement_And_Which_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    if (i > 2 && key == "further" && LCaseEquals(Prev(e), "a")) RewriteWord(e, "extra");
    if (i > 2 && key == "shelves" && Prev(e) == "the") RewriteWord(e, "shelf");
    if (key == "shelves" && Next(e) == "of") {
        e.PluralFlag = 1;
        RewriteWord(e, "shelf");
    }
    if (Src(e, i) == "Rev") {
        Emit(e, "Rev", cls::ProperNoun);
        return Exit::Emitted;
    }
    // "rose" after an article is the flower, the noun; no reading of the verb's past applies.
    const bool rose_verb = key == "rose" && !(i > 2 && InWordsLower<kArticles>(Prev(e)));
    // "prices rose": the transitive past for the later stages.
    if (rose_verb && e.TargetIndex > 1 && e.SubjectPlural > 0) RewriteWord(e, "raised");
    // "which are": in a question the pronoun and the verb, in a statement the relative.
    if (key == "which") {
        for (const WhichForm& f : kWhichForms) {
            if (Next(e) != f.verb) continue;
            if (!IsQuestion(e)) {
                Emit(e, std::string(f.relative), cls::Other);
                return Exit::Emitted;
            }
            Emit(e, std::string(f.question), cls::ClauseEndVerb);
            i += 2;
            return Exit::Emitted;
        }
    }
    if (key == "by" && Next(e) == "the" && Src(e, i + 4) == "end" && Src(e, i + 6) == "of") {
        Emit(e, "loppuun menness\xE4", cls::Article);
        i += 6;
        return Exit::Emitted;
    }
    if (key == "tired" && Trim(Next(e)) == "of") {
        Emit(e, "kyll\xE4stynyt", cls::Adjective);
        return Exit::Emitted;
    }
    if (Src(e, i) == "victor") {
        Emit(e, "voittaja", cls::Noun);
        return Exit::Emitted;
    }
    // "have got": the auxiliary alone, as typed.
    if (InWords<" have has had ">(Src(e, i)) && Next(e) == "got") {
        i += 2;
        Emit(e, Src(e, i - 2), cls::Auxiliary);
        return Exit::Emitted;
    }
    // "Is ...?" opening a question.
    if (key == "is" && i == 1 && IsQuestion(e)) {
        Emit(e, "onko", cls::Other);
        return Exit::Emitted;
    }
    // "is being", "are being": the auxiliary takes the place of "being".
    for (const char* auxiliary : {"is", "are"}) {
        if (Src(e, i) != auxiliary || Next(e) != "being") continue;
        i += 2;
        SetSrc(e, i, auxiliary);
        AssignLower(key, Src(e, i));
    }
    // "rose" with no verb before it in the sentence: improved.
    if (rose_verb && key == "rose" && e.TargetIndex > 1 &&
        slots::FindClassCode(e.ClassCodes, code::Verb) == 0) {
        Emit(e, "kohentua", cls::Verb);
        e.Tense = 1;
        return Exit::Emitted;
    }
    if (key == "shot" && e.TargetIndex > 1 && InWords<" a an the some any ">(Next(e))) {
        Emit(e, "ampua", cls::Verb);
        e.Tense = 1;
        return Exit::Emitted;
    }
    if (key == "in" && Next(e) == "order" && Src(e, i + 4) == "to") {
        Emit(e, "jotta pystyy", cls::Other);
        i += 4;
        return Exit::Emitted;
    }
    // "which" after a plural subject.
    if (key == "which" && e.SubjectPlural > 0) {
        Emit(e, "mitk\xE4", cls::Other);
        return Exit::Emitted;
    }
    if (key == "by" && Next(e) == "way" && Src(e, i + 4) == "of" && Src(e, i + 6) == "that") {
        Emit(e, "sit\xE4 kautta", cls::PostpositionPhrase);
        i += 6;
        return Exit::Emitted;
    }
    if (key == "by" && Next(e) == "way" && Src(e, i + 4) == "of") {
        Emit(e, "kautta", cls::PostpositionPhrase);
        i += 4;
        return Exit::Emitted;
    }
    if (key == "instead" && Next(e) == "of") {
        Emit(e, "sen sijaan", cls::PostpositionPhrase);
        i += 2;
        return Exit::Emitted;
    }
    // An article is dropped: the word after it is the current word from here on.
    if (InWords<kArticles>(key)) {
        if (!WordFollows(e)) return Consume_Final_Word(e);
        Step_To_Next_Word(e);
    }
    if (key == "goods") {
        Emit(e, "tavara", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "10 second", "per second": the unit of time.
    if (i > 2 && key == "second" && !LastCodeIs(e, code::Preposition) &&
        (Prev(e) == "per" || Val(Prev(e)) > 0)) {
        Emit(e, "sekunti", cls::FixedPhrase);
        return Exit::Emitted;
    }
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

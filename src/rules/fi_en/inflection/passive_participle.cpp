// Finnish passive participles: the infinitive rebuilt from the participle stem by fixed look-ups,
// then the English participle and the auxiliaries the neighbouring words call for.
#include "rules/fi_en/inflection/passive_participle.h"

#include "rules/fi_en/inflection/suffix_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

namespace {

using namespace suffix_rules;

/// "is"/"are" after "on" becomes the perfect passive, "was"/"were" after "oli" the pluperfect.
void Make_Perfect_Auxiliary(Engine& e, int source_slot, int target_slot) {
    const std::string finnish = Src(e, source_slot);
    clear_fault();
    auto rewrite = [&](const char* from, const char* to) {
        if (e.TargetWords.get(target_slot) != from) return;
        e.TargetWords.set(target_slot, to);
        e.WordClass = cls::Other;
    };
    if (finnish == "on") {
        rewrite("is", "has been");
        rewrite("are", "have been");
    }
    if (finnish == "oli") {
        rewrite("was", "had been");
        rewrite("were", "had been");
    }
}

} // namespace

void Translate_Passive_Participle(Engine& e, int& Cut, std::string& Ending) {
    clear_fault();
    const std::string entry_key = e.LookupKey;
    if (Cut > 0) assign(e.LookupKey, [&] { return Left(e.LookupKey, Len(e.LookupKey) - Cut); });
    e.LookupKey += Ending;

    // The infinitive behind the participle: -ttu/-tty of -da/-dä, -a/-ä, -na/-nä (verbs only),
    // then -la/-lä, -a/-ä, -taa/-tää, the past passive stem, and last the stem in -a/-ä.
    FirstHit(e, {{2, "da"}, {1, "a"}, {2, "na"}});
    TakeBackUnless(e, Keep::Verb);
    if (!Found(e)) FirstHit(e, {{2, "la"}, {2, "a"}, {1, "taa"}});
    if (!Found(e)) {
        FirstHit(e, {stem(6, 1, "iin"), stem(6, 1, "tiin")});
        // The past passive stem holds a "was"/"were" back; the participle has its own auxiliary.
        if (Found(e)) e.PendingWord.clear();
    }
    if (!Found(e)) FirstHit(e, {{5, "a"}});
    TakeBackUnless(e, Keep::Verb);

    if (Found(e) && e.TargetIndex > 2 && Left(e.TargetWords.get(e.TargetIndex - 2), 8) == "will be ") {
        e.Tense = 3;
        return;
    }
    if (!Found(e)) {
        e.LookupKey = entry_key;
        return;
    }
    // A phrase held beside the word takes the participle as it stands.
    if (!e.HeldPhrase.empty()) {
        e.Tense = 3;
        return;
    }
    // "eivät" + participle: "are not" ...
    if (e.TargetIndex > 2 && holds([&] {
            return (T(e, e.TargetIndex - 2) == "don't"sv) & (Src(e, e.SourceIndex - 2) == "eiv\xE4t"sv);
        }))
        e.TargetWords.set(e.TargetIndex - 2, "are not");
    if (e.TargetIndex > 2 && e.TargetWords.get(e.TargetIndex - 2) == "would be") {
        e.Tense = 3;
        return;
    }
    // After a noun that carried a case preposition: the passive tag, nothing rewritten.
    if (LastCode(e) == code::Noun && !e.PreviousPendingWord.empty() &&
        InList(e.EnglishCasePrepositions, e.PreviousPendingWord)) {
        e.Tense = 3;
        SetTag(e, e.TargetIndex, tag::PassiveForm);
        clear_fault();
        return;
    }
    e.Tense = 2;
    if (e.TargetIndex > 2) {
        e.Tense = 3;
        if (e.GenitiveMarks.get(e.TargetIndex - 2) > 0) return;
    }
    Make_Past_Form(e);
    if (EndsIn(Src(e, e.SourceIndex), 3, " tut tyt "_endings)) e.PluralFlag = 1;
    clear_fault();
    e.Tense = 3;
    e.WordClass = cls::Adjective;
    if (e.PendingWord == "was"sv) e.PendingWord.clear();
    if (e.PendingWord == "were"sv) e.PendingWord.clear();
    if (e.TargetIndex > 2) Make_Perfect_Auxiliary(e, e.SourceIndex - 2, e.TargetIndex - 2);
    if (e.TargetIndex > 4) Make_Perfect_Auxiliary(e, e.SourceIndex - 4, e.TargetIndex - 4);
    e.LookupKey = entry_key;
}

} // namespace ombrix

// Chain rules, seventeenth block: possession with has/have/had (talolla on), a past "olla" with
// its pronoun before a verb as an object pronoun and "was", object pronouns after a verb, a verb
// after its subject pronoun.
#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

struct Rewrite {
    std::string_view from;
    std::string_view to;
};

/// A past "olla" with its pronoun before a verb and the object pronoun it becomes.
constexpr Rewrite kPastBeBeforeVerb[] = {
    {"olin", "minua"},
    {"olit", "sinua"},
    {"olimme", "meit\xE4"},
    {"he olivat", "heit\xE4"},
    {"h\xE4n oli", "h\xE4nt\xE4"},
    {"se oli", "sit\xE4"},
};

/// A pronoun after a verb and its object form.
constexpr Rewrite kObjectPronouns[] = {
    {"min\xE4", "minun"},
    {"sin\xE4", "sinun"},
    {"meid\xE4t", "meit\xE4"},
    {"heid\xE4t", "heit\xE4"},
    {"h\xE4nell\xE4", "h\xE4nt\xE4"},
    {"se", "sen"},
};

/// A subject pronoun that owns with have/has/had, and its adessive (she has -> hänellä on).
constexpr Rewrite kPronounPossessors[] = {
    {"i", "minulla"},       {"you", "sinulla"},     {"he", "h\xE4nell\xE4"}, {"she", "h\xE4nell\xE4"},
    {"it", "sill\xE4"},     {"we", "meill\xE4"},    {"they", "heill\xE4"},
};

/// The adessive of the subject pronoun `pronoun` (lower case), or null.
const Rewrite* Find_Pronoun_Possessor(std::string_view pronoun) {
    for (const Rewrite& r : kPronounPossessors)
        if (r.from == pronoun) return &r;
    return nullptr;
}

/// A subject pronoun before have/has/had and a verb, and the Finnish auxiliary of the perfect and
/// of the pluperfect in its person (I have eaten -> olen syönyt, they had eaten -> he olivat
/// syöneet).
struct PerfectAuxiliary {
    std::string_view pronoun;
    std::string_view present;
    std::string_view past;
    std::string_view been; ///< the participle of "olla" in the person's number
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {"i", "olen", "olin", "ollut"},
    {"you", "olet", "olit", "ollut"},
    {"he", "h\xE4n on", "h\xE4n oli", "ollut"},
    {"she", "h\xE4n on", "h\xE4n oli", "ollut"},
    {"it", "se on", "se oli", "ollut"},
    {"we", "olemme", "olimme", "olleet"},
    {"they", "he ovat", "he olivat", "olleet"},
};

const PerfectAuxiliary* Find_Perfect_Auxiliary(std::string_view pronoun) {
    for (const PerfectAuxiliary& row : kPerfectAuxiliaries)
        if (row.pronoun == pronoun) return &row;
    return nullptr;
}

} // namespace

Flow Apply_Possession_And_Was_Marker_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // A noun before has/have/had and an object: the noun in the adessive, then "on"/"oli".
    if (!CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.PreviousWordClass != cls::Preposition &&
        e.WordClass < cls::Verb && holds([&] { return InWords<" has have had ">(Src(e, j + 2)); }) &&
        !holds([&] { return InWords<" to been ">(Src(e, j + 4)); })) {
        call.Work = word();
        attempt([&] { TgtRef(e, i) = "on"; });
        // the ending of "on" in the slot, in the vowel harmony of the noun that takes it
        std::string ending, result;
        int position = i;
        std::string noun = call.Work;
        attempt([&] { Attach_Case_Ending(e, noun, ending, position, result); });
        attempt([&] { TgtRef(e, i) = call.Work; });
        attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
        call.Number = e.SubjectPlural > 0 ? 6 : 5;
        e.ExtraText = Src(e, j + 2) == "had"sv ? "oli" : "on";
        attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), call.Number) + ending + " " + e.ExtraText; });
        e.SourceIndex += 2;
        EmitCode(e, code::Consumed);
        return Flow::Leave;
    }
    // A subject pronoun before has/have/had and no verb owns what follows: its adessive, then
    // "on"/"oli". Before a verb (she has eaten) the pronoun is left to the perfect.
    if (e.WordClass == cls::Pronoun && holds([&] { return InWords<" has have had ">(Src(e, j + 2)); }) &&
        !holds([&] { return InWords<" to been ">(Src(e, j + 4)); })) {
        std::string pronoun;
        assign(pronoun, [&] { return LCase(Src(e, j)); });
        const Rewrite* possessor = Find_Pronoun_Possessor(pronoun);
        const bool had = Src(e, j + 2) == "had"sv;
        // Only a participle after have makes the perfect: a base form is what is owned (I have
        // time, not "olen ajoittanut"), whatever else the word can be.
        std::string next, base;
        assign(next, [&] { return LCase(Src(e, j + 4)); });
        const bool participle = EndsWith(next, "ed") || analysers_en::Find_Irregular_Verb(e, next, base) > 0;
        const bool verb_follows = possessor != nullptr && participle && Probe_Word_Class(e, next) == 3;
        // A question opened by do/does/did: the do-word's slot is the question's "onko"/"oliko"
        // (Do you have a car? -> Onko sinulla auto?).
        const bool do_question =
            possessor != nullptr && i > 2 &&
            (CodesEndIn(e, code::PresentQuestion) || CodesEndIn(e, code::PastQuestion)) &&
            holds([&] { return Src(e, e.SourceLast) == "?"sv; });
        if (do_question && !verb_follows) {
            attempt([&] { TgtRef(e, i - 2) = CodesEndIn(e, code::PastQuestion) || had ? "oliko" : "onko"; });
            SetCode(e, i - 2, code::Consumed);
            attempt([&] { TgtRef(e, i) = std::string(possessor->to); });
            e.SourceIndex += 2;
            EmitCode(e, code::Consumed);
            return Flow::Leave;
        }
        if (possessor != nullptr && !verb_follows) {
            attempt([&] { TgtRef(e, i) = std::string(possessor->to) + (had ? " oli" : " on"); });
            e.SourceIndex += 2;
            EmitCode(e, code::Consumed);
            return Flow::Leave;
        }
        // Before a verb: the pronoun and the auxiliary of the perfect in its person, coded as an
        // auxiliary for the verb's participle.
        const PerfectAuxiliary* auxiliary = nullptr;
        if (verb_follows) auxiliary = Find_Perfect_Auxiliary(pronoun);
        if (auxiliary != nullptr) {
            attempt([&] { TgtRef(e, i) = std::string(had ? auxiliary->past : auxiliary->present); });
            e.SourceIndex += 2;
            EmitCode(e, code::Auxiliary);
            return Flow::Leave;
        }
    }

    // A subject pronoun, have/has/had and "been" before no verb: the perfect of "olla" in the
    // pronoun's person (I have been here -> olen ollut tässä). Before a verb or an -ing form the
    // words are left as they were.
    if (e.WordClass == cls::Pronoun && j + 6 <= e.SourceLast &&
        holds([&] { return InWords<" has have had ">(Src(e, j + 2)) & (Src(e, j + 4) == "been"sv); })) {
        std::string pronoun, next;
        assign(pronoun, [&] { return LCase(Src(e, j)); });
        assign(next, [&] { return LCase(Src(e, j + 6)); });
        const PerfectAuxiliary* auxiliary = Find_Perfect_Auxiliary(pronoun);
        if (auxiliary != nullptr && !EndsWith(next, "ing") && Probe_Word_Class(e, next) != 3) {
            const bool had = Src(e, j + 2) == "had"sv;
            const std::string_view form = had ? auxiliary->past : auxiliary->present;
            attempt([&] { TgtRef(e, i) = std::string(form) + " " + std::string(auxiliary->been); });
            e.SourceIndex += 4;
            EmitCode(e, code::Auxiliary);
            return Flow::Leave;
        }
    }

    // A past "olla" with its pronoun before a verb: the object pronoun, "was", then the verb.
    if (holds([&] { return PositionOf(word(), ' ') == 0; }) && i > 2 && e.WordClass == cls::Verb &&
        e.PluralFlag == 0 && e.Tense < 2) {
        call.Work = word();
        if (holds([&] { return Tgt(e, i - 2) == "voi olla"sv; })) e.Tense = 2;
        if (holds([&] { return Src(e, j - 2) == "be"sv; })) e.Tense = 2;
        if (holds([&] { return LastChars(Src(e, j - 2), 3) == " be"sv; })) e.Tense = 2;
        // Only a match of the table inserts "was": a number an earlier rule left counts for nothing.
        call.Number = 0;
        for (const Rewrite& r : kPastBeBeforeVerb)
            if (holds([&] { return Tgt(e, i - 2) == r.from; })) {
                attempt([&] { TgtRef(e, i - 2) = r.to; });
                call.Number = 1;
            }
        if (call.Number > 0) {
            attempt([&] { TgtRef(e, i) = "was"; });
            e.TargetIndex += 1;
            attempt([&] { TgtRef(e, i) = " "; });
            e.TargetIndex += 1;
            attempt([&] { TgtRef(e, i) = call.Work; });
            assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
            EmitCode(e, Seq<code::Pronoun, code::Auxiliary>);
        }
    }

    if (CodesEndIn(e, code::Verb))
        for (const Rewrite& r : kObjectPronouns)
            if (holds([&] { return word() == r.from; })) attempt([&] { TgtRef(e, i) = r.to; });

    if (CodesEndIn(e, code::Pronoun) && e.WordClass == cls::Verb) {
        Translate_Subject_Pronoun(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

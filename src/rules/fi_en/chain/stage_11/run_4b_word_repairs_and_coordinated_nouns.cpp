// The fourth run, second half: "ilman" as "without", "ilmeistä", the possessor before -misesta
// and -miseksi forms, perfect auxiliaries after a negation, two -tta participles, an adjective
// in a genitive chain, "noun and noun" in one slot and a "to have" phrase before a genitive.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_11 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A negated auxiliary before a perfect verb becomes the perfect one (the whole slot compared).
struct SlotRewrite {
    std::string_view from;
    std::string_view to;
};
constexpr SlotRewrite kNegatedPerfects[] = {
    {"do not", "have not"}, {"does not", "has not"}, {"did not", "had not"},
    {"is not", "has not"},  {"are not", "have not"},
};

/// "ilman" read as "air" in the previous slot before a noun or an adjective: "without".
void WithoutBefore(Engine& e) {
    const int t = e.TargetIndex;
    if ((Src(e, e.SourceIndex - 2) == "ilman") & (Tgt(e, t - 2) == "air")) {
        WriteW(e, t - 2, "without");
        SetCode(e, t - 2, code::Consumed);
    }
}

} // namespace

Flow Run_4b_Word_Repairs_And_Coordinated_Nouns(Engine& e, Locals& v) {
    int& t = e.TargetIndex;
    const int& s = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return Tgt(e, t); };

    // A base-form verb after a noun in -uus / -yys: the noun is consumed.
    if (Src(e, s) == e.CurrentEntryKey && e.WordClass == cls::Verb && t > 2) {
        // nested
        if (InWords<" uus yys ">(Right(e.PreviousEntryKey, 3))) SetCode(e, t - 2, code::Consumed);
    }
    if (t > 2 && G(e, t) == 0 && (e.WordClass < cls::Verb || e.WordClass == cls::Adjective)) {
        // nested
        WithoutBefore(e);
    }
    // "ilmeistä" after a genitive: "expression" with a pending "from".
    if (t > 2 && Src(e, s) == "ilmeist\xE4") {
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "expression");
            e.PendingWord = "from";
            e.WordClass = cls::Noun;
        }
    }
    // "ilman" after a genitive: "without".
    if (t > 2 && w() == "air" && Src(e, s) == "ilman") {
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t, "without");
            SetCode(e, t - 2, code::Consumed);
        }
    }
    if (t > 2 && e.WordClass == cls::Adjective) {
        // nested
        WithoutBefore(e);
    }
    // "service" after "you move ...": one phrase.
    if (t > 2 && w() == "service") {
        // nested
        if (Left(Tgt(e, t - 2), 9) == "you move ") {
            WriteW(e, t - 2, Tgt(e, t - 2) + " service");
            t -= 2;
            return Leave();
        }
    }
    // A coordinated subject: "their".
    if (t > 2 && e.PreviousWordClass < cls::Verb) {
        // nested
        if (InStr(Tgt(e, t - 2), " and ") > 0) e.Possessive = "their";
    }
    // A held phrase goes to the previous word.
    if (t > 4 && e.WordClass < cls::Verb && !e.PendingWord.empty() && !e.HeldPhrase.empty()) {
        WriteW(e, t - 2, Tgt(e, t - 2) + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
    }
    // An agent participle in -mat / -mät before a plural noun: no "by".
    if (t > 2 && e.WordClass < cls::Verb && e.PluralFlag > 0 && Right(Src(e, s), 1) == "t") {
        // nested
        if (InWords<" mat m\xE4t ">(Right(Src(e, s - 2), 3)))
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), " by", ""));
    }
    // A -misesta form after a possessive -nsa word: "for ... ing" before it.
    if (InWords<" misesta misest\xE4 ">(Right(Src(e, s), 7)) && Right(w(), 3) == "ing" &&
        LastCodeIs(e, code::Noun) && e.PendingWord == "for") {
        // nested
        if (InWords<" nsa ns\xE4 ">(Right(Src(e, s - 2), 3))) {
            WriteW(e, t - 2, "for " + w() + " " + Tgt(e, t - 2));
            t -= 2;
            return Leave();
        }
    }
    // "the own" before a noun with a pending word: a genitive.
    if (t > 2 && e.WordClass < cls::Verb && !e.PendingWord.empty()) {
        // nested
        if (Tgt(e, t - 2) == "the own") {
            WriteG(e, t - 2, 1);
            SetTag(e, t - 2, tag::Genitive);
        }
    }
    // The sentence's first word consumed by a capitalised noun with a pending word.
    if (e.ClassCodes == code::Noun && !e.PendingWord.empty() && BeginsUpper(Src(e, s)) &&
        e.WordClass < cls::Verb) {
        // nested
        if ((LCase(Src(e, s - 2)) != LCase(Tgt(e, t - 2))) & (G(e, t - 2) == 0) & (e.SubjectPlural == 0))
            e.ClassCodes = code::Consumed;
    }
    // A -miseksi form after a genitive: "for building the house".
    if (Right(Src(e, s), 7) == "miseksi" && LastCodeIs(e, code::Noun)) {
        if (!e.PendingWord.empty()) WriteW(e, t, e.PendingWord + " " + w());
        std::string before = Tgt(e, t - 2);
        v.Article = {};
        skipping([&] { Choose_Article_For_Word(e, before, v.Article); });
        WriteW(e, t - 2, std::move(before));
        // nested
        if (G(e, t - 2) > 0) {
            WriteW(e, t - 2, w() + " " + v.Article + " " + Tgt(e, t - 2));
            t -= 2;
            SetCode(e, t, code::Consumed);
            return Leave();
        }
    }
    // A perfect verb: the negated auxiliary four slots back becomes the perfect one.
    if (t > 4 && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord.empty() && G(e, t) == 0) {
        for (const SlotRewrite& r : kNegatedPerfects)
            if (Tgt(e, t - 4) == r.from) WriteW(e, t - 4, std::string(r.to));
    }
    // Two -tta / -ttä participles: the first is an adjective.
    if (e.PreviousTense == 2 && InWords<" tta tt\xE4 ">(Right(Src(e, s), 3)) && e.WordClass < cls::Verb &&
        LastCodeIs(e, code::Verb)) {
        // nested
        if (InWords<" tta tt\xE4 ">(Right(Src(e, s - 2), 3))) SetCode(e, t - 2, code::Adjective);
    }
    // A genitive adjective after two genitives: the chain goes on, the noun between consumed.
    if (G(e, t) > 0 && e.WordClass == cls::Adjective && LastCodeIs(e, code::Noun)) {
        // nested
        if (G(e, t - 2) > 0) {
            EmitCode(e, code::Adjective);
            SetTagPair(e, t - 4, Seq<tag::None, tag::Genitive>);
            SetCode(e, t - 2, code::Consumed);
            return Leave();
        }
    }
    // A word with an apostrophe before a perfect verb is consumed.
    if (t > 2 && e.Tense > 1 && e.WordClass == cls::Verb) {
        // nested
        if (InStr(Tgt(e, t - 2), "'") > 0) SetCode(e, t - 2, code::Consumed);
    }
    // A bare "do not" before a noun: "not".
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb) {
        // nested
        if (Tgt(e, t - 2) == "do not") WriteW(e, t - 2, "not");
    }
    // "noun and noun", both typed alike: one slot.
    if (e.PendingWord.empty() && G(e, t) == 0 && e.WordClass < cls::Verb &&
        CodesEndIn(e, Seq<code::Noun, code::Consumed>)) {
        v.CaseMismatch = BeginsUpper(Src(e, s)) != BeginsUpper(Src(e, s - 4));
        // nested
        if (!v.CaseMismatch & (TagPair(e, t - 4) == Seq<tag::None, tag::None>)&(Tgt(e, t - 2) == "and")) {
            WriteW(e, t - 4, Tgt(e, t - 4) + " and " + w());
            t -= 4;
            DropCodes(e, 2);
        }
    }
    // A "to have" phrase before a genitive: "the ..." before the genitive noun.
    if (e.PendingWord.empty() && G(e, t) == 0 && e.WordClass < cls::Verb &&
        CodesEndIn(e, Seq<code::Verb, code::Consumed, code::Noun>)) {
        // nested
        if ((Left(Tgt(e, t - 4), 8) == "to have ") & (G(e, t - 2) > 0)) {
            WriteW(e, t - 4, ReplaceWords(Tgt(e, t - 4), "to have been ", ""));
            WriteW(e, t - 4, ReplaceWords(Tgt(e, t - 4), "to have ", ""));
            WriteW(e, t - 2, ReplaceWords(Tgt(e, t - 2), "the ", ""));
            WriteW(e, t - 2, "the " + Tgt(e, t - 4) + " " + Tgt(e, t - 2));
            WriteW(e, t - 4, "");
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_11

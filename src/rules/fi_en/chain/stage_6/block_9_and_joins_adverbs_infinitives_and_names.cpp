// Ninth block: a coordinated noun joined to the earlier phrase that carries the held preposition,
// have-auxiliaries before a perfect, "tarkasti" as "checked", a sentence's first word as a verb or
// a noun, "must not" for a negation with "get", -ly adverbs from Finnish -sti adverbs kept or put
// before the verb, capitalised words handed to the name handling, to-infinitives, and a held
// preposition between a genitive and its noun.
#include "rules/fi_en/chain/stage_6/stage_6.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_6 {

using namespace std::literals;
using namespace fien_rules;

Flow And_Joins_Adverbs_Infinitives_And_Names(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&](int k) -> const std::string& { return Tgt(e, k); };
    const auto s = [&](int k) -> const std::string& { return Src(e, k); };
    const auto g = [&](int k) { return G(e, k); };
    const auto ly_adverb = [&] {
        return e.WordClass == cls::Adjective && EndsWith(s(j), "sti") && EndsWith(w(i), "ly");
    };

    // "in the house and" + a noun with the same preposition: "in the house and garden".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        i > 4 && holds([&] { return (w(i - 2) == "and") & StartsWith(w(i - 4), e.PendingWord + " "); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, w(i - 4) + " and " + w(i));
        DropCodes(e);
        i -= 4;
        return Leave();
    }
    // A perfect verb after "is ...", "are ...": "has ...", "have ...".
    if (i > 2 && e.WordClass == cls::Verb && e.Tense > 1 && e.PendingWord.empty()) {
        if (holds([&] { return StartsWith(w(i - 2), "is "); }))
            AssignW(e, i - 2, [&] { return ReplaceWords(w(i - 2), "is ", "has "); });
        if (holds([&] { return StartsWith(w(i - 2), "are "); }))
            AssignW(e, i - 2, [&] { return ReplaceWords(w(i - 2), "are ", "have "); });
    }
    // "tarkasti" before a genitive is the verb "checked".
    if (i > 2 && g(i) > 0 && holds([&] { return (w(i - 2) == "exactly") & (s(j - 2) == "tarkasti"); })) {
        SetTgt(e, i - 2, "checked");
        SetCode(e, i - 2, code::Verb);
        SetTag(e, i - 2, tag::SimplePast);
    }
    // A present verb opening the sentence.
    if (i == 1 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0) {
        e.ClassCodes = code::Verb;
        return Leave();
    }
    // A participle with "by".
    if (EndsWith(w(i), " by")) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // Negation + noun + "get": "must not", the negation's slot emptied.
    if (CodesEndIn(e, Seq<code::Negation, code::Noun>) && w(i) == "get") {
        SetTgt(e, i, "must not");
        SetCode(e, i - 4, code::Consumed);
        SetTgt(e, i - 4, "");
        return Emit(e, code::Consumed);
    }
    // A -ly adverb after a perfect or passive verb, or after a noun, stays where it is.
    if (LastCodeIs(e, code::Verb) && e.PreviousTense > 1 && e.PreviousPendingWord.empty() && ly_adverb())
        return Emit(e, code::Consumed);
    if (LastCodeIs(e, code::Noun) && ly_adverb()) return Emit(e, code::Consumed);
    // A -ly adverb after a simple verb goes before it, and the verb loses its "to".
    if (LastCodeIs(e, code::Verb) && e.PreviousTense < 2 && e.PreviousPendingWord.empty() && ly_adverb() &&
        i > 2) {
        if (StartsWith(w(i - 2), "to ")) SetTgt(e, i - 2, ReplaceWords(w(i - 2), "to ", ""));
        SetTgt(e, i - 2, w(i) + " " + w(i - 2));
        i -= 2;
        return Leave();
    }
    // A noun opening the sentence.
    if (i == 1 && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        if (g(i) > 0) SetTag(e, 1, tag::Genitive);
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // A genitive noun after a progressive verb phrase takes "the".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g(i) > 0 &&
        holds([&] { return StartsWith(w(i - 2), "is ") & EndsWith(w(i - 2), "ing"); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i, "the " + w(i));
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A capitalised noun after a word with a pending word: maybe a name, then complete.
    const auto capitalised_noun = [&] {
        return BeginsUpper(e.CurrentSourceWord) && !e.PreviousPendingWord.empty() &&
               LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) == 0 && e.PendingWord.empty();
    };
    if (capitalised_noun() && s(j + 1) == " " && BeginsUpper(s(j + 2))) Handle_Proper_Name(e);
    if (capitalised_noun() && BeginsUpper(e.CurrentSourceWord)) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    // A verb in its dictionary form after a genitive or "to have ...": a to-infinitive.
    if (i > 2 && e.WordClass == cls::Verb && s(j) == e.CurrentEntryKey && e.Tense == 0 &&
        e.PendingWord.empty()) {
        if (holds([&] { return g(i - 2) > 0; }) || holds([&] { return InStr(w(i - 2), "to have ") > 0; })) {
            SetTgt(e, i, "to " + w(i));
            return Emit(e, code::Verb);
        }
    }
    // A held preposition between a genitive and its noun: "house in the garden".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && InStr("a\xE4", LastChars(s(j), 1)) > 0 && i > 2 &&
        holds([&] { return EndsWith(s(j - 2), "n"); })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, w(i - 2) + " " + e.PendingWord + " the " + w(i));
        i -= 2;
        return Leave();
    }
    // A genitive noun after an all-capital genitive: one genitive phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g(i) > 0 && i > 2 &&
        holds([&] { return (g(i - 2) > 0) & (s(j - 2) == UCase(s(j - 2))); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, w(i - 1));
        return Leave();
    }
    // A noun after a consumed slot is complete.
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        if (g(i) > 0) SetTag(e, i, tag::Genitive);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_6

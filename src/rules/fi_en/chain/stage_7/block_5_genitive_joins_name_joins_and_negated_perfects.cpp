// Genitive joins (a possessive and its genitive noun, a genitive and the word after it with
// "'s"); two capitalised words in one name; tag and code repairs of the previous word; verb and
// participle groups ("by" after a comparative, capitalised verbs as names, verbs lower-cased,
// "to have" joined); a preposition phrase moved behind its noun; negated perfects ("has not");
// a number after "ja" and a number; word senses and set phrases.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::stage_7 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A verb before a Finnish word two tokens on that belongs to a set phrase: the phrase, and the
/// Finnish word is consumed.
struct SetPhrase {
    std::string_view english;
    std::string_view finnish;
    std::string_view phrase;
};
constexpr SetPhrase kSetPhrases[] = {
    {"he considers", "puheen", "he will be giving a speech"},
    {"go", "kaupaksi", "sell"},
};

} // namespace

Flow Genitive_Joins_Name_Joins_And_Negated_Perfects(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const std::string& csw = e.CurrentSourceWord;

    // A verb after a word with a pending word other than "to": the previous tag goes.
    if (LastCodeIs(e, code::Verb) && !e.PreviousPendingWord.empty() && e.PreviousPendingWord != "to" &&
        e.PreviousTense == 0)
        ClearTag(e, i - 2);
    // A possessive and the genitive noun after it: one genitive slot.
    if (LastCodeIs(e, code::Possessive) && e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetG(e, i + 2, 0);
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "vanhemmat" after a number: "parents".
    if (w() == "older" && i > 2 && holds([&] { return Val(Src(e, j - 2)) > 0; })) {
        set("parent");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    for (const SetPhrase& phrase : kSetPhrases) {
        if (w() == phrase.english && Src(e, j + 4) == phrase.finnish) {
            set(std::string(phrase.phrase));
            SetSrc(e, j + 4, "");
        }
    }
    if (w() == "became apparent") return EmitTagged(e, code::Verb, tag::SimplePast);
    if (w() == "opposition" && e.WordClass == cls::Unnamed) return EmitTagged(e, code::Noun, tag::Genitive);
    // A capitalised verb of one word is a name; every other verb is written in small letters.
    if (BeginsUpper(w()) && PositionOf(w(), ' ') == 0 && e.WordClass == cls::Verb) {
        e.WordClass = cls::ProperNoun;
        e.IngFlag = 0;
    }
    if (e.WordClass == cls::Verb) set(LCase(w()));
    if (w() == "in the years") return Emit(e, code::Adjective);
    // A genitive noun after a verb and a singular class-5 word: "noun's word", which the later
    // rules take as the word.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Adjective && g() > 0 &&
        e.PluralFlag == 0 && e.SubjectPlural == 0 && i > 2 && Tag(e, i - 2) == tag::Genitive) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 2, prev() + "'s " + w());
        i -= 2;
        SetG(e, i + 2, 0);
        DropCodes(e);
    }
    // Two capitalised words, the second a genitive: one name, a genitive, taken as the word.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, j)) && g() > 0 && e.PreviousPendingWord.empty() &&
        holds([&] { return (G(e, i - 2) == 0) & BeginsUpper(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        SetG(e, i, 1);
        SetG(e, i + 2, 0);
        DropCodes(e);
    }
    // A participle with "by": complete; after a comparative it joins the comparative.
    if (EndsWith(w(), " by") && i > 2 && e.WordClass == cls::Verb) {
        if (holds([&] { return InWords<" mman mm\xE4n mmin ">(LastChars(Src(e, j - 2), 4)); }) &&
            e.PreviousWordClass == cls::Adjective) {
            JoinWithSeparator(e);
            DropCodes(e);
        }
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    }
    // A verb in its dictionary form after a possessor with "'s": the plural flag.
    if (csw == e.CurrentEntryKey && i > 2 && e.WordClass == cls::Verb && InStr(prev(), "'s") > 0 &&
        e.SubjectPlural == 0)
        e.PluralFlag = 1;
    if (w() == "take" && Src(e, j + 4) == "kantaa") {
        set("take into consideration");
        SetSrc(e, j + 4, "");
    }
    // "Niemi" opening the sentence is the name.
    if (w() == "peninsula" && i == 1) {
        set("niemi");
        e.WordClass = cls::ProperNoun;
    }
    // "to have ..." after a perfect verb joins it.
    if (LastCodeIs(e, code::Verb) && StartsWith(w(), "to have ") && e.PreviousTense == 2) {
        JoinWithSeparator(e);
        return Leave();
    }
    // A preposition phrase, an untagged class-5 word and a noun: "word noun phrase" in the
    // phrase's slot, consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty() && i > 4 && Tag(e, i - 4) == tag::Prepositional && Tag(e, i - 2) == tag::None &&
        Tgt(e, i - 3) == " " && e.TargetWords.get(i - 1) == " ") {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, prev() + e.TargetWords.get(i - 1) + w() + " " + Tgt(e, i - 4));
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        i -= 4;
        return Leave();
    }
    // A noun after a genitive and punctuation: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return G(e, i - 2) > 0; }) && e.TargetWords.get(i - 1) != " ")
        SetCode(e, i - 2, code::Consumed);
    // A capitalised word after a possessive that was held: the possessive's noun is consumed.
    if (LastCodeIs(e, code::Noun) && e.PreviousPendingWord == e.Possessive && BeginsUpper(Src(e, j)))
        SetCode(e, i - 2, code::Consumed);
    // A capitalised word after a pending "to" and a capitalised word: one name, taken as the
    // word.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "to" && i > 3 && e.WordClass < cls::Verb &&
        BeginsUpper(Src(e, j)) && e.PreviousPendingWord.empty() && BeginsUpper(prev())) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        DropCodes(e);
    }
    // "uudet koneet": "planes".
    if (LastCodeIs(e, code::Adjective) && w() == "machines" &&
        holds([&] { return Src(e, j - 2) == "uudet"; })) {
        set("plane");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A perfect verb after a negation: "has not", "have not".
    if (e.PendingWord.empty() && i > 4 && e.WordClass == cls::Verb && e.Tense > 1) {
        if (EndsWith(Tgt(e, i - 4), "is no")) SetTgt(e, i - 4, Replace(Tgt(e, i - 4), "is no", "has not"));
        if (EndsWith(Tgt(e, i - 4), "are no")) SetTgt(e, i - 4, Replace(Tgt(e, i - 4), "are no", "have not"));
        if (prev() == "no" && holds([&] { return Src(e, j - 2) == "ei"; })) {
            SetTgt(e, i - 2, "has not");
            SetCode(e, i - 2, code::Consumed);
        }
        if (prev() == "no" && holds([&] { return Src(e, j - 2) == "eiv\xE4t"; })) {
            SetTgt(e, i - 2, "have not");
            SetCode(e, i - 2, code::Consumed);
        }
    }
    // A number after "ja" and a number: one slot with them.
    if (j > 4 && EndsInDigit(Src(e, j)) && Src(e, j - 2) == "ja" && EndsInDigit(Src(e, j - 4))) {
        JoinWithSeparator(e);
        return Leave();
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_7

// Stage 8's opening rules: consumed codes after genitive, prepositional and numeral slots; a
// sentence-final verb put in front of its object; the pending auxiliary fitted to the sentence's
// end and tense; "will" after a question word; numerals and the plural after them; a few fixed
// phrases and the possessive of male words.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessiveWords = " my your our their his her its ";
constexpr WordList kRomanNumerals = " i ii iii iv v vi vii viii ix x ";
constexpr WordList kPersonalPronouns = " i you we they he she it ";
constexpr WordList kQuestionWords = " what where when why how ";
constexpr WordList kMaleWords = " man boy uncle father grandfather grandad brother ";

/// A perfect verb's auxiliary four back: its last word becomes "have" or "has".
struct PerfectAuxiliary {
    std::string_view plain;
    std::string_view perfect;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {" am", " have"}, {" is", " has"}, {" be", " have"}, {" are", " have"}};

} // namespace

Flow Block_1_Genitive_Marks_Verb_Order_Auxiliaries_And_Questions(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, i + k); };
    const std::string& pw = e.PendingWord;
    const std::string& ppw = e.PreviousPendingWord;
    const std::string& csw = e.CurrentSourceWord;

    // A genitive before a capitalised noun is consumed by it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 && BeginsUpper(Src(e, j)) &&
        holds([&] { return (G(e, i - 2) > 0) & BeginsLower(T(-2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A pending word repeated from an -ing word: the word loses it and is a present participle.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && !pw.empty() &&
        ppw == pw) {
        v.ScratchNumber = Len(pw) + 1;
        if (holds([&] { return (Left(T(-2), v.ScratchNumber) == pw + " ") & EndsWith(T(-2), "ing"); })) {
            AssignW(e, i - 2, [&] { return Right(T(-2), Len(T(-2)) - v.ScratchNumber); });
            SetTag(e, i - 2, tag::MovedPreposition);
        }
    }
    // A possessive preposition phrase before a noun is consumed by it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() == 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & InWords<kPossessiveWords>(ppw); }))
        SetCode(e, i - 2, code::Consumed);
    // A preposition phrase before an adjective with a mark between them.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() == 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & (T(-1) != " "); }))
        SetCode(e, i - 2, code::Consumed);
    // A genitive and "to die": "to X's death".
    if (LastCodeIs(e, code::Noun) && w() == "to die" && i > 2 && Tag(e, i - 2) == tag::Genitive) {
        TakeIntoSlot(e, i - 2, "to " + T(-2) + "'s death");
        return Leave();
    }
    // A Roman numeral after a noun joins it in capitals.
    if (LastCodeIs(e, code::Noun) && Src(e, j + 1) == " " && i > 2 &&
        InWordsLower<kRomanNumerals>(Src(e, j))) {
        TakeIntoSlot(e, i - 2, T(-2) + " " + UCase(Src(e, j)));
        return Leave();
    }
    // Whether the previous noun is marked genitive, for the verb placement below.
    if (LastCodeIs(e, code::Noun) && pw.empty())
        v.PreviousGenitiveFlag = holds([&] { return G(e, i - 2) == 0; }) ? 0 : 1;
    // A noun after a verb takes its pending preposition and "the".
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && !pw.empty() && IsCasePreposition(e, pw)) {
        Fix_Target_Case_And_Number(e);
        set(pw + " the " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // A verb in -aa/-ää after a genitive noun is no sentence-final verb of that noun.
    v.ScratchNumber = InWords<" aa \xE4\xE4 ">(LastChars(Src(e, j), 2)) && v.PreviousGenitiveFlag == 1 &&
                      e.WordClass == cls::Verb;
    // The sentence's last word is a verb of one word after its object.
    const bool final_verb = v.ScratchNumber == 0 && IsSentenceFinalVerb(e);
    if (final_verb && LastCodeIs(e, code::Noun) && v.PreviousGenitiveFlag == 1) {
        Place_Final_Verb_Before_Object(e);
        return Leave();
    }
    if (final_verb &&
        (CodesEndIn(e, Seq<code::Noun, code::Pronoun>) || CodesEndIn(e, Seq<code::Noun, code::Negation>))) {
        Place_Final_Verb_Before_Object(e);
        return Leave();
    }
    // The pending auxiliary: "is" at the sentence's end, "is being" before a passive.
    if (j + 2 >= e.SourceLast && pw == "is being" && e.WordClass == cls::Verb) e.PendingWord = "is";
    if (pw == "will be" && (InStr(Src(e, j), "tetaan") > 0 || InStr(Src(e, j), "tet\xE4\xE4n") > 0))
        e.PendingWord = "is being";
    if (Src(e, j + 1) != " " && e.Tense == 2 && e.WordClass == cls::Verb && pw == "is being")
        e.PendingWord = "is";
    // A numeral before a noun with a mark between them is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && pw.empty() && g() == 0 &&
        holds([&] { return T(-1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    // A past participle after a preposition phrase: a verb form.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb && pw.empty() &&
        g() == 0 && holds([&] {
            return (Tag(e, i - 4) == tag::Prepositional) & (e.PastFormTense == 2) &
                   (e.PastFormIndex == i - 2);
        })) {
        SetCode(e, i - 2, code::Verb);
        SetTag(e, i - 2, tag::PastParticiple);
        e.PastFormTense = 0;
    }
    // A noun after "being" in a preposition phrase takes the place of "being".
    if (e.WordClass < cls::Verb && pw.empty() && g() == 0 && i > 4 && Tag(e, i - 4) == tag::Prepositional &&
        T(-2) == "being") {
        SetTgt(e, i - 2, w());
        i -= 2;
        DropCodes(e);
    }
    // A verb after "... like": "to" in front.
    if (e.WordClass == cls::Verb && e.Tense == 0 && pw.empty() && i > 2 && EndsWith(T(-2), " like"))
        set("to " + w());
    // An allative after a genitive that both took "to": the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && pw == "to" && ppw == "to" &&
        EndsWith(Src(e, j), "lle") && holds([&] { return EndsWith(Src(e, j - 2), "n"); })) {
        SetCode(e, i - 2, code::Consumed);
        e.PreviousPendingWord = "xx";
    }
    // A possessive carried from the previous word: its slot has no tag.
    if (LastCodeIs(e, code::Noun) && !ppw.empty() && InWords<kPossessiveWords>(ppw))
        SetTag(e, i - 2, tag::None);
    // A perfect verb: "do" and "does" before it become "have" and "has".
    if (e.Tense == 2 && e.WordClass == cls::Verb && i > 2) {
        if (InStr(T(-2), " do ") > 0) AssignW(e, i - 2, [&] { return Replace(T(-2), " do ", " have "); });
        if (InStr(T(-2), " does ") > 0) AssignW(e, i - 2, [&] { return Replace(T(-2), " does ", " has "); });
    }
    // A question word and a pronoun or a noun: "will" after the question word.
    const auto question_will = [&] {
        if (InWordsLower<kQuestionWords>(e.TargetWords.get(1))) SetTgt(e, 1, e.TargetWords.get(1) + " will");
    };
    if (Src(e, e.SourceLast) == "?" && i == 3 && InWords<kPersonalPronouns>(w())) question_will();
    if (Src(e, e.SourceLast) == "?" && i == 3 && e.WordClass < cls::Verb && pw.empty() && g() == 0)
        question_will();
    // "niiden" is the genitive "their".
    if (e.WordClass < cls::Verb && i > 2 &&
        holds([&] { return (T(-2) == "their") & (Src(e, j - 2) == "niiden"); })) {
        SetCode(e, i - 2, code::Noun);
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    if (IsNumberWord(e, w()) && pw.empty()) e.WordClass = cls::Adjective;
    // A noun after a preposition phrase and a participle: the participle phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        pw.empty() && g() == 0 && holds([&] {
            return TagsFrom(e, i - 6, 3) == Seq<tag::Prepositional, tag::PastParticiple, tag::None>;
        })) {
        if (RestructureParticiples(e, v) == Flow::Leave) return Leave();
    }
    // A number in digits after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && Val(w()) > 0 && pw.empty() && g() == 0)
        return EmitTagged(e, code::Adjective, tag::Numeral);
    // A perfect or passive verb: the auxiliary four back becomes "have" or "has".
    if (e.WordClass == cls::Verb && e.Tense > 1 && i > 4)
        for (const PerfectAuxiliary& a : kPerfectAuxiliaries)
            if (EndsWith(T(-4), a.plain))
                AssignW(e, i - 4, [&] { return ReplaceWords(T(-4), a.plain, a.perfect); });
    if (pw == "from" && i > 2) {
        if (T(-2) == "insist on") SetTgt(e, i - 2, "demand");
        if (T(-2) == "insists on") SetTgt(e, i - 2, "demands");
    }
    // A noun after a numeral is plural.
    if (i > 2 && e.WordClass < cls::Verb && Tag(e, i - 2) == tag::Numeral) e.PluralFlag = 1;
    // A numeral after "it": "the" and the numeral, and "it" gives way.
    v.ScratchNumber = 0;
    if (IsNumberWord(e, w()) && e.WordClass == cls::Adjective && LastCodeIs(e, code::Pronoun))
        v.ScratchNumber = 1;
    if (Val(Src(e, j)) > 0 && e.WordClass == cls::Adjective && LastCodeIs(e, code::Pronoun))
        v.ScratchNumber = 1;
    if (i > 2 && T(-2) == "it" && v.ScratchNumber > 0) {
        set("the " + w());
        SetTgt(e, i - 2, "");
        SetTag(e, i, tag::Numeral);
    }
    // An adjective with a pending word after a genitive is a name.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && !pw.empty() &&
        holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = cls::ProperNoun;
    // A lower-case word before a capitalised one with the same pending word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !ppw.empty() && pw == ppw &&
        BeginsUpper(Src(e, j)) && holds([&] { return BeginsLower(Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A possessor in -nsa/-nsä and its genitive noun: "X's Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && !ppw.empty() &&
        e.Possessive == ppw && i > 2 &&
        holds([&] { return InWords<" nsa ns\xE4 ">(LastChars(Src(e, j - 2), 3)); })) {
        SetG(e, i, 0);
        TakeIntoSlot(e, i - 2, T(-2) + "'s " + w());
        SetTag(e, i, tag::None);
        SetG(e, i, 1);
        return Leave();
    }
    // A pending preposition, a capitalised genitive and its noun: "in the X Y".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !pw.empty() && EndsWith(csw, "n") && i > 2 &&
        Tag(e, i - 2) == tag::Genitive && BeginsUpper(T(-2))) {
        TakeIntoSlot(e, i - 2, pw + " the " + T(-2) + T(-1) + w());
        SetTag(e, i, tag::Prepositional);
        SetG(e, i, 0);
        return Leave();
    }
    // The sentence's first word before a lower-case word is a complete noun.
    if (i == 1 && e.WordClass < cls::Verb && pw.empty() && !BeginsUpper(Src(e, j + 2))) {
        if (g() > 0) SetTag(e, i, tag::Genitive);
        Fix_Target_Case_And_Number(e);
        e.ClassCodes = code::Noun;
        return Leave();
    }
    // An illative after a genitive and a "by" participle: "to the" in front.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && pw == "to" &&
        InWords<" aan \xE4\xE4n een iin oon uun lle ">(LastChars(csw, 3)) && holds([&] {
            return (TagPair(e, i - 4) == Seq<tag::Genitive, tag::PastParticiple>)&EndsWith(T(-2), " by");
        })) {
        set("to the " + w());
        e.PendingWord.clear();
    }
    if (w() == "want" && csw == "haluaa") e.PluralFlag = 1;
    if (w() == "a studio") set("A-studio");
    if (InWords<kMaleWords>(w())) e.Possessive = "his";
    if (e.Possessive == "their" && EndsWith(pw, "his")) e.Possessive = "his";
    // A passive participle with "by".
    if (e.WordClass == cls::Verb && e.Tense == 0 && EndsWith(w(), " by"))
        return EmitTagged(e, code::Verb, tag::PastParticiple);
    if (!e.HeldPhrase.empty()) e.HeldVerb.clear();
    if (InWords<" and or ">(w())) return Emit(e, code::Consumed);
    if (e.WordClass == cls::Other && w() == "from the second") {
        e.WordClass = cls::Adjective;
        EmitTagged(e, code::Adjective, tag::Prepositional);
        e.PendingWord = "from";
        return Leave();
    }
    if (w() == "hopes for" && EndsWith(Src(e, j), "oo")) {
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
        set("hope for");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8

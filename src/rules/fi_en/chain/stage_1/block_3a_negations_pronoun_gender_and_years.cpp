// Third block, first half: "that not" and "are not" split into their words, an earlier negation
// or auxiliary consumed when the verb arrives ("has not been", "cannot", "has been"), "should"
// for "would come" and "tulee", "he" and "his" agreed with a female possessor, word senses keyed
// on the English and the Finnish word, years and times built with the next source words, and
// joins after numbers and possessives.
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A negation that takes its place inside the verb group.
struct NegatedGroup {
    std::string_view group;
    std::string_view negated;
};
constexpr NegatedGroup kNegatedGroups[] = {
    {"has been", "has not been"},
    {"had been", "had not been"},
    {"have been", "have not been"},
};

/// The words the current slot is split into, with their codes: "that not" -> "that", "not".
struct SplitNegation {
    std::string_view text;
    std::string_view first;
    std::string_view codes;
};
constexpr SplitNegation kSplitNegations[] = {
    {"that not", "that", Seq<code::Consumed, code::Negation>},
    {"are not", "are", Seq<code::Auxiliary, code::Negation>},
};

/// An auxiliary of the sentence turned into the one a perfect wants ("is" -> "has").
struct PerfectAuxiliary {
    std::string_view be;
    std::string_view have;
};
constexpr PerfectAuxiliary kPerfectAuxiliaries[] = {
    {"is", "has"}, {"are", "have"}, {"was", "had"}, {"were", "had"}};

/// Splits the current slot into its first word, a blank and "not", which become the current word.
Flow SplitOffNot(Engine& e, const SplitNegation& s) {
    int& i = e.TargetIndex;
    SetTgt(e, i, std::string(s.first));
    ++i;
    SetTgt(e, i, " ");
    ++i;
    SetTgt(e, i, "not");
    return Emit(e, s.codes);
}

} // namespace

Flow Negations_Pronoun_Gender_And_Years(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const auto j = [&] { return e.SourceIndex; };

    if (w() == kSplitNegations[0].text) return SplitOffNot(e, kSplitNegations[0]);
    // "ottaa huomioon kantaa": "take into consideration".
    if (w() == "take" && Src(e, j() + 6) == "kantaa") {
        set("take into consideration");
        SetSrc(e, j() + 6, "");
    }
    // "would come" and "tulee" before a verb: "should".
    if (i > 2 && v.NegationPos == 0 && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 0) {
        if (holds([&] { return prev() == "would come"; })) {
            SetTgt(e, i - 2, "should");
            return Emit(e, code::Verb);
        }
        if (holds([&] { return Src(e, j() - 2) == "tulee"; })) {
            SetTgt(e, i - 2, "should");
            return Emit(e, code::Verb);
        }
    }
    // A passive with its agent: "seen by".
    if (e.WordClass == cls::Verb && e.Tense == 2 && LastChars(w(), 3) == " by"sv) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    // A clause ends without a verb: the auxiliary stands alone.
    if (v.NegationPos == 0 && v.AuxiliaryPos > 0 && Src(e, j() + 1) != " " && e.WordClass != cls::Verb &&
        !HasCode(e, Seq<code::Auxiliary, code::Verb>))
        SetCode(e, v.AuxiliaryPos, code::Consumed);
    if (v.NegationPos > 0 && e.WordClass == cls::Verb && e.PluralFlag > 0) {
        e.IngFlag = 1;
        SetCode(e, v.NegationPos, code::Consumed);
        v.NegationPos = 0;
    }
    // A passive perfect after "is": "has been".
    if (v.NegationPos == 0 && v.AuxiliaryPos > 0 && e.WordClass == cls::Verb && e.Tense == 3 && g() == 0 &&
        e.PendingWord.empty() && FirstChars(w(), 3) != "be "sv) {
        const int p = v.AuxiliaryPos;
        for (const std::string_view from : {"is", "are"}) {
            if (holds([&] { return Tgt(e, p) == from; })) {
                SetTgt(e, p, from == "is"sv ? "has been" : "have been");
                SetCode(e, p, code::Consumed);
            }
        }
        if (holds([&] { return InWords<" was were ">(Tgt(e, p)); })) {
            SetTgt(e, p, "had been");
            SetCode(e, p, code::Consumed);
        }
    }
    if (w() == kSplitNegations[1].text) return SplitOffNot(e, kSplitNegations[1]);
    // A clause ends after the negation has been used. The verb it negates may end the clause
    // itself: the negation is still to be made for it, so its code stays.
    if (Src(e, j() + 1) != " " && v.NegationPos > 0 && e.WordClass != cls::Verb) {
        SetCode(e, v.NegationPos, code::Consumed);
        v.NegationPos = 0;
    }
    for (const NegatedGroup& n : kNegatedGroups) {
        if (v.NegationPos > 0 && FirstChars(w(), n.group.size()) == n.group) {
            set(Replace(w(), n.group, n.negated));
            ConsumeSlot(e, v.NegationPos);
            v.NegationPos = 0;
        }
    }
    if (w() == "can" && v.NegationPos > 0) {
        set("cannot");
        ConsumeSlot(e, v.NegationPos);
        v.NegationPos = 0;
        e.WordClass = cls::Auxiliary;
    }
    // A female possessor: "he" -> "she".
    if (e.Possessive == "her" && InStr(w(), " he ") > 0) set(Replace(w(), " he ", " she "));
    if (LastCodeIs(e, code::Noun)) e.PreviousWordClass = cls::Noun;
    // "been" makes the auxiliary of the sentence a perfect one.
    if (w() == "been" && v.AuxiliaryPos > 0) {
        for (const PerfectAuxiliary& a : kPerfectAuxiliaries) {
            if (v.AuxiliaryPos > 0 && holds([&] { return Tgt(e, v.AuxiliaryPos) == a.be; })) {
                SetTgt(e, v.AuxiliaryPos, std::string(a.have));
                v.AuxiliaryPos = 0;
            }
        }
    }
    // "lisää" after a noun: "is increasing".
    if (i > 2 && w() == "more" && Src(e, j()) == "lis\xE4\xE4" && e.PreviousPendingWord.empty() &&
        e.PreviousWordClass < cls::Verb && v.NegationPos == 0) {
        set("is increasing");
        return Emit(e, code::Verb);
    }
    // A present participle in -va as an attribute.
    if (i > 2 && e.PendingWord.empty() && g() == 0 && e.WordClass == cls::Adjective &&
        InWords<" va v\xE4 ">(LastChars(csw, 2)) && LastChars(w(), 3) == "ing"sv && holds([&] {
            return ((LastCodeIs(e, code::Noun)) | (InStr(prev(), " of ") > 0)) &
                   (LastChars(Src(e, j() - 2), 1) != "t"sv);
        })) {
        SetCode(e, i - 2, code::Noun);
        SetTag(e, i, tag::MovedPreposition);
        return Emit(e, code::Adjective);
    }
    if (w() == "last" && e.WordClass == cls::Verb && e.Tense == 2) {
        set("lasted");
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    // "his" after a noun with a pending preposition: the noun is the possessor.
    if (FirstChars(w(), 4) == "his "sv && e.PreviousWordClass < cls::Verb && !e.PreviousPendingWord.empty()) {
        set(Mid(w(), 5));
        e.WordClass = cls::Noun;
    }
    if (e.PendingWord.empty() && g() == 0 && InWordsLower<" quarter half third ">(w()))
        return Emit(e, code::Noun);
    if ((!e.PendingWord.empty() && g() == 0) || e.WordClass > cls::ProperNoun) Stage1(e).GenitiveAttributeIndex = 0;
    if (FirstChars(w(), 5) == "fuss "sv) set(Replace(w(), "fuss ", "fussed "));
    if (w() == "was" && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0) set("were");
    if (w() == "tell" && csw == "kerro") e.WordClass = cls::Verb;
    if (LastChars(w(), 3) == " by"sv && v.NegationPos == 0) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    // Word senses keyed on the English and the Finnish word.
    if (w() == "also after" && csw == "j\xE4lkeenkin") e.WordClass = cls::Phrase;
    if (w() == "in front of" && csw == "edest\xE4" && Src(e, j() + 1) != " ") {
        set("in total");
        e.WordClass = cls::Adverbial;
    }
    if (w() == "on the left") return Emit(e, code::Consumed);
    if (w() == "makes") {
        set("make");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
        e.CurrentEntryKey = "xxx";
    }
    if (w() == "right" && i == 1) set("court");
    if (w() == "adults") {
        set("adult");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    if (w() == "to times") {
        set("around");
        e.WordClass = cls::Phrase;
    }
    if (w() == "theft" && FirstChars(Src(e, j()), 6) == "Varkau"sv) {
        e.WordClass = cls::ProperNoun;
        set("Varkaus");
    }
    if (w() == "coil" && i == 1) set("Kela");
    if (w() == "sees") {
        set("see");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (w() == "tensions between") e.WordClass = cls::Phrase;
    if (LastChars(w(), 5) == " alan"sv) {
        set(Replace(w(), " alan", " trade"));
        SetG(e, i, 1);
    }
    if (w() == "dead" && Src(e, j()) == "kuollut") {
        set("has died");
        e.WordClass = cls::Verb;
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    // "kello ... asti": "up to".
    if (FirstChars(w(), 3) == "At "sv && Src(e, j() + 2) == "asti" && j() > 2 && Src(e, j() - 2) == "kello") {
        set(Replace(w(), "At ", "up to "));
        MoveOn(e, 2);
    }
    if (w() == "they" && i > 2 && holds([&] { return FirstChars(prev(), 6) == "to be "sv; })) set("them");
    if (i > 2 && e.WordClass == cls::Verb && Src(e, j()) == e.CurrentEntryKey &&
        holds([&] { return prev() == "is coming"; }))
        SetTgt(e, i - 2, "will come");
    // A noun after a participle and its adjective: the participle's noun is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Mid(e.WordTags, i - 6, 4) == Seq<tag::None, tag::SimplePast>; }))
        SetCode(e, i - 4, code::Consumed);
    // "vuodesta 1990 asti": "until the year 1990".
    if (w() == "for years" && EndsInDigit(Src(e, j() + 2)) && Src(e, j() + 4) == "asti") {
        set("until the year " + Src(e, j() + 2));
        MoveOn(e, 4);
    }
    if (LastCodeIs(e, code::Noun) && w() == "at the time" && i > 2 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        SetTgt(e, i - 2, "at the time of the " + prev());
        i -= 2;
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Adjective) && w() == "from the beginning" &&
        holds([&] { return Val(Src(e, j() - 2)) > 0; })) {
        e.PluralFlag = 1;
        e.WordClass = cls::Noun;
        set("vessel");
    }
    // A number and "person": "5 persons" in one slot.
    if (LastCodeIs(e, code::Adjective) && InWords<" person resident ">(w()) && i > 2 &&
        holds([&] { return Val(Src(e, j() - 2)) > 0; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Noun);
        return Flow::Leave;
    }
    // A possessive and a noun with a possessive suffix: one noun phrase.
    if (LastCodeIs(e, code::Possessive) && InWords<" nsa ns\xE4 ">(LastChars(csw, 3)) && i > 2) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        e.PendingWord = "";
        SetG(e, i, e.GenitiveMarks.get(i + 2));
        DropCodes(e);
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }
    // So with "minun", "sinun", "meid\xE4n", "teid\xE4n": the suffix's owner is the pronoun already
    // written ("minun kirjani" -> "my book", not "my my a book"); a case's preposition goes before
    // it ("minun talossani" -> "in my house").
    const auto owner_written = [&] {
        const std::string& p = e.PendingWord;
        const size_t blank = p.rfind(' ');
        const std::string owner = blank == std::string::npos ? p : p.substr(blank + 1);
        return InWords<" my your our ">(owner) && LowerCaseIs(prev(), owner);
    };
    if (i > 2 && e.WordClass < cls::Verb && owner_written() &&
        (InWords<" ni si ">(LastChars(csw, 2)) || InWords<" mme nne ">(LastChars(csw, 3)))) {
        if (PositionOf(e.PendingWord, ' ') > 0) SetTgt(e, i - 2, e.PendingWord);
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        e.PendingWord = "";
        SetG(e, i, e.GenitiveMarks.get(i + 2));
        DropCodes(e);
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1

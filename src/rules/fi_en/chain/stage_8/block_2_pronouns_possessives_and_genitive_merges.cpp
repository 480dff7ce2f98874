// Stage 8's rules on pronouns and possessives ("he" read as "they", "she" and "her" after a
// woman), words complete as they stand, genitive chains and "to be the" phrases merged into the
// previous slot, consumed codes, a few fixed renderings and the number and tense requests.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_8 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// The previous slot's last word that tells the possessive of what follows.
struct PossessiveCue {
    std::string_view ending;
    std::string_view possessive;
};
constexpr PossessiveCue kPossessiveCues[] = {{" men", "his"}, {" women", "her"}};

/// The codes before a genitive-marked noun whose "to" consumes the word before.
constexpr std::string_view kToAfterGenitive[] = {Seq<code::Verb, code::Noun>,
                                                 Seq<code::Consumed, code::Noun>};

} // namespace

Flow Block_2_Pronouns_Possessives_And_Genitive_Merges(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, i + k); };
    const std::string& pw = e.PendingWord;
    const std::string& ppw = e.PreviousPendingWord;
    const std::string& csw = e.CurrentSourceWord;

    // The pronoun after a woman is "she"; the Finnish "he" is "they".
    if (pw == "he" && e.Possessive == "her") e.PendingWord = "she";
    if (w() == "he" && e.Possessive == "her") set("she");
    if (LowerCaseIs(csw, "he")) set("they");
    // The sentence's first word in its base form is a complete noun.
    if (i == 1 && e.WordClass == cls::Noun && pw.empty() && g() == 0 && e.CurrentEntryKey == LCase(csw))
        return Emit(e, code::Noun);
    // "for" before a mark has nothing to take.
    if (EndsWith(w(), " for") && Src(e, j + 1) != " ") ReplaceIn(e, i, " for", "");
    if (e.WordClass == cls::Other && StartsWith(w(), "by ") && EndsWith(w(), "ing"))
        e.WordClass = cls::Adverbial;
    // "did ..." opening a sentence: "did" stays, the rest is held for later.
    if (i == 1 && StartsWith(w(), "did ")) {
        e.HeldPhrase = WithoutFirst(w(), 4);
        set("did");
        e.ClassCodes = code::Consumed;
        return Leave();
    }
    // A verb after "be" or "have" is a participle.
    if (i > 2 && e.WordClass == cls::Verb && e.PluralFlag == 0 && pw.empty() && e.Tense == 0 &&
        (EndsWith(T(-2), " be") || EndsWith(T(-2), " have")))
        e.Tense = 2;
    // A preposition phrase with a number opening the sentence: the noun goes in front of it.
    if (e.ClassCodes == Seq<code::Noun, code::Adjective> && e.WordClass < cls::Verb &&
        Tags(e, 1, Seq<tag::Prepositional, tag::Numeral>)) {
        e.PluralFlag = 1;
        Fix_Target_Case_And_Number(e);
        AssignW(e, 1, [&] { return T(-2) + T(-1) + w() + " " + Tgt(e, 1); });
        i = 1;
        e.ClassCodes = code::Consumed;
        BlankTags(e, 1, 4);
        return Leave();
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass > cls::Adjective &&
        holds([&] { return StartsWith(T(-2), "the "); }))
        ReplaceIn(e, i - 2, "the ", "");
    // A verb in the third person plural is complete.
    if (e.HeldPhrase.empty() && e.WordClass == cls::Verb && e.Tense == 0 && pw.empty() &&
        InWords<" vat v\xE4t ">(LastChars(csw, 3)))
        return Emit(e, code::Verb);
    if (e.WordClass == cls::Verb && e.Tense == 0 && pw == "would") {
        set("would " + w());
        return Emit(e, code::Verb);
    }
    // A noun after a preposition phrase with a mark between them consumes it.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && pw.empty() && !ppw.empty() && g() == 0 &&
        holds([&] { return T(-1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && w() == "in fear" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("in fear of");
        e.WordClass = cls::Phrase;
    }
    // A name opening the sentence is complete.
    if (i == 1 && e.WordClass == cls::ProperNoun && pw.empty()) {
        if (g() > 0) SetTag(e, 1, tag::Genitive);
        e.ClassCodes = code::Noun;
        return Leave();
    }
    // Rules on the previous word's slot, from the sentence's second word on.
    if (i > 2) {
        if (ppw == "as" && Tag(e, i - 2) == tag::Prepositional) SetTag(e, i - 2, tag::None);
        // A verb after coordinated subjects is plural.
        if (e.WordClass == cls::Verb && (InStr(T(-2), " or ") > 0 || InStr(T(-2), " and ") > 0))
            e.SubjectPlural = 1;
        if (e.WordClass == cls::Verb && e.Tense == 0 && pw.empty() && e.CurrentEntryKey == csw &&
            T(-2) == "but")
            return Emit(e, code::Verb);
        for (const PossessiveCue& cue : kPossessiveCues)
            if (EndsWith(T(-2), cue.ending)) e.Possessive = cue.possessive;
        if (EndsWith(w(), " they")) e.Possessive = "their";
        if (e.WordClass == cls::Adjective && T(-2) == "is kept") SetTgt(e, i - 2, "is considered");
    }
    // Two adjectives that share a pending word: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && !pw.empty() && pw == ppw &&
        i > 2) {
        JoinWithSeparator(e);
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && !ppw.empty() && e.WordClass < cls::Verb && !pw.empty() &&
        holds([&] { return T(-1) != " "; }))
        SetCode(e, i - 2, code::Consumed);
    // A capitalised name followed by a capitalised word: the proper-name handling.
    if (e.WordClass == cls::ProperNoun && BeginsUpper(csw) && SameLowerCase(w(), csw) &&
        BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    if (w() == "time" && Src(e, j) == "kertaa") {
        set("times");
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "to the relationship" && e.PreviousWordClass < cls::Verb && ppw != "to") {
        set("in relation to");
        e.WordClass = cls::Phrase;
    }
    if (StartsWith(w(), "its ") && e.Possessive == "her") ReplaceIn(e, i, "its ", "her ");
    // More rules on the previous word's slot.
    if (i > 2) {
        if (G(e, i - 2) > 0 && w() == "avoid" && pw == "i") {
            set("map");
            e.WordClass = cls::Noun;
            SetG(e, i, 1);
            e.PendingWord.clear();
        }
        // "is" after a plural noun is "are".
        if (StartsWith(w(), "is ") && e.PluralisedWordIndex == i) ReplaceIn(e, i, "is ", "are ");
        if (StartsWith(w(), "is ") && e.PluralisedWordIndex == i - 2) ReplaceIn(e, i, "is ", "are ");
        if (StartsWith(T(-2), "were ") && EndsWith(pw, " his")) {
            e.Possessive = "their";
            e.PendingWord = ReplaceWords(pw, " his", " their");
        }
    }
    // "to" before a genitive after a verb or a consumed slot: the word before is consumed.
    for (std::string_view codes : kToAfterGenitive)
        if (CodesEndIn(e, codes) && e.WordClass < cls::Verb && !pw.empty() &&
            holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (pw == "to") & EndsWith(Src(e, j), "n"); }))
            SetCode(e, i - 2, code::Consumed);
    // An adjective marked genitive after a genitive: one slot.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g() > 0 && i > 2 &&
        Tag(e, i - 2) == tag::Genitive) {
        Fix_Target_Case_And_Number(e);
        JoinWithSeparator(e);
        return Leave();
    }
    // A plural genitive after a preposition phrase and its genitive: the genitive goes first.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        e.PluralFlag > 0 && holds([&] {
            return (e.SubjectPlural == 0) & (TagPair(e, i - 4) == Seq<tag::Prepositional, tag::Genitive>);
        })) {
        AssignW(e, i - 4, [&] { return T(-2) + " " + T(-4); });
        SetTgt(e, i - 2, "");
        SetCode(e, i - 2, code::Consumed);
        SetTag(e, i - 2, tag::BeforePossessedAdjective);
        Make_Plural_Form(e);
        return EmitTagged(e, code::Noun, tag::Genitive);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && pw == "at" &&
        holds([&] { return LowerCaseIs(Left(T(-2), 5), "with "); }))
        ReplaceIn(e, i - 2, "with ", "at ");
    if (!LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && g() > 0) {
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Adjective);
    }
    // A translative "to be" after a genitive: "to be the X Y".
    if (LastCodeIs(e, code::Noun) && LowerCaseIs(Left(w(), 6), "to be ") && EndsWith(csw, "ksi") && i > 2 &&
        Tag(e, i - 2) == tag::Genitive) {
        ReplaceIn(e, i, "to be ", "");
        TakeIntoSlot(e, i - 2, "to be the " + T(-2) + T(-1) + w());
        SetTag(e, i, tag::None);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A lower-case genitive before a capitalised genitive is consumed.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, j)) && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(T(-2)); }))
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "to be ") && EndsWith(Src(e, j), "ksi") && i > 2 &&
        Tag(e, i - 2) == tag::Genitive) {
        JoinBeforePrevious(e, " the ");
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "with X and Y": the second noun joins the first with the coordination.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && !pw.empty()) {
        v.ScratchNumber = Len(pw) + 1;
        if (i > 4 && Left(T(-4), v.ScratchNumber) == pw + " " && InWords<" and or ">(T(-2))) {
            Fix_Target_Case_And_Number(e);
            TakeIntoSlot(e, i - 4, T(-4) + " " + T(-2) + T(-1) + w());
            DropCodes(e, 2);
            EmitCode(e, code::Consumed);
            return Leave();
        }
    }
    // A participle before a mark goes in front of the preposition phrase before it.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 && pw.empty() &&
        Src(e, j + 1) != " " && !ppw.empty() && i > 2 && Tag(e, i - 2) == tag::Prepositional) {
        Make_Past_Form(e);
        JoinBeforePrevious(e, " ");
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && !pw.empty() &&
        holds([&] { return T(-4) == "to the life"; })) {
        SetTgt(e, i - 4, "to live");
        SetCode(e, i - 4, code::Verb);
        SetTag(e, i - 4, tag::None);
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && g() > 0 && e.PluralFlag == 0 && e.SubjectPlural == 0)
        return EmitTagged(e, code::Noun, tag::Genitive);
    // The same pending word on two words: the earlier one is consumed unless both end alike.
    if (LastCodeIs(e, code::Noun) && !ppw.empty() && e.WordClass < cls::Verb && !pw.empty() && ppw == pw) {
        // A word of one letter has no letter before its last: the text keeps what it held.
        assign(v.ScratchText1, [&] { return Mid(Src(e, j - 2), Len(Src(e, j - 2)) - 1, 1); });
        assign(v.ScratchText2, [&] { return Mid(csw, Len(csw) - 1, 1); });
        if (v.ScratchText2 != v.ScratchText1) SetCode(e, i - 2, code::Consumed);
    }
    // A number with a pending preposition.
    if (Val(w()) > 0 && !pw.empty() && IsCasePreposition(e, pw)) {
        set(pw + " " + w());
        return EmitTagged(e, code::Adjective, tag::Numeral);
    }
    // A noun right after a number word is plural.
    if (e.WordClass < cls::Verb && CountedByNumberWord(e, i)) {
        e.PluralFlag = 1;
        e.NumberWordIndex = 0;
        e.LookupClass = e.WordClass;
    }
    if (i > 2 && e.WordClass < cls::Verb &&
        holds([&] { return (T(-2) == "way") & (Src(e, j - 2) == "tapaa"); })) {
        SetTgt(e, i - 2, "is meeting");
        SetCode(e, i - 2, code::Verb);
    }
    // A lower-case name after a verb is a noun.
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::ProperNoun && g() == 0 && pw.empty() &&
        BeginsLower(Src(e, j)) && holds([&] { return Tag(e, i - 2) != tag::PastParticiple; }))
        return Emit(e, code::Noun);
    // "to" and a verb after "come": "will".
    if (i > 2 && e.WordClass == cls::Verb && pw == "to" && InWordsLower<" come comes coming ">(T(-2))) {
        SetTgt(e, i - 2, "will");
        e.PendingWord.clear();
    }
    // A noun before a Finnish postposition is complete.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && ppw.empty() && g() == 0 && pw.empty() &&
        csw != e.CurrentEntryKey && IsPostposition(e, Src(e, j + 2))) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Noun);
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Adjective && g() > 0)
        return EmitTagged(e, code::Adjective, tag::Genitive);
    // A translative -miseksi after a genitive: the pending word goes in front.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && EndsWith(w(), "ing") &&
        EndsWith(csw, "miseksi") && !pw.empty() && holds([&] { return G(e, i - 2) > 0; })) {
        set(pw + " " + w());
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_8

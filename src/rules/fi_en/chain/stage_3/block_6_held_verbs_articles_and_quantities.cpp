// Sixth block: a held verb written after the noun that is its subject, articles before nouns
// (chosen, or "the"), three slots joined around "and"/"or" after a hyphenated word, perfects
// with "has" and "had been", the negated "would", quantity words followed by "of", class 4 words,
// the possessive "her" ("his" -> "her", " he " -> " she "), the first word of a sentence, and
// fixed readings keyed on the English and the Finnish word ("is worth", "meet", "bring").
#include "rules/fi_en/chain/stage_3/stage_3.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_3 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessives = " my your our their his her its ";
/// Quantity nouns that take "of" before a plural noun: the word itself ...
constexpr WordList kQuantityWords =
    " kilo series couple millions hundreds thousands amount rest remainder part some majority piece group "
    "handful cupful full ";
/// ... or the second word of a phrase ("5 kilos").
constexpr WordList kQuantitySecondWords =
    " kilos millions hundreds thousands amount rest remainder part some majority piece group handful cupful "
    "full ";
/// Endings of the slot before that take "of" whatever follows, in this order.
constexpr std::string_view kOfEndings[] = {" lot", " lots", " parts"};

/// "tapaa" read as the verb "meet" rather than "way": when the word before is no verb and the
/// subject singular, or at the sentence's first word.
bool MeetsFitHere(const Engine& e, int row) {
    return row == 0 ? e.PreviousWordClass < cls::Verb && e.SubjectPlural == 0 : e.TargetIndex == 1;
}

} // namespace

Flow Held_Verbs_Articles_And_Quantities(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // A plural noun after "others": "other".
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return EndsWith(prev(), " others"); }))
        AssignW(e, i - 2, [&] { return Replace(prev(), " others", " other"); });
    if (FirstChars(w(), 12) == "in order to "sv) return Emit(e, code::Consumed);
    // "strange" after a numeral: the numeral's visitors.
    if (LastCodeIs(e, code::Adjective) && w() == "strange" && tag_before(tag::Numeral)) {
        TakeIntoSlot(e, i - 2, prev() + " visitors");
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "kannattaa" before a verb: "is worth".
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && Src(e, j()) == key &&
        holds([&] { return Src(e, j() - 2) == "kannattaa"; }))
        SetTgt(e, i - 2, "is worth");
    // A capitalised noun after a lower-case genitive after a verb: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return BeginsLower(Src(e, j() - 2)) & BeginsUpper(Src(e, j())) & (G(e, i - 2) > 0); }))
        SetCode(e, i - 2, code::Consumed);
    // A perfect after " does" two words back: " has".
    if (i > 4 && e.WordClass == cls::Verb && e.Tense == 2 && EndsWith(Tgt(e, i - 4), " does"))
        SetTgt(e, i - 4, Replace(Tgt(e, i - 4), " does", " has"));
    // "X- ja Y" with a pending preposition: the three slots join and go on as the word.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return InWords<" and or ">(prev()) & (Src(e, j() - 3) == "- "); }) && i > 4) {
        TakeIntoSlot(e, i - 4, Tgt(e, i - 4) + " " + prev() + " " + w());
        DropCodes(e, 2);
    }
    // A genitive after "and"/"or" after a genitive: the three slots join.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return InWords<" and or ">(prev()) & (Tag(e, i - 4) == tag::Genitive); })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 4, Tgt(e, i - 4) + " " + prev() + " " + w());
        DropCodes(e);
        return Leave();
    }
    // A "when" phrase goes before the noun, with the noun's article.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase && FirstChars(w(), 5) == "when "sv) {
        if (!e.PreviousPendingWord.empty()) {
            v.ArticleText.clear();
        } else {
            int slot = i - 2;
            Choose_Article_For_Slot(e, slot, v.ArticleText);
        }
        TakeIntoSlot(e, i - 2, w() + " " + v.ArticleText + " " + prev());
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // A perfect after "is" and a consumed slot: "has".
    if (!HasCode(e, code::Negation) && CodesEndIn(e, Seq<code::Auxiliary, code::Consumed>) &&
        e.WordClass == cls::Verb && e.Tense == 2 && holds([&] { return Tgt(e, i - 4) == "is"; })) {
        SetTgt(e, i - 4, "has");
        Make_Past_Form(e);
        return Emit(e, code::Consumed);
    }
    // A perfect in -eet after a plural subject, with no negation or auxiliary in the sentence.
    if (!HasCode(e, code::Negation) && !HasCode(e, code::Auxiliary) && LastCodeIs(e, code::Noun) &&
        e.SubjectPlural > 0 && e.WordClass == cls::Verb && e.Tense == 2 && EndsWith(csw, "eet")) {
        Make_Past_Form(e);
        return Emit(e, code::Consumed);
    }
    // "do" while a verb is held is consumed.
    if (InWords<" do does did ">(w()) && !e.HeldVerb.empty()) return Emit(e, code::Consumed);
    // The held verb after its subject.
    if (e.WordClass < cls::Verb && !e.HeldVerb.empty()) {
        Fix_Target_Case_And_Number(e);
        e.PluralFlag = 0;
        set(w() + " " + e.HeldVerb);
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
        return Emit(e, code::Consumed);
    }
    // A noun in its dictionary form after "that", "but", "if": its article.
    if (i > 2 && e.WordClass < cls::Verb && Src(e, j()) == key && InWordsLower<" that but if ">(prev())) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        set(v.ArticleText + " " + w());
        return Emit(e, code::Noun);
    }
    // A noun after "to be ...ing": "the".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        StartsWith(prev(), "to be ") && EndsWith(prev(), "ing")) {
        set("the " + w());
        return Emit(e, code::Noun);
    }
    // A genitive after a verb that follows no noun: "the".
    if (e.PendingWord.empty() && LastCodeIs(e, code::Verb) && !CodesEndIn(e, Seq<code::Noun, code::Verb>) &&
        e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        set("the " + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // A noun in its dictionary form after such a verb: its article.
    if (e.PendingWord.empty() && LastCodeIs(e, code::Verb) && !CodesEndIn(e, Seq<code::Noun, code::Verb>) &&
        e.WordClass < cls::Verb && Src(e, j()) == key) {
        Choose_Article_For_Slot(e, e.TargetIndex, v.ArticleText);
        set(v.ArticleText + " " + w());
        return Emit(e, code::Noun);
    }
    // A genitive after a genitive, a verb and an adjective: the verb's noun is consumed.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Mid(e.WordTags, i - 6, 6) == Seq<tag::None, tag::None, tag::Genitive>; }))
        SetCode(e, i - 4, code::Consumed);
    // A noun after an adjective: the genitive tag before goes.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        tag_before(tag::Genitive))
        ClearTag(e, i - 2);
    // The held verb after its subject (a noun with no genitive or preposition).
    if (e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() && !e.HeldVerb.empty()) {
        Fix_Target_Case_And_Number(e);
        set(w() + " " + e.HeldVerb);
        EmitCode(e, code::Consumed);
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
        return Leave();
    }
    if (LastCodeIs(e, code::Noun) && w() == "from the carried out") {
        set("carried out by");
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Leave();
    }
    // The negation word, found at a code boundary: "is not" before a present verb is consumed.
    v.BlankPos = FirstCode(e, code::Negation);
    if (e.WordClass == cls::Verb && v.BlankPos > 0 && e.Tense == 0 &&
        e.TargetWords.get(v.BlankPos) == "is not")
        SetCode(e, v.BlankPos, code::Consumed);
    // "would" with a negation word in the sentence: "would not"; the negation word is consumed.
    if (FirstChars(w(), 6) == "would "sv && v.BlankPos > 0) {
        set(Replace(w(), "would ", "would not "));
        SetTgt(e, v.BlankPos, "");
        SetCode(e, v.BlankPos, code::Consumed);
    }
    // A word after a noun, a verb and a noun: a participle phrase?
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass > cls::ProperNoun) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    // A genitive "to be" word opening the sentence is an adjective.
    if (i == 1 && FirstChars(w(), 6) == "to be "sv && EndsWith(Src(e, j()), "n")) {
        set(Replace(w(), "to be ", ""));
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    if (EndsWith(w(), " him") && e.Possessive == "her") set(Replace(w(), " him", " her"));
    if (i == 1 && e.Possessive == "their") e.Possessive = "his";
    if (LastCodeIs(e, code::Noun) && FirstChars(w(), 12) == "in order to "sv &&
        EndsWith(Src(e, j()), "kseen"))
        e.WordClass = cls::Phrase;
    // "tapaa" read as the verb "meet".
    for (int row = 0; row < 2; ++row) {
        if (MeetsFitHere(e, row) && w() == "way" && Src(e, j()) == "tapaa") {
            set("meet");
            e.WordClass = cls::Verb;
            e.PluralFlag = 1;
        }
    }
    // A prepositional phrase before loses its genitive mark.
    if (i > 2 && holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & (G(e, i - 2) > 0); }))
        SetG(e, i - 2, 0);
    // A present verb opening the sentence: the sentence's codes begin anew with it.
    if (i == 1 && e.WordClass == cls::Verb && e.PluralFlag == 0 && e.Tense == 0 && e.PendingWord.empty()) {
        e.ClassCodes = code::Verb;
        return Leave();
    }
    // Quantity words before a plural noun take "of".
    if (i > 2 && e.WordClass < cls::Verb && !CodesEndIn(e, Seq<code::Auxiliary, code::Adjective>) &&
        e.PendingWord.empty() && g() == 0) {
        if (LowerCaseIs(FirstChars(prev(), 4), "the "))
            v.AuxText = Right(prev(), Len(prev()) - 4);
        else
            v.AuxText = LCase(prev());
        // After "jotain" only the phrases of "in parts" and "lot" count.
        if (holds([&] { return !InWords<" jotain ">(Src(e, j() - 2)); })) {
            if (InWords<kQuantityWords>(v.AuxText) && e.PluralFlag > 0) SetTgt(e, i - 2, prev() + " of");
            v.BlankPos = PositionOf(prev(), ' ');
            if (v.BlankPos > 0 && e.PluralFlag > 0 &&
                InWords<kQuantitySecondWords>(Right(prev(), Len(prev()) - v.BlankPos)))
                SetTgt(e, i - 2, prev() + " of");
            if (EndsWith(prev(), " part")) SetTgt(e, i - 2, prev() + " of");
        }
        if (prev() == "in parts") e.PendingWord = "of";
        for (const std::string_view ending : kOfEndings)
            if (EndsWith(prev(), ending)) SetTgt(e, i - 2, prev() + " of");
    }
    // A class 4 word is a noun with a genitive mark, or a numeral.
    if (e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
        if (IsNumberWord(e, w())) e.WordClass = cls::Adjective;
    }
    // The possessive "her": "his" and " he " follow it.
    if (FirstChars(w(), 4) == "his "sv && e.Possessive == "her") set(ReplaceWords(w(), "his ", "her "));
    if (e.Possessive == "her" && InStr(w(), " he ") > 0) set(Replace(w(), " he ", " she "));
    if (w() == "his" && e.Possessive == "her") set("her");
    // A noun after a consumed slot; after "have" it is what is had, after "be" its complement:
    // "a" or "an" before a singular countable noun ("Onko sinulla kyn\xE4\xE4?": "Do you have a
    // pencil?"; "H\xE4n on opettaja.": "He is a teacher.").
    if (LastCodeIs(e, code::Consumed) && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        if (g() > 0) SetTag(e, i, tag::Genitive);
        Fix_Target_Case_And_Number(e);
        v.ArticleText.clear();
        if (i > 2 && g() == 0 && holds([&] { return InWords<" have has had ">(LastWordOf(prev())); }))
            Choose_Article_For_Role(e, i, NounRole::Possessed, v.ArticleText);
        else if (g() == 0 && ComplementOfBe(e))
            Choose_Article_For_Role(e, i, NounRole::Complement, v.ArticleText);
        if (!v.ArticleText.empty()) set(v.ArticleText + " " + w());
        return Emit(e, code::Noun);
    }
    // A verb in its dictionary form before a capitalised word after punctuation: the third person.
    if (i > 2 && e.WordClass == cls::Verb && csw == key && Src(e, j() + 1) == " " && Tgt(e, i - 1) != " " &&
        BeginsUpper(Src(e, j() + 2))) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // A possessive before: the slot before loses its tag.
    if (i > 2 && !e.PreviousPendingWord.empty() && InWords<kPossessives>(e.PreviousPendingWord))
        ClearTag(e, i - 2);
    // A capitalised noun after a lower-case one with the same preposition: the one before is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        BeginsUpper(Src(e, j())) && e.PendingWord == e.PreviousPendingWord &&
        holds([&] { return BeginsLower(Src(e, j() - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // "tuo" after an untagged noun: the verb "bring".
    if (LastCodeIs(e, code::Noun) && w() == "that" && csw == "tuo" && tag_before(tag::None)) {
        set("bring");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    // A noun after punctuation after a prepositional phrase: the phrase is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & (Tgt(e, i - 1) != " "); }))
        SetCode(e, i - 2, code::Consumed);
    // An age ("5-year-old") is no numeral for the noun after it.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return (InStr(prev(), "year-old") > 0) & (Tag(e, i - 2) == tag::Numeral); }))
        ClearTag(e, i - 2);
    // A pending preposition before a capitalised genitive: preposition, "the", genitive and noun.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return BeginsUpper(prev()); }) && tag_before(tag::Genitive)) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, e.PendingWord + " the " + prev() + e.TargetWords.get(i - 1) + w());
        ClearTag(e, i);
        if (i == 1) SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A noun after a noun, an auxiliary, a verb and an adjective: a participle phrase? "was" or
    // "were" before is "had been".
    if (CodesEndIn(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Adjective>) &&
        e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0) {
        if (holds([&] { return Tag(e, i - 4) == tag::PastParticiple; })) {
            Restructure_Participle_Phrase(e, v.FiredFlag);
            if (v.FiredFlag > 0) return Leave();
        }
        if (holds([&] { return InWords<" was were ">(prev()); })) SetTgt(e, i - 2, "had been");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_3

// First segment of nested block B: verb forms of the current word ("to" before an infinitive,
// the third person and the -ing form after "is" or "are", past forms and participles, be agreed
// by number, a verb after a modal), participles before "by" and in -va/-vä, merges of the word
// into an earlier slot (prepositional and genitive phrases, "perhaps the ... is", two nouns under
// one preposition), the possessive, and still, already and also placed with a held auxiliary.
#include "rules/fi_en/chain/block_b/block_b_rules.h"

#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string_view>

namespace ombrix::block_b {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A participle from the Finnish ending: made by the past form and completed as an adjective.
struct ParticipleEnding {
    int tense;
    int length; // of the ending tested
    std::string_view endings;
};
constexpr ParticipleEnding kParticipleEndings[] = {
    {2, 3, " tta tt\xE4 "},
    {3, 5, " mista mist\xE4 "},
};

/// "his" inside the slot follows a female or plural possessor.
struct PossessiveInSlot {
    std::string_view possessive;
    std::string_view replacement;
};
constexpr PossessiveInSlot kPossessivesInSlot[] = {
    {"her", " her "},
    {"their", " their "},
};

/// A present participle in -va/-vä (or -vaa/-vää) after a noun.
struct PresentParticiple {
    int length;
    std::string_view endings;
};
constexpr PresentParticiple kPresentParticiples[] = {
    {2, " va v\xE4 "},
    {3, " vaa v\xE4\xE4 "},
};

constexpr WordList kQuantityHeads =
    " bit dozens series couple millions hundreds thousands amount rest "
    "remainder part some majority piece group handful cupful tankful "
    "full ";
constexpr WordList kModals = " can must could would should ";

} // namespace

Flow Segment_1_Verb_Forms_And_Merges(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const auto t = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto T = [&](int k) -> const std::string& { return Tgt(e, k); };
    const std::string& src = e.CurrentSourceWord;
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };

    // A participle before "by" after a pending preposition: a passive.
    if (e.WordClass == cls::Adverbial && EndsWith(t(), " by") && !e.PreviousPendingWord.empty()) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Fire(v);
    }
    if (t() == "under" && src == "alle") e.WordClass = cls::Adjective;
    // A present verb whose Finnish ends in a long vowel takes the third person.
    if (e.PendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 0 &&
        InWords<" ee ii oo uu yy \xF6\xF6 ">(LastChars(src, 2)))
        e.PluralFlag = 1;
    // A pending "to": the infinitive.
    if (e.PendingWord == "to" && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0) {
        set("to " + t());
        return Emit(e, v, code::Verb);
    }
    // A base-form verb after a verb with a plural subject: the infinitive.
    if (e.PendingWord.empty() && base_form() && e.WordClass == cls::Verb && e.PluralFlag == 0 &&
        e.Tense == 0 && e.PreviousWordClass == cls::Verb && e.SubjectPlural > 0) {
        set("to " + t());
        return Emit(e, v, code::Verb);
    }
    if (base_form() && e.Possessive == "their" && e.WordClass == cls::Verb) e.Possessive = "his";
    // A participle in -tta/-ttä or -mista/-mistä: an adjective.
    for (const ParticipleEnding& p : kParticipleEndings) {
        if (e.WordClass == cls::Verb && e.Tense == p.tense && InList(p.endings, LastChars(src, p.length))) {
            Make_Past_Form(e);
            e.WordClass = cls::Adjective;
            e.Tense = 0;
            return Emit(e, v, code::Adjective);
        }
    }
    // The sentence's first word a genitive, the second under a case preposition: one phrase in
    // the first slot. Only as the second word: slots 1 and 3 are the two words.
    if (e.ClassCodes == code::Noun && i == 3 && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord) && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, 1, [&] { return e.PendingWord + " " + T(1) + " " + T(3); });
        i = 1;
        SetG(e, 1, 0);
        SetTag(e, 1, tag::Prepositional);
        return Fire(v);
    }
    // "being used" after a genitive: "in use".
    if (LastCodeIs(e, code::Noun) && t() == "being used" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        set("use");
        e.PendingWord = "in";
        e.WordClass = cls::ProperNoun;
    }
    // A verb, a genitive and its noun: "noun of the genitive".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0 && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return t() + " of the " + T(i - 2); });
        SetCode(e, i - 2, code::Consumed);
        MoveBack(e, 2);
        return Fire(v);
    }
    // A genitive and a verbal noun in -miseen: "for ...ing the genitive".
    if (LastCodeIs(e, code::Noun) && EndsWith(Src(e, j), "miseen") && EndsWith(t(), "ing") &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        AssignW(e, i - 2, [&] { return "for " + t() + " the " + T(i - 2); });
        SetCode(e, i - 2, code::Consumed);
        MoveBack(e, 2);
        return Fire(v);
    }
    // A capital from the source word after the first word.
    if (i > 2 && BeginsUpper(Src(e, j))) RaiseFirst(e, i);
    for (const PossessiveInSlot& p : kPossessivesInSlot)
        if (e.Possessive == p.possessive && InStr(t(), " his ") > 0)
            set(Replace(t(), " his ", p.replacement));
    if (EndsWith(t(), "point-of-view")) set(Replace(t(), "point-of-view", "population"));
    if (t() == "such" && i == 1) set("this is how");
    // A base-form verb after "has been": the participle.
    if (base_form() && i > 2 && e.WordClass == cls::Verb && holds([&] { return T(i - 2) == "has been"; }))
        e.Tense = 2;
    // "well" + "to be ...": "to be really ...".
    if (StartsWith(t(), "to be ") && i > 2 && holds([&] { return T(i - 2) == "well"; })) {
        SetTgt(e, i - 2, "");
        set(Replace(t(), "to be ", "to be really "));
    }
    // "be" after a numeral and an adjective: "are" or "were". The word goes on through stage 7.
    if (LastCodeIs(e, code::Adjective) && StartsWith(t(), "be ") && e.PendingWord.empty() &&
        e.WordClass == cls::Verb) {
        std::string form;
        if (holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (e.Tense == 0); })) form = "are ";
        if (holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (e.Tense == 1); })) form = "were ";
        if (!form.empty()) {
            set(Replace(t(), "be ", form));
            EmitCode(e, code::Verb);
            return End();
        }
    }
    // A quantity word before an adjective and a noun: "a group of".
    if (i > 4 && e.WordClass < cls::Verb && e.PreviousWordClass == cls::Adjective && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0 && holds([&] { return InWordsLower<kQuantityHeads>(T(i - 4)); }))
        AssignW(e, i - 4, [&] { return T(i - 4) + " of"; });
    if (EndsWith(t(), "next year") && e.WordClass == cls::Phrase) e.WordClass = cls::Adverbial;
    if (src == "vastaa" && i == 1) {
        set("answer");
        e.WordClass = cls::Verb;
    }
    if (t() == "deficiency" && LastCodeIs(e, code::Noun)) {
        set("due to the deficiency of");
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
    }
    // A noun after a prepositional phrase closed by punctuation: the phrase is complete.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && !e.PreviousPendingWord.empty() &&
        e.WordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & (Src(e, j - 1) != " "); }))
        SetCode(e, i - 2, code::Consumed);
    // ... or by a postposition that follows.
    if (LastCodeIs(e, code::Noun) && Src(e, j + 1) == " " && e.PendingWord.empty() &&
        !e.PreviousPendingWord.empty() && e.WordClass < cls::Verb && IsPostposition(e, Src(e, j + 2)))
        SetCode(e, i - 2, code::Consumed);
    // A pending "to" and a genitive noun: "to" + the genitive and the noun in one slot.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "to" && EndsWith(Src(e, j), "n") &&
        e.WordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (e.SubjectPlural == 0); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return "to " + T(i - 2) + T(i - 1) + t(); });
        SetCode(e, i - 2, code::Consumed);
        ClearTag(e, i - 2);
        MoveBack(e, 2);
        return Fire(v);
    }
    // A present participle in -va/-vä after a prepositional or genitive noun.
    for (const PresentParticiple& p : kPresentParticiples) {
        if (LastCodeIs(e, code::Noun) && e.GenitiveMarks.get(i) == 0 &&
            InList(p.endings, LastChars(Src(e, j), p.length)) && EndsWith(t(), "ing") &&
            e.PendingWord.empty() && e.WordClass == cls::Adjective &&
            holds([&] { return !e.PreviousPendingWord.empty() | (G(e, i - 2) > 0); })) {
            SetTag(e, i, tag::MovedPreposition);
            return Emit(e, v, code::Adjective);
        }
    }
    // A genitive noun after a prepositional word and a "to be" word: the two nouns change places.
    if (CodesEndIn(e, Seq<code::Noun, code::PendingToBe>) && e.WordClass < cls::Verb &&
        e.GenitiveMarks.get(i) > 0 && holds([&] { return Tag(e, i - 4) == tag::Prepositional; })) {
        AssignW(e, i - 2, [&] { return Replace(T(i - 2), "to be ", ""); });
        std::string earlier;
        if (assign(earlier, [&] { return T(i - 4); })) {
            SetTgt(e, i - 4, t());
            set(std::move(earlier));
        }
        e.WordClass = cls::Consumed;
    }
    // A held auxiliary with a verb: the sentence adverbs join it. The flag is not tested: a
    // "still" placed here ends the word whatever the later rules do.
    if (!e.PendingWord.empty() && InWords<" is are was were has have had ">(e.PendingWord) &&
        e.WordClass == cls::Verb)
        Place_Still_Already_Adverb(e, v.FiredFlag);
    if (e.WordClass == cls::Verb && InWords<kModals>(t())) e.PluralFlag = 0;
    // A verb in -aa/-ää after a genitive is no third person.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass == cls::Verb && e.PluralFlag > 0 &&
        e.Tense == 0 &&
        holds([&] { return InWords<" aa \xE4\xE4 ">(LastChars(Src(e, j), 2)) & (G(e, i - 2) > 0); }))
        e.PluralFlag = 0;
    // A present verb after a noun: the progressive, "is singing" ("are" after a plural subject).
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.WordClass == cls::Verb && e.PluralFlag > 0 &&
        e.Tense == 0) {
        e.PendingWord = e.SubjectPlural > 0 ? "are" : "is";
        e.IngFlag = 1;
        Make_Ing_Form(e);
        Place_Still_Already_Adverb(e, v.FiredFlag);
        EmitCode(e, code::Verb);
        set(e.PendingWord + " " + t());
        return Fire(v);
    }
    // ... and after a consumed slot, with "is".
    if (LastCodeIs(e, code::Consumed) && e.PendingWord.empty() && e.WordClass == cls::Verb &&
        e.PluralFlag > 0 && e.Tense == 0) {
        e.IngFlag = 1;
        Make_Ing_Form(e);
        Place_Still_Already_Adverb(e, v.FiredFlag);
        EmitCode(e, code::Verb);
        set("is " + t());
        return Fire(v);
    }
    // A base-form verb after a genitive "'s": the infinitive.
    if (base_form() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        holds([&] { return InStr(T(i - 2), "'s") > 0; })) {
        set("to " + t());
        return Emit(e, v, code::Verb);
    }
    // A verb after a comma: the third person.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return Trim(T(i - 1)) == ","; })) {
        Make_Plural_Form(e);
        return Emit(e, v, code::Verb);
    }
    // "can be" + a verb: the participle.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        holds([&] { return T(i - 2) == "can be"; })) {
        e.Tense = 2;
        Make_Past_Form(e);
        return Emit(e, v, code::Verb);
    }
    // A capitalised genitive after a verb and a consumed slot: it is the noun of the phrase.
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.WordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(T(i - 2)); }))
        attempt([&] { MidSet(e.ClassCodes, i - 4, 4, Seq<code::Consumed, code::Noun>); });
    // A third person plural in -vat/-vät: the subject is plural.
    for (const int tense : {0, 1}) {
        if (e.WordClass == cls::Verb && e.Tense == tense && InWords<" vat v\xE4t ">(LastChars(src, 3))) {
            if (tense == 1) Make_Past_Form(e);
            EmitCode(e, code::Verb);
            e.Possessive = "their";
            return Fire(v);
        }
    }
    // "is perhaps" + a noun: "perhaps the noun is". The word goes on through stage 7.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Consumed>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0 &&
        holds([&] { return (T(i - 2) == "perhaps") & (LowerCaseIs(T(i - 4), "is")); })) {
        AssignW(e, i - 4, [&] { return "perhaps the " + t() + " is"; });
        SetTgt(e, i - 2, "");
        SetCode(e, i - 4, code::Consumed);
        MoveBack(e, 2);
        return End();
    }
    if (LastCodeIs(e, code::Noun) && t() == "conducting" && e.PendingWord == "for") {
        set("for carrying out");
        e.WordClass = cls::Phrase;
    }
    // A verb after a genitive "'s ": the genitive is the subject noun.
    if (src == e.CurrentEntryKey && i > 2 && e.WordClass == cls::Verb &&
        holds([&] { return InStr(T(i - 2), "'s ") > 0; })) {
        SetCode(e, i - 2, code::Noun);
        SetG(e, i - 2, 0);
        ClearTag(e, i - 2);
    }
    // A base-form verb after a consumed slot.
    if (LastCodeIs(e, code::Consumed) && base_form() && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.IngFlag == 0)
        return Emit(e, v, code::Verb);
    // A noun after a prepositional phrase and punctuation.
    if (LastCodeIs(e, code::Noun) && e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0 &&
        !e.PreviousPendingWord.empty() && holds([&] { return Src(e, j - 1) != " "; })) {
        Fix_Target_Case_And_Number(e);
        return Emit(e, v, code::Noun);
    }
    // A noun after a passive participle: the participle is an adjective.
    if (LastCodeIs(e, code::Noun) && e.PreviousWordClass == cls::Verb && e.PreviousTense == 3)
        SetCode(e, i - 2, code::Adjective);
    // Two nouns under one preposition: "in the house and garden".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] {
            return (LCase(Left(T(i - 4), Len(e.PendingWord) + 1)) == e.PendingWord + " ") &
                   (T(i - 2) == "and");
        })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return T(i - 4) + " and " + t(); });
        MoveBack(e, 4);
        DropCodes(e);
        return Fire(v);
    }
    // Degree words before an adjective: "really", "just as".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i) == 0) {
        if (holds([&] { return T(i - 2) == "well"; })) SetTgt(e, i - 2, "really");
        if (holds([&] { return (T(i - 2) == "one") & (Src(e, j - 2) == "yht\xE4"); }))
            SetTgt(e, i - 2, "just as");
    }
    // "while starting" after a numeral: "starting at", without an earlier "at".
    if (LastCodeIs(e, code::Adjective) && t() == "while starting") {
        if (holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
            set("starting at");
            e.WordClass = cls::Phrase;
        }
        if (i > 4 && holds([&] { return T(i - 4) == "at"; })) SetTgt(e, i - 4, "");
    }
    // "is" after a plural noun subject: "are".
    if (StartsWith(t(), "is ") && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0)
        set(ReplaceWords(t(), "is ", "are "));
    // A base-form verb after a modal group ("he can"): complete.
    if (base_form() && i > 2 && e.WordClass == cls::Verb) {
        std::string after;
        assign(after, [&] {
            const int blank = PositionOf(T(i - 2), ' ');
            return blank > 0 ? Mid(T(i - 2), blank + 1) : std::string();
        });
        if (!after.empty() && InWords<kModals>(after)) return Emit(e, v, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::block_b

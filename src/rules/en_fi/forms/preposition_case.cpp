// An English preposition before the current word turned into the Finnish case ending on the word:
// clock times after "at", adverbs in -sti, adjective and noun, a noun after an inflected noun.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// Illative endings: a word after a preposition slot ending so lengthens its vowel instead.
constexpr WordList kIllativeEndings = " aan een iin oon uun yyn \xE4\xE4n \xF6\xF6n ";

/// What the rules of one call share: the ending, the stem slot and the steps they are built of.
struct PrepositionCall {
    PrepositionCall(Engine& engine, int slot) : e(engine), i(slot) {}

    Engine& e;
    const int i; // the current word's slot
    std::string ending;
    std::string unused_result;
    int k = 5;

    /// The case ending of the preposition in slot `p`, in the vowel harmony of the current word
    /// that takes it.
    void Case_Ending(int p) {
        if (!e.TargetWords.in_range(i)) return;
        Attach_Case_Ending(e, e.TargetWords[i], ending, p, unused_result);
    }
    /// The current word's table; the stem slot follows the number in `plural`.
    void Fill_Table(int plural) {
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(e, nominal, e.TargetWords[i]);
        k = plural > 0 ? 6 : 5;
    }
    /// "to" in slot `p` before a place one goes into: the illative of the table (kouluun,
    /// kauppaan, pankkeihin), not the allative of "to".
    void Into_Place(int p) {
        if (!holds([&] {
                return LCaseEquals(finnish_forms::Tgt(e, p), "to") & Is_Place_One_Is_Inside(finnish_forms::Tgt(e, i));
            }))
            return;
        StringSlots& t = e.InflectionTable;
        const std::string illative = t.get(k == 6 ? 9 : 8);
        if (illative.empty()) return;
        t[k] = illative;
        ending.clear();
    }
    /// After an illative in slot `j` the word lengthens its last vowel and adds n.
    void Check_Illative(int j) {
        if (!holds([&] { return InWords<kIllativeEndings>(RightView(finnish_forms::Tgt(e, j), 3)); })) return;
        ending = Right(finnish_forms::Tgt(e, i), 1) + "n";
        e.InflectionTable[k] = "";
        e.InflectionCut = 0;
    }
    std::string Form() const {
        return finnish_forms::Form_With_Tail(e, finnish_forms::Tgt(e, i),
                                             finnish_forms::Case_Stem(e.InflectionTable, k, ending) + ending);
    }
    /// The current word becomes its inflected form; a form the word is too short for is not made.
    void Write_Form() {
        assign(e.TargetWords[i], [&] { return Form(); });
    }
};

} // namespace

void Apply_Preposition_Case(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    PrepositionCall c(e, e.TargetIndex);
    const int i = c.i;
    const int s = e.SourceIndex;

    // A clock time that is already "kello ..." (nine o'clock) takes no case of "at": "at" is dropped
    if (holds([&] {
            return LastCodeIs(e, code::Preposition) & StartsWith(Tgt(e, i), "kello ") &
                   LCaseEquals(Tgt(e, i - 2), "at");
        })) {
        attempt([&] { TgtRef(e, i - 2) = ""; });
        e.WordClass = cls::Adverbial;
        SetCode(e, i - 2, code::Consumed);
        return;
    }
    // "at" and an hour of the clock said as a number word: the ablative of the number (Kauppa
    // avautuu kahdeksalta), the preposition consumed as the case consumes it
    if (holds([&] { return LastCodeIs(e, code::Preposition) & LCaseEquals(Tgt(e, i - 2), "at"); })) {
        const std::string_view ablative = Clock_Hour_Ablative(e);
        if (!ablative.empty()) {
            attempt([&] { TgtRef(e, i) = std::string(ablative); });
            e.WordClass = cls::Adverbial;
            SetCode(e, i - 2, code::Consumed);
            FiredFlag = 1;
            return;
        }
    }
    // Preposition before punctuation: a clock time after "at" takes "kello", anything else the case
    if (holds([&] {
            return LastCodeIs(e, code::Preposition) & (e.WordClass != cls::Verb) & (Src(e, s + 1) != " ");
        })) {
        if (holds([&] {
                return (Val(Tgt(e, i)) > 0) & (InStr(Tgt(e, i), ":") > 0) &
                       (LCaseEquals(Tgt(e, i - 2), "at"));
            })) {
            attempt([&] { TgtRef(e, i - 2) = "kello"; });
            e.WordClass = cls::Adverbial;
            SetCode(e, i - 2, code::Consumed);
            return;
        }
        // An adverb of one word takes no case ending: it says alone what the English preposition
        // and adverb say together (at once: kerran), and the preposition goes; an adverbial of
        // several words (kello kuusi) takes the case on its last word
        if (e.WordClass == cls::Adverbial && holds([&] { return PositionOf(Tgt(e, i), ' ') == 0; })) {
            attempt([&] { TgtRef(e, i - 2) = ""; });
            SetCode(e, i - 2, code::Consumed);
            FiredFlag = 1;
            return;
        }
        c.Case_Ending(i - 2);
        c.Fill_Table(e.PluralFlag);
        c.Check_Illative(i - 2);
        c.Into_Place(i - 2);
        c.Write_Form();
        // the joined sentence drops the other prepositions the case stands for; "on" it keeps as
        // the Finnish "is", so the case empties its slot (nukkuu lattialla, not "nukkuu on lattialla")
        if (holds([&] { return LCaseEquals(Tgt(e, i - 2), "on"); })) attempt([&] { TgtRef(e, i - 2) = ""; });
        e.WordClass = cls::Adverbial;
        SetCode(e, i - 2, code::Consumed);
        FiredFlag = 1;
        return;
    }
    // An inflected phrase before a word that is no noun closes its codes
    if (holds([&] {
            return (Last_Two_Codes(e) == Seq<code::Preposition, code::Noun>)&(e.WordClass > cls::ProperNoun) &
                   (Tag(e, i - 2) == tag::Prepositional);
        })) {
        SetCodes(e, i - 4, Seq<code::Consumed, code::Consumed>);
        return;
    }
    // An adverb in -sti after a preposition stays as it is
    if (holds([&] {
            return LastCodeIs(e, code::Preposition) & (RightView(Tgt(e, i), 3) == "sti") &
                   (e.WordClass == cls::Adjective);
        })) {
        EmitCode(e, code::Adjective);
        FiredFlag = 1;
        return;
    }
    // The same closing after a word of class 9
    if (holds([&] {
            return (Last_Two_Codes(e) == Seq<code::Preposition, code::Noun>)&(e.WordClass > cls::ProperNoun) &
                   (e.PreviousWordClass == cls::Other);
        })) {
        SetCodes(e, i - 4, Seq<code::Consumed, code::Consumed>);
        return;
    }
    // A capitalised source word keeps its capital in the translation
    if (IsCapitalised(Src(e, s))) attempt([&] { MidSet(TgtRef(e, i), 1, 1, UCase(Left(Tgt(e, i), 1))); });
    // An adjective ending in a consonant waits for its noun; a superlative the degree forms built
    // inflects as the others do
    if (holds([&] {
            return LastCodeIs(e, code::Preposition) & (s + 2 <= e.SourceLast) &
                   (InStr(kFinnishVowels, Right(Tgt(e, i), 1)) == 0) & (e.WordClass == cls::Adjective) &
                   !Is_Built_Superlative(e, Tgt(e, i));
        })) {
        SetTag(e, i, tag::AdjectiveInCase);
        EmitCode(e, code::Noun);
        FiredFlag = 1;
        return;
    }
    // Preposition, adjective, noun: the adjective in the genitive, the noun inflected after it
    if (holds([&] {
            return (Last_Two_Codes(e) == Seq<code::Preposition, code::Adjective>)&(e.WordClass < cls::Verb);
        })) {
        if (holds([&] { return !InList(e.IndeclinableWords, Tgt(e, i - 2)); })) {
            e.TargetIndex = i - 2;
            Make_Genitive(e);
            e.TargetIndex = i;
        }
        c.Case_Ending(i - 4);
        c.Fill_Table(e.PluralFlag);
        if (holds([&] { return Tag(e, i - 2) == tag::Numeral; })) e.PluralFlag = 1;
        c.k = e.PluralFlag > 0 ? 6 : 5;
        assign(TgtRef(e, i - 2),
               [&] { return Tgt(e, i - 2) + enfi_chain::Join_Separator(e, i - 1) + c.Form(); });
        e.TargetIndex = std::max(i - 2, 1);
        SetCode(e, e.TargetIndex, code::Noun);
        FiredFlag = 1;
        return;
    }
    // A noun after an inflected noun takes the same case
    if (Last_Two_Codes(e) == Seq<code::Preposition, code::Noun>) {
        c.Case_Ending(i - 4);
        c.Fill_Table(e.PluralFlag);
        c.Check_Illative(i - 2);
        c.Write_Form();
        FiredFlag = 1;
        return;
    }
    // A noun or adjective after a preposition: the case ending on the word
    if (holds([&] {
            return LastCodeIs(e, code::Preposition) &
                   ((e.WordClass < cls::Verb) | (e.WordClass == cls::Adjective));
        })) {
        c.Case_Ending(i - 2);
        c.Fill_Table(e.SubjectPlural);
        c.Into_Place(i - 2);
        // after a capitalised word the elative becomes the ablative (sta -> lta)
        if (IsCapitalised(Src(e, s)) && LeftView(c.ending, 2) == "st") MidSet(c.ending, 1, 2, "lt");
        if (holds([&] { return (LCaseEquals(Tgt(e, i), "suomi")) & (Tgt(e, i - 2) == "to"); }))
            TgtRef(e, i) = "suomeen";
        else
            c.Write_Form();
        EmitCode(e, code::Noun);
        if (Src(e, e.SourceIndex + 2) == "of") SetTag(e, i - 2, tag::Prepositional);
        // a following "or", "and" joins the phrase
        if (Src(e, e.SourceIndex + 2) == "or") {
            TgtRef(e, i) += " tai";
            e.SourceIndex += 2;
        }
        if (Src(e, e.SourceIndex + 2) == "and") {
            TgtRef(e, i) += " ja";
            e.SourceIndex += 2;
        }
        // at the end of the sentence the preposition itself goes
        if (e.SourceIndex + 2 >= e.SourceLast) attempt([&] { TgtRef(e, i - 2) = ""; });
        SetTag(e, i, tag::Prepositional);
        FiredFlag = 1;
        return;
    }
}

} // namespace ombrix

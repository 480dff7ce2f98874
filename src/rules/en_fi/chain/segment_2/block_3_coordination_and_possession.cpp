// Second segment, third block: the current word's form from its English neighbours. A future
// with "tulla" reduced to the plain verb, the perfect after " on"/" oli", two nouns joined by
// "and"/"or" into one phrase with "ja"/"tai", "is ...-ing" replaced by the verb, a noun before
// has/have/had as the subject of a perfect or as a possessor (talolla on), an imperative at the
// sentence start, "by ...-ing" as the -malla/-mällä form, a genitive joined to its noun, a few
// fixed classes and words, and have + participle as "ovat" and the plural participle.
#include "data/look_up.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/chain/segment_2/segment_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain::segment_2 {

namespace {

using word_stage::LookUp;
using word_stage::Withdraw;

/// X and Y, X or Y: both nouns in X's slot with "ja"/"tai", Y in the nominative plural when
/// either is plural. A Y that is not a noun or name is given up and the word goes on.
Flow Join_Coordinated_Nouns(Engine& e) {
    int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    const std::string conjunction = Src(e, j + 2) == "and"sv ? "ja" : "tai";
    e.SavedPluralFlag = 0;
    const int saved_class = e.WordClass;
    if (e.PluralFlag > 0) {
        e.SavedPluralFlag = 1;
        Fill_Slot(e, i, kNominalParts);
        Capitalise_Like(e, i, Src(e, j));
        Become_Form(e, i, 3);
        e.PluralFlag = 0;
    }
    e.LookupKey = LCase(Src(e, j + 4));
    LookUp(e, 0);
    if (IsCapitalised(Src(e, j + 4)) && e.WordFound > 0) Capitalise(e, i);
    if (e.WordFound == 0) {
        Analyse_English_Affixes(e);
        e.PluralFlag = e.SavedPluralFlag;
    }
    // After a plural X a name found by the analysis is not taken.
    if (e.PluralFlag > 0 && e.WordClass == cls::ProperNoun && e.WordFound > 0) Withdraw(e);
    if (e.WordClass > cls::ProperNoun && e.WordFound > 0) {
        Withdraw(e);
        e.WordClass = saved_class;
    }
    if (e.WordFound == 0) return Flow::GoOn;

    // Y stands in the slot after X.
    if (e.SavedPluralFlag > 0 || e.PluralFlag > 0) {
        Fill_Slot(e, i, kNominalParts);
        // Y keeps the capital of its own source word only, never the sentence start's of X.
        Capitalise_Like(e, i, Src(e, j + 4));
        Become_Form(e, i, 3);
    }
    // The marks around the conjunction ("yes\" and left", "cats and \"dogs\"") stay where they stood.
    assign(TgtRef(e, i - 1), [&] {
        return Tgt(e, i - 1) + Join_Gap(Src(e, j + 1)) + conjunction + Join_Gap(Src(e, j + 3)) + Tgt(e, i);
    });
    i -= 1;
    j += 4;
    EmitCode(e, code::Noun);
    return Flow::Leave;
}

/// "is ...-ing": the verb found for the -ing word replaces the form of "be", and the rules go on
/// with the verb as the current word. Nothing is replaced when no verb is found.
void Take_Progressive_Verb(Engine& e) {
    int& j = e.SourceIndex;
    e.LookupKey = LCase(Src(e, j + 2));
    auto verb_look_up = [&](int cut, const char* ending) {
        LookUp(e, cut, ending);
        if (e.WordFound > 0 && e.WordClass != cls::Verb) Withdraw(e);
    };
    verb_look_up(3, "");
    if (e.WordFound == 0) verb_look_up(3, "e");
    if (e.WordFound == 0) verb_look_up(4, "");
    if (e.WordFound == 0) return;
    if (InWords<" was were ">(Src(e, j))) e.Tense = 1;
    if (e.Tense == 0 && e.SubjectPlural == 0) e.PluralFlag = 1;
    const int i = e.TargetIndex;
    assign(TgtRef(e, i - 1), [&] { return Tgt(e, i); });
    j += 2;
    e.TargetIndex -= 1;
}

/// A noun before has/have/had: the test of the two rules that make it the subject of a perfect
/// or a possessor.
bool Before_Has_Have_Had(Engine& e) {
    const int j = e.SourceIndex;
    return e.WordClass < cls::Verb && e.PendingWord.empty() && e.GenitiveMarks.get(e.TargetIndex) == 0 &&
           holds([&] {
               return !InWords<" been had ">(Src(e, j + 4)) & (Src(e, j + 1) == " "sv) &
                      InWords<" has have had ">(Src(e, j + 2)) & (Src(e, j + 4) != "to"sv);
           });
}

/// The noun before has/have/had and a verb (the man has worked) is the subject: its own form and
/// the code "01". The has and the verb are left to the following words. With no verb after it
/// the word goes on, its number its own again.
Flow Subject_Of_Perfect(Engine& e) {
    const int& i = e.TargetIndex;
    e.SavedPluralFlag = e.PluralFlag;
    const int saved_class = e.WordClass;
    e.LookupKey = LCase(Src(e, e.SourceIndex + 4));
    // The current word's own find is no answer of the analysis.
    e.WordFound = 0;
    Analyse_English_Affixes(e);
    if (e.WordFound > 0) e.TargetIndex -= 1;
    if (e.WordClass == cls::Verb && e.WordFound > 0) {
        e.WordFound = 0;
        e.PluralFlag = e.SavedPluralFlag;
        e.WordClass = saved_class;
        if (IsCapitalised(Src(e, e.SourceIndex))) {
            Capitalise(e, i);
            e.WordClass = cls::ProperNoun;
        }
        if (e.PluralFlag > 0 && e.WordClass == cls::Noun) {
            Fill_Slot(e, i, kNominalParts);
            Become_Form(e, i, 3);
        }
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }
    // The possessor keeps its own number, whatever the analysis of the next word found.
    e.PluralFlag = e.SavedPluralFlag;
    return Flow::GoOn;
}

/// "by ...-ing": the verb's -malla/-mällä form in the place of "by". When no verb is found the
/// word goes on as it was.
Flow By_And_Ing_Form(Engine& e) {
    const int& i = e.TargetIndex;
    e.LookupKey = LCase(Src(e, e.SourceIndex + 2));
    // The find of "by" itself would make the verb look-up return at once.
    const int found_before = e.WordFound;
    e.WordFound = 0;
    Look_Up_English_Verb(e);
    if (e.WordFound == 0) {
        e.WordFound = found_before;
        return Flow::GoOn;
    }
    Fill_Slot(e, i, kVerbParts);
    std::string a;
    assign(a, [&] { return Right(Tgt(e, i), 1); });
    assign(e.InflectionTable[4], [&] {
        return Left(e.InflectionTable.get(4), Len(e.InflectionTable.get(4)) - 3) + "m" + a + "ll" + a;
    });
    Become_Form(e, i, 4);
    // The form takes the slot of "by"; the slot the look-up wrote is given up.
    assign(TgtRef(e, i - 1), [&] { return Tgt(e, i); });
    attempt([&] { TgtRef(e, i) = ""; });
    e.TargetIndex -= 1;
    e.SourceIndex += 2;
    EmitCode(e, code::Verb);
    return Flow::Leave;
}

} // namespace

Flow Apply_Coordination_And_Possession_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // The future "tulla" + verb: the verb takes the place of "tulla".
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 0 && e.PendingWord.empty() &&
        holds([&] { return (Tag(e, i - 2) == tag::Will) & (Tgt(e, i - 2) == "tulla"sv); })) {
        assign(TgtRef(e, i - 2), [&] { return word(); });
        e.TargetIndex -= 2;
        Cut_Codes(e, 2, "");
        SetTag(e, i - 2, tag::None);
    }

    // A verb after a rendering ending in " on"/" oli": the perfect.
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 0 && e.PendingWord.empty() && holds([&] {
            return (LastChars(Tgt(e, i - 2), 3) == " on"sv) | (LastChars(Tgt(e, i - 2), 4) == " oli"sv);
        }))
        e.Tense = 2;

    // The sentence's first word found under its own headword: a noun.
    if (e.WordClass < cls::Verb && i == 1 && e.CurrentEntryKey == LCase(Src(e, j))) {
        e.ClassCodes = code::Noun;
        return Flow::Leave;
    }

    // An auxiliary records its code.
    if (e.WordClass == cls::Auxiliary) {
        EmitCode(e, code::Auxiliary);
        return Flow::Leave;
    }

    if (e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return InWords<" and or ">(Src(e, j + 2)); }))
        if (Join_Coordinated_Nouns(e) == Flow::Leave) return Flow::Leave;

    // "is ...-ing" after a noun.
    if (LastCode(e) == code::Noun && holds([&] {
            return InWords<" am is are was were ">(Src(e, j)) & (LastChars(Src(e, j + 2), 3) == "ing"sv);
        }))
        Take_Progressive_Verb(e);

    // "yli" between a noun and this noun, with no tags on them: "of".
    if (CodesEndIn(e, Seq<code::Noun, code::Adverbial>) && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        e.GenitiveMarks.get(i) == 0 && holds([&] {
            return (Tgt(e, i - 2) == "yli"sv) & (MidView(e.WordTags, i - 4, 4) == Seq<tag::None, tag::None>);
        })) {
        attempt([&] { TgtRef(e, i - 2) = "of"; });
        SetCode(e, i - 2, code::OfLink);
    }

    if (Before_Has_Have_Had(e) && Subject_Of_Perfect(e) == Flow::Leave) return Flow::Leave;

    // A possessor before has/have/had: the adessive and "on"/"oli" (talolla on), the has skipped.
    if (Before_Has_Have_Had(e)) {
        Fill_Slot(e, i, kNominalParts);
        const int n = e.PluralFlag > 0 ? 6 : 5;
        const std::string ending = LastChars(e.InflectionTable.get(7), 1) == "a"sv ? "lla" : "ll\xE4";
        const std::string verb = Src(e, j + 2) == "had"sv ? " oli" : " on";
        Capitalise_Like(e, i, Src(e, j));
        assign(TgtRef(e, i), [&] { return Table_Form(e, word(), n) + ending + verb; });
        j += 2;
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // A verb that opens the sentence: the imperative, its present stem.
    if (e.WordClass == cls::Verb && i == 1 && e.Tense == 0 && e.PendingWord.empty() &&
        holds([&] { return PositionOf(word(), ' ') == 0; })) {
        Fill_Slot(e, i, kVerbParts);
        if (holds([&] { return !LowerCaseIs(word(), "alkaa"); })) Become_Form(e, i, 1);
        EmitCode(e, code::Verb);
        // the tag "iv" tells the object's rules that the verb is an imperative
        SetTag(e, i, tag::Imperative);
        return Flow::Leave;
    }

    if (holds([&] { return (word() == "by"sv) & (LastChars(Src(e, j + 2), 3) == "ing"sv); }))
        if (By_And_Ing_Form(e) == Flow::Leave) return Flow::Leave;

    // A genitive before this noun: the two in one slot.
    if (LastCode(e) == code::Noun && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        e.GenitiveMarks.get(i - 2) > 0) {
        Fill_Slot(e, i - 2, kNominalParts);
        Become_Form(e, i - 2, e.SubjectPlural > 0 ? 2 : 1);
        if (e.PluralFlag > 0) {
            Fill_Slot(e, i, kNominalParts);
            Become_Form(e, i, 3);
        }
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        e.GenitiveMarks.set(i, 0);
        SetTag(e, i, tag::None);
        if (holds([&] { return IsCasePreposition(e, Src(e, j + 2)); })) SetCode(e, i, code::Adverbial);
        return Flow::Leave;
    }

    // A preposition records its code.
    if (e.WordClass == cls::Preposition) {
        EmitCode(e, code::Preposition);
        return Flow::Leave;
    }

    if (holds([&] { return word() == "per\xE4\xE4"sv; })) e.WordClass = cls::Adverbial;

    // "even" before a word: "jopa".
    if (holds([&] { return (word() == "tasainen"sv) & ((Val(Src(e, j + 2)) == 0)); })) {
        attempt([&] { TgtRef(e, i) = "jopa"; });
        e.WordClass = cls::Adverbial;
    }

    if (holds([&] { return InWords<" Do do Does does ">(word()); })) e.WordClass = cls::Verb;

    // An adverb in -sesti, or an adjective that opens the sentence.
    if (e.WordClass == cls::Adjective &&
        (holds([&] { return LastChars(Src(e, j), 5) == "sesti"sv; }) || i == 1)) {
        EmitCode(e, code::Adjective);
        return Flow::Leave;
    }

    // The noun of a possessive dictionary phrase.
    if (LastCode(e) == code::PossessivePhrase && e.WordClass < cls::Verb && e.GenitiveMarks.get(i) == 0 &&
        e.PendingWord.empty()) {
        EmitCode(e, code::Noun);
        if (e.PluralFlag > 0) SetTag(e, i, tag::Plural);
        return Flow::Leave;
    }

    // "eiköhän" + verb: "olisi", and an "että" before it becomes "ettei".
    if (e.WordClass == cls::Verb && i > 2 && holds([&] { return Tgt(e, i - 2) == "eik\xF6h\xE4n"sv; })) {
        const int p = Tag_Slot(e, tag::That);
        if (p > 0) {
            attempt([&] { TgtRef(e, i - 2) = "olisi"; });
            attempt([&] { TgtRef(e, p) = "ettei"; });
        }
    }

    // have + participle: "ovat" and the plural participle.
    if (LastCode(e) == code::Auxiliary && e.WordClass == cls::Verb && e.Tense > 0 && e.PendingWord.empty() &&
        holds([&] { return Tgt(e, i - 2) == "have"sv; })) {
        e.SplitTail.clear();
        if (holds([&] { return PositionOf(word(), ' ') > 0; })) Split_First_Word(e, e.SplitTail);
        Fill_Slot(e, i, kVerbParts);
        Become_Form(e, i, 5);
        attempt([&] { TgtRef(e, i - 2) = "ovat"; });
        if (!e.SplitTail.empty()) assign(TgtRef(e, i), [&] { return word() + " " + e.SplitTail; });
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain::segment_2

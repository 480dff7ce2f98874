// Second segment, fourth block: agreement after a possessive phrase ("gg"), "kuinka" after
// punctuation, "noin" with a number word and "noin" that stands for "about" + noun, verb + "to" +
// verb, ages in "vuotias", plural nouns after quantity words and numerals, two fixed word
// choices, nouns after a preposition, possessive dictionary phrases, "as" + adverb, "jotta
// pystyy" + verb, a few tense marks, "oma" as a verb, a plural noun that opens the sentence, the
// noun after a verb and a noun, partitive plurals after "yhtä"/"yhtään", the verb after a
// pronoun subject, and the "että"/"ettei" mark.
#include "data/look_up.h"
#include "rules/en_fi/chain/segment_2/segment_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain::segment_2 {

namespace {

using word_stage::LookUp;
using word_stage::Withdraw;

/// The possessive determiners a possessive dictionary phrase opens with.
constexpr std::string_view kPossessiveWords = " my your our their his her its ";

/// `CurrentEntryKey` opens with a possessive determiner and a blank ("my own").
bool Opens_With_Possessive(const Engine& e) {
    const int blank = PositionOf(e.CurrentEntryKey, ' ');
    return blank > 1 && InStr(kPossessiveWords, " " + Left(e.CurrentEntryKey, blank)) > 0;
}

/// verb + "to" + verb (want to go): the second verb joined in the first's slot (haluta mennä).
/// The rules go on with the joined verbs as the current word.
void Join_Verb_To_Verb(Engine& e) {
    e.LookupKey = LCase(Src(e, e.SourceIndex + 4));
    e.PreferVerbSense = 1;
    e.PreferNominalSense = 0;
    LookUp(e, 0);
    if (e.WordFound > 0 && e.WordClass != cls::Verb) Withdraw(e);
    e.WordClass = cls::Verb;
    if (e.WordFound == 0) return;
    const int i = e.TargetIndex;
    assign(TgtRef(e, i - 1), [&] { return Tgt(e, i - 1) + " " + Tgt(e, i); });
    e.TargetIndex -= 1;
    e.SourceIndex += 4;
}

/// The noun after a verb and a noun at the end of a clause: both in the genitive, joined.
Flow Object_After_Verb_And_Noun(Engine& e) {
    const int& i = e.TargetIndex;
    Fill_Slot(e, i - 2, kNominalParts);
    const std::string tag(Tag(e, i - 2));
    if (tag != tag::None && tag != tag::Plural) return Flow::GoOn;
    Become_Form(e, i - 2, tag == tag::Plural ? 2 : 1);
    Fill_Slot(e, i, kNominalParts);
    if (e.GenitiveMarks.get(i) == 0) Become_Form(e, i, e.PluralFlag > 0 ? 2 : 1);
    assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i); });
    Cut_Codes(e, 4, code::Adverbial);
    e.TargetIndex -= 2;
    return Flow::Leave;
}

/// A noun or adjective after "yhtä"/"yhtään": its partitive plural, tagged "pa".
Flow Partitive_Plural(Engine& e) {
    const int& i = e.TargetIndex;
    Fill_Slot(e, i, kNominalParts);
    Become_Form(e, i, 4);
    EmitCode(e, code::Noun);
    SetTag(e, i, tag::PartitiveAfterAny);
    return Flow::Leave;
}

} // namespace

Flow Apply_Quantity_And_That_Clause_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    auto word_is = [&](std::string_view w) { return holds([&] { return Tgt(e, i) == w; }); };

    // A verb after a possessive phrase whose word ends in "t": a plural subject.
    if (LastCode(e) == code::PossessivePhrase && e.WordClass == cls::Verb &&
        holds([&] { return LastChars(Tgt(e, i - 2), 1) == "t"sv; }))
        e.SubjectPlural = 1;

    // "how" after punctuation: "miten".
    if (i > 2 && word_is("kuinka") && holds([&] { return Tgt(e, i - 1) != " "sv; }))
        attempt([&] { TgtRef(e, i) = "miten"; });

    // "about fifty": "noin" and the number word in one slot, a numeral.
    if (i > 2 && holds([&] {
            // Both slots are read for their faults; the number words are asked only after "noin".
            const std::string& number = Src(e, j);
            return (Tgt(e, i - 2) == "noin"sv) && IsNumberWord(e, number);
        })) {
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Flow::Leave;
    }

    if (e.WordClass == cls::Verb && holds([&] { return Src(e, j + 2) == "to"sv; })) Join_Verb_To_Verb(e);

    // An age in "vuotias" after a numeral: one slot.
    if (LastCode(e) == code::Adjective &&
        holds([&] { return (LastChars(word(), 7) == "vuotias"sv) & ((Val(word()) > 0)); })) {
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        SetTag(e, i, tag::Numeral);
        return Flow::Leave;
    }

    // A plural noun after an untagged quantity word: the nominative plural, "vähän" as "jotkut".
    if (LastCode(e) == code::Adjective && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        if (holds([&] { return LowerCaseIs(Tgt(e, i - 2), "v\xE4h\xE4n"); }))
            attempt([&] { TgtRef(e, i - 2) = "jotkut"; });
        Fill_Slot(e, i, kNominalParts);
        assign(TgtRef(e, i - 2),
               [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + Table_Form(e, word(), 3); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::NominativePlural);
        return Flow::Leave;
    }

    // A plural noun after a numeral: the partitive singular.
    if (LastCode(e) == code::Adjective && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Make_Partitive_Singular(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::PartitiveAfterNumeral);
        return Flow::Leave;
    }

    // "about" + noun: "noin" stands for a preposition.
    if (i > 2 && j > 2 && holds([&] {
            // The four slots are read for their faults; the number words are asked last.
            const std::string& number = Src(e, j);
            const bool zero = (Val(word()) == 0);
            const bool noin = Tgt(e, i - 2) == "noin"sv;
            const bool about = Src(e, j - 2) == "about"sv;
            return zero && noin && about && !IsNumberWord(e, number);
        })) {
        attempt([&] { TgtRef(e, i - 2) = "from"; });
        SetCode(e, i - 2, code::Preposition);
    }

    // "state" after a capitalised word: the country, "valtio".
    if (i > 2 && j > 2 &&
        holds([&] { return (word() == "olosude"sv) & (Src(e, j) == "state"sv) & IsCapitalised(Src(e, j - 2)); }))
        attempt([&] { TgtRef(e, i) = "valtio"; });

    // A possessive records its code.
    if (e.WordClass == cls::Possessive) {
        EmitCode(e, code::Possessive);
        return Flow::Leave;
    }

    // A noun or adjective after a preposition.
    if (LastCode(e) == code::Preposition && (e.WordClass < cls::Verb || e.WordClass == cls::Adjective)) {
        EmitCode(e, code::Noun);
        if (e.PluralFlag > 0) SetTag(e, i, tag::Plural);
        Capitalise_Like(e, i, Src(e, j));
        return Flow::Leave;
    }

    // A possessive dictionary phrase after "of" ("of my own"): it takes the slot of the "of".
    if (LastCode(e) == code::OfLink && Opens_With_Possessive(e)) {
        e.TargetIndex -= 2;
        assign(TgtRef(e, i), [&] { return Tgt(e, i + 2); });
        SetCode(e, i, code::PossessivePhrase);
        return Flow::Leave;
    }

    // A singular noun before "are": plural.
    if (e.WordClass == cls::Noun && e.PluralFlag == 0 && holds([&] { return Src(e, j + 2) == "are"sv; }))
        e.PluralFlag = 1;

    // "as" before an adverb: "kuin".
    if (LastCode(e) == code::Preposition && e.WordClass > cls::Adjective &&
        holds([&] { return Tgt(e, i - 2) == "as"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "kuin"; });
        SetCode(e, i - 2, code::Adverbial);
    }

    // "to be able to" + verb: the verb in -kseen in the place of "jotta pystyy".
    if (e.Tense == 0 && e.HeldPhrase.empty() && e.WordClass == cls::Verb && i > 2 &&
        holds([&] { return (e.CurrentEntryKey == Src(e, j)) & (Tgt(e, i - 2) == "jotta pystyy"sv); })) {
        assign(TgtRef(e, i - 2), [&] { return word() + "kseen"; });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // A past verb after a verb of the same headword as the word before: the passive.
    if (LastCode(e) == code::Verb && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return Src(e, j - 2) == e.PreviousEntryKey; }))
        e.Tense = 3;

    // "own" after a noun is the verb "omistaa".
    if (LastCode(e) == code::Noun && word_is("oma")) {
        attempt([&] { TgtRef(e, i) = "omistaa"; });
        e.WordClass = cls::Verb;
    }

    // A past verb that opens the sentence: the passive.
    if (i == 1 && e.WordClass == cls::Verb && e.Tense == 1) e.Tense = 3;

    // A plural noun that opens the sentence before punctuation: the nominative plural.
    if (e.PluralFlag > 0 && Punctuation_Follows(e) && e.WordClass < cls::Verb && i == 1) {
        Fill_Slot(e, i, kNominalParts);
        Become_Form(e, i, 3);
        SetTag(e, 1, tag::None);
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    // An adverbial after a plural noun tagged "22": the noun in the nominative plural.
    if (e.WordClass == cls::Adverbial && LastCode(e) == code::Noun &&
        holds([&] { return Tag(e, i - 2) == tag::Plural; })) {
        Fill_Slot(e, i - 2, kNominalParts);
        Become_Form(e, i - 2, 3);
        SetTag(e, i - 2, tag::None);
    }

    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        Punctuation_Follows(e))
        if (Object_After_Verb_And_Noun(e) == Flow::Leave) return Flow::Leave;

    // After "yhtä"/"yhtään", and the word after one that took "pa": the partitive plural.
    if ((e.WordClass == cls::Adjective || e.WordClass < cls::Verb) && i > 2 && e.PendingWord.empty() &&
        holds([&] { return InWords<" yht\xE4 yht\xE4\xE4n ">(Tgt(e, i - 2)); }))
        return Partitive_Plural(e);
    if ((e.WordClass == cls::Adjective || e.WordClass < cls::Verb) && i > 4 && e.PendingWord.empty() &&
        holds([&] {
            return InWords<" yht\xE4 yht\xE4\xE4n ">(Tgt(e, i - 4)) &
                   (Tag(e, i - 2) == tag::PartitiveAfterAny);
        }))
        return Partitive_Plural(e);

    // A third-person verb after a pronoun left in English: the pronoun in Finnish and the verb's
    // third person singular (se menee).
    if (LastCode(e) == code::Pronoun && e.WordClass == cls::Verb && e.PendingWord.empty() &&
        e.PluralFlag > 0) {
        if (holds([&] { return InWords<" he she ">(Tgt(e, i - 2)); }))
            attempt([&] { TgtRef(e, i - 2) = "h\xE4n"; });
        if (holds([&] { return Tgt(e, i - 2) == "it"sv; })) attempt([&] { TgtRef(e, i - 2) = "se"; });
        Fill_Slot(e, i, kVerbParts);
        assign(TgtRef(e, i), [&] { return Table_Form(e, word(), 1) + Right(e.InflectionTable.get(1), 1); });
        SetCode(e, i - 2, code::Adverbial);
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // Punctuation after the word ends the clause of an "että".
    if (Punctuation_Follows(e)) {
        const int p = Tag_Slot(e, tag::That);
        if (p > 0) SetTag(e, p, tag::None);
    }

    // "että" marks its slot for a negated verb later in the clause.
    if (word_is("ett\xE4")) SetTag(e, i, tag::That);

    // A negated verb after an "että": "ettei" there, the verb without its "ei".
    if (holds([&] { return (FirstChars(word(), 6) == "eiv\xE4t "sv) | (FirstChars(word(), 3) == "ei "sv); })) {
        const int p = Tag_Slot(e, tag::That);
        if (p > 0) {
            attempt([&] { TgtRef(e, p) = "ettei"; });
            SetTag(e, p, tag::None);
            assign(TgtRef(e, i), [&] { return Mid(word(), PositionOf(word(), ' ') + 1); });
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain::segment_2

// Chain rules, thirty-third and last block: a verb after a plural noun in the third person plural
// (-vat/-v\xE4t), an adverb in -sesti with a comma after it, names of several words, be-forms and
// genitive pronouns classed, the last fixed word choices and codes, a word group headed by a
// preposition split in two, and a multiword adverbial moved before its article.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/chain/state.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// The plural verb: the first word's present or past stem and -vat/-v\xE4t, the phrase's other
/// words after it.
void Third_Person_Plural(Engine& e) {
    const int i = e.TargetIndex;
    e.SplitTail.clear();
    if (holds([&] { return PositionOf(Tgt(e, i), ' ') > 0; })) Split_First_Word(e, e.SplitTail);
    attempt([&] { Fill(e, kVerbParts, TgtRef(e, i)); });
    if (PositionOf(e.InflectionTable.get(1), 'd') > 0) {
        e.InflectionTable.set(1, Replace(e.InflectionTable.get(1), "d", "t"));
        e.InflectionTable.set(2, Replace(e.InflectionTable.get(2), "d", "t"));
    }
    std::string ending = holds([&] { return LastChars(Tgt(e, i), 1) == "a"sv; }) ? "vat" : "v\xE4t";
    const int stem = e.Tense > 0 ? 2 : 1;
    if (!e.SplitTail.empty()) ending += " " + e.SplitTail;
    attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), stem) + ending; });
}

} // namespace

Flow Apply_Plural_Verb_And_Last_Word_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // A verb after a plural noun (its slot ends in "t"): the third person plural.
    EnFiChain(e).ThirdPersonPluralFlag = 0;
    if (CodesEndIn(e, code::Noun) && e.WordClass == cls::Verb && e.SubjectPlural > 0 && e.Tense < 2)
        EnFiChain(e).ThirdPersonPluralFlag = 1;
    if (CodesEndIn(e, code::PossessivePhrase) && e.WordClass == cls::Verb && e.Tense < 2)
        EnFiChain(e).ThirdPersonPluralFlag = 1;
    if (EnFiChain(e).ThirdPersonPluralFlag > 0 && holds([&] { return LastChars(Tgt(e, i - 2), 1) == "t"sv; })) {
        Third_Person_Plural(e);
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // An adverb in -sesti: a comma after it.
    if (e.WordClass == cls::Adjective && holds([&] { return LastChars(word(), 5) == "sesti"sv; })) {
        EmitCode(e, code::Adjective);
        attempt([&] { e.SourceWords[j + 1] = ", "; });
        return Flow::Leave;
    }

    // An untranslated capitalised word before another: a name of several words.
    if (e.WordClass < cls::Verb && holds([&] {
            return Same_Lower_Case(word(), Src(e, j)) & ((Val(word()) == 0)) & IsCapitalised(Src(e, j + 2));
        }))
        Join_Proper_Name_Words(e);

    if (holds([&] { return InWords<" am is are was were ">(Src(e, j)); })) e.WordClass = cls::Auxiliary;
    if (holds([&] { return InWords<" minun sinun meid\xE4n heid\xE4n h\xE4nen sen ">(word()); }))
        e.WordClass = cls::Possessive;

    // hear about: the next word is translated as "from".
    if (holds([&] { return InWordsLower<" hear hears warn read remind ">(Src(e, j)) & (Src(e, j + 2) == "about"sv); }))
        attempt([&] { e.SourceWords[j + 2] = "from"; });

    if (holds([&] { return (word() == "sarja"sv) & (Src(e, j + 2) == "to"sv) & (Src(e, j) == "set"sv); })) {
        attempt([&] { TgtRef(e, i) = "valmis"; });
        e.WordClass = cls::Adverbial;
    }
    if (holds([&] { return (LowerCaseIs(word(), "tasoittaa")) & ((Val(Src(e, j + 2)) > 0)); })) {
        attempt([&] { TgtRef(e, i) = "jopa"; });
        e.WordClass = cls::Adverbial;
    }
    if (holds([&] { return word() == "into"sv; })) {
        attempt([&] { TgtRef(e, i) = "to"; });
        e.WordClass = cls::Preposition;
    }
    if (holds([&] { return word() == "on ollut"sv; })) e.WordClass = cls::Adverbial;
    if (CodesEndIn(e, code::Name)) SetCode(e, i - 2, code::Noun);
    if (j > 2 && holds([&] { return word() == "asua"sv; }) && holds([&] { return Src(e, j - 2) == "of"sv; })) {
        attempt([&] { TgtRef(e, i) = "el\xE4m\xE4"; });
        e.WordClass = cls::Noun;
    }
    if (!CodesEndIn(e, code::Noun) && holds([&] { return word() == "of"sv; })) {
        e.WordClass = cls::Preposition;
        attempt([&] { TgtRef(e, i) = "from"; });
    }
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 4) == "olla"sv; }))
        e.Tense = 3;
    if (i > 2 && j > 2 && e.WordClass == cls::Verb && holds([&] { return Src(e, j - 2) == "worth"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "kannattaa"; });

    // A word group headed by a preposition: the preposition and the rest in two slots, cut where the
    // rendering has its blank at the headword's first blank; otherwise the group stays whole.
    call.Position = PositionOf(e.CurrentEntryKey, ' ');
    if (call.Position > 0 && e.WordClass == cls::Other && !CodesEndIn(e, code::Preposition) &&
        !CodesEndIn(e, Seq<code::Preposition, code::Noun>) && holds([&] {
            return InStr(e.EnglishCasePrepositions, " " + Left(e.CurrentEntryKey, call.Position)) > 0;
        })) {
        const int p = call.Position;
        if (holds([&] { return (Src(e, j + 1) != " "sv) | (MidView(word(), p, 1) != " "sv); })) {
            EmitCode(e, code::Adverbial);
            return Flow::Leave;
        }
        call.Work = Right(word(), Len(word()) - p);
        attempt([&] { TgtRef(e, i) = LCase(Left(Tgt(e, i), p - 1)); });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = " "; });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = call.Work; });
        EmitCode(e, Seq<code::Preposition, code::Noun>);
        return Flow::Leave;
    }

    // A number after a preposition and a noun: a comma before it, the preposition dropped.
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) &&
        holds([&] { return InStr("0123456789", Right(word(), 1)) > 0; })) {
        SetCode(e, i - 2, code::Adverbial);
        attempt([&] { TgtRef(e, i - 1) = ", "; });
        attempt([&] { TgtRef(e, i - 4) = ""; });
    }

    // A multiword adverbial after an article goes before it, in its slot.
    if (CodesEndIn(e, code::Article) && e.WordClass == cls::Adverbial &&
        holds([&] { return PositionOf(word(), ' ') > 0; })) {
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i) + " " + Tgt(e, i - 2); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Adverbial);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

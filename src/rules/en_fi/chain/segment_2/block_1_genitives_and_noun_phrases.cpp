// Second segment, first block: genitives from an English "'s"/"s'" and from possessor tags, nouns
// after an article or an "of" link, nouns after a numeral, the case ending that takes the place of
// an English preposition, the possessive suffix in a prepositional phrase, and the joining of a
// phrase's words into one slot with the class codes pulled back to match.
#include "rules/en_fi/chain/segment_2/segment_rules.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain::segment_2 {

namespace {

/// The table slot of the genitive: plural (2) or singular (1).
int Genitive_Form(const Engine& e) {
    return e.PluralFlag > 0 ? 2 : 1;
}

/// A rendering in "nen" takes "sen" for the last three letters (nainen -> naisen).
void Take_Sen_For_Nen(Engine& e, int form) {
    if (!holds([&] { return LastChars(Tgt(e, e.TargetIndex), 3) == "nen"sv; })) return;
    e.InflectionTable.set(form, "sen");
    e.InflectionCut = 3;
}

/// Slot `k` becomes slot k, the separator after it and the current word joined; the current word
/// moves back to slot `k`.
void Join_Into(Engine& e, int k) {
    const int i = e.TargetIndex;
    assign(TgtRef(e, k), [&] { return Tgt(e, k) + Tgt(e, k + 1) + Tgt(e, i); });
    e.TargetIndex = k;
}

/// Every "9098" in `ClassCodes` at a code boundary becomes "9890".
void Swap_Preposition_And_Possessive_Codes(Engine& e) {
    for (int p = FindClassCode(e.ClassCodes, Seq<code::Preposition, code::Possessive>); p > 0;
         p = FindClassCode(e.ClassCodes, Seq<code::Preposition, code::Possessive>))
        MidSet(e.ClassCodes, p, 4, Seq<code::Possessive, code::Preposition>);
}

/// The suffix a possessive word gives its noun: the noun's last letter and "ni", "si", "mme" or
/// "n"; "" for a word that is no possessive.
std::string Possessive_Suffix(const std::string& possessive, const std::string& noun) {
    if (InWords<" my ">(possessive)) return Right(noun, 1) + "ni";
    if (InWords<" your ">(possessive)) return Right(noun, 1) + "si";
    if (InWords<" our ">(possessive)) return Right(noun, 1) + "mme";
    if (InWords<" his her its their ">(possessive)) return Right(noun, 1) + "n";
    return {};
}

/// A noun or adjective after an article ("61") or an "of" link ("91"): its genitive, joined with
/// a noun before it, and the phrase put before the postposition or the head noun when the clause
/// ends with it.
Flow Noun_After_Article_Or_Of(Engine& e) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    bool applies = false;
    if ((LastCode(e) == code::OfLink || LastCode(e) == code::Article) &&
        (e.WordClass < cls::Verb || e.WordClass == cls::Adjective))
        applies = true;
    if ((CodesEndIn(e, Seq<code::OfLink, code::Noun>) || CodesEndIn(e, Seq<code::Article, code::Noun>)) &&
        e.WordClass < cls::Verb)
        applies = true;
    if (CodesEndIn(e, Seq<code::Article, code::Noun>) && holds([&] { return Src(e, j - 1) != " "sv; }))
        applies = false;
    if (!applies) return Flow::GoOn;

    Fill_Slot(e, i, kNominalParts);
    const int n = Genitive_Form(e);
    Capitalise_Like(e, i, Src(e, j));
    Take_Sen_For_Nen(e, n);
    // A word as long as the cut takes the tail whole (talo -> talon); only a cut longer than the
    // word leaves it as it is.
    if (Len(Tgt(e, i)) >= e.InflectionCut) Become_Form(e, i, n);
    if (LastCode(e) == code::Noun)
        Join_Into(e, i - 2);
    else
        EmitCode(e, code::Noun);
    if (CodesEndIn(e, Seq<code::Article, code::Noun>) && Punctuation_Follows(e)) {
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i) + " " + Tgt(e, i - 2); });
        e.TargetIndex -= 2;
        Cut_Codes(e, 4, code::Adverbial);
    }
    if (CodesEndIn(e, Seq<code::OfLink, code::Noun>) && Punctuation_Follows(e)) {
        assign(TgtRef(e, i - 4), [&] { return Tgt(e, i) + " " + Tgt(e, i - 4); });
        e.TargetIndex -= 4;
        Cut_Codes(e, 6, code::Adverbial);
    }
    return Flow::Leave;
}

/// A noun that starts a phrase: capital, plural, and joined with an adjective or noun before it.
Flow Noun_Starting_A_Phrase(Engine& e) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const std::string last(LastCode(e));
    if (!(last == code::Adjective || last == code::Noun || last == code::Adverbial || i == 1))
        return Flow::GoOn;
    if (e.WordClass >= cls::Verb) return Flow::GoOn;
    // Searched at code boundaries: "0919" holds no "91".
    for (const std::string_view code :
         {code::OfLink, code::Article, Seq<code::Preposition, code::Noun>, code::Possessive})
        if (FindClassCode(e.ClassCodes, code) > 0) return Flow::GoOn;

    if (!Src(e, j).empty()) Capitalise_Like(e, i, Src(e, j));
    if (e.PluralFlag > 0) {
        Fill_Slot(e, i, kNominalParts);
        Become_Form(e, i, 3);
    }
    if (last == code::Adjective || last == code::Noun) {
        SetCode(e, i - 2, code::Noun);
        Join_Into(e, i - 2);
        return Flow::Leave;
    }
    EmitCode(e, code::Noun);
    return Flow::Leave;
}

/// A noun after an English preposition ("90"), which still stands untranslated in its slot: the
/// noun takes the preposition's case ending, a following "and"/"or" joins it, and a preposition
/// that nothing else needs is dropped.
Flow Noun_After_Preposition(Engine& e) {
    const int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    int p = 0;
    if (LastCode(e) == code::Preposition && !holds([&] { return EndsWith(Src(e, j), "est"); }) &&
        (e.WordClass < cls::Verb || e.WordClass == cls::Adjective))
        p = i - 2;
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass < cls::Verb) p = i - 4;
    if (p == 0) return Flow::GoOn;

    Capitalise_Like(e, i, Src(e, j));
    if (e.GenitiveMarks.get(i) > 0) {
        Fill_Slot(e, i, kNominalParts);
        Become_Form(e, i, Genitive_Form(e));
        Capitalise_Like(e, i, Src(e, j));
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }
    std::string ending, result;
    attempt([&] { Attach_Case_Ending(e, TgtRef(e, i), ending, p, result); });
    Capitalise_Like(e, i, Src(e, j));
    assign(TgtRef(e, i), [&] { return Left(Tgt(e, i), Len(Tgt(e, i)) - e.InflectionCut) + result; });
    if (holds([&] { return InWords<" and ">(Src(e, j + 2)); })) {
        attempt([&] { TgtRef(e, i) += " ja"; });
        j += 2;
    }
    if (holds([&] { return InWords<" or ">(Src(e, j + 2)); })) {
        attempt([&] { TgtRef(e, i) += " tai"; });
        j += 2;
    }
    if (Punctuation_Follows(e)) SetCode(e, p, code::Adverbial);
    if (LastCode(e) == code::Noun)
        Join_Into(e, i - 2);
    else
        EmitCode(e, code::Noun);
    // The word moves to the slot of the last code.
    const std::string word = Tgt(e, i);
    attempt([&] { TgtRef(e, i) = ""; });
    e.TargetIndex = Len(e.ClassCodes) - 1;
    attempt([&] { TgtRef(e, i) = word; });
    if (holds([&] {
            return IsCasePreposition(e, Tgt(e, i - 2)) &
                   ((j + 2 >= e.SourceLast) | IsCasePreposition(e, Src(e, j + 2)));
        }))
        attempt([&] { TgtRef(e, i - 2) = ""; });
    return Flow::Leave;
}

/// Possessive, preposition and noun ("989001") before a word that is no noun: the suffix on the
/// noun, the possessive's slot emptied, the noun and the current word moved back.
void Possessive_Suffix_In_Phrase(Engine& e) {
    const int& i = e.TargetIndex;
    std::string suffix;
    assign(suffix, [&] { return Possessive_Suffix(Tgt(e, i - 4), Tgt(e, i - 2)); });
    attempt([&] { TgtRef(e, i - 2) += suffix; });
    attempt([&] { TgtRef(e, i - 6) = ""; });
    assign(TgtRef(e, i - 4), [&] { return Tgt(e, i - 2); });
    assign(TgtRef(e, i - 2), [&] { return Tgt(e, i); });
    e.TargetIndex -= 2;
    Cut_Codes(e, 6, code::Adverbial);
}

} // namespace

Flow Apply_Genitive_And_Noun_Phrase_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;

    // Possessor tagged "g1" before a preposition and this noun: the noun's genitive after it.
    if (e.GenitiveMarks.get(i) == 1 && e.WordClass < cls::Verb &&
        CodesEndIn(e, Seq<code::Preposition, code::Noun>) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        Fill_Slot(e, i, kNominalParts);
        assign(TgtRef(e, i - 2), [&] {
            return Tgt(e, i - 2) + Join_Separator(e, i - 1) + Table_Form(e, Tgt(e, i), Genitive_Form(e));
        });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // A past verb after a verb and a noun: its passive participle in -na/-nä, as an adverbial.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass == cls::Verb && e.Tense == 1 &&
        e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        Fill_Slot(e, i, kVerbParts);
        const std::string ending = holds([&] { return LastChars(Tgt(e, i), 1) == "a"sv; }) ? "na" : "n\xE4";
        e.InflectionTable.set(3, e.InflectionTable.get(3) + ending);
        Become_Form(e, i, 3);
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    // An English genitive "king's", "kings'": the Finnish genitive singular or plural, tagged.
    if (holds([&] { return EndsWith(Src(e, j), "'s") | EndsWith(Src(e, j), "s'"); })) {
        Fill_Slot(e, i, kNominalParts);
        e.PluralFlag = holds([&] { return EndsWith(Src(e, j), "s'"); }) ? 1 : 0;
        const int n = Genitive_Form(e);
        Capitalise_Like(e, i, Src(e, j));
        Take_Sen_For_Nen(e, n);
        Become_Form(e, i, n);
        SetTag(e, i, tag::Genitive);
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    if (Noun_After_Article_Or_Of(e) == Flow::Leave) return Flow::Leave;

    // A verb after "ole": the perfect.
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 1 &&
        holds([&] { return InStr(Tgt(e, i - 2), " ole ") > 0; }))
        e.Tense = 2;

    // A noun after a numeral: its partitive singular joined to the numeral.
    if (LastCode(e) == code::Adjective && e.WordClass < cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Make_Partitive_Singular(e);
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
        e.TargetIndex -= 2;
        Cut_Codes(e, 2, code::Noun);
        return Flow::Leave;
    }

    // A word of another class after "X of Y": the phrase Y X as an adverbial before it.
    if (CodesEndIn(e, Seq<code::OfLink, code::Noun>) && e.WordClass > cls::ProperNoun) {
        assign(TgtRef(e, i - 6), [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 6); });
        assign(TgtRef(e, i - 4), [&] { return Tgt(e, i); });
        e.TargetIndex -= 4;
        Cut_Codes(e, 6, code::Adverbial);
    }

    // A word of another class after an article or postposition and its noun: the phrase joined.
    if (CodesEndIn(e, Seq<code::Article, code::Noun>) && e.WordClass > cls::ProperNoun) {
        assign(TgtRef(e, i - 4),
               [&] { return Tgt(e, i - 2) + Tgt(e, i - 3) + Tgt(e, i - 4) + Tgt(e, i - 1); });
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i); });
        e.TargetIndex -= 2;
        Cut_Codes(e, 4, code::Adverbial);
    }

    if (Noun_Starting_A_Phrase(e) == Flow::Leave) return Flow::Leave;

    // A preposition before a possessive: the possessive first, as Finnish puts it.
    if (CodesEndIn(e, Seq<code::Preposition, code::Possessive>)) {
        std::string before;
        assign(before, [&] { return Tgt(e, i - 4); });
        assign(TgtRef(e, i - 4), [&] { return Tgt(e, i - 2); });
        assign(TgtRef(e, i - 2), [&] { return before; });
        Swap_Preposition_And_Possessive_Codes(e);
    }

    // A noun after a preposition and before an English genitive: the noun's genitive.
    if (LastCode(e) == code::Preposition && e.WordClass < cls::Verb &&
        holds([&] { return EndsWith(Src(e, j + 2), "'s") | EndsWith(Src(e, j + 2), "s'"); })) {
        Fix_Target_Case_And_Number(e);
        Fill_Slot(e, i, kNominalParts);
        Become_Form(e, i, Genitive_Form(e));
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }

    if (Noun_After_Preposition(e) == Flow::Leave) return Flow::Leave;

    if (CodesEndIn(e, Seq<code::Possessive, code::Preposition, code::Noun>) && e.WordClass > cls::ProperNoun)
        Possessive_Suffix_In_Phrase(e);

    // A word of another class after a preposition and its noun: the noun takes the
    // preposition's slot, the phrase an adverbial.
    if (CodesEndIn(e, Seq<code::Preposition, code::Noun>) && e.WordClass > cls::ProperNoun) {
        assign(TgtRef(e, i - 4), [&] { return Tgt(e, i - 2); });
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i); });
        e.TargetIndex -= 2;
        Cut_Codes(e, 4, code::Adverbial);
    }

    // A noun after a verb: its genitive, or its partitive plural when plural.
    if (LastCode(e) == code::Verb && e.WordClass < cls::Verb) {
        Capitalise_Like(e, i, Src(e, j));
        Fill_Slot(e, i, kNominalParts);
        Become_Form(e, i, e.PluralFlag > 0 ? 4 : 1);
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain::segment_2

// Detaching a leading preposition: a Finnish case ending became an English preposition at the
// head of the current target ("in house"); English wants it before the whole noun phrase, so it
// moves into `PendingWord`. On the way the neighbouring slots are tidied.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

constexpr WordList kArticles = " a an the ";
constexpr WordList kPossessives = " my your our their his her its ";

/// The previous slot takes the current one: Tgt(i-2) = Tgt(i-2) & joint & Tgt(i), i two back.
void JoinIntoPrevious(Engine& e, const std::string& joint) {
    const int i = e.TargetIndex;
    AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + joint + Tgt(e, i); });
    e.TargetIndex = i - 2;
}

/// A trailing preposition of the previous slot, `n` characters with its blank, becomes a comma.
void TrailingPrepositionToComma(Engine& e, int n) {
    const int k = e.TargetIndex - 2;
    if (holds([&] {
            return (Tgt(e, k) != "about") & (InStr(e.EnglishCasePrepositions, Right(Tgt(e, k), n) + " ") > 0);
        }))
        AssignW(e, k, [&] { return Left(Tgt(e, k), Len(Tgt(e, k)) - n) + ","; });
}

} // namespace

void Detach_Leading_Preposition(Engine& e) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    const auto cur = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const std::string& list = e.EnglishCasePrepositions;

    // Only a target headed by a preposition, or a single word, is taken up.
    if (!HeadIn(list, cur())) return;

    // "to be a teacher": "to be" is pending, the article goes.
    bool detached = false;
    for (const std::string_view lead : {"to be a ", "to be an ", "to be the "}) {
        if (StartsWith(cur(), lead)) {
            e.PendingWord = "to be";
            set(WithoutFirst(cur(), Len(lead)));
            detached = true;
        }
    }
    if (StartsWith(cur(), "to be more ")) {
        e.PendingWord = "to be";
        set(WithoutFirst(cur(), 6));
        detached = true;
    }
    // "a bit" + "to be ..." join.
    if (detached && i > 2 && holds([&] { return Tgt(e, i - 2) == "bit"; })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    if (detached) return;

    // After a numeral the noun is plural. A sentence's first words have no numeral before them.
    if (i > 2 && LastCodeIs(e, code::Adjective) && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
        e.PluralFlag = 0;
    }
    // "with" pending before "on ...": the earlier "with " becomes "on ".
    if (e.PreviousPendingWord == "with" && StartsWith(cur(), "on ") && i > 2)
        AssignW(e, i - 2, [&] { return Replace(Tgt(e, i - 2), "with ", "on "); });
    // A third-person possessive suffix: the previous noun is no genitive attribute.
    if (LastCodeIs(e, code::Noun) && InWords<" nsa ns\xE4 ">(LastChars(Src(e, j), 3)) &&
        holds([&] { return G(e, i - 2) > 0; })) {
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    if (i > 2 && holds([&] { return (Tag(e, i - 2) == tag::None) & (G(e, i - 2) > 0); })) SetG(e, i - 2, 0);
    // After a consumed slot a genitive attribute ends its phrase with a comma.
    if (LastCodeIs(e, code::Consumed) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        ClearTag(e, i - 2);
        SetTgt(e, i - 1, ", ");
    }
    // "paljon" + comparative translative: "to be much more".
    if (StartsWith(cur(), "to be ") && InWords<" mmaksi mm\xE4ksi ">(LastChars(Src(e, j), 6)) &&
        InStr(cur(), " more ") == 0 && holds([&] { return Src(e, j - 2) == "paljon"; })) {
        set(WithoutFirst(cur(), 6));
        SetTgt(e, i - 2, "to be much more");
        return;
    }
    // Genitive + translative: "to be the" moves before the genitive noun.
    if (LastCodeIs(e, code::Noun) && StartsWith(cur(), "to be ") && e.WordClass == cls::Other &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) | (e.PreviousPendingWord == "to be"); })) {
        for (const std::string_view lead : {"to be a ", "to be an ", "to be the ", "to be "}) {
            if (StartsWith(cur(), lead)) {
                set(WithoutFirst(cur(), Len(lead)));
                break;
            }
        }
        AssignW(e, i - 2, [&] { return "to be the " + Tgt(e, i - 2); });
        e.WordClass = cls::Noun;
        e.PendingWord.clear();
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
        return;
    }
    {
        std::string w = cur();
        if (!w.empty()) w[0] = LCaseChar(w[0]);
        set(w);
    }
    if (!LastCodeIs(e, code::Adjective) && StartsWith(cur(), "to be ")) return;
    if (StartsWith(cur(), "to have ")) return;
    // After a multi-word preposition the previous slot is consumed.
    if (e.WordClass < cls::Verb && e.PreviousWordClass == cls::Phrase) SetCode(e, i - 2, code::Consumed);
    // A capitalised noun after a lower-case genitive: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, j)) &&
        holds([&] { return BeginsLower(Tgt(e, i - 2)) & (G(e, i - 2) > 0); }))
        SetCode(e, i - 2, code::Consumed);
    if (StartsWith(cur(), "to be ") && !EndsWith(Src(e, j), "ksi")) return;
    // Translative "to be ...": "to be" is pending, an article after it goes.
    if (StartsWith(cur(), "to be ")) {
        e.PendingWord = "to be";
        set(WithoutFirst(cur(), 6));
        if (PositionOf(cur(), ' ') > 0 && InWords<kArticles>(FirstWord(cur())))
            set(WithoutFirst(cur(), PositionOf(cur(), ' ')));
        if (LastCodeIs(e, code::Adjective) && holds([&] { return EndsWith(Tgt(e, i - 2), "ly"); }))
            SetTag(e, i - 2, tag::Genitive);
        e.WordClass = cls::Noun;
        return;
    }

    // The preposition itself.
    int p = PositionOf(cur(), ' ');
    if (InStr(list, " " + LCase(Left(cur(), p))) > 0 || StartsWith(cur(), "with "))
        assign(e.PendingWord, [&] { return LCase(Left(cur(), p - 1)); });
    // The same preposition as the previous word's, before a capitalised word: a phrase of its own.
    if (LastCodeIs(e, code::Noun) && !e.PendingWord.empty() && e.PreviousPendingWord == e.PendingWord &&
        BeginsUpper(Src(e, j)) && holds([&] { return BeginsLower(Src(e, j - 2)); })) {
        SetTag(e, i, tag::Prepositional);
        EmitCode(e, code::Noun);
        return;
    }
    // A preposition left at the end of the previous slot ("house in") becomes a comma.
    if (i > 2 && holds([&] {
            return !EndsWith(Tgt(e, i - 2), " by") & !EndsWith(Tgt(e, i - 2), " of") &
                   (!LastCodeIs(e, code::Verb));
        })) {
        TrailingPrepositionToComma(e, 3);
        TrailingPrepositionToComma(e, 4);
        TrailingPrepositionToComma(e, 5);
        if (holds([&] { return EndsWith(Tgt(e, i - 2), "interest"); }))
            AssignW(e, i - 2, [&] { return Tgt(e, i - 2) + ","; });
    }
    set(WithoutFirst(cur(), p));
    // "three" + "from ten": "three out of ten".
    if (LastCodeIs(e, code::Adjective) && e.PendingWord == "from" && IsNumberWord(e, cur()) &&
        holds([&] { return IsNumberWord(e, Tgt(e, i - 2)); })) {
        set("out of " + cur());
        e.PendingWord.clear();
        e.WordClass = cls::Adjective;
        return;
    }
    // A degree word before an adjective marks it as its attribute.
    if (LastCodeIs(e, code::Adjective) &&
        holds([&] { return InWords<" badly much really extremely ">(Tgt(e, i - 2)); })) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // "in my house": the possessive goes with the preposition ("in my"), an article after it goes.
    p = PositionOf(cur(), ' ');
    if (p > 0 && InStr(kPossessives, " " + Left(cur(), p)) > 0) {
        const std::string old_pending = e.PendingWord;
        e.PendingWord = e.PendingWord + " " + Left(cur(), p - 1);
        set(WithoutFirst(cur(), p));
        if (InStr(kArticles, " " + Left(cur(), p)) > 0) set(WithoutFirst(cur(), p));
        assign(p, [&] { return PositionOf(Tgt(e, i - 2), ' '); });
        if (i > 2 && p > 0 && holds([&] { return Left(Tgt(e, i - 2), p - 1) == old_pending; })) {
            AssignW(e, i - 2, [&] { return WithoutFirst(Tgt(e, i - 2), p); });
            SetG(e, i - 2, 1);
            SetTag(e, i - 2, tag::Genitive);
        }
    }
    if (p > 0 && InStr(kArticles, " " + Left(cur(), p)) > 0) set(WithoutFirst(cur(), p));
    // An intensifier before a pending preposition phrase.
    if (!e.PendingWord.empty() && i > 2 &&
        holds([&] { return InWordsLower<" extremely completely ">(Tgt(e, i - 2)); })) {
        SetG(e, i - 2, 1);
        SetTag(e, i - 2, tag::Genitive);
    }
    // "about" + a number: one numeral slot.
    if (LastCodeIs(e, code::Adjective) && i > 2 &&
        holds([&] { return InWordsLower<" under over about almost nearly ">(Tgt(e, i - 2)); })) {
        JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Numeral);
        return;
    }
    // Genitive before a noun in a case with a preposition: the genitive noun is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && InList(list, e.PendingWord) &&
        EndsWith(e.CurrentSourceWord, "n") && holds([&] {
            return (PositionOf(Tgt(e, i - 4), ' ') == 0) & !StartsWith(Tgt(e, i - 4), "is ") &
                   (Tag(e, i - 2) == tag::Genitive);
        }))
        SetCode(e, i - 2, code::Consumed);
    // Genitive noun + noun with a preposition: "X's Y".
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && !e.PendingWord.empty() && InList(list, e.PendingWord) &&
        i > 2 && holds([&] {
            return !InList(e.FinnishCaseEndings, LastChars(Src(e, j), 3)) & (Tag(e, i - 2) == tag::Genitive);
        })) {
        const std::string genitive = holds([&] { return e.SubjectPlural > 0; }) ? "'" : "'s";
        JoinIntoPrevious(e, genitive + " ");
        SetG(e, i, 0);
        ClearTag(e, i);
        DropCodes(e);
    }
    if (e.PendingWord == "from" && i > 2 && holds([&] { return InStr(Tgt(e, i - 2), " of the ") > 0; }))
        e.PendingWord.clear();
    e.WordClass = cls::Noun;
    e.PluralFlag = 0;
    if (IsNumberWord(e, cur())) e.WordClass = cls::Adjective;
    // The word after a number word is plural.
    if (j == e.NumberFollowerIndex) {
        e.PluralFlag = 1;
        Make_Plural_Form(e);
    }
    e.NumberFollowerIndex = IsNumberWord(e, cur()) ? j + 2 : 0;
    if (!LastCodeIs(e, code::Adjective)) return;
    // A number word after a numeral: one numeral slot ("twenty" + "three").
    if (IsNumberWord(e, cur()) && i > 2 && holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        JoinIntoPrevious(e, e.TargetWords.get(i - 1));
        DropCodes(e);
        ClearTag(e, i);
    }
}

} // namespace ombrix

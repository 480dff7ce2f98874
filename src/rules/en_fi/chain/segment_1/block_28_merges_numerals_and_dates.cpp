// Chain rules, twenty-eighth block: a possessor with "is" before a verb as the auxiliary, a noun
// moved before an article-coded word, day numbers with their month or weekday, a numeral with
// its noun in the partitive, a participle in the genitive before its noun, the tense kept for the
// next word, and a few fixed word choices.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

struct Rewrite {
    std::string_view from;
    std::string_view to;
};

/// A possessor before "is" and a verb and the auxiliary it becomes (minulla is tehty: olen tehty).
constexpr Rewrite kPossessorAsAuxiliary[] = {
    {"minulla", "olen"},
    {"teill\xE4", "olet"},
    {"meill\xE4", "olemme"},
};

/// The current slot joined after the slot two back; the last code goes with it.
void Join_Into_Previous(Engine& e) {
    const int i = e.TargetIndex;
    attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
    e.TargetIndex -= 2;
    assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
}

} // namespace

Flow Apply_Merge_Numeral_And_Date_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    auto no_genitive = [&](int k) { return holds([&] { return e.GenitiveMarks[k] == 0; }); };

    if (i > 4 && e.WordClass == cls::Verb && e.Tense > 1 && e.PendingWord.empty()) {
        call.Work.clear();
        for (const Rewrite& r : kPossessorAsAuxiliary)
            if (holds([&] { return (Tgt(e, i - 2) == "is"sv) & (LowerCaseIs(Tgt(e, i - 4), r.from)); })) call.Work = r.to;
        if (!call.Work.empty()) {
            attempt([&] { TgtRef(e, i - 4) = call.Work; });
            attempt([&] { TgtRef(e, i - 2) = Tgt(e, i); });
            e.TargetIndex -= 2;
            assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
        }
    }

    // A noun after an article-coded word goes before it.
    if (CodesEndIn(e, Seq<code::Article, code::Noun>) && e.WordClass > cls::ProperNoun &&
        e.PreviousPendingWord.empty()) {
        attempt([&] { TgtRef(e, i - 4) = Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        attempt([&] { TgtRef(e, i - 2) = ""; });
        SetCodes(e, i - 4, Seq<code::Adverbial, code::Adverbial>);
    }

    // A genitive tag the word before no longer needs.
    if (CodesEndIn(e, code::Noun) && e.PendingWord.empty() && e.WordClass < cls::Verb && no_genitive(i) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }) && no_genitive(i - 2))
        SetTag(e, i - 2, tag::None);

    // on 5 May: the day number and the month in one slot, "on" dropped.
    if (CodesEndIn(e, Seq<code::Preposition, code::Adjective>) &&
        holds([&] { return InList(LCase(e.MonthDayNames), LCase(Src(e, j))); }) &&
        holds([&] { return ((Val(Tgt(e, i - 2)) > 0)) & (Val(Tgt(e, i - 2)) < 32); })) {
        Join_Into_Previous(e);
        SetTag(e, i, tag::None);
        if (holds([&] { return Tgt(e, i - 2) == "on"sv; })) attempt([&] { TgtRef(e, i - 2) = ""; });
    }

    // (From the second source word on: a bracket passed through before the first word gives it
    // target slots before it, and the read of the word before would fault there.)
    if (i > 2 && j > 2 && (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) &&
        holds([&] { return (Val(Src(e, j - 2)) > 0); }))
        SetTag(e, i - 2, tag::Numeral);

    // A numeral and its noun: the noun in the partitive singular in the numeral's slot.
    call.Number = 0;
    if (i > 2 && e.WordClass < cls::Verb && no_genitive(i) && holds([&] { return Tgt(e, i - 1) == " "sv; }))
        call.Number = 1;
    if (i > 2 && e.WordClass == cls::Adjective &&
        holds([&] { return (LastChars(word(), 2) != "ly"sv) & (Tgt(e, i - 1) == " "sv); }) && no_genitive(i))
        call.Number = 1;
    if (e.PendingWord.empty() && call.Number > 0 && no_genitive(i) &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        Make_Partitive_Singular(e);
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
        e.TargetIndex -= 2;
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::None);
        return Flow::Leave;
    }

    // A past participle before its noun after a preposition: the genitive, in the noun's slot.
    if (CodesEndIn(e, Seq<code::Preposition, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && no_genitive(i) && e.PastFormIndex == 3) {
        if (holds([&] { return LastChars(Tgt(e, i - 2), 3) == "ttu"sv; }))
            attempt([&] { TgtRef(e, i - 2) = Left(Tgt(e, i - 2), Len(Tgt(e, i - 2)) - 2) + "un"; });
        if (holds([&] { return LastChars(Tgt(e, i - 2), 3) == "tty"sv; }))
            attempt([&] { TgtRef(e, i - 2) = Left(Tgt(e, i - 2), Len(Tgt(e, i - 2)) - 2) + "yn"; });
        Join_Into_Previous(e);
    }

    e.PastFormIndex = e.Tense;

    // The subjects of a plural verb: "of" after its object is "from".
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        no_genitive(i) && e.SubjectPlural > 0 && holds([&] { return Src(e, j + 2) == "of"sv; }))
        attempt([&] { e.SourceWords[j + 2] = "from"; });

    if (CodesEndIn(e, Seq<code::Verb, code::OfLink>) && e.WordClass != cls::Verb && e.PendingWord.empty()) {
        attempt([&] { TgtRef(e, i - 2) = "from"; });
        SetCode(e, i - 2, code::Preposition);
    }

    if (CodesEndIn(e, code::Pronoun) && e.WordClass == cls::Verb &&
        holds([&] { return LowerCaseIs(Src(e, j - 2), "he"); }))
        attempt([&] { TgtRef(e, i - 2) = "h\xE4n"; });
    if (i > 2 && e.WordClass == cls::Verb && holds([&] { return Tgt(e, i - 2) == "mik\xE4"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "joka"; });
    if (holds([&] { return Src(e, j) == "Polish"sv; })) {
        attempt([&] { TgtRef(e, i) = "puolalainen"; });
        e.WordClass = cls::Adjective;
    }

    // Where does he live?: the question needs no mark of its own.
    if (j > 4 && holds([&] { return Src(e, e.SourceLast) == "?"sv; }) &&
        holds([&] { return InWords<" do does ">(Src(e, j - 2)); }) &&
        holds([&] { return InWordsLower<" what where when which why how ">(Src(e, 1)); })) {
        attempt([&] { e.SourceWords[e.SourceLast] = ""; });
        SetTag(e, i - 2, tag::None);
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

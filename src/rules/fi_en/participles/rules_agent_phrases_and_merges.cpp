// Participle phrases, second block: guards for auxiliaries, genitives and separators, agent
// phrases in "by", relative clauses of two to four words, and the two merges that keep the
// current word for the calling stage.
#include "rules/fi_en/participles/participle_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::participles {

Flow Rules_R42_To_R78(Engine& e, int& Fired) {
    int i = 0;
    int s = 0;
    const auto at = [&] {
        i = e.TargetIndex;
        s = e.SourceIndex;
    };

    // A dash after the word, or a bare "and".
    at();
    if (holds([&] { return (Src(e, s + 1) == "- ") | (Tgt(e, i) == "and"); })) return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass > cls::ProperNoun) return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && !e.PreviousPendingWord.empty()) return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        return Leave();
    // A genitive current word after an auxiliary and a verb: the verb is consumed.
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && holds([&] { return G(e, i) > 0; })) {
        Recode(e, i - 2);
        return Leave();
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return Tag(e, i - 6) == tag::None; }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
        holds([&] { return Tag(e, i - 8) == tag::None; }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
        holds([&] { return G(e, i) > 0; })) {
        Recode(e, i - 4);
        return Leave();
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && holds([&] { return Starts(e, i - 4, "was "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Tag(e, i - 4) == tag::Genitive; }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>)) {
        if (holds([&] { return Starts(e, i - 4, "were "); })) return Leave();
        if (holds([&] { return Tag(e, i - 4) == tag::None; })) return Leave();
    }

    // An agent phrase in "by" after a noun: "N done by the X". Only with single blanks between.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>)) {
        if (holds([&] { return !((Tgt(e, i - 3) == " ") & (Tgt(e, i - 1) == " ")); })) return Leave();
        if (holds([&] { return Has(e, i - 4, "'s "); })) return Leave();
        if (holds([&] { return Ends(e, i - 2, " by"); })) {
            Fix(e);
            Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " the " + Tgt(e, i - 4); });
            if (Collapse(e, Fired, i, i - 4, 6) == Flow::Leave) return Flow::Leave;
        }
    }

    // Genitives and past auxiliaries before an auxiliary run.
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return Tag(e, i - 6) == tag::Genitive; }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
        holds([&] { return Tag(e, i - 8) == tag::Genitive; }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return InWords<" was were ">(Tgt(e, i - 4)); }) &&
        holds([&] { return Tag(e, i - 6) != tag::Prepositional; }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return Ends(e, i - 4, " been"); }) &&
        holds([&] { return Tag(e, i - 6) != tag::Prepositional; }))
        return Leave();

    // A singular noun makes "are" singular.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.PluralFlag == 0 &&
        holds([&] { return Starts(e, i - 2, "are "); }))
        ReplaceIn(e, i - 2, "are ", "is ");

    // "... been" auxiliary and a verb: "N has been done X".
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return Ends(e, i - 4, " been"); }) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return G(e, i) == 0; })) {
        Fix(e);
        Put(e, i - 6,
            [&] { return Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 6); });
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // Four words before the current one become a relative clause; the current word stays.
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>)) {
        Fix(e);
        Put(e, i - 8, [&] {
            return Tgt(e, i - 2) + " which " + Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " the " + Tgt(e, i - 8);
        });
        if (Shift(e, i, i - 8, 6) == Flow::Leave) return Flow::Leave;
    }
    // Three words before the current one become one phrase; the current word stays.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>)) {
        Fix(e);
        Put(e, i - 6, [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        if (Shift(e, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // An auxiliary and a verb after a noun: "N has done the X", the auxiliary agreeing.
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; })) {
        Fix(e);
        if (holds([&] { return Tgt(e, i - 4) == "have"; }) && e.PluralFlag == 0) SetTgt(e, i - 4, "has");
        if (holds([&] { return Tgt(e, i - 4) == "has"; }) && e.PluralFlag > 0) SetTgt(e, i - 4, "have");
        Put(e, i - 6,
            [&] { return Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " the " + Tgt(e, i - 6); });
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // A prepositional phrase and a participle: "N (which) done in X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); })) {
        std::string joint = " ";
        if (holds([&] { return Starts(e, i - 2, "to have "); })) {
            joint = " which ";
            ReplaceIn(e, i - 2, "to have ", "");
        }
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + joint + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 4, 6) == Flow::Leave) return Flow::Leave;
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::PastParticiple>); })) {
        Fix(e);
        Put(e, i - 6,
            [&] { return Tgt(e, i - 2) + " " + Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // A genitive after a merged phrase and a "to have" infinitive: "N which has done the X".
    at();
    if (Codes(e, Seq<code::Verb, code::Noun, code::Consumed>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) > 0; }) && holds([&] { return Starts(e, i - 2, "to have "); })) {
        ReplaceIn(e, i - 2, "to have ", "");
        const std::string joint = e.PluralFlag == 0 ? " which has " : " which have ";
        Fix(e);
        if (holds([&] { return Tgt(e, i - 4) == "have"; }) && e.PluralFlag == 0) SetTgt(e, i - 4, "has");
        Put(e, i - 4, [&] { return Tgt(e, i) + joint + Tgt(e, i - 2) + " the " + Tgt(e, i - 4); });
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; })) {
        Fix(e);
        Put(e, i - 8, [&] {
            return Tgt(e, i - 2) + " " + Tgt(e, i) + " " + Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " " +
                   Tgt(e, i - 8);
        });
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 8, 8) == Flow::Leave) return Flow::Leave;
    }

    // A prepositional phrase and a past form: the article helper runs on the current word (it may
    // join a coordinated noun) but its article is not used.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::SimplePast>); })) {
        Fix(e);
        int slot = i;
        std::string article;
        Choose_Article_For_Slot(e, slot, article);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 6) == Flow::Leave) return Flow::Leave;
    }

    // A plain word and a participle: "N which done the X" ("N is done the X" after "is").
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && e.PendingWord.empty() &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>); })) {
        Fix(e);
        std::string joint = " which ";
        if (holds([&] { return Starts(e, i - 2, "is "); })) joint = " ";
        Put(e, i - 4, [&] { return Tgt(e, i) + joint + Tgt(e, i - 2) + " the " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // Perfect and past auxiliaries that are no participle.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Tag(e, i - 4) != tag::Prepositional; })) {
        if (holds([&] { return Starts(e, i - 2, "has "); })) return Leave();
        if (holds([&] { return Starts(e, i - 2, "have "); })) return Leave();
    }
    at();
    if (i == 5) {
        if (holds([&] { return Starts(e, i - 4, "has "); })) return Leave();
        if (holds([&] { return Starts(e, i - 4, "have "); })) return Leave();
        if (holds([&] { return Starts(e, i - 4, "was "); })) return Leave();
        if (holds([&] { return Starts(e, i - 4, "were "); })) return Leave();
    }
    // Separators other than a single blank.
    at();
    if (holds([&] { return Tgt(e, i - 1) != " "; })) return Leave();
    at();
    if (holds([&] { return Tgt(e, i - 3) != " "; })) return Leave();
    at();
    if (e.WordClass == cls::Adjective && !e.PreviousPendingWord.empty()) return Leave();
    at();
    if (Codes(e, Seq<code::Verb, code::Noun>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::PastParticiple, tag::Genitive>); })) {
        Recode(e, i - 2);
        return Leave();
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Starts(e, i - 2, "has ") & !Starts(e, i - 2, "has been "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Starts(e, i - 2, "had ") & !Starts(e, i - 2, "had been "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Starts(e, i - 2, "have ") & !Starts(e, i - 2, "have been "); }))
        return Leave();

    // A plural partitive participle in -neita: "N which done X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.PluralFlag > 0 &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>); }) &&
        holds([&] { return SourceEndsIn(e, s - 2, 5, " neita neit\xe4 "); })) {
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " which " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    return Flow::GoOn;
}

} // namespace ombrix::participles

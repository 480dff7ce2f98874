// Participle phrases, first block: the guards at the start of a sentence, a genitive before a
// postposition, the -ing and past forms that are not restructured, and the first relative clauses
// and "by" phrases built from a genitive, a participle and the current noun.
#include "rules/fi_en/participles/participle_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::participles {

Flow Rules_R1_To_R41(Engine& e, int& Fired) {
    int i = 0;
    int s = 0;
    const auto at = [&] {
        i = e.TargetIndex;
        s = e.SourceIndex;
    };

    // A genitive with a participle three words back: not an attribute of the current word.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Genitive, tag::PastParticiple>); }))
        return Leave();

    // A perfect auxiliary after a plain participle: the auxiliary is consumed; a plural -ut/-yt
    // participle stays as it is. At the sentence's first words the reads before slot 1 count as
    // met, so the procedure ends there.
    at();
    if (holds([&] {
            return Codes(e, Seq<code::Noun, code::Verb>) &
                   Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>);
        })) {
        if (holds([&] { return Starts(e, i - 2, "have ") | Starts(e, i - 2, "has "); })) {
            Recode(e, i - 2);
            return Leave();
        }
        if (holds([&] { return SourceEndsIn(e, s - 2, 2, " ut yt ") & (e.PluralFlag > 0); })) return Leave();
    }

    // Too few words before the current one for any pattern.
    at();
    if (i < 4) return Leave();

    // A name followed by another capitalised word.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return BeginsUpper(Src(e, s)); }))
        if (holds([&] { return BeginsUpper(Src(e, s + 2)); })) return Leave();

    // An auxiliary run that ends in a passive participle or in "been".
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>)) {
        if (holds([&] { return Tags(e, i - 8, Seq<tag::None, tag::None, tag::PastParticiple, tag::None>); }))
            return Leave();
        if (holds([&] { return Ends(e, i - 6, " been"); })) return Leave();
    }

    // A genitive before a postposition: "talon takana" -> "behind the house".
    at();
    if (e.WordClass < cls::ProperNoun && holds([&] { return (G(e, i) > 0) & (Src(e, s + 1) == " "); }) &&
        holds([&] { return InList(e.FinnishPostpositions, Src(e, s + 2)); })) {
        LookUpNext(e, s);
        if (e.WordFound > 0) {
            e.WordClass = cls::Noun;
            Put(e, i, [&] { return Tgt(e, i + 1) + " the " + Tgt(e, i); });
            e.TargetIndex = i;
            e.SourceIndex = s;
            MoveOn(e, 2);
            SetG(e, i, 0);
            if (LastCode(e) == code::Consumed && holds([&] { return Starts(e, i - 2, "to have "); })) {
                ReplaceIn(e, i - 2, "to have ", "");
                SetCode(e, i - 2, code::Verb);
                SetTag(e, i - 2, tag::PastParticiple);
            }
        }
    }

    // Progressive and past verb forms before the current word are not participle attributes.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Starts(e, i - 2, "is ") & Ends(e, i - 2, "ing"); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return !Has(e, i - 2, " being ") & Starts(e, i - 2, "is ") & Has(e, i - 2, "ing "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Starts(e, i - 2, "are ") & Ends(e, i - 2, "ing"); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Starts(e, i - 2, "are ") & Has(e, i - 2, "ing "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Has(e, i - 2, " been "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Starts(e, i - 2, "was "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Starts(e, i - 2, "were "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::SimplePast>); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::None>); }))
        return Leave();

    // A plural noun makes "is" plural.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return Starts(e, i - 2, "is "); }))
        ReplaceIn(e, i - 2, "is ", "are ");

    // Two words back: "been", a progressive, or a past participle.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>)) {
        if (holds([&] { return Has(e, i - 4, " been "); })) return Leave();
        if (holds([&] { return Starts(e, i - 4, "is ") & Ends(e, i - 4, "ing"); })) return Leave();
        if (holds([&] { return Starts(e, i - 4, "is ") & Has(e, i - 4, "ing "); })) return Leave();
        if (holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::SimplePast>); })) return Leave();
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::None, tag::PastParticiple>); }) &&
        e.WordClass < cls::Verb)
        return Leave();

    // A participle in "by" followed by a genitive: "the X's N done by the Y".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & Ends(e, i - 4, " by"); })) {
        if (e.PluralFlag == 0) {
            Put(e, i - 2, [&] { return Tgt(e, i - 2) + "'s"; });
        } else {
            Fix(e);
            Put(e, i - 2, [&] { return Tgt(e, i - 2) + "'"; });
        }
        Put(e, i - 6,
            [&] { return Tgt(e, i - 2) + " " + Tgt(e, i) + " " + Tgt(e, i - 4) + " the " + Tgt(e, i - 6); });
        CommaIfBlank(e, s);
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // A sentence of five words before the current one: the whole clause into the first slot.
    at();
    if (AllCodes(e, Seq<code::Noun, code::Noun, code::Auxiliary, code::Verb, code::Adjective>) &&
        e.WordClass < cls::Verb && e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        Left(e.WordTags, 8) == Seq<tag::Prepositional, tag::None, tag::None, tag::PastParticiple>) {
        if (e.PluralFlag > 0) Fix(e);
        if (e.PluralFlag == 0 && holds([&] { return Tgt(e, i - 6) == "have"; })) SetTgt(e, i - 6, "has");
        Put(e, 1, [&] {
            return Tgt(e, i - 2) + " " + Tgt(e, i) + " which " + Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " " +
                   Tgt(e, i - 8) + " " + Tgt(e, i - 10);
        });
        Comma(e, s);
        e.TargetIndex = 1;
        BlankTags(e, 1, 10);
        e.ClassCodes = code::Consumed;
        return Fire(Fired);
    }

    // An auxiliary, a participle and an adjective before the current noun.
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        holds([&] { return Tags(e, i - 8, Seq<tag::None, tag::None, tag::PastParticiple>); })) {
        if (e.PluralFlag > 0) Fix(e);
        if (e.PluralFlag == 0 && holds([&] { return Tgt(e, i - 6) == "have"; })) SetTgt(e, i - 6, "has");
        Put(e, i - 8, [&] {
            return Tgt(e, i - 2) + " " + Tgt(e, i) + " which " + Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " " +
                   Tgt(e, i - 8);
        });
        if (Collapse(e, Fired, i, i - 8, 8) == Flow::Leave) return Flow::Leave;
    }

    // A sentence of four words: genitive, auxiliary, participle, genitive, current noun.
    at();
    if (AllCodes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        Left(e.WordTags, 8) == Seq<tag::Genitive, tag::None, tag::PastParticiple, tag::Genitive>) {
        Fix(e);
        Put(e, i - 8, [&] {
            return Tgt(e, i) + " of " + Tgt(e, i - 2) + " " + Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " the " +
                   Tgt(e, i - 8);
        });
        if (Collapse(e, Fired, i, i - 8, 8) == Flow::Leave) return Flow::Leave;
    }

    // A word with a possessive suffix: the verb before it is consumed.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        InStr(" nsa ns\xe4 ", " " + Right(e.CurrentSourceWord, 3) + " ") > 0) {
        Recode(e, i - 2);
        return Leave();
    }

    // A genitive before a word in " by": that word is a participle.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Genitive, tag::None>); }))
        if (holds([&] { return Ends(e, i - 2, " by"); })) SetTag(e, i - 2, tag::PastParticiple);

    // "been" after a prepositional phrase: "N which had been the X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); }))
        if (holds([&] { return Tgt(e, i - 2) == "been"; })) {
            Fix(e);
            Put(e, i - 4,
                [&] { return Tgt(e, i) + " which had " + Tgt(e, i - 2) + " the " + LCase(Tgt(e, i - 4)); });
            if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
        }

    // A genitive agent and a participle in "by": "N done by the X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && holds([&] {
            return Tags(e, i - 4, Seq<tag::Genitive, tag::PastParticiple>) & Ends(e, i - 2, " by");
        })) {
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " the " + LCase(Tgt(e, i - 4)); });
        CommaIfBlank(e, s);
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // A genitive agent and a participle: "the N which has done the X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Genitive, tag::PastParticiple>); })) {
        Fix(e);
        std::string joint = " which has ";
        if (holds([&] { return Starts(e, i - 2, "has ") | Starts(e, i - 2, "have "); })) joint = " which ";
        Put(e, i - 4,
            [&] { return "the " + Tgt(e, i) + joint + Tgt(e, i - 2) + " the " + LCase(Tgt(e, i - 4)); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // A plain word and a participle in "by": "N done by the X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>) & Ends(e, i - 2, " by"); })) {
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " the " + LCase(Tgt(e, i - 4)); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // A numeral three words back counts as an adjective.
    at();
    if (Codes(e, Seq<code::Consumed, code::Noun, code::Verb>) &&
        holds([&] { return Tag(e, i - 6) == tag::Numeral; }))
        SetCode(e, i - 6, code::Adjective);

    // Negated verbs are not restructured (a "ha..." auxiliary may carry its own "not").
    at();
    if (holds([&] { return !Starts(e, i - 2, "ha") & Has(e, i - 2, " not "); })) return Leave();
    at();
    if (holds([&] { return !Starts(e, i - 4, "ha") & Has(e, i - 4, " not "); })) return Leave();
    at();
    if (holds([&] { return !Starts(e, i - 2, "ha") & Ends(e, i - 2, " not"); })) return Leave();
    at();
    if (holds([&] { return !Starts(e, i - 4, "ha") & Ends(e, i - 4, " not"); })) return Leave();
    at();
    if (e.TargetIndex > 6 && holds([&] { return !Starts(e, i - 6, "ha"); }) &&
        Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
        holds([&] { return Has(e, i - 6, "not"); }))
        return Leave();

    // A genitive before a verb that is no "by" participle; untagged words; "to" infinitives.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & !Ends(e, i - 2, " by"); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::None>); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Starts(e, i - 2, "to "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>)) {
        if (holds([&] { return Tag(e, i - 2) != tag::None; })) return Leave();
        if (holds([&] { return Starts(e, i - 4, "to "); })) return Leave();
    }

    // An adjective or number before a prepositional phrase and a participle.
    at();
    if (Codes(e, Seq<code::Adjective, code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); })) {
        if (holds([&] { return Tag(e, i - 6) == tag::Numeral; })) e.PluralFlag = 1;
        Fix(e);
        ReplaceIn(e, i, "the ", "");
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + LCase(Tgt(e, i - 4)); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // A genitive, an auxiliary, a participle and a genitive: "Y which has done the X".
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb, code::Noun>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::PastParticiple, tag::None>); })) {
        if (e.SubjectPlural > 0 && holds([&] { return Tgt(e, i - 6) == "has"; })) SetTgt(e, i - 6, "have");
        Fix(e);
        Put(e, i - 8, [&] {
            return Tgt(e, i - 2) + " which " + Tgt(e, i - 6) + " " + Tgt(e, i - 4) + " the " +
                   LCase(Tgt(e, i - 8));
        });
        if (Collapse(e, Fired, i, i - 8, 8) == Flow::Leave) return Flow::Leave;
    }

    // A sentence of three words: a prepositional phrase, a participle, a noun, the current word.
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && e.PendingWord.empty() &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::None>); })) {
        Fix(e);
        Put(e, i - 6, [&] {
            return Tgt(e, i - 2) + " " + Tgt(e, i) + " " + Tgt(e, i - 4) + " the " + LCase(Tgt(e, i - 6));
        });
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    return Flow::GoOn;
}

} // namespace ombrix::participles

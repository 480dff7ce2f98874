// Participle phrases, middle block: attributes before their noun become "which", "which has" and
// "of the" phrases; a number or a name joins the next word; small agreement repairs; and the
// guards for -ing forms, "would" and "to" forms, names, coordination and punctuation.
#include "rules/fi_en/participles/participle_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::participles {

namespace {

/// The current translation begins with a digit; an empty one counts as a digit too.
bool StartsWithDigit(std::string_view w) {
    // Only the first character is looked at, so "3", "3rd" and "3 cats" all pass while "about 3"
    // does not.
    return InStr("0123456789", Left(w, 1)) > 0;
}

} // namespace

// Rules run in order and share the engine's slots, codes and tags. The current word is in slot i,
// earlier words in i - 2, i - 4 and i - 6, and the separators in the odd offsets between. Leave
// ends the whole rule list, not just this block. A rule that only repairs text falls through, so
// later rules see its result; moving a rule therefore changes what the ones below it match.
Flow Rules_Middle(Engine& e, int& Fired) {
    int i = 0;
    int s = 0;
    // Both indices are read anew before a rule, because an earlier rule may have joined words and
    // moved them. Without this the offsets below would point at the wrong slots.
    const auto at = [&] {
        i = e.TargetIndex;
        s = e.SourceIndex;
    };

    // A genitive after a merged phrase and a "to be" participle: "N done in X".
    at();
    // The genitive counts here only when something other than a single blank follows it, so a word
    // that owns the next one is not taken as the end of the phrase.
    if (Codes(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb &&
        holds([&] { return (G(e, i) > 0) & (Src(e, s + 1) != " "); }) && holds([&] {
            // The single & evaluates both of its sides, so all these slots are read even when the
            // first test fails; && would read fewer.
            return (Tag(e, i - 4) == tag::Prepositional) & Starts(e, i - 2, "to be ") &
                   EndsWith(Src(e, s - 2), "n");
        })) {
        Fix(e);
        // The infinitive marker has to go before the slots are joined. With "in Finland", "to be
        // sold" and "car" in the three slots, slot i - 4 becomes "car sold in Finland".
        ReplaceIn(e, i - 2, "to be ", "");
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    at();
    // No class code is tested, so a noun such as "building" in slot i - 2 ends the list just as an
    // -ing verb form does.
    if (holds([&] { return Ends(e, i - 2, "ing"); })) return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) && holds([&] {
            return Tags(e, i - 6, Seq<tag::None, tag::None>) | Tags(e, i - 6, Seq<tag::None, tag::Genitive>);
        }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Ends(e, i - 4, "ing"); }))
        return Leave();

    // A "by" participle whose genitive agrees with the source word's final "n": "N done the X".
    at();
    {
        // The flag is set in two of the four cases: no final "n" with a zero mark, or a final "n"
        // with a mark above zero. A source word "talon" with mark 1 in slot i - 4 agrees; with
        // mark 0 it does not.
        bool agrees = false;
        if (holds([&] { return !EndsWith(Src(e, s - 2), "n") & (G(e, i - 4) == 0); })) agrees = true;
        if (holds([&] { return EndsWith(Src(e, s - 2), "n") & (G(e, i - 4) > 0); })) agrees = true;
        if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Ends(e, i - 2, " by"); }) && agrees) {
            ReplaceIn(e, i - 2, " by", "");
            Fix(e);
            Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
            if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
        }
    }

    // Two capitalised words in a row: a name.
    at();
    // The separator must be exactly one blank: "Matti Virtanen" leaves here, while two capitalised
    // words with ", " between them go on.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return BeginsUpper(Src(e, s)); }))
        if (holds([&] { return (Src(e, s + 1) == " ") & BeginsUpper(Src(e, s + 2)); })) return Leave();

    // A prepositional phrase and a past form before an adjective: "A N done in X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::SimplePast, tag::None>); })) {
        Fix(e);
        Put(e, i - 6, [&] {
            // The adjective and the noun keep the separator they had, taken from slot i - 1, so a
            // comma or hyphen between them survives. "red", "car", "sold" and "in Finland" give
            // "red car sold in Finland".
            return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6);
        });
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    at();
    // Mid takes two characters, the width of one tag, from the front of WordTags, so this test
    // does not count back from i as the Tag calls do.
    if (AllCodes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb &&
        e.PluralFlag > 0 && Mid(e.WordTags, 1, 2) == tag::None)
        return Leave();

    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::None, tag::PastParticiple>); })) {
        Fix(e);
        // The auxiliary in slot i - 4 goes before the participle in i - 2, as English needs:
        // "car", "has been", "sold", "in Finland" become "car has been sold in Finland".
        Put(e, i - 6,
            [&] { return Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 6); });
        CommaIfBlank(e, s);
        if (Collapse(e, Fired, i, i - 6, 4) == Flow::Leave) return Flow::Leave;
    }

    // Three words, a participle in the middle: "the A N which done the X".
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::PastParticiple, tag::None>); })) {
        Fix(e);
        // Slots "problem", "caused", "big", "storm" (i - 6 up to i) give "the big storm which
        // caused the problem".
        Put(e, i - 6, [&] {
            return "the " + Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " which " + Tgt(e, i - 4) + " the " +
                   Tgt(e, i - 6);
        });
        CommaIfBlank(e, s);
        if (Collapse(e, Fired, i, i - 6, 4) == Flow::Leave) return Flow::Leave;
    }
    at();
    // The adjective's own tag is not tested here, unlike in the similar rule above, which wants
    // tag::None in slot i - 2 as well.
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::SimplePast>); })) {
        Fix(e);
        Put(e, i - 6, [&] {
            return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6);
        });
        if (Collapse(e, Fired, i, i - 6, 4) == Flow::Leave) return Flow::Leave;
    }

    // A number joins the next word when that is a noun or a name: "3 kissaa" -> "3 cats".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && StartsWithDigit(e.TargetWords.get(i)) &&
        holds([&] { return Src(e, s + 1) == " "; })) {
        // The lookup works on the shared engine state: afterwards WordFound and WordClass speak of
        // the next word, and its translation is read from slot i + 1.
        LookUpNext(e, s);
        if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) {
            e.WordFound = 0;
            e.TargetIndex = i;
        }
        // A next word whose class lies above ProperNoun has had WordFound cleared just before, so
        // it fails this test and the number stays alone.
        if (e.WordFound > 0) {
            Put(e, i, [&] { return Tgt(e, i) + " " + Tgt(e, i + 1); });
            // Both indices go back to the number's own position before MoveOn steps over the
            // joined word. There is no return, so the rules below work on the joined text.
            e.TargetIndex = i;
            e.SourceIndex = s;
            MoveOn(e, 2);
        }
    }

    at();
    // Six characters is the length of "to be " with its blank, so "To be sold" passes and "to
    // bear" does not.
    if (AllCodes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::Prepositional>); }) &&
        holds([&] { return LowerCaseIs(Left(Tgt(e, i - 4), 6), "to be "); }) && e.PreviousTense == 2) {
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " the " + Tgt(e, i - 4); });
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // A plural noun makes "is" plural.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.PluralFlag > 0 &&
        holds([&] { return Starts(e, i - 2, "is ") & !Ends(e, i - 2, "ing"); }))
        ReplaceIn(e, i - 2, "is ", "are ");

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && !e.PendingWord.empty())
        return Leave();
    at();
    // Noun, verb and current word have two separators between them, at s - 1 and s - 3, and both
    // must be a single blank. The next rule covers one word more and so checks s - 5 too.
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return !((Src(e, s - 1) == " ") & (Src(e, s - 3) == " ")); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        holds([&] { return !((Src(e, s - 1) == " ") & (Src(e, s - 3) == " ") & (Src(e, s - 5) == " ")); }))
        return Leave();
    at();
    if (holds([&] { return Starts(e, i - 2, "would "); })) return Leave();
    at();
    // A genitive followed by a single blank belongs to the word still to come, so nothing is
    // rebuilt around it yet.
    if (holds([&] { return (G(e, i) > 0) & (Src(e, s + 1) == " "); })) return Leave();

    // "is waited" is the Finnish "odotetaan": "is expected".
    at();
    // The whole slot has to match, so a longer text such as "is waited for" is not touched.
    if (holds([&] { return Tgt(e, i - 2) == "is waited"; })) {
        SetTgt(e, i - 2, "is expected");
        if (e.PluralFlag > 0) ReplaceIn(e, i - 2, "is ", "are ");
    }
    at();
    // "are waited" can come from the plural repair above, which has by then already changed "is
    // waited" for a plural noun after noun and verb codes.
    if (holds([&] { return Tgt(e, i - 2) == "are waited"; })) SetTgt(e, i - 2, "are expected");

    // A name joins a capitalised next word: "Matti Virtanen".
    at();
    if (holds([&] { return (Src(e, s + 1) == " ") & BeginsUpper(Tgt(e, i)) & BeginsUpper(Src(e, s + 2)); }) &&
        holds([&] { return LCase(Tgt(e, i)) == LCase(Src(e, s)); })) {
        LookUpNext(e, s);
        // Unlike in the number rule, the class of the next word is not tested; being found is
        // enough for the join.
        if (e.WordFound > 0) {
            Fix(e);
            Put(e, i, [&] { return Tgt(e, i) + " " + Tgt(e, i + 1); });
            e.TargetIndex = i;
            e.SourceIndex = s;
            MoveOn(e, 2);
        }
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && holds([&] { return Tag(e, i - 2) == tag::SimplePast; }))
        return Leave();

    // A genitive, a "by" participle and a genitive: "the X of the Y done by Z".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && !e.PendingWord.empty() && holds([&] {
            return Tags(e, i - 6, Seq<tag::Genitive, tag::PastParticiple, tag::Genitive>) &
                   Ends(e, i - 4, " by");
        })) {
        // Order matters, because the second Put reads slot i - 2 as this one leaves it. With "in"
        // pending and slots "Matti", "built by", "house", "roof", the first step gives "in roof of
        // the house" and the second "in roof of the house built by Matti".
        Put(e, i - 2, [&] { return e.PendingWord + " " + Tgt(e, i) + " of the " + Tgt(e, i - 2); });
        Put(e, i - 6, [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && holds([&] {
            return Tags(e, i - 6, Seq<tag::Genitive, tag::PastParticiple, tag::Genitive>) &
                   Ends(e, i - 4, " by");
        })) {
        // The same two steps without the pending word: "roof of the house", then "roof of the
        // house built by Matti".
        Put(e, i - 2, [&] { return Tgt(e, i) + " of the " + Tgt(e, i - 2); });
        Put(e, i - 6, [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        holds([&] { return Tag(e, i - 4) == tag::None; }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.PendingWord == "as") return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.PreviousPendingWord == "as") return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::PastParticiple, tag::None>); }) &&
        e.WordClass < cls::Verb) {
        // The text stays as it is; only the code of the verb in slot i - 4 is changed before the
        // list ends, so the word is no longer read as a verb.
        Recode(e, i - 4);
        return Leave();
    }

    // A prepositional phrase, a "to have" participle and a genitive: "X which has done A N".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && e.PendingWord.empty() && holds([&] {
            return Tags(e, i - 6, Seq<tag::Prepositional, tag::PastParticiple, tag::Genitive>) &
                   Starts(e, i - 4, "to have ");
        })) {
        // "to have " is cut because the joint brings its own "has" or "have", chosen by the
        // current noun's number. Slots "in Finland", "to have lived", "Matti's", "brother" first
        // give "Matti's brother", then "Matti's brother which has lived in Finland".
        ReplaceIn(e, i - 4, "to have ", "");
        const std::string joint = e.PluralFlag > 0 ? " which have " : " which has ";
        Fix(e);
        Put(e, i - 2, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i); });
        Put(e, i - 6, [&] { return Tgt(e, i - 2) + joint + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // The first three words of a sentence become one clause in slot i - 2, emptied in place; the
    // current word stays.
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::PastParticiple, tag::None>); })) {
        Put(e, i - 2, [&] { return Tgt(e, i - 2) + " which " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        // Codes are two characters wide and words two slots apart, so a slot number is also a
        // position in ClassCodes. With i = 7, the six characters from position 1 belong to slots
        // 1, 3 and 5.
        attempt([&] { MidSet(e.ClassCodes, i - 6, 6, Seq<code::Consumed, code::Consumed, code::Consumed>); });
        BlankTags(e, i - 6, 6);
        SetTgt(e, i - 1, ", ");
        // These slots may be emptied only now, since the clause in slot i - 2 was built from their
        // text.
        SetTgt(e, i - 4, "");
        SetTgt(e, i - 6, "");
        return Leave();
    }

    at();
    if (holds([&] { return Tag(e, i - 2) == tag::VerbWithObject; })) return Leave();
    at();
    // This comes before the tag tests below, so a form such as "made by" counts as a participle
    // there whatever tag it had.
    if (holds([&] { return Ends(e, i - 2, " by"); })) SetTag(e, i - 2, tag::PastParticiple);
    at();
    // Only the first character of the two-character tag is compared, so different tags that begin
    // with "p" pass alike.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Left(Tag(e, i - 2), 1) != "p"; }))
        return Leave();

    // The same preposition pending twice: "in the N which done in X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); }) &&
        e.WordClass < cls::Verb && !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord) {
        Fix(e);
        Put(e, i - 4, [&] {
            return e.PendingWord + " the " + Tgt(e, i) + " which " + Tgt(e, i - 2) + " " + Tgt(e, i - 4);
        });
        SetG(e, i - 4, 0);
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // A genitive before a postposition after a "to have" participle: a noun phrase coded "01".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return G(e, i) > 0; }) &&
        holds([&] { return InList(e.FinnishPostpositions, Src(e, s + 2)); }) && holds([&] {
            return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>) &
                   Starts(e, i - 2, "to have ");
        })) {
        Fix(e);
        // The longer prefix must go first. "to have been sold" becomes "sold"; in the other order
        // "been sold" would remain.
        ReplaceIn(e, i - 2, "to have been ", "");
        ReplaceIn(e, i - 2, "to have ", "");
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        // This rule closes the phrase by hand instead of through Collapse. Slot i - 4 becomes the
        // current one, and the two codes of the noun and verb give way to a single noun code, so
        // codes and slots match again.
        e.TargetIndex = i - 4;
        DropCodes(e, 2);
        EmitCode(e, code::Noun);
        SetG(e, i - 4, 1);
        return Fire(Fired);
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::None, tag::PastParticiple>); }) &&
        e.WordClass < cls::Verb && holds([&] { return G(e, i) == 0; })) {
        Fix(e);
        Put(e, i - 6, [&] {
            return "the " + Tgt(e, i) + " which " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 6);
        });
        SetG(e, i - 6, 0);
        Comma(e, s);
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); }) &&
        e.WordClass < cls::Verb && e.GenitiveMarks.get(i) > 0 && Src(e, s + 1) != " " &&
        holds([&] { return Ends(e, i - 2, " by"); })) {
        Fix(e);
        ReplaceIn(e, i - 2, " by", "");
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        // Slot i - 4 now holds the whole phrase, and a zero mark keeps later G tests from taking
        // it for an owner.
        SetG(e, i - 4, 0);
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // Names: two capitalised words.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return BeginsUpper(Src(e, s)); }))
        if (holds([&] { return StartsWith(Src(e, s + 1), " ") & BeginsUpper(Src(e, s + 2)); }))
            return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) &&
        holds([&] { return BeginsUpper(Src(e, s)); }))
        if (holds([&] { return StartsWith(Src(e, s + 1), " ") & BeginsUpper(Src(e, s + 2)); })) {
            Recode(e, i - 2);
            return Leave();
        }

    at();
    // No class codes are required, so this also reaches words that the earlier noun and verb
    // repair passed over.
    if (e.PluralFlag > 0 && holds([&] { return Starts(e, i - 2, "is "); }))
        ReplaceIn(e, i - 2, "is ", "are ");
    at();
    // The rules that turn "to be " and "to have " forms into attributes stand above, so an
    // infinitive that is still here is left as it is.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Starts(e, i - 2, "to "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PluralFlag > 0 &&
        holds([&] { return Starts(e, i - 2, "become "); }))
        return Leave();
    at();
    // The tag has to go before the rules below compare slot i - 4 with tag::None, which a numeral
    // would not match.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Tag(e, i - 4) == tag::Numeral; }))
        ClearTag(e, i - 4);
    at();
    // Of this tag pair only the "by" forms go on: "written by" continues, plain "written" ends the
    // list.
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>) & !Ends(e, i - 2, " by"); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::SimplePast>) & Has(e, i - 4, " "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::SimplePast>); }))
        return Leave();
    at();
    // The bound makes sure that slot i - 6 exists: slots start at 1, so i = 7 is the first index
    // that reaches back three words.
    if (e.TargetIndex > 6 && Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::PastParticiple>) & !Ends(e, i - 4, " by"); }))
        return Leave();

    // An adjective after a "by" participle joins the current noun, which is then the word in
    // slot i - 2; the rules after this one count from there.
    at();
    if (Codes(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return Ends(e, i - 4, " by"); })) {
        // With i = 7, "long" in slot 5 and "letter" in slot 7 become "long letter" in slot 5. The
        // next at() then gives i = 5, and the participle in slot 3 is again at i - 2. The
        // adjective's code is dropped with it, so noun, verb, adjective now reads as noun, verb.
        Put(e, i - 2, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i); });
        MoveTo(e, i - 2);
        DropCodes(e, 1);
    }

    // "its" after an owner of known gender.
    at();
    if (holds([&] { return Starts(e, i - 4, "its "); }) && e.Possessive == "his")
        ReplaceIn(e, i - 4, "its ", "his ");
    at();
    if (holds([&] { return Starts(e, i - 4, "its "); }) && e.Possessive == "her")
        ReplaceIn(e, i - 4, "its ", "her ");

    at();
    // The guards above end the list for this same tag pair, but they ran before the adjective
    // merge, when the codes still ended in an adjective. A merged "long letter" after "Matti" and
    // "written by" gives "long letter written by Matti".
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && e.PendingWord.empty() &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::SimplePast>); })) {
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return (Tag(e, i - 4) == tag::MovedPreposition) & (Code(e, i - 4) == code::Noun); }))
        return Leave();
    at();
    // Finnish forms such as "myytiin" (was sold) are finite passives and no attributes, so the
    // noun after them is not pulled in front.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return EndsWith(Src(e, s - 2), "iin"); }))
        return Leave();
    at();
    // "ja" is "and" and "tai" is "or": the noun is the first of a pair, and moving it alone would
    // split the pair.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return InWords<" ja tai ">(Src(e, s + 2)); }))
        return Leave();
    at();
    // The earlier separator guard saw a longer code run before the adjective merge, so merged
    // words meet this test on noun and verb codes only here.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Src(e, s - 1) != " "; })) {
        Recode(e, i - 2);
        return Leave();
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Src(e, s - 3) != " "; })) {
        Recode(e, i - 2);
        return Leave();
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Starts(e, i - 2, "has "); }) &&
        e.PluralFlag > 0)
        ReplaceIn(e, i - 2, "has ", "have ");
    at();
    // A partitive made by adding "ta" straight to the entry key, as "maa" gives "maata", is no
    // subject for the participle.
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>); }) &&
        Src(e, s) == e.CurrentEntryKey + "ta")
        return Leave();
    at();
    // The front vowel form of the same ending, as in "työtä". The byte \xe4 is "ä" in Latin-1, so
    // the comparison relies on source words in that one-byte encoding.
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>); }) &&
        Src(e, s) == e.CurrentEntryKey + "t\xe4")
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::SimplePast>) | (Tag(e, i - 4) == tag::None); }))
        return Leave();
    // After an inessive -massa participle the verb is consumed.
    at();
    // Five is the length of both listed endings: "lukemassa" is compared by "massa" and
    // "tekemässä" by "mässä".
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return SourceEndsIn(e, s - 2, 5, " massa m\xe4ss\xe4 "); })) {
        Recode(e, i - 2);
        return Leave();
    }

    // The caller goes on with the first closing block, which sees the slots, codes and tags as the
    // rules above have left them.
    return Flow::GoOn;
}

} // namespace ombrix::participles

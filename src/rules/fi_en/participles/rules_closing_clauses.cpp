// Participle phrases, closing rules (first half): the verb phrase made to agree and tidied
// ("to", "is being", "has become ill with"), refusals, "by" and "which" clauses that close the
// pattern, and the next word joined to the current noun.
#include "rules/fi_en/participles/participle_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::participles {

// Tests the words in front of the current one against a run of patterns and folds a match into a
// single earlier slot in English order, head noun first. Words sit two slots apart with their
// separators between them, and the code and tag strings use two characters per word. Clauses run
// strictly in order on shared engine state, so an early rewrite of the verb decides which later
// pattern matches. A refusal returns at once and keeps the edits already made. After a fold,
// control either leaves or falls through to the clauses below with the state the fold left.
Flow Rules_Closing_First(Engine& e, int& Fired) {
    int i = 0;
    int s = 0;
    // Called again before each clause because the one before may have moved the engine's indexes;
    // joining the next word, for instance, leaves the source index further on. Stale copies would
    // make the offsets below point at the wrong words.
    const auto at = [&] {
        i = e.TargetIndex;
        s = e.SourceIndex;
    };

    // Verb phrase tidying.
    at();
    // Comes first so that the tests below see the bare verb: "to build" loses three characters and
    // becomes "build".
    if (holds([&] { return Starts(e, i - 2, "to "); }))
        Put(e, i - 2, [&] { return WithoutFirst(Tgt(e, i - 2), 3); });
    at();
    if (holds([&] { return Starts(e, i - 2, "is "); }) && e.PreviousTense == 2)
        ReplaceIn(e, i - 2, "is ", "is being ");
    at();
    if (holds([&] { return Starts(e, i - 2, "are "); }) && e.PreviousTense == 2)
        ReplaceIn(e, i - 2, "are ", "are being ");
    at();
    // This also catches the "being" put in just above, so "is being built" goes on only behind a
    // prepositional phrase. The single & makes both reads happen, and a read before slot 1 counts
    // as met, so a verb with no word in front of it leaves here too.
    if (holds([&] { return Has(e, i - 2, " being ") & (Tag(e, i - 4) != tag::Prepositional); }))
        return Leave();
    at();
    // The preposition has to be on the verb before any fold, because the folds put the genitive
    // word straight after it: "which has become ill with the X".
    if (holds([&] { return (Tgt(e, i - 2) == "has become ill") & (Tag(e, i - 4) == tag::Genitive); }))
        Put(e, i - 2, [&] { return Tgt(e, i - 2) + " with"; });
    at();
    if (holds([&] { return (Tgt(e, i - 2) == "have become ill") & (Tag(e, i - 4) == tag::Genitive); }))
        Put(e, i - 2, [&] { return Tgt(e, i - 2) + " with"; });

    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::None, tag::None>); }))
        return Leave();
    at();
    // With "as" still pending, the refusal further down would end the procedure for a verb without
    // " by", and the folds that ask for an empty pending word could not match.
    if (AllCodes(e, Seq<code::Noun, code::Verb>) && e.PendingWord == "as") e.PendingWord.clear();
    at();
    // With neither word tagged, nothing marks the verb as a participle, so the pair is left as it
    // stands.
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::None>); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::SimplePast>); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.SubjectPlural > 0 && e.PluralFlag > 0) return Leave();
    at();
    // Three codes take six characters, so a longer string means more words stand before this
    // pattern. The auxiliary fold below therefore meets this pattern only when it is the whole
    // code string.
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && Len(e.ClassCodes) > 6) return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return G(e, i) == 0; }) &&
        e.PendingWord.empty()) {
        // An untagged word followed by "has done" reads as a subject with its own verb, and
        // folding it behind the current noun would turn the sentence round.
        if (holds([&] {
                return Starts(e, i - 2, "has ") & Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>);
            }) ||
            holds([&] {
                return Starts(e, i - 2, "have ") & Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>);
            }))
            return Leave();
    }

    // A prepositional phrase, an auxiliary and a participle: "N which has done in X".
    at();
    if (Codes(e, Seq<code::Noun, code::Auxiliary, code::Verb>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::None, tag::PastParticiple>); })) {
        // Must precede the Put, which copies slot i - 4 into the phrase. With a plural noun, "in
        // X", "has", "worked" gives "N which have worked in X".
        if (holds([&] { return Tgt(e, i - 4) == "has"; }) && e.PluralFlag > 0) SetTgt(e, i - 4, "have");
        Fix(e);
        // Slot i - 6 is both a source and the destination: the new text is built from the old
        // slots first and stored afterwards.
        Put(e, i - 6, [&] {
            return Tgt(e, i) + " which " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 6);
        });
        CommaIfBlank(e, s);
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // Two genitives: the perfect auxiliary goes, and the pattern is not restructured.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.GenitiveMarks.get(i) > 0 &&
        holds([&] { return G(e, i - 4) > 0; })) {
        if (holds([&] { return Starts(e, i - 2, "has "); })) ReplaceIn(e, i - 2, "has ", "");
        return Leave();
    }
    at();
    // From here on, a noun and verb pair with a pending word survives only if the verb ends in "
    // by".
    if (Codes(e, Seq<code::Noun, code::Verb>) && !e.PendingWord.empty() &&
        holds([&] { return !Ends(e, i - 2, " by"); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && Trim(e.WordTags).empty()) return Leave();
    at();
    // The i > 6 test is needed because reads before slot 1 count as met. At i = 5 the offset i - 6
    // is -1, and without the test the clause would refuse a pattern that the code count correction
    // below still has to handle.
    if (i > 6 && Codes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::SimplePast>); }))
        return Leave();
    at();
    if (holds([&] { return Starts(e, i - 2, "to have "); })) ReplaceIn(e, i - 2, "to have ", "");

    // A "by" participle after a noun: "the N done by  X" (the final repairs close the double blank).
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return G(e, i) == 0; }) && holds([&] { return Ends(e, i - 2, " by"); })) {
        Fix(e);
        // The agent in slot i - 4 moves behind " by": "X", "done by", "N" becomes "the N done by",
        // two blanks, "X".
        Put(e, i - 4, [&] { return "the " + Tgt(e, i) + " " + Tgt(e, i - 2) + "  " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 0) == Flow::Leave) return Flow::Leave;
    }

    at();
    // Slots i - 1 and i - 3 are the separators on either side of the previous word. Anything but
    // blanks there, such as a comma, breaks the phrase, so the clauses below can rely on these two
    // being blank.
    if (holds([&] { return Trim(Tgt(e, i - 1)) != ""; })) return Leave();
    at();
    if (holds([&] { return Trim(Tgt(e, i - 3)) != ""; })) return Leave();
    at();
    if (e.WordClass == cls::Adjective) return Leave();
    at();
    // A "by" participle is used as a bare attribute further down: "has done by" becomes "done by".
    if (holds([&] { return Ends(e, i - 2, " by"); })) {
        if (holds([&] { return Starts(e, i - 2, "has "); })) ReplaceIn(e, i - 2, "has ", "");
        if (holds([&] { return Starts(e, i - 2, "have "); })) ReplaceIn(e, i - 2, "have ", "");
    }
    // One code too many for the words before the current one: the last goes.
    at();
    // At i = 5 only slots 1 and 3 hold earlier words, so three codes are one too many. Dropping
    // the last leaves noun and verb, which the two-word clauses below can match, and keeps the
    // next test from reading slot -1.
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && i == 5) DropCodes(e, 1);
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && holds([&] {
            return Tags(e, i - 6, Seq<tag::None, tag::PastParticiple, tag::None>) & Has(e, i - 4, " ");
        }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & Starts(e, i - 4, "was "); }))
        ReplaceIn(e, i - 4, "was ", "were ");

    // The next word joins the current noun when it is a noun or a name.
    at();
    // Slot s + 1 is the blank and s + 2 the candidate word, which must lie before the last source
    // position.
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        s + 2 < e.SourceLast && holds([&] { return Src(e, s + 1) == " "; })) {
        LookUpNext(e, s);
        // A hit of any class above a proper noun is turned down: clearing the found flag skips the
        // join, and the target index goes back to the current noun.
        if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) {
            e.WordFound = 0;
            e.TargetIndex = i;
        }
        if (e.WordFound > 0) {
            e.SourceIndex = s;
            MoveOn(e, 2);
            // The looked-up translation is in slot i + 1. After the join the target index returns
            // to i while the source index stays moved on, so the joined word is not read again.
            Put(e, i, [&] { return Tgt(e, i) + " " + Tgt(e, i + 1); });
            e.TargetIndex = i;
        }
    }

    // An adjective and the current noun before a participle: "the A N which done X".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; })) {
        const bool by = holds([&] { return Ends(e, i - 4, " by"); });
        std::string art;
        // Works on a copy because the article helper takes the word and the article by reference;
        // the word is then written back in case it was changed.
        std::string word = e.TargetWords.get(i - 2);
        Choose_Article_For_Word(e, word, art);
        SetTgt(e, i - 2, word);
        // A source word that differs from its entry key in more than case takes "the" in place of
        // the chosen article. So does a plural after "is", since "a" or "an" cannot stand before
        // it.
        if (LCase(Src(e, s)) != e.CurrentEntryKey) art = "the";
        if (e.PluralFlag > 0 && holds([&] { return Starts(e, i - 4, "is "); })) {
            ReplaceIn(e, i - 4, "is ", "are ");
            art = "the";
        }
        Fix(e);
        if (by) {
            Put(e, i - 6, [&] {
                return art + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " which " + Tgt(e, i - 4) +
                       " " + Tgt(e, i - 6);
            });
            if (Collapse(e, Fired, i, i - 6, 0) == Flow::Leave) return Flow::Leave;
        } else {
            Put(e, i - 6, [&] {
                return art + " " + Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " " + Tgt(e, i - 4) + " " +
                       Tgt(e, i - 6);
            });
            if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
        }
    }

    // A genitive agent after a perfect: "N which done the X".
    at();
    // Has to stand before the later genitive clause, which accepts the same codes and tags without
    // asking for the tense and then leaves without folding.
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Genitive, tag::PastParticiple>); }) &&
        e.WordClass < cls::Verb && e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        e.PreviousTense == 2) {
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " which " + Tgt(e, i - 2) + " the " + Tgt(e, i - 4); });
        CommaIfBlank(e, s);
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }
    at();
    // An -ing form follows its noun directly, without "which": "in the park", "running", "boy"
    // becomes "boy running in the park".
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::Continuous>); }) &&
        e.WordClass < cls::Verb && e.PendingWord.empty() && holds([&] { return G(e, i) == 0; })) {
        Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::Continuous, tag::None>); })) {
        Fix(e);
        // The adjective, its separator and the noun are copied as one unit so that they stay
        // together: "small boy running in the park".
        Put(e, i - 6, [&] {
            return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6);
        });
        if (Collapse(e, Fired, i, i - 6, 6) == Flow::Leave) return Flow::Leave;
    }

    // The first three words: "be" + participle becomes "which has been ...", merged in place
    // with the two slots above emptied; the current word stays.
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::Prepositional, tag::PastParticiple, tag::None>); })) {
        // The noun being described here is the one in slot i - 2, not the current word, so the
        // subject's number is used and not the current plural flag. After the first replacement
        // the text no longer starts with "be ", so the second test cannot fire as well.
        if (holds([&] { return Starts(e, i - 4, "be "); }) && e.SubjectPlural == 0)
            ReplaceIn(e, i - 4, "be ", "which has been ");
        if (holds([&] { return Starts(e, i - 4, "be "); }) && e.SubjectPlural > 0)
            ReplaceIn(e, i - 4, "be ", "which have been ");
        // "in X", "be built", "house" becomes "house which has been built in X" in slot i - 6. The
        // two later slots may be emptied only after this line has read them; since no slot is
        // removed, the index of the current word stays valid.
        Put(e, i - 6, [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        attempt([&] { MidSet(e.ClassCodes, i - 6, 6, Seq<code::Consumed, code::Consumed, code::Consumed>); });
        SetTgt(e, i - 2, "");
        SetTgt(e, i - 4, "");
        return Leave();
    }

    // Whole sentences of two and three words into the first slot.
    at();
    // Two codes mean the earlier words are in slots 1 and 3, hence the fixed numbers. The current
    // word is the head noun this time, so its plural flag picks "has" or "have".
    if (AllCodes(e, Seq<code::Noun, code::Verb>) &&
        Mid(e.WordTags, 1, 4) == Seq<tag::Prepositional, tag::PastParticiple>) {
        Fix(e);
        if (holds([&] { return Starts(e, 3, "been "); }) && e.PluralFlag == 0)
            ReplaceIn(e, 3, "been ", "which has been ");
        if (holds([&] { return Starts(e, 3, "been "); }) && e.PluralFlag > 0)
            ReplaceIn(e, 3, "been ", "which have been ");
        Put(e, 1, [&] { return Tgt(e, i) + " " + Tgt(e, 3) + " " + Tgt(e, 1); });
        // One consumed code stands for the whole joined phrase, matching the target index of 1;
        // the four tag characters of the two folded words are blanked with it.
        e.ClassCodes = code::Consumed;
        e.TargetIndex = 1;
        BlankTags(e, 1, 4);
        return Fire(Fired);
    }
    at();
    // The verb carries no participle tag here, so "be " turns into a plain "is " or "are " and no
    // "which" is added.
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        Mid(e.WordTags, 1, 6) == Seq<tag::Prepositional, tag::None, tag::None>) {
        Fix(e);
        if (holds([&] { return Starts(e, 3, "be "); }))
            ReplaceIn(e, 3, "be ", e.PluralFlag == 0 ? "is " : "are ");
        Put(e, 1, [&] {
            return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6);
        });
        e.TargetIndex = 1;
        e.ClassCodes = code::Consumed;
        BlankTags(e, 1, 6);
        return Fire(Fired);
    }

    // A genitive and a participle: the auxiliaries go, and the pattern is left to the stages.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return G(e, i) == 0; }) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Genitive, tag::PastParticiple>); })) {
        // Only an auxiliary at the very start is cut, so "be done" becomes "done". The words stay
        // in their slots.
        if (holds([&] { return Starts(e, i - 2, "be "); })) ReplaceIn(e, i - 2, "be ", "");
        if (holds([&] { return Starts(e, i - 2, "been "); })) ReplaceIn(e, i - 2, "been ", "");
        if (holds([&] { return Starts(e, i - 2, "has "); })) ReplaceIn(e, i - 2, "has ", "");
        if (holds([&] { return Starts(e, i - 2, "have "); })) ReplaceIn(e, i - 2, "have ", "");
        return Leave();
    }

    // The same preposition pending twice: "in the N which has done X".
    at();
    // Must run before the next clause, which leaves for a noun whenever a word is pending. The
    // pending word is written into the phrase itself, and a plural noun changes "which has" to
    // "which have".
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); }) &&
        !e.PendingWord.empty() && e.PendingWord == e.PreviousPendingWord) {
        std::string joint = "which has";
        if (e.PluralFlag > 0) {
            Fix(e);
            joint = "which have";
        }
        Put(e, i - 4, [&] {
            return e.PendingWord + " the " + Tgt(e, i) + " " + joint + " " + Tgt(e, i - 2) + " " +
                   Tgt(e, i - 4);
        });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && !e.PendingWord.empty())
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>)) {
        // A word before the verb that already ends in "which" or "this" opens a clause of its own,
        // and the verb belongs to that clause.
        if (holds([&] { return Ends(e, i - 4, " which"); }) || holds([&] { return Ends(e, i - 4, " this"); }))
            return Leave();
    }
    // A plural noun makes the auxiliary plural.
    at();
    // Runs before the folds below so that they copy the agreeing form. The change is also recorded
    // in the engine's agreement flag.
    if (e.PluralFlag > 0 && holds([&] { return Starts(e, i - 2, "is "); })) {
        ReplaceIn(e, i - 2, "is ", "are ");
        e.AgreementPlural = 1;
    }
    at();
    if (e.PluralFlag > 0 && holds([&] { return Starts(e, i - 2, "has "); })) {
        ReplaceIn(e, i - 2, "has ", "have ");
        e.AgreementPlural = 1;
    }

    // A prepositional phrase and "is"/"are" + participle, or a plural subject: a noun phrase "01".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; })) {
        bool marked = false;
        // Both "is " and "are " are accepted because a plural noun has just had its "is " changed.
        // "in X", "is built", "house" becomes "house is built in X".
        if (holds([&] {
                return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>) & Starts(e, i - 2, "is ");
            }))
            marked = true;
        if (holds([&] {
                return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>) &
                       Starts(e, i - 2, "are ");
            }))
            marked = true;
        if (e.SubjectPlural > 0 && e.PluralFlag > 0) marked = true;
        if (marked) {
            if (e.PluralFlag > 0) Fix(e);
            Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
            // The noun code is passed along so that the joined phrase can serve as the noun of a
            // later pattern.
            if (Collapse(e, Fired, i, i - 4, 4, code::Noun) == Flow::Leave) return Flow::Leave;
        }
    }

    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        Mid(e.WordTags, 1, 6) == Seq<tag::Prepositional, tag::SimplePast, tag::None>) {
        if (e.PluralFlag > 0) Fix(e);
        Put(e, 1, [&] {
            return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6);
        });
        // With three codes the current word is in slot 7, so i - 6 is slot 1, where the phrase has
        // just been stored.
        MoveTo(e, i - 6);
        e.ClassCodes = code::Consumed;
        BlankTags(e, 1, 6);
        return Fire(Fired);
    }

    // A genitive current word after a genitive agent and a participle: the phrase keeps "g1".
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) > 0; }) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Genitive, tag::PastParticiple>); }) &&
        e.GenitiveMarks.get(i) > 0) {
        if (e.PluralFlag > 0) Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        // The steps are spelled out here because the phrase must stay genitive. Two codes go and
        // one noun code replaces them, and the tags become genitive for slot i - 4 and none for
        // the emptied place after it. At i = 5 these are tag characters 1 to 4.
        e.TargetIndex = i - 4;
        DropCodes(e, 2);
        EmitCode(e, code::Noun);
        attempt([&] { MidSet(e.WordTags, i - 4, 4, Seq<tag::Genitive, tag::None>); });
        return Fire(Fired);
    }

    at();
    // The "to be " is looked for in the phrase at i - 4, not in the verb, whose own leading "to "
    // was cut at the start.
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return G(e, i) == 0; }) && holds([&] {
            return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>) &
                   (LowerCaseIs(Left(Tgt(e, i - 4), 6), "to be "));
        })) {
        if (e.PluralFlag > 0) Fix(e);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    // Also reached after a fold that did not ask to leave, so going on does not mean that nothing
    // was changed.
    return Flow::GoOn;
}

} // namespace ombrix::participles

// Participle phrases, closing rules (second half) and the end of the list: merges that keep the
// current word, whole sentences rebuilt into their first slot, a noun with its participle and
// article, names and postpositions joined with the next word, a lone noun with "the", and the
// refusals after a possessive.
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/fi_en/participles/participle_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::participles {

namespace {

/// The possessives that stop the restructuring when they stand inside T(i-4).
constexpr std::string_view kPossessives[] = {" my ", " your ", " our ", " their ", " his ", " her ", " its "};

/// The next word analysed from the third inflection segment on; the marker tells the later
/// segments that the word being analysed is not the current one.
void AnalyseNextWord(Engine& e) {
    // The flag is raised for this one call only. If it stayed up, later segments analysing the
    // current word would treat it as a look-ahead word.
    e.LookAheadAnalysis = true;
    Analyse_Finnish_Inflection_3(e);
    e.LookAheadAnalysis = false;
}

} // namespace

// The rules run from top to bottom, and the first one that returns ends the pass. Leave() serves
// as a refusal, while Fire or Collapse closes a rewrite. Several rules change a slot, a tag or a
// flag and then fall through, so a rule further down works on the result of those above. Moving a
// rule can therefore change what a later one matches, even when their conditions look unrelated.
Flow Rules_Closing_Second(Engine& e, int& Fired) {
    int i = 0;
    int s = 0;
    // The lambdas below capture i and s by reference, so at() has to run before each rule: an
    // earlier rule may have moved TargetIndex or SourceIndex without returning. Within one rule, i
    // keeps its old value even after the index has moved, and the rules count on that.
    const auto at = [&] {
        i = e.TargetIndex;
        s = e.SourceIndex;
    };

    // Two nouns and a participle before a non-noun: "the N which done the X," and the current word
    // moves down after them.
    const auto merge_keeping_word = [&](const auto& phrase) {
        Put(e, i - 6, phrase);
        // A phrase that would start before slot 1 stops here, before codes, tags or the index are
        // touched. Callers repeat the same test, and when it fails they go on to the next rule
        // instead of leaving.
        if (i - 6 < 1) return;
        DropCodes(e, 3);
        EmitCode(e, code::Consumed);
        // With i = 7, the phrase stands in slot 1, the current word is copied from slot 7 to slot
        // 3, and slot 3 becomes the current one. The index i is still 7 afterwards, which is why
        // the caller can test i - 6 again.
        SetTgt(e, i - 4, e.TargetWords.get(i));
        e.TargetIndex = i - 4;
        BlankTags(e, 1, 6);
    };
    at();
    // The words lie two slots apart with their separators between them: i - 6 is the oldest of the
    // three, i - 2 the newest before the current word. The last test looks ahead, and a following
    // "ja", "tai" or "vai" (and, or) blocks the merge.
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass > cls::ProperNoun &&
        holds([&] { return !InWords<" ja tai vai ">(Src(e, s + 2)); }) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::PastParticiple, tag::None>); })) {
        merge_keeping_word([&] {
            return "the " + Tgt(e, i - 2) + " which " + Tgt(e, i - 4) + " the " + Tgt(e, i - 6) + ",";
        });
        if (i - 6 >= 1) return Leave();
    }
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Noun>) && holds([&] {
            return Tags(e, i - 6, Seq<tag::Prepositional, tag::PastParticiple, tag::None>) &
                   Starts(e, i - 6, "as ");
        })) {
        merge_keeping_word(
            [&] { return Tgt(e, i - 2) + " which " + Tgt(e, i - 4) + " " + Tgt(e, i - 6) + ","; });
        if (i - 6 >= 1) return Leave();
    }

    // A sentence of three words and the current noun into the first slot.
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Noun>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }) &&
        holds([&] { return Tgt(e, i - 1) == " "; })) {
        if (e.PluralFlag > 0) Fix(e);
        // With i = 7, the noun in slot 5, the separator in 6 and the current word in 7 become one
        // text in slot 5. The rebuild below reads slot 5, so this join has to come first.
        if (holds([&] { return !Has(e, i, "'"); })) {
            Put(e, i - 2, [&] { return Tgt(e, i - 2) + Tgt(e, i - 1) + Tgt(e, i); });
            MoveTo(e, i - 2);
        }
        // A tag takes two characters in WordTags, counted from 1. Positions 1 and 2 are the first
        // word's tag, 3 and 4 the second's, and a length of 4 compares the first two tags at once.
        const std::string joint = Mid(e.WordTags, 1, 2) == tag::None ? " which " : " ";
        // The index is read afresh because MoveTo stands between, while i still has the earlier
        // value. When k is 5, k - 2 is the verb in slot 3.
        const int k = e.TargetIndex;
        if (joint == " which " && e.AgreementPlural == 0 &&
            holds([&] { return Starts(e, k - 2, "to have "); }))
            ReplaceIn(e, k - 2, "to have ", "has ");
        // The order is turned round, since English puts the noun before its participle. Slots
        // holding "X", "has done" and "N" become "N which has done the X". The text is composed
        // from the old slots before slot 1 is overwritten.
        Put(e, 1, [&] { return Tgt(e, 5) + joint + Tgt(e, 3) + " the " + Tgt(e, 1); });
        CommaIfBlank(e, s);
        // One code now stands for the whole sentence, in step with the single slot that holds it.
        e.ClassCodes = code::Consumed;
        e.TargetIndex = 1;
        BlankTags(e, 1, 6);
        return Fire(Fired);
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.GenitiveMarks.get(i) > 0 &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Ends(e, i - 2, "ing") & Starts(e, i - 2, "are "); }))
        return Leave();
    at();
    // This one corrects the verb and falls through, so the merges below already find "are " for a
    // plural noun.
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.PluralFlag > 0 &&
        holds([&] { return Starts(e, i - 2, "is "); }))
        ReplaceIn(e, i - 2, "is ", "are ");
    at();
    // With just a noun and a verb behind the current word, only a past participle or a simple past
    // gets past this point.
    if (AllCodes(e, Seq<code::Noun, code::Verb>) && Mid(e.WordTags, 3, 2) != tag::PastParticiple &&
        Mid(e.WordTags, 3, 2) != tag::SimplePast)
        return Leave();
    at();
    // Three words pass only with a prepositional phrase followed by a past participle, the pair
    // that the "the N of X" sentence below asks for.
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        Mid(e.WordTags, 1, 4) != Seq<tag::Prepositional, tag::PastParticiple>)
        return Leave();

    // A noun, a participle and a prepositional phrase: "a N which has been done in X", with the
    // article chosen for the current noun and the verb agreeing with it.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return G(e, i) == 0; }) && holds([&] {
            return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>) & (Tgt(e, i - 1) == " ");
        })) {
        Fix(e);
        // The marker records that the source word is the entry key plus a partitive ending: key
        // "talo" and word "taloa" give 1. Only a marked word is given an article. The byte \xe4 is
        // "ä" in Latin-1.
        int marker = 0;
        const std::string& key = e.CurrentEntryKey;
        const std::string word = Src(e, s);
        if (word == key + "a" || word == key + "\xe4") marker = 1;
        if (word == key + "ta" || word == key + "t\xe4") marker = 1;
        if (word == key + "tta" || word == key + "tt\xe4") marker = 1;
        // Finnish puts the counted noun in the singular partitive after a numeral, as in "kolme
        // taloa", where English needs "three houses". The flag must be set before the plural block
        // below, and the marker is cleared so that no "a" is chosen.
        if (i > 6 && e.PluralFlag == 0 && e.WordClass == cls::Noun &&
            holds([&] { return Tag(e, i - 6) == tag::Numeral; })) {
            e.PluralFlag = 1;
            marker = 0;
        }
        if (e.WordClass == cls::Noun && e.PluralFlag > 0) {
            Make_Plural_Form(e);
            marker = 0;
            // Once the plural is made, the class is no longer Noun, so the test above cannot match
            // this word again and pluralise it twice.
            e.WordClass = cls::ProperNoun;
            if (holds([&] { return Starts(e, i - 2, "was "); })) ReplaceIn(e, i - 2, "was ", "were ");
        }
        std::string art;
        if (marker == 1) {
            // The article is chosen on a copy of the slot, which is then written back, so a change
            // made to the word along with the choice is kept.
            std::string current = e.TargetWords.get(i);
            Choose_Article_For_Word(e, current, art);
            SetTgt(e, i, current);
        }
        // This pair settles the number of the verb and has to follow the numeral test, which may
        // just have turned a singular into a plural. The two conditions on PluralFlag exclude each
        // other, so the second cannot undo the first.
        if (holds([&] { return Starts(e, i - 2, "has been "); }) && e.PluralFlag > 0)
            ReplaceIn(e, i - 2, "has been ", "have been ");
        if (holds([&] { return Starts(e, i - 2, "have been "); }) && e.PluralFlag == 0)
            ReplaceIn(e, i - 2, "have been ", "has been ");
        if (holds(
                [&] { return SourceEndsIn(e, s - 2, 3, " nut nyt lut lyt sut syt ") & !Has(e, i - 2, " "); }))
            Put(e, i - 2, [&] { return (e.PluralFlag > 0 ? "which have " : "which has ") + Tgt(e, i - 2); });
        // The tests that follow can only turn " which " into a plain blank, never back. A verb
        // slot "was built" gives "house was built in X", with the verb as the main verb and no
        // relative clause.
        std::string joint = " which ";
        if (e.PreviousTense == 3 ||
            holds([&] { return Starts(e, i - 2, "was ") | Starts(e, i - 2, "were "); }))
            joint = " ";
        if (holds([&] { return Has(e, i - 2, " being "); })) joint = " ";
        if (holds([&] { return Has(e, i - 2, "will be "); })) joint = " ";
        // The adjective already stands in an earlier slot, so an article written here would fall
        // between it and its noun.
        if (Codes(e, Seq<code::Adjective, code::Noun, code::Verb>)) art.clear();
        // With "a", "house", "has been built" and "in X", this writes "a house which has been
        // built in X". The next replacement then drops "which" and leaves "a house has been built
        // in X".
        Put(e, i - 4, [&] { return art + " " + Tgt(e, i) + joint + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        ReplaceIn(e, i - 4, " which has been ", " has been ");
        ReplaceIn(e, i - 4, " which have been ", " have been ");
        // The comma needs source text beyond the next word: with s = 5, SourceLast must be at
        // least 8.
        if (s + 2 < e.SourceLast) Comma(e, s);
        // Collapse does not always end the pass. When it lets the rules continue, the next at()
        // picks up the new position.
        if (Collapse(e, Fired, i, i - 4, 0) == Flow::Leave) return Flow::Leave;
    }

    // A sentence: a prepositional phrase, a participle and a genitive: "the N of X done in Y".
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        Mid(e.WordTags, 1, 4) == Seq<tag::Prepositional, tag::PastParticiple> && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && e.GenitiveMarks.get(i) == 0 && holds([&] { return G(e, i - 2) > 0; })) {
        Fix(e);
        // Two steps in a fixed order: the noun and its genitive first become "the N of X" in slot
        // i - 2, then the second Put reads that slot and builds "the N of X done in Y" in i - 6.
        Put(e, i - 2, [&] { return "the " + Tgt(e, i) + " of " + Tgt(e, i - 2); });
        Put(e, i - 6, [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 4) + " " + Tgt(e, i - 6); });
        Comma(e, s);
        MoveTo(e, i - 6);
        e.ClassCodes = code::Consumed;
        return Fire(Fired);
    }
    // A sentence: a noun, a participle and the current noun: "the N which done X".
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb>) &&
        Mid(e.WordTags, 1, 4) == Seq<tag::None, tag::PastParticiple> && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; })) {
        // A target word with a capital is treated as a name and takes no "the".
        const std::string article = holds([&] { return BeginsUpper(Tgt(e, i)); }) ? "" : "the ";
        Put(e, i - 4, [&] { return article + Tgt(e, i) + " which " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        Comma(e, s);
        MoveTo(e, i - 4);
        e.ClassCodes = code::Consumed;
        return Fire(Fired);
    }

    at();
    if (i > 5 && Codes(e, Seq<code::Noun, code::Verb, code::Noun>) &&
        holds([&] { return Tag(e, i - 6) == tag::None; })) {
        if (holds([&] { return Starts(e, i - 4, "has "); }) ||
            holds([&] { return Starts(e, i - 4, "have "); }))
            return Leave();
    }

    // An untranslated capitalised word joins a capitalised next word: a name of two words.
    at();
    // The bound on s + 2 is tested first because the last condition reads that word. An
    // untranslated word is recognised by its target being the source in lower case: "Virtanen"
    // against "virtanen".
    if (s + 2 <= e.SourceLast && Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return (LCase(Src(e, s)) == Tgt(e, i)) & (Src(e, s + 1) == " "); }) &&
        holds([&] { return BeginsUpper(Src(e, s)); }) && holds([&] { return BeginsUpper(Src(e, s + 2)); })) {
        LookUpNext(e, s);
        if (e.WordFound == 0) AnalyseNextWord(e);
        // Both refusals put TargetIndex back and set WordFound to 0, which also switches off the
        // join below. The current word then stays alone in its slot.
        if (e.WordFound > 0 && !e.PendingWord.empty()) {
            e.TargetIndex = i;
            e.PendingWord.clear();
            e.WordFound = 0;
        }
        if (e.WordFound > 0 && e.GenitiveMarks.get(i + 1) > 0) {
            e.TargetIndex = i;
            e.WordFound = 0;
        }
        if (e.WordFound > 0) {
            Fix(e);
            // The next word's translation was written to slot i + 1. After the join both indexes
            // are reset to the saved values, so that the step of two, over the blank and the
            // joined word, counts from the current word.
            Put(e, i, [&] { return Tgt(e, i) + " " + Tgt(e, i + 1); });
            e.TargetIndex = i;
            e.SourceIndex = s;
            MoveOn(e, 2);
        }
    }

    // A genitive before a postposition after a genitive agent and a participle.
    at();
    if (s + 2 <= e.SourceLast && Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Genitive, tag::PastParticiple>); }) &&
        e.WordClass < cls::Verb && holds([&] { return G(e, i) > 0; }) &&
        holds([&] { return InList(e.FinnishPostpositions, Src(e, s + 2)) | (Src(e, s + 2) == "yli"); })) {
        LookUpNext(e, s);
        if (e.WordFound == 0) return Leave();
        // The postposition comes after its noun in Finnish but before it in English: "N" followed
        // by a word meaning "over" becomes "over the N".
        Put(e, i, [&] { return Tgt(e, i + 1) + " the " + Tgt(e, i); });
        e.TargetIndex = i;
        e.SourceIndex = s;
        MoveOn(e, 2);
        e.WordClass = cls::Noun;
        // The noun and its postposition now form one phrase, so the genitive mark no longer
        // applies to the slot.
        SetG(e, i, 0);
        int owner = i - 4;
        // The next Put writes its own " the " before the agent. An article left in the slot would
        // give "the the".
        Strip_Leading_Article(e, owner);
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " the " + Tgt(e, i - 4); });
        if (Collapse(e, Fired, i, i - 4, 0) == Flow::Leave) return Flow::Leave;
    }

    // A lone noun after untagged words: "the N", with its own code.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::None>); }) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; })) {
        Fix(e);
        Put(e, i, [&] { return "the " + Tgt(e, i); });
        // Only the current slot changes here. The two words before it stay in their own slots, so
        // the noun needs a code of its own.
        EmitCode(e, code::Noun);
        return Fire(Fired);
    }

    // A participle without an auxiliary at the sentence start gets "has".
    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb>) &&
        Mid(e.WordTags, 1, 4) == Seq<tag::None, tag::PastParticiple> && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && holds([&] { return G(e, i) == 0; })) {
        if (holds([&] { return !Has(e, i - 2, " "); })) Put(e, i - 2, [&] { return "has " + Tgt(e, i - 2); });
        return Leave();
    }

    at();
    if (AllCodes(e, Seq<code::Noun, code::Verb>) && Mid(e.WordTags, 1, 4) == Seq<tag::None, tag::None> &&
        e.WordClass < cls::Verb && e.PendingWord.empty() && holds([&] { return G(e, i) == 0; }))
        return Leave();
    at();
    // The blanks on both sides matter: "is being done" matches, while a slot that begins with
    // "being" does not.
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] {
            return Has(e, i - 2, " being ") & !Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>);
        }))
        return Leave();

    // A progressive passive after a prepositional phrase, for a plural noun.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] {
            return Has(e, i - 2, " being ") & Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>);
        }) &&
        e.PluralFlag > 0) {
        Fix(e);
        if (holds([&] { return Starts(e, i - 2, "is "); })) ReplaceIn(e, i - 2, "is ", "are ");
        // Slots "in X", "are being done" and "houses" become "houses are being done in X", with
        // neither "the" nor "which".
        Put(e, i - 4, [&] { return Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        CommaIfBlank(e, s);
        if (Collapse(e, Fired, i, i - 4, 4) == Flow::Leave) return Flow::Leave;
    }

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) &&
        (e.WordClass == cls::Adverbial || e.WordClass == cls::Other || e.WordClass == cls::Adjective))
        return Leave();
    at();
    // The last three letters of the previous source word are compared: "antoivat" ends in "vat",
    // the third person plural. Such a verb is left where it stands.
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return G(e, i) == 0; }) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::SimplePast>); }) &&
        holds([&] { return SourceEndsIn(e, s - 2, 3, " vat v\xe4t "); }))
        return Leave();

    // A listed first name joins a capitalised next word: "Matti Virtanen".
    at();
    {
        // Unlike most rules here, this one asks for no codes, so it can join a name after other
        // kinds of words too. The lists are queried in lower case, "matti" for "Matti".
        const std::string name = LCase(Src(e, s));
        if ((IsMaleFirstName(e, name) || IsFemaleFirstName(e, name)) && s + 2 <= e.SourceLast &&
            holds([&] { return BeginsUpper(Src(e, s + 2)); })) {
            LookUpNext(e, s);
            if (e.WordFound > 0) {
                e.SourceIndex = s;
                MoveOn(e, 2);
                Put(e, i, [&] { return Tgt(e, i) + " " + Tgt(e, i + 1); });
                e.TargetIndex = i;
            }
        }
    }

    at();
    // This refusal and the next four do not look at the codes either, so they stop every pattern
    // below them.
    if (holds([&] { return Has(e, i - 4, " of ") & (G(e, i - 4) == 0); })) return Leave();
    at();
    if (!e.PendingWord.empty()) return Leave();
    at();
    // The odd distances i - 1 and i - 3 are the separators between the words. A blank passes, but
    // a comma or any other mark means that the words do not form one phrase.
    if (holds([&] { return Trim(Tgt(e, i - 1)) != ""; })) return Leave();
    at();
    if (holds([&] { return Trim(Tgt(e, i - 3)) != ""; })) return Leave();
    at();
    if (holds([&] { return Tags(e, i - 4, Seq<tag::Genitive, tag::SimplePast>); })) return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 4) == tag::PluralAfterOf; }))
        ClearTag(e, i - 4);
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::PluralAfterOf; }))
        ClearTag(e, i - 2);
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) == 0; }) && e.PendingWord.empty() &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::None>); }))
        return Leave();

    // A passive after a prepositional phrase: "the N done in X".
    const auto the_noun_done_in = [&] {
        // Two rules share this ending: one for PreviousTense 3, the other for a verb starting with
        // "was " when the source word equals its entry key. "in X", "was built" and "house" become
        // "the house was built in X".
        Fix(e);
        Put(e, i - 4, [&] { return "the " + Tgt(e, i) + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4); });
        Comma(e, s);
        return Collapse(e, Fired, i, i - 4, 4);
    };
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        holds([&] { return G(e, i) == 0; }) && e.PreviousTense == 3 &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); }))
        if (the_noun_done_in() == Flow::Leave) return Flow::Leave;
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && Src(e, s) == e.CurrentEntryKey &&
        holds([&] {
            return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>) & Starts(e, i - 2, "was ");
        }))
        if (the_noun_done_in() == Flow::Leave) return Flow::Leave;

    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return G(e, i) > 0; }) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::None, tag::PastParticiple>); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Starts(e, i - 4, "also "); }))
        return Leave();
    at();
    if (Codes(e, Seq<code::Noun, code::Verb, code::Adjective>) &&
        holds([&] { return Tags(e, i - 6, Seq<tag::None, tag::SimplePast, tag::None>); })) {
        Recode(e, i - 4);
        return Leave();
    }
    at();
    if (Codes(e, Seq<code::Consumed, code::Noun, code::Verb>) && holds([&] {
            return Has(e, i - 6, " of ") & Tags(e, i - 4, Seq<tag::Prepositional, tag::SimplePast>);
        })) {
        Recode(e, i - 4);
        return Leave();
    }

    // A possessive inside the phrase before the verb: not restructured. At its very start it has
    // no blank before it and does not count.
    at();
    // One at() before the loop is enough, because the body only reads. "in my house" matches " my
    // " and ends the pass at once.
    for (std::string_view possessive : kPossessives)
        if (Codes(e, Seq<code::Noun, code::Verb>) && holds([&] { return Has(e, i - 4, possessive); }))
            return Leave();

    // A genitive mark is dropped when a mark follows a prepositional participle phrase.
    at();
    if (Codes(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb &&
        holds([&] { return (G(e, i) > 0) & (Src(e, s + 1) != " "); }) &&
        holds([&] { return Tags(e, i - 4, Seq<tag::Prepositional, tag::PastParticiple>); }))
        SetG(e, i, 0);

    // Reaching this point does not mean that nothing happened: a verb may have been put in the
    // plural, a name joined or a tag cleared on the way.
    return Flow::GoOn;
}

} // namespace ombrix::participles

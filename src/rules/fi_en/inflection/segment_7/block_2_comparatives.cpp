// Second block of the seventh inflection segment: the first-person past in -oin, comparatives,
// -llaan after an adessive adjective, surnames in -nen, three whole words, passive and participle
// forms, illatives, elatives and genitives, the third-person plural in -vat, possessive suffixes,
// the translative -viksi, the clitics -han/-hän and -kaan/-kään stripped for the rules that
// follow, and a verb after the negation "ei".
#include "rules/fi_en/inflection/segment_7/segment_7.h"

#include "rules/common/base_forms/base_forms.h"
#include "data/class_context.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// Runs the shared case-ending analysis with mode 0 and turns its outcome into a Flow. The local
// ending is thrown away; success is read from Found(e) alone, so the call must come when no
// earlier hit is still standing.
Flow CaseEnding(Engine& e) {
    int mode = 0;
    std::string ending;
    skipping([&] { Analyse_Finnish_Case_Ending(e, mode, ending); });
    return Found(e) ? Flow::Leave : Flow::GoOn;
}

// Block 2 runs this table before the key is restored, so it sees LookupKey exactly as the caller
// left it. The ending -oin stands in two rows: the first reads it as a past tense with "I"
// pending, the second as a genitive. The order of the two rows is therefore part of the rule.
constexpr auto kPastAndGenitives = table<MixedRow>({
    mixed(ends(5, " kaita "), {lw(5, "as")}, {plural()}),
    mixed(ends(3, " jen "), {lw(3, "i")}, {genitive()}),
    mixed(ends(3, " oin "), {lw(2, "a")}, {pending("I"), tense(1)}),
    mixed(ends(3, " oin "), {lw(3, "a")}, {genitive()}),
    mixed(ends(6, " eisiin "), {ns(9, 0)}),
    mixed(ends(4, " enen "), {ns(1, 0)}),
});

// These rules also work on the incoming key, before the block puts SavedKey back. Several of them
// depend on the words around the key, so the index tests come first and keep the look-back on
// words that exist.
Flow ComparativesAndSurnames(Engine& e) {
    const int i = e.TargetIndex;
    const int s = e.SourceIndex;
    // The key is in a single-byte encoding, where \xE4 is ä and \xF6 is ö. The length 4 therefore
    // counts letters and bytes alike, and it must match the length of the endings in the list.
    if (KeyEnds(e, 4, " mpaa mp\xE4\xE4 "_endings)) {
        if (FirstTrial(e, {lw(2, "i")})) return Flow::Leave;
        // FirstTrial gives the position of the trial that hit, counted from 1, and 0 when none
        // did. Reordering the list would thus change which trial gets Tense 3. The separate trial
        // above leaves without "more"; a hit here adds it.
        const int by = FirstTrial(e, {lw(4), ns(5, 4), lw(5, "taa")});
        if (by > 0) {
            if (by == 3) e.Tense = 3;
            e.PendingWord = "more";
            return Flow::Leave;
        }
    }
    // An adjective in -lla/-llä and its noun in -llaan form one phrase, so the preposition belongs
    // before the adjective and not between the two. The rule needs that adjective, its ending and
    // a non-empty PreviousPendingWord before it tries the key.
    if (s > 2 && i > 1 && KeyEnds(e, 5, " llaan ll\xE4\xE4n "_endings) &&
        e.PreviousWordClass == cls::Adjective &&
        holds([&] { return EndsIn(Near(e, -2), 3, " lla ll\xE4 "_endings); }) &&
        e.PreviousPendingWord != "" && FirstTrial(e, {lw(5), ns(6, 5)})) {
        // The preposition is picked up again from the front of the previous text. In "on big" the
        // blank is at position 3, so the first 3 characters, "on " with its blank, become
        // PendingWord. With no blank PendingWord is emptied.
        attempt([&] {
            const std::string previous = T(e, e.TargetIndex - 2);
            const int blank = InStr(previous, " ");
            e.PendingWord = blank > 0 ? Left(previous, blank) : std::string{};
        });
        return Flow::Leave;
    }
    if (KeyEnds(e, 4, " laan l\xE4\xE4n "_endings) && FirstTrial(e, {ns(1, 0)})) return Flow::Leave;
    // A surname in -nen after a first name is copied as it stands.
    if (i > 1 && holds([&] { return Capitalised(Near(e, 0)); }) &&
        !Holds(e.LookupKey, " ") && holds([&] { return Capitalised(Near(e, -2)); }) &&
        KeyEnds(e, 3, " nen "_endings)) {
        // No dictionary trial is made here: the key itself becomes the output. This is why both
        // words must be capitalised and the key must hold no blank, since an ordinary adjective in
        // -nen would otherwise be left untranslated.
        Write(e, e.LookupKey, cls::ProperNoun);
        return Flow::Leave;
    }
    // The form palkkaa is both a partitive of "salary" and a form of the verb "hire". A mark above
    // 0 on the slot before, which the genitive rules set, decides for the noun.
    if (i > 1 && e.LookupKey == "palkkaa"sv && holds([&] { return Mark(e, i - 1) > 0; })) {
        Write(e, "salary", cls::Noun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// The index is tested in its own step, so the mark at TargetIndex - 1 is read only from index 2
// on. The single | evaluates both operands, so the mark is read even when CompoundSplitFlag is
// already 1.
bool GenitiveOrCompound(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return (Mark(e, e.TargetIndex - 1) > 0) | (e.CompoundSplitFlag == 1); });
}
bool AfterVerb(Engine& e) {
    return LastCode(e) == code::Verb;
}
// Looks at the word in the text and not at LookupKey, which other rules may have shortened. It
// matches only the front-vowel form -vät.
bool TypedInVat(Engine& e) {
    return holds([&] { return Tail(Near(e, 0), 3) == "v\xE4t"; });
}
bool AfterQuantityWord(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) && holds([&] {
               return InList(" many must more most ", PreviousEnglish(e));
           });
}
bool PluralSubject(Engine& e) {
    return e.SubjectPlural > 0;
}

// Tense 2 together with "to be" yields a passive infinitive such as "to be done".
constexpr auto kPassivesAndIllatives = table<MixedRow>({
    mixed(ends(10, " tettavaksi tett\xE4v\xE4ksi "), {lw(9, "taa"), lw(9, "aa")},
          {tense(2), pending("to be")}),
});

// Readings that share an ending are told apart by row order and by the condition functions. -len
// is tried as a genitive, then as a verb with "i" pending. -aa/-ää has one row for a preceding
// verb and another for a preceding quantity word, with the more specific -kkaa between them. Keys
// in -vat that the first row settles do not get as far as PluralVerbs.
constexpr auto kAfterJoudutaan = table<MixedRow>({
    mixed(within(3, " vat v\xE4t "), {lw(3, "a")}),
    mixed(within(4, " teta tet\xE4 "), {lw(3, "taa")}, {tense(2), pending("is")}),
    mixed(ends(4, " tiin "), GenitiveOrCompound, {lw(2)}, Keep::Any, {pending("to")}),
    mixed(ends(5, " uisin yisin "), {lw(2, "a")}, {genitive()}),
    mixed(ends(8, " kkaaseen kk\xE4\xE4seen "), {lw(7, "as")}, {pending("to")}),
    mixed(ends(6, " enteen "), {lw(6, "kene")}, {genitive()}),
    mixed(ends(5, " hteen "), {ns(8, 0)}),
    mixed(ends(4, " nnan nn\xE4n "), {lw(3, "ta")}, {genitive()}),
    mixed(ends(4, " nnun nnyn "), {lw(3, "tu"), lw(3, "ty")}, {genitive()}),
    mixed(ends(3, " ron r\xF6n "), {lw(2, "ko")}, {genitive()}),
    mixed(ends(3, " got g\xF6t "), {lw(3, "ko")}, {plural()}),
    mixed(ends(2, " aa \xE4\xE4 "), AfterVerb, {lw(1)}, Keep::Any),
    mixed(within(0, ""), TypedInVat, {lw(0, "va")}, Keep::Any, {plural()}),
    mixed(ends(4, " kkaa kk\xE4\xE4 "), {lw(2, "ua"), lw(2, "y\xE4")}),
    mixed(ends(2, " aa \xE4\xE4 "), AfterQuantityWord, {lw(1)}, Keep::Any),
    mixed(ends(5, " viksi "), {lw(4, "a")}, {prefix("to be ")}),
    mixed(ends(4, " hden "), {lw(4, "ksi")}, {genitive()}),
    mixed(ends(6, " vatkin v\xE4tkin "), PluralSubject, {lw(6, "a")}, Keep::Any, {pending("also")}),
    mixed(ends(3, " len "), {lw(2, "i")}, {genitive()}),
    mixed(ends(3, " len "), {lw(2, "la")}, {pending("i")}),
    mixed(ends(3, " let "), {lw(2, "la")}, {pending("you")}),
});

// Handles an elative whose "from" may already have been put out with an earlier word. It looks for
// an adverb in -sti before the key, then for "from " at the start of the previous English, then
// for "from " before an "and" or "or".
Flow ElativesAfterFrom(Engine& e, ClosingRun& run) {
    const int i = e.TargetIndex;
    if (i > 1 && KeyEnds(e, 3, " sta st\xE4 "_endings) &&
        holds([&] { return Tail(Near(e, -2), 3) == "sti"; }) && CaseEnding(e) == Flow::Leave)
        return Flow::Leave;
    if (i > 1 && KeyEnds(e, 3, " sta st\xE4 "_endings)) {
        if (holds([&] { return Left(PreviousEnglish(e), 5) == "from "; }) && CaseEnding(e) == Flow::Leave)
            return Flow::Leave;
        // The case analysis may have altered the key, so the saved one is put back before the next
        // test of its ending. This also happens when the word before did not start with "from ".
        e.LookupKey = run.SavedKey;
    }
    // The bound i > 3 keeps the slot i - 3 at 1 or higher: with i = 4 the rule looks at slot 1.
    // The conjunction itself is the previous English word.
    if (i > 3 && KeyEnds(e, 3, " sta st\xE4 "_endings) && holds([&] {
            return (Left(T(e, i - 3), 5) == "from ") &
                   ((PreviousEnglish(e) == "and") | (PreviousEnglish(e) == "or"));
        }) &&
        CaseEnding(e) == Flow::Leave)
        return Flow::Leave;
    return Flow::GoOn;
}

// Genitive hits call SetMark on the current slot. Later rules read that mark from the slot before,
// for example to choose between a noun and a verb, so a new genitive rule here has to set it as
// well.
Flow GenitivesInSen(Engine& e) {
    if (KeyEnds(e, 3, " sen "_endings) && FirstTrial(e, {lw(1, "t")})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    // Covers nouns of the type tiede, whose illative is tieteeseen, "to science".
    if (KeyEnds(e, 7, " teeseen "_endings) && FirstTrial(e, {lw(7, "de")})) {
        e.PendingWord = "to";
        return Flow::Leave;
    }
    if (KeyEnds(e, 5, " misen "_endings)) {
        const int by = FirstTrial(e, {lw(4, "enna"), lw(3, "nen"), lw(5, "a")});
        if (by > 0) {
            // Only the third trial, when it meets a verb, needs the -ing form: lukemisen goes back
            // to lukea, "read", and becomes "reading". The class is then changed from Verb to
            // ProperNoun, so the word no longer counts as a verb.
            if (by == 3 && e.WordClass == cls::Verb) {
                IngForm(e);
                e.WordClass = cls::ProperNoun;
            }
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
    }
    // -an/-än: a first person or a genitive while no verb stands in the sentence yet.
    if (KeyEnds(e, 2, " an \xE4n "_endings) &&
        !InList(" taan t\xE4\xE4n maan m\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n ",
                Right(e.LookupKey, 4))) {
        // With no verb code noted so far, a verb hit is read as a first person and gets "i", and
        // another hit is marked as a genitive. Once a verb is noted, only the genitive reading is
        // left, with a trial of its own. The four-letter endings excluded above are illatives,
        // passives and infinitives that later steps handle.
        if (!class_context::HasCode(e.ClassCodes, code::Verb)) {
            if (FirstTrial(e, {lw(2, "taa"), lw(1)})) {
                if (e.WordClass == cls::Verb)
                    e.PendingWord = "i";
                else
                    SetMark(e, e.TargetIndex);
                return Flow::Leave;
            }
        } else if (FirstTrial(e, {lw(2, "ka")})) {
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

// Trials that reach a plural or a case set PluralFlag and PendingWord; those that reach a ready
// entry leave both alone. The return value of FirstTrial tells the two kinds apart.
Flow IllativesAndElatives(Engine& e) {
    if (KeyEnds(e, 3, " hon h\xF6n "_endings) && FirstTrial(e, {lw(3)})) {
        e.PendingWord = "to";
        return Flow::Leave;
    }
    if (KeyEnds(e, 3, " ren "_endings) && FirstTrial(e, {lw(2, "i")})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (KeyEnds(e, 6, " eisiin "_endings)) {
        const int by = FirstTrial(e, {lw(5), lw(5, "a"), lw(7, "ne"), lw(7, "re"), ns(9, 0)});
        if (by > 0) {
            // Trials 1 to 4 reach a base word, so "to" and the plural must be added. The fifth
            // leaves without either.
            if (by <= 4) {
                e.PendingWord = "to";
                e.PluralFlag = 1;
            }
            return Flow::Leave;
        }
    }
    if (KeyEnds(e, 5, " eista eist\xE4 "_endings) && FirstTrial(e, {lw(3, "nen")})) return Flow::Leave;
    if (KeyEnds(e, 5, " aista \xE4ist\xE4 oista \xF6ist\xE4 "_endings)) {
        // The plural elative comes before the adjective reading: taloista is "from the houses",
        // from talo, while punaista is a partitive of punainen and takes no preposition. Swapping
        // the two trials would change which reading wins when both are in the dictionary.
        if (FirstTrial(e, {lw(4, "a"), lw(4), lw(5, "a")})) {
            e.PluralFlag = 1;
            e.PendingWord = "from";
            return Flow::Leave;
        }
        if (FirstTrial(e, {lw(3, "nen")})) return Flow::Leave;
    }
    // The English number word is lower-cased first, so "Three" at the start of a sentence is
    // compared as "three".
    if (holds([&] { return e.TargetIndex > 1; }) &&
        holds([&] { return InList(e.NumberWords, LCase(PreviousEnglish(e))); }) &&
        FirstTrial(e, {ns(7, 0)}))
        return Flow::Leave;
    if (KeyEnds(e, 3, " maa m\xE4\xE4 "_endings) && FirstTrial(e, {lw(1, "ta")})) return Flow::Leave;
    if (KeyEnds(e, 4, " riin siin "_endings)) {
        const int by = FirstTrial(e, {lw(2), ns(9, 0)});
        if (by > 0) {
            if (by == 1) e.PendingWord = "to";
            // Comes after the line that sets "to" on purpose: a hit of class Other loses its
            // preposition whichever trial found it.
            if (e.WordClass == cls::Other) e.PendingWord = "";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

// A long final vowel is weak evidence, so the word before the key decides which trials are
// allowed. The first group depends on SourceIndex, the second on TargetIndex, and the two can
// differ.
Flow LongVowels(Engine& e) {
    const int s = e.SourceIndex;
    const bool long_vowel = KeyEnds(e, 2, " aa \xE4\xE4 "_endings);
    if (s > 2 && long_vowel) {
        if (e.PreviousWordClass == cls::Other && FirstTrial(e, {lw(1)})) return Flow::Leave;
        if (holds([&] { return !InList(" a \xE4 ", Right(Near(e, -2), 1)); }) &&
            FirstTrial(e, {vs(1, 0)}))
            return Flow::Leave;
    }
    if (e.TargetIndex > 1 && long_vowel) {
        if (holds([&] { return !EndsIn(Near(e, -2), 2, " aa \xE4\xE4 "_endings); }) &&
            FirstTrial(e, {lw(1), lw(1, "ta"), vs(1, 0)})) {
            // In this branch only a verb is kept. A hit of another class has to be withdrawn,
            // because a standing hit would make Found(e) true for the rules that come after.
            if (e.WordClass == cls::Verb) {
                e.PluralFlag = 1;
                return Flow::Leave;
            }
            Withdraw(e);
        }
        // Takes the opposite case, a preceding word that itself ends in a long -aa/-ää, and
        // accepts a hit of whatever class.
        if (holds([&] { return EndsIn(Near(e, -2), 2, " aa \xE4\xE4 "_endings); }) &&
            FirstTrial(e, {lw(1)}))
            return Flow::Leave;
    }
    return Flow::GoOn;
}

bool NotAfterVerb(Engine& e) {
    return e.PreviousWordClass != cls::Verb;
}

// In the row for -uoda the literal is split after \xF6 because the next letter, d, is a
// hexadecimal digit and would be read as part of the escape. Keep the split when editing. The
// ending -eeseen appears twice, first as a participle and, in the last row, as a plain entry.
constexpr auto kParticiplesAndPartitives = table<MixedRow>({
    mixed(ends(8, " mattoman m\xE4tt\xF6m\xE4n "), {lw(5, "on"), lw(5, "\xF6n")}, {genitive()}),
    mixed(ends(3, " nta nt\xE4 "), {lw(2)}, {plural()}),
    mixed(ends(3, " soo s\xF6\xF6 "), {lw(1, "a")}, {plural()}),
    mixed(ends(2, " ki "), {lw(1, "ea")}, {tense(1)}),
    mixed(ends(3, " mia mi\xE4 "), {lw(2, "a"), lw(3, "n")}, {plural()}),
    mixed(ends(6, " eeseen "), {vs(5, 4, "t")}, {tense(2), pending("to")}),
    mixed(ends(4, " oita \xF6it\xE4 "), {vs(1, 0)}),
    mixed(ends(4, " uoda y\xF6" "d\xE4 "), {vs(1, 0)}),
    mixed(ends(4, " leen "), NotAfterVerb, {lw(3, "a")}, Keep::Any,
          {prefix("to have "), word_class(8)}),
    mixed(ends(3, " dit "), {lw(3, "ti")}, {plural()}),
    mixed(ends(6, " eeseen "), {ns(8, 0)}),
});

// Reads -leen, -neen and -seen as past participles, after a noun reading of -seen has been tried.
// Keys in -kseen are kept out of both tests.
Flow Perfects(Engine& e) {
    if (KeyEnds(e, 4, " seen "_endings) && !KeyEnds(e, 5, " kseen "_endings) && FirstTrial(e, {lw(1)})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if ((KeyEnds(e, 4, " leen neen seen "_endings) && !KeyEnds(e, 5, " kseen "_endings)) &&
        FirstTrial(e, {lw(4, "a"), vs(5, 1, "t"), vs(4, 3, "yt"), vs(6, 5, "iin")})) {
        e.Tense = 2;
        // After a noun with a preposition already pending before it, the rule stops here: Tense is
        // 2, but the participle is not formed and the class stays as found.
        if (LastCode(e) == code::Noun && e.PreviousPendingWord != "") return Flow::Leave;
        ParticipleForm(e, e.Tense);
        e.WordClass = cls::Other;
        // From the third target slot on, and unless an adverb in -sti comes before, the participle
        // becomes a perfect infinitive: "read" turns into "to have read". Otherwise the bare
        // participle stays, with class Other.
        if (holds([&] { return e.TargetIndex > 2; }) &&
            holds([&] { return Tail(Near(e, -2), 3) != "sti"; })) {
            Before(e, "to have ");
            e.WordClass = cls::Adverbial;
        }
        return Flow::Leave;
    }
    if (KeyEnds(e, 6, " eempaa eemp\xE4\xE4 "_endings) && FirstTrial(e, {vs(4, 6, "ut"), vs(4, 6, "yt")})) {
        e.PendingWord = "more";
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// Third-person plural in -vat: the plural subject before it decides.
Flow PluralVerbs(Engine& e) {
    // The ending -vat belongs to a plural verb as well as to a plural participle. A noun code just
    // before rules this step out altogether.
    if (!(KeyEnds(e, 3, " vat v\xE4t "_endings) && LastCode(e) != code::Noun)) return Flow::GoOn;
    const int s = e.SourceIndex;
    const int i = e.TargetIndex;
    // AgreementPlural is kept on the engine even when no trial below hits. PastPassives in the
    // third block reads it to choose between "was" and "were", so these assignments matter beyond
    // this function.
    if (s > 2) {
        attempt([&] {
            if (Near(e, -2) == "kaikki"sv) e.AgreementPlural = 1;
        });
        attempt([&] {
            if (EndsIn(Near(e, -2), 4, " neet leet "_endings)) e.AgreementPlural = 1;
        });
    }
    // With no plural subject in sight the key is read as a plural participle or adjective and not
    // as a verb. A preceding "they" or the possessive "their" points to a subject, so both block
    // that reading.
    if (s == 1 || (e.AgreementPlural == 0 && e.SubjectPlural == 0)) {
        if (i > 1 && e.Possessive != "their"sv &&
            holds([&] { return LCase(PreviousEnglish(e)) != "they"; }) && FirstTrial(e, {lw(1)})) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    if (i > 2 && holds([&] { return Near(e, -2) == "useimmat"sv; }) && FirstTrial(e, {lw(3, "a")}))
        return Flow::Leave;
    return Flow::GoOn;
}

// Separates three uses of these endings: an elative with "from", the partitive of an adjective in
// -nen, and the partitive of a verbal noun.
Flow ElativePlurals(Engine& e) {
    if (KeyEnds(e, 5, " mista mist\xE4 "_endings) && FirstTrial(e, {lw(3)})) {
        e.PendingWord = "from";
        return Flow::Leave;
    }
    if (KeyEnds(e, 5, " lista list\xE4 mista mist\xE4 "_endings)) {
        // The "from" readings are tried only at the start of the output and when the previous
        // class ranks below Verb. Each of them gives up a verb hit, since "from" needs a noun or
        // the like after it.
        if (e.TargetIndex < 2 && e.PreviousWordClass < cls::Verb) {
            if (FirstTrial(e, {lw(4, "a")})) {
                if (e.WordClass != cls::Verb) {
                    e.PendingWord = "from";
                    e.PluralFlag = 1;
                    return Flow::Leave;
                }
                Withdraw(e);
            }
            if (FirstTrial(e, {lw(5, "a")})) Withdraw(e);
            if (FirstTrial(e, {lw(3)})) {
                if (e.WordClass != cls::Verb) {
                    e.PendingWord = "from";
                    return Flow::Leave;
                }
                Withdraw(e);
            }
        }
        // Partitives such as tavallista, from tavallinen, take neither a preposition nor a plural.
        if (FirstTrial(e, {lw(3, "nen")})) return Flow::Leave;
        // A verbal noun such as lukemista is translated by the -ing form, "reading", and is
        // relabelled so that it is not taken for a verb, as in GenitivesInSen.
        if (FirstTrial(e, {vs(1, 5)})) {
            IngForm(e);
            e.WordClass = cls::ProperNoun;
            return Flow::Leave;
        }
    }
    if (KeyEnds(e, 4, " ista ist\xE4 "_endings)) {
        if (FirstTrial(e, {lw(2)})) return Flow::Leave;
        // The return value is not needed; the next lines ask Found(e). A hit whose class ranks
        // above ProperNoun is dropped, and only what survives gets "from".
        FirstTrial(e, {lw(3), lw(5, "i"), lw(4, "a")});
        if (Found(e) && e.WordClass > cls::ProperNoun) Withdraw(e);
        if (Found(e)) {
            // A base word in -i has -ista already in the singular: lasista is "from the glass",
            // from lasi. For other bases the i is the plural marker: koirista is "from the dogs",
            // from koira. So the last letter of the entry decides.
            if (Tail(e.CurrentEntryKey, 1) != "i") e.PluralFlag = 1;
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

bool AfterVerbCode(Engine& e) {
    return LastCode(e) == code::Verb;
}

constexpr auto kPossessivesAndPlurals = table<MixedRow>({
    mixed(ends(5, " vassa v\xE4ss\xE4 "), {lw(3)}, {pending("in")}),
    mixed(ends(5, " aansa \xE4\xE4ns\xE4 "), {lw(4)}, {pending_possessive()}),
    mixed(ends(3, " mat m\xE4t "), {lw(1), lw(3, "n")}, {plural()}),
});

// After the comparative analyser has had its turn, -ksiin is tried, and then the endings that look
// like a passive. Those are read here as a noun after a verb, which is why the passive -tetaan and
// the word otetaan are excluded.
Flow ComparativesAndPassives(Engine& e) {
    if (KeyEnds(e, 4, " mman mm\xE4n mmat mm\xE4t mmin "_endings)) {
        skipping([&] { Analyse_Finnish_Comparative(e); });
        if (Found(e)) return Flow::Leave;
    }
    if (KeyEnds(e, 5, " ksiin "_endings)) {
        const int by = FirstTrial(e, {ns(8, 0), ns(9, 0), lw(6)});
        if (by > 0) {
            if (by == 3) e.PendingWord = "to";
            return Flow::Leave;
        }
    }
    if (KeyEnds(e, 4, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n "_endings) &&
        !KeyEnds(e, 6, " tetaan tet\xE4\xE4n "_endings) && e.LookupKey != "otetaan"sv && AfterVerbCode(e)) {
        if (FirstTrial(e, {lw(2)})) {
            // "to" fits a noun but not this verb reading, so a verb is withdrawn and the
            // possessive reading below gets its chance.
            if (e.WordClass != cls::Verb) {
                e.PendingWord = "to";
                return Flow::Leave;
            }
            Withdraw(e);
        }
        if (FirstTrial(e, {lw(4)})) {
            e.PendingWord = e.Possessive;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

// The possessive phrase of a second infinitive: "when he was reading".
std::string WhenSubject(const std::string& possessive) {
    if (possessive == "their") return "they were";
    if (possessive == "his") return "he was";
    if (possessive == "her") return "she was";
    if (possessive == "its") return "it was";
    // Possessives other than the four above yield an empty subject.
    return "";
}

// The cuts stay in force when the function goes on, so kLastEndings works on the shortened key.
// They also chain with the tests below: talostaankaan loses its last four letters, becomes
// talostaan and then matches -staan.
Flow WithoutClitics(Engine& e, ClosingRun& run) {
    if (KeyEnds(e, 3, " han h\xE4n "_endings)) CutKey(e, 3);
    if (KeyEnds(e, 4, " kaan k\xE4\xE4n "_endings)) CutKey(e, 4);
    if (KeyEnds(e, 5, " staan st\xE4\xE4n "_endings)) {
        if (FirstTrial(e, {lw(4)})) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
        if (FirstTrial(e, {lw(5)})) {
            // The Finnish juuri means both "just" and "root". After "from" only the noun makes
            // sense, so the translation is replaced.
            if (TW(e) == "just"sv) SetTW(e, "root");
            e.PendingWord = "from";
            return Flow::Leave;
        }
        if (FirstTrial(e, {lw(5, "nen")})) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }
    // Example: lukiessaan loses the seven letters of -iessaan and gains -ea, which gives lukea,
    // "read". IngForm makes it "reading", and with the possessive "his" the result is "when he was
    // reading". The class Phrase marks it as complete.
    if (EndsIn(run.SavedKey, 7, " iessaan iess\xE4\xE4n "_endings) && FirstTrial(e, {lw(7, "ea")})) {
        IngForm(e);
        Before(e, "when " + WhenSubject(e.Possessive) + " ");
        e.WordClass = cls::Phrase;
        return Flow::Leave;
    }
    // After "ei" a Finnish verb stands as a bare stem, so the infinitive is reached by adding a
    // letter and cutting nothing: "ei puhu" leads to puhua.
    if (e.SourceIndex > 2 && holds([&] { return Near(e, -2) == "ei"sv; }) &&
        FirstTrial(e, {lw(0, "a")}))
        return Flow::Leave;
    return Flow::GoOn;
}

// Example for -paiden: hampaiden without those six letters is ham, and with -mas it is hammas,
// "tooth". The ending -leen comes back here as an illative with "to", after its participle
// readings have failed.
constexpr auto kLastEndings = table<MixedRow>({
    mixed(ends(4, " avia \xE4vi\xE4 "), {lw(2, "a")}, {plural()}),
    mixed(ends(6, " paiden p\xE4iden "), {lw(6, "mas")}, {plural(), genitive()}),
    mixed(ends(5, " aisen \xE4isen "), {lw(3, "nen")}, {genitive()}),
    mixed(ends(4, " leen "), {lw(3, "i")}, {pending("to")}),
});

} // namespace

// Tries the groups one after the other and stops at the first that returns Leave. The steps share
// the engine's key, pending word, tense and flags, so a group that goes on must not leave an
// unwanted hit behind. Narrow endings and whole words mostly need their place before broader ones;
// moving a call changes which reading wins.
Flow Segment_7_Block_2(Engine& e, ClosingRun& run) {
    if (Run(e, kPastAndGenitives) == Flow::Leave) return Flow::Leave;
    if (ComparativesAndSurnames(e) == Flow::Leave) return Flow::Leave;

    // The key that -neitakin shortened is whole again, with nothing pending.
    e.PendingWord = "";
    e.LookupKey = run.SavedKey;

    // The whole word is settled before the tables, whose rows for -sta could otherwise claim it.
    // Tense 2 on "be" asks for the participle.
    if (e.LookupKey == "olleesta"sv) {
        Write(e, "be", cls::Verb);
        e.Tense = 2;
        return Flow::Leave;
    }
    if (Run(e, kPassivesAndIllatives) == Flow::Leave) return Flow::Leave;
    // Pending word, verb and Tense 2 combine to "will be forced".
    if (e.LookupKey == "joudutaan"sv) {
        e.PendingWord = "will be";
        Write(e, "force", cls::Verb);
        e.Tense = 2;
        return Flow::Leave;
    }
    if (Run(e, kAfterJoudutaan) == Flow::Leave) return Flow::Leave;
    if (ElativesAfterFrom(e, run) == Flow::Leave) return Flow::Leave;
    if (GenitivesInSen(e) == Flow::Leave) return Flow::Leave;
    if (IllativesAndElatives(e) == Flow::Leave) return Flow::Leave;
    if (LongVowels(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kParticiplesAndPartitives) == Flow::Leave) return Flow::Leave;
    if (Perfects(e) == Flow::Leave) return Flow::Leave;
    if (PluralVerbs(e) == Flow::Leave) return Flow::Leave;
    if (ElativePlurals(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kPossessivesAndPlurals) == Flow::Leave) return Flow::Leave;
    if (ComparativesAndPassives(e) == Flow::Leave) return Flow::Leave;
    if (WithoutClitics(e, run) == Flow::Leave) return Flow::Leave;
    // As the last step, its result is the result of the whole block, so a miss here lets the
    // caller carry on.
    return Run(e, kLastEndings);
}

} // namespace ombrix::inflection

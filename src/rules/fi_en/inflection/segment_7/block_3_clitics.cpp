// Third block of the seventh inflection segment: -aisesta, essives with a possessive, -tomien,
// -teiden, short verbs, illatives and -lleen, comparatives in -mpia, past participles in -dun,
// third infinitives in -maan, -han/-hän, -tettavana and present participles in -va, -hen,
// passives in -tiin, genitive plurals in -sten, and the words in -kin.
#include "rules/fi_en/inflection/segment_7/segment_7.h"

#include "rules/common/base_forms/base_forms.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/fi_en/inflection/passive_participle.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

// Unlike the function of the same name in the second block, this one returns a bool and lets the
// caller pick the mode. It may leave LookupKey changed, which is why callers restore SavedKey
// after a miss.
bool CaseEnding(Engine& e, int mode = 0) {
    std::string ending;
    skipping([&] { Analyse_Finnish_Case_Ending(e, mode, ending); });
    return Found(e);
}
// Takes back an earlier hit first, so a true result can only come from this analysis. The cut
// differs by caller: 0 for a bare -tu, 1 for -tun with its genitive n, 2 for -tuja.
bool PassiveParticiple(Engine& e, int cut) {
    if (Found(e)) TakeBack(e);
    std::string ending;
    skipping([&] { Translate_Passive_Participle(e, cut, ending); });
    return Found(e);
}
// Compares exactly three letters, so the two-letter ending -na/-nä needs a separate test where it
// matters.
bool CaseEndingAtEnd(const Engine& e) {
    return InList(e.FinnishCaseEndings, Right(e.LookupKey, 3));
}

Flow EssivesAndShortVerbs(Engine& e, ClosingRun& run) {
    const int i = e.TargetIndex;
    if (KeyEnds(e, 7, " aisesta \xE4isest\xE4 "_endings) && FirstTrial(e, {lw(5, "nen")})) {
        e.PendingWord = "from";
        return Flow::Leave;
    }
    if (KeyEnds(e, 4, " naan n\xE4\xE4n "_endings)) {
        // This trial is made only when the slot before carries no genitive mark. A hit skips the
        // "to" reading and goes straight to "as" with the possessive.
        if (i > 1 && holds([&] { return Mark(e, i - 1) == 0; })) FirstTrial(e, {lw(4)});
        if (!Found(e) && FirstTrial(e, {lw(2)})) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
        if (!Found(e)) FirstTrial(e, {ns(5, 4)});
        if (Found(e)) {
            // Possessive "his" gives "as his", the sense of an essive with a possessive suffix.
            e.PendingWord = "as " + e.Possessive;
            return Flow::Leave;
        }
    }
    static constexpr auto kRows = table<MixedRow>({
        mixed(ends(6, " tomien t\xF6mien "), {lw(6, "on"), lw(6, "\xF6n")}, {genitive()}),
        mixed(ends(6, " teiden "), {lw(6, "de")}, {genitive(), plural()}),
    });
    if (Run(e, kRows) == Flow::Leave) return Flow::Leave;
    // Only keys of up to three letters get here, where cutting an ending would leave almost
    // nothing to look up.
    if (Len(e.LookupKey) < 4 && FirstTrial(e, {vs(1, 0), vs(2, 0)})) return Flow::Leave;
    // For -peli/-teli the first row looks for a ready form; the second rebuilds the infinitive and
    // sets the past. Example: ajatteli without four letters is ajat, with -ella it is ajatella,
    // "think", and Tense 1 makes it "thought".
    static constexpr auto kMoreRows = table<MixedRow>({
        mixed(ends(4, " peli teli "), {vs(2, 0)}),
        mixed(ends(4, " peli teli "), {lw(4, "ella")}, {tense(1)}),
        mixed(ends(3, " eja ej\xE4 "), {lw(3, "i")}, {plural()}),
        mixed(ends(4, " seen "), {lw(4, "nen")}, {pending("to")}),
        mixed(ends(4, " seen "), {vs(5, 1, "t")}, {genitive()}),
    });
    if (Run(e, kMoreRows) == Flow::Leave) return Flow::Leave;
    // The only place in this block where the case analysis runs in mode 2. On a miss the key is
    // restored before the comparative rows look at its ending.
    if (KeyEnds(e, 5, " lleen "_endings)) {
        if (CaseEnding(e, 2)) return Flow::Leave;
        e.LookupKey = run.SavedKey;
    }
    // The second row goes back to the positive and therefore needs "more": iloisempia without six
    // letters is iloi, with -nen it is iloinen, "happy". The first row adds no word.
    static constexpr auto kComparatives = table<MixedRow>({
        mixed(ends(3, " pia pi\xE4 "), {lw(1), lw(5, "empi")}),
        mixed(ends(3, " pia pi\xE4 "), {lw(6, "nen")}, {pending("more")}),
    });
    return Run(e, kComparatives);
}

// Works from the genitive of the participle to its bare form. In the genitive branch only a verb
// is accepted, because a participle has to be formed from it.
Flow PastParticiples(Engine& e) {
    if (KeyEnds(e, 3, " dun dyn tun tyn lun "_endings)) {
        if (!FirstTrial(e, {lw(3, "tu"), lw(1), lw(2, "a")})) PassiveParticiple(e, 1);
        // A noun or adjective found so far is withdrawn, which opens the way for the two
        // infinitive trials on the next line.
        if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
        if (!Found(e)) FirstTrial(e, {lw(4, "taa"), lw(4, "aa")});
        if (Found(e) && e.WordClass == cls::Verb) {
            ParticipleForm(e, 2);
            // The participle now modifies a noun, so it is classed as an adjective, and the mark
            // records its genitive.
            e.WordClass = cls::Adjective;
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
        // Clears a non-verb hit from the last trials before the tests for -tu and -aa begin.
        Withdraw(e);
    }
    const bool participle = KeyEnds(e, 2, " tu ty du dy "_endings);
    if (participle && FirstTrial(e, {lw(1, "a")})) return Flow::Leave;
    if (participle && PassiveParticiple(e, 0)) return Flow::Leave;
    if (KeyEnds(e, 2, " aa \xE4\xE4 "_endings) && FirstTrial(e, {lw(1, "ta")})) {
        // Here the preference is reversed: a verb is rejected and other classes stand.
        if (e.WordClass != cls::Verb) return Flow::Leave;
        Withdraw(e);
    }
    return Flow::GoOn;
}

// Third infinitive in -maan/-mään: "to" and the verb, or the illative of a noun.
Flow ThirdInfinitive(Engine& e, ClosingRun& run) {
    // The trials run from the strongest context to the weakest: compound, genitive, preceding
    // verb, preceding participle, and last the key alone. Each weak hit of the wrong class is
    // withdrawn before the next trial, so the order cannot be changed freely.
    if (!KeyEnds(e, 4, " maan m\xE4\xE4n "_endings)) return Flow::GoOn;
    // Puts the word for a stripped clitic in front of "to". Some branches below use the plain "to"
    // and so leave the clitic word out.
    const std::string to = run.CliticWord + "to";
    auto pend = [&](const std::string& p) {
        e.PendingWord = p;
        return Flow::Leave;
    };
    if (e.CompoundSplitFlag > 0 && FirstTrial(e, {lw(2)})) return pend("to");
    // A key that only loses its final n, such as a compound of maa, "country", is a genitive and
    // takes no "to".
    if (FirstTrial(e, {lw(1)})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    // After a verb, or at the start of the output, the infinitive is the likely reading: lukemaan
    // without its last four letters is luke, with -a it is lukea, giving "to read".
    if ((e.PreviousWordClass == cls::Verb || e.TargetIndex < 2) && FirstTrial(e, {lw(4, "a"), lw(2)}))
        return pend(to);
    if (LastCode(e) == code::Adjective &&
        holds([&] { return EndsIn(Near(e, -2), 2, " tu ty du dy "_endings); }) && FirstTrial(e, {lw(2)}))
        return pend(to);
    // Nothing in the context supports the infinitive here, so the hit must itself be a verb. The
    // following trial asks for an adjective in the same way, and the one after that accepts
    // whatever class it finds.
    if (FirstTrial(e, {lw(4, "a"), lw(4, "ta"), lw(5, "ta"), lw(7, "data")})) {
        if (e.WordClass == cls::Verb) return pend(to);
        Withdraw(e);
    }
    if (FirstTrial(e, {lw(2)})) {
        if (e.WordClass == cls::Adjective) return pend(to);
        Withdraw(e);
    }
    if (FirstTrial(e, {lw(4, "a"), lw(4, "da")})) return pend("to");
    if (FirstTrial(e, {ns(8, 0)})) return Flow::Leave;
    if (FirstTrial(e, {lw(4), lw(4, "ata"), vs(1, 4), lw(8, "della")})) return pend(to);
    if (KeyEnds(e, 9, " kaisemaan kaisem\xE4\xE4n "_endings) && FirstTrial(e, {lw(9, "gaista")}))
        return pend(to);
    return Flow::GoOn;
}

// A plural subject followed by a class below Verb suggests that the sentence still awaits its
// verb, so -aa/-ää may be one.
bool PluralSubjectAfterNoun(Engine& e) {
    return e.TargetIndex > 1 && e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb;
}

constexpr auto kIllatives = table<MixedRow>({
    mixed(ends(2, " aa \xE4\xE4 "), PluralSubjectAfterNoun, {lw(1, "ta"), vs(1, 1)}, Keep::Any),
    mixed(ends(3, " ein "), {lw(3, "i"), lw(2)}, {plural(), pending("with")}),
});

// Tries -sen as a genitive first, then -han/-hän, which can be an illative ending or the clitic of
// emphasis. The illative entry comes before the clitic.
Flow GenitivesAndHan(Engine& e, ClosingRun& run) {
    if (KeyEnds(e, 3, " sen "_endings)) {
        // Only the second trial forces the class to Adjective; a hit on the first keeps the class
        // from the dictionary.
        if (FirstTrial(e, {lw(3, "nen"), lw(3)}) == 2) e.WordClass = cls::Adjective;
        if (Found(e)) {
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
    }
    static constexpr auto kRows = table<MixedRow>({
        mixed(ends(7, " teiseen "), {lw(7, "de")}, {pending("to")}),
        mixed(ends(6, " oihiin \xF6ihiin "), {lw(5)}, {pending("to"), plural()}),
        mixed(ends(3, " een "), {ns(1, 0)}),
    });
    if (Run(e, kRows) == Flow::Leave) return Flow::Leave;
    if (KeyEnds(e, 3, " han h\xE4n "_endings)) {
        if (FirstTrial(e, {ns(8, 0)})) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
        const int by = FirstTrial(e, {lw(3), vs(2, 3)});
        if (by > 0) {
            // The second trial finds a verb form, so the participle is built with the tense
            // already on the engine, and the class Other keeps it from being treated as a verb
            // again. Both trials then get "of course " in front.
            if (by == 2) {
                ParticipleForm(e, e.Tense);
                e.WordClass = cls::Other;
            }
            Before(e, "of course ");
            return Flow::Leave;
        }
        if (FirstTrial(e, {lw(4, "a")})) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        // With the clitic cut, talossahan becomes talossa and its case ending is visible to the
        // analysis. A miss must restore the key, or the steps after this would work on the short
        // form.
        CutKey(e, 3);
        if ((CaseEndingAtEnd(e) || KeyEnds(e, 2, " na n\xE4 "_endings)) && CaseEnding(e)) return Flow::Leave;
        e.LookupKey = run.SavedKey;
    }
    return Flow::GoOn;
}

Flow PresentParticiples(Engine& e) {
    const int i = e.TargetIndex;
    // After a genitive, -umassa is a noun and not an infinitive: tapahtumassa without three
    // letters is tapahtuma, "event", with "in" pending.
    if (i > 1 && KeyEnds(e, 6, " umassa ym\xE4ss\xE4 "_endings) && holds([&] { return Mark(e, i - 1) > 0; }) &&
        FirstTrial(e, {lw(3)})) {
        e.PendingWord = "in";
        return Flow::Leave;
    }
    if (KeyEnds(e, 9, " tettavana tett\xE4v\xE4n\xE4 "_endings)) {
        // Takes off the essive -na, which leaves -tettava. On a miss neither the cut nor the
        // pending "as" is undone, so the rule for -va below sees the shortened key with "as" still
        // waiting. The block clears both afterwards.
        CutKey(e, 2);
        e.PendingWord = "as";
        if (FirstTrial(e, {lw(0)})) return Flow::Leave;
    }
    if (e.SourceIndex > 2 && KeyEnds(e, 2, " va v\xE4 "_endings)) {
        // Example: lukeva without -va is luke, with -a it is lukea, "read". Other keys in -va go
        // to the comparative analyser.
        if (!FirstTrial(e, {lw(2, "a")})) skipping([&] { Analyse_Finnish_Comparative(e); });
        e.Tense = 0;
        if (Found(e) && e.WordClass == cls::Verb) {
            // The verb "to be" with this participle expresses necessity. At TargetIndex 5 slot 3
            // is examined; an "is" there becomes "must", and the verb keeps its base form, as in
            // "must read".
            const int j = e.TargetIndex - 2;
            const std::string before = e.TargetWords.get(j);
            if (before == "is" || before == "are") {
                attempt([&] { e.TargetWords[j] = "must"; });
                return Flow::Leave;
            }
            // Necessity has already been expressed, so the base form is right and no -ing form may
            // be made.
            if (Tail(before, 5) == " must" || before == "have to" || before == "has to" ||
                before == "had to")
                return Flow::Leave;
            // Without such a word before it the participle describes a noun: "read" becomes
            // "reading", as an adjective.
            IngForm(e);
            e.Tense = 0;
            e.WordClass = cls::Adjective;
        }
        if (Found(e)) return Flow::Leave;
    }
    return Flow::GoOn;
}

// Four readings in turn, with the key restored after the case analysis because the last trial
// needs the full ending. Example for that trial: lohen without two letters is loh, with -i it is
// lohi, "salmon".
Flow GenitivesInHen(Engine& e, ClosingRun& run) {
    if (!KeyEnds(e, 3, " hen "_endings)) return Flow::GoOn;
    if (FirstTrial(e, {lw(1)})) {
        // A genitive needs a noun or adjective, so a verb found by cutting the n is withdrawn.
        if (e.WordClass != cls::Verb) {
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (FirstTrial(e, {lw(3, "s")})) {
        SetMark(e, e.TargetIndex);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    if (CaseEnding(e)) {
        e.PendingWord = "to";
        return Flow::Leave;
    }
    e.LookupKey = run.SavedKey;
    if (FirstTrial(e, {lw(2, "i")})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// The past passive in -tiin, with clitics stripped: "was"/"were" and the participle.
Flow PastPassives(Engine& e) {
    // The clitics are peeled off in this order, and later tests see what earlier cuts left.
    // Example: ostettiinkaan ends in the eight letters -tiinkaan, loses four and becomes
    // ostettiin. The key stays cut on a miss; the block restores it.
    if (KeyEnds(e, 4, " hkoa hk\xF6\xE4 "_endings)) CutKey(e, 1);
    if (KeyEnds(e, 8, " tiinkaan tiink\xE4\xE4n "_endings)) CutKey(e, 4);
    if (KeyEnds(e, 2, " pa p\xE4 "_endings)) CutKey(e, 2);
    if (KeyEnds(e, 3, " han h\xE4n "_endings)) CutKey(e, 3);
    if (!KeyEnds(e, 4, " tiin "_endings)) return Flow::GoOn;
    if (FirstTrial(e, {lw(4, "da"), lw(6, "aa"), lw(6, "kaa")})) {
        e.Tense = 2;
        // The first set of trials takes number from SubjectPlural, the second from
        // AgreementPlural, which the rule for plural verbs in the second block may have set.
        e.PendingWord = e.SubjectPlural > 0 ? "were" : "was";
    }
    if (!Found(e)) FirstTrial(e, {vs(6, 0)});
    if (!Found(e) && FirstTrial(e, {lw(3, "aa")})) {
        e.Tense = 2;
        e.PendingWord = e.AgreementPlural > 0 ? "were" : "was";
    }
    if (Found(e)) {
        // An entry that already starts with "be " would give a double verb. The text from position
        // 4 is kept, so "be born" with "was" becomes "was born", and class Other marks it as
        // finished.
        if (Left(TW(e), 3) == "be ") {
            SetTW(e, e.PendingWord + " " + Mid(TW(e), 4));
            e.WordClass = cls::Other;
        }
        return Flow::Leave;
    }
    if (FirstTrial(e, {ns(8, 0)})) return Flow::Leave;
    return Flow::GoOn;
}

// These rows need the whole key with -kin still on it. In -nakin the first row gives a time, as in
// maanantainakin, "also on Monday", and the next gives the role reading "also as".
constexpr auto kPluralsAndKin = table<MixedRow>({
    mixed(ends(4, " kein "), {lw(3, "ki")}, {plural(), pending("with")}),
    mixed(ends(4, " kuja kyj\xE4 "), {lw(3, "ku"), lw(3, "ky")}, {plural()}),
    mixed(ends(5, " arkun "), {lw(2, "ku")}, {genitive()}),
    mixed(ends(4, " sten "), {lw(3), lw(3, "a"), lw(3, "et"), lw(4, "nen")}, {genitive(), plural()}),
    mixed(ends(6, " kisaan "), {lw(6)}, {suffix(" competition")}),
    mixed(ends(6, " jesten "), {lw(6, "i")}, {genitive(), plural()}),
    mixed(ends(3, " kaa k\xE4\xE4 "), {lw(3, "da"), lw(3), lw(3, "a"), vs(1, 3)}, {plural(0)}),
    mixed(ends(4, " tkin "), {lw(4), ns(3, 3)}, {plural(), pending("also")}),
    mixed(ends(6, " aankin \xE4\xE4nkin "), {lw(6, "i")}, {pending("also as")}),
    mixed(ends(6, " matkin m\xE4tkin "), {lw(6, "pi")}, {prefix("also ")}),
    mixed(ends(5, " nakin n\xE4kin "), {lw(5)}, {pending("also on")}),
    mixed(ends(5, " nakin n\xE4kin "), {ns(6, 5), ns(5, 5)}, {pending("also as")}),
});

// Kin runs this table only after it has checked that the key ends in -kin, and the last four rows
// lean on that check. They stand at the end because they are far less specific than the rows above
// them.
constexpr auto kKinForms = table<MixedRow>({
    mixed(ends(6, " isikin "), {lw(6, "la"), lw(7, "a")}, {pending("would also")}),
    mixed(ends(7, " tiinkin "), {vs(6, 3)}),
    mixed(ends(6, " paakin p\xE4\xE4kin "), {lw(5, "i")}, {pending("also to")}),
    mixed(ends(8, " nuttakin nytt\xE4kin "), {vs(4, 5)},
          {past_form(2), prefix("those which "), pending("also"), word_class(5), tense(0)}),
    mixed(ends(7, " taankin t\xE4\xE4nkin daankin d\xE4\xE4nkin laankin l\xE4\xE4nkin "),
          {vs(6, 6, "iin"), vs(6, 6, "tiin")}, {pending("are also")}),
    mixed(ends(5, " aakin \xE4\xE4kin "), {vs(1, 3)}, {pending("also")}),
    mixed(within(0, ""), {ns(1, 0)}, {genitive()}),
    mixed(within(0, ""), {lw(3), ns(2, 3), ns(7, 3)}, {pending("also")}),
    mixed(within(0, ""), {vs(2, 3)}, {tense(1), pending("also")}),
    mixed(within(0, ""), {vs(4, 6, "ut"), vs(4, 6, "yt")}, {tense(2), pending("also")}),
});

// Words in -kin: the clitic is read as "also" once the word without it is found.
Flow Kin(Engine& e) {
    // Works in two stages: the table tests endings that include the clitic, then the clitic is cut
    // and the remaining word is tried on its own.
    if (!KeyEnds(e, 3, " kin "_endings)) return Flow::GoOn;
    if (Run(e, kKinForms) == Flow::Leave) return Flow::Leave;
    CutKey(e, 3);
    // Example: suomalaisittain without seven letters is suomalai, with -nen it is suomalainen,
    // "Finnish", which gives "is even by Finnish standards".
    if (KeyEnds(e, 7, " sittain sitt\xE4in "_endings) && FirstTrial(e, {lw(7, "nen")})) {
        SetTW(e, "is even by " + TW(e) + " standards");
        return Flow::Leave;
    }
    // Guards the whole chain: each step runs only while nothing has been found, so the first hit
    // decides the plural flag and later trials cannot replace it.
    auto none = [&] { return !Found(e); };
    if (KeyEnds(e, 3, " ita it\xE4 oja eja ej\xE4 sia si\xE4 "_endings)) FirstTrial(e, {ns(4, 0)});
    if (none() && KeyEnds(e, 2, " aa \xE4\xE4 "_endings) && FirstTrial(e, {lw(1)})) e.PluralFlag = 1;
    if (none() && KeyEnds(e, 3, " sia si\xE4 "_endings) && FirstTrial(e, {lw(3, "nen")})) e.PluralFlag = 1;
    if (none() && KeyEnds(e, 2, " aa \xE4\xE4 ee ii oo uu \xF6\xF6 yy "_endings) && FirstTrial(e, {vs(1, 1)}))
        e.PluralFlag = 1;
    if (none() && KeyEnds(e, 2, " uu yy "_endings) && FirstTrial(e, {lw(1, "\xE4")})) e.PluralFlag = 1;
    // Returns at once, because the shared ending of the chain would overwrite "also to" with a
    // plain "also".
    if (none() && KeyEnds(e, 3, " uun yyn "_endings) && FirstTrial(e, {lw(2)})) {
        e.PendingWord = "also to";
        return Flow::Leave;
    }
    if (none() && Tail(e.LookupKey, 1) == "t" && FirstTrial(e, {lw(1)})) e.PluralFlag = 1;
    if (none() && CaseEndingAtEnd(e) && CaseEnding(e)) {
        // The preposition left by the case analysis is kept: "in" becomes "also in". This too has
        // to return before the general "also" below.
        e.PendingWord = "also " + e.PendingWord;
        return Flow::Leave;
    }
    if (none())
        FirstTrial(e, {ns(4, 0), ns(1, 0), ns(7, 0), ns(8, 0), ns(9, 0), vs(1, 1), vs(1, 0)});
    if (none() && Tail(e.LookupKey, 1) == "t" && FirstTrial(e, {ns(3, 0)})) e.PluralFlag = 1;
    if (none() && Tail(e.LookupKey, 4) == "mmin") FirstTrial(e, {lw(3, "pi"), lw(4, "n")});
    if (none() && KeyEnds(e, 4, " tuja tyj\xE4 "_endings)) PassiveParticiple(e, 2);
    if (none() && KeyEnds(e, 3, " man m\xE4n "_endings)) FirstTrial(e, {lw(3, "pi")});
    if (none() && KeyEnds(e, 6, " simmat simm\xE4t "_endings) && FirstTrial(e, {lw(6, "nen")}))
        e.PluralFlag = 1;
    if (Found(e)) {
        e.PendingWord = "also";
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// Example for -ksen: kysymyksen without four letters is kysymy, with -s it is kysymys, "question".
// The row for -tavana takes a ready entry in -tava with "as", ahead of the passive reading in
// EssivesAndConditionals.
constexpr auto kTranslatives = table<MixedRow>({
    mixed(ends(7, " tomiksi t\xF6miksi "), {lw(7, "on"), lw(7, "\xF6n")}, {pending("to be")}),
    mixed(ends(3, " set "), {lw(3, "nen")}, {plural()}),
    mixed(ends(6, " tuinta tyint\xE4 "), {lw(5, "tu"), lw(5, "ty")}, {plural()}),
    mixed(ends(6, " kaiden k\xE4iden "), {lw(6, "e")}, {plural(), genitive()}),
    mixed(ends(4, " ksen "), {lw(4, "s")}, {genitive()}),
    mixed(ends(4, " kset "), {lw(4, "s")}, {plural()}),
    mixed(ends(6, " tavana t\xE4v\xE4n\xE4 "), {lw(2)}, {pending("as")}),
});

Flow EssivesAndConditionals(Engine& e) {
    if (KeyEnds(e, 6, " tavana t\xE4v\xE4n\xE4 "_endings) && FirstTrial(e, {lw(6), lw(6, "a"), lw(6, "la")})) {
        // The pending phrase already contains "being", so a leading "be " is removed from the
        // entry before the participle is formed with Tense 2.
        if (Left(TW(e), 3) == "be ") SetTW(e, Mid(TW(e), 4));
        e.Tense = 2;
        e.PendingWord = e.SubjectPlural == 0 ? "is being" : "are being";
        return Flow::Leave;
    }
    if (KeyEnds(e, 6, " aisiin \xE4isiin "_endings) && FirstTrial(e, {vs(3, 2), vs(6, 6, "iin")})) {
        e.PendingWord = "would be";
        e.Tense = 2;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

constexpr auto kLastEndings = table<MixedRow>({
    mixed(ends(4, " tten "), {ns(6, 4), ns(5, 4)}, {genitive()}),
    mixed(ends(5, " lista list\xE4 "), {lw(3, "nen")}),
    mixed(ends(3, " tui tyi "), {lw(1, "a")}, {tense(1)}),
});

} // namespace

// Tries the groups in turn and leaves at the first hit. Many groups cut clitics or endings from
// LookupKey and do not undo it on a miss, so SavedKey is put back between them. A new group that
// shortens the key belongs before one of these restores.
Flow Segment_7_Block_3(Engine& e, ClosingRun& run) {
    if (EssivesAndShortVerbs(e, run) == Flow::Leave) return Flow::Leave;
    if (PastParticiples(e) == Flow::Leave) return Flow::Leave;
    if (ThirdInfinitive(e, run) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    if (Run(e, kIllatives) == Flow::Leave) return Flow::Leave;
    if (GenitivesAndHan(e, run) == Flow::Leave) return Flow::Leave;
    if (PresentParticiples(e) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    // Drops the "as" that a failed -tettavana may have left, which would otherwise be attached to
    // a hit in the groups below.
    e.PendingWord = "";
    if (GenitivesInHen(e, run) == Flow::Leave) return Flow::Leave;
    if (PastPassives(e) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    if (Run(e, kPluralsAndKin) == Flow::Leave) return Flow::Leave;
    if (Kin(e) == Flow::Leave) return Flow::Leave;
    // Undoes the cut of -kin; the remaining tables test the ending of the full word.
    e.LookupKey = run.SavedKey;
    if (Run(e, kTranslatives) == Flow::Leave) return Flow::Leave;
    if (EssivesAndConditionals(e) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    return Run(e, kLastEndings);
}

} // namespace ombrix::inflection

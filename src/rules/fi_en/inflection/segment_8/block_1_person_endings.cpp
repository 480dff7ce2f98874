// First block of the last inflection segment: elatives in -sta/-stä, the past passive in -tiin,
// verbs in -si, partitive plurals, illatives, superlative participles, the passive after a
// negation verb, the impersonal passive, the clitics -kin, -pa/-pä and -han/-hän, partitives,
// the second person in -t, the translative of participles and the person endings -mme/-tte.
#include "rules/fi_en/inflection/segment_7/segment_7.h"

#include "rules/common/base_forms/base_forms.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

// The answer is whether a find stands on the engine afterwards, and the ending the analysis
// reports is dropped. PersonEndings therefore takes back a standing find before it calls this.
bool CaseEnding(Engine& e, int mode = 0) {
    std::string ending;
    skipping([&] { Analyse_Finnish_Case_Ending(e, mode, ending); });
    return Found(e);
}
bool CaseEndingAtEnd(const Engine& e) {
    return InList(e.FinnishCaseEndings, Right(e.LookupKey, 3));
}
// Overwrites any pending word already set, and returns Leave so that a rule can finish in one
// statement.
Flow Pend(Engine& e, const std::string& p) {
    e.PendingWord = p;
    return Flow::Leave;
}

// Elatives: a key in -sta/-stä.
Flow Elatives(Engine& e, ClosingRun& run) {
    // Reads of the previous target slot are guarded by i > 1. Near counts source slots, where
    // neighbouring words lie two apart, so -2 is the previous word.
    const int i = e.TargetIndex;
    int by = 0;
    // Cutting two letters instead of three reads -sta as the partitive of a word in -s: "kallista"
    // gives "kallis". That is no elative, so no "from" is set.
    if (LastCode(e) == code::Adjective && i > 1 && EndsIn(Near(e, -2), 3, " sta st\xE4 "_endings) &&
        FirstTrial(e, {lw(2)}))
        return Flow::Leave;
    if (KeyEnds(e, 5, " iasta i\xE4st\xE4 aista \xE4ist\xE4 "_endings) &&
        (by = FirstTrial(e, {lw(3), lw(4, "a"), lw(3, "nen"), lw(4, "nen")})) > 0) {
        // The number of the trial that hit decides the reading. "vapaista" gives "vapaa" by the
        // second trial, a plural with "from"; "punaista" gives "punainen" by the third, a
        // partitive without a preposition.
        if (by == 2) e.PluralFlag = 1;
        if (by <= 2) e.PendingWord = "from";
        return Flow::Leave;
    }
    // Singular and plural participles come down to the same form: "tehneestä" and "tehneistä" both
    // lose four letters and gain "et", which makes "tehneet".
    if (KeyEnds(e, 5, " eesta eest\xE4 eista eist\xE4 "_endings) && e.PreviousPendingWord != "" && i > 1 &&
        FirstTrial(e, {vs(5, 4, "et")})) {
        e.Tense = 3;
        return Pend(e, "from");
    }
    // After a slot with a genitive mark the participle becomes a clause. The verb gets its past
    // form first and the text is put before it afterwards; "from" is part of the slot here, not
    // pending.
    if (KeyEnds(e, 5, " eista eist\xE4 "_endings) && i > 1 && Mark(e, i - 1) > 0 &&
        FirstTrial(e, {vs(5, 4, "et")})) {
        ParticipleForm(e, 2);
        Before(e, "from those which ");
        e.WordClass = cls::Phrase;
        return Flow::Leave;
    }
    // The comparison depends on the numeric order of the word classes, so reordering them changes
    // which words pass.
    if ((e.PreviousPendingWord == "from" || e.PreviousWordClass > cls::ProperNoun) &&
        FirstTrial(e, {lw(3), ns(6, 3)}))
        return Pend(e, "from");
    if (i > 1 && EndsIn(Near(e, -2), 3, " sta st\xE4 "_endings) && FirstTrial(e, {ns(5, 3)}))
        return Pend(e, "from");
    // The participle is rebuilt as the past passive: "puhutuista" loses five letters and gains
    // "tiin", which gives "puhuttiin". If that is not found the key must be put back, because the
    // rules below test for -sta again.
    if (KeyEnds(e, 5, " uista uist\xE4 "_endings)) {
        e.LookupKey = word_stage::CutRight(e.LookupKey, 5) + "tiin";
        if (FirstTrial(e, {vs(6, 0)})) {
            ParticipleForm(e, 2);
            e.WordClass = cls::Adjective;
            e.PluralFlag = 1;
            return Pend(e, "from");
        }
        e.LookupKey = run.SavedKey;
    }
    if (KeyEnds(e, 5, " eista eist\xE4 "_endings) && FirstTrial(e, {lw(5, "i"), ns(6, 3)})) {
        e.PluralFlag = 1;
        return Pend(e, "from");
    }
    FirstTrial(e, {lw(0, "a")});
    if (!Found(e) && i > 1 && Mark(e, i - 1) == 0) FirstTrial(e, {ns(7, 0)});
    if (Found(e)) return Flow::Leave;
    // Reached only when the plain trials above found nothing. In the first row "vanhoista" loses
    // five letters and gains "a", giving "vanha" as a plural with "from".
    static constexpr auto kRows = table<MixedRow>({
        mixed(ends(6, " hoista h\xF6ist\xE4 "), {lw(5, "a")}, {pending("from"), plural()}),
        mixed(ends(5, " uista yist\xE4 "), {lw(3, "nen")}, {pending("from")}),
        mixed(ends(5, " eista eist\xE4 "), {lw(5, "ti")}, {pending("from"), plural()}),
        mixed(within(0, ""), {ns(7, 0)}),
        mixed(within(0, ""), {lw(3), ns(5, 3), ns(6, 3)}, {pending("from")}),
    });
    if (Run(e, kRows) == Flow::Leave) return Flow::Leave;
    // The key is known to end in -sta/-stä here, so "from" replaces the preposition the case
    // analysis may have set.
    if (CaseEnding(e)) return Pend(e, "from");
    return Flow::GoOn;
}

Flow PassivesAndPartitives(Engine& e) {
    int by = 0;
    // The second trial doubles the t: "puhutiin" is looked up as "puhuttiin".
    if (KeyEnds(e, 4, " tiin "_endings) && FirstTrial(e, {vs(6, 0), vs(6, 3, "tiin")})) return Flow::Leave;
    // -ksi is left out because it is the translative ending, not a verb form in -si.
    if (KeyEnds(e, 2, " si "_endings) && Tail(e.LookupKey, 3) != "ksi" && FirstTrial(e, {vs(2, 0)}))
        return Flow::Leave;
    if (KeyEnds(e, 4, " eita eit\xE4 "_endings) &&
        (by = FirstTrial(e, {lw(3), lw(3, "a"), lw(4, "i"), lw(6, "aa"), vs(5, 3, "et"), lw(4, "a")})) >
            0) {
        // "maalareita" gives "maalari" by the third trial and is plural. The fifth trial, a
        // participle such as "tehneet", sets neither flag.
        if (by <= 3 || by == 6) e.PluralFlag = 1;
        if (by == 4) e.Tense = 2;
        return Flow::Leave;
    }
    if (KeyEnds(e, 3, " een iin aan oon uun yyn \xE4\xE4n \xF6\xF6n "_endings) && FirstTrial(e, {lw(2)}))
        return Pend(e, "to");
    // All eight letters go: "puhutuimmista" leaves "puhut", and the second trial makes "puhuttiin"
    // of it.
    if (KeyEnds(e, 8, " uimmista yimmist\xE4 "_endings) && FirstTrial(e, {vs(6, 8, "iin"), vs(6, 8, "tiin")})) {
        Effects(e, {past_form(2), word_class(5), plural()});
        return Pend(e, "most");
    }
    return Flow::GoOn;
}

// The passive after a negation verb: "ei puhuta" is read through the affirmative "puhutaan".
Flow NegatedPassive(Engine& e, ClosingRun& run) {
    if (!(KeyEnds(e, 2, " ta t\xE4 "_endings) && !KeyEnds(e, 3, " lta lt\xE4 "_endings))) {
        // The pending word is cleared even for keys this rule does not handle, so later rules
        // start without one.
        e.PendingWord = "";
        return Flow::GoOn;
    }
    const int s = e.SourceIndex;
    // n is the distance back to the negation, 0 for none. A farther match overwrites a nearer one,
    // and the same distance is later used on the target slots. "eikä" counts only at distances 4
    // and 6.
    int n = 0;
    if (s > 2) {
        if (InList(kNegationWords2, LCase(Near(e, -2)))) n = 2;
        if (LCase(PreviousEnglish(e)) == "no longer") n = 2;
    }
    if (s > 4 && InList(kNegationWords4, LCase(Near(e, -4)))) n = 4;
    if (s > 6 && InList(kNegationWords4, LCase(Near(e, -6)))) n = 6;
    if (n > 0) {
        // Taking the vowel from the key itself keeps a and ä in harmony with the word.
        e.LookupKey += Right(e.LookupKey, 1) + "n";
        skipping([&] { Analyse_Finnish_Passive(e); });
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PendingWord = "";
            const int i = e.TargetIndex;
            const std::string negation = T(e, i - n);
            if (negation != "not" && negation != "no") return Flow::Leave;
            // Keeps the slot written next at 1 or above.
            if (n >= i) return Flow::Leave;
            e.TargetWords[i - n] = e.AgreementPlural == 0 ? "is not" : "are not";
            e.Tense = 2;
            e.WordClass = cls::Verb;
            return Flow::Leave;
        }
        // A find that is not a verb must not stand, or the trials below would be mixed with it.
        Withdraw(e);
    }
    e.PendingWord = "";
    // The first trial restores a double t: "auta" becomes "auttaa".
    if (FirstTrial(e, {lw(1, "taa"), ns(4, 0)})) return Flow::Leave;
    // After a negation the key still has the two added letters, while the tests below need the
    // spelling on entry.
    e.LookupKey = run.SavedKey;
    if (n == 0 && e.PreviousWordClass != cls::Verb) {
        // Partitives of words in -i: "nuorta" gives "nuori".
        FirstTrial(e, {lw(2, "i")});
        if (!Found(e) && KeyEnds(e, 3, " sta st\xE4 "_endings)) FirstTrial(e, {ns(7, 0)});
        if (!Found(e)) FirstTrial(e, {vs(1, 0)});
        if (Found(e)) return Flow::Leave;
    }
    if (!KeyEnds(e, 4, " teta tet\xE4 "_endings) && n == 0 && FirstTrial(e, {ns(7, 0), ns(4, 0)}))
        return Flow::Leave;
    e.PendingWord = "";
    return Flow::GoOn;
}

Flow Clitics(Engine& e, ClosingRun& run) {
    // These endings are also those of the passive. The noun readings come first; the passive is
    // tried further down, once the clitics are off.
    if (KeyEnds(e, 4, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n "_endings) && FirstTrial(e, {lw(0), lw(4, "ras")}))
        return Pend(e, "to");
    if (KeyEnds(e, 6, " lettua letty\xE4 "_endings) && FirstTrial(e, {lw(5, "ata")})) {
        if (e.TargetIndex > 2 && Mark(e, e.TargetIndex - 2) > 0) {
            e.PendingWord = "as";
            e.Tense = 2;
        }
        return Flow::Leave;
    }
    e.PendingWord = "";
    e.LookupKey = run.SavedKey;
    int by = 0;
    // -nkin and -tkin go before plain -kin because the letter before the clitic decides the
    // reading. "talonkin" becomes "talon" and then "talo", a marked genitive; "puhunkin" becomes
    // "puhun", a first person.
    if (Tail(e.LookupKey, 4) == "nkin") {
        CutKey(e, 3);
        by = FirstTrial(e, {lw(1), ns(1, 0), vs(1, 1), vs(2, 1)});
        if (by == 1 || by == 2) {
            SetMark(e, e.TargetIndex);
            return Pend(e, "also");
        }
        if (by == 4) e.Tense = 1;
        if (by >= 3) return Pend(e, "i also");
        e.LookupKey = run.SavedKey;
    }
    if (Tail(e.LookupKey, 4) == "tkin") {
        CutKey(e, 3);
        by = FirstTrial(e, {vs(1, 1), vs(2, 1)});
        if (by == 2) e.Tense = 1;
        if (by > 0) return Pend(e, "you also");
        e.LookupKey = run.SavedKey;
    }
    // This value outlives the function: the key is put back at the end, but the word stays set and
    // the second block puts it before its own pending word.
    run.CliticWord = "";
    if (Tail(e.LookupKey, 3) == "kin") {
        run.CliticWord = "also";
        CutKey(e, 3);
    }
    // Completes a negated passive so that the ending test below accepts it: "oteta" becomes
    // "otetaan".
    if (KeyEnds(e, 4, " teta tet\xE4 "_endings) && e.SourceIndex > 2 &&
        EndsIn(Near(e, -2), 4, " kaan k\xE4\xE4n "_endings))
        e.LookupKey += Right(e.LookupKey, 1) + "n";
    if (KeyEnds(e, 2, " pa p\xE4 "_endings)) CutKey(e, 2);
    if (KeyEnds(e, 4, " taan t\xE4\xE4n d\xE4\xE4n daan laan l\xE4\xE4n "_endings)) {
        // Without this an earlier find would pass for a result of the passive analysis.
        if (Found(e)) TakeBack(e);
        skipping([&] { Analyse_Finnish_Passive(e); });
        if (Found(e)) {
            if (e.WordClass >= cls::Verb && run.CliticWord != "")
                e.PendingWord = run.CliticWord + " " + e.PendingWord;
            return Flow::Leave;
        }
    }
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

// Elatives and essives also end in -a/-ä, so the last partitive row would otherwise take them.
bool NotElativeNorEssive(Engine& e) {
    return !KeyEnds(e, 3, " sta st\xE4 "_endings) && !KeyEnds(e, 2, " na n\xE4 "_endings);
}

// The narrower endings precede the bare -a/-ä. "juosten" gives "juosta" as an -ing form, and
// "autit" gives "auttaa" with "you".
constexpr auto kPartitives = table<MixedRow>({
    mixed(ends(2, " ia i\xE4 "), NotElativeNorEssive, {lw(2), lw(1)}, Keep::Any),
    mixed(ends(3, " lta lt\xE4 "), NotElativeNorEssive, {lw(3)}, Keep::Any, {pending("from")}),
    mixed(ends(3, " ten "), {lw(2, "a")}, {ing_flag(1)}),
    mixed(ends(3, " tit "), {lw(2, "taa")}, {tense(1), pending("you")}),
    mixed(ends(1, " a \xE4 "), NotElativeNorEssive, {lw(1), ns(4, 0), ns(7, 0)}, Keep::Any),
});

// Translatives of participles: "for" a noun, "to be" a participle.
Flow Translatives(Engine& e) {
    if (!(KeyEnds(e, 5, " vaksi v\xE4ksi viksi "_endings) && Len(e.LookupKey) > 7)) return Flow::GoOn;
    // The same cut means "for" here and "to be" further down. It comes first only if enough source
    // follows; otherwise the verb is tried before it, "puhuvaksi" giving "puhua".
    if (e.SourceIndex + 2 < e.SourceLast) FirstTrial(e, {lw(3)});
    if (!Found(e)) FirstTrial(e, {lw(5, "a")});
    if (!Found(e)) {
        // "puhuttavaksi" loses six letters and gains "iin", which makes "puhuttiin".
        FirstTrial(e, {vs(6, 6, "iin")});
        e.PendingWord = "";
    }
    if (Found(e)) {
        if (e.WordClass < cls::Verb) return Pend(e, "for");
        e.PendingWord = "to be";
        e.Tense = 2;
        if (e.TargetIndex > 2 && Mark(e, e.TargetIndex - 2) > 0) {
            ParticipleForm(e, e.Tense);
            Before(e, "to be ");
            e.WordClass = cls::Phrase;
        }
        return Flow::Leave;
    }
    if (FirstTrial(e, {lw(3), lw(4, "a")})) return Pend(e, "to be");
    // A comparative found here stays for the following rules.
    skipping([&] { Analyse_Finnish_Comparative(e); });
    return Flow::GoOn;
}

Flow SecondPersons(Engine& e, ClosingRun& run) {
    std::string also;
    if (Tail(e.LookupKey, 3) == "kin") {
        CutKey(e, 3);
        also = "also";
    }
    if (Tail(e.LookupKey, 1) == "t") {
        // The test for a find matters because Translatives can leave a comparative standing.
        // "tahtoisit" gives "tahtoa".
        if (Tail(e.LookupKey, 5) == "oisit" && !Found(e) && FirstTrial(e, {lw(4, "a")}))
            return Pend(e, "you would " + also);
        if (Tail(e.LookupKey, 3) == "dat") FirstTrial(e, {lw(2, "e")});
        // Noun readings precede the verb forms, and the class of the find decides: "talot" is a
        // plural, "puhut" gets "you". The fourth trial undoes consonant gradation, "kodit" giving
        // "koti".
        FirstTrialIfNone(e, {lw(1), lw(1, "a"), ns(3, 0), lw(3, "ti"), lw(1, "s"), vs(1, 1), vs(2, 1)});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) return Pend(e, "you");
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    e.LookupKey = run.SavedKey;
    if (KeyEnds(e, 2, " it "_endings) && FirstTrial(e, {lw(2, "taa")})) {
        e.Tense = 1;
        return Pend(e, "you");
    }
    return Flow::GoOn;
}

// Person endings -mme/-tte: "we", "you", "our", "let's" and their conditionals.
Flow PersonEndings(Engine& e, ClosingRun& run) {
    if (KeyEnds(e, 6, " mmehan mmeh\xE4n ttehan tteh\xE4n "_endings)) CutKey(e, 3);
    if (!KeyEnds(e, 3, " mme tte "_endings)) return Flow::GoOn;
    std::string person = Tail(e.LookupKey, 3) == "tte" ? "you" : "we";
    // A reference, so it follows the cut made further down, whereas len keeps the length before
    // that cut.
    const std::string& key = e.LookupKey;
    FirstTrialIfNone(e, {lw(5, "tea")});
    FirstTrialIfNone(e, {lw(3)});
    // A key too short for these letters has none of them.
    const int len = Len(key);
    // The two letters before the ending: in "autimme", of length 7, positions 3 and 4 are "ti",
    // and the trial makes "auttaa".
    if (!Found(e) && MidOrNone(key, len - 4, 2) == "ti" && FirstTrial(e, {lw(4, "taa")})) e.Tense = 1;
    if (!Found(e) && MidOrNone(key, len - 5, 3) == "mi\xE4" && FirstTrial(e, {lw(6, "\xE4"), vs(1, 6)}))
        e.Tense = 3;
    // "puhumiamme" loses six letters and gains "a", giving "puhua"; Tense 3 then turns the person
    // into "our".
    if (!Found(e) && MidOrNone(key, len - 5, 3) == "mia" && FirstTrial(e, {lw(6, "a"), vs(1, 6)}))
        e.Tense = 3;
    FirstTrialIfNone(e, {lw(3, "a")});
    if (Found(e)) {
        // -mme is also a possessive, so a noun such as "talomme" gets "our" instead of "we".
        if (person == "we" && e.WordClass != cls::Verb) person = "our";
        if (e.Tense == 3) person = "our";
        return Pend(e, person);
    }
    if (FirstTrial(e, {vs(1, 3)})) return Pend(e, person);
    if (FirstTrial(e, {vs(2, 3)})) {
        e.Tense = 1;
        return Pend(e, person);
    }
    if (FirstTrial(e, {vs(7, 3)})) return Pend(e, person + " would");
    // From here the key has no person ending: "puhuisimme" is now "puhuisi", which gives "puhua"
    // with "we would".
    CutKey(e, 3);
    if (Tail(key, 3) == "isi" && FirstTrial(e, {lw(3, "a")})) return Pend(e, person + " would");
    if (Tail(key, 6) == "telisi") FirstTrial(e, {lw(6, "ella")});
    // d is the weak grade of t: "kaadimme", cut to "kaadi", gives "kaataa".
    if (Tail(key, 2) == "di" && FirstTrial(e, {lw(2, "taa")})) e.Tense = 1;
    // "juokaamme", cut to "juokaa", gives "juoda" by the second trial.
    if (KeyEnds(e, 3, " kaa k\xE4\xE4 "_endings) && !Found(e) && FirstTrial(e, {vs(1, 3), lw(3, "da")}))
        return Pend(e, "let's");
    // A case ending can stand before the possessive: "talossamme" is cut to "talossa", and the
    // preposition found for it goes before "our".
    if (CaseEndingAtEnd(e)) {
        if (Found(e)) TakeBack(e);
        if (CaseEnding(e)) person = e.PendingWord + " our";
    }
    // This long cut is trusted for verbs only; another class is taken back.
    if (!Found(e) && FirstTrial(e, {vs(1, 6)}) && e.WordClass != cls::Verb) Withdraw(e);
    if (Tail(key, 5) == "kaise" && !Found(e)) FirstTrial(e, {lw(5, "gaista")});
    if (Found(e)) return Pend(e, person);
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

} // namespace

// The order matters. NegatedPassive clears the pending word for the later stages, Clitics puts the
// full key back before the partitives, and a comparative found in Translatives is still standing
// when the person rules run.
Flow Segment_8_Block_1(Engine& e, ClosingRun& run) {
    if (KeyEnds(e, 3, " sta st\xE4 "_endings) && Elatives(e, run) == Flow::Leave) return Flow::Leave;
    if (PassivesAndPartitives(e) == Flow::Leave) return Flow::Leave;
    if (NegatedPassive(e, run) == Flow::Leave) return Flow::Leave;
    if (Clitics(e, run) == Flow::Leave) return Flow::Leave;
    if (Run(e, kPartitives) == Flow::Leave) return Flow::Leave;
    if (Translatives(e) == Flow::Leave) return Flow::Leave;
    if (SecondPersons(e, run) == Flow::Leave) return Flow::Leave;
    return PersonEndings(e, run);
}

} // namespace ombrix::inflection

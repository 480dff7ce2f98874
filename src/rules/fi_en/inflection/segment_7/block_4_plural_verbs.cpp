// Last block of the seventh inflection segment: the abessive, the third-person plural in -vat
// with the plural context of its neighbours, the clitics -kin, -pa/-pä and -kaan/-kään, the
// imperative in -koon ("should"), first-person forms in -n and the conditional "I would",
// illatives and -aan/-ään possessives, participles, derived nouns in -lainen and elatives after
// an elative.
#include "rules/fi_en/inflection/segment_7/segment_7.h"

#include "rules/common/base_forms/base_forms.h"
#include "rules/fi_en/inflection/passive_participle.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// The mode and the ending passed in are dropped afterwards; the caller learns only whether a find
// stands once the analysis has run.
bool CaseEnding(Engine& e) {
    int mode = 0;
    std::string ending;
    skipping([&] { Analyse_Finnish_Case_Ending(e, mode, ending); });
    return Found(e);
}
// An earlier find is taken back first, so that the result speaks for this participle alone and not
// for a leftover. Callers pass as cut the length of the ending still on the key: 2 for -tuin, 3
// for -jen, 0 when the key has already been cut.
bool PassiveParticiple(Engine& e, int cut) {
    if (Found(e)) TakeBack(e);
    std::string ending;
    skipping([&] { Translate_Passive_Participle(e, cut, ending); });
    return Found(e);
}
bool TypedCapitalised(Engine& e) {
    return holds([&] { return Capitalised(Near(e, 0)); });
}

// Each entry has exactly three letters, because the key and the word before it are both compared
// by their last three. Letters such as ä are single bytes written as hex escapes; a letter from a
// to f placed straight after such an escape would be read as part of it.
constexpr std::string_view kIllativeEndings =
    " hin h\xF6n een iin aan oon uun yyn \xE4\xE4n \xF6\xF6n ";

Flow AbessivesAndGenitives(Engine& e) {
    int by = 0;
    // FirstTrial gives the number of the trial that hit, counted from 1, or 0 for none. The word
    // "without" belongs to the second trial alone, so reordering the list would change the
    // English.
    if (KeyEnds(e, 3, " tta tt\xE4 "_endings) && (by = FirstTrial(e, {ns(7, 0), lw(3)})) > 0) {
        if (by == 2) e.PendingWord = "without";
        return Flow::Leave;
    }
    if (KeyEnds(e, 4, " tane t\xE4ne "_endings) && FirstTrial(e, {vs(5, 0, "et")})) {
        e.Tense = 2;
        return Flow::Leave;
    }
    // The ending -in is too common to be read here on every word, so it counts only where the word
    // was typed with a capital.
    if (KeyEnds(e, 2, " in "_endings) && TypedCapitalised(e) && (by = FirstTrial(e, {ns(8, 0), lw(2)})) > 0) {
        if (by == 2) SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (KeyEnds(e, 4, " tuin tyin "_endings) && PassiveParticiple(e, 2)) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    // The same ending serves verbs and nouns: a verb takes the pronoun "i" as its pending word,
    // while a find of another class gets the genitive mark.
    if (KeyEnds(e, 2, " un yn "_endings) && FirstTrial(e, {lw(1), lw(2, "ku")})) {
        if (e.WordClass == cls::Verb)
            e.PendingWord = "i";
        else
            SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// How the word's neighbours mark a plural subject: 0 none, 1 possible, 2 certain. A genitive
// before the word may complete it as a noun on the way.
Flow PluralContextOf(Engine& e, int& context) {
    const int i = e.TargetIndex;
    const int s = e.SourceIndex;
    if (i > 2 && holds([&] { return EndsIn(Near(e, -2), 4, " neet leet "_endings); })) e.AgreementPlural = 1;
    // The context starts at 1 and each later test overwrites it, so the last one that holds
    // decides. For example, a genitive before the word sets 0, a "ja" two words back sets 1 again,
    // and "these", "those" or "they" then makes it 2. A plural subject also assigns 1 outright,
    // whatever stood before. Neighbours lie two entries apart: -2 is the word before, -4 the one
    // before that.
    context = 1;
    if (KeyEnds(e, 5, " uivat oivat yiv\xE4t \xF6iv\xE4t "_endings)) e.AgreementPlural = 1;
    if (i > 1 && holds([&] { return Mark(e, i - 1) > 0; }) &&
        holds([&] { return Tail(Near(e, -2), 1) == "n"; }))
        context = 0;
    if (s > 4 && holds([&] { return LCase(Near(e, -4)) == "ja"; })) context = 1;
    if (s < 3) context = 0;
    if (i > 1) {
        if (holds([&] { return InList(" these those they ", LCase(PreviousEnglish(e))); }))
            context = 2;
        if (holds([&] { return Near(e, -2) == "kaikki"sv; })) context = 2;
        // After a genitive the word is more likely the noun it belongs to. A find that is no verb
        // therefore ends the block here; a verb is withdrawn so that the -vat rules start without
        // a find.
        if (holds([&] { return Mark(e, i - 1) > 0; }) && FirstTrial(e, {lw(1)})) {
            if (e.WordClass != cls::Verb) return Flow::Leave;
            Withdraw(e);
        }
    }
    if (e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb) context = 1;
    // Two words back is read only where the codes show two earlier words.
    if (LastCodes(e, 2) == Seq<code::Noun, code::Adjective> &&
        holds([&] { return Tail(Near(e, -4), 1) == "t"; }))
        context = 2;
    return Flow::GoOn;
}

// What a row of the -vat list does with a find, its own or one that stays from an earlier row.
enum class OnFind : std::uint8_t {
    StayIfVerb,  // a verb stays, any other find is taken back
    PastIfVerb,  // a verb gets the past, any other find is taken back
    PastAny,     // any find gets the past
    WouldIfVerb, // a verb gets "would", any other find is taken back
    StayAny,     // any find stays
};

// One row of the list: a test on the key, up to seven trials and the treatment of the find. The
// array is fixed so that the table can be built at compile time, and try_count says how many
// entries are real.
struct VatRow {
    KeyTest test;
    std::array<Trial, 7> tries{};
    std::uint8_t try_count = 0;
    OnFind on_find = OnFind::StayIfVerb;
};

// The longest row fills all seven places. An eighth trial would index past the array, which the
// compiler rejects because the table is constexpr.
constexpr VatRow vat(KeyTest test, std::initializer_list<Trial> tries, OnFind on_find) {
    VatRow r;
    r.test = test;
    for (const Trial& t : tries)
        r.tries[r.try_count++] = t;
    r.on_find = on_find;
    return r;
}

constexpr KeyTest kEveryKey = within(0, "");

// All rows run in order on the same key, and a find passes through the later ones too. A key in
// -sisivat also passes the -sivat row, so a verb found there gets the past first and "would"
// afterwards. The last row repeats an earlier trial on purpose: the rows before it take back what
// is no verb, and this one accepts any class, so it has to stay last.
constexpr VatRow kVatRows[] = {
    vat(ends(7, " pesivat pesiv\xE4t pasivat p\xE4siv\xE4t "), {lw(7, "vata"), lw(7, "veta")},
        OnFind::PastIfVerb),
    vat(ends(5, " sivat siv\xE4t "), {lw(3, "a")}, OnFind::PastIfVerb),
    vat(ends(5, " livat liv\xE4t "), {lw(3, "a")}, OnFind::StayIfVerb),
    vat(ends(6, " stivat stiv\xE4t "), {lw(4, "aa")}, OnFind::PastAny),
    vat(ends(7, " sisivat sisiv\xE4t "), {lw(6, "ta")}, OnFind::WouldIfVerb),
    vat(kEveryKey, {lw(3)}, OnFind::StayIfVerb),
    vat(kEveryKey, {lw(3, "ta")}, OnFind::StayIfVerb),
    vat(kEveryKey, {lw(3, "da"), vs(2, 3), lw(3, "a"), vs(1, 3), vs(3, 3), lw(4, "la"), lw(4, "aa")},
        OnFind::StayIfVerb),
    vat(kEveryKey, {lw(3, "a")}, OnFind::StayAny),
};

void ApplyVatRow(Engine& e, const VatRow& r) {
    if (!Passes(e.LookupKey, r.test)) return;
    // Trials run only while nothing is found, but the treatment below applies to an older find as
    // well. The span ends at try_count, which keeps the unused default entries out of the search.
    if (!Found(e)) FirstTrial(e, std::span<const Trial>(r.tries.data(), r.try_count));
    if (!Found(e)) return;
    const bool verb = e.WordClass == cls::Verb;
    switch (r.on_find) {
    case OnFind::StayIfVerb:
        if (!verb) Withdraw(e);
        break;
    case OnFind::PastIfVerb:
        if (verb)
            e.Tense = 1;
        else
            Withdraw(e);
        break;
    case OnFind::PastAny:
        e.Tense = 1;
        break;
    case OnFind::WouldIfVerb:
        if (verb)
            e.PendingWord = "would";
        else
            Withdraw(e);
        break;
    case OnFind::StayAny:
        break;
    }
}

// Third-person plural verbs in -vat/-vät.
Flow PluralVerb(Engine& e, ClosingRun& run, int& context) {
    const int i = e.TargetIndex;
    if (holds([&] { return Near(e, -2) == "ovat"sv; }) && FirstTrial(e, {lw(1)})) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // The conditional is tried before the general rows. A find that is no verb is withdrawn,
    // because the rows would otherwise take it over as their own.
    if (KeyEnds(e, 6, " isivat isiv\xE4t "_endings) &&
        FirstTrial(e, {lw(6, "la"), lw(6, "ea"), lw(5, "a"), lw(6, "a")})) {
        if (e.WordClass == cls::Verb) {
            e.PendingWord = "would";
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (i > 2 && holds([&] { return EndsIn(Near(e, -2), 4, " neet leet "_endings); })) context = 2;
    if (i > 1 && holds([&] { return LCase(PreviousEnglish(e)) == "many"; })) {
        e.AgreementPlural = 1;
        context = 2;
    }
    if (i > 1 && holds([&] {
            const std::string previous = PreviousEnglish(e);
            return Holds(previous, " and ") | Holds(previous, " or ");
        }))
        context = 2;
    // Before a plural verb "those" is the subject, so it turns into "they". The change is made
    // before any verb is found, and nothing in this function reverses it.
    if (i > 4 && holds([&] { return T(e, i - 3) == "those"sv; })) {
        context = 2;
        attempt([&] { e.TargetWords[i - 3] = "they"; });
    }
    // A context of 1 is enough to get here, but not to go on: the word before must then have a
    // class below Verb, or be Other. A context of 2 passes whatever came before.
    if (!(e.PreviousWordClass < cls::Verb || e.PreviousWordClass == cls::Other || context == 2))
        return Flow::GoOn;

    const std::string& key = e.LookupKey;
    if (KeyEnds(e, 5, " nevat nev\xE4t "_endings) && FirstTrial(e, {lw(5, "a")})) return Flow::Leave;
    // Three verbs whose stems the rules cannot rebuild end here, found or not.
    if (key == "ehtiv\xE4t"sv) {
        if (FirstTrial(e, {lw(3, "\xE4")})) e.Tense = 1;
        return Flow::Leave;
    }
    // The stem is replaced almost whole: "veisivät" is looked up as "viedä".
    if (key == "veisiv\xE4t"sv) {
        if (FirstTrial(e, {lw(7, "ied\xE4")})) e.PendingWord = "would";
        return Flow::Leave;
    }
    if (key == "pitenev\xE4t"sv) {
        FirstTrial(e, {lw(7, "dent\xE4\xE4")});
        return Flow::Leave;
    }
    // A verb found here does not leave at once. It goes through the rows, which let it stand, and
    // reaches the closing step that adds the clitic.
    if (KeyEnds(e, 6, " stavat st\xE4v\xE4t "_endings)) {
        if (!Found(e)) FirstTrial(e, {lw(3, "a")});
        if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
    }
    if (KeyEnds(e, 5, " oivat \xF6iv\xE4t aavat \xE4\xE4v\xE4t "_endings) && !Found(e) &&
        FirstTrial(e, {lw(4, "ta"), lw(3, "da")})) {
        if (e.WordClass == cls::Verb) return Flow::Leave;
        Withdraw(e);
    }
    for (const VatRow& r : kVatRows)
        ApplyVatRow(e, r);
    // The clitic is read from the saved key, because the caller has cut it from the lookup key. It
    // is appended, so that a pending "would" becomes "would also".
    if (Found(e)) {
        if (Tail(run.SavedKey, 3) == "kin") e.PendingWord += " also";
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// These rows read the key with its clitics still on, since the caller restores it first. That is
// why -maankaan is listed as one whole ending, with "to" for the case and "at all" for the clitic.
constexpr auto kIllativesAndGenitives = table<MixedRow>({
    mixed(ends(8, " maankaan m\xE4\xE4nk\xE4\xE4n "), {vs(1, 8)}, {pending("to"), suffix(" at all")}),
    mixed(ends(4, " saan s\xE4\xE4n "), {lw(2, "n")}, {pending("to")}),
    mixed(ends(4, " vaan v\xE4\xE4n "), {lw(2)}, {pending("to")}),
    mixed(ends(4, " mina min\xE4 "), {lw(4, "a")}, Keep::Verb,
          {past_form(2), tense(0), suffix(" by"), word_class(81)}),
});

Flow GenitivesAndParticiples(Engine& e) {
    if (Run(e, kIllativesAndGenitives) == Flow::Leave) return Flow::Leave;
    // A noun in -ten stays found; the first-person rows below complete it.
    if (KeyEnds(e, 3, " ten "_endings) && FirstTrial(e, {lw(2, "a")}) && e.WordClass == cls::Verb) {
        e.IngFlag = 1;
        return Flow::Leave;
    }
    if (KeyEnds(e, 4, " teen "_endings) && FirstTrial(e, {ns(8, 0)})) return Flow::Leave;
    if (KeyEnds(e, 3, " jen "_endings)) {
        // The participle is tried only when the noun trials miss, since it begins by taking back
        // any find. Either way of finding the word gives a plural genitive.
        if (!FirstTrial(e, {lw(3), lw(4, "a"), lw(4, "ko")})) PassiveParticiple(e, 3);
        if (Found(e)) {
            e.PluralFlag = 1;
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
    }
    int by = 0;
    // The first trial reads the ending as a first-person verb, the second as the plural genitive
    // of a word in -nen; the number of the hit tells them apart.
    if (KeyEnds(e, 3, " sin "_endings) && (by = FirstTrial(e, {vs(2, 1), lw(3, "nen")})) > 0) {
        if (by == 1) {
            e.PendingWord = "i";
        } else {
            e.PluralFlag = 1;
            SetMark(e, e.TargetIndex);
        }
        return Flow::Leave;
    }
    if (KeyEnds(e, 3, " man m\xE4n "_endings) && FirstTrial(e, {lw(1)})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    const bool jaan = KeyEnds(e, 4, " jaan j\xE4\xE4n "_endings);
    if (jaan && TypedCapitalised(e) && FirstTrial(e, {ns(8, 0)})) return Flow::Leave;
    if (jaan && e.TargetIndex > 1) {
        if (holds([&] { return Mark(e, e.TargetIndex - 1) == 0; }) && FirstTrial(e, {ns(4, 2)})) {
            // The noun takes "to" when it is an adjective or follows an entry that already begins
            // with "to ", so the phrase stays in one case; otherwise the ending is read as a
            // possessive. The blank is part of the test: "to the" matches, "tomorrow" does not.
            const bool to = e.WordClass == cls::Adjective ||
                            holds([&] { return Left(T(e, e.TargetIndex - 2), 3) == "to "; });
            e.PendingWord = to ? "to" : e.Possessive;
            return Flow::Leave;
        }
        if (!Found(e) && FirstTrial(e, {ns(8, 0)})) return Flow::Leave;
    }
    // The row for -tomia also drops one of the two t's of the plural stem: "asunnottomia" is
    // looked up as "asunnoton".
    static constexpr auto kRows = table<MixedRow>({
        mixed(ends(6, " telema telem\xE4 "), {lw(6, "ella")}, Keep::Verb,
              {past_form(2), tense(0), word_class(5)}),
        mixed(ends(4, " mien miin "), {lw(3, "a")}, {plural(), genitive()}),
        mixed(ends(5, " tomia t\xF6mi\xE4 "), {lw(5, "on")}, {plural()}),
    });
    return Run(e, kRows);
}

// First-person forms and other forms in -n.
Flow FirstPersons(Engine& e, ClosingRun& run) {
    // The clitics come off from the outside in: a word in -kinpa loses -pa first and then -kin.
    // The key may stay cut when this function goes on, so the caller has to restore it.
    run.CliticWord = "";
    if (KeyEnds(e, 2, " pa p\xE4 "_endings)) CutKey(e, 2);
    if (KeyEnds(e, 3, " kin "_endings)) {
        CutKey(e, 3);
        run.CliticWord = "also";
    }
    if (!(Tail(e.LookupKey, 1) == "n" && !KeyEnds(e, 4, " taan t\xE4\xE4n "_endings))) return Flow::GoOn;
    const int s = e.SourceIndex;
    // A capitalised word inside the sentence is taken for a name and kept in the singular. At the
    // start of the sentence the capital proves nothing, hence the test on the index.
    auto no_plural_for_name = [&] {
        if (TypedCapitalised(e) && s > 2) e.PluralFlag = 0;
    };
    if (KeyEnds(e, 4, " isin "_endings) && !Found(e) && FirstTrial(e, {lw(4, "a")})) {
        if (e.WordClass == cls::Verb) {
            e.PendingWord = "I would " + run.CliticWord;
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (KeyEnds(e, 4, " stan st\xE4n "_endings) && !Found(e) && FirstTrial(e, {lw(1, "a")})) {
        if (e.WordClass == cls::Verb) {
            e.PendingWord = "I";
            return Flow::Leave;
        }
        Withdraw(e);
    }
    // A verb is no part of a compound; a find of another kind (one that stays too) goes on.
    FirstTrialIfNone(e, {lw(1), lw(1, "a")});
    if (Found(e) && e.WordClass == cls::Verb && e.CompoundSplitFlag > 0) Withdraw(e);
    // Only a noun, name or adjective makes the genitive: a closed-class word (a pronoun) has its
    // genitive as a headword of its own, and "kukan" is no form of "kuka".
    if (Found(e) && e.WordClass != cls::Verb && !Fits(e.WordClass, Keep::NounNameOrAdjective)) Withdraw(e);
    // The stem's last two letters doubled back: "kukan" is looked up as "kukka".
    const std::string doubled = MidOrNone(e.LookupKey, Len(e.LookupKey) - 2, 2);
    if (!Found(e)) {
        // In "kukan" the third letter from the end and the one after it are "ka"; put after the
        // remaining "kuk" they give "kukka". This undoes a shortened double consonant.
        const std::initializer_list<Trial> tries = {ns(1, 0), lw(2, "i"), lw(2, doubled), lw(2, "taa")};
        FirstTrial(e, tries);
    }
    if (Found(e)) {
        if (e.WordClass == cls::Verb)
            e.PendingWord = "I";
        else
            SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (FirstTrial(e, {ns(8, 0), ns(9, 0)}) && e.WordClass < cls::Verb) {
        no_plural_for_name();
        return Flow::Leave;
    }
    if (Found(e) && e.PendingWord == "to"sv && e.WordClass == cls::Adjective) return Flow::Leave;
    // The second round reads the full key again, because letters cut above as clitics may belong
    // to the word itself. Whatever the first round left behind has to go first, or the trials that
    // run only without a find would be skipped.
    Withdraw(e);
    e.LookupKey = run.SavedKey;
    if (FirstTrial(e, {lw(1), lw(1, "a"), lw(2, "koa"), ns(1, 0), ns(2, 0)}) && e.WordClass == cls::Other)
        Withdraw(e);
    if (!KeyEnds(e, 2, " an \xE4n "_endings) && !Found(e)) FirstTrial(e, {vs(2, 2, "ti")});
    FirstTrialIfNone(e, {vs(1, 1), vs(2, 1), ns(2, 0)});
    if (KeyEnds(e, 4, " isin "_endings) && !Found(e) && FirstTrial(e, {vs(3, 1)})) {
        e.PendingWord = "I would";
        return Flow::Leave;
    }
    // This ending is a longer case of -isin, tried when the shorter one gave nothing. One t goes
    // as well: "ajattelisin" is looked up as "ajatella".
    if (KeyEnds(e, 7, " telisin "_endings) && !Found(e) && FirstTrial(e, {lw(7, "ella")})) {
        e.PendingWord = "I would";
        return Flow::Leave;
    }
    if (Found(e)) {
        no_plural_for_name();
        if (e.WordClass == cls::Verb)
            e.PendingWord = "i";
        else
            SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// The clitic -kaan/-kään and the imperative -koon/-köön.
Flow KaanAndKoon(Engine& e, ClosingRun& run) {
    // A word in -kaan/-kään that is found without its clitic leaves here. The same trial further
    // down therefore hits only for -koon and -koot, where the rest is a noun and the ending means
    // "size".
    if (KeyEnds(e, 4, " kaan k\xE4\xE4n "_endings) && FirstTrial(e, {lw(4)})) return Flow::Leave;
    if (!KeyEnds(e, 4, " kaan k\xE4\xE4n koon k\xF6\xF6n koot k\xF6\xF6t "_endings)) return Flow::GoOn;
    const std::string& key = e.LookupKey;
    if (FirstTrial(e, {lw(4)})) {
        After(e, " size");
        // A final t is the plural -koot; -koon is the genitive.
        if (Tail(key, 1) == "t")
            e.PluralFlag = 1;
        else
            SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (FirstTrial(e, {lw(1)})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (KeyEnds(e, 6, " aakaan \xE4\xE4k\xE4\xE4n "_endings) && FirstTrial(e, {lw(5, "ta")}))
        return Flow::Leave;
    if (FirstTrial(e, {lw(4, "a"), lw(4)})) {
        // The last letter but one separates the endings: it is "a" or "ä" in -kaan/-kään, but "o"
        // or "ö" in -koon and -koot. "ostakoon" thus becomes "should" with the verb, and its class
        // changes so that it no longer counts as a verb.
        if (!InList(" a \xE4 ", MidOrNone(key, Len(key) - 1, 1))) {
            Before(e, "should ");
            e.WordClass = cls::Other;
        }
        return Flow::Leave;
    }
    if (FirstTrial(e, {ns(4, 4)}) || FirstTrial(e, {ns(7, 4)})) return Flow::Leave;
    if (FirstTrial(e, {ns(8, 4)}) || FirstTrial(e, {ns(9, 4)})) {
        e.PendingWord = "to";
        return Flow::Leave;
    }
    // From here on the rules read the word without its four-letter ending, and tests on the ending
    // itself must use the saved key. If nothing is found the full key is put back below, since the
    // caller goes on to the next step without restoring it.
    CutKey(e, 4);
    if (KeyEnds(e, 3, " paa p\xE4\xE4 "_endings) && FirstTrial(e, {lw(2, "i")})) return Flow::Leave;
    if (InList(e.FinnishCaseEndings, Right(e.LookupKey, 3)) && CaseEnding(e)) return Flow::Leave;
    // After "not" the past moves to the auxiliary: "not" turns into "did not" and the verb drops
    // its tense, so that the past is not expressed twice. English that begins with "be " keeps its
    // tense.
    if (KeyEnds(e, 3, " nut nyt "_endings) && FirstTrial(e, {vs(4, 0)})) {
        attempt([&] {
            if (T(e, e.TargetIndex - 2) == "not"sv) e.TargetWords[e.TargetIndex - 2] = "did not";
        });
        if (Left(TW(e), 3) != "be ") e.Tense = 0;
        return Flow::Leave;
    }
    FirstTrialIfNone(e, {vs(1, 0), ns(1, 0), vs(3, 0)});
    // The passive participle would take back an existing find, so it runs only when there is none,
    // and not for -koon or -koot.
    if (!EndsIn(run.SavedKey, 4, " koon k\xF6\xF6n koot k\xF6\xF6t "_endings) && !Found(e)) PassiveParticiple(e, 0);
    FirstTrialIfNone(e, {ns(3, 0), ns(2, 0), lw(0, "a")});
    if (Found(e)) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    return Flow::GoOn;
}

Flow PossessivesAndElatives(Engine& e, bool illative_context) {
    int by = 0;
    // Tested before the general -aan rule, which would match the same keys. The trial number picks
    // the English: the first gives "to", the third the possessive, the second nothing.
    if (KeyEnds(e, 5, " ttaan tt\xE4\xE4n "_endings) && (by = FirstTrial(e, {lw(2), ns(7, 0), ns(7, 2)})) > 0) {
        if (by == 1) e.PendingWord = "to";
        if (by == 3) e.PendingWord = e.Possessive;
        return Flow::Leave;
    }
    if (illative_context && KeyEnds(e, 3, " aan \xE4\xE4n "_endings) &&
        (by = FirstTrial(e, {lw(3), ns(5, 3), ns(6, 3), lw(5, "a"), vs(6, 4, "iin")})) > 0) {
        // The first three trials are possessives, the last two verb forms that become "after
        // having". A trial added to the list must keep this border at 3.
        if (by <= 3) {
            e.PendingWord = e.Possessive;
        } else {
            e.Tense = 2;
            e.PendingWord = "after having ";
        }
        return Flow::Leave;
    }
    // The third trial restores a word in -nen, whose partitive also ends this way: "suomalaista"
    // is looked up as "suomalainen" and gets no "from".
    if (KeyEnds(e, 5, " aista \xE4ist\xE4 "_endings) && (by = FirstTrial(e, {lw(5, "a"), lw(4), lw(3, "nen")})) > 0) {
        if (by <= 2) e.PendingWord = "from";
        return Flow::Leave;
    }
    // Residents of a town: the first gloss of "kotka" is the bird.
    if (KeyEnds(e, 6, " laisia l\xE4isi\xE4 "_endings) && FirstTrial(e, {lw(6)})) {
        if (TW(e) == "eagle"sv) SetTW(e, "Kotka");
        After(e, " resident");
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    static constexpr auto kRows = table<MixedRow>({
        mixed(ends(3, " hde "), {lw(2, "tea")}),
        mixed(ends(4, " sena sen\xE4 "), {lw(4, "nen")}, {pending("as")}),
        mixed(ends(5, " tuttu tytty "), {lw(4, "a"), lw(4, "taa")}, {tense(3)}),
    });
    if (Run(e, kRows) == Flow::Leave) return Flow::Leave;
    const int i = e.TargetIndex;
    const bool elative = KeyEnds(e, 3, " sta st\xE4 "_endings);
    // After a verb or a genitive the partitive of a word in -nen is tried before the elative, so
    // only the second trial adds "from".
    if (elative && i > 1 &&
        holds([&] { return (e.PreviousWordClass == cls::Verb) | (Mark(e, i - 1) > 0); }) &&
        (by = FirstTrial(e, {lw(3, "nen"), lw(3)})) > 0) {
        if (by == 2) e.PendingWord = "from";
        return Flow::Leave;
    }
    if (elative && e.SourceIndex > 2 && holds([&] { return EndsIn(Near(e, -2), 3, " sta st\xE4 "_endings); })) {
        FirstTrial(e, {lw(3)});
        // The letter before -sta decides which trial goes first: in "taloista" it is "i", the sign
        // of the plural.
        if (!Found(e) && MidOrNone(e.LookupKey, Len(e.LookupKey) - 3, 1) == "i")
            FirstTrial(e, {ns(6, 3)});
        FirstTrialIfNone(e, {ns(5, 3), ns(6, 3)});
        if (Found(e)) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

} // namespace

// Returning Leave ends the whole segment, and the last segment is then not called. With GoOn the
// driver restores the entry key and hands the word on.
Flow Segment_7_Block_4(Engine& e, ClosingRun& run) {
    if (AbessivesAndGenitives(e) == Flow::Leave) return Flow::Leave;

    // The plural verb reads the key without its clitics.
    if (KeyEnds(e, 6, " vatkin v\xE4tkin "_endings)) CutKey(e, 3);
    if (KeyEnds(e, 2, " pa p\xE4 "_endings)) CutKey(e, 2);
    if (KeyEnds(e, 4, " kaan k\xE4\xE4n "_endings)) CutKey(e, 4);
    int context = 0;
    if (PluralContextOf(e, context) == Flow::Leave) return Flow::Leave;
    if (KeyEnds(e, 3, " vat v\xE4t "_endings) && context > 0 && PluralVerb(e, run, context) == Flow::Leave)
        return Flow::Leave;
    e.LookupKey = run.SavedKey;

    if (GenitivesAndParticiples(e) == Flow::Leave) return Flow::Leave;
    // A pending word left by a rule that did not complete the word must not reach the rules below.
    e.PendingWord = "";
    e.LookupKey = run.SavedKey;
    // An agent participle: "ostama" is looked up as "ostaa", turned into its participle and then
    // classed as an adjective, since it describes a noun. A find that is no verb is withdrawn.
    if (KeyEnds(e, 4, " tama t\xE4m\xE4 "_endings) && FirstTrial(e, {lw(2, "a")})) {
        if (e.WordClass == cls::Verb) {
            ParticipleForm(e, 2);
            e.WordClass = cls::Adjective;
            return Flow::Leave;
        }
        Withdraw(e);
    }
    // The word after an illative, or at the end of the sentence, may be an illative itself.
    bool illative_context = false;
    if (e.TargetIndex > 1 && holds([&] { return EndsIn(Near(e, -2), 3, kIllativeEndings); }))
        illative_context = true;
    // Words lie two entries apart, so this holds for a word with no more than two entries left:
    // with SourceLast at 9, index 7 passes and 6 does not.
    if (e.SourceIndex + 2 >= e.SourceLast) illative_context = true;
    // These endings overrule both tests above, so the line has to come after them.
    if (KeyEnds(e, 4, " taan t\xE4\xE4n daan d\xE4\xE4n laan l\xE4\xE4n "_endings)) illative_context = false;
    if (illative_context && KeyEnds(e, 3, kIllativeEndings)) {
        FirstTrialIfNone(e, {ns(8, 0), ns(9, 0), ns(1, 0)});
        if (Found(e)) return Flow::Leave;
    }
    if (FirstPersons(e, run) == Flow::Leave) return Flow::Leave;
    e.LookupKey = run.SavedKey;
    if (KaanAndKoon(e, run) == Flow::Leave) return Flow::Leave;
    // -maan is excluded only now, after the illative trials above have had their chance at it;
    // from here the flag controls only the -aan/-ään possessives.
    if (KeyEnds(e, 4, " maan m\xE4\xE4n "_endings)) illative_context = false;
    return PossessivesAndElatives(e, illative_context);
}

} // namespace ombrix::inflection

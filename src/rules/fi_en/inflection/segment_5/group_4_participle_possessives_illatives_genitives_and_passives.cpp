// Fourth group of the fifth inflection segment: participles with a possessive suffix (-vansa,
// -aavansa, -miinsa), illatives, genitives and plural genitives, the -ing request of -uessa,
// -oen and -ten, the passive and its clitics (-taankin, -takaan reduced to the plain passive),
// "halutaan", and a final -n as "i" + verb or a genitive.
#include "rules/fi_en/inflection/segment_5/segment_5.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// The cut often restores a weakened or lengthened stem: "sateen" loses four letters and gains
// "de", giving "sade", while "koulut" only drops its t. The -iden row accepts nothing but a verb;
// other classes get their turn in kGenitivesAfterIllative.
constexpr auto kIllativesAndGenitives = table<Row>({
    row(ends(4, " diin "), look({{2, ""}}, {pending("to")})),
    row(ends(6, " sateen "), look({{4, "de"}}, {genitive()})),
    row(ends(3, " lut lyt "), look({{1, ""}}, {plural()})),
    row(ends(4, " iden "), look({{4, "a"}}, Keep::Verb, {tense(3), genitive()})),
});

// Where a row has two groups, the adjective in -nen goes first: "autoista" is tried as "autoinen"
// and only then as "auto" with "from" and the plural. The -dan row wants a verb, so "johdan" gives
// "johtaa" with "i", while "sodan" fails here and is found as "sota" in the next table.
constexpr auto kCasesAndPersons = table<Row>({
    row(ends(4, " lkin ikin "), look({{2, "ki"}}, {genitive()})),
    row(
        ends(5, " uessa yess\xE4 "), +[](Engine& e) { return LastCode(e) == code::Noun; },
        look({{4, "a"}}, {ing_flag(1)})),
    row(ends(4, " toon t\xF6\xF6n "), look({{3, "to"}}, {pending("to")})),
    row(ends(5, " loita l\xF6it\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(3, " tun tyn "), look({{3, "a"}}, {tense(3)})),
    row(ends(4, " kset "), look({{4, "s"}}, {plural()})),
    row(ends(7, " paaseen p\xE4\xE4seen "), look({{7, "mas"}}, {plural()})),
    row(
        ends(5, " lista list\xE4 mista mist\xE4 "),
        +[](Engine& e) {
            // The index test comes first because the second one compares state left by the
            // previous word.
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return e.PreviousPendingWord == e.Possessive; });
        },
        look({{3, "nen"}}, {word_class(81)})),
    row(
        ends(7, " aavansa \xE4\xE4v\xE4ns\xE4 "), +[](Engine& e) { return LastCode(e) == code::Verb; },
        look({{6, "ta"}}, {pending("he")})),
    row(ends(5, " aamat \xE4\xE4m\xE4t "), look({{6, "ata"}}, {tense(2), suffix(" by")})),
    row(ends(5, " oisen \xF6isen "), look({{3, "nen"}}, {genitive()})),
    row(ends(3, " dan d\xE4n "), look({{3, "taa"}}, Keep::Verb, {pending("i")})),
    // -vat as the second word after a noun, before a plural in -t
    row(
        ends(3, " vat v\xE4t "),
        +[](Engine& e) {
            // ClassCodes is compared as a whole, not by its last code, so the rule holds only when
            // one noun is all that precedes. "johtavat" then becomes "johtava".
            return holds([&] { return (e.ClassCodes == code::Noun) & (Tail(Near(e, 2), 1) == "t"); });
        },
        look({{1, ""}})),
    row(ends(6, " toista t\xF6ist\xE4 "), look({{3, "nen"}}), look({{4, ""}}, {pending("from"), plural()})),
    row(ends(3, " lia li\xE4 "), look({{1, ""}}, {plural()})),
    row(ends(6, " teiden "), look({{6, "de"}, {6, "e"}}, {plural(), genitive()})),
    row(ends(3, " oen uen yen "), look({{2, "a"}}, {ing_flag(1)})),
});

// These rows must precede the general -n rule in the function below, which only drops the n or
// tries two verb stems. Here "kaupan" gets its double p back as "kauppa", "suhteen" becomes
// "suhde" and "suuren" becomes "suuri".
constexpr auto kPastsAndGenitives = table<Row>({
    row(ends(2, " ni "), look({{1, "n\xE4"}}, {tense(1)})),
    row(ends(3, " ten "), look({{2, "taa"}}, {ing_flag(1)})),
    row(ends(5, " eteen hteen "), look({{4, "de"}}, {genitive()})),
    row(ends(3, " pan p\xE4n "), look({{2, "pa"}}, {genitive()})),
    row(ends(3, " ren "), look({{2, "i"}}, {genitive()})),
    row(ends(4, " iota i\xF6t\xE4 "), look({{2, ""}}, Keep::NounOrName)),
    row(ends(5, " oinut \xF6inyt "), look({{3, "da"}}, {tense(2)})),
    row(ends(5, " eltua elty\xE4 "), look({{3, "la"}}, {tense(3)})),
    row(ends(3, " dan d\xE4n "), look({{3, "ta"}}, {genitive()})),
});

// -iden returns without the verb condition and now with a plural mark, for keys that the verb row
// and the general -n rule both left unresolved.
constexpr auto kGenitivesAfterIllative = table<Row>({
    row(ends(4, " iden "), look({{4, "a"}}, {genitive(), plural()})),
    row(ends(8, " tettanut tett\xE4nyt "), look({{7, "taa"}}, {tense(2)})),
});

// Worked keys: "autolta" gives "auto", "ihmisten" gives "ihminen", "lahden" gives "lahti" and
// "rikkaan" gives "rikas". The -kkaan row has to come before the kKaan groups, which would treat
// the same ending as -kaan.
constexpr auto kAblativesAndGenitives = table<Row>({
    row(ends(3, " lta lt\xE4 "), look({{3, ""}}, {pending("from")})),
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            // A noun in the genitive belongs to the word after it, so -aa is read as a verb only
            // when the noun before carries no genitive mark.
            return holds([&] { return LastCode(e) == code::Noun; }) &&
                   holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] == 0; });
        },
        look({{1, "ta"}})),
    row(ends(6, " misten "), look({{4, "nen"}}, {genitive(), plural()})),
    row(ends(3, " tun "), look({{2, "a"}}, {genitive(), tense(3)})),
    row(ends(4, " veni "), look({{1, "taa"}}, {tense(1)})),
    row(ends(3, " den "), look({{3, "ti"}}, {genitive()})),
    row(ends(5, " kkaan kk\xE4\xE4n "), look({{4, "as"}}, {genitive()})),
});

/// -kaan: a verb; else "to" + noun, a genitive, an adjective or a noun without the clitic.
constexpr Group kKaan[] = {
    look({{4, "a"}}, Keep::Verb),      look({{3, "ka"}, {2, ""}}, {pending("to")}),
    look({{1, ""}}, {genitive()}),     look({{4, ""}}, Keep::Adjective),
    look({{5, ""}}, Keep::NounOrName),
};

constexpr auto kPluralsAndIllatives = table<Row>({
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            // Only the first word of the output qualifies, and the next word must end in a or ä,
            // as in "vanhaa taloa", where "vanhaa" is cut to "vanha".
            return holds([&] { return e.TargetIndex < 2; }) &&
                   holds([&] { return TailWithin(Right(Near(e, 2), 1), 1, "a\xE4"_chars); });
        },
        look({{1, ""}})),
    row(
        ends(2, " aa \xE4\xE4 "),
        +[](Engine& e) {
            // After a negation the key is a verb. Three letters go, the last of a doubled
            // consonant among them: "pakkaa" gives "pakata".
            return holds([&] { return e.TargetIndex > 1; }) &&
                   holds([&] { return KeyIn(Near(e, -2), " ei eiv\xE4t "_endings); });
        },
        look({{3, "ata"}})),
    row(ends(4, " ttua tty\xE4 "), look({{1, ""}}, {plural()})),
    row(ends(4, " jien "), look({{3, "a"}}, {plural(), genitive()})),
    row(ends(5, " nikin "), look({{3, ""}}, {pending("also")})),
    row(ends(3, " jen "), look({{3, ""}, {4, "a"}}, {genitive(), plural()}), look({{2, "a"}}, {genitive()})),
    // -euteen: the illative of a noun in -eus
    row(ends(6, " euteen "), look({{4, "s"}}, {pending("to")})),
});

// -hden comes after the shorter -den row of kAblativesAndGenitives, so "kahden" is tried first as
// "kahti" and only here as "kaksi". Likewise "alun" gives "alku" and "lopetettua" gives
// "lopettaa".
constexpr auto kLast = table<Row>({
    row(ends(4, " hden "), look({{4, "ksi"}}, {genitive()})),
    row(ends(4, " suun syyn "), look({{2, ""}}, {pending("to")})),
    row(ends(5, " teita teit\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(6, " miinsa miins\xE4 "), look({{5, "a"}}, {plural(), pending_possessive()})),
    row(ends(8, " tetuiden tetyiden "), look({{7, "taa"}}, {genitive(), tense(3)})),
    row(ends(3, " lun lyn "), look({{2, "ku"}}, {genitive()})),
    row(ends(6, " tettua tetty\xE4 "), look({{5, "taa"}}, {tense(3)})),
});

/// The key loses `cut` characters for the rest of the run, saved key included.
void CutForTheRun(Engine& e, Segment5Run& run, int cut) {
    // The key must be longer than the cut; the callers ensure this by matching endings of eight to
    // ten letters before cutting three or four.
    e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - cut);
    // Rules that prepare the key restore it from SavedKey, so without this line the clitic would
    // come back.
    run.SavedKey = e.LookupKey;
}

} // namespace

// Special endings are tried before general ones, and the first rule to leave ends the word. From
// the clitic rules on, the key itself may be shortened, so the -taan rule and the last table see
// the plain passive.
Flow Segment_5_Group_4_Participle_Possessives_Illatives_Genitives_And_Passives(Engine& e, Segment5Run& run) {
    if (Rows(e, run, kIllativesAndGenitives) == Flow::Leave) return Flow::Leave;

    // -vansa: "to be" + -ing, the current possessive; else "to be" + the -ing form of the verb
    if (EndsIn(e.LookupKey, 5, " vansa v\xE4ns\xE4 "_endings) && Len(e.LookupKey) > 7) {
        // The length test leaves at least three letters of stem even after the five-letter cut
        // below.
        Hit(e, run, {{3, ""}});
        if (Found(e)) {
            if (e.WordClass == cls::Adjective && Tail(TW(e), 3) == "ing") {
                e.PendingWord = "to be";
                return Flow::Leave;
            }
            // Nouns rank below cls::Verb, so this takes -nsa as a plain possessive on the noun.
            if (e.WordClass < cls::Verb) {
                e.PendingWord = e.Possessive;
                return Flow::Leave;
            }
            // The find is withdrawn so that the verb stem can be tried in its place: "ostavansa"
            // gives "ostaa", which becomes "to be" and the -ing form.
            TakeBack(e);
        }
        Hit(e, run, {{5, "a"}, {5, ""}});
        if (Found(e)) {
            Apply(e, {ing_form(), prefix("to be "), word_class(9)});
            return Flow::Leave;
        }
        // The same stem as at the start, now accepted in whatever class it has, since no verb stem
        // was found. An adjective whose English does not end in "ing" gets here.
        Hit(e, run, {{3, ""}});
        if (Found(e)) {
            e.PendingWord = "to be";
            return Flow::Leave;
        }
    }

    if (Rows(e, run, kCasesAndPersons) == Flow::Leave) return Flow::Leave;

    // -uneinta: the superlative of a past participle, an adjective; a find of another class stays
    if (EndsIn(e.LookupKey, 7, " uneinta yneint\xE4 "_endings)) {
        // The six-letter cut leaves the u of the participle, so -uneinta is sought as a verb in
        // -ua.
        Hit(e, run, {{6, "a"}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                Apply(e, {past_form(2), tense(1), word_class(5)});
                return Flow::Leave;
            }
            KeepStanding(run);
        }
    }

    if (Rows(e, run, kPastsAndGenitives) == Flow::Leave) return Flow::Leave;

    // -n: "i" + verb, "to be" for a participle in -avan, else a genitive
    if (EndsIn(e.LookupKey, 1, " n "_endings)) {
        // "ostan" gives "osta", "saan" gives "saada" and "vaadin" gives "vaatia". Since a find of
        // whatever class leaves, the later rules for words in -n see only keys for which these
        // three look-ups failed.
        Hit(e, run, {{1, ""}, {1, "da"}, {3, "tia"}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb)
                e.PendingWord = "i";
            else if (e.WordClass == cls::Adjective) {
                // An adjective that fails this test still leaves, with neither a pending word nor
                // a genitive mark.
                if (Len(e.LookupKey) > 7 && EndsIn(e.LookupKey, 4, " avan \xE4v\xE4n "_endings))
                    e.PendingWord = "to be";
            } else
                e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }

    // -leen: the illative "to"; a find of another class stays
    if (EndsIn(e.LookupKey, 4, " leen "_endings)) {
        // "kieleen" loses three letters and gains "i", giving "kieli".
        Hit(e, run, {{3, "i"}});
        if (Found(e)) {
            if (e.WordClass < cls::Verb) {
                e.PendingWord = "to";
                return Flow::Leave;
            }
            KeepStanding(run);
        }
    }

    if (Rows(e, run, kGenitivesAfterIllative) == Flow::Leave) return Flow::Leave;

    // "halutaan" after a noun: "is" + "want"
    if (e.LookupKey == "halutaan"sv && holds([&] { return e.TargetIndex > 1; }) &&
        holds([&] { return (LastCode(e) == code::Noun) & (e.PreviousPendingWord == ""); })) {
        // This stands before the -taan rule, which would look up "haluta" and put "be" in front.
        // Here "is" and tense 2 together give "is wanted".
        Put(e, run, "want", cls::Verb);
        e.PendingWord = "is";
        e.Tense = 2;
        return Flow::Leave;
    }

    if (Rows(e, run, kAblativesAndGenitives) == Flow::Leave) return Flow::Leave;

    // The groups go straight to TryGroup, in order of preference. "matkaan" is tried as a verb
    // "mata", then as "matkka", and is found as "matka" with "to".
    if (EndsIn(e.LookupKey, 4, " kaan k\xE4\xE4n "_endings))
        for (const Group& g : kKaan)
            if (TryGroup(e, g, run.Finds)) return Flow::Leave;

    if (Rows(e, run, kPluralsAndIllatives) == Flow::Leave) return Flow::Leave;

    // The passive with -kin or -kaan: the plain passive for the rest of the run
    if (EndsIn(e.LookupKey, 9,
               " tetaankin tet\xE4\xE4nkin detaankin det\xE4\xE4nkin netaankin net\xE4\xE4nkin "_endings))
        CutForTheRun(e, run, 3);
    if (EndsIn(e.LookupKey, 10,
               " tetaankaan tet\xE4\xE4nk\xE4\xE4n detaankaan det\xE4\xE4nk\xE4\xE4n netaankaan "
               "net\xE4\xE4nk\xE4\xE4n "_endings))
        CutForTheRun(e, run, 4);
    if (EndsIn(e.LookupKey, 8,
               " tetakaan tet\xE4k\xE4\xE4n detakaan det\xE4k\xE4\xE4n netakaan net\xE4k\xE4\xE4n "_endings)) {
        CutForTheRun(e, run, 4);
        // "ostetakaan" has just been cut to "osteta"; repeating its last letter and adding n gives
        // "ostetaan". Copying the letter keeps ä in front-vowel words. SavedKey is then written
        // again, as the cut stored the shorter key.
        e.LookupKey += Right(e.LookupKey, 1) + "n";
        run.SavedKey = e.LookupKey;
    }

    // -taan: "be" + perfect of a verb, "to" for a noun; after a pronoun "is"; else the possessive
    if (EndsIn(e.LookupKey, 4, " taan t\xE4\xE4n "_endings)) {
        // Two letters less gives either a verb or a noun: "haluta" from "halutaan", "ranta" from
        // "rantaan".
        Hit(e, run, {{2, ""}});
        if (Found(e)) {
            if (e.WordClass == cls::Verb) {
                Apply(e, {tense(2), pending("be")});
                return Flow::Leave;
            }
            if (e.WordClass < cls::Verb) {
                e.PendingWord = "to";
                return Flow::Leave;
            }
            // Neither verb nor noun: the find is dropped so that the readings by the previous word
            // can start over.
            TakeBack(e);
        }
        if (LastCode(e) == code::Pronoun) {
            Hit(e, run, {{4, "a"}});
            if (Found(e)) {
                if (e.WordClass == cls::Verb) {
                    Apply(e, {pending("is"), tense(2)});
                    return Flow::Leave;
                }
                // The word stays in play: after a pronoun the test below holds too, so the
                // possessive reading is still tried.
                KeepStanding(run);
            }
        }
        // The whole ending is cut here, so "maataan" gives "maa" with the current possessive.
        // After a noun this reading is skipped and the word goes on to the last table.
        if (LastCode(e) != code::Noun) {
            Hit(e, run, {{4, ""}});
            if (TakeBackUnless(e, Keep::NounOrName)) {
                e.PendingWord = e.Possessive;
                return Flow::Leave;
            }
        }
    }

    return Rows(e, run, kLast);
}

} // namespace ombrix::inflection

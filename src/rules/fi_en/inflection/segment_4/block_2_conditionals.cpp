// Second block of the fourth inflection segment: participles as adjectives, -kin after a case or
// possessive ending, conditionals ("would", "would be"), the simple past, past and passive
// participles, possessive suffixes ("my", "your", "to my"), genitives, -eeko questions, plurals,
// and the guarded group for third-person plural verbs in -vat, which reads the subject's number
// from the context.
#include "rules/fi_en/inflection/segment_4/segment_4.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// Each row's attempts run from left to right, so the reading that cuts less comes first.
// "kirjaankin" less five letters is "kirja" and takes "also to". "taloaankin" gives "taloa" that
// way, and if that finds nothing, cutting six leaves "talo" for the possessive.
constexpr auto kBlock2First = table<Row>({
    // -tamia: plural participle as an adjective
    row(ends(5, " tamia t\xE4mi\xE4 "),
        look({{3, "a"}}, Keep::NounOrName, {past_form(2), tense(0), word_class(5), plural()})),
    // -aankin: "also to", or the possessive
    row(ends(6, " aankin \xE4\xE4nkin "), look({{5, ""}}, {pending("also to")}),
        look({{6, ""}}, Keep::NounOrName, {pending_possessive()})),
    row(
        ends(5, " nevat nev\xE4t "),
        +[](Engine& e) {
            // The single & evaluates both sides, so the neighbour is read whatever the class test
            // gives, which is why the whole test sits inside holds. A noun in -t is a plural
            // subject: after it "paranevat" is tried as "parantaa".
            return holds([&] { return (LastCode(e) == code::Noun) & EndsWith(Near(e, -2), "t"); });
        },
        look({{4, "taa"}})),
});

// -aisiin: "to" before an illative, or "would be" + participle.
Flow Conditional(Engine& e) {
    if (!EndsIn(e.LookupKey, 6, " \xE4isiin aisiin "_endings)) return Flow::GoOn;
    // A next word in -in suggests an adjective agreeing with its noun, so the -nen headword is
    // tried before the other readings: "suomalaisiin" less "siin" plus "nen" is "suomalainen".
    if (holds([&] { return Tail(Near(e, 2), 2) == "in"; })) {
        LookUp(e, 4, "nen");
        if (Found(e)) {
            e.PendingWord = "to";
            return Flow::Leave;
        }
    }
    // The word class of the find decides between the two meanings. "vapaisiin" less "isiin" plus
    // "a" is "vapaa", and as a non-verb it takes "to".
    FirstHit(e, {{5, "a"}, {5, ""}});
    if (!Found(e)) return Flow::GoOn;
    if (e.WordClass != cls::Verb) {
        e.PendingWord = "to";
    } else {
        // The pending words and the tense belong together, since "would be" needs a participle
        // after it. Unlike PassiveParticiple in the first block, this sets the tense without
        // calling Make_Past_Form.
        e.PendingWord = "would be";
        e.Tense = 2;
    }
    return Flow::Leave;
}

// Row and attempt order decide ambiguous endings. "kouluun" is tried as the genitive of "kouluu"
// before "koulu" with "to", and "hakkasi" less "kasi" plus "ata" is "hakata". The -neita row takes
// nouns such as "huoneita", from "huone", before PluralParticiple sees the word.
constexpr auto kBlock2Pasts = table<Row>({
    row(ends(4, " kasi k\xE4si "), look({{4, "ata"}}, Keep::Verb, {tense(1)})),
    row(ends(3, " lsi "), look({{2, "taa"}}, Keep::Verb, {tense(1)})),
    row(ends(3, " uun yyn "), look({{1, ""}}, {genitive()}), look({{2, ""}}, {pending("to")})),
    row(ends(6, " oitiin \xF6itiin "), look({{4, "da"}}, {pending("was"), tense(2)})),
    row(ends(3, " van v\xE4n "), look({{1, ""}}, {genitive()})),
    // -eeko: "do" + the verb held back
    row(ends(4, " eeko eek\xF6 "), look({{4, "ua"}, {4, "y\xE4"}}, {hold_verb("do")})),
    row(ends(5, " mittu mitty "), look({{2, "a"}}, {tense(3)})),
    row(ends(5, " tomat t\xF6m\xE4t "), look({{5, "on"}})),
    row(ends(7, " mistaan mist\xE4\xE4n "), look({{7, "a"}}, {pending("from his"), tense(3)})),
    row(ends(5, " neita neit\xE4 "), look({{3, ""}}, {plural()})),
    // -mani, -masi: agent participle with "my", "your"
    row(ends(4, " mani m\xE4ni "), look({{4, "a"}}, Keep::Verb, {tense(2), pending("my")})),
    row(ends(4, " masi m\xE4si "), look({{4, "a"}}, Keep::Verb, {tense(2), pending("your")})),
    row(ends(3, " sia si\xE4 "), look({{1, ""}}), look({{2, "\xE4"}, {2, "a"}}, {plural()})),
    row(ends(4, " rrot rr\xF6t "), look({{3, "toa"}}, {pending("you")})),
    row(ends(3, " kaa k\xE4\xE4 "), look({{1, "ta"}}, {plural()})),
});

// -neita: plural of a participle; a "be " verb stays an adjective, another becomes the passive
// participle.
Flow PluralParticiple(Engine& e) {
    if (!EndsIn(e.LookupKey, 5, " neita neit\xE4 "_endings)) return Flow::GoOn;
    // A participle that is a headword itself is preferred to one built from its verb: "puhuneita"
    // less "eita" plus "ut" is "puhunut". If that fails, cutting five letters and adding "a" gives
    // the verb "puhua".
    FirstHit(e, {{4, "ut"}, {4, "yt"}});
    if (Found(e)) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    FirstHit(e, {{5, "a"}, {6, "aa"}});
    if (!TakeBackUnless(e, Keep::Verb)) return Flow::GoOn;
    if (Left(TW(e), 3) == "be ") {
        // Mid counts from 1, so position 4 is the first letter after "be ": "be tired" becomes
        // "tired".
        SetTW(e, Mid(TW(e), 4));
    } else {
        Apply(e, {past_form(3), tense(0), plural()});
    }
    e.WordClass = cls::Adjective;
    return Flow::Leave;
}

bool Block2BeforeWordInN(Engine& e) {
    return holds([&] { return EndsWith(Near(e, 2), "n"); });
}
bool Block2AfterAdjective(Engine& e) {
    // -ksi also ends in -si but is the translative case, so it is kept out of the row that would
    // read it as "your".
    return holds([&] { return (LastCode(e) == code::Adjective) & (Tail(e.LookupKey, 3) != "ksi"); });
}
bool Block2AfterVerb(Engine& e) {
    return e.PreviousWordClass == cls::Verb;
}

// -mittu stands here and in kBlock2Pasts with different cuts, so this row is reached only when the
// earlier one did not complete the word. The second attempt for -sta restores a softened stem:
// "kaupungista" less five letters plus "ki" is "kaupunki".
constexpr auto kBlock2Possessives = table<Row>({
    row(ends(3, " tun tyn "), look({{2, "taa"}, {2, "a"}}, {genitive(), tense(3)})),
    row(ends(4, " iini "), look({{4, "a"}}, {plural(), pending("to my")})),
    row(ends(4, " iisi "), look({{4, "a"}}, {plural(), pending("to your")})),
    row(ends(3, " laa l\xE4\xE4 "), Block2BeforeWordInN, look({{1, "ta"}}, {plural()})),
    row(ends(3, " tta tt\xE4 "), look({{3, ""}})),
    row(ends(10, " televatkin telev\xE4tkin "), look({{10, "ella"}}, {pending("also")})),
    row(ends(2, " si "), Block2AfterAdjective, look({{2, ""}}, Keep::NounOrName, {pending("your")})),
    row(ends(6, " teensa teens\xE4 "), look({{6, "de"}}, {pending_possessive()})),
    row(ends(6, " stakin st\xE4kin "), look({{6, ""}}, {pending("from also")})),
    row(ends(4, " sisi "), look({{4, "a"}}, {pending("would")})),
    row(ends(5, " mittu mitty "), look({{3, "a"}}, {tense(3)})),
    row(ends(3, " sta st\xE4 "), Block2AfterVerb, look({{3, ""}, {5, "ki"}}, {pending("from")})),
    row(ends(4, " nisi "), look({{3, "na"}}, {pending("would")})),
    row(within(4, " ksen "), look({{4, "s"}}, {genitive()})),
});

// "palaavat" less four letters plus "ta" is "palata"; "ajattelevat" less seven plus "ella" is
// "ajatella".
constexpr Attempt kPluralVerbAfterPlural[] = {{3, "a"}, {4, "ta"}, {3, ""}, {7, "ella"}};
// "lukivat" gives "lukea" by the first pair, "halusivat" gives "haluta" by the last.
constexpr Attempt kPastPluralStems[] = {{4, "ea"}, {5, "taa"}, {4, "a"}, {5, "a"}, {5, "ta"}};
constexpr Attempt kPastPluralMoreStems[] = {{4, "aa"}, {4, "ata"}, {4, "na"}};
constexpr Attempt kPluralVerbStems[] = {{3, "a"},   {3, "da"}, {4, "ra"}, {4, "na"}, {5, "hda"},
                                        {3, ""},    {4, "ta"}, {4, "la"}, {6, "ata"}, {5, "a"}};

/// The attempts in order while nothing is found; a find standing already keeps them all back.
void WhileUnfound(Engine& e, std::span<const Attempt> tries) {
    if (!Found(e)) FirstHit(e, tries);
}

// Third-person plural verbs in -vat: who the subject is decides which stems are tried.
Flow ThirdPersonPlural(Engine& e) {
    // The position is tested outside holds because the rules below read the word before this one.
    if (!TailWithin(e.LookupKey, 3, " vat v\xE4t "_chars) || !(e.TargetIndex > 1)) return Flow::GoOn;

    // 1 after a noun-like word or an adjective, 2 after "he" or "they".
    int subject_kind = (e.PreviousWordClass < cls::Verb || e.PreviousWordClass == cls::Adjective) ? 1 : 0;
    // This stays set on the engine when no rule here completes the word, and the third and fourth
    // blocks read it again.
    if (holds([&] { return EndsWith(Near(e, -2), "t") & (e.PreviousWordClass < cls::Verb); }))
        e.SubjectPlural = 1;
    // This "he" is the Finnish source word for "they", not the English pronoun.
    if (holds([&] { return (LastCode(e) == code::Pronoun) & (LCase(Near(e, -2)) == "he"); }))
        subject_kind = 2;

    if (holds([&] {
            return (subject_kind == 1) & (e.SubjectPlural == 0) & (e.PreviousPendingWord == "") &
                   (Tail(Near(e, 2), 1) != "t");
        })) {
        LookUp(e, 1);
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        // A find that is not a verb has to be cleared, or WhileUnfound would hold back the stems
        // tried further down.
        if (Found(e)) TakeBack(e);
    }
    if (holds([&] { return PreviousEnglishLower(e) == "they"; })) subject_kind = 2;

    if (holds([&] {
            return (subject_kind == 2) |
                   (EndsWith(Near(e, -2), "t") & (e.PreviousWordClass < cls::Verb) & (e.SubjectPlural > 0));
        })) {
        FirstHit(e, {{3, "a"}, {3, ""}});
        TakeBackUnless(e, Keep::Verb);
        WhileUnfound(e, kPluralVerbAfterPlural);
        if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
    }

    // SavedPluralFlag is compared with a slot number, so it counts only when it names the slot
    // just before this one. "he" is looked for on both sides, as the subject may follow its verb.
    const bool plural_context = holds([&] {
        const std::string previous = PreviousEnglishLower(e);
        return (e.SubjectPlural > 0) | (LCase(Near(e, -2)) == "jotka") |
               (e.SavedPluralFlag == e.TargetIndex - 1) | (InStr(previous, " and ") > 0) |
               (previous == "they") | (Near(e, 2) == "he"sv) | (LCase(Near(e, -2)) == "he");
    });
    if (plural_context) {
        if (EndsIn(e.LookupKey, 4, " ivat iv\xE4t "_endings)) {
            FirstHit(e, kPastPluralStems);
            TakeBackUnless(e, Keep::Verb);
            WhileUnfound(e, kPastPluralMoreStems);
            if (TakeBackUnless(e, Keep::Verb)) e.Tense = 1;
        }
        WhileUnfound(e, kPluralVerbStems);
        // This catches past forms whose stem only the general list finds: "tulivat" less four
        // letters plus "la" is "tulla", and -livat then marks it as past.
        if (EndsIn(e.LookupKey, 5, " livat liv\xE4t sivat siv\xE4t nivat niv\xE4t "_endings) && Found(e)) e.Tense = 1;
        if (TakeBackUnless(e, Keep::Verb)) return Flow::Leave;
    }

    // The adjective reading comes last so that a verb wins where the context is plural: "sopivat"
    // less -t is "sopiva".
    LookUp(e, 1);
    if (TakeBackUnless(e, Keep::Adjective)) return Flow::Leave;
    return Flow::GoOn;
}

} // namespace

// Fixed suffixes go first and ThirdPersonPlural last, since it depends on context and can change
// SubjectPlural for later rules.
Flow Segment_4_Block_2(Engine& e, Segment4Run&) {
    if (Run(e, kBlock2First) == Flow::Leave) return Flow::Leave;
    if (Conditional(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock2Pasts) == Flow::Leave) return Flow::Leave;
    if (PluralParticiple(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kBlock2Possessives) == Flow::Leave) return Flow::Leave;
    return ThirdPersonPlural(e);
}

} // namespace ombrix::inflection

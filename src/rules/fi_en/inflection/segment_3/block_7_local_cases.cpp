// Seventh block of the third inflection segment: local and grammatical cases as a pending
// preposition, possessive suffixes, past, perfect and passive forms, third-person plurals in -vat
// in four context rules (one writes "they" over the previous word), plural nouns and genitives.
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

namespace {

using namespace suffix_rules;

// The ending is compared as written, without LCase. A following "talosta" gives "sta" and matches.
bool Block7BeforeElative(Engine& e) {
    return holds([&] { return InList(" sta st\xE4 ", Right(Near(e, 2), 3)); });
}
// The index guard comes before both tests, so in the first slots the answer is false even when an
// elative follows. The table row ahead of this one covers that case, as it asks
// Block7BeforeElative alone.
bool Block7AfterQuantity(Engine& e) {
    if (!holds([&] { return e.TargetIndex > 2; })) return false;
    const bool quantity = holds([&] {
        const std::string previous = PreviousEnglish(e);
        // A single | evaluates all three tests. The "from" test carries the preposition along a
        // chain: once one elative has left "from" pending, the next one qualifies too.
        return (Val(previous) > 0) | (e.PreviousPendingWord == "from") | InList(e.NumberWords, previous);
    });
    return quantity || Block7BeforeElative(e);
}
// Narrower than Block7AfterQuantity: neither a number word nor a following elative is enough here.
bool Block7AfterNumberOrFrom(Engine& e) {
    return holds([&] { return e.TargetIndex > 2; }) &&
           holds([&] { return (Val(PreviousEnglish(e)) > 0) | (e.PreviousPendingWord == "from"); });
}
// Both halves must agree: the previous source word ends in -sta and its dictionary key in -nen, as
// with "punaisesta" from "punainen".
bool Block7AfterElativeOfNen(Engine& e) {
    return holds([&] { return e.TargetIndex > 2; }) && holds([&] {
               return (InStr(" sta st\xE4 ", Right(Near(e, -2), 3) + " ") > 0) &
                      (Tail(e.PreviousEntryKey, 3) == "nen");
           });
}

// Each look pair gives the characters to cut and the ending to add: "kukat" with {2, "ka"} becomes
// "kuk" + "ka" = "kukka". Row order matters where endings overlap. After a number, "taloista" is
// first tried by the -sta row as "taloi", and only then by the -ista row as "talo", which also
// marks the plural.
constexpr auto kBlock7Cases = table<Row>({
    row(ends(6, " tellut tellyt "), look({{6, "ella"}}, {tense(2)})),
    row(ends(5, " kseen "), look({{5, "s"}}, {pending_possessive()})),
    row(ends(6, " tumaan tym\xE4\xE4n "), look({{4, "a"}}, Keep::Verb, {pending("to")})),
    row(ends(5, " aansa \xE4\xE4ns\xE4 "), look({{4, ""}}, {pending("to")})),
    row(ends(4, " vaan v\xE4\xE4n "), look({{2, ""}}, {pending("to")})),
    row(ends(4, " eltu elty "), look({{2, "la"}}, {tense(3)})),
    // -sta: elative -> from, before another elative or after a quantity
    row(ends(3, " sta st\xE4 "), Block7BeforeElative, look({{3, ""}}, {pending("from")})),
    row(ends(3, " sta st\xE4 "), Block7AfterQuantity, look({{3, ""}}, {pending("from")})),
    row(ends(4, " ista ist\xE4 "), Block7AfterNumberOrFrom, look({{4, ""}}, {plural(), pending("from")})),
    row(within(2, "aa\xE4\xE4"), Block7AfterElativeOfNen, look({{1, ""}})),
    row(ends(4, " mien "), look({{2, ""}, {3, "a"}}, {plural(), genitive()})),
    // -kat, -kit: plurals
    row(ends(3, " kat "), look({{2, "ka"}}, Keep::NounNameOrAdjective, {plural()})),
    row(ends(3, " kit "), look({{2, "ki"}}, Keep::NounOrName, {plural()})),
    row(ends(5, " oivat "), look({{4, "a"}}, Keep::Verb, {tense(1)})),
});

// Tokens of neighbouring words lie two apart, so -4 is the word before the previous one. The guard
// keeps that index above zero.
bool Block7TwoAfterHeita(Engine& e) {
    return holds([&] { return e.SourceIndex > 4; }) &&
           holds([&] { return LCase(Near(e, -4)) == "heit\xE4"; });
}
// The " and " test needs a blank on both sides, so it matches a phrase joined by "and" inside one
// slot.
bool Block7AfterPluralPronounOrAnd(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return InList(" he ne ", Near(e, -2)) | (InStr(PreviousEnglish(e), " and ") > 0); });
}
bool Block7AfterComma(Engine& e) {
    return holds([&] { return e.TargetIndex > 2; }) && holds([&] { return Trim(PreviousEnglish(e)) == ","; });
}

// Longer endings must stay ahead of the shorter ones they contain. "kukissa" reaches the -kissa
// row first and becomes "kuk" + "ka" = "kukka" with a plural; the general -ssa row would look up
// "kuki" instead.
constexpr auto kBlock7PluralVerbs = table<Row>({
    row(ends(3, " vat v\xE4t "), Block7AfterPluralPronounOrAnd, look({{3, ""}, {4, "la"}, {3, "a"}})),
    row(ends(3, " git "), look({{3, "ki"}}, Keep::NounOrName, {plural()})),
    row(ends(4, " ensa ens\xE4 "), look({{4, "i"}}, {pending_possessive()})),
    // -in: "i" + past
    row(ends(2, " in "), look({{2, "na"}}, {tense(1), pending("i")})),
    row(ends(5, " teeni "), look({{5, "ne"}}, Keep::NounOrName, {pending("my")})),
    row(ends(3, " nne "), look({{3, ""}, {4, ""}}, Keep::NounOrName, {pending("your")})),
    row(ends(5, " ioita i\xF6it\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(4, " koja k\xF6j\xE4 "), look({{3, "ko"}}, {plural()})),
    row(ends(3, " vat v\xE4t "), Block7AfterComma, look({{3, "a"}})),
    row(ends(5, " livat liv\xE4t "), look({{4, "la"}}, Keep::Verb, {tense(1)})),
    row(ends(3, " tta tt\xE4 "), look({{2, "on"}})),
    row(ends(5, " eista eist\xE4 "), look({{5, "i"}}, {pending("from"), plural()})),
    row(ends(4, " vaan v\xE4\xE4n "), look({{4, "a"}}, Keep::Verb, {tense(2), pending("have")})),
    // local cases -> in, to
    row(
        ends(5, " massa m\xE4ss\xE4 "), +[](Engine& e) { return e.SourceIndex < 3; },
        look({{3, ""}}, Keep::NounOrName, {pending("in")})),
    row(ends(5, " kissa kiss\xE4 "), look({{4, "ka"}}, Keep::NounOrName, {pending("in"), plural()})),
    row(ends(3, " ssa ss\xE4 "), look({{3, ""}}, Keep::NounOrName, {pending("in")})),
    row(ends(3, " lle "), look({{3, ""}}, Keep::NounOrName, {pending("to")})),
    row(ends(3, " eet "), look({{2, ""}}, {plural()})),
    row(ends(5, " oisia \xF6isi\xE4 "), look({{3, "nen"}}, {plural()})),
    row(ends(4, " mien "), look({{3, "a"}}, Keep::NounOrName, {plural(), genitive()})),
    row(ends(5, " tetut tetyt "), look({{4, "taa"}}, {tense(3)})),
    row(ends(4, " mman mm\xE4n "), look({{3, "pi"}, {1, ""}, {4, "n"}}, {genitive()})),
    row(ends(7, " misesta misest\xE4 "), look({{5, "nen"}}, {pending("from")})),
    row(within(5, " teita teit\xE4 "), look({{3, ""}}, {plural()})),
    row(within(4, " vina vin\xE4 "), look({{3, "a"}}, {pending("as")})),
    row(ends(4, " kaat k\xE4\xE4t "), look({{4, "as"}}, {plural()})),
    // -iini, -iisi: illative with a possessive -> to my, to your
    row(ends(4, " iini "), look({{3, ""}}, {pending("to my")})),
    row(ends(4, " iisi "), look({{3, ""}}, {pending("to your")})),
    row(ends(3, " toi t\xF6i "), look({{2, "aa"}}, {tense(1)}), look({{0, "da"}})),
    row(ends(3, " kon k\xF6n "), look({{2, "ko"}}, {genitive()})),
});

} // namespace

// The first table has to run before the -vat steps because it holds the -oivat row: "sanoivat"
// becomes "sanoa" in the past there, while the steps below set no tense. This block leaves the
// saved key alone, so the next block starts from the same key.
Flow Segment_3_Block_7(Engine& e, Segment3Run&) {
    if (Run(e, kBlock7Cases) == Flow::Leave) return Flow::Leave;

    // -vat after a number, "and", "or", or a plural noun subject.
    if (EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings) && holds([&] { return e.SourceIndex > 4; })) {
        // The number is read from the source two words back, which allows for a counted noun in
        // between, while "and" and "or" are read from the previous English slot.
        bool plural_subject = holds([&] {
            const std::string previous = PreviousEnglish(e);
            return (Val(Near(e, -4)) > 0) | (InStr(previous, " and ") > 0) | InList(" and or ", previous);
        });
        // This test can only switch the flag on; a plural found above stays.
        if (holds([&] { return (e.PreviousWordClass < cls::Verb) & (e.SubjectPlural > 0); }))
            plural_subject = true;
        if (plural_subject) {
            // For "tulevat" the candidates are "tule", "tulta", "tulla" and "tulevat" less three
            // letters plus "a", in that order.
            FirstHit(e, {{3, ""}, {4, "ta"}, {4, "la"}, {3, "a"}});
            // Handles verbs in -ella whose stem changes: "ajattelevat" less seven letters is
            // "ajat", giving "ajatella". The length test leaves at least two letters of stem.
            if (Len(e.LookupKey) > 8 && !Found(e)) LookUp(e, 7, "ella");
            // A find of whatever word class is accepted here, with no take-back. Without a find,
            // the word goes on to the next step.
            if (Found(e)) return Flow::Leave;
        }
    }

    // "heitä" + a word + -vat: the previous word becomes "they".
    if (EndsIn(e.LookupKey, 3, " vat v\xE4t "_endings) && Block7TwoAfterHeita(e)) {
        FirstHit(e, {{3, ""}, {4, "la"}, {3, "a"}});
        if (Found(e)) {
            // The find has already moved TargetIndex on by one, so the previous word is at -2
            // here, not at -1 as in PreviousEnglish. Writing only after a find keeps that word's
            // translation intact when the lookups fail.
            attempt([&] { e.TargetWords[e.TargetIndex - 2] = "they"; });
            return Flow::Leave;
        }
    }

    // A -vat word still without a find gets further chances here, including the contexts after
    // "he" or "ne" and after a comma.
    return Run(e, kBlock7PluralVerbs);
}

} // namespace ombrix::inflection

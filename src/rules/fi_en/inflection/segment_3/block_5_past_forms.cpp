// Fifth block of the third inflection segment: participles with an agent or "to have", past and
// perfect forms, passive participles, the conditional, plurals and genitives, endings that put a
// preposition before the word, -kin with "also", the infinitive in -akseen, possessives, local
// cases with the third-person possessive suffix ("in his"), and the whole word "osta".
#include "rules/fi_en/inflection/segment_3/segment_3.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// Words lie two steps apart in the source, the separators between them, so this also holds when
// one more word follows: with SourceLast at 10, index 8 passes and index 6 does not.
bool Block5NearSentenceEnd(Engine& e) {
    return e.SourceIndex + 2 >= e.SourceLast;
}
bool Block5BeforeJa(Engine& e) {
    return holds([&] { return Near(e, 2) == "ja"sv; });
}
// The index test stands in its own call before &&, because the & inside the second call evaluates
// both of its sides. The ending is read from the source text, the class from what was found for
// the previous word.
bool Block5AfterPluralNoun(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) &&
           holds([&] { return (Tail(Near(e, -2), 1) == "t") & (e.PreviousWordClass < cls::Verb); });
}
// Compares two views of the previous word: its source form must end in -sta and its dictionary key
// in -nen, as with "punaisesta" found under "punainen".
bool Block5AfterElativeOfNen(Engine& e) {
    return holds([&] { return e.SourceIndex > 2; }) && holds([&] {
               return InList(" sta st\xE4 ", Right(Near(e, -2), 3)) & (Tail(e.PreviousEntryKey, 3) == "nen");
           });
}
bool Block5AfterNounInT(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Noun) & (Tail(Near(e, -2), 1) == "t"); });
}
// Tests for an adjective code and a source word in -sti, such as "nopeasti"; the numeral tag plays
// no part.
bool Block5AfterAdverbOfNumeral(Engine& e) {
    return holds([&] { return (LastCode(e) == code::Adjective) & (Tail(Near(e, -2), 3) == "sti"); });
}

// In a look, the number is how many letters go and the text is what replaces them: "vastauksen"
// less 4 plus "s" gives "vastaus". The three rows for a double vowel make the same cut ("kirjaa"
// to "kirja") and differ in context alone, so together they act as alternatives.
constexpr auto kBlock5Participles = table<Row>({
    // -neensa: "to have" + participle
    row(ends(6, " neensa neens\xE4 "), look({{6, "a"}}, Keep::Verb, {tense(2), pending("to have")})),
    row(ends(4, " neen "),
        look({{4, "a"}}, Keep::Verb, {past_form(2), prefix("to have "), word_class(8), tense(0)})),
    row(ends(4, " ksen "), look({{4, "s"}}, {genitive()})),
    row(ends(4, " mmin "), look({{4, "n"}}, {genitive()})),
    row(within(2, "aa\xE4\xE4"), Block5NearSentenceEnd, look({{1, ""}})),
    row(within(2, "aa\xE4\xE4"), Block5BeforeJa, look({{1, ""}})),
    // -misemme: "... us"
    row(ends(7, " misemme "), look({{5, "nen"}}, {word_class(8), suffix(" us")})),
    row(ends(5, " nneet "), look({{3, "a"}, {5, "ta"}}, {tense(2)})),
    row(ends(6, " ttujen ttyjen "), look({{4, "aa"}}, {tense(3), genitive()})),
    row(ends(6, " isivat isiv\xE4t "), Block5AfterPluralNoun,
        look({{6, "ada"}, {6, "a"}}, Keep::Verb, {pending("would")})),
    row(within(2, "aa\xE4\xE4"), Block5AfterElativeOfNen, look({{1, ""}})),
    row(ends(3, " vat v\xE4t "), Block5AfterNounInT, look({{3, "ta"}, {4, "ta"}}, Keep::Verb)),
    row(ends(3, " vat v\xE4t "), Block5AfterAdverbOfNumeral, look({{3, "a"}}, Keep::Verb, {ing_flag(1)})),
});

// Guards the -tolla row, which consumes the next word: "liitolla on" finds "liitto" and gets "
// has". Without this test the row would swallow a word other than "on".
bool Block5BeforeOn(Engine& e) {
    return holds([&] { return Near(e, 2) == "on"sv; });
}

// Where a row has two looks, the first is preferred: "halut" less 1 gives the plural of "halu",
// while "tullut" gets past it to "tulla" with tense 2. Likewise -nevat is first tried as a verb in
// -ntaa, and as one in -nna ("panevat", "panna") if the subject is plural.
constexpr auto kBlock5Possessives = table<Row>({
    row(ends(5, " nneet "), look({{5, "da"}, {5, "ta"}}, {tense(2)})),
    // -tolla + "on": "... has", the "on" belongs to this word: the owner is a noun in the
    // singular, the third person
    row(ends(5, " tolla t\xF6ll\xE4 "), Block5BeforeOn,
        look({{4, "to"}}, {suffix(" has"), word_class(8), consume_next()})),
    row(ends(6, " lutkin lytkin "), look({{5, "a"}}, Keep::Verb, {tense(2)})),
    row(ends(5, " sivat siv\xE4t "), look({{5, "ta"}}, Keep::Verb, {tense(1)})),
    row(ends(4, " paan p\xE4\xE4n "), look({{3, "i"}}, {genitive()})),
    // -aan: the current possessive
    row(ends(3, " aan \xE4\xE4n "), look({{3, ""}}, {pending_possessive()})),
    row(ends(5, " nevat nev\xE4t "), look({{4, "taa"}})),
    row(
        ends(5, " nevat nev\xE4t "), +[](Engine& e) { return e.SubjectPlural > 0; }, look({{4, "na"}})),
    row(ends(5, " ksiin "), look({{5, "s"}}, {plural(), pending("to")})),
    row(ends(5, " ioita i\xF6it\xE4 "), look({{3, ""}}, {plural()})),
    row(ends(7, " tettuna tettyn\xE4 "), look({{6, "taa"}}, {tense(3), pending("as")})),
    row(ends(4, " nnut nnyt "), look({{4, "da"}, {4, "ta"}, {4, "a"}}, {tense(2)})),
    row(ends(6, " neista neist\xE4 "),
        look({{6, "da"}, {7, "ta"}}, Keep::Verb, {past_form(3), tense(0), word_class(5), pending("from")})),
    row(ends(6, " paakin p\xE4\xE4kin "), look({{5, "i"}}, {pending("also")})),
    row(
        ends(5, " oivat \xF6iv\xE4t "), +[](Engine& e) { return e.SubjectPlural > 0; },
        look({{5, "ata"}, {3, "da"}}, {tense(1)})),
    row(ends(4, " kesi "), look({{2, "a"}}, {tense(1)})),
    row(ends(5, " matta m\xE4tt\xE4 "), look({{2, "on"}})),
    row(ends(6, " ttivat ttiv\xE4t "), look({{4, "aa"}}, Keep::Verb, {tense(1)})),
    row(ends(5, " ksiin "), look({{5, "s"}}, {pending("to")})),
    row(ends(4, " oita \xF6it\xE4 "), look({{4, "a"}}, {plural()})),
    row(ends(8, " sivatkin siv\xE4tkin "), look({{8, "ta"}}, {tense(1), pending("also")})),
    row(ends(5, " ksien "), look({{5, "s"}}, {plural(), genitive()})),
    // -nevatko: "do" ... verb?
    row(ends(7, " nevatko nev\xE4tk\xF6 "), look({{6, "na"}}, {hold_phrase("do"), word_class(8)})),
    row(ends(3, " lyt lut "), look({{1, ""}}, {plural()}), look({{2, "a"}}, {tense(2)})),
    row(ends(6, " koneen k\xF6neen "), look({{2, ""}}, {genitive()})),
    row(ends(6, " tomien t\xF6mien "), look({{6, "on"}}, {plural(), genitive()})),
    row(ends(3, " pon p\xF6n "), look({{2, "po"}}, {genitive()})),
});

// Each entry takes six columns, five letters and a space, and lines up with the preposition in the
// same columns of the next string. The escaped letters count as one byte each; a two-byte encoding
// would shift the columns.
constexpr std::string_view kBlock5CasesWithPossessive =
    " ssaan ss\xE4\xE4n staan st\xE4\xE4n llaan ll\xE4\xE4n lleen ";
constexpr std::string_view kBlock5CasePrepositions = " in    in    from  from  with  with  to    ";

} // namespace

Flow Segment_3_Block_5(Engine& e, Segment3Run& run) {
    // -milla, -malla: agent participle + "by". A find that stands already is tested as it is.
    if (EndsIn(e.LookupKey, 5, " milla mill\xE4 malla m\xE4ll\xE4 "_endings)) {
        // For "sanomilla" the first candidate cuts 5 letters and adds "a", which gives "sanoa".
        if (!Found(e)) FirstHit(e, {{5, "a"}, {6, "ata"}});
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, {past_form(2), suffix(" by"), tense(0), word_class(9)});
            return Flow::Leave;
        }
    }

    if (Run(e, kBlock5Participles) == Flow::Leave) return Flow::Leave;

    // The whole key is compared, so longer words that end in -osta do not match.
    if (e.LookupKey == "osta"sv) {
        Write(e, "buy", cls::Verb);
        return Flow::Leave;
    }

    if (Run(e, kBlock5Possessives) == Flow::Leave) return Flow::Leave;

    // A local case + the third-person possessive suffix: "in his", "from his", "with his", "to his".
    if (EndsIn(e.LookupKey, 5, kBlock5CasesWithPossessive)) {
        // "talostaan" ends in "staan", found at position 13; one further, at 14, the four
        // characters read are "from". Trim removes the padding of the shorter prepositions. The
        // ending is known to be in the list here, so the search cannot return 0.
        const std::string preposition =
            Trim(Mid(kBlock5CasePrepositions,
                     InStr(kBlock5CasesWithPossessive, " " + Right(e.LookupKey, 5) + " ") + 1, 4));
        // Less two letters, a passive can be its own infinitive: "pestään" gives "pestä". This is
        // tried before the case reading, which would otherwise take the -stä for an elative.
        LookUp(e, 2);
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PendingWord = "is being";
            e.Tense = 2;
            return Flow::Leave;
        }
        // A find that is not a verb is dropped before the second analysis, so that the Found tests
        // below judge the new result and not this one.
        if (Found(e)) TakeBack(e);
        // Without the possessive the bare case ending remains: "talossaan" becomes "talossa",
        // "talolleen" becomes "talolle".
        e.LookupKey = Left(e.LookupKey, Len(e.LookupKey) - 2);
        int mode = 0;
        std::string ending;
        Analyse_Finnish_Case_Ending(e, mode, ending);
        if (Found(e) && e.WordClass < cls::Verb) {
            // Replaces whatever is pending, so the preposition comes from the table above together
            // with "his".
            e.PendingWord = preposition + " his";
            return Flow::Leave;
        }
        // A verb counts here only as a participle, marked by tense 3. It is turned into its past
        // form and then treated as an adjective with tense 0, the same end state as the participle
        // rows in the tables.
        if (Found(e) && e.WordClass == cls::Verb && e.Tense == 3) {
            Make_Past_Form(e);
            e.WordClass = cls::Adjective;
            e.Tense = 0;
            e.PendingWord = preposition + " his";
            return Flow::Leave;
        }
        if (Found(e)) TakeBack(e);
        // The shortened key must not reach the rules that follow. The saved key is set in
        // Segment_3_Block_2, which therefore has to run before this block on the same run object.
        e.LookupKey = run.SavedKey;
    }

    // -akseen: "in order to" + verb
    if (EndsIn(e.LookupKey, 6, " akseen \xE4kseen "_endings)) {
        LookUp(e, 6, "ta");
        if (TakeBackUnless(e, Keep::Verb)) {
            e.PendingWord = "in order to";
            return Flow::Leave;
        }
    }
    // Each rule that settles the word has returned Leave before this point.
    return Flow::GoOn;
}

} // namespace ombrix::inflection

// Fourth block, second half: genitive chains (a noun after a slot tagged "g1" or "Nu") joined into
// the slot before, verbal nouns in -miseksi, -misesta, -miseen as phrases with "for", "and"
// inside noun phrases, months and weekdays with numbers and "beginning of", clock times after
// "kello" and "klo", numbers after "about" and before "year-old", capitalised words handed to the
// name handling, "kannattaa" as "is worth", modal constructions, and "a"/"an" after "has".
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessives = " my your our their his her its ";
/// Words before a number that make one quantity with it ("about 5").
constexpr WordList kQuantityWords = " under over about almost nearly ";
constexpr std::string_view kWeekdayPhrases =
    "*on monday*on tuesday*on wednesday*on thursday*on friday*on saturday*on sunday*";

/// A modal reading of the verb before an infinitive: the word before and what it becomes.
struct ModalBefore {
    std::string_view list;           // a "*" list, or a blank-delimited list when it begins with a blank
    std::string_view becomes_before; // Tgt(i-2) becomes this; empty: it stays
    bool to_infinitive;              // Tgt(i) takes "to "
};

/// The slot before takes the current word: Tgt(i-2) = text, i two back. A sentence's first word
/// has no slot before it: nothing is written and i stays.
void JoinFront(Engine& e, const std::string& text) {
    if (e.TargetIndex <= 2) return;
    SetTgt(e, e.TargetIndex - 2, text);
    e.TargetIndex -= 2;
}

/// What a slot holds beside the "clock" of "kello" (with its article), with a blank after it: ""
/// for the word alone ("clock", "a clock", or emptied), "fire " for "fire clock", "in the
/// restaurant " for "clock in the restaurant". A slot without the word is all kello's own and
/// gives "".
std::string WordsBesideClock(const std::string& slot) {
    const std::string padded = " " + slot + " ";
    if (InStr(padded, " clock ") == 0) return {};
    std::string rest = padded;
    for (const char* clock : {" a clock ", " an clock ", " the clock ", " clock "})
        rest = Replace(rest, clock, " ");
    rest = Trim(Replace(rest, "  ", " "));
    return rest.empty() ? rest : rest + " ";
}

/// Tgt(i-2) & " " & Tgt(i) into slot i-2 as the current word: one code goes, the genitive mark of the
/// word joined in moves along.
void JoinQuantity(Engine& e) {
    const int i = e.TargetIndex;
    if (i <= 2) return;
    SetTgt(e, i - 2, e.TargetWords.get(i - 2) + " " + e.TargetWords.get(i));
    e.TargetIndex = i - 2;
    DropCodes(e);
    SetG(e, i - 2, e.GenitiveMarks.get(i));
}

} // namespace

Flow Verbal_Nouns_Clock_Times_And_Modals(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // A perfect verb after a weekday phrase: the phrase is a noun group again.
    if (CodesEndIn(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense > 1 && e.PendingWord.empty() &&
        g() == 0 && holds([&] { return InStarList(kWeekdayPhrases, prev()); }))
        SetCode(e, i - 2, code::Noun);
    // "X ja Y" over two noun slots: "X and Y" as the current word.
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && e.PendingWord.empty() &&
        g() == 0 && i > 4 && prev() == "and" && Tag(e, i - 4) == tag::None) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4,
               Tgt(e, i - 4) + MarkOrBlank(Tgt(e, i - 3)) + "and" + MarkOrBlank(Tgt(e, i - 1)) + w());
        i -= 4;
        DropCodes(e, 2);
        e.PluralFlag = 0;
    }
    // A month or weekday, its number and "p\xE4iv\xE4n\xE4" are a date ("toukokuun 5 p\xE4iv\xE4n\xE4": "on
    // the 5th of May"), as the later rule of dates has it, before the number joins the name.
    // Otherwise a month or weekday with its number: "May 5" (the name takes its capital here, as
    // in the date above: the final repairs cannot give "may" one). Standing by itself it is a time
    // adverbial and no genitive any more, as the month before "alun" below; before a form of
    // "p\xE4iv\xE4" the genitive stays for that noun ("tammikuun 1. p\xE4iv\xE4ksi"). The number must
    // be there: at the sentence's end there is none, and the full stop after the name must not be
    // stepped over.
    if (!WriteDayOfMonth(e) && !Src(e, j + 2).empty() && EndsInDigit(Src(e, j + 2)) &&
        IsMonthOrDayName(e, w())) {
        std::string name = w();
        Raise(name, 1);
        set(name + " " + Src(e, j + 2));
        if (FirstChars(Src(e, j + 4), 4) != "p\xE4iv"sv) {
            SetG(e, i, 0);
            e.WordClass = cls::Adverbial;
        }
        MoveOn(e, 2);
    }
    if (CodesEndIn(e, code::Verb) && e.PreviousTense == 2 && e.WordClass < cls::Verb && g() > 0) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Flow::Leave;
    }
    // "-miseksi" after a possessive: "for" + the -ing word + the possessor.
    if (LastCodeIs(e, code::Noun) && e.PendingWord == "for" && LastChars(csw, 7) == "miseksi"sv &&
        !e.PreviousPendingWord.empty() && InWords<kPossessives>(e.PreviousPendingWord) && i > 2) {
        JoinFront(e, "for " + w() + " " + prev());
        SetCode(e, i, code::Consumed);
        return Flow::Leave;
    }
    // A verbal noun in -misesta / -miseen after a genitive: "for" + the -ing word + "the" + genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb &&
        LastChars(e.CurrentEntryKey, 5) == "minen"sv && i > 2) {
        const bool from_form = e.PendingWord == "from" && InWords<" sesta sest\xE4 ">(LastChars(csw, 5));
        const bool for_form = e.PendingWord == "for" && InWords<" miseen misiin ">(LastChars(csw, 6));
        if ((from_form || for_form) && tag_before(tag::Genitive)) {
            JoinFront(e, "for " + w() + " the " + prev());
            SetCode(e, i, code::Consumed);
            return Flow::Leave;
        }
    }
    // A noun after a number in the genitive ("viiden"): the number is a genitive attribute.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Numeral) & (LastChars(Src(e, j - 2), 3) == "nen"sv); })) {
        SetTag(e, i - 2, tag::Genitive);
        e.PluralFlag = 1;
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && csw == "toimia" &&
        tag_before(tag::Genitive)) {
        set("activity");
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }
    // A genitive noun after a genitive: one chain in the slot before.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && i > 2 &&
        tag_before(tag::Genitive)) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, Tgt(e, i - 1));
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PluralFlag > 0 && i > 2 &&
        prev() == "others")
        SetTgt(e, i - 2, "other");
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && e.PluralFlag > 0 &&
        tag_before(tag::Genitive) && e.SubjectPlural == 0)
        SetCode(e, i - 2, code::Consumed);
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (Src(e, j - 1) != " "); }))
        SetCode(e, i - 2, code::Consumed);
    // "is ...ing and" + a verb: both -ing forms in one slot.
    if (CodesEndIn(e, Seq<code::Verb, code::Consumed>) && e.WordClass == cls::Verb &&
        csw == e.CurrentEntryKey && i > 4 && prev() == "and" && FirstChars(Tgt(e, i - 4), 3) == "is "sv &&
        LastChars(Tgt(e, i - 4), 3) == "ing"sv) {
        e.IngFlag = 1;
        Make_Ing_Form(e);
        SetTgt(e, i - 4,
               Tgt(e, i - 4) + MarkOrBlank(Tgt(e, i - 3)) + "and" + MarkOrBlank(Tgt(e, i - 1)) + w());
        i -= 4;
        e.ClassCodes = Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Consumed);
        return Flow::Leave;
    }
    if (e.WordClass == cls::Other && !e.PendingWord.empty()) e.WordClass = cls::Noun;
    if (LastCodeIs(e, code::Noun) && w() == "night between") e.WordClass = cls::Phrase;
    // A verbal noun in -minen with a pending preposition after a genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        LastChars(e.CurrentEntryKey, 5) == "minen"sv && LastChars(w(), 3) == "ing"sv) {
        v.WorkText = e.PendingWord == "for" ? " " : " the ";
        if (i > 2 && tag_before(tag::Genitive)) {
            JoinFront(e, e.PendingWord + v.WorkText + w() + " " + prev());
            SetCode(e, i, code::Consumed);
            return Flow::Leave;
        }
    }
    if (LastCodeIs(e, code::Noun) && LowerCaseIs(w(), "in finland") && tag_before(tag::Genitive))
        ClearTag(e, i - 2);
    if (LastCodeIs(e, code::Noun) && w() == "being" && !e.PreviousPendingWord.empty())
        SetCode(e, i - 2, code::Consumed);
    // A genitive noun after "ja" and a genitive: joined to it.
    if (LastCodeIs(e, code::Noun) && g() > 0 && i > 2 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & InWords<" ja tai vai ">(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    // A capitalised genitive after a lower-case one: a genitive of its own.
    if (LastCodeIs(e, code::Noun) && g() > 0 && BeginsUpper(Src(e, j)) &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsLower(Src(e, j - 2)); })) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // A number + "asemaa": "... stations".
    if (LastCodeIs(e, code::Adjective) && w() == "situation" && Src(e, j) == "asemaa" && i > 2 &&
        tag_before(tag::Numeral)) {
        SetTgt(e, i - 2, prev() + " stations");
        e.PluralFlag = 1;
        i -= 2;
        SetCode(e, i, code::Noun);
        ClearTag(e, i);
        return Flow::Leave;
    }
    // "Kello on viisi.": the time told, "It is five o'clock." (the clock is no subject of "is").
    if (j == 5 && i == 5 && LowerCaseIs(Src(e, 1), "kello") && InWords<" on oli ">(Src(e, 3)) &&
        InWords<" is was ">(Tgt(e, 3)) && (IsNumberWord(e, w()) || (Val(w()) > 0 && Len(w()) < 3)) &&
        Src(e, j + 1) != " ") {
        SetTgt(e, 1, "it");
        set(w() + " o'clock");
        return Flow::Leave;
    }
    // "kello viisi": "at five o'clock", also at the clause's end; or "five" as a genitive before a
    // postposition.
    if (j > 2 && i > 2 && Src(e, j - 2) == "kello" && IsNumberWord(e, w())) {
        if (Src(e, j + 1) == " " && IsPostposition(e, Src(e, j + 2))) {
            JoinFront(e, w());
            SetTag(e, i, tag::Genitive);
            SetCode(e, i, code::Noun);
            return Flow::Leave;
        }
        // An earlier rule may have joined the words before "kello" into its slot ("fire clock",
        // "clock in the restaurant"): they stay, and the time follows them.
        JoinFront(e, WordsBesideClock(prev()) + "at " + w() + " o'clock");
        return Flow::Leave;
    }
    // A trailing " for" before a separator: only that one goes ("the forest for" keeps "forest").
    if (LastChars(w(), 4) == " for"sv && Src(e, j + 1) != " ") set(Left(w(), Len(w()) - 4));
    if (LastCodeIs(e, code::Noun) && w() == "in the middle of" && holds([&] { return G(e, i - 2) == 0; }))
        return Emit(e, code::Consumed);
    // A word kept as typed, or in its base form, before a capitalised word: maybe a name.
    if (SameLowerCase(csw, w()) && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2)) &&
        e.WordClass < cls::Verb)
        Handle_Proper_Name(e);
    if (SameLowerCase(csw, e.CurrentEntryKey) && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2)) &&
        e.WordClass < cls::Verb)
        Handle_Proper_Name(e);
    if (CodesEndIn(e, code::Consumed) && e.WordClass == cls::Verb && SameLowerCase(csw, e.CurrentEntryKey) &&
        e.PluralFlag == 0 && e.Tense == 0 && holds([&] { return InStr(prev(), " of the ") > 0; }))
        SetCode(e, i - 2, code::Noun);
    // "kannattaa" + an infinitive: "is worth" + the -ing form ("is worth to" for other forms).
    if (e.WordClass == cls::Verb && i > 2 && e.PendingWord.empty() && e.Tense == 0 && j > 2 &&
        LowerCaseIs(Src(e, j - 2), "kannattaa")) {
        v.WorkText = " to";
        if (csw == e.CurrentEntryKey) {
            e.IngFlag = 1;
            Make_Ing_Form(e);
            v.WorkText = "";
        }
        JoinFront(e, "is worth" + v.WorkText + " " + w());
        return Flow::Leave;
    }
    // "klo 7": "at 07:00"; "klo 7 asti": "up to 07:00"; "klo 5 jälkeen": "after 5 o'clock", as
    // the later rule of hours has it (the number's own rule would end the word before it).
    if (Len(w()) < 3 && j > 2 && i > 2 && InWords<" kello klo ">(Src(e, j - 2)) && Val(w()) > 0) {
        if (Src(e, j + 2) == "j\xE4lkeen") {
            if (prev() == "at") SetTgt(e, i - 2, "");
            set("after " + w() + " o'clock");
            MoveOn(e, 2);
            return Emit(e, code::Consumed);
        }
        v.WorkText = "at";
        if (Len(w()) == 2) set(w() + ":00");
        if (Len(w()) == 1) set("0" + w() + ":00");
        if (prev() == "at") SetTgt(e, i - 2, "");
        if (Src(e, j + 2) == "asti") {
            v.WorkText = "up to";
            MoveOn(e, 2);
        }
        set(v.WorkText + " " + w());
        return Emit(e, code::Consumed);
    }
    // A number before a word in the genitive, after a genitive: one group.
    if (LastCodeIs(e, code::Adjective) && e.PendingWord.empty() && LastChars(Src(e, j + 2), 1) == "n"sv &&
        i > 2 && Val(w()) > 0 && tag_before(tag::Genitive)) {
        JoinIntoPrevious(e, " ");
        return Flow::Leave;
    }
    // "toukokuun alun": "beginning of may".
    if (Src(e, j + 2) == "alun" && g() > 0 && IsMonthOrDayName(e, w())) {
        set("beginning of " + w());
        MoveOn(e, 2);
        SetG(e, i, 0);
        e.WordClass = cls::Adverbial;
    }
    if (w() == "leave" && csw == "j\xE4tt\xE4\xE4" && Src(e, j + 4) == "v\xE4list\xE4") {
        set("skip");
        SetSrc(e, j + 4, "");
    }
    if (w() == "to the relationship" && csw == "suhteen" && holds([&] { return G(e, i - 2) > 0; })) {
        set("in relation to");
        e.WordClass = cls::Phrase;
    }
    // A number before "vuoteen" is a span of years ("10 vuoteen": "for 10 years"), as the later
    // rule of such numbers has it, before the number is closed as a numeral.
    if (e.PendingWord.empty() && g() == 0 && Val(w()) > 0 && EndsInDigit(w()) && Src(e, j + 2) == "vuoteen") {
        set("for " + w() + " years");
        MoveOn(e, 2);
        return Emit(e, code::Consumed);
    }
    // A number alone: a numeral.
    if (e.PendingWord.empty() && g() == 0 && Val(w()) > 0) {
        e.WordClass = cls::Adjective;
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Flow::Leave;
    }
    // Two auxiliaries in the sentence: the first one, if not the previous word, is consumed.
    v.FoundPos = FirstCode(e, code::Auxiliary);
    if (v.FoundPos > 2 && v.FoundPos != i - 2 &&
        slots::FindClassCode(Mid(e.ClassCodes, v.FoundPos + 2), code::Auxiliary) > 0)
        SetCode(e, v.FoundPos, code::Consumed);
    if (w() == "has died" && v.NegationPos == 0) {
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }
    if (e.WordClass == cls::Other && e.PendingWord.empty() && EndsInDigit(w())) e.WordClass = cls::Adjective;
    // The first word is in lower case from the second word on; the final repairs capitalise.
    if (i == 3) {
        std::string first = e.TargetWords.get(1);
        if (!first.empty()) first[0] = LCaseChar(first[0]);
        SetTgt(e, 1, first);
    }
    // A genitive noun before "ja": "X and" as a genitive.
    if (Src(e, j + 1) == " " && Src(e, j + 2) == "ja" && g() > 0 && e.WordClass < cls::Verb) {
        Fix_Target_Case_And_Number(e);
        set(w() + " and");
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        MoveOn(e, 2);
        return Flow::Leave;
    }
    // The necessive "must" ("t\xE4ytyy") after a genitive pronoun: the pronoun is its subject
    // ("minun t\xE4ytyy": "i must"), and the modal takes no "to".
    if (i > 2 && e.WordClass == cls::Verb && w() == "must" && v.NegationPos == 0 && e.PendingWord.empty()) {
        for (const PossessiveSubject& p : kSubjectsOfPossessives) {
            if (LCase(prev()) == p.possessive) {
                SetTgt(e, i - 2, std::string(p.subject));
                return Emit(e, code::Verb);
            }
        }
    }
    // A verb in its base form after a verb that makes it modal.
    {
        int modal = 0;
        const bool common = v.NegationPos == 0 && i > 2 && e.WordClass == cls::Verb &&
                            e.PendingWord.empty() && e.Tense == 0 && e.IngFlag == 0;
        if (common && Src(e, j) == e.CurrentEntryKey) modal = 1;
        if (common && PositionOf(w(), ' ') > 0) modal = 1;
        if (modal == 1) {
            // "been" ("ollut", "olleet" have entries of their own) is the perfect participle, no
            // infinitive: the form of "be" before it becomes its perfect auxiliary ("was been" ->
            // "had been").
            if (w() == "been") {
                for (const auto& [be, have] : word_forms::kPerfectAuxiliaries) {
                    if (prev() == be) {
                        SetTgt(e, i - 2, std::string(have));
                        return Emit(e, code::Verb);
                    }
                }
            }
            if (InStarList("*is holding*hold*holds*to hold* ", prev())) {
                SetTgt(e, i - 2, "should");
                return Emit(e, code::Verb);
            }
            if (e.PreviousWordClass == cls::Verb && e.PreviousTense == 1 && Tgt(e, i - 1) == " ") {
                set("to " + w());
                return Emit(e, code::Verb);
            }
            if (InWords<" is are was were ">(prev())) {
                set("to " + w());
                return Emit(e, code::Verb);
            }
            if (InWords<" cannot ">(prev())) return Emit(e, code::Verb);
            if (InStarList("*does not consider* ", prev())) {
                SetTgt(e, i - 2, "should not");
                return Emit(e, code::Verb);
            }
        }
    }
    // A sentence-initial adjective with a pending case preposition: a prepositional phrase.
    if (i == 1 && e.WordClass == cls::Adjective && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        set(e.PendingWord + " " + w());
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Prepositional);
        return Flow::Leave;
    }
    if (w() == "to have died" && i == 1) {
        set("dead");
        e.WordClass = cls::Adjective;
        SetG(e, i, 1);
    }
    // "about" + "5-year-old", "about" + a number: one quantity, the current word from here on.
    if (InStr(w(), "year-old") > 0 && i > 2 && InWordsLower<kQuantityWords>(prev())) JoinQuantity(e);
    if (LastCodeIs(e, code::Adjective) && EndsInDigit(Src(e, j)) && i > 2 &&
        InWordsLower<kQuantityWords>(prev()))
        JoinQuantity(e);
    // A noun in its base form after "has" / "have" / "had": "a" or "an".
    if (i > 2 && e.WordClass == cls::Noun && e.CurrentEntryKey == csw && g() == 0) {
        v.Article = InStr("aeiou", Left(w(), 1)) > 0 ? "an" : "a";
        if (LastChars(prev(), 4) == " has"sv || LastChars(prev(), 5) == " have"sv ||
            LastChars(prev(), 4) == " had"sv) {
            set(v.Article + " " + w());
            return Emit(e, code::Noun);
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1

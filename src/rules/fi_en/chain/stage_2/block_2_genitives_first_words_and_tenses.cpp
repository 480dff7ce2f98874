// Second block: nouns after a genitive (codes of the genitive adjusted, "by" agents, "of" after
// numerals, infinitives), the sentence's first noun ("in the house" with its pending
// preposition), held verbs and pending possessives, number words and the noun two slots after
// one, the perfect and passive with "has been", the simple past, and fixed word choices ("seem",
// "cost", "condition", "is caught", "to Earth", "from the end of", road numbers, seasons with a
// year).
#include "rules/fi_en/chain/stage_2/stage_2.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_2 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A negated verb at a clause's end: the negation already stands in the slot.
struct NegatedHead {
    std::string_view head;
};
constexpr NegatedHead kNegatedHeads[] = {{"do not "}, {"does not "}};

/// A passive after "X is" / "X are": the perfect of the passive.
struct PassiveAuxiliary {
    std::string_view tail;
    std::string_view perfect;
};
constexpr PassiveAuxiliary kPassiveAuxiliaries[] = {
    {" is", " has been"},
    {" are", " have been"},
};

/// Whether the sentence's first word is the subject of the word after it: that word follows a
/// blank and reads as a finite verb (`ReadsAsFiniteVerb`); a relative clause of the word opens
/// after a comma ("Mies, joka asuu t\xE4\xE4ll\xE4, on opettaja."); or "ja" or "tai" joins a
/// second subject to it, the verb after at most three words ("Nainen ja h\xE4nen lapsensa
/// istuivat."). A label before a colon, a heading and a noun before a number or a name are no
/// subjects.
bool VerbFollowsFirstWord(Engine& e) {
    const int j = e.SourceIndex;
    if (j != 1) return false;
    const std::string& next = Src(e, j + 2);
    if (Src(e, j + 1) == ", ") return Src(e, j + 3) == " " && InWords<kFinnishRelativePronouns>(next);
    if (Src(e, j + 1) != " ") return false;
    if (InWords<" ja tai ">(next)) {
        for (int k = j + 6; k <= j + 10 && k <= e.SourceLast && Src(e, k - 1) == " "; k += 2)
            if (ReadsAsFiniteVerb(Src(e, k))) return true;
        return false;
    }
    return ReadsAsFiniteVerb(next);
}
/// Whether the sentence's first word, a genitive, owns the subject after it: a lower-case word
/// that is no postposition, then a finite verb ("L\xE4pp\xE4rin akku on tyhj\xE4."). A genitive
/// with capitals inside ("HTTP-palvelimen") holds an abbreviation or a name.
bool OwnerOfFirstSubject(Engine& e) {
    const int j = e.SourceIndex;
    if (j != 1 || Src(e, j + 1) != " " || Src(e, j + 3) != " ") return false;
    const std::string rest = Mid(e.CurrentSourceWord, 2);
    if (LCase(rest) != rest) return false;
    const std::string& owned = Src(e, j + 2);
    if (owned.empty() || !BeginsLower(owned) || StartsInDigit(owned) || IsPostposition(e, LCase(owned)))
        return false;
    // A noun in a local case is a place, no subject ("Joen rannalla on talo.").
    if (InWords<" ssa ss\xE4 sta st\xE4 lla ll\xE4 lta lt\xE4 lle ">(LastChars(owned, 3))) return false;
    return ReadsAsFiniteVerb(Src(e, j + 4));
}
/// Whether the sentence's first word is a noun in its dictionary form or in the nominative
/// plural ("kaupat"), the forms of a subject.
bool SubjectForm(const Engine& e) {
    const std::string& word = e.CurrentSourceWord;
    if (SameLowerCase(word, e.CurrentEntryKey)) return true;
    return e.PluralFlag > 0 && !word.empty() && word.back() == 't';
}

} // namespace

Flow Genitives_First_Words_And_Tenses(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto tag_before = [&](std::string_view tag) { return holds([&] { return Tag(e, i - 2) == tag; }); };
    const std::string& csw = e.CurrentSourceWord;

    // "was" after an age phrase is consumed.
    if (FirstChars(w(), 4) == "was "sv && i > 2 &&
        holds([&] { return InStr(Tgt(e, i - 2), "year-old") > 0; }))
        return Emit(e, code::Consumed);
    // A title in the genitive before its noun reads as an attribute.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & IsTitleNoun(e, Tgt(e, i - 2)); }))
        SetCode(e, i - 2, code::Adjective);
    // A perfect participle with its agent: "seen by".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 &&
        LastChars(w(), 3) == " by"sv) {
        Make_Past_Form(e);
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    // A genitive noun after a consumed slot and a genitive: the genitive reads as an attribute.
    if (CodesEndIn(e, Seq<code::Consumed, code::Noun>) && e.WordClass < cls::Verb && g() > 0 &&
        tag_before(tag::Genitive))
        SetCode(e, i - 2, code::Adjective);
    // A genitive noun after a capitalised genitive: the genitive reads as an attribute.
    if (LastCodeIs(e, code::Noun) && i > 3 && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(Tgt(e, i - 2)); }))
        SetCode(e, i - 2, code::Adjective);
    // "would" + "vaikuttaa": "would seem".
    if (w() == "impact on" && e.PendingWord == "would") set("seem");
    // A verb in its dictionary form after a genitive: the infinitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && DictionaryForm(e) && e.Tense == 0 && e.PendingWord.empty() &&
        tag_before(tag::Genitive)) {
        set("to " + w());
        return Emit(e, code::Verb);
    }
    // The sentence's first noun: with its pending preposition ("in the house"), or as a genitive.
    if (i == 1) {
        if (!e.PendingWord.empty() && e.WordClass < cls::Verb) {
            if (e.PluralFlag > 0) Make_Plural_Form(e);
            v.AuxText = IsCasePreposition(e, e.PendingWord) ? " the " : " ";
            set(e.PendingWord + v.AuxText + w());
            e.ClassCodes = code::Noun;
            SetTag(e, i, tag::Prepositional);
            return Leave();
        }
        if (g() == 0 && e.WordClass < cls::Verb) {
            // A title before a name ("Rouva Virtanen tuli."): the title, as inside a sentence.
            if (const std::string_view title = TitleBeforeName(e, csw); !title.empty()) set(std::string(title));
            // A man or a woman word tells the possessor's gender here too, as later in the chain
            // ("Nainen ja hänen lapsensa": "her child"); the word has its first capital only
            // because it opens the sentence.
            TakePossessorGender(e, LCase(w()));
            // A common noun in its dictionary form or its nominative plural opening the sentence
            // before its verb is its subject: "the" ("Koira haukkuu.": "The dog is barking.";
            // "Kaupat sulkeutuvat.": "The shops close.").
            // Coordinated mass nouns are said of the matter in general ("Vesi ja s\xE4hk\xF6 ovat
            // kalliita.": "Water and electricity are expensive.").
            v.ArticleText.clear();
            const bool generic_matter = InWords<" ja tai ">(Src(e, j + 2)) && InWords<kMassNouns>(LCase(w()));
            if (SubjectForm(e) && !generic_matter && VerbFollowsFirstWord(e))
                Choose_Article_For_Role(e, i, NounRole::FirstSubject, v.ArticleText);
            Fix_Target_Case_And_Number(e);
            Put_Article_Before_First_Words(e, i, v.ArticleText);
            e.ClassCodes = code::Noun;
            return Leave();
        }
        if (g() > 0 && e.WordClass < cls::Verb) {
            // A genitive before its noun and the verb: the subject's owner takes the subject's
            // "the" ("L\xE4pp\xE4rin akku on tyhj\xE4.": "The laptop's battery is empty."); a
            // postposition after it makes a phrase of place ("P\xF6yd\xE4n alla").
            v.ArticleText.clear();
            if (OwnerOfFirstSubject(e)) Choose_Article_For_Role(e, i, NounRole::FirstSubject, v.ArticleText);
            Fix_Target_Case_And_Number(e);
            Put_Article_Before_First_Words(e, i, v.ArticleText);
            e.ClassCodes = code::Noun;
            SetTag(e, i, tag::Genitive);
            return Leave();
        }
    }
    if (i > 2) TrimSlot(e, i - 2);
    // A held verb gives way to a prepositional phrase.
    if (!e.HeldVerb.empty() && e.WordClass < cls::Verb && !e.PendingWord.empty()) e.HeldVerb.clear();
    // "... kiinni": "is caught"; the particle is used up.
    if (LastChars(w(), 5) == " left"sv && Src(e, e.SourceLast - 1) == "kiinni") {
        set("is caught");
        SetSrc(e, e.SourceLast - 1, "");
    }
    // A translative at the sentence's start: "for".
    if (FirstChars(w(), 6) == "to be "sv && i == 1 && LastChars(csw, 3) == "ksi"sv) {
        set(Replace(w(), "to be ", "for "));
        e.WordClass = cls::Other;
    }
    // A negated verb before punctuation is complete.
    for (const NegatedHead& n : kNegatedHeads) {
        if (FirstChars(w(), n.head.size()) == n.head && Src(e, j + 1) != " ") return Emit(e, code::Consumed);
    }
    // A noun two slots after a number word is plural.
    if (e.WordClass < cls::Verb && CountedByNumberWord(e, i)) e.PluralFlag = 1;
    // Every word that reaches here says whether it is a number word.
    e.NumberWordIndex = IsNumberWord(e, w()) ? i : 0;
    // "last" or "different" before a prepositional noun: one phrase, the current word.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        holds([&] { return InWords<" last different ">(Tgt(e, i - 2)); })) {
        JoinIntoPrevious(e, " ");
        DropCodes(e);
    }
    // A genitive noun after a noun without a tag: the genitive of a noun phrase.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && tag_before(tag::None)) {
        Fix_Target_Case_And_Number(e);
        SetTag(e, i, tag::Genitive);
        return Emit(e, code::Noun);
    }
    // A phrase after a genitive headed by a case preposition: the preposition goes pending.
    {
        const int p = PositionOf(w(), ' ');
        if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Other && p > 0 && e.PendingWord.empty() &&
            g() == 0 &&
            holds([&] { return (Tag(e, i - 2) == tag::Genitive) & IsCasePreposition(e, Left(w(), p - 1)); }))
            Detach_Leading_Preposition(e);
    }
    // An agent phrase after a genitive goes before it.
    if (LastCodeIs(e, code::Noun) && LastChars(w(), 3) == " by"sv && tag_before(tag::Genitive)) {
        JoinBeforePrevious(e, " ");
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // An agent participle in -man/-män after a genitive: the participle after the genitive. (The
    // agent join just above takes every word this rule would.)
    if (LastCodeIs(e, code::Noun) && InWords<" man m\xE4n ">(LastChars(csw, 3)) &&
        LastChars(w(), 3) == " by"sv && tag_before(tag::Genitive)) {
        set(Replace(w(), " by", ""));
        JoinIntoPrevious(e, " ");
        SetCode(e, i, code::Adjective);
        return Leave();
    }
    // A possessive pending after a genitive: the genitive is the possessor.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        InWords<" their his her its ">(e.PendingWord) && tag_before(tag::Genitive)) {
        e.PendingWord.clear();
        SetG(e, i, 1);
    }
    // "as" pending after a genitive goes before the genitive.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PendingWord == "as" &&
        tag_before(tag::Genitive)) {
        SetTgt(e, i - 2, "as " + e.TargetWords.get(i - 2));
        Fix_Target_Case_And_Number(e);
        return Emit(e, code::Consumed);
    }
    if (LastCodeIs(e, code::Noun) && w() == "from the middle of") e.WordClass = cls::Phrase;
    // A noun after a number word: the number word reads as an attribute.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb &&
        holds([&] { return IsNumberWord(e, Tgt(e, i - 2)); }))
        SetCode(e, i - 2, code::Adjective);
    // A verb after "had" and an auxiliary: the auxiliary is consumed.
    if (CodesEndIn(e, Seq<code::Auxiliary, code::Verb>) && e.PreviousTense > 0 &&
        holds([&] { return Tgt(e, i - 4) == "had"; }))
        SetCode(e, i - 2, code::Consumed);
    // "maksoi" after a noun: "cost", not "paid".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.PendingWord.empty() && e.Tense == 1 &&
        w() == "pay" && j > 2 && holds([&] { return BeginsLower(Src(e, j - 2)); }))
        set("cost");
    // A passive after "X is" or "X are": "has been", "have been"; after an auxiliary in "h" the
    // participle completes the word.
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 3 && e.PendingWord.empty() && g() == 0) {
        const int k = i - 2;
        for (const PassiveAuxiliary& a : kPassiveAuxiliaries) {
            if (holds([&] { return LastChars(Tgt(e, k), a.tail.size()) == a.tail; }))
                AssignW(e, k, [&] { return ReplaceWords(Tgt(e, k), a.tail, a.perfect); });
        }
        if (holds([&] { return FirstChars(Tgt(e, k), 1) == "h"sv; })) {
            Make_Past_Form(e);
            EmitCode(e, code::Verb);
            SetTag(e, i, tag::PastParticiple);
            if (w() == "break") set("broken");
            return Leave();
        }
    }
    // The simple past of a verb that holds nothing back. A verb that closes the sentence after its
    // object and a pronoun subject goes before the object with the subject, as the later rule of
    // such verbs has it ("Kirjan h\xE4n luki.": "He read the book.").
    if (e.WordClass == cls::Verb && e.Tense == 1 && e.PendingWord.empty() && e.HeldVerb.empty() &&
        e.HeldPhrase.empty()) {
        if (IsSentenceFinalVerb(e) && CodesEndIn(e, Seq<code::Noun, code::Pronoun>)) {
            stage_8::Place_Final_Verb_Before_Object(e);
            return Leave();
        }
        Make_Past_Form(e);
        return EmitTagged(e, code::Verb, tag::SimplePast);
    }
    // "its" before a verb: "it" after the verb.
    if (LastCodeIs(e, code::Possessive) && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.PendingWord.empty() && holds([&] { return Tgt(e, i - 2) == "its"; })) {
        SetTgt(e, i - 2, "");
        set(w() + " it");
    }
    // "to have" after a verb joins it.
    if (LastCodeIs(e, code::Verb) && FirstChars(w(), 8) == "to have "sv) {
        JoinIntoPrevious(e, " ");
        return Leave();
    }
    // A plural genitive noun after a genitive, with a singular subject: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 && e.PluralFlag > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (e.SubjectPlural == 0); }))
        SetCode(e, i - 2, code::Consumed);
    // "tilaa" after a genitive: "condition", not "space".
    if (LastCodeIs(e, code::Noun) && w() == "space" && csw == "tilaa" && tag_before(tag::Genitive))
        set("condition");
    // A verb or adjective after "X and": the coordination is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass != cls::Other && e.WordClass > cls::ProperNoun &&
        holds([&] { return LastChars(Tgt(e, i - 2), 4) == " and"sv; }))
        SetCode(e, i - 2, code::Consumed);
    // A short participle in -va/-vä is an adjective.
    if (e.WordClass == cls::Adjective && Len(csw) < 8 && InWords<" va v\xE4 ">(LastChars(csw, 2)))
        return Emit(e, code::Adjective);
    // A plural number before "lopulta": "from the end of".
    if (Src(e, j + 2) == "lopulta" && LastChars(w(), 1) == "s"sv && Val(w()) > 0) {
        set("from the end of " + w());
        MoveOn(e, 2);
    }
    // "from" after a numeral: "of".
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord == "from" &&
        tag_before(tag::Numeral))
        e.PendingWord = "of";
    // A road with its number.
    if (w() == "road" && g() > 0 && Src(e, j + 1) == " " && EndsInDigit(Src(e, j + 2))) {
        set(w() + Src(e, j + 2));
        MoveOn(e, 2);
    }
    if (LowerCaseIs(w(), "to the country") && Src(e, j) == "Maahan") {
        set("to Earth");
        e.WordClass = cls::Adverbial;
    }
    // A season with its year.
    if (InWords<" spring summer autumn winter ">(w()) && Val(Src(e, j + 2)) > 1000) {
        set(w() + " " + Src(e, j + 2));
        MoveOn(e, 2);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_2

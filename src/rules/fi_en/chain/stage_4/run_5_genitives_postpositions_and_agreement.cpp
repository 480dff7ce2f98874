// Fifth run: degree words and "at" with a number, genitives joined with "and" and marked after a
// word that is none, a postposition put before its noun with "the", the comparative with "than",
// held prepositions placed before the current noun or adjective (also first in a sentence),
// agreement with the subject, word senses of "sek\xE4", "rikki", "luvan", "kovin", "tukea", proper
// names, the participle phrases, "by" phrases, "would be", and "her" where the owner is a woman.
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_4 {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr std::string_view kDigits = "0123456789";
/// Finnish conjunctions that open a clause of their own after a comma.
constexpr WordList kClauseConjunctions =
    " ja tai mutta vaan sek\xE4 jos kun koska vaikka ett\xE4 jotta kuin kunnes ennen ";

/// Source word k is the sentence's last: at most its closing mark follows it.
bool LastWordOfSentence(const Engine& e, int k) {
    return k + 1 >= e.SourceLast;
}

/// After the comma in source slot k, "ja" adds a second subject to the noun the clause is about:
/// words with no mark between them and a plural verb ("..., ja h\xE4nen vaimonsa tulivat.").
bool SecondSubjectAfter(const Engine& e, int k) {
    if (Src(e, k) != ", " || !SameLowerCase(Src(e, k + 1), "ja")) return false;
    for (int m = k + 3; m <= e.SourceLast; m += 2) {
        if (InWords<" vat v\xE4t ">(LastChars(Src(e, m), 3))) return BeginsLower(Src(e, m));
        if (Src(e, m + 1) != " ") return false;
    }
    return false;
}

/// The relative clause the current "joka" opens ends at a comma after which the main clause goes
/// on with its verb and at least one word more, no conjunction opening another clause there, with
/// its verb alone as the sentence's last word ("Mies, joka asuu t\xE4\xE4ll\xE4, nukkuu."), or
/// with "ja" and a second subject of the main clause's verb.
bool MainClauseGoesOnAfterClause(const Engine& e) {
    for (int k = e.SourceIndex + 1; k < e.SourceLast; k += 2) {
        const std::string& separator = Src(e, k);
        if (separator == " ") continue;
        if (separator == ", " && LastWordOfSentence(e, k + 1) && ReadsAsFiniteVerb(Src(e, k + 1))) return true;
        if (SecondSubjectAfter(e, k)) return true;
        return separator == ", " && k + 3 <= e.SourceLast && Src(e, k + 2) == " " &&
               !Trim(Src(e, k + 3)).empty() && !InWordsLower<kClauseConjunctions>(Src(e, k + 1));
    }
    return false;
}

/// The comparative before the previous word: "bigger than house".
Flow ComparativeBefore(Engine& e) {
    const int i = e.TargetIndex;
    AssignW(e, i - 2, [&] { return e.TargetWords.get(i) + " than " + Tgt(e, i - 2); });
    StepBack(e, 2);
    SetCode(e, e.TargetIndex, code::Consumed);
    return Flow::Leave;
}

/// The held preposition before the current word; the word is a prepositional phrase.
Flow HeldPrepositionBefore(Engine& e) {
    SetTgt(e, e.TargetIndex, e.PendingWord + " " + e.TargetWords.get(e.TargetIndex));
    EmitCode(e, code::Noun);
    SetTag(e, e.TargetIndex, tag::Prepositional);
    return Flow::Leave;
}

} // namespace

Flow Run_5_Genitives_Postpositions_And_Agreement(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto held = [&] { return !e.PendingWord.empty(); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& cek = e.CurrentEntryKey;

    // A degree word before a number: merged with it.
    if (Val(w()) > 0 && i > 2 &&
        holds([&] { return InWordsLower<" almost over under nearly different ">(prev()); }))
        stage_flow::Merge(e);
    // Two genitives joined with "and".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && g() > 0 &&
        holds([&] { return (Tag(e, i - 4) == tag::Genitive) & (prev() == "and"); })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 4, [&] { return Tgt(e, i - 4) + " and " + w(); });
        StepBack(e, 4);
        DropCodes(e);
        return Leave();
    }
    // "others" before a noun: "other".
    if (i > 2 && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return EndsWith(prev(), "others"); }))
        AssignW(e, i - 2, [&] { return Replace(prev(), "others", "other"); });
    // A genitive noun after a word that is no genitive. Not a month before "lopulta" or
    // "lopulle (saakka)": its start or end is a time phrase that a later rule builds
    // ("kes\xE4kuun lopulle saakka": "until the end of June").
    if (i > 2 && e.WordClass < cls::Verb && g() > 0 &&
        !(IsMonthOrDayName(e, LCase(w())) && StartsWith(Src(e, j + 2), "lopul")) &&
        holds([&] { return Tag(e, i - 2) != tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Genitive);
        return Leave();
    }
    // "kohden" after a noun that follows another noun gives the rate: "one car per inhabitant";
    // its own slot is given up and the noun keeps its code. After a verb it is "towards".
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && w() == "towards" && csw == "kohden") {
        SetTgt(e, i - 2, "per " + prev());
        StepBack(e, 2);
        return Leave();
    }
    // A postposition after its noun: "behind the house", a comma after it when it opens the
    // sentence.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Phrase) {
        AssignW(e, i - 2, [&] { return w() + " the " + prev(); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        ClearTag(e, i);
        CommaAfterOpeningPhrase(e);
        SetG(e, i, 0);
        return Leave();
    }
    // "former" before a comparative: "even".
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && EndsWith(cek, "mpi") &&
        holds([&] { return prev() == "former"; }))
        SetTgt(e, i - 2, "even");
    // A verb asked for in the plural before a mark.
    if (e.WordClass == cls::Verb && e.PluralFlag > 0 && e.PendingWord.empty() && e.Tense == 0 &&
        Src(e, j + 1) != " ") {
        Make_Plural_Form(e);
        return Emit(e, code::Verb);
    }
    // Numbers are adjectives.
    if (e.WordClass != cls::Adjective && InStr(kDigits, Left(w(), 1)) > 0 &&
        InStr(kDigits, Right(w(), 1)) > 0)
        e.WordClass = cls::Adjective;
    // "would" with a negated verb: "would not".
    if (i > 2 && e.WordClass == cls::Verb && e.PendingWord == "would" && e.Tense == 0 &&
        holds([&] { return StartsWith(prev(), "is not "); })) {
        AssignW(e, i - 2, [&] { return Replace(prev(), "is not ", ""); });
        e.PendingWord = "would not";
    }
    // "Lahti", not the bay.
    if (w() == "bay" && StartsWith(Src(e, j), "L")) set("Lahti");
    // "sek\xE4" alone: "also".
    if (w() == "both" && csw == "sek\xE4") {
        set("also");
        return Emit(e, code::Consumed);
    }
    // An untranslated genitive at the start of a sentence keeps its capital.
    if (i == 1 && LCase(Src(e, j)) == w() + "n") {
        std::string name = w();
        Raise(name, 1);
        set(std::move(name));
    }
    // "menn\xE4 rikki": "break", the adverb consumed.
    if (w() == "go" && Src(e, j + 4) == "rikki") {
        set("break");
        SetSrc(e, j + 4, "");
    }
    // The current word fitted to the subject.
    if (StartsWith(w(), "has ") && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0)
        set(Replace(w(), "has ", "have "));
    if (StartsWith(w(), "he ") && e.Possessive == "her") set(ReplaceWords(w(), "he ", "she "));
    if (EndsWith(w(), " he") && e.Possessive == "her") set(ReplaceWords(w(), " he", " she"));
    if (w() == "is " && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0) set("are");
    // The possessive inside the held word follows the owner.
    if (held()) {
        if (e.Possessive == "his" && InStr(e.PendingWord, " its") > 0)
            e.PendingWord = ReplaceWords(e.PendingWord, " its", " his");
        if (e.Possessive == "their" && InStr(e.PendingWord, " its") > 0)
            e.PendingWord = ReplaceWords(e.PendingWord, " its", " their");
    }
    // "does" before a perfect participle: "has".
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 2 &&
        holds([&] { return InStr(prev(), " does ") > 0; }))
        AssignW(e, i - 2, [&] { return Replace(prev(), " does ", " has "); });
    // The held preposition before an adjective after a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && held()) {
        set(e.PendingWord + " the " + w());
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A comparative before the previous word: "bigger than house".
    if ((LastCodeIs(e, code::Adjective) || LastCodeIs(e, code::Noun)) && EndsWith(cek, "mpi") &&
        e.WordClass == cls::Adjective && g() == 0 && e.PendingWord.empty() &&
        holds([&] { return Tag(e, i - 2) == tag::None; }))
        return ComparativeBefore(e);
    // The held preposition before a noun at the start of a sentence.
    if (i == 1 && e.WordClass < cls::Verb && held()) {
        v.JoiningText = " ";
        if (Src(e, j) == UCase(Src(e, j))) {
            v.JoiningText = " the ";
            std::string word = w();
            Raise(word, 1);
            set(std::move(word));
        }
        set(e.PendingWord + v.JoiningText + w());
        e.ClassCodes = code::Noun;
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A noun after "ja": the owner is plural.
    if (i > 2 && j > 2 && e.WordClass < cls::Verb && holds([&] { return Src(e, j - 2) == "ja"; }))
        e.Possessive = "their";
    // "to degrees" after a number: "to N degrees".
    if (i > 2 && w() == "to degrees" && holds([&] { return Val(prev()) > 0; })) {
        AssignW(e, i - 2, [&] { return "to " + prev() + " degrees"; });
        StepBack(e, 2);
        SetCode(e, i, code::Noun);
        return Leave();
    }
    // "kovin" before a noun: "hardest".
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return prev() == "very"; }) && e.PreviousEntryKey == "kovin")
        SetTgt(e, i - 2, "hardest");
    // A held verb after its subject, before a genitive.
    if (LastCodeIs(e, code::Noun) && !e.HeldVerb.empty() && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::None; })) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
    }
    // "is" after a plural noun: "are".
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && StartsWith(w(), "is "))
        set(ReplaceWords(w(), "is ", "are "));
    // An -ly word after a verb, before a genitive, is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && g() > 0 &&
        holds([&] { return EndsWith(prev(), "ly"); }))
        SetCode(e, i - 2, code::Consumed);
    // A consumed word gives up its genitive mark.
    if (LastCodeIs(e, code::Consumed) && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        ClearTag(e, i - 2);
        SetG(e, i - 2, 0);
    }
    // "ett\xE4" opens an object clause, which English joins to its verb without a comma ("He knew
    // that you came").
    if (SameLowerCase(csw, "ett\xE4") && w() == "that" && i > 2 && Tgt(e, i - 1) == ", ")
        SetTgt(e, i - 1, " ");
    // A relative clause after a noun: "who" for a person. After a common noun the clause restricts
    // it and takes no comma ("I saw the man who lived here"); after a name it only adds to it and
    // keeps it ("Matti, who lives here, ..."). A clause of the sentence's first noun loses its
    // commas only where the main clause's verb and more words follow the one that closes it ("The
    // man who lives here is a teacher."): that comma goes at the word after the verb, whose rules
    // read it as the clause's end.
    // The genitive "jonka", "joiden" is "whose" before the noun it owns ("the man whose car is
    // red"); before a subject pronoun, or a verb that closes the clause, it is the clause's object,
    // as "jota" and "joita" are: "which", "whom" for a person ("the woman whom I saw").
    if (LastCodeIs(e, code::Noun) && IsRelativeWord(w()) && InWordsLower<kFinnishRelativePronouns>(csw) && i > 2 &&
        j > 2 && Tgt(e, i - 1) == ", ") {
        const std::string noun = prev();
        const std::string& typed = Src(e, j - 2);
        const bool name = SameLowerCase(noun, typed) || (j > 3 && BeginsUpper(typed));
        const bool person = IsPersonNoun(e, noun);
        const bool object_of_verb = Src(e, j + 1) == " " && (InWordsLower<kFinnishSubjectPronouns>(Src(e, j + 2)) ||
                                                             (Src(e, j + 3) != " " && BeginsLower(Src(e, j + 2))));
        const bool object = InWordsLower<" jota joita ">(csw) || (InWordsLower<" jonka joiden ">(csw) && object_of_verb);
        if (object) set(person ? "whom" : "which");
        if (person && w() == "which") set("who");
        // "jossa" after its noun is "in which": "where" would read as a question word to the rules
        // of the words after it ("the house in which we live").
        if (SameLowerCase(csw, "jossa") && w() == "where") set("in which");
        if (!name && (i > 3 || MainClauseGoesOnAfterClause(e))) SetTgt(e, i - 1, " ");
    }
    // Adverbs and "will be" phrases are complete; a time or manner adverb right after its verb
    // goes after the verb's object or place, once that is written.
    if (e.WordClass == cls::Adverbial) {
        NoteAdverbAfterVerb(e);
        return Emit(e, code::Consumed);
    }
    if (StartsWith(w(), "will be ")) return Emit(e, code::Consumed);
    // A postposition at the start of a sentence.
    if (i == 1 && e.WordClass == cls::Phrase) {
        CommaAfterWord(e);
        return Emit(e, code::Phrase);
    }
    // A name in the singular counts as a noun.
    if (e.WordClass == cls::ProperNoun && e.PluralFlag == 0) e.WordClass = cls::Noun;
    // An adjective at the start of a sentence. Before a noun and its verb it opens the subject,
    // which takes its "the" in front of it ("Iso koira haukkuu.": "The big dog is barking."); a
    // genitive after it is no subject of its own ("Virheellinen merkkiluokan nimi.").
    if (i == 1 && e.WordClass == cls::Adjective && e.PendingWord.empty()) {
        if (e.GenitiveMarks.get(1) == 0 && SameLowerCase(csw, e.CurrentEntryKey) && Src(e, j + 1) == " " &&
            Src(e, j + 3) == " " && BeginsLower(Src(e, j + 2)) && !StartsInDigit(Src(e, j + 2)) &&
            !EndsWith(Src(e, j + 2), "n") && ReadsAsFiniteVerb(Src(e, j + 4))) {
            Choose_Article_For_Role(e, i, NounRole::FirstSubject, v.Article);
            Put_Article_Before_First_Words(e, i, v.Article);
        }
        e.ClassCodes = code::Adjective;
        if (e.GenitiveMarks.get(1) > 0) SetTag(e, 1, tag::Genitive);
        return Leave();
    }
    // "antaa ... luvan": "give permission", the noun consumed.
    if (w() == "give" && Src(e, j + 4) == "luvan") {
        set("give permission");
        SetSrc(e, j + 4, "");
    }
    // "only" before a noun with a held preposition is consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && held() &&
        holds([&] { return prev() == "only"; }))
        SetCode(e, i - 2, code::Consumed);
    // A number before a genitive adjective is part of the genitive.
    if (LastCodeIs(e, code::Adjective) && e.WordClass == cls::Adjective && g() > 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Numeral; })) {
        SetTag(e, i - 2, tag::Genitive);
        SetG(e, i - 2, 1);
    }
    // The held preposition before a noun.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && held() &&
        e.PendingWord == e.PreviousPendingWord && holds([&] { return BeginsLower(Src(e, j - 2)); }) &&
        BeginsUpper(Src(e, j))) {
        Fix_Target_Case_And_Number(e);
        return HeldPrepositionBefore(e);
    }
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && held() && BeginsUpper(csw)) {
        if (holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & BeginsLower(Src(e, j - 2)); })) {
            Fix_Target_Case_And_Number(e);
            return HeldPrepositionBefore(e);
        }
        if (holds([&] { return (Tag(e, i - 2) == tag::Genitive) & BeginsUpper(Src(e, j - 2)); })) {
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev() + " " + w(); });
            StepBack(e, 2);
            SetCode(e, i, code::Consumed);
            SetG(e, i, 0);
            return Leave();
        }
    }
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PendingWord == e.Possessive) {
        Fix_Target_Case_And_Number(e);
        set(e.PendingWord + " " + w());
        return Emit(e, code::Noun);
    }
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && held() && e.HeldVerb.empty() &&
        Src(e, j + 2) != "on" && holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return e.PendingWord + " " + prev(); });
        return Emit(e, code::Noun);
    }
    // A proper name followed by a capitalised word.
    if (e.WordClass < cls::Verb && cek == LCase(Src(e, j)) && Src(e, j + 1) == " " &&
        BeginsUpper(Src(e, j + 2)))
        Handle_Proper_Name(e);
    // A noun put before a first word that is a prepositional phrase.
    if (e.ClassCodes == code::Noun && e.WordClass < cls::Verb && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Prepositional; })) {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return w() + " " + prev(); });
        StepBack(e, 2);
        e.ClassCodes = code::Consumed;
        return Leave();
    }
    // A participle phrase before its noun.
    if (CodesEndIn(e, Seq<code::Noun, code::Verb>) && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty()) {
        if (e.WordClass == cls::ProperNoun) e.WordClass = cls::Noun;
        if (holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::PastParticiple>; }))
            Restructure_Participle_Phrase(e, v.WordChoiceFlag);
        if (v.WordChoiceFlag > 0) return Leave();
    }
    // A passive participle with "by".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && EndsWith(w(), " by") && e.Tense == 0) {
        SetTag(e, i, tag::PastParticiple);
        return Emit(e, code::Verb);
    }
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), " by") &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::Phrase;
    if (i > 2 && w() == "around" && holds([&] { return G(e, i - 2) == 0; })) return Emit(e, code::Consumed);
    // A word that begins with an English preposition is a prepositional phrase.
    v.Position = PositionOf(w(), ' ');
    if (e.WordClass == cls::Other && v.Position > 0 && !StartsWith(w(), "to be ") &&
        !StartsWith(w(), "to have ") && HeadIn(e.EnglishCasePrepositions, w()) &&
        !LastCodeIs(e, code::Noun)) {
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A noun at the start of a sentence.
    if (i == 1 && e.WordClass < cls::Verb && e.PendingWord.empty()) {
        if (e.PluralFlag > 0) Make_Plural_Form(e);
        if (g() > 0) SetTag(e, 1, tag::Genitive);
        e.ClassCodes = code::Noun;
        return Leave();
    }
    // A perfect after an auxiliary: the auxiliary is consumed.
    if (LastCodeIs(e, code::Auxiliary) && StartsWith(w(), "be ") && e.WordClass == cls::Verb &&
        e.Tense == 2 && e.PendingWord.empty()) {
        set(ReplaceWords(w(), "be ", ""));
        SetCode(e, i - 2, code::Consumed);
        return Emit(e, code::Consumed);
    }
    // "tukea" after a genitive: the noun.
    if (LastCodeIs(e, code::Noun) && w() == "support" && csw == "tukea" && e.WordClass == cls::Verb &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        e.WordClass = cls::ProperNoun;
    // "when" held before a genitive and a perfect.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && e.Tense == 2 && e.PendingWord == "when" &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
        AssignW(e, i - 2, [&] { return "when " + prev(); });
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // "at" with a number: "at N".
    if (i > 2 && Val(w()) > 0 && holds([&] { return prev() == "at"; })) {
        AssignW(e, i - 2, [&] { return prev() + " " + w(); });
        StepBack(e, 2);
        return Leave();
    }
    // A verbal noun in -mista before the previous word.
    if (LastCodeIs(e, code::Noun) && EndsWith(w(), "ing") && EndsWith(cek, "minen") &&
        InWords<" mista mist\xE4 ">(LastChars(Src(e, j), 5)) && !e.PreviousPendingWord.empty()) {
        AssignW(e, i - 2, [&] { return w() + " " + prev(); });
        StepBack(e, 2);
        SetCode(e, i, code::Consumed);
        return Leave();
    }
    // "would be" without a negation or a held word: the conditional auxiliary.
    if (!HasCode(e, code::Negation) && e.HeldVerb.empty() && e.HeldPhrase.empty() && w() == "would be")
        return Emit(e, code::WouldBe);
    // "her" where the owner is a woman.
    if (e.Possessive == "her") {
        if (e.PendingWord == "his") e.PendingWord = "her";
        if (w() == "its") set("her");
        if (w() == "his") set("her");
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_4

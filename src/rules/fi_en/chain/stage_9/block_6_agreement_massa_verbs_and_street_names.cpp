// Verb agreement and auxiliaries: is/are and was/were by the subject's number, a verb in
// -massa/-mässä as "is/are ...ing", "should not"; word choices keyed on the Finnish word
// ("päästä", "keksi", "takaa", "ylensi"); held and pending words placed; possessive words
// recorded; street and road names, numerals and "for ... years"; a noun moved before a
// preposition phrase.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_9/stage_9.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

#include <string>
#include <string_view>

namespace ombrix::stage_9 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A street or road word after a capitalised name: "on Name street".
struct StreetWord {
    std::string_view english;
    std::string_view noun;
};
constexpr StreetWord kStreetWords[] = {
    {"on the street", " street"},
    {"on the road", " road"},
};

/// "is"/"are" in the slot or the pending word agree with the subject's number.
struct BeAgreement {
    bool in_pending; ///< the pending word is the form; else the slot begins with it
    bool plural;     ///< the subject the row acts for
    std::string_view from;
    std::string_view to;
};
constexpr BeAgreement kBeAgreements[] = {
    {false, true, "is ", "are "},
    {false, false, "are ", "is "},
    {true, true, "is", "are"},
    {true, false, "are", "is"},
};

} // namespace

Flow Agreement_Massa_Verbs_And_Street_Names(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto base_form = [&] { return Src(e, j) == e.CurrentEntryKey; };

    // "does not consider" before a present verb: "should not".
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 0 && e.PendingWord.empty() &&
        holds([&] { return prev() == "does not consider"; })) {
        SetTgt(e, i - 2, "should not");
        return Emit(e, code::Verb);
    }
    // The pronoun "se" before an adjective: the article.
    if (LastCodeIs(e, code::Pronoun) && e.WordClass == cls::Adjective && e.PendingWord.empty() &&
        holds([&] { return Src(e, j - 2) == "se"; })) {
        SetTgt(e, i - 2, "the");
        SetCode(e, i - 2, code::Consumed);
    }
    // A noun after exactly a noun, an auxiliary and a verb: a participle phrase.
    if (e.ClassCodes == Seq<code::Noun, code::Auxiliary, code::Verb> && e.WordClass < cls::Verb && g() == 0 &&
        e.PendingWord.empty()) {
        Restructure_Participle_Phrase(e, v.FiredFlag);
        if (v.FiredFlag > 0) return Leave();
    }
    if (LastCodeIs(e, code::Noun) && Src(e, j) == "p\xE4\xE4st\xE4" &&
        holds([&] { return G(e, i - 2) == 0; })) {
        set("allow");
        e.WordClass = cls::Verb;
    }
    // A noun after "to be ...": the phrase is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb &&
        holds([&] { return StartsWith(prev(), "to be "); }))
        SetCode(e, i - 2, code::Consumed);
    // A capitalised title noun before a blank: part of a name.
    if (IsTitleNoun(e, LCase(Src(e, j))) && Src(e, j + 1) == " " && BeginsUpper(Src(e, j)))
        Handle_Proper_Name(e);
    if (LastCodeIs(e, code::Noun) && w() == "biscuit" && Src(e, j) == "keksi") {
        set("invent");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A noun phrase with " of " or " and " before a preposition phrase: a genitive noun.
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Phrase && e.PreviousWordClass < cls::Verb)
        for (const std::string_view joint : {" of "sv, " and "sv})
            if (holds([&] { return InStr(prev(), joint) > 0; })) {
                SetCode(e, i - 2, code::Noun);
                SetTag(e, i - 2, tag::Genitive);
                SetG(e, i - 2, 1);
            }
    // An untagged word, a numeral and "to years": "for X N years".
    if (CodesEndIn(e, Seq<code::Adjective, code::Adjective>) && w() == "to years" && i > 4 &&
        holds([&] { return TagPair(e, i - 4) == Seq<tag::None, tag::Numeral>; })) {
        TakeIntoSlot(e, i - 4, "for " + Tgt(e, i - 4) + " " + Tgt(e, i - 2) + " years");
        DropCodes(e, 2);
        EmitCode(e, code::Consumed);
        return Leave();
    }
    // A word with a pending preposition after "hieman": joined to it; the word goes on.
    v.WorkNumber = 0;
    if (LastCodeIs(e, code::Adjective) && !e.PendingWord.empty() &&
        (e.WordClass < cls::Verb || e.WordClass == cls::Adjective))
        v.WorkNumber = 1;
    if (v.WorkNumber > 0 && i > 2 && holds([&] { return InWords<" hieman ">(Src(e, j - 2)); })) { Merge(e); }
    // A perfect with "was" pending after a plural subject: "were" + the participle.
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && e.PendingWord == "was" &&
        e.WordClass == cls::Verb && e.Tense == 2) {
        Make_Past_Form(e);
        EmitTagged(e, code::Verb, tag::PastParticiple);
        set("were " + w());
        return Flow::Leave;
    }
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "be ") && e.SubjectPlural > 0 &&
        e.WordClass == cls::Verb && e.Tense > 0) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        set(ReplaceWords(w(), "be ", "were "));
        return Flow::Leave;
    }
    if (e.WordClass == cls::PluralGenitive) {
        SetG(e, i, 1);
        e.PluralFlag = 1;
        e.WordClass = cls::Noun;
    }
    if (w() == "uberi") {
        set("Uber");
        e.WordClass = cls::ProperNoun;
    }
    if (w() == "no") e.WordClass = cls::Negation;
    // A held phrase goes after the previous noun.
    if (!e.HeldPhrase.empty() && i > 2 && e.PreviousWordClass < cls::Verb) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldPhrase; });
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
        SetCode(e, i - 2, code::Consumed);
    }
    // A verb in -massa/-mässä: "is" or "are" with its -ing form; "X and Y" before it, or no
    // word before it, makes it "are".
    if (e.WordClass == cls::Verb && !LastCodeIs(e, code::Auxiliary) && e.PendingWord.empty() &&
        InWords<" massa m\xE4ss\xE4 ">(LastChars(e.CurrentSourceWord, 5))) {
        e.IngFlag = 1;
        Make_Ing_Form(e);
        if (holds([&] { return LastCodeIs(e, code::Noun) & (InStr(prev(), " and ") > 0); }))
            e.SubjectPlural = 1;
        set((e.SubjectPlural == 0 ? "is " : "are ") + w());
        return Emit(e, code::Consumed);
    }
    // A street or road after a capitalised name: "on Name street"; the name's code stays.
    if (i > 2)
        for (const StreetWord& street : kStreetWords)
            if (w() == street.english && holds([&] { return BeginsUpper(prev()); })) {
                TakeIntoSlot(e, i - 2, "on " + prev() + std::string(street.noun));
                SetTag(e, i, tag::Prepositional);
                return Leave();
            }
    // "is"/"are" after a noun agree with the subject's number.
    for (const BeAgreement& a : kBeAgreements) {
        if (e.PreviousWordClass >= cls::Verb || (e.SubjectPlural > 0) != a.plural) continue;
        if (a.in_pending && e.PendingWord == a.from) e.PendingWord = std::string(a.to);
        if (!a.in_pending && StartsWith(w(), a.from)) set(ReplaceWords(w(), a.from, a.to));
    }
    // "Lännen" before a capitalised noun with a pending word: one phrase.
    if (BeginsUpper(Src(e, j)) && i > 2 && !e.PendingWord.empty() && e.WordClass < cls::Verb &&
        holds([&] { return Src(e, j - 2) == "L\xE4nnen"; })) {
        Fix_Target_Case_And_Number(e);
        TakeIntoSlot(e, i - 2, prev() + " " + e.PendingWord + " " + w());
        SetCode(e, i, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A singular partitive or a capitalised word before: the subject is singular.
    if (LastCodeIs(e, code::Noun)) {
        if (holds([&] { return Src(e, j - 2) == e.PreviousEntryKey + "a"; })) e.SubjectPlural = 0;
        if (holds([&] { return Src(e, j - 2) == e.PreviousEntryKey + "\xE4"; })) e.SubjectPlural = 0;
        if (holds([&] { return BeginsUpper(Src(e, j - 2)); })) e.SubjectPlural = 0;
    }
    // A genitive "'s" in the slot: a name in the genitive.
    if (EndsWith(w(), "'s")) {
        set(Replace(w(), "'s", ""));
        SetG(e, i, 1);
        e.WordClass = cls::ProperNoun;
    }
    // A doubled "Nu" tag repaired, wherever it stands first.
    if (const int p = InStr(e.WordTags, "Nuu"); p > 0) MidSet(e.WordTags, p, 3, " Nu");
    if (Src(e, j) == "takaa" && EndsWith(Src(e, j + 2), "lle")) {
        set("guarantees");
        e.WordClass = cls::Verb;
        EmitCode(e, code::Verb);
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    if (Src(e, j) == "ylensi") {
        set("promote");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    // A one-word adjective before a noun in the singular partitive: "the" + the adjective.
    if (LastCodeIs(e, code::Adjective))
        for (const std::string_view ending : {"a"sv, "\xE4"sv})
            if (Src(e, j) == e.CurrentEntryKey + std::string(ending) && e.WordClass == cls::Noun &&
                holds([&] { return PositionOf(prev(), ' ') == 0; }))
                AssignW(e, i - 2, [&] { return "the " + prev(); });
    if (CodesEndIn(e, Seq<code::Possessive, code::Noun>) &&
        holds([&] { return Tgt(e, i - 4) == e.PendingWord; }))
        e.PendingWord.clear();
    // Possessive words: recorded with their own code.
    if (w() == "his" && e.Possessive == "her") {
        set("her");
        return Emit(e, code::Possessive);
    }
    if (w() == "its") {
        e.Possessive = "its";
        return Emit(e, code::Possessive);
    }
    if (w() == "get" && StartsWith(Src(e, j + 4), "j\xE4sen")) set("apply");
    // A participle after a pending case preposition: an adjective.
    if (e.WordClass == cls::Verb && e.Tense > 1 && !e.PendingWord.empty() &&
        IsCasePreposition(e, e.PendingWord)) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    // A class-4 word before a title noun: a name; the title noun gets its capital.
    if (e.WordClass == cls::Unnamed && IsTitleNoun(e, Src(e, j + 2))) {
        e.WordClass = cls::ProperNoun;
        SetG(e, i, 1);
        std::string next = Src(e, j + 2);
        Raise(next, 1);
        SetSrc(e, j + 2, std::move(next));
    }
    if (w() == "would there come") {
        set("would");
        e.HeldPhrase = "come";
    }
    // A genitive "beginning" before "jälkeen": "since the beginning of"; "jälkeen" is consumed.
    if (LastCodeIs(e, code::Noun) && w() == "beginning" && g() == 1 && Src(e, j + 2) == "j\xE4lkeen" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("since the beginning of");
        e.WordClass = cls::Phrase;
        MoveOn(e, 2);
    }
    // A numeral.
    if (EndsInDigit(w()) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0)
        return EmitTagged(e, code::Adjective, tag::Numeral);
    // The adessive of a place before "on" or "oli": "on", not "in".
    if (e.PendingWord == "in" && InWords<" lla ll\xE4 ">(LastChars(Src(e, j), 3)) &&
        e.WordClass < cls::Verb && (Src(e, j + 2) == "on" || Src(e, j + 2) == "oli"))
        e.PendingWord = "on";
    // A noun with "to" pending after "to be ...": "to" + the noun.
    if (e.PendingWord == "to" && i > 2 && e.WordClass < cls::Verb &&
        holds([&] { return StartsWith(prev(), "to be "); })) {
        Fix_Target_Case_And_Number(e);
        set("to " + w());
        return EmitTagged(e, code::Noun, tag::Prepositional);
    }
    // A possessive word with a held phrase: "do" before it agrees ("does").
    if (InWordsLower<kPossessivePronouns>(w()) && !e.HeldPhrase.empty() && e.HeldPhrase != "not") {
        if (holds([&] { return InWords<" his her its ">(w()) & (i > 2) & LowerCaseIs(prev(), "do"); }))
            SetTgt(e, i - 2, "does");
        return Emit(e, code::Possessive);
    }
    if (InWordsLower<kPossessivePronouns>(w())) {
        e.WordClass = cls::Possessive;
        return Emit(e, code::Possessive);
    }
    // A possessive word at the front of the slot after a possessive goes.
    v.BlankPos = PositionOf(w(), ' ');
    if (v.BlankPos > 0 && LastCodeIs(e, code::Possessive) &&
        InWords<kPossessivePronouns>(Left(w(), v.BlankPos - 1)))
        set(WithoutFirst(w(), v.BlankPos));
    // A capitalised noun after a verb and a capitalised genitive: the genitive is consumed.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && i > 3 && e.WordClass < cls::Verb &&
        !e.PendingWord.empty() && BeginsUpper(Src(e, j)) &&
        holds([&] { return (G(e, i - 2) > 0) & BeginsUpper(Src(e, j - 2)); }))
        SetCode(e, i - 2, code::Consumed);
    // A noun between a preposition phrase and the current noun moves before the phrase.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && e.WordClass < cls::Verb && !e.PendingWord.empty() &&
        i > 4 && holds([&] { return TagPair(e, i - 4) == Seq<tag::Prepositional, tag::None>; })) {
        std::string moved = Tgt(e, i - 2) + " " + Tgt(e, i - 4);
        Lower(moved, 1);
        SetTgt(e, i - 4, std::move(moved));
        SetTgt(e, i - 2, "");
        attempt([&] { MidSet(e.ClassCodes, i - 4, 4, Seq<code::Consumed, code::Consumed>); });
    }
    // "be ..." after a singular noun: "is ...".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && StartsWith(w(), "be ") &&
        e.PendingWord.empty() && e.Tense == 0 && e.SubjectPlural == 0) {
        set(ReplaceWords(w(), "be ", "is "));
        return Emit(e, code::Verb);
    }
    if (w() == "taking place" && i > 2 && e.PreviousPendingWord == "in") {
        set("event");
        e.PendingWord = "in";
    }
    // A verb in its dictionary form after "... longer" or "soon" is complete.
    if (base_form() && e.WordClass == cls::Verb && i > 2 &&
        holds([&] { return EndsWith(prev(), " longer") | (prev() == "soon"); }))
        return Emit(e, code::Verb);
    return Flow::GoOn;
}

} // namespace ombrix::stage_9

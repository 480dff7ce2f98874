// Eighth block: the word class of a few glosses ("one", "their", "in accordance with", "in the
// vicinity of"); set phrases ("for years", "will come", "group", "polish", "dropped" for
// "calculated" before a number); object and possessive pronouns agreed with the possessive;
// "was"/"were", "have"/"has", "will be" by the subject; "would", "to", "to the" before a word; a
// bracketed word or a "being" phrase joined into an earlier slot; a sentence that opens with a
// genitive and a participle handed to the participle phrases; past forms.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_5 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A gloss of a Finnish word whose word class differs from the dictionary's.
struct ClassBySource {
    std::string_view english;
    std::string_view finnish; // the source word
    int word_class;
};
constexpr ClassBySource kClassBySource[] = {
    {"one", "yhden", 5},
    {"one", "yksi", 5},
    {"their", "niiden", 98},
};

/// A gloss of a word as typed, mended, with its word class.
struct GlossAsTyped {
    std::string_view english;
    std::string_view typed;
    std::string_view mended; // empty: the gloss stays
    int word_class;
};
constexpr GlossAsTyped kGlossesAsTyped[] = {
    {"amount", "m\xE4\xE4r\xE4t", "", 81},
    {"come", "tulee", "will come", 8},
    {"in the vicinity", "liepeill\xE4", "in the vicinity of", 81},
};

/// An object pronoun at the head of a slot is dropped (each whole-word occurrence of it).
constexpr std::string_view kDroppedHeads[] = {"him ", "her ", "their "};

} // namespace

Flow Word_Classes_Pronouns_And_Set_Phrases(Engine& e, Locals& v) {
    int& i = e.TargetIndex;
    const auto j = [&] { return e.SourceIndex; };
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& cw = e.CurrentSourceWord;
    const std::string& key = e.CurrentEntryKey;

    // From here on a proper noun counts as a noun.
    if (e.WordClass == cls::ProperNoun) e.WordClass = cls::Noun;
    if (w() == "to years" && Src(e, j()) == "vuoteen") set("for years");
    if (w() == "in accordance with") e.WordClass = cls::Phrase;
    for (const ClassBySource& c : kClassBySource)
        if (w() == c.english && Src(e, j()) == c.finnish) e.WordClass = c.word_class;
    // "group of" before a verb and an adjective: the noun "group".
    if (CodesEndIn(e, Seq<code::Noun, code::Verb, code::Adjective>) && e.WordClass > cls::ProperNoun &&
        holds([&] { return Tgt(e, i - 2) == "group of"; })) {
        SetCode(e, i - 2, code::Noun);
        SetTgt(e, i - 2, "group");
    }
    // A pending "would" before a verb.
    if (e.WordClass == cls::Verb && !HasCode(e, code::Negation) && e.PendingWord == "would") {
        set("would " + w());
        return Emit(e, code::Verb);
    }
    // A female possessor: " him" -> " her" (" himself" -> " herself" too), " them" -> " her" as a
    // whole word only (" themselves" stays).
    if (e.Possessive == "her") {
        if (LastChars(w(), 4) == " him"sv) set(Replace(w(), " him", " her"));
        if (LastChars(w(), 5) == " them"sv) set(ReplaceWords(w(), " them", " her"));
    }
    if (LastCodeIs(e, code::Noun) && e.SubjectPlural > 0 && w() == "was") set("were");
    // "until" after punctuation is complete.
    if (i > 2 && w() == "until" && Tgt(e, i - 1) != " ") return Emit(e, code::Phrase);
    // A noun with a pending "to" after "to have ...": "to the noun".
    if (i > 2 && e.WordClass < cls::Verb && e.PendingWord == "to" &&
        FirstChars(Tgt(e, i - 2), 8) == "to have "sv) {
        Fix_Target_Case_And_Number(e);
        set("to the " + w());
        EmitCode(e, code::Noun);
        SetTag(e, i, tag::Prepositional);
        return Leave();
    }
    // A present verb after "... of": the "of" goes (as a whole word).
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 0 && LastChars(Tgt(e, i - 2), 3) == " of"sv)
        SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), " of", ""));
    if (i > 2 && e.WordClass < cls::Verb && g() > 0 && Tgt(e, i - 2) == "almost the whole") SetG(e, i - 2, 1);
    // "puolalainen" before a noun: "polish".
    if (i > 2 && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() && holds([&] {
            return LowerCaseIs(Tgt(e, i - 2), "pole") & LowerCaseIs(Src(e, j() - 2), "puolalainen");
        }))
        SetTgt(e, i - 2, "polish");
    // Preposition phrase, "being", noun: the noun goes before the phrase; "being" is given up.
    if (i > 4 && CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb &&
        e.PendingWord.empty() && g() == 0 && holds([&] {
            return (Mid(e.WordTags, i - 4, 4) == Seq<tag::Prepositional, tag::None>)&(Tgt(e, i - 2) ==
                                                                                      "being");
        })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i - 4, w() + " " + LCase(Tgt(e, i - 4)));
        i -= 4;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Consumed); });
        attempt([&] { MidSet(e.WordTags, i, 4, Seq<tag::None, tag::None>); });
        return Leave();
    }
    // A sentence that opens with a genitive and a participle: a participle attribute.
    if (e.ClassCodes == Seq<code::Noun, code::Verb> && e.WordClass < cls::Verb && g() > 0 &&
        Mid(e.WordTags, 1, 4) == Seq<tag::Genitive, tag::PastParticiple>) {
        Restructure_Participle_Phrase(e, v.ParticipleFired);
        if (v.ParticipleFired > 0) return Leave();
    }
    // "is" before punctuation after a word with a pending word: "is" heads the previous slot.
    if (i > 2 && LastCodeIs(e, code::Noun) && !e.PreviousPendingWord.empty() && w() == "is" &&
        Src(e, j() + 1) != " ") {
        SetTgt(e, i - 2, "is " + Tgt(e, i - 2));
        i -= 2;
        return Leave();
    }
    // A word after an opening bracket joins the previous slot with the bracket.
    if (i > 2 && LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && e.PluralFlag == 0 &&
        e.PendingWord.empty() && g() == 0 && Trim(Tgt(e, i - 1)) == "(") {
        SetTgt(e, i - 2, Tgt(e, i - 2) + " (" + w());
        i -= 2;
        return Leave();
    }
    // A singular noun after a verb: "have ..." -> "has ...".
    if (LastCodeIs(e, code::Verb) && e.WordClass < cls::Verb && e.PluralFlag == 0 &&
        holds([&] { return FirstChars(Tgt(e, i - 2), 5) == "have "sv; }))
        AssignW(e, i - 2, [&] { return ReplaceWords(Tgt(e, i - 2), "have ", "has "); });
    // A word tagged "xx" two words back is a noun again.
    if (CodesEndIn(e, Seq<code::Consumed, code::Verb>) && e.WordClass < cls::Verb && e.PluralFlag == 0 &&
        holds([&] { return Tag(e, i - 4) == tag::BeforePossessedAdjective; })) {
        ClearTag(e, i - 4);
        SetCode(e, i - 4, code::Noun);
    }
    for (const GlossAsTyped& m : kGlossesAsTyped) {
        if (w() == m.english && cw == m.typed) {
            if (!m.mended.empty()) set(std::string(m.mended));
            e.WordClass = m.word_class;
        }
    }
    if (LastCodeIs(e, code::Noun) && cw == "sijaitseva") e.WordClass = cls::Phrase;
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    // An object pronoun heading the slot is dropped, as a whole word ("other" keeps its "her").
    for (const std::string_view head : kDroppedHeads)
        if (FirstChars(w(), head.size()) == head) set(ReplaceWords(w(), head, ""));
    // A possessive pending word before a noun goes.
    if (!e.PendingWord.empty() && e.WordClass < cls::Verb && InWords<" its his her their ">(e.PendingWord))
        e.PendingWord.clear();
    if (Src(e, j()) == "mink\xE4\xE4n" && w() == "any") {
        SetG(e, i, 1);
        e.WordClass = cls::Adjective;
    }
    // "will be ...": "is ..." or "are ..." by the subject.
    if (FirstChars(w(), 8) == "will be "sv) {
        v.ChosenWord = e.SubjectPlural == 0 ? "is" : "are";
        set(v.ChosenWord + " " + Replace(w(), "will be ", ""));
    }
    if (e.Tense == 3) e.PluralFlag = 0;
    // A present verb in the third person plural: complete.
    if (e.Tense == 0 && !HasCode(e, code::Negation) && e.WordClass == cls::Verb &&
        InWords<" vat v\xE4t ">(LastChars(cw, 3)))
        return Emit(e, code::Verb);
    // The simple past.
    if (e.Tense == 1 && e.PendingWord.empty() && e.WordClass == cls::Verb) {
        Make_Past_Form(e);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::SimplePast);
        return Leave();
    }
    // "do" with a held phrase: "does".
    if (w() == "do" && !e.HeldPhrase.empty()) {
        EmitCode(e, code::Consumed);
        set("does");
        return Leave();
    }
    if (w() == "does" && !e.HeldPhrase.empty()) return Emit(e, code::Consumed);
    // A word of class 9 takes the held phrase.
    if (e.WordClass == cls::Other && !e.HeldPhrase.empty()) {
        set(w() + " " + e.HeldPhrase);
        e.HeldPhrase.clear();
        e.HeldVerb.clear();
        e.WordClass = cls::Adverbial;
    }
    // "laski" before a number: "dropped".
    if (i > 2 && IsNumberWord(e, w()) && Tgt(e, i - 2) == "calculated") SetTgt(e, i - 2, "dropped");
    // A passive in the genitive: a participle used as an adjective.
    if (e.WordClass == cls::Verb && e.Tense == 3 && g() > 0) {
        Make_Past_Form(e);
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }
    if (i > 2 && Val(w()) > 0 && Tgt(e, i - 2) == "calculated") SetTgt(e, i - 2, "dropped");
    if (j() > 4 && w() == "to years" && Src(e, j() - 4) == "vuodesta") e.WordClass = cls::Adverbial;
    // A verb in its dictionary form after "can be", "possible" or "intention".
    if (i > 2 && !HasCode(e, code::Negation) && e.WordClass == cls::Verb && key == LCase(cw) &&
        e.PluralFlag == 0 && e.Tense == 0) {
        if (Tgt(e, i - 2) == "can be") e.Tense = 2;
        if (LastChars(Tgt(e, i - 2), 8) == "possible"sv) return Infinitive(e);
        if (LastChars(Tgt(e, i - 2), 9) == "intention"sv) return Infinitive(e);
    }
    // A verb in its dictionary form after a consumed phrase: "to".
    if (LastCodeIs(e, code::Consumed) && e.WordClass == cls::Verb && e.Tense == 0 && e.PluralFlag == 0 &&
        key == Src(e, j()) && e.PendingWord.empty() &&
        holds([&] { return PositionOf(Tgt(e, i - 2), ' ') > 0; }))
        return Infinitive(e);
    // A female possessor: "his" -> "her", "she" before "on"/"oli".
    if (w() == "his" && e.Possessive == "her") {
        set("her");
        if (InWords<" on oli ">(Src(e, j() + 2))) set("she");
    }
    if (InWords<" is are am was were ">(w())) e.WordClass = cls::Auxiliary;
    return Flow::GoOn;
}

} // namespace ombrix::stage_5

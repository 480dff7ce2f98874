// Chain rules, second block: "ja"/"tai" joined to the noun before them, "both ... and" as
// "sekä", -minen nouns before an object pronoun, X of Y merged as the genitive of Y before X,
// adjectives after a preposition, passives and perfect participles after an auxiliary, and the
// "of" links.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// An English subject pronoun, the ending of the conditional in its person, the Finnish
/// pronoun that stays and the negation verb in its person; an empty pronoun goes, as the verb's
/// or the negation's ending says the person (menisin, en menisi).
struct ConditionalPerson {
    std::string_view pronoun;
    std::string_view ending;
    std::string_view finnish;
    std::string_view negation;
};
constexpr ConditionalPerson kConditionalPersons[] = {
    {"i", "n", "", "en"},          {"you", "t", "", "et"},       {"we", "mme", "", "emme"},
    {"he", "", "h\xE4n", "ei"},    {"she", "", "h\xE4n", "ei"},  {"it", "", "se", "ei"},
    {"they", "vat", "he", "eiv\xE4t"},
};

/// The tag of the "olisi" slot of "would" after a plural noun subject: the conditional takes the
/// third person plural (koirat juoksisivat, koirat eivät juoksisi).
constexpr std::string_view kPluralWouldTag = tag::Plural;

/// The verb after "olisi" for "would": the conditional stem of its table (slot 7) and the
/// ending of the subject before "would" (a pronoun, or a noun in its number); "olisi" goes, and
/// so does a pronoun the ending stands for. `negated` ("would not", "olisi ei" before the verb):
/// the negation verb takes the person and the conditional stem none (he eivät tulisi, en menisi).
void Conditional_In_Person(Engine& e, bool negated) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    // the slots of "olisi" and of the subject before it, and the source token of the subject
    const int olisi = negated ? i - 4 : i - 2;
    const int subject_slot = olisi - 2;
    const int subject_token = negated ? j - 6 : j - 4;
    if (holds([&] { return LowerCaseIs(Src(e, j), "like"); })) attempt([&] { TgtRef(e, i) = "haluta"; });
    std::string rest;
    std::string& verb = TgtRef(e, i);
    const size_t blank = verb.find(' ');
    if (blank != std::string::npos) {
        rest = verb.substr(blank);
        verb.resize(blank);
    }
    const bool front_vowels = holds([&] { return LastChars(verb, 1) == "\xE4"sv; });
    const bool plural_noun = (!negated && e.SubjectPlural > 0) || holds([&] { return Tag(e, olisi) == kPluralWouldTag; });
    std::string ending = plural_noun ? (front_vowels ? "v\xE4t" : "vat") : "";
    std::string negation = plural_noun ? "eiv\xE4t" : "ei";
    int subject = 0;
    if (subject_slot > 0 && holds([&] { return MidView(e.ClassCodes, subject_slot, 2) == code::Pronoun; })) {
        for (const ConditionalPerson& p : kConditionalPersons) {
            if (subject_token < 1 || !holds([&] { return LowerCaseIs(Src(e, subject_token), p.pronoun); })) continue;
            ending = p.ending == "vat"sv && front_vowels ? "v\xE4t" : std::string(p.ending);
            negation = p.negation;
            if (p.finnish.empty())
                subject = subject_slot;
            else
                attempt([&] { TgtRef(e, subject_slot) = std::string(p.finnish); });
            break;
        }
    }
    if (negated) ending.clear();
    Fill(e, kVerbParts, TgtRef(e, i));
    if (!assign(TgtRef(e, i), [&] { return Table_Form(e, Tgt(e, i), 7) + ending + rest; }))
        attempt([&] { TgtRef(e, i) += rest; });
    if (negated) attempt([&] { TgtRef(e, i) = negation + " " + Tgt(e, i); });
    // the verb takes the place of "olisi" (and of "ei"), and of the pronoun its ending stands for
    attempt([&] { TgtRef(e, olisi) = Tgt(e, i); });
    e.TargetIndex = olisi;
    e.ClassCodes = word_stage::CutRight(e.ClassCodes, i - olisi);
    if (subject > 0) {
        attempt([&] { TgtRef(e, subject) = Tgt(e, subject + 2); });
        e.TargetIndex -= 2;
        e.ClassCodes = word_stage::CutRight(e.ClassCodes, 2);
    }
    EmitCode(e, code::Verb);
}

} // namespace

Flow Apply_Genitive_Phrase_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // Noun + "ja"/"tai": the conjunction goes into the noun's slot, which keeps its code "01"; the
    // mark between them (a closing quote, a comma, an opening bracket) stays between them.
    if (LastCode(e) == code::Noun && holds([&] { return InWords<" ja tai ">(word()); })) {
        assign(TgtRef(e, i - 2), [&] { return Tgt(e, i - 2) + Join_Separator(e, i - 1) + word(); });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // "both X and Y": "sekä", and the "and" is translated as "that" in its place.
    if (LastCode(e) == code::Adjective && e.WordClass < cls::Verb &&
        holds([&] { return InWords<" and or ">(Src(e, j + 2)); }) &&
        holds([&] { return Src(e, j - 2) == "both"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "sek\xE4"; });
        e.SourceWords.set(j + 2, "that");
    }

    // A -minen noun before an object pronoun loses its ending.
    if (holds([&] {
            // Both slots are read for their faults; the list is searched only after a -minen noun.
            const bool minen = LastChars(word(), 5) == "minen"sv;
            const std::string& next = Src(e, j + 2);
            return minen && !next.empty() && InWords<" my you us them him her it ">(next);
        })) {
        assign(TgtRef(e, i), [&] { return Replace(word(), "minen", ""); });
        e.WordClass = cls::Adverbial;
    }

    // X of Y closing a phrase: "talon katto", in the slot of X.
    if (CodesEndIn(e, Seq<code::Noun, code::OfLink>) &&
        holds([&] { return Punctuation_Follows(e) & (e.WordClass < cls::Verb); })) {
        Make_Genitive(e);
        assign(TgtRef(e, i - 4), [&] { return word() + " " + Tgt(e, i - 4); });
        e.TargetIndex -= 4;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Consumed); });
        return Flow::Leave;
    }

    // An adjective after a preposition and an adjective takes the case as a noun.
    if (CodesEndIn(e, Seq<code::Preposition, code::Adjective>) && e.WordClass == cls::Adjective) {
        e.WordClass = cls::Noun;
        Apply_Preposition_Case(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // "tulee olemaan" + verb: the auxiliary placeholder "is".
    if (i > 2 && e.WordClass == cls::Verb && holds([&] { return Tgt(e, i - 2) == "tulee olemaan"sv; })) {
        SetCode(e, i - 2, code::Auxiliary);
        attempt([&] { TgtRef(e, i - 2) = "is"; });
    }

    // "would" after a plural noun subject, not counted by a numeral or a word of quantity: its
    // slot keeps the subject's number for the conditional (koirat juoksisivat).
    if (e.WordClass == cls::Auxiliary && e.SubjectPlural > 0 && i > 2 && CodesEndIn(e, code::Noun) &&
        holds([&] {
            return (word() == "olisi"sv) & LowerCaseIs(Src(e, j), "would") & (j > 4) &&
                   !IsNumberWord(e, LCase(Src(e, j - 4))) && !(Val(Src(e, j - 4)) > 0) &&
                   !InWordsLower<kQuantityWordsBeforePlural>(Src(e, j - 4));
        }))
        SetTag(e, i, kPluralWouldTag);

    // "would" and the verb's base form: the conditional in its subject's person, "olisi" gone (I
    // would go -> menisin, she would go -> h�n menisi); "would like" is "haluaisi". "would
    // not": the negation verb in the person and the conditional stem (he eiv\xE4t tulisi).
    if (LastCode(e) == code::Auxiliary && e.WordClass == cls::Verb && e.Tense == 0 && i > 2 &&
        e.PendingWord.empty() &&
        holds([&] { return (Tgt(e, i - 2) == "olisi"sv) & LowerCaseIs(Src(e, j - 2), "would"); })) {
        Conditional_In_Person(e, false);
        return Flow::Leave;
    }
    if (LastCode(e) == code::Negation && e.WordClass == cls::Verb && e.Tense == 0 && i > 4 && j > 4 &&
        e.PendingWord.empty() && holds([&] {
            return (Tgt(e, i - 2) == "ei"sv) & (Tgt(e, i - 4) == "olisi"sv) & LowerCaseIs(Src(e, j - 2), "not") &
                   LowerCaseIs(Src(e, j - 4), "would");
        })) {
        Conditional_In_Person(e, true);
        return Flow::Leave;
    }

    // Auxiliary + verb: the passive.
    if (LastCode(e) == code::Auxiliary && e.WordClass == cls::Verb) {
        Make_Finnish_Passive(e, call.Fired);
        if (call.Fired > 0) return Flow::Leave;
    }

    // Auxiliary (or an adverb in -sti after it) + verb: the active past participle.
    call.Number = 0;
    if (LastCode(e) == code::Auxiliary && e.WordClass == cls::Verb) {
        e.Tense = 2;
        call.Number = 1;
    }
    if (LastCode(e) == code::Adjective && e.WordClass == cls::Verb && e.Tense == 1 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 3) == "sti"sv; }))
        call.Number = 1;
    if (call.Number == 1) {
        call.Work.clear();
        call.Position = PositionOf(word(), ' ');
        if (call.Position > 0) {
            call.Work = Right(word(), Len(word()) - call.Position);
            assign(TgtRef(e, i), [&] { return Left(word(), call.Position - 1); });
        }
        // The plural participle after a Finnish auxiliary of a plural person (olemme sy�neet).
        int participle = 4;
        if (i > 2 && holds([&] {
                const std::string& auxiliary = Tgt(e, i - 2);
                return InWords<" olemme olette ovat olimme olitte olivat ">(
                    MidView(auxiliary, InStrRev(auxiliary, " ") + 1));
            }))
            participle = 5;
        Fill(e, kVerbParts, TgtRef(e, i));
        // the rest of the verb after a blank; no blank when there is none (tullut., not tullut .)
        assign(TgtRef(e, i), [&] {
            return Table_Form(e, word(), participle) + (call.Work.empty() ? "" : " " + call.Work);
        });
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::PastParticiple);
        return Flow::Leave;
    }

    // A -minen noun before "of" is a noun.
    if (holds([&] { return (LastChars(word(), 5) == "minen"sv) & (Src(e, j + 2) == "of"sv); })) {
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    // "of" after a noun: the "of" link.
    if (LastCode(e) == code::Noun && holds([&] { return word() == "of"sv; })) e.WordClass = cls::OfLink;

    // An "of" that was written as a preposition before its noun is the link.
    if (CodesEndIn(e, Seq<code::Noun, code::Preposition>) && e.WordClass < cls::Verb &&
        holds([&] { return Src(e, j - 2) == "of"sv; }))
        SetCode(e, i - 2, code::OfLink);
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

// Pass rules, first block: "I am", number compounds and ages in years, prepositions that open a
// dictionary phrase, the forms of "do", the "'s" possessive, auxiliaries, prepositions, pronouns
// and possessive determiners kept in English for the rule chain, and the two-letter words.
#include "data/dictionary.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/column_filter.h"
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/en_fi/source_pass/two_letter_words.h"
#include "rules/en_fi/verb_government.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// A subject pronoun before a form of "be", the Finnish person form of "olla" the two make
/// together ("you are" -> "olet") and the form with a "not" after them ("you are not" -> "et
/// ole"); "you" is taken as one person.
struct PronounAndBe {
    std::string_view pronoun;
    std::string_view be;
    std::string_view finnish;
    std::string_view negated;
};
constexpr PronounAndBe kPronounsAndBe[] = {
    {"i", "am", "olen", "en ole"},
    {"i", "was", "olin", "en ollut"},
    {"you", "are", "olet", "et ole"},
    {"you", "were", "olit", "et ollut"},
    {"he", "is", "h\xE4n on", "h\xE4n ei ole"},
    {"he", "was", "h\xE4n oli", "h\xE4n ei ollut"},
    {"she", "is", "h\xE4n on", "h\xE4n ei ole"},
    {"she", "was", "h\xE4n oli", "h\xE4n ei ollut"},
    {"it", "is", "se on", "se ei ole"},
    {"it", "was", "se oli", "se ei ollut"},
    {"we", "are", "olemme", "emme ole"},
    {"we", "were", "olimme", "emme olleet"},
    {"they", "are", "he ovat", "he eiv\xE4t ole"},
    {"they", "were", "he olivat", "he eiv\xE4t olleet"},
};

/// A subject pronoun after a question's opening "can" and the question form of "voida" in its
/// person ("can you" -> "voitko").
struct PronounAndCan {
    std::string_view pronoun;
    std::string_view question;
};
constexpr PronounAndCan kCanQuestions[] = {
    {"i", "voinko"},    {"you", "voitko"},  {"he", "voiko h\xE4n"},  {"she", "voiko h\xE4n"},
    {"it", "voiko se"}, {"we", "voimmeko"}, {"they", "voivatko he"},
};

/// The adjectives of the weather, the warmth and the light, which English states with an "it"
/// that stands for nothing ("it is warm"): the closed class of such predicates.
constexpr WordList kWeatherAdjectives =
    " warm cold hot cool chilly mild light dark bright sunny windy rainy cloudy foggy frosty snowy humid ";
/// The words that set the time or the place of a clause about the weather: the prepositions of an
/// adverbial of time or place and the adverbs of time and place.
constexpr WordList kSceneSetters =
    " in at on during today tonight now here outside inside yesterday tomorrow ";

/// "it" and "is"/"was" before an adjective of the weather or the light, in a sentence whose
/// adverbial of time or place sets the scene before "it", or right after the adjective in the
/// present ("In summer it is warm", "It is warm today"): the "it" stands for nothing. Alone ("It
/// is cold.") it may stand for a thing named before, and the pronoun is kept; a past that opens
/// the sentence is left to the pronoun too, as its be-form would stand first.
bool Is_Weather_It(Engine& e) {
    const int i = e.SourceIndex;
    return e.LookupKey == "it" && holds([&] {
               return (Src(e, i + 1) == " ") & InWordsLower<" is was ">(Src(e, i + 2)) &
                      (Src(e, i + 3) == " ") & InWordsLower<kWeatherAdjectives>(Src(e, i + 4));
           }) &&
           ((i > 2 && holds([&] { return InWordsLower<kSceneSetters>(Src(e, 1)); })) || holds([&] {
                return (Src(e, i + 5) == " ") & InWordsLower<kSceneSetters>(Src(e, i + 6)) &
                       InWordsLower<" is ">(Src(e, i + 2));
            }));
}

/// The person form of "olla" for the pronoun `key` and the be-form `be` as typed, or null.
const PronounAndBe* Find_Pronoun_And_Be(std::string_view key, std::string_view be) {
    // Most words are neither a pronoun nor a be-form of the table: no row is tested for them.
    if (!kColumnFilter<kPronounsAndBe, &PronounAndBe::be>.MayHold(be) ||
        !kColumnFilter<kPronounsAndBe, &PronounAndBe::pronoun>.MayHold(key))
        return nullptr;
    for (const PronounAndBe& row : kPronounsAndBe)
        if (row.pronoun == key && row.be == be) return &row;
    return nullptr;
}

/// A number joined by a dash to a word ("5-star"): the number, a blank and the word's
/// translation. `dash` is the position of the first dash of the key.
Exit Translate_Number_Compound(Engine& e, SourcePass& pass, int dash) {
    std::string& key = e.LookupKey;
    key = Mid(key, dash + 1);
    LookUp(e, 0);
    if (e.WordFound == 0) Analyse_English_Affixes(e);
    if (e.WordFound > 0) {
        SetTgt(e, e.TargetIndex, Left(pass.SavedKey, dash - 1) + " " + Tgt(e, e.TargetIndex));
        return Exit::Emitted;
    }
    key = pass.SavedKey;
    return Exit::GoOn;
}

/// The Finnish age adjective of "10-year-old(s)"; after "to" or "from" its case form takes the
/// preposition's slot. `dash` is the position of the first dash of the key.
Exit Translate_Age_Adjective(Engine& e, int dash) {
    const std::string& key = e.LookupKey;
    const std::string number = Left(key, dash);
    Emit(e, number + "vuotias", cls::Noun);
    if (EndsWith(key, "s")) {
        SetTgt(e, e.TargetIndex, number + "vuotiaita");
        e.WordClass = cls::ProperNoun;
    }
    if (!LastCodeIs(e, code::Preposition)) return Exit::Emitted;

    std::string form;
    const std::string preposition = LCase(e.TargetWords.get(e.TargetIndex - 2));
    if (preposition == "to")
        form = e.WordClass == cls::Noun ? "vuotiaalle" : e.WordClass == cls::ProperNoun ? "vuotiaille" : "";
    if (preposition == "from")
        form = e.WordClass == cls::Noun ? "vuotiaalta" : e.WordClass == cls::ProperNoun ? "vuotiailta" : "";
    if (!form.empty()) {
        e.TargetIndex -= 2;
        SetTgt(e, e.TargetIndex, number + form);
        e.ClassCodes = CutRight(e.ClassCodes, 2);
        e.WordClass = cls::Adverbial;
    }
    return Exit::Emitted;
}

/// A preposition that opens a dictionary headword with the next word ("in # end" for "in the
/// end") is left to the word stage, which finds the phrase.
bool Opens_Dictionary_Phrase(Engine& e) {
    const std::string next = Src(e, e.SourceIndex + 2);
    std::string phrase = e.LookupKey + " " + (InWords<kArticles>(next) ? std::string("#") : next);
    Load_Dictionary_Bucket(e, phrase);
    return InBucket(e, phrase + " ") || InBucket(e, phrase + ";");
}

/// A noun or name before "'s" is found without it and marked as a genitive; a stem of another
/// class is given back.
Exit Translate_Possessive(Engine& e) {
    e.PossessiveStripFlag = 1;
    LookUp(e, 2);
    if (e.WordFound > 0 && e.WordClass < cls::Verb) {
        MarkGenitive(e, e.TargetIndex);
        return Exit::Emitted;
    }
    if (e.WordFound > 0) Withdraw(e);
    return Exit::GoOn;
}

/// An auxiliary that forms a dictionary group with the next word or two is left to the later
/// stages; alone it stays in English for the rule chain.
Exit Keep_Auxiliary(Engine& e) {
    std::string& key = e.LookupKey;
    key = key + " " + LCase(Src(e, e.SourceIndex + 2));
    LookUp(e, 0);
    if (e.WordFound == 0) {
        key = key + " " + LCase(Src(e, e.SourceIndex + 4));
        LookUp(e, 0);
    }
    AssignLower(key, Src(e, e.SourceIndex));
    if (e.WordFound > 0) {
        Withdraw(e);
        return Exit::Nothing;
    }
    Emit(e, Src(e, e.SourceIndex), cls::Auxiliary);
    return Exit::Emitted;
}

} // namespace

Exit Apply_Closed_Class_Rules(Engine& e, SourcePass& pass) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // "it is" of the weather or the light: the Finnish clause has no subject, "on"/"oli" alone
    // (Kes\xE4ll\xE4 on l\xE4mmin, Talvella on kylm\xE4), the adjective after it as it stands.
    if (Is_Weather_It(e)) {
        const bool past = InWordsLower<" was ">(Src(e, i + 2));
        i += 2;
        Emit(e, past ? "oli" : "on", cls::Other);
        if (past) e.Tense = 1;
        return Exit::Emitted;
    }
    // A subject pronoun and a form of "be": the person form of "olla" at once ("I am" ->
    // "olen", "I am not" -> "en ole"); the be-form and its "not" are passed over, so they leave
    // no word of their own.
    // Before an -ing form the be-form is left to the progressive ("they were eating"), all but
    // "I am" and an -ing form that is an adjective of its own ("you are boring").
    const PronounAndBe* row = Find_Pronoun_And_Be(key, Src(e, i + 2));
    if (row != nullptr && row->finnish != "olen" && EndsWith(Src(e, i + 4), "ing") &&
        !enfi_chain::Probe_Ing_Adjective(e, LCase(Src(e, i + 4))))
        row = nullptr;
    // A be-form that ends the sentence is no pair: passed over, it would take the sentence's
    // closing mark with it ("I am." keeps its "olen" and its full stop).
    const bool word_follows = i + 4 <= e.SourceLast;
    if (row != nullptr && !word_follows && row->finnish != "olen") row = nullptr;
    // Before a verb (I was seen) the be-form is left to the passive, all but "I am".
    if (row != nullptr && row->finnish != "olen" &&
        enfi_chain::Probe_Word_Class(e, LCase(Src(e, i + 4))) == 3)
        row = nullptr;
    if (row != nullptr) {
        const bool negated = Src(e, i + 3) == " " && Src(e, i + 4) == "not";
        i += negated ? 4 : word_follows ? 2 : 0;
        Emit(e, std::string(negated ? row->negated : row->finnish), cls::Other);
        return Exit::Emitted;
    }
    // "There" and a be-form opening the sentence say that something is somewhere: the Finnish
    // "on"/"oli" alone, "there" no place word of its own (There was a man at the door: Ovella oli
    // mies; the rule chain puts the place first). A "not" after it is left to the word rules.
    if (key == "there" && i == 1 && word_follows &&
        holds([&] { return InWordsLower<" is are was were ">(Src(e, i + 2)) & (Src(e, i + 1) == " "); }) &&
        !LCaseEquals(Src(e, i + 4), "not")) {
        const bool past = InWordsLower<" was were ">(Src(e, i + 2));
        i += 2;
        Emit(e, past ? "oli" : "on", cls::Other);
        if (past) e.Tense = 1;
        return Exit::Emitted;
    }
    // A number joined by a dash to a word: "5-star".
    if (const int dash = InStr(key, "-"); dash > 0 && Val(Left(key, dash - 1)) > 0) {
        if (Translate_Number_Compound(e, pass, dash) == Exit::Emitted) return Exit::Emitted;
    }
    // Abbreviations read as their words.
    if (Src(e, i) == "PM" && e.WordFound == 0) {
        key = "prime minister";
        SetSrc(e, i, "Prime Minister");
    }
    if (Src(e, i) == "NI" && e.WordFound == 0) {
        key = "northern ireland";
        SetSrc(e, i, "Northern Ireland");
    }
    // Periods and ages in years: "5-year" and "10-year-old".
    const bool starts_with_number = InCharacterList("123456789", Left(key, 1));
    if (starts_with_number && EndsWith(key, "-year")) {
        Emit(e, Left(key, InStr(key, "-")) + "vuosi", cls::Noun);
        return Exit::Emitted;
    }
    if (starts_with_number && InStr(key, "-year-") > 0) return Translate_Age_Adjective(e, InStr(key, "-"));
    // A preposition that belongs to the verb before it ("wait for", "listen to"): the Finnish verb
    // takes the noun after it as its object, in the case the verb governs (odotan bussia,
    // odotamme sinua, kuuntelen musiikkia), so the preposition leaves no word of its own.
    if (InWords<kKeptPrepositions>(key) && e.WordFound == 0 && WordFollows(e) && LastCodeIs(e, code::Verb) &&
        i > 2 && holds([&] {
            return (Src(e, i - 1) == " ") & (Src(e, i + 1) == " ") &
                   Verb_Takes_Preposition(Tgt(e, e.TargetIndex - 1), key);
        })) {
        Step_To_Next_Word(e);
        // an article after it goes with it: the noun is the current word
        if (InWords<kArticles>(key) && WordFollows(e) && holds([&] { return Src(e, i + 1) == " "; }))
            Step_To_Next_Word(e);
    }
    // A preposition that opens a dictionary phrase with the next word.
    if (IsCasePreposition(e, key) && Opens_Dictionary_Phrase(e)) return Exit::Nothing;
    // "by" before an -ing form is left to the word stage.
    if (holds([&] { return (key == "by") & EndsWith(Src(e, i + 2), "ing"); })) return Exit::Nothing;
    // Text-message forms.
    if (key == "r") RewriteWord(e, "are");
    if (key == "u") RewriteWord(e, "you");
    // "do not", "does not", "did not" after their subject: the negation verb "ei" (the chain
    // gives it the subject's person), never a form of "tehdä"; the "not" is passed over.
    if (InWords<" do does did ">(key) && i > 2 && Src(e, i + 1) == " " && Next(e) == "not") {
        i += 2;
        Emit(e, "ei", cls::Negation);
        return Exit::Emitted;
    }
    // "can not" ("cannot", "can't"): the negation verb "ei" (the chain gives it the subject's
    // person), and "can" in the place of "not", as after "do not": en voi uida, h\xE4n ei voi tulla.
    // A question's subject after it ("Can't you swim?") is left to the question rules.
    if (key == "can" && Src(e, i + 1) == " " && LCaseEquals(Next(e), "not") &&
        !InWordsLower<" i you he she it we they ">(Src(e, i + 4))) {
        SetSrc(e, i + 2, "can");
        Emit(e, "ei", cls::Negation);
        return Exit::Emitted;
    }
    // A question opened by "can" and its subject pronoun: the question form of "voida" in the
    // pronoun's person, the pronoun passed over (Voitko auttaa lapsia?, Voiko h\xE4n tulla?); the verb
    // after it stays the infinitive, as after any modal.
    if (key == "can" && i == 1 && IsQuestion(e) && Src(e, i + 1) == " " && Src(e, i + 3) == " " &&
        WordFollows(e)) {
        for (const PronounAndCan& row : kCanQuestions)
            if (LCaseEquals(Next(e), row.pronoun)) {
                // the pronoun's token reads as the modal, so no rule takes the slot for a subject
                i += 2;
                SetSrc(e, i, "can");
                Emit(e, std::string(row.question), cls::Adverbial);
                return Exit::Emitted;
            }
    }
    // The other forms of "do" are left to the word stage.
    if (InWords<kDoForms>(key)) return Exit::Nothing;
    // "John's": a noun or name found without its "'s".
    if (EndsWith(key, "'s") && e.WordFound == 0) {
        if (Translate_Possessive(e) == Exit::Emitted) return Exit::Emitted;
    }
    // Auxiliaries, prepositions, pronouns and possessive determiners stay in English for the rule
    // chain, as typed.
    if (InWords<kAuxiliaries>(key) && e.WordFound == 0) return Keep_Auxiliary(e);
    if (InWords<kKeptPrepositions>(key) && e.WordFound == 0) {
        Emit(e, Src(e, i), key == "of" ? cls::OfLink : cls::Preposition);
        return Exit::Emitted;
    }
    if (InWords<kPersonalPronouns>(key) && e.WordFound == 0) {
        Emit(e, Src(e, i), cls::Pronoun);
        return Exit::Emitted;
    }
    if (InWords<kPossessiveDeterminers>(key) && e.WordFound == 0) {
        Emit(e, Src(e, i), cls::Possessive);
        return Exit::Emitted;
    }
    // A chemist's name that is no plural.
    if (Src(e, i) == "Boots") {
        Emit(e, Src(e, i), cls::Noun);
        return Exit::Emitted;
    }
    // Two-letter words and abbreviations.
    if (const TwoLetterWord* w = Find_Two_Letter_Word(key)) {
        Emit(e, std::string(w->finnish), w->word_class);
        return Exit::Emitted;
    }
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

// Finite Finnish verb forms after their English context: perfect and pluperfect after have, had
// and the Finnish possession phrases, passives, person endings after a subject pronoun, the third
// person of an English -s form, the third infinitive after "to", present and past.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

struct AuxiliaryRewrite {
    std::string_view from;
    std::string_view to;
};

/// "I have" already rendered as possession, before a verb: the perfect auxiliary. "teillä on"
/// takes the singular "olet" as well.
constexpr std::array<AuxiliaryRewrite, 8> kPossessionToAuxiliary{{
    {"minulla on", "olen"},
    {"sinulla on", "olet"},
    {"teill\xE4 on", "olet"},
    {"meill\xE4 on", "olemme"},
    {"heill\xE4 on", "he ovat"},
    {"h\xE4nell\xE4 on", "h\xE4n on"},
    {"silla on", "se on"},
    {"sill\xE4 on", "se on"},
}};

/// An English subject pronoun before the verb: its Finnish form (the first and second persons
/// are dropped, the ending carries them) and the person ending.
struct SubjectPronoun {
    std::string_view english;
    std::string_view finnish;
    std::string_view ending;
};
constexpr std::array<SubjectPronoun, 7> kPronounPersonEndings{{
    {"he", "h\xE4n", ""},
    {"she", "h\xE4n", ""},
    {"it", "se", ""},
    {"they", "he", "vat"},
    {"i", "", "n"},
    {"you", "", "t"},
    {"we", "", "mme"},
}};

/// The impersonal "täytyä" (must): its subject is in the genitive, the verb in the third person.
struct NecessiveSubject {
    std::string_view english;
    std::string_view genitive;
};
constexpr std::array<NecessiveSubject, 7> kNecessiveSubjects{{
    {"i", "minun"},
    {"you", "sinun"},
    {"he", "h\xE4nen"},
    {"she", "h\xE4nen"},
    {"it", "sen"},
    {"we", "meid\xE4n"},
    {"they", "heid\xE4n"},
}};

} // namespace

void Translate_Have(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    if (e.IngFlag > 0) return;
    const int i = e.TargetIndex;
    std::string& verb = TgtRef(e, i);
    const std::string as_it_came = verb;
    std::string rest;
    bool perfect = false;

    // verb slot k with what follows it; a form the verb is too short for leaves the word as it came
    auto build = [&](int k, std::string_view suffix) {
        if (!assign(verb, [&] { return Table_Form(e, verb, k) + std::string(suffix) + rest; }))
            verb = as_it_came;
    };
    auto complete = [&](int k, std::string_view suffix = {}) {
        build(k, suffix);
        e.ClassCodes += code::Verb;
        FiredFlag = 1;
    };
    auto before = [&] { return Tgt(e, i - 2); };
    auto set_before = [&](std::string_view text) { attempt([&] { TgtRef(e, i - 2) = std::string(text); }); };

    // Tense: after an auxiliary the perfect; after a number word the participle (two eaten ...)
    if (e.Tense > 0 && LastCodeIs(e, code::Auxiliary)) e.Tense = 2;
    if (e.SourceIndex > 2 && LastCodeIs(e, code::Adjective) &&
        IsNumberWord(e, LCase(Src(e, e.SourceIndex - 2))))
        e.Tense = 3;
    // "I have" left in English becomes the possession phrase, then the auxiliary
    if (i > 4 && Tgt(e, i - 4) == "I" && before() == "have") {
        TgtRef(e, i - 4) = "";
        set_before("minulla on");
    }
    // A possession phrase before a verb is the perfect auxiliary: minulla on + syödä -> olen syönyt
    if (i > 2) {
        for (const AuxiliaryRewrite& r : kPossessionToAuxiliary) {
            if (before() != r.from) continue;
            set_before(r.to);
            SetCode(e, i - 2, code::Auxiliary);
            e.Tense = 2;
            perfect = true;
            break;
        }
    }
    // A verb of several words: only its first word is inflected
    const int blank = InStr(verb, " ");
    if (blank > 0) {
        rest = " " + Mid(verb, blank + 1);
        verb = Left(verb, blank - 1);
    }
    // An English -s form: the third person singular of the verb's table (puhua -> puhuu, avata ->
    // avaa, tehdä -> tekee); a verb the table cannot inflect lengthens the infinitive's last vowel
    if (e.PluralFlag > 0) {
        int verb_class = kVerbParts;
        std::string infinitive = verb;
        Fill_Finnish_Inflection_Table(e, verb_class, infinitive);
        std::string third;
        if (assign(third, [&] { return Present_Person_Form(e, infinitive, ""); }) && Len(third) > 1) {
            verb = third;
        } else {
            const std::string first = Left(Right(verb, 2), 1);
            if (InStr(kFinnishVowels, first) > 0) attempt([&] { MidSet(verb, Len(verb), 1, first); });
        }
        if (!rest.empty()) verb = verb + " " + rest;
        // the subject pronoun before it, left in English, in Finnish (she sleeps -> hän nukkuu)
        if (i > 2 && LastCodeIs(e, code::Pronoun)) {
            const std::string pronoun = LCase(before());
            for (const SubjectPronoun& p : kPronounPersonEndings)
                if (pronoun == p.english && !p.finnish.empty()) set_before(p.finnish);
        }
        FiredFlag = 1;
        return;
    }
    // The infinitive's last letter gives the vowel of the plural person ending (menevät, puhuvat).
    const bool front_vowels = RightView(verb, 1) == "\xE4";
    int verb_class = kVerbParts;
    Fill_Finnish_Inflection_Table(e, verb_class, verb);
    // The passive participle as an adjective: the chain goes on with the word
    if (e.Tense == 3 && !LastCodeIs(e, code::Auxiliary)) {
        build(3, {});
        e.WordClass = cls::Adjective;
        return;
    }
    // After a subject pronoun: the person ending, in the present or the past
    // (a be-form between them that the rules emptied is stepped over: they were eating -> he
    // söivät)
    const int subject = LastCodeIs(e, code::Pronoun)                                                  ? i - 2
                        : (i > 4 && RightView(e.ClassCodes, 4) == Seq<code::Pronoun, code::Consumed>) ? i - 4
                                                                                                      : 0;
    if (subject > 0 && e.Tense < 2) {
        attempt([&] { TgtRef(e, subject) = LCase(Tgt(e, subject)); });
        // must: the subject in the genitive and "täytyy" (you must help -> sinun täytyy auttaa)
        if (LCaseEquals(verb, "t\xE4yty\xE4")) {
            for (const NecessiveSubject& p : kNecessiveSubjects) {
                if (Tgt(e, subject) != p.english) continue;
                attempt([&] { TgtRef(e, subject) = std::string(p.genitive); });
                verb = std::string(e.Tense == 0 ? "t\xE4ytyy" : "t\xE4ytyi") + rest;
                EmitCode(e, code::Verb);
                FiredFlag = 1;
                return;
            }
        }
        std::string ending;
        for (const SubjectPronoun& p : kPronounPersonEndings) {
            if (Tgt(e, subject) != p.english) continue;
            attempt([&] { TgtRef(e, subject) = std::string(p.finnish); });
            ending = p.ending;
            break;
        }
        if (ending == "vat" && front_vowels) ending = "v\xE4t";
        // the person forms take the other grade of the stem where the person asks it (tekevät,
        // näin, teimme); a verb too short for its table's cut keeps the table's tail
        std::string person;
        if (assign(person, [&] {
                return e.Tense == 0 ? Present_Person_Form(e, verb, ending) : Past_Person_Form(e, verb, ending);
            }) && !person.empty()) {
            verb = person + rest;
            EmitCode(e, code::Verb);
            FiredFlag = 1;
            return;
        }
        return complete(e.Tense == 0 ? 1 : 2, ending);
    }
    // The perfect after an auxiliary
    if (e.Tense > 0 && e.WordClass == cls::Verb && e.PendingWord.empty() && LastCodeIs(e, code::Auxiliary)) {
        const std::string auxiliary = before();
        if (perfect) return complete(4);
        if (InWords<" has have had ">(auxiliary)) {
            int k = 4;
            std::string_view finnish;
            for (const std::string& word : {Src(e, e.SourceIndex - 2), auxiliary}) {
                if (word == "has") k = 4, finnish = "on";
                if (word == "have") k = 5, finnish = "ovat";
                if (word == "had") k = 4, finnish = "oli";
            }
            complete(k);
            set_before(finnish);
            return;
        }
        // was, were + verb: the passive past
        if (InWords<" was were ">(auxiliary)) {
            complete(6);
            set_before("");
            return;
        }
        if (InStarList("*on ollut*ovat olleet*", auxiliary))
            return complete(auxiliary == "ovat olleet" ? 5 : 4);
        // oli ollut + verb: the pluperfect passive
        if (InStarList("*oli ollut*", auxiliary)) {
            complete(3);
            set_before("oli");
            return;
        }
        // tulee olemaan, ole + verb: the present passive (syötiin -> syötään)
        if (InStarList("*tulee olemaan*ole*", auxiliary)) {
            const std::string vowel = Right(verb, 1);
            if (!assign(verb,
                        [&] { return Replace(Table_Form(e, verb, 6), "iin", vowel + vowel + "n") + rest; }))
                verb = as_it_came;
            EmitCode(e, code::Verb);
            FiredFlag = 1;
            set_before("");
            return;
        }
        return complete(4);
    }
    // After the negation verb in the past (did not come): the active past participle, plural
    // after a plural person of the negation (ei tullut, eivät tulleet)
    if (e.Tense == 2 && e.PendingWord.empty() && LastCodeIs(e, code::Negation)) {
        const bool plural = i > 2 && holds([&] {
            const std::string& negation = before();
            return EndsWith(negation, "emme") || EndsWith(negation, "ette") || EndsWith(negation, "eiv\xE4t");
        });
        return complete(plural ? 5 : 4);
    }
    // After a plural noun subject, the sentence's first verb (no verb, be-form, negation or subject
    // pronoun before it, as the subject's nominative plural asks): the third person plural, in the
    // present or the past (the dogs run -> koirat juoksevat, my brothers worked -> tekivät); a
    // subject counted by a numeral or a word of quantity takes the singular (kaksi koiraa juoksee)
    if (e.Tense < 2 && e.PendingWord.empty() && e.SubjectPlural > 0 &&
        (LastCodeIs(e, code::Noun) || LastCodeIs(e, code::Consumed)) && First_Code(e, code::Verb) == 0 &&
        First_Code(e, code::Auxiliary) == 0 && First_Code(e, code::Negation) == 0 &&
        First_Code(e, code::Pronoun) == 0) {
        const bool counted = e.SourceIndex > 4 && holds([&] {
            const std::string& before_subject = Src(e, e.SourceIndex - 4);
            return IsNumberWord(e, LCase(before_subject)) || Val(before_subject) > 0 ||
                   InWordsLower<kQuantityWordsBeforePlural>(before_subject);
        });
        const std::string_view ending = counted ? "" : front_vowels ? "v\xE4t" : "vat";
        std::string person;
        if (assign(person, [&] {
                return e.Tense == 0 ? Present_Person_Form(e, verb, ending) : Past_Person_Form(e, verb, ending);
            }) && !person.empty()) {
            verb = person + rest;
            EmitCode(e, code::Verb);
            FiredFlag = 1;
            return;
        }
    }
    if (e.Tense == 1 && e.PendingWord.empty()) return complete(2);
    // to + verb: the third infinitive illative (to buy -> ostamaan)
    if (i > 2 && e.Tense == 0 && LastCodeIs(e, code::Preposition) && before() == "to") {
        const std::string vowel = Right(verb, 1);
        // The third infinitive is built on the strong present stem (tekemään, tulemaan,
        // menemään, avaamaan): the participle's stem lost letters (tehmään, tulmaan). After
        // want, like, try ... the verb stays in its first infinitive (haluan lukea).
        if (Takes_First_Infinitive_After_To(e) || !assign(verb, [&] {
                const std::string stem = Strong_Present_Stem(e, verb);
                if (stem.empty()) raise_fault();
                return stem + "m" + vowel + vowel + "n" + rest;
            }))
            verb = as_it_came;
        EmitCode(e, code::Verb);
        set_before("");
        SetCode(e, i - 2, code::Consumed);
        FiredFlag = 1;
        return;
    }
    // After a modal the verb stays in its first infinitive (we can swim -> voimme uida), so it does
    // after the question form of the modal with its subject (Voitko auttaa?, coded as an adverbial)
    if (e.Tense == 0 && e.SourceIndex > 2 && (LastCodeIs(e, code::Verb) || LastCodeIs(e, code::Adverbial)) &&
        holds([&] {
            return InWordsLower<" can could must may might should would ">(Src(e, e.SourceIndex - 2));
        })) {
        verb = as_it_came;
        EmitCode(e, code::Verb);
        FiredFlag = 1;
        return;
    }
    // A verb right after the "that" of a noun, with no subject of its own, has the noun as its
    // subject: the third person, plural after a noun in the nominative plural (Ilmaukset, jotka
    // alkavat ...), not the imperative
    if (e.Tense == 0 && e.PendingWord.empty() && i > 4 && LastCodeIs(e, code::Adverbial) &&
        holds([&] { return (before() == std::string_view("ett\xE4")) & (Code(e, i - 4) == code::Noun); })) {
        const bool plural = holds([&] { return EndsWith(Tgt(e, i - 4), "t"); });
        std::string person;
        if (assign(person, [&] {
                return Present_Person_Form(e, verb, plural ? (front_vowels ? "v\xE4t" : "vat") : "");
            }) && !person.empty()) {
            verb = person + rest;
            EmitCode(e, code::Verb);
            FiredFlag = 1;
            return;
        }
    }
    if (e.Tense == 0 && e.PendingWord.empty()) {
        // with no subject before it, at the sentence's start or after "Ole hyv� ja" (Please), the
        // present stem is the imperative: the tag "iv" tells the object's rules
        if (i == 1 || (i == 3 && holds([&] { return LCaseEquals(Tgt(e, 1), "ole hyv\xE4 ja"); })))
            SetTag(e, i, tag::Imperative);
        return complete(1);
    }
    verb = as_it_came;
}

} // namespace ombrix

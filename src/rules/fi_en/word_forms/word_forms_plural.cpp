// Plural and third-person form of the last written English word: entry and first exceptions.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix {

using namespace word_forms;

namespace {

constexpr WordList kLongVowelEndings = " aa ee ii oo uu \xE4\xE4 \xF6\xF6 ";

/// The source word is the partitive-like form of its headword (headword + a / ä).
bool Headword_Plus_A(const Engine& e, const std::string& source) {
    return source == e.CurrentEntryKey + "a" || source == e.CurrentEntryKey + "\xE4";
}

/// Empties the first negation word of the sentence; answers its slot (0 when there is none).
int Take_Negation_Word(Engine& e) {
    const int p = FindClassCode(e.ClassCodes, code::Negation);
    if (p > 0) e.TargetWords[p].clear();
    return p;
}

} // namespace

bool Diphthong_Stem_Of_Entry(const Engine& e) {
    const std::string& source = e.CurrentSourceWord;
    return source.size() >= 2 &&
           (e.CurrentEntryKey == source + "da" || e.CurrentEntryKey == source + "d\xE4");
}

bool PluralVerbSubjectBefore(const Engine& e, int verb, int negation) {
    int subject = verb - 2;
    if (subject == negation) subject -= 2;
    return subject >= 1 && InWordsLower<kPluralSubjectPronouns>(e.TargetWords.get(subject));
}

namespace {

Flow Plural_Form_Entry(Engine& e) {
    std::string& w = T(e, 0);
    w = Trim(w);

    // A Finnish genitive singular of a noun stays singular
    if (e.WordClass < cls::Verb && e.CurrentSourceWord == e.CurrentEntryKey + "n") return Flow::Leave;
    // A verb takes the third person only for a Finnish third person singular: a long final vowel
    // ("antaa"), or the stem of a verb in -da/-d\xE4 that ends in a diphthong ("juo" of "juoda", "sy\xF6",
    // "ui", "k\xE4y"), which keeps its vowels as they are; a verb phrase joined into one token shows it
    // on its verb, the first word ("pit\xE4\xE4 puheen")
    if (e.WordClass == cls::Verb &&
        !InWords<kLongVowelEndings>(LastChars(FirstWord(e.CurrentSourceWord), 2)) &&
        !Diphthong_Stem_Of_Entry(e))
        return Flow::Leave;
    e.SavedPluralFlag = 1;
    // No English forms for a Finnish target
    if (ModeEndsInAnyCase(e, Language::Finnish)) return Flow::Leave;
    // Proper nouns and the class without a name
    if (e.LookupClass == 2 || e.LookupClass == 4) return Flow::Leave;
    // Names and numbers inside a sentence
    if (e.TargetIndex > 2 && StartsUpper(S(e, 0))) return Flow::Leave;
    // The article goes before a plural
    if (StartsWith(w, "the ")) w = ReplaceWords(w, "the ", "");
    // Relative pronouns, ages and unfinished coordinations
    if (EndsWith(w, "which") || EndsWith(w, "-old") || EndsWith(w, " and") || EndsWith(w, " or"))
        return Flow::Leave;
    return Flow::GoOn;
}

/// Finnish adverbs of frequency, and of manner that are no -sti derivative: after one the present
/// tells what is done as a rule or how, not what goes on now ("H\xE4n lukee usein.": "He often
/// reads."; "H\xE4n puhuu hyvin.": "He speaks well.").
constexpr WordList kHabitualAdverbs =
    " aina usein joskus harvoin yleens\xE4 tavallisesti koskaan ikin\xE4 p\xE4ivitt\xE4in "
    "viikoittain hyvin huonosti ";
/// The partitives of languages' names in Finnish: what one speaks, reads or studies as a skill.
constexpr WordList kLanguagePartitives =
    " suomea englantia ruotsia saksaa ranskaa ven\xE4j\xE4\xE4 viroa norjaa tanskaa espanjaa italiaa "
    "latinaa kreikkaa japania kiinaa ";

/// The verb as a continuous form after its noun subject (is running, are not running).
void Make_Continuous_Form(Engine& e) {
    e.IngFlag = 1;
    Make_Ing_Form(e);
    std::string auxiliary = "is ";
    if (e.SubjectPlural > 0) auxiliary = "are ";
    if (e.Possessive == "their") auxiliary = "are ";
    const int p = FindClassCode(e.ClassCodes, code::Negation);
    if (p > 0) {
        auxiliary += "not ";
        e.TargetWords[p].clear();
    }
    T(e, 0) = auxiliary + T(e, 0);
}

Flow Plural_Form_First_Rules(Engine& e) {
    std::string& w = T(e, 0);
    const int i = e.TargetIndex;
    auto ends = [&](std::string form) {
        w = std::move(form);
        return Flow::Leave;
    };

    // Fixed plurals
    if (w == "ally") return ends("allies");
    if (EndsWith(w, "ally")) return ends(Replace(w, "ally", "allies"));
    if (w == "person") return ends("persons");
    if (w == "right") return ends("rights");
    // lapsi is the singular child
    if (w == "child" && S(e, 0) == "lapsi") return Flow::Leave;
    if (w == "child") return ends("children");
    // A verbal noun in -minen stays singular
    if (e.WordClass < cls::Verb && EndsWith(e.CurrentEntryKey, "minen")) return Flow::Leave;
    // A capitalised source word inside a sentence is a name
    if (e.SourceIndex > 2 && !Contains(w, " ") && StartsUpper(S(e, 0))) return Flow::Leave;

    // A partitive-like source form is plural only after a number or a quantity word
    int flag = Headword_Plus_A(e, S(e, 0)) ? 1 : 0;
    if (i > 2 && InSet("0123456789", Left(T(e, -2), 1))) attempt([&] { SetTag(e, i - 2, tag::Numeral); });
    if (i > 2 && flag == 1 && Tag(e, i - 2) != tag::Numeral &&
        !InWordsLower<" some many much any few ">(T(e, -2)))
        return Flow::Leave;

    if (w == "day" && e.CurrentSourceWord == "p\xE4iv\xE4t") return ends("days");
    if (e.WordClass < cls::Verb && w == "troop") return ends("troops");
    // vote as a name is still a noun
    if (e.WordClass == cls::ProperNoun && w == "vote") e.WordClass = cls::Noun;
    if (e.WordClass == cls::ProperNoun) return Flow::Leave;
    if (e.WordClass < cls::Verb && EndsWith(w, "people")) return Flow::Leave;
    // A phrase at the start of the sentence is lower-cased
    if (i == 1 && Contains(w, " ")) w = LCase(w);
    // A verb right after a verb is an infinitive
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && T(e, -1) == " ") return ends("to " + w);

    // A noun once per source position
    if (e.WordClass != cls::Verb && e.PluralisedWordIndex == e.SourceIndex) return Flow::Leave;
    if (e.WordClass != cls::Verb) e.PluralisedWordIndex = e.SourceIndex;

    // A verb first in the sentence, or a Finnish third person plural, keeps its form
    if (e.WordClass == cls::Verb && i == 1) return Flow::Leave;
    if (e.WordClass == cls::Verb && (EndsWith(S(e, 0), "vat") || EndsWith(S(e, 0), "v\xE4t")))
        return Flow::Leave;
    // Already plural
    if (EndsWith(w, "ies")) return Flow::Leave;
    // The plural goes on the noun, not on the particle
    if (EndsWith(w, " on")) w = ReplaceWords(w, " on", "");
    DoEvents(e);

    if (EndsWith(LCase(w), "country")) return ends(Replace(LCase(w), "country", "countries"));
    if (EndsWith(w, " person")) return ends(w + "s");
    if (EndsWith(w, "golf")) return ends(w + "s");
    if (EndsWith(w, " out")) return Flow::Leave;
    if (w == "hair") return Flow::Leave;
    // A verb after a modal keeps its base form
    if (i > 2 && e.WordClass == cls::Verb && InWords<" can could would should must ">(T(e, -2)))
        return Flow::Leave;
    if (i > 2 && T(e, -2) == "to can") return Flow::Leave;
    // A one-word verb whose source has no long final vowel (nor is a diphthong stem: "juo")
    if (i > 2 && e.GenitiveMarks[i - 2] == 0 && e.WordClass == cls::Verb && !Contains(w, " ") &&
        !InWords<" aa ee ii oo uu yy \xF6\xF6 ">(LastChars(e.CurrentSourceWord, 2)) &&
        !InWords<" aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ">(LastChars(S(e, 0), 2)) &&
        !Diphthong_Stem_Of_Entry(e))
        return Flow::Leave;

    // After a number the partitive-like form is plural
    if (i > 2) flag = (Tag(e, i - 2) == tag::Numeral || Val(T(e, -2)) > 0) ? 1 : 0;
    // An adjective before a partitive-like noun: no plural asked for
    if (flag == 0 && LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb &&
        holds([&] { return (Tag(e, i - 2) != tag::Numeral) & Headword_Plus_A(e, S(e, 0)); })) {
        e.PluralFlag = 0;
        return Flow::Leave;
    }

    if (w == "impact on") return Flow::Leave;
    if (w == "it expert") return ends("it experts");
    if (w == "child") return ends("children");
    if (EndsWith(w, " not")) return Flow::Leave;
    if (i > 2 && e.WordClass == cls::Verb && EndsWith(T(e, -2), "longer")) return Flow::Leave;

    // A negated verb in its base form: does not / do not, and the negation word is taken in
    if (e.WordClass == cls::Verb && e.CurrentEntryKey == S(e, 0) &&
        FindClassCode(e.ClassCodes, code::Negation) > 0) {
        const int p = Take_Negation_Word(e);
        MidSet(e.ClassCodes, p, 2, code::Consumed);
        const bool plural = e.SubjectPlural > 0 || PluralVerbSubjectBefore(e, e.TargetIndex, p);
        return ends((plural ? "do not " : "does not ") + w);
    }

    // A hyphenated name
    if (Contains(S(e, 0), "-") && StartsUpper(w)) return ends(w + "s");
    if (LowerCaseIs(w, "oligarch")) return ends("oligarchs");
    if (i > 2 && LowerCaseIs(Right(T(e, -2), 8), "year old")) return Flow::Leave;
    if (StartsWith(w, "Nato ")) attempt([&] { MidSet(w, 6, 1, LCase(Mid(w, 6, 1))); });
    DoEvents(e);

    // A verb after a plural noun in a prepositional phrase is an infinitive
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && S(e, 0) == e.CurrentEntryKey &&
        e.SubjectPlural > 0 &&
        holds([&] { return (Tag(e, i - 2) == tag::Prepositional) & (T(e, -1) == " "); })) {
        attempt([&] { MidSet(e.ClassCodes, i - 2, 2, code::Adverbial); });
        return ends("to " + w);
    }

    if (EndsWith(w, " has") || EndsWith(w, " have")) return Flow::Leave;
    if (EndsWith(w, "dollars")) return Flow::Leave;
    // A phrase whose second word is a name or a number
    if (Contains(w, " ") && e.SourceIndex > 2 && StartsUpper(Mid(w, PositionOf(w, ' ') + 1, 1)))
        return Flow::Leave;
    if (e.WordClass < cls::Verb && EndsWith(w, " life")) return ends(ReplaceWords(w, " life", " lives"));
    if (InWords<" congress ">(w)) return Flow::Leave;
    if (w == "parent") return ends("parents");

    // A closing bracket moves to the separator after the word
    if (EndsWith(w, ")")) {
        w = Replace(w, ")", "");
        attempt([&] { S(e, 1) = ") "; });
    }
    if (e.LookupClass == 5) return Flow::Leave;
    if (EndsWith(w, " of")) return Flow::Leave;
    DoEvents(e);

    if (EndsWith(LCase(w), " states")) return Flow::Leave;
    if (S(e, 0) == "ota" || S(e, 0) == "koronakriisi\xE4" || S(e, 0) == "takaisin") return Flow::Leave;
    if (EndsWith(w, "children") || EndsWith(w, "young") || w == "premises" || w == "results")
        return Flow::Leave;
    // The same noun repeated after a word that is no number
    if (i > 2 && e.WordClass != cls::Verb && e.CurrentEntryKey == e.PreviousEntryKey && Val(T(e, -2)) == 0 &&
        Tag(e, i - 2) == tag::None && !IsNumberWord(e, LCase(T(e, -2))))
        return Flow::Leave;
    // A verb after a singular noun subject
    if (e.WordClass == cls::Verb && e.PreviousWordClass < cls::Verb && e.SubjectPlural == 0)
        e.AgreementPlural = 0;
    if (i > 2 && InWordsLower<" 1 one ">(T(e, -2)) && e.PendingWord != "from") return Flow::Leave;
    if (e.WordClass == cls::Adjective) return Flow::Leave;
    if (e.WordClass == cls::Verb && !e.PendingWord.empty()) return Flow::Leave;

    // Once per target slot, unless it holds a coordination
    if (i == e.WordStartTargetIndex && !Contains(w, " and ") && !Contains(w, " or ")) return Flow::Leave;
    e.WordStartTargetIndex = i;

    if (e.WordClass == cls::Verb && (EndsWith(S(e, 0), "takaa") || EndsWith(S(e, 0), "t\xE4k\xE4\xE4")))
        return Flow::Leave;
    if (i == 1) S(e, 0) = LCase(S(e, 0));
    if (i > 2 && Contains(T(e, -2), "-year")) return Flow::Leave;
    if (InWords<" can will must could would should might ">(w)) return Flow::Leave;
    // A number word before an adjective
    if (LastCodeIs(e, code::Adjective) &&
        holds([&] { return (Tag(e, i - 2) == tag::None) & IsNumberWord(e, T(e, -2)); }))
        attempt([&] { SetTag(e, i - 2, tag::Numeral); });
    if (i > 2 && e.WordClass == cls::Verb && LowerCaseIs(T(e, -2), "children")) return Flow::Leave;
    if (e.WordClass == cls::Verb && e.PendingWord == "would") return Flow::Leave;
    // A verb after a possessive phrase, unless its form as typed is the third person (the word
    // stage may have put the verb's dictionary form into the source slot: "asuu" as "asua")
    if (i > 2 && !InWords<" aa ee ii oo uu \xE4\xE4 ">(LastChars(FirstWord(e.CurrentSourceWord), 2)) &&
        T(e, -1) == " " && !e.PreviousPendingWord.empty() && e.WordClass == cls::Verb && e.Tense == 0 &&
        e.PendingWord.empty() && e.PreviousWordClass < cls::Verb &&
        InWords<" my your our their his her its ">(e.PreviousPendingWord))
        return Flow::Leave;
    if (EndsWith(w, " person")) return ends(w + "s");
    if (w == "child") return ends("children");
    if (w == "nato country") return ends("nato countries");
    if (w == "belief" && S(e, 0) == "uskoo") return ends("believes");

    // A verb after its noun subject, with no long final vowel in the source: continuous form; a
    // state verb and a habitual present take the third person ("the boy lives", "the wind blows
    // hard")
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && !IsStateVerb(w) && !HabitualPresent(e) &&
        !InWords<kLongVowelEndings>(LastChars(S(e, 0), 2)) &&
        holds([&] { return (T(e, -1) == " ") & (e.GenitiveMarks[i - 2] == 0); })) {
        Make_Continuous_Form(e);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace

bool HabitualPresent(Engine& e) {
    // A verb group that another rule has formed already ("is blowing") is left as it stands.
    if (PositionOf(e.TargetWords.get(e.TargetIndex), ' ') > 0) return false;
    const int j = e.SourceIndex;
    // A season or a time of the day opening the clause before its verb tells when things are done
    // as a rule ("Talvella nukkuu monta el\xE4int\xE4.": "Many animals sleep in winter.").
    if (j == 3 && e.SourceWords.get(2) == " " && !Time_Adessive_Preposition(LCase(e.SourceWords.get(1))).empty())
        return true;
    for (int k = j + 2; k <= j + 4 && k <= e.SourceLast; k += 2) {
        if (e.SourceWords.get(k - 1) != " ") return false;
        const std::string word = LCase(e.SourceWords.get(k));
        if (word == "nyt") return false; // "now": the action goes on
        if (InWords<kHabitualAdverbs>(word) || InWords<kLanguagePartitives>(word)) return true;
        // A derivative of manner in -sti, or of repeated time in -isin ("aamuisin").
        if (Len(word) > 5 && (EndsWith(word, "sti") || EndsWith(word, "isin"))) return true;
    }
    return false;
}

void Make_Plural_Form(Engine& e) {
    if (Plural_Form_Entry(e) == Flow::Leave) return;
    if (Plural_Form_First_Rules(e) == Flow::Leave) return;
    if (Plural_Form_Exception_Rules(e) == Flow::Leave) return;
    Plural_Form_General_Rules(e);
}

} // namespace ombrix

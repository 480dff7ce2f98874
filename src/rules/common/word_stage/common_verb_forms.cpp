// The finite forms of the most common Finnish verbs and the rule that reads a word as one of them
// before its noun reading.
#include "rules/common/word_stage/common_verb_forms.h"

#include "core/fault.h"
#include "core/files.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "data/common_verbs.h"
#include "data/data_checks.h"
#include "data/dictionary.h"
#include "forms/runtime.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/vocabulary.h"

#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ombrix::word_stage {

using namespace std::literals;

namespace {

/// A stem's last vowel doubled, as the third person of the present takes it, unless the stem
/// already ends in a long vowel or a diphthong that closes in i, u or y (or uo, yö, ie):
/// asu- asuu, tule- tulee, halua- haluaa; korvaa-, voi-, juo- stay.
std::string Third_Person_Present(const std::string& stem) {
    const size_t n = stem.size();
    if (n < 2) return stem;
    const char a = stem[n - 2];
    const char b = stem[n - 1];
    if (!IsFinnishVowel(b)) return stem;
    if (IsFinnishVowel(a)) {
        const std::string_view pair = std::string_view(stem).substr(n - 2);
        if (a == b || b == 'i' || b == 'u' || b == 'y' || pair == "uo"sv || pair == "y\xF6"sv ||
            pair == "ie"sv)
            return stem;
    }
    return stem + b;
}

using FormMap = std::unordered_map<std::string, CommonVerbForm>;

/// Adds the finite forms of one verb from its present stem and its past (third person singular):
/// the persons of the present and the past, and the negative stem. A form another verb or an
/// earlier person already gave keeps that reading.
void Add_Verb_Forms(FormMap& forms, const std::string& verb, const std::string& stem,
                    const std::string& past) {
    const bool back = verb.back() == 'a';
    const std::string vat = back ? "vat" : "v\xE4t";
    // Verbs in a vowel and -a/-ä (ottaa, asua, lukea) take the strong grade of the infinitive in the
    // third persons of the present (ottaa, ottavat beside otan) and their past weakens in the first
    // and second persons as the present does (otti, otin).
    const size_t n = verb.size();
    const bool vowel_stem = n > 2 && IsFinnishVowel(verb[n - 2]);
    // Verbs in -hda/-hdä (tehdä, nähdä) take the strong stem of their past there (teki: tekee,
    // tekevät beside tee-, teen), and their past weakens in the first and second persons as the
    // present does (tein, teit).
    const bool hd_stem =
        n > 3 && verb[n - 3] == 'h' && verb[n - 2] == 'd' && past.size() > 1 && past.back() == 'i';
    const std::string strong = vowel_stem ? verb.substr(0, n - 1)
                               : hd_stem  ? past.substr(0, past.size() - 1) + "e"
                                          : stem;
    std::string weak_past = past;
    if (vowel_stem && strong != stem && strong.size() > 1 && stem.size() > 1 &&
        past.compare(0, strong.size() - 1, strong, 0, strong.size() - 1) == 0)
        weak_past = stem.substr(0, stem.size() - 1) + past.substr(strong.size() - 1);
    if (hd_stem && stem.size() > 1) weak_past = stem.substr(0, stem.size() - 1) + "i";

    auto add = [&](std::string form, int person, int tense) {
        if (form.size() < 2) return;
        auto [it, added] = forms.emplace(std::move(form), CommonVerbForm{verb, person, tense});
        // the negative stem that is the third person too (korvaa, jää, voi)
        if (!added && it->second.person == 0 && person == 3 && it->second.infinitive == verb)
            it->second.third_too = true;
    };
    // the negative stem and the imperative first: "tee", "jää" are those before they are a
    // third person
    add(stem, 0, 0);
    add(stem + "n", 1, 0);
    add(stem + "t", 2, 0);
    add(Third_Person_Present(strong), 3, 0);
    add(stem + "mme", 4, 0);
    add(stem + "tte", 5, 0);
    add(strong + vat, 6, 0);
    add(weak_past + "n", 1, 1);
    add(weak_past + "t", 2, 1);
    add(past, 3, 1);
    add(weak_past + "mme", 4, 1);
    add(weak_past + "tte", 5, 1);
    add(past + vat, 6, 1);
}

/// The present stem and the past of a verb from the grammar tables' verb list (with the
/// corrections of single verbs), through the principal-part fill. The fill writes the engine's
/// inflection table, its cut and the plural flag it reads: the caller keeps them and puts them
/// back (Forms_Of, once around its whole list). The fill's slots start empty for each verb, so that
/// a verb the fill gives no tail takes none from the verb before it.
bool Verb_Stems(Engine& e, const std::string& verb, std::string& stem, std::string& past) {
    for (int k = 1; k <= 7; ++k)
        if (e.InflectionTable.in_range(k)) e.InflectionTable[k].clear();
    e.PluralFlag = 0;
    attempt([&] { finnish_forms::Fill_Verb_Parts(e, verb); });
    clear_fault();
    const int cut = e.InflectionCut;
    if (cut <= 0 || cut > Len(verb)) return false;
    const std::string& present_tail = e.InflectionTable.get(1);
    const std::string& past_tail = e.InflectionTable.get(2);
    if (present_tail.empty() || past_tail.empty()) return false;
    const std::string base = Left(verb, Len(verb) - cut);
    stem = base + present_tail;
    past = base + past_tail;
    return true;
}

/// The common verbs of the data folder, most common first: false when the file is missing or
/// cannot be read, with one line in `LoadWarnings` (the translation goes on, its common verbs
/// read without their forms), or when it is damaged, with one line in `LoadErrors`.
bool Read_Common_Verbs(Engine& e, std::vector<std::string>& verbs) {
    std::string text;
    const std::filesystem::path path = e.rt.DataFolderInPlace() / kCommonVerbsFile;
    if (!ReadWholeFile(path, text)) {
        const std::string unreadable = Unreadable_File_Message(e, "verb list", kCommonVerbsFile);
        Add_Load_Warning(e, Left(unreadable, Len(unreadable) - 1) +
                                "; the translation goes on without the forms of the common verbs.");
        return false;
    }
    const std::string fault = Parse_Common_Verbs(text, verbs);
    if (fault.empty()) return true;
    Add_Load_Error(e, Damaged_File_Message(e, "verb list", kCommonVerbsFile, fault));
    return false;
}

/// The forms of the engine's dictionaries, built once per thread for the engine, its data folder
/// and the dictionaries it holds (a reload or another engine builds them afresh).
struct FormTable {
    const Engine* owner = nullptr;
    std::filesystem::path folder;
    size_t english_index = 0;
    size_t finnish_index = 0;
    bool built = false;
    FormMap forms;
};

const FormMap& Forms_Of(Engine& e) {
    thread_local FormTable table;
    if (table.built && table.owner == &e && table.english_index == e.EnglishKeyIndex.size() &&
        table.finnish_index == e.FinnishKeyIndex.size() && table.folder == e.rt.DataFolderInPlace())
        return table.forms;
    table.owner = &e;
    table.folder = e.rt.DataFolderInPlace();
    table.english_index = e.EnglishKeyIndex.size();
    table.finnish_index = e.FinnishKeyIndex.size();
    table.built = true;
    table.forms.clear();
    std::vector<std::string> verbs;
    if (!Read_Common_Verbs(e, verbs)) return table.forms;
    const StringSlots saved_table = e.InflectionTable;
    const int saved_cut = e.InflectionCut;
    const int saved_plural = e.PluralFlag;
    std::string stem;
    std::string past;
    for (const std::string& verb : verbs)
        if (Verb_Stems(e, verb, stem, past)) Add_Verb_Forms(table.forms, verb, stem, past);
    e.InflectionTable = saved_table;
    e.InflectionCut = saved_cut;
    e.PluralFlag = saved_plural;
    return table.forms;
}

constexpr WordList kSubjectPronouns = " min\xE4 sin\xE4 h\xE4n me te he m\xE4 s\xE4 se ne ";
constexpr WordList kDeterminers = " t\xE4m\xE4 tuo n\xE4m\xE4 nuo t\xE4m\xE4n tuon n\xE4iden noiden ";
constexpr WordList kFiniteBe = " on ovat oli olivat ei eiv\xE4t ";
constexpr WordList kNegationVerbs = " en et ei emme ette eiv\xE4t \xE4l\xE4 \xE4lk\xE4\xE4 ";
constexpr WordList kConjunctions = " ja tai sek\xE4 ";
/// The object forms of the personal and demonstrative pronouns: the head of no attribute.
constexpr WordList kObjectPronouns =
    " sen sit\xE4 ne niit\xE4 minut sinut h\xE4net meid\xE4t teid\xE4t heid\xE4t "
    "minua sinua h\xE4nt\xE4 meit\xE4 teit\xE4 heit\xE4 ";

/// A word that reads as a finite verb of the third person: "on", "ei", a third person of a common
/// verb, or (with `by_shape`) the shape of a past (-i after a vowel or s: sammui, paloi), of a
/// present with its long vowel (sulaa, palaa) or of a plural in -vat/-vät.
bool Reads_As_Finite_Verb(Engine& e, const std::string& word, bool by_shape) {
    if (word.size() < 2) return false;
    if (InWords<kFiniteBe>(word)) return true;
    if (const CommonVerbForm* f = Common_Verb_Form(e, word))
        return f->person == 3 || f->person == 6 || f->third_too;
    const size_t n = word.size();
    if (!by_shape || n < 4) return false;
    const char a = word[n - 2];
    const char b = word[n - 1];
    if (b == 'i' && (IsFinnishVowel(a) || a == 's')) return true;
    if (IsFinnishVowel(b) && a == b) return true;
    const std::string_view tail = std::string_view(word).substr(n - 3);
    return tail == "vat"sv || tail == "v\xE4t"sv;
}

/// A finite verb of the third person follows in the clause: the next word by its form or shape, or
/// one of the two after it by its form ("Valitsin "%s" ei salli ...").
bool Finite_Verb_Follows(Engine& e) {
    for (int k = 1; k <= 3; ++k) {
        const int at = e.SourceIndex + 2 * k;
        std::string separator;
        std::string word;
        assign(separator, [&] { return Src(e, at - 1); });
        if (separator.find_first_of(",.;:?!()") != std::string::npos) return false;
        assign(word, [&] { return LCase(Src(e, at)); });
        // a word joined by "ja" or "tai" begins another clause ("Etsi ja korvaa")
        if (word.empty() || InWords<kConjunctions>(word)) return false;
        if (Reads_As_Finite_Verb(e, word, k == 1)) return true;
    }
    return false;
}

/// The word and the next one end in the same case ending (the same two letters in either vowel
/// harmony, a plural -t each, or a long vowel and -n each): an attribute agreeing with its noun
/// ("julkista avainta", "tulevat päivitykset").
bool Agrees_With_Next(Engine& e) {
    std::string next;
    assign(next, [&] { return LCase(Next(e)); });
    const std::string& word = e.LookupKey;
    if (next.size() < 3 || word.size() < 3) return false;
    // A pronoun after the word is its object ("Teen sen.": I do it), not a noun it qualifies.
    if (InWords<kObjectPronouns>(next)) return false;
    auto harmony = [](char c) {
        switch (c) {
        case '\xE4':
            return 'a';
        case '\xF6':
            return 'o';
        case 'y':
            return 'u';
        default:
            return c;
        }
    };
    const size_t n = word.size();
    const size_t m = next.size();
    if (word[n - 1] == 't' && next[m - 1] == 't') return true;
    if (harmony(word[n - 1]) == harmony(next[m - 1]) && harmony(word[n - 2]) == harmony(next[m - 2]))
        return true;
    return word[n - 1] == 'n' && next[m - 1] == 'n' && IsFinnishVowel(word[n - 2]) &&
           word[n - 2] == word[n - 3] && IsFinnishVowel(next[m - 2]) && next[m - 2] == next[m - 3];
}

/// The sentence marks the word as a noun.
bool Noun_Is_Marked(Engine& e, const CommonVerbForm& form, bool noun_headword) {
    const bool first = e.SourceIndex < 3 || holds([&] { return Src(e, e.SourceIndex - 1) != " "sv; });
    // A headword that looks like a first or second person is a noun of its own (valitsin,
    // palvelin: the selector, the server): those persons stand for a verb only where the
    // dictionary has no such word.
    if (noun_headword && form.person != 0 && form.person != 3 && form.person != 6) return true;
    std::string prev;
    assign(prev, [&] { return LCase(Prev(e)); });
    if (!first) {
        // A capital inside the sentence: a name.
        if (IsCapitalised(Token(e))) return true;
        // An attribute or a determiner before it, or a genitive (the word is its head).
        if (LastCodeIs(e, code::Adjective)) return true;
        if (holds([&] {
                return (e.GenitiveMarks[e.TargetIndex - 1] > 0) |
                       (Mid(e.WordTags, e.TargetIndex - 1, 2) == tag::Genitive);
            }))
            return true;
        if (InWords<kDeterminers>(prev)) return true;
        // A finite verb before it: the word is its object.
        if (LastCodeIs(e, code::Verb) || LastCodeIs(e, code::Auxiliary)) return true;
        // Joined by "ja" or "tai" to a word that is no verb: a word of the same kind.
        if (InWords<kConjunctions>(prev) &&
            holds([&] { return Mid(e.ClassCodes, e.TargetIndex - 3, 2) != code::Verb; }))
            return true;
        // The negative stem and the imperative: after a negation verb, or at the start of a clause.
        if (form.person == 0 && !form.third_too && !InWords<kNegationVerbs>(prev) &&
            !InWords<kConjunctions>(prev))
            return true;
    }
    // A genitive before a postposition.
    if (LastChars(e.LookupKey, 1) == "n"sv && holds([&] { return IsPostposition(e, LCase(Next(e))); }))
        return true;
    // An attribute agreeing with the noun after it.
    if (!InWords<kNegationVerbs>(prev) && Agrees_With_Next(e)) return true;
    // The subject of a finite verb that follows, at the start of a clause or after a noun (its
    // genitive or a noun the analysis did not mark).
    if ((first || LastCodeIs(e, code::Noun)) && Finite_Verb_Follows(e)) return true;
    return false;
}

} // namespace

const CommonVerbForm* Common_Verb_Form(Engine& e, std::string_view word) {
    const FormMap& forms = Forms_Of(e);
    if (forms.empty()) return nullptr;
    const auto it = forms.find(std::string(word));
    return it == forms.end() ? nullptr : &it->second;
}

bool Read_As_Common_Verb(Engine& e) {
    if (!TargetIsEnglish(e)) return false;
    // Only in place of a noun's reading, or of none yet: a verb or another word stays.
    if (Found(e) && e.WordClass != cls::Noun && e.WordClass != cls::ProperNoun) return false;
    // A word alone in its sentence keeps the reading of its headword or of the analysis (tuli,
    // tilaa, arvot): without a sentence nothing reads it as the verb (and the forms are not built
    // for it).
    if (e.SourceLast <= 2) return false;
    const CommonVerbForm* form = Common_Verb_Form(e, e.LookupKey);
    if (form == nullptr) return false;
    const CommonVerbForm reading = *form;
    if (Noun_Is_Marked(e, reading, Found(e))) return false;
    // A first or second person that opens a question with no question word and that no look-up
    // has found is left to the analysis, which gives the question its order ("Tapasit h\xE4net?":
    // did you meet him).
    if (!Found(e) && e.SourceIndex == 1 && reading.person != 0 && reading.person != 3 &&
        reading.person != 6 && holds([&] { return Src(e, e.SourceLast) == "?"sv; }))
        return false;
    // A third person that no look-up has found yet is taken from the analysis only where a noun
    // stands behind it with a case ending (korva-a, vasta-a, näky-y): elsewhere the analysis reads
    // the verb itself.
    if (!Found(e) &&
        (reading.person == 3 || reading.person == 6 || (reading.person == 0 && reading.third_too))) {
        bool noun_behind = false;
        for (int cut = 1; cut <= 2 && !noun_behind; ++cut)
            noun_behind = Len(e.LookupKey) - cut >= 3 &&
                          Is_Dictionary_Headword(e, Left(e.LookupKey, Len(e.LookupKey) - cut), true);
        if (!noun_behind) return false;
    }

    const bool had_found = Found(e);
    const int saved_target = e.TargetIndex;
    const int saved_class = e.WordClass;
    const int saved_found = e.WordFound;
    const int saved_verb_sense = e.PreferVerbSense;
    const int saved_nominal_sense = e.PreferNominalSense;
    const std::string key = e.LookupKey;
    if (had_found) Withdraw(e);
    e.LookupKey = reading.infinitive;
    TryVerb(e, 0);
    e.LookupKey = key;
    if (!Found(e)) {
        // No verb entry: the earlier reading stands as it was.
        e.PreferVerbSense = saved_verb_sense;
        e.PreferNominalSense = saved_nominal_sense;
        e.TargetIndex = saved_target;
        e.WordClass = saved_class;
        e.WordFound = saved_found;
        return false;
    }
    e.Tense = reading.tense;
    std::string prev;
    assign(prev, [&] { return LCase(Prev(e)); });
    const bool pronoun_before = e.SourceIndex > 2 && InWords<kSubjectPronouns>(prev);
    if (!pronoun_before && e.PendingWord.empty()) {
        switch (reading.person) {
        case 1:
            e.PendingWord = "i";
            break;
        case 2:
            e.PendingWord = "you";
            break;
        case 4:
            e.PendingWord = "we";
            break;
        case 5:
            e.PendingWord = "you";
            break;
        default:
            break;
        }
    }
    return true;
}

} // namespace ombrix::word_stage

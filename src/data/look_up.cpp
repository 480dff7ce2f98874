// Word look-up: fixed cases, the user word pairs, then the dictionary line and its entry choice.
#include "data/look_up.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "core/word_set.h"
#include "data/complement_senses.h"
#include "data/dictionary.h"
#include "data/english_entry_choice.h"
#include "data/entries.h"
#include "rules/vocabulary.h"

// Conditions join their tests with & so that every test runs, as the fault model needs.
#pragma GCC diagnostic ignored "-Wparentheses"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ombrix {

using namespace std::literals;

namespace {

// Names that stay untranslated (first and last name of one person), and one surname that is
// also a common word, kept as a name when the source writes it with a capital.
// Each name alone and the whole name: the keys a blank-separated list " linus torvalds " holds,
// each written as the name is spelt, every part with its capital.
struct UntranslatedName {
    std::string_view key;
    std::string_view written;
};
constexpr UntranslatedName kUntranslatedNames[] = {
    {"linus", "Linus"}, {"torvalds", "Torvalds"}, {"linus torvalds", "Linus Torvalds"}};

/// The name as it is written, or nothing when the key is not one of the names.
std::string_view Untranslated_Name(std::string_view key) {
    // A set of three: compared in turn.
    for (const UntranslatedName& name : kUntranslatedNames)
        if (key == name.key) return name.written;
    return {};
}
constexpr const char* kSurnameWord = "kivi";
constexpr const char* kSurnameCapitalised = "Kivi";
// "Jr" after a name stays as it is written.
constexpr const char* kJuniorWord = "jr";
constexpr const char* kJuniorWritten = "Jr";

// The lengths of all these keys, as bits: a key of another length is none of them.
constexpr uint32_t kFixedNameLengths = [] {
    uint32_t lengths = 0;
    for (const UntranslatedName& name : kUntranslatedNames)
        lengths |= uint32_t{1} << name.key.size();
    lengths |= uint32_t{1} << std::string_view(kSurnameWord).size();
    lengths |= uint32_t{1} << std::string_view(kJuniorWord).size();
    return lengths;
}();
bool May_Be_Fixed_Name(const std::string& key) {
    return key.size() < 32 && ((kFixedNameLengths >> key.size()) & 1) != 0;
}

// The text without blanks at either end, as Trim gives it, without the copy.
std::string_view Trimmed(std::string_view s) {
    // Most texts have no blank at either end: they are their own trim.
    if (!s.empty() && s.front() != ' ' && s.back() != ' ') return s;
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The first three characters of a text (all of a shorter one), read in place.
std::string_view First_Three(const std::string& s) {
    return {s.data(), s.size() < 3 ? s.size() : 3};
}
// Two texts of at most three characters alike, compared one character at a time.
bool Same_First_Three(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k]) return false;
    return true;
}
// Whether a text holds nothing but blanks (or nothing); most start with another character.
bool All_Blanks(std::string_view s) {
    if (!s.empty() && s[0] != ' ') return false;
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// A copy of a text held on the stack where it fits (nearly every look-up text), so that taking
// it costs no string of its own.
class Held_Text {
  public:
    explicit Held_Text(const std::string& text) {
        if (text.size() > sizeof short_) {
            long_ = text;
            view_ = long_;
            return;
        }
        std::memcpy(short_, text.data(), text.size());
        view_ = std::string_view(short_, text.size());
    }
    Held_Text(const Held_Text&) = delete;
    Held_Text& operator=(const Held_Text&) = delete;
    std::string_view view() const { return view_; }

  private:
    char short_[48];
    std::string long_;
    std::string_view view_;
};

// Writes a text into a field's own storage, which it keeps from one look-up to the next: the
// text is appended to the emptied field (it never stands in the field itself).
[[gnu::always_inline]] inline void Store(std::string& field, std::string_view text) {
    field.clear();
    field.append(text);
}

void Write_Fixed(Engine& e, const std::string& word, int cls) {
    e.WordFound = 1;
    e.TargetIndex = e.TargetIndex + 1;
    e.TargetWords.set(e.TargetIndex, word);
    e.WordClass = cls;
}

// Searches the user word pairs of a text that has some; true on a hit (written into the next slot).
[[gnu::noinline]] bool Look_Up_Listed_User_Pair(Engine& e, const std::string& second_key) {
    const std::string& pairs = e.TextParts.get(2);
    int at = Find_User_Pair_Line(e, e.LookupText);
    if (at == 0 && !second_key.empty()) {
        at = Find_User_Pair_Line(e, second_key);
        if (at > 0) e.LookupText = second_key;
    }
    e.WordFound = at;
    DoEvents(e);
    if (at == 0) return false;
    // CR LF, LF and CR alike end a pair's line.
    const size_t end = pairs.find_first_of("\r\n", static_cast<size_t>(at));
    std::string line =
        end != std::string::npos ? Mid(pairs, at + 1, static_cast<int>(end) - at) : Mid(pairs, at + 1);
    const int comma = InStr(line, ",");
    if (comma > 0) line = Left(line, comma - 1);
    const int b = InStr(line, "}");
    if (b < 3) { // not a pair: no class in braces
        e.WordFound = 0;
        return false;
    }
    e.CurrentEntry = line;
    e.FoundHeadword = Left(line, b - 3);
    e.CurrentEntryKey = e.FoundHeadword;
    e.TargetIndex = e.TargetIndex + 1;
    e.TargetWords.set(e.TargetIndex, Mid(line, b + 1));
    e.WordClass = Class_Digit_Value(MidView(line, b - 1, 1));
    e.LookupClass = e.WordClass;
    DoEvents(e);
    if (e.DoubleClickMode > 0) e.DoubleClickMode = 2;
    return true;
}

// Searches the user word pairs; true on a hit (written into the next slot).
bool Look_Up_User_Pair(Engine& e, const std::string& second_key) {
    // No pairs at all (the usual case): neither key can be found, and nothing is searched.
    if (!e.TextParts.get(2).empty()) return Look_Up_Listed_User_Pair(e, second_key);
    e.WordFound = 0;
    DoEvents(e);
    return false;
}

// Whether the entry that `selector` chooses from `list` gives an English word written with a
// capital (a language or a people: "Finnish", "Swedish"), which English writes so because it is
// named after a place or a people. The list itself is left as it was.
bool Sense_Named_After_A_Name(const Engine& e, const std::string& list, const std::string& selector) {
    if (selector.empty() || selector == ":2") return false;
    std::string entry = list;
    Walk_Entries(entry, selector);
    std::string line;
    if (TrimView(entry).empty() || !Read_First_Entry_Line(e, entry, line)) return false;
    const char first = line.empty() ? '\0' : line[0];
    return IsLetter1252(first) && first == UCaseChar(first) && first != LCaseChar(first);
}

// The forms of "olla" and the negation verbs, which follow a clause's subject.
constexpr WordList kFiniteBeAndNegation = " on ovat oli olivat olisi ei eiv\xE4t ";

// Whether a Finnish word as typed, whose first entry is a determiner ("koko": whole) and which has
// a noun's entry too ("size"), is the noun: after a genitive, with no noun after it for the
// determiner to qualify (the clause ends, or "olla" or a negation verb follows): "Talon koko on
// suuri." is the house's size; "pinon koko sis\xE4ll\xF6n" and "Koko perhe" keep "whole". A
// postposition after a genitive stays one ("sen vuoksi on": because of it).
bool Determiner_Is_The_Genitives_Noun(Engine& e, const std::string& list, const std::string& source) {
    if (!SourceIs(e, Language::Finnish) || !Holds_Tag(list, ":1") || e.TargetIndex < 2) return false;
    if (LCase(source) != e.LookupText ||
        e.PostpositionSet.InList(e.FinnishPostpositions, e.LookupText, e.FixedListsRun))
        return false;
    if (!holds([&] {
            return (e.GenitiveMarks[e.TargetIndex - 1] > 0) |
                   (Mid(e.WordTags, e.TargetIndex - 1, 2) == tag::Genitive);
        }))
        return false;
    if (e.SourceIndex + 2 > e.SourceLast) return true;
    const std::string& separator = e.SourceWords.get(e.SourceIndex + 1);
    if (separator.find_first_of(",.;:?!()") != std::string::npos) return true;
    return InWords<kFiniteBeAndNegation>(LCase(e.SourceWords.get(e.SourceIndex + 2)));
}

// The passive's endings ("muutetaan", "muutettiin", "muutettu", "muutettava"): the passive of a
// verb has its object as its subject, so no complement after it tells the verb's sense.
constexpr WordList kPassiveEndings = " taan t\xE4\xE4n tiin ttu tty ttava tt\xE4v\xE4 ttavat tt\xE4v\xE4t ";
// The endings of a finite form of the active after the verb's stem, the persons of the present
// and the past ("muutan", "muutit", "muutamme", "muuttivat"), the past's "-i" and the perfect
// participle ("muuttanut"); the imperative is left out ("Muuta": the command "change").
constexpr WordList kFiniteEndings = " n t i mme tte vat v\xE4t nut nyt neet ";
// The verbal nouns and infinitives among those shapes ("muuttaminen", "muuttamaan", "muuttamaton",
// "muuttaaksesi", "muuttaen"), which are no finite forms.
constexpr WordList kNonFiniteEndings =
    " minen misen maan m\xE4\xE4n maton m\xE4t\xF6n ksi ksesi kseni aen \xE4"
    "en ";
// The subjects that stand before a third person that is spelt as its infinitive ("h\xE4n muuttaa").
constexpr WordList kThirdPersonSubjects = " h\xE4n se joka kuka mik\xE4 he ne jotka ";
// The adverbs of a direction gone in ("muutti pois": moved away).
constexpr WordList kDirectionAdverbs = " pois kotiin takaisin ulos sis\xE4\xE4n kauas t\xE4nne sinne ";
// The elatives of the pronouns that end in -t\xE4 ("pid\xE4n siit\xE4").
constexpr WordList kPronounElatives = " siit\xE4 niist\xE4 ";

// A Finnish word in a case of a place gone to or come from: the illative (-Vn after a long vowel,
// -hVn, -seen), the allative, the elative and the ablative.
bool In_A_Case_Of_Place(std::string_view w) {
    const size_t n = w.size();
    if (n < 4) return false;
    const std::string_view tail = w.substr(n - 3);
    if (tail == "lle"sv || tail == "lta"sv || tail == "lt\xE4"sv || tail == "sta"sv || tail == "st\xE4"sv)
        return true;
    if (w[n - 1] != 'n') return false;
    return (IsFinnishVowel(w[n - 2]) && w[n - 2] == w[n - 3]) ||
           (w[n - 3] == 'h' && IsFinnishVowel(w[n - 2])) || w.ends_with("seen"sv);
}

// The verb's sense that the word after it decides (complement_senses.h): the list is walked on to
// the verb's entry of that sense where the complement of the row follows an active form of the
// verb as typed. A form spelt as the infinitive counts as the third person only after a subject
// pronoun ("h\xE4n muuttaa Helsinkiin"), for the infinitive has its own complements ("voi muuttaa
// asetustiedostoon"). Without such an entry the list stays as it is.
void Choose_Sense_By_Complement(Engine& e, std::string& list, const std::string& source) {
    const ComplementSense* row = Find_Complement_Sense(e.LookupText);
    if (row == nullptr || !SourceIs(e, Language::Finnish)) return;
    const std::string typed = LCase(source);
    const auto ends_in = [&](auto in_list, size_t longest) {
        for (size_t n = 1; n <= longest && n <= typed.size(); ++n)
            if (in_list(LastChars(typed, n))) return true;
        return false;
    };
    if (ends_in([](std::string_view t) { return InWords<kPassiveEndings>(t); }, 6) ||
        ends_in([](std::string_view t) { return InWords<kNonFiniteEndings>(t); }, 5))
        return;
    if (typed != e.LookupText && !ends_in([](std::string_view t) { return InWords<kFiniteEndings>(t); }, 4))
        return;
    if (typed == e.LookupText && !holds([&] {
            return e.SourceIndex > 2 &&
                   InWords<kThirdPersonSubjects>(LCase(e.SourceWords[e.SourceIndex - 2]));
        }))
        return;
    const bool clause_ends =
        e.SourceIndex + 2 > e.SourceLast ||
        e.SourceWords.get(e.SourceIndex + 1).find_first_of(",.;:?!()") != std::string::npos;
    const std::string next = clause_ends ? std::string() : LCase(e.SourceWords.get(e.SourceIndex + 2));
    bool follows = false;
    switch (row->complement) {
    case Complement::Elative:
        follows = !clause_ends && ((next.size() > 4 && (EndsWith(next, "sta") || EndsWith(next, "st\xE4"))) ||
                                   InWords<kPronounElatives>(next));
        break;
    case Complement::PlaceOrNone:
        follows = clause_ends || In_A_Case_Of_Place(next) || InWords<kDirectionAdverbs>(next);
        break;
    }
    if (!follows) return;
    std::string rest = list;
    std::string line;
    while (First_Entry_Tag(rest) == ":3") {
        if (Read_First_Entry_Line(e, rest, line) &&
            Trimmed(std::string_view(line).substr(0, line.find(';'))) == row->english) {
            list = rest;
            return;
        }
        const size_t comma = rest.find(',', rest.find(':'));
        if (comma == std::string::npos) return;
        rest.erase(0, comma + 1);
    }
}

// The choice for all lines that no earlier step settled.
void Choose_Entry_Generic(Engine& e, const std::string& Ending, int Cut) {
    std::string& list = e.EntryList;
    const std::string source = e.SourceWords.get(e.SourceIndex);
    const std::string codes2 = Right(e.ClassCodes, 2);
    std::string selector = First_Entry_Tag(list);
    // Adjective or noun: the adjective sense needs a following word.
    if (InStr(source, "-") == 0 && selector == ":5" && Holds_Tag(list, ":1")) {
        if (holds([&] { return !TrimView(e.SourceWords[e.SourceIndex + 1]).empty(); })) selector.clear();
        if (Val(codes2) < 3) selector = ":1";
        if (e.SourceIndex + 1 >= e.SourceLast) selector = ":1";
    }
    if (InStr(source, " ") == 0 && InStr(source, "-") == 0) {
        if (selector == ":5" && e.PreferNominalSense > 0 && e.PluralFlag > 0) selector = ":1";
        if (selector == ":5" && codes2 == code::Noun && Holds_Tag(list, ":1")) selector = ":1";
    }
    if (selector.empty() || !Holds_Tag(list, selector.c_str())) selector = First_Entry_Tag(list);
    if (selector == ":9" && Determiner_Is_The_Genitives_Noun(e, list, source)) selector = ":1";
    // A Finnish word written with a capital inside the sentence, or in a case at its start, is a
    // name: of a word with a proper-noun sense, that sense ("Suomessa" Finland, "Ruotsiin" Sweden;
    // "suomea" in lower case stays the language).
    // At the start of a sentence the capital tells nothing by itself; there the name is read
    // where the word's common sense is named after it, its English written with a capital as a
    // language or a people is ("Suomi" Finland before "suomi" Finnish: "Suomi on pieni maa."). A
    // common sense of its own stays ("Kuu", "Herra", "Maa": the moon, mister, the country).
    if (SourceIs(e, Language::Finnish) && Holds_Tag(list, ":2") && !source.empty() &&
        IsLetter1252(source[0]) && source[0] == UCaseChar(source[0]) &&
        (e.SourceIndex > 2 || LCase(source) != e.LookupText || Sense_Named_After_A_Name(e, list, selector)))
        selector = ":2";
    if (e.PossessiveStripFlag > 0) selector = ":3";
    // After a preposition: "for" asks for a noun, otherwise an adjective stands in for it.
    if (TargetIs(e, Language::Finnish) && codes2 == code::Preposition && Ending.empty() && Cut == 0) {
        if (holds([&] { return e.SourceWords[e.SourceIndex - 2] == "for"; })) selector = ":1";
        if (!Holds_Tag(list, selector.c_str())) selector = ":5";
    }
    const std::string copy = list;
    if (TrimView(list).empty()) {
        e.WordFound = 0;
        return;
    }
    Walk_Entries(list, selector);
    if (selector == ":3") Choose_Sense_By_Complement(e, list, source);
    std::string line;
    if (!Read_First_Entry_Line(e, TrimView(list).empty() ? copy : list, line)) {
        e.WordFound = 0;
        return;
    }
    Pass_Compound_First_Part(e, copy, selector, line);
    if (!line.empty() && static_cast<unsigned char>(line[0]) < static_cast<unsigned char>('!'))
        line.erase(0, 1);
    DoEvents(e);
    const std::string digit = Mid(selector, 2, 1);
    e.CurrentEntry = e.LookupText + "{" + digit + "}" + line;
    e.WordClass = Class_Digit_Value(digit);
    e.LookupClass = e.WordClass;
    e.TargetIndex = e.TargetIndex + 1;
    e.TargetWords.set(e.TargetIndex, line);
    e.CurrentEntryKey = e.LookupText;
    // An adjective sense for the previous noun when this word is a noun too.
    if (holds([&] {
            return TargetIs(e, Language::Finnish) &
                   e.WordClass<cls::Verb & e.SubjectPlural == 0 & codes2 == code::Noun &
                               !EndsWith(source, "s") & Left(source, 1) != UCase(Left(source, 1)) &
                               InStr(e.SlotEntryLists[e.TargetIndex], ":5")> 0;
        })) {
        e.EntrySlotIndex = e.TargetIndex - 2;
        std::string adjective;
        std::string sel = ":5";
        Get_Translation_By_Class(e, adjective, sel);
        if (!adjective.empty()) {
            e.TargetWords.set(e.TargetIndex - 2, adjective);
            attempt([&] { MidSet(e.ClassCodes, e.TargetIndex - 2, 2, code::Adjective); });
        }
    }
    e.SlotEntryLists.set(e.TargetIndex, e.EntryList);
    e.LastEntryList = copy;
}

void Look_Up_Dictionary(Engine& e, const std::string& second_key, const std::string& Ending, int Cut) {
    DoEvents(e);
    // The text as it stands now, held apart from it for the bucket fetch and the search.
    const Held_Text first_key(e.LookupText);
    Load_Dictionary_Bucket(e, first_key.view());
    while (Len(e.LookupText) < 3)
        e.LookupText += ' ';
    const std::string& bucket = e.DictBucket.get(1);
    e.WordFound = Find_Headword_Line(e, first_key.view());
    if (e.WordFound == 0 && TargetIs(e, Language::Finnish) && EndsWith(e.LookupText, "ise"))
        e.WordFound = Find_Headword_Line(e, Left(e.LookupText, Len(e.LookupText) - 2) + "ze");
    if (e.WordFound == 0 && !second_key.empty()) {
        e.WordFound = Find_Headword_Line(e, second_key);
        if (e.WordFound > 0) e.LookupText = second_key;
    }
    DoEvents(e);
    if (e.WordFound == 0) return;
    // The CR that ends the line, looked for from its LF on: InStr(e.WordFound + 1, bucket, CR).
    const size_t cr_at = bucket.find('\r', static_cast<size_t>(e.WordFound));
    const int cr = cr_at == std::string::npos ? 0 : static_cast<int>(cr_at) + 1;
    if (cr == 0) {
        e.WordFound = 0;
        return;
    }
    // The line and its parts are read in place and written into the fields' own storage.
    const std::string_view line = std::string_view(bucket).substr(static_cast<size_t>(e.WordFound),
                                                                  static_cast<size_t>(cr - e.WordFound - 1));
    Store(e.DictionaryLine, line);
    Store(e.EntryLineCopy, line);
    const size_t semi = line.find(';');
    if (semi != std::string_view::npos)
        Store(e.FoundHeadword, line.substr(0, semi));
    else
        e.FoundHeadword = Left(line, -1); // a line without ";": the Left of -1 characters faults
    if (line.find(':') == std::string_view::npos) {
        e.WordFound = 0;
        return;
    }
    e.CurrentEntryKey = e.FoundHeadword;
    Store(e.EntryList, semi != std::string_view::npos ? line.substr(semi + 1) : line);
    // The first ":" of the list and whether another follows it.
    const size_t first_colon = e.EntryList.find(':');
    const int colon = first_colon == std::string::npos ? 0 : static_cast<int>(first_colon) + 1;
    const bool several = e.EntryList.find(':', static_cast<size_t>(colon)) != std::string::npos;
    // One entry: its tag is the list's last two characters.
    if (colon >= 3 && colon == Len(e.EntryList) - 1) {
        std::string selector = Right(e.EntryList, 2);
        Fetch_Entry_Translation(e, selector, e.EntryList);
        return;
    }
    e.LookupSpacePos = InStr(e.LookupText, " ");
    // After an article a noun; a word already found to be a past form is a verb.
    if (TargetIs(e, Language::Finnish) && e.SourceIndex > 2) {
        if (holds([&] { return InWordsLower<" a an the ">(e.SourceWords[e.SourceIndex - 2]); })) {
            std::string selector = Holds_Tag(e.EntryList, ":1")   ? ":1"
                                   : Holds_Tag(e.EntryList, ":2") ? ":2"
                                                                  : "";
            if (Fetch_Entry_Translation(e, selector, e.EntryList)) e.WordFound = 1;
            return;
        }
        if (e.Tense > 0) {
            std::string selector = ":3";
            if (Fetch_Entry_Translation(e, selector, e.EntryList)) e.WordFound = 1;
            return;
        }
    }
    if (TargetIs(e, Language::Finnish) && several && InStr(e.LookupText, " ") == 0) {
        if (Choose_English_Entry(e)) return;
    }
    Choose_Entry_Generic(e, Ending, Cut);
}

} // namespace

namespace {

// A search for line end & key & "{" finds exactly the line end that the index names for the key
// when the key holds no line end and no "{".
bool Plain_Pair_Key(std::string_view key) {
    for (const char c : key)
        if (c == '\r' || c == '\n' || c == '{') return false;
    return true;
}

constexpr uint32_t kPairFilterBits = 1 << 16;

uint32_t Pair_Filter_Bit(std::string_view key) {
    const auto at = [&](size_t k) {
        return key.empty() ? 0u : static_cast<uint32_t>(static_cast<unsigned char>(key[k]));
    };
    uint32_t h = static_cast<uint32_t>(key.size()) * 0x9E3779B1u;
    h ^= at(0) * 0x85EBCA77u;
    h ^= at(key.size() / 2) * 0xC2B2AE3Du;
    h ^= at(key.empty() ? 0 : key.size() - 1) * 0x27D4EB2Fu;
    return (h ^ (h >> 16)) & (kPairFilterBits - 1);
}

void Build_User_Pair_Index(UserPairIndex& index, const std::string& pairs) {
    index.text = pairs;
    index.first.clear();
    index.lines.clear();
    index.keys_filter.assign(kPairFilterBits / 64, 0);
    index.built = true;
    const std::string& text = index.text;
    // One pass: from each line end up to the next line end, a "{" first closing a key.
    const auto line_end = [&](size_t k) { return text[k] == '\r' || text[k] == '\n'; };
    size_t k = 0;
    while (k < text.size() && !line_end(k))
        ++k;
    while (k < text.size()) {
        size_t j = k + 1;
        while (j < text.size() && !line_end(j) && text[j] != '{')
            ++j;
        if (j < text.size() && text[j] == '{') {
            const std::string_view key = std::string_view(text).substr(k + 1, j - k - 1);
            index.first.emplace(key, static_cast<int>(k) + 1);
            const uint32_t bit = Pair_Filter_Bit(key);
            index.keys_filter[bit >> 6] |= uint64_t{1} << (bit & 63);
        }
        while (j < text.size() && !line_end(j))
            ++j;
        index.lines.emplace_back(static_cast<uint32_t>(k + 1), static_cast<uint32_t>(j - k - 1));
        k = j;
    }
    const auto line = [&](const std::pair<uint32_t, uint32_t>& l) {
        return std::string_view(text).substr(l.first, l.second);
    };
    std::sort(index.lines.begin(), index.lines.end(),
              [&](const auto& a, const auto& b) { return line(a) < line(b); });
}

const UserPairIndex& User_Pair_Index(Engine& e) {
    UserPairIndex& index = e.UserPairs;
    const unsigned run = e.FixedListsRun;
    // Within a run the pair text stands as the run read it: once built or compared in the run,
    // the index holds for the rest of it.
    if (run != 0 && index.built && index.run == run) return index;
    const std::string& pairs = e.TextParts.get(2);
    if (!index.built || index.text != pairs) Build_User_Pair_Index(index, pairs);
    index.run = run;
    return index;
}

} // namespace

int Find_User_Pair_Line(Engine& e, const std::string& key) {
    // A pair's line starts after a line end, whichever the file has: LF (alone or after CR) or CR.
    const std::string& pairs = e.TextParts.get(2);
    if (pairs.empty()) return 0;
    if (Plain_Pair_Key(key)) {
        const UserPairIndex& index = User_Pair_Index(e);
        const uint32_t bit = Pair_Filter_Bit(key);
        if (!((index.keys_filter[bit >> 6] >> (bit & 63)) & 1)) return 0;
        const auto it = index.first.find(key);
        return it == index.first.end() ? 0 : it->second;
    }
    const int after_lf = InStr(pairs, "\n" + key + "{");
    const int after_cr = InStr(pairs, "\r" + key + "{");
    if (after_lf == 0 || after_cr == 0) return std::max(after_lf, after_cr);
    return std::min(after_lf, after_cr);
}

bool User_Pair_Line_Starts_With(Engine& e, std::string_view prefix) {
    const std::string& pairs = e.TextParts.get(2);
    if (pairs.empty()) return false;
    // A prefix without a line end lies within the line after the line end it follows: the
    // sorted lines hold it at the first line not before it. Anything else is searched for.
    if (prefix.empty() || prefix.find_first_of("\r\n") != std::string_view::npos) {
        const std::string p(prefix);
        return pairs.find("\n" + p) != std::string::npos || pairs.find("\r" + p) != std::string::npos;
    }
    const UserPairIndex& index = User_Pair_Index(e);
    const std::string_view text = index.text;
    const auto it = std::lower_bound(
        index.lines.begin(), index.lines.end(), prefix,
        [&](const auto& l, std::string_view p) { return text.substr(l.first, l.second) < p; });
    return it != index.lines.end() && text.substr(it->first, it->second).starts_with(prefix);
}

namespace {

// The vowels of an ending switched to the other harmony, in its own storage.
void Switch_Vowel_Harmony_In_Place(std::string& out) {
    // Endings are short: their characters are looked at one by one.
    bool back = false;
    for (const char c : out)
        if (c == 'a' || c == 'o' || c == 'u') {
            back = true;
            break;
        }
    for (char& c : out) {
        if (back) {
            if (c == 'a')
                c = '\xE4';
            else if (c == 'o')
                c = '\xF6';
            else if (c == 'u')
                c = 'y';
        } else {
            if (c == '\xE4')
                c = 'a';
            else if (c == '\xF6')
                c = 'o';
            else if (c == 'y')
                c = 'u';
        }
    }
}

} // namespace

std::string Switch_Vowel_Harmony(const std::string& ending) {
    std::string out = ending;
    Switch_Vowel_Harmony_In_Place(out);
    return out;
}

namespace {

// Written out where the look-up sets them: it runs for every word asked about.
[[gnu::always_inline]] inline void Sense_Preferences(Engine& e) {
    // A verb after "to" following a verb and a preposition, unless the caller asked for the
    // noun of a place gone to (goes to school); a noun after a genitive.
    // The class codes' last four characters are compared in place.
    if (e.PreferNominalSense == 0 && holds([&] {
            const std::string& codes = e.ClassCodes;
            return TargetIs(e, Language::Finnish) &
                   (codes.size() >= 4 && std::memcmp(codes.data() + codes.size() - 4, "0390", 4) == 0) &
                   std::as_const(e.TargetWords)[e.TargetIndex - 1] == "to";
        })) {
        e.PreferVerbSense = 1;
        e.PreferNominalSense = 0;
    }
    if (SourceIs(e, Language::English) && TargetIs(e, Language::Finnish) && e.SourceIndex > 2) {
        // The word two back is read in place.
        if (holds([&] {
                const std::string& back = e.SourceWords[e.SourceIndex - 2];
                const size_t n = back.size();
                return (n >= 1 && back[n - 1] == '\'') |
                       (n >= 2 && back[n - 2] == '\'' && back[n - 1] == 's');
            }))
            e.PreferNominalSense = 1;
    }
}

} // namespace

void Set_Sense_Preferences(Engine& e) {
    Sense_Preferences(e);
}

void Look_Up_Word(Engine& e, int& Cut, std::string& Ending) {
    DoEvents(e);
    e.WordFound = 0;
    // Only the name checks below read it, before anything can change the source words.
    const std::string& source = e.SourceWords.get(e.SourceIndex);
    // Names that stay as they are.
    if (May_Be_Fixed_Name(e.LookupKey)) {
        if (const std::string_view name = Untranslated_Name(e.LookupKey); !name.empty()) {
            Write_Fixed(e, std::string(name), cls::ProperNoun);
            DoEvents(e);
            return;
        }
        if (e.LookupKey == kSurnameWord && source == kSurnameCapitalised) {
            Write_Fixed(e, kSurnameCapitalised, cls::ProperNoun);
            DoEvents(e);
            return;
        }
        if (e.LookupKey == kJuniorWord && source == kJuniorWritten) {
            Write_Fixed(e, kJuniorWritten, cls::ProperNoun);
            DoEvents(e);
            return;
        }
    }
    // An English preposition that governs a Finnish case stays in its own slot.
    // The list is the same from one word to the next: the engine's set of its words answers.
    if (ModeEndsIn(e, Language::Finnish) &&
        e.CasePrepositionSet.InList(e.EnglishCasePrepositions, e.LookupKey, e.FixedListsRun))
        Write_Fixed(e, e.LookupKey, cls::Preposition);

    // The cut must leave the first word of a word group whole.
    const size_t blank = e.LookupKey.find(' ');
    if (Len(e.LookupKey) - Cut < (blank == std::string::npos ? 0 : static_cast<int>(blank) + 1)) return;
    if (Ending == "0") Ending.clear();
    e.WordFound = 0;
    e.CurrentEntry.clear();
    std::string second_key;
    // The stem is the key less the cut (a Left of a length never below 0, which raises no fault),
    // read in place; an ending that is the key or the text itself gets the stem held apart.
    std::string_view stem = e.LookupKey;
    if (Cut > 0)
        stem = std::string_view(e.LookupKey.data(), static_cast<size_t>(std::max(0, Len(e.LookupKey) - Cut)));
    std::string stem_apart;
    const bool ending_apart = &Ending != &e.LookupKey && &Ending != &e.LookupText;
    if (!ending_apart) {
        stem_apart = std::string(stem);
        stem = stem_apart;
        e.LookupText = stem_apart + Ending;
    } else {
        // Built in place: the text keeps its storage from one look-up to the next.
        e.LookupText.clear();
        e.LookupText.append(stem);
        if (!Ending.empty()) e.LookupText.append(Ending);
    }
    if (!Ending.empty()) {
        if (SourceIs(e, Language::Finnish)) {
            Switch_Vowel_Harmony_In_Place(Ending);
            second_key.append(stem);
            second_key.append(Ending);
        } else {
            second_key = e.LookupText;
        }
    }
    // The text begins with the stem: a stem read in the key (which the ending is not) of three
    // characters or more without a blank at the first or third gives the text the key's first
    // three letters, and the bucket is the key's.
    const bool key_letters = ending_apart && stem.size() >= 3 && stem[0] != ' ' && stem[2] != ' ';
    if (!key_letters && !Same_First_Three(Trimmed(First_Three(e.LookupText)), First_Three(e.LookupKey)))
        Load_Dictionary_Bucket(e, e.LookupText);
    if (All_Blanks(e.LookupText)) { // nothing but blanks
        DoEvents(e);
        return;
    }
    Sense_Preferences(e);
    if (SourceIs(e, Language::Finnish) && (e.LookupText == "mui" || e.LookupText == "jao")) {
        if (e.LookupText == "mui") {
            e.PluralFlag = 1;
            Write_Fixed(e, "other", cls::Adjective);
        } else {
            Write_Fixed(e, "share", cls::Noun);
        }
        DoEvents(e);
        return;
    }
    if (!Look_Up_User_Pair(e, second_key)) Look_Up_Dictionary(e, second_key, Ending, Cut);
    DoEvents(e);
}

} // namespace ombrix

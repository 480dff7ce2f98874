// Case endings: the Finnish ending of an English preposition put on a noun's stem, and the vowel
// harmony of a suffix.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/en_fi/place_names.h"
#include "rules/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// A letter of the word and the suffix vowel it asks for; a later letter of the list wins, so a
/// back vowel a or o outweighs ä, ö and y, and u counts only alone.
struct HarmonyLetter {
    std::string_view letter;
    std::string_view vowel;
};
constexpr std::array<HarmonyLetter, 6> kHarmonyLetters{{
    {"u", "a"},
    {"y", "\xE4"},
    {"\xE4", "\xE4"},
    {"\xF6", "\xE4"},
    {"a", "a"},
    {"o", "a"},
}};

/// The seasons and the parts of the day: "in" before them is the adessive (talvella, aamulla),
/// as "at night" is (yöllä), not the inessive of a place.
constexpr WordList kSeasonsAndTimesOfDay =
    " talvi kes\xE4 kev\xE4t syksy aamu ilta y\xF6 iltap\xE4iv\xE4 aamup\xE4iv\xE4 ";

/// Finnish nouns of buildings and institutions that "at" puts one inside and "to" takes one into.
constexpr WordList kPlacesOneIsInside =
    " yliopisto koulu sairaala kirjasto ravintola hotelli toimisto museo teatteri kahvila kauppa pankki "
    "kirkko kampaamo apteekki elokuvateatteri puisto kaupunki vankila keitti\xF6 ";

/// The hours of the clock as English number words and the ablative of each, which "at" gives a
/// clock time (at eight: kahdeksalta, at six: kuudelta, not the "kuusi" of the tree).
struct ClockHour {
    std::string_view english;
    std::string_view ablative;
};
constexpr ClockHour kClockHours[] = {
    {"one", "yhdelt\xE4"},          {"two", "kahdelta"},
    {"three", "kolmelta"},          {"four", "nelj\xE4lt\xE4"},
    {"five", "viidelt\xE4"},        {"six", "kuudelta"},
    {"seven", "seitsem\xE4lt\xE4"}, {"eight", "kahdeksalta"},
    {"nine", "yhdeks\xE4lt\xE4"},   {"ten", "kymmenelt\xE4"},
    {"eleven", "yhdelt\xE4toista"}, {"twelve", "kahdeltatoista"},
};

} // namespace

std::string_view Clock_Hour_Ablative(Engine& e) {
    using word_stage::Src;
    const int s = e.SourceIndex;
    std::string word;
    if (!assign(word, [&] { return LCase(Src(e, s)); })) return {};
    const ClockHour* hour = nullptr;
    for (const ClockHour& h : kClockHours)
        if (h.english == word) hour = &h;
    if (hour == nullptr) return {};
    if (holds([&] {
            return (Src(e, s + 1) == " ") & !InWordsLower<" and or ">(Src(e, s + 2)) &
                   !word_stage::IsCasePreposition(e, LCase(Src(e, s + 2)));
        }))
        return {};
    return hour->ablative;
}

bool Is_Place_One_Is_Inside(std::string_view Word) {
    return InWords<kPlacesOneIsInside>(Word);
}

void Attach_Case_Ending(Engine& e, std::string& Word, std::string& Ending, int& Position,
                        std::string& Result) {
    using namespace finnish_forms;
    clear_fault();
    // The ending stands in its list where the preposition's first occurrence stands in the other;
    // a word that is no listed preposition gets the first ending.
    assign(Ending, [&] {
        const int at = InStr(e.EnglishCasePrepositions, " " + LCase(Tgt(e, Position)) + " ");
        const int start = at + 1;
        const int end = InStr(start + 1, e.FinnishCaseEndings, " ");
        return Trim(Mid(e.FinnishCaseEndings, start, end - start));
    });
    // A place name that takes the outer local cases: "in", "to" and "from" give -lla, -lle and
    // -lta (Tampereella, Tampereelle, Tampereelta), in the word's vowel harmony below.
    const bool outer_place = Takes_Outer_Local_Cases(Word);
    if (outer_place) {
        if (Ending == "ssa") Ending = "lla";
        if (Ending == "sta") Ending = "lta";
    }
    // "to" before a name: the illative repeats the name's last vowel (Oulu -> Ouluun)
    if (!outer_place &&
        holds([&] { return (Tgt(e, Position) == "to") & IsCapitalised(Src(e, e.SourceIndex)); })) {
        assign(Result, [&] { return Right(Tgt(e, e.TargetIndex), 1) + "n"; });
        e.InflectionCut = 0;
        return;
    }
    int nominal = kNominalParts;
    Fill_Finnish_Inflection_Table(e, nominal, Word);
    // "at" with a building or an institution one is inside (at the university, at school, at the
    // bank): the inessive, not the adessive of "at" (yliopistossa, koulussa, pankissa)
    if (Ending == "lla" && holds([&] { return LCaseEquals(Tgt(e, Position), "at"); }) &&
        InWords<kPlacesOneIsInside>(Word))
        Ending = "ssa";
    if (Ending == "ssa" && holds([&] { return LCaseEquals(Tgt(e, Position), "in"); }) &&
        Is_Open_Place_Noun(Word))
        Ending = "lla";
    // tie, and words in -ko, take the ablative with l
    if (Ending == "sta" && EndsWith(Word, "tie")) Ending = "lt\xE4";
    if (Ending == "sta" && EndsWith(Word, "ko")) Ending = "lta";
    if (Ending == "ssa" && InWordsLower<kSeasonsAndTimesOfDay>(Word)) Ending = "lla";

    // the ending takes the word's vowel harmony: talossa, kylässä
    Harmonise_Suffix_With_Word(e, Word, Ending, kNominalParts);
    StringSlots& t = e.InflectionTable;
    const int k = e.PluralFlag != 0 ? 6 : 5;
    // "to" after anything but a verb, on a stem in -oi or -öi: the illative (taloihin), not "lle";
    // the plural illative is built on the stem of the illative plural (kyl\xF6ihin beside kyliss\xE4)
    const std::string illative_stem = k == 6 ? Plural_Strong_Stem(t) : t[k];
    if (Ending == "lle" && e.TargetIndex > 4 && Code(e, e.TargetIndex - 4) != code::Verb &&
        (EndsWith(illative_stem, "oi") || EndsWith(illative_stem, "\xF6i"))) {
        t[k] = illative_stem + "hin";
        Result = t[k];
        return;
    }
    if (t[k] == "kyloi" || t[k] == "kyl\xF6i") t[k] = "kyli";
    if (t[k] == "saude") t[k] = "saukse";
    t[k] = Case_Stem(t, k, Ending) + Ending;
    Result = t[k];
}

std::string Singular_Case_Form(Engine& e, std::string Word, std::string Ending) {
    return Case_Form(e, std::move(Word), std::move(Ending), false);
}

std::string Case_Form(Engine& e, std::string Word, std::string Ending, bool plural) {
    using namespace finnish_forms;
    clear_fault();
    int nominal = kNominalParts;
    Fill_Finnish_Inflection_Table(e, nominal, Word);
    std::string form = Word;
    // the illative is the table's own form (kouluun, kouluihin)
    if (Ending.empty()) {
        assign(form, [&] { return Table_Form(e, Word, plural ? 9 : 8); });
        return form;
    }
    Harmonise_Suffix_With_Word(e, Word, Ending, kNominalParts);
    assign(form, [&] {
        return Form_With_Tail(e, Word, Case_Stem(e.InflectionTable, plural ? 6 : 5, Ending) + Ending);
    });
    return form;
}

void Set_Suffix_Vowel_Harmony(Engine&, std::string& Word, std::string& Ending) {
    guarded([&] {
        std::string vowel;
        for (const HarmonyLetter& h : kHarmonyLetters)
            if (InStr(Word, h.letter) > 0) vowel = h.vowel;
        MidSet(Ending, Len(Ending), 1, vowel);
    });
}

} // namespace ombrix

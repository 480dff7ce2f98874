// Fixed word lists (tested with `InWords`) and small tables of the pass's first blocks.
#pragma once

#include "core/literal_lists.h"

#include <string_view>

namespace ombrix::source_pass {

inline constexpr WordList kArticles = " a an the ";
inline constexpr WordList kDoForms = " do does did doing ";
inline constexpr WordList kAuxiliaries = " be was been have has had am were having being is are ";
inline constexpr WordList kKeptPrepositions = " as at in on to of for from upon by ";
inline constexpr WordList kPersonalPronouns = " i you we they he she it ";
inline constexpr WordList kPossessiveDeterminers = " my your our their his her its ";

/// Words of the courts and the police: from them on, the text is read as court language.
inline constexpr WordList kCourtWords = " magistrate magistrates police court courts ";
/// Clock-time marks after the time: morning, afternoon, full hour.
inline constexpr WordList kMorningMarks = " a.m a.m. am ";
inline constexpr WordList kAfternoonMarks = " p.m p.m. pm ";
inline constexpr WordList kFullHourMarks = " o-clock ";
inline constexpr WordList kCountNouns = " count counts ";
inline constexpr WordList kCompassNames = " North South East West ";
inline constexpr WordList kDeterminersBeforeLives = " the their ";
inline constexpr WordList kArticlesBeforeNumber = " a the ";
inline constexpr WordList kPastPeriodWords = " past last previous ";
/// Abbreviations kept as typed, and the two of them that come with a genitive "'s".
inline constexpr WordList kKeptAbbreviations = " US BBC Rev IFS ";
inline constexpr WordList kKeptGenitives = " US's BBC's ";
inline constexpr WordList kTitles = " mr mrs ms sir lord lady ";
inline constexpr WordList kTitlesBeforeSurname = " miss mr mrs ms ";
inline constexpr WordList kArticlesBeforeShot = " a an the another ";

inline constexpr WordList kDecadeQualifiers = " early mid late ";
inline constexpr WordList kBeFormsBeforeOutside = " am is are was were ";
inline constexpr WordList kObjectPronouns = " me you us them him it ";
inline constexpr WordList kOrdinalEndings = " st nd rd th ";
inline constexpr WordList kRomanNumerals = " vol ii iii iv v vi vii viii ix x xx ";
inline constexpr WordList kTitlesBeforeName = " mr mrs ms ";
inline constexpr WordList kQuestionWords = " what where when how why who ";
/// Forms of the verbs of going somewhere, after which "home" is where to (go home -> kotiin), and
/// of staying or being, after which it is where (stay home -> kotona).
inline constexpr WordList kMotionVerbForms =
    " go goes went gone going come comes came coming get gets got getting walk walks walked walking "
    "drive drives drove driven driving run runs ran running return returns returned returning hurry "
    "hurries hurried hurrying fly flies flew flown flying travel travels travelled traveled travelling "
    "rush rushes rushed rushing ride rides rode riding cycle cycles cycled cycling ";
inline constexpr WordList kStayVerbForms = " stay stays stayed staying am is are was were be been being ";

/// A possessive pronoun after "of" and the determiner that takes the noun's place.
struct PossessivePronoun {
    std::string_view pronoun;
    std::string_view determiner;
};
inline constexpr PossessivePronoun kPossessivePronouns[] = {
    {"mine", "my"}, {"yours", "your"}, {"ours", "our"}, {"theirs", "their"}, {"hers", "her"},
};

/// A possessive determiner after "have" and its Finnish genitive.
struct HavePossessive {
    std::string_view determiner;
    std::string_view genitive;
};
inline constexpr HavePossessive kHavePossessives[] = {
    {"my", "minun"},     {"your", "sinun"},   {"our", "meid\xE4n"}, {"their", "heid\xE4n"},
    {"his", "h\xE4nen"}, {"her", "h\xE4nen"}, {"its", "sen"},
};

/// A day's genitive and its Finnish adjective.
struct DayGenitive {
    std::string_view english;
    std::string_view finnish;
};
inline constexpr DayGenitive kDayGenitives[] = {
    {"yesterday's", "eilisp\xE4iv\xE4inen"},
    {"today's", "t\xE4m\xE4np\xE4iv\xE4inen"},
    {"tomorrow's", "huomisp\xE4iv\xE4inen"},
};

/// A time noun that a determiner before it makes an adverbial of time: "every day" (joka päivä),
/// "all night" (koko yön), "last week" (viime viikolla), "next summer" (ensi kesänä).
struct TimeNoun {
    std::string_view english;
    /// The case ending (back vowels) after "last" and "next"; "" where they make no adverbial.
    std::string_view after_last_or_next;
    /// A part of the day: after "yesterday", "today" or "tomorrow" it takes the adessive
    /// (eilen illalla).
    bool part_of_day;
};
inline constexpr TimeNoun kTimeNouns[] = {
    {"day", "", false},        {"morning", "na", true},  {"afternoon", "na", true},
    {"evening", "na", true},   {"night", "na", true},    {"week", "lla", false},
    {"weekend", "na", false},  {"month", "na", false},   {"year", "na", false},
    {"summer", "na", false},   {"winter", "na", false},  {"spring", "na", false},
    {"autumn", "na", false},
};
/// The day adverbs that a part of the day after them joins.
inline constexpr WordList kDayAdverbs = " yesterday today tomorrow ";

/// A source word rewritten for the later stages, with the tense or number it carries.
struct SourceRewrite {
    std::string_view word; ///< as typed
    std::string_view replacement;
    int tense;  ///< `Tense` to set, 0 for none
    int plural; ///< 1 sets `PluralFlag`
};
inline constexpr SourceRewrite kSourceRewrites[] = {
    {"overseen", "oversee", 2, 0},
    {"oversaw", "oversee", 1, 0},
    {"ups", "raises", 0, 0},
    {"upped", "raised", 0, 0},
    {"GP", "general practitioner", 0, 0},
    {"NI", "national insurance", 0, 0},
    {"MoD", "ministry of defence", 0, 0},
    {"Met", "metropolitan", 0, 0},
    {"University", "university", 0, 0},
    {"PCs", "PC", 0, 1},
};

} // namespace ombrix::source_pass

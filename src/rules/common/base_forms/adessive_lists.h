// The word lists of the adessive (-lla/-llä) analysis: word endings that decide the English
// preposition, vehicles, and the words that take "with".
#pragma once

#include <string_view>

namespace ombrix::base_forms {

/// An ending of the adessive word itself (its last `n` characters as typed, a blank-delimited
/// list) and the preposition it calls for.
struct AdessiveEnding {
    int n;
    std::string_view list;
    const char* preposition;
};

/// Endings tested in this order before the dictionary form is looked at: lakes, seasons and
/// moves ("in"), roads ("on"), waters and places ("in"), and two endings that take "by".
inline constexpr AdessiveEnding kPlaceEndings[] = {
    {8, " j\xE4rvell\xE4 kaudella k\xE4ydell\xE4 ", "in"},
    {6, " teill\xE4 ", "on"},
    {7, " vesill\xE4 ", "in"},
    {6,
     " noilla ueilla opalla \xF6p\xE4ll\xE4 neill\xE4 neilla reilla reill\xE4 st\xF6ll\xE4 stolla "
     "k\xF6ill\xE4 "
     "koilla ",
     "in"},
    {5, " dell\xE4 della m\xE4ll\xE4 malla l\xE4ll\xE4 lalla eella eell\xE4 ", "in"},
    {5, " v\xE4ll\xE4 valla ", "by"},
};

/// Plural and instrument endings that take "with", tested after the dictionary form "meri".
inline constexpr AdessiveEnding kInstrumentEndings[] = {
    {5, " oilla \xF6ill\xE4 rell\xE4 rella lill\xE4 lilla mill\xE4 milla eilla eill\xE4 eill\xE4 ", "with"},
};

/// Dictionary forms of vehicles: one travels "by" them.
inline constexpr std::string_view kVehicles = " auto juna lentokone laiva helikopteri ";

/// Last eight letters of adessive words that are instruments ("with gas", "with a pipe").
inline constexpr std::string_view kInstrumentEndingsLong = " kaasulla putkella raudalla eitsell\xE4 ";

/// Whole adessive words that are instruments.
inline constexpr std::string_view kInstrumentWords = " alennuksilla nyrkill\xE4 vaijerilla haulikolla ";

} // namespace ombrix::base_forms

// The first stretch of the nominal override rules: single words and endings whose principal parts
// the paradigm lists get wrong (rae, muu, leveä, -ava, -airas, -apaus, nato, -ausi, -ikä ...).
#pragma once

#include "rules/en_fi/forms/inflection_table.h"

#include <array>

namespace ombrix::finnish_forms {

// clang-format off
inline constexpr std::array<Row, 14> kNominalOverrides1{{
    // rae -> rakeen, rakeita (only when no list ending took it)
    {WordTest::IsExactly, "rae",
     {{{1, "raen"}, {2, "rakeiden"}, {3, "raet"}, {4, "rakeita"}, {5, "rae"}, {6, "rakei"},
       {7, "raetta"}, {8, "rakeen"}, {9, "rakeisiin"}}},
     3, true, true},
    // muu and words in -muu -> muun, muita, muuhun
    {WordTest::Ends, "muu",
     {{{1, "muun"}, {2, "muiden"}, {3, "muut"}, {4, "muita"}, {5, "muu"}, {6, "mui"}, {7, "muuta"},
       {8, "muuhun"}, {9, "muihin"}}},
     3, true, true},
    // leveä -> leveän, leveitä; the nominative plural stays as derived
    {WordTest::Ends, "leve\xE4",
     {{{1, "ve\xE4n"}, {2, "veiden"}, {4, "veit\xE4"}, {5, "ve\xE4"}, {6, "vei"}, {7, "ve\xE4\xE4"},
       {8, "ve\xE4\xE4n"}, {9, "veihin"}}},
     3, true},
    // -ava, -ävä: illative plural in -iin
    {WordTest::Ends, "ava", {{{9, "aviin"}}}},
    {WordTest::Ends, "\xE4v\xE4", {{{9, "\xE4viin"}}}},
    // -lija: partitive lijaa
    {WordTest::Ends, "lija", {{{7, "lijaa"}}}},
    // -veri: partitive plural vereita
    {WordTest::Ends, "veri", {{{4, "vereita"}}}},
    // -paus: partitive pausta
    {WordTest::Ends, "paus", {{{7, "pausta"}}}},
    // -airas: sairaan, sairaita, sairaaseen
    {WordTest::Ends, "airas",
     {{{1, "raan"}, {2, "raiden"}, {4, "raita"}, {5, "raa"}, {6, "rai"}, {7, "rasta"},
       {8, "raaseen"}, {9, "raisiin"}}}},
    // -apaus: stems in -pauks-
    {WordTest::Ends, "apaus", {{{5, "paukse"}, {6, "pauksi"}}}},
    // Nato: Naton, Natoon
    {WordTest::IsAnyCase, "nato", {{{1, "aton"}, {8, "atoon"}}}},
    // -ausi: the singular stem in -aude-, the plural one in -ausi- (kaudessa, kausissa)
    {WordTest::Ends, "ausi", {{{5, "aude"}, {6, "ausi"}}}},
    // -ikä (ikä, reikä, elinikä): the k goes in the weak grade (iän, reiässä, reiissä)
    {WordTest::Ends, "ik\xE4",
     {{{1, "i\xE4n"}, {2, "ikien"}, {3, "i\xE4t"}, {4, "iki\xE4"}, {5, "i\xE4"}, {6, "ii"},
       {7, "ik\xE4\xE4"}, {8, "ik\xE4\xE4n"}, {9, "ikiin"}}},
     3, true},
    // after a vowel the two i of the plural stem meet across syllables: rei'issä
    {WordTest::Ends, "eik\xE4", {{{6, "i'i"}}}, 3},
}};
// clang-format on

} // namespace ombrix::finnish_forms

// The third stretch of the nominal override rules, from -hnas to -mättä. Every row is tested; a
// later row's tail replaces an earlier one's (vesi ends with vesiin after -vesi wrote esiin). Only
// the rows that say so set the cut; the others go with the one the rest of the fill leaves.
#pragma once

#include "rules/en_fi/forms/inflection_table.h"

#include <array>

namespace ombrix::finnish_forms {

// clang-format off
/// From -hnas to luku: -as and -us nouns, -nen adjectives, whole words with their own stems.
inline constexpr std::array<Row, 51> kNominalOverrides3ToMpi{{
    {WordTest::Ends, "hnas", {{{1, "naan"}, {4, "naita"}, {8, "naaseen"}, {9, "naisiin"}}}},
    {WordTest::Ends, "pyr\xE4", {{{2, "yr\xF6iden"}, {4, "yr\xF6it\xE4"}, {9, "yr\xF6ihin"}}}},
    {WordTest::Ends, "hnaus",
     {{{1, "nauden"}, {2, "nauksien"}, {7, "nautta"}, {8, "nauteen"}, {9, "nauksiin"}}}},
    {WordTest::Ends, "pakka", {{{2, "akoiden"}, {4, "akoita"}}}},
    {WordTest::Ends, "artneri", {{{4, "nereita"}, {7, "neria"}}}},
    {WordTest::Ends, "pila", {{{2, "iloiden"}, {4, "iloita"}}}},
    {WordTest::Ends, "vesi", {{{9, "esiin"}}}},
    {WordTest::Ends, "dunta", {{{2, "untojen"}, {4, "untoja"}, {9, "untoihin"}}}},
    {WordTest::Ends, "ultti", {{{4, "ltteja"}, {7, "lttia"}}}},
    {WordTest::Ends, "perhe", {{{6, "erhei"}}}},
    {WordTest::Ends, "ppale", {{{9, "paleisiin"}}}},
    {WordTest::Ends, "umala", {{{2, "malien"}, {4, "malia"}, {9, "maliin"}}}},
    {WordTest::Ends, "kulta", {{{7, "ultaa"}}}},
    {WordTest::Ends, "arjous", {{{3, "joukset"}, {5, "joukse"}}}},
    {WordTest::Ends, "rve\xE4",
     {{{1, "rve\xE4n"}, {2, "rveiden"}, {3, "rve\xE4"}, {4, "rveit\xE4"}, {5, "rve\xE4"}, {6, "rvei"},
       {7, "rve\xE4\xE4"}, {8, "rve\xE4\xE4n"}, {9, "rveihin"}}}, 4},
    {WordTest::Ends, "muori",
     {{{1, "uorin"}, {2, "uorien"}, {3, "uorit"}, {4, "uoreja"}, {5, "uori"}, {6, "uorei"}, {7, "uoria"},
       {8, "uoriin"}, {9, "uoreihin"}}}},
    {WordTest::Ends, "aisa", {{{2, "aisojen"}, {4, "aisoja"}, {9, "aisoihin"}}}},
    {WordTest::Ends, "leija", {{{2, "eijojen"}, {4, "eijoja"}}}},
    {WordTest::Ends, "apseli", {{{4, "seleja"}, {7, "selia"}}}},
    {WordTest::Ends, "uiske", {{{4, "iskeit\xE4"}, {7, "iskett\xE4"}}}},
    {WordTest::Ends, "rata", {{{1, "adan"}}}},
    {WordTest::Ends, "inta", {{{6, "innoi"}}}},
    {WordTest::IsAnyCase, "palkka", {{{6, "lkoi"}}}},
    {WordTest::IsAnyCase, "viisi", {{{7, "iit\xE4"}}}},
    {WordTest::Ends, "kohta", {{{7, "ohtaa"}}}},
    {WordTest::Ends, "ainen", {{{1, "sen"}}}},
    {WordTest::Ends, "\xE4inen", {{{1, "sen"}}}},
    {WordTest::Ends, "pari",
     {{{1, "parin"}, {2, "parien"}, {3, "parit"}, {4, "pareja"}, {5, "pari"}, {6, "parei"}, {7, "paria"},
       {8, "pariin"}, {9, "pareihin"}}}},
    {WordTest::IsAnyCase, "presidentti", {{{7, "nttia"}}}},
    {WordTest::IsAnyCase, "\xE4\xE4ri", {{{2, "\xE4\xE4rten"}}}},
    {WordTest::IsAnyCase, "vesi", {{{9, "vesiin"}}}},
    {WordTest::IsAnyCase, "sata", {{{1, "adan"}, {5, "ada"}, {6, "adoi"}}}},
    {WordTest::IsAnyCase, "laaja", {{{4, "aajoja"}}}},
    {WordTest::IsAnyCase, "suhde", {{{4, "hteita"}, {7, "hdetta"}}}},
    {WordTest::IsAnyCase, "rae", {{{4, "rakeita"}}}},
    {WordTest::Ends, "asukas", {{{6, "kkai"}}}},
    {WordTest::Ends, "neet", {{{5, "nee"}, {6, "nei"}}}},
    {WordTest::Ends, "unto", {{{6, "nnoi"}}}},
    {WordTest::Ends, "poika", {{{6, "oji"}}}},
    {WordTest::Ends, "love", {{{1, "oven"}, {2, "ovien"}}}},
    {WordTest::Ends, "ainti", {{{4, "inteja"}, {7, "intia"}}}},
    {WordTest::Ends, "utti", {{{4, "tteja"}, {7, "ttia"}}}},
    {WordTest::Ends, "ointi", {{{4, "inteja"}, {7, "intia"}}}},
    {WordTest::Ends, "urismi", {{{4, "ismeja"}, {7, "ismia"}}}},
    {WordTest::Ends, "huone", {{{6, "onei"}}}},
    {WordTest::Ends, "toiminta", {{{1, "innan"}}}},
    {WordTest::Ends, "kunta", {{{6, "unni"}}}},
    {WordTest::Ends, "nite",
     {{{1, "itteen"}, {2, "itteiden"}, {4, "itett\xE4"}, {5, "ittee"}, {6, "ittei"}, {7, "itteit\xE4"},
       {8, "itteeseen"}, {9, "itteisiin"}}}},
    {WordTest::IsAnyCase, "monta",
     {{{1, "onen"}, {2, "onein"}, {3, "onet"}, {4, "onia"}, {5, "one"}, {6, "oni"}, {7, "onta"},
       {8, "oneen"}, {9, "oniin"}}}},
    {WordTest::Ends, "lanko", {{{5, "anko"}}}},
    {WordTest::IsAnyCase, "luku", {{{6, "luvui"}}}},
}};

/// From -ampere to -osentti.
inline constexpr std::array<Row, 6> kNominalOverrides3ToMinen{{
    {WordTest::Ends, "ampere", {{{4, "erea"}, {5, "eree"}, {6, "eree"}}}},
    {WordTest::Ends, "arkka", {{{4, "rkkoja"}, {7, "rkkaa"}}}},
    {WordTest::Ends, "korea", {{{2, "rean"}, {6, "rea"}}}},
    {WordTest::Ends, "porras", {{{1, "rtaan"}}}},
    {WordTest::Ends, "urkki", {{{4, "rkkeja"}, {7, "rkkia"}}}},
    {WordTest::Ends, "osentti", {{{4, "nteja"}, {7, "ntia"}}}},
}};

/// From -äminen to -vuosi.
inline constexpr std::array<Row, 8> kNominalOverrides3ToLlinen{{
    {WordTest::Ends, "\xE4minen", {{{4, "si\xE4"}, {7, "st\xE4"}}}},
    {WordTest::IsExactly, "henkil\xF6", {{{4, "il\xF6it\xE4"}}}},
    {WordTest::IsExactly, "piste", {{{4, "istett\xE4"}}}},
    {WordTest::IsExactly, "meri", {{{4, "meri\xE4"}, {7, "mert\xE4"}}}},
    {WordTest::Ends, "rampi", {{{1, "amman"}, {3, "ammat"}}}},
    {WordTest::Ends, "mutteri", {{{4, "ereita"}, {7, "eria"}}}},
    {WordTest::Ends, "kev\xE4t", {{{5, "ev\xE4i"}, {6, "ev\xE4i"}}}},
    {WordTest::Ends, "vuosi", {{{6, "uotei"}}}},
}};

/// From -onen to -raide.
inline constexpr std::array<Row, 4> kNominalOverrides3ToRata{{
    {WordTest::Ends, "onen", {{{4, "sia"}, {7, "sta"}}}},
    {WordTest::Ends, "attinen", {{{4, "sia"}, {7, "sta"}}}},
    {WordTest::Ends, "unki", {{{4, "nkeja"}, {7, "nkia"}}}},
    {WordTest::Ends, "raide", {{{6, "aitei"}}}},
}};

/// From -skas to -nnite.
inline constexpr std::array<Row, 24> kNominalOverrides3ToMatta{{
    {WordTest::Ends, "skas",
     {{{1, "kaan"}, {2, "kaiden"}, {3, "kas"}, {4, "kaita"}, {5, "kaa"}, {6, "kai"}, {7, "kaista"},
       {8, "kaaseen"}, {9, "kaasiin"}}}},
    {WordTest::IsAnyCase, "oma",
     {{{1, "oman"}, {2, "omien"}, {5, "oma"}, {6, "omi"}, {8, "omaan"}, {9, "omiin"}}}, 3},
    {WordTest::IsAnyCase, "suuri", {{{4, "uuria"}}}},
    {WordTest::Ends, "kymmenen", {{{3, "net"}, {4, "ni\xE4"}, {5, "ne"}, {6, "ne"}}}},
    {WordTest::Ends, "yst\xE4v\xE4", {{{9, "\xE4viin"}}}},
    {WordTest::Ends, "suhde", {{{4, "hteita"}, {7, "hdetta"}}}},
    {WordTest::Ends, "antti", {{{7, "nttia"}}}},
    {WordTest::Ends, "binetti", {{{4, "tteja"}, {7, "ttia"}}}},
    {WordTest::IsExactly, "korut", {{{1, "rujen"}, {2, "rujen"}}}},
    {WordTest::Ends, "osti", {{{4, "steja"}, {7, "stia"}}}},
    {WordTest::Ends, "ulppa", {{{6, "lpi"}}}},
    {WordTest::Ends, "luoto", {{{6, "uodoi"}}}},
    {WordTest::Ends, "mpi", {{{9, "mpiin"}}}},
    {WordTest::IsAnyCase, "poliisi", {{{4, "iiseja"}, {7, "iisia"}}}},
    {WordTest::IsAnyCase, "lis\xE4", {{{7, "is\xE4\xE4"}}}},
    {WordTest::IsAnyCase, "vantaa", {{{1, "taan"}, {5, "taa"}, {6, "taa"}}}},
    {WordTest::IsExactly, "lis\xE4\xE4", {{{4, "is\xE4\xE4"}, {7, "is\xE4\xE4"}}}},
    {WordTest::Ends, "muoto", {{{6, "uodoi"}}}},
    {WordTest::Ends, "antsi", {{{4, "antseja"}, {7, "antsia"}}}},
    {WordTest::IsAnyCase, "lahti", {{{5, "ahde"}, {6, "ahti"}}}},
    {WordTest::Ends, "koti", {{{5, "kodi"}, {6, "kodei"}}}},
    {WordTest::Ends, "patsas",
     {{{1, "saan"}, {2, "saiden"}, {3, "sat"}, {4, "saita"}, {5, "saa"}, {6, "sai"}, {7, "sasta"},
       {8, "saaseen"}, {9, "saisiin"}}}},
    {WordTest::Ends, "aeli", {{{4, "eleja"}, {7, "elisia"}}}},
    {WordTest::Ends, "nnite", {{{4, "nniteit\xE4"}, {7, "nnitett\xE4"}}}},
}};

/// From -matta to -mättä: the -matta, -aivas and -mättä words set the cut their tails are
/// written for.
inline constexpr std::array<Row, 5> kNominalOverrides3FromMatta{{
    {WordTest::Ends, "matta",
     {{{1, "attaman"}, {2, "attamien"}, {3, "attamat"}, {4, "attamia"}, {5, "attama"}, {6, "attami"},
       {7, "attamaa"}, {8, "attamaan"}, {9, "attamiin"}}}, 4},
    {WordTest::IsAnyCase, "lupa", {{{6, "luvi"}}}},
    {WordTest::IsAnyCase, "katu", {{{6, "adui"}}}},
    {WordTest::Ends, "aivas",
     {{{1, "ivaan"}, {2, "ivaiden"}, {3, "ivaat"}, {4, "ivaita"}, {5, "iva"}, {6, "ivai"}, {7, "ivasta"},
       {8, "ivaaseen"}, {9, "ivaasiin"}}}, 4},
    {WordTest::Ends, "m\xE4tt\xE4",
     {{{1, "\xE4tt\xE4m\xE4n"}, {2, "\xE4tt\xE4mien"}, {3, "\xE4tt\xE4m\xE4t"}, {4, "\xE4tt\xE4mi\xE4"},
       {5, "\xE4tt\xE4m\xE4"}, {6, "\xE4tt\xE4mi"}, {7, "\xE4tt\xE4m\xE4\xE4"}, {8, "\xE4tt\xE4m\xE4\xE4n"},
       {9, "\xE4tt\xE4miin"}}}, 4},
}};
// clang-format on

} // namespace ombrix::finnish_forms

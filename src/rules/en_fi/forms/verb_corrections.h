// Corrections of the verb principal parts for single verbs and verb endings that the verb list
// gets wrong, in list order; the rules between the three tables are code in the verb path.
#pragma once

#include "rules/en_fi/forms/inflection_table.h"

#include <array>

namespace ombrix::finnish_forms {

// clang-format off
/// Before the plural-only form of antaa.
inline constexpr std::array<Row, 8> kVerbCorrections1{{
    // -ähteä: participles in -htenyt
    {WordTest::Ends, "\xE4hte\xE4", {{{4, "htenyt"}, {5, "hteneet"}}}},
    // -ietää: past tiesi
    {WordTest::Ends, "iet\xE4\xE4", {{{2, "iesi"}}}},
    {WordTest::IsAnyCase, "halua", {{{1, "alua"}, {2, "alusi"}}}},
    // -ttaa, -ttää: passive past -tettiin
    {WordTest::Ends, "ttaa", {{{6, "tettiin"}}}},
    {WordTest::Ends, "tt\xE4\xE4", {{{6, "tettiin"}}}},
    // katoa: participle kadonnut
    {WordTest::IsAnyCase, "katoa", {{{4, "adonnut"}, {5, "adonneet"}}}},
    // joutua: past joutui
    {WordTest::IsAnyCase, "joutua", {{{2, "udui"}}}},
    // antaa: past antoi (the -ntaa verbs of the list take -nsi)
    {WordTest::IsAnyCase, "antaa", {{{2, "ntoi"}}}},
}};

/// Between the plural-only form of antaa and the participles of -da, -dä verbs.
inline constexpr std::array<Row, 29> kVerbCorrections2{{
    // luvata, tavata: lupaa, tapaa
    {WordTest::IsAnyCase, "luvata", {{{1, "paa"}, {2, "pasi"}, {7, "paisi"}}}},
    {WordTest::IsAnyCase, "tavata", {{{1, "paa"}, {2, "pasi"}, {7, "paisi"}}}},
    // kaivata: kaipaa
    {WordTest::Ends, "kaivata", {{{1, "ipaa"}, {2, "ipasi"}, {4, "ivannut"}, {6, "ivattiin"}}}},
    // -ijyä
    {WordTest::Ends, "ijy\xE4",
     {{{1, "ijy"}, {2, "ijyi"}, {3, "ijytty"}, {4, "ijynyt"}, {5, "ijyneet"}, {6, "ijyttiin"},
       {7, "ijyisi"}}}},
    // -retä
    {WordTest::Ends, "ret\xE4",
     {{{1, "retse"}, {2, "resi"}, {3, "retty"}, {4, "rennyt"}, {5, "renneet"}, {6, "rettiin"},
       {7, "retisi"}}}},
    // -entää: present stem -nnä
    {WordTest::Ends, "ent\xE4\xE4", {{{1, "nn\xE4"}}}},
    // -aittaa: past -aittoi
    {WordTest::Ends, "aittaa", {{{2, "ttoi"}}}},
    // täytyä: täytyy, täytyi
    {WordTest::IsExactly, "t\xE4yty\xE4", {{{1, "yty"}, {2, "ytyi"}}}},
    // tietää: tiesi
    {WordTest::IsAnyCase, "tiet\xE4\xE4", {{{2, "iesi"}}}},
    // passive past -tuttiin, -tyttiin -> -tettiin
    {WordTest::PassiveIs, "tuttiin", {{{6, "tettiin"}}}},
    {WordTest::PassiveIs, "tyttiin", {{{6, "tettiin"}}}},
    // -pestä: pestiin
    {WordTest::Ends, "pest\xE4", {{{6, "estiin"}}}},
    // -ämpiä
    {WordTest::Ends, "\xE4mpi\xE4",
     {{{1, "mpi"}, {2, "mpisi"}, {3, "mmitty"}, {4, "mpinyt"}, {5, "mpineet"}, {6, "mmittiin"},
       {7, "mpisi"}}},
     4},
    // makaa: its stem and the participle maannut
    {WordTest::IsExactly, "makaa", {{{1, "akaa"}, {4, "aannut"}}}},
    // vaihtaa: vaihtoi
    {WordTest::IsExactly, "vaihtaa", {{{2, "htoi"}}}},
    // -vetä: present stem -vene
    {WordTest::Ends, "vet\xE4", {{{1, "vene"}}}},
    // -tella, -tellä
    {WordTest::Ends, "tella", {{{4, "tellut"}, {7, "ttelisi"}}}},
    {WordTest::Ends, "tell\xE4", {{{7, "ttelisi"}}}},
    // alkaa: the weak present stem ala (alan, alamme, ala!), as its list entry has it
    {WordTest::IsExactly, "alkaa", {{{1, "ala"}}}},
    // -tympiä
    {WordTest::Ends, "tympi\xE4",
     {{{1, "mmin"}, {2, "mpi"}, {3, "mpitty"}, {4, "mpinyt"}, {5, "mpineet"}, {6, "mmittiin"},
       {7, "mpisi"}}}},
    // -mella
    {WordTest::Ends, "mella",
     {{{1, "mele"}, {2, "meli"}, {3, "meltu"}, {4, "mellut"}, {5, "melleet"}, {6, "meltiin"},
       {7, "melisi"}}}},
    // irrota
    {WordTest::IsExactly, "irrota",
     {{{1, "rtoa"}, {2, "rtosi"}, {3, "rotaisi"}, {4, "rronnut"}, {5, "rroneet"}, {6, "rrottiin"},
       {7, "rtoaisi"}}}},
    // -ittua: passive past -tuttiin
    {WordTest::Ends, "ittua", {{{6, "tuttiin"}}}},
    // -rella: passive participle -reltu
    {WordTest::Ends, "rella", {{{3, "reltu"}}}},
    // -rantaa, -lahtaa: pasts -ransi, -lahti
    {WordTest::Ends, "rantaa", {{{2, "nsi"}}}},
    {WordTest::Ends, "lahtaa", {{{2, "hti"}}}},
    // katoa: katosi
    {WordTest::IsExactly, "katoa", {{{2, "atosi"}}}},
    // -idata: present stem -itaa
    {WordTest::Ends, "idata", {{{1, "taa"}, {2, "tasi"}, {7, "taisi"}}}},
    // -loa: participle -lullut
    {WordTest::Ends, "loa", {{{4, "ullut"}}}},
}};

/// After the participles of -da, -dä verbs; the last row ends the verb path.
inline constexpr std::array<Row, 8> kVerbCorrections3{{
    // -rvetä: present stem -rveä
    {WordTest::Ends, "rvet\xE4", {{{1, "rve\xE4"}}}},
    // -aapua: present stem -aapu
    {WordTest::Ends, "aapua", {{{1, "apu"}}}},
    // ladata: lataa
    {WordTest::IsAnyCase, "ladata", {{{1, "taa"}, {2, "tasi"}, {7, "taisi"}}}},
    // -entaa: past -ensi
    {WordTest::Ends, "entaa", {{{2, "nsi"}}}},
    // -stella
    {WordTest::Ends, "stella", {{{4, "stellut"}, {7, "stelisi"}}}},
    // ruveta: rupesi
    {WordTest::IsExactly, "ruveta", {{{2, "pesi"}}}},
    // uhata: uhkaa
    {WordTest::IsExactly, "uhata", {{{1, "uhkaa"}}}},
    // -gaista
    {WordTest::Ends, "gaista",
     {{{1, "kaise"}, {2, "kaisi"}, {3, "gaisisi"}, {4, "gaissut"}, {5, "gaisseet"}, {6, "gaistiin"},
       {7, "gaisisi"}}},
     6},
}};
// clang-format on

} // namespace ombrix::finnish_forms

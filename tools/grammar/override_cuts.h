// Word endings that the program's nominal override rules name, with the cut their tails are
// written for: the ending lists must give words with these endings that cut.
#pragma once

namespace ombrix::grammar {

/// An ending and the number of final letters that the rules' tails replace.
struct OverrideCut {
    const char32_t* ending;
    int cut;
};

/// Nominal endings. Whole words are named by the ending that gives them their cut (ministeri by
/// -teri, lisä, katu); the -nen rules write tails that replace "nen".
inline constexpr OverrideCut kOverrideCuts[] = {
    {U"aava", 4},    {U"aeli", 3},   {U"ailma", 4},    {U"aines", 4},    {U"ainti", 4},   {U"airas", 3},
    {U"aisa", 4},    {U"aisin", 4},  {U"aivas", 4},    {U"aketti", 4},   {U"akka", 4},    {U"akkaus", 4},
    {U"allis", 4},   {U"alue", 4},   {U"ampere", 3},   {U"anija", 4},    {U"ankki", 4},   {U"anssi", 4},
    {U"antti", 4},   {U"apaus", 4},  {U"aperi", 4},    {U"apseli", 4},   {U"arava", 3},   {U"arjous", 4},
    {U"arkka", 4},   {U"arssi", 4},  {U"artneri", 4},  {U"asukas", 3},   {U"atinta", 4},  {U"atteri", 3},
    {U"auma", 4},    {U"auppa", 4},  {U"ausi", 4},     {U"auste", 4},    {U"ava", 3},     {U"binetti", 3},
    {U"dunta", 4},   {U"eeraus", 4}, {U"hiili", 4},    {U"hkera", 3},    {U"hnas", 3},    {U"hnaus", 4},
    {U"huone", 3},   {U"iikka", 4},  {U"inikka", 4},   {U"inta", 4},     {U"ipale", 4},   {U"ipuu", 4},
    {U"irtaus", 4},  {U"junta", 4},  {U"kevät", 4},    {U"kilö", 3},     {U"kinta", 4},   {U"kintä", 3},
    {U"kkaus", 4},   {U"kkene", 3},  {U"kohta", 4},    {U"korea", 3},    {U"koti", 4},    {U"kulta", 4},
    {U"kunta", 4},   {U"kuori", 4},  {U"kydi", 4},     {U"kymmenen", 3}, {U"lakka", 4},   {U"lanko", 4},
    {U"lava", 3},    {U"leija", 4},  {U"lija", 4},     {U"love", 3},     {U"luomi", 4},   {U"luoto", 4},
    {U"lusta", 4},   {U"lvaus", 4},  {U"matta", 4},    {U"miikka", 4},   {U"minta", 4},   {U"mpi", 3},
    {U"mpäri", 3},   {U"munta", 4},  {U"muori", 4},    {U"muoto", 4},    {U"muovi", 4},   {U"mutka", 3},
    {U"mutteri", 3}, {U"mättä", 4},  {U"neet", 4},     {U"neva", 3},     {U"nite", 3},    {U"normi", 4},
    {U"oida", 4},    {U"ointi", 4},  {U"oksa", 3},     {U"olari", 3},    {U"orvaus", 4},  {U"osentti", 4},
    {U"osti", 3},    {U"otelli", 4}, {U"overi", 4},    {U"pakka", 4},    {U"pakkaus", 4}, {U"pari", 4},
    {U"patsas", 3},  {U"paus", 4},   {U"perhe", 4},    {U"pila", 3},     {U"poika", 4},   {U"porras", 4},
    {U"ppale", 4},   {U"ppula", 4},  {U"projekti", 4}, {U"pyrä", 3},     {U"raaja", 4},   {U"raava", 4},
    {U"raide", 4},   {U"rakka", 4},  {U"rampi", 4},    {U"rata", 3},     {U"rjous", 4},   {U"rtaus", 4},
    {U"ruste", 4},   {U"rveä", 4},   {U"saava", 4},    {U"selkä", 3},    {U"skas", 3},    {U"ston", 3},
    {U"suhde", 3},   {U"sänky", 4},  {U"taito", 4},    {U"tava", 4},     {U"teys", 4},    {U"toiminta", 4},
    {U"torvi", 4},   {U"tuote", 3},  {U"tuva", 3},     {U"tävä", 4},     {U"uaari", 4},   {U"uhelin", 4},
    {U"uiske", 4},   {U"ukki", 3},   {U"ulppa", 4},    {U"ultti", 4},    {U"uma", 3},     {U"umala", 4},
    {U"umppa", 3},   {U"unki", 3},   {U"unkki", 4},    {U"unto", 3},     {U"urismi", 4},  {U"urkka", 4},
    {U"urkki", 4},   {U"urssi", 4},  {U"utti", 3},     {U"valta", 4},    {U"vanha", 4},   {U"veri", 4},
    {U"vesi", 3},    {U"voima", 4},  {U"vuosi", 4},    {U"yllis", 4},    {U"yrkkä", 3},   {U"ystävä", 3},
    {U"ytön", 3},    {U"ärkeä", 4},  {U"ävä", 3},      {U"teri", 4},     {U"lisä", 3},    {U"katu", 3},
    {U"ainen", 3},   {U"äinen", 3},  {U"attinen", 3},  {U"äminen", 3},   {U"llinen", 3},  {U"otinen", 3},
    {U"utinen", 3},  {U"onen", 3},   {U"minen", 3},
};

/// Place names whose endings the nominal override rules name and no dictionary headword has
/// (Tampere for -ampere): the generator derives them with the dictionary's words, so that the
/// lists give their endings the cut the rules are written for.
inline constexpr const char32_t* kOverrideNames[] = {U"Tampere"};

/// Verb endings that the program's corrections of the verb parts name, with the cut their tails are
/// written for: the verb list must give verbs with these endings that cut.
inline constexpr OverrideCut kVerbOverrideCuts[] = {
    {U"ähteä", 4},  {U"kaivata", 5}, {U"ijyä", 4},  {U"retä", 4},   {U"entää", 4},
    {U"aittaa", 4}, {U"pestä", 4},   {U"vetä", 4},  {U"tella", 5},  {U"tellä", 5},
    {U"tympiä", 4}, {U"mella", 5},   {U"rella", 5}, {U"rantaa", 4}, {U"lahtaa", 4},
    {U"rvetä", 5},  {U"aapua", 4},   {U"entaa", 4}, {U"stella", 6},
};

/// Verbs that the corrections of the verb parts name as whole words, with the cut their tails are
/// written for: the verb must meet an entry of exactly that length (luvata -> lu & "paa" needs the
/// four-letter entry, tietää -> t & "iesi" the five-letter one), so no longer ending of it is listed.
inline constexpr OverrideCut kVerbWordCuts[] = {
    {U"halua", 4},  {U"katoa", 4},  {U"joutua", 4}, {U"antaa", 4},  {U"luvata", 4},
    {U"tavata", 4}, {U"täytyä", 4}, {U"tietää", 5}, {U"makaa", 4},  {U"vaihtaa", 4},
    {U"alkaa", 5},  {U"irrota", 5}, {U"ladata", 4}, {U"ruveta", 4}, {U"uhata", 5},
};

} // namespace ombrix::grammar

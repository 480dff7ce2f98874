// The literal contents of the built-in word lists, in Windows-1252; blanks are significant.
#pragma once

#include <string_view>

namespace ombrix::word_list_literals {

// clang-format off

/// Title and profession nouns, Finnish and English (one literal; two blocks joined).
inline constexpr std::string_view kTitleNouns =
    " al\xE4\xE4k\xE4ri ylil\xE4\xE4k\xE4ri terveydenhoitaja herttua duke herttuatar duchess keisari "
    "miljon\xE4\xE4ri liittokansleri psykologi admiral senator doctor inventor solicitor "
    "lawyer ambassador kaupunginjohtaja journalist herra rouva p\xE4\xE4valmentaja "
    "poliisiylijohtaja poliisip\xE4\xE4llikk\xF6 varapresidentti johtaja leader professori "
    "professor sis\xE4ministeri meteorologi dosentti ministeri sanomalehti kansanedustaja "
    "senaattori marsalkka ylipormestari amiraali puoluesihteeri government-arbitrator "
    "p\xE4\xE4ministeri ministeri palop\xE4\xE4llikk\xF6 kuvern\xF6\xF6ri rehtori presidentti tiedottaja "
    "kauppaneuvos prinssi rouva johtohahmo kansanedustaja rouva prinsessa johtaja "
    "liikemies chairlady ambassador professor chief inspector chairman judge "
    "princess prince king queen governor president minister prime minister managing "
    "director boss madam rahtilaiva freighter businessman manager lady mister "
    "mr mrs kauppaneuvos president prime-minister spokesperson puhemies philosopher "
    "filosofi edustaja representative kuningatar prinssi prinssesa chancellor "
    "superintendent oligarkki pormestari marsalkka prince princess prinssi kansanedustaja "
    "majuri eversti\xADluutnantti toimittaja valtakunnansyytt\xE4j\xE4 admiraali kapiteeni ";

/// Words the Finnish form rules leave uninflected.
inline constexpr std::string_view kIndeclinableWords =
    " paljon lis\xE4\xE4 lis\xE4 noin v\xE4hint\xE4\xE4n yksin pian vakavin viime ensin joskus "
    "nyt yh\xE4 still eniten tuskin Yk v\xE4h\xE4n v\xE4\xE4rin aivan koko joitakin naita noita "
    "melkein kovin hyvin lis\xE4 libya viel\xE4 voimassa ulos jos joskus sek\xE4 liian "
    "joko ennen juuri joka mit\xE4 mik\xE4 miss\xE4 sijaan niin n\xE4in eilen t\xE4n\xE4\xE4n huomenna "
    "er\xE4s liikaa runsas my\xF6s ehk\xE4 vaikka eniten monta yleis eri ennen nyky lis\xE4\xE4 "
    "monta vahan hieman pari yht\xE4\xE4n mit\xE4\xE4n lis\xE4 nuo tuo yli alla yll\xE4 several "
    "many some few couple any more these those under over this that jopa joka "
    "perus suomen englannin ranskan ven\xE4j\xE4n ruotsin saksan monta paljon usein "
    "nuo these those suomen saksan ruotsin ven\xE4j\xE4n ranskan englannin seitsem\xE4n "
    "kahdeksan yhdeks\xE4n kymmenen ";

/// Forms of be and have.
inline constexpr std::string_view kBeHaveForms =
    " am are is was were be been has have had being ";

/// English sources: Finnish words that stand before a noun or an adjective.
inline constexpr std::string_view kEnModifierWords =
    " liian entist\xE4 ensi l\xE4hes pian v\xE4h\xE4n enemm\xE4n lis\xE4\xE4 alle varsin yleis jo "
    "v\xE4\xE4rin nyky niin my\xF6s melkein koko joka yll\xE4 alla yli entinen noin aivan "
    "viime kovin hyvin oma eri minun sinun meid\xE4n heid\xE4n h\xE4nen sen ";

/// English sources: case endings, aligned character by character with the prepositions.
inline constexpr std::string_view kEnFinnishCaseEndings =
    " ssa ss\xE4 na sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  hin h\xF6n hun lla  lle  lla "
    "lla  lta lla  lla ";

/// English sources: the prepositions that render the endings above.
inline constexpr std::string_view kEnEnglishCasePrepositions =
    " in  in  as from from on  on  to  for from from in  to  to  upon into at "
    " upon of  with by  ";

/// English sources: punctuation characters (apostrophe, hyphen, "<" and ">" included).
inline constexpr std::string_view kEnPunctuationChars =
    "?.!:;,/()]\xBB\xAB{}\x94'-<>\"\x94\xA0\x93";

/// English sources: number and quantity words, with the Finnish numerals one to ten.
inline constexpr std::string_view kEnNumberWords =
    " two three four five six seven eight nine ten eleven twelve thirteen fourteen "
    "fifteen sixteen seventeen eighteen nineteen twenty thirty fourty fifty sixty "
    "seventy eighty ninety hundred thousand million billion third fourth fifth "
    "sixth seventh eighth ninth tenth half  yksi kaksi kolme nelj\xE4 viisi kuusi "
    "seitsem\xE4n kahdeksan yhdeks\xE4n kymmenen ";

/// English sources: words after which the next word is read as a noun.
inline constexpr std::string_view kEnPreNounWords =
    " all much several many some few couple any more these those under over little "
    "small large big ";

/// English sources: month and weekday names and two feasts.
inline constexpr std::string_view kEnMonthDayNames =
    " january february march april may june july august september october november "
    "december monday tuesday wednesday thursday friday saturday sunday christmas "
    "easter ";

/// Finnish sources: English words that stand before a noun or an adjective.
inline constexpr std::string_view kFiModifierWords =
    " extremely most next too even all under this these those quite so other "
    "almost whole every all above below over almost previous former next about "
    "quite last very own over above below under different my your our their his "
    "its ";

/// Finnish sources: case endings, aligned character by character with the prepositions.
inline constexpr std::string_view kFiFinnishCaseEndings =
    " sta  st\xE4  lla ll\xE4 lle ksi lta  lt\xE4  ssa ss\xE4 hin h\xF6n hun                "
    "     ssa          lla ";

/// Finnish sources: the prepositions that render the endings above.
inline constexpr std::string_view kFiEnglishCasePrepositions =
    " from from on  on  to  for from from in  in  to  to  to  with as at by about "
    "into of with by  ";

/// Finnish sources: punctuation characters.
inline constexpr std::string_view kFiPunctuationChars =
    "?.!:;,/()]\xBB\xAB{}\x94\"\x94\xA0\x93";

/// Finnish sources: English number and quantity words.
inline constexpr std::string_view kFiNumberWords =
    " two three four five six seven eight nine ten eleven twelve thirteen fourteen "
    "fifteen sixteen seventeen eighteen nineteen twenty thirty forty fourty fifty "
    "sixty seventy eighty ninety hundred thousand million billion hundreds thousands "
    "millions ";

/// Finnish sources: English month and weekday names.
inline constexpr std::string_view kFiMonthDayNames =
    " january february march april may june july august september october november "
    "december monday tuesday wednesday thursday friday saturday sunday ";
// clang-format on

} // namespace ombrix::word_list_literals

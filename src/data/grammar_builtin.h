// Built-in entries of the grammar tables, added after the resource file is read.
#pragma once

#include <array>
#include <string_view>

namespace ombrix::grammar_builtin {

/// Paradigms that replace what the file put in their slots.
struct ParadigmSlot {
    // The slot is stored with its row and is not taken from the row's place, so rows need no
    // order: 1431 stands before 1277. A search that relies on rising slots would go wrong here.
    int slot;
    // Nine inflected endings, each with "#" before it and one more "#" closing the text: genitive
    // singular, genitive plural, nominative plural, partitive plural, singular stem, plural stem,
    // partitive singular, illative singular, illative plural. The place in the text is the only
    // mark of the case, so dropping or swapping a form shifts the meaning of the others. The view
    // points at a string literal, so it owns nothing and stays valid for the whole run.
    std::string_view paradigm;
};
// Rows 1712 to 1715 belong with kParadigmEndingsShort, whose entries unta, uste, unti and ulli
// name the same four paradigms in the same order; a change to one needs the matching change in the
// other. For example, "tunti" is "t" plus "unti", and slot 1714 gives "t" plus "unnin", "tunnin",
// and "t" plus "untia", "tuntia". The size is part of the type: a row added without raising 6 does
// not compile, while a size raised without a row leaves an entry with slot 0 and an empty
// paradigm.
inline constexpr std::array<ParadigmSlot, 6> kParadigms{{
    {1431, "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#"},
    {1277, "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#"},
    {1712, "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#"},
    {1713, "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#"},
    {1714, "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#"},
    {1715, "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#"},
}};

/// The first entry of `VerbParadigms` slot 2, before the file's entries.
inline constexpr std::string_view kVerbParadigm =
    "/iet\xE4\xE4#ied\xE4#tiesi#iet\xE4isi#iennyt#ienneet#iedettiin#";

/// Irregular verb records appended after the file's.
inline constexpr std::array<std::string_view, 12> kIrregularVerbs{
    "*abide#abode,abode%*bereave#bereft,bereft%*beseech#besought,besought%*browbeat#browbeat,browbeaten%*"
    "deepfreeze#deepfroze,deepfrozen%*fit#fit,fit%",
    "*forecast#forecast,forecast%*forego#forewent,foregone%*forgo#forwent,forgone%*hamstring#hamstrung,"
    "hamstrung%*heave#hove,hove%*inset#inset,inset%",
    "*knit#knit,knit%*miscast#miscast,miscast%*misgive#misgave,misgiven%*mishear#misheard,misheard%*mislead#"
    "misled,misled%",
    "*misread#misread,misread%*misspend#misspent,misspent%*mow#mowed,mown%*mow#mowed,mown%*outbid#outbid,"
    "outbidden%",
    "*outfight#outfought,outfought%*outgrow#outgrew,outgrown%*outrun#outran,outrun%*outsell#outsold,outsold%*"
    "overbear#overbore,overborne%*overcast#overcast,overcast%",
    "*overeat#overate,overeaten%*overfeed#overfed,overfed%*overhang#overhung,overhung%*overhear#overheard,"
    "overheard%*overpay#overpaid,overpaid%",
    "*override#overrode,overridden%*overshoot#overshot,overshot%*prepay#prepaid,prepaid%*prove#proved,proven%"
    "*quit#quit,quit%",
    "*rebind#rebound,rebound%*recast#recast,recast%*reread#reread,reread%*resell#resold,resold%*restring#"
    "restrung,restrung%*retake#retook,retaken%",
    "*rethink#rethought,rethought%*rid#rid,rid%*shave#shaved,shaven%*shear#sheared,shorn%*shit#shat,shit%*"
    "shred#shred,shred%",
    "*shrive#shrove,shriven%*smite#smote,smitten%*sweat#sweat,sweat%*swell#swelled,swollen%*thrive#throve,"
    "thriven%*thrust#thrust,thrust%",
    "*typeset#typeset,typeset%*unbind#unbound,unbound%*undercut#undercut,undercut%*underwrite#underwrote,"
    "underwritten%*unfreeze#unfroze,unfrozen%",
    "*unmake#unmade,unmade%*wed#wed,wed%*wet#wet,wet%",
};

/// Postpositions appended after the file's.
inline constexpr std::array<std::string_view, 13> kPostpositions{
    " alkupuolella ",
    " v\xE4li ",
    " alkuun ",
    " kesken ",
    " ymp\xE4ri ",
    " j\xE4ljess\xE4 ",
    " eduksi ",
    " vastuulla ",
    " v\xE4lityksell\xE4 ",
    " mukaan ",
    " seurauksena ",
    " m\xE4\xE4r\xE4 ",
    " osalta mukana takia edest\xE4 p\xE4\xE4tteeksi puolestaan kesken mukaisesti mukaisia my\xF6ten ",
};

/// Entries appended to the short paradigm-ending list: entries 1712 to 1715.
inline constexpr std::string_view kParadigmEndingsShort = "unta/uste/unti/ulli/";

/// Ending rules put in front of the file's rules, by slot (empty: none).
inline constexpr std::array<std::string_view, 11> kNounEndingRules{
    "",
    "/on#ko/hen#s/an#ka/an#e/un#ku/nan#ta/un#u/vun#ku/den#si/paan#pi/\xE4rjin#\xE4rki",
    "/int\xE4#inn\xF6i/sten#sa/ojen#a/min#m\xE4/sin#nen/teiden#de/eiden#e\xE4/si#nen/kein#kki/iden#a/"
    "sten#nen/isin#inen/tein#tti/piin#pi",
    "/let#li/nit#ti/nat#ta/ot#to/kot#kko",
    "/li\xE4#l/eja#i/ksi\xE4#s/sia#nen/eni\xE4#en/k\xF6j\xE4#k\xF6/koita#kko/teisia#te",
    "/g\xF6#k\xF6/da#de/lo#to/di#ti/he#s/e#i/oi#ointi/\xF6i#\xF6inti/i#ki/ne#n/ni#ti/o#to/"
    "\xE4\xE4ne#\xE4\xE4ni/ubi#ub/pi#ppi/semm#nen/mis#minen/mma#mpi/mm\xE4#mpi",
    "/oi#to/vi#p\xE4/oi#ka/g\xF6i#k\xF6/hi#s/ni#n/oi#o/oi#ka/ubei#ub/ki#kk\xE4/lai#las/oi#po/poi#ppo/"
    "semm#nen/ehi#es/mmi#n/impa#empi/uvi#uva/avi#ava/\xE4vi#\xE4v\xE4/oisi#oinen/mmi#mpi/k\xF6i#kk\xE4/"
    "keide#e/koi#kka/goi#ka/koi#kka/anoi#ana",
    "/ita#s/tia#tti/aa#a/\xE4\xE4#\xE4/otta#o/\xF6tt\xE4#\xF6/",
    "/yyn#y/teen#si/neen#nen/y\xF6h\xF6n#y\xF6/",
    "/teisiin#ne/oihin#a/",
    "",
};
// Each rule is "/", the ending of an inflected form, "#" and the infinitive ending that replaces
// it: "tiennyt" with iennyt#ietää in slot 4 gives "tietää", and "sanoisi" with oisi#oa in slot 7
// gives "sanoa". One ending may have several results: eni in slot 2 leads to enna, ennä and entää,
// so a match alone does not settle the verb. The index is the slot, so the empty strings must stay
// to hold the places. The literal broken before "d" in slot 3 must stay broken, since a hex escape
// would take that "d" as another digit; joined, it reads äisi#äädä.
inline constexpr std::array<std::string_view, 11> kVerbEndingRules{
    "",
    "/io#ikoa/ne#\xE4/pele#ella/taa#nata/o#koa/me#me\xE4/se#sta/lpa#lvata/ene#ent\xE4\xE4/"
    "p\xE4\xE4#v\xE4t\xE4/tele#nell\xE4",
    "/peli#ella/peli#ell\xE4/pusi#vuta/udui#utua/iesi#ied\xE4/teli#dell\xE4/di#t\xE4\xE4/ui#kua/di#te\xE4/"
    "ki#kea/ni#nt\xE4\xE4/eni#enna/dyi#ty\xE4/eni#enn\xE4/dutti#tua/tti#ttaa/tui#ta/epi#epi\xE4/itui#ida/"
    "tasi#ata/teni#dent\xE4\xE4/eni#ent\xE4\xE4",
    "/keaisi#eta/k\xE4isi#\xE4t\xE4/telisi#nell\xE4/\xE4isi#\xE4\xE4"
    "d\xE4/isi#\xE4/lisi#lla/paisi#vata",
    "/ennyt#ent\xE4\xE4/iennyt#iet\xE4\xE4/inut#ata/t\xE4nyt#d\xE4/oitunut#oida",
    "/visi#yd\xE4",
    "/dettiin#taa",
    "/oisi#oa",
    "",
    "",
    "",
};

/// English prepositions of several words, each preceded by "*".
inline constexpr std::array<std::string_view, 3> kMultiwordPrepositions{
    "*in favour of*alongside*towards*because of*in the opinion of*as a consequence of*according to*by way "
    "of*refering*in honour of*as from the beginning of*with the help of",
    "*to different parts of*in the middle of*at the end of*at the end of*in return for*with the safety "
    "of*from under*in the care of*in memory of*by way of*with the help of*on the brink of*in connection "
    "with*at the end of",
    "*under the leadership of*since the start of*to the middle of*from under*towards*with the help of*from "
    "over*in the grip of*alongside*in honour of*to the middle of*in the middle of*at the end of*in order to "
    "help*gap between*in connection with*cease-fire between*in the ongoing",
};

} // namespace ombrix::grammar_builtin

// Entries the loader adds to the grammar tables itself; the section files must agree with them.
#pragma once

namespace ombrix::grammar {

/// Paradigm slots the loader fills itself, with their texts.
struct BuiltInParadigm {
    int slot;
    const char* ending;
    const char* text;
};
inline constexpr BuiltInParadigm kBuiltInParadigms[] = {
    {1277, "ines", "#ineksen#ineiden#inekset#ineksia#inekse#ineksi#inesta#inekseen#ineksiin#"},
    {1431, "lupa", "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#"},
    {1712, "unta", "#unnan#untien#unnat#untoja#unna#unni#untaa#untaan#untiin#"},
    {1713, "uste", "#usteen#usteiden#usteet#usteisia#ustee#ustei#ustetta#usteeseen#usteesiin#"},
    {1714, "unti", "#unnin#untien#unnit#unteja#unni#untei#untia#untiin#unteihin#"},
    {1715, "ulli", "#ullin#ullien#ullit#ulleja#ulli#ullei#ullia#ulliin#ulleihin#"},
};

/// The entry that stands first in the verb paradigm list.
inline constexpr const char* kBuiltInVerbParadigm =
    "/iet\xE4\xE4#ied\xE4#tiesi#iet\xE4isi#iennyt#ienneet#iedettiin#";

/// Ending rules put in front of the file rules, by class (index 0 unused).
inline constexpr const char* kBuiltInNounRules[11] = {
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
inline constexpr const char* kBuiltInVerbRules[11] = {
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

} // namespace ombrix::grammar

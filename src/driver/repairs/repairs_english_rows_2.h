// Fixed corrections of English output, second stretch: prepositions, agreement, names and places.
#pragma once

#include "driver/repairs/repairs_row.h"

namespace ombrix {

/// Second stretch of the corrections for an English target; follows the first.
inline constexpr CorrectionRow kEnglishRows2[] = {
    {" per cent for ", " per cent of "},
    {" Cn", " CNN"},
    {" S-ryhm\xE4 ", " S-group "},
    {"-maat ", "-countries "},
    {" few is ", " few are "},
    {" mean on ", " mean by "},
    {" means on ", " means by "},
    {" Old man ", " Ukko "}, // name
    {" mark from the ", " sign of "},
    {" you you ", " you "},
    {" to to ", " to "},
    {" allegeance ", " allegiance "},
    // " Vase ": a name not yet in the name data
    {" collide to  ", " collide with"},
    {" collided to  ", " collided with"},
    {" colliding to  ", " colliding with"},
    {" the by ", " by "},
    {" to their on ", " to them on "},
    {" empty from ", " empty of "},
    {" emptied from ", " emptied of "},
    {" emptying from ", " emptying of "},
    {" account from ", " account for "},
    {" accusation from ", " accusation of "},
    {" accusations from ", " accusations of "},
    // " Marshland": a name not yet in the name data
    {" teaching from ", " teaching about "},
    {" we we ", " we "},
    {" is still has ", " has still "},
    {" are still has ", " have still "},
    {"Stoney ", "Kivinen "}, // name
    {"could to ", "could "},
    {" him is ", " he is "},
    {" her is ", " she is "},
    {"Them was ", "They were "},
    {" to with ", " with "},
    // " Swarm ": a name not yet in the name data
    {" Light ", " Valo "}, // name
    {"People is ", "People are "},
    {"people is ", "people are "},
    {" hoping for, ", " hoping, "},
    {" do have ", " have "},
    {" does has ", " has "},
    {" since from ", " since "},
    {" the them ", " them "},
    {" is waiting ", " is expecting "},
    {" on on ", " on "},
    {" time on the side ", " time by a half "},
    {" in the may ", " in May "},
    {" enquiry from ", " enquiry about "},
    {":\xE4\xE4n", ""},
    {" by on ", " by "},
    {"Bonfire", "Kokko"}, // name
    {" spreading from ", " spreading about "},
    {" Cloudberry ", " Hilla "}, // name
    {" the my ", " my "},
    {" his to have ", " him to have "},
    {" even is ", " is even "},
    {" even are ", " are even "},
    {" even am ", " am even "},
    // " Wrist": a name not yet in the name data
    {" is still has ", " has still "},
    {" visited in ", " visited "},
    {" visiting in ", " visiting "},
    {" in in ", " in "},
    {" to in ", " in "},
    {" Harsh", " Ankara"},
    // " Hedgehog": a name not yet in the name data
    {" show to have ", " seem to have "},
    {" show from ", " seem "},
    {" is looking to have ", " seems to have "},
    {" complain from ", " complain about "},
    {" Hazel-grouse", " Pyy"}, // name
    {" investigation from ", " investigation of "},
    {" investigations from ", " investigations of "},
    {" is can ", " can "},
    {" complains from ", " complains about "},
    {" complained from ", " complained about "},
    {" complaining from ", " complaining about "},
    {" Value ", " Arvo "}, // name
    {" has not filled ", " has not fulfilled "},
    {" in march", " in March"},
    {" in the year,", " a year, "},
    {" ole no ", " is no "},
    {" Pesuton ", " Washington "},
    {" as as ", " as "},
    // not yet in the name data: ' ' and a listed Finnish given name in lower case and ' ' -> the same with a
    // capital
    {" Hill ", " M\xE4ki "}, // name
    {" can is ", " can "},
    {" that, that ", " , that "},
    {" the as ", " as "},
    {" more the ", " even more "},
    {" even more former ", " even more "},
    {" him would ", " he would "},
    {" Woodrush ", " Piippo "}, // name
    {" was would ", " would "},
    {"Him was ", "He was "},
    {"would to ", "would "},
    {" to is ", " is "},
    {" hasn't has ", " has "},
    {"should to ", "should "},
    {" her is ", " she is "},
    {" from they ", " from them "},
    {" the them ", " them "},
    {"must to ", "must "},
    // " Whirling ": a name not yet in the name data
    {"They was ", "They were "},
    {" lack from ", " lack of "},
    // " Story ": a name not yet in the name data
    // " Hawk": a name not yet in the name data
    // " Collection ": a name not yet in the name data
    // " Attic ": a name not yet in the name data
    // " Mess ": a name not yet in the name data
    {" was been ", " had been "},
    {" were been ", " had been "},
    {" commented from ", " commented about "},
    {" comments from ", " comments about "},
    {" of they ", " of them "},
    {" Dart ", " Tikka "}, // name
    {" From ", " from "},
    {" Swampy spruce-birch forest ", " Korpi "}, // name
    // not yet in the name data: ' ' and a listed Finnish given name in lower case and ' ' -> the same with a
    // capital
    {" Grain ", " Vilja "}, // name
    {" allegation from ", "  allegation of "},
    {" allegations from ", "  allegations of "},
    {" for use from ", "  for use of "},
    {" on from ", " on "},
    {" he his ", " his "},
    {" is must ", " must "},
    {" persons was ", " persons were "},
    // " Flight ": a name not yet in the name data
    {"Origin ", "Peru "},
    {" hear to ", " belong to "},
    {" were was ", " were "},
    {" was were ", " was "},
    {" ff ", " of "},
    {" an one", " one"},
    {" story from ", " story about "},
    {" story about here", " story from here"},
    {" others was ", " others were "},
    // " Plant ": a name not yet in the name data
    {" central party)", " (centre wing party)"},
    {" does not be responsible", " does not answer"},
    {"Map from ", "Map of "},
    {"map from ", "map of "},
    {"mere his ", "merely his "},
    {"mere her ", "merely her "},
    {" Pink ", " Roosa "}, // name
    {"easier from ", "easier about "},
    {" Shore", " Ranta"}, // name
    // " Excellent ": a name not yet in the name data
    {"(on the right)", "(right wing party)"},
    {" Comrade ", " Veikko "}, // name
    {" Stony", " Kivinen"},    // name
    {" kokko ", " bonfire "},  // spelt correctly
    {" Clown ", " Pelle "},    // name
    {" optimistic from ", " optimistic about "},
    {" laugh from ", " laugh about "},
    {" them were ", " they were "},
    {" they they ", " they "},
    {"Anything from ", "None of "},
    {" congested from ", " congested with "},
    {" plans from ", " plans for "},
    {" notify from ", " notify about "},
    {" notifying from ", " notifying about "},
    {" reminder from ", " reminder of "},
    {" rumour from ", " rumour about "},
    {" rumours from ", " rumours about "},
    {" rumoured from ", " rumoured about "},
    {"Magpie ", "Harakka "}, // name
    {" sign from ", " sign of "},
    {" signs from ", " signs of "},
    {" Rock ", " Kallio "}, // name
    {" he he ", " he "},
    {" be been ", " be "},
    {" bored to ", " bored with "},
    {" opinion from ", " opinion of "},
    {" pounds in a year", " pounds a year"},
    {" dollars in a year", " dollars a year"},
    {" euros in a year", " euros a year"},
    {" opinions from ", " opinions of "},
    {" picture from ", " picture of "},
    {" pictures from ", " pictures of "},
    {" many is ", " many are "},
    {"Savo Resident", "Savolainen"}, // name
    {" almost has ", " has almost "},
    {" almost have ", " have almost "},
    {" almost had ", " had almost "},
    {" almost is ", " is almost "},
    {" interested to ", " interested in "},
    {" Comrade", " Veikko"}, // name
    {" first from ", " first of "},
    {" proof from ", " proof of "},
    {" shocked from ", " shocked about "},
    {" hope from ", " hope for "},
    {" hopes from ", " hopes for "},
    {" hoped from ", " hoped for "},
    {" relationships to ", " relations with "},
    {" confirm groups ", " reinforce troops "},
    {" confirmed groups ", " reinforced troops "},
    {" hoping from ", " hoping for "},
    {" do not still ", " do still not "},
    {" does not still ", " does still not "},
    {" per cent from ", " per cent of "},
    {" photo from ", " photo of "},
    {" photos from ", " photos of "},
    {" Luck ", " Onni "}, // name
    {" Of's", " of"},
    {" Fabric", " Kangas"}, // name
    {" accusation from ", " accusation of "},
    // " Power ": a name not yet in the name data
    {" Pond ", " Lampi "}, // name
    // " Passport": a name not yet in the name data
    // " Ear ": a name not yet in the name data
    // " Ice Pick ": a name not yet in the name data
    // "Break ": a name not yet in the name data
    {" prepare to ", " prepare for "},
    {" prepared to ", " prepared for "},
    {" made from ", " made of "},
    {" hit to ", " hit "},
    {" an over ", " over "},
    {" his His ", " his "},
    {" Tit ", " Tiainen "}, // name
    {"Him has ", "He has "},
    {" Peninsular ", " Niemi "}, // name
    // not yet in the name data: ' ' and a Finnish surname that is also a common noun, in lower case, and ' '
    // -> the same with a capital
    {" me is ", " I am "},
    {" you is ", " you are "},
    {" us is ", " we are "},
    {" them is ", " they are "},
    {" Month ", " moon "},
    {" Month's ", " moon's "},
    {" lie from ", " lie about "},
    {" lied from ", " lied about "},
    {" afraid from ", " afraid of "},
    {" disappointment to ", " disappointment in "},
    {" Oilcloth", " Vahakangas"}, // name
    {" lies from ", " lies about "},
    // " Piston ": a name not yet in the name data
    {" study to ", " study for "},
    {" to for ", " to "},
    {" Elm ", " Jalava "}, // name
    {" dependency from ", " dependency on "},
    {" the that ", " that "},
    {" the this ", " this "},
    {" the these ", " these "},
    {" heard to ", " belonged to "},
    {"Slope", "Rinne"}, // name
    {" news from ", " news about "},
    {" conversation from ", " conversation about "},
    {" conversations from ", " conversations about "},
    {" trace from ", " trace of "},
    {" traces from ", " traces of "},
    {" its has to ", " it has to "},
    // " Desert ": a name not yet in the name data
    {" Rock's ", " Kallio's "}, // name
    {" the this ", " this "},
    {" aware from ", " aware about "},
    {" The ", " "},
    {" by by ", " by "},
    {" a many ", " many "},
    {"Her is ", "She is "},
    {"Coudberry", "Hill"},
    {" take they ", " take them "},
    {" took care for ", " took care of "},
    {" takes care for ", " takes care of "},
    {" taken care for ", " taken care of "},
    {" ask from ", " ask about "},
    {" asks from ", " asks about "},
    {" asked from ", " asked about "},
    {"One from ", "One of "},
    {" warn from ", " warn about "},
    {" warns from ", " warns about "},
    {" warned from ", " warned about "},
    {" discuss from ", " discuss about "},
    {" discusses from ", " discusses about "},
    {" discussed from ", " discussed about "},
    {" discussing from ", " discussing about "},
    {" concentrate to ", " concentrate on "},
    {" concentrates to ", " concentrates on "},
    {" concentrated to ", " concentrated on "},
    {" concentrating to ", " concentrating on "},
    {"Great horned owl", "Huuhkajat"},
    // " Margin ": a name not yet in the name data
    {"Wave ", "Aalto "}, // name
    {" does not would ", " would not "},
    {" does not could ", " could not "},
    {" is showing to be ", " is seeming to be "},
    {" do do ", " do "},
    {" fraction from ", " fraction of "},
    {"a-studio", "A-studio"},
    {" pay from ", " pay for "},
    {" paid from ", " paid for "},
    {" suspect from ", " suspect of "},
    {" suspected from ", " suspected of "},
    {" suspect for ", " suspect of "},
    {" suspected for ", " suspected of "},
    {" written from ", " written about "},
    {" write from ", " write about "},
    {" writing from ", " writing about "},
    {" the a ", " a "},
    {" the an ", " an "},
    {" the the ", " the "},
    {" wrote from ", " wrote about "},
    {" written from ", " written about "},
    // " String ": a name not yet in the name data
    {" spoken from ", " spoken about "},
    {" speak from ", " speak about "},
    {" speaking from ", " speaking about "},
    {" spoke from ", " spoke about "},
    {" tell from ", " tell about "},
    {" tells from ", " tells about "},
    {"Tells from ", "Tells about "},
    {" trust to ", " trust in "},
    {" think from ", " think about "},
    {" thought from ", " thought about "},
    {" thinking from ", " thinking about "},
    {" told from ", " told about "},
    // " Mink ": a name not yet in the name data
};

} // namespace ombrix

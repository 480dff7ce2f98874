// Fixed corrections of English output, fifth stretch: abbreviations, Finnish words left over, brackets.
#pragma once

#include "driver/repairs/repairs_row.h"

namespace ombrix {

/// Fifth stretch of the corrections for an English target; follows the fourth.
inline constexpr CorrectionRow kEnglishRows5[] = {
    {" the there", " there"},
    {" oecd", " OECD"},
    {" could does not ", " could not "},
    {"Valley", "Laakso"}, // name
    {" me was ", " I was "},
    {"should does", "should"},
    {" Wave", " Aalto"}, // name
    // not yet in the name data: ' ' and a listed public person's surname in lower case -> ' ' and the surname
    // capitalised
    {"will be being ", " is being "},
    {"picture from ", "picture of "},
    {" relations to be ", " relations xx be "},
    {" I Have patience", " Malta"},
    {" for in ", " in "},
    {" the Those", " those"},
    {" other's", " other"},
    // " Dreadful ": a name not yet in the name data
    {" relations to ", " relations with "},
    {" relations xx be ", " relations to be "},
    {"does i ", "do i "},
    {" her has ", " she has "},
    {"Her has ", "She has "},
    {" Lark", " Leivo"}, // name
    {" yellow press ", " tabloid press "},
    {" Plane ", " Kone "},
    {"Our must ", "We must "},
    {" our must ", " we must "},
    {" involvement to ", " involvement in "},
    {" a also ", " also "},
    {" an also ", " also "},
    {" the also ", " also "},
    {" the This", " this"},
    {" the tomorrow", " tomorrow"},
    {" to does", " do"},
    {" Slope", " Rinne"}, // name
    {" Sak ", " SAK "},
    {" Vigour ", " Tarmo "},          // name
    {" Low-lying land ", " Alanko "}, // name
    {" condemn from ", " condemn of "},
    {" SM ", " Finnish Championship "},
    {" MM ", " World Championship "},
    {"bkt", "GDP"},
    {" no longer is ", " is no longer "},
    {" municipal ", " local authority "},
    {" Who ", " WHO "},
    {" her their ", " her "},
    {" group from ", " group of "},
    {" her their ", " her "},
    // " Abscess": a name not yet in the name data
    {" has not been is ", " has not been "},
    {" fantasizing from ", " fantasizing about "},
    {" fantasize from ", " fantasize about "},
    {" fantasized from ", " fantasized about "},
    {" have not been is ", " have not been "},
    {" had not been is ", " had not been "},
    {" being being ", " being "},
    // " Bedsit ": a name not yet in the name data
    {" fear from ", " fear of "},
    {" didn't would ", " wouldn't "},
    {" people has ", " people have "},
    // "Fish trap": a name not yet in the name data
    // "Fish Trap": a name not yet in the name data
    {" reason of ", " reason for "},
    {" reasons of ", " reasons for "},
    {"finnish", "Finnish"},
    {"english", "English"},
    {" does we ", " do we "},
    {" condemned from ", " condemned of "},
    {" third from ", " third of "},
    {" quarter from ", " quarter of "},
    {" half from ", " half of "},
    {" fifth from ", " fifth of "},
    {" sixth from ", " sixth of "},
    {" arrested from ", " arrested for "},
    {" arrested for the ", " arrested from the "},
    {" To ", " to "},
    {" At ", " at "},
    {" angry to ", " angry with "},
    {" the be a ", " be a "},
    {" test from ", " test for "},
    {"Billow", "Laine"}, // name
    {" tested from ", " tested for "},
    {"Conversation from ", "Conversation about "},
    {" conversation from ", " conversation about "},
    {" agreement from ", " agreement about "},
    {"does them ", "do they "},
    {"Origin ", "Peru "},
    {")", ") "},
    {"EU:hun", "to the EU"},
    {" testing from ", " testing for "},
    {"Lark ", "Leivo "}, // name
    {" their all ", " their whole "},
    // not yet in the name data: a listed public person's full name (given name, ' ', surname) in lower case
    // -> the same with capital initials
    {" white house ", " White House "},
    {" a companies", " companies"},
    {" our our ", " our "},
    {" still is ", " is still "},
    {" tshe ", " the "},
    {" Bonfire", " Kokko"}, // name
    // " Created": a name not yet in the name data
    {" they was ", " they were "},
    {" her her ", " her "},
    {" Heather", " Kanerva"}, // name
    {"To Roads", "To you"},
    {" that that ", " that "},
    {" hjk ", " Helsinki FC "},
    {" HJK ", " Helsinki FC "},
    {" his his ", " his "},
    // " Washing ": a name not yet in the name data
    {"These is  ", "These are "},
    {" does they ", " do they "},
    {" medicine eating ", " medicine taking "},
    {" been is ", " been "},
    {" is the more ", " is more "},
    {" the the ", " the "},
    {" question from ", " question of "},
    {" Duck ", " Sorsa "}, // name
    {"these is  ", "these are "},
    {" per cent from ", " per cent of "},
    {" assure from ", " assure about "},
    {" is is ", " is "},
    {" assured from ", " assured about "},
    {" Machine ", " Kone "},
    {" easter ", " Easter "},
    {" for be ", " to be "},
    {" not is ", " is not "},
    {" the These ", " these "},
    {" the This ", " this "},
    {" the The ", " the "},
    {" has have ", " has "},
    {" policy from ", " policy about "},
    {" opinion from ", " opinion about "},
    {"Eagle", "Kotka"},
    {" unanimous from ", " unanimous about "},
    {" do he ", " does he "},
    {" do she ", " does she "},
    // "String": a name not yet in the name data
    {"h\xE4vitt\xE4j\xE4t", "fighter planes"},
    {"h\xE4vitt\xE4j\xE4", "fighter plane"},
    {"dispute from ", "dispute about "},
    {"Dispute from ", "Dispute about "},
    {" do it ", " does it "},
    {" feel from ", " feel "},
    {" their's ", " their "},
    // " Park ": a name not yet in the name data
    {" be being ", " be "},
    {"Their's ", "Their "},
    {"Our our ", "our "},
    {" the in question", " the xx question"},
    {" the in ", " in "},
    {" the xx question", " the in question"},
    {" which which ", " which "},
    {" in on ", " in "},
    {" seem from ", " seem "},
    {" do would ", " would "},
    // " Cuckoo": a name not yet in the name data
    {" lies from ", " lies about "},
    {" photograph from ", " photograph of "},
    {" fight from ", " fight for "},
    {"\xFB", "-"},
    // not yet in the name data: the surname of the earlier row in lower case, between blanks -> the same
    // capitalised
    {" being being ", " being "},
    {" has still has not ", " has still not "},
    {" have still has not ", " have still not "},
    {" fought from ", " fought for "},
    {" Magpie", " Harakka "}, // name
    {" a this ", " this "},
    {" comprise from ", " comprise of "},
    {" comprises from ", " comprises of "},
    {" comprised from ", " comprised of "},
    {" comprising from ", " comprising of "},
    {" the this ", " this "},
    {" with the only ", " only with the "},
    {"you has ", "you have "},
    {"You has ", "you have "},
    {" satisfy in ", " satisfy with "},
    {" satisfied in ", " satisfied with "},
    {"does not worth", "is not worth"},
    {"Does not worth", "Is not worth"},
    {"-mental ", "-person "},
    {" addition to,", " addition,"},
    {" in in ", " in "},
    {" the its ", " its "},
    // not yet in the name data: ' ' and a listed English surname in lower case and ' ' -> the same
    // capitalised
    {" Crank", " Kamppi"},
    // not yet in the name data: a listed public person's given name followed by ' bite' -> her full name
    // (given name, ' ', surname) not yet in the name data: the same given name followed by ' Bite' -> her
    // full name
    {" the this ", " this "},
    {" more more ", " more "},
    {" Musa ", " Music "},
    {" the here", " the "},
    {",,", ","},
    {"This are ", "this is "},
    {"this are ", "this is "},
    {" ja ", " and "},
    {"Un ", "UN "},
    {" participate for ", " participate in "},
    {" participate to ", " participate in "},
    {" participates to ", " participates in "},
    {" participated to ", " participated in "},
    {" participating to ", " participating in "},
    {" Wood grouse ", " Metso "},
    // " Swallow": a name not yet in the name data
    {" helsinki ", " Helsinki "},
    {" ibm ", " IBM "},
    {"Stt", "Finnish information office"},
    {" in from ", " in "},
    {" are has ", " has "},
    {" AT ", " at "},
    {" IT ", " it "},
    {"IT ", "it "},
    {"the former to be ", "to be even more "},
    {" are have ", " have "},
    {" it, that ", " that, "},
    {" Em ", " European championship "},
    {"true finn", "True Finn party"},
    // "Bringing": a name not yet in the name data
    {" an its ", " its "},
    {" warn from ", " warn of "},
    {" warns from ", " warns of "},
    {" warned from ", " warned of "},
};

} // namespace ombrix

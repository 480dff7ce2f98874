// Built-in first names, Finnish and English, that tell the rules a person's gender.
#pragma once

#include <string_view>

namespace ombrix::first_names {

/// Male first names, blank-separated (lower-cased when the tables are built).
inline constexpr std::string_view kMale =
    " Aapo Aarne Aaro Aarre Aatos Ahti Aimo Aki Aksel Aleksi Ari Arto Arttu Arvo Atte Eemeli Eero Eetu Eino "
    "Elias Erkki Esa Esko Hannu Harri Heikki Henri Ilkka Ismo Jaakko Jani Jari Jarmo Jere Jesse Joel "
    "Johannes "
    "Jonne Jorma Jouko Jouni Juha Juhani Jukka Jussi Juuso Jyrki Kalle Kari Kalevi Kai Kimmo Ky\xF6sti Lasse "
    "Lauri "
    "Leevi Markku Markus Marko Martti Matti Mauno Mikko Miika Mika Niilo Niklas Olli Onni Osmo Otto Paavo "
    "Pasi "
    "Pekka Pentti Pertti Petri Petteri Raimo Risto Sami Sampo Santeri Seppo Simo Taisto Tapani Tapio Teemu "
    "Timo Toni Topi Tuomas Tuomo Unto Urho Urpo Valtteri Veikko Veli Vesa Ville V\xE4in\xF6 Yrj\xF6 "
    "Aatu Antero Antti Asko Emil Erik Joni Leo Matias Mikael Niko Oskari Perttu Reijo Sakari Samuli "
    "Taneli Tomi "
    "Adam Alan Albert Alexander Andrew Anthony Arthur Barry Ben Benjamin Bill Bob Brian Carl Charles Chris "
    "Christopher Colin Daniel David Dennis Donald Douglas Edward Eric Frank Fred Gary George Gordon Harry "
    "Henry Ian Jack Jacob James Jason Jeff Jim John Jonathan Joseph Keith Kenneth Kevin Larry Leonard Mark "
    "Martin Michael Neil Nicholas Oliver Patrick Paul Peter Philip Richard Robert Roger Ronald Samuel Scott "
    "Simon Stephen Steve Steven Thomas Tim Timothy Tom Tony Walter William "
    "Aaron Charlie Joe Matthew Sam ";

/// Female first names, blank-separated, ending with a few well-known women and "Mother".
inline constexpr std::string_view kFemale =
    " Aino Aili Anja Anna Anne Anneli Annika Anu Arja Eeva Eija Elina Elisa Ella Elli Emma Emilia Essi "
    "Eveliina "
    "Hanna Heidi Heli Helmi Helena Hilkka Iida Iines Inkeri Irja Jaana Jenni Johanna Julia Kaarina Kaija "
    "Kati "
    "Katja Kirsi Kirsti Kristiina Laura Leena Liisa Lotta Maija Maria Marja Marjatta Marketta Merja Milla "
    "Minna Mirja Netta Niina Noora Oona Outi Paula Pia Pirjo P\xE4ivi Raija Riikka Ritva Ronja Saara Sanna "
    "Satu "
    "Seija Siiri Sini Sirpa Sofia Suvi Taina Tarja Terhi Tiina Tuija Tuula Ulla Venla Viivi Virpi "
    "Kaisa Mervi Pirkko Sari Tanja Tuulikki Vilma "
    "Alice Amanda Amy Angela Ann Barbara Betty Carol Caroline Catherine Charlotte Christine Diana Donna "
    "Dorothy Elizabeth Emily Emma Grace Helen Jane Jennifer Jessica Joan Julie Karen Kate Laura Linda Lisa "
    "Margaret Mary Michelle Nancy Olivia Patricia Rachel Rebecca Ruth Sarah Sandra Sharon Sophie Susan "
    "Victoria Aaliyah Abigail Alison Claire Deborah Hannah Janet Kathleen Lucy Megan "
    "Hillary Clinton Thatcher Merkel Madonna Oprah Mother ";

/// A two-part male first name as a translated slot holds it: its parts in lower case, joined by
/// one blank (the Finnish name is written "Juha-Pekka").
inline constexpr std::string_view kTwoPartMale = "juha pekka";
/// A surname that is also a common Finnish adjective ("long"): its genitive, the name and "n",
/// is the name's genitive, not the adjective's.
inline constexpr std::string_view kSurnameAlsoAdjective = "Pitk\xE4";

} // namespace ombrix::first_names

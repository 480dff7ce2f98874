// The words that mark a dictionary sense as one of a domain or a register, and the grammar terms
// that mark a translation as a description of a construction rather than a word.
#pragma once

#include <string_view>

namespace ombrix::tools::sense_labels {

// clang-format off
/// Domain and register labels of the English definitions ("nautical: windward side of a ship",
/// "(obsolete in English) the form ..."), one word each; a label of several words ("card games",
/// "vulgar slang") is found by any of its words. Words that only say how a sense is used
/// (transitive, plural, "of a person") are not labels.
inline constexpr std::string_view kEnglish[] = {
    "accounting", "acoustics", "aeronautics", "agriculture", "alchemy", "algebra", "anatomy",
    "archaeology", "archaic", "archeology", "archery", "architecture", "arithmetic", "astrology",
    "astronomy", "automotive", "aviation", "backgammon", "ballistics", "baseball", "basketball",
    "biblical", "billiards", "biochemistry", "biology", "bodybuilding", "botany", "bowling", "boxing",
    "bridge", "broadcasting", "business", "card", "cartography", "caving", "chemistry", "chess",
    "childish", "christianity", "colloquial", "computer", "computing", "construction", "cooking",
    "cricket", "cryptography", "curling", "cytology", "dated", "dentistry", "derogatory", "dialect",
    "dialectal", "drama", "ecclesiastical", "ecology", "economics", "electrical", "electronics",
    "engineering", "entomology", "euphemism", "euphemistic", "fencing", "figurative", "figuratively",
    "finance", "firearms", "fishing", "football", "gaming", "genetics", "geography", "geology",
    "geometry", "golf", "grammar", "gymnastics", "gynaecology", "heraldry", "historical", "history",
    "hockey", "horticulture", "humorous", "idiom", "idiomatic", "informal", "insurance", "internet",
    "islam", "jocular", "lacrosse", "law", "legal", "linguistics", "literary", "logic", "machinery",
    "masonry", "math", "mathematics", "maths", "mechanics", "medical", "medicine", "metallurgy",
    "military", "mineralogy", "mining", "music", "mythology", "nautical", "neurology", "obsolete",
    "offensive", "optics", "ornithology", "paganism", "painting", "pathology", "pejorative",
    "pharmacology", "pharmacy", "philately", "philosophy", "phonetics", "phonology", "photography",
    "physics", "physiology", "poetic", "poker", "politics", "printing", "programming", "psychology",
    "rare", "regional", "religion", "rhetoric", "rowing", "science", "sewing", "slang", "snooker",
    "soccer", "software", "sport", "sports", "statistics", "surgery", "surveying", "taxonomy",
    "telecommunications", "tennis", "theology", "topology", "transport", "typography", "vulgar",
    "weightlifting", "wrestling", "zoology",
};

/// The same labels as the Finnish definitions write them, in brackets at a definition's start
/// ("(merenkulku)", "(puhekieltä)"); any word ending in "tiede" (a science) is one too.
inline constexpr std::string_view kFinnish[] = {
    "anatomia", "arkikieltä", "arkkitehtuuri", "astrologia", "biokemia", "biologia", "elektroniikka",
    "esineoikeus", "filosofia", "fonetiikka", "fysiikka", "fysiologia", "geologia", "geometria",
    "halventava", "harvinainen", "historia", "kasvianatomia", "kemia", "kirjapaino", "kristinusko",
    "kuvaannollinen", "kuvataide", "leikillinen", "logiikka", "marxismi", "matematiikka", "merenkulku",
    "metsätalous", "murre", "murteellinen", "musiikki", "mytologia", "ohjelmointi", "optiikka",
    "patologia", "petrokemia", "politiikka", "psykologia", "puhekieltä", "rautatiet", "runollinen",
    "slangia", "slangisana", "sodankäynti", "sosiologia", "sotilaskielessä", "sähkö", "sähkötekniikka",
    "teatteri", "tekniikka", "typografia", "uskonto", "urheilu", "vanhahtava", "vanhentunut",
    "velvoiteoikeus", "ydinfysiikka", "šakki",
};

/// English grammar terms that stand in a Finnish "translation" only when it describes a
/// construction ("adessive + 3rd person singular of olla", "ryhtyä + infinitive III illative").
inline constexpr std::string_view kGrammarTerms[] = {
    "accusative", "adessive", "allative", "comp.", "conditional", "elative", "essive", "genitive",
    "illative", "inessive", "infinitive", "nominative", "partitive", "person", "plural", "singular",
    "suffix", "translative",
};
// clang-format on

} // namespace ombrix::tools::sense_labels

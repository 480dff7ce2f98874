// The listed abbreviations and acronyms with what each is written as, and the colon case
// endings that an abbreviation may carry.
#pragma once

#include <array>
#include <string_view>

namespace ombrix::abbreviations {

/// How a listed key is written.
enum class Writes : unsigned char {
    Capitals,  ///< the key in capitals ("fit" gives "FIT")
    Expansion, ///< the row's text
    Nothing,   ///< listed, with no text of its own: the word is treated as unlisted
};

struct Abbreviation {
    std::string_view key; ///< lower case, compared with the whole key
    Writes writes = Writes::Capitals;
    std::string_view text{};
    /// The text is written only when the word as typed begins with this letter ("ME" a world
    /// record, "me" the pronoun); 0 for every word.
    char initial = 0;
    bool genitive = false;    ///< the written slot is a genitive
    bool plural_noun = false; ///< a plural noun: `WordClass` 1, `PluralFlag` 1
};

constexpr Abbreviation caps(std::string_view key) {
    return {key, Writes::Capitals};
}
constexpr Abbreviation as(std::string_view key, std::string_view text) {
    return {key, Writes::Expansion, text};
}

inline constexpr Abbreviation kAbbreviations[] = {
    // written in capitals
    caps("fit"),
    caps("tek"),
    caps("svt"),
    caps("hsl"),
    caps("krp"),
    caps("bbc"),
    caps("fsb"),
    caps("klm"),
    caps("tvt"),
    caps("rau"),
    caps("iea"),
    caps("alt"),
    caps("dn"),
    caps("cnn"),
    caps("ifj"),
    caps("pau"),
    caps("who"),
    caps("imf"),
    caps("cpi"),
    caps("pkk"),
    caps("dna"),
    caps("cia"),
    caps("fbi"),
    caps("isw"),
    caps("epa"),
    caps("eu"),
    caps("mtv"),
    caps("vnk"),
    caps("ssab"),
    caps("op"),
    caps("nhs"),
    caps("ddr"),
    caps("mot"),
    caps("nhl"),
    caps("ps"),
    caps("cdu"),
    // expanded
    as("jhl", "Trade Union for the Public and Welfare Sectors"),
    as("kko", "Supreme court"),
    as("spl", "Finnish Football League"),
    as("yk", "UN"),
    as("yka", "Social Science Professionals"),
    as("jsn", "Council for mass media"),
    as("ekp", "European Central Bank"),
    as("stt", "Finnish Information Office"),
    as("cptpp", "Comprehensive and Progressive Agreement for Trans-Pacific Partnership"),
    as("usa", "United States of America"),
    as("skvl", "Suomen kiinteist\xF6nv\xE4litt\xE4j\xE4t"),
    as("afp", "Associated Free Press"),
    as("sdp", "Social Democrat Party"),
    as("stuk", "Radiation and nuclear safety expertise"),
    Abbreviation{"me", Writes::Expansion, "World record", 'M'},
    Abbreviation{"se", Writes::Expansion, "Finnish record", 'S'},
    as("thk", "Telecommunications Administration Centre"),
    as("sll", "Finnish Association for Nature Conservation"),
    as("tyks", "Turku University Hospital"),
    as("mpkk", "National Defence Training Association"),
    as("rkp", "Swedish People's Party of Finland"),
    as("eho", "Eho"),
    as("pam", "Finnish Service Union"),
    as("vm", "Ministry of Finance"),
    as("nrk", "Norwegian Broadcasting Corporation"),
    as("stm", "Ministry of Social Affairs and Health"),
    as("vkk", "Finnish right-wing party"),
    as("vr", "State Railway"),
    as("iaea", "International atomic Energy Agency"),
    as("umk", "Contest for New Music"),
    as("mtk", "Central Union of Agricultural Producers and Forest Owners of Finland."),
    as("ek", "Confederation of Finnish Industries"),
    as("sak", "Central Organisation of Finnish Trade Unions"),
    as("amk", "university of applied sciences"),
    Abbreviation{"upin", Writes::Expansion, "Finnish Institute of International Affairs", 0, true},
    as("upi", "Finnish Institute of International Affairs"),
    as("adhd", "Attention-deficit hyperactivity disorder"),
    as("yths", "University Healthcare Foundation"),
    as("hs", "Helsinki Sanomat"),
    as("hifk", "Helsinki sporting society fellows"),
    as("vtt", "Finnish technical research centre"),
    as("sttk", "Finnish employee association"),
    as("hyks", "Helsinki University Medical Centre"),
    as("tem", "Ministry of Economic Affairs and Employment"),
    as("oaj", "Finnish trade union of teachers"),
    as("upm", "Finnish forest industry company"),
    as("akt", "Finnish Transport Workers' Union"),
    as("gp", "l\xE4\xE4k\xE4ri"),
    Abbreviation{"gps", Writes::Expansion, "l\xE4\xE4k\xE4ri", 0, false, true},
    as("ni", "Pohjois Irlanti"),
    as("hvk", "National emergency supply agency"),
    as("hus", "Helsinki and Uudenmaa hospital"),
    as("ry", "Registered Association"),
    as("de", "de"),
    as("hjk", "Helsinki FC"),
    as("vtv", "Finland National Audit Office"),
    as("avi", "Regional State Administrative Agency"),
    as("tj", "managing director"),
    as("dr", "Dr"),
    as("thl", "Finnish Ministry of Social Affairs and Health"),
    as("tays", "Tampere University Hospital"),
    // listed with nothing to write ("EVA" has a rule of its own)
    Abbreviation{"elam", Writes::Nothing},
    Abbreviation{"eva", Writes::Nothing},
};

/// A colon case ending: its length, the text compared with the key's end and the preposition
/// it stands for ("" leaves `PendingWord` as it is).
struct ColonEnding {
    int length;
    std::string_view ending;
    std::string_view preposition{};
    bool genitive = false;
};

/// Tried when the key is longer than five characters.
inline constexpr std::array kLongColonEndings = {
    ColonEnding{4, ":kin", "also"},    ColonEnding{4, ":hun", "to"},      ColonEnding{4, ":han", "to"},
    ColonEnding{4, ":ssa", "in"},      ColonEnding{4, ":ss\xE4", "in"},   ColonEnding{4, ":sta", "from"},
    ColonEnding{4, ":st\xE4", "from"}, ColonEnding{4, ":lla", "in"},      ColonEnding{4, ":ll\xE4", "in"},
    ColonEnding{4, ":lta", "from"},    ColonEnding{4, ":lt\xE4", "from"}, ColonEnding{4, ":lle", "to"},
};
/// Tried when the key is still longer than three characters.
inline constexpr std::array kShortColonEndings = {
    ColonEnding{3, ":ta"},    ColonEnding{3, ":t\xE4"}, ColonEnding{2, ":n", {}, true}, ColonEnding{3, ":an"},
    ColonEnding{3, ":\xE4n"}, ColonEnding{3, "-ta"},    ColonEnding{3, "-t\xE4"},
};

} // namespace ombrix::abbreviations

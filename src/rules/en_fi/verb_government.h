// The case a Finnish verb governs for its object where that is not the accusative of a whole
// thing done: the partitive of a verb whose action reaches no end (puhun suomea, odotan bussia,
// autan lasta), the elative of a verb of liking (pid\xE4n maidosta, nautin musiikista), the
// illative of trusting (luotan l\xE4\xE4k\xE4riin).
#pragma once

#include "core/text.h"

#include <array>
#include <string_view>

namespace ombrix {

/// The case of a governed object.
enum class GovernedCase { Partitive, Elative, Illative };

/// One verb of the table: a beginning that every finite form of the verb shares (a verb of two
/// grades has a row for each: odota-n, odott-aa), the case, and the English verbs the Finnish
/// one renders with this government when it renders others without it (pit\xE4\xE4 is "like" with
/// the elative but "keep" with the accusative); empty when it holds whatever the English verb.
/// `prepositions` lists the English prepositions that belong to the English verb the Finnish one
/// renders ("wait for", "listen to", "look at"): the noun after one of them is the object.
struct VerbGovernment {
    std::string_view stem;
    GovernedCase governed;
    std::string_view english = {};
    std::string_view prepositions = {};
};

inline constexpr std::string_view kLikeForms = " like likes liked liking ";

inline constexpr std::array kVerbGovernment = std::to_array<VerbGovernment>({
    // the partitive: talking, loving, waiting, seeking, thinking, listening, looking, helping,
    // studying, pursuing, researching, admiring, hating, fearing, thanking, hugging, kissing,
    // disturbing, using, playing
    {"puhu", GovernedCase::Partitive},
    {"rakasta", GovernedCase::Partitive},
    {"odota", GovernedCase::Partitive, {}, " for "},
    {"odott", GovernedCase::Partitive, {}, " for "},
    {"etsi", GovernedCase::Partitive, {}, " for "},
    {"ajattel", GovernedCase::Partitive, {}, " about of "},
    {"ajatel", GovernedCase::Partitive, {}, " about of "},
    {"kuuntel", GovernedCase::Partitive, {}, " to "},
    {"kuunnel", GovernedCase::Partitive, {}, " to "},
    {"katso", GovernedCase::Partitive, {}, " at "},
    {"autta", GovernedCase::Partitive},
    {"auta", GovernedCase::Partitive},
    {"opiskel", GovernedCase::Partitive},
    {"harrasta", GovernedCase::Partitive},
    {"tutki", GovernedCase::Partitive},
    {"ihail", GovernedCase::Partitive},
    {"vihaa", GovernedCase::Partitive},
    {"vihas", GovernedCase::Partitive},
    {"pelk\xE4", GovernedCase::Partitive},
    {"kiitt\xE4", GovernedCase::Partitive},
    {"kiit\xE4", GovernedCase::Partitive},
    {"halaa", GovernedCase::Partitive},
    {"halas", GovernedCase::Partitive},
    {"suutel", GovernedCase::Partitive},
    {"suudel", GovernedCase::Partitive},
    {"h\xE4iri", GovernedCase::Partitive},
    {"k\xE4ytt\xE4", GovernedCase::Partitive},
    {"k\xE4yt\xE4", GovernedCase::Partitive},
    {"pelaa", GovernedCase::Partitive},
    {"pelas", GovernedCase::Partitive},
    {"pelat", GovernedCase::Partitive},
    {"pelan", GovernedCase::Partitive},
    // the elative: liking (pit\xE4\xE4 for "like" only, tyk\xE4t\xE4) and enjoying (nauttia)
    {"pid\xE4", GovernedCase::Elative, kLikeForms},
    {"pit\xE4", GovernedCase::Elative, kLikeForms},
    {"tykk\xE4", GovernedCase::Elative},
    {"nautti", GovernedCase::Elative},
    {"nauti", GovernedCase::Elative},
    // the illative: trusting (luottaa)
    {"luotta", GovernedCase::Illative},
    {"luota", GovernedCase::Illative},
});

/// A personal pronoun as the accusative object the dictionary gives it, and its forms in the
/// cases a verb may govern instead.
struct PronounCases {
    std::string_view accusative;
    std::string_view partitive;
    std::string_view elative;
    std::string_view illative;
};
inline constexpr std::array kPronounCases = std::to_array<PronounCases>({
    {"minut", "minua", "minusta", "minuun"},
    {"sinut", "sinua", "sinusta", "sinuun"},
    {"h\xE4net", "h\xE4nt\xE4", "h\xE4nest\xE4", "h\xE4neen"},
    {"meid\xE4t", "meit\xE4", "meist\xE4", "meihin"},
    {"teid\xE4t", "teit\xE4", "teist\xE4", "teihin"},
    {"heid\xE4t", "heit\xE4", "heist\xE4", "heihin"},
    {"sen", "sit\xE4", "siit\xE4", "siihen"},
});

/// The form of the accusative pronoun `accusative` in `governed`, or empty for a word that is no
/// such pronoun.
inline std::string_view Governed_Pronoun(std::string_view accusative, GovernedCase governed) {
    for (const PronounCases& p : kPronounCases)
        if (p.accusative == accusative)
            return governed == GovernedCase::Partitive ? p.partitive
                   : governed == GovernedCase::Elative ? p.elative
                                                       : p.illative;
    return {};
}

/// The row whose stem begins `verb`, the last word of a finite verb form (three to nine letters
/// are tried, the shortest first), or null.
inline const VerbGovernment* Find_Verb_Government(std::string_view verb) {
    for (size_t n = 3; n <= verb.size() && n <= 9; ++n)
        for (const VerbGovernment& row : kVerbGovernment)
            if (row.stem == verb.substr(0, n)) return &row;
    return nullptr;
}

/// The English preposition `preposition` (lower case) belongs to the verb whose finite form is
/// `verb` (its last word is read): "odotamme" and "for".
inline bool Verb_Takes_Preposition(std::string_view verb, std::string_view preposition) {
    const size_t blank = verb.rfind(' ');
    const VerbGovernment* row =
        Find_Verb_Government(blank == std::string_view::npos ? verb : verb.substr(blank + 1));
    return row != nullptr && !row->prepositions.empty() && InList(row->prepositions, preposition);
}

} // namespace ombrix

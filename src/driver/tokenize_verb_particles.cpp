// The verb-particle table's questions: is a word a listed verb or particle, and do two pair.
#include "driver/verb_particles.h"

#include "driver/tokenizer_rules.h"

namespace ombrix {

bool Is_Listed_Verb(std::string_view word) {
    if (word.empty()) return true;
    for (const auto& pair : kVerbParticles)
        if (pair.verb == word) return true;
    for (const auto verb : kVerbsWithoutParticle)
        if (verb == word) return true;
    return false;
}

bool Is_Listed_Particle(std::string_view word) {
    if (word.empty()) return true;
    for (const auto& pair : kVerbParticles)
        if (pair.particle == word) return true;
    return false;
}

bool Is_Listed_Pair(std::string_view verb, std::string_view particle) {
    for (const auto& pair : kVerbParticles)
        if (pair.verb == verb && pair.particle == particle) return true;
    return false;
}

} // namespace ombrix

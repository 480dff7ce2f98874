// Stand-in until the vowel harmony of derived suffixes is built: the least its callers rely on.
#include "rules/en_fi/forms/forms.h"

#include "core/engine.h"

namespace ombrix {

// A word with a back vowel (a, o, u) takes back-vowel endings, any other word front-vowel ones.
void Fix_Inflection_Vowel_Harmony(Engine& e, int& Index, std::string& Suffix, int& Class) {
    (void)Class;
    const std::string word = e.TargetWords.get(Index);
    const bool back = word.find_first_of("aou") != std::string::npos;
    for (char& c : Suffix) {
        if (back) {
            if (c == '\xE4')
                c = 'a';
            else if (c == '\xF6')
                c = 'o';
            else if (c == 'y')
                c = 'u';
        } else {
            if (c == 'a')
                c = '\xE4';
            else if (c == 'o')
                c = '\xF6';
            else if (c == 'u')
                c = 'y';
        }
    }
}

} // namespace ombrix

// The end of the nominal path of the inflection-table fill: the vowel harmony of -nen and -mpi
// partitives, the -päilty and -päin rules, default tails for a word nothing took, the final cut.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/inflection_table.h"

#include <string>

namespace ombrix::finnish_forms {

namespace {

/// The partitive tails end in the harmony vowel of the letters before the ending: "ä" when a front
/// vowel is among them, "a" for a back vowel only; with neither the listed letter stays.
void Set_Partitive_Harmony(Engine& e, const std::string& examined) {
    auto first_of = [&](std::initializer_list<const char*> vowels) {
        int at = 0;
        for (const char* v : vowels)
            if (at == 0) at = InStr(examined, v);
        return at;
    };
    const int back = first_of({"a", "o", "u"});
    const int front = first_of({"\xE4", "\xF6", "y"});
    if (back == 0 && front == 0) return;
    const std::string vowel = front > 0 ? "\xE4" : "a";
    StringSlots& t = e.InflectionTable;
    attempt([&] { MidSet(t[4], Len(t[4]), 1, vowel); });
    attempt([&] { MidSet(t[7], Len(t[7]), 1, vowel); });
}

/// Tails for a word that neither a list ending nor a rule took: its last two letters with the
/// endings, so a vowel-final word doubles its vowel in the illative and a consonant-final one
/// takes "i" before the endings (talo -> taloon, Berlin -> Berlinin, Berlineihin).
void Set_Default_Tails(Engine& e, const std::string& word) {
    const std::string t = Right(word, 2);
    const std::string v = Right(word, 1);
    StringSlots& s = e.InflectionTable;
    if (InStr("aeiou\xE4\xF6y", v) > 0) {
        s[1] = s[2] = t + "n";
        s[3] = s[4] = s[5] = s[6] = s[7] = t;
        s[8] = s[9] = t + v + "n";
    } else {
        s[1] = s[2] = t + "in";
        s[3] = s[4] = t;
        s[5] = s[6] = t + "i";
        s[7] = t;
        s[8] = t + "iin";
        s[9] = t + "eihin";
    }
    e.InflectionCut = 2;
}

} // namespace

void Finish_Nominal(Engine& e, FillCall& call, std::string& word) {
    StringSlots& t = e.InflectionTable;

    // Harmony of the partitive tails of -linen and -ginen words, from the three letters before
    if (RightView(word, 5) == "linen" || RightView(word, 5) == "ginen") {
        Set_Partitive_Harmony(e, Right(Left(word, Len(word) - 5), 3));
        call.HarmonyFlag = 1;
    }
    // Harmony of other -nen words and of -mpi comparatives, from the four letters before
    if ((RightView(word, 3) == "nen" || RightView(word, 3) == "mpi") && call.HarmonyFlag == 0) {
        Set_Partitive_Harmony(e, Right(Left(word, Len(word) - 3), 4));
        call.HarmonyFlag = 1;
    }
    // -päilty: participial nouns in -iltyjä
    if (RightView(word, 6) == "p\xE4ilty") {
        t[1] = "iltyj\xE4n";
        t[2] = "iltyjien";
        t[3] = "iltyj\xE4";
        t[4] = "iltyj\xE4";
        t[5] = "ilty";
        t[6] = "iltyj\xE4";
        t[7] = "iltyj\xE4";
        e.InflectionCut = 4;
    }
    // -päin: stems in -äime-, -äimi-
    if (RightView(word, 4) == "p\xE4in") {
        t[5] = "\xE4ime";
        t[6] = "\xE4imi";
        e.InflectionCut = 4;
    }
    if (t[1].empty() && call.EndingMatch == 0) {
        Set_Default_Tails(e, word);
    } else {
        // A five-letter ending's tails replace the word's last four letters.
        if (e.InflectionCut == 5) e.InflectionCut = 4;
        if (LCaseEquals(word, "housut")) e.InflectionCut = 5;
    }
    word = call.WordHead + word;
}

} // namespace ombrix::finnish_forms

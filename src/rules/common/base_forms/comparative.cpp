// Comparatives and participles of a Finnish word the whole-word look-up missed: superlative and
// comparative stems (-mman, -mmaksi, -mpi), -va participles ("must" after "on", "should be"
// after "olisi", else an -ing form), -ton/-tön forms and a few related endings. The first rule
// whose ending matches and whose look-ups find the base form completes the word.
#include "rules/common/analysers_fi/analysers_fi.h"
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"

#include <initializer_list>
#include <utility>

namespace ombrix {

using namespace base_forms;

namespace {

/// The attempts in order while nothing is found; the number of the one that found the word.
int Hit(Engine& e, std::initializer_list<Try> tries) {
    return First_Hit(e, std::span<const Try>(tries.begin(), tries.size()));
}

/// The participle as a verb behind "on", "olisi" or "on ... is".
int Participle_Verb(Engine& e) {
    return Hit(e, {verb_stem(6, 3, "iin"), verb_stem(6, 3, "tiin"), cut(2, "a")});
}

void Ing_Form(Engine& e) {
    Make_Ing_Form_As(e, 5);
}

/// The slot `k` back from the word's own; faults before the first slot.
std::string& Back(Engine& e, int k) {
    return e.TargetWords[e.TargetIndex - k];
}

/// A possessive before the auxiliary as the subject of "must" ("my" + "must" is "i must").
void Possessive_To_Subject(Engine& e) {
    constexpr std::pair<const char*, const char*> kSubjects[] = {
        {"my", "i"}, {"your", "you"}, {"our", "we"}, {"its", "it"}, {"his", "he"}};
    for (const auto& row : kSubjects)
        attempt([&] {
            if (Back(e, 4) == row.first) Back(e, 4) = row.second;
        });
}

constexpr std::string_view kParticipleGroup =
    " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4  via vi\xE4 ";
constexpr std::string_view kParticiples = " iva iv\xE4 ova \xF6v\xE4 eva ev\xE4 uva yv\xE4 ava \xE4v\xE4 ";

} // namespace

void Analyse_Finnish_Comparative(Engine& e) {
    clear_fault();
    const std::string& key = e.LookupKey;

    // -mman, -mmat, -mmin: superlative and comparative stems
    if (LastIn(key, 4, " mman mm\xE4n mmat mm\xE4t mmin ")) {
        const int hit = Hit(e, {cut(3, "pi"), cut(5, "empi"), cut(5, "ampi"), cut(4, "n"), cut(4),
                                cut(4, "a"), noun_stem(6, 4), noun_stem(5, 4)});
        if (hit >= 7) {
            Target(e) = "more " + Target(e);
            return;
        }
        if (hit > 0) {
            e.PluralFlag = 1;
            e.PendingWord.clear();
            return;
        }
    }
    // -paa: the stem of a -pi comparative or of a -nen word
    if (LastIn(key, 3, " paa p\xE4\xE4 ")) {
        if (Hit(e, {cut(2, "i"), cut(4), cut(4, "a"), cut(6, "nen")}) > 0) return;
    }
    // -vaksi: "to be" + the participle
    if (LastIn(key, 5, " vaksi v\xE4ksi viksi ")) {
        if (Hit(e, {cut(5), cut(5, "a"), cut(7, "a"), cut(7, "la"), cut(9, "paa"), cut(9, "taa")}) > 0) {
            e.PendingWord = "to be";
            e.Tense = 2;
            return;
        }
    }
    // a -va participle after a form of "olla"
    if (LastIn(key, 3, kParticipleGroup) && e.SourceIndex > 2) {
        // "on" + -va: "must"
        if (holds([&] { return LCase(Prev(e)) == "on"; }) && Participle_Verb(e) > 0) {
            e.IngFlag = 0;
            e.PendingWord.clear();
            attempt([&] { Back(e, 2) = "must"; });
            if (Right(e.ClassCodes, 4) == "9895") Possessive_To_Subject(e);
            return;
        }
        // "olisi" + -va: "should be"
        if (holds([&] { return LCase(Prev(e)) == "olisi"; }) && Participle_Verb(e) > 0) {
            e.Tense = 2;
            e.PendingWord.clear();
            attempt([&] { Back(e, 2) = "should be"; });
            return;
        }
        // "on X" + -va, the "on" already "is": "must" there
        if (e.SourceIndex > 4 && holds([&] {
                return (LCase(Src(e, e.SourceIndex - 4)) == "on") &
                       (e.TargetWords[e.TargetIndex - 3] == "is");
            }) &&
            Participle_Verb(e) > 0) {
            e.WordClass = 9;
            e.PendingWord.clear();
            attempt([&] { Back(e, 4) = "must"; });
            return;
        }
    }
    // any other -va participle: the -ing form
    if (LastIn(key, 3, kParticiples)) {
        Hit(e, {cut(2), cut(6, "aa"), cut(2, "a"), cut(4, "da"), cut(2, "da")});
        if (!Found(e)) {
            VerbStem(e, 6, 3, "iin");
            e.PendingWord.clear();
            e.Tense = 0;
        }
        if (!Found(e)) VerbStem(e, 1, 2);
        if (Found(e)) {
            Ing_Form(e);
            return;
        }
    }
    // -vaan: "to" + the -ing form of a verb
    if (LastIn(key, 4, " vaan v\xE4\xE4n ")) {
        if (Found(e)) return;
        LookUp(e, 4, "a");
        if (Found(e) && e.WordClass == 3) {
            Ing_Form(e);
            e.PendingWord = "to";
            return;
        }
        if (Found(e)) Withdraw(e);
    }
    // -vien: the genitive plural of a -va noun, or of a participle
    if (LastIn(key, 4, " vien ")) {
        LookUp(e, 3, "a");
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            e.PluralFlag = 1;
            return;
        }
        LookUp(e, 4, "a");
        if (Found(e) && e.WordClass == 3) {
            Ing_Form(e);
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return;
        }
        if (Found(e)) Withdraw(e);
    }
    // -mmaksi: "to be more"
    if (LastIn(key, 6, " mmaksi mm\xE4ksi mmiksi ")) {
        if (Hit(e, {cut(6), noun_stem(6, 6), noun_stem(5, 6)}) > 0) {
            e.PendingWord = "to be more";
            return;
        }
    }
    // -tomat: plural of a -ton adjective
    if (LastIn(key, 5, " tomat t\xF6m\xE4t tomin tomia t\xF6mi\xE4 ")) {
        if (Hit(e, {cut(5, "on"), cut(5, "\xF6n")}) > 0) return;
    }
    // -van: the genitive of a -va participle
    if (LastIn(key, 3, " van v\xE4n ")) {
        LookUp(e, 3, "a");
        if (Found(e)) {
            e.IngFlag = 1;
            return;
        }
    }
    // -paan: "to" + a -pi stem
    if (LastIn(key, 4, " paan p\xE4\xE4n ")) {
        LookUp(e, 3, "i");
        if (Found(e)) {
            e.PendingWord = "to";
            return;
        }
    }
    // -toman: the genitive of a -ton adjective
    if (LastIn(key, 5, " toman t\xF6m\xE4n ")) {
        if (Hit(e, {cut(5, "on"), cut(5, "\xF6n")}) > 0) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return;
        }
    }
    // -mpi: "more" + the word
    if (LastIn(key, 3, " mpi ")) {
        LookUp(e, 3);
        if (Found(e)) e.PendingWord = "more";
    }
}

} // namespace ombrix

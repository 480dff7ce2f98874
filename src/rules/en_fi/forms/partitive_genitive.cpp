// Partitive singular and genitive of the current target word, built in place from its inflection
// table; the genitive also marks untranslated names and keeps "and"/"or" with its possessor.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// Words that stay as they are in the partitive. Its own list: the run's list of uninflected
/// words is left as the run set it, so later builders do not depend on whether a partitive was made.
constexpr WordList kPartitiveIndeclinables =
    " noin v\xE4hint\xE4\xE4n yksin pian vakavin ensin yh\xE4 pian voimassa ennen vahan mit\xE4\xE4n "
    "yht\xE4\xE4n lis\xE4\xE4 lis\xE4 n\xE4m\xE4 niit\xE4 nuota t\xE4m\xE4 alla yli ett\xE4 jopa joka perus "
    "suomen englannin ranskan ven\xE4j\xE4n ruotsin saksan monta paljon usein eritt\xE4in nyt ";

/// Partitive endings of words in -s and -si; a later matching row wins. The harmony vowel of the
/// word follows the ending where `harmony` is set.
struct PartitiveEnding {
    std::string_view word_end;
    std::string_view ending;
    bool harmony;
    int cut;
};
constexpr std::array<PartitiveEnding, 10> kPartitiveEndings{{
    {"s", "t", true, 0},         // vieras -> vierasta
    {"ous", "tt", true, 1},      // jalous -> jaloutta
    {"\xF6ys", "tt", true, 1},   // hölmöys -> hölmöyttä
    {"uus", "tt", true, 1},      // uutuus -> uutuutta
    {"eus", "tt", true, 1},      // oikeus -> oikeutta
    {"eys", "tt", true, 1},      // yhteys -> yhteyttä
    {"yys", "tt\xE4", false, 1}, // ystävyys -> ystävyyttä
    {"si", "tt", true, 2},       // vesi -> vettä
    {"psi", "st", true, 3},      // lapsi -> lasta
    {"tsi", "st", true, 3},      // veitsi -> veistä
}};

/// English words whose translation takes no genitive.
constexpr WordList kNoGenitiveWords = " more if and but or as any ";

void Capitalise_First(std::string& w) {
    attempt([&] { MidSet(w, 1, 1, UCase(Left(w, 1))); });
}

} // namespace

void Make_Partitive_Singular(Engine& e) {
    using namespace finnish_forms;
    clear_fault();
    e.InflectionCut = 0;
    std::string& w = TgtRef(e, e.TargetIndex);
    if (InWords<kPartitiveIndeclinables>(w)) return;
    // an adverb in -sti stays
    if (holds([&] { return (Code(e, e.TargetIndex) == code::Adjective) & EndsWith(w, "sti"); })) return;
    if (w == "kuolema") {
        w = "kuollutta";
        return;
    }
    int nominal = kNominalParts;
    Fill_Finnish_Inflection_Table(e, nominal, w);
    std::string ending = e.InflectionTable[7];
    const std::string vowel = Right(e.InflectionTable[4], 1);
    // -minen, -linen: uiminen -> uimista
    if (EndsWith(w, "minen") || EndsWith(w, "linen")) {
        w = Replace(w, "nen", "st" + vowel);
        return;
    }
    // A word in -si whose table gives the partitive of an i-stem (bussia, lasia, ruotsia) is
    // none of the consonant stems that the -si rows are written for (vettä, lasta, veistä).
    const bool i_stem = InWords<" ia i\xE4 ">(RightView(ending, 2));
    for (const PartitiveEnding& p : kPartitiveEndings) {
        if (!EndsWith(w, p.word_end)) continue;
        if (i_stem && EndsWith(p.word_end, "si")) continue;
        ending = std::string(p.ending) + (p.harmony ? vowel : std::string());
        e.InflectionCut = p.cut;
    }
    // A word as long as the cut takes the tail whole (talo -> taloa, maa -> maata), as in the
    // genitive; only a cut longer than the word leaves it as it is.
    if (Len(w) >= e.InflectionCut) w = finnish_forms::Form_With_Tail(e, w, ending);
}

void Make_Genitive(Engine& e) {
    using namespace finnish_forms;
    clear_fault();
    std::string& w = TgtRef(e, e.TargetIndex);
    const std::string source = Src(e, e.SourceIndex);
    if (EndsWith(w, "sti") && e.WordClass == cls::Adjective) return;
    if (LastCodeIs(e, code::Verb) && e.WordClass > cls::ProperNoun && InList(e.IndeclinableWords, w)) return;
    // a preposition before the noun goes with the genitive phrase
    if (Last_Two_Codes(e) == Seq<code::Preposition, code::Noun>)
        SetCode(e, e.TargetIndex - 4, code::Adverbial);
    if (InWords<kNoGenitiveWords>(source)) return;
    // An untranslated name: n after a vowel, :n after a consonant (Oslon, Berlin:n)
    if (LCase(source) == LCase(w) && IsCapitalised(source)) {
        Capitalise_First(w);
        w += InStr("aeiou", Right(w, 1)) > 0 ? "n" : ":n";
        return;
    }
    // an adjective ending in a consonant stays, but for a superlative the degree forms built
    if (InStr(kFinnishVowels, Right(w, 1)) == 0 && e.WordClass == cls::Adjective &&
        !Is_Built_Superlative(e, w))
        return;
    int nominal = kNominalParts;
    Fill_Finnish_Inflection_Table(e, nominal, w);
    const int k = e.PluralFlag > 0 ? 2 : 1;
    if (IsCapitalised(source)) Capitalise_First(w);
    // -nen: naisen, in either number
    if (EndsWith(w, "nen")) {
        e.InflectionTable[k] = "sen";
        e.InflectionCut = 3;
    }
    if (Len(w) >= e.InflectionCut) w = finnish_forms::Table_Form(e, w, k);
    if (InStr(w, " ja ") > 0 || InStr(w, " tai ") > 0) return;
    // A following "and" or "or" joins the possessor phrase: talon ja
    std::string conjunction;
    const std::string next = Src(e, e.SourceIndex + 2);
    if (next == "or") conjunction = "tai";
    if (next == "and") conjunction = "ja";
    if (conjunction.empty()) return;
    // The mark between the word and the conjunction (a closing quote, a comma) stays with the word.
    w += RTrim(Src(e, e.SourceIndex + 1)) + " " + conjunction;
    e.SourceIndex += 2;
}

} // namespace ombrix

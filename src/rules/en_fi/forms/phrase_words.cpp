// Words of a phrase: the first word of a multiword Finnish target (pitää huolta), an adjective
// agreeing with its plural noun (isoja taloja), an object pronoun after to or from (to me ->
// minulle) and the words of a proper name kept together (New York).
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/vocabulary.h"

#include <array>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

/// An English object pronoun, its Finnish genitive, the letters cut from the genitive before a
/// case ending and the ablative ending; the allative is "lle" for all (minun -> minu-lle).
struct ObjectPronoun {
    std::string_view english;
    std::string_view genitive;
    int cut;
    std::string_view ablative;
};
constexpr std::array<ObjectPronoun, 6> kObjectPronouns{{
    {"me", "minun", 1, "lta"},
    {"you", "sinun", 1, "lta"},
    {"us", "meid\xE4n", 3, "lt\xE4"},
    {"them", "heid\xE4n", 3, "lt\xE4"},
    {"him", "h\xE4nen", 1, "lt\xE4"},
    {"her", "h\xE4nen", 1, "lt\xE4"},
}};

} // namespace

void Split_First_Word(Engine& e, std::string& Tail) {
    using namespace finnish_forms;
    clear_fault();
    std::string& w = TgtRef(e, e.TargetIndex);
    const std::string word = w;
    const int p = InStr(word, " ");
    assign(Tail, [&] { return Right(word, Len(word) - p); });
    assign(w, [&] { return Left(word, p - 1); });
}

void Inflect_First_Word(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    (void)FiredFlag; // the caller ends the word itself
    clear_fault();
    std::string& w = TgtRef(e, e.TargetIndex);
    std::string rest;
    const int p = InStr(w, " ");
    if (p > 0) {
        rest = " " + Right(w, Len(w) - p);
        w = Left(w, p - 1);
    }
    int verb = kVerbParts;
    Fill_Finnish_Inflection_Table(e, verb, w);
    // the present stem: the singular command (ota huolta)
    assign(TgtRef(e, 1), [&] { return Table_Form(e, Tgt(e, e.TargetIndex), 1) + rest; });
}

void Agree_Adjective_With_Noun(Engine& e, int& FiredFlag, int table_slot) {
    using namespace finnish_forms;
    clear_fault();
    const int i = e.TargetIndex;
    const bool after_adjective = LastCodeIs(e, code::Adjective);
    // a noun counted by a numeral keeps its form
    if (e.WordClass < cls::Verb && after_adjective && i > 2 && Tag(e, i - 2) == tag::Numeral) return;
    // a plural noun right after a cardinal number word: the partitive singular (kaksi koiraa)
    if (e.WordClass < cls::Verb && e.SourceIndex > 2 && Is_Cardinal_Above_One(e, Src(e, e.SourceIndex - 2))) {
        Make_Partitive_Singular(e);
        FiredFlag = 1;
        return;
    }
    const int first = after_adjective && i > 2 ? i - 2 : i;
    const bool capital = IsCapitalised(Src(e, e.SourceIndex));
    for (int k = first; k <= i; k += 2) {
        if (Tag(e, k) == tag::Numeral) continue;
        std::string& w = TgtRef(e, k);
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(e, nominal, w);
        if (capital) attempt([&] { MidSet(w, 1, 1, UCase(Left(w, 1))); });
        if (Len(w) >= e.InflectionCut) w = Table_Form(e, w, table_slot);
    }
    FiredFlag = 1;
}

void Translate_Pronoun_To_From(Engine& e) {
    using namespace finnish_forms;
    clear_fault();
    std::string& w = TgtRef(e, e.TargetIndex);
    const ObjectPronoun* row = nullptr;
    for (const ObjectPronoun& p : kObjectPronouns) {
        if (w != p.english) continue;
        w = std::string(p.genitive);
        row = &p;
    }
    if (row == nullptr || e.TargetIndex < 3) return;
    const int i = e.TargetIndex;
    std::string ending;
    if (Tgt(e, i - 2) == "to") ending = "lle";
    if (Tgt(e, i - 2) == "from") ending = std::string(row->ablative);
    if (ending.empty()) return;
    // the preposition and the pronoun become one word in the preposition's slot
    assign(TgtRef(e, i - 2), [&] { return Left(w, Len(w) - row->cut) + ending; });
    e.TargetIndex = i - 2;
    assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
    e.WordClass = cls::Adverbial;
}

void Join_Proper_Name_Words(Engine& e) {
    using namespace finnish_forms;
    clear_fault();
    if (Src(e, e.SourceIndex + 1) != " ") return;
    if (e.SourceIndex + 2 >= e.SourceLast) return;
    // capitalised words after the name, as typed; the sentence's last token is the furthest
    while (Src(e, e.SourceIndex + 1) == " " && e.SourceIndex + 2 <= e.SourceLast) {
        const std::string next = Src(e, e.SourceIndex + 2);
        if (Val(next) > 0 || !IsCapitalised(next)) break;
        attempt([&] { TgtRef(e, e.TargetIndex) = Tgt(e, e.TargetIndex) + " " + next; });
        e.SourceIndex += 2;
    }
}

} // namespace ombrix

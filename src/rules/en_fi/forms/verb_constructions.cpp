// Verb constructions built on the Finnish infinitive: the third infinitive in -massa and -maan
// (is buying -> ostamassa, to buy -> ostamaan), the necessive (must buy -> on ostettava) and the
// passive or perfect after an untranslated English auxiliary (was bought -> ostettiin).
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

/// English verb forms after which "to" and a verb is the Finnish first infinitive.
constexpr WordList kFirstInfinitiveVerbForms =
    " want wants wanted wanting like likes liked love loves loved hate hates hated try tries tried "
    "trying decide decides decided hope hopes hoped forget forgets forgot forgotten need needs needed "
    "promise promises promised dare dares dared ";

/// The inessive of an infinitive by its last two letters. A stem of its own is cut from the
/// infinitive (ostaa -> osta-massa, tulla -> tule-massa); the infinitives in -da and -ta take the
/// present stem of the verb table (juoda -> juo-massa, tavata -> tapaa-massa).
enum class InessiveStem { Infinitive, LeEnding, VerbTable };
struct InessiveRow {
    std::string_view word_end;
    std::string_view ending;
    InessiveStem stem;
};
constexpr std::array<InessiveRow, 12> kInessiveRows{{
    {"oa", "massa", InessiveStem::Infinitive},
    {"\xF6\xE4", "m\xE4ss\xE4", InessiveStem::Infinitive},
    {"ua", "massa", InessiveStem::Infinitive},
    {"y\xE4", "m\xE4ss\xE4", InessiveStem::Infinitive},
    {"aa", "massa", InessiveStem::Infinitive},
    {"\xE4\xE4", "m\xE4ss\xE4", InessiveStem::Infinitive},
    {"da", "massa", InessiveStem::VerbTable},
    {"d\xE4", "m\xE4ss\xE4", InessiveStem::VerbTable},
    {"ta", "massa", InessiveStem::VerbTable},
    {"t\xE4", "m\xE4ss\xE4", InessiveStem::VerbTable},
    {"la", "massa", InessiveStem::LeEnding},
    {"l\xE4", "m\xE4ss\xE4", InessiveStem::LeEnding},
}};

/// Splits a multiword verb at its first blank: `w` keeps the first word, the rest is returned
/// (empty for a single word).
std::string Split_Rest(std::string& w) {
    const int p = InStr(w, " ");
    if (p == 0) return {};
    std::string rest = Mid(w, p + 1);
    w = Left(w, p - 1);
    return rest;
}

/// Fills the verb table of `w` and gives the stem that the third infinitive endings follow
/// (osta-, tietÃ¤-, juo-), adjusting slot 1 and the cut as the verb asks.
std::string Third_Infinitive_Stem(Engine& e, std::string& w) {
    int verb = kVerbParts;
    Fill_Finnish_Inflection_Table(e, verb, w);
    StringSlots& t = e.InflectionTable;
    auto whole_infinitive_less_one = [&] {
        t[1] = "";
        e.InflectionCut = 1;
    };
    if (InWords<" ntaa nt\xE4\xE4 ">(RightView(w, 4))) whole_infinitive_less_one();
    if (EndsWith(t[1], "gi")) t[1] = "ki";
    if (EndsWith(t[1], "d\xE4") && EndsWith(w, "t\xE4\xE4")) t[1] = Replace(t[1], "d\xE4", "t\xE4");
    for (std::string_view end : {"ue", "ea", "aa", "\xE4\xE4"})
        if (EndsWith(w, end)) whole_infinitive_less_one();
    std::string stem = w;
    assign(stem, [&] { return finnish_forms::Table_Form(e, w, 1); });
    // tehdä, nähdä: the strong stem of the third persons (tekemään, not teemään)
    if (EndsWith(LCase(w), "hd\xE4") || EndsWith(LCase(w), "hda"))
        assign(stem, [&] { return finnish_forms::Strong_Present_Stem(e, w); });
    return stem;
}

/// An English subject pronoun before a passive and the Finnish object it becomes (I was seen ->
/// minut nähtiin).
struct PassiveSubject {
    std::string_view pronoun;
    std::string_view object;
};
constexpr PassiveSubject kPassiveSubjects[] = {
    {"i", "minut"},       {"you", "sinut"},     {"he", "h\xE4net"}, {"she", "h\xE4net"},
    {"h\xE4n", "h\xE4net"}, {"it", "se"},         {"we", "meid\xE4t"}, {"they", "heid\xE4t"},
};

/// The subject pronoun two slots before the auxiliary (code "29"), as the object of the passive.
void Subject_Pronoun_As_Passive_Object(Engine& e, int auxiliary) {
    using namespace finnish_forms;
    const int k = auxiliary - 2;
    if (k < 1 || Code(e, k) != code::Pronoun) return;
    std::string pronoun;
    if (!assign(pronoun, [&] { return LCase(Tgt(e, k)); })) return;
    for (const PassiveSubject& row : kPassiveSubjects)
        if (row.pronoun == pronoun) attempt([&] { TgtRef(e, k) = std::string(row.object); });
}

/// Whether " " & the auxiliary in lower case & " " stands in `list`.
bool Auxiliary_In(Engine& e, std::string_view list) {
    return InStr(list, " " + LCase(finnish_forms::Tgt(e, e.TargetIndex - 2)) + " ") > 0;
}

} // namespace

void Make_Third_Infinitive_Inessive(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    std::string& slot = TgtRef(e, e.TargetIndex);
    std::string w = slot;
    std::string rest = Split_Rest(w);
    if (!rest.empty()) rest = " " + rest;
    const InessiveRow* chosen = nullptr;
    for (const InessiveRow& row : kInessiveRows)
        if (EndsWith(w, row.word_end)) chosen = &row;
    // no row: the word stays whole, its rest attached
    if (chosen == nullptr) return;
    std::string stem;
    switch (chosen->stem) {
    case InessiveStem::Infinitive:
        stem = Left(w, Len(w) - 1);
        break;
    case InessiveStem::LeEnding:
        stem = Left(w, Len(w) - 2) + "e";
        break;
    case InessiveStem::VerbTable:
        stem = Third_Infinitive_Stem(e, w);
        break;
    }
    slot = stem + std::string(chosen->ending) + rest;
    EmitCode(e, code::Verb);
    FiredFlag = 1;
}

bool Takes_First_Infinitive_After_To(Engine& e) {
    using namespace finnish_forms;
    const int j = e.SourceIndex;
    return j > 4 && holds([&] {
               // Both slots are read first, for their faults; the list is searched only after "to".
               const std::string& verb = Src(e, j - 4);
               return LCaseEquals(Src(e, j - 2), "to") && InWordsLower<kFirstInfinitiveVerbForms>(verb);
           });
}

void Make_Third_Infinitive_Illative(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    std::string& w = TgtRef(e, e.TargetIndex);
    if (Takes_First_Infinitive_After_To(e)) {
        attempt([&] { TgtRef(e, e.TargetIndex - 2) = ""; });
        EmitCode(e, code::Verb);
        SetCode(e, e.TargetIndex - 2, code::Consumed);
        FiredFlag = 1;
        return;
    }
    e.ExtraText = Split_Rest(w);
    const std::string stem = Third_Infinitive_Stem(e, w);
    const std::string ending = RightView(e.InflectionTable[3], 1) == "u" ? "maan" : "m\xE4\xE4n";
    w = stem + ending;
    if (!e.ExtraText.empty()) w += " " + e.ExtraText;
    // the "to" goes: its slot emptied and its code "88"
    attempt([&] { TgtRef(e, e.TargetIndex - 2) = ""; });
    EmitCode(e, code::Verb);
    SetCode(e, e.TargetIndex - 2, code::Consumed);
    FiredFlag = 1;
}

void Make_Finnish_Necessive(Engine& e) {
    using namespace finnish_forms;
    clear_fault();
    const int i = e.TargetIndex;
    // "on pakko" and the infinitive is itself the construction
    if (holds([&] { return RightView(Tgt(e, i - 2), 6) == " pakko"; })) return;
    attempt([&] { TgtRef(e, i - 2) = Replace(Replace(Tgt(e, i - 2), " oltava", ""), "on pakko", "on"); });
    std::string& w = TgtRef(e, i);
    const int p = InStr(w, " ");
    const std::string first = p > 0 ? Left(w, p - 1) : w;
    const std::string ending = RightView(first, 1) == "a" ? "ava" : "\xE4v\xE4";
    int verb = kVerbParts;
    Fill_Finnish_Inflection_Table(e, verb, w);
    // the passive past less its "iin", then the participle ending: ostettiin -> ostettava
    assign(w, [&] { return Table_Form(e, w, 6); });
    assign(w, [&] { return Left(w, Len(w) - 3) + ending; });
    EmitCode(e, code::Adverbial);
}

void Make_Finnish_Passive(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    const int i = e.TargetIndex;
    std::string& w = TgtRef(e, i);
    auto verb_table = [&] {
        e.ExtraText = Split_Rest(w);
        if (!e.ExtraText.empty()) e.ExtraText = " " + e.ExtraText;
        int verb = kVerbParts;
        Fill_Finnish_Inflection_Table(e, verb, w);
    };
    // the passive form takes the auxiliary's slot, and its code "03" the auxiliary's "95"
    auto into_auxiliary = [&] {
        Subject_Pronoun_As_Passive_Object(e, i - 2);
        assign(TgtRef(e, i - 2), [&] { return Table_Form(e, w, 6) + e.ExtraText; });
        e.TargetIndex = i - 2;
        assign(e.ClassCodes,
               [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2) + std::string(code::Verb); });
        FiredFlag = 1;
    };
    // has, have, had: on and the active past participle (on syönyt)
    if (Auxiliary_In(e, " has have had ")) {
        verb_table();
        assign(w, [&] { return Table_Form(e, w, 4) + e.ExtraText; });
        attempt([&] { TgtRef(e, i - 2) = "on"; });
        FiredFlag = 1;
        return;
    }
    // is, are, am: the present passive, -taan or -tään after the harmony of the participle
    if (Auxiliary_In(e, " is are am ")) {
        verb_table();
        StringSlots& t = e.InflectionTable;
        if (RightView(t[3], 1) == "u") t[6] = Replace(t[6], "tiin", "taan");
        if (RightView(t[3], 1) == "y") t[6] = Replace(t[6], "tiin", "t\xE4\xE4n");
        return into_auxiliary();
    }
    // was, were: the past passive
    if (Auxiliary_In(e, " was were ")) {
        verb_table();
        into_auxiliary();
    }
}

} // namespace ombrix

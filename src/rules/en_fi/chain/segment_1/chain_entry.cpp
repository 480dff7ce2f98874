// The entry of the English-to-Finnish chain's first segment and its rule list in order.
#include "core/do_events.h"
#include "core/rule_trace.h"
#include "rules/en_fi/chain/chain.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"
#include "ui/forms.h"

namespace ombrix {

using namespace enfi_chain;

namespace {

/// The blocks of the rule list, in list order.
constexpr Block kRuleList[] = {
    Apply_Word_Choice_Rules,
    Apply_Genitive_Phrase_Rules,
    Apply_Possessive_And_Question_Rules,
    Apply_Noun_Phrase_Agreement_Rules,
    Apply_Postposition_Rules,
    Apply_Auxiliary_And_Tense_Rules,
    Apply_Third_Person_Verb_Rules,
    Apply_Article_And_Intensifier_Rules,
    Apply_Look_Ahead_And_Question_Rules,
    Apply_Numeral_And_Phrase_Code_Rules,
    Apply_Imperative_And_Adjective_Pair_Rules,
    Apply_Be_Form_And_Will_Rules,
    Apply_Preposition_Group_And_Merge_Rules,
    Apply_Inen_Partitive_And_Article_Join_Rules,
    Apply_Perfect_And_Necessive_Rules,
    Apply_Predicative_And_Minen_Rules,
    Apply_Possession_And_Was_Marker_Rules,
    Apply_Word_Fix_And_Class_Rules,
    Apply_Tense_Cue_And_Possessive_Rules,
    Apply_Participle_And_Yes_No_Question_Rules,
    Apply_Verb_Form_From_Tense_Rules,
    Apply_Modal_Cue_And_Of_Link_Rules,
    Apply_Verb_Object_And_Genitive_Join_Rules,
    Apply_Gerund_Conditional_And_Agent_Rules,
    Apply_Adverbial_Join_And_Numeral_Rules,
    Apply_Article_Mark_And_Did_Question_Rules,
    Apply_Phrase_Case_And_Finite_Verb_Rules,
    Apply_Merge_Numeral_And_Date_Rules,
    Apply_Object_Pronoun_And_Have_Question_Rules,
    Apply_Saanut_And_Se_On_Rules,
    Apply_Code_Clean_Up_And_Number_Mark_Rules,
    Apply_Past_Form_Tense_Rules,
    Apply_Plural_Verb_And_Last_Word_Rules,
};

/// The most characters of the codes or the tags that a state line shows: a longer field shows its
/// first characters (what the list's width shows of it) and "..." for the rest, so a line costs
/// the same however long the sentence is.
constexpr size_t kStateLineFieldChars = 64;

/// Appends `field` to a state line as it shows there, and the "/" after it.
void Append_State_Field(std::string& line, std::string_view field) {
    line += field.substr(0, kStateLineFieldChars);
    if (field.size() > kStateLineFieldChars) line += "...";
    line += '/';
}

/// Writes `n` at `out` as Str writes it (a blank before a number that is not negative, "-" before
/// one that is) and moves `out` past it: at most eleven characters.
void Put_State_Number(char*& out, int n) {
    char digits[10];
    int count = 0;
    unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
        digits[count++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    *out++ = n < 0 ? '-' : ' ';
    while (count > 0)
        *out++ = digits[--count];
}

/// Keeps the word's state for a later look (`WordStateLines`, apart from the unknown-word list):
/// rendering, codes, tags, class, number, tense, -ing mark and the two indices. A line that
/// cannot be made (the current slot outside the target slots) is not kept. The line is made in
/// one buffer kept from word to word.
void Record_State_Line(Engine& e) {
    clear_fault();
    if (e.TargetWords.in_range(e.TargetIndex)) {
        thread_local std::string line;
        line.clear();
        line += Tgt(e, e.TargetIndex);
        line += '/';
        Append_State_Field(line, e.ClassCodes);
        Append_State_Field(line, Without_Trailing_Blanks(e.WordTags));
        char numbers[6 * 12];
        char* end = numbers;
        for (const int n : {e.WordClass, e.PluralFlag, e.Tense, e.IngFlag}) {
            Put_State_Number(end, n);
            *end++ = '/';
        }
        Put_State_Number(end, e.SourceIndex);
        Put_State_Number(end, e.TargetIndex);
        line.append(numbers, end);
        e.WordStateLines.push_back(line);
    }
    clear_fault();
}

/// `ClassCodes` holds exactly one code per word before the current one: cut back or padded with
/// "0" to `TargetIndex` - 1 characters. Below the first slot the cut fails and the codes stay.
void Realign_Class_Codes(Engine& e) {
    std::string& codes = e.ClassCodes;
    const int i = e.TargetIndex;
    if (i == Len(codes) + 1) return;
    if (Len(codes) + 1 > i) assign(codes, [&] { return Left(codes, i - 1); });
    while (Len(codes) + 1 < i)
        codes += "0";
}

} // namespace

void Apply_EnFi_Rules_1(Engine& e) {
    DoEvents(e);
    clear_fault();
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;

    // The rendering loses its blanks at both ends, trimmed in place: only a rendering that has
    // such blanks is written again. Outside the slots the read faults and nothing is written.
    std::string& rendering = TgtRef(e, i);
    attempt([&] {
        const std::string_view trimmed = TrimView(Tgt(e, i));
        if (!fault_raised() && trimmed.size() != rendering.size()) rendering = std::string(trimmed);
    });
    // "had" as an auxiliary takes its code and nothing more.
    if (holds([&] { return (Tgt(e, i) == "had"sv) & (e.WordClass == cls::Auxiliary); })) {
        EmitCode(e, code::Auxiliary);
        rule_trace::ChainEnd(e, "segment", 1, "the entry rule of \"had\" as an auxiliary");
        return;
    }
    Record_State_Line(e);
    // The pronoun "he" left in English.
    if (holds([&] { return (Tgt(e, i) == "he"sv) & (Src(e, j) == "he"sv); }))
        attempt([&] { TgtRef(e, i) = "h\xE4n"; });
    if (holds([&] { return (Tgt(e, i) == "He"sv) & (Src(e, j) == "He"sv); }))
        attempt([&] { TgtRef(e, i) = "h\xE4n"; });
    Realign_Class_Codes(e);

    ChainCall call;
    for (size_t k = 0; k < std::size(kRuleList); ++k)
        if (kRuleList[k](e, call) == Flow::Leave) {
            rule_trace::ChainEnd(e, "segment", 1, rule_trace::BlockNames<kRuleList>[k]);
            return;
        }
    Apply_EnFi_Rules_2(e);
}

} // namespace ombrix

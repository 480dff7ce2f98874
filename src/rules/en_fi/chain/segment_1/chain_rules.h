// The rule list of the English-to-Finnish chain's first segment: its exit, the values one call
// shares between its blocks, the blocks in list order and the shorthands they use. Slots are
// absolute: the current Finnish word stands at `TargetIndex`, the current English word at
// `SourceIndex`, the previous words two slots before each.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/stage_flow.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ombrix::enfi_chain {

// Rules compare a slot with a literal as views ("is"sv): no length count of the literal, no copy.
using namespace std::string_view_literals;

using stage_flow::Flow;

/// What one call of the segment keeps while its rules run; every call starts it empty and it is
/// gone when the segment returns. A rule that reads a work value sets it first, but a value may
/// stand from an earlier rule of the same call.
struct ChainCall {
    /// A word or ending a rule prepares for its later statements.
    std::string Work;
    /// The second text of the few rules that need two at once.
    std::string Work2;
    /// A yes/no mark, an inflection-table slot or a number of characters to cut.
    int Number = 0;
    /// The result of the last character search (0 = not found).
    int Position = 0;
    /// The fired flag handed to the form builders. The segment never clears it: a flag that a
    /// call left set ends the word at the next test after a builder that does not clear it.
    int Fired = 0;
};

/// One block of the rule list: its rules in list order.
using Block = Flow (*)(Engine&, ChainCall&);

/// Single word choices, dropped function words, -ly adverbs, object pronouns, verb tense.
Flow Apply_Word_Choice_Rules(Engine& e, ChainCall& call);
/// "ja"/"tai" joins, "both ... and", X of Y merges, passives and perfect participles.
Flow Apply_Genitive_Phrase_Rules(Engine& e, ChainCall& call);
/// Possessive determiners, "yli" with a possessive, coordination after "of", progressives,
/// do-questions, and the word state put in order for the rules after them.
Flow Apply_Possessive_And_Question_Rules(Engine& e, ChainCall& call);
/// Nouns of "of" phrases, "on"/"oli" split off, verb tags, absorbed prepositions, question
/// suffixes and the participle after "to have".
Flow Apply_Noun_Phrase_Agreement_Rules(Engine& e, ChainCall& call);
/// Case after a preposition, "to" + verb, possessives with and without a preposition,
/// postpositions and coordinated phrases, -minen after an auxiliary.
Flow Apply_Postposition_Rules(Engine& e, ChainCall& call);
/// Auxiliaries, "että", English genitives, classes from the word lists, tense adjustments.
Flow Apply_Auxiliary_And_Tense_Rules(Engine& e, ChainCall& call);
/// Dictionary choices corrected from context, third person singular verbs, illative after "to".
Flow Apply_Third_Person_Verb_Rules(Engine& e, ChainCall& call);
/// Look-up class, quotation marks, postpositions and articles, intensifiers, agreement before a
/// plural noun, nouns after a preposition.
Flow Apply_Article_And_Intensifier_Rules(Engine& e, ChainCall& call);
/// A noun subject before has/have/had and a verb, a possessive and its noun, do-questions,
/// proper names of several words, "of" as "from", noun and noun after a preposition.
Flow Apply_Look_Ahead_And_Question_Rules(Engine& e, ChainCall& call);
/// -inen adjectives after a numeral, phrase codes, be-forms, titles and a few word choices.
Flow Apply_Numeral_And_Phrase_Code_Rules(Engine& e, ChainCall& call);
/// Agent participles, imperatives, adjective pairs, "one in 5", genitives and past tense marks.
Flow Apply_Imperative_And_Adjective_Pair_Rules(Engine& e, ChainCall& call);
/// Be-forms and pronouns kept in English, postpositions, possessives, "jotka ovat", "will".
Flow Apply_Be_Form_And_Will_Rules(Engine& e, ChainCall& call);
/// Word groups opened by a preposition, "olla" before a participle, "yli", noun of possessive
/// noun, tense after "did"/"that", prepositional phrases with a possessive.
Flow Apply_Preposition_Group_And_Merge_Rules(Engine& e, ChainCall& call);
/// -inen adjectives in the partitive after an auxiliary, adverbial or article; article joins.
Flow Apply_Inen_Partitive_And_Article_Join_Rules(Engine& e, ChainCall& call);
/// The perfect after "had"/"olisi", the necessive, "of" links and a sentence-initial preposition.
Flow Apply_Perfect_And_Necessive_Rules(Engine& e, ChainCall& call);
/// -inen adjectives after "be", -minen forms, "saadakseen", pronoun slots, agent participles.
Flow Apply_Predicative_And_Minen_Rules(Engine& e, ChainCall& call);
/// Possession with has/have/had, a past "olla" before a verb as "was", object pronouns, a verb
/// after its subject pronoun.
Flow Apply_Possession_And_Was_Marker_Rules(Engine& e, ChainCall& call);
/// A possessive after a preposition, marker words, renderings corrected, postposition classes.
Flow Apply_Word_Fix_And_Class_Rules(Engine& e, ChainCall& call);
/// Verb-form requests from the words before, repeated words, case-preposition word groups,
/// "milloin" outside questions, "about" after speaking, a noun after a possessive.
Flow Apply_Tense_Cue_And_Possessive_Rules(Engine& e, ChainCall& call);
/// Participles and perfects of a past verb, a sentence-initial auxiliary, "joka", the case after a
/// preposition, "did not", the yes/no question word.
Flow Apply_Participle_And_Yes_No_Question_Rules(Engine& e, ChainCall& call);
/// The Finnish verb form from the tense request and -ing, a separator that repeats its word.
Flow Apply_Verb_Form_From_Tense_Rules(Engine& e, ChainCall& call);
/// A stray "do", the present after a modal, "joka" before a modal, "ei ole" progressives, "el\xE4m\xE4"
/// after a number word, the "of" link and the word after it.
Flow Apply_Modal_Cue_And_Of_Link_Rules(Engine& e, ChainCall& call);
/// A noun after "for" moved to the front, verb objects in the genitive, genitive joins,
/// progressives from -minen nouns, "going to", "ett\xE4" as an object, "jos", a closing "onko se".
Flow Apply_Verb_Object_And_Genitive_Join_Rules(Engine& e, ChainCall& call);
/// A gerund and its object, the perfect infinitive after "saada", conditionals, agent participles.
Flow Apply_Gerund_Conditional_And_Agent_Rules(Engine& e, ChainCall& call);
/// Two adverbials joined, "paitsi", object pronouns, number words, numerals and the partitive
/// plural after them.
Flow Apply_Adverbial_Join_And_Numeral_Rules(Engine& e, ChainCall& call);
/// The "a"/"an" phrase mark, did-questions, pronoun and possessive codes, adjective agreement, an
/// empty rendering, the agent-participle phrase, "asti", capitals and joins into a multiword slot.
Flow Apply_Article_Mark_And_Did_Question_Rules(Engine& e, ChainCall& call);
/// An adjective after punctuation, -van after "olevan", prepositional phrase case, the codes of
/// word groups, the finite verb form.
Flow Apply_Phrase_Case_And_Finite_Verb_Rules(Engine& e, ChainCall& call);
/// A possessor with "is" as the auxiliary, nouns before article-coded words, dates, numerals with
/// their noun, participles before their noun, the kept tense and a few word choices.
Flow Apply_Merge_Numeral_And_Date_Rules(Engine& e, ChainCall& call);
/// Object pronouns after a verb, "kun", codes of possessives, articles and be-forms, gerunds, the
/// illative after a "to" entry, the previous entry key, "onko" in have-questions.
Flow Apply_Object_Pronoun_And_Have_Question_Rules(Engine& e, ChainCall& call);
/// A stray "on", "have had", "se on" split, -ing verbs, -linen partitives, the slot in step with
/// the codes, "oliko", "yksi", a case preposition of a word group held back.
Flow Apply_Saanut_And_Se_On_Rules(Engine& e, ChainCall& call);
/// "09" codes turned adverbial, perfect and passive cues, "has", capitals, the "k\xE4ynyt" re-read,
/// "noin" and number words.
Flow Apply_Code_Clean_Up_And_Number_Mark_Rules(Engine& e, ChainCall& call);
/// Tense choices of a past form, "kuin", names, the adjective sense after an article, codes.
Flow Apply_Past_Form_Tense_Rules(Engine& e, ChainCall& call);
/// Third person plural verbs, -sesti adverbs, names, classes, the last word choices and splits.
Flow Apply_Plural_Verb_And_Last_Word_Rules(Engine& e, ChainCall& call);

/// Looks `key` up as a later word of the sentence would be (the dictionary, then the English
/// affixes) and gives the class of what it found, 0 when nothing. The look-up is only a test:
/// the current word's look-up state (its class, look-up class, number, tense, `LookupKey`, entry
/// key, headword and dictionary line, `WordFound`), `TargetIndex` and the slot after it are left
/// as they were.
int Probe_Word_Class(Engine& e, const std::string& key);
/// Whether the dictionary's own entry of the -ing form `key` (lower case) is an adjective that is
/// no present participle in Finnish (`word_stage::Is_Ing_Adjective`), tested as that probe tests.
bool Probe_Ing_Adjective(Engine& e, const std::string& key);

// The word stage's shorthands serve the chain as they stand: `Src` reads a token past the
// sentence's last as empty, `Tgt` faults before the first slot.
using slots::EmitCode;
using slots::FindClassCode;
using word_stage::IsCapitalised;

/// The previous word's code, as the word stage's `LastCode` gives it (the last two characters of
/// `ClassCodes`, all of them when there are fewer), read in place within a statement.
inline std::string_view LastCode(const Engine& e) {
    const std::string_view codes = e.ClassCodes;
    const size_t n = std::min<size_t>(codes.size(), 2);
    return std::string_view(codes.data() + (codes.size() - n), n);
}

// The word stage's token and slot reads give the slot itself, not a copy (a rule's `word()`
// copies it).
using slots::Src;
using slots::Tgt;

/// The `n` characters from `p` are all blanks; compared a run at a time, up to the first other
/// character.
inline bool All_Blanks(const char* p, size_t n) {
    constexpr size_t kRun = 4096;
    static const std::string blank_run(kRun, ' ');
    for (; n > kRun; p += kRun, n -= kRun)
        if (std::memcmp(p, blank_run.data(), kRun) != 0) return false;
    return std::memcmp(p, blank_run.data(), n) == 0;
}

/// `s` without its trailing blanks, as RTrim gives it, but read in place and a run of characters
/// at a time: `WordTags` is a long blank-padded text whose tags stand at its start, so the whole
/// tail after a short head is tried first (one compare, which stops at a tag standing in it),
/// then a head four times as long, and the last steps go back from there.
inline std::string_view Without_Trailing_Blanks(std::string_view s) {
    constexpr size_t kRun = 256;
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020ULL;
    size_t n = s.size();
    for (size_t head = 64; head < n; head *= 4)
        if (All_Blanks(s.data() + head, n - head)) {
            n = head;
            break;
        }
    while (n >= kRun && All_Blanks(s.data() + n - kRun, kRun))
        n -= kRun;
    for (std::uint64_t eight = 0; n >= 8; n -= 8) {
        std::memcpy(&eight, s.data() + n - 8, 8);
        if (eight != kEightBlanks) break;
    }
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return std::string_view(s.data(), n);
}

using word_stage::LastChars;
using word_stage::FirstChars;
using word_stage::LowerCaseIs;

/// `LCase(a) == LCase(b)` compared a character at a time, without either copy.
inline bool Same_Lower_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (LCaseChar(a[k]) != LCaseChar(b[k])) return false;
    return true;
}

using word_stage::IsNumberWord;
using word_stage::IsCasePreposition;
using word_stage::IsPostposition;

using slots::CodesEndIn;
using slots::SetCode;
using slots::SetCodes;
using slots::SetTag;
using slots::Tag;
using slots::TgtRef;

/// Moves `SourceIndex` by `n` tokens, never past the sentence's last token nor before its first.
inline void Move_Source(Engine& e, int n) {
    e.SourceIndex = std::clamp(e.SourceIndex + n, 1, std::max(e.SourceLast, e.SourceIndex));
}

/// What joins two words in one slot where `separator` stood between them: the separator when it
/// holds a mark (", " and " (" stay as they are), else one blank.
inline std::string Join_Gap(const std::string& separator) {
    return MarkOrBlank(separator);
}

/// What joins slot `k` + 1 after slot `k` - 1 in one slot: the separator between them when it
/// is punctuation (", " stays), else one blank, but none after an opening mark ("(kyll\xE4").
inline std::string Join_Separator(Engine& e, int k) {
    const std::string separator = e.TargetWords.get(k);
    if (TrimView(separator).empty() && EndsWithOpeningMark(e.TargetWords.get(k - 1))) return "";
    return Join_Gap(separator);
}

/// An empty separator slot before the current word gets a blank, but none after an opening mark
/// ("(koira"), which the word follows directly as in the source.
inline void Fill_Empty_Separator(Engine& e) {
    const int i = e.TargetIndex;
    if (EndsWithOpeningMark(e.TargetWords.get(i - 2))) return;
    if (holds([&] { return Tgt(e, i - 1).empty(); })) attempt([&] { TgtRef(e, i - 1) = " "; });
}

/// The token after the current word is punctuation (or the sentence ends there).
inline bool Punctuation_Follows(Engine& e) {
    return Src(e, e.SourceIndex + 1) != " "sv;
}

/// The first character upper-cased.
inline std::string Capitalise_First(std::string_view w) {
    return UCase(Left(w, 1)) + Mid(w, 2);
}

/// Fills `InflectionTable` for `word`, a nominal (`kNominalParts`) or a verb (`kVerbParts`).
inline void Fill(Engine& e, int kind, std::string& word) {
    Fill_Finnish_Inflection_Table(e, kind, word);
}
/// `word` less its last `InflectionCut` letters, then the tail of table slot `k`; faults when the
/// cut is longer than the word.
inline std::string Table_Form(const Engine& e, std::string_view word, int k) {
    return Left(word, Len(word) - e.InflectionCut) + e.InflectionTable.get(k);
}

/// The verb form of table slot `k` for the first word of the current slot; the other words of a
/// phrase follow it after one blank (kept in `ExtraText` meanwhile). A cut longer than the word
/// leaves the first word as the table fill left it.
void First_Word_Form(Engine& e, int k);

/// `slot` without the whole-word occurrences of `piece`, a word with a blank before or after it
/// ("do ", " on"): the word must stand alone, so "ando talo" keeps its "do ".
inline std::string Without_Word(std::string slot, std::string_view piece) {
    const bool blank_first = !piece.empty() && piece.front() == ' ';
    size_t p = 0;
    while ((p = slot.find(piece, p)) != std::string::npos) {
        const size_t end = p + piece.size();
        const bool whole = blank_first ? (end == slot.size() || slot[end] == ' ') : (p == 0 || slot[p - 1] == ' ');
        if (whole)
            slot.erase(p, piece.size());
        else
            p += 1;
    }
    return slot;
}

/// The sentence opens with "There" and a be-form: a clause of something being somewhere, whose
/// Finnish "on"/"oli" stands in slot 1 (Puutarhassa on kissa, Ovella oli mies).
inline bool Is_Existential_Clause(Engine& e) {
    return e.SourceLast > 3 && holds([&] {
               return LCaseEquals(Src(e, 1), "there") & InWordsLower<" is are was were ">(Src(e, 3));
           });
}

/// The last word of target slot `k` (a verb in any of its forms) begins with one of the stems of
/// `Stems`, of three to nine letters; a slot before the first is none.
template <WordList Stems> inline bool Last_Word_Begins_With(Engine& e, int k) {
    return holds([&] {
        const std::string_view slot = Tgt(e, k);
        const size_t blank = slot.rfind(' ');
        const std::string_view last = blank == std::string_view::npos ? slot : slot.substr(blank + 1);
        for (size_t n = 3; n <= last.size() && n <= 9; ++n)
            if (InWords<Stems>(last.substr(0, n))) return true;
        return false;
    });
}

/// The inflection-table slot of a plural noun (and its adjective) that stands where no verb,
/// be-form, negation or subject pronoun came before it in the sentence: the subject's nominative
/// plural (3: koirat juoksevat); elsewhere, and after a word of quantity, the partitive plural
/// (4: näen koiria, moni koiria).
inline int Plural_Noun_Slot(Engine& e) {
    for (std::string_view code : {code::Verb, code::Auxiliary, code::Negation, code::Pronoun})
        if (FindClassCode(e.ClassCodes, code) > 0) return 4;
    // what there is, an indefinite number of it, is the partitive (puistossa on koiria)
    if (Is_Existential_Clause(e)) return 4;
    for (int back : {2, 4})
        if (e.SourceIndex > back && holds([&] {
                return InWordsLower<kQuantityWordsBeforePlural>(Src(e, e.SourceIndex - back));
            }))
            return 4;
    return 3;
}

/// The -massa/-m\xE4ss\xE4 ending by the vowels of `word`: back vowels unless it has "\xE4" or "\xF6".
inline std::string Inessive_Ending(std::string_view word) {
    return PositionOf(word, '\xE4') > 0 || PositionOf(word, '\xF6') > 0 ? "m\xE4ss\xE4" : "massa";
}

} // namespace ombrix::enfi_chain

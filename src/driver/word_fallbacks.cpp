// Word fall-backs, the unknown-word list and the class code of an English-to-Finnish word.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/rule_trace.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/vocabulary.h"
#include "ui/forms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace ombrix {

namespace {

using namespace driver;

void LookUpPlain(Engine& e) {
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
}

/// Finnish source: the compound split, then names with Finnish endings kept as names.
void FinnishUnknownWord(Engine& e) {
    const std::string token = Token(e);
    Split_Finnish_Compound(e);
    if (e.Trace && e.WordFound > 0) [[unlikely]]
        rule_trace::From(e, "the unknown-word analysis (compound split)");
    SetToken(e, token);
    if (e.WordFound > 0) e.CurrentEntryKey = TgtOrEmpty(e, e.TargetIndex);

    // Foreign names with Finnish endings.
    if (e.WordFound == 0 && e.TargetIndex > 1 && StartsUpper(token)) {
        // A genitive "-in": the name without it, marked genitive.
        if (EndsWith(e.LookupKey, "in")) {
            ++e.TargetIndex;
            AssignTgt(e, e.TargetIndex, [&] { return Left(token, Len(token) - 2); });
            e.WordClass = cls::ProperNoun;
            e.GenitiveMarks.set(e.TargetIndex, 1);
            e.WordFound = 1;
        }
        // A case ending after a connecting "i": the name, and the ending's English preposition
        // held back for later.
        if (e.WordFound == 0 && holds([&] { return Mid(e.LookupKey, Len(e.LookupKey) - 3, 1) == "i"; })) {
            int p = 0;
            attempt([&] { p = InStr(e.FinnishCaseEndings, " " + Right(e.LookupKey, 3) + " "); });
            if (p > 0) {
                int q = 0;
                attempt([&] { q = InStr(p + 1, e.EnglishCasePrepositions, " "); });
                assign(e.PendingWord, [&] { return Trim(Mid(e.EnglishCasePrepositions, p + 1, q - p)); });
                e.WordFound = 1;
                ++e.TargetIndex;
                AssignTgt(e, e.TargetIndex, [&] { return Left(token, Len(token) - 4); });
                e.WordClass = cls::ProperNoun;
            }
        }
    }

    if (e.WordFound > 0) {
        std::string slot = TgtOrEmpty(e, e.TargetIndex);
        if (EndsWith(slot, " I don't")) slot.resize(slot.size() - 8);
        if (EndsWith(slot, " they")) slot.resize(slot.size() - 5);
        SetTgt(e, e.TargetIndex, slot);
        // A name kept unchanged in the genitive loses its "-in"; a first name kept unchanged
        // before it joins it in one slot.
        if (UCase(slot) == UCase(token) && EndsWith(token, "in") && StartsUpper(token)) {
            SetTgt(e, e.TargetIndex, slot.substr(0, slot.size() - 2));
            e.GenitiveMarks.set(e.TargetIndex, 1);
            if (e.TargetIndex > 2) {
                SetTgt(e, e.TargetIndex - 2, Trim(TgtOrEmpty(e, e.TargetIndex - 2)));
                if (TgtOrEmpty(e, e.TargetIndex - 2) == SrcOrEmpty(e, e.SourceIndex - 2)) {
                    SetTgt(e, e.TargetIndex - 2,
                           TgtOrEmpty(e, e.TargetIndex - 2) + " " + TgtOrEmpty(e, e.TargetIndex));
                    e.GenitiveMarks.set(e.TargetIndex, 0);
                    e.TargetIndex -= 2;
                    e.GenitiveMarks.set(e.TargetIndex, 1);
                    assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
                }
            }
        }
    }
    e.CompoundSplitFlag = 0;
}

} // namespace

void Apply_Word_Fallbacks(Engine& e) {
    // Finnish "on" left as it is reads "is".
    if (TgtOrEmpty(e, e.TargetIndex) == "on") {
        SetTgt(e, e.TargetIndex, "is");
        e.WordClass = cls::Auxiliary;
    }
    DoEvents(e);

    // A translation must land on an odd slot.
    if (Len(e.ClassCodes) > 1 && e.WordFound > 0 && e.TargetIndex % 2 == 0) e.TargetIndex -= 1;

    // A capitalised word translated by a phrase capitalises the phrase's second word too.
    {
        // (The position of the slot's first blank, from 1; 0 for none.)
        const size_t blank = TgtOrEmpty(e, e.TargetIndex).find(' ');
        const int p = blank == std::string::npos ? 0 : static_cast<int>(blank) + 1;
        if (StartsUpper(Token(e)) && p > 0 && e.TargetIndex > 2) {
            std::string slot = TgtOrEmpty(e, e.TargetIndex);
            slot[0] = UCaseChar(slot[0]);
            if (p < Len(slot)) slot[static_cast<size_t>(p)] = UCaseChar(slot[static_cast<size_t>(p)]);
            SetTgt(e, e.TargetIndex, slot);
        }
    }

    // The second of two words in capitals is an ordinary word written in capitals.
    if (e.WordFound == 0 && e.SourceIndex > 2 && AllUpper(Token(e)) &&
        Val(SrcOrEmpty(e, e.SourceIndex - 2)) == 0 && AllUpper(SrcOrEmpty(e, e.SourceIndex - 2)))
        SetToken(e, LCase(Token(e)));

    // An English -ing word before "of" or a preposition is tried again as a noun.
    if (EndsWith(e.LookupKey, "ing") && SourceIs(e, Language::English) && e.WordFound == 0 &&
        (SrcOrEmpty(e, e.SourceIndex + 2) == "of" ||
         InList(e.EnglishCasePrepositions, SrcOrEmpty(e, e.SourceIndex + 2)))) {
        e.PreferNominalSense = 1;
        LookUpPlain(e);
    }

    // Words in capitals (and numbers) are kept as they are.
    if (e.WordFound == 0 && AllUpper(Token(e))) {
        e.WordFound = 1;
        e.WordClass = SourceIs(e, Language::English) ? cls::Noun : cls::ProperNoun;
        CopyToTarget(e, Token(e));
    }

    // A capitalised word before a Finnish target is a name: it is marked with ":".
    if (TargetIs(e, Language::Finnish) && e.WordFound == 0 && e.TargetIndex > 1 && StartsUpper(Token(e))) {
        SetToken(e, Token(e) + ":");
        e.WordFound = 1;
        e.WordClass = cls::Noun;
        CopyToTarget(e, Token(e));
    }

    // A translation that came out empty is the word itself.
    if (TgtOrEmpty(e, e.TargetIndex).empty() && e.WordFound > 0 && e.TargetIndex % 2 != 0)
        SetTgt(e, e.TargetIndex, Token(e));

    // The unknown-word fall-back.
    if (e.WordFound == 0) {
        e.LookupKey = LCase(Token(e));
        if (SourceIs(e, Language::Finnish)) {
            FinnishUnknownWord(e);
        } else {
            Split_Finnish_Compound(e);
            if (e.Trace && e.WordFound > 0) [[unlikely]]
                rule_trace::From(e, "the unknown-word analysis (compound split)");
            if (e.WordFound > 0) e.CurrentEntryKey = TgtOrEmpty(e, e.TargetIndex);
        }
    }
    DoEvents(e);

    // English "of" and "eg" left over have no word of their own.
    if (SourceIs(e, Language::English) && e.WordFound == 0 && InWords<" of eg ">(Token(e))) {
        e.WordFound = 1;
        CopyToTarget(e, " ");
        e.WordClass = cls::Other;
    }
    // Capitalised words after the first slot are names.
    if (e.WordFound == 0 && e.TargetIndex > 1 && StartsUpper(Token(e))) {
        e.WordFound = 1;
        CopyToTarget(e, Token(e));
        e.WordClass = cls::ProperNoun;
    }
    // "in" stays a preposition.
    if (Token(e) == "in" && e.WordFound == 0) {
        CopyToTarget(e, "in");
        e.WordClass = cls::Preposition;
        e.WordFound = 1;
    }
    // A capitalised word that is no number (the first word of a sentence) is kept.
    if (e.WordFound == 0 && Val(Token(e)) == 0 && StartsUpper(Token(e))) {
        CopyToTarget(e, Token(e));
        e.WordFound = 1;
        e.WordClass = cls::ProperNoun;
    }
}

namespace {

/// `InStr(UnknownWordKeys, "*" + key) > 0`, which a long text of unknown words would ask of an
/// ever longer list. A key without "*" is found there exactly where a text between two "*" of the
/// list begins with it (or the open text after the last "*"), and those texts are kept sorted:
/// the ones appended since the last call are added first. The list is only ever appended to,
/// here, and set afresh when a run starts, which empties the texts too; a list shorter than the
/// part they cover is indexed anew. An empty key or one holding a "*" is searched for.
bool Listed(Engine& e, const std::string& key) {
    const std::string& list = e.UnknownWordKeys;
    if (key.empty() || key.find('*') != std::string::npos) return InStr(list, "*" + key) > 0;
    auto& texts = e.UnknownWordKeyTexts;
    size_t& indexed = e.UnknownWordKeysIndexed;
    if (indexed > list.size()) {
        texts.clear();
        indexed = 0;
    }
    // `indexed` is 0 or stands just after a "*" whose text is still open.
    size_t star = indexed == 0 ? list.find('*') : indexed - 1;
    if (star == std::string::npos) return false;
    for (size_t next = list.find('*', star + 1); next != std::string::npos; next = list.find('*', star + 1)) {
        texts.emplace(list, star + 1, next - star - 1);
        star = next;
    }
    indexed = star + 1;
    const auto at = texts.lower_bound(key);
    if (at != texts.end() && at->starts_with(key)) return true;
    return std::string_view(list).substr(indexed).starts_with(key);
}

/// IsLetter1252 of every byte, a table made from it once.
const std::array<bool, 256>& Letters() {
    static const std::array<bool, 256> letters = [] {
        std::array<bool, 256> table{};
        for (int b = 0; b < 256; ++b)
            table[static_cast<size_t>(b)] = IsLetter1252(static_cast<char>(b));
        return table;
    }();
    return letters;
}

/// Calls `use` with every run of letters in `text`.
template <class Use> void For_Each_Word(std::string_view text, Use&& use) {
    const std::array<bool, 256>& letters = Letters();
    const auto letter = [&](char c) { return letters[static_cast<unsigned char>(c)]; };
    size_t k = 0;
    while (k < text.size()) {
        while (k < text.size() && !letter(text[k]))
            ++k;
        const size_t start = k;
        while (k < text.size() && letter(text[k]))
            ++k;
        if (k > start) use(text.substr(start, k - start));
    }
}

bool HoldsDigit(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// The first two letters of a word, lower-cased, as one number.
uint16_t FirstTwoLower(std::string_view word) {
    return static_cast<uint16_t>(static_cast<unsigned char>(LCaseChar(word[0])) << 8 |
                                 static_cast<unsigned char>(LCaseChar(word[1])));
}

/// The openings (FirstTwoLower) of some words, and a bit of each in one word, so that most
/// openings not among them are answered without the list. The first openings are kept in the
/// object itself: most sentences have fewer words than that, and need no storage of their own.
class Openings {
  public:
    void Add(std::string_view word) {
        const uint16_t o = FirstTwoLower(word);
        if (kept_ < kKept)
            first_[kept_++] = o;
        else
            more_.push_back(o);
        bits_ |= Bit(o);
    }
    bool Holds(std::string_view word) const {
        const uint16_t o = FirstTwoLower(word);
        if ((bits_ & Bit(o)) == 0) return false;
        return std::find(first_, first_ + kept_, o) != first_ + kept_ ||
               std::find(more_.begin(), more_.end(), o) != more_.end();
    }

  private:
    static constexpr size_t kKept = 32;
    static uint64_t Bit(uint16_t o) { return uint64_t{1} << ((o ^ (o >> 5) ^ (o >> 11)) & 63); }
    uint16_t first_[kKept];
    size_t kept_ = 0;
    std::vector<uint16_t> more_;
    uint64_t bits_ = 0;
};

/// Whether `word` (or its lower-case form) is a headword of the Finnish or the English dictionary.
bool Known_Word(const Engine& e, std::string_view word, bool finnish) {
    if (Is_Dictionary_Headword(e, word, finnish)) return true;
    const std::string lower = LCase(word);
    return lower != word && Is_Dictionary_Headword(e, lower, finnish);
}

/// The fewest letters of a source word that an ending may follow in the translation, and of a
/// word listed or of the part of a Finnish word that the translation kept.
constexpr size_t kLeftWordLetters = 3;
constexpr size_t kLeftPartLetters = 2;

} // namespace

void Offer_Unknown_Word(Engine& e, const std::string& word) {
    const std::string key = LCase(word);
    // Listed once per translation; a key that begins a listed key counts as listed.
    if (Listed(e, key)) return;
    e.UnknownWordKeys += key + "*";
    if (!Trim(key).empty()) e.ui.Form1.Combo1.AddItem(word);
}

void List_Untranslated_Words(Engine& e) {
    if (e.SingleWordMode > 0) return;
    const bool finnish_source = !SourceIs(e, Language::English);
    // A source word is listed only where a word of the translation begins with its first two
    // letters (lower-cased): as typed, with an ending added, or cut short to two letters or
    // more. A word that none begins with is not looked up.
    Openings translated;
    For_Each_Word(e.TranslatedSentence, [&](std::string_view word) {
        if (word.size() >= kLeftPartLetters) translated.Add(word);
    });
    // The source words that the source dictionary does not know: a word it knows was translated,
    // even where the translation happens to hold it too. Most sentences have none, and then the
    // translation is not looked up at all.
    std::vector<std::string> unknown;
    Openings unknown_openings;
    for (int k = 1; k <= e.SourceLast; ++k) {
        const std::string& token = e.SourceWords.get(k);
        if (HoldsDigit(token)) continue;
        For_Each_Word(token, [&](std::string_view word) {
            if (word.size() < kLeftPartLetters || !translated.Holds(word) ||
                Known_Word(e, word, finnish_source))
                return;
            unknown.push_back(LCase(word));
            unknown_openings.Add(word);
        });
    }
    if (unknown.empty()) return;
    // The words of the translation that the target language's dictionary does not know; only a
    // word of two letters or more that begins as one of those source words can keep one of them.
    std::set<std::string, std::less<>> strange;
    For_Each_Word(e.TranslatedSentence, [&](std::string_view word) {
        if (word.size() < kLeftPartLetters || !unknown_openings.Holds(word)) return;
        if (!Known_Word(e, word, !finnish_source)) strange.insert(LCase(word));
    });
    if (strange.empty()) return;
    for (const std::string& key : unknown) {
        // Left as typed, or with an ending added to it.
        bool left = strange.count(key) > 0;
        if (!left && key.size() >= kLeftWordLetters) {
            const auto after = strange.lower_bound(key);
            left = after != strange.end() && after->starts_with(key);
        }
        // Cut short, as a Finnish word loses a case ending: what was left of it.
        for (size_t n = key.size() - 1; !left && finnish_source && n >= kLeftPartLetters; --n)
            left = strange.count(std::string_view(key).substr(0, n)) > 0;
        if (left) Offer_Unknown_Word(e, key);
    }
}

void List_Unknown_Word(Engine& e) {
    if (e.WordFound != 0) return;
    const std::string token = Token(e);
    CopyToTarget(e, token);
    e.WordFound = 1;
    e.WordClass = cls::ProperNoun;
}

void Record_EnFi_Class_Code(Engine& e, int TargetIndexBefore, int ClassCodesLengthBefore) {
    if (!LettersAre(e, Direction::EnglishToFinnish) || e.TargetIndex != TargetIndexBefore ||
        Len(e.ClassCodes) != ClassCodesLengthBefore || !e.PendingWord.empty())
        return;
    // Codes that did not fit the slot were realigned by the chain's entry to one code per earlier
    // word: the chain changed them, even when a code it appended gave them their old length back.
    if (TargetIndexBefore >= 1 && ClassCodesLengthBefore != TargetIndexBefore - 1) return;
    std::string code = std::to_string(e.WordClass);
    if (code.size() == 1) code = "0" + code;
    EmitCode(e, code);

    std::string_view tag;
    if (e.PluralFlag > 0) tag = tag::Plural;
    if (e.Tense == 1) tag = tag::PastForm;
    if (e.Tense == 2) tag = tag::PerfectForm;
    if (e.Tense == 3) tag = tag::PassiveForm;
    if (e.IngFlag > 0) tag = tag::IngForm;
    if (!tag.empty()) SetTag(e, e.TargetIndex, tag);
}

} // namespace ombrix

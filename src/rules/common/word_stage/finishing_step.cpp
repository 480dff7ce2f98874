// The finishing step of the word translation stage: verb flags, capitals, his/her, slot parity,
// the multi-word dictionary phrase that begins with the word, and the fall-backs of an unfound word.
#include "core/do_events.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/common/unknown_words/unknown_words.h"
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/common/word_stage/phrase_look_ups.h"
#include "rules/common/word_stage/translate_word.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

using namespace word_stage;

namespace {

/// A separator token of blanks only (or none): what `Trim` would leave empty.
bool AllBlank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

/// `text` & LCase(`word`), lower-cased as it is appended.
void AppendLowerCase(std::string& text, std::string_view word) {
    const size_t at = text.size();
    text.resize(at + word.size());
    for (size_t k = 0; k < word.size(); ++k)
        text[at + k] = LCaseChar(word[k]);
}

/// `key` & " " & `word`, without its "'s" (which headwords never hold).
std::string WithNextWord(const std::string& key, std::string_view word) {
    std::string joined;
    joined.reserve(key.size() + 1 + word.size());
    joined = key;
    joined += ' ';
    AppendLowerCase(joined, word);
    if (joined.find("'s") == std::string::npos) return joined;
    return Replace(joined, "'s", "");
}

/// Moves a translation that landed on a separator slot to the next word slot. The separator slot
/// left behind holds a blank, but none after an opening mark that stood on the word itself
/// ("(Big)"): the mark took a slot of its own, which is why the word landed there.
void Move_To_Word_Slot(Engine& e) {
    e.TargetIndex += 1;
    e.TargetWords.set(e.TargetIndex, e.TargetWords.get(e.TargetIndex - 1));
    e.TargetWords.set(e.TargetIndex - 1,
                      EndsWithOpeningMark(e.TargetWords.get(e.TargetIndex - 2)) ? "" : " ");
}

/// Longest match of a dictionary headword that begins with the word and runs over the
/// following source words; the longest phrase found replaces the word's translation.
void Extend_To_Dictionary_Phrase(Engine& e) {
    const bool toFinnish = TargetIsFinnish(e);
    const bool toEnglish = TargetIsEnglish(e);
    const int PhraseSlot = e.TargetIndex;
    int PhraseClass = e.WordClass;
    if (e.WordClass == cls::Verb && !e.CurrentEntryKey.empty()) e.LookupKey = e.CurrentEntryKey;
    // Every phrase key begins with this key and a blank: the look-ups that cannot find one are
    // not made.
    PhraseLookUps phrase(e, e.LookupKey);
    int PhraseEnd = e.SourceIndex;
    auto word_at = [&](int offset) -> const std::string& { return Src(e, e.SourceIndex + offset); };
    // The phrase hit (in the slot the look-up wrote) takes the kept translation's place.
    auto keep_hit = [&] {
        e.TargetWords.set(PhraseSlot, e.TargetWords.get(e.TargetIndex));
        e.TargetIndex = PhraseSlot;
    };

    // A phrase runs over blanks only: a mark between two words ("big), cat") ends it there.
    auto after_a_blank = [&](int offset) { return AllBlank(word_at(offset - 1)); };
    for (int PhraseOffset = 2; PhraseOffset <= 20; PhraseOffset += 2) {
        if (!after_a_blank(PhraseOffset)) break;
        if (word_at(PhraseOffset).empty()) PhraseOffset += 2;
        if (!after_a_blank(PhraseOffset)) break;
        e.WordFound = 0;
        // Headwords write an article as "#", and "her" as "his".
        if (InWords<" a an the ">(word_at(PhraseOffset))) {
            e.LookupKey += " #";
            PhraseOffset += 2;
        }
        const std::string& next = word_at(PhraseOffset);
        e.LookupKey += ' ';
        if (LowerCaseIs(next, "her"))
            e.LookupKey += "his";
        else
            AppendLowerCase(e.LookupKey, next);
        bool genitive = false;
        if (LastChars(e.LookupKey, 2) == "'s"sv) {
            e.LookupKey = Replace(e.LookupKey, "'s", "");
            genitive = true;
        }
        phrase.LookUp(e, 0);
        if (Found(e) && genitive) e.GenitiveMarks.set(PhraseSlot, 1);

        // A genitive in -in on the last word of the phrase.
        if (!Found(e) && LastChars(e.LookupKey, 2) == "in"sv && e.LookupKey != "in"sv) {
            phrase.LookUp(e, 2);
            if (Found(e) && e.WordClass < cls::Verb) {
                e.GenitiveMarks.set(PhraseSlot, 1);
                keep_hit();
                e.SourceIndex += PhraseOffset;
                return;
            }
        }
        // An English plural on the last word of the phrase, for a Finnish target.
        for (const auto& [suffix, cut, ending] :
             {std::tuple<const char*, int, const char*>{"s", 1, ""}, {"ies", 3, "y"}}) {
            if (!Found(e) && toFinnish && EndsWith(e.LookupKey, suffix)) {
                phrase.LookUp(e, cut, ending);
                if (Found(e) && e.WordClass < cls::Verb) {
                    e.PluralFlag = 1;
                    keep_hit();
                    e.SourceIndex += PhraseOffset;
                    e.GenitiveMarks.set(PhraseSlot, 0);
                    return;
                }
            }
        }
        // The key with one or two more words.
        if (!Found(e) && word_at(PhraseOffset + 1) == " "sv) {
            const std::string aside = e.LookupKey;
            e.LookupKey = WithNextWord(aside, word_at(PhraseOffset + 2));
            phrase.LookUp(e, 0);
            if (Found(e)) {
                PhraseOffset += 2;
            } else if (word_at(PhraseOffset + 3) == " "sv) {
                e.LookupKey = WithNextWord(e.LookupKey, word_at(PhraseOffset + 4));
                phrase.LookUp(e, 0);
                if (Found(e)) PhraseOffset += 4;
            }
            if (!Found(e)) e.LookupKey = aside;
        }
        if (!Found(e))
            e.TargetIndex = PhraseSlot;
        else
            keep_hit();
        // A genitive in -n on the last word, for an English target.
        if (!Found(e) && toEnglish && LastChars(e.LookupKey, 1) == "n"sv) {
            phrase.LookUp(e, 1);
            if (Found(e) && e.WordClass != cls::Verb) e.GenitiveMarks.set(PhraseSlot, 1);
            if (Found(e)) {
                keep_hit();
                e.SourceIndex += PhraseOffset;
                return;
            }
        }
        // A longer phrase is kept; the next hit lands in the phrase slot.
        if (Found(e)) {
            e.TargetIndex = PhraseSlot - 1;
            PhraseEnd = e.SourceIndex + PhraseOffset;
            PhraseClass = e.WordClass;
            e.CurrentSourceWord = e.LookupKey;
            continue;
        }
        if (e.SourceIndex + PhraseOffset + 2 >= e.SourceLast) {
            e.SourceIndex = PhraseEnd;
            e.WordFound = 1;
            return;
        }
        // No headword goes on with the next word: keep the longest phrase found.
        const std::string& after = word_at(PhraseOffset + 2);
        std::string probe;
        probe.reserve(e.LookupKey.size() + after.size() + 2);
        probe = e.LookupKey;
        if (InWords<" a an the ">(after)) {
            probe += " #";
        } else {
            probe += ' ';
            AppendLowerCase(probe, after);
        }
        probe += ';';
        bool goes_on = phrase.InBucket(e, probe);
        if (!goes_on) {
            probe.back() = ' ';
            goes_on = phrase.InBucket(e, probe);
        }
        if (!goes_on) {
            for (const auto& [suffix, cut, ending] :
                 {std::tuple<const char*, int, const char*>{"s", 1, ""}, {"ies", 3, "y"}}) {
                if (!Found(e) && toFinnish && EndsWith(e.LookupKey, suffix)) {
                    phrase.LookUp(e, cut, ending);
                    if (Found(e)) {
                        e.TargetWords.set(e.TargetIndex - 1, e.TargetWords.get(e.TargetIndex));
                        e.TargetIndex -= 1;
                        PhraseEnd = e.SourceIndex + PhraseOffset;
                        e.PluralFlag = 1;
                    }
                }
            }
            e.TargetIndex = PhraseSlot;
            e.SourceIndex = PhraseEnd;
            e.WordFound = 1;
            e.WordClass = PhraseClass;
            return;
        }
        DoEvents(e);
    }
    // The search ran out of offsets: the longest phrase found stays in its slot.
    e.TargetIndex = PhraseSlot;
    e.SourceIndex = PhraseEnd;
    e.WordFound = 1;
    e.WordClass = PhraseClass;
}

} // namespace

void Finish_Word_Translation(Engine& e, std::string& CurrentEntry) {
    (void)CurrentEntry; // the look-ups below rewrite it, as every look-up does
    const std::string FinishEntryKey = e.LookupKey;
    const bool toFinnish = TargetIsFinnish(e);
    const bool toEnglish = TargetIsEnglish(e);

    const bool verb = Found(e) && e.WordClass == cls::Verb;
    e.BaseFormVerbFlag = verb && e.CurrentEntryKey == e.CurrentSourceWord ? 1 : 0;
    e.PluralVerbEndingFlag = verb && InWords<" vat v\xE4t ">(LastChars(Token(e), 3)) ? 1 : 0;

    // "-lla on tarkoitus": the adessive is adverbial.
    if (holds([&] {
            return e.WordClass == cls::Other && InWords<" lla ll\xE4 ">(LastChars(e.CurrentSourceWord, 3)) &&
                   Src(e, e.SourceIndex + 2) == "on"sv && Src(e, e.SourceIndex + 4) == "tarkoitus"sv;
        }))
        e.WordClass = cls::Adverbial;

    // A capitalised word translated by several words gets them capitalised (not at the start).
    // Only a translation is trimmed: an unfound word's slot index is still the separator before
    // it, whose blank the joined sentence needs.
    if (Found(e)) attempt([&] { e.TargetWords[e.TargetIndex] = Trim(e.TargetWords[e.TargetIndex]); });
    if (holds([&] {
            return Found(e) && InStr(Tgt(e, e.TargetIndex), " ") > 0 && e.TargetIndex > 2 &&
                   IsCapitalised(e.CurrentSourceWord);
        })) {
        attempt([&] {
            std::string& slot = e.TargetWords[e.TargetIndex];
            const int p = InStr(slot, " ");
            MidSet(slot, 1, 1, UCase(Left(slot, 1)));
            MidSet(slot, p + 1, 1, UCase(Mid(slot, p + 1, 1)));
        });
    }

    if (toEnglish) {
        // Punctuation follows: the word stands as it is.
        if (holds([&] { return Found(e) && Sep(e) != " "sv && Sep(e) != "- "sv; })) return;
        // A first name decides the possessive (the lists in lower case, held as sets).
        const std::string& word = e.TargetWords.get(e.TargetIndex);
        if (InMaleFirstNames(e, word)) e.Possessive = "his";
        if (InFemaleFirstNames(e, word)) e.Possessive = "her";
    }

    // Slot parity.
    if (Found(e) && e.TargetIndex % 2 == 0 && e.TargetWords.get(e.TargetIndex).empty()) e.WordFound = 0;
    if (toFinnish && Found(e) && e.TargetIndex % 2 == 0) Move_To_Word_Slot(e);
    if (!Found(e) && e.SourceIndex == 1 && e.TargetIndex == 1) e.TargetIndex = 0;

    if (holds([&] { return toEnglish && Found(e) && Sep(e) == " "sv && InStr(Token(e), "-") > 0; }))
        e.LookupKey = LCase(Token(e));

    // A plural word that begins a two- or three-word headword is translated as the phrase.
    if (holds([&] { return toEnglish && Found(e) && e.PluralFlag > 0 && Sep(e) == " "sv; })) {
        const std::string two = e.LookupKey + " " + LCase(Next(e));
        std::string key;
        int n = 0;
        if (InBucket(e, two + ";")) {
            n = 2;
            key = two;
        } else if (Src(e, e.SourceIndex + 3) == " "sv &&
                   InBucket(e, two + " " + LCase(Src(e, e.SourceIndex + 4)) + ";")) {
            n = 4;
            key = two + " " + LCase(Src(e, e.SourceIndex + 4));
        }
        if (n > 0) {
            const std::string before = e.LookupKey;
            e.LookupKey = key;
            LookUp(e, 0);
            if (Found(e)) {
                e.SourceIndex += n;
                e.TargetIndex -= 1;
                e.TargetWords.set(e.TargetIndex, e.TargetWords.get(e.TargetIndex + 1));
                return;
            }
            e.LookupKey = before;
        }
    }

    // An unfound word that begins a headword with the next word(s) is looked up as the phrase.
    if (!Found(e) && toEnglish && Sep(e) == " "sv) {
        const std::string two = e.LookupKey + " " + LCase(Next(e));
        if (InBucket(e, two + ";")) {
            e.LookupKey = two;
            e.SourceIndex += 2;
        }
    }
    if (!Found(e) && toFinnish && Sep(e) == " "sv) {
        const std::string two = e.LookupKey + " " + LCase(Next(e));
        const std::string three = two + " " + LCase(Src(e, e.SourceIndex + 4));
        if (InBucket(e, two + ";")) {
            e.LookupKey = two;
            e.SourceIndex += 2;
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
        } else if (InBucket(e, three + ";")) {
            e.LookupKey = three;
            e.SourceIndex += 4;
            e.SourceWords.set(e.SourceIndex, e.LookupKey);
        }
    }

    // Finnish source: the look-up, the inflection analysis, then the compound handling.
    if (!Found(e) && toEnglish) {
        const std::string typed = Token(e);
        LookUp(e, 0);
        if (!Found(e)) {
            const int kept = e.TargetIndex;
            Analyse_Finnish_Inflection_1(e);
            if (Found(e) && e.WordClass == cls::Verb) {
                e.LookupKey = e.CurrentEntryKey;
                e.SourceWords.set(e.SourceIndex, e.LookupKey);
            }
            if (!Found(e)) {
                e.LookupKey = LCase(Token(e));
                e.TargetIndex = kept;
                Split_Finnish_Compound(e);
                e.LookupKey = FinishEntryKey;
                if (Found(e) && e.TargetWords.get(e.TargetIndex).empty()) {
                    e.TargetWords.set(e.TargetIndex, typed);
                    e.WordClass = cls::ProperNoun;
                }
                if (Found(e)) return;
            }
        }
    }

    // English source: the singular of a plural, then the affixes.
    if (!Found(e) && toFinnish) {
        if (!LastCodeIs(e, code::Noun) && LastChars(e.LookupKey, 1) == "s"sv) {
            e.PreferNominalSense = 1;
            LookUp(e, 1);
            if (Found(e)) e.PluralFlag = 1;
        }
        if (!Found(e)) Analyse_English_Affixes(e);
        if (Found(e) && e.WordClass < cls::Verb) return;
        if (Found(e) && e.WordClass == cls::Verb) e.LookupKey = e.CurrentEntryKey;
    }

    // A capitalised unfound word is a name.
    if (!Found(e) && toFinnish && IsCapitalised(Token(e))) Write(e, Token(e), cls::ProperNoun);
    if (holds([&] {
            return Found(e) && e.TargetIndex > 3 && e.TargetIndex % 2 == 0 &&
                   !Tgt(e, e.TargetIndex - 3).empty();
        })) {
        e.TargetIndex -= 1;
        e.TargetWords.set(e.TargetIndex, e.TargetWords.get(e.TargetIndex + 1));
    }
    if (!Found(e) && IsCapitalised(Token(e))) Write(e, e.LookupKey, cls::ProperNoun);

    if (Found(e)) {
        if (InStr(e.LookupKey, " ") > 0) e.LookupKey = e.CurrentEntryKey;
        if (e.WordClass == cls::Verb) e.SourceWords.set(e.SourceIndex, e.CurrentEntryKey);
        if (e.TargetIndex % 2 == 0) Move_To_Word_Slot(e);
        Extend_To_Dictionary_Phrase(e);
        return;
    }

    // Nothing found: the token goes into the next slot as typed, but `TargetIndex` stays, so the
    // driver's own fall-backs and its copy of an unknown word write that same slot (one copy).
    e.WordClass = cls::ProperNoun;
    e.TargetWords.set(e.TargetIndex + 1, Token(e));
}

} // namespace ombrix

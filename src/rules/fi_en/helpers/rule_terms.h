// The terms the Finnish-to-English rules are written in: slots, tags, codes and letter case, in
// absolute slot numbers. The helpers of this folder and the rule stages share them.
//
// Conditions follow the one fault model (core/fault.h). A rule's tests that cannot fail (the last
// code, a flag, the current slot) are plain; the reads that can fail (a slot or tag before the
// first, a source word before the sentence) go inside `holds`, so a failing read makes the rule
// act only when its other tests hold. A nested rule ("when A; then B") is two tests in turn.
#pragma once

#include "core/engine.h"
#include "core/fault.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/slot_access.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace ombrix::fien_rules {

// The slots, tags and codes are read and written with the one family of rules/slot_access.h.
using slots::Code;
using slots::CodesEndIn;
using slots::EmitCode;
using slots::FirstCode;
using slots::HasCode;
using slots::LastCodeIs;
using slots::SetCode;
using slots::SetTag;
using slots::Src;
using slots::Tag;
using slots::Tgt;

using word_stage::FirstChars;
using word_stage::IsCasePreposition;
using word_stage::IsMonthOrDayName;
using word_stage::IsNumberWord;
using word_stage::IsPostposition;
using word_stage::LastChars;
using word_stage::LowerCaseIs;

using slots::SetTgt;

/// `text` begins or ends with a blank: `Trim` would change it.
inline bool HasOuterBlank(std::string_view text) {
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}
/// Target slot k without the blanks at its ends (`SetTgt(k, Trim(Tgt(k)))`, which never faults). A
/// slot with none, or outside the array, is left as it is, without a copy.
inline void TrimSlot(Engine& e, int k) {
    const std::string& w = e.TargetWords.get(k);
    if (HasOuterBlank(w)) SetTgt(e, k, Trim(w));
}
/// Target slot k in lower case (`SetTgt(k, LCase(Tgt(k)))`, which never faults): written only when
/// lower-casing changes it, without a copy otherwise.
inline void LowerSlot(Engine& e, int k) {
    const std::string& w = e.TargetWords.get(k);
    for (const char c : w) {
        if (LCaseChar(c) != c) {
            SetTgt(e, k, LCase(w));
            return;
        }
    }
}
/// Writes target slot k with a value whose computation may fail: the statement is then skipped.
template <class F> inline void AssignW(Engine& e, int k, F&& compute) {
    std::string v;
    if (assign(v, std::forward<F>(compute))) SetTgt(e, k, std::move(v));
}
using slots::SetSrc;

inline void ClearTag(Engine& e, int k) {
    SetTag(e, k, tag::None);
}
/// The genitive mark of slot k; faults outside the array.
[[gnu::always_inline]] inline int G(Engine& e, int k) {
    return e.GenitiveMarks[k];
}
inline void SetG(Engine& e, int k, int mark) {
    e.GenitiveMarks.set(k, mark);
}

/// The previous word's code while the current word has none.
inline std::string LastCode(const Engine& e) {
    return Right(e.ClassCodes, 2);
}
/// Drops the codes of the last n words; nothing is dropped when fewer stand there.
inline void DropCodes(Engine& e, int n = 1) {
    assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2 * n); });
}

/// The first character is unchanged by upper-casing: a capital, a digit, a sign, or no
/// character at all.
inline bool BeginsUpper(std::string_view w) {
    return w.empty() || UCaseChar(w.front()) == w.front();
}
/// The first character is unchanged by lower-casing.
inline bool BeginsLower(std::string_view w) {
    return w.empty() || LCaseChar(w.front()) == w.front();
}
/// Character n is unchanged by upper-casing (an absent character is); a position below 1 faults,
/// as `Mid(w, n, 1) == UCase(Mid(w, n, 1))` does, and passes.
inline bool CharUpper(std::string_view w, int n) {
    if (n < 1) {
        raise_fault();
        return true;
    }
    if (n > Len(w)) return true;
    const char c = w[static_cast<size_t>(n - 1)];
    return UCaseChar(c) == c;
}
/// No character of `w` changes by upper-casing: `w == UCase(w)` without the copy.
inline bool UnchangedByUpperCase(std::string_view w) {
    for (const char c : w)
        if (UCaseChar(c) != c) return false;
    return true;
}
/// Puts character n of `w` in upper case; nothing happens past the end.
inline void Raise(std::string& w, int n) {
    if (n >= 1 && n <= Len(w)) w[static_cast<size_t>(n - 1)] = UCaseChar(w[static_cast<size_t>(n - 1)]);
}
/// The first character of `w` is one of "aeiou" (lower case only).
inline bool VowelFirst(std::string_view w) {
    return !w.empty() && std::string_view("aeiou").find(w.front()) != std::string_view::npos;
}
/// The last character is a digit; an empty text passes.
inline bool EndsInDigit(std::string_view w) {
    return w.empty() || (w.back() >= '0' && w.back() <= '9');
}

/// `LCase(a) == LCase(b)` without the two lower-cased copies.
inline bool SameLowerCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (LCaseChar(a[k]) != LCaseChar(b[k])) return false;
    return true;
}

/// The pending subject pronoun already stands in the previous slot, written from the Finnish
/// pronoun ("Sinä annat": "you" before the verb): the verb takes no second copy of it.
inline bool PendingPronounWritten(Engine& e) {
    return e.TargetIndex > 2 && SameLowerCase(Tgt(e, e.TargetIndex - 2), e.PendingWord);
}

/// " " & Left(w, n) occurs in `list` (`InStr(list, " " & Left(w, n)) > 0`), found without building
/// the text: a place of Left(w, n) with a blank before it. A negative `n` faults, as `Left` does.
inline bool HeadIn(std::string_view list, std::string_view w, int n) {
    if (n < 0) {
        raise_fault();
        n = 0;
    }
    const std::string_view head(w.data(), std::min(static_cast<size_t>(n), w.size()));
    if (head.empty()) return list.find(' ') != std::string_view::npos;
    for (size_t p = list.find(head, 1); p != std::string_view::npos; p = list.find(head, p + 1))
        if (list[p - 1] == ' ') return true;
    return false;
}
/// The head of `w` (its text up to and with its first blank) stands in the blank-delimited
/// list: " " & head occurs in it. A word without a blank gives a single blank, which a list with
/// a double blank holds.
inline bool HeadIn(std::string_view list, std::string_view w) {
    return HeadIn(list, w, InStr(w, " "));
}
/// The last word of `w`: what follows its last blank (all of `w` without one).
inline std::string_view LastWordOf(std::string_view w) {
    const size_t blank = w.rfind(' ');
    return blank == std::string_view::npos ? w : w.substr(blank + 1);
}
/// Whether the English slot `group` is a form of "be", negated or not ("is", "was not"): a noun
/// right after it is the complement of "be" ("He is a teacher."). A slot that holds its subject
/// as well is none: "it is" is the subject a rule wrote for a Finnish sentence without one,
/// whose "kylm\xE4" the word file glosses as the noun "cold" ("Talvella on kylm\xE4.": "In
/// winter it is cold.").
inline bool IsFormOfBe(std::string_view group) {
    if (group.size() > 4 && group.substr(group.size() - 4) == " not") group.remove_suffix(4);
    return InWords<" is are was were be been am ">(group);
}
/// Whether the current noun is the complement of "be": the slot before is a form of "be" and the
/// Finnish word right before that, in the same clause, is no phrase of place or time in the
/// inessive or the adessive, which makes a sentence without a subject ("T\xE4\xE4ll\xE4 on
/// kylm\xE4.": "Here it is cold."; but "Mies, joka asuu t\xE4\xE4ll\xE4, on opettaja."). With
/// `before` words of its phrase before it (an adjective: "pieni maa"), "be" stands before those.
inline bool ComplementOfBe(Engine& e, int before = 0) {
    const int i = e.TargetIndex - 2 * before;
    if (i <= 2 || !holds([&] { return IsFormOfBe(Tgt(e, i - 2)); })) return false;
    const int j = e.SourceIndex - 2 * before;
    if (j <= 4 || Src(e, j - 3) != " ") return true;
    return !InWords<" ssa ss\xE4 lla ll\xE4 ">(LastChars(LCase(Src(e, j - 4)), 3));
}
/// The text of `w` before its first blank; the whole of `w` when it has none.
inline std::string FirstWord(std::string_view w) {
    const int p = InStr(w, " ");
    return p > 0 ? Left(w, p - 1) : std::string(w);
}
/// Whether the English `w` is a verb group that is finite already: a perfect or modal group the
/// tokenizer joined into one token ("on ollut" -> "has been", "voi olla" -> "may be") is its own
/// dictionary entry, but no verb in its dictionary form.
inline bool FiniteVerbGroup(std::string_view w) {
    const size_t blank = w.find(' ');
    return blank != std::string_view::npos &&
           InWords<" has have had would may must could should can will ">(w.substr(0, blank));
}
/// Whether the English `w` is a question's modal before its subject in one slot ("voitko" ->
/// "can you", "voinko" -> "can I", "Mit\xE4 lapset voivat sy\xF6d\xE4?": "can the children"), its
/// negation after the subject ("Miksi h\xE4n ei voi tulla?": "can he not"): the verb after it
/// keeps its dictionary form.
inline bool ModalBeforeSubject(std::string_view w) {
    const size_t blank = w.find(' ');
    if (blank == std::string_view::npos || !InWords<word_forms::kModals>(w.substr(0, blank))) return false;
    std::string_view subject = w.substr(blank + 1);
    if (subject.ends_with(" not")) subject.remove_suffix(4);
    if (subject.starts_with("the ") && subject.find(' ', 4) == std::string_view::npos)
        return subject.size() > 4;
    return InWords<word_forms::kSubjectPronouns>(subject) ||
           subject == "i"; // "i" until the first letters are written
}
/// Whether the Finnish word `w` can be a verb's dictionary form: a word that ends in "a" or "\xE4"
/// (every first infinitive does), or a group of words. A participle that has a headword of its
/// own ("ollut", "olleet": "been") matches its entry key as an infinitive does, but is none.
inline bool InfinitiveSpelling(std::string_view w) {
    if (w.find(' ') != std::string_view::npos) return true;
    const char last = w.empty() ? '\0' : w.back();
    return last == 'a' || last == 'A' || last == '\xE4' || last == '\xC4';
}
/// A possessive pronoun and the subject pronoun it stands for where the Finnish genitive is the
/// subject ("my is ..." : "i is ...", "minun t\xE4ytyy": "i must").
struct PossessiveSubject {
    std::string_view possessive;
    std::string_view subject;
};
inline constexpr PossessiveSubject kSubjectsOfPossessives[] = {
    {"my", "i"},   {"your", "you"}, {"our", "we"}, {"their", "they"},
    {"his", "he"}, {"her", "she"},  {"its", "it"},
};
/// Whether the Finnish word `source` (its dictionary form `key`) can be a partitive ("kahvia",
/// "tee\xE4", "omenoita"): it ends in "a" or "\xE4" and is not its dictionary form.
inline bool PartitiveSpelling(std::string_view source, std::string_view key) {
    const char last = source.empty() ? '\0' : source.back();
    return source != key && (last == 'a' || last == '\xE4');
}
/// English mass nouns: an amount of them takes no article ("coffee", not "the coffee").
inline constexpr WordList kMassNouns =
    " coffee tea milk water juice beer wine bread rice sugar salt butter cheese meat soup porridge "
    "food money music snow rain oil petrol ";
/// Whether the English `english` of the Finnish `source` (dictionary form `key`) is an amount of a
/// mass noun, the noun's partitive ("juon kahvia": "I drink coffee"), which takes no article.
/// Coordinated mass nouns are one amount ("leip\xE4\xE4 ja juustoa": "bread and cheese"); a noun
/// phrase is as its last word, its head ("hyv\xE4\xE4 kahvia": "good coffee").
inline bool MassAmount(std::string_view source, std::string_view key, std::string_view english) {
    if (!PartitiveSpelling(source, key)) return false;
    for (;;) {
        const size_t joint = std::min(english.find(" and "), english.find(" or "));
        if (joint == std::string_view::npos) return InWords<kMassNouns>(LastWordOf(english));
        if (!InWords<kMassNouns>(LastWordOf(english.substr(0, joint)))) return false;
        english.remove_prefix(joint + (english.substr(joint, 5) == " and " ? 5 : 4));
    }
}
using word_forms::IsStateVerb;
/// English adverbs of time and of manner that follow the verb's object or place rather than
/// stand between the verb and it ("We travel to Oulu tomorrow", "He speaks English well"), and
/// the nouns of time phrases ("next week", "in the morning"). English grammar's closed lists.
inline constexpr WordList kTimeAdverbs = " today tomorrow yesterday tonight now soon later always often ";
inline constexpr WordList kMannerAdverbs = " well badly fast slowly quickly hard ";
inline constexpr WordList kTimeNouns =
    " morning afternoon evening night day week weekend month year summer winter spring autumn ";
/// Whether the English `adverb` is a time or manner adverb, or a time phrase ("next week", "last
/// year", "every day", "in the morning"), that goes after the verb's object or place.
inline bool IsMovableAdverb(std::string_view adverb) {
    if (InWords<kTimeAdverbs>(adverb) || InWords<kMannerAdverbs>(adverb)) return true;
    const size_t last = adverb.rfind(' ');
    if (last == std::string_view::npos || !InWords<kTimeNouns>(adverb.substr(last + 1))) return false;
    const size_t first = adverb.find(' ');
    return InWords<" next last this every in at ">(adverb.substr(0, first));
}
/// A time or manner adverb just written right after its verb is noted for
/// `Place_Adverb_After_Object`.
inline void NoteAdverbAfterVerb(Engine& e) {
    if (LastCodeIs(e, code::Verb) && e.TargetIndex > 2 && IsMovableAdverb(e.TargetWords.get(e.TargetIndex)))
        e.MovableAdverbSlot = e.TargetIndex;
}
/// Whether the current word is a verb of one word, with no pending word, that closes the
/// sentence after other words: a verb that may stand after its object ("Kirjan h\xE4n luki.").
inline bool IsSentenceFinalVerb(const Engine& e) {
    return e.SourceIndex + 2 >= e.SourceLast && e.WordClass == cls::Verb && e.TargetIndex > 2 &&
           e.TargetWords.get(e.TargetIndex).find(' ') == std::string::npos && e.PendingWord.empty();
}
/// English verbs of putting: the allative after their object is where the thing is put ("put the
/// book on the table").
inline constexpr WordList kPuttingVerbs =
    " put puts putting place places placed placing set sets setting lay lays laid laying ";
/// An allative after the object of a verb of putting ("put", "i put"; the object a noun, or
/// consumed once it took its article; the verb coded a verb, or a simple past whose code the
/// object's rules consumed) is the surface the thing goes on: the held "to" becomes "on" ("Laita
/// kirja p\xF6yd\xE4lle.": "Put the book on the table.").
inline void OnAfterObjectOfPutting(Engine& e) {
    // The verb stands two words (four slots) back, so at slot 1 at the earliest.
    if (e.TargetIndex <= 4) return;
    if (e.PendingWord == "to" && LastChars(e.CurrentSourceWord, 3) == "lle" &&
        (LastCodeIs(e, code::Noun) || LastCodeIs(e, code::Consumed)) &&
        holds([&] {
            const int verb = e.TargetIndex - 4;
            return ((slots::Code(e, verb) == code::Verb) | (slots::Tag(e, verb) == tag::SimplePast)) &&
                   InWordsLower<kPuttingVerbs>(LastWordOf(slots::Tgt(e, verb)));
        }))
        e.PendingWord = "on";
}
/// Case endings with the third person's possessive suffix after them ("\xE4idilleen", "talossaan").
inline constexpr WordList kCaseEndingsWithOwner =
    " lleen llaan ll\xE4\xE4n ssaan ss\xE4\xE4n ltaan lt\xE4\xE4n kseen ";
/// Whether the genitive noun before the current Finnish word, a word in the allative, is the
/// object of the verb just before it, and the current word its recipient ("antoi kukan
/// \xE4idille": "gave the flower to mother"). Only after an active verb: after a passive or a
/// negated verb the object is no genitive form, so there the genitive owns the word ("annetaan
/// paketin asennukselle"). A recipient is a person: before a thing or a place in the allative
/// the genitive is its owner ("meni talon katolle": "went to the roof of the house"), but after
/// a verb of putting the allative is where the object goes ("laittoi kirjan p\xF6yd\xE4lle":
/// "put the book on the table").
inline bool IsPersonNoun(Engine& e, std::string_view noun);
inline bool GenitiveIsObjectBeforeRecipient(Engine& e) {
    const std::string& word = slots::Src(e, e.SourceIndex);
    const int verb = e.TargetIndex - 4;
    if (LastChars(word, 3) != "lle" || verb < 1 || !LastCodeIs(e, code::Noun) || HasCode(e, code::Negation) ||
        IsPostposition(e, word))
        return false;
    // A verb in the present or the simple past, or the participle of an active perfect, after a
    // plain "has", "have" or "had" ("on antanut": "has given"); a passive's participle ("on
    // annettu": "has been given") has no genitive object.
    const std::string_view verb_tag = slots::Tag(e, verb);
    const bool active_perfect =
        verb_tag == tag::PastParticiple && InWords<" has have had ">(slots::TgtOrEmpty(e, verb - 2));
    if (!active_perfect && ((slots::Code(e, verb) != code::Verb && verb_tag != tag::SimplePast) ||
                            verb_tag == tag::PastParticiple))
        return false;
    const std::string& english = slots::Tgt(e, verb);
    if (InWords<" is are was were be been ">(FirstWord(english)) && !EndsWith(english, "ing")) return false;
    return IsPersonNoun(e, slots::TgtOrEmpty(e, e.TargetIndex)) ||
           InWordsLower<kPuttingVerbs>(LastWordOf(english));
}
/// Whether a genitive noun before the current Finnish word can be its owner ("talon katolla":
/// "on the roof of the house"). Not over a time phrase the word opens with "viime" or "ensi"
/// ("auton viime viikolla": the car and "last week"), nor before a word with the third person's
/// possessive suffix, whose owner is a pronoun ("kirjeen \xE4idilleen": "a letter to his mother"),
/// nor before the recipient of the verb whose object it is: the genitive is then an object.
inline bool GenitiveCanOwnWord(Engine& e) {
    const std::string& word = slots::Src(e, e.SourceIndex);
    if (InWords<" nsa ns\xE4 ">(LastChars(word, 3)) || InWords<kCaseEndingsWithOwner>(LastChars(word, 5)) ||
        GenitiveIsObjectBeforeRecipient(e))
        return false;
    return holds([&] { return !InWordsLower<" viime ensi ">(slots::Src(e, e.SourceIndex - 2)); });
}
/// `holds([&] { return reads() & test(); })` for a `test` that raises no fault and changes nothing
/// (a word list or set asked about a word): the reads, which may fault, are made first, and the
/// test is asked only where its answer counts, when they hold without a fault.
template <class Reads, class Test> inline bool HoldsWith(Reads&& reads, Test&& test) {
    clear_fault();
    const bool value = static_cast<bool>(std::forward<Reads>(reads)());
    const bool faulted = fault_raised();
    clear_fault();
    return faulted || (value && static_cast<bool>(std::forward<Test>(test)()));
}
/// `w` without its first `n` characters.
inline std::string WithoutFirst(std::string_view w, int n) {
    return Mid(w, std::max(n, 0) + 1);
}

/// The current source word moves on by n; it never passes the sentence's last token.
inline void MoveOn(Engine& e, int n) {
    e.SourceIndex = std::min(e.SourceIndex + n, std::max(e.SourceLast, e.SourceIndex));
}

// Joins into an earlier slot and tags over several slots.

/// Slot k takes `text` and becomes the current slot (`TargetIndex` = k): the reordered joins
/// ("X of the Y" into slot i-2, three words into slot i-4). Before the first slot there is none:
/// nothing is written and `TargetIndex` stays.
inline void TakeIntoSlot(Engine& e, int k, std::string text) {
    if (k < 1) return;
    SetTgt(e, k, std::move(text));
    e.TargetIndex = k;
}
/// Slot k's word has been taken into another slot: the slot is emptied and coded consumed.
inline void ConsumeSlot(Engine& e, int k) {
    SetTgt(e, k, "");
    SetCode(e, k, code::Consumed);
}
/// Overwrites the tags of the slots from slot k on (two characters a slot) in place; a position
/// outside `WordTags` writes nothing.
inline void SetTags(Engine& e, int k, std::string_view tags) {
    attempt([&] { MidSet(e.WordTags, k, Len(tags), tags); });
}

// Joins over more than one earlier word.

/// The word two back takes the previous word and the current one: Tgt(i-4) & gap & Tgt(i-2) &
/// Tgt(i-1) & Tgt(i) (the separator Tgt(i-3) gives way to one blank unless it holds a mark), i four
/// back, and the codes of the two later words dropped. A word without two earlier words joins
/// nothing.
inline void JoinIntoWordTwoBack(Engine& e) {
    const int i = e.TargetIndex;
    if (i <= 4) return;
    SetTgt(e, i - 4,
           e.TargetWords.get(i - 4) + MarkOrBlank(e.TargetWords.get(i - 3)) + e.TargetWords.get(i - 2) +
               e.TargetWords.get(i - 1) + e.TargetWords.get(i));
    e.TargetIndex = i - 4;
    DropCodes(e, 2);
}

// Terms of the later stages: a code search from a given position, and a lower-case letter.

/// Slot of the first class code `code` at or after position `from`, matched at code boundaries
/// only (the odd positions); 0 when there is none. A position below 1 searches from the first.
inline int FirstCode(const Engine& e, std::string_view code, int from) {
    const std::string& codes = e.ClassCodes;
    const size_t width = code.size();
    int p = std::max(from, 1);
    if (p % 2 == 0) ++p;
    for (; p - 1 + static_cast<int>(width) <= Len(codes); p += 2)
        if (std::string_view(codes).substr(static_cast<size_t>(p - 1), width) == code) return p;
    return 0;
}
/// Puts character n of `w` in lower case; nothing happens past the end.
inline void Lower(std::string& w, int n) {
    if (n >= 1 && n <= Len(w)) w[static_cast<size_t>(n - 1)] = LCaseChar(w[static_cast<size_t>(n - 1)]);
}

// Terms of the fourth stage's rules: two neighbouring tags read and written as one, a move of the
// current slot back that never passes the first slot, a comma after the current source word.

/// The tags of slots k and k+2 as one text of four characters (`Tag(k)` & `Tag(k + 2)`);
/// faults below position 1. A view into `WordTags`, as `Tag`.
inline std::string_view TagPair(const Engine& e, int k) {
    return MidView(e.WordTags, k, 4);
}
/// Overwrites the tags of slots k and k+2 in place; a position outside `WordTags` writes nothing.
inline void SetTagPair(Engine& e, int k, std::string_view tags) {
    attempt([&] { MidSet(e.WordTags, k, 4, tags); });
}
/// `TargetIndex` moves back by n slots; a move before the first slot is not made.
inline void StepBack(Engine& e, int n) {
    if (e.TargetIndex - n >= 1) e.TargetIndex -= n;
}
/// The separator after the current source word becomes ", " when it is a plain blank; a mark
/// there ("?", ".", ":") stays the mark.
inline void CommaAfterWord(Engine& e) {
    if (Src(e, e.SourceIndex + 1) == " ") SetSrc(e, e.SourceIndex + 1, ", ");
}
/// A postposition phrase just put before its noun, now in the current slot: at the head of the
/// sentence it is set off by a comma ("Through the forest, we walked home"); inside the sentence
/// it takes none ("We walked through the forest to the lake").
inline void CommaAfterOpeningPhrase(Engine& e) {
    if (e.TargetIndex == 1) CommaAfterWord(e);
}

// Index moves and capitals of whole slots, for the joins of the nested rule blocks.

/// The current slot moves back by n (a join into an earlier slot): it never goes below the
/// sentence's first slot.
inline void MoveBack(Engine& e, int n) {
    e.TargetIndex = std::max(e.TargetIndex - n, 1);
}
/// Puts the first character of target slot k in upper case; an empty slot, or one outside the
/// array, is left as it is.
inline void RaiseFirst(Engine& e, int k) {
    std::string w = e.TargetWords.get(k);
    if (w.empty()) return;
    Raise(w, 1);
    SetTgt(e, k, std::move(w));
}

// Terms of the later stages: tags of several slots, digits at a text's start, and the current
// word given up.

/// The tags of `slots` slots from slot k as one text ("prNu": tag(k) "pr", tag(k+2) "Nu"); faults
/// below position 1. A view into `WordTags`, as `Tag`.
inline std::string_view TagsFrom(const Engine& e, int k, int slots) {
    return MidView(e.WordTags, k, 2 * slots);
}
/// The first character is a digit; an empty text passes.
inline bool StartsInDigit(std::string_view w) {
    return w.empty() || (w.front() >= '0' && w.front() <= '9');
}
/// Whether the Finnish `word` reads as a finite verb of the third person: "on", "oli", "ei", a
/// present in a long vowel ("haukkuu"), a past in -i ("kasvoi"), a plural in -vat ("sulkeutuvat",
/// "istuivat", "ovat", "eiv\xE4t").
inline bool ReadsAsFiniteVerb(std::string_view word) {
    if (word.empty() || !BeginsLower(word) || StartsInDigit(word)) return false;
    return InWords<" on oli ei ">(word) || InWords<" aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ">(LastChars(word, 2)) ||
           InWords<" vat v\xE4t ">(LastChars(word, 3)) || word.back() == 'i';
}
/// The current word gives up its English: i two back. At a sentence's first slot this is the
/// "no slot" state -1 (the driver then writes the separator into slot 0 and the next word into
/// slot 1); i never goes lower.
inline void DropCurrentWord(Engine& e) {
    e.TargetIndex = std::max(e.TargetIndex - 2, -1);
}

} // namespace ombrix::fien_rules

namespace ombrix::fien_rules {

// Word lists the later stages test at every word, answered by their sets.

/// A Finnish title before a capitalised name, and its English ("rouva Virtanen": "Mrs Virtanen").
struct Title {
    std::string_view finnish;
    std::string_view english;
};
inline constexpr Title kTitles[] = {{"rouva", "Mrs"}, {"herra", "Mr"}};
/// The English title when the current Finnish word `source` (compared in lower case) is a title
/// and a capitalised word follows it after a blank; empty otherwise.
inline std::string_view TitleBeforeName(Engine& e, std::string_view source) {
    const int j = e.SourceIndex;
    for (const Title& title : kTitles)
        if (SameLowerCase(source, title.finnish) && Src(e, j + 1) == " " && BeginsUpper(Src(e, j + 2)))
            return title.english;
    return {};
}
/// A number word before "aikaan" is a clock time ("kolmen aikaan": "at about three"), and
/// "p\xE4iv\xE4ll\xE4" after it the day's ("in the day"); the Finnish words after the number are
/// used up. Answers whether it wrote the time: the caller records the adverbial and ends the word.
inline bool WriteTimeOfDayAbout(Engine& e) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    const std::string number = e.TargetWords.get(i);
    if (!IsNumberWord(e, number) || Src(e, j + 2) != "aikaan") return false;
    if (Src(e, j + 4) == "p\xE4iv\xE4ll\xE4") {
        SetTgt(e, i, "at about " + number + " in the day");
        MoveOn(e, 4);
    } else {
        SetTgt(e, i, "at about " + number);
        MoveOn(e, 2);
    }
    return true;
}
/// The English ordinal of a day number written in digits ("1st", "2nd", "3rd", "11th", "22nd").
inline std::string DayOrdinal(std::string_view number) {
    const size_t n = number.size();
    const char last = n > 0 ? number[n - 1] : '0';
    const bool teen = n > 1 && number[n - 2] == '1';
    const char* suffix = teen ? "th" : last == '1' ? "st" : last == '2' ? "nd" : last == '3' ? "rd" : "th";
    return std::string(number) + suffix;
}
/// The next word is "kohden", which counts by the noun before it alone ("asukasta kohden": "per
/// inhabitant", written by the postposition's own rule): that noun joins no noun before it.
inline bool CountedByKohden(const Engine& e) {
    return Src(e, e.SourceIndex + 2) == "kohden";
}
/// A month or weekday, a day number and "p\xE4iv\xE4n\xE4" ("toukokuun 5 p\xE4iv\xE4n\xE4"): "on the 5th
/// of May" in the current slot, the number and "p\xE4iv\xE4n\xE4" used up, the word an adverbial.
/// Answers whether it wrote the date.
inline bool WriteDayOfMonth(Engine& e) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    const std::string& day = Src(e, j + 2);
    if (!IsMonthOrDayName(e, LCase(e.TargetWords.get(i))) || Val(day) <= 0 || !EndsInDigit(day) ||
        Src(e, j + 4) != "p\xE4iv\xE4n\xE4")
        return false;
    std::string name = e.TargetWords.get(i);
    Raise(name, 1);
    SetTgt(e, i, "on the " + DayOrdinal(day) + " of " + name);
    MoveOn(e, 4);
    e.WordClass = cls::Adverbial;
    return true;
}
/// A word for a man or a woman makes the possessor "his" or "her".
struct GenderWord {
    std::string_view text;
    bool at_end; // the gloss ends in `text` (after a blank); otherwise it is `text`
    std::string_view possessive;
};
inline constexpr GenderWord kGenderWords[] = {
    {" man", true, "his"}, {" woman", true, "her"}, {"women", false, "her"},
    {"man", false, "his"}, {"woman", false, "her"},
};
/// `Possessive` from the English `word` when it is a man or a woman word (compared as written).
inline void TakePossessorGender(Engine& e, std::string_view word) {
    for (const GenderWord& g : kGenderWords)
        if (g.at_end ? word.ends_with(g.text) : word == g.text) e.Possessive = std::string(g.possessive);
}
/// The English text opens with an article ("the house", "a dog"): a join puts no second one
/// before it.
inline bool OpensWithArticle(std::string_view text) {
    return text.starts_with("the ") || text.starts_with("a ") || text.starts_with("an ");
}
/// The number word the rules last remembered (`NumberWordIndex`) stands two slots before slot k
/// and is still a number word there: a rule that joined the counted noun into the number's slot
/// ("three books") leaves the index behind it, and the noun after that is not counted.
inline bool CountedByNumberWord(const Engine& e, int k) {
    return e.NumberWordIndex == k - 2 && IsNumberWord(e, e.TargetWords.get(k - 2));
}

/// `w` is one of `TitleNouns` (title and office nouns, Finnish and English).
inline bool IsTitleNoun(const Engine& e, std::string_view w) {
    return e.TitleNounSet.InList(e.TitleNouns, w, e.FixedListsRun);
}
/// Finnish relative pronouns in their cases, "joka" and "mik\xE4" in the singular and the plural.
inline constexpr WordList kFinnishRelativePronouns =
    " joka jonka jota jossa josta johon jolla jolta jolle jona joksi jotka joiden joita joissa "
    "joista joihin joilla joilta joille mik\xE4 mink\xE4 mit\xE4 miss\xE4 mist\xE4 mihin mill\xE4 "
    "milt\xE4 mille mitk\xE4 ";
/// Finnish personal pronouns as subjects.
inline constexpr WordList kFinnishSubjectPronouns = " min\xE4 sin\xE4 h\xE4n me te he se ne ";
/// The English words that open a relative clause after its noun: the pronouns in their cases,
/// "where" and "in which".
inline bool IsRelativeWord(std::string_view w) {
    return InWordsLower<" which who whom whose where ">(w) || LowerCaseIs(w, "in which");
}
/// The English relative pronoun the rules write for "joka" and "jotka": "which", or "who" after
/// a person, in either case.
inline bool IsRelativePronoun(std::string_view w) {
    return LowerCaseIs(w, "which") || LowerCaseIs(w, "who");
}
/// English nouns that name a person: a relative clause after one takes "who" ("the man who lives
/// here"), after any other noun "which".
inline constexpr WordList kPersonNouns =
    " man men woman women boy boys girl girls child children person people friend friends mother "
    "father brother sister son daughter wife husband parent parents king queen teacher teachers "
    "student students pupil pupils worker workers neighbour neighbours persons ";
/// Whether the English noun phrase `noun` ends in a person noun (one of `kPersonNouns`, a title
/// or office noun) or a first name.
inline bool IsPersonNoun(Engine& e, std::string_view noun) {
    const size_t blank = noun.rfind(' ');
    const std::string head =
        LCase(std::string(blank == std::string_view::npos ? noun : noun.substr(blank + 1)));
    return InWords<kPersonNouns>(head) || IsTitleNoun(e, head) || InMaleFirstNames(e, head) ||
           InFemaleFirstNames(e, head);
}

} // namespace ombrix::fien_rules

namespace ombrix::fien_rules {

// Terms of the later stages (shared with the participle-phrase rules): tags of several slots
// compared and blanked and a whole-word replacement in a slot.

/// The tags from position j, as many characters as `tags` has, are `tags`; faults below
/// position 1.
inline bool Tags(const Engine& e, int j, std::string_view tags) {
    return MidView(e.WordTags, j, Len(tags)) == tags;
}
/// Blanks n characters of `WordTags` from position j (nothing below position 1).
inline void BlankTags(Engine& e, int j, int n) {
    if (n > 0) attempt([&] { MidSet(e.WordTags, j, n, std::string(static_cast<size_t>(n), ' ')); });
}
/// Replaces every whole-word occurrence of `find` in slot k: "is " never matches the end of
/// "this ", " is" never the start of " island". A slot that cannot be read is left as it is.
inline void ReplaceIn(Engine& e, int k, std::string_view find, std::string_view replacement) {
    AssignW(e, k, [&] { return ReplaceWords(Tgt(e, k), find, replacement); });
}

} // namespace ombrix::fien_rules

namespace ombrix::fien_rules {

// Terms of the eighth stage's later rules: the codes of several slots written at once, and a step
// of the source word that stays within the sentence.

using slots::SetCodes;
/// The current source word moves on by n when it lands at or before the sentence's last token;
/// answers whether it moved (a step past the last token is not made).
inline bool StepWithinSentence(Engine& e, int n) {
    if (e.SourceIndex + n > e.SourceLast) return false;
    e.SourceIndex += n;
    return true;
}

} // namespace ombrix::fien_rules

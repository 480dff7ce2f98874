// Article choice for a target slot: Finnish has no articles, so "the", "a", "an" or none is chosen
// from the Finnish word's form, the first mention of a noun, the class codes and the neighbours;
// and the removal of an article a slot already begins with.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

/// Words that take "a" although they begin with a vowel letter.
constexpr WordList kUWords =
    " ukraine use used universal university unicorn universe union unilateral un ";
/// Words that take "an" although they begin with a consonant letter.
constexpr WordList kSilentH = " honorary honest hour ";
/// Demonstratives and words of quantity that determine the noun after them.
constexpr WordList kSlotDeterminers = " this that these those many several all every ";
/// Finnish participle endings: the noun phrase is a participle attribute, with no article.
constexpr WordList kParticipleEndings = " ttu tty ltu lty ";

/// The verb slot `w` is a group of words: the verb's own words, not the subject pronoun its person
/// ending wrote in front of it ("Luin kirjan.": "i read" is one verb, "has been" a group).
bool VerbGroup(std::string_view w) {
    const std::string first = FirstWord(w);
    if (InWordsLower<word_forms::kPluralSubjectPronouns>(first)) w.remove_prefix(std::min(w.size(), first.size() + 1));
    return PositionOf(w, ' ') > 0;
}

/// "X ja Y" ahead: looks the next noun up and joins it into the current slot ("X and Y").
void JoinCoordinatedNextWord(Engine& e) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    e.LookupKey = LCase(S(e, j + 4));
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    const bool found = e.WordFound > 0;
    // Only a noun with nothing pending, singular and not a genitive attribute joins.
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) e.WordFound = 0;
    if (e.WordFound > 0 && !e.PendingWord.empty()) e.WordFound = 0;
    if (e.WordFound > 0 && e.PluralFlag > 0) e.WordFound = 0;
    if (e.WordFound > 0 && holds([&] { return (G(e, i) > 0) & (G(e, i - 1) == 0); })) e.WordFound = 0;
    if (found) i -= 1;
    if (e.WordFound > 0) {
        const std::string conjunction = S(e, j + 2) == "ja" ? " and " : " or ";
        SetW(e, i, e.TargetWords.get(i) + conjunction + e.TargetWords.get(i + 1));
        MoveOn(e, 4);
    }
}

} // namespace

void Choose_Article_For_Slot(Engine& e, int& Index, std::string& Article) {
    Article.clear();
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto slot = [&]() -> const std::string& { return W(e, Index); };

    // Names, numbers and empty slots get none.
    if (holds([&] { return BeginsUpper(slot()); })) return;
    // Nor a slot its demonstrative or word of quantity already determines ("in that house", not
    // "in a that house"; "in many countries").
    if (holds([&] { return InWords<kSlotDeterminers>(FirstWord(slot())); })) return;
    // The first mention of a noun.
    if (e.FirstMentionFlag > 0) {
        std::string lower;
        assign(lower, [&] { return LCase(slot()); });
        Article = InWords<kUWords>(lower) ? "a" : VowelFirst(lower) ? "an" : "a";
        return;
    }
    if (e.PluralFlag > 0) {
        Article = "the";
        return;
    }
    // The Finnish word in its dictionary form.
    if (e.CurrentSourceWord == e.CurrentEntryKey) {
        Article = "the";
        return;
    }
    // The previous word, a proper noun.
    if (e.PreviousWordClass == cls::ProperNoun && Index + 2 == i) return;
    if (e.PendingWord == "as") return;
    if (LastCodeIs(e, code::Verb) && holds([&] { return VerbGroup(W(e, i - 2)); })) return;
    if (holds([&] { return StartsWith(slot(), "the ") | StartsWith(slot(), "as "); })) return;
    // A partitive of the dictionary form.
    if ((e.CurrentSourceWord == e.CurrentEntryKey + "ta" ||
         e.CurrentSourceWord == e.CurrentEntryKey + "t\xE4") &&
        i == Index) {
        Article = "the";
        return;
    }
    if (e.LookupClass == 2 && i == Index) return;
    // A past verb before: a passive or a participle phrase needs none.
    if (LastCodeIs(e, code::Verb) && e.PreviousTense > 0) {
        if (holds([&] { return StartsWith(W(e, i - 2), "was ") | StartsWith(W(e, i - 2), "were "); })) return;
        if (holds([&] { return InWords<kParticipleEndings>(LastChars(S(e, j - 2), 3)); })) return;
    }
    if (Index > 2 && holds([&] { return InWords<kParticipleEndings>(LastChars(S(e, Index), 3)); })) return;
    // "X ja Y" and "X tai Y" become one slot first.
    if (InWords<" ja tai ">(S(e, j + 2)) && S(e, j + 3) == " ") JoinCoordinatedNextWord(e);
    if (holds([&] { return IsNumberWord(e, slot()); })) return;
    if (InWords<" uus yys ">(LastChars(e.CurrentEntryKey, 3))) {
        Article = "the";
        return;
    }
    if (holds([&] { return (InStr(W(e, i), " or ") > 0) | (InStr(W(e, i), " and ") > 0); })) {
        Article = "the";
        return;
    }
    if (holds([&] { return StartsWith(slot(), "eu") | StartsWith(slot(), "uni"); })) {
        Article = "a";
        return;
    }
    if (BeginsUpper(S(e, j)) && Index == i) return;
    std::string word;
    assign(word, slot);
    Article = VowelFirst(word) ? "an" : "a";
    if (InWords<kSilentH>(word) || StartsWith(word, "honour")) Article = "an";
    if (InWordsLower<kUWords>(word)) Article = "a";
}

void Strip_Leading_Article(Engine& e, int& Index) {
    std::string w;
    if (!assign(w, [&] { return W(e, Index); })) return;
    const int p = PositionOf(w, ' ');
    if (p > 0 && InStr(" a an the A An The ", " " + Left(w, p)) == 0) return;
    for (const std::string_view article : {"a ", "an ", "the ", "A ", "An ", "The "})
        if (StartsWith(w, article)) w = WithoutFirst(w, Len(article));
    SetW(e, Index, w);
}

} // namespace ombrix

// Article choice for a target slot: Finnish has no articles, so "the", "a", "an" or none is chosen
// from the Finnish word's form, the first mention of a noun, the class codes and the neighbours;
// and the removal of an article a slot already begins with.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/vocabulary.h"

#include <utility>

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
    e.LookupKey = LCase(Src(e, j + 4));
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
        const std::string conjunction = Src(e, j + 2) == "ja" ? " and " : " or ";
        SetTgt(e, i, e.TargetWords.get(i) + conjunction + e.TargetWords.get(i + 1));
        MoveOn(e, 4);
    }
}

/// Forms of "voida" that open a request: "Voisitko avata ikkunan?".
constexpr WordList kRequestModals = " voisitko voitko voisitteko voitteko ";

/// Whether the English verb `verb` is a third person in -s ("sees", "opens"; "pass" is none).
bool ThirdPersonForm(std::string_view verb) {
    return EndsWith(verb, "s") && !EndsWith(verb, "ss");
}

/// Whether the current word is the whole (not partitive) object of a command or a request, the
/// verb just before it: the sentence opens with the verb as a bare imperative ("Laita kirja
/// p\xF6yd\xE4lle."; one English word, no subject, no past, no third person) or with a
/// request form of "voida" and the verb's infinitive ("Voisitko avata ikkunan?"). What is asked
/// for is a thing both speakers know: "Put the book on the table.", "Could you open the window?".
/// "be" has a complement, not an object ("Ole varovainen.": "Be careful.").
bool ObjectOfCommandOrRequest(const Engine& e) {
    const int verb = e.TargetIndex - 2;
    if (!LastCodeIs(e, code::Verb) || PartitiveSpelling(e.CurrentSourceWord, e.CurrentEntryKey) ||
        Tgt(e, verb) == "be")
        return false;
    if (verb == 1)
        return e.PreviousTense == 0 && Tag(e, 1) != tag::SimplePast && PositionOf(Tgt(e, 1), ' ') == 0 &&
               !ThirdPersonForm(Tgt(e, 1)) && Src(e, e.SourceLast) != "?";
    return verb == 3 && Code(e, 1) == code::Auxiliary && InWordsLower<kRequestModals>(Src(e, 1)) &&
           Src(e, e.SourceLast) == "?";
}

} // namespace

void Choose_Article_For_Slot(Engine& e, int& Index, std::string& Article) {
    Article.clear();
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto slot = [&]() -> const std::string& { return Tgt(e, Index); };

    // Names, numbers and empty slots get none.
    if (holds([&] { return BeginsUpper(slot()); })) return;
    // Nor a slot its demonstrative or word of quantity already determines ("in that house", not
    // "in a that house"; "in many countries").
    if (holds([&] { return InWords<kSlotDeterminers>(FirstWord(slot())); })) return;
    // The object of a command or a request, right after its verb: "the".
    if (Index == i && holds([&] { return ObjectOfCommandOrRequest(e); })) {
        Article = "the";
        return;
    }
    // The first mention of a noun.
    if (Stage1(e).FirstMentionFlag > 0) {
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
    if (LastCodeIs(e, code::Verb) && holds([&] { return VerbGroup(Tgt(e, i - 2)); })) return;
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
        if (holds([&] { return StartsWith(Tgt(e, i - 2), "was ") | StartsWith(Tgt(e, i - 2), "were "); }))
            return;
        if (holds([&] { return InWords<kParticipleEndings>(LastChars(Src(e, j - 2), 3)); })) return;
    }
    if (Index > 2 && holds([&] { return InWords<kParticipleEndings>(LastChars(Src(e, Index), 3)); })) return;
    // "X ja Y" and "X tai Y" become one slot first.
    if (InWords<" ja tai ">(Src(e, j + 2)) && Src(e, j + 3) == " ") JoinCoordinatedNextWord(e);
    if (holds([&] { return IsNumberWord(e, slot()); })) return;
    if (InWords<" uus yys ">(LastChars(e.CurrentEntryKey, 3))) {
        Article = "the";
        return;
    }
    if (holds([&] { return (InStr(Tgt(e, i), " or ") > 0) | (InStr(Tgt(e, i), " and ") > 0); })) {
        Article = "the";
        return;
    }
    if (holds([&] { return StartsWith(slot(), "eu") | StartsWith(slot(), "uni"); })) {
        Article = "a";
        return;
    }
    if (BeginsUpper(Src(e, j)) && Index == i) return;
    std::string word;
    assign(word, slot);
    Article = VowelFirst(word) ? "an" : "a";
    if (InWords<kSilentH>(word) || StartsWith(word, "honour")) Article = "an";
    if (InWordsLower<kUWords>(word)) Article = "a";
}

namespace {

/// First words that determine the noun phrase they open: it takes no article of its own.
constexpr WordList kDeterminingWords = " a an the this that these those many several all every some any no "
                                       "much few each another other both own my your his her its our their ";
/// Adjectives that make the noun after them definite: "the following solution", "the same day".
constexpr WordList kDefiniteAdjectives = " following next last first same previous only ";

/// Names of languages, which the word file holds in lower case ("suomi": "finnish") and English
/// writes as names.
constexpr WordList kLanguageNames =
    " finnish english swedish german french russian estonian norwegian danish "
    "spanish italian latin greek japanese chinese ";

/// Uncountable nouns beside the mass nouns of food and matter: an amount of them takes no
/// article either ("Onko sinulla aikaa?": "Do you have time?").
constexpr WordList kUncountableNouns = " time work help information advice news luck fun ";

/// What the reader's article of a noun phrase is.
enum class ArticleKind { None, Definite, Indefinite };

/// What a case of the article choice reads: the slot, its noun's role, and whether the slot is
/// the current word's (its Finnish word then the current source word).
struct PhraseAtSlot {
    const Engine& e;
    const std::string& words;
    NounRole role;
    bool current;
};

/// A name keeps no article: a capitalised English word, a language's, a day's or a month's name
/// (the word file holds them in lower case: "T\xE4n\xE4\xE4n on maanantai.": "Today is Monday."), a Finnish
/// word capitalised inside the sentence (at its first word the capital is the sentence's own), a word in
/// capitals, a proper noun of the dictionary, and a word left untranslated.
bool IsName(const PhraseAtSlot& p) {
    const std::string& source = p.e.CurrentSourceWord;
    if (BeginsUpper(p.words) || InWordsLower<kLanguageNames>(FirstWord(p.words))) return true;
    if (word_stage::IsMonthOrDayName(p.e, LastWordOf(p.words))) return true;
    if (!p.current) return false;
    if (p.e.LookupClass == cls::ProperNoun) return true;
    if (Len(source) > 1 && UnchangedByUpperCase(source)) return true;
    if (p.e.SourceIndex > 1 && BeginsUpper(source)) return true;
    return SameLowerCase(LastWordOf(p.words), source);
}
/// A determiner, possessive, article or number word already opens the phrase.
bool IsDetermined(const PhraseAtSlot& p) {
    const std::string first = FirstWord(p.words);
    return InWordsLower<kDeterminingWords>(first) || IsNumberWord(p.e, first);
}
/// A plural has no indefinite article, nor the definite one where a rule asks for a singular's.
bool IsPlural(const PhraseAtSlot& p) {
    return p.current && p.e.PluralFlag > 0;
}
/// An amount of a mass noun, its partitive ("Joimme teet\xE4.": "We drank tea.").
bool IsMassAmount(const PhraseAtSlot& p) {
    if (!p.current) return false;
    const std::string& source = p.e.CurrentSourceWord;
    const std::string& key = p.e.CurrentEntryKey;
    return MassAmount(source, key, p.words) ||
           (PartitiveSpelling(source, key) && InWords<kUncountableNouns>(p.words));
}
/// The complement of "be" whose Finnish word is an adjective as well as a noun reads as the
/// adjective ("Talon katto on punainen.": "The roof is red.", not "a red"): its own dictionary
/// line lists the adjective's class.
bool AdjectiveComplement(const PhraseAtSlot& p) {
    if (p.role != NounRole::Complement || !p.current) return false;
    const std::string& line = p.e.DictionaryLine;
    return StartsWith(line, p.e.CurrentEntryKey + ";") && InStr(line, ":5") > 0;
}
/// An adjective that makes the phrase definite opens it.
bool OpensDefinite(const PhraseAtSlot& p) {
    return InWordsLower<kDefiniteAdjectives>(FirstWord(p.words));
}
template <NounRole R> bool HasRole(const PhraseAtSlot& p) {
    return p.role == R;
}
/// An object of a command or a request, right after its verb ("Voisitko ostaa uuden puhelimen?":
/// "Could you buy the new telephone?").
bool CommandOrRequestObject(const PhraseAtSlot& p) {
    return p.role == NounRole::Object && p.current && holds([&] { return ObjectOfCommandOrRequest(p.e); });
}
/// The sentence's first noun as its subject names the things the sentence is about, also in the
/// plural ("Kaupat sulkeutuvat.": "The shops close.").
bool PluralFirstSubject(const PhraseAtSlot& p) {
    return p.role == NounRole::FirstSubject && IsPlural(p);
}

/// One case of the choice: when it applies, the article it gives.
struct ArticleCase {
    bool (*applies)(const PhraseAtSlot&);
    ArticleKind article;
};
/// The cases in order; the first that applies decides. A noun in a place case and the sentence's
/// first noun as its subject take "the" (also a plural: "in the houses", "The shops close."); a
/// singular countable noun takes "a" or "an" as an object, a complement of "be" and what "have"
/// has.
constexpr ArticleCase kArticleCases[] = {
    {IsName, ArticleKind::None},
    {IsDetermined, ArticleKind::None},
    {HasRole<NounRole::Place>, ArticleKind::Definite},
    {PluralFirstSubject, ArticleKind::Definite},
    {IsPlural, ArticleKind::None},
    {OpensDefinite, ArticleKind::Definite},
    {IsMassAmount, ArticleKind::None},
    {HasRole<NounRole::FirstSubject>, ArticleKind::Definite},
    {CommandOrRequestObject, ArticleKind::Definite},
    {HasRole<NounRole::Object>, ArticleKind::Indefinite},
    {AdjectiveComplement, ArticleKind::None},
    {HasRole<NounRole::Complement>, ArticleKind::Indefinite},
    {HasRole<NounRole::Possessed>, ArticleKind::Indefinite},
};

/// "a" or "an" before `words`, by the sound of its first word.
std::string IndefiniteArticle(const std::string& words) {
    const std::string first = LCase(FirstWord(words));
    if (InWords<kUWords>(first) || StartsWith(first, "eu") || StartsWith(first, "uni")) return "a";
    if (InWords<kSilentH>(first) || StartsWith(first, "honour")) return "an";
    return VowelFirst(first) ? "an" : "a";
}

} // namespace

void Choose_Article_For_Role(Engine& e, int Index, NounRole role, std::string& Article) {
    Article.clear();
    std::string words;
    if (!assign(words, [&] { return Tgt(e, Index); }) || TrimView(words).empty()) return;
    const PhraseAtSlot phrase{e, words, role, Index == e.TargetIndex};
    for (const ArticleCase& c : kArticleCases) {
        if (!c.applies(phrase)) continue;
        if (c.article == ArticleKind::Definite) Article = "the";
        if (c.article == ArticleKind::Indefinite) Article = IndefiniteArticle(words);
        return;
    }
}

void Strip_Leading_Article(Engine& e, int& Index) {
    std::string w;
    if (!assign(w, [&] { return Tgt(e, Index); })) return;
    const int p = PositionOf(w, ' ');
    if (p > 0 && InStr(" a an the A An The ", " " + Left(w, p)) == 0) return;
    for (const std::string_view article : {"a ", "an ", "the ", "A ", "An ", "The "})
        if (StartsWith(w, article)) w = WithoutFirst(w, Len(article));
    SetTgt(e, Index, w);
}

void Put_Article_Before_First_Words(Engine& e, int Index, const std::string& article) {
    if (article.empty()) return;
    std::string words = Tgt(e, Index);
    Lower(words, 1);
    SetTgt(e, Index, article + " " + words);
}

void Put_Article_Before_First_Owner(Engine& e) {
    // A personal pronoun owns as the subject it has become ("Minulla on": "I have").
    if (e.TargetIndex != 1 || InWordsLower<" i you we they he she it me us them him her ">(FirstWord(Tgt(e, 1))))
        return;
    // The owner is the sentence's first word, whose capital is the sentence's own, also where
    // the analysis has already taken in the "on" after it.
    if (e.SourceIndex < 1 || !SameLowerCase(Src(e, 1), e.CurrentSourceWord)) return;
    const int at = std::exchange(e.SourceIndex, 1);
    std::string article;
    Choose_Article_For_Role(e, 1, NounRole::FirstSubject, article);
    e.SourceIndex = at;
    Put_Article_Before_First_Words(e, 1, article);
}

} // namespace ombrix

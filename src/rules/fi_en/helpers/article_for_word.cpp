// Article choice for a word a rule is about to build into a longer phrase: unlike the choice for
// a target slot it remembers, for the whole translation, the words that got "a" or "an" and gives
// them none the next time, answers "the" for a plural subject and for Finnish -ta/-tä forms, and
// answers a single blank for a capitalised word.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

constexpr WordList kDeterminers = " this that these those about over some any ";
/// Beginnings of a word group that determine its noun: no article before them ("many ways").
constexpr std::string_view kArticleLikeStarts[] = {"a ",     "an ",   "the ",  "this ",    "that ", "these ",
                                                   "those ", "many ", "all ",  "several ", "every "};

/// The set of `IndefiniteArticleWords`, indexed afresh when the list is not the one it stands for.
ArticleWordIndex& ArticleWords(Engine& e) {
    ArticleWordIndex& index = e.IndefiniteArticleIndex;
    const std::string& list = e.IndefiniteArticleWords;
    if (!index.Built || index.BuiltLength != list.size()) {
        index.Words.clear();
        size_t start = list.find('*');
        while (start != std::string::npos) {
            const size_t end = list.find('*', start + 1);
            if (end == std::string::npos) break;
            index.Words.insert(list.substr(start + 1, end - start - 1));
            start = end;
        }
        index.BuiltLength = list.size();
        index.Built = true;
    }
    return index;
}

/// "*" & word & "*" stands in `IndefiniteArticleWords`.
bool HadIndefiniteArticle(Engine& e, const std::string& word) {
    if (word.find('*') != std::string::npos) return InStr(e.IndefiniteArticleWords, "*" + word + "*") > 0;
    return ArticleWords(e).Words.count(word) > 0;
}

void RecordIndefiniteArticle(Engine& e, const std::string& word) {
    ArticleWordIndex& index = ArticleWords(e);
    e.IndefiniteArticleWords += word + "*";
    if (word.find('*') == std::string::npos) {
        index.Words.insert(word);
        index.BuiltLength = e.IndefiniteArticleWords.size();
    } else {
        index.Built = false;
    }
}

} // namespace

void Choose_Article_For_Word(Engine& e, std::string& Word, std::string& Article) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    Article.clear();
    if (e.SubjectPlural > 0) {
        Article = "the";
        return;
    }
    if (IsNumberWord(e, Word) || InWords<kDeterminers>(Word) || Word == "one") return;
    // After a passive verb.
    if (e.PreviousWordClass == cls::Verb && e.PreviousTense == 3) return;
    // A name, a number or a sign: the caller gets one blank.
    if (CharUpper(Src(e, j), 1) || BeginsUpper(Word)) {
        Article = " ";
        return;
    }
    if (LastChars(Word, 2) == "ly") return;
    for (const std::string_view start : kArticleLikeStarts)
        if (StartsWith(Word, start)) return;
    // After "but" or "if" the base form tells nothing.
    if (i > 2 && InWords<" but if ">(Tgt(e, i - 2))) e.CurrentEntryKey.clear();
    if (LastCodeIs(e, code::Adjective) && VowelFirst(Word)) {
        Article = "an";
        return;
    }
    const std::string& key = e.CurrentEntryKey;
    const std::string source = Src(e, j);
    if (!key.empty() && (source == key || source == key + "ta" || source == key + "t\xE4")) {
        Article = "the";
        return;
    }
    if (EndsWith(source, "ta") || EndsWith(source, "t\xE4")) {
        Article = "the";
        return;
    }
    if (InStr(Word, " and ") > 0) {
        Article = "the";
        return;
    }
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && holds([&] {
            return (Src(e, j - 2) == e.PreviousEntryKey + "ta") |
                   (Src(e, j - 2) == e.PreviousEntryKey + "t\xE4");
        })) {
        Article = "the";
        return;
    }
    // The first word of a phrase: a number or a preposition needs no article; an article in mixed
    // capitals ("tHe") is taken off and the rest chosen for.
    const int p = PositionOf(Word, ' ');
    if (p > 0) {
        const std::string head = " " + LCase(Left(Word, p));
        if (InStr(e.NumberWords, head) > 0 || InStr(e.EnglishCasePrepositions, head) > 0) return;
        if (InStr(" a an the ", head) > 0) Word = WithoutFirst(Word, p);
    }
    if (HadIndefiniteArticle(e, Word) || e.PluralFlag > 0 || e.LookupClass == 2) return;
    Article = VowelFirst(Word) ? "an" : "a";
    if (InWords<" hour honest ">(Word)) Article = "an";
    if (InWords<" union university universe universal ">(Word)) Article = "a";
    RecordIndefiniteArticle(e, Word);
}

} // namespace ombrix

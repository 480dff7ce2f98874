// Reordering of the last three or four slots for three constructions the class codes show: a "to
// have" phrase before a genitive becomes a relative clause with "which has"; two noun phrases
// after a prepositional phrase are swapped or joined as an apposition; a genitive joins the
// current word with "'s" inside the pending prepositional phrase.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

/// Four tag characters from slot k, and writing four there (nothing outside `WordTags`).
std::string Tags4(const Engine& e, int k) {
    return Mid(e.WordTags, k, 4);
}
void SetTags4(Engine& e, int k, std::string_view tags) {
    attempt([&] { MidSet(e.WordTags, k, 4, tags); });
}
/// The codes of the last two words give way to one "88".
void ReplaceLastTwoCodes(Engine& e) {
    assign(e.ClassCodes,
           [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 4) + std::string(code::Consumed); });
}

} // namespace

void Build_Relative_Has_Clause(Engine& e, int& Fired) {
    int& i = e.TargetIndex;
    Fired = 0;
    if (i < 5) return;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    // "to have" + a genitive: "the X which has ...".
    if (LastChars(e.ClassCodes, 6) == Seq<code::Verb, code::Noun, code::Noun> && G(e, i) > 0 &&
        FirstChars(Tgt(e, i - 2), 8) == "to have ") {
        std::string h = "which has";
        if (e.PluralFlag > 0) {
            Fix_Target_Case_And_Number(e);
            h = "which have";
        }
        SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), "to have", h));
        std::string word = w();
        std::string article;
        Choose_Article_For_Word(e, word, article);
        SetTgt(e, i, word);
        SetTgt(e, i - 4, article + " " + word + " " + Tgt(e, i - 2) + " " + Tgt(e, i - 4));
        i -= 4;
        ReplaceLastTwoCodes(e);
        SetTags4(e, i - 4, Seq<tag::None, tag::None>);
        Fired = 1;
        return;
    }
    // Two noun phrases after a prepositional phrase, not over a blank: swapped.
    if (Tgt(e, i - 1) != " " && CodesEndIn(e, Seq<code::Noun, code::Noun>) &&
        Tags4(e, i - 4) == Seq<tag::Prepositional, tag::None>) {
        const std::string t = Tgt(e, i - 4);
        SetTgt(e, i - 4, Tgt(e, i - 2));
        SetTgt(e, i - 2, t);
        attempt([&] { MidSet(e.ClassCodes, i - 4, 4, Seq<code::Consumed, code::Consumed>); });
        SetTags4(e, i - 4, Seq<tag::None, tag::None>);
        return;
    }
    if (e.PendingWord.empty() && e.WordClass < cls::Verb && G(e, i) == 0) return;
    // An apposition: the noun phrase joins the prepositional phrase, the word follows a comma.
    if (CodesEndIn(e, Seq<code::Noun, code::Noun>) && Tags4(e, i - 4) == Seq<tag::Prepositional, tag::None>) {
        SetTgt(e, i - 4, Tgt(e, i - 2) + " " + Tgt(e, i - 4));
        i -= 2;
        SetTgt(e, i, Tgt(e, i + 2));
        SetTgt(e, i - 1, ", ");
        ReplaceLastTwoCodes(e);
        SetTags4(e, i - 2, Seq<tag::None, tag::None>);
        return;
    }
    // A genitive inside the pending phrase: "in the house's roof".
    if (e.PendingWord.empty() || e.WordClass != cls::Adjective || G(e, i - 2) <= 0) return;
    const std::string art = BeginsUpper(w()) ? "" : "the ";
    const std::string suf = e.SubjectPlural == 0 ? "'s " : "' ";
    if (e.PluralFlag > 0) Make_Plural_Form(e);
    SetTgt(e, i - 2, e.PendingWord + " " + art + Tgt(e, i - 2) + suf + w());
    i -= 2;
    SetG(e, i, 0);
    SetCode(e, i, code::Noun);
    SetTag(e, i, tag::Prepositional);
    Fired = 1;
}

} // namespace ombrix

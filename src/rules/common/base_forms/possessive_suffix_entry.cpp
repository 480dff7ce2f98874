// The possessive-suffix analysis of a Finnish word: its entry, the order of its blocks, and its
// first rules (plural owners in -jemme/-jeni/-jesi, purpose infinitives in -akse-, past
// participles with a person ending, plural owners in -vieni).
#include "rules/common/base_forms/possessive_suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

/// Plural stems with an owner, and the final infinitive of purpose with a person ending.
constexpr sr::Row kPluralOwnerAndPurposeRows[] = {
    // -jemme: of our ...s
    sr::row(sr::ends(5, " jemme "), sr::look({{5, ""}}, sr::Keep::NounOrName, {sr::pending("our")})),
    // -jeni: of my ...s
    sr::row(sr::ends(4, " jeni "), sr::look({{4, ""}}, sr::Keep::NounOrName, {sr::pending("my")})),
    // -jesi: of your ...s
    sr::row(sr::ends(4, " jesi "), sr::look({{4, ""}}, sr::Keep::NounOrName, {sr::pending("your")})),
    // -aksenne: in order for you to
    sr::row(sr::ends(7, " aksenne \xE4ksenne "),
            sr::look({{6, ""}}, sr::Keep::Verb, {sr::pending("in order for you to")})),
    // -aakseni: in order for me to
    sr::row(sr::ends(7, " aakseni \xE4\xE4kseni "),
            sr::look({{5, ""}}, sr::Keep::Verb, {sr::pending("in order for me to")})),
    // -aaksesi: in order for you to
    sr::row(sr::ends(7, " aaksesi \xE4\xE4ksesi "),
            sr::look({{5, ""}}, sr::Keep::Verb, {sr::pending("in order for you to")})),
    // -aaksemme: in order for us to
    sr::row(sr::ends(8, " aaksemme \xE4\xE4ksemme "),
            sr::look({{5, ""}}, sr::Keep::Verb, {sr::pending("in order for us to")})),
};

constexpr sr::Row kVieniRows[] = {
    // -vieni: of my ...s, the -va stem
    sr::row(sr::ends(5, " vieni "), sr::look({{4, "a"}}, {sr::pending("my"), sr::plural()})),
};

/// The person endings of a -tua/-tyä form: their length and the subject.
struct PersonEnding {
    int k;
    std::string_view list;
    int length;
    std::string_view subject;
};
constexpr PersonEnding kPastParticiplePersons[] = {
    {5, " tuasi ty\xE4si ", 2, "you"},
    {5, " tuani ty\xE4ni ", 2, "i"},
    {6, " tuamme ty\xE4mme ", 3, "we"},
    {6, " tuanne ty\xE4nne ", 3, "you"},
};

} // namespace

Flow Possessive_First_Rules(Engine& e, PossessiveCall& c) {
    if (sr::Run(e, kPluralOwnerAndPurposeRows) == sr::Flow::Leave) return Flow::Leave;

    // -tuani, -tuasi ...: when I have ...ed
    for (const PersonEnding& p : kPastParticiplePersons) {
        if (!LastIn(e.LookupKey, p.k, p.list)) continue;
        c.PersonLength = p.length;
        c.PossessiveWord = std::string(p.subject);
        break;
    }
    if (c.PersonLength > 0) {
        const int n = c.PersonLength;
        LookUp(e, n);
        if (Found(e) && e.WordClass != cls::Verb) Withdraw(e);
        Try_While_Unfound(e, {cut(n + 3, "da"), cut(n + 2, "taa"), cut(n + 2, "aa")});
        if (Found(e)) {
            // "be sorry" has no past form of its own: "when you have sorry"
            if (Left(Target(e), 3) == "be ") {
                Target(e) = Mid(Target(e), 4);
            } else {
                e.Tense = 2;
                Make_Past_Form(e);
                e.Tense = 0;
            }
            Target(e) = "when " + c.PossessiveWord + " have " + Target(e);
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
    }

    if (sr::Run(e, kVieniRows) == sr::Flow::Leave) return Flow::Leave;
    return Flow::GoOn;
}

void Put_Subject_Form(Engine& e, const std::string& owner) {
    if (owner == "my")
        e.PendingWord = "I";
    else if (owner == "your")
        e.PendingWord = "you";
    else if (owner == "our")
        e.PendingWord = "we";
    else if (owner == "their")
        e.PendingWord = "they";
    else if (owner == "his" || owner == "her") {
        e.PendingWord = owner == "his" ? "he" : "she";
        e.PluralFlag = 1;
    } else if (owner == "its")
        e.PendingWord = "it";
}

namespace {

void Analyse_Possessive_Suffix(Engine& e) {
    // A capitalised word after the sentence's first is taken for a name.
    if (holds([&] { return (e.TargetIndex > 1) & IsCapitalised(Token(e)); })) return;
    PossessiveCall c;
    c.EntryKey = e.LookupKey;

    if (Possessive_First_Rules(e, c) == Flow::Leave) return;
    if (Possessive_Infinitive_And_Plural_Rules(e, c) == Flow::Leave) return;
    if (Possessive_Suffix_Recognition_Rules(e, c) == Flow::Leave) return;
    if (Possessive_Stem_Rules(e, c) == Flow::Leave) return;
    if (Possessive_Whole_Word_Rules(e, c) == Flow::Leave) return;
    if (Possessive_Suffix_Removal_Rules(e, c) == Flow::Leave) return;
    if (Possessive_Perfect_And_Purpose_Rules(e, c) == Flow::Leave) return;
    Possessive_Last_Rules(e, c);
}

} // namespace

} // namespace ombrix::base_forms

namespace ombrix {

void Analyse_Finnish_Possessive_Suffix(Engine& e) {
    clear_fault();
    base_forms::Analyse_Possessive_Suffix(e);
}

} // namespace ombrix

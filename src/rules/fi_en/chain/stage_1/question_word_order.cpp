// A question opened by a question word, its subject before its verb ("Miss\xE4 h\xE4n asuu?", "Mit\xE4
// poika teki?", "Kuinka vanha sin\xE4 olet?"): English puts the verb's auxiliary before the subject.
// A form of "be" goes before the subject itself ("How old are you?"); any other verb takes "do",
// "does" or "did" before the subject and stands in its base form ("Where does he live?", "What did
// the boy do?"). The rule runs at the verb's arrival, before any rule of the stage has made a
// progressive or a past form of it.
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/question_words.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/vocabulary.h"

#include <optional>

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// Question words that are the subject or stand before it as "which" ("Kuka tuli?", "Mik\xE4 talo
/// on iso?"): only a personal pronoun after them is a subject of its own ("Kuka sin\xE4 olet?").
constexpr WordList kSubjectQuestionWords = " kuka mik\xE4 ";
/// Question words that take an adjective or adverb before the subject ("kuinka vanha").
constexpr WordList kDegreeQuestionWords = " kuinka miten ";
/// The English subject pronouns (lower case), and the demonstratives standing for a subject
/// ("t\xE4m\xE4": "this"); of these "these" and "those" are plural.
constexpr WordList kSubjectPronouns = " i you he she it we they this that these those ";
constexpr WordList kPluralDemonstratives = " these those ";
/// Forms of "be" and the modals: they go before the subject themselves.
constexpr WordList kBeForms = " am is are was were ";
constexpr WordList kModals = " can could may might must shall should will would ";
/// Finnish conjunctions that open another clause.
constexpr WordList kConjunctions = " ja tai vai mutta kun ett\xE4 jos koska kuin ";
/// The present forms of "olla" that make a perfect with a participle.
constexpr WordList kPresentOfOlla = " on ovat olen olet olemme olette ";
/// The Finnish negation verb's forms.
constexpr WordList kNegationVerbs = " en et ei emme ette eiv\xE4t ";

/// Whether the separators between the sentence's first slot and the current one are single
/// blanks: a comma or a quotation mark makes some other sentence than a plain question of one
/// clause.
bool PlainBlanksBefore(Engine& e, int slot) {
    for (int k = 2; k < slot; k += 2)
        if (Tgt(e, k) != " " || Src(e, k) != " ") return false;
    return true;
}

/// Whether the Finnish verb `finnish` is in the third person: a noun subject takes no verb in the
/// first or second person, and a noun before such a verb ("Mit\xE4 kirjaa luet?") is its object.
bool ThirdPersonForm(std::string_view finnish) {
    if (EndsWith(finnish, "vat") || EndsWith(finnish, "v\xE4t") || finnish == "on" || finnish == "ovat") return true;
    return !EndsWith(finnish, "n") && !EndsWith(finnish, "t");
}

/// A negation and its verb that the dictionary gives as one entry ("et ole": "are not", "ei voi":
/// "cannot", "ei l\xE4hde": "does not leave"): the auxiliary that goes before the subject and the
/// words after its "not"; no auxiliary for any other group ("ei en\xE4\xE4": "no longer").
struct NegatedGroup {
    std::string front;
    std::string rest;
};
std::optional<NegatedGroup> NegatedGroupAuxiliary(std::string_view finnish, std::string_view english) {
    const size_t blank = finnish.find(' ');
    if (blank == std::string_view::npos || !InWords<kNegationVerbs>(finnish.substr(0, blank))) return std::nullopt;
    const std::string words = LCase(english);
    if (StartsWith(words, "cannot")) return NegatedGroup{"can", Trim(Mid(words, 7))};
    const int first = PositionOf(words, ' ');
    if (first == 0) return std::nullopt;
    const std::string front = Left(words, first - 1);
    const std::string after = Mid(words, first + 1);
    if (!InWords<kBeForms>(front) && !InWords<kModals>(front) && !InWords<" do does did ">(front)) return std::nullopt;
    if (after != "not" && !StartsWith(after, "not ")) return std::nullopt;
    return NegatedGroup{front, Trim(Mid(after, 4))};
}

/// The subject written after its auxiliary: a noun subject is the one asked about, "the"; a name
/// takes no article ("the Pekka").
std::string AskedSubject(Engine& e, int subject, const std::string& subject_word, bool pronoun) {
    std::string who = subject_word;
    if (!pronoun && BeginsLower(Src(e, subject))) {
        if (StartsWith(who, "a ")) who = Mid(who, 3);
        if (StartsWith(who, "an ")) who = Mid(who, 4);
        if (PositionOf(who, ' ') == 0) who = "the " + who;
    }
    if (!pronoun && BeginsUpper(Src(e, subject)) && StartsWith(who, "the ") && BeginsUpper(Mid(who, 5)))
        who = Mid(who, 5);
    return who;
}

/// A negated group of one entry right after the subject: one slot of its auxiliary, the subject,
/// "not" and the rest of the group, which takes the subject's place ("Miksi sin\xE4 et ole
/// kotona?": "why" ... "are you not" ... "home", "Miksi h\xE4n ei voi tulla?": "can he not" ...
/// "come", "Miksi h\xE4n ei l\xE4hde?": "does he not leave").
Flow NegatedGroupOrder(Engine& e, const NegatedGroup& group, int subject) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    if (i != subject + 2 || !(i == j || (j == i + 2 && Src(e, i + 1) == " ")) || !PlainBlanksBefore(e, i))
        return Flow::GoOn;
    for (int k = j + 1; k < e.SourceLast; k += 2)
        if (Src(e, k) != " " || InWordsLower<kConjunctions>(Src(e, k + 1))) return Flow::GoOn;
    const std::string& subject_word = Tgt(e, subject);
    const bool pronoun = InWordsLower<kSubjectPronouns>(subject_word);
    const std::string negation = LCase(FirstWord(Src(e, i)));
    const bool noun_subject = LastCodeIs(e, code::Noun) && e.PreviousWordClass < cls::Verb &&
                              e.PreviousPendingWord.empty() && G(e, subject) == 0 &&
                              ThirdPersonForm(negation);
    if (!pronoun && !noun_subject) return Flow::GoOn;
    SetTgt(e, subject,
           group.front + " " + AskedSubject(e, subject, subject_word, pronoun) + " not" +
               (group.rest.empty() ? "" : " " + group.rest));
    SetTgt(e, i, "");
    e.TargetIndex = subject;
    DropCodes(e);
    e.HeldVerb.clear();
    return Emit(e, code::Verb);
}

/// The present form of "be" of the negation verb's person ("ette ole": "are").
std::string_view NegatedBeForm(std::string_view negation) {
    struct PersonBe {
        std::string_view negation, be;
    };
    static constexpr PersonBe kPersonBes[] = {{"en", "am"},   {"et", "are"},   {"ei", "is"},
                                              {"emme", "are"}, {"ette", "are"}, {"eiv\xE4t", "are"}};
    for (const PersonBe& p : kPersonBes)
        if (negation == p.negation) return p.be;
    return {};
}

/// The subjects of the negation verb's persons other than the third person singular, whose
/// subject no ending tells ("Miksi et ole kotona?": "you").
struct NegationPerson {
    std::string_view negation;
    std::string_view subject;
};
constexpr NegationPerson kNegationPersons[] = {
    {"en", "i"}, {"et", "you"}, {"emme", "we"}, {"ette", "you"}, {"eiv\xE4t", "they"}};

/// A negated group of one entry right after the question word, its person ending the subject:
/// the auxiliary, the ending's pronoun and "not" ("Miksi et ole kotona?": "why are you not home").
Flow SubjectlessNegatedGroupOrder(Engine& e, const NegatedGroup& group) {
    const int i = e.TargetIndex;
    if (!PlainBlanksBefore(e, i)) return Flow::GoOn;
    for (int k = e.SourceIndex + 1; k < e.SourceLast; k += 2)
        if (Src(e, k) != " " || InWordsLower<kConjunctions>(Src(e, k + 1))) return Flow::GoOn;
    const std::string negation = LCase(FirstWord(Src(e, i)));
    for (const NegationPerson& p : kNegationPersons) {
        if (negation != p.negation) continue;
        SetTgt(e, i,
               group.front + " " + std::string(p.subject) + " not" +
                   (group.rest.empty() ? "" : " " + group.rest));
        e.PendingWord.clear();
        e.HeldVerb.clear();
        return Emit(e, code::Verb);
    }
    return Flow::GoOn;
}

/// The negation verb right after the question word, its person ending the subject, and the verb
/// after it: one slot of the auxiliary, the ending's pronoun, "not" and the verb ("Miksi et
/// tullut?": "why did you not come", "Miksi et tule?": "why do you not come").
Flow SubjectlessNegationOrder(Engine& e) {
    int& i = e.TargetIndex;
    if (!PlainBlanksBefore(e, i)) return Flow::GoOn;
    for (int k = e.SourceIndex + 1; k < e.SourceLast; k += 2)
        if (Src(e, k) != " " || InWordsLower<kConjunctions>(Src(e, k + 1))) return Flow::GoOn;
    const std::string negation = LCase(Src(e, 3));
    std::string_view who;
    for (const NegationPerson& p : kNegationPersons)
        if (negation == p.negation) who = p.subject;
    const std::string verb = LCase(Tgt(e, i));
    if (who.empty() || PositionOf(verb, ' ') > 0) return Flow::GoOn;
    std::string group;
    if (verb == "be" && e.Tense == 0) {
        group = std::string(NegatedBeForm(negation)) + " " + std::string(who) + " not";
    } else if (InWords<kModals>(verb) && e.Tense == 0) {
        group = verb + " " + std::string(who) + " not";
    } else if (!InWords<kBeForms>(verb) && verb != "be" && verb != "been" && !InWords<kModals>(verb)) {
        const bool past = e.Tense > 0 || verb == "did";
        const std::string base = InWords<" do does did ">(verb) ? "do" : Tgt(e, i);
        group = std::string(past ? "did " : "do ") + std::string(who) + " not " + base;
    } else {
        return Flow::GoOn;
    }
    SetTgt(e, 3, group);
    SetTgt(e, i, "");
    i = 3;
    DropCodes(e);
    e.Tense = 0;
    e.PendingWord.clear();
    e.HeldVerb.clear();
    return Emit(e, code::Verb);
}

} // namespace

Flow Question_Word_Order(Engine& e, Locals&) {
    int& i = e.TargetIndex;
    const int j = e.SourceIndex;
    // Only a question without a held phrase is put in order; the verb and the group below are
    // asked only then (they change nothing).
    if (!e.HeldPhrase.empty() || Src(e, e.SourceLast) != "?") return Flow::GoOn;
    // A verb, or "ovat" that the dictionary gives as an auxiliary.
    const bool verb_class =
        e.WordClass == cls::Verb || (e.WordClass == cls::Auxiliary && InWordsLower<kBeForms>(Tgt(e, i)));
    // The group is one token ("et ole") or the two the dictionary's phrase took ("ei" "l\xE4hde").
    const std::optional<NegatedGroup> group = NegatedGroupAuxiliary(
        LCase(j == i + 2 && Src(e, i + 1) == " " ? Src(e, i) + " " + Src(e, j) : Src(e, j)), Tgt(e, i));
    if (!verb_class && !group) return Flow::GoOn;
    // A verb right after a non-subject question word, its person ending's subject pending
    // ("Mit\xE4 haluat?": "you" ... "want").
    // (The pending pronoun of a subject written already, "me sy\xF6mme", is the subject's.)
    const bool pending_pronoun = InWordsLower<kSubjectPronouns>(e.PendingWord);
    const bool pending_written = pending_pronoun && PendingPronounWritten(e);
    const bool pending_subject = pending_pronoun && !pending_written;
    if (!e.PendingWord.empty() && !pending_pronoun) return Flow::GoOn;
    const std::string question = LCase(Src(e, 1));
    const bool subject_question = InWords<kSubjectQuestionWords>(question);
    if (!InWords<kNonSubjectQuestionWords>(question) && !subject_question) return Flow::GoOn;
    // The subject right after the question word, or after "kuinka" and its adjective.
    int subject = pending_subject ? 1 : 3;
    if (j == 7 && InWords<kDegreeQuestionWords>(question) && InWords<" 05 08 88 ">(Code(e, 3))) subject = 5;
    if (group && !subject_question && i == 3 && (j == 3 || j == 5)) return SubjectlessNegatedGroupOrder(e, *group);
    if (!group && !subject_question && i == 5 && j == 5 && Code(e, 3) == code::Negation)
        return SubjectlessNegationOrder(e);
    if (group) return subject_question || pending_subject ? Flow::GoOn : NegatedGroupOrder(e, *group, subject);
    // The verb's slot right after the subject's, or after the negation verb after it ("Miksi
    // poika ei tule?"); a perfect group of two source words ("olet ollut") has the slot of its
    // first.
    // A participle after the present form of "olla" this rule put before the subject is a
    // perfect ("Mit\xE4 he ovat tehneet?": "are they" ... "have they done").
    const int negation = subject + 2;
    const bool perfect = !pending_subject && i == subject + 4 && i == j && e.Tense == 2 &&
                         InWordsLower<kPresentOfOlla>(Src(e, negation)) &&
                         InWordsLower<kBeForms>(Tgt(e, subject));
    const bool negated = !pending_subject && i == subject + 4 && Code(e, negation) == code::Negation &&
                         InWordsLower<kNegationVerbs>(Src(e, negation));
    const bool two_word_group = j == i + 2 && FiniteVerbGroup(LCase(Tgt(e, i)));
    // "kuinka" and its adjective that a rule before joined with the noun subject after them
    // ("Kuinka vanha poika on?": "old boy"): the adjective goes back to the question word.
    const bool degree_merged = !pending_subject && InWords<kDegreeQuestionWords>(question) && subject == 3 &&
                               i == 5 && j == 7 && Code(e, 3) == code::Noun &&
                               PositionOf(Tgt(e, 3), ' ') > 0 && Src(e, 4) == " " && BeginsLower(Src(e, 5));
    if (i != (negated || perfect ? subject + 4 : subject + 2) || (i != j && !two_word_group && !degree_merged) ||
        !PlainBlanksBefore(e, i))
        return Flow::GoOn;
    if (perfect) {
        SetTgt(e, subject, Tgt(e, subject) == "is" ? "has" : "have");
        Make_Past_Form(e);
        return Emit(e, code::Verb);
    }
    // A perfect only as a group of its own ("olet ollut": "have been"), or negated: the past
    // ("ei tullut": "did not come").
    if (e.Tense > 1 && !FiniteVerbGroup(LCase(Tgt(e, i))) && !negated) return Flow::GoOn;
    // One clause: the words after the verb (its object, adverbs) follow it after blanks alone,
    // and no conjunction begins another clause ("..., ja milloin talo on iso?").
    // "kotoisin" closing the question after "olla" is the "from" of "mist\xE4".
    for (int k = j + 1; k < e.SourceLast; k += 2)
        if (Src(e, k) != " " || InWordsLower<kConjunctions>(Src(e, k + 1))) return Flow::GoOn;
    const bool from_home = Src(e, j + 2) == "kotoisin" && j + 3 == e.SourceLast;

    const std::string verb = LCase(Tgt(e, i));
    const std::string subject_word = pending_subject ? e.PendingWord
                                     : degree_merged
                                         ? Mid(Tgt(e, subject), PositionOf(Tgt(e, subject), ' ') + 1)
                                         : Tgt(e, subject);
    const bool pronoun = InWordsLower<kSubjectPronouns>(subject_word);
    if (pending_subject && subject_question) return Flow::GoOn;
    const bool be = InWords<kBeForms>(verb);
    if (subject_question && !(pronoun && be)) return Flow::GoOn;
    // A negated "olla" or modal in its present ("Miksi te ette ole kotona?", "ette voi"): the form
    // of "be" of the negation's person or the modal, the subject and "not" in one slot. Any other
    // negated "be", modal or group keeps its order.
    const bool negated_be_or_modal =
        negated && e.Tense == 0 && (verb == "be" || (PositionOf(verb, ' ') == 0 && InWords<kModals>(verb)));
    if (negated && !negated_be_or_modal && (be || verb == "be" || PositionOf(verb, ' ') > 0 || InWords<kModals>(verb)))
        return Flow::GoOn;
    if (from_home && !be) return Flow::GoOn;
    // A noun subject: a noun with no case preposition or genitive, before a third-person verb.
    // (Negated, the person is the negation verb's.)
    const bool noun_subject =
        negated
            ? Code(e, subject) == code::Noun && G(e, subject) == 0 && ThirdPersonForm(LCase(Src(e, negation)))
            : LastCodeIs(e, code::Noun) && e.PreviousWordClass < cls::Verb && e.PreviousPendingWord.empty() &&
                  G(e, subject) == 0 && ThirdPersonForm(LCase(Src(e, j)));
    if (!pronoun && !noun_subject) return Flow::GoOn;
    // A modal goes before the subject with its verb after it ("Mit\xE4 sin\xE4 voit tehd\xE4?"); a modal
    // closing the question is left alone ("Miten sin\xE4 voit?" asks how one is).
    const bool closes = j + 1 == e.SourceLast;
    const bool modal = PositionOf(verb, ' ') == 0 && InWords<kModals>(verb);
    if (modal && closes) return Flow::GoOn;

    const std::string who = AskedSubject(e, subject, subject_word, pronoun);
    if (negated_be_or_modal) {
        const std::string front = verb == "be" ? std::string(NegatedBeForm(LCase(Src(e, negation)))) : verb;
        if (front.empty()) return Flow::GoOn;
        SetTgt(e, subject, front + " " + who + " not");
        SetTgt(e, negation, "");
        SetTgt(e, i, "");
        i = subject;
        DropCodes(e, 2);
        e.HeldVerb.clear();
        return Emit(e, code::Verb);
    }
    // "mist\xE4": "where ... from", the "from" at the end of a question its verb closes.
    std::string ending;
    if (LowerCaseIs(Tgt(e, 1), "from where") && (closes || from_home)) {
        SetTgt(e, 1, BeginsUpper(Tgt(e, 1)) ? "Where" : "where");
        ending = " from";
    }
    // What goes before the subject and what stays after it: a form of "be" or a modal itself, the
    // first word of a perfect or modal group ("have you been"), else "do", "does" or "did" and
    // the verb in its base form ("tehd\xE4" comes as its English forms "does", "did").
    std::string front = Tgt(e, i);
    std::string rest;
    if (FiniteVerbGroup(verb)) {
        front = FirstWord(Tgt(e, i));
        rest = Mid(Tgt(e, i), PositionOf(Tgt(e, i), ' ') + 1);
    } else if (!be && !modal) {
        std::string base = Tgt(e, i);
        bool past = e.Tense == 1 || (negated && e.Tense == 2);
        if (verb == "does" || verb == "do") base = "do";
        if (verb == "did") {
            base = "do";
            past = true;
        }
        const bool plural = pronoun ? InWordsLower<word_forms::kPluralSubjectPronouns>(who) ||
                                          InWordsLower<kPluralDemonstratives>(who)
                            : negated ? LowerCaseIs(Src(e, negation), "eiv\xE4t")
                                      : e.SubjectPlural > 0;
        front = past ? "did" : plural ? "do" : "does";
        rest = base;
        e.Tense = 0;
    }
    if (degree_merged) SetTgt(e, 1, Tgt(e, 1) + " " + FirstWord(Tgt(e, subject)));
    if (pending_subject) {
        SetTgt(e, i, front + " " + who + (rest.empty() ? "" : " " + rest) + ending);
        e.PendingWord.clear();
    } else if (modal) {
        // A modal and its subject are one slot, as a question's modal with its person ending
        // ("voitko": "can you"), so the verb after them keeps its dictionary form ("Mit\xE4 lapset
        // voivat sy\xF6d\xE4?": "can the children" ... "eat").
        SetTgt(e, subject, front + " " + who + ending);
        SetTgt(e, i, "");
        i = subject;
        DropCodes(e);
    } else if (rest.empty()) {
        SetTgt(e, subject, front);
        SetTgt(e, i, who + ending);
    } else {
        SetTgt(e, subject, front + " " + who);
        SetTgt(e, i, rest + ending);
    }
    if (negated) SetTgt(e, negation, "not");
    if (from_home) MoveOn(e, 2);
    if (pending_written) e.PendingWord.clear();
    e.HeldVerb.clear();
    return Emit(e, code::Verb);
}

} // namespace ombrix::stage_1

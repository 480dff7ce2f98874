// The -ing form of the last written English word: present participle and gerund.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace word_forms;

namespace {

/// The last consonant of a short head is doubled when a single vowel stands before it
/// (stop -> stopp). A head of fewer than three characters has no letter before its vowel.
void Double_Last_Consonant(std::string& head, int max_length, std::string_view doubling_set) {
    const int n = Len(head);
    if (n < 3 || n > max_length) return;
    const std::string last = Mid(head, n, 1);
    if (InSet(doubling_set, last) & IsEnglishVowel(head[n - 2]) & !IsEnglishVowel(head[n - 3])) head += last;
}

} // namespace

void Make_Ing_Form(Engine& e) {
    std::string& w = T(e, 0);

    // The word is lower-cased whatever happens next
    w = LCase(w);

    // "does", the third person the lexicon gives "tekee", is the verb "do": "doing", not "doesing"
    if (w == "does") {
        w = "doing";
        return;
    }

    // focus keeps a single s
    if (w == "focus") {
        w = "focusing";
        return;
    }

    // have been -> having been
    if (StartsWith(w, "have ")) {
        w = ReplaceWords(w, "have ", "having ");
        return;
    }

    // A number or punctuation is no verb
    if (StartsUpper(w)) {
        e.WordClass = cls::Noun;
        e.IngFlag = 0;
        return;
    }

    // A verb after "can" keeps its plain form
    if (e.TargetIndex > 2 && T(e, -2) == "can") {
        e.WordClass = cls::Adverbial;
        return;
    }

    // An adverb before a verb whose Finnish source ends in a long vowel joins it (over-eat)
    if (InWords<" aa ee ii oo uu yy \xE4\xE4 \xF6\xF6 ">(LastChars(S(e, 0), 2)) && e.TargetIndex > 2 &&
        InList(" extremely all almost over next already still also again after yet under above ",
               LCase(T(e, -2)))) {
        T(e, -2) = T(e, -2) + "-" + T(e, 0);
        T(e, -1).clear();
        T(e, 0).clear();
        e.TargetIndex -= 2;
        assign(e.ClassCodes, [&] { return Left(e.ClassCodes, Len(e.ClassCodes) - 2); });
    }
    std::string& word = T(e, 0);

    // An auxiliary phrase stays (must go)
    if (Contains(word, " ") && Contains(e.AuxiliaryVerbs, " " + Left(word, PositionOf(word, ' ')))) return;

    // A joined word that begins with a capital stays
    if (StartsUpper(word)) return;

    // to be -> being
    if (word == "to be") {
        word = "being";
        return;
    }

    // tilata is not a continuous verb
    if (S(e, 0) == "tilata") return;

    // "such" before a plural continuous form
    if (e.TargetIndex > 2 && e.PluralFlag == 1 && T(e, -2) == "such") T(e, -2) = "this is how";

    // Once per source position
    if (e.SourceIndex == e.IngLastSourceIndex) return;
    e.IngLastSourceIndex = e.SourceIndex;

    // Past forms and participles are not turned into -ing forms
    if (e.Tense > 0) return;

    // Only verbs take -ing
    if (e.WordClass != cls::Verb) return;

    // A be phrase keeps its form (is coming)
    if (StartsWith(word, "is ") || StartsWith(word, "are ") || StartsWith(word, "was ") ||
        StartsWith(word, "were "))
        return;

    // Auxiliaries and modals have no -ing form here
    if (InList(" have has had be was been is are am can can't could couldn't would wouldn't should "
               "shouldn't will won't must ",
               word))
        return;

    // combine -> combining
    if (EndsWith(word, "ine")) {
        word = Left(word, Len(word) - 1) + "ing";
        return;
    }

    // Fixed forms
    if (word == "open") {
        word = "opening";
        return;
    }
    if (StartsWith(word, "open ")) {
        word = ReplaceWords(word, "open ", "opening ");
        return;
    }
    if (StartsWith(word, "be ")) {
        word = "being " + Mid(word, 4);
        return;
    }
    for (const auto& [from, to] : kFixedIngForms) {
        if (word == from) {
            word = std::string(to);
            return;
        }
    }

    // Too short for an ending
    if (Len(word) < 3) return;

    // General rule: the ending goes on the first word of a phrase (look up -> looking up)
    word = Trim(word);
    std::string head = FirstWord(word);
    const std::string tail = Contains(word, " ") ? Mid(word, PositionOf(word, ' ')) : std::string();
    // A phrase's head with a fixed form of its own (begin at -> beginning at).
    for (const auto& [from, to] : kFixedIngForms) {
        if (head == from) {
            T(e, 0) = std::string(to) + tail;
            return;
        }
    }
    Double_Last_Consonant(head, 5, "bdglmpst");
    DoEvents(e);
    std::string& current = T(e, 0);
    const int n = Len(head);
    if (EndsWith(head, "e") && n >= 2 && InSet(" bcdfghjklmnpqrstuvwxyz", Mid(head, n - 1, 1))) {
        current = Left(head, n - 1) + "ing" + tail;
        return;
    }
    Double_Last_Consonant(head, 4, "bdfglmnpst");
    current = head + "ing" + tail;
}

} // namespace ombrix

// Entry choice for English source words whose dictionary line offers a verb and a nominal sense.
#include "data/english_entry_choice.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "data/class_choice.h"
#include "data/class_context.h"
#include "data/dictionary.h"
#include "data/entries.h"
#include "rules/en_fi/capitals.h"
#include "rules/vocabulary.h"

// Conditions join their tests with & so that every test runs, as the fault model needs.
#pragma GCC diagnostic ignored "-Wparentheses"

namespace ombrix {

namespace {

// Every fetch ends the look-up, whether or not a translation could be read.
bool Fetch(Engine& e, const char* selector, bool* stands = nullptr) {
    std::string sel = selector;
    const bool ok = Fetch_Entry_Translation(e, sel, e.EntryList);
    if (stands) *stands = ok;
    return true;
}

// A fetch of the adjective reading, made with the class overrides of the context way off.
bool Fetch_Chosen(Engine& e, const char* selector, bool* stands = nullptr) {
    e.ClassChosenFlag = 1;
    Fetch(e, selector, stands);
    e.ClassChosenFlag = 0;
    return true;
}

// Whether the dictionary gives `word` a verb sense.
bool Has_Verb_Sense(const Engine& e, std::string_view word) {
    return !word.empty() && Dictionary_Headword_Entries(e, word, false).find(":3") != std::string_view::npos;
}

// Whether a source word is a finite verb form: a form of be, have or do, a modal, or an -s or -ed
// form of a word the dictionary gives a verb sense (sleeps, barks, barked).
bool Is_Finite_Verb(const Engine& e, const std::string& word) {
    if (InWordsLower<" is are was were has have had does did will would can could shall should must may "
                     "might ">(word))
        return true;
    const std::string w = LCase(word);
    const std::string_view v = w;
    if (EndsWith(w, "ies")) return Has_Verb_Sense(e, w.substr(0, w.size() - 3) + "y");
    if (EndsWith(w, "s") && !EndsWith(w, "ss") && !EndsWith(w, "'s"))
        return Has_Verb_Sense(e, v.substr(0, v.size() - 1)) ||
               (EndsWith(w, "es") && Has_Verb_Sense(e, v.substr(0, v.size() - 2)));
    if (EndsWith(w, "ed"))
        return Has_Verb_Sense(e, v.substr(0, v.size() - 2)) || Has_Verb_Sense(e, v.substr(0, v.size() - 1));
    return false;
}

} // namespace

bool Choose_English_Entry(Engine& e) {
    const std::string& list = e.EntryList;
    // The slot reads give the slot itself (the same reads, no copies); the class codes are read
    // in place.
    auto two_back = [&]() -> const std::string& { return e.SourceWords[e.SourceIndex - 2]; };
    auto next_word = [&]() -> const std::string& { return e.SourceWords[e.SourceIndex + 2]; };
    auto next_token = [&]() -> const std::string& { return e.SourceWords[e.SourceIndex + 1]; };
    auto article_two_back = [&] { return InWordsLower<" a an the ">(two_back()); };
    auto previous_code = [&] { return RightView(e.ClassCodes, 2); };

    // The list's tags, read again after the context choice, the one step that changes the list
    // before a fetch; the positions of tags found are only ever compared with 0.
    EntryTags tags(list);

    // 1. An adjective for a plural subject noun.
    if (tags.Has(":5") && e.SubjectPlural > 0 && e.PreviousWordClass < cls::Verb) {
        bool stands = false;
        Fetch_Chosen(e, ":5", &stands);
        if (stands) e.WordFound = 1;
        return true;
    }
    // 2. The verb reading stays open until the context closes it.
    e.SlotEntryLists.set(e.TargetIndex + 1, list);
    std::string candidate;
    e.VerbSenseHint = 1;
    e.NounContextCheck = 0;
    // 3-4. A past form, an -ing form or a verb request takes the verb. A word with a noun sense
    // right after an article or a preposition other than "to" is that noun whatever a rule asked
    // for ("in summer it is", "a rose"): English puts no bare verb there.
    if (e.Tense == 0 && e.IngFlag == 0 && e.PreferVerbSense > 0 && tags.Has(":1") && e.SourceIndex > 2 &&
        !EndsWith(e.LookupKey, "ing") && holds([&] {
            return article_two_back() |
                   (class_context::CodesEnd(e, code::Preposition) & !InWordsLower<" to ">(two_back()));
        })) {
        e.PreferVerbSense = 0;
        e.PreferNominalSense = 1;
    }
    // Every sentence's first word comes asking for the verb of a request. A word whose line gives
    // a noun first is that noun where nothing follows it in its phrase, the whole sentence or a
    // bracket or a quote closing on it ("Dog.", "(File)"), and before a finite verb, whose subject
    // it is ("Cat sleeps."); before an object or a determiner it stays the verb ("Save the file.").
    // A word of capitals before another is a heading's or a button's name (OWN DATABASE): it takes
    // the noun or the adjective its line gives first.
    if (e.Tense == 0 && e.IngFlag == 0 && e.PreferVerbSense > 0 && e.SourceIndex == 1 &&
        [&] {
            const std::string first = First_Entry_Tag(list);
            const bool noun_first = first == ":1" || first == ":2";
            const std::string& after = next_token();
            if (after == " " && e.SourceIndex + 2 <= e.SourceLast) {
                if (Is_Capitals_Word(e.SourceWords[e.SourceIndex]) && Is_Capitals_Word(next_word()))
                    return noun_first || first == ":5";
                return noun_first && Is_Finite_Verb(e, next_word());
            }
            return noun_first && (e.SourceIndex + 1 >= e.SourceLast || InStr(after, ")") > 0 ||
                                  InStr(after, "\"") > 0 || InStr(after, ":") > 0);
        }()) {
        e.PreferVerbSense = 0;
        e.PreferNominalSense = 1;
    }
    if (e.Tense > 0) e.PreferVerbSense = 1;
    if (((e.Tense > 0 && e.PreferNominalSense == 0) || e.IngFlag > 0 || e.PreferVerbSense > 0) &&
        tags.Has(":3"))
        return Fetch(e, ":3");
    // 5. M: a verb entry and a nominal entry.
    int verb_pos = tags.Has(":3");
    int m = 0;
    if (verb_pos > 0) {
        m = tags.Has(":1");
        if (m == 0) m = tags.Has(":2");
        if (m == 0) m = tags.Has(":5");
    }
    // 6. "the ...ing" is a noun.
    if (tags.Has(":1") && tags.Has(":5") && e.SourceIndex > 2) {
        if (holds([&] { return EndsWith(e.LookupKey, "ing") & two_back() == "the"; }))
            e.PreferNominalSense = 1;
    }
    // 7. A genitive is nominal.
    if (EndsWith(e.LookupKey, "'s") || EndsWith(e.LookupKey, "s'")) {
        e.PreferNominalSense = 1;
        m = 0;
    }
    // 8. After an article: nominal, and an adjective-only line takes the adjective at once.
    if (e.SourceIndex > 2 && holds(article_two_back)) {
        e.PreferNominalSense = 1;
        e.PreferVerbSense = 0;
        m = 0;
        if (tags.Has(":5") && !tags.Has(":1")) return Fetch_Chosen(e, ":5");
        // A word that ends its phrase after the article is its noun: no noun follows for an
        // adjective to modify ("The flower is a rose.").
        if (tags.Has(":1") && holds([&] { return !TrimView(next_token()).empty(); })) return Fetch(e, ":1");
    }
    // 9. A noun or adjective before a finite verb.
    if (tags.Has(":1") && tags.Has(":5") && e.Tense == 0 &&
        holds([&] { return InWords<" are is was were will has had have ">(next_word()); })) {
        e.PreferNominalSense = 1;
        m = 0;
    }
    // 10. Sentence-final after "of".
    if (class_context::CodesEnd(e, code::OfLink) && e.SourceIndex + 2 > e.SourceLast)
        e.PreferNominalSense = 1;
    // 11-12. An adjective after an adverb in -sti, or after "adjective and".
    if (holds([&] {
            return class_context::CodesEnd(e, code::Adjective) & !TrimView(next_token()).empty() &
                   EndsWith(e.TargetWords[e.TargetIndex - 1], "sti") & tags.Has(":1") & tags.Has(":5") &
                   e.PluralFlag == 0;
        }))
        return Fetch_Chosen(e, ":5");
    if (holds([&] {
            return class_context::CodesEnd(e, Seq<code::Adjective, code::Other>) &
                   !TrimView(next_token()).empty() & e.TargetWords[e.TargetIndex - 1] == "ja" &
                   tags.Has(":1") & tags.Has(":5") & e.PluralFlag == 0;
        }))
        return Fetch_Chosen(e, ":5");
    // 13. "lasts" is left to the verb hint.
    if (e.LookupKey == "lasts") m = 0;
    // 14. Both readings open: ask the context.
    if (m > 0) {
        e.SenseChosenSlot = e.TargetIndex + 1;
        if (e.LookupKey != e.ClassChoiceWord) {
            Choose_Word_Class_From_Context(e);
            tags.Read(list);
        }
        if (e.NounContextCheck > 0) e.VerbSenseHint = 0;
        if (e.PreferNominalSense > 0) {
            e.VerbSenseHint = 0;
            e.PreferVerbSense = 0;
        }
        if (e.PreferVerbSense > 0) {
            e.VerbSenseHint = 1;
            e.PreferNominalSense = 0;
            e.NounContextCheck = 0;
        }
        if (e.SourceIndex == 1 && e.PluralFlag > 0) e.PreferNominalSense = 1;
        if (class_context::CodesEnd(e, code::Adjective) && e.NounContextCheck > 0) e.PreferNominalSense = 1;
        if (e.NounContextCheck > 0 &&
            holds([&] { return InWords<" of in on at to for from by ">(next_word()); }))
            e.PreferNominalSense = 1;
        if (class_context::CodesEnd(e, code::Verb) && e.PluralFlag == 0 && e.NounContextCheck > 0)
            e.ClassChosenFlag = 1;
        if (holds([&] {
                return class_context::CodesEnd(e, code::Noun) & e.TargetIndex > 1 & e.NounContextCheck > 0 &
                       e.GenitiveMarks[e.TargetIndex - 1] == 0;
            }))
            e.PreferNominalSense = 1;
        if (e.NounContextCheck > 0 && holds([&] {
                return InWords<" is was were are am have has had be been will must could would should shall "
                               "can some a an the ">(next_word());
            }))
            e.PreferNominalSense = 1;
    }
    // 15-16. One preference wins.
    if (e.PreferNominalSense > 0) {
        e.VerbSenseHint = 0;
        e.PreferVerbSense = 0;
    }
    if (e.PreferVerbSense > 0) {
        e.NounContextCheck = 0;
        e.PreferNominalSense = 0;
    }
    // 17. The verb reading, when the line has one.
    if (e.VerbSenseHint > 0 || e.PreferVerbSense > 0) {
        if (tags.Has(":3")) return Fetch(e, ":3");
        verb_pos = 0;
        e.NounContextCheck = 1;
        e.VerbSenseHint = 0;
    }
    // 18-20. The adjective reading, unless a preposition follows.
    if (e.ClassChosenFlag > 0 && holds([&] { return next_word() == "of"; })) {
        e.ClassChosenFlag = 0;
        e.PreferNominalSense = 1;
    }
    if (e.ClassChosenFlag > 0 && holds([&] { return InList(e.EnglishCasePrepositions, next_word()); })) {
        e.ClassChosenFlag = 0;
        e.PreferNominalSense = 1;
    }
    if (e.ClassChosenFlag > 0) {
        if (tags.Has(":5")) return Fetch(e, ":5");
        verb_pos = 0;
        e.ClassChosenFlag = 0;
    }
    // 21. After an article.
    if (e.SourceIndex > 2 && holds(article_two_back)) e.PreferNominalSense = 1;
    // 22. Nothing nominal asked for: the generic choice.
    if (e.NounContextCheck <= 0 && e.PreferNominalSense <= 0 && e.ClassChosenFlag <= 0) return false;

    // 23. Nominal choice.
    if (class_context::CodesEnd(e, code::Auxiliary) && tags.Has(":5")) {
        e.PreferNominalSense = 0;
        e.ClassChosenFlag = 1;
    }
    if (class_context::CodesEnd(e, code::Adjective) || e.SourceIndex + 2 >= e.SourceLast) {
        if (e.ClassChosenFlag == 0 && tags.Has(":1") && tags.Has(":5"))
            e.PreferNominalSense = 1;
    }
    const int p = Class_Code_Value(previous_code());
    if (EndsWith(e.SourceWords.get(e.SourceIndex), "'s")) e.PreferNominalSense = 1;
    if (holds([&] { return e.GenitiveMarks[e.TargetIndex + 1] > 0; }) || e.PreferNominalSense > 0 ||
        e.NounContextCheck > 0) {
        std::string selector;
        if (tags.Has(":1")) selector = ":1";
        if (tags.Has(":2")) selector = ":2";
        if (!selector.empty()) {
            Fetch(e, selector.c_str());
            DoEvents(e);
            return true;
        }
    }
    // A word that ends its clause after a full verb, alone or after an adverbial, tells how or
    // when the verb happens: the adverb, where the line has one (came late, came home late ->
    // myöhään), not the predicate adjective that a be-form takes.
    if (tags.Has(":8") &&
        (class_context::CodesEnd(e, code::Verb) ||
         class_context::CodesEnd(e, Seq<code::Verb, code::Adverbial>)) &&
        holds([&] { return next_token() != " "; }))
        return Fetch(e, ":8");
    int found = 0;
    if ((p >= 3 && p <= 9) || e.ClassChosenFlag > 0) {
        if (e.PreferNominalSense == 0 && e.ClassChosenFlag > 0) {
            if (tags.Has(":5")) return Fetch(e, ":5");
            e.ClassChosenFlag = 0;
            e.NounContextCheck = 1;
        }
        if (e.PluralFlag == 0 && holds([&] {
                return !InWords<" at in on of to for from by a an the some many few that this these those I you "
                                "we they he she it my your our their his her its ">(next_word());
            })) {
            found = tags.Has(":5");
            candidate = ":5";
        }
        if (found == 0) {
            found = tags.Has(":1");
            candidate = ":1";
        }
        if (found == 0) {
            found = tags.Has(":2");
            candidate = ":2";
        }
        if (!tags.Has(candidate.c_str())) {
            found = tags.Has(":5");
            if (found > 0) candidate = ":5";
        }
        if (found > 0) return Fetch(e, candidate.c_str());
        return false;
    }
    if (e.NounContextCheck == 0) {
        found = tags.Has(":5");
        candidate = ":5";
    } else {
        found = verb_pos;
    }
    if (found > 0 && e.SourceIndex + 2 >= e.SourceLast) found = 0;
    if (found == 0) {
        found = tags.Has(":1");
        candidate = ":1";
    }
    if (found == 0) {
        found = tags.Has(":2");
        candidate = ":2";
    }
    if (found > 0) return Fetch(e, candidate.c_str());
    return false;
}

} // namespace ombrix

// Pass rules, third block: senses chosen from the neighbours ("turf", "shed", "back", "lives"),
// names and abbreviations kept as typed, titles joined with the name after them, "sign in",
// decades after "in", capitalised words inside a sentence, and source words rewritten for the
// later stages.
#include "data/dictionary.h"
#include "rules/en_fi/capitals.h"
#include "rules/en_fi/column_filter.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/source_pass/names.h"
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// "back" after a plural noun: a phrasal verb of the dictionary ("back up") is left to the word
/// stage; otherwise the verb is read as "support".
Exit Read_Back(Engine& e) {
    std::string& key = e.LookupKey;
    const int i = e.SourceIndex;
    bool phrase = false;
    key = "back " + LCase(Src(e, i + 2));
    LookUp(e, 0);
    if (e.WordFound > 0) {
        e.TargetIndex -= 1;
        phrase = true;
    } else {
        key = key + " " + LCase(Src(e, i + 4));
        LookUp(e, 0);
        if (e.WordFound > 0) {
            e.TargetIndex -= 1;
            phrase = true;
        }
    }
    if (phrase) {
        AssignLower(key, Src(e, i));
        e.WordFound = 0;
        return Exit::Nothing;
    }
    RewriteWord(e, "support");
    return Exit::GoOn;
}

/// A decade after "in" ("in 60s"): the preposition's slot takes the Finnish form. The word
/// after the decade becomes the current word; a decade that ends the sentence merges into the
/// preposition's slot instead, so the final punctuation follows it as the separator.
Exit Translate_Decade(Engine& e) {
    const int in_slot = e.TargetIndex - 1;
    SetTgt(e, in_slot, CutRight(e.LookupKey, 1) + "-luvulla");
    SetCode(e, in_slot, code::Other);
    if (!WordFollows(e)) {
        e.TargetIndex = in_slot;
        e.ClassCodes = CutRight(e.ClassCodes, 2);
        e.WordFound = 1;
        e.WordClass = cls::Other;
        return Exit::Emitted;
    }
    e.SourceIndex += 2;
    AssignLower(e.LookupKey, Src(e, e.SourceIndex));
    return Exit::GoOn;
}

/// A title and the capitalised words after it ("Lady Jane Grey") as one target word; a final
/// "'s" makes it a genitive. Only words of this sentence are joined: the first wherever it
/// stands, each further one only while a token follows it.
Exit Join_Title(Engine& e) {
    Emit(e, Src(e, e.SourceIndex), cls::Noun);
    if (!WordFollows(e)) return Exit::Emitted;
    while (IsCapitalised(Src(e, e.SourceIndex + 2))) {
        const std::string joined = Tgt(e, e.TargetIndex) + " " + Src(e, e.SourceIndex + 2);
        e.SourceIndex += 2;
        if (EndsWith(joined, "'s")) {
            SetTgt(e, e.TargetIndex, CutRight(joined, 2));
            MarkGenitive(e, e.TargetIndex);
            break;
        }
        SetTgt(e, e.TargetIndex, joined);
        if (e.SourceIndex + 2 >= e.SourceLast) break;
    }
    return Exit::Emitted;
}

/// A word in -s after "he", "she" or "it" as the subject is the third person of a verb ("She
/// studies", "He watches"), even where the dictionary lists the word as a plural noun: the verb
/// of its base form (-ies as -y, then less "s", then less "es"), marked as the -s form for the
/// chain's person ending. A base form that is no verb leaves the word as it was.
Exit Read_Third_Person_Verb(Engine& e) {
    std::string& key = e.LookupKey;
    if (e.SourceIndex < 3 || !EndsWith(key, "s") || EndsWith(key, "ss") || EndsWith(key, "'s")) return Exit::GoOn;
    if (InWords<" does has was is ">(key) || !LastCodeIs(e, code::Pronoun)) return Exit::GoOn;
    if (!holds([&] { return InWordsLower<" he she it ">(Prev(e)) & (Src(e, e.SourceIndex - 1) == " "); }))
        return Exit::GoOn;
    const std::string saved = key;
    struct Base {
        const char* tail;
        int cut;
        const char* ending;
    };
    static constexpr Base kBases[] = {{"ies", 3, "y"}, {"s", 1, ""}, {"es", 2, ""}};
    e.PreferVerbSense = 1;
    for (const Base& b : kBases) {
        if (!EndsWith(saved, b.tail)) continue;
        key = saved;
        LookUp(e, b.cut, b.ending);
        if (e.WordFound > 0 && e.WordClass != cls::Verb) Withdraw(e);
        if (e.WordFound > 0) {
            e.PreferVerbSense = 0;
            e.PluralFlag = 1;
            return Exit::Emitted;
        }
    }
    e.PreferVerbSense = 0;
    key = saved;
    return Exit::GoOn;
}

/// In a question, the word after do/does/did and a subject of one word, or of an article and a
/// noun, is the question's verb (How much does this cost?, When does the train leave?), even where
/// the dictionary lists a noun first; after "does" it is the -s form for the chain's person
/// ending. A subject pronoun's question is left to the later rules, and so is a word that is no
/// verb.
Exit Read_Verb_After_Do_And_Subject(Engine& e) {
    const int i = e.SourceIndex;
    if (i < 5 || !IsQuestion(e)) return Exit::GoOn;
    const bool one_word = holds([&] {
        return InWordsLower<kDoForms>(Src(e, i - 4)) & !InWordsLower<kPersonalPronouns>(Prev(e)) &
               !InWordsLower<kArticles>(Prev(e)) & !InWordsLower<kPossessiveDeterminers>(Prev(e)) &
               (Src(e, i - 3) == " ") & (Src(e, i - 1) == " ");
    });
    const bool with_article = !one_word && i > 6 && holds([&] {
        return InWordsLower<kDoForms>(Src(e, i - 6)) & InWordsLower<kArticles>(Src(e, i - 4)) & (Src(e, i - 1) == " ");
    });
    if (!one_word && !with_article) return Exit::GoOn;
    const std::string& do_word = Src(e, i - (one_word ? 4 : 6));
    e.PreferVerbSense = 1;
    LookUp(e, 0);
    e.PreferVerbSense = 0;
    if (e.WordFound > 0 && e.WordClass != cls::Verb) Withdraw(e);
    if (e.WordFound == 0) return Exit::GoOn;
    if (LCaseEquals(do_word, "does")) e.PluralFlag = 1;
    if (LCaseEquals(do_word, "did")) e.Tense = 1;
    return Exit::Emitted;
}

} // namespace

Exit Apply_Context_Sense_Rules(Engine& e, SourcePass&) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // "their turf" is their territory.
    if ((key == "turf" || key == "patch") && LastCodeIs(e, code::Possessive)) RewriteWord(e, "territory");
    // "blood shed" is blood leaked.
    if (key == "shed" && e.TargetIndex > 1 && holds([&] { return Prev(e) == "blood"; })) {
        RewriteWord(e, "leaked");
        e.Tense = 3;
    }
    // "light" said of what "it" is, or joined by "and" to such a predicate ("it is light", "it is
    // warm and light"), is the light of day, "valoisa", not the weight "kevyt".
    if (key == "light" && i > 4 && holds([&] {
            const bool after_it_is = InWordsLower<" is was ">(Prev(e)) & LCaseEquals(Src(e, i - 4), "it");
            const bool joined = (i > 8) && LCaseEquals(Prev(e), "and") &&
                                InWordsLower<" is was ">(Src(e, i - 6)) && LCaseEquals(Src(e, i - 8), "it");
            return after_it_is | joined;
        })) {
        Emit(e, "valoisa", cls::Adjective);
        return Exit::Emitted;
    }
    // "back" after a plural noun that is no genitive is a verb.
    if (LastCodeIs(e, code::Noun) && key == "back" && e.SubjectPlural > 0 &&
        holds([&] { return e.GenitiveMarks[e.TargetIndex - 1] == 0; })) {
        if (Read_Back(e) == Exit::Nothing) return Exit::Nothing;
    }
    // The town of Reading and the World Health Organization.
    if (Src(e, i) == "Reading" && e.TargetIndex > 1) {
        Emit(e, Src(e, i), cls::ProperNoun);
        return Exit::Emitted;
    }
    if (Src(e, i) == "WHO") {
        Emit(e, Src(e, i), cls::ProperNoun);
        return Exit::Emitted;
    }
    // "Sign in." is register: "sign" gets no word of its own.
    if (key == "sign" &&
        holds([&] { return (Next(e) == "in") & ((i + 2 > e.SourceLast) | !Trim(Src(e, i + 3)).empty()); })) {
        i += 2;
        RewriteWord(e, "register");
        return Exit::Nothing;
    }
    // "head for" is to set off.
    if ((key == "head" || key == "headed") && holds([&] { return (Next(e) == "to") | (Next(e) == "for"); })) {
        Emit(e, "l\xE4hte\xE4", cls::Verb);
        if (key == "headed") e.Tense = 1;
        return Exit::Emitted;
    }
    // "in 60s": in the sixties.
    if (EndsWith(key, "s") && e.TargetIndex > 1 && holds([&] {
            return (LCaseEquals(Tgt(e, e.TargetIndex - 1), "in")) & (Val(CutRight(key, 1)) > 0);
        })) {
        if (Translate_Decade(e) == Exit::Emitted) return Exit::Emitted;
    }
    // "Watch" opening a sentence is the verb.
    if (e.TargetIndex == 0 && key == "watch") {
        e.PreferVerbSense = 1;
        LookUp(e, 0);
        if (e.WordFound > 0) return Exit::Emitted;
    }
    // The word after a sentence's opening "Please" is the verb of the request (Please close the
    // door: sulje, not the noun "umpikuja"); a word with no verb sense, or one that opens a
    // dictionary phrase with the next word (sit down), is left to the look-up.
    if (e.TargetIndex == 2 && i == 3 && Src(e, 1) == "Please" && Src(e, 2) == " " &&
        !Is_Dictionary_Headword(e, key + " " + LCase(Next(e)))) {
        e.PreferVerbSense = 1;
        LookUp(e, 0);
        e.PreferVerbSense = 0;
        if (e.WordFound > 0 && e.WordClass != cls::Verb) Withdraw(e);
        if (e.WordFound > 0) return Exit::Emitted;
    }
    // "like" before "to" and a verb is "tykätä" with the first infinitive (I like to read:
    // tykkään lukea); "pitää" would ask the elative of a noun. "would like" is left to the
    // conditional's "haluaisi".
    if (InWords<" like likes liked ">(key) && i > 2 &&
        holds([&] { return (Next(e) == "to") & !InWordsLower<" would 'd ">(Prev(e)); })) {
        Emit(e, "tyk\xE4t\xE4", cls::Verb);
        if (key == "liked") e.Tense = 1;
        if (key == "likes") e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "many" before its noun is "paljon", after which the noun is the partitive plural (paljon
    // autoja, not "moni autoja"); "how many" (kuinka monta), "many of", "many" after a
    // preposition (in many languages) and "many" as a word of its own (Many were late) are left
    // to the look-up.
    if (key == "many" && WordFollows(e) && Src(e, i + 1) == " " && !LastCodeIs(e, code::Preposition) &&
        !holds([&] { return InWordsLower<kAuxiliaries>(Next(e)) | InWordsLower<" of how ">(Next(e)); }) &&
        !(i > 2 && holds([&] { return InWordsLower<" how the ">(Prev(e)); }))) {
        Emit(e, "paljon", cls::Adverbial);
        return Exit::Emitted;
    }
    if (Read_Third_Person_Verb(e) == Exit::Emitted) return Exit::Emitted;
    if (Read_Verb_After_Do_And_Subject(e) == Exit::Emitted) return Exit::Emitted;
    // "home" right after a verb of going is the adverb of the goal, after staying or being the
    // adverb of the place: go home -> mennä kotiin, stay home -> olla kotona.
    if (key == "home" && i > 2 && holds([&] { return Src(e, i - 1) == " "; })) {
        if (holds([&] { return InWordsLower<kMotionVerbForms>(Prev(e)); })) {
            Emit(e, "kotiin", cls::Adverbial);
            return Exit::Emitted;
        }
        if (holds([&] { return InWordsLower<kStayVerbForms>(Prev(e)); })) {
            Emit(e, "kotona", cls::Adverbial);
            return Exit::Emitted;
        }
    }
    // A word after a verb of going and "to" whose noun is a place one goes into is that place,
    // not the verb of its other sense (He goes to school: kouluun, not kouluttamaan); a word
    // whose noun is no such place stays the verb (goes to swim: uimaan).
    // The four slots are read first, for their faults; the tests neither fault nor change
    // anything, so the list is searched only after "to" and its blanks.
    if (i > 4 && holds([&] {
            const std::string& to = Prev(e);
            const std::string& blank_after = Src(e, i - 1);
            const std::string& blank_before = Src(e, i - 3);
            const std::string& verb = Src(e, i - 4);
            return LCaseEquals(to, "to") && blank_after == " " && blank_before == " " &&
                   InWordsLower<kMotionVerbForms>(verb);
        })) {
        Look_Up_Nominal(e, 0);
        if (e.WordFound > 0 && e.WordClass < cls::Verb &&
            holds([&] { return Is_Place_One_Is_Inside(Tgt(e, e.TargetIndex)); }))
            return Exit::Emitted;
        if (e.WordFound > 0) Withdraw(e);
    }
    // Names and abbreviations kept as typed.
    if (Src(e, i) == kKeptGivenName && i > 2) {
        Emit(e, Src(e, i), cls::ProperNoun);
        return Exit::Emitted;
    }
    if (InWords<kKeptAbbreviations>(Src(e, i)) || Src(e, i) == kKeptSurname) {
        Emit(e, Src(e, i), cls::ProperNoun);
        return Exit::Emitted;
    }
    if (InWords<kKeptGenitives>(Src(e, i))) {
        Emit(e, Src(e, i), cls::ProperNoun);
        MarkGenitive(e, e.TargetIndex);
        return Exit::Emitted;
    }
    // A title and the name after it.
    if (InWords<kTitles>(key)) return Join_Title(e);
    // A capitalised word inside the sentence keeps its translation only when it begins like the
    // word itself (a name the dictionary gives back as it is). A word of capitals beside another
    // of capitals is an everyday word of a heading or a button's name (DIRECTION AND LANGUAGE,
    // OWN DATABASE, FIND NEXT): it keeps the dictionary's translation.
    if (IsCapitalised(Src(e, i)) && i > 2) {
        LookUp(e, 0);
        if (e.WordFound > 0 && holds([&] {
                return (Left(key, 3) == Left(Tgt(e, e.TargetIndex), 3)) ||
                       (Is_Capitals_Word(Src(e, i)) &&
                        (Is_Capitals_Word(Src(e, i - 2)) ||
                         (i + 2 <= e.SourceLast && Is_Capitals_Word(Src(e, i + 2)))));
            }))
            return Exit::Emitted;
        if (e.WordFound > 0) Withdraw(e);
    }
    // "lives" after a preposition is the plural of "life".
    if (key == "lives" && i > 2 && holds([&] {
            return LastCodeIs(e, code::Preposition) | LastCodeIs(e, code::OfLink) | (Prev(e) == "of");
        }))
        RewriteWord(e, "lifes");
    // Source words rewritten for the later stages; the key follows in the next block. A word
    // that no row names is rewritten by none (each row then sees the word as it was).
    if (kColumnFilter<kSourceRewrites, &SourceRewrite::word>.MayHold(Src(e, i))) {
        for (const SourceRewrite& r : kSourceRewrites) {
            if (Src(e, i) != r.word) continue;
            SetSrc(e, i, std::string(r.replacement));
            if (r.tense > 0) e.Tense = r.tense;
            if (r.plural > 0) e.PluralFlag = 1;
        }
    }
    if (holds([&] { return (Src(e, i) == "head") & (Next(e) == "of"); })) SetSrc(e, i, "leader");
    // "set alight" is set afire.
    if (Src(e, i) == "alight" && RightView(e.ClassCodes, 4) == Seq<code::Verb, code::Noun> &&
        holds([&] { return Src(e, i - 4) == "set"; }))
        SetSrc(e, i, "afire");
    if (Src(e, i) == "lives" && LastCodeIs(e, code::Preposition)) SetSrc(e, i, "lifes");
    // "the interest of" is the benefit of.
    if (key == "interest" && i > 2 && holds([&] { return (Next(e) == "of") & (Prev(e) == "the"); }))
        SetSrc(e, i, "benefit");
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

// Pass rules, sixth block: capitalised words (month and day names left to the later stages,
// names and genitives copied as typed or translated), a listed surname and first name,
// percentages, words set by their neighbours ("outside", "bar on", "like a"), rewrites for the
// later rules ("some 5", "ranging from"), an article or a capitalised word looked up with the
// words after it, "next" before a name and the senses of "back".
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/source_pass/names.h"
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

namespace {

/// The hit of a capitalised noun: its translation after "the", else the word as typed.
Exit Keep_Noun_Or_Name(Engine& e, const std::string& typed) {
    if (!LCaseEquals(Prev(e), "the")) SetTgt(e, e.TargetIndex, typed);
    return Exit::Emitted;
}

/// A capitalised word inside the sentence: a name in the genitive with the word after it, a
/// noun, adjective or name of the dictionary, or a word that goes on a name copied before it.
Exit Read_Capitalised_Word_Inside(Engine& e, SourcePass& pass) {
    std::string& key = e.LookupKey;
    const int i = e.SourceIndex;
    if (IsMonthOrDayName(e, key)) return Exit::Nothing;
    // "Gordon Brown's": the two words as one name in the genitive.
    if (EndsWith(Next(e), "'s")) {
        key = key + " " + LCase(CutRight(Next(e), 2));
        Look_Up_Nominal(e, 0);
        if (e.WordFound > 0 && e.WordClass == cls::ProperNoun) {
            e.SourceIndex += 2;
            MarkGenitive(e, e.TargetIndex);
            return Exit::Emitted;
        }
        if (e.WordFound > 0) Withdraw(e);
        key = pass.SavedKey;
    }
    Look_Up_Nominal(e, 0);
    if (e.WordFound > 0) {
        if (e.WordClass == cls::Noun) return Keep_Noun_Or_Name(e, Src(e, i));
        if (e.WordClass == cls::Adjective) {
            SetTgt(e, e.TargetIndex, Src(e, i));
            return Exit::Emitted;
        }
        if (e.WordClass == cls::ProperNoun) return Exit::Emitted;
        Withdraw(e);
    }
    // A word that goes on the name copied before it ("Jane" "Grey").
    if (e.TargetIndex > 1 && Val(Prev(e)) == 0 && Val(Code(e, e.TargetIndex - 1)) < 3) {
        const std::string previous = LCase(Prev(e));
        const std::string written = LCase(Tgt(e, e.TargetIndex - 1));
        if (written == previous || Right(written, Len(previous)) == previous) {
            Emit(e, Src(e, i), cls::ProperNoun);
            return Exit::Emitted;
        }
    }
    return Exit::GoOn;
}

/// A capitalised word anywhere: month and day names and their genitives are left to the later
/// stages; a genitive found without its "'s" keeps its mark.
Exit Read_Capitalised_Word(Engine& e) {
    const std::string& key = e.LookupKey;
    const int i = e.SourceIndex;
    if (IsMonthOrDayName(e, key)) return Exit::Nothing;
    if (EndsWith(key, "'s")) {
        if (IsMonthOrDayName(e, CutRight(key, 2))) return Exit::Nothing;
        Look_Up_Nominal(e, 2);
        if (e.WordFound > 0) {
            MarkGenitive(e, e.TargetIndex);
            if (e.WordClass == cls::Noun || e.WordClass == cls::Adjective) {
                if (i > 2 && LCaseEquals(Prev(e), "the")) return Exit::Emitted;
                SetTgt(e, e.TargetIndex, CutRight(Src(e, i), 2));
                return Exit::Emitted;
            }
            Withdraw(e);
        }
    }
    // "Jones' car": a plural genitive.
    if (EndsWith(key, "s") && Src(e, i + 1) == "' ") {
        Look_Up_Nominal(e, 2);
        if (e.WordFound > 0) {
            e.PluralFlag = 1;
            MarkGenitive(e, e.TargetIndex);
            if (e.WordClass == cls::Noun) SetTgt(e, e.TargetIndex, Src(e, i));
            return Exit::Emitted;
        }
    }
    return Exit::GoOn;
}

/// "a dog" or "a dog show" as an entry of the dictionary, with the dropped article before it.
Exit Look_Up_With_Article(Engine& e) {
    std::string& key = e.LookupKey;
    key = LCase(Prev(e)) + " " + key;
    LookUp(e, 0);
    if (e.WordFound > 0) return Exit::Emitted;
    // The third word keeps its capitals; with no word after it there is no three-word entry.
    if (!WordFollows(e)) return Exit::GoOn;
    key = key + " " + Next(e);
    LookUp(e, 0);
    if (e.WordFound == 0) return Exit::GoOn;
    e.SourceIndex += 2;
    return Exit::Emitted;
}

/// A capitalised word with the word after it as an entry, which the word stage then finds; or
/// the stored key found as a noun or a name.
Exit Look_Up_Capitalised_Pair(Engine& e, SourcePass& pass) {
    std::string& key = e.LookupKey;
    key = key + " " + LCase(Next(e));
    LookUp(e, 0);
    if (e.WordFound > 0) {
        Withdraw(e);
        return Exit::Nothing;
    }
    key = pass.SavedKey;
    LookUp(e, 0);
    if (e.WordFound > 0 && e.WordClass < cls::Verb) return Exit::Emitted;
    if (e.WordFound > 0) Withdraw(e);
    return Exit::GoOn;
}

/// "back": a phrasal verb with the next word, the adverb after a verb or before a preposition,
/// the noun after a possessive, or the adverb after an object pronoun.
Exit Choose_Back(Engine& e) {
    std::string& key = e.LookupKey;
    const int i = e.SourceIndex;
    key = "back " + LCase(Next(e));
    LookUp(e, 0);
    if (e.WordFound == 0) Analyse_English_Affixes(e);
    if (e.WordFound > 0) {
        if (WordFollows(e)) e.SourceIndex += 2;
        return Exit::Emitted;
    }
    key = "back";
    if (e.TargetIndex > 4 && holds([&] {
            return (Code(e, e.TargetIndex - 1) == code::Verb) | (Code(e, e.TargetIndex - 3) == code::Verb);
        })) {
        Emit(e, "takaisin", cls::Other);
        return Exit::Emitted;
    }
    if (IsCasePreposition(e, Next(e))) {
        Emit(e, "takaisin", cls::Other);
        return Exit::Emitted;
    }
    std::string word;
    if ((i > 2 && InWords<kPossessiveDeterminers>(Prev(e))) ||
        (i > 4 && InWords<kPossessiveDeterminers>(Src(e, i - 4))))
        word = "selk\xE4";
    if (i > 2) {
        if (InWords<kObjectPronouns>(Prev(e))) word = "takaisin";
        if (e.PreviousWordClass == cls::Adjective && EndsWith(Prev(e), "ly")) word = "takasin";
    }
    if (word.empty()) return Exit::GoOn;
    Emit(e, word, word == "takaisin" ? cls::Other : cls::Noun);
    return Exit::Emitted;
}

} // namespace

Exit Apply_Capitalised_Word_Rules(Engine& e, SourcePass& pass) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    // The capital is tested before the number: both read the same word, and few words have one.
    if (i > 2 && IsCapitalised(Src(e, i)) && Val(Src(e, i)) == 0) {
        if (const Exit exit = Read_Capitalised_Word_Inside(e, pass); exit != Exit::GoOn) return exit;
    }
    if (IsCapitalised(Src(e, i)) && Val(Src(e, i)) == 0) {
        if (const Exit exit = Read_Capitalised_Word(e); exit != Exit::GoOn) return exit;
    }
    if (Src(e, i) == "PM") RewriteWord(e, "prime minister");
    // A surname that is also a common noun, in the genitive (the key is the name in lower case and
    // "'s"), and a first name that is one.
    const size_t name_length = kKeptSurnameGenitive.size();
    if (key.size() == name_length + 2 && EndsWith(key, "'s") &&
        LCaseEquals(kKeptSurnameGenitive, std::string_view(key).substr(0, name_length))) {
        Emit(e, std::string(kKeptSurnameGenitive), cls::Noun);
        MarkGenitive(e, e.TargetIndex);
        return Exit::Emitted;
    }
    if (Src(e, i) == kKeptFirstName) {
        Emit(e, Src(e, i), cls::ProperNoun);
        return Exit::Emitted;
    }
    if (EndsWith(key, "%")) {
        Emit(e, key, cls::Noun);
        return Exit::Emitted;
    }
    // "outside the house" and "is outside".
    if (key == "outside" && i > 2 && InWords<kArticles>(Next(e))) {
        Emit(e, "ulkopuolella", cls::Article);
        return Exit::Emitted;
    }
    if (key == "outside" && i > 2 && InWords<kBeFormsBeforeOutside>(Prev(e))) {
        Emit(e, "ulkona", cls::Other);
        return Exit::Emitted;
    }
    // "a bar on" is a ban.
    if (key == "bar" && Next(e) == "on") {
        Emit(e, "kielto", cls::Article);
        i += 2;
        return Exit::Emitted;
    }
    if (key == "wearing") {
        Emit(e, "p\xE4\xE4ll\xE4", cls::Article);
        return Exit::Emitted;
    }
    // "Like a ..." and "As a ..." opening a sentence.
    if (key == "like" && i < 3 && InWords<kArticles>(Next(e))) {
        Emit(e, "kuten", cls::Other);
        return Exit::Emitted;
    }
    if (key == "as" && i < 3 && InWords<kArticles>(Next(e))) {
        Emit(e, "kun", cls::Other);
        return Exit::Emitted;
    }
    if (Src(e, i) == "Cabinet") {
        Emit(e, "ministeri\xF6", cls::Noun);
        return Exit::Emitted;
    }
    // Rewrites for the rules that follow.
    if (key == "some" && Val(Next(e)) != 0) RewriteWord(e, "approximately");
    if (key == "proceeds") {
        RewriteWord(e, "income");
        e.PluralFlag = 1;
    }
    if (key == "sept") RewriteWord(e, "september");
    // "ranging from 5 to 10": "ranging" gets no slot, "from" is the current word.
    if (key == "ranging" && Next(e) == "from") Step_To_Next_Word(e);
    // The article that the driver dropped, with this word as an entry.
    if (i > 2 && InWordsLower<kArticles>(Prev(e))) {
        if (Look_Up_With_Article(e) == Exit::Emitted) return Exit::Emitted;
    }
    AssignLower(key, Src(e, i));
    if (e.TargetIndex > 1 && IsCapitalised(Src(e, i))) {
        if (const Exit exit = Look_Up_Capitalised_Pair(e, pass); exit != Exit::GoOn) return exit;
    }
    // "next Tuesday".
    if (key == "next" && Val(Next(e)) == 0 && IsCapitalised(Next(e))) {
        Emit(e, "ensi", cls::Adjective);
        return Exit::Emitted;
    }
    if (key == "back") return Choose_Back(e);
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

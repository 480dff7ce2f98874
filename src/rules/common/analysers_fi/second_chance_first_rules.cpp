// The second chance for a Finnish word that the plain look-up missed: the order of the list's
// blocks, and its first rules (names, "lisää", verbs in -aa/-ää, two-word groups, colon
// genitives and a few abbreviations).
#include "rules/common/analysers_fi/analysers_fi.h"

#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

using namespace analysers_fi;

namespace {

/// A first name that stays in lower case as it stands.
constexpr std::string_view kLowerCaseName = "iida";
/// Abbreviations and club names that are written as typed.
constexpr std::string_view kTypedAbbreviations = " thl hjk fc mr ";

using Block = Flow (*)(Engine&, SecondChance&);
constexpr Block kBlocks[] = {
    Second_Chance_First_Rules,
    Second_Chance_Necessive_And_Fallbacks,
    Second_Chance_Pronouns_Phrases_And_Names,
    Second_Chance_Colon_Endings_And_Numbers,
};

} // namespace

void Analyse_Finnish_Word(Engine& e) {
    SecondChance s;
    s.EntryKey = e.LookupKey;
    for (const Block block : kBlocks)
        if (block(e, s) == Flow::Leave) return;
    // No rule completed the word: the caller's own fall-backs see the key as it came.
    e.LookupKey = s.EntryKey;
}

namespace analysers_fi {

Flow Second_Chance_First_Rules(Engine& e, SecondChance& s) {
    std::string& key = e.LookupKey;

    // A first name kept in lower case.
    if (key == kLowerCaseName) {
        Write(e, key, cls::ProperNoun);
        return Flow::Leave;
    }

    // "lisää" after a verb or before a word in -a/-ä is the adjective "additional".
    if (key == "lis\xE4\xE4"sv) {
        const std::string next = Next(e);
        if ((LastCodeIs(e, code::Verb)) | LastIn(next, "a") | LastIn(next, "\xE4")) {
            Write(e, "additional", cls::Adjective);
            return Flow::Leave;
        }
    }

    // A verb in -aa/-ää looked up by its infinitive (-taa -> -ta), else without its last vowel.
    if ((EndsWith(key, "aa") & (e.PreviousWordClass > cls::Adjective)) | EndsWith(key, "\xE4\xE4")) {
        LookUp(e, 1, "ta");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        if (Found(e)) Withdraw(e);
        LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
        key = s.EntryKey;
    }

    // "henkilö- ja pakettiautoja": the elided compound read as one group.
    if ((key == "henkil\xF6"sv) & (Sep(e) == "- "sv) & (Next(e) == "ja"sv) &
        (FirstChars(Src(e, e.SourceIndex + 4), 3) == "pak"sv)) {
        key = key + " ja " + LCase(Src(e, e.SourceIndex + 4));
        MoveOn(e, 4);
        SetSrc(e, e.SourceIndex, key);
        LookUp(e, 0);
        if (!Found(e)) Analyse_Inflection(e);
        if (Found(e)) return Flow::Leave;
        key = s.EntryKey;
    }

    // A two-word dictionary group: the hit is given back and the current word becomes the
    // second one holding the group; the caller's own look-up of the group writes it.
    if (Sep(e) == " "sv) {
        key = key + " " + LCase(Next(e));
        LookUp(e, 0);
        if (Found(e)) {
            Withdraw(e);
            MoveOn(e, 2);
            SetSrc(e, e.SourceIndex, key);
            return Flow::Leave;
        }
        key = s.EntryKey;
    }

    // "§:n": of the section.
    if ((key == "\xA7:n"sv) & !Found(e)) {
        Write(e, "section", cls::Noun);
        Mark(e, e.TargetIndex);
        return Flow::Leave;
    }

    // A genitive written with a colon ("THL:n"): the word in capitals, its slot marked.
    if (EndsWith(key, ":n")) {
        key = Replace(key, ":n", "");
        Mark(e, e.TargetIndex + 1);
        SetSrc(e, e.SourceIndex, UCase(key));
    }

    // A first name at the start of a sentence is copied; the later rules that need an
    // untranslated word then leave it so. The name sets (which raise no fault) are asked only
    // about the first word.
    if ((e.TargetIndex == 0) && InMaleFirstNames(e, key)) Write(e, Token(e), cls::ProperNoun);
    if ((e.TargetIndex == 0) && InFemaleFirstNames(e, key)) Write(e, Token(e), cls::ProperNoun);

    // "kanssa" before punctuation has no word of its own (its slot is written empty).
    if ((key == "kanssa"sv) & (Sep(e) != " "sv)) {
        Write(e, "", cls::Phrase);
        return Flow::Leave;
    }

    // Abbreviations written as typed.
    if (InList(kTypedAbbreviations, key)) {
        Write(e, Token(e), cls::ProperNoun);
        return Flow::Leave;
    }

    key = s.EntryKey;
    return Flow::GoOn;
}

} // namespace analysers_fi
} // namespace ombrix

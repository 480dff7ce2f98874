// The English affix analysis: a word the plain look-up missed, taken apart by its inflection and
// derivation affixes, with the Finnish form of a derivation built from the stem's translation.
#include "core/do_events.h"
#include "rules/common/analysers_en/analysers_en.h"

#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/stage_flow.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace analysers_en;

namespace {

using stage_flow::Flow;

/// A derivation whose stem was found: the word "not" or "again" joined to the stem's translation
/// with a hyphen for an English target, in the stem's slot and with the stem's class. Without
/// that word the stem's hit is withdrawn. Answers whether the word is done.
bool Join_English_Prefix_Word(Engine& e, const char* word) {
    const int word_class = e.WordClass;
    e.LookupKey = word;
    LookUp(e, 0);
    if (Found(e)) {
        e.TargetWords.set(e.TargetIndex - 1, TW(e) + "-" + e.TargetWords.get(e.TargetIndex - 1));
        e.TargetIndex -= 1;
        e.WordClass = word_class;
        return true;
    }
    Withdraw(e);
    return false;
}

/// The possessives, plurals and past forms tried before anything else.
Flow First_Group(Engine& e) {
    const std::string key = e.LookupKey;
    // "tämä ... books": a verb in -s after a demonstrative and its noun.
    if (e.TargetIndex > 3 && EndsWith(key, "s") && holds([&] {
            return (RightView(e.ClassCodes, 4) == Seq<code::Adjective, code::Noun>)&(
                LCaseEquals(e.TargetWords[e.TargetIndex - 3], "t\xE4m\xE4"));
        })) {
        e.PreferVerbSense = 1;
        LookUp(e, 1);
        WithdrawUnless(e, cls::Verb);
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        e.PreferVerbSense = 0;
    }
    // wolves -> wolf
    if (EndsWith(key, "ves")) {
        e.PreferNominalSense = 1;
        LookUp(e, 3, "f");
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
        e.PreferNominalSense = 0;
    }
    // A past form: the verb look-up, then the word less "d" and less "ed".
    if (EndsWith(key, "ed")) {
        auto want_verb = [&] {
            e.PreferVerbSense = 1;
            e.PreferNominalSense = 0;
            e.Tense = 1;
        };
        want_verb();
        Look_Up_English_Verb(e);
        if (Found(e)) return Flow::Leave;
        e.LookupKey = CutRight(e.LookupKey, 1);
        LookUp(e, 0);
        WithdrawUnless(e, cls::Verb);
        want_verb();
        if (!Found(e)) {
            e.LookupKey = CutRight(e.LookupKey, 1);
            LookUp(e, 0);
            WithdrawUnless(e, cls::Verb);
            e.Tense = 0;
            e.LookupKey = LCase(Token(e));
        }
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
        e.PreferVerbSense = 0;
        e.LookupKey = LCase(Token(e));
    }
    return Flow::GoOn;
}

/// Derivations written for a Finnish target: "-like" as "-mainen" after the stem's vowels.
bool Like_Derivation(Engine& e, int cut) {
    LookUp(e, cut);
    if (!Found(e)) return false;
    e.ExtraText = "mainen";
    int index = e.TargetIndex;
    int nominal = 1;
    Fix_Inflection_Vowel_Harmony(e, index, e.ExtraText, nominal);
    SetTW(e, TW(e) + e.ExtraText);
    e.ExtraText.clear();
    e.WordClass = cls::Adjective;
    return true;
}

/// "non-" and "non": the negation before the stem's translation.
bool Negated(Engine& e, int letters, const std::string& saved_key) {
    e.LookupKey = Mid(e.LookupKey, letters + 1);
    LookUp(e, 0);
    if (!Found(e)) {
        e.LookupKey = saved_key;
        return false;
    }
    SetTW(e, (ToFinnish(e) ? "ei " : "non-") + TW(e));
    return true;
}

/// Possessives, "-less", "-like", "over-", numbers, past forms and the prefixes "re-", "non-".
Flow Second_Group(Engine& e, const std::string& saved_key) {
    const std::string key = e.LookupKey;
    // careless -> "without" & care, in one slot
    if (EndsWith(key, "less")) {
        LookUp(e, 4);
        if (Found(e)) {
            e.LookupKey = "without";
            LookUp(e, 0);
            if (Found(e)) {
                e.TargetWords.set(e.TargetIndex - 1, TW(e) + " " + e.TargetWords.get(e.TargetIndex - 1));
                e.TargetIndex -= 1;
            } else {
                SetTW(e, "-" + TW(e));
            }
            return Flow::Leave;
        }
    }
    // books -> book, plural
    if (EndsWith(key, "s")) {
        e.PluralFlag = 1;
        LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
        e.PluralFlag = 0;
    }
    // boys' -> boy, plural possessive
    if (EndsWith(key, "s'")) {
        e.PluralFlag = 1;
        LookUp(e, 1);
        if (!Found(e)) LookUp(e, 2);
        if (!Found(e)) Look_Up_English_Plural_Form(e);
        if (Found(e)) {
            if (e.TargetIndex > 3 && Trim(e.TargetWords.get(e.TargetIndex - 3)) == "'") return Flow::Leave;
            e.GenitiveMarks.set(e.TargetIndex, 1);
            e.WordClass = cls::Genitive;
            return Flow::Leave;
        }
    }
    // "James '": the apostrophe standing alone makes the word a possessive.
    if (EndsWith(key, "s") && Sep(e) == "' ") {
        e.GenitiveMarks.set(e.TargetIndex + 1, 1);
        e.SourceWords.set(e.SourceIndex + 1, " ");
    }
    // women's -> woman, plural possessive
    if (InStr(key, " ") == 0 && EndsWith(key, "'s")) {
        e.GenitiveMarks.set(e.TargetIndex + 1, 1);
        LookUp(e, 2);
        if (EndsWith(key, "en's") && !Found(e)) {
            LookUp(e, 4, "an");
            if (Found(e)) e.PluralFlag = 1;
        }
        if (Found(e)) return Flow::Leave;
    }
    if (key == "does") {
        LookUp(e, 2);
        if (Found(e)) return Flow::Leave;
    }
    if (key == "found") {
        LookUp(e, 4, "ind");
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }
    // overcrowded -> yli- & crowded
    if (ToFinnish(e) && StartsWith(key, "over")) {
        e.LookupKey = Mid(key, 5);
        LookUp(e, 0);
        if (Found(e)) {
            SetTW(e, "yli-" + TW(e));
            return Flow::Leave;
        }
        e.LookupKey = saved_key;
    }
    // childlike -> lapsimainen
    if (ToFinnish(e) && EndsWith(key, "like") && Like_Derivation(e, 4)) return Flow::Leave;
    if (ToFinnish(e) && EndsWith(key, "-like") && Like_Derivation(e, 5)) return Flow::Leave;
    if (EndsWith(key, "'s")) {
        LookUp(e, 2);
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            return Flow::Leave;
        }
    }
    if (EndsWith(key, "ves")) {
        LookUp(e, 3, "f");
        if (Found(e)) {
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    // agreed -> agree
    if (EndsWith(key, "eed")) {
        e.PreferVerbSense = 1;
        LookUp(e, 1);
        e.PreferVerbSense = 0;
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
    }
    // boys' written with the apostrophe last
    if (EndsWith(key, "'")) {
        LookUp(e, 1);
        if (Found(e)) {
            e.GenitiveMarks.set(e.TargetIndex, 1);
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    // 25-year: the number in a slot of its own, a blank, then the rest of the word.
    const int hyphen = InStr(e.LookupKey, "-");
    if (hyphen > 1 && hyphen < Len(e.LookupKey) && Val(Left(e.LookupKey, hyphen - 1)) > 0) {
        NewSlot(e, Left(e.LookupKey, hyphen - 1));
        EmitCode(e, code::Noun);
        NewSlot(e, " ");
        e.LookupKey = Mid(e.LookupKey, hyphen + 1);
        e.SourceWords.set(e.SourceIndex, e.LookupKey);
        LookUp(e, 0);
        if (Found(e)) return Flow::Leave;
    }
    // A number is copied; "by 2010" is "ennen 2010".
    if (Val(e.LookupKey) > 0) {
        NewSlot(e, e.LookupKey);
        if (Len(TW(e)) == 4 && e.SourceIndex > 2 && IsModeAnyCase(e, Direction::EnglishToFinnish) &&
            Src(e, e.SourceIndex - 2) == "by")
            SetTW(e, "ennen " + TW(e));
        e.WordFound = 9;
        e.WordClass = cls::ProperNoun;
        return Flow::Leave;
    }
    if (EndsWith(e.LookupKey, "ed")) {
        e.PreferVerbSense = 1;
        e.Tense = 1;
        FirstHit(e, {{1, ""}, {2, ""}, {3, "y"}, {3, ""}}, cls::Verb);
        e.PreferVerbSense = 0;
        e.Tense = 0;
        if (Found(e)) {
            e.Tense = 1;
            return Flow::Leave;
        }
        return Flow::GoOn;
    }
    // re-elect -> "uudestaan", a blank, then elect
    if (StartsWith(e.LookupKey, "re-")) {
        NewSlot(e, "uudestaan");
        NewSlot(e, " ");
        e.LookupKey = Mid(e.LookupKey, 4);
        e.SourceWords.set(e.SourceIndex, e.LookupKey);
        EmitCode(e, code::Emptied);
        e.WordFound = 0;
    }
    // non-smoker, nonsmoker
    if (LCaseEquals(Left(Token(e), 4), "non-") && Negated(e, 4, saved_key)) return Flow::Leave;
    if (LCaseEquals(Left(Token(e), 3), "non") && Negated(e, 3, saved_key)) return Flow::Leave;
    return Flow::GoOn;
}

/// A prefix whose stem is found: for a Finnish target the Finnish prefix or word, for an English
/// one `english_word` joined to the stem. Answers whether the word is done.
bool Prefixed(Engine& e, int letters, const std::string& saved_key) {
    e.LookupKey = Mid(e.LookupKey, letters + 1);
    LookUp(e, 0);
    bool done = false;
    if (Found(e)) {
        if (ToFinnish(e)) {
            SetTW(e, "ep\xE4" + TW(e));
            done = true;
        } else {
            done = Join_English_Prefix_Word(e, "not");
        }
    }
    if (!done) e.LookupKey = saved_key;
    return done;
}

/// Adjective and adverb endings, the inflection retries, "un-", "-sation", "-ful" and the
/// negating and repeating prefixes, and street names.
Flow Third_Group(Engine& e, const std::string& saved_key) {
    const std::string key = e.LookupKey;
    for (const char* tail : {"cal", "ly"}) {
        if (!EndsWith(key, tail)) continue;
        LookUp(e, 2);
        if (Found(e)) return Flow::Leave;
    }
    // goeth -> go
    if (EndsWith(key, "eth") && FirstHit(e, {{2, ""}, {3, ""}})) return Flow::Leave;
    if (InStr(key, " ") == 0 && EndsWith(key, "s")) {
        e.PluralFlag = 1;
        LookUp(e, 1);
        if (Found(e)) return Flow::Leave;
        e.PluralFlag = 0;
    }
    e.PluralFlag = 1;
    Look_Up_English_Plural_Form(e);
    if (Found(e)) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    e.PluralFlag = 0;
    Look_Up_English_Past_Form(e);
    if (Found(e)) return Flow::Leave;
    Look_Up_English_Degree_Form(e);
    if (Found(e)) return Flow::Leave;
    Look_Up_English_Ing_Form(e);
    if (Found(e)) {
        e.IngFlag = 1;
        return Flow::Leave;
    }
    // unhappy -> "ei-" & happy
    if (StartsWith(e.LookupKey, "un")) {
        const bool past = EndsWith(e.LookupKey, "ed");
        e.LookupKey = Mid(e.LookupKey, 3);
        LookUp(e, 0);
        if (past && !Found(e)) {
            LookUp(e, 1);
            if (Found(e)) e.Tense = 3;
        }
        if (Found(e)) {
            SetTW(e, "ei-" + TW(e));
            return Flow::Leave;
        }
        e.LookupKey = saved_key;
    }
    // -isation and -ization are one word
    const std::string now = e.LookupKey;
    if (EndsWith(now, "sation") && FirstHit(e, {{6, "zation"}})) return Flow::Leave;
    if (EndsWith(now, "zation") && FirstHit(e, {{6, "sation"}})) return Flow::Leave;
    // handful -> "käsi täynnä"; a verb stem is no measure
    if (ToFinnish(e) && EndsWith(now, "ful")) {
        LookUp(e, 3);
        if (Found(e) && e.WordClass >= cls::Verb) Withdraw(e);
        if (Found(e)) {
            SetTW(e, TW(e) + " t\xE4ynn\xE4");
            e.WordClass = cls::Adjective;
            return Flow::Leave;
        }
    }
    if (EndsWith(now, "sations") && FirstHit(e, {{7, "zation"}})) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    if (EndsWith(now, "zations") && FirstHit(e, {{7, "sation"}})) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // mislead, dishonest -> "epä-"; impossible, unhappy, irregular
    if (InWords<" mis dis ">(LeftView(now, 3)) && Prefixed(e, 3, saved_key)) return Flow::Leave;
    if (InWords<" im in un ir ">(LeftView(e.LookupKey, 2)) && Prefixed(e, 2, saved_key)) return Flow::Leave;
    // rewrite, rebuilt -> the stem & "uudestaan"
    if (InWords<" re ">(LeftView(e.LookupKey, 2))) {
        e.LookupKey = Mid(e.LookupKey, 3);
        LookUp(e, 0);
        if (EndsWith(e.LookupKey, "d") && !Found(e)) FirstHit(e, {{1, ""}, {2, ""}});
        bool done = false;
        if (Found(e)) {
            if (ToFinnish(e)) {
                SetTW(e, TW(e) + " uudestaan");
                done = true;
            } else {
                done = Join_English_Prefix_Word(e, "again");
            }
        }
        if (done) return Flow::Leave;
        e.LookupKey = saved_key;
    }
    // Abbey Road -> "Abbey tie"
    e.LookupKey = LCase(Token(e));
    if (word_stage::IsCapitalised(Token(e)) && holds([&] { return InWords<" road street ">(Next(e)); })) {
        const std::string name = Token(e);
        ConsumeNext(e);
        WriteWord(e, name + " tie", cls::ProperNoun);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace

void Analyse_English_Affixes(Engine& e) {
    if (e.LookupKey.empty()) return;
    // A preposition stays as it is, for the later rules to give it a case.
    if (IsCasePreposition(e, e.LookupKey)) {
        WriteWord(e, e.LookupKey, cls::Preposition);
        return;
    }
    LookUp(e, 0);
    if (Found(e)) return;

    if (First_Group(e) == Flow::Leave) return clear_fault();
    DoEvents(e);
    e.VerbSenseHint = 0;
    e.NounContextCheck = 0;
    const std::string saved_key = e.LookupKey;
    if (Second_Group(e, saved_key) == Flow::Leave || Third_Group(e, saved_key) == Flow::Leave)
        return clear_fault();
    e.LookupKey = saved_key;
    e.WordFound = 0;
    clear_fault();
}

} // namespace ombrix

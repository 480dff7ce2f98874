// The English verb look-up: an inflected verb form traced back to its base form, whose verb
// sense goes into the slot, with the tense, -ing and third-person facts found on the way.
#include "rules/common/analysers_en/analysers_en.h"

#include "data/entries.h"
#include "rules/common/analysers_en/analyser_rules.h"
#include "rules/en_fi/chain/state.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace analysers_en;

namespace {

/// The hit standing at the end of the look-ups and whether its dictionary line is its own.
struct VerbSearch {
    bool own_line = false;

    void look(Engine& e, int cut, std::string_view ending = {}) { own_line = LookUp(e, cut, ending); }
    /// The standing hit's own line offers a verb sense.
    bool verb_line(const Engine& e) const { return own_line && InStr(e.DictionaryLine, ":3") > 0; }
};

/// The verb sense of the hit's line in place of the sense the look-up chose. A hit without a
/// line of its own (a user word pair) or a line without a verb sense keeps the look-up's
/// translation: the slot never goes empty and never takes another word's sense.
void Complete_Verb(Engine& e, const VerbSearch& s) {
    e.WordFound = 1;
    e.WordClass = cls::Verb;
    if (!s.own_line) return;
    const int semi = InStr(e.DictionaryLine, ";");
    if (semi == 0) return;
    e.CurrentEntryKey = Left(e.DictionaryLine, semi - 1);
    e.DictionaryLine = Mid(e.DictionaryLine, semi + 1);
    e.SlotEntryLists.set(e.EntrySlotIndex, e.DictionaryLine);
    std::string verb;
    std::string tag = ":3";
    Get_Translation_By_Class(e, verb, tag);
    if (!verb.empty()) SetTW(e, verb);
}

/// The word is accepted as the form the look-up found; the source token may take it too.
void Accept(Engine& e, int cut, std::string_view ending, bool rewrite_token) {
    e.LookupKey = FormOf(e.LookupKey, cut, ending);
    if (rewrite_token) e.SourceWords.set(e.SourceIndex, e.LookupKey);
}

/// Context that rules a verb out: after an adjective or number, an article, a preposition or
/// "of", a word with an apostrophe; a preposition itself.
bool Verb_Ruled_Out(Engine& e) {
    if (holds([&] { return LastCodeIs(e, code::Adjective); })) return true;
    if (e.Tense == 0 && e.SourceIndex > 2 &&
        holds([&] { return InWordsLower<" a an the ">(Src(e, e.SourceIndex - 2)); }))
        return true;
    if (holds([&] { return IsCasePreposition(e, e.LookupKey); })) return true;
    if (holds([&] { return Val(LastCode(e)) == 90; })) return true;
    if (holds([&] { return Val(LastCode(e)) == 91; })) return true;
    if (e.SourceIndex > 2 && holds([&] { return InStr(Src(e, e.SourceIndex - 2), "'") > 0; })) return true;
    return false;
}

/// An irregular past form or participle: the base form's verb sense. Answers whether the word
/// is listed (then the search is over, found or not).
bool Irregular_Verb(Engine& e, VerbSearch& s) {
    std::string base;
    const int tense = Find_Irregular_Verb(e, e.LookupKey, base);
    if (tense == 0) return false;
    e.Tense = tense;
    if (base.empty()) return true;
    e.LookupKey = base;
    s.look(e, 0);
    if (Found(e)) Complete_Verb(e, s);
    return true;
}

/// The regular forms, in order; answers when the search is over.
void Regular_Forms(Engine& e, VerbSearch& s) {
    const std::string key = e.LookupKey;
    const int n = Len(key);
    const bool ing = EndsWith(key, "ing");

    // After an article: the word is a noun unless its line has a verb sense too. The noun's slot
    // is given up first, so the verb sense takes the same slot.
    if (LastCodeIs(e, code::Noun) && EnFiChain(e).ArticledWordIndex == e.TargetIndex - 1) {
        s.look(e, 0);
        if (Found(e)) {
            const bool verb = s.verb_line(e);
            Withdraw(e);
            if (!verb) return;
            std::string tag = ":3";
            s.own_line = Look_Up_Class_Sense(e, tag);
            if (Found(e)) Complete_Verb(e, s);
            return;
        }
    }
    // After "not": the word itself, when its line has a verb sense.
    if (e.SourceIndex > 2 && Src(e, e.SourceIndex - 2) == "not") {
        s.look(e, 0);
        if (Found(e)) {
            if (s.verb_line(e)) return Complete_Verb(e, s);
            Withdraw(e);
        }
    }
    // After an auxiliary: -ing, with a doubled consonant ("running") or without.
    if (ing && LastCodeIs(e, code::Auxiliary)) {
        if (holds([&] { return Mid(key, n - 4, 1) == Mid(key, n - 3, 1); })) {
            s.look(e, 4);
            if (Found(e) && s.verb_line(e)) {
                Accept(e, 4, "", true);
                e.IngFlag = 1;
                return Complete_Verb(e, s);
            }
            if (Found(e)) Withdraw(e);
        }
        int cut = 3;
        std::string_view ending;
        s.look(e, 3);
        if (!Found(e)) {
            ending = "e";
            s.look(e, 3, ending);
        }
        if (Found(e) && s.verb_line(e)) {
            Accept(e, cut, ending, true);
            e.IngFlag = 1;
            return Complete_Verb(e, s);
        }
        if (Found(e)) Withdraw(e);
    }
    // Any longer -ing form: the word as it stands, else its verb.
    if (ing && n > 5) {
        if (key == "according") return;
        s.look(e, 0);
        if (Found(e)) return;
        for (const Try& t : {Try{3, ""}, Try{3, "e"}, Try{4, ""}}) {
            s.look(e, t.cut, t.ending);
            if (Found(e) && e.WordClass == cls::Verb) {
                Accept(e, t.cut, t.ending, false);
                e.IngFlag = 1;
                return Complete_Verb(e, s);
            }
            if (Found(e)) Withdraw(e);
        }
    }
    // -s, -d, -ed, -ied: the look-up's verb hit stands as it is.
    struct Ending {
        std::string_view tail;
        int cut;
        std::string_view ending;
        bool plural;
    };
    static constexpr Ending kEndings[] = {
        {"s", 1, "", true},     {"d", 1, "", false},  {"ed", 2, "", false},
        {"ied", 3, "y", false}, {"ed", 3, "", false},
    };
    for (const Ending& r : kEndings) {
        if (!EndsWith(key, r.tail) || Found(e)) continue;
        s.look(e, r.cut, r.ending);
        if (Found(e) && e.WordClass == cls::Verb) {
            Accept(e, r.cut, r.ending, false);
            if (r.plural)
                e.PluralFlag = 1;
            else
                e.Tense = 1;
            return;
        }
        if (Found(e)) Withdraw(e);
    }
    // Longer words: four letters off, the word itself, two letters off, then -e and -y stems.
    int cut = 0;
    if (n > 6) {
        s.look(e, 4);
        cut = 4;
        WithdrawUnless(e, cls::Verb);
    }
    if (!Found(e)) {
        s.look(e, 0);
        cut = 0;
        if (!Found(e)) {
            s.look(e, 2);
            cut = 2;
        }
    }
    if (Found(e) && s.verb_line(e)) {
        Accept(e, cut, "", true);
        return Complete_Verb(e, s);
    }
    WithdrawUnless(e, cls::Verb);
    for (const Try& t : {Try{3, "e"}, Try{3, "y"}}) {
        if (Found(e)) break;
        s.look(e, t.cut, t.ending);
        WithdrawUnless(e, cls::Verb);
        if (Found(e) && s.verb_line(e)) {
            Accept(e, t.cut, t.ending, true);
            return Complete_Verb(e, s);
        }
    }
    if (Found(e)) Complete_Verb(e, s);
}

} // namespace

void Look_Up_English_Verb(Engine& e) {
    VerbSearch s;
    if (e.WordFound == 0) {
        s.look(e, 0);
        WithdrawUnless(e, cls::Verb);
    }
    if (Found(e) || Verb_Ruled_Out(e)) return clear_fault();

    e.WordFound = 0;
    const int tense = e.Tense;
    e.Tense = 0;
    if (Len(e.LookupKey) < 3) return clear_fault();
    if (Irregular_Verb(e, s)) return clear_fault();

    e.PreferVerbSense = 1;
    e.PreferNominalSense = 0;
    e.Tense = tense;
    Regular_Forms(e, s);
    clear_fault();
}

} // namespace ombrix

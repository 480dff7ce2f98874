// Proper names and pronoun gender: a capitalised source word (or a title before a name) keeps
// its name instead of its dictionary translation, a title or first name is joined with the
// capitalised words after it into one slot ("professor Liisa Heikkilä"), an adessive name before
// "on" becomes "X has", and a listed first name sets the possessor's gender ("his"/"her").
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "rules/common/word_stage/first_name_lists.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/proper_name_words.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace fien_rules;

namespace {

/// Endings of a word that make it a title or profession noun.
constexpr std::string_view kTitleEndings[] = {" actor",       " politician", "leader",   "professor",
                                              "minister",     "teacher",     "director", "commodore",
                                              "organisation", " city"};
// Matched as whole words inside the blank-padded list, while the endings above match the tail of a
// longer text.
constexpr WordList kTitleWords = " governor judge ";

/// Adessive possession: the Finnish verb token after the possessor and the English after it.
struct Possession {
    // Compared with one whole source token, so "ei ole" matches only where the negation and its
    // verb stand in the same token.
    std::string_view verb;
    // Begins with a blank because it is appended straight to the name: "Pekka" + " has".
    std::string_view english;
};
constexpr Possession kPossessions[] = {
    {"on", " has"},
    {"ei ole", " does not have"},
    {"ei ollut", " did not have"},
    {"ei oli", " did not have"},
    {"eiv\xE4t ole", " do not have"},
};

/// One call of the procedure: its locals and its steps.
struct NameRun {
    // The indices, flags and slots that a run changes live in the engine. A step that gives up
    // must therefore undo its own moves before it returns.
    Engine& e;
    std::string SavedPendingWord;
    // Set to 1 once the word counts as a title. It lets a lower-case word pass tests that
    // otherwise accept only capitalised ones.
    int TitleFlag = 0;
    int FirstNameFlag = 0;
    int TargetNameFlag = 0;
    // Zero when the surname was found uncut, above zero when a case ending or a leading
    // preposition came off. It becomes the joined slot's genitive mark.
    int CutMark = 0;
    int SavedSlot = 0;
    // The slot in which the look-ahead gathers the name, fixed before its first pass.
    int NameSlot = 0;
    int NamePlural = 0;
    int PassSlot = 0;
    int PassSource = 0;

    // Both accessors return references to the engine's own indices, so every change made through
    // them outlives the run.
    int& i() { return e.TargetIndex; }
    // Source words and their separators alternate: with the current word at j, j+1 is the
    // separator and j+2 the next word. Taking a word therefore means adding 2.
    int& j() { return e.SourceIndex; }
    // Read in place: every use takes what it needs before a slot is written.
    const std::string& w() { return e.TargetWords.get(i()); }
    void set(std::string text) { SetTgt(e, i(), std::move(text)); }
    const std::string& s(int k) { return Src(e, k); }
    int g() { return e.GenitiveMarks.get(i()); }

    /// i steps back; it never falls below the first slot.
    void Back(int n = 1) { i() = std::max(i() - n, 1); }
    void Capitalise() {
        std::string t = w();
        Raise(t, 1);
        set(t);
    }
    /// The slot before takes the current one (the name slot receives the next word).
    void MergeBackOne() {
        // Slots 3 "professor" and 4 "Liisa" become slot 3 "professor Liisa", with the index at 3.
        // The merge does not move the genitive mark of slot 4, so callers that need it copy it
        // from i+1 afterwards. In the first slot nothing happens.
        if (i() <= 1) return;
        SetTgt(e, i() - 1, e.TargetWords.get(i() - 1) + " " + w());
        i() -= 1;
    }
    // `cut` is the number of final letters left off the key and `ending` is what replaces them.
    // Callers treat a hit as having opened the next target slot: they refuse it with Back and
    // accept it with MergeBackOne.
    void LookUp(int cut, std::string ending = "") { Look_Up_Word(e, cut, ending); }
    // Looks up the next source word while j stays on the current one, so a refused word needs no
    // source step back.
    void LookUpNext() {
        e.LookupKey = LCase(s(j() + 2));
        LookUp(0);
    }
    void Analyse() {
        // The slot where the analysis starts is recorded first, because the analysis may move the
        // index further and FirstNameAfter returns to this slot.
        e.WordStartTargetIndex = i();
        Analyse_Finnish_Inflection_1(e);
    }
    bool IsMale(const std::string& x) { return IsMaleFirstName(e, x); }
    bool IsFemale(const std::string& x) { return IsFemaleFirstName(e, x); }
    /// A listed first name with a translation sets the possessor; the female list is tested last.
    bool Gender(const std::string& x) {
        // WordFound here is the result left by the latest look-up, so the place of a call among
        // the look-ups matters. A name on both lists ends as "her"; one on neither leaves the
        // possessor as it was.
        bool met = false;
        if (IsMale(x) && e.WordFound > 0) {
            e.Possessive = "his";
            met = true;
        }
        if (IsFemale(x) && e.WordFound > 0) {
            e.Possessive = "her";
            met = true;
        }
        return met;
    }

    // The endings of the look-ahead.
    void JoinEnding() {
        // Writes to the name slot directly, marks it as a genitive and takes the source word.
        e.WordClass = cls::ProperNoun;
        SetTgt(e, NameSlot, e.TargetWords.get(NameSlot) + " " + w());
        Back();
        SetG(e, NameSlot, 1);
        j() += 2;
    }
    void PluralStopEnding() {
        // The plural word found is no part of a singular name. The index returns to the name and
        // the plural flag goes with the refused word, whose source token is left untaken.
        e.WordFound = 0;
        Back();
        e.PluralFlag = 0;
        SetG(e, i(), e.GenitiveMarks.get(i() + 1));
    }
    void ClassRestoreEnding() {
        // The word after the name has a class of its own. What its analysis left in the pending
        // word, tense, plural and -ing flags is cleared so that it does not stick to the name.
        Back();
        e.WordClass = e.LookupClass;
        e.PendingWord = "";
        e.Tense = 0;
        e.PluralFlag = 0;
        e.IngFlag = 0;
    }
    void NounEnding() {
        Back();
        e.WordClass = cls::Noun;
        e.Tense = 0;
        e.PluralFlag = 0;
        e.PendingWord = "";
    }

    void Run();
    void FirstNameAfter();
    bool FirstNameHere();
    void TargetName();
    void SecondHalf();
    void LookAhead();
};

void NameRun::Run() {
    DoEvents(e);
    SavedPendingWord = e.PendingWord;
    // The order of the following tests matters: each one narrows what the later steps may assume,
    // and the look-ups begin only after them.
    if (LastChars(s(j() + 2), 1) == "n" && i() == 1 && g() == 0) return;
    if (i() == 1 && e.WordClass == cls::Noun) return;
    TitleFlag = 0;

    // Raised before the tests below, which compare the slot's text with the English names and
    // titles.
    if (BeginsUpper(s(j()))) Capitalise();
    if (w() == proper_names::kTaleName.english && LCase(s(j())) == LCase(proper_names::kTaleName.name))
        set(std::string(proper_names::kTaleName.name));
    if (IsTitleNoun(e, w())) TitleFlag = 1;
    if (IsTitleNoun(e, s(j()))) TitleFlag = 1;
    // An ending with a leading blank needs a word before it: "film actor" matches " actor", but
    // "actor" alone and "factor" do not. An ending without one also matches the bare word, as in
    // "teacher".
    for (const std::string_view ending : kTitleEndings)
        if (Right(w(), Len(ending)) == ending) TitleFlag = 1;
    // Compared in lower case, so that a word raised by Capitalise above, such as "President",
    // still matches.
    if (LowerCaseIs(Right(w(), 9), "president")) TitleFlag = 1;
    if (InWords<kTitleWords>(w()) || w() == "capital city") TitleFlag = 1;

    // From here on, until j moves, a word that begins in lower case is known to be a title.
    if (BeginsLower(s(j())) && TitleFlag == 0) return;
    // Only a single blank may stand inside a name; a comma, hyphen or full stop ends it.
    if (s(j() + 1) != " ") return;
    if (FirstChars(w(), 6) == "to be ") return;
    if (e.WordClass < cls::Verb && e.PluralFlag > 0) return;
    if (w() == "people" || w() == "women") return;
    if (w() == proper_names::kOrphanName.english) set(std::string(proper_names::kOrphanName.name));
    if (s(j() + 2) == "Ylell\xE4") return;
    set(Trim(w()));
    if (!e.PendingWord.empty() && LastChars(s(j() + 2), 1) == "n") return;
    // A capitalised word before a lower-case one has nothing to join.
    if (BeginsUpper(s(j())) && BeginsLower(s(j() + 2))) return;
    // -aa and -ää are partitive endings; a title in that case is not joined with a name.
    if (BeginsLower(s(j())) && InWords<" aa \xE4\xE4 ">(LastChars(e.CurrentSourceWord, 2))) return;
    if (!e.PendingWord.empty()) return;
    if (BeginsLower(s(j())) && e.WordClass < cls::Verb && g() > 0 && LastChars(s(j() + 2), 1) == "n") return;
    // "vaimonsa Liisa": the spouse word and the name in one slot.
    if (BeginsUpper(s(j())) && i() > 2 &&
        holds([&] { return InWords<" vaimonsa miehens\xE4 ">(s(j() - 2)); })) {
        // Case and number are settled while the name still has a slot of its own, before its text
        // goes behind the spouse word.
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i() - 2, e.TargetWords.get(i() - 2) + " " + w());
        DropCodes(e);
        i() -= 2;
    }
    if (i() == 3 && g() > 0 && holds([&] { return Tag(e, i() - 2) == tag::Genitive; })) {
        Fix_Target_Case_And_Number(e);
        SetTgt(e, i() - 2, e.TargetWords.get(i() - 2) + " " + w());
        i() -= 2;
        // The index went from 3 to 1, so no slot is left before the phrase and the whole code
        // string is emptied, not just its last code.
        e.ClassCodes = "";
    }
    // The next word a listed first name.
    TargetNameFlag = 0;
    FirstNameFlag = 0;
    if (Gender(LCase(s(j() + 2)))) FirstNameFlag = 1;
    // After a title: a next word the dictionary gives as itself is a name.
    if (FirstNameFlag == 0 && TitleFlag > 0) {
        // This look-up is only a probe: whether it makes the word a name or not, the index steps
        // back to the title.
        LookUpNext();
        if (LCase(w()) == LCase(s(j() + 2)) && e.WordFound > 0) {
            FirstNameFlag = 1;
            Back();
            // Cleared so that the next test does not step back a second time.
            e.WordFound = 0;
        }
        if (e.WordFound > 0) {
            e.WordFound = 0;
            Back();
        }
    }
    if (FirstNameFlag > 0) return FirstNameAfter();
    TargetNameFlag = 0;
    FirstNameFlag = 0;
    if (Gender(LCase(s(j())))) FirstNameFlag = 1;
    // When FirstNameHere answers false, the run goes on with whatever it has already joined, and j
    // may have moved.
    if (FirstNameFlag > 0 && FirstNameHere()) return;
    if (Gender(LCase(w()))) TargetNameFlag = 1;
    if (LastCodeIs(e, code::Adjective) && BeginsLower(s(j()))) return;
    if (LastCodeIs(e, code::Noun) && BeginsLower(s(j())) &&
        holds([&] { return (Tag(e, i() - 2) == tag::Prepositional) & e.PendingWord.empty(); }))
        return;
    if (TitleFlag > 0) {
        LookUpNext();
        // Classes are compared by their numeric order, so the tests against ProperNoun and Verb
        // depend on how the constants are numbered.
        if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) {
            e.WordFound = 0;
            Back();
            return;
        }
    }
    if (TargetNameFlag > 0) return TargetName();
    // "Swedish person" becomes "Swedish" and counts as an adjective, since another word follows
    // it. At the start of a sentence the text stays whole.
    if (LastChars(w(), 7) == " person" && i() > 2) {
        set(Replace(w(), " person", ""));
        e.WordClass = cls::Adjective;
        return;
    }
    if (e.WordClass == cls::Adverbial) return;
    // Finnish sets a colon between an abbreviation and its case ending, as in "EU:n"; such a token
    // is not joined.
    if (InStr(s(j() + 2), ":") > 0) return;
    if (BeginsLower(s(j())) && g() > 0) return;
    // This word is joined as typed, without a look-up, so its dictionary translation never enters
    // the name.
    if (s(j() + 2) == proper_names::kAdverbName) {
        set(w() + " " + s(j() + 2));
        j() += 2;
    }
    SecondHalf();
}

/// A first name after the current word (or a name after a title), and a surname after it.
void NameRun::FirstNameAfter() {
    set(w() + " " + s(j() + 2));
    // The first name is taken in its source form. The two returns that follow leave a finished
    // name without a surname.
    j() += 2;
    if (s(j() + 1) != " ") return;
    if (!BeginsUpper(s(j() + 2))) return;
    j() += 2;
    // j now stands on the surname, so a refusal that leaves the surname to others has to take j
    // back by 2.
    e.LookupKey = LCase(s(j()));
    LookUp(0);
    if (e.WordFound > 0) {
        Fix_Target_Case_And_Number(e);
        e.PluralFlag = 0;
    }
    if (e.WordFound > 0 && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::ProperNoun;
        Fix_Target_Case_And_Number(e);
        MergeBackOne();
        SetG(e, i(), 1);
        return;
    }
    CutMark = 0;
    // The longer ending goes first: "bergin" less 2 letters is "berg", while "koiviston" needs
    // only the final n removed to give "koivisto". The second cut is tried only if the first found
    // nothing.
    if (LastChars(e.LookupKey, 2) == "in" && e.WordFound == 0) {
        LookUp(2);
        if (e.WordFound > 0) CutMark = 1;
    }
    if (LastChars(e.LookupKey, 1) == "n" && e.WordFound == 0) {
        LookUp(1);
        if (e.WordFound > 0) CutMark = 1;
    }
    if (PositionOf(w(), ' ') > 0 && e.WordClass == cls::Other && e.WordFound > 0) {
        const int p = PositionOf(w(), ' ');
        CutMark = p;
        // With "from turku" the blank is at 5: "from " is sought in the list with a blank in
        // front, "from" becomes pending and the last 10 - 5 = 5 letters, "turku", stay in the
        // slot.
        if (InStr(e.EnglishCasePrepositions, " " + Left(w(), p)) > 0) {
            e.PendingWord = Left(w(), p - 1);
            set(Right(w(), Len(w()) - p));
            // As a proper noun the word passes the next test, which turns other classes away.
            e.WordClass = cls::ProperNoun;
            SetSrc(e, j(), w());
        }
    }
    // The surname looked like a verb or another non-name: title and first name stay alone.
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun && e.WordClass != cls::Unnamed) {
        e.WordFound = 0;
        // The mark is cleared while the index is still on the refused slot; after Back it would
        // hit the name instead.
        SetG(e, i(), 0);
        Back();
        e.PendingWord = "";
        // Gives the surname's token back, so that it is not lost with the refused slot.
        j() -= 2;
        return;
    }
    if (e.WordFound > 0) {
        Fix_Target_Case_And_Number(e);
        MergeBackOne();
        // With a comma as separator, later tests for a single blank fail here and nothing more
        // joins the name.
        SetSrc(e, j() + 1, ", ");
        SetG(e, i(), CutMark);
        return;
    }
    Analyse();
    if (e.WordFound > 0) {
        // The analysis may end more than one slot ahead, but MergeBackOne joins only neighbours.
        // Starting at 3 with the result in 5, slot 5 is emptied, slot 4 takes the text and the
        // merge brings it to 3. The text is copied first because the slot is cleared before it is
        // written again.
        const std::string text = w();
        set("");
        i() = e.WordStartTargetIndex + 1;
        set(text);
    }
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) {
        e.WordFound = 0;
        SetG(e, i(), 0);
        Back();
        e.PendingWord = "";
        return;
    }
    // An unknown surname joins as typed.
    if (e.WordFound == 0) {
        // A failed analysis may still have moved the index, so it returns to the name first.
        // WordFound is then set because the name counts as handled.
        i() = e.WordStartTargetIndex;
        e.WordFound = 1;
        set(w() + " " + s(j()));
        SetSrc(e, j() + 1, ", ");
        return;
    }
    Fix_Target_Case_And_Number(e);
    MergeBackOne();
    // After the merge, i+1 is the surname's old slot, which still holds the mark the analysis gave
    // it.
    SetG(e, i(), e.GenitiveMarks.get(i() + 1));
}

/// The current word a listed first name: the word after it joins. Answers whether the procedure
/// ends here.
bool NameRun::FirstNameHere() {
    Fix_Target_Case_And_Number(e);
    j() += 2;
    e.LookupKey = LCase(s(j()));
    // The current word's own hit must not pass for a hit of the next word.
    e.WordFound = 0;
    LookUp(0);
    // A surname that is also an adjective keeps its Finnish form: "Musta" stays "musta" and does
    // not become "black".
    if (e.WordFound > 0 && e.WordClass == cls::Adjective) {
        set(e.LookupKey);
        e.WordClass = cls::ProperNoun;
    }
    if (e.WordFound > 0 && e.WordClass == cls::Unnamed) {
        e.WordClass = cls::ProperNoun;
        // Set on the slot before, which is the one the name occupies once the merge is done.
        SetG(e, i() - 1, 1);
        Fix_Target_Case_And_Number(e);
        MergeBackOne();
        return true;
    }
    if (e.WordFound > 0 && e.WordClass == cls::Adverbial) {
        // An adverb after the name is refused in full: both the source word and its target slot
        // are given back.
        j() -= 2;
        Back();
        e.WordClass = cls::Noun;
        return true;
    }
    // A miss opened no slot, so only the source index goes back.
    if (e.WordFound == 0) j() -= 2;
    if (e.WordFound > 0 && e.WordClass > cls::ProperNoun && e.WordClass != cls::Unnamed) {
        e.WordFound = 0;
        Back();
    }
    if (e.WordFound > 0) {
        Fix_Target_Case_And_Number(e);
        MergeBackOne();
        // A next word in -n may be a genitive. Answering true keeps the run from trying to add it
        // to the name.
        if (LastChars(s(j() + 2), 1) == "n") {
            e.WordClass = cls::Adverbial;
            return true;
        }
    }
    return false;
}

/// The current English word a listed first name: the next word joins it.
void NameRun::TargetName() {
    Capitalise();
    e.LookupKey = LCase(s(j() + 2));
    // Kept because the look-up and the analysis below may both move the index, and an unknown word
    // must still be added to this slot.
    SavedSlot = i();
    LookUp(0);
    Gender(LCase(w()));
    if (e.WordFound == 0) {
        // The analysis works on the word at j, so j goes to the next word for the call and returns
        // right after it.
        j() += 2;
        e.LookupKey = LCase(s(j()));
        Analyse();
        j() -= 2;
        if (e.WordFound > 0 && e.WordClass > cls::ProperNoun && e.WordClass != cls::Other) {
            Back();
            return;
        }
        if (e.PendingWord != SavedPendingWord && !SavedPendingWord.empty() && !e.PendingWord.empty() &&
            e.WordFound > 0) {
            set("");
            Back();
            e.PendingWord = SavedPendingWord;
            return;
        }
    }
    // A result equal to the slot before would double the name. It is dropped and treated as a
    // miss, so the next branch adds the word as typed.
    if (e.WordFound > 0 && i() > 1 && LCase(w()) == LCase(e.TargetWords.get(i() - 1))) {
        e.WordFound = 0;
        Back();
    }
    if (e.WordFound == 0) {
        i() = SavedSlot;
        set(w() + " " + s(j() + 2));
        j() += 2;
        return;
    }
    Capitalise();
    MergeBackOne();
    j() += 2;
    SetG(e, i(), e.GenitiveMarks.get(i() + 1));
}

void NameRun::SecondHalf() {
    // The next word ends in "n" and is known without it: a genitive, no name.
    if (e.CurrentSourceWord == e.CurrentEntryKey && e.WordClass < cls::Verb &&
        LastChars(s(j() + 2), 1) == "n") {
        e.LookupKey = LCase(s(j() + 2));
        LookUp(1);
        if (e.WordFound > 0) {
            e.WordFound = 0;
            SetG(e, i(), 0);
            Back();
            return;
        }
    }
    if (InStr(s(j() + 2), ":") > 0) return;
    if (Trim(s(j() + 2)).empty()) return;
    if (e.WordClass < cls::Verb && e.PluralFlag > 0) return;
    // A verbal noun in -minen translated with -ing, such as "rakentaminen" as "building", is no
    // title or name.
    if (LastChars(e.CurrentSourceWord, 5) == "minen" && LastChars(w(), 3) == "ing") return;
    if (!BeginsUpper(s(j())) && PositionOf(w(), ' ') > 0 && TitleFlag == 0) return;
    // A title and the name after it.
    if (s(j() + 1) == " " && TitleFlag > 0 && s(j() + 3) == " " && BeginsUpper(s(j() + 4)) &&
        Val(s(j() + 4)) == 0) {
        {
            std::string t = w();
            // A title before a name is written small: "Professor" becomes "professor". An empty
            // slot has no first letter to change.
            if (!t.empty()) t[0] = LCaseChar(t[0]);
            set(t);
        }
        LookUpNext();
        if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) {
            e.WordFound = 0;
            Back();
            return;
        }
        Gender(LCase(w()));
        if (e.WordFound > 0) Capitalise();
        if (e.WordFound == 0) {
            Analyse();
            if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) {
                e.WordFound = 0;
                Back();
                return;
            }
        }
        if (e.WordFound == 0) {
            // An unknown word is made to look like a hit: a slot is opened and filled with the
            // source form, so the capitalising and merging below serve both cases.
            e.WordFound = 1;
            i() += 1;
            set(s(j() + 2));
        }
        Capitalise();
        MergeBackOne();
        j() += 2;
    }
    if (LastCodeIs(e, code::Noun) && BeginsLower(s(j())) && TitleFlag == 0 && g() == 0 &&
        holds([&] { return G(e, i() - 2) > 0; }))
        return;
    // "The cloud" becomes "Cloud": the article goes, and the word that now comes first is raised.
    if (FirstChars(w(), 4) == "The ") {
        set(Replace(w(), "The ", ""));
        Capitalise();
    }
    if (w() == proper_names::kCloudName.english) set(std::string(proper_names::kCloudName.name));
    // Separator, case and number are tested again because the steps above may have moved j to
    // another word.
    if (s(j() + 1) != " ") return;
    if (BeginsUpper(s(j()))) Capitalise();
    if (BeginsLower(s(j())) && s(j()) != e.CurrentEntryKey && TitleFlag == 0) return;
    if (Val(s(j())) > 0) return;
    if (Val(s(j() + 2)) > 0) return;
    if (!e.PendingWord.empty() && TitleFlag == 0) return;
    if (g() > 0 && TitleFlag == 0) return;
    if (BeginsUpper(s(j())) && BeginsLower(s(j() + 2))) return;
    // A lower-case word before a capitalised one.
    if (BeginsLower(s(j())) && TitleFlag == 0) {
        DoEvents(e);
        if (BeginsUpper(s(j() + 2))) {
            LookUpNext();
            if (e.WordFound > 0 && e.WordClass == cls::Other) {
                Back();
                e.WordClass = cls::Noun;
                return;
            }
            e.LookupKey = LCase(s(j() + 2));
            if (e.WordFound == 0) Analyse();
            if (e.WordFound > 0 && e.TargetWords.get(i() - 1) == w()) set(s(j() + 2));
            Gender(LCase(w()));
            if (e.WordFound == 0) return;
            Capitalise();
            MergeBackOne();
            j() += 2;
            SetG(e, i(), e.GenitiveMarks.get(i() + 1));
            if (s(j() + 1) != " ") return;
        }
    }
    LookAhead();
}

/// Adds the following capitalised, blank-separated source words to the name, one per pass.
void NameRun::LookAhead() {
    NameSlot = i();
    NamePlural = e.PluralFlag;
    for (;;) {
        // At the start of a pass the index stands on the name and j on its last joined word. A
        // pass either takes one more word or returns.
        e.WordFound = 0;
        e.LookupKey = LCase(s(j() + 2));
        // A partitive of a word in -ainen: its base form.
        if (InWords<" aista \xE4ist\xE4 ">(LastChars(e.LookupKey, 5))) {
            // "suomalaista" less its last 3 letters is "suomalai", and with "nen" it gives
            // "suomalainen".
            LookUp(3, "nen");
            if (e.WordFound == 0) {
                // The base form is used even when the dictionary lacks it, so the slot that a hit
                // would have opened is opened here.
                e.WordFound = 1;
                i() += 1;
                set(Left(e.LookupKey, Len(e.LookupKey) - 3) + "nen");
                e.WordClass = cls::ProperNoun;
            }
        }
        if (e.WordFound == 0) LookUp(0);
        if (e.WordFound > 0) {
            // The translation may bring its own preposition, as in "in Turku"; it is taken off so
            // that it does not end up in the middle of the name.
            const int p = PositionOf(w(), ' ');
            if (p > 0 &&
                (InStr(e.EnglishCasePrepositions, " " + Left(w(), p)) > 0 || FirstChars(w(), 5) == "with "))
                Detach_Leading_Preposition(e);
        }
        // An adessive possessor before "on": "X has".
        if (!e.PendingWord.empty() && InWords<" on with ">(e.PendingWord) && e.WordFound > 0 &&
            InWords<" lla ll\xE4 ">(LastChars(e.CurrentEntryKey, 3))) {
            for (const Possession& p : kPossessions) {
                // In "Pekalla on" the possessor is at j+2 and the verb at j+4. Moving j by 4 takes
                // both, so the verb is not translated again, and the emptied pending word tells
                // the test below that a row matched.
                if (s(j() + 4) == p.verb) {
                    set(w() + std::string(p.english));
                    j() += 4;
                    e.PendingWord = "";
                }
            }
            if (e.PendingWord.empty()) return;
        }
        if (LastChars(e.LookupKey, 1) == "n" && e.WordFound == 0) {
            // The final n is cut only after the whole word was not found, so a name that itself
            // ends in n is not shortened. A hit without it is marked as a genitive.
            LookUp(1);
            if (e.WordFound > 0) SetG(e, i(), 1);
        }
        Gender(w());
        if (e.WordFound > 0) Capitalise();
        if (e.WordFound > 0 && e.WordClass == cls::Unnamed) return JoinEnding();
        if (e.WordFound == 0) {
            e.LookupKey = LCase(s(j() + 2));
            // Both positions are kept because the analysis can move either index. The source index
            // is restored from here, and the slot shows how far the analysis went.
            PassSlot = i();
            PassSource = j();
            j() += 2;
            Analyse();
            j() -= 2;
            if (e.WordFound > 0 && e.WordClass < cls::Verb && e.PluralFlag > 0 && NamePlural == 0)
                return PluralStopEnding();
            if (LCase(s(j() + 2)) == w() && e.WordFound > 0) set(s(j() + 2));
            if (e.WordFound > 0 && e.WordClass > cls::ProperNoun) return ClassRestoreEnding();
            // From slot 3 the result may land in 5. Its text is copied to slot 4, beside the name,
            // because the merge reaches back by one slot only.
            if (e.WordFound > 0 && i() == PassSlot + 2) {
                SetTgt(e, i() - 1, w());
                i() = PassSlot + 1;
            }
            j() = PassSource;
            if (e.WordFound > 0) {
                // If the name already ends with the same text, the source form replaces the
                // translation: with "professor Liisa" before and "liisa" here, the last 5 letters
                // agree.
                const int n = Len(w());
                if (LCase(e.TargetWords.get(i() - 1)) == LCase(w())) set(s(j() + 2));
                if (LCase(Right(e.TargetWords.get(i() - 1), n)) == LCase(w())) set(s(j() + 2));
            }
            if (e.WordFound > 0) Capitalise();
            // Anything but a blank after this word makes it the last of the name, so it joins and
            // the search stops.
            if (s(j() + 3) != " " && e.WordFound > 0) {
                Capitalise();
                MergeBackOne();
                j() += 2;
                SetG(e, i(), e.GenitiveMarks.get(i() + 1));
                return;
            }
            if (LCase(e.TargetWords.get(i() - 1)) == LCase(w()) && e.WordFound > 0) set(s(j() + 2));
            // A word the analysis found in its -i stem ("Jussi" + ...) loses the stem vowel; an
            // unknown word is left whole.
            if (e.WordFound > 0 && LastChars(w(), 1) == "i" && g() == 0) {
                set(Left(w(), Len(w()) - 1));
                SetG(e, i(), 1);
            }
        }
        if (e.WordFound == 0) return;
        // The word is known but is no name. Its slot is given up, while j still stands on the last
        // word that joined.
        if (e.WordClass > cls::ProperNoun) return NounEnding();
        Capitalise();
        MergeBackOne();
        SetG(e, i(), e.GenitiveMarks.get(i() + 1));
        j() += 2;
        if (BeginsLower(s(j() + 2))) return;
        if (s(j() + 1) != " ") return;
        if (InStr(s(j()), ":") > 0) return;
        if (InStr(s(j() + 2), ":") > 0) return;
        // In a Finnish name the last part carries the case ending, so a pending preposition or a
        // genitive mark means that the name is complete.
        if (!e.PendingWord.empty() || g() > 0) return;
        // Keeps the loop from running past the end of the sentence.
        if (j() > e.SourceLast) return;
    }
}

} // namespace

void Handle_Proper_Name(Engine& e) {
    // The first two fields are filled by position, so their order in the struct matters. The flags
    // start at zero for each call, and the result is left in the engine alone.
    NameRun run{e, e.PendingWord};
    run.Run();
}

} // namespace ombrix

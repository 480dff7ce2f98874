// The yes/no question clitic -ko/-kö: the verb behind the question form, and the English
// question order ("did" + the verb held back, "did you" + verb, "would i" pending).
#include "rules/fi_en/inflection/question_clitic.h"

#include "rules/fi_en/inflection/suffix_rules.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// Question forms whose verb one look-up finds; the auxiliary takes the verb's slot or goes
// before the verb in it.
constexpr auto kPastAndPresentQuestions = table<Row>({
    // -oiko: past of -oaa -> "did"
    row(ends(4, " oiko \xF6ik\xF6 "), look({{4, "aa"}}, Keep::Verb, {hold_phrase("did")})),
});

constexpr auto kNeekoQuestions = table<Row>({
    // -neeko: present of -ntaa -> "do"
    row(within(5, " neeko neek\xF6 "), look({{4, "taa"}}, Keep::Verb, {hold_phrase("do")})),
});

constexpr auto kPersonQuestions = table<Row>({
    // -siko: past -> "did"
    row(ends(4, " siko sik\xF6 "), look({{4, "ata"}, {4, "ta"}}, Keep::Verb, {hold_verb("did")}),
        look({{3, "ta"}}, Keep::Verb, {hold_verb("did")})),
    // -eeko: the perfect -> "have" + participle
    row(ends(4, " eeko eek\xF6 "),
        look({{4, "ta"}, {4, "taa"}}, Keep::Verb, {past_form(2), word_class(8), hold_verb("have")})),
    // -lko: present of -lla -> "does"
    row(ends(3, " lko lk\xF6 "), look({{2, "la"}}, Keep::Verb, {hold_verb("does")})),
    // -tteliko: past of -tella -> "did"
    row(ends(7, " tteliko ttelik\xF6 "), look({{6, "ella"}}, Keep::Verb, {hold_verb("did")})),
    // -sivatko: past, third person plural -> "did"
    row(ends(7, " sivatko siv\xE4tk\xF6 "),
        look({{7, "ata"}, {7, "ta"}, {7, "taa"}}, Keep::Verb, {hold_verb("did")})),
    // -oiko: present of -ota -> "does"
    row(ends(4, " oiko \xF6ik\xF6 "), look({{4, "ata"}}, {hold_verb("does")})),
    // -eeko: present of -ella -> "does"
    row(ends(4, " eeko eek\xF6 "), look({{4, "la"}}, {hold_verb("does")})),
});

constexpr auto kMoreQuestions = table<Row>({
    // -kaako: present of -kata -> "does"
    row(ends(5, " kaako k\xE4\xE4k\xF6 "), look({{5, "ata"}}, {hold_verb("does")})),
    // -uuko: present, a long vowel -> "do"
    row(ends(4, " uuko yyk\xF6 "), look({{3, "a"}}, {hold_verb("do")})),
    // -itko: past, second person -> "did you" + verb
    row(ends(4, " itko itk\xF6 "),
        look({{4, "taa"}, {4, "kea"}, {4, "ata"}}, {prefix("did you "), word_class(8)})),
    // -inko: past, first person -> "did i" + verb
    row(ends(4, " inko ink\xF6 "), look({{4, "taa"}, {4, "kea"}}, {prefix("did i "), word_class(8)})),
    // -peneeko: present of -ventaa -> "does"
    row(ends(7, " peneeko peneek\xF6 "), look({{7, "ventaa"}}, {hold_verb("does"), word_class(8)})),
    // -immeko: past, first person plural -> "did we" + verb
    row(ends(6, " immeko immek\xF6 "), look({{6, "taa"}, {6, "kea"}}, {prefix("did we "), word_class(8)})),
    // -aako: present of -aa -> "does"
    row(ends(4, " aako "), look({{3, ""}}, Keep::Verb, {hold_verb("does")})),
    // -vatko: third person plural -> "does"
    row(ends(5, " vatko v\xE4tk\xF6 "), look({{5, "a"}, {5, "ta"}}, Keep::AboveName, {hold_verb("does")})),
    // -ivatko: past, third person plural -> "did"
    row(ends(6, " ivatko iv\xE4tk\xF6 "), look({{6, "aa"}, {6, "ta"}}, Keep::AboveName, {hold_verb("did")})),
    // -uuko: present of -ua -> "does"
    row(ends(4, " uuko "), look({{3, "a"}}, Keep::AboveName, {hold_verb("does")})),
});

// Questions whose verb the verb-ending rules rebuild.
constexpr auto kStemQuestions = table<Row>({
    // -tiinko: past passive -> "was" + participle
    row(ends(6, " tiinko tiink\xF6 "),
        look({stem(6, 2, "")}, {past_form(2), tense(0), hold_verb("was"), pending(""), word_class(8)})),
    // -taanko: present passive -> "do we" + verb
    row(ends(6, " taanko t\xE4\xE4nk\xF6 d\xE4\xE4nk\xF6 daanko laanko l\xE4\xE4nk\xF6 "),
        look({stem(6, 5, "iin"), stem(6, 5, "tiin"), stem(6, 5, "tettiin")},
             {prefix("do we "), pending(""), word_class(8)})),
    // -isitko, -isinko: conditional -> "would you", "would I" + verb
    row(ends(6, " isitko isitk\xF6 "), look({stem(3, 3, "")}, {prefix("would you "), word_class(8)})),
    row(ends(6, " isinko isink\xF6 "), look({stem(3, 3, "")}, {prefix("would I "), word_class(8)})),
    // -isiko: conditional -> "would"
    row(ends(5, " isiko isik\xF6 "), look({stem(3, 2, "")}, {hold_verb("would"), word_class(16)})),
});

constexpr auto kConditionalPluralQuestions = table<Row>({
    // -isivatko, -isiinko: conditional -> "would"
    row(ends(8, " isivatko isiv\xE4tk\xF6 "),
        look({{8, "ea"}, stem(1, 8, "")}, Keep::Verb, {hold_verb("would"), word_class(62)})),
    row(ends(7, " isiinko isiink\xF6 "),
        look({{7, "ea"}, stem(1, 7, "")}, Keep::Verb, {hold_verb("would"), word_class(62)})),
    // -vatko: third person plural -> "do"
    row(ends(5, " vatko v\xE4tk\xF6 "), look({{5, "a"}}, Keep::Verb, {hold_phrase("do"), word_class(8)})),
    row(ends(5, " vatko v\xE4tk\xF6 "),
        look({stem(1, 5, "")}, Keep::Verb, {hold_verb("do"), word_class(62)})),
});

/// Person endings of the question verb and the English auxiliary with its subject. The first
/// entry of a key is the one used: "vatko" gives "do", "vätkö" "do they".
constexpr std::string_view kPersonEndings =
    "#vatko$do#tko$do you#tk\xF6$do you#nko$do I#nk\xF6$do I#mmeko$do we"
    "#mmek\xF6$do we#vatko$do they#v\xE4tk\xF6$do they#tteko$do you"
    "#ttek\xF6$do you#";

/// The value of the person ending `ending`, "" when the table has none.
std::string PersonEnding(std::string_view ending) {
    const std::string key = "#" + std::string(ending) + "$";
    const size_t at = kPersonEndings.find(key);
    if (at == std::string_view::npos) return {};
    const size_t from = at + key.size();
    return std::string(kPersonEndings.substr(from, kPersonEndings.find('#', from) - from));
}

/// Person endings: the auxiliary and subject of the ending, before the verb found without it.
/// Answers whether the word was found; `LookupKey` is left shortened either way.
bool TranslatePersonEnding(Engine& e, const std::string& entry_key) {
    e.WordStartTargetIndex = e.TargetIndex;
    int cut = 5;
    std::string value = PersonEnding(Right(e.LookupKey, 5));
    if (value.empty()) {
        cut = 3;
        value = PersonEnding(Right(e.LookupKey, 3));
    }
    if (value.empty()) return false;
    e.PendingWord = value;

    if (cut == 5)
        FirstHit(e, {{5, "a"}, stem(1, 5, ""), stem(2, 5, "")});
    else
        FirstHit(e, {stem(1, 3, ""), stem(2, 3, "")});
    assign(e.LookupKey, [&] { return Left(entry_key, Len(entry_key) - cut); });
    const std::string& key = e.LookupKey;

    if (!Found(e)) FirstHit(e, {{0, "a"}, {0, ""}, {4, "ella"}});
    // A conditional stem: "would" + the subject of the ending ("would you").
    if (EndsWith(key, "isi") && !Found(e)) {
        FirstHit(e, {{3, "a"}, {3, "ea"}});
        if (Found(e)) {
            const int blank = InStr(e.PendingWord, " ");
            e.PendingWord = "would " + (blank > 0 ? Mid(e.PendingWord, blank + 1) : e.PendingWord);
            return true;
        }
    }
    if (Found(e) && e.Tense == 1) {
        e.Tense = 0;
        e.PendingWord = "did" + Mid(e.PendingWord, 3);
    }
    // No verb: nothing to put before it. (A class left from an earlier word never counts.)
    if (!Found(e) || e.WordClass != cls::Verb) {
        e.WordFound = 0;
        e.PendingWord.clear();
    }
    // The subject pronoun after the verb is already in the auxiliary ("tuletko sinä").
    struct Subject {
        const char* ending;
        const char* pronoun;
    };
    static constexpr Subject kSubjects[] = {
        {" I", "min\xE4"}, {" you", "sin\xE4"}, {" we", "me"}, {" they", "he"}, {" they", "ne"}};
    for (const Subject& s : kSubjects)
        if (EndsWith(e.PendingWord, s.ending) &&
            holds([&] { return Src(e, e.SourceIndex + 2) == s.pronoun; }))
            attempt([&] { e.SourceWords[e.SourceIndex + 2] = ""; });
    // A modal verb ("voitko": "can") asks the question itself: it stands before the subject of the
    // ending in the auxiliary's place ("can you", not "do you can").
    if (!e.PendingWord.empty() && Found(e) && InList(word_forms::kModals, TW(e))) {
        const int blank = InStr(e.PendingWord, " ");
        SetTW(e, TW(e) + (blank > 0 ? Mid(e.PendingWord, blank) : std::string()));
        e.PendingWord.clear();
        e.WordClass = cls::Adverbial;
    }
    if (!e.PendingWord.empty()) {
        SetTW(e, e.PendingWord + " " + TW(e));
        e.PendingWord.clear();
        e.WordClass = cls::Adverbial;
    }
    if (Found(e)) {
        e.AgreementPlural = 1;
        return true;
    }
    return false;
}

/// The word without its clitic (and person ending): "does" or "did" + the verb held back, or a
/// conditional with its subject.
void TranslateWithoutClitic(Engine& e, const std::string& entry_key) {
    e.LookupKey = entry_key;
    e.TargetIndex = e.WordStartTargetIndex;
    std::string& key = e.LookupKey;
    if (!EndsWith(key, "ko") && !EndsWith(key, "k\xF6")) return;
    const std::string clitic_key = key;
    key = Left(key, Len(key) - 2);

    std::string subject;
    if (EndsWith(key, "isin")) {
        key = Left(key, Len(key) - 1);
        subject = "I";
    }
    if (EndsWith(key, "isit")) {
        key = Left(key, Len(key) - 1);
        subject = "you";
    }
    if (EndsWith(key, "isimme")) {
        key = Left(key, Len(key) - 3);
        subject = "we";
    }
    if (EndsWith(key, "isivat") || EndsWith(key, "isiv\xE4t")) {
        key = Left(key, Len(key) - 3);
        subject = "they";
    }

    // Conditional: "would" + the subject (a following "hän" or "se", or the person ending).
    if (EndsWith(key, "isi")) {
        FirstHit(e, {{3, "a"}, {2, "a"}, {3, "la"}});
        if (Found(e)) e.PendingWord = "would";
        const std::string next = Src(e, e.SourceIndex + 2);
        clear_fault();
        if (next == "h\xE4n" || next == "se") {
            const std::string pronoun = next == "se" ? "it" : "he";
            SetTW(e, English_Conditional("would " + pronoun + " ", TW(e)));
            ConsumeNext(e);
            e.WordClass = cls::Adverbial;
            return;
        }
        if (!subject.empty()) {
            SetTW(e, English_Conditional("would " + subject + " ", TW(e)));
            e.WordClass = cls::ConditionalQuestion;
            return;
        }
    }

    if (EndsWith(key, "teli") && !Found(e)) {
        LookUp(e, 4, "ella");
        if (Found(e)) e.Tense = 1;
    }
    if (key == "puuttuu"sv && !Found(e)) WriteWord(e, "lack", cls::Verb);
    if (!Found(e)) LookUp(e, 0);
    if (EndsWith(key, "ii") && !Found(e)) LookUp(e, 1, "a");
    if (!Found(e)) {
        FirstHit(e, {stem(2, 0, ""), stem(1, 0, "")});
        if (Found(e)) {
            Apply(e, hold_verb("do"));
            if (e.Tense > 0) {
                SetTW(e, "did");
                e.Tense = 0;
            }
            return;
        }
    }
    if (!Found(e)) StemLookUp(e, 1, 1);
    if (!Found(e) && InList(" aa ee ii oo uu yy \xF6\xF6 \xE4\xE4 ", Right(key, 2)))
        key = Left(key, Len(key) - 1);
    if (!Found(e)) {
        FirstHit(e, {{0, "a"}, {0, "da"}, {2, ""}});
        TakeBackUnless(e, Keep::Verb);
    }
    if (!Found(e)) LookUp(e, 0, "a");

    if (e.PendingWord.empty() && Found(e) && e.Tense == 0) e.PendingWord = "does";
    // The past: "did", a blank and the verb, over three slots.
    if (Found(e) && e.Tense == 1) {
        e.Tense = 0;
        const std::string verb = TW(e);
        e.TargetIndex += 1;
        SetTW(e, " ");
        e.TargetIndex += 1;
        SetTW(e, verb);
        e.TargetWords.set(e.TargetIndex - 2, "did");
        e.WordClass = cls::QuestionVerb;
        return;
    }
    if (!Found(e)) {
        key = clitic_key;
        return;
    }
    e.HeldPhrase = TW(e);
    SetTW(e, e.PendingWord);
    e.PendingWord.clear();
    e.WordClass = cls::HeldQuestionVerb;
    e.AgreementPlural = 1;
}

} // namespace

void Translate_Finnish_Question_Clitic(Engine& e) {
    clear_fault();
    const std::string entry_key = e.LookupKey;
    const std::string& key = e.LookupKey;
    if (InStr(key, " ") > 0) return;

    // "tuliko": "did" ... come.
    if (key == "tuliko"sv) {
        WriteWord(e, "did", cls::Adverbial);
        e.HeldVerb = "come";
        return;
    }
    if (Run(e, kPastAndPresentQuestions) == Flow::Leave) return;
    // "lämpeneekö" and its final parts: "do" ... get warm.
    if (InStr(" l\xE4mpeneek\xF6 ", key) > 0) {
        WriteWord(e, "get warm", cls::Verb);
        Apply(e, hold_phrase("do"));
        return;
    }
    if (Run(e, kNeekoQuestions) == Flow::Leave) return;
    // -vatko: "do" + the verb held back; a long word may be a verb in -vita.
    if (TailWithin(key, 5, " vatko v\xE4tk\xF6 "_chars)) {
        if (Len(key) > 10) LookUp(e, 8, "vita");
        if (!Found(e)) FirstHit(e, {{5, "da"}, {5, "a"}, {5, ""}});
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, hold_phrase("do"));
            return;
        }
    }
    if (Run(e, kPersonQuestions) == Flow::Leave) return;

    // -isinko, -isitko, -isimmeko: "would i", "would you", "would we" pending; the subject
    // pronoun after the verb is passed over.
    int cut = 0;
    std::string phrase;
    if (EndsIn(key, 6, " isinko isink\xF6 "_endings)) {
        cut = 6;
        phrase = "would i";
    }
    if (EndsIn(key, 6, " isitko isitk\xF6 "_endings)) {
        cut = 6;
        phrase = "would you";
    }
    if (EndsIn(key, 8, " isimmeko isimmek\xF6 "_endings)) {
        cut = 8;
        phrase = "would we";
    }
    if (cut > 0) {
        FirstHit(e, {{cut, "a"},
                     {cut, "ea"},
                     {cut + 1, "y\xF6"
                               "da"},
                     {cut + 1, "ta"}});
        if (Found(e)) {
            if (holds([&] { return InList(" sin\xE4 min\xE4 me ", Src(e, e.SourceIndex + 2)); }))
                ConsumeNext(e);
            e.PendingWord = phrase;
            return;
        }
    }

    if (Run(e, kMoreQuestions) == Flow::Leave) return;
    // "saako": "can"; "pitääkö": "should".
    if (key == "saako"sv) {
        WriteWord(e, "can", cls::Verb);
        return;
    }
    if (key == "pit\xE4\xE4k\xF6"sv) {
        WriteWord(e, "should", cls::Adverbial);
        return;
    }
    if (Run(e, kStemQuestions) == Flow::Leave) return;
    // -aako, -ääkö: "do" + the verb held back; "does" before "se" or "hän".
    if (EndsIn(key, 4, " aako \xE4\xE4k\xF6 "_endings)) {
        LookUp(e, 2);
        if (TakeBackUnless(e, Keep::Verb)) {
            Apply(e, hold_verb("do"));
            if (holds([&] { return InList(" se h\xE4n ", Src(e, e.SourceIndex + 2)); })) SetTW(e, "does");
            e.WordClass = cls::Verb;
            return;
        }
    }
    if (Run(e, kConditionalPluralQuestions) == Flow::Leave) return;

    if (TranslatePersonEnding(e, entry_key)) return;
    TranslateWithoutClitic(e, entry_key);
}

} // namespace ombrix

// The word-choice block of the fourth stage: English words chosen again from the Finnish word
// ("piti" as "should", the postpositions "alle", "varalle", "ylle", "pitkin", "alkaen" with their
// English and their class, names that the dictionary glossed as common words), possessives kept
// in agreement, a few word pairs joined, and the class, tense and number of the current word set
// for the rules after it.
#include "rules/fi_en/chain/stage_4/names.h"
#include "rules/fi_en/chain/stage_4/stage_4.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

namespace {

using namespace fien_rules;

constexpr WordList kPossessives = " my your our their his her its ";
/// Finnish qualifier words that stand before a genitive as its first part.
constexpr WordList kQualifierWords =
    " viime koko melkein l\xE4hes yli eri ensi jo yh\xE4 my\xF6s taas nyt j\xE4lleen ";
/// Finnish word endings that ask for the plural of a verb (a doubled vowel).
constexpr WordList kDoubledVowels = " aa ee ii oo uu \xE4\xE4 \xF6\xF6 yy ";
/// English multi-word prepositions that dictionary entries give as one word.
constexpr std::string_view kPrepositionPhrases[] = {"as compared to", "night between", "from the middle of"};

/// How a rule of the block leaves it: it goes on, it ends the block with the flag at 0, or it
/// finishes the word.
enum class End { GoOn, LeaveBlock, Finished };

/// The word is finished with `code` recorded.
End Completes(Engine& e, int& flag, std::string_view code) {
    EmitCode(e, code);
    flag = 1;
    return End::Finished;
}
/// The word is finished without a code: a join has moved it into a slot that keeps its own.
End CompletesWithoutCode(int& flag) {
    flag = 1;
    return End::Finished;
}

/// The rules in list order.
End WordChoiceRules(Engine& e, int& flag) {
    int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    const auto w = [&]() -> const std::string& { return e.TargetWords.get(i); };
    const auto set = [&](std::string text) { SetTgt(e, i, std::move(text)); };
    const auto prev = [&]() -> const std::string& { return Tgt(e, i - 2); };
    const auto g = [&] { return e.GenitiveMarks.get(i); };
    const std::string& csw = e.CurrentSourceWord;
    const std::string& cek = e.CurrentEntryKey;

    // "piti" and "hold(s)" before a verb: "should".
    if (LastCodeIs(e, code::Verb) && e.WordClass == cls::Verb && e.Tense == 0) {
        if (holds([&] { return Src(e, j - 2) == "piti"; })) SetTgt(e, i - 2, "should");
        for (const std::string_view held : {"to hold"sv, "hold"sv, "holds"sv})
            if (holds([&] { return prev() == held; })) SetTgt(e, i - 2, "should");
        if (holds([&] { return prev() == "should"; })) return Completes(e, flag, code::Verb);
    }
    // Participles whose dictionary entry gives the noun: the verb's perfect.
    if (cek == "n\xE4hty") {
        set("see");
        e.WordClass = cls::Verb;
        e.Tense = 2;
        e.PendingWord = "has been";
    }
    if (cek == "koettu") {
        set("experience");
        e.WordClass = cls::Verb;
        e.Tense = 2;
    }
    // Names that are also Finnish words.
    if (w() == "lark" && StartsWith(Src(e, j), "K")) {
        set(std::string(stage_4::names::kLarkSurname));
        e.WordClass = cls::ProperNoun;
        e.Tense = 0;
    }
    if (w() == "last" && csw == stage_4::names::kLastedGivenName) {
        set(csw);
        e.WordClass = cls::ProperNoun;
        e.Tense = 0;
    }
    // "kestävät": the verb, not the adjective.
    if (w() == "last" && Src(e, j) == "kest\xE4v\xE4t") {
        e.WordClass = cls::Verb;
        e.Tense = 0;
    }
    if (w() == "pieces" && csw == "palasivat") {
        set("return");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (w() == "in connection with") e.WordClass = cls::Phrase;
    if (w() == "be" && csw == "olivat") {
        e.WordClass = cls::Auxiliary;
        set("were");
    }
    // "alle" without a genitive before it: "under" as a quantity word.
    if (w() == "under" && csw == "alle" && holds([&] { return G(e, i - 2) == 0; }))
        return Completes(e, flag, code::Adjective);
    // "varalle", "varalta": "in case of".
    if (w() == "reserve" && (csw == "varalle" || csw == "varalta")) {
        set("in case of");
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
    }
    if (w() == "bring" && csw == "tuovat") e.WordClass = cls::Verb;
    if (w() == "which" && csw == stage_4::names::kWhereToGivenName) {
        e.WordClass = cls::ProperNoun;
        set(csw);
    }
    // "goes": the progressive.
    if (w() == "goes") {
        set("is going");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
        return Completes(e, flag, code::Verb);
    }
    // A "for" left dangling before a mark.
    if (EndsWith(w(), " for") && Src(e, j + 1) != " ") set(ReplaceWords(w(), " for", ""));
    // "is" after a plural subject: "are".
    if (LastCodeIs(e, code::Noun) && StartsWith(w(), "is ") && e.SubjectPlural > 0) {
        set(ReplaceWords(w(), "is ", "are "));
        return Completes(e, flag, code::Consumed);
    }
    // A present participle in -va/-v\xE4 standing alone.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        e.PreviousPendingWord.empty() && holds([&] { return G(e, i - 2) == 0; }) &&
        (LastChars(cek, 2) == "va"sv || LastChars(cek, 2) == "v\xE4"sv) && EndsWith(w(), "ing")) {
        SetTag(e, i, tag::MovedPreposition);
        return Completes(e, flag, code::Adjective);
    }
    // A qualifier word before a genitive is the genitive's first part.
    if (i > 2 && e.WordClass < cls::Verb && !LastCodeIs(e, code::Consumed) && g() > 0 &&
        e.PreviousWordClass != cls::Verb &&
        holds([&] { return InWordsLower<kQualifierWords>(Src(e, j - 2)); })) {
        SetTag(e, i - 2, tag::Genitive);
        SetCode(e, i - 2, code::Noun);
        SetG(e, i - 2, 1);
    }
    // "increase" after a capitalised word: "add".
    if (LastCodeIs(e, code::Noun) && w() == "increase" && holds([&] { return BeginsUpper(Src(e, j - 2)); }))
        set("add");
    // "aika" before an adjective: "quite".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Adjective && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return (prev() == "time") & (Src(e, j - 2) == "aika"); })) {
        SetTgt(e, i - 2, "quite");
        SetCode(e, i - 2, code::Adjective);
    }
    // A noun after a number asks for its plural.
    if (e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() && InWords<" ja tai ">(Src(e, j + 2)) &&
        j > 2 && holds([&] { return Val(Src(e, j - 2)) > 0; }))
        e.PluralFlag = 1;
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        e.PluralFlag == 0 && j > 2 && holds([&] { return Val(Src(e, j - 2)) > 0; }))
        e.PluralFlag = 1;
    // A hyphenated first part before "ja": "X Y and", the "ja" consumed.
    if (LastCodeIs(e, code::Adjective) && e.WordClass < cls::Verb && g() == 0 && e.PendingWord.empty() &&
        Src(e, j + 1) == "- " && Src(e, j + 2) == "ja") {
        Fix_Target_Case_And_Number(e);
        AssignW(e, i - 2, [&] { return prev() + " " + w() + " and"; });
        StepBack(e, 2);
        MoveOn(e, 2);
        return CompletesWithoutCode(flag);
    }
    // A genitive after " -": joined to the word before.
    if (LastCodeIs(e, code::Noun) && e.WordClass < cls::Verb && g() > 0 &&
        holds([&] { return Src(e, j - 1) == " -"; })) {
        Fix_Target_Case_And_Number(e);
        stage_flow::JoinIntoPrevious(e, " ");
        SetTag(e, i, tag::Genitive);
        SetG(e, i, 1);
        return CompletesWithoutCode(flag);
    }
    // A base form + "a"/"\xE4" before a verb in its base form: the previous word is consumed.
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && csw == cek) {
        if (holds([&] { return Src(e, j - 2) == e.PreviousEntryKey + "a"; }))
            SetCode(e, i - 2, code::Consumed);
        if (holds([&] { return Src(e, j - 2) == e.PreviousEntryKey + "\xE4"; }))
            SetCode(e, i - 2, code::Consumed);
    }
    // A held possessive goes before the noun; "X being" + noun: "noun which is X".
    if (CodesEndIn(e, Seq<code::Noun, code::Consumed>) && e.WordClass < cls::Verb && g() == 0) {
        if (InWords<kPossessives>(e.PendingWord)) {
            set(e.PendingWord + " " + w());
            e.PendingWord.clear();
        }
        if (e.PendingWord.empty() &&
            holds([&] { return (Tag(e, i - 4) == tag::Prepositional) & (prev() == "being"); })) {
            const std::string relative = e.PluralFlag > 0 ? "which are" : "which is";
            Fix_Target_Case_And_Number(e);
            AssignW(e, i - 4, [&] { return w() + " " + relative + " " + Tgt(e, i - 4); });
            DropCodes(e, 2);
            EmitCode(e, code::Consumed);
            StepBack(e, 4);
            ClearTag(e, i);
            return CompletesWithoutCode(flag);
        }
    }
    // A capitalised noun after a genitive noun: the genitive is consumed.
    if (LastCodeIs(e, code::Noun) && BeginsUpper(Src(e, j)) && e.PendingWord.empty() && g() == 0 &&
        holds([&] { return Tag(e, i - 2) == tag::Genitive; }))
        SetCode(e, i - 2, code::Consumed);
    // "his" with a plural owner.
    if (StartsWith(w(), "his ") && e.Possessive == "their") {
        set(ReplaceWords(w(), "his ", "their "));
        return Completes(e, flag, code::Consumed);
    }
    // A possessive doubled inside the target: the separate possessive goes.
    if (LastCodeIs(e, code::Possessive)) {
        for (const std::string_view own : {" his "sv, " their "sv, " its "sv})
            if (InStr(w(), own) > 0) SetTgt(e, i - 2, "");
    }
    if (w() == "people") e.Possessive = "their";
    // "night between" after a genitive: a preposition phrase the later rules place.
    if (LastCodeIs(e, code::Noun) && w() == "night between" && holds([&] { return G(e, i - 2) > 0; })) {
        e.WordClass = cls::Phrase;
        return End::LeaveBlock;
    }
    if (LastCodeIs(e, code::Noun) && w() == "opposing" && holds([&] { return G(e, i - 2) > 0; }))
        e.WordClass = cls::Phrase;
    // A "by" phrase after a "with" phrase: "by" in both.
    if (i > 2 && e.WordClass == cls::Other && StartsWith(w(), "by ") &&
        holds([&] { return StartsWith(prev(), "with "); }))
        AssignW(e, i - 2, [&] { return ReplaceWords(prev(), "with ", "by "); });
    // "must not" before a word that is no verb: "does not get".
    if (i > 2 && e.WordClass != cls::Verb && holds([&] { return prev() == "must not"; })) {
        SetTgt(e, i - 2, " does not get");
        SetCode(e, i - 2, code::Consumed);
    }
    if (w() == "bead" && Src(e, j + 1) == "- ") set("February");
    if (w() == "his" && e.Possessive == "her") set("her");
    if (w() == "when basing") {
        set("with regard");
        e.WordClass = cls::Phrase;
    }
    if (e.WordClass == cls::Unnamed && w() == "carried out") {
        SetG(e, i, 1);
        e.WordClass = cls::Adjective;
    }
    if (w() == "on behalf of") e.WordClass = cls::Phrase;
    // A preposition phrase as the first word of the sentence.
    if (i == 1 && e.WordClass == cls::Phrase) {
        e.ClassCodes = code::OpeningPhrase;
        return CompletesWithoutCode(flag);
    }
    if (w() == "were") e.WordClass = cls::Auxiliary;
    // "Johdin": "I led", not the conductor.
    if (w() == "conductor" && csw == "Johdin") {
        e.WordClass = cls::Verb;
        set("I led");
        e.WordClass = cls::Adverbial;
    }
    if (e.WordClass < cls::Verb && EndsWith(w(), " more")) set(ReplaceWords(w(), " more", " addition"));
    // "jää" after a noun: the verb "leave".
    if (w() == "ice" && csw == "j\xE4\xE4" && e.PreviousWordClass < cls::Verb) {
        e.WordClass = cls::Verb;
        set("leave");
        e.PluralFlag = 1;
    }
    // "t\xE4ytt\xE4\xE4 N vuotta": "become", not "fill".
    if (w() == "fill" && Src(e, j + 4) == "vuotta" && Val(Src(e, j + 2)) > 0) set("become");
    if (w() == "stony" && StartsWith(Src(e, j), "K")) {
        e.WordClass = cls::Noun;
        set(std::string(stage_4::names::kStonySurname));
    }
    if (e.WordClass == cls::Unnamed) {
        e.WordClass = cls::Noun;
        SetG(e, i, 1);
    }
    // The first word of a sentence starts in lower case; the repairs give it its capital.
    if (i == 1) {
        std::string first = w();
        if (!first.empty()) first[0] = LCaseChar(first[0]);
        set(std::move(first));
    }
    if (StartsWith(w(), "to be ") && e.WordClass == cls::Adjective) e.WordClass = cls::Other;
    if (w() == "hurt" && FirstChars(Src(e, j + 4), 4) == "ilma"sv) set("infringe");
    // "uskoa" after a genitive: the noun "belief".
    if (LastCodeIs(e, code::Noun) && e.WordClass == cls::Verb && Src(e, j) == "uskoa" &&
        holds([&] { return G(e, i - 2) > 0; })) {
        set("belief");
        e.WordClass = cls::ProperNoun;
    }
    // "did" with a held "be": "was".
    if (w() == "did" && StartsWith(e.HeldVerb, "be ")) {
        set("was");
        e.HeldVerb = ReplaceWords(e.HeldVerb, "be ", "");
        return Completes(e, flag, code::Consumed);
    }
    // A held verb placed after the previous word.
    if (i > 2 && !e.HeldVerb.empty() && !e.PendingWord.empty()) {
        AssignW(e, i - 2, [&] { return prev() + " " + e.HeldVerb; });
        e.HeldVerb.clear();
        e.HeldPhrase.clear();
    }
    // Verbs whose Finnish form asks for the plural.
    if (e.WordClass == cls::Verb && (LastChars(cek, 2) == "aa"sv || LastChars(cek, 2) == "\xE4\xE4"sv))
        e.PluralFlag = 1;
    if (e.WordClass < cls::Verb && Src(e, j + 2) == "sek\xE4") SetSrc(e, j + 2, "ja");
    if (e.WordClass == cls::Verb && InWords<kDoubledVowels>(LastChars(csw, 2)) && cek != csw)
        e.PluralFlag = 1;
    if (e.Possessive == "her" && InStr(w(), " his ") > 0) set(Replace(w(), " his ", " her "));
    if (w() == "shop" && Src(e, j + 1) == "- ") set("business");
    // Multi-word prepositions.
    if (w() == "up to" && Src(e, j) == "asti") e.WordClass = cls::Phrase;
    for (const std::string_view phrase : kPrepositionPhrases)
        if (w() == phrase) e.WordClass = cls::Phrase;
    if (w() == "killed") {
        set("kill");
        e.WordClass = cls::Verb;
        e.Tense = 1;
    }
    if (w() == "to the beginning") {
        set("to the beginning of");
        e.WordClass = cls::Phrase;
    }
    if (w() == "threatens") {
        set("threaten");
        e.WordClass = cls::Verb;
        e.PluralFlag = 1;
    }
    if (w() == "up" && Src(e, j) == "ylle" && e.PreviousWordClass < cls::Verb) {
        set("above");
        e.WordClass = cls::Phrase;
    }
    if (w() == "along" && Src(e, j) == "pitkin" && e.PreviousWordClass < cls::Verb) e.WordClass = cls::Phrase;
    if (w() == "flame" && Src(e, j) == stage_4::names::kFlameSurname) set(Src(e, j));
    // "alkaen": "starting", joined before a clock time with "at".
    if (w() == "while starting" && Src(e, j) == "alkaen") {
        set("starting");
        e.PendingWord.clear();
        e.WordClass = cls::Phrase;
        if (holds([&] { return LowerCaseIs(FirstChars(prev(), 3), "at "); })) {
            AssignW(e, i - 2, [&] { return "starting " + prev(); });
            StepBack(e, 2);
            return CompletesWithoutCode(flag);
        }
    }
    // "could have" + "p\xE4\xE4st\xE4": "could have got", the verb consumed.
    if (w() == "could have" && Src(e, j + 4) == "p\xE4\xE4st\xE4") {
        set("could have got");
        SetSrc(e, j + 4, "");
        if (j + 5 >= e.SourceLast) e.SourceLast -= 2;
    }
    return End::GoOn;
}

} // namespace

void Apply_FiEn_Word_Choice_Rules(Engine& e, int& Flag) {
    Flag = 0;
    WordChoiceRules(e, Flag);
    clear_fault();
}

} // namespace ombrix

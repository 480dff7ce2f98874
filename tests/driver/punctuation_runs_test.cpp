// Punctuation and spacing of whole translations on the generated data, both directions: the
// source's closing marks stand once in the same place, marks inside a sentence are kept, no blank
// before a closing mark and no two blanks in a row, no token lost.
#include "core/text.h"
#include "driver/driver.h"
#include "driver_fixture.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

/// An engine started as the command line starts it, over a copy of the generated data.
struct BuiltDataRun : TestEngine {
    BuiltDataRun() {
        for (const char* name : {"English.db", "finnish.wds", "Finnish.db", "English.wds", "Ombrix.mph"})
            std::filesystem::copy_file(std::filesystem::path(OMBRIX_DATA_DIR) / name, data.path() / name);
        Form_Activate(e);
    }
    /// The text (UTF-8) translated from `from` ("fi" or "en") as the main window shows it (UTF-8).
    std::string Translate(const std::string& from, const std::string& text) {
        e.ModeString = from == "fi" ? "Ombrix_SE" : "Ombrix_ES";
        PressTranslate(*this, Utf8To1252(text));
        return Cp1252ToUtf8(forms.Form1.Text1[1].Text);
    }
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The marks of a text in their order: a run of full stops counts as one mark, and a full stop or
/// colon between two digits (a clock time, a decimal) is part of the number.
std::string Marks(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (std::string_view(".,;:?!()\"").find(c) == std::string_view::npos) continue;
        if ((c == '.' || c == ':') && i > 0 && i + 1 < s.size() && IsDigit(s[i - 1]) && IsDigit(s[i + 1]))
            continue;
        if (c == '.' && i > 0 && s[i - 1] == '.') continue;
        out += c;
    }
    return out;
}

/// The marks at the end of a text: its closing mark and a closing quote or bracket after it.
std::string ClosingMarks(const std::string& s) {
    size_t k = s.size();
    while (k > 0 && std::string_view(".?!:;\")").find(s[k - 1]) != std::string_view::npos)
        --k;
    return s.substr(k);
}

struct Row {
    const char* name; // the fault the row pins
    const char* from;
    const char* source; // UTF-8
    const char* expect; // a part the translation must hold (UTF-8), or ""
    bool all_marks;     // every mark of the source stands in the translation, in order
};

const Row kRows[] = {
    // The faults as they were seen.
    {"QuestionMarkOfAPhraseNotDoubled", "en", "What time is it?", "Mitä kello on?", true},
    {"NoBlankBeforeQuestionMarkAfterMovedVerb", "fi", "Mikä tämä on?", "this?", true},
    {"NoBlankBeforeFullStopAfterClockTime", "fi", "Tavataan kello 10 aikaan.", "10:00.", true},
    {"NoDoubleBlankWhereForWasDeleted", "en", "Hi Matti, thank you for your message.", "Matti, kiito", true},
    {"NoDoubleBlankInCookingInstruction", "en", "Let the pasta boil for ten minutes.", "", true},
    {"ColonEndingStaysColon", "en", "Note this:", ":", true},
    {"ColonEndingStaysColonFromFinnish", "fi", "Koira juoksee:", ":", true},
    {"EllipsisBeforeLowerCaseWordKept", "en", "Wait... what?", "... ", true},
    {"EllipsisBeforeLowerCaseWordKeptFromFinnish", "fi", "Odota... mitä?", "... ", true},
    {"EllipsisAtTheEndKept", "en", "I don't know...", "...", true},
    {"LoneEllipsisKept", "en", "Wait ... what?", "...", true},
    {"FullStopBeforeClosingQuoteKept", "en", "\"I went.\" We ate.", "", true},
    {"FullStopInsideQuotationKept", "en", "He said \"yes.\"", "\"kyllä.\"", true},
    {"QuestionInsideQuotationKeepsItsQuote", "en", "He asked \"why?\"", "?\"", true},
    {"BackslashTokenCopiedInFinnishSentence", "fi", "Koira ab\\c juoksee.", "ab\\c", true},
    {"BackslashTokenCopiedInEnglishSentence", "en", "The dog ab\\c runs.", "ab\\c", true},
    {"GoodMorningNotDoubled", "fi", "Hyvää huomenta.", "Good morning.", true},
    {"WordsAfterLoneCommaKept", "fi", "Koira , kissa ja hevonen juoksee.", "horse", true},
    {"WordsAfterEmptiedClockWordKept", "fi", "Tavataan kello 10 aikaan, ja sitten syödään.", "10:00,", true},
    {"WindowsLineEndsEndLines", "fi", "Koira juoksee.\r\nKissa nukkuu.", "runs.\r\nThe cat", true},
    // Everyday text with mixed punctuation, English source.
    {"CommaAndFullStop", "en", "The dog runs, the cat sleeps.", "", true},
    {"TwoSentences", "en", "The house is old. The tree is green.", "", true},
    {"QuestionThenAnswer", "en", "Is it cold? Yes, it is.", "", true},
    {"Exclamation", "en", "Stop!", "!", true},
    {"ExclamationThenSentence", "en", "Thank you! See you tomorrow.", "", true},
    {"SemicolonInside", "en", "I was tired; I went home.", ";", true},
    {"BracketsInside", "en", "The car (a red one) is new.", "", true},
    {"ListWithCommas", "en", "I bought milk, bread and eggs.", "", true},
    {"QuestionWithComma", "en", "Well, where is my book?", "", true},
    {"ThreeSentences", "en", "Good morning. How are you? I am fine.", "", true},
    {"EllipsisThenCapital", "en", "Well... I think so.", "...", true},
    {"ColonBeforeList", "en", "We need three things: time, money and luck.", "", true},
    {"QuotationInTheMiddle", "en", "He said \"yes\" and left.", "\"", true},
    {"ClockTimeAndFullStop", "en", "The train leaves at 10:30.", "", true},
    {"ManyCommas", "en", "Yes, no, maybe, later.", "", true},
    {"ExclamationAndQuestion", "en", "Really? No way!", "", true},
    // Everyday text with mixed punctuation, Finnish source.
    {"FinnishCommaAndFullStop", "fi", "Koira juoksee, kissa nukkuu.", "", true},
    {"FinnishTwoSentences", "fi", "Talo on vanha. Puu on vihreä.", "", true},
    {"FinnishQuestionThenAnswer", "fi", "Onko kylmä? Kyllä, on.", "", true},
    {"FinnishExclamation", "fi", "Kiitos!", "!", true},
    {"FinnishGreetingAndQuestion", "fi", "Hei Matti, mitä kuuluu?", "", true},
    {"FinnishSemicolon", "fi", "Olin väsynyt; menin kotiin.", ";", true},
    {"FinnishBrackets", "fi", "Auto (punainen) on uusi.", "", true},
    {"FinnishList", "fi", "Ostin maitoa, leipää ja munia.", "", true},
    {"FinnishThreeSentences", "fi", "Hyvää huomenta. Mitä kuuluu? Kiitos hyvää.", "", true},
    {"FinnishQuotation", "fi", "Hän sanoi \"kyllä\" ja lähti.", "\"", true},
    {"QuotedFirstWordKeepsItsClosingQuote", "fi", "\"Koira\" juoksee.", "\"Dog\" ", true},
    {"QuotedFirstWordKeepsItsClosingQuoteFromEnglish", "en", "\"Dog\" runs.", "\" ", true},
    {"TwoQuotedWords", "fi", "\"Koira\" on iso ja \"kissa\" pieni.", "\"Dog\" ", true},
    {"CommaAfterClosingBracketKept", "fi", "Koira (iso), kissa ja hevonen.", "(big), cat", true},
    {"CommaAfterClosingBracketKeptFromEnglish", "en", "The dog (big), the cat and the horse.", "), ", true},
    // A dictionary phrase ("big cat") never runs over a mark between its words.
    {"PhraseNeverRunsOverAComma", "en", "The big, cat runs.", "Iso, kissa", true},
    {"PhraseNeverRunsOverABracketAndComma", "en", "(big), cat.", "(Iso), kissa", true},
    {"FinnishClockTime", "fi", "Juna lähtee kello 10.", "", true},
    {"FinnishEllipsisAtTheEnd", "fi", "En tiedä...", "...", true},
    {"FinnishColonBeforeList", "fi", "Tarvitsen kolme asiaa: aikaa, rahaa ja onnea.", "", true},
    {"FinnishQuestionAndExclamation", "fi", "Todellako? Ei voi olla!", "", true},
    {"FinnishManyCommas", "fi", "Kyllä, ei, ehkä, myöhemmin.", "", true},
    // A bracket opening the sentence: the first word's translation stays on a word slot, so the
    // word after the bracket and the bracket's own blank are kept, in both directions.
    {"WordAfterBracketedFirstWordKept", "fi", "(iso) koira.", "(Big) dog.", true},
    {"WordAfterBracketedFirstWordKeptWithBlankInside", "fi", "( iso) koira.", "(Big) dog.", true},
    {"ClosingBracketAndBlankAfterCapitalisedFirstWordKept", "fi", "(Iso) koira juoksee.", "(Big) dog ", true},
    {"NoBlankAfterBracketOpeningTheSentenceFromEnglish", "en", "(big) dog.", "(Iso) koira.", true},
    {"NoBlankAfterBracketOpeningTheSentenceFromEnglishWithBlankInside", "en", "( Big) dog.", "(Iso) koira.",
     true},
    {"WordAfterTwoBracketedWordsKept", "fi", "(iso koira) juoksee.", ") run", true},
    // (The first word in its bracket reads as it does without it: a word that the bracket or a
    // colon closes on is the noun its dictionary line gives first.)
    {"NoBlankAfterBracketBeforeAJoinedNounFromEnglish", "en", "(Note: the meeting is at ten).",
     "(Nuotti:", true},
    {"NoBlankAfterBracketBeforeANounFromEnglish", "en", "(Note) the meeting is cancelled.", "(Nuotti) ",
     true},
    {"MinusOpeningTheSentenceKeptOnItsNumber", "en", "-5 degrees is cold.", "-5 aste", true},
    {"EllipsisOpeningTheSentenceKeptOnItsWord", "en", "...and then we left.", "...ja", true},
    // A pronoun that the form of "olla" after it stands for keeps the bracket between them.
    {"BracketBetweenPronounAndOllaKept", "fi", "(Minä) olen täällä.", ") am here.", true},
    // A comma typed before a quotation or an opening bracket stays.
    {"TypedCommaBeforeQuotationKept", "fi", "Hän sanoi, \"kyllä\".", ", \"yes\".", true},
    {"TypedCommaBeforeQuotationKeptFromEnglish", "en", "He said, \"yes\".", ", \"", true},
    {"TypedCommaBeforeQuotedSentenceKept", "en", "She said, \"I know.\"", ", \"", true},
    {"NoCommaAddedBeforeQuotationWithoutOne", "fi", "Hän sanoi \"kyllä\".", "said \"yes\".", true},
    {"CommaBeforeOpeningBracketKept", "en", "The house, (old) and big, is for sale.", ", (", true},
    {"CommaBeforeOpeningBracketKeptFromFinnish", "fi", "Talo, (vanha) ja iso, on myynnissä.", ", (", true},
    // A closing quote before the word's own mark stays before that mark.
    {"ClosingQuoteOfQuotedFirstWordBeforeCommaKept", "fi", "\"Kyllä\", hän sanoi.", "\"Yes\", he", true},
    {"ClosingQuoteOfQuotedFirstWordBeforeCommaKeptFromEnglish", "en", "\"Yes\", he said.", "\", hän", true},
    {"ClosingQuoteBeforeCommaKeptInTheMiddle", "fi", "Hän sanoi \"kyllä\", ja lähti.", "\"yes\", and", true},
    {"QuotedQuestionBeforeCommaStaysOneSentence", "fi", "\"Mitä?\", hän kysyi.", "\"What?\", he", true},
    {"QuotedQuestionBeforeCommaStaysOneSentenceFromEnglish", "en", "\"What?\", he asked.", "?\", hän", true},
    {"QuotedQuestionBeforeCommaInTheMiddleKept", "fi", "Hän kysyi \"mitä?\", ja lähti.", "?\", and", true},
    // A question or exclamation mark inside brackets stays there, and ends no sentence.
    {"QuestionMarkInsideBracketsKept", "fi", "Koira (miksi?) juoksee.", "(why?) run.", true},
    {"QuestionMarkBeforeClosingBracketAtTheEndKept", "fi", "Hän kysyi (miksi?).", "(why?).", true},
    {"ExclamationInsideBracketsBeforeCommaStaysOneSentence", "fi", "Tule tänne (heti!), kiitos.",
     "!), thank you.", true},
    {"ExclamationInsideBracketsBeforeCommaFromEnglish", "en", "Come here (now!), please.", "!), ", true},
    // No blank after an opening bracket where a dropped article kept its place.
    {"NoBlankAfterBracketBeforeDroppedArticle", "en", "The car (a red one) is new.", "(punainen", true},
    // No blank between a closing bracket and the mark after it.
    {"NoBlankBeforeFullStopAfterClosingBracket", "fi", "Koira juoksee (nopeasti).", "(fast).", true},
    {"NoBlankBeforeExclamationAfterClosingBracket", "fi", "Koira juoksee, kissa nukkuu (taas)!", "(again)!",
     true},
    {"BracketsAroundTwoWordsInTheMiddle", "fi", "Kissa (ja koira) nukkuu.", "(and dog)", true},
    {"BracketsAtTheEndAfterANumber", "fi", "Minulla on 3 koiraa (ja kissa).", "3 dogs (and cat).", true},
    {"QuotedWordsWithCommaBetween", "fi", "Koira on \"iso\", kissa on \"pieni\".", "\"big\", cat", true},
    {"QuotedWordBeforeExclamation", "fi", "Tule tänne, \"heti\"!", ", \"at once\"!", true},
    {"NumberOpensTheSentence", "fi", "5 koiraa juoksee.", "5 dogs", true},
    {"NumberEndsTheSentence", "fi", "Juna lähtee kello 10.", "", true},
    {"ColonAfterNumber", "fi", "Luku 3: koirat.", "3:", true},
    // A mark that opens the sentence gives the first word target slots before it: the rules that
    // read the source word before it (there is none) do not act there ("from" came from nowhere;
    // "--data" is a long option, copied as typed).
    {"NoWordFromNowhereAfterTwoLeadingHyphens", "en", "--data dog.", "--data koira.", false},
    {"NoWordFromNowhereAfterLeadingBracket", "en", "(Data) dog.", "(Tieto) koira.", true},
    // A closing quote before an opening bracket stays, with a comma typed between them.
    {"ClosingQuoteBeforeOpeningBracketKept", "fi", "Pidän \"koirista\" (vanha).", "\" (", true},
    {"ClosingQuoteBeforeOpeningBracketKeptFromEnglish", "en", "I like \"Star Wars\" (the film).", "\" (",
     true},
    {"ClosingQuoteAndCommaBeforeOpeningBracketKept", "en", "I like \"films\", (old) ones.", "\", (", true},
    // English to Finnish: a bracket between two words that a rule joins into one slot is kept.
    {"BracketKeptWhereAnAdjectiveJoinsItsNumeral", "en", "I have 123 (big) dogs.", "123 (iso) ", true},
    {"BracketKeptWhereACaseFormJoinsAClockTime", "en", "We meet at 9:00 (Monday).", "9:00 (Maanantai", true},
    {"ClosingBracketKeptWhereANounJoinsItsNumeral", "en", "Call me (number 123) tomorrow.", "(numero 123) ",
     false},
    {"BracketKeptAroundTheNounJoinedAfterAPossessive", "en", "My friend (Matti) came.", " (Mattini) ", true},
    // English to Finnish: marks kept through the joins of the rules, capitals after quotations.
    {"ClosingQuoteKeptWhereAndJoinsTwoWords", "en", "He said \"yes\" and left.", "\"kyllä\" ja ", true},
    {"CapitalAfterFullStopThatClosesAQuotation", "en", "\"I went.\" We ate.", "\"Menin.\" Söimme.", true},
    {"SmallLetterAfterQuotationThatTheSourceGoesOnWith", "en", "\"Stop!\" he shouted.", "!\" hän ", true},
    {"SmallLetterAfterQuestionInQuotes", "en", "\"Where are you?\" she asked.", "?\" hän ", true},
    {"OpeningBracketAfterDroppedArticleKept", "en", "The (big) dog runs.", "(Iso) koira", true},
    {"NoBlankAfterOpeningBracketOfTheFirstWord", "en", "(Big) dogs run.", "(Isot) koirat", true},
    {"NoBlankAfterOpeningBracketBeforeAnd", "en", "I have two cats (and a dog).", " (ja ", true},
    {"ClosingBracketAfterNumberNotDoubled", "en", "The meeting is at 10:30 (not 11).", "(ei 11).", true},
    {"WordAfterArticleAfterOpeningBracketKept", "en", "(The dog) runs.", "(Koira) ", true},
    {"WordAfterIndefiniteArticleAfterOpeningBracketKept", "en", "(A dog) runs.", "(Koira) ", true},
    {"NoBlankAfterBracketBeforeArticleAfterNoun", "en", "The dog (a big one) and the cat sleep.", "(iso ",
     true},
    {"NoBlankAfterBracketBeforeEmptiedPreposition", "en", "He was born (in 1990).", "(1990).", true},
    {"NoBlankAfterBracketWhereThePronounGoes", "en", "It was (I think) a good day.", "(ajattelen)", true},
    {"HyphenBetweenDigitsKept", "en", "Call me at 555-1234.", " 555-1234.", true},
    {"SmallLetterAfterColonAsInTheSource", "en", "Note: the shop is closed.", ": kauppa ", true},
    {"CapitalAfterColonAsInTheSource", "en", "Note: The shop is closed.", ": Kauppa ", true},
};

TEST(PunctuationRuns, MarksAndBlanksOfTheSourceStand) {
    BuiltDataRun t;
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::string(r.name) + ": " + r.source);
        const std::string source = r.source;
        const std::string out = t.Translate(r.from, source);
        ASSERT_FALSE(Trim(out).empty());
        // The sentence's closing marks stand once, at the end.
        EXPECT_EQ(ClosingMarks(out), ClosingMarks(source)) << out;
        if (r.all_marks) { EXPECT_EQ(Marks(out), Marks(source)) << out; }
        // No blank before a closing mark, no two blanks in a row.
        for (const char* blank_mark : {" ,", " .", " ?", " !", " :", " ;", " )"}) {
            if (source.find(blank_mark) == std::string::npos) {
                EXPECT_EQ(out.find(blank_mark), std::string::npos) << "'" << blank_mark << "' in " << out;
            }
        }
        // No blank after an opening bracket, or after a quote that opens a quotation.
        for (const char* mark_blank : {"( ", " \" "}) {
            if (source.find(mark_blank) == std::string::npos) {
                EXPECT_EQ(out.find(mark_blank), std::string::npos) << "'" << mark_blank << "' in " << out;
            }
        }
        EXPECT_EQ(out.find("  "), std::string::npos) << out;
        if (*r.expect) { EXPECT_NE(out.find(r.expect), std::string::npos) << out; }
    }
}

// "Koira ja": a conjunction that the source itself ends with is translated, not taken for one left
// dangling by a dropped word.
TEST(PunctuationRuns, TrailingConjunctionOfTheSourceKept) {
    BuiltDataRun t;
    EXPECT_EQ(t.Translate("fi", "Koira ja"), "Dog and.");
    EXPECT_EQ(t.Translate("fi", "Koira ja."), "Dog and.");
    EXPECT_EQ(t.Translate("en", "The dog and"), "Koira ja.");
}

// '"I went." We ate.': the full stop inside the quotation is not lost with the quote.
TEST(PunctuationRuns, FullStopBeforeClosingQuoteIsKept) {
    BuiltDataRun t;
    const std::string out = t.Translate("en", "\"I went.\" We ate.");
    EXPECT_EQ(std::count(out.begin(), out.end(), '.'), 2) << out;
    EXPECT_TRUE(EndsWith(out, ".")) << out;
}

// An unknown token is copied once, in its place between the words around it.
TEST(PunctuationRuns, BackslashTokenIsCopiedOnceInItsPlace) {
    BuiltDataRun t;
    for (const char* from : {"fi", "en"}) {
        SCOPED_TRACE(from);
        const std::string out =
            t.Translate(from, std::string(from) == "fi" ? "Koira ab\\c juoksee." : "The dog ab\\c runs.");
        const size_t at = out.find("ab\\c");
        ASSERT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find("ab\\c", at + 1), std::string::npos) << out;
        EXPECT_GT(at, 0u);
        EXPECT_LT(at + 4, out.size() - 1) << "a word follows the token: " << out;
    }
}

// A sentence longer than the token arrays is cut where it must be and joined back: no full stop and
// no capital inside it.
TEST(PunctuationRuns, SentenceCutToFitIsJoinedBackWithoutMarks) {
    BuiltDataRun t;
    for (const char* from : {"fi", "en"}) {
        SCOPED_TRACE(from);
        std::string text = std::string(from) == "fi" ? "Koira" : "The dog";
        for (int k = 0; k < 1200; ++k)
            text += std::string(from) == "fi" ? " ja kissa" : " and cat";
        text += ".";
        const std::string out = t.Translate(from, text);
        EXPECT_EQ(std::count(out.begin(), out.end(), '.'), 1) << out.substr(0, 200);
        EXPECT_TRUE(EndsWith(out, ".")) << out.substr(out.size() > 200 ? out.size() - 200 : 0);
        size_t capitals = 0;
        for (char c : out)
            capitals += (c >= 'A' && c <= 'Z') ? 1 : 0;
        EXPECT_EQ(capitals, 1u) << out.substr(0, 200);
        EXPECT_EQ(out.find("  "), std::string::npos);
    }
}

// The target slots of a sentence start empty: nothing of the sentence before waits in them.
TEST(PunctuationRuns, TargetSlotsHoldNothingOfTheSentenceBefore) {
    BuiltDataRun t;
    int sentence = -1;
    std::vector<std::string> left_over;
    t.rt.on_yield = [&] {
        if (t.e.CurrentSentence == sentence || t.e.CurrentSentence < 1) return;
        sentence = t.e.CurrentSentence;
        for (int k = t.e.TargetIndex + 1; k <= t.e.TargetWords.hi(); ++k)
            if (!t.e.TargetWords.get(k).empty()) left_over.push_back(t.e.TargetWords.get(k));
    };
    t.Translate("en", "The big old house is on the hill near the river. Yes.");
    EXPECT_GE(sentence, 1);
    EXPECT_TRUE(left_over.empty()) << left_over.front();
}

} // namespace
} // namespace ombrix::testing

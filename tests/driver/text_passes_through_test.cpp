// Whole sentences on the built data, as the command line translates them: brackets, numbers,
// dates, addresses, copied words, characters outside the code page and a capital letter ending a
// sentence come out as they went in, the words around them translated; and the rows where none
// of that is at stake translate as before.
#include "core/text.h"
#include "rules/slot_access.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

/// `utf8` translated by `p`, UTF-8 in and out as the command line converts it.
std::string Translate_Utf8(BuiltProgram& p, const std::string& utf8, bool from_finnish) {
    return Cp1252ToUtf8(p.TranslateFrom(from_finnish, Utf8To1252(utf8)));
}

struct Row {
    bool from_finnish;
    const char* text;
    const char* translation;
};

void Check_Rows(BuiltProgram& p, std::initializer_list<Row> rows) {
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.from_finnish ? "fi: " : "en: ") + r.text);
        EXPECT_EQ(Translate_Utf8(p, r.text, r.from_finnish), r.translation);
    }
}

TEST(TextPassesThrough, BracketOpeningAFinnishSentenceStaysAndGluesNoWord) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p, {
                      // The bracketed sentence keeps its own mark inside its bracket.
                      {true, "(Talo on iso.)", "(The house is big.)"},
                      {true, "(Talo on iso!)", "(The house is big!)"},
                      // A sentence start has its capital, in a bracket as well.
                      {true, "(talo)", "(House)"},
                      {true, "(Koira juoksee.)", "(The dog runs.)"},
                      {true, "(talo", "(House"},
                      // In running text the bracketed sentence ends at its bracket.
                      {true, "Talo on iso. (Talo on iso.) Koira juoksee.",
                       "The house is big. (The house is big.) The dog runs."},
                      // Also before the next bracketed sentence.
                      {true, "(H\xC3\xA4n tuli.) (H\xC3\xA4n l\xC3\xA4hti.)", "(He came.) (He left.)"},
                      {false, "(He came.) (She went.)", "(H\xC3\xA4n tuli.) (H\xC3\xA4n meni.)"},
                      // The word after a brace is copied, the braces stay; its capital is the
                      // sentence start's, as in "(talo)".
                      {true, "{talo}", "{Talo}"},
                      // Brackets inside a sentence and in English were right already.
                      {true, "Koira (talo) juoksee.", "Dog (house) run."},
                      {true, "Talo (iso.) on.", "House (big) is."},
                      {false, "(The dog runs.)", "(Koira juoksee.)"},
                      // The word in brackets translates as it does alone, or quoted.
                      {false, "(dog)", "(Koira)"},
                      {false, "\"dog\"", "\"Koira\""},
                  });
}

TEST(TextPassesThrough, MarksAndNumbersStayWhereTheEnglishRulesRewriteTheFirstWords) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p, {
                      // A verb opening the sentence in brackets is no participle after "to have".
                      {false, "(came) he.", "(Tuli) h\xC3\xA4n."},
                      {false, "(went) he.", "(Meni) h\xC3\xA4n."},
                      {false, "(Open) the door.", "(Avaa) ovi."},
                      // Each article of a run goes as one alone does, the number in brackets
                      // after them stays.
                      {false, "an The (1) small a sleeps", "(1) pieni uni."},
                      {false, "The (1) small a sleeps", "(1) pieni uni."},
                      {false, "an the dog sleeps.", "Koira nukkuu."},
                      {false, "I saw a the dog.", "N\xC3\xA4in koiran."},
                      // An empty word before an opening bracket leaves the bracket a separator.
                      {false, "\"  [a[  [at", "\"[A[ [."},
                      // Where none of that is at stake, as before.
                      {false, "The dog sleeps.", "Koira nukkuu."},
                      {false, "He came home.", "H\xC3\xA4n tuli kotiin."},
                      {false, "(He came) home.", "(H\xC3\xA4n tuli) kodin."},
                      {false, "The end is near.", "Loput on l\xC3\xA4heinen."},
                  });
}

TEST(TextPassesThrough, DatesAndNumberListsKeepTheirSeparators) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(
        p, {
               {true, "1.1.2020 2.2.2020", "1.1.2020 2.2.2020."},
               {true, "Luvut 1.5 2.5 3.5", "Numbers 1.5 2.5 3.5."},
               {true, "12.5.2023 2023-05-12", "12.5.2023 2023-05-12."},
               {true, "24.12.2020", "24.12.2020"},
               {true, "Se oli 1.1.2020 2.2.2020 v\xC3\xA4lill\xC3\xA4.", "It was 1.1.2020 2.2.2020 between."},
               {false, "1.1.2020 2.2.2020", "1.1.2020 2.2.2020."},
               // Digit groups of one number are still joined.
               {true, "Talo maksaa 3 500 euroa.", "The house is paying 3500 euros."},
               {true, "Hinta on 3 500:lla.", "The price is in 3500."},
               {false, "The price is 10 000 euros.", "Hinta on 10000 euro."},
               {true, "Luvut 1.5, 2.5 ja 3.5.", "Numbers 1.5, 2.5 and 3.5."},
           });
}

TEST(TextPassesThrough, CapitalLetterEndingASentenceEndsItAsAFullStopDoes) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p,
               {
                   // Two sentences, and the letter is copied: no article stands before a mark.
                   {false, "We chose plan A. The dog runs.", "Valitsimme pohjapiirroksen A. Koira juoksee."},
                   {false, "He got an A. The teacher was happy.", "H\xC3\xA4n sai A. Opettaja oli iloinen."},
                   {false, "Plan A, then plan B.", "Suunnittele A, se suunnittelee B:n."},
                   {false, "A. The dog runs.", "A. Koira juoksee."},
                   // An initial before a name stays one sentence.
                   {false, "Mr J. Smith came.", "Herra J, Smith tuli."},
                   // An article before its word still goes.
                   {false, "A dog runs.", "Koira juoksee."},
                   {false, "I saw a dog.", "N\xC3\xA4in koiran."},
                   {false, "A (big) dog runs.", "(Iso) koira juoksee."},
               });
}

TEST(TextPassesThrough, EveryBracketOfTheTextComesOutInItsOrder) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p, {
                      // A list's letter in brackets is no article: it stayed out with its bracket.
                      {false, "(a) adjective, (v) verb", "(A) adjektiivi, (v) verbi."},
                      {false, "Choose (a) or (b).", "Valitse (a) tai (b)."},
                      {false, "Options: a), b) and c).", "Optiot: a), h) ja c)."},
                      // A run of closing brackets stays whole.
                      {false, "((Double)) brackets here.", "((Double)) haarukoi t\xC3\xA4\xC3\xA4ll\xC3\xA4."},
                      {true, "Koira ((iso)) juoksee.", "Dog ((big)) run."},
                      // Square brackets stay square.
                      {true, "[talo]", "[House]"},
                      {true, "Koira [talo] juoksee.", "Dog [house] run."},
                      {false, "Look at [this] and [that].", "Katsele [t\xC3\xA4m\xC3\xA4] ja [ett\xC3\xA4]."},
                      // Round brackets as before.
                      {false, "The (big) dog runs.", "(Iso) koira juoksee."},
                      {true, "Talo (iso) on.", "House (big) is."},
                  });
}

TEST(TextPassesThrough, StrayAndEmptyBracketsStay) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p, {
                      // A closing bracket that closes nothing, before the first word; the
                      // sentence's capital is the first letter's.
                      {false, ") s", ") S."},
                      {true, ") s", ") S."},
                      {true, ") koira juoksee.", ") Dog runs."},
                      {true, ") (talo)", ") (Talo)."},
                      // Empty brackets between two words, or at the end.
                      {false, "Eih [] x", "Eih [] x."},
                      {true, "Eih [] x", "Eih [] x."},
                      {false, "x () y.", "X () y."},
                      // (The brackets part the verb from its subject, as a comma does.)
                      {true, "Koira () juoksee.", "Dog () run."},
                      {false, "The dog [] runs.", "Koira [] juoksee."},
                      {false, "Eih []", "Eih []."},
                      // An emptied word between brackets the Finnish rules step over keeps them,
                      // as does a mark alone after a closing bracket.
                      {true, "nukkuu pieni [] juoksee", "Sleep small [] run."},
                      {true, "on) .", "Is)."},
                      {true, "Talo (iso) .", "House (big)."},
                      {true, "Talo (iso).", "House (big)."},
                      {true, "Talo, .", "House."},
                      // A bracket closed before the next one opens.
                      {true, "Koira (iso) (talo) juoksee.", "Dog (big) (house) run."},
                      {false, "The dog (big) (red) runs.", "Koira (iso) (punainen) juoksee."},
                  });
}

TEST(TextPassesThrough, ArticleAloneInBracketsGoesWithThemIntoFinnish) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p, {
                      // "the" or "an" alone in brackets before a word: brackets and article go,
                      // and the sentence reads as it does without them.
                      {false, "(The) dog runs.", "Koira juoksee."},
                      {false, "I saw (the) dog.", "N\xC3\xA4in koiran."},
                      {false, "I saw the dog.", "N\xC3\xA4in koiran."},
                      {false, "[The] dog runs.", "Koira juoksee."},
                      {false, "I saw (the) (big) dog.", "N\xC3\xA4in (ison) koiran."},
                      // No article alone, or none before a word: the brackets stay.
                      {false, "(A) dog runs.", "(A) koira juoksee."},
                      {false, "(The dog) runs.", "(Koira) juoksee."},
                      {false, "The (big) dog runs.", "(Iso) koira juoksee."},
                      {false, "(the)", "(Se)"},
                  });
}

TEST(TextPassesThrough, BracketStaysWhereTheFinnishRulesJoinWordsOverIt) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p,
               {
                   // A genitive joined to the bracketed noun after it keeps the bracket.
                   {true, "N\xC3\xA4in talon (talo on iso).", "So house's (house is big)."},
                   // A comma parts the two nouns: no genitive reaches across it.
                   {true, "Kupin, teet\xC3\xA4.", "Cup, tea."},
                   // Without a mark between them the nouns join as before.
                   {true, "Talon katto on punainen.", "The house's roof is red."},
                   {true, "H\xC3\xA4n (opettaja) tuli.", "He (teacher) came."},
                   {true, "Talo [iso] on t\xC3\xA4ss\xC3\xA4.", "House [big] is here."},
                   {true, "Se maksaa 5 \xE2\x82\xAC (alv 24 %).", "It is paying 5 \xE2\x82\xAC (alv 24 %)."},
               });
}

TEST(TextPassesThrough, CharacterOutsideTheCodePageIsACharacterNotASentenceEnd) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(
        p, {
               {true, "Koira \xF0\x9F\x98\x80 juoksee.", "Dog ? runs."},
               // The "?" of characters the code page lacks is no noun: no article.
               {true, "Tapasin \xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB0 eilen.", "I met ????? yesterday."},
               {true, "Tapasin miehen eilen.", "I met the man yesterday."},
               {true, "Tapasin xyzzy eilen.", "I met the xyzzy yesterday."},
               {true, "Ostin 5 eilen.", "I bought 5 yesterday."},
               // A question mark typed is still a sentence end.
               {true, "Mit\xC3\xA4? Ei mit\xC3\xA4\xC3\xA4n.", "What? No anything."},
           });
}

TEST(TextPassesThrough, AddressesAndPathsAreOneUnchangedToken) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p, {
                      {true, "Katso https://www.example.com/path sivulta.",
                       "Watch https://www.example.com/path from the page."},
                      {true, "Katso www.Example.com sivulta.", "Watch www.Example.com from the page."},
                      {true, "L\xC3\xA4het\xC3\xA4 viesti osoitteeseen Matti@Example.com huomenna.",
                       "Send the message to an address Matti@Example.com tomorrow."},
                      {true, "Tiedosto on /usr/share/doc/readme.txt kansiossa.",
                       "The file is /usr/share/doc/readme.txt in the folder."},
                      {false, "See https://www.example.com/index.html now.",
                       "N\xC3\xA4"
                       "e https://www.example.com/index.html nyt."},
                      {false, "Open /home/matti/index.html now.", "Avaa /home/matti/index.html nyt."},
                      {false, "Write to matti@example.com today.",
                       "Kirjoita matti@example.com t\xC3\xA4n\xC3\xA4\xC3\xA4n."},
                      // An address opening a sentence keeps its small letter.
                      {true, "www.example.com on alhaalla.", "www.example.com is down."},
                      {false, "www.example.com is down.", "www.example.com on alempana."},
                      {true, "matti@example.com vastaa.", "matti@example.com is answering."},
                      // A slash between two words still parts them.
                      {true, "Koira ja/tai kissa.", "Dog and / or cat."},
                  });
}

TEST(TextPassesThrough, CopiedWordsAndTheUsersOwnPairsKeepTheirVowels) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    p.UserFolder().write("English.oma", "\r\nzorb{1}tqaaaaa\r\n");
    Check_Rows(p, {
                      {false, "saaab", "Saaab"},
                      // The user's target keeps its vowels, with the case ending the sentence gives it.
                      {false, "I saw zorb today.", "N\xC3\xA4in tqaaaaan t\xC3\xA4n\xC3\xA4\xC3\xA4n."},
                      {false, "Zaaaxor runs.", "Zaaaxor juoksee."},
                  });
}

// Texts the fuzzer found losing a bracket, a digit or an address, and beside each the rows where
// the mend must leave the translation as it was.
TEST(TextPassesThrough, WhatTheFuzzerFoundLostComesOut) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    Check_Rows(p, {
                      // A word that only begins with digits ends no digit group: the number after
                      // it stays a word of its own.
                      {false, "s8with8", "S 8wi 8."},
                      {true, "s8with8", "S 8with 8."},
                      {false, "I have 8abc 7 dogs.", "Minulla on 8abc 7 koirat."},
                      {false, "The price is 10 000 euros.", "Hinta on 10000 euro."},
                      {true, "Talo maksaa 3 500 euroa.", "The house is paying 3500 euros."},
                      // A mark after a closing bracket keeps the bracket.
                      {true, "oi(1 o) ,", "OI(1 o)."},
                      {false, "oi(1 o) ,", "OI(1 oo),."},
                      {true, "talo (iso) ,", "House (big)."},
                      {true, "Koira (iso), juoksee.", "Dog (big), run."},
                      // An opening bracket between two letters opens a word; a number in brackets
                      // stays on its word.
                      {true, "re+sanoa(Tko", "Re + is saying (Tko."},
                      {true, "Tiedosto(t) on t\xC3\xA4ss\xC3\xA4.", "File (t) is here."},
                      {true, "Tiedosto (t) on t\xC3\xA4ss\xC3\xA4.", "File (t) is here."},
                      {true, "K\xC3\xA4yt\xC3\xA4 shred(1)-komentoa.", "Use the shred(1) command."},
                      // An address keeps its digits; a word's digits are still split off it.
                      {false, "uulla.@m4.emm", "uulla.@m4.emm"},
                      {false, "Write to matti4@example.com today.", "Kirjoita matti4@example.com t\xC3\xA4n\xC3\xA4\xC3\xA4n."},
                      {true, "L\xC3\xA4het\xC3\xA4 viesti osoitteeseen matti4@example.com huomenna.",
                       "Send the message to an address matti4@example.com tomorrow."},
                      {true, "Talo1 on iso.", "House 1 is big."},
                      // A bracket before the noun of a phrase with a postposition opens the phrase.
                      {false, "I came with (alla", "Tulin (allan kanssa."},
                      {false, "with (alla", "(Allan kanssa."},
                      {false, "I came with (my dog).", "Tulin (minun koiran kanssa)."},
                      {false, "I came with the dog.", "Tulin koiran kanssa."},
                      // A "by" that leaves nothing leaves the bracket before it.
                      {false, "I sat (by the door).", "Istuin (oven)."},
                      {false, "He lives (by the sea) here.", "H\xC3\xA4n asuu (meren) t\xC3\xA4\xC3\xA4ll\xC3\xA4."},
                      {false, "I sat by the door.", "Istuin oven."},
                      // Empty brackets fold only where a bracket closes them.
                      {false, "I saw (  a dog).", "N\xC3\xA4in (koiran)."},
                      // A run of hyphens in an address stays as typed; a command's long option
                      // is copied as typed, also after a noun; a single dash before a word still
                      // goes to the separator.
                      {true, "www.-------sllaa", "www.-------sllaa"},
                      {true, "www.a---b.fi on auki.", "www.a---b.fi is open."},
                      {true, "Kokeile --fix-missing.", "Experiment --fix-missing."},
                      {true, "K\xC3\xA4yt\xC3\xA4 valitsinta --help.", "Use the selector --help."},
                      {true, "yksi -kaksi", "One -two."},
                  });
}

/// The words of the last sentence `p` translated, with the class code at each word's slot.
std::vector<std::string> Words_With_Codes(BuiltProgram& p) {
    const Engine& e = p.Watched();
    std::vector<std::string> out;
    for (int k = 1; k <= e.TargetIndex; k += 2)
        out.push_back(e.TargetWords.get(k) + ":" + std::string(slots::Code(e, k)));
    return out;
}

// Empty brackets leave no word slot between the words around them: the next word's class code
// stands at that word's slot, where the rules after it read it.
TEST(TextPassesThrough, EmptyBracketsLeaveEachWordsCodeAtItsSlot) {
    BuiltProgram p{BuiltProgram::StartUp::AsWindow};
    struct CodeRow {
        bool from_finnish;
        const char* text;
        const char* translation;
        std::vector<std::string> words_with_codes;
    };
    const CodeRow rows[] = {
        {true, "Koira [] juoksee.", "Dog [] run.", {"dog:88", "run:03"}},
        {false, "The dog [] runs.", "Koira [] juoksee.", {"koira:01", "juoksee:03"}},
        // A word in the brackets has its own slot and code, as before.
        {true, "Koira (iso) juoksee.", "Dog (big) run.", {"dog:01", "big:05", "run:03"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(Translate_Utf8(p, r.text, r.from_finnish), r.translation);
        EXPECT_EQ(Words_With_Codes(p), r.words_with_codes);
    }
}

} // namespace
} // namespace ombrix::testing

// Fixed corrections of Finnish output: the rows alone, and the whole repair for a Finnish target.
#include "core/engine.h"
#include "driver/repairs/repairs.h"
#include "driver/repairs/repairs_finnish_rows.h"
#include "driver/repairs/repairs_row.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix {
namespace {

struct Case {
    const char* in;
    const char* out;
};

std::string FinnishRows(const std::string& in) {
    std::string s = in;
    Apply_Correction_Rows(s, kFinnishRows);
    return s;
}

std::string Polish(const std::string& in, const std::string& mode = "Ombrix_ES") {
    testing::TestEngine t;
    t.e.ModeString = mode;
    t.e.TranslatedSentence = in;
    Polish_Translated_Sentence(t.e);
    return t.e.TranslatedSentence;
}

TEST(RepairsFinnishRows, EnglishWordsLeftOverAreTranslatedOrDropped) {
    const Case cases[] = {
        {"Our talo on iso.", "Meid\xE4n talo on iso."},
        // No blank is added before a capitalised possessive at the start.
        {"Their talo", "Heid\xE4n talo"},
        {"se on his talo", "se on h\xE4nen talo"},
        // "Her" opening the sentence, beside "His", "My" and "Our".
        {"Her kissa nukkuu.", "H\xE4nen kissa nukkuu."},
        {"His kissa ja Her koira", "H\xE4nen kissa ja H\xE4nen koira"},
        // a subject pronoun left opening the sentence, as "It"; "I" stays (see below)
        {"She voisi tulla.", "H\xE4n voisi tulla."},
        {"They voivat tulla.", "He voivat tulla."},
        {"We voimme tulla.", "Me voimme tulla."},
        {"You voit tulla.", "Sin\xE4 voit tulla."},
        {"YouTube on sivu.", "YouTube on sivu."},
        {"My auto ja your auto", "Minun auto ja sinun auto"},
        {"It on iso ja it on uusi", "Se on iso ja se on uusi"},
        // The English word and one of its blanks go; the neighbours stay apart.
        {"H\xE4n on as opettaja", "H\xE4n on opettaja"},
        {"talo with puutarha", "talo puutarha"},
        // The lone "I" needs a blank before it.
        {"I olen t\xE4\xE4ll\xE4", "I olen t\xE4\xE4ll\xE4"},
        {"sitten I olen t\xE4\xE4ll\xE4", "sitten min\xE4 olen t\xE4\xE4ll\xE4"},
        {"h\xE4n has auto", "h\xE4n on auto"},
        {"h\xE4n does tulla", "h\xE4n onko tulla"},
        {"me are t\xE4\xE4ll\xE4", "me ovat t\xE4\xE4ll\xE4"},
        // "been" goes inside any word, so the later " been." row finds nothing.
        {"h\xE4n on been.", "h\xE4n on ollut."},
        {"h\xE4n be t\xE4\xE4ll\xE4", "h\xE4n olla t\xE4\xE4ll\xE4"},
        {"Hyv\xE4 Merkki tuli", "Hyv\xE4 Mark tuli"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FinnishRows(c.in), c.out);
    }
}

TEST(RepairsFinnishRows, WronglyBuiltFormsAreMended) {
    const Case cases[] = {
        {"se on ei hyv\xE4", "se ei ole hyv\xE4"},
        {"se ei on hyv\xE4", "se ei ole hyv\xE4"},
        {"se ei ei ole", "se ei ole"},
        {"opettajasta puhuttiin", "opettajalta puhuttiin"},
        {"puhuttiin opettajasta.", "puhuttiin opettajalta."},
        {"kolmannnen", "kolmanen"},
        {"kuulutettaan", "kuulutetaan"},
        {"s\xE4\xE4\xE4nt\xF6", "s\xE4\xE4nt\xF6"},
        {"asia myyt\xE4\xE4n", "asia myyd\xE4\xE4n"},
        {"h\xE4n oli to home", "h\xE4n oli at home"},
        {"h\xE4n aioo menn\xE4", "h\xE4n aikoo menn\xE4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FinnishRows(c.in), c.out);
    }
}

TEST(RepairsFinnishRows, CapitalsOfAbbreviationsAndNames) {
    const Case cases[] = {
        {"Sdp voitti", "SDP voitti"},
        {"h\xE4n asuu suomessa", "h\xE4n asuu Suomessa"},
        {"se on usan presidentti", "se on USA:n presidentti"},
        {"Omena julkaisi puhelimen", "Apple julkaisi puhelimen"},
        {"Kaarle Iii kuoli", "Kaarle III kuoli"},
        {"uutiset KUKA kertoi", "uutiset WHO kertoi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FinnishRows(c.in), c.out);
    }
}

TEST(RepairsFinnishRows, EnglishForAndFromGoOnlyAsWholeWords) {
    const Case cases[] = {
        {"se on for h\xE4nelle", "se on  h\xE4nelle"},
        {"kirje from Liisa", "kirje  Liisa"},
        {"se tuli for", "se tuli "},
        // A Finnish word that begins with the same letters keeps them.
        {"uusi formaatti", "uusi formaatti"},
        {"se on fromaasi", "se on fromaasi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FinnishRows(c.in), c.out);
    }
}

TEST(RepairsFinnish, WholeRepairForAFinnishTarget) {
    const Case cases[] = {
        {"Our talo on iso.", "Meid\xE4n talo on iso."},
        {"se on ei hyv\xE4", "Se ei ole hyv\xE4"},
        {"  their talo   on iso,", "Heid\xE4n talo on iso."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Polish(c.in), c.out);
    }
}

TEST(RepairsFinnish, FinnishRowsRunOnlyForAFinnishTarget) {
    EXPECT_EQ(Polish("Our talo", "OMBRIX_ES"), "Meid\xE4n talo");
    EXPECT_EQ(Polish("Our house is big", "Ombrix_SE"), "Our house is big");
    // English corrections do not run into Finnish text; the blanks the deleted word leaves close up.
    EXPECT_EQ(Polish("h\xE4n dream from you", "Ombrix_ES"), "H\xE4n dream you");
}

// As the driver calls it: the source tokens of the sentence are still in place.
TEST(RepairsFinnish, AfterTheDriverJoinedTheWords) {
    testing::TestEngine t;
    Engine& e = t.e;
    e.ModeString = "Ombrix_ES";
    e.EnglishCasePrepositions =
        " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
    const char* tokens[] = {"Our", " ", "house", " ", "is", " ", "big", "."};
    int k = 0;
    for (const char* token : tokens)
        e.SourceWords[++k] = token;
    e.SourceLast = k;
    e.TranslatedSentence = "our talo on iso";
    Polish_Translated_Sentence(e);
    EXPECT_EQ(e.TranslatedSentence, "Meid\xE4n talo on iso.");
}

} // namespace
} // namespace ombrix

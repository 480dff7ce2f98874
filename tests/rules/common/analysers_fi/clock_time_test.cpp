// Clock times after "klo" and "kello": the time with its direction or approximation word in one
// slot, the words used consumed; anything else left alone.
#include "late_rules_fixture.h"

namespace ombrix::testing {
namespace {

struct ClockRow {
    const char* name;
    std::vector<std::string> source; // the clock word first
    LateOutcome want;
    std::string key_after; // `LookupKey` afterwards, checked when given
    bool ablative = false;
    // The compound split is analysing the word already: the inflection analysis hands it no
    // short unknown word to copy, so a word that nothing translates stays unfound.
    bool compound_reanalysis = false;
};

void ExpectClockRows(const std::vector<ClockRow>& rows) {
    for (const ClockRow& r : rows) {
        SCOPED_TRACE(r.name);
        LateEngine t;
        t.Put(r.source[0], {.source = r.source, .index = 1});
        // a pending word that only the ablative rule, through the analysis it calls, changes
        if (!r.ablative) t.e.PendingWord = "at";
        t.e.CompoundReanalysis = r.compound_reanalysis;
        const std::string pending_in = t.e.PendingWord;
        Translate_Finnish_Clock_Time(t.e);
        LateOutcome want = r.want;
        if (!want.found || want.slot.find("o'clock") == std::string::npos) want.pending = pending_in;
        ExpectLate(t.Outcome(), want, 1);
        if (!r.key_after.empty()) { EXPECT_EQ(t.e.LookupKey, r.key_after); }
        // The time takes one slot right after the previous word's separator.
        if (want.found) { EXPECT_EQ(t.e.TargetIndex, 1); }
    }
}

TEST(ClockTimeTest, WrittenTimes) {
    ExpectClockRows({
        {"a time with a colon",
         {"klo", "14:30"},
         {.slot = "at 14:30", .found = 1, .word_class = 8, .source_index = 3}},
        {"a time with a point",
         {"klo", "14.30"},
         {.slot = "at 14.30", .found = 1, .word_class = 8, .source_index = 3}},
        {"an hour of one digit",
         {"kello", "9"},
         {.slot = "at 9", .found = 1, .word_class = 8, .source_index = 3}},
        {"alkaen: starting at",
         {"kello", "9", "alkaen"},
         {.slot = "starting at 9", .found = 1, .word_class = 8, .source_index = 5}},
        {"asti: up to",
         {"klo", "12", "asti"},
         {.slot = "up to 12", .found = 1, .word_class = 8, .source_index = 5}},
        {"saakka: up to",
         {"Kello", "12", "saakka"},
         {.slot = "up to 12", .found = 1, .word_class = 8, .source_index = 5}},
    });
}

TEST(ClockTimeTest, NumbersNotWrittenAsTimes) {
    ExpectClockRows({
        {"three digits get :00",
         {"kello", "930"},
         {.slot = "930:00", .found = 1, .word_class = 9, .source_index = 3},
         "930:00"},
        {"four digits stay",
         {"kello", "1000"},
         {.slot = "1000", .found = 1, .word_class = 9, .source_index = 3}},
        {"aikaan: about",
         {"kello", "1000", "aikaan"},
         {.slot = "about 1000", .found = 1, .word_class = 9, .source_index = 5}},
        {"aikoihin and then aikaan: about twice",
         {"kello", "1000", "aikoihin", "aikaan"},
         {.slot = "about about 1000", .found = 1, .word_class = 9, .source_index = 7}},
    });
}

TEST(ClockTimeTest, LaterRules) {
    ExpectClockRows({
        {"kello as typed before a word with a point third",
         {"kello", "ca.10", "alkaen"},
         {.slot = "starting at ca.10", .found = 1, .word_class = 8, .source_index = 5}},
        {"Kello with a capital: that rule needs the word as typed", {"Kello", "ca.10"}, {}},
        // The ablative "from" that the inflection analysis holds back is cleared. (A number
        // word such as "kahdelta" needs the -lta rules of a later inflection segment.)
        {"an ablative the inflection analysis translates: o'clock, the pending word cleared",
         {"kello", "rahattomalta"},
         {.slot = "at penniless o'clock", .found = 1, .word_class = 8, .source_index = 3},
         "rahattomalta",
         true},
        // The hour is written by the number-to-text conversion, with its blank before a number
        // that is not negative.
        {"the partitive of a negative hour",
         {"kello", "-12:ta"},
         {.slot = "-12am", .found = 1, .word_class = 8, .source_index = 3}},
        {"the partitive of no number: the hour 0",
         {"kello", "x:t\xE4"},
         {.slot = " 0am", .found = 1, .word_class = 8, .source_index = 3}},
    });
}

TEST(ClockTimeTest, NothingForOtherWords) {
    ExpectClockRows({
        {"the clock word ends the sentence", {"kello"}, {}},
        {"a word of two letters that is no number", {"kello", "on"}, {}},
        {"an ablative that nothing translates", {"kello", "xyzlt\xE4"}, {}, "kello", true, true},
        {"kl is not a clock word here", {"kl", "14:30"}, {}},
        {"another word", {"talo", "14:30"}, {}},
    });
}

} // namespace
} // namespace ombrix::testing

// Special-token pass-through: what is copied, what moves, and the Finnish source patterns.
#include "core/text.h"
#include "driver/driver.h"
#include "driver_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using Tokens = std::vector<std::string>;

// Runs Handle_Special_Tokens on one small sentence per row and compares the engine's state
// afterwards. A row gives the slots and indexes as the call finds them, then what the call has to
// leave behind. The rows show three kinds of outcome: tokens copied to the target with the source
// index moved past them, marks moved to neighbouring slots, and source slots rewritten for a word
// that is still to be translated. A separate test at the end covers reading ahead where the source
// array stops.
struct SpecialCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores, and no two rows may share one. The rows fill the fields by position: a new
    // field in the middle would shift the values after it.
    const char* name;
    // "Ombrix_SE" reads Finnish and "Ombrix_ES" reads English. Some patterns belong to one
    // direction: "Terve" becomes "Dear" with the first and stays an ordinary word with the second.
    const char* mode;
    // The first entry is slot 1. Words stand in the odd slots and the separators after them in the
    // even ones, so the next word is two slots on. A separator can hold more than a blank, as ") "
    // does after "(iso".
    Tokens tokens;
    // Counted from 1 like the slots: 3 is the second word of the sentence.
    int source_index;     // the current token
    // The number of entries becomes the target index. With {"x", " "} it is 2: slot 1 holds the
    // word before and slot 2 its separator. These are the slots that an opening quote, an
    // apostrophe or a leading hyphen is added to, so an empty list stands for a sentence start
    // with nowhere to attach a mark.
    Tokens target_before; // target slots 1 to `TargetIndex` before the call
    // After the call:
    int source_index_after;
    // The key expected after the call, which need not be the lower-cased token at the new index.
    // When "syttyi" changes places with "talo", slot 1 holds "talo" but the key stays "syttyi".
    // For a quoted 'sana' the Finnish direction drops the apostrophes from the key and the English
    // one keeps them, though the source slot loses them in both.
    std::string key;
    // The target slots from slot 1 on, including those filled before the call. A copied word
    // brings its separator along, so two addresses in a row fill four slots. The empty text after
    // a "(" is a slot too: the bracket takes slot 3, the empty separator slot 4, and the word's
    // translation can then land on slot 5, an odd one.
    Tokens target;
    // Two characters for each token that passes with a code: one address gives "09", two in a row
    // "0909", and the greeting "99". A control code or a blank token is copied without adding any.
    std::string class_codes;
    // An empty list makes the test skip this comparison. A row that has to prove that the slots
    // stayed as loaded lists them in full, as the negated possessor row does.
    Tokens source; // empty: the source slots are unchanged
};

// Holds no state of its own; the engine is made inside the test, so no row sees what another one
// left.
class SpecialTokens : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialTokens, PassesThroughAndRewrites) {
    const auto& c = GetParam();
    TestEngine t;
    t.e.ModeString = c.mode;
    // The rows about leading punctuation rest on this set: their "(" is split off as a mark
    // because it is listed here.
    t.e.PunctuationChars = "(";
    LoadSentence(t.e, c.tokens);
    // Entry k goes to slot k + 1, as the target words start at slot 1.
    for (size_t k = 0; k < c.target_before.size(); ++k)
        t.e.TargetWords.set(static_cast<int>(k) + 1, c.target_before[k]);
    t.e.TargetIndex = static_cast<int>(c.target_before.size());
    t.e.SourceIndex = c.source_index;
    // Made from the loaded slot, so this has to follow LoadSentence. It is the same key that
    // RefreshKey would give for the current token.
    t.e.LookupKey = LCase(t.e.SourceWords.get(c.source_index));
    Handle_Special_Tokens(t.e);
    EXPECT_EQ(t.e.SourceIndex, c.source_index_after);
    EXPECT_EQ(t.e.LookupKey, c.key);
    EXPECT_EQ(TargetSlots(t.e), c.target);
    EXPECT_EQ(t.e.ClassCodes, c.class_codes);
    if (!c.source.empty()) {
        Tokens source;
        // Reads back as many slots as the row loaded, so the expected list must be as long as the
        // token list, separators included.
        for (int k = 1; k <= static_cast<int>(c.tokens.size()); ++k)
            source.push_back(t.e.SourceWords.get(k));
        EXPECT_EQ(source, c.source);
    }
}

// The rows come in groups: addresses, brackets and company names first, then quotes and other
// marks, then the Finnish patterns. Several come in pairs that differ in one point and so fix a
// limit. "[1]" and "[2]" both pass when "talo" and a full stop follow, but without the stop the
// call halts at slot 3 and leaves "[2]" as the current token. The company name is joined in the
// slot of its last part: slots 1 and 3 keep "Oy" and "Nokia", slot 5 gets "Oy Nokia Ab", and the
// index moves there.
INSTANTIATE_TEST_SUITE_P(
    Driver, SpecialTokens,
    ::testing::Values(
        SpecialCase{"company_name_is_one_token",
                    "Ombrix_ES",
                    {"Oy", " ", "Nokia", " ", "Ab", "."},
                    1,
                    {},
                    5,
                    "oy nokia ab",
                    {},
                    "",
                    {"Oy", " ", "Nokia", " ", "Oy Nokia Ab", "."}},
        // An address is copied as it was typed: its path may tell capitals from small letters.
        SpecialCase{"web_address_is_copied_as_typed",
                    "Ombrix_ES",
                    {"Http://X.fi", " ", "talo", "."},
                    1,
                    {},
                    3,
                    "talo",
                    {"Http://X.fi", " "},
                    "09",
                    {}},
        SpecialCase{"secure_and_www_addresses_pass",
                    "Ombrix_ES",
                    {"https://a.fi", " ", "Www.b.fi", " ", "talo", "."},
                    1,
                    {},
                    5,
                    "talo",
                    {"https://a.fi", " ", "Www.b.fi", " "},
                    "0909",
                    {}},
        SpecialCase{"word_holding_http_or_www_is_no_address",
                    "Ombrix_SE",
                    {"HTTP-yhteys", " ", "katkesi", "."},
                    1,
                    {},
                    1,
                    "http-yhteys",
                    {},
                    "",
                    {}},
        SpecialCase{"scheme_inside_a_word_is_no_address",
                    "Ombrix_SE",
                    {"xhttp://a", " ", "talo", "."},
                    1,
                    {},
                    1,
                    "xhttp://a",
                    {},
                    "",
                    {}},
        SpecialCase{"address_then_mail_both_pass",
                    "Ombrix_ES",
                    {"http://a", " ", "b@c.fi", " ", "talo", "."},
                    1,
                    {},
                    5,
                    "talo",
                    {"http://a", " ", "b@c.fi", " "},
                    "0909",
                    {}},
        // Two addresses in a row both pass unchanged: the second is no word to translate.
        SpecialCase{"second_address_in_a_row_passes_as_well",
                    "Ombrix_ES",
                    {"http://a", " ", "http://b", " ", "talo", "."},
                    1,
                    {},
                    5,
                    "talo",
                    {"http://a", " ", "http://b", " "},
                    "0909",
                    {}},
        SpecialCase{"brackets_in_a_row_pass",
                    "Ombrix_ES",
                    {"[1]", " ", "[2]", " ", "talo", "."},
                    1,
                    {},
                    5,
                    "talo",
                    {"[1]", " ", "[2]", " "},
                    "0909",
                    {}},
        SpecialCase{"bracket_as_next_to_last_word_stops_the_repetition",
                    "Ombrix_ES",
                    {"[1]", " ", "[2]", " ", "talo"},
                    1,
                    {},
                    3,
                    "[2]",
                    {"[1]", " "},
                    "09",
                    {}},
        SpecialCase{"opening_quote_at_sentence_start_attaches_nowhere",
                    "Ombrix_ES",
                    {"\"Talo", " ", "on", " ", "iso", "."},
                    1,
                    {},
                    1,
                    "talo",
                    {},
                    "",
                    {}},
        SpecialCase{"opening_quote_mid_sentence_goes_to_the_word_before",
                    "Ombrix_ES",
                    {"x", " ", "\"talo", " ", "on", " ", "iso", "."},
                    3,
                    {"x", " "},
                    3,
                    "talo",
                    {"x \"", " "},
                    "",
                    {}},
        SpecialCase{"apostrophes_go_to_the_separators_english",
                    "Ombrix_ES",
                    {"x", " ", "'sana'", " ", "y", "."},
                    3,
                    {"x", " "},
                    3,
                    "'sana'",
                    {"x", " '"},
                    "",
                    {"x", " ", "sana", "' ", "y", "."}},
        SpecialCase{"apostrophes_go_to_the_separators_finnish",
                    "Ombrix_SE",
                    {"x", " ", "'sana'", " ", "y", "."},
                    3,
                    {"x", " "},
                    3,
                    "sana",
                    {"x", " '"},
                    "",
                    {"x", " ", "sana", "' ", "y", "."}},
        // The mark passes through with an empty separator: the word still lands on a word slot.
        SpecialCase{"leading_punctuation_gets_its_own_slot_finnish",
                    "Ombrix_SE",
                    {"x", " ", "(sana", " ", "y"},
                    3,
                    {"x", " "},
                    3,
                    "sana",
                    {"x", " ", "(", ""},
                    "09",
                    {}},
        // The key is the word without its mark in both directions: a stale "(the" was no article
        // to the word loop, and the source pass then dropped the word after it as well.
        SpecialCase{"leading_punctuation_english_refreshes_the_key",
                    "Ombrix_ES",
                    {"x", " ", "(sana", " ", "y"},
                    3,
                    {"x", " "},
                    3,
                    "sana",
                    {"x", " ", "(", ""},
                    "09",
                    {}},
        // "(iso) koira.": the bracket goes to the slot before the sentence, so the first word's
        // translation takes the first target slot, level with its source slot.
        SpecialCase{"bracket_opening_the_sentence_keeps_the_word_on_a_word_slot",
                    "Ombrix_SE",
                    {"(iso", ") ", "koira", "."},
                    1,
                    {},
                    1,
                    "iso",
                    {},
                    "",
                    {"iso", ") ", "koira", "."}},
        // A mark between the pronoun and "olla" would go with the pronoun: both stay words.
        SpecialCase{"pronoun_before_olla_with_a_mark_between_stays",
                    "Ombrix_SE",
                    {"min\xE4", ") ", "olen", " ", "t\xE4\xE4ll\xE4", "."},
                    1,
                    {"(", ""},
                    1,
                    "min\xE4",
                    {"(", ""},
                    "",
                    {}},
        // A token of marks only keeps the single step after its mark (no empty separator added).
        SpecialCase{"lone_mark_token_is_not_given_a_separator",
                    "Ombrix_SE",
                    {"x", " ", "(", " ", "y"},
                    3,
                    {"x", " "},
                    4,
                    " ",
                    {"x", " ", "(", ""},
                    "",
                    {}},
        SpecialCase{"control_code_is_copied_lower_cased",
                    "Ombrix_ES",
                    {"\\Par", " ", "y", "."},
                    1,
                    {},
                    3,
                    "y",
                    {"\\par", " "},
                    "",
                    {}},
        SpecialCase{
            "blank_token_is_copied", "Ombrix_ES", {"  ", "x", " ", "y"}, 1, {}, 2, "x", {"  "}, "", {}},
        SpecialCase{"protected_stop_stays_in_english_source",
                    "Ombrix_ES",
                    {"3\xFF"
                     "5",
                     "."},
                    1,
                    {},
                    1,
                    "3\xFF"
                    "5",
                    {},
                    "",
                    {"3\xFF"
                     "5",
                     "."}},
        SpecialCase{"protected_stop_is_restored_in_finnish_source",
                    "Ombrix_SE",
                    {"3\xFF"
                     "5",
                     "."},
                    1,
                    {},
                    1,
                    "3\xFF"
                    "5",
                    {},
                    "",
                    {"3.5", "."}},
        SpecialCase{"greeting_becomes_dear",
                    "Ombrix_SE",
                    {"Terve", " ", "Matti", "!"},
                    1,
                    {},
                    2,
                    " ",
                    {"Dear"},
                    "99",
                    {}},
        SpecialCase{"greeting_is_finnish_only",
                    "Ombrix_ES",
                    {"Terve", " ", "Matti", "!"},
                    1,
                    {},
                    1,
                    "terve",
                    {},
                    "",
                    {}},
        SpecialCase{"pronoun_before_olla_form_is_dropped",
                    "Ombrix_SE",
                    {"min\xE4", " ", "olen", " ", "kotona", "."},
                    1,
                    {},
                    3,
                    "olen",
                    {},
                    "",
                    {}},
        // Further on nothing gives the subject back: the pronoun stays a word.
        SpecialCase{"pronoun_before_olla_after_a_conjunction_stays",
                    "Ombrix_SE",
                    {"mutta", " ", "sin\xE4", " ", "olet", " ", "t\xF6iss\xE4", "."},
                    3,
                    {"but", " "},
                    3,
                    "sin\xE4",
                    {"but", " "},
                    "",
                    {}},
        SpecialCase{"siita_etta_is_one_siita",
                    "Ombrix_SE",
                    {"siit\xE4", ", ", "ett\xE4", " ", "h\xE4n", "."},
                    1,
                    {},
                    3,
                    "siit\xE4",
                    {},
                    "",
                    {"siit\xE4", ", ", "siit\xE4", " ", "h\xE4n", "."}},
        SpecialCase{"valisena_aikana_keeps_its_key",
                    "Ombrix_SE",
                    {"v\xE4lisen\xE4", " ", "aikana", "."},
                    1,
                    {},
                    3,
                    "v\xE4lisen\xE4",
                    {},
                    "",
                    {}},
        SpecialCase{"syttyi_moves_after_its_subject",
                    "Ombrix_SE",
                    {"syttyi", " ", "talo", " ", "tuleen", "."},
                    1,
                    {},
                    1,
                    "syttyi",
                    {},
                    "",
                    {"talo", " ", "syttyi", " ", "tuleen", "."}},
        SpecialCase{"possessor_takes_on_next_to_it",
                    "Ombrix_SE",
                    {"minulla", " ", "kirja", " ", "on", "."},
                    1,
                    {},
                    1,
                    "minulla",
                    {},
                    "",
                    {"minulla", " ", "on", " ", "kirja", "."}},
        SpecialCase{"possessor_meilla_takes_oli_next_to_it",
                    "Ombrix_SE",
                    {"meill\xE4", " ", "koira", " ", "oli", "."},
                    1,
                    {},
                    1,
                    "meill\xE4",
                    {},
                    "",
                    {"meill\xE4", " ", "oli", " ", "koira", "."}},
        SpecialCase{"syttya_moves_after_its_subject",
                    "Ombrix_SE",
                    {"sytty\xE4", " ", "talo", " ", "tuleen", "."},
                    1,
                    {},
                    1,
                    "sytty\xE4",
                    {},
                    "",
                    {"talo", " ", "sytty\xE4", " ", "tuleen", "."}},
        SpecialCase{"negated_possessor_is_not_reordered",
                    "Ombrix_SE",
                    {"minulla", " ", "ei", " ", "ole", " ", "kirjaa", "."},
                    1,
                    {},
                    1,
                    "minulla",
                    {},
                    "",
                    {"minulla", " ", "ei", " ", "ole", " ", "kirjaa", "."}},
        SpecialCase{"ota_vastaan_stand_together",
                    "Ombrix_SE",
                    {"ota", " ", "kirja", " ", "vastaan", "."},
                    1,
                    {},
                    1,
                    "ota",
                    {},
                    "",
                    {"ota", " ", "vastaan", " ", "kirja", "."}},
        SpecialCase{"leading_hyphen_goes_to_the_word_before",
                    "Ombrix_SE",
                    {"yksi", " ", "-kaksi", "."},
                    3,
                    {"yksi", " "},
                    3,
                    "kaksi",
                    {"yksi-", " "},
                    "",
                    {"yksi", " ", "kaksi", "."}}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts "oy" on the last word slot of a full array. In the company name row "Ab" stands four slots
// after "Oy"; from slot 1999 that would be slot 2003, beyond the upper bound of 2000. The call has
// to take such a slot for an empty token and leave the word alone.
TEST(DriverSpecialTokens, LookAheadsPastTheArrayReadEmptyTokens) {
    TestEngine t;
    t.e.ModeString = "Ombrix_SE";
    // The same bounds as a run start gives the array, so the end tested here is the one a long
    // text can reach.
    t.e.SourceWords.reset(0, 2000);
    // Two slots before "oy", so a name part does stand next to it, but on the side before it.
    t.e.SourceWords.set(1997, "Nokia");
    t.e.SourceWords.set(1999, "oy");
    t.e.SourceWords.set(2000, " ");
    // The sentence ends exactly where the array does, so its length gives no earlier stop than the
    // array's own bound.
    t.e.SourceLast = 2000;
    t.e.SourceIndex = 1999;
    // Set by hand to the lower-cased token, as the call expects to find it.
    t.e.LookupKey = "oy";
    Handle_Special_Tokens(t.e);
    // No "Ab" can stand beyond the array: nothing is joined or stepped over.
    EXPECT_EQ(t.e.SourceIndex, 1999);
    // A join would have written a longer name into a source slot; the token still being "oy" shows
    // that this one was not used for it.
    EXPECT_EQ(t.e.SourceWords.get(1999), "oy");
    // Nothing was copied to the target either: the word is left for the ordinary translation.
    EXPECT_EQ(t.e.TargetIndex, 0);
}

} // namespace
} // namespace ombrix::testing

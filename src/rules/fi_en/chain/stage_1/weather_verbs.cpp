// A weather verb with no subject ("Sataa.", "Viime viikolla satoi.", "Sataa lunta."): Finnish
// says it with the verb alone, English with "it" ("It is raining.", "Last week it rained.", "It
// is snowing."). The rule runs at the verb's arrival, before the rules of the stage give a verb
// with no subject word its dictionary form.
#include "rules/fi_en/chain/stage_1/stage_1.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_1 {

using namespace std::literals;

namespace {

using namespace fien_rules;

/// A weather verb by its dictionary form (a group as the tokenizer joins it), the word after it
/// that makes it another weather ("sataa lunta": snow), and its English in the present and in
/// the past, stated and asked (the question clitic: "sataako", "satoiko").
struct WeatherVerb {
    std::string_view finnish;
    std::string_view object;
    std::string_view present, past;
    std::string_view present_question, past_question;
};
constexpr WeatherVerb kWeatherVerbs[] = {
    {"sataa lunta", "", "it is snowing", "it snowed", "is it snowing", "did it snow"},
    {"sataa", "lunta", "it is snowing", "it snowed", "is it snowing", "did it snow"},
    {"sataa", "", "it is raining", "it rained", "is it raining", "did it rain"},
    {"tuulla", "", "it is windy", "it was windy", "is it windy", "was it windy"},
    {"ukkostaa", "", "it is thundering", "it thundered", "is it thundering", "did it thunder"},
};

/// Conjunctions that open a clause of their own ("..., ett\xE4 sataa": "that it is raining").
constexpr WordList kClauseConjunctions = " ett\xE4 kun jos koska kuin mutta ";

/// Whether the verb's clause has no subject word before it: every slot before it is an adverb, a
/// phrase with its preposition or a consumed slot (a time or a place: "eilen", "viime viikolla",
/// "ulkona"), or a conjunction opening the clause stands right before the verb.
bool NoSubjectBefore(Engine& e) {
    if (e.SourceIndex > 2 && InWordsLower<kClauseConjunctions>(Src(e, e.SourceIndex - 2)) &&
        Src(e, e.SourceIndex - 1) == " ")
        return true;
    // The slots' codes in order, two characters a slot; a phrase with its case preposition
    // ("Pohjois-Suomessa": "in the north Finland", tagged "pr") is a place or a time too.
    const std::string& codes = e.ClassCodes;
    for (size_t k = 0; k + 1 < codes.size(); k += 2) {
        const int slot = static_cast<int>(k) + 1;
        if (codes.compare(k, 2, code::Adverbial) != 0 && codes.compare(k, 2, code::Consumed) != 0 &&
            !(codes.compare(k, 2, code::Noun) == 0 && Tag(e, slot) == tag::Prepositional))
            return false;
    }
    return true;
}

} // namespace

Flow Weather_Verb_Subject(Engine& e, Locals&) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    if (e.WordClass != cls::Verb || !e.PendingWord.empty() || e.Tense > 1 || !NoSubjectBefore(e))
        return Flow::GoOn;
    const std::string key = LCase(e.CurrentEntryKey);
    for (const WeatherVerb& v : kWeatherVerbs) {
        if (key != v.finnish) continue;
        // The verb with its object closes the clause: "sataa" before any other word is also the
        // number ("sataa kirjaa": a hundred books).
        const int last = v.object.empty() ? j : j + 2;
        if (!v.object.empty() && LCase(Src(e, j + 2)) != v.object) continue;
        if (last >= e.SourceLast || Src(e, last + 1) == " " || (last > j && Src(e, j + 1) != " ")) continue;
        // The question clitic on the verb's own source word ("Sataako?"), the word before "lunta"
        // in a group the tokenizer joined.
        const std::string& verb_word = j > 2 && PositionOf(v.finnish, ' ') > 0 ? Src(e, j - 2) : Src(e, j);
        // (The clitic's question gives the verb "did", or holds the verb for its subject.)
        const bool asked = Src(e, e.SourceLast) == "?" &&
                           (InWordsLower<" ko k\xF6 ">(Right(verb_word, 2)) || !e.HeldVerb.empty());
        const bool past = e.Tense == 1 || LowerCaseIs(Tgt(e, i), "did");
        SetTgt(e, i,
               std::string(past ? (asked ? v.past_question : v.past)
                                : (asked ? v.present_question : v.present)));
        e.HeldVerb.clear();
        MoveOn(e, last - j);
        return Emit(e, code::Verb);
    }
    return Flow::GoOn;
}

} // namespace ombrix::stage_1

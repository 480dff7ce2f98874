// The first segment of the inflection analysis: its entry (repeat guard, hyphen and negated
// passive rewrites), the first whole-word rules, the five blocks of suffix rules, and the hand-on
// to the second segment.
#include "rules/fi_en/inflection/segment_1/segment_1.h"

#include "core/rule_trace.h"
#include "rules/fi_en/inflection/finnish_inflection.h"
#include "rules/fi_en/inflection/surnames.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;

using inflection::Segment1Run;
using suffix_rules::Flow;

void Analyse_Finnish_Inflection_1(Engine& e) {
    rule_trace::InflectionSegment(e, 1);
    clear_fault();
    e.WordFound = 0;
    e.SubjectPlural = e.SavedPluralFlag;

    // The same key at the same slot was analysed already in this sentence. Nothing else of an
    // analysis is kept for a later word, though about half the analyses of running text are of a
    // word analysed before: an analysis reads the word's neighbours, the codes of the words before
    // it and the running values (tense, number, the pending preposition), and one that fails
    // leaves some of them changed, so the same word elsewhere may be translated otherwise.
    if (e.LastAnalysedWord == e.LookupKey && !e.CompoundReanalysis && e.TargetIndex == e.LastAnalysedIndex)
        return;
    e.LastAnalysedWord = e.LookupKey;
    e.LastAnalysedIndex = e.TargetIndex;
    e.InitialAnalysisWord = e.LookupKey;

    // A leading hyphen ("-talossa"): every hyphen goes, in the source word too.
    if (Left(e.LookupKey, 1) == "-") {
        e.LookupKey = Replace(e.LookupKey, "-", "");
        e.SourceWords.set(e.SourceIndex, e.LookupKey);
    }
    // After a negation word the passive stem in -deta is spelt -teta ("ei hoideta").
    if (suffix_rules::LastCode(e) == code::Negation &&
        suffix_rules::EndsIn(e.LookupKey, 4, " deta det\xE4 "_endings))
        e.LookupKey = Replace(e.LookupKey, "det", "tet");

    // "pelkäämään": to fear (the illative infinitive of a verb missing from the dictionary).
    if (e.LookupKey == "pelk\xE4\xE4m\xE4\xE4n"sv) {
        suffix_rules::WriteWord(e, "fear", cls::Verb);
        e.PendingWord = "to";
        return;
    }

    Segment1Run run;
    run.SavedKey = e.LookupKey;

    // A surname that looks inflected stays for the name handling.
    if (InList(inflection::kSurnamesLeftWhole, e.LookupKey)) return;

    run.NegationSlot = suffix_rules::FirstCode(e, code::Negation);

    if (inflection::Segment_1_Block_1(e, run) == Flow::Leave) return;
    if (inflection::Segment_1_Block_2(e, run) == Flow::Leave) return;
    if (inflection::Segment_1_Block_3(e, run) == Flow::Leave) return;
    if (inflection::Segment_1_Block_4(e, run) == Flow::Leave) return;
    if (inflection::Segment_1_Block_5(e, run) == Flow::Leave) return;

    Analyse_Finnish_Inflection_2(e);
}

} // namespace ombrix

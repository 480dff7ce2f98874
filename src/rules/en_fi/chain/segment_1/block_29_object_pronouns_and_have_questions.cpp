// Chain rules, twenty-ninth block: an object pronoun after a verb at the end of a clause, "joka"
// after a "09" word, "as" as "kun", codes of possessives, articles and be-forms ("is being":
// "tulee olemaan"), gerunds before their noun, the illative after a "to" entry, the entry key
// kept for the next word, and "onko" in yes/no questions with "have".
#include "data/look_up.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

struct Rewrite {
    std::string_view from;
    std::string_view to;
};

/// An English object pronoun after a verb and the Finnish form appended to the verb.
constexpr Rewrite kPronounObjects[] = {
    {"me", "minun"},      {"you", "sinun"},     {"us", "meit\xE4"},
    {"him", "h\xE4nt\xE4"}, {"her", "h\xE4nt\xE4"}, {"it", "sit\xE4"},
};

/// The noun after a word whose entry begins with "to ": its illative joined to the current slot
/// (mennä kouluun), the noun skipped. A next word that is no noun is only probed: the current
/// word keeps its own look-up state.
Flow Illative_After_To_Entry(Engine& e) {
    const std::string key = LCase(Src(e, e.SourceIndex + 2));
    const int found = Probe_Word_Class(e, key);
    if (found < 1 || found > 2) return Flow::GoOn;
    e.LookupKey = key;
    int cut = 0;
    std::string ending;
    Look_Up_Word(e, cut, ending);
    if (e.WordFound == 0) return Flow::GoOn;
    if (e.WordClass > cls::ProperNoun) {
        e.WordFound = 0;
        e.TargetIndex -= 1;
        return Flow::GoOn;
    }
    const int& i = e.TargetIndex;
    attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
    attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 5); });
    attempt([&] {
        TgtRef(e, i - 1) = Tgt(e, i - 1) + " " + Tgt(e, i) + Right(e.InflectionTable.get(5), 1) + "n";
    });
    e.TargetIndex -= 1;
    Move_Source(e, 2);
    EmitCode(e, code::Adverbial);
    return Flow::Leave;
}

} // namespace

Flow Apply_Object_Pronoun_And_Have_Question_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // help me.: "auttaa minun", the pronoun skipped.
    if (e.WordClass == cls::Verb && holds([&] { return Src(e, j + 3) != " "sv; })) {
        call.Work.clear();
        for (const Rewrite& r : kPronounObjects)
            if (holds([&] { return Src(e, j + 2) == r.from; })) call.Work = r.to;
        if (!call.Work.empty()) {
            attempt([&] { TgtRef(e, i) = Tgt(e, i) + " " + call.Work; });
            Move_Source(e, 2);
        }
    }

    if (CodesEndIn(e, code::Other) && e.WordClass == cls::Verb &&
        holds([&] { return Tgt(e, i - 2) == "ett\xE4"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "joka"; });
    if (CodesEndIn(e, code::Adjective) && e.WordClass == cls::Adjective &&
        holds([&] { return Tgt(e, i - 2) == "ilman"sv; }))
        SetCode(e, i - 2, code::Consumed);

    // "as" as "kun".
    if (holds([&] { return (word() == "as"sv) & (Src(e, j + 2) == "the"sv); })) {
        attempt([&] { TgtRef(e, i) = "kun"; });
        e.WordClass = cls::Adverbial;
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }
    if (CodesEndIn(e, code::Noun) && holds([&] { return word() == "kun"sv; })) {
        e.WordClass = cls::Adverbial;
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }
    if (CodesEndIn(e, code::Verb) && holds([&] { return word() == "as"sv; })) {
        e.WordClass = cls::Adverbial;
        attempt([&] { TgtRef(e, i) = "kun"; });
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }

    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass == cls::Verb && e.Tense == 1 &&
        e.PendingWord.empty())
        SetCode(e, i - 2, code::Noun);

    if (e.WordClass == cls::Possessive && holds([&] { return IsCapitalised(Src(e, j + 2)); })) {
        EmitCode(e, code::Possessive);
        return Flow::Leave;
    }

    // is being: "tulee olemaan", "being" skipped.
    if (e.WordClass == cls::Auxiliary &&
        holds([&] { return InWords<" is are ">(word()) & (Src(e, j + 2) == "being"sv); })) {
        attempt([&] { TgtRef(e, i) = "tulee olemaan"; });
        e.WordClass = cls::Other;
        Move_Source(e, 2);
    }
    if (e.WordClass == cls::Article) {
        EmitCode(e, code::Article);
        return Flow::Leave;
    }
    if (e.WordClass == cls::Auxiliary && holds([&] { return InWords<" is are ">(word()); })) {
        EmitCode(e, code::Auxiliary);
        return Flow::Leave;
    }

    // A sentence-initial gerund.
    if (i == 1 && holds([&] { return (LastChars(word(), 5) == "minen"sv) & (LastChars(Src(e, j), 3) == "ing"sv); })) {
        e.ClassCodes = code::Noun;
        return Flow::Leave;
    }

    // A gerund before a noun or adjective takes the article code; a genitive -misen its base form.
    if (CodesEndIn(e, code::Noun) && (e.WordClass == cls::Noun || e.WordClass == cls::Adjective) && i > 3) {
        if (holds([&] { return (Tag(e, i - 2) == tag::None) & (LastChars(Tgt(e, i - 2), 5) == "minen"sv); }))
            SetCode(e, i - 2, code::Article);
        if (holds([&] { return LastChars(Tgt(e, i - 2), 5) == "misen"sv; })) {
            SetCode(e, i - 2, code::Article);
            SetTag(e, i - 2, tag::None);
            attempt([&] { e.GenitiveMarks[i - 2] = 0; });
            attempt([&] { TgtRef(e, i - 2) = Replace(Tgt(e, i - 2), "misen", "minen"); });
        }
        if (holds(
                [&] { return (Tag(e, i - 2) == tag::None) & (LastChars(Tgt(e, i - 2), 7) == "miseksi"sv); }))
            SetCode(e, i - 2, code::Article);
    }

    if (e.WordClass == cls::Other && FirstChars(e.CurrentEntryKey, 3) == "to "sv &&
        holds([&] { return Src(e, j + 1) == " "sv; }) && Illative_After_To_Entry(e) == Flow::Leave)
        return Flow::Leave;

    e.PreviousEntryKey = e.CurrentEntryKey;

    // Does he have ...?: "onko".
    if (holds([&] {
            return InWordsLower<" do does ">(Src(e, j)) & (Src(e, e.SourceLast) == "?"sv) &
                   ((Src(e, j + 4) == "have"sv) | ((Src(e, j + 2) == "the"sv) & (Src(e, j + 6) == "have"sv)));
        })) {
        attempt([&] { TgtRef(e, i) = "onko"; });
        EmitCode(e, code::Adverbial);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

// Chain rules, twenty-first block: the Finnish verb form the English verb asks for (the past, a
// participle, the third person singular, the past perfect after "had"), -massa/-m\xE4ss\xE4 for an
// English -ing form, and a separator slot that repeats its word.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

void First_Word_Form(Engine& e, int k) {
    std::string& word = TgtRef(e, e.TargetIndex);
    e.ExtraText.clear();
    const int p = PositionOf(word, ' ');
    if (p > 0) {
        e.ExtraText = " " + Mid(word, p + 1);
        word = Left(word, p - 1);
    }
    Fill(e, kVerbParts, word);
    assign(word, [&] { return Table_Form(e, word, k) + e.ExtraText; });
}

namespace {

/// The characters of `token` after its first blank ("" when it has none).
std::string After_First_Blank(std::string_view token) {
    const int p = PositionOf(token, ' ');
    return p > 0 ? Mid(token, p + 1) : std::string{};
}

} // namespace

Flow Apply_Verb_Form_From_Tense_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // The simple past.
    if (e.WordClass == cls::Verb && e.Tense == 1) {
        attempt([&] { First_Word_Form(e, 2); });
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // After an adverb in -sti: the participle.
    if (CodesEndIn(e, code::Adjective) && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 3) == "sti"sv; })) {
        attempt([&] { First_Word_Form(e, 3); });
        e.WordClass = cls::Adjective;
        e.Tense = 0;
    }

    // The passive participle; after a participle and "ja"/"tai"/"vai" it is complete.
    if (i > 2 && e.WordClass == cls::Verb && e.Tense == 3) {
        attempt([&] { First_Word_Form(e, 3); });
        e.WordClass = cls::Adjective;
        e.Tense = 0;
        if (CodesEndIn(e, Seq<code::Adjective, code::Adverbial>) &&
            holds([&] { return InWords<" ja tai vai ">(Tgt(e, i - 2)); })) {
            EmitCode(e, code::Adjective);
            return Flow::Leave;
        }
    }

    // The third person singular present: a single last letter of the ending doubled (tulee).
    if (e.WordClass == cls::Verb && e.PluralFlag == 1) {
        attempt([&] {
            std::string& w = TgtRef(e, i);
            e.ExtraText.clear();
            const int p = PositionOf(w, ' ');
            if (p > 0) {
                e.ExtraText = " " + Mid(w, p + 1);
                w = Left(w, p - 1);
            }
            Fill(e, kVerbParts, w);
        });
        const std::string ending = e.InflectionTable.get(1);
        if (Len(ending) == 1 || (Len(ending) > 1 && Right(ending, 1) != Mid(ending, Len(ending) - 1, 1)))
            e.InflectionTable.set(1, ending + Right(ending, 1));
        attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 1) + e.ExtraText; });
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // After "had": the past perfect (oli tehnyt).
    if (i > 2 && e.PreviousWordClass == cls::Auxiliary && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return Tgt(e, i - 2) == "had"sv; })) {
        attempt([&] { First_Word_Form(e, 4); });
        EmitCode(e, code::Verb);
        attempt([&] { TgtRef(e, i - 2) = "oli"; });
        return Flow::Leave;
    }

    // An -ing form rendered by a -minen noun: -massa/-m\xE4ss\xE4 after a be-form or before a number,
    // a case preposition or an article.
    if (j > 4 && holds([&] {
            return (PositionOf(word(), ' ') == 0) & (LastChars(word(), 5) == "minen"sv) & (word() != "ihminen"sv) &
                   (LastChars(Src(e, j), 3) == "ing"sv);
        })) {
        if (CodesEndIn(e, Seq<code::Auxiliary, code::Adverbial>))
            attempt([&] { e.SourceWords[j - 2] = Src(e, j - 4); });
        attempt([&] {
            call.Work = After_First_Blank(Src(e, j - 2));
            if (call.Work.empty()) call.Work = After_First_Blank(Src(e, j - 4));
            if (call.Work.empty()) call.Work = Src(e, j - 4);
        });
        if (holds([&] {
                // The token is read for its fault; the tests after it are pure, so the first that
                // holds answers.
                const std::string& next = Src(e, j + 2);
                return InWords<" be been is are am was were ">(call.Work) || IsNumberWord(e, next) ||
                       IsCasePreposition(e, next) || InWords<" a an the ">(next);
            })) {
            attempt([&] { TgtRef(e, i) = Replace(Tgt(e, i), "minen", Inessive_Ending(Tgt(e, i))); });
            EmitCode(e, code::Verb);
            e.IngFlag = 1;
            SetTag(e, i, tag::IngClause);
            return Flow::Leave;
        }
    }

    // An -ing form after a plural subject: -massa/-m\xE4ss\xE4 on the verb's stem.
    if (i > 2 && e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0 && e.WordClass == cls::Verb &&
        e.Tense == 0 && holds([&] { return LastChars(Src(e, j), 3) == "ing"sv; })) {
        attempt([&] { Fill(e, kVerbParts, TgtRef(e, i)); });
        e.ExtraText = LastChars(e.InflectionTable.get(1), 1) == "a"sv ? "massa" : "m\xE4ss\xE4";
        if (holds([&] { return (LastChars(word(), 3) == "lla"sv) | (LastChars(word(), 3) == "ll\xE4"sv); })) {
            attempt([&] { TgtRef(e, i) = Left(Tgt(e, i), Len(Tgt(e, i)) - 2) + "e"; });
            e.InflectionCut = 0;
        }
        attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 1) + e.ExtraText; });
        EmitCode(e, code::Verb);
        e.IngFlag = 1;
        return Flow::Leave;
    }

    // A separator slot that repeats its word becomes a blank.
    if (i > 2 && holds([&] { return Tgt(e, i - 1) == word(); })) attempt([&] { TgtRef(e, i - 1) = " "; });
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

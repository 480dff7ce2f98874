// The search over the ending rules of the grammar tables that rebuilds a Finnish dictionary form
// from an inflected stem, shared by the verb and the noun base-form look-ups.
#include "data/look_up.h"
#include "rules/common/base_forms/base_form_rules.h"

namespace ombrix::base_forms {

bool Reduce_Key(Engine& e, int Cut, const std::string& Ending) {
    if (Cut > 0) {
        if (InStr(Right(e.LookupKey, Cut), " ") > 0) return false;
        // A cut longer than the key fails as a statement: the key stays whole.
        assign(e.LookupKey, [&] { return Left(e.LookupKey, Len(e.LookupKey) - Cut); });
    }
    e.LookupKey += Ending;
    return true;
}

namespace {

/// A candidate is worth a look-up only when the user word pairs or the loaded dictionary bucket
/// have a line for it; the bucket is that of the latest look-up, never loaded here.
bool Candidate_Listed(Engine& e, const std::string& candidate) {
    return Find_User_Pair_Line(e, candidate) > 0 || word_stage::InBucket(e, candidate + ";");
}

/// A verb search takes verbs only; a noun search takes no verb, and no adjective reading of a
/// capitalised word inside the sentence (a name).
bool Accepts(Engine& e, RuleSearch kind) {
    if (kind == RuleSearch::Verb) return e.WordClass == 3;
    if (e.WordClass == 3) return false;
    return !(e.WordClass == 5 && e.TargetIndex > 2 && IsCapitalised(Token(e)));
}

/// The replacement of the rule whose tail ends just before position `from`: the text after the
/// next "#" up to the next "/" ("" when no "/" follows).
std::string Replacement_At(const std::string& rules, int from) {
    const int hash = InStr(from, rules, "#");
    const int slash = InStr(from, rules, "/");
    if (slash == 0 || hash == 0 || slash < hash) return {};
    return Mid(rules, hash + 1, slash - hash - 1);
}

} // namespace

SearchEnd Search_Ending_Rules(Engine& e, const std::string& rules, const std::string& reduced,
                              TailRange range, RuleSearch kind) {
    const int length = Len(reduced);
    for (int n = range.lo; n <= range.hi; ++n) {
        // A noun's tails stop at a word group's blank, counted from the key's start.
        if (kind == RuleSearch::Noun && Mid(reduced, n, 1) == " ") return SearchEnd::BlankInKey;
        const std::string rule_head = "/" + Right(reduced, n) + "#";
        int from = 1;
        for (;;) {
            const int at = InStr(from, rules, rule_head);
            if (kind == RuleSearch::Verb) DoEvents(e);
            if (at == 0) break;
            from = at + 2;
            // A noun tail as long as the key or longer keeps the whole key before the replacement.
            const std::string stem =
                kind == RuleSearch::Noun && length <= n ? reduced : Left(reduced, length - n);
            e.LookupKey = stem + Replacement_At(rules, from);
            if (Candidate_Listed(e, e.LookupKey)) LookUp(e, 0);
            if (Found(e) && !Accepts(e, kind)) Withdraw(e);
            if (kind == RuleSearch::Verb || !Found(e)) e.LookupKey = reduced;
            if (Found(e)) return SearchEnd::Accepted;
        }
    }
    return SearchEnd::NoneAccepted;
}

} // namespace ombrix::base_forms

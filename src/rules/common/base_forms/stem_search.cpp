// The search over the ending rules of the grammar tables that rebuilds a Finnish dictionary form
// from an inflected stem, shared by the verb and the noun base-form look-ups.
#include "core/do_events.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/common/base_forms/headword_reach.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <memory>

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

std::string Replacement_At(const std::string& rules, int from) {
    const int hash = InStr(from, rules, "#");
    const int slash = InStr(from, rules, "/");
    if (slash == 0 || hash == 0 || slash < hash) return {};
    return Mid(rules, hash + 1, slash - hash - 1);
}

RuleIndex::RuleIndex(const std::string& rules) : text_(rules) {
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i] != '/') continue;
        const size_t end = rules.find_first_of("/#", i + 1);
        if (end == std::string::npos || rules[end] != '#') continue;
        // The search stops at `i` + 1 (1-based) and reads the replacement from two further on.
        const std::string tail = rules.substr(i + 1, end - i - 1);
        if (tail.empty())
            empty_tail_ = true;
        else
            tails_.Set(EndingBloom::BitOf(tail));
        by_tail_[tail].push_back(Replacement_At(rules, static_cast<int>(i) + 3));
    }
}

const std::vector<std::string>* RuleIndex::Rules_Of(std::string_view tail) const {
    // A tail whose bit is not set is no tail of a rule: the map is not asked.
    if (tail.empty() ? !empty_tail_ : !tails_.Has(EndingBloom::BitOf(tail))) return nullptr;
    const auto it = by_tail_.find(tail);
    return it == by_tail_.end() ? nullptr : &it->second;
}

namespace {

/// A candidate is worth a look-up only when the user word pairs or the dictionary have a line for
/// it. The dictionary is asked in the candidate's own bucket ("mennä" from "kävi"), through the
/// headword index, so a miss loads nothing; the look-up of a hit loads the bucket itself. A
/// candidate whose stem no headword begins with (`unheaded`) is not asked of the dictionary.
bool Candidate_Listed(Engine& e, const std::string& candidate, bool unheaded) {
    return Find_User_Pair_Line(e, candidate) > 0 || (!unheaded && Is_Dictionary_Headword(e, candidate));
}

/// The replacement of a verb rule in the vowel harmony of the stem it follows, when the two
/// differ: the last of a, o, u, ä, ö, y in the stem decides, and a stem with none of them is
/// front. The rules are gathered from the dictionary's own forms, so a rule that few verbs of one
/// harmony give ("kse#stä" of piestä) stands without its twin ("kse#sta" of juosta). Empty when
/// the replacement already agrees or has no vowel that switches.
std::string Replacement_In_Stem_Harmony(std::string_view stem, const std::string& replacement) {
    const auto back = [](char c) { return c == 'a' || c == 'o' || c == 'u'; };
    const auto front = [](char c) { return c == '\xE4' || c == '\xF6' || c == 'y'; };
    bool stem_back = false;
    for (size_t i = stem.size(); i-- > 0;) {
        if (back(stem[i])) stem_back = true;
        if (back(stem[i]) || front(stem[i])) break;
    }
    const bool has_back = std::any_of(replacement.begin(), replacement.end(), back);
    const bool has_front = std::any_of(replacement.begin(), replacement.end(), front);
    if (stem_back ? !has_front || has_back : !has_back) return {};
    return Switch_Vowel_Harmony(replacement);
}

/// The tail holds "/" or "#", the marks of the rule string.
bool Holds_Rule_Mark(std::string_view tail) {
    return std::any_of(tail.begin(), tail.end(), [](char c) { return c == '/' || c == '#'; });
}

/// A verb search takes verbs only; a noun search takes no verb, no adverb (an adverb takes no
/// case ending: "joen" is the genitive of "joki", never "jo" with an ending), and no adjective
/// reading of a capitalised word inside the sentence (a name).
bool Accepts(Engine& e, RuleSearch kind) {
    if (kind == RuleSearch::Verb) return e.WordClass == cls::Verb;
    if (e.WordClass == cls::Verb || e.WordClass == cls::Adverbial) return false;
    return !(e.WordClass == cls::Adjective && e.TargetIndex > 2 && IsCapitalised(Token(e)));
}

/// The index of an ending-rule string, built on its first use. An index is kept per string
/// object and checked against the string's text on every use, so a table that is loaded again
/// or changed gets a fresh index.
std::shared_ptr<const RuleIndex> Index_Of(const std::string& rules) {
    struct Cached {
        const std::string* source;
        std::shared_ptr<const RuleIndex> index;
    };
    thread_local std::vector<Cached> cache;
    for (Cached& c : cache) {
        if (c.source != &rules) continue;
        if (c.index->Text() != rules) c.index = std::make_shared<const RuleIndex>(rules);
        return c.index;
    }
    if (cache.size() >= 64) cache.clear();
    cache.push_back({&rules, std::make_shared<const RuleIndex>(rules)});
    return cache.back().index;
}

} // namespace

namespace {

/// A search's place among the searches of the run that listed no candidate: its text, rule string
/// (the table slot, whose text stays the same through a run), kind and tails, and the dictionary
/// asked.
std::string Unlisted_Search_Key(const Engine& e, const std::string& rules, const std::string& reduced,
                                TailRange range, RuleSearch kind) {
    std::string key = reduced;
    key += '\0';
    const std::uintptr_t where = reinterpret_cast<std::uintptr_t>(&rules);
    key.append(reinterpret_cast<const char*>(&where), sizeof where);
    key += static_cast<char>(kind);
    key += static_cast<char>(range.lo);
    key += static_cast<char>(range.hi);
    key += Finnish_Mode(e.ModeString) ? 'S' : 'E';
    return key;
}

/// The searches kept in one run: enough for a long text's words, emptied when it grows past that.
constexpr size_t kMostUnlistedSearches = 1 << 16;

} // namespace

SearchEnd Search_Ending_Rules(Engine& e, const std::string& rules, const std::string& reduced,
                              TailRange range, RuleSearch kind) {
    // A search made before in this run that listed no candidate lists none again: the candidates
    // are built from the same text and rules and asked of the same dictionary and the same user
    // word pairs (a run reads them before its sentences). It then made no look-up, so what it did
    // is its yields and the key set back; the search that starts with a find standing is not
    // answered so.
    UnlistedSearches& unlisted = e.Unlisted;
    const bool keeps = e.FixedListsRun != 0 && !Found(e);
    std::string kept_as;
    if (keeps) {
        if (unlisted.Run != e.FixedListsRun || unlisted.Searches.size() >= kMostUnlistedSearches) {
            unlisted.Run = e.FixedListsRun;
            unlisted.Searches.clear();
        }
        kept_as = Unlisted_Search_Key(e, rules, reduced, range, kind);
        const auto it = unlisted.Searches.find(kept_as);
        if (it != unlisted.Searches.end()) {
            for (int n = 0; n < it->second.yields; ++n)
                DoEvents(e);
            if (it->second.key_set) e.LookupKey = reduced;
            return static_cast<SearchEnd>(it->second.end);
        }
    }
    // What this search does, to be kept when it lists no candidate.
    int yields = 0;
    bool key_set = false;
    bool listed_any = false;
    bool faulted = false;
    const auto yield = [&] {
        ++yields;
        DoEvents(e);
    };
    const auto finish = [&](SearchEnd end) {
        if (keeps && !listed_any && !faulted)
            unlisted.Searches.emplace(std::move(kept_as), UnlistedSearches::Done{yields, key_set, static_cast<std::uint8_t>(end)});
        return end;
    };

    const int length = Len(reduced);
    const std::shared_ptr<const RuleIndex> index = Index_Of(rules);
    // A verb form of three letters is a monosyllabic verb's (vei, söi, sai): its longer tails go
    // first, since a one-letter tail leaves a two-letter stem that another verb may continue
    // ("ve" + "tää" makes vetää of vei, whose past is veti).
    const bool longest_first = kind == RuleSearch::Verb && length == 3;
    // Every candidate begins with a stem cut from `reduced`: one of three characters or more that
    // is longer than the headwords' reach into `reduced` is no headword in either harmony.
    const int reach = Headword_Reach(e, reduced);
    const auto unheaded = [&](size_t stem_length) {
        return reach >= 0 && stem_length >= 3 && stem_length > static_cast<size_t>(reach);
    };
    for (int k = 0; k <= range.hi - range.lo; ++k) {
        const int n = longest_first ? range.hi - k : range.lo + k;
        // A noun's tails stop at a word group's blank, counted from the key's start.
        // (Character n of the key, as Mid(reduced, n, 1) reads it: none past the end.)
        if (kind == RuleSearch::Noun && static_cast<size_t>(n) <= reduced.size() && reduced[n - 1] == ' ')
            return finish(SearchEnd::BlankInKey);
        const std::string_view tail = LastChars(reduced, n);
        // One rule of the tail: its candidate, looked up when listed; true when it is accepted.
        auto try_rule = [&](const std::string& replacement) {
            // A noun tail as long as the key or longer keeps the whole key before the replacement.
            const bool whole = kind == RuleSearch::Noun && length <= n;
            // A stem past the reach, with no user word pairs: the candidate is listed in neither
            // harmony, so it is not built; the key is left as after a candidate not listed.
            key_set = true;
            if ((whole || length - n >= 0) && (kind == RuleSearch::Verb || !Found(e)) &&
                e.TextParts.get(2).empty() && unheaded(whole ? reduced.size() : static_cast<size_t>(length - n))) {
                if (Found(e) && !Accepts(e, kind)) Withdraw(e);
                e.LookupKey = reduced;
                return Found(e);
            }
            if (whole) {
                e.LookupKey = reduced;
            } else if (length - n >= 0) {
                e.LookupKey.assign(reduced, 0, static_cast<size_t>(length - n));
            } else {
                faulted = true;
                e.LookupKey = Left(reduced, length - n); // faults as the cut always did
            }
            const size_t stem_length = e.LookupKey.size();
            e.LookupKey += replacement;
            // The stem is the beginning of `reduced` (a cut that faulted kept the key whole).
            const bool no_head = stem_length <= reduced.size() && unheaded(stem_length);
            bool listed = Candidate_Listed(e, e.LookupKey, no_head);
            if (!listed && kind == RuleSearch::Verb) {
                // The same rule in the stem's vowel harmony.
                const std::string_view stem = std::string_view(e.LookupKey).substr(0, stem_length);
                const std::string other = Replacement_In_Stem_Harmony(stem, replacement);
                if (!other.empty()) {
                    e.LookupKey.resize(stem_length);
                    e.LookupKey += other;
                    listed = Candidate_Listed(e, e.LookupKey, no_head);
                }
            }
            if (listed) {
                listed_any = true;
                LookUp(e, 0);
            }
            if (Found(e) && !Accepts(e, kind)) Withdraw(e);
            if (kind == RuleSearch::Verb || !Found(e)) e.LookupKey = reduced;
            return Found(e);
        };
        if (!Holds_Rule_Mark(tail)) {
            // Through the index; a verb search yields once per rule and once for the search that
            // finds no further one, as the string search does.
            if (const std::vector<std::string>* replacements = index->Rules_Of(tail)) {
                for (const std::string& replacement : *replacements) {
                    if (kind == RuleSearch::Verb) yield();
                    if (try_rule(replacement)) return finish(SearchEnd::Accepted);
                }
            }
            if (kind == RuleSearch::Verb) yield();
            continue;
        }
        // A tail holding a rule mark: the plain search of the string.
        const std::string rule_head = "/" + std::string(tail) + "#";
        int from = 1;
        for (;;) {
            const int at = InStr(from, rules, rule_head);
            if (kind == RuleSearch::Verb) yield();
            if (at == 0) break;
            from = at + 2;
            if (try_rule(Replacement_At(rules, from))) return finish(SearchEnd::Accepted);
        }
    }
    return finish(SearchEnd::NoneAccepted);
}

} // namespace ombrix::base_forms

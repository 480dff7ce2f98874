// Abbreviations and acronyms in both directions: listed ones expanded, unlisted ones in
// capitals, a word ending in a digit passed through; for an English target a Finnish case ending
// after a colon ("EU:ssa", "YK:n") becomes a held-back preposition or a genitive mark.
#include "rules/common/analysers_fi/abbreviations.h"
#include "rules/common/analysers_fi/late_rules.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <unordered_map>

namespace ombrix {

using namespace std::literals;

using namespace late_rules;
using abbreviations::Abbreviation;
using abbreviations::ColonEnding;
using abbreviations::Writes;

namespace {

/// The listed rows by key, with the range of the keys' lengths.
struct AbbreviationIndex {
    std::unordered_map<std::string_view, const Abbreviation*> rows;
    size_t shortest = std::string_view::npos;
    size_t longest = 0;
};

/// The listed row of `key`, nullptr when it is not listed.
const Abbreviation* Listed(const std::string& key) {
    static const AbbreviationIndex index = [] {
        AbbreviationIndex m;
        for (const Abbreviation& a : abbreviations::kAbbreviations) {
            m.rows.emplace(a.key, &a);
            m.shortest = std::min(m.shortest, a.key.size());
            m.longest = std::max(m.longest, a.key.size());
        }
        return m;
    }();
    // Most words are longer than every listed key: those are not hashed.
    if (key.size() < index.shortest || key.size() > index.longest) return nullptr;
    const auto it = index.rows.find(key);
    return it == index.rows.end() ? nullptr : it->second;
}

/// Cuts each ending of `endings` that the key ends in, in order (a later one may act on what an
/// earlier one left); answers the length of the last cut, 0 when none acted.
int Cut_Colon_Endings(Engine& e, std::span<const ColonEnding> endings, int cut_count) {
    std::string& key = e.LookupKey;
    for (const ColonEnding& c : endings) {
        if (Found(e) || Right(key, c.length) != c.ending) continue;
        key = CutRight(key, c.length);
        if (!c.preposition.empty()) e.PendingWord = std::string(c.preposition);
        if (c.genitive) e.GenitiveMarks.set(e.TargetIndex + 1, 1);
        cut_count = c.length;
    }
    return cut_count;
}

} // namespace

void Translate_Finnish_Abbreviation(Engine& e) {
    clear_fault();
    std::string& key = e.LookupKey;

    // a closing bracket goes to the separator after the word; the separator's own mark (the
    // sentence's full stop) stays after it
    if (LastChars(key, 1) == ")"sv) {
        attempt([&] {
            e.SourceWords[e.SourceIndex] = CutRight(e.SourceWords[e.SourceIndex], 1);
            key = LCase(e.SourceWords[e.SourceIndex]);
            const std::string separator = e.SourceWords[e.SourceIndex + 1];
            e.SourceWords[e.SourceIndex + 1] = Trim(separator).empty() ? ") " : ")" + separator;
        });
    }
    int CutCount = 0;
    // "tyksin", the hospital's genitive written without its colon
    if (key == "tyksin"sv) key = Replace(key, "i", ":");

    // colon case endings, for an English target
    if (TargetIsEnglish(e) && key.find(':') != std::string::npos) {
        if (Len(key) > 5) CutCount = Cut_Colon_Endings(e, abbreviations::kLongColonEndings, CutCount);
        if (Len(key) > 3) CutCount = Cut_Colon_Endings(e, abbreviations::kShortColonEndings, CutCount);
        if (CutCount > 0)
            attempt([&] { e.SourceWords[e.SourceIndex] = CutRight(e.SourceWords[e.SourceIndex], CutCount); });
    }

    // a word ending in a digit: in capitals, after its preposition
    if (EndsInDigit(key)) {
        Write(e, e.PendingWord.empty() ? UCase(key) : e.PendingWord + " " + UCase(key), cls::Other);
        return;
    }
    // "EVA", the business forum
    if (!Found(e) && holds([&] { return FirstChars(Token(e), 3) == "EVA"sv; })) {
        Write(e, "Finnish Business and Policy Forum", cls::ProperNoun);
        if (LastChars(key, 1) == "n"sv) MarkGenitive(e);
        return;
    }

    const Abbreviation* listed = Listed(key);
    // In English text a listed key is an abbreviation only when typed in capitals: "who" and
    // "me" are pronouns there ("GPs" and "NI" are taken).
    if (listed && !TargetIsEnglish(e) && !holds([&] {
            const std::string lead = Left(Token(e), 2);
            return Len(lead) == 2 && lead == UCase(lead) && lead != LCase(lead);
        }))
        listed = nullptr;
    // an unlisted word in the genitive or with a preposition: in capitals
    if (!listed && !Found(e) &&
        (holds([&] { return e.GenitiveMarks[e.TargetIndex + 1] > 0; }) || !e.PendingWord.empty())) {
        Write(e, UCase(key), cls::ProperNoun);
        return;
    }
    // a listed abbreviation: its expansion
    if (listed && !Found(e)) {
        std::string text;
        switch (listed->writes) {
        case Writes::Capitals:
            text = UCase(key);
            break;
        case Writes::Expansion:
            if (listed->initial == 0 ||
                holds([&] { return FirstChars(Token(e), 1) == std::string(1, listed->initial); }))
                text = std::string(listed->text);
            break;
        case Writes::Nothing:
            break;
        }
        if (!text.empty()) {
            Write(e, text, cls::ProperNoun);
            if (listed->genitive) MarkGenitive(e);
            if (listed->plural_noun) {
                e.WordClass = cls::Noun;
                e.PluralFlag = 1;
            }
            return;
        }
    }
    // an unlisted word in capitals whose colon ending said nothing more
    std::string typed;
    if (CutCount > 0 && !Found(e) && assign(typed, [&] { return Token(e); }) && typed == UCase(typed))
        Write(e, typed, cls::ProperNoun);
}

} // namespace ombrix

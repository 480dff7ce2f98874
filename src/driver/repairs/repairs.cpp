// Final repairs of a joined, translated sentence: general clean-up, the target language's fixed
// corrections and the closing repairs for both directions.
#include "driver/repairs/repairs.h"

#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"
#include "driver/driver.h"
#include "driver/repairs/repairs_english_rows_1.h"
#include "driver/repairs/repairs_english_rows_2.h"
#include "driver/repairs/repairs_english_rows_3.h"
#include "driver/repairs/repairs_english_rows_4.h"
#include "driver/repairs/repairs_english_rows_5.h"
#include "driver/repairs/repairs_english_rows_6.h"
#include "driver/repairs/repairs_finnish_rows.h"
#include "driver/repairs/repairs_row.h"
#include "driver/slot_access.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "rules/fi_en/helpers/question_words.h"
#include "rules/vocabulary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace ombrix {

using driver::ReplaceInPlace;

void Apply_Correction_Rows(std::string& sentence, std::span<const CorrectionRow> rows) {
    for (const CorrectionRow& row : rows) {
        // Most rows do not occur; testing first spares a copy of the sentence per row.
        if (sentence.find(row.find) == std::string::npos) continue;
        sentence = row.match == Match::WholeWords ? ReplaceWords(sentence, row.find, row.replacement)
                                                  : Replace(sentence, row.find, row.replacement);
    }
}

namespace {

// A row can change the sentence only where its find text occurs in it, and then every three
// characters of the find text occur in it too. Each row is keyed by two such triples of its find
// text, chosen once; the sentence's triples are marked in a small bit table, and a row is
// searched for only when both its triples are marked (a row whose find text is under three
// characters when the sentence holds its characters). The rows are found from the sentence's
// triples through an index of their first triple, not by testing every row. After a row changes
// the sentence its triples are marked too, so a row still sees what the rows before it wrote.
constexpr uint32_t kNoKey = 0xFFFFFFFF;
constexpr uint32_t kTableBits = 8192;

/// The hash of three characters read as one number, the first the highest.
uint32_t HashOfTriple(uint32_t v) {
    return (v * 2654435761u) >> 19; // 13 bits
}
uint32_t TripleHash(const char* p) {
    return HashOfTriple(static_cast<uint32_t>(static_cast<unsigned char>(p[0])) << 16 |
                        static_cast<uint32_t>(static_cast<unsigned char>(p[1])) << 8 |
                        static_cast<unsigned char>(p[2]));
}

class TripleTable {
  public:
    /// Marks hash `h`; answers whether it was unmarked.
    bool Add(uint32_t h) {
        uint64_t& word = bits_[h >> 6];
        const uint64_t bit = uint64_t{1} << (h & 63);
        if (word & bit) return false;
        word |= bit;
        return true;
    }
    bool Has(uint32_t h) const { return (bits_[h >> 6] >> (h & 63)) & 1; }

  private:
    std::array<uint64_t, kTableBits / 64> bits_{};
};

} // namespace

KeyedCorrectionRows::KeyedCorrectionRows(std::initializer_list<std::span<const CorrectionRow>> lists) {
    size_t count = 0;
    for (const auto& list : lists)
        count += list.size();
    rows_.reserve(count);
    for (const auto& list : lists)
        for (const CorrectionRow& row : list)
            rows_.push_back(&row);
    // The two triples of each find text that the fewest rows share, preferring triples without a
    // blank.
    std::vector<int> shared(kTableBits, 0);
    for (const CorrectionRow* row : rows_)
        for (size_t k = 0; k + 3 <= row->find.size(); ++k)
            ++shared[TripleHash(row->find.data() + k)];
    std::vector<uint32_t> first(rows_.size(), kNoKey);
    second_.assign(rows_.size(), kNoKey);
    for (size_t r = 0; r < rows_.size(); ++r) {
        const std::string_view find = rows_[r]->find;
        long first_score = 0, second_score = 0;
        for (size_t k = 0; k + 3 <= find.size(); ++k) {
            const uint32_t h = TripleHash(find.data() + k);
            const bool blank = find[k] == ' ' || find[k + 1] == ' ' || find[k + 2] == ' ';
            const long score = shared[h] + (blank ? 100000 : 0);
            if (h == first[r] || h == second_[r]) continue;
            if (first[r] == kNoKey || score < first_score) {
                second_[r] = first[r];
                second_score = first_score;
                first[r] = h;
                first_score = score;
            } else if (second_[r] == kNoKey || score < second_score) {
                second_[r] = h;
                second_score = score;
            }
        }
    }
    starts_.assign(kTableBits + 1, 0);
    for (size_t r = 0; r < rows_.size(); ++r) {
        if (first[r] == kNoKey)
            unkeyed_.push_back(static_cast<uint32_t>(r));
        else
            ++starts_[first[r] + 1];
    }
    for (size_t h = 0; h < kTableBits; ++h)
        starts_[h + 1] += starts_[h];
    keyed_.resize(starts_[kTableBits]);
    std::vector<uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (size_t r = 0; r < rows_.size(); ++r)
        if (first[r] != kNoKey) keyed_[next[first[r]]++] = static_cast<uint32_t>(r);
}

void KeyedCorrectionRows::Apply(std::string& sentence) const {
    TripleTable present;
    // The rows from `from` on that may match the sentence as it stands, one bit each. The words
    // stay with the thread from one sentence to the next (the lists are shared by every engine).
    thread_local std::vector<uint64_t> candidates;
    candidates.assign((rows_.size() + 63) / 64, 0);
    size_t from = 0;
    // The bytes the sentence holds: a row of under three characters can occur only where each of
    // its characters does.
    CharSet held;
    // A sentence that a row changed is marked on top of what its text before marked: a triple,
    // a byte or a row kept from the text before is one more row searched for, never one missed,
    // and a triple marked already adds no row again.
    const auto mark = [&] {
        const auto add = [&](uint32_t r) {
            if (r >= from) candidates[r >> 6] |= uint64_t{1} << (r & 63);
        };
        // The bytes are noted as the triples are read; the last two start no triple.
        const size_t tail = sentence.size() < 3 ? 0 : sentence.size() - 2;
        held.Add(std::string_view(sentence).substr(tail));
        // The triple at k is the one before it moved on by one character.
        const auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(sentence[k])); };
        uint32_t triple = sentence.size() < 3 ? 0 : byte(0) << 8 | byte(1);
        for (size_t k = 0; k + 3 <= sentence.size(); ++k) {
            held.Add(sentence[k]);
            triple = (triple << 8 | byte(k + 2)) & 0xFFFFFF;
            const uint32_t h = HashOfTriple(triple);
            if (!present.Add(h)) continue;
            for (uint32_t i = starts_[h]; i < starts_[h + 1]; ++i)
                add(keyed_[i]);
        }
        for (const uint32_t r : unkeyed_)
            if (held.HoldsAll(rows_[r]->find)) add(r);
    };
    mark();
    for (size_t word = 0; word < candidates.size(); ++word) {
        while (candidates[word] != 0) {
            const size_t r = word * 64 + static_cast<size_t>(__builtin_ctzll(candidates[word]));
            candidates[word] &= candidates[word] - 1;
            if (second_[r] != kNoKey && !present.Has(second_[r])) continue;
            const CorrectionRow& row = *rows_[r];
            if (FindText(sentence, row.find) == std::string_view::npos) continue;
            std::string changed = row.match == Match::WholeWords
                                      ? ReplaceWords(sentence, row.find, row.replacement)
                                      : Replace(sentence, row.find, row.replacement);
            if (changed == sentence) continue;
            sentence = std::move(changed);
            // The rows after this one see the changed sentence.
            from = r + 1;
            mark();
        }
    }
}

namespace {

/// One of the program's row lists, or lists applied one after the other, indexed at first use.
template <const auto&... Lists> void Apply_Listed_Rows(std::string& sentence) {
    static const KeyedCorrectionRows rows{std::span<const CorrectionRow>(Lists)...};
    rows.Apply(sentence);
}

constexpr std::string_view kQuote = "\"";

/// Words that show a sentence speaks of language, so that "turn" means "translate".
constexpr std::string_view kTopicWords[] = {" sentence ", " word ", " document ",
                                            " text ",     " page ", " language "};

constexpr CorrectionRow kTurnRows[] = {
    {" Turns ", " Translates "},  {" turns ", " translates "}, {" Turned ", " Translated "},
    {" turned ", " translated "}, {" Turn ", " Translate "},   {" turn ", " translate "},
};

/// The sentence's last word, before its closing marks, is "ja" or "and".
bool Ends_With_Conjunction(const std::string& sentence) {
    std::string t = Trim(sentence);
    while (!t.empty() && InStr(".,;:?!\")", Right(t, 1)) > 0)
        t.pop_back();
    const size_t blank = t.find_last_of(' ');
    const std::string last = LCase(blank == std::string::npos ? t : t.substr(blank + 1));
    return last == "ja" || last == "and";
}

namespace {

/// Drops the word that begins at `at` and the blank after it; a capital it began with goes over
/// to the word after it ("(From talosta" -> "(Talosta").
void Drop_Word_At(std::string& s, size_t at) {
    const size_t blank = s.find(' ', at);
    if (blank == std::string::npos) return;
    const bool capital = IsLetter1252(s[at]) && s[at] == UCaseChar(s[at]);
    s.erase(at, blank + 1 - at);
    if (capital && at < s.size()) s[at] = UCaseChar(s[at]);
}

} // namespace

void Apply_General_Repairs(Engine& e) {
    std::string& s = e.TranslatedSentence;

    if (const std::string_view trimmed = TrimView(s); trimmed.size() != s.size()) s = std::string(trimmed);
    // A sentence cut at a comma ends as a sentence.
    if (EndsWith(s, ",")) s.back() = '.';
    ReplaceInPlace(s, "  ", " ");
    ReplaceInPlace(s, "  ", " ");
    ReplaceInPlace(s, "^", " ");
    if (s == ".") s = "-";
    // A dangling "and" left by a dropped last word; a source that itself ends with the conjunction
    // ("Koira ja") keeps it. (The source is read only for a sentence that ends so.)
    if ((EndsWith(s, " and.") || EndsWith(s, " and")) &&
        !Ends_With_Conjunction(e.SourceSentences.get(e.CurrentSentence))) {
        if (EndsWith(s, " and.")) ReplaceInPlace(s, " and.", ".");
        if (EndsWith(s, " and")) s = Left(s, Len(s) - 4);
    }
    // The digit hyphen raised to upper case by a capitalising rule; only the first is mended.
    if (const size_t p = s.find('\xDB'); p != std::string::npos) s[p] = '-';
    // The source's closing punctuation survives a translation that lost it.
    // (A last index outside the token array has no token, and so adds nothing.)
    const std::string& last = e.SourceWords.get(e.SourceLast);
    if (last == "." && !EndsWith(s, ".")) s += ".";
    if (last == ":" && !EndsWith(s, ":")) s += ":";
    if (!s.empty()) {
        if (!Opens_With_Address(s)) s[0] = UCaseChar(s[0]);
        // A first quote followed by a blank is a stray quote, and then no quote can be trusted;
        // unless the sentence opens with a quotation, whose opening quote comes back at the end.
        const size_t p = s.find('"');
        if (p != std::string::npos && p + 1 < s.size() && s[p + 1] == ' ' &&
            !StartsWith(LTrimView(e.SourceSentences.get(e.CurrentSentence)), kQuote))
            ReplaceInPlace(s, kQuote, "");
    }
    ReplaceInPlace(s, "\r", "");
    ReplaceInPlace(s, "\n", "");
    ReplaceInPlace(s, "  ", " ");
    ReplaceInPlace(s, " ,", ",");
    // "dropped" of an income is a calculation, not a fall.
    if (InStr(s, " dropped ") > 0 && InStr(s, " income") > 0) ReplaceInPlace(s, " dropped ", " calculated ");

    if (ModeEndsWith(e, Direction::EnglishToFinnish)) {
        ReplaceInPlace(s, " into ", " ");
        // A leading English preposition that the Finnish case ending already expresses; "on" is
        // the Finnish "is" too, and stays where the source does not open with it ("On kissa."
        // for "There is a cat."). (The first word, before the first blank, is asked of the list
        // as " word " is searched for in it.)
        if (const size_t blank = s.find(' '); blank != std::string::npos) {
            const std::string_view first = std::string_view(s).substr(0, blank);
            const bool finnish_on = LCaseEquals(first, "on") && !LCaseEquals(e.SourceWords.get(1), "on");
            if (word_stage::IsCasePreposition(e, LCase(first)) && !finnish_on) s.erase(0, blank + 1);
        }
        // So is one that opens a bracket, which opens its phrase as the sentence does: "(from
        // him)" is "(h\xE4nest\xE4)". "on" inside the sentence may be the Finnish "is" and stays.
        for (size_t open = s.find('('); open != std::string::npos; open = s.find('(', open + 1)) {
            const size_t blank = s.find(' ', open + 1);
            if (blank == std::string::npos) break;
            const std::string word = LCase(s.substr(open + 1, blank - open - 1));
            if (!word.empty() && word != "on" && word_stage::IsCasePreposition(e, word)) Drop_Word_At(s, open + 1);
        }
    }
}

void Apply_English_Opening_Repairs(std::string& s) {
    // A "cut" by a doctor or in a hospital is an operation.
    int p = InStr(s, "doctor");
    if (p == 0) p = InStr(s, "hospital");
    if (p > 0 && InStr(s, "cut") > 0) ReplaceInPlace(s, " cut", " operation");
    // An article left without its noun.
    if (EndsWith(s, " the")) s = Left(s, Len(s) - 4);
    if (EndsWith(s, " the.")) s = Left(s, Len(s) - 5) + ".";
    // A genitive whose apostrophe came out as a double quote: only right after a letter, so a
    // quotation that opens on an s ("small") keeps its mark.
    for (std::size_t at = s.find("\"s", 1); at != std::string::npos; at = s.find("\"s", at + 1))
        if (IsLetter1252(s[at - 1])) s[at] = '\'';
    // The surname Kivi, unless the text speaks of the Stone age.
    if (InStr(s, " Stone age") == 0) ReplaceInPlace(s, " Stone ", " Kivi ");
}

/// A closing bracket parted from the mark after it.
constexpr driver::TextRewrite kBracketMarkRewrites[] = {
    {") ,", "),"}, {") ;", ");"}, {") .", ")."}, {") :", "):"}, {") ?", ")?"}, {") !", ")!"},
};

void Apply_Closing_Repairs(std::string& s) {
    // A correction that deletes a word (" for" -> " ") leaves the blanks on both sides of it.
    while (s.find("  ") != std::string::npos)
        ReplaceInPlace(s, "  ", " ");
    // The row that puts a blank after every closing bracket parts it from a mark after it, and
    // at the end of the sentence leaves a blank after it. (Each row's find text holds ") ".)
    if (s.find(") ") != std::string::npos) driver::ReplaceRows(s, kBracketMarkRewrites);
    if (EndsWith(s, ") ")) s.pop_back();
    ReplaceInPlace(s, "\"\"", "\".");
    if (EndsWith(s, "'s")) s.resize(s.size() - 2);
    // The topic is asked only where a row of "turn" could apply: each find text holds "urn".
    if (s.find("urn") == std::string::npos) return;
    bool topic = false;
    for (std::string_view word : kTopicWords)
        topic = topic || InStr(s, word) > 0;
    if (topic) Apply_Listed_Rows<kTurnRows>(s);
}

// Marks that keep a run of three vowels in a word copied from the source from reading as one,
// so the corrections that shorten generated forms ("aaa" -> "aa") leave the word as typed.
constexpr char kShield = '\x01';

std::string Shielded(std::string_view word) {
    std::string out;
    int run = 0;
    char last = 0;
    for (char c : word) {
        run = (c == last) ? run + 1 : 1;
        last = c;
        if (run == 3 && (c == 'a' || c == '\xE4')) {
            out += kShield;
            run = 1;
        }
        out += c;
    }
    return out;
}

bool HasVowelRun(std::string_view w) {
    return w.find("aaa") != std::string_view::npos || w.find("\xE4\xE4\xE4") != std::string_view::npos;
}

/// Shields every place where `word` stands in `s`, compared without regard to case (a copied
/// word opening the sentence has its capital there); `lower` is `s` in lower case.
void Shield_Word(std::string& s, std::string& lower, std::string_view word) {
    const std::string needle = LCase(word);
    if (needle.empty() || lower.find(needle) == std::string::npos) return;
    std::string out;
    size_t from = 0;
    for (size_t at = lower.find(needle); at != std::string::npos;
         at = lower.find(needle, at + needle.size())) {
        out.append(s, from, at - from);
        out += Shielded(std::string_view(s).substr(at, needle.size()));
        from = at + needle.size();
    }
    out.append(s, from, std::string::npos);
    s = std::move(out);
    lower = LCase(s);
}

/// Whether `word` (lower case) is the target of one of the user's word pairs: the pair text
/// holds it between a pair's "}" and its line end.
bool User_Pair_Target(const std::string& pairs, std::string_view word) {
    const std::string needle = "}" + std::string(word);
    for (size_t at = pairs.find(needle); at != std::string::npos; at = pairs.find(needle, at + 1)) {
        const size_t end = at + needle.size();
        if (end == pairs.size() || pairs[end] == '\r' || pairs[end] == '\n') return true;
    }
    return false;
}

void Shield_Copied_Words(const Engine& e, std::string& s) {
    // A word with such a run stands in the sentence only where the sentence holds the run.
    std::string lower = LCase(s);
    if (!HasVowelRun(lower)) return;
    for (int k = 1; k <= e.SourceLast; ++k) {
        const std::string_view word = TrimView(e.SourceWords.get(k));
        if (HasVowelRun(LCase(word))) Shield_Word(s, lower, word);
    }
    // The user's own pair targets go into the translation as the user wrote them.
    const std::string& pairs = e.TextParts.get(2);
    if (pairs.empty()) return;
    std::vector<std::string> targets;
    for (size_t k = 0; k < lower.size();) {
        size_t end = k;
        while (end < lower.size() && IsLetter1252(lower[end]))
            ++end;
        if (end == k) {
            ++k;
            continue;
        }
        const std::string_view word = std::string_view(lower).substr(k, end - k);
        // The target as the user wrote it, or with the case ending the translation gave it.
        for (size_t cut = 0; HasVowelRun(word) && cut <= 4 && cut < word.size(); ++cut)
            if (const std::string_view stem = word.substr(0, word.size() - cut);
                HasVowelRun(stem) && User_Pair_Target(pairs, stem)) {
                targets.emplace_back(stem);
                break;
            }
        k = end;
    }
    for (const auto& word : targets)
        Shield_Word(s, lower, word);
}

void Drop_Shields(std::string& s) {
    std::erase(s, kShield);
}

/// Stand for a run of closing brackets and for a run of hyphens that the source sentence has,
/// while the rows run.
constexpr char kSourceBracket = '\x04';
constexpr char kSourceHyphen = '\x05';

/// A run of `mark` that the source sentence has ("((iso))", "www.a---b.fi") stays as it is: the
/// rows mend only the doubled mark that the rules make ("))", "--").
void Shield_Source_Run(const Engine& e, std::string& s, char mark, char placeholder) {
    const std::string pair(2, mark);
    if (s.find(pair) == std::string::npos ||
        e.SourceSentences.get(e.CurrentSentence).find(pair) == std::string::npos)
        return;
    for (size_t at = s.find(pair); at != std::string::npos; at = s.find(pair, at)) {
        const size_t end = std::min(s.find_first_not_of(mark, at), s.size());
        std::fill(s.begin() + static_cast<std::ptrdiff_t>(at), s.begin() + static_cast<std::ptrdiff_t>(end),
                  placeholder);
        at = end;
    }
}
void Shield_Source_Runs(const Engine& e, std::string& s) {
    Shield_Source_Run(e, s, ')', kSourceBracket);
    Shield_Source_Run(e, s, '-', kSourceHyphen);
}
void Unshield_Source_Runs(std::string& s) {
    std::replace(s.begin(), s.end(), kSourceBracket, ')');
    std::replace(s.begin(), s.end(), kSourceHyphen, '-');
}

/// A first- or second-person form of "olla" or of the negation verb that opens a Finnish sentence
/// (after its pronoun or alone: the form carries the person) gives an English sentence without
/// its subject ("Olen kotona." gave "Am home.", "En tiedä." "Does not know."): the subject is
/// written before the verb, and the negation's auxiliary takes its person.
void Give_Person_Verb_Its_Subject(const Engine& e, std::string& s) {
    struct PersonForm {
        std::string_view form;
        std::string_view subject;
    };
    static constexpr PersonForm kForms[] = {
        {"olen", "I"},     {"olin", "I"},      {"olet", "you"},   {"olit", "you"},  {"olette", "you"},
        {"olitte", "you"}, {"olemme", "we"},   {"olimme", "we"},  {"en", "I"},      {"et", "you"},
        {"emme", "we"},    {"ette", "you"},
    };
    // The English openings that lack a subject, and what they become after one.
    struct Opening {
        std::string_view opening;
        std::string_view after_subject;
    };
    static constexpr Opening kOpenings[] = {
        {"am ", "am "},         {"are ", "are "},         {"was ", "was "},   {"were ", "were "},
        {"does not ", "do not "}, {"do not ", "do not "}, {"did not ", "did not "},
        {"has not ", "have not "}, {"have not ", "have not "}, {"cannot ", "cannot "},
        {"am not ", "am not "}, {"are not ", "are not "}, {"was not ", "was not "},
        {"were not ", "were not "}, {"could not ", "could not "},
        // The perfect ("Olen ollut täällä." gave "Has been here.").
        {"has been ", "have been "}, {"have been ", "have been "}, {"has ", "have "}, {"have ", "have "},
        {"had ", "had "},
    };
    if (e.SourceLast < 1 || s.empty()) return;
    std::string verb = LCase(TrimView(e.SourceWords.get(1)));
    // A question word before the form, the form closing the question ("Miss\xE4 olet?" gave
    // "Where are?"): the subject goes after the verb at the end.
    const bool after_question_word = e.SourceLast == 4 && e.SourceWords.get(4) == "?" &&
                                     InList(fien_rules::kNonSubjectQuestionWords, verb);
    if ((after_question_word || InWords<" min\xE4 sin\xE4 me te ">(verb)) && e.SourceLast >= 3)
        verb = LCase(TrimView(e.SourceWords.get(3)));
    // A negation group the tokenizer made one word ("en voi", "emme ole") by its first word.
    if (const size_t blank = verb.find(' '); blank != std::string::npos) verb.resize(blank);
    std::string_view subject;
    for (const PersonForm& f : kForms)
        if (verb == f.form) subject = f.subject;
    if (subject.empty()) return;
    if (after_question_word) {
        for (const char* be : {" am?", " are?", " was?", " were?"})
            if (EndsWith(s, be)) s.insert(s.size() - 1, " " + std::string(subject));
        return;
    }
    const std::string lower = LCase(Left(s, 12));
    for (const Opening& o : kOpenings) {
        if (!lower.starts_with(o.opening)) continue;
        std::string written(subject);
        if (LCaseChar(s[0]) != s[0]) written[0] = UCaseChar(written[0]);
        s = written + " " + std::string(o.after_subject) + s.substr(o.opening.size());
        return;
    }
}

/// A "has" closing the sentence where the source closes with "on" after an owner in the
/// adessive is that verb, its object said before it ("mit\xE4 tietoa n\xE4yt\xF6ll\xE4 on": what
/// information the screen has): the row that drops a closing "has" left without its object keeps
/// it then.
void Shield_Closing_Possession_Verb(const Engine& e, std::string& s) {
    if (!EndsWith(s, " has.")) return;
    int k = e.SourceLast;
    const auto is_word = [&](int at) {
        const std::string& token = e.SourceWords.get(at);
        return std::any_of(token.begin(), token.end(), IsLetter1252);
    };
    while (k > 0 && !is_word(k))
        --k;
    if (k < 3 || LCase(TrimView(e.SourceWords.get(k))) != "on") return;
    const std::string owner = LCase(TrimView(e.SourceWords.get(k - 2)));
    if (!InList(" lla ll\xE4 ", Right(owner, 3))) return;
    s.insert(s.size() - 2, 1, kShield);
}

/// The row that writes the organisation "WHO" takes up the question word "Who" opening a
/// question of "kuka" too ("Kuka sin\xE4 olet?" gave "WHO are you?"): such an opening is the
/// question word again. A source that writes "KUKA" in capitals keeps the organisation.
void Keep_Question_Word_Who(const Engine& e, std::string& s) {
    const std::string_view first = TrimView(e.SourceWords.get(1));
    if (s.starts_with("WHO ") && LCase(first) == "kuka" && first != "KUKA") s.replace(0, 4, "Who ");
}

/// English verbs whose object follows a preposition, in their written forms: the Finnish
/// partitive object of "odottaa", "kuunnella" has none ("Odotan sinua." gave "I wait you.").
struct VerbPreposition {
    std::string_view verb;
    std::string_view preposition;
};
constexpr VerbPreposition kVerbPrepositions[] = {
    {"wait", "for"},     {"waits", "for"},     {"waited", "for"},     {"waiting", "for"},
    {"listen", "to"},    {"listens", "to"},    {"listened", "to"},    {"listening", "to"},
};
/// The objects the preposition goes before: the object pronouns, and the words of a noun
/// phrase's beginning that the rows do not mend already ("wait the" has its row).
constexpr std::string_view kObjectsAfterPreposition = " me you him her us them it music radio ";

/// "wait you" -> "wait for you", "listen music" -> "listen to music".
void Give_Verb_Its_Preposition(std::string& s) {
    // Every verb of the rows begins with "wait" or "listen".
    if (s.find(" wait") == std::string::npos && s.find(" listen") == std::string::npos) return;
    for (const VerbPreposition& row : kVerbPrepositions) {
        const std::string verb = " " + std::string(row.verb) + " ";
        size_t at = s.find(verb);
        while (at != std::string::npos) {
            const size_t object = at + verb.size();
            size_t end = object;
            while (end < s.size() && s[end] != ' ' && s[end] != '.' && s[end] != ',' && s[end] != '?' &&
                   s[end] != '!')
                ++end;
            const std::string word = LCase(s.substr(object, end - object));
            if (!word.empty() && InList(kObjectsAfterPreposition, word))
                s.insert(object, std::string(row.preposition) + " ");
            at = s.find(verb, object);
        }
    }
}

} // namespace

bool Opens_With_Address(std::string_view sentence) {
    return IsAddress(sentence.substr(0, std::min(sentence.find(' '), sentence.size())));
}

void Polish_Translated_Sentence(Engine& e) {
    Apply_General_Repairs(e);
    std::string& s = e.TranslatedSentence;
    if (ModeEndsInAnyCase(e, Language::Finnish)) {
        Shield_Copied_Words(e, s);
        Apply_Listed_Rows<kFinnishRows>(s);
        Drop_Shields(s);
    }
    if (ModeEndsInAnyCase(e, Language::English)) {
        Apply_English_Opening_Repairs(s);
        Give_Person_Verb_Its_Subject(e, s);
        Shield_Source_Runs(e, s);
        Shield_Closing_Possession_Verb(e, s);
        Apply_Listed_Rows<kEnglishRows1, kEnglishRows2, kEnglishRows3, kEnglishRows4, kEnglishRows5,
                          kEnglishRows6>(s);
        Drop_Shields(s);
        Unshield_Source_Runs(s);
        Give_Verb_Its_Preposition(s);
        Keep_Question_Word_Who(e, s);
        // A row whose replacement ends in a blank (" in a year" -> " per year ") leaves that
        // blank before the sentence's closing mark when the row matched its last words.
        for (const char* mark : {" .", " ?", " !"})
            if (EndsWith(s, mark) && Len(s) > 2) s.erase(s.size() - 2, 1);
    }
    Apply_Closing_Repairs(s);
}

} // namespace ombrix

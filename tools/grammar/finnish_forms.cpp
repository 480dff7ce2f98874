// Generate-and-test derivation of Finnish principal parts with libvoikko as the judge.
#include "finnish_forms.h"

#include <libvoikko/voikko.h>

#include <algorithm>
#include <set>

namespace ombrix::grammar {

// Each code point takes one to four bytes by its size; the lead byte's high bits tell the length
// and the continuation bytes carry six bits apiece. For ä (U+00E4), 0xE4 >> 6 is 3, giving 0xC3,
// and the low six bits 0x24 give 0xA4.
std::string To_Utf8(const Word& w) {
    std::string out;
    for (char32_t c : w) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Malformed input does not stop the decoding: a byte that cannot start or finish a sequence
// becomes U+FFFD and the scan goes on one byte later. The bytes 0xC3 0x41 therefore give U+FFFD
// and then A, so a broken letter does not swallow its neighbour.
Word From_Utf8(const std::string& s) {
    Word out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the number of continuation bytes: 110xxxxx one,
        // 1110xxxx two, 11110xxx three. Anything else, including a stray continuation byte, gives
        // -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the string is caught here, before the loop below reads
        // s[i + k]. With extra 0 the bound is raised by one, so a plain ASCII byte at the last
        // position still passes.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 2) bad = true;
            c = (c << 6) | (n & 0x3F);
        }
        if (bad) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

// The 1252 characters 0x80 to 0x9F that differ from Latin-1.
static constexpr char32_t kHigh1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// ASCII and 0xA0 to 0xFF have the same value in both encodings and are copied. The rest is looked
// up in kHigh1252, whose index plus 0x80 is the byte: the euro sign U+20AC stands at index 0 and
// becomes 0x80.
std::string To_1252(const Word& w) {
    std::string out;
    for (char32_t c : w) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char code = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh1252[k] == c && c != 0) code = static_cast<char>(0x80 + k);
        out += code;
    }
    return out;
}

// The five bytes with a 0 in the table (0x81, 0x8D, 0x8F, 0x90, 0x9D) pass through as code points
// of the same value. To_1252 turns those code points into '?', so they do not survive a round
// trip.
Word From_1252(const std::string& s) {
    Word out;
    for (char ch : s) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0 && kHigh1252[b - 0x80] != 0)
            out += kHigh1252[b - 0x80];
        else
            out += static_cast<char32_t>(b);
    }
    return out;
}

bool Is_Finnish_Letter(char32_t c) {
    return (c >= U'a' && c <= U'z') || c == U'å' || c == U'ä' || c == U'ö';
}

bool Is_Vowel(char32_t c) {
    return Word(U"aeiouyäöå").find(c) != Word::npos;
}

// A failed start is not thrown: the handle stays null, error_ holds the reason, and Analyse then
// gives no readings. Callers must ask ok() first, or a missing dictionary looks like a language
// without words.
Analyser::Analyser() {
    const char* err = nullptr;
    handle_ = voikkoInit(&err, "fi", 0);
    if (!handle_) error_ = err ? err : "libvoikko could not be initialised";
}

Analyser::~Analyser() {
    if (handle_) voikkoTerminate(handle_);
}

// The library hands over a C string that has to be given back to it, so the value is copied first
// and then freed. A missing attribute becomes an empty string, which is what Plain and the
// participle test in Classify look for.
static std::string Attribute(voikko_mor_analysis* m, const char* key) {
    char* v = voikko_mor_analysis_value_cstr(m, key);
    std::string s = v ? v : "";
    if (v) voikko_free_mor_analysis_value_cstr(v);
    return s;
}

// The returned reference points into the cache and may die at the next call, which can empty the
// cache. Finish with the readings, or copy them, before analysing another form; the loops in this
// file do so. Forms without readings are remembered too, so refused candidates are not analysed
// twice while the cache lasts.
const std::vector<Reading>& Analyser::Analyse(const Word& form) {
    auto it = cache_.find(form);
    if (it != cache_.end()) return it->second;
    // The limit keeps memory bounded over a long run. Emptying comes before the new entry is
    // stored, so the reference returned below is to a live element.
    if (cache_.size() > 200000) cache_.clear();
    std::vector<Reading> readings;
    if (handle_ && !form.empty()) {
        std::string utf8 = To_Utf8(form);
        voikko_mor_analysis** list = voikkoAnalyzeWordCstr(handle_, utf8.c_str());
        // The list ends with a null pointer, and the list itself may be null; the loop condition
        // covers both.
        for (int i = 0; list && list[i]; ++i) {
            Reading r;
            r.baseform = Attribute(list[i], "BASEFORM");
            r.word_class = Attribute(list[i], "CLASS");
            r.grammatical_case = Attribute(list[i], "SIJAMUOTO");
            r.number = Attribute(list[i], "NUMBER");
            r.mood = Attribute(list[i], "MOOD");
            r.tense = Attribute(list[i], "TENSE");
            r.person = Attribute(list[i], "PERSON");
            r.participle = Attribute(list[i], "PARTICIPLE");
            r.wordbases = Attribute(list[i], "WORDBASES");
            r.fstoutput = Attribute(list[i], "FSTOUTPUT");
            r.possessive = Attribute(list[i], "POSSESSIVE");
            r.clitic = Attribute(list[i], "KYSYMYSLIITE");
            r.focus = Attribute(list[i], "FOCUS");
            readings.push_back(std::move(r));
        }
        if (list) voikko_free_mor_analysis(list);
    }
    return cache_.emplace(form, std::move(readings)).first->second;
}

// Nouns, adjectives, words that are both, and place names count as nominals. The strings are the
// analyser's own Finnish class names and must match it letter for letter.
static bool Nominal_Class(const std::string& c) {
    return c == "nimisana" || c == "laatusana" || c == "nimisana_laatusana" || c == "paikannimi";
}

// Endings such as those of talossani, talossako and talossakin leave case and number unchanged, so
// without this test a form with an extra suffix could be taken for a principal part.
static bool Plain(const Reading& r) {
    return r.possessive.empty() && r.clitic.empty() && r.focus.empty();
}

// A nominal reading ends the search at once, while a verb reading is only noted, because a later
// reading may still be nominal. A word with both readings is thus Nominal whatever their order;
// Reads_As_Verb is the way to learn of its verb side.
WordKind Classify(Analyser& a, const Word& word) {
    std::string base = To_Utf8(word);
    WordKind kind = WordKind::None;
    for (const Reading& r : a.Analyse(word)) {
        if (r.baseform != base || !Plain(r)) continue;
        if (Nominal_Class(r.word_class) && r.grammatical_case == "nimento" && r.number == "singular" &&
            r.participle.empty())
            return WordKind::Nominal;
        if (r.word_class == "teonsana" && r.mood == "A-infinitive") kind = WordKind::Verb;
    }
    return kind;
}

bool Reads_As_Verb(Analyser& a, const Word& word) {
    const std::string base = To_Utf8(word);
    for (const Reading& r : a.Analyse(word))
        if (r.baseform == base && Plain(r) && r.word_class == "teonsana" && r.mood == "A-infinitive") return true;
    return false;
}

// The scan runs from the end because the last deciding vowel rules; e and i are passed over. In
// palautusmerkki it skips i and e and stops at u, so the answer is false, though the word takes
// front endings; First_Candidate makes up for such cases.
bool Front_Harmony(const Word& w) {
    for (size_t i = w.size(); i-- > 0;) {
        if (w[i] == U'a' || w[i] == U'o' || w[i] == U'u') return false;
        if (w[i] == U'ä' || w[i] == U'ö' || w[i] == U'y') return true;
    }
    return true;
}

// Capitals A, O and U stand for the vowels that alternate, so one pattern serves both harmonies:
// ssA gives ssa or ssä. Other characters are copied, among them the V that Fill_Vowel replaces
// afterwards.
static Word Harmonise(const std::u32string& pattern, bool front) {
    Word out;
    for (char32_t c : pattern) {
        if (c == U'A')
            out += front ? U'ä' : U'a';
        else if (c == U'O')
            out += front ? U'ö' : U'o';
        else if (c == U'U')
            out += front ? U'y' : U'u';
        else
            out += c;
    }
    return out;
}

namespace {
// A rewrite of the letters at the end of a consonant cluster. Rows are tried in table order, and
// that order is also the order in which variants reach the analyser.
struct Grade {
    const char32_t* from;
    const char32_t* to;
};
// Weak grade of a strong cluster, and the strong grade of a weak one; the bare "k" insertion of the
// strong grade (rae -> rakeen, pelätä -> pelkää) is added separately.
constexpr Grade kGrades[] = {
    {U"kk", U"k"},  {U"pp", U"p"},  {U"tt", U"t"},  {U"nk", U"ng"}, {U"mp", U"mm"}, {U"lt", U"ll"},
    {U"nt", U"nn"}, {U"rt", U"rr"}, {U"lk", U"lj"}, {U"rk", U"rj"}, {U"k", U""},    {U"k", U"v"},
    {U"k", U"j"},   {U"p", U"v"},   {U"t", U"d"},   {U"k", U"kk"},  {U"p", U"pp"},  {U"t", U"tt"},
    {U"ng", U"nk"}, {U"mm", U"mp"}, {U"ll", U"lt"}, {U"nn", U"nt"}, {U"rr", U"rt"}, {U"lj", U"lk"},
    {U"rj", U"rk"}, {U"v", U"p"},   {U"d", U"t"},   {U"j", U"k"},   {U"v", U"k"},
    // the weak grade of ik in aika and poika (ajan, pojan)
    {U"ik", U"j"},
    // the j that veli takes before its endings (veljen, veljiä)
    {U"l", U"lj"},
};
} // namespace

// The variants are guesses, many of them not Finnish, and rely on the caller's test. For kauppa
// the list is kauppa, kaupa (pp to p), kaupva (p to v), kaupppa (p to pp) and kauppak. The
// unchanged stem comes first, so an ungraded form is preferred when both would pass.
std::vector<Word> Grade_Variants(const Word& stem) {
    std::vector<Word> out{stem};
    auto add = [&](const Word& w) {
        if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
    };
    // The cluster ends at the stem's end, or before one or two final vowels.
    size_t end = stem.size();
    size_t vowels = 0;
    while (end > 0 && Is_Vowel(stem[end - 1]) && vowels < 2) {
        --end;
        ++vowels;
    }
    // A stem of vowels alone, or one with three or more at its end, has no cluster within reach
    // and gets just the unchanged stem and the added k.
    if (end > 0 && !Is_Vowel(stem[end - 1])) {
        Word head = stem.substr(0, end), tail = stem.substr(end);
        for (const Grade& g : kGrades) {
            Word from = g.from, to = g.to;
            if (head.size() >= from.size() &&
                head.compare(head.size() - from.size(), from.size(), from) == 0) {
                Word changed = head.substr(0, head.size() - from.size()) + to;
                // a cluster never loses every letter before a vowel it separated from another
                if (!changed.empty()) add(changed + tail);
            }
        }
    }
    // This serves words whose k is absent from the dictionary form: pelätä cut by three letters is
    // pel, which becomes pelk, and the ending AA then makes pelkää.
    add(stem + U"k");
    return out;
}

// Slots count from 1, so index 0 of both tables is a filler. Case alone does not settle a slot: 4
// and 7 share the partitive and 8 and 9 the illative, and number tells them apart. For slot 5,
// talo is tested as talossa.
bool Is_Nominal_Form(Analyser& a, const Word& form, const Word& base, int slot) {
    if (form.empty()) return false;
    static const char* kCase[11] = {"",           "omanto",     "omanto", "nimento",     "osanto",
                                    "sisaolento", "sisaolento", "osanto", "sisatulento", "sisatulento",
                                    "olento"};
    static const bool kPlural[11] = {false, false, true, true, true, false, true, false, false, true, false};
    if (slot < 1 || slot > 10) return false;
    Word tested = form;
    std::string b = To_Utf8(base);
    // a stem takes the inessive of either harmony; the analyser accepts only the right one
    for (int pass = 0; pass < ((slot == 5 || slot == 6) ? 2 : 1); ++pass)
        for (const Reading& r :
             a.Analyse(slot == 5 || slot == 6 ? tested + Harmonise(U"ssA", pass == 1) : tested)) {
            // The base form must be the word asked about; otherwise a candidate that happens to be
            // a form of some other word would be accepted.
            if (r.baseform != b || !Plain(r) || !Nominal_Class(r.word_class)) continue;
            if (r.grammatical_case == kCase[slot] && r.number == (kPlural[slot] ? "plural" : "singular"))
                return true;
        }
    return false;
}

// The verb a derivation made, from the analyser's raw output: "[Xp]kiristää[X]kirist[Xj]yä[X]..."
// names the stem "kirist" and the derivational ending "yä" of kiristyä.
static std::string Derived_Verb(const std::string& fst) {
    // In the example above, the first [X] after [Xp] closes kiristää, kirist runs up to [Xj], and
    // yä up to the next [X], which joins to kiristyä. If a marker is missing or out of place the
    // result is empty and matches no real verb.
    size_t p = fst.find("[Xp]");
    if (p == std::string::npos) return "";
    size_t stem = fst.find("[X]", p + 4);
    if (stem == std::string::npos) return "";
    stem += 3;
    size_t tag = fst.find('[', stem);
    if (tag == std::string::npos || fst.compare(tag, 4, "[Xj]") != 0) return "";
    size_t end = fst.find("[X]", tag + 4);
    if (end == std::string::npos) return "";
    return fst.substr(stem, tag - stem) + fst.substr(tag + 4, end - tag - 4);
}

bool Is_Verb_Form(Analyser& a, const Word& form, const Word& verb, int k) {
    if (form.empty()) return false;
    // A bare present stem is not a word the analyser can judge by person, so ota is tested as
    // otan.
    Word tested = k == 0 ? form + U"n" : form;
    std::string b = To_Utf8(verb);
    for (const Reading& r : a.Analyse(tested)) {
        if (!Plain(r)) continue;
        // Participles are settled before the base form test below, since their base form need not
        // be the verb. The parentheses around b make the match in wordbases a whole word, not a
        // part of a longer one.
        if (k == 3 || k == 4) {
            // A derived verb's participle is analysed through the verb it derives from (kiristynyt from
            // kiristää, marked as a derivation), so it need only keep the verb's stem; a participle of
            // another plain verb (juonut of juoda for juosta) is not taken.
            bool same_verb =
                r.wordbases.find("(" + b + ")") != std::string::npos || Derived_Verb(r.fstoutput) == b;
            if (r.participle == "past_active" && r.grammatical_case == "nimento" &&
                r.number == (k == 3 ? "singular" : "plural") && same_verb)
                return true;
            continue;
        }
        // From here on the finite forms are told apart by mood, tense and person. Person 4 is the
        // analyser's mark for the passive, which is how otettiin is recognised for k 5.
        if (r.baseform != b || r.word_class != "teonsana") continue;
        if (k == 0 && r.mood == "indicative" && r.tense == "present_simple" && r.person == "1" &&
            r.number == "singular")
            return true;
        if (k == 1 && r.mood == "indicative" && r.tense == "past_imperfective" && r.person == "3" &&
            r.number == "singular")
            return true;
        if (k == 2 && r.mood == "conditional" && r.person == "3" && r.number == "singular") return true;
        if (k == 5 && r.mood == "indicative" && r.tense == "past_imperfective" && r.person == "4")
            return true;
    }
    return false;
}

// Endings tried after a (graded) stem, most common first. A, O, U follow the vowel harmony; V is the
// last vowel of the stem (the illative's lengthened vowel).
static const std::vector<std::u32string> kNominalEndings[11] = {
    {},
    {U"n",   U"en",  U"An",  U"in",  U"den", U"ten", U"hen", U"ksen", U"sen",  U"men", U"nen",
     U"een", U"iin", U"Aan", U"ren", U"len", U"Oon", U"Ven", U"OmAn", U"AmAn", U"mmAn"},
    {U"jen",  U"ien",   U"iden", U"Ojen",  U"Oiden",  U"eiden", U"Aiden", U"ten",
     U"sten", U"ksien", U"sien", U"mien",  U"hien",   U"rien",  U"itten", U"den",
     U"nten", U"lien",  U"nien", U"iiden", U"Aitten", U"Omien", U"Amien", U"mpien"},
    {},
    {U"jA", U"iA", U"itA", U"ejA", U"OjA", U"OitA", U"eitA", U"AitA", U"siA", U"ksiA", U"miA", U"hiA", U"riA",
     U"liA", U"niA", U"iitA", U"OmiA", U"AmiA", U"mpiA"},
    {},
    {U"i", U"Oi", U"ei", U"Ai", U"si", U"ksi", U"mi", U"hi", U"ri", U"li", U"ni", U"ii", U"Omi", U"Ami",
     U"mmi"},
    {U"A", U"tA", U"ttA", U"stA", U"AA", U"ntA", U"VA", U"eA"},
    {U"Vn",     U"hVn",  U"seen",   U"een",   U"teen",  U"kseen",  U"meen", U"heen",
     U"reen",   U"leen", U"neen",   U"iseen", U"eseen", U"AAseen", U"deen", U"iin",
     U"VVseen", U"siin", U"eeseen", U"OmAAn", U"AmAAn", U"mpAAn"},
    {U"isiin", U"ihin", U"iin", U"Oihin", U"siin", U"ksiin", U"miin", U"hiin", U"riin", U"Aisiin", U"eisiin",
     U"Oisiin", U"liin", U"niin", U"eihin", U"iisiin", U"Omiin", U"Amiin", U"mpiin"},
    {U"nA",   U"enA",  U"AnA",  U"inA",  U"denA", U"tenA", U"henA", U"ksenA", U"senA",  U"menA",
     U"nenA", U"eenA", U"iinA", U"AAnA", U"renA", U"lenA", U"VnA",  U"OmAnA", U"AmAnA", U"mpAnA"},
};

// V repeats the last vowel found in the stem: talo with Vn gives on, hence taloon, and maa with
// hVn gives han, hence maahan. It needs no harmony of its own, being copied from the stem. An
// empty result for a non-empty ending means that the stem has no vowel to copy.
static Word Fill_Vowel(const std::u32string& ending, const Word& stem, bool front) {
    Word h = Harmonise(ending, front);
    char32_t last = 0;
    for (size_t i = stem.size(); i-- > 0;)
        if (Is_Vowel(stem[i])) {
            last = stem[i];
            break;
        }
    Word out;
    for (char32_t c : h) {
        if (c == U'V') {
            if (!last) return Word();
            out += last;
        } else {
            out += c;
        }
    }
    return out;
}

// The nesting sets the preference: an earlier ending beats a later one whatever the cut, then a
// shorter cut wins, then the order of Grade_Variants. The first form that passes is final, so
// reordering an ending table can change the results for words with several accepted forms.
template <typename Test>
static Word First_Candidate_In(const Word& word, const std::vector<std::u32string>& endings, int min_cut,
                               int max_cut, bool front, Test test) {
    for (const auto& ending : endings) {
        // The second bound keeps at least one letter of the word, so short words are tried with
        // fewer cuts.
        for (int cut = min_cut; cut <= max_cut && cut < static_cast<int>(word.size()); ++cut) {
            for (const Word& stem : Grade_Variants(word.substr(0, word.size() - cut))) {
                Word tail = Fill_Vowel(ending, stem, front);
                // An empty tail is an error just when the ending was not empty. The empty verb
                // ending is a real candidate, the stem standing by itself.
                if (tail.empty() && !ending.empty()) continue;
                Word form = stem + tail;
                if (test(form)) return form;
            }
        }
    }
    return Word();
}

// The harmony of a compound follows its last part, which the letters alone do not show
// (palautusmerkki takes front endings): the other harmony is tried when the first finds nothing.
template <typename Test>
static Word First_Candidate(const Word& word, const std::vector<std::u32string>& endings, int min_cut,
                            int max_cut, bool front, Test test) {
    Word w = First_Candidate_In(word, endings, min_cut, max_cut, front, test);
    return w.empty() ? First_Candidate_In(word, endings, min_cut, max_cut, !front, test) : w;
}

// Seven parts are searched for; the nominative plural and the singular stem are built from the
// genitive. For kauppa with ending n and cut 0, kauppan is refused and kaupan accepted, which then
// gives kaupat and the stem kaupa.
NominalForms Derive_Nominal_Forms(Analyser& a, const Word& word) {
    NominalForms f;
    bool front = Front_Harmony(word);
    for (int slot : {1, 2, 4, 6, 7, 8, 9}) {
        Word form = First_Candidate(word, kNominalEndings[slot], 0, 3, front,
                                    [&](const Word& c) { return Is_Nominal_Form(a, c, word, slot); });
        f[slot - 1] = form;
    }
    // Both derived parts are still put to the analyser, and stay empty if it refuses them or if no
    // genitive was found. The slot numbers are one higher than the array indexes.
    if (!f[0].empty()) {
        Word stem = f[0].substr(0, f[0].size() - 1);
        if (Is_Nominal_Form(a, stem + U"t", word, 3)) f[2] = stem + U"t";
        if (Is_Nominal_Form(a, stem, word, 5)) f[4] = stem;
    }
    return f;
}

// The essive has its own search because it does not follow the genitive's grade: kauppa gives
// kauppana beside kaupan. An empty word means that no candidate passed.
Word Derive_Essive(Analyser& a, const Word& word) {
    return First_Candidate(word, kNominalEndings[10], 0, 3, Front_Harmony(word),
                           [&](const Word& c) { return Is_Nominal_Form(a, c, word, 10); });
}

static const std::vector<std::u32string> kVerbEndings[6] = {
    {U"", U"e", U"A", U"i", U"AA", U"se", U"kse", U"ne", U"ene", U"tse", U"OA", U"UA", U"ee", U"Ane", U"le",
     U"re"},
    {U"i", U"si", U"Oi", U"Ui", U"ei", U"eni", U"ksi", U"tsi", U"Asi", U"isi", U"ni", U"li", U"ri", U"Ai",
     U"vi"},
    {U"isi", U"Aisi", U"sisi", U"ksisi", U"enisi", U"nisi", U"Oisi", U"eisi", U"tsisi", U"lisi", U"risi",
     U"Uisi", U"visi"},
    {U"nnUt", U"nUt", U"lUt", U"rUt", U"sUt", U"ssUt", U"tUt"},
    {U"nneet", U"neet", U"leet", U"reet", U"seet", U"sseet", U"teet"},
    {U"ttiin", U"tiin", U"ettiin", U"ltiin", U"rtiin", U"ntiin", U"stiin", U"Attiin"},
};

// The cut starts at 1 because the infinitive's last letter is not part of these stems. For ottaa
// the empty ending and cut 1 give otta, refused as ottan, then the variant ota, accepted as otan,
// so the present stem is ota.
VerbForms Derive_Verb_Forms(Analyser& a, const Word& verb) {
    VerbForms f;
    bool front = Front_Harmony(verb);
    for (int k = 0; k < 6; ++k)
        f[k] = First_Candidate(verb, kVerbEndings[k], 1, 4, front,
                               [&](const Word& c) { return Is_Verb_Form(a, c, verb, k); });
    return f;
}

OtherGrades Derive_Other_Grades(Analyser& a, const Word& verb, const VerbForms& forms) {
    OtherGrades g;
    // The completeness test is needed for more than quality: the code below takes the last letters
    // of the present stem and the past without checking for empty words.
    if (!Complete(forms) || verb.size() < 3) return g;
    const std::string base = To_Utf8(verb);
    auto is = [&](const Word& form, const char* tense, const char* person, const char* number) {
        for (const Reading& r : a.Analyse(form))
            if (r.baseform == base && Plain(r) && r.word_class == "teonsana" && r.mood == "indicative" &&
                r.tense == tense && r.person == person && r.number == number)
                return true;
        return false;
    };
    const Word& weak = forms[0];
    const Word& past = forms[1];
    Word strong;
    const char32_t last = verb.back();
    // Two patterns show the strong stem. An infinitive in two vowels loses its last letter, ottaa
    // to otta. One in -hda or -hdä takes it from the past: teki without i, plus the e that ends
    // tee, gives teke. Other verbs leave it empty.
    if ((last == U'a' || last == U'ä') && Is_Vowel(verb[verb.size() - 2]))
        strong = verb.substr(0, verb.size() - 1);
    else if (verb.size() > 3 && verb.compare(verb.size() - 3, 2, U"hd") == 0 && past.back() == U'i' && !weak.empty())
        strong = past.substr(0, past.size() - 1) + weak.back();
    // The infinitive's last letter already shows the right harmony, so no second attempt is needed
    // as in First_Candidate.
    const Word plural = last == U'ä' ? U"vät" : U"vat";
    if (!strong.empty() && strong != weak && is(strong + plural, "present_simple", "3", "plural")) {
        g.present = strong;
        // The weak past joins the present stem without its last vowel to the whole run of vowels
        // ending the past. For antaa, anna and antoi give ann and oi, so annoi, tested as annoin;
        // taking just the i would lose the o. This happens only once the strong present is
        // confirmed.
        size_t vowels = past.size();
        while (vowels > 0 && Is_Vowel(past[vowels - 1]))
            --vowels;
        const Word weak_past = weak.substr(0, weak.size() - 1) + past.substr(vowels);
        if (weak_past != past && is(weak_past + U"n", "past_imperfective", "1", "singular")) g.past = weak_past;
    }
    return g;
}

// One empty part is enough to make the paradigm incomplete, since an empty word is how the search
// reports failure.
bool Complete(const NominalForms& f) {
    return std::all_of(f.begin(), f.end(), [](const Word& w) { return !w.empty(); });
}
bool Complete(const VerbForms& f) {
    return std::all_of(f.begin(), f.end(), [](const Word& w) { return !w.empty(); });
}

} // namespace ombrix::grammar

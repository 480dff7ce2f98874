// Feeds the program what its users feed it, in one of five modes (OMBRIX_FUZZ_MODE):
//
// - "text" (the default): the input is text as the command line and the window take it, UTF-8
//   converted to the program's code page as they convert it, translated in one direction taken by
//   its length (even: from Finnish, odd: from English) in a long-lived engine per direction,
//   through the main window's translate request. The mutations of an input change its length, so
//   every text meets both directions, and an execution costs one translation instead of two.
// - "long": the same, and now and then (one input length in 256) the input repeated until the text
//   is longer than the command line's long translation, so that overlong sentences are cut and the
//   long-output path is taken.
// - "differential": the same as "text", and every translation is compared with a fresh engine's:
//   nothing that an earlier text left behind may change a result.
// - "pairs": the input is the user's word-pair file of the source language (its first byte picks
//   the direction), written into the user folder before a run that translates the pairs' own
//   source words: a damaged, odd or huge pair file is read or refused, never crashes the run.
// - "data": the input damages one of the data files (its first byte picks the file, the next four
//   give a place in it, the rest is written there) in a data folder of this process's own, and a
//   fresh engine starts on it: it refuses the file with a message or translates, never crashes
//   and never writes a control character.
//
// Every mode fails on a crash (the sanitizers) and on a control character in a translation; the
// text modes also fail on a translation that loses a bracket, a digit or an address of its text
// (OMBRIX_FUZZ_STRICT=0, as CI runs it, reports each kind of loss once and goes on). An English
// "the" or "an" alone in brackets before a word ("(The) dog") goes into Finnish with its
// brackets, as it should: those brackets are not counted. The losses still known are only
// reported, each for its reason:
// - a bracket or digit inside a word ("()osi1", "r01oa-At", "E]]i12l", an opening bracket at a
//   word's end, "gos[ ia", which is read as a round one after a blank inside round ones was taken
//   out, and so stays on its word): the word is translated,
//   split or analysed as a whole (a hyphenated word of digits and letters whose last part is a
//   preposition, "x 7-at", leaves only the preposition's place), and what it held may go with it;
// - a bracket around words the Finnish-to-English rules move or join ("kolme]]]]]]"): the joins
//   of a word to the one before it keep it, and empty brackets stand between two words as one
//   separator ("nukkuu pieni [] juoksee"), but a rule that moves a word over a bracket may drop it;
// - a closing bracket that closes nothing, after a word, may go with the word ("] -ole"; "on) ."
//   keeps it);
// - an address opening a Finnish sentence before a word loses the capital of its first letter
//   ("Matti@Example.com on" -> "matti@Example.com is"), with the rules that give the sentence's
//   first word its case.
// Mended, and failed on: a digit group after a word that only begins with digits ("s8with8",
// "8abc 7"), a mark after a closing bracket ("oi(1 o) ,"), an opening bracket between two letters
// ("re+sanoa(Tko"), an address with digits on its letters ("uulla.@m4.emm"), a bracket before the
// noun of an English phrase with a postposition ("with (alla"), a run of hyphens in an address
// ("www.-------sllaa"), and the English-to-Finnish rules
// that rewrite the first words of a sentence ("(came) he.", "an The (1) small a sleeps").
//
// The data folder is $OMBRIX_DATA, else the build folder's generated data.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace ombrix;

enum class Mode { Text, Long, Differential, Pairs, Data };

Mode Fuzz_Mode() {
    const char* m = std::getenv("OMBRIX_FUZZ_MODE");
    const std::string mode = m ? m : "";
    // The differential mode was first asked for by a variable of its own.
    if (const char* d = std::getenv("OMBRIX_FUZZ_DIFFERENTIAL"); d && std::string(d) == "1")
        return Mode::Differential;
    if (mode == "long") return Mode::Long;
    if (mode == "differential") return Mode::Differential;
    if (mode == "pairs") return Mode::Pairs;
    if (mode == "data") return Mode::Data;
    return Mode::Text;
}

// Longer inputs only repeat what these reach, more slowly: the longest sentence the program
// takes (500 words) fits in the long ones.
constexpr size_t kMaxInput = 8192;
// A translation longer than this is written by the command line after the engine is freed.
constexpr size_t kLongTranslation = 256 * 1024;

std::filesystem::path Data_Folder() {
    if (const char* d = std::getenv("OMBRIX_DATA"); d && *d) return d;
    return OMBRIX_FUZZ_DATA_DIR;
}

// A folder of this process's own under the temporary folder.
std::filesystem::path Own_Folder(const char* what) {
    auto p = std::filesystem::temp_directory_path() /
             ("ombrix-fuzz-" + std::string(what) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
}

// The user folder: empty but in the pair mode, which writes the pair files there.
const std::filesystem::path& User_Folder() {
    static const std::filesystem::path folder = Own_Folder("user");
    return folder;
}

struct Translator {
    HeadlessRuntime rt;
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);

    explicit Translator(const std::filesystem::path& data = Data_Folder(), bool refused_is_fatal = true)
        : rt(data, User_Folder()) {
        Engine& e = *engine;
        Form_Load(e);
        Form_Activate(e);
        if (refused_is_fatal && !e.LoadErrors.empty()) {
            for (const auto& line : e.LoadErrors)
                std::fprintf(stderr, "ombrix_fuzz: %s\n", line.c_str());
            std::abort();
        }
    }
    bool Refused() const { return !engine->LoadErrors.empty(); }

    std::string Translate(const std::string& text, bool from_finnish) {
        Engine& e = *engine;
        e.ModeString = from_finnish ? "Ombrix_SE" : "Ombrix_ES";
        forms.Form1.Text1[0].Text = text;
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        return forms.Form1.Text1[1].Text;
    }
};

void Fail(const char* what, const std::string& input, const std::string& a, const std::string& b = {}) {
    const auto shown = [](const std::string& s) { return s.size() > 2000 ? s.substr(0, 2000) + "..." : s; };
    std::fprintf(stderr, "ombrix_fuzz: %s\n  input:  [%s]\n  output: [%s]\n", what, shown(input).c_str(),
                 shown(a).c_str());
    if (!b.empty()) std::fprintf(stderr, "  also:   [%s]\n", shown(b).c_str());
    std::abort();
}

void Check_No_Control_Characters(const std::string& input, const std::string& out) {
    for (char ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 && c != '\t' && c != '\r' && c != '\n')
            Fail("a control character reached the output", input, out);
    }
}

bool Is_Address_Char(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > ' ' && b < 0x7F && std::string_view("()[]{}<>\"',;").find(c) == std::string_view::npos;
}

// The web addresses (with their scheme or "www.") and the e-mail addresses of a text, whole: a
// word of address characters with its full stops at the end left out (they may end a sentence).
std::vector<std::string> Addresses(const std::string& text) {
    std::vector<std::string> found;
    for (size_t k = 0; k < text.size();) {
        if (!Is_Address_Char(text[k])) {
            ++k;
            continue;
        }
        size_t end = k;
        while (end < text.size() && Is_Address_Char(text[end]))
            ++end;
        std::string word = text.substr(k, end - k);
        while (!word.empty() && std::string_view(".:!?").find(word.back()) != std::string_view::npos)
            word.pop_back();
        const std::string lower = LCase(word);
        const size_t at = word.find('@');
        const bool web =
            (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("www.")) &&
            word.size() > 8 &&
            word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789./:-_~%?=&#",
                                   lower.starts_with("www.") ? 0 : 8) == std::string::npos;
        const bool mail = at != std::string::npos && at > 0 && word.find('@', at + 1) == std::string::npos &&
                          word.find('.', at) != std::string::npos && word.find('.', at) + 1 < word.size() &&
                          std::all_of(word.begin(), word.end(), [](char c) {
                              return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("@._-", c);
                          });
        if (web || mail) found.push_back(word);
        k = end;
    }
    return found;
}

// Whether a translation that loses a bracket, a digit or an address fails the run (the default);
// with OMBRIX_FUZZ_STRICT=0 each kind of loss is reported once per process, with its text, and
// the run goes on, so that one run shows every kind.
bool Strict() {
    static const bool strict = [] {
        const char* s = std::getenv("OMBRIX_FUZZ_STRICT");
        return !(s && std::string(s) == "0");
    }();
    return strict;
}

/// `known`: a loss the rules are known to make (see the top of this file), reported only.
void Lost(const std::string& what, const std::string& text, const std::string& out,
          const std::string& piece = {}, bool known = false) {
    if (Strict() && !known) Fail(what.c_str(), text, out, piece);
    static std::set<std::string> reported;
    if (!reported.insert(what).second) return;
    std::fprintf(stderr, "ombrix_fuzz: %s (reported once%s)\n  input:  [%s]\n  output: [%s]\n", what.c_str(),
                 known ? ": a loss known and not failed on" : "; the default fails on it",
                 text.substr(0, 2000).c_str(), out.substr(0, 2000).c_str());
}

// Whether a bracket or a digit of the text stands inside a word, a letter on one side of it and a
// letter or digit on the other ("ko(i", "is8", "8is"): the word is translated as a whole, or split,
// and what it held inside may go with it. No text of a user's was found to do that.
bool Glued_Into_A_Word(const std::string& text) {
    const auto letter = [&](size_t k) { return k < text.size() && IsLetter1252(text[k]); };
    const auto digit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    for (size_t k = 0; k < text.size(); ++k) {
        const bool bracket = std::string_view("()[]{}").find(text[k]) != std::string_view::npos;
        if (bracket && k > 0 && letter(k - 1) && (letter(k + 1) || digit(k + 1))) return true;
        // An opening bracket at a word's end, before a blank ("gos[ ia"), is inside its word too.
        if (std::string_view("([{").find(text[k]) != std::string_view::npos && k > 0 && letter(k - 1) &&
            (k + 1 == text.size() || text[k + 1] == ' '))
            return true;
        if (digit(k) && ((k > 0 && letter(k - 1)) || letter(k + 1))) return true;
    }
    return false;
}

// Whether a closing bracket of the text closes nothing opened before it ("on) ."): a stray mark,
// which the rules of a word before it may drop with it.
bool Has_Unpaired_Closing_Bracket(const std::string& text) {
    int open = 0;
    for (char c : text) {
        if (c == '(' || c == '[' || c == '{') ++open;
        if (c == ')' || c == ']' || c == '}') {
            if (open == 0) return true;
            --open;
        }
    }
    return false;
}

// How many times the text has "the" or "an" alone in brackets before a word ("(The) dog",
// "[the] cat"): into Finnish the article goes with its brackets.
int Articles_Alone_In_Brackets(const std::string& text) {
    int found = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '(' && text[k] != '[') continue;
        for (const std::string_view article : {"the", "an"}) {
            const size_t close = k + 1 + article.size();
            if (close + 2 < text.size() && LCase(text.substr(k + 1, article.size())) == article &&
                (text[close] == ')' || text[close] == ']') && text[close + 1] == ' ' &&
                IsLetter1252(text[close + 2]))
                ++found;
        }
    }
    return found;
}

// What a translation must keep of its text: every bracket and every digit, as many as the text
// has, and each address whole. A text holding what the program rewrites before it
// translates (a tab, a control character) is left out.
void Check_Nothing_Lost(const std::string& text, const std::string& out, bool from_finnish) {
    std::array<int, 256> in_text{}, in_out{};
    for (char c : text)
        ++in_text[static_cast<unsigned char>(c)];
    for (char c : out)
        ++in_out[static_cast<unsigned char>(c)];
    // A square bracket is read as a round one (the text's "[1]" and "(1)" are the same to the
    // rules, and the translation takes the square ones back only where its brackets pair up with
    // the text's), so the two count as one kind.
    const auto count = [](const std::array<int, 256>& n, char c) {
        const auto at = [&](char x) { return n[static_cast<unsigned char>(x)]; };
        if (c == '(') return at('(') + at('[');
        if (c == ')') return at(')') + at(']');
        return at(c);
    };
    const bool glued = Glued_Into_A_Word(text);
    const bool stray = Has_Unpaired_Closing_Bracket(text);
    const int articles = from_finnish ? 0 : Articles_Alone_In_Brackets(text);
    for (const char c : std::string_view("(){}0123456789"))
        if (count(in_out, c) < count(in_text, c) - (c == '(' || c == ')' ? articles : 0)) {
            const bool bracket = c < '0' || c > '9';
            Lost(std::string("the translation lost a \"") + c + "\" of the text" +
                     (glued ? " (inside a word)" : ""),
                 text, out, {}, glued || (bracket && (from_finnish || stray)));
        }
    for (const auto& address : Addresses(text))
        if (out.find(address) == std::string::npos) {
            std::string small = address;
            small[0] = LCaseChar(small[0]);
            Lost("the translation lost an address of the text", text, out, address,
                 from_finnish && out.find(small) != std::string::npos);
        }
}

// Whether a text is of the kind `Check_Nothing_Lost` holds to: printable characters and blanks,
// at least one letter, and no mark that the program rewrites on purpose (a digit hyphen as a
// range, a dash, an ellipsis mark, a protected byte).
bool Plain_Text(const std::string& text) {
    bool letter = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 && c != '\r' && c != '\n') return false;
        if (c == 0x7F || c == 0xFF || c == 0xFB || UndefinedIn1252(ch)) return false;
        letter = letter || IsLetter1252(ch);
    }
    return letter;
}

void Translate_Text(Mode mode, const std::string& input) {
    static Translator finnish_source, english_source;
    // The text as the command line and the window take it: UTF-8 in the program's code page.
    const std::string text = Utf8To1252(input);
    if (Trim(text).empty()) return;
    const bool from_finnish = input.size() % 2 == 0;
    Translator& long_lived = from_finnish ? finnish_source : english_source;
    const std::string out = long_lived.Translate(text, from_finnish);
    Check_No_Control_Characters(text, out);
    if (Plain_Text(text)) Check_Nothing_Lost(text, out, from_finnish);
    if (mode == Mode::Differential) {
        Translator fresh;
        const std::string fresh_out = fresh.Translate(text, from_finnish);
        if (fresh_out != out)
            Fail("a long-lived engine translated otherwise than a fresh one", text, out, fresh_out);
    }
    if (mode == Mode::Long && input.size() % 256 == 0) {
        std::string huge = text;
        while (huge.size() <= kLongTranslation)
            huge += "\r\n" + text;
        Check_No_Control_Characters(huge, long_lived.Translate(huge, from_finnish));
    }
}

// The source words of a pair text: what stands before "{" on each of its first lines.
std::string Pair_Source_Words(const std::string& pairs) {
    std::string words;
    size_t lines = 0;
    for (size_t k = 0; k < pairs.size() && lines < 16;) {
        size_t end = pairs.find_first_of("\r\n", k);
        if (end == std::string::npos) end = pairs.size();
        const std::string_view line = std::string_view(pairs).substr(k, end - k);
        const size_t brace = line.find('{');
        if (brace != std::string_view::npos && brace > 0) {
            words += (words.empty() ? "" : " ") + std::string(line.substr(0, brace));
            ++lines;
        }
        k = end + 1;
    }
    return words;
}

void Translate_With_Pairs(const std::string& input) {
    static Translator finnish_source, english_source;
    if (input.empty()) return;
    const bool from_finnish = (static_cast<unsigned char>(input[0]) & 1) == 0;
    const std::string pairs = input.substr(1);
    {
        std::ofstream file(User_Folder() / (from_finnish ? "Finnish.oma" : "English.oma"),
                           std::ios::binary | std::ios::trunc);
        file.write(pairs.data(), static_cast<std::streamsize>(pairs.size()));
    }
    std::string text = Pair_Source_Words(pairs);
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (Trim(text).empty()) text = from_finnish ? "Koira juoksee." : "The dog runs.";
    Translator& t = from_finnish ? finnish_source : english_source;
    Check_No_Control_Characters(text, t.Translate(text, from_finnish));
}

// The data files and their bytes as generated, copied once into a folder of this process's own,
// where one of them at a time is damaged.
struct Data_Copy {
    std::filesystem::path folder = Own_Folder("data");
    std::vector<std::pair<std::string, std::string>> files; // name, bytes as generated

    Data_Copy() {
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Ombrix.mph"}) {
            std::string bytes;
            if (!ReadWholeFile(Data_Folder() / name, bytes)) {
                std::fprintf(stderr, "ombrix_fuzz: cannot read the data file %s\n", name);
                std::abort();
            }
            Write(name, bytes);
            files.emplace_back(name, std::move(bytes));
        }
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

void Start_On_Damaged_Data(const std::string& input) {
    static const Data_Copy data;
    if (input.size() < 6) return;
    const auto& [name, pristine] = data.files[static_cast<unsigned char>(input[0]) % data.files.size()];
    uint32_t place = 0;
    std::memcpy(&place, input.data() + 1, 4);
    std::string damaged = pristine;
    const std::string_view patch = std::string_view(input).substr(5);
    // The place is taken within the file (or at its end, which lengthens it); a patch whose first
    // byte is 0xFF cuts the file there instead.
    const size_t at = damaged.empty() ? 0 : place % (damaged.size() + 1);
    if (static_cast<unsigned char>(patch[0]) == 0xFF)
        damaged.resize(at);
    else
        damaged.replace(at, std::min(patch.size(), damaged.size() - at), patch);
    data.Write(name, damaged);
    {
        Translator t(data.folder, false);
        if (!t.Refused()) {
            const std::string text = "Koira juoksee talossa 3 kertaa. The dog runs (to the house).";
            Check_No_Control_Characters(text, t.Translate(text, true));
            Check_No_Control_Characters(text, t.Translate(text, false));
        }
    }
    data.Write(name, pristine);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Mode mode = Fuzz_Mode();
    const std::string input(reinterpret_cast<const char*>(data), size);
    switch (mode) {
    case Mode::Pairs:
        Translate_With_Pairs(input);
        return 0;
    case Mode::Data:
        Start_On_Damaged_Data(input);
        return 0;
    default:
        if (size > kMaxInput) return -1;
        Translate_Text(mode, input);
        return 0;
    }
}

// Finnish word forms found by generate-and-test against libvoikko: candidates from a word's stems
// and the known endings, kept only where the analyser gives back the word with the right case.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct VoikkoHandle;

namespace ombrix::grammar {

/// Words are held as Unicode code points, so that endings can be cut letter by letter.
using Word = std::u32string;

/// Conversions at the edges: libvoikko speaks UTF-8, the section files are Windows-1252.
std::string To_Utf8(const Word& w);
Word From_Utf8(const std::string& s);
/// Characters that Windows-1252 lacks become '?'.
std::string To_1252(const Word& w);
Word From_1252(const std::string& s);

/// The lower-case Finnish letters a section may hold (a-z, å, ä, ö).
bool Is_Finnish_Letter(char32_t c);
bool Is_Vowel(char32_t c);

/// One reading of a word form, with the attributes this tool tests.
struct Reading {
    std::string baseform, word_class, grammatical_case, number, mood, tense, person, participle, wordbases,
        possessive, clitic, focus, fstoutput;
};

/// A libvoikko handle for Finnish; one per thread.
class Analyser {
  public:
    Analyser();
    ~Analyser();
    Analyser(const Analyser&) = delete;
    Analyser& operator=(const Analyser&) = delete;
    /// False when the Finnish dictionary could not be opened; every analysis is then empty.
    bool ok() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }
    /// Readings of one form, remembered per form (candidate lists repeat forms often).
    const std::vector<Reading>& Analyse(const Word& form);

  private:
    VoikkoHandle* handle_ = nullptr;
    std::string error_;
    std::map<Word, std::vector<Reading>> cache_;
};

enum class WordKind { None, Nominal, Verb };

/// Nominal when libvoikko reads the word as the nominative singular of itself (noun or adjective),
/// verb when it reads it as its own first infinitive.
WordKind Classify(Analyser& a, const Word& word);

/// The nine nominal principal parts, in table order: genitive singular, genitive plural, nominative
/// plural, partitive plural, singular stem, plural stem, partitive singular, illative singular,
/// illative plural. A part that no candidate gave is empty.
using NominalForms = std::array<Word, 9>;
/// The six verb forms of a verb paradigm: present stem, past (third person singular), conditional
/// (third person singular), active past participle singular and plural, past passive.
using VerbForms = std::array<Word, 6>;

/// Whether libvoikko reads the word as its own first infinitive (also when it is a nominal too).
bool Reads_As_Verb(Analyser& a, const Word& word);

NominalForms Derive_Nominal_Forms(Analyser& a, const Word& word);
VerbForms Derive_Verb_Forms(Analyser& a, const Word& verb);
/// The essive singular (talona, kauppana), the form behind the tenth class of noun ending rules.
Word Derive_Essive(Analyser& a, const Word& word);
/// The stems of the persons that the verb forms above do not show, where they differ from them:
/// the strong stem of the third persons of the present (otta- of ottavat beside ota-n, teke- of
/// tekevät) and the weak past stem of the first and second persons (oti- of otin beside otti).
/// Empty where the verb shows no such grade or libvoikko refuses the form.
struct OtherGrades {
    Word present, past;
};
OtherGrades Derive_Other_Grades(Analyser& a, const Word& verb, const VerbForms& forms);

bool Complete(const NominalForms& f);
bool Complete(const VerbForms& f);

/// Whether `form` is principal part `slot` (1 to 9, or 10 for the essive) of the nominal `base`. Stems (slots
/// 5 and 6) are tested with the inessive ending added.
bool Is_Nominal_Form(Analyser& a, const Word& form, const Word& base, int slot);
/// Whether `form` is verb form `k` (0 to 5, order of VerbForms) of `verb`. The present stem is
/// tested with the first person ending added.
bool Is_Verb_Form(Analyser& a, const Word& form, const Word& verb, int k);

/// True when the word takes front-vowel endings (its last a/o/u/ä/ö/y is front, or it has none).
bool Front_Harmony(const Word& w);

/// The stem itself and its consonant-gradation variants (weak and strong grade of its last
/// consonant cluster, also when one or two vowels follow that cluster), without repeats.
std::vector<Word> Grade_Variants(const Word& stem);

} // namespace ombrix::grammar

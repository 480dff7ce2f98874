// The glossary of the rule layer: the word classes a rule gives a word (`WordClass`), the class
// codes it records for the words it completes (`ClassCodes`), the tags it puts on target slots
// (`WordTags`) and the direction of the translation (`ModeString`). Rules name these values here
// and nowhere else: a bare number or two-character text in a rule says nothing of what it means.
//
// Word classes and codes are one scale: a word's code is its class in two digits ("03" for a
// verb), and most rules that complete a word record the code of the class they gave it. The
// single digits are the dictionary's class digits; the two-digit values are the rules' own.
// A few values mean something else in each direction: the comment says so.
#pragma once

#include "core/engine.h"
#include "core/text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ombrix {

/// The values of `WordClass` (and `PreviousWordClass`) and of the class a look-up or a rule
/// writes with a word.
namespace cls {
inline constexpr int None = 0;       ///< no class yet: the word has not been found
inline constexpr int Noun = 1;       ///< a noun, or a word used as one
inline constexpr int ProperNoun = 2; ///< a proper noun; also a word the dictionary does not know
inline constexpr int Verb = 3;       ///< a verb (any form: the rules build the form)
inline constexpr int Unnamed = 4;    ///< the dictionary's class without a name (offered as "#4")
inline constexpr int Adjective = 5;  ///< an adjective, a participle used as one, or a number
/// A conditional question with its subject in one slot ("would you go"): no later rule adds
/// a subject.
inline constexpr int ConditionalQuestion = 6;
/// A class digit no dictionary line carries now: a plural noun in the genitive, which the rules
/// make a plural noun with its genitive mark.
inline constexpr int PluralGenitive = 7;
inline constexpr int Adverbial = 8; ///< an adverb or adverbial (offered as "#8")
inline constexpr int Other = 9;     ///< any other word: a conjunction, an interjection, a sign
/// A question verb whose conditional "would" is held for a later word (no rule gives it now;
/// the class choice still asks for it).
inline constexpr int HeldConditional = 16;
inline constexpr int Pronoun = 29; ///< a personal pronoun
/// A verb form after "when" or "after" at the end of a clause, found by its stem.
inline constexpr int ClauseEndVerb = 44;
/// A word a rescue rule settles as a noun (no rule gives it now).
inline constexpr int SettledNoun = 51;
/// A word a rescue rule settles as consumed (no rule gives it now).
inline constexpr int SettledConsumed = 56;
/// An article. Finnish to English: "the", "a". English to Finnish: also the Finnish
/// postpositions, -minen nouns after a verb and agent participles, which the rules that test
/// for an article treat alike.
inline constexpr int Article = 61;
/// A question verb written with its auxiliary over several slots ("did ... go"), or a
/// conditional question whose "would" or "do" is held.
inline constexpr int QuestionVerb = 62;
/// The conditional auxiliary "olisi" written for "would".
inline constexpr int ConditionalAuxiliary = 64;
/// An English genitive ("father's"): the noun, with its genitive mark.
inline constexpr int Genitive = 71;
inline constexpr int Negation = 78; ///< the negation verb or word ("ei", "not")
/// A past participle with a possessive suffix ("kirjoittamani": "my written"); its possessive
/// waits in `PendingWord`.
inline constexpr int PossessedParticiple = 79;
/// A phrase that stands for a preposition: English to Finnish a postposition phrase written
/// for it ("kautta", "sen sijaan"); Finnish to English the rules take it as `Phrase`.
inline constexpr int PostpositionPhrase = 80;
/// A word rendered as a phrase of its own: a postposition, or a verb form turned into an
/// adverbial phrase ("when going", "with the ... of"), which the rules keep out of noun joins.
inline constexpr int Phrase = 81;
/// A past participle that took its preposition from a place's case ending ("from ... built").
inline constexpr int PlaceParticiple = 87;
/// A slot consumed or merged into another: its word is written elsewhere.
inline constexpr int Consumed = 88;
/// A question verb whose rendering waits in `HeldPhrase` while the held auxiliary takes its
/// slot ("onko" -> "is" ...).
inline constexpr int HeldQuestionVerb = 89;
inline constexpr int Preposition = 90; ///< a preposition
inline constexpr int OfLink = 91;      ///< the "of" that links a noun to its owner
inline constexpr int Auxiliary = 95;   ///< an auxiliary or modal verb ("is", "has", "can")
inline constexpr int Possessive = 98;  ///< a possessive pronoun ("my", "their")
/// English to Finnish: a fixed phrase complete in its slot ("sekunti", "kaksi vuotta vanhaa"),
/// recorded with the adverbial code. (The code "99" means an emptied slot: `code::Emptied`.)
inline constexpr int FixedPhrase = 99;
} // namespace cls

/// The two-character class codes of `ClassCodes`: the code of the word in slot k stands at
/// characters k and k+1. While the current word's rules run it has none, so the last code is the
/// previous word's.
namespace code {
inline constexpr std::string_view Noun = "01";      ///< a noun or a word used as one
inline constexpr std::string_view Name = "02";      ///< a name or a word the dictionary lacks
inline constexpr std::string_view Verb = "03";      ///< a verb
inline constexpr std::string_view Adjective = "05"; ///< an adjective, participle or number
inline constexpr std::string_view Adverbial = "08"; ///< an adverbial
inline constexpr std::string_view Other = "09";     ///< any other word, or punctuation passed through
/// A question verb whose conditional "would" is held (the class `cls::HeldConditional`; no rule
/// records it now).
inline constexpr std::string_view HeldConditional = "16";
inline constexpr std::string_view Pronoun = "29"; ///< a personal pronoun
/// A preposition and its object pronoun complete in one slot ("with him").
inline constexpr std::string_view PrepositionWithPronoun = "35";
/// A perfect of "be" after a plural subject ("have been").
inline constexpr std::string_view PluralPerfectOfBe = "44";
/// "has" or "have" before a past participle (no later rule asks for it).
inline constexpr std::string_view PerfectBeforeParticiple = "66";
/// An article (see `cls::Article`: English to Finnish also a postposition and the words treated
/// alike).
inline constexpr std::string_view Article = "61";
/// An English genitive noun (the class `cls::Genitive`).
inline constexpr std::string_view Genitive = "71";
inline constexpr std::string_view Negation = "78"; ///< the negation verb or word
/// English to Finnish: a preposition whose phrase the rules have put into its noun's case.
inline constexpr std::string_view InflectedPreposition = "80";
/// A word rendered as a phrase of its own (the class `cls::Phrase`).
inline constexpr std::string_view Phrase = "81";
/// A prepositional phrase as the sentence's first word, the whole of `ClassCodes`.
inline constexpr std::string_view OpeningPhrase = "85";
inline constexpr std::string_view Consumed = "88";    ///< a slot consumed or merged into another
inline constexpr std::string_view Preposition = "90"; ///< a preposition
inline constexpr std::string_view OfLink = "91";      ///< the "of" that links a noun to its owner
/// A "to be" word that waits to be joined to the next noun.
inline constexpr std::string_view PendingToBe = "92";
inline constexpr std::string_view Auxiliary = "95"; ///< an auxiliary or modal verb
/// The conditional auxiliary "would be", which a later perfect turns into "would have".
inline constexpr std::string_view WouldBe = "97";
inline constexpr std::string_view Possessive = "98"; ///< a possessive pronoun
inline constexpr std::string_view Emptied = "99";    ///< a slot emptied by a rule
/// Codes the class choice asks for after a noun ("0173", "0174") that no rule writes: the tests
/// never hold.
inline constexpr std::string_view Unwritten73 = "73";
inline constexpr std::string_view Unwritten74 = "74";
/// English to Finnish: the question auxiliary "do" or "does" of a present question.
inline constexpr std::string_view PresentQuestion = "do";
/// English to Finnish: the question auxiliary "did" of a past question.
inline constexpr std::string_view PastQuestion = "dd";
/// English to Finnish: a possessive phrase whose verb agrees with it ("the pupils' books").
inline constexpr std::string_view PossessivePhrase = "gg";
} // namespace code

/// The two-character tags of `WordTags`: the tag of target slot k stands at characters k and
/// k+1; a slot without a tag holds two blanks.
namespace tag {
inline constexpr std::string_view None = "  ";           ///< no tag
inline constexpr std::string_view Genitive = "g1";       ///< a genitive noun that owns the next word
inline constexpr std::string_view Prepositional = "pr";  ///< a finished prepositional phrase
inline constexpr std::string_view PastParticiple = "pp"; ///< a past participle (a perfect or passive)
inline constexpr std::string_view SimplePast = "pt";     ///< a verb in the simple past
inline constexpr std::string_view Numeral = "Nu";        ///< a numeral
/// A participle whose preposition the rules moved out of its slot.
inline constexpr std::string_view MovedPreposition = "va";
/// English to Finnish: a plural noun after an "of" link.
inline constexpr std::string_view PluralAfterOf = "pl";
/// English to Finnish: the partitive plural after "yht\xE4" or "yht\xE4\xE4n".
inline constexpr std::string_view PartitiveAfterAny = "pa";
/// English to Finnish: "jotkut" and the nominative plural ("some ..." after "few").
inline constexpr std::string_view NominativePlural = "pn";
/// English to Finnish: the partitive singular after a numeral.
inline constexpr std::string_view PartitiveAfterNumeral = "pv";
/// English to Finnish: the active past participle after "olisi".
inline constexpr std::string_view ConditionalParticiple = "p2";
/// English to Finnish: an imperative verb, for its object's rules.
inline constexpr std::string_view Imperative = "iv";
/// English to Finnish: "tulla" written for "will".
inline constexpr std::string_view Will = "wl";
/// English to Finnish: an "ett\xE4" ("that") a later negated verb may turn into "ettei".
inline constexpr std::string_view That = "th";
/// English to Finnish: the -ing form the rules rebuilt from the source two slots back.
inline constexpr std::string_view IngClause = "cc";
/// English to Finnish: an adjective put into its case after a preposition.
inline constexpr std::string_view AdjectiveInCase = "Av";
// English to Finnish: the marks the driver writes for a word the chain left without a code, from
// its number, tense and -ing mark (the last that holds wins).
inline constexpr std::string_view Plural = "22";      ///< a plural (`PluralFlag`)
inline constexpr std::string_view PastForm = "31";    ///< a simple past (`Tense` 1)
inline constexpr std::string_view PerfectForm = "32"; ///< a perfect (`Tense` 2)
inline constexpr std::string_view PassiveForm = "33"; ///< a passive participle (`Tense` 3)
inline constexpr std::string_view IngForm = "44";     ///< an -ing form (`IngFlag`)
/// English to Finnish: an agent participle in -ma or -m\xE4.
inline constexpr std::string_view AgentParticiple = "77";
/// English to Finnish: the subject pronoun of a verb.
inline constexpr std::string_view SubjectPronoun = "29";
/// Finnish to English: a phrase joined before an adjective ("is an experienced ...").
inline constexpr std::string_view AdjectivePhrase = "05";
/// Finnish to English: a phrase with "as" joined with the adjective before it.
inline constexpr std::string_view AsPhrase = "as";
/// Finnish to English: a word before an adjective whose possessive waits.
inline constexpr std::string_view BeforePossessedAdjective = "xx";
/// Finnish to English: a verb that takes the genitive noun after it as its object.
inline constexpr std::string_view VerbWithObject = "vt";
/// Finnish to English: a number joined with "per cent".
inline constexpr std::string_view PerCent = "pc";
/// Finnish to English: a noun with its possessive and genitive adjective in one slot.
inline constexpr std::string_view PossessedNoun = "ns";
/// Finnish to English: a verb joined with the -ing noun of its object ("continued ...ing").
inline constexpr std::string_view Continuous = "Co";
/// Finnish to English: a noun of the unnamed class after a verb, taken as its owner.
inline constexpr std::string_view OwnerAfterVerb = "gg";
} // namespace tag

namespace vocabulary_detail {
/// The texts of `parts` one after another, in storage of their own.
template <const std::string_view&... parts> struct Joined {
    static constexpr std::size_t kSize = (parts.size() + ... + 0);
    static constexpr std::array<char, kSize + 1> kText = [] {
        std::array<char, kSize + 1> text{};
        std::size_t at = 0;
        for (const std::string_view part : {parts...})
            for (const char c : part)
                text[at++] = c;
        return text;
    }();
};
} // namespace vocabulary_detail

/// The codes of neighbouring words (the older first), or the tags of neighbouring slots, as
/// one text: `Seq<code::Verb, code::Noun>` is "0301", a verb and the noun after it.
template <const std::string_view&... parts>
inline constexpr std::string_view Seq{vocabulary_detail::Joined<parts...>::kText.data(),
                                      vocabulary_detail::Joined<parts...>::kSize};

/// The direction of a translation, as `ModeString` says it: "Ombrix_" and the letters of the
/// source and the target language ("S" Finnish, "E" English), "Ombrix_SE" or "Ombrix_ES" as
/// the program writes it. Every test of the mode string is one of the functions below.
enum class Direction { FinnishToEnglish, EnglishToFinnish };
/// The letter of a language in `ModeString`.
enum class Language : char { Finnish = 'S', English = 'E' };

/// The direction of the engine's translation: English to Finnish when the source letter
/// (character 8) is "E" in either case, else Finnish to English (also for a mode of neither
/// letter, or too short to have one).
inline Direction DirectionOf(const Engine& e) {
    return e.ModeString.size() >= 8 && UCaseChar(e.ModeString[7]) == 'E' ? Direction::EnglishToFinnish
                                                                         : Direction::FinnishToEnglish;
}

// The program writes only the two modes above, and for them every test below answers as
// `DirectionOf` does. They differ on a mode it never writes (another length, lower case or a
// third letter), which some callers and their tests rely on, so each keeps its own reading.

/// The source letter (character 8) as written; a blank for a mode too short to have one.
inline char SourceLetter(const Engine& e) {
    return e.ModeString.size() >= 8 ? e.ModeString[7] : ' ';
}
/// The target letter (character 9) as written; a blank for a mode too short to have one.
inline char TargetLetter(const Engine& e) {
    return e.ModeString.size() >= 9 ? e.ModeString[8] : ' ';
}
/// The source letter is the language's, as written (a lower-case letter is neither).
inline bool SourceIs(const Engine& e, Language source) {
    return SourceLetter(e) == static_cast<char>(source);
}
/// The source letter is the language's, in either case.
inline bool SourceIsAnyCase(const Engine& e, Language source) {
    return UCaseChar(SourceLetter(e)) == static_cast<char>(source);
}
/// The target letter (character 9) is the language's, as written.
inline bool TargetIs(const Engine& e, Language target) {
    return TargetLetter(e) == static_cast<char>(target);
}
/// The mode's last character is the target language's letter, as written: read from the end,
/// it answers for a mode of any length.
inline bool ModeEndsIn(const Engine& e, Language target) {
    return !e.ModeString.empty() && e.ModeString.back() == static_cast<char>(target);
}
/// The mode's last character is the target language's letter, in either case.
inline bool ModeEndsInAnyCase(const Engine& e, Language target) {
    return !e.ModeString.empty() && UCaseChar(e.ModeString.back()) == static_cast<char>(target);
}
/// The two letters of `direction` ("SE" or "ES").
inline constexpr std::string_view LettersOf(Direction direction) {
    return direction == Direction::FinnishToEnglish ? "SE" : "ES";
}
/// Characters 8 and 9 are the letters of `direction`, as written.
inline bool LettersAre(const Engine& e, Direction direction) {
    return e.ModeString.size() >= 9 && std::string_view(e.ModeString).substr(7, 2) == LettersOf(direction);
}
/// The mode ends in the letters of `direction`, as written, whatever its length.
inline bool ModeEndsWith(const Engine& e, Direction direction) {
    return std::string_view(e.ModeString).ends_with(LettersOf(direction));
}
/// The mode the program writes for `direction`.
inline constexpr std::string_view ModeOf(Direction direction) {
    return direction == Direction::FinnishToEnglish ? "Ombrix_SE" : "Ombrix_ES";
}
/// The whole mode is the one of `direction`, in any case ("ombrix_se", "OMBRIX_SE"): the
/// dictionary compares it so.
inline bool IsModeAnyCase(std::string_view mode, Direction direction) {
    const std::string_view wanted = direction == Direction::FinnishToEnglish ? "OMBRIX_SE" : "OMBRIX_ES";
    if (mode.size() != wanted.size()) return false;
    if (mode == ModeOf(direction)) return true; // as the program writes it
    for (size_t k = mode.size(); k-- > 0;)      // from the end: the direction letters differ first
        if (UCaseChar(mode[k]) != wanted[k]) return false;
    return true;
}
inline bool IsModeAnyCase(const Engine& e, Direction direction) {
    return IsModeAnyCase(e.ModeString, direction);
}
/// The source and target letters are the same (no direction to translate in).
inline bool SameLetters(const Engine& e) {
    const std::string_view mode = e.ModeString;
    const auto letter = [&](size_t k) { return k < mode.size() ? mode.substr(k, 1) : std::string_view(); };
    return letter(7) == letter(8);
}

} // namespace ombrix

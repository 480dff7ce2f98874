// First block of the seventh inflection segment: genitives of present participles in -van/-vän,
// genitives in -n and -den, the imperative plural, the clitic -kin stripped for the rules that
// follow, possessive suffixes and person endings, -han/-hän, partitives after numbers, passive
// participles, the conditional, elatives in -sta/-stä and single endings up to -vuodet.
#include "rules/fi_en/inflection/segment_7/segment_7.h"

#include "rules/common/base_forms/base_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::inflection {

using namespace std::literals;

namespace {

using namespace suffix_rules;

// This is wider than a look at the class alone: an entry list holding ":3" also counts as a verb
// before, whatever class the previous word was given.
bool VerbBefore(Engine& e) {
    return holds([&] { return (e.PreviousWordClass == cls::Verb) | Holds(e.EntryList, ":3"); });
}

// Genitives of present participles: "to be", "is"/"are" and "will" phrasings. Every rule looks
// the participle up with its -n cut, but the one after a possessor (a marked word before it, or
// a pending "his", "their" or "its"), which looks up the verb's infinitive ("lukevan" ->
// "lukea").
Flow ParticipleGenitives(Engine& e) {
    // Read before any look-up, because a find moves e.TargetIndex one slot on. The previous word
    // is therefore i - 1 in the conditions but e.TargetIndex - 2 once a word is found: with i = 4
    // it is slot 3 both times, as 5 - 2 = 3.
    const int i = e.TargetIndex;
    if (FirstTrial(e, {lw(1)})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (holds([&] { return i > 3; }) && holds([&] {
            return (e.LookupKey == "lis\xE4\xE4v\xE4n"sv) | (e.PreviousPendingWord == "also") |
                   ((Mark(e, i - 3) > 0) & (Tag(e, i - 1) == tag::PastParticiple));
        }) &&
        FirstTrial(e, {lw(1)})) {
        Before(e, "to be ");
        SetTag(e, e.TargetIndex - 2, tag::None);
        e.WordClass = cls::Other;
        return Flow::Leave;
    }
    if (i > 1 && holds([&] { return Mark(e, i - 1) > 0; }) && FirstTrial(e, {lw(1)})) {
        if (e.WordClass == cls::Adjective) {
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (i == 0 && FirstTrial(e, {lw(1)})) {
        SetMark(e, e.TargetIndex);
        return Flow::Leave;
    }
    if (LastCodes(e, 3) == Seq<code::Noun, code::Verb, code::Noun> &&
        holds([&] { return Mark(e, i - 1) > 0; }) && FirstTrial(e, {lw(1)})) {
        const int j = e.TargetIndex - 2;
        SetMark(e, j, 0);
        SetCode(e, j, code::Other);
        SetTag(e, j, tag::None);
        Before(e, "to be ");
        return Flow::Leave;
    }
    if (LastCode(e) == code::Adjective && FirstTrial(e, {lw(1)})) {
        if (e.WordClass < cls::Verb) {
            SetMark(e, e.TargetIndex);
        } else {
            e.WordClass = cls::Other;
            Before(e, "to be ");
        }
        return Flow::Leave;
    }
    if (LastCodes(e, 2) == Seq<code::Verb, code::Noun> && holds([&] { return Mark(e, i - 1) > 0; }) &&
        FirstTrial(e, {lw(1)})) {
        const int j = e.TargetIndex - 2;
        SetMark(e, e.TargetIndex);
        SetMark(e, j, 0);
        SetCode(e, j, code::Other);
        SetTag(e, j, tag::None);
        return Flow::Leave;
    }
    // The one rule here that goes back to the verb: "kirjoittavan" loses -van and takes -a, giving
    // "kirjoittaa". Only a verb is kept, with "will" before it, so that a possessor and the
    // participle read as "his ... will write". Any other class is withdrawn before the next rule
    // tries its own form.
    if (holds([&] { return i > 1; }) && holds([&] {
            const std::string& p = e.PreviousPendingWord;
            return (Mark(e, i - 1) > 0) | (p == "his") | (p == "their") | (p == "its");
        }) &&
        FirstTrial(e, {lw(3, "a")})) {
        if (e.WordClass == cls::Verb) {
            e.PendingWord = "will";
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (LastCode(e) == code::Verb && FirstTrial(e, {lw(1)})) {
        if (e.WordClass == cls::Adjective) {
            Before(e, "to be ");
            e.WordClass = cls::Other;
            return Flow::Leave;
        }
        Withdraw(e);
    }
    // At the first word the genitive test cannot be read and counts as met.
    if (VerbBefore(e) && holds([&] { return Mark(e, i - 1) > 0; }) && FirstTrial(e, {lw(1)})) {
        if (e.WordClass == cls::Adjective) {
            SetMark(e, e.TargetIndex);
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (VerbBefore(e) && FirstTrial(e, {lw(1)})) {
        if (e.WordClass == cls::Adjective && Tail(TW(e), 3) == "ing") {
            Before(e, "to be ");
            e.WordClass = cls::Other;
        } else if (e.WordClass == cls::Adjective) {
            e.PendingWord = "to be";
        } else {
            SetMark(e, e.TargetIndex);
        }
        return Flow::Leave;
    }
    if (FirstTrial(e, {lw(1)})) {
        if (e.WordClass != cls::Adjective) {
            Withdraw(e);
            return Flow::GoOn;
        }
        const int j = e.TargetIndex;
        if (j > 2 && Tail(TW(e), 3) == "ing" && holds([&] { return Mark(e, j - 2) > 0; })) {
            SetMark(e, j - 2, 0);
            Before(e, e.SubjectPlural > 0 ? "are " : "is ");
        } else {
            SetMark(e, j);
        }
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// Row order matters: -den stands before the bare -n, which would match the same words. "uuden"
// becomes "uu" + "si" = "uusi", while "talon" only loses its -n. Both rows refuse verbs, so a
// first person such as "sanon" is left for the person endings further down. The imperatives
// rebuild the infinitive: "tulkaa" gives "tul" + "la" = "tulla", "sanokaa" gives "sano" + "a" =
// "sanoa".
constexpr auto kGenitivesAndImperatives = table<MixedRow>({
    mixed(ends(3, " den "), {lw(3, "si")}, Keep::NotVerb, {genitive()}),
    mixed(ends(1, " n "), {lw(1)}, Keep::NotVerb, {genitive()}),
    mixed(ends(6, " llista llist\xE4 "), {lw(3, "nen")}, Keep::Adjective),
    mixed(ends(3, " kaa k\xE4\xE4 "), {lw(3, "la"), lw(3, "a")}),
    mixed(ends(5, " kaapa k\xE4\xE4p\xE4 "), {lw(5, "la"), lw(5, "a")}),
});

// The clitic -kin: an adjective with "also", a verb with "i", else the key loses it.
Flow Kin(Engine& e, ClosingRun& run) {
    // Emptied on each call, so that an "also" from an earlier word cannot reach this one through
    // the run.
    run.CliticWord = "";
    if (!KeyEnds(e, 3, " kin "_endings)) return Flow::GoOn;
    if (FirstTrial(e, {lw(3)})) {
        if (e.WordClass == cls::Adjective) {
            e.PendingWord = "also";
            return Flow::Leave;
        }
        Withdraw(e);
    }
    if (FirstTrial(e, {lw(1, "a")})) {
        if (e.WordClass == cls::Verb) {
            e.PendingWord = "i";
            return Flow::Leave;
        }
        Withdraw(e);
    }
    // From here on the key is shorter, and "also" waits in the run rather than in e.PendingWord,
    // because the rules that follow set a pending word of their own. Segment_7_Block_1 puts the
    // whole key back after the last rule meant for the shortened one.
    CutKey(e, 3);
    run.CliticWord = "also";
    return Flow::GoOn;
}

Flow PossessivesAndPersons(Engine& e, ClosingRun& run) {
    // The simple past of a verb in -sia looks like its bare stem: "tanssi" + "a" = "tanssia". With
    // the clitic, "tanssikin" arrives here as "tanssi" and gets "also"; without it CliticWord is
    // empty and so is the pending word.
    if (KeyEnds(e, 2, " si "_endings) && FirstTrial(e, {lw(0, "a")})) {
        if (e.WordClass == cls::Verb) {
            e.Tense = 1;
            e.PendingWord = run.CliticWord;
            return Flow::Leave;
        }
        Withdraw(e);
    }
    // -ksi is kept out because it is a case ending and not a possessive: "talosi" is "your house",
    // but "taloksi" is "into a house". The -si of the second person would otherwise match both.
    if (KeyEnds(e, 3, " nne mme ns\xE4 nsa "_endings) ||
        (KeyEnds(e, 2, " ni si "_endings) && !KeyEnds(e, 3, " ksi "_endings))) {
        // -mme is both "we" on a verb and "our" on a noun, and the verb goes first: "sanomme"
        // gives "sanoa", "juomme" gives "juoda". A find of another class is withdrawn so that a
        // noun such as "talomme" still reaches the possessive analysis below.
        if (KeyEnds(e, 3, " mme "_endings) &&
            FirstTrial(e, {lw(3, "a"), lw(3, "da"), lw(4), vs(1, 3), vs(2, 3)})) {
            if (e.WordClass == cls::Verb) {
                e.PendingWord = "we";
                return Flow::Leave;
            }
            Withdraw(e);
        }
        skipping([&] { Analyse_Finnish_Possessive_Suffix(e); });
        if (Found(e)) {
            // The clitic goes before the word that the possessive analysis left pending, so "my"
            // becomes "also my".
            if (run.CliticWord != "") e.PendingWord = "also " + e.PendingWord;
            return Flow::Leave;
        }
    }
    // Person endings -n and -t, unless a long vowel stands before the last letter.
    if (KeyEnds(e, 1, " n t "_endings) && Len(e.LookupKey) >= 3 &&
        !InList(" aa \xE4\xE4 ii ee oo uu ", Mid(e.LookupKey, Len(e.LookupKey) - 2, 2))) {
        // Taken from the key as it stands now, that is, after -kin has been cut off.
        const std::string pronoun = Tail(e.LookupKey, 1) == "n" ? "i" : "you";
        FirstTrial(e, {lw(1), lw(1, "da"), vs(1, 1), vs(2, 1)});
        // A noun is no use with a pronoun, and right after a possessive even a verb is given up,
        // since "my" is not followed by "I" and a verb. The find is tested afresh below because
        // this line may have removed it.
        if (Found(e) && (e.WordClass != cls::Verb || LastCode(e) == code::Possessive)) Withdraw(e);
        if (Found(e)) {
            e.PendingWord = pronoun;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

// The -pon row restores a doubled consonant that the genitive had shortened: "helpon" loses -on
// and takes -po, giving "helppo".
constexpr auto kShortEndings = table<MixedRow>({
    mixed(ends(3, " pon p\xF6n "), {lw(2, "po")}, {genitive()}),
    mixed(ends(3, " han h\xE4n "), {lw(3), ns(4, 3)}),
    mixed(ends(5, " hteen "), {ns(1, 0)}),
});

// The -d- of these forms goes back to the -t- of the infinitive: "hoidin" and "hoidit" both lose
// three letters and take -taa, giving "hoitaa"; the last letter then chooses "i" or "you".
Flow PastPersons(Engine& e) {
    if (KeyEnds(e, 3, " din dit "_endings) && FirstTrial(e, {lw(3, "taa")})) {
        e.PendingWord = Tail(e.LookupKey, 1) == "n" ? "i" : "you";
        e.Tense = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// -kaa comes up a second time, now with a single letter cut, for partitives that gave no
// imperative earlier: "poikaa" gives "poika". Other rows rebuild infinitives: "lataa" gives "la" +
// "data" = "ladata", and "sain" gives "sa" + "ada" = "saada" in the past with "i".
constexpr auto kImperativesAndIllatives = table<MixedRow>({
    mixed(ends(3, " kaa k\xE4\xE4 "), {lw(1)}),
    mixed(ends(4, " ataa \xE4t\xE4\xE4 "), {lw(3, "data")}),
    mixed(ends(3, " tuu tyy "), {lw(1, "a")}, {plural()}),
    mixed(ends(3, " ain "), {lw(2, "ada")}, {tense(1), pending("i")}),
    mixed(key_is("voimaan"), {lw(2)}, {pending("to")}),
    mixed(ends(6, " mmekin "), {lw(7, "ta"), vs(1, 6), vs(2, 6)}, {pending("we also")}),
    mixed(ends(3, " hin "), {ns(9, 0)}),
    mixed(ends(6, " ttekin "), {vs(1, 6), vs(2, 6)}, {pending("you also")}),
});

// Partitives in -ta/-tä: plural after a number, a numeral or an adjective of a plural subject.
Flow Partitives(Engine& e) {
    const int i = e.TargetIndex;
    if (!(i > 1 && KeyEnds(e, 2, " ta t\xE4 "_endings))) return Flow::GoOn;
    // Three contexts share the same stem, the key less two letters as in "maata" to "maa", and
    // each is tried only while nothing is found. Val is nonzero for a number in digits; a number
    // written as a word is caught by the Numeral tag further down.
    if (holds([&] { return Val(Near(e, -2)) != 0; })) FirstTrial(e, {lw(2)});
    if (!Found(e) && holds([&] { return (e.SubjectPlural > 0) & (LastCode(e) == code::Adjective); }))
        FirstTrial(e, {lw(2)});
    if (!Found(e) && holds([&] { return Tag(e, i - 1) == tag::Numeral; })) FirstTrial(e, {lw(2)});
    if (Found(e)) {
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    // Without a plural context the form may be a verb with a shortened -tt-: "auta" loses its last
    // letter and takes -taa, giving "auttaa". Straight after "ei" this reading is not tried. The
    // find is left without tense or number.
    if (holds([&] { return Near(e, -2) != "ei"sv; }) && FirstTrial(e, {lw(1, "taa")})) return Flow::Leave;
    return Flow::GoOn;
}

// The counterpart of the "> 1" tests in this block: no earlier word stands before this one.
bool FirstWord(Engine& e) {
    return e.TargetIndex < 2;
}

// The last rows that see the key without its clitic: "puhuukin" is "puhuu" here and gives "puhua".
// A rule that needs the word with its -kin belongs after the restoring of the key.
constexpr auto kParticiplesOnShortenedKey = table<MixedRow>({
    mixed(ends(3, " tut tyt "), {vs(6, 2, "iin"), vs(6, 2, "tiin")}, {pending(""), tense(3)}),
    mixed(ends(4, " oita \xF6it\xE4 "), FirstWord, {vs(1, 0)}, Keep::Any),
    mixed(ends(2, " aa \xE4\xE4 "), FirstWord, {vs(1, 0)}, Keep::Any),
    mixed(ends(2, " uu yy "), {lw(1, "a")}, Keep::Verb, {plural()}),
    mixed(ends(5, " keita keit\xE4 "), {lw(3, "a"), ns(4, 0)}, {plural()}),
});

// These rows work on the whole key again. -dettu stands before -ettu, which also matches it:
// "unohdettu" gives "unoh" + "taa" = "unohtaa", and "opetettu" gives "opet" + "taa" = "opettaa".
// "katon" gets its double consonant back as "kat" + "to" = "katto", and "suurempaan" becomes
// "suurempi" with "to".
constexpr auto kSingleEndings = table<MixedRow>({
    mixed(ends(5, " eeksi "), {vs(5, 3, "t")},
          {past_form(3), tense(0), word_class(5), pending("to be")}),
    mixed(ends(3, " let "), {lw(2, "i")}, {plural()}),
    mixed(ends(3, " mia mi\xE4 "), {lw(1)}, {plural()}),
    mixed(ends(5, " iinsa iins\xE4 "), {ns(8, 2)}, {plural()}),
    mixed(ends(5, " katon k\xE4t\xF6n "), {lw(2, "to")}, {genitive()}),
    mixed(ends(3, " oani "), {lw(3)}, {pending("my")}),
    mixed(ends(5, " mpaan mp\xE4\xE4n "), {lw(3, "i")}, {pending("to")}),
    mixed(ends(4, " ittu itty "), {lw(2, "a")}, {tense(3)}),
    mixed(ends(4, " kina kin\xE4 "), {lw(2)}, {pending("as")}),
    mixed(ends(5, " oitin \xF6itin "), {lw(2, "taa")}, {pending("i"), tense(1)}),
    mixed(ends(4, " aisi \xE4isi "), {lw(3, "ta")}, {pending("would")}),
    mixed(ends(6, " telisi "), {lw(6, "ella")}, {pending("would")}),
    mixed(ends(5, " dettu detty "), {lw(5, "taa")}, Keep::Verb, {tense(3)}),
    mixed(ends(4, " ettu etty "), {lw(4, "taa"), lw(4, "aa")}, Keep::Verb, {tense(3)}),
});

// "omasta" only looks like a verb form in -masta; it is a case of "oma" and is refused here.
bool MastaAfterVerb(Engine& e) {
    return holds([&] { return e.TargetIndex > 1; }) && e.LookupKey != "omasta"sv &&
           holds([&] { return (LastCode(e) == code::Verb) | (e.PreviousWordClass == cls::Verb); });
}

constexpr auto kAfterNeitakin = table<MixedRow>({
    mixed(ends(7, " eetkaan eetk\xE4\xE4n "), {vs(5, 4)}),
    mixed(ends(3, " eaa "), {lw(1)}, {plural()}),
    mixed(ends(5, " misen "), {lw(3, "nen")}, {genitive()}),
});

Flow ElativesAndConditionals(Engine& e) {
    if (KeyEnds(e, 5, " masta m\xE4st\xE4 "_endings) && MastaAfterVerb(e) &&
        FirstTrial(e, {lw(4, "inen")})) {
        // MastaAfterVerb is met by either of two signs. "from" is added only when the last class
        // code is not a verb, so the guard was met through e.PreviousWordClass.
        if (LastCode(e) != code::Verb) e.PendingWord = "from";
        return Flow::Leave;
    }
    if (holds([&] { return LastCode(e) == code::Noun; }) && KeyEnds(e, 5, " mista mist\xE4 "_endings) &&
        holds([&] { return Mark(e, e.TargetIndex - 1) > 0; })) {
        // The verbal noun goes first and needs no preposition: "lukemista" gives "lukemi" + "nen"
        // = "lukeminen". Only when that fails is the word read as a plural with "from":
        // "ongelmista" gives "ongelm" + "a" = "ongelma".
        if (FirstTrial(e, {lw(3, "nen")})) return Flow::Leave;
        if (FirstTrial(e, {lw(4, "a")})) {
            e.PluralFlag = 1;
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }
    if (KeyEnds(e, 4, " aisi \xE4isi "_endings)) {
        // In verbs in -aista the -si belongs to the past and not to a conditional: "valaisi" gives
        // "valai" + "sta" = "valaista". Tried after the conditional below, such a word could come
        // out with "would".
        if (FirstTrial(e, {lw(2, "sta")})) {
            e.Tense = 1;
            return Flow::Leave;
        }
        if (FirstTrial(e, {vs(3, 0), lw(5, "ata")})) {
            e.PendingWord = "would";
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

// "miehen" and its compounds lose three letters and take -s, as in "virkamiehen" to "virkamies".
// For -staan the -s may belong to the stem, as in "kuningastaan" to "kuningas", or stand for -psi,
// as in "lastaan" to "la" + "psi" = "lapsi".
constexpr auto kGenitivesAndPossessives = table<MixedRow>({
    mixed(key_is("tehtaan"), {ns(1, 0)}),
    mixed(ends(4, " kein "), {lw(4, "e")}, {plural(), genitive()}),
    mixed(ends(6, " miehen "), {lw(3, "s")}, {genitive()}),
    mixed(ends(5, " staan st\xE4\xE4n "), {lw(4), lw(5, "psi")}, {pending_possessive()}),
    mixed(ends(7, " eist\xE4\xE4n eistaan "), {lw(7, "ki")}, {pending("from"), plural()}),
});

Flow ElativePlurals(Engine& e) {
    // The vowel before the plural -i- may have changed or dropped, hence several stems:
    // "kirjoistaan" gives "kirj" + "a" = "kirja", while "taloistaan" only loses six letters and
    // gives "talo".
    if (KeyEnds(e, 7, " aistaan eistaan eist\xE4\xE4n oistaan \xF6ist\xE4\xE4n "_endings) &&
        FirstTrial(e, {lw(7, "a"), lw(7, "ka"), lw(6), lw(6, "a")})) {
        // Swapped only when the English is exactly "country"; a longer phrase containing it stays
        // as it is.
        if (TW(e) == "country"sv) SetTW(e, "land");
        e.PendingWord = "from";
        e.PluralFlag = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

bool InCompound(Engine& e) {
    return e.CompoundSplitFlag > 0;
}
bool HyphenatedNotAfterAuxiliary(Engine& e) {
    return Holds(Near(e, 0), "-") && LastCode(e) != code::Auxiliary;
}

constexpr auto kEssivesAndParticiples = table<MixedRow>({
    mixed(ends(4, " isin "), {lw(1)}, {genitive()}),
    mixed(ends(5, " eneet "), {lw(4, "a"), lw(5, "aa")}, Keep::Verb, {tense(2)}),
    mixed(ends(4, " tena "), {lw(4)}, {pending("as")}),
});

// Hands the word to the general case analysis and reports only whether it found something; mode
// and ending are needed for the call and dropped afterwards.
Flow CaseEnding(Engine& e) {
    int mode = 0;
    std::string ending;
    skipping([&] { Analyse_Finnish_Case_Ending(e, mode, ending); });
    return Found(e) ? Flow::Leave : Flow::GoOn;
}

// -sta is an elative in some words and part of the stem or a partitive in others, so the general
// case analysis runs only where the surroundings speak for an elative. The signs are tried one
// after another, and a failed analysis lets the next one have its turn.
Flow Elatives(Engine& e) {
    const bool elative = KeyEnds(e, 3, " sta st\xE4 "_endings);
    if (elative && InCompound(e) && CaseEnding(e) == Flow::Leave) return Flow::Leave;
    if (elative && HyphenatedNotAfterAuxiliary(e) && CaseEnding(e) == Flow::Leave) return Flow::Leave;
    const int i = e.TargetIndex;
    const int s = e.SourceIndex;
    if (i > 1 && KeyEnds(e, 3, " sta st\xE4 "_endings) && e.LookupKey != "osta"sv) {
        // Source words stand two positions apart, so -4 is the word before the previous one, and s
        // > 4 keeps that position inside the sentence. A negation there makes this a verb split
        // from its "ei": "muista" + "a" = "muistaa".
        if (s > 4 && e.PreviousWordClass != cls::Verb &&
            holds([&] { return InList(" ei miksei ", Near(e, -4)); }) && FirstTrial(e, {lw(0, "a")}))
            return Flow::Leave;
        if (holds([&] {
                return (Mark(e, i - 1) > 0) | (Near(e, -2) == "osa"sv) | (LastCode(e) == code::Other) |
                       (s + 2 >= e.SourceLast);
            }) &&
            CaseEnding(e) == Flow::Leave)
            return Flow::Leave;
        // After such an adjective the -s counts as part of the noun, which makes the word a
        // partitive: "kuningasta" loses two letters and gives "kuningas", with no "from".
        if (LastCode(e) == code::Adjective &&
            suffix_rules::EndsIn(e.PreviousEntryKey, 5, " einen ainen \xE4inen linen "_endings) &&
            FirstTrial(e, {lw(2)}))
            return Flow::Leave;
    }
    // Outside the block above, so neither the need for an earlier slot nor the exception for
    // "osta" applies here.
    if (e.PreviousWordClass == cls::Verb && KeyEnds(e, 3, " sta st\xE4 "_endings) &&
        CaseEnding(e) == Flow::Leave)
        return Flow::Leave;
    if (KeyEnds(e, 6, " tuista tyist\xE4 "_endings) && CaseEnding(e) == Flow::Leave) return Flow::Leave;
    return Flow::GoOn;
}

bool AfterNumber(Engine& e) {
    return e.SourceIndex > 2 && holds([&] { return Val(Near(e, -2)) > 0; });
}
bool AfterNoun(Engine& e) {
    return LastCode(e) == code::Noun;
}

// -oihin hides a stem in -a: "kirjoihin" gives "kirj" + "a" = "kirja", with "to" and the plural.
constexpr auto kClosingEndings = table<MixedRow>({
    mixed(ends(5, " oihin "), {lw(5, "a")}, {pending("to"), plural()}),
    mixed(ends(4, " mien "), {lw(3, "et")}, {genitive(), plural()}),
    mixed(within(0, ""), AfterNumber, {ns(7, 0)}, Keep::Any),
});

// After a noun, the word less one vowel may be a noun or a verb; only a verb gets the plural mark,
// while a noun such as "kirja" from "kirjaa" stays singular.
Flow LongVowelsAfterNoun(Engine& e) {
    if (AfterNoun(e) && KeyEnds(e, 2, " aa \xE4\xE4 "_endings) && FirstTrial(e, {lw(1)})) {
        if (e.WordClass == cls::Verb) e.PluralFlag = 1;
        return Flow::Leave;
    }
    return Flow::GoOn;
}

// "tukki" + "a" = "tukkia" is a past that looks like the bare stem, and "vuodet" gives "vuo" +
// "si" = "vuosi" in the plural.
constexpr auto kLastEndings = table<MixedRow>({
    mixed(ends(3, " kki "), {lw(0, "a")}, {tense(1)}),
    mixed(ends(6, " vuodet "), {lw(3, "si")}, {plural()}),
});

} // namespace

Flow Segment_7_Block_1(Engine& e, ClosingRun& run) {
    const std::string& key = e.LookupKey;
    // The participle rules take keys of eight letters or more; a shorter one, such as the
    // seven-letter "puhuvan", goes straight to the plain endings.
    if (Len(key) > 7 && KeyEnds(e, 3, " van v\xE4n "_endings) && key != "vahvan"sv &&
        ParticipleGenitives(e) == Flow::Leave)
        return Flow::Leave;
    if (Run(e, kGenitivesAndImperatives) == Flow::Leave) return Flow::Leave;
    // Has to run after the rows that need the whole key and before the possessives, which read
    // both the shortened key and CliticWord.
    if (Kin(e, run) == Flow::Leave) return Flow::Leave;
    if (PossessivesAndPersons(e, run) == Flow::Leave) return Flow::Leave;
    if (Run(e, kShortEndings) == Flow::Leave) return Flow::Leave;
    if (PastPersons(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kImperativesAndIllatives) == Flow::Leave) return Flow::Leave;
    if (Partitives(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kParticiplesOnShortenedKey) == Flow::Leave) return Flow::Leave;

    // The key that -kin shortened is whole again.
    e.PendingWord = "";
    // The block reads SavedKey but does not fill it, so the caller must have stored the key there
    // before the call.
    e.LookupKey = run.SavedKey;

    if (Run(e, kSingleEndings) == Flow::Leave) return Flow::Leave;
    if (KeyEnds(e, 8, " neitakin neit\xE4kin "_endings)) {
        // This cut is not undone: the shorter key and the pending "also" hold for the rest of the
        // block, unless a later rule sets another pending word, such as "from".
        CutKey(e, 3);
        e.PendingWord = "also";
    }
    if (Run(e, kAfterNeitakin) == Flow::Leave) return Flow::Leave;
    if (ElativesAndConditionals(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kGenitivesAndPossessives) == Flow::Leave) return Flow::Leave;
    if (ElativePlurals(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kEssivesAndParticiples) == Flow::Leave) return Flow::Leave;
    if (Elatives(e) == Flow::Leave) return Flow::Leave;
    if (Run(e, kClosingEndings) == Flow::Leave) return Flow::Leave;
    if (LongVowelsAfterNoun(e) == Flow::Leave) return Flow::Leave;
    return Run(e, kLastEndings);
}

} // namespace ombrix::inflection

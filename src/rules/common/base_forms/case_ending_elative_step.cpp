// Case-ending analysis: partitives and elatives in -sta/-stä, the case-ending step that cuts the
// ending and reads its English preposition, and the first stem rules on the word without its
// ending (plural stems in -i, consonant gradation, participle stems).
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

namespace {

/// Stems after the case-ending step: the dictionary form by a cut and an ending.
constexpr Row kFirstStemRows[] = {
    // -uksi: plural stem of an -us noun (vastauksi- -> vastaus)
    on(last_is(3, "ksi"), cut(3, "s")),
    // -ei: plural stem of an -i noun
    on(last_is(2, "ei"), cut(2, "i")).plural(),
    // -iaa: stem of an -ias noun (valtiaa- -> valtias)
    on(last_in(3, " iaa i\xE4\xE4 "), cut(1, "s")),
    // -lle left on the stem: allative, "to"
    on(last_is(3, "lle"), cut(3)).pending("to").leaves(),
};

constexpr Row kGradationRows[] = {
    // -pui: plural stem of a -ppu noun (lopui- -> loppu)
    on(last_is(3, "pui"), cut(2, "pu")).plural(),
    // -kei: plural stem of a noun like koe (kokei-)
    on(last_in(3, " kei "), cut(3, "e")).plural(),
    // -aa: stem of an -as word (vieraa- -> vieras)
    on(last_in(2, " aa \xE4\xE4 "), cut(1, "s")),
    // -ji: plural stem of a -ja noun
    on(last_in(2, " ji "), cut(1, "a")).plural(),
    // -da: weak grade of -ta (muda- -> muta)
    on(last_in(2, " da d\xE4 "), cut(2, "ta")),
    // -aude: stem of an -aus noun
    on(last_in(4, " aude \xE4yde "), cut(2, "si")),
    // -me: the stem with -n
    on(last_in(2, " me "), cut(0, "n")),
    // -ti, -ki: weak grade of -tti, -kki
    on(last_in(2, " ti "), cut(1, "ti")),
    on(last_in(2, " ki "), cut(1, "ki")),
    // -de: stem of kaksi, vuosi and -s nouns
    on(last_in(2, " de "), cut(3, "ksi"), cut(2, "si"), cut(2, "s")),
    // -du: weak grade of -tu (kadu- -> katu)
    on(last_in(2, " du "), cut(2, "tu")),
    // -dei: plural stem with the weak grade of -ti
    on(last_in(3, " dei "), cut(3, "ti")).plural(),
    // the stem as the case-ending step left it
    on(any_key(), cut(0)),
};

constexpr Row kVowelStemRows[] = {
    // -tee: strong grade of a -de stem
    on(last_in(3, " tee "), cut(3, "de")),
    on(last_in(2, " aa \xE4\xE4 "), cut(1, "s")),
    on(last_in(3, " kei "), cut(3, "e")),
    // -lloi: plural stem of an -llo noun
    on(last_in(4, " lloi ll\xF6i "), cut(1)).plural(),
    // -tetui: plural stem of a passive participle: the verb
    on(last_in(5, " tetui tetyi "), cut(4, "aa"), cut(4, "ua")).tense(3),
    // -laise: a -lainen word, or the place before it
    on(last_in(5, " laise l\xE4ise "), cut(2, "nen"), cut(5)),
    // -oji: plural stem of an -oja noun
    on(last_in(3, " oji "), cut(1, "a")).plural(),
    // -ei: plural stem of an -e noun
    on(last_in(2, " ei "), cut(1)).plural(),
    // -ee: stem of an -e noun
    on(last_in(2, " ee "), cut(1)),
    // -rki: weak grade of -rkki
    on(last_in(3, " rki "), cut(1, "ki")),
    // -tei: plural stem of a -ti word
    on(last_in(3, " tei "), cut(2, "i")).plural(),
    // -nei: plural stem of a -ta word
    on(last_in(3, " nei "), cut(3, "ta")).plural(),
    // -maisi: plural stem of a -mainen or -lainen word
    on(last_in(5, " maisi m\xE4isi laisi l\xE4isi "), cut(2, "nen")).plural(),
    // -nkai: plural stem of an -ngas noun (renkai- -> rengas)
    on(last_in(4, " nkai nk\xE4i "), cut(3, "gas")).plural(),
    // -nnei: plural stem of an -nti word
    on(last_in(4, " nnei nnei "), cut(3, "ti")).plural(),
    // -doi: plural stem with the weak grade of -to
    on(last_in(3, " doi d\xF6i "), cut(3, "to")).plural(),
};

constexpr Row kUeiRows[] = {
    // -uei: plural stem of a -ue noun
    on(last_in(3, " uei "), cut(1)).plural(),
};

constexpr Row kLastFirstStemRows[] = {
    // -ei: plural stem of an -e noun
    on(last_in(2, " ei "), cut(1)).plural(),
};

constexpr Row kLuksiRows[] = {
    // -lloi: plural stem with the weak grade of -lto
    on(last_in(4, " lloi ll\xF6i "), cut(3, "to")).plural(),
    // -aisi: stem of an -ainen word
    on(last_in(4, " aisi \xE4isi "), cut(2, "nen")),
};

/// The endings a participle and the next word may share: elative, inessive, allative.
constexpr std::string_view kAgreementGroups[] = {" sta st\xE4 ", " ssa ss\xE4 ", " lle "};

/// A participle in the same case as the next word, after a noun with a held preposition, is
/// a passive: "talosta tehdystä" -> "made from the house".
bool Agrees_With_Next_Word(Engine& e) {
    const std::string word = Token(e);
    const std::string next = Next(e);
    bool same_case = false;
    for (std::string_view group : kAgreementGroups) {
        if (LastIn(word, 3, group) && LastIn(next, 3, group)) {
            same_case = true;
            break;
        }
    }
    return LastCode(e) == code::Noun && e.PreviousPendingWord != "" && same_case;
}

/// The -sta/-stä block: partitives of -s words and -inen adjectives, superlatives and -minen
/// nouns in the elative.
Flow Elative_Rules(Engine& e) {
    const std::string& key = e.LookupKey;
    if (!(LastIn(key, 3, " sta st\xE4 ") && !Found(e))) return Flow::GoOn;
    // The partitive of an -s word (not after a genitive, not -lusta)
    if (e.TargetIndex > 1 &&
        holds([&] { return !EndsWith(Prev(e), "n") && !LastIn(key, 5, " lusta lyst\xE4 "); }))
        LookUp(e, 2);
    // The partitive of an -inen adjective, kept only as an adjective
    if (holds([&] {
            return LastCode(e) != code::Other && e.TargetIndex > 1 && !Found(e) &&
                   e.GenitiveMarks[e.TargetIndex - 1] == 0;
        })) {
        LookUp(e, 3, "nen");
        if (Found(e) && e.WordClass != cls::Adjective) Withdraw(e);
    }
    // Any find so far stands.
    if (Found(e)) return Flow::Leave;
    // Superlatives in the elative: "from"
    if (LastIn(key, 8, " simmasta simm\xE4st\xE4 simmist\xE4 simmista ")) {
        LookUp(e, 6, "n");
        if (!Found(e)) LookUp(e, 7, "empi");
        if (!Found(e)) LookUp(e, 8, "nen");
        if (Found(e)) {
            e.PendingWord = "from";
            return Flow::Leave;
        }
    }
    // -mista: a -minen adjective, or the verb behind a -minen noun (-ing)
    if (LastIn(key, 5, " mist\xE4 mista ")) {
        LookUp(e, 3, "nen");
        if (Found(e)) return Flow::Leave;
        VerbStem(e, 1, 5);
        if (Found(e)) {
            e.IngFlag = 1;
            return Flow::Leave;
        }
    }
    return Flow::GoOn;
}

/// The case ending is cut and its preposition read from the case lists.
void Case_Ending_Step(Engine& e, CaseEndingCall& c) {
    if (Found(e)) return;
    if (c.CaseCut > 0) {
        const int at = Case_Ending_Position(e, e.LookupKey);
        if (at > 0) e.PendingWord = Aligned_Preposition(e, at);
        assign(e.LookupKey, [&] { return Left(e.LookupKey, Len(e.LookupKey) - c.CaseCut); });
    }
    e.LookupKey += c.Ending;
    c.EntryEndingPosition = Case_Ending_Position(e, c.EntryKey);
}

} // namespace

Flow Case_Ending_Elative_Rules_And_Step(Engine& e, CaseEndingCall& c) {
    if (Elative_Rules(e) == Flow::Leave) return Flow::Leave;
    Case_Ending_Step(e, c);

    std::string& key = e.LookupKey;
    if (Run_Rows(e, kFirstStemRows) == Flow::Leave) return Flow::Leave;
    // -ee read as a verb in -a: the perfect
    if (!Found(e) && LastChars(key, 2) == "ee") {
        LookUp(e, 2, "a");
        if (Found(e)) {
            if (e.WordClass == cls::Verb)
                e.Tense = 2;
            else
                Withdraw(e);
        }
    }
    Run_Rows(e, kGradationRows);
    Discard_Above_Adjective(e);
    // The first "d" read as the "t" it stands for by gradation
    if (!Found(e) && InStr(key, "d") > 0) {
        const std::string with_d = key;
        const int at = InStr(key, "d");
        key[static_cast<size_t>(at - 1)] = 't';
        LookUp(e, 0);
        key = with_d;
    }
    Run_Rows(e, kVowelStemRows);
    // -hko: "-ish" or "somewhat" for an adjective
    if (!Found(e) && LastIn(key, 3, " hko hk\xF6 ")) {
        LookUp(e, 3);
        if (Found(e)) {
            if (e.WordClass == cls::Adjective) {
                std::string& t = Target(e);
                t = LastChars(t, 1) == "y" ? Left(t, Len(t) - 1) + "ish" : "somewhat " + t;
            } else {
                Withdraw(e);
            }
        }
    }
    Run_Rows(e, kUeiRows);
    // -eista: elative of a plural stem after a plural subject
    if (!Found(e) && LastIn(key, 5, " eista eist\xE4 ") && e.AgreementPlural > 0) {
        NounStem(e, 6, 3);
        if (Found(e) && e.WordClass == cls::Adjective && LastCode(e) == code::Noun) Withdraw(e);
        if (Found(e)) {
            e.PendingWord = "from";
            e.PluralFlag = 1;
            return Flow::Leave;
        }
    }
    // -nee: a past participle stem; the preposition of the word's own ending, "as" for an essive
    if (!Found(e) && LastIn(key, 3, " nee nei ")) {
        LookUp(e, 2, "a");
        if (!Found(e)) VerbStem(e, 4, 3, "ut");
        if (!Found(e)) VerbStem(e, 4, 3, "yt");
        if (Found(e)) {
            e.PendingWord = Aligned_Preposition(e, c.EntryEndingPosition);
            if (LastIn(Token(e), 2, " na n\xE4 ")) e.PendingWord = "as";
            e.Tense = 2;
            return Flow::Leave;
        }
    }
    // -ee: a -ke noun's stem, with the preposition of the word's own ending
    if (!Found(e) && LastIn(key, 2, " ee ")) {
        LookUp(e, 0, "t");
        if (Found(e)) {
            e.PendingWord = Aligned_Preposition(e, c.EntryEndingPosition);
            return Flow::Leave;
        }
    }
    Run_Rows(e, kLastFirstStemRows);
    // -lukse: an -lus noun, plural when the stem ends in -i
    if (!Found(e) && LastIn(key, 5, " lukse luksi ")) {
        LookUp(e, 3, "s");
        if (Found(e) && LastChars(key, 1) == "i") e.PluralFlag = 1;
    }
    Run_Rows(e, kLuksiRows);
    // -ee/-ei: a past participle; passive when it agrees with the next word after a noun
    if (!Found(e) && LastIn(key, 2, " ee ei ")) {
        LookUp(e, 1);
        if (!Found(e)) VerbStem(e, 4, 2, "ut");
        if (!Found(e)) VerbStem(e, 4, 2, "yt");
        if (Found(e) && e.WordClass == cls::Verb) {
            e.Tense = 2;
            if (Agrees_With_Next_Word(e)) {
                e.PendingWord.clear();
                e.Tense = 3;
                return Flow::Leave;
            }
            Make_Past_Form(e);
            e.Tense = 0;
            e.WordClass = cls::Adjective;
        }
    }
    return Flow::GoOn;
}

} // namespace ombrix::base_forms

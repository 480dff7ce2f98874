// Case-ending analysis: stem rules on the word without its case ending (plural stems in -oi/-öi,
// -ei, -ui, -ai/-äi, consonant gradation, -kse- for -s, -ise-/-isi- for -inen) and the stems that
// are answered whole.
#include "rules/common/base_forms/base_form_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::base_forms {

using namespace std::literals;

namespace {

constexpr Row kAisiRows[] = {
    // -aisi: plural stem of an -ainen word
    on(last_in(4, " aisi \xE4isi "), cut(2, "nen")).plural(),
    // -mmi: plural stem of a comparative (-mpi)
    on(last_in(3, " mmi "), cut(2, "pi"), cut(4, "empi")).plural(),
};

constexpr Row kRroiRows[] = {
    // -rroi: plural stem of an -rta noun
    on(last_in(4, " rroi rr\xF6i "), cut(3, "ta")).plural(),
};

constexpr Row kGradedStemRows[] = {
    // sada- -> sata (hundred)
    on(key_is("sada"), cut(2, "ta")),
    // puvu- -> puku (suit)
    on(key_is("puvu"), cut(2, "ku")),
    // -uvi: plural stem of an -upa noun
    on(last_is(3, "uvi"), cut(2, "pa")).plural(),
    // rajoi- -> raja (border)
    on(last_is(5, "rajoi"), cut(2, "a")).plural(),
    // leivi- -> leipä (bread), plural
    on(key_is("leivi"), cut(2, "p\xE4")).plural_always(),
    // -tee: strong grade of a -de stem
    on(last_is(3, "tee"), cut(3, "de")),
    // -ngi: weak grade of -nki
    on(last_is(3, "ngi"), cut(2, "ki")),
    // -doi: plural stem with the weak grade of -to or -ta: their owners
    on(last_in(3, " doi d\xF6i "), cut(3, "to"), cut(3, "ta")).plural().their(),
    // orvoi- -> orpo (orphan)
    on(key_is("orvoi"), cut(3, "po")).plural(),
    // -nnoi: plural stem of an -nto noun
    on(last_in(4, " nnoi nn\xF6i "), cut(3, "to")).plural(),
    // -koi: plural stem of a -kko or -kka noun
    on(last_in(3, " koi k\xF6i "), cut(2, "ko"), cut(2, "ka")).plural(),
    // -ko: strong grade -kko or -kka
    on(last_in(2, " ko k\xF6 "), cut(1, "ko"), cut(1, "ka")),
    // -koi: plural stem of a -kka noun: their owners
    on(last_in(3, " koi k\xF6i "), cut(2, "ka")).plural().their(),
    // hampai- -> hammas (tooth), plural
    on(key_is("hampai"), cut(3, "mas")).plural_always(),
    // -tui: plural stem of a -ttu word, plural
    on(last_is(3, "tui"), cut(2, "tu")).plural_always(),
    // -tei: plural stem of a -tie noun
    on(last_is(3, "tei"), cut(2, "ie")).plural(),
    // -kse: stem of an -s noun
    on(last_is(3, "kse"), cut(3, "s")),
    // -htei: plural stem of an -hde noun
    on(last_is(4, "htei"), cut(3, "de")).plural(),
    // hauda- -> hauta (grave)
    on(key_is("hauda"), cut(2, "ta")),
    // rei-: the stem less its last letters, plural
    on(key_is("rei"), cut(2, "i")).plural(),
    // mati- -> matti
    on(key_is("mati"), cut(1, "ti")),
    // haui-: plural whether found or not
    on(key_is("haui"), cut(2, "ku")).plural_always(),
    // isoi- -> iso (big), plural
    on(key_is("isoi"), cut(1)).plural_always(),
};

constexpr Row kGiRows[] = {
    // -gi: plural stem of an -nkä word
    on(last_is(2, "gi"), cut(2, "k\xE4")).plural(),
    // -poi: plural stem of a -ppo noun
    on(last_is(3, "poi"), cut(2, "po")).plural(),
    // -nnoi: plural stem of an -nta noun
    on(last_in(4, " nnoi nn\xF6i "), cut(3, "ta")).plural(),
};

constexpr Row kTeoiRows[] = {
    // teoi- -> teko (deed)
    on(key_is("teoi"), cut(2, "ko")).plural(),
    // -nti: strong grade -ntti
    on(last_is(3, "nti"), cut(1, "ti")),
};

constexpr Row kBookRows[] = {
    // kirjoi-: books
    writes(key_is("kirjoi"), "book").plural_always(),
    // -mma: stem of a comparative (-mpi)
    on(last_in(3, " mma mm\xE4 "), cut(2, "pi")),
    // -aisi: plural stem of an -ainen word
    on(last_in(4, " aisi \xE4isi "), cut(2, "nen")).plural(),
};

constexpr Row kVowelPluralRows[] = {
    // -veloi: plural stem of a -velka noun
    on(last_in(5, " veloi vel\xF6i "), cut(2, "ka")).plural(),
    // -noi: plural stem of an -no noun
    on(last_in(3, " noi n\xF6i "), cut(1)).plural(),
    // -ksi: a plural in -kset
    on(last_in(3, " ksi "), cut(1, "et")),
    // -lloi: plural stem of an -lta noun
    on(last_in(4, " lloi ll\xF6i "), cut(3, "ta")).plural(),
    // -lui: plural stem of an -lku noun
    on(last_in(3, " lui lyi "), cut(2, "ku"), cut(2, "ky")).plural(),
    // -mene: the stem with -n
    on(last_in(4, " mene "), cut(0, "n")),
    // joe- -> joki (river)
    on(key_is("joe"), cut(1, "ki")),
    // ove- -> ovi (door)
    on(key_is("ove"), cut(1, "i")),
    // -a: the stem less its vowel
    on(last_is(1, "a"), cut(1)),
    // -tei: plural stem of a -ti word
    on(last_is(3, "tei"), cut(2, "ti")).plural(),
    // koo- -> size
    writes(key_is("koo"), "size"),
    // -tei: plural stem of a -de word
    on(last_in(3, " tei "), cut(3, "de")).plural(),
    // vuode- -> year
    writes(key_is("vuode"), "year"),
    // -e: the stem less its vowel
    on(last_is(1, "e"), cut(1)),
    // -mai: plural stem of a -maa noun
    on(last_is(3, "mai"), cut(1, "a")).plural(),
};

constexpr Row kLastStemRows[] = {
    // -ui: plural stem of a -u noun, or a -uu word
    on(last_in(2, " ui "), cut(1), cut(1, "u")).plural_on_first(),
    // -vi: plural stem of a -va word
    on(last_in(2, " vi "), cut(1, "a")).plural(),
    // -ai: plural stem of an -as word
    on(last_in(2, " ai \xE4i "), cut(1, "s")).plural(),
    // -joi: plural stem of an -ika noun
    on(last_in(3, " joi j\xF6i "), cut(3, "ika")).plural(),
    // -doi: plural stem with the weak grade of -to
    on(last_in(3, " doi d\xF6i "), cut(3, "to")).plural(),
    // -oi: plural stem of an -o, -to or -a noun
    on(last_in(2, " oi \xF6i "), cut(1), cut(2, "to"), cut(2, "a")).plural(),
    // -poji: plural stem of a -poika noun
    on(last_in(4, " poji p\xF6ji "), cut(2, "ika")).plural(),
    // -ii: stem of an -is word
    on(last_in(2, " ii "), cut(1, "s")),
    // -tee: strong grade of a -de stem
    on(last_in(3, " tee "), cut(3, "de")),
    // -ise: stem of an -inen word
    on(last_in(3, " ise "), cut(2, "nen")),
    // -isi: plural stem of an -inen word
    on(last_in(3, " isi "), cut(2, "nen")).plural(),
    // kohda- -> position, yhde- -> one, malti- -> patience, poji- -> boys
    writes(key_is("kohda"), "position"),
    writes(key_is("yhde"), "one"),
    writes(key_is("malti"), "patience"),
    writes(key_is("poji"), "boy").plural_always(),
    // -ki: weak grade of -kki or -kkä
    on(last_in(2, " ki "), cut(1, "ki"), cut(1, "k\xE4")),
    // -hoi: plural stem of an -ha noun
    on(last_in(3, " hoi h\xF6i "), cut(2, "a")).plural(),
    // -koi: plural stem of a -kko or -kka noun
    on(last_in(3, " koi k\xF6i "), cut(2, "ko"), cut(2, "ka")).plural(),
    // -pi: strong grade -ppi
    on(last_in(2, " pi "), cut(1, "pi")),
    // -tomi: stem of a -ton adjective
    on(last_in(4, " tomi t\xF6mi "), cut(4, "on"), cut(4, "\xF6n")),
    // -e: an -i noun's stem
    on(last_in(1, " e "), cut(1, "i")),
    // -ei: plural stem of an -i or -e word
    on(last_in(2, " ei "), cut(2, "i"), cut(1, "et"), cut(1)).plural(),
};

} // namespace

Flow Case_Ending_Stem_Rules(Engine& e, CaseEndingCall& c) {
    std::string& key = e.LookupKey;

    Run_Rows(e, kAisiRows);
    // The stem as it stands; adverbs and other words give way to the next stems.
    if (!Found(e)) {
        LookUp(e, 0);
        Discard_Above_Adjective(e);
    }
    Run_Rows(e, kRroiRows);
    // A measure in metres after -lla: "by"
    if (IsAdessive(c.EntryKey) && Found(e) && LastChars(Target(e), 5) == "metre") {
        e.PendingWord = "by";
        return Flow::Leave;
    }
    Run_Rows(e, kGradedStemRows);
    // -kohtaise: an -inen adjective, or "-orientated" on the word before -kohtainen
    if (!Found(e) && LastChars(key, 8) == "kohtaise") {
        LookUp(e, 2, "nen");
        if (!Found(e)) {
            LookUp(e, 8);
            if (Found(e)) Target(e) += "-orientated";
        }
    }
    Run_Rows(e, kGiRows);
    // -laisi: a -lainen word, plural in -laisi; the word itself must be an adessive
    if (!Found(e) && LastIn(key, 5, " laisi laise l\xE4isi l\xE4ise ") && IsAdessive(Token(e))) {
        LookUp(e, 2, "nen");
        if (Found(e) && LastChars(key, 2) == "si") e.PluralFlag = 1;
    }
    Run_Rows(e, kTeoiRows);
    // -ntie: a street
    if (!Found(e) && LastChars(key, 4) == "ntie") {
        LookUp(e, 4);
        if (Found(e)) Target(e) += " road";
    }
    Run_Rows(e, kBookRows);
    // -laisi: residents of the place
    if (!Found(e) && LastIn(key, 5, " laisi l\xE4isi ")) {
        LookUp(e, 5);
        if (!Found(e)) LookUp(e, 6, "i");
        if (Found(e)) {
            e.WordClass = cls::Noun;
            Target(e) += " resident";
            e.PluralFlag = 1;
        }
    }
    Run_Rows(e, kVowelPluralRows);
    // "käsi" (hand) in these forms is plural, found or not
    if (key == "k\xE4si"sv) e.PluralFlag = 1;
    Run_Rows(e, kLastStemRows);
    return Flow::GoOn;
}

} // namespace ombrix::base_forms

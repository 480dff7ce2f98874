// The special words of the inflection-table fill, tested before the ending look-up and for every
// class: pronouns and demonstratives, a few irregular nominals, place names, abbreviations and
// two-letter words, numbers, indeclinable words, language names in the genitive, verbs in -oida and
// very short verbs, and the word forms it normalises in the caller's slot.
#include "core/engine.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/en_fi/forms/inflection_table.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ombrix::finnish_forms {

namespace {

using Tails = std::array<Tail, 9>;

// clang-format off
constexpr Tails kNamaTails{{{1, "\xE4m\xE4"}, {2, "\xE4iden"}, {3, "\xE4m\xE4"}, {4, "\xE4it\xE4"}, {5, "\xE4i"},
                            {6, "\xE4i"}, {7, "\xE4m\xE4"}, {8, "\xE4m\xE4"}, {9, "\xE4ihin"}}};
constexpr Tails kBeirutTails{{{1, "rutin"}, {5, "ruti"}, {6, "ruti"}}};
constexpr Tails kVanhaTails{{{1, "anhan"}, {2, "anhojen"}, {3, "anhat"}, {4, "anhoja"}, {5, "anha"},
                             {6, "anhoi"}, {7, "anhaa"}, {8, "anhaan"}, {9, "anhoihin"}}};
constexpr Tails kTuoTails{{{1, "tuon"}, {2, "noiden"}, {3, "tuot"}, {4, "noita"}, {5, "tuo"}, {6, "noi"},
                           {7, "tuota"}, {8, "tuohon"}, {9, "noihin"}}};
constexpr Tails kYoTails{{{1, "y\xF6n"}, {2, "\xF6iden"}, {3, "y\xF6t"}, {4, "\xF6it\xE4"}, {5, "y\xF6"},
                          {6, "\xF6i"}, {7, "y\xF6t\xE4"}, {8, "y\xF6h\xF6n"}, {9, "y\xF6hin"}}};
constexpr Tails kKertaTails{{{1, "kerran"}, {2, "kertojen"}, {3, "kerta"}, {4, "kertoja"}, {5, "kerra"},
                             {6, "kerroi"}, {7, "kertaa"}, {8, "kertaan"}, {9, "kertoihin"}}};
/// uusi: the partitive plural in slot 4 and the singular in slot 7, as every other table has them.
constexpr Tails kUusiTails{{{1, "uuden"}, {2, "uusien"}, {3, "uudet"}, {4, "uusia"}, {5, "uude"}, {6, "uusi"},
                            {7, "uutta"}, {8, "uuteen"}, {9, "uusiin"}}};
/// The cardinals in -n: their other cases drop the n (kahdeksa-lla, seitsem\xE4-lt\xE4, kymmene-ss\xE4),
/// the plural stem ends in i (kahdeksi-a); the tails replace the last three letters.
struct NumeralInN {
    std::string_view word;
    Tails tails;
};
constexpr NumeralInN kNumeralsInN[] = {
    {"seitsem\xE4n", {{{1, "m\xE4n"}, {2, "mien"}, {3, "m\xE4t"}, {4, "mi\xE4"}, {5, "m\xE4"}, {6, "mi"},
                      {7, "m\xE4\xE4"}, {8, "m\xE4\xE4n"}, {9, "miin"}}}},
    {"kahdeksan", {{{1, "san"}, {2, "sien"}, {3, "sat"}, {4, "sia"}, {5, "sa"}, {6, "si"}, {7, "saa"},
                    {8, "saan"}, {9, "siin"}}}},
    {"yhdeks\xE4n", {{{1, "s\xE4n"}, {2, "sien"}, {3, "s\xE4t"}, {4, "si\xE4"}, {5, "s\xE4"}, {6, "si"},
                     {7, "s\xE4\xE4"}, {8, "s\xE4\xE4n"}, {9, "siin"}}}},
    {"kymmenen", {{{1, "nen"}, {2, "nien"}, {3, "net"}, {4, "ni\xE4"}, {5, "ne"}, {6, "ni"}, {7, "nt\xE4"},
                   {8, "neen"}, {9, "niin"}}}},
};
constexpr Tails kTamaTails{{{1, "t\xE4m\xE4n"}, {2, "t\xE4m\xE4n"}, {3, "t\xE4m\xE4"}, {4, "t\xE4t\xE4"},
                            {5, "t\xE4"}, {6, "t\xE4"}, {7, "t\xE4t\xE4"}, {8, "t\xE4h\xE4n"}, {9, "t\xE4m\xE4"}}};
constexpr Tails kTarkeaTails{{{1, "rke\xE4n"}, {2, "rkeiden"}, {3, "rke\xE4t"}, {4, "rkeit\xE4"},
                              {5, "rke\xE4"}, {6, "rke\xE4"}, {7, "rke\xE4\xE4"}, {8, "rke\xE4\xE4n"},
                              {9, "rkeihin"}}};
constexpr Tails kOidaTails{{{1, "oi"}, {2, "oi"}, {3, "oitu"}, {4, "oinut"}, {5, "oineet"}, {6, "oitiin"},
                            {7, "oisi"}}};
constexpr Tails kTaksiTails{{{1, "ksin"}, {2, "ksien"}, {3, "ksit"}, {4, "kseja"}, {5, "ksi"}, {6, "ksei"},
                             {7, "ksia"}, {8, "ksiin"}, {9, "kseihin"}}};
constexpr Tails kItaTails{{{1, "id\xE4n"}, {2, "itien"}, {3, "id\xE4t"}, {4, "iti\xE4"}, {5, "id\xE4"},
                           {6, "idi"}, {7, "it\xE4\xE4"}, {8, "it\xE4\xE4n"}, {9, "itiin"}}};
constexpr Tails kUmaTails{{{1, "uman"}, {2, "umien"}, {3, "umat"}, {4, "umia"}, {5, "uma"}, {6, "umi"},
                           {7, "umaa"}, {8, "umaan"}, {9, "umiin"}}};
// clang-format on

/// Words that take no endings at all: the table stays empty.
constexpr std::array<std::string_view, 4> kUninflected{"yli", "ett\xE4", "kovin", "hyvin"};
/// Words and runs of words that keep their form before any ending.
constexpr WordList kIndeclinables = " kunnon paljon ainoa ja tai eri t\xE4ytyy viime ";
/// Adverbs in -sti whose last five letters stand alone.
constexpr WordList kStiAdverbs = " vasti v\xE4sti ";
/// Language names in the genitive, which stay as they are ("suomen kielellä").
constexpr WordList kLanguageGenitives = " suomen englannin ranskan saksan ruotsin ven\xE4j\xE4n ";

void Write(Engine& e, const Tails& tails, int cut) {
    for (const Tail& t : tails)
        if (t.slot > 0) e.InflectionTable.set(t.slot, std::string(t.text));
    e.InflectionCut = cut;
}

/// Slots `first` to `last` all hold `tail`: with the cut equal to its length every form is the word
/// itself followed by the caller's ending.
void Write_All(Engine& e, const std::string& tail, int cut, int last = 9) {
    for (int k = 1; k <= last; ++k)
        e.InflectionTable.set(k, tail);
    e.InflectionCut = cut;
}

/// Abbreviation style: the whole word, a colon and the ending (USA:n, USA:iin).
void Write_Colon_Tails(Engine& e, const std::string& w, int cut) {
    StringSlots& t = e.InflectionTable;
    t[1] = w + ":n";
    t[2] = w + ":ien";
    t[3] = w;
    t[4] = w + ":oja";
    t[5] = w + ":";
    t[6] = w + ":";
    t[7] = w + ":a";
    t[8] = w + ":een";
    t[9] = w + ":iin";
    e.InflectionCut = cut;
}

bool Is_Digit(std::string_view c) {
    return InStr("0123456789", c) > 0;
}

} // namespace

bool Fill_Special_Words(Engine& e, int form_class, std::string& w) {
    StringSlots& t = e.InflectionTable;
    // the word in lower case, kept with the word through its rewrites
    std::string lower = LCase(w);
    auto is = [&](std::string_view x) { return lower == x; };
    auto rewrite = [&](std::string text) {
        w = std::move(text);
        lower = LCase(w);
    };
    const bool nominal = form_class == kNominalParts;
    const bool verb = form_class == kVerbParts;

    // words that take no endings: nothing is written
    if (std::find(kUninflected.begin(), kUninflected.end(), lower) != kUninflected.end()) return true;
    // suurin: the comparative base, suurempi
    if (is("suurin")) rewrite("suurempi");
    // a capitalised name in -ton: Bostonin, the stems in -oni-, the other forms the name itself
    if (IsCapitalised(w) && EndsWith(w, "ton")) {
        Write_All(e, Right(w, 2), 2);
        t[1] = "onin";
        t[5] = "oni";
        t[6] = "oni";
        return true;
    }
    // indeclinable words and street names in Drive keep their form
    if (InWords<kIndeclinables>(w) || EndsWith(w, " Drive")) {
        Write_All(e, Right(w, 2), 2);
        return true;
    }
    // täytyä: the stems of the impersonal verb
    if (is("t\xE4yty\xE4")) {
        t[1] = "yty";
        t[2] = "ytyi";
    }
    // joka in the sense every; the singular of vaatteet; "lisää" after a noun loses its last letter
    if (is("joka")) rewrite("jokainen");
    if (is("vaatteet")) rewrite("vaate");
    if (EndsWith(w, " lis\xE4\xE4")) rewrite(Left(w, Len(w) - 1));
    // personal pronouns: their genitives
    if (is("min\xE4") || is("sin\xE4")) {
        t[1] = "inun";
        e.InflectionCut = 3;
        return true;
    }
    if (is("me")) {
        t[1] = "meid\xE4n";
        e.InflectionCut = 2;
        return true;
    }
    if (is("he")) {
        t[1] = "heid\xE4n";
        e.InflectionCut = 2;
        return true;
    }
    if (is("h\xE4n")) {
        t[1] = "h\xE4nen";
        e.InflectionCut = 3;
        return true;
    }
    // the accusatives of the personal pronouns (the English object pronouns): the genitive, and
    // the stem of the other cases (minut -> minun, minu-lle, h\xE4net -> h\xE4ne-st\xE4)
    for (std::string_view accusative : {"minut", "sinut", "h\xE4net", "meid\xE4t", "teid\xE4t", "heid\xE4t"}) {
        if (!is(accusative)) continue;
        const std::string stem(accusative.substr(0, accusative.size() - 1));
        t[1] = stem + "n";
        t[5] = stem;
        t[6] = stem;
        e.InflectionCut = Len(accusative);
        return true;
    }
    if (is("n\xE4m\xE4")) return Write(e, kNamaTails, 3), true;
    // Vantaa and its districts: Vantaan, Vantaalla
    if (is("vantaa") || EndsWith(w, "-vantaa")) {
        Write_All(e, "taa", 3);
        t[1] = "taan";
        t[2] = "taan";
        return true;
    }
    if (w == "beirut") return Write(e, kBeirutTails, 3), true;
    if (is("usa")) return Write_Colon_Tails(e, w, 3), true;
    // two-letter words: a vowel-final one takes the endings directly, any other the colon (EU:n)
    if (Len(w) == 2 && w != "y\xF6") {
        if (InStr("aeiou", Right(w, 1)) == 0) return Write_Colon_Tails(e, w, 2), true;
        t[1] = w + "n";
        t[2] = w + "ien";
        t[3] = w;
        t[4] = w + "oja";
        t[5] = w;
        t[6] = w;
        t[7] = w + "a";
        t[8] = w + "een";
        t[9] = w + "iin";
        e.InflectionCut = 2;
        return true;
    }
    if (EndsWith(w, "vanha")) return Write(e, kVanhaTails, 4), true;
    if (is("tuo")) return Write(e, kTuoTails, 3), true;
    // yö and compounds written apart; puoltayö is declined as yö
    if (EndsWith(w, " y\xF6") || is("y\xF6")) return Write(e, kYoTails, 2), true;
    if (is("puoltay\xF6")) return Write(e, kYoTails, 2), true;
    if (is("kerta")) return Write(e, kKertaTails, 5), true;
    if (w == "uusi" && nominal) return Write(e, kUusiTails, 4), true;
    if (w == "t\xE4m\xE4" && nominal) return Write(e, kTamaTails, 4), true;
    for (const NumeralInN& n : kNumeralsInN)
        if (nominal && is(n.word)) return Write(e, n.tails, 3), true;
    // adverbs in -vasti, -västi stay as they are
    if (InWords<kStiAdverbs>(RightView(w, 5)) && nominal) {
        Write_All(e, Right(w, 4), 4);
        return true;
    }
    if (EndsWith(w, "\xE4rke\xE4") && nominal) return Write(e, kTarkeaTails, 4), true;
    // numbers written in digits stay as they are
    if (Is_Digit(Left(w, 1)) && Is_Digit(Right(w, 1))) {
        Write_All(e, Right(w, 3), 3);
        return true;
    }
    // verbs in -oida: analysoi, analysoitu, analysoisi
    if (EndsWith(w, "oida") && verb) return Write(e, kOidaTails, 4), true;
    if (w == "taksi" && nominal) return Write(e, kTaksiTails, 3), true;
    if (is("it\xE4") || EndsWith(w, "-it\xE4")) return Write(e, kItaTails, 3), true;
    // the -uma derivations (tapahtuma, tapahtumia); lauma, sauma and trauma (laumoja) are the lists'
    if (EndsWith(w, "uma") && !EndsWith(w, "auma") && nominal) return Write(e, kUmaTails, 3), true;
    // a closing double quote is no part of the word
    if (RightView(w, 1) == "\"") rewrite(Left(w, Len(w) - 1));
    // kerta and kertaa freed of their quote
    if (is("kerta")) {
        Write_All(e, "taa", 2);
        return true;
    }
    if (is("kertaa")) {
        Write_All(e, "ta", 3);
        return true;
    }
    if (InWords<kLanguageGenitives>(lower)) {
        Write_All(e, Right(w, 3), 3);
        return true;
    }
    // a word with a colon (Helsinki:) loses it and stays as it is
    if (RightView(w, 1) == ":" && nominal) {
        w = Left(w, Len(w) - 1);
        Write_All(e, Right(w, 3), 3);
        return true;
    }
    // very short verbs (syö, lyö): every form is built on the whole word
    if (Len(w) <= 3 && verb) {
        Write_All(e, Right(w, 3), 3, 8);
        return true;
    }
    // joka freed of its quote: jokainen, in every earlier slot that holds it as well
    if (is("joka")) {
        const int last = std::min(e.TargetIndex, e.TargetWords.hi());
        for (int k = std::max(1, e.TargetWords.lo()); k <= last; ++k)
            if (e.TargetWords[k] == "joka") e.TargetWords[k] = "jokainen";
        w = "jokainen";
    }
    return false;
}

} // namespace ombrix::finnish_forms

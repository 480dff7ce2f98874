// Word-group merges, first block: negations and auxiliaries with their verbs, verbs with their
// complements, numbers in digit groups, quotes and dashes on a word.
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "driver/tokenizer/tokenizer_rules.h"
#include "driver/tokenizer/tokenizer_state.h"
#include "rules/vocabulary.h"

#include <algorithm>

namespace ombrix {

void Apply_Token_Merges_1(SentenceScan& s) {
    Engine& e = s.e;
    const auto cur = [&]() __attribute__((always_inline)) { return TokenRef(s.Current()); };

    // Abbreviation of a one-room flat
    if (cur() == "YH") cur() = "yksi\xF6";
    // ei ... enää -> "ei enää"; this piece is done
    if (cur() == "en\xE4\xE4" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) = "ei en\xE4\xE4";
        s.EiTokenIndex = 0;
        e.SourceLast = std::max(0, e.SourceLast - 1);
        s.IterationEnded = true;
        return;
    }
    // pääse ... mukaan -> "päästä mukaan"
    if (cur() == "mukaan" && s.PaaseTokenIndex > 0) {
        s.Tok(s.PaaseTokenIndex) = "p\xE4\xE4st\xE4 mukaan";
        s.PaaseTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // ei ... voi -> "ei voi"
    if (cur() == "voi" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) = "ei voi";
        s.EiTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // ettei ... enää -> "että" ... "ei enää"
    if (cur() == "en\xE4\xE4" && s.EtteiTokenIndex > 0) {
        s.Tok(s.EtteiTokenIndex) = "ett\xE4";
        cur() = "ei en\xE4\xE4";
        s.EtteiTokenIndex = 0;
    }
    // Participles of "olla" used as fillers are dropped
    if (cur() == "olevasta") {
        if (!s.Drop(2)) return;
    }
    if (cur() == "olleella") {
        if (!s.Drop(2)) return;
    }
    // Verbs that wait for their complement
    if (cur() == "sytytt\xE4neet") s.SytyttaaTokenIndex = e.SourceLast;
    if (s.Lower() == "k\xE4viv\xE4t") s.KavivatTokenIndex = e.SourceLast;
    if (s.Lower() == "laittaa" || s.Lower() == "laittoi") s.LaittaaTokenIndex = e.SourceLast;
    if (s.Lower() == "on") s.OnTokenIndex = e.SourceLast;
    if (s.Lower() == "ei") s.EiTokenIndex = e.SourceLast;
    if (s.Lower() == "kaivata" || s.Lower() == "kaivoi") s.KaivaaTokenIndex = e.SourceLast;
    // kaivaa ... ulos
    if (s.Lower() == "ulos" && s.KaivaaTokenIndex > 0) {
        s.Tok(s.KaivaaTokenIndex) += " ulos";
        s.KaivaaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // olisi ... pitänyt -> "olisi pitänyt"
    if (s.Lower() == "pit\xE4nyt" && s.OlisiTokenIndex > 0) {
        s.Tok(s.OlisiTokenIndex) = "olisi pit\xE4nyt";
        s.OlisiTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (s.Lower() == "ottivat") s.OttivatTokenIndex = e.SourceLast;
    // ottivat ... kiinni
    if (s.Lower() == "kiinni" && s.OttivatTokenIndex > 0) {
        s.Tok(s.OttivatTokenIndex) += " kiinni";
        s.OttivatTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // ei ... saa -> "ei saa"; the word goes only when it stands after "ei"
    if (s.Lower() == "saa" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) = "ei saa";
        const bool after = e.SourceLast > s.EiTokenIndex;
        s.EiTokenIndex = 0;
        if (after && !s.Drop(2)) return;
    }
    if (s.Lower() == "piti") s.PitiTokenIndex = e.SourceLast;
    if (s.Lower() == "pit\xE4\xE4") s.PitaaPuheenTokenIndex = e.SourceLast;
    if (s.Lower() == "ota") s.OttaaTokenIndex = e.SourceLast;
    if (s.Lower() == "olisi") s.OlisiTokenIndex = e.SourceLast;
    if (s.Lower() == "ettei") s.EtteiTokenIndex = e.SourceLast;
    if (s.Lower() == "sytyttiv\xE4t") s.SytyttaaTokenIndex = e.SourceLast;
    if (cur() == "on") s.OnAuxTokenIndex = e.SourceLast;
    // sytyttää ... tuleen: the verb alone says "set fire to"
    if (cur() == "tuleen" && s.SytyttaaTokenIndex > 0) {
        if (!s.Drop(2)) return;
    }
    if (cur() == "tuleen," && s.SytyttaaTokenIndex > 0) {
        if (!s.Drop(2)) return;
    }
    // on ... pakko -> "on pakko" in the later slot
    if (cur() == "pakko" && s.OnAuxTokenIndex > 0) {
        cur() = "on pakko";
        s.Tok(s.OnAuxTokenIndex) = "";
        s.OnAuxTokenIndex = 0;
    }
    // oli ... ollut -> "oli ollut"
    if (cur() == "ollut" && s.OliTokenIndex > 0) {
        s.Tok(s.OliTokenIndex) = "oli ollut";
        s.OliTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // laittaa ... kiinni -> "laittaa kiinni"
    if (cur() == "kiinni" && s.LaittaaTokenIndex > 0) {
        s.Tok(s.LaittaaTokenIndex) = "laittaa kiinni";
        s.LaittaaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // "on" ends a pending negation
    if (cur() == "on" && s.EiTokenIndex > 0) s.EiTokenIndex = 0;
    // ettei X ole -> "että" X "ei ole"
    if (cur() == "ole" && s.EtteiTokenIndex > 0 && e.SourceLast != s.EtteiTokenIndex + 2) {
        s.Tok(s.EtteiTokenIndex) = "ett\xE4";
        cur() = "ei ole";
        s.EtteiTokenIndex = 0;
    }
    // kävivät ... kimppuun -> "kävivät kimppuun"
    if (cur() == "kimppuun" && s.KavivatTokenIndex > 0) {
        s.Tok(s.KavivatTokenIndex) = "k\xE4viv\xE4t kimppuun";
        s.KavivatTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // ei ... ollut -> "ei ollut"
    if (cur() == "ollut" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) = "ei ollut";
        s.EiTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // on ... ollut -> "on ollut"
    if (cur() == "ollut" && s.OnAuxTokenIndex > 0) {
        s.Tok(s.OnAuxTokenIndex) = "on ollut";
        s.OnAuxTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // olisi ... voinut -> "olisi voinut", which may take "päästä" next
    if (cur() == "voinut" && s.OlisiTokenIndex > 0) {
        s.Tok(s.OlisiTokenIndex) = "olisi voinut";
        s.OlisiTokenIndex = 0;
        if (!s.Drop(2)) return;
        s.OlisiVoinutTokenIndex = e.SourceLast;
    }
    // olisi voinut ... päästä -> "olisi voinut päästä"
    if (cur() == "p\xE4\xE4st\xE4" && s.OlisiVoinutTokenIndex > 0) {
        s.Tok(s.OlisiVoinutTokenIndex) = "olisi voinut p\xE4\xE4st\xE4";
        s.OlisiVoinutTokenIndex = s.OnAuxTokenIndex;
        if (!s.Drop(2)) return;
    }
    // eikä ... ole -> "ja" ... "ei ole"
    if (cur() == "ole" && Tokenizer(e).EikaTokenIndex > 0) {
        cur() = "ei ole";
        s.Tok(Tokenizer(e).EikaTokenIndex) = "ja";
        Tokenizer(e).EikaTokenIndex = 0;
    }
    // A number written in groups of three digits: "10 000" -> "10000"
    if (EndsWith(cur(), "00") && e.SourceLast > 2) {
        if (Val(s.Previous()) > 0) {
            s.Previous() += cur();
            if (!s.Drop(2)) return;
        }
    }
    // Contracted "he is"
    if (cur() == "He's") cur() = "He is";
    if (cur() == "he's") cur() = "he is";
    // An opening quote goes into the separator before the word
    if (StartsWith(cur(), "\"") && e.SourceLast > 2) {
        s.SeparatorBefore() = s.QuotationSeparator();
        cur() = Mid(cur(), 2);
    }
    // ei kannata X lähteä -> "ei kannata lähteä"
    if (cur() == "l\xE4hte\xE4" && e.SourceLast > 4) {
        if (s.Tok(e.SourceLast - 4) == "ei kannata") {
            s.Tok(e.SourceLast - 4) += " l\xE4hte\xE4";
            if (!s.Drop(2)) return;
        }
    }
    // lie about -> lie from
    if (cur() == "about" && e.SourceLast > 2) {
        if (InWords<" lie lied lying ">(s.Previous())) cur() = "from";
    }
    // ei ... liity -> "ei liity"
    if (cur() == "liity" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) = "ei liity";
        s.EiTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // piti ... puheen, pitää ... puheen: giving a speech
    if (cur() == "puheen" && s.PitiTokenIndex > 0) {
        s.Tok(s.PitiTokenIndex) = "piti puheen";
        s.PitiTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (cur() == "puheen" && s.PitaaPuheenTokenIndex > 0) {
        s.Tok(s.PitaaPuheenTokenIndex) = "pit\xE4\xE4 puheen";
        s.PitaaPuheenTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // ei ... nuku -> "ei nuku" in the later slot
    if (cur() == "nuku" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) = "";
        cur() = "ei nuku";
        s.EiTokenIndex = 0;
    }
    // "comments on" towards English reads "comments from"
    if (cur() == "on" && e.SourceLast > 2 && ModeEndsIn(e, Language::English)) {
        if (LCaseEquals(s.Previous(), "comments")) cur() = "from";
    }
    // von der Name -> one name token
    if (driver::StartsUpper(s.Current()) && e.SourceLast > 3) {
        if (s.Tok(e.SourceLast - 4) == "von" && s.Previous() == "der") {
            s.Tok(e.SourceLast - 4) = "Von der " + cur();
            if (!s.Drop(4)) return;
        }
    }
    if (cur() == "vet\xE4\xE4") s.VetaaTokenIndex = e.SourceLast;
    if (cur() == "pit\xE4\xE4") e.PitaaTokenIndex = e.SourceLast;
    if (cur() == "kaataa") s.KaataaTokenIndex = e.SourceLast;
    // kaataa ... vettä, vetää ... mukaan, pitää ... olla
    if (cur() == "vett\xE4" && s.KaataaTokenIndex > 0) {
        s.Tok(s.KaataaTokenIndex) = "kaataa vett\xE4";
        s.KaataaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (cur() == "mukaan" && s.VetaaTokenIndex > 0) {
        s.Tok(s.VetaaTokenIndex) = "vet\xE4\xE4 mukaan";
        s.VetaaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (cur() == "olla" && e.PitaaTokenIndex > 0) {
        s.Tok(e.PitaaTokenIndex) = "pit\xE4\xE4 olla";
        e.PitaaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (s.Lower() == "mit\xE4") s.MitaTokenIndex = e.SourceLast;
    // mitä ... käy -> "mitä käy"
    if (cur() == "k\xE4y" && s.MitaTokenIndex > 0) {
        s.Tok(s.MitaTokenIndex) = "mit\xE4 k\xE4y";
        s.MitaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // pyytää X selvityksen -> pyytää selvityksen X
    if (cur() == "selvityksen" && e.SourceLast > 4) {
        if (s.Tok(e.SourceLast - 4) == "pyyt\xE4\xE4") {
            cur() = s.Previous();
            s.Previous() = "selvityksen";
        }
    }
    // A leading dash goes into the separator before the word; a long option ("--help") stays as
    // typed, an address of its own
    if (StartsWith(cur(), "-") && e.SourceLast > 2 && !IsAddress(cur())) {
        cur() = Replace(cur(), "-", "");
        s.SeparatorBefore() = " -";
    }
    // koti- ja -> "koti", "- ", "ja"
    if (cur() == "ja" && e.SourceLast > 2) {
        if (EndsWith(s.Previous(), "-")) {
            s.SeparatorBefore() = "- ";
            s.Previous() = Left(s.Previous(), Len(s.Previous()) - 1);
        }
    }
    // A closing quote goes into the separator after the word, written ahead; the first word's
    // too, so a quotation that opens the sentence keeps its end ("\"koira\" juoksee").
    if (EndsWith(cur(), "\"") && (e.SourceLast > 2 || (StartsWith(cur(), "\"") && Len(cur()) > 2))) {
        s.SeparatorAfter() = "\" ";
        cur() = Left(cur(), Len(cur()) - 1);
    }
    // The first word of a sentence loses its quotes, but for the one that closes a quotation
    // before the word's own closing marks ("\"Kyll\xE4\","): the punctuation split keeps that one
    if (StartsWith(cur(), "\"") && e.SourceLast == 1) {
        const std::string t = cur();
        size_t end = t.size();
        while (end > 0 && InStr(".,;:?!", t.substr(end - 1, 1)) > 0)
            --end;
        const bool closes = end > 1 && end < t.size() && t[end - 1] == '"';
        cur() =
            Replace(t.substr(0, closes ? end - 1 : t.size()), "\"", "") + (closes ? t.substr(end - 1) : "");
    }
}

} // namespace ombrix

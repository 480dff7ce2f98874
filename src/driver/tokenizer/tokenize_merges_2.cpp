// Word-group merges, second block: verbs that wait for a later word, brackets and question marks
// inside a word, soft hyphens, and the points where pending negations end.
#include "driver/tokenizer/tokenizer_rules.h"
#include "driver/tokenizer/tokenizer_state.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace ombrix {

namespace {

// A comma between clauses ends what the words before it were waiting for.
void Clear_Marks_At_Comma(SentenceScan& s) {
    s.ParticleVerbTokenIndex = 0;
    s.HyokaTokenIndex = 0;
    s.EiOleTokenIndex = 0;
    s.NegationVerbTokenIndex = 0;
    s.PaaseTokenIndex = 0;
    s.AinaTokenIndex = 0;
    s.EiTokenIndex = 0;
    Tokenizer(s.e).EikaTokenIndex = 0;
    s.EikoTokenIndex = 0;
    Tokenizer(s.e).SekaTokenIndex = 0;
    s.SaadaTokenIndex = 0;
    s.EivatTokenIndex = 0;
    s.OnTokenIndex = 0;
    s.OliTokenIndex = 0;
    s.ModalTokenIndex = 0;
    s.OvatTokenIndex = 0;
    s.EdesTokenIndex = 0;
    s.EiOlisiTokenIndex = 0;
    s.EtteivatTokenIndex = 0;
    s.PitaisiTokenIndex = 0;
    s.EivatVoiTokenIndex = 0;
}

bool IsDigit(const std::string& c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

} // namespace

void Apply_Token_Merges_2(SentenceScan& s) {
    Engine& e = s.e;
    const auto cur = [&]() __attribute__((always_inline)) { return TokenRef(s.Current()); };

    if (cur() == "j\xE4tt\xE4\xE4") s.JattaaTokenIndex = e.SourceLast;
    if (cur() == "p\xE4\xE4sseet") s.PaastaTokenIndex = e.SourceLast;
    if (cur() == "tekee" || cur() == "tehd\xE4") s.TekeeTokenIndex = e.SourceLast;
    // eikä ... pysty -> "ja" ... "ei pysty"
    if (cur() == "pysty" && Tokenizer(e).EikaTokenIndex > 0) {
        cur() = "ei pysty";
        s.Tok(Tokenizer(e).EikaTokenIndex) = "ja";
        Tokenizer(e).EikaTokenIndex = 0;
    }
    // A group of thousands: "2 000000" -> "2000000"
    if (StartsWith(cur(), "000") && e.SourceLast > 2) {
        if (Val(s.Previous()) > 0) {
            s.Previous() += cur();
            if (!s.Drop(2)) return;
        }
    }
    // tekee ... töitä, ei ... pitäisi, jättää ... välistä, päästä ... pakoon
    if (cur() == "t\xF6it\xE4" && s.TekeeTokenIndex > 0) {
        s.Tok(s.TekeeTokenIndex) += " t\xF6it\xE4";
        s.TekeeTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (cur() == "p\xE4\xE4st\xE4") s.PaastaTokenIndex = e.SourceLast;
    if (cur() == "pit\xE4isi" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) += " pit\xE4isi";
        s.EiTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (cur() == "v\xE4list\xE4" && s.JattaaTokenIndex > 0) {
        s.Tok(s.JattaaTokenIndex) += " v\xE4list\xE4";
        s.JattaaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (cur() == "pakoon" && s.PaastaTokenIndex > 0) {
        s.Tok(s.PaastaTokenIndex) += " pakoon";
        s.PaastaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // part of, some of, any of -> "from"
    if (cur() == "of" && e.SourceLast > 2) {
        if (InWords<" part some any ">(s.Previous())) cur() = "from";
    }
    // jättää ... väliin
    if (cur() == "v\xE4liin" && s.JattaaTokenIndex > 0) {
        s.Tok(s.JattaaTokenIndex) += " v\xE4liin";
        s.JattaaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // Mitä tämä on? -> Mitä on tämä ? The question of the time keeps its order, a phrase of the
    // dictionary ("Mitä kello on?": "What time is it?").
    if (!s.Pieces.empty() && std::string_view(s.Pieces.back()) == "on?" && e.SourceLast == 1 &&
        !(s.Pieces.size() == 3 && LCase(s.Pieces[1]) == "kello") &&
        !(s.Pieces.size() > 3 && s.Lower().str() == "kuinka")) {
        if (InWords<" mit\xE4 mik\xE4 miss\xE4 miksi milloin kuinka ">(s.Lower().str())) {
            s.Pieces.back() = "?";
            s.Insert(" ", "on");
        }
    }
    // An opening bracket goes into the separator before the word, behind the marks that close the
    // word before ("talo, (vanha)" keeps its comma, "\"films\" (old)" its quote, "(iso) (talo)" its
    // bracket) (each of a run of them: "((iso" keeps both)
    if (e.SourceLast > 2 && StartsWith(cur(), "(")) {
        const std::string_view word = cur();
        const size_t opening = std::min(word.find_first_not_of('('), word.size());
        s.SeparatorBefore() = s.ClosingMarksBefore() + " " + std::string(opening, '(');
        cur() = std::string(word.substr(opening));
    }
    // A closing bracket on the word before goes into the separator after it, in front of the
    // separator's own mark ("(iso), kissa" keeps its comma) (each of a run of them: "((iso))"
    // keeps both)
    if (e.SourceLast > 2) {
        if (EndsWith(s.Previous(), ")")) {
            const std::string_view word = s.Previous();
            const size_t last = word.find_last_not_of(')');
            const size_t closing = last == std::string_view::npos ? word.size() : word.size() - 1 - last;
            s.SeparatorBefore() = std::string(closing, ')') + s.ClauseMarkBefore() + " ";
            s.Previous() = Replace(s.Previous(), ")", "");
        }
    }
    // "ellei" starts a new condition
    if (cur() == "ellei") {
        s.EiTokenIndex = 0;
        s.ParticleVerbTokenIndex = 0;
        s.NegationVerbTokenIndex = 0;
    }
    // eikä ... ole, for a word reached by a move
    if (cur() == "ole" && Tokenizer(e).EikaTokenIndex > 0) {
        cur() = "ei ole";
        s.Tok(Tokenizer(e).EikaTokenIndex) = "ja";
        Tokenizer(e).EikaTokenIndex = 0;
    }
    // A question mark inside a number is a decimal comma
    {
        const int p = PositionOf(cur(), '?');
        if (p > 0 && p < Len(cur()) && Val(cur()) > 0) MidSet(cur(), p, 1, ",");
    }
    // A comma before the word
    if (e.SourceLast > 2) {
        const std::string& sep = s.SeparatorBefore();
        if (MarksAre(sep, ",") || MarksAre(sep, "),") || MarksAre(sep, "?),") || MarksAre(sep, "!),"))
            Clear_Marks_At_Comma(s);
    }
    // A soft hyphen becomes a hyphen
    if (const int p = PositionOf(cur(), '\xAD'); p > 0) MidSet(cur(), p, 1, "-");
    // 1)2 -> "1", ") ", "2"
    {
        const int p = PositionOf(cur(), ')');
        if (p > 0 && p < Len(cur())) {
            if (IsDigit(Mid(cur(), p + 1, 1))) {
                const std::string after = Mid(cur(), p + 1);
                cur() = Left(cur(), p - 1);
                s.Insert(") ", after);
            }
        }
    }
    if (cur() == "US") cur() = "United States";
    if (StartsWith(cur(), "kutsu")) s.KutsuTokenIndex = e.SourceLast;
    // Every quote of a later word goes, and the separator before it opens a quotation
    if (StartsWith(cur(), "\"") && e.SourceLast > 1) {
        cur() = Replace(cur(), "\"", "");
        s.SeparatorBefore() = s.QuotationSeparator();
    }
    // ei ole ... enää -> "ei ole enää"
    if (cur() == "en\xE4\xE4" && s.EiOleTokenIndex > 0) {
        s.Tok(s.EiOleTokenIndex) = "ei ole en\xE4\xE4";
        s.EiTokenIndex = 0;
        s.EiOleTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // Triggers for the later merges
    if (StartsWith(cur(), "kutsu")) s.KutsuTokenIndex = e.SourceLast;
    if (StartsWith(cur(), "hy\xF6k\xE4")) s.HyokaTokenIndex = e.SourceLast;
    if (s.Lower() == "p\xE4\xE4stiin") s.PaastiinTokenIndex = e.SourceLast;
    if (s.Lower() == "is") s.IsTokenIndex = e.SourceLast;
    // (Every word of the list begins with "o", which a token lower-cased must begin with too.)
    if ((StartsWith(cur(), "o") || StartsWith(cur(), "O")) && InWordsLower<" olen olet olemme ">(s.Current()))
        s.OlenTokenIndex = e.SourceLast;
    if (StartsWith(cur(), "kirjata")) s.KirjataTokenIndex = e.SourceLast;
    // Negation verbs in lower case
    if (cur() == "Ei")
        cur() = "ei";
    else if (cur() == "En")
        cur() = "en";
    else if (cur() == "Et")
        cur() = "et";
    if (cur() == "pelastaa") s.PelastaaTokenIndex = e.SourceLast;
    if (cur() == "j\xE4tt\xE4\xE4") s.JattaaValistaTokenIndex = e.SourceLast;
    if (cur() == "p\xE4\xE4st\xE4") s.PaastaTokenIndex = e.SourceLast;
    if (cur() == "nostaa") s.NostaaTokenIndex = e.SourceLast;
    if (cur() == "teki") s.TekiTokenIndex = e.SourceLast;
    // The imperative "ota" is looked up as "ottaa"
    if (cur() == "ota") {
        cur() = "ottaa";
        s.OttaaTokenIndex = e.SourceLast;
    }
    if (cur() == "tehd\xE4") s.TekiTokenIndex = e.SourceLast;
    if (cur() == "eiv\xE4t") s.EivatVoiTokenIndex = e.SourceLast;
    if (cur() == "ja") s.JaTokenIndex = e.SourceLast;
    if (s.Lower() == "on") s.OnTokenIndex = e.SourceLast;
    if (cur() == "otti") s.OttiTokenIndex = e.SourceLast;
    if (cur() == "ottaa") s.OttivatTokenIndex = e.SourceLast;
    if (cur() == "pit\xE4isi") s.PitaisiTokenIndex = e.SourceLast;
    if (cur() == "eKr") cur() = "BC";
    if (cur() == "etteiv\xE4t") s.EtteivatTokenIndex = e.SourceLast;
    if (cur() == "eik\xE4") Tokenizer(e).EikaTokenIndex = e.SourceLast;
    if (cur() == "mihin") s.MihinTokenIndex = e.SourceLast;
    if (cur() == "pyyt\xE4m\xE4\xE4n") s.PyytamaanTokenIndex = e.SourceLast;
    if (cur() == "l\xE4hell\xE4") s.LahellaTokenIndex = e.SourceLast;
    if (s.Lower() == "eik\xF6") s.EikoTokenIndex = e.SourceLast;
    // "olevissa" as a filler is dropped
    if (cur() == "olevissa") {
        if (!s.Drop(2)) return;
    }
    if (cur() == "eik\xE4") Tokenizer(e).EikaTokenIndex = e.SourceLast;
    if (cur() == "ottamaan") s.OttaaTokenIndex = e.SourceLast;
    if (cur() == "eiv\xE4t") s.EivatTokenIndex = e.SourceLast;
    if (cur() == "p\xE4\xE4si") s.PaasiTokenIndex = e.SourceLast;
    // Punctuation before the word ends a pending negation
    if (e.SourceLast > 2) {
        if (!AllBlanks(s.SeparatorBefore())) {
            s.EiTokenIndex = 0;
            s.OnTokenIndex = 0;
            s.ParticleVerbTokenIndex = 0;
        }
    }
    if (cur() == "hein\xE4-sirkat") cur() = "hein\xE4sirkat";
    // "ja ole", "tai ole": a new clause
    if (cur() == "ole" && e.SourceLast > 2) {
        if (InWords<" ja tai ">(s.Previous())) {
            s.EivatTokenIndex = 0;
            s.EiTokenIndex = 0;
            s.OnTokenIndex = 0;
            s.ParticleVerbTokenIndex = 0;
        }
    }
    // Soft hyphens, twice
    if (const int p = PositionOf(cur(), '\xAD'); p > 0) MidSet(cur(), p, 1, "-");
    if (const int p = PositionOf(cur(), '\xAD'); p > 0) MidSet(cur(), p, 1, "-");
    if (cur() == "sek\xE4") Tokenizer(e).SekaTokenIndex = e.SourceLast;
    if (cur() == "maksaa") s.MaksaaTokenIndex = e.SourceLast;
}

} // namespace ombrix

// Word-group merges, third block: later verb groups and negations, English contractions, word
// order swaps and the merge of a verb with its particle.
#include "driver/tokenizer/tokenizer_rules.h"
#include "driver/tokenizer/tokenizer_state.h"

namespace ombrix {

namespace {

// The particle joins its verb ("pitää sitä kiinni" -> "pitää kiinni", "sitä"); the words between
// keep their slots.
void Join_Particle_To_Verb(SentenceScan& s) {
    std::string& w = s.Current();
    if (std::string_view(w) == "vuoden" || s.ParticleVerbTokenIndex <= 0 || !Is_Listed_Particle(w)) return;
    std::string& verb = s.Tok(s.ParticleVerbTokenIndex);
    if (!Is_Listed_Pair(LCase(verb), w)) return;
    verb += " " + w;
    s.EiTokenIndex = 0;
    s.ParticleVerbTokenIndex = 0;
    s.Drop(2);
}

} // namespace

void Apply_Token_Merges_3(SentenceScan& s) {
    Engine& e = s.e;
    const auto cur = [&]() __attribute__((always_inline)) { return TokenRef(s.Current()); };
    const auto join = [&](int& mark, std::string_view text) {
        s.Tok(mark) = text;
        mark = 0;
        return s.Drop(2);
    };
    const auto append = [&](int& mark, std::string_view text) {
        s.Tok(mark) += text;
        mark = 0;
        return s.Drop(2);
    };

    // sekä ... että -> "molemmat" ... "ja"
    if (cur() == "ett\xE4" && Tokenizer(e).SekaTokenIndex > 0) {
        s.Tok(Tokenizer(e).SekaTokenIndex) = "molemmat";
        cur() = "ja";
        Tokenizer(e).SekaTokenIndex = 0;
    }
    // Verbs completed by a later word
    if (cur() == "v\xE4list\xE4" && s.JattaaValistaTokenIndex > 0) {
        if (!join(s.JattaaValistaTokenIndex, "j\xE4tt\xE4\xE4 v\xE4list\xE4")) return;
    }
    if (cur() == "pois" && s.MaksaaTokenIndex > 0) {
        if (!append(s.MaksaaTokenIndex, " pois")) return;
    }
    if (cur() == "syytteen" && s.NostaaTokenIndex > 0) {
        if (!join(s.NostaaTokenIndex, "nostaa syytteen")) return;
    }
    if (cur() == "against" && s.OttaaTokenIndex > 0) {
        if (!join(s.OttaaTokenIndex, "ottaa vastaan")) return;
    }
    if (cur() == "huomioon" && s.OttaaTokenIndex > 0) {
        if (!append(s.OttaaTokenIndex, " huomioon")) return;
    }
    if (cur() == "veti" || cur() == "vet\xE4\xE4") s.VetiTokenIndex = e.SourceLast;
    if (cur() == "p\xE4\xE4lle" && s.VetiTokenIndex > 0) {
        if (!append(s.VetiTokenIndex, " p\xE4\xE4lle")) return;
    }
    // Is it not -> it is not
    if (cur() == "not" && s.IsTokenIndex > 0 && e.SourceLast == s.IsTokenIndex + 4) {
        s.Tok(s.IsTokenIndex) = s.Tok(s.IsTokenIndex + 2);
        s.Tok(s.IsTokenIndex + 2) = "is";
        cur() = "not";
        s.IsTokenIndex = 0;
    }
    if (cur() == "yl\xF6s" && s.KirjataTokenIndex > 0) {
        if (!append(s.KirjataTokenIndex, " yl\xF6s")) return;
    }
    if (cur() == "hengen" && s.PelastaaTokenIndex > 0) {
        if (!join(s.PelastaaTokenIndex, "pelastaa hengen")) return;
    }
    if (cur() == "anteeksi" && s.PyytamaanTokenIndex > 0) {
        if (!append(s.PyytamaanTokenIndex, " anteeksi")) return;
    }
    if (cur() == "eroon" && s.PaastaTokenIndex > 0) {
        if (!join(s.PaastaTokenIndex, "p\xE4\xE4st\xE4 eroon")) return;
    }
    if (cur() == "ollut" && s.OlenTokenIndex > 0) {
        if (!append(s.OlenTokenIndex, " ollut")) return;
    }
    if (cur() == "kokoon" && s.KutsuTokenIndex > 0) {
        if (!append(s.KutsuTokenIndex, " kokoon")) return;
    }
    if (cur() == "oltava" && s.OnTokenIndex > 0) {
        if (!join(s.OnTokenIndex, "on oltava")) return;
    }
    // kutsua kylään -> "vierailla"
    if (cur() == "kyl\xE4\xE4n" && s.KutsuTokenIndex > 0) {
        cur() = "vierailla";
        s.KutsuTokenIndex = 0;
    }
    if (cur() == "olisi" && s.EiTokenIndex > 0) {
        if (!join(s.EiTokenIndex, "ei olisi")) return;
    }
    if (cur() == "suosioon" && s.PaasiTokenIndex > 0) {
        if (!append(s.PaasiTokenIndex, " suosioon")) return;
    }
    // mihin ... tahansa -> "mihin tahansa", the word slot left empty
    if (cur() == "tahansa" && s.MihinTokenIndex > 0) {
        s.Tok(s.MihinTokenIndex) = "mihin tahansa";
        cur() = "";
        s.MihinTokenIndex = 0;
    }
    // ja sekä -> ja myös
    if (cur() == "sek\xE4" && s.JaTokenIndex > 0) {
        cur() = "my\xF6s";
        s.JaTokenIndex = 0;
    }
    // teki ... sopimuksen, lähellä ... sijaitsevan: the earlier word moves to the later slot
    if (cur() == "sopimuksen" && s.TekiTokenIndex > 0) {
        cur() = s.Tok(s.TekiTokenIndex) + " sopimuksen";
        s.Tok(s.TekiTokenIndex) = " ";
        s.TekiTokenIndex = 0;
    }
    if (cur() == "sijaitsevan" && s.LahellaTokenIndex > 0) {
        cur() = s.Tok(s.LahellaTokenIndex) + " sijaitsevan";
        s.Tok(s.LahellaTokenIndex) = " ";
        s.LahellaTokenIndex = 0;
    }
    if (cur() == "mukaan" && s.OttiTokenIndex > 0) {
        if (!join(s.OttiTokenIndex, "otti mukaan")) return;
    }
    if (cur() == "mukaan" && s.OttivatTokenIndex > 0) {
        if (!join(s.OttivatTokenIndex, "ottaa mukaan")) return;
    }
    if (cur() == "ollut" && s.EiOleTokenIndex > 0) {
        if (!join(s.EiOleTokenIndex, "ei ole ollut")) return;
    }
    // hyökätä kimppuun: the verb alone says it
    if (cur() == "kimppuun" && s.HyokaTokenIndex > 0) {
        if (!s.Drop(2)) return;
    }
    if (cur() == "ole" && s.EikoTokenIndex > 0) {
        if (!append(s.EikoTokenIndex, " ole")) return;
    }
    if (cur() == "olla" && s.PitaisiTokenIndex > 0) {
        if (!append(s.PitaisiTokenIndex, " olla")) return;
    }
    // eivät ... joudu -> "eivät joudu" in the later slot, which "ollut" may complete
    if (cur() == "joudu" && s.EivatTokenIndex > 0) {
        cur() = "eiv\xE4t joudu";
        s.Tok(s.EivatTokenIndex) = "";
        s.EivatTokenIndex = 0;
        s.EiOlisiTokenIndex = e.SourceLast;
    }
    if (cur() == "ollut" && s.EiOlisiTokenIndex > 0) {
        cur() = "ei olisi ollut";
        s.Tok(s.EiOlisiTokenIndex) = "";
        s.EiOlisiTokenIndex = 0;
    }
    if (cur() == "ollut" && s.OnTokenIndex > 0) {
        if (!join(s.OnTokenIndex, "on ollut")) return;
    }
    if (cur() == "voida" && s.EiTokenIndex > 0) {
        if (!join(s.EiTokenIndex, "ei voida")) return;
    }
    // eikä ... enää -> "ja" ... "ei enää"
    if (cur() == "en\xE4\xE4" && Tokenizer(e).EikaTokenIndex > 0) {
        s.Tok(Tokenizer(e).EikaTokenIndex) = "ja";
        cur() = "ei en\xE4\xE4";
        Tokenizer(e).EikaTokenIndex = 0;
    }
    // eivät as the first word waits for nothing; later, eivät ... ole -> "eivät ole"
    if (cur() == "ole" && s.EivatTokenIndex == 1) s.EivatTokenIndex = 0;
    if (cur() == "ole" && s.EivatTokenIndex > 2) {
        if (!join(s.EivatTokenIndex, "eiv\xE4t ole")) return;
    }
    // etteivät ... ole -> "että" ... "ei ole"
    if (cur() == "ole" && s.EtteivatTokenIndex > 0) {
        s.Tok(s.EtteivatTokenIndex) = "ett\xE4";
        cur() = "ei ole";
        s.EtteivatTokenIndex = 0;
    }
    // An em dash alone is a dash
    if (cur() == "\x97") cur() = "-";
    // ei ole, next to each other -> one token in the slot of "ei"
    if (cur() == "ole" && s.EiTokenIndex == e.SourceLast - 2) {
        s.Tok(s.EiTokenIndex) = "ei ole";
        s.EiTokenIndex = 0;
        if (!s.Drop(2)) return;
        s.EiOleTokenIndex = e.SourceLast;
    }
    // Punctuation before the word ends "sekä"
    if (Tokenizer(e).SekaTokenIndex > 0 && !TrimView(s.SeparatorBefore()).empty()) Tokenizer(e).SekaTokenIndex = 0;
    // English contractions: you're, I'm, we'll
    if (EndsWith(cur(), "'re")) {
        s.Cut(3);
        s.Insert(" ", "are");
    }
    if (EndsWith(cur(), "'m")) {
        s.Cut(2);
        s.Insert(" ", "am");
    }
    if (EndsWith(cur(), "'ll")) {
        s.Cut(3);
        s.Insert(" ", "will");
    }
    if (cur() == "ei") s.EiTokenIndex = e.SourceLast;
    if (cur() == "ollut") s.OllutTokenIndex = e.SourceLast;
    // ei ... olisi -> "ei olisi" in the later slot
    if (s.Lower() == "olisi" && s.EiTokenIndex > 0) {
        s.Tok(s.EiTokenIndex) = "";
        cur() = "ei olisi";
        s.EiTokenIndex = 0;
    }
    // ollut ... on -> "on ollut"
    if (cur() == "on" && s.OllutTokenIndex > 0) {
        s.Tok(s.OllutTokenIndex) = "";
        s.Insert(" ", "ollut");
        s.OllutTokenIndex = 0;
    }
    // ei X ole -> X "ei ole", which "ollut" or "enää" may complete
    if (cur() == "ole" && s.EiTokenIndex > 0) {
        cur() = "ei ole";
        s.Tok(s.EiTokenIndex) = "";
        s.EiTokenIndex = 0;
        s.EiOleTokenIndex = e.SourceLast;
    }
    if (cur() == "kannata" && s.EiTokenIndex > 0) {
        cur() = "ei kannata";
        s.Tok(s.EiTokenIndex) = "";
        s.EiTokenIndex = 0;
    }
    if (cur() == "aina") s.AinaTokenIndex = e.SourceLast;
    // aina ... asti -> "aina asti" (a final full stop goes with the word)
    if ((cur() == "asti" || cur() == "asti.") && s.AinaTokenIndex > 0) {
        if (!join(s.AinaTokenIndex, "aina asti")) return;
    }
    if (cur() == "voi" && s.EivatVoiTokenIndex > 0) {
        cur() = "ei voi";
        s.Tok(s.EivatVoiTokenIndex) = "";
        s.EivatVoiTokenIndex = 0;
    }
    // ei se -> se ei
    if (cur() == "se" && s.EiTokenIndex == e.SourceLast - 2) {
        s.Tok(s.EiTokenIndex) = "se";
        cur() = "ei";
        s.EiTokenIndex = 0;
    }
    // ei ... näe -> "ei näe" (the e after the escape is written by its code)
    if (cur() == "n\xE4\x65" && s.EiTokenIndex > 0) {
        if (!join(s.EiTokenIndex, "ei n\xE4\x65")) return;
    }
    // edes ... ei -> "ei edes"
    if (cur() == "edes") s.EdesTokenIndex = e.SourceLast;
    if (cur() == "ei" && s.EdesTokenIndex > 0) {
        if (!join(s.EdesTokenIndex, "ei edes")) return;
    }
    if (s.Lower() == "p\xE4\xE4se" || s.Lower() == "p\xE4\xE4st\xE4") s.PaaseTokenIndex = e.SourceLast;
    if (s.Lower() == "mukaan" && s.PaaseTokenIndex > 0) {
        if (!append(s.PaaseTokenIndex, " mukaan")) return;
    }
    if (s.Lower() == "lainkaan" && Tokenizer(e).EikaTokenIndex > 0) {
        s.Tok(Tokenizer(e).EikaTokenIndex) = "ja";
        cur() = "ei lainkaan";
        Tokenizer(e).EikaTokenIndex = 0;
    }
    // miksei -> miksi ei; it's, here's, there's
    if (s.Lower() == "miksei") {
        cur() = "miksi";
        s.Insert(" ", "ei");
    }
    if (s.Lower() == "it's") {
        cur() = "it";
        s.Insert(" ", "is");
    }
    if (s.Lower() == "here's") {
        cur() = "here";
        s.Insert(" ", "is");
    }
    if (s.Lower() == "there's") {
        cur() = "there";
        s.Insert(" ", "has");
    }
    if (cur() == "ovat") s.OvatTokenIndex = e.SourceLast;
    if (s.Lower() == "kesken" && s.OvatTokenIndex > 0) {
        s.Tok(s.OvatTokenIndex) = "";
        cur() = "ovat kesken";
        s.OvatTokenIndex = 0;
    }
    if (s.Lower() == "ole" && Tokenizer(e).EikaTokenIndex > 0) {
        s.Tok(Tokenizer(e).EikaTokenIndex) = "ja";
        cur() = "ei ole";
        Tokenizer(e).EikaTokenIndex = 0;
    }
    if (InWords<" can should could must ">(cur())) s.ModalTokenIndex = e.SourceLast;
    if (s.Lower() == "saatu" && s.OnTokenIndex > 0) {
        cur() = "on saatu";
        s.Tok(s.OnTokenIndex) = "";
        s.OnTokenIndex = 0;
    }
    // ei ehkä -> ehkä ei
    if (s.Lower() == "ehk\xE4" && e.SourceLast > 2 && s.Previous() == "ei") {
        cur() = "ei";
        s.Previous() = "ehk\xE4";
        s.EiTokenIndex = e.SourceLast;
    }
    // tuli ei -> tulipalo ei
    if (cur() == "ei" && e.SourceLast > 2 && s.Previous() == "tuli") s.Previous() = "tulipalo";
    // on hänet -> hän on
    if (s.Lower() == "h\xE4net" && e.SourceLast > 2 && s.Previous() == "on") {
        cur() = "on";
        s.Previous() = "h\xE4n";
    }
    if (s.Lower() == "ett\xE4" && Tokenizer(e).SekaTokenIndex > 0) {
        s.Tok(Tokenizer(e).SekaTokenIndex) = "molempi";
        cur() = "ja";
        Tokenizer(e).SekaTokenIndex = 0;
    }
    Join_Particle_To_Verb(s);
    if (s.IterationEnded) return;
    if (cur() == "oli") s.OliTokenIndex = e.SourceLast;
    // ei esimerkiksi -> esimerkiksi ei
    if (cur() == "esimerkiksi" && e.SourceLast > 2 && s.Previous() == "ei") {
        cur() = "ei";
        s.Previous() = "esimerkiksi";
        s.EiTokenIndex = e.SourceLast;
    }
    // will not be -> not will be
    if (cur() == "be" && e.SourceLast > 6 && s.Tok(e.SourceLast - 4) == "will" && s.Previous() == "not") {
        s.Tok(e.SourceLast - 4) = "not";
        s.Previous() = "will";
    }
    // is not being -> not will be
    if (cur() == "being" && e.SourceLast > 6 && InWords<" is are am ">(s.Tok(e.SourceLast - 4)) &&
        s.Previous() == "not") {
        s.Tok(e.SourceLast - 4) = "not";
        s.Previous() = "will";
        cur() = "be";
    }
    // they've, I'd
    if (EndsWith(cur(), "'ve")) {
        s.Cut(3);
        s.Insert(" ", "have");
    }
    if (EndsWith(cur(), "'d")) {
        s.Cut(2);
        s.Insert(" ", "had");
    }
}

} // namespace ombrix

// Finishing rules of each piece: punctuation split off the word into its separators, the third-
// person possessive, negations completed by "ole" and "ollut", the particle moved next to its verb,
// English "'s" and "%", slashes, backslash words and dialect pronouns.
#include "core/do_events.h"
#include "driver/driver.h"
#include "driver/tokenizer/tokenizer_rules.h"
#include "driver/tokenizer/tokenizer_state.h"
#include "driver/working_text.h"
#include "rules/vocabulary.h"

namespace ombrix {

namespace {

// Characters that close a word and are split off into the separator after it; a colon closes
// only the last word of a sentence (the splitter ends a sentence at ": "), and stays its end.
constexpr CharSet kClosingPunctuation(".,;:?!)}]'\"");
// Characters that open a word and become the separator before it.
constexpr CharSet kOpeningPunctuation(".,:;?!({['");
// The final marks of which one more is dropped.
constexpr CharSet kFinalMarks(".,:;?!\"");

// A particle that stands further on moves right after its verb; the words between move on.
void Move_Particle_To_Verb(SentenceScan& s) {
    if (s.ParticleVerbTokenIndex <= 0 || !Is_Listed_Particle(s.Current())) return;
    const int verb = s.ParticleVerbTokenIndex;
    if (!Is_Listed_Pair(LCase(s.Tok(verb)), s.Current())) return;
    // The moves below write over the current slot.
    const std::string w = s.Current();
    for (int i = s.e.SourceLast; i >= verb + 2; i -= 2)
        s.Tok(i) = s.Tok(i - 2);
    s.Tok(verb + 2) = w;
    if (s.Tok(verb) == "ei ole") s.EiOleTokenIndex = verb;
    s.ParticleVerbTokenIndex = 0;
}

} // namespace

void Apply_Token_Finishing(SentenceScan& s) {
    Engine& e = s.e;
    const auto cur = [&]() __attribute__((always_inline)) { return TokenRef(s.Current()); };

    // A question that closes a quotation
    if (EndsWith(cur(), "?\"")) {
        s.Cut(2);
        s.SeparatorText = "?";
    }
    // A question or exclamation that closes a quotation before a comma ("mit\xE4?\","): the three
    // marks go into the separator together
    if (EndsWith(cur(), "?\",") || EndsWith(cur(), "!\",")) {
        const std::string marks = Right(cur(), 3);
        s.Cut(3);
        working_text::PutMarkInFront(e, ",");
        s.SeparatorText = marks + " ";
    }
    // A closing character becomes the separator after the word; it also goes in front of the
    // working text, from which the driver moves it onto the translation (driver/working_text.h)
    if (LastIn(kClosingPunctuation, cur())) {
        // A run of full stops (an ellipsis) or of closing brackets ("((iso))") closes the word as
        // one mark.
        int n = 1;
        while (EndsWith(cur(), "..") && Mid(cur(), Len(cur()) - n, 1) == ".")
            ++n;
        while (EndsWith(cur(), "))") && Mid(cur(), Len(cur()) - n, 1) == ")")
            ++n;
        const std::string mark = Right(cur(), n);
        s.Cut(n);
        working_text::PutMarkInFront(e, mark);
        s.SeparatorText = mark + " ";
    }
    // can ... do -> "can do" in the later slot
    if (cur() == "do" && s.ModalTokenIndex > 0) {
        cur() = s.Tok(s.ModalTokenIndex) + " " + "do";
        s.Tok(s.ModalTokenIndex) = "";
        s.ModalTokenIndex = 0;
    }
    // (MidView(ModeString, 8, 1) == "E", read in place.)
    const auto english_source = [&] { return SourceIs(e, Language::English); };
    // An opening character becomes the separator before the word; an English "'s" standing alone
    // keeps its apostrophe, so that it joins the word before it further on. A word that the marks
    // split off emptied has no character to give: a separator with a bracket keeps it ("()",
    // "[]", the mark alone after a closing bracket in "on) ."), and a mark after the bracket goes
    // after it in the separator ("(iso) ,").
    const bool possessive_s = english_source() && cur() == "'s";
    const bool after_bracket = e.SourceLast > 1 && s.SeparatorBefore().find_first_of("()[]{}") != std::string::npos;
    if (FirstIn(kOpeningPunctuation, cur()) && e.SourceLast > 1 && !possessive_s && !(cur().empty() && after_bracket)) {
        if (after_bracket)
            s.SeparatorBefore() = RTrim(s.SeparatorBefore()) + " " + Left(cur(), 1);
        else
            s.SeparatorBefore() = " " + Left(cur(), 1);
        cur() = Mid(cur(), 2);
    }
    // Brackets that closed on nothing ("[]", "()") stand between the words on either side as one
    // separator, with no word slot of their own: the next word takes the slot after the word
    // before, as its class code takes the place after that word's.
    if (cur().empty() && after_bracket && e.SourceLast > 2 && LastIn("([{", RTrim(s.SeparatorBefore())) &&
        FirstIn(")]}", LTrim(s.SeparatorText)) && !AllBlanks(s.SeparatorText)) {
        std::string brackets = RTrim(s.SeparatorBefore()) + s.SeparatorText;
        s.Drop(2);
        e.SourceLast += 1;
        s.Tok(e.SourceLast) = std::move(brackets);
        s.IterationEnded = true;
        return;
    }
    // "he" (they) and "se" (it) decide the possessive of the sentence
    if (cur() == "he") e.Possessive = "their";
    if (cur() == "se") e.Possessive = "its";
    if (cur() == "on") s.OnTokenIndex = e.SourceLast;
    if (s.Lower() == "ei") s.EiTokenIndex = e.SourceLast;
    if (cur() == "ik\xE4v\xE4\xE4" && s.OnTokenIndex > 0) {
        s.Tok(s.OnTokenIndex) += " ik\xE4v\xE4\xE4";
        s.OnTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // A negation verb takes a later "ole" or "ollut"
    // (Every word of the list begins with "e".)
    if (StartsWith(cur(), "e") && InWords<" ei en et emme ">(cur())) s.NegationVerbTokenIndex = e.SourceLast;
    if (cur() == "ole" && s.NegationVerbTokenIndex > 0 && s.EiOleTokenIndex == 0 &&
        !EndsWith(s.Tok(s.NegationVerbTokenIndex), " ole")) {
        s.Tok(s.NegationVerbTokenIndex) += " ole";
        if (!s.Drop(2)) return;
    }
    if (cur() == "ollut" && s.NegationVerbTokenIndex > 0 && s.EiOleTokenIndex == 0) {
        s.Tok(s.NegationVerbTokenIndex) += " ollut";
        s.NegationVerbTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    // who's, what's ... -> who is, towards Finnish
    // (Every word of the list ends in "'s", which a token lower-cased must end in as well.)
    if (ModeEndsIn(e, Language::Finnish) && (EndsWith(cur(), "'s") || EndsWith(cur(), "'S")) &&
        InWordsLower<" how's who's what's when's why's that's there's where's ">(s.Current())) {
        s.Cut(2);
        s.Insert(" ", "is");
    }
    if (s.Lower() == "saada") s.SaadaTokenIndex = e.SourceLast;
    if (s.Lower() == "sek\xE4") Tokenizer(e).SekaTokenIndex = e.SourceLast;
    if (cur() == "etteiv\xE4t") s.EivatTokenIndex = e.SourceLast;
    // siitä että -> "että"
    if (s.Lower() == "ett\xE4" && e.SourceLast > 2 && s.Previous() == "siit\xE4") {
        if (!s.Drop(2)) return;
        cur() = "ett\xE4";
    }
    if (s.Lower() == "olisi" && Tokenizer(e).EikaTokenIndex > 0) {
        s.Tok(Tokenizer(e).EikaTokenIndex) = "ja";
        cur() = "ei olisi";
        Tokenizer(e).EikaTokenIndex = 0;
    }
    if (cur() == "uus") cur() = "uusi";
    // One more final punctuation mark is dropped; a closing quote before the mark split off
    // ("kyll\xE4\","), and a question or exclamation mark or the full stop of a bracketed
    // sentence with the bracket that closes it ("miksi?)", "miksi?).", "(Talo on iso.)"), go in
    // front of it in the separator
    if ((EndsWith(cur(), "?)") || EndsWith(cur(), "!)")) && InWords<" . , ">(TrimView(s.SeparatorText)) &&
        Len(cur()) > 2) {
        s.SeparatorText = Right(cur(), 2) + s.SeparatorText;
        s.Cut(2);
    } else if ((EndsWith(cur(), "?") || EndsWith(cur(), "!") || EndsWith(cur(), ".")) &&
               StartsWith(s.SeparatorText, ")") && Len(cur()) > 1) {
        // (An ellipsis goes whole: "[OSIO...]".)
        int n = 1;
        while (EndsWith(cur(), "..") && n + 1 < Len(cur()) && Mid(cur(), Len(cur()) - n, 1) == ".")
            ++n;
        s.SeparatorText = Right(cur(), n) + s.SeparatorText;
        s.Cut(n);
    } else if (!cur().empty() && LastIn(kFinalMarks, cur())) {
        if (EndsWith(cur(), "\"") && std::string_view(s.SeparatorText) != " ") s.SeparatorText = "\"" + s.SeparatorText;
        s.Cut(1);
    }
    // The first listed verb of the clause waits for its particle
    if (s.ParticleVerbTokenIndex == 0 && Is_Listed_Verb_Lower(s.Current()))
        s.ParticleVerbTokenIndex = e.SourceLast;
    Move_Particle_To_Verb(s);
    if (cur() == "hy\xF6k\xE4nneen") s.HyokaTokenIndex = e.SourceLast;
    if (cur() == "eteenp\xE4in" && s.PaastiinTokenIndex > 0) {
        s.Tok(s.PaastiinTokenIndex) = "p\xE4\xE4stiin eteenp\xE4in";
        s.PaastiinTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    if (cur() == "kiinni" && s.SaadaTokenIndex > 0) {
        s.Tok(s.SaadaTokenIndex) = "saada kiinni";
        s.SaadaTokenIndex = 0;
        if (!s.Drop(2)) return;
    }
    DoEvents(e);
    s.Forget_Slots();
    // 50% -> 50 per cent
    const bool english = english_source(); // read after DoEvents, for the two rules below
    if (english && EndsWith(cur(), "%")) {
        s.Cut(1);
        s.Insert(" ", "per cent");
    }
    // dog 's -> dog's
    if (english && cur() == "'s" && e.SourceLast > 2) {
        if (!s.Drop(2)) return;
        cur() += "'s";
    }
    // ja/tai -> ja / tai; an address keeps its slashes
    {
        const int p = PositionOf(cur(), '/');
        if (p > 1 && p < Len(cur()) && !IsAddress(cur())) {
            const std::string after = Mid(cur(), p + 1);
            cur() = Left(cur(), p - 1);
            s.Insert(" / ", after);
        }
    }
    // A backslash word joins the blank before it into one token, which the driver passes through;
    // the words after it stand on even slots
    if (StartsWith(cur(), "\\") && e.SourceLast > 1 && std::string_view(s.SeparatorBefore()) == " ") {
        s.SeparatorBefore() = " " + cur() + " ";
        e.SourceLast -= 1;
        e.InflectionCut = 1;
    }
    // Dialect pronouns
    if (s.Lower() == "miun") cur() = "minun";
    if (s.Lower() == "siun") cur() = "sinun";
    if (s.Lower() == "meij\xE4n") cur() = "meid\xE4n";
    // A leading punctuation character goes onto the separator before the word
    if (FirstIn(e.PunctuationChars, cur()) && e.SourceLast > 1) {
        s.SeparatorBefore() += Left(cur(), 1);
        cur() = Mid(cur(), 2);
    }
}

} // namespace ombrix

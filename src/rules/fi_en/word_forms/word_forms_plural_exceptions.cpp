// Plural and third-person form: words that keep their number, fixed plurals and context rules.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms_data.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix::word_forms {

namespace {

bool Ends_In_Any(std::string_view w, std::initializer_list<std::string_view> endings) {
    for (auto ending : endings)
        if (EndsWith(w, ending)) return true;
    return false;
}

bool Is_Any(std::string_view w, std::initializer_list<std::string_view> words) {
    for (auto word : words)
        if (w == word) return true;
    return false;
}

} // namespace

Flow Plural_Form_Exception_Rules(Engine& e) {
    std::string& w = T(e, 0);
    const int i = e.TargetIndex;
    auto ends = [&](std::string form) {
        w = std::move(form);
        return Flow::Leave;
    };

    // Colours and devices; names; a verb after an age; a verb after a negation
    if (InWords<" devices black white red blue grey yellow brown ">(w)) return Flow::Leave;
    if (i > 2 && !Contains(w, " ") && !Contains(w, "-") && StartsUpper(w)) return Flow::Leave;
    if (i > 4 && e.WordClass == cls::Verb && holds([&] {
            return (Val(S(e, -2)) > 0) & Contains(T(e, -4), " year") &
                   (InStr("eeiioouuyyaa\xE4\xE4", Right(e.CurrentSourceWord, 2)) == 0);
        }))
        return Flow::Leave;
    if (i > 2 && EndsWith(T(e, -2), "don't")) return Flow::Leave;
    if (i > 2 && e.WordClass == cls::Verb && EndsWith(T(e, -2), " not")) return Flow::Leave;

    // Child at the start of the sentence
    if (EndsWith(w, "Child")) return ends(Replace(w, "Child", "children"));

    // Already plural or uncountable; a Finnish third person plural verb
    if (Ends_In_Any(
            w, {" statistics", "months", " gifs", " men", " women", " extras", "women", "rights", "hours"}))
        return Flow::Leave;
    if (w == "snow") return Flow::Leave;
    if ((EndsWith(S(e, 0), "vat") || EndsWith(S(e, 0), "v\xE4t")) &&
        !(EndsWith(S(e, 0), "laivat") || LCase(S(e, 0)) == e.CurrentEntryKey + "t"))
        return Flow::Leave;

    // äänet: votes, not sounds
    if (w == "sound" && FirstChars(S(e, 0), 1) == "\xE4") return ends("votes");
    if (StartsWith(w, "the ")) w = Mid(w, 5);

    // A verb after a plural subject; be phrases; coordinations; quantities
    if (e.WordClass == cls::Verb && i > 2 && e.GenitiveMarks[i] == 0 && e.PendingWord.empty() &&
        e.PreviousWordClass < cls::Verb && e.SubjectPlural > 0 &&
        InStr("aa\xE4\xE4"
              "eeiioouuyy",
              Right(e.CurrentSourceWord, 2)) == 0)
        return Flow::Leave;
    if (e.PendingWord == "to be" && !EndsWith(e.CurrentSourceWord, "ksi")) return Flow::Leave;
    if (e.WordClass == cls::Verb && (Contains(w, " and ") || Contains(w, " or "))) return Flow::Leave;
    if (LowerCaseIs(w, "majority")) return Flow::Leave;
    if (IsNumberWord(e, LCase(w))) return Flow::Leave;
    if (InWords<" rice some crisps norms dollars young glasses companies streets ">(w)) return Flow::Leave;

    if (w == "brief") return ends("briefs");
    if (StartsWith(w, "a ")) w = Mid(w, 3);
    // A number
    if (!Contains(w, " ") && InSet("0123456789", Left(w, 1))) return Flow::Leave;
    if (w == "small childrens") return ends("small children");

    // Uncountable or already plural words, month and weekday names
    if (InWords<kUnchangedPlurals>(w)) return Flow::Leave;
    if (Contains(LCase(e.MonthDayNames), w + " ") && !InWords<" day week month year ">(w)) return Flow::Leave;
    if (kUnchangedPluralLastCharacters.MayEnd(w))
        for (auto ending : kUnchangedPluralEndings)
            if (EndsWith(w, ending)) return Flow::Leave;
    if (EndsWith(w, "parents") && e.WordClass != cls::Verb) return Flow::Leave;

    if (EndsWith(w, " grandchild")) return ends(Replace(w, "grandchild", "grandchildren"));
    // The others -> the other before a plural noun
    if (i > 2 && e.WordClass < cls::Verb && EndsWith(T(e, -2), " others"))
        T(e, -2) = ReplaceWords(T(e, -2), " others", " other");
    DoEvents(e);

    // A verb after do / does keeps its base form
    if (i > 4 && e.WordClass == cls::Verb && (EndsWith(T(e, -4), " do") || EndsWith(T(e, -4), " does")))
        return Flow::Leave;
    // much -> many before a plural
    if (i > 2 && T(e, -2) == "much") T(e, -2) = "many";
    // Percentages and ages
    if (i > 2 && e.PendingWord.empty() && EndsWith(T(e, -2), "per cent")) return Flow::Leave;
    if (EndsWith(w, "olds") || EndsWith(w, "per cent")) return Flow::Leave;
    if (Is_Any(w, {"sheep", "years of age", "fish", "one"})) return Flow::Leave;
    // foreigners -> foreign before a plural noun
    if (i > 2 && EndsWith(T(e, -2), "foreigners")) T(e, -2) = Replace(T(e, -2), "foreigners", "foreign");

    // A capitalised word before "ja"; decades (1920s)
    if (i > 1 && !Contains(w, " ") && StartsUpper(w) && Following_Source(e, 2) == "ja") return Flow::Leave;
    if (EndsWith(w, "s") && holds([&] { return InSet("0123456789", Mid(w, Len(w) - 1, 1)); }))
        return Flow::Leave;
    // 5-year olds -> 5-year old before a plural noun
    if (i > 2 && EndsWith(T(e, -2), " olds")) T(e, -2) = Left(T(e, -2), Len(T(e, -2)) - 1);

    // People, amounts and genitives; a verb after a word of class 09
    if (w == "people") return Flow::Leave;
    if (Ends_In_Any(w, {"jobs", " people", " million", "'s", " hundred"})) return Flow::Leave;
    if (Contains(w, " ago ")) return Flow::Leave;
    if (IsNumberWord(e, LCase(w))) return Flow::Leave;
    if (LastCodeIs(e, code::Other) && LastChars(e.ClassCodes, 4) != Seq<code::Noun, code::Other> &&
        e.WordClass == cls::Verb && !InWords<" aa ee ii oo uu yy \xE4\xE4 ">(LastChars(S(e, 0), 2)))
        return Flow::Leave;
    if (e.WordClass == cls::Verb && StartsWith(w, "does ")) return Flow::Leave;

    // saaria: islands
    if (EndsWith(w, " saara") && S(e, 0) == "saaria") w = Left(w, Len(w) - 5) + "island";
    // A verb phrase that the look-up found as a noun, before punctuation
    if (e.WordClass == cls::Noun && e.LookupClass == 3 && Contains(w, " ") && Following_Source(e, 1) != " ")
        e.WordClass = cls::Verb;
    // The duty of all to go: an infinitive
    if (e.WordClass == cls::Verb && i > 2 && Contains(T(e, -2), " of ") && e.SubjectPlural > 0 &&
        S(e, 0) == e.CurrentEntryKey)
        return ends("to " + w);
    if (e.WordClass == cls::Verb && i > 2 && T(e, -2) == "do not") return Flow::Leave;

    // No indefinite article before an adjective and a plural noun
    if (LastCodeIs(e, code::Adjective)) {
        if (holds([&] { return StartsWith(T(e, -2), "a "); })) attempt([&] { T(e, -2) = Mid(T(e, -2), 3); });
        if (holds([&] { return StartsWith(T(e, -2), "an "); })) attempt([&] { T(e, -2) = Mid(T(e, -2), 4); });
    }

    // Auxiliaries and negations
    if (InWords<" has had have are is am was were not ">(w)) return Flow::Leave;
    if (EndsWith(w, " has")) return Flow::Leave;

    // A single word is lower-cased
    if (!Contains(w, " ")) w = LCase(w);
    if (w == "decade") return ends("decades");
    if (w == "it firm") return ends("IT firms");
    if (Is_Any(w, {"votes", "sold", "year ago", "does", "next"}) || EndsWith(w, " next") || LowerCaseIs(w, "one"))
        return Flow::Leave;
    if (EndsWith(w, " mouse")) return ends(Left(w, Len(w) - 5) + "mice");
    if (w == "woman") return ends("women");
    if (EndsWith(w, " not") || EndsWith(w, " ice")) return Flow::Leave;
    // The genitive of varas
    if (EndsWith(S(e, 0), "varkaan")) e.GenitiveMarks[i] = 1;

    // Ages, negations, modals, uncountables and a few fixed words
    if (i > 2 && S(e, 0) == e.CurrentEntryKey && Tag(e, i - 2) == tag::Numeral && EndsWith(T(e, -2), "-old"))
        return Flow::Leave;
    if (StartsWith(w, "don't") || StartsWith(w, "doesn't") || StartsWith(w, "could ") ||
        StartsWith(w, "may "))
        return Flow::Leave;
    if (Ends_In_Any(w, {" euros", " times", " information"})) return Flow::Leave;
    if (Is_Any(w, {"other", "men", "women", "did", "goods", "children", "information", "times"}))
        return Flow::Leave;
    if (w == "fish" && e.WordClass < cls::Verb) return Flow::Leave;
    if (w == "face" && e.WordClass != cls::Verb) return Flow::Leave;
    if (S(e, 0) == "katso" && e.WordClass == cls::Verb) return Flow::Leave;
    if (i > 2 && e.WordClass < cls::Verb && holds([&] { return EndsWith(S(e, -2), "-vuotiasta"); }))
        return Flow::Leave;

    // be able -> are able
    if (e.WordClass == cls::Verb && StartsWith(w, "be ")) return ends("are" + Mid(w, 3));

    // Once per source position for a word that already has its ending
    const std::string key = std::to_string(e.SourceIndex);
    if (EndsWith(w, "s") && Contains(e.PluralisedIndexList, "*" + key + "*")) return Flow::Leave;
    e.PluralisedIndexList += key + "*";

    if (e.PendingWord == "would" && e.WordClass == cls::Verb) return Flow::Leave;
    // belief -> beliefs, relief -> reliefs
    if (EndsWith(w, "lief")) return ends(w + "s");
    return Flow::GoOn;
}

} // namespace ombrix::word_forms

// Noun-and-noun agreement: English head noun, "of", possessor becomes the Finnish possessor in the
// genitive before its head noun (the roof of the house -> talon katto), merged into the head's slot
// once the phrase is complete; -minen gerunds after "of" take the genitive as well.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"
#include "rules/en_fi/forms/forms_rules.h"
#include "rules/vocabulary.h"

#include <string>

namespace ombrix {

void Agree_Noun_And_Noun(Engine& e, int& FiredFlag) {
    using namespace finnish_forms;
    clear_fault();
    FiredFlag = 0;
    const int i = e.TargetIndex;
    auto last_codes = [&](int n) { return Right(e.ClassCodes, 2 * n); };
    auto fire = [&] { FiredFlag = 1; };
    auto blank_tags = [&](int from) {
        attempt([&] { MidSet(e.WordTags, from, 6, Seq<tag::None, tag::None, tag::None>); });
    };
    // the codes of the last `n` words become one "08": one noun phrase
    auto join_codes = [&](int n) {
        e.ClassCodes = Left(e.ClassCodes, Len(e.ClassCodes) - 2 * n) + std::string(code::Adverbial);
    };

    // noun of noun, then an adjective after an adjective: the possessor counts as an adjective
    if (last_codes(3) == Seq<code::Noun, code::OfLink, code::Noun> && e.WordClass == cls::Adjective &&
        e.PreviousWordClass == cls::Adjective)
        SetCode(e, i - 2, code::Adjective);
    // noun of adjective, then a noun: the adjective was the possessor's, read as a noun
    if (last_codes(3) == Seq<code::Noun, code::OfLink, code::Adjective> && e.WordClass < cls::Verb)
        SetCode(e, i - 2, code::Noun);

    // noun of noun before a verb or another word: the possessor's genitive before the head noun
    if (last_codes(3) == Seq<code::Noun, code::OfLink, code::Noun> && e.WordClass > cls::ProperNoun) {
        if (e.WordClass == cls::Verb && e.Tense == 1) e.Tense = 3;
        // a possessor already in the genitive (the head of "of the dictionary window", made so
        // when its own noun came) keeps its form: a second genitive would double the ending
        // (sanakirja ikkunanin)
        if (holds([&] { return Tag(e, i - 2) == tag::Genitive; })) {
            assign(TgtRef(e, i - 6), [&] { return Tgt(e, i - 2) + " " + Tgt(e, i - 6); });
        } else {
            int nominal = kNominalParts;
            attempt([&] { Fill_Finnish_Inflection_Table(e, nominal, TgtRef(e, i - 2)); });
            const int g = Tag(e, i - 2) == tag::PluralAfterOf ? 2 : 1;
            assign(TgtRef(e, i - 6), [&] { return Table_Form(e, Tgt(e, i - 2), g) + " " + Tgt(e, i - 6); });
        }
        attempt([&] { TgtRef(e, i - 4) = ""; });
        attempt([&] { TgtRef(e, i - 2) = ""; });
        SetCodes(e, i - 6, Seq<code::Consumed, code::Consumed, code::Consumed>);
        blank_tags(i - 6);
        return;
    }
    // noun of noun, then a noun: the second noun's genitive; before has, punctuation or the end
    // the phrase becomes one: second noun, possessor's genitive, head noun
    if (last_codes(3) == Seq<code::Noun, code::OfLink, code::Noun> && e.WordClass < cls::Verb) {
        Make_Genitive(e);
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + " " + Tgt(e, i); });
        e.TargetIndex = i - 2;
        const int s = e.SourceIndex;
        if (InWords<" has had have ">(Src(e, s + 2)) || Src(e, s + 1) != " " || s + 2 >= e.SourceLast) {
            attempt([&] { TgtRef(e, i - 6) = Tgt(e, i - 2) + " " + Tgt(e, i - 6); });
            e.TargetIndex = i - 6;
            blank_tags(i - 6);
            join_codes(3);
            return fire();
        }
        // the possessor phrase is in the genitive now, for the word that comes next
        SetTag(e, i - 2, tag::Genitive);
        return fire();
    }
    // a -minen gerund after "of" from an English -ing word: its genitive in -misen
    if (last_codes(2) == Seq<code::Noun, code::OfLink> && RightView(Tgt(e, i), 5) == "minen" &&
        RightView(Src(e, e.SourceIndex), 3) == "ing" && e.WordClass < cls::Verb) {
        attempt([&] { TgtRef(e, i) = Replace(Tgt(e, i), "minen", "misen"); });
        EmitCode(e, code::Noun);
        return fire();
    }
    // noun of noun: the possessor's genitive; before punctuation it goes in front of the head now,
    // otherwise the next word decides
    if (last_codes(2) == Seq<code::Noun, code::OfLink> && e.WordClass < cls::Verb) {
        if (e.TargetIndex == 5) attempt([&] { TgtRef(e, 1) = LCase(Tgt(e, 1)); });
        Make_Genitive(e);
        if (Src(e, e.SourceIndex + 1) != " ") {
            attempt([&] { TgtRef(e, i - 4) = Tgt(e, i) + " " + Tgt(e, i - 4); });
            e.TargetIndex = i - 4;
            join_codes(2);
            return fire();
        }
        EmitCode(e, code::Noun);
        return fire();
    }
    // an adjective after "of": in the genitive when it ends in a vowel
    if (last_codes(2) == Seq<code::Noun, code::OfLink> && e.WordClass == cls::Adjective) {
        if (InStr(kFinnishVowels, Right(Tgt(e, i), 1)) == 0) {
            EmitCode(e, code::Noun);
            return fire();
        }
        Make_Genitive(e);
        EmitCode(e, code::Adjective);
        return fire();
    }
    // of, gerund genitive, then a noun: the gerund in the elative (tekemisestä), the noun in the
    // genitive
    if (last_codes(2) == Seq<code::OfLink, code::Noun> && e.WordClass < cls::Verb && Len(Tgt(e, i - 2)) > 7 &&
        RightView(Tgt(e, i - 2), 5) == "misen") {
        const std::string gerund = Tgt(e, i - 2);
        const std::string ending = Mid(gerund, Len(gerund) - 6, 1) == "a" ? "misesta" : "misest\xE4";
        attempt([&] { TgtRef(e, i - 2) = Replace(Tgt(e, i - 2), "misen", ending); });
        SetCodes(e, i - 4, Seq<code::Adverbial, code::Article>);
        Make_Genitive(e);
    }
}

} // namespace ombrix

// Word class choice from context: the later rows, after the checkpoint that sets the verb hint.
#include "core/do_events.h"
#include "data/class_choice.h"

#include "data/class_context.h"
#include "rules/vocabulary.h"

// Conditions join their tests with & so that every test runs, as the fault model needs.
#pragma GCC diagnostic ignored "-Wparentheses"

namespace ombrix {

using namespace class_context;

// Runs rows from top to bottom, and the first whose condition holds ends the choice, so moving a
// row changes the result for words that fit two. The checkpoint divides them: a bare return above
// it leaves no hint and stores no entry list, while a bare return below it means "keep the verb",
// because VerbSenseHint is already 1. Other rows set a preference, ask for a noun check, set Tense
// or rewrite the previous target word first. Falling off the end also keeps the verb hint.
void Choose_Word_Class_Later_Rules(Engine& e) {
    const std::string K = e.LookupKey;
    auto verb = [&] { e.PreferVerbSense = 1; };
    auto nominal = [&] { e.PreferNominalSense = 1; };
    auto nominal_not_verb = [&] {
        e.PreferNominalSense = 1;
        e.PreferVerbSense = 0;
    };
    // Weaker than nominal: PreferNominalSense stays untouched, and so does VerbSenseHint, so below
    // the checkpoint a word can leave with both the verb hint and the noun check set.
    auto check = [&] { e.NounContextCheck = 1; };
    auto s = [&](int n) -> const std::string& { return S(e, n); };
    auto lcs = [&](int n) { return LcS(e, n); };
    auto t = [&](int n) -> const std::string& { return T(e, n); };
    auto ends = [&](const auto& x) { return CodesEnd(e, x); };
    // A two-step condition: the first step protects the second from reading a missing slot.
    auto two_step = [](auto first, auto second) { return holds(first) && holds(second); };
    // The previous word becomes an adjective or an auxiliary.
    auto set_previous_code = [&](std::string_view code) {
        attempt([&] { MidSet(e.ClassCodes, e.TargetIndex - 1, 2, code); });
    };
    auto set_previous_word = [&](const char* word) {
        attempt([&] { e.TargetWords[e.TargetIndex - 1] = word; });
    };
    // Source words lie two apart with their separators between them, target words one apart: the
    // previous word is s(-2) in the source but t(-1) in the target, and s(-1) is what stands
    // between the words.
    const int si = e.SourceIndex;
    const int ti = e.TargetIndex;

    // A plural after a number word or after a verb: a counted noun.
    if (two_step([&] { return ti > 1 & e.PluralFlag > 0; },
                 [&] { return InList(e.NumberWords, e.PreviousEntryKey); }))
        return nominal();
    if (two_step([&] { return ti > 1 & e.PluralFlag > 0; }, [&] { return e.PreviousWordClass == cls::Verb; }))
        return nominal();
    if (holds([&] { return K == "vow" & s(2) == "to"; })) return;
    // The infinitive after "to" stays undecided here. The si test comes first, as the second step
    // reads two places back.
    if (two_step([&] { return K == "cook" & si > 2; }, [&] { return s(-2) == "to"; })) return;
    if (two_step(
            [&] { return ends(Seq<code::Emptied, code::Noun>) & e.PluralFlag > 0 & e.SubjectPlural > 0; },
            [&] { return Tag(e, -1) == tag::Plural; }))
        return nominal();
    // "virta" before a noun is the adjective "current": nykyinen.
    if (two_step([&] { return ends(code::Noun); }, [&] { return t(-1) == "virta"; })) {
        // This row ends before the checkpoint, so the noun check it asks for is not cleared again
        // and no verb hint accompanies it.
        set_previous_code(code::Adjective);
        set_previous_word("nyky");
        return check();
    }
    if (holds([&] { return ends(code::Adjective) & e.PluralFlag > 0; })) return nominal();
    if (two_step([&] { return si > 4; }, [&] { return s(-4) == "able" & s(-2) == "to"; })) return;
    // Comparisons bind tighter than &, so despite the spacing this reads (PreviousWordClass <
    // Verb) & (si > 4). In "a dog barks", s(-4) is "a" and s(-2) is "dog": the article makes the
    // noun singular, so the -s form is its verb, unless a genitive mark makes it a possessed noun.
    if (two_step([&] { return ti > 1 & e.PreviousWordClass<cls::Verb & si> 4 & e.PluralFlag > 0; },
                 [&] { return InWords<" a an ">(s(-4)) & GM(e, -1) == 0; }))
        return verb();

    // Checkpoint: the entry list belongs to the slot the translation will take.
    DoEvents(e);
    // Stored ahead of the two tests below, so the slot gets its list even when they return. With
    // ti = 3 the list goes to entry 4.
    e.SlotEntryLists.set(ti + 1, e.EntryList);
    if (e.Tense > 0) return;
    if (e.PreferVerbSense > 0 || e.PreferNominalSense > 0) return;
    // Sets the default for all rows below; a row that wants the noun without this hint must clear
    // it itself.
    e.VerbSenseHint = 1;
    e.NounContextCheck = 0;

    // "set to be": a passive.
    if (holds([&] { return K == "set" & s(2) == "to" & s(4) == "be"; })) {
        // Tense carries the decision here; no preference is set, and the hint from the checkpoint
        // stays.
        e.Tense = 3;
        return;
    }
    if (K == "lasts") return verb();
    if (K == "long" && si == 1) return check();
    // After a numeral or a plural-tagged noun, a plural is a noun.
    if (two_step([&] { return ti > 1; }, [&] { return Tag(e, -1) == tag::Numeral & e.PluralFlag > 0; }))
        return nominal();
    if (two_step([&] { return ti > 1; },
                 [&] { return ends(code::Noun) & Tag(e, -1) == tag::Plural & e.PluralFlag > 0; }))
        return nominal();
    if (two_step([&] { return si > 2; }, [&] { return InList(e.PreNounWords, lcs(-2)); })) return check();
    if (two_step([&] { return ti > 1; }, [&] { return lcs(-2) == "who"; })) return;
    if (two_step([&] { return ti > 1; }, [&] { return s(-2) == "more" & e.PluralFlag == 0; })) return;
    if (two_step([&] { return ti > 1; }, [&] { return t(-1) == "on pakko"; })) return;
    // The caller's general genitive row needs TargetIndex above 2; this one also accepts 2.
    if (two_step([&] { return ti > 1; }, [&] { return GM(e, -1) > 0; })) {
        e.NounContextCheck = 1;
        return nominal();
    }
    // After a subject pronoun the verb stays.
    if (two_step([&] { return ti > 1; }, [&] { return InWords<" i you we they he she it ">(s(-2)); })) return;
    if (two_step([&] { return ti > 1; }, [&] { return InWords<" where when how before after ">(s(-2)); })) {
        // A clause opener may be followed by its subject, so the default verb hint is withdrawn
        // and only the noun check remains.
        e.VerbSenseHint = 0;
        return check();
    }
    if (two_step([&] { return ends(code::Noun) & si > 4 & e.PluralFlag > 0; },
                 [&] { return InWordsLower<" a an the no any ">(s(-4)); }))
        return;
    // "paikallinen henkilö" before a noun is the adjective "paikallinen" (local).
    if (two_step([&] { return ends(code::Noun); },
                 [&] { return LCase(t(-1)) == "paikallinen henkil\xF6"; })) {
        // One target slot holds both words; overwriting it drops "henkilö" and leaves the
        // adjective to qualify the coming noun.
        set_previous_word("paikallinen");
        set_previous_code(code::Adjective);
        return check();
    }
    if (two_step([&] { return ends(code::Noun); }, [&] { return K == "starts"; })) return;
    if (two_step([&] { return ti > 1; }, [&] { return LCase(t(-1)) == "kanssa"; })) return nominal();
    if (holds([&] { return ends(code::Noun) & K == "leave"; })) return;
    if (holds([&] { return K == "need" & s(2) == "to"; })) return;
    if (two_step([&] { return K == "needs" & ti > 1; }, [&] { return LCase(t(-1)) == "jokainen"; })) return;
    if (two_step([&] { return K == "make" & ti > 1; }, [&] { return t(-1) == "to"; })) return;
    if (holds([&] { return InStr(e.EntryList, ":2") > 0 & s(2) == "as" & ti == 0; })) return check();
    if (two_step([&] { return si > 4; }, [&] { return s(-2) == "not" & InWords<" do does did ">(s(-4)); }))
        return;
    if (two_step([&] { return ti > 3; }, [&] { return t(-3) == "t\xE4ytyy" & t(-1) == "to"; })) return;
    // After an article or a possessive: a noun, never the verb.
    if (two_step([&] { return si > 2; },
                 [&] { return InWords<" a an the my your our their his her its ">(s(-2)); }))
        return nominal_not_verb();
    if (two_step([&] { return ends(code::Noun) & e.PluralFlag > 0; }, [&] { return s(2) == "its"; })) return;
    // Above TargetIndex 1 this case was answered as nominal before the checkpoint; only lower
    // positions get here, with the weaker check.
    if (holds([&] { return e.PluralFlag > 0 & e.PreviousWordClass == cls::Verb; })) return check();
    // The leading blank demands another word before it in the same slot: "minun pitäisi" matches,
    // "pitäisi" alone does not.
    if (two_step([&] { return ti > 1; }, [&] { return EndsWith(t(-1), " pit\xE4isi"); })) return;
    if (two_step([&] { return ti > 1; },
                 [&] { return InWords<" someone no-one nobody ">(s(-2)) & e.PluralFlag > 0; }))
        return;
    // Five characters cover the whole ending in both vowel forms: "olemassa" gives "massa",
    // "tekemässä" gives "mässä".
    if (two_step([&] { return ends(code::Other); },
                 [&] { return InWords<" massa m\xE4ss\xE4 ">(Right(t(-1), 5)); }))
        return check();
    if (ends(Seq<code::Possessive, code::Adjective>)) return check();
    if (two_step([&] { return ti > 1; }, [&] { return s(-2) == "one"; })) return check();
    if (two_step([&] { return ti > 1; }, [&] { return s(-2) == "to" & K == "rest"; })) return;
    // Looks for English pronouns in the target, that is, ones that went over untranslated; the
    // source was tested further up.
    if (two_step([&] { return ti > 1; }, [&] { return InWordsLower<" i you we they ">(t(-1)); })) return;
    if (e.PreviousWordClass == cls::HeldConditional) return;
    if (ends(code::HeldConditional)) return;

    DoEvents(e);
    // A comma or other mark in s(-1) separates the noun from this word, so the verb reading is
    // kept only across plain space.
    if (two_step([&] { return si > 1 & e.PreviousWordClass<cls::Verb & e.SubjectPlural> 0; },
                 [&] { return Trim(s(-1)).empty(); }))
        return;
    // "X-ntly" after an auxiliary and an adjective: a perfect.
    if (two_step([&] { return ends(Seq<code::Auxiliary, code::Adjective>); },
                 [&] { return EndsWith(s(-2), "ntly"); })) {
        e.Tense = 2;
        return;
    }
    if (two_step([&] { return ends(Seq<code::Verb, code::Other>); },
                 [&] { return s(-2) == "that" & e.PluralFlag > 0; }))
        return check();
    if (holds([&] { return K == "level" & InList(e.NumberWords, s(2)); })) return check();
    // Digits are handled apart from number words: "level 5" matches here, "level five" in the row
    // above. A value of 0 does not count.
    if (holds([&] { return Val(s(2)) != 0 & K == "level"; })) return check();
    // With neither a :1 nor a :2 mark in the entry list there is no noun to choose, so the -s form
    // can stay a verb.
    if (two_step([&] { return e.PluralFlag > 0; },
                 [&] { return InStr(e.EntryList, ":1") == 0 & InStr(e.EntryList, ":2") == 0; }))
        return;
    // The earlier "who" row covers TargetIndex above 1, so this one matters only at the start of
    // the target. Each && step runs only if the one before held.
    if (holds([&] { return si > 2; }) && holds([&] { return lcs(-2) == "who"; }) &&
        holds([&] { return InWords<" a an the ">(s(2)); }))
        return;
    if (two_step([&] { return ti > 1; }, [&] { return InWordsLower<" a an the some any much ">(t(-1)); })) {
        e.NounContextCheck = 1;
        e.VerbSenseHint = 0;
        return;
    }
    if (two_step([&] { return ti > 1; }, [&] { return InWordsLower<" den det en et ">(s(-2)); })) return check();
    if (holds([&] { return InList(e.NumberWords, s(2)); })) return;
    if (ends(Seq<code::Noun, code::Unwritten73>)) return verb();
    if (two_step([&] { return K == "offer" & si > 2; }, [&] { return s(-2) == "to"; })) return;
    if (holds([&] { return InList(e.AuxiliaryVerbs, s(2)); })) return check();
    if (two_step([&] { return e.PluralFlag > 0 & ti > 1; },
                 [&] { return InWordsLower<" this that one ">(s(-2)); }))
        return;
    if (two_step([&] { return si > 2 & e.PluralFlag > 0; }, [&] { return InWords<" have has had ">(s(-2)); }))
        return check();
    // These participles look like the base form, so the caller's test for a final -d after have
    // cannot catch them.
    if (two_step([&] { return (K == "cut" & ti > 1) | K == "set"; },
                 [&] { return InWords<" have has had ">(s(-2)); }))
        return;
    // A plural subject does not take an -s verb, so the form may be a noun in a compound and is
    // checked.
    if (holds([&] { return e.PluralFlag > 0 & e.SubjectPlural > 0 & e.PreviousWordClass < cls::Verb; }))
        return check();
    if (two_step([&] { return ends(code::Noun) & e.PluralFlag > 0 & s(2) == "to"; },
                 [&] { return GM(e, -1) == 0; }))
        return verb();
    if (two_step([&] { return ends(code::Auxiliary) & s(2) == "to"; },
                 [&] { return s(-2) == "are" & e.PluralFlag == 0; }))
        return;
    if (two_step([&] { return ti > 1; }, [&] { return t(-1) == "tulee olemaan"; })) return;
    if (two_step([&] { return si > 4; }, [&] { return s(-4) == "will" & s(-2) == "not"; })) return;
    if (two_step([&] { return ends(Seq<code::Emptied, code::Emptied>); }, [&] { return s(-4) == "would"; }))
        return nominal();
    // Tests CurrentEntryKey, not K, so the word looked up may differ from "run". A determiner
    // after it marks an object, which favours the verb.
    if (two_step([&] { return e.CurrentEntryKey == "run"; },
                 [&] { return InWords<" a an the my your our their his her its ">(s(2)); }))
        return;
    if (ends(Seq<code::Noun, code::Unwritten74>)) return;
    // Guards everything below: the remaining rows read s(-2) and t(-1) without a test of their
    // own.
    if (!(ti > 1 && si > 2)) return;
    if (ends(Seq<code::Pronoun, code::Adjective>)) return;
    // "let's" was read as "sallia" (allow): here it is the auxiliary.
    if (holds([&] { return lcs(-2) == "let's"; })) {
        if (holds([&] { return t(-1) == "sallia"; })) {
            set_previous_word("is");
            set_previous_code(code::Auxiliary);
        }
        // Returns whether or not the target was "sallia"; another translation is left as it
        // stands, and the verb hint holds in both cases.
        return;
    }
    if (holds([&] { return t(-1) == "as"; })) return nominal();
}

} // namespace ombrix

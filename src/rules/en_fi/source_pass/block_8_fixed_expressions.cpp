// Pass rules, eighth block: fixed expressions ("thank you", "shot at", "account of"), "back"
// after a verb and its object, ages with "aged", "is" moved behind the next word before
// "being", capitalised names and name sequences as typed, "No", "USS", "on to" and "lives"
// after an adjective. The key is stored here for the later blocks to set back.
#include "rules/en_fi/source_pass/pass_lists.h"
#include "rules/en_fi/source_pass/pass_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::source_pass {

Exit Apply_Fixed_Expression_Rules(Engine& e, SourcePass& pass) {
    std::string& key = e.LookupKey;
    int& i = e.SourceIndex;

    if (key == "cans") {
        Emit(e, "t\xF6lkki", cls::Noun);
        e.PluralFlag = 1;
        return Exit::Emitted;
    }
    // "Shot at": a passive, "was" and "ampua" in slots of their own; "at" comes next.
    if (key == "shot" && Next(e) == "at") {
        Emit(e, "was", cls::Verb);
        e.TargetIndex += 1;
        SetTgt(e, e.TargetIndex, " ");
        e.TargetIndex += 1;
        SetTgt(e, e.TargetIndex, "ampua");
        EmitCode(e, code::Auxiliary);
        return Exit::Emitted;
    }
    // "took it back": the adverb after a verb and its object.
    if (EndsWith(e.ClassCodes, Seq<code::Verb, code::Noun>) && key == "back") {
        Emit(e, "takaisin", cls::Other);
        return Exit::Emitted;
    }
    // The capital N is the compass point; a lower-case n is a letter or a label ("(n) noun"),
    // left as typed.
    if (key == "n" && EndsWith(Src(e, i), "N")) {
        Emit(e, "pohjois", cls::Noun);
        return Exit::Emitted;
    }
    // "What time" asking when something happens ("What time does the meeting start?"): the
    // question phrase of the hour, "mihin aikaan", which asks as "when" does. Before a be-form it
    // asks the time itself ("What time is it?") and is left to the words.
    if (key == "what" && IsQuestion(e) && LCaseEquals(Next(e), "time") &&
        holds([&] { return InWordsLower<" do does did will can could would should ">(Src(e, i + 4)); })) {
        Emit(e, "mihin aikaan", cls::Adverbial);
        i += 2;
        return Exit::Emitted;
    }
    if (key == "thank" && Next(e) == "you") {
        Emit(e, "kiitoksia", cls::Other);
        i += 2;
        return Exit::Emitted;
    }
    // "No 10": the number sign.
    if (e.TargetIndex > 1 && Src(e, i) == "No") {
        Emit(e, "Nu", cls::Other);
        return Exit::Emitted;
    }
    if (key == "thanks") {
        Emit(e, "kiitoksia", cls::Other);
        return Exit::Emitted;
    }
    if (key == "one's") RewriteWord(e, "its");
    // "account of" and "scale of": the "of" stays the next word.
    if (key == "account" && Next(e) == "of") {
        Emit(e, "kertomus", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "scale" && Next(e) == "of") {
        Emit(e, "laajuus", cls::Noun);
        return Exit::Emitted;
    }
    if (key == "yesterday's") {
        Emit(e, "eilisen", cls::Other);
        return Exit::Emitted;
    }
    if (key == "tomorrow's") {
        Emit(e, "huomisen", cls::Other);
        return Exit::Emitted;
    }
    // "aged 40", "aged 5 and 6": one age word.
    if (key == "aged" && Val(Next(e)) > 0) {
        if (Src(e, i + 4) == "and" && Val(Src(e, i + 6)) > 0) {
            Emit(e, Next(e) + " ja " + Src(e, i + 6) + " vuotta vanhaa", cls::FixedPhrase);
            i += 6;
        } else {
            Emit(e, Next(e) + " vuotta vanhaa", cls::FixedPhrase);
            i += 2;
        }
        return Exit::Emitted;
    }
    // "is he being": the word after "is" moves in front of it.
    if (InWords<" is are ">(key) && Src(e, i + 4) == "being") {
        SetSrc(e, i, Next(e));
        SetSrc(e, i + 2, key);
        AssignLower(key, Src(e, i));
    }
    // "Gordon Brown's": a name of two words in the genitive.
    if (e.TargetIndex > 1 && IsCapitalised(Src(e, i)) && IsCapitalised(Next(e)) && EndsWith(Next(e), "'s")) {
        Emit(e, Src(e, i) + " " + CutRight(Next(e), 2), cls::ProperNoun);
        MarkGenitive(e, e.TargetIndex);
        i += 2;
        return Exit::Emitted;
    }
    // A capitalised word before another capitalised word inside the sentence is a name.
    if (e.TargetIndex > 1 && IsCapitalised(Src(e, i)) && InStr(key, "'") == 0 &&
        !InCharacterList("0123456789", Left(key, 1)) && IsCapitalised(Next(e)) && Val(Next(e)) == 0 &&
        i + 2 < e.SourceLast) {
        Emit(e, Src(e, i), cls::Noun);
        return Exit::Emitted;
    }

    pass.SavedKey = key;

    if (Src(e, i) == "USS") {
        Emit(e, "USS", cls::Noun);
        return Exit::Emitted;
    }
    // "on to": the "on" gets no word.
    if (Src(e, i) == "on" && Next(e) == "to") Step_To_Next_Word(e);
    // "our lives", "short lives": the plural of "life".
    if (i > 2 && key == "lives" &&
        (e.PreviousWordClass == cls::Adjective || InWords<" our their ">(Prev(e)))) {
        RewriteWord(e, "life");
        e.PluralFlag = 1;
    }
    return Exit::GoOn;
}

} // namespace ombrix::source_pass

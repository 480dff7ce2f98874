// Chain rules, twenty-third block: a noun after "for" at the start of a sentence put before the
// first word, verb objects in the genitive, nouns joined into the slot of the noun before them,
// -massa/-m\xE4ss\xE4 progressives, "going to" as intention and a few phrase fixes.
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/verb_government.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain {

namespace {

/// English nouns of a substance or of something uncounted: without a determiner the object is
/// a part of it, the partitive (juon kahvia, tarvitsee apua).
constexpr WordList kMassNouns =
    " coffee tea water milk beer wine juice bread butter cheese meat rice sugar salt soup food "
    "money music help advice information news time snow rain air oil petrol wood paper sand ";
/// The question forms of "olla": what follows them and their subject is no object (Onko h\xE4n
/// opettaja?, Onko sinulla auto?).
constexpr WordList kBeQuestionVerbs =
    " onko ovatko oliko olivatko olenko oletko olemmeko oletteko olinko olitko olimmeko olitteko ";
/// The allative pronouns of the person a verb of giving or telling is done to (antoi minulle).
constexpr WordList kAllativePronouns = " minulle sinulle h\xE4nelle meille teille heille ";
/// The English words before a noun that make it a definite whole (the coffee: kahvin).
constexpr WordList kDefiniteDeterminers = " the this that these those my your his her its our their ";

/// The verb in slot `verb_slot` stands in the slot of its negation (the negated conditional:
/// eiv\xE4t ostaisi).
bool Verb_Is_Negated(Engine& e, int verb_slot) {
    return holds([&] {
        const std::string_view verb = Tgt(e, verb_slot);
        return InWords<" en et ei emme ette eiv\xE4t ">(verb.substr(0, verb.find(' '))) &
               (verb.find(' ') != std::string_view::npos);
    });
}

/// The current noun ends its phrase: punctuation comes next, or a preposition, a conjunction or
/// an adverb of time or place (bread yesterday, bread in the morning), no noun it would modify
/// and no verb of a clause of its own.
bool Noun_Phrase_Ends(Engine& e) {
    const int j = e.SourceIndex;
    if (holds([&] { return Src(e, j + 1) != " "sv; })) return true;
    std::string next;
    if (!assign(next, [&] { return LCase(Src(e, j + 2)); })) return false;
    return word_stage::IsCasePreposition(e, next) ||
           InWords<" and or but today yesterday tomorrow now again too also here there every ">(next);
}

/// The determiners of an object noun of its own (the pen, a house, my books).
constexpr WordList kObjectDeterminers = " a an the this that these those my your his her its our their ";

/// The row of the verb government table for the verb in slot `verb_slot` (its last word), or
/// null; a row that holds for some English verbs only holds when one of them stands among the
/// five source words before the current object (like milk, like the milk, do you like milk, like
/// the dog and the cat).
const VerbGovernment* Governing_Verb(Engine& e, int verb_slot) {
    const VerbGovernment* row = nullptr;
    attempt([&] {
        const std::string_view slot = Tgt(e, verb_slot);
        const size_t blank = slot.rfind(' ');
        row = Find_Verb_Government(blank == std::string_view::npos ? slot : slot.substr(blank + 1));
    });
    if (row == nullptr || row->english.empty()) return row;
    const int j = e.SourceIndex;
    for (int back = 2; back <= 10 && j - back >= 1; back += 2) {
        bool english = false;
        attempt([&] { english = InListLower(row->english, Src(e, j - back)); });
        if (english) return row;
    }
    return nullptr;
}

/// The current noun, the object of the verb in slot `verb_slot`, is in the partitive: the verb is
/// negated, or it governs the partitive, or the noun is a mass noun or a plural that no
/// determiner makes definite. `words_before` is the number of English nouns of the phrase before
/// the current one (the head of "the toolbar settings" has one), so the determiner stands before
/// them.
bool Object_Takes_Partitive(Engine& e, int verb_slot, int words_before = 0) {
    const int i = e.TargetIndex;
    const int j = e.SourceIndex;
    // A phrase of several words (kupillinen teetä) is left to the genitive, which inflects its
    // first word.
    if (holds([&] { return PositionOf(Tgt(e, i), ' ') > 0; })) return false;
    // A name left as typed keeps the form the genitive gives such names (Oslon, Russian:n).
    if (holds([&] { return IsCapitalised(Src(e, j)) & Same_Lower_Case(Src(e, j), Tgt(e, i)); })) return false;
    if (CodesEndIn(e, Seq<code::Negation, code::Verb>)) return true;
    if (Verb_Is_Negated(e, verb_slot)) return true;
    // (a verb slot that is not there reads as a fault, which lets the partitive stand)
    if (!e.TargetWords.in_range(verb_slot)) return true;
    if (const VerbGovernment* row = Governing_Verb(e, verb_slot);
        row && row->governed == GovernedCase::Partitive)
        return true;
    if (verb_slot > 2 && holds([&] { return slots::Code(e, verb_slot - 2) == code::Negation; })) return true;
    const int determiner = j - 2 - 2 * words_before;
    if (determiner >= 1 && holds([&] { return InWordsLower<kDefiniteDeterminers>(Src(e, determiner)); }))
        return false;
    return e.PluralFlag > 0 || holds([&] { return InWordsLower<kMassNouns>(Src(e, j)); });
}

/// The verb in slot `verb_slot` is the imperative that opens the sentence (tag "iv"), alone or
/// after "Ole hyvä ja" (Please).
bool Is_Opening_Imperative(Engine& e, int verb_slot) {
    return (verb_slot == 1 || verb_slot == 3) && holds([&] { return Tag(e, verb_slot) == tag::Imperative; });
}

/// The current noun as the object of the verb in slot `verb_slot`, in the case the verb and the
/// noun give it: a governed elative or illative, the partitive, the nominative plural, the
/// nominative after an opening imperative, else the genitive (the accusative of a whole).
/// `words_before` as for `Object_Takes_Partitive`.
void Make_Object_Case(Engine& e, int verb_slot, int words_before = 0) {
    const int i = e.TargetIndex;
    const VerbGovernment* row = Governing_Verb(e, verb_slot);
    if (row != nullptr && row->governed != GovernedCase::Partitive) {
        const char* ending = row->governed == GovernedCase::Elative ? "sta" : "";
        attempt([&] { TgtRef(e, i) = Case_Form(e, Tgt(e, i), ending, e.PluralFlag > 0); });
    } else if (Object_Takes_Partitive(e, verb_slot, words_before)) {
        if (e.PluralFlag > 0) {
            attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 4); });
        } else {
            Make_Partitive_Singular(e);
        }
    } else if (e.PluralFlag > 0) {
        attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
        attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 3); });
    } else if (!Is_Opening_Imperative(e, verb_slot)) {
        Make_Genitive(e);
    }
}

/// A -minen noun as the progressive: the ending by the last letter of the stem (pelaamassa).
void Progressive_From_Stem(Engine& e) {
    attempt([&] {
        std::string& w = TgtRef(e, e.TargetIndex);
        w = Left(w, Len(w) - 5);
        w += LastChars(w, 1) == "a"sv ? "massa" : "m\xE4ss\xE4";
    });
    EmitCode(e, code::Verb);
}

/// The current noun in the genitive, joined after the word two slots back into its slot.
void Join_Genitive_Into_Previous(Engine& e) {
    Make_Genitive(e);
    const int i = e.TargetIndex;
    attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
    e.TargetIndex -= 2;
}

} // namespace

Flow Apply_Verb_Object_And_Genitive_Join_Rules(Engine& e, ChainCall& call) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // noun, "for", noun, then the verb: the second noun in the genitive before the first.
    if (e.ClassCodes == Seq<code::Noun, code::Preposition, code::Noun> && e.WordClass > cls::ProperNoun &&
        holds([&] { return Tgt(e, i - 4) == "for"sv; })) {
        call.Work = word();
        const int saved_class = e.WordClass;
        e.TargetIndex -= 2;
        Make_Genitive(e);
        attempt([&] { TgtRef(e, 1) = Tgt(e, i) + " " + LCase(Tgt(e, 1)); });
        e.TargetIndex = 3;
        attempt([&] { TgtRef(e, 3) = call.Work; });
        e.WordClass = saved_class;
        e.ClassCodes = code::Adverbial;
    }

    // A dictionary phrase of a measure and what it holds ("cup of tea": kupillinen teetä) as the
    // object: the measure in the genitive, what it holds as it stands (kupillisen teetä).
    if (CodesEndIn(e, code::Verb) && e.WordClass < cls::Verb && InStr(e.CurrentSourceWord, " of ") > 0 &&
        holds([&] { return PositionOf(word(), ' ') > 0; })) {
        std::string whole;
        assign(whole, [&] { return word(); });
        const size_t blank = whole.find(' ');
        attempt([&] { TgtRef(e, i) = whole.substr(0, blank); });
        Make_Genitive(e);
        attempt([&] { TgtRef(e, i) = Tgt(e, i) + whole.substr(blank); });
        EmitCode(e, code::Noun);
        Fill_Empty_Separator(e);
        return Flow::Leave;
    }

    // The object of a verb in the partitive: singular, or plural (lukee kirjoja); so is what a
    // possessor owns right after have (minulla on aikaa, onko heillä lapsia).
    // The object of a question's verb after its subject pronoun or noun (Puhutko sinä suomea?,
    // Syövätkö koirat lihaa?) as well.
    const bool owned = CodesEndIn(e, code::Consumed) && j > 2 &&
                       holds([&] { return InWordsLower<" have has had ">(Src(e, j - 2)); });
    const bool after_question_subject =
        (CodesEndIn(e, Seq<code::Consumed, code::Pronoun>) ||
         CodesEndIn(e, Seq<code::Consumed, code::Noun>)) &&
        i > 4 && holds([&] {
            return InWords<" ko k\xF6 ">(LastChars(Tgt(e, i - 4), 2)) & (Src(e, e.SourceLast) == "?"sv);
        });
    // The person given or told to, an allative pronoun after the verb, stands between the verb
    // and its object (antoi minulle kirjan, antaa meille rahaa).
    const bool after_person = CodesEndIn(e, Seq<code::Verb, code::Adverbial>) && i > 4 &&
                              holds([&] { return InWords<kAllativePronouns>(Tgt(e, i - 2)); });
    const int verb_slot = after_question_subject || after_person ? i - 4 : i - 2;
    // An object pronoun after a verb that governs another case takes that case (auttaa minua,
    // pelk\xE4\xE4n h\xE4nt\xE4, luotan h\xE4neen), the partitive after a negation (en n\xE4e h\xE4nt\xE4).
    // A pronoun right after a question's verb is its subject (Autatko sin\xE4?).
    if (CodesEndIn(e, code::Verb) && i > 2 && e.TargetWords.in_range(i - 2) &&
        !holds([&] { return InWords<" ko k\xF6 ">(LastChars(Tgt(e, i - 2), 2)); })) {
        const VerbGovernment* row = Governing_Verb(e, i - 2);
        const bool negated = CodesEndIn(e, Seq<code::Negation, code::Verb>) || Verb_Is_Negated(e, i - 2);
        std::string_view form;
        if (row != nullptr || negated)
            attempt([&] {
                // "you", whatever the rules wrote for it so far, is taken as one person, and
                // "it" as the thing (sen)
                const bool you = LCaseEquals(Src(e, j), "you");
                const bool it = LCaseEquals(Src(e, j), "it");
                form = Governed_Pronoun(you  ? "sinut"
                                        : it ? "sen"
                                             : std::string_view(word()),
                                        row != nullptr ? row->governed : GovernedCase::Partitive);
            });
        if (!form.empty()) {
            attempt([&] { TgtRef(e, i) = std::string(form); });
            EmitCode(e, code::Pronoun);
            Fill_Empty_Separator(e);
            return Flow::Leave;
        }
        // After a verb that takes the accusative the pronoun keeps its form and is the verb's
        // object all the same, so that a role after it is the object's (Tunnen h\xE4net
        // yst\xE4v\xE4n\xE4).
        if (row == nullptr && !negated && holds([&] {
                return !Governed_Pronoun(word(), GovernedCase::Partitive).empty() & (word() != "sen"sv);
            })) {
            EmitCode(e, code::Pronoun);
            Fill_Empty_Separator(e);
            return Flow::Leave;
        }
    }
    // A singular noun in the object's place right before another noun is the modifier of an
    // English noun compound (the toolbar settings, the school bus): the genitive that owns the
    // next noun, which is the object itself.
    if (CodesEndIn(e, code::Verb) && e.WordClass == cls::Noun && e.PluralFlag == 0 && i > 2 && holds([&] {
            return (PositionOf(word(), ' ') == 0) & (Src(e, j + 1) == " "sv) & !IsCapitalised(Src(e, j));
        })) {
        std::string next;
        if (assign(next, [&] { return LCase(Src(e, j + 2)); }) && !next.empty() &&
            !word_stage::IsCasePreposition(e, next) && !InWords<" and or but than as like ">(next) &&
            Probe_Word_Class(e, next) == cls::Noun) {
            Make_Genitive(e);
            EmitCode(e, code::Noun);
            SetTag(e, i, tag::Genitive);
            Fill_Empty_Separator(e);
            return Flow::Leave;
        }
    }
    // The object of a verb that governs the elative or the illative takes that case, singular or
    // plural, negated or not (pid\xE4n maidosta, h\xE4n pit\xE4\xE4 kissoista, luotamme l\xE4\xE4k\xE4riin).
    if ((CodesEndIn(e, code::Verb) || after_question_subject || after_person) && e.WordClass < cls::Verb &&
        e.TargetWords.in_range(verb_slot)) {
        const VerbGovernment* row = Governing_Verb(e, verb_slot);
        if (row != nullptr && row->governed != GovernedCase::Partitive &&
            holds([&] { return PositionOf(word(), ' ') == 0; })) {
            const char* ending = row->governed == GovernedCase::Elative ? "sta" : "";
            attempt([&] { TgtRef(e, i) = Case_Form(e, Tgt(e, i), ending, e.PluralFlag > 0); });
            EmitCode(e, code::Noun);
            Fill_Empty_Separator(e);
            return Flow::Leave;
        }
    }
    if ((CodesEndIn(e, code::Verb) || owned || after_question_subject || after_person) &&
        e.WordClass < cls::Verb && holds([&] { return !InWords<" lis\xE4 paljon ">(word()); }) &&
        Object_Takes_Partitive(e, verb_slot)) {
        if (e.PluralFlag > 0) {
            attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 4); });
        } else {
            Make_Partitive_Singular(e);
        }
        EmitCode(e, code::Noun);
        Fill_Empty_Separator(e);
        return Flow::Leave;
    }
    // The object of a verb in the genitive (osti kirjan), a plural one in the nominative plural
    // (osti kirjat, sulje ovet); the object of an imperative in the nominative (Sulje ovi.). A
    // question's verb keeps the object's case after its subject (Luitko sin\xE4 kirjan?).
    const bool question_object = after_question_subject && e.WordClass < cls::Verb &&
                                 !holds([&] { return InWordsLower<kBeQuestionVerbs>(Tgt(e, i - 4)); });
    if ((CodesEndIn(e, code::Verb) || after_person || question_object) &&
        (e.WordClass < cls::Verb || e.WordClass == cls::Adjective) &&
        holds([&] { return !InWords<" lis\xE4 paljon ">(word()); })) {
        const std::string_view code = e.WordClass == cls::Adjective ? code::Adjective : code::Noun;
        if (e.PluralFlag > 0 && e.WordClass < cls::Verb) {
            attempt([&] { Fill(e, kNominalParts, TgtRef(e, i)); });
            attempt([&] { TgtRef(e, i) = Table_Form(e, Tgt(e, i), 3); });
        } else if (!Is_Opening_Imperative(e, verb_slot)) {
            Make_Genitive(e);
        }
        EmitCode(e, code);
        Fill_Empty_Separator(e);
        return Flow::Leave;
    }

    // The noun of an object whose adjective took the genitive (ostin uuden auton): the same case.
    if (CodesEndIn(e, Seq<code::Verb, code::Adjective>) && e.WordClass < cls::Verb && e.PluralFlag == 0 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 1) == "n"sv; })) {
        Make_Genitive(e);
        EmitCode(e, code::Noun);
        Fill_Empty_Separator(e);
        return Flow::Leave;
    }

    // The second conjunct of an object (cheese and bread) is the verb's object as well, where its
    // case is sure from the verb, its own determiner or the noun itself: the case the verb and the
    // noun give an object, then joined into the first conjunct's slot (s\xF6imme juustoa ja leip\xE4\xE4,
    // pid\xE4n maidosta ja leiv\xE4st\xE4, ostin kirjan ja kyn\xE4n); an article before the second has coded
    // the first as an adverbial. A conjunct that a comma sets off or a verb follows opens a clause
    // of its own, one that a noun follows is that noun's modifier: both are left to the join below.
    if ((CodesEndIn(e, Seq<code::Verb, code::Noun>) || CodesEndIn(e, Seq<code::Verb, code::Adverbial>)) &&
        e.WordClass < cls::Verb && i > 4 && j > 2 && e.TargetWords.in_range(i - 4) && holds([&] {
            return (LastChars(Tgt(e, i - 2), 3) == " ja"sv) | (LastChars(Tgt(e, i - 2), 4) == " tai"sv);
        }) &&
        !holds([&] {
            return (LastChars(Tgt(e, i - 2), 4) == ", ja"sv) | (LastChars(Tgt(e, i - 2), 5) == ", tai"sv);
        }) &&
        holds([&] { return PositionOf(word(), ' ') == 0; }) && Noun_Phrase_Ends(e)) {
        const VerbGovernment* row = Governing_Verb(e, i - 4);
        const bool own_determiner = holds([&] { return InWordsLower<kObjectDeterminers>(Src(e, j - 2)); });
        const bool mass = e.PluralFlag == 0 && holds([&] { return InWordsLower<kMassNouns>(Src(e, j)); });
        if (row != nullptr || own_determiner || mass || Verb_Is_Negated(e, i - 4)) {
            Make_Object_Case(e, i - 4);
            attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
            e.TargetIndex -= 2;
            return Flow::Leave;
        }
    }

    // The head of an English noun compound whose modifier stands in the object's place as its
    // genitive (Avaa ty\xF6kalupalkin asetukset): the head is the verb's
    // object, in the case the verb and the head give it.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb && i > 4 &&
        holds([&] { return (Tag(e, i - 2) == tag::Genitive) & (PositionOf(word(), ' ') == 0); })) {
        Make_Object_Case(e, i - 4, 1);
        attempt([&] { TgtRef(e, i - 2) = Tgt(e, i - 2) + Join_Separator(e, i - 1) + Tgt(e, i); });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }
    // A noun after a verb and its object joins the object's slot.
    if (CodesEndIn(e, Seq<code::Verb, code::Noun>) && e.WordClass < cls::Verb) {
        Join_Genitive_Into_Previous(e);
        return Flow::Leave;
    }

    // A -minen noun as the progressive after the sentence's first noun or an object pronoun.
    if (e.ClassCodes == code::Noun &&
        holds([&] { return (LastChars(word(), 5) == "minen"sv) & (word() != "ihminen"sv); })) {
        Progressive_From_Stem(e);
        return Flow::Leave;
    }
    if (i > 2 && j > 2 && holds([&] { return (LastChars(word(), 5) == "minen"sv) & (word() != "ihminen"sv); }) && holds([&] {
            return InWords<" me you us them him her it ">(Src(e, j - 2)) | (LastChars(Src(e, j - 2), 3) == " it"sv);
        })) {
        Progressive_From_Stem(e);
        return Flow::Leave;
    }

    // A noun after "of" and a noun joins the noun's slot.
    if (CodesEndIn(e, Seq<code::OfLink, code::Noun>) && e.WordClass < cls::Verb &&
        holds([&] { return Tgt(e, i - 1) == " "sv; })) {
        Join_Genitive_Into_Previous(e);
        return Flow::Leave;
    }

    // going to: intention, "aikoa".
    if (CodesEndIn(e, Seq<code::Adverbial, code::Preposition>) && e.WordClass == cls::Verb) {
        if (holds([&] { return Tgt(e, i - 2) == "to"sv; })) e.Tense = 0;
        if (holds([&] { return Tgt(e, i - 4) == "ovat menn\xE4m\xE4ss\xE4"sv; }))
            attempt([&] { TgtRef(e, i - 4) = "aikoa"; });
        if (holds([&] { return Tgt(e, i - 4) == "se on menossa"sv; }))
            attempt([&] { TgtRef(e, i - 4) = "se aikoa"; });
    }

    // "ett\xE4" as the object of a verb: "sen".
    if (CodesEndIn(e, Seq<code::Verb, code::Adverbial>) && e.WordClass < cls::Verb &&
        holds([&] { return Tgt(e, i - 2) == "ett\xE4"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "sen"; });

    // "jos" after a preposition: both adverbials.
    if (CodesEndIn(e, code::Preposition) && holds([&] { return word() == "jos"sv; })) {
        EmitCode(e, code::Adverbial);
        SetCode(e, i - 2, code::Adverbial);
        return Flow::Leave;
    }

    // "onko se" closing a sentence is a statement.
    if (j + 2 >= e.SourceLast && holds([&] { return word() == "onko se"sv; }))
        attempt([&] { TgtRef(e, i) = "se on"; });
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

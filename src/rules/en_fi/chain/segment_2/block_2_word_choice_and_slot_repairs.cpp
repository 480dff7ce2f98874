// Second segment, second block: single word choices keyed on the Finnish word and its English
// neighbours, the classes of pronouns, auxiliaries and the "of" link, the perfect recognised from
// a form of "olla" before the verb, the relative pronouns "joka", "jotka" and "mitkä",
// percentages, names of several capitalised words, the adjective reading of a noun, the verb
// after do/does/did and after "olisi", and the repairs of `TargetIndex` when it and `ClassCodes`
// have drifted apart. A few rows write an English marker ("is", the word before "being") with
// the code "95" for the rules of the following words.
#include "data/entries.h"
#include "rules/common/analysers_en/analysers_en.h"
#include "rules/en_fi/chain/segment_2/segment_rules.h"
#include "rules/vocabulary.h"

namespace ombrix::enfi_chain::segment_2 {

namespace {

/// `DictionaryLine` is the current word's own line: its headword is the word itself (as the
/// token stands or as typed), never a line that an earlier word or a look-ahead left.
bool Own_Dictionary_Line(Engine& e) {
    const int semi = PositionOf(e.DictionaryLine, ';');
    if (semi < 2) return false;
    const std::string headword = Left(e.DictionaryLine, semi - 1);
    return headword == LCase(Src(e, e.SourceIndex)) || headword == LCase(e.CurrentSourceWord);
}

/// The adjective reading of a word whose own dictionary line also has an adjective entry: the
/// line's entries from the first adjective on become the slot's entry list, and the word the
/// adjective's translation.
void Take_Adjective_Reading(Engine& e) {
    std::string line = Mid(e.DictionaryLine, PositionOf(e.DictionaryLine, ';') + 1);
    // Entry by entry up to the first of class 5; the walk ends when no entry is left.
    int q = PositionOf(line, ':');
    while (q > 0 && MidView(line, q + 1, 1) != "5"sv) {
        line = Mid(line, q + 2);
        q = PositionOf(line, ':');
    }
    e.DictionaryLine = line;
    if (q == 0 || !e.SlotEntryLists.in_range(e.EntrySlotIndex)) return;
    // An adjective sense that is a compound's first part ("p\xE4\xE4-" for "head") gives way to
    // the next one; where every one is, the word keeps its noun.
    const std::string noun_list = e.SlotEntryLists.get(e.EntrySlotIndex);
    for (;;) {
        e.SlotEntryLists.set(e.EntrySlotIndex, line);
        std::string selector = ":5";
        std::string translation;
        attempt([&] { Get_Translation_By_Class(e, translation, selector); });
        if (selector == ":5") return;
        if (!Is_Compound_First_Part(translation)) {
            TgtRef(e, e.TargetIndex) = std::move(translation);
            return;
        }
        while (q > 0) {
            line = Mid(line, q + 2);
            q = PositionOf(line, ':');
            if (q > 0 && MidView(line, q + 1, 1) == "5"sv) break;
        }
        if (q == 0) {
            e.SlotEntryLists.set(e.EntrySlotIndex, noun_list);
            return;
        }
    }
}

/// The verb after do, does or did takes the auxiliary's slot in its present or past stem, with
/// "vat"/"vät" after a plural subject or "jotka".
void Verb_After_Do(Engine& e) {
    const int& i = e.TargetIndex;
    const int n = holds([&] { return Tgt(e, i - 2) == "did"sv; }) ? 2 : 1;
    assign(TgtRef(e, i - 2), [&] { return Tgt(e, i); });
    std::string ending;
    assign(ending, [&] { return "v" + Right(Tgt(e, i - 2), 1) + "t"; });
    e.TargetIndex -= 2;
    Fill_Slot(e, i, kVerbParts);
    if ((i > 2 && holds([&] { return Tgt(e, i - 2) == "jotka"sv; })) || e.SubjectPlural > 0)
        e.InflectionTable.set(n, e.InflectionTable.get(n) + ending);
    Become_Form(e, i, n);
    SetCode(e, i, code::Verb);
}

} // namespace

Flow Apply_Word_Choice_And_Slot_Repair_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };
    auto word_is = [&](std::string_view w) { return holds([&] { return Tgt(e, i) == w; }); };

    // "over" before an adjective and this noun: "kanssa", a postposition.
    if (CodesEndIn(e, Seq<code::Noun, code::Adjective>) && e.WordClass < cls::Verb &&
        holds([&] { return Src(e, j - 2) == "over"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "kanssa"; });
        SetCode(e, i - 2, code::Article);
    }

    // A -minen noun before "of" is complete as it stands.
    if (holds([&] { return (LastChars(word(), 5) == "minen"sv) & (Src(e, j + 2) == "of"sv); }) &&
        e.WordClass < cls::Verb) {
        EmitCode(e, code::Noun);
        return Flow::Leave;
    }

    // "the majority of": the "of" reads "from".
    if (holds([&] { return (word() == "enemmist\xF6"sv) & (Src(e, j + 2) == "of"sv); })) {
        attempt([&] { e.SourceWords[j + 2] = "from"; });
        e.WordClass = cls::Adverbial;
    }

    // "has" as "on" is an auxiliary.
    if (holds([&] { return (word() == "on"sv) & (Src(e, j) == "has"sv); })) e.WordClass = cls::Auxiliary;

    // "ulkopuolinen" before a noun: "ulkona", an adverbial.
    if (e.WordClass < cls::Verb && i > 2 && holds([&] { return Tgt(e, i - 2) == "ulkopuolinen"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "ulkona"; });
        SetCode(e, i - 2, code::Adverbial);
    }

    // Personal pronouns left in English.
    if (holds([&] { return InWords<" i you we they he she it ">(word()); })) e.WordClass = cls::Pronoun;

    // The word one slot past its codes: it steps back into the slot they are aligned with.
    if (Len(e.ClassCodes) + 2 == i) {
        e.TargetIndex -= 1;
        assign(TgtRef(e, i), [&] { return Tgt(e, i + 1); });
        attempt([&] { TgtRef(e, i + 1) = ""; });
    }
    // The word one slot short of its codes: the index steps forward.
    if (Len(e.ClassCodes) == i) e.TargetIndex += 1;

    // A verb read from a plural noun at the sentence start: the noun's sense in its place.
    if (e.WordClass == cls::Verb && i < 3 && e.PluralFlag > 0) {
        e.WordFound = 0;
        std::string noun_class = ":1";
        Look_Up_Word_Of_Class(e, noun_class);
        if (e.WordFound > 0) {
            e.LookupKey = e.FoundHeadword;
            assign(TgtRef(e, i - 1), [&] { return Tgt(e, i); });
            e.TargetIndex -= 1;
        }
    }

    // "is" as "on": the English marker "is", an auxiliary.
    if (holds([&] { return (word() == "on"sv) & (Src(e, j) == "is"sv); })) {
        attempt([&] { TgtRef(e, i) = "is"; });
        EmitCode(e, code::Auxiliary);
        return Flow::Leave;
    }

    // "after"/"before" a subject pronoun: a clause, "jälkeen kun".
    if (holds([&] {
            return InWords<" j\xE4lkeen ennen ">(word()) & InWords<" I you we they he she it ">(Src(e, j + 2));
        })) {
        attempt([&] { TgtRef(e, i) += " kun"; });
        e.WordClass = cls::Adverbial;
    }

    // A past verb in a sentence with an auxiliary: the perfect.
    if (e.WordClass == cls::Verb && e.Tense == 1 && FindClassCode(e.ClassCodes, code::Auxiliary) > 0)
        e.Tense = 2;

    // "20 per cent of": "20%" in one slot, the "of" read as "from".
    if (holds([&] { return ((Val(word()) > 0)) & (Src(e, j + 2) == "per cent"sv) & (Src(e, j + 4) == "of"sv); })) {
        attempt([&] { TgtRef(e, i) += "%"; });
        j += 2;
        attempt([&] { e.SourceWords[j + 2] = "from"; });
    }

    // "takana" before a noun is a postposition.
    if (e.WordClass < cls::Verb && i > 2 && holds([&] { return Tgt(e, i - 2) == "takana"sv; }))
        SetCode(e, i - 2, code::Article);

    // A verb after "ole": the perfect.
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 1 &&
        holds([&] { return LastChars(Tgt(e, i - 2), 4) == " ole"sv; }))
        e.Tense = 2;

    // The "of" link.
    if (word_is("of")) e.WordClass = cls::OfLink;

    // "he" left in English as a pronoun.
    if (word_is("he") && e.WordClass == cls::Pronoun) {
        EmitCode(e, code::Pronoun);
        return Flow::Leave;
    }

    // Visits as "käynnit".
    if (word_is("vierailu") && e.PluralFlag > 0) attempt([&] { TgtRef(e, i) = "k\xE4ynti"; });

    // "have" left in English: "ovat", an auxiliary.
    if (word_is("have")) {
        attempt([&] { TgtRef(e, i) = "ovat"; });
        e.WordClass = cls::Auxiliary;
    }

    // "who" in a statement is the relative pronoun, "jotka" after a plural subject.
    if (holds([&] {
            return (word() == "kuka"sv) & (Src(e, j) == "who"sv) & (Src(e, e.SourceLast) != "?"sv) &
                   (e.SubjectPlural == 0);
        }))
        attempt([&] { TgtRef(e, i) = "joka"; });
    if (holds([&] {
            return (word() == "kuka"sv) & (Src(e, j) == "who"sv) & (Src(e, e.SourceLast) != "?"sv) &
                   (e.SubjectPlural > 0);
        }))
        attempt([&] { TgtRef(e, i) = "jotka"; });

    // "Which" before a plural noun at the sentence start: "mitkä".
    if (i == 3 && e.PluralFlag > 0 &&
        holds([&] { return (LowerCaseIs(Tgt(e, 1), "mik\xE4")) & (LowerCaseIs(Src(e, 1), "which")); }))
        attempt([&] { TgtRef(e, 1) = "mitk\xE4"; });

    // A capital in the source gives the translation one.
    if (IsCapitalised(Src(e, j))) Capitalise(e, i);

    // A rendering ending in ":" loses its colons.
    if (holds([&] { return LastChars(word(), 1) == ":"sv; }))
        assign(TgtRef(e, i), [&] { return Replace(word(), ":", ""); });

    // The World Health Organization stays "WHO" (its translation has the capital by now).
    if (holds([&] { return InWords<" kuka Kuka ">(word()) & (Src(e, j) == "WHO"sv); })) {
        attempt([&] { TgtRef(e, i) = "WHO"; });
        e.WordClass = cls::ProperNoun;
    }

    // "for those": "to", the allative's preposition.
    if (LastCode(e) == code::Preposition &&
        holds([&] { return (word() == "noita"sv) & (Tgt(e, i - 2) == "for"sv); }))
        attempt([&] { TgtRef(e, i - 2) = "to"; });

    // "being": the English word before it as a marker, an auxiliary.
    if (j > 2 && holds([&] { return (word() == "olla"sv) & (Src(e, j) == "being"sv); })) {
        assign(TgtRef(e, i), [&] { return Src(e, j - 2); });
        EmitCode(e, code::Auxiliary);
        return Flow::Leave;
    }

    // A past verb after "on"/"ovat": the perfect.
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 1 &&
        holds([&] { return InWords<" on ovat ">(Tgt(e, i - 2)); }))
        e.Tense = 2;

    // "which" before has/have/was/were is the relative pronoun.
    if (holds([&] { return (word() == "mik\xE4"sv) & InWords<" has have was were ">(Src(e, j + 2)); }))
        attempt([&] { TgtRef(e, i) = "joka"; });

    // An untranslated name followed by capitalised words: all of them in one slot.
    if (e.WordClass < cls::Verb && holds([&] {
            return IsCapitalised(Src(e, j)) & IsCapitalised(Src(e, j + 2)) & (Src(e, j) == word());
        })) {
        Capitalise(e, i);
        Join_Proper_Name_Words(e);
    }

    // "order" after a noun: "määrätä".
    if (LastCode(e) == code::Noun && e.WordClass == cls::Verb && word_is("tilata"))
        attempt([&] { TgtRef(e, i) = "m\xE4\xE4r\xE4t\xE4"; });

    // A possessive and an adjective before this noun: the suffix on the noun, the adjective an
    // adverbial code. The possessive is an English possessive determiner: a subject pronoun
    // that an earlier rule coded as one ("he said yes") takes no suffix onto its neighbours.
    if (CodesEndIn(e, Seq<code::Possessive, code::Adjective>) && e.WordClass < cls::Verb &&
        holds([&] { return InWordsLower<" my your our their his her its ">(Src(e, j - 4)); })) {
        int fired = 0;
        Attach_Possessive_Suffix(e, fired);
        Cut_Codes(e, 2, code::Adverbial);
    }

    // "far" before a comparative: "paljon".
    if (LastCode(e) == code::Adjective && e.WordClass == cls::Adjective && holds([&] {
            return (LastChars(word(), 3) == "mpi"sv) & (Tgt(e, i - 2) == "kaukana"sv) & (Src(e, j - 2) == "far"sv);
        }))
        attempt([&] { TgtRef(e, i - 2) = "paljon"; });

    // A rendering ending in " on": the word, a separator and the marker "is".
    if (holds([&] { return LastChars(word(), 3) == " on"sv; }) && e.WordClass >= cls::Adverbial) {
        assign(TgtRef(e, i), [&] { return Left(word(), Len(word()) - 3); });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = " "; });
        e.TargetIndex += 1;
        attempt([&] { TgtRef(e, i) = "is"; });
        EmitCode(e, Seq<code::Adverbial, code::Auxiliary>);
        return Flow::Leave;
    }

    // Codes of odd length lose their last character, and the word goes back to an odd slot.
    if (Len(e.ClassCodes) % 2 == 1) e.ClassCodes.pop_back();
    if (i % 2 == 0 && i > 1) e.TargetIndex -= 1;

    // "ihmisiä": the plural of "ihminen".
    if (holds([&] { return LastChars(word(), 7) == "ihmisi\xE4"sv; })) {
        attempt([&] { TgtRef(e, i) = "ihminen"; });
        e.WordClass = cls::Noun;
        e.PluralFlag = 1;
    }

    // "would" as "voisi": the conditional "olisi".
    if (e.CurrentEntryKey == "would"sv && word_is("voisi")) {
        attempt([&] { TgtRef(e, i) = "olisi"; });
        e.WordClass = cls::ConditionalAuxiliary;
    }

    // "as" before a noun: "kun".
    if (LastCode(e) == code::Preposition && e.WordClass < cls::Verb &&
        holds([&] { return Tgt(e, i - 2) == "as"sv; })) {
        attempt([&] { TgtRef(e, i - 2) = "kun"; });
        SetCode(e, i - 2, code::Adverbial);
    }

    // A perfect verb after "olisi": its active past participle.
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 2 &&
        holds([&] { return Tgt(e, i - 2) == "olisi"sv; })) {
        Fill_Slot(e, i, kVerbParts);
        Become_Form(e, i, 4);
        EmitCode(e, code::Verb);
        SetTag(e, i, tag::ConditionalParticiple);
        return Flow::Leave;
    }

    // A noun after a -minen noun: its genitive before the -minen noun.
    if (LastCode(e) == code::Noun && e.WordClass < cls::Verb &&
        holds([&] { return LastChars(Tgt(e, i - 2), 5) == "minen"sv; })) {
        Fill_Slot(e, i, kNominalParts);
        assign(TgtRef(e, i - 2),
               [&] { return Table_Form(e, word(), e.PluralFlag > 0 ? 2 : 1) + " " + Tgt(e, i - 2); });
        Cut_Codes(e, 2, "");
        e.TargetIndex -= 2;
    }

    // A singular lower-case noun whose own dictionary line has an adjective entry, and no
    // adjective before it: the adjective's translation. The class stays the noun's. A noun that an
    // article opens and punctuation closes is the noun itself (The flower is a rose.): no noun
    // follows for the adjective to describe.
    const bool article_noun =
        j > 2 &&
        holds([&] { return InWordsLower<" a an the ">(Src(e, j - 2)) & !Trim(Src(e, j + 1)).empty(); });
    if (!article_noun && LastCode(e) != code::Adjective && e.PendingWord.empty() && e.WordClass < cls::Verb &&
        e.PluralFlag == 0 && InStr(e.DictionaryLine, ":5") > 0 && !IsCapitalised(Src(e, j)) &&
        Own_Dictionary_Line(e))
        Take_Adjective_Reading(e);

    // The future "will" as "tulla": marked for the verb after it.
    if (holds([&] { return (word() == "tulla"sv) & (Src(e, j) == "will"sv); })) SetTag(e, i, tag::Will);

    // The verb after do, does or did.
    if (e.WordClass == cls::Verb && i > 2 && e.Tense == 0 && e.PendingWord.empty() &&
        holds([&] { return InWords<" do does did ">(Tgt(e, i - 2)); })) {
        Verb_After_Do(e);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain::segment_2

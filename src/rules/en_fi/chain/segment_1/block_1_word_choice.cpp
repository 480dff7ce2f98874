// Chain rules, first block: single word choices ("määrä", "lakiehdotus", "myös", "se", "kun"),
// English function words dropped or absorbed, -ly adverbs in -sesti, object pronouns before
// punctuation, the tense of a verb from the word before it, numbers after a preposition, and an
// adjective after "more" or "the most" in its comparative or superlative.
#include "rules/en_fi/chain/segment_1/chain_rules.h"

#include "rules/vocabulary.h"

#include <array>
#include <string_view>

namespace ombrix::enfi_chain {

namespace {

struct Rewrite {
    std::string_view from;
    std::string_view to;
};

/// An object pronoun that ends its clause is the genitive in Finnish ("for me." -> "minun").
constexpr std::array<Rewrite, 7> kObjectPronounGenitives{{
    {"me", "minun"},
    {"you", "sinun"},
    {"us", "meid\xE4n"},
    {"them", "heid\xE4n"},
    {"him", "h\xE4nen"},
    {"her", "h\xE4nen"},
    {"it", "sen"},
}};

/// An English object pronoun as the person a verb of telling, giving or calling is done to: the
/// allative (soitti minulle, kerro meille).
constexpr std::array<Rewrite, 6> kObjectPronounAllatives{{
    {"me", "minulle"},
    {"you", "sinulle"},
    {"him", "h\xE4nelle"},
    {"her", "h\xE4nelle"},
    {"us", "meille"},
    {"them", "heille"},
}};

/// The beginnings that the finite forms of such a verb share (soitan, soitti), a verb whose stem
/// changes listed with each (antaa, annan, antoi): soittaa, kertoa, antaa, näyttää, lähettää,
/// kirjoittaa, vastata, myydä, tarjota.
constexpr WordList kAllativeVerbStems =
    " soit kerto kerro anta anna anto anno n\xE4yt l\xE4het kirjoit vasta myy myi tarjo ";

/// English nouns of games and sports that one plays (pelata).
constexpr WordList kGameNouns =
    " football soccer tennis chess cards golf hockey basketball volleyball baseball badminton "
    "handball rugby cricket bandy poker bridge game games match ";

/// English nouns of what a program stores: "save" before them is storing, not sparing.
constexpr WordList kStoredThings =
    " file files document documents change changes setting settings data text texts copy image images "
    "picture pictures project projects translation translations list lists ";

/// A transitive verb of changing a thing's state and the intransitive verb of the thing's own
/// change: avata, avautua; sulkea, sulkeutua; aloittaa, alkaa; lopettaa, loppua.
constexpr std::array<Rewrite, 4> kIntransitiveVerbs{{
    {"avata", "avautua"},
    {"sulkea", "sulkeutua"},
    {"aloittaa", "alkaa"},
    {"lopettaa", "loppua"},
}};

/// No object follows the current verb: punctuation comes next, or a preposition or an adverb.
bool No_Object_Follows(Engine& e) {
    const int j = e.SourceIndex;
    if (Punctuation_Follows(e)) return true;
    std::string next;
    if (!assign(next, [&] { return LCase(Src(e, j + 2)); }) || next.empty()) return false;
    if (word_stage::IsCasePreposition(e, next)) return true;
    return Probe_Word_Class(e, next) == cls::Adverbial;
}

} // namespace

Flow Apply_Word_Choice_Rules(Engine& e, ChainCall&) {
    const int& i = e.TargetIndex;
    const int& j = e.SourceIndex;
    auto word = [&]() -> const std::string& { return Tgt(e, i); };

    // The first word after "There is", "There was": the be-form's slot is the Finnish "on"/"oli"
    // for good, coded as a word that governs nothing, so what follows stays the subject (on
    // kissa, oli mies).
    // "There is no ...": "ei ole"/"ei ollut", the "no" has no word of its own.
    if (i == 3 && Is_Existential_Clause(e) && holds([&] { return InWords<" is was on oli ">(Tgt(e, 1)); })) {
        const bool past = holds([&] { return InWordsLower<" was were ">(Src(e, 3)); });
        const bool no = holds([&] { return (word() == "ei"sv) & LowerCaseIs(Src(e, j), "no"); });
        attempt([&] { TgtRef(e, 1) = no ? (past ? "ei ollut" : "ei ole") : past ? "oli" : "on"; });
        SetCode(e, 1, code::Adverbial);
        if (no) {
            e.TargetIndex -= 2;
            return Flow::Leave;
        }
    }

    // A past verb after a negation is the participle: has not finished; so is the verb after
    // "did not" (did not come -> ei tullut).
    if (LastCode(e) == code::Negation && e.WordClass == cls::Verb && e.Tense == 1) e.Tense = 2;
    if (LastCode(e) == code::Negation && e.WordClass == cls::Verb && e.Tense == 0 && j > 4 &&
        holds([&] { return (Src(e, j - 2) == "not"sv) & LCaseEquals(Src(e, j - 4), "did"); }))
        e.Tense = 2;

    // "more" or "the most" before an adjective: the adjective's comparative or superlative takes
    // the degree word's slot and code place (more important: tärkeämpi, the most beautiful:
    // kaunein), so the rules after it see the adjective where the degree word stood. "most"
    // without a determiner is "erittäin" (most important: very important).
    if (e.WordClass == cls::Adjective && i > 2 && j > 2) {
        const bool more = LCaseEquals(Src(e, j - 2), "more");
        const bool most = LCaseEquals(Src(e, j - 2), "most") && j > 4 &&
                          InWordsLower<" the my your his her its our their ">(Src(e, j - 4));
        if (more || most) {
            const std::string form = more ? Finnish_Comparative(e, word(), 5) : Finnish_Superlative(e, word(), 5);
            if (form != word() && Len(e.ClassCodes) >= 2) {
                attempt([&] { TgtRef(e, i - 2) = form; });
                attempt([&] { TgtRef(e, i) = ""; });
                e.TargetIndex -= 2;
                e.ClassCodes = Left(e.ClassCodes, Len(e.ClassCodes) - 2);
            }
        }
    }

    // "määrä" + "of": the amount takes the "of" in; the driver skips it.
    if (holds([&] { return (word() == "m\xE4\xE4r\xE4"sv) & (Src(e, j + 2) == "of"sv); })) {
        e.SourceIndex += 2;
        e.WordClass = cls::Article;
    }

    // "play" with a game as its object, right after it or after an article, is "pelata"
    // (pelaavat jalkapalloa), not the children's "leikkiä".
    // The slots are read first, for their faults; the game nouns are searched only for the verb.
    if (e.WordClass == cls::Verb && holds([&] {
            const bool article = InWordsLower<" a the ">(Src(e, j + 2));
            const std::string& object = Src(e, article ? j + 4 : j + 2);
            return word() == "leikki\xE4"sv && InWordsLower<kGameNouns>(object);
        }))
        attempt([&] { TgtRef(e, i) = "pelata"; });

    // A verb of opening, closing, starting or ending right after its noun subject, with no object
    // after it (punctuation, a preposition or an adverb follows), is what the subject does
    // itself: the intransitive verb (Kauppa avautuu kahdeksalta, Kokous alkaa), not the
    // transitive one that takes an object (avata, aloittaa).
    if (e.WordClass == cls::Verb && i > 2 && j > 2 && CodesEndIn(e, code::Noun) && !holds([&] {
            return InWordsLower<" will would shall should can could may might must ">(Src(e, j - 2));
        })) {
        const Rewrite* intransitive = nullptr;
        for (const Rewrite& r : kIntransitiveVerbs)
            if (holds([&] { return word() == r.from; })) intransitive = &r;
        if (intransitive != nullptr && No_Object_Follows(e))
            attempt([&] { TgtRef(e, i) = std::string(intransitive->to); });
    }

    // "save" with a stored thing as its object, right after it or after a determiner, is
    // "tallentaa" (Tallenna tiedosto), not the "s\xE4\xE4st\xE4\xE4" of saving money.
    if (e.WordClass == cls::Verb && holds([&] {
            const bool determiner =
                InWordsLower<" a the this that these those my your his her its our their all ">(
                    Src(e, j + 2));
            return (word() == "s\xE4\xE4st\xE4\xE4"sv) &
                   InWordsLower<kStoredThings>(Src(e, determiner ? j + 4 : j + 2));
        }))
        attempt([&] { TgtRef(e, i) = "tallentaa"; });

    // "know" with a person as its object, an object pronoun right after it, is being acquainted
    // with them, "tuntea" (Tunnen h\xE4net); the "tiet\xE4\xE4" of knowing a fact stays before a
    // clause or a thing (Tied\xE4n, ett\xE4 ..., Tied\xE4n sen).
    if (e.WordClass == cls::Verb && holds([&] {
            return (word() == "tiet\xE4\xE4"sv) & InWordsLower<" me you him her us them ">(Src(e, j + 2));
        }))
        attempt([&] { TgtRef(e, i) = "tuntea"; });

    // "Bill" with a capital is a bill of law.
    if (holds([&] { return (word() == "lasku"sv) & (Src(e, j) == "Bill"sv); }))
        attempt([&] { TgtRef(e, i) = "lakiehdotus"; });

    // "by" leaves nothing: the next separator and word overwrite this slot and the one before.
    // Before an -ing form it stays for the word stage, which makes the two one -malla form.
    // A bracket before it ("(by the door)") goes into the separator after it, which takes that
    // place.
    if (holds([&] { return (word() == "by"sv) & !EndsWith(Src(e, j + 2), "ing"); })) {
        attempt([&] {
            if (Tgt(e, i - 1).find_first_of("([{") != std::string::npos)
                e.SourceWords[j + 1] = Tgt(e, i - 1) + LTrim(Src(e, j + 1));
        });
        e.TargetIndex -= 2;
        return Flow::Leave;
    }

    // "too" closing a clause is "also": me too.
    if (holds([&] { return (word() == "liian"sv) & (e.CurrentSourceWord == "too"sv) & Punctuation_Follows(e); }))
        attempt([&] { TgtRef(e, i) = "my\xF6s"; });

    // "miksi" is complete as it stands.
    if (holds([&] { return word() == "miksi"sv; })) {
        EmitCode(e, code::Consumed);
        return Flow::Leave;
    }

    // -ly from an adjective in -oinen/-öinen: the adverb in -sesti (suloinen -> suloisesti).
    if (holds([&] {
            return (LastCode(e) != code::Auxiliary) & InWords<" oinen \xF6inen ">(LastChars(word(), 5)) &
                   (LastChars(e.CurrentSourceWord, 2) == "ly"sv);
        })) {
        assign(TgtRef(e, i), [&] { return Replace(word(), "nen", "sesti"); });
        EmitCode(e, code::Adjective);
        return Flow::Leave;
    }

    // An object pronoun after a verb of telling, giving or calling: the allative. "her" only
    // where no noun of hers follows (called her., gave her a book).
    if (CodesEndIn(e, code::Verb) && i > 2 && Last_Word_Begins_With<kAllativeVerbStems>(e, i - 2)) {
        for (const Rewrite& r : kObjectPronounAllatives) {
            if (!holds([&] { return LowerCaseIs(Src(e, j), r.from); })) continue;
            if (r.from == "her"sv &&
                !holds([&] { return Punctuation_Follows(e) | InWordsLower<" a an the ">(Src(e, j + 2)); }))
                break;
            attempt([&] { TgtRef(e, i) = std::string(r.to); });
            e.WordClass = cls::Adverbial;
            EmitCode(e, code::Adverbial);
            return Flow::Leave;
        }
    }

    // An object pronoun before punctuation: its genitive.
    if (holds([&] { return Punctuation_Follows(e) & (e.WordClass == cls::Pronoun); })) {
        for (const Rewrite& r : kObjectPronounGenitives)
            if (holds([&] { return LowerCaseIs(word(), r.from); }))
                attempt([&] { TgtRef(e, i) = std::string(r.to); });
    }

    // The tense of a verb from the word before it: more/most and been + participle, "oli
    // pitänyt" + infinitive.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense > 0) {
        if (holds([&] { return InWords<" more most ">(Src(e, j - 2)); })) e.Tense = 3;
        if (holds([&] { return Tgt(e, i - 2) == "oli pit\xE4nyt"sv; })) e.Tense = 0;
        if (holds([&] { return Src(e, j - 2) == "been"sv; })) e.Tense = 3;
    }

    // "saattaa olla" + participle: "voitaisiin" + the verb.
    if (e.PendingWord.empty() && i > 2 && e.WordClass == cls::Verb && e.Tense > 0 &&
        holds([&] { return Tgt(e, i - 2) == "saattaa olla"sv; })) {
        e.Tense = 0;
        attempt([&] { TgtRef(e, i - 2) = "voitaisiin"; });
        EmitCode(e, code::Verb);
        return Flow::Leave;
    }

    // "until" as "kunnes" is complete.
    if (holds([&] { return (word() == "kunnes"sv) & (Src(e, j) == "until"sv); })) {
        EmitCode(e, code::Consumed);
        return Flow::Leave;
    }

    // "that" opening the sentence is the pronoun "se".
    if (holds([&] { return (word() == "ett\xE4"sv) & (i == 1); })) {
        attempt([&] { TgtRef(e, i) = "se"; });
        e.WordClass = cls::Adverbial;
    }

    // "as" that follows no verb is "kun"; after a verb's object, a noun or a pronoun, and before
    // "a" or "an" it names the role the object takes (Tallenna tiedosto suodattimena, K\xE4yt\xE4n
    // sit\xE4 ty\xF6kaluna), the preposition of the essive, as after a verb.
    const bool role_of_object =
        (CodesEndIn(e, Seq<code::Verb, code::Noun>) || CodesEndIn(e, Seq<code::Verb, code::Pronoun>)) &&
        j > 0 && holds([&] { return InWordsLower<" a an ">(Src(e, j + 2)); });
    if (!role_of_object && holds([&] { return (word() == "as"sv) & (e.PreviousWordClass != cls::Verb); })) {
        attempt([&] { TgtRef(e, i) = "kun"; });
        e.WordClass = cls::Adverbial;
    }

    // "its" before a noun: "sen".
    if (i > 2 && e.WordClass < cls::Verb && holds([&] { return Tgt(e, i - 2) == "its"sv; }))
        attempt([&] { TgtRef(e, i - 2) = "sen"; });

    // A dictionary phrase that begins with "i" has no word of its own here.
    if (FirstChars(e.CurrentEntryKey, 2) == "i "sv) {
        EmitCode(e, code::Consumed);
        return Flow::Leave;
    }

    // A number after a preposition: a numeral.
    if (holds([&] { return ((Val(word()) > 0)) & (LastCode(e) == code::Preposition); })) {
        EmitCode(e, code::Adjective);
        SetTag(e, i, tag::Numeral);
        return Flow::Leave;
    }
    return Flow::GoOn;
}

} // namespace ombrix::enfi_chain

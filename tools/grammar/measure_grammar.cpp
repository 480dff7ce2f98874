// Measures the grammar sections against libvoikko: case forms of nominals, verb forms, and base forms
// found back from inflected forms by the ending rules.
#include "grammar_model.h"
#include "override_cuts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

using namespace ombrix::grammar;

// The composed forms of the given words, each marked when libvoikko refuses it.
static int Show(const std::string& folder, int count, char** words) {
    std::vector<std::string> problems;
    Tables t = Load_Tables(Read_Sections(folder, problems));
    Analyser a;
    // Maps the form number k that Is_Verb_Form takes to the table slot that Form takes. The two
    // agree only in part: k = 2 is slot 7, while k = 3 is slot 4, so one must not be passed for
    // the other.
    static const int kVerbSlot[6] = {1, 2, 7, 4, 5, 6};
    for (int i = 0; i < count; ++i) {
        Word w = From_Utf8(words[i]);
        std::string w1252 = To_1252(w);
        // A word that is not classed as a verb is composed as a nominal, even when it belongs to
        // neither kind.
        bool verb = Classify(a, w) == WordKind::Verb;
        Composed c = verb ? Compose_Verb(t, w1252) : Compose_Nominal(t, w1252);
        std::printf("%s (cut %d):", words[i], c.cut);
        for (int k = 0; k < (verb ? 6 : 9); ++k) {
            int slot = verb ? kVerbSlot[k] : k + 1;
            Word f = From_1252(Form(w1252, c, slot));
            bool ok = verb ? Is_Verb_Form(a, f, w, k) : Is_Nominal_Form(a, f, w, slot);
            std::printf(" %s%s", To_Utf8(f).c_str(), ok ? "" : "(?)");
        }
        std::printf("\n");
    }
    return 0;
}

// Loads the tables and the word list first, then prints five results in turn: nominal forms,
// nominal override cuts, verb override cuts, verb forms, and base forms found back. Exits with 2
// on bad arguments and 1 when the analyser or the index fails.
int main(int argc, char** argv) {
    std::string folder = "resources/grammar";
    std::string index = "/usr/share/dictd/freedict-fin-eng.index";
    unsigned seed = 2026;
    int nominal_sample = 1000, verb_sample = 500, form_sample = 1000;
    bool verbose = false;
    // Everything after --show is taken as a word, so --sections has to come before it to have an
    // effect. An option whose value is missing falls through to the usage message.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--sections") && i + 1 < argc)
            folder = argv[++i];
        else if (!std::strcmp(argv[i], "--index") && i + 1 < argc)
            index = argv[++i];
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--verbose"))
            verbose = true;
        else if (!std::strcmp(argv[i], "--show"))
            return Show(folder, argc - i - 1, argv + i + 1);
        else {
            std::fprintf(stderr, "usage: measure_grammar [--sections DIR] [--index FILE] [--seed N] "
                                 "[--verbose] [--show WORD...]\n");
            return 2;
        }
    }
    std::vector<std::string> problems;
    Sections sections = Read_Sections(folder, problems);
    // Section problems are reported but do not stop the run; the scores then describe whatever
    // could be read.
    for (const std::string& p : problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    Tables tables = Load_Tables(sections);
    Analyser a;
    if (!a.ok()) {
        std::fprintf(stderr, "measure_grammar: %s\n", a.error().c_str());
        return 1;
    }
    std::string error;
    std::vector<Word> words = Read_Headwords(index, error);
    if (!error.empty()) {
        std::fprintf(stderr, "measure_grammar: %s\n", error.c_str());
        return 1;
    }
    std::vector<Word> nominals, verbs;
    Dictionary dictionary;
    for (const Word& w : words) {
        WordKind k = Classify(a, w);
        // Every headword goes into the dictionary, with 1 for a nominal, 3 for a verb and 9 for
        // the rest, though only the first two kinds are measured.
        dictionary[To_1252(w)] = k == WordKind::Nominal ? 1 : k == WordKind::Verb ? 3 : 9;
        if (k == WordKind::Nominal) nominals.push_back(w);
        if (k == WordKind::Verb) verbs.push_back(w);
    }
    // One generator serves both samples and the draws of the last loop, so an extra draw anywhere
    // changes everything picked after it for the same seed.
    std::mt19937 rng(seed);
    // Takes the list by value: the shuffle and the cut must not touch `nominals` and `verbs`,
    // which are used whole further down. A list shorter than n is kept entire.
    auto sample = [&](std::vector<Word> v, int n) {
        std::shuffle(v.begin(), v.end(), rng);
        if (static_cast<int>(v.size()) > n) v.resize(n);
        return v;
    };

    // Seven case forms of each nominal, composed from the tables.
    int forms = 0, forms_ok = 0, words_ok = 0;
    std::vector<Word> ns = sample(nominals, nominal_sample);
    for (const Word& w : ns) {
        std::string w1252 = To_1252(w);
        Composed c = Compose_Nominal(tables, w1252);
        bool all = true;
        // Slots 5 and 6 are not scored. The report below says "all seven", so its text depends on
        // the length of this list.
        for (int slot : {1, 2, 3, 4, 7, 8, 9}) {
            ++forms;
            bool ok = Is_Nominal_Form(a, From_1252(Form(w1252, c, slot)), w, slot);
            forms_ok += ok;
            all &= ok;
            if (!ok && verbose)
                std::printf("  nominal %s slot %d: %s\n", To_Utf8(w).c_str(), slot,
                            To_Utf8(From_1252(Form(w1252, c, slot))).c_str());
        }
        words_ok += all;
    }
    // The max with 1 avoids a division by zero when there are no nominals; the rates then print as
    // 0.0%.
    std::printf(
        "nominals: %zu words, %d of %d case forms accepted (%.1f%%), %d words with all seven (%.1f%%)\n",
        ns.size(), forms_ok, forms, 100.0 * forms_ok / std::max(1, forms), words_ok,
        100.0 * words_ok / std::max<size_t>(1, ns.size()));

    // Words with an ending that the program's override rules name get the cut those rules' tails
    // are written for (the longest named ending decides).
    int named = 0, agreeing = 0;
    // Runs over all nominals, not the sample, and compares only the cut, not the composed forms.
    for (const Word& w : nominals) {
        const OverrideCut* best = nullptr;
        for (const auto& o : kOverrideCuts) {
            Word x = o.ending;
            // The length test must come first: for a 3-letter word and a 5-letter ending the
            // unsigned difference would wrap round, and compare would throw.
            if (w.size() >= x.size() && w.compare(w.size() - x.size(), x.size(), x) == 0 &&
                (!best || x.size() > Word(best->ending).size()))
                best = &o;
        }
        if (!best) continue;
        ++named;
        agreeing += Compose_Nominal(tables, To_1252(w)).cut == best->cut;
    }
    std::printf("override endings: %d of %d nominals ending in a named ending get its cut (%.1f%%)\n",
                agreeing, named, 100.0 * agreeing / std::max(1, named));

    // Six verb forms of each verb: present stem, past, conditional, participles, past passive.
    static const int kVerbSlot[6] = {1, 2, 7, 4, 5, 6};
    // The counters are shared with the nominal pass, so its report has to be printed before this
    // reset.
    forms = forms_ok = words_ok = 0;
    std::vector<Word> vs = sample(verbs, verb_sample);
    for (const Word& w : vs) {
        std::string w1252 = To_1252(w);
        Composed c = Compose_Verb(tables, w1252);
        bool all = true;
        for (int k = 0; k < 6; ++k) {
            ++forms;
            // Form gets the slot, the check gets k itself.
            bool ok = Is_Verb_Form(a, From_1252(Form(w1252, c, kVerbSlot[k])), w, k);
            forms_ok += ok;
            all &= ok;
            if (!ok && verbose)
                std::printf("  verb %s form %d: %s\n", To_Utf8(w).c_str(), k,
                            To_Utf8(From_1252(Form(w1252, c, kVerbSlot[k]))).c_str());
        }
        words_ok += all;
    }
    named = agreeing = 0;
    for (const Word& w : verbs) {
        const OverrideCut* best = nullptr;
        for (const auto& o : kVerbOverrideCuts) {
            Word x = o.ending;
            if (w.size() >= x.size() && w.compare(w.size() - x.size(), x.size(), x) == 0 &&
                (!best || x.size() > Word(best->ending).size()))
                best = &o;
        }
        if (!best) continue;
        ++named;
        agreeing += Compose_Verb(tables, To_1252(w)).cut == best->cut;
    }
    std::printf("verb override endings: %d of %d verbs ending in a named ending get its cut (%.1f%%)\n",
                agreeing, named, 100.0 * agreeing / std::max(1, named));
    std::printf("verbs: %zu words, %d of %d verb forms accepted (%.1f%%), %d words with all six (%.1f%%)\n",
                vs.size(), forms_ok, forms, 100.0 * forms_ok / std::max(1, forms), words_ok,
                100.0 * words_ok / std::max<size_t>(1, vs.size()));

    // Inflected forms of random dictionary words, taken back to their base form by the ending rules.
    std::vector<Word> pool = nominals;
    // Joining the full lists gives each word the same chance, so verbs are drawn in proportion to
    // their share of the dictionary.
    pool.insert(pool.end(), verbs.begin(), verbs.end());
    int tried = 0, found = 0, attempts = 0;
    // Draws without a usable form are not counted in `tried`, so attempts are capped at 20 per
    // wanted form, 20000 for 1000. The test for an empty pool also protects the modulo below.
    while (tried < form_sample && attempts < form_sample * 20 && !pool.empty()) {
        ++attempts;
        Entry e;
        e.word = pool[rng() % pool.size()];
        e.kind = Classify(a, e.word);
        // Classes count from 1: a draw of 17 gives class 6 for a verb (17 % 6 = 5) and class 9 for
        // a nominal (17 % 9 = 8).
        int cls =
            e.kind == WordKind::Verb ? 1 + static_cast<int>(rng() % 6) : 1 + static_cast<int>(rng() % 9);
        if (e.kind == WordKind::Verb)
            e.verb = Derive_Verb_Forms(a, e.word);
        else
            e.nominal = Derive_Nominal_Forms(a, e.word);
        // The key comes from forms derived with the analyser, not composed from the tables, so a
        // wrong cut does not affect this score.
        Word key = Class_Form(e, cls);
        // The word may lack this form, or the form may equal the base and leave nothing to take
        // back.
        if (key.empty() || key == e.word) continue;
        ++tried;
        std::string k1252 = To_1252(key);
        std::string base = e.kind == WordKind::Verb ? Find_Verb_Base(tables, dictionary, cls, k1252)
                                                    : Find_Noun_Base(tables, dictionary, cls, k1252);
        // Only the very word drawn counts; reaching a different dictionary word is a miss.
        bool ok = base == To_1252(e.word);
        found += ok;
        if (!ok && verbose)
            std::printf("  %s class %d %s -> %s (want %s)\n", e.kind == WordKind::Verb ? "verb" : "noun", cls,
                        To_Utf8(key).c_str(), To_Utf8(From_1252(base)).c_str(), To_Utf8(e.word).c_str());
    }
    std::printf("ending rules: %d of %d inflected forms taken back to their base form (%.1f%%)\n", found,
                tried, 100.0 * found / std::max(1, tried));
    // Low rates do not change the exit status; they have to be read from the output.
    return 0;
}

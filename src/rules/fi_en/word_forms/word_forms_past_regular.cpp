// Past form and participle: irregular verbs from the list, then the regular -ed endings.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"

namespace ombrix::word_forms {

namespace {

constexpr std::string_view kVowels = "aeiou";

/// One character of a word is a vowel; a missing character (the empty text) counts as one.
bool Vowel(std::string_view c) {
    return InSet(kVowels, c);
}

} // namespace

// Every text between a "*" and the next "#" that holds no second "*" is a base, the first position
// of a text winning, as a search of the list finds it. A base with a "*" or "#" of its own is
// searched for in the list.
int Irregular_Base_In_List(Engine& e, const std::string& base) {
    IrregularBaseIndex& index = e.IrregularBases;
    const std::string& list = e.IrregularVerbs;
    if (base.find_first_of("*#") != std::string::npos) return InStr(list, "*" + base + "#");
    if (!index.built || index.list != list) {
        index.built = true;
        index.list = list;
        index.bases.clear();
        for (size_t at = list.find('*'); at != std::string::npos; at = list.find('*', at + 1)) {
            const size_t end = list.find_first_of("*#", at + 1);
            if (end == std::string::npos || list[end] != '#') continue;
            index.bases.emplace(list.substr(at + 1, end - at - 1), static_cast<int>(at) + 1);
        }
    }
    const auto it = index.bases.find(base);
    return it == index.bases.end() ? 0 : it->second;
}

namespace {

/// The irregular form of `head` for the tense, from entries "*base#past,participle%". A form that
/// an entry lacks (no "," or "%" after it) leaves the head as it is.
bool Irregular_Form(Engine& e, std::string& head) {
    const std::string& list = e.IrregularVerbs;
    const int found = Irregular_Base_In_List(e, LCase(head));
    if (found == 0) return false;
    std::string past = head;
    std::string participle = head;
    const int hash = InStr(found, list, "#");
    const int comma = InStr(hash + 1, list, ",");
    if (comma > 0) {
        past = Mid(list, hash + 1, comma - hash - 1);
        const int percent = InStr(comma + 1, list, "%");
        if (percent > 0) participle = Mid(list, comma + 1, percent - comma - 1);
    }
    if (e.Tense == 1) head = past;
    if (e.Tense == 2 || e.Tense == 3) head = participle;
    return true;
}

} // namespace

void Past_Form_Regular_Rules(Engine& e) {
    DoEvents(e);
    std::string& w = T(e, 0);

    // The form goes on the first word of a phrase (look at -> looked at)
    std::string head = FirstWord(w);
    const std::string tail = Contains(w, " ") ? Mid(w, PositionOf(w, ' ')) : std::string();
    if (Contains(w, " ")) {
        // An auxiliary or modal phrase stays (must go, will be seen)
        if (InList(e.AuxiliaryVerbs, head)) return;
        // So does a phrase whose first word ends in a digit, or that begins with a blank
        if (InSet("0123456789", Right(head, 1))) return;
    }

    // visit friends -> visited friends
    if (head == "visit") {
        w = "visited" + tail;
        return;
    }

    // Irregular verbs, in the list's own lower case (Mow the lawn -> mowed the lawn)
    if (Irregular_Form(e, head)) {
        if (w == "knit") head = "knitted";
        w = head + tail;
        return;
    }

    // Regular forms
    const int n = Len(head);
    const std::string window = Right(head, 3);
    const std::string a = Mid(window, 1, 1);
    const std::string b = Mid(window, 2, 1);
    const std::string c = Mid(window, 3, 1);
    const std::string last = Right(head, 1);
    auto at = [&](int k) { return Mid(head, k, 1); };

    // patrol -> patrolled
    if (EndsWith(head, "ol")) {
        w = head + last + "ed" + tail;
        return;
    }

    // A single vowel between consonants doubles the last one (strap, stop, rob)
    if (!InSet(" chjkvwxyz", last)) {
        const bool doubles =
            (n == 5 && !Vowel(at(1)) && !Vowel(at(2)) && !Vowel(at(3)) && Vowel(at(4)) && !Vowel(at(5))) ||
            (n == 4 && !Vowel(at(1)) && !Vowel(at(2)) && Vowel(at(3)) && !Vowel(at(4))) ||
            (n == 3 && !Vowel(at(1)) && Vowel(at(2)) && !Vowel(at(3)));
        if (doubles) {
            w = head + last + "ed" + tail;
            return;
        }
    }

    // rev -> revv, which takes its ending below
    if (n == 3 && c != "y" && !InSet("aeiouxwr", c) && Vowel(b) && !Vowel(a)) head += last;

    // admit -> admitted (open, edit and listen are left alone)
    if (!InSet("eiou", Left(head, 1)) && Len(w) < 6 && !Vowel(a) && Vowel(b) && InSet("ntpdgmb", c)) {
        w = w + Right(w, 1) + "ed";
        return;
    }

    // like -> liked
    if (c == "e") {
        w = head + "d" + tail;
        return;
    }

    // cry -> cried (play -> played below)
    if (c == "y" && !Vowel(b)) {
        w = Left(head, Len(head) - 1) + "ied" + tail;
        return;
    }

    w = head + "ed" + tail;
}

} // namespace ombrix::word_forms

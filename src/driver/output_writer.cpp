// Output writer: the source text's layout with every sentence replaced by its translation.
#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "ui/forms.h"
#include "ui/run_guard.h"
#include "ui/ui_texts.h"

#include <algorithm>

namespace ombrix {

namespace {

/// Stands for an ellipsis while the sentences are placed; no text typed holds it.
constexpr char kEllipsisMark = '\x02';

/// Every run of exactly three full stops becomes the ellipsis mark.
std::string MarkEllipses(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        size_t run = 0;
        while (i + run < s.size() && s[i + run] == '.')
            ++run;
        if (run == 3)
            out += kEllipsisMark;
        else
            out.append(s, i, run == 0 ? 1 : run);
        i += run == 0 ? 1 : run;
    }
    return out;
}

// The template's doubled blanks (twice, as two of the writer's steps each take them) and a last line
// holding only the letter "a".
constexpr driver::TextRewrite kTemplateRewrites[] = {{"  ", " "}, {"\na@@", "\n@@"}, {"  ", " "}};
// The sentence marks go, doubled full stops become one and the ellipses come back.
constexpr driver::TextRewrite kOutputRewrites[] = {
    {"@@", ""}, {"..", "."}, {"..", "."}, {".:", ":"}, {std::string_view(&kEllipsisMark, 1), "..."},
};

bool IsLowerAscii(char c) {
    return c >= 'a' && c <= 'z';
}

/// The output as it is built: the text before `cursor` of the template is placed (copied or
/// replaced by translations) into `out`, and a sentence is looked for only after it, so a text is
/// placed in one pass and a later source sentence never matches text that is already translated.
struct OutputCursor {
    const std::string& tmpl;
    std::string out{};
    size_t cursor = 0;
    /// The rest of the template after the last placed sentence, appended.
    std::string Finish() {
        out.append(tmpl, cursor, std::string::npos);
        return std::move(out);
    }
};

/// Puts one translated sentence in the place of its source sentence: its first occurrence after
/// the sentences placed before it.
void PlaceSentence(Engine& e, OutputCursor& o, int i) {
    // Both are taken out of their slots and written back at the end.
    const auto take = [i](StringSlots& slots) {
        return slots.in_range(i) ? std::move(slots[i]) : std::string();
    };
    std::string translation = take(e.TranslatedSentences);
    std::string source = take(e.SourceSentences);
    // A one-word sentence loses the full stop the driver gave it (a heading, a word in a list),
    // but not one its source has ("I went." -> "Menin."); a sentence of marks only keeps them.
    // The points inside the word stay: a date or a number written with points ("24.12.2020")
    // keeps them.
    const bool marks_only = translation.find_first_not_of(".,;:!?-\"' ") == std::string::npos;
    const bool source_full_stop = EndsWith(RTrimView(source), ".");
    if (InStr(translation, " ") == 0 && EndsWith(translation, ".") && !marks_only &&
        !source_full_stop)
        while (EndsWith(translation, "."))
            translation.pop_back();
    driver::ReplaceInPlace(source, "  ", " ");
    // The blank that separates this sentence from the one before belongs to the source sentence;
    // the translation, which is trimmed, would otherwise run into the sentence before it.
    if (StartsWith(source, " ") && !translation.empty() && !StartsWith(translation, " "))
        translation = " " + translation;
    // Protected blanks: the translation's own blanks stay apart from the template's until the end.
    std::replace(translation.begin(), translation.end(), ' ', kProtectedMark);
    std::replace(source.begin(), source.end(), kSoftHyphen, '-');
    // An empty source sentence (the rest after the last mark) stands nowhere in the output.
    // What follows the sentence (the blank or line break before the next one) stays in the
    // template, where the next sentence, which may begin with that blank, finds it.
    const size_t at = source.empty() ? std::string::npos : o.tmpl.find(source, o.cursor);
    if (at != std::string::npos) {
        o.out.append(o.tmpl, o.cursor, at - o.cursor);
        o.out += translation;
        o.cursor = at + source.size();
    }
    e.TranslatedSentences.set(i, std::move(translation));
    e.SourceSentences.set(i, std::move(source));
}

} // namespace

void Write_Translation_To_Box(Engine& e) {
    clear_fault();
    auto& box = e.ui.Form1.Text1;
    // The empty box receives the output.
    e.NumberWordSourceIndex = 0;
    if (box[0].Text.empty()) {
        e.TargetBoxIndex = 0;
        e.SourceBoxIndex = 1;
    }
    if (box[1].Text.empty()) {
        e.TargetBoxIndex = 1;
        e.SourceBoxIndex = 0;
    }

    // A long text is held in as few copies as the steps need: the template, which only
    // this step reads and which it uses up, and the output as it is built. A mark that becomes
    // another mark is changed in place, a replacement that finds nothing copies nothing.
    std::string o;
    if (e.TextParts.in_range(4)) o = std::move(e.TextParts[4]);
    std::replace(o.begin(), o.end(), '\x96', '-');
    std::replace(o.begin(), o.end(), '\xAD', '-');
    // A last line holding only the letter "a" is dropped; then the template's doubled blanks.
    CharSet held = BytesOfText(o);
    driver::ReplaceRows(o, held, kTemplateRewrites);

    if (e.SourceSentences.in_range(e.CurrentSentence))
        driver::ReplaceInPlace(e.SourceSentences[e.CurrentSentence], "  ", " ");

    // An ellipsis is kept whole through the one-word rule and the doubled full stops.
    // (A text without three full stops in a row holds no such run.)
    for (int i = 0; i <= e.LastSentenceIndex; ++i)
        if (e.TranslatedSentences.get(i).find("...") != std::string::npos)
            e.TranslatedSentences.set(i, MarkEllipses(e.TranslatedSentences.get(i)));

    {
        OutputCursor placed{o};
        // Room for translations a little longer than their sources, so that the output is not
        // grown to twice its size on the way.
        placed.out.reserve(o.size() + o.size() / 4);
        // An interrupted run translated the sentences up to the current one; where text is left
        // after it, the output says that the translation stopped there.
        const int next = e.CurrentSentence + 1;
        const int stopped =
            e.InterruptFlag > 0 && next <= e.LastSentenceIndex && !Trim(e.SourceSentences.get(next)).empty() ? next : -1;
        for (int i = 0; i <= e.LastSentenceIndex; ++i) {
            // A stopped run says where it stopped: the rest follows in the source language.
            if (i == stopped) {
                const auto& t = kStoppedText;
                const std::string_view notice = EnglishInterface(e) ? t.english : t.finnish;
                if (placed.out.empty()) {
                    placed.out.append(notice).append(" ");
                } else {
                    placed.out.append(" ").append(notice);
                }
                break;
            }
            PlaceSentence(e, placed, i);
        }
        o = placed.Finish();
    }

    std::replace(o.begin(), o.end(), kProtectedMark, ' ');
    driver::ReplaceRows(o, kOutputRewrites);

    // "From the new" after a lower-case letter is a mistranslated article.
    const int from_new = InStr(o, "From the new");
    if (from_new > 1 && IsLowerAscii(LCaseChar(o[static_cast<size_t>(from_new - 2)])))
        o = Replace(o, "From the new", "a");

    // A control byte that a damaged data file carried into a gloss never reaches the output: of
    // the control characters only the line ends stay (the text's tabs were blanks already).
    std::erase_if(o, [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 32 && c != '\r' && c != '\n' && c != '\t';
    });

    // One step of the box's undo: Ctrl+Z there brings back what it held.
    box[e.TargetBoxIndex].EditText(std::move(o));
    DoEvents(e);
    for (int k = 0; k <= 1; ++k) {
        attempt([&] {
            if (!box[k].SetFocus()) return;
            box[k].SelStart = 0;
            box[k].SelLength = 0;
        });
    }
}

} // namespace ombrix

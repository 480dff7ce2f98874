// The direction switch and the interface-language switch of the main window.
#include "core/engine.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/ui_texts.h"
#include "data/word_lists.h"
#include "rules/vocabulary.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/forms.h"
#include "ui/run_guard.h"

namespace ombrix {

namespace {

constexpr int kUpperLeft = 360, kUpperTop = 400;
constexpr int kLowerLeft = 480, kLowerTop = 720;

/// Puts the source language's flag in the upper position, the names beside the flags and the
/// check mark on the current direction.
void Show_Direction_On_Main_Window(Engine& e, bool finnish_source) {
    auto& f = e.ui.Form1;
    Image& british = f.Image1[0];
    Image& finnish = f.Image1[1];
    if (finnish_source) {
        british.Move(kLowerLeft, kLowerTop);
        finnish.Move(kUpperLeft, kUpperTop);
    } else {
        finnish.Move(kLowerLeft, kLowerTop);
        british.Move(kUpperLeft, kUpperTop);
    }
    f.Menu_6[2].Checked = finnish_source;
    f.Menu_6[1].Checked = !finnish_source;
    Place_Language_Names(e);
}

} // namespace

void Place_Language_Names(Engine& e) {
    auto& f = e.ui.Form1;
    for (int k = 0; k <= 1; ++k) {
        // Name 0 is the Finnish one, beside the Finnish flag (1); name 1 the English one.
        const Image& flag = f.Image1[1 - k];
        f.Label3[k].Move(flag.Left + 400, flag.Top);
    }
}

void Set_Direction(Engine& e, const char* letters) {
    attempt([&] { MidSet(e.ModeString, 8, 2, letters); });
    const bool finnish_source = DirectionOf(e) == Direction::FinnishToEnglish;
    Show_Direction_On_Main_Window(e, finnish_source);
    Prepare_Dictionary_Window(e);
    if (e.ui.Form2.Loaded) form2::Show_Direction(e);
}

void Image1_Click(Engine& e, int) {
    // The running translation reads the direction at every word: the switch waits, and says so.
    if (RunActive(e)) {
        Show_Busy_Message(e);
        return;
    }
    const bool english_source = DirectionOf(e) == Direction::EnglishToFinnish;
    Set_Direction(e, english_source ? "SE" : "ES");
}

void Label3_Click(Engine& e, int) {
    Image1_Click(e, 0);
}

void Menu_6_Click(Engine& e, int) {
    Image1_Click(e, 0);
}

void Label8_Click(Engine& e, int Index) {
    auto& f = e.ui.Form1;
    for (int k = 0; k <= 1; ++k) {
        f.Label8[k].Visible = false;
        f.Image4[k].Visible = false;
    }
    const int shown = Index == 0 ? 1 : 0;
    f.Label8[shown].Visible = true;
    f.Image4[shown].Visible = true;
    Load_UI_Texts(e);
    Set_Window_Texts(e);
}

void Image4_Click(Engine& e, int) {
    Label8_Click(e, e.ui.Form1.Image4.get(0).Visible ? 0 : 1);
}

} // namespace ombrix

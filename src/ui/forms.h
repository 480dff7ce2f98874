// The windows of the program as plain control models: what the engine reads and writes.
#pragma once

#include "forms/controls.h"

namespace ombrix {

/// The main window.
struct Form1Model {
    ControlArray<TextBox> Text1{0, 1}; // the two large text boxes
    ControlArray<TextBox> Text2{0, 3}; // loading notices, hidden until start-up shows them
    ControlArray<Label> Label1{0, 8};  // the text buttons; 4 is Translate
    ControlArray<Label> Label3{0, 1};  // language names beside the direction flags
    ControlArray<Label> Label8{0, 1};  // interface-language labels
    ControlArray<Image> Image4{0, 1};  // interface-language flags: 0 Finnish, 1 English
    ComboBox Combo1;                   // the unknown-word list
    ControlArray<MenuItem> Menu_Title{1, 4};
    ControlArray<MenuItem> Menu_1{1, 1};
    ControlArray<MenuItem> Menu_2{1, 5};
    ControlArray<MenuItem> Menu_6{1, 2};
    bool Activated = false;
    Form1Model() {
        for (int k = 0; k <= 3; ++k) Text2[k].Visible = false;
        Image4[1].Visible = false;
        Label8[1].Visible = false;
    }
};

/// The user word-pair editor.
struct Form2Model {
    ComboBox Combo2; // candidate words
    bool Visible = false;
};

/// The dictionary window.
struct Form13Model {
    TextBox SearchBox;
    bool Visible = false;
};

/// Every window of the program.
struct Forms {
    Form1Model Form1;
    Form2Model Form2;
    Form13Model Form13;
};

} // namespace ombrix

// The windows of the program as plain control models: what the engine reads and writes.
#pragma once

#include "forms/controls.h"

namespace ombrix {

/// The main window. Places and sizes are the design values, in twips.
struct Form1Model : Window {
    ControlArray<TextBox> Text1{0, 1}; // the two large text boxes
    ControlArray<TextBox> Text2{0, 3}; // loading notices, hidden until start-up shows them
    ComboBox Combo1;                   // the unknown-word list
    ControlArray<Label> Label2{0, 1};  // title lines on the top band
    Label Label7;                      // notice line on the bottom band
    ControlArray<Image> Image1{0, 1};  // direction flags: 0 British, 1 Finnish
    ControlArray<Label> Label1{0, 8};  // the text buttons; 4 is Translate
    ControlArray<Image> Image4{0, 1};  // interface-language flags: 0 British, 1 Finnish
    ControlArray<Label> Label8{0, 1};  // interface-language labels
    ControlArray<Label> Label3{0, 1};  // language names: 0 beside the Finnish flag, 1 the British
    Shape Shape1;                      // top band
    Shape Shape3;                      // bottom band
    ControlArray<MenuItem> Menu_Title{1, 4};
    ControlArray<MenuItem> Menu_1{1, 1};
    ControlArray<MenuItem> Menu_2{1, 5};
    ControlArray<MenuItem> Menu_6{1, 2};
    Form1Model();
};

/// The user word-pair editor.
struct Form2Model : Window {
    ComboBox Combo2;                   // candidate words
    ControlArray<Image> Image3{2, 2};  // the save button
    ControlArray<TextBox> Text1{0, 1}; // 0 the source word, 1 the target word
    ControlArray<Image> Image1{0, 1};  // flag beside the source box: 0 British, 1 Finnish
    ControlArray<Image> Image6{0, 1};  // flag beside the target box: 0 British, 1 Finnish
    Frame Frame1;                      // around the class options
    ControlArray<OptionButton> Option1{0, 5};
    Frame Frame2;                        // around the check boxes
    ControlArray<CheckBox> Check1{0, 1}; // 0 this direction's file, 1 the reversed pair
    Label Label1;                        // the status line: what the last save did
    Form2Model();
};

/// The help window.
struct Form3Model : Window {
    TextBox Text1;
    Form3Model();
};

/// The find/replace window.
struct Form4Model : Window {
    ControlArray<TextBox> Text1{0, 1}; // 0 the find text, 1 the replacement
    ControlArray<Label> Label1{0, 1};  // the names of the two fields
    ControlArray<CommandButton> Command1{0, 2};
    Form4Model();
};

/// The dictionary window.
struct Form13Model : Window {
    Shape Shape1;                     // the top band
    TextBox Text1;                    // the search box
    Image Image4;                     // decoration behind the search button
    Image Image2;                     // the search button
    Label Label2;                     // emptied at each search
    ControlArray<Image> Image1{0, 1}; // left flag (source): 0 British, 1 Finnish
    ControlArray<Image> Image9{1, 1}; // decoration between the flags
    ControlArray<Image> Image8{0, 1}; // right flag (target): 0 British, 1 Finnish
    TextBox Text3;                    // the sense box
    Shape Shape2;                     // the panel of the synonym box
    Label Label1;                     // heading of the synonym box
    TextBox Text2;                    // the synonym box
    Form13Model();
};

enum class FormId { None, Form1, Form2, Form3, Form4, Form13 };

/// Every window of the program. The windows share one keyboard focus, so the set is not copied.
struct Forms {
    Form1Model Form1;
    Form2Model Form2;
    Form3Model Form3;
    Form4Model Form4;
    Form13Model Form13;
    FocusOwner focus;
    /// The window that is the active window of the program.
    FormId ActiveForm = FormId::None;
    Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;
};

} // namespace ombrix

// The control model: plain objects for the controls the windows have, with their properties.
#pragma once

#include "core/fault.h"
#include "core/slots.h"
#include "forms/item_list.h"

#include <string>
#include <vector>

namespace ombrix {

/// Position and size in twips, as the window layout computes them.
struct Geometry {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    void Move(int left, int top) {
        Left = left;
        Top = top;
    }
    void Move(int left, int top, int width, int height) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
};

/// Colours as the forms runtime writes them: blue-green-red (&H808000 is teal).
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kBlack = 0x000000;
inline constexpr int kTeal = 0x808000;
inline constexpr int kNavy = 0x800000;
inline constexpr int kLightGrey = 0xE0E0E0;
inline constexpr int kDialogGrey = 0xC0C0C0;

struct Font {
    std::string Name = "Arial";
    double Size = 9.75;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

enum class Align { Left, Center, Right };

/// Which control of the program holds the keyboard focus. The windows share one, so giving the
/// focus to one box takes it from every other.
struct FocusOwner {
    const void* control = nullptr;
    /// Counts focus requests made by the program, so a front end can tell a new request apart.
    long requests = 0;
};

/// Common to the controls that can take the focus.
class Focusable {
  public:
    /// Joins the focus of a window set; a control that never joins keeps a focus of its own.
    void attach_focus(FocusOwner* owner) { focus_ = owner; }
    bool HasFocus() const { return focus_ ? focus_->control == this : own_focus_; }
    /// Records the focus as the user moved it (no request).
    void NoteFocus() {
        if (focus_)
            focus_->control = this;
        else
            own_focus_ = true;
    }

  protected:
    /// Moves the focus here on the program's request.
    void take_focus() {
        NoteFocus();
        if (focus_) ++focus_->requests;
    }
    /// Takes the focus when the control can take it (shown and enabled); otherwise the statement
    /// faults.
    bool take_focus_if(bool able) {
        if (!able) {
            raise_fault();
            return false;
        }
        take_focus();
        return true;
    }

  private:
    FocusOwner* focus_ = nullptr;
    bool own_focus_ = false;
};

struct TextBox : Geometry, Focusable {
    std::string Text;
    /// Selection start, counted from 0, and length, in characters (a line break is two).
    int SelStart = 0;
    int SelLength = 0;
    bool Visible = true;
    bool Enabled = true;
    /// Read-only for the user; the program still writes it.
    bool Locked = false;
    bool MultiLine = true;
    bool ScrollBar = true;
    bool Border = true;
    Align Alignment = Align::Left;
    int ForeColor = kBlack;
    int BackColor = kWhite;
    std::string ToolTipText;
    Font font{"Arial", 10};
    /// Characters the user typed that Windows-1252 lacks; each stands in `Text` as "?".
    int Unmapped = 0;
    /// Changes the program made to the text as steps of the box's own undo, counted: the user
    /// takes each back with Ctrl+Z as if they had typed it. (`SetText` starts the box afresh.)
    int UndoSteps = 0;
    /// Takes the focus; a hidden or disabled box cannot, and the statement faults.
    bool SetFocus() { return take_focus_if(Visible && Enabled); }
    /// Sets the text and puts the caret at its start, as assigning a box's text does.
    void SetText(std::string text) {
        Text = std::move(text);
        SelStart = 0;
        SelLength = 0;
    }
    /// Replaces the whole text as one step of the box's undo, the caret at its start: what the
    /// box held before comes back with Ctrl+Z.
    void EditText(std::string text) {
        SetText(std::move(text));
        ++UndoSteps;
    }
    /// The selected characters (an empty text for an empty or out-of-range selection).
    std::string SelText() const;
    /// Replaces the selected characters, as one step of the box's undo, and leaves the caret
    /// after what was put in.
    void ReplaceSelection(const std::string& text);
    /// Sets the selection; a negative start or length faults and changes nothing; a selection
    /// beyond the end is cut to the text.
    void Select(int start, int length);
};

struct Label : Geometry {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    bool Transparent = true;
    Align Alignment = Align::Left;
    int ForeColor = kBlack;
    int BackColor = kWhite;
    std::string ToolTipText;
    Font font{"Arial", 9.75};
    /// Shows a hand cursor over the label: the text buttons and links.
    bool HandCursor = false;
};

/// What a picture shows; the front end draws it.
enum class Picture { None, BritishFlag, FinnishFlag, SearchGlass, SaveDisk, Decoration };

struct Image : Geometry {
    bool Visible = true;
    Picture picture = Picture::None;
    bool HandCursor = false;
    std::string ToolTipText;
};

struct Shape : Geometry {
    bool Visible = true;
    int FillColor = kTeal;
    bool Border = false;
};

struct ComboBox : Geometry, Focusable {
    /// The items, each with a number kept with it as the program sets it (0 unless given).
    ItemList Items;
    int ListIndex = -1;
    std::string Text;
    bool Visible = true;
    bool Enabled = true;
    std::string ToolTipText;
    Font font{"Arial", 9.75};
    int ListCount() const { return static_cast<int>(Items.size()); }
    void AddItem(std::string_view item, int data = 0) { Items.push_back(item, data); }
    /// The number kept with item `index` (an index outside the list faults and gives 0).
    int ItemData(int index) const {
        if (index < 0 || index >= ListCount()) {
            raise_fault();
            return 0;
        }
        return Items.data(static_cast<size_t>(index));
    }
    void Clear() {
        Items.clear();
        ListIndex = -1;
        Text.clear();
    }
    /// Selects an item; an index outside the list faults.
    void Select(int index) {
        if (index < -1 || index >= ListCount()) {
            raise_fault();
            return;
        }
        ListIndex = index;
        Text = index >= 0 ? std::string(Items[static_cast<size_t>(index)]) : std::string();
    }
    bool SetFocus() { return take_focus_if(Visible && Enabled); }
};

struct CheckBox : Geometry {
    std::string Caption;
    int Value = 0;
    bool Visible = true;
    Font font{"Arial", 9.75};
};

struct OptionButton : Geometry {
    std::string Caption;
    bool Value = false;
    bool Visible = true;
    Font font{"Arial", 9.75};
};

struct CommandButton : Geometry, Focusable {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    Font font{"Arial", 9.75};
    bool SetFocus() { return take_focus_if(Visible && Enabled); }
};

/// A framed block that groups option buttons or check boxes.
struct Frame : Geometry {
    std::string Caption;
    bool Visible = true;
};

/// A menu item. Its caption marks the mnemonic letter with "&"; a caption of "-" is a separator.
struct MenuItem {
    std::string Caption;
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
    /// Shortcut shown beside the caption ("Ctrl+X"); the window routes the key itself.
    std::string Shortcut;
    bool IsSeparator() const { return Caption == "-"; }
};

enum class MousePointer { Default, Hourglass };

/// What every window has: place, size, caption, visibility.
struct Window : Geometry {
    std::string Caption;
    bool Visible = false;
    /// Created: its load ran. A window is loaded on first use and stays loaded when hidden.
    bool Loaded = false;
    int BackColor = kWhite;
    MousePointer Pointer = MousePointer::Default;
    /// A dialog border: fixed size, no minimise or maximise button.
    bool FixedBorder = true;
};

/// A control array with the item numbers the windows use.
template <class T> using ControlArray = Slots<T>;

/// Twips in one screen pixel of the front end.
inline constexpr int kTwipsPerPixel = 15;

} // namespace ombrix

// The control model: plain objects for the controls the windows have, with their properties.
#pragma once

#include "core/fault.h"
#include "core/slots.h"

#include <string>
#include <vector>

namespace ombrix {

/// Position and size in twips, as the window layout computes them.
struct Geometry {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TextBox : Geometry {
    std::string Text;
    int SelStart = 0;
    int SelLength = 0;
    bool Visible = true;
    bool Enabled = true;
    bool Locked = false;
    bool HasFocus = false;
    std::string ToolTipText;
    std::string FontName = "Arial";
    int FontSize = 10;
    /// Takes the focus; a hidden or disabled box cannot, and the statement faults.
    bool SetFocus() {
        if (!Visible || !Enabled) {
            raise_fault();
            return false;
        }
        HasFocus = true;
        return true;
    }
    std::string SelText() const;
};

struct Label : Geometry {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    std::string ToolTipText;
};

struct Image : Geometry {
    bool Visible = true;
    std::string ToolTipText;
};

struct ComboBox : Geometry {
    std::vector<std::string> Items;
    int ListIndex = -1;
    std::string Text;
    bool Visible = true;
    std::string ToolTipText;
    int ListCount() const { return static_cast<int>(Items.size()); }
    void AddItem(std::string item) { Items.push_back(std::move(item)); }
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
        Text = index >= 0 ? Items[static_cast<size_t>(index)] : std::string();
    }
};

struct CheckBox : Geometry {
    std::string Caption;
    int Value = 0;
    bool Visible = true;
};

struct OptionButton : Geometry {
    std::string Caption;
    bool Value = false;
    bool Visible = true;
};

struct CommandButton : Geometry {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
};

struct MenuItem {
    std::string Caption;
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
};

/// A control array with the item numbers the windows use.
template <class T> using ControlArray = Slots<T>;

} // namespace ombrix

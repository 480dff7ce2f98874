// The first gloss the built dictionary gives a word: the dictionary of the program on the
// generated data, as the main window loads it for a translation (Finnish to English unless the
// direction is given).
#pragma once

#include "core/engine.h"
#include "data/look_up.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <memory>
#include <string>

namespace ombrix::testing {

class BuiltGlosses {
  public:
    explicit BuiltGlosses(const char* mode = "Ombrix_SE") {
        Form_Activate(e);
        e.ModeString = mode;
        forms.Form1.Text1[0].Text = "talo";
        Label1_Click(e, 4);
    }
    /// The first gloss of `word` (Windows-1252, a word of the source language), or "" when the
    /// dictionary has none.
    std::string Gloss(const std::string& word) {
        e.LookupKey = word;
        e.TargetIndex = 0;
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        return e.WordFound > 0 ? e.TargetWords.get(e.TargetIndex) : "";
    }
    /// The entry key the last look-up found (the headword of its gloss).
    const std::string& EntryKey() const { return e.CurrentEntryKey; }

  private:
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

} // namespace ombrix::testing

// The program on the generated data, as the command line runs it: the main window started up
// once, then one translation per call through its Translate button.
#pragma once

#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <memory>
#include <string>

namespace ombrix::testing {

class BuiltProgram {
  public:
    /// How the program starts: as the command line does (the main window activated), or as the
    /// window program does (the main window loaded, then activated).
    enum class StartUp { AsCommandLine, AsWindow };
    explicit BuiltProgram(StartUp start = StartUp::AsCommandLine) {
        if (start == StartUp::AsWindow) Form_Load(e);
        Form_Activate(e);
    }
    /// `text` (Windows-1252) translated in the direction of `mode` ("Ombrix_SE", "Ombrix_ES"), in
    /// lower case.
    std::string Translate(const std::string& mode, const std::string& text) { return LCase(TranslateAsWritten(mode, text)); }
    /// The same translation with its capitals, as the window shows it.
    std::string TranslateAsWritten(const std::string& mode, const std::string& text) {
        e.ModeString = mode;
        forms.Form1.Text1[0].Text = text;
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        return forms.Form1.Text1[1].Text;
    }
    /// `text` translated from Finnish (`from_finnish`) or from English, with its capitals.
    std::string TranslateFrom(bool from_finnish, const std::string& text) {
        return TranslateAsWritten(from_finnish ? "Ombrix_SE" : "Ombrix_ES", text);
    }
    /// The Finnish `text` translated into English, in lower case.
    std::string TranslateFinnish(const std::string& text) { return Translate("Ombrix_SE", text); }
    /// The engine behind the window, for a test that watches it (a trace, the chain's watcher).
    Engine& Watched() { return e; }
    /// The source box as the last translation left it.
    std::string SourceBox() const { return forms.Form1.Text1[0].Text; }
    /// The folder of the user's own word pairs.
    const TempFolder& UserFolder() const { return user; }

  private:
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

} // namespace ombrix::testing

// Interface texts: the message blocks and help texts after the synonym part of the resource file.
#include "data/ui_texts.h"

#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/resource_lines.h"
#include "forms/runtime.h"
#include "rules/vocabulary.h"
#include "ui/forms.h"
#include "ui/ui_texts.h"

namespace ombrix {

namespace {

bool Is_Marker(const std::string& line, const char* marker) {
    return StartsWith(line, marker);
}

// Reads and drops lines up to and including the next line that begins with `marker`.
void Skip_Through(LineReader& in, const char* marker) {
    in.SkipThrough(marker);
}

// Message n of the block into slot n; the closing marker line lands in the slot after the last.
// Lines past the last slot are read and dropped so the blocks after it stay in step.
void Read_Messages(Engine& e, LineReader& in) {
    std::string line;
    for (int slot = 1; in.Next(line); ++slot) {
        e.Messages.set(slot, line);
        if (Is_Marker(line, "xxxxx")) return;
    }
}

void Read_Help(LineReader& in, std::string& help) {
    help.clear();
    std::string line;
    while (in.Next(line)) {
        if (Is_Marker(line, "xxxxx")) return;
        help += line;
        help += "\r\n";
    }
}

void Set_Captions(Engine& e, bool english) {
    auto& f = e.ui.Form1;
    auto msg = [&](int n) { return e.Messages.get(n); };
    f.Menu_Title[1].Caption = "&" + msg(1);
    f.Menu_Title[2].Caption = "&" + msg(2);
    f.Menu_Title[4].Caption = "&" + msg(24);
    f.Menu_1[1].Caption = msg(12);
    for (int k = 1; k <= 5; ++k)
        f.Menu_2[k].Caption = msg(16 + k);
    f.Menu_6[1].Caption = english ? "English > Finnish" : "Englanti > Suomi";
    f.Menu_6[2].Caption = english ? "Finnish > English" : "Suomi > Englanti";
    if (LettersAre(e, Direction::FinnishToEnglish)) {
        f.Menu_6[2].Checked = true;
        f.Menu_6[1].Checked = false;
    } else if (LettersAre(e, Direction::EnglishToFinnish)) {
        f.Menu_6[1].Checked = true;
        f.Menu_6[2].Checked = false;
    }
    // Each name names the language of the flag it stands beside: message 410 is Finnish, 414
    // English, in the words of the interface language.
    f.Label3[0].Caption = msg(410);
    f.Label3[1].Caption = msg(414);
    f.Combo1.ToolTipText = msg(195);
    for (int k = 0; k <= 8; ++k)
        f.Label1[k].Caption = UCase(msg(435 + k));
    // The titles of the windows that the buttons open, in the interface language; the English
    // titles are the windows' own.
    e.ui.Form3.Caption = english ? std::string(kHelpTitle) : msg(438);
    e.ui.Form13.Caption = english ? std::string(kDictionaryTitle) : msg(440);
    e.ui.Form2.Caption = english ? std::string(kEditorTitle) : msg(441);
}

} // namespace

void Load_UI_Texts(Engine& e) {
    e.Messages.reset(0, 1500);
    const bool english = e.ui.Form1.Image4[1].Visible;
    FileBytes bytes;
    const bool read = bytes.Read(e.rt.DataFolder() / "Ombrix.mph");
    if (!read) Add_Load_Error(e, Unreadable_File_Message(e, "resource file", "Ombrix.mph"));
    LineReader in(bytes.view());
    Skip_Through(in, "zzzzz");
    if (english) {
        Read_Messages(e, in);
        Skip_Through(in, "xxxxx");
    } else {
        Skip_Through(in, "xxxxx");
        Read_Messages(e, in);
    }
    Read_Help(in, e.HelpTextEnglish);
    Read_Help(in, e.HelpTextFinnish);
    Set_Captions(e, english);
    // At start-up the grammar tables load next, from the same file: they take these bytes.
    if (read && e.TablesLoaded == 0) e.ResourceFileBytes = std::move(bytes);
}

} // namespace ombrix

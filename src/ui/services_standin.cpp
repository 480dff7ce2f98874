// Stand-ins for the data subsystem's loaders: a few built-in messages, the bucket read from disk.
#include "ui/services_standin.h"

#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "ui/run_guard.h"

#include <sstream>

namespace ombrix {

namespace {

// Supplies the interface texts from a built-in table, steps the loading notices through their
// states and collects dictionary lines from disk. Load_UI_Texts fills the message slots first and
// then copies captions out of them, so a change of language shows only after another call. The
// dictionary bucket is built anew from the file on every call and handed over in a slot of the
// engine.
struct MessageText {
    int number;
    const char* english;
    const char* finnish;
};

// Finnish letters are single bytes, such as \xE4 for a-umlaut. A hex escape takes in all hex
// digits after it, so a text where one of the letters a to f follows needs its literal split
// there. Numbers must stay within the 0 to 1500 set up in Load_UI_Texts.
constexpr MessageText kMessages[] = {
    {1, "File", "Tiedosto"},
    {2, "Edit", "Muokkaa"},
    {12, "Exit", "Lopeta"},
    {17, "Cut", "Leikkaa"},
    {18, "Copy", "Kopioi"},
    {19, "Paste", "Liit\xE4"},
    {20, "-", "-"},
    {21, "Select all", "Valitse kaikki"},
    {24, "Source", "L\xE4hdekieli"},
    {70, "Do you want to exit Ombrix?", "Haluatko lopettaa Ombrixin?"},
    {71, "Empty one of the text boxes before translating.",
     "Tyhjenn\xE4 toinen tekstikentt\xE4 ennen k\xE4\xE4nt\xE4mist\xE4."},
    {77, "Noun", "Substantiivi"},
    {78, "Verb", "Verbi"},
    {79, "Adjective", "Adjektiivi"},
    {80, "Other", "Muu"},
    {82, "Stop the translation?", "Keskeytet\xE4\xE4nk\xF6 k\xE4\xE4nn\xF6s?"},
    {123, "Find next", "Etsi seuraava"},
    {124, "Replace", "Korvaa"},
    {125, "Replace all", "Korvaa kaikki"},
    {195, "Words that were not found", "Sanat, joita ei l\xF6ytynyt"},
    {410, "English", "englanti"},
    {414, "Finnish", "suomi"},
    {435, "Clear", "Tyhjenn\xE4"},
    {436, "Print", "Tulosta"},
    {437, "Find", "Etsi"},
    {438, "Help", "Ohje"},
    {439, "Translate", "K\xE4\xE4nn\xE4"},
    {440, "Dictionary", "Sanakirja"},
    {441, "Own database", "Oma sanasto"},
    {442, "Print", "Tulosta"},
    {443, "Clear", "Tyhjenn\xE4"},
};

} // namespace

void Load_UI_Texts(Engine& e) {
    const bool english = EnglishInterface(e);
    e.Messages.reset(0, 1500);
    for (const auto& m : kMessages)
        e.Messages[m.number] = english ? m.english : m.finnish;
    e.HelpTextEnglish = "Type or paste a text into one box and press Translate (Ctrl+T).\r\n"
                        "Ctrl+K switches the direction, Ctrl+D opens the dictionary.";
    e.HelpTextFinnish =
        "Kirjoita tai liit\xE4 teksti toiseen kentt\xE4\xE4n ja paina K\xE4\xE4nn\xE4 (Ctrl+T).\r\n"
        "Ctrl+K vaihtaa suunnan, Ctrl+D avaa sanakirjan.";
    auto& f = e.ui.Form1;
    f.Menu_Title[1].Caption = "&" + e.Messages[1];
    f.Menu_Title[2].Caption = "&" + e.Messages[2];
    f.Menu_Title[4].Caption = "&" + e.Messages[24];
    f.Menu_1[1].Caption = e.Messages[12];
    // Item 1 takes message 17 (Cut) and item 5 message 21 (Select all); item 4 gets the dash of
    // message 20.
    for (int k = 1; k <= 5; ++k)
        f.Menu_2[k].Caption = e.Messages[16 + k];
    f.Menu_6[1].Caption = english ? "English - Finnish" : "englanti - suomi";
    f.Menu_6[2].Caption = english ? "Finnish - English" : "suomi - englanti";
    f.Label3[1].Caption = e.Messages[410];
    f.Label3[0].Caption = e.Messages[414];
    f.Combo1.ToolTipText = e.Messages[195];
    for (int k = 0; k <= 8; ++k)
        f.Label1[k].Caption = UCase(e.Messages[435 + k]);
}

void Init_Word_Lists(Engine&) {}

void Load_Bilingual_Dictionaries(Engine& e) {
    auto& notices = e.ui.Form1.Text2;
    notices[1].Visible = false;
    notices[3].Visible = false;
    // Lets waiting events run while the notices are hidden, so other handlers may run in the
    // middle of this function.
    DoEvents(e);
    e.FinnishKeyIndex = "*";
    notices[1].Visible = true;
    notices[3].Visible = true;
    DoEvents(e);
    for (int k = 0; k <= 3; ++k)
        notices[k].Visible = false;
}

void Load_Dictionary_Bucket(Engine& e, std::string& Key) {
    // Any other mode reads the English file.
    const bool finnish = UCase(e.ModeString) == "OMBRIX_SE";
    std::string text;
    // A file that cannot be read leaves the text empty, which ends in "xxx" below.
    ReadWholeFile(e.rt.DataFolder() / (finnish ? "Finnish.db" : "English.db"), text);
    std::string bucket = "\n";
    std::istringstream in(text);
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        // getline cuts at the line feed only; a carriage return left here would double the one
        // added before the next line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first three bytes count, case included: Key "abcd" takes a line "abcx". A Key
        // shorter than three matches nothing.
        if (line.size() < 3 || line.compare(0, 3, Key, 0, 3) != 0) continue;
        bucket += "\r\n" + line;
        any = true;
    }
    // One matching line "abcx" gives "\n\r\nabcx\r", so each line has a carriage return on both
    // sides; "xxx" stands for no match.
    e.DictBucket[1] = any ? bucket + "\r" : "xxx";
}

} // namespace ombrix

// Stand-in until the driver is built: the text is copied through.
#include "driver/driver.h"

#include "core/engine.h"

namespace ombrix {

void Translate_Text(Engine& e) { e.TranslatedSentence = e.SourceText; }

void Write_Translation_To_Box(Engine& e) { e.ui.Form1.Text1[e.TargetBoxIndex].Text = e.TranslatedSentence; }

} // namespace ombrix

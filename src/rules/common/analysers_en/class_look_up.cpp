// The class-forced look-up: the noun, verb or adjective sense of an English word whose dictionary
// line offers several.
#include "rules/common/analysers_en/analysers_en.h"

#include "data/entries.h"
#include "rules/common/analysers_en/analyser_rules.h"

namespace ombrix {

namespace analysers_en {

bool Look_Up_Class_Sense(Engine& e, std::string& ClassTag) {
    // A word before "will" is a noun ("the fire will spread"); a faulting read counts as "will".
    if (holds([&] { return Src(e, e.SourceIndex + 2) == "will"; })) ClassTag = ":1";

    bool own_line = LookUp(e, 0);
    // A plural missing from the dictionary: its singular.
    if (EndsWith(e.LookupKey, "s") && !Found(e)) {
        own_line = LookUp(e, 1);
        if (Found(e)) e.PluralFlag = 1;
    }
    if (!Found(e)) return false;
    const int wanted = static_cast<int>(Val(Right(ClassTag, 1)));
    if (e.WordClass == wanted) return own_line;

    // The look-up chose another sense: give its slot up and read the wanted one from the line.
    Withdraw(e);
    // Only the hit's own line has the word's senses: after a user word pair the copy is an
    // earlier word's, and the wanted class gives nothing.
    if (!own_line) return false;
    if (InStr(e.EntryLineCopy, ClassTag) == 0) {
        if (ClassTag != ":1" || InStr(e.EntryLineCopy, ":2") == 0) return false;
    }
    e.WordFound = 0;
    e.EntryLineCopy = Replace(e.EntryLineCopy, ":2", ":1");
    const int semi = InStr(e.EntryLineCopy, ";");
    if (semi == 0) return false;
    e.CurrentEntryKey = Left(e.EntryLineCopy, semi - 1);
    e.EntryLineCopy = Right(e.DictionaryLine, Len(e.EntryLineCopy) - semi);
    e.SlotEntryLists.set(e.EntrySlotIndex, e.DictionaryLine);
    e.WordClass = wanted;
    std::string line;
    Get_Translation_By_Class(e, line, ClassTag);
    if (line.empty()) return false;
    // The sense takes the slot the look-up had written.
    e.WordFound = 1;
    e.TargetIndex += 1;
    SetTW(e, line);
    return true;
}

} // namespace analysers_en

void Look_Up_Word_Of_Class(Engine& e, std::string& ClassTag) {
    analysers_en::Look_Up_Class_Sense(e, ClassTag);
    clear_fault();
}

} // namespace ombrix

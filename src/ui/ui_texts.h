// The window texts that do not come from the message table.
#pragma once

#include <string_view>

namespace ombrix {

/// The placeholders of the left box at start-up.
inline constexpr std::string_view kPlaceholderFinnish = "Liit\xE4 tai kirjoita tekstinne t\xE4h\xE4n";
inline constexpr std::string_view kPlaceholderEnglish = "Type or paste your text here";
/// The loading notices.
inline constexpr std::string_view kLoadingFinnish = "TIETOKANNAN LATAAMINEN";
inline constexpr std::string_view kLoadingEnglish = "LOADING DATABASES";
/// The fixed notices under the loading notices.
inline constexpr std::string_view kLoadingNoteLeft = "Sanakirjoja luetaan muistiin.\r\nOdota hetki.";
inline constexpr std::string_view kLoadingNoteRight = "The dictionaries are being read.\r\nPlease wait.";
/// The English titles of the editor, help and dictionary windows.
inline constexpr std::string_view kEditorTitle = "User-databases";
inline constexpr std::string_view kHelpTitle = "Help";
inline constexpr std::string_view kDictionaryTitle = "Ombrix dictionary";
/// The synonym headings of the dictionary window.
inline constexpr std::string_view kSynonymHeadingEnglish = "Synonyms and antonyms";
inline constexpr std::string_view kSynonymHeadingFinnish = "Synonyymit ja antonyymit";

/// Texts of the refusals and failures that the message table has no number for: Finnish, English.
struct TwoLanguages {
    std::string_view finnish;
    std::string_view english;
};

/// Texts of the window that the interface messages carry, by number, with the program's own
/// text of each language for a resource file that gives none.
struct InterfaceText {
    int number;
    TwoLanguages own;
};
/// The second title line: it names both directions, as the title of a two-way dictionary does.
inline constexpr InterfaceText kSubtitle{
    412, {"suomi \x96 englanti \x96 suomi", "Finnish \x96 English \x96 Finnish"}};
/// The notice line of the bottom band.
inline constexpr InterfaceText kBottomNotice{
    411,
    {"Ombrix: s\xE4\xE4nt\xF6pohjainen k\xE4\xE4nn\xF6s suomen ja englannin v\xE4lill\xE4",
     "Ombrix: rule-based translation between Finnish and English"}};
/// The text in brackets in the main window's caption.
inline constexpr InterfaceText kCaptionText{413, {"Ombrix-k\xE4\xE4nt\xE4j\xE4", "Ombrix translator"}};
/// What the dictionary window shows for a word it cannot find.
inline constexpr InterfaceText kNotFound{198, {"Ei l\xF6ydy", "Not found"}};
/// The names of the find/replace window's two fields.
inline constexpr InterfaceText kFindLabel{126, {"Etsi:", "Find:"}};
inline constexpr InterfaceText kReplaceLabel{127, {"Korvaa t\xE4ll\xE4:", "Replace with:"}};
/// The word-pair editor's save button and the line that confirms a save (the pair follows it).
inline constexpr InterfaceText kSaveTip{196, {"Tallenna sanapari", "Save the word pair"}};
inline constexpr InterfaceText kSavedText{197, {"Tallennettu:", "Saved:"}};
/// The direction flags of the main window and the dictionary window.
inline constexpr InterfaceText kDirectionTip{201, {"Vaihda k\xE4\xE4nn\xF6ssuunta", "Switch the translation direction"}};
/// The dictionary window's search button.
inline constexpr InterfaceText kSearchTip{199, {"Hae sanakirjasta", "Look the word up"}};
/// A data folder that lacks files the program reads: the folder and the files follow it.
inline constexpr InterfaceText kMissingDataText{200,
                                                {"Ombrixin tarvitsemia tiedostoja puuttuu tietokansiosta",
                                                 "Files that Ombrix needs are missing from the data folder"}};
/// The faults of a data file, one text a kind: a file that cannot be read, one refused for its kind
/// or size, a bad line of a dictionary index (its number follows) and any other damage; the file
/// and its folder follow.
inline constexpr InterfaceText kUnreadableDataText{
    202, {"Ombrix ei voi lukea t\xE4t\xE4 tietotiedostoa:", "Ombrix cannot read this data file:"}};
inline constexpr InterfaceText kRefusedDataText{
    203,
    {"T\xE4m\xE4 tietotiedosto ei ole tavallinen enint\xE4\xE4n 1 Gt:n tiedosto, joten Ombrix ei lue "
     "sit\xE4:",
     "This data file is not a regular file of at most 1 GB, so Ombrix does not read it:"}};
inline constexpr InterfaceText kBadIndexLineText{
    204, {"Sanakirjan hakemisto on vioittunut rivill\xE4", "The dictionary index is damaged at line"}};
inline constexpr InterfaceText kDamagedDataText{
    205, {"T\xE4m\xE4 tietotiedosto on vioittunut:", "This data file is damaged:"}};

inline constexpr TwoLanguages kBusyText{
    "Ombrix k\xE4\xE4nt\xE4\xE4 tai lataa tietojaan. Yrit\xE4 uudelleen, kun se on valmis.",
    "Ombrix is translating or loading its data. Try again when it has finished."};
inline constexpr TwoLanguages kNoPrinterText{"Tulostinta ei l\xF6ytynyt: teksti\xE4 ei tulostettu.",
                                             "No printer is available: nothing was printed."};
inline constexpr TwoLanguages kEmptyWordText{"Sana puuttuu: kirjoita molemmat sanat.",
                                             "A word is missing: type both words."};
inline constexpr TwoLanguages kBadCharacterText{
    "Sana ei saa sis\xE4lt\xE4\xE4 rivinvaihtoa eik\xE4 merkkej\xE4 { ja }.",
    "A word must not hold a line break or the characters { and }."};
inline constexpr TwoLanguages kCodePageText{"Sanassa on merkki, jota sanatiedosto ei voi tallentaa.",
                                            "A word holds a character that the word-pair file cannot store."};
/// Put into the output where a translation was stopped; the text after it is not translated.
inline constexpr TwoLanguages kStoppedText{"[K\xE4\xE4nn\xF6s keskeytettiin t\xE4h\xE4n.]",
                                           "[The translation was stopped here.]"};
inline constexpr TwoLanguages kSaveFailedText{"Sanaparin tallennus ep\xE4onnistui: ",
                                              "The word pair could not be saved: "};

} // namespace ombrix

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
/// The second title line and the notice line of the bottom band. The title line is fixed, so it
/// names both directions, as the title of a two-way dictionary does.
inline constexpr std::string_view kSubtitle = "suomi \x96 englanti \x96 suomi";
inline constexpr std::string_view kBottomNotice =
    "Ombrix: rule-based translation between Finnish and English";
/// The text in brackets in the main window's caption.
inline constexpr std::string_view kCaptionText = "Ombrix translator";
/// The English titles of the editor, help and dictionary windows.
inline constexpr std::string_view kEditorTitle = "User-databases";
inline constexpr std::string_view kHelpTitle = "Help";
inline constexpr std::string_view kDictionaryTitle = "Ombrix dictionary";
/// The synonym headings of the dictionary window.
inline constexpr std::string_view kSynonymHeadingEnglish = "Synonyms and antonyms";
inline constexpr std::string_view kSynonymHeadingFinnish = "Synonyymit ja antonyymit";
/// What the dictionary window shows for a word it cannot find, in every interface language.
inline constexpr std::string_view kNotFound = "Ei l\xF6ydy";

/// Texts of the refusals and failures that the message table has no number for: Finnish, English.
struct TwoLanguages {
    std::string_view finnish;
    std::string_view english;
};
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

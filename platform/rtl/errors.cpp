/*
 * Builds the message for a runtime error by picking a row of a fixed table by error code, a column
 * by the current language, and putting the subject in place of the "%". The language is one
 * setting shared by the whole process and is read anew for each text, so a change leaves strings
 * already returned as they were.
 */
#include "platform/rtl/errors.h"

#include <array>

namespace rtl {

namespace {

MessageLanguage g_language = MessageLanguage::German;

struct Texts {
    // A hex escape takes in every hex digit after it, so a literal is split where the next letter
    // is one, as in "\xE4" "digt".
    const char* german;  // code page 1252, "%" marks the subject
    const char* english;
};

// In the order of RtlError.
constexpr std::array<Texts, 17> kTexts{{
    {"Datei nicht gefunden: %", "File not found: %"},
    {"Datei kann nicht geschrieben werden: %", "File not written: %"},
    {"Die Datei ist unvollst\xE4ndig (Lesen \xFC" "ber das Dateiende hinaus): %",
     "Read beyond end of file: %"},
    {"Die Datei ist besch\xE4" "digt oder hat ein anderes Format: %", "The file is damaged or of another kind: %"},
    {"Pfad nicht gefunden: %", "Path not found: %"},
    {"'%' ist kein g\xFCltiger ganzzahliger Wert", "'%' is not a valid integer value"},
    {"'%' ist kein g\xFCltiger Gleitkommawert", "'%' is not a valid floating point value"},
    {"'%' ist kein g\xFCltiges Datum", "'%' is not a valid date"},
    {"Die Datei \"%\" kann nicht gelesen werden", "Cannot read file \"%\""},
    {"Die Datei \"%\" kann nicht erstellt werden", "Cannot create file \"%\""},
    {"Ung\xFCltiges Argument f\xFCr Datumscodierung", "Invalid argument to date encode"},
    {"Ung\xFCltiges Argument f\xFCr Zeitcodierung", "Invalid argument to time encode"},
    {"Ung\xFCltiges Dateidatum %", "Invalid file date %"},
    {"Format '%' ung\xFCltig oder nicht vereinbar mit dem Argument",
     "Format '%' invalid or incompatible with argument"},
    {"Kein Argument f\xFCr Format '%'", "No argument for format '%'"},
    {"Listenindex \xFC" "berschreitet das Maximum (%)", "List index out of bounds (%)"},
    {"Unbekannter Fehler", "Unknown error"},
}};

} // namespace

void SetMessageLanguage(MessageLanguage language) {
    g_language = language;
}

MessageLanguage CurrentMessageLanguage() {
    return g_language;
}

std::string ErrorText(RtlError error, std::string_view subject) {
    // The code is the index, unchecked: a new enumerator needs its row at the same position.
    const Texts& t = kTexts[static_cast<std::size_t>(error)];
    const std::string_view text = g_language == MessageLanguage::English ? t.english : t.german;
    std::string result;
    const std::size_t at = text.find('%');
    // Without this return, npos + 1 would wrap to 0 and the text would appear twice.
    if (at == std::string_view::npos) return std::string(text);
    result.reserve(text.size() + subject.size());
    // Only the first "%" of the template is replaced, and one inside the subject stays:
    // NotAnInteger with "5%" gives "'5%' is not a valid integer value".
    result.append(text.substr(0, at)).append(subject).append(text.substr(at + 1));
    return result;
}

} // namespace rtl

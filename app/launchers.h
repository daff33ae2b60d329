// Documents and tools installed beside Ofenix: the remote-support tool, the DIN 18160 slides
// (in their viewer or as PDF), the data-entry and order forms and the service document.
// Each checks its file first and hands it to the shell as a file argument, never as a
// command line; a missing file or a failed start is reported with its numbered message.
#pragma once

#include <string>

namespace ofenix {

// Asks before the first start of the slides of the run; cleared by a successful start.
extern bool FolienErsterStart;
extern bool FolienPdfErsterStart;

bool f_FernwartungVorhanden();
bool f_Din18160FolienVorhanden();
bool f_Din18160PdfVorhanden();

bool f_FernwartungStarten();
bool f_Din18160FolienZeigen();
bool f_Din18160PdfZeigen();
// Form name "EFB1" or "EFB2": the form of the user's language, else the German one.
bool f_DatenerfassungZeigen(const std::string& formular);
// A name with "XXX": the user's language code, else "EUR1" or "EUR2" by the language.
bool f_BestellformularZeigen(const std::string& name);
bool f_ServiceDokumentZeigen();
bool f_DokumentOeffnen(const std::string& datei, const std::string& titel, const std::string& text);

// The language code of the user (number 1 is "DEU").
std::string f_BenutzerSprachCode();

} // namespace ofenix

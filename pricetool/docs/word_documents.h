// The word-processor documents of the open project: offers, bill of quantities, order
// confirmation, delivery note, invoice, credit note, letter, order to the manufacturer and
// the cross-section result. Each is made from one of the two templates of the program
// folder: placeholders such as "{_SUM}" are replaced, or used as anchors from which the
// build moves through the template's tables cell by cell. The finished document is an RTF
// file named with the kind's prefix, the project name and ".doc" in the project's folder,
// and is handed to the desktop's opener.
#pragma once

#include "pricetool/docs/project_view.h"

#include "platform/rtl/types.h"

#include <functional>
#include <string>
#include <string_view>

namespace office {
class TWordApplication;
class TWordDocument;
} // namespace office

namespace tarifo {

class TForm1;

// Values of DruckArt.
inline constexpr int kDruckLV = 3;
inline constexpr int kDruckAuftrag = 4;
inline constexpr int kDruckLieferschein = 5;
inline constexpr int kDruckRechnung = 6;
inline constexpr int kDruckGutschrift = 61;
inline constexpr int kDruckBrief = 7;
inline constexpr int kDruckBestellung = 8;
inline constexpr int kDruckQuerschnitt = 10;
inline constexpr int kDruckKomplettAngebot = 11;
inline constexpr int kDruckKurzAngebot = 12;

inline constexpr const char* kVorlageLV = "_WORD_KLK.doc";      // bill of quantities, delivery note
inline constexpr const char* kVorlagePreise = "_LV_WORD_KLK.doc"; // every other kind
inline constexpr const char* kRechnungsZaehler = "rechnr.dat";
inline constexpr const char* kErsteRechnungsNummer = "300585"; // the counter of a new installation

// The file-name prefix of a kind ("AN-" for both offers); empty for an unknown kind.
std::string DokumentPraefix(int druckArt);
// Prefix, the project file's name without folder and with ".doc" for its extension.
std::string DokumentName(int druckArt, const std::string& projektDatei);
// The template of a kind that can be produced; empty for any other.
std::string DokumentVorlage(int druckArt);

// The manufacturer, recipient of an order.
struct THersteller {
    std::string Name;
    std::string Telefon;
    std::string Telefax;
};

// Everything a build reads, taken from the main window and the settings file in one step;
// texts in the program's code page.
struct TDokumentAngaben {
    int DruckArt = 0;
    TProjektSicht Projekt;
    std::string ProjektOrdner; // with its trailing delimiter
    std::string DokumentDatei; // name without folder

    // [USER] of the settings file.
    std::string Name1, Name2, Strasse, Ort, Telefon, Telefax, Mobil;
    std::string Mwst;
    std::string Adm = "0";
    std::string Kundennr;
    std::string Logo = "0";
    bool Briefkopf = false;
    bool LvText = false;
    bool VaroIntern = false;
    bool Lumetra = false;      // [GENERAL] LUMETRA
    bool Skizzendruck = false; // [User] Skizzendruck
    bool ZweiterHersteller = false;
    std::string ProjektPfadMivo; // [PATH] projektpathmivo, with its trailing delimiter

    // The kind's title as shown (translated) and the captions of the project-data dialog.
    std::string Titel;
    std::string BeschriftungText1 = "Text 1";
    std::string BeschriftungText2 = "Text 2";
    std::string BeschriftungKundennr = "Kundennr.";
    // The translated warning of a missing logo file and the start of the message of a
    // number that is none.
    std::string MeldungLogoFehlt;
    std::string MeldungKeineZahl = "Keine g\xFCltige Zahl:";

    bool QBEinfuegen = false;
    bool NormErfuellt = false;
    bool KonditionenAn = false;
    bool LZAktiv = false; // the project's surcharge total is above 0
    bool LZDruck = true;  // the surcharge note is allowed
    std::string LzText;   // the surcharge total as the main window shows it

    rtl::TDateTime Heute = 0;
    rtl::TDateTime Zahlungsziel = 0;
    THersteller Hersteller;
};

// The main window's project and settings for a document of the kind. Raises what reading
// the system table or settings raises.
TDokumentAngaben DokumentAngabenLesen(TForm1& form, int druckArt);

// What a build asks of the user while it runs.
struct TDokumentRueckfragen {
    // A warning; the build goes on.
    std::function<void(const std::string& text)> Warnung;
};

// Builds the document in a new document of word from the kind's template and saves it
// under ProjektOrdner + DokumentDatei (saved at once and again at the end). Errors of a
// file, a table or a number raise and leave the document as far as it got.
office::TWordDocument& DokumentErzeugen(office::TWordApplication& word, const TDokumentAngaben& angaben,
                                        const TDokumentRueckfragen& rueckfragen);

// The title line of the document (`DokumentTitel`).
std::string DokumentTitel(const TDokumentAngaben& angaben);

// The main window's command `TForm1.DruckWord` for the kind: the document is built, saved
// in the project's folder and shown. With a project open and the first section in use;
// an existing document of the same name is replaced only after the user agrees (except
// "AN-Muster.doc"). vorDemBau runs once the questions are answered, right before the
// build; false stops the command. nachDemSpeichern runs once the finished document is
// saved. Both may raise, which ends the command.
void DruckWord(TForm1& form, int druckArt, const std::function<bool(TDokumentAngaben&)>& vorDemBau = nullptr,
               const std::function<void(const TDokumentAngaben&)>& nachDemSpeichern = nullptr);

// `TForm1.AnzeigenWord`: the stored document of the kind opened with the desktop's opener;
// a missing one is reported with its path.
void AnzeigenWord(TForm1& form, int druckArt);

} // namespace tarifo

// The hand-off of a section to the flue-gas calculation Ofenix: the request written into
// the interface file that both programs share, the sweep address that zazez hands over,
// Ofenix's answer read back into a chimney (system code, height, nominal width), the copy
// of the answered file beside the project (".erg") and the cross-section page built from
// it. Both programs read yes/no values without regard to case and numbers with either
// decimal separator.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pricetool/main/section_record.h"
#include "pricetool/main/settings_file.h"

#include "tools/zazez/core/address_record.h"

namespace win {
class TCustomIniFile;
}

namespace tarifo {

// zazez's hand-over file in the program folder.
inline constexpr const char* kZazezDatei = "Dat4705.dat";
// The first record of the hand-over file; EInOutError when it is missing or shorter.
zazez::TZazezAdresse ZazezAdresseLesen(const std::string& datei);

// The interface file: the registry value "VaroMivo" of the price tool's key, resolved on
// disk; empty when the key or the value is missing.
std::string SchnittstellenPfad();
// One key of the interface file; empty when missing.
std::string SchnittstelleLesen(const std::string& datei, const std::string& sektion,
                               const std::string& schluessel);
void SchnittstelleSchreiben(const std::string& datei, const std::string& sektion,
                            const std::string& schluessel, const std::string& wert);

// The Ofenix project file: the folder [PATH] projektpathmivo (a separator added when it
// has none) and the project file's name with ".ofp".
std::string OfenixProjektdatei(const std::string& projektpathmivo, const std::string& projektDatei);

// Removes the result sections an earlier run left, so that only this run's answer is read.
void ErgebnisseLoeschen(const std::string& datei);
// Writes the request key by key: [Interface], [Projekt], [EMPF] from text lines of record
// 1 (or from the sweep address when one is given) and [Standort]. Returns the texts
// Ofenix cannot take whole: it reads a value only up to a "//" or "   |".
std::vector<std::string> AnfrageSchreiben(const std::string& datei, const TAbschnittSatz& satz1,
                                          const std::string& projektdatei, bool tessy,
                                          const zazez::TZazezAdresse* feger);
// Ofenix wrote its result into the file.
bool OfenixHatGeantwortet(const std::string& datei);

// What Ofenix's answer gives the chimney.
struct TOfenixErgebnis {
    bool Positiv = false;
    std::string Code = "99";
    std::string Hoehe; // "%2.2f" of the height
    std::string Dn;    // the nominal-width text; "99" when the width is not offered
    // The width from the diameter, proposed when the width has to be asked for.
    std::string DnVorschlag;
    // The plain messages, in their order.
    std::vector<std::string> Meldungen;
};
// abschnittDn: the width text of the section handed over, used when Ofenix wrote no
// diameter.
TOfenixErgebnis ErgebnisAuswerten(const win::TCustomIniFile& ini, const std::string& abschnittDn = {});

// What the stored calculation gives the system-picture window.
struct TSystemBildDaten {
    bool Positiv = false;
    bool AmGebaeude = false;
    bool Kaskade = false;
    std::string FA;
    int Anschluesse = 0;
};
TSystemBildDaten ErgKopieAuswerten(const win::TCustomIniFile& ini);

// The cross-section page "QB.htm": sender, logo, customer, date, the text printout of the
// calculation and the system picture. Texts are escaped for the page.
struct TQBSeite {
    TAnwenderdaten Absender;
    std::string ProgrammPfad;
    std::string Zeitpunkt;
    rtl::Array<std::string, 1, kZeilenAnzahl> Kunde; // text lines of record 1
    std::vector<std::string> Ausdruck;
};
std::string QBSeiteSchreiben(const TQBSeite& seite);
// The logo file of the user's logo entry; empty for "no logo" or no entry.
std::string LogoDatei(int eintrag);

// What the hand-off uses of the configurators, the identification plate and the
// documents. Each is installed by the part that provides it; an empty one is left out.
struct TUebergabeDienste {
    // TForm_Schild shown modally; it reads the classification from the interface file.
    // dn: the width text the take-over settled on, shown when Ofenix gave no diameter.
    std::function<void(const std::string& dn)> SchildZeigen;
    // `TForm1.SchornErstellenClick` with system code, length and width; false when the
    // configurator was cancelled.
    std::function<bool(const std::string& code, const std::string& laenge, const std::string& dn)>
        SchornsteinErstellen;
    // TForm10_5: clears the preset of a flexible flue.
    std::function<void()> FlexVorgabeLoeschen;
    // TForm34, kept hidden: in or at the building, cascade, connections; mitListe also sets
    // the list text of the connection count.
    std::function<void(const TSystemBildDaten& daten, bool mitListe)> SystemBildFuellen;
    // The word-processor document of the stored calculation (document kind 10, "QB-").
    std::function<void()> QBDruckWord;
};

TUebergabeDienste& UebergabeDienste();
void UebergabeDiensteLeeren();

// Joins the hand-off to the main window: the section commands' hand-off, the waiting for
// started programs with its window, and the start information and result windows.
void UebergabeAnmelden();

} // namespace tarifo

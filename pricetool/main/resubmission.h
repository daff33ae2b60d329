// The resubmission list ("Wiedervorlage"): projects put on a follow-up list with a due
// day and a remark, kept in "WV.DAT" of the program folder (records of 1552 bytes, sorted
// by the due day before every view and printout), and the window TForm33 that shows the
// due or all entries, deletes one, prints the list and opens a project.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/types.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"

namespace tarifo {

inline constexpr std::size_t kWiedervorlageSatzGroesse = 1552;
inline constexpr const char* kWVDatei = "WV.DAT";
inline constexpr const char* kWV2Datei = "WV2.DAT";
inline constexpr const char* kWVDruckDatei = "wv.txt";
inline constexpr std::size_t kWVBemerkungLaenge = 254;

struct TWiedervorlageSatz {
    std::string Kunde;        // string[254]
    std::string BV;           // string[254], the building project
    std::string System;       // string[254]
    std::string DN;           // string[254]
    std::string Bemerkung;    // string[254]
    std::string Projektdatei; // string[254], without folder
    rtl::TDateTime Bearbeitet = 0;
    rtl::TDateTime Vorlage = 0;

    bool operator==(const TWiedervorlageSatz&) const = default;
};

std::string WiedervorlageSatzSchreiben(const TWiedervorlageSatz& satz);
TWiedervorlageSatz WiedervorlageSatzLesen(std::string_view record);
std::vector<TWiedervorlageSatz> WiedervorlageLesen(const std::string& datei);
void WiedervorlageSchreiben(const std::string& datei, const std::vector<TWiedervorlageSatz>& saetze);

// Sorts the file in place by the due day.
void WVSortieren(const std::string& datei);

// "dd.mm.yyyy": the date of a text of 10 characters whose day, month and year form one;
// false for any other text.
bool DatumTTMMJJJJ(const std::string& text, rtl::TDateTime& datum);

// The project files an entry's file name may mean: the file in the current project folder
// when it is there; otherwise every file of that name in the projects folder and its
// sub-folders (an entry keeps the name only, so a project saved in a sub-folder is found
// there). Empty when none is found; more than one when the name alone does not tell.
std::vector<std::string> WiedervorlageProjektSuchen(const std::string& projektPfad, const std::string& projekteOrdner,
                                                    const std::string& projektdatei);

// The printout of the list, one line per entry in file order.
std::string WiedervorlageDruckText(const std::vector<TWiedervorlageSatz>& saetze);

class TForm33 : public vcl::TForm {
  public:
    explicit TForm33(vcl::TComponent* AOwner);

    // The program folder the list lies in, with its trailing delimiter.
    std::string Ordner;
    // Set when the window was closed with "Projekt öffnen".
    bool Oeffnen = false;

    // Gives the window the texts of the program's language.
    void FormCreate();
    // The grid laid out and the due entries shown, when the list exists.
    void FormActivate();
    void Zeigeclick();
    void OhneFilterClick();
    void Pos_loeschenClick();
    void ProjektAnzeigeClick();
    void DruckClick();
    void EndeClick();
    // The project file named in the current row; empty when the row shows no entry.
    std::string GewaehlteDatei() const;

    vcl::TStringGrid* StringGrid1 = nullptr;
    vcl::TButton* AlleButton = nullptr;
    vcl::TButton* AktuelleButton = nullptr;
    vcl::TButton* LoeschenButton = nullptr;
    vcl::TButton* OeffnenButton = nullptr;
    vcl::TButton* DruckButton = nullptr;
    vcl::TButton* SchliessenButton = nullptr;

  private:
    std::string Datei() const { return Ordner + kWVDatei; }
    // The entries (all, or the due ones) in the grid below its two title rows.
    void Fuellen(bool nurFaellige);
    void AnzahlZeigen(int anzahl);
};

// The program's resubmission window (created when it is not).
TForm33* Form33();

} // namespace tarifo

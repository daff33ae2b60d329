// The input field of every data page: the field engine bound to one value record, with a
// caption label on its left and a unit label on its right. Every data window owns a pool
// of these, created with the window; the layout kit configures and places them.
#pragma once

#include "platform/rtl/array.h"
#include "platform/vcl/stdctrls.h"
#include "ui/framework/callback.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/value_ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ofenix {

class TMV;
class TzqForm;

// The caption label of a field.
class TMVName : public vcl::TLabel {
  public:
    TMVName(vcl::TComponent* owner, TMV* feld);
    // Never placed by alignment: the layout kit places it.
    void RequestAlign() override {}
    void Click() override;
    void DblClick() override;
    TMV* Feld;
};

// The unit label of a field.
class TMVEinh : public vcl::TLabel {
  public:
    TMVEinh(vcl::TComponent* owner, TMV* feld);
    void RequestAlign() override {}
    void Click() override;
    void DblClick() override;
    TMV* Feld;
};

class TMV : public TzqMultiEdit {
  public:
    // The labels are owned by the window and sit on it.
    explicit TMV(vcl::TForm* owner);

    void Betreten() override;
    void Ausloesen() override;
    void AuswahlUebernehmen(TzqMultiEditItem* eintrag) override;
    void AuswahlMarkiert(TzqMultiEditItem* eintrag) override;
    void Geaendert() override;
    void TasteRunter(std::uint16_t& taste, vcl::TShiftState shift) override;
    void ListeFuellen() override;
    void MausDarueber() override;
    void Aktiviert() override;
    bool DarfAufklappen() override;

    // ---- the labels -----------------------------------------------------------------
    void NameSetzen(int links, int oben, int breite);
    void EinheitSetzen(int links, int oben, int breite, const std::string& text);
    bool NameZeigen() const;
    void NameZeigenSetzen(bool zeigen);
    bool EinheitZeigen() const;
    void EinheitZeigenSetzen(bool zeigen);
    // Switches the hints of both labels on or off together.
    void HinweiseZeigen(bool zeigen);

    // ---- data -----------------------------------------------------------------------
    TWertRef Daten;
    std::uint8_t Einheitsgruppe = 0;
    std::uint8_t EinheitVariante = 1;
    TMVName* Name = nullptr;
    TMVEinh* Einh = nullptr;
    // The kind letter the page asked for is the engine's `Feldart()`.
    std::int32_t Zeile = 0;
    std::int32_t Spalte = 0;
    // Requested height: -1 one row, 0 to the bottom of the window, else pixels. Hides the
    // engine's pixel height, which is `TzqMultiEdit::Hoehe`.
    std::int32_t Hoehe = -1;
    std::string PosCode;
    std::string Bezeichnung;
    TRealWert* Daten2 = nullptr;
    double EmpfMin = 0;
    double EmpfMax = 0;
    double Min = 0;
    double Max = 0;
    // The field's help-text numbers.
    std::array<std::int32_t, 10> Werte{};
    // Catalogue list numbers of the selection list in search order.
    std::array<std::int32_t, 26> Listen{};
    TRueckruf BeiAenderung;
    TRueckruf ListenRueckruf;
    bool FensterKnopf = false;
    bool NachRueckrufOeffnen = false;
    TRueckruf F5Aktion;
    std::string F5Text;
    std::string Text2;
    std::int32_t Wert2 = 0;
    TRueckruf BeiAusloesen;
    std::uint8_t Seite = 0;
    std::int32_t SeitenArg1 = -1;
    std::int32_t SeitenArg2 = -1;
    std::int32_t SeitenArg3 = -1;
    TWertRef SeitenDaten;
    std::string FeldText;
    std::int32_t FeldNr = 0;
    std::string Filter;
    // When set, the list offers only the codes it accepts; a page whose model allows a set of
    // codes that no filter column expresses sets it after placing the field.
    std::function<bool(double)> NurAnbieten;
    // The field chooses what a page shows, not project data: a change rebuilds the page but
    // leaves the project unmodified. Set by the page after placing the field.
    bool NurAnsicht = false;
    bool FeldSichtbar = false;
    // Records that receive the columns of a chosen catalogue line, in column order.
    rtl::Array<TWertRef, 0, 100> Verknuepfungen{};
    std::string Bild;
    std::uint8_t Option1 = 0;
    std::uint8_t Option2 = 0;
    bool ListeFuellenMerker = false;
    std::int32_t Zustand = 0;
    bool NameSichtbar = false;
    bool EinheitSichtbar = false;
    bool Gesperrt = false;
    bool DarfAufklappenMerker = true;
    bool HatLoeschen = false;
    bool HatAndere = false;

  protected:
    void EingabeFehlerMelden() override;
    void TasteGedrueckt(char& key) override;

  private:
    TzqForm* Fenster() const;
};

// The text begins with the bold mark "[@F+]" (in any letter case).
bool f_BeginntFett(const std::string& text);
// The caption text: "[@F+]" in front makes it bold in the bold page-text colour.
void P_FeldBezeichnungSetzen(TMV& feld, const std::string& bezeichnung);
// A caption wider than what of its room (pixels `links` to `rechts`) the window shows goes on
// two lines; true when it did.
bool P_FeldBezeichnungUmbrechen(TMV& feld, int links, int rechts);
// The text the caption label shows.
std::string P_FeldText(const TMV& feld);
// Binds the record and shows its value, text, unit symbol and state.
void P_FeldDatenBinden(TMV& feld, const TWertRef& daten);
// Writes the display unit 1..3 into the bound number record (and `Daten2`) and rebuilds
// the page.
void P_EinheitVarianteSetzen(TMV& feld, std::uint8_t einheit);
bool f_EinheitWechselbar(const TMV& feld);
// Read only, or a long operation runs: the field neither commits nor reacts.
bool f_FeldGesperrt(const TMV& feld);
// Commits the current field, then makes this one current.
void P_FeldBetreten(TMV& feld);
// The field a control (or a menu item) belongs to, by its owners; nullptr up to a window.
TMV* f_FeldVonKomponente(vcl::TComponent* komponente);
// The first used field of the current window bound to the record; nullptr for none.
TMV* f_FeldZuDaten(const TWertRef& daten);

// Makes the windows fill their field pools with value fields and lets the base window act
// on them.
void P_WertFelderInstallieren();

} // namespace ofenix

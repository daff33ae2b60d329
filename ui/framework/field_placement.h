// Placing input fields: the position codes that give the widths of caption, value control
// and unit, the one core routine that takes the next value field from the window's pool,
// binds and lays it out, and the field builders of the pages. A page is rebuilt after every
// committed change, so a field whose settings did not change keeps its layout.
#pragma once

#include "model/value_records.h"
#include "ui/framework/callback.h"
#include "ui/framework/value_ref.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace ofenix {

class TzqForm;

// A text record the data model never sets: catalogue columns a page does not want go here,
// and the empty text row is bound to it.
extern TString LeerText;

// A list handed to a field builder, as a literal or as an array; places it lacks are 0.
template <typename T> class TOffeneListe {
  public:
    TOffeneListe() = default;
    TOffeneListe(std::initializer_list<T> l) : werte_(l.begin(), l.size()) {}
    TOffeneListe(std::span<const T> s) : werte_(s) {}
    std::span<const T> Werte() const { return werte_; }

  private:
    std::span<const T> werte_;
};
using TGanzzahlen = TOffeneListe<std::int32_t>;
using TVerknuepfungen = TOffeneListe<TWertRef>;

// Width in pixels of the first part of a position code, which is removed with its ".".
// `restSpalten` is what "X" fills: the grid columns from the value column to the right edge.
std::int32_t P_PositionsCode(std::string& code, std::int32_t restSpalten);

// Everything a builder hands to `P_SetzeFeld`; the members fill the field's settings of the
// same meaning.
struct TFeldVorgaben {
    std::int32_t Spalte = 0;
    std::int32_t Hoehe = -1;
    std::string PosCode;
    std::string Bezeichnung;
    TWertRef Daten;
    TRealWert* Daten2 = nullptr;
    double EmpfMin = 0;
    double EmpfMax = 0;
    double Min = 0;
    double Max = 0;
    TGanzzahlen Werte;
    TGanzzahlen Listen;
    TRueckruf BeiAenderung;
    TRueckruf ListenRueckruf;
    bool FensterKnopf = false;
    // Stored inverted as `NachRueckrufOeffnen`.
    bool GeschlossenNachRueckruf = false;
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
    bool Sichtbar = true;
    TVerknuepfungen Verknuepfungen;
    std::string Bild;
    std::uint8_t Option1 = 0;
    std::uint8_t Option2 = 0;
};

// Places the next field of the window's pool and advances the row: one row for a height
// below 0, else the height + 8, also when no field is placed.
void P_SetzeFeld(TzqForm* form, char art, std::int32_t& zeile, const TFeldVorgaben& v);

// Marks the window's fields on the selection as a view choice (which face, table or result to
// show): choosing in them rebuilds the page but leaves the project unmodified.
void P_AlsAnsicht(TzqForm* form, TAuswahl* wahl);

// ---- field builders ---------------------------------------------------------------------

void P_AuswahlFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                   const std::string& bezeichnung, TAuswahl* daten, std::int32_t min, std::int32_t max,
                   TGanzzahlen werte, TGanzzahlen listen, const TRueckruf& beiAenderung,
                   const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion, const std::string& f5Text,
                   const std::string& text2, std::int32_t wert2, const std::string& filter, bool sichtbar,
                   TVerknuepfungen verknuepfungen, std::int32_t feldNr, bool geschlossenNachRueckruf);
void P_AuswahlFeldEinfach(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                          const std::string& bezeichnung, TAuswahl* daten, TGanzzahlen werte,
                          const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, bool fensterKnopf,
                          const TRueckruf& f5Aktion, const std::string& f5Text, const std::string& text2,
                          std::int32_t wert2, const std::string& filter, bool sichtbar,
                          TVerknuepfungen verknuepfungen, std::int32_t feldNr);
void P_DatumsFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                  const std::string& bezeichnung, TAuswahl* daten, TGanzzahlen werte,
                  const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, bool fensterKnopf,
                  const TRueckruf& f5Aktion, const std::string& f5Text, const std::string& text2,
                  std::int32_t wert2, const std::string& filter, bool sichtbar,
                  TVerknuepfungen verknuepfungen, std::int32_t feldNr);
void P_ListenFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t hoehe,
                  const std::string& posCode, const std::string& bezeichnung, TAuswahl* daten,
                  TGanzzahlen werte, TGanzzahlen listen, const TRueckruf& beiAenderung,
                  const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion, const std::string& f5Text,
                  const std::string& text2, std::int32_t wert2, const TRueckruf& beiAusloesen,
                  const std::string& filter, bool sichtbar, TVerknuepfungen verknuepfungen,
                  std::uint8_t option1, std::uint8_t option2, std::int32_t feldNr);
// The check text holds the off part and the on part separated by "~": the field shows the
// part before "~" when the record's number is 1, else the part after it.
void P_CheckFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                 const std::string& bezeichnung, TCheckWert* daten, TGanzzahlen werte,
                 const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion,
                 const std::string& f5Text, const std::string& text2, std::int32_t wert2,
                 const std::string& checkText, bool sichtbar, std::int32_t feldNr);
void P_ZahlFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                const std::string& bezeichnung, TRealWert* daten, double empfMin, double empfMax, double min,
                double max, TGanzzahlen werte, TGanzzahlen listen, const TRueckruf& beiAenderung,
                const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion, const std::string& f5Text,
                const std::string& text2, std::int32_t wert2, const std::string& filter, bool sichtbar,
                TVerknuepfungen verknuepfungen, std::int32_t feldNr, bool fensterKnopf);
void P_ZahlFeld2(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                 const std::string& bezeichnung, TRealWert* daten, TRealWert* daten2, double empfMin,
                 double empfMax, double min, double max, TGanzzahlen werte, TGanzzahlen listen,
                 const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion,
                 const std::string& f5Text, const std::string& text2, std::int32_t wert2,
                 const std::string& filter, bool sichtbar, TVerknuepfungen verknuepfungen,
                 std::int32_t feldNr);
void P_TextFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                const std::string& bezeichnung, TString* daten, TGanzzahlen werte,
                const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, const TRueckruf& f5Aktion,
                const std::string& f5Text, const std::string& text2, std::int32_t wert2, bool sichtbar,
                std::int32_t feldNr);
void P_FunktionsZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                      const std::string& bezeichnung, TGanzzahlen werte, const TRueckruf& beiAenderung,
                      const TRueckruf& listenRueckruf, std::uint8_t seite, std::int32_t seitenArg1,
                      std::int32_t seitenArg2, std::int32_t seitenArg3, const TWertRef& seitenDaten,
                      const std::string& text, bool sichtbar, std::int32_t feldNr);
void P_FunktionsZeileMitButton(TzqForm* form, std::int32_t& zeile, std::int32_t spalte,
                               const std::string& posCode, const std::string& bezeichnung, TGanzzahlen werte,
                               const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf,
                               const TRueckruf& f5Aktion, const std::string& f5Text, const std::string& text2,
                               std::uint8_t seite, const TWertRef& seitenDaten, const std::string& text,
                               bool sichtbar, std::int32_t feldNr, bool geschlossenNachRueckruf);
void P_ElementFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& posCode,
                   const std::string& bezeichnung, TE2BVar* daten, TGanzzahlen werte,
                   const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, std::uint8_t seite,
                   bool sichtbar, std::int32_t feldNr, const std::string& text);
void P_NotizFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t hoehe,
                 const std::string& posCode, const std::string& bezeichnung, TNotiz* daten, TGanzzahlen werte,
                 const TRueckruf& beiAenderung, const TRueckruf& listenRueckruf, bool sichtbar,
                 std::uint8_t option1, std::uint8_t option2, std::int32_t feldNr);
void P_ButtonFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, std::int32_t hoehe,
                  const std::string& posCode, const std::string& bezeichnung, TGanzzahlen werte,
                  const TRueckruf& beiAusloesen, std::uint8_t seite, const std::string& bild,
                  const std::string& text, bool sichtbar, std::int32_t feldNr);
// An empty text row (no caption), bound to `LeerText`.
void P_LeerTextFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool sichtbar);
// A one-button field that switches a selection record between two numbers; the
// alternatives text holds the two captions separated by "~". Advances the row by 24.
void P_AlternativFeld(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, const std::string& bezeichnung,
                      TAuswahl* daten, std::int32_t wert1, std::int32_t wert2, TGanzzahlen werte,
                      const TRueckruf& beiAenderung, const std::string& alternativen, bool sichtbar);
// The button of an alternatives field: the current field's record takes the other number.
void P_AlternativeWechseln();

} // namespace ofenix

// The build of one word-processor document: the text-replacement primitives over the
// document's selection and the build steps of the kinds (letterhead, section blocks,
// priced tables, short offer, totals, delivery note, bill of quantities and the cuts of
// the letter and the cross-section document). Texts are in the program's code page; the
// selection gets them as UTF-8.
#pragma once

#include "pricetool/docs/word_documents.h"

#include "platform/rtl/array.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {
class Selection;
}

namespace tarifo {

// One priced position as it is typed (`TDruckPosition`).
struct TDruckPosition {
    std::array<std::string, 5> Teile{"0", "0", "0", "0", "0"}; // sort parts of the position number
    std::string Position;
    std::string Anzahl = "0,00";
    std::string Bezeich1;
    std::string Systemtext;
    std::string NavNr;
    std::string Gruppe;
    std::string Bezeich2;
    double Preis = 0;
    double Rabatt = 0;
    double AbschnittsRabatt = 0;
    double Zuschlag = 0;
    double Summe = 0;
};

// An article group with its sum (`TWarengruppe`).
struct TWarengruppe {
    std::string Code;
    double Summe = 0;
};
using TWarengruppen = rtl::Array<TWarengruppe, 1, 31>;

// Splits a position number into its five sort parts.
std::array<std::string, 5> SortTeile(const std::string& position);
// Sorts the entries by their sort parts, compared as whole numbers; a part that is no
// number raises rtl::EConvertError once it is compared.
void PositionenSortieren(std::vector<TDruckPosition>& positionen);

// The conditions table's article-group codes of rows 1 to 29 of a new build.
void WarengruppenLeeren(TWarengruppen& gruppen);

class TDokumentBau {
  public:
    TDokumentBau(rtf::Selection& selection, const TDokumentAngaben& angaben, const TDokumentRueckfragen& rueckfragen);

    // ---- primitives --------------------------------------------------------------------
    // From the start of the document: the first occurrence replaced, the replacement left
    // selected (collapsed when empty). Nothing happens when there is none.
    void ErstesErsetzen(std::string_view platzhalter, const std::string& text);
    void AllesErsetzen(std::string_view platzhalter, const std::string& text);
    // The first occurrence selected; false (selection as it was) when there is none.
    bool Suchen(std::string_view platzhalter);
    void Rechts(int n = 1);
    void Links(int n = 1);
    void Runter(int zeilen, bool erweitern);
    void Tippen(const std::string& text);
    void Absatz();
    void Ausschneiden();
    void Kopieren();
    void Einfuegen();
    void ZeileLoeschen();
    rtf::Selection& Auswahl() { return sel_; }

    // ---- steps ---------------------------------------------------------------------------
    void Kopf(bool angebotsform);
    void BriefSchnitt();
    void ErgebnisSchnitt();
    void AbschnittsBloeckeKopieren();
    void PositionsTabelle();
    void KurzangebotTabelle();
    void SummenEintragen();
    void LieferscheinTabelle();
    void LVTabelle();

    double Gesamtsumme() const { return gesamtsumme_; }
    // The sections in use whose system or width this price list does not have: the
    // document is made without them.
    const std::vector<int>& BereicheOhneSystem() const { return ohneSystem_; }
    // Section n is in use and goes into the document.
    bool Dabei(int n) const;
    const TWarengruppen& Warengruppen() const { return gruppen_; }

    // The system text block of section n: the first "*.txb" file of the program folder
    // whose name holds the key of the section's system, its lines each with CR LF.
    std::string LVTextLesen(int n) const;

  private:
    const TAbschnittSatz& Kopfsatz() const { return a_.Projekt.Abschnitte[1]; }
    std::string ProjektName() const;
    std::string Angebotsart() const;
    // The approval text of section n's system; empty when "zulassung.txt" has none.
    std::string Zulassung(int n);
    std::string SystemMitWeite(int n) const;
    // The heading of section n's block: its name, and its system with the approval (after
    // the tender text where the document carries one).
    void AbschnittsKopf(int n);
    // A number of a table, a record or the settings (was names it in the message of a
    // text that is no number); blank is 0 unless it must be given.
    double Zahl(const std::string& text, const char* was, bool leerIstNull = true) const;
    // Fills the entry of position k of section n (step P item 8); the section discount
    // only for the short offer.
    TDruckPosition PositionFuellen(int n, int k, const std::vector<TTabellenZeile>& zeilen, bool kurz);
    std::string PreisZelle(const TDruckPosition& p, bool kurz) const;
    void ZeilenTippen(const std::vector<TDruckPosition>& positionen, bool kurz);
    void Ergebnistext();
    void LogoEinfuegen();
    void QuerschnittAnhaengen();

    rtf::Selection& sel_;
    const TDokumentAngaben& a_;
    const TDokumentRueckfragen& r_;
    std::vector<std::string> zulassungen_;
    bool zulassungenGelesen_ = false;
    double gesamtsumme_ = 0;
    TWarengruppen gruppen_;
    std::vector<int> ohneSystem_;
};

} // namespace tarifo

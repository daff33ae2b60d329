// Services the model layer calls in higher layers, installed by them at start-up. The
// defaults serve a headless program: they do the least that still gives a sensible text,
// reading the project record where that is all the answer needs.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

struct TModelServices {
    // Display text of a selection value through the given value lists (`f_AuswahlText`).
    // Default: the value's previous text.
    std::function<std::string(const TAuswahl& wert, std::span<const std::int32_t> listen)> AuswahlText;
    // Plural part of a text with its terms resolved (`f_TextMehrzahl`).
    std::function<std::string(std::string_view text)> TextMehrzahl;
    // Sets the visit counter of every page to 0 (`P_SeitenZaehlerLoeschen`). Default:
    // nothing, as there are no pages.
    std::function<void()> SeitenZaehlerLoeschen;

    // Questions to the component models that the designations and descriptions ask. Where
    // the answer is a plain read of the project record the default reads it; where it needs
    // the models' own tables or results the default answers as for a project without them.
    // Flue-gas cross-section of section index s: 1 by the units digit of its `Kategorie`, 2
    // by the thousands digit, else 0 (`f_AbgasQuerschnittNr`).
    std::function<int(int s)> AbgasQuerschnittNr;
    // 2 when both cross-sections of section s exist, else 1 (`f_AnzahlQuerschnitte`).
    std::function<int(int s)> AnzahlQuerschnitte;
    // Cross-section n of section s is a shaft (`f_QuerschnittIstSchacht`).
    std::function<bool(int s, int n)> QuerschnittIstSchacht;
    // Class designations are possible for section s (`f_BezeichnungMoeglich`). Default:
    // false, as without class tables.
    std::function<bool(int s)> BezeichnungMoeglich;
    // The classification of section s covers both cross-sections (`f_AbsKlassifizGesamt`).
    std::function<bool(int s)> AbsKlassifizGesamt;
    // Every chimney section is a pipe in a shaft (`f_SchornsteinAlleRohrImSchacht`).
    // Default: false.
    std::function<bool()> SchornsteinAlleRohrImSchacht;
    // A chimney-fan product is chosen (`f_SKVProduktGewaehlt`), a nozzle is present
    // (`f_DueseVorhanden`), flue-gas silencers are present (`f_AsdAktiv`), silencer n sits
    // at the outlet (`f_IstMsd`).
    std::function<bool()> SKVProduktGewaehlt;
    std::function<bool()> DueseVorhanden;
    std::function<bool()> AsdAktiv;
    std::function<bool(int n)> IstMsd;
    // The fitting kind of node 1 is a connection through a fitting (`f_Knoten1WidArtGesetztB`).
    std::function<bool()> Knoten1WidArtGesetztB;
    // A fitting of this kind code has an angle (`f_FormstueckMitWinkel`).
    std::function<bool(std::int32_t art)> FormstueckMitWinkel;
    // Installation room l is of kind 2 (`f_LvbKategorie2`).
    std::function<bool(int l)> LvbKategorie2;
    // Volume flow through the tilted windows of room r of installation room l
    // (`f_KippFensterVolumenstrom`). Default: 0.
    std::function<double(int l, int r)> KippFensterVolumenstrom;
    // Rewrites opening `richtung` of room r from its tilted-window input when asked for
    // (`f_OeffnungAusKippfenster`); true when it did. Default: leaves the opening, false.
    std::function<bool(int l, int r, int richtung)> OeffnungAusKippfenster;
    // Result kind v is calculated (`f_ErgebnisArtVerfuegbar`). Default: false.
    std::function<bool(int v)> ErgebnisArtVerfuegbar;
    // Expert limit of the operating pressure in Pa (`f_GutachterMaxBetriebsdruck`) and the
    // text of the chosen pressure-limit selection of list 1265 (`P_Auswahl1265Text`;
    // default empty).
    std::function<double()> GutachterMaxBetriebsdruck;
    std::function<std::string()> Auswahl1265Text;
    // Value list of the outlet fittings of a manufacturer (`f_HerstellerTextBasis`).
    std::function<std::int32_t(std::int32_t hersteller)> HerstellerTextBasis;
    // Value list of the junction kinds at node `knoten` (`f_AuswahlListe8636`). Default:
    // 8636, 38636 in customer edition 90.
    std::function<std::int32_t(int knoten)> AuswahlListe8636;
};

// The installed services; replace members to install real ones.
TModelServices& ModelServices();
// Puts the headless defaults back.
void P_ModelServicesStandard();

} // namespace ofenix

/*
 * Defines the variables the component models share and the one routine that puts their start
 * values back. Start values stand twice, in the definition and in the reset, so a changed or added
 * variable needs both places. The combustion-air result lists stay private here and are reached
 * through an accessor that turns three numbers into one index.
 */
#include "components/component_state.h"

#include "common/undefined.h"
#include "components/outlet_position.h"

namespace ofenix {

TSchichtT SchichtTabelle;
int LvbSatzVorgabe = -1;
int RaumNrVorgabe = -1;
std::uint8_t KonzeptGeaendert = 0;
TCheckWert KnotenArtSchalter{'C', 0, 1};
std::int32_t KennlinienSystem = -1;
rtl::Array<TAbsMeldung, 0, 95> AbsBezeichnungMeldung;
TAuswahl BezeichnungsAuswahl{'A', 0, -1, {}};
std::int32_t SonderEingabeModus = 0;
bool KlassEingabeAktiv = true;

rtl::Array<TRubLayer, 0, 6> RubEingabeSchichten;
std::int32_t RubEingabeAnzahl = 0;
std::vector<TRubLayer> RubKnoten;
std::int32_t RubKnotenAnzahl = 0;
TRubParameter RubParameter;
rtl::Array<std::int32_t, 1, 3> RubErgebnis;
bool RubEingabeUngueltig = false;
std::int32_t RubSchrittZaehler = 0;
bool RubLaeuft = true;
rtl::Array<rtl::TStringList, 0, 1> RubErgebnisTabellen;
TAuswahl RubPositionAuswahl{'A', 0, 1, {}};
TAuswahl RubTabellenAuswahl{'A', 0, 10, {}};
std::int32_t RubDiagrammKnoten = 0;

TModell TBQModellDaten;
double TBQTemperatur = Undefiniert;
std::string TBQTemperaturText;
std::string TBQKlassenText;
std::string TBQDruckText;
std::string TBQKondensatText;
std::string TBQChemieText;
std::string TBQWerkstoffText;
std::string TBQRussbrandText;
std::string TBQRussbrandTemperaturText;
std::string TBQBezeichnung;

std::int32_t LvbNetzAnzeige = 1;

namespace {

// 30 rooms x 3 kinds x 10 rooms; any address outside gives the spare list at the end.
std::vector<rtl::TStringList>& LvbErgebnisListen() {
    // Built on the first call and never resized, so the references handed out stay valid for the
    // whole run.
    static std::vector<rtl::TStringList> listen(901);
    return listen;
}

} // namespace

rtl::TStringList& f_LvbErgebnisListe(int a, int j, int k) {
    std::vector<rtl::TStringList>& listen = LvbErgebnisListen();
    if (a < 1 || a > 30 || j < 0 || j > 2 || k < 1 || k > 10) {
        // The spare list is shared by all outside addresses; emptying it on each such call keeps
        // text written through one of them from showing up at the next.
        listen[900].Clear();
        return listen[900];
    }
    // a = 2, j = 1, k = 3 gives 30 + 10 + 2 = 42; the last address 30, 2, 10 gives 870 + 20 + 9 =
    // 899, just below the spare list at 900.
    return listen[static_cast<std::size_t>((a - 1) * 30 + j * 10 + k - 1)];
}

void P_LvbErgebnisListenLeeren() {
    for (rtl::TStringList& l : LvbErgebnisListen())
        l.Clear();
}

void P_KomponentenZustandZuruecksetzen() {
    LvbNetzAnzeige = 1;
    P_LvbErgebnisListenLeeren();
    SchichtTabelle = {};
    LvbSatzVorgabe = -1;
    RaumNrVorgabe = -1;
    KonzeptGeaendert = 0;
    KnotenArtSchalter = {'C', 0, 1};
    KennlinienSystem = -1;
    AbsBezeichnungMeldung = {};
    BezeichnungsAuswahl = {'A', 0, -1, {}};
    SonderEingabeModus = 0;
    KlassEingabeAktiv = true;
    P_MuendungZustandZuruecksetzen();

    RubEingabeSchichten = {};
    RubEingabeAnzahl = 0;
    RubKnoten.clear();
    RubKnotenAnzahl = 0;
    RubParameter = {};
    RubErgebnis = {};
    RubEingabeUngueltig = false;
    RubSchrittZaehler = 0;
    RubLaeuft = true;
    for (rtl::TStringList& t : RubErgebnisTabellen)
        t.Clear();
    RubPositionAuswahl = {'A', 0, 1, {}};
    RubTabellenAuswahl = {'A', 0, 10, {}};
    RubDiagrammKnoten = 0;

    TBQModellDaten = {};
    TBQTemperatur = Undefiniert;
    // The texts are separate variables, so a new one is reset only once it is added to this list.
    for (std::string* t :
         {&TBQTemperaturText, &TBQKlassenText, &TBQDruckText, &TBQKondensatText, &TBQChemieText,
          &TBQWerkstoffText, &TBQRussbrandText, &TBQRussbrandTemperaturText, &TBQBezeichnung})
        t->clear();
}

} // namespace ofenix

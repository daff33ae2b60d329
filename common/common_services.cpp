#include "common/common_services.h"

#include "common/digit_helpers.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "common/undefined.h"
#include "model/common_data.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/folder_watch.h"
#include "platform/rtl/strings.h"
#include "platform/win/system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace ofenix {

namespace {

void ToStderr(const std::string& text) {
    const std::string utf8 = rtl::ToUtf8(text, 1252);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

// Code of section index s; 0 outside the sections.
std::int32_t AbschnittKategorie(int s) {
    return EDaten->AKManE.InRange(s) ? EDaten->AKManE[s].Kategorie.Nr : 0;
}

bool ZweiQuerschnitte(int s) {
    const std::int32_t k = AbschnittKategorie(s);
    return f_Ziffer(k, 0) > 0 && f_Ziffer(k, 3) > 0;
}

bool AsdAktiv() { return EDaten->KonzepE.ASDVorh.Wert == 2; }

TCommonServices Standard() {
    TCommonServices s;
    s.SystemMeldung = [](const std::string& text, const std::string& caption) {
        ToStderr(caption + ": " + text);
    };
    s.ProzessBeenden = [](int exitCode) { std::exit(exitCode); };
    s.HauptFormSchliessen = [] { return false; };
    s.OrdnerFehlerDialog = [](const std::string& text) { ToStderr(text); };
    s.NachrichtenVerarbeiten = [] {};
    s.Ticks = [] { return win::GetTickCount(); };
    s.Ruhen = [](std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    s.AufOrdnerWarten = [](rtl::FolderWatch& wache, std::uint32_t ms) { return wache.Wait(ms); };
    s.ProgrammTitel = [] { return std::string("Ofenix"); };
    s.TextEinzahl = [](int index) { return f_TextEinzahl(Tst[index]); };
    s.SprachNummer = [] { return 1; };
    s.DialektNummer = [] { return 1; };
    s.NormOption2Gewaehlt = [] { return false; };
    s.WerzKat100Vorhanden = [] { return false; };
    s.FestbrennstoffWerzVorhanden = [] { return false; };
    s.IstKundenversion40 = [] { return false; };
    s.IstVaroVersion = [] { return false; };
    s.DatenUnterordnerErzwingen = [] { return false; };
    s.AdressImportOrdner = [] { return std::string(); };
    s.AdressImportName = [] { return std::string(); };
    s.MeldungNrVorbereiten = [](int nr, int art, const std::string& titel, const std::string& parameter) {
        P_MeldungNrVorbereiten(art, titel, nr, {parameter});
    };
    s.MeldungAnhaengen = [] { MeldRec.Anhaengen = true; };
    s.TextMakrosErsetzen = [](std::string& text, int teil, bool begriffe) {
        P_TextMakrosErsetzen(text, teil, begriffe);
    };
    s.MeldFensterMasse = [](const std::string&) { return TMeldFensterMasse{}; };
    s.MeldungZeigen = [](const TMeldLayout& l) {
        const int codePage = f_SprachCodePage(CommonServices().SprachNummer());
        std::string zeile = rtl::Trim(l.FensterTitel);
        if (!l.Titel.empty()) zeile += (zeile.empty() ? "" : ": ") + l.Titel;
        if (!l.Text.empty()) zeile += (zeile.empty() ? "" : "\n") + l.Text;
        std::fprintf(stderr, "%s\n", rtl::ToUtf8(zeile, codePage).c_str());
        return false;
    };
    s.SprachausgabeAktiv = [] { return false; };
    s.MeldungenAutoClose = [] { return false; };
    s.TextBreite = [](std::string_view text) { return 7 * static_cast<int>(text.size()); };
    s.EinzelWerzUeberdruck = [] { return false; };
    s.EinzelWerzOhneUeberdruck = [] { return false; };
    s.ErgebnisWertA = [](int) { return Undefiniert; };
    s.ErgebnisWertB = [](int) { return Undefiniert; };
    s.IstUeberdruckBetrieb = [] { return false; };
    s.IstFeuchtBetrieb = [] { return false; };
    s.ZusatzSchichtVorhanden = [](int) { return false; };
    s.FormelZeichen = [](int, int) { return std::string(); };

    s.AbgasQuerschnittNr = [](int a) {
        const std::int32_t k = AbschnittKategorie(a);
        if (f_Ziffer(k, 0) > 0) return 1;
        return f_Ziffer(k, 3) > 0 ? 2 : 0;
    };
    s.AnzahlQuerschnitte = [](int a) { return ZweiQuerschnitte(a) ? 2 : 1; };
    s.QuerschnittIstSchacht = [](int a, int n) {
        const int z = f_Ziffer(AbschnittKategorie(a), n == 2 ? 3 : 0);
        return z >= 6 && z <= 8;
    };
    s.BezeichnungMoeglich = [](int) { return false; };
    s.AbsKlassifizGesamt = [](int a) {
        return EDaten->AKManE.InRange(a) && EDaten->AKManE[a].KlassifizFuer.Nr == 1 && ZweiQuerschnitte(a);
    };
    s.SchornsteinAlleRohrImSchacht = [] { return false; };
    s.SKVProduktGewaehlt = [] {
        const TKonzepE& k = EDaten->KonzepE;
        return k.SKVVorh.Wert == 2 && k.SKV.Hersteller.Nr > 0 && k.SKV.Typ.Nr > 0;
    };
    s.DueseVorhanden = [] { return EDaten->KonzepE.DueseVorh.Wert == 2; };
    s.AsdAktiv = [] { return AsdAktiv(); };
    s.IstMsd = [](int n) {
        const auto& asd = EDaten->KonzepE.ASD;
        return AsdAktiv() && asd.InRange(n) && f_Ziffer(asd[n].EinbauOrt.Nr, 0) == 2;
    };
    s.Knoten1WidArtGesetztB = [] {
        const int r = f_KnotenSatz(1);
        if (!EDaten->KnoE.InRange(r)) return false;
        const std::int32_t art = EDaten->KnoE[r].Wid.Art.Nr;
        return art >= 50 && art <= 59;
    };
    s.FormstueckMitWinkel = [](std::int32_t art) { return art < 50 || art / 10 == 14 || art > 999999; };
    s.LvbKategorie2 = [](int l) { return EDaten->LvbE.InRange(l) && EDaten->LvbE[l].LvbKategorie.Nr == 2; };
    s.KippFensterVolumenstrom = [](int, int) { return 0.0; };
    s.OeffnungAusKippfenster = [](int, int, int) { return false; };
    s.ErgebnisArtVerfuegbar = [](int) { return false; };
    s.GutachterMaxBetriebsdruck = [] { return AktComData1.GutachterMaxBetriebsdruck.Wert; };
    s.Auswahl1265Text = [] { return std::string(); };
    s.HerstellerTextBasis = [](std::int32_t hersteller) -> std::int32_t {
        if (f_IstKundenversion90()) return 34380;
        switch (hersteller) {
        case 47: return 34380;
        case 63: return 64380;
        case 297: return 44380;
        case 379: return 54380;
        default: return 4380;
        }
    };
    s.AuswahlListe8636 = [](int) -> std::int32_t { return f_IstKundenversion90() ? 38636 : 8636; };

    s.LuftverbundAnzahl = [](int, int) { return 0; };
    s.LuftverbundBenutzt = [](int, int, int) { return false; };
    s.LuftverbundRaeume = [](int, int, int) { return std::string(); };
    s.BerechnungsRaumName = [](int, int) { return std::string(); };

    s.BenutzerKennung = [](int) { return std::string(); };
    s.HauptfensterTitelSetzen = [](const std::string&) {};
    return s;
}

} // namespace

TCommonServices& CommonServices() {
    static TCommonServices dienste = Standard();
    return dienste;
}

void P_CommonServicesStandard() {
    CommonServices() = Standard();
}

} // namespace ofenix

// Fixture of the page table and page display tests: the eight page windows with stand-in
// fields, the page table built on them, and builders that tests script page by page.
#pragma once

#include "common/numbers.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "platform/vcl/application.h"
#include "tests/ui/framework/framework_fixture.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_table.h"
#include "ui/framework/page_windows.h"
#include "ui/framework/state_reset.h"
#include "ui/framework/window_placement.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ofenix::testing {

// What the page display reads of a field, kept by the stand-in.
struct TFeldStand {
    void* Daten = nullptr;
    std::int32_t Nr = 0;
    std::string Text;
    bool Soll = false;    // `FeldSichtbar`
    bool Gezeigt = false; // shown now
    std::int32_t Zeile = 0;
    char Art = 'R';
    bool Fokus = false; // focused look
};

class SeitenTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        P_SeitenverwaltungInstallieren();

        TFormDienste& f = FormDienste();
        f.FeldErzeugen = [this](TzqForm&) {
            felder_.emplace_back();
            return reinterpret_cast<TMV*>(&felder_.back());
        };
        f.FeldAusblenden = [](TMV* feld) { F(feld).Gezeigt = false; };
        f.FeldFokusNehmen = [this](TMV* feld) { Tastaturfokus.push_back(feld); };
        f.FeldUebernehmen = [this](bool) { ++Uebernahmen; };

        TSeitenDienste& d = SeitenDienste();
        d.FeldDaten = [](TMV* feld) { return F(feld).Daten; };
        d.FeldNr = [](TMV* feld) { return F(feld).Nr; };
        d.FeldText = [](TMV* feld) { return F(feld).Text; };
        d.FeldSichtbar = [](TMV* feld) { return F(feld).Soll; };
        d.FeldGezeigt = [](TMV* feld) { return F(feld).Gezeigt; };
        d.FeldZeile = [](TMV* feld) { return F(feld).Zeile; };
        d.FeldArt = [](TMV* feld) { return F(feld).Art; };
        d.FeldZeigen = [](TMV* feld) { F(feld).Gezeigt = F(feld).Soll; };
        d.FeldFokusZustand = [](TMV* feld, bool an) { F(feld).Fokus = an; };
        d.GrafikNeuZeichnen = [this] { ++Neuzeichnungen; };
        InteraktiverModus = true;
    }

    void TearDown() override {
        Zuruecksetzen();
        FrameworkTest::TearDown();
    }

    static void Zuruecksetzen() {
        P_RahmenZuruecksetzen();
        AenderungMelden = true;
        Bauplaene().clear();
        Aufbauten().clear();
    }

    static TFeldStand& F(TMV* feld) { return *reinterpret_cast<TFeldStand*>(feld); }

    // Page scripts by page number; every registered page counts its builds.
    static std::map<int, std::function<void(TzqForm*)>>& Bauplaene() {
        static std::map<int, std::function<void(TzqForm*)>> plaene;
        return plaene;
    }
    static std::map<int, int>& Aufbauten() {
        static std::map<int, int> zahl;
        return zahl;
    }
    // The builder every test page registers: the default frame, then the page's script.
    static void Bauen(TzqForm* form) {
        ++Aufbauten()[form->Seite];
        std::int32_t knoepfe = -1;
        P_SeitenRahmen(form, -1, -1, -1, -1, knoepfe, true);
        if (const auto it = Bauplaene().find(form->Seite); it != Bauplaene().end()) it->second(form);
    }
    static void Registrieren(std::initializer_list<int> seiten) {
        for (int s : seiten)
            P_SeitenAufbauRegistrieren(s, Bauen);
    }

    // Places the next pooled field as the field placement does: bound, to be shown, at a
    // row, counted as first and last field and in the content height.
    static TMV* Feld(TzqForm* form, void* daten, std::int32_t zeile, std::int32_t nr = 0,
                     std::string text = {}) {
        TMV* feld = form->Felder.Naechstes();
        if (!feld) return nullptr;
        TFeldStand& s = F(feld);
        s.Daten = daten;
        s.Nr = nr;
        s.Text = std::move(text);
        s.Soll = true;
        s.Zeile = zeile;
        TAblaRec& e = AblaTab[form->Seite];
        if (!e.ErstesFeld) e.ErstesFeld = feld;
        e.LetztesFeld = feld;
        e.InhaltHoehe = std::max(e.InhaltHoehe, zeile + 21);
        return feld;
    }

    // The eight page windows, then the page table on them.
    void FensterAnlegen() {
        liste = new TE2BForm(vcl::Application);
        daten0 = new TDat0Form(vcl::Application);
        daten1 = new TDat1Form(vcl::Application);
        daten2 = new TDat2Form(vcl::Application);
        daten3 = new TDat3Form(vcl::Application);
        daten4 = new TDat4Form(vcl::Application);
        ergebnis0 = new TErg0Form(vcl::Application);
        ergebnis1 = new TErg1Form(vcl::Application);
        P_SeitenTabelleAufbauen(true);
    }

    // Levels of one gas appliance each (appliance i on record i), one collecting section;
    // `verbindung` adds the connecting pieces a single appliance may go without.
    static void Anlage(int feuer, bool verbindung = true) {
        TKonzepE& k = EDaten->KonzepE;
        k.xAnzE.Nr = feuer;
        for (int i = 1; i <= feuer; ++i) {
            k.AnzWiE[i].Nr = 101;
            k.VerbSubAbs[i].Nr = 1;
            EDaten->E2B.WerzES[i].Text = std::string(1, f_ZahlZeichen(i));
            EDaten->WerzE[i].Kategorie.Nr = 10;
        }
        EDaten->E2B.WerzEN = feuer;
        k.SchoSubAbs.Nr = 1;
        EDaten->VerbstVorhanden.Wert = verbindung ? 2 : 1;
    }

    TE2BForm* liste = nullptr;
    TDat0Form* daten0 = nullptr;
    TDat1Form* daten1 = nullptr;
    TDat2Form* daten2 = nullptr;
    TDat3Form* daten3 = nullptr;
    TDat4Form* daten4 = nullptr;
    TErg0Form* ergebnis0 = nullptr;
    TErg1Form* ergebnis1 = nullptr;
    std::vector<TMV*> Tastaturfokus;
    int Uebernahmen = 0;
    int Neuzeichnungen = 0;

  private:
    std::deque<TFeldStand> felder_;
};

} // namespace ofenix::testing

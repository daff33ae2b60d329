// Building a chimney section through the configurator of its system: the parts rows of
// the system and width handed over in "GpackSys.dat", the configurator shown, its chosen
// parts merged and taken into the section as positions and quantities.
#include "pricetool/main/main_form.h"

#include "pricetool/config/config_services.h"
#include "pricetool/config/configurator_form.h"
#include "pricetool/main/configurator_files.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/windows.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace tarifo {

namespace {

const char* const kKeinSystem = "Kein g\xFCltiges System gefunden";

// The whole number a width text stands for; false for "X", "999"-less texts and the like.
bool WeiteZahl(const std::string& text, int& zahl) {
    return rtl::TryStrToInt(rtl::Trim(text), zahl);
}

} // namespace

bool TForm1::SchornErstellenClick(const std::string& code, const std::string& laenge, const std::string& dn) {
    if (!ProjektOffen) {
        MeldungWarnung(msgKeinProjektname);
        return false;
    }
    AusBerechnung = false;
    // A cancelled build leaves the section at its own system and width: the next store
    // would otherwise file its positions under the system asked for.
    const int altSystem = AktSystem;
    const int altNennweite = AktNennweite;
    if (code != "Leer") {
        int system = 0;
        for (int s = 1; s <= kSystemAnzahl; ++s)
            if (SystemTabelle[s].Code == code) system = s;
        if (system == 0) {
            MeldungInfo(kKeinSystem);
            return false;
        }
        int gesucht = 0, weite = 0;
        if (WeiteZahl(dn, gesucht))
            for (int w = 1; w <= 19 && weite == 0; ++w) {
                int zahl = 0;
                if (WeiteZahl(SystemTabelle[system].DN[w], zahl) && zahl == gesucht) weite = w;
            }
        if (weite == 0) {
            // No chimney is built in a width other than the one asked for.
            MeldungInfo(Uebersetzt("#unit1.SchornErstellen:Nennweite nicht vorhanden:#") + " " + rtl::Trim(dn) +
                        " mm  " + SystemTabelle[system].Name);
            return false;
        }
        BerechneteLaenge = laenge;
        AktSystem = system;
        AktNennweite = weite;
        AusBerechnung = true;
        Konfigurieren = true;
    }
    if (!Konfigurieren) return false;
    Konfigurieren = false;
    if (!KonfiguratorOeffnen()) {
        AktSystem = altSystem;
        AktNennweite = altNennweite;
        return false;
    }
    WahlZusammenfassen();
    const bool uebernommen = KonfigurationUebernehmen();
    ListBox1->SetItemIndex(AktAbschnitt);
    AbschnittLaden();
    return uebernommen;
}

bool TForm1::KonfiguratorOeffnen() {
    const std::string weite = NennweiteText(AktSystem, AktNennweite);
    const std::string code = TSystemTabelle::InRange(AktSystem) ? SystemTabelle[AktSystem].Code : std::string();
    auto* fenster = dynamic_cast<TKonfiguratorForm*>(Fenster(KonfiguratorKlasse(code)));
    if (!fenster || weite.empty() || weite == "X") {
        MeldungInfo(kKeinSystem);
        return false;
    }
    TBauAuftrag& auftrag = BauAuftrag();
    auftrag = TBauAuftrag{};
    auftrag.SystemNr = AktSystem;
    auftrag.DnIndex = AktNennweite;
    auftrag.SysKennung = code;
    auftrag.NennweiteText = weite;
    auftrag.SystemName = SystemTabelle[AktSystem].Name;
    auftrag.ProgrammOrdner = ProgrammPfad;
    auftrag.AusBerechnung = AusBerechnung;
    TeileAuswaehlen(ProgrammPfad, code, weite);
    return KonfiguratorZeigen(*fenster);
}

bool TForm1::KonfiguratorZeigen(TKonfiguratorForm& fenster) {
    fenster.LEdit1->SetText(AusBerechnung ? BerechneteLaenge : NullText());
    BauAuftrag().Abgebrochen = false;
    fenster.SetModalResult(vcl::mrNone);
    // A window closed without its OK has written nothing that belongs to this build.
    return fenster.ShowModal() == vcl::mrOk && !BauAuftrag().Abgebrochen;
}

void TForm1::WahlZusammenfassen() {
    TeilWahlSchreiben(ProgrammPfad + kWahl2Datei, WahlSaetzeZusammenfassen(TeilWahlLesen(ProgrammPfad + kWahlDatei)));
}

bool TForm1::KonfigurationUebernehmen() {
    const std::vector<TTeilWahlSatz> wahl = TeilWahlLesen(ProgrammPfad + kWahl2Datei);
    // A configurator that chose nothing leaves the section as it is.
    if (wahl.empty()) return false;
    TAbschnittSatz& satz = AktSatz();
    // The record holds 50 positions; parts beyond them are not taken.
    const int n = std::min<int>(static_cast<int>(wahl.size()), kPositionenMax);
    for (int i = 1; i <= n; ++i) {
        const TTeilWahlSatz& t = wahl[static_cast<std::size_t>(i - 1)];
        satz.ArtId[i] = t.ArtId.substr(0, 12);
        satz.Anzahl[i] = rtl::Format("%6.2f", {rtl::StrToFloat(t.Anzahl)}).substr(0, 8);
        satz.Position[i].clear();
    }
    satz.PosAnzahl = n;
    satz.SystemNr = rtl::IntToStr(AktSystem);
    satz.DnIndex = rtl::IntToStr(AktNennweite);

    AbschnittGeladen = false;
    Table1.Close();
    ArbeitstabelleErneuern(AktSystem, AktNennweite);
    TabelleBinden(ArbeitsTabelle(AktSystem, AktNennweite));
    Table1.Open();
    Table1.DisableControls();
    try {
        db::TField& artId = Table1.FieldByName("ARTID");
        db::TField& anzahl = Table1.FieldByName("ANZAHL");
        for (Table1.First(); !Table1.Eof(); Table1.Next()) {
            const std::string id = artId.AsString();
            for (int j = 1; j <= n; ++j)
                if (satz.ArtId[j] == id) {
                    Table1.Edit();
                    anzahl.SetAsString(satz.Anzahl[j]);
                }
        }
        Table1.Close();
    } catch (...) {
        Table1.EnableControls();
        throw;
    }
    Table1.EnableControls();
    NamenSchreiben();
    AbschnittGeladen = true;
    AbschnittSichern();
    return true;
}

} // namespace tarifo

// The main window's commands of the resubmission list: putting the open project on it,
// showing it, and its first run at the start.
#include "pricetool/main/main_form.h"

#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/resubmission.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"

#include <algorithm>

namespace tarifo {

namespace {

bool ListeDa(const std::string& ordner) {
    return rtl::FileExists(rtl::ResolvePath(ordner + kWVDatei));
}

std::string ImProjektordner(const std::string& ordner, const std::string& name) {
    return ordner.empty() ? name : rtl::IncludeTrailingPathDelimiter(ordner) + name;
}

} // namespace

// The project file of the chosen entry. Not found: the name in the current project folder,
// whose opening reports the missing file. Found more than once below the projects folder:
// the user is told where, and nothing is opened.
std::string TForm1::WiedervorlageProjekt(const std::string& name) {
    const std::vector<std::string> treffer =
        WiedervorlageProjektSuchen(ProjektPfad, IniLesen("PATH", "projektpath"), name);
    if (treffer.size() == 1) return treffer[0];
    if (treffer.empty()) return ImProjektordner(ProjektPfad, name);
    std::string orte;
    for (const std::string& t : treffer)
        orte += "\r\n" + t;
    MeldungWarnung(Uebersetzt("#form33.msg:Ein Projekt dieses Namens liegt in mehreren Ordnern. Bitte über Kundendatei öffnen wählen:#") +
                   orte);
    return {};
}

namespace {

} // namespace

void TForm1::AufWiedervorlage1Click() {
    if (ProjektOffen) WVClick();
}

void TForm1::WVClick() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    std::string antwort = rtl::DateToStr(rtl::IncDay(rtl::Date(), 10));
    rtl::TDateTime vorlage = 0;
    for (;;) {
        // The program's own query: its buttons speak the language too.
        if (!EingabeDialog(Uebersetzt("#form1.wv:Wieder-Vorlage-Termin#"), Uebersetzt("#form1.wv:Eingabe#"),
                           antwort))
            return;
        if (DatumTTMMJJJJ(antwort, vorlage)) break;
        vcl::ShowMessage(Uebersetzt("#form1.wv:Bitte Datum eingeben TT.MM.JJJJ#"));
    }
    std::string bemerkung;
    // The list keeps 254 characters of it: the query takes no more.
    EingabeDialog(Uebersetzt("#form1.wv:Bemerkung#"), Uebersetzt("#form1.wv:Eingabe#"), bemerkung,
                  static_cast<int>(kWVBemerkungLaenge));

    const TAbschnittSatz& kopf = Abschnitte[1];
    TWiedervorlageSatz satz;
    satz.Kunde = kopf.Zeilen[4];
    satz.BV = kopf.Zeilen[10];
    int system = 0, weite = 0;
    if (rtl::TryStrToInt(rtl::Trim(kopf.SystemNr), system) && TSystemTabelle::InRange(system)) {
        satz.System = SystemTabelle[system].Name;
        if (rtl::TryStrToInt(rtl::Trim(kopf.DnIndex), weite)) satz.DN = NennweiteText(system, weite);
        if (satz.DN == "80") satz.DN = "080";
    }
    satz.Bemerkung = bemerkung.substr(0, kWVBemerkungLaenge);
    satz.Projektdatei = rtl::ExtractFileName(ProjektDatei);
    satz.Bearbeitet = rtl::Date();
    satz.Vorlage = vorlage;
    std::vector<TWiedervorlageSatz> saetze;
    if (ListeDa(ProgrammPfad)) saetze = WiedervorlageLesen(ProgrammPfad + kWVDatei);
    saetze.push_back(satz);
    WiedervorlageSchreiben(ProgrammPfad + kWVDatei, saetze);
}

void TForm1::Wiedervorlagemappeansehen1Click() {
    WVLaufClick();
}

void TForm1::WVLaufClick() {
    // The list file goes with its last entry: the user asked for the list, so say it is empty.
    if (!ListeDa(ProgrammPfad)) {
        MeldungInfo(Uebersetzt("#form33.msg:Es sind keine Projekte auf Wiedervorlage.#"));
        return;
    }
    TForm33* fenster = Form33();
    fenster->Ordner = ProgrammPfad;
    fenster->Oeffnen = false;
    fenster->ShowModal();
    if (!fenster->Oeffnen) return;
    const std::string datei = fenster->GewaehlteDatei();
    if (datei.empty()) return;
    const std::string projekt = WiedervorlageProjekt(datei);
    if (!projekt.empty()) OeffnenClick(projekt);
}

void TForm1::WVErstLaufClick() {
    if (IniLesen("USER", "Wiedervorlage") != "1" || !ListeDa(ProgrammPfad)) return;
    const std::vector<TWiedervorlageSatz> saetze = WiedervorlageLesen(ProgrammPfad + kWVDatei);
    const bool faellig = std::any_of(saetze.begin(), saetze.end(),
                                     [](const TWiedervorlageSatz& s) { return s.Vorlage < rtl::Date() + 1; });
    if (!faellig) return;
    // At start the list comes over the main window, not alone before it.
    if (!Visible() && vcl::Application->ShowMainForm()) {
        Show();
        vcl::Application->ProcessMessages();
    }
    TForm33* fenster = Form33();
    fenster->Ordner = ProgrammPfad;
    fenster->Oeffnen = false;
    fenster->ShowModal();
    if (!fenster->Oeffnen) return;
    const std::string datei = fenster->GewaehlteDatei();
    if (datei.empty()) return;
    const std::string projekt = WiedervorlageProjekt(datei);
    if (!projekt.empty()) ProjektLaden(projekt);
}

} // namespace tarifo

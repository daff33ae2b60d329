// The main window's commands of the special-parts, mounting and accessories lists and the
// editing of the open project's data.
#include "pricetool/main/main_form.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/article_lists.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/project_data_dialog.h"

#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"

namespace tarifo {

// Opens the list dialog for one of the three lists, but only while the section on screen belongs
// to that list's system. The system is judged by comparing the label's caption with the name in
// SystemTabelle; on a mismatch the user is told which system to choose.
void TForm1::ListeBearbeiten(int system, const char* captionKey) {
    if (!ProjektOffen) return;
    const auto& zeigen = KonfiguratorDienste().ListendialogZeigen;
    if (!zeigen) return;
    const std::string& name = SystemTabelle[system].Name;
    if (LabelSystem->Caption() != name) {
        MeldungInfo(msgSystemWaehlen + " " + name);
        return;
    }
    // Stays null for a system that Listen() doesn't hold, and is dereferenced below without a
    // test, so callers must pass 13, 14 or 15.
    const TListe* liste = nullptr;
    for (const TListe& l : Listen())
        if (l.System == system) liste = &l;
    // Confirming the dialog rebuilds the list's working table, which may be the file behind
    // Table1, so the table is closed meanwhile.
    Table1.Close();
    zeigen(Uebersetzt(captionKey), liste->Art);
    Table1.Open();
    AnsichtAuffrischen();
}

void TForm1::ZubehoerClick() {
    ListeBearbeiten(15, "#unit1.ZubehoerClick:Zubehör#");
}

void TForm1::Montage1Click() {
    ListeBearbeiten(14, "#unit1.ZubehoerClick:Montage#");
}

void TForm1::Sonderteile1Click() {
    ListeBearbeiten(13, "#unit1.ZubehoerClick:Sonderteile#");
}

void TForm1::Label20Click() {
    // Table1 may stand on one of the three working tables replaced below; it is closed first and
    // reopened only if it was open before.
    const bool offen = Table1.Active();
    Table1.Close();
    for (const int system : {15, 13, 14})
        for (const TListe& l : Listen())
            if (l.System == system) ListenTabellenAufbauen(ProgrammPfad, l, NullText());
    if (offen) Table1.Open();
}

void TForm1::ProjektBearbClick() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    TAbschnittSatz& kopf = Abschnitte[1];
    TProjektdaten daten;
    daten.Ordner = rtl::ExtractFilePath(ProjektDatei);
    for (int i = 1; i <= 15; ++i)
        daten.Felder[i] = kopf.Zeilen[i];
    daten.Angebotsart = rtl::StrToIntDef(rtl::Trim(kopf.Zeilen[16]), 0);
    if (!ProjektdatenZeigen(daten, kopf)) return;
    vcl::Screen->SetCursor(vcl::crHourGlass);
    // The destructor restores the cursor on every way out, an exception included.
    struct Zeiger {
        ~Zeiger() { vcl::Screen->SetCursor(vcl::crDefault); }
    } zeiger;
    for (int i = 1; i <= 15; ++i)
        kopf.Zeilen[i] = daten.Felder[i].substr(0, 80);
    kopf.Zeilen[16] = rtl::IntToStr(daten.Angebotsart);
    // Field 3 is kept twice: cut to 80 characters as a line and to 12 as the date.
    kopf.Datum = daten.Felder[3].substr(0, 12);
    AbschnittSchreiben(ProjektDatei, 1, kopf);
    RabatteAnwenden();
    AbschnittRechnen(AktSatz().ObjektRabatt);
    AbschnittSichern();
}

} // namespace tarifo

// The project commands of the main window: a new project, opening (with the conversion of
// old files), the search, saving under a new name and taking over another project's
// customer data.
#include "pricetool/main/article_tables.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/project_data_dialog.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

namespace tarifo {

namespace {

constexpr const char* kFilterAlle = "Varo Kalkulation|*.klk;*.klx";
constexpr const char* kFilterNeu = "Varo Kalkulation|*.klx";

bool Vorhanden(const std::string& datei) {
    return rtl::FileExists(rtl::ResolvePath(datei));
}

std::string OrdnerPraefix(const std::string& ordner) {
    return ordner.empty() ? ordner : rtl::IncludeTrailingPathDelimiter(ordner);
}

} // namespace

int TForm1::UeberschreibenFragen(const std::string& datei) {
    return FrageJaNeinAbbrechen(datei + " " + Uebersetzt("#unit1.frageMsg:vorhanden!#") + "\r\n\r\n" +
                                Uebersetzt("#unit1.frageMsg:Überschreiben?#"));
}

void TForm1::ProjektdateiAbgelehnt(const std::string& datei) {
    MeldungWarnung(datei + "\r\n\r\n" +
                   Uebersetzt("#unit1.OeffnenClick:Die Datei ist beschädigt oder keine Projektdatei und wird nicht geöffnet.#"));
}

bool TForm1::SystemeAngeboten(const TAbschnitte& saetze) const {
    bool irgendeins = false;
    for (const TAbschnittSatz& s : saetze) {
        int nr = 0;
        if (!rtl::TryStrToInt(rtl::Trim(s.SystemNr), nr) || nr == 0) continue;
        irgendeins = true;
        bool angeboten = false;
        // 99 marks an empty slot, never a system.
        for (int slot = 1; slot <= kSystemAnzahl; ++slot)
            angeboten = angeboten || (SystemSlots[slot] != kLeererSlot && SystemSlots[slot] == nr);
        if (!angeboten) return false;
    }
    return irgendeins;
}

// ---- new project --------------------------------------------------------------------

void TForm1::Neu1Click() {
    if (ProjektOffen) AbschnittSichern();
    ProjektPfadLesen();
    const rtl::TDateTime heute = rtl::Date();
    const std::string adm = IniLesen("User", "ADM");
    int nummer = 1;
    if (IniLesen("User", "Angebotsdatum") != rtl::DateToStr(heute))
        IniSchreiben("User", "Angebotsdatum", rtl::DateToStr(heute));
    else
        nummer = rtl::StrToIntDef(IniLesen("User", "Angebotsnr"), 0) + 1;
    const std::string angebot =
        rtl::FormatDateTime("yyyymmdd", heute) + "-" + adm + "-" + rtl::IntToStr(nummer);

    TProjektdaten daten;
    // Record 1 of the new project: the conditions opened from the dialog go into it, so
    // that the open project keeps its own when the dialog is cancelled.
    TAbschnittSatz kopf;
    kopf.Rabatt.fill(NullText());
    kopf.TZ.fill(NullText());
    kopf.LzProzent = "100,00";
    std::string datei;
    daten.Ordner = ProjektPfad;
    daten.Felder[1] = angebot;
    daten.Felder[3] = rtl::FormatDateTime("dd.mm.yyyy", heute);
    daten.Felder[10] = angebot;
    for (;;) {
        if (!ProjektdatenZeigen(daten, kopf)) return;
        IniSchreiben("User", "Angebotsnr", rtl::IntToStr(nummer));
        KonditionenAnzeigen = false;
        KonditionenSpalteZeigen();
        std::string name = daten.Felder[1];
        // The name is a file of the project folder: a slash or backslash in it (a street "5/7" from
        // the project texts, or a typed "../") must not make it a path into another folder.
        for (char& c : name)
            if (c == '/' || c == '\\') c = '_';
        if (rtl::Pos(".klx", rtl::LowerCase(name)) == 0) name += ".klx";
        datei = OrdnerPraefix(ProjektPfad) + name;
        if (Vorhanden(datei)) {
            const int antwort = UeberschreibenFragen(datei);
            if (antwort == vcl::mrCancel) {
                // An open project keeps its file; only a name left over is dropped.
                if (!ProjektOffen) ProjektDatei.clear();
                return;
            }
            if (antwort == vcl::mrNo) {
                // "Do not overwrite" is no "discard": the dialog comes back with everything
                // typed, for another name. Representative "0" gets "Projekt1" proposed; field
                // 10 follows it only while it still copies the name.
                if (adm == "0") {
                    if (daten.Felder[10] == daten.Felder[1]) daten.Felder[10] = "Projekt1";
                    daten.Felder[1] = "Projekt1";
                }
                continue;
            }
        }
        break;
    }

    TAbschnitte neu;
    for (TAbschnittSatz& s : neu)
        s.Name = Platzhalter;
    // The discounts, surcharges and the alloy-surcharge share as the dialog left them.
    kopf.Name = Platzhalter;
    kopf.Datum = daten.Felder[3];
    for (int i = 1; i <= 15; ++i)
        kopf.Zeilen[i] = daten.Felder[i];
    kopf.Zeilen[16] = rtl::IntToStr(daten.Angebotsart);
    kopf.PosAnzahl = 1;
    neu[1] = kopf;
    neu[2].Zeilen[2] = "0";
    ProjektdateiSchreiben(datei, neu);

    // The old project is left only once the new file exists.
    ProjektOffen = false;
    AbschnittGeladen = false;
    Abschnitte = neu;
    ProjektDatei = datei;
    SetCaption(Uebersetzt("#unit1.Neu1Click:Varo Kalkulation für : < #") + datei + " >");
    TabelleBinden(kLeereTabelle);
    Table1.Open();
    Table1.Close();
    GridAnzeigen();
    DBGrid1->Hide();
    DBGrid1->SetEnabled(false);
    ListBox1->Items().Clear();
    for (int i = 0; i < kAbschnittAnzahl; ++i)
        ListBox1->Items().Add(Platzhalter);
    AnzeigeLeeren();
    FokusSetzen();
    AktAbschnitt = 0;
    KonditionenSpalteZeigen();
    const bool angelegt = ProjektDazu();
    LoescheStartBild();
    if (!angelegt && Vorhanden(rtl::ChangeFileExt(datei, ".erg"))) ProjektOffen = false;
}

// ---- opening ------------------------------------------------------------------------

void TForm1::OeffnenClick(const std::string& gewaehlt) {
    if (ProjektOffen) AbschnittSichern();
    std::string datei = gewaehlt;
    if (datei.empty()) {
        OpenDialog1->SetInitialDir(rtl::OsName(rtl::NativePath(ProjektPfad)));
        OpenDialog1->SetTitle(Uebersetzt("#unit1.OeffnenClick:Datei öffnen#"));
        OpenDialog1->SetFilter(kFilterAlle);
        OpenDialog1->SetDefaultExt("klx");
        OpenDialog1->SetFileName("");
        if (!OpenDialog1->Execute()) return;
        datei = rtl::NameFromOs(OpenDialog1->FileName());
    }
    ProjektOeffnen(datei);
}

void TForm1::ProjektOeffnen(const std::string& datei) {
    const std::string klein = rtl::LowerCase(datei);
    if ((rtl::Pos(".klk", klein) == 0 && rtl::Pos(".klx", klein) == 0) || !Vorhanden(datei)) {
        MeldungWarnung(msgKeineKlk);
        return;
    }
    std::string projekt = datei;
    if (rtl::SameText(rtl::ExtractFileExt(datei), ".klk")) {
        projekt = rtl::ChangeFileExt(datei, ".klx");
        // A project of that name may have been worked on since an earlier conversion.
        if (Vorhanden(projekt) && UeberschreibenFragen(projekt) != vcl::mrYes) return;
        try {
            KlkKonvertieren(datei, projekt);
        } catch (const EUngueltigeProjektdatei&) {
            ProjektdateiAbgelehnt(datei);
            return;
        }
        vcl::ShowMessage(datei + " wurde in " + projekt + " konvertiert");
    }
    ProjektUebernehmen(projekt, "#unit1.OeffnenClick:Varo Kalkulation für : < #", false);
}

void TForm1::ProjektLaden(const std::string& datei) {
    if (ProjektOffen) AbschnittSichern();
    if (!Vorhanden(datei)) {
        MeldungWarnung(msgKeineKlk);
        return;
    }
    ProjektUebernehmen(datei, "#unit1.OeffnenClick:Varo Kalkulation für : < #", true);
}

void TForm1::ProjektUebernehmen(const std::string& datei, const char* titelSchluessel,
                                bool tabellenErneuern) {
    // The candidate is read and checked before anything of the open project changes.
    TAbschnitte saetze;
    try {
        ProjektdateiLesen(datei, saetze);
    } catch (const EUngueltigeProjektdatei&) {
        ProjektdateiAbgelehnt(datei);
        return;
    }
    if (!SystemeAngeboten(saetze)) {
        vcl::ShowMessage("System in this project is not activated");
        return;
    }
    ProjektDatei = datei;
    ProjektPfad = rtl::ExtractFilePath(datei);
    DBGrid1->Hide();
    ListBox1->Hide();
    AbschnittGeladen = false;
    Table1.Close();
    Abschnitte = std::move(saetze);
    SetCaption(Uebersetzt(titelSchluessel) + datei + " >");
    ProjektAnzeigen(tabellenErneuern);
}

void TForm1::ProjektAnzeigen(bool tabellenErneuern) {
    ListBox1->Items().Clear();
    for (TAbschnittSatz& s : Abschnitte) {
        if (s.Name == "<LEER>") s.Name = Platzhalter;
        ListBox1->Items().Add(s.Name);
    }
    const TAbschnittSatz& kopf = Abschnitte[1];
    AktSystem = rtl::StrToIntDef(rtl::Trim(kopf.SystemNr), 0);
    AktNennweite = rtl::StrToIntDef(rtl::Trim(kopf.DnIndex), 0);
    LabelSystem->SetCaption(TSystemTabelle::InRange(AktSystem) ? SystemTabelle[AktSystem].Name : Platzhalter);
    LabelNennweite->SetCaption(NennweiteText(AktSystem, AktNennweite));
    const auto kopfTabelle = [&] {
        TabelleBinden(TSystemTabelle::InRange(AktSystem) ? ArbeitsTabelle(AktSystem, AktNennweite)
                                                         : std::string(kLeereTabelle));
    };
    kopfTabelle();

    KonditionenAnzeigen = kopf.KonditionenAn;
    if (KonditionenAnzeigen) {
        AlleAbschnitteRechnen(true);
        kopfTabelle();
    }
    AktAbschnitt = 0;
    ProjektOffen = true;
    // Closing a project disabled the grid; an open project takes quantities again.
    DBGrid1->SetEnabled(true);
    if (tabellenErneuern) ArbeitstabellenErneuern();
    ListBox1->SetItemIndex(0);
    AbschnittLaden();
    KonditionenSpalteZeigen();
    // The list is back before the first store, which may fail and end the command.
    ListBox1->Show();
    LoescheStartBild();
    Erst_er();
    if (!IstFrei(0)) DBGrid1->Show();
}

void TForm1::SuchenClick() {
    const auto& suchen = HauptfensterDienste().ProjektSuchen;
    if (!suchen) return;
    if (ProjektOffen) AbschnittSichern();
    ProjektPfadLesen();
    std::string datei;
    if (suchen(ProjektPfad, "", datei)) OeffnenClick(datei);
}

// ---- save as and hand-over ------------------------------------------------------------

void TForm1::SpeichernUnterClick() {
    if (ProjektOffen) AbschnittSichern();
    if (ProjektDatei.empty()) {
        MeldungWarnung(msgKeinProjektname);
        return;
    }
    std::string ziel;
    for (;;) {
        SaveDialog1->SetInitialDir(rtl::OsName(rtl::NativePath(ProjektPfad)));
        SaveDialog1->SetTitle(Uebersetzt("#unit1.SpeichernUnterClick:Speichern unter#"));
        SaveDialog1->SetFilter(kFilterNeu);
        SaveDialog1->SetDefaultExt("klx");
        SaveDialog1->SetFileName(rtl::OsName(rtl::ExtractFileName(ProjektDatei)));
        if (!SaveDialog1->Execute()) return;
        ziel = rtl::NameFromOs(SaveDialog1->FileName());
        // A backslash is a letter of a name here, but every path of the program reads it as
        // a folder delimiter (the Windows way): the copy would land in another folder.
        for (std::size_t i = ziel.rfind('/') == std::string::npos ? 0 : ziel.rfind('/') + 1; i < ziel.size(); ++i)
            if (ziel[i] == '\\') ziel[i] = '_';
        if (Vorhanden(ziel)) {
            const int antwort = UeberschreibenFragen(ziel);
            if (antwort == vcl::mrCancel) return;
            if (antwort == vcl::mrNo) continue;
        }
        break;
    }
    const std::string flv =
        ProjektDatei.substr(0, ProjektDatei.size() >= 4 ? ProjektDatei.size() - 4 : 0) + ".flv";
    if (Vorhanden(flv)) KopiereDatei(flv, ziel.substr(0, ziel.size() >= 4 ? ziel.size() - 4 : 0) + ".flv");
    const std::string bemerkung =
        OrdnerPraefix(ProjektPfad) + "BM-" + rtl::ChangeFileExt(rtl::ExtractFileName(ProjektDatei), ".txt");
    if (Vorhanden(bemerkung))
        KopiereDatei(bemerkung, rtl::ExtractFilePath(ziel) + "BM-" +
                                    rtl::ChangeFileExt(rtl::ExtractFileName(ziel), ".txt"));
    if (!rtl::SameText(rtl::ExpandFileName(ziel), rtl::ExpandFileName(ProjektDatei)))
        KopiereDatei(ProjektDatei, ziel);

    TAbschnittSatz kopf = AbschnittLesen(ziel, 1);
    kopf.Zeilen[3] = rtl::DateToStr(rtl::Date());
    kopf.Zeilen[1] = rtl::ChangeFileExt(rtl::ExtractFileName(ziel), "");
    AbschnittSchreiben(ziel, 1, kopf);
    TAbschnitte saetze;
    ProjektdateiLesen(ziel, saetze);

    ProjektDatei = ziel;
    ProjektPfad = rtl::ExtractFilePath(ziel);
    AbschnittGeladen = false;
    Table1.Close();
    Abschnitte = std::move(saetze);
    SetCaption(Uebersetzt("#unit1.SpeichernUnterClick:Varo Kalkulation für : < #") + ziel + " >");
    ProjektAnzeigen(false);
}

void TForm1::ProjektWeitergabeClick() {
    const auto& suchen = HauptfensterDienste().ProjektSuchen;
    if (!suchen) return;
    if (ProjektOffen) AbschnittSichern();
    if (!ProjektOffen) return;
    std::string text;
    if (!EingabeDialog(Uebersetzt("#unit1.SuchenClick:Suche#"), Uebersetzt("#unit1.SuchenClick:Eingabe#"),
                       text) ||
        text.empty())
        return;
    std::string datei;
    if (!suchen(ProjektPfad, text, datei)) return;
    if (FrageJaNeinAbbrechen("Wollen Sie wirklich die aktuellen KundenDaten \r\n\r\nmit " + datei +
                             Key("  überschreiben?")) != vcl::mrYes)
        return;
    const TAbschnittSatz fremd = AbschnittLesen(datei, 1);
    TAbschnittSatz& kopf = Abschnitte[1];
    for (int i = 4; i <= 15; ++i)
        kopf.Zeilen[i] = fremd.Zeilen[i];
    kopf.Rabatt = fremd.Rabatt;
    AbschnittSchreiben(ProjektDatei, 1, kopf);
    AbschnittSichern();
}

} // namespace tarifo

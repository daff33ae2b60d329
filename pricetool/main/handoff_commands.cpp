// The main window's hand-off to Ofenix, the take-over of its result and the stored
// calculation (".erg" copy) for the cross-section page and the offers.
#include "pricetool/main/main_form.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"

#include "pricetool/config/config_services.h"

#include "pricetool/main/file_copy.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/ofenix_handoff.h"
#include "pricetool/main/program_wait.h"
#include "pricetool/main/start_info.h"

#include "pricetool/run/run_thread.h"

#include "tools/shared/ofenix_settings.h"

#include "platform/rtl/codepage.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/stringlist.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/inifile.h"
#include "platform/win/process.h"

#include <filesystem>
#include <optional>

namespace tarifo {

namespace {

// Answers of the yes/no/cancel question. Any other value counts as no: the hand-off then goes on
// without the address, and ANG_QBClick inserts nothing.
constexpr int kJa = 6;
constexpr int kAbbrechen = 2;

// When and whether the hand-over file was last written; it tells a fresh hand-over from
// one an earlier run left.
std::optional<std::filesystem::file_time_type> Stand(const std::string& datei) {
    // The error code form keeps a missing file from raising an exception; it becomes an empty
    // result instead.
    std::error_code fehler;
    const auto zeit = std::filesystem::last_write_time(rtl::OsName(rtl::ResolvePath(datei)), fehler);
    if (fehler) return std::nullopt;
    return zeit;
}

} // namespace

// Fills only hooks that are still empty, so a second call changes nothing there and a hook set
// earlier stays. The hooks look up Form1 when they are called, not here, so they may be registered
// before the main window exists and return false until it does.
void UebergabeAnmelden() {
    WarteDiensteEinsetzen();
    THauptfensterDienste& haupt = HauptfensterDienste();
    if (!haupt.EN13384Uebergabe) haupt.EN13384Uebergabe = [] { return Form1 && Form1->OfenixUebergabe(); };
    TKonfiguratorDienste& konfig = KonfiguratorDienste();
    if (!konfig.SchornsteinErstellen)
        konfig.SchornsteinErstellen = [] {
            if (!Form1) return false;
            Form1->Konfigurieren = true;
            return Form1->SchornErstellenClick("Leer", "", "");
        };
    TUebergabeDienste& uebergabe = UebergabeDienste();
    if (!uebergabe.SchornsteinErstellen)
        uebergabe.SchornsteinErstellen = [](const std::string& code, const std::string& laenge,
                                            const std::string& dn) {
            return Form1 && Form1->SchornErstellenClick(code, laenge, dn);
        };
    StartInfoAnmelden();
}

// The copy lies beside the project under the same base name, so each project finds its own
// calculation again.
std::string TForm1::ErgDatei() const {
    return rtl::ChangeFileExt(ProjektDatei, ".erg");
}

bool TForm1::ZazezAdresseHolen() {
    const std::string datei = ProgrammPfad + kZazezDatei;
    // Has to be taken before the program starts, as the comparison after the run depends on it.
    const auto vorher = Stand(datei);
    const TWarteErgebnis lauf = ProgrammStartenUndWarten(
        win::TStartInfo(ProgrammPfad + "zazez.exe", {}, ProgrammPfad, win::SW_SHOWMAXIMIZED));
    // Only an address zazez handed over in this run counts, never one left by an earlier
    // run.
    if (!lauf.Gestartet) return false;
    const auto nachher = Stand(datei);
    // An empty earlier stamp differs from any real time, so a file created in this run counts as
    // fresh. A missing file or an unchanged time counts as no address.
    if (!nachher || nachher == vorher) return false;
    ZazezAdresse = ZazezAdresseLesen(datei);
    return !zazez::IstGeloescht(ZazezAdresse);
}

// Runs the whole exchange in a fixed order: check the file and the program, ask about the address,
// write the request, wait for Ofenix, then take over the result and build the chimney. False means
// that a step failed or the width was cancelled.
bool TForm1::OfenixUebergabe() {
    if (ProjektDatei.empty()) return false;
    // Without the interface file or Ofenix there is nothing to hand off to.
    const std::string schnittstelle = SchnittstellenPfad();
    if (schnittstelle.empty()) {
        MeldungWarnung(
            Uebersetzt("#unit1.OfenixUebergabe:Keine Schnittstellendatei zu MIVO - OFENIX eingetragen#"));
        return false;
    }
    const std::string ofenixOrdner = rtl::NativePath(mivo_ofenix_tools::OfenixProgDir());
    const std::string ofenixPfad = rtl::IncludeTrailingPathDelimiter(ofenixOrdner) + "ofenix.exe";
    // With no folder known the search is skipped, and the empty result leads to the warning below.
    const std::string ofenix = ofenixOrdner.empty() ? std::string() : win::FindProgram(ofenixPfad);
    if (ofenix.empty()) {
        MeldungWarnung(msgDateiFehlt + "\r\n" + ofenixPfad);
        return false;
    }

    const int antwort = FrageJaNeinAbbrechen(rtl::FromUtf8("VORO-Anschrift an MIVO - OFENIX übergeben?"));
    // Cancel returns true although nothing was handed over; the interface file has not been
    // touched yet.
    if (antwort == kAbbrechen) return true;
    // zazez is started only after a yes. If it delivers no address, the hand-off still goes on,
    // with a null pointer in place of the address.
    const bool mitFeger = antwort == kJa && ZazezAdresseHolen();

    const std::string projekt = OfenixProjektdatei(IniLesen("PATH", "projektpathmivo"), ProjektDatei);
    // Old results are removed before the run, since the check afterwards looks for the answer in
    // this same file.
    ErgebnisseLoeschen(schnittstelle);
    const std::vector<std::string> abgeschnitten = AnfrageSchreiben(
        schnittstelle, Abschnitte[1], projekt, SchalterAn(IniLesen("general", "tessy")), mitFeger ? &ZazezAdresse : nullptr);
    // The user sees the shortened entries, one per line, before Ofenix opens; the request has been
    // written by then and the run continues.
    if (!abgeschnitten.empty()) {
        std::string liste;
        for (const std::string& t : abgeschnitten) liste += "\r\n" + t;
        const char* const warnung =
            "#unit1.OfenixUebergabe:Diese Angaben kommen in MIVO - OFENIX nur bis vor // oder drei Leerzeichen und | an#";
        MeldungWarnung(Uebersetzt(warnung) + liste);
    }
    const TWarteErgebnis lauf =
        ProgrammStartenUndWarten(win::TStartInfo(ofenix, {}, ofenixOrdner, win::SW_SHOWMAXIMIZED));
    // Done before the start is checked, so the file is not left marked active when Ofenix could
    // not be started.
    SchnittstelleSchreiben(schnittstelle, "Interface", "Aktiv", "Nein");
    if (!lauf.Gestartet) return false; // reported by the wait
    if (!OfenixHatGeantwortet(schnittstelle)) {
        MeldungWarnung(Uebersetzt("#unit1.OfenixUebergabe:MIVO - OFENIX hat kein Ergebnis zurückgegeben#"));
        return false;
    }
    std::string code, hoehe, dn;
    if (!ErgebnisUebernehmen(schnittstelle, code, hoehe, dn)) return false;
    TUebergabeDienste& dienste = UebergabeDienste();
    if (dienste.SchildZeigen) dienste.SchildZeigen(dn);
    // Without a registered builder the take-over alone counts as success.
    if (!dienste.SchornsteinErstellen) return true;
    return dienste.SchornsteinErstellen(code, hoehe, dn);
}

bool TForm1::ErgebnisUebernehmen(const std::string& schnittstelle, std::string& code, std::string& hoehe,
                                 std::string& dn) {
    // The copy comes first: if it fails, the exception leaves the form's state as it was.
    KopiereDatei(schnittstelle, ErgDatei());
    // Stays false if the evaluation below raises, so an earlier positive result cannot stand for
    // this one.
    BerechnungPositiv = false;
    const TOfenixErgebnis e =
        ErgebnisAuswerten(win::TIniFile(schnittstelle), NennweiteText(AktSystem, AktNennweite));
    if (UebergabeDienste().FlexVorgabeLoeschen) UebergabeDienste().FlexVorgabeLoeschen();
    BerechnungPositiv = e.Positiv;
    for (const std::string& meldung : e.Meldungen)
        vcl::ShowMessage(meldung);
    code = e.Code;
    hoehe = e.Hoehe;
    dn = e.Dn;
    // The value "99" means that the width has to be asked for, starting from the suggestion. Only
    // an entry of three characters ends the loop: "80" is asked again, "080" is taken. On Cancel
    // the copy and BerechnungPositiv are already set, but the section's name and ProjektOffen are
    // not.
    if (dn == "99") {
        dn = e.DnVorschlag;
        for (;;) {
            // Cancel ends the take-over: no chimney is built from a width nobody chose.
            if (!EingabeDialog(Uebersetzt("#unit1.dn:Material DN#"), Uebersetzt("#form1.wv:Eingabe#"), dn))
                return false;
            if (dn.size() == 3) break;
            vcl::ShowMessage(Uebersetzt("#unit1.dn:Bitte 3-stellige DN Zahl eingeben#"));
        }
    }
    const std::string name = Uebersetzt("#unit1.Rab_File_lesen:Schornstein#");
    // The record and the visible list each hold the name, so both are set together.
    AktSatz().Name = name;
    ListBox1->Items().SetStrings(AktAbschnitt, name);
    ProjektOffen = true;
    return true;
}

// Evaluates the project's own copy, not the interface file, which the next hand-off overwrites.
void TForm1::ErgKopieLesen(bool mitListe) {
    const TSystemBildDaten d = ErgKopieAuswerten(win::TIniFile(rtl::ResolvePath(ErgDatei())));
    BerechnungPositiv = d.Positiv;
    if (UebergabeDienste().SystemBildFuellen) UebergabeDienste().SystemBildFuellen(d, mitListe);
}

void TForm1::QBClick() {
    if (!ProjektOffen) return;
    QBDruckAktiv = false;
    // The current section is saved even when there is no stored calculation to show.
    AbschnittSichern();
    if (!rtl::FileExists(rtl::ResolvePath(ErgDatei()))) return;
    ErgKopieLesen(true);
    // This setting chooses between the HTML page, which ends the command, and the Word print.
    if (Anwenderdaten.Editor) {
        QBSeiteZeigen();
        return;
    }
    // Set only around the print call; the reset at the top also clears a flag left behind by an
    // exception while printing.
    QBDruckAktiv = true;
    if (UebergabeDienste().QBDruckWord) UebergabeDienste().QBDruckWord();
    QBDruckAktiv = false;
}

void TForm1::ANG_QBClick() {
    if (!ProjektOffen) return;
    // Cleared first, so that each early return below leaves the insertion off; only a yes turns it
    // on.
    QBEinfuegen = false;
    if (!rtl::FileExists(rtl::ResolvePath(ErgDatei()))) return;
    if (FrageJaNeinAbbrechen(Uebersetzt("#unit1.frageMsg:Bestehende Querschnittsberechnung einfügen?#")) !=
        kJa)
        return;
    QBEinfuegen = true;
    ErgKopieLesen(false);
}

// Builds the page from the text printout stored under the Ofenix project's name. A missing
// printout or a failed write raises EInOutError, so the result window opens only on a page just
// written.
void TForm1::QBSeiteZeigen() {
    const std::string ausdruck = rtl::ResolvePath(
        rtl::ChangeFileExt(OfenixProjektdatei(IniLesen("PATH", "projektpathmivo"), ProjektDatei), ".txt"));
    std::string text;
    if (!rtl::ReadFileBytes(ausdruck, text)) throw EInOutError(msgDateiFehlt + " " + ausdruck);
    TQBSeite seite;
    seite.Absender = Anwenderdaten;
    seite.ProgrammPfad = ProgrammPfad;
    seite.Zeitpunkt = rtl::DateToStr(rtl::Date()) + " " + rtl::TimeToStr(rtl::Time());
    seite.Kunde = Abschnitte[1].Zeilen;
    rtl::TStringList zeilen;
    zeilen.SetText(text);
    for (int i = 0; i < zeilen.Count(); ++i)
        seite.Ausdruck.push_back(zeilen.Strings(i));
    // The name is fixed, so each page replaces the one before.
    const std::string datei = rtl::ResolvePath(ProgrammPfad + "QB.htm");
    if (!rtl::SafeWriteFile(datei, QBSeiteSchreiben(seite))) throw EInOutError(datei);
    ErgebnisFensterZeigen();
}

} // namespace tarifo

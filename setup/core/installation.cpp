#include "setup/core/installation.h"

#include "common/settings.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/end_request.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/win/machine.h"
#include "platform/win/outside_programs.h"
#include "platform/win/process.h"
#include "platform/win/system.h"
#include "pricetool/run/run_thread.h"
#include "setup/core/file_steps.h"
#include "setup/core/settings_written.h"
#include "setup/core/setup_services.h"
#include "setup/core/shortcuts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace montano {

std::string TMedium::Pfad(const std::string& relativ) const {
    return MitTrenner(Unterpfad(Wurzel, relativ));
}

std::string TMedium::PreistoolPfad(const std::string& relativ) const {
    return MitTrenner(Unterpfad(Preistool, relativ));
}

std::string TMedium::Ablage(const std::string& ordner) const {
    const std::string pfad = PreistoolPfad(ordner);
    if (Programmordner && !rtl::DirectoryExists(rtl::ExcludeTrailingPathDelimiter(pfad))) return Preistool;
    return pfad;
}

TMedium MediumOeffnen(const std::string& quelle) {
    TMedium m;
    m.Wurzel = MitTrenner(quelle);
    const std::string varokalk = Eintrag(m.Wurzel, "VAROKALK");
    m.Programmordner = !rtl::DirectoryExists(varokalk);
    m.Preistool = m.Programmordner ? m.Wurzel : MitTrenner(varokalk);
    for (const char* name : {"setup", "setup.exe"}) {
        const std::string setup = Unterpfad(m.Wurzel, std::string("4705/Mivo/") + name);
        if (rtl::FileExists(setup)) {
            m.HauptprogrammSetup = setup;
            break;
        }
    }
    m.Tessara = rtl::DirectoryExists(Eintrag(m.Wurzel, "_Tessara"));
    m.Schweden = rtl::DirectoryExists(Eintrag(m.Wurzel, "Sweden"));
    m.VaroAdm = rtl::DirectoryExists(Eintrag(m.Wurzel, "_VaroADM"));
    return m;
}

namespace {

// The folders made in the target, in this order.
constexpr std::array kZielordner = {
    "4705",
    "MivoProjekte",
    "Datanorm",
    "Images",
    "GaebExport",
    "Preisliste",
    "Projekte",
    "Bestellung",
    "Bestellung/Upload",
    "Bestellung/Backup",
    "Bitmaps",
    "Fachkatalog",
    "Fachkatalog/Medien",
    "Fachkatalog/Seiten",
    "Fachkatalog/Seiten/pdf",
    "Fachkatalog/Seiten/pdf/at",
    "Fachkatalog/Seiten/pdf/ce",
    "Fachkatalog/Seiten/pdf/ch",
    "Fachkatalog/Seiten/pdf/de",
    "Fachkatalog/Seiten/template",
    "MassTab",
    "MassTab/DWZE",
    "MassTab/DWFU",
    "MassTab/EWZE",
    "MassTab/EWFU",
    "MassTab/L30",
    "MassTab/L90",
    "MassTab/LAS",
    "MassTab/PYRO",
    "MassTab/DURA",
    "MassTab/UNI",
    "MassTab/ZU",
    "MassTab/Venx",
};

constexpr std::array kSicherungsordner = {
    "Sicherung",         "Sicherung/4705", "Sicherung/MBF",     "Sicherung/Projekte",
    "Sicherung/Skizzen", "Sicherung/Word", "Sicherung/Worddir",
};

// The data files that are copied only into a target that lacks them.
constexpr std::array kDatendateien = {
    "zazez.mbf",      "read_13_1.dbf",  "read_14_1.dbf", "read_15_1.dbf", "write_13_1.dbf",
    "write_14_1.dbf", "write_15_1.dbf", "montage.mbf",   "sonder.mbf",    "zubehoer.mbf",
    "montage.txb",    "sonder.txb",     "zubehoer.txb",
};

constexpr std::array kMassTabelle = {"DWZE", "DWFU", "EWZE", "EWFU", "L30", "L90",
                                     "LAS",  "PYRO", "Venx", "DURA", "UNI", "ZU"};

constexpr std::array kFachkatalog = {
    "Fachkatalog",
    "Fachkatalog/Seiten",
    "Fachkatalog/Seiten/pdf",
    "Fachkatalog/Seiten/pdf/at",
    "Fachkatalog/Seiten/pdf/ce",
    "Fachkatalog/Seiten/pdf/ch",
    "Fachkatalog/Seiten/pdf/de",
    "Fachkatalog/Seiten/template",
    "Fachkatalog/Medien",
};

// Files the user changes: the program copy never replaces them in the target, though a
// medium that is a program folder of the suite holds them beside the programs. The leg
// table of Knickplan and the price table of the one-piece extension are edited in their
// windows and saved there; the delivery text is the user's, edited from the price tool's
// settings.
bool Benutzerdatei(std::string_view name) {
    for (const char* datei : {kEinstellungsDatei, "qlager.dat", "qlager.dbf", "mylogo.bmp", "_pl_klk.doc",
                              "_word_klk.doc", "_lv_word_klk.doc", "_taf_klk.doc", "dwschenkel.dat", "dwverl.dat",
                              "liefernach.txt"})
        if (rtl::AnsiSameText(name, datei)) return true;
    return std::any_of(kDatendateien.begin(), kDatendateien.end(),
                       [&](const char* d) { return rtl::AnsiSameText(name, d); });
}

// The programs the price tool's folder holds: the price tool and the tools it starts from
// there or that work on its files. Ofenix, its updater, the sizing program that drives it
// and the setup itself are not among them.
bool PreistoolProgramm(std::string_view name) {
    for (const char* programm : {"tarifo", "zazez", "werkhelfer", "knickplan", "roriz"})
        if (win::ExecutableName(name) == programm) return true;
    return false;
}

// The working folder for a program that depends on it, back as it was afterwards.
class TArbeitsordner {
  public:
    explicit TArbeitsordner(const std::string& ordner) : alt_(rtl::GetCurrentDir()) {
        if (!rtl::SetCurrentDir(ordner)) throw EInstallation("Ordner nicht gefunden: " + ordner);
    }
    ~TArbeitsordner() { rtl::SetCurrentDir(alt_); }
    TArbeitsordner(const TArbeitsordner&) = delete;
    TArbeitsordner& operator=(const TArbeitsordner&) = delete;

  private:
    std::string alt_;
};

class TLauf {
  public:
    explicit TLauf(const TInstallationsAuftrag& auftrag) : a_(auftrag), m_(MediumOeffnen(auftrag.Quelle)) {}

    TLaufErgebnis Ausfuehren();

  private:
    template <typename F> void Schritt(const char* fehlertext, F&& f) {
        EndePruefen();
        try {
            f();
        } catch (const EInstallationBeendet&) {
            throw;
        } catch (const std::exception&) {
            k_.Vermerken(fehlertext);
        }
    }
    std::string Z(const std::string& relativ) const { return MitTrenner(Unterpfad(ziel_, relativ)); }
    bool ZielHat(const std::string& name) const { return rtl::FileExists(Eintrag(ziel_, name)); }
    // A previous version leaves its settings file in the target, and the price tool where
    // it was copied.
    bool VorversionDa() const {
        return ZielHat(kEinstellungsDatei) || ZielHat(win::ExecutableName("tarifo.exe"));
    }
    bool ZielHatOrdner(const std::string& relativ) const {
        return rtl::DirectoryExists(rtl::ExcludeTrailingPathDelimiter(Z(relativ)));
    }
    TEinstellungsWerte Werte() const;
    bool Pruefen();
    void Hauptprogramm();
    void Preistool();
    void Planungsunterlagen();
    void Programmdateien();
    void AlteProjekte();
    void PreislistenSichern(const std::string& quelle);
    void AlteDateienEntfernen();

    const TInstallationsAuftrag& a_;
    TMedium m_;
    std::string ziel_;
    TDateiKopierer k_;
    TLaufErgebnis e_;
};

TEinstellungsWerte TLauf::Werte() const {
    TEinstellungsWerte w;
    w.Ziel = ziel_;
    w.Windowsordner = rtl::ExcludeTrailingPathDelimiter(a_.Windowsordner);
    w.Tabellenprogramm = a_.Tabellenprogramm;
    w.Malprogramm = a_.Malprogramm;
    w.PdfLeser = a_.PdfLeser;
    w.FibuOrdner = MitTrenner(a_.FibuOrdner);
    w.WindowsNT = a_.WindowsNT;
    w.Hauptprogramm = a_.Hauptprogramm;
    w.Tessara = m_.Tessara;
    return w;
}

// Two names of one folder, also through links; a missing folder is no other's.
bool GleicherOrdner(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    return std::filesystem::equivalent(rtl::OsName(rtl::ExcludeTrailingPathDelimiter(a)),
                                       rtl::OsName(rtl::ExcludeTrailingPathDelimiter(b)), ec) &&
           !ec;
}

// The checks before anything is written; false ends the run.
bool TLauf::Pruefen() {
    auto& d = SetupDienste();
    // The question also for a target typed without its trailing delimiter.
    ziel_ = MitTrenner(a_.Ziel);
    // Installed onto itself, every file would fail to copy with a message of its own, and the
    // settings would land in the program folder.
    for (const std::string& ordner : {m_.Wurzel, m_.Preistool, win::ProgramFolder()}) {
        if (!GleicherOrdner(ziel_, ordner)) continue;
        d.Meldung("Der Zielordner ist der Ordner, aus dem installiert wird.\r\n"
                  "Bitte einen anderen Ordner w\xE4hlen.");
        e_.Ende = TLaufEnde::ZielIstQuelle;
        return false;
    }
    if (VorversionDa()) {
        const std::string frage = "Es wurde eine Vorversion gefunden.\r\n\r\nM\xF6"
                                  "chten Sie die Version im Ordner\r\n\r\n" +
                                  ziel_ + "\r\n\r\ninstallieren oder erg\xE4nzen?";
        if (!d.FrageJaNein(frage)) {
            e_.Ende = TLaufEnde::VorversionAbgelehnt;
            return false;
        }
    }

    const std::string laufwerk = VorhandenerOrdner(ziel_);
    const auto frei = laufwerk.empty() ? std::nullopt : d.FreierPlatz(laufwerk);
    if (!frei) {
        d.Meldung("False Disk -- please change");
        e_.Ende = TLaufEnde::FalscheDisk;
        return false;
    }
    if (!PlatzReicht(*frei)) {
        d.Meldung("Not enough space on your harddisc\r\nFree diskspace min. 400 MB \r\n\r\n\r\nInstallation "
                  "will cancel !");
        e_.Ende = TLaufEnde::ZuWenigPlatz;
        return false;
    }

    if (!rtl::DirectoryExists(rtl::ExcludeTrailingPathDelimiter(a_.Desktop))) {
        d.Meldung(a_.Desktop + kDesktopFehltText);
        e_.Ende = TLaufEnde::DesktopFehlt;
        return false;
    }

    e_.Ziel = ziel_;
    e_.Desktop = MitTrenner(a_.Desktop);
    e_.Quelle = m_.Wurzel;

    // The suite's programs read "\" as a folder delimiter and cannot store a line break:
    // such a target is refused even when it exists.
    const bool lesbar = std::none_of(
        ziel_.begin(), ziel_.end(), [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; });
    const std::string zielOrdner = rtl::ExcludeTrailingPathDelimiter(ziel_);
    if (!lesbar || (!rtl::DirectoryExists(zielOrdner) && !ZielordnerAnlegen(ziel_))) {
        d.Meldung("Ordner nicht erstellt, bitte Eingabe pr\xFC"
                  "fen");
        e_.Ende = TLaufEnde::ZielUngueltig;
        return false;
    }
    return true;
}

TLaufErgebnis TLauf::Ausfuehren() {
    if (!Pruefen()) return e_;
    auto& d = SetupDienste();
    d.Sanduhr(true);
    struct Zurueck {
        ~Zurueck() { SetupDienste().Sanduhr(false); }
    } zurueck;

    e_.Vorversion = VorversionDa();
    if (e_.Vorversion)
        for (const char* ordner : kSicherungsordner)
            OrdnerAnlegen(ziel_, ordner);
    for (const char* ordner : kZielordner)
        OrdnerAnlegen(ziel_, ordner);
    if (!rtl::ForceDirectories(rtl::ExcludeTrailingPathDelimiter(a_.FibuOrdner)) ||
        !rtl::ForceDirectories(rtl::ExcludeTrailingPathDelimiter(a_.Windowsordner) + "/temp"))
        throw EInstallation("Ordner nicht erstellt: " + a_.FibuOrdner);

    e_.NeueEinstellungsdatei = EinstellungsdateiSchreiben(Werte());

    if (a_.Hauptprogramm) Hauptprogramm();
    if (a_.Preistool) {
        Preistool();
        Planungsunterlagen();
    }

    RegistryWerteSchreiben(ziel_);

    if (a_.Hauptprogramm) StartmenuLoeschen();
    const TStartmenuErgebnis startmenu = StartmenuNeu(ziel_, a_.Preistool);
    e_.EintragGemacht = startmenu.EintragGemacht;
    for (const std::string& link : startmenu.NichtGespeichert)
        k_.Vermerken("Verkn\xFCpfung nicht gespeichert:\r\n" + link);

    e_.Fehler = k_.Fehler();
    return e_;
}

void TLauf::Hauptprogramm() {
    auto& d = SetupDienste();
    d.OptionMarkieren(TOption::Hauptprogramm, true);
    Schritt("Fehler: Installation von Mivo Ofenix...", [&] {
        const std::string ordner = m_.Pfad("4705/Mivo");
        {
            // The main program's setup expects its own folder as the working folder.
            TArbeitsordner arbeitsordner(ordner);
            if (m_.HauptprogrammSetup.find('"') != std::string::npos)
                throw EInstallation("Programmname: " + m_.HauptprogrammSetup);
            tarifo::ProgrammStartenUndWarten("\"" + m_.HauptprogrammSetup + "\"", win::SW_SHOWDEFAULT);
        }
        // Without a registered folder the parameter file would land in the root.
        const std::string programmordner = OfenixOrdnerLesen();
        if (programmordner.empty()) throw EInstallation("Kein Ordner des Hauptprogramms");
        const std::string parameter = Unterpfad(ordner, "varoparam.dat");
        const std::string ziel = MitTrenner(rtl::ResolvePath(programmordner)) + "varoparam.dat";
        // A program folder that holds this parameter file already, as the suite's own
        // program folder does when it is the medium, is not written to: it may be read-only.
        if (!rtl::FileExists(ziel) || !GleicherInhalt(parameter, ziel)) DateiBlockKopieren(parameter, ziel);
    });
    d.OptionMarkieren(TOption::Hauptprogramm, false);
}

void TLauf::Programmdateien() {
    const std::string quelle = m_.Preistool;
    for (const std::string& name : rtl::FindFiles(quelle, "*.*", rtl::faHidden)) {
        // A file the user has changed stays; the data steps supply the missing ones.
        if (Benutzerdatei(name) && ZielHat(name)) continue;
        // The main program, its companions and its files belong to its own setup, which
        // registers them where they are; the price tool's programs are copied with its files.
        if (m_.Programmordner && ((win::IsSuiteProgram(name) && !PreistoolProgramm(name)) ||
                                  rtl::StartsText("ofe_", name)))
            continue;
        k_.GefundeneDateiKopieren(quelle, ziel_, name);
    }
}

// A price list the medium replaces and the user has changed is kept in the backup first.
void TLauf::PreislistenSichern(const std::string& quelle) {
    if (!rtl::DirectoryExists(rtl::ExcludeTrailingPathDelimiter(quelle))) return;
    for (const std::string& name : rtl::FindFiles(quelle, "*.*", rtl::faHidden)) {
        const std::string vorhanden = Eintrag(Z("Preisliste"), name);
        if (!rtl::FileExists(vorhanden) || GleicherInhalt(Eintrag(quelle, name), vorhanden)) continue;
        k_.SicherungKopieren(Z("Preisliste"), OrdnerAnlegen(ziel_, "Sicherung/Preisliste"),
                             rtl::ExtractFileName(vorhanden));
    }
}

void TLauf::AlteProjekte() {
    const auto gesichert = k_.MaskeSichern(ziel_, Z("Sicherung/Projekte"), "*.klk");
    const auto uebernommen = k_.MaskeKopierenOhneUeberschreiben(ziel_, Z("Projekte"), "*.klk");
    // Only a project that is safe in both places leaves the program folder.
    for (const std::string& name : gesichert)
        if (std::find(uebernommen.begin(), uebernommen.end(), name) != uebernommen.end())
            rtl::DeleteFile(ziel_ + name);
}

void TLauf::AlteDateienEntfernen() {
    for (const char* name : {"varo.ini", "anwender.dat", "varo_pfade.pfd"})
        if (ZielHat(name)) rtl::DeleteFile(Eintrag(ziel_, name));
    for (const char* ordner : {"WordDir", "Skizzen"})
        if (ZielHatOrdner(ordner) && !rtl::RemoveDir(rtl::ExcludeTrailingPathDelimiter(Z(ordner))))
            throw EInstallation(std::string("Ordner nicht leer: ") + ordner);
}

void TLauf::Preistool() {
    auto& d = SetupDienste();
    if (!ZielHat("mylogo.bmp"))
        DateiBlockKopieren(Unterpfad(m_.Preistool, "mylogo.bmp"), ziel_ + "mylogo.bmp");
    d.OptionMarkieren(TOption::Preistool, true);

    if (!rtl::DirectoryExists(m_.Preistool)) throw EInstallation("Ordner nicht gefunden: " + m_.Preistool);
    const std::string word = m_.Ablage("WORD");
    const auto vorlage = [&](const char* name) {
        // A program folder holds only the templates that are made already.
        if (m_.Programmordner && !rtl::FileExists(Eintrag(word, name))) return;
        DateiBlockKopieren(Eintrag(word, name), ziel_ + name);
    };
    if (!ZielHat("_word_klk.doc")) {
        if (!rtl::DirectoryExists(word)) throw EInstallation("Ordner nicht gefunden: " + word);
        vorlage("_pl_klk.doc");
        for (const char* name : {"_word_klk.doc", "_lv_word_klk.doc"})
            if (!ZielHat(name)) vorlage(name);
    }
    if (!ZielHat("_taf_klk.doc")) vorlage("_taf_klk.doc");

    Schritt("Fehler: Kopieren bei \\Varokalk\\Preisliste\\...", [&] {
        PreislistenSichern(m_.PreistoolPfad("Preisliste"));
        k_.OrdnerKopieren(m_.PreistoolPfad("Preisliste"), Z("Preisliste"));
    });
    if (ZielHatOrdner("Sicherung"))
        Schritt("Fehler: Kopieren bei \\Sicherung\\Projekte\\...", [&] { AlteProjekte(); });
    if (e_.Vorversion)
        Schritt("Fehler: Kopieren bei \\Sicherung\\MBF\\...", [&] {
            for (const char* maske : {"*.mbf", "*_13_1.dbf", "*_14_1.dbf", "*_15_1.dbf", "*.txb"})
                k_.MaskeSichern(ziel_, Z("Sicherung/MBF"), maske);
        });
    Schritt("Fehler: Kopieren bei \\Varokalk\\...", [&] {
        if (!rtl::DirectoryExists(m_.Preistool)) throw EInstallation(m_.Preistool);
        Programmdateien();
    });
    // The medium's sample projects; a project of the same name in the target is the user's.
    Schritt("Fehler: Kopieren bei \\Varokalk\\Projekte\\...",
            [&] { k_.FehlendeKopieren(m_.PreistoolPfad("Projekte"), Z("Projekte"), "*.*"); });
    Schritt("Fehler: Kopieren bei \\Varokalk\\Bitmaps\\...",
            [&] { k_.OrdnerKopieren(m_.PreistoolPfad("Bitmaps"), Z("Bitmaps")); });
    Schritt("Fehler: Kopieren bei \\Varokalk\\MBF\\...", [&] {
        const std::string mbf = m_.Ablage("MBF");
        if (!rtl::DirectoryExists(mbf)) throw EInstallation(mbf);
        for (const char* name : kDatendateien) {
            const std::string quelle = Eintrag(mbf, name);
            if (!ZielHat(name) && rtl::FileExists(quelle))
                k_.GefundeneDateiKopieren(mbf, ziel_, rtl::ExtractFileName(quelle));
        }
    });
    if (ZielHat("zubehoer.mbf")) MbfUmstellen(ziel_);
    Schritt("Fehler: Kopieren bei \\Varokalk\\Images\\...",
            [&] { k_.OrdnerKopieren(m_.PreistoolPfad("Images"), Z("Images")); });

    for (const char* alt : {"ZUBH", "VL1298"}) {
        const std::string ordner = rtl::ExcludeTrailingPathDelimiter(Z(std::string("MassTab/") + alt));
        if (!rtl::DirectoryExists(ordner)) continue;
        const std::string text = std::string("Fehler: L\xF6schen von Ordner \\MassTab\\") + alt + "\\...";
        Schritt(text.c_str(), [&] {
            MaskeLoeschen(ordner, "*.*");
            if (!rtl::RemoveDir(ordner)) throw EInstallation("Ordner nicht leer: " + ordner);
        });
    }
    for (const char* alt : {"DWZE", "DWFU", "EWZE", "EWFU"}) {
        const std::string ordner = rtl::ExcludeTrailingPathDelimiter(Z(std::string("MassTab/") + alt));
        if (rtl::DirectoryExists(ordner)) MaskeLoeschen(ordner, "*.*");
    }
    Schritt("Fehler: Kopieren bei \\Varokalk\\MassTab\\...", [&] {
        for (const char* tabelle : kMassTabelle)
            k_.OrdnerKopieren(m_.PreistoolPfad(std::string("MassTab/") + tabelle),
                              Z(std::string("MassTab/") + tabelle));
    });
    Schritt("Fehler: Kopieren bei \\Varokalk\\Roriz\\...", [&] {
        const std::string lager = m_.Ablage("LAGER");
        if (!rtl::DirectoryExists(lager)) throw EInstallation(lager);
        // Of a program folder only the stock files.
        if (!ZielHat("qlager.dat")) k_.MaskeKopieren(lager, ziel_, lager == m_.Preistool ? "qlager.*" : "*.*");
    });

    for (const auto& [altName, text] :
         {std::pair<const char*, const char*>{"WordDir", "Fehler: Umspeichern \\WordDir\\..."},
          {"Skizzen", "Fehler: Umspeichern von \\Skizzen\\..."}}) {
        if (!ZielHatOrdner(altName)) continue;
        // A copy of the name: not every compiler lets a lambda capture a structured binding.
        Schritt(text, [&, alt = altName] {
            const std::string ordner = Z(alt);
            for (const std::string& name : k_.MaskeKopierenOhneUeberschreiben(ordner, Z("Projekte"), "*.*"))
                rtl::DeleteFile(ordner + name);
        });
    }
    Schritt("Fehler: L\xF6schen von alten Ordnern / Dateien...", [&] { AlteDateienEntfernen(); });
    if (ZielHatOrdner("Quendral"))
        Schritt("Fehler: L\xF6schen von Ordner \\Quendral\\...", [&] {
            const std::string ordner = rtl::ExcludeTrailingPathDelimiter(Z("Quendral"));
            MaskeLoeschen(ordner, "*.*");
            if (!rtl::RemoveDir(ordner)) throw EInstallation("Ordner nicht leer: " + ordner);
        });

    const std::string einstellungen = EinstellungsdateiPfad(ziel_);
    PreistoolEinstellungenSchreiben(einstellungen);
    if (m_.Tessara)
        Schritt("Fehler: Kopieren bei \\_Tessara\\...", [&] {
            k_.OrdnerKopieren(m_.Pfad("_Tessara"), ziel_);
            PreislistenSichern(m_.Pfad("_Tessara/Preisliste"));
            k_.OrdnerKopieren(m_.Pfad("_Tessara/Preisliste"), Z("Preisliste"));
        });
    if (m_.Schweden) {
        Schritt("Fehler: Kopieren bei \\Sweden\\...", [&] { k_.OrdnerKopieren(m_.Pfad("Sweden"), ziel_); });
        SchwedenEinstellungenSchreiben(einstellungen);
    }
    d.OptionMarkieren(TOption::Preistool, false);
}

void TLauf::Planungsunterlagen() {
    auto& d = SetupDienste();
    d.OptionMarkieren(TOption::Preistool, true);
    d.Statuszeile("Planungsunterlagen");
    if (ZielHatOrdner("VARO_AS_PDF")) {
        if (ZielHatOrdner("VARO_AS_PDF/PDF_DATA")) MaskeLoeschen(Z("VARO_AS_PDF/PDF_DATA"), "*.*");
        MaskeLoeschen(Z("VARO_AS_PDF"), "*.*");
    }
    for (const char* ordner : kFachkatalog)
        k_.OrdnerKopieren(m_.Pfad(ordner), Z(ordner));
    d.OptionMarkieren(TOption::Preistool, false);
}

} // namespace

TLaufErgebnis Installieren(const TInstallationsAuftrag& auftrag) {
    return TLauf(auftrag).Ausfuehren();
}

namespace {

// A program setting as a full path when it can be found, else as the setting names it.
std::string Programmpfad(const std::string& programm) {
    const std::string pfad = win::FindProgram(programm);
    return pfad.empty() ? programm : pfad;
}

} // namespace

TInstallationsAuftrag StandardAuftrag(const std::string& quelle) {
    const TMedium medium = MediumOeffnen(quelle);
    const win::TOutsidePrograms programme = win::LoadOutsidePrograms();
    TInstallationsAuftrag a;
    a.Ziel = win::MachineRoot() + "/Varokalk_38/";
    // An update goes where the price tool is installed, with the user's settings and files;
    // a second installation beside it would leave them behind.
    const std::string installiert =
        ofenix::f_RegistryLesen(win::HKEY_LOCAL_MACHINE, kPreistoolSchluessel, "Ort");
    if (!installiert.empty() && rtl::FileExists(Eintrag(installiert, kEinstellungsDatei)))
        a.Ziel = MitTrenner(installiert);
    a.Desktop = win::DesktopFolder();
    a.Quelle = medium.Wurzel;
    a.Hauptprogramm = !medium.HauptprogrammSetup.empty();
    a.Preistool = true;
    a.WindowsNT = win::IsWindowsVistaOrLater();
    a.Windowsordner = win::WindowsFolder();
    a.Tabellenprogramm = programme.Spreadsheet;
    a.Malprogramm = Programmpfad(programme.Paint);
    a.PdfLeser = Programmpfad(programme.PdfReader);
    a.FibuOrdner = win::MachineRoot() + "/HSFibu/";
    return a;
}

int UnbeaufsichtigtInstallieren(const std::string& quelle) {
    const auto melden = [](const std::string& text) {
        const std::string zeile = rtl::ToUtf8(rtl::StringReplace(text, "\r\n", " ", rtl::rfReplaceAll));
        std::fprintf(stderr, "montano: %s\n", zeile.c_str());
    };
    TSetupDienste& d = SetupDienste();
    d.Meldung = melden;
    d.FrageJaNein = [melden](const std::string& text) {
        melden(text + " -> Ja");
        return true;
    };
    // Without windows nobody else catches them: SIGTERM, SIGHUP and SIGINT end the run after
    // the file being copied, never in the middle of one.
    rtl::CatchEndSignals();
    if (!AdminRechtePruefen()) return 1;
    const TMedium medium = MediumOeffnen(quelle);
    if (medium.Widerspruechlich()) {
        melden("CD-Ordner nicht korrekt angelegt, neue CD erstellen...");
        return 1;
    }
    try {
        const TLaufErgebnis e = Installieren(StandardAuftrag(quelle));
        return e.Ende == TLaufEnde::Fertig && e.Fehler.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        melden(e.what());
        return 1;
    }
}

} // namespace montano

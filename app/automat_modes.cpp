#include "app/automat_modes.h"

#include "app/app_services.h"
#include "app/automat_result.h"
#include "app/command_line.h"
#include "app/exception_capture.h"
#include "app/exchange_reader.h"
#include "calc/calc_state.h"
#include "calc/calculation_run.h"
#include "calc/input_check_generators.h"
#include "calc/web_search.h"
#include "common/common_services.h"
#include "common/folders.h"
#include "common/settings.h"
#include "components/calculation_variants.h"
#include "components/component_services.h"
#include "model/file_access.h"
#include "model/project_files.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/end_request.h"
#include "platform/rtl/files.h"
#include "platform/rtl/folder_watch.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/codepage.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace ofenix {

std::string WebTransitOrdner;
std::string WebHaldeOrdner;
std::string WebVorlagenOrdner;
std::string LetzterAuftrag;
bool AutomatFehlgeschlagen = false;

namespace {

// Jobs set aside before this run began were cut off with their run.
const rtl::TDateTime Programmstart = rtl::Now();

// Jobs that stayed in their folder after they were worked (the copy or the deletion
// failed): taken again they would be worked again and again.
std::set<std::string> HaengendeAuftraege;

constexpr std::string_view AutomatImp = "ofe_autoimp";
constexpr std::string_view AutomatExp = "ofe_autoexp";

// The first `alt` of the name, found without regard to case, becomes `neu` written in the
// case the name had there: jobs whose names differ only in case (distinct files here) get
// answers of distinct names, and no answer replaces another job's.
std::string Ersetzt(std::string_view name, std::string_view alt, std::string_view neu) {
    const std::size_t p = rtl::LowerCase(name).find(rtl::LowerCase(alt));
    if (alt.empty() || p == std::string::npos) return std::string(name);
    std::string ersatz(neu);
    for (std::size_t i = 0; i < ersatz.size() && i < alt.size(); ++i) {
        const unsigned char war = static_cast<unsigned char>(name[p + i]);
        const unsigned char c = static_cast<unsigned char>(ersatz[i]);
        if (war >= 'A' && war <= 'Z' && c >= 'a' && c <= 'z') ersatz[i] = static_cast<char>(c - 'a' + 'A');
        if (war >= 'a' && war <= 'z' && c >= 'A' && c <= 'Z') ersatz[i] = static_cast<char>(c - 'A' + 'a');
    }
    return std::string(name.substr(0, p)) + ersatz + std::string(name.substr(p + alt.size()));
}

// A folder of the shared settings: written the Windows way, relative to the program's
// folder, which is its working folder on the system it comes from.
std::string WebOrdner(const std::string& wert) {
    std::string pfad = rtl::NativePath(rtl::Trim(wert));
    if (pfad.empty()) return {};
    if (pfad.front() != rtl::PathDelim) pfad = rtl::IncludeTrailingPathDelimiter(f_ProgrammPfad("")) + pfad;
    return rtl::ResolvePath(rtl::ExcludeTrailingPathDelimiter(rtl::ExpandFileName(pfad)));
}

// The state one job starts from: no results, no codes, no input error, no search result.
void AuftragBeginnen() {
    ErgebnisseGueltig = 0;
    P_ExportErgebnisLeeren();
    ErsterFehlerNr = 0;
    ErsterFehlerText.clear();
    for (std::string& e : DimErgebnis)
        e.clear();
}

// A job that stayed where it was would be taken again at the next look.
void Festhalten(const std::string& auftrag) {
    if (rtl::FileExists(auftrag)) HaengendeAuftraege.insert(auftrag);
}

// The folders jobs come from, watched from the first look on: the automat wakes when a
// job is complete instead of looking again and again, and leaves a job alone while its
// client is still writing it. At most the user folder and the transit folder at a time.
std::vector<std::unique_ptr<rtl::FolderWatch>> Wachen;

// The jobs of the last listing of a watched folder, in the listing's order. While the watch
// has seen no job arrive since, the first of them still there is the folder's first job:
// a folder of many answers is not listed again for every job.
struct TAuftragsListe {
    const rtl::FolderWatch* wache = nullptr;
    std::uint64_t stand = 0; // the watch's changes when the list was made
    std::vector<std::string> namen;
    std::size_t naechster = 0; // names before it are gone or not to be taken
};
TAuftragsListe AuftragsListe;

// The watch of the folder for the pattern; nullptr where the folder cannot be watched
// (then the automat looks after a pause, as without a watch).
rtl::FolderWatch* Wache(const std::string& ordner, std::string_view muster) {
    if (ordner.empty()) return nullptr;
    for (const auto& w : Wachen)
        if (w->IsOpen() && w->Folder() == ordner && w->Mask() == muster) return w.get();
    AuftragsListe = {};
    // A watch that ended with its folder is opened anew.
    std::erase_if(Wachen, [](const auto& w) { return !w->IsOpen(); });
    if (Wachen.size() >= 2) Wachen.erase(Wachen.begin());
    auto w = std::make_unique<rtl::FolderWatch>();
    if (!w->Open(ordner, muster)) return nullptr;
    Wachen.push_back(std::move(w));
    return Wachen.back().get();
}

// Waits until a job of the folder is complete, at most `AutomatPause`; sooner when the
// automat is stopped or the program ends. The interactive automat lets messages through
// meanwhile, so that its button can stop it.
void AufAuftragWarten(const std::string& ordner, std::string_view muster) {
    rtl::FolderWatch* w = Wache(ordner, muster);
    if (!w) {
        P_Warten(AutomatPause);
        return;
    }
    for (int gewartet = 0; gewartet < AutomatPause;) {
        const int stueck = Interaktiv ? std::min(10, AutomatPause - gewartet) : AutomatPause - gewartet;
        if (CommonServices().AufOrdnerWarten(*w, static_cast<std::uint32_t>(stueck))) return;
        gewartet += stueck;
        if (Interaktiv) CommonServices().NachrichtenVerarbeiten();
        if (!AutomatLaeuft || ProgrammEndet || rtl::EndRequested()) return;
    }
}

} // namespace

bool f_AutomatAktiv() {
    return AutomatModus > 0;
}

bool f_AutomatDauerbetrieb() {
    return AutomatModus == 1 || AutomatModus == 3 || AutomatModus == 9;
}

std::string P_ImpName() {
    return "ofe_imp" + WebAutomatKennung;
}

std::string P_ExpName() {
    return "ofe_exp" + WebAutomatKennung;
}

std::string P_ErgName() {
    return "ofe_erg" + WebAutomatKennung;
}

std::string P_ImpMuster() {
    return P_ImpName() + "*.txt";
}

std::string P_VorlagenPfad(std::string_view name) {
    return f_PfadVerbinden(WebVorlagenOrdner, name);
}

std::string f_ErsterAuftrag(const std::string& ordner, std::string_view muster) {
    if (ordner.empty()) return {};
    rtl::FolderWatch* wache = Wache(ordner, muster);
    if (wache) wache->Poll();
    TAuftragsListe& liste = AuftragsListe;
    bool frisch = false;
    if (!wache || liste.wache != wache || liste.stand != wache->Changes()) {
        liste = {wache, wache ? wache->Changes() : 0, rtl::FindFiles(ordner, muster), 0};
        frisch = true;
    }
    for (;;) {
        for (; liste.naechster < liste.namen.size(); ++liste.naechster) {
            const std::string& name = liste.namen[liste.naechster];
            // A backslash is a folder separator wherever the name is read the Windows way.
            if (name.find_first_of("\\/") != std::string::npos) continue;
            // Its client is still writing it; its completion wakes the automat.
            if (wache && wache->Writing(name)) continue;
            std::string pfad = rtl::IncludeTrailingPathDelimiter(ordner) + name;
            if (HaengendeAuftraege.contains(pfad)) continue;
            // Taken by an earlier look, or by someone else.
            if (!frisch && !rtl::FileExists(pfad)) continue;
            return pfad;
        }
        // Jobs may come in ways the watch does not count as complete (a link): an exhausted
        // list is made anew once.
        if (frisch) break;
        liste = {wache, wache ? wache->Changes() : 0, rtl::FindFiles(ordner, muster), 0};
        frisch = true;
    }
    // Without a watch every look lists the folder anew.
    if (!wache) liste = {};
    return {};
}

std::string f_AutomatErgebnisDatei(const std::string& auftrag) {
    // The name matched its pattern without regard to case; a result name left equal to the
    // job's would be taken for the next job.
    return rtl::ExtractFilePath(auftrag) + Ersetzt(rtl::ExtractFileName(auftrag), AutomatImp, AutomatExp);
}

TWebDateien f_WebDateien(const std::string& auftrag) {
    // Only the file name changes: the folders stay those of the settings.
    const std::string ordner = rtl::ExtractFilePath(auftrag);
    const std::string name = rtl::ExtractFileName(auftrag);
    const std::string ergebnis = Ersetzt(name, P_ImpName(), P_ExpName());
    TWebDateien d;
    d.Auftrag = auftrag;
    d.Kopie = ordner + "Imp" + rtl::PathDelim + name;
    d.Ergebnis = ordner + ergebnis;
    d.Bericht = ordner + Ersetzt(name, P_ImpName(), P_ErgName());
    d.Protokoll = ordner + Ersetzt(ergebnis, ".txt", ".chk");
    if (!WebHaldeOrdner.empty())
        d.Projekt = rtl::IncludeTrailingPathDelimiter(WebHaldeOrdner) + Ersetzt(ergebnis, ".txt", ".ofp");
    return d;
}

TAuftragFehler f_AuftragstextPruefen(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return {afKeinText, "Auftrag ist keine Textdatei"};
    std::size_t laenge = 0;
    for (const char c : text) {
        laenge = c == '\r' || c == '\n' ? 0 : laenge + 1;
        if (laenge > AuftragZeileMax)
            return {afZeileZuLang, "Zeile des Auftrags l\xE4nger als " + std::to_string(AuftragZeileMax) + " Zeichen"};
    }
    return {};
}

std::string f_AuftragInArbeit(const std::string& auftrag) {
    return rtl::ExtractFilePath(auftrag) + "." + rtl::ExtractFileName(auftrag) + std::string(AuftragInArbeitEndung);
}

bool f_AutomatAuftragBearbeiten() {
    const std::string auftrag = f_ErsterAuftrag(f_BenutzerDateiPfad(""), AutomatAuftragMuster);
    if (auftrag.empty()) return false;
    const std::string ergebnis = f_AutomatErgebnisDatei(auftrag);
    // The old result goes before the job leaves the folder: the caller takes a result that
    // lies there without a job for the answer to its job.
    for (int i = 0; i < LoeschVersuche && f_DateiLoeschen(ergebnis); ++i) {
    }
    std::string text;
    if (!f_AustauschDateiLesen(auftrag, text)) return false; // read again at the next look
    // A job written in UTF-8: its mark would hide the first heading, an end signal among it.
    P_AustauschTextKodierung(text);
    // The job leaves the folder before its answer comes, as its client expects, but is kept
    // aside until the answer is written.
    const std::string inArbeit = f_AuftragInArbeit(auftrag);
    f_DateiLoeschen(inArbeit);
    const bool beiseite = rtl::RenameFile(auftrag, inArbeit);
    if (!beiseite) Festhalten(auftrag);
    AuftragBeginnen();

    // Every answer is the job's own: a job that cannot be read or done says why, instead of
    // answering with what the project held before.
    TAuftragFehler fehler = f_AuftragstextPruefen(text);
    TAustauschEinlesen gelesen = TAustauschEinlesen::Weiter;
    if (fehler.Nr == 0) {
        gelesen = f_AustauschTextEinlesen(text) ? TAustauschEinlesen::Weiter : TAustauschEinlesen::Ende;
        fehler = AustauschFehler;
        if (fehler.Nr == 0 && gelesen == TAustauschEinlesen::Weiter && AustauschBekannteZeilen == 0)
            fehler = {afKeinInhalt, "Auftrag ohne bekannten Abschnitt oder Schl\xFCssel"};
    }
    AutomatLaeuft = gelesen == TAustauschEinlesen::Weiter;
    // A job that only ends the automat has nothing to calculate: its result must not carry
    // the previous project's.
    if (gelesen == TAustauschEinlesen::Weiter && fehler.Nr == 0) {
        try {
            // The run checks the inputs first and calculates nothing when they have errors.
            if (f_BerechnungAusfuehren(false, "")) ErgGesamt = ErgebnisZustand[f_ErsteErgebnisArt()];
            P_AutomatMeldung("");
            ComponentServices().SeiteAktualisieren();
            P_ExportErgebnisErmitteln();
        } catch (...) {
            if (ErsterFehlerNr == 0) fehler = {afBerechnung, "Berechnung abgebrochen"};
        }
    }
    if (fehler.Nr != 0) {
        P_ExportErgebnisLeeren();
        ErsterFehlerNr = fehler.Nr;
        ErsterFehlerText = fehler.Text;
    }
    if (P_AutomatErgebnisSchreiben(ergebnis, "", "")) {
        if (beiseite) f_DateiLoeschen(inArbeit);
    } else {
        // The job stays for a later try; this process does not take it again.
        if (beiseite && !rtl::RenameFile(inArbeit, auftrag)) Festhalten(inArbeit);
        Festhalten(auftrag);
        P_AutomatFehlerMelden("Die Antwort auf den Auftrag " + auftrag + " kann nicht geschrieben werden: " +
                              ergebnis);
    }
    return true;
}

void P_AutomatAuftraegeZurueckholen() {
    const std::string ordner = rtl::IncludeTrailingPathDelimiter(f_BenutzerDateiPfad(""));
    for (const std::string& name : rtl::FindFiles(ordner, "." + std::string(AutomatAuftragMuster) +
                                                              std::string(AuftragInArbeitEndung),
                                                          rtl::faHidden)) {
        rtl::TDateTime alter = 0;
        if (!rtl::FileAge(ordner + name, alter) || alter >= Programmstart) continue;
        const std::string auftrag =
            ordner + name.substr(1, name.size() - 1 - AuftragInArbeitEndung.size());
        if (!rtl::FileExists(auftrag)) rtl::RenameFile(ordner + name, auftrag);
    }
}

void P_AutomatSchleife() {
    AutomatLaeuft = !AutomatLaeuft;
    if (AutomatLaeuft) P_AutomatAuftraegeZurueckholen();
    AutomatikAuftrag.Modus = AutomatModus;
    if (AutomatModus == 3 && AutomatLaeuft) P_AutomatSymbol(true);
    while (AutomatLaeuft) {
        const bool auftrag = f_AutomatAuftragBearbeiten();
        if (Interaktiv) CommonServices().NachrichtenVerarbeiten();
        // The main window may have been closed meanwhile, or the program asked to end from
        // outside (the automatic modes let no messages through to see it).
        if (!f_AutomatDauerbetrieb() || ProgrammEndet || rtl::EndRequested()) {
            AutomatLaeuft = false;
        } else if (!auftrag && AutomatLaeuft) {
            AufAuftragWarten(f_BenutzerDateiPfad(""), AutomatAuftragMuster);
        }
    }
    if (Interaktiv)
        AppServices().AutomatSchalterSetzen(AutomatLaeuft);
    else
        CommonServices().HauptFormSchliessen();
}

void P_WebAutomatStarten() {
    WebTransitOrdner = WebOrdner(f_IniLesen(IniAbschnitt, "WebAutomatTransit", "..\\Transit"));
    WebHaldeOrdner = WebOrdner(f_IniLesen(IniAbschnitt, "WebAutomatHalde", "..\\Halde"));
    WebVorlagenOrdner = WebOrdner(f_IniLesen(IniAbschnitt, "WebAutomatVorlagen", "..\\Vorlagen"));
    AppServices().VorlagenPfad = [](const std::string& name) { return P_VorlagenPfad(name); };
    LetzteProjektDatei.clear();
    AutomatLaeuft = true;
    AutomatikAuftrag.Modus = AutomatModus;
    P_AutomatSymbol(true);
}

namespace {

// Moves an answered order into the transit folder's "Imp" by a rename: its bytes are not
// written again. A copy only where the rename cannot go (another file system).
bool AuftragAblegen(const std::string& auftrag, const std::string& kopie) {
    // Without its folder the order could not be moved and would be worked again.
    rtl::ForceDirectories(rtl::ExtractFileDir(kopie));
    // The copy of an earlier order of that name gives way.
    if (rtl::FileExists(kopie)) rtl::DeleteFile(kopie);
    if (rtl::RenameFile(auftrag, kopie)) return true;
    return rtl::CopyFile(auftrag, kopie, false) && f_DateiLoeschen(auftrag);
}

// One order of the transit folder. It stays there until its answer is written: only then
// does it go to "Imp". An order whose answer cannot be written stays for a later run.
void WebAuftragBearbeiten(const std::string& auftrag) {
    AppServices().ProzessZuruecksetzen();
    JobBeginn = rtl::Now();
    const TWebDateien d = f_WebDateien(auftrag);
    // A report and a log left from an earlier order of that name are not this order's.
    f_DateiLoeschen(d.Bericht);
    for (int i = 0; i < LoeschVersuche && f_DateiLoeschen(d.Protokoll); ++i) {
    }
    // What was read, so that an order the client puts down anew under the same name
    // meanwhile is not taken for this one.
    rtl::FileStamp stand;
    bool gestempelt = rtl::ReadableFileStamp(auftrag, stand);
    std::string text;
    if (!f_AustauschDateiLesen(auftrag, text)) return; // read again at the next look
    if (!gestempelt) gestempelt = rtl::ReadableFileStamp(auftrag, stand);
    P_AustauschTextKodierung(text);

    AutomatLaeuft = f_AustauschTextEinlesen(text);
    if (AutomatLaeuft) LetzterAuftrag = rtl::ExtractFileName(auftrag);
    AuftragBeginnen();
    // As in the file automat: an order that cannot be done says why.
    TAuftragFehler fehler = AustauschFehler;
    if (fehler.Nr == 0 && AutomatLaeuft && AustauschBekannteZeilen == 0)
        fehler = {afKeinInhalt, "Auftrag ohne bekannten Abschnitt oder Schl\xFCssel"};
    RechenBeginn = rtl::Now();
    if (AutomatLaeuft && fehler.Nr == 0) {
        try {
            if (EinfacheAnlage && DurchmesserOptimieren) {
                // The search derives the result codes itself.
                if (f_EingabenPruefen(true) == 0) f_OptimierungStarten();
            } else if (f_BerechnungAusfuehren(false, "")) {
                P_ExportErgebnisErmitteln();
            }
        } catch (...) {
            // An order that breaks the calculation still gets its answer.
        }
    }
    RechenEnde = rtl::Now();
    if (fehler.Nr != 0) {
        P_ExportErgebnisLeeren();
        ErsterFehlerNr = fehler.Nr;
        ErsterFehlerText = fehler.Text;
    }
    std::string geschrieben;
    // An order that could not be done has no project of its own to save: the record holds
    // the order before's.
    if (AutomatLaeuft && WebAutomatSpeichern && fehler.Nr == 0) {
        if (!d.Projekt.empty()) {
            f_DateiLoeschen(d.Projekt);
            rtl::ForceDirectories(rtl::ExtractFileDir(d.Projekt));
            if (f_DateiSpeichern(d.Projekt, '(', false)) geschrieben = d.Projekt;
        }
        // The order system looks for the project it asked for: the answer says it is not there.
        if (geschrieben.empty() && ErsterFehlerNr == 0) {
            P_ExportErgebnisLeeren();
            ErsterFehlerNr = afNichtGespeichert;
            ErsterFehlerText = "Projekt nicht gespeichert: " + (d.Projekt.empty() ? LetzterAuftrag : d.Projekt);
        }
    }
    f_DateiLoeschen(d.Ergebnis);
    if (geschrieben.empty()) geschrieben = d.Ergebnis;
    // The job log tells the order system that the order is done, so it comes last. One
    // flush per order, the result's: it is on the disk before its order leaves.
    bool beantwortet = P_ResultDateiSchreiben(d.Bericht);
    beantwortet = P_AutomatErgebnisSchreiben(d.Ergebnis, d.Protokoll, geschrieben, rtl::WriteSync::File) &&
                  beantwortet;

    rtl::FileStamp jetzt;
    if (!gestempelt || !rtl::ReadableFileStamp(auftrag, jetzt) || !(jetzt == stand)) return;
    if (beantwortet && AuftragAblegen(auftrag, d.Kopie)) return;
    // Taken again it would be worked again and again: a later run answers it.
    Festhalten(auftrag);
    if (!beantwortet)
        P_AutomatFehlerMelden("Die Antwort auf den Auftrag " + auftrag + " kann nicht geschrieben werden: " +
                              d.Ergebnis);
}

} // namespace

bool P_WebAutomatZyklus() {
    P_WebAutomatMeldung(LetzterAuftrag);
    if (!AutomatLaeuft || !WebAutomatAktiv) return false;
    WebAutomatAktiv = false;
    const std::string auftrag = f_ErsterAuftrag(WebTransitOrdner, P_ImpMuster());
    if (!auftrag.empty()) WebAuftragBearbeiten(auftrag);
    CommonServices().NachrichtenVerarbeiten();
    // Also after a look that found nothing: the timer runs a cycle only while this is set.
    WebAutomatAktiv = true;
    return !auftrag.empty();
}

rtl::FolderWatch* f_WebAutomatWache() {
    return AutomatLaeuft ? Wache(WebTransitOrdner, P_ImpMuster()) : nullptr;
}

void P_AutomatSymbol(bool sichtbar) {
    std::string hinweis = Parameter[0];
    for (int i = 1; i <= 15 && !Parameter[i].empty(); ++i)
        hinweis += " " + Parameter[i];
    AppServices().AutomatSymbol(sichtbar, hinweis);
}

void P_AutomatMeldung(const std::string& text) {
    AppServices().AutomatMeldung(CommonServices().ProgrammTitel(),
                                 text + " (" + rtl::TimeToStr(rtl::Now()) + ")");
}

void P_WebAutomatMeldung(const std::string& text) {
    P_AutomatMeldung(text);
}

void P_AutomatFehlerMelden(const std::string& text) {
    AutomatFehlgeschlagen = true;
    const std::string utf8 = rtl::ToUtf8(text, 1252);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

void P_AutomatZustandZuruecksetzen() {
    AutomatLaeuft = false;
    AutomatFehlgeschlagen = false;
    WebTransitOrdner.clear();
    WebHaldeOrdner.clear();
    WebVorlagenOrdner.clear();
    LetzterAuftrag.clear();
    WebAutomatAktiv = false;
    HaengendeAuftraege.clear();
    Wachen.clear();
    AuftragsListe = {};
    P_ExportErgebnisLeeren();
    JobBeginn = RechenBeginn = RechenEnde = JobEnde = 0;
}

} // namespace ofenix

// Fixture of the action dispatcher and the program end: the machine of the automatic-mode
// tests (program data, the real file layer and calculation) with every window service
// replaced by a recorder that writes one line per call into `log`. The recorders stand in
// for the shell's windows, editors and outputs, as these tests ask which owner each action
// reaches; the owners the shell installs are tried through its own wiring in tests/app/shell
// (installed_hooks_test.cpp, action_windows_test.cpp). File dialogs are answered
// from `antworten` (cancelled when it is empty), questions by `ja`; prepared messages go to
// `meldungen` as "number/title/parameter", shown ones to `fragen`.
#pragma once

#include "app/action_services.h"
#include "app/actions.h"
#include "app/window_services.h"
#include "common/messages.h"
#include "common/terminology.h"
#include "model/file_dialogs.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "tests/app/automat_fixture.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace apptest {

// SetUp installs lambdas that hold `this` and read the fields at the moment of the call. A test
// can therefore change a field such as `seite` or `ja` between two actions, or replace a single
// service after SetUp. Since the lines land in `log` in call order, comparing the whole vector
// checks the order of the calls as well.
class AktionTest : public AutomatTest {
  protected:
    void SetUp() override {
        // Runs first so that the assignments below have the last word over what the base sets.
        AutomatTest::SetUp();
        using namespace ofenix;
        // Actions 3 and 96 work only with language 1; a test that sets 2 expects an empty log from
        // them.
        UserCfg.Sprache.Nr = 1;
        // Captured by value below, because this local ends with SetUp while the services go on
        // using it.
        auto zahl = [](int n) { return std::to_string(n); };

        TAktionServices& s = AktionServices();
        s.ProzessLaeuft = [this] { return laeuft; };
        s.FeldUebernehmen = [this] { Log("uebernehmen"); };
        // A file action brackets its work with this pair: saving logs "unten 39", "ton 2", "gruppe
        // 1", "oben 39".
        s.SchalterUnten = [this, zahl](int a, bool unten) { Log((unten ? "unten " : "oben ") + zahl(a)); };
        s.Ton = [this, zahl](int n) { Log("ton " + zahl(n)); };
        // The slash tells this call from the plain page call: "seite 28/2" here, "seite 17" from
        // SeiteZeigen.
        s.SeiteMitArgumentZeigen = [this, zahl](int seite, int arg) {
            Log("seite " + zahl(seite) + "/" + zahl(arg));
        };
        s.FensterAusrichten = [this] { Log("ausrichten"); };
        s.GrafikSichtbar = [this] { return grafikSichtbar; };
        s.GrafikNeuZeichnen = [this] { Log("zeichnen"); };
        s.GrafikHinweiseZeigen = [this](bool an) { Log(an ? "hinweise an" : "hinweise aus"); };
        s.LvbNetzUmschalten = [this] { Log("netz"); };
        s.AdressArtWechseln = [this] { Log("adressart"); };
        s.SeiteBlaettern = [this, zahl](int r) { Log("blaettern " + zahl(r)); };
        s.NaviSchritt = [this, zahl](int r) { Log("schritt " + zahl(r)); };
        s.NaviListeAufbauen = [this, zahl](int seite) { Log("navi " + zahl(seite)); };
        s.MenueAktualisieren = [this] { Log("menue"); };
        s.ErsteEingabeSeiteZeigen = [this] { Log("erste seite"); };
        s.FeldUmschalten = [this] { Log("f4"); };
        s.FeldGeaendert = [this] { Log("feld geaendert"); };
        s.FeldFilter = [this] { Log("f5"); };
        s.FeldListeSetzen = [this, zahl](int nr) { Log("liste " + zahl(nr)); };
        s.Taste = [this, zahl](int t) { Log("taste " + zahl(t)); };
        s.KalenderZeigen = [this] { Log("kalender"); };
        s.EditorZeigen = [this, zahl](int e) { Log("editor " + zahl(e)); };
        s.ListingZeigen = [this](const std::string& codes) { Log("listing " + codes); };
        s.EditorZuSichern = [this](int e) { return zuSichern.count(e) > 0; };
        s.ListingGezeigt = [this] { return listing; };
        s.EditorSichtbar = [this] { return editorSichtbar; };
        s.EditorSchliessen = [this] { Log("editor zu"); };
        // False means that nothing was calculated, so action 30 leaves "luft 1" as its only line.
        s.VerbrennungsluftBerechnen = [this, zahl](int raum) {
            Log("luft " + zahl(raum));
            return false;
        };
        s.AusdruckErstellen = [this, zahl](int ziel) {
            Log("ausdruck " + zahl(ziel));
            return true;
        };
        // Nothing is launched. The whole start info is kept, as the updater test compares program,
        // arguments and working folder separately.
        s.ProgrammStarten = [this](const win::TStartInfo& info) {
            gestartet.push_back(info);
            return true;
        };

        TFensterServices& f = FensterServices();
        f.SeiteZeigen = [this, zahl](int seite, const void*) { Log("seite " + zahl(seite)); };
        f.SeiteNeuAufbauen = [this] { Log("neu"); };
        f.AdresseOeffnen = [this](const std::string& a) {
            Log("adresse " + a);
            return true;
        };
        f.ProgrammOeffnen = [this](const std::string&, const std::string& a) {
            Log("browser " + a);
            return true;
        };

        TShellServices& shell = ShellServices();
        // Only the first help number is logged, and at() throws on an empty list instead of
        // reading past it. The text is added only when there is one.
        shell.HilfeZeigen = [this, zahl](const std::vector<int>& nr, const std::string& titel,
                                         const std::string& text) {
            Log("hilfe " + zahl(nr.at(0)) + " " + titel + (text.empty() ? "" : " " + text));
        };
        shell.SchalterAktualisieren = [this, zahl](int g) { Log("gruppe " + zahl(g)); };
        shell.AktuelleSeite = [this] { return seite; };

        TCommonServices& c = CommonServices();
        // Returns true even when the close is refused; a refusal shows only in ProgrammEndet
        // staying false.
        c.HauptFormSchliessen = [this] {
            Log("schliessen");
            // The main window's close question, answered.
            if (schliessenErlaubt) ProgrammEndet = true;
            return true;
        };
        // The second number is left out of the line; a failed save gives
        // "20050/kessel.ofp/kessel.ofp".
        c.MeldungNrVorbereiten = [this, zahl](int nr, int, const std::string& titel, const std::string& p) {
            meldungen.push_back(zahl(nr) + "/" + titel + "/" + p);
        };
        // Text and caption are pushed together, so equal indexes in `fragen` and `fragenTitel`
        // belong to one question. A test that clears one must clear the other.
        c.MeldungZeigen = [this](const TMeldLayout& l) {
            fragen.push_back(l.Text);
            fragenTitel.push_back(l.Titel);
            return ja;
        };
        MeldungenAktiv = true;
        // Each message's text is "F" and its number, so "F10020" in `fragen` names the question
        // asked. A test that needs another message adds its own line, as with 10028.
        for (int nr : {10002, 10010, 10020, 10024, 10026, 10300, 42130})
            MeldungsListe.Add(zahl(nr) + ";;F" + zahl(nr));

        // The dialog is recorded before it is answered, so a cancelled one counts in `dialoge`
        // too. Answers are used up from the front: {neu.ofp, alt.ofp} serves the save dialog first
        // and then the open dialog.
        DateiServices().DateiDialogZeigen = [this](const TDateiDialog& d) {
            dialoge.push_back(d);
            if (antworten.empty()) return std::string();
            std::string a = antworten.front();
            antworten.pop_front();
            return a;
        };
        DateiServices().AktuelleAdresse = [this] { return adresse; };
    }

    void Log(std::string zeile) { log.push_back(std::move(zeile)); }

    // Takes the expected title from the program's own text table, so expectations follow its
    // wording instead of repeating it.
    static std::string Einzahl(int n) { return ofenix::f_TextEinzahl(ofenix::Tst[n]); }

    std::vector<std::string> log;
    std::vector<std::string> meldungen;
    std::vector<std::string> fragenTitel; // the caption line of each of `fragen`
    std::vector<std::string> fragen;
    std::vector<ofenix::TDateiDialog> dialoge;
    std::deque<std::string> antworten;
    std::vector<win::TStartInfo> gestartet;
    // Editors, by number, that report something to save.
    std::set<int> zuSichern;
    bool ja = true;
    bool laeuft = false;
    bool grafikSichtbar = false;
    bool listing = false;
    bool editorSichtbar = false;
    bool schliessenErlaubt = true;
    int seite = 0;
    // With -1 there is no current address: on page 40 action 50 then logs only "oben 50", while 3
    // also brings "seite 27".
    int adresse = -1;
};

} // namespace apptest

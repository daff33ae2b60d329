#include "app/shell/start_up.h"
#include "app/program_end.h"
#include "app/shell/state_reset.h"

#include "app/shell/approvals.h"

#include "app/app_services.h"
#include "app/exchange_reader.h"
#include "app/automat_modes.h"
#include "app/command_line.h"
#include "app/editions.h"
#include "app/exception_capture.h"
#include "app/program_version.h"
#include "app/shell/action_windows.h"
#include "app/shell/chimney_info_form.h"
#include "app/offer_interfaces.h"
#include "app/shell/help_window.h"
#include "app/shell/navigator.h"
#include "ui/framework/context_menu.h"
#include "ui/pages/swap_pages.h"
#include "ui/pages/project_index.h"
#include "app/shell/main_form.h"
#include "app/shell/menu_table.h"
#include "app/shell/page_builders.h"
#include "app/shell/settings_pages.h"
#include "app/shell/printout_hints.h"
#include "app/shell/toolbar_table.h"
#include "app/update_check.h"
#include "app/users.h"
#include "app/web_links.h"
#include "app/window_services.h"
#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/data_file_builder.h"
#include "common/data_file_format.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/common_data_copies.h"
#include "model/file_access.h"
#include "model/file_services.h"
#include "model/manufacturer_filter.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "output/details/detail_lists.h"
#include "output/details/formula_symbols.h"
#include "output/engine/output_job.h"
#include "output/engine/rich_output.h"
#include "output/printout/flue_sections.h"
#include "output/printout/section_writers.h"
#include "ui/framework/rich_text_field.h"
#include "output/engine/output_services.h"
#include "output/engine/result_tables.h"
#include "output/engine/rich_output.h"
#include "ui/pages/page_services.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "output/graphic/schematic.h"
#include "output/printout/printout_composer.h"
#include "output/printout/text_blocks.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/media.h"
#include "platform/vcl/printers.h"
#include "platform/win/machine.h"
#include "platform/win/registry.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/date_picker.h"
#include "ui/framework/design.h"
#include "ui/framework/editor_form.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/form_services.h"
#include "ui/framework/graphics_tree.h"
#include "ui/framework/help_form.h"
#include "ui/framework/hint_window.h"
#include "ui/framework/info_form.h"
#include "ui/framework/key_filter.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/message_form.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_table.h"
#include "ui/framework/page_windows.h"
#include "ui/framework/progress.h"
#include "ui/framework/rich_text_field.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/speed_button.h"
#include "ui/framework/start_form.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"
#include "ui/framework/window_placement.h"
#include "ui/framework/window_services.h"
#include "ui/pages/chimney_derivation.h"
#include "ui/pages/heat_generator_pages.h"
#include "ui/pages/junction_pages.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace ofenix {

using namespace vcl;

bool StartLaeuft = false;
bool StartLaeuftZwei = false;
double StartZufall = 0;
bool UserCfgGelesen = false;
bool UserCfgUnlesbar = false;
rtl::TStringList ZulassungsListe;
TzqKeyFilter* KeyFilter = nullptr;

namespace {

constexpr const char* SprachIniDatei = "ofe_lngini.txt";

void Fortschritt() {
    P_StartFortschritt(1);
}

// Position 1.. of a name in a list, ignoring letter case; 0 when absent.
int Position(const std::vector<std::string>& liste, const std::string& name) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (rtl::AnsiSameText(liste[i], name)) return static_cast<int>(i) + 1;
    return 0;
}

// A font the device does not offer becomes Arial, or else its first font.
void SchriftPruefen(TAuswahl& schrift, const std::vector<std::string>& schriften) {
    if (schriften.empty() || Position(schriften, schrift.Text) > 0) return;
    const int arial = Position(schriften, "Arial");
    schrift.Nr = arial > 0 ? arial : 1;
    schrift.Text = schriften[static_cast<std::size_t>(schrift.Nr - 1)];
}

bool DruckerVorhanden() {
    try {
        if (Printer()->Printers().empty()) return false;
        Printer()->PrinterIndex();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Writes a default value of the registry; failures are not reported.
void RegistryStandard(win::HKEY root, const std::string& schluessel, const std::string& wert) {
    try {
        win::TRegistry reg(root);
        if (reg.OpenKey(schluessel, true)) reg.WriteString("", wert);
    } catch (const std::exception&) {
    }
}

// Lines 1 to 15 of the parameters, each of the first fourteen followed by a line break.
std::string ParameterText() {
    std::string text;
    for (int i = 1; i <= 15; ++i) {
        text += Parameter[i];
        if (i < 15) text += "\r\n";
    }
    return text;
}

void StartFensterZeigen() {
    auto* f = new TStartForm(Application);
    f->SetColor(clWhite);
    f->SetFormStyle(fsStayOnTop);
    f->SetWindowState(wsNormal);
    f->SetPosition(poDefault);
    f->Show();
    f->SetTop((Screen->Height() - f->Height()) / 2);
    f->SetLeft((Screen->Width() - f->Width()) / 2);
    f->Zeile1->SetCaption(f_ProgrammTitel());
    f->Zeile2->SetCaption(f_VersionDreiStellen());
    f->Zeile3->SetCaption(
        ProgrammBuildText.empty() || ProgrammBuildText == "?" ? "" : "Build " + ProgrammBuildText);
    f->Balken->SetVisible(true);
    // On the screen and painted before the start's work, which handles no events for a while.
    f->WaitUntilOnScreen(300);
    f->Repaint();
    Fortschritt();
}

void StartFensterSchliessen() {
    if (!StartFenster) return;
    StartFenster->Close();
    delete StartFenster;
}

} // namespace

// ---- the steps -------------------------------------------------------------------------

bool f_BenutzerCfgLaden() {
    const std::string pfad = f_NutzerDateiPfad(UserCfgDateiName);
    const bool vorhanden = rtl::FileExists(pfad) || rtl::DirectoryExists(pfad);
    // Read quietly: the message texts are loaded later, and the lists name a damaged file.
    const bool gelesen = vorhanden && f_DateiLaden(pfad, ' ', false);
    UserCfgUnlesbar = vorhanden && !gelesen;
    if (UserCfg.ProjektSuchOrdner.Text.empty())
        UserCfg.ProjektSuchOrdner.Text = f_PfadMakrosErsetzen("$$PROJEKT$$");
    if (Tst.Made() && !Tst[TextTabelleLetzter].empty()) P_LogoVorgaben();
    return gelesen;
}

bool f_StartVorbereiten() {
    P_BildschirmGroesse();
    P_ParameterLesen();
    // The edition is the first setting read: only now may a missing shared settings file
    // say so before it ends the program.
    P_KundenversionLesen();
    Application->SetTitle(f_ProgrammTitel());
    P_ProgrammIconLaden();
    if (!f_StartBenutzerWaehlen()) return false;
    P_CommonDataVorgaben();
    P_UserCfgVorgaben();
    UserCfgGelesen = f_BenutzerCfgLaden();
    P_SpracheDialektVorgeben(SpracheParam, DialektParam);
    // The one-time language file chooses the language of a first start.
    const std::string sprachDatei = f_ProgrammPfad(SprachIniDatei);
    if (rtl::FileExists(sprachDatei)) f_SprachDateiAnwenden(sprachDatei, !f_MapDateiVorhanden());
    return true;
}

void P_DatenDateienNeuErstellen() {
    if (!Interaktiv || !ProgrammOrdnerBeschreibbar) return;
    // Some forty names are looked for, nearly always in vain: the folder is read once, not
    // once for each name.
    std::optional<rtl::FolderListing> ordner;
    for (int zeile = 1; zeile <= DatenDateiZeilen; ++zeile) {
        const TDatenDateiArt& art = DatenDateiTabelle[zeile];
        const std::string name(art.Name);
        const std::string endung(art.Quelle);
        if (!ordner) ordner.emplace(f_ProgrammPfad(""));
        auto vorhanden = [&ordner](const std::string& datei) {
            return rtl::FileExists(ordner->Resolve(f_ProgrammPfad(datei)));
        };
        std::string quelle;
        if (vorhanden(name + endung)) {
            quelle = name + endung;
        } else if (const std::size_t xxx = name.find("XXX"); xxx != std::string::npos) {
            for (std::string_view code : SprachCodes) {
                std::string variante = name;
                variante.replace(xxx, 3, code);
                if (vorhanden(variante + endung)) {
                    quelle = variante + endung;
                    break;
                }
            }
        }
        if (quelle.empty()) continue;
        f_MeldungTextZeigen(MeldungOK, "", "Using language file %%!", "", {quelle});
        const std::string basis = quelle.substr(0, quelle.rfind('.'));
        std::string meldung;
        P_BaueDatenDatei(zeile, basis, ProgrammOrdner, ProgrammOrdner, meldung);
        // The build wrote into the folder.
        ordner.reset();
    }
}

namespace {

// The lines of a memo as the output's text field.
class TZeilenFeld : public TTextFeld {
  public:
    explicit TZeilenFeld(const std::string& text) {
        std::size_t von = 0;
        while (von <= text.size()) {
            std::size_t p = text.find('\n', von);
            if (p == std::string::npos) p = text.size();
            std::string z = text.substr(von, p - von);
            if (!z.empty() && z.back() == '\r') z.pop_back();
            zeilen_.push_back(z);
            von = p + 1;
        }
    }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    std::string Zeile(int i) const override { return i >= 0 && i < Zeilenanzahl() ? zeilen_[static_cast<std::size_t>(i)] : ""; }
    std::string Inhalt() const override {
        std::string t;
        for (const std::string& z : zeilen_) t += z + "\r\n";
        return t;
    }
    void InhaltLaden(std::string_view) override {}
    void Leeren() override { zeilen_.clear(); }
    void ZeichensatzSetzen(int) override {}

  private:
    std::vector<std::string> zeilen_;
};

} // namespace

bool f_ListenLaden() {
    P_LogoVorgaben();
    f_KatalogLaden();
    if (Interaktiv) {
        f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true);
        // The user works on with the defaults, which the end saves over the damaged file.
        if (UserCfgUnlesbar) {
            const std::string name(UserCfgDateiName);
            P_MeldungNrVorbereiten(MeldungFehler, name, 20040, {name});
        } else if (BenutzerListeBeschaedigt) {
            const std::string name(BenutzerListeName);
            P_MeldungNrVorbereiten(MeldungFehler, name, 30914, {name});
        }
        f_ZulassungsListeLaden();
        const std::string oem = f_OemDateiPfad("OEM_FileList.csv");
        if (rtl::FileExists(oem)) {
            try {
                OemDateiListe.LoadFromFile(oem);
            } catch (const std::exception&) {
                OemDateiListe.Clear();
            }
        }
    }
    P_UserCfgNachDatenLaden(UserCfgGelesen, ProgrammOrdner);
    if (TestModus) Rechenprotokoll = std::make_unique<rtl::TStringList>();
    return true;
}

void P_RegistryEintragen(bool nurBeschreibung) {
    if (!nurBeschreibung) {
        f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgDir",
                               f_OhneEndBackslash(ProgrammOrdner));
        f_EinstellungSchreiben(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "ProgExe", win::ProgramFileName());
        RegistryStandard(win::HKEY_CLASSES_ROOT, ".ofp", "ofpfile");
    }
    RegistryStandard(win::HKEY_CLASSES_ROOT, "ofpfile", "ofenix " + f_TextEinzahl(Tst[1619]));
    if (nurBeschreibung) return;
    RegistryStandard(win::HKEY_CLASSES_ROOT, "ofpfile\\DefaultIcon", f_ProgrammPfad("ofp.ico"));
    // Program and file each quoted, so folders with blanks stay one argument.
    RegistryStandard(win::HKEY_CLASSES_ROOT, "ofpfile\\Shell\\Open\\Command",
                     "\"" + win::SuiteProgramPath("ofenix.exe") + "\" \"/F%1\"");
}

void P_StartProjektAnlegen() {
    ShellServices().AlleErgebnisseVerwerfen();
    P_NeuesProjekt();
}

void P_FensterErzeugen() {
    // The windows whose classes this program has, in the order of the start; the main window
    // is the first and so the application's main form. The simultaneous window
    // (TSimultanForm) is not built yet.
    THauptForm* haupt = nullptr;
    Application->CreateForm(haupt);
    TE2BForm* liste = nullptr;
    Application->CreateForm(liste);
    TDat0Form* dat0 = nullptr;
    Application->CreateForm(dat0);
    TDat1Form* dat1 = nullptr;
    Application->CreateForm(dat1);
    TDat2Form* dat2 = nullptr;
    Application->CreateForm(dat2);
    TDat3Form* dat3 = nullptr;
    Application->CreateForm(dat3);
    TDat4Form* dat4 = nullptr;
    Application->CreateForm(dat4);
    TGrafForm* graf = nullptr;
    Application->CreateForm(graf);
    // Its first tick starts the automatic modes: not before the start has opened its files
    // and shown its pages, though the start lets messages through on its way.
    graf->Timer->SetEnabled(false);
    THilfeForm* hilfe = nullptr;
    Application->CreateForm(hilfe);
    TMeldForm* meld = nullptr;
    Application->CreateForm(meld);
    TProzessForm* prozess = nullptr;
    Application->CreateForm(prozess);
    TErg0Form* erg0 = nullptr;
    Application->CreateForm(erg0);
    TErg1Form* erg1 = nullptr;
    Application->CreateForm(erg1);
    TKalForm* kal = nullptr;
    Application->CreateForm(kal);
    TVCLForm* editor = nullptr;
    Application->CreateForm(editor);
    TWerzInfoForm* werzInfo = nullptr;
    Application->CreateForm(werzInfo);
    TSchoInfoForm* schoInfo = nullptr;
    Application->CreateForm(schoInfo);
    TWoFiForm* wofi = nullptr;
    Application->CreateForm(wofi);
}

namespace {

// Asking for the printer list loads the print system and the spooler's plugin, a good part
// of the start, for slots that nothing of the start shows: the start leaves the check for
// the message loop, once its windows are painted, or for the printer pages, whichever is first.
bool DruckerPruefungFaellig = false;
std::unique_ptr<TTimer> DruckerPruefungsTimer;

void DruckerSlotsJetztPruefen() {
    DruckerPruefungFaellig = false;
    const bool drucker = DruckerVorhanden();
    for (int slot = 1; slot <= 3; ++slot) {
        TDrucker& d = UserCfg.Drucker[slot];
        if (drucker) {
            const std::vector<std::string>& liste = Printer()->Printers();
            if (Position(liste, d.Typ.Text) == 0) {
                d.Typ.Text = Printer()->DefaultPrinterName();
                d.Typ.Nr = Position(liste, d.Typ.Text);
            }
            SchriftPruefen(d.Schrift, Printer()->Fonts());
            SchriftPruefen(d.AdrSchrift, Printer()->Fonts());
        } else {
            d.Typ.Text = f_TextEinzahl(Tst[1056]);
            d.Schrift.Text = d.AdrSchrift.Text = f_TextEinzahl(Tst[1058]);
            d.Typ.Nr = d.Schrift.Nr = d.AdrSchrift.Nr = -10;
        }
    }
    SchriftPruefen(UserCfg.Drucker[0].Schrift, Screen->Fonts());
    SchriftPruefen(UserCfg.Drucker[0].AdrSchrift, Screen->Fonts());
}

void DruckerPruefungNachStartPlanen() {
    if (!DruckerPruefungFaellig) return;
    if (!DruckerPruefungsTimer) DruckerPruefungsTimer = std::make_unique<TTimer>(nullptr);
    DruckerPruefungsTimer->SetInterval(1);
    DruckerPruefungsTimer->SetOnTimer([](TObject*) {
        DruckerPruefungsTimer->SetEnabled(false);
        P_DruckerPruefungNachholen();
    });
    DruckerPruefungsTimer->SetEnabled(true);
}

// The printer pages show and edit the slots: built through a wrapper that first takes a
// check the start left.
constexpr int ErsteDruckSeite = 146, LetzteDruckSeite = 155;
std::array<TSeitenAufbau, LetzteDruckSeite - ErsteDruckSeite + 1> DruckSeitenBauer{};

template <std::size_t I>
void DruckSeiteAufbauen(TzqForm* form) {
    P_DruckerPruefungNachholen();
    if (DruckSeitenBauer[I]) DruckSeitenBauer[I](form);
}

template <std::size_t... I>
void DruckSeitenNachPruefungBauen(std::index_sequence<I...>) {
    auto umhuellen = [](int seite, std::size_t i, TSeitenAufbau huelle) {
        const TSeitenAufbau bauer = f_RegistrierterSeitenAufbau(seite);
        if (bauer == huelle) return;
        DruckSeitenBauer[i] = bauer;
        P_SeitenAufbauRegistrieren(seite, huelle);
    };
    (umhuellen(ErsteDruckSeite + static_cast<int>(I), I, &DruckSeiteAufbauen<I>), ...);
}

} // namespace

void P_DruckerSlotsPruefen() {
    if (StartLaeuft) {
        DruckerPruefungFaellig = true;
        return;
    }
    DruckerSlotsJetztPruefen();
}

void P_DruckerPruefungNachholen() {
    if (DruckerPruefungFaellig) DruckerSlotsJetztPruefen();
}

void P_DruckerPruefungZuruecksetzen() {
    DruckerPruefungFaellig = false;
    DruckerPruefungsTimer.reset();
}

// A catalogue that does not open leaves its product lists empty without a word; name the
// files once at start so that the user can repair the installation.
void P_FehlendeDatenDateienMelden() {
    std::string fehlend;
    int anzahl = 0;
    for (int n = 1; n <= IndexDateiZeilen; ++n) {
        if (DatenDateien[n].Offen) continue;
        if (anzahl++ > 0) fehlend += ", ";
        // The name without its extension: a "$" would read as a text macro.
        const std::string& name = DatenDateien[n].DatName;
        fehlend += name.substr(0, name.rfind('.'));
    }
    if (anzahl == 0) return;
    f_MeldungNrZeigen(MeldungFehler, f_ProgrammTitel(), anzahl == 1 ? 20040 : 20042, {fehlend});
}

void P_InteraktivEinrichten() {
    if (UserCfg.BSchrift.Nr == 0) {
        UserCfg.BSchrift.Text = "Arial";
        UserCfg.BSchrift.Nr = Position(Screen->Fonts(), "Arial") + 1;
    }
    P_DruckerSlotsPruefen();

    if (!f_DatenDateienOeffnen()) P_FehlendeDatenDateienMelden();
    if (!KeyFilter) KeyFilter = new TzqKeyFilter;
    P_SeitenNeuInitialisieren(true);
    if (UserCfgGelesen) P_CommonDataAusUserCfg();
}

bool f_StartAblauf() {
    P_AusdruckZustandZuruecksetzen();
    Application->Initialize();
    P_SetzeProgrammOrdner();
    ProgrammVersionText = f_ProgrammVersion(win::ProgramFileName());
    ProgrammBuildText = f_ProgrammBuild(win::ProgramFileName());
    StartLaeuft = StartLaeuftZwei = ProgrammStartet = true;
    ProgrammOrdnerBeschreibbar = f_OrdnerBeschreibbar(ProgrammOrdner);

    if (!f_StartVorbereiten()) return false;
    // The start window needs only the edition and the version: it shows before the texts,
    // the lists and the registry entries are read and written, which it then covers.
    if (Interaktiv) StartFensterZeigen();
    TexteNummerieren = true;
    P_DatenDateienNeuErstellen();
    if (!f_TextTabelleLaden()) {
        P_FehlerMelden(4, 100, "");
        return false;
    }
    P_DialogSpracheSetzen();
    if (!f_ListenLaden()) return false;
    P_RegistryEintragen(false);

    const std::string datenOrdner = f_PfadMakrosErsetzen(f_DatenDateiPfad(""));
    if (!f_OrdnerBeschreibbar(datenOrdner)) P_FehlerMelden(3, 32, datenOrdner);
    const std::string benutzerOrdner = f_PfadMakrosErsetzen(f_BenutzerDateiPfad(""));
    if (!f_OrdnerBeschreibbar(benutzerOrdner)) {
        P_FehlerMelden(4, 33, benutzerOrdner);
        return false;
    }

    UpdateStand = UpdateNichtGeprueft;
    if (Interaktiv) P_UpdatePruefungStart();
    P_StartProjektAnlegen();
    Fortschritt();
    P_BitmapArchivLaden(ProgrammOrdner);
    Fortschritt();
    P_SpeedButtonLeerlaufSetzen();
    P_FarbenSetzen();
    Fortschritt();

    FormularErzeugung = true;
    P_DesignSetzen();
    P_FensterErzeugen();
    FormularErzeugung = false;
    Application->ProcessMessages();
    if (TzqForm* dat0 = f_Formular(FormtypDat0)) {
        RahmenDx = dat0->Width() - dat0->ClientWidth();
        RahmenDy = dat0->Height() - dat0->ClientHeight();
    }
    Fortschritt();
    if (HauptForm) HauptForm->Sound(8);
    Fortschritt();

    if (Interaktiv) P_InteraktivEinrichten();

    std::mt19937 zufall(std::random_device{}());
    StartZufall = std::uniform_real_distribution<double>(0.0, 1.0)(zufall);
    if (Interaktiv) StartFensterSchliessen();
    Application->SetHintPause(400);

    StartLaeuftZwei = false;
    if (HauptForm) {
        HauptForm->AusrichtenFaellig = true;
        HauptForm->Platziert = false;
        if (Interaktiv) HauptForm->Show();
    }
    P_NaviListeAufbauen(33);
    if (GrafForm) P_GrafBaumErzeugen(GrafForm);

    bool geoeffnet = false;
    if (!ProjektDateiParam.empty()) geoeffnet = f_DateiLaden(ProjektDateiParam, '&', SchnittstellenArt == 0);
    if (!AustauschDateiParam.empty()) {
        AustauschEingelesen = false;
        f_DateiLaden(AustauschDateiParam, '1', AustauschDateiJ);
        // An imported plant is the project handed over: the start page names it and goes on
        // with it instead of offering a new one over it.
        if (AustauschEingelesen) geoeffnet = true;
    }
    P_ZeigeSeite(f_ErsteEingabeSeite(), false, false, f_ErstesEingabeFeld(), 0, -1, -1, -1);
    if (Interaktiv && GrafForm) GrafForm->Show();

    P_RuklinkInstallationEintragen();
    if (Interaktiv && f_SchnittstelleImportieren()) geoeffnet = true;

    if (TestModus && ParameterAnzahl > 0)
        f_MeldungTextZeigen(MeldungOK, "Parameter", "%%", "00070", {ParameterText()});
    if (Interaktiv) {
        // The window system activates the windows shown so far a little later; an input
        // page's window activated after the start page would close it again.
        for (int i = 0; i < 10; ++i) {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        P_ZeigeSeite(geoeffnet ? 16 : 15, false, false, nullptr, 0, -1, -1, -1);
    }

    StartLaeuft = StartLaeuftZwei = ProgrammStartet = false;
    DruckerPruefungNachStartPlanen();
    P_SchalterAktualisieren(4);
    P_OemDateienVerteilen();
    if (GrafForm) GrafForm->Timer->SetEnabled(true);
    return true;
}

int P_ProgrammStart(int argc, const char* const* argv) {
    P_HintFensterKlasseSetzen();
    P_KommandozeileSetzen(argc, argv);
    P_OfenixDiensteInstallieren();
    static TExcDummyObject ausnahmen;
    try {
        if (!f_StartAblauf()) {
            // A start that ends on a message leaves no start window behind.
            StartFensterSchliessen();
            return 1;
        }
        // An exception leaving an event handler ends the program in order; the window
        // layer hands it here instead of letting it unwind through the event dispatch.
        Application->OnException = [](vcl::TObject*, const std::exception&) { ausnahmen.AppException(nullptr); };
        Application->SetShowMainForm(HauptfensterZeigen);
        // A signal or the desktop session's end: the loop comes back to the top, then the
        // end without questions keeps the project.
        Application->OnEndRequest = [](vcl::TObject*) { P_EndeVonAussen(); };
        // A question that waits is cancelled: the flow after it may start a new project or
        // open another one over the changed one, which is kept first.
        Application->OnEndWhileModal = [](vcl::TObject*) { P_SitzungVorDemEnde(); };
        // The X server went away: the toolkit ends the process at once, without the loop;
        // the project is kept as at an end from outside, with no window to ask or show.
        Application->OnDisplayLost = [](vcl::TObject*) { P_EndeVonAussen(); };
        if (HauptForm && HauptfensterZeigen) HauptForm->Show();
        while (!Application->Terminated()) {
            try {
                Application->HandleMessage();
            } catch (...) {
                ausnahmen.AppException(nullptr);
            }
        }
        try {
            Application->EndAsRequested();
        } catch (...) {
            // The windows and files below are put back all the same.
        }
        // An automat that could not answer a job ends with an error, for whoever started it.
        const bool fehlgeschlagen = AutomatFehlgeschlagen;
        // Windows freed, files closed and hooks put back while the program is still whole.
        P_OfenixZuruecksetzen();
        if (fehlgeschlagen) return 2;
    } catch (...) {
        try {
            P_AusnahmeErfassen();
            P_AusnahmeEnde();
        } catch (...) {
        }
        return 1;
    }
    return 0;
}

// ---- services ----------------------------------------------------------------------------

void P_OfenixDiensteInstallieren() {
    P_HilfeDiensteInstallieren();
    P_KontextMenuInstallieren();
    P_ProjektIndexInstallieren();
    ProjektIndexDienste().AutomatModus = [] { return AutomatModus; };
    // Read once: the index asks before every save and every search.
    ProjektIndexDienste().KundenNummer = [] {
        static const std::string nummer = f_RegistryLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, "Kundennummer");
        return nummer.empty() ? std::string("000000") : nummer;
    };
    TCommonServices& c = CommonServices();
    // Boxes of the window system for what comes before the message window exists.
    c.SystemMeldung = [](const std::string& text, const std::string& titel) {
        MessageDlg(titel.empty() ? text : titel + "\n\n" + text, mtError, {mbOK});
    };
    c.ProtokollMeldung = [](const std::string& text) { MessageDlg(text, mtInformation, {mbOK}); };
    c.OrdnerFehlerDialog = [](const std::string& text) { MessageDlg(text, mtError, {mbOK}); };
    c.NachrichtenVerarbeiten = [] { Application->ProcessMessages(); };
    c.HauptFormSchliessen = [] {
        if (!HauptForm) return false;
        HauptForm->Close();
        return true;
    };
    c.HauptfensterTitelSetzen = [](const std::string& titel) {
        if (HauptForm) HauptForm->SetCaption(titel);
    };

    // Before the message window exists a modal message of the interactive start is a box.
    c.MeldungZeigen = [ohneFenster = c.MeldungZeigen](const TMeldLayout& l) {
        if (!Interaktiv || !l.Modal) return ohneFenster(l);
        const std::string text = l.Titel.empty() ? l.Text : l.Titel + "\r\n\r\n" + l.Text;
        if (l.RechterKnopf.Sichtbar) return MessageDlg(text, mtConfirmation, {mbYes, mbNo}) == mrYes;
        return MessageDlg(text, mtInformation, {mbOK}) == mrOk;
    };

    // The layers' own installers; the calculation's (with the component models' and the
    // model's) comes first, inside the application library's.
    P_AppDiensteInstallieren();
    P_AuswahlListenInstallieren();
    P_AuswahlFelderInstallieren();
    P_MeldungsFensterInstallieren();
    P_ProzessDiensteInstallieren();
    P_SeitenverwaltungInstallieren();
    P_WertFelderInstallieren();
    P_LayoutDiensteInstallieren();
    P_TastaturInstallieren();
    P_MausAktionenInstallieren();
    P_HilfeFensterInstallieren();
    P_EditorDiensteInstallieren();
    P_AusgabeDiensteInstallieren();
    P_FormelZeichenInstallieren();
    P_DetailwerteInstallieren();
    EingabeSeitenDienste().ErgebnisTabelle = P_SeiteErgebnisTabelle; // result pages lay out their scripts
    EingabeSeitenDienste().ErweiterterModusKnoten = f_ErweiterterModusKnoten;
    P_GrafikFensterDiensteInstallieren();
    P_SeitenBauerRegistrieren();
    DruckSeitenNachPruefungBauen(std::make_index_sequence<DruckSeitenBauer.size()>());
    P_DruckHinweiseInstallieren();

    // The print engine's output target 4 is the output-text editor of the text editor window.
    AusgabeDienste().AusgabeEditor = [] { return DateiServices().TextEditor(4); };
    P_AktionenInstallieren();

    TFormDienste& f = FormDienste();
    P_StartFensterInstallieren();
    f.BenutzerCfgAnlegen = [] {
        // A configuration made from the defaults names no printer of this system.
        P_BenutzerCfgAnlegen();
        if (Interaktiv) P_DruckerSlotsPruefen();
    };
    f.Ton = [](int ton) {
        if (HauptForm) HauptForm->Sound(ton);
    };
    f.Sprechen = [](const std::string& liste) {
        if (HauptForm) HauptForm->Talk(liste);
    };
    f.SpracheSpielt = [] { return HauptForm && HauptForm->Player && HauptForm->Player->Mode() == mpPlaying; };
    f.SpracheStoppen = [] {
        if (HauptForm && HauptForm->Player) HauptForm->Player->Stop();
    };

    TSeitenDienste& s = SeitenDienste();
    s.HauptMenueAufbauen = P_HauptMenueAufbauen;
    s.MenueAktualisieren = P_MenueAktualisieren;
    s.SchalterMarkieren = [](int seite) {
        THauptButton* knopf = nullptr;
        for (int i = 1; seite != 0 && i <= SchalterAnzahl && !knopf; ++i)
            if (Schalter[i] && Schalter[i]->Seite == seite && Schalter[i]->Visible()) knopf = Schalter[i];
        P_SchalterMarkieren(knopf);
    };
    s.InfoFensterSchliessen = [] {
        if (WerzInfoForm) WerzInfoForm->Hide();
        if (SchoInfoForm) SchoInfoForm->Hide();
    };
    ShellServices().SchalterAktualisieren = P_SchalterAktualisieren;

    TFensterServices& w = FensterServices();
    w.SeiteZeigen = [](int seite, const void* fokus) {
        P_ZeigeSeite(seite, true, false, const_cast<void*>(fokus), 0, -1, -1, -1);
    };
    w.SeiteNeuAufbauen = [] { P_SeiteAktualisieren(false, nullptr); };
    w.AnwendungsIconSetzen = [](const std::string& datei) { Application->SetIcon(datei); };

    // What the input pages ask of the edition, the outside programs and the mail system.
    TEingabeSeitenDienste& e = EingabeSeitenDienste();
    e.HerstellerListeFuellen = P_HerstellerListeFuellen;
    e.HerstellerFilterVorgabe = f_HerstellerFilterVorgabe;
    e.SchnittstellenArt = [] { return static_cast<int>(SchnittstellenArt); };
    e.MailSenden = [](const std::string& name, const std::string& adresse, const std::string& betreff,
                      const std::string& text, const std::string& anlage, const std::string&) {
        return f_MailSenden(name, adresse, betreff, text, anlage);
    };
    e.ZulassungenZeigen = P_ZulassungenZeigen;

    // The shared windows' questions to the output, the edition and the outside programs.
    TFensterDienste& fd = FensterDienste();
    fd.MailProgrammOeffnen = [](TForm*, const std::string& adresse) {
        return f_MailProgrammOeffnen(adresse, "", "");
    };
    fd.WebseiteOeffnen = [](TForm*, const std::string& adresse) { return f_WebseiteOeffnen(adresse); };
    fd.FeldWert1 = [](TMV* feld) { return feld ? feld->Werte[0] : 0; };
    fd.DruckerPruefen = [](bool melden) {
        P_DruckerPruefungNachholen();
        return f_DruckerPruefen(melden);
    };
    fd.DruckDialog = [] {
        P_DruckerPruefungNachholen();
        return f_DruckDialog();
    };
    fd.TextDrucken = [](vcl::TRichEdit& text) { return f_TextFeldDrucken(TRichEditFeld(text)); };
    fd.MemoDrucken = [](const std::string& text) { return f_TextFeldDrucken(TZeilenFeld(text), false); };
    EingabeSeitenDienste().SchoInfoZeigen = [](const std::array<std::string, 8>& texte, const std::string& memo,
                                               int rechts, int oben) {
        if (!SchoInfoForm) return;
        TSchoInfoForm& f = *SchoInfoForm;
        if (texte[0].empty()) {
            f.Hide();
            return;
        }
        f.SetClientWidth(388);
        f.SetClientHeight(184);
        const int breite = f.ClientWidth() - 130;
        const int links[8] = {10, 10, 10, 10, 120, 120, 120, 120};
        const int tops[8] = {10, 34, 106, 124, 10, 34, 106, 124};
        for (int i = 1; i <= 8; ++i) {
            f.Labels[i]->SetAutoSize(false);
            f.Labels[i]->SetBounds(links[i - 1], tops[i - 1], i <= 4 ? 105 : breite, 16);
            f.Labels[i]->SetCaption(texte[static_cast<std::size_t>(i - 1)]);
        }
        f.Memo->SetBounds(117, 52, breite, 54);
        f.Memo->SetText(memo);
        f.SetTop(oben);
        f.SetLeft(rechts - f.Width());
        f.ShowNoActivate();
    };
    fd.ElementDatenAusgeben = [](int ziel, char art, int satz) {
        int y = 0;
        if (!f_AusgabeBeginnen(ziel, y, f_TextEinzahl(Tst[322]), 0, false)) return false;
        try {
            if (art == 'W') P_DruckWaermeerzeuger(satz, y, true);
            if (art == 'A') P_DruckAbschnitt(satz, y, true);
            if (art == 'K') P_DruckKnoten(satz, y);
        } catch (const std::exception&) {
        }
        return P_AusgabeBeenden();
    };
    fd.AdresseAusgeben = [](int ziel, int adresse) {
        int y = 0;
        if (!f_AusgabeBeginnen(ziel, y, f_TextEinzahl(Tst[133]), 0, false)) return false;
        try {
            P_DruckAdresse(y, adresse);
        } catch (const std::exception&) {
        }
        return P_AusgabeBeenden();
    };
    fd.AdresseAusProgramm = [](int art, int adresse) {
        if (art == 7) return f_AdressdateiUebernehmen();
        return art == 8 && f_AngebotsprogrammStarten(adresse);
    };
    fd.DetailListe = [](int liste) -> const rtl::TStringList* {
        return liste >= 0 && liste <= DetailListenMax ? &DetailListen[liste] : nullptr;
    };
    fd.StartBildDatei = f_StartBildDatei;
    fd.StartBildTextLinks = f_StartBildTextLinks;
    fd.StartBildTextOben = f_StartBildTextOben;

    TWertDienste& v = WertDienste();
    v.HerstellerFilterGesetzt = [] { return !HerstellerFilter.empty(); };
    v.HerstellerListeEnthaelt = f_HerstellerListeEnthaelt;
    v.HauptMenueAktiv = [] { return HauptForm && HauptForm->HauptMenu; };
    v.HilfeSichtbar = [] {
        const THilfeForm* h = f_HilfeForm();
        return h && h->Visible();
    };

    // A drop-down list opens between the main window's top and the graphic window's bottom.
    FeldDienste().KlappRaum = [](const TRect& arbeitsbereich) {
        TRect raum = arbeitsbereich;
        if (HauptForm) raum.Top = HauptForm->Top();
        if (GrafForm) raum.Bottom = GrafForm->Top() + GrafForm->Height();
        return raum;
    };

    TAppServices& a = AppServices();
    a.SchnittstelleErmitteln = f_SchnittstelleErmitteln;
    a.SchornsteinZuordnungUebertragen = P_SchornsteinZuordnungUebertragen;
    // The wait for the outside quotation program keeps the windows painted and ends on Esc.
    AngebotsprogrammAbbruch = [] {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return (vcl::GetKeyState(vcl::VK_ESCAPE) & 0x8000) != 0;
    };
    a.AnwendungBeenden = [] { Application->Terminate(); };
    a.ProzessAbbrechen = P_ProzessAbbrechen;
    a.SeitenTabelleAufbauen = [] { P_SeitenTabelleAufbauen(false); };
    a.WerzKennungenZerlegen = [](const std::string& hersteller, std::int32_t kategorieVorwahl) {
        std::string filter;
        TWerzListen listen{};
        P_WerzKennungenZerlegen(hersteller, kategorieVorwahl, filter, listen);
        std::vector<std::int32_t> belegt;
        for (const std::int32_t liste : listen)
            if (liste != 0) belegt.push_back(liste);
        return belegt;
    };
    // The automatic modes show themselves by the main window's tray icon and the automat
    // button.
    a.ProzessZuruecksetzen = P_ProzessZuruecksetzen;
    a.AutomatSymbol = [](bool sichtbar, const std::string& hinweis) {
        if (!HauptForm || !HauptForm->OfenixTrayIcon) return;
        HauptForm->OfenixTrayIcon->SetHint(hinweis);
        HauptForm->OfenixTrayIcon->SetVisible(sichtbar);
    };
    a.AutomatMeldung = [](const std::string& titel, const std::string& text) {
        if (!HauptForm || !HauptForm->OfenixTrayIcon) return;
        HauptForm->OfenixTrayIcon->SetBalloonTitle(titel);
        HauptForm->OfenixTrayIcon->SetBalloonHint(text);
        HauptForm->OfenixTrayIcon->SetBalloonFlags(bfInfo);
    };
    a.AutomatSchalterSetzen = [](bool laeuft) {
        P_SchalterAktualisieren(4);
        if (THauptButton* knopf = f_SchalterZuAktion(23)) knopf->SetDown(laeuft);
    };
}

void P_GrafikFensterDiensteInstallieren() {
    P_GrafikDiensteInstallieren();
    TGrafikDienste& g = GrafikDienste();
    // The graphic window's timer is the one clock of the automatic modes.
    g.AutomatModus = [] { return AutomatModus; };
    g.AutomatSchleife = P_AutomatSchleife;
    g.WebAutomatStarten = P_WebAutomatStarten;
    g.WebAutomatZyklus = P_WebAutomatZyklus;
    g.WebAutomatWache = f_WebAutomatWache;
    // An automat that ended closes the program without the closing question.
    g.HauptfensterSchliessen = [] {
        EndeModus = 0;
        if (!CommonServices().HauptFormSchliessen()) EndeModus = 1;
    };
    g.AusrichtenAnfrageLoeschen = [] {
        if (HauptForm) HauptForm->AusrichtenFaellig = false;
    };
    g.SchalterZuAktion = [](int aktion) -> TSpeedButton* { return f_SchalterZuAktion(aktion); };
    g.AktWerzSatz = [] { return AktWerz; };
    g.AktAbschnitt = [] { return AktAbs; };
    g.AktKnotenSatz = [] { return AktKnotenSatzNr; };
    // The element pictures share the program's context menu; it asks them what they show.
    g.KontextMenu = []() -> TPopupMenu* { return f_KontextMenu(); };
    FensterDienste().ElementBild = [](TComponent* c, std::uint8_t& art, std::int32_t& nr) {
        const auto* bild = dynamic_cast<const TGrafImage*>(c);
        if (!bild) return false;
        art = bild->Art;
        nr = bild->Nummer;
        return true;
    };
    FensterDienste().WerzTauschen = P_WerzTauschVorbereiten;
}

} // namespace ofenix

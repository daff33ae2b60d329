// The settings, help and start pages in the started program: every page of the page table
// has its builder (the ones other work still owes are named with the reason); a calculation
// setting typed on its page reaches the calculation; the foot block copies only its page's
// record; a program setting reaches what reads it; the about page names the suite and its
// version; the printout hint lists what is switched off.
#include "app/shell/info_pages.h"
#include "app/shell/printout_hints.h"
#include "app/shell/settings_pages.h"
#include "app/shell/start_pages.h"
#include "app/command_line.h"
#include "app/offer_interfaces.h"
#include "app/update_check.h"
#include "common/settings.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/testing.h"
#include "app/users.h"
#include "calc/calculation_run.h"
#include "common/program_state.h"
#include "common/common_services.h"
#include "common/messages.h"
#include "components/calculation_variants.h"
#include "components/heat_generator_predicates.h"
#include "app/program_version.h"
#include "model/calc_data.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/remarks.h"
#include "model/user_config.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "app/actions.h"
#include "common/folders.h"
#include "ui/pages/project_search.h"
#include "model/project_record.h"
#include "output/settings/print_settings_pages.h"
#include "tests/app/shell/start_fixture.h"
#include "tests/calc/boiler_project.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "ui/framework/base_form.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/page_state.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

using namespace ofenix;
using apptest::StartTest;

namespace {

class EinstellungsSeiten : public StartTest {
  protected:
    static void Zeigen(int seite) { P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1); }

    static TMV* FeldZu(int seite, const TWertRef& daten) {
        TzqForm* form = f_SeitenForm(seite);
        if (!form) return nullptr;
        for (int i = 1; i <= form->Felder.Benutzt; ++i)
            if (form->Felder[i]->Daten == daten) return form->Felder[i];
        return nullptr;
    }

    static bool Ankreuzen(int seite, const TWertRef& daten, bool an) {
        TMV* feld = FeldZu(seite, daten);
        if (!feld || !feld->CheckBox()) return false;
        feld->Betreten();
        feld->CheckBox()->SetChecked(an);
        return true;
    }

    static bool Eingeben(int seite, const TWertRef& daten, const std::string& text) {
        TMV* feld = FeldZu(seite, daten);
        if (!feld || !feld->Edit()) return false;
        feld->Betreten();
        feld->Edit()->SetText(text);
        P_FeldUebernehmen(true);
        return true;
    }
};

// Pages whose builders come with work still open elsewhere; each names the reason.
const std::map<int, const char*> NochOffen = {};

TEST_F(EinstellungsSeiten, EveryPageOfTheTableHasABuilder) {
    ASSERT_TRUE(Starten());
    std::string ohne, erledigt;
    for (int s = 1; s <= SeiteLetzte; ++s) {
        if (!f_SeiteDefiniert(s)) continue;
        const bool gebaut = AblaTab[s].Aufbau && AblaTab[s].Aufbau != &P_LeereSeiteAufbauen;
        const bool offen = NochOffen.count(s) > 0;
        if (!gebaut && !offen) ohne += " " + std::to_string(s);
        // A page listed as open that got its builder must leave the list.
        if (gebaut && offen) erledigt += " " + std::to_string(s);
    }
    EXPECT_EQ(ohne, "") << "pages without a builder";
    EXPECT_EQ(erledigt, "") << "pages listed as open that have their builder now";
}

// Whether the remark that the smallest output was left out stands with the result.
bool KleinsteLeistungAusgelassen() {
    const THinweis& h = Bemerkungen[0];
    for (int i = 1; i <= h.Anzahl; ++i)
        if (h.MeldungNr[i] == 92307) return true;
    return false;
}

TEST_F(EinstellungsSeiten, TheMinimumLoadSwitchOfTheCalculationPageReachesTheCalculation) {
    ASSERT_TRUE(Starten());
    calctest::P_Kesselanlage(1);
    ASSERT_TRUE(f_RechneNachTeil1());
    ASSERT_TRUE(f_KleinsteLeistungVorhanden()) << "the boiler has a smallest output";
    AktComData3.BerAuchMinLast.Wert = 1;
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    EXPECT_TRUE(KleinsteLeistungAusgelassen());
    const std::string ohne = ErgebnisListen[0].Zusammenfassung.Text();

    Zeigen(12);
    ASSERT_TRUE(Ankreuzen(12, &AktComData3.BerAuchMinLast, true));
    EXPECT_EQ(AktComData3.BerAuchMinLast.Wert, 2);
    EXPECT_EQ(ErgebnisseGueltig, 0) << "the results are withdrawn";
    EXPECT_FALSE(Geaendert) << "the settings pages leave the project unchanged";
    ASSERT_TRUE(f_BerechnungAusfuehren(false, ""));
    EXPECT_FALSE(KleinsteLeistungAusgelassen());
    EXPECT_NE(ErgebnisListen[0].Zusammenfassung.Text(), ohne) << "the result shows the smallest output too";
}

TEST_F(EinstellungsSeiten, SearchingForAProjectLeavesTheOpenProjectUnchanged) {
    ASSERT_TRUE(Starten());
    Geaendert = false;
    Zeigen(145);
    TzqForm* form = f_SeitenForm(145);
    ASSERT_NE(form, nullptr);
    TMV* begriff = nullptr;
    for (int i = 1; i <= form->Felder.Benutzt && !begriff; ++i)
        if (form->Felder[i]->Feldart() == 'S' && !form->Felder[i]->NurAnsicht) begriff = form->Felder[i];
    ASSERT_NE(begriff, nullptr) << "the search page has its field for the terms";
    ASSERT_NE(begriff->Edit(), nullptr);
    begriff->Betreten();
    begriff->Edit()->SetText("Schmitz+Bonn");
    P_FeldUebernehmen(true);
    EXPECT_EQ(UserCfg.ProjektSuchBegriff.Text, "Schmitz+Bonn") << "the terms were taken";
    EXPECT_FALSE(Geaendert) << "opening a found project must not ask to save the untouched one";
}

// A fresh user's search folder is the projects folder of the data folder: the projects saved
// there are found, whatever folder the program was started from.
TEST_F(EinstellungsSeiten, AFreshUsersProjectSearchFindsTheProjectsInTheDataFolder) {
    ASSERT_TRUE(Starten());
    // A user without settings of his own is chosen: his settings are read (none there yet).
    UserCfg.ProjektSuchOrdner.Text.clear();
    P_AktiviereAktion(32, false);
    const std::string projekte = f_OhneEndBackslash(f_DatenDateiPfad(f_PfadMakrosErsetzen("$$PROJEKT$$")));
    ASSERT_TRUE(rtl::CopyFile(prog + "/ofe_INI.ofp", projekte + "/Meier.ofp", false));
    Zeigen(145);
    ASSERT_NE(f_SeitenForm(145), nullptr);
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, projekte);
    UserCfg.ProjektSuchBegriff.Text = "";
    EXPECT_EQ(P_ProjektSucheListeFuellen(), 1) << "the project in the data folder is found";

    // A folder given with its place stays as it is.
    const std::string eigener = root + "/eigene";
    rtl::ForceDirectories(eigener);
    UserCfg.ProjektSuchOrdner.Text = eigener + "/";
    Zeigen(145);
    EXPECT_EQ(UserCfg.ProjektSuchOrdner.Text, eigener);
}

TEST_F(EinstellungsSeiten, AnExpertPressureLimitTypedOnPageTwelveIsTheLimitTheCalculationUses) {
    ASSERT_TRUE(Starten());
    AktComData1.GutachterMaxBetriebsdruckAuswahl.Nr = 0;
    Zeigen(12);
    TRealWert& druck = AktComData1.GutachterMaxBetriebsdruck;
    EXPECT_EQ(druck.Status, 0) << "the selection 0 frees the number";
    ASSERT_TRUE(Eingeben(12, &druck, "150"));
    EXPECT_DOUBLE_EQ(f_GutachterMaxBetriebsdruck(), 150);

    // A selection below 0 locks it.
    AktComData1.GutachterMaxBetriebsdruckAuswahl.Nr = -1;
    Zeigen(12);
    EXPECT_EQ(druck.Status & 1, 1);
}

TEST_F(EinstellungsSeiten, TheFootButtonCopiesOnlyItsPagesRecordIntoTheUserAndTheProject) {
    ASSERT_TRUE(Starten());
    AktComData1.Grenzen.Nr = 3;
    AktComData3.BerAuchMinLast.Wert = 2;
    UserCfg.ComData1.Grenzen.Nr = EDaten->ComData1.Grenzen.Nr = 1;
    UserCfg.ComData3.BerAuchMinLast.Wert = EDaten->ComData3.BerAuchMinLast.Wert = 1;
    Zeigen(9);
    TzqForm* form = f_SeitenForm(9);
    ASSERT_NE(form, nullptr);
    TMV* knopf = nullptr;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (form->Felder[i]->Feldart() == 'B' && form->Felder[i]->Bild == "SB_Reset") knopf = form->Felder[i];
    ASSERT_NE(knopf, nullptr);
    knopf->BeiAusloesen();
    EXPECT_EQ(UserCfg.ComData1.Grenzen.Nr, 3);
    EXPECT_EQ(EDaten->ComData1.Grenzen.Nr, 3);
    EXPECT_EQ(UserCfg.ComData3.BerAuchMinLast.Wert, 1);
    EXPECT_EQ(EDaten->ComData3.BerAuchMinLast.Wert, 1);
}

TEST_F(EinstellungsSeiten, StandardsPageLocksTheRoomStandardsAndExpertPageShowsOnlyItsSwitchWhileOff) {
    ASSERT_TRUE(Starten());
    AktComData2.NormVbrLvb.Status = AktComData2.NormMFB[1].Status = 129;
    Zeigen(8);
    EXPECT_EQ(AktComData2.NormVbrLvb.Status, 129);
    EXPECT_EQ(AktComData2.NormMFB[1].Status, 0);
    EXPECT_NE(FeldZu(8, &AktComData2.NormEFB[2]), nullptr);

    AktComData1.GutachterModus.Wert = 1;
    Zeigen(10);
    EXPECT_NE(FeldZu(10, &AktComData1.GutachterModus), nullptr);
    EXPECT_EQ(FeldZu(10, &AktComData1.GutachterWerzKonstMass), nullptr);
    EXPECT_EQ(FeldZu(10, &AktComData1.GutachterMaxBetriebsdruck), nullptr);
    AktComData1.GutachterModus.Wert = 2;
    Zeigen(10);
    EXPECT_NE(FeldZu(10, &AktComData1.GutachterWerzKonstMass), nullptr);
    EXPECT_NE(FeldZu(10, &AktComData1.GutachterMaxBetriebsdruck), nullptr);
}

TEST_F(EinstellungsSeiten, ProgramSettingsReachWhatReadsThem) {
    ASSERT_TRUE(Starten());
    // The sub-form switch takes both closing switches along.
    UserCfg.OpenSubFAuto.Wert = 1;
    UserCfg.CloseSubFOnFirstMV.Wert = UserCfg.CloseSubFOnLastMV.Wert = 1;
    Zeigen(6);
    ASSERT_TRUE(Ankreuzen(6, &UserCfg.OpenSubFAuto, true));
    EXPECT_EQ(UserCfg.CloseSubFOnFirstMV.Wert, 2);
    EXPECT_EQ(UserCfg.CloseSubFOnLastMV.Wert, 2);
    ASSERT_TRUE(Ankreuzen(6, &UserCfg.OpenSubFAuto, false));
    EXPECT_EQ(UserCfg.CloseSubFOnFirstMV.Wert, 1);
    EXPECT_EQ(UserCfg.CloseSubFOnLastMV.Wert, 1);

    // The formatted export is offered only with the export.
    UserCfg.DoExport.Wert = 1;
    Zeigen(4);
    EXPECT_EQ(UserCfg.DoExportFormatiert.Status, 129);
    UserCfg.DoExport.Wert = 2;
    Zeigen(4);
    EXPECT_EQ(UserCfg.DoExportFormatiert.Status, 0);

    // The overview shows a blank user name as the text for none.
    const std::string name = AktBenutzerName;
    AktBenutzerName = "  ";
    Zeigen(1);
    TzqForm* form = f_SeitenForm(1);
    ASSERT_NE(form, nullptr);
    bool gefunden = false;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (form->Felder[i]->Feldart() == 'S' && form->Felder[i]->Text() == f_TextEinzahl(Tst[2079]))
            gefunden = true;
    EXPECT_TRUE(gefunden);
    AktBenutzerName = name;
}

// The folder fields of the files page (address take-over, approval documents) choose through
// the desktop's folder dialog, which works with the system's names (UTF-8): the dialog starts
// in the field's folder and the chosen folder reaches the field by its own name, umlauts, "&",
// apostrophes and "ß" included (it used to start elsewhere and store "BÃ¼ro").
TEST_F(EinstellungsSeiten, TheFolderFieldsOfTheFilesPageKeepNamesWithUmlautsAndSigns) {
    ASSERT_TRUE(Starten());
    UserCfg.Sprache.Nr = 1;
    UserCfg.AdrUeNaArt.Nr = 4; // a take-over kind with its folder
    const char* const namen[] = {"B\xFCro M\xFCller & S\xF6hne", "Daten \xE4'\xF6", "Wei\xDF & Co", "\xC4rger \xDF'"};
    for (TAuswahl* ordner : {&UserCfg.AdrUeNaPfad, &UserCfg.ZulassungsOrdner}) {
        std::string vorher = root + "/Anfang \xFC";
        ASSERT_TRUE(rtl::ForceDirectories(vorher));
        ordner->Text = vorher;
        for (const char* name : namen) {
            SCOPED_TRACE(name);
            const std::string wahl = root + "/" + name;
            ASSERT_TRUE(rtl::ForceDirectories(wahl));
            Zeigen(4);
            TMV* feld = FeldZu(4, ordner);
            ASSERT_NE(feld, nullptr);
            ASSERT_FALSE(f_IstLeererRueckruf(feld->ListenRueckruf));
            std::string start;
            vcl::testing::SetDialogResponder([&](vcl::TCommonDialog& d) {
                auto& dialog = dynamic_cast<vcl::TFolderDialog&>(d);
                start = dialog.Directory();
                dialog.SetDirectory(rtl::OsName(wahl));
                return true;
            });
            feld->ListenRueckruf();
            vcl::testing::SetDialogResponder(nullptr);
            EXPECT_EQ(start, rtl::OsName(vorher)) << "the dialog starts in the field's folder";
            EXPECT_EQ(ordner->Text, wahl);
            vorher = wahl;
        }
    }
}

TEST_F(EinstellungsSeiten, TheAboutPageNamesTheSuiteAndItsVersion) {
    ASSERT_TRUE(Starten());
    ProgrammVersionText = "2.5.1";
    ProgrammBuildText = "17";
    EXPECT_EQ(f_VersionMitBuild(), "2.5.1.17");
    Zeigen(14);
    TzqForm* form = f_SeitenForm(14);
    ASSERT_NE(form, nullptr);
    bool titel = false, version = false;
    for (int i = 1; i <= form->Texte.Benutzt; ++i) {
        const std::string t = form->Texte[i]->Caption();
        if (t.find("Mivo-Ofenix") != std::string::npos) titel = true;
        if (t == "2.5.1.17") version = true;
    }
    EXPECT_TRUE(titel);
    EXPECT_TRUE(version);
}

TEST_F(EinstellungsSeiten, ThePrintoutHintListsWhatIsSwitchedOff) {
    ASSERT_TRUE(Starten());
    InteraktiverModus = true;
    UserCfg.DruBV.Wert = UserCfg.DruBSM.Wert = UserCfg.DruFirma.Wert = UserCfg.DruBem.Wert = 1;
    EDaten->AdrE.SubAdresse[2].Item[1].Text = "Bauherr";
    EDaten->AdrE.SubAdresse[4].Item[4].Text = "Hauptstr. 1";
    EXPECT_EQ(f_DruckAngabenFehlen(), 2 | 8);
    UserCfg.DruFirma.Wert = 2;
    EXPECT_EQ(f_DruckAngabenFehlen(), 2);

    AktComData0.BetreiberBez.Nr = 5;
    EXPECT_EQ(f_DruckAngabenListe(2), f_MeldungsText(20407));
    EXPECT_EQ(f_DruckAngabenListe(0), "");
    EXPECT_EQ(f_DruckAngabenListe(4 | 8),
              f_MeldungsText(20410) + "\\par \\par " + f_MeldungsText(20412));
    InteraktiverModus = false;
    EXPECT_EQ(f_DruckAngabenFehlen(), 0);
}

} // namespace

namespace {

class StartSeiten : public EinstellungsSeiten {
  protected:
    void TearDown() override {
        AssistentGezeigt = ProjektBegonnen = TarifoDateiFehlt = false;
        UpdateStand = UpdateNichtGeprueft;
        StartZufall = 0;
        EinstellungsSeiten::TearDown();
    }
    static int Am(int j, int m, int t) {
        AssistentGezeigt = false;
        return f_AssistentMeldungWaehlenAm(rtl::EncodeDate(j, m, t));
    }
    static std::string Registry(const char* name) {
        return f_EinstellungLesen(win::HKEY_CURRENT_USER, OfenixSchluessel, name, "");
    }
};

TEST_F(StartSeiten, TheAssistantChoosesTheSeminarFirstThenTheSeasonsByChance) {
    ASSERT_TRUE(Starten());
    UpdateStand = UpdateNichtGeprueft;
    StartZufall = 0.5;
    // The start just chose its own message; this machine has not seen one before.
    f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Seminar", "");
    f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "LastRun", "");
    // This version has been started before.
    f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Version", ProgrammVersionText);
    // First run ever: no seminar day yet, so the seminar message, and today is kept.
    EXPECT_EQ(Am(2026, 6, 18), 201);
    EXPECT_EQ(Registry("Seminar"), std::to_string(f_TagesNummer(rtl::EncodeDate(2026, 6, 18))));
    EXPECT_EQ(Assistent.Banner, "mivo_seminare");
    EXPECT_EQ(Assistent.Button1Aktion, 93);
    // Once per run.
    EXPECT_EQ(f_AssistentMeldungWaehlenAm(rtl::EncodeDate(2026, 6, 19)), 0);
    // Within a week of the seminar message: the seasons, by chance above 0.2.
    EXPECT_EQ(Am(2026, 6, 21), 302);
    EXPECT_EQ(Am(2026, 6, 22), 302);
    EXPECT_EQ(Am(2026, 6, 23), 0);
    StartZufall = 0.15;
    EXPECT_EQ(Am(2026, 6, 21), 0) << "chance 0.15 shows no season";
    // More than a week on: the seminar again.
    StartZufall = 0.5;
    EXPECT_EQ(Am(2026, 6, 26), 201);
    // An update found wins over everything but a new version.
    UpdateStand = UpdateNeuer;
    EXPECT_EQ(Am(2026, 12, 24), 113);
    EXPECT_EQ(Assistent.Button1Aktion, 112);
}

// A server list that could not be fetched tells nothing about new files: the assistant says
// the server was not reachable, not that a new version is there.
TEST_F(StartSeiten, AnUnreachableUpdateServerIsToldAsSuch) {
    ASSERT_TRUE(Starten());
    StartZufall = 0.5;
    UpdateStand = UpdateListeFehlt;
    EXPECT_EQ(Am(2026, 12, 24), 111);
    EXPECT_EQ(Assistent.Bild, "quillon1");
    EXPECT_NE(Assistent.Titel.find("Server nicht erreichbar"), std::string::npos) << Assistent.Titel;
    EXPECT_NE(Assistent.Text.find("nicht zu erreichen"), std::string::npos) << Assistent.Text;
    EXPECT_EQ(Assistent.Text.find("verf\xFCgbar"), std::string::npos) << Assistent.Text;
}

TEST_F(StartSeiten, TheFirstStartOfANewVersionWinsOverAnUpdateFoundAndAMissingPriceFileIsReported) {
    ASSERT_TRUE(Starten());
    const bool interaktiv = InteraktiverModus, meldungen = MeldungenAktiv;
    const std::string version = ProgrammVersionText;
    InteraktiverModus = true;
    StartZufall = 0.5;
    UpdateStand = UpdateNeuer;
    ProgrammVersionText = "9.8.7";
    f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "Version", "9.8.6");
    TarifoDateiFehlt = true;
    UserCfg.Sprache.Nr = 2;
    MeldungenAktiv = true;
    const auto fenster = CommonServices().MeldungZeigen;
    std::vector<TMeldLayout> gezeigt;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        gezeigt.push_back(l);
        return true;
    };
    EXPECT_EQ(Am(2026, 6, 18), 11);
    TarifoDateiFehlt = false;
    EXPECT_EQ(Assistent.Bild, "lotse");
    EXPECT_NE(Assistent.Text.find(" 9.8.7."), std::string::npos) << Assistent.Text;
    EXPECT_EQ(Assistent.Button1Aktion, 100);
    EXPECT_EQ(Registry("Version"), "9.8.7");
    CommonServices().MeldungZeigen = fenster;
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].Titel, "Varo Calculation");
    EXPECT_FALSE(f_MeldungsText(10600).empty());
    EXPECT_NE(gezeigt[0].Text.find(f_MeldungsText(10600).substr(0, 20)), std::string::npos);
    // Once stored, the version is not new any more: the update found comes next.
    EXPECT_EQ(Am(2026, 6, 19), 113);
    ProgrammVersionText = version;
    InteraktiverModus = interaktiv;
    MeldungenAktiv = meldungen;
}

TEST_F(StartSeiten, TheFlagRowOffersTheTranslatedLanguagesButTheCurrentOne) {
    std::vector<int> angeboten;
    for (int s = 1; s <= 19; ++s)
        if (f_FlaggeAngeboten(s) && s != 2) angeboten.push_back(s);
    EXPECT_EQ(angeboten, (std::vector<int>{1, 3, 4, 8, 12, 14, 15, 17, 18}));
    EXPECT_EQ(f_FlaggenBild(2), "flag_gb");
    EXPECT_EQ(f_SprachKuerzel(18), "CZE");
}

// A project not yet saved is named by the language; a flag clicked on the start page renames
// it, a project with a file keeps its name.
TEST_F(StartSeiten, AnUnnamedProjectTakesTheNameOfTheNewLanguage) {
    ASSERT_TRUE(Starten());
    ASSERT_TRUE(ProjektDatei.Text.empty());
    ASSERT_EQ(ProjektBez.Text, "Neues Projekt");
    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    EXPECT_EQ(ProjektBez.Text, "New project");
    EXPECT_EQ(f_HauptfensterTitel().find('['), std::string::npos) << f_HauptfensterTitel();

    ProjektDatei.Text = ProjektBez.Text = "Meier";
    UserCfg.Sprache.Nr = 1;
    P_SpracheGeaendert();
    EXPECT_EQ(ProjektBez.Text, "Meier");
}

// The project an outside program handed over is named with that program's keyword.
TEST_F(StartSeiten, TheProjectStartPageNamesTheInterfaceTheProjectCameThrough) {
    ASSERT_TRUE(Starten());
    SchnittstellenProjektDatei = root + "/kamin.ofp";
    const auto zeile = [this](int art, const std::string& anfang = "kamin.ofp") {
        SchnittstellenArt = static_cast<std::uint8_t>(art);
        Zeigen(16);
        TzqForm* form = f_SeitenForm(16);
        std::string gefunden;
        for (int i = 1; form && i <= form->Texte.Benutzt; ++i)
            if (form->Texte[i]->Visible() && form->Texte[i]->Caption().rfind(anfang, 0) == 0)
                gefunden = form->Texte[i]->Caption();
        return gefunden;
    };
    EXPECT_EQ(zeile(5), "kamin.ofp (KAMIN)");
    EXPECT_EQ(zeile(9), "kamin.ofp (VARO)");
    EXPECT_EQ(zeile(0), "kamin.ofp");
    // The file name is the user's: shown as typed, not read as a macro or a text's parts
    // (the label shows the doubled "&" as one).
    SchnittstellenProjektDatei = root + "/Haus $(x) | Reduzierung & Sohn.ofp";
    EXPECT_EQ(zeile(5, "Haus"), "Haus $(x) | Reduzierung && Sohn.ofp (KAMIN)");
    SchnittstellenProjektDatei.clear();
}

// A new language is loaded after a notice; its texts have no German dialect.
TEST_F(StartSeiten, ALanguageReloadShowsItsNoticeAndEndsTheDialect) {
    ASSERT_TRUE(Starten());
    std::vector<std::string> gezeigt;
    CommonServices().MeldungZeigen = [&gezeigt, zeigen = CommonServices().MeldungZeigen](const TMeldLayout& l) {
        gezeigt.push_back(l.Text);
        return zeigen(l);
    };
    const std::string hinweis = f_MeldungsText(21040);
    ASSERT_FALSE(hinweis.empty());
    UserCfg.Dialekt.Nr = 3;
    UserCfg.Sprache.Nr = 2;
    P_SpracheGeaendert();
    ASSERT_FALSE(gezeigt.empty());
    // The window breaks the text into its lines.
    EXPECT_EQ(rtl::StringReplace(gezeigt.front(), "\r\n", "", rtl::rfReplaceAll), hinweis);
    EXPECT_EQ(UserCfg.Dialekt.Nr, 1);
    EXPECT_EQ(f_TextJa(), "Yes");
    // German keeps its dialect.
    UserCfg.Sprache.Nr = 1;
    UserCfg.Dialekt.Nr = 3;
    P_DialektGeaendert();
    EXPECT_EQ(UserCfg.Dialekt.Nr, 3);
}

// The user field of the start page: chosen from the list (nr) or typed (nr 0).
void BenutzerWaehlen(int nr, const std::string& text) {
    P_ZeigeSeite(15, false, true, nullptr, 0, -1, -1, -1);
    TzqForm* form = f_SeitenForm(15);
    ASSERT_NE(form, nullptr);
    TMV* benutzer = nullptr;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (form->Felder[i]->Feldart() == 'A') benutzer = form->Felder[i];
    ASSERT_NE(benutzer, nullptr);
    TAuswahl* wahl = benutzer->Daten.Als<TAuswahl>();
    ASSERT_NE(wahl, nullptr);
    wahl->Nr = nr;
    wahl->Text = text;
    benutzer->BeiAenderung();
}

// Fresh machine, the English flag, then a new user's name: texts, configuration and the
// configuration file all say English.
TEST_F(StartSeiten, ANewUserNamedAfterAFlagKeepsTheLanguageTheTextsAreShownIn) {
    ASSERT_TRUE(Starten());
    ASSERT_EQ(UserCfg.Sprache.Nr, 1);
    const std::string englisch = "New project";
    UserCfg.Sprache.Nr = 2; // as the flag does
    UserCfg.Sprache.Text.clear();
    P_SpracheGeaendert();
    ASSERT_EQ(CommonServices().TextEinzahl(1429), englisch);
    ASSERT_NO_FATAL_FAILURE(BenutzerWaehlen(0, "Meier"));
    EXPECT_EQ(f_BenutzerKennung(AktBenutzerNr), "MEIER");
    EXPECT_EQ(UserCfg.Sprache.Nr, 2);
    EXPECT_EQ(CommonServices().TextEinzahl(1429), englisch);
    // The start page counts the users in plain English.
    Zeigen(15);
    TzqForm* form = f_SeitenForm(15);
    ASSERT_NE(form, nullptr);
    std::string texte;
    for (int i = 1; i <= form->Texte.Benutzt; ++i) texte += form->Texte[i]->Caption() + "\n";
    EXPECT_NE(texte.find("(users set up: 1)"), std::string::npos) << texte;
    // What the settings page and the next start read.
    UserCfg.Sprache.Nr = 1;
    ASSERT_TRUE(f_UserCfgLaden(f_NutzerDateiPfad("ofe_USR.cfg")));
    EXPECT_EQ(UserCfg.Sprache.Nr, 2);
}

// Three people on one machine: choosing a user already in the list, from the list or by
// typing the name in other case, makes that user current with his own folder and settings.
TEST_F(StartSeiten, ChoosingAnExistingUserMakesHimCurrentWithHisOwnSettings) {
    ASSERT_TRUE(Starten());
    const auto waehlen = BenutzerWaehlen;
    const auto ordnerVon = [](int nr) { return f_BenutzerDateiPfad("User_" + std::to_string(nr)); };
    waehlen(0, "Meier");
    ASSERT_EQ(AktBenutzerNr, 1);
    UserCfg.AutomatDir.Text = "/meier";
    ShellServices().AktionAktivieren(33);
    waehlen(0, "Schulz");
    ASSERT_EQ(AktBenutzerNr, 2);
    UserCfg.AutomatDir.Text = "/schulz";
    ShellServices().AktionAktivieren(33);

    struct Fall {
        int nr;
        const char* text;
        int benutzer;
        const char* ordner;
    };
    for (const Fall& f : {Fall{1, "MEIER", 1, "/meier"}, Fall{0, "schulz", 2, "/schulz"},
                          Fall{0, "meier", 1, "/meier"}, Fall{2, "SCHULZ", 2, "/schulz"}}) {
        SCOPED_TRACE(f.text);
        waehlen(f.nr, f.text);
        EXPECT_EQ(AktBenutzerNr, f.benutzer);
        EXPECT_EQ(f_BenutzerKennung(AktBenutzerNr), rtl::AnsiUpperCase(f.text));
        EXPECT_EQ(Registry("LastUser"), std::to_string(f.benutzer));
        EXPECT_EQ(f_NutzerDateiPfad("ofe_USR.cfg"), ordnerVon(f.benutzer) + "/ofe_USR.cfg");
        EXPECT_EQ(UserCfg.AutomatDir.Text, f.ordner);
    }
    EXPECT_EQ(BenutzerListe.Count(), 3);
}

// Changing to a user whose configuration a power cut or an editor damaged: he is told, and
// works with the defaults, never with the previous user's settings, which would then be
// saved into his folder.
TEST_F(StartSeiten, AUserWithADamagedConfigurationStartsFromTheDefaultsNotFromThePrevious) {
    ASSERT_TRUE(Starten());
    BenutzerWaehlen(0, "Meier");
    ASSERT_EQ(AktBenutzerNr, 1);
    UserCfg.AutomatDir.Text = "/meier";
    AktComData0.xDatumZusatz.Text = "bei Meier";
    ShellServices().AktionAktivieren(33);
    const std::string meier = Read(f_NutzerDateiPfad("ofe_USR.cfg"));
    BenutzerWaehlen(0, "Schulz");
    ASSERT_EQ(AktBenutzerNr, 2);
    const std::string schulzDatei = f_NutzerDateiPfad("ofe_USR.cfg");
    const std::string schulz = Read(schulzDatei);
    ASSERT_GT(schulz.size(), 100u);

    for (const std::string& schaden : {std::string(), schulz.substr(0, schulz.size() / 2)}) {
        SCOPED_TRACE(schaden.size());
        BenutzerWaehlen(1, "MEIER");
        ASSERT_EQ(UserCfg.AutomatDir.Text, "/meier");
        ASSERT_EQ(AktComData0.xDatumZusatz.Text, "bei Meier");
        ASSERT_TRUE(rtl::WriteFileBytes(schulzDatei, schaden));
        MeldRec.Vorbereitet = false;
        BenutzerWaehlen(2, "SCHULZ");
        EXPECT_EQ(AktBenutzerNr, 2);
        EXPECT_TRUE(MeldRec.Vorbereitet);
        EXPECT_EQ(MeldRec.Art, MeldungFehler);
        EXPECT_EQ(MeldRec.Titel, "ofe_USR.cfg");
        EXPECT_EQ(UserCfg.AutomatDir.Text, "");
        EXPECT_EQ(AktComData0.xDatumZusatz.Text, "");
        ShellServices().AktionAktivieren(33);
        EXPECT_EQ(Read(f_BenutzerDateiPfad("User_1/ofe_USR.cfg")), meier);
        EXPECT_EQ(Read(schulzDatei).find("/meier"), std::string::npos);
        EXPECT_EQ(Read(schulzDatei).find("bei Meier"), std::string::npos);
    }

    // Meier works in English: the change back to German must not swallow the message.
    BenutzerWaehlen(1, "MEIER");
    UserCfg.Sprache.Nr = 2;
    UserCfg.Sprache.Text.clear();
    P_SpracheGeaendert();
    ShellServices().AktionAktivieren(33);
    ASSERT_TRUE(rtl::WriteFileBytes(schulzDatei, ""));
    Fenster.clear();
    BenutzerWaehlen(2, "SCHULZ");
    EXPECT_EQ(UserCfg.Sprache.Nr, 1);
    bool gemeldet = false;
    for (const std::string& f : Fenster) gemeldet = gemeldet || f.find("ofe_USR.cfg") != std::string::npos;
    EXPECT_TRUE(gemeldet) << ::testing::PrintToString(Fenster);
}

// Anna, Bert and Carl work on one machine; then their user list is emptied, cut short,
// holds a line twice or ends in a cut line. The next start tells of the damage, nobody is
// signed in under a line without a name, a user whose line is left keeps his own folder,
// and a new user never gets the number of a folder that is still there.
TEST_F(StartSeiten, ADamagedUserListIsToldAndANewUserNeverTakesAnotherUsersFolder) {
    ASSERT_TRUE(Starten());
    const char* namen[] = {"Anna", "Bert", "Carl"};
    std::vector<std::string> cfg;
    for (int i = 0; i < 3; ++i) {
        BenutzerWaehlen(0, namen[i]);
        ASSERT_EQ(AktBenutzerNr, i + 1);
        UserCfg.AutomatDir.Text = std::string("/") + namen[i];
        ShellServices().AktionAktivieren(33);
        cfg.push_back(Read(f_NutzerDateiPfad("ofe_USR.cfg")));
    }
    const std::string liste = f_BenutzerDateiPfad("ofe_USR.csv");
    const std::string kopf = std::string(BenutzerListeKopf) + "\r\n";
    const std::string anna = "1;;00;Aw_User;;;ANNA;[1];;\r\n", bert = "2;;00;Aw_User;;;BERT;[2];;\r\n",
                      carl = "3;;00;Aw_User;;;CARL;[3];;\r\n";
    ASSERT_EQ(Read(liste), kopf + anna + bert + carl);

    struct Fall {
        const char* was;
        std::string inhalt;
        bool beschaedigt;
        const char* angemeldet; // the user page 15 signs in, from "LastUser" 3
        const char* anzahl;     // users counted on the page
    };
    const Fall faelle[] = {
        {"sound", kopf + anna + bert + carl, false, "CARL", "3"},
        {"empty", "", true, "", "0"},
        {"cut after Anna", kopf + anna, true, "ANNA", "1"},
        {"Bert twice", kopf + anna + bert + bert + carl, true, "CARL", "3"},
        {"Carl's line cut", kopf + anna + bert + "3;;00;Aw_Us", true, "ANNA", "2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(rtl::WriteFileBytes(liste, f.inhalt));
        std::filesystem::remove_all(f_BenutzerDateiPfad("User_4"));
        ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_CURRENT_USER, OfenixSchluessel, "LastUser", "3"));
        // The start's steps that choose the user and then load the message texts.
        MeldRec = TMeldRec{};
        ASSERT_TRUE(f_StartVorbereiten());
        ASSERT_TRUE(f_ListenLaden());
        EXPECT_EQ(MeldRec.Vorbereitet, f.beschaedigt) << MeldRec.Text;
        if (f.beschaedigt) {
            EXPECT_EQ(MeldRec.Art, MeldungFehler);
            EXPECT_NE(MeldRec.Text.find("Die Benutzerliste ofe_USR.csv ist besch\xE4" "digt"), std::string::npos)
                << MeldRec.Text;
        }
        Zeigen(15);
        TzqForm* form = f_SeitenForm(15);
        ASSERT_NE(form, nullptr);
        std::string texte;
        for (int i = 1; i <= form->Texte.Benutzt; ++i) texte += form->Texte[i]->Caption() + "|";
        // The paragraph wraps where the page is narrow.
        std::erase(texte, '\r');
        std::erase(texte, '\n');
        EXPECT_EQ(AktBenutzerName, f.angemeldet);
        EXPECT_EQ(AktBenutzerNr > 0, *f.angemeldet != '\0');
        const std::string absatz = std::string(*f.angemeldet ? "Sie arbeiten als angemeldeter Benutzer (" :
                                                                "Bitte w\xE4hlen Sie einen Benutzer oder legen Sie einen neuen an (") +
                                   f.anzahl + " Benutzer angelegt).";
        EXPECT_NE(texte.find(absatz), std::string::npos) << texte;
        if (AktBenutzerNr > 0) {
            EXPECT_EQ(f_NutzerDateiPfad("ofe_USR.cfg"),
                      f_BenutzerDateiPfad("User_" + std::to_string(AktBenutzerNr)) + "/ofe_USR.cfg");
        }

        // Carl typed again finds his own folder while his line is there.
        if (f.inhalt.find(carl) != std::string::npos) {
            BenutzerWaehlen(0, "carl");
            EXPECT_EQ(AktBenutzerNr, 3);
            EXPECT_EQ(UserCfg.AutomatDir.Text, "/Carl");
        }
        // A new name gets the first number no folder and no line holds.
        BenutzerWaehlen(0, "Dora");
        EXPECT_EQ(AktBenutzerNr, 4);
        EXPECT_EQ(f_BenutzerKennung(4), "DORA");
        EXPECT_EQ(UserCfg.AutomatDir.Text, "");
        ShellServices().AktionAktivieren(33);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Read(f_BenutzerDateiPfad("User_" + std::to_string(i + 1) + "/ofe_USR.cfg")), cfg[i]) << i;
        }
        // Line n is user n in the file too.
        BenutzerListe.Clear();
        ASSERT_TRUE(f_BenutzerListeLaden());
        EXPECT_EQ(BenutzerListe.Count(), 5);
        if (BenutzerListe.Count() > 4) {
            EXPECT_EQ(BenutzerListe.Strings(4), "4;;00;Aw_User;;;DORA;[4];;");
        }
    }
}

// The user page renames the user chosen there (a line whose name was lost shows as "[2]").
// Given the name another user has, the second line of that name would make its owner sign
// in, from the start page's list or by typing the name, with the first one's folder: the
// rename is refused and told; another name is taken.
TEST_F(StartSeiten, TheUserPageGivesNoUserTheNameOfAnother) {
    ASSERT_TRUE(Starten());
    for (const char* name : {"Anna", "Bert", "Carl"}) {
        BenutzerWaehlen(0, name);
        UserCfg.AutomatDir.Text = std::string("/") + name;
        ShellServices().AktionAktivieren(33);
    }
    ASSERT_EQ(AktBenutzerNr, 3);
    const std::string liste = f_BenutzerDateiPfad("ofe_USR.csv");
    const std::string kopf = std::string(BenutzerListeKopf) + "\r\n";
    const std::string anna = "1;;00;Aw_User;;;ANNA;[1];;\r\n", carl = "3;;00;Aw_User;;;CARL;[3];;\r\n";

    // Renames user 2 on page 17 as the user does: choose him, type the name, press the button.
    const auto umbenennen = [](const std::string& alt, const std::string& neu) {
        ShellServices().AktionAktivieren(5);
        TzqForm* form = f_SeitenForm(17);
        ASSERT_NE(form, nullptr);
        TMV *wahl = nullptr, *name = nullptr, *knopf = nullptr;
        for (int i = 1; i <= form->Felder.Benutzt; ++i) {
            TMV* f = form->Felder[i];
            if (f->Feldart() == 'A') wahl = f;
            if (f->Feldart() == 'S') name = f;
            if (f->Feldart() == 'B') knopf = f;
        }
        ASSERT_TRUE(wahl && name && knopf);
        TAuswahl* w = wahl->Daten.Als<TAuswahl>();
        ASSERT_NE(w, nullptr);
        w->Nr = 2;
        w->Text = alt;
        wahl->BeiAenderung();
        TString* t = name->Daten.Als<TString>();
        ASSERT_NE(t, nullptr);
        t->Text = neu;
        name->BeiAenderung();
        knopf->BeiAusloesen();
    };

    struct Fall {
        const char* was;
        std::string zeile2; // line 2 of the list before
        const char* alt;    // its name as the page shows it
    };
    const Fall faelle[] = {
        {"Bert", "2;;00;Aw_User;;;BERT;[2];;\r\n", "BERT"},
        {"name lost", "2;;00;Aw_User;;;;[2];;\r\n", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(rtl::WriteFileBytes(liste, kopf + anna + f.zeile2 + carl));
        BenutzerListe.Clear();
        ASSERT_TRUE(f_BenutzerListeLaden());
        for (const char* neu : {"carl", "Anna"}) {
            SCOPED_TRACE(neu);
            MeldRec = TMeldRec{};
            ASSERT_NO_FATAL_FAILURE(umbenennen(f.alt, neu));
            EXPECT_EQ(Read(liste), kopf + anna + f.zeile2 + carl);
            EXPECT_TRUE(MeldRec.Vorbereitet);
            EXPECT_EQ(MeldRec.Art, MeldungFehler);
            EXPECT_NE(MeldRec.Text.find("Der Name " + rtl::AnsiUpperCase(neu) + " geh\xF6rt schon einem anderen Benutzer"),
                      std::string::npos)
                << MeldRec.Text;
        }
        // Carl, from the list or typed, signs in as himself.
        BenutzerWaehlen(3, "CARL");
        EXPECT_EQ(AktBenutzerNr, 3);
        EXPECT_EQ(UserCfg.AutomatDir.Text, "/Carl");
        BenutzerWaehlen(0, "carl");
        EXPECT_EQ(AktBenutzerNr, 3);
        // A name nobody has is taken, into line 2 with its number.
        MeldRec = TMeldRec{};
        ASSERT_NO_FATAL_FAILURE(umbenennen(f.alt, "Dora"));
        EXPECT_FALSE(MeldRec.Vorbereitet) << MeldRec.Text;
        EXPECT_EQ(Read(liste), kopf + anna + "2;;00;Aw_User;;;DORA;[2];;\r\n" + carl);
    }

    // A list an older version left with Carl's name in line 2 too: each entry chosen on the
    // start page signs in its own line; the typed name finds the first.
    ASSERT_TRUE(rtl::WriteFileBytes(liste, kopf + anna + "2;;00;Aw_User;;;CARL;[2];;\r\n" + carl));
    BenutzerListe.Clear();
    ASSERT_TRUE(f_BenutzerListeLaden());
    struct Wahl {
        int nr;
        const char* text;
        int benutzer;
        const char* ordner;
    };
    for (const Wahl& w : {Wahl{3, "CARL", 3, "/Carl"}, Wahl{2, "CARL", 2, "/Bert"}, Wahl{1, "ANNA", 1, "/Anna"},
                          Wahl{3, "CARL", 3, "/Carl"}, Wahl{0, "carl", 2, "/Bert"}}) {
        SCOPED_TRACE(std::to_string(w.nr) + w.text);
        BenutzerWaehlen(w.nr, w.text);
        EXPECT_EQ(AktBenutzerNr, w.benutzer);
        EXPECT_EQ(UserCfg.AutomatDir.Text, w.ordner);
        EXPECT_EQ(Registry("LastUser"), std::to_string(w.benutzer));
    }
}

TEST_F(StartSeiten, TheNewOrOpenPageStartsANewProject) {
    ASSERT_TRUE(Starten());
    P_ZeigeSeite(21, false, false, nullptr, 0, -1, -1, -1);
    TzqForm* form = f_SeitenForm(21);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Seite, 21);
    std::vector<TMV*> knoepfe;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (form->Felder[i]->Feldart() == 'B') knoepfe.push_back(form->Felder[i]);
    ASSERT_EQ(knoepfe.size(), 3u);
    EXPECT_TRUE(knoepfe[2]->Gesperrt) << "no session file yet";
    ASSERT_NE(knoepfe[2]->Knopf(), nullptr);
    EXPECT_FALSE(knoepfe[2]->Knopf()->Enabled()) << "and it is shown inactive";
    EDaten->AdrE.SubAdresse[1].Item[1].Text = "Alt";
    Geaendert = false;
    knoepfe[0]->BeiAusloesen();
    EXPECT_TRUE(ProjektBegonnen);
    EXPECT_EQ(EDaten->AdrE.SubAdresse[1].Item[1].Text, "") << "a new project";
}

// The buttons of the start page as the keyboard reaches them: Enter presses the focused one
// as Space does (it used to pass over it to the next button).
TEST_F(StartSeiten, EnterPressesTheFocusedButtonOfTheStartPage) {
    ASSERT_TRUE(Starten());
    TzqForm* form = f_SeitenForm(15);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(f_Formular(FormtypDat1), form);
    std::vector<TMV*> knoepfe;
    for (int i = 1; i <= form->Felder.Benutzt; ++i)
        if (form->Felder[i]->Feldart() == 'B') knoepfe.push_back(form->Felder[i]);
    ASSERT_GE(knoepfe.size(), 3u);
    ASSERT_EQ(knoepfe[0]->Bild, "SB_Neu");
    ASSERT_FALSE(ProjektBegonnen);
    P_FeldFokussieren(form, knoepfe[0]);
    ASSERT_EQ(f_AktuellesFeld(), knoepfe[0]);
    vcl::testing::SendKey(vcl::VK_RETURN);
    EXPECT_TRUE(ProjektBegonnen) << "Enter started the new project";
    EXPECT_EQ(f_AktuelleSeite(), f_ErsteEingabeSeite());
}

// "Letzte Sitzung" is greyed and inert while the user has no session file, also after the page
// was built again for a chosen user, whichever way it is pressed; with a session file it opens.
TEST_F(StartSeiten, TheLastSessionButtonIsInertWithoutASessionFile) {
    ASSERT_TRUE(Starten());
    int dialoge = 0;
    vcl::testing::SetDialogResponder([&](vcl::TCommonDialog&) {
        ++dialoge;
        return false;
    });
    const auto knopf = [] {
        TzqForm* form = f_SeitenForm(15);
        TMV* k = nullptr;
        for (int i = 1; form && i <= form->Felder.Benutzt; ++i)
            if (form->Felder[i]->Feldart() == 'B' && form->Felder[i]->Bild == "SB_OpenLast") k = form->Felder[i];
        return k;
    };
    for (int aufbau = 0; aufbau < 2; ++aufbau) {
        SCOPED_TRACE(aufbau);
        if (aufbau == 1) P_SeiteAktualisieren(false, nullptr);
        TMV* letzte = knopf();
        ASSERT_NE(letzte, nullptr);
        EXPECT_TRUE(letzte->Gesperrt);
        ASSERT_NE(letzte->Knopf(), nullptr);
        EXPECT_FALSE(letzte->Knopf()->Enabled());
        P_FeldFokussieren(f_SeitenForm(15), letzte);
        vcl::testing::SendKey(vcl::VK_SPACE);
        vcl::testing::SendKey(vcl::VK_RETURN);
        vcl::testing::Click(letzte->Knopf());
        EXPECT_EQ(dialoge, 0);
        EXPECT_EQ(f_AktuelleSeite(), 15);
    }
    ASSERT_TRUE(f_DateiSpeichern(f_NummerierteProjektDatei(3), '*', false));
    P_SeiteAktualisieren(false, nullptr);
    TMV* letzte = knopf();
    ASSERT_NE(letzte, nullptr);
    EXPECT_FALSE(letzte->Gesperrt);
    EXPECT_TRUE(letzte->Knopf()->Enabled());
    vcl::testing::SetDialogResponder(nullptr);
}

} // namespace

namespace {

// Every caption of the program settings pages is read whole in the room left of its field:
// the label reaches past the window's left edge, which cuts a long caption's first letters.
TEST_F(EinstellungsSeiten, TheCaptionsOfTheSettingsPagesFitBesideTheirFields) {
    ASSERT_TRUE(Starten());
    for (int seite : {2, 3, 4, 5, 8, 9, 11, 12}) {
        Zeigen(seite);
        TzqForm* form = f_SeitenForm(seite);
        ASSERT_NE(form, nullptr) << seite;
        int beschriftet = 0;
        for (int i = 1; i <= form->Felder.Benutzt; ++i) {
            TMV* f = form->Felder[i];
            if (!f->FeldSichtbar || !f->NameSichtbar || f->Name->Caption().empty()) continue;
            ++beschriftet;
            vcl::TCanvas& c = form->Canvas();
            c.Font().Assign(f->Name->Font());
            // The caption ends at the label's right edge; its start must not lie left of the window.
            const int rechts = std::min(f->Name->Left() + f->Name->Width(), form->ClientWidth());
            EXPECT_LE(c.TextWidth(f->Name->Caption()), std::min(rechts, f->Name->Width()))
                << seite << ": " << f->Name->Caption();
        }
        EXPECT_GT(beschriftet, 0) << seite;
    }
}

} // namespace

namespace {

// The text beside every check box of the program settings pages is read whole: the box cut
// 'Feuerstätte - Tatsächliche Betriebswerte - Einfachbelegung' at the window's edge.
TEST_F(EinstellungsSeiten, TheTextsOfTheCheckBoxesOfTheSettingsPagesAreReadWhole) {
    ASSERT_TRUE(Starten());
    int texte = 0;
    for (int seite : {2, 3, 4, 5, 8, 9, 11, 12}) {
        Zeigen(seite);
        TzqForm* form = f_SeitenForm(seite);
        ASSERT_NE(form, nullptr) << seite;
        for (int i = 1; i <= form->Felder.Benutzt; ++i) {
            TMV* f = form->Felder[i];
            TzqMultiEditText* t = f->TextPanel();
            if (!f->FeldSichtbar || f->Feldart() != 'C' || !t || !t->Visible() || t->Volltext.empty()) continue;
            ++texte;
            EXPECT_EQ(t->Caption(), t->Volltext) << seite;
            vcl::TCanvas& c = form->Canvas();
            c.Font().Assign(t->Font());
            int links = t->Left();
            for (const vcl::TControl* p = t->Parent(); p && p != form; p = p->Parent()) links += p->Left();
            EXPECT_LE(links + c.TextWidth(t->Volltext), std::min(links + t->Width(), form->ClientWidth()))
                << seite << ": " << t->Volltext;
        }
    }
    EXPECT_GT(texte, 0);
}

} // namespace

// The hooks of the lower layers as the start installs them, each tried as the user reaches
// it: the combustion-air result of action 30, the edition's manufacturer presets of the
// accessory pages, the project name an outside program handed over, the approvals button,
// the mail of a project address, the exchange file's annular-gap material, the junction the
// schematic marks, the main menu refreshed after an input, the visit counters of a new
// project and the program icon.
#include "app/actions.h"
#include "app/command_line.h"
#include "app/editions.h"
#include "app/exchange_reader.h"
#include "app/offer_interfaces.h"
#include "common/settings.h"
#include "app/shell/approvals.h"
#include "app/window_services.h"
#include "calc/calc_state.h"
#include "common/data_file_builder.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/terminology.h"
#include "common/text_table.h"
#include "components/component_state.h"
#include "model/calc_data.h"
#include "model/common_data.h"
#include "model/manufacturer_filter.h"
#include "model/new_project.h"
#include "model/project_defaults.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/details/room_air_tables.h"
#include "output/graphic/graphic_services.h"
#include "platform/vcl/graphics.h"
#include "tests/app/shell/start_fixture.h"
#include "tests/calc/boiler_project.h"
#include "ui/data/selection_lists.h"
#include "platform/vcl/clipboard.h"
#include "ui/framework/base_form.h"
#include "ui/framework/context_menu.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_table.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_field.h"
#include "ui/pages/junction_pages.h"
#include "ui/pages/page_services.h"
#include "ui/pages/project_pages.h"
#include "ui/pages/address_book.h"
#include "ui/data/list_values.h"
#include "platform/rtl/files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace ofenix;
using apptest::StartTest;

namespace {

class InstallierteDienste : public StartTest {
  protected:
    void SetUp() override {
        StartTest::SetUp();
        ASSERT_TRUE(Starten());
        calctest::P_Kesselanlage(1);
        ErgebnisseGueltig = 0;
    }
    void TearDown() override {
        P_RechenZustandZuruecksetzen();
        SchnittstellenArt = 0;
        StartTest::TearDown();
    }

    // The field of the shown page bound to the record.
    template <typename T> static TMV* FeldZu(int seite, T* daten) {
        TzqForm* form = f_SeitenForm(seite);
        if (!form) return nullptr;
        for (int i = 1; i <= form->Felder.Benutzt; ++i)
            if (form->Felder[i]->Daten == TWertRef(daten)) return form->Felder[i];
        return nullptr;
    }

    // The numbers a selection field offers when the user opens it.
    static std::set<std::int32_t> Angebot(TMV& feld) {
        P_AuswahlAktualisieren(feld, true);
        std::set<std::int32_t> nummern;
        for (int i = 0; i < feld.Eintraege().Count(); ++i)
            nummern.insert(static_cast<std::int32_t>(feld.Eintraege().Eintrag(i)->Wert));
        return nummern;
    }
};

TEST_F(InstallierteDienste, ActionThirtyShowsTheCombustionAirResultOfTheRoom) {
    TLvbE& raum = EDaten->LvbE[1];
    raum.Vbrluftnachweis.Wert = 2;
    raum.RaumE[1].RVolE.Wert = 30;
    raum.RaumE[1].RVolE.Status = 0;
    LvbErgebnisStatus[1] = 0;
    EDaten->LvbAuswahl.Nr = 1;
    P_ZeigeSeite(120, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_EQ(f_AktuelleSeite(), 120);

    P_AktiviereAktion(30, true);
    EXPECT_NE(LvbErgebnisStatus[1], 0);
    EXPECT_EQ(f_AktuelleSeite(), 131);
    // The overview of the room's two checks stands on its result page, with the verdict of
    // the first check for the room's boiler.
    EXPECT_NE(BDaten->LvbB[1].Ergebnis[1][1], 0);
    EXPECT_GE(f_LvbErgebnisListe(1, 0, 1).Count(), 4);
}

TEST_F(InstallierteDienste, ActionTwentyEightStepsTheKindOfTheSecondAddress) {
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    std::int32_t& art = AktComData0.BetreiberBez.Nr;
    art = 4;
    P_AktiviereAktion(28, true);
    EXPECT_EQ(art, 5);
    P_AktiviereAktion(28, true);
    EXPECT_EQ(art, 1);
    EXPECT_TRUE(Geaendert);
}

// A fan-assisted condensing boiler, which has a draught diverter of its own choice.
void Brennwertkessel() {
    TWerzE& w = EDaten->WerzE[1];
    w.KategorieVorwahl.Nr = w.Kategorie.Nr = 70;
    w.Brennstoff.Nr = 20;
}

TEST_F(InstallierteDienste, TheEditionsPresetLimitsTheMakerListOfTheDraughtDiverter) {
    // A catalogue of five makers, among them those the editions preset.
    ASSERT_TRUE(rtl::SafeWriteFile(prog + "/ofe_SCH.TXT", "#100000\r\n"
                                                          ";1;;00;;;;Firma Eins;;;\r\n"
                                                          ";3;;00;;;;Firma Drei;;;\r\n"
                                                          ";801;;00;;;;Tarvela;;;\r\n"
                                                          ";809;;00;;;;Lufsko;;;\r\n"
                                                          ";854;;00;;;;Firma 854;;;\r\n"));
    std::string meldung;
    ASSERT_TRUE(P_BaueDatenDatei(3, "ofe_SCH", prog, prog, meldung)) << meldung;
    ASSERT_TRUE(f_DatenDateiOeffnen(3));
    Brennwertkessel();
    TRSS& r = EDaten->RSSE[1];
    r.Vorh.Wert = 2;
    r.ImWErz.Wert = 1;
    AktWerzNr = 1;

    // The makers offered when the user opens the list on the draught diverter's page.
    const auto hersteller = [&r] {
        P_ZeigeSeite(68, false, false, nullptr, 0, -1, -1, -1);
        TMV* feld = FeldZu(68, &r.Hersteller);
        if (!feld) return std::set<std::int32_t>{};
        P_FeldFokussieren(f_SeitenForm(68), feld);
        std::set<std::int32_t> angebot = Angebot(*feld);
        // Without the delete, other and separator lines.
        for (const std::int32_t sonder : {-2, -1, 0})
            angebot.erase(sonder);
        return angebot;
    };
    // The standard edition offers every maker of the catalogue.
    const std::set<std::int32_t> alle = hersteller();
    EXPECT_EQ(alle, (std::set<std::int32_t>{1, 3, 801, 809, 854}));

    // The manufacturer edition: its one maker beside the delete and other lines.
    P_KundenversionSetzen(10);
    EXPECT_EQ(hersteller(), std::set<std::int32_t>{801});
    P_KundenversionSetzen(0);
}

TEST_F(InstallierteDienste, EditionThirtyOneFiltersTheDraughtDiverterMakers) {
    Brennwertkessel();
    TRSS& r = EDaten->RSSE[1];
    r.Vorh.Wert = 2;
    r.ImWErz.Wert = 1;
    r.Hersteller.Nr = 801;
    AktWerzNr = 1;
    P_KundenversionSetzen(31);
    P_ZeigeSeite(68, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(HerstellerFilter, "/854|350//350/");
    // A maker outside the filter gives way to its first.
    EXPECT_EQ(r.Hersteller.Nr, 854);
    P_KundenversionSetzen(0);
    HerstellerFilter.clear();
}

TEST_F(InstallierteDienste, AProjectNameHandedOverByAnOutsideProgramIsShownNotEdited) {
    ProjektBez.Text = "Muster,Haus";
    SchnittstellenArt = 1;
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    EXPECT_EQ(ProjektBez.Status, 129);
    EXPECT_EQ(ProjektBezAnzeige.Text, "Muster - Haus");
    EXPECT_NE(FeldZu(22, &ProjektBezAnzeige), nullptr);
    EXPECT_EQ(FeldZu(22, &ProjektBez), nullptr);
}

TEST_F(InstallierteDienste, TheApprovalsButtonSearchesTheSectionsApprovalText) {
    AktAbs = 1;
    EDaten->AKManE[1].Zulassungen.Text = "Z-7.1-3456";
    ZulassungHersteller = {'A', 0, 12, "Altwerk"};
    EingabeSeitenDienste().ZulassungenZeigen();
    EXPECT_EQ(f_AktuelleSeite(), 162);
    EXPECT_EQ(ZulassungSuchText.Text, "Z-7.1-3456");
    EXPECT_EQ(ZulassungHersteller.Nr, 0);
    EXPECT_EQ(ZulassungHersteller.Text, "");
}

TEST_F(InstallierteDienste, TheMailButtonOfAnAddressHandsTheMailToTheMailProgram) {
    // The mail program itself is outside the test: its hand-off records the mail.
    std::vector<win::TMailMessage> mails;
    FensterServices().MailUebergeben = [&](const win::TMailMessage& m) {
        mails.push_back(m);
        return true;
    };
    EDaten->AdrE.SubAdresse[1].Item[15].Text = "muster@example.org";
    P_MailAdresse1();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].RecipientAddress, "muster@example.org");
    EXPECT_FALSE(mails[0].Subject.empty());
}

TEST_F(InstallierteDienste, TheAddressItemsOfTheContextMenuReachTheOutputAndTheOutsidePrograms) {
    TAdresse& adr = EDaten->AdrE.SubAdresse[1];
    adr.Item[1].Text = "Familie Muster";
    adr.Item[4].Text = "Hauptstr. 1";
    adr.Item[5].Text = "12345 Musterstadt";
    P_ZeigeSeite(23, false, false, nullptr, 0, -1, -1, -1);
    TMV* feld = FeldZu(23, &adr.Item[1]);
    ASSERT_NE(feld, nullptr);
    ASSERT_NE(feld->Edit(), nullptr);
    P_FeldFokussieren(f_SeitenForm(23), feld);
    TKontextMenu& menue = *f_KontextMenu();
    const auto punkt = [&](int eintrag) -> vcl::TMenuItem* {
        menue.SetPopupComponent(static_cast<vcl::TComponent*>(feld->Edit()));
        menue.DoPopup(&menue);
        const std::string text = f_TextEinzahl(Tst[eintrag]);
        for (int i = 1; i <= 20; ++i)
            if (menue.Punkte[i]->Visible() && menue.Punkte[i]->Caption().rfind(text, 0) == 0) return menue.Punkte[i];
        return nullptr;
    };

    // Copying hands the address to the clipboard as an output job.
    vcl::Clipboard()->Clear();
    vcl::TMenuItem* kopieren = punkt(127);
    ASSERT_NE(kopieren, nullptr);
    ASSERT_TRUE(kopieren->Enabled());
    kopieren->Click();
    const std::string kopie = vcl::Clipboard()->AsText();
    EXPECT_NE(kopie.find("Familie Muster"), std::string::npos) << kopie;
    EXPECT_NE(kopie.find("12345 Musterstadt"), std::string::npos) << kopie;
    EXPECT_TRUE(vcl::Clipboard()->HasFormat(vcl::CF_RTF));

    // The take-over from an outside program's exchange file and from the quotation program.
    for (const int art : {7, 8}) {
        UserCfg.AdrUeNaArt.Nr = art;
        vcl::TMenuItem* uebernehmen = punkt(126);
        ASSERT_NE(uebernehmen, nullptr) << art;
        EXPECT_TRUE(uebernehmen->Enabled()) << art;
    }
    // The quotation program is asked to hand over its address (the program itself is missing
    // here, so nothing starts).
    const std::string schluessel = "Software\\VB and VBA Program Settings\\Dravune_Angebotsprogramm\\Mivo";
    ASSERT_TRUE(f_EinstellungSchreiben(win::HKEY_CURRENT_USER, schluessel, "Programm_Ort", root + "/angebot.exe"));
    punkt(126)->Click();
    EXPECT_EQ(f_EinstellungLesen(win::HKEY_CURRENT_USER, schluessel, "Start", ""), "True");
    UserCfg.AdrUeNaArt.Nr = 1;
}

TEST_F(InstallierteDienste, AnAddressIsStoredInTheAddressBookAndClearedFromTheContextMenu) {
    TAdresse& adr = EDaten->AdrE.SubAdresse[1];
    adr.Id.Text.clear();
    adr.Item[1].Text = "Familie Muster";
    adr.Item[4].Text = "Hauptstr. 1";
    adr.Item[5].Text = "12345 Musterstadt";
    P_ZeigeSeite(23, false, false, nullptr, 0, -1, -1, -1);
    TMV* feld = FeldZu(23, &adr.Item[1]);
    ASSERT_NE(feld, nullptr);
    P_FeldFokussieren(f_SeitenForm(23), feld);
    TKontextMenu& menue = *f_KontextMenu();
    const auto punkt = [&](int eintrag) -> vcl::TMenuItem* {
        menue.SetPopupComponent(static_cast<vcl::TComponent*>(feld->Edit()));
        menue.DoPopup(&menue);
        const std::string text = f_TextEinzahl(Tst[eintrag]);
        for (int i = 1; i <= 20; ++i)
            if (menue.Punkte[i]->Visible() && menue.Punkte[i]->Caption() == text) return menue.Punkte[i];
        return nullptr;
    };

    // "Adresse speichern" shows the address page; its save button writes the address book.
    vcl::TMenuItem* speichern = punkt(134);
    ASSERT_NE(speichern, nullptr);
    speichern->Click();
    ASSERT_EQ(f_AktuelleSeite(), 28);
    P_AdresseSpeichernAktion();
    const std::string buch = f_BenutzerListenPfad("User_ADR.csv");
    std::string inhalt;
    ASSERT_TRUE(rtl::ReadFileBytes(buch, inhalt)) << buch;
    EXPECT_NE(inhalt.find("Familie Muster"), std::string::npos) << inhalt;
    EXPECT_NE(inhalt.find("12345 Musterstadt"), std::string::npos) << inhalt;

    // "Adresse löschen" empties the project address and marks the project changed.
    P_ZeigeSeite(23, false, false, nullptr, 0, -1, -1, -1);
    feld = FeldZu(23, &adr.Item[1]);
    ASSERT_NE(feld, nullptr);
    P_FeldFokussieren(f_SeitenForm(23), feld);
    P_SetzeGeaendert(false);
    vcl::TMenuItem* loeschen = punkt(129);
    ASSERT_NE(loeschen, nullptr);
    ASSERT_TRUE(loeschen->Enabled());
    loeschen->Click();
    EXPECT_TRUE(adr.Item[1].Text.empty());
    EXPECT_TRUE(adr.Item[4].Text.empty());
    EXPECT_TRUE(adr.Item[5].Text.empty());
    EXPECT_TRUE(Geaendert);
}

TEST_F(InstallierteDienste, TheExchangeFilesAnnularGapMaterialReachesTheChimneysElements) {
    const std::string elemente = EDaten->E2B.SManES[1].Text;
    ASSERT_FALSE(elemente.empty());
    for (const char c : elemente)
        EDaten->RiSpaMatB[f_ZeichenZahl(c)] = 0;
    ASSERT_TRUE(f_AustauschTextEinlesen("[Abgasanlage]\r\nSBAU=1\r\nRISPA=520\r\n"));
    for (const char c : elemente)
        EXPECT_EQ(EDaten->RiSpaMatB[f_ZeichenZahl(c)], 520) << c;
}

TEST_F(InstallierteDienste, TheSchematicMarksTheJunctionItsPageEdits) {
    // Junction 2 on the second junction record.
    EDaten->E2B.KnoEN = 2;
    EDaten->E2B.KnoES[2].Text = std::string(1, f_ZahlZeichen(2));
    P_ZeigeSeite(95, false, true, nullptr, 0, 2, -1, -1);
    EXPECT_EQ(GrafikDienste().AktKnotenSatz(), 2);
}

TEST_F(InstallierteDienste, AnInputRefreshesTheMainMenu) {
    EXPECT_TRUE(WertDienste().HauptMenueAktiv());
}

TEST_F(InstallierteDienste, ANewProjectCountsNoVisitsOfItsPages) {
    P_ZeigeSeite(22, false, false, nullptr, 0, -1, -1, -1);
    ASSERT_GT(AblaTab[22].Besuche, 0);
    P_ProjektVorgaben();
    EXPECT_EQ(AblaTab[22].Besuche, 0);
}

TEST_F(InstallierteDienste, TheEditionsIconFileBecomesTheProgramsIcon) {
    // A picture the platform reads, under the icon's name in the current folder.
    vcl::TBitmap bild;
    bild.SetSize(16, 16);
    bild.SaveToFile(root + "/ofenix.ico");
    const std::string vorher = rtl::GetCurrentDir();
    ASSERT_TRUE(rtl::SetCurrentDir(root));
    P_ProgrammIconLaden();
    rtl::SetCurrentDir(vorher);
    EXPECT_TRUE(vcl::Application->HasIcon());
}

} // namespace

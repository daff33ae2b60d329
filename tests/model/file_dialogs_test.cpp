// Open and save dialogs per file kind.
#include "model/file_dialogs.h"

#include "common/folders.h"
#include "model/component_descriptions.h"
#include "model/model_services.h"
#include "model/user_config.h"
#include "tests/model/project_file_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace ofenix;
using namespace modeltest;

namespace {

using Dialoge = ProjektDateiTest;

constexpr TDialogArt Auf = TDialogArt::Oeffnen, Zu = TDialogArt::Speichern;

// Only Art is set beforehand. The preparation also reads global state such as UserCfg and the
// project name, and for component saves it writes to UserCfg.LastDialog, so the order of calls
// within a test matters.
TDateiDialog Vorbereitet(TDialogArt art, char dateiArt) {
    TDateiDialog d;
    d.Art = art;
    P_DateiDialogVorbereiten(d, dateiArt);
    return d;
}

// The group is the index into UserCfg.LastDialog. Kinds of one group share the remembered folder
// and name, as '6' and '7' do in slot 6; group 0 has no slot.
TEST_F(Dialoge, GroupsOfFileKinds) {
    // clang-format off
    const std::pair<char, int> faelle[] = {
        {'&', 1}, {DateiArtProjektSpeichern, 1}, {'>', 3}, {'?', 3}, {DateiArtRichText1, 4}, {'A', 4},
        {'B', 4}, {'C', 4}, {'D', 5}, {'E', 5}, {'F', 5}, {'6', 6}, {'7', 6}, {'8', 7}, {'9', 7},
        {':', 8}, {';', 8}, {'<', 9}, {'=', 9}, {'G', 10}, {'H', 11}, {'I', 11}, {'J', 11},
        {')', 0}, {'K', 0}, {'L', 0}, {'*', 0}, {' ', 0},
    };
    // clang-format on
    for (const auto& [art, gruppe] : faelle)
        EXPECT_EQ(f_DateiArtGruppe(art), gruppe) << art;
}

TEST_F(Dialoge, TitleFilterAndFolderPerKind) {
    struct Fall {
        TDialogArt art;
        char dateiArt;
        const char* titel;
        const char* endung;
        const char* filter;
        std::string ordner;
    };
    // A filter is a label, a bar and the patterns, separated by semicolons. Opening a project
    // accepts two extensions while saving offers one. Kind 'H' has a group but no dialog data, so
    // its texts stay empty. The folders are computed here, after the fixture's set-up.
    const Fall faelle[] = {
        {Auf, '&', "T1621", "ofp", "T1620 (*.ofp)|*.ofp;*.oxp", f_DatenDateiPfad("T531")},
        {Zu, DateiArtProjektSpeichern, "T1622", "ofp", "T1620 (*.ofp)|*.ofp", f_DatenDateiPfad("T531")},
        {Auf, ')', "T1174", "ofp", "T1620 (*.ofp)|*.ofp", f_NutzerDateiPfad("")},
        {Auf, '6', "T2224", "ofw", "T2225 (*.ofw)|*.ofw", f_DatenDateiPfad("T536")},
        {Zu, '9', "T2116", "ofv", "T2114 (*.ofv)|*.ofv", f_DatenDateiPfad("T535")},
        {Auf, ':', "T1816", "ofs", "T1817 (*.ofs)|*.ofs", f_DatenDateiPfad("T532")},
        {Zu, '=', "T1780", "ofx", "T1778 (*.ofx)|*.ofx", f_DatenDateiPfad("T533")},
        {Zu, '?', "T1460", "txt", "T1456 (*.txt)|*.txt", f_DatenDateiPfad("T530")},
        {Auf, 'K', "T2008", "rtf", "T2012 (*.rtf)|*.rtf", f_DatenDateiPfad("T534")},
        {Zu, 'E', "T759", "rtf", "T2012 (*.rtf)|*.rtf", f_DatenDateiPfad("T529")},
        {Zu, 'F', "", "rtf", "T2012 (*.rtf)|*.rtf", f_DatenDateiPfad("T529")},
        {Auf, 'G', "T761", "bmp", "T415 (*.bmp)|*.bmp", f_DatenDateiPfad("T529")},
        {Auf, 'J', "T194", "rtf", "T2012 (*.rtf)|*.rtf", f_DatenDateiPfad("T534")},
        {Auf, 'H', "", "", "", ""},
    };
    for (const Fall& f : faelle) {
        // Several rows share titles or filters, so the kind is needed to tell which one failed.
        SCOPED_TRACE(std::string(1, f.dateiArt));
        const TDateiDialog d = Vorbereitet(f.art, f.dateiArt);
        EXPECT_EQ(d.Titel, f.titel);
        EXPECT_EQ(d.DefaultExt, f.endung);
        EXPECT_EQ(d.Filter, f.filter);
        EXPECT_EQ(d.FilterIndex, 1);
        EXPECT_EQ(d.InitialDir, f.ordner);
        // Nothing is remembered yet, so opening proposes no name. Saving may build one from the
        // current project or component, which other tests check.
        if (f.art == Auf) {
            EXPECT_EQ(d.FileName, "");
        }
        // Only opening demands an existing file; the other two flags are set for both directions.
        EXPECT_EQ(d.DateiMussExistieren, f.art == Auf);
        EXPECT_TRUE(d.UeberschreibenFragen);
        EXPECT_TRUE(d.PfadMussExistieren);
    }
}

TEST_F(Dialoge, RememberedFolderAndNamePerGroup) {
    // Slot 1 belongs to the project group, which '&' is part of.
    UserCfg.LastDialog[1].InitialDir.Text = "/daten/kunden";
    UserCfg.LastDialog[1].FileName.Text = "Meier.ofp";
    TDateiDialog d = Vorbereitet(Auf, '&');
    EXPECT_EQ(d.InitialDir, "/daten/kunden");
    EXPECT_EQ(d.FileName, "Meier.ofp");

    // The project folder index is never proposed.
    UserCfg.LastDialog[1].FileName.Text = "/daten/kunden/@PROJEKTINFORMATION.oxp";
    // The index name is written in capitals and behind a folder here, but bare and in mixed case
    // in the save test below; both must be suppressed.
    EXPECT_EQ(Vorbereitet(Auf, '&').FileName, "");

    // An empty remembered folder falls back to the kind's folder.
    UserCfg.LastDialog[9].FileName.Text = "brand.ofx";
    // Folder and name fall back separately: the empty folder is replaced while the remembered name
    // stays.
    d = Vorbereitet(Auf, '<');
    EXPECT_EQ(d.InitialDir, f_DatenDateiPfad("T533"));
    EXPECT_EQ(d.FileName, "brand.ofx");

    // Group 0 remembers nothing.
    UserCfg.LastDialog[12].InitialDir.Text = "/anderswo";
    UserCfg.LastDialog[12].FileName.Text = "x.ofp";
    // Slot 12 lies beyond the highest group, 11. Filling it shows that a kind of group 0 does not
    // pick up values from there.
    d = Vorbereitet(Auf, ')');
    EXPECT_EQ(d.InitialDir, f_NutzerDateiPfad(""));
    EXPECT_EQ(d.FileName, "");
}

TEST_F(Dialoge, ProposedNameOfAProjectSave) {
    struct Fall {
        const char* bez;
        const char* datei;
        std::int32_t bezAusDatei;
        const char* vorschlag;
    };
    // With 2 the name comes from the project's designation, with 1 from its file name. An unnamed
    // project proposes nothing in either case. Characters that file names cannot hold become
    // underscores, so "Haus*Nord?" gives "Haus_Nord_".
    const Fall faelle[] = {
        {"T1429", "alt", 2, ""}, // the unnamed project
        {"T1429", "alt", 1, ""},
        {"Haus*Nord?", "alt", 2, "Haus_Nord_"},
        {"Haus Nord", "Kunde 7", 1, "Kunde 7"},
        {"@Projektinformation.oxp", "", 2, ""},
    };
    // This name must not show up in any save below; only opening may propose it.
    UserCfg.LastDialog[1].FileName.Text = "remembered.ofp";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bez);
        ProjektBez.Text = f.bez;
        ProjektDatei.Text = f.datei;
        UserCfg.ProDateiBezIdProBez.Wert = f.bezAusDatei;
        EXPECT_EQ(Vorbereitet(Zu, DateiArtProjektSpeichern).FileName, f.vorschlag);
    }
    // Opening proposes the remembered name.
    EXPECT_EQ(Vorbereitet(Auf, '&').FileName, "remembered.ofp");
}

TEST_F(Dialoge, ProposedNameOfAComponentSaveLeavesEmptyPartsOut) {
    // AktWerz selects the entry whose parts form the name, so it has to match the index filled
    // below.
    AktWerz = 2;
    TWerzE& w = EDaten->WerzE[2];
    w.KategorieVorwahl.Text = "Gas-Brennwert";
    w.Typ.Text = "VC/146";
    TDateiDialog d = Vorbereitet(Zu, '7');
    // The parts are joined by single spaces, and the slash in "VC/146" is replaced for the dialog.
    EXPECT_EQ(d.FileName, "Gas-Brennwert VC_146");
    // The slot keeps the name with its slash: the replacement affects only the proposal.
    EXPECT_EQ(UserCfg.LastDialog[6].FileName.Text, "Gas-Brennwert VC/146");

    // A flue section adds the cross-section that carries the flue gas: the outer one of a
    // section whose inner cross-section is missing.
    ModelServices().AuswahlText = [](const TAuswahl&, std::span<const std::int32_t>) {
        // A fixed word for every selection gives the cross-section text a known beginning.
        return std::string("rund");
    };
    AktAbs = 40;
    TAKManE& a = EDaten->AKManE[40];
    a.Kategorie.Text = "Edelstahl";
    a.Hersteller.Text = "Schiedel";
    a.Typ.Text = "ICS";
    a.Kategorie.Nr = 3000;
    // The two cross-sections get different values so that their texts differ and show which one
    // was used.
    a.QS[1].QA = {'R', 0, 0.0133, 0, 1};
    a.QS[2].QA = {'R', 0, 0.05, 0, 1};
    const std::string aussen = f_AbschnittQuerschnittText(0, 2, 40);
    // If both texts were equal, the checks below would pass with the wrong cross-section too.
    ASSERT_NE(aussen, f_AbschnittQuerschnittText(0, 1, 40));
    // rfind with position 0 tests for a prefix: the text must begin with "rund ".
    ASSERT_EQ(aussen.rfind("rund ", 0), 0u) << aussen;
    EXPECT_EQ(Vorbereitet(Zu, '9').FileName, "Edelstahl Schiedel ICS " + aussen);
    // Kinds '9' and ';' build the same name but belong to groups 7 and 8, so each remembers it in
    // its own slot.
    EXPECT_EQ(Vorbereitet(Zu, ';').FileName, "Edelstahl Schiedel ICS " + aussen);
    EXPECT_EQ(UserCfg.LastDialog[8].FileName.Text, "Edelstahl Schiedel ICS " + aussen);

    // Opening keeps what was remembered.
    UserCfg.LastDialog[6].FileName.Text = "Kessel.ofw";
    EXPECT_EQ(Vorbereitet(Auf, '6').FileName, "Kessel.ofw");
}

TEST_F(Dialoge, ARememberedPathKeepsItsFoldersWhenProposed) {
    // The open and save actions remember the whole path; only its name part is a name.
    UserCfg.LastDialog[3].FileName.Text = "/daten/notizen/Termin 3:30.txt";
    // Only the colon in the name part is replaced; the slashes of the folders stay.
    EXPECT_EQ(Vorbereitet(Zu, '?').FileName, "/daten/notizen/Termin 3_30.txt");
    // Opening needs the name exactly as it is on disk. The colon is still there, so the save
    // before it did not write its cleaned name back to the shared slot 3.
    EXPECT_EQ(Vorbereitet(Auf, '>').FileName, "/daten/notizen/Termin 3:30.txt");
}

TEST_F(Dialoge, ShownThroughTheWindowLayer) {
    std::string titel;
    // The hook stands in for the window and receives the finished dialog, so the title it records
    // proves that the preparation ran first.
    DateiServices().DateiDialogZeigen = [&](const TDateiDialog& d) {
        titel = d.Titel;
        return d.Art == TDialogArt::Speichern ? std::string("/p/neu.ofp") : std::string();
    };
    EXPECT_EQ(f_DateiDialogZeigen(Zu, DateiArtProjektSpeichern), "/p/neu.ofp");
    EXPECT_EQ(titel, "T1622");
    // An empty answer from the window is handed on as an empty path.
    EXPECT_EQ(f_DateiDialogZeigen(Auf, '&'), "");
    EXPECT_EQ(titel, "T1621");
}

} // namespace

// Opening and saving projects, templates and component files: round trips, the checks of the
// identification line, old formats and their migration, newer and damaged files, and the
// state the file layer keeps.
#include "model/project_files.h"

#include "common/messages.h"
#include "common/packed_string.h"
#include "common/rich_text_transfer.h"
#include "model/stored_records.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "tests/common/lzhuf_reference.h"
#include "tests/model/project_file_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace ofenix;
using namespace modeltest;

namespace {

// A project of a program from before the section arrays were enlarged: the chimney
// sections end at index 32 and most fields do not exist yet.
struct TEDatenAlt {
    // The field names and the nesting repeat those of TEDaten, because these bytes are read back
    // into a TEDaten: AKManE of this record has to arrive in AKManE of the current one.
    TE2B E2B;
    TAdrE AdrE;
    TKonzepE KonzepE;
    rtl::Array<TWT, 1, 30> WTE;
    // Indexes 0 to 32 give 33 sections. In files of the formats before 'C' the 25 sections from 8
    // to 32 reappear at 33 to 57 after loading, which is an offset of 25.
    rtl::Array<TAKManE, 0, 32> AKManE;
    rtl::Array<TAKManE, 0, 32> AKManH;
    rtl::Array<TAKGeoE, 0, 32> AKGeoE;
};
OFENIX_RECORD(TEDatenAlt, OFENIX_FELD(E2B), OFENIX_FELD(AdrE), OFENIX_FELD(KonzepE), OFENIX_FELD(WTE),
              OFENIX_FELD(AKManE), OFENIX_FELD(AKManH), OFENIX_FELD(AKGeoE))

// A heat exchanger of a program from before the draught-demand compensation existed.
struct TWTAlt {
    // ZugBedarfKompensieren is the field left out on purpose. Without it in the stored data,
    // loading has to derive the value from AlterDPWS.
    TCheckWert Vorh;
    TAuswahl AlterDPWS;
};
OFENIX_RECORD(TWTAlt, OFENIX_FELD(Vorh), OFENIX_FELD(AlterDPWS))
struct TEDatenWTAlt {
    rtl::Array<TWTAlt, 1, 30> WTE;
};
OFENIX_RECORD(TEDatenWTAlt, OFENIX_FELD(WTE))

template <class R> std::string Gespeichert(const R& r) {
    // Records are compared by their stored bytes, so a difference in a stored field shows up
    // without comparison operators for the record types.
    return f_Daten(r);
}

class ProjektDateien : public ProjektDateiTest {
  protected:
    // The message list is global and outlives a test. An entry added by one test, such as 20280 in
    // the newer-format test, would otherwise still be there for the next one.
    void TearDown() override {
        MeldungsListe.Clear();
        ProjektDateiTest::TearDown();
    }
};

TEST_F(ProjektDateien, SavedAndOpenedProjectIsTheSameRecord) {
    struct Fall {
        char art;
        bool gepackt;
    };
    // The three kinds differ in the packing: DateiArtProjektSpeichern packs, '*' and '.' store the
    // data as they are. All three have to come back through the same loading kind '&', which
    // therefore must recognise packed data by itself.
    for (const Fall f : {Fall{DateiArtProjektSpeichern, true}, Fall{'*', false}, Fall{'.', false}}) {
        SCOPED_TRACE(std::string(1, f.art));
        P_VollesProjekt();
        const std::string erwartet = Bytes();
        const std::string pfad = Pfad("p.ofp");
        ASSERT_TRUE(f_DateiSpeichern(pfad, f.art, true));
        const std::string datei = Read(pfad);
        EXPECT_TRUE(f_IstProjektKennung(datei));
        // The data begin behind the identification line and the summary line. Packed data open
        // with PackMarke at exactly that offset, so the comparison tells both forms apart without
        // unpacking.
        EXPECT_EQ(datei.compare(ProjektDatenStart, PackMarke.size(), PackMarke) == 0, f.gepackt);

        // The record is emptied between saving and loading. Otherwise a load that changed nothing
        // would still compare equal to the expected bytes.
        P_ProjektLeeren();
        ASSERT_TRUE(f_DateiLaden(pfad, '&', true));
        // The comparison sits inside EXPECT_TRUE because a failing EXPECT_EQ would print both byte
        // strings, and a full project has more than a million bytes.
        EXPECT_TRUE(Bytes() == erwartet);
        EXPECT_TRUE(meldungen.empty());
    }
}

// A saved maximal project, and pieces of it, pack to streams the reference reader decodes,
// at most 3 % longer than the published packer's.
TEST_F(ProjektDateien, MaximalProjectPacksForTheReferenceReader) {
    P_VollesProjekt();
    const std::string daten = Bytes();
    // This guards the test itself: if the filled project shrank below this size, the ranges below
    // would no longer exercise a long stream.
    ASSERT_GT(daten.size(), 1000000u);
    // Each pair is start and length: the whole project, a short beginning, a range from the middle
    // and the last 9000 bytes. The size check above keeps the middle and end ranges inside the
    // data, so substr does not shorten them.
    const std::size_t teile[][2] = {
        {0, daten.size()}, {0, 4097}, {daten.size() / 2, 70000}, {daten.size() - 9000, 9000}};
    for (const auto& [ab, laenge] : teile) {
        SCOPED_TRACE(std::to_string(ab) + "+" + std::to_string(laenge));
        const std::string_view text = std::string_view(daten).substr(ab, laenge);
        const std::string gepackt = f_TextGepackt(text);
        const std::size_t veroeffentlicht = lzhuf_referenz::Gepackt(text).size();
        // Multiplying before dividing matters in integer arithmetic. A published size of 1000
        // allows 1000 + 3000 / 100 = 1030 bytes, while 3 / 100 computed first would give 0 and
        // allow no excess at all.
        EXPECT_LE(gepackt.size(), veroeffentlicht + veroeffentlicht * 3 / 100);
        // The reference reader decodes first and the program's own reader afterwards. An error
        // made alike in the own packer and unpacker would cancel out in a plain round trip, but
        // not here.
        const auto gelesen = lzhuf_referenz::Entpackt(gepackt);
        ASSERT_TRUE(gelesen.has_value());
        EXPECT_TRUE(*gelesen == text);
        const auto zurueck = f_TextEntpackt(gepackt);
        ASSERT_TRUE(zurueck.has_value());
        EXPECT_TRUE(*zurueck == text);
    }
}

// A packed project is unpacked once for job after job that opens it; whatever was saved
// or opened before, the file's own content is what opens.
TEST_F(ProjektDateien, OpeningReadsTheFileAsItIsNow) {
    P_VollesProjekt();
    const std::string a = Bytes();
    ASSERT_TRUE(f_DateiSpeichern(Pfad("a.ofp"), DateiArtProjektSpeichern, false));
    // A single text distinguishes the second project from the first, so opening the wrong one of
    // the two shows up in the bytes although nearly everything else is equal.
    EDaten->AdrE.Sachbearbeiter.Text = "zweites Projekt";
    const std::string b = Bytes();
    ASSERT_TRUE(f_DateiSpeichern(Pfad("b.ofp"), DateiArtProjektSpeichern, false));
    // Changed after the save: the file holds what was saved.
    EDaten->AdrE.Sachbearbeiter.Text = "drittes Projekt";

    // The two files alternate over two rounds, so each load finds the other project in memory. In
    // the second round both files have been opened before, which is where a result kept from an
    // earlier opening could be mixed up.
    for (int mal = 0; mal < 2; ++mal) {
        ASSERT_TRUE(f_DateiLaden(Pfad("b.ofp"), '&', false));
        EXPECT_TRUE(Bytes() == b);
        ASSERT_TRUE(f_DateiLaden(Pfad("a.ofp"), '&', false));
        EXPECT_TRUE(Bytes() == a);
    }
    // Another project written over the file under the same name.
    ASSERT_TRUE(rtl::SafeWriteFile(Pfad("a.ofp"), Read(Pfad("b.ofp"))));
    // The path was opened before with other content. A result remembered by file name alone would
    // still deliver project a here.
    ASSERT_TRUE(f_DateiLaden(Pfad("a.ofp"), '&', false));
    EXPECT_TRUE(Bytes() == b);
    // The same file damaged after it was opened.
    std::string kaputt = Read(Pfad("b.ofp"));
    // Cutting 40 bytes leaves the identification and the start of the packed data intact. The load
    // has to fail although the undamaged file was opened successfully under this name a moment
    // ago.
    kaputt.resize(kaputt.size() - 40);
    ASSERT_TRUE(rtl::SafeWriteFile(Pfad("b.ofp"), kaputt));
    EXPECT_FALSE(f_DateiLaden(Pfad("b.ofp"), '&', false));
}

// Which saves would replace another user's work: the open project's file written by
// someone else since it was opened or last saved here. Files of other names, the own
// saves and a file that is gone do not count.
TEST_F(ProjektDateien, AFileWrittenElsewhereSinceItWasOpenedOrSavedIsTold) {
    P_VollesProjekt();
    const std::string a = Pfad("a.ofp"), b = Pfad("b.ofp");
    ASSERT_TRUE(f_DateiSpeichern(b, DateiArtProjektSpeichern, false));
    // The order matters: the last project saved or opened is the open one. Saving a.ofp after
    // b.ofp makes a.ofp the file that is watched, which is why the question about b.ofp below is
    // answered with false.
    ASSERT_TRUE(f_DateiSpeichern(a, DateiArtProjektSpeichern, false));
    EXPECT_FALSE(f_ProjektDateiFremdGeaendert(a));
    // The same bytes written by another program are still another user's save.
    ASSERT_TRUE(rtl::SafeWriteFile(a, Read(a)));
    // The content is identical, so a comparison of bytes would miss this write. The answer has to
    // rest on something that changes with the writing itself.
    EXPECT_TRUE(f_ProjektDateiFremdGeaendert(a));
    EXPECT_FALSE(f_ProjektDateiFremdGeaendert(b));
    // Saved here again: the file is the own state.
    ASSERT_TRUE(f_DateiSpeichern(a, DateiArtProjektSpeichern, false));
    EXPECT_FALSE(f_ProjektDateiFremdGeaendert(a));

    // Opened here, then saved elsewhere; then gone.
    ASSERT_TRUE(f_DateiLaden(b, '&', false));
    EXPECT_FALSE(f_ProjektDateiFremdGeaendert(b));
    EXPECT_FALSE(f_ProjektDateiFremdGeaendert(a));
    ASSERT_TRUE(rtl::SafeWriteFile(b, Read(a)));
    EXPECT_TRUE(f_ProjektDateiFremdGeaendert(b));
    ASSERT_TRUE(rtl::DeleteFile(b));
    EXPECT_FALSE(f_ProjektDateiFremdGeaendert(b));

    // A file that failed to open leaves the state of the one that is open.
    ASSERT_TRUE(f_DateiLaden(a, '&', false));
    ASSERT_TRUE(rtl::WriteFileBytes(b, "kein Projekt"));
    // The text has no identification line, so the load is refused. If the refused file had become
    // the watched one, the following write to a.ofp would count as a file of another name and go
    // unnoticed.
    EXPECT_FALSE(f_DateiLaden(b, '&', false));
    ASSERT_TRUE(rtl::SafeWriteFile(a, Read(a)));
    EXPECT_TRUE(f_ProjektDateiFremdGeaendert(a));
}

// Job after job that opens one file: from the third opening on the record is copied, not
// decoded, and the template it would overwrite is not copied first. It must be the file's
// record whatever the project held before, and a file without every field still takes the
// others from the template as it is now.
TEST_F(ProjektDateien, OpeningOneFileAgainAndAgain) {
    P_VollesProjekt();
    const std::string gespeichert = Bytes();
    ASSERT_TRUE(f_DateiSpeichern(Pfad("a.ofp"), DateiArtProjektSpeichern, false));
    int vorlagen = 0;
    // This must be a copy. The member is replaced on the next line, and through a reference the
    // new function would call itself without end.
    const auto echteVorlage = DateiServices().StartVorlageLaden;
    DateiServices().StartVorlageLaden = [&] {
        ++vorlagen;
        echteVorlage();
    };
    for (int mal = 0; mal < 4; ++mal) {
        SCOPED_TRACE(mal);
        // Two fields are changed before each opening, so the record in memory differs from the
        // file. An opening that skipped the copying because the file was already known would leave
        // these values behind.
        EDaten->AdrE.Sachbearbeiter.Text = "anders " + std::to_string(mal);
        EDaten->WTE[3].ZugBedarfKompensieren = {'C', 0, 2};
        ASSERT_TRUE(f_DateiLaden(Pfad("a.ofp"), '&', false));
        EXPECT_TRUE(Bytes() == gespeichert);
    }
    // Four openings ran but the template was fetched once. Fetching it is needed when stored data
    // may lack fields; a record copied as a whole overwrites everything anyway.
    EXPECT_EQ(vorlagen, 1); // for the opening that decodes

    auto alt = std::make_unique<TEDatenAlt>();
    alt->AdrE.Sachbearbeiter.Text = "alt";
    ASSERT_TRUE(rtl::SafeWriteFile(Pfad("alt.ofp"), AlteProjektdatei('C', "2.5.1", f_TextGepackt(f_Daten(*alt)))));
    double vorlage = 0;
    // The lambda reads vorlage by reference, so each turn of the loop below has a different
    // template without the function being replaced.
    DateiServices().StartVorlageLaden = [&] {
        P_ProjektLeeren();
        EDaten->SchoL0.Wert = vorlage;
    };
    for (int mal = 0; mal < 4; ++mal) {
        SCOPED_TRACE(mal);
        // The template values are 1.5, 2.5, 3.5 and 4.5. If the finished record of the first
        // opening were reused, the second turn would still show 1.5 where 2.5 is expected. These
        // values are exact in binary, so comparing with EXPECT_EQ is sound.
        vorlage = 1.5 + mal;
        ASSERT_TRUE(f_DateiLaden(Pfad("alt.ofp"), '&', false));
        EXPECT_EQ(EDaten->SchoL0.Wert, vorlage);
        EXPECT_EQ(EDaten->AdrE.Sachbearbeiter.Text, "alt");
    }
}

TEST_F(ProjektDateien, OpeningUnderANameOrAsUnnamed) {
    struct Fall {
        char art;
        std::int32_t bezAusDatei;
        const char* bez;
        const char* datei;
        bool geaendert;
        bool sitzungAktuell;
    };
    // The rows give kind, option, expected designation, expected file name and the two flags. With
    // '&' option 2 takes the designation from the file name and option 1 the stored one. With ')'
    // and '*' the project stays unnamed whatever the option says, and counts as modified from the
    // start.
    const Fall faelle[] = {
        {'&', 2, "Kunde Meier", "Kunde Meier", false, false},
        {'&', 1, "Heizung EG", "Kunde Meier", false, false},
        {')', 2, "T1429", "", true, true},
        {'*', 1, "T1429", "", true, true},
    };
    EDaten->AdrE.xxxProjektBez.Text = "Heizung EG";
    EDaten->ComData0.GeoNat.Nr = 77;
    const std::string pfad = Pfad("Kunde Meier.ofp");
    // Kind ',' stores the project as it stands. The designation "Heizung EG" and the region number
    // 77 reach the file although the global designation and the working set hold other values, and
    // the cases below rely on both.
    ASSERT_TRUE(f_DateiSpeichern(pfad, ',', false));

    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.art) + std::to_string(f.bezAusDatei));
        P_ProjektLeeren();
        AktComData0 = {};
        UserCfg.ProDateiBezIdProBez.Wert = f.bezAusDatei;
        // Both flags start as the opposite of the expected value, so a load that leaves them alone
        // fails the test.
        Geaendert = !f.geaendert;
        SitzungAktuell = !f.sitzungAktuell;
        KlassifizierungsEingabe = true;
        ProjektDatei.Text = "vorher";
        int schalter = 0, seiten = 0, titel = 0;
        // The group numbers are added up instead of counting calls. One update of group 1 gives 1,
        // whereas a second one or another group would give a different sum.
        ShellServices().SchalterAktualisieren = [&](int gruppe) { schalter += gruppe; };
        DateiServices().ProjektSeitenAufbauen = [&] { ++seiten; };
        CommonServices().HauptfensterTitelSetzen = [&](const std::string&) { ++titel; };
        verworfen = 0;

        ASSERT_TRUE(f_DateiLaden(pfad, f.art, true));
        EXPECT_EQ(ProjektBez.Text, f.bez);
        EXPECT_EQ(ProjektDatei.Text, f.datei);
        // Output to files goes beside an opened project only.
        EXPECT_EQ(ProjektDateiPfad, std::string(f.datei).empty() ? std::string() : pfad);
        EXPECT_EQ(Geaendert, f.geaendert);
        EXPECT_EQ(SitzungAktuell, f.sitzungAktuell);
        EXPECT_EQ(schalter, 1);
        EXPECT_FALSE(KlassifizierungsEingabe);
        EXPECT_EQ(AktComData0.GeoNat.Nr, 77); // the project's options became the working set
        EXPECT_GE(verworfen, 1);
        EXPECT_EQ(seiten, 1);
        EXPECT_EQ(titel, 1);
    }
}

TEST_F(ProjektDateien, ModifiedFlagChangesOnlyWhileAPageIsOpen) {
    int schalter = 0;
    ShellServices().SchalterAktualisieren = [&](int gruppe) {
        EXPECT_EQ(gruppe, 1);
        ++schalter;
    };
    SeiteBereit = false;
    P_SetzeGeaendert(true);
    EXPECT_FALSE(Geaendert);
    SeiteBereit = true;
    P_SetzeGeaendert(true);
    // The second call repeats the value already set and must not refresh the switches again, so
    // the counter stays at 1 until the flag really changes back.
    P_SetzeGeaendert(true);
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(schalter, 1);
    P_SetzeGeaendert(false);
    EXPECT_FALSE(Geaendert);
    EXPECT_EQ(schalter, 2);
}

TEST_F(ProjektDateien, SaveClearsModifiedOnlyOnceTheFileIsWritten) {
    std::vector<int> schritte, texte;
    std::vector<bool> beendet;
    std::vector<std::string> indexOrdner;
    int seite = 0;
    TDateiServices& d = DateiServices();
    d.ProzessSchritt = [&](int n) { schritte.push_back(n); };
    d.ProzessText = [&](int nr) { texte.push_back(nr); };
    d.ProzessBeenden = [&](bool meldung) { beendet.push_back(meldung); };
    d.ProjektIndexAktualisieren = [&](const std::string& o, bool fortschritt) {
        EXPECT_TRUE(fortschritt);
        indexOrdner.push_back(o);
    };
    d.SeiteAktualisieren = [&] { ++seite; };

    const std::string pfad = Pfad("p.ofp");
    ASSERT_TRUE(rtl::SafeWriteFile(pfad, "alte Fassung"));
    P_VollesProjekt();
    Geaendert = true;

    // The hook is global and refers to the local path. Between setting and resetting it there are
    // only EXPECT checks, since an ASSERT would leave the function early and keep a hook pointing
    // to a variable that no longer exists.
    rtl::SetWriteFaultHook([&](const std::string& p) { return p == pfad; });
    EXPECT_FALSE(f_DateiSpeichern(pfad, DateiArtProjektSpeichern, true));
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_TRUE(Geaendert);
    // The earlier content survives the failed write, so a user whose save fails still has the
    // previous version on disk.
    EXPECT_EQ(Read(pfad), "alte Fassung");
    EXPECT_EQ(meldungen, std::vector<std::string>{"20050/3/p.ofp/p.ofp"});
    EXPECT_EQ(beendet, std::vector<bool>{false}); // no completion message for a failure

    // Only the steps and the end notice are cleared. The texts, the index folders and the page
    // counter keep running, so the expectations below for these three cover the failed and the
    // successful attempt together.
    schritte.clear();
    beendet.clear();
    ASSERT_TRUE(f_DateiSpeichern(pfad, DateiArtProjektSpeichern, true));
    EXPECT_FALSE(Geaendert);
    EXPECT_EQ(schritte, (std::vector<int>{1, 2, 5, 1, 1, 1, 1}));
    EXPECT_EQ(texte, (std::vector<int>{20032, 20032}));
    EXPECT_EQ(beendet, std::vector<bool>{true});
    EXPECT_EQ(indexOrdner, (std::vector<std::string>{ordner, ordner}));
    EXPECT_EQ(seite, 2);

    // Another long operation runs: nothing is saved.
    d.ProzessStarten = [](int art, int maximum) {
        EXPECT_EQ(art, 9);
        EXPECT_EQ(maximum, 17);
        // Returning false means the operation may not start. The save then has to give up before
        // it touches the disk or the modified flag.
        return false;
    };
    Geaendert = true;
    EXPECT_FALSE(f_DateiSpeichern(Pfad("neu.ofp"), DateiArtProjektSpeichern, true));
    EXPECT_FALSE(rtl::FileExists(Pfad("neu.ofp")));
    EXPECT_TRUE(Geaendert);
}

// Saved, or opened under a name, while a page that edits no project data is shown (print
// settings, start page): the project is unchanged all the same, so the end does not ask.
TEST_F(ProjektDateien, SaveAndLoadClearModifiedOnAnyPage) {
    const std::string pfad = Pfad("druck.ofp");
    P_VollesProjekt();
    Geaendert = true;
    SeiteBereit = false;
    // P_SetzeGeaendert ignores calls while SeiteBereit is false, so saving cannot rely on it to
    // clear the flag. The same holds for the load below.
    ASSERT_TRUE(f_DateiSpeichern(pfad, DateiArtProjektSpeichern, false));
    EXPECT_FALSE(Geaendert);

    Geaendert = true;
    ASSERT_TRUE(f_DateiLaden(pfad, '&', false));
    EXPECT_FALSE(Geaendert);
    // Edits there still do not count.
    P_SetzeGeaendert(true);
    EXPECT_FALSE(Geaendert);
    SeiteBereit = true;
}

TEST_F(ProjektDateien, SaveUnderANameSetsDesignationAndFileName) {
    for (const std::int32_t bezAusDatei : {2, 1}) {
        SCOPED_TRACE(bezAusDatei);
        UserCfg.ProDateiBezIdProBez.Wert = bezAusDatei;
        // The designation is set anew in each turn because the turn with option 2 replaces it with
        // the file name "Neubau". Without this the turn with option 1 would start from the wrong
        // text.
        ProjektBez.Text = "Heizung EG";
        ASSERT_TRUE(f_DateiSpeichern(Pfad("Neubau.ofp"), DateiArtProjektSpeichern, false));
        const std::string bez = bezAusDatei == 2 ? "Neubau" : "Heizung EG";
        EXPECT_EQ(ProjektDatei.Text, "Neubau");
        EXPECT_EQ(ProjektDateiPfad, Pfad("Neubau.ofp"));
        EXPECT_EQ(ProjektBez.Text, bez);
        EXPECT_EQ(EDaten->AdrE.xxxProjektBez.Text, bez);
    }
}

TEST_F(ProjektDateien, WebAutomatLeavesSessionStateAlone) {
    Geaendert = true;
    SitzungAktuell = false;
    ProjektBez.Text = "Heizung EG";
    int seite = 0;
    std::vector<bool> fortschritt;
    DateiServices().SeiteAktualisieren = [&] { ++seite; };
    DateiServices().ProjektIndexAktualisieren = [&](const std::string&, bool f) { fortschritt.push_back(f); };
    ASSERT_TRUE(f_DateiSpeichern(Pfad("auftrag.ofp"), '(', true));
    // Position 20 follows from the identification line: 7 characters "OFENIX ", 1 for the format
    // and 12 for the version. The next three hold WEB where Kennung writes LOC, then comes the
    // kind PRO.
    EXPECT_EQ(Read(Pfad("auftrag.ofp")).substr(20, 6), "WEBPRO");
    EXPECT_EQ(ProjektBez.Text, "auftrag");
    EXPECT_EQ(EDaten->AdrE.xxxProjektBez.Text, "auftrag");
    EXPECT_TRUE(Geaendert);
    EXPECT_FALSE(SitzungAktuell);
    EXPECT_EQ(seite, 0);
    // The project index is still brought up to date, but without progress display, unlike a save
    // by the user, which passes true.
    EXPECT_EQ(fortschritt, std::vector<bool>{false});
}

TEST_F(ProjektDateien, OldFormatMovesSectionsAndGetsTheVersionFixes) {
    auto alt = std::make_unique<TEDatenAlt>();
    Fuelle(alt->AKManE, 100);
    Fuelle(alt->AKManH, 50000);
    Fuelle(alt->AKGeoE, 90000);
    // These entries belong to section 8, the first of those that move. One carries a text to
    // follow and the other a status, so both parts of an entry are seen to travel.
    alt->E2B.SManES[8] = {'E', 3, "abc"};
    alt->E2B.SGeoES[8] = {'E', 5, "de"};
    // Each pair is the stored and the expected number. Two digits are spread to tens times 100
    // plus ones: 23 becomes 2 * 100 + 3 = 203 and 99 becomes 909. 10, 100 and 305 stay as they
    // are, so the conversion must not touch them.
    const std::int32_t anzahl[][2] = {{23, 203}, {11, 101}, {99, 909}, {10, 10}, {100, 100}, {305, 305}};
    for (int i = 0; i < 6; ++i)
        alt->KonzepE.AnzWiE[i + 1].Nr = anzahl[i][0];
    alt->WTE[1].AlterDPWS.Nr = 1;
    alt->WTE[2].AlterDPWS.Nr = 3;
    const std::string daten = f_Daten(*alt);

    struct Fall {
        char format;
        bool gepackt;
        bool verschoben;
    };
    // Formats ' ', 'A' and 'B' move the sections, 'C' does not. 'B' appears packed and unpacked,
    // because the packing is independent of the format letter. The program version is 2.1.0
    // throughout, so the version fixes apply to all five cases, including 'C'.
    for (const Fall f : {Fall{'B', false, true}, Fall{'B', true, true}, Fall{' ', false, true},
                         Fall{'A', true, true}, Fall{'C', false, false}}) {
        SCOPED_TRACE(std::string(1, f.format) + (f.gepackt ? " packed" : ""));
        const std::string pfad = Pfad("alt.ofp");
        ASSERT_TRUE(rtl::SafeWriteFile(
            pfad, AlteProjektdatei(f.format, "2.1.0", f.gepackt ? f_TextGepackt(daten) : daten)));

        // The template gives what the old file lacks.
        int vorlage = 0;
        DateiServices().StartVorlageLaden = [&] {
            ++vorlage;
            P_ProjektLeeren();
            EDaten->SchoL0.Wert = 7.5;
            EDaten->ComData0.GeoNat = {'A', 0, 5, "Deutschland"};
        };
        std::vector<int> korrosion, verlaengerung;
        int luft = 0;
        DateiServices().AbsKorrosionAbgleichen = [&](int s) { korrosion.push_back(s); };
        DateiServices().VerlaengerungZuordnen = [&](int s) { verlaengerung.push_back(s); };
        DateiServices().LuftfuehrungAnwenden = [&] { ++luft; };
        // The record is filled with other values before the load. Whatever the old file lacks must
        // come from the template, not from this project.
        Fuelle(*EDaten, 7000); // the project open before

        ASSERT_TRUE(f_DateiLaden(pfad, '&', true));
        const TEDaten& p = *EDaten;
        EXPECT_EQ(vorlage, 1);
        EXPECT_EQ(p.SchoL0.Wert, 7.5);
        // The source sections keep their content in the section arrays, also after a move: 8 to 32
        // are copied upwards and not emptied. The loop therefore expects the same result for every
        // format.
        for (int i = 0; i <= 32; ++i) {
            EXPECT_EQ(Gespeichert(p.AKManE[i]), Gespeichert(alt->AKManE[i])) << i;
            EXPECT_EQ(Gespeichert(p.AKManH[i]), Gespeichert(alt->AKManH[i])) << i;
        }
        const TAKManE leer{};
        // Section 33 comes from 33 - 25 = 8 and section 57 from 32, the last index of the old
        // arrays. For format 'C' the whole range has to remain empty, since the file holds nothing
        // for it.
        for (int i = 33; i <= 57; ++i) {
            const TAKManE& quelle = f.verschoben ? alt->AKManE[i - 25] : leer;
            EXPECT_EQ(Gespeichert(p.AKManE[i]), Gespeichert(quelle)) << i;
            EXPECT_EQ(Gespeichert(p.AKGeoE[i]), Gespeichert(f.verschoben ? alt->AKGeoE[i - 25] : TAKGeoE{}))
                << i;
        }
        // Index 58 is the first one behind the moved range. A copy running one step too far would
        // read past the old end and show up here.
        EXPECT_EQ(Gespeichert(p.AKManH[58]), Gespeichert(leer));
        if (f.verschoben) {
            // The entries of E2B are moved rather than copied: index 33 receives text and status,
            // and index 8 is blank afterwards. This differs from the section arrays above, where
            // the source stays.
            EXPECT_EQ(p.E2B.SManES[33].Text, "abc");
            EXPECT_EQ(p.E2B.SGeoES[33].Status, 5);
            EXPECT_EQ(p.E2B.SManES[8].Text, "");
            EXPECT_EQ(p.E2B.SManES[8].Status, 0);
            EXPECT_EQ(p.E2B.SGeoES[8].Text, "");
            EXPECT_EQ(verlaengerung, std::vector<int>{33});
            EXPECT_EQ(luft, 1);
        } else {
            EXPECT_EQ(p.E2B.SManES[8].Text, "abc");
            EXPECT_EQ(p.E2B.SManES[33].Text, "");
            EXPECT_TRUE(verlaengerung.empty());
            EXPECT_EQ(luft, 0);
        }

        // Version 2.1.0 is older than 2.3.4: the working set loses the region, the project
        // keeps it.
        EXPECT_EQ(AktComData0.GeoNat.Nr, 0);
        EXPECT_EQ(AktComData0.GeoNat.Text, "");
        EXPECT_EQ(p.ComData0.GeoNat.Nr, 5);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(p.KonzepE.AnzWiE[i + 1].Nr, anzahl[i][1]) << i;
        // With pressure choice 1 the derived value is 2. Choice 3 gives 1, and so does appliance
        // 3, whose choice was never set.
        EXPECT_EQ(p.WTE[1].ZugBedarfKompensieren.Wert, 2);
        EXPECT_EQ(p.WTE[2].ZugBedarfKompensieren.Wert, 1);
        EXPECT_EQ(p.WTE[3].ZugBedarfKompensieren.Wert, 1);
        ASSERT_EQ(korrosion.size(), 96u);
        // 96 calls with 96 different numbers mean that no section is adjusted twice. Together with
        // the first and last number this describes a pass from 0 to 95, which goes beyond the old
        // upper index 32.
        EXPECT_EQ(std::set<int>(korrosion.begin(), korrosion.end()).size(), 96u);
        EXPECT_EQ(korrosion.front(), 0);
        EXPECT_EQ(korrosion.back(), 95);
    }
}

// The compensation is derived from the old pressure choice only for a file from before the
// field existed; a stored choice, also yes with the other pressure choice as a new project
// has it, survives opening the file and reading it as a template.
TEST_F(ProjektDateien, DraughtCompensationIsDerivedOnlyForFilesWithoutIt) {
    auto alt = std::make_unique<TEDatenWTAlt>();
    alt->WTE[1].AlterDPWS.Nr = 1;
    alt->WTE[2].AlterDPWS.Nr = 2;
    auto neu = std::make_unique<TEDaten>();
    neu->WTE[1].AlterDPWS.Nr = 1;
    // The stored answers are the opposite of what the derivation would give: choice 1 would lead
    // to 2 and choice 2 to 1. If loading derived them again, the expected 1 and 2 would be
    // swapped.
    neu->WTE[1].ZugBedarfKompensieren = {'C', 0, 1};
    neu->WTE[2].AlterDPWS.Nr = 2;
    neu->WTE[2].ZugBedarfKompensieren = {'C', 0, 2};
    neu->WTE[3].AlterDPWS.Nr = 1; // never set: no check value stored
    struct Fall {
        const char* was;
        std::string daten;
        std::int32_t erwartet[3];
    };
    // The third number of the second row shows that the field's presence in the file is not
    // enough. Appliance 3 has no check value stored, so its answer is derived from choice 1 and
    // becomes 2.
    const Fall faelle[] = {
        {"file without the field", f_Daten(*alt), {2, 1, 1}},
        {"file with the field", f_ProjektDaten(*neu), {1, 2, 2}},
    };
    // The template and the project open before answer yes everywhere.
    const auto ueberallJa = [] {
        for (TWT& w : EDaten->WTE)
            w.ZugBedarfKompensieren = {'C', 0, 2};
    };
    DateiServices().StartVorlageLaden = [&] {
        P_ProjektLeeren();
        ueberallJa();
    };
    for (const Fall& f : faelle) {
        // Kind '&' starts from the template, whereas '-' reads over the record already in memory.
        // Both are set to 2 everywhere, so an appliance that is neither stored nor derived would
        // be caught in either case.
        for (const char art : {'&', '-'}) {
            SCOPED_TRACE(std::string(f.was) + " " + art);
            P_ProjektLeeren();
            ueberallJa();
            const std::string pfad = Pfad("wt.ofp");
            ASSERT_TRUE(rtl::SafeWriteFile(pfad, AlteProjektdatei('C', "2.5.1", f.daten)));
            ASSERT_TRUE(f_DateiLaden(pfad, art, false));
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(EDaten->WTE[i].ZugBedarfKompensieren.Wert, f.erwartet[i - 1]) << i;
            EXPECT_EQ(EDaten->WTE[4].ZugBedarfKompensieren.Wert, 1)
                << "stored or derived, never the template's";
        }
    }

    // A damaged file leaves the choices of the project open before.
    ueberallJa();
    const std::string daten = f_ProjektDaten(*neu);
    ASSERT_TRUE(rtl::SafeWriteFile(Pfad("kaputt.ofp"),
                                   AlteProjektdatei('C', "2.5.1", daten.substr(0, daten.size() - 9))));
    // Loading has to be able to clear the answers in order to notice missing ones. When the data
    // turn out to be cut short, the former values must be back in all 30 appliances.
    EXPECT_FALSE(f_DateiLaden(Pfad("kaputt.ofp"), '-', false));
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(EDaten->WTE[i].ZugBedarfKompensieren.Wert, 2) << i;
}

TEST_F(ProjektDateien, VersionFixOfTheRegionByProgramVersion) {
    struct Fall {
        const char* version;
        bool zurueckgesetzt;
    };
    // Versions are compared number by number. 2.10.0 is newer than 2.3.4 because 10 is greater
    // than 3, and 10.0.0 is newer than both, although a text comparison would sort them first. An
    // empty, incomplete or unreadable version counts as old.
    for (const Fall f :
         {Fall{"2.3.3", true}, Fall{"1.9.12", true}, Fall{"2.3.4", false}, Fall{"2.10.0", false},
          Fall{"10.0.0", false}, Fall{"", true}, Fall{"2.3", true}, Fall{"x.y.z", true}}) {
        SCOPED_TRACE(f.version);
        P_ProjektLeeren();
        EDaten->ComData0.GeoNat = {'A', 0, 5, "Deutschland"};
        EDaten->ComData0.GeoBezirk = {'A', 0, 9, "Bayern"};
        const std::string pfad = Pfad("v.ofp");
        ASSERT_TRUE(rtl::SafeWriteFile(pfad, AlteProjektdatei('C', f.version, f_ProjektDaten(*EDaten))));
        ASSERT_TRUE(f_DateiLaden(pfad, '&', false));
        EXPECT_EQ(AktComData0.GeoNat.Nr, f.zurueckgesetzt ? 0 : 5);
        EXPECT_EQ(AktComData0.GeoBezirk.Text, f.zurueckgesetzt ? "" : "Bayern");
    }
}

TEST_F(ProjektDateien, NewerFormatIsShownAndRefused) {
    MeldungenAktiv = true;
    // The two placeholders are filled in order, first with the version from the file, then with
    // that of the running program, which SetUp sets to 2.5.1.
    MeldungsListe.Add("20280;;Neu %% alt %%");
    std::vector<TMeldLayout> gezeigt;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        gezeigt.push_back(l);
        return true;
    };
    int vorlage = 0;
    DateiServices().StartVorlageLaden = [&] { ++vorlage; };

    P_VollesProjekt();
    const std::string vorher = Bytes();
    for (const char format : {'D', 'E', 'z'}) {
        // This message appears even when the caller asks for no messages, so exactly one is
        // expected for both values of melden.
        for (const bool melden : {true, false}) {
            SCOPED_TRACE(std::string(1, format) + (melden ? " melden" : ""));
            const std::string pfad = Pfad("neu.ofp");
            // The data behind the lines are complete and readable. The refusal therefore rests on
            // the format letter alone and has to come before the template is loaded or the record
            // is changed.
            ASSERT_TRUE(rtl::SafeWriteFile(pfad, AlteProjektdatei(format, "3.0.1", f_ProjektDaten(*EDaten))));
            gezeigt.clear();
            EXPECT_FALSE(f_DateiLaden(pfad, '&', melden));
            ASSERT_EQ(gezeigt.size(), 1u);
            EXPECT_EQ(gezeigt[0].Titel, "T1621");
            EXPECT_NE(gezeigt[0].Text.find("Neu 3.0.1 alt 2.5.1"), std::string::npos) << gezeigt[0].Text;
        }
    }
    EXPECT_EQ(vorlage, 0);
    EXPECT_TRUE(Bytes() == vorher);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(KlassifizierungsEingabe);
}

TEST_F(ProjektDateien, DamagedOrTruncatedFilesAreRefusedAndLeaveTheProject) {
    P_VollesProjekt();
    ASSERT_TRUE(f_DateiSpeichern(Pfad("gepackt.ofp"), DateiArtProjektSpeichern, false));
    ASSERT_TRUE(f_DateiSpeichern(Pfad("roh.ofp"), '*', false));
    const std::string gepackt = Read(Pfad("gepackt.ofp"));
    const std::string roh = Read(Pfad("roh.ofp"));
    // These are the lengths of the data without the lines in front. Halving them places the cut
    // inside the data, not somewhere in the summary.
    const std::size_t g = gepackt.size() - ProjektDatenStart, r = roh.size() - ProjektDatenStart;

    std::string zuLang = gepackt;
    zuLang.replace(ProjektDatenStart + PackMarke.size(), 4, "\xFF\xFF\xFF\x7F");
    std::string schemaKaputt = roh;
    // The explicit count is required: the literal begins with a zero byte, so without the 4 it
    // would be taken as an empty text and the bytes would be removed instead of replaced.
    schemaKaputt.replace(ProjektDatenStart, 4, "\x00\x00\x00\x70", 4);

    struct Fall {
        const char* was;
        std::string inhalt;
        const char* meldung;
    };
    // The message number shows how far reading got. After 500 characters the identification line
    // is complete and the damage is reported as 20040. After 20 the kind, which starts at position
    // 23, is missing, so the file is not recognised as a project and gives 20090.
    const Fall faelle[] = {
        {"packed, cut in half", gepackt.substr(0, ProjektDatenStart + g / 2), "20040/3/x.ofp/x.ofp"},
        {"packed, cut behind the length", gepackt.substr(0, ProjektDatenStart + 12), "20040/3/x.ofp/x.ofp"},
        {"packed, impossible length", zuLang, "20040/3/x.ofp/x.ofp"},
        {"unpacked, cut in half", roh.substr(0, ProjektDatenStart + r / 2), "20040/3/x.ofp/x.ofp"},
        {"unpacked, last byte missing", roh.substr(0, roh.size() - 1), "20040/3/x.ofp/x.ofp"},
        {"unpacked, schema length beyond the file", schemaKaputt, "20040/3/x.ofp/x.ofp"},
        {"no data behind the lines", roh.substr(0, ProjektDatenStart), "20040/3/x.ofp/x.ofp"},
        {"cut within the summary", roh.substr(0, 500), "20040/3/x.ofp/x.ofp"},
        {"cut within the identification", roh.substr(0, 20), "20090/2/x.ofp/"},
        {"empty file", "", "20090/2/x.ofp/"},
    };

    Fuelle(*EDaten, 5000);
    const std::string offen = Bytes();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(rtl::SafeWriteFile(Pfad("x.ofp"), f.inhalt));
        Geaendert = true;
        ProjektBez.Text = "offen";
        meldungen.clear();
        EXPECT_FALSE(f_DateiLaden(Pfad("x.ofp"), '&', true));
        EXPECT_EQ(meldungen, std::vector<std::string>{f.meldung});
        EXPECT_TRUE(Bytes() == offen);
        EXPECT_TRUE(Geaendert);
        EXPECT_EQ(ProjektBez.Text, "offen");
        EXPECT_TRUE(KlassifizierungsEingabe);

        meldungen.clear();
        // The second attempt opens the same file as unnamed and without messages. It takes the
        // other kind through the same damage and must leave the record just as untouched.
        EXPECT_FALSE(f_DateiLaden(Pfad("x.ofp"), ')', false));
        EXPECT_TRUE(meldungen.empty());
        EXPECT_TRUE(Bytes() == offen);
    }

    // A missing file is reported by the reading routine.
    meldungen.clear();
    EXPECT_FALSE(f_DateiLaden(Pfad("fehlt.ofp"), '&', true));
    EXPECT_EQ(meldungen, std::vector<std::string>{"20040/3/fehlt.ofp/fehlt.ofp"});
}

TEST_F(ProjektDateien, StartTemplateWithOrWithoutTheLines) {
    P_VollesProjekt();
    const std::string erwartet = Bytes();
    const std::string daten = f_ProjektDaten(*EDaten);
    ASSERT_TRUE(f_DateiSpeichern(Pfad("ofe_INI.ofp"), ',', false));
    ASSERT_TRUE(rtl::SafeWriteFile(Pfad("roh.ofp"), daten));
    ASSERT_TRUE(rtl::SafeWriteFile(Pfad("kaputt.ofp"), daten.substr(0, daten.size() / 2)));
    int vorlage = 0;
    DateiServices().StartVorlageLaden = [&] { ++vorlage; };
    Geaendert = false;
    SitzungAktuell = true;

    P_ProjektLeeren();
    ASSERT_TRUE(f_DateiLaden(Pfad("ofe_INI.ofp"), '-', false));
    EXPECT_TRUE(Bytes() == erwartet);

    // Without the lines the data starts at the beginning, and a file that old has the
    // small section arrays.
    const std::string abschnitt8 = Gespeichert(EDaten->AKManE[8]);
    P_ProjektLeeren();
    ASSERT_TRUE(f_DateiLaden(Pfad("roh.ofp"), '-', false));
    EXPECT_EQ(Gespeichert(EDaten->AKManE[8]), abschnitt8);
    // The raw file was written from a full record and has its own section 33. Without the lines no
    // format is known, the data are treated as the oldest one, and section 8 is copied over it.
    EXPECT_EQ(Gespeichert(EDaten->AKManE[33]), abschnitt8);

    Fuelle(*EDaten, 3000);
    const std::string vorher = Bytes();
    EXPECT_FALSE(f_DateiLaden(Pfad("kaputt.ofp"), '-', false));
    EXPECT_TRUE(Bytes() == vorher);

    // A template is no opened project: no flags, no name, no template reset.
    EXPECT_EQ(vorlage, 0);
    EXPECT_FALSE(Geaendert);
    EXPECT_TRUE(SitzungAktuell);
    EXPECT_EQ(ProjektDatei.Text, "");
}

// The files that keep one appliance, flue section or soot-fire input for reuse. Written
// while appliance 3 or section 40 is shown, read while another one is.
TEST_F(ProjektDateien, ComponentFilesFillTheShownComponent) {
    // The reference stays valid through the whole test because P_ProjektLeeren assigns a blank
    // value into the existing record and does not replace the object EDaten points to.
    TEDaten& p = *EDaten;
    const auto werz = [&](int i) { return Gespeichert(p.WerzE[i]) + Gespeichert(p.WerzH[i]); };
    const auto abs = [&](int i) { return Gespeichert(p.AKManE[i]) + Gespeichert(p.AKManH[i]); };
    struct Fall {
        char speichern, laden;
        const char* code;
        const char* nummer;
        std::function<void()> anzeigeWechseln;
        std::function<std::string()> quelle, ziel;
    };
    // The seven digits in the identification are 1000000 plus the category: 30 gives 1000030 and
    // 1011 gives 1001011. The soot-fire input has no category and keeps 1000000. Section files are
    // read into section 41 or 2, the appliance file into 5, so source and target differ.
    const Fall faelle[] = {
        {'7', '6', "WRZ", "1000030 ", [] { AktWerz = 5; }, [&] { return werz(3); }, [&] { return werz(5); }},
        {'9', '8', "VER", "1001011 ", [] { AktAbs = 41; }, [&] { return abs(40); }, [&] { return abs(41); }},
        {';', ':', "SCH", "1001011 ", [] { AktAbs = 2; }, [&] { return abs(40); }, [&] { return abs(2); }},
        {'=', '<', "RUB", "1000000 ", [&] { p.RuBE = {}; }, [&] { return Gespeichert(p.RuBE); },
         [&] { return Gespeichert(p.RuBE); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        P_ProjektLeeren();
        Fuelle(p.WerzE[3], 10);
        Fuelle(p.WerzH[3], 20000);
        Fuelle(p.AKManE[40], 30000);
        Fuelle(p.AKManH[40], 40000);
        Fuelle(p.RuBE, 50000);
        // The categories are set after filling, since Fuelle sets these fields as well and would
        // overwrite them.
        p.WerzE[3].Kategorie.Nr = 30;
        p.AKManE[40].Kategorie.Nr = 1011;
        AktWerz = 3;
        AktAbs = 40;
        // The source has to be noted before the display changes. In the soot-fire case changing it
        // empties RuBE, which is source and target at once.
        const std::string quelle = f.quelle();
        const std::string pfad = Pfad("teil");
        ASSERT_TRUE(f_DateiSpeichern(pfad, f.speichern, true));
        const std::string datei = Read(pfad);
        EXPECT_TRUE(f_HatKennung(datei, f.code));
        EXPECT_FALSE(f_IstProjektKennung(datei));
        EXPECT_EQ(datei.substr(26, 8), f.nummer);

        f.anzeigeWechseln();
        Geaendert = false;
        SitzungAktuell = true;
        int ergebnis = 0, raum = 0, russ = 0;
        DateiServices().ErgebnisVerwerfen = [&] { ++ergebnis; };
        DateiServices().RaumErgebnisVerwerfen = [&](int r) {
            EXPECT_EQ(r, 0);
            ++raum;
        };
        DateiServices().RussbrandEingabeGeaendert = [&] { ++russ; };
        ASSERT_TRUE(f_DateiLaden(pfad, f.laden, true));
        EXPECT_EQ(f.ziel(), quelle);
        EXPECT_TRUE(Geaendert);
        EXPECT_FALSE(SitzungAktuell);
        // Appliance and section files discard the results directly. The soot-fire file reports its
        // change through RussbrandEingabeGeaendert instead, and the room result with number 0 is
        // dropped for the appliance alone.
        EXPECT_EQ(ergebnis, f.laden == '<' ? 0 : 1);
        EXPECT_EQ(raum, f.laden == '6' ? 1 : 0);
        EXPECT_EQ(russ, f.laden == '<' ? 1 : 0);
        EXPECT_TRUE(meldungen.empty());
    }
}

TEST_F(ProjektDateien, ComponentFileOfAnotherKindIsRefused) {
    AktWerz = 1;
    AktAbs = 1;
    Fuelle(*EDaten, 1);
    ASSERT_TRUE(f_DateiSpeichern(Pfad("w.ofw"), '7', false));
    ASSERT_TRUE(f_DateiSpeichern(Pfad("s.ofs"), ';', false));
    ASSERT_TRUE(f_DateiSpeichern(Pfad("r.ofx"), '=', false));
    ASSERT_TRUE(f_DateiSpeichern(Pfad("p.ofp"), ',', false));
    struct Fall {
        const char* datei;
        char art;
        const char* meldung;
    };
    // The message follows from the kind that was asked for, not from the one found: a section file
    // and a project file both give 20120 when an appliance is wanted.
    const Fall faelle[] = {
        {"s.ofs", '8', "20110/2/s.ofs/"}, {"w.ofw", ':', "20100/2/w.ofw/"}, {"s.ofs", '6', "20120/2/s.ofs/"},
        {"w.ofw", '<', "20105/2/w.ofw/"}, {"p.ofp", '6', "20120/2/p.ofp/"}, {"r.ofx", '&', "20090/2/r.ofx/"},
    };
    Fuelle(*EDaten, 4000);
    const std::string vorher = Bytes();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei + std::string(1, f.art));
        meldungen.clear();
        EXPECT_FALSE(f_DateiLaden(Pfad(f.datei), f.art, true));
        EXPECT_EQ(meldungen, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(f_DateiLaden(Pfad(f.datei), f.art, false));
        // The list is not cleared between the two attempts, so a size of 1 means that the silent
        // attempt added nothing.
        EXPECT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(Bytes() == vorher);
    }
}

TEST_F(ProjektDateien, SectionCategoryMustFitTheAirRouting) {
    AktAbs = 40;
    EDaten->AKManE[40].Kategorie.Nr = 1011;
    ASSERT_TRUE(f_DateiSpeichern(Pfad("v.ofv"), '9', false));
    ASSERT_TRUE(f_DateiSpeichern(Pfad("s.ofs"), ';', false));
    std::vector<std::string> gefragt;
    DateiServices().KategoriePasstZurLuftfuehrung = [&](int abs, int kategorie) {
        // The question combines the section shown now with the category from the file, as in
        // "41:1011". It has to be asked before the copy, because after a refusal the shown section
        // must still have category 0.
        gefragt.push_back(std::to_string(abs) + ":" + std::to_string(kategorie));
        return false;
    };
    AktAbs = 41;
    EXPECT_FALSE(f_DateiLaden(Pfad("v.ofv"), '8', true));
    AktAbs = 3;
    EXPECT_FALSE(f_DateiLaden(Pfad("s.ofs"), ':', true));
    EXPECT_EQ(gefragt, (std::vector<std::string>{"41:1011", "3:1011"}));
    EXPECT_EQ(meldungen, (std::vector<std::string>{"20112/2/v.ofv/", "20102/2/s.ofs/"}));
    EXPECT_EQ(EDaten->AKManE[41].Kategorie.Nr, 0);
    EXPECT_EQ(EDaten->AKManE[3].Kategorie.Nr, 0);
    EXPECT_FALSE(Geaendert);
}

TEST_F(ProjektDateien, UserConfigurationFile) {
    Fuelle(UserCfg, 1);
    Fuelle(AktComData0, 9000);
    const std::string pfad = Pfad("ofe_USR.cfg");
    ASSERT_TRUE(f_DateiSpeichern(pfad, '!', true));
    // Saving first takes the working set into the configuration, so the file holds the options in
    // use and not those read at the start.
    EXPECT_EQ(Gespeichert(UserCfg.ComData0), Gespeichert(AktComData0));
    const std::string datei = Read(pfad);
    EXPECT_EQ(datei, f_UserCfgDaten(UserCfg)); // no lines in front, not packed
    TUserCfg erwartet = UserCfg;
    // Loading sets this option to 1 whatever the file holds. The expected record is adjusted
    // before the comparison for that reason.
    erwartet.ComData0.DispGrafikTree.Wert = 1;

    UserCfg = *std::make_unique<TUserCfg>();
    AktComData0 = {};
    std::vector<std::int32_t> maus;
    ShellServices().MausAktionenSetzen = [&](std::int32_t a, std::int32_t b) { maus = {a, b}; };
    verworfen = 0;
    ASSERT_TRUE(f_DateiLaden(pfad, ' ', true));
    EXPECT_TRUE(Gespeichert(UserCfg) == Gespeichert(erwartet));
    EXPECT_EQ(Gespeichert(AktComData0), Gespeichert(erwartet.ComData0));
    EXPECT_EQ(maus,
              (std::vector<std::int32_t>{erwartet.AktionMouseDown.Nr, erwartet.AktionMouseDownInListe.Nr}));
    EXPECT_EQ(verworfen, 1);

    // A damaged file leaves the configuration as it is.
    ASSERT_TRUE(rtl::SafeWriteFile(pfad, datei.substr(0, datei.size() / 3)));
    // A third of the data still looks like a beginning of the file. The configuration may be
    // replaced only after all of it has been read successfully.
    EXPECT_FALSE(f_DateiLaden(pfad, ' ', true));
    EXPECT_TRUE(Gespeichert(UserCfg) == Gespeichert(erwartet));
    EXPECT_EQ(meldungen, std::vector<std::string>{"20040/3/ofe_USR.cfg/ofe_USR.cfg"});

    // The program end saves without messages.
    meldungen.clear();
    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(f_DateiSpeichern(pfad, DateiArtUserCfgStill, false));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(f_DateiSpeichern(pfad, '!', true));
    rtl::SetWriteFaultHook(nullptr);
    EXPECT_EQ(meldungen, std::vector<std::string>{"20050/3/ofe_USR.cfg/ofe_USR.cfg"});
}

TEST_F(ProjektDateien, ExchangeFileImportIsReportedButGivesFalse) {
    const std::string pfad = Pfad("austausch.xml");
    ASSERT_TRUE(rtl::SafeWriteFile(pfad, "<x/>"));
    for (const bool eingelesen : {true, false}) {
        KlassifizierungsEingabe = true;
        meldungen.clear();
        std::string gelesen;
        DateiServices().AustauschDateiEinlesen = [&](const std::string& name) {
            gelesen = name;
            return eingelesen;
        };
        // The result is false even after a successful import, so callers cannot use it to tell
        // success from failure. The message and KlassifizierungsEingabe are what differ: 20080 and
        // a cleared flag after success, 20082 and an unchanged flag otherwise.
        EXPECT_FALSE(f_DateiLaden(pfad, '1', true));
        EXPECT_EQ(gelesen, pfad);
        EXPECT_EQ(KlassifizierungsEingabe, !eingelesen);
        EXPECT_EQ(meldungen,
                  std::vector<std::string>{eingelesen ? "20080/2/austausch.xml/" : "20082/2/austausch.xml/"});
    }
}

TEST_F(ProjektDateien, AddressFileGoesToTheFocusedBlock) {
    int block = -1;
    DateiServices().AktuelleAdresse = [&] { return block; };
    Fuelle(EDaten->AdrE.SubAdresse[2], 10);
    const std::string pfad = Pfad("adresse");
    // With -1 no address block has the focus. The save must stop before creating a file, as there
    // is nothing it could write.
    EXPECT_FALSE(f_DateiSpeichern(pfad, '3', true));
    EXPECT_FALSE(rtl::FileExists(pfad));

    block = 2;
    ASSERT_TRUE(f_DateiSpeichern(pfad, '3', true));
    EXPECT_EQ(Read(pfad), f_AdresseDaten(EDaten->AdrE.SubAdresse[2]));
    // The target changes between saving and loading, so block 2 ends up in block 4. The file
    // carries no block number; the focus at the moment of reading decides.
    block = 4;
    ASSERT_TRUE(f_DateiLaden(pfad, '2', true));
    EXPECT_EQ(Gespeichert(EDaten->AdrE.SubAdresse[4]), Gespeichert(EDaten->AdrE.SubAdresse[2]));
    EXPECT_TRUE(Geaendert);
    EXPECT_FALSE(SitzungAktuell);
    // Block 0 is refused like -1, so it does not count as a target for reading.
    block = 0;
    EXPECT_FALSE(f_DateiLaden(pfad, '2', true));
}

// An edit control that keeps its content as it was loaded.
class TFeldAttrappe : public TTextFeld {
  public:
    std::string inhalt;
    int Zeilenanzahl() const override { return inhalt.empty() ? 0 : 1; }
    std::string Zeile(int) const override { return inhalt; }
    std::string Inhalt() const override { return inhalt; }
    // The text is kept byte for byte, without the reformatting a real control might do, so the
    // file and the editor can be compared directly.
    void InhaltLaden(std::string_view text) override { inhalt = text; }
    void Leeren() override { inhalt.clear(); }
    void ZeichensatzSetzen(int) override {}
};

TEST_F(ProjektDateien, TextEditorCountsAsSavedOnlyOnceWritten) {
    TFeldAttrappe editor2;
    editor2.inhalt = "{\\rtf1 Bemerkung}";
    std::vector<int> gespeichert;
    // Editor 2 is the only one that exists here. Null for other numbers lets the test check that
    // saving editor 3 through kind 'E' is refused.
    DateiServices().TextEditor = [&](int n) -> TTextFeld* { return n == 2 ? &editor2 : nullptr; };
    DateiServices().TextEditorGespeichert = [&](int n) { gespeichert.push_back(n); };
    const std::string pfad = Pfad("bem.rtf");

    rtl::SetWriteFaultHook([](const std::string&) { return true; });
    EXPECT_FALSE(f_DateiSpeichern(pfad, 'C', true));
    rtl::SetWriteFaultHook(nullptr);
    // An editor reported as saved may lose its text without a question, so the notice must not
    // come before the write has succeeded.
    EXPECT_TRUE(gespeichert.empty());

    ASSERT_TRUE(f_DateiSpeichern(pfad, 'C', true));
    EXPECT_EQ(gespeichert, std::vector<int>{2});
    EXPECT_EQ(Read(pfad), editor2.inhalt);
    EXPECT_FALSE(f_DateiSpeichern(pfad, 'E', true)); // editor 3 does not exist

    // Reading the remark fills editor 2 and the project's remark.
    editor2.inhalt.clear();
    gespeichert.clear();
    ASSERT_TRUE(f_DateiLaden(pfad, 'B', true));
    EXPECT_EQ(editor2.inhalt, "{\\rtf1 Bemerkung}");
    EXPECT_EQ(EDaten->AdrE.Bemerkung.Text, "{\\rtf1 Bemerkung}");
    // Reading also reports the editor as saved, since its content now equals the file. The project
    // itself counts as modified, because its remark has changed.
    EXPECT_EQ(gespeichert, std::vector<int>{2});
    EXPECT_TRUE(Geaendert);
}

TEST_F(ProjektDateien, KindsWithoutAFileDoNothing) {
    const std::string pfad = Pfad("p.ofp");
    // The file is a valid project, so the refusals below come from the kind and not from the
    // content.
    ASSERT_TRUE(f_DateiSpeichern(pfad, ',', false));
    // Several of these kinds are valid for saving, and several in the second list for loading. The
    // letters are separate for the two directions, and using one in the wrong direction has to end
    // quietly even with messages allowed.
    for (const char art : {'!', DateiArtProjektSpeichern, '(', '+', '3', '7', 'A', 'G', 'Z'}) {
        SCOPED_TRACE(std::string(1, art));
        EXPECT_FALSE(f_DateiLaden(pfad, art, true));
    }
    for (const char art : {' ', '&', ')', '-', '2', '6', 'B', 'G', 'Z'}) {
        SCOPED_TRACE(std::string(1, art));
        EXPECT_FALSE(f_DateiSpeichern(Pfad("neu"), art, true));
    }
    EXPECT_FALSE(rtl::FileExists(Pfad("neu")));
    EXPECT_TRUE(meldungen.empty());
}

} // namespace

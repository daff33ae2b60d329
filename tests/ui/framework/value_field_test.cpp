// The value field on a shown page: a number in its display unit with caption and unit
// labels, reading an edit back into the base unit, the order of the reactions to a change,
// the limits, both decimal marks, and inputs that change nothing.
#include "tests/ui/framework/value_page_fixture.h"

#include "common/undefined.h"
#include "platform/rtl/locale.h"

namespace ofenix::testing {
namespace {

// Tests of number fields, most of them bound to the record laenge. A commit writes the record,
// runs the reactions that end up in log and, unless told otherwise, builds the page again from the
// record. The commit call in Eingeben takes no field and works on the current one, so a field
// needs the focus before a test types into it; a freshly shown page starts on its first field.
class WertFeld : public WertSeitenTest {
  protected:
    void SetUp() override {
        WertSeitenTest::SetUp();
        // 0.125 m shown in millimetres.
        laenge = TRealWert{'R', 0, 0.125, 1, 3};
    }

    // One number field "Länge" at column 20, "N.R.E", with the given limits.
    void ZahlSeite(double empfMin = -1e9, double empfMax = 1e9, double min = -1e9, double max = 1e9) {
        // The limits are captured by value because the fixture keeps the builder and runs it again
        // at every rebuild, after this call has returned. References to the parameters would
        // dangle by then.
        Zeigen([=, this](TzqForm* f) {
            std::int32_t zeile = 36;
            P_ZahlFeld(
                f, zeile, 20, "N.R.E", "L\xE4nge|Gesamtl\xE4nge", &laenge, empfMin, empfMax, min, max, {2010},
                {}, [this] { log.push_back("rueckruf"); }, {}, {}, "", "", 0, "", true, {}, 1, false);
        });
    }

    TRealWert laenge;
};

TEST_F(WertFeld, ShowsTheNumberInItsDisplayUnitAndWritesTheBaseValueBack) {
    ZahlSeite();
    TMV* feld = Feld(1);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(f_AktuellesFeld(), feld);
    EXPECT_EQ(feld->Text(), "125");
    EXPECT_EQ(feld->Einh->Caption(), "mm");
    EXPECT_TRUE(feld->EinheitZeigen());
    EXPECT_EQ(P_FeldText(*feld), "L\xE4nge");
    EXPECT_EQ(feld->Name->Hint(), "#B0Gesamtl\xE4nge");
    EXPECT_TRUE(feld->NameZeigen());

    // Display value and record differ by the unit factor: 0.125 m shows as 125, and a typed 250 is
    // stored as 0.25 m. Unit and group of the record stay as they were.
    Eingeben(feld, "250");
    EXPECT_DOUBLE_EQ(laenge.Wert, 0.25);
    EXPECT_EQ(laenge.Einheit, 3);
    EXPECT_EQ(laenge.Gruppe, 1);
    EXPECT_EQ(Feld(1)->Text(), "250"); // rebuilt from the record
    EXPECT_DOUBLE_EQ(AlterWert.Wert, 0.125);
    EXPECT_EQ(AlterWert.Text, "125");
    EXPECT_DOUBLE_EQ(NeuerWert.Wert, 0.25);
    EXPECT_EQ(NeuerWert.Text, "250");
    EXPECT_TRUE(LetzteUebernahmeGeaendert);
}

TEST_F(WertFeld, NumbersAreShownWithTheUsersDecimalMarkAndReadWithEither) {
    laenge.Wert = 0.1255;
    ZahlSeite();
    EXPECT_EQ(Feld(1)->Text(), "125,5");

    for (const char* eingabe : {"12,5", "12.5", " 12.5 "}) {
        SCOPED_TRACE(eingabe);
        // One metre equals none of the inputs, so each of them is a real change. Without the
        // reset, the second spelling of 12.5 mm would match the stored value and commit nothing.
        laenge.Wert = 1;
        P_SeiteAktualisieren(false, nullptr);
        Eingeben(Feld(1), eingabe);
        EXPECT_DOUBLE_EQ(laenge.Wert, 0.0125);
        EXPECT_EQ(Feld(1)->Text(), "12,5");
    }
}

TEST_F(WertFeld, AChangeRunsItsReactionsInOrder) {
    // The menu refresh at the end of the sequence depends on this answer; the selection test
    // further down leaves the hook alone and logs no such entry.
    WertDienste().HauptMenueAktiv = [] { return true; };
    bool geaendertImRueckruf = false, sitzungImRueckruf = true;
    Zeigen([&, this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_ZahlFeld(
            f, zeile, 20, "N.R.E", "L", &laenge, 0, 1e9, 0, 1e9, {}, {},
            [&, this] {
                geaendertImRueckruf = Geaendert;
                sitzungImRueckruf = SitzungAktuell;
                log.push_back("rueckruf");
            },
            {}, {}, "", "", 0, "", true, {}, 1, false);
    });
    log.clear();
    Eingeben(Feld(1), "300");
    // The project is marked as changed, and the session as out of date, before the callback runs,
    // so the callback can rely on both. The rebuild follows the callback and therefore shows what
    // it altered in the records; the menu comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"geaendert", "rueckruf", "neuaufbau", "menue"}));
    EXPECT_TRUE(geaendertImRueckruf);
    EXPECT_FALSE(sitzungImRueckruf);
    EXPECT_TRUE(NeuAufbauErlaubt);
}

TEST_F(WertFeld, ACallbackCanKeepThePageAsItIs) {
    WertDienste().HauptMenueAktiv = [] { return true; };
    Zeigen([this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_ZahlFeld(
            f, zeile, 20, "N.R.E", "L", &laenge, 0, 1e9, 0, 1e9, {}, {},
            [this] {
                log.push_back("rueckruf");
                // Clearing the flag inside the callback drops the rebuild of this one commit; the
                // menu is still refreshed. Afterwards the flag is back at true, so the next change
                // rebuilds again unless its callback objects too.
                NeuAufbauErlaubt = false;
            },
            {}, {}, "", "", 0, "", true, {}, 1, false);
    });
    log.clear();
    Eingeben(Feld(1), "300");
    EXPECT_EQ(log, (std::vector<std::string>{"geaendert", "rueckruf", "menue"}));
    EXPECT_TRUE(NeuAufbauErlaubt);
}

TEST_F(WertFeld, InputThatChangesNothingFiresNothing) {
    // More digits than the field shows: leaving the field untouched keeps them.
    laenge.Wert = 1.23456789012345;
    ZahlSeite();
    log.clear();
    // The field shows a rounded text. Writing that text back would cut the record down to the
    // shown digits, so an untouched field must leave the record alone; the exact comparison below
    // would catch a lost digit.
    P_FeldUebernehmen(true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(laenge.Wert, 1.23456789012345);
    EXPECT_FALSE(LetzteUebernahmeGeaendert);

    // The same value typed another way.
    laenge.Wert = 0.0125;
    P_SeiteAktualisieren(false, nullptr);
    log.clear();
    // The text differs from the shown 12,5 but reads as the same 0.0125 m, so it does not count as
    // a change.
    Eingeben(Feld(1), "12.50");
    EXPECT_TRUE(log.empty());

    // An undefined value that still shows "?".
    laenge.Wert = Undefiniert;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_EQ(Feld(1)->Text(), "?");
    log.clear();
    Eingeben(Feld(1), "?");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(f_Undefiniert(laenge.Wert));
}

TEST_F(WertFeld, TextThatIsNoNumberMakesTheValueUndefinedAndSaysWhy) {
    MeldungenAktiv = true;
    // An entry holds the message number and its text, and %% is replaced by what was typed: abc
    // gives "abc ist keine Zahl". The field's caption becomes the title.
    MeldungsListe.Add("21022;;%% ist keine Zahl");
    std::vector<std::string> meldungen;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l.Titel + ": " + l.Text);
        return true;
    };
    ZahlSeite();
    log.clear();
    Eingeben(Feld(1), "abc");
    EXPECT_TRUE(f_Undefiniert(laenge.Wert));
    EXPECT_EQ(log.front(), "geaendert");
    EXPECT_EQ(Feld(1)->Text(), "?");
    EXPECT_EQ(meldungen, (std::vector<std::string>{"L\xE4nge: abc ist keine Zahl"}));
    // Clearing a value is no mistake to report.
    meldungen.clear();
    laenge.Wert = 0.5;
    P_SeiteAktualisieren(false, nullptr);
    Eingeben(Feld(1), "");
    EXPECT_TRUE(f_Undefiniert(laenge.Wert));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(WertFeld, HardLimitsAreReportedAndTheValueSetToTheLimit) {
    MeldungenAktiv = true;
    MeldungsListe.Add("21020;;Mindestens %%");
    // The literal is split because a hex escape takes in every hex digit that follows it, and the
    // c of the next letters would count as one.
    MeldungsListe.Add("21021;;H\xF6"
                      "chstens %%");
    std::vector<std::string> meldungen;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l.Titel + ": " + l.Text);
        return true;
    };
    // 10 mm .. 2 m hard, 100 mm .. 1 m recommended.
    ZahlSeite(0.1, 1, 0.01, 2);

    struct Fall {
        const char* eingabe;
        double gespeichert;
        const char* meldung; // empty: none
        bool warnung;
    };
    // Input is in millimetres, storage in metres. 3000 is 3 m, above the hard limit, so 2 is
    // stored and reported as 2000 mm; 2 still lies outside the recommended 0.1 to 1, hence the
    // warning. 1500 passes the hard limits and only warns. Each stored value differs from the one
    // before, and a new case should keep to that, since an unchanged value commits nothing.
    const Fall faelle[] = {
        {"3000", 2,
         "L\xE4nge: H\xF6"
         "chstens 2000 mm",
         true},
        {"5", 0.01, "L\xE4nge: Mindestens 10 mm", true},
        {"1500", 1.5, "", true},
        {"500", 0.5, "", false},
        {"50", 0.05, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        meldungen.clear();
        Eingeben(Feld(1), f.eingabe);
        EXPECT_DOUBLE_EQ(laenge.Wert, f.gespeichert);
        if (*f.meldung) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], f.meldung);
            EXPECT_DOUBLE_EQ(NeuerWert.Wert, f.gespeichert);
        } else {
            EXPECT_TRUE(meldungen.empty());
        }
        EXPECT_EQ(Feld(1)->DropWarnAn(), f.warnung);
    }
}

TEST_F(WertFeld, EnteringAFieldChecksNothingTheUserHasNotCommitted) {
    // A layer's thickness of 0 (no material yet) below the 1 mm the field allows: tabbing
    // into it and on must neither report nor replace it; only what is typed is checked.
    MeldungenAktiv = true;
    MeldungsListe.Add("21020;;Mindestens %%");
    std::vector<std::string> meldungen;
    CommonServices().MeldungZeigen = [&](const TMeldLayout& l) {
        meldungen.push_back(l.Text);
        return true;
    };
    laenge.Wert = 0;
    TRealWert davor{'R', 0, 0.5, 1, 3};
    Zeigen([this, &davor](TzqForm* f) {
        std::int32_t zeile = 36;
        P_ZahlFeld(f, zeile, 20, "N.R.E", "Vorher", &davor, -1e9, 1e9, -1e9, 1e9, {2010}, {}, {}, {}, {}, "", "", 0,
                   "", true, {}, 1, false);
        P_ZahlFeld(f, zeile, 20, "N.R.E", "Dicke", &laenge, 0.002, 0.1, 0.001, 0.1, {2010}, {}, {}, {}, {}, "", "",
                   0, "", true, {}, 1, false);
    });
    P_FeldFokussieren(form, Feld(1));
    P_FeldFokussieren(form, Feld(2));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_DOUBLE_EQ(laenge.Wert, 0);
    EXPECT_TRUE(Feld(2)->DropWarnAn()); // shown as outside the recommended band
    P_FeldUebernehmen(true);            // leaving it untouched commits nothing
    P_FeldFokussieren(form, Feld(1));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_DOUBLE_EQ(laenge.Wert, 0);
    // Typed and committed, the value is checked.
    P_FeldFokussieren(form, Feld(2));
    // 0.5 mm is 0.0005 m, below the hard minimum of 0.001 m, so 0.001 is stored and the message
    // names the limit in the field's unit, 1 mm.
    Eingeben(Feld(2), "0,5");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "Mindestens 1 mm");
    EXPECT_DOUBLE_EQ(laenge.Wert, 0.001);
}

TEST_F(WertFeld, TheRecommendedBandFollowsTheUsersFactorOrIsSwitchedOff) {
    ZahlSeite(0.1, 0.2);
    Eingeben(Feld(1), "250"); // 0.25 m: outside 0.1..0.2
    EXPECT_TRUE(Feld(1)->DropWarnAn());
    AktComData1.Grenzen.Nr = 2; // band 0.05..0.25
    // 0.24 m would still warn with the band of 0.1 to 0.2. The changed setting takes effect with
    // the next commit.
    Eingeben(Feld(1), "240");
    EXPECT_FALSE(Feld(1)->DropWarnAn());
    AktComData1.Grenzen.Nr = 999999;
    Eingeben(Feld(1), "900");
    EXPECT_FALSE(Feld(1)->DropWarnAn());
}

TEST_F(WertFeld, AReadOnlyFieldCommitsNothing) {
    laenge.Status = 1;
    ZahlSeite();
    EXPECT_TRUE(Feld(1)->Gesperrt);
    EXPECT_FALSE(Feld(1)->Editierbar());
    log.clear();
    Feld(1)->TextSetzen("999");
    P_FeldUebernehmen(true);
    EXPECT_DOUBLE_EQ(laenge.Wert, 0.125);
    EXPECT_TRUE(log.empty());
}

// The layer pages lock a thickness while its layer has no material; once a material is
// chosen the rebuild, which finds nothing of the field itself changed, must free it again.
TEST_F(WertFeld, ALockSetByTheBuilderLastsForOneBuild) {
    // Captured by reference: each rebuild asks for the current value, so the test can switch the
    // lock on and off between builds.
    bool ohneMaterial = true;
    Zeigen([&, this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_ZahlFeld(f, zeile, 20, "N.R.E", "Dicke", &laenge, 0, 1, 0, 1, {}, {}, {}, {}, {}, "", "", 0, "", true,
                   {}, 1, false);
        if (ohneMaterial) {
            // This has to follow P_ZahlFeld, which sets the lock from the record on every build
            // and would undo an earlier one.
            Feld(1)->Gesperrt = true;
            Feld(1)->EditierbarSetzen(false);
        }
    });
    EXPECT_FALSE(Feld(1)->Editierbar());

    ohneMaterial = false;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_FALSE(Feld(1)->Gesperrt);
    EXPECT_TRUE(Feld(1)->Editierbar());
    Eingeben(Feld(1), "30");
    EXPECT_DOUBLE_EQ(laenge.Wert, 0.03);

    ohneMaterial = true;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_FALSE(Feld(1)->Editierbar());

    // A record locked by its own state stays locked whatever the builder does.
    laenge.Status = 1;
    ohneMaterial = false;
    P_SeiteAktualisieren(false, nullptr);
    EXPECT_TRUE(Feld(1)->Gesperrt);
    EXPECT_FALSE(Feld(1)->Editierbar());
}

TEST_F(WertFeld, AUnitByteOutsideOneToThreeReadsAsOneAndIsRepaired) {
    // Unit 0 is outside the range and is treated as 1, the metre, so 0.125 is shown unscaled. The
    // record is corrected while the page is built, without an edit.
    laenge.Einheit = 0;
    ZahlSeite();
    EXPECT_EQ(Feld(1)->Text(), "0,125");
    EXPECT_EQ(Feld(1)->Einh->Caption(), "m");
    EXPECT_EQ(laenge.Einheit, 1);
}

TEST_F(WertFeld, SwitchingTheUnitChangesBothRecordsAndRebuilds) {
    // The second record starts with unit 1 and the first with 3, so finding 2 in both proves that
    // each was written.
    TRealWert zweiter{'R', 0, 2, 1, 1};
    Zeigen([&, this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_ZahlFeld2(f, zeile, 20, "N.R.E", "L", &laenge, &zweiter, 0, 9, 0, 9, {}, {}, {}, {}, {}, "", "", 0,
                    "", true, {}, 1);
    });
    P_EinheitVarianteSetzen(*Feld(1), 2);
    EXPECT_EQ(laenge.Einheit, 2);
    EXPECT_EQ(zweiter.Einheit, 2);
    EXPECT_EQ(Feld(1)->Text(), "12,5");
    EXPECT_EQ(Feld(1)->Einh->Caption(), "cm");
    EXPECT_TRUE(f_EinheitWechselbar(*Feld(1)));
    Feld(1)->Einheitsgruppe = 13;
    EXPECT_FALSE(f_EinheitWechselbar(*Feld(1)));
}

// ---- selection, check and text fields ------------------------------------------------

class AuswahlFeld : public WertSeitenTest {
  protected:
    // Picks a list entry by its source line. The first part of such a line is the number stored in
    // Nr, the seventh the text: "5;K;00;;;;Gas;;" gives 5 and Gas. The line has to match an entry
    // of the list, as the index goes straight on to Eintrag.
    TzqMultiEditItem* Eintrag(TMV* feld, const std::string& zeile) {
        const int i = P_EintragAusZeile(feld->Eintraege(), zeile, -1);
        return feld->Eintraege().Eintrag(i);
    }
};

TEST_F(AuswahlFeld, ChoosingAnEntryCommitsAndAlwaysRunsTheCallback) {
    TAuswahl art{'A', 0, 2, "Alt"};
    Zeigen([&, this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_AuswahlFeldEinfach(
            f, zeile, 20, "N.X", "Art", &art, {}, [this] { log.push_back("rueckruf"); }, {}, false, {}, "",
            "", 0, "", true, {}, 1);
    });
    TMV* feld = Feld(1);
    log.clear();
    feld->AuswahlUebernehmen(Eintrag(feld, "5;K;00;;;;Gas;;"));
    EXPECT_EQ(art.Nr, 5);
    EXPECT_EQ(art.Text, "Gas");
    EXPECT_EQ(AlterWert.Zahl, 2);
    EXPECT_EQ(NeuerWert.Zahl, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"geaendert", "rueckruf", "neuaufbau"}));
    EXPECT_FALSE(ListenUebernahme);

    // The same entry again, and "other", which keeps the free text.
    log.clear();
    // The number stays 5, so nothing is marked as changed, but the callback and the rebuild still
    // run; a number field would stay silent here.
    Feld(1)->AuswahlUebernehmen(Eintrag(Feld(1), "5;K;00;;;;Gas;;"));
    EXPECT_EQ(log, (std::vector<std::string>{"rueckruf", "neuaufbau"}));
    art.Text = "Eigenes";
    P_SeiteAktualisieren(false, nullptr);
    Feld(1)->AuswahlUebernehmen(Eintrag(Feld(1), "0;;00;Aw_And;;;Andere;;"));
    EXPECT_EQ(art.Nr, 0);
    EXPECT_EQ(art.Text, "Eigenes");
}

TEST_F(AuswahlFeld, ADateFieldCommitsWithoutRebuildAndKeepsFullStops) {
    TAuswahl datum{'D', 0, 0, ""};
    Zeigen([&](TzqForm* f) {
        std::int32_t zeile = 36;
        P_DatumsFeld(f, zeile, 20, "N.X", "Datum", &datum, {}, {}, {}, false, {}, "", "", 0, "", true, {}, 1);
    });
    for (const char* eingabe : {"1-2-2010", "1/2/2010", "1,2\\2010"}) {
        SCOPED_TRACE(eingabe);
        Eingeben(Feld(1), eingabe);
        EXPECT_EQ(datum.Text, "1.2.2010");
    }
    log.clear();
    // The inputs above have already marked the project as changed; clearing the flag makes the
    // choice below a first change again.
    Geaendert = false;
    Feld(1)->AuswahlUebernehmen(Eintrag(Feld(1), "7;;00;;;;3.4.2011;;"));
    EXPECT_EQ(datum.Text, "3.4.2011");
    EXPECT_EQ(log, (std::vector<std::string>{"geaendert"}));

    // Only a date or nothing: other text is refused with a sound and the field shows the
    // date it held.
    std::vector<int> toene;
    FormDienste().Ton = [&](int t) { toene.push_back(t); };
    // A valid date with text behind it, a day the calendar does not have, and a word: each is
    // refused as a whole, not cut down to a usable part.
    for (const char* eingabe : {"16.12.2026abc", "31.2.2026", "heute"}) {
        SCOPED_TRACE(eingabe);
        Eingeben(Feld(1), eingabe);
        EXPECT_EQ(datum.Text, "3.4.2011");
        EXPECT_EQ(Feld(1)->Text(), "3.4.2011");
    }
    EXPECT_EQ(toene, std::vector<int>(3, 1));
    Eingeben(Feld(1), "");
    EXPECT_EQ(datum.Text, "");
}

TEST_F(AuswahlFeld, ACheckFieldCommitsOnTheClickAndLeavingItCommitsNothingMore) {
    // The check value is 1 for off and 2 for on. The text list has one part per state, divided by
    // the tilde, and the piece before the bar is what the field shows.
    TCheckWert haken{'C', 0, 1};
    Zeigen([&, this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_CheckFeld(
            f, zeile, 20, "N.C", "Haken", &haken, {}, [this] { log.push_back("rueckruf"); }, {}, {}, "", "",
            0, "Aus|aus lassen~An|einschalten", true, 1);
    });
    EXPECT_EQ(Feld(1)->Text(), "Aus");
    ASSERT_NE(Feld(1)->CheckBox(), nullptr);
    std::vector<int> toene;
    FormDienste().Ton = [&](int t) { toene.push_back(t); };
    log.clear();
    // Changing the box commits at once. Leaving the field later finds the record already at 2, so
    // no reaction runs twice.
    Feld(1)->CheckBox()->SetChecked(true);
    EXPECT_EQ(haken.Wert, 2);
    EXPECT_EQ(AlterWert.Zahl, 1);
    EXPECT_EQ(NeuerWert.Zahl, 2);
    EXPECT_EQ(toene, std::vector<int>{2});
    EXPECT_EQ(log, (std::vector<std::string>{"geaendert", "rueckruf", "neuaufbau"}));
    EXPECT_EQ(Feld(1)->Text(), "An");
    log.clear();
    P_FeldUebernehmen(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(AuswahlFeld, TextFieldsCompareExactlyAndKeepWhatWasTyped) {
    TString name{'S', 0, "Meier"};
    Zeigen([&, this](TzqForm* f) {
        std::int32_t zeile = 36;
        P_TextFeld(
            f, zeile, 20, "N.X", "Name", &name, {}, [this] { log.push_back("rueckruf"); }, {}, {}, "", "", 0,
            true, 1);
    });
    log.clear();
    Eingeben(Feld(1), "Meier");
    EXPECT_TRUE(log.empty());
    // In a builder's caption the bar divides name and hint, but in typed text it is an ordinary
    // character and has to survive.
    Eingeben(Feld(1), "M\xFCller|Schulze");
    EXPECT_EQ(name.Text, "M\xFCller|Schulze");
    EXPECT_EQ(log.front(), "geaendert");
}

TEST_F(AuswahlFeld, FieldsAreFoundByRecordAndByTheirControls) {
    TString a{'S', 0, "a"}, b{'S', 0, "b"};
    Zeigen([&](TzqForm* f) {
        std::int32_t zeile = 36;
        P_TextFeld(f, zeile, 20, "N.X", "A", &a, {}, {}, {}, {}, "", "", 0, true, 1);
        P_TextFeld(f, zeile, 20, "N.X", "B", &b, {}, {}, {}, {}, "", "", 0, true, 2);
        // The same record a second time: the search by record returns the first field that shows
        // it, Feld(1).
        P_TextFeld(f, zeile, 20, "N.X", "A2", &a, {}, {}, {}, {}, "", "", 0, true, 3);
    });
    EXPECT_EQ(f_FeldZuDaten(&b), Feld(2));
    EXPECT_EQ(f_FeldZuDaten(&a), Feld(1));
    EXPECT_EQ(f_FeldZuDaten(nullptr), nullptr);
    EXPECT_EQ(f_FeldVonKomponente(Feld(2)->TextPanel()), Feld(2));
    EXPECT_EQ(f_FeldVonKomponente(form), nullptr);
}

TEST_F(AuswahlFeld, TheCurrentAddressIsTheOneWhoseLineTheFieldShows) {
    Zeigen([](TzqForm* f) {
        std::int32_t zeile = 36;
        // The address number follows from which record of EDaten the current field shows, so the
        // fields are bound directly to address entries. Field 1 shows a line of address 3, field 2
        // one of address 2, and the answer changes with the focus.
        P_TextFeld(f, zeile, 20, "N.X", "Ort", &EDaten->AdrE.SubAdresse[3].Item[7], {}, {}, {}, {}, "", "", 0,
                   true, 1);
        P_TextFeld(f, zeile, 20, "N.X", "Name", &EDaten->AdrE.SubAdresse[2].Item[1], {}, {}, {}, {}, "", "",
                   0, true, 2);
    });
    EXPECT_EQ(f_AktuelleAdresse(), 3);
    // Item[7] does not count as the head of an address, Item[1] does, hence -1 here and 2 after
    // the focus moves.
    EXPECT_EQ(f_AktuelleAdresseKopf(), -1);
    P_FeldFokussieren(form, Feld(2));
    EXPECT_EQ(f_AktuelleAdresse(), 2);
    EXPECT_EQ(f_AktuelleAdresseKopf(), 2);
}

} // namespace
} // namespace ofenix::testing

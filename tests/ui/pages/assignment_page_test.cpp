// The element assignment page beside the appliance list: its check grid read from the
// focused record, the write-back of a ticked or unticked element, the assign-all button and
// the refusal to leave a record without any element.
#include "ui/pages/assignment_page.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "model/element_assignment.h"
#include "model/project_record.h"
#include "tests/ui/pages/pages_fixture.h"
#include "ui/pages/heat_generator_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ofenix::testing {
namespace {

class Zuordnung : public EingabeSeitenTest {
  protected:
    void SetUp() override {
        EingabeSeitenTest::SetUp();
        P_WaermeerzeugerSeitenRegistrieren();
        P_ZuordnungsSeiteRegistrieren();
        Tabelle();
        MeldungenAktiv = true;
        P_MeldungZuruecksetzen();
    }
    void TearDown() override {
        P_E2BHakenZuruecksetzen();
        P_MeldungZuruecksetzen();
        EingabeSeitenTest::TearDown();
    }

    // Four appliances on one level; the records hold the element strings given, each its
    // data marked by its type text.
    static void Geraete(const std::vector<std::string>& saetze) {
        EDaten->KonzepE.AnzWiE[1].Nr = 200 + 4;
        TE2B& z = EDaten->E2B;
        z.WerzEN = static_cast<std::int32_t>(saetze.size());
        for (std::size_t i = 0; i < saetze.size(); ++i) {
            z.WerzES[static_cast<long>(i) + 1].Text = saetze[i];
            EDaten->WerzE[static_cast<long>(i) + 1].Typ.Text = "Satz " + std::to_string(i + 1);
        }
    }

    // The appliance list with record r focused, then the assignment page beside it.
    void Oeffnen(int r) {
        Zeigen(57);
        TMV* feld = FeldZu(liste, &EDaten->E2B.WerzES[r]);
        ASSERT_NE(feld, nullptr);
        P_FeldFokussieren(liste, feld);
        Zeigen(158);
        ASSERT_EQ(f_AktuellerE2BSatz(), r);
    }

    // The values of the check boxes of the grid, in order.
    std::vector<int> Haken() const {
        std::vector<int> werte;
        for (TMV* feld : Felder(daten4))
            if (feld->Feldart() == 'C') werte.push_back(static_cast<int>(feld->Wert()));
        return werte;
    }

    // Ticks or unticks the k-th check box of the grid as the user does.
    bool Ankreuzen(int k, bool an) const {
        int n = 0;
        for (TMV* feld : Felder(daten4))
            if (feld->Feldart() == 'C' && ++n == k) {
                feld->Betreten();
                feld->CheckBox()->SetChecked(an);
                return true;
            }
        return false;
    }

    static std::vector<std::string> Saetze() {
        std::vector<std::string> t;
        for (int i = 1; i <= EDaten->E2B.WerzEN; ++i)
            t.push_back(EDaten->E2B.WerzES[i].Text + ":" + EDaten->WerzE[i].Typ.Text);
        return t;
    }
};

TEST_F(Zuordnung, TheGridShowsWhichElementsUseTheFocusedRecord) {
    Geraete({"34", "12"});
    Oeffnen(2);
    EXPECT_EQ(daten4->Caption(), " " + f_TextMehrzahl(Tst[2365]));
    EXPECT_EQ(Haken(), (std::vector<int>{2, 2, 1, 1}));
    for (const char* code : {"1", "2", "3", "4"})
        EXPECT_EQ(Texte(daten4, code), 1) << code;
    // Two elements share the record: the text for several, and the record's own text.
    EXPECT_TRUE(TextMit(daten4, f_MeldungsText(40720)));
    std::string satz;
    P_WerzSatzText(2, satz);
    EXPECT_TRUE(TextMit(daten4, satz.substr(0, satz.find('\r'))));
    EXPECT_NE(Knopf(daten4, "SB_E2BZuord"), nullptr);
    EXPECT_NE(Knopf(daten4, "SB_Info"), nullptr);
}

TEST_F(Zuordnung, ATickedElementMovesIntoTheFocusedRecord) {
    Geraete({"34", "12"});
    Oeffnen(2);
    ASSERT_TRUE(Ankreuzen(3, true));
    // Record "12" takes 3 and keeps its data; 4 stays alone with the other data, and the
    // record ending in the higher element stays first.
    EXPECT_EQ(Saetze(), (std::vector<std::string>{"4:Satz 1", "123:Satz 2"}));
    EXPECT_EQ(f_AktuellerE2BSatz(), 2) << "the focus follows the changed record";
    EXPECT_EQ(Haken(), (std::vector<int>{2, 2, 2, 1}));
    EXPECT_TRUE(Geaendert);
    EXPECT_EQ(ErgebnisseGueltig, 0) << "the list's change reaction withdrew the results";

    // Taking 1 out gives it a record of its own with a copy of the focused record's data.
    ASSERT_TRUE(Ankreuzen(1, false));
    EXPECT_EQ(Saetze(), (std::vector<std::string>{"4:Satz 1", "23:Satz 2", "1:Satz 2"}));
    EXPECT_EQ(Haken(), (std::vector<int>{1, 2, 2, 1}));
}

TEST_F(Zuordnung, UntickingTheLastElementOfARecordIsRefused) {
    Geraete({"34", "2", "1"});
    Oeffnen(3);
    ASSERT_TRUE(Ankreuzen(1, false));
    EXPECT_EQ(Saetze(), (std::vector<std::string>{"34:Satz 1", "2:Satz 2", "1:Satz 3"}));
    EXPECT_TRUE(MeldRec.Vorbereitet);
    EXPECT_EQ(MeldRec.Text, f_MeldungsText(40721));
    EXPECT_EQ(Haken(), (std::vector<int>{2, 1, 1, 1})) << "the page shows the record as it stayed";
}

TEST_F(Zuordnung, AssignAllTakesEveryElementIntoTheFocusedRecord) {
    Geraete({"34", "12"});
    Oeffnen(2);
    TDatSB* knopf = Knopf(daten4, "SB_E2BZuord");
    ASSERT_NE(knopf, nullptr);
    knopf->Click();
    EXPECT_EQ(Saetze(), (std::vector<std::string>{"1234:Satz 2"}));
    EXPECT_EQ(Haken(), (std::vector<int>{2, 2, 2, 2}));
    // All elements in the record: nothing left to assign.
    EXPECT_EQ(Knopf(daten4, "SB_E2BZuord"), nullptr);
    EXPECT_TRUE(TextMit(daten4, f_MeldungsText(40720)));
}

TEST_F(Zuordnung, OneElementLeavesNothingToAssign) {
    EDaten->KonzepE.AnzWiE[1].Nr = 201;
    EDaten->E2B.WerzEN = 1;
    EDaten->E2B.WerzES[1].Text = "1";
    Oeffnen(1);
    EXPECT_TRUE(Haken().empty());
    EXPECT_EQ(Texte(daten4, f_TextEinzahl(Tst[138])), 1);
    EXPECT_EQ(Knopf(daten4, "SB_E2BZuord"), nullptr);
}

// A number typed into a record field that takes every element of other records would drop
// those records with their data: the program asks first, naming them by their elements as
// their fields show them. No gives the field its
// old elements back and keeps every record; yes lets them go. A number that leaves every
// other record an element of its own asks nothing.
TEST_F(Zuordnung, ARecordFieldAsksBeforeATypedNumberDropsAnotherRecord) {
    struct Fall {
        const char* name;
        std::vector<std::string> vorher;
        int satz;
        const char* eingabe;
        bool antwort;
        std::vector<std::string> nachher, fragen;
    };
    const Fall faelle[] = {
        {"no keeps the record", {"4", "3", "12"}, 3, "123", false, {"4:Satz 1", "3:Satz 2", "12:Satz 3"}, {"3"}},
        {"yes lets it go", {"4", "3", "12"}, 3, "123", true, {"4:Satz 1", "123:Satz 3"}, {"3"}},
        {"two records at once", {"4", "3", "12"}, 3, "1234", false, {"4:Satz 1", "3:Satz 2", "12:Satz 3"}, {"4, 3"}},
        {"the other record keeps an element", {"234", "1"}, 2, "12", false, {"34:Satz 1", "12:Satz 2"}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Geraete(f.vorher);
        std::vector<std::string> fragen;
        CommonServices().MeldungZeigen = [&fragen, &f](const TMeldLayout& l) {
            // The window breaks the text into lines.
            std::string text = l.Text;
            for (std::size_t i; (i = text.find("\r\n")) != std::string::npos;)
                text.erase(i, 2);
            fragen.push_back(text);
            return f.antwort;
        };
        Zeigen(57);
        ASSERT_TRUE(Eingeben(liste, &EDaten->E2B.WerzES[f.satz], f.eingabe));
        EXPECT_EQ(Saetze(), f.nachher);
        ASSERT_EQ(fragen.size(), f.fragen.size());
        for (std::size_t i = 0; i < fragen.size(); ++i)
            EXPECT_EQ(fragen[i], "Datens\xE4tze, die dabei alle Elemente abgeben, werden mit ihren Daten "
                                 "gel\xF6scht: Nr. " + f.fragen[i] + ". Trotzdem \xFC" "bernehmen?");
    }
}

TEST_F(Zuordnung, ARecordFieldSaysWhichTypedCharactersNameNoElement) {
    // Four appliances: "A" would be the tenth, "X" is none at all.
    struct Fall {
        const char* eingabe;
        std::vector<std::string> nachher;
        const char* fremd;
    };
    const Fall faelle[] = {
        {"ABC", {"4:Satz 1", "3:Satz 2", "12:Satz 3"}, "ABC"},
        {"1X2X", {"4:Satz 1", "3:Satz 2", "12:Satz 3"}, "X"},
        {"2 1", {"4:Satz 1", "3:Satz 2", "12:Satz 3"}, nullptr},
        // A range or a list as one would write it elsewhere.
        {"1-2", {"4:Satz 1", "3:Satz 2", "12:Satz 3"}, "-"},
        {"1,2", {"4:Satz 1", "3:Satz 2", "12:Satz 3"}, ","},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        Geraete({"4", "3", "12"});
        std::vector<std::string> meldungen;
        CommonServices().MeldungZeigen = [&meldungen](const TMeldLayout& l) {
            meldungen.push_back(l.Text);
            return true;
        };
        Zeigen(57);
        ASSERT_TRUE(Eingeben(liste, &EDaten->E2B.WerzES[3], f.eingabe));
        EXPECT_EQ(Saetze(), f.nachher);
        if (!f.fremd) {
            EXPECT_TRUE(meldungen.empty());
            continue;
        }
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].substr(0, meldungen[0].find(' ')), std::string("\x84") + f.fremd + "\x93");
        // And how the numbers are written instead.
        EXPECT_NE(meldungen[0].find("\x84" "1234\x93"), std::string::npos) << meldungen[0];
    }
}

TEST_F(Zuordnung, HintAndRecordTextsOfTheListPages) {
    EXPECT_EQ(f_E2BHinweisText(57, 1), f_MeldungsText(40721));
    EXPECT_EQ(f_E2BHinweisText(105, 2), f_MeldungsText(40782));
    EXPECT_EQ(f_E2BHinweisText(46, 0), f_MeldungsText(40710));
    EXPECT_NE(f_E2BHinweisText(94, 2), "");
    EXPECT_EQ(f_E2BHinweisText(58, 0), "");
    EXPECT_EQ(f_E2BElementText(78, 1), "");
    EXPECT_EQ(f_E2BElementText(58, 1), "");
}

} // namespace
} // namespace ofenix::testing

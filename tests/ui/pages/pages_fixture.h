// Fixture of the input-page tests: the program folder holds the texts, selection lists,
// messages, heat-generator catalogue, altitude list and picture archives the build made; the real value
// fields, layout kit, selection lists and page display are installed on the eight page
// windows; the page table is built with the pages' registrations; the project is a new
// project. Results count as current until a page discards them.
#pragma once

#include "calc/calc_state.h"
#include "common/common_services.h"
#include "common/data_files.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/text_table.h"
#include "model/common_data.h"
#include "model/file_services.h"
#include "model/model_services.h"
#include "model/new_project.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "tests/ui/framework/framework_fixture.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_items.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_controls.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_history.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/page_windows.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/value_services.h"
#include "ui/pages/page_services.h"
#include "ui/pages/state_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ofenix::testing {

class EingabeSeitenTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        for (const char* name :
             {"ofe_LNG.TX$", "ofe_DLK.TX$", "ofe_MLD.TX$", "ofe_AWL.TX$", "ofe_INI.ofp", "ofe_WRZ.TX$",
              "ofe_WRZ.IDX", "ofe_PIC.bms", "ofe_JPG.idx", "ofe_JPG.jps", "ofe_GDH10.TX$"})
            ASSERT_TRUE(rtl::CopyFile(std::string(MIVO_SUITE_DIR) + "/" + name, prog + "/" + name, false))
                << name;
        ASSERT_TRUE(f_TextTabelleLaden());
        ASSERT_TRUE(f_SprachListeLaden(f_ProgrammPfad("ofe_MLD.TX$"), &MeldungsListe, true));
        ASSERT_TRUE(f_KatalogLaden());
        ASSERT_TRUE(f_DatenDateiOeffnen(4));
        ASSERT_TRUE(P_BitmapArchivLaden(prog));
        P_AuswahlListenInstallieren();
        P_WertFelderInstallieren();
        P_AuswahlFelderInstallieren();
        P_LayoutDiensteInstallieren();
        P_SeitenverwaltungInstallieren();
        InteraktiverModus = true;

        P_CommonDataVorgaben();
        P_NeuesProjekt();
        Geaendert = false;
        SitzungAktuell = true;
        ErgebnisseGueltig = 1;
        LvbErgebnisStatus.fill(1);

        liste = new TE2BForm(vcl::Application);
        daten0 = new TDat0Form(vcl::Application);
        daten1 = new TDat1Form(vcl::Application);
        daten2 = new TDat2Form(vcl::Application);
        daten4 = new TDat4Form(vcl::Application);
    }

    void TearDown() override {
        // Messages a test captured must not reach its gone capture while the windows close.
        MeldungenAktiv = false;
        vcl::testing::DestroyAllForms();
        P_EingabeSeitenZuruecksetzen();
        AenderungMelden = true;
        AktWerzNr = 1;
        MeldungenAktiv = false;
        FrameworkTest::TearDown();
    }

    // Builds the page table with the pages the test registers.
    static void Tabelle() { P_SeitenTabelleAufbauen(true); }

    static void Zeigen(int seite) { P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1); }

    // The used fields of a window.
    static std::vector<TMV*> Felder(const TzqForm* form) {
        std::vector<TMV*> felder;
        for (int i = 1; i <= form->Felder.Benutzt; ++i)
            felder.push_back(form->Felder[i]);
        return felder;
    }

    // The used field bound to the record, or the summary row standing for it; nullptr for
    // none.
    static TMV* FeldZu(const TzqForm* form, const TWertRef& daten) {
        for (TMV* feld : Felder(form))
            if (feld->Daten == daten || (feld->Feldart() == 'F' && feld->SeitenDaten == daten)) return feld;
        return nullptr;
    }

    // The flue-gas values of the record entered by hand: none of them is derived.
    static void VonHand(TWerzE& w) {
        for (int s = 1; s <= 2; ++s)
            for (TRealWert* r : {&w.QN[s], &w.QF[s], &w.Eta[s], &w.Co2W[s], &w.O2W[s], &w.mW[s], &w.VW[s],
                                 &w.TW[s], &w.PW[s], &w.PWG[s], &w.HGV[s]})
                r->Status = 0;
    }

    // Types the text into the field bound to the record as the user does, then leaves the
    // field; a missing field fails the test and gives false.
    static bool Eingeben(TzqForm* form, const TWertRef& daten, const std::string& text) {
        TMV* feld = FeldZu(form, daten);
        if (!feld || !feld->Edit()) {
            ADD_FAILURE() << "no field to type into";
            return false;
        }
        P_FeldFokussieren(form, feld);
        feld->Edit()->SetText(text);
        P_FeldUebernehmen(true);
        return true;
    }

    // The shown small button with that picture; nullptr for none.
    static TDatSB* Knopf(const TzqForm* form, const std::string& bild) {
        for (int i = 1; i <= form->Knoepfe.Benutzt; ++i)
            if (form->Knoepfe[i]->Visible() && rtl::AnsiSameText(form->Knoepfe[i]->Bildname, bild))
                return form->Knoepfe[i];
        return nullptr;
    }

    // How many shown text labels have exactly this caption, and whether one holds the part.
    static int Texte(const TzqForm* form, const std::string& text) {
        int anzahl = 0;
        for (int i = 1; i <= form->Texte.Benutzt; ++i)
            if (form->Texte[i]->Visible() && form->Texte[i]->Caption() == text) ++anzahl;
        return anzahl;
    }
    static bool TextMit(const TzqForm* form, const std::string& teil) {
        for (int i = 1; i <= form->Texte.Benutzt; ++i)
            if (form->Texte[i]->Visible() && form->Texte[i]->Caption().find(teil) != std::string::npos)
                return true;
        return false;
    }

    // The shown picture panel whose hint holds the text; nullptr for none.
    static TDatPanel* Bild(const TzqForm* form, const std::string& hinweis) {
        for (int i = 1; i <= form->Panels.Benutzt; ++i)
            if (form->Panels[i]->Visible() && form->Panels[i]->Hint().find(hinweis) != std::string::npos)
                return form->Panels[i];
        return nullptr;
    }

    // Chooses the entry of that number from the field's list, as the user does in the focused
    // field.
    static bool Waehlen(TzqForm* form, const TWertRef& daten, double x) {
        TMV* feld = FeldZu(form, daten);
        if (!feld) return false;
        feld->Betreten();
        feld->Eintraege().Leeren();
        P_AuswahlAktualisieren(*feld, true);
        const int i = feld->Eintraege().IndexVonWert(true, x);
        if (i < 0) return false;
        TzqMultiEditItem* eintrag = feld->Eintraege().Eintrag(i);
        feld->AuswahlMarkiert(eintrag);
        feld->AuswahlUebernehmen(eintrag);
        return true;
    }

    // The numbers a field's list offers.
    static std::vector<double> Angebot(TMV* feld) {
        feld->Eintraege().Leeren();
        P_AuswahlAktualisieren(*feld, true);
        std::vector<double> werte;
        for (int i = 0; i < feld->Eintraege().Count(); ++i)
            werte.push_back(feld->Eintraege().Eintrag(i)->Wert);
        return werte;
    }

    // The CR LF lines of a file; none when it is missing.
    static std::vector<std::string> DateiZeilen(const std::string& datei) {
        const std::string text = Read(datei);
        std::vector<std::string> zeilen;
        for (std::size_t a = 0; a < text.size();) {
            std::size_t e = text.find("\r\n", a);
            if (e == std::string::npos) e = text.size();
            zeilen.push_back(text.substr(a, e - a));
            a = e + 2;
        }
        return zeilen;
    }

    // Results are current again, as after a calculation.
    static void Berechnet() {
        ErgebnisseGueltig = 1;
        LvbErgebnisStatus.fill(1);
    }
    static bool AlleVerworfen() {
        for (const auto s : LvbErgebnisStatus)
            if (s != 0) return false;
        return ErgebnisseGueltig == 0;
    }

    TE2BForm* liste = nullptr;
    TDat0Form* daten0 = nullptr;
    TDat1Form* daten1 = nullptr;
    TDat2Form* daten2 = nullptr;
    TDat4Form* daten4 = nullptr;
};

// Where the text of a control ends, from its window's left edge.
inline int TextEnde(const vcl::TControl* c, const std::string& text, const vcl::TFont& schrift, TzqForm* form) {
    int x = c->Left();
    for (const vcl::TControl* p = c->Parent(); p && p != form; p = p->Parent()) x += p->Left();
    vcl::TCanvas& canvas = form->Canvas();
    canvas.Font().Assign(schrift);
    return x + canvas.TextWidth(text);
}

// The shown texts (each on one line) and unit labels of the window end inside it; gives how
// many texts it shows.
inline int TexteImFenster(TzqForm* form) {
    const int rand = form->ClientWidth();
    int texte = 0;
    for (int i = 1; i <= form->Texte.Benutzt; ++i) {
        const auto* l = form->Texte[i];
        if (!l->Visible() || l->Caption().empty()) continue;
        ++texte;
        EXPECT_LE(TextEnde(l, l->Caption(), l->Font(), form), rand) << l->Caption();
        // A text too long for the room right of it is broken into lines: a heading then
        // spills below its band.
        EXPECT_EQ(l->Caption().find('\n'), std::string::npos) << l->Caption();
    }
    for (int i = 1; i <= form->Felder.Benutzt; ++i) {
        TMV* f = form->Felder[i];
        if (!f->FeldSichtbar || !f->EinheitSichtbar || f->Einh->Caption().empty()) continue;
        EXPECT_LE(TextEnde(f->Einh, f->Einh->Caption(), f->Einh->Font(), form), rand) << f->Einh->Caption();
    }
    return texte;
}

// The visible button rows with that glyph; each shows its whole text beside the glyph, or
// the glyph alone.
inline int KnopfzeilenOhneAbgeschnittenenText(TzqForm* form, const std::string& bild) {
    int knoepfe = 0;
    for (int i = 1; i <= form->Felder.Benutzt; ++i) {
        TMV* feld = form->Felder[i];
        if (feld->Feldart() != 'B' || feld->Bild != bild || !feld->FeldSichtbar) continue;
        ++knoepfe;
        vcl::TSpeedButton* knopf = feld->Knopf();
        EXPECT_NE(knopf, nullptr);
        if (!knopf || knopf->Caption().empty()) continue;
        vcl::TCanvas& canvas = form->Canvas();
        canvas.Font().Assign(knopf->Font());
        EXPECT_LE(canvas.TextWidth(knopf->Caption()) + knopf->Glyph().Width(), knopf->Width()) << knopf->Caption();
    }
    return knoepfe;
}

} // namespace ofenix::testing

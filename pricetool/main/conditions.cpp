// The main window's conditions commands: showing and hiding the customer discounts in
// every section of the project, and the price summary of the project.
#include "pricetool/main/article_tables.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/price_summary.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/sysutils.h"

namespace tarifo {

// Takes the section names from the list entries, which count from 0 while the sections count from
// 1, and writes the whole project file. With objektRabattSetzen an empty object discount becomes
// "0".
void TForm1::ProjektdateiNeuSchreiben(bool objektRabattSetzen) {
    for (int k = 1; k <= kAbschnittAnzahl; ++k) {
        TAbschnittSatz& s = Abschnitte[k];
        s.Name = Eintrag(k - 1).substr(0, 254);
        if (objektRabattSetzen && s.ObjektRabatt.empty()) s.ObjektRabatt = "0";
    }
    ProjektdateiSchreiben(ProjektDatei, Abschnitte);
}

// Runs through the sections using Table1 and AktAbschnitt as its own working state. Afterwards
// Table1 is closed or unbound from the section shown, so the caller has to bind a table and load a
// section again.
void TForm1::AlleAbschnitteRechnen(bool rabatte) {
    // Table1 holds one section's table after the other; none of them is shown.
    AbschnittGeladen = false;
    for (int k = 1; k <= kAbschnittAnzahl; ++k) {
        // Free sections and those whose table can't be opened are skipped before AktAbschnitt
        // moves.
        if (Abschnitte[k].Name == Platzhalter || !SektionsTabelleOeffnen(Abschnitte[k])) continue;
        AktAbschnitt = k - 1;
        // The discounts go into the rows first, since the calculation that follows is to include
        // them.
        if (rabatte) RabatteAnwenden();
        AbschnittRechnen(Abschnitte[k].ObjektRabatt);
        Table1.Close();
    }
}

// Stores the section shown before anything else, because the run over all sections reuses Table1.
// The view then returns to the first section, whose table is bound before it is loaded.
void TForm1::KonditionEinClick() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    KonditionenAnzeigen = true;
    if (AbschnittGeladen && Table1.Active()) RabatteAnwenden();
    Abschnitte[1].KonditionenAn = true;
    ProjektdateiNeuSchreiben(true);
    AlleAbschnitteRechnen(true);
    TabelleBinden(ArbeitsTabelle(rtl::StrToIntDef(Abschnitte[1].SystemNr, 0),
                                 rtl::StrToIntDef(Abschnitte[1].DnIndex, 0)));
    ListBox1->SetItemIndex(0);
    AbschnittLaden();
    if (DBGrid1->Visible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
    KonditionenSpalteZeigen();
}

void TForm1::KonditionAusClick() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    const bool geladen = AbschnittGeladen && Table1.Active();
    if (geladen) {
        db::TField& rabatt = Table1.FieldByName("A_RABATT");
        // The grid is detached while the cursor runs through all rows; both the normal and the
        // exception path must attach it again.
        Table1.DisableControls();
        try {
            for (Table1.First(); !Table1.Eof(); Table1.Next()) {
                Table1.Edit();
                rabatt.SetAsString(rtl::Format("%8.2f", {Null}));
            }
            Table1.First();
        } catch (...) {
            Table1.EnableControls();
            throw;
        }
        Table1.EnableControls();
    }
    KonditionenAnzeigen = false;
    Abschnitte[1].KonditionenAn = false;
    ProjektdateiNeuSchreiben(false);
    // The section shown has to be calculated here, while Table1 still holds its rows; the next
    // call puts other tables into it.
    if (geladen) AbschnittRechnen(AktSatz().ObjektRabatt);
    AlleAbschnitteRechnen(false);
    TabelleBinden(ArbeitsTabelle(rtl::StrToIntDef(Abschnitte[1].SystemNr, 0),
                                 rtl::StrToIntDef(Abschnitte[1].DnIndex, 0)));
    ListBox1->SetItemIndex(0);
    // Loading writes the zero discount into every row while the conditions are hidden.
    AbschnittLaden();
    if (DBGrid1->Visible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
    KonditionenSpalteZeigen();
}

void TForm1::ProjektPreisBerechnen() {
    if (!ProjektOffen) return;
    TForm23* f23 = Form23();
    if (!f23) return;
    f23->Label1->SetCaption(ProjektDatei);
    f23->ShowModal();
}

} // namespace tarifo

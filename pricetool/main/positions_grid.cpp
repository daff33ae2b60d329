// The main window's article grid: the input rules of an edited row, the section totals
// and their labels, clearing the quantities, and the information command.
#include "pricetool/config/chimney_builder.h"
#include "pricetool/main/discount_groups.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/section_totals.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

namespace tarifo {

void TForm1::AbschnittRechnen(const std::string& objektRabatt) {
    if (!Table1.Active()) return;
    // An empty table (a list without entries) has no row to check, only totals of 0.
    const bool ohneZeilen = Table1.Eof() && Table1.Bof();
    int artId = 0;
    if (!ohneZeilen && !rtl::TryStrToInt(Table1.FieldByName("ARTID").AsString(), artId)) {
        // A row without an article, as the grid appends one behind the last: dropped by
        // opening the table again.
        Table1.Edit();
        Table1.FieldByName("ANZAHL").Clear();
        Table1.Close();
        Table1.Open();
        GridAnzeigen();
        MeldungWarnung(msgTabellenende);
        return;
    }
    const std::string& system = AktSatz().SystemNr;
    const bool gewichtZaehlt = system != "13" && system != "14" && system != "15";

    const std::string anzahlText = Table1.FieldByName("ANZAHL").AsString().substr(0, 8);
    const TAnzahlEingabe anzahl = AnzahlPruefen(anzahlText);
    if (!anzahl.Gueltig) MeldungWarnung(msgKeineZahl + " " + anzahlText);
    std::string position = Table1.FieldByName("POSITION").AsString();
    if (!PositionPruefen(position)) vcl::ShowMessage(Key("Eingabe nur 0 bis 9 und . zulässig!"));

    Table1.DisableControls();
    try {
        if (!ohneZeilen) {
            Table1.Edit();
            Table1.FieldByName("POSITION").SetAsString(position);
            Table1.FieldByName("ANZAHL").SetAsString(anzahl.Text);
            ZeileSuchen(artId);
            // Read anew, unless another copy of the program rewrote the shared working
            // table: then the rows held here are this section's (see AbschnittSichern).
            if (!Table1.FileChangedElsewhere()) {
                Table1.Close();
                Table1.Open();
            }
        }

        TSummenVorgaben v;
        // A section without an object discount (an empty field) has none.
        double objekt = 0;
        if (!rtl::TryStrToFloat(rtl::Trim(objektRabatt), objekt)) objekt = 0;
        v.ObjektFaktor = (100 - objekt) / 100;
        double projektRabatt = 0;
        if (KonditionenAnzeigen &&
            rtl::TryStrToFloat(Abschnitte[1].Rabatt[kObjektRabattGruppe], projektRabatt) && projektRabatt > 0)
            v.Gruppe26Faktor = (100 - projektRabatt) / 100;
        v.GewichtZaehlt = gewichtZaehlt;
        v.LZKG = LZKG;
        v.TvTz = TvTz;
        v.TqTz = TqTz;
        const TAbschnittSummen s = SummenBerechnen(Table1, v);

        const auto betrag = [](double x) { return rtl::Format("%8.2f", {BetragGerundet(x)}); };
        Label20->SetCaption("LZ " + rtl::Trim(betrag(s.LZ)) + " TZ " + rtl::Trim(betrag(s.TZ)));
        Label_LzPr->SetCaption(betrag(s.LZ + s.TZ));
        Label_LzKg->SetCaption(rtl::Trim(betrag(s.Gewicht)));
        Label17->SetCaption(betrag(s.Liste));
        Label3->SetCaption(objektRabatt);
        Label2->SetCaption(betrag(s.Summe));
        Label8->SetCaption(betrag(s.Netto));
        Label12->SetCaption(betrag(s.Laenge));
        SummenZeigen();
        if (!ohneZeilen) ZeileSuchen(artId);
    } catch (...) {
        Table1.EnableControls();
        GridAnzeigen();
        throw;
    }
    Table1.EnableControls();
    GridAnzeigen();
}

void TForm1::SummenZeigen() {
    for (vcl::TLabel* l : {Label2, Label7, Label3, Label6, Label8, Label15})
        l->Hide();
    if (KonditionenAnzeigen) {
        Label2->Show();
        Label7->Show();
    }
    if (Label3->Caption() != NullText())
        for (vcl::TLabel* l : {Label3, Label6, Label8, Label15})
            l->Show();
    for (vcl::TLabel* l : {Label20, Label_LzPr, Label_LzKg})
        l->Show();
}

bool TForm1::ObjektRabattBestaetigt(const std::string& rabatt) {
    double wert = 0;
    if (!rtl::TryStrToFloat(rtl::Trim(rabatt), wert) || wert <= 100) return true;
    return FrageJaNeinAbbrechen(Uebersetzt("#unit1.Plausibel:Objektrabatt#") + " " + rtl::Trim(rabatt) + " %: " +
                                Uebersetzt("#unit1.Plausibel:Über 100 % wird der Nettopreis negativ.#") +
                                "\r\n\r\n" + Uebersetzt("#unit1.Plausibel:Trotzdem übernehmen?#")) == vcl::mrYes;
}

bool TForm1::LaengeBestaetigt(int mm) {
    if (mm <= kLaengeGrenzeMm) return true;
    return FrageJaNeinAbbrechen(Uebersetzt("#unit1.Plausibel:Gesamtlänge#") + " " + rtl::Format("%3.2f", {mm / 1000.0}) +
                                " m: " + Uebersetzt("#unit1.Plausibel:Höher als 50 m wird keines der Systeme gebaut.#") +
                                "\r\n\r\n" + Uebersetzt("#unit1.Plausibel:Trotzdem übernehmen?#")) == vcl::mrYes;
}

void TForm1::NegativeAnzahlFragen() {
    if (!Table1.Active() || (Table1.Eof() && Table1.Bof())) return;
    const std::string text = rtl::Trim(Table1.FieldByName("ANZAHL").AsString());
    double anzahl = 0;
    if (!rtl::TryStrToFloat(text, anzahl) || anzahl >= 0) return;
    if (FrageJaNeinAbbrechen(Uebersetzt("#form1.dbgrid:Anzahl#") + " " + text + ": " +
                             Uebersetzt("#unit1.Plausibel:Eine negative Anzahl mindert die Summe.#") + "\r\n\r\n" +
                             Uebersetzt("#unit1.Plausibel:Trotzdem übernehmen?#")) == vcl::mrYes)
        return;
    Table1.Edit();
    Table1.FieldByName("ANZAHL").Clear();
}

void TForm1::DataSource1UpdateData() {
    // Only a quantity just typed is asked about, not every row the totals pass.
    NegativeAnzahlFragen();
    AbschnittRechnen(AktSatz().ObjektRabatt);
    AktSatz().Gespeichert = false;
}

void TForm1::AnzahlLoeschenClick() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    if (FrageJaNeinAbbrechen(Uebersetzt("#unit1.frageMsg:Wollen Sie wirklich die aktuelle Tabelle#") +
                             "\r\n\r\n" + Uebersetzt("#unit1.frageMsg:auf Null setzen ?#")) != vcl::mrYes)
        return;
    ArbeitstabellenErneuern();
    if (KonditionenAnzeigen) RabatteAnwenden();
    AbschnittRechnen(AktSatz().ObjektRabatt);
}

void TForm1::PosButtonClick() {
    if (!ProjektOffen) return;
    Erst_er();
    for (int n = 1; n <= kAbschnittAnzahl; ++n) {
        // The section number is the place in the list; moving on stores the section.
        if (!IstFrei(AktAbschnitt) && AbschnittGeladen) {
            Table1.Close();
            Table1.DisableControls();
            try {
                Table1.Open();
                int zaehler = 0;
                for (Table1.First(); !Table1.Eof(); Table1.Next()) {
                    Table1.Edit();
                    const bool mitAnzahl = !rtl::Trim(Table1.FieldByName("ANZAHL").AsString()).empty();
                    Table1.FieldByName("POSITION")
                        .SetAsString(mitAnzahl ? rtl::IntToStr(n) + "." + rtl::IntToStr(++zaehler) : "");
                }
            } catch (...) {
                Table1.EnableControls();
                throw;
            }
            Table1.EnableControls();
            Table1.First();
            GridAnzeigen();
        }
        if (n < kAbschnittAnzahl) vor();
    }
    Erst_er();
}

void TForm1::SClick() {
    if (!ProjektOffen) return;
    const std::string text = rtl::AnsiUpperCase(such->Text());
    if (text.size() > 5) {
        vcl::ShowMessage(Uebersetzt("#unit1.showMsg:Bitte nur fünf Stellen eingeben#"));
        return;
    }
    if (!Table1.Active()) return;
    // A quantity typed into the row being edited is taken before the table moves.
    DBGrid1->DatenUebernehmen();
    // An empty text matches no row: the search ends on the last one.
    Table1.First();
    while (!Table1.Eof()) {
        const std::string anfang = rtl::AnsiUpperCase(Table1.FieldByName("BEZEICH_1").AsString().substr(0, 5));
        if (!text.empty() && anfang.find(text) != std::string::npos) break;
        Table1.Next();
    }
    GridAnzeigen();
    if (DBGrid1->Visible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TForm1::BeiFragenClick() {
    MeldungHinweis(Uebersetzt("#unit1.showMsg:Varo Info#"));
}

} // namespace tarifo

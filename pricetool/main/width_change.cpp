// The nominal-width change of a section (`TForm1.DIM_WechselClick`) and the file that
// carries its articles from the old width to the new one.
#include "pricetool/main/width_change.h"

#include "pricetool/config/config_services.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/typed_file.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/binrec.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

#include <algorithm>

namespace tarifo {

namespace {

// Each text takes 81 bytes, a length byte and 80 characters; seven of them make the 567 of
// kDimSatzGroesse.
constexpr std::size_t kTextLaenge = 80;

// Pads on the left only: "80" becomes "080", an empty text "000", and three or more characters
// stay as they are.
std::string Drei(const std::string& weite) {
    std::string w = rtl::Trim(weite);
    while (w.size() < 3)
        w.insert(w.begin(), '0');
    return w;
}

} // namespace

// Text i starts at byte i * 81, so Preis, the seventh, starts at 486. The zero fill leaves unused
// bytes defined.
std::string DimSatzSchreiben(const TDimSatz& s) {
    std::string record(kDimSatzGroesse, '\0');
    const std::string* felder[] = {&s.ArtId, &s.Anzahl, &s.Null, &s.System, &s.AlteWeite, &s.Bezeichnung, &s.Preis};
    for (std::size_t i = 0; i < 7; ++i)
        rtl::WriteShortString(record, i * (kTextLaenge + 1), kTextLaenge, *felder[i]);
    return record;
}

TDimSatz DimSatzLesen(std::string_view record) {
    TDimSatz s;
    // Same order as in DimSatzSchreiben; a difference would swap texts without any error.
    std::string* felder[] = {&s.ArtId, &s.Anzahl, &s.Null, &s.System, &s.AlteWeite, &s.Bezeichnung, &s.Preis};
    for (std::size_t i = 0; i < 7; ++i)
        rtl::ReadShortString(record, i * (kTextLaenge + 1), kTextLaenge, *felder[i]);
    return s;
}

std::vector<TDimSatz> DimLesen(const std::string& datei) {
    return SaetzeLesen<TDimSatz>(datei, kDimSatzGroesse, DimSatzLesen);
}

void DimSchreiben(const std::string& datei, const std::vector<TDimSatz>& saetze) {
    SaetzeSchreiben(datei, saetze, DimSatzSchreiben);
}

// "12080456" in width "100" becomes "12100456". A number of five characters or fewer has no tail
// and yields only the first two characters and the width.
std::string ArtikelInWeite(const std::string& artId, const std::string& weite) {
    if (artId.compare(0, 2, "99") == 0) return artId;
    return artId.substr(0, 2) + Drei(weite) + (artId.size() > 5 ? artId.substr(5, 3) : std::string());
}

void TForm1::DIM_WechselClick() {
    // "999" marks a system without widths, so there is nothing to change to.
    if (!ProjektOffen || LabelNennweite->Caption() == "999") return;
    const auto& zeigen = KonfiguratorDienste().NennweitendialogZeigen;
    if (!zeigen || IstFrei(AktAbschnitt)) return;
    AbschnittSichern();
    TNennweitendialog dialog;
    dialog.Caption = LabelSystem->Caption() + " " + LabelNennweite->Caption() + " mm";
    dialog.System = LabelSystem->Caption();
    // The dialog counts widths from 0 and the section from 1; NennweiteAnwenden adds the 1 back.
    dialog.VorwahlIndex = AktNennweite - 1;
    zeigen(dialog);
    // Up to here the section still has its old width, so a cancelled choice or an empty entry
    // needs no undoing.
    if (dialog.Abbruch || dialog.Index < 0 || dialog.Eintrag.empty()) return;

    ArbeitstabellenErneuern();
    const TAbschnittSatz& satz = AktSatz();
    TDimSatz vorlage;
    vorlage.System = SystemTabelle[AktSystem].Name;
    vorlage.AlteWeite = NennweiteText(AktSystem, AktNennweite);
    std::vector<TDimSatz> saetze;
    TabelleBinden(ArbeitsTabelle(AktSystem, AktNennweite));
    Table1.Open();
    db::TField& artId = Table1.FieldByName("ARTID");
    // Each stored article is looked up on its own: one missing from the old width's table
    // does not lose the articles stored after it.
    for (int i = 1; i <= std::min<int>(satz.PosAnzahl, kPositionenMax); ++i) {
        TDimSatz d = vorlage;
        d.ArtId = satz.ArtId[i];
        d.Anzahl = satz.Anzahl[i];
        // Number and zero price are the fallback: an article not found in the old table is still
        // carried over and appears in the report under its number.
        d.Bezeichnung = satz.ArtId[i];
        d.Preis = rtl::Format("%8.2f", {0.0});
        for (Table1.First(); !Table1.Eof(); Table1.Next())
            if (artId.AsString() == satz.ArtId[i]) {
                d.Bezeichnung = Table1.FieldByName("BEZEICH_1").AsString();
                double preis = 0;
                if (rtl::TryStrToFloat(rtl::Trim(Table1.FieldByName("PREIS").AsString()), preis))
                    d.Preis = rtl::Format("%8.2f", {preis});
                break;
            }
        saetze.push_back(std::move(d));
    }
    Table1.First();
    Table1.Close();
    // The file is written before the width changes. If writing fails, the exception leaves the
    // section in its old width.
    DimSchreiben(ProgrammPfad + kDimDatei, saetze);
    NennweiteAnwenden(dialog);
}

void TForm1::NennweiteAnwenden(const TNennweitendialog& dialog) {
    std::string weite = dialog.Eintrag;
    if (weite.size() == 2) weite = "0" + weite;
    LabelNennweite->SetCaption(weite);
    // Set before ArbeitsTabelle is called, which picks the new table by this number.
    AktNennweite = dialog.Index + 1;
    AbschnittGeladen = false;
    TabelleBinden(ArbeitsTabelle(AktSystem, AktNennweite));
    Table1.Open();
    std::string bericht = msgEsFehlt + "\r\n\r\n";
    bool fehlt = false;
    db::TField& artId = Table1.FieldByName("ARTID");
    db::TField& anzahl = Table1.FieldByName("ANZAHL");
    // Keeps bound controls from following every step of the search; the catch block pairs this
    // call even when reading or posting fails.
    Table1.DisableControls();
    try {
        for (const TDimSatz& d : DimLesen(ProgrammPfad + kDimDatei)) {
            // Quantities are set, not added, so if two stored articles give the same new number,
            // the later one's quantity stands.
            const std::string neu = ArtikelInWeite(d.ArtId, dialog.Eintrag);
            bool gefunden = false;
            for (Table1.First(); !Table1.Eof(); Table1.Next())
                if (artId.AsString() == neu) {
                    Table1.Edit();
                    anzahl.SetAsString(d.Anzahl);
                    Table1.Post();
                    gefunden = true;
                    break;
                }
            // An article the new width lacks does not stop the change; it is collected for one
            // message at the end.
            if (!gefunden) {
                double menge = 0;
                rtl::TryStrToFloat(rtl::Trim(d.Anzahl), menge);
                bericht += rtl::Format("%5.2f", {menge}) + " " + d.Bezeichnung + "\r\n";
                fehlt = true;
            }
        }
        Table1.First();
        Table1.Close();
    } catch (...) {
        Table1.EnableControls();
        throw;
    }
    Table1.EnableControls();
    AbschnittGeladen = true;
    // Stores the quantities just posted under the new width before the section is loaded again
    // from its record.
    AbschnittSichern();
    AbschnittLaden();
    if (fehlt) vcl::ShowMessage(bericht);
    if (DBGrid1->Visible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

} // namespace tarifo

// The main window's article and working tables: renewing them from the price tables,
// showing a section's stored positions in its working table and storing them back.
#include "pricetool/main/article_tables.h"
#include "pricetool/main/discount_groups.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/msg_dlg.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

#include <algorithm>

namespace tarifo {

namespace {

// The number of a discount or quantity text; a text that is no number counts 0.
double ZahlOderNull(const std::string& text) {
    double z = 0;
    return rtl::TryStrToFloat(text, z) ? z : 0;
}

} // namespace

std::string TForm1::Eintrag(int i) const {
    const vcl::TStrings& items = ListBox1->Items();
    return i >= 0 && i < items.Count() ? items.Strings(i) : Platzhalter;
}

void TForm1::SektionsLabelSetzen() {
    LabelAbschnitt->SetCaption(rtl::IntToStr(AktAbschnitt + 1) + "/" +
                               rtl::IntToStr(ListBox1->Items().Count()) + "  " + Eintrag(AktAbschnitt));
}

void TForm1::TabelleBinden(const std::string& name) {
    Table1.Close();
    Table1.SetDatabaseName(ProgrammPfad);
    Table1.SetTableName(name);
}

std::string TForm1::NennweiteText(int system, int nennweite) const {
    if (!TSystemTabelle::InRange(system) || nennweite < 1 || nennweite > 19) return {};
    return SystemTabelle[system].DN[nennweite];
}

bool TForm1::SektionsTabelleOeffnen(const TAbschnittSatz& satz) {
    int s = 0, w = 0;
    if (!rtl::TryStrToInt(satz.SystemNr, s) || !rtl::TryStrToInt(satz.DnIndex, w)) return false;
    TabelleBinden(ArbeitsTabelle(s, w));
    if (!rtl::FileExists(Table1.FileName())) return false;
    Table1.Open();
    return true;
}

void TForm1::ArbeitstabelleErneuern(int system, int nennweite) {
    KopiereDatei(ProgrammPfad + PreisTabelle(system, nennweite),
                 ProgrammPfad + ArbeitsTabelle(system, nennweite));
}

void TForm1::ArbeitstabellenErneuern() {
    if (!ProjektOffen) TabelleBinden(kLeereTabelle);
    Table1.Close();
    const auto erneuern = [this](int s) {
        for (int w = 1; w <= 19; ++w)
            if (SystemTabelle[s].DN[w] != "X") ArbeitstabelleErneuern(s, w);
    };
    if (ProjektOffen) {
        if (TSystemTabelle::InRange(AktSystem)) erneuern(AktSystem);
    } else {
        for (int s = 1; s <= kSystemAnzahl; ++s)
            erneuern(s);
    }
    Table1.Open();
    GridAnzeigen();
}

void TForm1::ZeileSuchen(int artId) {
    db::TField& id = Table1.FieldByName("ARTID");
    for (Table1.First(); !Table1.Eof(); Table1.Next()) {
        int wert = 0;
        if (rtl::TryStrToInt(id.AsString(), wert) && wert == artId) return;
    }
}

void TForm1::ZeileRabattSetzen() {
    if (const int n = ZeilenRabattGruppe(Table1.FieldByName("ARTGRP").AsString()))
        Table1.FieldByName("A_RABATT").SetAsString(Abschnitte[1].Rabatt[n]);
}

void TForm1::RabatteAnwenden() {
    db::TField& gruppe = Table1.FieldByName("ARTGRP");
    db::TField& rabatt = Table1.FieldByName("A_RABATT");
    Table1.First();
    Table1.DisableControls();
    try {
        for (; !Table1.Eof(); Table1.Next()) {
            Table1.Edit();
            if (const int n = ZeilenRabattGruppe(gruppe.AsString()))
                rabatt.SetAsString(Abschnitte[1].Rabatt[n]);
            const double wert = KonditionenAnzeigen ? ZahlOderNull(rabatt.AsString()) : 0;
            rabatt.SetAsString(rtl::Format("%8.2f", {wert}));
        }
        Table1.First();
    } catch (...) {
        Table1.EnableControls();
        throw;
    }
    Table1.EnableControls();
    GridAnzeigen();
}

void TForm1::AbschnittLaden() {
    if (ListBox1->ItemIndex() < 0) ListBox1->SetItemIndex(0);
    AktAbschnitt = std::clamp(ListBox1->ItemIndex(), 0, kAbschnittAnzahl - 1);
    SektionsLabelSetzen();
    AbschnittGeladen = false;
    AktSatz() = AbschnittLesen(ProjektDatei, AktAbschnitt + 1);
    AbschnittStand = AktSatz();
    AbschnittStandDatei = ProjektDatei;
    AbschnittStandNr = AktAbschnitt + 1;
    if (ZurueckgestelltDatei != ProjektDatei) Zurueckgestellt.clear();
    if (const auto z = Zurueckgestellt.find(AktAbschnitt + 1); z != Zurueckgestellt.end()) {
        // This user's version not yet stored over another user's newer one: it is what
        // the grid shows, and the file's record stays foreign to it.
        AktSatz() = z->second.first;
        AbschnittStand = z->second.second;
    }
    TAbschnittSatz& satz = AktSatz();
    if (satz.Name == Platzhalter) {
        DBGrid1->Hide();
        AnzeigeLeeren();
        SystemAnzeigen();
        LabelSystem->SetCaption("");
        LabelNennweite->SetCaption("");
        return;
    }
    AktSystem = rtl::StrToIntDef(rtl::Trim(satz.SystemNr), 0);
    AktNennweite = rtl::StrToIntDef(rtl::Trim(satz.DnIndex), 0);
    const std::string dn = rtl::Trim(NennweiteText(AktSystem, AktNennweite));
    if (dn.empty() || dn == "X") {
        // A project of another price list or a damaged file: this price list has no table
        // for the section. Nothing of it can be shown or typed; its stored positions stay,
        // since the section is not loaded, and the system label says why the grid is empty.
        // Walking the sections (the surcharge total does at every opening of the file
        // menu) passes it without a word.
        DBGrid1->Hide();
        AnzeigeLeeren();
        LabelSystem->SetCaption(Uebersetzt("#form1.label:nicht in der Preisliste#"));
        LabelNennweite->SetCaption("");
        return;
    }
    DBGrid1->Show();
    std::string fehlend;
    Table1.Close();
    ArbeitstabelleErneuern(AktSystem, AktNennweite);
    TabelleBinden(ArbeitsTabelle(AktSystem, AktNennweite));
    Table1.Open();
    Table1.DisableControls();
    try {
        SystemAnzeigen();
        db::TField& artId = Table1.FieldByName("ARTID");
        db::TField& rabatt = Table1.FieldByName("A_RABATT");
        db::TField& anzahl = Table1.FieldByName("ANZAHL");
        db::TField& position = Table1.FieldByName("POSITION");
        // A damaged count must not reach past the 50 slots.
        const int slots = std::clamp<int>(satz.PosAnzahl, 0, kPositionenMax);
        std::vector<bool> gefunden(static_cast<std::size_t>(slots) + 1, false);
        for (Table1.First(); !Table1.Eof(); Table1.Next()) {
            Table1.Edit();
            ZeileRabattSetzen();
            const double wert = KonditionenAnzeigen ? ZahlOderNull(rabatt.AsString()) : Null;
            rabatt.SetAsString(rtl::Format("%8.2f", {wert}));
            const std::string id = artId.AsString();
            for (int i = 1; i <= slots; ++i)
                if (satz.ArtId[i] == id) {
                    anzahl.SetAsString(satz.Anzahl[i]);
                    position.SetAsString(satz.Position[i]);
                    gefunden[static_cast<std::size_t>(i)] = true;
                }
        }
        Table1.Close();
        // An article the price list no longer has cannot be shown, and storing the section
        // drops it (opening a project stores at once): the user hears of it, not the customer.
        for (int i = 1; i <= slots; ++i)
            if (!gefunden[static_cast<std::size_t>(i)] && !rtl::Trim(satz.ArtId[i]).empty())
                fehlend += "\n" + Uebersetzt("#unit1.AbschnittLaden:Artikel#") + " " + rtl::Trim(satz.ArtId[i]) + ", " +
                           Uebersetzt("#form1.dbgrid:Anzahl#") + " " + rtl::Trim(satz.Anzahl[i]) +
                           (rtl::Trim(satz.Position[i]).empty() ? std::string()
                                                                : ", " + Uebersetzt("#form1.dbgrid:Position#") + " " +
                                                                      rtl::Trim(satz.Position[i]));
    } catch (...) {
        Table1.EnableControls();
        throw;
    }
    Table1.EnableControls();
    Table1.Open();
    Table1.First();
    AbschnittGeladen = true;
    GridAnzeigen();
    AbschnittRechnen(satz.ObjektRabatt);
    if (!fehlend.empty() && !ProgrammEnde)
        MeldungWarnung(satz.Name + ": " + Uebersetzt("#unit1.AbschnittLaden:nicht mehr in der Preisliste#") + fehlend +
                       "\n" + Uebersetzt("#unit1.AbschnittLaden:Diese Positionen entfallen aus dem Abschnitt.#"));
}

void TForm1::AbschnittSichern() {
    // A quantity typed into the row being edited belongs to the section.
    DBGrid1->DatenUebernehmen();
    if (IstFrei(AktAbschnitt)) {
        // A free section has nothing to store; at the end no one needs to hear it.
        if (!ProgrammEnde) MeldungWarnung(msgKeinAbschnitt);
        return;
    }
    TAbschnittSatz& satz = AktSatz();
    const TAbschnittSatz vorher = satz;
    satz.Name = Eintrag(AktAbschnitt).substr(0, 254);
    satz.SystemNr = rtl::IntToStr(AktSystem);
    satz.DnIndex = rtl::IntToStr(AktNennweite);
    satz.Gespeichert = true;
    // Table1 holds another table while the section's own could not be shown: its positions
    // stay as they are stored.
    if (!AbschnittGeladen) return AbschnittZurueckschreiben(vorher);
    // Everyone working in this program folder shares the working tables: when another copy
    // of the program refilled or rewrote this one since it was shown here, the file holds
    // that copy's rows, and only the rows held here are this section's.
    const bool fremd = Table1.Active() && Table1.FileChangedElsewhere();
    if (!fremd) Table1.Close();
    Table1.DisableControls();
    int n = 0;
    try {
        Table1.Open();
        db::TField& artId = Table1.FieldByName("ARTID");
        db::TField& anzahl = Table1.FieldByName("ANZAHL");
        db::TField& position = Table1.FieldByName("POSITION");
        for (Table1.First(); !Table1.Eof(); Table1.Next()) {
            const std::string text = anzahl.AsString();
            if (text.empty() || ZahlOderNull(text) == 0) continue;
            // Every slot of the record is used; only a row beyond them is left out.
            if (n == kPositionenMax) {
                vcl::ShowMessage(Uebersetzt("#unit1.msg:Es wurden nur 50 Positionen gespeichert!#"));
                break;
            }
            ++n;
            satz.Anzahl[n] = text.substr(0, 8);
            satz.ArtId[n] = artId.AsString().substr(0, 12);
            satz.Position[n] = position.AsString().substr(0, 30);
        }
    } catch (...) {
        Table1.EnableControls();
        throw;
    }
    satz.PosAnzahl = n;
    Table1.EnableControls();
    Table1.First();
    GridAnzeigen();
    AbschnittZurueckschreiben(vorher);
}

void TForm1::AbschnittZurueckschreiben(const TAbschnittSatz& vorher) {
    const int k = AktAbschnitt + 1;
    const TAbschnittSatz& satz = AktSatz();
    const bool bekannt = AbschnittStandNr == k && AbschnittStandDatei == ProjektDatei;
    // Commands that write the first record from the one held make that the file's state.
    const auto eigen = [&](const TAbschnittSatz& aufPlatte) {
        return !bekannt || aufPlatte == AbschnittStand || aufPlatte == vorher || aufPlatte == satz;
    };
    if (!AbschnittSchreibenWennEigen(ProjektDatei, k, satz, eigen)) {
        if (UngefragtSichern) {
            // The user did not ask for this store: their record stays, this version waits.
            if (ZurueckgestelltDatei != ProjektDatei) Zurueckgestellt.clear();
            ZurueckgestelltDatei = ProjektDatei;
            Zurueckgestellt[k] = {satz, bekannt ? AbschnittStand : vorher};
            return;
        }
        Zurueckgestellt.erase(k);
        if (!AndererBenutzerUeberschreiben(satz)) {
            // Their record stands; the grid shows it instead of a state that is not stored
            // (at the end there is nothing left to show).
            if (!ProgrammEnde) AbschnittLaden();
            return;
        }
        AbschnittSchreiben(ProjektDatei, k, satz);
    }
    Zurueckgestellt.erase(k);
    AbschnittStand = satz;
    AbschnittStandDatei = ProjektDatei;
    AbschnittStandNr = k;
}

bool TForm1::AndererBenutzerUeberschreiben(const TAbschnittSatz& satz) {
    const std::string frage =
        satz.Name + ": " +
        Uebersetzt("#unit1.AbschnittSichern:Dieser Abschnitt wurde inzwischen von einem anderen Benutzer gespeichert.#") +
        "\n" +
        Uebersetzt("#unit1.AbschnittSichern:Mit Ihrer Fassung überschreiben? Bei Nein gilt die Fassung des anderen Benutzers.#");
    return MsgDlgAnzeigen(frage, vcl::mtWarning, mbJa | mbNein, 0) == vcl::mrYes;
}

void TForm1::ZurueckgestellteSichern() {
    if (ZurueckgestelltDatei != ProjektDatei) Zurueckgestellt.clear();
    auto warten = std::move(Zurueckgestellt);
    Zurueckgestellt.clear();
    for (const auto& [k, paar] : warten) {
        const auto& [satz, stand] = paar;
        const auto eigen = [&](const TAbschnittSatz& aufPlatte) { return aufPlatte == stand || aufPlatte == satz; };
        if (!AbschnittSchreibenWennEigen(ProjektDatei, k, satz, eigen) && AndererBenutzerUeberschreiben(satz))
            AbschnittSchreiben(ProjektDatei, k, satz);
    }
}

} // namespace tarifo

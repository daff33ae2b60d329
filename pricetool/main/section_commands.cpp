// The section commands of the main window: moving between the ten sections, assigning a
// section through the section-assignment dialog, copying and deleting sections.
#include "pricetool/config/config_services.h"
#include "pricetool/main/copy_dialog.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/main_services.h"
#include "pricetool/main/windows.h"
#include "pricetool/main/working_tables.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>

namespace tarifo {

namespace {

// List index of the last section. ListBox1 and AktAbschnitt count from 0 while the records in
// Abschnitte count from 1, so with ten sections this is 9 and belongs to Abschnitte[10].
constexpr int kLetzter = kAbschnittAnzahl - 1;

// A builder that is not registered counts as a failed build, so callers take the same path for
// both.
bool SchornsteinBauen() {
    const auto& bauen = KonfiguratorDienste().SchornsteinErstellen;
    return bauen && bauen();
}

bool AbgasBerechnen() {
    const auto& uebergabe = HauptfensterDienste().EN13384Uebergabe;
    return uebergabe && uebergabe();
}

} // namespace

// ---- moving --------------------------------------------------------------------------

void TForm1::Verlassen() {
    // Only an occupied section is stored. A free one has nothing to keep, so just its grid is
    // hidden.
    if (!IstFrei(AktAbschnitt))
        AbschnittSichern();
    else
        DBGrid1->Hide();
}

// Second half of every move: the callers run Verlassen first and then set the list index, because
// the section left must be stored before the next one is loaded.
void TForm1::NachBewegung() {
    AbschnittLaden();
    if (DBGrid1->Visible() && DBGrid1->CanFocus()) DBGrid1->SetFocus();
    SektionsLabelSetzen();
}

void TForm1::Erst_er() {
    if (!ProjektOffen) return;
    Verlassen();
    ListBox1->SetItemIndex(0);
    NachBewegung();
}

void TForm1::Zurueck() {
    if (!ProjektOffen || ListBox1->ItemIndex() <= 0) return;
    Verlassen();
    ListBox1->SetItemIndex(ListBox1->ItemIndex() - 1);
    NachBewegung();
}

// Does nothing on the last entry, just as Zurueck does nothing on the first; AnsichtAuffrischen
// depends on both limits.
void TForm1::vor() {
    if (!ProjektOffen || ListBox1->ItemIndex() >= kLetzter) return;
    Verlassen();
    ListBox1->SetItemIndex(ListBox1->ItemIndex() + 1);
    NachBewegung();
}

void TForm1::Letzter() {
    if (!ProjektOffen) return;
    // From a free section there is no jump to the end: the grid is hidden and the selection stays.
    if (IstFrei(AktAbschnitt)) {
        DBGrid1->Hide();
        return;
    }
    AbschnittSichern();
    ListBox1->SetItemIndex(kLetzter);
    NachBewegung();
}

void TForm1::ListBox1Click() {
    const int ziel = ListBox1->ItemIndex();
    // A click on the current entry, or on none, must not trigger a store and reload.
    if (ziel < 0 || ziel == AktAbschnitt) return;
    // Until the section being left is stored, the list shows it as the current one.
    ListBox1->SetItemIndex(AktAbschnitt);
    if (!ProjektOffen) return;
    Verlassen();
    ListBox1->SetItemIndex(ziel);
    NachBewegung();
}

// Reloads the current section by stepping to a neighbour and back, which runs the full leave and
// load sequence. On the last entry vor would return at once and the following Zurueck would end
// one section too low, so there the step back comes first: 9 to 8 to 9.
void TForm1::AnsichtAuffrischen() {
    if (ListBox1->ItemIndex() == kLetzter) {
        Zurueck();
        vor();
    } else {
        vor();
        Zurueck();
    }
}

// ---- assigning ----------------------------------------------------------------------

int TForm1::SystemEintrag(int nr) const {
    // Slots count from 1, dialog entries from 0: a system found in slot 3 gives entry 2. A system
    // in no slot falls back to entry 0, the first one.
    for (int slot = 1; slot <= kSlotAnzahl; ++slot)
        if (SystemSlots[slot] == nr) return slot - 1;
    return 0;
}

// Must hold before AbschnittUebernehmen, which looks up the slot from the same entry. The size
// text must exist and must not be "X", which marks a combination that cannot be chosen.
bool TForm1::AuswahlGueltig(const TAbschnittsdialog& d) const {
    const int slot = d.SystemEintrag + 1;
    if (slot < 1 || slot > kSlotAnzahl) return false;
    const int system = SystemSlots[slot];
    const std::string dn = NennweiteText(system, d.DnEintrag + 1);
    return !dn.empty() && dn != "X";
}

void TForm1::SystemAnzeigen() {
    LabelSystem->SetCaption(TSystemTabelle::InRange(AktSystem) ? SystemTabelle[AktSystem].Name : Platzhalter);
    LabelNennweite->SetCaption(NennweiteText(AktSystem, AktNennweite));
    Label3->SetCaption(AktSatz().ObjektRabatt);
}

// Makes the lowest free section current, or the last one when none before it is free. With entries
// 0 to 2 occupied and 3 free, AktAbschnitt becomes 3. Only AktAbschnitt changes; callers set the
// list selection themselves once the assignment has gone through.
void TForm1::FreieSektionWaehlen() {
    int frei = kLetzter;
    for (int i = 0; i < kLetzter; ++i)
        if (IstFrei(i)) {
            frei = i;
            break;
        }
    AktAbschnitt = frei;
    // The warning comes only when every section is occupied, and the last one is chosen all the
    // same. AbschnittHinzu rules this case out beforehand, ProjektDazu does not.
    if (!IstFrei(kLetzter) && frei == kLetzter) MeldungWarnung(msgUeberschreiben);
}

// Writes the dialog's choice into the current section and shows it. AktAbschnitt must already
// point at the target, and the choice must have passed AuswahlGueltig.
void TForm1::AbschnittUebernehmen(const TAbschnittsdialog& d) {
    TAbschnittSatz& satz = AktSatz();
    satz.Name = d.Name.substr(0, 254);
    ListBox1->Items().SetStrings(AktAbschnitt, satz.Name);
    AktSystem = SystemSlots.at(d.SystemEintrag + 1);
    satz.SystemNr = rtl::IntToStr(AktSystem);
    AktNennweite = d.DnEintrag + 1;
    satz.DnIndex = rtl::IntToStr(AktNennweite);
    satz.ObjektRabatt = d.ObjektRabatt;
    // The flag stays false while the table is exchanged, so the section does not count as loaded
    // until the table for the new system and diameter is open.
    AbschnittGeladen = false;
    TabelleBinden(ArbeitsTabelle(AktSystem, AktNennweite));
    Table1.Open();
    AbschnittGeladen = true;
    ProjektOffen = true;
    RabatteAnwenden();
    DBGrid1->SetEnabled(true);
    DBGrid1->Show();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    SystemAnzeigen();
    SektionsLabelSetzen();
    AbschnittRechnen(satz.ObjektRabatt);
}

// Assigns the current section anew (aendern) or fills a free one. The dialog repeats until the
// input is accepted or cancelled, and each round starts again from merk, so rejected input is not
// carried over.
void TForm1::AbschnittBelegen(bool aendern) {
    TAbschnittsdialog merk;
    const int vorher = AktAbschnitt;
    if (aendern) {
        merk.Name = AktSatz().Name;
        merk.SystemEintrag = SystemEintrag(AktSystem);
        // AktNennweite counts from 1 and the dialog entry from 0; a section without a diameter (0)
        // would give -1 and is held at the first entry.
        merk.DnEintrag = std::max(0, AktNennweite - 1);
        merk.ObjektRabatt = AktSatz().ObjektRabatt;
        merk.Caption = Uebersetzt("#unit1.ProjektNeu:Abschnitt : #") + rtl::IntToStr(AktAbschnitt + 1);
    } else {
        merk.Name = Eintrag(AktAbschnitt);
        merk.SystemEintrag = 0;
        merk.DnEintrag = 0;
        merk.ObjektRabatt = NullText();
        FreieSektionWaehlen();
        merk.Caption = Uebersetzt("#unit1.ProjektDazu:Abschnitt : #") + rtl::IntToStr(AktAbschnitt + 1);
    }
    // Taken before AbschnittUebernehmen overwrites both, so that a manual change can tell whether
    // system or diameter really differ.
    const int altSystem = AktSystem;
    const int altNennweite = AktNennweite;
    for (;;) {
        TAbschnittsdialog d = merk;
        d.ErgebnisLeeren();
        AbschnittsdialogAusfuehren(d);
        if (d.Abbruch) {
            // Nothing was assigned: the section shown stays the current one.
            AktAbschnitt = vorher;
            return;
        }
        // At least one of the three modes must be set. The branches below rely on this: what is
        // neither Manuell nor Automatisch is treated as EN13384.
        if (!d.EingabeVollstaendig || !(d.Manuell || d.Automatisch || d.EN13384) || !AuswahlGueltig(d)) {
            MeldungWarnung(msgEingabeUnvollstaendig);
            continue;
        }
        if (!d.RabattGueltig) {
            MeldungWarnung(msgRabattFehler);
            continue;
        }
        if (!ObjektRabattBestaetigt(d.ObjektRabatt)) continue;
        if (aendern) {
            AbschnittUebernehmen(d);
            if (d.Manuell) {
                if (AktSystem != altSystem || AktNennweite != altNennweite) ArbeitstabellenErneuern();
            } else if (d.Automatisch) {
                // A failed build brings the dialog up again. After a successful one the choice is
                // taken over a second time, which binds the table again and recalculates the
                // section.
                if (!SchornsteinBauen()) continue;
                AbschnittUebernehmen(d);
            } else {
                if (!AbgasBerechnen()) continue;
                AnzeigeLeeren();
                AbschnittSichern();
                SystemAnzeigen();
            }
            return;
        }
        ArbeitstabellenErneuern();
        AnzeigeLeeren();
        // Holds the new index across the takeover. The list selection follows only now, since
        // FreieSektionWaehlen moved AktAbschnitt alone.
        const int neu = AktAbschnitt;
        AbschnittUebernehmen(d);
        AktAbschnitt = neu;
        ListBox1->SetItemIndex(neu);
        SektionsLabelSetzen();
        if (d.Manuell) {
            ArbeitstabellenErneuern();
        } else if (!(d.Automatisch ? SchornsteinBauen() : AbgasBerechnen())) {
            // The section is given up again.
            ListBox1->Items().SetStrings(neu, Platzhalter);
            AktSatz().Name = Platzhalter;
            // Both the list entry and the record carry the placeholder by now; the project file
            // has to be written before Zurueck moves on to the section before.
            NamenSchreiben();
            Zurueck();
        } else if (d.Automatisch) {
            AbschnittUebernehmen(d);
        } else {
            DBGrid1->SetEnabled(true);
            if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        }
        return;
    }
}

void TForm1::AbschnittHinzu() {
    ArtikelJPGWeg();
    if (!ProjektOffen) return;
    AbschnittSichern();
    if (rtl::Trim(Label17->Caption()) == NullText()) {
        // Nothing chosen in the current section yet: it is changed, not added to.
        AbschnittAendern();
        return;
    }
    bool frei = false;
    for (int i = 0; i < kAbschnittAnzahl; ++i)
        frei = frei || IstFrei(i);
    // Nothing is added when all sections are occupied, nor while the last entry is selected.
    if (!frei || ListBox1->ItemIndex() == kLetzter) return;
    AbschnittBelegen(false);
    AnsichtAuffrischen();
}

void TForm1::AbschnittAendern() {
    ArtikelJPGWeg();
    if (IstFrei(AktAbschnitt) || !ProjektOffen) return;
    AbschnittSichern();
    AbschnittBelegen(true);
    AnsichtAuffrischen();
}

// Asks for the first assignment of a section and returns false only on cancel. The caller's
// Caption is kept, and the same d goes through every round, so the caller can read the chosen mode
// from it afterwards.
bool TForm1::ModulEinlesen(TAbschnittsdialog& d) {
    d.Name = Uebersetzt("#form3.ComboBox1:Schornstein 1#");
    d.SystemEintrag = 0;
    d.DnEintrag = 0;
    d.ObjektRabatt = NullText();
    for (;;) {
        d.ErgebnisLeeren();
        AbschnittsdialogAusfuehren(d);
        if (d.Abbruch) return false;
        // EN13384 is tested first and needs only a valid system and diameter. Name and discount
        // are set to fixed values here, and no table is opened as AbschnittUebernehmen would do.
        if (d.EN13384 && AuswahlGueltig(d)) {
            TAbschnittSatz& satz = AktSatz();
            satz.Name = Uebersetzt("#unit1.Moduleinlesen:Schornstein 1#");
            ListBox1->Items().SetStrings(AktAbschnitt, satz.Name);
            AktSystem = SystemSlots.at(d.SystemEintrag + 1);
            AktNennweite = d.DnEintrag + 1;
            satz.SystemNr = rtl::IntToStr(AktSystem);
            satz.DnIndex = rtl::IntToStr(AktNennweite);
            satz.ObjektRabatt = NullText();
            ProjektOffen = true;
            return true;
        }
        if (!d.EingabeVollstaendig || !(d.Manuell || d.Automatisch) || !AuswahlGueltig(d)) {
            MeldungWarnung(msgEingabeUnvollstaendig);
            continue;
        }
        if (!d.RabattGueltig) {
            MeldungWarnung(msgRabattFehler);
            continue;
        }
        if (!ObjektRabattBestaetigt(d.ObjektRabatt)) continue;
        AbschnittUebernehmen(d);
        return true;
    }
}

bool TForm1::ProjektDazu() {
    if (ProjektDatei.empty()) {
        MeldungWarnung(msgKeinProjektname);
        return false;
    }
    if (ProjektOffen)
        AbschnittSichern();
    else
        ProjektOffen = true;
    FreieSektionWaehlen();
    // A system number outside 1 to 17 is replaced by 1 before the working tables are renewed.
    if (AktSystem < 1 || AktSystem > 17) AktSystem = 1;
    ArbeitstabellenErneuern();
    AnzeigeLeeren();
    TAbschnittsdialog d;
    d.Caption = Uebersetzt("#unit1.ProjektDazu:Abschnitt : #") + rtl::IntToStr(AktAbschnitt + 1);
    const int neu = AktAbschnitt;
    if (!ModulEinlesen(d)) return false;
    if (d.EN13384) {
        AbgasBerechnen();
        DBGrid1->SetEnabled(true);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
    }
    AktAbschnitt = neu;
    ListBox1->SetItemIndex(neu);
    SektionsLabelSetzen();
    // Runs only after the new section is current and selected. Its result does not change the
    // return value: the section counts as added either way.
    if (d.Automatisch) SchornsteinBauen();
    return true;
}

// ---- copying and deleting -----------------------------------------------------------

void TForm1::NamenSchreiben() {
    for (int k = 1; k <= kAbschnittAnzahl; ++k)
        Abschnitte[k].Name = Eintrag(k - 1);
    ProjektdateiSchreiben(ProjektDatei, Abschnitte);
}

void TForm1::KopierenAbschnitt() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    if (ProjektDatei.empty()) {
        MeldungWarnung(msgKeinProjektname);
        return;
    }
    // The dialog is created once and then reused, so its captions are set afresh on every call.
    // Section 1 is not offered as a target.
    auto* dialog = dynamic_cast<TForm14*>(Fenster("TForm14"));
    if (!dialog) {
        dialog = new TForm14(this);
        dialog->FormCreate();
        FensterMerken("TForm14", dialog);
    }
    for (long t = 2; t <= kAbschnittAnzahl; ++t)
        dialog->Ziele[t]->SetCaption(rtl::IntToStr(t) + "   " + Eintrag(static_cast<int>(t) - 1));
    dialog->Ziele[2]->SetChecked(false);
    dialog->Label1->SetCaption(Uebersetzt("#unit1.Kopieren.label1:Von#") + " < " + AktSatz().Name + " > " +
                               Uebersetzt("#unit1.Kopieren.label1:nach:#"));
    for (;;) {
        dialog->Ziel = 0;
        dialog->Anzahl = 0;
        dialog->ShowModal();
        // More than one ticked target repeats the dialog. With none ticked the loop also ends,
        // Ziel is still 0, and the range check below leaves without copying.
        if (dialog->Anzahl <= 1) break;
        MeldungHinweis(Uebersetzt("#unit1.showMsg:Nur einen Abschnitt auswählen!#"));
    }
    const int ziel = dialog->Ziel;
    if (ziel < 2 || ziel > kAbschnittAnzahl) return;
    ListBox1->Items().SetStrings(ziel - 1, AktSatz().Name);
    // The record is copied while the source is still current; only then does AktAbschnitt move.
    // For target 4 this fills Abschnitte[4] and list entry 3.
    Abschnitte[ziel] = AktSatz();
    AktAbschnitt = ziel - 1;
    AbschnittSichern();
    ListBox1->SetItemIndex(ziel - 1);
    ArbeitstabellenErneuern();
    AbschnittLaden();
}

void TForm1::MinusClick() {
    if (!ProjektOffen) return;
    // The first section cannot be deleted, so there is always an earlier one for Zurueck to go to.
    if (AktAbschnitt == 0) {
        MeldungWarnung(msgUeberschreiben);
        return;
    }
    if (FrageJaNeinAbbrechen(msgLoeschenAbschnitt + " " + Eintrag(AktAbschnitt) + " ?") != vcl::mrYes) return;
    ListBox1->Items().SetStrings(AktAbschnitt, Platzhalter);
    // Deleting puts the placeholder in place of the name; later sections keep their numbers and do
    // not move up.
    AktSatz().Name = Platzhalter;
    NamenSchreiben();
    Zurueck();
}

void TForm1::AlleLoeschen() {
    if (!ProjektOffen) return;
    AbschnittSichern();
    if (FrageJaNeinAbbrechen(Uebersetzt("#unit1.frageMsg:Wollen Sie wirklich alle Abschnitte löschen ?#")) !=
        vcl::mrYes)
        return;
    Table1.Close();
    ArbeitstabellenErneuern();
    TAbschnitte neu;
    // Section 1 is the one that survives. It is read back from the project file, which is why the
    // current section was stored before the question.
    neu[1] = AbschnittLesen(ProjektDatei, 1);
    // Sections 2 and up all become copies of one record, taken from section 2 with the placeholder
    // as its name and marked as not stored.
    TAbschnittSatz frei = Abschnitte[2];
    frei.Name = Platzhalter;
    frei.Gespeichert = false;
    for (int k = 2; k <= kAbschnittAnzahl; ++k)
        neu[k] = frei;
    ProjektdateiSchreiben(ProjektDatei, neu);
    Abschnitte = neu;
    ListBox1->Items().Clear();
    ListBox1->Items().Add(Abschnitte[1].Name);
    for (int k = 2; k <= kAbschnittAnzahl; ++k)
        ListBox1->Items().Add(Platzhalter);
    ListBox1->SetEnabled(true);
    ListBox1->SetItemIndex(0);
    AktAbschnitt = 0;
    AnzeigeLeeren();
    // The grid may still show the table of a section that is gone: section 1 is shown, so
    // that storing it later reads its own table.
    AbschnittLaden();
    if (ListBox1->CanFocus()) ListBox1->SetFocus();
}

} // namespace tarifo

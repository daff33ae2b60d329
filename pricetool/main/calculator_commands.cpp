// The main window's commands of the calculators that price an accessory and hand it to the
// accessories list (cladding hoods, chimney covers, the one-piece double-wall extension) and
// of the planning assistant.
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"

#include "pricetool/config/assistant.h"
#include "pricetool/config/cladding_form.h"
#include "pricetool/config/config_services.h"
#include "pricetool/config/covers_form.h"
#include "pricetool/config/extension.h"
#include "pricetool/docs/docs_services.h"
#include "pricetool/main/windows.h"

#include "platform/rtl/sysutils.h"

namespace tarifo {

void TForm1::stuelpkopfClick() {
    auto* f = dynamic_cast<TForm21*>(Fenster("TForm21"));
    if (!f) return;
    f->Ordner = ProgrammPfad;
    f->LZKG = LZKG;
    f->Zuruecksetzen();
    f->ShowModal();
}

void TForm1::AbdeckungClick() {
    auto* f = dynamic_cast<TForm22*>(Fenster("TForm22"));
    if (!f) return;
    f->Ordner = ProgrammPfad;
    f->LZKG = LZKG;
    f->Zuruecksetzen();
    f->ShowModal();
}

void TForm1::VerlaengerungClick() {
    auto* f = dynamic_cast<TForm31*>(Fenster("TForm31"));
    if (!f) return;
    f->Ordner = ProgrammPfad;
    f->ShowModal();
}

void TForm1::AssistentClick() {
    auto* schritt1 = dynamic_cast<TForm17*>(Fenster("TForm17"));
    auto* schritt2 = dynamic_cast<TForm18*>(Fenster("TForm18"));
    if (!schritt1 || !schritt2) return;
    // The assistant fills a section of the open project.
    if (!ProjektOffen) {
        MeldungWarnung(msgKeinProjektname);
        return;
    }
    schritt2->Ordner = ProgrammPfad;
    for (;;) {
        schritt1->ShowModal();
        if (schritt1->Abgebrochen) return;
        schritt2->Zuruecksetzen();
        schritt2->SetModalResult(vcl::mrNone);
        // A step 2 closed without one of its three buttons counts as cancelled.
        if (schritt2->ShowModal() == vcl::mrOk && !schritt2->Abgebrochen) break;
    }
    const TAssiDaten assi = AssiLesen(ProgrammPfad + kAssiDatei);
    int system = 0, weite = 0;
    for (int s = 1; s <= kSystemAnzahl; ++s)
        if (SystemTabelle[s].Code == assi.Code && SystemTabelle[s].Name == assi.System) system = s;
    for (int w = 1; system != 0 && w <= 19 && weite == 0; ++w)
        if (SystemTabelle[system].DN[w] == assi.Nennweite) weite = w;
    if (system == 0 || weite == 0) {
        MeldungInfo(Uebersetzt("#unit1.msg:Kein gültiges System gefunden#"));
        return;
    }
    // The section shown is stored before a free one takes the assistant's system; a free
    // one has nothing to store (and no warning to give).
    if (!IstFrei(AktAbschnitt)) AbschnittSichern();
    FreieSektionWaehlen();
    ListBox1->SetItemIndex(AktAbschnitt);
    TAbschnittsdialog abschnitt;
    abschnitt.Name = assi.Name;
    abschnitt.SystemEintrag = SystemEintrag(system);
    abschnitt.DnEintrag = weite - 1;
    abschnitt.ObjektRabatt = rtl::Format("%3.2f", {0.0});
    AbschnittUebernehmen(abschnitt);
    AbschnittSichern();
    if (!SchornErstellenClick(assi.Code, assi.Laenge, assi.Nennweite)) return;
    const TDokumentDienste& dokumente = DokumentDienste();
    if (schritt2->MitAngebot && dokumente.Befehl) dokumente.Befehl(TDokumentBefehl::KomplettAngebot, true);
    if (schritt2->MitLV && dokumente.Befehl) dokumente.Befehl(TDokumentBefehl::Leistungsverzeichnis, true);
}

} // namespace tarifo

// The project's alloy and price surcharges: their total over the ten sections for the
// documents, and the change of the alloy-surcharge rate.
#include "pricetool/main/main_form.h"

#include "pricetool/main/language_keys.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"

namespace tarifo {

void TForm1::RechneLz() {
    LzBut->SetCaption(NullText());
    double summe = 0;
    if (ProjektOffen) {
        // Opening the file menu walks the sections: a store no one asked for.
        const TUngefragtSichern ungefragt(*this);
        Erst_er();
        for (int k = 1; k <= kAbschnittAnzahl; ++k) {
            double betrag = 0;
            // A section not in use adds nothing; a label that shows no amount neither.
            if (!IstFrei(k - 1) && !rtl::TryStrToFloat(Label_LzPr->Caption(), betrag)) betrag = 0;
            summe += betrag;
            if (k < kAbschnittAnzahl) vor();
        }
        Erst_er();
    }
    LZAktiv = summe > 0;
    LzBut->SetCaption(rtl::Format("%8.2f", {summe}));
}

void TForm1::LzAenderClick() {
    std::string satz = IniLesen("user", "lzkg");
    const std::string titel = Uebersetzt("#unit1.Inputquery:Legierungszuschlag#");
    for (;;) {
        if (!vcl::InputQuery(titel, "[EUR/t]", satz)) return;
        double zahl = 0;
        if (rtl::TryStrToFloat(rtl::Trim(satz), zahl)) break;
        vcl::ShowMessage(msgEingabeWiederholen);
    }
    IniSchreiben("user", "lzkg", rtl::Trim(satz));
    LZKG = ZuschlagLesen("LZKG", LZKG);
    TvTz = ZuschlagLesen("TvTz", TvTz);
    TqTz = ZuschlagLesen("TqTz", TqTz);
}

} // namespace tarifo

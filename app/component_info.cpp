/*
 * Builds the information text for a component picked from a selection list. The help number
 * chooses a template, whose "%%" marks are then filled from left to right with manufacturer, type
 * and columns of the data line. Marks and columns are both used up in order, so the sequence of
 * calls in each case must match the template and the layout of the line. The small number
 * functions supply values with their units.
 */
#include "app/component_info.h"

#include "app/help_texts.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

#include <cmath>

namespace ofenix {

// The default answers with an empty name, so the function can be called before another one is
// assigned. It is called without a test, so it must never be set to an empty function.
std::function<std::string(std::int32_t)> InfoGespeicherterHersteller = [](std::int32_t) { return std::string(); };

namespace {

// The text being filled: every step takes the first "%%" that is left.
struct TFueller {
    std::string text;
    void Fuellen(const std::string& wert) {
        // A value for which no mark is left is dropped without notice.
        const std::size_t p = text.find("%%");
        if (p != std::string::npos) text.replace(p, 2, wert);
    }
};

// Columns of a line, taken in order; a missing column reads as empty.
struct TSpalten {
    std::string rest;
    std::string Naechste() {
        std::string feld;
        if (rest.empty()) return feld;
        P_SchneideFeldAb(rest, ";", feld);
        return feld;
    }
    void Ueberspringen(int n) {
        // Columns that are not shown still have to be taken off, or every later value would come
        // from the wrong one.
        for (int i = 0; i < n; ++i) Naechste();
    }
};

std::string Info(const std::string& info) {
    return P_TextVerweiseAufloesen(info, true);
}

// "-" for an empty column or one that is exactly "0".
std::string MitEinheitOderStrich(const std::string& spalte, double faktor, const std::string& einheit) {
    const std::string t = rtl::Trim(spalte);
    // The comparison is made on the text, so "0.0" is not turned into a dash. With factor 1000 and
    // "mm", "0.5" becomes "500 mm".
    if (t.empty() || t == "0") return "-";
    return f_InfoZahlMitEinheit(einheit, f_TextZahl(t) * faktor);
}

} // namespace

std::string f_InfoZahl(double zahl) {
    return f_ZahlText(zahl);
}

std::string f_InfoZahlMitEinheit(const std::string& einheit, double zahl) {
    return f_InfoZahl(zahl) + " " + einheit;
}

std::string f_InfoBereichMitEinheit(const std::string& einheit, bool bereich, double tief, double hoch) {
    const std::string oben = f_InfoZahlMitEinheit(einheit, hoch);
    // Without a range, or with equal limits, the upper value stands alone. Otherwise the unit
    // appears once, behind the upper value.
    if (!bereich || f_Gleich(tief, hoch)) return oben;
    return f_Verkette({f_InfoZahl(tief), " ", f_TstText411Klein(), " ", oben});
}

void f_ElementInfoText(std::int32_t hilfeNr, bool& bild, bool eintrag, std::string& text,
                       const std::string& zeile, const TAuswRec* markiert) {
    // Cleared first, so that each early return below leaves an empty text and no picture.
    text.clear();
    bild = false;
    const bool mitZeile = !zeile.empty();
    // A line handed in takes precedence over the rest of the marked entry; with neither, all
    // columns read as empty.
    TSpalten s{mitZeile ? zeile : (markiert ? markiert->Rest : std::string())};
    // A rest starts with the ";" that ended the info column.
    if (!mitZeile && !s.rest.empty() && s.rest.front() == ';') s.rest.erase(0, 1);
    std::string typ, info;
    // Type and info come from the marked entry even when a separate line supplies the columns.
    if (markiert) {
        P_AuswahlRecText(*markiert, typ);
        info = markiert->Info;
    }
    (void)eintrag;

    auto vorlage = [&](std::int32_t nr) {
        TFueller f;
        // The span covers just this one number and is valid only during the call, as nr ends with
        // the lambda.
        f_HilfeTextAufbauen(std::span<const std::int32_t>(&nr, 1), f.text);
        return f;
    };
    auto hersteller = [&](std::int32_t v) { return InfoGespeicherterHersteller(v); };

    TFueller f;
    // Two help numbers lead to each of the first five cases and share one template: 5030 shows the
    // same text as 622.
    switch (hilfeNr) {
    case 622:
    case 5030: {
        f = vorlage(622);
        f.Fuellen(hersteller(622));
        f.Fuellen(typ);
        f.Fuellen(s.Naechste());
        f.Fuellen(s.Naechste());
        f.Fuellen(f_WertMitEinheit(s.Naechste(), "mm"));
        f.Fuellen(f_WertMitEinheit(s.Naechste(), "mm"));
        f.Fuellen(Info(info));
        break;
    }
    case 642:
    case 4511: {
        f = vorlage(642);
        f.Fuellen(hersteller(642));
        f.Fuellen(typ);
        const std::int32_t art = f_LiesGanzzahl(s.Naechste());
        // The two declarations are carried out one after the other, so s2 and s3 get consecutive
        // columns. Both are taken whatever the kind, which keeps the later columns in step.
        const std::string s2 = s.Naechste(), s3 = s.Naechste();
        // The kind decides which column is shown: 1 uses s2 as it stands, 2 uses s3 with "Pa".
        if (art == 1) {
            f.Fuellen(f_TextEinzahl(Tst[2253]));
            f.Fuellen(s2);
        }
        if (art == 2) {
            f.Fuellen(f_TextEinzahl(Tst[2298]));
            f.Fuellen(f_WertMitEinheit(s3, "Pa"));
        }
        f.Fuellen(f_TextEinzahl(Tst[594]));
        s.Naechste();
        // Stored lengths are multiplied by 1000 for display: "0.2" becomes "200 mm".
        f.Fuellen(MitEinheitOderStrich(s.Naechste(), 1000, "mm"));
        f.Fuellen(f_TextEinzahl(Tst[615]));
        f.Fuellen(MitEinheitOderStrich(s.Naechste(), 1000, "mm"));
        s.Ueberspringen(2);
        f.Fuellen(f_TextEinzahl(Tst[467]));
        f.Fuellen(MitEinheitOderStrich(s.Naechste(), 1, "dBA"));
        f.Fuellen(Info(info));
        break;
    }
    case 646:
    case 4611: {
        f = vorlage(646);
        f.Fuellen(hersteller(646));
        f.Fuellen(typ);
        f.Fuellen(s.Naechste());
        s.Ueberspringen(2);
        const std::string p4 = rtl::Trim(s.Naechste()), p5 = rtl::Trim(s.Naechste());
        f.Fuellen(p4.empty() ? "-" : p4 + " Pa");
        f.Fuellen(p5.empty() ? "-" : p5 + " Pa");
        f.Fuellen(Info(mitZeile ? info : rtl::Trim(info)));
        break;
    }
    case 648:
    case 4411: {
        f = vorlage(648);
        f.Fuellen(hersteller(648));
        f.Fuellen(typ);
        std::string art = rtl::Trim(s.Naechste());
        // An empty column is treated like "0", which ends up as a dash below.
        if (art.empty()) art = "0";
        f.Fuellen(art == "1"   ? f_TextEinzahl(Tst[314])
                  : art == "2" ? f_TextEinzahl(Tst[2289])
                  : art == "3" ? f_TextEinzahl(Tst[2289]) + " + Ventaro"
                               : "-");
        f.Fuellen(s.Naechste());
        s.Ueberspringen(5);
        f.Fuellen(s.Naechste());
        f.Fuellen(s.Naechste());
        f.Fuellen(f_ZahlText(f_TextZahl(s.Naechste()) * 1000));
        s.Ueberspringen(3);
        // "-1" means that there is no value and is shown as a dash; other texts pass unchanged.
        auto strich = [](const std::string& t) { return rtl::Trim(t) == "-1" ? std::string("-") : t; };
        f.Fuellen(strich(s.Naechste()));
        f.Fuellen(strich(s.Naechste()));
        s.Naechste();
        f.Fuellen(strich(s.Naechste()));
        f.Fuellen(Info(info));
        break;
    }
    case 650:
    case 6454: {
        f = vorlage(650);
        f.Fuellen(hersteller(650));
        f.Fuellen(typ);
        f.Fuellen(Info(info));
        break;
    }
    case 9270: {
        if (!markiert || f_Undefiniert(markiert->Wert)) return;
        // Only the last five digits of the entry's value count as the text number: 300980 leads to
        // text 980. The remainder keeps the sign, so negative values end at the next test, as does
        // 0.
        const std::int64_t nr = static_cast<std::int64_t>(std::llround(markiert->Wert)) % 100000;
        if (nr <= 0) return;
        f = vorlage(static_cast<std::int32_t>(nr));
        if (nr == 980 || nr == 981) {
            s.Ueberspringen(5);
            const std::string parameter = s.Naechste();
            s.Naechste();
            // Line breaks in the message become blanks, so it runs on as one paragraph.
            std::string meldung =
                rtl::StringReplace(f_MeldungsText(f_LiesGanzzahl(s.Naechste())), "\r\n", " ", rtl::rfReplaceAll);
            // Parameters go in from left to right and are never scanned again.
            std::string p = parameter, ergebnis;
            std::size_t von = 0;
            // "A %% B %%" with the parameters "x|y" gives "A x B y". When the parameters run out,
            // the remaining marks are replaced by nothing.
            for (std::size_t q; (q = meldung.find("%%", von)) != std::string::npos;) {
                std::string teil;
                P_SchneideFeldAb(p, "|", teil);
                ergebnis += meldung.substr(von, q - von) + teil;
                von = q + 2;
            }
            meldung = ergebnis + meldung.substr(von);
            // The title stands in the column behind the message number, so it can only be read
            // after the message.
            std::string titel = f_TextMehrzahl(s.Naechste());
            P_TextAufbereiten(titel, 1);
            f.Fuellen(markiert->Text1);
            f.Fuellen(titel);
            f.Fuellen(meldung);
            f.Fuellen(Info(info));
        }
        break;
    }
    default:
        // An unknown help number leaves the text empty, as cleared at the start.
        return;
    }
    text = f.text;
    // Runs after filling, so the inserted values are prepared together with the template.
    P_TextAufbereiten(text, 1);
}

} // namespace ofenix

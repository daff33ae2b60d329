#include "app/component_info.h"

#include "app/help_texts.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_preparation.h"
#include "common/code_maps.h"
#include "common/text_table.h"
#include "components/load_stages.h"
#include "components/combustion_air.h"
#include "model/category_texts.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"

#include <cmath>

namespace ofenix {

namespace {
std::string GespeicherterHersteller(std::int32_t vorlage) {
    if (vorlage == 620) return f_AuswahlText(EDaten->WerzE[AktWerz >= 1 && AktWerz <= 30 ? AktWerz : 1].Hersteller, {200000});
    if (vorlage == 631 || vorlage == 632)
        return f_AuswahlText(EDaten->AKManE[AktAbs >= 0 && AktAbs <= 95 ? AktAbs : 0].Hersteller, {100000});
    return std::string();
}
void KeineAdresse(const std::string&, const std::string&, const std::string&) {}
} // namespace

std::function<std::string(std::int32_t)> InfoGespeicherterHersteller = GespeicherterHersteller;
std::function<void(const std::string&, const std::string&, const std::string&)> InfoAdresseZeigen = KeineAdresse;

void P_KomponentenInfoStandard() {
    InfoGespeicherterHersteller = GespeicherterHersteller;
    InfoAdresseZeigen = KeineAdresse;
}

namespace {

// The text being filled: every step takes the first "%%" that is left.
struct TFueller {
    std::string text;
    void Fuellen(const std::string& wert) {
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
        for (int i = 0; i < n; ++i) Naechste();
    }
};

std::string Info(const std::string& info) {
    return P_TextVerweiseAufloesen(info, true);
}

// "-" for an empty column or one that is exactly "0".
std::string MitEinheitOderStrich(const std::string& spalte, double faktor, const std::string& einheit) {
    const std::string t = rtl::Trim(spalte);
    if (t.empty() || t == "0") return "-";
    return f_InfoZahlMitEinheit(einheit, f_TextZahl(t) * faktor);
}

// Columns 1..n of a line; a missing column reads as empty.
std::vector<std::string> SpaltenBis(TSpalten s, int n) {
    std::vector<std::string> v(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) v[static_cast<std::size_t>(i)] = s.Naechste();
    return v;
}

// The text of a heat generator's product line (template 620).
void Waermeerzeuger(TFueller& f, TSpalten s, const std::string& hersteller, const std::string& typ,
                    const std::string& info, bool mitZeile, const TAuswRec* markiert) {
    const std::vector<std::string> c = SpaltenBis(std::move(s), 46);
    auto zahl = [&c](int i) { return f_TextZahl(rtl::Trim(c[static_cast<std::size_t>(i)])); };
    const double qn = zahl(4), qmin = zahl(12), tn = zahl(8), pn = zahl(9);
    double tmin = zahl(16), pmin = zahl(17);
    const bool zweiStufen = c[11] > "1";
    if (zweiStufen) {
        if (f_Undefiniert(tmin) || tmin - 273 <= 0) tmin = f_TemperaturUmrechnen(qmin, qn, tn);
        if (!f_Gleich(pn, 0) && f_Gleich(pmin, 0)) pmin = f_DruckUmrechnen(qmin, qn, pn);
    }
    f.Fuellen(f_WKatAuswahlText(TAuswahl{'A', 0, f_LiesGanzzahl(c[1]), ""}));
    f.Fuellen(c[41]);
    f.Fuellen(hersteller);
    f.Fuellen(typ);
    if (!c[40].empty()) {
        f.Fuellen(f_TextEinzahl(Tst[1879]));
        f.Fuellen(rtl::StringReplace(c[40], "%", "...", rtl::rfReplaceAll));
    } else {
        f.Fuellen("");
        f.Fuellen("");
    }
    std::string brennstoffe;
    for (const char b : c[3]) {
        if (b == ' ') continue;
        const std::string t = f_AuswahlText(TAuswahl{'A', 0, f_BrennstoffCode(b), ""}, {6050});
        brennstoffe += (brennstoffe.empty() ? "" : ", ") + t;
    }
    f.Fuellen(brennstoffe);
    if (qn > 0) {
        f.Fuellen(f_TextEinzahl(Tst[1417]));
        f.Fuellen(f_InfoBereichMitEinheit("kW", zweiStufen, qmin, qn));
    } else {
        f.Fuellen(f_TextEinzahl(Tst[1548]));
        f.Fuellen(markiert ? markiert->Text3 : std::string());
    }
    const double tminC = f_Undefiniert(tmin) ? tmin : tmin - 273;
    const double tnC = f_Undefiniert(tn) ? tn : tn - 273;
    f.Fuellen(f_InfoBereichMitEinheit("\xB0" "C", zweiStufen, tminC, tnC));
    const double pZeichen = !f_Undefiniert(pmin) && !f_Gleich(pmin, 0) ? pmin : pn;
    f.Fuellen(f_TextEinzahl(Tst[pZeichen < 0 ? 1287 : 1463]));
    f.Fuellen(f_InfoBereichMitEinheit("Pa", zweiStufen, std::fabs(pmin), std::fabs(pn)));
    f.Fuellen(f_OhneMarken(Info(info)));
    if (!c[44].empty()) {
        f.Fuellen(f_TextEinzahl(Tst[826]));
        f.Fuellen(c[44]);
    } else {
        f.Fuellen("");
        f.Fuellen("");
    }
    f.Fuellen(c[38].substr(0, 4) + "-" + c[38].substr(std::min<std::size_t>(4, c[38].size()), 1));
    f.Fuellen(c[39].size() > 3 ? c[39].substr(3, 7) : std::string());
    f.Fuellen(mitZeile ? c[46] : (markiert ? f_ZahlText(markiert->Wert) : std::string()));
}

// The category of the component a manufacturer stands for: the current heat generator
// (6020), installation room (11520) or flue section (8020).
std::string InfoKategorieText(std::int32_t hilfeNr) {
    if (hilfeNr == 6020) return f_WKatAuswahlText(EDaten->WerzE[AktWerz >= 1 && AktWerz <= 30 ? AktWerz : 1].Kategorie);
    if (hilfeNr == 11520) {
        const int r = f_AktuellerAufstellraum();
        return f_AuswahlText(EDaten->LvbE[r >= 1 && r <= 30 ? r : 1].LvbKategorie, {11010});
    }
    const int abs = AktAbs >= 0 && AktAbs <= 95 ? AktAbs : 0;
    const TAKManE& ak = EDaten->AKManE[abs];
    return f_AKArt2(abs) == 1 ? f_SKatText8012(ak.Kategorie) : f_SKatTextListe(ak.Kategorie);
}

// A flue product (templates 631 and 632), its category taken from the current section.
void Abgasprodukt(TFueller& f, TSpalten s, const std::string& hersteller, const std::string& typ,
                  const std::string& info, bool eintrag) {
    const std::vector<std::string> c = SpaltenBis(std::move(s), 45);
    const int abs = AktAbs >= 0 && AktAbs <= 95 ? AktAbs : 0;
    const TAKManE& ak = EDaten->AKManE[abs];
    const std::int32_t code = ak.Kategorie.Nr / 10000 * 10000 + f_LiesGanzzahl(c[1]);
    const TAuswahl kat{'A', 0, code, ""};
    f.Fuellen(f_AKArt2(abs) == 1 ? f_SKatText8012(kat) : f_SKatTextListe(kat));
    f.Fuellen(hersteller);
    f.Fuellen(typ);
    std::string bez = f_ZahlText(f_TextZahl(c[5]) - 273) + " \xB0" "C";
    std::string druck;
    switch (f_LiesGanzzahl(c[6]) / 10) {
    case 1: druck = f_TextEinzahl(Tst[2085]); break;
    case 2: druck = rtl::StringReplace(f_TextEinzahl(Tst[2049]), "%%", "200 Pa", rtl::rfNone); break;
    case 3: druck = rtl::StringReplace(f_TextEinzahl(Tst[947]), "%%", "5000 Pa", rtl::rfNone); break;
    default: break;
    }
    bez = f_Verkette({bez, ", ", druck});
    const std::string k = rtl::Trim(c[7]);
    const std::string kondensat = (k.empty() || k == "1" || k == "D") ? f_TextEinzahl(Tst[711])
                                  : (k == "2" || k == "W")              ? f_TextEinzahl(Tst[788])
                                                                        : std::string();
    f.Fuellen(f_Verkette({bez, ", ", kondensat}));
    if ((ak.Zulassungen.Status & 1) || eintrag) {
        for (int i = 42; i <= 45; ++i) {
            const std::string& z = c[static_cast<std::size_t>(i)];
            f.Fuellen(z.size() <= 1 ? std::string("-") : z);
        }
    } else {
        // Only the stored text and a dash are known; the two places the catalogue would
        // fill get a dash too, so the information text stays below the approval lines.
        f.Fuellen(ak.Zulassungen.Text);
        f.Fuellen("-");
        f.Fuellen("-");
        f.Fuellen("-");
    }
    std::string i = Info(info);
    if (rtl::Trim(i).empty())
        i = "-";
    else if (!rtl::EndsText("!", i) && !rtl::EndsText(".", i))
        i += ".";
    f.Fuellen(i);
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
    if (!bereich || f_Gleich(tief, hoch)) return oben;
    return f_Verkette({f_InfoZahl(tief), " ", f_TstText411Klein(), " ", oben});
}

void f_ElementInfoText(std::int32_t hilfeNr, bool& bild, bool eintrag, std::string& text,
                       const std::string& zeile, const TAuswRec* markiert) {
    text.clear();
    bild = false;
    const bool mitZeile = !zeile.empty();
    TSpalten s{mitZeile ? zeile : (markiert ? markiert->Rest : std::string())};
    // The rest is what follows the info column's ";": a leading ";" is an empty first column.
    std::string typ, info;
    if (markiert) {
        P_AuswahlRecText(*markiert, typ);
        info = markiert->Info;
    }
    (void)eintrag;

    auto vorlage = [&](std::int32_t nr) {
        TFueller f;
        f_HilfeTextAufbauen(std::span<const std::int32_t>(&nr, 1), f.text);
        return f;
    };
    auto hersteller = [&](std::int32_t v) { return InfoGespeicherterHersteller(v); };

    TFueller f;
    switch (hilfeNr) {
    case 620:
    case 6030:
    case 11530: {
        f = vorlage(620);
        Waermeerzeuger(f, s, hersteller(620), typ, info, mitZeile, markiert);
        break;
    }
    case 624:
    case 6630: {
        f = vorlage(624);
        const std::vector<std::string> c = SpaltenBis(s, 12);
        auto spalte = [&c](int i) { return rtl::Trim(c[static_cast<std::size_t>(i)]); };
        auto wert = [&](int i, double faktor, double minus, int stellen, const std::string& einheit) {
            const std::string t = spalte(i);
            if (t.empty() || t == "0") return std::string("-");
            double x = f_TextZahl(t) * faktor - minus;
            if (stellen >= 0) x = f_Gerundet(stellen, x);
            return f_InfoZahlMitEinheit(einheit, x);
        };
        f.Fuellen(hersteller(624));
        f.Fuellen(typ);
        f.Fuellen(wert(10, 1, 273, -1, "\xB0" "C"));
        f.Fuellen(wert(11, 1, 273, -1, "\xB0" "C"));
        f.Fuellen(wert(3, 1, 0, -1, "Pa"));
        f.Fuellen(wert(5, 1000, 0, -1, "mm"));
        f.Fuellen(Info(info));
        f.Fuellen(wert(6, 1, 0, 1, "kW"));
        f.Fuellen(wert(7, 1, 0, 1, "kW"));
        f.Fuellen(wert(10, 1, 273, -1, "\xB0" "C"));
        f.Fuellen(wert(11, 1, 273, -1, "\xB0" "C"));
        break;
    }
    case 631:
    case 632:
    case 8050: {
        const bool verbindung = f_AKArt2(AktAbs >= 0 && AktAbs <= 95 ? AktAbs : 0) == 1;
        const std::int32_t nr = hilfeNr == 8050 ? (verbindung ? 631 : 632) : hilfeNr;
        f = vorlage(nr);
        Abgasprodukt(f, s, hersteller(nr), typ, info, eintrag);
        break;
    }
    case 660:
    case 8996: {
        f = vorlage(660);
        const std::vector<std::string> c = SpaltenBis(s, 13);
        auto w = [](const std::string& t) { return f_WertMitEinheit(t, ""); };
        std::string anzeige = typ;
        if (!anzeige.empty() && anzeige.front() == '*') anzeige.erase(0, 1);
        f.Fuellen(w(f_Verkette({c[12], ": ", c[13]})));
        f.Fuellen(w(anzeige));
        f.Fuellen(w(c[2]));
        f.Fuellen(w(c[3]));
        f.Fuellen(w(c[11]));
        f.Fuellen(w(c[5]));
        f.Fuellen(w(c[6]));
        f.Fuellen(w(c[7]));
        f.Fuellen(w(c[10]));
        break;
    }
    case 4410:
    case 4510:
    case 4610:
    case 5020:
    case 6020:
    case 6041:
    case 6043:
    case 6452:
    case 6620:
    case 8020:
    case 8041:
    case 8043:
    case 8990:
    case 11520: {
        f = vorlage(902);
        s.Naechste();
        for (int i = 0; i < 6; ++i) f.Fuellen(s.Naechste());
        const std::string mail = rtl::LowerCase(rtl::Trim(s.Naechste()));
        f.Fuellen(mail);
        std::string web = rtl::LowerCase(rtl::Trim(s.Naechste()));
        if (!web.empty() && !rtl::StartsText("www.", web)) web = "www." + web;
        f.Fuellen(web);
        const std::string bildKey = s.Naechste();
        std::string zusatz = rtl::StringReplace(rtl::Trim(f_OhneMarken(Info(info))), "&&", "&", rtl::rfReplaceAll);
        if (!zusatz.empty()) zusatz = f_TextMehrzahl(Tst[2377]) + ": " + zusatz;
        f.Fuellen(zusatz);
        std::string zweiter;
        if (hilfeNr == 6020 || hilfeNr == 11520 || hilfeNr == 8020) {
            TFueller z = vorlage(hilfeNr == 8020 ? 906 : 904);
            z.Fuellen(InfoKategorieText(hilfeNr));
            zweiter = z.text;
        } else {
            zweiter = rtl::StringReplace(vorlage(903).text, "%%", "", rtl::rfNone);
        }
        f.text += "\\par " + zweiter;
        InfoAdresseZeigen(mail, web, bildKey);
        bild = true;
        break;
    }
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
        const std::string s2 = s.Naechste(), s3 = s.Naechste();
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
        const std::int64_t nr = static_cast<std::int64_t>(std::llround(markiert->Wert)) % 100000;
        if (nr <= 0) return;
        f = vorlage(static_cast<std::int32_t>(nr));
        if (nr == 980 || nr == 981) {
            s.Ueberspringen(5);
            const std::string parameter = s.Naechste();
            s.Naechste();
            std::string meldung =
                rtl::StringReplace(f_MeldungsText(f_LiesGanzzahl(s.Naechste())), "\r\n", " ", rtl::rfReplaceAll);
            // Parameters go in from left to right and are never scanned again.
            std::string p = parameter, ergebnis;
            std::size_t von = 0;
            for (std::size_t q; (q = meldung.find("%%", von)) != std::string::npos;) {
                std::string teil;
                P_SchneideFeldAb(p, "|", teil);
                ergebnis += meldung.substr(von, q - von) + teil;
                von = q + 2;
            }
            meldung = ergebnis + meldung.substr(von);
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
        return;
    }
    text = f.text;
    P_TextAufbereiten(text, 1);
}

} // namespace ofenix

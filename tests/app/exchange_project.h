// Projects for the exchange-file tests and the bench: a small one whose export is short
// enough to read in full, and a maximal one with every record of every kind in use.
#pragma once

#include "common/numbers.h"
#include "model/common_data.h"
#include "model/project_record.h"

#include <string>

namespace apptest {

// Clears the status together with setting the number, so a status left from earlier contents does
// not stay beside the new value.
inline void Wert(ofenix::TRealWert& r, double x) {
    r.Wert = x;
    r.Status = 0;
}

// Leaves the status alone, but a call without a text empties the old one, so number and text
// cannot come from different choices.
inline void Auswahl(ofenix::TAuswahl& a, std::int32_t nr, const std::string& text = {}) {
    a.Nr = nr;
    a.Text = text;
}

inline std::string Zeichen(int n) {
    return std::string(1, ofenix::f_ZahlZeichen(n));
}

// One level with one appliance, its connecting piece, one chimney section in a shaft (two
// cross-sections) and the junction.
inline void P_KleinesProjekt() {
    using namespace ofenix;
    // Writes into the current project and resets nothing first. Fields not named here keep their
    // contents, so the result is this small project only when the caller starts from a new one.
    TEDaten& p = *EDaten;
    TAdresse& a1 = p.AdrE.SubAdresse[1];
    a1.Item[1].Text = "Familie Muster";
    a1.Item[4].Text = "Hauptstr. 1";
    // The literal is split because a hex escape takes in all hex digits that follow: the d would
    // otherwise become part of the character code.
    a1.Item[5].Text = "12345 Musterstadt S\xFC"
                      "d";
    a1.Item[11].Text = "0123 4567";
    a1.Item[15].Text = "muster@example.org";
    p.AdrE.SubAdresse[3].Item[5].Text = "Ulm";

    TKonzepE& k = p.KonzepE;
    Auswahl(k.xAnzE, 1);
    Auswahl(k.AnzWiE[1], 101);
    Auswahl(k.VerbSubAbs[1], 1);
    Auswahl(k.SchoSubAbs, 1);
    Auswahl(k.HausIndustrie, 1, "Hausanlage");
    Auswahl(k.LageVerlauf, 1, "innen");
    Auswahl(k.Luftversorgung, 1);
    Auswahl(k.Luftfuehrung, 11);
    Wert(AktComData0.HGeo, 250);
    Wert(p.UmgE.SE, 1.5);
    Wert(p.UmgE.SH, 1.2);
    p.SFundamentE.Wert = 1;
    p.VerbstVorhanden.Wert = 2;

    TE2B& e = p.E2B;
    // The counts and the lists below belong together: a count of 1 needs one entry in its list,
    // naming record 1.
    e.WerzEN = e.WARaumEN = e.VManEN = e.VGeoEN = e.SManEN = e.SGeoEN = e.KnoEN = 1;
    e.WerzES[1].Text = e.WARaumES[1].Text = e.VManES[1].Text = e.VGeoES[1].Text = "1";
    e.SManES[1].Text = e.SGeoES[1].Text = e.KnoES[1].Text = "1";

    TWerzE& w = p.WerzE[1];
    Auswahl(w.Kategorie, 57, "Gas-Brennwert");
    Auswahl(w.Hersteller, 5, "Musterwerk");
    Auswahl(w.Typ, 12, "MW 20");
    Auswahl(w.Brennstoff, 4, "Erdgas");
    w.QSAuto.Wert = 1;
    w.QNminAngegeben.Wert = 2;
    Auswahl(w.QS[1].QForm, 1);
    Wert(w.QS[1].QX, 0.08);
    Auswahl(w.UeWid.Anz, 1);
    Auswahl(w.UeWid.Art, 2);
    Wert(w.UeWid.Win, 90);
    // One row per stage, in the order QN, QF, Co2W, mW, TW, PW in which the loop reads it. Moving
    // a column means moving its line in the loop too.
    const double stufen[2][6] = {{6, 6.5, 0.09, 0.003, 323, 0}, {20, 21.5, 0.1, 0.0095, 343, 50}};
    for (int s = 1; s <= 2; ++s) {
        // The records count from 1, the table from 0.
        const double* v = stufen[s - 1];
        Wert(w.QN[s], v[0]);
        Wert(w.QF[s], v[1]);
        Wert(w.Co2W[s], v[2]);
        Wert(w.mW[s], v[3]);
        Wert(w.TW[s], v[4]);
        Wert(w.PW[s], v[5]);
    }
    // Copies the finished record, so it has to stay after the last assignment to w; a field set
    // later would be missing in WerzH.
    p.WerzH[1] = w;

    TLvbE& raum = p.LvbE[1];
    Auswahl(raum.RaumE[1].RZulArtE, 2);
    Auswahl(raum.RaumE[1].RAblArtE, 1);
    raum.MitPLBer.Wert = 2;
    Wert(raum.RaumE[1].RLOeffE[1].QS.QA, 0.015);

    // Connecting pieces and chimney sections share one array: sections take 1 to 33, connecting
    // pieces start at 34. The geometry records below use the same numbers.
    TAKManE& v = p.AKManE[34];
    Auswahl(v.Kategorie, 30001);
    Auswahl(v.Hersteller, 7);
    Auswahl(v.Typ, 3);
    Wert(v.Tmax, 393);
    Auswahl(v.NPH, 21);
    Auswahl(v.FU, 2);
    Auswahl(v.Korr, 1);
    Auswahl(v.RussB, 1);
    Auswahl(v.QS[1].QForm, 1);
    Wert(v.QS[1].QX, 0.08);
    Auswahl(v.Schicht[1][1].Mat, 3);

    TAKManE& s = p.AKManE[1];
    Auswahl(s.Kategorie, 6001);
    Auswahl(s.Hersteller, -1);
    Auswahl(s.Typ, -1);
    Wert(s.Tmax, 473);
    Auswahl(s.NPH, 20);
    Auswahl(s.FU, 2);
    Auswahl(s.Korr, 2);
    Auswahl(s.RussB, 3);
    Auswahl(s.QS[1].QForm, 1);
    Wert(s.QS[1].QX, 0.1);
    // Form 1 above is given by QX alone; this second cross-section has two sides, 0.2 and 0.25,
    // and needs QY as well.
    Auswahl(s.QS[2].QForm, 2);
    Wert(s.QS[2].QX, 0.2);
    Wert(s.QS[2].QY, 0.25);
    Auswahl(s.Schicht[1][1].Mat, 3);
    Auswahl(s.Schicht[2][1].Mat, 20);
    Auswahl(s.RiSpaMatE, 1);

    TAKGeoE& vg = p.AKGeoE[34];
    Wert(vg.H, 0.5);
    Wert(vg.L, 1.2);
    Auswahl(vg.Wid[1].Anz, 2);
    Auswahl(vg.Wid[1].Art, 2);
    Wert(vg.Wid[1].Win, 87);
    TAKGeoE& sg = p.AKGeoE[1];
    Wert(sg.H, 8);
    Wert(sg.L, 8);

    Auswahl(p.KnoE[1].Wid.Anz, 1);
    Auswahl(p.KnoE[1].Wid.Art, 46);
    Wert(p.KnoE[1].Wid.Win, 45);
    Wert(p.SBauhoehe, 0);
    Wert(p.SBaulaenge, 0);
}

// Every record of every kind in use: 30 levels of one appliance, 30 rooms, 62 connecting
// pieces, 33 chimney sections, 60 junctions, each geometry with 9 fittings.
inline void P_MaximalesProjekt() {
    using namespace ofenix;
    // The small project supplies the first record of each kind, and the loops below copy it, so it
    // must be complete before them.
    P_KleinesProjekt();
    TEDaten& p = *EDaten;
    TE2B& e = p.E2B;
    Auswahl(p.AKManE[1].Typ, 2); // "nothing chosen" is written empty and read as no change
    Auswahl(p.KonzepE.xAnzE, 30);
    // The first pass assigns record 1 to itself, which changes nothing but lets one loop fill the
    // lists from entry 1 on.
    for (int i = 1; i <= 30; ++i) {
        Auswahl(p.KonzepE.AnzWiE[i], 101);
        Auswahl(p.KonzepE.VerbSubAbs[i], 1);
        p.WerzE[i] = p.WerzE[1];
        p.WerzH[i] = p.WerzH[1];
        p.LvbE[i] = p.LvbE[1];
        e.WerzES[i].Text = e.WARaumES[i].Text = Zeichen(i);
    }
    e.WerzEN = e.WARaumEN = 30;
    // The offset of 33 skips the chimney sections: i = 1 is record 34, the pattern itself, and i =
    // 62 is record 95.
    for (int i = 1; i <= 62; ++i) {
        p.AKManE[33 + i] = p.AKManE[34];
        p.AKGeoE[33 + i] = p.AKGeoE[34];
        // Fills all nine places from the first fitting, which stays unchanged, so it remains
        // usable as the pattern in every pass.
        for (int j = 1; j <= 9; ++j)
            p.AKGeoE[33 + i].Wid[j] = p.AKGeoE[34].Wid[1];
        e.VManES[i].Text = e.VGeoES[i].Text = Zeichen(i);
    }
    e.VManEN = e.VGeoEN = 62;
    // Ends at 33, directly below the first connecting piece; one more pass would overwrite record
    // 34.
    for (int i = 1; i <= 33; ++i) {
        p.AKManE[i] = p.AKManE[1];
        p.AKGeoE[i] = p.AKGeoE[1];
        e.SManES[i].Text = e.SGeoES[i].Text = Zeichen(i);
    }
    e.SManEN = e.SGeoEN = 33;
    for (int i = 1; i <= 60; ++i) {
        p.KnoE[i] = p.KnoE[1];
        // The list entry is one character even for numbers above 9, so the list texts come from
        // Zeichen and not from the decimal number.
        e.KnoES[i].Text = Zeichen(i);
    }
    e.KnoEN = 60;
}

} // namespace apptest

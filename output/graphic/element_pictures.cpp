/*
 * Draws the pictures that make up the schematic of a flue system, one element per image.
 * P_GrafElementZeichnen makes an image current in AktGrafBild, clears it and picks the drawing
 * routine by the image's kind; the routines read the project data and paint from back to front
 * with the primitives further down. Those primitives count y upwards from the bottom edge and
 * mirror x when the user has chosen so. Colours come from shared tables that P_GrafFarbenSetzen
 * switches to the marked state beforehand. Some routines return an extra hint text for the image,
 * the others an empty one.
 */
#include "output/graphic/element_pictures.h"

#include "common/code_maps.h"
#include "common/digit_helpers.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/input_page_rules.h"
#include "components/standard_options.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/schematic_layout.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/strings.h"
#include "ui/framework/base_form.h"
#include "ui/framework/bitmap_list.h"
#include "ui/framework/design.h"
#include "ui/framework/page_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace ofenix {

using namespace vcl;

// Each of the two marks is shown once until its flag is cleared: the first picture that draws it
// sets the flag and later calls return at once. Whoever starts a new drawing has to set both flags
// back to false.
bool NlvGezeichnet = false;
bool AsdGezeichnet = false;

namespace {

bool Ja(const TCheckWert& wert) {
    return wert.Wert == 2;
}

bool Gespiegelt() {
    return Ja(UserCfg.GrafikSpiegeln);
}

// Text-table entries resolve their terms, as every tooltip text does.
std::string Eintrag(int n) {
    return f_TextMehrzahl(Tst[n]);
}

TGrafImage* Ziel(TGrafImage* bild) {
    return bild ? bild : AktGrafBild;
}

// Pen, brush and font of a canvas as they were before a primitive.
class TStiftMerker {
  public:
    // Pen and brush alone are kept here, not the font: code that changes the font has to restore
    // it by itself, as P_GrafNummerZeichnen does.
    explicit TStiftMerker(TCanvas& c)
        : c_(c), stiftFarbe_(c.Pen().Color()), stiftBreite_(c.Pen().Width()), stiftArt_(c.Pen().Style()),
          pinselFarbe_(c.Brush().Color()), pinselArt_(c.Brush().Style()) {}
    // Restoring in the destructor also covers early returns and exceptions, so a primitive does
    // not leak its pen into the next one.
    ~TStiftMerker() {
        c_.Pen().SetColor(stiftFarbe_);
        c_.Pen().SetWidth(stiftBreite_);
        c_.Pen().SetStyle(stiftArt_);
        c_.Brush().SetColor(pinselFarbe_);
        c_.Brush().SetStyle(pinselArt_);
    }
    TStiftMerker(const TStiftMerker&) = delete;
    TStiftMerker& operator=(const TStiftMerker&) = delete;

  private:
    TCanvas& c_;
    TColor stiftFarbe_;
    int stiftBreite_;
    TPenStyle stiftArt_;
    TColor pinselFarbe_;
    TBrushStyle pinselArt_;
};

void Stift(TCanvas& c, int breite, TColor farbe) {
    c.Pen().SetStyle(psSolid);
    c.Pen().SetWidth(std::max(1, breite));
    c.Pen().SetColor(farbe);
}

void Pinsel(TCanvas& c, TColor farbe) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(farbe);
}

// ---- colours ---------------------------------------------------------------------------

TColor Flaeche() {
    // Entry 1 of a colour table is the value in force, entry 2 the normal one it is reset from.
    // The drawing routines read entry 1, so marking an element needs no change in them.
    return FarbeGrafikFlaeche[1];
}
TColor FeuerFlaeche() {
    return FarbeGrafikFeld[1];
}
TColor OeffnungA() {
    return FarbeGrafikWeissFest[1];
}
TColor OeffnungB() {
    return FarbeGrafikSchwarz[1];
}
TColor Hintergrund() {
    return FarbeGrafikHintergrund;
}
TColor SpaltFarbe() {
    return FarbeGrafikAuswahl[1];
}
TColor LabelRot() {
    return FarbeGrafikRot[1];
}

// ---- records ---------------------------------------------------------------------------

const TAKManE& Bauart(int index) {
    // A record number out of range yields a shared empty record, so callers can read its fields
    // without a check of their own.
    return EDaten->AKManE.InRange(index) ? EDaten->AKManE[index] : rtl::EmptyOnFirstUse<TAKManE>();
}

int Feld(const rtl::Array<std::int32_t, 0, 95>& feld, int index) {
    return feld.InRange(index) ? feld[index] : 0;
}

// Flues of the flue-gas cross-section of a section.
int Zuege(int index) {
    const int q = f_AbgasQuerschnittNr(index);
    // A cross-section number other than 1 or 2 falls back to 1, which keeps the index within the
    // record.
    return Bauart(index).QS[q >= 1 && q <= 2 ? q : 1].QZ.Nr;
}

bool LuftFuehrend(int verb) {
    return Feld(EDaten->xLRVorhB, f_AKIndexVerb(verb)) == 1;
}

int LuftArt(int verb) {
    // -1 means no air duct at this piece; KnotenZeichnen relies on it being negative when it fills
    // in missing kinds.
    return verb > 0 && LuftFuehrend(verb) ? f_VerbLuftraumArt(verb) : -1;
}

int Nummer() {
    return AktGrafBild ? std::abs(AktGrafBild->Nummer) : 0;
}

int Breite() {
    return AktGrafBild ? AktGrafBild->ClientWidth() : 0;
}

int Hoehe() {
    return AktGrafBild ? AktGrafBild->ClientHeight() : 0;
}

// Draws an archive picture see-through at a window position of the current picture.
void ArchivBildZeichnen(std::string_view schluessel, int x, int y, bool mittig) {
    if (!AktGrafBild) return;
    TzqBitmap* bild = f_ArchivBitmap(rtl::UpperCase(std::string(schluessel)));
    if (!bild) return;
    TBitmap kopie;
    // Transparency is set on a copy, so the archive's bitmap can be released at once and stays
    // unchanged.
    kopie.Assign(*bild);
    P_BitmapFreigeben(bild);
    kopie.SetTransparent(true);
    if (mittig) {
        x -= kopie.Width() / 2;
        y -= kopie.Height() / 2;
    }
    AktGrafBild->Canvas().Draw(x, y, &kopie);
}

// ---- chimney ---------------------------------------------------------------------------

struct TSchichten {
    // Line widths of the nested layers, all centred on one axis and painted from D inwards to A; 0
    // leaves a layer out. With D 20, C 12 and A 4 and borders of 1 pixel, 3 pixels of D and 3 of C
    // stay visible on either side.
    int A = 0, B = 0, C = 0, D = 0;
};

// u and schlichterSpalt are written in some cases alone, so the caller has to preset both. An
// unknown code gives zero widths, and then no layer is drawn at all.
TSchichten SchichtBreiten(int code, int& u, bool& schlichterSpalt) {
    switch (code) {
    case 1:
        return {4, 0, 0, 4};
    case 2:
        u = 2;
        return {4, 0, 0, 0};
    case 11:
        return {4, 0, 12, 12};
    case 12:
        u = 2;
        return {4, 0, 12, 12};
    case 60:
    case 90:
        return {6, 0, 0, 14};
    case 61:
    case 62:
    case 63:
    case 71:
    case 72:
    case 73:
        return {4, 0, 12, 20};
    case 70:
        schlichterSpalt = true;
        return {4, 0, 10, 18};
    case 80:
        return {4, 10, 0, 18};
    default:
        return {};
    }
}

// The blue arrows of an annular-gap connection beside the chimney, drawn on the building.
void HausPfeile(int luftArt, int D) {
    TGrafImage* haus = GrafForm ? GrafForm->Haus : nullptr;
    if (!haus || !AktGrafBild) return;
    const TColor blau = FarbeGrafikBlau;
    int x;
    if (!Gespiegelt()) {
        // The shaft axis lies at 30 in this picture; the subtraction moves the position into the
        // building's picture. With D 20 and the building 60 further right the result is -12, which
        // would be cut off, so 8 is taken.
        x = 30 + D - 2 - (haus->Left() - AktGrafBild->Left());
        if (x + 8 < 0) x = 8;
    } else {
        const int d = AktGrafBild->Left() + AktGrafBild->Width() - (haus->Left() + haus->Width());
        int v = haus->ClientWidth() - (30 + D - 2 - d);
        if (v - haus->Width() > -8) v = haus->Width() - 8;
        x = AktGrafBild->ClientWidth() - v + 1;
    }
    // This picture's bottom and top in the building's picture coordinates.
    const int unten = haus->Top() + haus->Height() - (AktGrafBild->Top() + AktGrafBild->Height());
    // y counts upwards, so a picture whose bottom edge lies 120 above the building's gives unten
    // 120, and its top is that plus its height.
    const int oben = unten + AktGrafBild->Height();
    if (luftArt == 1) {
        P_GrafPfeilHoch(x, unten + 7, blau, haus);
        P_GrafPfeilRunter(x, oben, blau, haus);
    } else if (luftArt == 2) {
        P_GrafPfeilHoch(x, unten + 2, blau, haus);
    }
}

// part: 0 section, 1 entry node, 2 foot, 3 head piece.
std::string SchornsteinZeichnen(int teil) {
    std::string extra;
    const int h = Hoehe(), breite = Breite();
    const int c = std::max(1, Nummer());
    // The foot is built like section 1 and the head like the topmost section; other parts use
    // their own number.
    const int s = teil == 2 ? 1 : teil == 3 ? f_AnzahlSchoAbschnitte() : c;
    const int r = f_SManSatz(s);
    const TAKManE& m = Bauart(r);
    const int F = f_Ziffer(m.Kategorie.Nr, 3), G = f_Ziffer(m.Kategorie.Nr, 0);
    const int qn = std::clamp(f_AbgasQuerschnittNr(r), 1, 2);
    const int q = m.QS[qn].QZ.Nr;
    const int M = m.Schicht[qn][1].Mat.Nr;
    const bool spalt = Feld(EDaten->xLRVorhB, s) == 1;
    const int spaltMat = Feld(EDaten->RiSpaMatB, s);

    bool verbLuft = false;
    // Stays -1 for the other parts, which keeps the tests for kinds 1 and 2 below from matching
    // there.
    int luftArt = -1;
    if (teil == 1) {
        const int p = f_VerbNrInEbene(f_EbeneDesKnotens(Nummer()), 1);
        verbLuft = p > 0 && LuftFuehrend(p);
        luftArt = p > 0 ? f_VerbLuftraumArt(p) : -1;
    }
    bool tee = false, tief = false;
    // Both special shapes exist only at number 1; a tee also drops the foundation and lets the
    // jacket start at h - 6 instead of the bottom.
    if (c == 1) {
        tee = EDaten->SKno1AMTE.Nr == 2;
        const int k = f_KnotenSatz(1);
        tief = EDaten->KnoE.InRange(k) && EDaten->KnoE[k].Wid.Art.Nr / 10 < 3;
    }
    const bool fundament = Ja(EDaten->SFundamentE) && !tee;

    int u = G == 2 ? 2 : 1;
    const TColor schicht = M / 100 == 3 ? LabelRot() : clBlack;
    bool schlicht = false;
    // The two digits form one key: F = 6 and G = 1 give 61, with the widths 4, 12 and 20.
    const TSchichten w = SchichtBreiten(10 * F + G, u, schlicht);
    TColor spaltFarbe = spaltMat == 500 || spaltMat == 501   ? FarbeGrafikWeiss
                        : spaltMat == 520 || spaltMat == 530 ? Hintergrund()
                                                             : SpaltFarbe();
    if (schlicht) spaltFarbe = FarbeGrafikWeiss;
    const int D = w.D;

    // The side duct is painted first so that the shaft layers painted later cover its start at x =
    // 30.
    if (teil == 1 && verbLuft) {
        if (luftArt == 1) P_GrafRohr(30, h - 7, breite, h - 7, 1, 10, Hintergrund(), 1, clBlack);
        if (luftArt == 2) P_GrafRohr(30, h - 15, breite, h - 15, 1, 4, Hintergrund(), 1, clBlack);
        if (EDaten->KonzepE.Luftfuehrung.Nr == 12) HausPfeile(luftArt, D);
    }
    if (w.D > 0 && (teil != 2 || fundament))
        P_GrafRohr(30, tee ? h - 6 : 0, 30, h, 1, w.D, FarbeGrafikGrau, 1, clBlack);
    if (w.C > 0) {
        const bool art2 = luftArt == 2;
        const int hy = art2 ? h - 15 : h - 7, hb = art2 ? 4 : 10;
        if (teil == 1 && tee) {
            P_GrafRohrPaar(30, h - 6, 30, h, 30, h - 7, breite, hy, w.C, hb, spaltFarbe, 1, clBlack);
        } else if (teil == 1) {
            // Here the shaft's gap and the duct merge into one space without a border between
            // them; otherwise the gap is painted as a closed tube over the duct.
            if ((luftArt == 1 || luftArt == 2) && (spaltMat == 530 || (F <= 2 && !fundament)))
                P_GrafRohrPaar(30, 0, 30, h, 30, hy, breite, hy, w.C, hb, spaltFarbe, 1, clBlack);
            else
                P_GrafRohr(30, 0, 30, h, 1, w.C, spaltFarbe, 1, clBlack);
        } else if (teil != 2 || fundament) {
            P_GrafRohr(30, 0, 30, h, 1, w.C, spaltFarbe, 1, clBlack);
        }
    }
    if (w.B > 0 && (teil != 2 || fundament)) P_GrafRohr(30, 0, 30, h, 1, w.B, SpaltFarbe(), 1, clBlack);

    if (teil == 3) {
        int k = 0, platte = 0;
        if ((F >= 1 && F <= 3) || (F >= 6 && F <= 8)) {
            k = spalt && (spaltMat == 520 || spaltMat == 530) ? 12 : 6;
            platte = 2;
        } else if (G >= 6 && G <= 8) {
            k = 6;
            platte = 4;
        }
        if (k > 0) {
            // Clears the top k rows of the jacket already painted; the flue follows later and so
            // rises out of it.
            P_GrafFlaeche(0, h - k, breite, h, GrafTransparent);
            const int links = 30 - D / 2 - 1;
            // The plate reaches one pixel past the jacket on both sides: D 20 gives left 19 and
            // width 22. Its negative height runs it downwards from 15.
            P_GrafRechteck(links, 15, (30 + D / 2) - (30 - D / 2) + 2, -platte, 1, clWhite, clBlack);
            if (spalt && spaltMat == 520) {
                // For material 520 the arrows point away from the shaft, for 530 towards it; the
                // section picture shows the same pair as up and down.
                P_GrafPfeilLinks(30 - D / 2 - 10, 12, FarbeGrafikGruen);
                P_GrafPfeilRechts(30 + D / 2 + 10, 12, FarbeGrafikGruen);
            } else if (spalt && spaltMat == 530) {
                P_GrafPfeilRechts(30 - D / 2 - 3, 12, FarbeGrafikBlau);
                P_GrafPfeilLinks(30 + D / 2 + 3, 12, FarbeGrafikBlau);
            }
        }
    }

    if (w.A > 0) {
        const int lage = f_Ziffer(EDaten->KonzepE.LageVerlauf.Nr, 0);
        switch (teil) {
        case 1:
            // When tief is set the flue begins at the junction, h - 7, and none of it is drawn
            // below.
            P_GrafRohrPaar(30, tief ? h - 7 : 0, 30, h, 30, h - 7, breite, h - 7, w.A, 4, Flaeche(), u,
                           schicht);
            break;
        case 2:
            if (!tief && fundament) P_GrafRohr(30, 0, 30, h, 1, w.A, Flaeche(), u, schicht);
            if (f_NlvAnAbschnitt(0)) {
                P_GrafNlvZeichnen(lage == 2 ? 40 : 30, h - 12);
                extra = Eintrag(1413);
            }
            break;
        case 3:
            P_GrafRohr(30, 0, 30, h, 1, w.A, Flaeche(), u, schicht);
            if (!Ja(EDaten->KonzepE.Verlaengerung) && f_IstMsd(1)) {
                P_GrafLinie(30, 0, 30, h, 2, clBlack);
                extra = Eintrag(1369);
            }
            break;
        default:
            // Sections alone pass the real flue count q here, so the strokes for several flues
            // appear on them and not on foot, head or entry.
            P_GrafRohr(30, 0, 30, h, q, w.A, Flaeche(), u, schicht);
            if (f_NlvAnAbschnitt(f_AKIndexScho(c))) {
                P_GrafNlvZeichnen(lage == 2 ? 40 : 30, 16);
                extra = Eintrag(1413);
            }
            break;
        }
    }

    if (teil == 0 && w.C > 0) {
        if (spaltMat == 520) {
            // The arrow is 12 long with its tip 6 above the middle, so it sits centred: at h = 60
            // it runs from 24 to 36.
            P_GrafPfeilHoch(30 - D / 2 - 5, h / 2 + 6, FarbeGrafikGruen);
            P_GrafPfeilHoch(30 + D / 2 + 5, h / 2 + 6, FarbeGrafikGruen);
        } else if (spaltMat == 530) {
            P_GrafPfeilRunter(30 - D / 2 - 5, h / 2 - 6, FarbeGrafikBlau);
            P_GrafPfeilRunter(30 + D / 2 + 5, h / 2 - 6, FarbeGrafikBlau);
        }
    }

    if (teil == 0) P_GrafNummerZeichnen('S', f_AnzahlSchoAbschnitte(), 30, h / 2, -1, LabelRot());
    if (teil == 1)
        P_GrafNummerZeichnen('E', f_AnzahlEbenen() + f_AnzahlKnoten(), 30, h - 7, -1, FarbeGrafikMittelgruen);

    if (teil == 0 && f_Ziffer(EDaten->KonzepE.LageVerlauf.Nr, 0) == 2) {
        P_GrafLinie(30 + D / 2 + 1, 8, f_GebaeudeLinks() - 10, 8, 2, clBlack);
        if (f_AnzahlEbenen() == 1 && GrafForm && GrafForm->Zeichenflaeche && AktGrafBild) {
            // The wall top of the building in this picture.
            const int unten = GrafForm->Zeichenflaeche->ClientHeight() - 1 - (AktGrafBild->Top() + h);
            // With a drawing area 501 high, the picture's top at 200 and h = 100, unten is 200; a
            // wall of 250 then gives y = 42.
            const int y = f_GebaeudeWandHoehe() - unten - 8;
            P_GrafLinie(30 + D / 2 + 1, y, f_GebaeudeLinks() - 10, y, 2, clBlack);
        }
    }
    return extra;
}

std::string VerlaengerungZeichnen() {
    std::string extra;
    const int h = Hoehe();
    const TAKManE& m = Bauart(f_SManSatz(33));
    P_GrafRohr(30, 0, 30, h, m.QS[1].QZ.Nr, 4, Flaeche(), f_Ziffer(m.Kategorie.Nr, 0) == 2 ? 2 : 1, clBlack);
    if (f_IstMsd(1)) {
        P_GrafLinie(30, h / 2, 30, h, 2, clBlack);
        extra = Eintrag(1369);
    }
    return extra;
}

// ---- connecting pieces -----------------------------------------------------------------

std::string SammelVerbZeichnen() {
    std::string extra;
    const int n = Nummer(), index = f_AKIndexVerb(n);
    const int h = Hoehe(), w = Breite(), y = h - 7;
    if (LuftFuehrend(n)) {
        const int art = f_VerbLuftraumArt(n);
        if (art == 1) P_GrafRohr(0, y, w, y, 1, 10, Hintergrund(), 1, clBlack);
        if (art == 2) P_GrafRohr(0, h - 15, w, h - 15, 1, 4, Hintergrund(), 1, clBlack);
        const int mat = Feld(EDaten->RiSpaMatB, index);
        if (mat == 530) P_GrafPfeilRechts(w - 10, y - 8, FarbeGrafikBlau);
        if (mat == 520) P_GrafPfeilLinks(w - 10, y - 8, FarbeGrafikGruen);
    }
    // Drawn before the flue pipe, which then runs over the mark. If an NLV mark applies too, its
    // text replaces this one.
    if (f_AsdNummerFuerElement(index) >= 0) {
        P_GrafAsdZeichnen(w / 2, y - 1, 2);
        extra = Eintrag(53);
    }
    P_GrafRohr(0, y, w, y, Zuege(f_VManSatz(n)), 4, Flaeche(), 1, clBlack);
    if (f_NlvAnAbschnitt(index)) {
        P_GrafNlvZeichnen(w - 12, y - 2);
        extra = Eintrag(1413);
    }
    // The level's pieces come as a string with one character per number; only a piece found in it
    // gets a label.
    const std::string sammel = P_SammelVerbDerEbene(f_EbeneDesVerbs(n));
    if (sammel.find(f_ZahlZeichen(n)) != std::string::npos)
        P_GrafNummerZeichnen('V', f_AnzahlVerbindungsstuecke(0), w - 10, y, -1, LabelRot());
    return extra;
}

std::string AnschlussVerbZeichnen() {
    std::string extra;
    const int n = Nummer(), index = f_AKIndexVerb(n);
    const int h = Hoehe(), mitte = h / 2;
    const int feuer = f_FeuerAmVerb(n);
    const int wak = feuer > 0 ? f_WAKEDatensatz(feuer) : -1;
    if (EDaten->WAKE.InRange(wak) && Ja(EDaten->WAKE[wak].Vorh)) P_GrafLinie(0, mitte, 13, mitte, 2, clBlack);
    if (LuftFuehrend(n)) {
        const int art = f_VerbLuftraumArt(n);
        if (art == 1) P_GrafRohr(7, 0, 7, h, 1, 10, Hintergrund(), 1, clBlack);
        if (art == 2) P_GrafRohr(15, 0, 15, h, 1, 4, Hintergrund(), 1, clBlack);
        const int mat = Feld(EDaten->RiSpaMatB, index);
        if (mat == 530) P_GrafPfeilRunter(15, mitte, FarbeGrafikBlau);
        if (mat == 520) P_GrafPfeilHoch(15, mitte, FarbeGrafikGruen);
    }
    // For air supply 23 this duct is drawn whether or not the piece itself is marked as
    // air-carrying.
    if (EDaten->KonzepE.Luftfuehrung.Nr == 23 && !f_Knoten1WidArtGesetzt()) {
        P_GrafRohr(15, 0, 15, h, 1, 4, Hintergrund(), 1, clBlack);
        P_GrafPfeilRunter(15, mitte, FarbeGrafikBlau);
    }
    if (f_AsdNummerFuerElement(index) >= 0) {
        P_GrafAsdZeichnen(7, mitte + 4, 1);
        extra = Eintrag(53);
    }
    P_GrafRohr(7, 0, 7, h, Zuege(f_VManSatz(n)), 4, Flaeche(), 1, clBlack);
    if (f_NlvAnAbschnitt(index)) {
        P_GrafNlvZeichnen(7 + 2, mitte + 4);
        extra = Eintrag(1413);
    }
    P_GrafNummerZeichnen('V', f_AnzahlVerbindungsstuecke(0), 8, h - 8, -1, LabelRot());
    return extra;
}

// The end cap of a last junction: the corner widened and closed by three black lines.
void EckeZeichnen(int x1, int y1, int x2, int y2, int stift, TColor linie) {
    P_GrafRechteck(x1, y1 - 1, x2 - x1, y2 - y1 + 2, stift, Flaeche(), Flaeche());
    P_GrafLinie(x1, y1, x2, y1, stift, linie);
    P_GrafLinie(x2, y1, x2, y2 + 1, stift, linie);
    P_GrafLinie(x2, y2 + 1, x1 - 2, y2 + 1, stift, linie);
}

std::string KnotenZeichnen() {
    std::string extra;
    const int t = Nummer(), h = Hoehe();
    const int L = f_EbeneDesKnotens(t);
    const int p1 = f_VerbNachKnoten(t), p2 = f_AnschlussVerbAmKnoten(t), p3 = f_SammelVerbVorKnoten(t);
    int k1 = LuftArt(p1);
    const int k2 = LuftArt(p2);
    int k3 = LuftArt(p3);
    // After these two lines k3 is the kind before the node or, if that piece has none, the kind
    // after it; -1 remains when neither has air.
    if (k1 < 0) k1 = k3;
    if (k3 < 0) k3 = k1;
    const int luft = EDaten->KonzepE.Luftfuehrung.Nr;
    const bool letzter = f_EbeneArtS(L) && t == f_KnotenNr(L, 99);

    int x0 = 0, ende = Breite(), korr = 0;
    // The run ends at the riser's axis, x = 7. Where the riser is narrow the air duct goes
    // further: 7 + 5 = 12 for a wide run, 7 + 8 = 15 for a narrow one, which is the axis of the
    // narrow riser.
    if (letzter && luft != 23 && luft != 24) {
        ende = 7;
        korr = 5;
    }
    if (letzter && luft == 23) x0 = 15;

    const TColor bg = Hintergrund();
    // Kind 1 is 10 wide around the flue's own axis, kind 2 a 4 wide duct beside it at h - 15 and x
    // = 15. The four blocks cover the mixes of run (k3) and riser (k2); with either at -1 no duct
    // is drawn.
    if (k3 == 1 && k2 == 1) {
        P_GrafRohrPaar(x0, h - 7, ende, h - 7, 7, h - 7, 7, 0, 10, 10, bg, 1, clBlack);
    } else if (k3 == 1 && k2 == 2) {
        P_GrafRohrPaar(x0, h - 7, ende + korr, h - 7, 15, h - 7, 15, 0, 10, 4, bg, 1, clBlack);
    } else if (k3 == 2 && k2 == 1) {
        const int oben = letzter && luft == 23 ? h - 15 : h - 17;
        P_GrafRohrPaar(x0, h - 15, ende, h - 15, 7, oben, 7, 0, 4, 10, bg, 1, clBlack);
    } else if (k3 == 2 && k2 == 2) {
        P_GrafRohrPaar(x0, h - 15, ende + 8, h - 15, 15, h - 15, 15, 0, 4, 4, bg, 1, clBlack);
    }
    P_GrafRohrPaar(0, h - 7, ende, h - 7, 7, h - 7, 7, 0, 4, 4, Flaeche(), 1, clBlack);
    if (letzter) EckeZeichnen(9, h - 9, 10, h - 5, 1, clBlack);
    if (TestModus) extra = std::string{f_ZahlZeichen(p1), '-', f_ZahlZeichen(p2), '-', f_ZahlZeichen(p3)};
    P_GrafNummerZeichnen('K', f_AnzahlKnoten(), 8, h - 7, -1, FarbeGrafikMittelgruen);
    return extra;
}

// The bend comes from the left edge and turns down at x = 7; a duct of kind 2 turns at x = 15
// instead. The same axes as in KnotenZeichnen and the straight pieces let neighbouring pictures
// join up.
void BogenZeichnen() {
    const int n = Nummer(), h = Hoehe();
    const TColor bg = Hintergrund();
    if (LuftFuehrend(n)) {
        const int art = f_VerbLuftraumArt(n);
        if (art == 1) P_GrafRohrPaar(0, h - 7, 7, h - 7, 7, h - 7, 7, 0, 10, 10, bg, 1, clBlack);
        if (art == 2) P_GrafRohrPaar(0, h - 15, 15, h - 15, 15, h - 15, 15, 0, 4, 4, bg, 1, clBlack);
    } else if (EDaten->KonzepE.Luftfuehrung.Nr == 23) {
        P_GrafRohrPaar(15, h - 7, Breite(), h - 7, 15, h - 7, 15, 0, 4, 4, bg, 1, clBlack);
    }
    P_GrafRohrPaar(0, h - 7, 7, h - 7, 7, h - 7, 7, 0, 4, 4, Flaeche(), 1, clBlack);
}

// ---- heat generator, room, air duct, outlet --------------------------------------------

void FeuerstaetteZeichnen() {
    const int a = Nummer();
    const int w = f_WerzSatz(a);
    P_GrafRechteck(8, 0, 24, 35, 1, FeuerFlaeche(), clBlack);
    if (EDaten->WerzE.InRange(w)) {
        const bool umlenkung = Ja(EDaten->RSSE[w].Vorh);
        const std::int32_t kategorie = EDaten->WerzE[w].Kategorie.Nr;
        std::string schluessel = f_WKatSchluessel(kategorie, umlenkung);
        // The open fireplace has no kind key; it keeps the picture its line in the kind list shows.
        if (schluessel.empty() && kategorie == 80) schluessel = "WKat_OK";
        ArchivBildZeichnen(schluessel, 1, f_KippY(24), false);
    }
    // The cross lies over the finished box and picture, so it has to come after them.
    if (!f_WerzAngeschlossen(a)) {
        P_GrafLinie(8, 0, 32, 35, 2, LabelRot());
        P_GrafLinie(8, 35, 32, 0, 2, LabelRot());
    }
    P_GrafNummerZeichnen('W', f_AnzahlFeuerstaetten(), 30, 33, -1, LabelRot());
}

void Oeffnung(int m, int y, TColor rand) {
    P_GrafRechteck(m, y, 12, 12, 1, Hintergrund(), rand);
}

void OeffnungBand(int m, int y) {
    // The fill covers y to y + 11 and the lines close it above and below; the square goes on top
    // as the band's start at m.
    P_GrafFlaeche(m, y, Breite(), y + 12, Hintergrund());
    P_GrafLinie(m, y + 1, Breite(), y + 1, 1, clBlack);
    P_GrafLinie(m, y + 12, Breite(), y + 12, 1, clBlack);
    Oeffnung(m, y, clBlack);
}

void RaumZeichnen(int a) {
    const int r = Nummer();
    const int n = f_RaumNrAusSatz(r);
    const int breite = Breite();
    // Sizes are sixteenths of the inner height a. With a = 160, s is 60, d is capped at 26, the
    // field spans 50 to 110, y1 is 20 and y2 is 140 - 12 = 128.
    const int s = a * 6 / 16, d = std::min(s, 26);
    if (f_WerzRaumKennungJa(n, 1))
        P_GrafRechteck(breite - d - 16, a * 5 / 16, d, s, 1, Hintergrund(), OeffnungA());
    // Centres the 12 wide opening on the field: with d = 26 it starts 7 pixels in.
    const int m = breite - d - 16 + (d - 12) / 2;
    const int y1 = a * 2 / 16, y2 = a * 14 / 16 - 12;
    if (f_OeffnungObenEinzeln(n, 1))
        Oeffnung(m, y1, OeffnungB());
    else if (f_OeffnungObenGemeinsam(n, 1))
        OeffnungBand(m, y1);
    if (f_OeffnungUntenEinzeln(n, 1))
        Oeffnung(m, y2, OeffnungA());
    else if (f_OeffnungUntenGemeinsam(n, 1))
        OeffnungBand(m, y2);
    if (f_OeffnungUntenRaum(n, 1)) {
        P_GrafKreis(m + 6, y2 + 6, 7, 1, Hintergrund(), OeffnungB());
        P_GrafLinie(m + 1, y2 + 1, m + 11, y2 + 11, 1, clBlack);
        P_GrafLinie(m + 1, y2 + 11, m + 11, y2 + 1, 1, clBlack);
    }
    // The room's number is passed in because this picture's own number is a record number, which
    // the value -1 would show.
    P_GrafNummerZeichnen('R', f_AnzahlAufstellraeume(), breite - d - 16, a * 5 / 16 + 16, n,
                         FarbeGrafikBlaugrau);
}

void ZuluftZeichnen() {
    const int L = Nummer(), h = Hoehe(), w = Breite();
    int y = h - 7;
    const TColor bg = Hintergrund(), blau = FarbeGrafikBlau;
    // The duct by the air kind of a connecting piece of the level: 10 wide at y, 4 wide lower.
    const auto nachArt = [&](int verb) {
        const int art = f_VerbLuftraumArt(verb);
        if (art == 1) {
            P_GrafRohr(0, y, w, y, 1, 10, bg, 1, clBlack);
            return true;
        }
        if (art == 2) {
            // y is changed for the enclosing function as well, so that the arrow drawn afterwards
            // lies in the duct.
            y = h - 15;
            P_GrafRohr(0, y, w, y, 1, 4, bg, 1, clBlack);
            return true;
        }
        return false;
    };
    switch (EDaten->KonzepE.Luftfuehrung.Nr) {
    case 22:
        nachArt(f_VerbNrInEbene(L, 0));
        P_GrafPfeilRechts(10, y, blau);
        break;
    case 23:
        P_GrafRohr(0, y, w, y, 1, 4, bg, 1, clBlack);
        P_GrafPfeilLinks(w - 20, y, blau);
        break;
    case 24:
        nachArt(f_VerbNrInEbene(L, 99));
        P_GrafPfeilLinks(w - 20, y, blau);
        break;
    case 25:
        P_GrafRohr(0, y, w, y, 1, 10, bg, 1, clBlack);
        P_GrafPfeilLinks(w - 20, y, blau);
        break;
    default:
        break;
    }
}

void MuendungZeichnen() {
    const TKonzepE& k = EDaten->KonzepE;
    std::string schluessel;
    // A chosen SKV product takes precedence over the outlet's own kind; with neither, the picture
    // stays empty.
    if (f_SKVProduktGewaehlt()) {
        const int hersteller = k.SKV.Hersteller.Nr;
        schluessel = hersteller == 117 || hersteller == 801 ? "G_SkvKWInj"
                     : hersteller == 809                    ? "G_SkvExh"
                                                            : "G_Skv";
    } else if (k.MuendWid.Art.Nr > 90) {
        schluessel = "G_Mue" + f_SechsstelligeNummer(k.MuendWid.Art.Nr);
    } else {
        return;
    }
    // A broken picture must not spoil the drawing.
    try {
        TzqBitmap* bild = f_ArchivBitmap(rtl::UpperCase(schluessel));
        if (!bild) bild = f_ArchivBitmap("G_MUEX");
        if (!bild || !AktGrafBild) {
            P_BitmapFreigeben(bild);
            return;
        }
        TBitmap kopie;
        kopie.Assign(*bild);
        P_BitmapFreigeben(bild);
        kopie.SetTransparent(true);
        AktGrafBild->Canvas().Draw(Gespiegelt() ? 20 - kopie.Width() / 2 : 20, 3, &kopie);
    } catch (...) {
    }
}

// ---- building --------------------------------------------------------------------------

void HausZeichnen() {
    const int W = Breite();
    const int H = f_GebaeudeWandHoehe(), G = f_GiebelHoehe();
    TCanvas& c = AktGrafBild->Canvas();
    {
        TStiftMerker merker(c);
        Stift(c, 1, clBlack);
        Pinsel(c, FarbeGrafikKnopf);
        // The polygon goes to the canvas directly, so mirroring and flipping are applied to each
        // corner by hand; the ridge sits at half width, G above the walls.
        c.Polygon({{f_SpiegelX(0), f_KippY(0)},
                   {f_SpiegelX(W - 1), f_KippY(0)},
                   {f_SpiegelX(W - 1), f_KippY(H)},
                   {f_SpiegelX((W - 1) / 2), f_KippY(H + G)},
                   {f_SpiegelX(0), f_KippY(H)}});
    }
    const int oberster = f_ObersterRaum();
    for (int i = 1; i <= 30; ++i) {
        // The slab hangs down from the given height: 50 gives a band from 51 to 45. A height of 0
        // or less draws none.
        if (RaumUnten[i] > 0)
            P_GrafRechteck(0, RaumUnten[i] + 1, W - 1, -6, 1, FarbeGrafikKnopfHell[1], clBlack);
        // The top room gets no ceiling slab; the roof closes it.
        if (RaumOben[i] > 0 && i != oberster)
            P_GrafRechteck(0, RaumOben[i] + 1, W - 1, -6, 1, FarbeGrafikKnopfHell[1], clBlack);
    }
    if (f_Knoten1WidArtGesetzt()) P_GrafRechteck(0, 120, W - 1, -6, 1, FarbeGrafikKnopfHell[1], clBlack);
    P_GrafLinie(1, 0, 1, H, 2, clBlack);
    P_GrafLinie(W - 1, 0, W - 1, H, 2, clBlack);
    P_GrafLinie(W - 1, H, (W - 1) / 2, H + G, 4, FarbeGrafikTitel);
    P_GrafLinie((W - 1) / 2, H + G, 0, H, 4, FarbeGrafikTitel);
}

} // namespace

// ---- colours ---------------------------------------------------------------------------

void P_GrafFarbenSetzen(bool markiert) {
    // The marked state lasts until the next call with false, so it has to be reset before unmarked
    // elements are drawn.
    FarbeGrafikFlaeche[1] = markiert ? GrafMarkiertFlaeche : FarbeGrafikFlaeche[2];
    FarbeGrafikFeld[1] = markiert ? GrafMarkiertFlaeche : FarbeGrafikFeld[2];
    FarbeGrafikWeissFest[1] = markiert ? GrafMarkiertOeffnung : FarbeGrafikWeissFest[2];
    FarbeGrafikSchwarz[1] = markiert ? GrafMarkiertOeffnung : FarbeGrafikSchwarz[2];
}

// ---- primitives ------------------------------------------------------------------------

int f_SpiegelX(int x, TGrafImage* bild) {
    TGrafImage* b = Ziel(bild);
    // In a picture 100 wide, 20 becomes 80. Without a picture the value passes through unchanged.
    return b && Gespiegelt() ? b->ClientWidth() - x : x;
}

int f_KippY(int y, TGrafImage* bild) {
    TGrafImage* b = Ziel(bild);
    // y = 0 is the bottom row: at a height of 100 it becomes 99, and 99 becomes 0.
    return b ? b->ClientHeight() - y - 1 : y;
}

void P_GrafBildLeeren(TGrafImage* bild) {
    if (!bild) return;
    try {
        TCanvas& c = bild->Canvas();
        TStiftMerker merker(c);
        Pinsel(c, GrafTransparent);
        const TGraphic* g = bild->Picture().Graphic();
        // The loaded graphic can differ in size from the control; its own size is used so that its
        // whole area is cleared.
        c.FillRect(Rect(0, 0, g ? g->Width() : bild->Width(), g ? g->Height() : bild->Height()));
    } catch (...) {
    }
}

void P_GrafLinie(int x1, int y1, int x2, int y2, int breite, TColor farbe, TGrafImage* bild) {
    TGrafImage* b = Ziel(bild);
    if (!b) return;
    TCanvas& c = b->Canvas();
    TStiftMerker merker(c);
    Stift(c, breite, farbe);
    c.MoveTo(f_SpiegelX(x1, b), f_KippY(y1, b));
    c.LineTo(f_SpiegelX(x2, b), f_KippY(y2, b));
}

void P_GrafRechteck(int x, int y, int w, int h, int stift, TColor fuellung, TColor linie, TGrafImage* bild) {
    TGrafImage* b = Ziel(bild);
    if (!b) return;
    TCanvas& c = b->Canvas();
    TStiftMerker merker(c);
    Stift(c, stift, linie);
    Pinsel(c, fuellung);
    // Width and height may be negative, as slabs and head plates pass the height, and mirroring
    // swaps left and right; the canvas therefore gets the corners in either order.
    c.Rectangle(f_SpiegelX(x, b), f_KippY(y, b), f_SpiegelX(x + w, b), f_KippY(y + h, b));
}

void P_GrafKreis(int cx, int cy, int r, int stift, TColor fuellung, TColor linie) {
    if (!AktGrafBild) return;
    TCanvas& c = AktGrafBild->Canvas();
    TStiftMerker merker(c);
    Stift(c, stift, linie);
    Pinsel(c, fuellung);
    const int x = f_SpiegelX(cx), y = f_KippY(cy);
    c.Ellipse(x - r, y - r, x + r, y + r);
}

void P_GrafFlaeche(int x1, int y1, int x2, int y2, TColor farbe) {
    if (!AktGrafBild) return;
    TCanvas& c = AktGrafBild->Canvas();
    TStiftMerker merker(c);
    Pinsel(c, farbe);
    // y2 is exclusive: in a height of 100, y1 = 10 and y2 = 22 fill window rows 78 to 89, which is
    // 12 rows. Mirroring swaps the x values, so the rectangle is put in order first.
    const int a = f_SpiegelX(x1), b = f_SpiegelX(x2), oben = f_KippY(y2 - 1), unten = f_KippY(y1) + 1;
    c.FillRect(Rect(std::min(a, b), std::min(oben, unten), std::max(a, b), std::max(oben, unten)));
}

void P_GrafRohr(int x1, int y1, int x2, int y2, int anzahl, int breite, TColor farbe, int rand,
                TColor randFarbe) {
    // The outline is the wider line showing on both sides of the narrower one: width 4 with rand 1
    // is painted as 6, then 4.
    P_GrafLinie(x1, y1, x2, y2, breite + 2 * rand, randFarbe);
    P_GrafLinie(x1, y1, x2, y2, breite, farbe);
    if (anzahl > 1) {
        const int richtung = std::abs(x2 - x1) > std::abs(y2 - y1) ? 2 : 1;
        const int abstand = breite * 3 / 2;
        P_GrafZuegeMarkieren(richtung, (x1 + x2) / 2, (y1 + y2) / 2, anzahl, abstand, abstand);
    }
}

void P_GrafRohrPaar(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int breite1, int breite2,
                    TColor farbe, int rand, TColor randFarbe) {
    // Both outlines come before both fills, so each fill wipes out the other tube's outline where
    // they meet and the joint stays open.
    P_GrafLinie(x1, y1, x2, y2, breite1 + 2 * rand, randFarbe);
    P_GrafLinie(x3, y3, x4, y4, breite2 + 2 * rand, clBlack);
    P_GrafLinie(x1, y1, x2, y2, breite1, farbe);
    P_GrafLinie(x3, y3, x4, y4, breite2, farbe);
}

void P_GrafZuegeMarkieren(int richtung, int cx, int cy, int anzahl, int abstand, int halb) {
    // Room for four strokes: more flues still show four.
    std::array<int, 4> lage{};
    const int n = std::min(anzahl, 4);
    const int mitte = richtung == 1 ? cy : cx;
    // The strokes are spread evenly around the middle: three at a spacing of 6 around 50 lie at
    // 44, 50 and 56.
    for (int i = 0; i < n; ++i)
        lage[i] = mitte - (n - 1) * abstand / 2 + i * abstand;
    for (int i = 0; i < n; ++i) {
        const int x = richtung == 1 ? cx : lage[i], y = richtung == 1 ? lage[i] : cy;
        P_GrafLinie(x - halb, y - halb, x + halb, y + halb, 1, clBlack);
    }
}

void P_GrafPfeil(int x, int y, int laenge, int richtung, int breite, TColor farbe, TGrafImage* bild) {
    // Shaft from the tail to the tip, then the two strokes of the head from the tip.
    static constexpr int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    if (richtung < 0 || richtung > 3) return;
    // (x, y) is the tip, and dx and dy lead from it to the tail: 0 points up, 1 left, 2 down, 3
    // right. Direction 0 draws its head strokes to (x - 3, y - 3) and (x + 3, y - 3).
    const int sx = dx[richtung], sy = dy[richtung];
    P_GrafLinie(x + sx * laenge, y + sy * laenge, x, y, breite, farbe, bild);
    P_GrafLinie(x, y, x + sx * 3 + sy * 3, y + sy * 3 + sx * 3, breite, farbe, bild);
    P_GrafLinie(x, y, x + sx * 3 - sy * 3, y + sy * 3 - sx * 3, breite, farbe, bild);
}

void P_GrafPfeilHoch(int x, int y, TColor farbe, TGrafImage* bild) {
    P_GrafPfeil(x, y, 12, 0, 1, farbe, bild);
}

void P_GrafPfeilRunter(int x, int y, TColor farbe, TGrafImage* bild) {
    P_GrafPfeil(x, y, 12, 2, 1, farbe, bild);
}

void P_GrafPfeilLinks(int x, int y, TColor farbe) {
    P_GrafPfeil(x, y, 8, 1, 1, farbe);
}

void P_GrafPfeilRechts(int x, int y, TColor farbe) {
    P_GrafPfeil(x, y, 8, 3, 1, farbe);
}

void P_GrafNummerZeichnen(char buchstabe, int anzahl, int x, int y, int nummer, TColor farbe) {
    if (!AktGrafBild || !AktDatenForm || anzahl <= 1) return;
    const std::string zeichen(1, buchstabe);
    // Mode 0 follows the user's option and the letters listed for the current page; modes 1 and 2
    // each have a fixed set of letters and use black.
    switch (GrafikDruckModus) {
    case 0: {
        if (!Ja(AktComData0.DispGrafikNummern)) return;
        const int seite = AktDatenForm->Seite;
        if (!f_SeiteImBereich(seite) || f_GrossKleinPos(zeichen, AblaTab[seite].Modus) == 0) return;
        break;
    }
    case 1:
        if (std::string_view("EKWR").find(buchstabe) == std::string_view::npos) return;
        farbe = clBlack;
        break;
    case 2:
        if (std::string_view("SV").find(buchstabe) == std::string_view::npos) return;
        farbe = clBlack;
        break;
    default:
        return;
    }
    if (nummer == -1) nummer = Nummer();
    if (nummer <= 0) return;

    TCanvas& c = AktGrafBild->Canvas();
    TFont schrift;
    schrift.Assign(c.Font());
    c.Font().SetName("Arial");
    c.Font().SetHeight(-12);
    c.Font().SetStyle({fsBold});
    c.Font().SetColor(clWhite);
    const int t = std::abs(c.Font().Height());
    P_GrafRechteck(x - 9, y - (t + 3) / 2 - 2, 18, t + 3, 1, farbe, clWhite);
    {
        TStiftMerker merker(c);
        // A clear brush keeps the text from painting a box over the coloured label.
        c.Brush().SetStyle(bsClear);
        int xf = f_SpiegelX(x - (t - 2) / 2);
        // The mirrored x is the right edge of the character, so its assumed width t - 2 is taken
        // off to get the left edge where the text starts.
        if (Gespiegelt()) xf -= t - 2;
        c.TextOut(xf, f_KippY(y + t / 2), std::string(1, f_ZahlZeichen(nummer)));
    }
    c.Font().Assign(schrift);
}

void P_GrafNlvZeichnen(int x, int y) {
    if (NlvGezeichnet) return;
    // Set before drawing, so the mark counts as shown even when no archive bitmap is found.
    NlvGezeichnet = true;
    ArchivBildZeichnen("NLV", f_SpiegelX(x), f_KippY(y), true);
}

void P_GrafAsdZeichnen(int x, int y, int richtung) {
    if (AsdGezeichnet) return;
    AsdGezeichnet = true;
    ArchivBildZeichnen(richtung == 1 ? "ASDsenk" : "ASDwaag", f_SpiegelX(x), f_KippY(y), true);
}

// ---- the dispatcher --------------------------------------------------------------------

std::string P_GrafElementZeichnen(TGrafImage* bild) {
    // Has to be set before anything else: Nummer(), the sizes and the primitives called without an
    // image all work on it. It stays set after the return.
    AktGrafBild = bild;
    if (!bild) return {};
    P_GrafBildLeeren(bild);
    switch (bild->Art) {
    case GrafPoolHaus:
        HausZeichnen();
        return {};
    case GrafPoolMuendung:
        MuendungZeichnen();
        return {};
    case GrafPoolVerlaengerung:
        return VerlaengerungZeichnen();
    case GrafPoolKopf:
        return SchornsteinZeichnen(3);
    case GrafPoolFuss:
        return SchornsteinZeichnen(2);
    case GrafPoolSchornstein:
        return SchornsteinZeichnen(0);
    case GrafPoolEinmuendung:
        return SchornsteinZeichnen(1);
    case GrafPoolSammelVerb:
        return SammelVerbZeichnen();
    case GrafPoolAnschlussVerb:
        return AnschlussVerbZeichnen();
    case GrafPoolKnoten:
        return KnotenZeichnen();
    case GrafPoolBogen:
        BogenZeichnen();
        return {};
    case GrafPoolFeuer:
        FeuerstaetteZeichnen();
        return {};
    case GrafPoolRaum:
        RaumZeichnen(f_RaumInnenHoehe(Nummer()));
        return {};
    case GrafPoolZuluft:
        ZuluftZeichnen();
        return {};
    default:
        return {};
    }
}

} // namespace ofenix

/*
 * Turns the project record into the drawn flue system by moving, sizing, painting and labelling
 * pooled pictures of GrafForm. P_GrafikNeuZeichnen is the way in: it shows the tree view instead
 * if that is chosen, otherwise it rebuilds the flow paths and calls P_GrafikAufbauen. There
 * EbenenSetzen first fills the shared heights (EbeneY, RaumUnten, RaumOben, AbschnittH, KopfY,
 * MuendungY), which the placements then read. Elements pass through P_GrafElementPlatzieren,
 * mostly by way of a TFamilie that hides the unused rest of its pool. Heights count upwards from
 * the ground.
 */
#include "output/graphic/schematic.h"

#include "calc/flow_network.h"
#include "common/digit_helpers.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "components/combustion_air.h"
#include "components/cross_sections.h"
#include "components/fitting_resistance.h"
#include "components/input_page_rules.h"
#include "components/standard_options.h"
#include "model/category_texts.h"
#include "model/common_data.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/room_air_texts.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "output/graphic/element_pictures.h"
#include "output/graphic/graphic_form.h"
#include "output/graphic/graphic_services.h"
#include "platform/rtl/first_use.h"
#include "platform/vcl/extctrls.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/design.h"
#include "ui/framework/graphics_tree.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_windows.h"

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

namespace ofenix {

using namespace vcl;

// While set, P_GrafikNeuZeichnen and P_GrafikGroesseAnpassen return at once. The skipped call is
// not remembered, so the picture stays old until the next call.
bool ZeichnenAngehalten = false;
bool ProgrammStartet = false;
bool FarbschemaGeaendert = false;

namespace {

// Only the value 2 counts as yes; whatever else the setting holds reads as no.
bool Ja(const TCheckWert& wert) {
    return wert.Wert == 2;
}


// The fitting of the first junction joins level 1's connecting pieces at the chimney foot.
bool KnotenAmFuss() {
    return f_Knoten1WidArtGesetzt();
}

int Ebenen() {
    return std::clamp(f_AnzahlEbenen(), 0, 30);
}


int SubAbs(int L) {
    const auto& v = EDaten->KonzepE.VerbSubAbs;
    return v.InRange(L) ? v[L].Nr : 0;
}

std::string Zeichen(int n) {
    return std::string(1, f_ZahlZeichen(n));
}

std::string M(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

std::string Zeile(std::string_view titel, std::string_view wert) {
    return f_Verkette({titel, ": ", wert});
}

std::string Produkt(const TAuswahl& hersteller, const TAuswahl& typ) {
    return f_Verkette({hersteller.Text, " ", typ.Text});
}

// An index outside the array gives an empty record, so a tooltip can be built for an element that
// has no record yet. Geometrie and Werz follow the same rule.
const TAKManE& Bauart(int index) {
    return EDaten->AKManE.InRange(index) ? EDaten->AKManE[index] : rtl::EmptyOnFirstUse<TAKManE>();
}

const TAKGeoE& Geometrie(int index) {
    return EDaten->AKGeoE.InRange(index) ? EDaten->AKGeoE[index] : rtl::EmptyOnFirstUse<TAKGeoE>();
}

const TWerzE& Werz(int satz) {
    return EDaten->WerzE.InRange(satz) ? EDaten->WerzE[satz] : rtl::EmptyOnFirstUse<TWerzE>();
}

// The span copies nothing and covers the first Count entries only, so unused slots of the array
// stay out of the search.
std::span<const TE2BVar> Liste(const auto& feld) {
    return {feld.data(), feld.Count};
}

// Room height less 6, in 64 bits so that extreme heights cannot overflow. An index out of range
// gives -6, like a room of height 0; three quarters of that is -4, and P_GrafElementPlatzieren
// hides a picture without positive height.
std::int64_t RaumInnen(int r) {
    if (!RaumOben.InRange(r)) return -6;
    return std::int64_t{RaumOben[r]} - RaumUnten[r] - 6;
}

// Heights beyond what a control can take never reach the window.
int Begrenzt(std::int64_t v) {
    // A quarter of the int range leaves headroom for later sums such as y + hoehe.
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN / 4, INT_MAX / 4));
}

// ---- tooltips ----------------------------------------------------------------------------

bool MitHinweisen() {
    return Ja(UserCfg.GrafikHints);
}

std::string HinweisFeuer(int a) {
    if (!MitHinweisen()) return {};
    const int w = f_WerzSatz(a);
    const TWerzE& e = Werz(w);
    const std::string titel = f_VerketteWenn({M(2243), " ", Zeichen(a)}, f_AnzahlFeuerstaetten() > 1);
    const std::string leistung = f_IstOffenerKamin(w) ? Zeile(Tst[1548], f_WaermeerzeugerMasseText2(a))
                                                      : Zeile(M(1417), f_WaermeerzeugerBereichText2(a));
    return P_HinweisZeilen({titel, " ", Zeile(M(1040), f_AuswahlText(e.KategorieVorwahl, {6010})),
                            Zeile(M(2042), Produkt(e.Hersteller, e.Typ)), leistung,
                            Zeile(M(61), f_WaermeerzeugerBereich1(w)),
                            Zeile(f_WaermeerzeugerText1287(w, 2), f_WaermeerzeugerBereich2(w)),
                            Zeile(f_TextMehrzahl(f_WaermeerzeugerWort2(w)), f_AbgasstutzenText(w))});
}

std::string HinweisVerb(int m) {
    if (!MitHinweisen()) return {};
    // Design and geometry of a piece come from two separate record lookups, so neither index may
    // be used for the other array.
    const int v = f_VManSatz(m);
    const TAKManE& b = Bauart(v);
    const TAKGeoE& g = Geometrie(f_VGeoSatz(m));
    const std::string titel = f_VerketteWenn({f_TextMehrzahl(f_TextVerbindungsstueck()), " ", Zeichen(m)},
                                             f_AnzahlVerbindungsstuecke(0) > 1);
    // The items are views of temporary strings. They live until the end of this statement, and
    // P_HinweisZeilen has copied them into its own string by then.
    return P_HinweisZeilen({titel, " ", Zeile(M(1040), f_AuswahlText(b.Kategorie, {8012})),
                            Zeile(M(2042), Produkt(b.Hersteller, b.Typ)),
                            Zeile(M(1664), f_AbschnittQuerschnittText2(1, f_AbgasQuerschnittNr(v), m)),
                            Zeile(M(2267), f_MesswertMitEinheit(g.H)),
                            Zeile(M(865), f_MesswertMitEinheit(g.L))});
}

std::string HinweisScho(int j) {
    if (!MitHinweisen()) return {};
    const int v = f_SManSatz(j);
    const TAKManE& b = Bauart(v);
    const TAKGeoE& g = Geometrie(f_SGeoSatz(j));
    // Number 33 is the extension on top of the chimney, so it gets a fixed title without a section
    // letter.
    const std::string titel = j == 33
                                  ? M(2133)
                                  : f_VerketteWenn({f_TextMehrzahl(f_TextAbgasanlage(3)), " ", Zeichen(j)},
                                                   f_AnzahlSchoAbschnitte() > 1);
    return P_HinweisZeilen({titel, " ", Zeile(M(1040), f_AuswahlText(b.Kategorie, {f_AuswahlListe8014()})),
                            Zeile(M(2042), Produkt(b.Hersteller, b.Typ)),
                            Zeile(M(1664), f_AbschnittQuerschnittText2(2, f_AbgasQuerschnittNr(v), j)),
                            Zeile(M(2267), f_MesswertMitEinheit(g.H))});
}

std::string HinweisKnoten(int t) {
    if (!MitHinweisen()) return {};
    return P_HinweisZeilen(
        {f_VerketteWenn({M(632), " ", Zeichen(t)}, f_AnzahlKnoten() > 1), " ", f_AnschlussWiderstandText(t)});
}

std::string HinweisRaum(int r) {
    if (!MitHinweisen()) return {};
    const int i = f_RaumSatzIndex(r);
    const TRaumE& leer = rtl::EmptyOnFirstUse<TRaumE>();
    const TRaumE& raum = EDaten->LvbE.InRange(i) ? EDaten->LvbE[i].RaumE[1] : leer;
    // Left empty, this line disappears from the tooltip, because P_HinweisZeilen drops empty
    // items.
    const std::string fenster = f_LvbKategorie2(i)
                                    ? std::string()
                                    : Zeile(M(722), f_WerzRaumKennungJa(i, 1) ? f_TextJa() : f_TextNein());
    return P_HinweisZeilen({f_SystemTitelText(i), " ", fenster,
                            Zeile(M(2345), f_AuswahlText(raum.RZulArtE, {11110})),
                            Zeile(M(69), f_AuswahlText(raum.RAblArtE, {11140}))});
}

std::string HinweisLuefter() {
    if (!MitHinweisen()) return {};
    const TSKV& s = EDaten->KonzepE.SKV;
    return P_HinweisZeilen({M(1125), " ", Zeile(M(2042), Produkt(s.Hersteller, s.Typ))});
}

std::string HinweisMuendung() {
    if (!MitHinweisen()) return {};
    return P_HinweisZeilen(
        {M(1367), " ", Zeile(M(1371), f_AuswahlText(EDaten->KonzepE.MuendWid.Art, {4380}))});
}

std::string HinweisZuluft() {
    if (!MitHinweisen()) return {};
    return P_HinweisZeilen({M(512), " ", " "});
}

std::string HinweisHaus() {
    if (!MitHinweisen()) return {};
    return P_HinweisZeilen({M(2058), " ", Zeile(M(850), f_MesswertMitEinheit(AktComData0.HGeo))});
}

// ---- placement -------------------------------------------------------------------------

// One pool as a family fills it: members from 1 in placement order, the rest hidden.
class TFamilie {
  public:
    explicit TFamilie(std::uint8_t art) : art_(art) {}
    // Runs at the closing brace of each block in P_GrafikAufbauen and removes what an earlier,
    // larger picture left behind: with 3 members placed in a pool of 5, members 4 and 5 are
    // hidden. GrafForm must still exist at that point.
    ~TFamilie() {
        for (int i = benutzt_ + 1; i <= f_GrafPoolGroesse(art_); ++i)
            if (TGrafImage* b = GrafForm->Bild(art_, i)) b->SetVisible(false);
    }
    // A copy would carry its own count and hide pictures the other object had just placed.
    TFamilie(const TFamilie&) = delete;
    TFamilie& operator=(const TFamilie&) = delete;

    // Places the next member; elements beyond the pool are left out.
    void Platzieren(int x, int y, int w, int h, bool sichtbar, const std::string& hinweis, int seite,
                    int nummer, char buchstabe) {
        if (benutzt_ >= f_GrafPoolGroesse(art_)) return;
        // The member is used up even when sichtbar is false, so picture i stays the i-th element
        // in placement order.
        P_GrafElementPlatzieren(GrafForm->Bild(art_, ++benutzt_), x, y, w, h, sichtbar, hinweis, seite,
                                nummer, buchstabe);
    }

  private:
    std::uint8_t art_;
    int benutzt_ = 0;
};

// Computes all heights for n levels. The arrays are cleared first, so entries of a former, larger
// system read 0. Index 0 is special: EbeneY[0] is the chimney head, AbschnittH[0] the foot below
// level 1.
void EbenenSetzen(int n) {
    EbeneY.fill(0);
    RaumUnten.fill(0);
    RaumOben.fill(0);
    AbschnittH.fill(0);
    const int erste = f_ErsteEbeneY(), abstand = f_EbenenAbstand();
    if (n <= 1) {
        EbeneY[1] = erste;
        RaumUnten[1] = 0;
        RaumOben[1] = abstand;
        EbeneY[0] = 314;
    } else {
        EbeneY[1] = erste;
        for (int L = 2; L <= n; ++L) {
            // Levels whose first appliances share a room lie only 40 apart. With levels 1 and 2 in
            // one room and level 3 in another, EbeneY becomes erste, erste + 40 and erste + 40 +
            // abstand.
            const bool gleicherRaum = f_RaumSatzDesFeuers(f_FeuerNrInEbene(L, 1)) ==
                                      f_RaumSatzDesFeuers(f_FeuerNrInEbene(L - 1, 1));
            EbeneY[L] = EbeneY[L - 1] + (gleicherRaum ? 40 : abstand);
        }
        const int raeume = f_AnzahlAufstellraeume();
        for (int r = 1; r <= raeume && r <= 30; ++r) {
            int lo = INT_MAX, hi = INT_MIN;
            // Each character stands for one appliance, and its level widens the span lo to hi.
            // Appliances without a level in 1 to n do not count.
            for (char c : EDaten->E2B.WARaumES[r].Text) {
                const int L = f_EbeneDesFeuers(f_ZeichenZahl(c));
                if (L < 1 || L > n) continue;
                lo = std::min(lo, EbeneY[L]);
                hi = std::max(hi, EbeneY[L]);
            }
            // A record without appliances keeps no height and gets no picture.
            if (lo == INT_MAX) continue;
            // Shifted by erste so that the room of level 1 starts at 0. A room with levels at
            // erste and erste + 40 reaches from 0 to 40 + abstand.
            RaumUnten[r] = lo - erste;
            RaumOben[r] = hi + abstand - erste;
        }
        // The head lies 80 above the top level but not below 314, the height used for a single
        // level: a top level at 260 gives 340, one at 200 gives 314.
        EbeneY[0] = std::max(EbeneY[n] + 20 + 60, 314);
    }
    // The head picture is 20 high and the next piece starts 4 below its upper edge, so they
    // overlap. With EbeneY[0] = 314, KopfY is 330, and MuendungY is 365 with the extension or 330
    // without.
    KopfY = EbeneY[0] + 20 - 4;
    MuendungY = KopfY + (Ja(EDaten->KonzepE.Verlaengerung) ? 35 : 0);

    if (n < 1) return;
    AbschnittH[0] = EbeneY[1];
    // The 20 taken off is the height of the junction picture at each level; the section fills the
    // rest up to the next level.
    for (int L = 1; L < n; ++L)
        AbschnittH[L] = EbeneY[L + 1] - EbeneY[L] - 20;
    AbschnittH[n] = EbeneY[0] - EbeneY[n] - 20;
    const int S = EDaten->KonzepE.SchoSubAbs.Nr;
    if (S > 1) {
        // The stretch above the top level is split into S equal parts, each rounded up by one so
        // that no gap remains: 234 in 4 parts gives 59 each, together 236. Index 33 is the last
        // one filled.
        const int h = AbschnittH[n] / S + 1;
        for (int j = n; j <= n + S - 1 && j <= 33; ++j)
            AbschnittH[j] = h;
    }
}

} // namespace

// ---- tooltips --------------------------------------------------------------------------

std::string P_HinweisZeilen(std::initializer_list<std::string_view> zeilen) {
    std::string out;
    for (std::string_view z : zeilen) {
        // An empty item leaves no line at all, while a single blank survives as a spacer line. The
        // items "A", " ", "", "B" give three lines.
        if (z.empty()) continue;
        if (!out.empty()) out += "\r\n";
        out += "   ";
        out += z;
    }
    return out;
}

// ---- markers ---------------------------------------------------------------------------

bool f_GrafElementMarkiert(char buchstabe, int nummer) {
    if (!Ja(AktComData0.DispGrafikMarker) || GrafikDruckModus != 0) return false;
    const TzqForm* daten = f_Formular(FormtypDat0);
    if (!daten || !daten->Visible() || daten->Seite == 0) return false;
    const TE2B& e = EDaten->E2B;
    const TGrafikDienste& d = GrafikDienste();
    // The open page decides which letter can be marked; the drawing number is then turned into its
    // record and compared with the one being edited. Since records are compared, elements that
    // share a record are marked together.
    switch (daten->Seite) {
    case 58:
        return buchstabe == 'W' && f_E2BSatzIndex(nummer, Liste(e.WerzES)) == d.AktWerzSatz();
    case 81:
        return buchstabe == 'V' && f_AKIndexVerb(f_E2BSatzIndex(nummer, Liste(e.VManES))) == d.AktAbschnitt();
    case 89:
        return buchstabe == 'V' && f_AKIndexVerb(f_E2BSatzIndex(nummer, Liste(e.VGeoES))) == d.AktAbschnitt();
    case 97:
    case 106: {
        // The extension is recognised by section index 33 alone, without a lookup in the lists.
        if (buchstabe == 'U') return d.AktAbschnitt() == 33;
        const auto& liste = daten->Seite == 97 ? e.SManES : e.SGeoES;
        return buchstabe == 'S' && f_AKIndexScho(f_E2BSatzIndex(nummer, Liste(liste))) == d.AktAbschnitt();
    }
    case 95:
        return buchstabe == 'K' && f_E2BSatzIndex(nummer, Liste(e.KnoES)) == d.AktKnotenSatz();
    case 47:
        return buchstabe == 'R' && f_RaumSatzIndex(nummer) == f_AktuellerAufstellraum();
    default:
        return false;
    }
}

// ---- placing one element ---------------------------------------------------------------

void P_GrafElementPlatzieren(TGrafImage* bild, int x, int y, int breite, int hoehe, bool sichtbar,
                             const std::string& hinweis, int seite, int nummer, char buchstabe) {
    // A null picture is accepted because Bild answers nullptr for a number outside its pool.
    if (!InteraktiverModus || !bild) return;
    if (!sichtbar || breite <= 0 || hoehe <= 0) {
        bild->SetVisible(false);
        return;
    }
    // Set before painting, because the painter receives only the picture and reads the number from
    // it.
    bild->Nummer = nummer;
    int links = f_PlatzX(x);
    // When mirrored, the converted x becomes the right edge: 200 with a width of 50 gives 151 as
    // the left edge, covering 151 to 200.
    if (Ja(UserCfg.GrafikSpiegeln)) links -= breite - 1;
    // y is the lower edge and counts upwards, while SetBounds wants the top, so the upper end y +
    // hoehe is converted.
    bild->SetBounds(links, f_PlatzY(y + hoehe), breite, hoehe);
    // Has to follow SetBounds, since the canvas takes its size from the image.
    bild->LeinwandAnpassen();
    bild->Canvas().Pen().SetColor(clBlack);

    P_GrafFarbenSetzen(f_GrafElementMarkiert(buchstabe, nummer));
    // Painting may return extra tooltip text, which is why the hint is put together only
    // afterwards. It follows the normal text after a spacer line.
    const std::string extra = P_GrafElementZeichnen(bild);
    const std::string text = extra.empty() ? hinweis : P_HinweisZeilen({hinweis, " ", extra});

    // Kept in 8 bits for the click handlers, so a page number must not exceed 255; the largest one
    // used below is 97.
    bild->Seite = static_cast<std::uint8_t>(seite);
    bild->Nummer2 = nummer;
    bild->SetVisible(true);
    bild->SetHint("#G0" + text);
}

// ---- the whole picture -----------------------------------------------------------------

void P_GrafikNeuZeichnen() {
    if (!InteraktiverModus || ZeichnenAngehalten || !GrafForm) return;
    TGrafTreeView* baum = GrafForm->Baum();
    if (Ja(AktComData0.DispGrafikTree)) {
        if (baum) {
            baum->SetVisible(true);
            baum->BringToFront();
        }
        // The schematic is left as it was and FarbschemaGeaendert keeps its value, so a colour
        // change made meanwhile reaches the trees once the schematic is drawn again.
        return;
    }
    if (baum) baum->SetVisible(false);
    // The connecting-piece pictures ask which appliance a piece serves.
    P_StroemungswegeAufbauen();
    // The trees depend on the colours and not on the project, so an ordinary redraw leaves them
    // alone.
    if (ProgrammStartet || FarbschemaGeaendert) {
        P_GrafBaeumeZeichnen();
        FarbschemaGeaendert = false;
    }
    // Cleared before every pass, so that nothing set during the previous picture carries over into
    // this one.
    NlvGezeichnet = AsdGezeichnet = false;
    P_GrafikAufbauen();
}

void P_GrafikAufbauen() {
    if (!InteraktiverModus || !GrafForm || !GrafForm->Haus) return;
    const int n = Ebenen();
    const bool mitVerb = f_MitVerbindungsstueck();
    const bool J = KnotenAmFuss();
    const TKonzepE& k = EDaten->KonzepE;
    const int luft = k.Luftfuehrung.Nr;

    EbenenSetzen(n);
    // With false the scroll position is kept as long as the size of the drawing has not changed.
    P_GrafikGroesseSetzen(false);

    const int links = f_GebaeudeLinks(), rechts = f_GebaeudeRechts();
    const int breite = rechts - links + 1;
    const int raeume = std::min(f_AnzahlAufstellraeume(), 30);

    P_GrafElementPlatzieren(GrafForm->Haus, links, 0, breite, f_GrafikHoehe(), true, HinweisHaus(), 29, 0,
                            'H');
    {
        // With n = 0 the loop places nothing and the destructor hides the whole pool, which is why
        // the sweep below can leave GrafPoolRaum out.
        TFamilie f(GrafPoolRaum);
        for (int r = 1; n >= 1 && r <= raeume; ++r)
            f.Platzieren(links, RaumUnten[r], breite, Begrenzt(std::int64_t{RaumOben[r]} - RaumUnten[r]),
                         true, HinweisRaum(r), 47, r, 'R');
    }
    if (n < 1) {
        // Without an entry level there is nothing to place but the building.
        for (std::uint8_t art = GrafPoolMuendung; art <= GrafPoolAnzahl; ++art)
            for (int i = 1; i <= f_GrafPoolGroesse(art); ++i)
                if (TGrafImage* b = GrafForm->Bild(art, i); b && art != GrafPoolRaum) b->SetVisible(false);
        return;
    }

    // A chosen SKV product takes over the mouth picture: it is then shown in any case and leads to
    // page 41. Otherwise the picture needs a chosen kind of mouth and leads to page 39.
    if (f_SKVProduktGewaehlt())
        P_GrafElementPlatzieren(GrafForm->Muendung, 10, MuendungY, 50, 24, true, HinweisLuefter(), 41, 0,
                                'X');
    else
        P_GrafElementPlatzieren(GrafForm->Muendung, 10, MuendungY, 50, 24, k.MuendWid.Art.Nr > 0,
                                HinweisMuendung(), 39, 0, 'X');
    P_GrafElementPlatzieren(GrafForm->Verlaengerung, 10, KopfY, 50, 35, Ja(k.Verlaengerung), HinweisScho(33),
                            97, 33, 'U');
    P_GrafElementPlatzieren(GrafForm->Bild(GrafPoolKopf, 1), 10, EbeneY[0], 50, 20, true, HinweisMuendung(),
                            39, 0, 'M');
    {
        TFamilie f(GrafPoolSchornstein);
        const int anzahl = f_AnzahlSchoAbschnitte();
        for (int j = 1; j <= anzahl && j <= 33; ++j) {
            // Up to n a section starts above the junction of its own level. Later ones are stacked
            // on the top level: with n = 2 and a height of 59, section 3 starts 59 above section
            // 2.
            int y = j <= n ? EbeneY[j] + 20 : (j - n) * AbschnittH[j] + EbeneY[n] + 20;
            int h = AbschnittH[j];
            // With the junction at the foot, section 1 starts at 120 and its upper end stays put:
            // y = 80 and h = 200 become 120 and 160, both ending at 280.
            if (j == 1 && J) {
                h -= 120 - y;
                y = 120;
            }
            // Without connecting pieces section 1 reaches down to the ground, again with its upper
            // end unchanged: y = 80 and h = 200 become 0 and 280. This also holds after the step
            // above.
            if (j == 1 && !mitVerb) {
                h += y;
                y = 0;
            }
            f.Platzieren(10, y, 50, h, true, HinweisScho(j), 97, j, 'S');
        }
    }
    {
        TFamilie f(GrafPoolEinmuendung);
        for (int L = 1; L <= n; ++L) {
            const int t = f_EinmuendungsKnoten(L);
            f.Platzieren(10, EbeneY[L], 50, 20, mitVerb && !J, HinweisKnoten(t), 95, t, 'K');
        }
    }
    // The foot fills the space from the ground to the first junction and is shown under the same
    // condition as the junctions.
    P_GrafElementPlatzieren(GrafForm->Bild(GrafPoolFuss, 1), 10, 0, 50, AbschnittH[0], mitVerb && !J,
                            std::string(), 97, 0, 'F');
    {
        TFamilie f(GrafPoolAnschlussVerb);
        if (J) {
            const int teile = SubAbs(1);
            if (teile > 0) {
                const int y0 = f_AnschlussVerbY(1, 1);
                // The parts of level 1 are stacked up to 120, where section 1 begins. Adding one
                // closes rounding gaps: from 30 to 120 with 4 parts gives 23 each, together 92 for
                // 90.
                const int h = (120 - y0) / teile + 1;
                for (int m = 1; m <= teile; ++m)
                    f.Platzieren(f_AnschlussVerbX(1, 1), y0 + (m - 1) * h, 20, h, true, HinweisVerb(m), 81, m,
                                 'V');
            }
        } else if (mitVerb) {
            for (int L = 1; L <= n; ++L)
                for (int j = 1; j <= f_AnzahlAnschlussVerb(L); ++j) {
                    const int m = f_AnschlussVerbNr(L, j);
                    // Height and lower edge are asked for piece 1, so all upright pieces of a
                    // level line up.
                    f.Platzieren(f_AnschlussVerbX(L, j), f_AnschlussVerbY(L, 1), 20,
                                 f_AnschlussVerbHoehe(L, 1), true, HinweisVerb(m), 81, m, 'V');
                }
        }
    }
    const bool mitSammel = mitVerb && !J;
    {
        TFamilie f(GrafPoolSammelVerb);
        for (int L = 1; L <= n; ++L)
            for (int j = 1; j <= f_AnzahlSammelVerb(L); ++j) {
                const int m = f_SammelVerbNr(L, j);
                f.Platzieren(f_SammelVerbX(L, j), EbeneY[L], f_SammelVerbBreite(L, j), 20, mitSammel,
                             HinweisVerb(m), 81, m, 'V');
            }
        // A loop of its own puts these additional pieces behind the regular ones, so they are the
        // first to be left out when the pool is full.
        for (int L = 1; L <= n; ++L)
            if (f_EbeneArtK(L)) {
                const int m = f_AnschlussVerbNr(L, 99);
                f.Platzieren(f_SammelVerbX(L, 99), EbeneY[L], f_SammelVerbBreite(L, 99), 20, mitSammel,
                             HinweisVerb(m), 81, m, 'V');
            }
    }
    {
        TFamilie f(GrafPoolKnoten);
        for (int L = 1; L <= n; ++L)
            for (int j = 1; j <= f_AnzahlVerbKnotenInEbene(L); ++j) {
                const int t = f_KnotenNr(L, j);
                f.Platzieren(f_KnotenX(L, j), EbeneY[L], 20, 20, mitSammel, HinweisKnoten(t), 95, t, 'K');
            }
    }
    {
        TFamilie f(GrafPoolBogen);
        for (int L = 1; L <= n && luft != 24; ++L) {
            // A level has at most one bend: at position 1 with a single appliance, at 99 for an
            // f_EbeneArtK level, otherwise none. It belongs to connecting piece m and leads to
            // that piece's page.
            const bool einzeln = f_EinzelFeuerInEbene(L);
            if (!einzeln && !f_EbeneArtK(L)) continue;
            const int j = einzeln ? 1 : 99;
            const int m = f_AnschlussVerbNr(L, j);
            f.Platzieren(f_KnotenX(L, j), EbeneY[L], 20, 20, mitSammel, HinweisVerb(m), 81, m, 'V');
        }
    }
    {
        TFamilie f(GrafPoolZuluft);
        for (int L = 1; L <= n && luft >= 22 && luft <= 25; ++L) {
            // For 22 the duct comes from the left edge of the building; for 23 to 25 it starts
            // right of the level's last upright piece.
            const int x = luft == 22 ? links : f_AnschlussVerbX(L, f_AnzahlAnschlussVerb(L)) + 20;
            int y = luft == 25 || !mitVerb || J ? f_FeuerRaumUnten(L, 1) : EbeneY[L];
            if (luft == 22 && J) y = 94;
            // For 22 the picture ends at x = 35, or 36 when J holds, near the middle of the
            // chimney drawn from 10 to 59. Otherwise it runs up to and including rechts.
            const int w = luft == 22 ? (J ? 37 : 36) - x : rechts - x + 1;
            f.Platzieren(x, y, w, 20, true, HinweisZuluft(), 54, L, 'Z');
        }
    }
    {
        TFamilie f(GrafPoolFeuer);
        for (int L = 1; L <= n; ++L)
            for (int j = 1; j <= f_AnzahlFeuerInEbene(L); ++j) {
                const int a = f_FeuerNrInEbene(L, j);
                const int unten = f_FeuerRaumUnten(L, j);
                f.Platzieren(f_FeuerX(L, j), unten == 0 ? -1 : unten, 40, f_FeuerHoehe(), true,
                             HinweisFeuer(a), 58, a, 'W');
            }
    }
    const int raumX = f_RaumRechtsX();
    {
        TFamilie f(GrafPoolRaumUnten);
        for (int r = 1; r <= raeume; ++r)
            f.Platzieren(raumX, RaumUnten[r], 40, Begrenzt(RaumInnen(r) * 3 / 4), true, HinweisRaum(r), 47, r,
                         'R');
    }
    {
        // A room without a picture has no upper part either (its height would come out at 2).
        TFamilie f(GrafPoolRaumOben);
        for (int r = 1; r <= raeume; ++r) {
            // The upper part takes a quarter plus 3 and so overlaps the lower one. A room 126 high
            // has 120 inside: the lower part covers 0 to 90, the upper one is 33 high and starts
            // at 87.
            const int h = Begrenzt(RaumInnen(r) / 4 + 3);
            f.Platzieren(raumX, RaumOben[r] - 6 - h, 40, h, RaumOben[r] > RaumUnten[r], HinweisRaum(r), 47, r,
                         'R');
        }
    }
}

// ---- sizing ----------------------------------------------------------------------------

void P_GrafikDiensteInstallieren() {
    // P_GrafikDiensteStandard removes the second callback again; after it, this must run once more
    // or resizing no longer reaches the schematic.
    SeitenDienste().GrafikNeuZeichnen = P_GrafikNeuZeichnen;
    GrafikDienste().GroesseAnpassen = P_GrafikGroesseAnpassen;
}

void P_GrafikGroesseAnpassen() {
    if (InteraktiverModus && !ZeichnenAngehalten && !Ja(AktComData0.DispGrafikTree))
        P_GrafikGroesseSetzen(true);
}

void P_GrafikGroesseSetzen(bool erzwingen) {
    if (!InteraktiverModus || !GrafForm || !GrafForm->Zeichenflaeche || !GrafForm->Boden ||
        !GrafForm->Hintergrund)
        return;
    TGrafForm& f = *GrafForm;
    TGrafPanel* flaeche = f.Zeichenflaeche;
    TGrafPanel* boden = f.Boden;
    const int W = f_GrafikBreite(), H = f_GrafikHoehe();

    TControlScrollBar& hs = f.HorzScrollBar();
    const bool hSichtbar = f.ClientWidth() < W;
    hs.SetVisible(hSichtbar);
    if (hSichtbar) {
        hs.SetRange(W);
        // A redraw of the same width keeps the user's scroll position. In the VCL scrolling moves
        // the child controls, so the position is reset before the panels are set to the left edge.
        if (erzwingen || W != flaeche->Width()) {
            hs.SetPosition(0);
            flaeche->SetLeft(0);
            boden->SetLeft(0);
        }
    } else {
        flaeche->SetLeft(0);
        boden->SetLeft(0);
    }

    TControlScrollBar& vs = f.VertScrollBar();
    // The 16 is the height of the ground strip below the drawing.
    const bool vSichtbar = f.ClientHeight() < H + 16;
    vs.SetVisible(vSichtbar);
    bool oben = true;
    if (vSichtbar) {
        vs.SetRange(H + 16);
        if (H == flaeche->Height() && !erzwingen)
            oben = false;
        else
            vs.SetPosition(H - f.ClientHeight() + 16);
    }
    if (oben) {
        // Ties the drawing to the lower edge of the window: H = 300 in a client height of 500 puts
        // it at 184 and the ground at 484. A drawing that is too high gets a negative top matching
        // the scroll position.
        flaeche->SetTop(f.ClientHeight() - H - 16);
        boden->SetTop(flaeche->Top() + H);
    }

    // Applied after the scroll bars are handled, because the comparisons above need the old width
    // and height.
    flaeche->SetBounds(flaeche->Left(), flaeche->Top(), W, H);
    const int bodenBreite = std::max(f.ClientWidth(), hs.Range());
    boden->SetBounds(boden->Left(), boden->Top(), bodenBreite, 16);
    // The strip is 200 high and starts 216 above the lower edge, so it ends exactly where the
    // ground begins.
    f.Hintergrund->SetBounds(flaeche->Left() + W, f.ClientHeight() - 216, bodenBreite, 200);
}

// ---- trees -----------------------------------------------------------------------------

int TGrafZufall::Ziehen(int n) {
    // The multiplier and increment of Delphi's Random, relying on 32-bit wrap-around. The upper
    // half of state times n then lies in 0 to n - 1: a state of half the range with n = 5 gives 2.
    Saat = Saat * 134775813u + 1u;
    return static_cast<int>((std::uint64_t{Saat} * static_cast<std::uint32_t>(n)) >> 32);
}

void P_GrafBaeumeZeichnen() {
    if (!GrafForm || !GrafForm->Hintergrund) return;
    TGrafForm& f = *GrafForm;
    f.SetColor(FarbeGrafikHintergrund);
    f.Hintergrund->SetColor(FarbeGrafikHintergrund);
    f.Zeichenflaeche->SetColor(FarbeGrafikHintergrund);

    const TColor kronen[] = {FarbeGrafikStufe25, FarbeGrafikStufe30, FarbeGrafikStufe35, FarbeGrafikStufe40,
                             FarbeGrafikMittelgruen};
    constexpr int S = 200;
    // The fixed seed gives the same ten trees at every call. Adding, dropping or reordering a draw
    // changes the trees after it.
    TGrafZufall zufall{4};
    int x = 10;
    for (int i = 1; i <= 10; ++i) {
        // Yields crowns 80 to 119 wide with centres 60 to 139 below the top of the strip.
        const int D = S * 4 / 10 + zufall.Ziehen(S * 2 / 10);
        const int cy = 60 + zufall.Ziehen(S - 40 - 20 - 60);
        // The first crown starts at x = 10 and uses no draw here; later trees follow 50 to 99
        // further right.
        x += i == 1 ? D / 2 : 50 + zufall.Ziehen(50);
        const int k = 5 - zufall.Ziehen(5);

        TGrafForm::TBaumPlatz& platz = f.Baeume[i];
        // Removes the trees of the previous call, which would otherwise pile up in the strip. On
        // the first call both pointers are null and delete does nothing.
        delete platz.Stamm;
        delete platz.Krone;
        platz.Stamm = new TShape(&f);
        platz.Stamm->SetParent(f.Hintergrund);
        platz.Stamm->SetBounds(x - 1, cy, 2, S - cy);
        platz.Stamm->Pen().SetColor(FarbeGrafikRahmen);
        platz.Stamm->Brush().SetColor(FarbeGrafikRahmenFlaeche);
        // Created after the trunk, so the crown lies in front and covers the trunk's upper end,
        // which starts at the crown's centre.
        platz.Krone = new TShape(&f);
        platz.Krone->SetParent(f.Hintergrund);
        platz.Krone->SetShape(stCircle);
        platz.Krone->SetBounds(x - D / 2, cy - D / 2, D, D);
        platz.Krone->Pen().SetColor(kronen[k - 1]);
        platz.Krone->Brush().SetColor(kronen[k - 1]);
    }
}

} // namespace ofenix

/*
 * Writes the flow-element tables of the detailed protocol. P_DetailAbschnitte walks the section
 * table, and for each element that carries flow it writes geometry, flue-gas state, heat transfer
 * and pressure terms, then the air side where the section has an air space; P_DetailLuftleitungen
 * does the same for air ducts. The small table writers only turn result fields into rows, so the
 * order of their calls is the order in the printed list. The three writing entry points leave
 * without a row when the case number is out of range, and the case's VarBit8 decides which of two
 * conditions is shown.
 */
#include "output/details/section_details.h"

#include "calc/calc_state.h"
#include "calc/flow_network.h"
#include "calc/script_lines.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/calc_data.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/flow_paths.h"
#include "model/project_record.h"
#include "output/details/detail_lists.h"

#include <algorithm>
#include <string>

namespace ofenix {

namespace {

// Case 0 counts as a valid case. The entry points ask this before they fetch the result block of
// the case.
bool FallGueltig(int V) {
    return V >= 0 && V <= DetailListenMax;
}

// The first rows of a segment's geometry, the same on both sides.
void Querschnitt(const TBGeometrie& geo) {
    // The number of draughts goes into the row as an integer, so it gets no decimals, unlike the
    // measured values below.
    P_DetailZeile({f_DetailText(218), std::string(), std::string(), std::int32_t{geo.ZugZahl}}, 0, {}, 9);
    // Results are held in metres and square metres and scaled only for display: an area of 0.0314
    // m² appears as 314 cm², a perimeter of 0.628 m as 628 mm.
    P_DetailWertZeile(1177, 1060, EinheitCm2, f_DetailMal(geo.A, 1e4), 1, 0);
    P_DetailWertZeile(1178, 21010, "mm", f_DetailMal(geo.U, 1000), 1, 0);
    P_DetailWertZeile(960, 4020, "mm", f_DetailMal(geo.Dh, 1000), 1, 0);
    P_DetailWertZeile(773, 25010, {}, geo.Formbeiwert, 1, 2);
}

// Table C1: segment and element geometry of the flue-gas side.
void Geometrie(const TBGeometrie& geo, const TBLage& lage) {
    // The cross-section belongs to the whole section (geo), while height, length and zeta belong
    // to the single element (lage). Elements of one section therefore repeat the first rows and
    // differ in the later ones.
    Querschnitt(geo);
    P_DetailWertZeile(1672, 18010, "mm", f_DetailMal(geo.Rauhigkeit, 1000), 1, 0);
    P_DetailZeichenZeile(2267, 8010, 'm', lage.H, 3, 0);
    P_DetailZeichenZeile(865, 12010, 'm', lage.L, 3, 0);
    P_DetailWertZeile(2254, 0, {}, lage.Zeta, 2, 0);
    // The two shares are stored as fractions and shown as percentages, so 0.25 is printed as 25 %.
    P_DetailZeichenZeile(206, 0, '%', f_DetailMal(lage.Anteil[1], 100), 1, 0);
    P_DetailZeichenZeile(207, 0, '%', f_DetailMal(lage.Anteil[2], 100), 1, 0);
}

// Table C2: flue-gas state of the element under condition c.
void Abgaszustand(const TBSegment& s, int c) {
    // Fields indexed by c are kept per condition, while mass flow, CO2, H2O, R, Pr, Re, Psi and Nu
    // exist once per element. Switching the condition therefore changes only part of this table.
    P_DetailWertZeile(49, 13010, "g/s", f_DetailMal(s.Massenstrom, 1000), 1, 0);
    P_DetailZeichenZeile(451, 3120, '%', f_DetailMal(s.CO2, 100), 1, 0);
    P_DetailZeichenZeile(912, 8030, '%', f_DetailMal(s.H2O, 100), 1, 0);
    // Velocity, temperature and density each follow the same order of three values, E, M and A, so
    // a row added to one group belongs in the other two as well.
    P_DetailWertZeile(42, 23010, "m/s", s.WE[c], 2, 2);
    P_DetailWertZeile(1353, 23050, "m/s", s.WM[c], 2, 0);
    P_DetailWertZeile(41, 23020, "m/s", s.WA[c], 2, 2);
    P_DetailWertZeile(63, 20010, EinheitGradC, f_DetailCelsius(s.TE[c]), 1, 2);
    P_DetailWertZeile(1354, 20080, EinheitGradC, f_DetailCelsius(s.TM[c]), 1, 0);
    P_DetailWertZeile(62, 20020, EinheitGradC, f_DetailCelsius(s.TA[c]), 1, 2);
    P_DetailWertZeile(510, 18040, EinheitKgM3, s.RhoE[c], 3, 2);
    P_DetailWertZeile(1355, 18070, EinheitKgM3, s.RhoM[c], 3, 1);
    P_DetailWertZeile(509, 18050, EinheitKgM3, s.RhoA[c], 3, 2);
    P_DetailWertZeile(830, 18030, "J/kgK", s.R, 1, 2);
    P_DetailWertZeile(1910, 3030, "J/kgK", s.Cp[c], 1, 2);
    P_DetailWertZeile(1602, 16150, {}, s.Pr, 4, 2);
    P_DetailWertZeile(1756, 18020, {}, s.Re, 1, 2);
    P_DetailWertZeile(1759, 16160, {}, s.Psi, 4, 2);
    P_DetailWertZeile(1485, 14010, {}, s.Nu, 2, 2);
}

// Table C3: heat transfer and resistance of the element.
void Waermeuebergang(const TBSystem& b, const TBSegment& s, int c) {
    // Of the rows here only K and NTU depend on the condition c; the heat-transfer coefficients
    // and the wall resistance are single values of the element.
    P_DetailWertZeile(2189, 1110, EinheitWM2K, s.AlphaI, 2, 2);
    P_DetailWertZeile(2188, 1090, EinheitWM2K, s.AlphaA, 2, 2);
    P_DetailWertZeile(2174, 23030, EinheitM2KW, s.RWand, 2, 0);
    P_DetailWertZeile(2173, 11010, EinheitWM2K, s.K[c], 3, 2);
    P_DetailWertZeile(67, 1080, {}, s.NTU[c], 3, 2);
    // The first ambient temperature comes from the block of the whole case and is the same for
    // every element, the second from the element itself.
    P_DetailWertZeile(2069, 20130, EinheitGradC, f_DetailCelsius(b.TuD), 1, 1);
    P_DetailWertZeile(2068, 20170, EinheitGradC, f_DetailCelsius(s.Tu), 1, 1);
    P_DetailWertZeile(2052, 26020, {}, s.ZetaEintritt, 2, 2);
    P_DetailWertZeile(695, 26030, {}, s.ZetaZusatz, 2, 1);
}

// The weighted terms whose sum is P_R, on either side.
void GewichteteTerme(const TBSegment& s) {
    // Each pressure term is multiplied by its own factor before it is shown: with SE = 1.5 and
    // PReibung = 4 Pa the row reads 6 Pa. Changing a factor here changes the flue-gas table and
    // the air table together, since both call this function.
    P_DetailWertZeile(2251, 16024, "Pa", f_DetailProdukt(s.S68, s.PEintritt), 2, 1);
    P_DetailWertZeile(2251, 16023, "Pa", f_DetailProdukt(s.SE, s.PReibung), 2, 1);
    P_DetailWertZeile(2251, 16025, "Pa", f_DetailProdukt(s.S70, s.PAustritt), 2, 1);
    P_DetailWertZeile(554, 16043, "Pa", f_DetailProdukt(s.S57, s.PGZwischen), 2, 1);
    P_DetailWertZeile(554, 16044, "Pa", f_DetailProdukt(s.S58, s.PGInnen), 2, 1);
    P_DetailWertZeile(554, 16045, "Pa", f_DetailProdukt(s.S59, s.PGMittel), 2, 1);
}

// Table C4: pressure terms of the element.
void Druckanteile(const TBSegment& s, const TBLage& lage) {
    P_DetailWertZeile(1767, 16060, "Pa", s.PAuftrieb, 2, 0);
    GewichteteTerme(s);
    // The additional resistance and the term for the number of draughts take the same factor SE as
    // friction. They are kept out of GewichteteTerme because the air side does not print them.
    P_DetailWertZeile(2251, 16026, "Pa", f_DetailProdukt(s.SE, s.PZusatz), 2, 1);
    P_DetailWertZeile(2251, 16027, "Pa", f_DetailProdukt(s.SE, s.PZugZahl), 2, 1);
    P_DetailWertZeile(1764, 16028, "Pa", s.PRSSE, 2, 1);
    P_DetailWertZeile(53, 16029, "Pa", lage.PASD, 2, 1);
    P_DetailWertZeile(2252, 16140, "Pa", s.PVerlust, 2, 0);
    P_DetailWertZeile(1463, 16030, "Pa", s.PNetto, 2, 1);
    P_DetailWertZeile(353, 16190, "Pa", s.PZVorh, 2, 0);
    P_DetailWertZeile(666, 16240, "Pa", s.PZErf, 2, 0);
}

// Table C5: the upper end of section j.
void ObereEnde(const TBSystem& b, int j, int c) {
    // All values but one come from the outer record of section j; the ambient temperature TuD is
    // not used here, the one of the section's geometry record is. No element index is needed, so
    // the caller writes this table once per section.
    const TBAussen& a = b.Aussen[j];
    P_DetailWertZeile(961, 4010, "mm", f_DetailMal(a.Dha, 1000), 1, 1);
    P_DetailWertZeile(2174, 23040, EinheitM2KW, a.RWandDruck, 2, 1);
    P_DetailWertZeile(2173, 11020, EinheitWM2K, a.K[c], 3, 1);
    P_DetailWertZeile(61, 20090, EinheitGradC, f_DetailCelsius(a.TOb[c]), 1, 0);
    P_DetailWertZeile(2188, 1100, EinheitWM2K, a.AlphaADruck, 2, 1);
    P_DetailWertZeile(2061, 20160, EinheitGradC, f_DetailCelsius(b.Geo[j].Tu), 1, 0);
    P_DetailWertZeile(1011, 20040, EinheitGradC, f_DetailCelsius(a.TIob[c]), 1, 0);
    P_DetailWertZeile(1983, 20120, EinheitGradC, f_DetailCelsius(a.TP), 1, 0);
}

// Table D1: air-side geometry; without `voll` only the rows of the cross-section.
void LuftGeometrie(const TBGeometrie& geo, const TBLage& lage, const TBSegment& s, bool voll) {
    // The cross-section rows come first in both forms, so the short form is simply the beginning
    // of the full one. The caller must pass a valid s in either case, even though the short form
    // does not read it.
    Querschnitt(geo);
    if (!voll) return;
    P_DetailWertZeile(1672, 18010, "mm", f_DetailMal(geo.Rauhigkeit, 1000), 1, 0);
    P_DetailZeichenZeile(2267, 8010, 'm', lage.H, 3, 0);
    P_DetailZeichenZeile(865, 12010, 'm', lage.L, 3, 0);
    P_DetailWertZeile(1239, 26040, {}, s.ZetaEintritt, 2, 2);
    P_DetailWertZeile(1234, 26050, {}, s.ZetaAustritt, 2, 2);
    P_DetailWertZeile(695, 26030, {}, s.ZetaZusatz, 2, 2);
    P_DetailWertZeile(2254, 0, {}, lage.Zeta, 2, 0);
}

// Table D2: state of the combustion air.
void Luftzustand(const TBSegment& s, int c) {
    // This reads the same element fields as Abgaszustand, but with captions of its own for mass
    // flow, velocities and temperatures. The density rows share their caption numbers with the
    // flue-gas table, so a changed density text shows in both.
    P_DetailWertZeile(1268, 13010, "g/s", f_DetailMal(s.Massenstrom, 1000), 1, 0);
    P_DetailWertZeile(863, 23010, "m/s", s.WE[c], 2, 2);
    P_DetailWertZeile(1356, 23050, "m/s", s.WM[c], 2, 0);
    P_DetailWertZeile(862, 23020, "m/s", s.WA[c], 2, 2);
    P_DetailWertZeile(1999, 20010, EinheitGradC, f_DetailCelsius(s.TE[c]), 1, 2);
    P_DetailWertZeile(1358, 20080, EinheitGradC, f_DetailCelsius(s.TM[c]), 1, 0);
    P_DetailWertZeile(1998, 20020, EinheitGradC, f_DetailCelsius(s.TA[c]), 1, 2);
    P_DetailWertZeile(510, 18040, EinheitKgM3, s.RhoE[c], 3, 2);
    P_DetailWertZeile(1355, 18070, EinheitKgM3, s.RhoM[c], 3, 1);
    P_DetailWertZeile(509, 18050, EinheitKgM3, s.RhoA[c], 3, 2);
    P_DetailWertZeile(830, 18030, "J/kgK", s.R, 1, 2);
    P_DetailWertZeile(1756, 18020, {}, s.Re, 1, 2);
    P_DetailWertZeile(1759, 16160, {}, s.Psi, 4, 2);
}

// Table D3: air-side pressure terms of a section. The check value of the air side is the
// draught the air path has summed up to the element.
void LuftDruckanteile(const TBSegment& s) {
    P_DetailWertZeile(1767, 16060, "Pa", s.PAuftrieb, 2, 1);
    GewichteteTerme(s);
    P_DetailWertZeile(2252, 16140, "Pa", s.PVerlust, 1, 1);
    P_DetailWertZeile(1463, 16030, "Pa", s.PNetto, 1, 0);
    P_DetailWertZeile(1965, 19070, "Pa", s.PZVorh, 1, 9);
}

// Table E: pressure terms of an air duct, unweighted.
void LeitungDruckanteile(const TBSegment& s) {
    // The factor SE gets a row of its own and the terms below stay unmultiplied. With SE = 1.5 and
    // friction of 4 Pa this table shows 1.5 and 4, where GewichteteTerme would show 6.
    P_DetailWertZeile(1883, 19020, {}, s.SE, 1, 0);
    P_DetailWertZeile(1767, 16060, "Pa", s.PAuftrieb, 1, 1);
    P_DetailWertZeile(2251, 16021, "Pa", s.PEintritt, 1, 1);
    P_DetailWertZeile(2251, 16020, "Pa", s.PReibung, 1, 1);
    P_DetailWertZeile(2251, 16022, "Pa", s.PAustritt, 1, 1);
    P_DetailWertZeile(554, 16041, "Pa", s.PGZwischen, 1, 1);
    P_DetailWertZeile(554, 16040, "Pa", s.PGInnen, 1, 1);
    P_DetailWertZeile(554, 16042, "Pa", s.PGMittel, 1, 1);
    P_DetailWertZeile(2252, 16140, "Pa", s.PVerlust, 1, 1);
    P_DetailWertZeile(1463, 16030, "Pa", s.PNetto, 1, 0);
    P_DetailWertZeile(1965, 19070, "Pa", s.PZVorh, 1, 9);
}

// Builds the heading from the element's name and its number within its own kind, which is derived
// from the table index j. The part number k is added only when the section is divided: part 2 of 3
// ends in " / 2", an undivided section has no suffix.
std::string AbschnittTitel(char art, int j, int k, int anzahl) {
    const std::string name = f_TextEinzahl(art == 'V' ? f_TextVerbindungsstueck() : f_TextAbgasanlage(2));
    const int nummer = art == 'V' ? f_VerbNrAusAKIndex(j) : f_SchoNrAusAKIndex(j);
    std::string titel = name + " " + f_DetailText(91) + " " + f_ElementNrText(nummer);
    if (anzahl > 1) titel += " / " + std::to_string(k);
    return titel;
}

} // namespace

bool f_AbschnittImStroemungsweg(char art, int nummer) {
    // The search is limited to 30 heat generators, whatever the count says.
    const int feuer = std::min(f_AnzahlFeuerstaetten(), 30);
    for (int n = 1; n <= feuer; ++n) {
        // An air path ends at its first element that is not above 0, so entries behind such a gap
        // are not looked at. A match needs both the kind letter and the number, because the number
        // alone does not tell the kinds apart.
        const TWegFolge& weg = Stroemungswege[n].Luftweg;
        for (int p = 1; p <= MaxWegPositionen && weg.Element[p] > 0; ++p)
            if (weg.Art[p] == art && weg.Element[p] == nummer) return true;
    }
    return false;
}

void P_DetailLuftseite(char art, int V, int j, int g) {
    // V selects the result block that is read; it does not choose the list the rows go into.
    // Callers therefore pass the case that is currently being written.
    if (!FallGueltig(V) || !Abschnitttabelle.InRange(j)) return;
    const TBSystem& b = f_ErgebnisBlock(V);
    if (!b.LuftSeg.InRange(g)) return;
    const TBSegment& s = b.LuftSeg[g];
    // Without an air flow above zero nothing is written at all, not even the heading row.
    if (!f_Groesser(s.Massenstrom, 0)) return;
    // The full tables need two things: a heat generator draws its air through this section, and
    // the air calculation has reached node g. If either is missing, only the flow-type row and the
    // cross-section appear, since the state and pressure values would have no calculated path
    // behind them.
    const bool voll = f_AbschnittImStroemungsweg(art, j) && Knotentabellen.Luft.InRange(g) &&
                      Knotentabellen.Luft[g].LuftGegangen;
    const int c = b.VarBit8 ? 1 : 0;

    // Gap kinds 1 and 2 have their own flow text; every other value falls to the third one.
    const int spaltart = Abschnitttabelle[j].Spaltart;
    const int stroemung = spaltart == 1 ? 883 : spaltart == 2 ? 845 : 1246;
    P_DetailZeile({f_DetailText(337), f_DetailText(stroemung)}, 1, {}, 0);
    LuftGeometrie(b.LuftGeo[j], b.LuftLage[g], s, voll);
    if (!voll) return;
    P_DetailStrich(0);
    Luftzustand(s, c);
    P_DetailStrich(0);
    LuftDruckanteile(s);
}

void P_DetailAbschnitte() {
    const int V = DetailFall;
    if (!FallGueltig(V)) return;
    const TBSystem& b = f_ErgebnisBlock(V);
    const int c = b.VarBit8 ? 1 : 0;
    // Connecting pieces and chimney sections share one table, so it is walked twice, once per kind
    // letter. This puts the connecting pieces first wherever they stand in the table.
    for (char art : {'V', 'S'}) {
        for (int j = 0; j <= LuftGeoMax; ++j) {
            const TAbschnittEintrag& e = Abschnitttabelle[j];
            if (e.Art != art || !b.Geo.InRange(j) || !f_AKElementVorhanden(j)) continue;
            // The count is held to 0 to 10 before it is used to index the section's element list.
            const int anzahl = std::clamp(e.AnzahlSeg, 0, 10);
            for (int k = 1; k <= anzahl; ++k) {
                const int g = e.Segment[k];
                // An element without flow is skipped but keeps its number: if part 2 of 3 carries
                // nothing, the headings read " / 1" and " / 3".
                if (!b.Seg.InRange(g) || !f_Groesser(b.Seg[g].Massenstrom, 0)) continue;
                const TBSegment& s = b.Seg[g];
                P_DetailUeberschrift(AbschnittTitel(art, j, k, anzahl), 0);
                Geometrie(b.Geo[j], b.Lage[g]);
                P_DetailZwischentitel(f_DetailText(65), 0);
                Abgaszustand(s, c);
                P_DetailStrich(0);
                Waermeuebergang(b, s, c);
                P_DetailZwischentitel(f_DetailText(572), 0);
                Druckanteile(s, b.Lage[g]);
                // Only air-space kinds 1 and 2 get an air side, each with its own subtitle. The
                // air element has the same index g as the flue-gas element beside it.
                if (e.Luftraumart == 1 || e.Luftraumart == 2) {
                    P_DetailZwischentitel(f_DetailText(e.Luftraumart == 1 ? 1758 : 1244), 0);
                    P_DetailLuftseite(art, V, j, g);
                }
            }
            P_DetailZwischentitel(f_DetailText(2220), 0);
            ObereEnde(b, j, c);
        }
    }
}

void P_DetailLuftleitungen() {
    const int V = DetailFall;
    if (!FallGueltig(V)) return;
    const TKonzepE& k = EDaten->KonzepE;
    // Both choices must agree: supply kind 2 and an air routing of 23 or 24. With any other
    // combination no duct table is written, even if ducts are still stored in the rooms.
    if (k.Luftversorgung.Nr != 2 || (k.Luftfuehrung.Nr != 23 && k.Luftfuehrung.Nr != 24)) return;
    const TBSystem& b = f_ErgebnisBlock(V);
    const int c = b.VarBit8 ? 1 : 0;
    // The ducts of a combustion-air record follow its offset in the segment table, so the
    // offset and the count are taken from the same record.
    const int raeume = std::min(f_AnzahlAufstellraeume(), 30);
    for (int r = 1; r <= raeume; ++r) {
        const int n = f_LuftkanalAnzahl(r);
        for (int j = 1; j <= n; ++j) {
            // Ducts are numbered from 1 behind the room's offset: with an offset of 40, the second
            // duct is entry 42.
            const int index = LuftElementBasis[r] + j;
            if (!Abschnitttabelle.InRange(index)) break;
            const TAbschnittEintrag& e = Abschnitttabelle[index];
            // An entry that is not a duct or has no element ends this room only; the loop then
            // goes on with the next room.
            if (e.Art != 'L' || e.AnzahlSeg < 1) break;
            // A duct is shown by its first element alone, so its heading needs no part number. The
            // number j in the heading starts again at 1 in each room.
            const int g = e.Segment[1];
            if (!b.LuftSeg.InRange(g)) break;
            P_DetailUeberschrift(f_DetailText(2106) + " " + f_DetailText(91) + " " + f_ZahlOderText(j, "-"),
                                 0);
            // Ducts always get the full geometry; the test against the heat generators' air paths
            // applies only to the air side of sections.
            LuftGeometrie(b.LuftGeo[index], b.LuftLage[g], b.LuftSeg[g], true);
            P_DetailStrich(0);
            Luftzustand(b.LuftSeg[g], c);
            P_DetailStrich(0);
            LeitungDruckanteile(b.LuftSeg[g]);
        }
    }
}

} // namespace ofenix

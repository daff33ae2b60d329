/*
 * Builds the display texts and a few figures for the combustion air of installation rooms: room
 * names, line headings, heat output, openings and remaining exhaust air. The functions read the
 * global project record EDaten, partly through Lvb and Raum, which return an empty record for a
 * bad index. Area and text of an opening both go through OeffnungsQuelle, which finds the
 * cross-section or fan flow and may first let the model services update the project. Texts are
 * assembled from entries of the table Tst, whose terms and number are resolved on the way.
 */
#include "model/room_air_texts.h"

#include "common/common_services.h"
#include "common/digit_helpers.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/component_descriptions.h"
#include "model/component_rules.h"
#include "model/cross_section_geometry.h"
#include "model/element_assignment.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/value_texts.h"
#include "platform/rtl/first_use.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace ofenix {

namespace {

constexpr int RaeumeJeAufstellraum = 10;

std::string AuswahlText(const TAuswahl& wert, std::int32_t liste) {
    return ModelServices().AuswahlText(wert, std::span<const std::int32_t>(&liste, 1));
}

std::string Einzahl(std::string_view eintrag) { return f_TextEinzahl(eintrag); }
std::string Aufgeloest(std::string_view eintrag) { return f_TextMitBegriffen(eintrag); }
std::string Zeichen(int n) { return std::string(1, f_ZahlZeichen(n)); }
std::string InKlammern(std::string_view text) { return f_InKlammern(text, "(", ")"); }

bool RaumGueltig(int l, int r) {
    return EDaten->LvbE.InRange(l) && r >= 1 && r <= RaeumeJeAufstellraum;
}

const TLvbE& Lvb(int l) {
    return EDaten->LvbE.InRange(l) ? EDaten->LvbE[l] : rtl::EmptyOnFirstUse<TLvbE>();
}

const TRaumE& Raum(int l, int r) {
    return RaumGueltig(l, r) ? EDaten->LvbE[l].RaumE[r] : rtl::EmptyOnFirstUse<TRaumE>();
}

// What an opening of a room reads: a cross-section, a fan's volume flow, or nothing.
struct TOeffnungsQuelle {
    // Both pointers lead into EDaten and are not owned here. At most one of them is set; two nulls
    // mean there is nothing to show.
    const TQuerschnittE* Querschnitt = nullptr;
    const TRealWert* Volstrom = nullptr;
};

// The direction picks the supply or exhaust kind of the room, then digit 0 of that kind number
// picks the source: 2 reads the room's own opening, 3 the duct section teil, 4 the fan, and other
// digits leave both pointers null. Direction 3 has no kind and goes straight to duct row 3. Only
// the duct branches look at teil, so a section outside 1..3 empties the source there and changes
// nothing for 2 and 4.
TOeffnungsQuelle OeffnungsQuelle(int richtung, int l, int r, int teil) {
    TOeffnungsQuelle q;
    if (!RaumGueltig(l, r)) return q;
    // The component models may rewrite the opening from its tilted-window input first.
    if (richtung == 1 || richtung == 2) ModelServices().OeffnungAusKippfenster(l, r, richtung);
    const TLvbE& lvb = EDaten->LvbE[l];
    const bool teilGueltig = teil >= 1 && teil <= 3;
    if (richtung == 3) {
        if (teilGueltig) q.Querschnitt = &lvb.LKanE[3][teil].QS;
        return q;
    }
    if (richtung != 1 && richtung != 2) return q;
    const TRaumE& raum = lvb.RaumE[r];
    const std::int32_t art = richtung == 1 ? raum.RZulArtE.Nr : raum.RAblArtE.Nr;
    switch (f_Ziffer(art, 0)) {
    case 2:
        q.Querschnitt = &raum.RLOeffE[richtung].QS;
        break;
    case 3:
        if (teilGueltig) q.Querschnitt = &lvb.LKanE[richtung][teil].QS;
        break;
    case 4:
        q.Volstrom = &lvb.LGeblE[richtung].Volstrom;
        break;
    default:
        break;
    }
    return q;
}

// Supply (1) or exhaust (2) kind of a room; nullptr for other directions.
const TAuswahl* LuftArt(int richtung, const TRaumE& raum) {
    if (richtung == 1) return &raum.RZulArtE;
    if (richtung == 2) return &raum.RAblArtE;
    return nullptr;
}

} // namespace

// Does no range check: n = 4 gives "3", but 0 would give "-1". Use f_RaumNummerText2 where n may
// be out of range.
std::string f_RaumNummerText(int n) {
    if (n == 1) return Einzahl(Tst[248]);
    return std::to_string(n - 1);
}

std::string f_RaumNummerText2(int, int n) {
    if (n < 1 || n > RaeumeJeAufstellraum) return "?";
    return f_RaumNummerText(n);
}

// Each character is decoded to a room number. The first name stands alone, middle ones follow a
// comma, and the last follows the joining word Tst[2080]. With two rooms the second is already the
// last, so no comma appears; an empty string gives an empty text.
std::string f_RaumListeText(std::string_view raeume) {
    std::string text;
    const std::size_t anzahl = raeume.size();
    for (std::size_t k = 0; k < anzahl; ++k) {
        const std::string raum = f_RaumNummerText(f_ZeichenZahl(raeume[k]));
        if (k == 0)
            text = raum;
        else if (k + 1 < anzahl)
            text += ", " + raum;
        else
            text += " " + f_ErsterKlein(Einzahl(Tst[2080])) + " " + raum;
    }
    return text;
}

std::string f_RaumArtText(int l, int r) {
    switch (Lvb(l).LvbKategorie.Nr) {
    case 1: return Einzahl(Tst[252]);
    case 2: return Einzahl(Tst[927]);
    case 3:
        return f_Verkette({Einzahl(Tst[1718]), " ", f_RaumNummerText(r), " ", InKlammern(Raum(l, r).RBezE.Text)});
    default: return {};
    }
}

std::string f_RaumArtText2(int l, int r) {
    std::string text;
    switch (Lvb(l).LvbKategorie.Nr) {
    case 1:
        text = Aufgeloest(Tst[252]);
        break;
    case 2:
        text = Aufgeloest(Tst[927]);
        break;
    case 3: {
        const TAuswahl& name = Raum(l, r).RBezE;
        // The own name counts only with a selection of 0 or more and at least two characters;
        // otherwise the text is the kind word and the code character of the selection number.
        if (name.Nr >= 0 && name.Text.size() > 1)
            text = name.Text;
        else
            text = f_Verkette({Aufgeloest(Tst[1718]), " ", Zeichen(name.Nr)});
        break;
    }
    default:
        break;
    }
    return f_TextEinzahl(text);
}

std::string f_RaumArtText3(int l, int r) {
    std::string text;
    switch (Lvb(l).LvbKategorie.Nr) {
    case 1:
        text = Aufgeloest(Tst[252]);
        break;
    case 2:
        text = Aufgeloest(Tst[927]);
        break;
    case 3:
        text = f_Verkette({Aufgeloest(Tst[1718]), " ", r == 1 ? Aufgeloest(Tst[248]) : Zeichen(r - 1)});
        break;
    default:
        break;
    }
    return f_TextMehrzahl(text);
}

std::string f_NachbarraumName(int l, int n) {
    if (n < 1 || n > RaeumeJeAufstellraum) return "?";
    const TAuswahl& name = Raum(l, n).RBezE;
    if (name.Nr >= 0 && !name.Text.empty()) return name.Text;
    return {};
}

// RVerbZuE.Text is filled at this moment only, so this has to run again after a room is renamed. A
// selection of -1 receives the text "?". The loop reads RBezE and writes RVerbZuE, so the order of
// the rooms does not matter.
void P_NachbarraumNamenSetzen(int l) {
    if (!EDaten->LvbE.InRange(l)) return;
    for (TRaumE& raum : EDaten->LvbE[l].RaumE) raum.RVerbZuE.Text = f_NachbarraumName(l, raum.RVerbZuE.Nr);
}

std::string f_LuftverbundText(int l, int art, int n) {
    const TCommonServices& d = CommonServices();
    if (n < 1 || n > RaeumeJeAufstellraum || !d.LuftverbundBenutzt(l, art, n)) return {};
    // Clamped to 0..10, so a count of 12 still tests links 1 to 10 and a negative one tests none.
    const int verbunde = std::clamp(d.LuftverbundAnzahl(l, art), 0, RaeumeJeAufstellraum);
    int benutzt = 0;
    for (int i = 1; i <= verbunde; ++i)
        if (d.LuftverbundBenutzt(l, art, i)) ++benutzt;
    // A single link needs no naming of the rooms it joins.
    if (benutzt <= 1) return {};
    // Each character stands for one room, so the string length decides between Tst[1718] for one
    // room and Tst[1715] for several. A single room also gets its name in brackets.
    const std::string raeume = d.LuftverbundRaeume(l, art, n);
    if (raeume.empty()) return Einzahl(Tst[1718]);
    std::string text = f_Verkette({raeume.size() == 1 ? Einzahl(Tst[1718]) : Einzahl(Tst[1715]), " ", f_RaumListeText(raeume)});
    if (raeume.size() == 1)
        text = f_Verkette({text, " ", InKlammern(d.BerechnungsRaumName(l, f_ZeichenZahl(raeume[0])))});
    return text;
}

std::string f_RaumZeilenText(std::string_view text, int l, int zeilenArt, int n) {
    std::string t(text);
    if (f_AnzahlAufstellraeume() > 1) t = f_Verkette({t, " ", Aufgeloest(Tst[1490]), " ", Zeichen(l)});
    std::string zeile;
    switch (zeilenArt) {
    case 0:
        zeile = f_Verkette({t, " - ", Aufgeloest(Tst[2056])});
        break;
    case 1:
        // The swap for the room kind comes before the terms are resolved, because
        // f_TextNachRaumArt searches for the raw table entry Tst[1844].
        zeile = f_Verkette({t, " - ", f_TextMitBegriffen(f_TextNachRaumArt(Tst[1844], l))});
        break;
    case 2:
        zeile = f_Verkette({t, " - ", Aufgeloest(Tst[1850])});
        break;
    default:
        zeile = t;
        break;
    }
    // The line kind doubles as the link kind passed to f_LuftverbundText. With fewer than two used
    // links that function returns an empty text, and the line ends without a suffix.
    if (zeilenArt == 1 || zeilenArt == 2) {
        const std::string verbund = f_LuftverbundText(l, zeilenArt, n);
        if (!verbund.empty()) zeile = f_Verkette({zeile, " ", f_ErsterKlein(f_TstText805()), " ", verbund});
    }
    return f_TextMehrzahl(zeile);
}

std::string f_TextNachRaumArt(std::string_view text, int l) {
    if (!ModelServices().LvbKategorie2(l) || Tst[1844].empty()) return std::string(text);
    return rtl::StringReplace(text, Tst[1844], Tst[1855], rtl::rfNone);
}

std::string f_SystemNrText(int l) {
    return f_TextEinzahl(f_Verkette({f_TstText805(), " ", Aufgeloest(Tst[1490]), " ", Zeichen(l)}));
}

std::string f_SystemTitelText(int l) {
    const std::string art = AuswahlText(Lvb(l).LvbKategorie, 11010);
    return f_TextMehrzahl(f_Verkette({Aufgeloest(Tst[1490]), " ", Zeichen(l), " - ", art}));
}

std::string f_RaumTitel(int l) {
    const std::string art = AuswahlText(Lvb(l).LvbKategorie, 11010);
    if (f_AnzahlAufstellraeume() < 2) return f_TextMehrzahl(f_Verkette({Aufgeloest(Tst[2104]), " ", art}));
    return f_TextMehrzahl(
        f_Verkette({Aufgeloest(Tst[2104]), " ", Aufgeloest(Tst[1490]), " ", Zeichen(l), " ", InKlammern(art)}));
}

// Sums the output from two places: the appliances in the room's element string, taken for room 1
// alone and only when MitBezugsWerz is 2, and the room's further fireplaces. Category 80 is
// counted instead of summed and appears as a word after the figure.
std::string f_RaumLeistungText(int l, int r, bool mitEinheit) {
    double summe = 0;
    int offeneKamine = 0;
    if (r == 1 && Lvb(l).MitBezugsWerz.Wert == 2) {
        const auto& raeume = EDaten->E2B.WARaumES;
        const int satz = f_RaumSatzIndex(l);
        // One character per appliance: it is decoded to a number, f_WerzSatz turns that into a
        // record index, and an index outside WerzE is skipped. A missing row leaves the string
        // empty and the loop idle.
        const std::string feuer = raeume.InRange(satz) ? raeume[satz].Text : std::string();
        for (char c : feuer) {
            const int w = f_WerzSatz(f_ZeichenZahl(c));
            if (!EDaten->WerzE.InRange(w)) continue;
            if (EDaten->WerzE[w].Kategorie.Nr == 80)
                ++offeneKamine;
            else if (f_WerzQNAnzeigen(w))
                summe += EDaten->WerzE[w].QN[2].Wert;
        }
    }
    for (const TZusFeuE& f : Raum(l, r).RZusFeuE) {
        if (f.Kategorie.Nr < 0) continue;
        if (f.Kategorie.Nr == 80)
            ++offeneKamine;
        else
            summe += f.QN.Wert;
    }
    std::string text;
    if (f_Groesser(summe, 0)) text = mitEinheit ? f_AnzeigeWertMitEinheit(11, 1, summe) : f_ZahlText(summe);
    if (offeneKamine > 0) {
        // Without units one word serves any number of open fireplaces; with units the word differs
        // between one and several. The count itself is not written.
        const std::string& wort = !mitEinheit ? Tst[1530] : offeneKamine == 1 ? Tst[1528] : Tst[1527];
        text = f_Verkette({text, " + ", Einzahl(wort)});
    }
    return text.empty() ? "-" : text;
}

// For a fan the result is its volume flow, not an area, so a caller must know the kind before
// using the number. No source gives 0.
double f_OeffnungsFlaeche(int richtung, int l, int r, int teil) {
    const TOeffnungsQuelle q = OeffnungsQuelle(richtung, l, r, teil);
    if (q.Querschnitt != nullptr) {
        // On a copy: reading the area never rewrites the project's corner radius.
        TQuerschnittE kopie = *q.Querschnitt;
        return f_QuerschnittFlaeche(kopie, true);
    }
    if (q.Volstrom != nullptr) return q.Volstrom->Wert;
    return 0;
}

std::string f_OeffnungText(int richtung, int l, int r, bool mitForm, int teil) {
    const TOeffnungsQuelle q = OeffnungsQuelle(richtung, l, r, teil);
    std::string text = "-";
    if (q.Querschnitt != nullptr)
        text = f_QuerschnittText(*q.Querschnitt, mitForm, false);
    else if (q.Volstrom != nullptr)
        text = f_MesswertMitEinheit(*q.Volstrom);
    return f_TextEinzahl(text);
}

std::string f_OeffnungArtText(int richtung, int l, int r) {
    const TAuswahl* art = RaumGueltig(l, r) ? LuftArt(richtung, Raum(l, r)) : nullptr;
    if (art == nullptr || art->Nr < 0) return "-";
    return f_TextEinzahl(AuswahlText(*art, richtung == 1 ? 11110 : 11140));
}

std::string f_OeffnungBeschreibung(int richtung, int l, int r, int teil) {
    const TAuswahl* art = RaumGueltig(l, r) ? LuftArt(richtung, Raum(l, r)) : nullptr;
    if (art == nullptr || art->Nr < 0) return "-";
    const std::string kind = AuswahlText(*art, richtung == 1 ? 11110 : 11140);
    return f_TextEinzahl(kind + " " + f_OeffnungText(richtung, l, r, true, teil));
}

std::string f_OeffnungKurzText(int richtung, int l, int r) {
    const TAuswahl* art = RaumGueltig(l, r) ? LuftArt(richtung, Raum(l, r)) : nullptr;
    if (art == nullptr) return "-";
    const TLvbE& lvb = EDaten->LvbE[l];
    std::string text = "-";
    switch (f_Ziffer(art->Nr, 0)) {
    case 2:
        text = Aufgeloest(Tst[1506]);
        if (lvb.RaumE[r].RLOeffE[richtung].QS.Gitter.Wert == 2) text = f_Verkette({text, " ", "#"});
        break;
    case 3: {
        // Digit 1 of the kind number splits the exhaust ducts: 1 takes the same word as supply, 2
        // a word of its own, and another digit keeps "-". Supply does not depend on it.
        const int zehner = f_Ziffer(art->Nr, 1);
        if (richtung == 1 || zehner == 1)
            text = Aufgeloest(Tst[1036]);
        else if (zehner == 2)
            text = Aufgeloest(Tst[1792]);
        const auto& oeffnungen = lvb.LKanOeffE[richtung];
        if (oeffnungen[1].QS.Gitter.Wert == 2 || oeffnungen[2].QS.Gitter.Wert == 2)
            text = f_Verkette({text, " ", "#"});
        break;
    }
    case 4:
        text = Aufgeloest(Tst[839]);
        break;
    default:
        break;
    }
    return f_TextEinzahl(text);
}

// Multiplies each device's count by its flow, then takes off the tilted windows. Two devices of
// 0.05 less 0.03 give 0.07; if the windows took 0.12, the result would be held at 0.
std::string f_RestAbluftText(int l, int r, bool mitEinheit) {
    double summe = 0;
    bool mitGeraeten = false;
    for (const TZusAblE& a : Raum(l, r).RZusAblE) {
        if (a.Kategorie.Nr < 0) continue;
        summe += a.Anzahl.Nr * a.Volstrom.Wert;
        mitGeraeten = true;
    }
    summe -= ModelServices().KippFensterVolumenstrom(l, r);
    if (summe < 0) summe = 0;
    // Decided by the flag and not by the sum, so a room whose devices are fully offset shows 0
    // while a room without devices shows "-".
    if (!mitGeraeten) return "-";
    return f_TextEinzahl(mitEinheit ? f_AnzeigeWertMitEinheit(6, 1, summe) : f_ZahlText(summe));
}

// Types 1 and 3 read the same for art 1 and 2; only type 2 differs between them. Any other pair
// gives "-".
std::string f_ZuluftText(int typ, int art) {
    const bool einsOderZwei = art == 1 || art == 2;
    if (typ == 1 && einsOderZwei) return Einzahl(Tst[2356]);
    if (typ == 2 && art == 1) return Einzahl(Tst[73]);
    if (typ == 2 && art == 2) return Einzahl(Tst[77]);
    if (typ == 3 && einsOderZwei) return Einzahl(Tst[512]);
    return "-";
}

} // namespace ofenix

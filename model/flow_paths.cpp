#include "model/flow_paths.h"

#include "common/numbers.h"
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>

namespace ofenix {

rtl::Array<TStroemungsweg, 1, 30> Stroemungswege;

namespace {

int Feuerstaetten() {
    return std::min(f_AnzahlFeuerstaetten(), 30);
}

// Position of the first junction ('D' or 'T') on a path; 0 when there is none.
int ErsteVerzweigung(const TWegFolge& weg) {
    for (int p = 1; p <= MaxWegPositionen; ++p) {
        const char art = weg.KnotenArt[p];
        if (art == 0) return 0;
        if (art == 'D' || art == 'T') return p;
    }
    return 0;
}

} // namespace

int f_WegElementNachWerz(int n) {
    if (!Stroemungswege.InRange(n)) return -1;
    const TWegFolge& weg = Stroemungswege[n].Abgasweg;
    const int p = ErsteVerzweigung(weg);
    return p == 0 ? -1 : weg.Knoten[p];
}

int f_WegElementNachWerz2(int n) {
    if (!Stroemungswege.InRange(n)) return -1;
    const TWegFolge& weg = Stroemungswege[n].Abgasweg;
    return weg.Element[std::max(ErsteVerzweigung(weg), 1)];
}

int f_FeuerAmVerb(int m) {
    const int anzahl = Feuerstaetten();
    for (int a = 1; a <= anzahl; ++a) {
        const TWegFolge& weg = Stroemungswege[a].Abgasweg;
        if (weg.Art[1] == 'V' && f_VerbNrAusAKIndex(weg.Element[1]) == m) return a;
    }
    return -1;
}

std::string P_FeuerUeberAKElement(int i) {
    std::string out;
    const int anzahl = Feuerstaetten();
    for (int a = 1; a <= anzahl; ++a) {
        const TWegFolge& weg = Stroemungswege[a].Abgasweg;
        for (int p = 1; p <= MaxWegPositionen; ++p)
            if (weg.Element[p] == i && (weg.Art[p] == 'V' || weg.Art[p] == 'S')) {
                out += f_ZahlZeichen(a);
                break;
            }
    }
    return out;
}

bool f_NLVImBetriebenenVerb() {
    const TKonzepE& k = EDaten->KonzepE;
    if (k.NLVVorh.Wert != 2 || k.NLV.EinbauOrt.Nr % 10 != 1) return false;
    const int index = f_AKIndexVerb(k.NLV.EinbauAbsNr.Nr);
    const int anzahl = Feuerstaetten();
    for (int a = 1; a <= anzahl; ++a) {
        if (!f_WerzAngeschlossen(a)) continue;
        const TWegFolge& weg = Stroemungswege[a].Abgasweg;
        for (int p = 1; p <= MaxWegPositionen; ++p)
            if (weg.Art[p] == 'V' && weg.Element[p] == index) return true;
    }
    return false;
}

void P_NlvKnotenEinfuegen(int& i, TWegFolge& weg) {
    if (i < 1 || i >= MaxWegPositionen || !f_NlvAnAbschnitt(weg.Element[i])) return;
    const int neu = i + 1;
    weg.Element[neu] = weg.Element[i];
    weg.Art[neu] = weg.Art[i];
    weg.Knoten[neu] = 1;
    weg.KnotenArt[neu] = 'N';
    // The part before the device ends at the device's node; without that link the network
    // would give it the segments after the device as well. The new position's own end
    // stays the device's node until the builder writes the next element or closes the path.
    weg.FolgeKnoten[i] = 1;
    weg.FolgeKnotenArt[i] = 'N';
    weg.FolgeKnoten[neu] = 1;
    weg.FolgeKnotenArt[neu] = 'N';
    i = neu;
}

} // namespace ofenix

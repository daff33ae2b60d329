/*
 * Builds the names and titles shown for heat generators, rooms, flue sections and nodes from the
 * text table Tst and the current project. Group labels run through GruppenText, which gives a
 * plain name when exactly one object exists and otherwise passes on to f_ObjektBezeichnung for the
 * name with its numbers. The title functions start from such a label and append the category, the
 * branch or an extra text. Branch texts depend on digits of the section code in EDaten->AKManE and
 * on answers from ModelServices and CommonServices.
 */
#include "model/designations.h"

#include "common/common_services.h"
#include "common/digit_helpers.h"
#include "common/numbers.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/category_texts.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"

namespace ofenix {

namespace {

// The result is exactly one character for any n, so a number never takes up more than one place in
// a name.
std::string Zeichen(int n) { return std::string(1, f_ZahlZeichen(n)); }

std::string Teil(std::string_view text, int teil) { return f_TextTeil(text, teil, true); }

// One rule for every group label: the single text without numbers when exactly one
// object of the kind exists.
std::string GruppenText(int anzahl, std::string_view einzeln, std::string_view einzahl, std::string_view mehrzahl,
                        std::string_view elemente, int teil, std::string_view zusatz) {
    // With a single object the element list is ignored, even when it is filled. A count of 0 takes
    // the other path.
    if (anzahl == 1) return f_Verkette({Teil(einzeln, teil), " - ", Teil(zusatz, teil)});
    // Only the two nouns have their terms filled in here. The extra text is passed on whole,
    // because f_ObjektBezeichnung picks the requested part itself; doing it here too would split
    // it twice.
    return f_ObjektBezeichnung(f_TextMitBegriffen(einzahl), f_TextMitBegriffen(mehrzahl), elemente, teil, zusatz);
}

// Code of section index s; 0 outside the sections.
std::int32_t Kategorie(int s) {
    // The range test comes before the index access, so the functions below can ask about any s.
    return EDaten->AKManE.InRange(s) ? EDaten->AKManE[s].Kategorie.Nr : 0;
}

// Digit 3 (thousands) of a section code: the outer cross-section.
int AussenZiffer(int s) { return f_Ziffer(Kategorie(s), 3); }

std::string Einzahl(std::string_view eintrag) { return f_TextEinzahl(eintrag); }

} // namespace

std::string f_ObjektBezeichnung(std::string_view einzahl, std::string_view mehrzahl, std::string_view elemente,
                                int teil, std::string_view zusatz) {
    std::string text;
    if (elemente.empty()) {
        text = Teil(einzahl, teil);
    } else {
        const std::string liste = f_NummernListeText(elemente);
        // One character of elemente stands for one object, so its length decides between singular
        // and plural.
        const std::string nomen = Teil(elemente.size() == 1 ? einzahl : mehrzahl, teil);
        text = f_Verkette({nomen, " ", liste});
    }
    return f_Verkette({text, " - ", Teil(zusatz, teil)});
}

std::string f_WaermeerzeugerBezeichnung(std::string_view elemente, int teil, std::string_view zusatz) {
    // The same entry serves as single text and as singular noun, so a lone heat generator keeps
    // its noun and just loses the number.
    return GruppenText(f_AnzahlFeuerstaetten(), Tst[2243], Tst[2243], Tst[2240], elemente, teil, zusatz);
}

std::string f_WaermeerzeugerBezeichnung2(std::string_view elemente, int teil, std::string_view zusatz) {
    return GruppenText(f_AnzahlFeuerstaetten(), Tst[2185], Tst[2185], Tst[2184], elemente, teil, zusatz);
}

std::string f_WakBezeichnung(std::string_view elemente, int teil, std::string_view zusatz) {
    return GruppenText(f_AnzahlFeuerstaetten(), Tst[44], Tst[44], Tst[43], elemente, teil, zusatz);
}

std::string f_AufstellraumBezeichnung(std::string_view elemente, int teil, std::string_view zusatz) {
    // The single case names the room without reference to the heat generator.
    return GruppenText(f_AnzahlFeuerstaetten(), Tst[252], Tst[250], Tst[249], elemente, teil, zusatz);
}

std::string f_VerbindungsstueckBezeichnung(std::string_view elemente, int teil, std::string_view zusatz) {
    return GruppenText(f_AnzahlVerbindungsstuecke(-1), f_TextVerbindungsstueck(), f_TextVerbindungsstueckAbschnitt(),
                       f_TextVerbindungsstueckAbschnitte(), elemente, teil, zusatz);
}

std::string f_AbgasanlageBezeichnung(std::string_view elemente, int teil, std::string_view zusatz) {
    return GruppenText(f_AnzahlSchoAbschnitte(), f_TextAbgasanlage(3), f_TextAbgasanlageAbschnitt(),
                       f_TextAbgasanlageAbschnitte(), elemente, teil, zusatz);
}

std::string f_KnotenBezeichnung(std::string_view elemente, int teil, std::string_view zusatz) {
    return GruppenText(f_AnzahlKnoten(), Tst[632], Tst[632], Tst[631], elemente, teil, zusatz);
}

std::string f_WaermeerzeugerTitel(int r, std::string_view zusatz, bool mitArt) {
    // One test on WerzE guards the access to E2B.WerzES as well, so both lists need the same
    // bounds. An invalid r leaves the element list empty and the title without numbers.
    const bool gueltig = EDaten->WerzE.InRange(r);
    std::string titel = f_WaermeerzeugerBezeichnung(gueltig ? EDaten->E2B.WerzES[r].Text : std::string(), 2, "");
    if (mitArt && gueltig) {
        // The list number needs a variable of its own because the call takes a pointer to it with
        // length 1.
        const std::int32_t liste = 6010;
        const std::string art = ModelServices().AuswahlText(EDaten->WerzE[r].Kategorie, {&liste, 1});
        titel = f_Verkette({titel, " - ", art});
    }
    if (!zusatz.empty()) titel = f_Verkette({titel, " - ", f_TextMehrzahl(zusatz)});
    return titel;
}

std::string f_VerbindungsstueckTitel(int s, int zug, std::string_view zusatz, std::string_view elemente) {
    const std::string titel = f_VerbindungsstueckBezeichnung(elemente, 2, "");
    const std::string extra = Teil(zusatz, 2);
    // The branch is named only where the section has two cross-sections. The number in the title
    // comes from elemente and the branch from s, so the caller must pass values that belong
    // together.
    if (ModelServices().AnzahlQuerschnitte(s) == 2 && (zug == 1 || zug == 2))
        return f_Verkette({titel, " - ", f_ZweigText(s, zug, false), " - ", extra});
    return f_Verkette({titel, " - ", extra});
}

std::string f_ZweigText(int s, int zug, bool klammern) {
    if (zug == 1) {
        switch (f_AKArt2(s)) {
        case 1:
            // The bracketed form exists for this one case; elsewhere klammern has no effect.
            if (klammern)
                return f_TextEinzahl(f_Verkette({Tst[2119], " ", f_InKlammern(Tst[32], "(", ")")}));
            return Einzahl(Tst[50]);
        case 2:
            // Without solid fuel and open fireplaces the chimney is a flue pipe.
            if (!CommonServices().FestbrennstoffWerzVorhanden()) return Einzahl(Tst[48]);
            // Reached only with solid fuel present, so an industrial plant without it gets the
            // flue pipe text and not Tst[50].
            return f_IstIndustrieanlage() ? Einzahl(Tst[50]) : Einzahl(Tst[634]);
        default:
            return {};
        }
    }
    if (zug == 2) {
        // The thousands digit of the code chooses the text: a code of 2000 falls in the first
        // group, 7000 in the second. The digits 0, 4, 5 and 9 give an empty text.
        switch (AussenZiffer(s)) {
        case 1:
        case 2:
        case 3:
            return Einzahl(Tst[293]);
        case 6:
        case 7:
        case 8:
            if (f_IstIndustrieanlage()) return Einzahl(Tst[293]) + "/" + Einzahl(Tst[2022]);
            return Einzahl(Tst[1794]);
        default:
            return {};
        }
    }
    return {};
}

std::string f_ZweigText2(int s) { return f_ZweigText(s, 2, false); }

bool f_ZweiterZweigAktiv(int s, int zug) {
    const TModelServices& d = ModelServices();
    const int z = AussenZiffer(s);
    // The digits 6 to 8 are the second group of f_ZweigText for zug 2; a change to the grouping
    // concerns both places.
    return d.BezeichnungMoeglich(s) && d.AnzahlQuerschnitte(s) == 2 && zug == 2 && d.AbsKlassifizGesamt(s) &&
           z >= 6 && z <= 8;
}

std::string f_Text951Oder953() {
    // Only one record decides, the one f_SManSatz gives for the number of chimney sections; the
    // other sections are not looked at.
    const int r = f_SManSatz(f_AnzahlSchoAbschnitte());
    if (!EDaten->AKManE.InRange(r)) return {};
    const int z = AussenZiffer(r);
    if (z >= 1 && z <= 3) return Einzahl(Tst[951]);
    if (z >= 6 && z <= 8) return Einzahl(Tst[953]);
    return {};
}

std::string f_AnschlussArtText(int art) {
    switch (art) {
    case 1: return f_TextEinzahl(f_TextVerbindungsstueck());
    case 2: return f_TextEinzahl(f_TextAbgasanlage(3));
    default: return {};
    }
}

std::string f_AnschlussNummerText(int art, int nr) {
    // The number is left out when there is just one object of the kind, in line with the group
    // labels. An art other than 1 or 2 gives an empty text.
    const bool mehrere =
        (art == 1 && f_AnzahlVerbindungsstuecke(-1) > 1) || (art == 2 && f_AnzahlSchoAbschnitte() > 1);
    if (!mehrere) return {};
    return Einzahl(Tst[91]) + " " + Zeichen(nr);
}

std::string f_SystemNummerText(int feuer) {
    // The word comes from the record that f_WerzSatz finds for feuer, while the number shown is
    // feuer itself; the two numbers need not be equal.
    const std::string wort = f_TextEinzahl(f_WaermeerzeugerWort2(f_WerzSatz(feuer)));
    return f_Verkette({Einzahl(Tst[2244]), " ", Zeichen(feuer), " ", f_InKlammern(wort, "(", ")")});
}

std::string f_SystemNummernText(int feuer, int ebene) {
    // Here the brackets hold the level number instead of the heat generator's word, so systems are
    // told apart by their level.
    const std::string stufe = Einzahl(Tst[630]) + " " + Zeichen(ebene);
    return f_Verkette({Einzahl(Tst[2244]), " ", Zeichen(feuer), " ", f_InKlammern(stufe, "(", ")")});
}

std::string f_IndexNameB(int n) { return "b" + Zeichen(n); }
std::string f_IndexNameY(int n) { return "y" + Zeichen(n); }

} // namespace ofenix

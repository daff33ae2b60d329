/*
 * Builds the chimney pages: the two record lists and the construction, classification and wall
 * pages, with their titles, filters and button handlers. A page for one record picks it, opens the
 * frame, brings the record up to date and lays out fields from top to bottom, with zeile carried
 * along as the running vertical position. Fields point straight into the global EDaten, so an edit
 * lands in the project data and derivation has to come before layout. AktAbs is the shared link to
 * the current record: two filters and the info buttons take no argument and read it.
 */
#include "ui/pages/chimney_pages.h"

#include "calc/calc_state.h"
#include "common/code_maps.h"
#include "model/category_texts.h"
#include "common/common_services.h"
#include "model/component_descriptions.h"
#include "model/designations.h"
#include "common/digit_helpers.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "model/value_list_numbers.h"
#include "model/value_texts.h"
#include "components/classification_input.h"
#include "components/component_state.h"
#include "components/cross_sections.h"
#include "components/designations.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/thermal_resistance.h"
#include "components/wall_materials.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_assignment.h"
#include "model/element_numbering.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/strings.h"
#include "ui/data/list_values.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/selection_fields.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/chimney_derivation.h"
#include "ui/pages/chimney_list.h"
#include "ui/pages/cross_section_proposal.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"
#include "ui/pages/section_inputs.h"
#include "ui/data/text_keys.h"

#include <algorithm>
#include <limits>
#include <span>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t HerstellerListe = 100000;

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

// The record the info buttons read. The range test stands first, so f_AKArt2 only sees an index
// the array accepts; an index that fails either test falls back to record 1.
TAKManE& M() {
    return EDaten->AKManE[EDaten->AKManE.InRange(AktAbs) && f_AKArt2(AktAbs) == 2 ? AktAbs : 1];
}

// The text without the clearance an earlier build put behind it, so that a stored text
// carries one clearance, the one of today. Other brackets of the text stay.
std::string OhneSpaltZusatz(std::string text) {
    // The unit is read off a formatted zero, as whatever follows the last blank, so it matches the
    // format in force. With a unit of "cm" the ending looked for is " cm)", and "Luft (1,5 cm)" is
    // cut to "Luft".
    const std::string muster = f_AnzeigeWertMitEinheit(1, 3, 0);
    const std::string einheit = muster.substr(muster.find_last_of(' ') + 1);
    const std::string ende = " " + einheit + ")";
    while (text.size() > ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0) {
        const std::size_t auf = text.rfind(" (");
        if (auf == std::string::npos) break;
        const std::string zahl = text.substr(auf + 2, text.size() - ende.size() - auf - 2);
        // Only a bracket of digits, comma, point and minus counts as a clearance: "(ca. 2 cm)"
        // yields "ca. 2", fails the test and stays.
        if (zahl.empty() || zahl.find_first_not_of("0123456789,.-") != std::string::npos) break;
        text.erase(auf);
    }
    return text;
}

void SeiteZeigen(int seite) {
    P_ZeigeSeite(seite, false, true, nullptr, 0, -1, -1, -1);
}

int SatzDerSeite(std::span<const TE2BVar> liste) {
    const int r = f_E2BSatzIndex(SeitenArg1 >= 0 ? SeitenArg1 : -1, liste);
    // Indexes outside 1 to 33 become record 1, so callers get a number in that range whatever the
    // search returns. AktAbs is set along the way, which the filters and handlers called later
    // rely on.
    AktAbs = r >= 1 && r <= 33 ? r : 1;
    return AktAbs;
}

std::string Bauteile(int r) {
    return P_SManSatzElemente(r);
}

// The three pictures of a construction: category (only on page 97), moisture and pressure.
void KlassBilder(TzqForm* form, const TAKManE& m, std::int32_t y, bool mitKategorie) {
    std::int32_t x = 10;
    if (mitKategorie) {
        TAuswahl kategorie;
        P_AuswahlKategorieKopie(m.Kategorie, kategorie);
        P_SeiteBildSetzen(form, x, y, FarbeFenster, true, f_AuswahlText(kategorie, {f_AuswahlListe8014()}),
                          f_SchornsteinKategorieSchluessel(f_SKatCode(m.Kategorie.Nr)), 19, 19);
        x += 3;
    }
    P_SeiteBildSetzen(form, x, y, FarbeFenster, true, f_Text734Oder735(m.FU.Nr), f_FeuchteSchluessel(m.FU.Nr), 19,
                      19);
    x += 3;
    P_SeiteBildSetzen(form, x, y, FarbeFenster, true, f_AuswahlText(m.NPH, {f_MenueCode8130Fest()}),
                      f_DruckKlasseSchluessel(m.NPH.Nr), 19, 19);
}

// A list page of chimney records: the extension piece first when the concept has one, then
// one element field per record with the record's summary beside it.
void SatzListe(TzqForm* form, rtl::Array<TE2BVar, 1, 33>& saetze, std::int32_t anzahl, bool bauart) {
    std::int32_t knoepfe = 3;
    P_SeitenRahmen(form, -1, -1, -1, -1, knoepfe, true);
    std::int32_t zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
    const std::string zweiter = bauart ? f_TextMehrzahl(Tst[2056]) : f_TextEinzahl(Tst[2056]);
    SeitenTitel = f_TextMehrzahl(Tst[1814]) + " " + zweiter;
    P_KopfZeile(form, zeile, Tst[90], "");
    const std::uint8_t seite = bauart ? 97 : 106;
    const TRueckruf beiAenderung =
        bauart ? TRueckruf(P_SchornsteinZuordnungGeaendert) : TRueckruf(P_SchornsteinGeoZuordnungGeaendert);
    std::string (*text)(int) = bauart ? P_SchornsteinSatzText : P_SchornsteinGeoText;
    const auto zeileMit = [&](int r, const std::string& bezeichnung, std::int32_t hilfe, const std::string& zusatz) {
        const std::int32_t anfang = zeile;
        std::int32_t feldZeile = anfang, textZeile = anfang;
        P_ElementFeld(form, feldZeile, 3, "3.8", bezeichnung, &saetze[r], {hilfe},
                      r == 33 && !bauart ? TRueckruf(P_ErgebnisVerwerfen) : beiAenderung, {}, seite, true, r,
                      zusatz);
        P_TextMitNummer(form, textZeile, 14, text(r), r, true, 0);
        // The next row starts below the taller of the two columns, at least 72 further down: from
        // 40, with the field ending at 90 and the text at 130, it starts at 130; with both ending
        // at 90 it starts at 112.
        zeile = std::max({anfang + 72, feldZeile, textZeile});
    };
    // Record 33 is kept for the extension piece, which is shown only when Verlaengerung is 2. On
    // the geometry list a change to it calls P_ErgebnisVerwerfen instead of the handler of the
    // other rows.
    if (EDaten->KonzepE.Verlaengerung.Wert == 2) {
        saetze[33].Status = 129;
        zeileMit(33, Tst[2133], bauart ? 2864 : 2866, "");
    }
    // The cap keeps the ordinary rows off record 33, which would otherwise show up twice when an
    // extension exists.
    anzahl = std::min<std::int32_t>(anzahl, 32);
    for (int i = 1; i <= anzahl; ++i)
        zeileMit(i, "", bauart ? 2860 : 2862, bauart ? Tst[1468] : "");
}

} // namespace

// Common start of the chimney pages: both spalte and zeile are written here, so values passed in
// are lost. Fields go in only after this call, with the two values it returns.
void P_SchornsteinSeiteBeginnen(TzqForm* form, std::int32_t hoehe, std::int32_t& spalte, std::int32_t& zeile) {
    spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, hoehe, spalte, true);
    zeile = f_ZeilenHoehe();
    std::int32_t x = 0;
    P_NaviButtonsVormerken(form, zeile, x);
}

int f_SManAbsDerSeite() {
    const auto& liste = EDaten->E2B.SManES;
    return SatzDerSeite(std::span<const TE2BVar>(liste.data(), liste.Count));
}

int f_SGeoAbsDerSeite() {
    const auto& liste = EDaten->E2B.SGeoES;
    return SatzDerSeite(std::span<const TE2BVar>(liste.data(), liste.Count));
}

// ---- titles and texts -----------------------------------------------------------------------

std::string P_AbschnittTitel(int Abs, int Querschnitt, const std::string& text, const std::string& elemente) {
    const std::string titel = f_IstVerlaengerungsPos(Abs) ? f_TextMehrzahl(Tst[2133])
                                                          : f_AbgasanlageBezeichnung(elemente, 2, "");
    const std::string teil = f_TextMehrzahl(text);
    if (f_AnzahlQuerschnitte(Abs) == 2 && (Querschnitt == 1 || Querschnitt == 2))
        return f_Verkette({titel, " - ", f_ZweigText(Abs, Querschnitt, false), " - ", teil});
    return f_Verkette({titel, " - ", teil});
}

std::string P_SchornsteinSatzText(int r) {
    if (!EDaten->AKManE.InRange(r)) return {};
    const TAKManE& m = EDaten->AKManE[r];
    TAuswahl kategorie;
    P_AuswahlKategorieKopie(m.Kategorie, kategorie);
    return f_Verkette({f_AuswahlText(kategorie, {f_AuswahlListe8014()}), "\r\n",
                       f_Verkette({m.Hersteller.Text, " ", m.Typ.Text}), "\r\n",
                       f_AbschnittQuerschnittText(2, f_AbgasQuerschnittNr(r), r), "\r\n",
                       f_ProduktBezeichnungNachModus(r), "\r\n"});
}

std::string P_SchornsteinGeoText(int r) {
    if (!EDaten->AKGeoE.InRange(r)) return {};
    const TAKGeoE& g = EDaten->AKGeoE[r];
    std::string text = f_Verkette({Einzahl(2267), " ", f_MesswertMitEinheit(g.H), "\r\n", Einzahl(865), " ",
                                   f_MesswertMitEinheit(g.L), "\r\n"});
    const std::string formstuecke = f_WiderstandListeText(std::span<const TWidE>(g.Wid.data(), g.Wid.Count),
                                                          f_AuswahlListe8630(-1), true, -1, -1);
    if (formstuecke != f_TextKeinWert()) text = f_Verkette({text, "", formstuecke, "\r\n"});
    return text;
}

// ---- filters --------------------------------------------------------------------------------

std::string f_SchornsteinKategorieFilter() {
    std::string kennung;
    P_LuftfuehrungQuerschnittKennung(AktAbs, kennung);
    return kennung;
}

// Product filter per cross-section, with art as its number: 1 looks at the ones digit of the
// category code, 2 at the thousands digit. Code 7002 gives "B" for art 1 and "A" for art 2, while
// 5002 gives "+ABC" for art 2.
std::string f_SchornsteinTypFilter(std::int32_t code, int art) {
    std::string filter = "X";
    if (art == 1) {
        const int einer = f_Ziffer(code, 0);
        if (einer == 1) filter = "J";
        if (einer == 2) filter = "B";
    } else if (art == 2) {
        const int tausender = f_Ziffer(code, 3);
        filter = tausender == 6 || tausender == 7 ? "A" : tausender == 8 ? "C" : "+ABC";
    }
    if (filter == "X") return filter;
    if (CommonServices().IstVaroVersion()) filter += ShellServices().IstVaroTessaraVersion() ? "8" : "9";
    return filter;
}

std::string f_RingspaltFilter() {
    const std::int32_t luft = EDaten->KonzepE.Luftfuehrung.Nr;
    if (luft == 21) return "2";
    if (luft != 26) return "1";
    // Only 26 depends on the record: the element text of AktAbs is searched for the character of
    // 1. Without it the filter is empty, and not "1" as for the other values.
    return P_SManSatzElemente(AktAbs).find(f_ZahlZeichen(1)) != std::string::npos ? "2" : "";
}

std::string f_HausKontaktFilter() {
    switch (EDaten->KonzepE.LageVerlauf.Nr) {
    case 1:
        return "I";
    case 2:
        return "A";
    case 3:
        return "F";
    default:
        return {};
    }
}

// ---- buttons --------------------------------------------------------------------------------

void P_ProduktInfo() {
    EingabeSeitenDienste().ProduktInfoZeigen(M().HerstInfo.Text, M().HerstZusInfo.Text);
}

void P_TypInfo() {
    EingabeSeitenDienste().ElementInfoZeigen(632, M().TypInfo.Text);
}

void P_DetailsUmschalten() {
    TAuswahl& details = AktComData0.AlterSystemKlass[2];
    // Any non-zero value switches to 0, and 0 to 1. The classification page reads the same field
    // when it is rebuilt, so the toggle has to come before the refresh.
    details.Nr = details.Nr == 0 ? 1 : 0;
    P_SeiteAktualisieren(false, nullptr);
}

void P_ZonenModusUmschalten() {
    TAuswahl& art = AktComData0.AlterSObfLenAnt;
    // 3 - Nr swaps 1 and 2, so the field has to hold one of these two before the click.
    art.Nr = 3 - art.Nr;
    P_SeiteAktualisieren(false, nullptr);
}

void P_VerlZonenModusUmschalten() {
    TAuswahl& art = AktComData0.AlterSVObfLenAnt;
    art.Nr = 3 - art.Nr;
    P_SeiteAktualisieren(false, nullptr);
}

// ---- construction ---------------------------------------------------------------------------

void P_SchornsteinQuerschnittBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int k, int Abs) {
    if (!EDaten->AKManE.InRange(Abs) || k < 1 || k > 2) return;
    TAKManE& m = EDaten->AKManE[Abs];
    const int abgas = f_AbgasQuerschnittNr(Abs);
    const bool rauch = k == abgas;
    P_AbsWaermeleitSetzen(Abs, k);
    P_AbsRauhigkeitSetzen(Abs, k);
    const std::int32_t vorgabe = ShellServices().HerstellerIdErste('S');
    const std::int32_t grenze = UserCfg.AKFilter[2].NurLieferbare.Wert == 2 ? 10000000 : Groesste;
    const std::int32_t kategorie = f_SKatCode(m.Kategorie.Nr);
    const bool ohneHerstellerEdition = !CommonServices().IstVaroVersion();

    if (rauch) {
        const std::int32_t oben = zeile;
        // Reset on every build, so that a 129 set for a preset manufacturer does not outlast the
        // preset.
        m.Hersteller.Status = 0;
        if (vorgabe > 0) {
            m.Hersteller.Status = 129;
            if (rtl::Trim(m.Hersteller.Text).empty()) {
                const std::int32_t liste = HerstellerListe;
                const std::span<const std::int32_t> listen(&liste, 1);
                m.Hersteller.Nr = vorgabe;
                m.Hersteller.Text = f_AuswahlText(m.Hersteller, listen);
                std::string info;
                // The text returned in info is not used: HerstInfo comes from AuswRec.Rest, so
                // that line has to follow the lookup directly.
                P_KatalogTextZuWert(listen, info, vorgabe);
                m.HerstInfo.Text = AuswRec.Rest;
                const std::int32_t ueNa = f_KatalogZahlZuWert(listen, vorgabe);
                m.UeNaHerNr.Nr = ueNa > 0 ? ueNa : vorgabe;
            }
            if (vorgabe != m.Hersteller.Nr) m.Typ.Status = 129;
        }
        // Without a manufacturer the number is cleared, so the product list is not built from the
        // one chosen before.
        if (m.Hersteller.Nr <= 0) m.UeNaHerNr.Nr = 0;
        // One switch for list, fill callback, button text and picture, which have to agree: the
        // catalogue list 100000, or the user's list as list 1, loaded by
        // P_SchornsteinListeMitZeilen. A preset forces the catalogue and removes the way to page
        // 98.
        const bool katalog = UserCfg.SchoHerListe.Nr == 2 || vorgabe > 0;
        const TRueckruf liste98 = vorgabe > 0 ? TRueckruf{} : TRueckruf([] { SeiteZeigen(98); });
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &m.Hersteller, -1, Groesste, {8020},
                      {katalog ? HerstellerListe : 1}, P_SchornsteinHerstellerGeaendert,
                      katalog ? TRueckruf{} : TRueckruf(P_SchornsteinListeMitZeilen), liste98,
                      Tst[katalog ? 932 : 931], katalog ? "SB_F5ListeOri" : "SB_F5ListeFav", 0,
                      "#" + f_SchornsteinTypFilter(kategorie, k), true, {&m.UeNaHerNr}, 0, false);
        // The product field takes its list from this number times 10 plus 100001, so 25 leads to
        // list 100251. If the number is still 0 after the field, the manufacturer's own number
        // serves.
        if (m.UeNaHerNr.Nr == 0) m.UeNaHerNr.Nr = m.Hersteller.Nr;

        TAbschnittZiele ziele;
        P_AbschnittKatalogListe(Abs, abgas, 2, ziele);
        const bool mitHersteller = m.Hersteller.Nr >= 1;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &m.Typ, vorgabe > 0 ? 1 : -1, grenze, {8050},
                      {m.UeNaHerNr.Nr * 10 + 100001}, P_SchornsteinProduktGeaendert, {},
                      mitHersteller ? TRueckruf([] { SeiteZeigen(99); }) : TRueckruf{},
                      mitHersteller ? Tst[747] : "", mitHersteller ? "SB_F5Filter" : "", 0,
                      f_SchornsteinTypFilter(kategorie, k), true, TVerknuepfungen(std::span<const TWertRef>(ziele)),
                      0, false);
        P_AbsBauartAusKlassifizierung(Abs, -1);
        if (ohneHerstellerEdition) P_AbschnittProduktKnoepfe(form, oben, Abs, P_ProduktInfo, P_TypInfo);
    }

    P_AbschnittQuerschnittZeilen(form, zeile, spalte, Abs, k, P_SchornsteinQuerschnittGeaendert, true,
                                 static_cast<std::uint8_t>(k == 1 ? 101 : 102), 100);
    // The gap exists once per record and only between two cross-sections, so it is drawn with the
    // flue gas block alone.
    if (!rauch || f_AnzahlQuerschnitte(Abs) != 2) return;

    P_KlassRingspaltMaterial(Abs);
    P_Trennlinie(form, zeile, 1, true);
    std::int32_t bildX = 10;
    P_SeiteBildSetzen(form, bildX, zeile - 2, FarbeFenster, true, f_AuswahlText(m.RiSpaMatE, {8540}),
                      f_StroemungsartSchluessel(m.RiSpaMatE.Nr), 19, 19);
    const double spalt = f_Gerundet(4, f_Ringspalt(Abs));
    const double minimum = f_RingspaltMinimum(Abs);
    if (ohneHerstellerEdition) {
        TextZusatz = " (" + f_AnzeigeWertMitEinheit(1, 3, spalt) + ")";
        // The stored text carries the gap of today: a value the catalogue set shows it, and
        // a field whose record text is unchanged is not laid out again after an edit.
        m.RiSpaMatE.Text = OhneSpaltZusatz(f_AuswahlText(m.RiSpaMatE, {8540})) + TextZusatz;
    }
    const std::int32_t spaltZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1758], &m.RiSpaMatE, 1, Groesste, {8540}, {8540},
                  P_SchornsteinAktualisieren, {}, {}, "", "", 0, f_RingspaltFilter(), true, {}, 0, false);
    // TextZusatz is shared, so it is emptied once the field is built; left in place, the clearance
    // could turn up in later texts.
    TextZusatz.clear();
    const bool stroemung = m.RiSpaMatE.Nr == 520 || m.RiSpaMatE.Nr == 530;
    std::string warnung;
    if (f_AnlagenNormGewaehlt()) {
        const int aussen = f_AussenQuerschnittNr(Abs);
        const bool aussenVonHand = aussen < 1 || aussen > 2 || (m.QS[aussen].QX.Status & 1) == 0;
        // The result of f_AbsRingspaltPruefen takes precedence over the minimum. The minimum is
        // applied only to gap kinds 520 and 530, and a chosen product escapes it when its outer
        // size does not count as entered by hand.
        if (f_AbsRingspaltPruefen(Abs))
            warnung = Einzahl(99) + " " + Einzahl(938);
        else if (stroemung && f_Kleiner(spalt, minimum) && (!f_AbsProduktGewaehlt(Abs) || aussenVonHand))
            warnung = Einzahl(99) + " " + Einzahl(1758);
    } else if (stroemung && f_Kleiner(spalt, 0.01)) {
        // Without a chosen standard the fixed limit 0.01 replaces the computed minimum: a gap of
        // 0.015 under a minimum of 0.02 draws no warning here, though it can with a standard.
        warnung = Einzahl(99) + " " + Einzahl(1758);
    }
    if (!warnung.empty()) {
        bildX = 10;
        P_SeiteBildSetzen(form, bildX, spaltZeile + 20, FarbeFenster, true, warnung, "Achtung1", 19, 19);
    }
}

void P_SchornsteinBauartListe(TzqForm* form) {
    TE2B& z = EDaten->E2B;
    SatzListe(form, z.SManES, z.SManEN, true);
    NachAufbauPruefung = f_QuerschnitteVervollstaendigen;
}

void P_SchornsteinBauartSeite(TzqForm* form) {
    int abs = f_SManAbsDerSeite();
    SeitenTitel = P_AbschnittTitel(abs, 0, Tst[319], Bauteile(abs));
    std::int32_t spalte = 0, zeile = 0;
    P_SchornsteinSeiteBeginnen(form, 26, spalte, zeile);
    // The record is brought up to date in this order before any field is laid out, because the
    // fields show what they find in it. The mapped category code is written back before
    // P_SchornsteinDatenAbleiten runs, so the derivation starts from it.
    P_AbsKorrosionAbgleichen(abs);
    P_AbschnittUebernehmen(abs, 1);
    P_ZugZahlAbgleichen(abs, true);
    EDaten->AKManE[abs].Kategorie.Nr = f_SKatCode(EDaten->AKManE[abs].Kategorie.Nr);
    P_SchornsteinDatenAbleiten();
    // The derivation may have split the record: the page edits the one of its element.
    abs = f_SManAbsDerSeite();
    // The reference is bound only after the second lookup; taken earlier, it would still point to
    // the record from before the split.
    TAKManE& m = EDaten->AKManE[abs];

    KlassBilder(form, m, 12, true);
    P_AuswahlFeld(form, zeile, spalte, "N.X2", Tst[1040], &m.Kategorie, 1, Groesste, {8014},
                  {f_AuswahlListe8014()}, P_SchornsteinBauartGeaendert, {}, {}, "", "", 0,
                  f_SchornsteinKategorieFilter(), true, {}, 0, false);

    const bool listenSeite = f_IstE2BSeite(TzqForm::SeitenNr(form));
    for (int k = 1; k <= 2; ++k) {
        if (!f_HatQuerschnitt(abs, k)) continue;
        P_Trennlinie(form, zeile, 1, true);
        if (!listenSeite) P_HalbeZeile(zeile);
        // The flue's name heads its block: a name kept in lower case for use inside a sentence
        // ("annular gap in the shaft") starts with a capital here.
        if (f_AnzahlQuerschnitte(abs) == 2)
            P_FetterLinkerText(form, zeile, spalte, f_ErsterGross(f_ZweigText(abs, k, false)), true);
        P_SchornsteinQuerschnittBlock(form, zeile, spalte, k, abs);
    }
    if (f_BezeichnungMoeglich(abs)) {
        zeile = f_BlockOben(form ? form->InnenHoehe : 0, zeile, 4);
        P_Trennlinie(form, zeile, 1, true);
        P_KleinerAbstand(zeile);
        const std::string bezeichnung = f_ProduktBezeichnungNachModus(abs);
        if (AbsBezeichnungMeldung.InRange(abs) && AbsBezeichnungMeldung[abs].Nr != 0) {
            std::int32_t x = 10;
            P_SeiteBildSetzen(form, x, zeile - 2, FarbeFenster, true, Einzahl(99) + " " + Einzahl(1095), "Achtung1",
                              19, 19);
        }
        P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[200], {8560}, {}, {}, {}, "", "", 103, &m.XCE,
                                  bezeichnung, true, 0, false);
    }
    NachAufbauPruefung = f_SeiteQuerschnittNachpruefen;
}

void P_SchornsteinKlassSeite(TzqForm* form) {
    const int abs = f_SManAbsDerSeite();
    TAKManE& m = EDaten->AKManE[abs];
    SeitenTitel = P_AbschnittTitel(abs, f_AbgasQuerschnittNr(abs), Tst[1608], Bauteile(abs));
    std::int32_t spalte = 0, zeile = 0;
    P_SchornsteinSeiteBeginnen(form, 26, spalte, zeile);
    P_AbschnittUebernehmen(abs, 1);
    KlassBilder(form, m, 15, false);

    const std::string titel = "[@F+]" + Einzahl(1608);
    if (f_BezeichnungMoeglich(abs)) {
        if (f_ZweiQuerschnitte(abs)) {
            // Stays empty when neither test below holds, and the text line is then laid out
            // without words. If both hold, message 40510 wins.
            std::string hinweis;
            if (f_AbsKlassifizGesamt(abs))
                hinweis = f_MeldungsText(40510);
            else if (f_AbsKlassifizFuer2(abs))
                hinweis = f_MeldungsText(40511);
            P_AuswahlFeld(form, zeile, spalte, "N.X1", titel, &m.KlassifizFuer, 1, Groesste, {8120}, {8120},
                          P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
            P_HalbeZeile(zeile);
            P_Text(form, zeile, spalte, hinweis, true, 0);
        } else {
            P_LinkerUndRechterText(form, zeile, spalte, titel, f_MeldungsText(40512), true, 0);
        }
        // The lower edge is at least 126, so the rows below start at the same height with a short
        // hint or none; a longer hint pushes them down.
        zeile = std::max(zeile, 126);
    } else {
        P_LinkerText(form, zeile, spalte, titel, true, 0);
    }
    P_Trennlinie(form, zeile, 1, true);
    P_KlassifizierungsZeilen(form, zeile, spalte, abs, AktComData0.AlterSystemKlass[2].Nr != 0, P_DetailsUmschalten);
    P_Trennlinie(form, zeile, 1, true);
    const std::string bezeichnung = f_ProduktBezeichnung(abs);
    if (!bezeichnung.empty()) P_LinkerUndRechterText(form, zeile, spalte, Einzahl(1608), bezeichnung, true, 0);
    const bool deutsch = UserCfg.Sprache.Nr == 1;
    // One line serves two fields. XCE is offered when its text has more than 5 characters, so a
    // text of exactly 5 still leads to Zulassungen, where the edit then lands. The label differs
    // between the two only outside language 1.
    if (m.XCE.Text.size() > 5)
        P_TextFeld(form, zeile, spalte, "N.X1", Tst[deutsch ? 2142 : 444], &m.XCE, {8197}, P_FeldErgebnisVerwerfen,
                   {}, {}, "", "", 0, true, 0);
    else
        P_TextFeld(form, zeile, spalte, "N.X1", Tst[deutsch ? 2142 : 2339], &m.Zulassungen, {8198},
                   P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, true, 0);
}

void P_SchornsteinWandSeite(TzqForm* form, int Abs, int k) {
    // The record comes from the parameter here, not from SeitenArg1, so AktAbs has to be set
    // explicitly for the code that reads it.
    AktAbs = Abs;
    SeitenTitel = P_AbschnittTitel(Abs, k, f_AbschnittTypText(Abs, k, true), Bauteile(Abs));
    std::int32_t spalte = 0, zeile = 0;
    P_SchornsteinSeiteBeginnen(form, 17, spalte, zeile);
    // Title and frame are already in place, so an invalid record or k leaves a page with
    // navigation but no fields.
    if (!EDaten->AKManE.InRange(Abs) || k < 1 || k > 2) return;
    TAKManE& m = EDaten->AKManE[Abs];
    P_AbschnittUebernehmen(Abs, 1);
    // Only the flue gas cross-section can be marked moist: with FU at 2 it gets "U", while the
    // other one in the same record gets "N".
    const bool feucht = m.FU.Nr == 2 && k == f_AbgasQuerschnittNr(Abs);
    P_AbschnittWandFelder(form, zeile, spalte, Abs, k, feucht ? "U" : "N", 0.001, 0.01, 0.1);
    // Runs before the XXL field, so that the field shows the value as this call leaves it, and
    // runs even when the field is not shown.
    P_KlassXXLStandard(Abs);
    if (f_ZweiterZweigAktiv(Abs, k)) {
        P_Trennlinie(form, zeile, 1, true);
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[741], &m.XXL, -1, Groesste, {8178}, {8178},
                      P_FeldErgebnisVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    }
}

} // namespace ofenix

#include "ui/pages/concept_pages.h"

#include "calc/calc_state.h"
#include "model/caption_texts.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/page_layout.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/value_texts.h"
#include "components/air_routing.h"
#include "components/classification_input.h"
#include "components/component_services.h"
#include "components/component_state.h"
#include "components/expert_assessment.h"
#include "components/input_page_rules.h"
#include "components/outlet_and_fan.h"
#include "components/section_lengths.h"
#include "components/standard_options.h"
#include "components/system_concept.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "platform/rtl/strings.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/field_placement.h"
#include "ui/framework/layout_kit.h"
#include "ui/framework/page_display.h"
#include "ui/framework/page_state.h"
#include "ui/framework/page_table.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/window_placement.h"
#include "ui/pages/page_services.h"
#include "ui/pages/picture_panels.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

namespace ofenix {

namespace {

constexpr std::int32_t Groesste = std::numeric_limits<std::int32_t>::max();

TKonzepE& K() {
    return EDaten->KonzepE;
}

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}
std::string Mehrzahl(int eintrag) {
    return f_TextMehrzahl(Tst[eintrag]);
}

void AllesVerwerfen() {
    P_AlleErgebnisseVerwerfen();
}

std::int32_t RechterRand(const TzqForm* form) {
    return form ? form->NutzBreite - 27 : 0;
}

// A 19 x 19 picture 10 pixels from the left edge beside the row.
void ZeilenBild(TzqForm* form, std::int32_t zeile, const std::string& bild, int hinweis) {
    std::int32_t x = 10;
    P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, Einzahl(hinweis), bild, 19, 19);
}

std::string SchalldaempferBild() {
    return f_IstMsd(1) ? "MSD" : "ASD";
}
int SchalldaempferHinweis() {
    return f_IstMsd(1) ? 1369 : 53;
}

void InfoKnopf(TzqForm* form, std::int32_t zeile, const TRueckruf& reaktion) {
    P_SetzeButton(form, zeile - 4, 0, "SB_Info", Einzahl(996), reaktion, 0, 0, 0, true, 0, false, 25, 25);
}

std::string Zubehoertitel(int eintrag) {
    return f_Verkette({Mehrzahl(1121), " - ", Mehrzahl(eintrag)});
}

void FunktionsZeile(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int caption, int feldNr,
                    std::uint8_t seite, const std::string& text, bool sichtbar = true) {
    P_FunktionsZeileMitButton(form, zeile, spalte, "N.X1", Tst[caption], {feldNr}, {}, {}, {}, "", "", seite,
                              {}, text, sichtbar, 0, false);
}

// The marked part of a catalogue description, shown as message 15100 under the caption.
void MarkiertenTextZeigen(std::string beschreibung, const std::string& caption) {
    std::string markiert;
    P_HoleMarkiertenText(beschreibung, markiert);
    if (!markiert.empty()) f_MeldungNrZeigen(MeldungOK, caption, 15100, {markiert});
}

// Occupancy fields from the top level down, a thin separator after every fifth.
void Belegungsfelder(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    const int ebenen = std::clamp<int>(K().xAnzE.Nr, 1, 30);
    int gesetzt = 0;
    for (int i = ebenen; i >= 1; --i) {
        P_AuswahlFeld(form, zeile, spalte, "N.X1", f_EbenenTitel(i), &K().AnzWiE[i], -1, Groesste, {4020},
                      {f_BelegungsListe()}, P_BelegungGeaendert, {}, {}, "", "", i, f_BelegungsFilter(i),
                      true, {}, 0, false);
        if (++gesetzt % 5 == 0 && i > 1) {
            zeile -= 6;
            P_Trennlinie(form, zeile, spalte, true);
            zeile -= 6;
        }
    }
}

} // namespace

// ---- queries ------------------------------------------------------------------------------

std::string f_EbenenTitel(int n) {
    std::string zeichen(1, f_ZahlZeichen(n));
    if (n > 9) zeichen = "(" + std::to_string(n) + ") " + zeichen;
    return rtl::StringReplace(Tst[1600], "%%", zeichen, rtl::rfNone);
}

int f_BelegungsListe() {
    return f_IstKundenversion90() ? 34020 : 4020;
}

std::string f_EbenenKennbuchstabe() {
    switch (K().Luftfuehrung.Nr) {
    case 24:
        return "\xC4"; // Ä
    case 23:
        return "\xD6"; // Ö
    default:
        return "\xDC"; // Ü
    }
}

std::string f_BelegungsFilter(int i) {
    const int F = f_AnzahlFeuerstaetten();
    const int V = f_AnzahlVerbindungsstuecke(0);
    constexpr int T = 30;
    const int M = f_MaxFeuerstaetten();
    const int E = std::max(0, std::min({(62 - V) / 2 - 1, T - F, M}));
    const int G = std::clamp(f_AnzahlFeuerInEbene(i) + E, 1, 10);
    return f_EbenenKennbuchstabe() + std::string(1, f_ZahlZeichen(G));
}

// ---- callbacks ----------------------------------------------------------------------------

void P_KonzeptSchalterGeaendert() {
    ShellServices().SchalterAktualisieren(3);
    AllesVerwerfen();
}

void P_KonzeptWertGeaendert() {
    AllesVerwerfen();
}

void P_SKVHerstellerGewaehlt() {
    TSKV& s = K().SKV;
    s.HerstInfo.Text.clear();
    s.TypInfo.Text.clear();
    s.TypZusInfo.Text.clear();
    if (s.Hersteller.Nr == -1) {
        s.Hersteller.Nr = 0;
        s.Hersteller.Text.clear();
        s.Typ.Nr = 0;
        s.Typ.Text.clear();
    } else {
        s.Typ.Nr = 0;
        if (s.Hersteller.Nr > 0) {
            s.Typ.Text.clear();
            s.HerstInfo.Text = AuswRec.Info;
        }
    }
    AllesVerwerfen();
}

void P_SKVTypGewaehlt() {
    TSKV& s = K().SKV;
    s.Drehzahl = s.Drehzahl0;
    s.TypInfo.Text.clear();
    s.TypZusInfo.Text.clear();
    if (s.Typ.Nr == -1) {
        s.Typ.Nr = 0;
        s.Typ.Text.clear();
    } else if (s.Typ.Nr > 0) {
        s.TypInfo.Text = AuswRec.Info;
        std::string beschreibung = EingabeSeitenDienste().TextVerweiseAufloesen(AuswRec.Info, 0);
        std::string markiert;
        P_HoleMarkiertenText(beschreibung, markiert);
        s.TypZusInfo.Text = beschreibung;
        if (!markiert.empty())
            f_MeldungNrZeigen(MeldungOK, f_Verkette({s.Hersteller.Text, " ", s.Typ.Text}), 15100, {markiert});
    }
    AllesVerwerfen();
}

void P_MuendungArtGewaehlt() {
    K().MuendWid.Info.Text = AuswRec.Info;
    MarkiertenTextZeigen(AuswRec.Info, f_Verkette({AuswRec.Text1, " ", AuswRec.Text2, " ", AuswRec.Text3}));
    AllesVerwerfen();
}

// ---- pages -------------------------------------------------------------------------------

void P_KonzeptSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Mehrzahl(1122);
    std::int32_t zeile = f_ZeilenHoehe();
    TKonzepE& k = K();
    const bool sonder = f_SonderEingabeModus() > 0;

    if (!sonder) {
        if (f_AnzahlEbenen() > 1 && k.SchoSubAbs.Nr != 1) {
            // The chimney above the top entry keeps one sub-section with several levels; the
            // sections it had beyond the first leave as when the user chose one.
            const int alt = k.SchoSubAbs.Nr;
            k.SchoSubAbs.Nr = 1;
            P_TeilabschnitteEinfuegen('S', alt, 1);
        }
        if (!f_RechneNachTeil1()) {
            bool gesetzt = false;
            for (TWerzE& w : EDaten->WerzE) {
                if (w.KategorieVorwahl.Nr != 0) continue;
                w.KategorieVorwahl.Nr = 40;
                w.Kategorie.Nr = 40;
                w.Brennstoff.Nr = 20;
                gesetzt = true;
            }
            if (gesetzt) f_MeldungNrZeigen(MeldungOK, Mehrzahl(2232), 40110, {});
        }
    }
    std::string anlagenCode;
    P_KnotenArtUmschalten();
    P_AnlagenCodeBilden(k.Luftfuehrung, anlagenCode);
    if (!sonder && KonzeptGeaendert) {
        P_VerlaengerungZuordnen(33);
        P_SeitenNeuInitialisieren(false);
        KonzeptGeaendert = 0;
    }

    if (!sonder) {
        P_TextFeld(form, zeile, spalte, "N.X2", Tst[366], &k.Beschreibung, {4310}, {}, {}, {}, "", "", 0,
                   true, 0);
        P_Trennlinie(form, zeile, 1, true);
        std::string gruende;
        P_GutachtenGruende(gruende);
        if (!gruende.empty())
            P_SetzeButton(form, zeile - 4, RechterRand(form), "Warnung", Einzahl(996), {}, 82, 0, 0, true, 82,
                          false, 25, 25);
        // Eight columns: four cut "2 Ebenen" to "2 Ebene".
        P_AuswahlFeld(form, zeile, spalte, "N.8", Tst[216], &k.xAnzE, 1, 30, {4010}, {4010},
                      P_EbenenAnzahlGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
        for (int i = 1; i <= std::clamp<int>(k.xAnzE.Nr, 1, 30); ++i)
            if (f_AnzahlFeuerInEbene(i) == 1) k.AnzWiE[i].Nr = f_EbenenArtVorgabe() + 1;
        Belegungsfelder(form, zeile, spalte);
        P_NaechsteZeile(zeile);
        zeile = std::max(zeile, 216);

        if (f_IstEFB()) {
            if (f_EfbNachTeil2Waehlbar()) {
                P_AlternativFeld(form, zeile, spalte, Tst[350], &AktComData3.BerEfbAlsEfb, 1, 2, {4022},
                                 P_KonzeptWertGeaendert,
                                 rtl::StringReplace(Tst[352], "%%", f_SonderModusText(), rtl::rfNone), true);
            } else {
                AktComData3.BerEfbAlsEfb.Nr = 2;
            }
            P_Trennlinie(form, zeile, 1, true);
        }
    }

    if (f_HausIndustrieMoeglich())
        P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[33], &k.HausIndustrie, -1, Groesste, {4045}, {4045},
                      P_HausIndustrieGewaehlt, {}, {}, "", "", 0, "", true, {}, 0, false);
    else
        k.HausIndustrie.Nr = 1;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1156], &k.LageVerlauf, -1, Groesste, {4050}, {4050},
                  P_KonzeptNachAenderung, {}, {}, "", "", 0, f_LageVerlaufFilter(), true, {}, 0, false);
    if (sonder)
        P_HalbeZeile(zeile);
    else
        P_Trennlinie(form, zeile, 1, true);

    const std::int32_t luftZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X2", Tst[1254], &k.Luftversorgung, -1, Groesste, {4120}, {4120},
                  P_LuftversorgungGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    if (sonder) return;
    P_AuswahlFeld(form, zeile, spalte, "N.X2", Tst[1241], &k.Luftfuehrung, -1, Groesste,
                  {k.Luftversorgung.Nr == 2 ? 4141 : 4140}, {f_AuswahlListe4140()}, P_LuftfuehrungGeaendert,
                  {}, {}, "", "", 0, anlagenCode, true, {}, 0, false);
    std::int32_t bildX = RechterRand(form) - 10;
    P_SeiteBildSetzen(form, bildX, luftZeile, FarbeFenster, true, Einzahl(1241),
                      f_LuftTextSchluessel(k.Luftfuehrung.Nr), 35, 35);

    P_Trennlinie(form, zeile, 1, true);
    FunktionsZeile(form, zeile, spalte, 1909, 4902, 37, f_VerbindungsstueckArtText(), f_IstEFB());
    if (f_AnzahlEbenen() <= 10) {
        FunktionsZeile(form, zeile, spalte, 90, 4900, 36, f_AnzahlenText());
        P_HalbeZeile(zeile);
    }
    std::int32_t bildY = zeile;
    std::int32_t bildX2 = 10;
    const auto bild = [&](const std::string& name, int hinweis) {
        std::int32_t x = bildX2;
        P_SeiteBildSetzen(form, x, bildY, FarbeFenster, true, Einzahl(hinweis), name, 19, 19);
        bildY += 22;
    };
    if (f_SKVProduktGewaehlt()) bild("SKV", 1125);
    if (f_AsdAktiv()) bild(SchalldaempferBild(), SchalldaempferHinweis());
    if (f_NLVVorhanden()) bild("NLV", 1413);
    if (k.DueseVorh.Wert == 2) bild("Duese", 589);
    FunktionsZeile(form, zeile, spalte, 2367, 4300, 38, P_MerkmalListe());
    zeile = std::max(zeile, bildY);
}

void P_TeilabschnitteSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Mehrzahl(90);
    std::int32_t zeile = f_ZeilenHoehe();
    TKonzepE& k = K();
    const int ebenen = f_AnzahlEbenen();
    if (ebenen == 1) {
        P_AuswahlFeld(form, zeile, spalte, "N.X1", f_TextAbgasanlage(3), &k.SchoSubAbs, 1, 3, {4920}, {104},
                      P_SchoTeilabschnitteGeaendert, {}, {}, "", "", 0, "", true, {}, 0, false);
    } else {
        k.SchoSubAbs.Nr = 1;
        P_FetterText(form, zeile, spalte, f_TextVerbindungsstuecke(), true);
    }
    const bool frei = f_MitVerbindungsstueck();
    for (int i = ebenen; i >= 1; --i) {
        // Without connecting pieces the counts are fixed; beyond ten levels the concept fixed them.
        if (!frei)
            k.VerbSubAbs[i].Status |= 1;
        else if (ebenen <= 10)
            k.VerbSubAbs[i].Status &= ~1;
        P_AuswahlFeld(form, zeile, spalte, "N.X1", ebenen == 1 ? f_TextVerbindungsstueck() : f_EbenenTitel(i),
                      &k.VerbSubAbs[i], 1, 3, {4910}, {104}, P_VerbTeilabschnitteGeaendert, {}, {}, "", "", i,
                      "", true, {}, 0, false);
    }
}

void P_KnotenArtSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Mehrzahl(1909);
    std::int32_t zeile = f_ZeilenHoehe();
    P_VerbindungsstueckSperren();
    P_CheckFeld(form, zeile, spalte, "N.X1", Tst[33], &KnotenArtSchalter, {4906}, P_KnotenArtGeaendert, {},
                {}, "", "", 0, "~" + Tst[1504], true, 0);
    P_KleinerAbstand(zeile);
    P_CheckFeld(form, zeile, spalte, "N.X1", f_TextVerbindungsstueck(), &EDaten->VerbstVorhanden, {4905},
                P_KonzeptSchalterGeaendert, {}, {}, "", "", 0, "~" + Tst[2168], true, 0);
}

void P_ZubehoerSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Zubehoertitel(2372);
    std::int32_t zeile = f_ZeilenHoehe();
    TKonzepE& k = K();
    P_CheckFeld(form, zeile, spalte, "N.X1", Tst[2133], &k.Verlaengerung, {4350}, P_VerlaengerungGeaendert,
                {}, {}, "", "", 0, "~" + Tst[2168], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    P_MuendungWiderstandSetzen();
    FunktionsZeile(form, zeile, spalte, 1367, 4388, 39, f_WertGleichText());
    if (k.DueseVorh.Wert == 2) ZeilenBild(form, zeile, "Duese", 589);
    FunktionsZeile(form, zeile, spalte, 589, 4700, 40, f_MerkmalStatus589());
    if (f_SKVProduktGewaehlt()) ZeilenBild(form, zeile, "SKV", 1125);
    FunktionsZeile(form, zeile, spalte, 1125, 4401, 41, f_MerkmalText1125());
    P_Trennlinie(form, zeile, 1, true);
    if (f_AsdAktiv()) ZeilenBild(form, zeile, SchalldaempferBild(), SchalldaempferHinweis());
    FunktionsZeile(form, zeile, spalte, 53, 4501, 43, f_AsdStatus());
    if (f_NlvSeiteMoeglich() && !f_IstKundenversion90()) {
        if (f_NLVVorhanden()) ZeilenBild(form, zeile, "NLV", 1413);
        FunktionsZeile(form, zeile, spalte, 1413, 4601, 44, f_MerkmalStatus1413());
    }
}

void P_MuendungWiderstandSeite(TzqForm* form, std::int32_t& zeile, std::int32_t spalte) {
    TKonzepE& k = K();
    TWidE& m = k.MuendWid;
    P_MuendungWiderstandSetzen();
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[1371], &m.Art, -1, Groesste, {4380},
                  {f_HerstellerTextBasis(EDaten->AKManE[1].Hersteller.Nr)}, P_MuendungArtGewaehlt, {}, {}, "",
                  "", 0, f_MuendungListenFilter(), true, {&m.Win, &m.Zeta}, 0, false);
    if (m.Art.Nr == 91 || m.Art.Nr == 92)
        P_ZahlFeld(form, zeile, spalte, "N.R.E", ComponentServices().FormelZeichen(8020, false), &m.Win, 0,
                   10, 0, 10, {4382}, {}, AllesVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2292], &m.Zeta, 0, 10, 0, 10, {8624}, {}, AllesVerwerfen, {},
               {}, "", "", 0, "", true, {}, 0, false);
    zeile = std::max(zeile, 90);
    P_Trennlinie(form, zeile, 1, true);
    std::int32_t x = spalte * 12 + 12 * 12 - 148;
    if (form) x = std::max<std::int32_t>(x, form->NutzBreite - 130);
    P_SeiteBildSetzen(form, x, zeile, FarbeFenster, true, Einzahl(1371),
                      "B_Mue" + f_SechsstelligeNummer(m.Art.Nr), 120, 120);
    const std::string info = f_OhneMarken(EingabeSeitenDienste().TextVerweiseAufloesen(m.Info.Text, 0));
    if (!info.empty()) P_Text(form, zeile, spalte, info, true, 0);
    if (f_NormOption2()) {
        const double wind = f_Winddruck();
        if (f_Groesser(wind, 0)) {
            const double R = f_MuendungAbzug(m.Art.Nr, wind);
            std::string text;
            if (f_Gleich(R, wind))
                text = f_MeldungsText(92602);
            else if (f_KleinerGleich(R, 0))
                text = f_MeldungsText(92600);
            else
                text = rtl::StringReplace(f_MeldungsText(92601), "%%", f_ZahlText(R), rtl::rfNone);
            P_Text(form, zeile, spalte, text, true, 0);
        }
    }
}

void P_MuendungAufsatzSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Zubehoertitel(2372);
    std::int32_t zeile = f_ZeilenHoehe();
    P_MuendungWiderstandSeite(form, zeile, spalte);
}

void P_DueseSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Zubehoertitel(589);
    std::int32_t zeile = f_ZeilenHoehe();
    TKonzepE& k = K();
    ZeilenBild(form, zeile, "Duese", 589);
    P_CheckFeld(form, zeile, spalte, "N.X1", Tst[589], &k.DueseVorh, {4710}, AllesVerwerfen, {}, {}, "", "",
                0, "~" + Tst[2168], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    if (k.DueseVorh.Wert != 2) return;
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[1119], &k.Duese.KonusWin, 30, 90, 0, 180, {8622}, {},
               AllesVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
    P_KleinerAbstand(zeile);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[2129], &k.Duese.Dh2_Dh1, 0.1, 2, 0.1, 10, {4730}, {},
               AllesVerwerfen, {}, {}, "", "", 0, "", true, {}, 0, false);
}

void P_SKVSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    SeitenTitel = Zubehoertitel(1125);
    std::int32_t zeile = f_ZeilenHoehe();
    TKonzepE& k = K();
    TSKV& s = k.SKV;
    ZeilenBild(form, zeile, "SKV", 1125);
    P_CheckFeld(form, zeile, spalte, "N.X", Tst[1125], &k.SKVVorh, {4400}, AllesVerwerfen, {}, {}, "", "", 0,
                "~" + Tst[2168], true, 0);
    P_Trennlinie(form, zeile, 1, true);
    if (k.SKVVorh.Wert != 2) return;

    const bool produkt = f_SKVProduktGewaehlt();
    const std::int32_t herstellerZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[929], &s.Hersteller, -1, Groesste, {4410}, {100000},
                  P_SKVHerstellerGewaehlt, EingabeSeitenDienste().HerstellerListeFuellen, {}, "", "", 0, "R",
                  true, {}, 0, false);
    if (s.Hersteller.Nr > 0)
        InfoKnopf(form, herstellerZeile, [] {
            EingabeSeitenDienste().ProduktInfoZeigen(K().SKV.HerstInfo.Text, K().SKV.HerstZusInfo.Text);
        });
    const std::int32_t typZeile = zeile;
    P_AuswahlFeld(form, zeile, spalte, "N.X1", Tst[2042], &s.Typ, -1, Groesste, {4411},
                  {s.Hersteller.Nr + 800000}, P_SKVTypGewaehlt, {}, {}, "", "", 0, "", true,
                  {&s.Art, &s.a[0], &s.a[1], &s.a[2], &s.a[3], &s.a[4], &s.DichteAbhaengig, &s.Vmin0,
                   &s.Vmax0, &s.D, &s.Regelbar, &s.DrehzahlBezug, &s.Drehzahl0, &s.DrehzahlMin,
                   &s.DrehzahlMax, &s.DCheck, &s.Lp, &s.Omega},
                  0, false);
    if (s.Typ.Nr > 0 && !s.TypInfo.Text.empty())
        InfoKnopf(form, typZeile,
                  [] { EingabeSeitenDienste().ElementInfoZeigen(648, K().SKV.TypInfo.Text); });
    if (!produkt) return;

    const std::int32_t gesperrt = s.Typ.Nr > 0 ? 129 : 0;
    s.Art.Status = gesperrt;
    for (TRealWert& a : s.a)
        a.Status = gesperrt;
    s.Vmin0.Status = s.Vmax0.Status = gesperrt;
    const bool regelbar = s.Regelbar.Wert == 2;
    if (regelbar) {
        if (f_Kleiner(s.Drehzahl.Wert, 0.5 * s.DrehzahlMin.Wert) ||
            f_Groesser(s.Drehzahl.Wert, 2 * s.DrehzahlMax.Wert))
            s.Drehzahl.Wert = s.Drehzahl0.Wert;
    } else {
        s.Drehzahl.Wert = s.Drehzahl0.Wert;
        s.Drehzahl.Status = 129;
    }
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[542], &s.Drehzahl, s.DrehzahlMin.Wert, s.DrehzahlMax.Wert,
               0.5 * s.DrehzahlMin.Wert, 2 * s.DrehzahlMax.Wert, {4450}, {}, AllesVerwerfen, {}, {}, "", "",
               0, "", true, {}, 0, false);
    if (f_RechneNachTeil1() && !f_IstOffenerKamin(1)) {
        const TCommonData2& d = AktComData2;
        const std::string norm = f_IstIndustrieanlage() ? f_AuswahlText(d.NormMFB[2], {1322})
                                                        : f_AuswahlText(d.NormMFB[1], {1312});
        P_Text(form, zeile, spalte, rtl::StringReplace(f_MeldungsText(41000), "%%", norm, rtl::rfNone), true,
               0);
    }
    zeile = std::max(zeile, f_BlockOben(form ? form->InnenHoehe : 0, zeile, 4));
    P_Trennlinie(form, zeile, 1, true);
    P_ButtonFeld(form, zeile, spalte, 27, "N.P26", Tst[1076], {4470}, {}, 42, "SB_Kennlinien", "", true, 0);
}

void P_SKVKennlinieSeite(TzqForm* form) {
    std::int32_t spalte = 16;
    P_SeitenRahmen(form, -1, -1, -1, -1, spalte, true);
    std::int32_t zeile = f_ZeilenHoehe();
    TSKV& s = K().SKV;
    P_Text(form, zeile, spalte, "[@F+]" + Einzahl(1566), true, 0);
    for (int i = 0; i <= 4; ++i) {
        const double grenze = i == 4 ? 1000 : 10000;
        P_ZahlFeld(form, zeile, spalte, "N.R.E", ComponentServices().FormelZeichen(1010 + 10 * i, false),
                   &s.a[i], -1000, 1000, -grenze, grenze, {4430 + i}, {}, AllesVerwerfen, {}, {}, "", "", 0,
                   "", true, {}, 0, false);
    }
    P_ZahlFeld(form, zeile, spalte, "N.R.E", "Vmin", &s.Vmin0, 0, 1000, 0, 10000, {4440}, {}, AllesVerwerfen,
               {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", "Vmax", &s.Vmax0, 0, 1000, 0, 10000, {4440}, {}, AllesVerwerfen,
               {}, {}, "", "", 0, "", true, {}, 0, false);
    P_ZahlFeld(form, zeile, spalte, "N.R.E", Tst[542], &s.Drehzahl, s.DrehzahlMin.Wert, s.DrehzahlMax.Wert,
               0.5 * s.DrehzahlMin.Wert, 2 * s.DrehzahlMax.Wert, {4450}, {}, AllesVerwerfen, {}, {}, "", "",
               0, "", true, {}, 0, false);
    P_Text(form, zeile, spalte, f_Verkette({s.Hersteller.Text, " ", s.Typ.Text}), true, 0);
    TDiagRec diagramm;
    P_SKVKennlinieDiagramm(diagramm, -1);
    P_SeiteDiagrammSetzen(form, zeile, spalte * 12, diagramm);
    if (s.Regelbar.Wert == 2)
        P_Text(form, zeile, spalte,
               rtl::StringReplace(Einzahl(504), "%%", f_MesswertMitEinheit(s.Drehzahl), rtl::rfNone), true,
               0);
}

void P_KonzeptSeitenRegistrieren() {
    P_SeitenAufbauRegistrieren(33, P_KonzeptSeite);
    P_SeitenAufbauRegistrieren(36, P_TeilabschnitteSeite);
    P_SeitenAufbauRegistrieren(37, P_KnotenArtSeite);
    P_SeitenAufbauRegistrieren(38, P_ZubehoerSeite);
    P_SeitenAufbauRegistrieren(39, P_MuendungAufsatzSeite);
    P_SeitenAufbauRegistrieren(40, P_DueseSeite);
    P_SeitenAufbauRegistrieren(41, P_SKVSeite);
    P_SeitenAufbauRegistrieren(42, P_SKVKennlinieSeite);
}

} // namespace ofenix

/*
 * Builds short display strings from the text table, the program-wide records and the model
 * services, reading the current state anew on each call. Most functions pick an entry number from
 * a code or flag, take its singular or a requested part, and join the pieces. The variant labels
 * go through P_VariantenTexte, which asks the model first whether the result kind is available.
 * The print summaries collect a ";"-list from UserCfg and leave joining and cutting to
 * f_ListeAufBreite. Empty strings serve as "nothing to show" between the helpers, so a caller
 * tests for them before adding brackets, commas or a default word.
 */
#include "model/caption_texts.h"

#include "common/common_services.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/settings.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/common_data.h"
#include "model/component_rules.h"
#include "model/element_numbering.h"
#include "model/model_services.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"

#include <cstdint>

namespace ofenix {

namespace {

// Wraps the one list number in a span of length one. The span points at the by-value parameter, so
// it is valid only until this call returns.
std::string AuswahlText(const TAuswahl& wert, std::int32_t liste) {
    return ModelServices().AuswahlText(wert, std::span<const std::int32_t>(&liste, 1));
}

std::string Einzahl(std::string_view eintrag) { return f_TextEinzahl(eintrag); }

// Empty text stays empty, so a missing user or project leaves no "[]" in the caption.
std::string InEckigenKlammern(const std::string& text) { return text.empty() ? text : "[" + text + "]"; }

// A remark of the operating-pressure checks: the expert limit in Pa and the chosen limit.
std::string DruckBemerkung(std::int64_t nr) {
    std::string text = f_MeldungsText(nr);
    const TModelServices& d = ModelServices();
    // The order matters: the first "%%" of the message takes the pressure with its unit, the
    // second takes the chosen limit.
    const std::string werte[] = {f_AnzeigeWertMitEinheit(14, 1, d.GutachterMaxBetriebsdruck()), d.Auswahl1265Text()};
    std::size_t ab = 0;
    for (const std::string& wert : werte) {
        const std::size_t stelle = text.find("%%", ab);
        // A message with fewer placeholders than values is complete at this point; the remaining
        // values go unused.
        if (stelle == std::string::npos) break;
        text.replace(stelle, 2, wert);
        // The search resumes behind the inserted value, so a "%%" inside a value is never taken
        // for a placeholder. With "p %% q %%" and the value "40 Pa", the first hit is at 2 and the
        // next search starts at 7.
        ab = stelle + wert.size();
    }
    return text;
}

} // namespace

std::string f_HauptfensterTitel() {
    std::string benutzer;
    // The user part appears only when both version checks are false; otherwise benutzer stays
    // empty and gets no brackets.
    if (!f_IstKundenversion90() && !f_IstKundenversion31())
        benutzer = InEckigenKlammern(CommonServices().BenutzerKennung(AktuellerBenutzer));
    // The file layer names an unnamed project by the first part of the entry; both parts
    // mean "no name".
    std::string projekt = ProjektBez.Text;
    if (projekt == f_TextTeil(Tst[1429], 2, true) || projekt == f_TextTeil(Tst[1429], 1, true)) projekt.clear();
    projekt = InEckigenKlammern(projekt);
    const std::string programm = "   " + CommonServices().ProgrammTitel();
    // A plain join: user and file names are shown as they are, never read as terms or parts.
    const std::string_view teile[] = {programm, " ", benutzer, " ", projekt};
    return f_VerketteSchlicht(teile, false);
}

void P_HauptfensterTitelErneuern() { CommonServices().HauptfensterTitelSetzen(f_HauptfensterTitel()); }

std::string f_VersionDreiStellen() {
    std::string rest = ProgrammVersionText, a, b, c;
    P_SchneideFeldAb(rest, ".", a);
    P_SchneideFeldAb(rest, ".", b);
    P_SchneideFeldAb(rest, ".", c);
    // Both dots are added even when fields are missing, so "4.2" becomes "4.2." with an empty last
    // place.
    return a + "." + b + "." + c;
}

std::string f_AdressFeldText(int feld, int teil) {
    if (feld < 1 || feld > 20) return {};
    // Fields 1 to 20 map to the entries 101 to 120, for example field 3 to entry 103. The range
    // check above keeps other numbers from reading unrelated texts.
    return f_TextTeil(Tst[100 + feld], teil, true);
}

std::string f_AdressArtText(int teil) {
    int index = 0;
    switch (AktComData0.BetreiberBez.Nr) {
    case 1: index = 374; break;
    case 2: index = 323; break;
    case 3: index = 1935; break;
    case 4: index = 1616; break;
    case 5: index = 1182; break;
    // An unknown kind falls back to entry 374 through Einzahl, so teil has no influence here,
    // while kind 1 uses the same entry with teil.
    default: return Einzahl(Tst[374]);
    }
    return f_TextTeil(Tst[index], teil, true);
}

std::string f_AdressArtSymbol(int art) {
    // Numbers outside 1 to 6 share the glyph with the 0, so the result is one of seven fixed
    // names.
    if (art < 1 || art > 6) return "SB_F6Dreh0";
    return "SB_F6Dreh" + std::to_string(art);
}

// Two questions select the source: the kind of plant gives the array index (1 or 2), the
// calculation part gives NormEFB or NormMFB, each with its own list. An industrial plant not
// calculated by part 1 reads NormMFB[2] in list 1322. The house check comes first and wins if both
// plant checks hold.
std::string f_SonderModusText() {
    const TCommonData2& d = AktComData2;
    const bool teil1 = f_RechneNachTeil1();
    if (f_IstHausanlage()) return teil1 ? AuswahlText(d.NormEFB[1], 1311) : AuswahlText(d.NormMFB[1], 1312);
    if (f_IstIndustrieanlage()) return teil1 ? AuswahlText(d.NormEFB[2], 1321) : AuswahlText(d.NormMFB[2], 1322);
    return "?";
}

// Together with f_ZusatzText2 this reads art as two switches: 0 and 1 against 2 and 3 choose the
// text here, even against odd chooses it there. Kind 2 thus pairs entry 1538 with entry 1540.
std::string f_ZusatzText1(int art) {
    if (!ModelServices().SchornsteinAlleRohrImSchacht() || AktComData3.BerAuchVorhS.Wert != 2) return {};
    if (art == 0 || art == 1) return Einzahl(Tst[1338]);
    if (art == 2 || art == 3) return Einzahl(Tst[1538]);
    return {};
}

std::string f_ZusatzText2(int art) {
    if (!f_NLVVorhanden()) return {};
    if (art == 0 || art == 2) return Einzahl(Tst[1540]);
    if (art == 1 || art == 3) return Einzahl(Tst[1342]);
    return {};
}

std::string f_ZusatzTexte(int art) {
    const std::string eins = f_ZusatzText1(art);
    const std::string zwei = f_ZusatzText2(art);
    // Only the start of the joined text is capitalised; the second text follows the comma as it
    // comes from the table.
    if (!eins.empty()) return zwei.empty() ? f_ErsterGross(eins) : f_ErsterGross(eins) + ", " + zwei;
    if (!zwei.empty()) return f_ErsterGross(zwei);
    // Reached when neither condition holds, and also for an art outside 0 to 3, since both helpers
    // then return empty.
    return Einzahl(Tst[33]);
}

std::string f_TextMitBuchstabe(int variante) {
    if (variante < 1 || variante > 4) return {};
    // Variant 1 gives 'a'; variant 3 gives 'a' + 2 = 'c'. The check above keeps the letter within
    // a to d.
    const char buchstabe = static_cast<char>('a' + variante - 1);
    return Einzahl(Tst[557]) + " (" + buchstabe + ")";
}

void P_VariantenTexte(int variante, std::string& bezeichnung, std::string& text2, std::string& text3,
                      std::string& bemerkung) {
    // All four outputs are cleared before the availability check, so a caller that reuses its
    // strings sees no text of an earlier variant after the early return.
    bezeichnung.clear();
    text2.clear();
    text3.clear();
    bemerkung.clear();
    if (!ModelServices().ErgebnisArtVerfuegbar(variante)) return;
    switch (variante) {
    case 0: bezeichnung = Einzahl(Tst[858]); break;
    case 1:
    case 2:
    case 3:
    case 4:
        bezeichnung = f_TextMitBuchstabe(variante);
        // The remark numbers go in steps of two: variants 1 to 4 give 40602, 40604, 40606 and
        // 40608.
        bemerkung = "[M#" + std::to_string(40600 + 2 * variante) + "]";
        break;
    case 5: bezeichnung = Einzahl(Tst[2000]); break;
    case 6: bezeichnung = Einzahl(Tst[2089]); break;
    case 7: bezeichnung = Einzahl(Tst[40]); break;
    case 8: bezeichnung = Einzahl(Tst[1810]); break;
    case 10:
        bezeichnung = Einzahl(Tst[1763]);
        bemerkung = "[M#40670]";
        break;
    case 11:
        bezeichnung = Einzahl(Tst[1762]);
        bemerkung = "[M#40672]";
        break;
    case 12:
        bezeichnung = Einzahl(Tst[379]);
        // The two pressure variants return the finished message text instead of an "[M#...]"
        // reference, because the current limits have to be inserted into it.
        bemerkung = DruckBemerkung(40680);
        break;
    case 13:
        bezeichnung = Einzahl(Tst[378]);
        bemerkung = DruckBemerkung(40682);
        break;
    default: break;
    }
}

// Runs the full table and keeps only the label, so names and labels cannot drift apart. An
// unavailable variant gives an empty name.
std::string f_VariantenName(int variante) {
    std::string bezeichnung, text2, text3, bemerkung;
    P_VariantenTexte(variante, bezeichnung, text2, text3, bemerkung);
    return bezeichnung;
}

void P_LeerTextSetzen(int, int, std::string& text) { text.clear(); }

std::string f_AsdText(int n) {
    const TModelServices& d = ModelServices();
    if (!d.AsdAktiv()) return {};
    return d.IstMsd(n) ? Einzahl(Tst[1369]) : Einzahl(Tst[53]);
}

std::string f_AnzahlenText() {
    const TKonzepE& k = EDaten->KonzepE;
    std::string verbindung;
    // Without a connecting piece its part stays empty, and only the chimney count carries
    // information.
    if (f_MitVerbindungsstueck())
        verbindung = f_TextEinzahl(f_TextVerbindungsstueck()) + ": " + std::to_string(k.VerbSubAbs[1].Nr);
    const std::string schornstein = f_TextEinzahl(f_TextAbgasanlage(2)) + ": " + std::to_string(k.SchoSubAbs.Nr);
    return f_Verkette({verbindung, ", ", schornstein});
}

std::string f_VerbindungsstueckArtText() {
    // This node setting is asked first and overrides the distinction between with and without a
    // connecting piece.
    if (ModelServices().Knoten1WidArtGesetztB()) return f_Verkette({Einzahl(Tst[33]), " ", f_ErsterKlein(Einzahl(Tst[1504]))});
    return f_TextEinzahl(f_MitVerbindungsstueck() ? f_TextMitVerbindungsstueck() : f_TextOhneVerbindungsstueck());
}

std::string P_MerkmalListe() {
    const TModelServices& d = ModelServices();
    std::string liste;
    // Relies on f_Verkette leaving out the separator beside an empty part. Otherwise the
    // unconditional silencer entry below would put ", " into an empty list, and the test for an
    // empty list could not succeed.
    const auto anfuegen = [&liste](std::string_view merkmal) { liste = f_Verkette({liste, ", ", merkmal}); };
    if (EDaten->KonzepE.Verlaengerung.Wert == 2) anfuegen(Einzahl(Tst[2133]));
    if (d.SKVProduktGewaehlt()) anfuegen(Einzahl(Tst[1125]));
    anfuegen(f_AsdText(1));
    if (f_NLVVorhanden()) anfuegen(Einzahl(Tst[1413]));
    if (d.DueseVorhanden()) anfuegen(Einzahl(Tst[589]));
    if (liste.empty()) return f_TextKeinWert();
    // Long words give way to short ones, pair by pair, only as far as needed; the nozzle
    // word has no short form.
    static constexpr int paare[][2] = {{2133, 2134}, {1125, 1126}, {53, 54}, {1369, 1370}, {1413, 1414}};
    for (const auto& paar : paare) {
        // Checked before each pair, so replacing stops as soon as the list has 50 characters or
        // fewer. The length counts bytes, not pixels, and may stay above 50 once all pairs are
        // used.
        if (liste.size() <= 50) break;
        const std::string lang = Einzahl(Tst[paar[0]]);
        if (!lang.empty()) liste = rtl::StringReplace(liste, lang, Einzahl(Tst[paar[1]]), rtl::rfReplaceAll);
    }
    return liste;
}

std::string f_WertGleichText() {
    const TWidE& muendung = EDaten->KonzepE.MuendWid;
    // The list in which the outlet fitting is looked up depends on the manufacturer in the first
    // AKManE entry.
    const std::int32_t liste = ModelServices().HerstellerTextBasis(EDaten->AKManE[1].Hersteller.Nr);
    return f_Verkette(
        {AuswahlText(muendung.Art, liste), " ", Einzahl(Tst[2292]), " = ", f_MesswertMitEinheit(muendung.Zeta)});
}

// The three status cells share the entries 496 and 1445, and f_MerkmalText1125 uses 1445 as well
// when no product is chosen.
std::string f_MerkmalStatus589() { return ModelServices().DueseVorhanden() ? Einzahl(Tst[496]) : Einzahl(Tst[1445]); }
std::string f_AsdStatus() { return ModelServices().AsdAktiv() ? Einzahl(Tst[496]) : Einzahl(Tst[1445]); }
std::string f_MerkmalStatus1413() { return f_NLVVorhanden() ? Einzahl(Tst[496]) : Einzahl(Tst[1445]); }

std::string f_MerkmalText1125() {
    if (!ModelServices().SKVProduktGewaehlt()) return Einzahl(Tst[1445]);
    const TSKV& skv = EDaten->KonzepE.SKV;
    return f_Verkette({skv.Hersteller.Text, " ", skv.Typ.Text});
}

std::string f_DruckOptionenText(const TTextBreite& textBreite, int breite) {
    const TUserCfg& u = UserCfg;
    std::string liste;
    // Each option must have a text: f_ListeAufBreite ends at the first empty item, so an empty one
    // would hide the options behind it.
    const auto anfuegen = [&liste](const std::string& option) { liste += option + ";"; };
    if (u.DruBem.Wert == 2) anfuegen(Einzahl(Tst[339]));
    // Both hint settings share one entry, so the word appears once even when both are on.
    if (u.DruHinweisFeu.Wert == 2 || u.DruHinweisEis.Wert == 2) anfuegen(Einzahl(Tst[942]));
    if (u.DruGrafik.Wert == 2) anfuegen(Einzahl(Tst[887]));
    if (u.DruBV.Wert == 2 && f_AdressplatzErlaubt(2)) anfuegen(f_AdressArtText(1));
    if (f_AdressplatzErlaubt(3)) {
        if (u.DruBSM.Wert == 2) anfuegen(Einzahl(Tst[440]));
        if (u.DruFirma.Wert == 2) anfuegen(Einzahl(Tst[259]));
    }
    return f_ListeAufBreite(textBreite, liste, breite, f_TextKeinWert());
}

std::string f_DruckDateiText(const TTextBreite& textBreite, int breite) {
    std::string liste;
    if (UserCfg.DruAnhang[0].Wert == 2) liste = f_DateinameOhneEndung(UserCfg.AnhangPfad[0].Text);
    return f_ListeAufBreite(textBreite, liste, breite, f_TstText1055());
}

std::string f_DruckDateienText(const TTextBreite& textBreite, int breite) {
    std::string liste;
    // Index 0 is left out because f_DruckDateiText shows that attachment on its own.
    for (int i = 1; i <= 9; ++i)
        if (UserCfg.DruAnhang[i].Wert == 2) liste += f_DateinameOhneEndung(UserCfg.AnhangPfad[i].Text) + ";";
    return f_ListeAufBreite(textBreite, liste, breite, f_TstText1055());
}

std::string f_ListeAufBreite(const TTextBreite& textBreite, std::string_view liste, int breite,
                             std::string_view standard) {
    // Multiplied as long long, so a large breite cannot overflow int. A breite of 20 gives 240,
    // and a text measuring exactly 240 already counts as too wide.
    const long long grenze = 12LL * breite;
    std::string rest(liste), feld, text;
    bool gekuerzt = false;
    for (;;) {
        P_SchneideFeldAb(rest, ";", feld);
        const std::string eintrag = f_TextEinzahl(feld);
        // An empty item is the end mark, whether the list is used up or has a gap: "a;;b" shows
        // only "a".
        if (eintrag.empty()) break;
        std::string kandidat = f_Verkette({text, ", ", eintrag});
        // Measured once per item; the first item that does not fit ends the list.
        if (textBreite(kandidat) >= grenze) {
            gekuerzt = true;
            break;
        }
        text = std::move(kandidat);
    }
    // Tested before the dots are added, so a first item that is too wide yields the plain default
    // without "...".
    if (text.empty()) return std::string(standard);
    if (gekuerzt) text += "...";
    return text;
}

} // namespace ofenix

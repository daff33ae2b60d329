/*
 * Keeps the installation's edition code and derives from it what differs between editions: titles,
 * pictures, manufacturer presets, visible menu items and letterhead defaults. P_KundenversionLesen
 * fills Code from the settings, and P_EditionsDiensteInstallieren hands f_Kundenversion to the
 * shell services. The tests here then ask that hook through Edition() and do not read Code
 * themselves. The price tool's interface kind is a second input: it can make an installation count
 * as Varo whatever its code. P_LogoVorgaben writes into UserCfg, so the hook must be installed and
 * the configuration loaded before it runs.
 */
#include "app/editions.h"

#include "app/command_line.h"
#include "app/window_services.h"
#include "common/common_services.h"
#include "common/data_file_format.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "components/fitting_resistance.h"
#include "model/common_data.h"
#include "model/common_data_copies.h"
#include "model/user_config.h"
#include "platform/rtf/picture.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

#include <array>
#include <string_view>

namespace ofenix {

namespace {

// Check values store yes as 2 and no as 1. A plain bool must not be assigned to them, because true
// would arrive as 1 and mean no.
constexpr std::int32_t Ja = 2, Nein = 1;
constexpr const char* KundenversionWert = "Kundenversion";

// Written only by P_KundenversionSetzen, so it holds one of the known codes; 0 until then.
int Code = 0;

// Every test goes through the installed hook, as the lower layers' tests do.
int Edition() {
    return ShellServices().Kundenversion();
}
bool Ist(int code) {
    return Edition() == code;
}
bool Deutsch() {
    return CommonServices().SprachNummer() == 1;
}

// Bedingung is a function, called at each lookup, so the table can be constant although the
// edition and the interface kind are known only at run time. In Ids the order counts:
// f_HerstellerIdErste takes the first.
struct THerstellerVorgabe {
    std::string_view Arten; // product kind letters of the row
    bool (*Bedingung)();
    const char* Ids;
};

// Per letter the first row whose edition holds wins.
constexpr THerstellerVorgabe HerstellerVorgaben[] = {
    {"DN", f_IstVaroVersion, "801"},
    {"K", f_IstVaroVersion, "801"},
    {"K", f_IstKundenversion90, "47"},
    {"P", f_IstVaroVersion, "801"},
    {"P", f_IstKundenversion90, "47"},
    {"P", f_IstKundenversion31, "854;350"},
    {"R", f_IstVaroVersion, "801;809"},
    {"R", f_IstKundenversion90, "801"},
    {"S", f_IstKundenversion40, "13"},
    {"S", f_IstKundenversion60, "24"},
    {"S", f_IstVaroVersion, "11"},
    {"S", f_IstKundenversion31, "854;350;360;362"},
    {"S", f_IstKundenversion70, "371"},
    {"S", f_IstKundenversion80, "297"},
    {"S", f_IstKundenversion90, "47"},
    {"V", f_IstVaroVersion, "11"},
    {"V", f_IstKundenversion31, "854;350;360;362"},
    {"V", f_IstKundenversion70, "371"},
    {"V", f_IstKundenversion80, "297"},
    {"V", f_IstKundenversion90, "47"},
};

// Clears a path whose file does not exist. The path is resolved for the test only; an existing one
// stays stored as it was written.
void DateiPruefen(TString& pfad) {
    if (!pfad.Text.empty() && !rtl::FileExists(rtl::ResolvePath(pfad.Text))) pfad.Text.clear();
}

// Sets place and size only. Whether the logo is printed (DruLogo) is left to the caller. The
// height follows from the width, so a logo file that cannot be read gives height 0.
void LogoSetzen(TDrucker& d, const std::string& logo, double breite) {
    d.LogoPfad.Text = logo;
    d.LogoY.Wert = 0.015;
    d.LogoX.Wert = 0.014;
    d.LogoLiReRand.Nr = 2;
    d.LogoB.Wert = breite;
    d.LogoH.Wert = f_LogoHoehe(logo, breite);
    d.LogoImVordergrund.Wert = Ja;
}

// The letterhead of editions 10 and 40: logo and letter template shown and printed.
void BriefkopfSetzen(TDrucker& d, const std::string& logo, double breite, const std::string& vorlage) {
    LogoSetzen(d, logo, breite);
    d.DruLogo.Wert = Ja;
    d.FirKoPfad.Text = vorlage;
    d.ObRandFirKo.Wert = 0.015;
    d.DruFirKo.Wert = Ja;
}

// Overwrites these settings on each call, so a user's own change to one of them lasts only until
// P_LogoVorgaben runs again.
void Kundenversion90Vorgaben() {
    TUserCfg& u = UserCfg;
    u.HighlightFeld.Nr = 20;
    u.HighlightMaus.Nr = 40;
    u.MeldungSprachausgabe.Wert = Nein;
    u.HinweisSprachAusgabe.Wert = Nein;
    u.AdrUeNaPfad.Text.clear();
    u.DoExport.Wert = Nein;
    u.DoExportFormatiert.Wert = Nein;
    u.TISOrdner.Text.clear();
    u.ZulassungsOrdner.Text.clear();
    u.AktionMouseDown.Nr = 1;
    u.AktionMouseDownInListe.Nr = 1;
    u.StartAbla.Nr = 1;
    u.AblaBlaetterFolge.Nr = 1;
    u.QuillonAbstand.Nr = 999999;
    u.QuillonSonntags.Wert = Nein;
    u.MeldungenAutoClose.Wert = Nein;
    u.DetailStufe.Nr = 13;

    AktComData2.NormEFB[1].Nr = 211;
    AktComData2.NormEFB[2].Nr = 221;
    AktComData2.NormMFB[1].Nr = 212;
    AktComData2.NormMFB[2].Nr = 222;
    AktComData2.UseAnlagenNorm[1].Wert = Ja;
    AktComData2.UseAnlagenNorm[2].Wert = Nein;
    TCommonData1& c1 = AktComData1;
    c1.GutachterModus.Wert = Nein;
    c1.GutachterMaxBetriebsdruckAuswahl.Nr = 1;
    c1.GutachterMaxBetriebsdruck.Wert = 50;
    c1.GutachterWerzFreieKategorie.Wert = Nein;
    c1.GutachterWerzKonstMass.Wert = Nein;
    c1.GutachterZuluftFensterOeffnungenAddierbar.Wert = Nein;
    c1.GutachterZuluftFensterAuchUeber35kW.Wert = Nein;
    c1.GutachterZuluftMindestQuerschnitte.Wert = Ja;
    TCommonData3& c3 = AktComData3;
    c3.StdWidUebergang.Nr = 50;
    c3.StdWidHosenstueck.Nr = 69;
    c3.BerAuchMinLast.Wert = Ja;
    c3.BerAuchOhneNL.Wert = Nein;
    c3.BerAuchVorhS.Wert = Nein;
    c3.DispErgStroemungsrauschen.Wert = Ja;
    c3.DispErgWerzTatWerteEFB.Wert = Ja;
    c3.DispErgWerzTatWerteMFB.Wert = Ja;

    // Unlike BriefkopfSetzen this leaves DruLogo and DruFirKo alone: the files are preset, but the
    // user's choice to print them stays.
    for (TDrucker& d : u.Drucker) {
        LogoSetzen(d, f_OemDateiPfad("logo_nkg.bmp"), 0.04);
        d.FirKoPfad.Text = f_OemDateiPfad("brief_nkg.rtf");
    }

    u.DruBV.Wert = Nein;
    u.DruBSM.Wert = Nein;
    u.DruFirma.Wert = Nein;
    u.DruBem.Wert = Ja;
    u.DruBemSeite1.Wert = Nein;
    u.DruBemVerweisSeite1.Wert = Nein;
    u.DruHinweisFeu.Wert = Ja;
    u.DruHinweisEis.Wert = Ja;
    u.DruHinweisGut.Wert = Nein;
    u.DruGrafik.Wert = Ja;
    u.DruErgAuchOhneNL.Wert = Nein;
    u.DruErgAuchVorhS.Wert = Nein;
    // Has to stay behind the assignments to AktComData1 to AktComData3 above, so that it works
    // with the edition's values and not the earlier ones.
    P_CommonDataInUserCfg();
}

} // namespace

// A new edition must be entered here first; otherwise P_KundenversionSetzen turns its code into 0
// and none of its tests can hold.
bool f_KundenversionBekannt(int code) {
    static constexpr std::array<int, 12> Codes = {0, 10, 11, 20, 30, 31, 40, 50, 60, 70, 80, 90};
    for (int c : Codes)
        if (c == code) return true;
    return false;
}

void P_KundenversionSetzen(int code) {
    Code = f_KundenversionBekannt(code) ? code : 0;
}

void P_KundenversionLesen() {
    const std::string wert =
        f_EinstellungLesen(win::HKEY_LOCAL_MACHINE, OfenixSchluessel, KundenversionWert, "");
    // Two fallbacks lead to the standard edition: text that is no number becomes 0 here, and a
    // number outside the list, such as 12, becomes 0 in P_KundenversionSetzen.
    P_KundenversionSetzen(rtl::StrToIntDef(rtl::Trim(wert), 0));
}

// Must read Code directly. The hook behind Edition() points to this function, so asking Edition()
// here would recurse without end.
int f_Kundenversion() {
    return Code;
}

bool f_IstKundenversion30() {
    return Ist(30);
}
bool f_IstKundenversion40() {
    return Ist(40);
}
bool f_IstKundenversion50() {
    return Ist(50);
}
bool f_IstKundenversion60() {
    return Ist(60);
}
bool f_IstKundenversion70() {
    return Ist(70);
}
bool f_IstKundenversion80() {
    return Ist(80);
}
bool f_IstTarifoSchnittstelle() {
    return SchnittstellenArt == 9 || SchnittstellenArt == 10;
}
bool f_IstTessaraSchnittstelle() {
    return SchnittstellenArt == 10;
}
// Not exclusive with the other editions: edition 40 started with interface kind 9 is both edition
// 40 and Varo. Where both are tested, the order decides.
bool f_IstVaroVersion() {
    return Ist(10) || Ist(11) || f_IstTarifoSchnittstelle();
}
// Interface kind 10 already makes f_IstVaroVersion true, so the kind alone decides the result.
bool f_IstVaroTessaraVersion() {
    return f_IstVaroVersion() && f_IstTessaraSchnittstelle();
}
bool f_NichtKundenversion90() {
    return !f_IstKundenversion90();
}
bool f_NichtSonderversion() {
    return !f_IstSonderversion();
}
bool f_WeitereAdressenMoeglich() {
    return !f_IstSonderversion();
}
bool f_WerzZusatzfeldAktiv() {
    return true;
}
bool f_ErweiterterModus() {
    return f_IstTarifoSchnittstelle() || ErweitertParam > 0;
}
// A start by the price tool is not enough here, unlike in f_ErweiterterModus. With the switch at 0
// the junction is not looked at.
bool f_ErweiterterModusKnoten() {
    return ErweitertParam > 0 && f_Knoten1WidArtTest();
}

std::string f_ProgrammTitel() {
    return f_IstKundenversion90() ? "Ofenix" : "Mivo-Ofenix";
}

std::string f_ProgrammIconDatei() {
    return f_IstKundenversion90() ? "ofenix_nkg.ico" : "ofenix.ico";
}

// Without the file the application keeps the icon it has.
void P_ProgrammIconLaden() {
    const std::string datei = rtl::ResolvePath(f_ProgrammIconDatei());
    if (rtl::FileExists(datei)) FensterServices().AnwendungsIconSetzen(datei);
}

// Codes without a case, among them 11, 20 and 30, share the standard picture. A picture with
// another layout also needs its text position in the two functions below.
std::string f_StartBildDatei() {
    switch (Edition()) {
    case 50:
        return "ofe_STRLMT.bmp";
    case 60:
        return "ofe_STROBX.bmp";
    case 40:
        return "ofe_STRDVN.bmp";
    case 10:
        return "ofe_STRVRO.bmp";
    case 31:
        return "ofe_STRKDV.bmp";
    case 90:
        return "ofe_STRNKG.bmp";
    default:
        return "ofe_STR.bmp";
    }
}

int f_StartBildTextLinks() {
    switch (Edition()) {
    case 50:
        return 180;
    case 60:
        return 194;
    case 40:
    case 10:
        return 140;
    case 90:
        return 128;
    default:
        return 142;
    }
}

// Counted from the left position, so a change there moves the text vertically too. Edition 60
// gives 194 + 54 = 248, the standard edition 142 + 52 = 194.
int f_StartBildTextOben() {
    const int x = f_StartBildTextLinks();
    switch (Edition()) {
    case 50:
    case 40:
        return x + 56;
    case 60:
        return x + 54;
    default:
        return x + 52;
    }
}

// Editions 10, 11, 20 and 60 have no case and share block 20 with the standard edition.
int f_KundenversionTextNr() {
    switch (Edition()) {
    case 50:
        return 21;
    case 40:
        return 22;
    case 30:
    case 31:
        return 23;
    case 70:
        return 24;
    case 80:
        return 25;
    case 90:
        return 26;
    default:
        return 20;
    }
}

void P_WerzZusatztextLeer(int, std::string& text) {
    text.clear();
}

// Edition 90 accepts categories 60 and 70 and turns any other into 70, so 57 becomes 70. Edition
// 31 forces 70 in each case. Other editions leave the value alone. Text is not adapted to the new
// number.
void P_KundenversionWerzVorgabe(TAuswahl& wert) {
    if (f_IstKundenversion90()) {
        if (wert.Nr != 60 && wert.Nr != 70) wert.Nr = 70;
        wert.Status = 0;
    } else if (f_IstKundenversion31()) {
        wert.Nr = 70;
        wert.Status = 129;
    }
}

// The order of the table matters when two conditions hold. Edition 40 started with interface kind
// 9 gets "13" for 'S', as its row stands before the Varo row, but "11" for 'V'. Letters are
// compared with their case.
std::string f_HerstellerIdsFuerArt(char art) {
    for (const THerstellerVorgabe& v : HerstellerVorgaben)
        if (v.Arten.find(art) != std::string_view::npos && v.Bedingung()) return v.Ids;
    return {};
}

// "854;350" gives 854. Without a ";" find returns npos and the whole text is taken; an empty list
// gives 0.
std::int32_t f_HerstellerIdErste(char art) {
    const std::string ids = f_HerstellerIdsFuerArt(art);
    return rtl::StrToIntDef(ids.substr(0, ids.find(';')), 0);
}

// Ids without a case give an empty name, also some that the preset table uses, such as 47 and 854.
std::string f_HerstellerName(std::int32_t hersteller) {
    switch (hersteller) {
    case 11:
        return "Varo";
    case 13:
        return "Fornvik";
    case 24:
        return "Orbinax";
    case 801:
        return "Tarvela";
    case 809:
        return "Lufsko";
    default:
        return {};
    }
}

std::string f_HerstellerFilterVorgabe() {
    return f_IstKundenversion31() ? "/854|350//350/" : std::string();
}

bool f_Menue1010Sichtbar() {
    return true;
}
bool f_Menue1011Sichtbar() {
    return true;
}
bool f_Menue8010Sichtbar() {
    return true;
}
bool f_Menue8050Sichtbar() {
    return true;
}
bool f_Menue1012Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue1013Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue1014Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue1017Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue1018Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue1019Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue8020Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue8060Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue8420Sichtbar() {
    return !f_IstSonderversion();
}
bool f_Menue1016Sichtbar() {
    return !f_IstSonderversion() && !f_IstKundenversion80();
}
// This and the items down to 8512 need the user's language to be number 1 as well as an edition
// that is no special one.
bool f_Menue8120Sichtbar() {
    return Deutsch() && !f_IstSonderversion();
}
bool f_Menue8130Sichtbar() {
    return Deutsch() && !f_IstSonderversion();
}
bool f_Menue8140Sichtbar() {
    return Deutsch() && !f_IstSonderversion();
}
bool f_Menue8150Sichtbar() {
    return Deutsch() && !f_IstSonderversion();
}
bool f_Menue8410Sichtbar() {
    return Deutsch() && !f_IstSonderversion();
}
bool f_Menue8510Sichtbar() {
    return Deutsch() && !f_IstSonderversion();
}
bool f_Menue8512Sichtbar() {
    return Deutsch() && !f_IstSonderversion();
}
bool f_Menue7050Sichtbar() {
    return !f_IstKundenversion90();
}
bool f_UpdaterMenueSichtbar() {
    return !f_IstKundenversion90() && !f_IstKundenversion40();
}
// The exact opposite of the condition for items 8120 to 8512, so the short help menu appears just
// when those are hidden.
bool f_HilfeMenueVariante() {
    return !Deutsch() || f_IstSonderversion();
}

double f_LogoHoehe(const std::string& datei, double breite) {
    std::string bytes;
    if (datei.empty() || !rtl::ReadFileBytes(rtl::ResolvePath(datei), bytes)) return 0;
    const auto bild = rtf::ProbeImage(bytes);
    // Also keeps the division below from dividing by zero.
    if (!bild || bild->width < 1) return 0;
    // A picture 300 wide and 100 high, shown 0.025 wide, gives 0.025 * 100 / 300 = 0.0083.
    // Multiplying by the double first keeps the division from being done in integers.
    return f_Gerundet(4, breite * bild->height / bild->width);
}

void P_LogoVorgaben() {
    // The approval documents lie in the data folder, known only now, unless the user chose
    // another; a configuration of an older version names a Windows drive's folder.
    std::string& zulassungen = UserCfg.ZulassungsOrdner.Text;
    if (rtl::Trim(zulassungen).empty() || rtl::AnsiSameText(zulassungen, AlterZulassungsOrdner))
        zulassungen = f_DatenDateiPfad(ZulassungsOrdnerName);
    // Runs before the edition branches, so it checks the stored paths only. Paths an edition sets
    // afterwards stay even when their file is missing.
    for (TDrucker& d : UserCfg.Drucker) {
        DateiPruefen(d.LogoPfad);
        DateiPruefen(d.FirKoPfad);
    }
    // Asks for edition 10 and not for f_IstVaroVersion: edition 11 and a start by the price tool
    // keep the user's letterhead.
    if (f_IstKundenversion10()) {
        for (TDrucker& d : UserCfg.Drucker)
            BriefkopfSetzen(d, f_FirmenDateiPfad("logo_varo.bmp"), 0.025,
                            f_FirmenDateiPfad("brief_varo_deu.rtf"));
    } else if (f_IstKundenversion40()) {
        for (TDrucker& d : UserCfg.Drucker)
            BriefkopfSetzen(d, f_OemDateiPfad("logo_fornvik.bmp"), 0.03, f_OemDateiPfad("brief_fornvik.rtf"));
    } else if (f_IstKundenversion90()) {
        Kundenversion90Vorgaben();
    }
    // Replaces the user's language on each call, not only when none was chosen.
    if (f_IstKundenversion31()) UserCfg.Sprache.Nr = 4;
}

void P_EditionsDiensteInstallieren() {
    TShellServices& s = ShellServices();
    s.Kundenversion = f_Kundenversion;
    s.ErweiterterModus = f_ErweiterterModus;
    s.IstTarifoSchnittstelle = f_IstTarifoSchnittstelle;
    s.HerstellerIdErste = f_HerstellerIdErste;
    s.IstVaroTessaraVersion = f_IstVaroTessaraVersion;
    s.HerstellerName = f_HerstellerName;
    s.KundenversionWerzVorgabe = P_KundenversionWerzVorgabe;
    TCommonServices& c = CommonServices();
    c.ProgrammTitel = f_ProgrammTitel;
    c.IstKundenversion40 = f_IstKundenversion40;
    c.IstVaroVersion = f_IstVaroVersion;
}

} // namespace ofenix

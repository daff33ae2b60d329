/*
 * Writes the text parts of the printout: title, letterhead, recipient and further addresses, the
 * user's remark, templates and attachments. Most writers hand a body to P_AbschnittSchreiben,
 * which may run it in a measuring and a drawing pass, so a body has to give the same layout each
 * time. They share the job's vertical position y, the tab stops and canvas in DruCtrl, and the
 * output rich text that holds the remark. Flags keep the address blocks, the remark and its
 * reference line from being printed twice. The composer reaches the writers through the slots
 * filled at the end.
 */
#include "output/printout/text_blocks.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/numbers.h"
#include "common/rich_text_transfer.h"
#include "common/text_assembly.h"
#include "common/text_table.h"
#include "components/component_state.h"
#include "components/expert_assessment.h"
#include "components/standard_options.h"
#include "components/steel_chimney_class.h"
#include "model/caption_texts.h"
#include "model/common_data.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_job.h"
#include "output/engine/output_text.h"
#include "output/engine/pictograms.h"
#include "output/engine/rich_output.h"
#include "output/printout/printout_composer.h"
#include "output/printout/printout_writers.h"
#include "output/printout/section_frame.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/canvas.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace ofenix {

namespace {

// The stored value of a check option that means yes; other values, 0 and 1 included, read as no.
constexpr int Ja = 2;
// The contact fields printed beside an address: phone, fax, mobile, e-mail.
constexpr int KontaktFelder[] = {11, 12, 13, 15};

bool An(const TCheckWert& c) {
    return c.Wert == Ja;
}

// Lengths are stored in metres while the layout works in millimetres: 0.05 becomes 50.
double Mm(const TRealWert& meter) {
    return meter.Wert * 1000;
}

// Gives a pointer into the project record, not a copy, or null for a number outside the address
// array. Callers test for null before use.
const TAdresse* Adresse(int n) {
    const auto& adressen = EDaten->AdrE.SubAdresse;
    return adressen.InRange(n) ? &adressen[n] : nullptr;
}

// The name of the open project; an unnamed project has the new-project text.
std::string ProjektName() {
    const std::string name = rtl::Trim(ProjektDatei.Text);
    return name.empty() ? f_Eintrag(1429) : name;
}

// The contact fields of an address in the columns 2 and 3 of the job's tab stops.
void Kontakte(int& y, const TAdresse& a) {
    // A field that is blank after trimming takes no line, so y moves on only for filled ones.
    for (const int f : KontaktFelder) {
        const std::string wert = rtl::Trim(a.Item[f].Text);
        if (!wert.empty()) P_AusgabeSpalten3(y, "", "", f_AdressFeldText(f, 1), wert, 7, true);
    }
}

// The parts of an address line that each fit the room in the address font, broken at
// blanks; a word longer than the room stays whole. Unpaged targets keep the line.
std::vector<std::string> AdressZeileTeilen(const std::string& zeile, int platz) {
    if (!f_AusgabeSeitenweise() || !DruCtrl.Canvas || platz <= 0) return {zeile};
    // TextWidth measures in the font the canvas has at that moment, so the address font must be
    // set before the first measurement.
    P_StandardSchriftSetzen(true);
    vcl::TCanvas& c = *DruCtrl.Canvas;
    std::vector<std::string> teile;
    std::string rest = zeile;
    // With room for 100 and 10 per character, "Haus am See" is 110 wide. The part up to the second
    // blank is 70 and fits, so "Haus am" is split off and "See" stays as the rest. Each round
    // shortens the rest, so the loop ends.
    while (c.TextWidth(rest) > platz) {
        std::size_t teil = std::string::npos;
        for (std::size_t b = rest.find(' '); b != std::string::npos; b = rest.find(' ', b + 1)) {
            // A break at a leading blank would split off an empty part.
            if (b == 0) continue;
            // A longer beginning is not narrower, so the search can stop here; teil still holds
            // the last blank that fitted.
            if (c.TextWidth(rest.substr(0, b)) > platz) break;
            teil = b;
        }
        // Not even the first word fits: the whole rest, later words included, goes out as the last
        // part.
        if (teil == std::string::npos) break;
        teile.push_back(rtl::TrimRight(rest.substr(0, teil)));
        rest = rtl::TrimLeft(rest.substr(teil + 1));
    }
    teile.push_back(rest);
    return teile;
}

// Sets the job's tab stops in millimetres: address lines at links, contact label at tel, contact
// value 20 further right. The setting outlives the call, so each writer that uses it ends with
// P_StandardTabsSetzen.
void AdressTabs(double links) {
    const double tel = Mm(f_DruckerDaten().AdrTelX);
    P_TabsSetzen({0, links, tel, tel + 20, 170});
}

void BemerkungLaden() {
    f_RichTextSetzen(EDaten->AdrE.Bemerkung.Text, AusgabeRichEdit(), 0);
}

void Vorlage(int& y, int durchgang, const char* datei, int titel, const std::string& wert) {
    P_AusgabeTextVorlage(y, f_Eintrag(titel), f_SprachDateiname(f_ProgrammPfad(datei)), durchgang, wert, "",
                         "");
}

} // namespace

// ---- title --------------------------------------------------------------------------------

void P_DruckTitel(int& y, bool mitLeerzeilen) {
    P_AbschnittSchreiben(y, [&](int) {
        if (mitLeerzeilen) {
            P_DruckLeerzeile(y);
            P_DruckLeerzeile(y);
        }
        // The reasons themselves are not printed here; only whether there are any decides between
        // the two headings. The %% in the heading is replaced by the special mode's text.
        std::string gruende;
        P_GutachtenGruende(gruende);
        const std::string titel = rtl::StringReplace(f_Eintrag(gruende.empty() ? 737 : 342), "%%",
                                                     f_SonderModusText(), rtl::rfReplaceAll);
        P_HauptTitel(y, titel, {""});
        if (An(AktComData1.GutachterModus)) P_WertZeile(y, f_Eintrag(1614), f_Eintrag(801));
        P_DruckProjektName(y);
        P_DruckDatum(y);
        P_DruckHalbeZeile(y);
    });
}

void P_DruckProjektName(int& y) {
    if (An(UserCfg.ProDateiBezIdProBez)) return;
    P_WertZeile(y, f_Eintrag(1616), ProjektName());
}

void P_DruckDatum(int& y) {
    P_WertZeile(y, f_Eintrag(482),
                f_Verkette({rtl::Trim(UserCfg.DatumZusatz.Text), " ", EDaten->AdrE.Tagesdatum.Text}));
}

// ---- letterhead and recipient ---------------------------------------------------------------

void P_DruckBriefkopf(int& y) {
    // The start position is set even for unpaged targets, which get no letterhead. In the body y
    // ends at AdresseY if the letterhead or its space is switched on, else it stays at the start.
    y = DruCtrl.ErsteSeiteY;
    if (!f_AusgabeSeitenweise()) return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        const TDrucker& d = f_DruckerDaten();
        const double breite = f_PunkteZuMmX(DruCtrl.PapierBreitePx, 2);
        // LogoX counts from the left paper edge for selection 1, otherwise from the right edge to
        // the logo's right side. On 210 mm paper with LogoX 0.02 and LogoB 0.05 the left side is
        // then at 210 - 20 - 50 = 140 mm.
        const double links = d.LogoLiReRand.Nr == 1 ? Mm(d.LogoX) : breite - Mm(d.LogoX) - Mm(d.LogoB);
        const auto logo = [&] {
            if (An(d.DruLogo)) P_BilddateiDrucken(d.LogoPfad.Text, false, Mm(d.LogoY), links, Mm(d.LogoH));
        };
        const auto briefkopf = [&] {
            if (An(d.DruFirKo)) P_AusgabeRtfDatei(y, d.FirKoPfad.Text, durchgang, 0);
        };
        // What is drawn later lies on top, so the order of the two calls decides which one covers
        // the other.
        if (An(d.LogoImVordergrund)) {
            briefkopf();
            logo();
        } else {
            logo();
            briefkopf();
        }
        // The letterhead's space stays free even when it is not printed.
        if (An(d.DruFirKo) || An(d.DruSpaceFirKo)) y = DruCtrl.AdresseY;
    });
}

void P_DruckEmpfaengerAdresse(int& y, int n) {
    const TAdresse* a = Adresse(n);
    if (!a) return;
    P_AbschnittSchreiben(y, [&](int) {
        const TDrucker& d = f_DruckerDaten();
        AdressTabs(Mm(d.LiRandAdr));
        // Remembers the top of the address, because the contact fields start again at this height.
        const int y0 = y;
        // A line wider than its room breaks at blanks: it ends before the contact column when
        // that is printed beside it, else at the end of the print width.
        const TDruCtrl& c = DruCtrl;
        const bool kontakte = An(d.AdrTelDrucken) && c.Tabs[2] > c.Tabs[1];
        // Leaves a gap of 2 mm before the contact column. With tab stops at 20 and 110 mm the room
        // is 110 - 2 - 20 = 88 mm, converted to device points.
        const int ende = kontakte ? c.LinksX + f_MmZuPunkteX(2, c.Tabs[2]) - f_MmZuPunkteX(2, 2) : c.RechtsX;
        const int platz = ende - (c.LinksX + f_MmZuPunkteX(2, c.Tabs[1]));
        for (int j = 1; j <= 5; ++j)
            if (!rtl::Trim(a->Item[j].Text).empty())
                for (const std::string& teil : AdressZeileTeilen(a->Item[j].Text, platz))
                    P_AusgabeZeile(y, "\t" + teil, true, false);
        if (An(d.AdrTelDrucken)) {
            const int y1 = y;
            y = y0;
            Kontakte(y, *a);
            // The taller column decides where the next section starts: an address ending at 220
            // and contacts ending at 160 give 220.
            y = std::max(y, y1);
        }
        // The tab stops belong to the job, so without this the following sections would print in
        // the address columns.
        P_StandardTabsSetzen();
    });
}

// ---- further addresses ----------------------------------------------------------------------

bool f_AdresszeilenVorhanden(int n) {
    const TAdresse* a = Adresse(n);
    if (!a) return false;
    for (int j = 1; j <= 5; ++j)
        if (!rtl::Trim(a->Item[j].Text).empty()) return true;
    return false;
}

// Joins the user's choice with the content: a chosen block without any filled address line is
// still left out. Number 1 needs no option, and numbers outside 1 to 4 are not chosen.
bool f_AdressblockDrucken(int n) {
    const TUserCfg& u = UserCfg;
    bool gewaehlt = false;
    switch (n) {
    case 1:
        gewaehlt = true;
        break;
    case 2:
        // The service is a hook that may be unset, so it is tested before the call.
        gewaehlt = An(u.DruBV) || (CommonServices().IstVaroVersion && CommonServices().IstVaroVersion());
        break;
    case 3:
        gewaehlt = An(u.DruBSM);
        break;
    case 4:
        gewaehlt = An(u.DruFirma);
        break;
    default:
        break;
    }
    return gewaehlt && f_AdresszeilenVorhanden(n);
}

// Must cover the same numbers as the loop in P_DruckAdressbloecke, or the answer and the printed
// blocks would disagree.
bool f_AdressblockeVorhanden() {
    return f_AdressblockDrucken(2) || f_AdressblockDrucken(3) || f_AdressblockDrucken(4);
}

void P_DruckAdressbloecke(int& y) {
    // The flag is set only once a block has been printed; if none was chosen, a later call checks
    // again.
    if (AdressenGedruckt) return;
    for (int n = 2; n <= 4; ++n)
        if (f_AdressblockDrucken(n)) {
            P_DruckAdressblock(y, n);
            AdressenGedruckt = true;
        }
    if (AdressenGedruckt) P_DruckLeerzeile(y);
}

void P_DruckAdressblock(int& y, int n) {
    const TAdresse* a = Adresse(n);
    if (!a) return;
    P_AbschnittSchreiben(y, [&](int) {
        // The address lines here carry no leading tab and start at the left edge; only the contact
        // fields use the tab stops.
        AdressTabs(50);
        P_DruckHalbeZeile(y);
        const std::string titel = n == 2 ? f_AdressArtText(1) : f_Eintrag(n == 3 ? 440 : 259);
        P_AusgabeZeile(y, f_TextFettOffen(titel), false, false);
        P_DruckViertelZeile(y);
        const int y0 = y;
        for (int j = 1; j <= 5; ++j)
            if (!rtl::Trim(a->Item[j].Text).empty()) P_AusgabeZeile(y, a->Item[j].Text, false, false);
        const int y1 = y;
        y = y0;
        Kontakte(y, *a);
        y = std::max(y, y1);
        P_StandardTabsSetzen();
    });
}

void P_DruckAdresse(int& y, int n) {
    const TAdresse* a = Adresse(n);
    if (!a) return;
    P_AbschnittSchreiben(y, [&](int) {
        // Blank fields are passed on too, unlike in the other address writers, so all five lines
        // go out.
        for (int j = 1; j <= 5; ++j)
            P_AusgabeZeile(y, a->Item[j].Text, true, true);
    });
}

// ---- remarks ------------------------------------------------------------------------------

bool f_BemerkungDruckbar() {
    // The options are tested first because the check below has a side effect: it overwrites the
    // shared output rich text. Do not call this while that text is in use for something else.
    if (!f_AusgabeSeitenweise() || !An(UserCfg.DruBem)) return false;
    // Loads the remark into the output text, where it is laid out from.
    return f_RichTextSetzen(EDaten->AdrE.Bemerkung.Text, AusgabeRichEdit(), 0) &&
           f_ZeilenNichtLeer(AusgabeRichEdit());
}

bool f_BemerkungAufSeite1() {
    return An(UserCfg.DruBemSeite1) && f_BemerkungDruckbar();
}

// Tests the opposite of f_BemerkungAufSeite1, so at most one of the two places applies to a
// remark.
bool f_BemerkungSpaeter() {
    return !An(UserCfg.DruBemSeite1) && f_BemerkungDruckbar();
}

bool f_BemerkungVerweisSeite1() {
    return f_BemerkungSpaeter() && An(UserCfg.DruBemVerweisSeite1);
}

void P_DruckBemerkungText(int& y) {
    P_AbschnittSchreiben(y, [&](int durchgang) {
        P_DruckTrennLinie(y, 0, 0);
        P_DruckLeerzeile(y);
        // Each pass lays out the remark anew: the measuring pass filled its placeholders.
        BemerkungLaden();
        P_RichTextDrucken(y, durchgang, 0);
    });
}

// Prints the remark and closes its page, so that what follows starts on a fresh one. The three
// tests make repeated calls harmless to the layout: they leave y alone.
void P_DruckBemerkungSeite1(int& y) {
    if (!f_AusdruckBemerkungAktiv() || BemerkungenGedruckt || !f_BemerkungAufSeite1()) return;
    P_DruckBemerkungText(y);
    // The page the counting run found is kept for the printing run's reference line.
    if (!f_DruckGrafikAktiv() && DruCtrl.SeitenAnzahl > 0) DruCtrl.SeitenMerker = DruCtrl.SeitenAnzahl;
    // The foot belongs to the page just filled and has to be drawn before P_NeueSeite leaves it.
    P_SeitenFussDrucken();
    P_NeueSeite(y);
    BemerkungenGedruckt = true;
}

// The later place for the remark: it stays in the running text, without the page foot and new page
// of P_DruckBemerkungSeite1.
void P_DruckBemerkungBlock(int& y) {
    if (!f_AusdruckBemerkungAktiv() || BemerkungenGedruckt || !f_BemerkungSpaeter()) return;
    P_DruckBemerkungText(y);
    // Read after the text is written, so page breaks made by the remark are already in the count.
    // P_DruckBemerkungVerweis prints this number.
    if (!f_DruckGrafikAktiv()) DruCtrl.SeitenMerker = DruCtrl.SeitenAnzahl;
    BemerkungenGedruckt = true;
}

// Takes y by value, so the caller's position does not move. The page number comes from
// SeitenMerker, which a counting run has to have set through P_DruckBemerkungBlock beforehand.
void P_DruckBemerkungVerweis(int y) {
    if (!f_AusdruckBemerkungAktiv() || BemerkungsVerweisGedruckt || !f_BemerkungVerweisSeite1()) return;
    // Size tags exist from 6 to 18 points; another number would be printed as text.
    const int grad =
        static_cast<int>(std::clamp<std::int64_t>(rtl::Round(f_DruckerDaten().SchriftGrad.Wert) + 1, 6, 18));
    // One point larger than the print font: size 10 gives the tag [@G11], while size 20 is held at
    // 18. The page number replaces the %% of the entry.
    const std::string zeile =
        "[@F+][@G" + std::to_string(grad) + "]" +
        rtl::StringReplace(f_Eintrag(416), "%%", std::to_string(DruCtrl.SeitenMerker), rtl::rfReplaceAll);
    // The line goes two line heights above the given position, into room the caller must have left
    // there.
    int zeileY = y - 2 * DruCtrl.ZeilenHoehe;
    // Outside any block: drawn in a drawing pass of its own, whatever pass the job was in.
    const std::int32_t durchgang = DruCtrl.Durchgang;
    DruCtrl.Durchgang = 2;
    P_AusgabeZeile(zeileY, zeile, false, false);
    // Put back so that the pass the job was in carries on unchanged.
    DruCtrl.Durchgang = durchgang;
    BemerkungsVerweisGedruckt = true;
}

// ---- templates and attachments --------------------------------------------------------------

void P_DruckTextvorlagen(int& y) {
    P_AbschnittSchreiben(y, [&](int durchgang) {
        // The three conditions are independent: none, some or all of the templates are printed, in
        // this order and within one block.
        if (An(UserCfg.DruHinweisGut) && An(AktComData1.GutachterModus))
            Vorlage(y, durchgang, "ofe_tgut_DEU.txt", 907, "");
        if (f_ErgebnisFlag1Anzeigen()) Vorlage(y, durchgang, "ofe_tfeu_DEU.txt", 944, f_SonderModusText());
        if (f_ErgebnisFlag2Anzeigen()) Vorlage(y, durchgang, "ofe_teis_DEU.txt", 945, f_SonderModusText());
    });
}

void P_DruckDeckblattAnhang(int& y) {
    // Slot 0 of the attachments is the cover sheet. It is followed by a new page, so the printout
    // proper does not begin on it.
    if (!An(UserCfg.DruAnhang[0]) || !f_AusgabeSeitenweise() || !f_ProzessAktiv()) return;
    P_AbschnittSchreiben(
        y, [&](int durchgang) { P_AusgabeRtfDatei(y, UserCfg.AnhangPfad[0].Text, durchgang, 0); });
    P_NeueSeite(y);
}

void P_DruckAnhang(int& y, int n) {
    // The range test comes before the array access. Slot 0 is refused because
    // P_DruckDeckblattAnhang prints it.
    if (n < 1 || n > 9 || !An(UserCfg.DruAnhang[n])) return;
    P_AbschnittSchreiben(
        y, [&](int durchgang) { P_AusgabeRtfDatei(y, UserCfg.AnhangPfad[n].Text, durchgang, 0); });
}

void P_DruckTbqAnhang(int& y, int k) {
    if (k != 1) return;
    // Has to run before TBQBezeichnung is read below, so that the test sees the current
    // classification.
    P_TBQKlassifizierung();
    const TRuBE& r = EDaten->RuBE;
    const bool vollstaendig = !TBQBezeichnung.empty() && TBQBezeichnung.find('?') == std::string::npos;
    // The attachment is printed only with complete data: a designation without a question mark,
    // order number and client of at least three bytes each, a diameter above 0 and a height above
    // 1. The negated comparisons also turn away a value that is not a number.
    if (!vollstaendig || r.TBQAuftragnummer.Text.size() <= 2 || r.TBQAuftraggeber.Text.size() <= 2 ||
        !(r.DurchmesserE.Wert > 0) || !(EDaten->SBauhoehe.Wert > 1))
        return;
    P_AbschnittSchreiben(y, [&](int durchgang) {
        // Caught inside the body, so a failing file does not break off the pass that
        // P_AbschnittSchreiben is running.
        try {
            P_AusgabeRtfDatei(y, f_ProgrammPfad("ofe_attach_tbqpk.rtf"), durchgang, 0);
        } catch (const std::exception&) {
            // The attachment is an extra: the printout goes on without it.
        }
    });
}

// Fills the composer's slots with the writers above. P_AusgabeZuruecksetzen puts the slots back to
// their defaults, so this has to be called again after it and before the next printout.
void P_TextblockSchreiberInstallieren() {
    TAusdruckSchreiber& s = AusdruckSchreiber();
    s.Titel = P_DruckTitel;
    s.Briefkopf = P_DruckBriefkopf;
    s.EmpfaengerAdresse = P_DruckEmpfaengerAdresse;
    s.Adressbloecke = P_DruckAdressbloecke;
    s.BemerkungSeite1 = P_DruckBemerkungSeite1;
    s.BemerkungBlock = P_DruckBemerkungBlock;
    s.BemerkungVerweis = P_DruckBemerkungVerweis;
    s.Textvorlagen = P_DruckTextvorlagen;
    s.DeckblattAnhang = P_DruckDeckblattAnhang;
    s.Anhang = P_DruckAnhang;
    s.TbqAnhang = P_DruckTbqAnhang;
    s.AdressbloeckeVorhanden = f_AdressblockeVorhanden;
    s.BemerkungAufSeite1 = f_BemerkungAufSeite1;
    s.BemerkungSpaeter = f_BemerkungSpaeter;
}

} // namespace ofenix

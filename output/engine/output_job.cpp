#include "output/engine/output_job.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "common/program_state.h"
#include "common/rich_text_transfer.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "common/text_preparation.h"
#include "common/text_table.h"
#include "model/file_access.h"
#include "model/file_dialogs.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "output/engine/line_writer.h"
#include "output/engine/output_services.h"
#include "output/engine/output_text.h"
#include "platform/rtf/text.h"
#include "platform/rtf/writer.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/printers.h"
#include "ui/framework/form_services.h"
#include "ui/framework/progress.h"

#include <algorithm>

namespace ofenix {

using namespace vcl;

TDruCtrl DruCtrl;
TDruckDialogVorgaben DruckDialogVorgaben;

namespace {

// Target of the job this engine began; 0 when none runs.
int AusgabeZiel = 0;
// The printer failed while the job ran (a page or the document could not be ended).
bool DruckFehler = false;
// Set while the footer is written, whose lines lie below the text area on purpose.
bool FussLaeuft = false;
// The project the PDF printer's file was set for.
std::string PdfDateiProjekt;

std::string ProjektSchluessel() {
    return ProjektDateiPfad + "|" + ProjektBez.Text;
}

constexpr int Ja = 2;

std::string Eintrag(int n) {
    return f_TextEinzahl(Tst[n]);
}

int Gerundet(double x) {
    return static_cast<int>(rtl::Round(x));
}

int Ziel(int ziel) {
    return ziel == 0 ? AusgabeZiel : ziel;
}

bool Seitenweise() {
    return AusgabeZiel == ZielZaehlen || AusgabeZiel == ZielDrucker;
}

double Meter(const TRealWert& wert) {
    return wert.Wert * 1000;
}

TFontStyles Stil(std::int32_t nr) {
    return nr == 2 ? TFontStyles{fsItalic} : TFontStyles{};
}

// The slot's normal or address font: name, size in points (unrounded), style, leading.
struct TSchrift {
    std::string Name;
    double Grad = 0;
    TFontStyles Stil;
    double Durchschuss = 0;
};

TSchrift SlotSchrift(bool adresse) {
    const TDrucker& d = f_DruckerDaten();
    if (adresse && d.AdrSchriftIdSchrift.Wert != Ja)
        return {d.AdrSchrift.Text, d.AdrSchriftGrad.Wert, Stil(d.AdrSchriftStil.Nr), d.AdrDurchschuss.Wert};
    return {d.Schrift.Text, d.SchriftGrad.Wert, Stil(d.SchriftStil.Nr), d.Durchschuss.Wert};
}

void SchriftAnwenden(TFont& f, const std::string& name, int grad, TFontStyles stil) {
    f.SetName(name);
    f.SetSize(grad);
    f.SetCharset(static_cast<TFontCharset>(f_SprachZeichensatz()));
    f.SetStyle(stil);
    f.SetColor(clBlack);
}

void GeraeteMasseLesen() {
    TDruCtrl& d = DruCtrl;
    if (Seitenweise()) {
        TPrinter* p = Printer();
        d.PunkteProZollX = p->DeviceCaps(LOGPIXELSX);
        d.PunkteProZollY = p->DeviceCaps(LOGPIXELSY);
        d.VersatzX = p->DeviceCaps(PHYSICALOFFSETX);
        d.VersatzY = p->DeviceCaps(PHYSICALOFFSETY);
        d.SeitenBreitePx = p->PageWidth();
        d.SeitenHoehePx = p->PageHeight();
        d.BreiteMm = p->DeviceCaps(HORZSIZE);
        d.HoeheMm = p->DeviceCaps(VERTSIZE);
        d.PapierBreitePx = p->DeviceCaps(PHYSICALWIDTH);
        d.PapierHoehePx = p->DeviceCaps(PHYSICALHEIGHT);
        return;
    }
    d.PunkteProZollX = d.PunkteProZollY = 72;
    d.VersatzX = d.VersatzY = 0;
    d.SeitenBreitePx = d.SeitenHoehePx = 0;
    d.BreiteMm = d.HoeheMm = 0;
    d.PapierBreitePx = Screen->Width();
    d.PapierHoehePx = Screen->Height();
}

// The page of the rich text: A4 with the slot's left, top and bottom margins and a right
// margin that leaves the print width, so the tab stops scaled to it stay on the line.
rtf::PageSetup RtfSeite(const TDrucker& s) {
    constexpr double BreiteMm = 210, HoeheMm = 297;
    const auto twips = [](double mm) { return rtf::CmToTwips(std::clamp(mm, 0.0, 100.0) / 10); };
    const double links = Meter(s.LiRand);
    rtf::PageSetup p;
    p.paperWidth = rtf::CmToTwips(BreiteMm / 10);
    p.paperHeight = rtf::CmToTwips(HoeheMm / 10);
    p.marginLeft = twips(links);
    p.marginRight = twips(BreiteMm - links - Meter(s.Druckbreite));
    p.marginTop = twips(Meter(s.ObRand));
    p.marginBottom = twips(Meter(s.UnRand));
    return p;
}

// False when the printer does not start its document.
bool SeitenMasseSetzen() {
    TDruCtrl& d = DruCtrl;
    const TDrucker& s = f_DruckerDaten();
    const auto x = [](double mm) { return f_MmZuPunkteX(2, mm); };
    const auto y = [](double mm) { return f_MmZuPunkteY(2, mm); };
    d.DruckbreiteMm = Meter(s.Druckbreite);
    bool ok = true;
    if (Seitenweise()) {
        d.LinksX = x(Meter(s.LiRand)) - d.VersatzX;
        d.ObenY = y(Meter(s.ObRand)) - d.VersatzY;
        d.ErsteSeiteY = y(Meter(s.ObRandFirKo)) - d.VersatzY;
        d.AdresseY = y(Meter(s.ObRandAdr)) - d.VersatzY;
        d.AdresseX = x(Meter(s.LiRandAdr)) - d.VersatzX;
        d.Oben1Y = y(Meter(s.ObRand1)) - d.VersatzY;
        d.RechtsX = x(d.DruckbreiteMm) + d.LinksX;
        // One line of the standard size stays free above the bottom margin.
        d.UntenY = d.PapierHoehePx - y(Meter(s.UnRand)) -
                   Gerundet(d.PunkteProZollY * s.SchriftGrad.Wert / 72) - d.VersatzY;
        P_StandardTabsSetzen();
        if (AusgabeZiel == ZielZaehlen) {
            d.SeitenAnzahl = 1;
        } else {
            d.SeiteNr = 1;
            d.SeiteBeschrieben = false;
            try {
                Printer()->BeginDoc();
            } catch (const EPrinter&) {
            }
            if (InteraktiverModus) Application->ProcessMessages();
            ok = Printer()->Printing();
        }
    } else {
        d.LinksX = d.ObenY = d.ErsteSeiteY = d.AdresseY = d.AdresseX = d.Oben1Y = d.UntenY = 0;
        d.RechtsX = x(d.DruckbreiteMm);
        AusgabeRichEdit().SeiteEinrichten(RtfSeite(s));
        P_StandardTabsSetzen();
    }
    d.FussAktiv = true;
    return ok;
}

// Ends the printer's document; false when it fails.
bool DokumentBeenden() {
    try {
        Printer()->EndDoc();
        return true;
    } catch (const EPrinter&) {
        return false;
    }
}

// The output without the empty lines at its end, which the writers leave after the last
// block.
std::pair<std::string, std::string> ZwischenablageInhalt() {
    const TAusgabeRichEdit& quelle = AusgabeRichEdit();
    rtf::Document doc = quelle.Dokument();
    const auto leer = [](const rtf::Block& b) {
        const auto* p = std::get_if<rtf::Paragraph>(&b);
        if (!p) return false;
        for (const rtf::Inline& in : p->items)
            if (in.kind != rtf::Inline::Kind::Text || !rtl::Trim(in.text).empty()) return false;
        return true;
    };
    while (doc.body.size() > 1 && leer(doc.body.back()))
        doc.body.pop_back();
    std::string text = rtf::ToAnsi(rtf::PlainText(doc.body), quelle.CodePage());
    return {text, rtf::WriteRtf(doc)};
}

bool DateienSchreiben() {
    const std::string& pfad = ProjektDateiPfad;
    if (pfad.empty() || !rtl::DirectoryExists(rtl::ExtractFileDir(pfad))) return false;
    const TAusgabeRichEdit& text = AusgabeRichEdit();
    return f_DateiSchreiben(rtl::ChangeFileExt(pfad, ".rtf"), text.Rtf(), true) &&
           f_DateiSchreiben(rtl::ChangeFileExt(pfad, ".txt"), text.Klartext(), true);
}

} // namespace

// ---- print dialog and printer -----------------------------------------------------------

void P_DruckDialogVorgabenSetzen() {
    DruckDialogVorgaben = TDruckDialogVorgaben{};
    PdfDateiProjekt.clear();
}

bool f_Seitenbereich() {
    return DruckDialogVorgaben.Bereich != prAllPages;
}

int f_DruckerSlot() {
    const int slot = UserCfg.xAktDrucker.Nr % 10;
    return slot >= 0 && slot <= 3 ? slot : 0;
}

const TDrucker& f_DruckerDaten() {
    return UserCfg.Drucker[f_DruckerSlot()];
}

bool f_DruckerPruefen(bool melden) {
    const int slot = f_DruckerSlot();
    if (slot == 0) return true;
    try {
        const std::vector<std::string>& liste = Printer()->Printers();
        if (liste.empty()) {
            if (melden) f_MeldungNrZeigen(MeldungFehler, Eintrag(565), 40018);
            return false;
        }
        const std::string& name = UserCfg.Drucker[slot].Typ.Text;
        if (std::none_of(liste.begin(), liste.end(),
                         [&](const std::string& n) { return rtl::AnsiSameText(n, name); })) {
            if (melden) f_MeldungNrZeigen(MeldungFehler, f_Verkette({Eintrag(565), " ", name}), 40070);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

std::string f_PdfDateiVorschlag() {
    const std::string& projekt = ProjektDateiPfad;
    if (!projekt.empty() && rtl::DirectoryExists(rtl::ExtractFileDir(projekt)))
        return rtl::OsName(rtl::ChangeFileExt(projekt, ".pdf"));
    TDateiDialog dialog;
    dialog.Art = TDialogArt::Speichern;
    P_DateiDialogVorbereiten(dialog, DateiArtProjektSpeichern);
    std::string name = rtl::Trim(f_DateinameBereinigt(rtl::Trim(ProjektBez.Text), false));
    if (name.empty()) name = Eintrag(1429);
    // Without a folder to write to there is no file, and the printer says it is not ready.
    // The folder is made by its cp1252 name; only the printer gets the system's name (a
    // folder "Büro" made by its UTF-8 bytes would be a second one with a garbled name).
    const std::string ordner = dialog.InitialDir;
    if (ordner.empty() || !rtl::ForceDirectories(ordner)) return {};
    return rtl::OsName(f_PfadVerbinden(ordner, name + ".pdf"));
}

void P_PdfDateiFestlegen() {
    TPrinter* p = Printer();
    if (p->Printing() || p->PrinterName() != PdfPrinterName) return;
    // A file set without this engine (by a caller, before any proposal) is kept as well.
    if (!p->FileName().empty() && (PdfDateiProjekt.empty() || PdfDateiProjekt == ProjektSchluessel())) return;
    p->SetFileName(f_PdfDateiVorschlag());
    PdfDateiProjekt = ProjektSchluessel();
}

bool f_DruckDialog() {
    TPrinter* p = Printer();
    if (!p->Printing()) p->SetPrinterByName(f_DruckerDaten().Typ.Text);
    P_PdfDateiFestlegen();
    TDruckDialogVorgaben& v = DruckDialogVorgaben;
    TPrintDialog dialog(nullptr);
    dialog.SetCollate(v.Sortieren);
    dialog.SetCopies(v.Kopien);
    dialog.SetPrintToFile(v.InDatei);
    dialog.SetFromPage(v.VonSeite);
    dialog.SetToPage(v.BisSeite);
    dialog.SetMinPage(v.MinSeite);
    dialog.SetMaxPage(v.MaxSeite);
    dialog.SetOptions({poPageNums});
    dialog.SetPrintRange(v.Bereich);
    if (UserCfg.DispPrintDialog.Wert == Ja && !dialog.Execute()) return false;
    p->SetCopies(dialog.Copies());
    v.Sortieren = dialog.Collate();
    v.Kopien = dialog.Copies();
    v.InDatei = dialog.PrintToFile();
    v.VonSeite = dialog.FromPage();
    v.BisSeite = dialog.ToPage();
    v.MinSeite = dialog.MinPage();
    v.MaxSeite = dialog.MaxPage();
    v.Bereich = dialog.PrintRange();
    return true;
}

// ---- the job ----------------------------------------------------------------------------

int f_AusgabeZiel() {
    return AusgabeZiel;
}

bool f_AusgabeBeginnen(int ziel, int& y, const std::string& titel, int maximum, bool mitFuss) {
    if (AusgabeZiel != 0 || ziel < ZielZaehlen || ziel > ZielDatei) return false;
    const bool seitenweise = f_AusgabeSeitenweise(ziel);
    TPrinter* p = Printer();
    if (seitenweise) {
        // The PDF printer without a file from the print dialog writes the proposed file.
        P_PdfDateiFestlegen();
        try {
            p->Handle();
        } catch (const EPrinter&) {
            P_MeldungNrVorbereiten(MeldungAchtung, Eintrag(565), 20312, {p->PrinterName()});
            return false;
        }
    }
    int seiten = seitenweise ? DruCtrl.SeitenAnzahl : 0;
    // The counting pass lays out every page; only the printer leaves pages out.
    if (ziel == ZielDrucker && f_Seitenbereich()) {
        seiten = DruckDialogVorgaben.BisSeite - DruckDialogVorgaben.VonSeite + 1;
        if (DruCtrl.SeitenAnzahl > 0) seiten = std::min(seiten, DruCtrl.SeitenAnzahl);
        if (seiten <= 0) return false;
    }
    if (!f_ProzessStarten(ziel, maximum, seiten, false)) return false;
    AusgabeZiel = ziel;
    DruckFehler = false;
    if (seitenweise) {
        p->SetTitle(!titel.empty() ? titel
                                   : f_Verkette({CommonServices().ProgrammTitel(), " ", ProjektBez.Text}));
        DruCtrl.Canvas = &p->Canvas();
        DruCtrl.FussZeilen = mitFuss ? 2 : 0;
    } else {
        AusgabeRichEdit().Leeren();
    }
    GeraeteMasseLesen();
    P_StandardSchriftSetzen(false);
    const bool ok = SeitenMasseSetzen();
    y = DruCtrl.ErsteSeiteY;
    if (!ok) {
        // A job that did not start leaves nothing running behind it.
        AusgabeZiel = 0;
        if (Prozess.Art == ziel) P_ProzessBeenden(false, true);
    }
    return ok;
}

bool P_AusgabeBeenden() {
    const int ziel = AusgabeZiel;
    if (ziel == 0) return false;
    AusgabeZiel = 0;
    if (Prozess.Art == ziel) P_ProzessBeenden(true, true);
    switch (ziel) {
    case ZielDrucker:
        if (Printer()->Printing() && !DokumentBeenden()) DruckFehler = true;
        // A job the user aborted did not print.
        return !DruckFehler && !Printer()->Aborted();
    case ZielZwischenablage: {
        const auto [text, rtf] = ZwischenablageInhalt();
        Clipboard()->SetTextAndRtf(text, rtf);
        return true;
    }
    case ZielEditor: {
        TTextFeld* editor = AusgabeDienste().AusgabeEditor();
        if (!editor) return false;
        const bool ok = f_RichTextKopieren(AusgabeRichEdit(), *editor);
        AusgabeRichEdit().Leeren();
        ShellServices().AktionAktivieren(122);
        return ok;
    }
    case ZielDatei:
        return DateienSchreiben();
    default:
        return true;
    }
}

bool f_AusgabeSeitenweise(int ziel) {
    const int z = Ziel(ziel);
    return z == ZielZaehlen || z == ZielDrucker;
}

bool f_AusgabeInDatei(int ziel) {
    return Ziel(ziel) == ZielDatei;
}

bool f_DruckGrafikAktiv() {
    return AusgabeZiel == ZielDrucker && DruCtrl.Durchgang == 2;
}

bool f_SeiteImDruckbereich() {
    if (!f_DruckGrafikAktiv()) return true;
    if (f_Seitenbereich() &&
        (DruCtrl.SeiteNr < DruckDialogVorgaben.VonSeite || DruCtrl.SeiteNr > DruckDialogVorgaben.BisSeite))
        return false;
    DruCtrl.SeiteBeschrieben = true;
    return true;
}

// ---- units, tabs and fonts ----------------------------------------------------------------

int f_MmZuPunkteX(int modus, double mm) {
    return Gerundet(mm * (modus == 2 ? DruCtrl.PunkteProZollX : 72) / 25.4);
}

int f_MmZuPunkteY(int modus, double mm) {
    return Gerundet(mm * (modus == 2 ? DruCtrl.PunkteProZollY : 72) / 25.4);
}

double f_PunkteZuMmX(int punkte, int modus) {
    const int dpi = modus == 2 ? DruCtrl.PunkteProZollX : 72;
    return dpi > 0 ? punkte * 25.4 / dpi : 0;
}

double f_PunkteZuMmY(int punkte, int modus) {
    const int dpi = modus == 2 ? DruCtrl.PunkteProZollY : 72;
    return dpi > 0 ? punkte * 25.4 / dpi : 0;
}

int f_MmZuDruckerPunkteX(double mm) {
    return Gerundet(DruCtrl.PunkteProZollX * mm / 25.4);
}

void P_TabsSetzen(std::span<const double> v, int hoechster) {
    DruCtrl.Tabs.fill(0);
    const int n = std::min({hoechster, static_cast<int>(v.size()) - 1, 30});
    for (int i = 0; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (v[k] > 0 && (i == 0 || f_GroesserGleich(v[k], v[k - 1])))
            DruCtrl.Tabs[i] = v[k] * 0.001 * DruCtrl.DruckbreiteMm / 0.17;
    }
}

void P_StandardTabsSetzen() {
    P_TabsSetzen({0, 50, 95, 120, 145, 170});
}

void P_StandardSchriftSetzen(bool adresse) {
    TDruCtrl& d = DruCtrl;
    const TSchrift s = SlotSchrift(adresse);
    d.StdSchriftName = s.Name;
    d.StdSchriftGrad = Gerundet(s.Grad);
    d.StdSchriftStil = s.Stil;
    d.StdSchriftFarbe = clBlack;
    if (f_AusgabeSeitenweise()) {
        d.ZeilenHoehe = Gerundet((s.Grad + s.Durchschuss) * d.PunkteProZollY / 72);
        if (d.Canvas) SchriftAnwenden(d.Canvas->Font(), d.StdSchriftName, d.StdSchriftGrad, d.StdSchriftStil);
        return;
    }
    d.ZeilenHoehe = 0;
    // The output is emptied when the job begins, not here: a writer that switches to the
    // address font in the middle of an unpaged job keeps what was written.
    rtf::CharFormat f;
    f.fontName = rtf::FromAnsi(d.StdSchriftName);
    f.halfPoints = std::max(1, d.StdSchriftGrad * 2);
    f.italic = d.StdSchriftStil.Contains(fsItalic);
    f.color = rtf::Rgb(0, 0, 0);
    f.charset = f_SprachZeichensatz();
    AusgabeRichEdit().StandardFormatSetzen(f);
}

void P_DruckSchriftSetzen(TFont& schrift, int groesse) {
    SchriftAnwenden(schrift, DruCtrl.StdSchriftName, groesse == -1 ? DruCtrl.StdSchriftGrad : groesse,
                    DruCtrl.StdSchriftStil);
}

void P_NormalSchriftSetzen(TFont& schrift) {
    const TSchrift s = SlotSchrift(false);
    SchriftAnwenden(schrift, s.Name, Gerundet(s.Grad), s.Stil);
}

// ---- blocks and pages ---------------------------------------------------------------------

int f_UntereGrenze() {
    const TDruCtrl& d = DruCtrl;
    return d.FussAktiv ? d.UntenY - d.FussZeilen * d.ZeilenHoehe : d.UntenY + d.ZeilenHoehe;
}

bool f_BlockDurchgang(int durchgang, int& y) {
    if (!f_AusgabeSeitenweise()) return durchgang == 2;
    TDruCtrl& d = DruCtrl;
    d.Durchgang = durchgang;
    if (durchgang == 1) {
        d.BlockStartY = y;
    } else if (y < f_UntereGrenze() || d.BlockStartY <= d.ObenY || y == d.BlockStartY) {
        // A block that began at the top of a page would not fit on the next one either: it
        // stays and breaks between its lines. A block that measured nothing starts no page:
        // at the end of a printout that page would hold only its footer.
        y = d.BlockStartY;
    } else {
        P_SeitenFussDrucken();
        P_NeueSeite(y);
    }
    return true;
}

void P_NeueSeite(int& y) {
    TDruCtrl& d = DruCtrl;
    if (f_DruckGrafikAktiv()) {
        TPrinter* p = Printer();
        // A page without content starts no printer page.
        if (d.SeiteBeschrieben && p->Printing()) {
            if (f_Seitenbereich() && DruckDialogVorgaben.BisSeite < d.SeitenAnzahl &&
                d.SeiteNr == DruckDialogVorgaben.BisSeite) {
                if (!DokumentBeenden()) DruckFehler = true;
            } else {
                try {
                    p->NewPage();
                } catch (const EPrinter&) {
                    DruckFehler = true;
                }
            }
        }
        ++d.SeiteNr;
        d.SeiteBeschrieben = false;
    } else {
        ++d.SeitenAnzahl;
    }
    y = d.ObenY;
}

void P_SeitenFussDrucken() {
    TDruCtrl& d = DruCtrl;
    if (!f_DruckGrafikAktiv() || !f_AusdruckHauptteileAktiv() || d.FussZeilen <= 0 || !d.FussAktiv) return;
    FussLaeuft = true;
    int y = d.UntenY - (d.FussZeilen - 1) * d.ZeilenHoehe;
    P_StandardSchriftSetzen(false);
    P_DruckTrennLinie(y, 0, 0);

    TCanvas& c = *d.Canvas;
    std::string seite = Eintrag(1871);
    seite = rtl::StringReplace(seite, "%%1", std::to_string(d.SeiteNr), rtl::rfReplaceAll);
    seite = rtl::StringReplace(seite, "%%2", std::to_string(d.SeitenAnzahl), rtl::rfReplaceAll);
    const int seiteX = d.RechtsX - c.TextWidth(seite);
    if (f_SeiteImDruckbereich()) {
        c.Brush().SetStyle(bsClear);
        c.TextOut(seiteX, y, seite);
    }

    // The product word in its own face; a title too long for any label loses its end too.
    const auto titelText = [](std::string titel) {
        const std::size_t p = rtl::UpperCase(titel).find("OFENIX");
        if (p != std::string::npos)
            titel.replace(p, 6, "[@F+][@K+][@SARIAL]" + titel.substr(p, 6) + "[@N] " + ProgrammVersionText);
        return titel;
    };
    std::string roh = CommonServices().ProgrammTitel();
    std::string titel = titelText(roh);
    // The designation as the window caption shows it: the record keeps its copy only from the
    // last save, so a project named since (or never saved) would print without its name.
    std::string marke = UserCfg.ProDateiBezIdProBez.Wert == Ja ? rtl::Trim(ProjektBez.Text)
                                                               : rtl::Trim(ProjektDatei.Text);
    std::string etikett = marke.empty()
                              ? std::string()
                              : Eintrag(UserCfg.ProDateiBezIdProBez.Wert == Ja ? 1616 : 473) + " " + marke;
    const int platz = seiteX - d.LinksX - f_MmZuPunkteX(2, 2);
    std::string links = f_Verkette({titel, " - ", etikett});
    const auto kuerzen = [](std::string& text) {
        if (text.size() <= 5) {
            text.clear();
        } else {
            text.resize(text.size() - 5);
            text += "...";
        }
    };
    // The label gives way until the line fits; when even its shortest form does not, it goes,
    // and then the title.
    while (!links.empty() && f_MarkupBreite("[@N]" + links) >= platz) {
        if (!etikett.empty()) {
            kuerzen(etikett);
        } else {
            kuerzen(roh);
            titel = roh.empty() ? std::string() : titelText(roh);
        }
        links = f_Verkette({titel, " - ", etikett});
    }
    P_AusgabeZeile(y, "[@N]" + links, false, false);
    FussLaeuft = false;
}

int f_ZeilenAnfangX() {
    return f_AusgabeSeitenweise() ? DruCtrl.LinksX : 0;
}

bool f_ZeilenUmbruchErlaubt() {
    return !FussLaeuft;
}

// ---- option queries -----------------------------------------------------------------------

bool f_AusdruckHauptteileAktiv() {
    const TUserCfg& u = UserCfg;
    return (u.DruDIN.Wert == Ja || u.DruVBR.Wert == Ja || u.DruRUB.Wert == Ja || u.DruObT.Wert == Ja) &&
           u.AusdruckArt.Nr != 8;
}

bool f_AusdruckBemerkungAktiv() {
    return UserCfg.DruBem.Wert == Ja && f_TextNichtLeer(AusgabeDienste().BemerkungsText()) &&
           UserCfg.AusdruckArt.Nr != 8;
}

bool f_AnhangErsterAktiv() {
    return UserCfg.DruAnhang[0].Wert == Ja;
}

bool f_AnhangWeitereAktiv() {
    for (int i = 1; i <= 9; ++i)
        if (UserCfg.DruAnhang[i].Wert == Ja) return true;
    return false;
}

bool f_FaxDruckerTobit() {
    const std::string name = rtl::UpperCase(f_DruckerDaten().Typ.Text);
    return name.find("TOBIT") != std::string::npos && name.find("FAX") != std::string::npos;
}

bool f_FaxDruckerActive() {
    const std::string name = rtl::UpperCase(f_DruckerDaten().Typ.Text);
    return name.find("ACTIVE") != std::string::npos && name.find("FAX") != std::string::npos;
}

void P_AusgabeDiensteInstallieren() {
    TFormDienste& f = FormDienste();
    f.DruckSeite = [] { return DruCtrl.SeiteNr; };
    f.DruckerDruckt = [] { return Printer()->Printing(); };
    f.DruckAbbrechen = [] {
        if (Printer()->Printing()) Printer()->Abort();
    };
    f.DruckPunkteProZoll = [](bool senkrecht) { return senkrecht ? DruCtrl.PunkteProZollY : DruCtrl.PunkteProZollX; };
    f.DruckGrafikLeinwand = [] { return f_DruckGrafikAktiv() ? DruCtrl.Canvas : nullptr; };
    f.DruckZeile = [](int& y, const std::string& zeile) { P_AusgabeZeile(y, zeile); };
}

} // namespace ofenix

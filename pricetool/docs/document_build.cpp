/*
 * Fills a document template by replacing markers such as {_A1} or {_Ti} through one shared
 * selection. The replacing primitives search from the start of the document and leave the
 * selection where the text was changed; the build steps type, paste or insert from there, so the
 * order of the calls decides where a text lands. Kopf fills the letterhead, recipient, title,
 * remark, cross-section and sketch, while BriefSchnitt and ErgebnisSchnitt cut away the lines from
 * {_AB} on. The values come from the TDokumentAngaben given to the constructor.
 */
#include "pricetool/docs/document_build.h"

#include "pricetool/docs/plain_printout.h"
#include "pricetool/docs/tender_export.h"

#include "platform/office/word.h"
#include "platform/rtf/selection.h"
#include "platform/rtf/text.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"

#include <algorithm>

namespace tarifo {

namespace {

constexpr const char* kZeile = "\r\n";

// The lines of a text file, each followed by CR LF; empty when the file is missing.
std::string DateiZeilen(const std::string& datei) {
    const std::string pfad = rtl::ResolvePath(datei);
    if (!rtl::FileExists(pfad)) return {};
    std::string text;
    for (const std::string& zeile : TextdateiLesen(pfad))
        text += zeile + kZeile;
    return text;
}

} // namespace

// Keeps references to all three arguments, so they must outlive the object. The sections to leave
// out are worked out once here, and Dabei answers from that list for the whole build.
TDokumentBau::TDokumentBau(rtf::Selection& selection, const TDokumentAngaben& angaben,
                           const TDokumentRueckfragen& rueckfragen)
    : sel_(selection), a_(angaben), r_(rueckfragen) {
    WarengruppenLeeren(gruppen_);
    for (int n = 1; n <= kAbschnittAnzahl; ++n)
        if (a_.Projekt.Benutzt(n) && !BekanntesSystem(a_.Projekt, n)) ohneSystem_.push_back(n);
}

bool TDokumentBau::Dabei(int n) const {
    return a_.Projekt.Benutzt(n) && std::find(ohneSystem_.begin(), ohneSystem_.end(), n) == ohneSystem_.end();
}

// ---- primitives ------------------------------------------------------------------------

void TDokumentBau::ErstesErsetzen(std::string_view platzhalter, const std::string& text) {
    sel_.HomeKey();
    sel_.ReplaceOne(platzhalter, rtf::FromAnsi(text));
}

void TDokumentBau::AllesErsetzen(std::string_view platzhalter, const std::string& text) {
    sel_.HomeKey();
    sel_.ReplaceAll(platzhalter, rtf::FromAnsi(text));
}

bool TDokumentBau::Suchen(std::string_view platzhalter) {
    sel_.HomeKey();
    return sel_.Find(platzhalter);
}

void TDokumentBau::Rechts(int n) {
    for (int i = 0; i < n; ++i)
        sel_.MoveRightCell();
}

void TDokumentBau::Links(int n) {
    for (int i = 0; i < n; ++i)
        sel_.MoveLeftCell();
}

void TDokumentBau::Runter(int zeilen, bool erweitern) {
    sel_.MoveDown(zeilen, erweitern);
}

void TDokumentBau::Tippen(const std::string& text) {
    sel_.TypeText(rtf::FromAnsi(text));
}

void TDokumentBau::Absatz() {
    sel_.TypeParagraph();
}

void TDokumentBau::Ausschneiden() {
    sel_.Cut();
}

void TDokumentBau::Kopieren() {
    sel_.Copy();
}

void TDokumentBau::Einfuegen() {
    sel_.Paste();
}

void TDokumentBau::ZeileLoeschen() {
    sel_.DeleteRows();
}

// ---- shared values ---------------------------------------------------------------------

std::string TDokumentBau::ProjektName() const {
    return rtl::ChangeFileExt(rtl::ExtractFileName(a_.Projekt.ProjektDatei), "");
}

// ---- letterhead, addresses and inserted texts -----------------------------------------

void TDokumentBau::Kopf(bool angebotsform) {
    const TAbschnittSatz& kopf = Kopfsatz();
    const int art = a_.DruckArt;

    // Own letterhead paper: the printed letterhead stays blank.
    if (a_.Briefkopf)
        for (const char* p : {"{_A1}", "{_A2}", "{_A3}", "{_A4}", "{_A5}", "{_A6}", "{_A7}", "{_Logo}", "{_A8}"})
            ErstesErsetzen(p, "");
    // With own letterhead paper the first occurrence of each marker is already gone, so these
    // values only reach further occurrences.
    const std::pair<const char*, const std::string*> absender[] = {
        {"{_A1}", &a_.Name1},   {"{_A2}", &a_.Name2},   {"{_A3}", &a_.Strasse}, {"{_A4}", &a_.Ort},
        {"{_A5}", &a_.Telefon}, {"{_A6}", &a_.Telefax}, {"{_A7}", &a_.Mobil}};
    for (const auto& [p, wert] : absender)
        AllesErsetzen(p, *wert);
    ErstesErsetzen("{_A8}", a_.Name2.empty() ? a_.Name1 + " - " + a_.Strasse + " - " + a_.Ort
                                             : a_.Name1 + "\r" + a_.Name2 + " - " + a_.Strasse + " - " + a_.Ort);
    AllesErsetzen("{_A9}", a_.Name1);
    AllesErsetzen("{_A10}", a_.Name2);
    LogoEinfuegen();

    // The recipient: the manufacturer for an order, else the customer.
    std::array<std::string, 8> k;
    // An empty value stays empty, so that no label such as "Telefon" stands alone.
    const auto mit = [](const char* vor, const std::string& wert) { return wert.empty() ? wert : vor + wert; };
    if (art == kDruckBestellung) {
        k = {a_.Hersteller.Name,
             "Vertrieb Schornsteinsysteme",
             "Am Werkhof 5",
             "D-00000 Talbruck",
             "Telefon " + a_.Hersteller.Telefon,
             "Telefax " + a_.Hersteller.Telefax,
             "",
             ""};
    } else {
        k = {kopf.Zeilen[4],
             kopf.Zeilen[5],
             kopf.Zeilen[6],
             kopf.Zeilen[7],
             mit("Telefon ", kopf.Zeilen[8]),
             mit("Telefax ", kopf.Zeilen[9]),
             angebotsform ? mit("Mobil ", kopf.Zeilen[14]) : kopf.Zeilen[14],
             angebotsform ? mit("E-mail ", kopf.Zeilen[2]) : kopf.Zeilen[2]};
    }
    for (std::size_t i = 0; i < k.size(); ++i)
        AllesErsetzen("{_K" + std::to_string(i + 1) + "}", k[i]);

    // Dates and title.
    const std::string titel = DokumentTitel(a_);
    if (art == kDruckRechnung) {
        AllesErsetzen("{_Datum}", rtl::DateToStr(a_.Heute));
        ErstesErsetzen("{_Ti}", titel + " zahlbar  bis zum " + rtl::FormatDateTime("dd. mm. yyyy", a_.Zahlungsziel));
    } else {
        AllesErsetzen("{_Datum}", rtl::FormatDateTime("d. mmmm yyyy", a_.Heute));
        if (art == kDruckAuftrag) {
            // The date is stored as ddmmyyyy with a closing mark. Padding to eight characters
            // keeps substr from throwing on a short or empty text, and the cuts at 0, 2 and 4 give
            // dd.mm.yyyy.
            const std::string m = (kopf.Montagetermin + std::string(8, ' ')).substr(0, 8);
            ErstesErsetzen("{_Ti}", titel + " Montage-/Liefertermin : " + rtl::TrimRight(m.substr(0, 2) + "." +
                                                                                       m.substr(2, 2) + "." + m.substr(4, 4)));
        }
        if (art == kDruckGutschrift) ErstesErsetzen("{_Ti}", titel + " Nr. ");
        // The branches above have already used the title's marker for orders and credit notes, so
        // this is the plain title of the other kinds.
        ErstesErsetzen("{_Ti}", titel);
    }

    // Customer number.
    const std::string& kundennr = kopf.Zeilen[15];
    if (kundennr.empty())
        AllesErsetzen("{_Knr}", "");
    else
        AllesErsetzen("{_Knr}", a_.Adm == "1" ? a_.BeschriftungKundennr + " " + kundennr : kundennr);

    // The project's text lines (the offers show lines 1 and 2 in their title).
    std::string block;
    // The order is addressed to the manufacturer, so with this setting the customer's address and
    // numbers go into the text block instead.
    if (art == kDruckBestellung && a_.VaroIntern) {
        block += kopf.Zeilen[4] + "\r";
        if (!kopf.Zeilen[5].empty()) block += kopf.Zeilen[5] + "\r";
        block += kopf.Zeilen[6] + "\r" + kopf.Zeilen[7] + "\r\r";
        if (!kopf.Zeilen[8].empty()) block += "Telefon " + kopf.Zeilen[8] + "\r";
        if (!kopf.Zeilen[9].empty()) block += "Telefax " + kopf.Zeilen[9];
        block += "\r\r";
    }
    for (int z = angebotsform ? 12 : 10; z <= 13; ++z)
        if (!kopf.Zeilen[z].empty()) block += kopf.Zeilen[z] + "\r";
    ErstesErsetzen("{_L1}", block);
    if (art == kDruckLV) {
        // A missing file ends the build with its error.
        const std::string liefer = Lieferbedingungen(a_.Projekt.ProgrammOrdner);
        if (!liefer.empty()) {
            // The two lines down count from {_L1}, where the replacement above left the selection,
            // so nothing that moves the selection may come in between.
            Runter(2, false);
            Tippen(liefer + kZeile);
        }
    }

    // The remark of the project's remark file.
    const std::string bemerkung = DateiZeilen(a_.ProjektOrdner + "BM-" + ProjektName() + ".txt");
    // Replacing the marker by nothing leaves the collapsed selection in its place, and the remark
    // is typed there. The cross-section document loses the marker but gets no remark.
    ErstesErsetzen("{_BM}", "");
    if (art != kDruckQuerschnitt) Tippen(bemerkung);

    ErstesErsetzen("{_QB}", "");
    // Must follow the clearing of {_QB} directly, as the new page is typed at the selection.
    if (a_.QBEinfuegen) QuerschnittAnhaengen();

    ErstesErsetzen("{_SK}", "");
    const std::string skizze = rtl::ResolvePath(a_.ProjektOrdner + "SK-" + ProjektName() + ".bmp");
    if (a_.Skizzendruck && rtl::FileExists(skizze)) office::AddPicture(sel_, skizze);
}

void TDokumentBau::LogoEinfuegen() {
    ErstesErsetzen("{_Logo}", "");
    // No logo is wanted in these two cases, so no warning is given either.
    if (a_.Briefkopf || a_.Logo == "0") return;
    std::string name;
    if (a_.Logo == "1") name = "myLogo.bmp";
    else if (a_.Logo == "2") name = "varoLogo.bmp";
    else if (a_.Logo == "3") name = "chimney.bmp";
    else if (a_.Logo == "4" && a_.ZweiterHersteller) name = "TessaraLogo.bmp";
    if (a_.Lumetra) name = "Lumetra.bmp";
    const std::string datei = rtl::ResolvePath(a_.Projekt.ProgrammOrdner + name);
    if (!name.empty() && rtl::FileExists(datei) && office::AddPicture(sel_, datei)) return;
    // Reached when the setting gives no file name, the file does not exist or the picture could
    // not be inserted. Without a callback the logo is left out silently.
    if (r_.Warnung) r_.Warnung(a_.MeldungLogoFehlt);
}

namespace {

// Ofenix's result of the project: its name with ".rtf" in Ofenix's project folder.
std::string ErgebnisDatei(const TDokumentAngaben& a) {
    return rtl::ResolvePath(a.ProjektPfadMivo + rtl::ChangeFileExt(rtl::ExtractFileName(a.Projekt.ProjektDatei), ".rtf"));
}

} // namespace

// The literals are split after \xFC where a "b" follows, because the compiler would otherwise read
// that letter as a further digit of the hex escape.
void TDokumentBau::Ergebnistext() {
    Tippen(std::string(kZeile) + kZeile +
           (a_.NormErfuellt ? "Die Bedingungen nach Norm sind alle erf\xFCllt"
                            : "Die Bedingungen nach Norm sind nicht erf\xFCllt") +
           kZeile + kZeile +
           "Die Berechnung wurde nach Angaben des Auftraggebers durchgef\xFChrt.Es wird keine Haftung\r\n"
           "f\xFCr fehlende und / oder vorenthaltene Angaben \xFC"
           "bernommen. Da keine gegenteiligen Angaben\r\n"
           "vorliegen, sind wir davon ausgegangen, das sich die Schornsteinm\xFCndung im freien Wind\r\n"
           "befindet (40 cm \xFC"
           "ber First bzw. 1 m \xFC"
           "ber Flachdach / keine angrenzenden Hindernisse).\r\n\r\n");
}

void TDokumentBau::QuerschnittAnhaengen() {
    const std::string ergebnis = ErgebnisDatei(a_);
    if (!rtl::FileExists(ergebnis)) return;
    // A page of its own under the repeated letterhead.
    Tippen("\f{_QB}");
    // The new marker typed above is the way back: the selection goes to the first line, is
    // extended twelve lines down for the copy, and returns by searching {_QB}. Kopf has filled the
    // letterhead before this point, so the copy carries the finished names and not the markers.
    sel_.GoToLine(1);
    Runter(12, true);
    Kopieren();
    ErstesErsetzen("{_QB}", "");
    Einfuegen();
    sel_.SetFontName("Arial");
    sel_.SetFontSize(14);
    sel_.ToggleBold();
    Tippen("Querschnittsberechnung");
    // Bold is a toggle, so this second call ends it after the heading; without it the text below
    // would be bold too.
    sel_.ToggleBold();
    sel_.SetFontSize(10);
    Ergebnistext();
    office::InsertFile(sel_, ergebnis);
}

void TDokumentBau::BriefSchnitt() {
    AllesErsetzen("{_BM}", "");
    AllesErsetzen("{_QB}", "");
    if (!Suchen("{_AB}")) return;
    Runter(18, true);
    Ausschneiden();
}

void TDokumentBau::ErgebnisSchnitt() {
    // The cut leaves the selection where the section block stood, and the result goes in there.
    // Without a stored result file neither the standard text nor the result is added.
    if (Suchen("{_AB}")) {
        Runter(25, true);
        Ausschneiden();
    }
    const std::string ergebnis = ErgebnisDatei(a_);
    if (!rtl::FileExists(ergebnis)) return;
    Ergebnistext();
    office::InsertFile(sel_, ergebnis);
}

} // namespace tarifo

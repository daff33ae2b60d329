/*
 * Turns a gathered bill of quantities into the text of a GAEB 90 or GAEB 2000 file and writes it
 * to disk. Both builders set the head data first, then open one group per section and add its
 * positions in the order of the list. The two forms differ in their writer class, in how a
 * quantity is formatted and in whether the description of the whole bill is included.
 */
#include "pricetool/docs/tender.h"

#include "pricetool/docs/gaeb2000.h"
#include "pricetool/docs/gaeb90.h"

#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"

namespace tarifo {

// 12.5 is trimmed to "12,500", six characters, so two zeros go in front: "0012,500". -2.5 becomes
// "-002,500", with the sign moved before the zeros and the width still 8.
std::string Gaeb90Menge(double menge) {
    const std::string text = rtl::Trim(rtl::Format("%8.3f", {menge}));
    // Nine characters or more: padded past twelve, which the writer marks as too long.
    const std::string nullen = text.size() <= 8 ? std::string(8 - text.size(), '0') : std::string(8, '0');
    // A minus sign stays in front of the zeros, where a reader of the number looks for it.
    if (text.size() <= 8 && text[0] == '-') return "-" + nullen + text.substr(1);
    return nullen + text;
}

std::string Gaeb2000Menge(double menge) {
    return rtl::Format("%8.3f", {menge});
}

std::string Gaeb90Text(const TLeistungsverzeichnis& lv) {
    TGAEB90 gaeb;
    gaeb.SetLVName(lv.Name);
    gaeb.SetLVBezeichnung(lv.Bezeichnung);
    gaeb.SetLVDatum(lv.Datum);
    gaeb.OZMaske = "1122PPPPI90";
    for (const TLVBereich& b : lv.Bereiche) {
        gaeb.NeueGruppe();
        // Fetched anew after each NeueGruppe, so the texts and positions below go to the group
        // just opened.
        TGAEB90LVGruppe& g = gaeb.AktuelleGruppe();
        g.SetOZ(b.OZ);
        g.SetBezeichnung(b.Bezeichnung);
        g.SetBemerkung1(b.Text1);
        g.SetBemerkung2(b.Text2);
        for (const TLVPosition& p : b.Positionen)
            g.PositionHinzufuegen(p.OZ, Gaeb90Menge(p.Menge), p.Einheit, p.Kurztext, p.Langtext);
    }
    return gaeb.Text();
}

std::string Gaeb2000Text(const TLeistungsverzeichnis& lv) {
    TGAEB gaeb;
    gaeb.SetLVName(lv.Name);
    gaeb.SetLVBezeichnung(lv.Bezeichnung);
    gaeb.SetLVDatum(lv.Datum);
    gaeb.SetKurzLang("1");
    gaeb.SetTyp1("LVStufe");
    gaeb.SetLaenge1("2");
    gaeb.SetTyp2("Position");
    gaeb.SetLaenge2("2");
    // The description of the whole bill goes in here; Gaeb90Text leaves it out.
    gaeb.SetHinweis("", lv.Beschreibung);
    for (const TLVBereich& b : lv.Bereiche) {
        gaeb.NeuerBereich();
        TGAEBLVBereich& g = gaeb.AktuellerBereich();
        g.SetOZ(b.OZ);
        g.SetBezeichnung(b.Bezeichnung);
        g.SetHinweis1("", b.Text1);
        g.SetHinweis2("", b.Text2);
        for (const TLVPosition& p : b.Positionen)
            g.PositionHinzufuegen(p.OZ, Gaeb2000Menge(p.Menge), p.Einheit, p.Kurztext, p.Langtext);
    }
    return gaeb.Text();
}

std::string GaebDateiName(const std::string& projektDatei, bool gaeb90) {
    return rtl::ChangeFileExt(rtl::ExtractFileName(rtl::NativePath(projektDatei)), gaeb90 ? ".d81" : ".p81");
}

// The result of the write is passed on, so the caller has to check it to learn of a failure.
bool GaebDateiSchreiben(const std::string& pfad, const std::string& text) {
    return rtl::SafeWriteFile(rtl::ResolvePath(pfad), text + "\r\n");
}

} // namespace tarifo

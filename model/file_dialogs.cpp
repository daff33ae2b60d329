/*
 * Turns a one-character file kind into a ready open or save dialog. Zeile supplies the fixed part
 * (captions, extension, filter, starting folder), and f_DateiArtGruppe picks the slot of
 * UserCfg.LastDialog whose folder and name are used when present. P_DateiDialogVorbereiten merges
 * both into a TDateiDialog, which f_DateiDialogZeigen passes to the installed file service. The
 * chosen name is only returned: nothing here stores it in UserCfg or GewaehlteDatei.
 */
#include "model/file_dialogs.h"

#include "common/common_services.h"
#include "common/folders.h"
#include "common/text_assembly.h"
#include "common/text_cleaning.h"
#include "model/component_descriptions.h"
#include "model/file_services.h"
#include "model/model_services.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/user_config.h"
#include "model/value_texts.h"

#include <string_view>

namespace ofenix {

std::string GewaehlteDatei;

namespace {

// Text-table entries of a kind's dialogs and the data sub-folder it starts in; 0 for none.
struct TDialogZeile {
    int TitelOeffnen;
    int TitelSpeichern;
    std::string_view Endung;
    int FilterName;
    int Ordner; // -1: the user's own sub-folder
};

// This table and f_DateiArtGruppe are separate: 'K' and 'L' have a row here but group 0, while 'H'
// and 'I' have a group but fall to the empty row. A new kind needs an entry in both to get
// captions as well as a remembered folder.
TDialogZeile Zeile(char art) {
    switch (art) {
    case '&':
    case DateiArtProjektSpeichern:
        return {1621, 1622, "ofp", 1620, 531};
    case ')':
        return {1174, 1174, "ofp", 1620, -1};
    case '6':
    case '7':
        return {2224, 2227, "ofw", 2225, 536};
    case '8':
    case '9':
        return {2113, 2116, "ofv", 2114, 535};
    case ':':
    case ';':
        return {1816, 1819, "ofs", 1817, 532};
    case '<':
    case '=':
        return {1779, 1780, "ofx", 1778, 533};
    case '>':
    case '?':
        return {1458, 1460, "txt", 1456, 530};
    case DateiArtRichText1:
    case 'A':
    case 'B':
    case 'C':
    case 'K':
    case 'L':
        return {2008, 2013, "rtf", 2012, 534};
    case 'D':
    case 'E':
        return {756, 759, "rtf", 2012, 529};
    case 'F':
        return {752, 0, "rtf", 2012, 529};
    case 'G':
        return {761, 0, "bmp", 415, 529};
    case 'J':
        return {194, 0, "rtf", 2012, 534};
    default:
        return {0, 0, {}, 0, 0};
    }
}

// An entry of 0 yields an empty string without a table lookup, so a kind with no save caption,
// such as 'F', gets an empty title.
std::string Text(int eintrag) {
    return eintrag > 0 ? CommonServices().TextEinzahl(eintrag) : std::string();
}

// The name a save dialog proposes for the product of an appliance or flue section.
std::string ProduktName(char art) {
    // Only '7' reads the current appliance; other kinds read the current section. Appliances count
    // from 1 but sections from 0, and an index out of range gives an empty name.
    const TEDaten& p = *EDaten;
    if (art == '7') {
        if (AktWerz < 1 || AktWerz > 30) return {};
        const TWerzE& w = p.WerzE[AktWerz];
        const std::string bereich = f_WaermeerzeugerBereichText(AktWerz);
        return f_Verkette({w.KategorieVorwahl.Text, " ", w.Hersteller.Text, " ", w.Typ.Text, " ", bereich});
    }
    if (AktAbs < 0 || AktAbs > 95) return {};
    const TAKManE& a = p.AKManE[AktAbs];
    const std::string querschnitt =
        f_AbschnittQuerschnittText(0, ModelServices().AbgasQuerschnittNr(AktAbs), AktAbs);
    return f_Verkette({a.Kategorie.Text, " ", a.Hersteller.Text, " ", a.Typ.Text, " ", querschnitt});
}

} // namespace

// Kinds with the same number share one remembered folder and name: '6' and '7' both give 6, so
// saving an appliance starts in the folder remembered for opening one.
int f_DateiArtGruppe(char art) {
    switch (art) {
    case '&':
    case DateiArtProjektSpeichern:
        return 1;
    case '>':
    case '?':
        return 3;
    case DateiArtRichText1:
    case 'A':
    case 'B':
    case 'C':
        return 4;
    case 'D':
    case 'E':
    case 'F':
        return 5;
    case '6':
    case '7':
        return 6;
    case '8':
    case '9':
        return 7;
    case ':':
    case ';':
        return 8;
    case '<':
    case '=':
        return 9;
    case 'G':
        return 10;
    case 'H':
    case 'I':
    case 'J':
        return 11;
    default:
        return 0;
    }
}

void P_DateiDialogVorbereiten(TDateiDialog& dialog, char art) {
    const bool speichern = dialog.Art == TDialogArt::Speichern;
    const TDialogZeile z = Zeile(art);
    const int gruppe = f_DateiArtGruppe(art);

    std::string ordner;
    if (z.Ordner < 0)
        ordner = f_NutzerDateiPfad("");
    else if (z.Ordner > 0)
        ordner = f_DatenDateiPfad(Text(z.Ordner));

    // Must run before the remembered values are read below, because the product name reaches the
    // dialog through the configuration. It replaces the group's remembered name, even with an
    // empty one when the current index is out of range.
    if (speichern && (art == '7' || art == '9' || art == ';'))
        UserCfg.LastDialog[gruppe].FileName.Text = ProduktName(art);

    dialog.Titel = Text(speichern ? z.TitelSpeichern : z.TitelOeffnen);
    dialog.DefaultExt = std::string(z.Endung);
    dialog.Filter.clear();
    if (!z.Endung.empty()) {
        const std::string endung(z.Endung);
        // Kind '7' gives the text of entry 2225 followed by " (*.ofw)|*.ofw". For '&' the pattern
        // grows to "*.ofp;*.oxp" while the visible label still names only ofp.
        dialog.Filter = Text(z.FilterName) + " (*." + endung + ")|*." + endung;
        if (art == '&') dialog.Filter += ";*.oxp";
    }
    dialog.FilterIndex = 1;

    if (gruppe > 0) {
        const TLastDialog& letzter = UserCfg.LastDialog[gruppe];
        dialog.InitialDir = letzter.InitialDir.Text.empty() ? ordner : letzter.InitialDir.Text;
        dialog.FileName = letzter.FileName.Text;
    } else {
        dialog.InitialDir = ordner;
        dialog.FileName.clear();
    }

    if (speichern) {
        // A project save drops the remembered name. A label equal to entry 1429 proposes nothing;
        // otherwise setting 2 proposes the label and other values propose ProjektDatei.
        if (art == DateiArtProjektSpeichern) {
            if (ProjektBez.Text == Text(1429))
                dialog.FileName.clear();
            else
                dialog.FileName = UserCfg.ProDateiBezIdProBez.Wert == 2 ? ProjektBez.Text : ProjektDatei.Text;
        }
        // A remembered name is a whole path: only its last part is a name. A product name
        // has no folder, so a "/" in it is cleaned away.
        dialog.FileName = dialog.FileName.starts_with('/') ? f_PfadNameBereinigt(dialog.FileName)
                                                           : f_DateinameBereinigt(dialog.FileName, false);
    }

    dialog.UeberschreibenFragen = true;
    dialog.LeseschutzVerbergen = true;
    dialog.OrdnerBeibehalten = true;
    dialog.PfadMussExistieren = true;
    dialog.DateiMussExistieren = !speichern;
    dialog.Groessenaenderbar = true;

    // Comes last so that it tests the final name, whether remembered, built or cleaned, and for
    // open dialogs too: the folder index file is not offered as a project.
    if (DateiServices().IstProjektIndexDatei(dialog.FileName)) dialog.FileName.clear();
}

std::string f_DateiDialogZeigen(TDialogArt dialogArt, char art) {
    TDateiDialog dialog;
    // Set before the preparation, which reads it to choose the caption, the proposed name and
    // whether the file must exist.
    dialog.Art = dialogArt;
    P_DateiDialogVorbereiten(dialog, art);
    return DateiServices().DateiDialogZeigen(dialog);
}

} // namespace ofenix

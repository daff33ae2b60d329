// What the shared windows (help, text editor, date picker, start window) need of parts that
// are not written yet: the help texts and the mail and web hand-off of the application
// shell, the value field's numbers and its commit, the printer checks, the detail lists of
// the output and the printing of a rich text through the context menu. Those parts install
// the real ones; the defaults serve a program without them and the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace rtl {
class TStringList;
}
namespace vcl {
class TComponent;
class TForm;
class TRichEdit;
} // namespace vcl

namespace ofenix {

class TMV;
struct TAuswahl;

struct TFensterDienste {
    // The help window with help text n under a title (`P_HilfeZeigen`); `knopf` when a help
    // button asked rather than F1. Default: the shell's help service without a text.
    std::function<void(int hilfeNr, const std::string& titel, bool knopf)> HilfeZeigen;
    // The mail program with a "mailto:" link to the address (`f_MailProgrammOeffnen`) and
    // the browser with a web address (`f_WebseiteOeffnen`); true when it was started.
    // Defaults: false, nothing started.
    std::function<bool(vcl::TForm* form, const std::string& adresse)> MailProgrammOeffnen;
    std::function<bool(vcl::TForm* form, const std::string& adresse)> WebseiteOeffnen;

    // The value field: the first of a field's ten numbers `Werte` (its help number). Default:
    // 0.
    std::function<std::int32_t(TMV* feld)> FeldWert1;
    // The value field takes a date text picked for it as the user's input and commits it
    // to its bound selection value. Default: the value's text becomes the date; a different
    // text marks the project changed.
    std::function<void(TMV* feld, TAuswahl& wert, const std::string& text)> DatumUebernehmen;

    // The output: the configured printer is installed (`f_DruckerPruefen`, with a message
    // when asked), the print dialog was confirmed (`f_DruckDialog`), and list n of the
    // detailed calculation values (nullptr when there is none). Defaults: no printer, no
    // dialog, no lists.
    std::function<bool(bool melden)> DruckerPruefen;
    std::function<bool()> DruckDialog;
    std::function<const rtl::TStringList*(int liste)> DetailListe;
    // The context menu prints a rich text (`P_TextDrucken`); true when it was printed.
    // Default: false.
    std::function<bool(vcl::TRichEdit& text)> TextDrucken;
    // The data of one project element as the calculation printout writes it, as an output job
    // titled by text-table entry 322 to target `ziel` (2 printer, 3 clipboard): `art` 'W' heat
    // generator record, 'A' flue section index, 'K' node record `satz`. True when the job
    // ended with its output delivered. Default: false.
    std::function<bool(int ziel, char art, int satz)> ElementDatenAusgeben;
    // The five lines of project address `adresse` (1..4) as an output job titled by
    // text-table entry 133 to target `ziel` (2 printer, 3 clipboard, where it goes as
    // formatted text). True when the job ended with its output delivered. Default: false.
    std::function<bool(int ziel, int adresse)> AdresseAusgeben;
    // Takes an address over from an outside program into project address `adresse`: kind 7
    // the exchange address file of the outside offer program, kind 8 the outside quotation
    // program; true when an address changed. Default: false, as no outside program is known.
    std::function<bool(int art, int adresse)> AdresseAusProgramm;
    // The context menu prints the lines of a memo, titled by its first line. Default: false.
    std::function<bool(const std::string& text)> MemoDrucken;
    // The schematic: the pool kind and element number of an element picture the context
    // menu opened on; false for any other control. Default: false.
    std::function<bool(vcl::TComponent* c, std::uint8_t& art, std::int32_t& nr)> ElementBild;
    // The input pages: heat generator n swaps its data with its neighbour on the swap page.
    // Default: nothing.
    std::function<void(int n)> WerzTauschen;

    // The shell: the start picture of the customer edition (a file of the program folder)
    // and the tops of the start window's first and second text lines. Defaults: those of
    // the standard edition.
    std::function<std::string()> StartBildDatei;
    std::function<int()> StartBildTextLinks;
    std::function<int()> StartBildTextOben;
};

// The installed services; replace members to install real ones.
TFensterDienste& FensterDienste();
// Puts the defaults back.
void P_FensterDiensteStandard();

} // namespace ofenix

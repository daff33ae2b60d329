/*
 * Turns the outcome of a single input check into a line of the check list, or in automatic mode
 * into a mere count with the text of the first error. The three field functions read the field
 * kind from their record and pass everything on to P_PruefMeldung, which does the work. List,
 * counters and first error build up from call to call and nothing here clears them, so a check
 * pass has to begin with them emptied.
 */
#include "calc/check_messages.h"

#include "calc/calc_services.h"
#include "calc/calc_state.h"
#include "common/messages.h"
#include "common/program_state.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "model/value_texts.h"
#include "platform/rtl/strings.h"

#include <cstdint>
#include <string>

namespace ofenix {

namespace {

std::string BildSchluessel(int klasse) {
    switch (klasse) {
    case 3:
        return "Aw_Fehler";
    case 2:
        return "Aw_Warnung";
    default:
        return "Aw_OK";
    }
}

// Only the first "%%" is a slot; an empty value removes it.
std::string MitWert(std::string text, std::string_view wert) {
    if (const std::size_t p = text.find("%%"); p != std::string::npos) text.replace(p, 2, wert);
    return text;
}

void Feld(std::string& zeile, std::string_view wert) {
    // A column is closed even when its value is empty, because readers can find a column only by
    // its position.
    zeile += wert;
    zeile += ';';
}

} // namespace

// Wert is untyped, so FeldArt must match it: with 'R' it has to point to a TRealWert. Otherwise
// only its address is used.
void P_PruefMeldung(int Code, char FeldArt, const void* Wert, bool BedingungErfuellt,
                    std::string_view Caption, int MeldungNr, std::string_view WertText,
                    std::string_view ZusatzText, std::uint8_t Seite, int Nr1, int Nr2, int Nr3,
                    std::string_view ErsatzText) {
    // In automatic mode only PruefFehlerCode gets through; other codes leave before any text is
    // built.
    if (AutomatikLaeuft && Code != PruefFehlerCode) return;
    std::string caption = f_TextEinzahl(Caption);
    const std::string zusatz = f_TextEinzahl(ZusatzText);
    if (BedingungErfuellt) return;

    std::string gezeigt(WertText);
    // A text given by the caller wins. Without one, only a real field can supply its own value
    // with unit; for other kinds the shown value stays empty.
    if (gezeigt.empty() && FeldArt == 'R' && Wert != nullptr)
        gezeigt = f_MesswertMitEinheit(*static_cast<const TRealWert*>(Wert));
    if (caption.empty()) caption = CalcServices().SeitenTitel(Seite);

    if (AutomatikLaeuft) {
        // Here the call counts as an error without looking at the class, and no list line is
        // written.
        ++PruefFehlerZahl;
        // 0 means no error so far, so later errors raise the count but leave the first number and
        // text alone.
        if (ErsterFehlerNr == 0) {
            ErsterFehlerNr = MeldungNr;
            ErsterFehlerText = f_Verkette({caption, " ", gezeigt});
        }
        return;
    }

    // The list reads its text columns as singular|plural texts: a "|" between two values
    // of the value text would cut the line off after the first value. The shown value
    // keeps the "|", which splits it into the explanation's parameters.
    std::string text = MitWert(f_MeldungsText(MeldungNr), rtl::StringReplace(std::string(WertText), "|", ", ",
                                                                             rtl::rfReplaceAll));
    // Steps in when the message number yields no text.
    if (text.empty()) text.assign(ErsatzText);

    // The integer division keeps the leading digit of a six-digit code: 300000 to 399999 give 3,
    // an error, and 200000 to 299999 give 2, a warning.
    const int klasse = Code / 100000;
    std::string zeile;
    zeile.reserve(160);
    // The line has 19 columns in fixed order; one inserted or left out shifts all that follow.
    Feld(zeile, std::to_string(Code));
    Feld(zeile, "");
    Feld(zeile, "00");
    Feld(zeile, BildSchluessel(klasse));
    Feld(zeile, "");
    Feld(zeile, "");
    Feld(zeile, caption + ":");
    Feld(zeile, text);
    Feld(zeile, "");
    Feld(zeile, zusatz);
    Feld(zeile, std::to_string(Seite));
    Feld(zeile, std::to_string(Nr1));
    Feld(zeile, std::to_string(Nr2));
    Feld(zeile, std::to_string(Nr3));
    // The page display finds the field again by the address of its value record.
    Feld(zeile, std::to_string(reinterpret_cast<std::uintptr_t>(Wert)));
    Feld(zeile, gezeigt);
    Feld(zeile, std::to_string(klasse));
    // The text numbered one above the message is its explanation. Widening before the addition
    // keeps the largest int from overflowing.
    Feld(zeile, std::to_string(static_cast<std::int64_t>(MeldungNr) + 1));
    Feld(zeile, ErsatzText);
    PruefMeldungen.Add(zeile);

    // Other classes are listed but counted nowhere.
    if (klasse == 2) {
        ++PruefWarnungZahl;
    } else if (klasse == 3) {
        ++PruefFehlerZahl;
        if (ErsterFehlerNr == 0) {
            ErsterFehlerNr = MeldungNr;
            ErsterFehlerText = caption + " " + text + " " + gezeigt + " - " +
                               f_MeldungsText(static_cast<std::int64_t>(MeldungNr) + 1);
        }
    }
}

void P_PruefRealFeld(int Code, bool BedingungErfuellt, std::string_view Caption, std::string_view ErsatzText,
                     int MeldungNr, std::string_view WertText, std::string_view ZusatzText,
                     std::uint8_t Seite, const TRealWert* Wert, int Nr1, int Nr2, int Nr3) {
    // A null record gives kind 0, so no value is read through the pointer. ErsatzText moves from
    // fourth place here to last there.
    P_PruefMeldung(Code, Wert != nullptr ? Wert->Art : char(0), Wert, BedingungErfuellt, Caption, MeldungNr,
                   WertText, ZusatzText, Seite, Nr1, Nr2, Nr3, ErsatzText);
}

void P_PruefAuswahlFeld(int Code, bool BedingungErfuellt, std::string_view Caption,
                        std::string_view ErsatzText, int MeldungNr, std::string_view WertText,
                        std::string_view ZusatzText, std::uint8_t Seite, const TAuswahl* Wert, int Nr1,
                        int Nr2, int Nr3) {
    // The record's Art must not be 'R', since P_PruefMeldung could then read this TAuswahl as a
    // TRealWert.
    P_PruefMeldung(Code, Wert != nullptr ? Wert->Art : char(0), Wert, BedingungErfuellt, Caption, MeldungNr,
                   WertText, ZusatzText, Seite, Nr1, Nr2, Nr3, ErsatzText);
}

void P_PruefWertFeld(int Code, bool BedingungErfuellt, std::string_view Caption, std::string_view ErsatzText,
                     int MeldungNr, std::string_view WertText, std::string_view ZusatzText,
                     std::uint8_t Seite, const TCheckWert* Wert, int Nr1, int Nr2, int Nr3) {
    P_PruefMeldung(Code, Wert != nullptr ? Wert->Art : char(0), Wert, BedingungErfuellt, Caption, MeldungNr,
                   WertText, ZusatzText, Seite, Nr1, Nr2, Nr3, ErsatzText);
}

} // namespace ofenix

// Numbered messages: the message list of the user's language, the prepared message with its
// parameters filled in, appending, and showing it through the message window.
#pragma once

#include "common/message_layout.h"
#include "platform/rtl/stringlist.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ofenix {

// Lines "number;speech list;text" in the user's language.
extern rtl::TStringList MeldungsListe;

// Kinds of a message (`Meldungsart`).
enum : std::int32_t {
    MeldungOK = 0,
    MeldungAchtung = 1,
    MeldungWarnung = 2,
    MeldungFehler = 3,
    MeldungWarten = 9,
    MeldungHersteller = 11,
};

struct TMeldRec {
    bool Modal;       // shown modally; the window's timer waits meanwhile
    bool Vorbereitet; // prepared and not yet shown
    bool Anhaengen;   // the next prepared text is appended; cleared by every prepare
    std::int32_t Art;
    std::string Titel;
    std::string Text;
    std::string Sprachliste;
    bool Antwort; // the left button (OK or yes) was pressed
    // Caption and text are in their shown form: prepared for display before the parameters
    // went in, so the user's data in them is not read as macros, line breaks or terms.
    bool Aufbereitet;
};
extern TMeldRec MeldRec;

using TParameter = std::span<const std::string_view>;

// A caption that is the user's data (a file or project name): shown as it stands, neither
// split at "|" nor read for terms and macros.
struct TDatenTitel {
    std::string_view Text;
};

void P_HoleMeldung(std::int64_t nr, std::string& text, std::string& sprachliste);
std::string f_MeldungsText(std::int64_t nr);

void P_MeldungVorbereiten(std::int32_t art, std::string_view titel, std::string_view text,
                          std::string_view sprachliste, TParameter parameter = {});
void P_MeldungNrVorbereiten(std::int32_t art, std::string_view titel, std::int32_t nr, TParameter parameter = {});
inline void P_MeldungNrVorbereiten(std::int32_t art, std::string_view titel, std::int32_t nr,
                                   std::initializer_list<std::string_view> parameter) {
    P_MeldungNrVorbereiten(art, titel, nr, TParameter(parameter.begin(), parameter.size()));
}
void P_MeldungNrVorbereiten(std::int32_t art, TDatenTitel titel, std::int32_t nr, TParameter parameter = {});
inline void P_MeldungNrVorbereiten(std::int32_t art, TDatenTitel titel, std::int32_t nr,
                                   std::initializer_list<std::string_view> parameter) {
    P_MeldungNrVorbereiten(art, titel, nr, TParameter(parameter.begin(), parameter.size()));
}

// knoepfe: 0 none, 1 OK, 2 yes and no. Returns the answer; false without any window while
// messages are off or nothing is prepared.
bool f_MeldungAnzeigen(bool modal, int knoepfe);
bool f_MeldungNrZeigen(std::int32_t art, std::string_view titel, std::int32_t nr,
                       std::initializer_list<std::string_view> parameter = {});
bool f_MeldungNrFrage(std::int32_t art, std::string_view titel, std::int32_t nr,
                      std::initializer_list<std::string_view> parameter = {});
bool f_MeldungTextZeigen(std::int32_t art, std::string_view titel, std::string_view text,
                         std::string_view sprachliste, std::initializer_list<std::string_view> parameter = {});
// Shows a prepared message with one OK button; the window's timer calls it.
bool f_ZeigeMeldungOK();
void P_MeldungZuruecksetzen();
// Prepares the warning for a rejected input from the field's check flags.
void P_EingabeFehlerMelden(std::int32_t pruefFlags);

// The window layout of the prepared message: pure, from the record and the window's sizes.
std::string f_MeldungsBild(std::int32_t art);
TMeldLayout f_MeldungsLayout(const TMeldRec& meldung, bool modal, int knoepfe, const TMeldFensterMasse& masse);

} // namespace ofenix

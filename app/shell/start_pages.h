// The start pages: page 15 after a start without a project, page 16 after a start with one,
// page 21 (new, open, last session) from the menu; the language flags, the user choice, and
// the start-page assistant that tells about versions, updates, seminars and the seasons.
#pragma once

#include "platform/rtl/datetime.h"

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// The assistant's message, cleared before each choice.
struct TAssistent {
    std::string Banner;
    std::string Bild;
    std::string Titel;
    std::string Text;
    std::string Button1Glyphe, Button1Text;
    int Button1Seite = 0, Button1Aktion = 0;
    std::string Button2Glyphe, Button2Text;
    int Button2Seite = 0, Button2Aktion = 0;
};
extern TAssistent Assistent;
// The assistant chooses at most once per run.
extern bool AssistentGezeigt;
// The user left a start page with a new or the opened project.
extern bool ProjektBegonnen;

void P_StartSeiteAufbauen(TzqForm* form);        // 15
void P_ProjektStartSeiteAufbauen(TzqForm* form); // 16
void P_NeuOeffnenSeiteAufbauen(TzqForm* form);   // 21
void P_StartSeitenRegistrieren();

void P_SprachFlaggen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte);
void P_NeuOeffnenButtons(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool ohneFrage);

void P_AssistentLeeren();
// Chooses the assistant's message for today and fills `Assistent`; 0 when none is due.
int f_AssistentMeldungWaehlen();
// The same for a given day (the registry values "LastRun" and "Seminar" are read and
// written as on that day).
int f_AssistentMeldungWaehlenAm(rtl::TDateTime heute);
void P_AssistentZeigen(TzqForm* form, std::int32_t zeile, std::int32_t spalte);
bool f_VeraltetHinweisFaellig(rtl::TDateTime heute);
// The whole part of the day's Julian date.
int f_TagesNummer(rtl::TDateTime tag);
int f_LetzterStart();
void P_LetzterStartSchreiben(int n);
// Language number 1..19 to its flag glyph and code; empty outside.
std::string f_FlaggenBild(int sprache);
std::string f_SprachKuerzel(int sprache);
// Whether the flag row offers the language.
bool f_FlaggeAngeboten(int sprache);

} // namespace ofenix

// Generating the price tables "read_<s>_<w>.dbf" of the systems from the master tables of
// the program folder: "0Artikel.dbf" (every article with its price) and "0SysArti.dbf"
// (which article belongs to which system code and width), with the list prices raised
// by a factor; and rebuilding the system and weight tables from them.
#pragma once

#include <functional>
#include <string>

#include "pricetool/main/system_tables.h"

namespace tarifo {

// Shows a plain message while the generation goes on.
using TMeldung = std::function<void(const std::string& text)>;

// The system number whose code this is (the highest one); 0 when no system has it.
int SystemMitCode(const TSystemTabelle& systeme, const std::string& code);

// "0Leer.dbf" copied over every price table of the systems of the code ("all": every
// system) whose width entry is not "X"; the tables are written into ziel (empty: ordner).
void PreisTabellenLeeren(const std::string& ordner, const TSystemTabelle& systeme, const std::string& code,
                         const std::string& ziel = {});

// The working and price tables of every width of the system of the code: the articles of
// "0SysArti.dbf" for that code and width in its order, each with the values of its first
// row of "0Artikel.dbf", the list price multiplied by the factor, no quantity. An article
// whose length, price or weight cannot be read is reported as "ArtID: " and its number
// and gets that value empty. A code no system has raises EInOutError. The master tables
// are read from ordner, the tables written into ziel (empty: ordner).
void SystemPreiseErzeugen(const std::string& ordner, const TSystemTabelle& systeme, const std::string& code,
                          double faktor, const TMeldung& meldung, const std::string& ziel = {});

// The system table anew from "0SysArti.dbf" (the codes of the systems, each system's
// distinct widths in table order, at most 19; "999" for the three lists), empty working
// tables for every width, and the weight table from "Gewicht.dbf" (at most 19 rows);
// both written as "Tabellen.dat" and "Gewicht.dat". A row with an empty width after one
// with a width is reported as "Fehler auf Such DN"; a code no system has ends the reading.
// Read from ordner, written into ziel (empty: ordner).
void SystemtabelleAufbauen(const std::string& ordner, TSystemTabelle& systeme, TGewichtTabelle& gewichte,
                           const TMeldung& meldung, const std::string& ziel = {});

// Asked before each step of a generation with the steps done and the steps in all;
// false stops it.
using TFortschritt = std::function<bool(int erledigt, int gesamt)>;

// The generation of the code ("all": every system with widths, the system and weight
// tables first) with the price tables of the code emptied before, as one piece: every
// table is written into a fresh folder beside the program folder and moved into the
// program folder only when all were written. Stopped by the progress or by an error,
// nothing in the program folder changes. False when stopped by the progress; an error
// is raised after the folder was removed.
bool PreiseGenerieren(const std::string& ordner, TSystemTabelle& systeme, TGewichtTabelle& gewichte,
                      const std::string& code, double faktor, const TMeldung& meldung,
                      const TFortschritt& fortschritt);

} // namespace tarifo

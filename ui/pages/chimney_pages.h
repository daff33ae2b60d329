// The chimney pages: the lists of construction and geometry records of the chimney sections
// (pages 96 and 105), the construction of a record with category, manufacturer, type,
// cross-sections, gap and designation (97), its classification (100) and the walls of its
// two cross-sections (101, 102); the heights and length of a geometry record (106), its
// fittings (107), the surroundings with the extension piece and the three ambient zones
// (112), the cladding (113) and the outlet fitting (111, 114).
//
// Chimney section r is construction record r and geometry record r (33 the extension piece
// above the roof); every section page sets `AktAbs` first from the element it is opened for.
#pragma once

#include <cstdint>
#include <string>

namespace ofenix {

class TzqForm;

// Begins a section page: its frame of `hoehe` rows with the value column 16 (`spalte`) and
// the navigation buttons reserved at the first row (`zeile`).
void P_SchornsteinSeiteBeginnen(TzqForm* form, std::int32_t hoehe, std::int32_t& spalte, std::int32_t& zeile);

// The record of the construction or geometry list that holds the element the page is opened
// for (`SeitenArg1`, else the one focused on the element list); `AktAbs` becomes it.
int f_SManAbsDerSeite();
int f_SGeoAbsDerSeite();

// Title of a section page: the extension piece or the vertical part of the elements, the
// branch of cross-section 1 or 2 when the section has two, and the plural of the text.
std::string P_AbschnittTitel(int Abs, int Querschnitt, const std::string& text, const std::string& elemente);
// Summary of a construction record (category, product, flue cross-section, designation) and
// of a geometry record (height, length, fittings), one part per line.
std::string P_SchornsteinSatzText(int r);
std::string P_SchornsteinGeoText(int r);

// Filter texts of the selection fields.
std::string f_SchornsteinKategorieFilter();
std::string f_SchornsteinTypFilter(std::int32_t code, int art);
std::string f_RingspaltFilter();
// The filter of the position at the building by the course of the chimney (I, A, F); the
// concept page has its own filter of that name for the course itself.
std::string f_HausKontaktFilter();

// Buttons of the pages.
void P_ProduktInfo();
void P_TypInfo();
void P_DetailsUmschalten();
void P_ZonenModusUmschalten();
void P_VerlZonenModusUmschalten();

// The block of cross-section k on page 97.
void P_SchornsteinQuerschnittBlock(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, int k, int Abs);

void P_SchornsteinBauartListe(TzqForm* form);
void P_SchornsteinBauartSeite(TzqForm* form);
void P_SchornsteinKlassSeite(TzqForm* form);
void P_SchornsteinWandSeite(TzqForm* form, int Abs, int k);
void P_SchornsteinGeoListe(TzqForm* form);
void P_SchornsteinHoehenSeite(TzqForm* form);
void P_SchornsteinFormstueckSeite(TzqForm* form);
void P_SchornsteinUmgebungSeite(TzqForm* form);
void P_SchornsteinZusatzSchichtSeite(TzqForm* form);
// The outlet fitting: its kind from the list of the first chimney manufacturer, angle and
// coefficient, its picture and remark, and what the wind pressure leaves of its draught.
void P_MuendungWiderstandSeite(TzqForm* form);

// Registers the builders of pages 96 to 98, 100 to 102, 105 to 107 and 111 to 114, and the
// derivations as services of the component models.
void P_SchornsteinSeitenRegistrieren();

} // namespace ofenix

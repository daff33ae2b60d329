// The pages of a tiled stove (category 91): the firebox with its dimensions and the three
// checks of burning area, height and grate (71), the derived values (72), and the pages of
// the heating-gas flues, storage mass and chimney connection, which show their frame only
// (73 to 76); and the stove's rows on the heat-generator page.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace ofenix {

class TzqForm;

// Output, efficiency (when asked) and construction type of the page's heat generator.
void P_GrundofenFeldZeilen(TzqForm* form, std::int32_t& zeile, std::int32_t spalte, bool MitWirkungsgrad);
// A result row at the columns: with an empty first text the check picture (its hint the
// sentence) stands before the first column and the first text becomes yes or no.
void P_GrundofenErgebnisZeile(TzqForm* form, std::int32_t& zeile, std::initializer_list<std::int32_t> spalten,
                              const std::string& satz, std::initializer_list<std::string> texte, bool ok);

// Change callbacks.
void P_GrundofenGeaendert();
void P_GrundofenBreiteGeaendert();
void P_GrundofenTiefeGeaendert();
void P_GrundofenVorschlagAusloesen();

void P_GrundofenFeuerraumSeite(TzqForm* form);
void P_GrundofenWerteSeite(TzqForm* form);
void P_GrundofenSeite73(TzqForm* form);
void P_GrundofenSeite74(TzqForm* form);
void P_GrundofenSeite75(TzqForm* form);
void P_GrundofenSeite76(TzqForm* form);

// Registers the builders of pages 71 to 76.
void P_GrundofenSeitenRegistrieren();

} // namespace ofenix

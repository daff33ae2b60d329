// The system concept: levels and their occupancy, the sub-sections of the chimney and the
// connecting pieces, and the renumbering of the elements in the assignment lists when
// they change. The change callbacks read the edited field's old and new value from the
// field engine.
#pragma once

#include "model/value_records.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace ofenix {

// Element lists: Liste holds the element strings, Anzahl the records in use, MaxIndex the
// largest record the list has.
void P_ElementEntfernen(int n, std::span<TE2BVar> Liste, std::int32_t& Anzahl);
void P_ElementeEntfernen(std::string_view Nummern, std::span<TE2BVar> Liste, std::int32_t& Anzahl);
// Modus 0: raise the numbers from n on and give n a new record (NeuerSatz) or the
// displaced one; Modus 1: n shares the record of n - 1.
void P_ElementEinfuegen(int n, std::span<TE2BVar> Liste, std::int32_t& Anzahl, int Modus, bool NeuerSatz,
                        int MaxIndex);
void P_ElementeEinfuegen(std::string_view Nummern, std::span<TE2BVar> Liste, std::int32_t& Anzahl, int Modus,
                         bool NeuerSatz, int MaxIndex);

int f_MaxFeuerstaetten(); // per level
int f_EbenenArtVorgabe(); // 100 or 200
int f_AnzahlVerbindungsstueckeBis(int n);
void P_GeschosseEinfuegen(int Alt, int Neu);
void P_GeschossBelegungAendern(int Ebene, int AltCode, int NeuCode);
// The renumbering steps of the two operations above, without the reactions that follow a
// change: the lists of added and removed levels, tidied; and the lists of an occupancy
// change, tidied, false when the change was refused (the level keeps AltCode).
void P_GeschosseElementeAendern(int Alt, int Neu);
bool P_BelegungElementeAendern(int Ebene, int AltCode, int NeuCode);
// Art 'S' or 'V'; -1, -1 takes the counts from the field being edited.
void P_TeilabschnitteEinfuegen(char Art, int Alt, int Neu);
// The connecting-piece sub-sections of one level changed from Alt to Neu (stored here):
// the level's numbers, and those of the levels above, are renumbered in both lists.
void P_VerbTeilabschnitteAendern(int Ebene, int Alt, int Neu);

// Change callbacks of the concept fields.
void P_EbenenAnzahlGeaendert();
void P_BelegungGeaendert();
void P_VerbTeilabschnitteGeaendert();
void P_SchoTeilabschnitteGeaendert();

// Reactions.
void P_WAKBeiEinzelanlageAus();
void P_KnotenArtenVorgeben();

} // namespace ofenix

// The where-to-find navigator (page 163): a small window beside the main window listing, by
// name, where each input is entered, short information messages, the explanation of the
// pictograms and, for German users, demonstration programs.
#pragma once

#include "platform/rtl/stringlist.h"
#include "ui/framework/base_form.h"

#include <cstdint>
#include <string>

namespace ofenix {

class TWoFiForm : public TzqForm {
  public:
    explicit TWoFiForm(vcl::TComponent* owner);
    void Ausrichten() override;
};

// The lines of the navigator list.
extern rtl::TStringList WoFiListe;

std::string f_DemoOrdner();
bool f_DemosVorhanden();
// The plural parts of the texts joined by ";".
std::string f_TexteListe(std::initializer_list<int> texte);
// Adds the lines of one entry: one per combination of the names of the three ";"-lists
// ("_" in the first list stands for no name).
void P_WoFiEintraegeAnlegen(const std::string& namen1, const std::string& namen2, const std::string& namen3,
                            const std::string& ziel, int seite, std::int32_t feld, bool sichtbar,
                            std::int32_t meldung, std::int32_t arg1, std::int32_t arg2, std::int32_t arg3);
void P_WoFiListeFuellen();
void P_WoFiAuswahl();
void P_WoFiSeiteAufbauen(TzqForm* form);
void P_WoFiSeiteRegistrieren();

} // namespace ofenix

#include "model/project_record.h"

namespace ofenix {

namespace {
TEDaten Projekt;
} // namespace

TEDaten* const EDaten = &Projekt;
TString ProjektBez;
TString ProjektDatei;
std::string ProjektDateiPfad;

std::string f_ProjektDaten(const TEDaten& r) { return f_Daten(r); }

bool P_ProjektAusDaten(TEDaten& r, std::string_view daten) { return f_AusDaten(r, daten); }

bool f_ProjektDatenLesbar(std::string_view daten) { return f_DatenLesbar<TEDaten>(daten); }

bool P_ProjektAusGeprueftenDaten(TEDaten& r, std::string_view daten) {
    return codec::LeseDaten(TypOf<TEDaten>::Info, &r, daten, true);
}

} // namespace ofenix

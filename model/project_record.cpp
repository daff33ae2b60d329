#include "model/project_record.h"

#include <cstddef>
#include <mutex>
#include <new>

namespace ofenix {

namespace {
// Static storage that stays untouched until the record is made, zero as a static record's
// members without initializer would be; the record is never destroyed, so nothing that
// runs at the program's end finds it gone.
alignas(TEDaten) std::byte Projekt[sizeof(TEDaten)];
std::once_flag ProjektGemacht;
} // namespace

TEDaten* TProjektSatz::Zeiger = nullptr;

TEDaten* TProjektSatz::Machen() {
    std::call_once(ProjektGemacht, [] { Zeiger = new (Projekt) TEDaten; });
    return Zeiger;
}
TString ProjektBez;
TString ProjektDatei;
std::string ProjektDateiPfad;
std::uint32_t ProjektWechsel = 0;

std::string f_ProjektDaten(const TEDaten& r) { return f_Daten(r); }

bool P_ProjektAusDaten(TEDaten& r, std::string_view daten) { return f_AusDaten(r, daten); }

bool f_ProjektDatenLesbar(std::string_view daten) { return f_DatenLesbar<TEDaten>(daten); }

bool P_ProjektAusGeprueftenDaten(TEDaten& r, std::string_view daten) {
    return codec::LeseDaten(TypOf<TEDaten>::Info, &r, daten, true);
}

} // namespace ofenix

#include "components/term_queries.h"

#include "common/common_services.h"
#include "model/common_data.h"
#include "model/element_numbering.h"
#include "model/project_record.h"

#include <algorithm>
#include <functional>

namespace ofenix {

namespace {

// A damaged count must not reach past the heat-generator records.
bool EinWerz(const std::function<bool(std::int32_t kategorie)>& passt) {
    const std::int32_t n = std::clamp<std::int32_t>(EDaten->E2B.WerzEN, 0, 30);
    for (std::int32_t i = 1; i <= n; ++i)
        if (passt(EDaten->WerzE[i].Kategorie.Nr)) return true;
    return false;
}

} // namespace

bool f_NormOption2Gewaehlt() {
    const TCommonData2& d = AktComData2;
    const bool teil1 = f_RechneNachTeil1();
    const bool teil2 = f_RechneNachTeil2();
    const bool haus = f_IstHausanlage();
    const bool industrie = f_IstIndustrieanlage();
    return (teil1 && haus && d.NormEFB[1].Nr == 211) || (teil2 && haus && d.NormMFB[1].Nr == 212) ||
           (teil1 && industrie && d.NormEFB[2].Nr == 221) || (teil2 && industrie && d.NormMFB[2].Nr == 222);
}

bool f_WerzKat100Vorhanden() {
    return EinWerz([](std::int32_t k) { return k == 100; });
}

bool f_FestbrennstoffWerzVorhanden() {
    return EinWerz([](std::int32_t k) { return k / 10 == 5 || k / 10 == 8; });
}

void P_BegriffsAbfragenInstallieren() {
    TCommonServices& d = CommonServices();
    d.NormOption2Gewaehlt = f_NormOption2Gewaehlt;
    d.WerzKat100Vorhanden = f_WerzKat100Vorhanden;
    d.FestbrennstoffWerzVorhanden = f_FestbrennstoffWerzVorhanden;
}

} // namespace ofenix

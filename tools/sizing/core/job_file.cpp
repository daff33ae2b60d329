/*
 * Turns the data of one boiler into the keys and values that Ofenix calculates from.
 * AuftragSchreiben empties the job, opens one section and then writes the keys part by part.
 * SCHALE, QX, MAT and others come back for several parts, and nothing but their place in the
 * sequence tells these calls apart, so the order has to be kept. Saving the job is left to the
 * caller.
 */
#include "tools/sizing/core/job_file.h"

#include "platform/rtl/sysutils.h"

namespace varoauslegung {

using namespace mivo_ofenix_tools::schluessel;

void AuftragSchreiben(mivo_ofenix_tools::TImportStringList& job, const TKesselAuftragDaten& d) {
    // Decides more than BETRW: it also adds keys further down that a negative-pressure job does
    // not get.
    const bool ueberdruck = d.Betriebsart == 2;
    const std::string anschluss = rtl::IntToStr(d.Anschluss);
    const std::string dn = rtl::IntToStr(d.DN);
    const std::string hoehe = rtl::IntToStr(d.HoeheMm);
    const auto w = [&job](const mivo_ofenix_tools::TAutomatSchluessel& k, const std::string& v) {
        job.Wert(k, v);
    };

    // The caller passes the same list for each boiler, so entries of the previous job must not
    // stay in it.
    job.Clear();
    job.Abschnitt("[Abgasanlage]");
    // Concept and appliance.
    w(KON, "1");
    w(LAGE, rtl::IntToStr(static_cast<int>(d.Lage)));
    w(BETRW, ueberdruck ? "2" : "1");
    // BETRW alone leaves Ofenix in negative-pressure operation, so a boiler with a fan that
    // pushes its flue gas out would be calculated as one that needs draught.
    if (ueberdruck) w(BETRWP, "2");
    w(FEU, "1");
    w(FDETAIL, d.Details);
    w(QFORM, "1");
    w(QZUG, "1");
    // The appliance and the connecting piece take the appliance's own connection diameter; the
    // chimney takes DN, which can differ: a connection of 160 goes with DN 150.
    w(QX, anschluss);
    if (ueberdruck) {
        w(AR, "1");
        w(ZUL, "2");
        w(ABL, "2");
    }
    // The connecting piece.
    w(VBAU, "1");
    w(KONDKL, "2");
    w(DRUCKKL, "30");
    w(SCHALE, "1");
    w(QFORM, "1");
    w(QZUG, "1");
    w(QX, anschluss);
    w(MART, "2");
    w(MAT, "200");
    w(D, "0.6");
    w(WDW, "0.0");
    w(VGEO, "1");
    w(H, "500");
    w(L, "2300");
    w(WID, "2/22/90");
    // The chimney.
    w(SBAU, "1");
    // EW writes two shells, SCHALE 1 and 2; DW writes one.
    if (d.Lage == EW) {
        w(KAT, "36001");
        w(SCHALE, "1");
        w(QFORM, "1");
        w(QZUG, "1");
        w(QX, dn);
        w(QY, dn);
        w(MART, "2");
        w(D, "0.6");
        w(WDW, "0.0");
        w(MAT, "200");
        w(RAU, "1.0");
        w(TEMPKL, "400");
        w(DRUCKKL, "30");
        w(KONDKL, "2");
        w(RISPA, "500");
        if (ueberdruck) w(RISPA, "520");
        w(SCHALE, "2");
        w(QFORM, "3");
        w(QZUG, "1");
        // The second shell is 40 wider than the first: DN 150 gives 190.
        w(QX, rtl::IntToStr(d.DN + 40));
        w(QY, rtl::IntToStr(d.DN + 40));
        w(MART, "2");
        w(D, "115");
        w(WDW, "0.12");
        w(MAT, "640");
        w(RAU, "5.0");
        w(TEMPKL, "400");
        w(DRUCKKL, "30");
        w(KONDKL, "2");
    } else {
        w(KAT, "30002");
        w(SCHALE, "1");
        w(QFORM, "1");
        w(QZUG, "1");
        w(QX, dn);
        w(QY, dn);
        w(MART, "2");
        w(D, "30");
        // Written with the user's decimal separator; Ofenix reads both.
        w(WDW, rtl::FloatToStr(0.52));
        w(MAT, "200");
        w(RAU, "1.0");
        w(TEMPKL, "400");
        w(DRUCKKL, "30");
        w(KONDKL, "2");
    }
    w(SGEO, "1");
    // Both keys take the chimney height, 7000 for 7 m, whereas the connecting piece has two
    // different fixed values.
    w(H, hoehe);
    w(L, hoehe);
}

} // namespace varoauslegung

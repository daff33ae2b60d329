// Records nested in the user configuration: the page layout of a printer slot, the last
// folder and file of a group of file dialogs, and the filter of a product selection list.
// Lengths are stored in metres and shown in millimetres.
#pragma once

#include "model/record_fields.h"
#include "model/value_records.h"

namespace ofenix {

// clang-format off

// One printer slot. Slot 0 serves output that goes to no printer (its fonts are screen
// fonts), slots 1 to 3 are printers.
struct TDrucker {
    TAuswahl Typ; // printer name and its position in the printer list; -10 no printer installed
    TAuswahl Schrift;
    TRealWert SchriftGrad;
    TAuswahl SchriftStil;
    TRealWert Durchschuss;
    TRealWert Druckbreite;
    TRealWert LiRand;
    TRealWert ReRand;
    TRealWert ObRand;
    TRealWert ObRand1; // first page
    TRealWert UnRand;
    TRealWert ObRandFirKo;
    TRealWert ObRandAdr;
    TRealWert LiRandAdr;
    TCheckWert DruFirKo;
    TCheckWert DruAdr;
    TCheckWert xDruBV;
    TCheckWert xDruBSM;
    TCheckWert xDruFirma;
    TCheckWert DruSpaceFirKo;
    TCheckWert DruSpaceAdr;
    TString FirKoPfad;
    TString FirKoAuswahlS;
    TAuswahl TitelDesign;
    TCheckWert PictoGenerell;
    TCheckWert PictoInTitel;
    TCheckWert PictoInErgebnis;
    TAuswahl PictoDruMode;
    TRealWert LogoY;
    TRealWert LogoX;
    TAuswahl LogoLiReRand;
    TRealWert LogoH;
    TRealWert LogoB;
    TCheckWert DruLogo;
    TString LogoPfad;
    TString LogoAuswahlS;
    TCheckWert LogoImVordergrund;
    TCheckWert DruMFZnachZIV;
    TCheckWert AdrSchriftIdSchrift;
    TAuswahl AdrSchrift;
    TRealWert AdrSchriftGrad;
    TAuswahl AdrSchriftStil;
    TRealWert AdrDurchschuss;
    TCheckWert AdrTelDrucken;
    TRealWert AdrTelX;
    TRealWert AdrTelY;
};
OFENIX_RECORD(TDrucker,
              OFENIX_FELD(Typ),
              OFENIX_FELD(Schrift),
              OFENIX_FELD(SchriftGrad),
              OFENIX_FELD(SchriftStil),
              OFENIX_FELD(Durchschuss),
              OFENIX_FELD(Druckbreite),
              OFENIX_FELD(LiRand),
              OFENIX_FELD(ReRand),
              OFENIX_FELD(ObRand),
              OFENIX_FELD(ObRand1),
              OFENIX_FELD(UnRand),
              OFENIX_FELD(ObRandFirKo),
              OFENIX_FELD(ObRandAdr),
              OFENIX_FELD(LiRandAdr),
              OFENIX_FELD(DruFirKo),
              OFENIX_FELD(DruAdr),
              OFENIX_FELD(xDruBV),
              OFENIX_FELD(xDruBSM),
              OFENIX_FELD(xDruFirma),
              OFENIX_FELD(DruSpaceFirKo),
              OFENIX_FELD(DruSpaceAdr),
              OFENIX_FELD(FirKoPfad),
              OFENIX_FELD(FirKoAuswahlS),
              OFENIX_FELD(TitelDesign),
              OFENIX_FELD(PictoGenerell),
              OFENIX_FELD(PictoInTitel),
              OFENIX_FELD(PictoInErgebnis),
              OFENIX_FELD(PictoDruMode),
              OFENIX_FELD(LogoY),
              OFENIX_FELD(LogoX),
              OFENIX_FELD(LogoLiReRand),
              OFENIX_FELD(LogoH),
              OFENIX_FELD(LogoB),
              OFENIX_FELD(DruLogo),
              OFENIX_FELD(LogoPfad),
              OFENIX_FELD(LogoAuswahlS),
              OFENIX_FELD(LogoImVordergrund),
              OFENIX_FELD(DruMFZnachZIV),
              OFENIX_FELD(AdrSchriftIdSchrift),
              OFENIX_FELD(AdrSchrift),
              OFENIX_FELD(AdrSchriftGrad),
              OFENIX_FELD(AdrSchriftStil),
              OFENIX_FELD(AdrDurchschuss),
              OFENIX_FELD(AdrTelDrucken),
              OFENIX_FELD(AdrTelX),
              OFENIX_FELD(AdrTelY))

// Last folder and file name of one group of file dialogs.
struct TLastDialog {
    TString InitialDir;
    TString FileName;
};
OFENIX_RECORD(TLastDialog,
              OFENIX_FELD(InitialDir),
              OFENIX_FELD(FileName))

// Filter of a product list. It is off when `Art` is -1 and `NurLieferbare` is no.
struct TFilter {
    TAuswahl Art;
    TRealWert RWert;
    TAuswahl AWert;
    TCheckWert NurLieferbare;
    TAuswahl TypCol3;
};
OFENIX_RECORD(TFilter,
              OFENIX_FELD(Art),
              OFENIX_FELD(RWert),
              OFENIX_FELD(AWert),
              OFENIX_FELD(NurLieferbare),
              OFENIX_FELD(TypCol3))
// clang-format on

} // namespace ofenix

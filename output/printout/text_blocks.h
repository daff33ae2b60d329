// The free-text and address blocks of the calculation printout: the title block with the
// project name and date, letterhead and logo of page 1, the recipient in the address window
// and the further address blocks, the project's remark text (as page 1, as a block, or a
// line pointing to its page), the text templates of the program folder and the attached
// documents. The composer decides where they go; the further addresses and the remarks are
// written at most once per printout (the printed-once flags of printout_composer.h).
#pragma once

namespace ofenix {

void P_DruckTitel(int& y, bool mitLeerzeilen);
// Lines of the title block that other titles share; no block passes of their own.
void P_DruckProjektName(int& y);
void P_DruckDatum(int& y);

void P_DruckBriefkopf(int& y);
// n: the project address 1..4 chosen as recipient.
void P_DruckEmpfaengerAdresse(int& y, int n);

bool f_AdresszeilenVorhanden(int n);
bool f_AdressblockDrucken(int n);
bool f_AdressblockeVorhanden();
void P_DruckAdressbloecke(int& y);
void P_DruckAdressblock(int& y, int n);
// The five lines of address n, blank ones included (context menu of an address field).
void P_DruckAdresse(int& y, int n);

bool f_BemerkungDruckbar();
bool f_BemerkungAufSeite1();
bool f_BemerkungSpaeter();
bool f_BemerkungVerweisSeite1();
void P_DruckBemerkungText(int& y);
void P_DruckBemerkungSeite1(int& y);
void P_DruckBemerkungBlock(int& y);
// Written two lines above y; y itself does not move.
void P_DruckBemerkungVerweis(int y);

void P_DruckTextvorlagen(int& y);
void P_DruckDeckblattAnhang(int& y);
// n: attachment 1..9.
void P_DruckAnhang(int& y, int n);
// Only k = 1 prints.
void P_DruckTbqAnhang(int& y, int k);

// Puts these writers and queries into their slots of the printout's writer registration.
void P_TextblockSchreiberInstallieren();

} // namespace ofenix

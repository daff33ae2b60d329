/*
 * Turns page-grid requests into window rectangles in two stages. A page's request is first
 * completed with defaults, converted to pixels, moved onto the screen and stored both in the form
 * and in the page table. Ausrichten later combines that result with the current place of the main
 * window or of a window below and moves the real window. Both stages read BildschirmBreite and
 * BildschirmHoehe, so the screen size has to be set before either runs.
 */
#include "ui/framework/window_placement.h"

#include "model/element_assignment.h"
#include "platform/vcl/application.h"
#include "ui/framework/base_form.h"
#include "ui/framework/design.h"
#include "ui/framework/form_services.h"

#include <algorithm>

namespace ofenix {

using namespace vcl;

std::int32_t RahmenDx = 0;
std::int32_t RahmenDy = 0;

// Very wide means wider than 7:3. For 3840 x 1080 the test is 11520 > 7560, so the width counts as
// 1920; 1920 x 1080 gives 5760 and stays whole.
void P_BildschirmGroesseSetzen(int breite, int hoehe) {
    // Both tests look at the screen as it is.
    BildschirmBreite = 3 * breite > 7 * hoehe ? std::max(breite / 2, 800) : breite;
    // Very tall means higher than 5/4 of the width: 1080 x 1920 gives 7680 > 5400 and counts as
    // 960 high. The test uses the parameter, so a width halved above does not change it.
    BildschirmHoehe = 4 * hoehe > 5 * breite ? std::max(hoehe / 2, 600) : hoehe;
}

void P_BildschirmGroesse() {
    P_BildschirmGroesseSetzen(Screen->Width(), Screen->Height());
}

// 1000150 gives pixel 150, while 5 gives 5 * SpaltenPixel. Exactly 1,000,000 still counts as a
// column.
int f_SpaltenPixel(std::int32_t spalte) {
    return spalte > 1000000 ? spalte - 1000000 : spalte * SpaltenPixel;
}

namespace {

// The main window's rectangle; an empty one at the origin before it exists.
TRect HauptRechteck() {
    const TzqForm* haupt = f_Formular(FormtypHaupt);
    return haupt ? haupt->BoundsRect() : TRect{};
}

bool IstRaumSeite(int seite) {
    return seite >= 120 && seite <= 130;
}

// Relies on the four window types being numbered consecutively.
bool IstKaskade(int typ) {
    return typ >= FormtypDat1 && typ <= FormtypDat4;
}

} // namespace

// Without a form nothing is written, and hoehe and knoepfe keep the caller's values. Otherwise
// hoehe returns the rows really used.
void P_SeitenRahmenSetzen(TzqForm* form, std::int32_t x, std::int32_t y, std::int32_t breite,
                          std::int32_t& hoehe, std::int32_t& knoepfe, bool mitKnoepfen) {
    if (!form) return;
    const int typ = form->Formtyp;
    const int seite = form->Seite;

    // Only the installation-room pages choose their height on these windows.
    if (typ >= FormtypDat0 && typ <= FormtypDat3 && !IstRaumSeite(seite)) hoehe = -1;

    // Rows taken off the default height only; a height that was asked for and kept is used as it
    // is. On a list page Dat1 loses 3 rows and Dat2 loses 6, on other pages 0 and 3. Dat3 and Dat4
    // lose 6 on both.
    const bool liste = f_IstE2BSeite(seite);
    int abzug = 0;
    if (typ == FormtypDat1)
        abzug = liste ? 3 : 0;
    else if (typ == FormtypDat2)
        abzug = liste ? 6 : 3;
    else if (typ == FormtypDat3 || typ == FormtypDat4)
        abzug = 6;

    const auto vorgabe = [](std::int32_t& wert, std::int32_t standard) {
        if (wert < 0) wert = standard;
    };
    const TRect haupt = HauptRechteck();
    // Only the list and Dat0 are measured from the main window's lower left corner here. The
    // cascading windows and Erg1 keep a plain offset from 0, 0, which Ausrichten adds to the
    // window they stand on.
    int ursprungX = 0, ursprungY = 0;
    if (typ == FormtypE2B || typ == FormtypDat0) {
        ursprungX = haupt.Left;
        ursprungY = haupt.Bottom;
    }
    if (typ == FormtypE2B) {
        vorgabe(x, ListeLinks);
        vorgabe(y, ListeOben);
        vorgabe(breite, ListeBreite);
        vorgabe(hoehe, ListeHoehe);
    } else if (typ == FormtypDat0 && !liste) {
        // The data window takes the list's place, whatever was asked for.
        x = ListeLinks;
        y = ListeOben;
        breite = ListeBreite;
        hoehe = ListeHoehe;
    } else if (typ == FormtypDat0) {
        vorgabe(x, DatenLinks);
        vorgabe(y, DatenOben);
        vorgabe(breite, SeitenBreite);
        vorgabe(hoehe, SeitenHoehe - abzug);
    } else {
        vorgabe(x, DatenLinks2);
        vorgabe(y, DatenOben2);
        vorgabe(breite, SeitenBreite);
        vorgabe(hoehe, SeitenHoehe - abzug);
    }
    // A height of 19 rows becomes 22, while 20 and 21 stay as they are.
    if (hoehe < 20) hoehe = 22;

    TRect r;
    // This window takes its four values directly as pixels, without grid factor or origin.
    if (typ == FormtypWoFi) {
        r = Bounds(x, y, breite, hoehe);
    } else {
        r = Bounds(ursprungX + SpaltenPixel * x, ursprungY + ZeilenPixel * y, SpaltenPixel * breite,
                   ZeilenPixel * hoehe);
    }
    // The client sizes may be taken before the clamps below, because those move the rectangle but
    // keep its width and height.
    form->InnenBreite = r.Width() - RahmenDx;
    form->InnenHoehe = r.Height() - RahmenDy;
    form->NutzBreite = form->InnenBreite - 8;
    // Kept on the screen to the right and below; a window larger than the screen leaves it
    // to the left or above.
    if (r.Right > BildschirmBreite) r = Bounds(BildschirmBreite - r.Width(), r.Top, r.Width(), r.Height());
    if (r.Bottom > BildschirmHoehe) r = Bounds(r.Left, BildschirmHoehe - r.Height(), r.Width(), r.Height());
    form->SollLinks = r.Left;
    form->SollOben = r.Top;
    form->SollBreite = r.Width();
    form->SollHoehe = r.Height();
    // Ausrichten reads this rectangle back by page number, so it has to be stored before the
    // window is aligned.
    FormDienste().SeitenRahmenSetzen(seite, r);

    // The default 16 returns 19 and the list window's 3 returns 6, since a column wider than 0
    // gets 3 more. 0 stays 0, so fields then begin without a button column.
    if (knoepfe == -1) knoepfe = typ == FormtypE2B ? 3 : 16;
    if (knoepfe > 0) knoepfe += 3;
    form->KnopfSpalte = mitKnoepfen ? (typ == FormtypE2B ? 14 : knoepfe) : 0;
}

void P_SeitenRahmen(TzqForm* form, std::int32_t x, std::int32_t y, std::int32_t breite, std::int32_t hoehe,
                    std::int32_t& knoepfe, bool mitKnoepfen) {
    P_SeitenRahmenSetzen(form, x, y, breite, hoehe, knoepfe, mitKnoepfen);
}

// Hands the height on by reference, so the caller sees a default or minimum that replaced its
// value.
void P_SeitenRahmenSetzenVar(TzqForm* form, std::int32_t x, std::int32_t y, std::int32_t breite,
                             std::int32_t& hoehe, std::int32_t& knoepfe, bool mitKnoepfen) {
    P_SeitenRahmenSetzen(form, x, y, breite, hoehe, knoepfe, mitKnoepfen);
}

// Starts from the wanted rectangle of the page and lets the window type override position and
// size. Types without a case keep the wanted values. Once Platziert is set the call does nothing.
void TzqForm::Ausrichten() {
    if (Platziert) return;
    const TRect haupt = HauptRechteck();
    const TRect rahmen = FormDienste().SeitenRahmen(Seite);
    int links = SollLinks, oben = SollOben;
    bool groesseSetzen = true;

    // A centred window keeps its present size; the page's wanted size is not applied.
    if (Zentriert) {
        links = (BildschirmBreite - Width()) / 2;
        oben = (BildschirmHoehe - Height()) / 2;
        groesseSetzen = false;
    } else {
        switch (Formtyp) {
        case FormtypHaupt: {
            SetAutoScroll(false);
            HorzScrollBar().SetVisible(false);
            VertScrollBar().SetVisible(false);
            SetWindowState(wsNormal);
            SollBreite = DesignBreite;
            // The width is set before the client width is read, and the client height before
            // Height(), so both readings belong to the new size and SollHoehe includes the frame.
            SetWidth(SollBreite);
            InnenBreite = ClientWidth();
            NutzBreite = InnenBreite - 8;
            links = std::max(0, (BildschirmBreite - SollBreite) / 2);
            SetClientHeight(HauptLeiste2Oben + HauptLeiste + HauptZeile);
            SollHoehe = Height();
            // On a screen higher than 768 the main window and the list area below it are centred
            // together as one block; otherwise the window sits at the top.
            oben = BildschirmHoehe > 768 ? (BildschirmHoehe - (ZeilenPixel * ListeHoehe + SollHoehe)) / 2 : 0;
            oben = std::max(0, oben);
            break;
        }
        case FormtypSimultan:
            // Returns before any wanted value is written, so the stored rectangle stays as it was.
            SetVisible(false);
            return;
        case FormtypGraf:
            // The width is GrafikLinks too, so the right edges of this window and the main window
            // meet.
            links = haupt.Right - GrafikLinks;
            oben = haupt.Bottom;
            SollBreite = GrafikLinks;
            SollHoehe = GrafikHoehe;
            SetConstraints(GrafikMinBreite, GrafikMinHoehe);
            break;
        case FormtypE2B:
            // The place is worked out again from where the main window stands now. A column or row
            // the page asked for has no effect here; its size does. The same goes for Dat0 below.
            links = haupt.Left + SpaltenPixel * ListeLinks;
            oben = haupt.Bottom;
            break;
        case FormtypDat0:
            if (f_IstE2BSeite(Seite)) {
                links = haupt.Left + SpaltenPixel * DatenLinks;
                oben = haupt.Bottom + ZeilenPixel * DatenOben;
            } else {
                links = haupt.Left + SpaltenPixel * ListeLinks;
                oben = haupt.Bottom;
            }
            break;
        case FormtypDat1:
        case FormtypDat2:
        case FormtypDat3:
        case FormtypDat4:
            // Cascades on the nearest visible window below it; the main window always is.
            for (int typ = Formtyp - 1; typ >= 1; --typ) {
                // Dat3 tries Dat2 first, then the lower type numbers in turn. If none fits, links
                // and oben keep the page's wanted position.
                const TzqForm* unten = f_Formular(typ);
                if (!unten || (!unten->Visible() && typ != FormtypHaupt)) continue;
                links = unten->Left() + rahmen.Left;
                oben = unten->Top() + rahmen.Top;
                break;
            }
            SollBreite = rahmen.Width();
            SollHoehe = rahmen.Height();
            break;
        case FormtypErg0:
            SollBreite = rahmen.Width();
            SollHoehe = rahmen.Height();
            oben = haupt.Bottom;
            links = haupt.Left + (haupt.Width() - Width()) / 2;
            break;
        case FormtypErg1: {
            SollBreite = rahmen.Width();
            SollHoehe = rahmen.Height();
            const TzqForm* erg0 = f_Formular(FormtypErg0);
            // Without an Erg0 window the page's offset counts from the screen's origin.
            links = (erg0 ? erg0->Left() : 0) + rahmen.Left;
            oben = (erg0 ? erg0->Top() : 0) + rahmen.Top;
            break;
        }
        case FormtypHilfe:
            if (FormDienste().HilfeKleinModus()) {
                SollBreite = HilfeKleinBreite;
                SollHoehe = HilfeKleinHoehe;
                links = haupt.Left + DesignBreite - SollBreite - 16;
                oben = haupt.Bottom + ZeilenPixel * ListeHoehe - SollHoehe - 16;
            } else {
                const TzqForm* dat0 = f_Formular(FormtypDat0);
                SollBreite = 2 * haupt.Width() / 3;
                // The window starts 20 pixels below the main window's top and is 40 shorter than
                // the main and data windows together, which leaves 20 pixels at the bottom as
                // well.
                SollHoehe = haupt.Height() + (dat0 ? dat0->Height() : 0) - 40;
                links = haupt.Left + 20;
                oben = haupt.Top + 20;
            }
            break;
        case FormtypMeld:
            links = haupt.Right - Width() - 20;
            oben = haupt.Top + 20;
            groesseSetzen = false;
            break;
        case FormtypWoFi:
            links = haupt.Right - Width();
            oben = haupt.Bottom;
            groesseSetzen = false;
            break;
        default:
            break;
        }
    }
    // The cascading and result windows add their page's offset to another window, so the
    // page's own clamp saw only the offset: keep the window on the screen here, the same way
    // (to the right and below), except that a window taller than the screen keeps its title
    // bar on it.
    if (!Zentriert && (IstKaskade(Formtyp) || Formtyp == FormtypErg0 || Formtyp == FormtypErg1)) {
        // Measures with the size the window is about to get, or with its present one when that
        // will be kept.
        const int breite = groesseSetzen && SollBreite > 0 ? SollBreite : Width();
        const int hoehe = groesseSetzen && SollHoehe > 0 ? SollHoehe : Height();
        if (links + breite > BildschirmBreite) links = BildschirmBreite - breite;
        if (oben + hoehe > BildschirmHoehe) oben = std::max(0, BildschirmHoehe - hoehe);
    }
    // Stored before the test for a maximised window, so the wanted place stays current even when
    // the window is not moved.
    SollLinks = links;
    SollOben = oben;
    // A window the user maximised keeps the whole screen while its pages change.
    if (WindowState() == wsMaximized) return;
    // A window no page has sized yet keeps its size. One step: the window never passes
    // through a size larger than its old and new ones.
    if (SollBreite <= 0 || SollHoehe <= 0) groesseSetzen = false;
    SetBounds(links, oben, groesseSetzen ? SollBreite : Width(), groesseSetzen ? SollHoehe : Height());
}

} // namespace ofenix

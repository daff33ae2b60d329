/*
 * Sums up the sections of the open project in six columns, shows them in a window and prints them.
 * Each time the window is shown, ProjektPreisNeu steps the main form through its sections, reads
 * the figures from its labels and passes them to PreisSpaltenFuellen, which does the arithmetic
 * and returns lines of text. These lines fill the memos, and Drucken reads them back from there,
 * so the page carries what the window shows. Lines of different columns belong together only by
 * their index, so blank lines count.
 */
#include "pricetool/main/price_summary.h"

#include "pricetool/main/dialog_windows.h"
#include "pricetool/main/discount_groups.h"
#include "pricetool/main/language_keys.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/section_totals.h"

#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/printers.h"

#include <algorithm>

namespace tarifo {

namespace {

std::string Betrag(double x) {
    return rtl::Format("%8.2f", {BetragGerundet(x)});
}

// Used for the section rows, where a zero leaves the cell blank; the totals go through Betrag and
// show 0.00.
std::string BetragOderLeer(double x) {
    return x == 0 ? std::string() : Betrag(x);
}

} // namespace

void PreisSpaltenFuellen(const std::vector<TAbschnittsUebersicht>& abschnitte, const TPreisVorgaben& v,
                         TPreisSpalten& spalten) {
    // The names follow the order of the headings and of the memos; changing one order means
    // changing all three.
    auto& [name, system, liste, summe, objekt, netto] = spalten;
    for (std::size_t k = 0; k < spalten.size(); ++k) {
        spalten[k].clear();
        spalten[k].push_back(v.Ueberschriften[k]);
        spalten[k].push_back("");
    }
    double listeSumme = 0, summeSumme = 0, nettoSumme = 0, zuschlagSumme = 0;
    // The sums are taken before the check for a system, so a section without one gets no row but
    // still counts in the totals.
    for (const TAbschnittsUebersicht& a : abschnitte) {
        listeSumme += a.Liste;
        summeSumme += a.Summe;
        nettoSumme += a.Netto;
        zuschlagSumme += a.Zuschlag;
        if (a.System.empty()) continue;
        name.push_back(a.Name);
        // "999" marks a system without widths, such as the accessories list.
        const bool ohneWeite = rtl::Trim(a.Nennweite).empty() || rtl::Trim(a.Nennweite) == "999";
        // Width "25" gives the system followed by "25 mm"; a section without a name leaves the
        // cell blank but keeps its line.
        system.push_back(a.Name.empty() ? std::string() : ohneWeite ? a.System : a.System + " " + a.Nennweite + " mm");
        liste.push_back(BetragOderLeer(a.Liste));
        summe.push_back(BetragOderLeer(a.Summe));
        objekt.push_back(BetragOderLeer(a.Objekt));
        netto.push_back(BetragOderLeer(a.Netto));
    }
    system.insert(system.end(), {"", "Summe"});
    liste.insert(liste.end(), {"", Betrag(listeSumme)});
    summe.insert(summe.end(), {"", Betrag(summeSumme)});
    // Two blank lines keep this column level with the others, so that the discount rate below
    // lands beside its label.
    objekt.insert(objekt.end(), {"", ""});
    netto.insert(netto.end(), {"", Betrag(nettoSumme)});

    // The project's object discount reduces the net sum once, before surcharges and tax.
    const double p = EinstellungsZahl(v.ObjektRabatt, "Gesamt-Objektrabatt");
    // Rounded before the percentages are applied, so that the further figures follow from the
    // amounts as shown.
    nettoSumme = BetragGerundet(nettoSumme);
    zuschlagSumme = BetragGerundet(zuschlagSumme);
    // Without a discount the block is left out of all three columns alike, which keeps them level.
    if (p > 0) {
        nettoSumme = BetragGerundet(nettoSumme * (1 - p / 100));
        netto.insert(netto.end(), {"", Betrag(nettoSumme)});
        objekt.insert(objekt.end(), {"", rtl::Format("%5.2f", {p})});
        system.insert(system.end(), {"", "Gesamt-Objektrabatt"});
    }
    system.insert(system.end(), {"", "LZ / TZ"});
    netto.insert(netto.end(), {"", Betrag(zuschlagSumme)});

    const double satz = EinstellungsZahl(v.Mwst, MwstEinstellung());
    // The tax also covers the surcharges, which the discount did not touch. Net 1000.00 less 5 %
    // is 950.00; with 50.00 surcharge and 19 % the tax is 190.00 and the final price 1190.00.
    const double steuer = BetragGerundet(satz * (nettoSumme + zuschlagSumme) / 100);
    system.insert(system.end(), {"", v.Mwst + " " + v.MwstText, "", "Endpreis"});
    netto.insert(netto.end(), {"", Betrag(steuer), "", Betrag(nettoSumme + zuschlagSumme + steuer)});
}

TForm23::TForm23(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("Form23");
    SetCaption(Key("#form23.caption:Übersicht Gesamtpreis#"));
    SetBorderStyle(vcl::bsDialog);
    SetPosition(vcl::poScreenCenter);
    SetClientWidth(760);
    SetClientHeight(520);
    // The controls are owned by the form, which frees them.
    Label1 = new vcl::TLabel(this);
    Label1->SetName("Label1");
    Label1->SetParent(this);
    Label1->SetBounds(8, 8, 740, 16);
    // The project file whole: an "&" in its name or folder is no access key.
    Label1->SetShowAccelChar(false);
    // The widths add up to 740, so from the left edge 8 the columns end at 748 within the client
    // width of 760. Drucken works out its scale from that client width.
    constexpr int breiten[6] = {200, 180, 90, 90, 80, 100};
    int links = 8;
    for (int k = 0; k < 6; ++k) {
        auto* m = new vcl::TMemo(this);
        m->SetName("Memo" + rtl::IntToStr(k + 1));
        m->SetParent(this);
        m->SetBounds(links, 32, breiten[k], 430);
        m->SetBorderStyle(vcl::bsNone);
        m->SetReadOnly(true);
        // Only shown: Enter and Esc go to the window's buttons.
        m->SetWantReturns(false);
        m->SetWordWrap(false);
        m->Font().SetStyle({vcl::fsBold});
        // The four columns from the third on hold amounts; Drucken takes the alignment from here
        // too.
        if (k >= 2) m->SetAlignment(vcl::taRightJustify);
        Memos[static_cast<std::size_t>(k)] = m;
        links += breiten[k];
    }
    Button1 = new vcl::TButton(this);
    Button1->SetName("Button1");
    Button1->SetParent(this);
    Button1->SetBounds(260, 478, 110, 28);
    Button1->SetCaption(Key("#form23.Button:&Drucken#"));
    Button1->OnClick = [this](vcl::TObject*) { Button1Click(); };
    Button2 = new vcl::TButton(this);
    Button2->SetName("Button2");
    Button2->SetParent(this);
    Button2->SetBounds(390, 478, 110, 28);
    Button2->SetCaption(Key("#form10.button:A&bbruch#"));
    Button2->SetCancel(true);
    Button2->OnClick = [this](vcl::TObject*) { Button2Click(); };
    OnShow = [this](vcl::TObject*) {
        // An error while filling is reported here and does not leave the event, so the window
        // still opens.
        try {
            ProjektPreisNeu();
        } catch (...) {
            vcl::Application->HandleException(this);
        }
    };
}

void TForm23::FormCreate() {
    // Without a language component the captions from the constructor stay.
    if (TMultiLang* sprache = SprachKomponente()) sprache->TranslateComponent(this, true, 0);
}

void TForm23::ProjektPreisNeu() {
    // Emptied first, since the window may be shown again and the lines would otherwise be added to
    // the old ones.
    Uebersichten.clear();
    for (vcl::TMemo* m : Memos)
        m->Lines().Clear();
    TForm1* f = Form1;
    if (!f) return;
    TPreisVorgaben v;
    // A label that is not found gives an empty heading.
    const auto titel = [f](const char* name) {
        auto* l = dynamic_cast<vcl::TLabel*>(f->FindComponent(name));
        return l ? l->Caption() : std::string();
    };
    v.Ueberschriften = {titel("TitelAbschnitt"), titel("TitelSystem"), f->Label16->Caption(),
                        f->Label7->Caption(),    f->Label6->Caption(), f->Label15->Caption()};
    // A label that shows no amount stands for 0.
    const auto zahl = [](vcl::TLabel* l) {
        const std::string text = rtl::Trim(l->Caption());
        // Text that is no number raises an error, which ends the filling.
        return text.empty() ? 0.0 : rtl::StrToFloat(text);
    };
    // The summary only reads each section's figures.
    const TUngefragtSichern ungefragt(*f);
    f->Erst_er();
    for (int k = 1; k <= kAbschnittAnzahl; ++k) {
        // The list box counts from 0, the sections from 1. An entry that still shows the
        // placeholder is an unused section.
        if (f->ListBox1->Items().Strings(k - 1) != f->Platzhalter) {
            TAbschnittsUebersicht a;
            a.Name = f->Abschnitte[k].Name.substr(0, 80);
            a.System = f->LabelSystem->Caption().substr(0, 30);
            a.Nennweite = f->LabelNennweite->Caption().substr(0, 3);
            a.Liste = zahl(f->Label17);
            a.Summe = zahl(f->Label2);
            a.Objekt = zahl(f->Label3);
            a.Netto = zahl(f->Label8);
            a.Zuschlag = zahl(f->Label_LzPr);
            Uebersichten.push_back(std::move(a));
        }
        // Called for unused sections too, because the labels show one section at a time and the
        // form must stay in step with k.
        if (k < kAbschnittAnzahl) f->vor();
    }
    f->Erst_er();
    // The discount for the whole project is taken from the first section.
    v.ObjektRabatt = f->Abschnitte[1].Rabatt[kObjektRabattGruppe];
    v.Mwst = f->Anwenderdaten.Mwst;
    v.MwstText = Uebersetzt("#form7.label:% Mwst.#");
    TPreisSpalten spalten;
    // What was filled stays shown when a figure cannot be read.
    struct Zeigen {
        TForm23* form;
        TPreisSpalten& spalten;
        // Runs on leaving the function, also when PreisSpaltenFuellen throws. zeigen is declared
        // after spalten and so is destroyed before it, while the lines still exist.
        ~Zeigen() {
            for (std::size_t k = 0; k < spalten.size(); ++k)
                for (const std::string& zeile : spalten[k])
                    form->Memos[k]->Lines().Add(zeile);
        }
    } zeigen{this, spalten};
    PreisSpaltenFuellen(Uebersichten, v, spalten);
}

void TForm23::Button1Click() {
    // Named before the dialog, which proposes a file after it.
    vcl::Printer()->SetTitle(Caption());
    vcl::TPrintDialog dialog(nullptr);
    if (!dialog.Execute()) return;
    Drucken();
}

void TForm23::Drucken() {
    // The columns as text in the window's layout, so that a PDF of it can be searched and
    // its figures copied.
    vcl::TPrinter* p = vcl::Printer();
    p->SetTitle(Caption());
    p->SetOrientation(vcl::poPortrait);
    p->BeginDoc();
    try {
        // Printer dots for one window pixel at 96 dpi: 6.25 on a 600 dpi printer.
        const double mass = p->DeviceCaps(vcl::LOGPIXELSX) / 96.0;
        // A margin of 15 mm from the paper's edge, 354 dots at 600 dpi. The canvas begins at the
        // printable area, so the unprintable strip is taken off.
        const int rand = static_cast<int>(15 / 25.4 * p->DeviceCaps(vcl::LOGPIXELSX)) - p->DeviceCaps(vcl::PHYSICALOFFSETX);
        const int oben = static_cast<int>(15 / 25.4 * p->DeviceCaps(vcl::LOGPIXELSY)) - p->DeviceCaps(vcl::PHYSICALOFFSETY);
        // The window's columns shrunk to the page where they are wider.
        const double breite = std::min(mass, (p->PageWidth() - 2.0 * rand) / (ClientWidth() - 16));
        vcl::TCanvas& c = p->Canvas();
        c.Font().SetName("Arial");
        c.Font().SetStyle({vcl::fsBold});
        c.Font().SetSize(12);
        c.TextOut(rand, oben, Caption());
        // Measured while the 12 point font is still set.
        int y = oben + c.TextHeight(Caption()) * 2;
        c.Font().SetSize(9);
        // The heading names the project, as the window shows it above the columns.
        if (!Label1->Caption().empty()) {
            c.TextOut(rand, y, Label1->Caption());
            y += c.TextHeight(Label1->Caption()) * 2;
        }
        const int zeile = c.TextHeight("Ag") * 5 / 4;
        for (vcl::TMemo* m : Memos) {
            // The 8 pixels are the window's own left edge, which the page margin replaces.
            const int links = rand + static_cast<int>((m->Left() - 8) * breite);
            const int rechts = links + static_cast<int>(m->Width() * breite);
            for (int i = 0; i < m->Lines().Count(); ++i) {
                const std::string text = rtl::Trim(m->Lines().Strings(i));
                // A blank line draws nothing but still counts in i, so the rows stay level across
                // the columns.
                if (text.empty()) continue;
                const int x = m->Alignment() == vcl::taRightJustify ? rechts - c.TextWidth(text) - 4 : links;
                c.TextOut(x, y + i * zeile, text);
            }
        }
    } catch (...) {
        // The job must be ended on an error too, or the printer would remain in the middle of a
        // document.
        p->Abort();
        throw;
    }
    p->EndDoc();
}

void TForm23::Button2Click() {
    SetModalResult(vcl::mrCancel);
}

TForm23* Form23() {
    return EigenesFenster<TForm23>("TForm23");
}

} // namespace tarifo

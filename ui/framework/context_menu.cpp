#include "ui/framework/context_menu.h"

#include "common/folders.h"
#include "common/terminology.h"
#include "common/text_assembly.h"
#include "common/text_helpers.h"
#include "common/text_table.h"
#include "model/address_records.h"
#include "model/project_files.h"
#include "model/project_record.h"
#include "model/shell_services.h"
#include "model/user_config.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "ui/data/selection_lists.h"
#include "ui/framework/field_controls.h"
#include "ui/framework/field_engine.h"
#include "ui/framework/field_items.h"
#include "ui/framework/help_form.h"
#include "ui/framework/keyboard.h"
#include "ui/framework/page_display.h"
#include "ui/framework/progress.h"
#include "ui/framework/value_commit.h"
#include "ui/framework/value_field.h"
#include "ui/framework/window_services.h"

#include <cstdint>

namespace ofenix {

using namespace vcl;

namespace {

std::string Einzahl(int eintrag) {
    return f_TextEinzahl(Tst[eintrag]);
}

bool IstHilfeText(const TComponent* c) {
    const THilfeForm* h = f_HilfeForm();
    return h && c == h->Text;
}

void Aktion(int nr) {
    ShellServices().AktionAktivieren(nr);
}

// Function key k on the field, as the keyboard gives it.
TKontextAktion Taste(TMV* feld, std::uint16_t taste) {
    return [feld, taste](TComponent*) { P_FormTaste(feld, taste, {}, 0); };
}

TAdresse* Adresse(int n) {
    return n >= 1 && n <= 4 ? &EDaten->AdrE.SubAdresse[n] : nullptr;
}

bool AdresseHatText(int n) {
    const TAdresse* a = Adresse(n);
    return a && f_AdresseVorhanden(*a);
}

std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        std::string z = text.substr(anfang, ende - anfang);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
        if (ende == text.size()) break;
        anfang = ende + 1;
    }
    while (!zeilen.empty() && zeilen.back().empty()) zeilen.pop_back();
    return zeilen;
}

// Lines counted from 0; missing lines read as empty.
std::string Zeile(const std::vector<std::string>& z, std::size_t i) {
    return i < z.size() ? z[i] : std::string();
}

void AdresseLeeren(TAdresse& a) {
    for (int i = 1; i <= 20; ++i) a.Item[i].Text.clear();
}

bool AdressUebernahmeMoeglich(int kind, int a) {
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 5: return Clipboard()->HasFormat(CF_TEXT);
    case 4: return rtl::FileExists(f_AdressImportDatei());
    case 6: return rtl::FileExists(f_AdressImportDatei()) && a == 1;
    default: return false;
    }
}

// Takes an address over from the clipboard (kinds 1, 2, 3, 5) or from the address import
// file (kinds 4, 6); true when an address changed.
bool AdresseUebernehmen(int a) {
    TAdresse* ziel = Adresse(a);
    if (!ziel) return false;
    const int kind = UserCfg.AdrUeNaArt.Nr;
    auto setze = [](TAdresse& adr, int item, const std::string& text) { adr.Item[item].Text = text; };
    if (kind == 4 || kind == 6) {
        std::string inhalt;
        if (!rtl::ReadFileBytes(f_AdressImportDatei(), inhalt)) return false;
        std::vector<std::string> z = Zeilen(f_DosNachAnsi(inhalt));
        if (kind == 4) {
            setze(*ziel, 1, Zeile(z, 1));
            setze(*ziel, 2, Zeile(z, 2));
            setze(*ziel, 3, "");
            setze(*ziel, 4, Zeile(z, 3));
            setze(*ziel, 5, Zeile(z, 4));
            if (ziel->Item[5].Text.size() < 7) setze(*ziel, 5, ziel->Item[5].Text + " " + Zeile(z, 5));
            setze(*ziel, 11, Zeile(z, 6));
            setze(*ziel, 12, Zeile(z, 7));
            return true;
        }
        bool geaendert = false;
        auto leer = [&z](std::initializer_list<std::size_t> i) {
            for (std::size_t k : i)
                if (!rtl::Trim(Zeile(z, k)).empty()) return false;
            return true;
        };
        auto fuellen = [&](TAdresse& adr, std::size_t n1, std::size_t n2, std::size_t n3, std::size_t n4,
                           std::size_t o1, std::size_t o2, std::size_t t, std::size_t f) {
            AdresseLeeren(adr);
            setze(adr, 1, Zeile(z, n1));
            setze(adr, 2, Zeile(z, n2));
            setze(adr, 3, Zeile(z, n3));
            setze(adr, 4, Zeile(z, n4));
            setze(adr, 5, f_Verkette({Zeile(z, o1), " ", Zeile(z, o2)}));
            setze(adr, 11, Zeile(z, t));
            setze(adr, 12, Zeile(z, f));
        };
        if (!leer({1, 4, 5})) {
            fuellen(*Adresse(1), 0, 1, 2, 3, 4, 5, 6, 7);
            geaendert = true;
        }
        if (!leer({11, 17, 18})) {
            fuellen(*Adresse(2), 10, 11, 12, 16, 17, 18, 19, 20);
            geaendert = true;
        }
        return geaendert;
    }
    if (kind != 1 && kind != 2 && kind != 3 && kind != 5) return false;
    const std::vector<std::string> z = Zeilen(Clipboard()->AsText());
    if (z.empty()) return false;
    AdresseLeeren(*ziel);
    switch (kind) {
    case 2:
        for (int i = 0; i < 5; ++i) setze(*ziel, i + 1, Zeile(z, static_cast<std::size_t>(i)));
        break;
    case 3: {
        // Up to three non-empty name lines, then street and town.
        int n = 1;
        for (std::size_t i = 0; i < 5 && n <= 3; ++i)
            if (!rtl::Trim(Zeile(z, i)).empty()) setze(*ziel, n++, rtl::Trim(Zeile(z, i)));
        setze(*ziel, 4, rtl::Trim(Zeile(z, 5)));
        setze(*ziel, 5, rtl::Trim(Zeile(z, 6)));
        break;
    }
    case 5:
        if (!rtl::Trim(Zeile(z, 0)).empty()) {
            setze(*ziel, 1, Zeile(z, 0));
            setze(*ziel, 2, f_Verkette({Zeile(z, 1), " ", Zeile(z, 2)}));
            setze(*ziel, 3, Zeile(z, 3));
        } else {
            for (int i = 1; i <= 3; ++i) setze(*ziel, i, Zeile(z, static_cast<std::size_t>(i)));
        }
        setze(*ziel, 4, f_Verkette({Zeile(z, 4), " ", Zeile(z, 5)}));
        setze(*ziel, 5, f_Verkette({Zeile(z, 7), " ", Zeile(z, 8), " ", Zeile(z, 6)}));
        setze(*ziel, 11, Zeile(z, 9));
        break;
    default:
        for (int i = 0; i < 5; ++i) setze(*ziel, i + 1, Zeile(z, static_cast<std::size_t>(i)));
        setze(*ziel, 11, Zeile(z, 5));
        setze(*ziel, 12, Zeile(z, 6));
        setze(*ziel, 13, "");
        setze(*ziel, 14, "");
        setze(*ziel, 15, Zeile(z, 7));
        break;
    }
    return true;
}

void StilUmschalten(TComponent* c, TFontStyle stil) {
    auto* r = dynamic_cast<TRichEdit*>(c);
    if (!r) return;
    TFontStyles s = r->SelAttributes().Style();
    if (s.Contains(stil))
        s.Exclude(stil);
    else
        s.Include(stil);
    r->SelAttributes().SetStyle(s);
}

void ListeKopieren(TMV& feld) {
    std::string text;
    const TzqMultiEditItemList& e = feld.Eintraege();
    for (int i = 0; i < e.Count(); ++i) {
        const TzqMultiEditItem* x = e.Eintrag(i);
        text += x->Text1 + "\t" + x->Text2 + "\t" + x->Text3 + "\r\n";
    }
    Clipboard()->SetAsText(text);
}

} // namespace

void TKontextMenuItem::Click() {
    if (Aktion) {
        auto* menue = dynamic_cast<TPopupMenu*>(GetParentMenu());
        Aktion(menue ? menue->PopupComponent() : nullptr);
    }
    TMenuItem::Click();
}

TKontextMenu::TKontextMenu(TComponent* owner) : TPopupMenu(owner) {
    SetAutoPopup(true);
    for (int i = 1; i <= 20; ++i) {
        Punkte[i] = new TKontextMenuItem(this);
        Items().Add(Punkte[i]);
    }
}

void P_MenuePunkt(TKontextMenu& menue, int& zaehler, bool aktiv, const std::string& text,
                  const TKontextAktion& aktion) {
    ++zaehler;
    if (zaehler > 20) return;
    TKontextMenuItem* p = menue.Punkte[zaehler];
    p->SetVisible(true);
    p->SetEnabled(aktiv);
    p->SetCaption(text);
    p->Aktion = aktion;
}

void P_MenueTrenner(TKontextMenu& menue, int& zaehler) {
    P_MenuePunkt(menue, zaehler, true, "-", nullptr);
}

std::string f_PruefText(std::int32_t zustand) {
    if (zustand & (32 | 64 | 128 | 256 | 512)) return {};
    switch (zustand & 7) {
    case 1:
    case 5:
    case 7: return Einzahl(620);
    case 3: return Einzahl(308);
    case 2: return Einzahl(309);
    case 6: return Einzahl((zustand & 16) ? 1562 : 309);
    case 4: return (zustand & 16) ? Einzahl(1562) : std::string();
    default: return {};
    }
}

void P_Ausschneiden(TComponent* c) {
    if (auto* r = dynamic_cast<TRichEdit*>(c)) {
        r->CutToClipboard();
        return;
    }
    auto* e = dynamic_cast<TCustomEdit*>(c);
    if (!e || e->SelLength() == 0) return;
    // Deleted only once the clipboard holds the text, so nothing is lost.
    const std::string text = e->SelText();
    Clipboard()->SetAsText(text);
    if (Clipboard()->AsText() == text) e->SetSelText("");
}

void P_Kopieren(TComponent* c) {
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) {
        e->CopyToClipboard();
        return;
    }
    if (TMV* feld = f_FeldVonKomponente(c); feld && feld->Feldart() == 'L') ListeKopieren(*feld);
}

void P_Einfuegen(TComponent* c) {
    if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->PasteFromClipboard();
}

void TKontextMenu::DoPopup(TObject* sender) {
    for (int i = 1; i <= 20; ++i) {
        Punkte[i]->SetVisible(false);
        Punkte[i]->SetEnabled(false);
        Punkte[i]->Aktion = nullptr;
    }
    if (f_ProzessLaeuft()) return;
    TComponent* c = PopupComponent();
    TMV* f = f_FeldVonKomponente(c);
    const int a = f ? f_AktuelleAdresseKopf() : -1;
    const int b = f ? f_AktuelleAdresse() : -1;
    auto* edit = dynamic_cast<TCustomEdit*>(c);
    auto* memo = dynamic_cast<TCustomMemo*>(c);
    auto* rich = dynamic_cast<TRichEdit*>(c);
    const bool hilfeText = IstHilfeText(c);
    const bool offen = f && f->Offen();
    int z = 0;

    if (edit && !hilfeText) P_MenuePunkt(*this, z, edit->SelLength() > 0, Einzahl(282), P_Ausschneiden);
    if (edit) P_MenuePunkt(*this, z, edit->SelLength() > 0, Einzahl(1128), P_Kopieren);
    if (edit && !hilfeText)
        P_MenuePunkt(*this, z, Clipboard()->HasFormat(CF_TEXT), Einzahl(619), P_Einfuegen);
    if (edit) P_MenueTrenner(*this, z);

    const THilfeForm* hilfe = f_HilfeForm();
    if (!(hilfe && hilfe->Visible()))
        P_MenuePunkt(*this, z, true, "F&1 - " + Einzahl(1114), [f](TComponent*) {
            if (f) P_FormTaste(f, VK_F1, {}, 0);
        });
    if (f && !offen) {
        const char art = f->Feldart();
        if (!f_FeldGesperrt(*f)) {
            std::string f2;
            if (art == 'A' || art == 'D' || art == 'R') f2 = Einzahl(303);
            if (art == 'B') f2 = Einzahl(1796);
            if (art == 'C') f2 = Einzahl(f->Wert() == 2 ? 1227 : 1258);
            if (art == 'F') f2 = Einzahl(1960);
            if (!f2.empty()) P_MenuePunkt(*this, z, true, "F&2 - " + f2, Taste(f, VK_F2));
        }
        if (art == 'R' && f_EinheitWechselbar(*f)) P_MenuePunkt(*this, z, true, "F&3 - " + Einzahl(1266), Taste(f, VK_F3));
        if (f->Zustand != 0)
            if (const std::string pruef = f_PruefText(f->Zustand); !pruef.empty())
                P_MenuePunkt(*this, z, true, "F&4 - " + pruef, Taste(f, VK_F4));
        if (!f->F5Text.empty()) {
            const TRueckruf f5 = f->F5Aktion;
            P_MenuePunkt(*this, z, true, "F&5 - " + f->F5Text, [f5](TComponent*) {
                if (f5) f5();
            });
        }
        P_MenueTrenner(*this, z);
        const TAuswahl* wert = f->Daten.Als<TAuswahl>();
        const bool lesbar = !(f->Zustand & 1);
        if (art == 'A' && wert && f->HatLoeschen && wert->Nr != -1 && wert->Nr != 0 && lesbar)
            P_MenuePunkt(*this, z, true, Einzahl(2219), [](TComponent*) { Aktion(81); });
        if (art == 'A' && wert && f->HatAndere && wert->Nr != 0 && lesbar)
            P_MenuePunkt(*this, z, true, Einzahl(780), [](TComponent*) { Aktion(80); });
    }
    if (f) P_MenueTrenner(*this, z);
    if (f && f->Feldart() == 'L' && f->Zustand == 0)
        P_MenuePunkt(*this, z, true, Einzahl(1128), [f](TComponent*) { ListeKopieren(*f); });

    if (a >= 0) {
        P_MenuePunkt(*this, z, AdresseHatText(a), Einzahl(127), [a](TComponent*) {
            if (const TAdresse* adr = Adresse(a)) {
                std::string text;
                for (int i = 1; i <= 5; ++i) text += adr->Item[i].Text + "\r\n";
                Clipboard()->SetAsText(text);
            }
        });
        const std::string art = f_AuswahlText(UserCfg.AdrUeNaArt, {1430});
        P_MenuePunkt(*this, z, AdressUebernahmeMoeglich(UserCfg.AdrUeNaArt.Nr, a), Einzahl(126) + " (" + art + ")",
                     [a](TComponent*) {
                         if (AdresseUebernehmen(a)) {
                             P_SetzeGeaendert(true);
                             P_SeiteAktualisieren(false, nullptr);
                         }
                     });
        P_MenueTrenner(*this, z);
    }
    if (b >= 0) {
        P_MenuePunkt(*this, z, true, Einzahl(128), [](TComponent*) { Aktion(50); });
        P_MenuePunkt(*this, z, AdresseHatText(b), Einzahl(134), [](TComponent*) { Aktion(51); });
        P_MenuePunkt(*this, z, AdresseHatText(b), Einzahl(129), [](TComponent*) { Aktion(53); });
        P_MenueTrenner(*this, z);
    }
    if (memo && !hilfeText && f && static_cast<TComponent*>(f->Memo()) == c) {
        P_MenuePunkt(*this, z, true, Einzahl(1170), [](TComponent*) { Aktion(62); });
        P_MenuePunkt(*this, z, !rtl::Trim(memo->Text()).empty(), Einzahl(1905), [](TComponent*) { Aktion(63); });
        P_MenueTrenner(*this, z);
    }
    if (rich && !hilfeText) {
        const bool auswahl = rich->SelLength() > 0;
        P_MenuePunkt(*this, z, auswahl, Einzahl(728), [](TComponent* x) { StilUmschalten(x, fsBold); });
        P_MenuePunkt(*this, z, auswahl, Einzahl(1142), [](TComponent* x) { StilUmschalten(x, fsItalic); });
        P_MenuePunkt(*this, z, auswahl, Einzahl(2096), [](TComponent* x) { StilUmschalten(x, fsUnderline); });
        P_MenueTrenner(*this, z);
    }
    if (rich) {
        P_MenuePunkt(*this, z, !rtl::Trim(rich->Text()).empty(), Einzahl(560), [](TComponent* x) {
            if (auto* r = dynamic_cast<TRichEdit*>(x); r && FensterDienste().TextDrucken) FensterDienste().TextDrucken(*r);
        });
        P_MenueTrenner(*this, z);
    }
    TPopupMenu::DoPopup(sender);
}

TKontextMenu* f_KontextMenu() {
    static TKontextMenu* menue = nullptr;
    if (!menue) menue = new TKontextMenu(Application);
    return menue;
}

void P_KontextMenuInstallieren() {
    FeldDienste().KontextMenue = []() -> TPopupMenu* { return f_KontextMenu(); };
}

} // namespace ofenix

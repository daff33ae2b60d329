/*
 * Edits the address list and hands one address to the price tool. The address file is the
 * reference: showlist rebuilds the list box from it after a change, and ZeigeClick reads the
 * selected record from it into the edit fields. Changing, adding, deleting and handing over take
 * what the fields contain at that moment, through Eingaben. A list line leads to its record by the
 * number stored as the line's object, not by its position. Handlers run through Ausfuehren, which
 * does nothing after a failed start.
 */
#include "tools/zazez/forms/main_form.h"

#include "platform/rtl/codepage.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/win/machine.h"
#include "tools/zazez/core/address_file.h"
#include "tools/zazez/core/address_list.h"
#include "tools/shared/price_tool_folder.h"

using namespace vcl;

namespace zazez {

namespace {

std::string Ansi(std::string_view utf8) {
    return rtl::FromUtf8(utf8, 1252);
}

// "###" as the first name marks a deleted address, and in the hand-over a cancelled choice:
// an address typed with it would vanish from the list or reach the price tool as cancelled.
TZazezAdresse Speicherbar(const TZazezAdresse& adresse) {
    if (IstGeloescht(adresse))
        throw EDateiFehler(Ansi("Der Vorname \"###\" kennzeichnet eine gelöschte Adresse "
                                "und kann nicht verwendet werden."));
    return adresse;
}

TLabel* Beschriftung(TWinControl* parent, const std::string& caption, int left, int top) {
    TLabel* l = CreateControl<TLabel>(parent, "", left, top, 80, 16);
    l->SetCaption(caption);
    return l;
}

} // namespace

TForm1::TForm1(TComponent* AOwner)
    : TForm(AOwner), folder_(mivo_ofenix_tools::InstallierterPreistoolOrdner()) {
    SetName("Form1");
    SetCaption("Schornsteinfegerdatenbank");
    SetPosition(poDesktopCenter);
    SetClientWidth(800);
    SetClientHeight(520);

    Label1 = CreateControl<TLabel>(this, "Label1", 16, 10, 400, 22);
    Label1->SetCaption("Bezirksschornsteinfegermeister");
    Label1->Font().SetSize(12);
    Label1->Font().SetStyle({fsBold});

    struct Feld {
        TEdit*& edit;
        const char* name;
        const char* caption;
        int left, top, width;
    };
    const Feld felder[] = {
        {Edit1, "Edit1", "Vorname", 16, 44, 250},   {Edit2, "Edit2", "Nachname", 16, 74, 250},
        {Edit3, "Edit3", "Strasse", 16, 104, 250},  {Edit4, "Edit4", "PLZ", 16, 134, 80},
        {Edit5, "Edit5", "Ort", 400, 44, 250},      {Edit6, "Edit6", "Telefon", 400, 74, 250},
        {Edit7, "Edit7", "Telefax", 400, 104, 250},
    };
    for (const Feld& f : felder) {
        Beschriftung(this, f.caption, f.left, f.top + 3);
        f.edit = CreateControl<TEdit>(this, f.name, f.left + 90, f.top, f.width, 24);
        f.edit->Font().SetStyle({fsBold});
        // The file keeps 30 characters a field: no more can be typed, so none are cut unseen.
        f.edit->SetMaxLength(static_cast<int>(FeldLaenge));
    }
    Edit8 = CreateControl<TEdit>(this, "Edit8", 490, 134, 60, 24);
    Edit8->SetVisible(false);

    ListBox1 = CreateControl<TListBox>(this, "ListBox1", 16, 172, 768, 290);
    ListBox1->Font().SetName("Lucida Console");
    ListBox1->Font().SetSize(9);
    // The box sorts its lines in the locale's order: umlauts beside their base letters.
    ListBox1->SetSorted(true);
    ListBox1->OnClick = [this](TObject*) { Ausfuehren([this] { ZeigeClick(); }); };
    // Keys can move the selection as well, so releasing one loads the record too.
    ListBox1->OnKeyUp = [this](TObject*, uint16_t&, TShiftState) { Ausfuehren([this] { ZeigeClick(); }); };

    struct Knopf {
        TButton*& button;
        const char* name;
        std::string caption;
        int left;
        void (TForm1::*handler)();
    };
    const Knopf knoepfe[] = {
        {Button2, "Button2", Ansi("&Ändern"), 16, &TForm1::Button2Click},
        {Button3, "Button3", Ansi("&Hinzufügen"), 126, &TForm1::Button3Click},
        {Button4, "Button4", Ansi("&Löschen"), 236, &TForm1::Button4Click},
        {Button5, "Button5", "&Suchen", 346, &TForm1::Button5Click},
        {Button7, "Button7", "&Weiter", 574, &TForm1::Button7Click},
        {Button9, "Button9", "A&bbruch", 684, &TForm1::Button9Click},
        {Button1, "Button1", "Zeigen", 456, &TForm1::ZeigeClick},
        {Button8, "Button8", "Zeig4705", 456, &TForm1::Button8Click},
    };
    for (const Knopf& k : knoepfe) {
        k.button = CreateControl<TButton>(this, k.name, k.left, 478, 100, 28);
        k.button->SetCaption(k.caption);
        // The handler pointer is copied as h, because k ends with its pass of the loop while the
        // event fires later.
        k.button->OnClick = [this, h = k.handler](TObject*) { Ausfuehren([this, h] { (this->*h)(); }); };
    }
    Button1->SetVisible(false);
    Button8->SetVisible(false);

    OnShow = [this](TObject*) { Ausfuehren([this] { showlist(); }); };

    if (folder_.empty()) {
        // Without the setup the addresses have no folder of the user's: the program folder
        // is no place for them, so nothing is created and the program ends.
        startFehler_ = true;
        MessageDlg(mivo_ofenix_tools::NichtEingerichtetText(
                       "zazez", "Der Ordner der Varo Kalkulation, in dem es die Adressen der "
                                "Schornsteinfeger ablegt, ist nicht registriert."),
                   mtError, {mbOK});
    }
}

// With an empty folder_ this would be "/zazez.mbf", at the root; Ausfuehren stops the handlers
// before they can ask for it.
std::string TForm1::AdressDatei() const {
    return folder_ + "/" + AdressDateiName;
}
std::string TForm1::UebergabeDatei() const {
    return folder_ + "/" + UebergabeDateiName;
}

void TForm1::Ausfuehren(const std::function<void()>& handler) {
    if (startFehler_) return;
    try {
        handler();
    } catch (...) {
        Application->HandleException(this);
    }
}

// The values must follow the member order of TZazezAdresse: all seven are strings, so a swapped
// pair would still compile and store, say, the town as the post code.
TZazezAdresse TForm1::Eingaben() const {
    return {Edit1->Text(), Edit2->Text(), Edit3->Text(), Edit4->Text(),
            Edit5->Text(), Edit6->Text(), Edit7->Text()};
}

void TForm1::Anzeigen(const TZazezAdresse& a) {
    Edit1->SetText(a.Vorname);
    Edit2->SetText(a.Nachname);
    Edit3->SetText(a.Strasse);
    Edit4->SetText(a.PLZ);
    Edit5->SetText(a.Ort);
    Edit6->SetText(a.Telefon);
    Edit7->SetText(a.Telefax);
}

// Gives -1 when no line is selected or the index lies outside the list; callers take that as
// nothing to do.
int TForm1::SatzNummer(int index) const {
    if (index < 0 || index >= ListBox1->Items().Count()) return -1;
    return static_cast<int>(ListBox1->Items().Objects(index));
}

void TForm1::ZeileWaehlen(int index) {
    const int anzahl = ListBox1->Items().Count();
    if (anzahl == 0) return;
    ListBox1->SetItemIndex(index < 0 ? 0 : index >= anzahl ? anzahl - 1 : index);
}

void TForm1::showlist() {
    ListBox1->Items().Clear();
    for (const ListenZeile& z : ListeBilden(AdressenLesen(AdressDatei())))
        ListBox1->Items().AddObject(z.text, z.nr);
    // The selection goes to the first line, so a caller that wants another one must set it after
    // showlist returns.
    ZeileWaehlen(0);
    ZeigeClick();
    // SetFocus raises an exception on a control that cannot take the focus, hence the question
    // first.
    if (ListBox1->CanFocus()) ListBox1->SetFocus();
}

void TForm1::ZeigeClick() {
    const int nr = SatzNummer(ListBox1->ItemIndex());
    if (nr < 0) return; // an empty list shows nothing
    Edit8->SetText(std::to_string(nr));
    // Read from the file and not from the line, which is cut: a last name of 20 characters shows
    // 15 in the list but all 20 in the field.
    Anzeigen(AdresseLesen(AdressDatei(), nr));
}

void TForm1::Button2Click() {
    int index = ListBox1->ItemIndex();
    // Taken before showlist, which rebuilds the lines and moves the selection.
    const int nr = SatzNummer(index);
    if (nr < 0) return;
    // Speicherbar throws before AdresseErsetzen is entered, so a rejected name leaves the file
    // unchanged.
    AdresseErsetzen(AdressDatei(), nr, Speicherbar(Eingaben()));
    showlist();
    // A changed name may move the record in the sorted list: its line stays selected, so
    // the fields go on showing the record just changed and not its new neighbour.
    for (int i = 0; i < ListBox1->Items().Count(); ++i)
        if (SatzNummer(i) == nr) index = i;
    ZeileWaehlen(index);
    ZeigeClick();
}

void TForm1::Button3Click() {
    AdresseAnhaengen(AdressDatei(), Speicherbar(Eingaben()));
    // Selects the first line, so the fields then show that record and not the one just added.
    showlist();
}

void TForm1::Button4Click() {
    const int index = ListBox1->ItemIndex();
    const int nr = SatzNummer(index);
    if (nr < 0) return;
    // The record is marked and keeps its place, so the numbers of the records behind it stay
    // valid.
    AdresseErsetzen(AdressDatei(), nr, AlsGeloescht(Eingaben()));
    showlist();
    ZeileWaehlen(index - 1);
    ZeigeClick();
}

void TForm1::Button5Click() {
    std::string suchtext = "Begriff";
    if (!InputQuery("Suche", "Eingabe", suchtext)) return;
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<std::size_t>(ListBox1->Items().Count()));
    // The lines are copied in the box's own order, so the index of a hit is also its index in the
    // box.
    for (int i = 0; i < ListBox1->Items().Count(); ++i)
        zeilen.push_back(ListBox1->Items().Strings(i));
    if (const int treffer = LetzterTreffer(zeilen, suchtext); treffer >= 0) ListBox1->SetItemIndex(treffer);
    ZeigeClick();
}

void TForm1::Button7Click() {
    // Hands over the fields as they stand, edits included, without changing the address file. When
    // the check or the write throws, Close is not reached and the window stays open.
    UebergabeSchreiben(UebergabeDatei(), Speicherbar(Eingaben()));
    Close();
}

void TForm1::Button9Click() {
    // Replaces an earlier hand-over, so that its address is not taken for the current choice.
    UebergabeSchreiben(UebergabeDatei(), AlsGeloescht(Eingaben()));
    Close();
}

void TForm1::Button8Click() {
    // A missing hand-over file counts as zero records, so AdresseLesen throws for number 0 and
    // Ausfuehren reports it.
    Anzeigen(AdresseLesen(UebergabeDatei(), 0));
}

} // namespace zazez

/*
 * Builds the project's word-processor documents and shows stored ones. DruckWord asks the user's
 * questions, collects project and settings in one TDokumentAngaben and hands it to
 * DokumentErzeugen, which fills a new document made from the kind's template and saves it in the
 * project folder. AnzeigenWord builds nothing and opens the file stored under the same name. A
 * single table ties each kind to its prefix and template, and the file names of both commands come
 * from it.
 */
#include "pricetool/docs/word_documents.h"

#include "pricetool/docs/document_build.h"
#include "pricetool/docs/order_form.h"
#include "pricetool/main/file_copy.h"
#include "pricetool/main/main_form.h"
#include "pricetool/main/multi_lang.h"
#include "pricetool/main/windows.h"

#include "platform/office/document_files.h"
#include "platform/office/word.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/application.h"

namespace tarifo {

namespace {

// One row per kind, read by DokumentPraefix and DokumentVorlage. A new kind needs a row here, a
// title in TitelText and, where the default steps do not fit, a case in DokumentErzeugen. Prefixes
// are not unique: kinds 0, 11 and 12 share "AN-", so a complete offer and a short offer of one
// project use the same file and replace each other.
struct TArt {
    int Art;
    const char* Praefix;
    const char* Vorlage; // nullptr: shown only
};

// Kinds 0, 1, 2 and 9 are documents of earlier versions that can still be shown.
constexpr TArt kArten[] = {
    {0, "AN-", nullptr},
    {1, "NP-", nullptr},
    {2, "FP-", nullptr},
    {kDruckLV, "LV-", kVorlageLV},
    {kDruckAuftrag, "AF-", kVorlagePreise},
    {kDruckLieferschein, "LS-", kVorlageLV},
    {kDruckRechnung, "RE-", kVorlagePreise},
    {kDruckBrief, "BR-", kVorlagePreise},
    {kDruckBestellung, "BS-", kVorlagePreise},
    {9, "EK-", nullptr},
    {kDruckQuerschnitt, "QB-", kVorlagePreise},
    {kDruckKomplettAngebot, "AN-", kVorlagePreise},
    {kDruckKurzAngebot, "AN-", kVorlagePreise},
    {kDruckGutschrift, "GS-", kVorlagePreise},
};

// Gives nullptr for a kind without a row, which the callers turn into an empty text.
const TArt* ArtSuchen(int art) {
    for (const TArt& a : kArten)
        if (a.Art == art) return &a;
    return nullptr;
}

// The kind's title key; the offers and the credit note have untranslated titles.
std::string TitelText(int art) {
    switch (art) {
    case kDruckLV:
        return Uebersetzt("#unit1.drucktitel:Leistungsverzeichnis#");
    case kDruckAuftrag:
        return Uebersetzt("#unit1.drucktitel:Auftrag#");
    case kDruckLieferschein:
        return Uebersetzt("#unit1.drucktitel:Lieferschein#");
    case kDruckRechnung:
        return Uebersetzt("#unit1.drucktitel:Rechnung#");
    case kDruckGutschrift:
        return "Gutschrift";
    case kDruckBrief:
        return Uebersetzt("#unit1.drucktitel:Brief#");
    case kDruckBestellung:
        return Uebersetzt("#unit1.drucktitel:Bestellung#");
    case kDruckQuerschnitt:
        return Uebersetzt("#unit1.drucktitel:Querschnittsberechnung#");
    // Both offers end up here, as does any kind without a case. The trailing blank is needed
    // because DokumentTitel puts Text 1 directly behind it.
    default:
        return "Angebot Nr. ";
    }
}

// An empty folder stays empty: a delimiter added to it would turn a plain file name into a path
// from the root.
std::string Ordner(const std::string& datei) {
    const std::string ordner = rtl::ExtractFilePath(datei);
    return ordner.empty() ? ordner : rtl::IncludeTrailingPathDelimiter(ordner);
}

// The busy pointer for the whole build, normal again on every way out.
struct TSanduhr {
    TSanduhr() { vcl::Screen->SetCursor(vcl::crHourGlass); }
    ~TSanduhr() { vcl::Screen->SetCursor(vcl::crDefault); }
};

// Kind 8 with ordering over the internet: the order dialog, prepared for the document.
bool BestellDialog(TForm1& form) {
    auto* d = dynamic_cast<TForm28*>(Fenster("TForm28"));
    // Without the dialog window the order goes on as if it had been confirmed.
    if (!d) return true;
    const TAbschnittSatz& projekt = form.Abschnitte[1];
    // Any "adm" other than "0", an empty one included, takes the customer number from the project;
    // "0" takes it from the settings. DokumentTitel makes the same choice for the title.
    d->Edit1->SetText(form.IniLesen("USER", "adm") != "0" ? projekt.Zeilen[15]
                                                          : form.IniLesen("USER", "Kundennr"));
    d->Edit6->SetText("D-");
    d->Edit11->SetText(rtl::ExtractFileName(form.ProjektDatei));
    d->Edit9->SetText("Auftrag");
    d->Edit12->SetText(projekt.Datum);
    d->Edit10->SetText(rtl::FormatDateTime("dd.mm.yyyy", rtl::IncDay(rtl::Date(), 14)));
    for (vcl::TEdit* e : {d->Edit1, d->Edit6, d->Edit9, d->Edit12})
        e->SetEnabled(false);
    // Set before the dialog opens, because its modal result is not looked at: the order goes on
    // unless Fortsetzen is cleared while the dialog is shown.
    d->Fortsetzen = true;
    d->ShowModal();
    return d->Fortsetzen;
}

} // namespace

std::string DokumentPraefix(int druckArt) {
    const TArt* a = ArtSuchen(druckArt);
    return a ? a->Praefix : "";
}

// An invoice for project file "Haus" is named "RE-Haus.doc". A kind without a row gets the name
// without any prefix.
std::string DokumentName(int druckArt, const std::string& projektDatei) {
    return DokumentPraefix(druckArt) + rtl::ChangeFileExt(rtl::ExtractFileName(projektDatei), ".doc");
}

std::string DokumentVorlage(int druckArt) {
    const TArt* a = ArtSuchen(druckArt);
    return a && a->Vorlage ? a->Vorlage : "";
}

std::string DokumentTitel(const TDokumentAngaben& a) {
    const TAbschnittSatz& kopf = a.Projekt.Abschnitte[1];
    const std::string& text1 = kopf.Zeilen[10];
    const std::string& text2 = kopf.Zeilen[11];
    if (a.DruckArt == kDruckKomplettAngebot || a.DruckArt == kDruckKurzAngebot) {
        // The limit covers title and Text 1 together: "Angebot Nr. " takes 12 characters, which
        // leaves 80 for Text 1. The line with Text 2 is added afterwards and is not cut.
        std::string titel = (a.Titel + text1).substr(0, 92);
        if (!text2.empty()) titel += "\r" + a.BeschriftungText2 + " " + text2;
        return titel;
    }
    std::string titel = a.Titel;
    if (a.DruckArt == kDruckBrief) return titel;
    // The project's customer number is added even when it is empty, while the one from the
    // settings is left out when empty.
    if (a.DruckArt == kDruckBestellung) {
        if (a.Adm != "0")
            titel += " f\xFCr Kundennr.: " + kopf.Zeilen[15];
        else if (!a.Kundennr.empty())
            titel += " Kundennr.: " + a.Kundennr;
    }
    // The caption alone: the documents have always shown it so.
    if (!text2.empty()) titel += "\r\n" + a.BeschriftungText1;
    return titel;
}

// The build works from this one collection instead of asking the form again. DruckWord calls
// AbschnittSichern before it, and another caller should keep that order.
TDokumentAngaben DokumentAngabenLesen(TForm1& form, int druckArt) {
    TDokumentAngaben a;
    a.DruckArt = druckArt;
    a.Projekt = ProjektSicht(form);
    a.ProjektOrdner = Ordner(form.ProjektDatei);
    a.DokumentDatei = DokumentName(druckArt, form.ProjektDatei);
    const auto user = [&form](const char* schluessel) { return form.IniLesen("USER", schluessel); };
    a.Name1 = user("name1");
    a.Name2 = user("name2");
    a.Strasse = user("strasse");
    a.Ort = user("ort");
    a.Telefon = user("telefon");
    a.Telefax = user("telefax");
    a.Mobil = user("mobil");
    a.Mwst = user("mwst");
    a.Adm = user("adm");
    a.Kundennr = user("kundennr");
    a.Logo = user("logo");
    a.Briefkopf = SchalterAn(user("briefkopf"));
    a.LvText = SchalterAn(user("lvtext"));
    a.VaroIntern = form.Anwenderdaten.VaroIntern;
    a.Lumetra = SchalterAn(form.IniLesen("GENERAL", "LUMETRA"));
    a.Skizzendruck = SchalterAn(form.IniLesen("User", "Skizzendruck"));
    a.ZweiterHersteller = form.Tessy;
    const std::string mivo = form.IniLesen("PATH", "projektpathmivo");
    // An empty setting must stay empty, for the same reason as in Ordner.
    a.ProjektPfadMivo = mivo.empty() ? mivo : rtl::IncludeTrailingPathDelimiter(mivo);
    a.Titel = TitelText(druckArt);
    a.BeschriftungText1 = Uebersetzt("#form2.label:Text 1#");
    a.BeschriftungText2 = Uebersetzt("#form2.label:Text 2#");
    a.BeschriftungKundennr = Uebersetzt("#form2.label:Kundennr.#");
    a.MeldungLogoFehlt = Uebersetzt("#unit1.DruckBmp:Datei *.bmp nicht vorhanden#");
    a.MeldungKeineZahl = form.msgKeineZahl;
    a.QBEinfuegen = form.QBEinfuegen;
    a.NormErfuellt = form.BerechnungPositiv;
    a.KonditionenAn = form.KonditionenAnzeigen;
    a.LzText = form.LzBut->Caption();
    // Text that is no number counts as 0, so an empty or unreadable surcharge switches LZAktiv off
    // instead of raising; "12" switches it on.
    a.LZAktiv = rtl::StrToFloatDef(rtl::Trim(a.LzText), 0) > 0;
    a.LZDruck = form.LZHinweisErlaubt;
    a.Heute = rtl::Date();
    // Counted from the stored Heute and not from a second reading of the clock, so the two dates
    // stay ten days apart even around midnight.
    a.Zahlungsziel = rtl::IncDay(a.Heute, 10);
    // An entry that reads as empty gives way to the default, so these fields are filled in any
    // case.
    const auto general = [&form](const char* schluessel, const char* vorgabe) {
        const std::string wert = form.IniLesen("GENERAL", schluessel);
        return wert.empty() ? std::string(vorgabe) : wert;
    };
    a.Hersteller.Name = general("Hersteller", "Varo Schornsteintechnik GmbH");
    a.Hersteller.Telefon = general("HerstellerTelefon", "00000 4711-0");
    a.Hersteller.Telefax = general("HerstellerTelefax", "00000 4711-99");
    return a;
}

namespace {

// Blanks, tabs, line breaks and page breaks (\f) in text count as nothing, so a paragraph holding
// only a page break is empty. An inline of any other kind is content, and a block that is no
// paragraph is never empty.
bool LeererAbsatz(const rtf::Block& block) {
    const auto* p = std::get_if<rtf::Paragraph>(&block);
    if (!p) return false;
    for (const rtf::Inline& in : p->items)
        if (in.kind != rtf::Inline::Kind::Text || in.text.find_first_not_of(" \t\v\f") != std::string::npos) return false;
    return true;
}

// The paragraphs left empty at the end (the template's spacing, the places of the appendix
// and of the sketch when there is neither, a page break with nothing after it) would run
// onto a blank page of their own when the closing ends near the foot of a page. A table
// keeps the one paragraph a document needs after it.
void LeereAbsaetzeAmEndeEntfernen(rtf::Document& dokument) {
    std::vector<rtf::Block>& body = dokument.body;
    // At least one block is kept, which also makes the look at the second-last block valid.
    while (body.size() > 1 && LeererAbsatz(body.back())) {
        if (std::holds_alternative<rtf::Table>(body[body.size() - 2])) {
            // The paragraph stays but loses its items, since a page break left in it would still
            // start a new page. With a table and two empty paragraphs at the end, the last one is
            // removed, the other is cleared and the loop stops.
            std::get<rtf::Paragraph>(body.back()).items.clear();
            break;
        }
        body.pop_back();
    }
}

} // namespace

// The kind and the sections are checked before word is connected and before anything is saved.
// From the first save on, a failed build is undone in the file, and the error still reaches the
// caller.
office::TWordDocument& DokumentErzeugen(office::TWordApplication& word, const TDokumentAngaben& a,
                                        const TDokumentRueckfragen& rueckfragen) {
    const std::string vorlage = DokumentVorlage(a.DruckArt);
    if (vorlage.empty()) throw EInOutError("Unknown document kind " + rtl::IntToStr(a.DruckArt));
    // The letter and the cross-section document carry no section.
    const bool mitBereichen = a.DruckArt != kDruckBrief && a.DruckArt != kDruckQuerschnitt;
    // Counts the sections in use whose system and width are known. One is enough for a build, and
    // the others are named in a warning at the end.
    int bekannt = 0;
    for (int n = 1; n <= kAbschnittAnzahl; ++n)
        if (a.Projekt.Benutzt(n) && BekanntesSystem(a.Projekt, n)) ++bekannt;
    if (mitBereichen && bekannt == 0)
        for (int n = 1; n <= kAbschnittAnzahl; ++n)
            if (a.Projekt.Benutzt(n))
                BereichOhneSystemMelden(a.Projekt, n, "Das Dokument wurde nicht erstellt.");
    word.Connect();
    word.SetVisible(true);
    const std::string vorlagenDatei = a.Projekt.ProgrammOrdner + vorlage;
    office::TWordDocument* dokument = word.Documents().Add(vorlagenDatei);
    if (!dokument) throw EInOutError("Die Dokumentvorlage kann nicht gelesen werden: " + vorlagenDatei);
    const std::string ziel = a.ProjektOrdner + a.DokumentDatei;
    // Turns a failed save into an error, so that neither the first nor the final save can fail
    // unnoticed.
    const auto speichern = [&] {
        if (!dokument->SaveAs(ziel)) throw EInOutError("Das Dokument kann nicht gespeichert werden: " + ziel);
    };
    // The document the user agreed to replace stays until the new one is whole: a build that
    // stops halfway would leave the template with its placeholders under the document's name.
    const std::string datei = rtl::ResolvePath(ziel);
    // Read before the first save, which writes to the same path. warDa is kept separately because
    // an existing file may be empty, and vorher alone could not tell that from no file.
    std::string vorher;
    const bool warDa = rtl::ReadFileBytes(datei, vorher);
    speichern();

    // Declared outside the try block because its list of skipped sections is still needed for the
    // warning after the build.
    TDokumentBau bau(dokument->Selection(), a, rueckfragen);
    try {
        // Kopf comes first in every branch, with true for the two offers only. Where section
        // blocks are copied, that happens before the table is filled, and sums are entered after
        // the table. The bill of quantities, the delivery note, the letter and the cross-section
        // document have no sums step.
        switch (a.DruckArt) {
        case kDruckLV:
            bau.Kopf(false);
            bau.AbschnittsBloeckeKopieren();
            bau.LVTabelle();
            break;
        case kDruckLieferschein:
            bau.Kopf(false);
            bau.AbschnittsBloeckeKopieren();
            bau.LieferscheinTabelle();
            break;
        case kDruckBrief:
            bau.Kopf(false);
            bau.BriefSchnitt();
            break;
        case kDruckQuerschnitt:
            bau.Kopf(false);
            bau.ErgebnisSchnitt();
            break;
        case kDruckKurzAngebot:
            bau.Kopf(true);
            bau.KurzangebotTabelle();
            bau.SummenEintragen();
            break;
        // Order confirmation, invoice, credit note, order to the manufacturer and complete offer
        // share these steps.
        default:
            bau.Kopf(a.DruckArt == kDruckKomplettAngebot);
            bau.AbschnittsBloeckeKopieren();
            bau.PositionsTabelle();
            bau.SummenEintragen();
            break;
        }
        // Has to stand between the last build step and the second save, so that the trimmed end is
        // what gets stored.
        LeereAbsaetzeAmEndeEntfernen(dokument->Content());
        speichern();
    } catch (...) {
        // Puts back the bytes of the earlier document, or removes the file if there was none
        // before. This also covers a failure of the final save.
        if (warDa)
            rtl::SafeWriteFile(datei, vorher);
        else
            rtl::DeleteFile(datei);
        throw;
    }
    // Made for the rest: the user learns which sections are missing and why.
    if (mitBereichen && !bau.BereicheOhneSystem().empty() && rueckfragen.Warnung)
        rueckfragen.Warnung(FehlendeBereicheText(a.Projekt, bau.BereicheOhneSystem()));
    // The document was created through word, so the reference must not be used longer than word
    // keeps it.
    return *dokument;
}

void DruckWord(TForm1& form, int druckArt, const std::function<bool(TDokumentAngaben&)>& vorDemBau,
               const std::function<void(const TDokumentAngaben&)>& nachDemSpeichern) {
    if (!form.ProjektOffen) {
        form.MeldungInfo(form.msgKeinProjektname);
        return;
    }
    form.AbschnittSichern();
    if (!form.DBGrid1->Visible()) {
        form.MeldungWarnung(form.msgKeinProjektname);
        return;
    }
    const std::string name = DokumentName(druckArt, form.ProjektDatei);
    const std::string ordner = Ordner(form.ProjektDatei);
    // "AN-Muster.doc" skips only this question; the next one, about a document still open in the
    // office program, is asked for it too.
    if (name != "AN-Muster.doc" && rtl::FileExists(rtl::ResolvePath(ordner + name))) {
        const std::string frage = name + " " + Uebersetzt("#unit1.frageMsg:vorhanden!#") + "\r\n\r\n" +
                                  Uebersetzt("#unit1.frageMsg:Überschreiben?#");
        // Any answer other than 6 ends the command while the old document is still untouched.
        if (form.FrageJaNeinAbbrechen(frage) != 6) return;
    }
    // The word processor has the document open: it would keep its own copy.
    if (office::OpenInOfficeProgram(rtl::ResolvePath(ordner + name)) &&
        form.FrageJaNeinAbbrechen(form.msgWordBeenden + "\r\n\r\n" + name + " " +
                                  Uebersetzt("#unit1.frageMsg:Überschreiben?#")) != 6)
        return;
    form.Repaint();
    // The count is tested first because Strings(0) needs an entry. A free first section stops the
    // command even if later sections are in use.
    if (form.ListBox1->Items().Count() == 0 || form.ListBox1->Items().Strings(0) == kFreierAbschnitt) {
        form.MeldungWarnung(form.msgKeinAbschnitt);
        return;
    }
    TDokumentAngaben angaben = DokumentAngabenLesen(form, druckArt);
    if (druckArt == kDruckBestellung && SchalterAn(form.IniLesen("USER", "Onlinebestellung")) &&
        !BestellDialog(form))
        return;
    // The callback gets the collected data by reference and may change it for the build. Nothing
    // has been written yet, so returning false leaves an existing document as it was.
    if (vorDemBau && !vorDemBau(angaben)) return;

    // Starts after the last question, so the user never answers a dialog under the busy pointer.
    TSanduhr sanduhr;
    office::TWordApplication word;
    TDokumentRueckfragen rueckfragen;
    rueckfragen.Warnung = [&form](const std::string& text) { form.MeldungWarnung(text); };
    DokumentErzeugen(word, angaben, rueckfragen);
    // Reached only when DokumentErzeugen did not raise, so follow-up work never runs for a failed
    // build. If it raises itself, the saved document stays but is not opened.
    if (nachDemSpeichern) nachDemSpeichern(angaben);
    // Word stays with the user: the saved document goes to the desktop's opener.
    word.Activate();
    word.Disconnect();
}

void AnzeigenWord(TForm1& form, int druckArt) {
    if (!form.ProjektOffen) {
        form.MeldungInfo(form.msgKeinProjektname);
        return;
    }
    form.AbschnittSichern();
    // The name is formed as in DruckWord. Since both offers share a prefix, asking for either one
    // opens whichever was saved last.
    const std::string datei = rtl::ResolvePath(Ordner(form.ProjektDatei) + DokumentName(druckArt, form.ProjektDatei));
    if (!rtl::FileExists(datei)) {
        form.MeldungInfo(form.msgDateiFehlt + "\r\n\r\n" + datei);
        return;
    }
    // A document that cannot be shown is reported where it is handed on.
    office::ShowDocument(datei);
}

} // namespace tarifo

// The main window's document commands of the submenus "Drucken" and "Anzeigen": what each
// does before the document of its kind is produced or shown (the stored cross-section
// calculation offered, the mounting date asked for, the invoice number drawn).
#pragma once

namespace tarifo {

class TForm1;

// Producing commands; each does nothing without an open project.
void LVAngebotClick(TForm1& form);
void KurzangebotClick(TForm1& form);
void LeistungsverzeichnisClick(TForm1& form);
void AuftragClick(TForm1& form);
void LieferscheinClick(TForm1& form);
void RechnungClick(TForm1& form);
// Makes the credit note only once the user says the project has no invoice yet.
void GutschriftClick(TForm1& form);
void BriefClick(TForm1& form);
void VaroBestellClick(TForm1& form);

// A showing command: the stored document of the kind opened.
void DokumentAnzeigenClick(TForm1& form, int druckArt);

// Asks for the mounting date of an order confirmation until it is a date (dd.mm.yyyy) or
// the question is cancelled; the date is stored in the project. False when cancelled.
bool MontageTerminAbfragen(TForm1& form);

} // namespace tarifo

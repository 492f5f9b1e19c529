// The opening balances screen's own work, headless: its list of one side, the save of one
// edited row through the classes that own the documents behind it, and the move of the firm's
// start date with every opening document.
#pragma once
#include "data/RecordSet.h"
#include "finance/kartice/clsPLStanje.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

namespace zorel::PocetnoStanje {

// Pl_Id, Fl_Id, Zur_Id, Zir_Id, Siz_Id, Sifra, Naziv, Mes_Naziv, Adresa, Val_Oznaka, Duguje,
// Potrazuje: one row per opening document of the side.
RecordSet Lista(clsPLStanje& cls, bool dobavljaci);
// An empty row of the list for a partner just added (no document until an amount is typed).
RecordSet NoviRed(clsPLStanje& cls, int plId);

// One row as the save sees it; a document id of 0 or less is none.
struct Red {
    int plId = 0;
    int zurId = 0, zirId = 0, sizId = 0;
    double duguje = 0, potrazuje = 0;
};

// After the user typed `polje` ("Duguje" or "Potrazuje") of the row: the other amount becomes
// 0, a document whose amount is now 0 is deleted (an invoice that cannot be deleted keeps its
// value, after the warning), a document with an amount is changed to it, and a row without a
// document gets one through Dodaj_PS. The row ends as the database holds it.
void Snimi(clsPLStanje& cls, Red& red, const QString& polje, bool dobavljaci,
           const QDateTime& dtPS);

// The document behind a row deleted through its owner's class; false when it refuses.
enum class Dokument { Ulazni, Izlazni, Stavka };
bool Brisi(Dokument d, int id);

// The firm's start date and every opening document ("PS", ordinal 0) of the firm dated the day
// before it, in one transaction; the firm read again. False after the message on a failure.
bool PromeniDatumPocetka(const QDate& datum);

}  // namespace zorel::PocetnoStanje

// The due-dates screen's list: the open documents of the source due list (clsUplate's
// rsDospeca) that the selection keeps, with what is due by the due-by date, the whole open
// amount and the days to the due date. Headless, so the screen only binds and shows it.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <functional>

namespace zorel::ListaDospeca {

struct Selekcija {
    QString strTip = QStringLiteral("kupci");      // "kupci" or "dobavljaci"
    QDateTime dtOd, dtDo, dtValutaOd, dtValutaDo;  // invalid or day 0: no bound
    bool blnDinari = true, blnIno = false;
    bool blnUkljucitiPredracune = false, blnPrikazatiOpise = false, blnPrikazatiMinuse = false,
         blnPrikazatiTelefone = false;
    int lngPlIdProdavca = 0;
    QString strProdavac;
    int lngSrId = 0;
    QString strStatusIR;
    bool blnStatusIR = false;
    int lngKorIdOdgLice = 0;
    QString strKorOdgLice;
    int lngRokOd = -1000, lngRokDo = 1000;

    bool kupci() const { return strTip != QLatin1String("dobavljaci"); }
};

struct Zbirovi {
    double duguje = 0, potrazuje = 0, dugUValuti = 0, ukupanDug = 0;
};

// What the customers' rows add: the descriptions of an invoice's (Zir_Id) or a pre-invoice's
// (Zipr_Id) lines, and a partner's phones.
struct Dodaci {
    QHash<int, QStringList> opisiRacuna, opisiPredracuna;
    std::function<QString(int lngPlId)> telefoni;
};

// The descriptions of the firm's invoice and pre-invoice lines in one read.
Dodaci ProcitajOpise();

// A row is listed when its dates pass the bounds, it has no negative amount (unless asked) and
// its debit and credit differ by 1 or more. Of the listed rows those whose days to the due date
// lie in the range stay in the list; the totals cover every listed row.
bool Prikazati(const Selekcija& s, const QDateTime& datum, const QDateTime& valuta, double duguje,
               double potrazuje);

// Datum, Valuta, Dokument, Br_Dok, Pl_Naziv, Prodavac, Duguje, Potrazuje, Dug_U_Valuti,
// Ukupan_Dug, Rok, Zur_Id, Pis_Id, Zir_Id, Pl_Id, Fl_Id. Rok counts from `danas`.
RecordSet Napravi(RecordSet izvor, const Selekcija& s, const QDate& danas, const Dodaci& d,
                  Zbirovi* zbirovi = nullptr);

// The list for the customers' or suppliers' source list of the selection (clsUplate).
RecordSet Izlistaj(const Selekcija& s, const QDate& danas, Zbirovi* zbirovi = nullptr);

}  // namespace zorel::ListaDospeca

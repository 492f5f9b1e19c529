// clsPazar: the daily takings (Pazar) of the active firm. A daily row states the takings of one
// day for a stock location, business unit, payment method, card kind, article type, tax rate and
// retail status; besides them one collecting row per year and key (Paz_Za_Uplatu) takes the bank
// payments of takings. The record operations, the register's lists, and the builder that makes a
// day's rows from the posted retail invoices (NapraviPazar). Its members are the row as declared
// (Pazari::kRedPazara), read and written through the takings' procedures.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace zorel {

// The typed filter of the takings list, in place of a condition text: each member set narrows
// it. An id of 0 asks for a row without one (Null or 0).
struct UslovPazara {
    std::optional<int> zlgId, trId, porId, smrId, nplId, pjId, vpkId;
    std::optional<QDate> dan;  // the rows of that whole day
};

class clsPazar {
  public:
    clsPazar();
    ~clsPazar();
    clsPazar(const clsPazar&) = delete;
    clsPazar& operator=(const clsPazar&) = delete;

    int lngPazId = 0;
    int lngZlgId = 0;
    QString strZlg;
    int lngTrId = 0;
    QString strTr, strTrOznaka;
    int lngNplId = 0;
    QString strNpl, strNplOznaka;
    int lngVpkId = 0;
    QString strVpk;
    int lngPorId = 0;
    double dblStopa = 0;
    QString strPorPozicija;
    int lngRbr = 0;
    // The ordinal PostaviInicijalneVrednosti proposed: Dodaj keeps lngRbr left as proposed or
    // replaces it by the next free one when taken; one typed instead must be free.
    int lngPredlozeniRedBr = 0;
    QDateTime datDatum;
    double dblNabavnaVrednost = 0, dblVrednost = 0;
    QDateTime datDatumUplate;
    double dblIznosUplate = 0;
    bool blnProknjizenoFin = false;
    QString strKontrolniBroj;
    int lngSmrId = 0;
    QString strSmrNaziv, strSmrOznaka;
    int lngPjId = 0;
    QString strPjNaziv;
    int lngPjRedBr = 0;
    QString strNapomena;  // the note, read by PostaviSvojstva

    RecordSet rsLista;

    // lngRbr and lngPredlozeniRedBr := the next ordinal of the firm in today's year, datDatum :=
    // today; the location changes nothing. False when the numbering fails.
    bool PostaviInicijalneVrednosti(int lngZlgId = 0);
    // Loads the row with the names it points to and the sum and latest statement date of its
    // payment links; false (no message) on an error or without such a row.
    bool PostaviSvojstva(int lngPazId);
    // rsLista := the firm's daily rows (collecting rows left out) of the location, every
    // location for 0, within `uslov`; "Gre{ka pri osve`avanju." on a failure.
    void NapuniListu(int lngZlgId, const UslovPazara& uslov = {});
    // rsLista := one row per day of the location's rows in dtOd .. dtDo (whole days): Datum,
    // Iznos, Virman, Cek, Kartica, Gotovina, Reprezentacija, Povrat, Fiskalni_Racun, Storno,
    // Porez_18, Porez_8 (the tax at a general and at a special rate, clsPorez::Klasa).
    void NapuniListuZaRekapitulaciju(int lngZlgId, const QDate& dtOd, const QDate& dtDo);
    // The row's id, 0 when the check refused (after its message: also an ordinal changed, or
    // moved into another year, that another row of the firm's year holds), -1 on a database
    // error (no message). `napomena` set: the note written too (otherwise it stays as it is).
    int Izmeni(int lngPazId, const std::optional<QString>& napomena = std::nullopt);
    // Renumbering: only the row's ordinal written (as Izmeni would write it with the loaded
    // row), its mark of a kept repeat cleared, logged as a change; a database error (a repeat
    // the unique index refuses among them) reaches the caller. The caller holds the lock of the
    // row's year and has cleared the ordinals it gives anew.
    void IzmeniRedniBroj(int lngPazId, int lngRbr);
    // False on a database error (no message); any row, posted or not.
    bool Brisi(int lngPazId);
    // The new id with the collecting row of its key and year made when missing (none for an
    // advance row, status 6), both or neither; 0 when the check refused, -1 after the error's
    // message. The ordinal is given under the lock of the firm's year of datDatum: left as
    // proposed (or with no proposal) a taken one becomes the next free one, left in lngRbr; a
    // typed one that is taken is refused with "Redni broj ve} postoji !". 0 or less stays.
    int Dodaj(const std::optional<QString>& napomena = std::nullopt);

    // Rebuilds the day's takings from the posted retail invoices of the active firm, in one
    // transaction: false when the day was rebuilt, true when it was refused (a row of the day
    // is posted to the ledger) or an error (reported with the day) left it as it was.
    bool NapraviPazar(const QDate& dan);

  private:
    bool proveri() const;
    void zaokruzi();
    int dodaj(int redBr);
    std::optional<bool> pomerenRedniBroj(int pazId) const;
    int izmeni(int pazId, bool izRacuna);
    void brisi(int pazId);
    static void upisiNapomenu(int pazId, const std::optional<QString>& napomena);
    bool napravi(const QDate& dan);
};

}  // namespace zorel

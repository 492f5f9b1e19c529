// clsZirKnjiga: an outgoing invoice as an entry of the invoice book. It keeps value-only
// invoices (no goods lines, a status, a rate, the tax and revenue lines typed by hand), loads any
// outgoing invoice with what the book shows of it (names, paid, approved by book letters, closed
// by advances) and fills the lists the screens need.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

namespace zorel {

class clsZirKnjiga {
  public:
    clsZirKnjiga() = default;
    ~clsZirKnjiga();
    clsZirKnjiga(const clsZirKnjiga&) = delete;
    clsZirKnjiga& operator=(const clsZirKnjiga&) = delete;

    // The columns of Zi_Rac; ids of 0 or less are written as NULL.
    int lngZirId = 0;
    int lngPlId = 0, lngFlId = 0;
    int lngFlIdAkviziter = 0;  // written when adding, above 0 only; not loaded
    int lngSrId = -1, lngOjId = -1, lngPjIdKomitenta = -1;
    int lngNplId = 0, lngTrId = 0;
    int lngPorId = -1;  // -1 (or 0) when the entry has no single rate
    int lngValId = -1, lngZlgId = -1;
    int lngUgoId = -1, lngTirId = 0;  // loaded only
    int lngRedBr = 0;
    // The user chose to keep an ordinal the entry check found taken: it is stored as it is;
    // else a taken ordinal becomes the next free one of the series when the entry is added.
    bool blnPonovljenRedniBroj = false;
    QString strBrdok;
    // The number PostaviInicijalneVrednosti proposed: a strBrdok still equal to it at Dodaj is
    // taken again under the numbering lock.
    QString strPredlozeniBrdok;
    QDateTime datDatum, datValuta;  // invalid: the zero date
    double dblVrednost = 0;
    bool blnImaPorez = true;
    double dblPorez = 0;
    double dblKurs = 0;
    QString strNapomena, strNapomenaOpo;
    bool blnStorno = false;
    bool blnIno = false;  // the foreign series; set when adding only
    bool blnPoklon = false, blnZalog = false, blnReeksport = false;
    bool blnProknjizenoRob = false, blnProknjizenoFin = false;

    // Loaded from the joined tables.
    QString strPL, strPIB, strPLSifra;
    QString strStatus, strStatusOznaka, strOj, strOJOznaka, strNacinPlacanja, strTrBroj, strBanka;
    double dblStopa = 0;
    QString strPorez;  // "20%:" and the rate's description
    QString strValuta, strValutaOznaka;
    int lngPjRedBr = 0;
    QString strPjKomitenta, strLager, strTirNaziv, strTirOznaka, strDeponent;
    double dblZirPlaceno = 0, dblZirPlacenoDev = 0;
    int lngBrojPrihoda = 0;
    double dblZatvoreno = 0, dblOdobreno = 0;

    RecordSet rsLista;

    // The ordinal and the number proposed in the series of the current year, the ids -1, the
    // dates today, no amounts; false on an error.
    bool PostaviInicijalneVrednosti(bool& blnInostrani);
    // The invoice with every joined property; false when it is missing or on an error (the
    // properties then keep their values).
    bool PostaviSvojstva(int lngZirId);
    // The invoices of the ids with the columns PostaviSvojstva reads, in one read (a row for
    // each one found, in no order); Greska when the read fails.
    static RecordSet IzlistajSvojstva(const QList<int>& zirIds);
    // The properties from the current row of such a set.
    void PostaviIzReda(const RecordSet& rs);
    // The book of the active firm for the period (invalid dates: open), one row per revenue
    // line (s_Zi_Rac_Knjiga_Lista); an error keeps the previous list.
    int Izlistaj(const QDateTime& datOd, const QDateTime& datDo);
    // The active firm's invoices with their joined columns, by Zir_Red_Br. The rate and the
    // condition text are not used: the book screen filters its own view.
    int NapuniListu(int lngPorId = 0, const QString& strUslov = {});
    // As NapuniListu, invoices to legal persons only.
    int NapuniListuStara(int lngPorId = 0, const QString& strUslov = {});
    // The buyer's invoices of the active firm whose value exceeds what their payment links
    // paid (Zir_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, Zir_Vrednost, Placeno), by Zir_Datum;
    // the condition is not used. 0; -1 (after a message) on an error.
    int DajNeplaceneRacune(int& lngPlId, const QString& strUslov = {});
    // The changing columns back to the invoice, logged (kind 2). The id; 0 refused by the
    // check; -1 on an error. An invoice with goods lines keeps its value, tax and tax flag (its
    // lines give them); a value-only one with revenue lines takes their sums and common rate.
    int Izmeni(int lngZirId);
    // The invoice, its journal rows and the work items' link, in one transaction, logged
    // (kind 3); false (rolled back, nothing removed) when the database refuses, for example
    // while payments or advance closings are linked.
    bool Brisi(int lngZirId);
    // A value-only invoice of the active firm, logged (kind 1). The new Zir_Id; 0 refused by
    // the check; -1 on an error.
    int Dodaj();
    // The header as Dodaj writes it, on another database `veza` (no bank account, salesperson,
    // storno, series, gift, pledge or re-export, no activity row). The new id there; 0 refused;
    // -1 on an error.
    int DodajUServer(const QSqlDatabase& veza);
    bool DaLiJeRacunRobni(int lngZirId);
    // The closing rows of the advance (Zir_Avansi) with their invoices, one row per closing row.
    int NapuniListuPoAvansnomRacunu(int lngZiaId);
    // The active firm's invoices (of one buyer when its id is above 0; with the flag, none that
    // stands in a pledge) with Naziv, Pisma (reducing book letters), Zir_Placeno (payments from
    // statement lines) and Saldo, by Zir_Datum.
    void NapuniListuZaIzbor(int lngPlId, int lngFlId, bool blnIzbacitiZaloge);
    // The legal person's invoices of the active firm dated in the period and on no pledge line;
    // bytPozitivnaLista 1: of type "REC" or none and no goods line off the positive list; 0:
    // of type "PROD" or with such a line; 2: all. By Zir_Datum.
    int NapuniListuZaIzborZaZaloge(int lngPlId, const QDateTime& datOd, const QDateTime& datDo,
                                   int bytPozitivnaLista);
    // The active firm's invoices with a balance above 0 at their due date (what money
    // documents dated up to it paid, and the reducing letters up to it, taken off) and no
    // interest calculation other than lngZokId (0: none at all); one buyer when its id is
    // above 0; by Zir_Datum.
    void NapuniListuZaObracunKamata(int lngZokId, int lngPlId, int lngFlId);
    // The value, tax and rate of the entry from its revenue lines (nothing without lines),
    // saved through Izmeni; false on an error.
    bool SaberiPrihode(int lngZirId);
    // Copies the invoice with its revenue lines into the database of the connection-string
    // setting; true when copied (the local invoice then counts as posted to the ledger).
    bool PrebaciDislociraniRacun(int lngZirId);
    // The newest invoice of the active firm with that ordinal; 0 when none; -1 on an error.
    int NadjiIdPoRednomBroju(int lngRedBr);
    // The work items invoiced by the invoice with their amounts in euros and the exchange
    // difference at the invoice's rate.
    int NapuniListuZaSituaciju(int lngZirId);
    // The totals from the revenue lines on the server (s_Zi_Rac_Sabiranje_Prihoda); 0.
    int SabiranjePrihoda(int lngZirId);

  private:
    bool ProveriPodatke() const;
};

}  // namespace zorel

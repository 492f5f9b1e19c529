// clsIsplateFizickimLicima: the active firm's batches of payments to natural persons and their
// items (IsplataFizickimLicima.h), the sums and counts by period and by batch, a person's card,
// the taxable amount, and the sales agents' payments. Changes and deletes return what their
// procedure reported; the adds, the changes and the taxable amounts report their errors
// ("BUS.IsplateFizickimLicima") and return 0, the other members show nothing and return 0.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "payroll/isplate/IsplataFizickimLicima.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zorel {

class clsIsplateFizickimLicima {
  public:
    ~clsIsplateFizickimLicima();

    RecordSet rsZlista;  // batch headers
    RecordSet rsZJedno;  // one header
    RecordSet rsLista;   // items, card rows, sales agents' payments
    RecordSet rsJedno;   // one item, one sales agent's payment

    bool BrisiZaglavlje(int lngZiflId);  // with its items
    bool Brisi(int lngIflId);
    // The new id; -1 when none came back. An invalid payout date is none (stored as Null).
    int DodajZaglavlje(int lngViflId, int lngNplId, int lngRedBr, const QDateTime& dtDatum,
                       const QDateTime& dtDatumIsplate, const QString& strNapomena);
    int Dodaj(int lngZiflId, int lngViflId, int lngNplId, int lngFlId, int lngRedBr,
              const QDateTime& dtDatum, int lngKolicina, double dblIznos,
              const QString& strNapomena, bool blnZaposlen);
    // A changed type or method carries over to the batch's items.
    bool IzmeniZaglavlje(int lngZiflId, int lngViflId, int lngNplId, int lngRedBr,
                         const QDateTime& dtDatum, const QDateTime& dtDatumIsplate,
                         const QString& strNapomena);
    // A quantity of 0 or less is stored as 1; the amount to the cent.
    bool Izmeni(int lngIflId, int lngViflId, int lngNplId, int lngFlId, int lngRedBr,
                const QDateTime& dtDatum, int lngKolicina, double dblIznos,
                const QString& strNapomena, bool blnZaposlen);
    void IzlistajZaglavlja();
    void Izlistaj(int lngZiflId);
    void IzlistajKarticu(int lngFlId);
    void VidiZaglavlje(int lngZiflId);
    void Vidi(int lngIflId);
    // Employment class intZap: 0 payees not employed, 1 employed ones, 2 all. Invalid dates
    // leave that end of the period open; a type of 0 or less is every type.
    double DajZbirnoPoRazdoblju(const QDateTime& dtOd, const QDateTime& dtDo, int lngViflId,
                                int intZap);
    double DajZbirnoPoObracunu(int lngZiflId, int intZap);
    double DajZbirnoNetoPoObracunu(int lngZiflId, int intZap);
    double DajBrojIsplata(const QDateTime& dtOd, const QDateTime& dtDo, int lngViflId, int intZap);
    double DajBrojIsplataPoObracunu(int lngZiflId, int intZap);
    // The taxable amount of the item's type over the period, and of a batch, read on a private
    // instance (the caller's sets stay as they are).
    double DajOporeziviIznos(const QDateTime& dtOd, const QDateTime& dtDo, int intZap,
                             int lngIflId);
    double DajOporeziviIznosPoObracunu(int lngZiflId, int intZap);
    // Gross G = S x K rounded to a whole number; when P > 0, T = G x (100 - P) / 100 rounded,
    // else G (halves to even). The employment class and the rates take no part.
    double IzracunajOporeziviIznos(double dblIznos, int intZap, double dblPIO, double dblPorez,
                                   double dblProcenatNormiranja, double dblBrutoKoeficijent);
    static double OporeziviIznos(double dblIznos, double dblProcenatNormiranja,
                                 double dblBrutoKoeficijent);

    // The MUN-K lists: one row per payment of the firm to a natural person, by payment dates
    // (period) or batch, municipality (0: all) and employment (1 employed, 0 not, 2 all). The
    // plain lists leave the procedure's rows in rsLista (no set after an error, which DBAccess
    // reported); the computed ones build a numbered list there with the taxable amount and the
    // contribution (by period in whole units, by batch to the cent, halves to even). A computed
    // list is built once on a fresh instance; an error ends it with the report, the rows so far
    // kept, and false.
    void Izlistaj_MUN_K(const QDateTime& dtOd, const QDateTime& dtDo, int lngOpsId,
                        int lngZaposleni);
    void Izlistaj_MUN_K_Po_Obracunu(int lngZiflId, int lngOpsId, int lngZaposleni);
    void Izlistaj_MUN_K_Po_Obracunu_Stari(int lngZiflId, int lngOpsId, int lngZaposleni);
    // Red_Br, Naziv, JMBG, Oporezivi_Iznos, Doprinos, Prezime, Ime (names in YUSCII).
    bool IzlistajMUN_K(const QDateTime& dtOd, const QDateTime& dtDo, int lngOpsId,
                       int lngZaposleni);
    // The same and Datum, the batch's payment date; every municipality of the batch.
    bool IzlistajMUN_K_Opsti(int lngZiflId, int lngOpsId, int lngZaposleni);
    // The batch's payments for the OPJ forms and the MUN-K list; an error leaves rsLista as it
    // was, silently.
    void Izlistaj_OPJ(int lngZiflId, int lngOpsId, int lngZaposleni);

    // The tax returns of a batch (ObrasciOPJ.cpp). The builders read the batch on a private
    // instance and leave the lines (Rbr, Opis, Iznos, Uplatni_Racun; amounts as doubles, texts
    // in YUSCII) in rsLista; false for a batch without items, a missing required template or an
    // error (reported). A template missing is not shown here: its message is in porukeOPJ (an
    // error) or upozorenjaOPJ (a warning, titled by the form) for the print to show. OPJ-1
    // returns its own rows (closed after an error).
    QStringList porukeOPJ;
    QStringList upozorenjaOPJ;
    RecordSet Izlistaj_OPJ_1(int lngZiflId);
    static RecordSet NoviRsOPJ_1();  // the empty rows of OPJ-1 in the layout's order
    bool IzlistajOPJ2(int lngZiflId, int intZap);
    bool IzlistajOPJ2_NOVA(const QDateTime& dtOd, const QDateTime& dtDo, int intZap, int lngIflId);
    bool IzlistajOPJ3(int lngZiflId, int intZap);
    bool IzlistajOPJ4(int lngZiflId);
    bool IzlistajOPJ5(int lngZiflId);
    // OPJ-6 for the recipients in employment (1) or the others (0); OPJ-7 and OPJ-8 for all.
    bool IzlistajOPJ6(int lngZiflId, int lngZaposleni);
    bool IzlistajOPJ7(int lngZiflId);
    bool IzlistajOPJ8(int lngZiflId);
    // The tax by municipality (Red_Br, Sifra, Naziv, Iznos) of a batch, or of a payment type
    // over a period, into rsLista; an error leaves rsLista as it was, silently.
    void IzlistajOPJSpecifikacijuPoObracunu(int lngZiflId, int intZap);
    void IzlistajSpecifikacijuZaOPJ(int lngViflId, const QDateTime& dtOd, const QDateTime& dtDo);
    double DajOporeziviIznosOPJ(const QDateTime& dtOd, const QDateTime& dtDo, int intZap,
                                int lngIflId);
    double IzracunajOporeziviIznosOPJ(double dblIznos, int intZap, double dblPIO,
                                      double dblZdravstvo, double dblPorez,
                                      double dblProcenatNormiranja, double dblBrutoKoeficijent);

    // The rows of the printed payment orders of a batch, into rsVirmani: the payouts
    // (FL_PREZIME, FL_IME, Ifl_Iznos, Tr_Broj, V_Sifra_Placanja, V_Broj_Modela,
    // V_Poziv_Na_Broj) and the tax and contributions (Opis, Iznos, Tr_Broj, V_Sifra_Placanja,
    // V_Broj_Modela, Ops_Sifra).
    RecordSet rsVirmani;
    void IzlistajVirmaneZaIsplateFizickimLicima(int lngZiflId);
    void IzlistajVirmaneZaIsplateDoprinosaIPoreza(int lngZiflId);

    bool BrisiIsplatuAkviziteru(int lngIaId);
    double DodajIsplatuAkviziteru(int lngFlId, const QDateTime& dtPeriod, const QDateTime& dtDatum,
                                  double dblIznos);
    double IzmeniIsplatuAkviziteru(int lngIaId, int lngFlId, const QDateTime& dtPeriod,
                                   const QDateTime& dtDatum, double dblIznos);
    void IzlistajIsplateAkviziterima();
    void VidiUplatuAkviziteru(int lngIaId);

  private:
    DBAccess dba_;
};

}  // namespace zorel

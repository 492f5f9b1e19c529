// clsPismo: book letters (Pisma) with their lines against outgoing (Pisma_Ir) and incoming
// invoices (Pisma_Ur), their goods lines (Pisma_Roba) and their kinds (Vrste_Knjiznih_Pisama).
// Each member runs one procedure on cnBaza and joins the caller's transaction; the results are
// kept in the public sets, each replaced by the call that fills it. The goods lines offered are
// the received lines (Su_Pri) of the goods receipts of the letter's incoming invoice, Vrednost
// their quantity x net purchase price, Vrednost_Kupljene_Robe the sum over them. A letter's
// Upl_Duguje and Upl_Potrazuje are the amounts its payment links carry, Broj_UR and Broj_IR the
// counts of its lines; deleting a letter deletes its lines, goods lines and unposted journal
// row, and is refused while payment links name it or it is posted to stock. The ordinal and the
// number are given when a letter is added, under one numbering lock of the firm and the year of
// the letter's date.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace zorel {

struct Pismo;
struct StavkaPismaIr;
struct StavkaPismaUr;

class clsPismo {
  public:
    RecordSet rsLista, rsJedno, rsROBA, rsUrLista, rsIrLista, rsUrJedan, rsIrJedan, rsVrste,
        rsVrsta;
    // The ordinal and number the last successful Dodaj stored.
    int lngRedBr = 0;
    QString strBrDok;
    // The last Dodaj or Izmeni was refused for a taken ordinal or number (and said so).
    bool blnOdbijenBroj = false;

    int Izlistaj(int lngKomId);
    // Exactly one of the two invoice ids is above 0.
    int IzlistajPoRacunu(int lngKomId, int lngZurId, int lngZirId);
    int Vidi(int lngPisId);
    // The letter of rsJedno's current row.
    Pismo Zaglavlje() const;
    // The new Pis_Id; -1 when the procedure gave none, 0 after a reported error or a refusal.
    // The ordinal and number are taken under the numbering lock of the firm and the year of the
    // letter's date: an ordinal that another letter has by then gives way to the next free one,
    // and a number made of the ordinal ("12/2026", BrojPoRednom) follows it (lngRedBr and
    // strBrDok hold what was stored); another number that is taken is refused with "Broj
    // dokumenta ve} postoji !", nothing written.
    int Dodaj(int lngKomId, int lngPlId, int lngFlId, int lngZurId, int lngZirId, int lngTurId,
              int lngTrId, int lngPorId, int lngVkpId, int lngFlIdOdgovornoLice, int lngRedBr,
              const QString& strBrDok, const QDateTime& dtDatum, const QDateTime& dtDatumKnjizenja,
              const QDateTime& dtValuta, double dblDuguje, double dblPotrazuje,
              const QString& strOpis, const QString& strNapomena, bool blnPotvrdjenPDV,
              bool blnObracunatPDV, double dblDugujePorez, double dblPotrazujePorez);
    int Dodaj(const Pismo& p);
    // True when the letter was changed; a failure is reported. An ordinal or number changed, or
    // moved into another year, that another letter of the firm has there is refused (said, and
    // blnOdbijenBroj set); one kept as it stands is not looked at.
    bool Izmeni(const Pismo& p);
    // True when the letter is gone with its lines; refused (reported) while it is posted to
    // stock or payment links name it.
    bool Brisi(int lngPisId);

    // The goods lines that may belong to the letter (Pripada), with Zlg_Id, Mag_Id, Rob_Id.
    RecordSet IzlistajRobu(int lngPisId);
    bool BrisiRobu(int lngPrId);
    int DodajRobu(int lngPisId, int lngSupId);

    // Stock posting: each goods line that belongs to the letter receives its share of the
    // credit amount (Pis_Potrazuje x Vrednost / Vrednost_Kupljene_Robe, unrounded) as a
    // value-only receipt, the value recorded on the line; the journal row first. Whole or
    // nothing; false when refused, already posted or on a failure.
    bool Proknjizi(int& lngPisId);
    // Takes back exactly what each line recorded.
    bool Rasknjizi(int& lngPisId);

    int IzlistajUr(int lngPisId);
    int VidiUr(int lngPurId);
    int DodajUr(int lngPisId, int lngZurId, int lngTurId, int lngTrId, int lngPorId,
                double dblIznos, double dblPorez);
    int DodajUr(const StavkaPismaUr& l);
    bool IzmeniUr(int lngPurId, int lngZurId, int lngTurId, int lngTrId, int lngPorId,
                  double dblIznos, double dblPorez);
    bool IzmeniUr(const StavkaPismaUr& l);
    bool BrisiUr(int lngPurId);

    int IzlistajIr(int lngPisId);
    int VidiIr(int lngPirId);
    int DodajIr(int lngPisId, int lngZirId, int lngTrId, int lngPorId, double dblIznos,
                double dblPorez, double dblKassa);
    int DodajIr(const StavkaPismaIr& l);
    bool IzmeniIr(int lngPirId, int lngZirId, int lngTrId, int lngPorId, double dblIznos,
                  double dblPorez, double dblKassa);
    bool IzmeniIr(const StavkaPismaIr& l);
    bool BrisiIr(int lngPirId);

    // The one writer of a letter's stored amounts from its lines, called inside the transaction
    // of every writer of the letter or its lines: with lines against outgoing invoices
    // Pis_Duguje and Pis_Duguje_Porez, with lines against incoming invoices Pis_Potrazuje and
    // Pis_Potrazuje_Porez, each the sum of its lines' amounts and taxes summed and rounded to
    // the cent by the rows the ledger books (article type and rate; cost type too on the
    // supplier side); a side without lines keeps what the header was given. Greska on an error.
    static void PreracunajIznose(int lngPisId);

    // The VAT books of the active firm's letters booked in the period: into rsIrLista and
    // rsUrLista, replacing the letter's lines there.
    int IzlistajZaKIR(const QDateTime& dtOd, const QDateTime& dtDo);
    int IzlistajZaKPR(const QDateTime& dtOd, const QDateTime& dtDo);

    int IzlistajVrste();
    int VidiVrstu(int lngVkpId);
    int DodajVrstu(const QString& strNaziv, const QString& strOznaka);
    bool IzmeniVrstu(int lngVkpId, const QString& strNaziv, const QString& strOznaka);
    bool BrisiVrstu(int lngVkpId);
    // The kind's id of the mark; -1 when no kind has it, 0 after a reported error.
    int DajIdVrste(const QString& strOznaka);

    // ---- Cash discount. The candidates (s_Pisma_Lista_Racuna_Za_Obracun_Kasse) of the active
    // firm, of one legal person or all (0): one row per revenue line of a posted, paid invoice
    // that no "KSK" letter names yet, a buyer's rows together. A run writes its letters and lines
    // in one transaction: a failure is reported and leaves nothing of the run. Each returns 0.
    RecordSet IzlistajRacuneZaObracunKasse(int lngPlId);
    // By the invoices' percentage rules ("KASSA BEZ PDV": amounts without VAT): a letter of kind
    // "KSK" per buyer whose invoices earn a discount, a line per revenue line that does.
    int ObracunajKassu();
    // By the amounts of the invoices' pharmacy periods, each shared over the invoice's revenue
    // lines by their amounts.
    int ObracunajKassu_FARM();
    // The buyer's invoices dated in the period the screen chose ("Datum ra~una"; an invalid end
    // is open), by the periods of each line's rate (their amounts shared over that rate's
    // revenue lines), added to the letter.
    int ObracunajPojedinacnuKassu_FARM(int lngPlId, int lngPisId, const QDate& dtOd,
                                       const QDate& dtDo);

    // The number of a letter made from its ordinal: the ordinal, "/" and the year in four digits.
    static QString BrojPoRednom(int lngRedBr, int godina);
    // The numbering scopes: the firm's letters dated in the year, lngPisId left out; the
    // number's under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int godina, int lngPisId = 0);
    static RedniBroj::Opseg OpsegBroja(int godina, int lngPisId = 0);

  private:
    // The goods lines that belong to the letter, into rsROBA.
    void ucitajRobu(int pisId);
    DBAccess dba_;
};

}  // namespace zorel

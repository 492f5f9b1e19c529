// clsFizickaLica_BUS: the natural persons (table Fizicka_Lica, shared by all firms), their
// children, their phones as one text and their copy on the transfer database. Each member goes
// through a new clsFizickaLica_DAL; the results stay in the public record sets until the next
// call replaces them.
#pragma once
#include "data/RecordSet.h"
#include "masterdata/osobe/FizickoLice.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsFizickaLica_BUS {
  public:
    clsFizickaLica_BUS() = default;
    // Closes the record sets it filled.
    ~clsFizickaLica_BUS();
    clsFizickaLica_BUS(const clsFizickaLica_BUS&) = delete;
    clsFizickaLica_BUS& operator=(const clsFizickaLica_BUS&) = delete;

    // Izlistaj / IzlistajAkvizitere: Fl_Id, FL_Sifra, FL_PREZIME, Fl_Ime_Oca, FL_IME, Mes_Id,
    // MES_NAZIV, Fl_Adresa, Fl_JMBG, Fl_Broj_LK, FL_Zaposlen, FL_Datum_Rodjenja, Pl_Naziv,
    // Fl_Email.
    RecordSet rsLista;
    // Vidi: every column of Fizicka_Lica (Fl_LBO, the health insurance number, included so that
    // a change can keep it), Fl_Naziv, MES_NAZIV, Mes_Postanski_Broj, Ops_NAZIV, MestoRodjenja,
    // Sup, Pl_Naziv, Mz_NAZIV, Domaci. No row when there is no such person.
    RecordSet rsJedno;
    // IzlistajDecu: Dec_Id, Fl_Id_Roditelj, Fl_Id_Dete, FL_PREZIME, FL_IME, FL_Datum_Rodjenja.
    RecordSet rsDeca;

    // Lists and views: true, false after an error (the set then keeps its rows; a failed
    // procedure leaves it without rows).
    bool IzlistajAkvizitere();
    bool Izlistaj();
    bool Vidi(int lngFlId);

    // The new Fl_Id; -1 when the database gave none; 0 after a reported error. Ids of 0 or less,
    // empty texts and an invalid date (no birth date) are stored as NULL.
    int Dodaj(const QString& strSifra, const QString& strPrezime, const QString& strImeOca,
              const QString& strIme, const QString& strAdresa, const QString& strJMBG,
              const QString& strBrojLK, const QString& strLBO, const QDateTime& dtDatumRodjenja,
              const QString& strTel, const QString& strMobilni, const QString& strEmail,
              bool blnZaposlen, bool blnPol, bool blnBracnoStanje, const QString& strNapomena,
              int lngMesId, int lngOpsId, int lngMzId, int lngMesIdRodjenja, int lngMesIdSUP,
              int lngPlIdFirma);
    int Dodaj(const FizickoLice& z);
    // The same person on the transfer database (without the employer); 0 after an error.
    int DodajNaServerZaPrenos(const FizickoLice& z);
    // False when the change failed (reported by DBAccess) or after an error.
    bool Izmeni(int lngFlId, const QString& strSifra, const QString& strPrezime,
                const QString& strImeOca, const QString& strIme, const QString& strAdresa,
                const QString& strJMBG, const QString& strBrojLK, const QString& strLBO,
                const QDateTime& dtDatumRodjenja, const QString& strTel, const QString& strMobilni,
                const QString& strEmail, bool blnZaposlen, bool blnPol, bool blnBracnoStanje,
                const QString& strNapomena, int lngMesId, int lngOpsId, int lngMzId,
                int lngMesIdRodjenja, int lngMesIdSUP, int lngPlIdFirma);
    bool Izmeni(int lngFlId, const FizickoLice& z);
    // False when the delete failed (for example a person still referred to).
    bool Brisi(int lngFlId);

    // The person's employment Rad_Id; a value below 1 when there is none; 0 after an error.
    int DajIDRadnika(int lngFlId);

    // ---- The persons register (clsFizickaLica_BUS_Registar.cpp, straight through DBAccess).
    // The employment table Radi belongs to the employees' subsystem; while it is not there
    // both report it and change nothing.
    // The firm (Kom_Id) of the employment; 0 when there is none, -1 after a reported error.
    int DajFirmuZaposlenja(int lngRadId);
    // Moves the employment to the firm, one bound statement in one transaction; false after a
    // reported error.
    bool PrebaciZaposlenje(int lngRadId, int lngKomId);

    // Fl_Id of the person with that JMBG on the main database (the flag is not passed on);
    // a value below 1 when there is none.
    int DajIDPoJMBGu(const QString& strJMBG, bool blnZaPrenos);
    // The printable phones by type: "Fiksni: A; Mobilni: B, C". Empty when none.
    QString DajTelefoneKaoString(int lngFlId);
    // The person's Fl_Id on the transfer database, found by JMBG or created there with its place
    // and municipality mapped. 0 when it cannot be mapped: no such person, no JMBG ("JMBG-a
    // nema!!!"), or a failed look-up (then nothing is created).
    int NadjiFlIdNaServeruZaPrenos(int lngFlId);

    // Children: a link between two persons. The new Dec_Id, 0 after an error.
    int DodajDete(int lngFlIdRoditelj, int lngFlIdDete);
    bool BrisiDete(int lngDecId);
    bool IzlistajDecu(int lngFlIdRoditelj);
};

}  // namespace zorel

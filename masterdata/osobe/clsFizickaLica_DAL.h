// clsFizickaLica_DAL: the data layer of the natural persons, one member per stored procedure
// s_FL_*. It builds the parameter list, calls DBAccess and returns a record set or a scalar.
// Adding and look-up members report their errors under "DAL.FizickaLica" and give 0; listing,
// viewing and deleting members swallow theirs.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "masterdata/osobe/FizickoLice.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsFizickaLica_DAL {
  public:
    RecordSet IzlistajAkvizitere();  // "s_FL_Akviziteri_Lista"
    RecordSet Izlistaj();            // "s_FL_Lista"
    RecordSet Vidi(int lngFlId);     // "s_FL_Vidi"
    // "s_FL_Dodaj": the new Fl_Id, -1 when none came back; 0 after a reported error.
    int Dodaj(const FizickoLice& z);
    // "s_FL_Izmeni"; a birth date of none goes as NULL. False when it failed.
    bool Izmeni(int lngFlId, const FizickoLice& z);
    // "s_FL_Dodaj" on the transfer database, without the employer.
    int DodajNaServerZaPrenos(const FizickoLice& z);
    bool Brisi(int lngFlId);  // "s_FL_Brisi"
    // "s_FL_Daj_ID_Radnika"
    int DajIDRadnika(int lngFlId);
    // "s_FL_Daj_ID_Po_JMBGu" on the main or the transfer database; a value below 1 when there
    // is none, 0 after a reported error, which `greska` (when given) tells apart.
    int DajIDPoJMBGu(const QString& strJMBG, bool blnZaPrenos, bool* greska = nullptr);
    // "s_FL_Dodaj_Dete": the new Dec_Id.
    int DodajDete(int lngFlIdRoditelj, int lngFlIdDete);
    bool BrisiDete(int lngDecId);  // "s_FL_Brisi_Dete"
    // "s_FL_Lista_Dece"; no record set after a reported error.
    RecordSet IzlistajDecu(int lngFlId);
    int DajNajveciID();  // "s_FL_Najveci_ID"

  private:
    DBAccess dba_;
};

}  // namespace zorel

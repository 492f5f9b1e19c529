// The book catalogue of the bookshop: clsKnjige (table Knjige, a book's row keyed by its
// article), clsIzdavaci (the co-publishers) and clsKnjizevnaPisma (the scripts). Each keeps its
// list in rsLista and one record in rsJedno.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace zorel {

// The caller's extra condition of the chooser list, in place of an " AND ..." text: each part
// names a column of Roba, Knjige or Porezi as "Tabela.Kolona" (checked against the schema), an
// operator and a value that is always bound.
struct UslovKnjiga {
    enum class Op { Jednako, Razlicito, Vece, Manje, Slicno };
    struct Deo {
        QString kolona;
        Op op = Op::Jednako;
        QVariant vrednost;
    };
    QList<Deo> delovi;  // joined by AND
    UslovKnjiga& i(const QString& kolona, Op op, const QVariant& vrednost) {
        delovi.push_back({kolona, op, vrednost});
        return *this;
    }
};

class clsKnjige {
  public:
    clsKnjige();
    ~clsKnjige();
    clsKnjige(const clsKnjige&) = delete;
    clsKnjige& operator=(const clsKnjige&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;

    // The active firm's books; 0 in an id filters nothing, web 2 takes every book.
    int Izlistaj(int lngGrpId, int lngGrpIdKategorija, int lngPlId, int lngFlId, int lngPlIdIzdavac,
                 int lngFlIdIzdavac, int lngPisId, int lngJzId, int lngOprId, int intWeb);
    int Vidi(int lngKnjId);
    // A date of change before 1900 is today and the author is cut to 150 characters; the new
    // row's key (the article id), 0 after a reported error.
    int Dodaj(int lngKnjId, int lngKpisId, int lngJzId, int lngOprId, int lngPlIdIzdavac,
              int lngFlIdIzdavac, const QString& strNaziv, const QString& strAutor, int lngGodina,
              const QString& strISBN, const QDateTime& dtDatumPromene, double dblRabat,
              double dblPopust, int lngBrojStrana, int lngDimenzija, const QString& strOpis,
              bool blnWeb, const QString& strLokacija, double dblInternetCena);
    // The values as given; true when the procedure ran.
    bool Izmeni(int lngKnjId, int lngKpisId, int lngJzId, int lngOprId, int lngPlIdIzdavac,
                int lngFlIdIzdavac, const QString& strNaziv, const QString& strAutor, int lngGodina,
                const QString& strISBN, const QDateTime& dtDatumPromene, double dblRabat,
                double dblPopust, int lngBrojStrana, int lngDimenzija, const QString& strOpis,
                bool blnWeb, const QString& strLokacija, double dblInternetCena);
    bool Brisi(int lngKnjId);
    // The firm's articles with their book data (articles without any too), ordered by code;
    // with a supplier above 0 only its articles and those without a supplier. A failure shows
    // "Gre{ka pri osve`avanju." (title "Roba") and keeps the previous list.
    int NapuniListuZaIzbor(int lngPlId, const UslovKnjiga& uslov = {});
    int IzlistajStanjeZaliha(int lngZlgId);
    int IzlistajStanjeZalihaZaVelna(int lngZlgId);
    // Export of the books of a list (each with its co-publishers) into an Access file, and the
    // import of one, whole or nothing (a refused value named in a message); the file is chosen
    // in the Access folder. 0.
    int IzveziKnjige(RecordSet& rs);
    int UveziKnjige();
    int IzlistajAutorski(const QDateTime& dtOd, const QDateTime& dtDo, int lngProcenat);

  private:
    DBAccess dba_;
};

class clsIzdavaci {
  public:
    clsIzdavaci();
    ~clsIzdavaci();
    clsIzdavaci(const clsIzdavaci&) = delete;
    clsIzdavaci& operator=(const clsIzdavaci&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;

    int Izlistaj(int lngKnjId);
    int Vidi(int lngIzdId);
    // The new Izd_Id; 0 after a reported error.
    int Dodaj(int lngKnjId, int lngPlId);
    bool Izmeni(int lngIzdId);
    bool Brisi(int lngIzdId);

  private:
    DBAccess dba_;
};

class clsKnjizevnaPisma {
  public:
    clsKnjizevnaPisma();
    ~clsKnjizevnaPisma();
    clsKnjizevnaPisma(const clsKnjizevnaPisma&) = delete;
    clsKnjizevnaPisma& operator=(const clsKnjizevnaPisma&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;

    int Izlistaj();
    int Vidi(int lngKpisId);
    int Dodaj(const QString& strNaziv, const QString& strOznaka);
    bool Izmeni(int lngKpisId, const QString& strNaziv, const QString& strOznaka);
    bool Brisi(int lngKpisId);
};

}  // namespace zorel

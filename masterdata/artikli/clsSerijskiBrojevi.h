// clsSerijskiBrojevi: the serial numbers (lots, element descriptions) of the articles and their
// movements on the lines of the stock documents. A document line is named by its document type
// (Dok_Id) and line id (Sbp_Ident), or by the document code and the line id.
#pragma once
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

class clsSerijskiBrojevi {
  public:
    clsSerijskiBrojevi();
    ~clsSerijskiBrojevi();
    clsSerijskiBrojevi(const clsSerijskiBrojevi&) = delete;
    clsSerijskiBrojevi& operator=(const clsSerijskiBrojevi&) = delete;

    RecordSet rsZlista;  // serial numbers
    RecordSet rsZJedan;  // one serial number
    RecordSet rsSlista;  // movements of one serial number
    RecordSet rsSJedan;  // one movement

    // The lists and views: false after an error (dropped). Article id 0 lists every article.
    bool Izlistaj(int lngRobId, int lngDokId, int lngIdent);
    // Zero dates stand for 1 January 1900 and 31 December 2900; an updatable set.
    bool IzlistajSveKlasicno(const QDateTime& dtOd, const QDateTime& dtDo, int lngRobId);
    bool IzlistajPoRobi(int lngRobId);
    // The article's Sb_Broj values joined with ", "; empty when none.
    QString DajSerijskeBrojeveKaoTekst(int lngRobId);
    bool Vidi(int lngSbId, int lngDokId, int lngIdent);

    // Adding members give the new id (-1 when none came back, 0 after a reported error); change
    // and delete members give the procedure's real result. Ids of 0 or less, empty texts and
    // zero dates are written as Null.
    int Dodaj(int lngRobId, const QString& strBroj, int lngVnId, const QDateTime& dtRokVazenja,
              const QString& strBrojCertifikata, const QDateTime& dtDatumCertifikata);
    // An empty certificate number or zero date keeps the stored one.
    bool Izmeni(int lngSbId, const QString& strBroj, const QDateTime& dtRokVazenja,
                const QString& strBrojCertifikata, const QDateTime& dtDatumCertifikata);
    // Deletes the serial number with its movements, in one transaction.
    bool Brisi(int lngSbId);

    bool IzlistajStavke(int lngSbId);
    bool VidiStavku(int lngSbpId);
    int DodajStavku(int lngSbId, int lngDokId, int lngIdent, double dblUlaz, double dblIzlaz);
    bool IzmeniStavku(int lngSbpId, int lngDokId, int lngIdent, double dblUlaz, double dblIzlaz);
    bool BrisiStavku(int lngSbpId);
    // Every movement of the line (document code, line id), whatever its serial number.
    bool BrisiStavkePoDokumentu(const QString& strDok, int lngIdentId);
    // Above 0 when the line has movements.
    int ImaPromena(const QString& strDok, int lngIdentId);
    // Above 0 when the article has serial numbers.
    int RobaImaSerijskeBrojeve(int lngRobId);

    // "s_Serijski_Brojevi_Postoje": any value but 0 is true, a missing one (-1) too; an error
    // gives false without a message.
    bool PostojeSerijskiBrojevi(int komId);

    // The movement of the serial number on the line (serial number 0: any); below 1 when none.
    int DajIdStavke(int lngSbId, int lngDokId, int lngIdent);
    int DajIdSerijskogBroja(int lngRobId, const QString& strOznaka);
    int DajIdSerijskogBrojaPoVrstiNabavke(int lngRobId, int lngVnId);

  private:
    bool lista(RecordSet& cilj, const QString& ime, const DBAccess::Lista& parametri,
               bool otvoreno = false);
    int broj(const char* clan, const QString& ime, const DBAccess::Lista& parametri, bool prijavi);

    DBAccess dba_;
};

}  // namespace zorel

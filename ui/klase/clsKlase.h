// clsKlase: the one gateway to the class metadata: classes, properties and their links, view
// kinds, views and view columns, SQL texts per class and view kind, and class parameters.
//
// The stored SQL texts of database classes are read-only queries with named parameters
// (":Ime"): each runs as exactly one SELECT (or WITH) statement, checked before it runs, with
// the caller's condition appended and its values bound; no value is pasted into the text.
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "ui/forma/modRs.h"

#include <QObject>
#include <memory>

namespace zorel {

class clsKlase : public QObject {
    Q_OBJECT
  public:
    explicit clsKlase(QObject* parent = nullptr);
    ~clsKlase() override;

    RecordSet rsLista, rsJedno, rsSvojstva, rsSvojstvo, rsPrikaziSvojstava, rsPrikazSvojstva,
        rsPrikazi, rsPrikaz, rsSQLi, rsSQL, rsParametri, rsParametar, rsVrstePrikaza,
        rsTipoviSvojstava, rsObjekti, rsObjekat;

    // Classes
    int Izlistaj();
    int Vidi(int lngKlsId);
    int Dodaj(int lngKlsIdRoditelj, const QString& strIme, const QString& strNaziv,
              const QString& strTabela, int lngTip);
    int Izmeni(int lngKlsId, int lngKlsIdRoditelj, const QString& strIme, const QString& strNaziv,
               const QString& strTabela, int lngTip);
    int Brisi(int lngKlsId);
    int DajId(const QString& strIme);

    // Properties
    int IzlistajSvojstva(int lngKlsId, int lngVpId, int lngPriId);
    int IzlistajSvojstvaPoVrstiPrikaza(int lngKlsId, int lngVpId, int lngPriId);
    int IzlistajSvojstvaZaIzbor(int lngKlsId);
    int VidiSvojstvo(int lngSvojId, int lngVpId, int lngPriId);
    int DodajSvojstvo(int lngKlsId, int lngTsId, const QString& strIme, const QString& strNaziv,
                      const QString& strPolje);
    int IzmeniSvojstvo(int lngSvojId, int lngTsId, const QString& strIme, const QString& strNaziv,
                       const QString& strPolje);
    int BrisiSvojstvo(int lngSvojId);
    int IzlistajVezanaSvojstva(int lngSvojId);
    int DodajSvojstvoSvojstvo(int lngTvId, int lngSvojIdLevo, int lngSvojIdDesno);
    int BrisiSvojstvoSvojstvo(int lngSsId);

    // View kinds and property types
    int IzlistajVrstePrikaza();
    int DajVpId(const QString& strVp);
    int IzlistajTipoveSvojstava();

    // View columns
    int IzlistajPrikazeSvojstava(int lngSvojId, int lngVpId);
    int VidiPrikazSvojstva(int lngPsvId);
    int DodajPrikazSvojstva(int lngSvojId, int lngVpId, int lngPriId, int lngRbr,
                            const QString& strLabela, int lngSirina, bool blnGrupisati);
    int IzmeniPrikazSvojstva(int lngPsvId, int lngRbr, const QString& strLabela, int lngSirina,
                             bool blnZbirno, bool blnGrupisati, bool blnAktivno);
    int BrisiPrikazSvojstva(int lngPsvId);

    // Class parameters
    int IzlistajParametre(int lngKlsId);
    int VidiParametar(int lngPklId);
    int DodajParametar(int lngKlsId, const QString& strNaziv, const QString& strSadrzaj);
    int IzmeniParametar(int lngPklId, const QString& strSadrzaj, bool blnOpstiParametar);
    int BrisiParametar(int lngPklId);
    QString DajSadrzajParametra(const QString& strKlasa, const QString& strNaziv);

    // SQL texts
    int IzlistajSQL(int lngKlsId, int lngVpId);
    int VidiSQL(int lngSzpId);
    int DodajSQL(int lngKlsId, int lngVpId, const QString& strSQL);
    int IzmeniSQL(int lngSzpId, const QString& strSQL);
    int BrisiSQL(int lngSzpId);
    bool AzurirajSQL(int lngKlsId, int lngVpId, const QString& strSQL);

    // Views
    int IzlistajPrikaze(int lngKlsId, int lngVpId);
    int VidiPrikaz(int lngPriId);
    int DodajPrikaz(int lngKlsId, int lngVpId, const QString& strNaziv, const QString& strOpis,
                    const QString& strSQL);
    int IzmeniPrikaz(int lngPriId, const QString& strNaziv, const QString& strOpis,
                     const QString& strSQL);
    int BrisiPrikaz(int lngPriId);

    // The rows of a database class. `strWhere` is the caller's condition (" And ..."), written in
    // code with named parameters whose values come in `parametri`. Failures (no text, a text
    // that is not one read-only statement, SQL the engine refuses) raise Greska.
    void IzlistajObjekte(int lngKlsIdBaza, const QString& strWhere,
                         const Sql::Vezivanja& parametri = {});
    void IzlistajObjekteZaIzbor(int lngKlsIdBaza, const QString& strWhere,
                                const Sql::Vezivanja& parametri = {});
    // One row by its key column (a checked name) and id (bound).
    void VidiObjekat(int lngKlsId, const QString& strPK, int lngObjId);
    // The field names of a stored SQL text, read without its rows (the text checked as above
    // and run under a false condition). Failures raise Greska.
    QStringList PoljaUpita(const QString& strSQL);

    // The grid's columns as the class's list view (width in percent of the grid's width, twips).
    void NapuniSvojstvaIzGrida(const QString& strImeKlase, const modRs::KoloneGrida& kolone,
                               int sirinaGrida);
    // Visibility of the grid's columns from the class's list view: all, or only showing, or
    // only hiding. The class is registered by the first one when missing, unless `registruj`
    // is false (a register being opened writes nothing).
    void PodesiVidljivostKolonaUGridu(const QString& strImeKlase, modRs::KoloneGrida& kolone,
                                      bool registruj = true);
    void PodesiVidljiveKolone(const QString& strImeKlase, modRs::KoloneGrida& kolone);
    void PodesiNevidljiveKolone(const QString& strImeKlase, modRs::KoloneGrida& kolone);

    // Exactly one SELECT or WITH statement that the engine runs read-only (it is run so, and its
    // rows are dropped); Greska otherwise.
    static void ProveriUpit(const QString& sql);
    // The list text with the condition placed before GROUP BY, or at its end.
    static QString SaUslovom(const QString& sql, const QString& strWhere, bool grupisanje);

  private:
    static QString oblik(const QString& sql);
    static RecordSet citaj(const QString& sql, const Sql::Vezivanja& parametri);
    DBAccess& dba();
    RecordSet lista(const QString& clan, const QString& procedura,
                    const modOpsti::ListaParametara& p);
    int izmena(const QString& clan, const QString& procedura, const modOpsti::ListaParametara& p);
    int brisanje(const QString& clan, const QString& procedura, const modOpsti::ListaParametara& p);
    int novi(const QString& clan, const QString& procedura, const modOpsti::ListaParametara& p);
    QString tekstSql(int lngKlsId, int lngVpId);
    int prikazListe(const QString& strImeKlase, bool registruj, int* vpId, int* priId);
    void vidljivost(const QString& strImeKlase, modRs::KoloneGrida& kolone, bool registruj,
                    bool prikazi, bool sakrij);
    std::unique_ptr<DBAccess> dba_;
};

}  // namespace zorel

// clsUgovori: the firm's contracts with their lines, annexes, types, allocations of lines to
// organisational units and public procurements, all through their procedures; the credit-limit
// check and the transfer of a contract to a business unit's database.
//
// Listing and reading members replace their set (an error leaves no message and gives false).
// Adding members give the new id, -1 when the procedure gave none, 0 after a reported error
// (source "BUS.Ugovori"). Changing and deleting members give whether the procedure ran (a
// failure is reported by the data layer). Members with a `blnZaPrenos` argument run on the
// transfer database when it is true.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>

namespace zorel {

// The 26 values of a contract header, in the order of the add.
struct PodaciUgovora {
    int lngJnId = 0;
    int lngTugoId = 0;
    int lngPlId = 0;
    int lngFlId = 0;
    int lngPlIdProizvodjac = 0;
    int lngPlIdPodizvodjac = 0;
    int lngOjId = 0;
    int lngTirId = 0;
    int lngRedBr = 0;
    QString strBrDok;
    QDateTime datDatum;
    QString strNaziv;
    QString strOpis;
    QDateTime datVaziDo;
    int lngRokPlacanja = 0;
    QString strNacinIsporuke;
    QString strRokIsporukeOpis;
    int lngRokIsporuke = 0;
    QString strMestoIsporuke;
    int lngGarantniRok = 0;
    QDateTime datDatumRaskida;  // invalid: none
    int lngOtkazniRok = 0;
    double dblCena = 0;
    bool blnAktivan = true;
    double dblKreditniLimit = 0;
    int bytFakturisanje = 0;
    // The number the dialog proposed (empty: none): a number still equal to it at the add is a
    // proposal, taken again under the lock.
    QString strPredlozeniBrDok;
};

class clsUgovori {
  public:
    clsUgovori() = default;
    ~clsUgovori();
    clsUgovori(const clsUgovori&) = delete;
    clsUgovori& operator=(const clsUgovori&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;
    RecordSet rsDokumenti;
    RecordSet rsStavke;
    RecordSet rsStavka;
    RecordSet rsStavkePoObjektima;
    RecordSet rsStavkaPoObjektu;
    RecordSet rsAneksi;
    RecordSet rsAneks;
    RecordSet rsStanari;
    RecordSet rsStanar;
    RecordSet rsZStanarine;
    RecordSet rsZStanarina;
    RecordSet rsSStanarine;
    RecordSet rsSStanarina;

    // Contracts
    bool Izlistaj();
    bool Izlistaj_Za_JN();
    bool IzlistajZaIzbor();
    bool IzlistajZaIzvestaj();
    bool Vidi(int lngUgoId);
    // The ordinal and the number are taken under one lock of the firm, the procurement (none:
    // the contracts outside every procurement) and the year of the date: a taken ordinal, and a
    // proposed number another contract took meanwhile, become the next free ones (u then holds
    // what was stored); a taken number typed or set by the caller is refused with "Broj
    // dokumenta ve} postoji !", nothing written, 0. A contract without a date is outside the
    // numbering. On the transfer database the values are stored as given, the unit's indexes
    // guarding them (a refusal told, 0).
    int Dodaj(PodaciUgovora& u, bool blnZaPrenos = false);
    int Dodaj(const PodaciUgovora& u, bool blnZaPrenos = false);
    // False also with blnOdbijeno when a changed ordinal or number (or one moved into another
    // year or procurement) is taken in its scope (told, nothing written); a number kept as it
    // stands stays.
    bool Izmeni(int lngUgoId, const PodaciUgovora& u);
    bool blnOdbijeno = false;
    bool Brisi(int lngUgoId);
    bool IzlistajDokumentePoUgovoru(int lngUgoId);
    bool IzlistajStavkePoDokumentu(int lngZurId, int lngZirId);
    // The firm's contract with that number: its id, -1 when none, 0 after a reported error.
    int NadjiUgovorPoBroju(const QString& strBrDok, bool blnZaPrenos);

    // True when the partner has a limit and its open balance (debit minus credit) is within
    // it. Above the limit: the warning, then false; no limit, no balance or an error: false
    // without a message.
    bool ProveriKreditniLimit(int lngPlId);
    // Copies the contract with its base lines into a business unit's database (the computer
    // lngRacId the screen chose, else the first one registered for that unit), mapping the
    // partner, the type and the articles; a second run adds only the lines that are new there.
    // The number is the contract's; its ordinal too, unless a unit's contract of that year has
    // it: then the unit's next one.
    // Tells the outcome in a message. The transfer connection string is restored afterwards.
    void PrenosUgovoraNaPoslovnuJedinicu(int lngUgoId, int lngPjId, int lngRacId = 0);
    // The unit contract's line with that article code (transfer database): its Sugo_Id, -1
    // when none, 0 after a reported error.
    int NadjiStavkuUPoslovnojJedinici(int lngUgoId, const QString& strSifra);

    // The numbering scopes of contracts: the firm, the procurement (0: none) and the year of
    // the date, the contract lngUgoId left out; the number's (every year with sveGodine: a
    // proposal carries the current year's suffix whatever the date) under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(int lngJnId, int godina, int lngUgoId = 0);
    static RedniBroj::Opseg OpsegBroja(int lngJnId, int godina, int lngUgoId = 0,
                                       bool sveGodine = false);
    // A new contract's proposals in the current year ("001/26"), and the next number with the
    // current year's suffix that no contract of the procurement (0: none) of any date has.
    static int PredlogRednogBroja(int lngJnId = 0);
    static QString PredlogBroja(int lngJnId = 0);
    static QString SledeciBroj(int lngJnId);

    // Contract types (one list for the database)
    bool IzlistajTipoveUgovora(bool blnZaPrenos);
    bool VidiTipUgovora(int lngTugoId);
    int DodajTipUgovora(const QString& strSifra, const QString& strNaziv, const QString& strOznaka,
                        bool blnZaPrenos = false);
    bool IzmeniTipUgovora(int lngTugoId, const QString& strSifra, const QString& strNaziv,
                          const QString& strOznaka);
    bool BrisiTipUgovora(int lngTugoId);

    // Lines (annex 0: the base contract)
    bool IzlistajStavkeUgovora(int lngUgoId, int lngAugoId);
    bool VidiStavkuUgovora(int lngSugoId);
    int DodajStavkuUgovora(int lngUgoId, int lngAugoId, int lngRobId, int lngPlIdProizvodjac,
                           const QString& strNaziv, double dblKolicina, double dblCena,
                           double dblCenaEUR, bool blnZaPrenos = false);
    bool IzmeniStavkuUgovora(int lngSugoId, int lngRobId, int lngPlIdProizvodjac,
                             const QString& strNaziv, double dblKolicina, double dblCena,
                             double dblCenaEUR);
    bool BrisiStavkuUgovora(int lngSugoId);

    // Annexes, numbered per contract and year of their date
    bool IzlistajAnekseUgovora(int lngUgoId);
    bool VidiAneksUgovora(int lngAugoId);
    // As Dodaj of a contract: the ordinal and number under one lock of the contract and the
    // year; a taken ordinal and a taken proposal (strPredlozeniBrDokAneksa) give way to the next
    // free ones (then in lngRedBrAneksa and strBrDokAneksa), a taken typed number is refused
    // (told, 0).
    int DodajAneksUgovora(int lngUgoId, int lngRedBr, const QString& strBrDok,
                          const QDateTime& datDatum, const QString& strOpis);
    // False also with blnOdbijeno when a changed ordinal or number (or one moved into another
    // year) is taken among the contract's annexes (told, nothing written).
    bool IzmeniAneksUgovora(int lngAugoId, int lngRedBr, const QString& strBrDok,
                            const QDateTime& datDatum, const QString& strOpis);
    QString strPredlozeniBrDokAneksa;
    int lngRedBrAneksa = 0;
    QString strBrDokAneksa;
    static RedniBroj::Opseg OpsegRednogBrojaAneksa(int lngUgoId, int godina, int lngAugoId = 0);
    static RedniBroj::Opseg OpsegBrojaAneksa(int lngUgoId, int godina, int lngAugoId = 0,
                                             bool sveGodine = false);
    // The next annex's proposals ("0001/26"), and the next number with the current year's
    // suffix that no annex of the contract of any date has.
    static int PredlogRednogBrojaAneksa(int lngUgoId);
    static QString PredlogBrojaAneksa(int lngUgoId);
    static QString SledeciBrojAneksa(int lngUgoId);
    bool BrisiAneksUgovora(int lngAugoId);

    // Allocation of a line's quantity to organisational units
    bool IzlistajStavkeUgovoraPoObjektima(int lngSugoId);
    bool VidiStavkuUgovoraPoObjektima(int lngSupoId);
    int DodajStavkuUgovoraPoObjektima(int lngSugoId, int lngOjId, double dblKolicina);
    bool IzmeniStavkuUgovoraPoObjektima(int lngSupoId, double dblKolicina);
    bool BrisiStavkuUgovoraPoObjektima(int lngSupoId);
    // The rule of a caller that edits one unit's quantity: an existing allocation is changed
    // (quantity above 0) or deleted (0 or less); a missing one is added when above 0.
    bool RasporediNaObjekat(int lngSugoId, int lngOjId, double dblKolicina);

    // Public procurements, their kinds and types
    bool IzlistajVrsteJavnihNabavki();
    bool VidiVrstuJavneNabavke(int lngVjnId);
    int DodajVrstuJavneNabavke(const QString& strNaziv, const QString& strOznaka);
    bool IzmeniVrstuJavneNabavke(int lngVjnId, const QString& strNaziv, const QString& strOznaka);
    bool BrisiVrstuJavneNabavke(int lngVjnId);
    bool IzlistajTipoveJavnihNabavki();
    bool VidiTipJavneNabavke(int lngTjnId);
    int DodajTipJavneNabavke(const QString& strNaziv, const QString& strOznaka);
    bool IzmeniTipJavneNabavke(int lngTjnId, const QString& strNaziv, const QString& strOznaka);
    bool BrisiTipJavneNabavke(int lngTjnId);
    bool IzlistajJavneNabavke();
    bool VidiJavnuNabavku(int lngJnId);
    int DodajJavnuNabavku(int lngVjnId, int lngTjnId, int lngRedBr, const QString& strBrDok,
                          const QDateTime& datDatum, const QString& strOpis,
                          const QString& strOznaka);
    bool IzmeniJavnuNabavku(int lngJnId, int lngVjnId, int lngTjnId, int lngRedBr,
                            const QString& strBrDok, const QDateTime& datDatum,
                            const QString& strOpis, const QString& strOznaka);
    bool BrisiJavnuNabavku(int lngJnId);
    bool IzlistajJavneNabavkeUgovoreIRacune(const QDateTime& datOd, const QDateTime& datDo,
                                            const QDateTime& datRacunOd,
                                            const QDateTime& datRacunDo);

    // Tenants, rent headers and rent items (database-wide)
    bool IzlistajStanare();
    bool VidiStanara(int lngStId);
    int DodajStanara(int lngOjId, int lngFlId, int lngRedBr, double dblPovrsina, int lngBrojBodova,
                     int lngClanovaDomacinstva, double dblIznosStruje, bool blnAktivan,
                     bool blnImaGrejanje, double dblProcenatNaplate);
    bool IzmeniStanara(int lngStId, int lngOjId, int lngFlId, int lngRedBr, double dblPovrsina,
                       int lngBrojBodova, int lngClanovaDomacinstva, double dblIznosStruje,
                       bool blnAktivan, bool blnImaGrejanje, double dblProcenatNaplate);
    bool BrisiStanara(int lngStId);
    bool IzlistajZaglavljaStanarina();
    bool VidiZaglavljeStanarine(int lngZstId);
    int DodajZaglavljeStanarine(int lngGodina, int lngMesec, double dblKoeficijent,
                                const QString& strTekst);
    bool IzmeniZaglavljeStanarine(int lngZstId, int lngGodina, int lngMesec, double dblKoeficijent,
                                  const QString& strTekst);
    bool BrisiZaglavljeStanarine(int lngZstId);
    bool IzlistajStavkeStanarine(int lngZstId);
    bool VidiStavkuStanarine(int lngSstId);
    int DodajStavkuStanarine(int lngZstId, int lngRobId, const QString& strSistemskiNaziv,
                             double dblCena);
    bool IzmeniStavkuStanarine(int lngSstId, double dblCena);
    bool BrisiStavkuStanarine(int lngSstId);
    // A header for today's month (coefficient 0.5, "Tekst za ispis na fakturu") with the six
    // standard items at price 0; their service articles are found by name in the active firm
    // and created there when missing, all in one transaction. A second call adds a second
    // header.
    void NapuniInicijalnuStanarinu();

  private:
    bool citaj(RecordSet& rs, const char* procedura, const DBAccess::Lista& l,
               bool blnZaPrenos = false);
    int dodaj(const char* procedura, const DBAccess::Lista& l, const char* clan,
              bool blnZaPrenos = false);
    bool prenesi(int lngUgoId, int lngPjId, int lngRacId, bool& blnSveStavke);
    int dodajNaPrenosu(const PodaciUgovora& u);

    DBAccess dba_;
};

}  // namespace zorel

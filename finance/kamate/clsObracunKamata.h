// clsObracunKamata: interest calculations (Zaglavlja_Obracuna_Kamata) with their statement
// lines (Stavke_Obracuna_Kamata) and the payments typed into service calculations (Uplate_OK),
// and the calculation run itself. Internal calculations (blnInterni) are on the firm's own
// outgoing invoices and loan instalments and are paid through payment links; service
// calculations are on a debt typed in and are paid by the typed payments.
//
// A payment is dated by its money document: the statement for a statement line, the cash
// document for a cash line, the set-off for a set-off line. An undated payment is left out.
#pragma once
#include "core/RedniBroj.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "finance/uplate/clsUplate.h"
#include "masterdata/valute/clsKamatneStope.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <vector>

namespace zorel {

class clsObracunKamata {
  public:
    clsObracunKamata();
    ~clsObracunKamata();
    clsObracunKamata(const clsObracunKamata&) = delete;
    clsObracunKamata& operator=(const clsObracunKamata&) = delete;

    RecordSet rsLista, rsJedno, rsStavke, rsUplate;

    // The numbering scopes: the firm, the year of the date and the family, the calculation
    // lngZokId left out; the number's (every year with sveGodine: a proposal carries the
    // current year's suffix whatever the date) under the ordinal's lock.
    static RedniBroj::Opseg OpsegRednogBroja(bool blnInterni, int godina, int lngZokId = 0);
    static RedniBroj::Opseg OpsegBroja(bool blnInterni, int godina, int lngZokId = 0,
                                       bool sveGodine = false);
    // The family's proposal of a new calculation's number (the current year's), and the next
    // one with the current year's suffix that no calculation of the family of any date has.
    static QString PredlogBroja(bool blnInterni);
    static QString SledeciBroj(bool blnInterni);

    void Izlistaj(bool blnInterni);
    void Vidi(int lngZokId);
    void IzlistajStavke(int lngZokId);
    void IzlistajUplate(int lngZokId);
    // The number a new calculation was proposed (empty: none): a number still equal to it at
    // Dodaj is a proposal, taken again under the lock.
    QString strPredlozeniBrDok;
    // The ordinal and number the last Dodaj stored; whether the last Izmeni was refused for a
    // taken ordinal or number (told).
    int lngRedBr = 0;
    QString strBrDok;
    bool blnOdbijeno = false;

    // The new Zok_Id; -1 when the procedure gives none; 0 when refused or after a reported
    // error. The ordinal and the number are taken under one lock of the firm, the year of the
    // date and the family (internal or service): a taken ordinal, and a proposed number another
    // calculation took meanwhile, become the next free ones; a taken number typed or set by the
    // caller is refused with "Broj dokumenta ve} postoji !", nothing written.
    int Dodaj(int lngPlId, int lngFlId, int lngZirId, int lngRataId, int lngRedBr,
              const QString& strBrdok, const QDateTime& dtDatum, const QDateTime& dtDatumRacuna,
              const QDateTime& dtDatumValute, const QDateTime& dtDatumDo, double dblDugovanje,
              double dblPlaceno, double dblOsnova, const QString& strNapomena, bool blnInterni,
              int intTipStope, double dblFiksnaStopa);
    // Changes and deletes give their procedure's real result: false when it failed (reported),
    // or with blnOdbijeno when a changed ordinal or number (or one moved into another year or
    // family) is taken in its scope (told, nothing written); a number kept as it stands stays.
    bool Izmeni(int lngZokId, int lngPlId, int lngFlId, int lngZirId, int lngRataId, int lngRedBr,
                const QString& strBrdok, const QDateTime& dtDatum, const QDateTime& dtDatumRacuna,
                const QDateTime& dtDatumValute, const QDateTime& dtDatumDo, double dblDugovanje,
                double dblPlaceno, double dblOsnova, const QString& strNapomena, bool blnInterni,
                int intTipStope, double dblFiksnaStopa);
    bool Brisi(int lngZokId);
    int DodajStavku(int lngZokId, int lngUplId, int lngUokId, int lngRedBr, const QString& strOpis,
                    const QDateTime& dtOd, const QDateTime& dtDo, double dblStanjeStaro,
                    double dblStanjeNovo, int lngBrojDana, double dblKamatnaStopa, double dblUplata,
                    double dblKonformnaStopa, double dblKamata);
    bool BrisiStavke(int lngZokId);
    int DodajUplatu(int lngZokId, const QDateTime& dtDatum, double dblIznos);
    bool IzmeniUplatu(int lngUokId, const QDateTime& dtDatum, double dblIznos);
    bool BrisiUplatu(int lngUokId);

    // Remakes the calculation's lines and base in one transaction (joining an open one); false
    // when the run stopped (a missing rate, a failed write), which leaves the previous lines
    // and header as they were. The lines are computed in full before the first write.
    bool Obracunaj(int lngZokId);

    // What the payment links of an invoice (or an instalment) paid up to the due date.
    double PlacenoDoValute(int lngZirId, int lngRataId, const QDateTime& dtValuta);

    // "Obracun po kupcu": an internal calculation with the general rates, calculated at once,
    // for every invoice of the customer dated within the period that was open at its due date
    // and has no calculation yet; the period's end is the last interest day. One transaction;
    // the number made, 0 when it failed (reported) and nothing was kept.
    int ObracunajPoKupcu(int lngPlId, const QDateTime& dtOd, const QDateTime& dtDo);

    // The conformal factor of a stretch of `dana` days in a month of `duzinaMeseca` days at the
    // monthly rate in percent.
    static double KonformniFaktor(double stopa, int dana, int duzinaMeseca);

  private:
    struct Uplata {
        int uplId = 0, uokId = 0, sizId = 0;
        QDate datum;
        double iznos = 0;
    };
    struct Tok;
    // The payments of the calculation in date order; the undated ones counted apart.
    std::vector<Uplata> uplate(const RecordSet& zaglavlje, int& bezDatuma);
    void zatvori(Tok& t, int d1, int d2);
    void napisi(Tok& t, int upl, int uok, const QString& opis, const QDate& od, const QDate& doD,
                double staro, double novo, int dana, double stopa, double uplata, double faktor,
                double kamata);
    bool obracunaj(int zokId);

    // The rate look-ups of one run (of a batch, for the general rates), by their arguments.
    double stopaMeseca(int zokId, int vlasnik, int godina, int mesec);
    double stopaNaDan(int zokId, int vlasnik, int godina, int mesec, int dan);
    int danPromene(int zokId, int vlasnik, int godina, int mesec, int od, int doD);
    QHash<QString, double> stope_;
    bool zadrziStope_ = false;

    DBAccess dba_;
    clsKamatneStope kamatneStope_;
    clsUplate uplate_;
};

}  // namespace zorel

// F_Radni_Nalog_Kratki_Lista: the register " Radni nalog" of the firm's short work orders on
// the shared register frame, the lines of the current order below ("Stavke"). The selection
// (stock location, product, period; the current year at opening) narrows the list, except
// for "UGOSTITELJ", which lists every order. Orders are added, changed and viewed through
// F_Radni_Nalog_Kratki_Det; a new order gets its lines from the product's bill. Lines are
// added through the stock chooser and typed in the grid after a stock check in the line's own
// location. Orders are posted to stock (one or all), unposted, posted to the ledger under
// "RN" (one, or walking the list) and unposted from it, copied and reversed (storno), and
// printed or exported. Orders made by retail posting belong to their receipt: they are not
// changed, copied, unposted or deleted here. Forced posting is for service mode only.
#pragma once
#include "production/nalozi/clsRadniNalogKratki.h"
#include "ui/forma/Registar.h"

#include <QDate>

class QAction;

namespace zorel {

class F_Radni_Nalog_Kratki_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZnlId MEMBER lngZnlId)
  public:
    explicit F_Radni_Nalog_Kratki_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();

    // When above 0 the list keeps only that order.
    int lngZnlId = 0;
    // The selection: 0 or an invalid date sets no bound.
    int lngZlgId = 0, lngRobId = 0;
    QDate dtOd, dtDo;

    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void ZameniRobu();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void Storniraj();
    Q_INVOKABLE void KnjizenjeURobno();
    Q_INVOKABLE void KnjizenjeSvihURobno();
    Q_INVOKABLE void RasknjizavanjeIzRobnog();
    Q_INVOKABLE void KnjizenjeUFinansijsko();
    Q_INVOKABLE void KnjiziSveUFinansijsko();
    Q_INVOKABLE void RasknjizavanjeIzFinansijskog();
    Q_INVOKABLE void NasilnoKnjizenje();
    Q_INVOKABLE void NasilnoRasknjizavanje();
    Q_INVOKABLE void PravljenjeStavki();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void UExcelJedan();

    // The balance check of a line: its article's balance in `zlgId` at 5 decimals must cover
    // the quantity; otherwise "Na lageru imate " + balance + " " + unit and false.
    static bool ImaNaLageru(int zlgId, int robId, double kolicina, const QString& jm);

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    int tekuciId() const;
    bool imaRed() const;
    bool proknjizen() const;
    bool izMaloprodaje(int znlId);
    void ucitajStavke(int snlId = 0);
    // The list read again, standing on that order (the last row when it is not listed).
    void osveziNa(int znlId);
    void knjiziUFinansijsko(bool ponuditi);
    void stavkaIzmenjena(int red, int kolona);
    RecordSet jedan(QString& naslov, const QString& brojUNaslovu);

    clsRadniNalogKratki rn_;
    QList<QAction*> nasilne_;
};

}  // namespace zorel

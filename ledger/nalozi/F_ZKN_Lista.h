// F_ZKN_Lista: the journal voucher register (" Knjizni nalozi") on the shared register frame:
// the vouchers of the selection (or the one voucher lngZknId names) with the lines of the
// current one, analytic (S_Grid, typed in place: account code, debit, credit, note) or
// synthetic (S_Grid_Sinteticki, per account). Linked accounts add their lines with the main
// line and follow its amounts. A posted voucher refuses header changes while the sign-in is an
// ordinary one or full locking is on, and line changes and deletion while the sign-in is an
// ordinary one; its state is read afresh before each such command. The ledger tools, the two
// cards, prints and exports are its menus.
#pragma once
#include "ledger/nalozi/clsSKN.h"
#include "ledger/nalozi/clsZKN_BUS.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QAction;
class QPushButton;
class QRadioButton;

namespace zorel {

class F_ZKN_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZknId MEMBER lngZknId)
  public:
    explicit F_ZKN_Lista(QWidget* parent = nullptr);
    ~F_ZKN_Lista() override;

    int lngZknId = 0;  // 1 or more: the list holds that voucher alone; reset once listed

    // The selection (zero dates: no bound).
    QDateTime dtOd, dtDo, dtOdKnj, dtDoKnj;
    int lngDokId = 0, lngTknId = 0;
    QString strTkn;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void Sinteticki(bool da);
    Q_INVOKABLE void Proknjizi();
    Q_INVOKABLE void Rasknjizi();
    Q_INVOKABLE void Kopiraj();
    Q_INVOKABLE void KarticaKonta();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void IzveziListu();
    Q_INVOKABLE void IzveziJedan();
    Q_INVOKABLE void ViseNaloga();
    Q_INVOKABLE void ZatvaranjeGodine();
    Q_INVOKABLE void StavkePocetnogStanja();
    Q_INVOKABLE void SlaganjePoDatumu();
    // "Pravljenje knjige izlaznih racuna" (true) / "ulaznih racuna" (false).
    Q_INVOKABLE void KnjigaIzPocetnogStanja(bool izlazne);
    Q_INVOKABLE void IzvodIzPocetnogStanja();
    // The cell buttons of "Naziv konta", "Pravno/fizi~ko lice" and "OJ".
    Q_INVOKABLE void DugmeKonta();
    Q_INVOKABLE void DugmePartnera();
    Q_INVOKABLE void DugmeOj();

    int tekuciId() const;
    RecordSet& rsStavke();
    QTableView* gridSinteticki() const { return sinteticki_; }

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
    void FilterSakriven() override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void napraviMenije();
    bool izaberi();
    RecordSet procitaj(int zknId);
    bool proknjizen(int zknId);
    bool stavkeOtvorene();
    void osveziZaglavlje(int sknId = 0);
    void ucitajStavke(int sknId = 0);
    void stavkaIzmenjena(int red, int kolona);
    // The current line's values as read, saved with the changes given; reads the lines back.
    void sacuvajStavku(int konId, int plId, int flId, int ojId);
    int tekucaStavka() const;
    void postaviKnjizeno(bool knjizeno);
    // The current voucher when it is an opening balance and the user confirms; 0 otherwise.
    int pocetnoStanjePotvrdjeno();
    int izaberiKonto(bool* plfl = nullptr);

    clsZKN_BUS zkn_;
    clsSKN skn_;
    bool sinteticko_ = false;
    QTableView* sinteticki_;
    class RecordSetModel* modelSintetickih_;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdBrisiStavku;
    QAction* mnuRasknjizi = nullptr;
    QAction* mnuPrebacivanje = nullptr;
};

}  // namespace zorel

// F_MLP_Ir_Lista ("Maloprodajni racun"): the back-office register of retail receipts on the
// shared register frame. The receipts of the selection (or the one lngZimId names), beside them
// the payments by method (grdPlacanja) and the card kind (frmKartica), below them the items of
// the current receipt; add, change, view, delete and copy through the header dialog; the items
// typed in place, added from stock, deleted and their discounts shifted.
//
// While the list is rebuilt, a row rewritten or the list walked, the details flag is off and a
// move of the current row does not reload the details; the last step reloads them once.
#pragma once
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/racuni/clsZimPlacanja.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QFrame;
class QLabel;
class QPushButton;

namespace zorel {

class F_MLP_Ir_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZimId MEMBER lngZimId)
  public:
    explicit F_MLP_Ir_Lista(QWidget* parent = nullptr);
    ~F_MLP_Ir_Lista() override;

    int lngZimId = 0;  // above 0: the register opens on that receipt alone
    QDateTime dtOd, dtDo;
    bool blnDetalji = false;

    Q_INVOKABLE void Show();
    // The details of the current receipt, also while the flag is off.
    Q_INVOKABLE void JavniPozic();

    Q_INVOKABLE void Selektuj();
    Q_INVOKABLE void PrikaziSakrijStavke();
    Q_INVOKABLE void NoviRacun();
    Q_INVOKABLE void IzmeniRacun();
    Q_INVOKABLE void VidiRacun();
    Q_INVOKABLE void BrisiRacun();
    Q_INVOKABLE void Kopiranje();
    Q_INVOKABLE void KoloneStavki();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void PromenaPopusta();
    Q_INVOKABLE void IzmenaCelije(int kolona);
    Q_INVOKABLE void DugmeCelije(int kolona);
    Q_INVOKABLE void cmdKartica_Click();
    // Posting to stock: the current receipt after its payment check, every receipt from the
    // current row on, the reversal, and the flag alone in service mode.
    Q_INVOKABLE void ProknjiziRacun();
    Q_INVOKABLE void ProknjiziSve();
    Q_INVOKABLE void RasknjiziRacun();
    Q_INVOKABLE void NasilnoKnjizenje();
    Q_INVOKABLE void NasilnoRasknjizavanje();
    // The receipt for the buyer on the printout of its layout value, the receipt for the books,
    // the list printed and exported, the list's totals.
    Q_INVOKABLE void StampajZaKupca();
    Q_INVOKABLE void StampajZaKnjigovodstvo();
    Q_INVOKABLE void StampajListuRacuna();
    Q_INVOKABLE void ExcelLista();
    Q_INVOKABLE void SumeListe();
    // The period's receipts whose payments do not match their value, in the totals window.
    Q_INVOKABLE void KontrolaPlacanja();
    Q_INVOKABLE void AvansniRacuni();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void KarticaRobe();
    // The amount of the payment row `red` of grdPlacanja as it now stands, written.
    void IznosPlacanja(int red);

    // The list row of a receipt: appended (ids below 1 ignored) or the current row rewritten.
    void DodajRed(int zimId);
    void OsveziTekuciRed();

    int tekuciId() const;
    bool proknjizen() const;
    RecordSet& rsStavke();
    RecordSet& rsPlacanja();
    QLabel* lblKartica() const { return lblKartica_; }

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void StavkePrikazane() override;
    void Dodaj() override { NoviRacun(); }
    void Izmeni() override { IzmeniRacun(); }
    void Brisi() override { BrisiRacun(); }
    void Vidi() override { VidiRacun(); }
    void Stampaj() override { StampajListuRacuna(); }
    void UExcel() override { ExcelLista(); }
    void Sume() override { SumeListe(); }
    void StavkaIzmenjena(int kolona) override { IzmenaCelije(kolona); }
    void DugmeStavke(int kolona) override { DugmeCelije(kolona); }
    void GreskaStavke() override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void napraviMenije();
    void napraviDetalje();
    void radnja(const char* ime, const std::function<void()>& f);
    bool izaberi();
    void osveziListu();
    void osveziDetalje();
    void rasporediDetalje();
    bool tekucaStavka(int& simId);
    void naStavku(int simId);
    void naRacun(int zimId);

    clsZaglavljeMLPracuna zim_;
    clsStavkeMLPracuna sim_;
    clsZimPlacanja placanja_;
    UslovZim uslov_;
    bool otkazano_ = false;
    bool bezUslova_ = false;
    int proknjizenihUSeriji_ = -1;  // while all are posted: how many were, else -1
    bool rasporedjuje_ = false;
    class QTableView* grdPlacanja_ = nullptr;
    class RecordSetModel* modelPlacanja_ = nullptr;
    QFrame* frmKartica_ = nullptr;
    QLabel* lblKartica_ = nullptr;
    QPushButton* cmdKartica_ = nullptr;
};

}  // namespace zorel

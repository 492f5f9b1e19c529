// F_Ur_Lista: the register of the active firm's incoming goods invoices ("Ulazni racun") on the
// shared register frame: one series at a time (domestic or foreign, the foreign one shown in
// dinars or in the invoices' currency), the headers of the selection (or the one invoice
// lngZurId names) with the items of the current one, typed in place while the invoice is open
// (not posted to stock, no linked goods receipts). The posting commands, the dependent costs,
// the rebate tools and the cards are its menus.
#pragma once
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QAction;
class QLabel;
class QPushButton;

namespace zorel {

class F_Ur_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZurId MEMBER lngZurId)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)
  public:
    explicit F_Ur_Lista(QWidget* parent = nullptr);
    ~F_Ur_Lista() override;

    int lngZurId = 0;  // 1 or more: the register opens on this invoice alone
    bool blnInostrani = false;

    // The selection (zero dates and ids: no condition).
    struct Kriterijumi {
        QDateTime dtOd, dtDo, dtKnjOd, dtKnjDo;
        int lngPlId = 0, lngFlId = 0, lngUgoId = 0;
        bool blnInostrani = false;
    };
    QDateTime dtOd, dtDo, dtKnjOd, dtKnjDo;
    int lngPlId = 0, lngFlId = 0, lngUgoId = 0;
    QString strPlNaziv, strFlNaziv, strUgovor;

    // The row test over a row of clsZur::rsLista: the series by the invoice's own flag.
    static bool ProlaziRed(const RecordSet& red, const Kriterijumi& k);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Pozic();
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void Devize(bool devize);
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void DugmeKolone(const QString& polje);
    Q_INVOKABLE void SerijskiBrojevi();
    Q_INVOKABLE void ProknjiziRobno();
    Q_INVOKABLE void RasknjiziRobno();
    Q_INVOKABLE void ProknjiziFinansijsko();
    Q_INVOKABLE void RasknjiziFinansijsko();
    Q_INVOKABLE void NasilnoProknjizi();
    Q_INVOKABLE void NasilnoRasknjizi();
    Q_INVOKABLE void Kopiraj(bool storno);
    Q_INVOKABLE void Prijemnice();
    Q_INVOKABLE void ZavisniTroskovi();
    Q_INVOKABLE void ZbirniRabat();
    Q_INVOKABLE void PromenaRabata();
    Q_INVOKABLE void FormiranjeTroskova();
    Q_INVOKABLE void KarticaPartnera();
    Q_INVOKABLE void KarticaRobe();
    Q_INVOKABLE void OtvoriKrozKnjigu();

    // Prints and exports: the list with its description lines, one invoice, the three
    // calculations, the shelf labels, the list and one invoice to Excel.
    Q_INVOKABLE void StampajJedan();
    Q_INVOKABLE void MaloprodajnaKalkulacija();
    Q_INVOKABLE void UvoznaKalkulacija();
    Q_INVOKABLE void VeleprodajnaKalkulacija();
    Q_INVOKABLE void StampaNaGestra();
    Q_INVOKABLE void ExcelLista();
    Q_INVOKABLE void ExcelPojedinacno();
    // Imports and the exchange files.
    Q_INVOKABLE void UvozBarKodova();
    Q_INVOKABLE void UvozTeksta();
    Q_INVOKABLE void UvozIzAccessa(bool izlazniRacun);
    Q_INVOKABLE void IzvozUAccess();
    // Documents made from the invoice.
    Q_INVOKABLE void NapraviPrijemnicu();
    Q_INVOKABLE void PravljenjeNivelacije();
    Q_INVOKABLE void PravljenjePrenosnice();
    Q_INVOKABLE void PravljenjeIzlaznogRacuna();
    Q_INVOKABLE void PovezivanjeSaPorudzbinama();
    Q_INVOKABLE void PrenosNaPoslovnuJedinicu();

    // The row helpers.
    void OsveziZaglavlje();
    void DodajZaglavljeUListu(int zurId);
    void DodajStavkuUListu(int surId);
    void OsveziStavku(int surId);
    // The current invoice may take item changes: not posted to stock, no linked receipts.
    bool MozeSeMenjati() const;
    // After a cell of the item row was written (by typing or by a tool): the item saved.
    void StavkaIzmenjena(const QString& polje);

    int tekuciId() const;
    int tekucaStavka() const;
    RecordSet& rsStavke();
    // The display rate of the current invoice (1 in dinars or for a rate of 0).
    double kursPrikaza() const;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override { ExcelLista(); }
    void closeEvent(QCloseEvent* e) override;

  private:
    void napraviMenije();
    void napraviMenijeIzlaza();
    bool izaberi();
    RecordSet zaglavlje(int zurId);
    RecordSet stavka(int surId);
    void ucitajStavke(int surId = 0);
    bool proknjizen() const;
    double kurs(double zurKurs) const;

    clsZur zur_;
    clsSur sur_;
    bool spreman_ = false;
    QPushButton* cmdDodajStavku;
    QPushButton* cmdBrisiStavku;
    QLabel* panel2_ = nullptr;
    QAction* optDinari = nullptr;
    QAction* optDevize = nullptr;
    QAction* mnuRasknjizi = nullptr;
    QAction* mnuRasknjizavanjeFin = nullptr;
    QAction* mnuNasilnoKnjizenje = nullptr;
    QAction* mnuNasilnoRasknjizavanje = nullptr;
};

}  // namespace zorel

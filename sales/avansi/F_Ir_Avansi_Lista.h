// F_Ir_Avansi_Lista: the register of the active firm's goods advances ("Avansni Izlazni
// racun") on the shared register frame: the advances of the selection (RobniAvansi) with the
// goods lines of the current one below. Headers open F_Ir_Avansni_Rob_Det, lines
// F_IR_Avans_Stavka_Det; the selection F_Ir_Avansi_Rob_Sel. Posting under "AIR", revenue forming
// from the current row on, copying, the Excel exports, the list print, the print of one advance
// by the layout value and the partner card. No access rights are applied. While the register
// builds or walks its list itself (blnSpremno off) the lines are not reloaded.
#pragma once
#include "sales/avansi/RobniAvansi.h"
#include "ui/forma/Registar.h"

class QAction;
class QPushButton;

namespace zorel {

class F_Ir_Avansi_Lista : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngZiaId MEMBER lngZiaId)
  public:
    explicit F_Ir_Avansi_Lista(QWidget* parent = nullptr);
    ~F_Ir_Avansi_Lista() override;

    robniAvansi::Selekcija& sel;  // kept for the run
    int lngZiaId = 0;             // above 0: the row to stand on when it opens
    bool blnSpremno = false;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    // The lines of the current advance; nothing while the register is not ready.
    Q_INVOKABLE void PrikaziStavke();
    Q_INVOKABLE void PrikaziSakrijStavke();
    Q_INVOKABLE void DodajStavku();
    Q_INVOKABLE void IzmeniStavku();
    Q_INVOKABLE void BrisiStavku();
    Q_INVOKABLE void ProknjiziFin();
    Q_INVOKABLE void RasknjiziFin();
    Q_INVOKABLE void FormiranjePrihoda();
    Q_INVOKABLE void Kopiranje();
    Q_INVOKABLE void ExcelLista();
    Q_INVOKABLE void ExcelJedan();
    Q_INVOKABLE void StampaListe();
    Q_INVOKABLE void KarticaPartnera();
    // The print of the current advance by the layout value (StampaAvansnogRacuna).
    Q_INVOKABLE void StampajAvansniRacun();
    // The payments of the current advance: their sum, their dates after `tekst`.
    void UplateAvansa(QString& tekst, double& iznos);

    // The current row read again (the buyer's name alone); an advance appended as a new row.
    void OsveziTekuciRed();
    void DodajAvans(int ziaId);
    int tekuciId() const;
    RecordSet& rsS();
    // The title and rows of the last one-advance export (for the tests).
    QString naslovIzvoza;

  protected:
    RecordSet Lista() override;
    RecordSet Stavke() override;
    RecordSet Labele() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override { StampaListe(); }
    void UExcel() override { ExcelLista(); }

  private:
    void radnja(const char* ime, const std::function<void()>& f);
    // The line commands refuse a posted advance; true when it is posted (after the message).
    bool proknjizen();
    void idiNaStavku(int siaId);
    void idiNa(int ziaId);

    bool poRobi_ = false;
    QAction* mnuRasknjiziFin = nullptr;
    QPushButton *cmdDodajStavku, *cmdIzmeniStavku, *cmdBrisiStavku;
    bool otvoren_ = false;
};

}  // namespace zorel

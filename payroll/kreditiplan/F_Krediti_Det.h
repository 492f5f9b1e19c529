// F_Krediti_Det " Kredit": one loan of the firm ("Osnovni podaci") and its instalments ("Rate").
// The register sets EditMod (0 view, 1 change, 2 add) and Kre_Id, shows it modally and reads
// Kre_Id back. A new loan gets its instalments only once it is saved: the first "Snimi" leaves
// the dialog in change mode on "Rate". The instalments are written at once: "Generiši rate"
// appends a plan (clsKrediti::GenerisiRate), "Dodaj ratu" an empty instalment, "Briši ratu"
// deletes the current one without asking, and an edited cell writes its row back; in view mode
// each needs the change right on the loan register.
#pragma once
#include "payroll/clsRata.h"
#include "payroll/kreditiplan/clsKrediti.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class DatumPolje;
class RecordSetModel;
class VezaPolje;

class F_Krediti_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Kre_Id MEMBER Kre_Id)
  public:
    explicit F_Krediti_Det(QWidget* parent = nullptr);
    ~F_Krediti_Det() override;

    int Kre_Id = 0;

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    Q_INVOKABLE void cmdAlat_Click();
    Q_INVOKABLE void cmdDodaj_Click();
    Q_INVOKABLE void cmdBrisi_Click();
    Q_INVOKABLE void cmdFlKorisnik_Click();

    // The instalment grid's rows (Rata_Id, Rata_Red_Br, Rata_Datum, Glavnica,
    // Iznos_Rate_U_Devizi, Rata_Kamata_U_Devizi, Rata_Iznos_U_Devizi, Rata_Iznos, Placeno_Dev,
    // Placeno, Rata_Kamata) and the two totals as shown.
    const RecordSet& rate() const { return rsRate_; }
    QString kamata() const;
    QString ukupno() const;
    QTableView* grdRate() const { return grdRate_; }
    // A cell edited: the row written back, the list rebuilt.
    void celijaIzmenjena(int red);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void napuniRate();
    bool dinarski() const;
    // In view mode the instalments need the change right.
    bool smeRate() const;

    clsKrediti krediti_;
    clsRata rateCls_;
    RecordSet rsRate_;
    QTabWidget* SSTab1 = nullptr;
    QWidget* Frame2 = nullptr;
    VezaPolje* kreditor_ = nullptr;
    VezaPolje* plKorisnik_ = nullptr;
    VezaPolje* flKorisnik_ = nullptr;
    VezaPolje* vrsta_ = nullptr;
    VezaPolje* prijava_ = nullptr;
    VezaPolje* valuta_ = nullptr;
    DatumPolje* dtDatum_ = nullptr;
    QLabel* lblPlaceno_ = nullptr;
    QLabel* lblRazlika_ = nullptr;
    QLabel* lblKamata_ = nullptr;
    QLabel* lblUkupno_ = nullptr;
    QTableView* grdRate_ = nullptr;
    RecordSetModel* model_ = nullptr;
};

}  // namespace zorel

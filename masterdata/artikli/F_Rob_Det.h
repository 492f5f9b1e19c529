// F_Rob_Det: one article on five tabs. The caller sets EditMod (0 view, 1 change, 2 add) and
// Rob_Id (0 when adding), shows it modally and afterwards reads Rob_Id: the saved article's id,
// or the value it gave when nothing was saved. Extra barcodes and serial numbers are written at
// once, not on "Snimi", so their tabs are shown only for a stored article.
//
// Each linked record is a reference field (its label's "Tag" holds the id as text, empty or "0"
// for none); the producer's label holds "PL" or "FL" and the id.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/Detalj.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zorel {

class BarKodoviRobe;
class RecordSetModel;
class VezaPolje;
class clsRoba;
class clsSerijskiBrojevi;

class F_Rob_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Rob_Id MEMBER Rob_Id)

  public:
    explicit F_Rob_Det(QWidget* parent = nullptr);
    ~F_Rob_Det() override;

    int Rob_Id = 0;

    // The "..." buttons and the buttons of the two grid tabs.
    Q_INVOKABLE void cmdTipRobe_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdPorez_Click();
    Q_INVOKABLE void cmdJM_Click();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdDrzavaPorekla_Click();
    Q_INVOKABLE void cmdSlika_Click();
    Q_INVOKABLE void cmdDodajPL_Click();
    Q_INVOKABLE void cmdBrisiPJ_Click();
    Q_INVOKABLE void cmdDodajSerBr_Click();
    Q_INVOKABLE void cmdBrisiSerBr_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool snimi();
    bool proveri();
    // The code check with its message and offer of the next code; false when another article
    // of the firm has the code.
    bool sifraSlobodna();
    void popuniSvojstva();
    void postaviPocetno();
    void postaviIzSvojstava();
    void postaviSliku(const QString& putanja);
    void napuniSerijskeBrojeve(int sbId = 0);
    void izmenjenSerijskiBroj(int red);

    std::unique_ptr<clsRoba> roba_;
    std::unique_ptr<clsSerijskiBrojevi> serijski_;

    QTabWidget* SSTab1;
    QLineEdit* txtSifra;
    QLineEdit* txtNaziv;
    VezaPolje* lblTipRobe;
    VezaPolje* lblGrupa;
    VezaPolje* lblPorez;
    VezaPolje* lblJM;
    QLineEdit* txtCena;
    QLineEdit* txtCenaEUR;
    QLineEdit* txtPlanskaCena;
    QLineEdit* txtStaraSifra;
    QLineEdit* txtSifraDob;
    QLineEdit* txtBarKod;
    QLabel* lblPLNaslov;
    QLabel* lblPL;
    VezaPolje* lblDrzavaPorekla;
    QCheckBox* chkAktivna;
    QCheckBox* chkImaPorez;
    QCheckBox* chkFiksan;

    QLineEdit* txtMinimalnaCena;
    QCheckBox* chkPorezNaRuc;
    QLineEdit* txtRabat;
    QLineEdit* txtCarinskaStopa;
    QLineEdit* txtBrojKesaUSetu;
    QLineEdit* txtPeriod;
    QCheckBox* chkEkoTaksa;
    QLineEdit* txtMasa;
    QCheckBox* chkLek;
    QCheckBox* chkPozitivnaLista;
    QLineEdit* txtJKLOznaka;
    QLineEdit* txtHemijskiNaziv;

    QLabel* imgSlika;
    QLabel* lblSlika;

    BarKodoviRobe* barKodovi_;
    QTableView* grdSerijskiBrojevi;
    RecordSetModel* modelSB_;
    RecordSet rsSB_;
    bool punjenje_ = false;  // the grids are being filled: no cell writes
};

}  // namespace zorel

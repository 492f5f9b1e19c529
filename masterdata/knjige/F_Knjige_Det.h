// F_Knjige_Det: one book, its article row (clsRoba) and its book row (clsKnjige) on four tabs.
// The caller sets EditMod (0 view, 1 change, 2 add) and Rob_Id (0 when adding), shows it
// modally and reads Rob_Id: the saved article's id. A new book's article and book rows are
// written together or not at all; co-publishers and extra barcodes are written at once, only
// for a stored book.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/Detalj.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QTabWidget;
class QTableView;

namespace zorel {

class BarKodoviRobe;
class RecordSetModel;
class VezaPolje;
class clsRoba;

class F_Knjige_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Rob_Id MEMBER Rob_Id)

  public:
    explicit F_Knjige_Det(QWidget* parent = nullptr);
    ~F_Knjige_Det() override;

    int Rob_Id = 0;

    Q_INVOKABLE void cmdTipRobe_Click();
    Q_INVOKABLE void cmdGrupa_Click();
    Q_INVOKABLE void cmdKategorija_Click();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdIzdavac_Click();
    Q_INVOKABLE void cmdDodaj_Click();  // a co-publisher
    Q_INVOKABLE void cmdBrisi_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool proveri();
    int snimi();  // the saved article's id, 0 refused, -1 failed
    void postaviNovo();
    void ucitaj();
    void napuniIzdavace();
    void popuniRobu();
    QVariant izdavac(const char* vrsta) const;

    std::unique_ptr<clsRoba> roba_;

    QTabWidget* SSTab1;
    QLineEdit *txtSifra, *txtStaraSifra, *txtSifraDob, *txtNaziv, *txtCena, *txtCenaEUR, *txtBarKod,
        *txtAutor, *txtGodina, *txtISBN, *txtRabat, *txtPopust;
    QCheckBox* chkImaPorez;
    VezaPolje *lblTipRobe, *lblGrupa, *lblKategorija, *lblPorez, *lblJM, *lblJezik, *lblPismo,
        *lblOprema;
    QLabel* lblPL;
    QLabel* lblIzdavac;
    QDateEdit* dtpDatum;
    QLineEdit *txtBrojStrana, *txtDimenzija, *txtOpis, *txtLokacija, *txtInternetCena;
    QCheckBox* chkWeb;
    QTableView* grdIzdavaci;
    RecordSetModel* modelIzdavaci_;
    RecordSet rsIzdavaci_;
    BarKodoviRobe* barKodovi_;
};

}  // namespace zorel

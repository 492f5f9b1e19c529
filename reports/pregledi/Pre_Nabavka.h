// Pre_Nabavka: what the firm bought and sold in a period, in three linked lists: partners, goods
// and the card of document lines of one partner and one article, with or without tax, narrowed
// by a partner, a goods group and a document type. Either list may lead; a move in a list
// refills the lists that depend on it.
#pragma once
#include "reports/pregledi/UpitiNabavke.h"

#include <QDialog>
#include <optional>

class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace zorel {

class RecordSetModel;
class VezaPolje;
class FilterNabavke;

class Pre_Nabavka : public QDialog {
    Q_OBJECT
  public:
    explicit Pre_Nabavka(QWidget* parent = nullptr);

    // Not modal.
    Q_INVOKABLE void Show();
    // Fills the leading list and, down the chain, the others.
    Q_INVOKABLE void OsveziPregled();

    QTableView* grdPar() const { return grdPar_; }
    QTableView* grdRoba() const { return grdRoba_; }
    QTableView* grdStavke() const { return grdStavke_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void RasporediKoloneGridova();
    void NapuniPartnere();
    void NapuniRobu();
    void NapuniKarticu();
    void naPomeraj(QTableView* grid);
    void sortiraj(QTableView* grid, int kolona);
    void brzoFiltriraj(QTableView* grid, const QString& polje, const QString& tekst);
    void izvezi(QTableView* grid);
    void stampaj(QTableView* grid);
    // The first row current, nothing refilled; naPrviRed refills what depends on the list.
    void prviRed(QTableView* grid);
    void naPrviRed(QTableView* grid);

    UpitiNabavke::Filteri filteri() const;
    bool robaVodi() const;
    std::optional<UpitiNabavke::Partner> tekuciPartner() const;
    std::optional<int> tekucaRoba() const;
    QVariant vrednost(const QTableView* grid, const char* polje) const;
    // Description lines and title of a list's export or print; false: the button does nothing.
    bool opis(const QTableView* grid, bool stampa, RecordSet& labele, QString& naslov) const;

    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QRadioButton* optPar;
    QRadioButton* optRoba;
    QRadioButton* optBezPoreza;
    QRadioButton* optSaPorezom;
    VezaPolje* pl_;
    VezaPolje* grp_;
    VezaPolje* dok_;
    QLineEdit* txtParNaziv;
    QLineEdit* txtRobSifra;
    QLineEdit* txtRobNaziv;
    QTableView* grdPar_;
    QTableView* grdRoba_;
    QTableView* grdStavke_;
    bool punjenjeDozvoljeno_ = true;
};

}  // namespace zorel

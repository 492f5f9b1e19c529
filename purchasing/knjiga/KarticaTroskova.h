// What the book entry dialog and the incoming advance dialog share of their cost rows: the tab
// with "Dodaj trošak", "Briši trošak" and the grid of the rows, and the header's value, tax,
// VAT flag, rate and cost type as the rows' sums and the locks leave them.
#pragma once
#include "data/RecordSet.h"
#include "purchasing/knjiga/UnosKnjige.h"
#include "ui/forma/PoveziKontrole.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QObject;
class QPushButton;
class QTableView;
class QWidget;

namespace zorel {

class RecordSetModel;
class VezaPolje;

struct KarticaTroskova {
    QGroupBox* okvir;  // the tab's frame, named `imeOkvira`
    QPushButton *cmdDodaj, *cmdBrisi;
    QTableView* grdTroskovi;
    RecordSetModel* model;

    KarticaTroskova(QObject* vlasnik, const char* imeOkvira);
    // The rows shown, the last one current.
    void prikazi(const RecordSet& r);
    // The row the grid shows at `red` (a copy standing on it).
    RecordSet red(int red) const;
    // The row whose field holds the id becomes current.
    void naRed(const char* polje, int id);
};

// The header fields the cost rows drive, written through the dialog's declaration (`polja`,
// its bound controls as forma::poljaForme gives them).
struct ZaglavljeTroskova {
    QLineEdit *txtVrednost, *txtPorez;
    QCheckBox* chkPDV;
    VezaPolje *lblTur, *lblPorez;
    QWidget* dijalog = nullptr;
    std::vector<forma::PoljeForme> polja;

    // A split entry takes its value, tax, VAT flag, rate and cost type from its rows.
    void zakljucajSlozene(bool slozeni) const;
    // A posted entry keeps its value, tax, VAT flag, rate and cost type.
    void zakljucajKnjizene() const;
    // The VAT flag shown: the rate button and tax box with it; cleared (not while `citanje`),
    // no rate and a tax of 0.
    void pdvPromenjen(bool citanje) const;
    // The rate button: a set rate is removed with the tax, an empty one chosen (its caption
    // `predznak` + rate + "%:" + description); the tax proposed when none is typed.
    void izaberiStopu(const QString& predznak) const;
    // The sums shown (the cost type's marks when the header `turId` has none); the header's
    // rate (`porId`) kept in its tag.
    void prikaziZbir(const unosKnjige::ZbirTroskova& z, int turId, int porId) const;
    // The rate and cost type buttons as the rows allow.
    void dugmadZbira(const unosKnjige::ZbirTroskova& z) const;
};

// The id a chooser opened by name gives (its property `id`); 0 when none.
int IzaberiId(const char* forma, const char* id);
// A number box's value; 0 when it holds no number.
double IznosPolja(const QLineEdit* t);
// An amount as the dialogs show it ("##,##0.00").
QString TekstIznosa(double v);

}  // namespace zorel

// F_Roba_Izbor: the article chooser of the whole system. A caller fills the input struct, calls
// Izaberi() and reads the result struct it returns (also kept in `rez`, and readable by name
// through the properties after the dialog has closed). Every call starts from its own input.
//
// Five search boxes filter the firm's articles as the user types; only the box typed in last
// counts. The search runs in memory over the list read once (RobaPretraga), so it keeps pace
// with tens of thousands of articles.
#pragma once
#include "data/RecordSet.h"
#include "masterdata/artikli/clsRoba.h"

#include <QDialog>
#include <QSortFilterProxyModel>
#include <array>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;

namespace zorel {

class RecordSetModel;

// The search of the article chooser over a RecordSetModel of an article list. Polje numbers
// the boxes: code, supplier code, old code, barcode, name.
class RobaPretraga : public QSortFilterProxyModel {
  public:
    enum Polje { Sifra, SifraDob, StaraSifra, BarKod, Naziv, BrojPolja };
    static const char* imePolja(Polje p);  // "Rob_Sifra", ...

    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Reads the searched columns of the model's set again (after it was bound or sorted).
    void osvezi();
    // The rows whose column holds the text anywhere, letter case ignored, the text taken as it
    // stands (an apostrophe too). An empty text keeps the rows that have a value there; for
    // the code, supplier-code and old-code boxes that is the code, for the barcode box the
    // barcode, for the name box the name.
    void trazi(Polje p, const QString& tekst);
    // Every row.
    void ponisti();

  protected:
    bool filterAcceptsRow(int red, const QModelIndex& roditelj) const override;

  private:
    std::array<std::vector<QString>, BrojPolja> tekstovi_;  // case-folded, in model row order
    int kolona_ = -1;                                       // -1: no search
    QString tekst_;
};

// The inputs of F_Roba_Izbor, given per call.
struct UlazIzboraRobe {
    UslovRobe uslov;                   // the condition of the list (active firm always)
    bool blnZaPorudzbuZaBrem = false;  // the cost plan of lngZlgId for lngGodina instead
    int lngZlgId = 0;
    int lngGodina = 0;
};

// What F_Roba_Izbor gives back; readable after it has closed.
struct RezultatIzboraRobe {
    int Rob_Id = 0;  // 0: nothing chosen
    QString Rob_NAZIV;
    double Rob_Cena = 0;
    double Rob_Cena_Eur = 0;
    int Por_Id = 0;     // -1: the article has no tax rate
    int Por_Stopa = 0;  // whole percent; 0 without a rate
    QString Jm_Oznaka;
    QString strTrOznaka;
};

class F_Roba_Izbor : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Rob_Id READ robId)
    Q_PROPERTY(QString Rob_NAZIV READ robNaziv)
    Q_PROPERTY(double Rob_Cena READ robCena)
    Q_PROPERTY(double Rob_Cena_Eur READ robCenaEur)
    Q_PROPERTY(int Por_Id READ porId)
    Q_PROPERTY(int Por_Stopa READ porStopa)
    Q_PROPERTY(QString Jm_Oznaka READ jmOznaka)
    Q_PROPERTY(QString strTrOznaka READ trOznaka)

  public:
    using Ulaz = UlazIzboraRobe;
    using Rezultat = RezultatIzboraRobe;

    explicit F_Roba_Izbor(const Ulaz& ulaz = Ulaz(), QWidget* parent = nullptr);
    ~F_Roba_Izbor() override;
    // Shows a chooser with these inputs modally; what was chosen.
    static Rezultat Izaberi(const Ulaz& ulaz = Ulaz());

    Ulaz ulaz;
    Rezultat rez;

    // The load: the list, the first search box, the rights, the standard set-up. Once, on the
    // first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();
    Q_INVOKABLE void Command1_Click();  // "Unos nove robe"
    Q_INVOKABLE void Command2_Click();  // "Izmena robe"
    Q_INVOKABLE void Z_Grid_HeadClick(int kolona);

    int brojRedova() const;
    int tekuciRed() const;
    // The Rob_Id of the current row; 0 when there is none.
    int tekuciRobId() const;
    // The box that takes the focus first.
    QLineEdit* prvoPolje() const { return prvo_; }
    QLineEdit* polje(RobaPretraga::Polje p) const { return polja_[size_t(p)]; }

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void procitajListu();
    void vezi(int robId);
    void primeniPrava();
    void promenjeno(RobaPretraga::Polje p);
    void prikaziDetalj(int editMod, int robId);
    void ponisti();

    int robId() const { return rez.Rob_Id; }
    QString robNaziv() const { return rez.Rob_NAZIV; }
    double robCena() const { return rez.Rob_Cena; }
    double robCenaEur() const { return rez.Rob_Cena_Eur; }
    int porId() const { return rez.Por_Id; }
    int porStopa() const { return rez.Por_Stopa; }
    QString jmOznaka() const { return rez.Jm_Oznaka; }
    QString trOznaka() const { return rez.strTrOznaka; }

    bool ucitan_ = false;
    clsRoba roba_;
    RecordSet lista_;
    RecordSetModel* model_;
    RobaPretraga* pretraga_;
    QTableView* Z_Grid;
    std::array<QLineEdit*, RobaPretraga::BrojPolja> polja_{};
    QLineEdit* prvo_ = nullptr;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

namespace masterdata::artikli {
// The article dialog, the chooser and the register filter by name with the dispatcher.
void registrujForme();
}  // namespace masterdata::artikli

}  // namespace zorel

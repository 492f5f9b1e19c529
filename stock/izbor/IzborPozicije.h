// IzborPozicije: the frame of the two article choosers over stock positions (F_Slg_Izbor and
// F_Slg_Izbor_Za_MLP). It holds the search boxes in their order, the quantity box of the
// multiple-choice mode, Z_Grid over the list with its in-memory search, and the keys:
//
//   Enter chooses (in multiple-choice mode: from a box to txtKolicina, from txtKolicina the line
//   is added, the box emptied and the focus back in the last box with text); Esc cancels;
//   Up and Down move the list from any box, never past either end; Left and Right move between
//   the boxes (in txtNaziv only from the start or the end of the text; Left in txtKolicina back
//   to the last box); a header click sorts by its field, descending first.
//
// A concrete chooser reads its list, builds its filter and takes or adds the chosen row.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;
class QHBoxLayout;
class QFrame;
class QRadioButton;
class QVBoxLayout;

namespace zorel {

class RecordSetModel;
class PretragaPozicija;

// One grid column: field, caption (YUSCII), width in twips, number format.
struct KolonaIzbora {
    QString polje;
    QString naslov;
    int sirina = 1000;
    QString format;
};

// What both article choosers give for the chosen row.
struct IzabranaRoba {
    int Rob_Id = 0;  // 0: nothing chosen (always in multiple-choice mode)
    QString Rob_NAZIV;
    int Por_Id = 0;  // -1: the row has no tax rate
    double Pros_cen = 0;
    double Prod_Cen = 0;
    double Rob_Cena = 0;
    QString Jm_Oznaka;
    double Por_Stopa = 0;

    // The article's id, name, tax rate, unit and list price from the row.
    void uzmi(const RecordSet& red);
    // "Odustani": the id, tax rate, name and prices cleared; the rest keeps the last choice.
    void ponisti();
};

// The frame's properties are the result fields both choosers give (readable by name after
// closing); each chooser adds its own.
class IzborPozicije : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Rob_Id READ robId)
    Q_PROPERTY(QString Rob_NAZIV READ robNaziv)
    Q_PROPERTY(int Por_Id READ porId)
    Q_PROPERTY(double Prod_Cen READ prodCen)

  public:
    // The load, once, on the first show at the latest.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void Z_Grid_HeadClick(int kolona);

    int brojRedova() const;
    int tekuciRed() const;
    // The shown rows' value of a field, in their order (tests and callers that look).
    QVariant vrednost(int red, const QString& polje) const;
    bool visestrukiIzbor() const { return visestruki_; }
    QLineEdit* prvoPolje() const { return prvo_; }
    QLineEdit* polje(const char* ime) const;

    // A field of a list row (invalid when the list lacks it); a number rounded to 11 decimals,
    // Null or missing as 0; the tax rate id, -1 when Null.
    static QVariant vr(const RecordSet& red, const char* ime);
    static double broj(const RecordSet& red, const char* ime);
    static int porez(const RecordSet& red);

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    struct Polje {
        const char* ime;     // objectName
        const char* kolona;  // the searched field
        int udeo;            // stretch in the row of boxes
    };
    // `rez` is the chooser's result, which a load starts empty and a cancel clears.
    IzborPozicije(const char* ime, std::vector<Polje> polja, IzabranaRoba& rez, QWidget* parent);

    // Shows a chooser of type F modally with the input of one call; its result.
    template <class F>
    static typename F::Rezultat izaberi(const typename F::Ulaz& ulaz) {
        F f(ulaz);
        prikaziModalno(&f);
        return f.rez;
    }

    // The load of the chooser's own: presets, the multiple-choice mode, the list.
    virtual void Otvori() = 0;
    // The filter after a change of `promenjen` (nullptr: on binding).
    virtual void Filtriraj(QLineEdit* promenjen) = 0;
    // Single choice from the row the set stands on; then the chooser closes.
    virtual void Uzmi(const RecordSet& red) = 0;
    // "Odaberi" on an empty list: true when the chooser sets its outputs and closes.
    virtual bool UzmiPrazno() { return false; }
    // Enter in a box (nullptr: elsewhere) before the frame's own handling: true when taken.
    virtual bool Enter(QLineEdit*) { return false; }
    // After a choice, before the chooser closes: false keeps it open.
    virtual bool PreZatvaranja() { return true; }
    // Multiple choice: adds the row with the quantity; the chooser stays open.
    virtual void Dodaj(const RecordSet& red, double kolicina) = 0;

    // Binds the list to the grid with the columns, no search, on the article when shown.
    void vezi(const RecordSet& lista, const QVector<KolonaIzbora>& kolone, int robId);
    // The first box from the parameters "IR BAR-KOD" (when `barKod`) and "PRETRAGA ROBE".
    void postaviPrvoPolje(bool barKod,
                          const std::vector<std::pair<const char*, const char*>>& pretrage);
    void postaviVisestruki(bool da);
    // A frame "Frame" of option buttons above the boxes, the first checked; a click calls
    // izabrana with the button's index. The buttons in their order.
    std::vector<QRadioButton*> dodajOpcije(
        const std::vector<std::pair<const char*, const char*>>& opcije,  // name, caption
        std::function<void(int)> izabrana);
    // The filter of a chooser whose boxes each replace the whole filter: the rows that pass
    // `osnova` and hold the text of `promenjen` in its field; an emptied box keeps the rows
    // with a value in `poljePraznog` (empty: the box's own field). nullptr: `osnova` alone.
    void filtrirajJednimPoljem(QLineEdit* promenjen, std::function<bool(int)> osnova,
                               const QString& poljePraznog = {});
    int tekuciRobId() const;

    RecordSetModel* model_;
    PretragaPozicija* pretraga_;
    QTableView* Z_Grid;
    std::vector<QLineEdit*> polja_;
    QLineEdit* txtKolicina;
    QHBoxLayout* dugmad_;
    QVBoxLayout* raspored_;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
    RecordSet lista_;
    // The boxes in the order in which Enter in txtKolicina looks for the last one with text
    // (empty: the boxes' own order).
    std::vector<QLineEdit*> povratak_;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    static void prikaziModalno(QObject* f);
    int robId() const { return izabrana_.Rob_Id; }
    QString robNaziv() const { return izabrana_.Rob_NAZIV; }
    int porId() const { return izabrana_.Por_Id; }
    double prodCen() const { return izabrana_.Prod_Cen; }

    void unetaKolicina();
    void pomeri(int korak);
    QStringList poljaPretrage() const;

    IzabranaRoba& izabrana_;
    std::vector<Polje> opisPolja_;
    QVector<KolonaIzbora> kolone_;
    bool ucitan_ = false;
    bool visestruki_ = false;
    QLineEdit* prvo_ = nullptr;
};

}  // namespace zorel

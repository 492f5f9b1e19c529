// IzborOkvir: the shared frame of the choosers. A concrete chooser declares its name, caption,
// columns and the field its search box looks in, supplies its list and says what the chosen row
// gives; the frame holds the rest:
//
//   txtNaziv | Z_Grid | (buttons of its own) ... cmdOdaberi "Odaberi" | cmdOdustani "Odustani"
//
// Typing in txtNaziv shows the rows whose search field holds the text (letter case ignored, "*"
// and "%" stand for any text; the text is never an expression, so an apostrophe is looked for
// as it stands). Up and Down in the box move the current row, never past either end; a click on
// a heading sorts by that column, descending first. "Odaberi", Enter and a double click take the
// current row and close (with no rows the chooser stays open); "Odustani" and Esc clear the
// result and close.
//
// The list is read once, by Ucitaj(), on the first show at the latest; a chooser whose list
// needs no presets calls it from its constructor.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QHBoxLayout;

namespace zorel {

class IzborOkvir : public QDialog {
    Q_OBJECT
  public:
    struct Kolona {
        QString polje;
        QString naslov;     // as written in code (YUSCII); converted for display
        int sirina = 1500;  // twips, as the layouts give them
    };
    struct Opis {
        QString ime;
        QString naslov;
        std::vector<Kolona> kolone;  // empty: every field not ending in "_Id", by its name
        QString poljePretrage;       // the field txtNaziv looks in
        QString sort;                // the list's first order ("Kom_Naziv"); empty: as read
        QSize velicina{420, 360};    // pixels
        QString imePretrage = QStringLiteral("txtNaziv");  // the search box's objectName
    };

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // Takes the current row, when there is one, and closes.
    Q_INVOKABLE void cmdOdaberi_Click();

    // The rows shown, in their order (tests and callers that look).
    int brojRedova() const;

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    IzborOkvir(Opis opis, QWidget* parent);

    virtual RecordSet Lista() = 0;
    // The chosen row; the set stands on it.
    virtual void Uzmi(RecordSet& red) = 0;
    // Nothing chosen: on load and on "Odustani".
    virtual void Ponisti() = 0;
    // "Odaberi" was pressed, before the row is taken (with rows or without).
    virtual void Pritisnuto() {}

    // Reads the list again, in the order it comes (after an add).
    void Osvezi();
    // A button of the chooser's own, left of "Odaberi".
    QPushButton* dodajDugme(const char* ime, const QString& tekst);
    // The list as read, for choosers that mark rows; prikaziPonovo() shows its rows again.
    RecordSet& lista() { return rs_; }
    void prikaziPonovo() { prikazi(); }
    // A click on a cell of Z_Grid, whatever the column: `red` stands on its row.
    virtual void KlikNaCeliju(RecordSet& /*red*/) {}
    // The column of that field hidden or shown.
    void sakrijKolonu(const QString& polje, bool sakrij);

    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void prikazi();
    void sortiraj(int kolona);
    bool prolazi(const RecordSet& red) const;

    Opis opis_;
    bool ucitan_ = false;
    RecordSet rs_;
    std::vector<Kolona> kolone_;
    QStringList skrivene_;
    QLineEdit* txtNaziv;
    QTableWidget* Z_Grid;
    QHBoxLayout* dugmad_;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel

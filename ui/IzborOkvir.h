// IzborOkvir: the one frame of the choosers, made from a description (Opis): its name, caption,
// columns, the field its search box looks in, where its list comes from, the filter always in
// force on it, its own buttons and the properties the chosen row fills. A simple chooser is
// only a description; a chooser that really differs subclasses the frame and overrides the
// list, the choice or the reset.
//
//   txtNaziv | Z_Grid | (buttons of its own) ... cmdOdaberi "Odaberi" | cmdOdustani "Odustani"
//
// Z_Grid shows the list through a RecordSetModel and a proxy. Typing in txtNaziv shows the rows
// whose search field holds the text (letter case ignored, "*" and "%" stand for any text; the
// text is never an expression, so an apostrophe is looked for as it stands), in one layout
// change. Up and Down in the box move the current row, never past either end; a click on a
// heading sorts by that column, descending first. "Odaberi", Enter and a double click take the
// current row and close (with no rows the chooser stays open); "Odustani" and Esc clear the
// result and close.
//
// The list is read once, by Ucitaj(), on the first show at the latest; a chooser whose list
// needs no inputs reads it in the constructor (Opis::odmah).
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <functional>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;
class QHBoxLayout;

namespace zorel {

class RecordSetModel;
class IzborProxy;
class KoloneIzbora;

class IzborOkvir : public QDialog {
    Q_OBJECT
  public:
    struct Kolona {
        QString polje;
        QString naslov;     // as written in code (YUSCII); converted for display
        int sirina = 1500;  // twips, as the layouts give them
    };
    // A property the chosen row fills, from the field of its name (or `polje`); reset to
    // 0, "" or false on load and on "Odustani" unless `ponisti` is false.
    enum class Vrsta { Ceo, Broj, Tekst, Logicko };
    struct Rezultat {
        const char* ime;
        Vrsta vrsta = Vrsta::Tekst;
        const char* polje = nullptr;
        bool ponisti = true;
    };
    // A button of the chooser's own, left of "Odaberi" (adding or changing an entry).
    struct Dugme {
        const char* ime;
        QString tekst;  // YUSCII
        std::function<void(IzborOkvir&)> klik;
    };
    // A search box of several in one row: its objectName, the field it looks in, whether the
    // field must begin with the text (else hold it anywhere), its length limit (0: none) and its
    // share of the row. The box typed in last searches alone.
    struct Pretraga {
        const char* ime;
        QString polje;
        bool pocetak = false;
        int duzina = 0;
        int udeo = 1;
    };
    struct Opis {
        QString ime;
        QString naslov;
        std::vector<Kolona> kolone;  // empty: every field not ending in "_Id", by its name
        QString poljePretrage;       // the field txtNaziv looks in
        QString sort;                // the list's first order ("Kom_Naziv"); empty: as read
        QSize velicina{420, 360};    // pixels
        QString imePretrage = QStringLiteral("txtNaziv");  // the search box's objectName
        std::vector<Pretraga> pretrage;  // several boxes in place of imePretrage/poljePretrage
        bool rastuceNajpre = false;      // a heading sorts ascending first, a second click flips
        // The list; inputs the caller sets are properties of the chooser.
        std::function<RecordSet(IzborOkvir&)> lista;
        QString preset;  // a filter always in force on the list (ADO syntax); empty: none
        std::vector<Rezultat> rezultati;
        // The inputs the caller sets as properties; 0, "" or false until set, and again when
        // the chooser closes if `ponisti`.
        std::vector<Rezultat> ulazi;
        std::vector<Dugme> dugmad;
        // After the declared results: results of its own from the chosen row.
        std::function<void(IzborOkvir&, const RecordSet&)> uzmi;
        const char* pritisnuto = nullptr;  // a truth property: "Odaberi" was pressed
        bool odmah = false;                // the list is read in the constructor
        bool dvoklik = true;               // a double click chooses
        bool naZadnji = false;             // the last row is current after loading
    };

    explicit IzborOkvir(Opis opis, QWidget* parent = nullptr);
    // Registers the chooser of that description under its name.
    static void registruj(Opis (*opis)(), const QStringList& ulazi = {});

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // Takes the current row, when there is one, and closes.
    Q_INVOKABLE void cmdOdaberi_Click();
    // Reads the list again, in the order it comes (after an add); the current row stays.
    void Osvezi();
    // Reads the list again in the order shown; the row whose field holds the id becomes
    // current, the search cleared when it hides that row (the first row when id is 0).
    void OsveziNa(const QString& polje, int id);
    // A card by name with EditMod and its id property, shown modally (an add or change hook);
    // that id afterwards, -1 when no such card is registered.
    static int prikaziKarticu(const QString& forma, const char* poljeId, int editMod, int id);

    // The rows shown and the current one (-1: none); the display text of a declared column in
    // a shown row (tests and callers that look).
    int brojRedova() const;
    int tekuciRed() const;
    QString tekst(int red, int kolona) const;
    QTableView* grid() const { return Z_Grid; }
    // The current row of the list (a copy standing on it); closed when there is none.
    RecordSet tekuci() const;
    QLineEdit* pretraga() const { return txtNaziv; }

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    virtual RecordSet Lista();
    // The chosen row; the set stands on it.
    virtual void Uzmi(RecordSet& red);
    // Nothing chosen: on load and on "Odustani".
    virtual void Ponisti();
    // "Odaberi" was pressed, before the row is taken (with rows or without).
    virtual void Pritisnuto();

    // A button of the chooser's own, left of "Odaberi".
    QPushButton* dodajDugme(const char* ime, const QString& tekst);
    // The list as shown, for choosers that mark rows; prikaziPonovo() shows its rows again.
    RecordSet& lista();
    void prikaziPonovo();
    // A click on a cell of Z_Grid, whatever the column: `red` stands on its row.
    virtual void KlikNaCeliju(RecordSet& /*red*/) {}
    // The column of that field hidden or shown.
    void sakrijKolonu(const QString& polje, bool sakrij);
    // The first shown row whose field holds the id becomes current (true); else the first row.
    bool staniNa(const QString& polje, int id);
    // Up and Down move the current row, never past either end; false for other keys.
    bool pomeri(int kljuc);

    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

  private:
    void vezi(const RecordSet& rs);
    void prikazi();
    void postaviKolone();
    void staniNaBookmark(int bookmark);
    void sortiraj(int kolona);
    void pocetne();

    int izvorniRed(int red) const;

    Opis opis_;
    bool ucitan_ = false;
    QStringList skrivene_;
    RecordSetModel* model_;
    KoloneIzbora* kolone_;  // the declared columns of model_
    IzborProxy* proxy_;     // the search over kolone_
    QLineEdit* txtNaziv;    // the first search box
    std::vector<Pretraga> pretrage_;
    std::vector<QLineEdit*> polja_;  // the search boxes, as pretrage_
    size_t aktivna_ = 0;             // the box typed in last
    QTableView* Z_Grid;
    QHBoxLayout* dugmad_;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel

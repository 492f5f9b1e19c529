// IzborOkvir: the one frame of the choosers, made from a description (Opis): its name, caption,
// columns, the field its search box looks in, where its list comes from, the filter always in
// force on it, its own buttons and the properties the chosen row fills. A simple chooser is
// only a description; a chooser that really differs subclasses the frame and overrides the
// list, the preset, the choice, the reset or the rights. The description also carries several
// search boxes in a row (each alone or all together), a list its owner keeps (a shared pick
// list, sorted in place) and the register whose rights its add and change buttons follow.
//
//   txtNaziv | Z_Grid | (buttons of its own) ... cmdOdaberi "Odaberi" | cmdOdustani "Odustani"
//
// Z_Grid shows the list through a RecordSetModel and a proxy. Typing in txtNaziv shows the rows
// whose search field holds the text (letter case ignored, "*" and "%" stand for any text; the
// text is never an expression, so an apostrophe is looked for as it stands), in one model
// reset. A searched field is kept case-folded per row from its first search until the list is
// read again, so a keystroke costs one pass over the texts whatever the grid. Up and Down in the
// box move the current row, never past either end; a click on a heading sorts by that column,
// descending first. "Odaberi", Enter and a double click take the current row and close (with no
// rows the chooser stays open); "Odustani" and Esc clear the result and close.
//
// The list is read once, by Ucitaj(), on the first show at the latest; a chooser whose list
// needs no inputs reads it in the constructor (Opis::odmah). A chooser made from inputs that
// change between showings (Opis::svakiPut) loads afresh on every showing: its columns from the
// list, its boxes, each over its column, from a hook; the columns keep their shares of the
// grid's width, a status bar gives the position, and the chosen row may be read again in full.
#pragma once
#include "data/RecordSet.h"

#include <QDialog>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;
class QHBoxLayout;
class QLabel;

namespace zorel {

class RecordSetModel;
class IzborProxy;
class KoloneIzbora;
class TekstoviPretrage;

class IzborOkvir : public QDialog {
    Q_OBJECT
  public:
    struct Kolona {
        QString polje;
        QString naslov;         // as written in code (YUSCII); converted for display
        int sirina = 1500;      // twips, as the layouts give them
        QString format;         // a number format ("##,##0.00"): shown so, aligned right
        bool skrivena = false;  // in the grid for the callers that read it, not shown
        bool fiksna = false;    // keeps `sirina`, its caption whole; else widened to caption, data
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
        // "Dodaj" or "Izmeni": enabled by the user's right on the register Opis::pravaRegistra.
        const char* pravo = nullptr;
    };
    // How a box looks for its text: "*" and "%" standing for any text; the text as it stands,
    // anywhere in the field; or as a register's filter box (modRs::NapraviFilter: parts between
    // "*" each somewhere, a whole-number field equal), the text written back as it read it.
    enum class Nacin { Dzoker, Doslovno, Filter };
    // A search box of several in one row: its objectName, the field it looks in, whether the
    // field must begin with the text (else hold it anywhere), its length limit (0: none) and its
    // share of the row. The box typed in last searches alone; emptied, it shows every row, or
    // with `saVrednoscu` the rows whose field of that name holds a value. With `odmah` Left and
    // Right leave the box wherever its cursor stands (else only from its start and its end).
    struct Pretraga {
        const char* ime;
        QString polje;
        bool pocetak = false;
        int duzina = 0;
        int udeo = 1;
        Nacin nacin = Nacin::Dzoker;
        QString saVrednoscu;
        bool odmah = false;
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
        bool naZadnji = false;             // the last row is current after loading
        bool naPrvi = false;               // a search makes the first row current
        // Every box at once (AND), each as a register's filter box (its objectName, Index and
        // DataField as such boxes have), in place of the box typed in last.
        bool sveZajedno = false;
        // With sveZajedno: once a box was typed in, every box empty keeps the rows whose field of
        // that name holds a value.
        QString saVrednoscuPosle;
        // A list its owner keeps (a shared pick list), asked for by reference: from the database
        // when `izBaze`, else as the owner holds it. A heading click sorts it as well, so the
        // order stays for the next chooser. In place of `lista`.
        std::function<RecordSet*(IzborOkvir&, bool izBaze)> deljena;
        QString pravaRegistra;    // the register whose rights the buttons with a `pravo` follow
        bool dugmadLevo = false;  // its own buttons left, "Odaberi" and "Odustani" right
        // The search row and the button row inside group boxes of these names; none: bare rows.
        const char* okvirPretrage = nullptr;
        const char* okvirDugmadi = nullptr;

        // Every showing loads afresh (inputs, results, boxes, list); the closing drops the list.
        bool svakiPut = false;
        // The columns made from each list as it is read, in place of `kolone`.
        std::function<std::vector<Kolona>(IzborOkvir&, const RecordSet&)> koloneListe;
        // The boxes made on each load from the caller's inputs, in place of `pretrage`.
        std::function<std::vector<Pretraga>(IzborOkvir&)> pretrageListe;
        // The boxes in a frame of that name above the grid (which shows its record selectors),
        // each over the column of its field, as wide and shown with it; in place of a row.
        const char* nadKolonama = nullptr;
        // Each shown column keeps its share of the grid's width (less the record selectors and
        // the scroll bar, 650 twips) on a resize.
        bool udeli = false;
        // A status bar StatusBar1 whose Panel1 gives the current row's position ("3-i od 45").
        bool status = false;
        // Cells as a list shows them (dates, numbers in the program's locale, truth values as
        // check boxes) in place of the field's text.
        bool kaoLista = false;
        // The chosen row read again in full: the results come from that row; with none the
        // chooser stays open.
        std::function<RecordSet(IzborOkvir&, const RecordSet&)> procitajIzabrani;
    };

    explicit IzborOkvir(Opis opis, QWidget* parent = nullptr);
    ~IzborOkvir() override;
    // Registers the chooser of that description under its name.
    static void registruj(Opis (*opis)(), const QStringList& ulazi = {});

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;
    // Takes the current row, when there is one, and closes.
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click() { reject(); }
    // A click on a heading: the list sorted by that declared column.
    Q_INVOKABLE void Z_Grid_HeadClick(int kolona);
    // Reads the list again, in the order it comes (after an add); the current row stays.
    void Osvezi();
    // Reads the list again (a kept list from the database when `izBaze`), the search kept; the
    // shown row whose field holds the id becomes current, else the first row.
    void ProcitajNa(bool izBaze, const QString& polje = QString(), int id = 0);
    // The boxes emptied without a search: every row shows, as at the opening.
    void ocistiPretragu();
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
    // The i-th search box, from 0; nullptr out of range.
    QLineEdit* txtFilter(int i) const;
    int brojFiltera() const { return int(polja_.size()); }
    // Panel1 of the status bar; empty without one.
    QString tekstStatusa() const;
    // The search box or button of that objectName; nullptr when there is none.
    QLineEdit* polje(const QString& ime) const;
    QPushButton* dugme(const QString& ime) const;
    // The shown rows, in their order (tests and callers that look).
    RecordSet prikazani() const;

  public Q_SLOTS:
    void reject() override;  // "Odustani" and Esc

  protected:
    virtual RecordSet Lista();
    // The filter always in force on the list (ADO syntax); the description's by default.
    virtual QString Preset() const;
    // The chosen row; the set stands on it.
    virtual void Uzmi(RecordSet& red);
    // Nothing chosen: on load and on "Odustani".
    virtual void Ponisti();
    // "Odaberi" was pressed, before the row is taken (with rows or without).
    virtual void Pritisnuto();
    // On load, before the list: captions and buttons from the caller's inputs.
    virtual void Pripremi() {}
    // On load, after the list: the buttons with a `pravo` by the user's rights on the register.
    virtual void PrimeniPrava();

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
    void resizeEvent(QResizeEvent* e) override;
    void done(int r) override;

  private:
    void napraviPretrage(std::vector<Pretraga> pretrage);
    void rasporedi();
    void poravnajPretrage();
    void osveziStatus();
    void vezi(const RecordSet& rs);
    void prikazi();
    void postaviKolone();
    void prilagodiKolone();
    void staniNaBookmark(int bookmark);
    void pocetne();
    RecordSet procitajListu(bool izBaze);
    std::vector<int> prolaze(bool& sve);

    int izvorniRed(int red) const;

    Opis opis_;
    bool ucitan_ = false;
    RecordSet* deljena_ = nullptr;  // the kept list the grid shows, when there is one
    bool bezRedova_ = false;        // the preset could not be applied: no row shows
    bool pretrazivano_ = false;     // a box was typed in since the opening
    std::unique_ptr<TekstoviPretrage> tekstovi_;
    QStringList skrivene_;
    RecordSetModel* model_;
    KoloneIzbora* kolone_;  // the declared columns of model_
    IzborProxy* proxy_;     // the search over kolone_
    QLineEdit* txtNaziv;    // the first search box
    std::vector<Pretraga> pretrage_;
    std::vector<QLineEdit*> polja_;   // the search boxes, as pretrage_
    int aktivna_ = -1;                // the box typed in last; -1: none yet
    QHBoxLayout* redPretraga_;        // the boxes' row, or
    QWidget* okvirKolona_ = nullptr;  // the frame with the boxes over their columns
    std::vector<double> udeli_;       // each column's share of the grid's width
    QLabel* panel1_ = nullptr;
    QTableView* Z_Grid;
    QHBoxLayout* dugmad_;
    QPushButton* cmdOdaberi;
    QPushButton* cmdOdustani;
};

}  // namespace zorel

// Registar: the shared frame of every register (list form). A concrete register declares its
// name, title, columns, filter boxes and totals, supplies its list through its business class
// and says what add, change, delete and view open; everything else is here:
//
//   Toolbar1 | frmFilter with txtFilter(0..n-1) | Z_Grid | (frmStavke with S_Grid) | StatusBar1
//
// the standard look and layout (modForm), F5-F8 add / change / delete / view, F11 and "Filter"
// show or hide the filter frame, Esc hides it or closes the register, Home / End / Up / Down
// and the toolbar move the current row, a click on a heading sorts (descending first), the
// first status panel reads "3-i od 45". Every command (toolbar button, menu entry, key, line
// button) needs one process right (PravoKomande, see pravoKomande): add, change, delete and
// view for the standard four, print for printing, nothing for moving, filtering, columns and
// closing, and the change right for every other command of a register unless it declares its
// own (postaviPravo on the entry, its menu or its button). At every Show the user's rights on
// the register's process (modOpsti::PrimeniPravaPristupa) disable the commands he lacks the
// right for, for as long as the register is open; a command run anyway (a key, Pokreni, a
// re-enabled entry) is refused with "Nemate pravo na ovu opciju!". Without the change right
// no cell is edited in place. The grids show the columns the user chose ("Kolone";
// kept as the list view of the class named after the register, "_Stavke" appended for the items
// grid), applied at every fill. Filtering is a predicate over the rows (modRs::Filter): typed text
// is never an expression, and with every box empty (or the frame hidden) every row shows.
//
// Cells may be edited in place (Opis::izmenljiva, Opis::prekidaci); the register writes each
// change through RedIzmenjen. The items grid's cells are declared in Opis::celijeStavki: typed
// into while the register keeps its lines open (unosStavki), or a button; a change, a button
// and a refused entry reach the register with the cell's position in koloneStavki.
//
// Printing, export and totals go through hooks that the report and export topics install
// (postaviStampu, postaviExcel, postaviSume); a register may override Stampaj, UExcel, Sume.
#pragma once
#include "core/modOpsti.h"
#include "core/prava/PrimeniPravaPristupa.h"
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QTableView;
class QToolBar;
class QStatusBar;
class QFrame;
class QLabel;
class QAction;
class QMenu;
class QLineEdit;
class QPushButton;

namespace zorel {

class RecordSetModel;
class ProzorRedova;

class Registar : public QWidget {
    Q_OBJECT
  public:
    struct Opis {
        QString ime;                // objectName: "F_Korisnici_Lista"
        QString naslov;             // caption, and the title of print, export and messages
        modRs::KoloneGrida kolone;  // the columns of Z_Grid
        QStringList filteri;        // fields of the filter boxes, in index order
        QString bezPraznog;  // with the frame shown and every box empty, rows without this field
                             // (Null or empty) are hidden; empty: every row shows
        // bezPraznog holds only once the frame has been hidden since the last load, and then
        // with the frame hidden too; otherwise a hidden frame shows every row.
        bool bezPraznogPosleSkrivanja = false;
        QString sume;          // fields totalled in print and "Sume" ("A,B")
        QString naslovExcela;  // the export's title where it differs (empty: naslov)
        QString naslovStampe;  // the print's title where it differs (empty: naslov)
        QStringList dugmad;    // toolbar keys; empty: the standard set
        bool stavke = false;   // an items area (frmStavke with S_Grid)
        modRs::KoloneGrida koloneStavki;
        double udeoZaglavlja = 2;   // the main grid's share of the height with items
        bool stalneKolone = false;  // column widths stay as declared when the form resizes
        bool izborKolona = true;  // the user's column choice ("Kolone"); off where metadata decides
        QStringList izmenljiva;   // fields of Z_Grid edited in place
        QStringList prekidaci;    // truth fields of Z_Grid shown as check boxes; a click flips one
        // Cells of S_Grid by field: `unos` typed into while the lines are open, `dugme` a
        // click runs DugmeStavke (open or not).
        struct CelijaStavke {
            QString polje;
            bool unos = false;
            bool dugme = false;
        };
        QVector<CelijaStavke> celijeStavki;
        // The rows kept by a list screen's rules (set either to use them): `sviPrazni` once a
        // box was typed into and every box is empty again, `zatvoren` once the frame was closed;
        // no value keeps every row. Showing the frame changes nothing until a box changes.
        std::optional<modRs::Uslov> sviPrazni, zatvoren;
        bool sortZaglavlja = true;   // a click on a heading of Z_Grid sorts it
        bool sortStavki = false;     // ... of S_Grid sorts the items
        bool tasteriKomandi = true;  // F5 to F8 reach add, change, delete and view
        QString natpisStavki;        // the items frame's caption
        QString sumeStavki;          // the items' fields totalled under them in the single print
        bool stavkeBezRedaOstaju = false;  // no header row shown: the items area keeps its rows
        bool stavkeSkrivene = false;       // the items frame starts hidden ("Stavke" shows it)
        // The twips taken off each grid's width before the columns share it, and the items
        // grid's width as the form's less `marginaStavki` (0: the standard layout's).
        int osnovaZaglavlja = 650, osnovaStavki = 600, marginaStavki = 0;
    };

    // What printing, export and totals receive: the rows as shown, the grid's columns.
    struct IzlazListe {
        RecordSet redovi;
        modRs::KoloneGrida kolone;
        const QTableView* grid = nullptr;
        QString naslov;
        QString sume;
        RecordSet labele;  // description lines (Rbr, Labela, Tekst), or a closed set
    };
    using Kuka = std::function<void(const IzlazListe&)>;
    // Each returns the hook it replaces, for whoever sets one for a while to put it back.
    static Kuka postaviStampu(Kuka k);
    static Kuka postaviExcel(Kuka k);
    static Kuka postaviSume(Kuka k);
    // One header row with its items, for the single print and the single export: the row as a
    // one-row set, the grids' columns as shown.
    struct IzlazJednog {
        RecordSet zaglavlje;
        modRs::KoloneGrida koloneZaglavlja;
        RecordSet stavke;
        modRs::KoloneGrida koloneStavki;
        QString naslov;
        QString sume;
    };
    using KukaJednog = std::function<void(const IzlazJednog&)>;
    static KukaJednog postaviStampuJednog(KukaJednog k);
    static KukaJednog postaviExcelJednog(KukaJednog k);

    explicit Registar(Opis opis, QWidget* parent = nullptr);
    ~Registar() override;

    // The load sequence (standard look, the list, size) the first time, then shows the window.
    Q_INVOKABLE void Show();
    // Shown modally (Modalno): the register's own Show, then its own loop until it closes.
    Q_INVOKABLE int exec();
    // Loads (or reloads) the list through Lista() and keeps the current row by position.
    void Ucitaj();

    const Opis& opis() const { return opis_; }
    QTableView* grid() const { return zGrid_; }
    QTableView* gridStavki() const { return sGrid_; }
    RecordSetModel* model() const { return model_; }
    // The local list (all rows, read whole first when shown by windows; the grid shows those
    // that pass the filter).
    RecordSet& rsZ();
    // The shown row index, -1 when none; the current row's field; a set standing on it.
    int tekuciRed() const;
    QVariant vrednost(const QString& polje) const;
    int brojRedova() const;
    QString tekstStatusa() const;

    // Row moves, never past either end.
    void Prvi();
    void Prethodni();
    void Sledeci();
    void Zadnji();
    void PostaviRed(int red);
    bool filterPrikazan() const;
    void PrikaziFilter(bool prikazi);
    // The items frame shown or hidden, the form laid out again.
    void PrikaziStavke(bool prikazi);
    bool stavkePrikazane() const;
    void Sortiraj(const QString& polje);
    QLineEdit* txtFilter(int i) const;
    void Filtriraj();
    // Lists whose shape comes from metadata: replaces the filter boxes (fields in index order;
    // texts typed so far are dropped) and the declared columns (an empty declaration leaves
    // every bound column as the model gives it). Columns apply at the next Ucitaj.
    void postaviFiltere(const QStringList& polja);
    void postaviKolone(const modRs::KoloneGrida& kolone);
    // Another view of the same rows: the columns set now, their shares measured again and laid
    // out, the list not read again.
    void prikaziKolone(const modRs::KoloneGrida& kolone);
    // The items grid's declared columns, applied at its next fill.
    void postaviKoloneStavki(const modRs::KoloneGrida& kolone) { opis_.koloneStavki = kolone; }
    // The totalled fields ("A,B,"), for lists whose totals come from metadata.
    void postaviZbirnaPolja(const QString& polja);

    // After the register's own dialogs: a row read through the business class (a set standing
    // on it) appended and made current, the current row rewritten, the current row removed.
    void DodajRed(const RecordSet& red);
    void OsveziRed(const RecordSet& red);
    void UkloniRed();
    // A walk down the view rewrites its rows without rebuilding the view (obnoviPogled false)
    // and rebuilds it once at the end, the current row kept by its place.
    void OsveziRed(const RecordSet& red, bool obnoviPogled);
    void ObnoviPogled();

    // The right a command needs: an action, a button, or a menu whose entries (sub-menus
    // included) take it unless they declare their own.
    static void postaviPravo(QObject* komanda, PravoKomande pravo);
    // Declared on the command, else its frame key's, else its menu's (up the sub-menus), else
    // change for an action and for a button of the lines area; nothing for a menu's own
    // button and for another button declaring none.
    PravoKomande pravoKomande(const QObject* komanda) const;
    // Every command of the register: its actions (toolbar, menus, sub-menus; not the buttons
    // that only open a menu), the buttons of the lines area and those that declare a right.
    QList<QObject*> komande() const;
    // Runs a command as the user would: refused with the rights message without its right,
    // nothing while it is disabled. False when it did not run.
    bool Pokreni(QObject* komanda);
    // The rights applied at the last Show (all allowed before it or without a rights row).
    const modOpsti::PrimenjenaPrava& prava() const { return prava_; }

  public Q_SLOTS:
    void Komanda(const QString& kljuc);

  protected:
    virtual RecordSet Lista() = 0;
    // A list the database holds may be given a window at a time: the register shows it so
    // (moves, the current row, the status, a reload) until a command needs every row (a sort, a
    // filter that hides rows, a row added, rewritten or removed, the list printed or exported,
    // rsZ()), which reads the whole list through Lista() in the same order, on the same row.
    // Null: the whole list at once.
    virtual std::shared_ptr<ProzorRedova> Prozor() { return nullptr; }
    bool uProzoru() const;
    void celaLista();
    // The list was read: a later Show reads it only when asked (the first reads it itself).
    bool ucitan() const { return ucitan_; }
    virtual void Dodaj() {}
    virtual void Izmeni() {}
    virtual void Brisi() {}
    virtual void Vidi() {}
    // The items of the current header row, when the register has an items area.
    virtual RecordSet Stavke() { return RecordSet(); }
    virtual RecordSet Labele() { return RecordSet(); }
    virtual void Stampaj();
    virtual void UExcel();
    virtual void Sume();
    // The current header row with the items shown, printed or exported under `naslov`;
    // nothing on an empty list.
    void StampajJedan(const QString& naslov);
    void UExcelJedan(const QString& naslov);
    // After the filter frame was hidden.
    virtual void FilterSakriven() {}
    // The items area filled again through Stavke(), with the user's column choice.
    void OsveziStavke();
    // While held, the items area stays as it is when the current row moves (a register walking
    // its own rows, which fills it once after).
    void zadrziStavke(bool zadrzane) { stavkeZadrzane_ = zadrzane; }
    // After every fill of the items grid, its columns set (columns a register hides).
    virtual void StavkePrikazane() {}
    // The first status panel: the position in the list ("3-i od 45"); a register may show the
    // position in another of its lists, and asks for the panel again when that one moves.
    virtual QString TekstPozicije() const;
    void OsveziPoziciju() { osveziStatus(); }
    // After a cell of Z_Grid was changed in place (typed or flipped): `red` stands on the
    // changed row of the local list.
    virtual void RedIzmenjen(RecordSet& /*red*/, const QString& /*polje*/) {}
    // The items grid by cell (Opis::celijeStavki), `kolona` the position in koloneStavki: a
    // typed value stored in the items' set (which stands on its row), a cell button, an entry
    // the field cannot take.
    virtual void StavkaIzmenjena(int /*kolona*/) {}
    virtual void DugmeStavke(int /*kolona*/) {}
    virtual void GreskaStavke() {}
    // Opens or closes the typed cells of the items grid.
    void unosStavki(bool otvoreno);
    bool unosStavkiOtvoren() const { return unosStavki_; }
    // The position of the field in koloneStavki, -1 when not declared.
    int pozicijaStavke(const QString& polje) const;

    // Menu entries of a register's own menus, named for tests and rights: `komanda` runs
    // through Komanda with the right of that command (none: the entry does nothing), `f` runs
    // as it is once the entry's right (`pravo`, else its menu's, else change) is held.
    QAction* stavkaMenija(QMenu* m, const char* ime, const char* tekst,
                          const char* komanda = nullptr);
    QAction* stavkaMenija(QMenu* m, const char* ime, const char* tekst, std::function<void()> f,
                          std::optional<PravoKomande> pravo = std::nullopt);
    // A button `ime` on Toolbar1 that opens a new menu; `pravo` is its entries' right.
    QMenu* meniNaTraci(const char* ime, const char* natpis,
                       std::optional<PravoKomande> pravo = std::nullopt);
    // Runs `f` as the user's action `clan` once the right `pravo` is held; otherwise the rights
    // message. False when it did not run or failed.
    bool izvrsi(PravoKomande pravo, const QString& clan, const std::function<void()>& f);
    // Toolbar tooltips (key, text) where a register's own differ from the standard look's; they
    // hold from now on, the first Show's standard look included.
    using Saveti = std::vector<std::pair<QString, QString>>;
    void postaviSavete(Saveti saveti);
    // The tooltips as the old registers stored them: "Dodaj" as `dodaj` with "(F1)", then
    // "Izmeni (F2)" ... "Trazi (F8)" and "Stavke", though the keys that act are F5 to F8.
    static Saveti sacuvaniSaveti(const QString& dodaj);
    // A further panel of StatusBar1 named `ime` ("Panel3"), after those there are.
    QLabel* panelStatusa(const char* ime);
    // The button "Izlaz.." (mnuIzlaz) on Toolbar1 that closes the register.
    QAction* izlazNaTraci();
    // The register's own menu on Toolbar1 opening with "Dodaj", "Izmeni" (named `imeIzmene`),
    // "Brisi" and, with `vidi`, "Vidi"; krajMenija closes it with "Izvoz podataka" ("U Excel",
    // and "U Word" without a command when `word`), "Stampa" and "Izlaz".
    QMenu* meniRegistra(const char* ime, const char* natpis, const char* imeIzmene = "mnuIzmeni",
                        bool vidi = true);
    void krajMenija(QMenu* meni, bool word = true, bool pojedinacno = false);
    // The end of a document register's menu: "Izvoz podataka" with "U Excel" (the list, one
    // document) and "U Word" without a command, "Stampa" with "Lista" (only with rows) and
    // "Pojedinacno", then "Izlaz" without a command; the entries named as given.
    struct KrajMenijaDokumenta {
        const char* excelLista;
        const char* natpisExcelListe;
        const char* excelJedan;
        const char* natpisExcelJednog;
        const char* stampaLista;
        const char* stampaJedan;
        std::function<void()> izveziListu, izveziJedan, stampajJedan;
    };
    void krajMenijaDokumenta(QMenu* meni, const KrajMenijaDokumenta& k);
    // A document register's own menu on Toolbar1 opening with `natpisNovog` (mnuNova), "Izmeni"
    // (mnuIzmena), "Brisi", "Vidi", then "Dodaj stavku", "Brisi stavku" and "Kopiranje" running
    // the given commands.
    struct MeniDokumenta {
        const char* ime;
        const char* natpis;
        const char* natpisNovog;
        std::function<void()> dodajStavku, brisiStavku, kopiraj;
    };
    QMenu* meniDokumenta(const MeniDokumenta& m);

    // Registers whose lines are typed in place: F10 runs `selekcija` and Insert `dodajStavku`
    // (each as the user's action "Selekcija" / "DodajStavku"; an empty one leaves its key to the
    // frame), and the line buttons keep their place under the lines grid.
    struct KomandeStavki {
        std::function<void()> selekcija, dodajStavku;
        std::vector<QPushButton*> dugmad;
    };
    void postaviKomandeStavki(KomandeStavki k) { komandeStavki_ = std::move(k); }
    // The lines frame's "Dodaj" and "Bri{i" buttons with their commands, F10 and Insert as
    // above, and the "Stavke" and "Selekcija" toolbar entries: each command but `prikaziStavke`
    // runs as the user's action under its name. The two buttons, for the register to keep.
    struct RadnjeStavki {
        std::function<void()> selekcija, dodajStavku, brisiStavku, prikaziStavke;
    };
    std::pair<QPushButton*, QPushButton*> napraviDugmadStavki(RadnjeStavki r);

    IzlazListe zaIzlaz();
    std::optional<IzlazJednog> zaJedan(const QString& naslov);
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void napravi();
    void napraviFiltere();
    void napraviIzborKolona();
    void rasporedi();
    void rasporediKolone();
    void osveziStatus();
    void osveziStavke();
    void poveziCelijeStavki();
    void zapamtiUdele();
    bool komandaDozvoljena(const QString& kljuc) const;
    void primeniPrava();
    void zabrani(QObject* komanda);
    void izaberiKolone(bool stavke);

    Opis opis_;
    KomandeStavki komandeStavki_;
    Saveti saveti_;
    bool ucitan_ = false;
    bool noveKolone_ = false;
    bool sakriven_ = false;  // the frame was hidden since the last load
    bool kucano_ = false;    // a box changed since the frame was last hidden
    QToolBar* toolbar_ = nullptr;
    QFrame* frmFilter_ = nullptr;
    QTableView* zGrid_ = nullptr;
    QFrame* frmStavke_ = nullptr;
    QTableView* sGrid_ = nullptr;
    QStatusBar* status_ = nullptr;
    QLabel* panel1_ = nullptr;
    RecordSetModel* model_ = nullptr;
    RecordSetModel* modelStavki_ = nullptr;
    class ListaProxy* proxy_ = nullptr;
    std::vector<QLineEdit*> filteri_;
    std::vector<double> udeli_;  // each visible column's share of the grid's width
    std::vector<double> udeliStavki_;
    // The items grid's column choice, read at its first bind after each fill of the list.
    bool stavkeProcitane_ = false;
    bool stavkeZadrzane_ = false;
    bool unosStavki_ = false;
    QHash<QString, bool> vidljivostStavki_;
    bool izborProcitan_ = false;  // the header grid's stored choice of columns
    QHash<QString, bool> vidljivostZaglavlja_;
    modOpsti::PrimenjenaPrava prava_;
    class QEventLoop* petlja_ = nullptr;
};

}  // namespace zorel

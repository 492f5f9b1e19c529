/*
 * Shows one class record in a dialog for viewing, adding or editing, together with its kinds of
 * view, views, properties, linked properties, SQL text and parameters. klase_ does the reading and
 * writing, and its results are copied into LokalnaLista objects whose rows the grids show through
 * ModelListe. Control runs down a chain: the current row of vrste_ decides what prikazi_ loads,
 * both decide what svojstva_ loads, and its current row fills the detail fields and vezana_;
 * parametri_ stands apart. The flag aktivno_ is shared by the form and its lists: while it is on,
 * a row move runs the next loader, and the loaders turn it off while refilling a list and then
 * call the next step themselves. Kls_Id and EditMod must be set before the first show, because the
 * data is loaded there, once.
 */
#include "ui/klase/F_Klase_Det.h"

#include "ui/forma/UrednikCelija.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/klase/F_Prikazi_Det.h"
#include "ui/klase/F_Svojstva_Izbor.h"
#include "ui/klase/F_Tipovi_Svojstava_Izbor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

namespace zorel {
namespace {

using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;
const QString kIzvorKlaseDet = QStringLiteral("F_Klase_Det");

// A list's model: the fields the user may edit in the grid, and a truth field shown as a check
// box that a click toggles (the cell button), each change reported with its row.
class ModelListe : public RecordSetModel {
  public:
    using RecordSetModel::RecordSetModel;

    // Names of the fields that take typed text; a field not listed here is refused by setData,
    // whatever edit triggers the grid has.
    QStringList izmenljiva;
    // Name of the truth field drawn as a check box; while it is empty the model has no such
    // column.
    QString prekidac;
    // Decides row by row whether the box may be clicked; when unset, each row may be toggled.
    std::function<bool(int red)> mozePrekidac;
    // Runs after a typed value is already in the record set, so the handler reads the new value
    // from the row. The model itself stores nothing in the database; that is the handler's work.
    std::function<void(int red)> izmenjeno;
    // Same as izmenjeno, but for a toggled check box; one setData call runs at most one of the
    // two.
    std::function<void(int red)> prebaceno;

    // Announces the whole row as changed, from the first column to the last, because a write to
    // one field can be followed by writes to others. A row outside the model is ignored.
    void osveziRed(int red) {
        if (red >= 0 && red < rowCount())
            Q_EMIT dataChanged(index(red, 0), index(red, columnCount() - 1));
    }

    // Adds rights on top of the base flags. When mozePrekidac refuses a row, the box is still
    // drawn, since data keeps returning a check state, but a click on it changes nothing.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = RecordSetModel::flags(i);
        const QString poljeKlaseDet = imePolja(i.column());
        if (izmenljiva.contains(poljeKlaseDet)) f |= Qt::ItemIsEditable;
        if (!prekidac.isEmpty() && poljeKlaseDet == prekidac &&
            (!mozePrekidac || mozePrekidac(i.row())))
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    // The truth column is answered as a check state, and its display text is emptied so that no
    // value is written beside the box. The raw value stays readable through the edit role, which
    // setData's handlers and the base class rely on.
    QVariant data(const QModelIndex& i, int role) const override {
        if (!prekidac.isEmpty() && i.isValid() && imePolja(i.column()) == prekidac) {
            if (role == Qt::CheckStateRole)
                return DajLogickoPolja(RecordSetModel::data(i, Qt::EditRole)) ? Qt::Checked
                                                                              : Qt::Unchecked;
            if (role == Qt::DisplayRole) return QVariant();
        }
        return RecordSetModel::data(i, role);
    }

    // Takes two kinds of change: a click on the check box (check state role) and typed text (edit
    // role) in a field of izmenljiva. Any other role or field returns false and leaves the row as
    // it was.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (!i.isValid()) return false;
        const QString poljeKlaseDet = imePolja(i.column());
        const bool prekini = role == Qt::CheckStateRole && poljeKlaseDet == prekidac &&
                             (flags(i) & Qt::ItemIsUserCheckable);
        const bool menja = role == Qt::EditRole && izmenljiva.contains(poljeKlaseDet);
        if (!prekini && !menja) return false;
        QVariant nova;
        if (prekini) {
            // The view sends the new state as a number: Checked is 2 and gives true, Unchecked is
            // 0 and gives false.
            nova = v.toInt() == Qt::Checked;
        } else if (recordSet().definicija(i.column()).tip == AdoTip::adInteger) {
            // Whole-number fields are parsed before anything is stored: " 12 " becomes 12, an
            // empty cell becomes null, and "abc" or a number too large for an int, such as
            // 3000000000, returns false and keeps the old value.
            const QString t = v.toString().trimmed();
            bool broj = false;
            const int n = t.toInt(&broj);
            if (!t.isEmpty() && !broj) return false;
            nova = t.isEmpty() ? QVariant() : QVariant(n);
        } else {
            nova = v.toString();
        }
        RecordSet& rs = recordSet();
        // The record set writes to its current record, so it must first be placed on the record
        // behind this grid row; the bookmark makes that link.
        rs.setBookmark(bookmark(i.row()));
        rs.setValue(i.column(), nova);
        rs.Update();
        osveziRed(i.row());
        // The handlers come last, after Update and the repaint, because they read the row back and
        // pass its values on to klase_.
        if (prekini && prebaceno) prebaceno(i.row());
        if (menja && izmenjeno) izmenjeno(i.row());
        return true;
    }
};

}  // namespace

// A local copy of one of clsKlase's lists, with the fields of its declaration, shown in one or
// more grids that share the current row. A move of the current row runs `pomeren` while the
// form's flag is on.
class LokalnaLista {
  public:
    // Keeps a pointer to the owner's flag and not its value, so each row move sees the flag as it
    // is then. The flag must outlive the list.
    LokalnaLista(QVector<PoljeDefinicija> polja, const bool* aktivno)
        : polja_(std::move(polja)), aktivno_(aktivno) {}
    // The grids outlive the list (the dialog deletes them later): their signals stop here.
    ~LokalnaLista() {
        for (const QMetaObject::Connection& c : veze_) QObject::disconnect(c);
    }
    // Copying is forbidden because the grid connections capture the address of this object.
    LokalnaLista(const LokalnaLista&) = delete;
    LokalnaLista& operator=(const LokalnaLista&) = delete;

    // Called after a row move, once all grids of the list stand on the same row, so red(), v() and
    // id() already answer for the new row. It may stay unset.
    std::function<void()> pomeren;

    // Makes one more grid over this list and returns it without a parent; the layout it is put
    // into takes ownership. The model belongs to the grid and goes with it. The grid starts empty
    // and read-only, and a caller that wants editing sets the triggers afterwards.
    QTableView* dodajGrid(const char* ime, modRs::KoloneGrida kolone) {
        auto* grid = new QTableView;
        grid->setObjectName(QLatin1String(ime));
        auto* model = new ModelListe(grid);
        grid->setModel(model);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->setDefaultSectionSize(20);
        grid->horizontalHeader()->setStretchLastSection(true);
        model->postavi(RecordSet::napravi(polja_));
        modRs::PostaviKolone(grid, kolone);
        const size_t k = gridovi_.size();
        // The connection has to follow setModel, which gives the grid a new selection model. The
        // grid is captured by its position k, since a pointer into gridovi_ would go stale when
        // the vector grows.
        veze_ << QObject::connect(
            grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid,
            [this, k](const QModelIndex& tekuci) { pomeri(k, tekuci.row()); });
        gridovi_.push_back({grid, model, std::move(kolone)});
        return grid;
    }

    // The first grid speaks for the whole list: its model is the one read and written, and its
    // current row is the list's current row. At least one dodajGrid call must therefore come
    // before this and before the methods built on it.
    ModelListe* model() const { return gridovi_.front().model; }
    QTableView* grid() const { return gridovi_.front().grid; }

    // Copies the rows of `izvor` (fields found by name, letter case ignored); the first row
    // becomes current.
    void postavi(const RecordSet& izvor, const QString& sort = QString()) {
        RecordSet rs = RecordSet::napravi(polja_);
        if (izvor.IsOpen()) {
            // Walking the rows moves the cursor, which a const record set does not allow, so the
            // walk is done on a copy.
            RecordSet c = izvor;
            QVector<int> indeksi;
            // Positions are looked up once before the loop; a declared field that the source lacks
            // gives a negative position and reads as null in each row.
            for (const PoljeDefinicija& p : polja_) indeksi << c.indeksPolja(p.ime);
            for (c.MoveFirst(); !c.Eof(); c.MoveNext()) {
                QVector<QVariant> red(polja_.size());
                for (int i = 0; i < polja_.size(); ++i) {
                    const QVariant v = indeksi[i] >= 0 ? c.value(indeksi[i]) : QVariant();
                    // Each value is brought to its declared type. Null survives for numbers and
                    // text, so a missing number stays distinct from 0, while a truth field goes
                    // through DajLogickoPolja and ends as true or false.
                    if (polja_[i].tip == AdoTip::adBoolean)
                        red[i] = DajLogickoPolja(v);
                    else if (polja_[i].tip == AdoTip::adInteger)
                        red[i] = v.isNull() ? QVariant() : QVariant(v.toInt());
                    else
                        red[i] = v.isNull() ? QVariant() : QVariant(v.toString());
                }
                rs.dodajRed(std::move(red));
            }
        }
        rs.zavrsiUcitavanje();
        if (!sort.isEmpty()) rs.setSort(sort);
        for (Grid& g : gridovi_) {
            g.model->postavi(rs);
            modRs::PostaviKolone(g.grid, g.kolone);
        }
        // Must stand after the loop: choosing the row in the first grid moves the others too, and
        // their models need the new rows by then. With the flag on, this move could also run
        // pomeren, so the loaders switch the flag off first.
        naRed(0);
    }

    // Returns the current row of the first grid, or -1 when there is none.
    int red() const {
        const QModelIndex i = grid()->currentIndex();
        return i.isValid() ? i.row() : -1;
    }
    bool ima() const { return red() >= 0; }
    int brojRedova() const { return model()->rowCount(); }

    // Reads a field of any row without moving the grids' current row. A row out of range gives
    // null, so asking with no current row is allowed and id() then returns 0.
    QVariant v(int red, const QString& poljeKlaseDet) const {
        if (red < 0 || red >= brojRedova()) return QVariant();
        RecordSet c = model()->recordSet();
        c.setBookmark(model()->bookmark(red));
        return c.value(poljeKlaseDet);
    }
    QVariant v(const QString& poljeKlaseDet) const { return v(red(), poljeKlaseDet); }
    int id(const QString& poljeKlaseDet) const { return v(poljeKlaseDet).toInt(); }

    // Changes the local row only; the database is not touched. It bypasses ModelListe::setData, so
    // izmenjeno and prebaceno do not run, and those handlers can call it without starting
    // themselves again.
    void upisi(int red, const QString& poljeKlaseDet, const QVariant& vrednost) {
        if (red < 0 || red >= brojRedova()) return;
        RecordSet& rs = model()->recordSet();
        rs.setBookmark(model()->bookmark(red));
        rs.setValue(poljeKlaseDet, vrednost);
        rs.Update();
        for (Grid& g : gridovi_) g.model->osveziRed(red);
    }
    void upisi(const QString& poljeKlaseDet, const QVariant& vrednost) {
        upisi(red(), poljeKlaseDet, vrednost);
    }

    // Makes the row (clamped) current in every grid; -1 or an empty list: none.
    void naRed(int red) {
        const int n = brojRedova();
        // Here each grid is cleared directly, while in the normal case below only the first grid
        // is moved and pomeri brings the others along.
        if (n == 0 || red < 0) {
            for (Grid& g : gridovi_) g.grid->setCurrentIndex(QModelIndex());
            return;
        }
        // A row past the end becomes the last one: with 3 rows, asking for 10 gives row 2.
        red = std::min(red, n - 1);
        QTableView* g = grid();
        // The current cell is put in the first visible column. If column 0 is hidden and column 1
        // is not, column 1 is taken; the search stops at the last column even if that one is
        // hidden.
        int kolona = 0;
        while (kolona < model()->columnCount() - 1 && g->isColumnHidden(kolona)) ++kolona;
        g->setCurrentIndex(model()->index(red, kolona));
    }

    // Makes the first row whose field equals id current and returns true; without a match the
    // current row stays. A null field compares as 0, so callers should pass a positive id.
    bool nadji(const QString& poljeKlaseDet, int id) {
        for (int r = 0; r < brojRedova(); ++r)
            if (v(r, poljeKlaseDet).toInt() == id) {
                naRed(r);
                return true;
            }
        return false;
    }

  private:
    struct Grid {
        QTableView* grid;
        ModelListe* model;
        modRs::KoloneGrida kolone;
    };

    // Brings the other grids to the row chosen in grid izvor, then reports the move once. Example:
    // a click on row 3 of the second grid moves the first grid to row 3; that inner signal returns
    // at the guard, and pomeren runs only after it. The order matters because red() reads the
    // first grid, which would still show the old row if pomeren ran earlier.
    void pomeri(size_t izvor, int red) {
        if (uskladjivanje_) return;
        uskladjivanje_ = true;
        for (size_t k = 0; k < gridovi_.size(); ++k) {
            if (k == izvor) continue;
            QTableView* g = gridovi_[k].grid;
            int kolona = 0;
            while (kolona < gridovi_[k].model->columnCount() - 1 && g->isColumnHidden(kolona))
                ++kolona;
            // A negative row means the source grid lost its current row, so the others are cleared
            // as well.
            g->setCurrentIndex(red < 0 ? QModelIndex() : gridovi_[k].model->index(red, kolona));
        }
        uskladjivanje_ = false;
        if (*aktivno_ && pomeren) pomeren();
    }

    QVector<PoljeDefinicija> polja_;
    const bool* aktivno_;
    // Filled by dodajGrid in call order; the position of an entry is the number its connection
    // captured, so entries must not be removed or reordered.
    std::vector<Grid> gridovi_;
    QList<QMetaObject::Connection> veze_;
    // True while pomeri moves the other grids, so that their own signals do not start it again.
    bool uskladjivanje_ = false;
};

namespace {

// Turns the form's flag off for the time of a rebuild.
class Ugaseno {
  public:
    // Remembers the earlier value instead of assuming it was on. A loader run during the first
    // load, when the flag is still off, leaves it off, and one run after a click turns it back on.
    // The flag must outlive this object.
    explicit Ugaseno(bool& b) : b_(b), staro_(b) { b_ = false; }
    ~Ugaseno() { b_ = staro_; }

  private:
    bool& b_;
    bool staro_;
};

QPushButton* dugmeKlaseDet(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    // In a QDialog a push button is auto-default, so Enter in a text field could press one of
    // them; this turns that off for each button made here.
    b->setAutoDefault(false);
    return b;
}

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in one expression.
template <class W>
W* imenujKlaseDet(W* w, const char* ime) {
    w->setObjectName(QLatin1String(ime));
    return w;
}

QLineEdit* poljeKlaseDet(const char* ime, int najvise) {
    auto* t = imenujKlaseDet(new QLineEdit, ime);
    t->setMaxLength(najvise);
    return t;
}

QLineEdit* brojPolje(const char* ime) {
    auto* t = imenujKlaseDet(new QLineEdit, ime);
    unos::SamoBroj(t, true);
    return t;
}

// Puts a caption above a widget and gives the widget all the spare height. The returned frame
// becomes the parent of w, so w is deleted with it.
QWidget* naslovljeno(const QString& naslov, QWidget* w) {
    auto* okvir = new QWidget;
    auto* l = new QVBoxLayout(okvir);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(naslov));
    l->addWidget(w, 1);
    return okvir;
}

}  // namespace

// Builds the widgets and the wiring but reads no data; that waits for the first show. The lists
// are created first because the grids are made from them, and the row handlers are attached after
// the grids stand.
F_Klase_Det::F_Klase_Det(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Klase_Det"));
    setWindowTitle(QStringLiteral(" Klasa"));

    // The declared fields are the only ones postavi copies from a query result. A field needed
    // later through v(), id() or upisi() must be declared here as well as returned by the query.
    vrste_ = std::make_unique<LokalnaLista>(
        QVector<PoljeDefinicija>{{QStringLiteral("Vp_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Vp_Naziv"), AdoTip::adVarWChar, 50},
                                 {QStringLiteral("Vp_Opis"), AdoTip::adVarWChar, 150}},
        &aktivno_);
    prikazi_ = std::make_unique<LokalnaLista>(
        QVector<PoljeDefinicija>{{QStringLiteral("Pri_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Pri_Naziv"), AdoTip::adVarWChar, 150},
                                 {QStringLiteral("Pri_Opis"), AdoTip::adVarWChar, 500},
                                 {QStringLiteral("Pri_SQL"), AdoTip::adVarWChar, 1000}},
        &aktivno_);
    // One row joins a property (Svoj_ and Ts_ fields) with its place in the chosen view (Psv_
    // fields). Psv_Id greater than 0 means that the property has a place there; null or 0 means
    // that it has none.
    svojstva_ = std::make_unique<LokalnaLista>(
        QVector<PoljeDefinicija>{{QStringLiteral("Svoj_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Ts_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Psv_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Psv_Red_Br"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Svoj_Ime"), AdoTip::adVarWChar, 50},
                                 {QStringLiteral("Svoj_Naziv"), AdoTip::adVarWChar, 70},
                                 {QStringLiteral("Svoj_Polje"), AdoTip::adVarWChar, 50},
                                 {QStringLiteral("Ts_Opis"), AdoTip::adVarWChar, 50},
                                 {QStringLiteral("Psv_Labela"), AdoTip::adVarWChar, 150},
                                 {QStringLiteral("Psv_Sirina"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Psv_Zbirno"), AdoTip::adBoolean, 1},
                                 {QStringLiteral("Psv_Grupisati"), AdoTip::adBoolean, 1},
                                 {QStringLiteral("Psv_Aktivno"), AdoTip::adBoolean, 1}},
        &aktivno_);
    vezana_ = std::make_unique<LokalnaLista>(
        QVector<PoljeDefinicija>{{QStringLiteral("Ss_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Svoj_Id_Levo"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Svoj_Id_Desno"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Kls_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Kls_Ime"), AdoTip::adVarWChar, 50},
                                 {QStringLiteral("Svoj_Ime"), AdoTip::adVarWChar, 50}},
        &aktivno_);
    parametri_ = std::make_unique<LokalnaLista>(
        QVector<PoljeDefinicija>{{QStringLiteral("Pkl_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Kom_Id"), AdoTip::adInteger, 4},
                                 {QStringLiteral("Pkl_Naziv"), AdoTip::adVarWChar, 50},
                                 {QStringLiteral("Pkl_Sadrzaj"), AdoTip::adVarWChar, 500}},
        &aktivno_);

    SSTab1 = imenujKlaseDet(new QTabWidget, "SSTab1");

    // Basic data
    frmOsn = imenujKlaseDet(new QGroupBox, "frmOsn");
    txtIme = poljeKlaseDet("txtIme", 50);
    txtOpis = poljeKlaseDet("txtOpis", 70);
    txtTabela = poljeKlaseDet("txtTabela", 50);
    txtTip = brojPolje("txtTip");
    auto* tip = new QWidget;
    auto* tipL = new QHBoxLayout(tip);
    tipL->setContentsMargins(0, 0, 0, 0);
    tipL->addWidget(txtTip);
    tipL->addWidget(new QLabel(QStringLiteral("( 1 - interfejs, 2 - BUS, 3 - baza)")), 1);
    auto* fo = new QFormLayout(frmOsn);
    fo->addRow(QStringLiteral("Ime:"), txtIme);
    fo->addRow(QStringLiteral("Opis:"), txtOpis);
    fo->addRow(QStringLiteral("Tabela:"), txtTabela);
    fo->addRow(QStringLiteral("Tip:"), tip);
    auto* osnovni = new QWidget;
    auto* ol = new QVBoxLayout(osnovni);
    ol->addWidget(frmOsn);
    ol->addStretch();
    // The order of the addTab calls on SSTab1 fixes the tab numbers, and Ucitaj hides tabs 1 and 2
    // by number, so a tab inserted between them would shift what is hidden.
    SSTab1->addTab(osnovni, QStringLiteral("Osnovni podaci"));

    // Properties
    auto* postavka = new QWidget;
    QTableView* grdVrste = vrste_->dodajGrid("grdVrstePrikaza", {{"Vp_Naziv", "Ime", 1800}});
    QTableView* grdPrikazi = prikazi_->dodajGrid("grdPrikazi", {{"Pri_Naziv", "Naziv", 1800}});
    QTableView* grdSvojstva =
        svojstva_->dodajGrid("grdSvojstva", {{"Svoj_Ime", "Sistemsko ime", 2000},
                                             {"Ts_Opis", "Tip", 1000},
                                             {"Psv_Aktivno", "Akt", 450},
                                             {"Psv_Red_Br", "Rbr", 500}});
    // Lifts the read-only setting that dodajGrid gives each grid; which cells really open is still
    // decided by ModelListe::flags, here Svoj_Ime and Psv_Red_Br.
    grdSvojstva->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    ModelListe* ms = svojstva_->model();
    ms->izmenljiva = {QStringLiteral("Svoj_Ime"), QStringLiteral("Psv_Red_Br")};
    ms->prekidac = QStringLiteral("Psv_Aktivno");
    // Only a property that stands in the view has a flag to toggle.
    ms->mozePrekidac = [this](int red) {
        return svojstva_->v(red, QStringLiteral("Psv_Id")).toInt() > 0;
    };
    // These handlers capture the dialog, while the model belongs to a grid that lives until the
    // base class deletes its children; the destructor therefore removes them.
    ms->izmenjeno = [this](int red) { svojstvoIzmenjeno(red); };
    ms->prebaceno = [this](int red) { aktivnoPrebaceno(red); };
    auto* levo = new QVBoxLayout;
    levo->addWidget(naslovljeno(QStringLiteral("Vrste prikaza"), grdVrste), 1);
    levo->addWidget(naslovljeno(QStringLiteral("Prikazi"), grdPrikazi), 1);
    auto* sredina = new QVBoxLayout;
    sredina->addWidget(naslovljeno(QStringLiteral("Svojstva"), grdSvojstva), 1);
    auto* dugmadSvojstava = new QHBoxLayout;
    QPushButton* cmdDodajSvojstvo =
        dugmeKlaseDet("cmdDodajSvojstvo", QStringLiteral("Dodaj svojstvo"));
    QPushButton* cmdBrisiSvojstvo =
        dugmeKlaseDet("cmdBrisiSvojstvo", QStringLiteral("Briši svojstvo"));
    QPushButton* cmdNapraviSvojstva =
        dugmeKlaseDet("cmdNapraviSvojstva", QStringLiteral("Napravi svojstva"));
    for (QPushButton* b : {cmdDodajSvojstvo, cmdBrisiSvojstvo, cmdNapraviSvojstva})
        dugmadSvojstava->addWidget(b);
    sredina->addLayout(dugmadSvojstava);

    SSTab2 = imenujKlaseDet(new QTabWidget, "SSTab2");
    auto* svojstvo = new QWidget;
    // The length limits of the property fields match the sizes declared for svojstva_: 50 for
    // Svoj_Ime, 70 for Svoj_Naziv, 50 for Svoj_Polje and 150 for Psv_Labela.
    txtSvojIme = poljeKlaseDet("txtSvojIme", 50);
    txtSvojOpis = poljeKlaseDet("txtSvojOpis", 70);
    txtSvojPolje = poljeKlaseDet("txtSvojPolje", 50);
    lblTip = imenujKlaseDet(new QLabel, "lblTip");
    lblTip->setFrameShape(QFrame::StyledPanel);
    QPushButton* cmdTip = dugmeKlaseDet("cmdTip", QStringLiteral("..."));
    auto* tipSvojstva = new QWidget;
    auto* tsl = new QHBoxLayout(tipSvojstva);
    tsl->setContentsMargins(0, 0, 0, 0);
    tsl->addWidget(lblTip, 1);
    tsl->addWidget(cmdTip);
    txtRbr = brojPolje("txtRbr");
    txtLabela = poljeKlaseDet("txtLabela", 150);
    txtSirina = brojPolje("txtSirina");
    chkAktivno = imenujKlaseDet(new QCheckBox, "chkAktivno");
    chkZbirno = imenujKlaseDet(new QCheckBox, "chkZbirno");
    chkGrupisati = imenujKlaseDet(new QCheckBox, "chkGrupisati");
    QPushButton* cmdSnimiSvojstvo =
        dugmeKlaseDet("cmdSnimiSvojstvo", QStringLiteral("Snimi podatke o svojstvu"));
    auto* fs = new QFormLayout(svojstvo);
    fs->addRow(QStringLiteral("Ime:"), txtSvojIme);
    fs->addRow(QStringLiteral("Opis:"), txtSvojOpis);
    fs->addRow(QStringLiteral("Polje:"), txtSvojPolje);
    fs->addRow(QStringLiteral("Tip:"), tipSvojstva);
    fs->addRow(QStringLiteral("Rbr:"), txtRbr);
    fs->addRow(QStringLiteral("Labela:"), txtLabela);
    fs->addRow(QStringLiteral("Sirina:"), txtSirina);
    fs->addRow(QStringLiteral("Aktivno:"), chkAktivno);
    fs->addRow(QStringLiteral("Zbirno:"), chkZbirno);
    fs->addRow(QStringLiteral("Grupisati:"), chkGrupisati);
    fs->addRow(cmdSnimiSvojstvo);
    SSTab2->addTab(svojstvo, QStringLiteral("Osnovni podaci"));
    auto* vezanaStrana = new QWidget;
    QTableView* grdVezana = vezana_->dodajGrid(
        "grdVezana", {{"Kls_Ime", "Klasa", 1600}, {"Svoj_Ime", "Ime svojstva", 1600}});
    QPushButton* cmdDodajVezano =
        dugmeKlaseDet("cmdDodajVezano", QStringLiteral("Dodaj vezano svojstvo"));
    QPushButton* cmdBrisiVezano =
        dugmeKlaseDet("cmdBrisiVezano", QStringLiteral("Briši vezano svojstvo"));
    auto* vl = new QVBoxLayout(vezanaStrana);
    vl->addWidget(grdVezana, 1);
    auto* vd = new QHBoxLayout;
    vd->addWidget(cmdDodajVezano);
    vd->addWidget(cmdBrisiVezano);
    vl->addLayout(vd);
    SSTab2->addTab(vezanaStrana, QStringLiteral("Vezana svojstva"));

    auto* pl = new QHBoxLayout(postavka);
    pl->addLayout(levo, 2);
    pl->addLayout(sredina, 4);
    pl->addWidget(SSTab2, 4);
    SSTab1->addTab(postavka, QStringLiteral("&Postavka - svojstva"));

    // SQL texts and views
    auto* upiti = new QWidget;
    // These are second grids over the same two lists, not new lists. A row chosen on this tab is
    // also chosen on the properties tab, and the other way round.
    QTableView* grdVrste2 = vrste_->dodajGrid("grdVrstePrikaza2", {{"Vp_Naziv", "Naziv", 1800}});
    QTableView* grdPrikazi2 = prikazi_->dodajGrid("grdPrikazi2", {{"Pri_Naziv", "Naziv", 1800}});
    QPushButton* cmdDodajPrikaz = dugmeKlaseDet("cmdDodajPrikaz", QStringLiteral("Dodaj"));
    QPushButton* cmdIzmeniPrikaz = dugmeKlaseDet("cmdIzmeniPrikaz", QStringLiteral("Izmeni"));
    QPushButton* cmdBrisiPrikaz = dugmeKlaseDet("cmdBrisiPrikaz", QStringLiteral("Briši"));
    txtSQL = imenujKlaseDet(new QPlainTextEdit, "txtSQL");
    QPushButton* cmdSnimiSQL = dugmeKlaseDet("cmdSnimiSQL", QStringLiteral("Snimi SQL"));
    auto* ul = new QHBoxLayout(upiti);
    auto* ulLevo = new QVBoxLayout;
    ulLevo->addWidget(naslovljeno(QStringLiteral("Vrste prikaza"), grdVrste2), 1);
    ulLevo->addWidget(naslovljeno(QStringLiteral("Prikazi"), grdPrikazi2), 1);
    auto* pd = new QHBoxLayout;
    for (QPushButton* b : {cmdDodajPrikaz, cmdIzmeniPrikaz, cmdBrisiPrikaz}) pd->addWidget(b);
    ulLevo->addLayout(pd);
    auto* ulDesno = new QVBoxLayout;
    ulDesno->addWidget(naslovljeno(QStringLiteral("SQL:"), txtSQL), 1);
    ulDesno->addWidget(cmdSnimiSQL, 0, Qt::AlignRight);
    ul->addLayout(ulLevo, 2);
    ul->addLayout(ulDesno, 5);
    SSTab1->addTab(upiti, QStringLiteral("SQL upiti"));

    // Class parameters
    auto* parametriStrana = new QWidget;
    QTableView* grdParametri =
        parametri_->dodajGrid("grdParametri", {{"Pkl_Naziv", "Naziv", 2400}});
    txtSadrzaj = imenujKlaseDet(new QPlainTextEdit, "txtSadrzaj");
    chkOpsti = imenujKlaseDet(
        new QCheckBox(QStringLiteral("Opšti parametar (primenjuje se na sve komitente) ?")),
        "chkOpsti");
    QPushButton* cmdSnimiParametar =
        dugmeKlaseDet("cmdSnimiParametar", QStringLiteral("Snimi parametar"));
    auto* prl = new QHBoxLayout(parametriStrana);
    prl->addWidget(grdParametri, 2);
    auto* prDesno = new QVBoxLayout;
    prDesno->addWidget(naslovljeno(QStringLiteral("Sadržaj:"), txtSadrzaj), 1);
    prDesno->addWidget(chkOpsti);
    prDesno->addWidget(cmdSnimiParametar, 0, Qt::AlignRight);
    prl->addLayout(prDesno, 3);
    SSTab1->addTab(parametriStrana, QStringLiteral("Parametri klase"));

    cmdSnimi = dugmeKlaseDet("cmdSnimi", QStringLiteral("Snimi"));
    cmdOdustani = dugmeKlaseDet("cmdOdustani", QStringLiteral("Odustani"));
    cmdIzlaz = dugmeKlaseDet("cmdIzlaz", QStringLiteral("Izlaz"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSnimi, cmdOdustani, cmdIzlaz}) dugmad->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(SSTab1, 1);
    l->addLayout(dugmad);
    resize(980, 600);

    // Each handler reloads what depends on the row that moved. vezana_ gets none, because nothing
    // on the form depends on its current row.
    vrste_->pomeren = [this] { ucitajPrikaze(); };
    prikazi_->pomeren = [this] {
        ucitajSvojstva();
        ucitajSQL();
    };
    svojstva_->pomeren = [this] { prikaziSvojstvo(); };
    parametri_->pomeren = [this] { prikaziParametar(); };

    connect(cmdSnimi, &QPushButton::clicked, this, &F_Klase_Det::cmdSnimi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdDodajSvojstvo, &QPushButton::clicked, this, &F_Klase_Det::cmdDodajSvojstvo_Click);
    connect(cmdBrisiSvojstvo, &QPushButton::clicked, this, &F_Klase_Det::cmdBrisiSvojstvo_Click);
    connect(cmdNapraviSvojstva, &QPushButton::clicked, this,
            &F_Klase_Det::cmdNapraviSvojstva_Click);
    connect(cmdTip, &QPushButton::clicked, this, &F_Klase_Det::cmdTip_Click);
    connect(cmdSnimiSvojstvo, &QPushButton::clicked, this, &F_Klase_Det::cmdSnimiSvojstvo_Click);
    connect(cmdDodajVezano, &QPushButton::clicked, this, &F_Klase_Det::cmdDodajVezano_Click);
    connect(cmdBrisiVezano, &QPushButton::clicked, this, &F_Klase_Det::cmdBrisiVezano_Click);
    connect(cmdDodajPrikaz, &QPushButton::clicked, this, &F_Klase_Det::cmdDodajPrikaz_Click);
    connect(cmdIzmeniPrikaz, &QPushButton::clicked, this, &F_Klase_Det::cmdIzmeniPrikaz_Click);
    connect(cmdBrisiPrikaz, &QPushButton::clicked, this, &F_Klase_Det::cmdBrisiPrikaz_Click);
    connect(cmdSnimiSQL, &QPushButton::clicked, this, &F_Klase_Det::cmdSnimiSQL_Click);
    connect(cmdSnimiParametar, &QPushButton::clicked, this, &F_Klase_Det::cmdSnimiParametar_Click);
}

// The lists are members and are destroyed before QDialog deletes the grids. With the flag off and
// the model's handlers removed, a late signal or a repaint of a grid cannot reach a list that is
// gone.
F_Klase_Det::~F_Klase_Det() {
    aktivno_ = false;
    ModelListe* ms = svojstva_->model();
    ms->mozePrekidac = nullptr;
    ms->izmenjeno = nullptr;
    ms->prebaceno = nullptr;
}

void F_Klase_Det::setVisible(bool visible) {
    // Loading before the base call means the dialog appears already filled. Ucitaj returns at once
    // on later shows.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Klase_Det::done(int r) {
    // Accept and reject both pass through here; with the flag off, row moves during closing start
    // no more queries.
    aktivno_ = false;
    QDialog::done(r);
}

// Runs once per dialog object. EditMod 2 starts an empty new class, 1 edits and 0 only shows. A
// new class has no Kls_Id yet, so its property and SQL tabs are hidden and nothing is read for it.
void F_Klase_Det::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    if (EditMod == 2) {
        for (QLineEdit* t : {txtIme, txtOpis, txtTabela, txtTip}) t->clear();
        SSTab1->setTabVisible(1, false);
        SSTab1->setTabVisible(2, false);
    } else {
        procitajKlasu();
        ucitajVrste();
        ucitajParametre();
    }
    const bool pregled = EditMod == 0;
    frmOsn->setEnabled(!pregled);
    cmdSnimi->setVisible(!pregled);
    cmdOdustani->setVisible(!pregled);
    cmdIzlaz->setVisible(pregled);
    // Set only after the loads, which call each next step themselves; from here on a row move in a
    // grid runs its list's handler.
    aktivno_ = true;
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

// Fills the basic fields from the record that Vidi leaves in rsJedno. If no record was found the
// fields stay untouched; a null type is shown as 0.
void F_Klase_Det::procitajKlasu() {
    klase_.Vidi(Kls_Id);
    RecordSet& rs = klase_.rsJedno;
    if (!rs.IsOpen() || rs.Eof()) return;
    txtIme->setText(DajTekstPolja(rs.value(QStringLiteral("Kls_Ime"))).trimmed());
    txtOpis->setText(
        modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Kls_NAZIV"))).trimmed()));
    txtTabela->setText(
        modFont::UnicodeUWin(DajTekstPolja(rs.value(QStringLiteral("Kls_Tabela"))).trimmed()));
    txtTip->setText(QString::number(rs.value(QStringLiteral("Kls_Tip")).toInt()));
}

// Returns 0 when no row is current, and 0 is then passed to klase_ as the id. The same holds for
// priId().
int F_Klase_Det::vpId() const { return vrste_->ima() ? vrste_->id(QStringLiteral("Vp_Id")) : 0; }
int F_Klase_Det::priId() const {
    return prikazi_->ima() ? prikazi_->id(QStringLiteral("Pri_Id")) : 0;
}

// ---- The chain of lists

void F_Klase_Det::ucitajVrste() {
    {
        // The inner block limits the flag's off time to the refill. The next loader is called
        // after it, exactly once, instead of being started by the row move inside postavi.
        Ugaseno u(aktivno_);
        klase_.IzlistajVrstePrikaza();
        vrste_->postavi(klase_.rsVrstePrikaza);
    }
    ucitajPrikaze();
}

// Reloads the views for the current kind of view, then everything below them. The first view
// becomes current, so callers that edited another one lose their place in the list.
void F_Klase_Det::ucitajPrikaze() {
    {
        Ugaseno u(aktivno_);
        if (vrste_->ima()) {
            klase_.IzlistajPrikaze(Kls_Id, vpId());
            prikazi_->postavi(klase_.rsPrikazi);
        } else {
            prikazi_->postavi(RecordSet());
        }
    }
    ucitajSvojstva();
    ucitajSQL();
}

void F_Klase_Det::ucitajSvojstva() {
    {
        Ugaseno u(aktivno_);
        if (vrste_->ima()) {
            // With no view current priId() is 0 and the properties are still listed, so a class
            // without views can have its properties edited. The sort puts them in order of their
            // number in the view.
            klase_.IzlistajSvojstva(Kls_Id, vpId(), priId());
            svojstva_->postavi(klase_.rsSvojstva, QStringLiteral("Psv_Red_Br"));
        } else {
            svojstva_->postavi(RecordSet());
        }
    }
    prikaziSvojstvo();
}

// Fills the detail fields from a fresh query by property, kind of view and view, not from the grid
// row. With no current property it empties them, resets tipId_ and clears the linked list.
void F_Klase_Det::prikaziSvojstvo() {
    if (!svojstva_->ima()) {
        for (QLineEdit* t : {txtSvojIme, txtSvojOpis, txtSvojPolje, txtRbr, txtLabela, txtSirina})
            t->clear();
        for (QCheckBox* c : {chkAktivno, chkZbirno, chkGrupisati}) c->setChecked(false);
        lblTip->clear();
        tipId_ = 0;
        vezana_->postavi(RecordSet());
        return;
    }
    klase_.VidiSvojstvo(svojstva_->id(QStringLiteral("Svoj_Id")), vpId(), priId());
    const RecordSet& rs = klase_.rsSvojstvo;
    // Gives null for each field when the query returned no row, so the code below needs no
    // separate branch for that case.
    const auto v = [&](const char* ime) {
        return rs.IsOpen() && !rs.Eof() ? rs.value(QLatin1String(ime)) : QVariant();
    };
    txtSvojIme->setText(DajTekstPolja(v("Svoj_Ime")));
    txtSvojOpis->setText(DajTekstPolja(v("Svoj_Naziv")));
    txtSvojPolje->setText(DajTekstPolja(v("Svoj_Polje")));
    lblTip->setText(DajTekstPolja(v("Ts_Opis")));
    tipId_ = v("Ts_Id").toInt();
    chkAktivno->setChecked(DajLogickoPolja(v("Psv_Aktivno")));
    chkZbirno->setChecked(DajLogickoPolja(v("Psv_Zbirno")));
    chkGrupisati->setChecked(DajLogickoPolja(v("Psv_Grupisati")));
    const QVariant rbr = v("Psv_Red_Br");
    // Keeps "no number" apart from zero: null shows an empty field, while a stored 0 shows "0".
    txtRbr->setText(rbr.isNull() ? QString() : QString::number(rbr.toInt()));
    txtLabela->setText(modFont::UnicodeUWin(DajTekstPolja(v("Psv_Labela")).trimmed()));
    txtSirina->setText(modFont::UnicodeUWin(DajTekstPolja(v("Psv_Sirina")).trimmed()));
    ucitajVezana();
}

// Refills only the linked list, so the detail fields keep what the user has typed.
void F_Klase_Det::ucitajVezana() {
    Ugaseno u(aktivno_);
    if (!svojstva_->ima()) return vezana_->postavi(RecordSet());
    klase_.IzlistajVezanaSvojstva(svojstva_->id(QStringLiteral("Svoj_Id")));
    // The linked properties arrive in rsSvojstva, the same member that ucitajSvojstva reads. This
    // works because svojstva_ holds its own copy of the rows and does not look at that member
    // again.
    vezana_->postavi(klase_.rsSvojstva);
}

// The text depends on the class and the kind of view, not on the chosen view. It is shown only
// when exactly one record is found; none or several leave the box empty. Each call replaces what
// is in the box, including text not yet stored.
void F_Klase_Det::ucitajSQL() {
    txtSQL->clear();
    if (!vrste_->ima()) return;
    klase_.IzlistajSQL(Kls_Id, vpId());
    const RecordSet& rs = klase_.rsSQLi;
    if (rs.IsOpen() && rs.RecordCount() == 1)
        txtSQL->setPlainText(DajTekstPolja(rs.value(QStringLiteral("Szp_SQL"))).trimmed());
}

void F_Klase_Det::ucitajParametre() {
    {
        Ugaseno u(aktivno_);
        klase_.IzlistajParametre(Kls_Id);
        parametri_->postavi(klase_.rsParametri);
    }
    prikaziParametar();
}

void F_Klase_Det::prikaziParametar() {
    if (!parametri_->ima()) {
        txtSadrzaj->clear();
        chkOpsti->setChecked(false);
        return;
    }
    txtSadrzaj->setPlainText(
        modFont::UnicodeUWin(DajTekstPolja(parametri_->v(QStringLiteral("Pkl_Sadrzaj")))));
    // A null Kom_Id reads as 0, so both null and 0 tick the box as a general parameter; a row with
    // Kom_Id 5 leaves it unticked.
    chkOpsti->setChecked(parametri_->id(QStringLiteral("Kom_Id")) == 0);
}

// ---- Basic data

void F_Klase_Det::cmdSnimi_Click() {
    const QString naslov = QStringLiteral("Klase");
    if (txtIme->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Ime niste uneli !"));
    if (txtOpis->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(naslov, QStringLiteral("Naziv niste uneli !"));
    const QString ime = modFont::WinUUnicode(txtIme->text());
    const QString naziv = modFont::WinUUnicode(txtOpis->text());
    const QString tabela = modFont::WinUUnicode(txtTabela->text());
    const std::optional<int> tip = unos::CeoBrojPolja(txtTip, naslov);
    if (!tip) return;
    if (EditMod == 2) {
        const int id = klase_.Dodaj(0, ime, naziv, tabela, *tip);
        if (id == -1) return modOpsti::PrikaziGresku(naslov, QStringLiteral("Greska pri unosu"));
        if (id <= 0) return;  // already reported
        // The new id is stored before accept, so whoever opened the dialog can read it from Kls_Id
        // after closing.
        Kls_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!klase_.Izmeni(Kls_Id, 0, ime, naziv, tabela, *tip))
            return modOpsti::PrikaziGresku(naslov, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

// ---- Properties

void F_Klase_Det::cmdDodajSvojstvo_Click() {
    if (Kls_Id <= 0) return;
    const int id = klase_.DodajSvojstvo(Kls_Id, 0, QStringLiteral("<ime>"),
                                        QStringLiteral("<opis>"), QStringLiteral("<polje>"));
    ucitajSvojstva();
    if (id > 0) svojstva_->nadji(QStringLiteral("Svoj_Id"), id);
}

void F_Klase_Det::cmdBrisiSvojstvo_Click() {
    if (!svojstva_->ima()) return;
    klase_.BrisiSvojstvo(svojstva_->id(QStringLiteral("Svoj_Id")));
    ucitajSvojstva();
}

// Creates one property per field of the SQL text stored for the current kind of view. The text is
// read again from klase_, so changes typed in txtSQL count only once they have been stored.
void F_Klase_Det::cmdNapraviSvojstva_Click() {
    if (Kls_Id <= 0 || !vrste_->ima()) return;
    klase_.IzlistajSQL(Kls_Id, vpId());
    const RecordSet& rs = klase_.rsSQLi;
    const QString sql = rs.IsOpen() && rs.RecordCount() == 1
                            ? DajTekstPolja(rs.value(QStringLiteral("Szp_SQL")))
                            : QString();
    if (sql.trimmed().isEmpty()) return;  // nothing to run
    QStringList polja;
    try {
        // All field names are collected before the first property is added, so a query that fails
        // reports its error and adds nothing.
        polja = klase_.PoljaUpita(sql);
    } catch (const std::exception& e) {
        return modOpsti::PrijaviGresku(e, kIzvorKlaseDet,
                                       QStringLiteral("cmdNapraviSvojstva_Click"));
    }
    for (const QString& p : polja) klase_.DodajSvojstvo(Kls_Id, 0, p, QStringLiteral("<naziv>"), p);
    ucitajSvojstva();
}

void F_Klase_Det::cmdTip_Click() {
    // The button works as a switch: if a type is set, the first click only clears it, and the next
    // click opens the picker. Either way the change stays on the form until the property is saved.
    if (tipId_ > 0) {
        tipId_ = 0;
        lblTip->clear();
        return;
    }
    IzborOkvir izbor(F_Tipovi_Svojstava_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    // The picker hands its choice back as dynamic properties. Closing it without a choice leaves
    // Ts_Id unset, which reads as 0, and the type stays empty.
    if (izbor.property("Ts_Id").toInt() <= 0) return;
    tipId_ = izbor.property("Ts_Id").toInt();
    lblTip->setText(modFont::UnicodeUWin(izbor.property("Ts_Opis").toString()));
}

// Saves the property first, then its place in the current view, and finally copies the values into
// the local row. The number checks stand in front because the first write cannot be taken back
// here.
void F_Klase_Det::cmdSnimiSvojstvo_Click() {
    if (!svojstva_->ima()) return;
    const int svoj = svojstva_->id(QStringLiteral("Svoj_Id"));
    // Numbers that cannot be read stop the save before anything is written.
    const std::optional<int> rbrPolja = unos::CeoBrojPolja(txtRbr, QStringLiteral("Klase"));
    if (!rbrPolja) return;
    const std::optional<int> sirinaPolja = unos::CeoBrojPolja(txtSirina, QStringLiteral("Klase"));
    if (!sirinaPolja) return;
    klase_.IzmeniSvojstvo(svoj, tipId_, modFont::WinUUnicode(txtSvojIme->text()),
                          modFont::WinUUnicode(txtSvojOpis->text()), txtSvojPolje->text());
    const bool aktivno = chkAktivno->isChecked();
    const int rbr = *rbrPolja;
    const int sirina = *sirinaPolja;
    const bool zbirno = chkZbirno->isChecked();
    const bool grupisati = chkGrupisati->isChecked();
    // The place in the view depends on Psv_Id and the Aktivno box. No place and box ticked: one is
    // added and its id kept in the row. No place and box empty: nothing is written. Psv_Id of,
    // say, 7: place 7 is updated, with the box saved as its flag, so unticking keeps the place and
    // does not delete it.
    if (prikazi_->brojRedova() > 0) {
        const int psv = svojstva_->id(QStringLiteral("Psv_Id"));
        if (psv <= 0 && aktivno) {
            const int novi = klase_.DodajPrikazSvojstva(svoj, vpId(), priId(), rbr,
                                                        txtLabela->text(), sirina, grupisati);
            if (novi > 0) {
                // The new id goes into the row at once, so the next save takes the update branch
                // and does not add a second place.
                svojstva_->upisi(QStringLiteral("Psv_Id"), novi);
                // A new view column is not summed; the ticked box is written after it.
                if (zbirno)
                    klase_.IzmeniPrikazSvojstva(novi, rbr, modFont::WinUUnicode(txtLabela->text()),
                                                sirina, true, grupisati, true);
            }
        } else if (psv > 0) {
            klase_.IzmeniPrikazSvojstva(psv, rbr, modFont::WinUUnicode(txtLabela->text()), sirina,
                                        zbirno, grupisati, aktivno);
            if (!aktivno) svojstva_->upisi(QStringLiteral("Psv_Aktivno"), false);
        }
    } else {
        modOpsti::PrikaziPoruku(2, 2, QStringLiteral("Prikaz svojstva"),
                                QStringLiteral("Treba uneti prikaz!"));
    }

    // The row is changed in place; reloading the list here would make the first property current
    // and replace the detail fields.
    svojstva_->upisi(QStringLiteral("Svoj_Ime"), txtSvojIme->text());
    // No type is kept as null in the row, though IzmeniSvojstvo above is given 0 for it.
    svojstva_->upisi(QStringLiteral("Ts_Id"), tipId_ > 0 ? QVariant(tipId_) : QVariant());
    svojstva_->upisi(QStringLiteral("Ts_Opis"), lblTip->text());
    if (aktivno) {
        svojstva_->upisi(QStringLiteral("Psv_Red_Br"), rbr);
        svojstva_->upisi(QStringLiteral("Psv_Aktivno"), true);
        svojstva_->upisi(QStringLiteral("Psv_Zbirno"), zbirno);
        svojstva_->upisi(QStringLiteral("Psv_Grupisati"), grupisati);
        // The row keeps the label and width it was saved with, so a later cell edit writes them.
        svojstva_->upisi(QStringLiteral("Psv_Labela"), txtLabela->text());
        svojstva_->upisi(QStringLiteral("Psv_Sirina"), sirina);
    } else {
        // An inactive property shows no order number and no flags. Psv_Id is left as it is, so
        // ticking Aktivno later updates the existing place.
        svojstva_->upisi(QStringLiteral("Psv_Red_Br"), QVariant());
        for (const char* f : {"Psv_Aktivno", "Psv_Zbirno", "Psv_Grupisati"})
            svojstva_->upisi(QLatin1String(f), false);
        for (QLineEdit* t : {txtRbr, txtLabela, txtSirina}) t->clear();
        chkZbirno->setChecked(false);
        chkGrupisati->setChecked(false);
    }
}

// A cell of the property grid changed: the property, then its place in the view by its label
// (an empty label takes it out of the view).
void F_Klase_Det::svojstvoIzmenjeno(int red) {
    const auto v = [&](const char* ime) { return svojstva_->v(red, QLatin1String(ime)); };
    const int svoj = v("Svoj_Id").toInt();
    klase_.IzmeniSvojstvo(svoj, v("Ts_Id").toInt(), DajTekstPolja(v("Svoj_Ime")).trimmed(),
                          DajTekstPolja(v("Svoj_Naziv")), DajTekstPolja(v("Svoj_Polje")));
    const int psv = v("Psv_Id").toInt();
    const QString labela = DajTekstPolja(v("Psv_Labela"));
    const bool imaLabelu = !labela.trimmed().isEmpty();
    if (psv <= 0 && imaLabelu) {
        if (priId() > 0) {
            const int novi = klase_.DodajPrikazSvojstva(svoj, vpId(), priId(), 0, labela,
                                                        v("Psv_Sirina").toInt(),
                                                        DajLogickoPolja(v("Psv_Grupisati")));
            if (novi > 0) svojstva_->upisi(red, QStringLiteral("Psv_Id"), novi);
        }
    } else if (psv > 0 && imaLabelu) {
        klase_.IzmeniPrikazSvojstva(psv, v("Psv_Red_Br").toInt(), labela, v("Psv_Sirina").toInt(),
                                    DajLogickoPolja(v("Psv_Zbirno")),
                                    DajLogickoPolja(v("Psv_Grupisati")),
                                    DajLogickoPolja(v("Psv_Aktivno")));
    } else if (psv > 0) {
        klase_.BrisiPrikazSvojstva(psv);
        svojstva_->upisi(red, QStringLiteral("Psv_Id"), QVariant());
    }
    // The detail fields are read again only if they belong to the edited row; otherwise they would
    // change for a property that nobody touched.
    if (red == svojstva_->red()) prikaziSvojstvo();
}

// The "Akt" cell button: the flag toggled in the row is written with the whole view column.
void F_Klase_Det::aktivnoPrebaceno(int red) {
    const auto v = [&](const char* ime) { return svojstva_->v(red, QLatin1String(ime)); };
    klase_.IzmeniPrikazSvojstva(
        v("Psv_Id").toInt(), v("Psv_Red_Br").toInt(), DajTekstPolja(v("Psv_Labela")),
        v("Psv_Sirina").toInt(), DajLogickoPolja(v("Psv_Zbirno")),
        DajLogickoPolja(v("Psv_Grupisati")), DajLogickoPolja(v("Psv_Aktivno")));
    // Only the one box is brought in line, so other details the user has typed but not saved stay
    // in their fields.
    if (red == svojstva_->red()) chkAktivno->setChecked(DajLogickoPolja(v("Psv_Aktivno")));
}

void F_Klase_Det::cmdDodajVezano_Click() {
    if (!svojstva_->ima()) return;
    F_Svojstva_Izbor izbor(this);
    Modalno::PrikaziModalno(&izbor);
    // Svoj_Id of 0 or less means that the picker was closed without a choice; nothing is linked
    // then.
    if (izbor.Svoj_Id <= 0) return;
    klase_.DodajSvojstvoSvojstvo(1, svojstva_->id(QStringLiteral("Svoj_Id")), izbor.Svoj_Id);
    ucitajVezana();
}

void F_Klase_Det::cmdBrisiVezano_Click() {
    if (!vezana_->ima()) return;
    klase_.BrisiSvojstvoSvojstvo(vezana_->id(QStringLiteral("Ss_Id")));
    ucitajVezana();
}

// ---- Views, SQL text and parameters

void F_Klase_Det::cmdDodajPrikaz_Click() {
    if (!vrste_->ima()) return;
    F_Prikazi_Det det(this);
    det.Kls_Id = Kls_Id;
    det.Vp_Id = vpId();
    det.EditMod = 2;
    Modalno::PrikaziModalno(&det);
    ucitajPrikaze();
}

// For a change the view's own id is enough, so only Pri_Id is passed, with EditMod 1.
void F_Klase_Det::cmdIzmeniPrikaz_Click() {
    if (!prikazi_->ima()) return;
    F_Prikazi_Det det(this);
    det.Pri_Id = priId();
    det.EditMod = 1;
    Modalno::PrikaziModalno(&det);
    ucitajPrikaze();
}

void F_Klase_Det::cmdBrisiPrikaz_Click() {
    if (!prikazi_->ima()) return;
    // The view is deleted only after a Yes; the list is reloaded for either answer, which makes
    // its first row current.
    if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Prikazi"),
                                QStringLiteral("Jeste li sigurni?")) == modOpsti::IzlazDa)
        klase_.BrisiPrikaz(priId());
    ucitajPrikaze();
}

// Stores the text under the class and the kind of view, the same pair of ids that ucitajSQL reads
// by, so it is shared by all views of that kind. It goes out as typed, and is read back without
// font conversion too.
void F_Klase_Det::cmdSnimiSQL_Click() {
    if (Kls_Id <= 0 || !vrste_->ima()) return;
    klase_.AzurirajSQL(Kls_Id, vpId(), txtSQL->toPlainText());
}

void F_Klase_Det::cmdSnimiParametar_Click() {
    if (!parametri_->ima()) return;
    const QString sadrzaj = modFont::WinUUnicode(txtSadrzaj->toPlainText());
    const bool opsti = chkOpsti->isChecked();
    // sadrzaj is already converted for storage. The row below receives that same form, because
    // prikaziParametar converts it back when it shows the row.
    klase_.IzmeniParametar(parametri_->id(QStringLiteral("Pkl_Id")), sadrzaj, opsti);
    // The local row follows, so moving back to it shows what was saved.
    parametri_->upisi(QStringLiteral("Pkl_Sadrzaj"), sadrzaj);
    // A general parameter gets a null Kom_Id, which prikaziParametar reads as 0 and shows as
    // ticked; otherwise the row takes the client id of the current session.
    parametri_->upisi(QStringLiteral("Kom_Id"), opsti ? QVariant() : QVariant(sesija().lngKomId));
}

}  // namespace zorel

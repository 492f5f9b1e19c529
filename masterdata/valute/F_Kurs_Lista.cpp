/*
 * Shows a year as a list of days beside the exchange rates of the current day and saves rate
 * changes cell by cell. napraviDane builds the days in memory, and PostaviDan or a row change in
 * the grid leads to poslePomeranja, which updates the status and title and has prikaziKurseve load
 * the rates. The grids show the form's own sets rsZ_ and rsS_, while kurs_ does the database work
 * and its rsLista is reused by each query. The flag bezOsvezavanja_ mutes the row signal while
 * code moves or rebuilds the days. Show must come first, since it runs Ucitaj once.
 */
#include "masterdata/valute/F_Kurs_Lista.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prava/clsPravaPristupa.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/GridKolone.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kIme = QStringLiteral("F_Kurs_Lista");

QDateTime dan(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

}  // namespace

F_Kurs_Lista::F_Kurs_Lista(QWidget* parent) : QWidget(parent) {
    setObjectName(kIme);
    setWindowTitle(QStringLiteral(" Kursna lista"));
    // Closing only hides the window: the object lives on with ucitan_ still true, so a later Show
    // skips Ucitaj.
    setAttribute(Qt::WA_DeleteOnClose, false);
    napravi();
}

F_Kurs_Lista::~F_Kurs_Lista() = default;

void F_Kurs_Lista::napravi() {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);

    // Makes a named action for a menu or the toolbar; an empty f leaves it without a handler. The
    // handler keeps ime as a bare pointer and uses it on each click, so callers must pass a string
    // literal.
    const auto akcija = [this](QWidget* m, const char* ime, const QString& tekst,
                               std::function<void()> f) {
        auto* a = new QAction(tekst, m);
        a->setObjectName(QLatin1String(ime));
        m->addAction(a);
        if (f)
            connect(a, &QAction::triggered, this,
                    [f = std::move(f), ime] { RadnjaKorisnika(kIme, QLatin1String(ime), f); });
        return a;
    };
    auto* traka = new QMenuBar(this);
    traka->setObjectName(QStringLiteral("mnuTraka"));
    QMenu* kurs = traka->addMenu(QStringLiteral("Kurs.."));
    kurs->setObjectName(QStringLiteral("mnuKurs"));
    // Printing has no output of its own and "Izlaz" under it no action.
    akcija(kurs, "mnuStampa", QStringLiteral("Stampa"), {});
    akcija(kurs, "mnuIzlaz1", QStringLiteral("Izlaz"), {});
    QMenu* izv = traka->addMenu(QStringLiteral("..Izvestaji.."));
    izv->setObjectName(QStringLiteral("mnuIzvestaji"));
    akcija(izv, "mnuListaDanaBezKursa", QStringLiteral("Lista dana bez kursa"),
           [this] { ListaDanaBezKursa(); });
    QAction* izlaz = traka->addAction(QStringLiteral("Izlaz.."));
    izlaz->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(izlaz, &QAction::triggered, this, &QWidget::close);
    l->setMenuBar(traka);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    akcija(toolbar, "Prvi", QStringLiteral("Prvi"), [this] { Prvi(); });
    akcija(toolbar, "Prethodni", QStringLiteral("Prethodni"), [this] { Prethodni(); });
    akcija(toolbar, "Sledeci", QStringLiteral("Sledeci"), [this] { Sledeci(); });
    akcija(toolbar, "Zadnji", QStringLiteral("Zadnji"), [this] { Zadnji(); });
    akcija(toolbar, "Selekcija", QStringLiteral("Selekcija"), [this] { IzaberiGodinu(); });
    l->addWidget(toolbar);

    auto* sredina = new QHBoxLayout;
    auto* frmDani = new QGroupBox(QStringLiteral("Dani u godini"), this);
    frmDani->setObjectName(QStringLiteral("frmDani"));
    auto* ld = new QVBoxLayout(frmDani);
    modelZ_ = new RecordSetModel(this);
    grdZg_ = forma::gridListe("grdZg", modelZ_, false);
    grdZg_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ld->addWidget(grdZg_);
    sredina->addWidget(frmDani, 1);

    frmStavke_ = new QGroupBox(QStringLiteral("Kursna lista na dan"), this);
    frmStavke_->setObjectName(QStringLiteral("frmStavke"));
    auto* ls = new QVBoxLayout(frmStavke_);
    modelS_ = new RecordSetModel(this);
    sGrid_ = forma::gridListe("S_Grid", modelS_, false);
    UrednikCelija::postavi(sGrid_);
    ls->addWidget(sGrid_);
    sredina->addWidget(frmStavke_, 2);
    l->addLayout(sredina, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    panel1_ = new QLabel(status);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    status->addWidget(panel1_, 1);
    l->addWidget(status);

    // Catches moves made by mouse or keyboard inside the grid. The connection belongs to the
    // current selection model: setting another model on grdZg_ would replace that and end the
    // refresh.
    connect(grdZg_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!bezOsvezavanja_) poslePomeranja();
    });
    // One changed cell is enough to save its whole row; there is no separate save command.
    connect(modelS_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        RadnjaKorisnika(kIme, QStringLiteral("S_Grid_AfterColUpdate"), [&] { sacuvajRed(red); });
    });
    resize(modRs::uPiksele(9500), modRs::uPiksele(7000));
}

void F_Kurs_Lista::Show() {
    if (!ucitan_) Ucitaj();
    show();
}

void F_Kurs_Lista::Ucitaj() {
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    setWindowTitle(QStringLiteral("Kursna lista"));
    // Rates are changed only with the add right on this form's process.
    try {
        izmenljivo_ =
            clsPravaPristupa().ImaPravoPristupaDa(kIme, QStringLiteral("Dodaj"), sesija().lngKorId);
    } catch (const std::exception& e) {
        // When the right can't be read, the form still opens, but read-only.
        izmenljivo_ = false;
        modOpsti::PrijaviGresku(e, kIme, QStringLiteral("Form_Load"));
    }
    // The right is applied twice, to the model's editable fields and to the grid's edit triggers,
    // and sacuvajRed tests it once more. Kurs_Id and Val_Naziv are never listed as editable.
    modelS_->setIzmenljivaPolja(izmenljivo_ ? QStringList{QStringLiteral("Kurs_Donji"),
                                                          QStringLiteral("Kurs_Srednji"),
                                                          QStringLiteral("Kurs_Gornji")}
                                            : QStringList{});
    sGrid_->setEditTriggers(izmenljivo_ ? QAbstractItemView::AllEditTriggers
                                        : QAbstractItemView::NoEditTriggers);
    // The order is fixed: the year decides which days are built, and the days must exist before
    // one can be made current.
    lngGodina = Sat::danas().year();
    napraviDane();
    staniNaDanas();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

QString F_Kurs_Lista::ImeDana(const QDate& d) {
    static const char* const imena[] = {"Ponedeljak", "Utorak", "Sreda",  "^etvrtak",
                                        "Petak",      "Subota", "Nedelja"};
    if (!d.isValid()) return QString();
    // Qt counts weekdays from 1 for Monday to 7 for Sunday, so a Thursday (4) takes imena[3],
    // "^etvrtak". The text then passes through both conversions before it is shown.
    return modFont::WinUUnicode(modFont::YuUWin(QLatin1String(imena[d.dayOfWeek() - 1])));
}

// One row per day of lngGodina, built anew.
void F_Kurs_Lista::napraviDane() {
    // Refilling the model can move the current row; without the flag that would load rates for a
    // half-built list. The caller must choose a day afterwards, as staniNaDanas does.
    bezOsvezavanja_ = true;
    rsZ_ = RecordSet::napravi({{QStringLiteral("Rbr"), AdoTip::adInteger, 4},
                               {QStringLiteral("Datum"), AdoTip::adDate, 8},
                               {QStringLiteral("Dan"), AdoTip::adVarWChar, 15}});
    const QDate prvi(lngGodina, 1, 1);
    if (prvi.isValid()) {
        int rbr = 1;
        // Stops at the first day of the next year, so leap years need no special case. Row 0 is 1
        // January and the rows have no gaps, which staniNaDanas relies on. An invalid year leaves
        // the list empty.
        for (QDate d = prvi; d.year() == lngGodina; d = d.addDays(1))
            rsZ_.dodajRed({rbr++, dan(d), ImeDana(d)});
    }
    rsZ_.zavrsiUcitavanje();
    modelZ_->postavi(rsZ_);
    modelZ_->setNaslov(0, QStringLiteral("Rbr"));
    modelZ_->setNaslov(1, QStringLiteral("Datum"));
    modelZ_->setNaslov(2, QStringLiteral("Dan"));
    bezOsvezavanja_ = false;
}

void F_Kurs_Lista::staniNaDanas() {
    const int n = modelZ_->rowCount();
    // PostaviDan does nothing on an empty list, so the status text and the rates are cleared by a
    // direct call.
    if (n == 0) return poslePomeranja();
    const QDate danas = Sat::danas();
    // The row is the day of the year less one: 1 February is day 32 and gets row 31. For another
    // year the last row, 31 December, is taken.
    const int red = danas.year() == lngGodina ? danas.dayOfYear() - 1 : n - 1;
    PostaviDan(std::min(red, n - 1));
}

int F_Kurs_Lista::tekuciDan() const {
    const QModelIndex i = grdZg_->currentIndex();
    return i.isValid() ? i.row() : -1;
}

QString F_Kurs_Lista::tekstStatusa() const { return panel1_->text(); }

// Each move reloads the day's rates once.
void F_Kurs_Lista::PostaviDan(int red) {
    const int n = modelZ_->rowCount();
    if (n == 0) return;
    // Keeps moves inside the list: Sledeci on the last row of 365 asks for 365 and gets 364. With
    // no current day (-1), Sledeci asks for row 0.
    red = std::clamp(red, 0, n - 1);
    // The signal comes only when the row really changes. Muting it and calling poslePomeranja
    // directly gives one reload in both cases, also when the same day is chosen again.
    bezOsvezavanja_ = true;
    grdZg_->setCurrentIndex(modelZ_->index(red, 0));
    bezOsvezavanja_ = false;
    poslePomeranja();
}

void F_Kurs_Lista::Prvi() { PostaviDan(0); }
void F_Kurs_Lista::Prethodni() { PostaviDan(std::max(tekuciDan() - 1, 0)); }
void F_Kurs_Lista::Sledeci() { PostaviDan(tekuciDan() + 1); }
void F_Kurs_Lista::Zadnji() { PostaviDan(modelZ_->rowCount() - 1); }

void F_Kurs_Lista::poslePomeranja() {
    const int red = tekuciDan();
    const int n = modelZ_->rowCount();
    // Rows count from 0 but the text from 1: row 31 of 365 reads "32-i od 365".
    panel1_->setText(n == 0 || red < 0 ? QString()
                                       : QStringLiteral("%1-i od %2").arg(red + 1).arg(n));
    if (red >= 0) {
        // Date and name are read from the model by column number, so columns 1 and 2 must stay
        // Datum and Dan, in the order napraviDane builds them.
        const QDate d = modelZ_->data(modelZ_->index(red, 1), Qt::EditRole).toDateTime().date();
        const QString ime =
            modelZ_->data(modelZ_->index(red, 2), Qt::EditRole).toString().trimmed();
        frmStavke_->setTitle(QStringLiteral("Kursna lista na dan: ") +
                             d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") + ime +
                             QLatin1Char(')'));
    }
    prikaziKurseve();
}

// The current day's rates copied into the register's own list, sorted by the currency's name.
// Without a current day the list is emptied (the class leaves its last list for the zero date).
void F_Kurs_Lista::prikaziKurseve() {
    const int red = tekuciDan();
    ZatvoriRs(kurs_.rsLista);
    if (red >= 0) kurs_.Izlistaj(modelZ_->data(modelZ_->index(red, 1), Qt::EditRole).toDateTime());
    // Built anew for each day, so no row of the previous day remains. If the query left no open
    // list, the grid gets this set with its columns but without rows.
    rsS_ = RecordSet::napravi({{QStringLiteral("Kurs_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Val_Naziv"), AdoTip::adVarWChar, 120},
                               {QStringLiteral("Kurs_Donji"), AdoTip::adDouble, 8},
                               {QStringLiteral("Kurs_Srednji"), AdoTip::adDouble, 8},
                               {QStringLiteral("Kurs_Gornji"), AdoTip::adDouble, 8}});
    RecordSet& izvor = kurs_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            rsS_.dodajRed({izvor.value(QStringLiteral("Kurs_Id")),
                           izvor.value(QStringLiteral("Val_NAZIV")),
                           izvor.value(QStringLiteral("Kurs_Donji")),
                           izvor.value(QStringLiteral("Kurs_Srednji")),
                           izvor.value(QStringLiteral("Kurs_Gornji"))});
    rsS_.zavrsiUcitavanje();
    // The rows now stand by currency name and not as they were read, so a grid row must be turned
    // into a record by its bookmark, as sacuvajRed does.
    rsS_.setSort(QStringLiteral("Val_Naziv"));
    modelS_->postavi(rsS_);
    const char* naslovi[] = {"Kurs_Id", "Valuta", "Donji", "Srednji", "Gornji"};
    for (int i = 0; i < 5; ++i) modelS_->setNaslov(i, QLatin1String(naslovi[i]));
    // Hidden but needed: sacuvajRed takes the key of the rate row from this column.
    sGrid_->setColumnHidden(0, true);
}

// A changed cell: the row's three rates saved (an empty cell is 0), then the stored row read
// back, so the grid shows what the database holds also after a failed save.
void F_Kurs_Lista::sacuvajRed(int red) {
    if (!izmenljivo_) return;
    RecordSet r = modelS_->recordSet();
    try {
        r.setBookmark(modelS_->bookmark(red));
    } catch (const std::exception&) {
        return;
    }
    // A pending edit is closed first, so that the values read below are those of a finished row.
    if (r.EditMode() != AdoEdit::adEditNone) r.Update();
    const int id = r.value(QStringLiteral("Kurs_Id")).toInt();
    // The result isn't tested here, because the read that follows decides what the row shows.
    kurs_.Izmeni(id, DajBrojPolja(r.value(QStringLiteral("Kurs_Donji"))),
                 DajBrojPolja(r.value(QStringLiteral("Kurs_Srednji"))),
                 DajBrojPolja(r.value(QStringLiteral("Kurs_Gornji"))));
    kurs_.Vidi(id);
    RecordSet& s = kurs_.rsJedno;
    // When no stored row comes back, the row keeps the values that were typed.
    if (s.IsOpen() && !s.Eof()) {
        for (const char* k : {"Kurs_Donji", "Kurs_Srednji", "Kurs_Gornji"})
            r.setValue(QLatin1String(k), s.value(QLatin1String(k)));
        r.Update();
    }
    // The row is repainted in place: resetting the model under the editor that committed this
    // cell would open a new editor on a dead focus chain.
    if (red >= 0 && red < modelS_->rowCount())
        Q_EMIT modelS_->dataChanged(modelS_->index(red, 0),
                                    modelS_->index(red, modelS_->columnCount() - 1));
}

// The chooser opens on the current year; its year is taken also when it was cancelled.
void F_Kurs_Lista::IzaberiGodinu() {
    // The year travels through the shared object g: it is set before the chooser opens and read
    // after Prikazi returns. The days are rebuilt even for an unchanged year, so the current day
    // jumps to today, or to 31 December of another year.
    izbori::Godine& g = izbori::godine();
    g.lngGodina = Sat::danas().year();
    izbori::Prikazi(g);
    lngGodina = g.lngGodina;
    napraviDane();
    staniNaDanas();
}

// The days without rates up to today (whatever year is shown), in the totals window.
void F_Kurs_Lista::ListaDanaBezKursa() {
    // This reuses the set that held the day's rates. The grid isn't disturbed, since it shows the
    // copy in rsS_. Closing it first means an earlier list can't be taken for this result.
    ZatvoriRs(kurs_.rsLista);
    kurs_.IzlistajNepopunjeneDane(dan(Sat::danas()));
    RecordSet& izvor = kurs_.rsLista;
    if (!izvor.IsOpen() || izvor.RecordCount() == 0) return;
    RecordSet zbir = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarChar, 50},
                                         {QStringLiteral("Vrednost"), AdoTip::adDouble, 8}});
    // The totals window gets rows of name and value, so the date goes as text into Naziv and the
    // middle rate into Vrednost.
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
        zbir.dodajRed({DajDatumPolja(izvor.value(QStringLiteral("Kurs_Datum")))
                           .toString(QStringLiteral("dd.MM.yyyy")),
                       izvor.value(QStringLiteral("Kurs_Srednji"))});
    zbir.zavrsiUcitavanje();
    Pre_Sume::Prikazi(zbir, false, RecordSet());
}

// Qt brings a key here only when the focused child didn't accept it. Up and Down handled by the
// days grid itself therefore arrive through its row signal instead, and lead to the same refresh.
void F_Kurs_Lista::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Home:
            return Prvi();
        case Qt::Key_Up:
            return Prethodni();
        case Qt::Key_Down:
            return Sledeci();
        case Qt::Key_End:
            return Zadnji();
        case Qt::Key_F10:
            return IzaberiGodinu();
        default:
            QWidget::keyPressEvent(e);
    }
}

void F_Kurs_Lista::closeEvent(QCloseEvent* e) {
    // Only the sets of the current day are closed; rsZ_ and lngGodina stay as they are.
    ZatvoriRs(rsS_);
    ZatvoriRs(kurs_.rsLista);
    QWidget::closeEvent(e);
}

}  // namespace zorel

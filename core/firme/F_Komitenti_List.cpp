/*
 * Shows the firms in a grid with a filter box over each text column, and adds, changes, views and
 * deletes them. napuni copies the database list into rs_, a set held in memory; later changes go
 * to the database first and are then repeated in rs_ for the one firm concerned, so the whole list
 * is not read again. Filter and sort are set on rs_ and prikazi redraws the grid from it. In the
 * other direction, tekuciKomId puts rs_ on the grid's current row, and the code that edits or
 * deletes relies on that position.
 */
#include "core/firme/F_Komitenti_List.h"

#include "core/Modalno.h"
#include "core/firme/F_Komitenti_Det.h"
#include "core/firme/Grid.h"
#include "core/firme/UslugeFirme.h"
#include "core/modFont.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslov = QStringLiteral("Komitenti");

const std::vector<firme::KolonaGrida> kKolone = {
    {QStringLiteral("Kom_Sifra"), QStringLiteral("[ifra"), 70},
    {QStringLiteral("Kom_Naziv"), QStringLiteral("Naziv "), 220},
    {QStringLiteral("Pl_Naziv"), QStringLiteral("Pravno lice"), 220},
    {QStringLiteral("PJ"), QStringLiteral("Poslovna jedinica"), 160},
    {QStringLiteral("Kom_Maticna_Firma"), QStringLiteral("Mati~na firma"), 90, true},
    {QStringLiteral("Kom_Aktivan"), QStringLiteral("Aktivan"), 70, true},
};
// In the order of the first four columns of kKolone, since the constructor pairs them by index;
// its loop counts to 4, so a new field needs a change there too.
const char* const kFilterPolja[] = {"Kom_Sifra", "Kom_Naziv", "Pl_Naziv", "PJ"};

// Pj is a single text that upisi joins from two source columns, so that filter and sort can treat
// it as an ordinary column.
RecordSet noviSkup() {
    return RecordSet::napravi({{QStringLiteral("Kom_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Pl_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Kom_Sifra"), AdoTip::adVarWChar, 5},
                               {QStringLiteral("Kom_Naziv"), AdoTip::adVarWChar, 70},
                               {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Pj"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Kom_Maticna_Firma"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Kom_Aktivan"), AdoTip::adBoolean, 1}});
}

// Writes the columns of one firm (a row of the list or of Vidi) into the current row.
void upisi(RecordSet& cilj, RecordSet& izvor) {
    const QString pjNaziv = DajTekstPolja(izvor.Fields(QStringLiteral("Pj_Naziv")));
    cilj.setValue(QStringLiteral("Kom_Id"), izvor.value(QStringLiteral("Kom_Id")));
    cilj.setValue(QStringLiteral("Pl_Id"), izvor.value(QStringLiteral("Pl_Id")));
    cilj.setValue(QStringLiteral("Kom_Sifra"),
                  DajTekstPolja(izvor.Fields(QStringLiteral("Kom_Sifra"))));
    cilj.setValue(QStringLiteral("Kom_Naziv"),
                  DajTekstPolja(izvor.Fields(QStringLiteral("Kom_NAZIV"))));
    cilj.setValue(QStringLiteral("Pl_Naziv"),
                  DajTekstPolja(izvor.Fields(QStringLiteral("Pl_Naziv"))));
    // Number 3 and name Centar give 3:Centar; with a blank name the number is dropped as well and
    // the text is empty.
    cilj.setValue(QStringLiteral("Pj"),
                  pjNaziv.trimmed().isEmpty()
                      ? QString()
                      : DajTekstPolja(izvor.Fields(QStringLiteral("Pj_Red_Br"))) +
                            QLatin1Char(':') + pjNaziv);
    cilj.setValue(QStringLiteral("Kom_Maticna_Firma"),
                  DajLogickoPolja(izvor.Fields(QStringLiteral("Kom_Maticna_Firma"))));
    cilj.setValue(QStringLiteral("Kom_Aktivan"),
                  DajLogickoPolja(izvor.Fields(QStringLiteral("Kom_Aktivan"))));
}

}  // namespace

F_Komitenti_List::F_Komitenti_List(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("F_Komitenti_List"));
    setWindowTitle(kNaslov);

    meni_ = new QMenuBar(this);
    QMenu* komitent = meni_->addMenu(QStringLiteral("Komitent.."));
    const auto stavka = [this](QMenu* m, const char* ime, const QString& tekst, auto&& akcija) {
        QAction* a = m->addAction(tekst);
        a->setObjectName(QLatin1String(ime));
        connect(a, &QAction::triggered, this, akcija);
    };
    stavka(komitent, "mnuDodaj", QStringLiteral("Dodaj"), [this] { Dodaj(); });
    stavka(komitent, "mnuIzmena", QStringLiteral("Izmeni"), [this] { Izmeni(); });
    stavka(komitent, "mnuBrisi", QStringLiteral("Brisi"), [this] { Brisi(); });
    stavka(komitent, "mnuIzlaz1", QStringLiteral("Izlaz"), [this] { close(); });
    QMenu* izvestaji = meni_->addMenu(QStringLiteral("..Izvestaji.."));
    stavka(izvestaji, "mnuERP", QStringLiteral("ERP obrazac"), [this] {
        // With no records there is no current row to take a Pl_Id from.
        if (rs_.RecordCount() > 0) UslugeFirme::OdstampajErpObrazac(tekuciPlId());
    });
    QAction* izlaz = meni_->addAction(QStringLiteral("Izlaz.."));
    izlaz->setObjectName(QStringLiteral("mnuIzlaz"));
    connect(izlaz, &QAction::triggered, this, &QWidget::close);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Each word is the button's text, its object name and the key that Toolbar1_ButtonClick
    // compares, so a change here must be made there too. The lambda copies a pointer to a literal,
    // which stays valid after the loop.
    for (const char* kljuc :
         {"Dodaj", "Izmeni", "Brisi", "Vidi", "Filter", "Prvi", "Prethodni", "Sledeci", "Zadnji"}) {
        QAction* a = Toolbar1->addAction(QLatin1String(kljuc));
        a->setObjectName(QLatin1String(kljuc));
        connect(a, &QAction::triggered, this,
                [this, kljuc] { Toolbar1_ButtonClick(QLatin1String(kljuc)); });
    }

    frmFilter = new QGroupBox(QStringLiteral("Filter"), this);
    frmFilter->setObjectName(QStringLiteral("frmFilter"));
    auto* fl = new QHBoxLayout(frmFilter);
    for (int i = 0; i < 4; ++i) {
        auto* t = new QLineEdit(frmFilter);
        t->setObjectName(QStringLiteral("txtFilter"));
        // Index is the box's place in txtFilter, used by eventFilter to find its neighbours;
        // DataField is the column that primeniFilter puts in the condition.
        t->setProperty("Index", i);
        t->setProperty("DataField", QLatin1String(kFilterPolja[i]));
        t->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, [this] { primeniFilter(); });
        // The column width serves as a stretch factor, so the boxes share the row in the
        // proportions of their columns.
        fl->addWidget(t, kKolone[i].sirina);
        txtFilter.push_back(t);
    }

    Z_Grid = firme::napraviGrid(kKolone, this);
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { sortiraj(k); });
    connect(Z_Grid, &QTableWidget::currentCellChanged, this, [this] { statusRed(); });
    connect(Z_Grid, &QTableWidget::cellDoubleClicked, this, [this] { Izmeni(); });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    panel1_ = new QLabel(StatusBar1);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    StatusBar1->addWidget(panel1_, 1);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setMenuBar(meni_);
    l->addWidget(Toolbar1);
    l->addWidget(frmFilter);
    l->addWidget(Z_Grid, 1);
    l->addWidget(StatusBar1);
    resize(860, 480);

    // Must stay last: it filters, draws the grid and writes the status panel, so the boxes, Z_Grid
    // and panel1_ must already exist.
    napuni();
}

void F_Komitenti_List::napuni() {
    // The set is replaced, not emptied, so a filter or sort on the old one cannot affect the
    // copying; primeniFilter then sets the filter anew.
    rs_ = noviSkup();
    komitent_.Izlistaj();
    RecordSet& izvor = komitent_.rsLista;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            rs_.AddNew();
            upisi(rs_, izvor);
            rs_.Update();
        }
    rs_.MoveFirst();
    primeniFilter();
}

void F_Komitenti_List::prikazi() {
    firme::napuniGrid(Z_Grid, rs_, kKolone);
    statusRed();
}

void F_Komitenti_List::primeniFilter() {
    QString filter;
    // Asks isHidden and not isVisible, because the constructor comes here before the window is
    // shown, when no child is visible yet. While the group is hidden its texts are kept but do not
    // filter.
    if (!frmFilter->isHidden()) {
        for (QLineEdit* t : txtFilter)
            if (!t->text().isEmpty())
                filter += t->property("DataField").toString() + QStringLiteral(" LIKE '%") +
                          modFont::WinUYu(t->text()) + QStringLiteral("%' AND ");
        // Texts 12 and ab in the first two boxes give "Kom_Sifra LIKE '%12%' AND Kom_Naziv LIKE
        // '%ab%' AND "; cutting 4 characters removes the last AND with its blank and leaves one
        // harmless blank at the end.
        filter =
            filter.isEmpty() ? QStringLiteral("Kom_Sifra > '\r'") : filter.left(filter.size() - 4);
    } else {
        filter = QStringLiteral("Kom_Naziv > '\n'");
    }
    try {
        rs_.setFilter(filter);
    } catch (const std::exception&) {
        // A text that makes an unusable filter leaves the grid as it was, without a message, as
        // the user may still be typing.
        return;
    }
    prikazi();
}

// The parameter hides the method prikazi here; the redraw comes through primeniFilter, which must
// follow setVisible because it looks at whether the group is hidden.
void F_Komitenti_List::PrikaziFilter(bool prikazi) {
    frmFilter->setVisible(prikazi);
    if (prikazi) txtFilter.front()->setFocus();
    primeniFilter();
}

void F_Komitenti_List::sortiraj(int kolona) {
    if (kolona < 0 || kolona >= int(kKolone.size())) return;
    const QString polje = kKolone[kolona].polje;
    // The direction turns on the last sort, whichever column it was on: after Kom_Naziv DESC a
    // click on Pl_Naziv sorts ascending, and after an ascending sort a click on another column
    // sorts it descending.
    rs_.setSort(rs_.Sort().endsWith(QLatin1String("DESC")) ? polje
                                                           : polje + QStringLiteral(" DESC"));
    prikazi();
}

// Counts the grid's rows, so the total is that of the filtered list: the third of ten shows as 3-i
// od 10. Without a current row the panel is empty.
void F_Komitenti_List::statusRed() {
    const int n = Z_Grid->rowCount();
    panel1_->setText(n > 0 && Z_Grid->currentRow() >= 0
                         ? QStringLiteral("%1-i od %2").arg(Z_Grid->currentRow() + 1).arg(n)
                         : QString());
}

// Takes 0 for the first row, 1 for the previous, 2 for the next and 3 for the last.
void F_Komitenti_List::pomeri(int kako) {
    const int n = Z_Grid->rowCount();
    // An empty grid must leave here, since std::clamp needs an upper bound not below the lower
    // one.
    if (n == 0) return;
    const int red = kako == 0 ? 0 : kako == 3 ? n - 1 : Z_Grid->currentRow() + (kako == 1 ? -1 : 1);
    // Stops at the ends: next on row 9 of 10 gives 10, clamped back to 9. With no current row
    // (-1), next gives row 0, and a missing column becomes 0.
    Z_Grid->setCurrentCell(std::clamp(red, 0, n - 1), std::max(0, Z_Grid->currentColumn()));
}

// Besides returning the id it leaves rs_ on that record, which Izmeni and Brisi need. It returns 0
// when there is no current row, and callers take that as nothing to do.
int F_Komitenti_List::tekuciKomId() {
    return firme::naTekuci(Z_Grid, rs_) ? rs_.value(QStringLiteral("Kom_Id")).toInt() : 0;
}

int F_Komitenti_List::tekuciPlId() {
    return firme::naTekuci(Z_Grid, rs_) ? rs_.value(QStringLiteral("Pl_Id")).toInt() : 0;
}

void F_Komitenti_List::pokaziDetalj(int editMod, int komId, int* noviId) {
    F_Komitenti_Det det(this);
    // Both values must be set before the dialog is shown, because it loads the firm by them on its
    // first show. After an add, Kom_Id holds the new id.
    det.EditMod = editMod;
    det.Kom_Id = komId;
    Modalno::PrikaziModalno(&det);
    if (noviId) *noviId = det.Kom_Id;
}

void F_Komitenti_List::Dodaj() {
    int id = 0;
    pokaziDetalj(2, 0, &id);
    // No id came back, so nothing was added and the list stays as it is.
    if (id <= 0) return;
    clsKomitent k;
    // Reads the saved firm back, so that the new row shows what the database holds and not what
    // was typed.
    k.Vidi(id);
    if (!k.rsJedno.IsOpen() || k.rsJedno.Eof()) return;
    rs_.AddNew();
    upisi(rs_, k.rsJedno);
    rs_.Update();
    // Taken before the redraw and the search below, which move rs_ to other records.
    const RecordSet::Bookmark novi = rs_.bookmark();
    prikazi();
    // Sort and filter decide where the new firm lands, so each grid row is made current in turn
    // until rs_ stands on its bookmark. If the filter hides the firm, the last row ends up
    // current.
    for (int r = 0; r < Z_Grid->rowCount(); ++r) {
        Z_Grid->setCurrentCell(r, 0);
        if (firme::naTekuci(Z_Grid, rs_) && rs_.bookmark() == novi) break;
    }
}

void F_Komitenti_List::Izmeni() {
    const int id = tekuciKomId();
    if (id <= 0) return;
    const RecordSet::Bookmark b = rs_.bookmark();
    pokaziDetalj(1, id);
    // Read again even after a cancelled dialog, as its outcome is not asked for; the row is then
    // rewritten with the same stored values.
    clsKomitent k;
    k.Vidi(id);
    if (!k.rsJedno.IsOpen() || k.rsJedno.Eof()) return;
    // Back to the edited record before writing, so that the values cannot land on another firm's
    // row.
    rs_.setBookmark(b);
    upisi(rs_, k.rsJedno);
    rs_.Update();
    prikazi();
}

void F_Komitenti_List::Vidi() {
    const int id = tekuciKomId();
    // Viewing changes nothing, so the row needs no refresh afterwards.
    if (id > 0) pokaziDetalj(0, id);
}

void F_Komitenti_List::Brisi() {
    const int id = tekuciKomId();
    if (id <= 0 || id == 1) return;  // firm 1 keeps the database
    if (modOpsti::PrikaziPoruku(3, 3, kNaslov, QStringLiteral("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The database goes first: if it refuses, the firm stays in the list too.
    if (!komitent_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslov, QStringLiteral("Neuspe{no brisanje"));
    rs_.Delete();
    // Steps off the deleted record before the grid is drawn again.
    rs_.MoveNext();
    prikazi();
}

void F_Komitenti_List::Toolbar1_ButtonClick(const QString& kljuc) {
    if (kljuc == QLatin1String("Dodaj"))
        Dodaj();
    else if (kljuc == QLatin1String("Izmeni"))
        Izmeni();
    else if (kljuc == QLatin1String("Brisi"))
        Brisi();
    else if (kljuc == QLatin1String("Vidi"))
        Vidi();
    else if (kljuc == QLatin1String("Filter"))
        PrikaziFilter(frmFilter->isHidden());
    else if (kljuc == QLatin1String("Prvi"))
        pomeri(0);
    else if (kljuc == QLatin1String("Prethodni"))
        pomeri(1);
    else if (kljuc == QLatin1String("Sledeci"))
        pomeri(2);
    else if (kljuc == QLatin1String("Zadnji"))
        pomeri(3);
}

// Gets the keys that the focused child did not use; in a filter box, for example, Home and End
// move the cursor in the text.
void F_Komitenti_List::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape:
            // The first Esc only puts the filter away, which brings back the rows it held out; the
            // next one closes the window.
            if (!frmFilter->isHidden())
                PrikaziFilter(false);
            else
                close();
            return;
        case Qt::Key_End:
            return pomeri(3);
        case Qt::Key_Home:
            return pomeri(0);
        case Qt::Key_Up:
            return pomeri(1);
        case Qt::Key_Down:
            return pomeri(2);
        case Qt::Key_F5:
            return Dodaj();
        case Qt::Key_F6:
            return Izmeni();
        case Qt::Key_F7:
            return Brisi();
        case Qt::Key_F8:
            return Vidi();
        case Qt::Key_F11:
            return PrikaziFilter(frmFilter->isHidden());
        default:
            QWidget::keyPressEvent(e);
    }
}

// In a filter box: Up and Down move the row, Left at the start and Right at the end move to the
// neighbouring box.
bool F_Komitenti_List::eventFilter(QObject* o, QEvent* e) {
    auto* t = qobject_cast<QLineEdit*>(o);
    if (t && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int i = t->property("Index").toInt();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // The codes of pomeri: 1 is the previous row, 2 the next.
            pomeri(k == Qt::Key_Up ? 1 : 2);
            return true;
        }
        // Inside the text Left keeps its usual meaning, and i > 0 keeps the first box from looking
        // for a neighbour before it.
        if (k == Qt::Key_Left && t->cursorPosition() == 0 && i > 0) {
            txtFilter[i - 1]->setFocus();
            return true;
        }
        if (k == Qt::Key_Right && t->cursorPosition() == t->text().size() &&
            i + 1 < int(txtFilter.size())) {
            txtFilter[i + 1]->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace zorel

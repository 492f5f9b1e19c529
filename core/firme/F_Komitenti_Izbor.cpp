/*
 * Lets the user narrow a list of firms by typing part of a name, choose one or add a new one. The
 * rows, their filter and their sort are held in rs_, and the grid is only a picture of it, redrawn
 * by prikazi after each change. On choosing, rs_ is first put on the grid's current row and the
 * result is then read from it, so grid and record set must not drift apart.
 */
#include "core/firme/F_Komitenti_Izbor.h"

#include "core/Modalno.h"
#include "core/firme/F_Komitenti_Det.h"
#include "core/firme/Grid.h"
#include "core/modFont.h"
#include "core/modStandardneFunkcije.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zorel {
namespace {
const std::vector<firme::KolonaGrida> kKolone = {
    {QStringLiteral("KOM_NAZIV"), QStringLiteral("Naziv komitenta"), 380}};
}

F_Komitenti_Izbor::F_Komitenti_Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Komitenti_Izbor"));
    setWindowTitle(QStringLiteral(" Izbor komitenta"));
    txtNaziv = new QLineEdit(this);
    txtNaziv->setObjectName(QStringLiteral("txtNaziv"));
    Z_Grid = firme::napraviGrid(kKolone, this);
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    Command1 = new QPushButton(QStringLiteral("Unos novog komitenta"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdOdaberi = new QPushButton(QStringLiteral("Odaberi"), this);
    cmdOdaberi->setObjectName(QStringLiteral("cmdOdaberi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    // QDialog would otherwise let Enter press one of these buttons; here Enter belongs to
    // keyPressEvent, which chooses the current row.
    for (QPushButton* b : {Command1, cmdOdaberi, cmdOdustani}) b->setAutoDefault(false);

    auto* dugmad = new QHBoxLayout;
    dugmad->addWidget(Command1);
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtNaziv);
    l->addWidget(Z_Grid);
    l->addLayout(dugmad);
    resize(420, 360);

    connect(txtNaziv, &QLineEdit::textChanged, this, [this] { txtNaziv_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdOdaberi, &QPushButton::clicked, this, [this] { cmdOdaberi_Click(); });
    connect(cmdOdustani, &QPushButton::clicked, this, &F_Komitenti_Izbor::reject);
    connect(Z_Grid, &QTableWidget::cellDoubleClicked, this, [this] { cmdOdaberi_Click(); });
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { Z_Grid_HeadClick(k); });
    txtNaziv->installEventFilter(this);
    // Comes last because it fills the grid made above.
    Form_Load();
}

F_Komitenti_Izbor::~F_Komitenti_Izbor() { modStandardneFunkcije::ZatvoriRs(rs_); }

void F_Komitenti_Izbor::Form_Load() {
    Kom_Id = 0;
    blnIzbor = false;
    komitent_.Izbor();
    rs_ = komitent_.rsLista;
    if (rs_.IsOpen()) rs_.setSort(QStringLiteral("Kom_Naziv"));
    prikazi();
}

void F_Komitenti_Izbor::prikazi() { firme::napuniGrid(Z_Grid, rs_, kKolone); }

void F_Komitenti_Izbor::txtNaziv_Change() {
    if (!rs_.IsOpen()) return;
    const QString t = txtNaziv->text();
    try {
        // Typing abc keeps the names with abc anywhere in them (LIKE '%abc%'); an empty box gives
        // a plain comparison instead. If the filter is refused, the grid keeps the rows it had.
        rs_.setFilter(t.isEmpty() ? QStringLiteral("Kom_NAZIV > '\r'")
                                  : QStringLiteral("Kom_NAZIV LIKE '%") + modFont::WinUUnicode(t) +
                                        QStringLiteral("%'"));
    } catch (const std::exception&) {
        return;
    }
    prikazi();
}

void F_Komitenti_Izbor::Z_Grid_HeadClick(int kolona) {
    if (!rs_.IsOpen() || kolona < 0 || kolona >= int(kKolone.size())) return;
    const QString polje = kKolone[kolona].polje;
    // The list starts ascending by name, so the first click gives DESC and the next one ascending
    // again.
    rs_.setSort(rs_.Sort().endsWith(QLatin1String("DESC")) ? polje
                                                           : polje + QStringLiteral(" DESC"));
    prikazi();
}

void F_Komitenti_Izbor::Command1_Click() {
    {
        // The inner block destroys the dialog before the list is read again, which happens whether
        // or not a firm was added.
        F_Komitenti_Det det(this);
        det.EditMod = 2;
        det.Kom_Id = 0;
        Modalno::PrikaziModalno(&det);
    }
    komitent_.Izbor();
    rs_ = komitent_.rsLista;
    prikazi();
}

void F_Komitenti_Izbor::cmdOdaberi_Click() {
    // Set before the checks: with no row to choose it stays true, but Kom_Id is not set and the
    // dialog stays open.
    blnIzbor = true;
    if (!rs_.IsOpen() || rs_.RecordCount() == 0 || !firme::naTekuci(Z_Grid, rs_)) return;
    Kom_Id = rs_.value(QStringLiteral("Kom_Id")).toInt();
    Kom_NAZIV = modStandardneFunkcije::DajTekstPolja(rs_.value(QStringLiteral("Kom_NAZIV")));
    accept();
}

// Cancel, Esc and the window's close button all end here, so a caller never sees a half-made
// choice.
void F_Komitenti_Izbor::reject() {
    blnIzbor = false;
    Kom_Id = 0;
    Kom_NAZIV.clear();
    QDialog::reject();
}

bool F_Komitenti_Izbor::eventFilter(QObject* o, QEvent* e) {
    if (o == txtNaziv && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // Moves the grid's row while the cursor stays in the text box; returning true keeps
            // the key from the box.
            firme::pomeriRed(Z_Grid, k == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void F_Komitenti_Izbor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

}  // namespace zorel

/*
 * Shows the user names in a grid with a search box above it and hands the chosen user back through
 * public fields. The rows are read once, when the dialog is built; typing and header clicks only
 * change the filter or sort of korisnik_.rsLista, and prikazi() then redraws the grid from it.
 * Choosing a row fills the fields and accepts, while cancelling clears them, so a Kor_Id of 0
 * means that nobody was chosen.
 */
#include "core/prijava/F_Korisnici_Izbor.h"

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
// The position in this list is also the grid's column number, which Z_Grid_HeadClick uses to find
// the field to sort by.
const std::vector<firme::KolonaGrida> kKolone = {{QStringLiteral("Kor_Korisnicko_Ime"), QStringLiteral("Naziv"), 260}};
}

F_Korisnici_Izbor::F_Korisnici_Izbor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Korisnici_Izbor"));
    setWindowTitle(QStringLiteral(" Izbor korisnika"));
    txtNaziv = new QLineEdit(this);
    txtNaziv->setObjectName(QStringLiteral("txtNaziv"));
    Z_Grid = firme::napraviGrid(kKolone, this);
    Z_Grid->horizontalHeader()->setStretchLastSection(true);
    cmdOdaberi = new QPushButton(QStringLiteral("Odaberi"), this);
    cmdOdaberi->setObjectName(QStringLiteral("cmdOdaberi"));
    cmdOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    cmdOdustani->setObjectName(QStringLiteral("cmdOdustani"));
    // A focused auto-default button would take Return as its own click. With this off, the key is
    // left to keyPressEvent, which chooses the current row.
    for (QPushButton* b : {cmdOdaberi, cmdOdustani}) b->setAutoDefault(false);

    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    dugmad->addWidget(cmdOdaberi);
    dugmad->addWidget(cmdOdustani);
    auto* l = new QVBoxLayout(this);
    l->addWidget(txtNaziv);
    l->addWidget(Z_Grid);
    l->addLayout(dugmad);
    resize(300, 320);

    connect(txtNaziv, &QLineEdit::textChanged, this, [this] { txtNaziv_Change(); });
    connect(cmdOdaberi, &QPushButton::clicked, this, [this] { cmdOdaberi_Click(); });
    connect(cmdOdustani, &QPushButton::clicked, this, &F_Korisnici_Izbor::reject);
    connect(Z_Grid, &QTableWidget::cellDoubleClicked, this, [this] { cmdOdaberi_Click(); });
    connect(Z_Grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int k) { Z_Grid_HeadClick(k); });
    txtNaziv->installEventFilter(this);
    // Must stay last: it fills the grid and sets the focus, so the widgets have to exist.
    Form_Load();
}

F_Korisnici_Izbor::~F_Korisnici_Izbor() = default;

void F_Korisnici_Izbor::Form_Load() {
    Kor_Id = 0;
    korisnik_.IzborKorisnika();
    prikazi();
    txtNaziv->setFocus();
}

void F_Korisnici_Izbor::prikazi() { firme::napuniGrid(Z_Grid, korisnik_.rsLista, kKolone); }

void F_Korisnici_Izbor::txtNaziv_Change() {
    RecordSet& rs = korisnik_.rsLista;
    if (!rs.IsOpen()) return;
    const QString t = txtNaziv->text();
    try {
        // An empty box sets a condition too instead of removing the filter. Other text matches
        // anywhere in the name.
        rs.setFilter(t.isEmpty() ? QStringLiteral("Kor_Korisnicko_Ime > '\r'")
                                 : QStringLiteral("Kor_Korisnicko_Ime LIKE '%") + modFont::WinUUnicode(t) +
                                       QStringLiteral("%'"));
    } catch (const std::exception&) {
        // A filter that cannot be applied leaves the grid as it was.
        return;
    }
    prikazi();
}

void F_Korisnici_Izbor::Z_Grid_HeadClick(int kolona) {
    RecordSet& rs = korisnik_.rsLista;
    if (!rs.IsOpen() || kolona < 0 || kolona >= int(kKolone.size())) return;
    const QString polje = kKolone[kolona].polje;
    // The first click on an unsorted list gives descending order, the second ascending, the third
    // descending again.
    rs.setSort(rs.Sort().endsWith(QLatin1String("DESC")) ? polje : polje + QStringLiteral(" DESC"));
    prikazi();
}

void F_Korisnici_Izbor::cmdOdaberi_Click() {
    RecordSet& rs = korisnik_.rsLista;
    // naTekuci must succeed before the values are read, because they come from the record set's
    // current row and not from the grid. With no rows left by the filter the dialog stays open.
    if (!rs.IsOpen() || rs.RecordCount() == 0 || !firme::naTekuci(Z_Grid, rs)) return;
    Kor_Id = rs.value(QStringLiteral("Kor_Id")).toInt();
    Kor_Korisnicko_Ime = modStandardneFunkcije::DajTekstPolja(rs.value(QStringLiteral("Kor_Korisnicko_Ime")));
    blnImaLozinku = modStandardneFunkcije::DajLogickoPolja(rs.value(QStringLiteral("Kor_Ima_Lozinku")));
    accept();
}

void F_Korisnici_Izbor::reject() {
    Kor_Id = 0;
    Kor_Korisnicko_Ime.clear();
    blnImaLozinku = false;
    QDialog::reject();
}

bool F_Korisnici_Izbor::eventFilter(QObject* o, QEvent* e) {
    if (o == txtNaziv && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            // The arrows move the grid's row while the focus stays in the search box; returning
            // true keeps the key from the box itself.
            firme::pomeriRed(Z_Grid, k == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void F_Korisnici_Izbor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdOdaberi_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc: reject()
}

}  // namespace zorel

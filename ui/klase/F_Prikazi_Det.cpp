/*
 * Edits the name, description and SQL text of one view and stores them through its own clsKlase.
 * Showing the form triggers the single load, which fills the fields unless a view is being added
 * and picks the buttons by EditMod, so the caller has to set EditMod and the ids beforehand.
 * Saving checks the name, then adds or changes by EditMod. The form is accepted only after a
 * successful write; on failure it stays open with the typed text.
 */
#include "ui/klase/F_Prikazi_Det.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/forma/modForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {
namespace {
const QString kNaslovPrikaziDet = QStringLiteral("Prikaz");

QPushButton* dugmePrikaziDet(const char* ime, const QString& tekst) {
    auto* b = new QPushButton(tekst);
    b->setObjectName(QLatin1String(ime));
    // Buttons in a QDialog are auto-default, so Enter in a text field would press one of them;
    // this turns that off.
    b->setAutoDefault(false);
    return b;
}
}  // namespace

F_Prikazi_Det::F_Prikazi_Det(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Prikazi_Det"));
    setWindowTitle(QStringLiteral(" Prikaz"));
    frmOsn = new QGroupBox;
    frmOsn->setObjectName(QStringLiteral("frmOsn"));
    txtNaziv = new QLineEdit;
    txtNaziv->setObjectName(QStringLiteral("txtNaziv"));
    // 150 here and 500 for the description match the parameter lengths in clsKlase::DodajPrikaz
    // and IzmeniPrikaz; change them together.
    txtNaziv->setMaxLength(150);
    txtOpis = new QLineEdit;
    txtOpis->setObjectName(QStringLiteral("txtOpis"));
    txtOpis->setMaxLength(500);
    txtSQL = new QPlainTextEdit;
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    auto* f = new QFormLayout(frmOsn);
    f->addRow(QStringLiteral("Naziv:"), txtNaziv);
    f->addRow(QStringLiteral("Opis:"), txtOpis);
    f->addRow(QStringLiteral("SQL:"), txtSQL);

    cmdSnimi = dugmePrikaziDet("cmdSnimi", QStringLiteral("Snimi"));
    cmdOdustani = dugmePrikaziDet("cmdOdustani", QStringLiteral("Odustani"));
    cmdIzlaz = dugmePrikaziDet("cmdIzlaz", QStringLiteral("Izlaz"));
    auto* dugmad = new QHBoxLayout;
    dugmad->addStretch();
    for (QPushButton* b : {cmdSnimi, cmdOdustani, cmdIzlaz}) dugmad->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(frmOsn);
    l->addLayout(dugmad);
    resize(520, 340);

    connect(cmdSnimi, &QPushButton::clicked, this, &F_Prikazi_Det::cmdSnimi_Click);
    connect(cmdOdustani, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QDialog::reject);
}

void F_Prikazi_Det::setVisible(bool visible) {
    // Showing the dialog in any of Qt's ways passes through setVisible, so the fields are filled
    // before the window appears.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void F_Prikazi_Det::Ucitaj() {
    if (ucitan_) return;
    // Set before the work, so a second show keeps what was typed instead of loading over it.
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    if (EditMod != 2) {
        klase_.VidiPrikaz(Pri_Id);
        RecordSet& rs = klase_.rsPrikaz;
        if (rs.IsOpen() && !rs.Eof()) {
            using modStandardneFunkcije::DajTekstPolja;
            // The name goes through UnicodeUWin here and WinUUnicode on saving, and the two must
            // stay paired. The description and SQL text are not converted.
            txtNaziv->setText(modFont::UnicodeUWin(
                DajTekstPolja(rs.value(QStringLiteral("Pri_NAZIV"))).trimmed()));
            txtOpis->setText(DajTekstPolja(rs.value(QStringLiteral("Pri_Opis"))).trimmed());
            txtSQL->setPlainText(DajTekstPolja(rs.value(QStringLiteral("Pri_SQL"))).trimmed());
        }
    }
    const bool pregled = EditMod == 0;
    // Disabling the group locks its three fields at once; viewing leaves just Izlaz, editing shows
    // Snimi and Odustani.
    frmOsn->setEnabled(!pregled);
    cmdSnimi->setVisible(!pregled);
    cmdOdustani->setVisible(!pregled);
    cmdIzlaz->setVisible(pregled);
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void F_Prikazi_Det::cmdSnimi_Click() {
    if (txtNaziv->text().trimmed().isEmpty())
        return modOpsti::PrikaziGresku(kNaslovPrikaziDet, QStringLiteral("Naziv niste uneli !"));
    // A view without a description is still saved.
    if (txtOpis->text().trimmed().isEmpty())
        modOpsti::PrikaziGresku(kNaslovPrikaziDet, QStringLiteral("Oznaku niste uneli !"));
    const QString naziv = modFont::WinUUnicode(txtNaziv->text());
    if (EditMod == 2) {
        const int id =
            klase_.DodajPrikaz(Kls_Id, Vp_Id, naziv, txtOpis->text(), txtSQL->toPlainText());
        // DodajPrikaz gives -1 when the procedure returned 0, which is told to the user here, and
        // 0 after an error.
        if (id == -1)
            return modOpsti::PrikaziGresku(kNaslovPrikaziDet, QStringLiteral("Greska pri unosu"));
        if (id <= 0) return;  // already reported
        // Set before closing, because the caller reads the new id once the modal call returns.
        Pri_Id = id;
        accept();
    } else if (EditMod == 1) {
        // The result is -1 for success and 0 for failure, so it can be tested as a truth value.
        if (!klase_.IzmeniPrikaz(Pri_Id, naziv, txtOpis->text(), txtSQL->toPlainText()))
            return modOpsti::PrikaziGresku(kNaslovPrikaziDet, QStringLiteral("Greska pri unosu"));
        accept();
    }
}

}  // namespace zorel

/*
 * Edits one PK row in a form whose amount fields are created in a loop over kIznosi. That order is
 * the link between the parts: position i in iznosi_ is the same column when the form is built,
 * filled and saved. Reading starts from a cleared form and overwrites it only when a row is found;
 * saving gathers the fields into one record and closes the dialog only on success.
 */
#include "ledger/knjige/Pre_PK_Det.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ledger/knjige/KolonePK.h"
#include "ui/forma/modRs.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zorel {
namespace {
using namespace modStandardneFunkcije;
const QString kIznosPrePKDet = QStringLiteral("##,##0.00");
QString iznosPrePKDet(double v) { return modRs::Formatiraj(v, kIznosPrePKDet); }
// Blank (or what is not a number) as 0.
double brojPrePKDet(const QLineEdit* e) {
    try {
        return e->text().trimmed().isEmpty() ? 0 : TekstUBroj(e->text().trimmed());
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

Pre_PK_Det::Pre_PK_Det(QWidget* parent)
    : Detalj(QStringLiteral("Pre_PK_Det"), QStringLiteral(" PK"), parent) {
    auto* tabovi = new QTabWidget;
    tabovi->setObjectName(QStringLiteral("SSTab1"));
    auto* prvi = new QWidget;
    auto* drugi = new QWidget;
    tabovi->addTab(prvi, QStringLiteral("Osnovni podaci"));
    tabovi->addTab(drugi, QStringLiteral(" Osnovni podaci 2"));
    auto* f1 = new QFormLayout(prvi);
    auto* f2 = new QFormLayout(drugi);
    txtPK1 = polje("txtPK1", 9);
    dtpPK2 = new QDateEdit;
    dtpPK2->setObjectName(QStringLiteral("dtpPK2"));
    dtpPK2->setCalendarPopup(true);
    dtpPK2->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    txtPK3 = polje("txtPK3", 300);
    f1->addRow(QStringLiteral("PK1"), txtPK1);
    f1->addRow(QStringLiteral("PK2"), dtpPK2);
    f1->addRow(QStringLiteral("PK3"), txtPK3);
    for (const char* k : knjigaPK::kIznosi) {
        const QString ime = QStringLiteral("PK") + QLatin1String(k);
        // The first seven amounts, 4a to 8, go on the first tab and the other fourteen on the
        // second. The size is tested before the field is added, so it equals the index of the
        // current one.
        QLineEdit* e = polje(("txt" + ime).toLatin1().constData(), 20);
        (iznosi_.size() < 6 + 1 ? f1 : f2)->addRow(ime, e);
        iznosi_.push_back(e);
    }
    auto* l = new QVBoxLayout(frmOsn);
    l->addWidget(tabovi);
    postaviTelo(frmOsn);
}

void Pre_PK_Det::ocisti() {
    txtPK1->clear();
    dtpPK2->setDate(Sat::danas());
    txtPK3->clear();
    for (QLineEdit* e : iznosi_) e->setText(iznosPrePKDet(0));
}

void Pre_PK_Det::Procitaj() {
    // Clearing comes first, so an add, a zero id or a row that is not found leaves today's date
    // and zero amounts instead of old values.
    ocisti();
    if (EditMod == 2 || PK_Id == 0) return;
    cls_.Pk_Vidi(PK_Id);
    RecordSet& r = cls_.rsJedno;
    if (!r.IsOpen() || r.RecordCount() == 0) return;
    r.MoveFirst();
    txtPK1->setText(DajTekstPolja(r.value(QStringLiteral("Pk_1"))));
    dtpPK2->setDate(DajDatumPolja(r.value(QStringLiteral("Pk_2"))).date());
    txtPK3->setText(DajTekstPolja(r.value(QStringLiteral("Pk_3"))));
    for (std::size_t i = 0; i < iznosi_.size(); ++i)
        iznosi_[i]->setText(iznosPrePKDet(
            DajBrojPolja(r.value(QStringLiteral("Pk_") + QLatin1String(knjigaPK::kIznosi[i])))));
}

void Pre_PK_Det::Snimi() {
    clsFin::RedPK red;
    try {
        // An empty or unreadable ordinal is saved as 0, as the amounts are, and does not stop the
        // save.
        red.pk1 = txtPK1->text().trimmed().isEmpty() ? 0 : TekstUCeoBroj(txtPK1->text().trimmed());
    } catch (const std::exception&) {
        red.pk1 = 0;
    }
    // The book keeps whole days, so the time is set to the start of the day.
    red.pk2 = dtpPK2->date().startOfDay();
    red.pk3 = txtPK3->text();
    for (std::size_t i = 0; i < iznosi_.size(); ++i) red.iznosi[i] = brojPrePKDet(iznosi_[i]);
    const auto greska = [] {
        modOpsti::PrikaziGresku(QStringLiteral("PK"), QStringLiteral("Greska pri unosu"));
    };
    // With EditMod 0 neither branch applies: nothing is saved and the dialog stays open.
    if (EditMod == 2) {
        const int id = cls_.PK_Dodaj(red);
        // Only -1 is reported here. Any other result that is not above 0 leaves the dialog open
        // without a message from this method, so the entry can be tried again.
        if (id == -1) return greska();
        if (id <= 0) return;
        // Set before closing, because the caller reads PK_Id once the modal call returns.
        PK_Id = id;
        accept();
    } else if (EditMod == 1) {
        if (!cls_.PK_Izmeni(PK_Id, red)) return greska();
        accept();
    }
}

}  // namespace zorel

/*
 * Fits a date picker into the declared dialog and takes over its reading and saving. The
 * constructor finds the two text boxes by object name and puts the picker in the grid cell of the
 * date's text box. Procitaj fills the fields with a proposal or with the stored row, and Snimi
 * checks the texts, builds a KamatnaStopa and hands it to ks_. The dialog closes only after a
 * successful save.
 */
#include "masterdata/valute/F_Kamatne_Stope_Det.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/valute/Sifarnici.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovKamatneStopeDet = QStringLiteral("Kamatna stopa");

}  // namespace

F_Kamatne_Stope_Det::F_Kamatne_Stope_Det(QWidget* parent)
    : F_Sifarnik_Det(valute::KamatneStope(), parent) {
    txtRbr_ = findChild<QLineEdit*>(QStringLiteral("txtRbr"));
    txtStopa_ = findChild<QLineEdit*>(QStringLiteral("txtStopa"));
    // The declared date row holds the picker instead of its text box.
    auto* g = qobject_cast<QGridLayout*>(frmOsn->layout());
    QLineEdit* txtDatum = findChild<QLineEdit*>(QStringLiteral("txtDatum"));
    // Used when the layout or the date box isn't found: row 1, column 1, one row high and two
    // columns wide. Otherwise getItemPosition overwrites all four.
    int red = 1, kol = 1, rs = 1, ks = 2;
    if (g && txtDatum) g->getItemPosition(g->indexOf(txtDatum), &red, &kol, &rs, &ks);
    if (txtDatum) {
        txtDatum->hide();
        // The box is hidden, not deleted, and loses its name, so a search for txtDatum no longer
        // finds it.
        txtDatum->setObjectName(QString());
    }
    dtpDatum_ = new QDateEdit(frmOsn);
    dtpDatum_->setObjectName(QStringLiteral("dtpDatum"));
    dtpDatum_->setCalendarPopup(true);
    dtpDatum_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    if (g) g->addWidget(dtpDatum_, red, kol, rs, ks);
}

void F_Kamatne_Stope_Det::Procitaj() {
    txtRbr_->clear();
    txtStopa_->clear();
    // Today is set before anything is read, so it stays when the row can't be read or its Ks_Datum
    // isn't a valid date.
    dtpDatum_->setDate(Sat::danas());
    if (EditMod == 2 || Id() == 0) {
        try {
            txtRbr_->setText(QString::number(DajSledeciBroj(
                QStringLiteral("Kamatne_Stope"), QStringLiteral("Ks_Red_Br"), {}, true)));
        } catch (const std::exception& e) {
            modOpsti::PrijaviGresku(e, QStringLiteral("F_Kamatne_Stope_Det"),
                                    QStringLiteral("Form_Load"));
        }
        return;
    }
    ks_.Vidi(Id());
    RecordSet& rs = ks_.rsJedno;
    if (!rs.IsOpen() || rs.Eof()) return;
    if (!rs.value(QStringLiteral("Ks_Red_Br")).isNull())
        txtRbr_->setText(QString::number(rs.value(QStringLiteral("Ks_Red_Br")).toInt()));
    const QDateTime d = DajDatumPolja(rs.value(QStringLiteral("Ks_Datum")));
    if (d.isValid()) dtpDatum_->setDate(d.date());
    txtStopa_->setText(DajBrojKaoTekstPolja(rs.value(QStringLiteral("Ks_Stopa"))).trimmed());
}

void F_Kamatne_Stope_Det::Snimi() {
    const QString rbr = txtRbr_->text().trimmed();
    const QString stopa = txtStopa_->text().trimmed();
    const auto greska = [](const char* t) {
        modOpsti::PrikaziGresku(kNaslovKamatneStopeDet, QLatin1String(t));
    };
    if (rbr.isEmpty()) return greska("Redni broj niste uneli !");
    if (!JeCeoBroj(rbr)) return greska("Redni broj ste neispravno uneli !");
    if (stopa.isEmpty()) return greska("Stopu niste uneli !");
    if (!JeBroj(stopa)) return greska("Stopu ste neispravno uneli !");
    // The checks run from empty to form to range, and the first failure ends the save. A rate of
    // "0" passes JeBroj and is refused here.
    if (TekstUBroj(stopa) <= 0) return greska("Stopu niste dobro uneli !");

    const KamatnaStopa k{0, TekstUCeoBroj(rbr), QDateTime(dtpDatum_->date(), QTime(0, 0)),
                         TekstUBroj(stopa)};
    if (EditMod == 2) {
        const int id = ks_.Dodaj(k);
        // The two failures differ: -1 needs a message from here, while 0 closes nothing and shows
        // nothing more.
        if (id == -1) return greska("Greska pri unosu");
        if (id == 0) return;
        postaviId(id);
    } else if (!ks_.Izmeni(Id(), k)) {
        return greska("Greska pri unosu");
    }
    accept();
}

}  // namespace zorel

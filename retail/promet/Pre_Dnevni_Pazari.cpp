/*
 * A window that charts one month's sales by day, for one location or for all. The boxes hold the
 * year and month, and the chosen location's id is kept in the "Tag" property of the location
 * label, which zlgId() reads back. The constructor fills these before it connects the signals,
 * Show() draws first, and each change ends in Nacrtaj(), which reads the controls afresh.
 */
#include "retail/promet/Pre_Dnevni_Pazari.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "retail/promet/GrafikoniPrometa.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/modForm.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {
namespace {
// The order matters: the position in this list plus one is the month number used for the query, so
// "Februar" at index 1 is month 2.
const char* const kMeseciDnevnihPazara[] = {"Januar",    "Februar", "Mart",     "April",
                                            "Maj",       "Juni",    "Juli",     "August",
                                            "Septembar", "Oktobar", "Novembar", "Decembar"};
}  // namespace

Pre_Dnevni_Pazari::Pre_Dnevni_Pazari(QWidget* parent) : QWidget(parent) {
    setObjectName(s("Pre_Dnevni_Pazari"));
    setWindowTitle(s(" Promet po danima"));
    cmbGodina = new QComboBox;
    cmbGodina->setObjectName(s("cmbGodina"));
    cmbMesec = new QComboBox;
    cmbMesec->setObjectName(s("cmbMesec"));
    lblLag = new QLabel;
    lblLag->setObjectName(s("lblLag"));
    cmdZlg = new QPushButton(s("..."));
    cmdZlg->setObjectName(s("cmdZlg"));
    cmdIzlaz = new QPushButton(s("Izlaz"));
    cmdIzlaz->setObjectName(s("cmdIzlaz"));
    Cart = new QChartView(new QChart);
    Cart->setObjectName(s("Cart"));
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(s("Godina:")));
    red->addWidget(cmbGodina);
    red->addWidget(new QLabel(s("Mesec:")));
    red->addWidget(cmbMesec);
    red->addWidget(new QLabel(s("Lager:")));
    red->addWidget(lblLag, 1);
    red->addWidget(cmdZlg);
    red->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addLayout(red);
    l->addWidget(Cart, 1);

    const QDate danas = Sat::danas();
    for (const char* m : kMeseciDnevnihPazara) cmbMesec->addItem(QLatin1String(m));
    // Offers four years, the current one last: in 2024 these are 2021 to 2024, and the last index
    // is then selected.
    for (int g = danas.year() - 3; g <= danas.year(); ++g) cmbGodina->addItem(QString::number(g));
    cmbGodina->setCurrentIndex(cmbGodina->count() - 1);
    cmbMesec->setCurrentIndex(danas.month() - 1);
    // On a register with its own location the id is found from the location's ordinal number, and
    // both the name and the id are put on the label.
    if (const int rb = sesija().lngZlgRedBr; rb > 0) {
        clsZLG zlg;
        const int id = zlg.NadjiZlgIdPoRednomBroju(rb, false, 0);
        if (id > 0 && zlg.PostaviSvojstva(id)) {
            lblLag->setText(zlg.strNaziv);
            lblLag->setProperty("Tag", id);
        }
        cmdZlg->hide();
    }
    // Connected only now, because adding the first item to an empty box changes its current index
    // and would start a query on half-filled controls.
    connect(cmbGodina, &QComboBox::currentIndexChanged, this, [this] { Nacrtaj(); });
    connect(cmbMesec, &QComboBox::currentIndexChanged, this, [this] { Nacrtaj(); });
    connect(cmdZlg, &QPushButton::clicked, this, &Pre_Dnevni_Pazari::cmdZlg_Click);
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);
}

void Pre_Dnevni_Pazari::Show() {
    modForm::PodesiIzgled(this, true);
    Nacrtaj();
    show();
}

// A label that never got a tag gives an invalid variant, which reads as 0: no location, so
// PoDanima adds no location condition.
int Pre_Dnevni_Pazari::zlgId() const { return lblLag->property("Tag").toInt(); }

void Pre_Dnevni_Pazari::cmdZlg_Click() {
    // The button works as a toggle: going from one location to another takes two clicks, the first
    // to clear and the second to choose.
    if (zlgId() > 0) {
        lblLag->clear();
        lblLag->setProperty("Tag", 0);
    } else {
        F_Zlg_Izbor izbor(this);
        Modalno::PrikaziModalno(&izbor);
        if (izbor.blnIzbor && izbor.Zlg_Id > 0) {
            lblLag->setText(izbor.Zlg_Naziv);
            lblLag->setProperty("Tag", izbor.Zlg_Id);
        }
    }
    // Setting the label's property triggers none of the connected signals, so the chart is redrawn
    // explicitly, also after a cancelled choice.
    Nacrtaj();
}

void Pre_Dnevni_Pazari::Nacrtaj() {
    GrafikoniPrometa::Nacrtaj(Cart,
                              GrafikoniPrometa::PoDanima(cmbGodina->currentText().toInt(),
                                                         cmbMesec->currentIndex() + 1, zlgId()));
}

}  // namespace zorel

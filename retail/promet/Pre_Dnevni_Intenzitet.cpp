/*
 * A window with two date fields over a chart of sales by hour. The constructor builds the controls
 * and sets the dates, Show() draws for the first time, and each later date change runs the query
 * again through Nacrtaj(). No data is kept between redraws: the period is read from the fields
 * each time.
 */
#include "retail/promet/Pre_Dnevni_Intenzitet.h"

#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "retail/promet/GrafikoniPrometa.h"
#include "ui/DatumPolje.h"
#include "ui/forma/modForm.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorel {

Pre_Dnevni_Intenzitet::Pre_Dnevni_Intenzitet(QWidget* parent) : QWidget(parent) {
    setObjectName(s("Pre_Dnevni_Intenzitet"));
    setWindowTitle(s(" Intenzitet prometa"));
    const QDate nula = modStandardneFunkcije::NultiDan();
    dtpOd = new DatumPolje(s("dtpOd"), nula);
    dtpDo = new DatumPolje(s("dtpDo"), nula);
    cmdIzlaz = new QPushButton(s("Izlaz"));
    cmdIzlaz->setObjectName(s("cmdIzlaz"));
    Cart = new QChartView(new QChart);
    Cart->setObjectName(s("Cart"));
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(s("Od:")));
    red->addWidget(dtpOd);
    red->addWidget(new QLabel(s("Do:")));
    red->addWidget(dtpDo);
    red->addStretch();
    red->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(this);
    l->addLayout(red);
    l->addWidget(Cart, 1);
    // The dates are set before the signals are connected below, so construction runs no query.
    const QDateTime juce = Sat::danas().addDays(-1).startOfDay();
    dtpOd->postavi(juce);
    dtpDo->postavi(juce);
    connect(dtpOd, &QDateEdit::dateChanged, this, [this] { Nacrtaj(); });
    connect(dtpDo, &QDateEdit::dateChanged, this, [this] { Nacrtaj(); });
    connect(cmdIzlaz, &QPushButton::clicked, this, &QWidget::close);
}

void Pre_Dnevni_Intenzitet::Show() {
    modForm::PodesiIzgled(this, true);
    Nacrtaj();
    show();
}

void Pre_Dnevni_Intenzitet::Nacrtaj() {
    // Each date is passed on as it stands: if one is invalid, PoSatima leaves that side of the
    // period open.
    GrafikoniPrometa::Nacrtaj(
        Cart, GrafikoniPrometa::PoSatima(dtpOd->vrednost().date(), dtpDo->vrednost().date()));
}

}  // namespace zorel

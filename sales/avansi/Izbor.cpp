#include "sales/avansi/Izbor.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/modFont.h"
#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zorel::avansi {

std::unique_ptr<QObject> PrikaziIzbor(const char* ime,
                                      const std::function<void(QObject*)>& pripremi) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return f;
    }
    if (pripremi) pripremi(f.get());
    Modalno::PrikaziModalno(f.get());
    return f;
}

QRadioButton* opcija(const char* ime, const char* tekst) {
    auto* o = new QRadioButton(QString::fromUtf8(tekst));
    o->setObjectName(QLatin1String(ime));
    return o;
}

QGroupBox* okvir(const char* ime, std::initializer_list<QRadioButton*> opcije) {
    auto* g = new QGroupBox;
    g->setObjectName(QLatin1String(ime));
    auto* l = new QHBoxLayout(g);
    auto* grupa = new QButtonGroup(g);
    for (QRadioButton* o : opcije) {
        l->addWidget(o);
        grupa->addButton(o);
    }
    return g;
}

void IzaberiIliObrisi(QLabel* l, const char* forma, const char* id, const char* naziv, bool uWin) {
    if (PoljaSelekcije::idIz(l) != 0) return PoljaSelekcije::postavi(l, 0, QString());
    const auto f = PrikaziIzbor(forma);
    if (!f || f->property(id).toInt() <= 0) return;
    const QString n = f->property(naziv).toString();
    PoljaSelekcije::postavi(l, f->property(id).toInt(), uWin ? modFont::UnicodeUWin(n) : n);
}

QPushButton* RasporedSelekcije(QDialog* d, QWidget* okvir) {
    auto* dugmad = new QHBoxLayout;
    auto* cmdSelektuj = PoljaSelekcije::dugme("cmdSelektuj", QStringLiteral("Selektuj"));
    auto* cmdIzlaz = PoljaSelekcije::dugme("cmdIzlaz", QStringLiteral("Izađi"));
    dugmad->addStretch();
    dugmad->addWidget(cmdSelektuj);
    dugmad->addWidget(cmdIzlaz);
    auto* l = new QVBoxLayout(d);
    l->addWidget(okvir);
    l->addLayout(dugmad);
    QObject::connect(cmdIzlaz, &QPushButton::clicked, d, &QDialog::reject);
    return cmdSelektuj;
}

QDateTime datum(const DatumPolje* d) { return d->jePrazan() ? QDateTime() : d->vrednost(); }

}  // namespace zorel::avansi

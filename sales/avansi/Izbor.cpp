#include "sales/avansi/Izbor.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "ui/DatumPolje.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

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

QDateTime datum(const DatumPolje* d) { return d->jePrazan() ? QDateTime() : d->vrednost(); }

}  // namespace zorel::avansi

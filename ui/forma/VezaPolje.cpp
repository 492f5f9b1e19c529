/*
 * Shows a chosen record's name beside a button that opens a modal chooser. The id lives only in
 * the label's property, as text; id() parses it from there and postavi() is the one place that
 * writes it after construction, together with the name, so the two change as a pair. A choice runs
 * from the button through izaberiSa(), which makes the chooser, fills its inputs, shows it and
 * passes its result to postavi().
 */
#include "ui/forma/VezaPolje.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/forma/NatpisVeze.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace zorel {
namespace {
const char* const kTagVezaPolje = "Tag";
}

VezaPolje::VezaPolje(const char* natpis, const char* dugme, Izbor izbor, QWidget* parent)
    : QWidget(parent), izbor_(std::move(izbor)) {
    natpis_ = new NatpisVeze;
    natpis_->setObjectName(QLatin1String(natpis));
    natpis_->setFrameShape(QFrame::StyledPanel);
    natpis_->setProperty(kTagVezaPolje, QString());
    dugme_ = new QPushButton(QStringLiteral("..."));
    dugme_->setObjectName(QLatin1String(dugme));
    // In a dialog an auto-default button could be pressed by Enter; this one must be clicked.
    dugme_->setAutoDefault(false);
    dugme_->setFixedWidth(30);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(natpis_, 1);
    l->addWidget(dugme_);
}

// Handlers add up: a second call leaves the first connected, and one click then runs both.
void VezaPolje::naKlik(QObject* primalac, std::function<void()> klik) {
    connect(dugme_, &QPushButton::clicked, primalac, std::move(klik));
}

void VezaPolje::naKlik(Radnja r) {
    naKlik(this, [this, r] { r == Radnja::Izaberi ? void(izaberi()) : izaberiIliObrisi(); });
}

int VezaPolje::id() const {
    bool ok = false;
    const int id = natpis_->property(kTagVezaPolje).toString().trimmed().toInt(&ok);
    return ok ? id : 0;
}

void VezaPolje::postavi(const QVariant& id, const QString& naziv) {
    // Null and invalid ids become 0 before the test below, so they clear both the id and the name,
    // whatever `naziv` holds.
    const qlonglong broj =
        id.isValid() && !id.isNull() ? qlonglong(modStandardneFunkcije::DajBrojPolja0(id)) : 0;
    natpis_->setProperty(kTagVezaPolje, broj > 0 ? QString::number(broj) : QString());
    natpis_->setText(broj > 0 ? naziv : QString());
}

void VezaPolje::obrisi() { postavi(QVariant(), QString()); }

bool VezaPolje::izaberi(const char* ulaz, int vrednostUlaza) {
    return izaberiSa([ulaz, vrednostUlaza](QObject* f) {
        if (ulaz) f->setProperty(ulaz, vrednostUlaza);
    });
}

// The fixed inputs go in first, so `pripremi` may replace them. The chooser is destroyed on
// return, so its results are read before that. A result of 0 or below returns false and leaves the
// field's earlier value in place.
bool VezaPolje::izaberiSa(const std::function<void(QObject*)>& pripremi) {
    // An open form of that name is someone else's: it is not borrowed as a chooser.
    std::unique_ptr<QObject> f(
        modMetod::OtvorenaForma(izbor_.forma) ? nullptr : modMetod::NapraviFormu(izbor_.forma));
    if (!f) {
        modMetod::MeniNijeDefinisan();
        return false;
    }
    for (auto it = izbor_.ulazi.cbegin(); it != izbor_.ulazi.cend(); ++it)
        f->setProperty(it.key().toLatin1().constData(), it.value());
    if (pripremi) pripremi(f.get());
    Modalno::PrikaziModalno(f.get());
    const int izabran = f->property(izbor_.id.constData()).toInt();
    if (izabran <= 0) return false;
    QVariant naziv;
    if (izbor_.nazivIzReda)
        QMetaObject::invokeMethod(f.get(), "PoljeIzabranog", Q_RETURN_ARG(QVariant, naziv),
                                  Q_ARG(QString, QString::fromLatin1(izbor_.naziv)));
    else
        naziv = f->property(izbor_.naziv.constData());
    postavi(izabran, zaPrikaz(naziv.toString()));
    return true;
}

QString VezaPolje::zaPrikaz(const QString& naziv) const {
    return izbor_.pretvoriNaziv ? modFont::UnicodeUWin(naziv) : naziv;
}

void VezaPolje::izaberiIliObrisi() {
    if (id() != 0) return obrisi();
    izaberi();
}

}  // namespace zorel

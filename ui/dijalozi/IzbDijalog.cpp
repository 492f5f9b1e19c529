/*
 * Runs the opening of a derived dialog once and in a fixed order, triggered by setVisible before
 * the window appears.
 */
#include "ui/dijalozi/IzbDijalog.h"

#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/forma/modForm.h"

#include <QPushButton>

namespace zorel {

IzbDijalog::IzbDijalog(const QString& ime, const QString& naslov, QWidget* parent)
    : QDialog(parent) {
    setObjectName(ime);
    setWindowTitle(modFont::ZaPrikaz(naslov));
    setModal(true);
}

void IzbDijalog::Ucitaj() {
    if (ucitan_) return;
    ucitan_ = true;
    modForm::PodesiIzgled(this, true);
    // pripremi is pure virtual, so it cannot be run from this constructor; by the first show the
    // derived dialog's widgets exist.
    pripremi();
    if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
}

void IzbDijalog::setVisible(bool visible) {
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

QPushButton* IzbDijalog::dugme(const QString& ime, const QString& tekst) {
    auto* b = new QPushButton(modFont::ZaPrikaz(tekst), this);
    b->setObjectName(ime);
    // Keeps Enter in a field from pressing whichever button comes first.
    b->setAutoDefault(false);
    return b;
}

}  // namespace zorel

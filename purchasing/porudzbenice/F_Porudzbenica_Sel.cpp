/*
 * Builds the selection dialog from a table of field descriptions, then adds two time-of-day boxes
 * that the description does not cover. The base constructor creates the described controls first,
 * so the constructor body can look them up by caption or name. uKontrole carries the public
 * members into the controls and izKontrola carries them back, with an invalid date or time and an
 * id of 0 standing for "no bound" on the way in.
 */
#include "purchasing/porudzbenice/F_Porudzbenica_Sel.h"

#include "data/modFont.h"
#include "ui/forma/RedoviForme.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTimeEdit>

namespace zorel {
namespace {

// The position is also the Index that lblDet() searches for. The description and the constructor's
// matching both read the captions from here, so the two stay in step.
const char* const kNatpisiSel[] = {"Roba:", "Kupac:"};

OpisSelekcije opisPorudzbenicaSel() {
    PoljeSelekcije period = periodSelekcije(true);
    period.natpis = QStringLiteral("Od     datum:");
    period.natpis2 = QStringLiteral("Do     datum:");
    OpisSelekcije o = kratkaSelekcija(
        "F_Porudzbenica_Sel",
        {period,
         vezaSelekcije("lblPL", "cmdPL", QLatin1String(kNatpisiSel[1]),
                       {QStringLiteral("F_PL_Izbor"), "Pl_Id", "Pl_Naziv", false}),
         vezaSelekcije("lblRoba", "cmdRoba", QLatin1String(kNatpisiSel[0]),
                       {QStringLiteral("F_Roba_Izbor"), "Rob_Id", "Rob_NAZIV", false}),
         {VrstaSelekcije::Potvrda, "chkPrikazatiAdrese", nullptr,
          QStringLiteral("Prikazati adrese i telefone kupaca:")}});
    o.okvir = "Frame1";
    o.okvirDugmadi = "Frame2";
    return o;
}

// An empty time box: its lowest value, shown blank.
QTimeEdit* vreme(const char* ime) {
    auto* t = new QTimeEdit;
    t->setObjectName(QLatin1String(ime));
    t->setDisplayFormat(QStringLiteral("HH:mm"));
    t->setMinimumTime(QTime(0, 0));
    t->setSpecialValueText(QStringLiteral(" "));
    return t;
}

// The lowest time doubles as "not set", so 00:00 reads back as an invalid time. Seconds are
// dropped: 14:35:20 gives 14:35:00.
QTime izVremena(const QTimeEdit* t) {
    return t->time() == t->minimumTime() ? QTime() : QTime(t->time().hour(), t->time().minute());
}

QDateTime bezVremena(const QDateTime& d) {
    return d.isValid() ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
}

}  // namespace

F_Porudzbenica_Sel::F_Porudzbenica_Sel(QWidget* parent)
    : OkvirSelekcije(opisPorudzbenicaSel(), parent) {
    // The captions of the article and the partner, as the callers name them.
    for (QLabel* l : findChildren<QLabel*>())
        for (int i = 0; i < 2; ++i)
            if (l->text() == QLatin1String(kNatpisiSel[i])) {
                // Both captions get the same object name, so the Index property is what tells them
                // apart.
                l->setObjectName(QStringLiteral("lblDet"));
                l->setProperty("Index", i);
            } else if (l->text() == QLatin1String("Prikazati adrese i telefone kupaca:")) {
                l->setObjectName(QStringLiteral("lblPrikazatiAdrese"));
            }
    dtpVremeOd = vreme("dtpVremeOd");
    dtpVremeDo = vreme("dtpVremeDo");
    auto* redovi = new QWidget;
    RedoviForme r(redovi);
    r.red(QStringLiteral("vreme:"), dtpVremeOd);
    r.red(QStringLiteral("vreme:"), dtpVremeDo);
    r.zavrsi();
    if (auto* okvir = findChild<QGroupBox*>(QStringLiteral("Frame1")); okvir && okvir->layout())
        okvir->layout()->addWidget(redovi);
}

QLabel* F_Porudzbenica_Sel::lblDet(int i) const {
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("lblDet")))
        if (l->property("Index").toInt() == i) return l;
    return nullptr;
}

// Only visibility changes; the check box keeps the state uKontrole gave it.
void F_Porudzbenica_Sel::SakrijAdrese() {
    findChild<QCheckBox*>(QStringLiteral("chkPrikazatiAdrese"))->hide();
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblPrikazatiAdrese"))) l->hide();
}

void F_Porudzbenica_Sel::uKontrole() {
    postaviDatume("dtpOd", dtOd, dtDo);
    postaviVezu("lblPL", lngPlId > 0 ? QVariant(lngPlId) : QVariant(), strPL);
    postaviVezu("lblRoba", lngRobId > 0 ? QVariant(lngRobId) : QVariant(), strRob);
    postaviPotvrdu("chkPrikazatiAdrese", blnPrikazatiAdrese);
    // The lowest time is shown blank, which makes this the inverse of izVremena.
    dtpVremeOd->setTime(dtVremeOd.isValid() ? dtVremeOd : dtpVremeOd->minimumTime());
    dtpVremeDo->setTime(dtVremeDo.isValid() ? dtVremeDo : dtpVremeDo->minimumTime());
    // Cleared on every fill, so a true left by an earlier run is not taken for a new confirmation.
    blnSelektovati = false;
}

void F_Porudzbenica_Sel::izKontrola(const RezultatSelekcije& r) {
    // Both ends of the period are held under the name of its first box.
    const RezultatSelekcije::Raspon d = r.datumi("dtpOd");
    dtOd = bezVremena(d.od);
    dtDo = bezVremena(d.do_);
    lngPlId = r.id("lblPL");
    strPL = r.naziv("lblPL");
    lngRobId = r.id("lblRoba");
    strRob = r.naziv("lblRoba");
    // The time boxes are outside the description, so they are read directly and not from r.
    dtVremeOd = izVremena(dtpVremeOd);
    dtVremeDo = izVremena(dtpVremeDo);
    blnPrikazatiAdrese = r.potvrda("chkPrikazatiAdrese");
}

}  // namespace zorel

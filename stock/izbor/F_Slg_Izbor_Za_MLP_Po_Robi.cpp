/*
 * Finds the location from which the till sells one article, asking the user only when the stock
 * query cannot settle it. IzaberiLagerZaKasu is the entry: it creates the form by name, passes
 * lngRobId and reads lngZlgId back as properties. Lista uses lngRobId, so it must be set before
 * the form is shown. Uzmi and Ponisti write the answer.
 */
#include "stock/izbor/F_Slg_Izbor_Za_MLP_Po_Robi.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"

#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace zorel {

F_Slg_Izbor_Za_MLP_Po_Robi::F_Slg_Izbor_Za_MLP_Po_Robi(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Slg_Izbor_Za_MLP_Po_Robi"),
                  .naslov = QStringLiteral(" Izbor lagera robe"),
                  .kolone = {{QStringLiteral("Zlg_Naziv"), QStringLiteral("Lager"), 3000},
                             {QStringLiteral("Stanje"), QStringLiteral("Koli~ina"), 1200},
                             {QStringLiteral("Slg_Pros_Cen"), QStringLiteral("Pros. cena"), 1200},
                             {QStringLiteral("Slg_Prod_Cen"), QStringLiteral("Prod. cena"), 1200}},
                  .poljePretrage = QStringLiteral("Zlg_Naziv"),
                  .imePretrage = QStringLiteral("txtLager")},
                 parent) {
    lblNaziv = new QLabel(QStringLiteral("Roba: "), this);
    lblNaziv->setObjectName(QStringLiteral("lblNaziv"));
    // Index 0 puts the article's name above everything the base class has laid out.
    if (auto* l = qobject_cast<QVBoxLayout*>(layout())) l->insertWidget(0, lblNaziv);
}

RecordSet F_Slg_Izbor_Za_MLP_Po_Robi::Lista() {
    clsRoba roba;
    roba.PostaviSvojstvaZaMaloprodaju(lngRobId);
    // Replaces the initial text: an article "Sveska" with the unit "kom" is passed on as "Sveska
    // (kom)".
    lblNaziv->setText(modFont::ZaPrikaz(roba.strNaziv + QStringLiteral(" (") + roba.strJmOznaka +
                                        QLatin1Char(')')));
    slg_.NapuniListuLageraPoRobiZaMaloprodaju(lngRobId);
    return slg_.rsIzbor;
}

void F_Slg_Izbor_Za_MLP_Po_Robi::Uzmi(RecordSet& red) {
    using namespace modStandardneFunkcije;
    lngZlgId = red.value(QStringLiteral("Zlg_Id")).toInt();
    strLager = DajTekstPolja(red.value(QStringLiteral("Zlg_Naziv")));
    dblProsCen = DajBrojPolja(red.value(QStringLiteral("Slg_Pros_Cen")));
    dblProdCen = DajBrojPolja(red.value(QStringLiteral("Slg_Prod_Cen")));
}

// Clearing lngZlgId is what lets IzaberiLagerZaKasu recognise a cancel.
void F_Slg_Izbor_Za_MLP_Po_Robi::Ponisti() {
    lngZlgId = 0;
    strLager.clear();
    dblProsCen = dblProdCen = 0;
}

int F_Slg_Izbor_Za_MLP_Po_Robi::IzaberiLagerZaKasu(int robId) {
    const int jedan = clsSLG().LagerRobeZaKasu(robId);
    // Any result other than 0 is final, including -1 for no location; 0 means that the user has to
    // choose.
    if (jedan != 0) return jedan;
    // Several: the user picks one through the location chooser of the article.
    const QString ime = QStringLiteral("F_Slg_Izbor_Za_MLP_Po_Robi");
    // Asked before NapraviFormu, because afterwards a form made here could not be told from one
    // that was already open.
    const bool otvorena = modMetod::OtvorenaForma(ime) != nullptr;
    QObject* f = modMetod::NapraviFormu(ime);
    if (!f) return -1;
    // Only a form made here is deleted on return; one that was open before stays with its owner.
    // Its result is read while it still exists.
    const std::unique_ptr<QObject> vlasnik(otvorena ? nullptr : f);
    f->setProperty("lngRobId", robId);
    Modalno::PrikaziModalno(f);
    const int zlgId = f->property("lngZlgId").toInt();
    // A cancelled choice leaves 0, which becomes -1, so callers see a valid location or -1.
    return zlgId >= 1 ? zlgId : -1;
}

}  // namespace zorel

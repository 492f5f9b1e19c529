/*
 * Builds a dialog of nine labels and fills them once, when it is first made visible. setVisible()
 * calls Ucitaj(), which lets the subclass set its look and then its lines; the subclass composes
 * the texts from Broj() and Suma(), and both go through figura(), which builds and runs one
 * SELECT. The record set is a shared member, so a figure has to be read out and closed before the
 * next one is asked for; figura() does both before it returns.
 */
#include "reports/pregledi/PanelPregleda.h"

#include "core/IzgledForme.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "ui/forma/modRs.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zorel {

namespace msf = modStandardneFunkcije;

PanelPregleda::PanelPregleda(const QString& ime, const QString& naslov, QWidget* parent)
    : QDialog(parent) {
    setObjectName(ime);
    setWindowTitle(naslov);
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < kBrojLinija; ++i) {
        auto* lbl = new QLabel(this);
        lbl->setObjectName(QStringLiteral("lbl"));
        lbl->setProperty("Index", i);
        lbl->setTextFormat(Qt::PlainText);
        lbl_[i] = lbl;
        l->addWidget(lbl);
    }
    l->addStretch();
    resize(560, 300);
}

void PanelPregleda::Show() { Modalno::PrikaziModalno(this); }

void PanelPregleda::Ucitaj() {
    if (ucitan_) return;
    // Set before the work, so a load that ends in a Greska is not tried again at the next show;
    // lines not reached by then stay blank.
    ucitan_ = true;
    PreLinija();
    try {
        PopuniLinije();
    } catch (const Greska& g) {
        modOpsti::PrijaviGresku(g, objectName(), QStringLiteral("Form_Load"));
    }
    // Closes the set that a Greska thrown inside figura() may have left open.
    msf::ZatvoriRs(rs_);
    if (!sesija().blnOdustao) IzgledForme::PodesiFormu(this);
}

void PanelPregleda::setVisible(bool visible) {
    // Loading comes before the base call, so the labels have their text when the window appears.
    if (visible) Ucitaj();
    QDialog::setVisible(visible);
}

void PanelPregleda::done(int r) {
    msf::ZatvoriRs(rs_);
    QDialog::done(r);
}

// Precondition: indeks is 0 to kBrojLinija - 1, that is 0 to 8.
void PanelPregleda::PostaviLiniju(int indeks, const QString& tekst) {
    lbl_[indeks]->setText(modFont::ZaPrikaz(tekst));
}

QVariant PanelPregleda::figura(const QString& izraz, const Izvor& izvor, const QString& uslov,
                               const QString& datum, const QVariant& bezTabele) {
    const QSqlDatabase db = modBaza::cnBaza();
    // A table of a subsystem that is not installed reads as an empty one.
    for (const QString& t : izvor.tabele)
        if (Sql::kolone(db, t).isEmpty()) return bezTabele;

    QString sql =
        QStringLiteral("SELECT ") + izraz + QStringLiteral(" AS Broj FROM ") + izvor.tekst;
    QStringList uslovi;
    Sql::Vezivanja v;
    if (!uslov.isEmpty()) uslovi << uslov;
    // The firm is bound just when the condition names it, so the statement's placeholders and its
    // bindings stay in step.
    if (uslov.contains(QLatin1String(":KomId")))
        v.push_back({QStringLiteral("KomId"), sesija().lngKomId});
    if (!datum.isEmpty()) {
        // With the condition "Kom_Id = :KomId" and a date column, the text ends in WHERE, that
        // condition, AND, the year of the column = :Godina; with neither there is no WHERE at all.
        uslovi << Dijalekt::godina(Dijalekt::motor(db), datum) + QStringLiteral(" = :Godina");
        v.push_back({QStringLiteral("Godina"), Sat::danas().year()});
    }
    if (!uslovi.isEmpty()) sql += QStringLiteral(" WHERE ") + uslovi.join(QStringLiteral(" AND "));

    rs_ = Sql::upit(db, sql, v);
    const QVariant broj = rs_.Eof() ? QVariant() : rs_.Fields(QStringLiteral("Broj")).Value();
    msf::ZatvoriRs(rs_);
    return broj;
}

QString PanelPregleda::Broj(const Izvor& izvor, const QString& uslov, const QString& datum) {
    return msf::DajTekstPolja(figura(QStringLiteral("COUNT(*)"), izvor, uslov, datum, 0));
}

QString PanelPregleda::Suma(const QString& kolona, const Izvor& izvor, const QString& uslov,
                            const QString& datum) {
    const QVariant s =
        figura(QStringLiteral("SUM(") + kolona + u')', izvor, uslov, datum, QVariant());
    // No rows, or a table of a subsystem not installed: the sum is 0, never a blank.
    return modRs::Formatiraj(s.isNull() ? 0.0 : msf::DajBrojPolja(s), QStringLiteral("##,##0.00"));
}

}  // namespace zorel

/*
 * Adds a selection by organisational unit and degree to the workplace code list, and prints that
 * selection's labels with it. The action and the row command both lead to Selekcija, which runs
 * the modal form, keeps its result in `selekcija` and reloads through Ucitaj. Lista and Labele
 * read that same member, so the rows and the labels agree.
 */
#include "payroll/zaposleni/F_Radna_Mesta_List.h"

#include "core/Modalno.h"
#include "data/modFont.h"
#include "payroll/zaposleni/Sifarnici.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>

namespace zorel {

F_Radna_Mesta_List::F_Radna_Mesta_List(QWidget* parent)
    : F_Sifarnik_Lista(payroll::kRadnaMesta, parent) {
    // The selection narrows the list as the filter does: no right of its own.
    if (auto* a = findChild<QAction*>(QStringLiteral("Selekcija"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, QStringLiteral("Selekcija"), [this] { Selekcija(); });
        });
    }
    postaviKomandeStavki({.selekcija = [this] { Selekcija(); }});
}

void F_Radna_Mesta_List::Selekcija() {
    F_Radna_Mesta_Sel sel(this);
    // The form starts from the current selection, so changing one criterion keeps the other.
    sel.selekcija = selekcija;
    Modalno::PrikaziModalno(&sel);
    // Leaving without confirming keeps the old selection and skips the reload.
    if (!sel.blnSelektovati) return;
    selekcija = sel.selekcija;
    Ucitaj();
}

// The declared list without the workplaces of other units and degrees.
RecordSet F_Radna_Mesta_List::Lista() {
    RecordSet rs = F_Sifarnik_Lista::Lista();
    const int ojId = selekcija.lngOjId, sssId = selekcija.lngSssId;
    if (ojId <= 0 && sssId <= 0) return rs;
    const auto drugi = [&rs](const char* polje, int id) {
        // An id of 0 or less excludes nothing. With unit 3 chosen, a row of unit 5 goes, as does
        // one without a unit, which reads as 0.
        return id > 0 && rs.value(QLatin1String(polje)).toInt() != id;
    };
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (drugi("Oj_Id", ojId) || drugi("Sss_Id", sssId)) rs.Delete();
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_Radna_Mesta_List::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto red = [&](const char* labela, const QString& tekst) {
        rs.AddNew();
        rs.setValue(QStringLiteral("Rbr"), ++rbr);
        rs.setValue(QStringLiteral("Labela"), QLatin1String(labela));
        rs.setValue(QStringLiteral("Tekst"), modFont::WinUYu(tekst));
        rs.Update();
    };
    // An unset criterion adds no line, and Rbr counts only the lines added.
    if (selekcija.lngOjId >= 1) red("Organizaciona jedinica:", selekcija.strOj);
    if (selekcija.lngSssId >= 1) red("Stepen SS:", selekcija.strSSS);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Radna_Mesta_List::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F9) {
        Komanda(QStringLiteral("Stampa"));
        return e->accept();
    }
    F_Sifarnik_Lista::keyPressEvent(e);
}

}  // namespace zorel

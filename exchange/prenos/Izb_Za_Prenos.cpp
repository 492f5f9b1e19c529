/*
 * Shows the document kinds in a grid, lets the user flip their flags on a private copy and carries
 * the flags back to the caller's rows only on confirmation. postavi must run before the form is
 * shown, since Lista builds the copy from the set stored there. cmdPrenos_Click then matches copy
 * and original by Red_Br, and the caller reads blnUraditi after the form has closed.
 */
#include "exchange/prenos/Izb_Za_Prenos.h"

#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"

#include <QAction>
#include <QCloseEvent>
#include <QToolBar>

namespace zorel {
namespace {

using modStandardneFunkcije::DajLogickoPolja;

modRs::KoloneGrida kolone(bool saStavkama) {
    modRs::KoloneGrida k = {{"Dokument", "Dokument", 3000},
                            {"Broj", "Broj", 900, true, modRs::Poravnanje::Desno},
                            {"Prenos", "Prenos", 900}};
    // Without this column the flag is still in the rows and is still written back, just not
    // flipped by the user.
    if (saStavkama) k.push_back({"Stavke", "Stavke", 900});
    return k;
}

}  // namespace

Izb_Za_Prenos::Izb_Za_Prenos(QWidget* parent)
    : Registar({.ime = s("Izb_Za_Prenos"),
                .naslov = s(" Izbor dokumenata za prenos"),
                .kolone = kolone(true),
                .dugmad = {s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stalneKolone = true,
                .izborKolona = false,
                .prekidaci = {s("Prenos"), s("Stavke")}},
               parent) {
    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    const auto dugme = [&](const char* ime, const char* natpis, void (Izb_Za_Prenos::*f)()) {
        QAction* a = traka->addAction(s(natpis));
        a->setObjectName(s(ime));
        // f is captured by value: it is a parameter of the helper and is gone by the time the
        // button is clicked.
        connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    dugme("cmdPrenos", "U redu", &Izb_Za_Prenos::cmdPrenos_Click);
    dugme("cmdIzlaz", "Odustani", &Izb_Za_Prenos::cmdIzlaz_Click);
}

void Izb_Za_Prenos::postavi(const RecordSet& rsZ, bool stavke) {
    vrste_ = rsZ;
    blnStavke = stavke;
    // A form closed by its window button must not report an earlier confirmation.
    blnUraditi = false;
    postaviKolone(kolone(blnStavke));
}

// The register's own copy of the rows in the caller's order.
RecordSet Izb_Za_Prenos::Lista() {
    // Before postavi the stored set is not open, and the copy then has no fields and no rows.
    RecordSet rs =
        RecordSet::napravi(vrste_.IsOpen() ? vrste_.definicije() : QVector<PoljeDefinicija>{});
    if (vrste_.IsOpen() && vrste_.RecordCount() > 0)
        for (vrste_.MoveFirst(); !vrste_.Eof(); vrste_.MoveNext()) {
            QVector<QVariant> red;
            for (int i = 0; i < vrste_.FieldCount(); ++i) red << vrste_.value(i);
            rs.dodajRed(red);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

void Izb_Za_Prenos::RedIzmenjen(RecordSet& red, const QString&) { red.Update(); }

void Izb_Za_Prenos::cmdPrenos_Click() {
    RecordSet izbor = rsZ();
    if (vrste_.IsOpen() && izbor.IsOpen())
        for (izbor.MoveFirst(); !izbor.Eof(); izbor.MoveNext()) {
            const QVariant redBr = izbor.value(s("Red_Br"));
            // The scan starts over for every row of the copy, so the two sets need not be in the
            // same order. Red_Br must be unique, or several originals would take the same flags.
            for (vrste_.MoveFirst(); !vrste_.Eof(); vrste_.MoveNext())
                if (vrste_.value(s("Red_Br")) == redBr) {
                    vrste_.setValue(s("Prenos"), DajLogickoPolja(izbor.value(s("Prenos"))));
                    vrste_.setValue(s("Stavke"), DajLogickoPolja(izbor.value(s("Stavke"))));
                }
        }
    blnUraditi = true;
    close();
}

void Izb_Za_Prenos::cmdIzlaz_Click() {
    blnUraditi = false;
    close();
}

void Izb_Za_Prenos::closeEvent(QCloseEvent* e) {
    blnStavke = true;
    Registar::closeEvent(e);
}

}  // namespace zorel

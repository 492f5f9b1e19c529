/*
 * Fills, shows and writes back a register that is edited in place. Lista copies the rows that cls_
 * has read into a set of its own, and the frame shows that copy. Dodaj, Brisi and RedIzmenjen send
 * their change through cls_ and then call Ucitaj, so the grid shows what was stored and not what
 * was typed. Ip_Id ties a grid row to its stored row.
 */
#include "ledger/konta/F_Konta_Ispravke_Pozicija.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

#include <QAction>
#include <QKeyEvent>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The order of these fields is the order in which Lista passes its values to dodajRed, so a change
// here needs the same change there. Ip_Id has no column in the grid but must stay in the set:
// Brisi and RedIzmenjen read it to find the stored row.
RecordSet noviSkup() {
    return RecordSet::napravi({{QStringLiteral("Ip_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Ip_Godina"), AdoTip::adInteger, 4},
                               {QStringLiteral("Ip_AOP"), AdoTip::adVarWChar, 8},
                               {QStringLiteral("Ip_Ispravka"), AdoTip::adDouble, 8},
                               {QStringLiteral("Ip_Tekuca_Godina"), AdoTip::adBoolean, 1}});
}

}  // namespace

F_Konta_Ispravke_Pozicija::F_Konta_Ispravke_Pozicija(QWidget* parent)
    : Registar({.ime = QStringLiteral("F_Konta_Ispravke_Pozicija"),
                .naslov = QStringLiteral("Ispravke pozicija bilansa"),
                .kolone = {{"Ip_Godina", "Godina", 900},
                           {"Ip_AOP", "AOP", 900},
                           {"Ip_Ispravka", "Ispravka", 1600, true, modRs::Poravnanje::Desno,
                            "##,##0.00"},
                           {"Ip_Tekuca_Godina", "Teku}a godina ", 1300}},
                .dugmad = {QStringLiteral("Dodaj"), QStringLiteral("Brisi")},
                .stalneKolone = true,
                .izborKolona = false,
                .izmenljiva = {QStringLiteral("Ip_Godina"), QStringLiteral("Ip_AOP"),
                               QStringLiteral("Ip_Ispravka")},
                .prekidaci = {QStringLiteral("Ip_Tekuca_Godina")}},
               parent) {
    if (QAction* a = findChild<QAction*>(QStringLiteral("Brisi")))
        a->setText(QStringLiteral("Bri\u0161i"));
    izlazNaTraci();
}

RecordSet F_Konta_Ispravke_Pozicija::Lista() {
    RecordSet rs = noviSkup();
    cls_.Izlistaj();
    RecordSet& izvor = cls_.rsLista;
    // A closed or fieldless result skips the loop, and the register then gets an empty set that
    // still has its five fields.
    if (izvor.IsOpen() && izvor.FieldCount() > 0)
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext())
            rs.dodajRed({izvor.value(QStringLiteral("Ip_Id")),
                         izvor.value(QStringLiteral("Ip_Godina")),
                         DajTekstPolja(izvor.value(QStringLiteral("Ip_AOP"))),
                         DajBrojPolja(izvor.value(QStringLiteral("Ip_Ispravka"))),
                         DajLogickoPolja(izvor.value(QStringLiteral("Ip_Tekuca_Godina")))});
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Konta_Ispravke_Pozicija::Dodaj() {
    // The new row is stored before anything is typed: this year, no AOP, 0 and false. The user
    // fills it in afterwards through RedIzmenjen.
    cls_.Dodaj(Sat::danas().year(), QString(), 0, false);
    Ucitaj();
    Zadnji();
}

void F_Konta_Ispravke_Pozicija::Brisi() {
    if (brojRedova() == 0) return;
    // An answer other than IzlazDa leaves the row alone.
    if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Ispravke pozicija"),
                                QStringLiteral("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (cls_.Brisi(vrednost(QStringLiteral("Ip_Id")).toInt()))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(QStringLiteral("Ispravka pozicije"),
                                QStringLiteral("Neuspe{no brisanje"));
    Ucitaj();
}

// The whole row is written, empty values as 0, "" and false; then the list as stored.
void F_Konta_Ispravke_Pozicija::RedIzmenjen(RecordSet& red, const QString&) {
    // The year comes back as a number and is cut to an int, and blanks around the AOP are dropped,
    // so " 012 " is written as "012".
    cls_.Izmeni(red.value(QStringLiteral("Ip_Id")).toInt(),
                int(DajBrojPolja(red.value(QStringLiteral("Ip_Godina")))),
                DajTekstPolja(red.value(QStringLiteral("Ip_AOP"))).trimmed(),
                DajBrojPolja(red.value(QStringLiteral("Ip_Ispravka"))),
                DajLogickoPolja(red.value(QStringLiteral("Ip_Tekuca_Godina"))));
    Ucitaj();
}

void F_Konta_Ispravke_Pozicija::keyPressEvent(QKeyEvent* e) {
    // Delete takes the same command as the button, so the question in Brisi is asked here too; the
    // key does not reach the frame's handler.
    if (e->key() == Qt::Key_Delete) return Komanda(QStringLiteral("Brisi"));
    Registar::keyPressEvent(e);
}

}  // namespace zorel

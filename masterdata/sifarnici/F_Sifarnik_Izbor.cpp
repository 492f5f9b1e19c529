/*
 * Fills the general chooser frame with the columns, search field and sort of one declared code
 * list, and hands the chosen row back through dynamic properties named by the declaration. Lista
 * supplies the rows, Uzmi copies the chosen one into the properties and Ponisti resets them. Two
 * flags, set around the base calls in closeEvent and reject, let Ponisti tell a cancel from the
 * close box.
 */
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

#include <QCloseEvent>
#include <QPushButton>

namespace zorel {
namespace {

IzborOkvir::Opis opisSifarnikIzbor(const sifarnici::Sifarnik& s) {
    IzborOkvir::Opis o;
    o.ime = s.izbor.ime;
    o.naslov = s.izbor.naslov;
    for (const sifarnici::Kolona& k : s.izbor.kolone)
        o.kolone.push_back({k.polje, k.naslov, k.sirina, {}, false, k.fiksna});
    o.poljePretrage = s.izbor.pretraga;
    o.sort = s.izbor.sort;
    o.preset = s.izbor.preset;
    return o;
}

QByteArray imeSifarnikIzbor(const QString& s) { return s.toLatin1(); }

}  // namespace

F_Sifarnik_Izbor::F_Sifarnik_Izbor(const sifarnici::Sifarnik& s, QWidget* parent)
    : IzborOkvir(opisSifarnikIzbor(s), parent), s_(s), cls_(s) {
    setProperty(imeSifarnikIzbor(s_.izbor.id), 0);
    setProperty(imeSifarnikIzbor(s_.izbor.naziv), QString());
    for (const QString& d : s_.izbor.dodatno) setProperty(imeSifarnikIzbor(d), QString());
    // An empty caption means no add button, whereas the change button depends on its object name,
    // izmeniDugme.
    if (!s_.izbor.dodaj.isEmpty())
        connect(dodajDugme(imeSifarnikIzbor(s_.izbor.imeDodaj).constData(), s_.izbor.dodaj),
                &QPushButton::clicked, this, &F_Sifarnik_Izbor::Command1_Click);
    if (!s_.izbor.izmeniDugme.isEmpty())
        connect(dodajDugme(imeSifarnikIzbor(s_.izbor.izmeniDugme).constData(), s_.izbor.izmeni),
                &QPushButton::clicked, this, &F_Sifarnik_Izbor::izmeni_Click);
}

int F_Sifarnik_Izbor::Id() const { return property(imeSifarnikIzbor(s_.izbor.id)).toInt(); }
QString F_Sifarnik_Izbor::Naziv() const {
    return property(imeSifarnikIzbor(s_.izbor.naziv)).toString();
}

RecordSet F_Sifarnik_Izbor::Lista() {
    cls_.Izlistaj();
    return cls_.rsLista;
}

// The id is read from the key column but stored under izbor.id, which may be a different name. A
// name or extra column missing from the row gives empty text.
void F_Sifarnik_Izbor::Uzmi(RecordSet& red) {
    const auto polje = [&](const QString& k) {
        return red.indeksPolja(k) >= 0 ? modStandardneFunkcije::DajTekstPolja(red.value(k))
                                       : QString();
    };
    setProperty(imeSifarnikIzbor(s_.izbor.id), red.value(s_.kljuc).toInt());
    setProperty(imeSifarnikIzbor(s_.izbor.naziv), polje(s_.izbor.naziv));
    for (const QString& d : s_.izbor.dodatno) setProperty(imeSifarnikIzbor(d), polje(d));
}

void F_Sifarnik_Izbor::Ponisti() {
    setProperty(imeSifarnikIzbor(s_.izbor.id), 0);
    // Only a cancel goes on to clear the name and extra values; otherwise just the id is reset.
    if (!otkazano_) return;
    setProperty(imeSifarnikIzbor(s_.izbor.naziv), QString());
    for (const QString& d : s_.izbor.dodatno) setProperty(imeSifarnikIzbor(d), QString());
}

void F_Sifarnik_Izbor::reject() {
    // QDialog's close event calls this virtual method, so zatvaranje_ is already true when the
    // close box is used and the call does not count as a cancel.
    otkazano_ = !zatvaranje_;
    IzborOkvir::reject();
    otkazano_ = false;
}

void F_Sifarnik_Izbor::closeEvent(QCloseEvent* e) {
    zatvaranje_ = true;
    IzborOkvir::closeEvent(e);
    zatvaranje_ = false;
}

// Adds an entry and reads the list again; the chooser stays open.
void F_Sifarnik_Izbor::Command1_Click() {
    const int id = F_Sifarnik_Det::Prikazi(s_, 2, 0, this);
    Osvezi();
    staniNa(s_.kljuc, s_.izbor.naNovi ? id : 0);
}

void F_Sifarnik_Izbor::izmeni_Click() {
    // The id is taken before Osvezi reads the list again, since the row is found afterwards by its
    // key.
    const RecordSet red = tekuci();
    const int id = red.IsOpen() ? red.value(s_.kljuc).toInt() : 0;
    if (id <= 0) return;
    F_Sifarnik_Det::Prikazi(s_, 1, id, this);
    Osvezi();
    staniNa(s_.kljuc, id);
}

}  // namespace zorel

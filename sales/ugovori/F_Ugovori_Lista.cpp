/*
 * Shows the contracts as a grid and routes its add, change, view, delete and invoice-book
 * commands. Rows read through clsUgovori are copied into a record set of one fixed shape, both for
 * the full list and for the single contract reread after the dialog, so a changed row fits the
 * grid it goes back into. Commands on an existing contract do nothing without a current row and
 * take the contract's id from its Ugo_Id field.
 */
#include "sales/ugovori/F_Ugovori_Lista.h"

#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "sales/ugovori/F_Ugovori_Det.h"

#include <QMenu>
#include <QWidget>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
// Takes string literals, because QStringLiteral builds its data at compile time; names held in
// variables go through QLatin1String instead.
#define S QStringLiteral

const QString kNaslovUgovoriLista = S("Ugovori");

// Ugo_Id, Pl_Id, Fl_Id and Jn_Oznaka have no grid column but travel with the row; the commands
// read Ugo_Id from it. A field added here must also be filled in dodajUgovoriLista.
RecordSet noviSkupUgovoriLista() {
    QVector<PoljeDefinicija> polja;
    for (const char* p : {"Ugo_Id", "Pl_Id", "Fl_Id", "Ugo_Red_Br"})
        polja.push_back({QLatin1String(p), AdoTip::adInteger, 4});
    polja.push_back({S("Ugo_Br_Dok"), AdoTip::adVarWChar, 30});
    polja.push_back({S("Ugo_Datum"), AdoTip::adDate, 8});
    for (const char* p : {"Ugo_Naziv", "Jn_Oznaka", "Tugo_Oznaka", "Tir_Oznaka", "PlFl_Naziv"})
        polja.push_back({QLatin1String(p), AdoTip::adVarWChar, 150});
    polja.push_back({S("Ugo_Aktivan"), AdoTip::adBoolean, 1});
    for (const char* p : {"Iznos", "Iznos_UR", "Iznos_IR", "Placeno_UR", "Placeno_IR"})
        polja.push_back({QLatin1String(p), AdoTip::adDouble, 8});
    return RecordSet::napravi(polja);
}

// Both s_Ugovori_Lista and s_Ugovori_Vidi feed this copy, so a name added to the loop has to be in
// the results of both.
void dodajUgovoriLista(RecordSet& cilj, const RecordSet& izvor) {
    cilj.AddNew();
    for (const char* p : {"Ugo_Id", "Pl_Id", "Fl_Id", "Ugo_Red_Br", "Ugo_Br_Dok", "Ugo_Datum",
                          "Ugo_Naziv", "Jn_Oznaka", "Tugo_Oznaka", "Tir_Oznaka", "Iznos",
                          "Iznos_UR", "Iznos_IR", "Placeno_UR", "Placeno_IR"})
        cilj.setValue(QLatin1String(p), izvor.value(QLatin1String(p)));
    // Pl_Naziv wins when both names are there; a contract with just Fl_Naziv filled shows that one
    // in the partner column.
    const QString pl = DajTekstPolja(izvor.value(S("Pl_Naziv")));
    cilj.setValue(S("PlFl_Naziv"), pl.isEmpty() ? DajTekstPolja(izvor.value(S("Fl_Naziv"))) : pl);
    // Turned into a Boolean, since clsUgovori sends the flag to the database as -1 or 0.
    cilj.setValue(S("Ugo_Aktivan"), DajLogickoPolja(izvor.value(S("Ugo_Aktivan"))));
    cilj.Update();
}

// Gives a closed record set when the contract can't be read or has no row; Izmeni tests this with
// IsOpen. The row is built anew because u closes its own sets when it is destroyed.
RecordSet procitaj(int ugoId) {
    clsUgovori u;
    if (!u.Vidi(ugoId) || !ImaTekuciSlog(u.rsJedno)) return RecordSet();
    RecordSet red = noviSkupUgovoriLista();
    dodajUgovoriLista(red, u.rsJedno);
    return red;
}

Registar::Opis opisRegistraUgovoriLista() {
    const int d = modRs::Poravnanje::Desno;
    const QString f = S("##,##0.00");
    return {
        .ime = S("F_Ugovori_Lista"),
        .naslov = kNaslovUgovoriLista,
        .kolone = {{S("Ugo_Red_Br"), S("Rbr"), 600},
                   {S("Ugo_Br_Dok"), S("Br dok"), 1100},
                   {S("Ugo_Datum"), S("Datum"), 900, true, modRs::Poravnanje::Opste, S("dd.MM.yy")},
                   {S("Tugo_Oznaka"), S("Tip ugovora"), 1100},
                   {S("Tir_Oznaka"), S("Tip fakture"), 1100},
                   {S("PlFl_Naziv"), S("Poslovni partner"), 2500},
                   {S("Ugo_Naziv"), S("Naziv"), 2500},
                   {S("Ugo_Aktivan"), S("Aktivan"), 700},
                   {S("Iznos"), S("Iznos"), 1200, true, d, f},
                   {S("Iznos_UR"), S("Iznos po UR"), 1200, true, d, f},
                   {S("Iznos_IR"), S("Iznos po IR"), 1200, true, d, f},
                   {S("Placeno_UR"), S("Pla}eno po UR"), 1200, true, d, f},
                   {S("Placeno_IR"), S("Pla}eno po IR"), 1200, true, d, f}},
        .filteri = {S("Ugo_Naziv"), S("Tir_Oznaka"), S("PlFl_Naziv"), S("Tugo_Oznaka"),
                    S("Ugo_Br_Dok")},
        .bezPraznog = S("Ugo_Naziv"),
        .bezPraznogPosleSkrivanja = true,
        .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Sort"), S("Selekcija"),
                   S("Filter"), S("Trazi"), S("Stampa"), S("Prvi"), S("Prethodni"), S("Sledeci"),
                   S("Zadnji")}};
}

}  // namespace

F_Ugovori_Lista::F_Ugovori_Lista(QWidget* parent) : Registar(opisRegistraUgovoriLista(), parent) {
    krajMenija(meniRegistra("mnuUgovori", "Ugovori.."));
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKnjigaUR", "Knjiga ulaznih racuna",
                 [this] { OtvoriKnjigu(S("F_Ur_Knjiga")); });
    stavkaMenija(izv, "mnuKnjigaIR", "Knjiga izlaznih racuna",
                 [this] { OtvoriKnjigu(S("F_Ir_Knjiga")); });
    izlazNaTraci();
}

RecordSet F_Ugovori_Lista::Lista() {
    RecordSet rs = noviSkupUgovoriLista();
    // When the read fails, rs still has its fields but no rows, so the grid gets an empty list.
    if (cls_.Izlistaj())
        for (RecordSet l = cls_.rsLista.Clone(); !l.Eof(); l.MoveNext()) dodajUgovoriLista(rs, l);
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

void F_Ugovori_Lista::Dodaj() {
    const int id = F_Ugovori_Det::Prikazi(2, 0, this);
    // The dialog starts from id 0 and still has it when no contract was saved, so nothing is added
    // to the grid then.
    if (id > 0) DodajRed(procitaj(id));
}

void F_Ugovori_Lista::Izmeni() {
    if (tekuciRed() < 0) return;
    const int id = vrednost(S("Ugo_Id")).toInt();
    F_Ugovori_Det::Prikazi(1, id, this);
    // Reread however the dialog was closed: annexes and lines are written at once, so the amounts
    // may have changed without a save.
    const RecordSet red = procitaj(id);
    if (red.IsOpen()) OsveziRed(red);
}

void F_Ugovori_Lista::Vidi() {
    if (tekuciRed() < 0) return;
    F_Ugovori_Det::Prikazi(0, vrednost(S("Ugo_Id")).toInt(), this);
}

void F_Ugovori_Lista::Brisi() {
    if (tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, S("Ugovor"), S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // A refused delete keeps the row.
    if (!cls_.Brisi(vrednost(S("Ugo_Id")).toInt()))
        return modOpsti::PrikaziGresku(S("Ugovor"), S("Neuspe{no brisanje"));
    UkloniRed();
}

void F_Ugovori_Lista::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

void F_Ugovori_Lista::UExcel() {
    Registar::UExcel();
    Prvi();
}

void F_Ugovori_Lista::OtvoriKnjigu(const QString& forma) {
    if (tekuciRed() < 0) return;
    QObject* knjiga = modMetod::DajObjekat(forma);
    if (!knjiga) return modMetod::MeniNijeDefinisan();
    // The properties are set by name before the form is shown, so the names must match the form's
    // own. For an undeclared name Qt makes a dynamic property and raises no error.
    knjiga->setProperty("lngUgoId", vrednost(S("Ugo_Id")).toInt());
    knjiga->setProperty("strUgo", DajTekstPolja(vrednost(S("Ugo_Naziv"))));
    if (auto* w = qobject_cast<QWidget*>(knjiga)) modMetod::Prikazi(w);
}

}  // namespace zorel

#undef S

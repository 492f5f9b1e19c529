/*
 * Lists stocktaking headers and opens the header dialog or the lines form for the current one.
 * Rows are built by dodajZPopisOS both for the full load and for a single header, so an added or
 * changed row has the same layout as the rest. The dialog hands back an id, and the list then
 * reads that header from storage instead of taking values from the dialog. An id of 0 stands for
 * no row or no header throughout.
 */
#include "assets/popis/F_ZPopis_OS_List.h"

#include "assets/popis/F_ZPopis_OS_Det.h"
#include "assets/popis/PopisOS.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <memory>

namespace zorel {
namespace {

#define S QStringLiteral

const QString kNaslovListePopisaOS = S("Popis");

// dodajZPopisOS fills these columns by position, so both must keep one order. The unit and
// location ids are not carried, which is why OtvoriStavke reads the header again.
RecordSet noviSkupZPopisaOS() {
    return RecordSet::napravi({{S("Zpos_ID"), AdoTip::adInteger, 4},
                               {S("Zpos_Red_Br"), AdoTip::adInteger, 4},
                               {S("Zpos_Datum"), AdoTip::adDate, 8},
                               {S("Oj_Sifra"), AdoTip::adVarWChar, 15},
                               {S("Oj_Naziv"), AdoTip::adVarWChar, 250},
                               {S("Los_Red_Br"), AdoTip::adInteger, 4},
                               {S("Los_Naziv"), AdoTip::adVarWChar, 250}});
}

// A header without a location has number 0, which becomes an empty cell; 4 stays 4.
QVariant bezNule(int v) { return v > 0 ? QVariant(v) : QVariant(); }

void dodajZPopisOS(RecordSet& u, const clsZPopisOS& z) {
    // The date is put at midnight, dropping any time of day, and an invalid date becomes an empty
    // value.
    u.dodajRed(
        {z.lngZposId, z.lngRbr,
         z.datDatum.isValid() ? QVariant(QDateTime(z.datDatum.date(), QTime(0, 0))) : QVariant(),
         z.strOjSifra, z.strOjNaziv, bezNule(z.lngLosRbr), z.strLosNaziv});
}

}  // namespace

F_ZPopis_OS_List::F_ZPopis_OS_List(QWidget* parent)
    : Registar({.ime = S("F_ZPopis_OS_List"),
                .naslov = kNaslovListePopisaOS,
                .kolone = forma::koloneDokumenta(dokument::opisi(kZPopisOS)),
                // The first box filters the unit's name.
                .filteri = {S("Oj_Naziv"), S("Los_Naziv")},
                .naslovStampe = S("Lista popisa"),
                .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Sort"),
                           S("Selekcija"), S("Filter"), S("Trazi"), S("Stampa"), S("Stavke"),
                           S("Prvi"), S("Prethodni"), S("Sledeci"), S("Zadnji")}},
               parent) {
    for (const char* nista : {"Sort", "Trazi", "Selekcija"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista)))
            postaviPravo(a, PravoKomande::Slobodno);
    // This button gets its action here, by a connection to OtvoriStavke.
    if (auto* a = findChild<QAction*>(S("Stavke"))) {
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] { OtvoriStavke(); });
    }
    QMenu* m = meniNaTraci("mnuPopis", "Popis..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    stavkaMenija(m, "mnuStampa", "Stampa", "Stampa");
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

void F_ZPopis_OS_List::Show() {
    Registar::Show();
    setWindowTitle(modFont::ZaPrikaz(kNaslovListePopisaOS));
}

void F_ZPopis_OS_List::keyPressEvent(QKeyEvent* e) {
    // F10 is swallowed before Registar sees it.
    if (e->key() == Qt::Key_F10) return e->accept();
    Registar::keyPressEvent(e);
}

// The test comes first because without a current row there is no cell to read. Callers treat 0 as
// nothing to do.
int F_ZPopis_OS_List::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(S("Zpos_ID")).toInt();
}

// If the read fails or the list is closed, the result still has its columns but no rows.
RecordSet F_ZPopis_OS_List::Lista() {
    RecordSet u = noviSkupZPopisaOS();
    if (cls_.NapuniListu()) {
        RecordSet& l = cls_.rsLista;
        if (l.IsOpen())
            for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
                clsZPopisOS z;
                zapis::uZapis(z, l, kZPopisOS);
                dodajZPopisOS(u, z);
            }
    }
    u.zavrsiUcitavanje();
    return u;
}

// A closed set is the sign of no such header, so callers must test IsOpen before using it. This
// also covers a cancelled add, which arrives here as id 0.
RecordSet F_ZPopis_OS_List::ProcitajJedan(int id) {
    clsZPopisOS z;
    if (id <= 0 || !z.PostaviSvojstva(id)) return RecordSet();
    RecordSet red = noviSkupZPopisaOS();
    dodajZPopisOS(red, z);
    red.zavrsiUcitavanje();
    return red;
}

QString F_ZPopis_OS_List::OpisPopisa(int redBr, const QDateTime& datum) {
    // The caption before the number already ends in a blank, so 7 comes out after two blanks and 0
    // after one.
    const QString broj = redBr > 0 ? S(" ") + QString::number(redBr) : QString::number(redBr);
    return S("Popis br. ") + broj + S(", datum:") + datum.toString(S("dd.MM.yyyy"));
}

void F_ZPopis_OS_List::Dodaj() {
    const RecordSet red = ProcitajJedan(F_ZPopis_OS_Det::Prikazi(2, 0, this));
    if (red.IsOpen()) DodajRed(red);
}

// The row is rewritten from the stored header, saved or not.
void F_ZPopis_OS_List::Izmeni() {
    // Taken before the dialog opens and used again afterwards, so the row read back belongs to the
    // header that was opened.
    const int id = tekuciId();
    if (id <= 0) return;
    F_ZPopis_OS_Det::Prikazi(1, id, this);
    const RecordSet red = ProcitajJedan(id);
    if (red.IsOpen()) OsveziRed(red);
}

void F_ZPopis_OS_List::Vidi() {
    if (tekuciId() > 0) F_ZPopis_OS_Det::Prikazi(0, tekuciId(), this);
}

void F_ZPopis_OS_List::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListePopisaOS, S("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid only after the stored header is gone.
    if (!cls_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovListePopisaOS, S("Neuspe{no brisanje"));
    UkloniRed();
}

void F_ZPopis_OS_List::Stampaj() {
    if (brojRedova() == 0) return;
    // Remembered so that the user is back on the same row once the list has been printed.
    const int red = tekuciRed();
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), S("Lista popisa"), RecordSet(), QString());
    PostaviRed(red);
}

void F_ZPopis_OS_List::OtvoriStavke() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The lines form needs the unit and location ids, which the grid's row does not hold, so the
    // header is read first. If it can no longer be read, nothing opens.
    clsZPopisOS z;
    if (!z.PostaviSvojstva(id)) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_SPopis_OS")));
    if (!f) return modMetod::MeniNijeDefinisan();
    // These must precede the modal call, since the form loads its lines by lngZposId and shows
    // strZps. They are set by name because the form is created by name and known here only as a
    // QObject; a misspelt name would just add a dynamic property.
    f->setProperty("lngZposId", id);
    f->setProperty("lngOjId", z.lngOjId);
    f->setProperty("lngLosId", z.lngLosId);
    f->setProperty("strZps", OpisPopisa(z.lngRbr, z.datDatum));
    Modalno::PrikaziModalno(f.get());
}

#undef S

}  // namespace zorel

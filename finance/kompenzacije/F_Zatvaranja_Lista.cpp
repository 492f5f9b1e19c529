/*
 * Lists the firm's closings and keeps the grid in step with the dialogs. Lista reads them through
 * cls_ and applies the period and partner held in the public fields, which Selekcija replaces and
 * then reloads. Adding and changing go through F_Zatvaranja_Det, after which procitaj reads that
 * one closing again and only its row is touched. The full list and the single row are built by the
 * same two helpers, so they have the same columns.
 */
#include "finance/kompenzacije/F_Zatvaranja_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "finance/kompenzacije/F_Zatvaranja_Det.h"
#include "finance/kompenzacije/F_Zatvaranja_Sel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovZatvaranjaLista = QStringLiteral("Zatvaranje");
const QString kIznosZatvaranjaLista = QStringLiteral("##,##0.00");
const QString kDatumZatvaranjaLista = QStringLiteral("dd.mm.yyyy");

modRs::KolonaGrida kolonaZatvaranjaLista(const char* polje, const char* naslov, int sirina,
                                         const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

// The order must match the fields in noviZZatvaranjaLista, because the values are added by
// position. A new column has to go into both lists at the same place.
const char* const kPoljaZatvaranjaLista[] = {
    "Zatv_Id",    "Pl_Id",         "Zatv_Red_Br",      "Zatv_Br_Dok",    "Pl_Naziv",
    "Zatv_Datum", "Zatv_Valuta",   "Zatv_Duguje",      "Zatv_Potrazuje", "Zur_Red_Br",
    "Zir_Red_Br", "Duguje_Uplata", "Potrazuje_Uplata", "Zatv_Dobavljac", "Zatv_Kupac"};

// An empty in-memory set, so that the grid's rows do not depend on the record sets inside cls_,
// which are read again for each closing.
RecordSet noviZZatvaranjaLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Zatv_ID"), adInteger, 4},
                               {s("Pl_ID"), adInteger, 4},
                               {s("Zatv_Red_Br"), adInteger, 4},
                               {s("Zatv_Br_Dok"), adVarWChar, 15},
                               {s("Pl_Naziv"), adVarWChar, 150},
                               {s("Zatv_Datum"), adDate, 8},
                               {s("Zatv_Valuta"), adDate, 8},
                               {s("Zatv_Duguje"), adDouble, 8},
                               {s("Zatv_Potrazuje"), adDouble, 8},
                               {s("Zur_Red_Br"), adInteger, 4},
                               {s("Zir_Red_Br"), adInteger, 4},
                               {s("Duguje_Uplata"), adDouble, 8},
                               {s("Potrazuje_Uplata"), adDouble, 8},
                               {s("Zatv_Dobavljac"), adBoolean, 1},
                               {s("Zatv_Kupac"), adBoolean, 1}});
}

void dodajZZatvaranjaLista(const RecordSet& z, RecordSet& u) {
    QVariantList red;
    for (const char* p : kPoljaZatvaranjaLista) {
        QVariant v = z.value(QLatin1String(p));
        // The two flags are brought to -1 or 0, the ADO form of true and false: a stored 1 becomes
        // -1, and a null becomes 0.
        if (QLatin1String(p) == QLatin1String("Zatv_Dobavljac") ||
            QLatin1String(p) == QLatin1String("Zatv_Kupac"))
            v = v.toInt() != 0 ? -1 : 0;
        red << v;
    }
    u.dodajRed(red);
}

// Tells whether a bound limits anything: an invalid date or 30 December 1899 means no limit, and
// Lista then skips that comparison.
bool pre(const QDateTime& granica) {
    return granica.isValid() && granica.date() > QDate(1899, 12, 30);
}

}  // namespace

F_Zatvaranja_Lista::F_Zatvaranja_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_Zatvaranja_Lista"),
           .naslov = s("Zatvaranja"),
           .kolone = {kolonaZatvaranjaLista("Zatv_Red_Br", "Rbr", 600),
                      kolonaZatvaranjaLista("Zatv_Br_Dok", "Broj-oznaka", 1200),
                      kolonaZatvaranjaLista("Zatv_Datum", "Datum", 1100, kDatumZatvaranjaLista),
                      kolonaZatvaranjaLista("Zatv_Valuta", "Valuta", 1100, kDatumZatvaranjaLista),
                      kolonaZatvaranjaLista("Pl_Naziv", "Pravno lice", 2500),
                      kolonaZatvaranjaLista("Zatv_Dobavljac", "Dob", 500),
                      kolonaZatvaranjaLista("Zatv_Kupac", "Kup", 500),
                      kolonaZatvaranjaLista("Zatv_Duguje", "Duguje", 1300, kIznosZatvaranjaLista),
                      kolonaZatvaranjaLista("Zatv_Potrazuje", "Potra`uje", 1300,
                                            kIznosZatvaranjaLista),
                      kolonaZatvaranjaLista("Zur_Red_Br", "Rbr. UR", 700),
                      kolonaZatvaranjaLista("Zir_Red_Br", "Rbr. IR", 700),
                      kolonaZatvaranjaLista("Duguje_Uplata", "Duguje uplata", 1300,
                                            kIznosZatvaranjaLista),
                      kolonaZatvaranjaLista("Potrazuje_Uplata", "Potra`uje uplata ", 1300,
                                            kIznosZatvaranjaLista)},
           .filteri = {s("Zatv_Br_Dok"), s("Pl_Naziv")},
           .bezPraznog = s("Pl_Naziv"),
           .bezPraznogPosleSkrivanja = true,
           .sume = s("Zatv_Duguje,Zatv_Potrazuje"),
           .naslovExcela = s("Lista posebnih razdu`ivanja"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Stampa"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")}},
          parent) {
    // The year is taken once, when the register is created: in 2024 the period is 1 January to 31
    // December 2024, and it stays so until Selekcija changes it.
    const int g = Sat::danas().year();
    dtOd = QDateTime(QDate(g, 1, 1), QTime(0, 0));
    dtDo = QDateTime(QDate(g, 12, 31), QTime(0, 0));
    QMenu* m = meniRegistra("mnuZatvaranja", "Zatvaranja..");
    krajMenija(m);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica (finansijska) partnera",
                 [this] { KarticaPartnera(); });
    izlazNaTraci();
    postaviKomandeStavki({.selekcija = [this] { Selekcija(); }});
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selekcija(); });
}

// The title is set on the first call only, and after the frame's own Show.
void F_Zatvaranja_Lista::Show() {
    const bool prvi = !prikazan_;
    prikazan_ = true;
    Registar::Show();
    if (prvi) setWindowTitle(s("Zatvaranja"));
}

// Gives 0 when there is no current row, which is why the commands stop at an id of 0 or less.
int F_Zatvaranja_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(s("Zatv_ID")).toInt();
}

RecordSet F_Zatvaranja_Lista::Lista() {
    cls_.Izlistaj(sesija().lngKomId, 0, 0);
    RecordSet z = noviZZatvaranjaLista();
    RecordSet& l = cls_.rsLista;
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
            // Partner 0 lets the closings of all partners through.
            if (lngPlId > 0 && l.value(s("Pl_Id")).toInt() != lngPlId) continue;
            const QDate d = l.value(s("Zatv_Datum")).toDateTime().date();
            // Both ends are included and only days are compared, so a closing at 15:00 on the last
            // day stays in. A row without a date counts as earlier than every valid day: it drops
            // out when there is a start, but stays when there is only an end.
            if (pre(dtOd) && d < dtOd.date()) continue;
            if (pre(dtDo) && d > dtDo.date()) continue;
            dodajZZatvaranjaLista(l, z);
        }
    z.zavrsiUcitavanje();
    z.MoveLast();
    return z;
}

// Returns a set that is not open when the closing cannot be read, and the callers then leave the
// grid alone. The selection is not applied here.
RecordSet F_Zatvaranja_Lista::procitaj(int zatvId) {
    cls_.Vidi(zatvId);
    if (!cls_.rsJedno.IsOpen() || cls_.rsJedno.Eof()) return RecordSet();
    RecordSet z = noviZZatvaranjaLista();
    dodajZZatvaranjaLista(cls_.rsJedno, z);
    z.zavrsiUcitavanje();
    z.MoveFirst();
    return z;
}

// The dialog works on copies, so leaving it without confirming keeps the current selection. The
// fields must be set before Ucitaj, because Lista reads them.
void F_Zatvaranja_Lista::Selekcija() {
    F_Zatvaranja_Sel sel(this);
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    sel.lngPlId = lngPlId;
    sel.strPlNaziv = strPlNaziv;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    lngPlId = sel.lngPlId;
    strPlNaziv = sel.strPlNaziv;
    Ucitaj();
    Zadnji();
}

// The new closing is appended whether or not it matches the selection.
void F_Zatvaranja_Lista::Dodaj() {
    F_Zatvaranja_Det d(this);
    d.EditMod = 2;
    d.Zatv_Id = 0;
    Modalno::PrikaziModalno(&d);
    if (d.Zatv_Id <= 0) return;
    const RecordSet r = procitaj(d.Zatv_Id);
    if (r.IsOpen()) DodajRed(r);
    // No current row while a filter is shown means the filter hides the new closing. With "ABC"
    // typed and a new closing "XYZ", the boxes are emptied, the rows filtered again and the last
    // one, the new closing, becomes current. The loop ends at the first index that has no filter
    // box.
    if (tekuciRed() < 0 && filterPrikazan()) {
        for (int i = 0; txtFilter(i); ++i) txtFilter(i)->clear();
        Filtriraj();
        Zadnji();
    }
}

void F_Zatvaranja_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_Zatvaranja_Det d(this);
    d.EditMod = 1;
    d.Zatv_Id = id;
    Modalno::PrikaziModalno(&d);
    // Read again even when the dialog was cancelled, so the row shows what is stored now, payment
    // totals included.
    const RecordSet r = procitaj(d.Zatv_Id);
    if (r.IsOpen()) OsveziRed(r);
}

void F_Zatvaranja_Lista::Vidi() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_Zatvaranja_Det d(this);
    // With 0 the dialog loads the record, but its Snimi stops before any write.
    d.EditMod = 0;
    d.Zatv_Id = id;
    Modalno::PrikaziModalno(&d);
}

void F_Zatvaranja_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovZatvaranjaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    // The row leaves the grid only after the class reports success, so a refused deletion keeps it
    // visible.
    if (cls_.Brisi(id))
        UkloniRed();
    else
        modOpsti::PrikaziGresku(kNaslovZatvaranjaLista, s("Neuspe{no brisanje"));
}

void F_Zatvaranja_Lista::KarticaPartnera() {
    // The card is for the partner of the current row, not for the one in the selection.
    if (tekuciId() <= 0) return;
    StavkeRegistra::KarticaPartnera(vrednost(s("Pl_ID")).toInt(),
                                    DajTekstPolja(vrednost(s("Pl_Naziv"))));
}

}  // namespace zorel

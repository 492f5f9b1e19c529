/*
 * Runs the register of KR1 documents: a list of headers, the lines of the current one, and the
 * commands, printing and export for both. Opening asks for a period, Lista copies the firm's
 * documents that fall in it, and Stavke reads the lines of the current row. Database work on
 * documents and lines goes through the one kr1_ object, whose record sets are refilled by its
 * reads, so a result must be used before the next read of the same kind. After a change to a
 * single document its header is read again and that row alone is refreshed, without loading the
 * list anew.
 */
#include "sales/komision/F_KR1_Lista.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "sales/komision/F_KR1_Det.h"
#include "sales/komision/rptKomision.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovKr1Lista = QStringLiteral("KR1");
const char* const kIznosKr1Lista = "##,##0.00";

modRs::KoloneGrida koloneKr1() {
    const QString f = QLatin1String(kIznosKr1Lista);
    return {{s("Zkr_Red_Br"), s("Red br"), 420, true, 2},
            {s("Zkr_BR_DOK"), s("Broj- oznaka"), 1035, true, 0},
            {s("Zkr_Datum"), s("Datum"), 930, true, 2, s("dd.mm.yyyy")},
            {s("Dobavljac"), s("Dobavljac"), 2400, true, 0},
            {s("Zlg_NAZIV"), s("Lager"), 1560, true, 0},
            {s("Zup_Br_Dok"), s("Prijemnica"), 1125, true, 0},
            {s("Iznos_Isplate"), s("Ispla}en iznos"), 1530, true, 1, f},
            {s("Prodajna_Vrednost_Povrata"), s("Prodajna vrednost povrata"), 1635, true, 1, f}};
}

modRs::KoloneGrida koloneStavkiKr1() {
    const QString f = QLatin1String(kIznosKr1Lista);
    return {{s("Skr_Red_Br"), s("Rbr"), 405, true, 2},
            {s("Rob_Sifra"), s("[ifra"), 645, true, 0},
            {s("Rob_Naziv"), s("Roba"), 2430, true, 0},
            {s("Zup_Red_Br"), s("Rbr KR"), 405, true, 2},
            {s("Skr_Datum_Isplate"), s("Datum isplate"), 855, true, 2, s("dd.MM.yy")},
            {s("Skr_Isplacena_Kolicina"), s("Ispla}ena koli~ina"), 855, true, 1, f},
            {s("Skr_Iznos_Isplate"), s("Iznos isplate"), 945, true, 1, f},
            {s("Skr_Datum_Povrata"), s("Datum povrata"), 795, true, 2, s("dd.MM.yy")},
            {s("Skr_Kolicina_Povrata"), s("Koli~ina povrata"), 765, true, 1, f},
            {s("Jm_Oznaka"), s("Jm"), 465, true, 2},
            {s("Skr_Prodajna_Vrednost_Povrata"), s("Prodajna vrednost povrata"), 1440, true, 1, f}};
}

// The typed cells of a line.
const char* const kUnosKr1[] = {"Skr_Red_Br",
                                "Skr_Datum_Isplate",
                                "Skr_Isplacena_Kolicina",
                                "Skr_Iznos_Isplate",
                                "Skr_Datum_Povrata",
                                "Skr_Kolicina_Povrata",
                                "Skr_Prodajna_Vrednost_Povrata"};

// Rob_Sifra, Rob_Naziv, Zup_Red_Br and Jm_Oznaka are shown in the grid but are not among the typed
// cells. A name here must match a field of koloneStavkiKr1.
QVector<Registar::Opis::CelijaStavke> celijeKr1() {
    QVector<Registar::Opis::CelijaStavke> c;
    for (const char* p : kUnosKr1) c.push_back({QLatin1String(p), true});
    return c;
}

// A date cell as stored: its day, none when empty.
QDateTime danKr1(const QVariant& v) {
    const QDateTime d = DajDatumPolja(v);
    // A day at or before NultiDan counts as empty. The time is dropped, so 5 March 14:30 becomes 5
    // March 00:00 and compares cleanly by day.
    return d.isValid() && d.date() > NultiDan() ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
}

}  // namespace

modRs::KoloneGrida F_KR1_Lista::koloneZaglavljaRegistra() { return koloneKr1(); }
modRs::KoloneGrida F_KR1_Lista::koloneStavkiRegistra() { return koloneStavkiKr1(); }

F_KR1_Lista::F_KR1_Lista(QWidget* parent)
    : Registar({.ime = s("F_KR1_Lista"),
                .naslov = kNaslovKr1Lista,
                .kolone = koloneKr1(),
                .filteri = {s("Zkr_BR_DOK"), s("Dobavljac"), s("ZLG_NAZIV"), s("Zup_Br_Dok")},
                .sume = s("Iznos_Isplate,Prodajna_Vrednost_Povrata"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavkiKr1(),
                .celijeStavki = celijeKr1()},
               parent) {
    // Lines are never added by hand: the frame's "Dodaj" and Insert do nothing.
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [] {},
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    postaviSavete(sacuvaniSaveti(s("Dodaj")));
    napraviMenije();
}

F_KR1_Lista::~F_KR1_Lista() = default;

void F_KR1_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { StampajListu(); });
    stavkaMenija(stampa, "Jedna", "2. Pojedinacno", [this] { StampajJedan(); });
    // Lines come from IzracunajStavke, so the add entry has an empty handler here as well, while
    // deleting is passed on to BrisiStavku.
    QMenu* m =
        meniDokumenta({"mnuRashos", "KR1..", "Dodaj", [] {}, [this] { BrisiStavku(); }, [] {}});
    krajMenijaDokumenta(
        m, {"mnuExcelLista", "Lista", "mnuExcelJedno", "Jedno", "mnuLista", "mnuPojedinacno",
            [this] { IzveziListu(); }, [this] { IzveziJedan(); }, [this] { StampajJedan(); }});
    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    stavkaMenija(alati, "mnuIzracunajStavke", "Izracunaj stavke", [this] { IzracunajStavke(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

// ---- Opening and the list

void F_KR1_Lista::Show() {
    // A register already on screen keeps its period and is not asked for it again.
    if (isVisible()) return Registar::Show();
    // izaberiPeriod sets this session flag on cancel; it is cleared here so that an earlier cancel
    // is not taken for this one.
    sesija().blnOdustao = false;
    const int godina = Sat::danas().year();
    // The chooser starts with the whole current year, in 2026 from 1 January to 31 December.
    dtOd = QDate(godina, 1, 1);
    dtDo = QDate(godina, 12, 31);
    // The period chooser cancelled at opening closes the register unseen.
    if (!izaberiPeriod()) return void(close());
    Registar::Show();
}

bool F_KR1_Lista::izaberiPeriod() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd.isValid() ? QDateTime(dtOd, QTime(0, 0)) : QDateTime();
    d.dtDo = dtDo.isValid() ? QDateTime(dtDo, QTime(0, 0)) : QDateTime();
    // The dialog's data object is shared, so the previous confirmation is cleared before it is
    // shown. On cancel the method returns before touching dtOd and dtDo, and the period in use
    // stays in force.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) {
        sesija().blnOdustao = true;
        return false;
    }
    // An empty day becomes an invalid QDate, which Lista takes as no limit on that side.
    const auto dan = [](const QDateTime& x) {
        return x.isValid() && x.date() > NultiDan() ? x.date() : QDate();
    };
    dtOd = dan(d.dtOd);
    dtDo = dan(d.dtDo);
    return true;
}

void F_KR1_Lista::Selekcija() {
    // A cancelled chooser leaves the list as it is, without a new read.
    if (izaberiPeriod()) Ucitaj();
}

// The firm's documents in the procedure's order, those dated in the period (a document
// without a date passes).
RecordSet F_KR1_Lista::Lista() {
    kr1_.Izlistaj();
    RecordSet& l = kr1_.rsZlista;
    // A failed read gives back an unopened set instead of an empty list with columns.
    if (!l.IsOpen()) return RecordSet();
    RecordSet rs = RecordSet::napravi(l.definicije());
    for (l.MoveFirst(); !l.Eof(); l.MoveNext()) {
        const QDateTime d = danKr1(l.value(s("Zkr_Datum")));
        // Both bounds are inclusive: for 1 January to 31 March a document of 31 March stays and
        // one of 1 April is skipped. An invalid bound does not limit its side.
        if (d.isValid() &&
            ((dtOd.isValid() && d.date() < dtOd) || (dtDo.isValid() && d.date() > dtDo)))
            continue;
        rs.AddNew();
        // Copying by position works because the new set was made from the same field definitions.
        for (int i = 0; i < l.FieldCount(); ++i) rs.setValue(i, l.value(i));
        rs.Update();
    }
    if (rs.RecordCount() > 0) rs.MoveFirst();
    return rs;
}

RecordSet F_KR1_Lista::Stavke() {
    // Emptied first, so that a failed read can't show the lines of the document visited before.
    kr1_.rsSlista = RecordSet();
    kr1_.IzlistajStavke(tekuciId());
    return kr1_.rsSlista;
}

RecordSet F_KR1_Lista::Labele() {
    return modStampa::LinijeSelekcije(QString(), QString(), dtOd, dtDo);
}

// Typing into line cells is switched on only while the register has rows.
void F_KR1_Lista::StavkePrikazane() { unosStavki(brojRedova() > 0); }

int F_KR1_Lista::tekuciId() const {
    // Gives 0 when no row is current; the commands test for it before they act on a document.
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zkr_Id"))));
}

// Returns the grid's own set, not a copy, so it holds the cells as just typed. The line grid must
// already have its model, and values must be taken before OsveziStavke loads the lines again.
RecordSet& F_KR1_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

void F_KR1_Lista::osveziZaglavlje(int zkrId) {
    kr1_.Vidi(zkrId);
    // If the document can't be read, its row keeps the values it had.
    if (kr1_.rsZJedno.IsOpen() && kr1_.rsZJedno.RecordCount() > 0) OsveziRed(kr1_.rsZJedno);
}

void F_KR1_Lista::PrikaziStavke() {
    // Switches between shown and hidden lines, which is why Dodaj first asks whether they are
    // shown.
    StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// ---- The document commands

void F_KR1_Lista::Dodaj() {
    const int id = F_KR1_Det::Prikazi(2, 0, this);
    if (id > 0) {
        kr1_.Vidi(id);
        // The new document is read back and added as a row, whatever its date, so it appears even
        // outside the chosen period.
        if (kr1_.rsZJedno.IsOpen() && kr1_.rsZJedno.RecordCount() > 0) DodajRed(kr1_.rsZJedno);
        // A text filter that hides it gives way; it is the last row.
        if (tekuciId() != id) {
            if (filterPrikazan()) PrikaziFilter(false);
            Zadnji();
        }
    }
    if (!StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    OsveziStavke();
}

void F_KR1_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_KR1_Det::Prikazi(1, id, this);
    // The dialog's result is not looked at, so the row is read again after a cancel too.
    osveziZaglavlje(id);
}

void F_KR1_Lista::Vidi() {
    if (tekuciId() > 0) F_KR1_Det::Prikazi(0, tekuciId(), this);
}

void F_KR1_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKr1Lista, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!kr1_.Brisi(id)) return modOpsti::PrikaziGresku(kNaslovKr1Lista, s("Neuspe{no brisanje"));
    // Reached after a successful delete, so a document that could not be deleted stays in the
    // list.
    UkloniRed();
}

// Only "Da" computes; the old lines stay when the computation fails.
void F_KR1_Lista::IzracunajStavke() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKr1Lista,
                                s("Postoje}e stavke }e biti obrisane. Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    kr1_.IzracunajStavke(id);
    OsveziStavke();
}

// ---- Lines

void F_KR1_Lista::BrisiStavku() {
    // Needs a current document as well as a current line; otherwise the id is 0 and the command
    // does nothing.
    const int skr = tekuciRed() < 0 ? 0 : StavkeRegistra::tekuca(gridStavki(), "Skr_Id");
    if (skr <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovKr1Lista, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!kr1_.BrisiStavku(skr))
        return modOpsti::PrikaziGresku(kNaslovKr1Lista, s("Neuspe{no brisanje"));
    // The header row carries sums over its lines, so deleting a line changes it as well as the
    // line grid.
    osveziZaglavlje(tekuciId());
    OsveziStavke();
}

// The row saved as it stands (empty cells as 0 or no date), then shown as stored; the header's
// totals follow unless the ordinal was typed.
void F_KR1_Lista::IzmenaCelije(int kolona) {
    const int skr = tekuciRed() < 0 ? 0 : StavkeRegistra::tekuca(gridStavki(), "Skr_Id");
    // kolona indexes the line columns further down, so it is checked against their number before
    // use.
    if (kolona < 0 || kolona >= opis().koloneStavki.size() || skr <= 0) return;
    const RecordSet& r = rsStavke();
    const auto broj = [&r](const char* p) { return DajBrojPolja(r.value(QLatin1String(p))); };
    kr1_.VidiStavku(skr);
    // The whole line is written, not just the changed cell. Rob_Id and Sup_Id are not grid columns
    // but travel in the row, and are passed on so that the line keeps its article and receipt
    // links.
    if (!kr1_.IzmeniStavku(skr, int(broj("Rob_Id")), int(broj("Sup_Id")), int(broj("Skr_Red_Br")),
                           danKr1(r.value(s("Skr_Datum_Isplate"))), broj("Skr_Isplacena_Kolicina"),
                           broj("Skr_Iznos_Isplate"), danKr1(r.value(s("Skr_Datum_Povrata"))),
                           broj("Skr_Kolicina_Povrata"), broj("Skr_Prodajna_Vrednost_Povrata")))
        return;
    if (opis().koloneStavki[kolona].polje.compare(s("Skr_Red_Br"), Qt::CaseInsensitive) != 0)
        osveziZaglavlje(tekuciId());
    OsveziStavke();
    // Loading the lines again loses the current position, so the cursor is put back on the edited
    // line by its id; its row number may differ if the ordinal was changed.
    StavkeRegistra::naLiniju(gridStavki(), "Skr_Id", skr);
}

void F_KR1_Lista::GreskaStavke() { modOpsti::PrikaziGresku(kNaslovKr1Lista, s("Greska")); }

void F_KR1_Lista::KarticaRobe() {
    const int zlg = int(DajBrojPolja(vrednost(s("Zlg_Id"))));
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // The card needs a line to take the article from and a location from the header row; without
    // either the command does nothing.
    if (tekuciRed() < 0 || !m || m->rowCount() == 0 || zlg <= 0) return;
    StavkeRegistra::KarticaRobe(gridStavki(), "Rob_Id", zlg);
}

// ---- Print and export

void F_KR1_Lista::StampajListu() {
    // Takes the rows as displayed, so the printed list follows the filter on screen. The totals
    // use the same fields as those of the register.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), modFont::ZaPrikaz(s("Lista KR1")), Labele(), opis().sume);
    Prvi();
}

void F_KR1_Lista::IzveziListu() {
    modExcel::IzveziListu(grid(), modFont::ZaPrikaz(s("Lista KR1")), Labele());
    Prvi();
}

void F_KR1_Lista::IzveziJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The export reads the header from rsZJedno, so this document must be loaded there first. The
    // title uses the ordinal and not the id: ordinal 12 gives "KR1 br. 12".
    kr1_.Vidi(id);
    modExcel::NapuniLabeleFiltera(kr1_.rsZJedno, grid(), gridStavki(),
                                  s("KR1 br. ") + DajTekstPolja(vrednost(s("Zkr_Red_Br"))));
    osveziZaglavlje(id);
}

void F_KR1_Lista::StampajJedan() {
    // Passes just the id, so the report does not depend on the rows or lines held by this
    // register.
    if (tekuciId() > 0) rptKomision::Stampaj(tekuciId());
}

}  // namespace zorel

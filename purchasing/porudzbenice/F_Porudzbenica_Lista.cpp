/*
 * Runs the register of purchase orders: a grid of headers, a grid with the current order's items,
 * and the commands on both. Lista and Stavke build fresh record sets from what cls_ reads, and the
 * grids show those. After a change to an order, its header is read again through procitaj and put
 * in place by OsveziRed, then ucitajStavke reloads the items; the header goes along because its
 * value depends on them. Commands find their order through tekuciId, so the current header row is
 * shared state, as are datOd, datDo, lngPlId and strPL, which both Lista and the filter lines on
 * paper use.
 */
#include "purchasing/porudzbenice/F_Porudzbenica_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/procesi/clsProcesi.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Det.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Sel.h"
#include "purchasing/porudzbenice/KopijaPorudzbenice.h"
#include "purchasing/porudzbenice/Porudzbenica.h"
#include "purchasing/porudzbenice/StampaPorudzbenice.h"
#include "stock/izbor/F_Slg_Izbor_Za_Porudzbu.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovPorudzbenicaLista = QStringLiteral("Porudzbenica");

bool delatnost(const char* vrsta) { return sesija().strVrstaDelatnosti == QLatin1String(vrsta); }

// Lista and procitaj both start from this shape, so a single order read again fits into the list.
// The columns stand in the order in which dodajZaglavljePorudzbenice gives its values; change the
// two together.
RecordSet noviSkupPorudzbenica() {
    return RecordSet::napravi({{s("Zupor_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_Id"), AdoTip::adInteger, 4},
                               {s("Pl_ID"), AdoTip::adInteger, 4},
                               {s("Zupor_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zupor_Br_Dok"), AdoTip::adVarWChar, 20},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {s("Pl_Adresa"), AdoTip::adVarWChar, 150},
                               {s("Zupor_Datum"), AdoTip::adDate, 8},
                               {s("Zupor_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zupor_Potvrdjeno_1"), AdoTip::adBoolean, 1},
                               {s("Zupor_Potvrdjeno_2"), AdoTip::adBoolean, 1},
                               {s("Zupor_Zatvorena"), AdoTip::adBoolean, 1}});
}

void dodajZaglavljePorudzbenice(const RecordSet& iz, RecordSet& u) {
    // True is written as -1 and false as 0, the way ADO stores a Boolean.
    const auto logicko = [&](const char* p) {
        return DajLogickoPolja(iz.value(QLatin1String(p))) ? -1 : 0;
    };
    // The value is read from the field Vrednost but lands in Zupor_Vrednost, the name by which the
    // register's sum and the printed list ask for it.
    u.dodajRed({iz.value(s("Zupor_Id")), iz.value(s("Zlg_Id")), iz.value(s("Pl_Id")),
                iz.value(s("Zupor_Red_Br")), DajTekstPolja(iz.value(s("Zupor_Br_Dok"))),
                DajTekstPolja(iz.value(s("Pl_Naziv"))), DajTekstPolja(iz.value(s("Pl_Adresa"))),
                iz.value(s("Zupor_Datum")), DajBrojPolja(iz.value(s("Vrednost"))),
                logicko("Zupor_Potvrdjeno_1"), logicko("Zupor_Potvrdjeno_2"),
                logicko("Zupor_Zatvorena")});
}

// The last column, the value, is hidden in that trade.
modRs::KoloneGrida koloneStavkiPorudzbenice() {
    modRs::KoloneGrida k = forma::koloneDokumenta(dokument::opisi(kStavkaPorudzbenice));
    // The column is found by its position, so one added at the end of kStavkaPorudzbenice would be
    // hidden in its place. The test for an empty list guards last().
    if (delatnost("BREM") && !k.isEmpty()) k.last().vidljiva = false;
    return k;
}

// Whether the signed-in user's processes hold the method and grant it to him.
bool imaPravoNaProces(const char* metod) {
    // Two conditions must hold: the method is among the processes listed for the user, and
    // PravoPristupa grants that process. A list that did not open counts as no right.
    clsProcesi procesi;
    procesi.Izlistaj(sesija().lngKorId);
    RecordSet rs = procesi.rsLista;
    if (!rs.IsOpen()) return false;
    rs.setFilter(s("Proc_Metod = '") + QLatin1String(metod) + QLatin1Char('\''));
    if (rs.RecordCount() == 0) return false;
    // If several processes carried the same method, the first one alone would decide.
    rs.MoveFirst();
    return procesi.PravoPristupa(rs.value(s("Proc_Id")).toInt(), sesija().lngKorId);
}

}  // namespace

F_Porudzbenica_Lista::F_Porudzbenica_Lista(QWidget* parent)
    : Registar({.ime = s("F_Porudzbenica_Lista"),
                .naslov = kNaslovPorudzbenicaLista,
                .kolone = forma::koloneDokumenta(dokument::opisi(kPorudzbenica)),
                .filteri = {s("Zupor_BR_DOK"), s("PL_NAZIV")},
                .bezPraznog = s("Pl_Naziv"),
                .bezPraznogPosleSkrivanja = true,
                .sume = s("Zupor_Vrednost"),
                .naslovExcela = s("Lista Porudzbenica"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavkiPorudzbenice()},
               parent) {
    // The register starts with the whole calendar year, not the year up to today: in 2026 that is
    // 1 January to 31 December 2026, so orders dated ahead within the year are listed too.
    const QDate danas = Sat::danas();
    datOd = QDate(danas.year(), 1, 1);
    datDo = QDate(danas.year(), 12, 31);
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj");
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i");
    postaviKomandeStavki(
        {[this] { Selekcija(); }, [this] { DodajStavku(); }, {cmdDodajStavku, cmdBrisiStavku}});
    connect(cmdDodajStavku, &QPushButton::clicked, this,
            [this] { RadnjaKorisnika(opis().ime, s("DodajStavku"), [this] { DodajStavku(); }); });
    connect(cmdBrisiStavku, &QPushButton::clicked, this,
            [this] { RadnjaKorisnika(opis().ime, s("BrisiStavku"), [this] { BrisiStavku(); }); });
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, &F_Porudzbenica_Lista::PrikaziStavke);
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_Porudzbenica_Lista::Selekcija);
    // Ordinal, quantity and price reach the order; the supplier's code moves on to the
    // manufacturer, and what is typed there is shown again as stored.
    StavkeRegistra::kucanje(gridStavki(), opis().ime,
                            {s("Supor_Red_Br"), s("Rob_Sifra_Dob"), s("Proizvodjac"),
                             s("Supor_Kolicina"), s("Supor_Cena")},
                            [this](int red, int kolona) { stavkaIzmenjena(red, kolona); }, {}, {});
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    // A value the cell cannot take is refused with the register's message alone.
    if (auto* u = qobject_cast<UrednikCelija*>(gridStavki()->itemDelegate()))
        connect(u, &UrednikCelija::odbijeno, this,
                [] { modOpsti::PrikaziGresku(s("Stavka porudzbenice"), s("Greska")); });
    napraviMenije();
}

F_Porudzbenica_Lista::~F_Porudzbenica_Lista() = default;

void F_Porudzbenica_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna porudzbenica", [this] { StampajJednu(); });

    QMenu* m = meniDokumenta({"mnuPonuda", "Porudzbenica..", "Dodaj", [this] { DodajStavku(); },
                              [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    krajMenijaDokumenta(
        m, {"mnuExcelLista", "Lista ", "mnuExcelJedno", "Pojedinacno", "mnuLista", "mnuPojedinacno",
            [this] { IzveziListu(); }, [this] { IzveziJednu(); }, [this] { StampajJednu(); }});

    // The confirmations answer to the process rights alone.
    QMenu* ver = meniNaTraci("mnuVerifikacija", "Verifikacija..", PravoKomande::Slobodno);
    stavkaMenija(ver, "mnuPotvrda1", "Potvrda 1", [this] { Potvrda1(); });
    stavkaMenija(ver, "mnuPotvrda2", "Potvrda 2", [this] { Potvrda2(); });
    // Reports ask for the right to view, while the print menu above asks for the right to print.
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

// 0 stands for "no current order"; callers test for it before they write or open anything that
// needs an order.
int F_Porudzbenica_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(s("Zupor_ID")).toInt();
}

// Gives the set inside the grid's model, not a copy. Call it once the item grid has a model, as
// nothing here tests for one.
RecordSet& F_Porudzbenica_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// The firm's orders of the period (read as such, so that a register over many years reads one
// period's orders) of the supplier.
RecordSet F_Porudzbenica_Lista::Lista() {
    // One given end is enough for a read by period: the open end becomes 1900-01-01 or 9999-12-31.
    // The upper bound runs to 23:59:59, so an order dated 31 December at 14:30 still falls within
    // a period ending that day. With both ends open the whole list is read.
    if (datOd.isValid() || datDo.isValid())
        cls_.IzlistajPoPeriodu(
            QDateTime(datOd.isValid() ? datOd : QDate(1900, 1, 1), QTime(0, 0)),
            QDateTime(datDo.isValid() ? datDo : QDate(9999, 12, 31), QTime(23, 59, 59)));
    else
        cls_.Izlistaj();
    RecordSet rs = noviSkupPorudzbenica();
    if (cls_.rsZlista.IsOpen())
        for (RecordSet z = cls_.rsZlista.Clone(); !z.Eof(); z.MoveNext()) {
            // A supplier id of 0 means all suppliers.
            if (lngPlId > 0 && z.value(s("Pl_Id")).toInt() != lngPlId) continue;
            // The time is dropped before comparing, otherwise an order of the last day at 14:30
            // would count as later than datDo, which is a bare date.
            const QDate d = DajDatumPolja(z.value(s("Zupor_Datum"))).date();
            if (datOd.isValid() && d < datOd) continue;
            if (datDo.isValid() && d > datDo) continue;
            dodajZaglavljePorudzbenice(z, rs);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// The current order's items with their value (price x quantity); the rows are as high as the
// description with the most lines needs.
RecordSet F_Porudzbenica_Lista::Stavke() {
    RecordSet rs = RecordSet::napravi({{s("Supor_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Supor_Opis"), AdoTip::adVarWChar, 300},
                                       {s("Supor_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Supor_Cena"), AdoTip::adDouble, 8},
                                       {s("Supor_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Supor_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {s("Rob_Sifra_Dob"), AdoTip::adVarWChar, 100},
                                       {s("Primljena_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Proizvodjac"), AdoTip::adVarWChar, 250},
                                       {s("Vrednost"), AdoTip::adDouble, 8}});
    const int id = tekuciId();
    // Typing in a cell is saved to the current order, so without one the grid takes no edits. This
    // is set again on each load because the current row may have appeared or gone since.
    gridStavki()->setEditTriggers(id > 0 ? QAbstractItemView::DoubleClicked |
                                               QAbstractItemView::EditKeyPressed |
                                               QAbstractItemView::AnyKeyPressed
                                         : QAbstractItemView::NoEditTriggers);
    // Dropped before the read, so that a read which brings nothing cannot leave the former order's
    // items to be shown under this one.
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(id);
    int redova = 0;
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            const QString opis = DajTekstPolja(l.value(s("Supor_Opis")));
            // One height serves all rows, so the largest count wins: descriptions counting 0, 2
            // and 1 give 2.
            redova = std::max(redova, StavkeRegistra::prelomi(opis));
            const double kolicina = DajBrojPolja(l.value(s("Supor_Kolicina")));
            const double cena = DajBrojPolja(l.value(s("Supor_Cena")));
            // Supor_Vrednost is the value as read, while the last field, Vrednost, is worked out
            // here: 3 pieces at 120.5 give 361.5. The values must keep the order of the fields
            // declared above.
            rs.dodajRed({l.value(s("Supor_Red_Br")), DajTekstPolja(l.value(s("Rob_NAZIV"))), opis,
                         kolicina, DajTekstPolja(l.value(s("Jm_Oznaka"))), cena,
                         DajBrojPolja(l.value(s("Supor_Vrednost"))), l.value(s("Supor_Id")),
                         l.value(s("Rob_Id")), DajTekstPolja(l.value(s("Rob_Sifra"))),
                         DajTekstPolja(l.value(s("Rob_Sifra_Dob"))),
                         DajBrojPolja(l.value(s("Primljena_Kolicina"))),
                         DajTekstPolja(l.value(s("Proizvodjac"))), cena * kolicina});
        }
    rs.zavrsiUcitavanje();
    StavkeRegistra::visinaRedova(gridStavki(), redova);
    return rs;
}

// suporId names the item to stand on after the reload. With no current order an empty set replaces
// the items, so those of a removed order do not linger.
void F_Porudzbenica_Lista::ucitajStavke(int suporId) {
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? RecordSet() : Stavke(),
                            opis().koloneStavki, "Supor_ID", suporId);
}

// Returns the order as a one-row set in the list's shape, or a set that is not open when the order
// cannot be found. Clearing rsZJedno first keeps an earlier order from passing for this one.
RecordSet F_Porudzbenica_Lista::procitaj(int zuporId) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(zuporId);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return RecordSet();
    cls_.rsZJedno.MoveFirst();
    RecordSet red = noviSkupPorudzbenica();
    dodajZaglavljePorudzbenice(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

void F_Porudzbenica_Lista::osveziRed() {
    if (tekuciRed() < 0) return;
    // The current item is noted before anything is reloaded, because ucitajStavke replaces the
    // rows and the place would be lost.
    const int supor = StavkeRegistra::vrednost(gridStavki(), "Supor_ID").toInt();
    OsveziRed(procitaj(tekuciId()));
    ucitajStavke(supor);
}

void F_Porudzbenica_Lista::dodajNovu(int zuporId) {
    // An abandoned dialog gives 0, and the list then stays as it is.
    if (zuporId <= 0) return;
    DodajRed(procitaj(zuporId));
    // Rows hidden by the filter give way: the list again, then every row with a supplier.
    if (brojRedova() == 0) Ucitaj();
    // Asked again because the reload above may already have brought rows; the filter is lifted
    // only if it did not.
    if (brojRedova() == 0 && filterPrikazan()) {
        PrikaziFilter(false);
        Zadnji();
    }
    ucitajStavke();
}

void F_Porudzbenica_Lista::Dodaj() {
    dodajNovu(F_Porudzbenica_Det::Prikazi(2, 0, this));
    // PrikaziStavke switches the item part over, so calling it while the items are shown would
    // hide them; hence the test. This runs after an abandoned dialog as well.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Porudzbenica_Lista::Izmeni() {
    F_Porudzbenica_Det::Prikazi(1, tekuciId(), this);
    // The dialog's result does not tell a save from a cancel, so the row is read again in both
    // cases.
    osveziRed();
}

void F_Porudzbenica_Lista::Vidi() { F_Porudzbenica_Det::Prikazi(0, tekuciId(), this); }

void F_Porudzbenica_Lista::Brisi() {
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPorudzbenicaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovPorudzbenicaLista, s("Neuspe{no brisanje"));
    // The row leaves the grid only after the delete has succeeded. The items are then loaded for
    // whichever order has become current.
    UkloniRed();
    ucitajStavke();
}

void F_Porudzbenica_Lista::Selekcija() {
    F_Porudzbenica_Sel f(this);
    // An open end travels as an invalid date in both directions. The current choice is handed in
    // so that the dialog starts from it.
    f.dtOd = datOd.isValid() ? QDateTime(datOd, QTime(0, 0)) : QDateTime();
    f.dtDo = datDo.isValid() ? QDateTime(datDo, QTime(0, 0)) : QDateTime();
    f.lngPlId = lngPlId;
    f.strPL = strPL;
    if (QLabel* l = f.lblDet(1)) l->setText(modFont::ZaPrikaz(s("Dobavlja~")));
    f.SakrijAdrese();
    Modalno::PrikaziModalno(&f);
    // Until here the register's own fields are untouched, so giving up keeps the former selection
    // and the list.
    if (!f.blnSelektovati) return;
    datOd = f.dtOd.isValid() ? f.dtOd.date() : QDate();
    datDo = f.dtDo.isValid() ? f.dtDo.date() : QDate();
    lngPlId = f.lngPlId;
    strPL = f.strPL;
    // Headers come first, since the items belong to the row that is current after this load.
    Ucitaj();
    ucitajStavke();
}

void F_Porudzbenica_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (delatnost("KNJIZARA")) {
        // In this trade the chooser gets the order and its supplier, and no result is taken from
        // it here; the register just reads the order and its items again.
        F_Slg_Izbor_Za_Porudzbu f({.lngPlId = vrednost(s("Pl_ID")).toInt(), .lngZuporId = id});
        Modalno::PrikaziModalno(&f);
        return osveziRed();
    }
    F_Slg_Izbor_Za_Porudzbu f;
    Modalno::PrikaziModalno(&f);
    if (f.rez.Rob_Id <= 0) return;
    // The item is stored at once with the next ordinal, quantity 1 and the chosen price, so at a
    // price of 80 it adds 80 until another quantity is typed.
    const int supor =
        cls_.DodajStavku(id, f.rez.Rob_Id, clsPorudzbenica::SledeciRedniBrojStavke(id), QString(),
                         1, f.rez.Prod_Cen);
    if (supor <= 0) return;
    OsveziRed(procitaj(id));
    // Standing on the new item matters for the next step, which opens the quantity cell for
    // typing.
    ucitajStavke(supor);
    // The quantity is typed at once.
    StavkeRegistra::urediPolje(gridStavki(), "Supor_Kolicina");
}

void F_Porudzbenica_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciRed() < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovPorudzbenicaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "Supor_ID").toInt()))
        return modOpsti::PrikaziGresku(kNaslovPorudzbenicaLista, s("Neuspe{no brisanje"));
    // Removing an item changes the order's value, so the header is read again along with the
    // items.
    OsveziRed(procitaj(tekuciId()));
    ucitajStavke();
}

// The row is saved with its own description and read back; the order's value follows.
void F_Porudzbenica_Lista::stavkaIzmenjena(int red, int kolona) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet l = m->recordSet();
    // The grid can be sorted by a click, so the row number is turned into a record through the
    // model's bookmark and not used as a position in the set.
    l.setBookmark(m->bookmark(red));
    // The item's id and the field name are taken now, because the reload further down replaces the
    // rows they come from.
    const int supor = l.value(s("Supor_ID")).toInt();
    const QString polje = m->imePolja(kolona);
    // Rounding comes before the cast, as int alone would cut 2.9 to 2. The supplier's code and the
    // manufacturer are not among the arguments, so text typed there gives way to the stored one at
    // the reload.
    cls_.IzmeniStavku(supor, l.value(s("Rob_ID")).toInt(),
                      int(ZaokruziNaParno(DajBrojPolja(l.value(s("Supor_Red_Br"))), 0)),
                      DajTekstPolja(l.value(s("Supor_Opis"))),
                      DajBrojPolja(l.value(s("Supor_Kolicina"))),
                      DajBrojPolja(l.value(s("Supor_Cena"))));
    // A new ordinal leaves the order's value alone, so the header is not read again for it.
    if (polje.compare(QLatin1String("Supor_Red_Br"), Qt::CaseInsensitive) != 0)
        OsveziRed(procitaj(tekuciId()));
    ucitajStavke(supor);
    if (polje.compare(QLatin1String("Rob_Sifra_Dob"), Qt::CaseInsensitive) == 0) {
        QTableView* g = gridStavki();
        // The row comes from the current index and not from red: after the reload the saved item
        // may stand in another place, and ucitajStavke has been asked to return to it.
        const QModelIndex i =
            g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Proizvodjac")));
        g->setCurrentIndex(i);
        g->edit(i);
    }
    // Here each change leads on to the next item: DodajStavku opens the chooser and then the
    // quantity cell, and typing there comes back to this method. Closing the chooser without a
    // choice ends the round.
    if (delatnost("FARM")) DodajStavku();
}

void F_Porudzbenica_Lista::Kopiraj() {
    if (tekuciRed() < 0) return;
    dodajNovu(KopijaPorudzbenice::Kopiraj(tekuciId()));
    if (tekuciRed() >= 0) Izmeni();
}

// Both confirmations share this path; metod names the process whose right is needed and potvrda
// the member that does the work. Without an order or the right it returns without a message. The
// row is then read again, so the flags shown are the stored ones.
void F_Porudzbenica_Lista::potvrdi(const char* metod, bool (clsPorudzbenica::*potvrda)(int)) {
    const int id = tekuciId();
    if (id <= 0 || !imaPravoNaProces(metod)) return;
    (cls_.*potvrda)(id);
    osveziRed();
}

void F_Porudzbenica_Lista::Potvrda1() {
    potvrdi("Potvrda_Porudzbe_1", &clsPorudzbenica::Potvrdi_Porudzbu_1);
}

void F_Porudzbenica_Lista::Potvrda2() {
    potvrdi("Potvrda_Porudzbe_2", &clsPorudzbenica::Potvrdi_Porudzbu_2);
}

// The stock card is another screen's, reached by its name; its errors are passed over.
void F_Porudzbenica_Lista::KarticaRobe() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciRed() < 0 || !m || m->rowCount() == 0) return;
    // Asked before NapraviFormu, because afterwards a card made here could not be told from one
    // that was already open.
    const bool otvorena = modMetod::OtvorenaForma(s("F_Kartica")) != nullptr;
    QObject* kartica = modMetod::NapraviFormu(s("F_Kartica"));
    if (!kartica) return;
    // The card's class is not included here, so its inputs are set as properties by name: the
    // stock location from the order, the goods from the current item.
    kartica->setProperty("lngZlgId", vrednost(s("Zlg_Id")).toInt());
    kartica->setProperty("lngRobId", StavkeRegistra::vrednost(gridStavki(), "Rob_ID").toInt());
    // Catching here also makes sure that the clean-up below is reached when the card throws.
    try {
        Modalno::PrikaziModalno(kartica);
    } catch (const std::exception&) {
    }
    // Only a card made by this call is disposed of; one that was open before stays. deleteLater
    // leaves the deletion to the event loop, after pending events.
    if (!otvorena) kartica->deleteLater();
}

void F_Porudzbenica_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    // Loaded after the switch, so that the part just opened shows the current order's items.
    ucitajStavke();
}

// The supplier's name is given only while lngPlId is set, the same test by which Lista filters; a
// name left in strPL would otherwise claim a filter that is not in force.
RecordSet F_Porudzbenica_Lista::linijeFiltera() const {
    return modStampa::LinijeSelekcije(s("Dobavlja~:"), lngPlId > 0 ? strPL : QString(), datOd,
                                      datDo);
}

void F_Porudzbenica_Lista::Stampaj() {
    // Taken from the grid and not from Lista, so the paper follows the rows on the screen.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Lista Porudzbenica"), linijeFiltera(),
                            s("Zupor_Vrednost"));
    Prvi();
}

void F_Porudzbenica_Lista::IzveziListu() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          opis().naslovExcela, linijeFiltera());
    Prvi();
}

// The ordinal goes into the title and stays out of the description lines.
void F_Porudzbenica_Lista::IzveziJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    const QString naslov = s("Porudzbenica br. ") + DajTekstPolja(vrednost(s("Zupor_Red_Br")));
    // A fresh one-row set, so blanking the ordinal below changes neither the grid nor the stored
    // order.
    RecordSet z = procitaj(id);
    if (!z.IsOpen()) return;
    z.setValue(s("Zupor_Red_Br"), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    osveziRed();
}

void F_Porudzbenica_Lista::StampajJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The items go to print as the grid shows them, while the header is read anew from the
    // database.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    StampaPorudzbenice::Stampaj({.zuporId = id,
                                 .zaglavlje = procitaj(id),
                                 .stavke = stavke,
                                 .grid = grid(),
                                 .gridStavki = gridStavki()});
    // Brings the register back to the front after printing, before its row and items are reloaded.
    raise();
    osveziRed();
}

}  // namespace zorel

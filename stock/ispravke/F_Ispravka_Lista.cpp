/*
 * Runs the register of stock corrections: a grid of headers, a grid of the current header's lines,
 * and the commands for editing, copying, posting, printing and export. Lista and Stavke copy what
 * cls_ reads into record sets of a fixed shape, which the grids show. Changes are written through
 * cls_ or a shared helper, after which the current header is read again with procitaj and its
 * lines are reloaded, so totals and the posted flag come from storage. Line edits and deletes
 * first ask proknjizena, which also reads storage, as another workstation may have posted the
 * correction meanwhile. The members datOd, datDo and lngZisprId limit what Lista shows.
 */
#include "stock/ispravke/F_Ispravka_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "stock/ispravke/F_Ispravka_Det.h"
#include "stock/ispravke/Ispravka.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/modLager.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovIspravkaLista = QStringLiteral("Ispravka");
const QString kIznos = QStringLiteral("##,##0.00");

// The shape of a header row in the grid. dodajZaglavlje fills it by position, so a field added or
// moved here must be added or moved there as well.
RecordSet noviSkupIspravkaLista() {
    return RecordSet::napravi({{s("Zispr_Id"), AdoTip::adInteger, 4},
                               {s("Zlg_Id"), AdoTip::adInteger, 4},
                               {s("Mag_Id"), AdoTip::adInteger, 4},
                               {s("Zispr_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zispr_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zispr_Datum"), AdoTip::adDate, 8},
                               {s("Vred_Ul"), AdoTip::adDouble, 8},
                               {s("Vred_Izl"), AdoTip::adDouble, 8},
                               {s("Prod_Vred_Ul"), AdoTip::adDouble, 8},
                               {s("Prod_Vred_Izl"), AdoTip::adDouble, 8},
                               {s("Zispr_Proknjizeno"), AdoTip::adBoolean, 1}});
}

// The 13 values follow the field order of noviSkupIspravkaLista. A warehouse of 0 becomes null, so
// that no warehouse has one form in the grid. The posted flag is written as -1 or 0, and text and
// amounts go through the conversion helpers instead of being copied raw.
void dodajZaglavlje(const RecordSet& iz, RecordSet& u) {
    const QVariant mag = iz.value(s("Mag_Id"));
    u.dodajRed({iz.value(s("Zispr_Id")), iz.value(s("Zlg_Id")),
                mag.isNull() || mag.toInt() == 0 ? QVariant() : mag, iz.value(s("Zispr_Red_Br")),
                DajTekstPolja(iz.value(s("Zispr_Br_Dok"))), DajTekstPolja(iz.value(s("Zlg_Naziv"))),
                DajTekstPolja(iz.value(s("Mag_NAZIV"))), iz.value(s("Zispr_Datum")),
                DajBrojPolja(iz.value(s("Vred_Ul"))), DajBrojPolja(iz.value(s("Vred_Izl"))),
                DajBrojPolja(iz.value(s("Prod_Vred_Ul"))),
                DajBrojPolja(iz.value(s("Prod_Vred_Izl"))),
                DajLogickoPolja(iz.value(s("Zispr_Proknjizeno"))) ? -1 : 0});
}

// The seven typed cells of a line, in the order of the line procedures.
const char* const kIznosi[] = {"Sispr_Kol_Ul",       "Sispr_Kol_Izl",  "Sispr_Pros_Cena",
                               "Sispr_Vred_Ul",      "Sispr_Vred_Izl", "Sispr_Prod_Vred_Ul",
                               "Sispr_Prod_Vred_Izl"};

double iznos(const RecordSet& rs, const char* polje) {
    return ZaokruziNaParno(DajBrojPolja(rs.value(QLatin1String(polje))), 11);
}

// The lines' amounts with four decimals in that trade.
modRs::KoloneGrida koloneStavki() {
    // The trade is read when the screen is built, so a change of it in the session shows after the
    // screen is opened again. With "BREM" 12.5 appears as 12.5000, otherwise as 12.50.
    const QString f = sesija().strVrstaDelatnosti == QLatin1String("BREM")
                          ? QStringLiteral("##,##0.0000")
                          : kIznos;
    return forma::koloneDokumenta(dokument::opisi(kStavkaIspravke),
                                  [&](const dokument::OpisPolja& p, modRs::KolonaGrida& k) {
                                      // A column without a format is text or a plain number and
                                      // keeps its look; the others all get the format chosen
                                      // above.
                                      if (!p.format.isEmpty()) k.format = f;
                                  });
}

}  // namespace

F_Ispravka_Lista::F_Ispravka_Lista(QWidget* parent)
    : Registar({.ime = s("F_Ispravka_Lista"),
                .naslov = kNaslovIspravkaLista,
                .kolone = forma::koloneDokumenta(dokument::opisi(kIspravka)),
                .filteri = {s("Zispr_Br_Dok"), s("Zlg_Naziv"), s("Mag_Naziv")},
                .naslovExcela = s("Lista Ispravki"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavki()},
               parent) {
    // The list starts with the whole current year, from 1 January to 31 December; Selekcija can
    // change or remove either bound.
    const QDate danas = Sat::danas();
    datOd = QDate(danas.year(), 1, 1);
    datDo = QDate(danas.year(), 12, 31);
    // The base constructor has already built the frame for the lines, because .stavke is true, so
    // it can be found by name here.
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj");
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i");
    postaviKomandeStavki(
        {[this] { Selekcija(); }, [this] { DodajStavku(); }, {cmdDodajStavku, cmdBrisiStavku}});
    // The click is run through RadnjaKorisnika with the screen's and the action's name, while the
    // menu entry for the same command calls the method directly.
    connect(cmdDodajStavku, &QPushButton::clicked, this,
            [this] { RadnjaKorisnika(opis().ime, s("DodajStavku"), [this] { DodajStavku(); }); });
    connect(cmdBrisiStavku, &QPushButton::clicked, this,
            [this] { RadnjaKorisnika(opis().ime, s("BrisiStavku"), [this] { BrisiStavku(); }); });
    // The toolbar actions come from the names in .dugmad and are looked up by the same names.
    // Renaming one there without changing it here would leave the button without its slot, and no
    // error would show.
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, &F_Ispravka_Lista::PrikaziStavke);
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_Ispravka_Lista::Selekcija);

    QStringList izmenljiva;
    // Just the seven amounts accept typing. The article's name and code open the chooser instead,
    // because replacing an article also changes the line's price.
    for (const char* p : kIznosi) izmenljiva << QLatin1String(p);
    // The article of a line is replaced through the chooser (its cell's button).
    StavkeRegistra::kucanje(
        gridStavki(), opis().ime, izmenljiva,
        [this](int red, int kolona) { stavkaIzmenjena(red, kolona); },
        {s("Rob_Naziv"), s("Rob_Sifra")}, [this] { ZameniRobu(); });
    napraviMenije();
}

F_Ispravka_Lista::~F_Ispravka_Lista() = default;

// An entry given a command name, such as "Dodaj", is tied to the register's command of that name;
// an entry given a lambda calls a method of this class. The rasknjizavanje entry and the forced
// ones are kept in members, since Show sets their state later.
void F_Ispravka_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "tlbJedna", "2. Jedna ispravka", [this] { StampajJednu(); });

    QMenu* m = meniNaTraci("mnuIspravka", "Ispravka..");
    stavkaMenija(m, "mnuDodaj", "Novi dokument", "Dodaj");
    stavkaMenija(m, "mnuIzmeni", "Izmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku", [this] { DodajStavku(); });
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku", [this] { BrisiStavku(); });
    stavkaMenija(m, "mnuKopiranje", "Kopiranje ispravke", [this] { Kopiraj(); });
    krajMenijaDokumenta(m, {"mnuExcelLista", "Lista ispravki", "mnuExcelJedna", "Jedna ispravka",
                            "mnuStampaLista", "mnuStampaPojedinacno", [this] { IzveziListu(); },
                            [this] { IzveziJednu(); }, [this] { StampajJednu(); }});

    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u robno", [this] { KnjizenjeURobno(); });
    mnuRasknjizavanje = stavkaMenija(knj, "mnuRasknjizavanje", "Rasknjizavanje iz robnog",
                                     [this] { RasknjizavanjeIzRobnog(); });
    // The separator is kept with the two forced entries, so Show hides all three and leaves no
    // loose line at the end of the menu.
    nasilne_ << knj->addSeparator();
    nasilne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                             [this] { NasilnoKnjizenje(); });
    nasilne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                             [this] { NasilnoRasknjizavanje(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

void F_Ispravka_Lista::Show() {
    // The session flags are read at each showing and not in the constructor, so a screen that is
    // shown again follows the current mode.
    for (QAction* a : nasilne_) a->setVisible(sesija().blnServisniRezim);
    mnuRasknjizavanje->setEnabled(!sesija().blnJednosmernoKnjizenje);
    Registar::Show();
    setWindowTitle(QLatin1Char(' ') + kNaslovIspravkaLista);
}

// Gives 0 when no row is current, which is why callers test the id for 0 or less before they act.
int F_Ispravka_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : vrednost(s("Zispr_Id")).toInt();
}

// Returns the record set held by the line grid's model and not a copy, so the grid must already
// have its model when this is called.
RecordSet& F_Ispravka_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

RecordSet F_Ispravka_Lista::Lista() {
    cls_.Izlistaj();
    RecordSet rs = noviSkupIspravkaLista();
    // The loop walks a clone, so the position in rsZlista itself does not move.
    if (cls_.rsZlista.IsOpen())
        for (RecordSet z = cls_.rsZlista.Clone(); !z.Eof(); z.MoveNext()) {
            // An id above 0 narrows the list to that one correction, still subject to the period;
            // 0 means no such limit.
            if (lngZisprId > 0 && z.value(s("Zispr_Id")).toInt() != lngZisprId) continue;
            // The time is cut off before comparing, so both bounds are inclusive: with datDo at
            // 31.12. a correction dated 31.12. at 14:00 stays in the list. An invalid bound leaves
            // that side open.
            const QDate d = DajDatumPolja(z.value(s("Zispr_Datum"))).date();
            if (datOd.isValid() && d < datOd) continue;
            if (datDo.isValid() && d > datDo) continue;
            dodajZaglavlje(z, rs);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// The lines of the current correction; the article shows its old code first under
// "IR STARA SIFRA". The grid takes typing only while the correction is unposted.
RecordSet F_Ispravka_Lista::Stavke() {
    // Six descriptive fields come first and the seven amounts follow in the order of kIznosi. The
    // rows below are filled by position, so the two orders must stay equal.
    RecordSet rs = RecordSet::napravi({{s("Sispr_Id"), AdoTip::adInteger, 4},
                                       {s("Rob_Id"), AdoTip::adInteger, 4},
                                       {s("Sispr_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sispr_Kol_Ul"), AdoTip::adDouble, 8},
                                       {s("Sispr_Kol_Izl"), AdoTip::adDouble, 8},
                                       {s("Sispr_Pros_Cena"), AdoTip::adDouble, 8},
                                       {s("Sispr_Vred_Ul"), AdoTip::adDouble, 8},
                                       {s("Sispr_Vred_Izl"), AdoTip::adDouble, 8},
                                       {s("Sispr_Prod_Vred_Ul"), AdoTip::adDouble, 8},
                                       {s("Sispr_Prod_Vred_Izl"), AdoTip::adDouble, 8}});
    const int id = tekuciId();
    // This looks at the flag in the grid's row, which may be older than storage; stavkaIzmenjena
    // therefore asks storage again before it saves a typed value.
    const bool otvorena = id > 0 && !DajLogickoPolja(vrednost(s("Zispr_Proknjizeno")));
    gridStavki()->setEditTriggers(otvorena ? QAbstractItemView::DoubleClicked |
                                                 QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    // Cleared first, so that without a current correction the lines of the one read before do not
    // appear again.
    cls_.rsSlista = RecordSet();
    if (id > 0) cls_.IzlistajStavke(id);
    const bool staraSifra = sesija().blnIRStaraSifra;
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            QString naziv = DajTekstPolja(l.value(s("Rob_NAZIV")));
            const QString stara = DajTekstPolja(l.value(s("Rob_Stara_Sifra"))).trimmed();
            // With the old code "A12" and the name "Vijak" the cell shows "A12:Vijak". An empty or
            // blank old code leaves the name alone.
            if (staraSifra && !stara.isEmpty()) naziv = stara + QLatin1Char(':') + naziv;
            QVector<QVariant> red{l.value(s("Sispr_Id")),
                                  l.value(s("Rob_Id")),
                                  l.value(s("Sispr_Red_Br")),
                                  DajTekstPolja(l.value(s("Rob_Sifra"))),
                                  naziv,
                                  DajTekstPolja(l.value(s("Jm_Oznaka")))};
            // The loop appends the amounts after the six values above and completes the 13 fields
            // of the row.
            for (const char* p : kIznosi) red << DajBrojPolja(l.value(QLatin1String(p)));
            rs.dodajRed(red);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// With no current header the line grid gets an empty record set. The id names the line to make
// current after loading, so an edit or refresh does not lose the user's place.
void F_Ispravka_Lista::ucitajStavke(int sisprId) {
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? RecordSet() : Stavke(),
                            opis().koloneStavki, "Sispr_Id", sisprId);
}

// Reads one stored header and returns it as a single row in the shape of the list, ready for
// DodajRed and OsveziRed. A correction that is not found gives a closed record set, so callers
// that need a row test IsOpen.
RecordSet F_Ispravka_Lista::procitaj(int zisprId) {
    // Emptied before the read, so a header left from an earlier call cannot be taken for this one.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(zisprId);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return RecordSet();
    cls_.rsZJedno.MoveFirst();
    RecordSet red = noviSkupIspravkaLista();
    dodajZaglavlje(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// The answer comes from storage and not from the grid. An id that is not found, 0 among them,
// counts as not posted.
bool F_Ispravka_Lista::proknjizena(int zisprId) {
    const RecordSet r = procitaj(zisprId);
    return r.IsOpen() && DajLogickoPolja(r.value(s("Zispr_Proknjizeno")));
}

// The current row rewritten from the stored header (totals and posted flag), its lines again.
void F_Ispravka_Lista::osveziRed() {
    if (tekuciRed() < 0) return;
    // The current line is remembered before the grids are refilled, since afterwards the grid no
    // longer tells which line it was.
    const int sispr = StavkeRegistra::vrednost(gridStavki(), "Sispr_Id").toInt();
    OsveziRed(procitaj(tekuciId()));
    ucitajStavke(sispr);
}

void F_Ispravka_Lista::dodajNovu(int zisprId) {
    // The dialog returns 0 when the user gives up an add, and a copy that was not made gives 0
    // too; neither adds a row.
    if (zisprId <= 0) return;
    DodajRed(procitaj(zisprId));
    // A filter that hides the new correction gives way to it.
    if (brojRedova() == 0 && filterPrikazan()) {
        PrikaziFilter(false);
        Zadnji();
    }
    ucitajStavke();
}

void F_Ispravka_Lista::Dodaj() {
    // Mode 2 with id 0 opens an empty dialog holding a proposal; the id it returns is read from
    // storage again before it enters the grid.
    dodajNovu(F_Ispravka_Det::Prikazi(2, 0, this));
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Ispravka_Lista::Izmeni() {
    const int id = tekuciId();
    // A posted correction is refused here only under full locking. Otherwise the dialog opens and
    // itself hides the choosers of location and warehouse.
    if (sesija().blnPotpunoZakljucavanje && proknjizena(id))
        return modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Dokument je proknji`en"));
    // The returned id is not needed, as a change keeps it; the row is read again whether or not
    // the user saved.
    F_Ispravka_Det::Prikazi(1, id, this);
    osveziRed();
}

void F_Ispravka_Lista::Vidi() { F_Ispravka_Det::Prikazi(0, tekuciId(), this); }

void F_Ispravka_Lista::Brisi() {
    const int id = tekuciId();
    // The check comes before the question, so nobody is asked to confirm a delete that would be
    // refused.
    if (proknjizena(id))
        return modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovIspravkaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Neuspe{no brisanje"));
    // The row leaves the grid only after the stored delete succeeded. The lines are then loaded
    // for the row that became current, or emptied if none is left.
    UkloniRed();
    ucitajStavke();
}

void F_Ispravka_Lista::Selekcija() {
    // The chooser and this method exchange values through one shared structure, so its period
    // fields are filled with the current bounds each time.
    izbori::Dana& d = izbori::dana();
    d.strTip = s("1100");
    d.dtOd = datOd.isValid() ? QDateTime(datOd, QTime(0, 0)) : QDateTime();
    d.dtDo = datDo.isValid() ? QDateTime(datDo, QTime(0, 0)) : QDateTime();
    // Cleared before the dialog, so a choice confirmed in an earlier use is not taken for a new
    // one.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) return;
    // A date that is missing, or not later than NultiDan, becomes an invalid QDate, which Lista
    // treats as no bound.
    const auto dan = [](const QDateTime& t) {
        return t.isValid() && t.date() > NultiDan() ? t.date() : QDate();
    };
    datOd = dan(d.dtOd);
    datDo = dan(d.dtDo);
    // The limit to a single correction is lifted, or the new period would still show at most that
    // one.
    lngZisprId = 0;
    // The headers are loaded first, because the lines depend on the row that becomes current.
    Ucitaj();
    ucitajStavke();
}

void F_Ispravka_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (proknjizena(id))
        return modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Ispravka je proknji`eno!"));
    // The chooser is given the correction's own location and warehouse, so the article is picked
    // for the place that is being corrected.
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = vrednost(s("Zlg_Id")).toInt();
    u.lngMagId = vrednost(s("Mag_Id")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    if (r.Rob_Id < 1) return;
    // The ordinal is counted within this correction: the condition is its id and not the firm.
    const int redBr =
        DajSledeciBroj(s("Stv_Ispravka"), s("Sispr_Red_Br"), {Uslov{s("Zispr_Id"), id}}, true);
    // The new line starts with the average price from the chooser and zeros in the quantities and
    // values, which are typed afterwards.
    const int sispr = cls_.DodajStavku(id, r.Rob_Id, redBr, 0, 0, r.Pros_cen, 0, 0, 0, 0);
    if (sispr <= 0) return;
    // The lines are reloaded with the new one current, which the next call needs to open the right
    // cell.
    ucitajStavke(sispr);
    // Typing goes on in "Koli~ina ulaza" of the new line.
    StavkeRegistra::urediPolje(gridStavki(), "Sispr_Kol_Ul");
}

void F_Ispravka_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // The checks for a model, a line and a current header come first, because the id of the line
    // is read from the grid's current row.
    if (!m || m->rowCount() == 0 || tekuciRed() < 0) return;
    if (proknjizena(tekuciId()))
        return modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Ispravka je proknji`ena"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovIspravkaLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "Sispr_Id").toInt()))
        return modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Neuspe{no brisanje"));
    // The header is read again as well, since its totals change when a line disappears.
    osveziRed();
}

// A typed value is saved at once with the other cells of its line; the quantity out is not
// compared with the stock. A correction posted meanwhile refuses it and shows the stored line.
void F_Ispravka_Lista::stavkaIzmenjena(int red, int kolona) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet l = m->recordSet();
    // The position comes from the edited grid row and not from the current one, so the values
    // saved belong to the line in which the user typed.
    l.setBookmark(m->bookmark(red));
    const int sispr = l.value(s("Sispr_Id")).toInt();
    if (proknjizena(tekuciId())) {
        modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Dokument je proknji`en"));
        // Reloading the lines drops the typed value from the grid, as it was never saved.
        return ucitajStavke(sispr);
    }
    double v[7];
    // The order of kIznosi is also the order of the arguments below: v[0] is the quantity in, v[1]
    // the quantity out, v[2] the average price, and the four values follow. Reordering the table
    // would store amounts in the wrong columns.
    for (int i = 0; i < 7; ++i) v[i] = iznos(l, kIznosi[i]);
    cls_.IzmeniStavku(sispr, l.value(s("Rob_Id")).toInt(), l.value(s("Sispr_Red_Br")).toInt(), v[0],
                      v[1], v[2], v[3], v[4], v[5], v[6]);
    // The name of the edited field is taken before the reload below, while the column number still
    // refers to the grid in which the user typed.
    const QString polje = m->imePolja(kolona);
    // The header row is refreshed first, so its totals include the new amount before the lines are
    // shown again.
    OsveziRed(procitaj(tekuciId()));
    ucitajStavke(sispr);
    // After the quantity in, typing goes on in the quantity out.
    if (polje == QLatin1String("Sispr_Kol_Ul")) {
        // The field's index in the record set serves as the grid column, and the row is the one
        // ucitajStavke made current. After 5 is typed as the quantity in, the cursor stands in the
        // quantity out of the same line.
        QTableView* g = gridStavki();
        g->setCurrentIndex(g->model()->index(g->currentIndex().row(),
                                             m->recordSet().indeksPolja(s("Sispr_Kol_Izl"))));
    }
}

void F_Ispravka_Lista::ZameniRobu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Checked before the chooser opens, so the user does not pick an article for a correction that
    // can no longer change.
    if (proknjizena(id))
        return modOpsti::PrikaziGresku(kNaslovIspravkaLista, s("Dokument je proknji`en"));
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0) return;
    const auto polje = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = vrednost(s("Zlg_Id")).toInt();
    u.lngMagId = vrednost(s("Mag_Id")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    const int sispr = polje("Sispr_Id").toInt();
    // Nothing chosen, or the same article again, leaves the line as it is, its price included.
    if (r.Rob_Id < 1 || r.Rob_Id == polje("Rob_Id").toInt()) return;
    // The line is changed in place: its id, ordinal, quantities and cost values stay, the price
    // comes from the newly chosen article, and both selling values are sent as 0.
    cls_.IzmeniStavku(sispr, r.Rob_Id, polje("Sispr_Red_Br").toInt(),
                      polje("Sispr_Kol_Ul").toDouble(), polje("Sispr_Kol_Izl").toDouble(),
                      r.Pros_cen, polje("Sispr_Vred_Ul").toDouble(),
                      polje("Sispr_Vred_Izl").toDouble(), 0, 0);
    osveziRed();
}

void F_Ispravka_Lista::Kopiraj() {
    if (tekuciRed() < 0) return;
    // The copy's ordinal and number are taken under the numbering lock.
    int nova = 0;
    // The numbers are taken and the copy is written inside one transaction, so the numbers are in
    // use by the time the changes are confirmed. An exception skips Potvrdi and is reported below.
    try {
        Transakcija t;
        int redBr = 0;
        QString broj;
        // When no numbers are given the copy is skipped and nova stays 0.
        if (cls_.BrojeviKopije(tekuciId(), redBr, broj))
            nova = modRs::KopirajDokument({.kljuc = s("Zispr_Id"),
                                           .kljucStavke = s("Sispr_Id"),
                                           .zaglavlje = s("Zag_Ispravka"),
                                           .stavke = s("Stv_Ispravka"),
                                           .rbrZaglavlja = s("Zispr_Red_Br"),
                                           .rbrStavke = s("Sispr_Red_Br"),
                                           .proknjizeno = s("Zispr_Proknjizeno"),
                                           .sledeciRbr = [redBr] { return redBr; },
                                           .ocisti = {{s("Zispr_Br_Dok"), broj}}},
                                          tekuciId());
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovIspravkaLista, s("Kopiraj"));
    }
    // With nova still 0 this call does nothing; otherwise the copy becomes a row of the grid like
    // a newly added correction.
    dodajNovu(nova);
    if (tekuciRed() >= 0) Izmeni();
}

void F_Ispravka_Lista::KnjizenjeURobno() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Another workstation may have posted it since the grid was loaded. The refresh then brings
    // the row up to date, so the flag shown agrees with the message.
    if (proknjizena(id)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovIspravkaLista, s("Ispravka je ve} proknji`ena"));
        return osveziRed();
    }
    // When posting is refused the grid is left as it was, since nothing has to be read again.
    if (!cls_.Proknjizi(id, true, 0)) return;
    osveziRed();
    grid()->setFocus();
}

void F_Ispravka_Lista::RasknjizavanjeIzRobnog() {
    // The entry is disabled under one-way posting, and the same state is tested here for calls
    // that do not come through the menu.
    if (!mnuRasknjizavanje->isEnabled()) return;
    const int id = tekuciId();
    if (id <= 0) return;
    // The mirror of the check in KnjizenjeURobno: a correction that is already unposted is
    // reported and its row refreshed.
    if (!proknjizena(id)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovIspravkaLista, s("Ispravka nije proknji`ena"));
        return osveziRed();
    }
    if (!cls_.Rasknjizi(id)) return;
    osveziRed();
    grid()->setFocus();
}

// The posted flag alone, in service mode only.
void F_Ispravka_Lista::NasilnoKnjizenje() {
    // The mode is tested here too, as hiding the menu entry alone would not stop a call made in
    // another way.
    if (!sesija().blnServisniRezim || tekuciId() <= 0) return;
    // The helper gets the table, the flag and the key by name, so it needs nothing else from this
    // class; the article lines are not passed.
    modLager::NasilnoProknjizi(kNaslovIspravkaLista, s("Zag_Ispravka"), s("Zispr_Proknjizeno"),
                               s("Zispr_Id"), tekuciId());
    osveziRed();
}

void F_Ispravka_Lista::NasilnoRasknjizavanje() {
    // The same condition as for forced posting, so both directions are available in the same mode.
    if (!sesija().blnServisniRezim || tekuciId() <= 0) return;
    modLager::NasilnoRasknjizi(kNaslovIspravkaLista, s("Zag_Ispravka"), s("Zispr_Proknjizeno"),
                               s("Zispr_Id"), tekuciId());
    osveziRed();
}

// The stock card is another screen's, reached by its name.
void F_Ispravka_Lista::KarticaRobe() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciRed() < 0 || !m || m->rowCount() == 0) return;
    // Asked before NapraviFormu, because afterwards the form would be found in either case and its
    // earlier state would be unknown.
    const bool otvorena = modMetod::OtvorenaForma(s("F_Kartica")) != nullptr;
    QObject* kartica = modMetod::NapraviFormu(s("F_Kartica"));
    if (!kartica) return modMetod::MeniNijeDefinisan();
    // The card is known here only as a QObject, so location and article are handed over by
    // property name. A property renamed in that form would no longer receive its value, and the
    // compiler would not notice.
    kartica->setProperty("lngZlgId", vrednost(s("Zlg_Id")).toInt());
    kartica->setProperty("lngRobId", StavkeRegistra::vrednost(gridStavki(), "Rob_Id").toInt());
    Modalno::PrikaziModalno(kartica);
    // A card that was already open belongs to whoever opened it and stays; one made here is
    // released after the modal call.
    if (!otvorena) kartica->deleteLater();
}

void F_Ispravka_Lista::PrikaziStavke() {
    // The lines panel is switched first and the lines are loaded afterwards, so they match the
    // current header when the panel appears.
    StavkeRegistra::prebaci(this);
    ucitajStavke();
}

// Builds the period line for the printed and the exported list. With both bounds the text is " Od:
// 01.01.2026  Do: 31.12.2026"; with one bound just that part appears, and with none the record set
// stays empty.
RecordSet F_Ispravka_Lista::periodLinija() const {
    RecordSet labele = modStampa::NoviRsLabele();
    if (datOd.isValid() || datDo.isValid()) {
        QString tekst;
        if (datOd.isValid()) tekst = s(" Od: ") + datOd.toString(s("dd.MM.yyyy"));
        if (datDo.isValid()) tekst += s("  Do: ") + datDo.toString(s("dd.MM.yyyy"));
        labele.dodajRed({1, s("Za razdoblje:"), tekst});
    }
    labele.zavrsiUcitavanje();
    return labele;
}

void F_Ispravka_Lista::Stampaj() {
    // Takes the rows as the grid shows them, so a filter in use also limits the printed list.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Lista ispravki"), periodLinija(), QString());
    Prvi();
}

void F_Ispravka_Lista::IzveziListu() {
    // Exports the rows and columns of the grid in their present state, with the same period line
    // as the printed list.
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          opis().naslovExcela, periodLinija());
    Prvi();
}

void F_Ispravka_Lista::StampajJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The header is read directly here because the rows of the list carry no note.
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    QString napomena;
    if (cls_.rsZJedno.IsOpen() && cls_.rsZJedno.RecordCount() > 0) {
        cls_.rsZJedno.MoveFirst();
        // The note must be taken before procitaj is called below, since that call replaces
        // rsZJedno. Line breaks are removed so that it prints as one line.
        napomena = DajTekstPolja(cls_.rsZJedno.value(s("Zispr_Napomena")));
        napomena.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    }
    const RecordSet z = procitaj(id);
    // The lines are taken from the grid as shown, while the header comes from storage.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(),
                                   s("Ispravka br. ") + DajTekstPolja(vrednost(s("Zispr_Red_Br"))),
                                   QString(), QString(), true, napomena, s("x"), s("x"), false,
                                   s("x"), 2, true, s("Potpis"));
    osveziRed();
}

// The ordinal and posted flag stay out of the exported description lines.
void F_Ispravka_Lista::IzveziJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The title takes the ordinal from the grid's row, so clearing it in z below does not empty
    // the title.
    const QString naslov = s("Ispravka br. ") + DajTekstPolja(vrednost(s("Zispr_Red_Br")));
    RecordSet z = procitaj(id);
    if (!z.IsOpen()) return;
    // z is a separate row built by procitaj, so emptying these two fields changes neither storage
    // nor the grid.
    z.setValue(s("Zispr_Red_Br"), QVariant());
    z.setValue(s("Zispr_Proknjizeno"), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    osveziRed();
}

}  // namespace zorel

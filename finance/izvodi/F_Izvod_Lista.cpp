/*
 * Runs the register of bank statements, with statements in the upper grid and the lines of the
 * current one below, for the domestic and foreign kinds; what differs between them is mostly held
 * in one RazlikeIzvoda record. Lista and Stavke copy database reads into in-memory record sets for
 * the grids. A change to a line is stored through stv_, after which osveziIzvod and then
 * ucitajStavke read the statement and its lines again, so totals follow the database. Line amounts
 * are kept in the home currency: kursUnosa divides them for display and multiplies what is typed,
 * and both directions must use it.
 */
#include "finance/izvodi/F_Izvod_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "finance/izvodi/F_Izvod_Det.h"
#include "finance/izvodi/F_Izvod_Sel.h"
#include "finance/izvodi/Izvodi.h"
#include "finance/izvodi/KnjizenjeIzvoda.h"
#include "finance/izvodi/PravilaStavki.h"
#include "finance/izvodi/UvozIzvoda.h"
#include "finance/uplate/Zatvaranje.h"
#include "ledger/konta/F_Konta_Izbor.h"
#include "ledger/konta/clsKonta.h"
#include "masterdata/osobe/F_PLFL_Izbor_TR.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <cmath>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kIzvod = QStringLiteral("Izvod");
const QString kLista = QStringLiteral("Lista izvoda");
const QString kIznosIzvodLista = QStringLiteral("##,##0.00");

// Columns made here are all visible; id fields and the fields of the other kind are hidden
// separately in ucitajStavke.
modRs::KolonaGrida kolonaIzvodLista(const char* polje, const char* naslov, int sirina,
                                    const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

QStringList domaceVrste() { return Zatvaranje::sveVrste(); }
// Up to the retail invoice, then loans and instalments.
QStringList devizneVrste() {
    QStringList v;
    for (const QString& a : Zatvaranje::sveVrste()) {
        v << a;
        // The break follows the append, so "Zim" itself is still in the list and only the kinds
        // after it are dropped.
        if (a == QLatin1String("Zim")) break;
    }
    return v << s("Kre") << s("Rata");
}

// The field names must exist in noviIzvodi. Both kinds share that record set, and the domestic
// grid simply has no columns for currency, rate and foreign amounts.
modRs::KoloneGrida koloneIzvoda(bool devizni) {
    if (!devizni)
        return {kolonaIzvodLista("Ziz_Red_Br", "Red br", 700),
                kolonaIzvodLista("Ziz_Br_Dok", "Broj  oznaka", 1300),
                kolonaIzvodLista("Ziz_Datum", "Datum", 1100, s("dd.mm.yyyy")),
                kolonaIzvodLista("Pl_Naziv", "Banka", 2500),
                kolonaIzvodLista("Tr_Broj", "Broj teku}eg ra~una", 2200),
                kolonaIzvodLista("Duguje", "Duguje", 1400, kIznosIzvodLista),
                kolonaIzvodLista("Potrazuje", "Potra`uje", 1400, kIznosIzvodLista),
                kolonaIzvodLista("Ziz_Proknjizeno", "Knj.", 500)};
    return {kolonaIzvodLista("Ziz_Red_Br", "Red br", 700),
            kolonaIzvodLista("Ziz_Br_Dok", "Broj oznaka", 1200),
            kolonaIzvodLista("Ziz_Datum", "Datum", 900, s("dd.mm.yy")),
            kolonaIzvodLista("Pl_Naziv", "Banka", 2000),
            kolonaIzvodLista("Tr_Broj", "Broj teku}eg ra~una", 2000),
            kolonaIzvodLista("Duguje", "Duguje  (din)", 1300, kIznosIzvodLista),
            kolonaIzvodLista("Potrazuje", "Potra`uje  (din)", 1300, kIznosIzvodLista),
            kolonaIzvodLista("Val_Oznaka", "Valuta", 700),
            kolonaIzvodLista("Ziz_Kurs", "Kurs", 1000, s("##,##0.0000")),
            kolonaIzvodLista("Duguje_Dev", "Duguje (dev)", 1300, kIznosIzvodLista),
            kolonaIzvodLista("Potrazuje_Dev", "Potra`uje (dev)", 1300, kIznosIzvodLista),
            kolonaIzvodLista("Ziz_Proknjizeno", "Knj.", 500)};
}

modRs::KoloneGrida koloneStavkiIzvodLista(bool devizni) {
    modRs::KoloneGrida k{kolonaIzvodLista("Siz_Red_Br", "Rbr", 600),
                         kolonaIzvodLista("Naziv", "Pravno/fizi~ko lice", 3000),
                         kolonaIzvodLista("Siz_Duguje", "Duguje", 1400, kIznosIzvodLista),
                         kolonaIzvodLista("Siz_Potrazuje", "Potra`uje", 1400, kIznosIzvodLista),
                         kolonaIzvodLista("Zatvoreno", "Zatvoreno", 1400)};
    // The kinds differ by one column each: exchange difference for the foreign one, payment type
    // for the domestic one. The same pair decides which leftover field ucitajStavke hides.
    if (devizni) k << kolonaIzvodLista("Kursna_Razlika", "Kurs.razl.", 1200, kIznosIzvodLista);
    k << kolonaIzvodLista("Siz_Napomena", "Napomena", 2500)
      << kolonaIzvodLista("Kon_Konto", "Konto", 900);
    if (!devizni) k << kolonaIzvodLista("Tup_Oznaka", "Tip", 800);
    return k;
}

// The one row layout for the whole list and for a single statement read again, which lets procitaj
// supply a row that replaces or joins those from Lista. Values are added by position, so a new
// field must also go into dodajIzvodURed at the same place.
RecordSet noviIzvodi() {
    return RecordSet::napravi({{s("Ziz_ID"), AdoTip::adInteger, 4},
                               {s("Ziz_Red_Br"), AdoTip::adInteger, 4},
                               {s("Ziz_Br_Dok"), AdoTip::adVarWChar, 35},
                               {s("Ziz_Datum"), AdoTip::adDate, 8},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 250},
                               {s("Tr_Broj"), AdoTip::adVarWChar, 30},
                               {s("Ziz_Napomena"), AdoTip::adVarWChar, 150},
                               {s("Duguje"), AdoTip::adDouble, 8},
                               {s("Potrazuje"), AdoTip::adDouble, 8},
                               {s("Ziz_Proknjizeno"), AdoTip::adBoolean, 1},
                               {s("Val_Oznaka"), AdoTip::adVarWChar, 10},
                               {s("Ziz_Kurs"), AdoTip::adDouble, 8},
                               {s("Duguje_Dev"), AdoTip::adDouble, 8},
                               {s("Potrazuje_Dev"), AdoTip::adDouble, 8}});
}

// An invalid date and the zero date 30.12.1899 both become an empty value, so the grid shows a
// blank cell instead of a date from 1899.
QVariant datumIzvodLista(const QDateTime& d) {
    return d.isValid() && d.date() > QDate(1899, 12, 30) ? QVariant(d) : QVariant();
}

void dodajIzvodURed(RecordSet& u, const QVariant& id, const QVariant& rb, const QString& br,
                    const QVariant& dat, const QString& banka, const QString& tr,
                    const QString& nap, double d, double p, bool knj, const QString& val,
                    double kurs) {
    // A missing, zero or negative rate counts as 1, which avoids a division by zero and leaves the
    // foreign amounts equal to the home ones. At a rate of 117 a debit of 11700 gives 100 in the
    // currency.
    const double k = kurs > 0 ? kurs : 1;
    // The posted flag is written as -1 for true, the way COM booleans are stored, so comparisons
    // should test for non-zero and not for 1.
    u.dodajRed({id, rb, br, dat, banka, tr, nap, d, p, knj ? -1 : 0, val, kurs, d / k, p / k});
}

// The field order is the order in which Stavke adds its values. Apart from the shown columns it
// carries the ids and allocated amounts that the cell buttons and the allocation read back from
// the grid.
RecordSet noveStavkeIzvodLista() {
    return RecordSet::napravi({{s("Siz_ID"), AdoTip::adInteger, 4},
                               {s("Pl_Id"), AdoTip::adInteger, 4},
                               {s("Fl_Id"), AdoTip::adInteger, 4},
                               {s("Kon_Id"), AdoTip::adInteger, 4},
                               {s("Tup_Id"), AdoTip::adInteger, 4},
                               {s("Siz_Red_Br"), AdoTip::adInteger, 4},
                               {s("Naziv"), AdoTip::adVarWChar, 250},
                               {s("Siz_Duguje"), AdoTip::adDouble, 8},
                               {s("Siz_Potrazuje"), AdoTip::adDouble, 8},
                               {s("Upl_Duguje"), AdoTip::adDouble, 8},
                               {s("Upl_Potrazuje"), AdoTip::adDouble, 8},
                               {s("Zatvoreno"), AdoTip::adVarWChar, 50},
                               {s("Kursna_Razlika"), AdoTip::adDouble, 8},
                               {s("Siz_Napomena"), AdoTip::adVarWChar, 150},
                               {s("Kon_Konto"), AdoTip::adVarWChar, 8},
                               {s("Tup_Oznaka"), AdoTip::adVarWChar, 30},
                               {s("Kor_Id"), AdoTip::adInteger, 4}});
}

// Ids of 0 or less are shown as empty; readers get 0 back from toInt, so their tests for a
// positive id still work.
QVariant idIliPrazno(const QVariant& v) { return v.toInt() > 0 ? v : QVariant(); }

}  // namespace

// Both records are function statics, built once on the first call and alive until the program
// ends, so the returned reference may be kept by the registers.
const RazlikeIzvoda& razlikeIzvoda(bool devizni) {
    static const RazlikeIzvoda domaci{.devizni = false,
                                      .ime = "F_Izvod_Lista",
                                      .naslov = "Izvod",
                                      .otvaranjeNaIzvodu = true,
                                      .uvoz = true,
                                      .izvestajiStavke = true,
                                      .tipUplate = true,
                                      .filterBrem = true,
                                      .povezanaOdbija = true,
                                      .stavkeProknjizenog = true,
                                      .stampaListe = false,
                                      .brisanjeProknjizenogGreska = true,
                                      .porukaBrisanja = "Dokument je proknji`en.",
                                      .naslovPoBroju = false,
                                      .kartica = "F_PL_Kartica",
                                      .karticaFizickog = true,
                                      .vrsteZatvaranja = domaceVrste()};
    static const RazlikeIzvoda devizni_{.devizni = true,
                                        .ime = "F_Izvod_Devizni_Lista",
                                        .naslov = "Devizni izvodi",
                                        .otvaranjeNaIzvodu = false,
                                        .uvoz = false,
                                        .izvestajiStavke = false,
                                        .tipUplate = false,
                                        .filterBrem = false,
                                        .povezanaOdbija = false,
                                        .stavkeProknjizenog = false,
                                        .stampaListe = true,
                                        .brisanjeProknjizenogGreska = false,
                                        .porukaBrisanja = "Izvod je proknji`en!",
                                        .naslovPoBroju = true,
                                        .kartica = "F_PL_Devizna_Kartica",
                                        .karticaFizickog = false,
                                        .vrsteZatvaranja = devizneVrste()};
    return devizni ? devizni_ : domaci;
}

IzvodLista::IzvodLista(bool devizni, QWidget* parent)
    : Registar(
          {.ime = QLatin1String(razlikeIzvoda(devizni).ime),
           .naslov = QLatin1String(razlikeIzvoda(devizni).naslov),
           .kolone = koloneIzvoda(devizni),
           .filteri = {s("Ziz_Br_Dok"), s("Pl_Naziv"), s("Tr_Broj")},
           .sume = devizni ? s("Duguje,Potrazuje,Duguje_Dev,Potrazuje_Dev") : s("Duguje,Potrazuje"),
           .naslovExcela = kLista,
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiIzvodLista(devizni),
           .udeoZaglavlja = devizni ? 2.2 : 2},
          parent),
      r_(razlikeIzvoda(devizni)) {
    const QDate danas = Sat::danas();
    // The list opens on the whole current calendar year, from 1 January to 31 December; the
    // selection dialog can change it later.
    dtOd = QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0));
    dtDo = QDateTime(QDate(danas.year(), 12, 31), QTime(0, 0));
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    const auto [dodaj, brisi] =
        napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                             [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    cmdDodajStavku = dodaj;
    cmdBrisiStavku = brisi;
    // The switch between entry currencies exists only in the foreign register, with the currency
    // chosen at first. The clicked signal is used because it is not sent by setChecked, so
    // UnosUDevizama can set the buttons without calling itself.
    if (devizni) {
        optDinari = new QRadioButton(s("Unos u dinarima"), frm);
        optDinari->setObjectName(s("optDinari"));
        optDevize = new QRadioButton(s("Unos u devizama"), frm);
        optDevize->setObjectName(s("optDevize"));
        optDevize->setChecked(true);
        connect(optDinari, &QRadioButton::clicked, this, [this] { UnosUDevizama(false); });
        connect(optDevize, &QRadioButton::clicked, this, [this] { UnosUDevizama(true); });
    }

    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // Only these fields can be typed into, and stavkaIzmenjena has a branch for each. A field
    // added here needs a branch there, or the typed value is dropped when the lines are read
    // again.
    m->setIzmenljivaPolja(
        {s("Siz_Red_Br"), s("Siz_Duguje"), s("Siz_Potrazuje"), s("Siz_Napomena"), s("Kon_Konto")});
    gridStavki()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    connect(m, &RecordSetModel::izmenjeno, this, [this](int red, int k) {
        RadnjaKorisnika(opis().ime, s("S_Grid_AfterColUpdate"), [&] { stavkaIzmenjena(red, k); });
    });
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    // The cell buttons; the account cell, which is typed into, has its button at the right edge.
    connect(gridStavki(), &QTableView::clicked, this, [this](const QModelIndex& i) {
        const QString polje =
            i.model()
                ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                .toString();
        if (polje == QLatin1String("Kon_Konto")) {
            const QRect celija = gridStavki()->visualRect(i);
            const QPoint p = gridStavki()->viewport()->mapFromGlobal(QCursor::pos());
            // In the account cell a click counts as the button only within the last 300 layout
            // units, converted to pixels, before the right edge. Further left the click just
            // selects the cell, so an account can be typed.
            if (p.x() < celija.right() - modRs::uPiksele(300)) return;
        }
        if (polje == QLatin1String("Naziv") || polje == QLatin1String("Zatvoreno") ||
            polje == QLatin1String("Kon_Konto") || polje == QLatin1String("Tup_Oznaka"))
            RadnjaKorisnika(opis().ime, s("S_Grid_ButtonClick"),
                            [this, polje] { S_Grid_ButtonClick(polje); });
    });
    napraviMenije();
}

IzvodLista::~IzvodLista() = default;

// The menus follow the kind: imports and the list export are domestic only, and the reports on a
// line's payment and on account balances depend on izvestajiStavke. The two unposting actions are
// kept in members because Show enables or disables them.
void IzvodLista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "tlbJedan", r_.devizni ? "2. Jedan izvod" : "2. Pojedinacna stampa",
                 [this] { StampajJedan(); });

    QMenu* m = meniNaTraci("mnuIzvod1", "Izvod..");
    stavkaMenija(m, "mnuNova", "Nova", "Dodaj");
    stavkaMenija(m, "mnuIzmena", "Izmena ", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi", "Vidi");
    m->addSeparator();
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku", [this] { DodajStavku(); });
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku", [this] { BrisiStavku(); });
    m->addSeparator();
    // The domestic "Stampa" has no action.
    stavkaMenija(m, "mnuStampa", "Stampa", [this] {
        if (r_.stampaListe) Stampaj();
    });
    if (r_.devizni) {
        QMenu* izvoz = m->addMenu(s("Izvoz"));
        postaviPravo(izvoz, PravoKomande::Slobodno);
        izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
        stavkaMenija(izvoz, "mnuIzvozExcel", "Excel", [this] { IzveziJedan(); });
    } else {
        QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
        postaviPravo(izvoz, PravoKomande::Slobodno);
        izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
        QMenu* excel = izvoz->addMenu(s("U Excel"));
        postaviPravo(excel, PravoKomande::Slobodno);
        excel->menuAction()->setObjectName(s("mnuExcel"));
        stavkaMenija(excel, "mnuExcelLista", "Lista", [this] { IzveziListu(); });
        stavkaMenija(excel, "mnuExcelJedan", "Jedan", [this] { IzveziJedan(); });
        m->addSeparator();
        QMenu* uvoz = m->addMenu(s("Uvoz podataka"));
        uvoz->menuAction()->setObjectName(s("mnuUvoz"));
        stavkaMenija(uvoz, "mnuHalkom", "Halkom", [this] { Halkom(); });
        stavkaMenija(uvoz, "mnuPexim", "Pexim", [this] { Pexim(); });
    }
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* knj = meniNaTraci("mnuKnj", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u finansijsko", [this] { Knjizenje(); });
    mnuRasknjizavanje =
        stavkaMenija(knj, "mnuRasknjizavanje", r_.devizni ? "Rasknizavanje" : "Rasknjizavanje",
                     [this] { Rasknjizavanje(); });
    knj->addSeparator();
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi sve", [this] { ProknjiziSve(); });
    mnuRasknjiziSve =
        stavkaMenija(knj, "mnuRasknjiziSve", "Rasknjizi sve", [this] { RasknjiziSve(); });

    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera", [this] { KarticaPartnera(); });
    if (r_.izvestajiStavke) {
        stavkaMenija(izv, "mnuUplatioRatu", "Uplatio ratu", [this] { UplatioRatu(); });
        izv->addSeparator();
        stavkaMenija(izv, "mnuStanjeNaRacunima", "Stanje na tekucim racunima",
                     [this] { StanjeNaRacunima(); });
    }
    izlazNaTraci();
}

// ---- the list ----

void IzvodLista::Show() {
    // A caller can ask the domestic register to open on one statement. The start of the period is
    // then emptied, so the default of 1 January does not shut out a statement from an earlier
    // year.
    const int jedan = r_.otvaranjeNaIzvodu ? lngZizIdOtvaranja : 0;
    if (jedan > 0) dtOd = QDateTime();
    // One-way posting: no unposting in either register.
    for (QAction* a : {mnuRasknjizavanje, mnuRasknjiziSve})
        if (a) a->setEnabled(!sesija().blnJednosmernoKnjizenje);
    Registar::Show();
    if (jedan > 0) {
        Prvi();
        RecordSet rs = modRs::PrikazaniRedovi(grid());
        int red = 0;
        // The rows are walked as displayed and counted alongside, so red is the row number in the
        // grid and not a position in the database order. If the statement is not among them, the
        // first row stays current.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++red)
            if (rs.value(s("Ziz_ID")).toInt() == jedan) {
                PostaviRed(red);
                break;
            }
    }
    // Loaded after the positioning, so the lower grid belongs to the statement finally chosen.
    ucitajStavke();
}

RecordSet IzvodLista::Lista() {
    UslovIzvoda u;
    u.devizni = r_.devizni;
    // The foreign register always filters by series. The domestic one sets the condition only for
    // the second series and otherwise leaves it unset.
    if (r_.devizni || blnDrugaSerija) u.gradjevinski = blnDrugaSerija;
    u.trId = lngTrId;
    u.od = dtOd;
    u.doDana = dtDo;
    RecordSet rs = noviIzvodi();
    zag_.NapuniListu(u);
    if (zag_.rsLista.IsOpen()) zag_.rsLista.MoveFirst();
    // If the read left no open record set, the list is simply empty, with its columns intact.
    if (zag_.rsLista.IsOpen())
        for (RecordSet& z = zag_.rsLista; !z.Eof(); z.MoveNext())
            dodajIzvodURed(
                rs, z.value(s("Ziz_Id")), z.value(s("Ziz_Red_Br")),
                DajTekstPolja(z.value(s("Ziz_Br_Dok"))), z.value(s("Ziz_Datum")),
                DajTekstPolja(z.value(s("Pl_Naziv"))), DajTekstPolja(z.value(s("Tr_Broj"))),
                DajTekstPolja(z.value(s("Ziz_Napomena"))), DajBrojPolja(z.value(s("Duguje"))),
                DajBrojPolja(z.value(s("Potrazuje"))), z.value(s("Ziz_Proknjizeno")).toInt() != 0,
                DajTekstPolja(z.value(s("Val_Oznaka"))), DajBrojPolja(z.value(s("Ziz_Kurs"))));
    rs.zavrsiUcitavanje();
    return rs;
}

// Reads one statement straight from the database into a one-row set of the list's layout; a
// statement that cannot be read gives an empty RecordSet. Used to refresh a row in place and as
// the header of single prints and exports.
RecordSet IzvodLista::procitaj(int zizId) {
    clsZaglavljeIzvoda z;
    if (!z.PostaviSvojstva(zizId)) return RecordSet();
    RecordSet red = noviIzvodi();
    dodajIzvodURed(red, zizId, z.lngRedBr, z.strBrdok, datumIzvodLista(z.datDatum), z.strBanka,
                   z.strBrojRacuna, z.strNapomena, z.dblDuguje, z.dblPotrazuje, z.blnProknjizeno,
                   z.strValutaOznaka, z.dblKurs);
    red.zavrsiUcitavanje();
    red.MoveFirst();
    return red;
}

// Gives 0 without a current row, and the commands that need a statement stop on that value.
int IzvodLista::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Ziz_ID")).toInt(); }

void IzvodLista::osveziIzvod() {
    // Called after each change that can touch the totals or the posted flag. It replaces just the
    // current row, so the position and the selection of the list stay as they are.
    if (tekuciRed() < 0) return;
    OsveziRed(procitaj(tekuciId()));
}

// Asks the database and not the grid, because the statement may have been posted elsewhere since
// the list was loaded.
bool IzvodLista::proknjizen() {
    clsZaglavljeIzvoda z;
    return z.PostaviSvojstva(tekuciId()) && z.blnProknjizeno;
}

// A posted statement is closed to changes only where the session uses full locking; without it,
// posting alone does not stop Izmeni or an edit in the grid.
bool IzvodLista::zakljucan() { return sesija().blnPotpunoZakljucavanje && proknjizen(); }

void IzvodLista::Selekcija() {
    F_Izvod_Sel sel(this);
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    sel.lngTrId = lngTrId;
    sel.strTrNaziv = strTrNaziv;
    Modalno::PrikaziModalno(&sel);
    // A cancelled selection leaves the old period and account in force and reloads nothing.
    if (!sel.blnSelektovati) return;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    lngTrId = sel.lngTrId;
    strTrNaziv = sel.strTrNaziv;
    Ucitaj();
    ucitajStavke();
}

int IzvodLista::otvoriDetalj(int editMod, int zizId) {
    std::unique_ptr<IzvodDetalj> d;
    if (r_.devizni)
        d = std::make_unique<F_Izvod_Devizni_Det>(this);
    else
        d = std::make_unique<F_Izvod_Det>(this);
    IzvodDetalj* det = d.get();
    det->EditMod = editMod;
    det->Ziz_Id = zizId;
    det->blnDrugaSerija = blnDrugaSerija;
    Modalno::PrikaziModalno(det);
    // The dialog replaces Ziz_Id only after a good save, so a cancelled addition returns the 0 it
    // was given and Dodaj adds no row. The dialog object has to live until this value is read.
    return det->Ziz_Id;
}

void IzvodLista::dodajIzvod(int zizId) {
    DodajRed(procitaj(zizId));
    // A new statement that the text filter hides: the list is loaded again.
    if (brojRedova() == 0) Ucitaj();
    // prebaci switches the lower part on or off, so it is called only when the lines are hidden;
    // without the test, adding a statement would hide lines already in view.
    if (!StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    ucitajStavke();
}

void IzvodLista::Dodaj() {
    const int id = otvoriDetalj(2, 0);
    if (id > 0) dodajIzvod(id);
}

void IzvodLista::Izmeni() {
    if (zakljucan()) return modOpsti::PrikaziGresku(kIzvod, s("Izvod je proknji`en!"));
    otvoriDetalj(1, tekuciId());
    osveziIzvod();
    // The id of the current line is passed so that the same line is current again after the
    // reload.
    ucitajStavke(tekucaStavka());
}

void IzvodLista::Vidi() { otvoriDetalj(0, tekuciId()); }

void IzvodLista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Deleting a posted statement is refused whatever the locking setting is, unlike a change. The
    // kinds differ only in the text and in whether it is shown as an error or as a message.
    if (proknjizen()) {
        if (r_.brisanjeProknjizenogGreska)
            return modOpsti::PrikaziGresku(kIzvod, QLatin1String(r_.porukaBrisanja));
        return void(modOpsti::PrikaziPoruku(2, 2, kIzvod, QLatin1String(r_.porukaBrisanja)));
    }
    if (modOpsti::PrikaziPoruku(3, 3, kIzvod, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!zag_.Brisi(id)) return modOpsti::PrikaziGresku(kIzvod, s("Neuspe{no brisanje"));
    UkloniRed();
    Ucitaj();
    ucitajStavke();
}

// ---- lines ----

RecordSet& IzvodLista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

int IzvodLista::tekucaStavka() const {
    return StavkeRegistra::vrednost(gridStavki(), "Siz_ID").toInt();
}

// The divisor for shown amounts and the factor for typed ones. It is 1 for the domestic kind, for
// entry in the home currency, for an empty list and for a statement without a positive rate, so
// callers can divide by it without a test.
double IzvodLista::kursUnosa() const {
    if (!r_.devizni || !optDevize || !optDevize->isChecked() || brojRedova() == 0) return 1;
    const double k = vrednost(s("Ziz_Kurs")).toDouble();
    return k > 0 ? k : 1;
}

RecordSet IzvodLista::Stavke() {
    RecordSet rs = noveStavkeIzvodLista();
    // Without a current statement the id -1 is used for the reads, so no existing statement's
    // lines are meant.
    const int ziz = tekuciRed() < 0 ? -1 : tekuciId();
    const double kurs = kursUnosa();
    const double kursIzvoda = vrednost(s("Ziz_Kurs")).toDouble();
    // Under "BREM" a user sees only the lines of the legal persons he is responsible for.
    const bool svi = !r_.filterBrem || blnDrugaSerija || sesija().blnServisniRezim ||
                     sesija().strVrstaDelatnosti.toUpper() != QLatin1String("BREM");
    // The exchange differences are worked out once for the whole statement and looked up per line,
    // where a line without one shows 0. In the domestic kind the map is not filled and the column
    // stays empty.
    const QHash<int, double> razlike =
        r_.devizni ? stv_.IzracunajKursneRazlikeZaPrikaz(ziz, kursIzvoda) : QHash<int, double>();
    stv_.NapuniListu(ziz);
    if (stv_.rsLista.IsOpen())
        for (RecordSet l = stv_.rsLista.Clone(); !l.Eof(); l.MoveNext()) {
            if (!svi && l.value(s("Kor_Id")).toInt() != sesija().lngKorId) continue;
            const int siz = l.value(s("Siz_Id")).toInt();
            const double ud = DajBrojPolja(l.value(s("Upl_Duguje")));
            const double up = DajBrojPolja(l.value(s("Upl_Potrazuje")));
            // The allocated amount is given in the same currency as the line: 11700 allocated at a
            // rate of 117 is described as 100 when the entry is in the currency, and as 11700
            // otherwise.
            const QString zatvoreno =
                Zatvaranje::tekst(l, l.value(s("Broj_Uplata")).toInt(), (ud + up) / kurs, QString(),
                                  r_.vrsteZatvaranja);
            // The name joins the legal and the natural person's name, so whichever of them the
            // line has is shown. Stored amounts are divided by the entry rate here, and
            // stavkaIzmenjena multiplies by the same rate on the way back.
            rs.dodajRed({siz, idIliPrazno(l.value(s("Pl_Id"))), idIliPrazno(l.value(s("Fl_Id"))),
                         idIliPrazno(l.value(s("Kon_Id"))), idIliPrazno(l.value(s("Tup_Id"))),
                         l.value(s("Siz_Red_Br")),
                         QString(DajTekstPolja(l.value(s("Pl_Naziv"))).trimmed() +
                                 DajTekstPolja(l.value(s("Fl_Naziv"))).trimmed()),
                         DajBrojPolja(l.value(s("Siz_Duguje"))) / kurs,
                         DajBrojPolja(l.value(s("Siz_Potrazuje"))) / kurs, ud / kurs, up / kurs,
                         zatvoreno, r_.devizni ? QVariant(razlike.value(siz)) : QVariant(),
                         l.value(s("Siz_Napomena")), l.value(s("Kon_Konto")),
                         l.value(s("Tup_Oznaka")), l.value(s("Kor_Id"))});
        }
    // The id breaks ties between equal ordinals, which keeps the order of such lines the same from
    // one reload to the next.
    rs.setSort(s("Siz_Red_Br, Siz_ID"));
    rs.zavrsiUcitavanje();
    return rs;
}

void IzvodLista::ucitajStavke(int sizId) {
    // Without a current statement an empty set of the same layout is shown, so the grid keeps its
    // columns and the index lookups below still find their fields.
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? noveStavkeIzvodLista() : Stavke(),
                            koloneStavkiIzvodLista(r_.devizni), "Siz_ID", sizId);
    // Hidden again after each load, as the grid has just been given its rows and columns anew. The
    // last entry is the one field that belongs to the other kind.
    for (const char* p : {"Siz_ID", "Pl_Id", "Fl_Id", "Kon_Id", "Tup_Id", "Upl_Duguje",
                          "Upl_Potrazuje", "Kor_Id", r_.devizni ? "Tup_Oznaka" : "Kursna_Razlika"})
        gridStavki()->setColumnHidden(rsStavke().indeksPolja(QLatin1String(p)), true);
}

void IzvodLista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    ucitajStavke();
}

void IzvodLista::UnosUDevizama(bool da) {
    if (!optDevize) return;
    (da ? optDevize : optDinari)->setChecked(true);
    // The lines are read again because their amounts depend on kursUnosa, which has just changed;
    // nothing is converted in the grid itself.
    ucitajStavke(tekucaStavka());
}

void IzvodLista::DodajStavku() {
    const int ziz = tekuciId();
    if (ziz <= 0) return;
    // The domestic register takes no new lines on a posted statement. The foreign one has
    // stavkeProknjizenog off and skips this check.
    if (r_.stavkeProknjizenog && proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, kIzvod, s("Izvod je proknji`en!")));
    const F_PLFL_Izbor_TR::Rezultat r = F_PLFL_Izbor_TR::Izaberi();
    if (r.Pl_Id <= 0 && r.Fl_Id <= 0) return;
    int z = ziz;
    // The defaults are set first and the chosen partner second; in the other order the defaults
    // could overwrite the partner.
    if (!stv_.PostaviInicijalneVrednosti(z)) return;
    stv_.lngPlId = r.Pl_Id;
    stv_.lngFlId = r.Fl_Id;
    const int siz = stv_.Dodaj(z);
    if (siz <= 0) return;
    osveziIzvod();
    ucitajStavke(siz);
    // In the domestic register the cursor goes on to the debit cell of the new line, which
    // ucitajStavke has just made current, so the amount can be typed at once.
    if (r_.devizni) return;
    QTableView* g = gridStavki();
    g->setFocus();
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Siz_Duguje")));
    if (i.isValid()) g->setCurrentIndex(i);
}

void IzvodLista::BrisiStavku() {
    const int siz = tekucaStavka();
    if (siz <= 0) return;
    // Returns without a message, unlike DodajStavku, which tells the user that the statement is
    // posted.
    if (r_.stavkeProknjizenog && proknjizen()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kIzvod, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!stv_.Brisi(siz)) return modOpsti::PrikaziGresku(kIzvod, s("Neuspe{no brisanje"));
    osveziIzvod();
    ucitajStavke();
}

// The common way to change a line outside typing: the full record is loaded, the callback sets its
// own fields and the record is saved, so the fields it does not touch keep their stored values. If
// loading fails, nothing is saved and nothing is reloaded.
void IzvodLista::izmeniStavku(const std::function<void(clsStavkeIzvoda&)>& izmena) {
    const int siz = tekucaStavka();
    if (siz <= 0) return;
    if (r_.devizni ? !stv_.PostaviSvojstvaZaIzmenu(siz) : !stv_.PostaviSvojstva(siz)) return;
    izmena(stv_);
    stv_.Izmeni(siz);
    osveziIzvod();
    ucitajStavke(siz);
}

// Stores a value typed into a cell. The grid already holds the new value when this runs, so each
// way out, refused or saved, ends in ucitajStavke, which brings back what the database has.
void IzvodLista::stavkaIzmenjena(int red, int kolonaModela) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet l = m->recordSet();
    // Moves the record set to the edited row by its bookmark, since the edited row need not be the
    // one the record set stands on.
    l.setBookmark(m->bookmark(red));
    const int siz = l.value(s("Siz_ID")).toInt();
    const QString polje = m->imePolja(kolonaModela);
    const bool zatvara = !DajTekstPolja(l.value(s("Zatvoreno"))).isEmpty();
    // A domestic line already allocated to open items accepts only a new note or account; its
    // ordinal and amounts are refused, so the allocation keeps matching the line.
    if (r_.povezanaOdbija && zatvara && polje != QLatin1String("Siz_Napomena") &&
        polje != QLatin1String("Kon_Konto")) {
        modOpsti::PrikaziPoruku(2, 2, kIzvod, s("Stavka je povezana."));
        return ucitajStavke(siz);
    }
    if (zakljucan()) {
        modOpsti::PrikaziPoruku(2, 2, kIzvod, s("Izvod je proknji`en."));
        return ucitajStavke(siz);
    }
    const QVariant v = l.value(polje);
    if (r_.devizni ? !stv_.PostaviSvojstvaZaIzmenu(siz) : !stv_.PostaviSvojstva(siz))
        return ucitajStavke(siz);
    if (polje == QLatin1String("Siz_Red_Br")) {
        stv_.lngRedBr = v.isNull() ? 0 : v.toInt();
    } else if (polje == QLatin1String("Siz_Duguje") || polje == QLatin1String("Siz_Potrazuje")) {
        // The old amounts come from the record just loaded and not from the grid, where they may
        // be divided by the rate and one is already overwritten.
        izvodi::IznosiStavke a{stv_.dblDuguje, stv_.dblPotrazuje, stv_.dblUplDuguje,
                               stv_.dblUplPotrazuje};
        // Foreign: the typed amount is in the entry currency; it is compared and stored in
        // the home currency.
        const bool naDug = polje == QLatin1String("Siz_Duguje");
        // Foreign lines go by the text shown in the grid, domestic ones by the freshly loaded
        // record.
        const bool zatvaraNesto = r_.devizni ? zatvara : !stv_.strZatvorenje.isEmpty();
        // With entry in the currency at a rate of 117, a typed 100 is offered as 11700. If
        // PrimiIznos refuses it, the loaded amounts are saved unchanged and the reload shows the
        // old figure again. If it accepts, both sides are copied back from a, not just the typed
        // one.
        if (izvodi::PrimiIznos(a, naDug, DajBrojPolja(v) * kursUnosa(), zatvaraNesto)) {
            stv_.dblDuguje = a.duguje;
            stv_.dblPotrazuje = a.potrazuje;
        }
    } else if (polje == QLatin1String("Siz_Napomena")) {
        stv_.strNapomena = modFont::WinUUnicode(DajTekstPolja(v).trimmed());
    } else if (polje == QLatin1String("Kon_Konto")) {
        const QString sifra = DajTekstPolja(v).trimmed();
        // Clearing the cell removes the account from the line, while a code that is not found is
        // reported and nothing is saved.
        if (sifra.isEmpty()) {
            stv_.lngKonId = 0;
        } else {
            const int kon = clsKonta().DajId(sifra, 0);
            if (kon < 1) {
                modOpsti::PrikaziGresku(kIzvod, s("Konto ne postoji ili nije uspe{no odabran!"));
                return ucitajStavke(siz);
            }
            stv_.lngKonId = kon;
        }
    }
    stv_.Izmeni(siz);
    osveziIzvod();
    ucitajStavke(siz);
}

void IzvodLista::S_Grid_ButtonClick(const QString& polje) {
    if (tekucaStavka() <= 0) return;
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    if (polje == QLatin1String("Naziv")) {
        // The partner of a line that is partly or fully allocated cannot be replaced, because the
        // allocation is to that partner's items.
        if (!DajTekstPolja(v("Zatvoreno")).isEmpty())
            return modOpsti::PrikaziGresku(kIzvod, s("Ova stavka je (delimi~no) zatvorena"));
        const F_PLFL_Izbor_TR::Rezultat r = F_PLFL_Izbor_TR::Izaberi();
        // A cancelled choice or the same partner again saves nothing. Otherwise both ids are
        // written, so the one that the chooser left at 0 replaces the id of the former partner.
        if ((r.Pl_Id > 0 && r.Pl_Id != v("Pl_Id").toInt()) ||
            (r.Fl_Id > 0 && r.Fl_Id != v("Fl_Id").toInt()))
            izmeniStavku([&](clsStavkeIzvoda& c) {
                c.lngPlId = r.Pl_Id;
                c.lngFlId = r.Fl_Id;
            });
    } else if (polje == QLatin1String("Zatvoreno")) {
        zatvaranje();
    } else if (polje == QLatin1String("Kon_Konto")) {
        int kon = 0;
        // The button works as a switch: on a line with an account it clears it, since kon stays 0,
        // and on a line without one it opens the chooser. Leaving the chooser without a choice
        // changes nothing.
        if (v("Kon_Id").toInt() <= 0) {
            IzborOkvir izbor(F_Konta_Izbor(), this);
            Modalno::PrikaziModalno(&izbor);
            kon = izbor.property("Kon_Id").toInt();
            if (kon <= 0) return;
        }
        izmeniStavku([&](clsStavkeIzvoda& c) { c.lngKonId = kon; });
    } else if (polje == QLatin1String("Tup_Oznaka") && r_.tipUplate) {
        int tup = 0;
        // The same switch as for the account: a set payment type is cleared, an empty one is
        // chosen from the list. Only the domestic kind gets here.
        if (v("Tup_Id").toInt() <= 0) {
            std::unique_ptr<QObject> izbor = sifarnici::napraviIzbor(s("F_Tip_Uplate_Izbor"));
            if (!izbor) return modMetod::MeniNijeDefinisan();
            Modalno::PrikaziModalno(izbor.get());
            tup = izbor->property("Tup_Id").toInt();
            if (tup <= 0) return;
        }
        izmeniStavku([&](clsStavkeIzvoda& c) { c.lngTupId = tup; });
    }
}

// The allocation of the line to the partner's open items.
void IzvodLista::zatvaranje() {
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    // These are the amounts as the grid shows them, so in the foreign register they may already be
    // in the currency. In the domestic check below, a credit of 0.30 without a debit rounds to 0
    // and stops, while any debit above 0 goes on.
    const double d = DajBrojPolja(v("Siz_Duguje")), p = DajBrojPolja(v("Siz_Potrazuje"));
    // Domestic: only a line with an amount (a receipt counts when it rounds to a whole unit).
    if (!r_.devizni && ZaokruziNaParno(p, 0) == 0 && !(d > 0)) return;
    // An open allocation is someone else's: it is not borrowed.
    std::unique_ptr<QObject> f(modMetod::OtvorenaForma(s("F_IOS_Izbor"))
                                   ? nullptr
                                   : modMetod::NapraviFormu(s("F_IOS_Izbor")));
    // The form is missing both when one is already open and when it cannot be made; either way the
    // user gets the same message.
    if (!f) return modMetod::MeniNijeDefinisan();
    const int siz = tekucaStavka();
    const double kurs = vrednost(s("Ziz_Kurs")).toDouble();
    // Foreign: the amounts in the currency.
    const double deli = r_.devizni && kursUnosa() == 1 && kurs > 0 ? kurs : 1;
    f->setProperty("strBrojIzvoda", DajTekstPolja(vrednost(s("Ziz_Br_Dok"))).trimmed());
    f->setProperty("dtDatumIzvoda",
                   QDateTime(vrednost(s("Ziz_Datum")).toDateTime().date(), QTime(0, 0)));
    f->setProperty("blnDevizni", r_.devizni);
    f->setProperty("strTupOznaka", DajTekstPolja(v("Tup_Oznaka")).trimmed());
    f->setProperty("strPL", DajTekstPolja(v("Naziv")).trimmed());
    f->setProperty("dblKurs", r_.devizni ? kurs : 1.0);
    f->setProperty("lngSizId", siz);
    f->setProperty("lngSblgId", 0);
    f->setProperty("lngPlId", v("Pl_Id").toInt());
    f->setProperty("lngFlId", v("Fl_Id").toInt());
    // The four amounts reach the form in the statement's currency whichever way the grid shows
    // them. With entry in the home currency 11700 is divided by the rate 117 to give 100; with
    // entry in the currency the grid already has 100 and deli is 1.
    f->setProperty("dblDuguje", d / deli);
    f->setProperty("dblPotrazuje", p / deli);
    f->setProperty("dblUplDuguje", DajBrojPolja(v("Upl_Duguje")) / deli);
    f->setProperty("dblUplPotrazuje", DajBrojPolja(v("Upl_Potrazuje")) / deli);
    const QString valuta = r_.devizni
                               ? s("Valuta:  ") + DajTekstPolja(vrednost(s("Val_Oznaka"))).trimmed()
                               : QString();
    // The caption goes to a label of that name if the form has one; otherwise it is passed as a
    // property.
    if (auto* lbl = f->findChild<QLabel*>(s("lblValuta")))
        lbl->setText(valuta);
    else
        f->setProperty("lblValuta", valuta);
    Modalno::PrikaziModalno(f.get());
    // Statement and lines are read again only if the form reports a change; the allocated line
    // stays current.
    if (f->property("blnBiloIzmena").toBool()) {
        osveziIzvod();
        ucitajStavke(siz);
    }
}

// ---- posting ----

void IzvodLista::proknjizi(int zizId) {
    izvodi::Proknjizi(zizId, r_.devizni);
    osveziIzvod();
}

void IzvodLista::Knjizenje() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The walk over the list passes a posted statement by in silence; this command says so.
    if (proknjizen()) {
        modOpsti::PrikaziPoruku(2, 2, kIzvod, s("Dokument je ve} proknji`en"));
        return;
    }
    // The result is the id of the journal entry made. Only a positive one leads to the follow-up
    // question, but the row is refreshed in any case, so its posted mark is current before the
    // question appears.
    const int zkn = izvodi::Proknjizi(id, r_.devizni);
    osveziIzvod();
    if (zkn > 0)
        FinansijskoKnjizenje::Odluci({.naslov = kIzvod, .zknId = zkn, .zatvoriOtvoreni = true});
}

void IzvodLista::Rasknjizavanje() {
    const int id = tekuciId();
    // The setting is tested here as well as on the menu action, so the rule also holds when the
    // command is reached some other way.
    if (id <= 0 || sesija().blnJednosmernoKnjizenje) return;
    izvodi::Rasknjizi(id);
    osveziIzvod();
}

void IzvodLista::obidji(bool knjizenje) {
    if (!knjizenje && sesija().blnJednosmernoKnjizenje) return;
    // Starts at the current row and goes down, so statements above it are not offered; without a
    // current row, where the index is negative, it starts at the first.
    for (int red = std::max(tekuciRed(), 0); red < brojRedova(); ++red) {
        PostaviRed(red);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, knjizenje ? s("Knji`enje izvoda") : s("Rasknji`enje izvoda"),
            (knjizenje ? s("@elite li proknji`iti izvod br. ")
                       : s("@elite li rasknji`iti izvod br. ")) +
                DajTekstPolja(vrednost(s("Ziz_Red_Br"))));
        if (odgovor == modOpsti::IzlazDa) {
            if (knjizenje)
                proknjizi(tekuciId());
            else {
                izvodi::Rasknjizi(tekuciId());
                // proknjizi refreshes the row itself, while the unposting call does not, so here
                // it is done separately.
                osveziIzvod();
            }
        } else if (odgovor != modOpsti::IzlazNe) {
            // "No" passes on to the next statement; an answer that is neither yes nor no ends the
            // walk. Statements handled before that stay as they were posted or unposted.
            break;
        }
    }
    // The lines are loaded once, for the statement on which the walk stopped, and not for each row
    // passed.
    ucitajStavke();
}

void IzvodLista::ProknjiziSve() { obidji(true); }
void IzvodLista::RasknjiziSve() { obidji(false); }

// ---- reports ----

void IzvodLista::KarticaPartnera() {
    if (tekuciRed() < 0 || tekucaStavka() <= 0) return;
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const int pl = v("Pl_Id").toInt(), fl = v("Fl_Id").toInt();
    // A line with only a natural person opens a card just in the kind that has karticaFizickog;
    // the foreign card is for legal persons.
    if (pl <= 0 && (!r_.karticaFizickog || fl <= 0)) return;
    QObject* k = modMetod::DajObjekat(QLatin1String(r_.kartica));
    if (!k) return modMetod::MeniNijeDefinisan();
    const QString naziv = DajTekstPolja(v("Naziv"));
    // The card object is obtained by name and may be one already in use, so both ids are set each
    // time, with 0 for the missing one; otherwise a former partner's id could remain.
    k->setProperty("lngPlId", std::max(pl, 0));
    k->setProperty("lngFlId", std::max(fl, 0));
    k->setProperty("strPlNaziv", naziv);
    k->setProperty("strFlNaziv", naziv);
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void IzvodLista::UplatioRatu() {
    const int siz = tekucaStavka();
    if (siz <= 0) return;
    Pre_Sume d(this);
    d.rsZbir = izvodi::uplatiociRate(siz);
    Modalno::PrikaziModalno(&d);
}

void IzvodLista::StanjeNaRacunima() {
    izbori::Dana& dan = izbori::dana();
    dan.strTip = s("01");
    // izbori::dana gives a shared object, so the flag is cleared before the dialog opens; a
    // confirmation from an earlier use would otherwise pass for this one.
    dan.blnIzbor = false;
    izbori::Prikazi(dan);
    // A cancelled dialog or an invalid date does not stop the report: the balances are then shown
    // up to today.
    const QDateTime doDana =
        dan.blnIzbor && dan.dtDo.isValid() ? dan.dtDo : Sat::danas().startOfDay();
    Pre_Sume d(this);
    d.rsZbir = izvodi::stanjaRacuna(doDana);
    Modalno::PrikaziModalno(&d);
}

// ---- import ----

void IzvodLista::Halkom() {
    if (!r_.uvoz) return;
    const int ziz = izvodi::UvozHalkom();
    // A positive id is the imported statement, which is added to the list and has its lines
    // opened, just as after Dodaj.
    if (ziz > 0) dodajIzvod(ziz);
}

void IzvodLista::Pexim() {
    if (r_.uvoz) modOpsti::PrikaziObavestenje(s("U pripremi..."));
}

// ---- prints and exports ----

void IzvodLista::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows come from the grid as displayed, so the print follows its current filter and order.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), kLista,
                            r_.devizni ? modStampa::NoviRsLabele() : RecordSet(), opis().sume);
    Prvi();
}

void IzvodLista::UExcel() { IzveziListu(); }

void IzvodLista::IzveziListu() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()), kLista);
    Prvi();
}

namespace {
// The statement's label lines: its visible columns only (ids and the other kind's fields stay
// out).
modRs::KoloneGrida vidljiveKolone(const QTableView* g) {
    modRs::KoloneGrida k;
    for (const modRs::KolonaGrida& c : modRs::Kolone(g))
        if (c.vidljiva) k.push_back(c);
    return k;
}
}  // namespace

void IzvodLista::StampajJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The foreign statement is titled by its document number, the domestic one by its ordinal.
    const QString naslov =
        s("Izvod br. ") +
        DajTekstPolja(vrednost(s(r_.naslovPoBroju ? "Ziz_Br_Dok" : "Ziz_Red_Br")));
    QString napomena;
    // Only the domestic print carries the note, with line breaks removed so that it runs as one
    // line; words parted only by a break are joined.
    if (!r_.naslovPoBroju)
        napomena = DajTekstPolja(vrednost(s("Ziz_Napomena"))).remove(QLatin1Char('\n'));
    // The header is read from the database again, while the lines are taken as they stand in the
    // grid, including the chosen entry currency.
    const RecordSet z = procitaj(id);
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(z, stavke, vidljiveKolone(grid()), modRs::Kolone(gridStavki()),
                                   naslov, s("SIZ_DUGUJE,SIZ_POTRAZUJE"), QString(), true, napomena,
                                   s("x"), s("x"), false, s("x"), 2, true, s("x"));
    osveziIzvod();
}

void IzvodLista::IzveziJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    modExcel::NapuniLabeleFiltera(procitaj(id), vidljiveKolone(grid()),
                                  modRs::PrikazaniRedovi(gridStavki()), modRs::Kolone(gridStavki()),
                                  s("Izvod br. ") + DajTekstPolja(vrednost(s("Ziz_Red_Br"))));
    osveziIzvod();
}

// ---- events ----

void IzvodLista::closeEvent(QCloseEvent* e) {
    // Both values are set by whoever opens the register, so they are cleared on closing; the next
    // opening then starts in the first series and without a statement to go to.
    lngZizIdOtvaranja = 0;
    blnDrugaSerija = false;
    Registar::closeEvent(e);
}

void IzvodLista::resizeEvent(QResizeEvent* e) {
    // The base class goes first because it may move the line grid, whose geometry places the two
    // buttons. They stand one above the other to the right of the grid's lower corner, each 20
    // high, so offsets of 40 and 20 make them meet at the bottom edge.
    Registar::resizeEvent(e);
    if (optDinari && optDevize) {
        const QRect g = gridStavki()->geometry();
        optDinari->setGeometry(g.right() + 10, g.bottom() - 40, 150, 20);
        optDevize->setGeometry(g.right() + 10, g.bottom() - 20, 150, 20);
    }
}

}  // namespace zorel

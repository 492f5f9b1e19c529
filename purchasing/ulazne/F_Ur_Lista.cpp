/*
 * Shows incoming goods invoices in one grid with the chosen invoice's items in a second, and runs
 * the commands on them: entry, posting, copying, printing and cost tools. Show or Selekcija fixes
 * the criteria, Lista queries and filters the headers, and Pozic then loads the items of the
 * current header row. Commands write through clsZur, clsSur, KomandeUR or ObracunUR and afterwards
 * reread the affected rows instead of patching totals by hand. Amounts are kept in dinars; for
 * foreign invoices they are divided by the invoice's rate for display and multiplied back when
 * typed. The flag spreman_ holds off item loading while the header list is being rebuilt.
 */
#include "purchasing/ulazne/F_Ur_Lista.h"

#include "core/Modalno.h"
#include "core/Pitanja.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/klasifikacija/F_Porez_Izbor.h"
#include "purchasing/ulazne/F_UR_Sel.h"
#include "purchasing/ulazne/F_Ur_Det.h"
#include "purchasing/ulazne/KomandeUR.h"
#include "purchasing/ulazne/ObracunUR.h"
#include "purchasing/ulazne/UlazniRacun.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <cmath>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kNaslovUrLista = QStringLiteral("Ulazni racun");
const QString kRacun = QStringLiteral("Ulazni ra~un");
const QString kIznosUrLista = QStringLiteral("##,##0.00");

// Built on the first call and kept for the life of the program, so the constructor and each refill
// of the item grid use the same column set.
const modRs::KoloneGrida& koloneStavki() {
    static const modRs::KoloneGrida k =
        forma::koloneDokumenta(dokument::opisi(kStavkaUlaznogRacuna));
    return k;
}

// The order of these 25 fields is a contract: redZaglavlja and Lista both fill a row by position,
// without names. A field added, removed or moved here has to change in both of them as well, or
// values land under the wrong column.
RecordSet noviZaglavlja() {
    namespace T = AdoTip;
    return RecordSet::napravi({{s("Zur_ID"), T::adInteger, 4},
                               {s("Pl_Id"), T::adInteger, 4},
                               {s("Fl_Id"), T::adInteger, 4},
                               {s("Zur_Red_Br"), T::adInteger, 4},
                               {s("Zur_Br_Dok"), T::adVarWChar, 30},
                               {s("Pl_Naziv"), T::adVarWChar, 150},
                               {s("Zlg_Naziv"), T::adVarWChar, 70},
                               {s("Mag_Naziv"), T::adVarWChar, 70},
                               {s("Zur_Datum"), T::adDate, 8},
                               {s("Zur_Dat_Val"), T::adDate, 8},
                               {s("Zur_Datum_Knjizenja"), T::adDate, 8},
                               {s("Zur_Vrednost"), T::adDouble, 8},
                               {s("Zur_Porez"), T::adDouble, 8},
                               {s("Prodajna_Vrednost"), T::adDouble, 8},
                               {s("Zur_Proknjizeno"), T::adBoolean, 1},
                               {s("Zur_Proknjizeno_Fin"), T::adBoolean, 1},
                               {s("Zur_Storno"), T::adBoolean, 1},
                               {s("Zlg_Id"), T::adInteger, 4},
                               {s("Pri"), T::adInteger, 4},
                               {s("Zlg_Prod_Cen"), T::adBoolean, 1},
                               {s("Zlg_Veleprodaja"), T::adBoolean, 1},
                               {s("Pri_Knj"), T::adBoolean, 1},
                               {s("Zur_PDV"), T::adBoolean, 1},
                               {s("Zlg_Finansijski"), T::adBoolean, 1},
                               {s("Zur_Kurs"), T::adDouble, 8}});
}

// As with the header, the order of the 19 fields is what redStavke relies on. OsveziStavku also
// copies a row field by field by index, which works because both sides come from this function.
RecordSet noveStavke() {
    namespace T = AdoTip;
    return RecordSet::napravi({{s("Sur_ID"), T::adInteger, 4},
                               {s("Rob_ID"), T::adInteger, 4},
                               {s("Por_ID"), T::adInteger, 4},
                               {s("Sur_Red_Br"), T::adInteger, 4},
                               {s("Rob_Stara_Sifra"), T::adVarWChar, 30},
                               {s("Rob_Naziv"), T::adVarWChar, 150},
                               {s("Sur_Kolicina"), T::adDouble, 8},
                               {s("Sur_Nab_Cen"), T::adDouble, 8},
                               {s("Sur_Neto_Cen"), T::adDouble, 8},
                               {s("Sur_Rabat"), T::adDouble, 8},
                               {s("Sur_Zav_Tr"), T::adDouble, 8},
                               {s("Sur_Vrednost"), T::adDouble, 8},
                               {s("Por_Stopa"), T::adDouble, 8},
                               {s("Sur_Porez"), T::adDouble, 8},
                               {s("Sur_Prod_Cen"), T::adDouble, 8},
                               {s("Sur_Prodajna_Vrednost"), T::adDouble, 8},
                               {s("Sur_Odbija_PDV"), T::adBoolean, 1},
                               {s("Marza"), T::adDouble, 8},
                               {s("Sb_Broj"), T::adVarWChar, 100}});
}

// Turns an invalid date, or one at or before 30 December 1899, into a null. That day is the zero
// of OLE Automation dates, so an unset date shows as an empty cell.
QVariant datum(const QDateTime& d) {
    return !d.isValid() || d.date() <= QDate(1899, 12, 30) ? QVariant() : QVariant(d);
}
// An id or count of zero or less becomes null. Code that reads the cell back with toInt still gets
// 0, so tests such as "Pri > 0" keep working.
QVariant bezNule(int n) { return n > 0 ? QVariant(n) : QVariant(); }
// True is stored as -1, the Visual Basic and ADO form of a boolean; toBool reads any nonzero
// number as true.
int zastava(bool b) { return b ? -1 : 0; }

// The header row as clsZur read it; amounts divided by the display rate.
QVector<QVariant> redZaglavlja(const clsZur& z, double kurs) {
    // Values follow noviZaglavlja's order. Pri_Knj is set only if lngPri is above zero and equal
    // to lngPriKnj: 3 and 3 give -1, while 3 and 2, or 0 and 0, give 0. The rate itself is stored
    // undivided, because kursPrikaza later reads it from the row.
    return {z.lngZurId,
            bezNule(z.lngPlId),
            bezNule(z.lngFlId),
            z.lngRedBr,
            z.strBrdok,
            z.strPL.isEmpty() ? z.strFl : z.strPL,
            z.strLager,
            z.strMag,
            datum(z.datDatum),
            datum(z.datValuta),
            datum(z.datDatumKnjizenja),
            z.dblVrednost / kurs,
            z.dblPorez / kurs,
            z.dblProdajnaVrednost / kurs,
            zastava(z.blnKnj),
            zastava(z.blnKnjFin),
            zastava(z.blnStorno),
            bezNule(z.lngZlgId),
            bezNule(z.lngPri),
            zastava(z.blnProdCen),
            zastava(z.blnVeleprodaja),
            zastava(z.lngPri == z.lngPriKnj && z.lngPri > 0),
            zastava(z.blnPDV),
            zastava(z.blnZlgFinansijski),
            z.dblKurs};
}

// An item's shown values, from the class's list or from its properties.
struct Prikaz {
    // Common form for both sources of an item, so that redStavke computes tax, margin and display
    // amounts in one place.
    int surId = 0, robId = 0, porId = 0, redBr = 0;
    QString sifra, roba, staraSifra, sifraDob, serBr;
    // Amounts stay undivided here; redStavke applies the display rate. rabat and stopa are
    // percentages and are never divided by it.
    double kolicina = 0, nabCen = 0, netoCen = 0, rabat = 0, zavTr = 0, vrednost = 0, stopa = 0,
           prodCen = 0, prodajnaVrednost = 0;
    bool odbija = true;
};

// Reads the record on which the list currently stands and does not move it. A value added to
// Prikaz must be set here and in izKlase, or a refreshed row will differ from the same row after a
// full load.
Prikaz izListe(const RecordSet& l) {
    const auto b = [&](const char* p) { return DajBrojPolja(l.value(s(p))); };
    const auto t = [&](const char* p) { return DajTekstPolja(l.value(s(p))); };
    Prikaz p;
    p.surId = l.value(s("Sur_Id")).toInt();
    p.robId = l.value(s("Rob_Id")).toInt();
    p.porId = l.value(s("Por_Id")).toInt();
    p.redBr = l.value(s("Sur_Red_Br")).toInt();
    p.sifra = t("Rob_Sifra");
    p.roba = t("Rob_Naziv");
    p.staraSifra = t("Rob_Stara_Sifra");
    p.sifraDob = t("Rob_Sifra_Dob");
    p.serBr = t("Sb_Broj");
    p.kolicina = b("Sur_Kolicina");
    p.nabCen = b("Sur_Nab_Cen");
    p.netoCen = b("Sur_Neto_Cen");
    p.rabat = b("Sur_Rabat");
    p.zavTr = b("Sur_Zav_Tr");
    p.vrednost = b("Sur_Vrednost");
    p.stopa = b("Por_Stopa");
    p.prodCen = b("Sur_Prod_Cen");
    p.prodajnaVrednost = b("Sur_Prodajna_Vrednost");
    p.odbija = modStandardneFunkcije::DajLogickoPolja(l.value(s("Sur_Odbija_PDV")));
    return p;
}

// Takes the properties of an item already loaded with PostaviSvojstva, which the caller has to
// have done with success.
Prikaz izKlase(const clsSur& c) {
    Prikaz p;
    p.surId = c.lngSurId;
    p.robId = c.lngRobId;
    p.porId = c.lngPorId;
    p.redBr = c.lngRedBr;
    p.sifra = c.strSifra;
    p.roba = c.strRoba;
    p.staraSifra = c.strStaraSifra;
    p.sifraDob = c.strSifraDob;
    p.serBr = c.strSerBr;
    p.kolicina = c.dblKolicina;
    p.nabCen = c.dblNabCen;
    p.netoCen = c.dblNetoCen;
    p.rabat = c.dblRabat;
    p.zavTr = c.dblZavTr;
    p.vrednost = c.dblVrednost;
    p.stopa = c.dblStopa;
    p.prodCen = c.dblProdCen;
    p.prodajnaVrednost = c.dblProdajnaVrednost;
    p.odbija = c.blnOdbijaPDV;
    return p;
}

// The item row; `jedna`: a single row refreshed, whose margin in a wholesale location comes
// from the unit prices.
QVector<QVariant> redStavke(const Prikaz& p, bool pdv, bool veleprodaja, double kurs, bool jedna) {
    // The old code and the supplier's code are appended to the name when present: article "Vijak"
    // with old code A12 and supplier code D7 shows as "Vijak(A12)[D7]".
    QString naziv = p.roba;
    if (!p.staraSifra.isEmpty()) naziv += s("(") + p.staraSifra + s(")");
    if (!p.sifraDob.isEmpty()) naziv += s("[") + p.sifraDob + s("]");
    // Dependent costs are taken out of the tax base. A value of 1200 with 200 of such costs at 20
    // % gives a tax of 200, not 240; an invoice without PDV shows 0.
    const double porez = pdv ? (p.vrednost - p.zavTr) * p.stopa / 100 : 0;
    double marza = 0;
    if (jedna && veleprodaja) {
        // Margin from unit prices: a net price of 80 and a selling price of 100 give 25 %. A zero
        // net price leaves the margin at 0 and avoids the division.
        if (p.netoCen != 0) marza = (p.prodCen - p.netoCen) * 100 / p.netoCen;
    } else if (p.prodajnaVrednost != 0 && p.vrednost != 0) {
        // Outside wholesale the selling value contains the tax, which is extracted before
        // comparing: 1200 at 20 % is 1200 - 1200 * 20 / 120 = 1000. In wholesale the value is used
        // as it is.
        const double bezPdv =
            veleprodaja ? p.prodajnaVrednost
                        : p.prodajnaVrednost - p.prodajnaVrednost * p.stopa / (100 + p.stopa);
        // The margin is a percentage of the purchase value: 1000 without tax against 800 gives 25.
        // The enclosing test keeps a zero value out of the division.
        marza = (bezPdv - p.vrednost) * 100 / p.vrednost;
    }
    // Order as in noveStavke. The Rob_Stara_Sifra column receives sifra, since the old code is
    // already part of the name. Quantity, rebate, tax rate and margin are not money and stay
    // undivided by the rate.
    return {p.surId,           p.robId,      bezNule(p.porId), p.redBr,
            p.sifra,           naziv,        p.kolicina,       p.nabCen / kurs,
            p.netoCen / kurs,  p.rabat,      p.zavTr / kurs,   p.vrednost / kurs,
            p.stopa,           porez / kurs, p.prodCen / kurs, p.prodajnaVrednost / kurs,
            zastava(p.odbija), marza,        p.serBr};
}

// The day of a bound, or an invalid date when the bound is unset. Callers read invalid as "no
// limit on this side".
QDate dan(const QDateTime& d) {
    return !d.isValid() || d.date() <= QDate(1899, 12, 30) ? QDate() : d.date();
}

// Compares whole days with both ends included, so an invoice of 31 December at 18:30 passes an
// upper bound of 31 December at midnight.
bool uRasponu(const QVariant& v, const QDateTime& od, const QDateTime& doD) {
    // A row without the date passes whatever the range is, so invoices with no posting date stay
    // in the list.
    if (v.isNull()) return true;
    const QDate d = v.toDateTime().date();
    if (dan(od).isValid() && d < dan(od)) return false;
    if (dan(doD).isValid() && d > dan(doD)) return false;
    return true;
}

// The fields the row test reads, looked up once per list.
struct PoljaTesta {
    // The positions belong to the record set given here; use them only with that set or one with
    // the same field order.
    explicit PoljaTesta(const RecordSet& rs)
        : pl(rs.indeksPolja(s("Pl_Id"))),
          fl(rs.indeksPolja(s("Fl_Id"))),
          ugo(rs.indeksPolja(s("Ugo_Id"))),
          datum(rs.indeksPolja(s("Zur_Datum"))),
          datumKnj(rs.indeksPolja(s("Zur_Datum_Knjizenja"))),
          ino(rs.indeksPolja(s("Zur_Ino"))) {}
    int pl, fl, ugo, datum, datumKnj, ino;
};

// Every criterion must hold. An id of 0 places no limit and an unset date bound is open, but
// blnInostrani must match exactly, so domestic and foreign invoices are never listed together.
bool prolazi(const RecordSet& red, const PoljaTesta& p, const F_Ur_Lista::Kriterijumi& k) {
    const auto jednako = [&](int polje, int id) {
        return id == 0 || red.value(polje).toInt() == id;
    };
    return jednako(p.pl, k.lngPlId) && jednako(p.fl, k.lngFlId) && jednako(p.ugo, k.lngUgoId) &&
           uRasponu(red.value(p.datum), k.dtOd, k.dtDo) &&
           uRasponu(red.value(p.datumKnj), k.dtKnjOd, k.dtKnjDo) &&
           modStandardneFunkcije::DajLogickoPolja(red.value(p.ino)) == k.blnInostrani;
}

}  // namespace

F_Ur_Lista::F_Ur_Lista(QWidget* parent)
    : Registar({.ime = s("F_Ur_Lista"),
                .naslov = kNaslovUrLista,
                .kolone = forma::koloneDokumenta(dokument::opisi(kUlazniRacun)),
                .filteri = {s("Zur_Br_Dok"), s("Pl_Naziv"), s("Zlg_Naziv")},
                .sume = s("Zur_Vrednost,Zur_Porez,Prodajna_Vrednost"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"),
                           s("Filter"), s("Stavke"), s("Stampa"), s("Sum"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneStavki(),
                .udeoZaglavlja = 2},
               parent) {
    // Until the user selects otherwise, posting dates are limited to the current calendar year.
    // The invoice date bounds are not set here.
    const QDate danas = Sat::danas();
    dtKnjOd = QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0));
    dtKnjDo = QDateTime(QDate(danas.year(), 12, 31), QTime(0, 0));
    const auto [dodaj, brisi] =
        napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                             [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    cmdDodajStavku = dodaj;
    cmdBrisiStavku = brisi;

    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // Typing can start in any of these ways, but which fields accept it is decided in Stavke,
    // through setIzmenljivaPolja, each time the items are loaded.
    gridStavki()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    connect(m, &RecordSetModel::izmenjeno, this, [this, m](int red, int k) {
        const QString polje = m->imePolja(k);
        RadnjaKorisnika(opis().ime, s("S_Grid_AfterColUpdate"), [&] {
            RecordSet& l = rsStavke();
            // StavkaIzmenjena reads the item from the record set's current position, so the set
            // must first be moved to the edited row.
            l.setBookmark(m->bookmark(red));
            StavkaIzmenjena(polje);
        });
    });
    connect(gridStavki(), &QTableView::clicked, this, [this](const QModelIndex& i) {
        const QString polje =
            i.model()
                ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                .toString();
        // These four columns act as buttons: a click opens a picker or flips the value. None of
        // them is among the fields that Stavke opens for typing.
        if (polje == QLatin1String("Rob_Naziv") || polje == QLatin1String("Por_Stopa") ||
            polje == QLatin1String("Sur_Odbija_PDV") || polje == QLatin1String("Sb_Broj"))
            RadnjaKorisnika(opis().ime, s("S_Grid_ButtonClick"), [&] { DugmeKolone(polje); });
    });
    auto* status = findChild<QStatusBar*>(s("StatusBar1"));
    // Lista writes to this label on each load, so it has to exist before the first Show.
    panel2_ = new QLabel(status);
    panel2_->setObjectName(s("Panel2"));
    status->addWidget(panel2_, 1);
    napraviMenije();
}

F_Ur_Lista::~F_Ur_Lista() = default;

// Builds the toolbar menus. Show enables, hides or checks several of the actions kept in members
// here, so this must run in the constructor, ahead of any Show.
void F_Ur_Lista::napraviMenije() {
    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "tlbJedan", "2. Jedan", [this] { StampajJedan(); });
    stavkaMenija(stampa, "tlbKalkulacija", "3. Maloprodajna kalkulacija",
                 [this] { MaloprodajnaKalkulacija(); });
    stavkaMenija(stampa, "tlbUvoz", "4. Uvozna kalkulacija", [this] { UvoznaKalkulacija(); });
    stavkaMenija(stampa, "tlbVeleKalk", "5. Veleprodajna kalkulacija",
                 [this] { VeleprodajnaKalkulacija(); });

    QMenu* m = meniRegistra("mnuRacun", "Racun..", "mnuIzmena");
    stavkaMenija(m, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(m, "mnuBrisiStavku", "Brisi stavku");
    stavkaMenija(m, "mnuKopiranje", "Kopiranje racuna", [this] { Kopiraj(false); });
    krajMenija(m);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u robno", [this] { ProknjiziRobno(); });
    mnuRasknjizi =
        stavkaMenija(knj, "mnuRasknjizi", "Rasknjizavanje iz robnog", [this] { RasknjiziRobno(); });
    stavkaMenija(knj, "mnuKnjizenjeFin", "Knjizenje u finansijsko",
                 [this] { ProknjiziFinansijsko(); });
    mnuRasknjizavanjeFin =
        stavkaMenija(knj, "mnuRasknjizavanjeFin", "Rasknjizavanje iz finansijskog",
                     [this] { RasknjiziFinansijsko(); });
    stavkaMenija(knj, "mnuStorniranje", "Storniranje", [this] { Kopiraj(true); });
    // The separator is named so that Show can find it and hide it together with the two forced
    // posting commands below it.
    knj->addSeparator()->setObjectName(s("mnuCrtaNasilno"));
    mnuNasilnoKnjizenje = stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                                       [this] { NasilnoProknjizi(); });
    mnuNasilnoRasknjizavanje = stavkaMenija(
        knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje", [this] { NasilnoRasknjizi(); });

    QMenu* pov = meniNaTraci("mnuPovezani", "..Povezani dokumenti ..");
    stavkaMenija(pov, "mnuPrijemnice", "Prijemnice po racunu", [this] { Prijemnice(); });
    stavkaMenija(pov, "mnuSerBr", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    stavkaMenija(pov, "mnuOtvoriKrozKnjigu", "Zaglavlje racuna u knjizi ulaznih racuna",
                 [this] { OtvoriKrozKnjigu(); });

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuTroskovi", "Formiranje troskova", [this] { FormiranjeTroskova(); });
    stavkaMenija(alati, "mnuZavTr", "Izracunavanje zavisnih troskova",
                 [this] { ZavisniTroskovi(); });
    stavkaMenija(alati, "mnuZbirniRabat", "Rasporedjivanje zbirnog rabata",
                 [this] { ZbirniRabat(); });
    stavkaMenija(alati, "mnuPovecanjeSmanjenjeRabata", "Povecanje/smanjenje rabata",
                 [this] { PromenaRabata(); });
    stavkaMenija(alati, "mnuNapraviPrijemnicu", "Pravljenje prijemnice od ulaznog racuna",
                 [this] { NapraviPrijemnicu(); });
    stavkaMenija(alati, "mnuPravljenjeNivelacije", "Pravljenje nivelacije",
                 [this] { PravljenjeNivelacije(); });
    stavkaMenija(alati, "mnuPravljenjePrenosnice", "Pravljenje prenosnice",
                 [this] { PravljenjePrenosnice(); });
    stavkaMenija(alati, "mnuIR", "Pravljenje izlaznog racuna",
                 [this] { PravljenjeIzlaznogRacuna(); });
    stavkaMenija(alati, "mnuPorudzbe", "Povezivanje sa porudzbinama",
                 [this] { PovezivanjeSaPorudzbinama(); });

    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera", [this] { KarticaPartnera(); });
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    stavkaMenija(izv, "mnuGestra1Pojedinacno", "Stampa na gestra", [this] { StampaNaGestra(); });
    napraviMenijeIzlaza();
    izlazNaTraci();

    // An action group is exclusive by default, so checking one of the two options unchecks the
    // other.
    auto* grupa = new QActionGroup(this);
    const auto opcija = [&](const char* ime, const char* natpis, bool devize) {
        QAction* a = traka->addAction(s(natpis));
        a->setObjectName(s(ime));
        a->setCheckable(true);
        postaviPravo(a, PravoKomande::Slobodno);  // the amounts shown, nothing written
        grupa->addAction(a);
        // Connected to triggered, which setChecked does not emit. Show and Devize can therefore
        // set the option from code without starting another reload.
        connect(a, &QAction::triggered, this, [this, devize] { Devize(devize); });
        return a;
    };
    optDinari = opcija("optDinari", "Dinari", false);
    optDevize = opcija("optDevize", "Devize", true);
    optDinari->setChecked(true);
}

// Opens the selection form filled with the present criteria and takes its values over only when it
// was confirmed. On cancel it returns false with every criterion unchanged.
bool F_Ur_Lista::izaberi() {
    F_UR_Sel sel(this);
    sel.blnInostrani = blnInostrani;
    sel.lngPlId = lngPlId;
    sel.strPlNaziv = strPlNaziv;
    sel.lngFlId = lngFlId;
    sel.strFlNaziv = strFlNaziv;
    sel.lngUgoId = lngUgoId;
    sel.strUgovor = strUgovor;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    sel.dtKnjOd = dtKnjOd;
    sel.dtKnjDo = dtKnjDo;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return false;
    // Cuts a bound to midnight of its day and leaves an invalid one invalid, which later means no
    // limit.
    const auto bezVremena = [](const QDateTime& d) {
        return d.isValid() ? QDateTime(d.date(), QTime(0, 0)) : QDateTime();
    };
    blnInostrani = sel.blnInostrani;
    lngPlId = sel.lngPlId;
    strPlNaziv = sel.strPlNaziv;
    lngFlId = sel.lngFlId;
    strFlNaziv = sel.strFlNaziv;
    lngUgoId = sel.lngUgoId;
    strUgovor = sel.strUgovor;
    dtOd = bezVremena(sel.dtOd);
    dtDo = bezVremena(sel.dtDo);
    dtKnjOd = bezVremena(sel.dtKnjOd);
    dtKnjDo = bezVremena(sel.dtKnjDo);
    // Drops a single invoice asked for by the caller; otherwise Lista would go on querying that id
    // and pass over the new posting date range.
    lngZurId = 0;
    return true;
}

// Sets the menus for the session, settles what to list, then loads. With lngZurId set by the
// caller the selection form is skipped; without it a cancelled selection closes the register.
void F_Ur_Lista::Show() {
    const bool servis = sesija().blnServisniRezim;
    for (QAction* a : {mnuNasilnoKnjizenje, mnuNasilnoRasknjizavanje}) a->setVisible(servis);
    if (QAction* a = findChild<QAction*>(s("mnuCrtaNasilno"))) a->setVisible(servis);
    const bool jednosmerno = sesija().blnJednosmernoKnjizenje;
    // Under one-way posting the unposting commands are disabled; RasknjiziRobno and
    // RasknjiziFinansijsko repeat the test for calls that do not come from the menu.
    mnuRasknjizi->setEnabled(!jednosmerno);
    mnuRasknjizavanjeFin->setEnabled(!jednosmerno);
    // Left without a selection: the register closes without showing.
    if (lngZurId < 1 && !izaberi()) return void(close());
    (blnInostrani ? optDevize : optDinari)->setChecked(true);
    const bool ponovo = ucitan();  // the first Show reads the list itself
    Registar::Show();
    // The base Show may end with the register not visible, and then there is nothing to load or
    // position.
    if (!isVisible()) return;
    if (ponovo) Ucitaj();
    Pozic();
}

// A cancelled selection leaves the list and the current row as they are.
void F_Ur_Lista::Selekcija() {
    if (!izaberi()) return;
    Ucitaj();
    Pozic();
}

// Applies to one row the same test that Lista uses. It looks the fields up by name on each call,
// so a loop should build PoljaTesta once, as Lista does.
bool F_Ur_Lista::ProlaziRed(const RecordSet& red, const Kriterijumi& k) {
    return prolazi(red, PoljaTesta(red), k);
}

// The divisor for display: the invoice's rate when foreign invoices are shown in currency,
// otherwise 1. A rate of 0 also gives 1, so no amount is divided by zero. With a rate of 117, an
// amount of 11700 shows as 100.
double F_Ur_Lista::kurs(double zurKurs) const {
    return blnInostrani && optDevize->isChecked() && zurKurs != 0 ? zurKurs : 1;
}

// Rate for the items of the current header row. It reads Zur_Kurs from the grid row, which is why
// that field is kept even in rows shown in dinars.
double F_Ur_Lista::kursPrikaza() const {
    return tekuciRed() < 0 ? 1 : kurs(DajBrojPolja(vrednost(s("Zur_Kurs"))));
}

// Builds the whole header list for the register. The query narrows by invoice id or posting dates
// and by kind; prolazi then tests every returned row against the full set of criteria.
RecordSet F_Ur_Lista::Lista() {
    // While this is false, Pozic and Devize return without loading, so row changes during the
    // rebuild do not fetch items for a half-filled list.
    spreman_ = false;
    // The literals hold local letters as YUSCII characters such as ^ and ], so the text is
    // converted before it reaches the label.
    panel2_->setText(modFont::ZaPrikaz(blnInostrani ? s("INOSTRANI RA^UNI") : s("DOMA]I RA^UNI")));
    // Domestic invoices have one display currency, so the dinar and currency options are hidden
    // for them.
    optDinari->setVisible(blnInostrani);
    optDevize->setVisible(blnInostrani);
    UslovZur u;
    if (lngZurId > 0) {
        u.zurId = lngZurId;
    } else {
        if (dan(dtKnjOd).isValid()) u.knjOd = dtKnjOd;
        if (dan(dtKnjDo).isValid()) u.knjDo = dtKnjDo;
    }
    u.ino = blnInostrani;
    zur_.NapuniListuRegistra(u);
    const Kriterijumi k{dtOd, dtDo, dtKnjOd, dtKnjDo, lngPlId, lngFlId, lngUgoId, blnInostrani};
    RecordSet rs = noviZaglavlja();
    // When the query left no open list, an empty set takes its place and the loop below simply has
    // no rows.
    RecordSet z = zur_.rsLista.IsOpen() ? zur_.rsLista.Clone() : noviZaglavlja();
    // The list's fields by name once; every row then reads them by position.
    const auto i = [&](const char* p) { return z.indeksPolja(s(p)); };
    // Two source fields change on the way: Zur_Valuta fills Zur_Dat_Val, and Pri_Knj arrives as a
    // number to compare with Pri but is shown as a flag.
    const int zurId = i("Zur_Id"), plId = i("Pl_Id"), flId = i("Fl_Id"), redBr = i("Zur_Red_Br"),
              brDok = i("Zur_Br_Dok"), plNaziv = i("Pl_Naziv"), flNaziv = i("Fl_Naziv"),
              zlgNaziv = i("Zlg_Naziv"), magNaziv = i("Mag_Naziv"), datum = i("Zur_Datum"),
              valuta = i("Zur_Valuta"), datumKnj = i("Zur_Datum_Knjizenja"),
              vrednost = i("Zur_Vrednost"), porez = i("Zur_Porez"),
              prodajna = i("Prodajna_Vrednost"), knj = i("Zur_Proknjizeno"),
              knjFin = i("Zur_Proknjizeno_Fin"), storno = i("Zur_Storno"), zlgId = i("Zlg_Id"),
              priK = i("Pri"), prodCen = i("Zlg_Prod_Cen"), vp = i("Zlg_Veleprodaja"),
              priKnj = i("Pri_Knj"), pdv = i("Zur_PDV"), fin = i("Zlg_Finansijski"),
              zurKurs = i("Zur_Kurs");
    const PoljaTesta test(z);
    rs.rezervisi(z.RecordCount());
    for (z.MoveFirst(); !z.Eof(); z.MoveNext()) {
        if (!prolazi(z, test, k)) continue;
        const auto b = [&](int p) { return DajBrojPolja(z.value(p)); };
        const auto l = [&](int p) {
            return zastava(modStandardneFunkcije::DajLogickoPolja(z.value(p)));
        };
        // The rate is taken per row, since each invoice carries its own.
        const double kr = kurs(b(zurKurs));
        const QString fl = DajTekstPolja(z.value(flNaziv));
        const int pri = z.value(priK).toInt();
        // Built in place and moved in: the query's Nulls are already invalid values.
        QVector<QVariant> red;
        // From here 25 values are appended strictly in noviZaglavlja's order; each short loop
        // covers a run of neighbouring columns treated alike.
        red.reserve(25);
        for (int p : {zurId, plId, flId, redBr, brDok}) red.emplace_back(z.value(p));
        // A name in Fl_Naziv is shown before Pl_Naziv; one of spaces alone counts as empty.
        red.emplace_back(fl.trimmed().isEmpty() ? z.value(plNaziv) : QVariant(fl));
        for (int p : {zlgNaziv, magNaziv, datum, valuta, datumKnj}) red.emplace_back(z.value(p));
        for (int p : {vrednost, porez, prodajna}) red.emplace_back(b(p) / kr);
        for (int p : {knj, knjFin, storno}) red.emplace_back(l(p));
        red.emplace_back(z.value(zlgId));
        red.emplace_back(bezNule(pri));
        for (int p : {prodCen, vp}) red.emplace_back(l(p));
        red.emplace_back(zastava(pri > 0 && z.value(priKnj).toInt() == pri));
        for (int p : {pdv, fin}) red.emplace_back(l(p));
        red.emplace_back(b(zurKurs));
        rs.dodajRed(std::move(red), true);
    }
    rs.zavrsiUcitavanje();
    spreman_ = true;
    return rs;
}

// Loads one invoice and returns it as a single header row, or a closed record set if it cannot be
// loaded, so callers must test IsOpen. The local clsZur keeps the state of zur_ untouched.
RecordSet F_Ur_Lista::zaglavlje(int zurId) {
    clsZur z;
    if (!z.PostaviSvojstva(zurId)) return RecordSet();
    RecordSet red = noviZaglavlja();
    red.dodajRed(redZaglavlja(z, kurs(z.dblKurs)));
    red.zavrsiUcitavanje();
    return red;
}

// Returns 0 when no header row is current; the grid's row index is never used as an id.
int F_Ur_Lista::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Zur_ID")).toInt(); }

// An empty grid or cell yields 0, which callers treat as "no item".
int F_Ur_Lista::tekucaStavka() const {
    return StavkeRegistra::vrednost(gridStavki(), "Sur_ID").toInt();
}

// A reference to the grid model's own record set, not a copy: moving or writing through it acts on
// what the item grid shows.
RecordSet& F_Ur_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

bool F_Ur_Lista::proknjizen() const {
    return tekuciRed() >= 0 && vrednost(s("Zur_Proknjizeno")).toBool();
}

// An invoice is open when it is not posted to stock and has no receipts linked. This is stricter
// than !proknjizen(): an unposted invoice with Pri = 2 is not posted, yet may not be changed.
bool F_Ur_Lista::MozeSeMenjati() const {
    return tekuciRed() >= 0 && !vrednost(s("Zur_Proknjizeno")).toBool() &&
           vrednost(s("Pri")).toInt() <= 0;
}

// Builds the item rows of the current invoice and decides at the same time whether the grid
// accepts typing. Calling it again after posting or unposting is what locks or unlocks the cells.
RecordSet F_Ur_Lista::Stavke() {
    RecordSet rs = noveStavke();
    int id = tekuciId();
    sur_.NapuniListu(id);
    const bool pdv = tekuciRed() >= 0 && vrednost(s("Zur_PDV")).toBool();
    const bool vp = tekuciRed() >= 0 && vrednost(s("Zlg_Veleprodaja")).toBool();
    const double kr = kursPrikaza();
    // Runs from where NapuniListu left the list, with no MoveFirst. The last argument is false, so
    // margins come from total values and not from unit prices.
    for (RecordSet& l = sur_.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext())
        rs.dodajRed(redStavke(izListe(l), pdv, vp, kr, false));
    rs.zavrsiUcitavanje();
    // The grid takes typing only while the invoice is open.
    modRs::ModelGrida(gridStavki())
        ->setIzmenljivaPolja(MozeSeMenjati()
                                 ? QStringList{s("Sur_Red_Br"), s("Sur_Kolicina"), s("Sur_Nab_Cen"),
                                               s("Sur_Rabat"), s("Sur_Zav_Tr"), s("Sur_Vrednost"),
                                               s("Marza"), s("Sur_Prod_Cen")}
                                 : QStringList());
    return rs;
}

// Refills the item grid and passes surId on as the item to stand on. With no header row it shows
// an empty set with the usual columns, so items of an earlier invoice do not remain.
void F_Ur_Lista::ucitajStavke(int surId) {
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? noveStavke() : Stavke(), koloneStavki(),
                            "Sur_ID", surId);
}

// Brings the items in line with the current header row. Commands that change which row is current
// call it last.
void F_Ur_Lista::Pozic() {
    if (!spreman_) return;
    ucitajStavke();
    if (tekuciRed() < 0) return;
    const bool prodCen = vrednost(s("Zlg_Prod_Cen")).toBool();
    QTableView* g = gridStavki();
    // The selling-price columns only for a selling-price location (else a sliver); each wide
    // enough for its caption and data.
    modRs::PostaviSirinuKolone(g, s("Marza"), prodCen ? 700 : 50);
    modRs::PostaviSirinuKolone(g, s("Sur_Prod_Cen"), prodCen ? 900 : 50);
    modRs::PostaviSirinuKolone(g, s("Sur_Prodajna_Vrednost"), prodCen ? 1200 : 50);
    // The name column gives up 1000 units of width when the selling-price columns are opened.
    modRs::PostaviSirinuKolone(g, s("Rob_Naziv"), prodCen ? 2250 : 3250);
}

// The items are reloaded after the switch, so the panel does not open with rows of an invoice
// chosen earlier.
void F_Ur_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    ucitajStavke();
}

// Switches the display between dinars and currency. All amounts were divided while loading, so the
// list has to be read again and the former row found by its id.
void F_Ur_Lista::Devize(bool devize) {
    (devize ? optDevize : optDinari)->setChecked(true);
    if (!spreman_ || brojRedova() == 0) return;
    const int id = tekuciId();
    Ucitaj();
    bool nadjen = false;
    for (int i = 0; i < brojRedova(); ++i) {
        // tekuciId reads the current row, so the search has to move that row along with it.
        PostaviRed(i);
        if (tekuciId() == id) {
            nadjen = true;
            break;
        }
    }
    // If the invoice is no longer in the list, the last row becomes current.
    if (!nadjen) Zadnji();
    Pozic();
}

// ---- row helpers ----

void F_Ur_Lista::OsveziZaglavlje() {
    // Rereads the current invoice after a command may have changed its totals or posting flags. If
    // it cannot be loaded, the row stays as it was.
    if (tekuciRed() < 0) return;
    const RecordSet red = zaglavlje(tekuciId());
    if (red.IsOpen()) OsveziRed(red);
}

// Adds the new invoice without testing it by prolazi, so it can appear even when it falls outside
// the chosen criteria. An id below 1, meaning nothing was saved, is ignored.
void F_Ur_Lista::DodajZaglavljeUListu(int zurId) {
    if (zurId < 1) return;
    const RecordSet red = zaglavlje(zurId);
    if (red.IsOpen()) DodajRed(red);
}

// Builds one item row afresh, taking the tax and wholesale flags and the rate from the current
// invoice. Local objects are used because callers may still be working with the values in sur_.
RecordSet F_Ur_Lista::stavka(int surId) {
    clsZur z;
    clsSur c;
    if (!z.PostaviSvojstva(tekuciId()) || !c.PostaviSvojstva(surId)) return RecordSet();
    RecordSet red = noveStavke();
    red.dodajRed(redStavke(izKlase(c), z.blnPDV, z.blnVeleprodaja, kurs(z.dblKurs), true));
    red.zavrsiUcitavanje();
    return red;
}

// Reloads all items, since the new one has no row in the grid yet, and makes it current;
// DodajStavku relies on that to open its quantity for typing.
void F_Ur_Lista::DodajStavkuUListu(int surId) {
    if (surId < 1) return;
    ucitajStavke(surId);
}

// Writes the reread item over the grid's current row, so surId must be the item of that row. With
// no current row it falls back to a full reload.
void F_Ur_Lista::OsveziStavku(int surId) {
    const RecordSet red = stavka(surId);
    if (!red.IsOpen()) return;
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet& l = m->recordSet();
    const int r = gridStavki()->currentIndex().row();
    if (r < 0) return ucitajStavke(surId);
    l.setBookmark(m->bookmark(r));
    // The copy goes by field index; both sets are made by noveStavke.
    for (int i = 0; i < red.FieldCount(); ++i) l.setValue(i, red.value(i));
    m->osvezi();
    gridStavki()->setCurrentIndex(m->index(r, 0));
}

// ---- header commands ----

void F_Ur_Lista::Dodaj() {
    F_Ur_Det d(this);
    // EditMod is 2 for adding, 1 for changing and 0 for viewing. The form hands back the saved
    // invoice's id in Zur_Id, which stays 0 if nothing was saved.
    d.EditMod = 2;
    d.Zur_Id = 0;
    d.blnInostrani = blnInostrani;
    Modalno::PrikaziModalno(&d);
    if (d.Zur_Id > 0) {
        DodajZaglavljeUListu(d.Zur_Id);
        Pozic();
    }
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Ur_Lista::Izmeni() {
    if (tekuciRed() < 0) return;
    // A posted or linked invoice is refused here only under full locking; otherwise its header can
    // still be opened for change.
    if (sesija().blnPotpunoZakljucavanje && !MozeSeMenjati())
        return modOpsti::PrikaziGresku(kNaslovUrLista, s("Dokument je proknji`en"));
    F_Ur_Det d(this);
    d.EditMod = 1;
    d.Zur_Id = tekuciId();
    d.blnInostrani = blnInostrani;
    Modalno::PrikaziModalno(&d);
    // Done however the form was closed, because its grids write each change at once and not only
    // on saving.
    OsveziZaglavlje();
    Pozic();
}

void F_Ur_Lista::Vidi() {
    if (tekuciRed() < 0) return;
    F_Ur_Det d(this);
    d.EditMod = 0;
    d.Zur_Id = tekuciId();
    d.blnInostrani = blnInostrani;
    Modalno::PrikaziModalno(&d);
}

void F_Ur_Lista::Brisi() {
    if (tekuciRed() < 0) return;
    // Deleting requires an open invoice whatever the locking setting is, unlike Izmeni.
    if (!MozeSeMenjati())
        return modOpsti::PrikaziGresku(kNaslovUrLista, s("Dokument je proknji`en"));
    if (!KomandeUR::Brisi(tekuciId())) return;
    UkloniRed();
    Pozic();
}

// ---- item entry ----

void F_Ur_Lista::DodajStavku() {
    if (tekuciRed() < 0 || proknjizen()) return;
    // Header values are read once, before any form opens, so all later steps refer to the same
    // invoice even after the grids are reloaded.
    const int zurId = tekuciId();
    const int zlgId = vrednost(s("Zlg_Id")).toInt();
    const int plId = vrednost(s("Pl_Id")).toInt();
    const bool prodCen = vrednost(s("Zlg_Prod_Cen")).toBool();
    const bool vp = vrednost(s("Zlg_Veleprodaja")).toBool();
    const bool finansijski = vrednost(s("Zlg_Finansijski")).toBool();
    // Recomputes the invoice's costs when its location is kept financially. It also runs when a
    // picker was cancelled.
    const auto troskovi = [&] {
        if (finansijski) zur_.IzracunajTroskove(zurId);
    };
    if (sesija().blnURBrziIzbor) {
        // Forms made by name are driven through Qt properties. The names are not checked by the
        // compiler: setProperty with a wrong one only creates a dynamic property that the form
        // never reads.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_UR_Stavka_Det")));
        if (!f) return modMetod::MeniNijeDefinisan();
        f->setProperty("Zur_Id", zurId);
        f->setProperty("Zlg_Id", zlgId);
        f->setProperty("Pl_Id", plId);
        // The quick-entry form receives this register itself, since it handles the whole entry and
        // the code below is skipped.
        f->setProperty("lista", QVariant::fromValue<QObject*>(this));
        Modalno::PrikaziModalno(f.get());
        return troskovi();
    }
    // Posted invoices have already returned above, so this stops the ones linked to receipts.
    if (!MozeSeMenjati()) return modOpsti::PrikaziGresku(kRacun, s("Ra~un je proknji`en"));
    const QString vrsta = sesija().strVrstaDelatnosti;
    int robId = 0, porId = 0;
    double prodajna = 0, nabavna = 0, rabat = 0;
    bool poslednja = true;  // the supplier's last price and rebate
    // The article's selling price at this location, or 0 when it has no record there.
    const auto slgCena = [&](int rob) {
        clsSLG slg;
        const int id = slg.DajSlgID(zlgId, rob);
        return id >= 1 && slg.PostaviSvojstva(id) ? slg.dblProdCen : 0.0;
    };
    if (vrsta == QLatin1String("FARM")) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlgId;
        u.blnPrikazatiSve = true;
        const auto r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id < 1) return troskovi();
        robId = r.Rob_Id;
        porId = r.Por_Id;
        prodajna = prodCen ? r.Prod_Cen : r.Rob_Cena;
        // In wholesale the chosen price also serves as the purchase price, and the supplier's last
        // price is not looked up.
        if (vp) {
            nabavna = prodajna;
            poslednja = false;
        }
    } else if (vrsta == QLatin1String("BREM")) {
        const auto r = F_Slg_Izbor_Za_MLP::Izaberi(F_Slg_Izbor_Za_MLP::Ulaz());
        if (r.Rob_Id < 1) return troskovi();
        robId = r.Rob_Id;
        porId = r.Por_Id;
        // The price source depends on the location: its own stock price if it keeps selling
        // prices, the article's price in wholesale, and 0 otherwise.
        prodajna = prodCen ? slgCena(robId) : vp ? r.Rob_Cena : 0;
    } else if (vrsta == QLatin1String("KNJIZARA")) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Knjige_Izbor")));
        if (!f) return modMetod::MeniNijeDefinisan();
        const bool multi = sesija().blnURMultiIzbor;
        f->setProperty("Pl_Id_Dobavljac", plId);
        f->setProperty("Zlg_Id", zlgId);
        // With multiple choice the form gets the invoice's id and no item is added here; the grids
        // are just reloaded when it closes. With single choice the id is 0 and the chosen book is
        // read back from the form's properties.
        f->setProperty("Zur_Id", multi ? zurId : 0);
        Modalno::PrikaziModalno(f.get());
        if (multi) {
            Pozic();
            return troskovi();
        }
        robId = f->property("Rob_Id").toInt();
        if (robId < 1) return troskovi();
        porId = f->property("Por_Id").toInt();
        const double cena = f->property("Rob_Cena").toDouble();
        const double popust = f->property("Knj_Popust").toDouble();
        const double stopa = f->property("Por_Stopa").toDouble();
        // Without the book-price form a book takes the price computed as for any article.
        std::unique_ptr<QObject> cene(f->property("blnKnjiga").toBool()
                                          ? modMetod::NapraviFormu(s("F_Cene_Za_Vuleka"))
                                          : nullptr);
        if (cene) {
            cene->setProperty("lngRobId", robId);
            cene->setProperty("lngZlgId", zlgId);
            Modalno::PrikaziModalno(cene.get());
            prodajna = cene->property("dblCena").toDouble();
        } else if (prodCen) {
            // The discount is taken off first and the tax added after: a price of 1000 with 10 %
            // discount and 20 % tax gives 1080 before the rounding.
            prodajna = modLager::ZaokruziNaPola(cena * (100 - popust) / 100 * (100 + stopa) / 100);
            clsSLG slg;
            const int id = slg.DajSlgID(zlgId, robId);
            // Both prices are compared at two decimals, so a difference in later digits raises no
            // question. Only the answer "no" brings back the stock price.
            if (id > 0 && slg.PostaviSvojstva(id) &&
                ZaokruziNaParno(slg.dblProdCen, 2) != ZaokruziNaParno(prodajna, 2) &&
                modOpsti::PrikaziPoruku(3, 3, s("UR"),
                                        s("Cene u {ifarniku i lageru se razlikuju.\n@elite li "
                                          "promeniti cenu na lageru?")) == modOpsti::IzlazNe)
                prodajna = slg.dblProdCen;
        } else if (vp) {
            prodajna = cena;
        }
        nabavna = cena;
        rabat = f->property("Knj_Rabat").toDouble();
        poslednja = false;
    } else {
        F_Roba_Izbor::Ulaz u;
        u.uslov.samoAktivne = true;
        const auto r = F_Roba_Izbor::Izaberi(u);
        if (r.Rob_Id < 1) return troskovi();
        robId = r.Rob_Id;
        porId = r.Por_Id;
        prodajna = prodCen ? slgCena(robId) : vp ? r.Rob_Cena : 0;
    }
    int id = zurId;
    // Must come first: it sets the starting values, over which the chosen article, tax and prices
    // are then written.
    sur_.PostaviInicijalneVrednosti(id);
    sur_.lngRobId = robId;
    sur_.lngPorId = porId;
    sur_.dblProdCen = prodajna;
    if (!poslednja) {
        sur_.dblNabCen = nabavna;
        sur_.dblRabat = rabat;
    } else {
        // If the supplier has no earlier price for the article, the purchase price and rebate keep
        // their starting values.
        sur_.DajPoslednjuCenuDobavljaca(zurId, plId, robId);
        if (sur_.rsCena.IsOpen() && !sur_.rsCena.Eof()) {
            sur_.dblNabCen = DajBrojPolja(sur_.rsCena.value(s("Sur_Nab_Cen")));
            sur_.dblRabat = DajBrojPolja(sur_.rsCena.value(s("Sur_Rabat")));
        }
    }
    const int surId = sur_.Dodaj(zurId, true);
    // An id below 1 means the item was not added; the grid is then left alone.
    if (surId >= 1) {
        if (vrsta == QLatin1String("FARM")) {
            // Serial numbers are attached to the saved item by its id, so this can only follow
            // Dodaj. Without the form the step is skipped and the item stays.
            std::unique_ptr<QObject> sb(modMetod::NapraviFormu(s("F_Serijski_Brojevi_Izbor")));
            if (sb) {
                sb->setProperty("strDok", s("UR"));
                sb->setProperty("lngIdent", surId);
                sb->setProperty("lngRobId", robId);
                Modalno::PrikaziModalno(sb.get());
            }
        }
        DodajStavkuUListu(surId);
        QTableView* g = gridStavki();
        g->setFocus();
        // The cursor goes straight to the new item's quantity and opens the cell, so the user can
        // type it without touching the mouse.
        const QModelIndex i =
            g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Sur_Kolicina")));
        if (i.isValid()) {
            g->setCurrentIndex(i);
            g->edit(i);
        }
    }
    troskovi();
}

void F_Ur_Lista::BrisiStavku() {
    const int surId = tekucaStavka();
    if (surId <= 0) return;
    if (!MozeSeMenjati()) return modOpsti::PrikaziGresku(kRacun, s("Ra~un je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kRacun, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM")) {
        // An item that has serial numbers needs a second confirmation before it is deleted.
        if (!StavkeRegistra::vrednost(gridStavki(), "Sb_Broj").toString().isEmpty() &&
            modOpsti::PrikaziPoruku(3, 3, s("Ra~un"),
                                    s("Postoje serijski brojevi po ra~unu. Jeste li sigurni da "
                                      "`elite obrisati stavku?")) == modOpsti::IzlazNe)
            return;
    }
    const int zurId = tekuciId();
    if (!sur_.Brisi(surId)) modOpsti::PrikaziGresku(kRacun, s("Neuspe{no brisanje"));
    // The tax has to be recomputed before the header is reread, or the row would still show the
    // total with the deleted item in it.
    zur_.IzracunajPorez(zurId);
    OsveziZaglavlje();
    if (vrednost(s("Zlg_Finansijski")).toBool()) zur_.IzracunajTroskove(zurId);
    ucitajStavke();
}

// Saves one typed cell. The item is loaded whole, the one field and those derived from it are
// changed, and the whole is written back; grid and header are then reread.
void F_Ur_Lista::StavkaIzmenjena(const QString& polje) {
    if (tekuciRed() < 0) return;
    const int surId = rsStavke().value(s("Sur_ID")).toInt();
    const QVariant v = rsStavke().value(polje);
    // Reloading throws away the typed value, so the grid again shows what is stored.
    if (surId <= 0 || !MozeSeMenjati()) return ucitajStavke(surId);
    if (!sur_.PostaviSvojstva(surId)) return;
    double kr = 1;
    if (blnInostrani && optDevize->isChecked()) {
        // The rate is read again from the invoice, and typed money is multiplied by it: 10 typed
        // at a rate of 117 is stored as 1170. A zero rate counts as 1, matching the divisor used
        // for display.
        zur_.PostaviSvojstva(tekuciId());
        kr = zur_.dblKurs != 0 ? zur_.dblKurs : 1;
    }
    const double x = DajBrojPolja(v);
    const bool vp = vrednost(s("Zlg_Veleprodaja")).toBool();
    if (polje == QLatin1String("Sur_Red_Br")) {
        // A fractional number is cut, not rounded: 3.7 becomes 3.
        sur_.lngRedBr = int(x);
    } else if (polje == QLatin1String("Sur_Kolicina")) {
        sur_.dblKolicina = x;
        // With no quantity there is no value either, so a former value is cleared.
        if (x == 0) sur_.dblVrednost = 0;
    } else if (polje == QLatin1String("Sur_Nab_Cen")) {
        sur_.dblNabCen = x * kr;
    } else if (polje == QLatin1String("Sur_Rabat")) {
        sur_.dblRabat = x;
    } else if (polje == QLatin1String("Sur_Zav_Tr")) {
        sur_.dblZavTr = x * kr;
    } else if (polje == QLatin1String("Sur_Vrednost")) {
        if (sur_.dblKolicina != 0) {
            // No purchase price gives a value after a rebate of 100 %.
            if (std::fabs(100 - sur_.dblRabat) < 1e-9) {
                modOpsti::PrikaziPoruku(0, 48, s("Stavka ulaznog ra~una"),
                                        s("Uz rabat od 100 % vrednost ne odre|uje cenu."));
                return ucitajStavke(surId);
            }
            sur_.dblVrednost = x * kr;
            // A typed value works back to the prices: 900 for a quantity of 10 gives a net price
            // of 90, and with a rebate of 10 % a purchase price of 90 / 0.9 = 100.
            sur_.dblNetoCen = sur_.dblVrednost / sur_.dblKolicina;
            sur_.dblNabCen = sur_.dblNetoCen / ((100 - sur_.dblRabat) / 100);
        } else {
            // Without a quantity no unit price can be derived, so only the value is stored.
            sur_.dblVrednost = x * kr;
        }
    } else if (polje == QLatin1String("Marza")) {
        // Works back from margin to selling price: a net price of 80 with 25 % gives 100. Outside
        // wholesale the tax is added, so at 20 % it becomes 120. The net price is already in
        // dinars, so the rate is not applied.
        double p = sur_.dblNetoCen + sur_.dblNetoCen * x / 100;
        if (!vp) p += p * sur_.dblStopa / 100;
        sur_.dblProdCen = ZaokruziNaParno(p, 2);
    } else if (polje == QLatin1String("Sur_Prod_Cen")) {
        sur_.dblProdCen = x * kr;
    } else {
        // A field not handled above changes nothing, and nothing is written.
        return;
    }
    sur_.Izmeni(surId, true);
    // The item row goes first, then the header totals, and the costs last.
    OsveziStavku(surId);
    OsveziZaglavlje();
    if (vrednost(s("Zlg_Finansijski")).toBool()) zur_.IzracunajTroskove(tekuciId());
    // In this line of business the entry runs in a chain: confirming a quantity opens the picker
    // for the next article, until the user cancels it.
    if (polje == QLatin1String("Sur_Kolicina") &&
        sesija().strVrstaDelatnosti == QLatin1String("FARM"))
        DodajStavku();
}

void F_Ur_Lista::DugmeKolone(const QString& polje) {
    const int surId = tekucaStavka();
    if (surId <= 0) return;
    // Serial numbers can be opened on a posted or linked invoice too; the other three columns need
    // an open one.
    if (polje != QLatin1String("Sb_Broj") && !MozeSeMenjati())
        return modOpsti::PrikaziGresku(kNaslovUrLista, s("Dokument je proknji`en"));
    if (polje == QLatin1String("Rob_Naziv")) {
        // An article with serial numbers entered cannot be exchanged, as those numbers belong to
        // it.
        if (!DajTekstPolja(StavkeRegistra::vrednost(gridStavki(), "Sb_Broj")).isEmpty()) return;
        const auto r = F_Roba_Izbor::Izaberi();
        // Cancelling or picking the same article ends here without a write.
        if (r.Rob_Id <= 0 || r.Rob_Id == StavkeRegistra::vrednost(gridStavki(), "Rob_ID").toInt())
            return;
        if (!sur_.PostaviSvojstva(surId)) return;
        sur_.lngRobId = r.Rob_Id;
        sur_.Izmeni(surId, true);
        OsveziStavku(surId);
    } else if (polje == QLatin1String("Por_Stopa")) {
        IzborOkvir izbor(F_Porez_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        const int por = izbor.property("Por_Id").toInt();
        if (por <= 0 || por == StavkeRegistra::vrednost(gridStavki(), "Por_ID").toInt()) return;
        if (!sur_.PostaviSvojstva(surId)) return;
        sur_.lngPorId = por;
        sur_.Izmeni(surId, true);
        OsveziStavku(surId);
        // Another tax rate changes the invoice's tax, so the header row is reread too.
        OsveziZaglavlje();
    } else if (polje == QLatin1String("Sur_Odbija_PDV")) {
        if (!sur_.PostaviSvojstva(surId)) return;
        // A click flips the flag at once, without a question.
        sur_.blnOdbijaPDV = !sur_.blnOdbijaPDV;
        sur_.Izmeni(surId, true);
        OsveziStavku(surId);
    } else if (polje == QLatin1String("Sb_Broj")) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Serijski_Brojevi_Izbor")));
        if (!f) return modMetod::MeniNijeDefinisan();
        f->setProperty("strDok", s("UR"));
        f->setProperty("lngIdent", surId);
        f->setProperty("lngRobId", StavkeRegistra::vrednost(gridStavki(), "Rob_ID").toInt());
        f->setProperty("dblKolicina",
                       DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Sur_Kolicina")));
        Modalno::PrikaziModalno(f.get());
        // Reread so the Sb_Broj column shows the numbers just entered.
        OsveziStavku(surId);
    }
}

void F_Ur_Lista::SerijskiBrojevi() {
    const int surId = tekucaStavka();
    if (surId <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Serijski_Brojevi")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("strDok", s("UR"));
    f->setProperty("lngIdent", surId);
    f->setProperty("lngRobId", StavkeRegistra::vrednost(gridStavki(), "Rob_ID").toInt());
    f->setProperty("strRoba", StavkeRegistra::vrednost(gridStavki(), "Rob_Naziv").toString());
    Modalno::PrikaziModalno(f.get());
}

// ---- posting ----

void F_Ur_Lista::ProknjiziRobno() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(0, 48, kRacun, s("Ra~un je ve} proknji`en")));
    // An invoice linked to receipts is refused: it cannot be posted to stock itself.
    if (vrednost(s("Pri")).toInt() > 0)
        return void(modOpsti::PrikaziPoruku(
            0, 48, s("Prijemnice po racunu"),
            s("Ovaj ra~un se ne me`e knji`iti jer je povezan s prijemnicama!")));
    int id = tekuciId();
    // The questions are asked before anything is written; a refusal or a failed posting leaves the
    // rows as they are.
    if (!Potvrdi(zur_.PitanjaPreKnjizenja(id)) || !zur_.Proknjizi(id)) return;
    OsveziZaglavlje();
    // Reloading also closes the item cells to typing, since the header row now says posted.
    ucitajStavke();
    grid()->setFocus();
}

void F_Ur_Lista::RasknjiziRobno() {
    if (tekuciRed() < 0 || sesija().blnJednosmernoKnjizenje) return;
    if (!proknjizen())
        return void(modOpsti::PrikaziPoruku(0, 48, kRacun, s("Ra~un nije proknji`en")));
    // The order is fixed: an invoice in the ledger must be unposted there before it can leave
    // stock.
    if (vrednost(s("Zur_Proknjizeno_Fin")).toBool())
        return void(modOpsti::PrikaziPoruku(0, 48, kRacun, s("Ra~un je proknji`en u finansijsko")));
    int id = tekuciId();
    if (!zur_.Rasknjizi(id)) return;
    OsveziZaglavlje();
    ucitajStavke();
    grid()->setFocus();
}

void F_Ur_Lista::ProknjiziFinansijsko() {
    if (tekuciRed() < 0) return;
    // Returns the id of the journal entry made; zero or less means nothing was posted.
    const int zkn = KomandeUR::ProknjiziUFinansijsko(tekuciId());
    if (zkn <= 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("UR"), s("@elite li otvoriti novi knji`ni nalog ?")) ==
        modOpsti::IzlazDa) {
        // An open journal list is closed first, so the new one starts on the entry just made.
        if (QWidget* stara = modMetod::OtvorenaForma(s("F_ZKN_Lista"))) stara->close();
        // Held by a plain pointer, unlike the modal forms: this window stays open after the method
        // returns and must not be destroyed here.
        if (QObject* f = modMetod::NapraviFormu(s("F_ZKN_Lista"))) {
            f->setProperty("lngZknId", zkn);
            QMetaObject::invokeMethod(f, "Show");
        } else {
            modMetod::MeniNijeDefinisan();
        }
    }
    OsveziZaglavlje();
}

void F_Ur_Lista::RasknjiziFinansijsko() {
    if (tekuciRed() < 0 || sesija().blnJednosmernoKnjizenje) return;
    KomandeUR::RasknjiziIzFinansijskog(tekuciId());
    OsveziZaglavlje();
}

void F_Ur_Lista::NasilnoProknjizi() {
    if (tekuciRed() < 0 || !sesija().blnServisniRezim) return;
    const int id = tekuciId();
    try {
        modLager::NasilnoProknjizi(kRacun, s("Zu_Rac"), s("Zur_Proknjizeno"), s("Zur_Id"), id);
    } catch (const std::exception& e) {
        return modOpsti::PrijaviGresku(e, opis().ime, s("Nasilno knjizenje"));
    }
    // Costs are recomputed before the rows are reread.
    zur_.IzracunajTroskove(id);
    OsveziZaglavlje();
    ucitajStavke();
}

void F_Ur_Lista::NasilnoRasknjizi() {
    if (tekuciRed() < 0 || !sesija().blnServisniRezim) return;
    try {
        modLager::NasilnoRasknjizi(kRacun, s("Zu_Rac"), s("Zur_Proknjizeno"), s("Zur_Id"),
                                   tekuciId());
    } catch (const std::exception& e) {
        return modOpsti::PrijaviGresku(e, opis().ime, s("Nasilno rasknjizavanje"));
    }
    OsveziZaglavlje();
    ucitajStavke();
}

// Serves both copying and reversal; storno tells the command which one to make. The new invoice is
// added to the list, and the change form then opens on the current row.
void F_Ur_Lista::Kopiraj(bool storno) {
    if (tekuciRed() < 0) return;
    const int novi = KomandeUR::Kopiraj(tekuciId(), storno);
    if (novi > 0) {
        DodajZaglavljeUListu(novi);
        ucitajStavke();
    }
    Izmeni();
}

void F_Ur_Lista::Prijemnice() {
    if (tekuciRed() < 0) return;
    const QString naslov = s("Prijemnice po racunu");
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(
            0, 48, naslov, s("Ovaj ra~un je proknjizen i ne mo`e se povezivati s prijemnicama!")));
    // Receipts can be linked only while the invoice has no items of its own. The test reads the
    // loaded item grid.
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0)
        return void(modOpsti::PrikaziPoruku(
            0, 48, naslov, s("Ovaj ra~un ima stavke i ne mo`e se povezivati s prijemnicama!")));
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("Izb_UR_Pri")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngParId", vrednost(s("Pl_Id")).toInt());
    f->setProperty("lngFlId", vrednost(s("Fl_Id")).toInt());
    f->setProperty("lngBrRac", vrednost(s("Zur_Red_Br")).toInt());
    f->setProperty("lngUlrId", tekuciId());
    Modalno::PrikaziModalno(f.get());
    OsveziZaglavlje();
}

// ---- tools ----

void F_Ur_Lista::ZavisniTroskovi() {
    if (tekuciRed() < 0) return;
    ObracunUR::IzracunajZavisneTroskove(tekuciId());
    OsveziZaglavlje();
    ucitajStavke();
}

namespace {

// Izb_Broj with its label; false when cancelled.
bool brojUrLista(const char* labela, double& x) {
    // This is one shared object, so the amount and the Izbor flag are cleared first; an earlier
    // confirmation would otherwise count for this question. x is set even on cancel, so callers
    // must test the result.
    izbori::Broj& b = izbori::broj();
    b.strNaslov = s(labela);
    b.dblBroj = 0;
    b.Izbor = false;
    izbori::Prikazi(b);
    x = b.dblBroj;
    return b.Izbor;
}

}  // namespace

void F_Ur_Lista::ZbirniRabat() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(0, 48, s("Ra~un"), s("Ra~un je proknji`en!")));
    if (modOpsti::PrikaziPoruku(3, 3, s("Ra~un"), s("Jeste li sigurni?")) == modOpsti::IzlazNe)
        return;
    double iznos = 0;
    if (!brojUrLista("Rabat (din):", iznos)) return;
    // The amount is for the whole invoice and is spread over its items, so both header and items
    // are reread.
    ObracunUR::ZbirniRabat(tekuciId(), iznos);
    OsveziZaglavlje();
    ucitajStavke();
}

void F_Ur_Lista::PromenaRabata() {
    if (tekuciRed() < 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(0, 48, s("Ra~un"), s("Ra~un je proknji`en!")));
    if (modOpsti::PrikaziPoruku(3, 3, s("Ra~un"), s("Jeste li sigurni?")) == modOpsti::IzlazNe)
        return;
    double razlika = 0;
    if (!brojUrLista("Razlika:", razlika)) return;
    // The number is a change to the existing rebates and may be negative, unlike the total taken
    // by ZbirniRabat.
    ObracunUR::PromeniRabat(tekuciId(), razlika);
    OsveziZaglavlje();
    ucitajStavke();
}

void F_Ur_Lista::FormiranjeTroskova() {
    if (!modLager::ProveriPristupniKod()) return;
    // Works on the rows the grid shows at the moment, so the selection and filter decide which
    // invoices are processed.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    std::vector<int> ids;
    for (rs.MoveFirst(); rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        ids.push_back(rs.value(s("Zur_ID")).toInt());
    if (ids.empty()) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Ulazni ra~un"), s("Jeste li sigurni ?")) ==
        modOpsti::IzlazNe)
        return;
    // Keeps Pozic and Devize idle during the run; it must be set again before Prvi and Pozic, or
    // the items would not load.
    spreman_ = false;
    ObracunUR::FormirajTroskove(ids);
    spreman_ = true;
    if (brojRedova() > 0) Prvi();
    Pozic();
}

// The card opens as an independent window, so the register stays usable and does not delete it.
void F_Ur_Lista::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    QObject* f = modMetod::NapraviFormu(s("F_PL_Kartica"));
    if (!f) return modMetod::MeniNijeDefinisan();
    const QString naziv = DajTekstPolja(vrednost(s("Pl_Naziv")));
    f->setProperty("lngFlId", vrednost(s("Fl_Id")).toInt());
    f->setProperty("lngPlId", vrednost(s("Pl_Id")).toInt());
    f->setProperty("strFlNaziv", naziv);
    f->setProperty("strPlNaziv", naziv);
    QMetaObject::invokeMethod(f, "Show");
}

void F_Ur_Lista::KarticaRobe() {
    if (tekuciRed() < 0 || tekucaStavka() <= 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Kartica")));
    if (!f) return;
    f->setProperty("lngZlgId", vrednost(s("Zlg_Id")).toInt());
    f->setProperty("lngRobId", StavkeRegistra::vrednost(gridStavki(), "Rob_ID").toInt());
    Modalno::PrikaziModalno(f.get());
}

void F_Ur_Lista::OtvoriKrozKnjigu() {
    if (tekuciRed() < 0) return;
    // The posting flags come from the freshly loaded invoice and not from the grid row, which may
    // be older.
    clsZur z;
    if (!z.PostaviSvojstva(tekuciId())) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Knjiga_Det")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("blnKnjRob", z.blnKnj);
    f->setProperty("blnKnjFin", z.blnKnjFin);
    f->setProperty("EditMod", 1);
    f->setProperty("Zur_Id", z.lngZurId);
    f->setProperty("blnInostrani", blnInostrani);
    Modalno::PrikaziModalno(f.get());
    OsveziZaglavlje();
}

// ---- events ----

void F_Ur_Lista::closeEvent(QCloseEvent* e) {
    spreman_ = false;
    // Clears the single invoice asked for, so the next Show offers the selection form again;
    // spreman_ stays false until Lista has run.
    lngZurId = 0;
    Registar::closeEvent(e);
}

}  // namespace zorel

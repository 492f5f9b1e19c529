/*
 * Runs a register of short work orders in two grids: Lista() fills the grid of orders and Stavke()
 * the lines of the order on the current row. The commands take their order from that row through
 * tekuciId() and vrednost(), so the row position is state they share, and flags such as "posted"
 * are as fresh as the last load. Reads and writes of orders and lines go mostly through the one
 * rn_ object, whose result sets are refilled as its methods are called. After a change osveziNa()
 * reloads the list, finds the order again and reloads its lines.
 */
#include "production/nalozi/F_Radni_Nalog_Kratki_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "production/nalozi/F_Radni_Nalog_Kratki_Det.h"
#include "production/nalozi/F_Radni_Nalog_Kratki_Sel.h"
#include "production/nalozi/KratkiNalozi.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovRadniNalogKratkiLista = QStringLiteral("Radni nalog");
// The default format of the numeric columns; the quantity and scrap quantity of a line override it
// with five decimals.
const QString kIznosRadniNalogKratkiLista = QStringLiteral("##,##0.00");

// For this kind of business Lista() returns the class's list as it is, without the selection and
// without the old code in the name, and Dodaj() goes to the last row instead of searching for the
// new order.
bool ugostitelj() { return sesija().strVrstaDelatnosti == QLatin1String("UGOSTITELJ"); }

// The empty set for the orders grid, for one refreshed row and for the print of a single order.
// dodajZaglavlje() fills it by position, so a field added, removed or moved here needs the same
// change there. Zlg_ID and Rob_ID are not columns of the grid, but the commands on lines read them
// from the current row.
RecordSet noviSkupRadniNalogKratkiLista() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Znl_ID"), adInteger, 4},
                               {s("Zlg_ID"), adInteger, 4},
                               {s("Rob_ID"), adInteger, 4},
                               {s("Znl_Red_Br"), adInteger, 4},
                               {s("Znl_Br_Dok"), adVarWChar, 15},
                               {s("Zlg_Naziv"), adVarWChar, 70},
                               {s("Rob_Sifra"), adVarWChar, 30},
                               {s("Rob_Naziv"), adVarWChar, 255},
                               {s("Znl_Datum"), adDate, 8},
                               {s("Znl_Kolicina"), adDouble, 8},
                               {s("Znl_Cena"), adDouble, 8},
                               {s("Znl_Vrednost"), adDouble, 8},
                               {s("Znl_Proknjizeno_Rob"), adBoolean, 1},
                               {s("Znl_Proknjizeno_Fin"), adBoolean, 1},
                               {s("Znl_Storno"), adBoolean, 1},
                               {s("Zim_Red_Br"), adInteger, 4}});
}

// Writes true as -1 and false as 0, the ADO convention for booleans, so the three flags have one
// form whatever the source row holds.
QVariant logicko(const QVariant& v) { return DajLogickoPolja(v) ? -1 : 0; }

// One row of the list from a row of the class's list; the old code leads the name under
// "IR STARA SIFRA".
void dodajZaglavlje(const RecordSet& z, RecordSet& u) {
    // The prefix is put on only when the session asks for it and the old code is not blank: name
    // "Sto" with old code "12" gives "12:Sto", while an old code of spaces is trimmed to nothing
    // and leaves "Sto".
    QString naziv = DajTekstPolja(z.value(s("Rob_NAZIV")));
    const QString stara = DajTekstPolja(z.value(s("Rob_Stara_Sifra"))).trimmed();
    if (sesija().blnIRStaraSifra && !stara.isEmpty()) naziv = stara + QLatin1Char(':') + naziv;
    // The values go in by position and must follow the field order of
    // noviSkupRadniNalogKratkiLista(). Texts and numbers pass through the Daj... helpers, while
    // the ids, ordinals and date are copied as they come.
    u.dodajRed({z.value(s("Znl_Id")), z.value(s("Zlg_Id")), z.value(s("Rob_Id")),
                z.value(s("Znl_Red_Br")), DajTekstPolja(z.value(s("Znl_Br_Dok"))),
                DajTekstPolja(z.value(s("Zlg_Naziv"))), DajTekstPolja(z.value(s("Rob_Sifra"))),
                naziv, z.value(s("Znl_Datum")), DajBrojPolja(z.value(s("Znl_Kolicina"))),
                DajBrojPolja(z.value(s("Znl_Cena"))), DajBrojPolja(z.value(s("Znl_Vrednost"))),
                logicko(z.value(s("Znl_Proknjizeno_Rob"))),
                logicko(z.value(s("Znl_Proknjizeno_Fin"))), logicko(z.value(s("Znl_Storno"))),
                z.value(s("Zim_Red_Br"))});
}

// The cells of a line that can be typed in. stavkaIzmenjena() reads these same four back from the
// row, so a field added here has to be read and written there too, or the typed value would not be
// stored.
const char* const kKucani[] = {"Snl_Red_Br", "Snl_Kolicina", "Snl_Cena", "Snl_Skart_Procenat"};

// Builds a right-aligned numeric column; both grids use it, so their amounts look the same unless
// a format is given.
modRs::KolonaGrida brojRadniNalogKratkiLista(const char* polje, const char* naslov, int sirina,
                                             const QString& format = kIznosRadniNalogKratkiLista) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Desno, format};
}

// The columns of the lines grid. Stavke() also supplies Snl_ID and Rob_ID, which are left out here
// because they are only read by the commands and used to find a line again after a reload.
modRs::KoloneGrida koloneStavki() {
    return {
        {s("Snl_Red_Br"), s("Rbr"), 500},
        {s("Rob_Sifra"), s("[ifra"), 900},
        {s("Rob_Naziv"), s("Materijal"), 3000},
        {s("Zlg_Naziv"), s("Lager"), 1600},
        brojRadniNalogKratkiLista("Snl_Kolicina", "Koli~ina", 1100, QStringLiteral("##,##0.00000")),
        {s("Jm_Oznaka"), s("Jm"), 500},
        brojRadniNalogKratkiLista("Snl_Cena", "Cena", 1100),
        brojRadniNalogKratkiLista("Snl_Vrednost", "Vrednost", 1200),
        brojRadniNalogKratkiLista("Snl_Skart_Procenat", "[kart %", 900),
        brojRadniNalogKratkiLista("Snl_Skart_Kolicina", "[kart kol.", 1000,
                                  QStringLiteral("##,##0.00000"))};
}

}  // namespace

F_Radni_Nalog_Kratki_Lista::F_Radni_Nalog_Kratki_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_Radni_Nalog_Kratki_Lista"),
           .naslov = kNaslovRadniNalogKratkiLista,
           .kolone = {{s("Znl_Red_Br"), s("Rbr"), 600},
                      {s("Znl_Br_Dok"), s("Broj dok."), 1100},
                      {s("Znl_Datum"), s("Datum"), 1100, true, modRs::Poravnanje::Opste,
                       s("dd.mm.yyyy")},
                      {s("Zlg_Naziv"), s("Lager"), 1800},
                      {s("Rob_Sifra"), s("[ifra"), 900},
                      {s("Rob_Naziv"), s("Proizvod"), 2800},
                      brojRadniNalogKratkiLista("Znl_Kolicina", "Koli~ina", 1100),
                      brojRadniNalogKratkiLista("Znl_Cena", "Cena ko{tanja", 1200),
                      brojRadniNalogKratkiLista("Znl_Vrednost", "Vrednost", 1300),
                      {s("Znl_Proknjizeno_Rob"), s("Knj. rob."), 700},
                      {s("Znl_Proknjizeno_Fin"), s("Knj. fin."), 700},
                      {s("Znl_Storno"), s("Storno"), 700},
                      {s("Zim_Red_Br"), s("MP ra~un"), 800}},
           .filteri = {s("Znl_BR_DOK"), s("ZLG_NAZIV"), s("ROB_NAZIV"), s("Rob_Sifra")},
           .sume = s("Znl_Vrednost"),
           .naslovExcela = s("Lista radnih naloga"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stavke"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavki()},
          parent) {
    // The list opens on the current calendar year, both ends included: in 2024 it takes 01.01.2024
    // to 31.12.2024. Selekcija() can change these dates later.
    const int godina = Sat::danas().year();
    dtOd = QDate(godina, 1, 1);
    dtDo = QDate(godina, 12, 31);
    // The four handlers are told apart by position alone: selection, add a line, delete a line,
    // show the lines.
    napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                         [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    QStringList kucani;
    for (const char* p : kKucani) kucani << QLatin1String(p);
    // The article of a line is replaced through the chooser (its cell's button).
    StavkeRegistra::kucanje(
        gridStavki(), opis().ime, kucani, [this](int red, int k) { stavkaIzmenjena(red, k); },
        {s("Rob_Naziv"), s("Rob_Sifra")}, [this] { ZameniRobu(); });

    QMenu* meni = meniRegistra("mnuRadniNalog", "Radni nalog..");
    stavkaMenija(meni, "mnuDodajStavku", "Dodaj stavku", [this] { DodajStavku(); });
    stavkaMenija(meni, "mnuBrisiStavku", "Brisi stavku", [this] { BrisiStavku(); });
    stavkaMenija(meni, "mnuKopiranje", "Kopiranje naloga", [this] { Kopiraj(); });
    stavkaMenija(meni, "mnuPravljenjeStavki", "Pravljenje stavki na osnovu sastavnice",
                 [this] { PravljenjeStavki(); });
    QMenu* izvoz = meni->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuUExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista", [this] { UExcel(); });
    stavkaMenija(excel, "mnuExcelJedan", "Jedan", [this] { UExcelJedan(); });
    stavkaMenija(izvoz, "mnuUWord", "U Word");
    QMenu* stampa = meni->addMenu(s("Stampa"));
    postaviPravo(stampa, PravoKomande::Stampa);
    stampa->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(stampa, "mnuStampaLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "mnuArhiva", "Pojedinacno za arhivu", [this] { StampajJedan(); });
    stavkaMenija(stampa, "mnuRadnici", "Pojedinacno za radnike");
    stavkaMenija(meni, "mnuIzlazRN", "Izlaz");

    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u robno", [this] { KnjizenjeURobno(); });
    stavkaMenija(knj, "mnuKnjizenjeSvih", "Knjizenje SVIH radnih naloga u robno",
                 [this] { KnjizenjeSvihURobno(); });
    stavkaMenija(knj, "mnuRasknjizi", "Rasknjizavanje iz robnog",
                 [this] { RasknjizavanjeIzRobnog(); });
    knj->addSeparator();
    stavkaMenija(knj, "mnuKnjizenjeFin", "Knjizenje u finansijsko",
                 [this] { KnjizenjeUFinansijsko(); });
    stavkaMenija(knj, "mnuKnjiziSveFin", "Knjizi SVE u finansijsko",
                 [this] { KnjiziSveUFinansijsko(); });
    stavkaMenija(knj, "mnuRasknjiziFin", "Rasknjizavanje iz finansijskog",
                 [this] { RasknjizavanjeIzFinansijskog(); });
    knj->addSeparator();
    stavkaMenija(knj, "mnuStorniranje", "Storniranje", [this] { Storniraj(); });
    // The separator is kept together with the two forced commands so that Show() hides all three
    // at once and leaves no stray line at the end of the menu.
    nasilne_ << knj->addSeparator();
    nasilne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                             [this] { NasilnoKnjizenje(); });
    nasilne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                             [this] { NasilnoRasknjizavanje(); });
    QMenu* traka = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(traka, "Lista", "1. Lista", [this] { Stampaj(); });
    stavkaMenija(traka, "tlbArhiva", "2. Pojedinacno za arhivu", [this] { StampajJedan(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

void F_Radni_Nalog_Kratki_Lista::Show() {
    // Visibility is set on each showing and not in the constructor, so it follows the service mode
    // of the session at that moment.
    for (QAction* a : nasilne_) a->setVisible(sesija().blnServisniRezim);
    Registar::Show();
    // Set after Registar::Show(), so this title, with its leading space, is the one that stays.
    setWindowTitle(QLatin1Char(' ') + kNaslovRadniNalogKratkiLista);
    ucitajStavke();
}

// Gives 0 when there is no current row. The commands treat an id of 0 or less as "nothing chosen"
// and return without a message.
int F_Radni_Nalog_Kratki_Lista::tekuciId() const {
    return imaRed() ? vrednost(s("Znl_ID")).toInt() : 0;
}

// Both tests are needed: rows may exist while none of them is current, and vrednost() reads the
// current row.
bool F_Radni_Nalog_Kratki_Lista::imaRed() const { return brojRedova() > 0 && tekuciRed() >= 0; }

// Tells the stock posting only, as it stood when the row was loaded; the ledger has its own flag,
// Znl_Proknjizeno_Fin. There is no test for a current row here, so callers check tekuciId() first.
bool F_Radni_Nalog_Kratki_Lista::proknjizen() const {
    return DajLogickoPolja(vrednost(s("Znl_Proknjizeno_Rob")));
}

// True when the stored order has a positive Zim_Id. Izmeni(), Brisi(), Kopiraj() and the unposting
// from stock leave such an order alone, without a message. The field is not in the list, so the
// order is read again, which refills rn_.rsZJedno; an order that is not found counts as false.
bool F_Radni_Nalog_Kratki_Lista::izMaloprodaje(int znlId) {
    rn_.Vidi(znlId);
    if (!rn_.rsZJedno.IsOpen() || rn_.rsZJedno.RecordCount() == 0) return false;
    rn_.rsZJedno.MoveFirst();
    return rn_.rsZJedno.value(s("Zim_Id")).toInt() > 0;
}

// Reads the orders through rn_ and applies the selection here, row by row. An id of 0 in the
// selection means no limit, and so does an invalid date at either end of the period.
RecordSet F_Radni_Nalog_Kratki_Lista::Lista() {
    rn_.Izlistaj();
    if (ugostitelj())
        return rn_.rsZlista.IsOpen() ? rn_.rsZlista.Clone() : noviSkupRadniNalogKratkiLista();
    RecordSet rs = noviSkupRadniNalogKratkiLista();
    // A clone is walked so that the position in rn_.rsZlista itself does not move.
    if (rn_.rsZlista.IsOpen())
        for (RecordSet z = rn_.rsZlista.Clone(); !z.Eof(); z.MoveNext()) {
            if (lngZnlId > 0 && z.value(s("Znl_Id")).toInt() != lngZnlId) continue;
            if (lngZlgId > 0 && z.value(s("Zlg_Id")).toInt() != lngZlgId) continue;
            if (lngRobId > 0 && z.value(s("Rob_Id")).toInt() != lngRobId) continue;
            // Only the day is compared, so an order dated 31.12. at 15:30 still falls in a period
            // ending on 31.12. An invalid date sorts before valid ones in Qt, so such an order
            // drops out as soon as a start date is set.
            const QDate d = DajDatumPolja(z.value(s("Znl_Datum"))).date();
            if (dtOd.isValid() && d < dtOd) continue;
            if (dtDo.isValid() && d > dtDo) continue;
            dodajZaglavlje(z, rs);
        }
    // Called after the last dodajRed() and before the set is handed on, as for the other sets
    // built in this class.
    rs.zavrsiUcitavanje();
    return rs;
}

// The lines of the current order: the name with the old code in parentheses and the
// supplier's code in brackets. The grid takes typing only while the order is not posted.
RecordSet F_Radni_Nalog_Kratki_Lista::Stavke() {
    using namespace AdoTip;
    RecordSet rs = RecordSet::napravi({{s("Snl_Red_Br"), adInteger, 4},
                                       {s("Rob_Sifra"), adVarWChar, 30},
                                       {s("Rob_Naziv"), adVarWChar, 300},
                                       {s("Zlg_Naziv"), adVarWChar, 70},
                                       {s("Snl_Kolicina"), adDouble, 8},
                                       {s("Jm_Oznaka"), adVarWChar, 15},
                                       {s("Snl_Cena"), adDouble, 8},
                                       {s("Snl_Vrednost"), adDouble, 8},
                                       {s("Snl_Skart_Procenat"), adDouble, 8},
                                       {s("Snl_Skart_Kolicina"), adDouble, 8},
                                       {s("Snl_ID"), adInteger, 4},
                                       {s("Rob_ID"), adInteger, 4}});
    // The edit triggers are set here because ucitajStavke() runs this method on each reload, so
    // the grid follows the state of the order now current. With no current order the id is 0 and
    // typing is off.
    const int id = tekuciId();
    gridStavki()->setEditTriggers(id > 0 && !proknjizen() ? QAbstractItemView::DoubleClicked |
                                                                QAbstractItemView::EditKeyPressed |
                                                                QAbstractItemView::AnyKeyPressed
                                                          : QAbstractItemView::NoEditTriggers);
    rn_.IzlistajStavke(id);
    // If the class gives no open set, the empty one is still returned with its fields, so the grid
    // has something to show its columns from.
    if (rn_.rsSlista.IsOpen())
        for (RecordSet l = rn_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            QString naziv = DajTekstPolja(l.value(s("Rob_NAZIV")));
            const QString stara = DajTekstPolja(l.value(s("Rob_Stara_Sifra"))).trimmed();
            const QString dob = DajTekstPolja(l.value(s("Rob_Sifra_Dob"))).trimmed();
            // Name "Sto" with old code "12" and supplier's code "A7" becomes "Sto(12)[A7]"; a
            // blank code adds no brackets.
            if (!stara.isEmpty()) naziv += QLatin1Char('(') + stara + QLatin1Char(')');
            if (!dob.isEmpty()) naziv += QLatin1Char('[') + dob + QLatin1Char(']');
            // The value and scrap quantity are worked out here from the stored quantity, price and
            // percentage. Quantity 200, price 1.5 and scrap 2.5 % give a value of 300 and a scrap
            // quantity of 2.5 * 200 / 100 = 5.
            const double kolicina = DajBrojPolja(l.value(s("Snl_Kolicina")));
            const double cena = DajBrojPolja(l.value(s("Snl_Cena")));
            const double skart = DajBrojPolja(l.value(s("Snl_Skart_Procenat")));
            rs.dodajRed({l.value(s("Snl_Red_Br")), DajTekstPolja(l.value(s("Rob_Sifra"))), naziv,
                         DajTekstPolja(l.value(s("Zlg_Naziv"))), kolicina,
                         DajTekstPolja(l.value(s("Jm_Oznaka"))), cena, cena * kolicina, skart,
                         skart * kolicina / 100, l.value(s("Snl_Id")), l.value(s("Rob_Id"))});
        }
    rs.zavrsiUcitavanje();
    // The lines stand by ordinal, which is why stavkaIzmenjena() reloads them after an ordinal is
    // typed.
    rs.setSort(s("Snl_Red_Br"));
    return rs;
}

// Reloads the lines of the current order; snlId names the line to return to, for callers that have
// just added or changed one.
void F_Radni_Nalog_Kratki_Lista::ucitajStavke(int snlId) {
    StavkeRegistra::prikazi(gridStavki(), Stavke(), opis().koloneStavki, "Snl_ID", snlId);
}

// The lines are loaded after the switch whichever way it went, so the grid matches the current
// order when it is seen.
void F_Radni_Nalog_Kratki_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    ucitajStavke();
}

// Reloads the list and makes the given order current again. vrednost() reads only the current row,
// so the search has to move through the rows one by one. An order no longer in the list, for
// example one outside the selected period, leaves the last row current. The row index may change,
// so a loop over rows must not call this.
void F_Radni_Nalog_Kratki_Lista::osveziNa(int znlId) {
    Ucitaj();
    Prvi();
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (vrednost(s("Znl_ID")).toInt() == znlId) return ucitajStavke();
    }
    Zadnji();
    ucitajStavke();
}

// The lines of text describing the selection above a printed or exported list. A label is added
// only for a limit that is set and an id that is found, and ++rbr keeps the numbers without gaps:
// with a product and a period but no location they are 1 and 2.
RecordSet F_Radni_Nalog_Kratki_Lista::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 0;
    clsZLG zlg;
    if (lngZlgId > 0 && zlg.PostaviSvojstva(lngZlgId))
        l.dodajRed({++rbr, s("Lager:"), zlg.strNaziv});
    clsRoba roba;
    if (lngRobId > 0 && roba.PostaviSvojstva(lngRobId))
        l.dodajRed({++rbr, s("Proizvod:"), modFont::WinUUnicode(roba.strNaziv)});
    if (dtOd.isValid() || dtDo.isValid()) {
        // Either end may stand alone. The start alone gives "Od: 01.01.2024", and the end alone
        // gives "Do: 31.12.2024" once trimmed() has removed the leading spaces.
        QString t;
        if (dtOd.isValid()) t = s(" Od: ") + dtOd.toString(s("dd.MM.yyyy"));
        if (dtDo.isValid()) t += s("  Do: ") + dtDo.toString(s("dd.MM.yyyy"));
        l.dodajRed({++rbr, s("Za razdoblje:"), t.trimmed()});
    }
    l.zavrsiUcitavanje();
    return l;
}

// The dialog works on copies of the present limits, so leaving it without confirming changes
// nothing. After confirming, the list is loaded first, because the lines depend on the row it
// leaves current.
void F_Radni_Nalog_Kratki_Lista::Selekcija() {
    F_Radni_Nalog_Kratki_Sel sel(this);
    sel.lngZlgId = lngZlgId;
    sel.lngRobId = lngRobId;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnSelektovati) return;
    lngZlgId = sel.lngZlgId;
    lngRobId = sel.lngRobId;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    Ucitaj();
    ucitajStavke();
}

// ---- Orders

void F_Radni_Nalog_Kratki_Lista::Dodaj() {
    // The result is the id of the saved order; 0 means that none was saved.
    const int id = F_Radni_Nalog_Kratki_Det::Prikazi(2, 0, this);
    if (id > 0) {
        if (ugostitelj()) {
            Ucitaj();
            Zadnji();
            ucitajStavke();
        } else {
            osveziNa(id);
        }
        // Works on the current row, so it has to follow the refresh above: it takes the product
        // and the quantity of the order from that row.
        PravljenjeStavki();
    }
    // Reached after a cancelled entry too, so the lines grid is open either way.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

// A posted order may be opened as well; the form itself limits what can be changed in it. The
// refresh is done without asking whether anything was saved.
void F_Radni_Nalog_Kratki_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0 || izMaloprodaje(id)) return;
    F_Radni_Nalog_Kratki_Det::Prikazi(1, id, this);
    osveziNa(id);
}

void F_Radni_Nalog_Kratki_Lista::Vidi() {
    if (tekuciId() > 0) F_Radni_Nalog_Kratki_Det::Prikazi(0, tekuciId(), this);
}

// A posted order is refused with a message, and both refusals come before the question, so the
// user is not asked to confirm something that would then be rejected.
void F_Radni_Nalog_Kratki_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiLista, s("Dokument je proknji`en"));
    if (izMaloprodaje(id)) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovRadniNalogKratkiLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!rn_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiLista, s("Neuspe{no brisanje"));
    // The order is gone, so there is nothing for osveziNa() to look for; the list is reloaded, and
    // then the lines of whichever row is current.
    Ucitaj();
    ucitajStavke();
}

// Copies the current order and opens the result for editing. Izmeni() takes its order from the
// current row, so the list must be reloaded and positioned before it is called. An id of 0 or less
// from KopirajNalog() ends the command with the list untouched.
void F_Radni_Nalog_Kratki_Lista::Kopiraj() {
    const int id = tekuciId();
    if (id <= 0 || izMaloprodaje(id)) return;
    const int novi = production::nalozi::KopirajNalog(id);
    if (novi <= 0) return;
    osveziNa(novi);
    if (brojRedova() == 0) {
        if (auto* proxy = dynamic_cast<ListaProxy*>(grid()->model())) proxy->postavi({});
        Zadnji();
        ucitajStavke();
    }
    Izmeni();
}

// Only an order posted to stock and not yet marked as storno qualifies; others are passed over
// without a message. StornirajNalog() returns the id of an order to go to, and when it is not
// positive the list is not reloaded.
void F_Radni_Nalog_Kratki_Lista::Storniraj() {
    const int id = tekuciId();
    if (id <= 0 || !proknjizen() || DajLogickoPolja(vrednost(s("Znl_Storno")))) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Storniranje"),
                                s("Jeste li sigurni da `elite stornirati dokument?")) !=
        modOpsti::IzlazDa)
        return;
    const int novi = production::nalozi::StornirajNalog(id);
    if (novi > 0) osveziNa(novi);
}

// ---- Stock

void F_Radni_Nalog_Kratki_Lista::KnjizenjeURobno() {
    int id = tekuciId();
    if (id <= 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogKratkiLista,
                                            s("Radni nalog je ve} proknji`eno")));
    // When posting fails the list is left as it was; after success the reload brings in the new
    // flag, on which the other commands rely.
    if (!rn_.Proknjizi(id)) return;
    osveziNa(id);
    grid()->setFocus();
}

// Each unposted order is tried; one that fails does not stop the others.
void F_Radni_Nalog_Kratki_Lista::KnjizenjeSvihURobno() {
    if (brojRedova() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Radni nalozi"),
                                s("ZOREL }e sada proknji`iti SVE radne naloge. Jeste li "
                                  "sigurni?")) != modOpsti::IzlazDa)
        return;
    // Taken from the rows the grid shows, so orders outside the selection or the filter are not
    // posted.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    // The ids are gathered before the first posting, so the walk through the rows is finished by
    // the time the data begin to change. The list is then reloaded once, after the last order.
    QVector<int> ids;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        if (!DajLogickoPolja(rs.value(s("Znl_Proknjizeno_Rob"))))
            ids << rs.value(s("Znl_ID")).toInt();
    for (int id : ids) rn_.Proknjizi(id);
    Ucitaj();
    ucitajStavke();
}

void F_Radni_Nalog_Kratki_Lista::RasknjizavanjeIzRobnog() {
    int id = tekuciId();
    if (id <= 0) return;
    if (!proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogKratkiLista,
                                            s("Radni nalog nije proknji`eno")));
    // The order of undoing is fixed: an order that is still in the ledger must be taken out of it
    // first, and only then out of stock.
    if (DajLogickoPolja(vrednost(s("Znl_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogKratkiLista,
                                            s("Radni nalog je proknji`eno u finansijsko")));
    if (izMaloprodaje(id) || !rn_.Rasknjizi(id)) return;
    osveziNa(id);
    grid()->setFocus();
}

// The posted flag alone, in service mode only.
void F_Radni_Nalog_Kratki_Lista::NasilnoKnjizenje() {
    const int id = tekuciId();
    // The list is reloaded only when the flag was really set.
    if (production::nalozi::NasilnoPostavi(id, true)) osveziNa(id);
}

void F_Radni_Nalog_Kratki_Lista::NasilnoRasknjizavanje() {
    const int id = tekuciId();
    if (production::nalozi::NasilnoPostavi(id, false)) osveziNa(id);
}

// ---- Ledger

void F_Radni_Nalog_Kratki_Lista::knjiziUFinansijsko(bool ponuditi) {
    const int id = tekuciId();
    if (id <= 0) return;
    // The flag comes from the loaded row, so an order already in the ledger only brings up a
    // message.
    if (DajLogickoPolja(vrednost(s("Znl_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogKratkiLista,
                                            s("Dokument je ve} proknji`en")));
    clsDokument d;
    d.Proknjizi_U_Finansijsko(s("RN"), id, DajTekstPolja(vrednost(s("Znl_Br_Dok"))), s("Znl_Id"),
                              s("Znl_Proknjizeno_Fin"), DajDatumPolja(vrednost(s("Znl_Datum"))), 0,
                              ponuditi, QString(), QDateTime(), QString());
    if (ponuditi) FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    // Only this row is read again and replaced. Reloading the whole list could move the current
    // row under KnjiziSveUFinansijsko(), which is counting through the rows by index.
    rn_.Vidi(id);
    if (!rn_.rsZJedno.IsOpen() || rn_.rsZJedno.RecordCount() == 0) return;
    rn_.rsZJedno.MoveFirst();
    RecordSet red = noviSkupRadniNalogKratkiLista();
    dodajZaglavlje(rn_.rsZJedno, red);
    red.zavrsiUcitavanje();
    OsveziRed(red);
}

void F_Radni_Nalog_Kratki_Lista::KnjizenjeUFinansijsko() {
    knjiziUFinansijsko(true);
    ucitajStavke();
}

// Goes from the current row to the end, so orders above it are not offered. Started on the third
// of five rows, it asks about rows 2, 3 and 4 counted from 0. Yes posts the order, cancel ends the
// run, and any other answer goes on to the next order.
void F_Radni_Nalog_Kratki_Lista::KnjiziSveUFinansijsko() {
    if (!imaRed()) return;
    for (int r = tekuciRed(); r < brojRedova(); ++r) {
        // Must come before the question and the posting, since both read the current row.
        PostaviRed(r);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, s("Knji`enje radnih naloga"),
            s("@elite li proknji`iti radni nalog br. ") +
                DajCeoBrojKaoTekstPolja(vrednost(s("Znl_Red_Br"))).trimmed());
        if (odgovor == modOpsti::IzlazOdustajem) break;
        if (odgovor == modOpsti::IzlazDa) knjiziUFinansijsko(false);
    }
    // The run has moved the current row, so the lines shown have to be brought in step with it.
    ucitajStavke();
}

void F_Radni_Nalog_Kratki_Lista::RasknjizavanjeIzFinansijskog() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (!DajLogickoPolja(vrednost(s("Znl_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogKratkiLista,
                                            s("Dokument nije proknji`en")));
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("RN"), id, DajTekstPolja(vrednost(s("Znl_Br_Dok"))), s("Znl_Id"),
                                s("Znl_Proknjizeno_Fin"));
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    // A single order is handled here, so the full reload is harmless, unlike in
    // knjiziUFinansijsko().
    osveziNa(id);
}

// ---- Lines

// Existing lines stay: the bill's lines are appended.
void F_Radni_Nalog_Kratki_Lista::PravljenjeStavki() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (proknjizen())
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovRadniNalogKratkiLista,
                                            s("Radni nalog je proknji`en!!!")));
    // The product and quantity come from the loaded row, so a changed order has to be refreshed
    // before its lines are made.
    rn_.NapraviStavkeNaloga(id, vrednost(s("Rob_ID")).toInt(),
                            DajBrojPolja(vrednost(s("Znl_Kolicina"))), 0);
    osveziNa(id);
}

// Adds an article chosen from the order's own location. The line starts with quantity 0 and the
// price given by the chooser; the quantity is typed in the grid afterwards, and that is when the
// stock is checked.
void F_Radni_Nalog_Kratki_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiLista,
                                       s("Radni nalog je proknji`en!"));
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = vrednost(s("Zlg_ID")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    if (r.Rob_Id < 1) return;
    // The ordinal is sought among the lines of this order only, so each order has its own
    // numbering.
    const int redBr = DajSledeciBroj(s("Stv_Nal"), s("Snl_Red_Br"), {Uslov{s("Znl_Id"), id}}, true);
    const int snl = rn_.DodajStavku(id, u.lngZlgId, r.Rob_Id, redBr, 0, r.Pros_cen);
    // Only the lines are reloaded, with the new one given as the line to go to, ready for its
    // quantity.
    if (snl > 0) ucitajStavke(snl);
}

void F_Radni_Nalog_Kratki_Lista::BrisiStavku() {
    const int snl = StavkeRegistra::vrednost(gridStavki(), "Snl_ID").toInt();
    if (tekuciId() <= 0 || snl <= 0) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiLista,
                                       s("Radni nalog je proknji`eno"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovRadniNalogKratkiLista, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!rn_.BrisiStavku(snl))
        return modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiLista, s("Neuspe{no brisanje"));
    // The order's row is refreshed with the lines, so it shows what is stored after the deletion.
    osveziNa(tekuciId());
}

bool F_Radni_Nalog_Kratki_Lista::ImaNaLageru(int zlgId, int robId, double kolicina,
                                             const QString& jm) {
    // The stock is rounded to five decimals, as many as the grid shows, and the small allowance
    // absorbs binary rounding error. A stock of 2.123456 becomes 2.12346: a quantity of 2.12346
    // passes, while 2.12347 is refused with a message giving the stock.
    const double stanje = ZaokruziNaParno(production::nalozi::Stanje(zlgId, robId), 5);
    if (kolicina <= stanje + 1e-9) return true;
    modOpsti::PrikaziGresku(
        kNaslovRadniNalogKratkiLista,
        s("Na lageru imate ") + DajBrojKaoTekstPolja(stanje) + QLatin1Char(' ') + jm);
    return false;
}

// A typed cell is written with the line's other cells after the stock check in the line's own
// location (a cell edit never moves a line to another location); the row then shows what is
// stored. A changed quantity, price or scrap refreshes the order's row.
void F_Radni_Nalog_Kratki_Lista::stavkaIzmenjena(int red, int kolona) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // The grid's row is turned into a position in the set through its bookmark, since the order of
    // rows on the screen need not be that of the set.
    RecordSet l = m->recordSet();
    l.setBookmark(m->bookmark(red));
    const int snl = l.value(s("Snl_ID")).toInt();
    // Typed numbers are rounded to 11 decimals, finer than the five shown, which removes binary
    // noise without touching the digits a user types.
    const auto brojRadniNalogKratkiLista = [&](const char* p) {
        return ZaokruziNaParno(DajBrojPolja(l.value(QLatin1String(p))), 11);
    };
    const double kolicina = brojRadniNalogKratkiLista("Snl_Kolicina");
    // The stored line supplies the ids of its location and article; the grid's set holds only the
    // name of the location. If the line is not found, nothing is written and the reload below
    // shows the present state.
    rn_.VidiStavku(snl);
    if (rn_.rsSJedno.IsOpen() && rn_.rsSJedno.RecordCount() == 1) {
        rn_.rsSJedno.MoveFirst();
        const int zlg = rn_.rsSJedno.value(s("Zlg_Id")).toInt();
        const int rob = rn_.rsSJedno.value(s("Rob_Id")).toInt();
        // When the check fails the write is skipped, and the reload replaces the typed number with
        // the stored one. The check runs for any typed cell, not only for the quantity.
        if (ImaNaLageru(zlg, rob, kolicina, DajTekstPolja(l.value(s("Jm_Oznaka")))))
            rn_.IzmeniStavku(snl, zlg, rob,
                             int(ZaokruziNaParno(brojRadniNalogKratkiLista("Snl_Red_Br"), 0)),
                             kolicina, brojRadniNalogKratkiLista("Snl_Cena"),
                             brojRadniNalogKratkiLista("Snl_Skart_Procenat"), 0);
    }
    // A new ordinal changes only the order of the lines, so the list of orders need not be
    // reloaded.
    if (m->imePolja(kolona).compare(s("Snl_Red_Br"), Qt::CaseInsensitive) == 0)
        return ucitajStavke(snl);
    const int id = tekuciId();
    osveziNa(id);
    // osveziNa() has already loaded the lines, but without naming one; this second load returns to
    // the line that was edited.
    ucitajStavke(snl);
}

void F_Radni_Nalog_Kratki_Lista::ZameniRobu() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (proknjizen())
        return modOpsti::PrikaziGresku(kNaslovRadniNalogKratkiLista, s("Dokument je proknji`en"));
    const int snl = StavkeRegistra::vrednost(gridStavki(), "Snl_ID").toInt();
    if (snl <= 0) return;
    const auto polje = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = vrednost(s("Zlg_ID")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    // A cancelled choice and the same article again both end here, so the line keeps its present
    // price.
    if (r.Rob_Id < 1 || r.Rob_Id == polje("Rob_ID").toInt()) return;
    // The line keeps its ordinal, quantity and scrap percentage, and takes the new article, the
    // price from the chooser and the location of the order.
    rn_.IzmeniStavku(snl, u.lngZlgId, r.Rob_Id, polje("Snl_Red_Br").toInt(),
                     DajBrojPolja(polje("Snl_Kolicina")), r.Pros_cen,
                     DajBrojPolja(polje("Snl_Skart_Procenat")), 0);
    osveziNa(id);
    ucitajStavke(snl);
}

// The stock card is another screen's, reached by its name.
void F_Radni_Nalog_Kratki_Lista::KarticaRobe() {
    const int rob = StavkeRegistra::vrednost(gridStavki(), "Rob_ID").toInt();
    if (tekuciId() <= 0 || rob <= 0) return;
    // Must be asked before NapraviFormu(), after which a card exists in any case. The answer
    // decides at the end whether the card is deleted or left to whoever had it open.
    const bool otvorena = modMetod::OtvorenaForma(s("F_Kartica")) != nullptr;
    QObject* kartica = modMetod::NapraviFormu(s("F_Kartica"));
    if (!kartica) return modMetod::MeniNijeDefinisan();
    // The card is known here only as a QObject, so its inputs are set by property name. Qt accepts
    // an unknown name without stopping, so a misspelt one would go unnoticed.
    kartica->setProperty("lngZlgId", vrednost(s("Zlg_ID")).toInt());
    kartica->setProperty("lngRobId", rob);
    Modalno::PrikaziModalno(kartica);
    if (!otvorena) kartica->deleteLater();
}

// ---- Print and export

void F_Radni_Nalog_Kratki_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // The print takes the rows as the grid shows them, so the filter applies to it as well as the
    // selection named in Labele().
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Lista radnih naloga"), Labele(), s("Znl_Vrednost"));
    Prvi();
}

void F_Radni_Nalog_Kratki_Lista::UExcel() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          s("Lista radnih naloga"), Labele());
    Prvi();
}

// The current order with its ordinal, posted flags and storno mark blank.
RecordSet F_Radni_Nalog_Kratki_Lista::jedan(QString& naslov, const QString& brojUNaslovu) {
    naslov = s("Radni nalog br. ") + brojUNaslovu;
    RecordSet z = noviSkupRadniNalogKratkiLista();
    rn_.Vidi(tekuciId());
    if (rn_.rsZJedno.IsOpen() && rn_.rsZJedno.RecordCount() > 0) {
        rn_.rsZJedno.MoveFirst();
        dodajZaglavlje(rn_.rsZJedno, z);
    }
    z.zavrsiUcitavanje();
    if (z.RecordCount() == 0) return z;
    z.MoveFirst();
    // These fields are set to null and not to 0, so they come out empty; a 0 would still be a
    // value to print.
    for (const char* p : {"Znl_Red_Br", "Znl_Proknjizeno_Rob", "Znl_Proknjizeno_Fin", "Znl_Storno"})
        z.setValue(QLatin1String(p), QVariant());
    z.Update();
    return z;
}

void F_Radni_Nalog_Kratki_Lista::StampajJedan() {
    if (tekuciId() <= 0) return;
    QString naslov;
    // The printed title carries the document number, while UExcelJedan() puts the ordinal in its
    // title.
    const RecordSet z = jedan(naslov, DajTekstPolja(vrednost(s("Znl_Br_Dok"))));
    // The lines are taken from the grid and not read again, so they must belong to the current
    // order, which ucitajStavke() sees to on each change made here.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(), naslov, QString(), QString(),
                                   true, QString(), s("x"), s("x"), false, s("x"), 2, true, s("x"));
    osveziNa(tekuciId());
}

void F_Radni_Nalog_Kratki_Lista::UExcelJedan() {
    if (tekuciId() <= 0) return;
    QString naslov;
    const RecordSet z = jedan(naslov, DajCeoBrojKaoTekstPolja(vrednost(s("Znl_Red_Br"))).trimmed());
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    // As after the print, the list is loaded again and the same order looked up, so the user
    // carries on from where the export began.
    osveziNa(tekuciId());
}

}  // namespace zorel

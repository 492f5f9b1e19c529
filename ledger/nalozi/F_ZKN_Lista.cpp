/*
 * Runs the voucher screen: a grid of vouchers above and the lines of the current one below, in a
 * detailed or a per-account view. Show takes the selection, Lista reads the vouchers into a local
 * record set, and Stavke does the same for the lines of the current row. Nearly every command
 * starts from tekuciId or tekucaStavka, writes through zkn_, skn_ or a helper, and then rereads,
 * so the grids show what the database holds. Changes to lines first pass stavkeOtvorene, which
 * checks the lock afresh. The selection fields and lngZknId steer what the next reading brings.
 */
#include "ledger/nalozi/F_ZKN_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ledger/izvestaji/OtvaranjeKartica.h"
#include "ledger/konta/F_Konta_Izbor.h"
#include "ledger/konta/clsKonta.h"
#include "ledger/nalozi/AlatiNaloga.h"
#include "ledger/nalozi/Clanovi.h"
#include "ledger/nalozi/F_ZKN_Det.h"
#include "ledger/nalozi/F_ZKN_Sel.h"
#include "ledger/nalozi/PravilaNaloga.h"
#include "ledger/nalozi/StavkeNaloga.h"
#include "ledger/nalozi/clsFin.h"
#include "masterdata/organizacija/F_OJ_Izbor.h"
#include "masterdata/osobe/F_PLFL_Izbor.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <cmath>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajTekstPolja;
using nalozi::brojPolja;

const QString kNaslovZKNLista = QStringLiteral(" Knjizni nalozi");
const QString kNalog = QStringLiteral("Knjizni nalog ");
const QString kKnjizni = QStringLiteral("Knji`ni nalog");
const QString kLista = QStringLiteral("Lista knji`nih naloga");
// For the column definitions of the grid only. In QDateTime::toString a lower-case mm means
// minutes, so Labele writes its dates with dd.MM.yyyy.
const QString kDatumZKNLista = QStringLiteral("dd.mm.yyyy");
const QString kIznosZKNLista = QStringLiteral("##,##0.00");

modRs::KolonaGrida kolona(const char* polje, const char* naslov, int sirina,
                          const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

// Each field named here must exist in noveStavke. Fields without a column, such as Kon_Id or
// Pl_Id, stay in the record set, where StavkeRegistra::vrednost reads them for the current line.
const modRs::KoloneGrida& koloneStavki() {
    static const modRs::KoloneGrida k{kolona("Kon_Konto", "Konto", 900),
                                      kolona("Kon_Naziv", "Naziv konta", 2500),
                                      kolona("PlFl_Naziv", "Pravno/fizi~ko lice", 2500),
                                      kolona("Oj_Sifra", "OJ", 700),
                                      kolona("Skn_Duguje", "Duguje", 1300, kIznosZKNLista),
                                      kolona("Skn_Potrazuje", "Potra`uje", 1300, kIznosZKNLista),
                                      kolona("Skn_Napomena", "Napomena", 2000)};
    return k;
}
const modRs::KoloneGrida& koloneSintetickih() {
    static const modRs::KoloneGrida k{kolona("Kon_Konto", "Konto", 900),
                                      kolona("Kon_Naziv", "Naziv konta", 3500),
                                      kolona("Skn_Duguje", "Duguje", 1500, kIznosZKNLista),
                                      kolona("Skn_Potrazuje", "Potra`uje", 1500, kIznosZKNLista),
                                      kolona("Skn_Napomena", "Napomena", 2500)};
    return k;
}

// dodajNalog fills these fields by position, so a field added or moved here must be added or moved
// there too.
RecordSet noviNalozi() {
    return RecordSet::napravi({{s("Zkn_ID"), AdoTip::adInteger, 4},
                               {s("Zkn_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zkn_Br_Dok"), AdoTip::adVarWChar, 20},
                               {s("Dok_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zkn_Dat_Dok"), AdoTip::adDate, 8},
                               {s("Zkn_Dat_Knj"), AdoTip::adDate, 8},
                               {s("Zkn_Duguje"), AdoTip::adDouble, 8},
                               {s("Zkn_Potrazuje"), AdoTip::adDouble, 8},
                               {s("Saldo"), AdoTip::adDouble, 8},
                               {s("Zkn_Proknjizeno"), AdoTip::adBoolean, 1},
                               {s("Dok_ID"), AdoTip::adInteger, 4},
                               {s("Zkn_Opis"), AdoTip::adVarWChar, 250},
                               {s("Dok_Ident"), AdoTip::adInteger, 4}});
}

// One voucher of the class's list as a row of the local list: Saldo is the debit less the
// credit, each rounded to 5 decimals, empty when 0.
void dodajNalog(const RecordSet& z, RecordSet& u) {
    const double d = ZaokruziNaParno(brojPolja(z, "Zkn_Duguje"), 5);
    const double p = ZaokruziNaParno(brojPolja(z, "Zkn_Potrazuje"), 5);
    // The subtraction can bring back binary noise, hence the third rounding. Debit 100.00 and
    // credit 99.25 give 0.75; 0.30000000000000004 against 0.3 gives 0, which is below half of the
    // smallest step (0.00001) and is left empty.
    const double saldo = ZaokruziNaParno(d - p, 5);
    // The values follow the field order of noviNalozi. Debit and credit go in unrounded, and the
    // posted flag goes in as -1 or 0.
    u.dodajRed({z.value(s("Zkn_Id")), z.value(s("Zkn_Red_Br")), z.value(s("Zkn_Br_Dok")),
                z.value(s("Dok_Naziv")), z.value(s("Zkn_Dat_Dok")), z.value(s("Zkn_Dat_Knj")),
                brojPolja(z, "Zkn_Duguje"), brojPolja(z, "Zkn_Potrazuje"),
                std::fabs(saldo) < 0.5e-5 ? QVariant() : QVariant(saldo),
                z.value(s("Zkn_Proknjizeno")).toBool() ? -1 : 0, z.value(s("Dok_Id")),
                z.value(s("Zkn_Opis")), z.value(s("Dok_Ident"))});
}

// Stavke fills these fields by position, in exactly this order. The set is also shown empty when
// no voucher is current, so the grid keeps its fields.
RecordSet noveStavke() {
    return RecordSet::napravi({{s("Skn_ID"), AdoTip::adInteger, 4},
                               {s("Kon_Id"), AdoTip::adInteger, 4},
                               {s("Pl_Id"), AdoTip::adInteger, 4},
                               {s("Fl_Id"), AdoTip::adInteger, 4},
                               {s("Oj_Id"), AdoTip::adInteger, 4},
                               {s("Kon_Konto"), AdoTip::adVarWChar, 8},
                               {s("Kon_Naziv"), AdoTip::adVarWChar, 200},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 200},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 200},
                               {s("PlFl_Naziv"), AdoTip::adVarWChar, 400},
                               {s("Oj_Sifra"), AdoTip::adVarWChar, 20},
                               {s("Oj_Naziv"), AdoTip::adVarWChar, 100},
                               {s("Oj_Oznaka"), AdoTip::adVarWChar, 20},
                               {s("Skn_Duguje"), AdoTip::adDouble, 8},
                               {s("Skn_Potrazuje"), AdoTip::adDouble, 8},
                               {s("Skn_Napomena"), AdoTip::adVarWChar, 50},
                               {s("Skn_Veza"), AdoTip::adVarWChar, 50},
                               {s("Skn_Id_Vezan"), AdoTip::adInteger, 4}});
}

// Turns a zero date into an invalid QDate, so that callers can ask isValid whether a bound was
// given at all.
QDate danZKNLista(const QDateTime& d) { return nalozi::jeNulti(d) ? QDate() : d.date(); }

}  // namespace

// Describes the voucher grid to the base class, then adds what is particular to this screen: the
// second grid for the per-account view, editing inside the lines, cells that act as buttons, and
// the menus.
F_ZKN_Lista::F_ZKN_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_ZKN_Lista"),
           .naslov = kNaslovZKNLista,
           .kolone = {kolona("Zkn_Red_Br", "Red br", 700),
                      kolona("Zkn_Br_Dok", "Broj-oznaka", 1300),
                      kolona("Zkn_Dat_Dok", "Datum dokumenta", 1100, kDatumZKNLista),
                      kolona("Zkn_Dat_Knj", "Datum knji`enja", 1100, kDatumZKNLista),
                      kolona("Dok_Naziv", "Dokument", 2000),
                      kolona("Zkn_Duguje", "Duguje", 1300, kIznosZKNLista),
                      kolona("Zkn_Potrazuje", "Potra`uje", 1300, kIznosZKNLista),
                      kolona("Saldo", "Saldo", 1300, kIznosZKNLista),
                      kolona("Zkn_Proknjizeno", "Knj.", 500), kolona("Dok_Ident", "Id", 700),
                      kolona("Zkn_Opis", "Napomena", 2500)},
           .filteri = {s("Zkn_Br_Dok"), s("Dok_Naziv"), s("Zkn_Opis")},
           .sume = s("Zkn_Duguje,Zkn_Potrazuje,Saldo"),
           .naslovExcela = kLista,
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stavke"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavki(),
           .udeoZaglavlja = 2.3},
          parent) {
    // Until the selection dialog changes it, the posting-date range is the whole current calendar
    // year: in 2024 it runs from 1 January to 31 December 2024. No such default is set here for
    // the document dates.
    const QDate danas = Sat::danas();
    dtOdKnj = QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0));
    dtDoKnj = QDateTime(QDate(danas.year(), 12, 31), QTime(0, 0));
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    const auto [dodaj, brisi] =
        napraviDugmadStavki({[this] { Selekcija(); }, [this] { DodajStavku(); },
                             [this] { BrisiStavku(); }, [this] { PrikaziStavke(); }});
    cmdDodajStavku = dodaj;
    cmdBrisiStavku = brisi;

    // The per-account grid lies in the same frame as the detailed one and starts hidden. Only one
    // of the two is visible at a time; Sinteticki swaps them and resizeEvent gives both the same
    // place.
    sinteticki_ = new QTableView(frm);
    sinteticki_->setObjectName(s("S_Grid_Sinteticki"));
    sinteticki_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sinteticki_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    modelSintetickih_ = new RecordSetModel(this);
    sinteticki_->setModel(modelSintetickih_);
    sinteticki_->hide();

    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // stavkaIzmenjena takes over an edit of any of these four. The account needs a lookup there,
    // because the line stores the account's id and not the typed number.
    m->setIzmenljivaPolja({s("Kon_Konto"), s("Skn_Duguje"), s("Skn_Potrazuje"), s("Skn_Napomena")});
    gridStavki()->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    connect(m, &RecordSetModel::izmenjeno, this, [this](int red, int kolona) {
        RadnjaKorisnika(opis().ime, s("S_Grid_AfterColUpdate"),
                        [&] { stavkaIzmenjena(red, kolona); });
    });
    // A heading of the lines sorts them as the voucher grid sorts its rows: descending first.
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    // The cell buttons: a click on the cell of a column that carries one.
    connect(gridStavki(), &QTableView::clicked, this, [this](const QModelIndex& i) {
        // The clicked column is recognised by its field name and not by its position, so columns
        // can be rearranged without touching this code.
        const QString polje =
            i.model()
                ->headerData(i.column(), Qt::Horizontal, RecordSetModel::UlogaPolja)
                .toString();
        if (polje == QLatin1String("Kon_Naziv"))
            RadnjaKorisnika(opis().ime, s("S_Grid_ButtonClick"), [this] { DugmeKonta(); });
        else if (polje == QLatin1String("PlFl_Naziv"))
            RadnjaKorisnika(opis().ime, s("S_Grid_ButtonClick"), [this] { DugmePartnera(); });
        else if (polje == QLatin1String("Oj_Sifra"))
            RadnjaKorisnika(opis().ime, s("S_Grid_ButtonClick"), [this] { DugmeOj(); });
    });
    napraviMenije();
}

F_ZKN_Lista::~F_ZKN_Lista() = default;

// Builds the menus and ties each item to a method and a right. Some commands hang in two places,
// such as the prints, and both call the same method. Two actions are kept in members, mnuRasknjizi
// and mnuPrebacivanje, because Show switches them on or off by the session.
void F_ZKN_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "tlbJedan", "2. Pojedinacna stampa", [this] { StampajJedan(); });
    stavkaMenija(stampa, "tlbViseNaloga", "3. Vise naloga", [this] { ViseNaloga(); });

    QMenu* m = meniRegistra("mnuNalozi", "Knjizni nalozi..");
    stavkaMenija(m, "mnuKopiranje", "Kopiranje naloga", [this] { Kopiraj(); });
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista naloga", [this] { IzveziListu(); });
    stavkaMenija(excel, "mnuExcelJedan", "Jedan nalog", [this] { IzveziJedan(); });
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuStampaLista", "Liste knjiznih naloga", [this] { Stampaj(); });
    stavkaMenija(st, "mnuStampaJedan", "Pojedinacna stampa", [this] { StampajJedan(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuProknjizi", "Proknjizi", [this] { Proknjizi(); });
    mnuRasknjizi = stavkaMenija(knj, "mnuRasknjizi", "Rasknjizi", [this] { Rasknjizi(); });

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuZatvaranjeGodine", "Zatvaranje godine", [this] { ZatvaranjeGodine(); });
    stavkaMenija(alati, "mnuStavkePS", "Pravljenje stavki pocetnog stanja",
                 [this] { StavkePocetnogStanja(); });
    stavkaMenija(alati, "mnuSlaganje", "Slaganje po datumu", [this] { SlaganjePoDatumu(); });
    QMenu* prenos = alati->addMenu(s("Prebacivanje pocetnog stanja u likvidaturu"));
    mnuPrebacivanje = prenos->menuAction();
    mnuPrebacivanje->setObjectName(s("mnuPrebacivanje"));
    stavkaMenija(prenos, "mnuKUR", "Pravljenje knjige ulaznih racuna",
                 [this] { KnjigaIzPocetnogStanja(false); });
    stavkaMenija(prenos, "mnuKIR", "Pravljenje knjige izlaznih racuna",
                 [this] { KnjigaIzPocetnogStanja(true); });
    stavkaMenija(prenos, "mnuIzvod", "Pravljenje izvoda", [this] { IzvodIzPocetnogStanja(); });

    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji i pregledi..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarticaKonta", "Kartica konta", [this] { KarticaKonta(); });
    stavkaMenija(izv, "mnuKarticaPartnera", "Kartica (finansijska) partnera",
                 [this] { KarticaPartnera(); });
    izlazNaTraci();

    // The two views of the lines, one of them checked.
    auto* traka = findChild<QToolBar*>(s("Toolbar1"));
    // An action group is exclusive by default, so checking one view unchecks the other.
    auto* pogled = new QActionGroup(this);
    const auto opcija = [&](const char* ime, const char* natpis, bool sint) {
        QAction* a = traka->addAction(modFont::ZaPrikaz(s(natpis)));
        a->setObjectName(s(ime));
        a->setCheckable(true);
        // The detailed view is checked at first, in step with the per-account grid that the
        // constructor hides.
        a->setChecked(!sint);
        postaviPravo(a, PravoKomande::Slobodno);  // a view of the lines
        pogled->addAction(a);
        // `triggered` comes from the user's choice and not from setChecked, so the setChecked call
        // inside Sinteticki does not lead back here.
        connect(a, &QAction::triggered, this, [this, sint] { Sinteticki(sint); });
    };
    opcija("optSinteticki", "Sinteti~ki prikaz", true);
    opcija("optAnaliticki", "Analiti~ki prikaz", false);
}

// The selection dialog over the screen's selection; whether "Selektuj" took it.
bool F_ZKN_Lista::izaberi() {
    F_ZKN_Sel sel(this);
    sel.lngDokId = lngDokId;
    sel.lngTknId = lngTknId;
    sel.strTkn = strTkn;
    sel.dtOd = dtOd;
    sel.dtDo = dtDo;
    sel.dtOdKnj = dtOdKnj;
    sel.dtDoKnj = dtDoKnj;
    Modalno::PrikaziModalno(&sel);
    // Nothing is copied back from an abandoned dialog, so the previous selection stays in force.
    if (!sel.blnSelektovati) return false;
    lngDokId = sel.lngDokId;
    lngTknId = sel.lngTknId;
    strTkn = sel.strTkn;
    dtOd = sel.dtOd;
    dtDo = sel.dtDo;
    dtOdKnj = sel.dtOdKnj;
    dtDoKnj = sel.dtDoKnj;
    return true;
}

// Opens the screen in one of two ways. With lngZknId set beforehand, the selection dialog is
// skipped and that one voucher is listed with its lines open; otherwise the user must confirm a
// selection first.
void F_ZKN_Lista::Show() {
    if (mnuRasknjizi) mnuRasknjizi->setEnabled(!sesija().blnJednosmernoKnjizenje);
    if (mnuPrebacivanje) mnuPrebacivanje->setEnabled(sesija().blnServisniRezim);
    const int jedan = lngZknId;
    // Left without a selection: the screen closes without showing.
    if (jedan < 1 && !izaberi()) return void(close());
    // Must be asked before Registar::Show, which does the first reading itself; afterwards the
    // answer would no longer tell whether a second reading is needed.
    const bool ponovo = ucitan();  // the first Show reads the list itself
    Registar::Show();
    if (!isVisible()) return;
    if (ponovo) Ucitaj();
    // Cleared only after the reading, because Lista uses it. From here on a refresh follows the
    // selection again and not the single voucher.
    lngZknId = 0;
    // prebaci switches the lines panel over, so it is called only when the panel is not yet shown.
    if (jedan >= 1 && !StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    ucitajStavke();
}

// Giving up the dialog leaves the list as it is, without a new reading.
void F_ZKN_Lista::Selekcija() {
    if (!izaberi()) return;
    Ucitaj();
    ucitajStavke();
}

// Gives 0 when no row is current; the commands take 0 as "nothing to work on".
int F_ZKN_Lista::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Zkn_ID")).toInt(); }

RecordSet& F_ZKN_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

int F_ZKN_Lista::tekucaStavka() const {
    return StavkeRegistra::vrednost(gridStavki(), "Skn_ID").toInt();
}

// Reads the vouchers into a fresh local set. A failed reading gives an empty list with all its
// fields, not an error.
RecordSet F_ZKN_Lista::Lista() {
    RecordSet rs = noviNalozi();
    // "RADI XML" counts as off: the list is shown in the grids as always.
    if (zkn_.Izlistaj(lngZknId, lngDokId, dtOd, dtDo, lngTknId, dtOdKnj, dtDoKnj)) {
        const QDate od = danZKNLista(dtOd), doDana = danZKNLista(dtDo);
        for (RecordSet z = zkn_.rsLista.Clone(); !z.Eof(); z.MoveNext()) {
            // For a single requested voucher the selection does not apply. Otherwise document type
            // and document date are tested again here, by day and with both bounds included: a
            // voucher of 31 December at 15:30 passes an end of 31 December. Posting dates and
            // voucher type rest on Izlistaj alone.
            if (lngZknId < 1) {
                if (lngDokId > 0 && z.value(s("Dok_Id")).toInt() != lngDokId) continue;
                const QDate d = z.value(s("Zkn_Dat_Dok")).toDateTime().date();
                if (od.isValid() && d < od) continue;
                if (doDana.isValid() && d > doDana) continue;
            }
            dodajNalog(z, rs);
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// Gives one voucher in the same shape as a row of the list, for adding or refreshing that row
// without reading the whole list. A voucher that cannot be read gives a set without fields.
RecordSet F_ZKN_Lista::procitaj(int zknId) {
    if (!zkn_.Vidi(zknId) || zkn_.rsJedan.Eof()) return RecordSet();
    RecordSet red = noviNalozi();
    dodajNalog(zkn_.rsJedan, red);
    red.zavrsiUcitavanje();
    red.MoveFirst();
    return red;
}

// Asks the database and not the grid row, so a posting made elsewhere since the list was read
// counts. Vidi refills zkn_.rsJedan, so a caller must take its own values from there either before
// this call or by a new reading after it.
bool F_ZKN_Lista::proknjizen(int zknId) {
    return zkn_.Vidi(zknId) && !zkn_.rsJedan.Eof() &&
           zkn_.rsJedan.value(s("Zkn_Proknjizeno")).toBool();
}

// Lines may change: a voucher is current and its lock allows it.
bool F_ZKN_Lista::stavkeOtvorene() {
    const int id = tekuciId();
    return id > 0 && PravilaNaloga::IzmenaStavki(PravilaNaloga::Tekuce(proknjizen(id)));
}

// Reads the lines of the current voucher. In the per-account view it fills that grid directly and
// then goes on to the detailed lines as well, so the hidden grid still has a current line, on
// which commands such as KarticaKonta work.
RecordSet F_ZKN_Lista::Stavke() {
    RecordSet rs = noveStavke();
    const int id = tekuciId();
    if (sinteticko_) {
        RecordSet sint = RecordSet::napravi({{s("Kon_Id"), AdoTip::adInteger, 4},
                                             {s("Kon_Konto"), AdoTip::adVarWChar, 8},
                                             {s("Kon_Naziv"), AdoTip::adVarWChar, 200},
                                             {s("Skn_Duguje"), AdoTip::adDouble, 8},
                                             {s("Skn_Potrazuje"), AdoTip::adDouble, 8},
                                             {s("Skn_Napomena"), AdoTip::adVarWChar, 50}});
        // The totals arrive as Duguje and Potrazuje and are stored under the Skn_ names, so both
        // views use the same field names for amounts.
        if (skn_.IzlistajSinteticki(id))
            for (RecordSet& l = skn_.rsLista; !l.Eof(); l.MoveNext())
                sint.dodajRed({l.value(s("Kon_Id")), l.value(s("Kon_Konto")),
                               l.value(s("Kon_Naziv")), brojPolja(l, "Duguje"),
                               brojPolja(l, "Potrazuje"), l.value(s("Skn_Napomena"))});
        sint.zavrsiUcitavanje();
        StavkeRegistra::prikazi(sinteticki_, sint, koloneSintetickih());
    }
    if (skn_.Izlistaj(id))
        for (RecordSet& l = skn_.rsLista; !l.Eof(); l.MoveNext()) {
            // The two names are joined without a separator: a line that names only a legal or only
            // a natural person shows just that name.
            const QString pl = DajTekstPolja(l.value(s("Pl_Naziv")));
            const QString fl = DajTekstPolja(l.value(s("Fl_Naziv")));
            rs.dodajRed({l.value(s("Skn_Id")), l.value(s("Kon_Id")), l.value(s("Pl_Id")),
                         l.value(s("Fl_Id")), l.value(s("Oj_Id")), l.value(s("Kon_Konto")),
                         l.value(s("Kon_Naziv")), l.value(s("Pl_Naziv")), l.value(s("Fl_Naziv")),
                         QString(pl + fl), l.value(s("Oj_Sifra")), l.value(s("Oj_Naziv")),
                         l.value(s("Oj_Oznaka")), brojPolja(l, "Skn_Duguje"),
                         brojPolja(l, "Skn_Potrazuje"), l.value(s("Skn_Napomena")),
                         l.value(s("Skn_Veza")), l.value(s("Skn_Id_Vezan"))});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// Shows the lines anew and makes the line with id sknId current. Without a current voucher it
// shows an empty set and does not query.
void F_ZKN_Lista::ucitajStavke(int sknId) {
    StavkeRegistra::prikazi(gridStavki(), tekuciRed() < 0 ? noveStavke() : Stavke(), koloneStavki(),
                            "Skn_ID", sknId);
}

// The voucher's row carries debit, credit and balance, which change with its lines, so row and
// lines are reread together after a change.
void F_ZKN_Lista::osveziZaglavlje(int sknId) {
    if (tekuciRed() < 0) return;
    OsveziRed(procitaj(tekuciId()));
    ucitajStavke(sknId);
}

void F_ZKN_Lista::PrikaziStavke() {
    StavkeRegistra::prebaci(this);
    ucitajStavke();
}

// Switches between the two views. The buttons for adding and deleting a line are hidden in the
// per-account view, whose rows are sums and not single lines; DodajStavku and BrisiStavku refuse
// to work there too.
void F_ZKN_Lista::Sinteticki(bool da) {
    sinteticko_ = da;
    gridStavki()->setVisible(!da);
    sinteticki_->setVisible(da);
    cmdDodajStavku->setVisible(!da);
    cmdBrisiStavku->setVisible(!da);
    if (auto* a = findChild<QAction*>(s(da ? "optSinteticki" : "optAnaliticki")))
        a->setChecked(true);
    // The window itself has not changed size, so Qt sends no resize event; the handler is called
    // directly to lay out the grid that has just appeared.
    QResizeEvent e(size(), size());
    resizeEvent(&e);
    ucitajStavke();
}

// ---- vouchers ----

void F_ZKN_Lista::Dodaj() {
    // EditMod 2 is an add. The dialog leaves the new id in Zkn_Id, and 0 there means that nothing
    // was added.
    F_ZKN_Det d(this);
    d.EditMod = 2;
    d.Zkn_Id = 0;
    Modalno::PrikaziModalno(&d);
    if (d.Zkn_Id <= 0) return;
    // Taken before the row is added. If the list is empty, the texts of the three filters declared
    // in the constructor are cleared, since they could hide the new voucher as well.
    const bool prazna = brojRedova() == 0;
    if (prazna)
        for (int i = 0; i < 3; ++i)
            if (QLineEdit* f = txtFilter(i)) f->clear();
    DodajRed(procitaj(d.Zkn_Id));
    if (!StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    ucitajStavke();
    // A new voucher has no lines yet, so the entry goes straight on to the first one.
    DodajStavku();
}

void F_ZKN_Lista::Izmeni() {
    const int id = tekuciId();
    // The rule gets the posted state as the database has it at this moment, so a voucher posted
    // after the list was read is judged by its new state.
    if (!PravilaNaloga::IzmenaZaglavlja(PravilaNaloga::Tekuce(proknjizen(id)))) return;
    F_ZKN_Det d(this);
    d.EditMod = 1;
    d.Zkn_Id = id;
    Modalno::PrikaziModalno(&d);
    // The row is refreshed even after a cancelled dialog. tekucaStavka is evaluated before the
    // refresh starts, so the same line becomes current again.
    osveziZaglavlje(tekucaStavka());
}

void F_ZKN_Lista::Vidi() {
    F_ZKN_Det d(this);
    // In mode 0 F_ZKN_Det writes nothing, so no refresh follows.
    d.EditMod = 0;
    d.Zkn_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
}

void F_ZKN_Lista::Brisi() {
    const int id = tekuciId();
    // The lock is tested first, because stavkeOtvorene goes through zkn_.rsJedan; the reading
    // below then fetches the voucher for the values that follow.
    if (id <= 0 || !stavkeOtvorene()) return;
    if (!zkn_.Vidi(id) || zkn_.rsJedan.Eof()) return;
    const int ident = zkn_.rsJedan.value(s("Dok_Ident")).toInt();
    const int dokId = zkn_.rsJedan.value(s("Dok_Id")).toInt();
    const bool imaStavki = skn_.Izlistaj(id) && skn_.rsLista.RecordCount() > 0;
    // What to ask, or whether to refuse, is left to PravilaNaloga, which gets the document's
    // ident, its type and whether the voucher has lines.
    if (!PravilaNaloga::PotvrdiBrisanje(ident, dokId, imaStavki)) return;
    if (!zkn_.Brisi(id)) return modOpsti::PrikaziGresku(kNalog, s("Neuspe{no brisanje"));
    // The row leaves the grid only after the database has deleted the voucher; the lines are then
    // read for whichever row is current.
    UkloniRed();
    ucitajStavke();
}

// Read, then written back with the flag and every other column as read.
void F_ZKN_Lista::postaviKnjizeno(bool knjizeno) {
    const int id = tekuciId();
    if (id <= 0 || !zkn_.Vidi(id) || zkn_.rsJedan.Eof()) return;
    const RecordSet& z = zkn_.rsJedan;
    // A voucher already in the wanted state is not written again, so posting twice does no second
    // update.
    if (z.value(s("Zkn_Proknjizeno")).toBool() == knjizeno) return;
    // Izmeni takes the whole header, so every column must be passed. The texts go back exactly as
    // read: they never went through the display conversion, so WinUUnicode is not applied as it is
    // in F_ZKN_Det.
    zkn_.Izmeni(id, z.value(s("Dok_Id")).toInt(), z.value(s("Zkn_Red_Br")).toInt(),
                DajTekstPolja(z.value(s("Zkn_Br_Dok"))), z.value(s("Zkn_Dat_Dok")).toDateTime(),
                z.value(s("Zkn_Dat_Knj")).toDateTime(), DajTekstPolja(z.value(s("Zkn_Opis"))),
                knjizeno, z.value(s("Tkn_Id")).toInt());
    osveziZaglavlje(tekucaStavka());
}

void F_ZKN_Lista::Proknjizi() { postaviKnjizeno(true); }

void F_ZKN_Lista::Rasknjizi() {
    // Show already disables the menu item under this setting; the test here keeps one-way posting
    // in force however the method is called.
    if (sesija().blnJednosmernoKnjizenje) return;
    postaviKnjizeno(false);
}

void F_ZKN_Lista::Kopiraj() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Copying makes a complete voucher in the database at once; cancelling the edit that follows
    // does not take the copy back.
    const int novi = zkn_.Kopiraj(id);
    if (novi <= 0) return;
    DodajRed(procitaj(novi));
    ucitajStavke();
    // Izmeni works on the current row, so this relies on DodajRed making the copy current.
    Izmeni();
}

// ---- lines ----

int F_ZKN_Lista::izaberiKonto(bool* plfl) {
    IzborOkvir izbor(F_Konta_Izbor(), this);
    Modalno::PrikaziModalno(&izbor);
    // The chooser also tells whether the account is kept by partner. Only DodajStavku asks for
    // that; DugmeKonta and the tools pass no pointer.
    if (plfl) *plfl = izbor.property("blnPLFLAnalitika").toBool();
    return izbor.property("Kon_Id").toInt();
}

// Adds a line in up to two choices: the account and, if it is kept by partner, the partner. Giving
// up either one adds nothing. Amounts are not asked for here; they are typed into the grid
// afterwards.
void F_ZKN_Lista::DodajStavku() {
    if (brojRedova() == 0 || sinteticko_ || !stavkeOtvorene()) return;
    bool plfl = false;
    const int kon = izaberiKonto(&plfl);
    if (kon <= 0) return;
    int pl = 0, fl = 0;
    if (plfl) {
        const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({2, QString()});
        if (r.Pl_Id <= 0 && r.Fl_Id <= 0) return;
        pl = r.Pl_Id;
        fl = r.Fl_Id;
    }
    // One choice can create several lines, since linked ones may come with it; the last id decides
    // which line becomes current.
    const std::vector<int> ids = StavkeNaloga::DodajSaVezanim(tekuciId(), kon, pl, fl);
    if (ids.empty()) return;
    osveziZaglavlje(ids.back());
    // Typing goes on in the debit of the last line added.
    QTableView* g = gridStavki();
    g->setFocus();
    // Model columns follow the fields of the record set and not the visible columns: Skn_Duguje is
    // the fifth column shown but the fourteenth field.
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Skn_Duguje")));
    if (i.isValid()) {
        g->setCurrentIndex(i);
        g->edit(i);
    }
}

void F_ZKN_Lista::BrisiStavku() {
    const int skn = tekucaStavka();
    // All conditions are tested before the question, so the user is not asked to confirm something
    // that would then be refused.
    if (skn <= 0 || sinteticko_ || !stavkeOtvorene()) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNalog, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!skn_.Brisi(skn)) return modOpsti::PrikaziGresku(kNalog, s("Neuspe{no brisanje"));
    osveziZaglavlje();
}

// Saves the current line with new ids. Izmeni writes the whole line, so the caller passes all four
// ids, including those that stay the same, and the amounts and texts are taken from the grid's own
// record.
void F_ZKN_Lista::sacuvajStavku(int konId, int plId, int flId, int ojId) {
    const int skn = tekucaStavka();
    if (skn <= 0) return;
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet l = m->recordSet();
    // After sorting, a row number in the grid need not match the position in the record set; the
    // bookmark leads to the right record.
    l.setBookmark(m->bookmark(gridStavki()->currentIndex().row()));
    skn_.Izmeni(skn, konId, plId, flId, ojId, brojPolja(l, "Skn_Duguje"),
                brojPolja(l, "Skn_Potrazuje"),
                modFont::WinUUnicode(DajTekstPolja(l.value(s("Skn_Napomena")))),
                modFont::WinUUnicode(DajTekstPolja(l.value(s("Skn_Veza")))), 0);
    osveziZaglavlje(skn);
}

// Runs after a cell edit, when the model's record set already holds the typed value, and writes
// the whole line from there. An edit that may not stand is undone by reading the lines again.
void F_ZKN_Lista::stavkaIzmenjena(int red, int kolonaModela) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    RecordSet l = m->recordSet();
    l.setBookmark(m->bookmark(red));
    const int skn = l.value(s("Skn_ID")).toInt();
    if (!stavkeOtvorene()) return ucitajStavke(skn);  // the edit is undone
    const QString polje = m->imePolja(kolonaModela);
    int kon = l.value(s("Kon_Id")).toInt();
    // The cell holds only the typed number, while Kon_Id in the record is still that of the old
    // account. The number is therefore looked up, and an unknown one is reported and dropped
    // before anything is saved.
    if (polje == QLatin1String("Kon_Konto")) {
        clsKonta konta;
        const int nadjen = konta.DajId(DajTekstPolja(l.value(s("Kon_Konto"))).trimmed());
        if (nadjen <= 0) {
            modOpsti::PrikaziGresku(kKnjizni, s("Konto ne postoji ili nije uspe{no odabran!"));
            return ucitajStavke(skn);
        }
        kon = nadjen;
    }
    skn_.Izmeni(skn, kon, l.value(s("Pl_Id")).toInt(), l.value(s("Fl_Id")).toInt(),
                l.value(s("Oj_Id")).toInt(), brojPolja(l, "Skn_Duguje"),
                brojPolja(l, "Skn_Potrazuje"),
                modFont::WinUUnicode(DajTekstPolja(l.value(s("Skn_Napomena")))),
                modFont::WinUUnicode(DajTekstPolja(l.value(s("Skn_Veza")))), 0);
    // Comes after the line itself is written, and only for a change of debit or credit; a new
    // account or note does not start it.
    if (polje == QLatin1String("Skn_Duguje") || polje == QLatin1String("Skn_Potrazuje"))
        StavkeNaloga::PrenesiIznose(tekuciId(), skn);
    // Rereads the voucher whatever Izmeni returned, so the grid ends up with the stored values and
    // the new totals.
    osveziZaglavlje(skn);
}

void F_ZKN_Lista::DugmeKonta() {
    if (tekucaStavka() <= 0 || !stavkeOtvorene()) return;
    // The partner flag is not asked for: only the account changes, and the line's partner and unit
    // are passed on as they are.
    const int kon = izaberiKonto();
    if (kon <= 0) return;
    sacuvajStavku(kon, StavkeRegistra::vrednost(gridStavki(), "Pl_Id").toInt(),
                  StavkeRegistra::vrednost(gridStavki(), "Fl_Id").toInt(),
                  StavkeRegistra::vrednost(gridStavki(), "Oj_Id").toInt());
}

void F_ZKN_Lista::DugmePartnera() {
    if (tekucaStavka() <= 0 || !stavkeOtvorene()) return;
    const int kon = StavkeRegistra::vrednost(gridStavki(), "Kon_Id").toInt();
    const int oj = StavkeRegistra::vrednost(gridStavki(), "Oj_Id").toInt();
    // The line names someone if either id is above 0; this decides whether the click below clears
    // or chooses.
    const bool imaLice = StavkeRegistra::vrednost(gridStavki(), "Pl_Id").toInt() > 0 ||
                         StavkeRegistra::vrednost(gridStavki(), "Fl_Id").toInt() > 0;
    clsKonta konta;
    const bool plfl = konta.Vidi(kon) && !konta.rsJedno.Eof() &&
                      konta.rsJedno.value(s("Kon_PLFL_Analitika")).toBool();
    // On an account that is not kept by partner, a click on a line that names someone removes the
    // name. In every other case the chooser opens, so an existing partner on a partner account is
    // replaced and not cleared.
    if (!plfl && imaLice) return sacuvajStavku(kon, 0, 0, oj);
    const F_PLFL_Izbor::Rezultat r = F_PLFL_Izbor::Izaberi({2, QString()});
    // Exactly one of the two ids is stored and the other is set to 0, with the legal person tried
    // first. If neither was chosen, the line stays as it was.
    if (r.Pl_Id > 0)
        sacuvajStavku(kon, r.Pl_Id, 0, oj);
    else if (r.Fl_Id > 0)
        sacuvajStavku(kon, 0, r.Fl_Id, oj);
}

void F_ZKN_Lista::DugmeOj() {
    if (tekucaStavka() <= 0 || !stavkeOtvorene()) return;
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p).toInt(); };
    // Works as a switch: a unit already set is cleared by the click, and the next click opens the
    // chooser.
    if (v("Oj_Id") > 0) return sacuvajStavku(v("Kon_Id"), v("Pl_Id"), v("Fl_Id"), 0);
    const F_OJ_Izbor::Rezultat r = F_OJ_Izbor::Izaberi();
    if (r.Oj_Id > 0) sacuvajStavku(v("Kon_Id"), v("Pl_Id"), v("Fl_Id"), r.Oj_Id);
}

// ---- cards ----

void F_ZKN_Lista::KarticaKonta() {
    // The account comes from the hidden or visible detailed grid, so the card follows the detailed
    // current line in both views.
    if (tekuciRed() < 0 || tekucaStavka() <= 0) return;
    const auto v = [&](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    OtvaranjeKartica::KarticaKonta(v("Kon_Id").toInt(), DajTekstPolja(v("Kon_Konto")),
                                   DajTekstPolja(v("Kon_Naziv")));
}

void F_ZKN_Lista::KarticaPartnera() {
    if (tekuciRed() < 0 || tekucaStavka() <= 0) return;
    const int pl = StavkeRegistra::vrednost(gridStavki(), "Pl_Id").toInt();
    // The card exists here for legal persons only; a line that names just a natural person gets
    // this message.
    if (pl <= 0)
        return void(modOpsti::PrikaziPoruku(0, 48, s("Kartica poslovnog partnera"),
                                            s("Poslovni partner nije odre|en")));
    OtvaranjeKartica::KarticaPartnera(
        pl, DajTekstPolja(StavkeRegistra::vrednost(gridStavki(), "Pl_Naziv")));
}

// ---- prints and exports ----

RecordSet F_ZKN_Lista::Labele() {
    // Builds the heading rows that describe the selection on prints and exports. Rows are numbered
    // as they are added, so without a document type the period becomes row 1. Posting dates and
    // voucher type are not mentioned.
    RecordSet labele = modStampa::NoviRsLabele();
    int rbr = 0;
    clsDokument dok;
    if (lngDokId > 0 && dok.Vidi(lngDokId) && dok.rsJedno.IsOpen() && !dok.rsJedno.Eof())
        labele.dodajRed({++rbr, s("Dokument:"), DajTekstPolja(dok.rsJedno.value(s("Dok_Naziv")))});
    if (danZKNLista(dtOd).isValid() || danZKNLista(dtDo).isValid()) {
        // Either bound may be missing: with only a start of 1 January 2024 the text reads " Od:
        // 01.01.2024  Do: ".
        QString tekst =
            s(" Od: ") + (danZKNLista(dtOd).isValid() ? dtOd.toString(s("dd.MM.yyyy")) : QString());
        tekst += s("  Do: ") +
                 (danZKNLista(dtDo).isValid() ? dtDo.toString(s("dd.MM.yyyy")) : QString());
        labele.dodajRed({++rbr, s("Za razdoblje:"), tekst});
    }
    labele.zavrsiUcitavanje();
    return labele;
}

void F_ZKN_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // Prints the rows as the grid shows them, so the filters on the screen apply to the paper too.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), kLista, Labele(), opis().sume);
}

void F_ZKN_Lista::UExcel() { IzveziListu(); }

void F_ZKN_Lista::IzveziListu() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()), kLista, Labele());
}

void F_ZKN_Lista::StampajJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    const bool kambor = sesija().strTipIR == QLatin1String("KAMBOR");
    // The title carries the ordinal, except in the detailed view of one session type, where the
    // document number takes its place. Ordinal 15 in the detailed view gives "Knji`ni nalog br. 15
    // - analiti~ki".
    const QString broj =
        DajTekstPolja(vrednost(s(!sinteticko_ && kambor ? "Zkn_Br_Dok" : "Zkn_Red_Br")));
    const QString naslov =
        s("Knji`ni nalog br. ") + broj + s(sinteticko_ ? " - sinteti~ki" : " - analiti~ki");
    const RecordSet z = procitaj(id);
    // Takes the grid of the view in use, so a print from the per-account view shows one row per
    // account. IzveziJedan chooses in the same way.
    QTableView* linije = sinteticko_ ? sinteticki_ : gridStavki();
    RecordSet stavke = modRs::PrikazaniRedovi(linije);
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), linije, naslov, s("SKN_DUGUJE,SKN_POTRAZUJE"),
                                   QString(), true, QString(), s("x"), s("x"), false, s("x"), 2,
                                   true, s("x"));
}

void F_ZKN_Lista::IzveziJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    modExcel::NapuniLabeleFiltera(
        procitaj(id), grid(), sinteticko_ ? sinteticki_ : gridStavki(),
        s("Knji`ni nalog br. ") + DajTekstPolja(vrednost(s("Zkn_Red_Br"))));
}

void F_ZKN_Lista::ViseNaloga() {
    clsFin fin;
    // Covers the vouchers of the screen's selection and not the current row. Document type and
    // both date ranges are passed on; the voucher type is not.
    fin.DnevnikGlavneKnjige(lngDokId, dtOd, dtDo, dtOdKnj, dtDoKnj);
}

// ---- tools ----

void F_ZKN_Lista::ZatvaranjeGodine() {
    izbori::Godine& g = izbori::godine();
    g.lngGodina = Sat::danas().year();
    // izbori::godine() gives a reference to a shared object, which may still hold Izbor from an
    // earlier use. It is reset before the dialog, so that true afterwards means a choice made now.
    g.Izbor = false;
    izbori::Prikazi(g);
    if (!g.Izbor) return;
    const int novi = zkn_.ZatvoriGodinu(g.lngGodina);
    // Only a positive result is a new voucher, and then its row is added without rereading the
    // list.
    if (novi > 0) DodajRed(procitaj(novi));
}

// The common gate of the opening-balance tools: gives the current voucher's id, or 0 when there is
// none, when its document type is not 1, or when the user answers no. Callers stop at 0.
int F_ZKN_Lista::pocetnoStanjePotvrdjeno() {
    const int id = tekuciId();
    if (id <= 0 || !AlatiNaloga::JePocetnoStanje(id)) return 0;
    if (modOpsti::PrikaziPoruku(3, 3, s("Pocetno stanje"), s("Jeste li sigurni?")) ==
        modOpsti::IzlazNe)
        return 0;
    return id;
}

void F_ZKN_Lista::StavkePocetnogStanja() {
    const int id = pocetnoStanjePotvrdjeno();
    if (id <= 0) return;
    AlatiNaloga::StavkePocetnogStanja(id);
    // Rereads whatever the tool returned: after a failure its transaction kept nothing and the
    // lines appear unchanged.
    osveziZaglavlje();
}

void F_ZKN_Lista::SlaganjePoDatumu() {
    if (modOpsti::PrikaziPoruku(3, 3, s("Pocetno stanje"), s("Jeste li sigurni?")) ==
        modOpsti::IzlazNe)
        return;
    // Numbers just the rows the grid shows, in their present order. The order matters for equal
    // dates: of two vouchers of 5 March, the one higher in the grid gets the lower ordinal.
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    std::vector<std::pair<int, QDateTime>> nalozi;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        nalozi.emplace_back(rs.value(s("Zkn_ID")).toInt(), rs.value(s("Zkn_Dat_Dok")).toDateTime());
    AlatiNaloga::SlaganjePoDatumu(std::move(nalozi));
    // The ordinals of many rows may have changed, so the whole list is read again and the first
    // row becomes current.
    Ucitaj();
    Prvi();
    ucitajStavke();
}

void F_ZKN_Lista::KnjigaIzPocetnogStanja(bool izlazne) {
    // The writer of the book is looked up by key before any question is asked; if none is
    // registered, the user gets the notice for an undefined menu at once.
    const PrenosPocetnogStanja::UnosKnjige* unos = PrenosPocetnogStanja::knjige().nadji(
        izlazne ? PrenosPocetnogStanja::kIzlazne : PrenosPocetnogStanja::kUlazne);
    if (!unos) return modMetod::MeniNijeDefinisan();
    const int id = pocetnoStanjePotvrdjeno();
    // Tests for lines before asking for an account, since a voucher without lines has nothing to
    // carry over.
    if (id <= 0 || !skn_.Izlistaj(id) || skn_.rsLista.RecordCount() == 0) return;
    const int kon = izaberiKonto();
    if (kon <= 0) return;
    AlatiNaloga::Nalog n;
    if (!AlatiNaloga::Procitaj(id, n)) return;
    // The entries are dated 31 December of the year before the voucher: an opening balance of 1
    // January 2024 gives entries of 31 December 2023.
    AlatiNaloga::UKnjigu(AlatiNaloga::StavkeKonta(id, kon), AlatiNaloga::KrajPrethodneGodine(n),
                         izlazne, *unos);
}

void F_ZKN_Lista::IzvodIzPocetnogStanja() {
    const PrenosPocetnogStanja::Izvod* izvod =
        PrenosPocetnogStanja::izvodi().nadji(PrenosPocetnogStanja::kIzvod);
    if (!izvod) return modMetod::MeniNijeDefinisan();
    const int id = pocetnoStanjePotvrdjeno();
    if (id <= 0 || !skn_.Izlistaj(id) || skn_.rsLista.RecordCount() == 0) return;
    const int kon = izaberiKonto();
    if (kon <= 0) return;
    AlatiNaloga::Nalog n;
    if (!AlatiNaloga::Procitaj(id, n)) return;
    // The header of the statement is made first, because each line needs its id; UIzvod then
    // writes the lines in a transaction of their own.
    const int ziz = izvod->zaglavlje(AlatiNaloga::KrajPrethodneGodine(n));
    if (ziz <= 0) return;
    // Yes carries the debit side, and any other answer carries the credit side. One run carries
    // one side only.
    const bool dugovna =
        modOpsti::PrikaziPoruku(3, 3, s("Prenos"), s("@elite li prebaciti dugovnu stranu?")) ==
        modOpsti::IzlazDa;
    AlatiNaloga::UIzvod(AlatiNaloga::StavkeKonta(id, kon), ziz, dugovna, *izvod);
    // Opening the statement is optional for whoever registers it, so `otvori` is tested before it
    // is called.
    if (modOpsti::PrikaziPoruku(3, 3, s("Prenos"), s("@elite li otvoriti izvod?")) ==
            modOpsti::IzlazDa &&
        izvod->otvori)
        izvod->otvori(ziz);
}

// ---- events ----

void F_ZKN_Lista::FilterSakriven() {}

void F_ZKN_Lista::closeEvent(QCloseEvent* e) {
    // The check for unbalanced vouchers runs only for a visible screen, with the setting on and
    // more than one row listed. When Show closes the screen for lack of a selection, it is not
    // visible and no warning appears. The tests stand before KontrolaNaloga, so its query is
    // spared when they fail.
    if (isVisible() && sesija().blnKontrolaNaloga && zkn_.KontrolaNaloga() &&
        zkn_.rsKontrola.RecordCount() > 0 && brojRedova() > 1) {
        modOpsti::PrikaziPoruku(
            0, 48, s("Nalozi"),
            s("Imate nezatvorenih naloga! ") + QString::number(zkn_.rsKontrola.RecordCount()));
        // For one session type the warning is binding: the event is ignored and the screen stays
        // open. For the others it is only a notice.
        if (sesija().strTipIR == QLatin1String("RUDALOV")) return e->ignore();
    }
    // The next Show then starts with the selection dialog, unless a caller sets a voucher id
    // again.
    lngZknId = 0;
    Registar::closeEvent(e);
}

void F_ZKN_Lista::resizeEvent(QResizeEvent* e) {
    // The base class goes first, since it lays out the detailed grid whose geometry is copied
    // below; in the reverse order the per-account grid would get the old place.
    Registar::resizeEvent(e);
    sinteticki_->setGeometry(gridStavki()->geometry());
}

}  // namespace zorel

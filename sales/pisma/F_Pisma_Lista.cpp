/*
 * Shows the firm's book letters in a register, with the current letter's statement lines and goods
 * side by side below it. Lista() turns the class's list into a fixed set of columns and applies
 * the selection in memory; the VAT book prints use the same method, so they follow the same
 * selection. Commands work on the id from tekuciId(), and after a change to one letter osvezi()
 * rereads that row instead of the whole list. Single-letter reads go through cls_.rsJedno:
 * zastavica() fills it, and the ledger commands then take the document number and dates from it,
 * so that check must come first.
 */
#include "sales/pisma/F_Pisma_Lista.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "sales/pisma/F_Pisma_Det.h"
#include "sales/pisma/F_Pisma_Sel.h"
#include "sales/pisma/IzvodiPisma.h"
#include "sales/pisma/KnjigaPisama.h"
#include "sales/pisma/Pismo.h"
#include "sales/pisma/StampaKasse.h"
#include "sales/pisma/rptKIR.h"
#include "sales/pisma/rptKPR.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovListePisama = QStringLiteral("Knjizna pisma");
const QString kPismoListePisama = QStringLiteral("Knji`no pismo");
const QString kIznosListePisama = QStringLiteral("##,##0.00");

modRs::KolonaGrida kolonaListePisama(const char* polje, const char* naslov, int sirina,
                                     const QString& format = {}) {
    return {s(polje), s(naslov), sirina, true, modRs::Poravnanje::Opste, format};
}

// Column order is a contract with dodajPismo(), which appends its 23 values by position. A column
// added, moved or dropped here needs the same change there, or values land under the wrong names.
// Lista() and procitaj() both start from this set, so a reread row has the same shape as the list.
RecordSet noviSkupPisama() {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Pis_ID"), adInteger, 4},
                               {s("Pis_Red_Br"), adInteger, 4},
                               {s("Pis_Br_Dok"), adVarWChar, 15},
                               {s("Vkp_Oznaka"), adVarWChar, 15},
                               {s("Naziv"), adVarWChar, 150},
                               {s("Pis_Datum"), adDate, 8},
                               {s("Pis_Datum_Knjizenja"), adDate, 8},
                               {s("Pis_Valuta"), adDate, 8},
                               {s("Pis_Duguje"), adDouble, 8},
                               {s("Pis_Potrazuje"), adDouble, 8},
                               {s("Upl_Duguje"), adDouble, 8},
                               {s("Upl_Potrazuje"), adDouble, 8},
                               {s("Pis_Duguje_Porez"), adDouble, 8},
                               {s("Pis_Potrazuje_Porez"), adDouble, 8},
                               {s("Broj_UR"), adInteger, 4},
                               {s("Broj_IR"), adInteger, 4},
                               {s("Razlika"), adDouble, 8},
                               {s("Pis_Potvrdjen_PDV"), adBoolean, 1},
                               {s("Pis_Obracunat_PDV"), adBoolean, 1},
                               {s("Pis_Proknjizeno_Rob"), adBoolean, 1},
                               {s("Pis_Proknjizeno_Fin"), adBoolean, 1},
                               {s("Pl_ID"), adInteger, 4},
                               {s("Fl_ID"), adInteger, 4}});
}

// A row of the class's list (or view) appended as the register shows it.
void dodajPismo(const RecordSet& z, RecordSet& u) {
    const auto v = [&](const char* p) { return z.value(QLatin1String(p)); };
    const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
    // Flags are stored as -1 for yes and 0 for no, the same form ucitajRobu() uses for Pripada.
    const auto logicko = [&](const char* p) { return DajLogickoPolja(v(p)) ? -1 : 0; };
    // A count of 0 becomes null, so the invoice count cells carry no value instead of a zero.
    const auto broj = [&](const char* p) {
        const int n = int(b(p));
        return n == 0 ? QVariant() : QVariant(n);
    };
    // The legal and the natural person's names are joined without a separator: with one of them
    // empty, the result is simply the other. The same column serves both kinds of partner, for
    // filtering and for the card's title.
    const QString naziv =
        (DajTekstPolja(v("Pl_Naziv")).trimmed() + DajTekstPolja(v("Fl_Naziv")).trimmed());
    u.dodajRed({v("Pis_Id"),
                v("Pis_Red_Br"),
                DajTekstPolja(v("Pis_Br_Dok")),
                DajTekstPolja(v("Vkp_Oznaka")).trimmed(),
                naziv,
                v("Pis_Datum"),
                v("Pis_Datum_Knjizenja"),
                v("Pis_Valuta"),
                b("Pis_Duguje"),
                b("Pis_Potrazuje"),
                b("Upl_Duguje"),
                b("Upl_Potrazuje"),
                b("Pis_Duguje_Porez"),
                b("Pis_Potrazuje_Porez"),
                broj("Broj_UR"),
                broj("Broj_IR"),
                F_Pisma_Lista::Razlika(b("Pis_Duguje"), b("Pis_Potrazuje"), b("Upl_Duguje"),
                                       b("Upl_Potrazuje")),
                logicko("Pis_Potvrdjen_PDV"),
                logicko("Pis_Obracunat_PDV"),
                logicko("Pis_Proknjizeno_Rob"),
                logicko("Pis_Proknjizeno_Fin"),
                v("Pl_Id"),
                v("Fl_Id")});
}

// A three-way choice (0 yes, 1 no, 2 all) against a flag.
bool prolaziIzbor(int izbor, bool zastava) { return izbor == 2 || (izbor == 0) == zastava; }

// A date within its bounds (an invalid bound is open), by whole days.
bool uPeriodu(const QVariant& datum, const QDateTime& od, const QDateTime& do_) {
    // Time of day is dropped on both sides, so the last day counts in full: a letter of 31
    // December at 15:00 passes an upper bound of 31 December at 00:00.
    const QDate d = DajDatumPolja(datum).date();
    if (od.isValid() && d < od.date()) return false;
    return !(do_.isValid() && d > do_.date());
}

const modRs::KoloneGrida& koloneIzvoda() {
    static const modRs::KoloneGrida k{
        kolonaListePisama("Ziz_Br_Dok", "Br.dok.", 1000),
        kolonaListePisama("Ziz_Datum", "Datum", 1100, s("dd.mm.yyyy")),
        kolonaListePisama("Upl_Duguje", "Duguje", 1200, kIznosListePisama),
        kolonaListePisama("Upl_Potrazuje", "Potra`uje", 1200, kIznosListePisama)};
    return k;
}

// Pripada works as a button as well as a column. The click handler in the constructor recognises
// it by this field name, so renaming it here alone would stop the toggle without any message.
const modRs::KoloneGrida& koloneRobe() {
    static const modRs::KoloneGrida k{
        kolonaListePisama("Dokument", "Dokument", 1200),
        kolonaListePisama("Rob_Naziv", "Roba", 2500),
        kolonaListePisama("Vrednost", "Vrednost", 1200, kIznosListePisama),
        kolonaListePisama("Pripada", "Pripada", 700)};
    return k;
}

QGroupBox* oknoListePisama(QWidget* okvir, const char* ime, const char* naslov) {
    auto* g = new QGroupBox(modFont::ZaPrikaz(s(naslov)), okvir);
    g->setObjectName(QLatin1String(ime));
    return g;
}

}  // namespace

// The base gets the whole description of the register first and builds the window from it; the
// body then rebuilds the lines pane, which therefore has to exist already. The names in .sume are
// fields of noviSkupPisama(), and Stampaj() passes the same list on for the printed totals.
F_Pisma_Lista::F_Pisma_Lista(QWidget* parent)
    : Registar({.ime = s("F_Pisma_Lista"),
                .naslov = kNaslovListePisama,
                .kolone = forma::koloneDokumenta(dokument::opisi(kPismo)),
                .filteri = {s("PIS_BR_DOK"), s("Vkp_Oznaka"), s("NAZIV")},
                .bezPraznog = s("Naziv"),
                .bezPraznogPosleSkrivanja = true,
                .sume = s("Pis_Duguje,Pis_Potrazuje,Pis_Duguje_Porez,Pis_Potrazuje_Porez,"
                          "Upl_Duguje,Upl_Potrazuje,Razlika"),
                .naslovExcela = s("Lista knji`nih pisama"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .stavke = true,
                .koloneStavki = koloneIzvoda(),
                .udeoZaglavlja = 1.6},
               parent) {
    // The starting selection is the current calendar year for both dates: on 10 May 2024 it runs
    // from 1 January to 31 December 2024. Lista() requires both periods to match, so a letter
    // dated in December and booked in January stays out until the selection is widened.
    const QDate danas = Sat::danas();
    dtOd = dtKnjOd = QDate(danas.year(), 1, 1).startOfDay();
    dtDo = dtKnjDo = QDate(danas.year(), 12, 31).startOfDay();

    // The statement lines and the goods side by side in the lines frame.
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    frmIzvodi_ = oknoListePisama(frm, "frmIzvodi", "Izvodi");
    // The base's lines grid moves into the left box. From here on its position is relative to that
    // box, which is why resizeEvent() places it again after the base has done its own layout.
    gridStavki()->setParent(frmIzvodi_);
    frmRoba_ = oknoListePisama(frm, "frmRoba", "Roba po ra~unu");
    grdRoba_ = new QTableView(frmRoba_);
    grdRoba_->setObjectName(s("grdRoba"));
    // A QTableView does not own the model set on it, so the model gets the view as its parent and
    // is deleted with it.
    grdRoba_->setModel(new RecordSetModel(grdRoba_));
    grdRoba_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRoba_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Only a click in the Pripada column toggles a line; other columns just select. The toggle
    // goes through izvrsi() with the change right rather than calling PrebaciRobu() directly. The
    // click has already made its row current, and PrebaciRobu() relies on that.
    connect(grdRoba_, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (modRs::ModelGrida(grdRoba_)->imePolja(i.column()) != QLatin1String("Pripada")) return;
        izvrsi(PravoKomande::Izmeni, s("grdRoba_ButtonClick"), [this] { PrebaciRobu(); });
    });
    postaviKomandeStavki({.selekcija = [this] { Selekcija(); }});
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_Pisma_Lista::Selekcija);
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this, &F_Pisma_Lista::PrikaziStavke);
    napraviMenije();
}

F_Pisma_Lista::~F_Pisma_Lista() = default;

void F_Pisma_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista", "Stampa");
    stampa->addSeparator();
    stavkaMenija(stampa, "tlbJedan", "2. pojedinacno", [this] { StampajPojedinacno(); });
    stavkaMenija(stampa, "tlbSve", "3. svi pojedinacno", [this] { StampajSve(); });
    stampa->addSeparator();
    stavkaMenija(stampa, "tlbKIR", "4. Stampa u formi KIR", [this] { StampajKIR(); });
    stavkaMenija(stampa, "tlbKPR", "5. Stampa u formi KPR", [this] { StampajKPR(); });

    QMenu* m = meniNaTraci("mnuPisma", "Pisma..");
    stavkaMenija(m, "mnuDodaj", "Dodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmeni", "Izmeni");
    stavkaMenija(m, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(m, "mnuVidi", "Vidi");
    krajMenija(m);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "Knjizenja..");
    stavkaMenija(knj, "mnuProknjiziRob", "Proknjizi u robno", [this] { ProknjiziURobno(); });
    stavkaMenija(knj, "mnuRasknjiziRob", "Rasknjizi iz robnog", [this] { RasknjiziIzRobnog(); });
    stavkaMenija(knj, "mnuProknjiziFin", "Proknjizi u finansijsko",
                 [this] { ProknjiziUFinansijsko(); });
    mnuRasknjiziFin_ = stavkaMenija(knj, "mnuRasknjiziFin", "Rasknjizi iz finansijskog",
                                    [this] { RasknjiziIzFinansijskog(); });
    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    stavkaMenija(alati, "mnuKassa", "Izracunavanje kassas konta", [this] { ObracunKasse(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Kartica (finansijska) partnera",
                 [this] { KarticaPartnera(); });
    izlazNaTraci();
}

void F_Pisma_Lista::Show() {
    // Set at each showing, not once in the constructor, so the entry follows the session's current
    // setting. RasknjiziIzFinansijskog() tests the same flag again and does not depend on the
    // menu's state.
    mnuRasknjiziFin_->setEnabled(!sesija().blnJednosmernoKnjizenje);
    Registar::Show();
}

// What remains open on the letter, as debits minus credits, rounded to two places. A debit of 100
// with a credit payment of 60 leaves 100 + 0 - 60 = 40; a credit of 100 with a debit payment of 60
// leaves 60 - 0 - 100 = -40. The sign thus tells the side. The credit amount enters only when the
// debit is 0.
double F_Pisma_Lista::Razlika(double duguje, double potrazuje, double uplDuguje,
                              double uplPotrazuje) {
    const double r =
        duguje == 0 ? uplDuguje - uplPotrazuje - potrazuje : duguje + uplDuguje - uplPotrazuje;
    return ZaokruziNaParno(r, 2);
}

// 0 means that no row is current; the commands test for it before they do anything.
int F_Pisma_Lista::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(s("Pis_ID")).toInt(); }

// This is the set inside the goods grid's model, not a copy. Take the needed values from it before
// ucitajRobu() puts a new set in the grid.
RecordSet& F_Pisma_Lista::rsRoba() { return modRs::ModelGrida(grdRoba_)->recordSet(); }

// The firm's letters that pass the selection; only lngPisId's when it is set.
RecordSet F_Pisma_Lista::Lista() {
    // Emptied before the call, so that a read that fails leaves a closed set and an empty
    // register, not the rows of the previous read.
    cls_.rsLista = RecordSet();
    cls_.Izlistaj(sesija().lngKomId);
    RecordSet rs = noviSkupPisama();
    if (cls_.rsLista.IsOpen())
        for (RecordSet z = cls_.rsLista.Clone(); !z.Eof(); z.MoveNext()) {
            // A single requested letter skips the partner, period and flag tests altogether, so it
            // is shown even when it lies outside the current selection.
            if (lngPisId > 0) {
                if (z.value(s("Pis_Id")).toInt() != lngPisId) continue;
            } else {
                // The partner is compared by the legal person's id, so letters to natural persons
                // drop out as soon as a partner is selected.
                if (lngPlId > 0 && z.value(s("Pl_Id")).toInt() != lngPlId) continue;
                if (!uPeriodu(z.value(s("Pis_Datum")), dtOd, dtDo)) continue;
                // Without a booking date, by its date (as the VAT books take it).
                const QVariant knj = z.value(s("Pis_Datum_Knjizenja"));
                if (!uPeriodu(knj.isNull() ? z.value(s("Pis_Datum")) : knj, dtKnjOd, dtKnjDo))
                    continue;
                if (!prolaziIzbor(bytPotvrdjeno, DajLogickoPolja(z.value(s("Pis_Potvrdjen_PDV")))))
                    continue;
                if (!prolaziIzbor(bytObracunato, DajLogickoPolja(z.value(s("Pis_Obracunat_PDV")))))
                    continue;
            }
            dodajPismo(z, rs);
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// The statement lines of the current letter; its goods are filled beside them.
RecordSet F_Pisma_Lista::Stavke() {
    // While StampajSve() walks through the rows, the set already shown is handed back. This saves
    // reading the statement lines and the goods again for every letter passed.
    if (!osvezavanjeStavki_) return modRs::ModelGrida(gridStavki())->recordSet();
    // The goods have no refresh of their own in the base. Loading them here makes the right pane
    // follow the current letter whenever the statement lines are refreshed.
    ucitajRobu();
    RecordSet rs = RecordSet::napravi({{s("Upl_ID"), AdoTip::adInteger, 4},
                                       {s("Ziz_Br_Dok"), AdoTip::adVarWChar, 15},
                                       {s("Ziz_Datum"), AdoTip::adDate, 8},
                                       {s("Upl_Duguje"), AdoTip::adDouble, 8},
                                       {s("Upl_Potrazuje"), AdoTip::adDouble, 8}});
    RecordSet l = sales::pisma::IzvodiPisma(tekuciId());
    if (l.IsOpen())
        for (l.MoveFirst(); !l.Eof(); l.MoveNext())
            rs.dodajRed({l.value(s("Upl_Id")), DajTekstPolja(l.value(s("Ziz_Br_Dok"))),
                         l.value(s("Ziz_Datum")), DajBrojPolja(l.value(s("Upl_Duguje"))),
                         DajBrojPolja(l.value(s("Upl_Potrazuje")))});
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Pisma_Lista::ucitajRobu(int red) {
    RecordSet rs = RecordSet::napravi({{s("Pr_ID"), AdoTip::adInteger, 4},
                                       {s("Pis_ID"), AdoTip::adInteger, 4},
                                       {s("Sup_ID"), AdoTip::adInteger, 4},
                                       {s("Dokument"), AdoTip::adVarWChar, 30},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 70},
                                       {s("Vrednost"), AdoTip::adDouble, 8},
                                       {s("Pripada"), AdoTip::adBoolean, 1}});
    const int id = tekuciId();
    // With no current letter the loop is skipped and an empty set with the same columns goes to
    // the grid, which clears the goods of the letter shown before.
    if (id > 0)
        for (RecordSet l = cls_.IzlistajRobu(id); l.IsOpen() && !l.Eof(); l.MoveNext())
            rs.dodajRed({l.value(s("Pr_Id")), QVariant(), l.value(s("Sup_Id")),
                         DajTekstPolja(l.value(s("Dokument"))),
                         DajTekstPolja(l.value(s("Rob_NAZIV"))),
                         DajBrojPolja(l.value(s("Vrednost"))),
                         DajLogickoPolja(l.value(s("Pripada"))) ? -1 : 0});
    rs.zavrsiUcitavanje();
    StavkeRegistra::prikazi(grdRoba_, rs, koloneRobe());
    // After a toggle the cursor returns to the line that was clicked. A position beyond the end of
    // a list that has become shorter is ignored, and so is 0, which is not set explicitly.
    if (red > 0 && red < rs.RecordCount())
        grdRoba_->setCurrentIndex(grdRoba_->model()->index(red, 0));
}

// Nothing on an empty list or pane, nor while the letter is posted to stock; a failed call
// leaves the line as it was.
void F_Pisma_Lista::PrebaciRobu() {
    const int id = tekuciId();
    RecordSet& r = rsRoba();
    if (id <= 0 || !r.IsOpen() || r.RecordCount() == 0) return;
    // Asked of the database and not of the shown row, since the letter may have been posted from
    // another workstation after the list was read.
    if (zastavica(id, "Pis_Proknjizeno_Rob")) return;
    // Without a current cell the row is -1, which is raised to 0, the first line.
    const int red = std::max(grdRoba_->currentIndex().row(), 0);
    // The set's cursor is separate from the grid's current row. Move() steps from where the cursor
    // stands, so it has to start at the first record: grid row 3 is reached by three steps, giving
    // the fourth line.
    r.MoveFirst();
    r.Move(red);
    bool promena = false;
    // A line that belongs to the letter is removed by its link id Pr_ID; one that does not is
    // linked by its Sup_ID, and a positive result counts as success.
    if (DajLogickoPolja(r.value(s("Pripada"))))
        promena = cls_.BrisiRobu(r.value(s("Pr_ID")).toInt());
    else
        promena = cls_.DodajRobu(id, r.value(s("Sup_ID")).toInt()) > 0;
    // The reload is more than a redraw: a line just linked gets its Pr_ID only from the database,
    // and the next click needs that id to remove it.
    if (promena) ucitajRobu(red);
}

// Reads one letter in the list's shape, without applying the selection. A letter that cannot be
// read gives a closed set, which osvezi() takes as a reason to leave the row alone.
RecordSet F_Pisma_Lista::procitaj(int pisId) {
    cls_.rsJedno = RecordSet();
    cls_.Vidi(pisId);
    if (!cls_.rsJedno.IsOpen() || cls_.rsJedno.RecordCount() == 0) return RecordSet();
    cls_.rsJedno.MoveFirst();
    RecordSet red = noviSkupPisama();
    dodajPismo(cls_.rsJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// Since the selection is not applied, a letter changed so that it no longer fits stays visible
// until the next full load. The lines pane is refreshed even when the row itself could not be
// read.
void F_Pisma_Lista::osvezi(int pisId) {
    const RecordSet r = procitaj(pisId);
    if (r.IsOpen()) OsveziRed(r);
    OsveziStavke();
}

// Reads the letter afresh and tests one flag; a letter that cannot be read counts as not flagged.
// As a side effect cls_.rsJedno stays on the letter's record, and both ledger commands read from
// it right after the call, so no other read may come between.
bool F_Pisma_Lista::zastavica(int pisId, const char* kolona) {
    cls_.rsJedno = RecordSet();
    cls_.Vidi(pisId);
    return cls_.rsJedno.IsOpen() && cls_.rsJedno.RecordCount() > 0 &&
           (cls_.rsJedno.MoveFirst(), DajLogickoPolja(cls_.rsJedno.value(QLatin1String(kolona))));
}

// Shown whether or not it passes the selection; a text filter that hides it gives way to the
// letters with a partner, on the last row.
void F_Pisma_Lista::Dodaj() {
    // Mode 2 adds. The dialog returns the id of the saved letter, or 0 when nothing was saved, and
    // then the list stays as it is.
    const int id = F_Pisma_Det::Prikazi(2, 0, this);
    if (id <= 0) return;
    DodajRed(procitaj(id));
    if (tekuciId() != id) {
        if (filterPrikazan()) PrikaziFilter(false);
        Zadnji();
    }
    OsveziStavke();
}

void F_Pisma_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A letter posted to the ledger is closed to changes only when the session asks for full
    // locking; otherwise it still opens. Brisi() refuses it in either case.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, "Pis_Proknjizeno_Fin"))
        return modOpsti::PrikaziGresku(kNaslovListePisama, s("Dokument je proknji`en"));
    const int novi = F_Pisma_Det::Prikazi(1, id, this);
    // The row is refreshed however the dialog was closed, because its line commands write at once
    // and may have changed the letter before a cancel. If no id comes back, the original one is
    // used.
    osvezi(novi > 0 ? novi : id);
}

void F_Pisma_Lista::Vidi() {
    if (tekuciId() > 0) F_Pisma_Det::Prikazi(0, tekuciId(), this);
}

// Refused while posted to the ledger or to stock (the stock's revaluation would be left
// without its letter); a delete the class refuses keeps the row.
void F_Pisma_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, "Pis_Proknjizeno_Fin") || zastavica(id, "Pis_Proknjizeno_Rob"))
        return modOpsti::PrikaziGresku(kNaslovListePisama, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kPismoListePisama, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(kPismoListePisama, s("Neuspe{no brisanje"));
    UkloniRed();
    OsveziStavke();
}

// The dialog works on copies of the selection. They are taken back only after confirmation, so a
// cancelled dialog changes nothing and causes no reload.
void F_Pisma_Lista::Selekcija() {
    F_Pisma_Sel f(this);
    f.lngPlId = lngPlId;
    f.strPlNaziv = strPlNaziv;
    f.dtOd = dtOd;
    f.dtDo = dtDo;
    f.dtKnjOd = dtKnjOd;
    f.dtKnjDo = dtKnjDo;
    f.bytPotvrdjeno = bytPotvrdjeno;
    f.bytObracunato = bytObracunato;
    Modalno::PrikaziModalno(&f);
    if (!f.blnSelektovati) return;
    lngPlId = f.lngPlId;
    strPlNaziv = f.strPlNaziv;
    dtOd = f.dtOd;
    dtDo = f.dtDo;
    dtKnjOd = f.dtKnjOd;
    dtKnjDo = f.dtKnjDo;
    bytPotvrdjeno = f.bytPotvrdjeno;
    bytObracunato = f.bytObracunato;
    // The single-letter limit has to go, because in Lista() it overrides all the criteria just
    // chosen.
    lngPisId = 0;
    Ucitaj();
    OsveziStavke();
}

// ---- Posting

void F_Pisma_Lista::ProknjiziURobno() {
    int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, "Pis_Proknjizeno_Rob"))
        return void(
            modOpsti::PrikaziPoruku(2, 2, kPismoListePisama, s("Knji`no pismo je proknji`eno")));
    if (!cls_.Proknjizi(id)) return;
    // The reread brings in the new posting flag. From then on PrebaciRobu() and Brisi() refuse
    // this letter until it is taken out of stock again.
    osvezi(id);
    grid()->setFocus();
}

void F_Pisma_Lista::RasknjiziIzRobnog() {
    int id = tekuciId();
    if (id <= 0) return;
    if (!zastavica(id, "Pis_Proknjizeno_Rob"))
        return void(
            modOpsti::PrikaziPoruku(2, 2, kPismoListePisama, s("Knji`no pismo nije proknji`eno")));
    if (!cls_.Rasknjizi(id)) return;
    osvezi(id);
    grid()->setFocus();
}

// Into a new voucher dated by the letter's booking date, with the offer to open it.
void F_Pisma_Lista::ProknjiziUFinansijsko() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, "Pis_Proknjizeno_Fin"))
        return void(
            modOpsti::PrikaziPoruku(2, 2, kPismoListePisama, s("Dokument je ve} proknji`en")));
    // Refers to the record that zastavica() has just read, so the voucher gets the stored number
    // and dates and not those of a possibly older row on screen.
    const RecordSet& z = cls_.rsJedno;
    clsDokument d;
    d.Proknjizi_U_Finansijsko(s("PIS"), id, DajTekstPolja(z.value(s("Pis_Br_Dok"))), s("Pis_Id"),
                              s("Pis_Proknjizeno_Fin"), DajDatumPolja(z.value(s("Pis_Datum"))), 0,
                              true, QString(), DajDatumPolja(z.value(s("Pis_Datum_Knjizenja"))),
                              QString());
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    // Runs whatever the outcome of the posting, so the row shows the flag as it stands in the
    // database.
    osvezi(id);
}

void F_Pisma_Lista::RasknjiziIzFinansijskog() {
    const int id = tekuciId();
    if (id <= 0 || sesija().blnJednosmernoKnjizenje) return;
    if (!zastavica(id, "Pis_Proknjizeno_Fin"))
        return void(
            modOpsti::PrikaziPoruku(2, 2, kPismoListePisama, s("Dokument nije proknji`en")));
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("PIS"), id, DajTekstPolja(cls_.rsJedno.value(s("Pis_Br_Dok"))),
                                s("Pis_Id"), s("Pis_Proknjizeno_Fin"));
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    osvezi(id);
}

// ---- Tools, reports, output

void F_Pisma_Lista::ObracunKasse() {
    // The calculation is not tied to the current letter, so the whole list is loaded again
    // afterwards instead of one row. The pharmacy line of business has its own variant.
    if (sesija().strVrstaDelatnosti == QLatin1String("FARM"))
        cls_.ObracunajKassu_FARM();
    else
        cls_.ObracunajKassu();
    Ucitaj();
    OsveziStavke();
}

// A letter without a legal-person partner opens no card.
void F_Pisma_Lista::KarticaPartnera() {
    const int plId = tekuciRed() < 0 ? 0 : vrednost(s("Pl_ID")).toInt();
    if (plId <= 0) return;
    StavkeRegistra::KarticaPartnera(plId, DajTekstPolja(vrednost(s("Naziv"))));
}

void F_Pisma_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    // Prints the rows as the grid shows them, with a typed filter in force, unlike the two VAT
    // books, which start again from Lista().
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), s("Knji`na pisma"), RecordSet(), opis().sume);
    Prvi();
}

namespace {

// Anything other than a yes prints without the VAT part.
bool saDelomZaPDV() {
    return modOpsti::PrikaziPoruku(3, 3, kPismoListePisama,
                                   s("@elite li da se prika`e i deo za PDV?")) == modOpsti::IzlazDa;
}

}  // namespace

void F_Pisma_Lista::StampajPojedinacno() {
    if (brojRedova() == 0 || tekuciId() <= 0) return;
    const bool saPDV = saDelomZaPDV();
    stampaKasse::Stampaj(tekuciId(), saPDV, true);
}

void F_Pisma_Lista::StampajSve() {
    if (brojRedova() == 0) return;
    // Asked once, before the loop, so that one answer holds for all the letters printed.
    const bool saPDV = saDelomZaPDV();
    osvezavanjeStavki_ = false;
    // The run starts at the current row, not at the top: with ten rows and the sixth current, five
    // letters are offered. For each one, yes prints it, no goes on to the next and cancel ends the
    // run.
    for (int r = std::max(tekuciRed(), 0); r < brojRedova(); ++r) {
        PostaviRed(r);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, s("{tampa kasse izvoda"),
            s("@elite li od{tampati kassu br. ") + DajTekstPolja(vrednost(s("Pis_Red_Br"))));
        if (odgovor == modOpsti::IzlazOdustajem) break;
        if (odgovor == modOpsti::IzlazDa) stampaKasse::Stampaj(tekuciId(), saPDV, false);
    }
    // Has to be set back before the refresh; otherwise Stavke() would return the old set and the
    // pane would keep the lines of the letter it showed before the run. Cancel leaves the loop by
    // break, so it passes through here too.
    osvezavanjeStavki_ = true;
    OsveziStavke();
}

// The letters of the selection (a typed filter dropped) with a debit amount, by the per-rate
// lines of the booking period.
void F_Pisma_Lista::StampajKIR() {
    if (brojRedova() == 0) return;
    const RecordSet lista = Lista();
    cls_.rsIrLista = RecordSet();
    // The read takes two definite dates, so an open bound is replaced by one far enough out: the
    // start of 1900 or the end of 9999.
    cls_.IzlistajZaKIR(dtKnjOd.isValid() ? dtKnjOd : QDate(1900, 1, 1).startOfDay(),
                       dtKnjDo.isValid() ? dtKnjDo : QDate(9999, 12, 31).startOfDay());
    // A failed read of the per-rate lines (reported by the data layer) prints nothing.
    if (!cls_.rsIrLista.IsOpen()) return;
    const knjigaPisama::KIR kir = knjigaPisama::ZaKIR(lista, cls_.rsIrLista);
    report::Izvestaj r = rptKIR::napravi();
    const auto tekst = [&](const char* ime, const QString& t) {
        if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
    };
    tekst("txtNaslov", s("Knjiga izdatih ra~una"));
    tekst("txtInostrani", s("Knji`na pisma"));
    tekst("txtRazdoblje", knjigaPisama::RazdobljeKIR(dtKnjOd, dtKnjDo));
    // The rates found in the data go into the report before slozi() lays out the rows.
    rptKIR::PostaviStope(r, kir.stope);
    Izv_Opsti::PrikaziIzvestaj(r.slozi(kir.redovi), modStampa::TrenutniStampac());
    Prvi();
}

// The letters of the selection with a credit amount; the period lines and the supplier line
// shown only when the selection has them.
void F_Pisma_Lista::StampajKPR() {
    if (brojRedova() == 0) return;
    const RecordSet lista = Lista();
    cls_.rsUrLista = RecordSet();
    cls_.IzlistajZaKPR(dtKnjOd.isValid() ? dtKnjOd : QDate(1900, 1, 1).startOfDay(),
                       dtKnjDo.isValid() ? dtKnjDo : QDate(9999, 12, 31).startOfDay());
    if (!cls_.rsUrLista.IsOpen()) return;
    report::Izvestaj r = rptKPR::napravi();
    // Unlike the helper in StampajKIR(), this one also hides an object whose text is empty, so a
    // missing period or supplier leaves no blank label.
    const auto tekst = [&](const char* ime, const QString& t) {
        if (report::Objekat* o = r.objekat(QLatin1String(ime))) {
            o->tekst = t;
            o->vidljiv = !t.isEmpty();
        }
    };
    tekst("txtNaslov", s("Knjiga primljenih ra~una - knji`na pisma"));
    tekst("txtRazdoblje", knjigaPisama::RazdobljeKPR(s("Datum dokumenta - "), dtOd, dtDo));
    tekst("txtRazdobljeKnjizenja",
          knjigaPisama::RazdobljeKPR(s("Datum knji`enja - "), dtKnjOd, dtKnjDo));
    if (report::Sekcija* sel = r.sekcija(s("secSelekcija"))) sel->vidljiva = lngPlId > 0;
    tekst("txtSelekcija", lngPlId > 0 ? s("Dobavlja~: ") + strPlNaziv : QString());
    Izv_Opsti::PrikaziIzvestaj(r.slozi(knjigaPisama::ZaKPR(lista, cls_.rsUrLista)),
                               modStampa::TrenutniStampac());
    Prvi();
}

void F_Pisma_Lista::PrikaziStavke() {
    // The refresh follows the switch, so that a pane just opened shows the current letter.
    StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// The statement lines take 43 % of the lines frame, the goods the rest.
void F_Pisma_Lista::resizeEvent(QResizeEvent* e) {
    // The base goes first because it sizes the lines frame, whose width and height are read just
    // below.
    Registar::resizeEvent(e);
    QWidget* frm = frmIzvodi_->parentWidget();
    const int w = frm->width(), h = frm->height();
    const int razmak = modRs::uPiksele(100);
    // With a frame 1000 wide and a gap of 6, the left box runs from 3 to 427 and the right one
    // from 430 to 997. The lower limit of 1 keeps the sizes positive in a very small window.
    const int levo = int(w * 0.43);
    frmIzvodi_->setGeometry(razmak / 2, 0, std::max(levo - razmak, 1), h);
    frmRoba_->setGeometry(levo, 0, std::max(w - levo - razmak / 2, 1), h);
    for (QGroupBox* g : {frmIzvodi_, frmRoba_}) {
        QWidget* grid = g == frmIzvodi_ ? static_cast<QWidget*>(gridStavki()) : grdRoba_;
        // The grids are placed by hand, leaving room above for the box title. With a font height
        // of 16, a box of 424 by 200 gives its grid the position 6, 20 and the size 412 by 174.
        const int vrh = g->fontMetrics().height() + 4;
        grid->setGeometry(6, vrh, std::max(g->width() - 12, 1), std::max(g->height() - vrh - 6, 1));
    }
}

void F_Pisma_Lista::closeEvent(QCloseEvent* e) {
    Registar::closeEvent(e);
    // The single-letter limit ends only when the close is accepted, so that the next showing lists
    // the whole selection. If the base refuses to close, the window goes on showing the same
    // letter.
    if (e->isAccepted()) lngPisId = 0;
}

}  // namespace zorel

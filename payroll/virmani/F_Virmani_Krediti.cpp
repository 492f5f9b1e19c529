/*
 * Fills three linked grids for a payroll run: the creditor row in focus decides which group loans
 * are read, and the group loan in focus decides which instalments. Both reads happen in Stavke();
 * prati_ mutes the reaction to group row changes while code fills or walks that grid, and
 * samoRate_ narrows a refresh to the instalments. The printing commands work from the rows in
 * focus, so SveListe and SviVirmani move the focus down the creditors and end on the first one.
 * The two exports walk the creditor set directly and share sveRate().
 */
#include "payroll/virmani/F_Virmani_Krediti.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Tekst.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/clsVirman.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/virmani/NaloziObaveza.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kFormatKredita = QStringLiteral("##,##0.00");

Registar::Opis opisKredita() {
    Registar::Opis o{.ime = s("F_Virmani_Krediti"), .naslov = s("Rate kredita radnika za uplatu")};
    o.kolone = {{s("Kreditor"), s("Kreditor"), 3000},
                {s("Banka"), s("Banka"), 2500},
                {s("Tr_Broj"), s("Ra~un"), 2200},
                {s("Uplata"), s("Uplata"), 1500, true, modRs::Poravnanje::Desno, kFormatKredita}};
    o.naslovExcela = s("Lista uplata rata za kredite");
    o.dugmad = VirmaniObracuna::DugmadTrake();
    o.stavke = true;
    // These columns serve twice: they lay out the instalment grid and StampaListe hands them to
    // the printed list, so a change here shows in both. StampaListe also names Neizmiren_Dug and
    // Uplata as its sums.
    o.koloneStavki = {
        {s("RedBr"), s("Rbr"), 500},
        {s("Radnik"), s("Radnik"), 2800},
        {s("Partija"), s("Partija"), 1800},
        {s("Neizmiren_Dug"), s("Neizmiren dug"), 1500, true, modRs::Poravnanje::Desno,
         kFormatKredita},
        {s("Uplata"), s("Uplata"), 1400, true, modRs::Poravnanje::Desno, kFormatKredita}};
    o.izborKolona = false;
    return o;
}

// True only when the cursor stands on a row. polje and ceoBroj go through this check, so an empty
// list or a cursor past the end gives blank text or 0 instead of a read from no row.
bool kreditNaRedu(const RecordSet& rs) {
    return rs.IsOpen() && rs.RecordCount() > 0 && !rs.Eof() && !rs.BOF();
}
QString polje(const RecordSet& rs, const char* ime) {
    return kreditNaRedu(rs) ? DajTekstPolja(rs.value(QLatin1String(ime))) : QString();
}
int ceoBroj(const RecordSet& rs, const char* ime) {
    return kreditNaRedu(rs) ? rs.value(QLatin1String(ime)).toInt() : 0;
}
// Borrows the month wording from OpisRate by cutting off its opening. The cut goes by length, 23
// characters, and not by content, so if OpisRate is reworded this literal must change with it or
// the month comes out clipped or with leftovers.
QString mesecKredita(const QDate& m) {
    return NaloziObaveza::OpisRate(m).mid(QStringLiteral("Uplata rate kredita za ").size());
}

}  // namespace

F_Virmani_Krediti::F_Virmani_Krediti(QWidget* parent) : VirmaniObracuna(opisKredita(), parent) {
    PostaviTraku(
        {"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort", "Filter", "Trazi"},
        {{"tblLista", "1. Lista radnika (rata kredita)", [this] { StampaListe(); }},
         {"tblListe", "2. SVE liste radnika po grupnim kreditima *", [this] { SveListe(); }},
         {"tblJedanVirman", "3. Jedan VIRMAN po kreditoru", [this] { JedanVirman(); }},
         {"tblVirmaniPoGrupama", "4. Lista virmana po grupama kredita",
          [this] { VirmaniPoGrupama(true); }},
         {"tblSviVirmani", "5. SVI virmani *", [this] { SviVirmani(); }},
         {"tlbPojedinacniVirmani", "6. Pojedinacni virmani (po kreditoru)",
          [this] { PojedinacniVirmani(true); }}},
        "Izbor");
    QMenu* kr = meniNaTraci("mnuKrediti", "Krediti..");
    QMenu* izvoz = PodmeniIzvoza(kr);
    stavkaMenija(
        izvoz, "mnuFXVirmani", "FX virmani", [this] { FxVirmani(); }, PravoKomande::Slobodno);
    stavkaMenija(
        izvoz, "mnuHalkomIzvoz", "Halkom - tekstualni fajl", [this] { IzvozUHalkom(); },
        PravoKomande::Slobodno);
    stavkaMenija(
        izvoz, "mnuExcel", "U Excel", [this] { UExcel(); }, PravoKomande::Slobodno);
    QMenu* stampa = PodmeniStampe(kr);
    stavkaMenija(stampa, "mnuLista", "Lista", [this] { StampaListe(); });
    stavkaMenija(stampa, "mnuSveListe", "SVE liste radnika po grupnim kreditima *",
                 [this] { SveListe(); });
    stavkaMenija(stampa, "mnuSviVirmani", "SVI virmani *", [this] { SviVirmani(); });
    stavkaMenija(kr, "mnuVirmanKreditora", "Virman za kreditora");
    stavkaMenija(kr, "mnuVirmaniGrupa", "Lista virmana za grupe kredita");
    stavkaMenija(kr, "mnuIzlaz1", "Izlaz");
    ZavrsiTraku();

    // Shares the parent of the instalment grid, so resizeEvent can place the two side by side in
    // the same coordinates.
    gkGrid_ = new QTableView(gridStavki()->parentWidget());
    gkGrid_->setObjectName(s("Gk_Grid"));
    gkGrid_->setModel(new RecordSetModel(gkGrid_));
    gkGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gkGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Connected after setModel, because a view gets a new selection model with its model.
    // samoRate_ is up only during this one refresh: without it Stavke() would reload the group
    // list and throw the focus back to its first row, so no other group loan could be chosen.
    connect(gkGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!prati_) return;
        samoRate_ = true;
        OsveziStavke();
        samoRate_ = false;
    });
    // The creditor rows keep the order the lists walk; a heading of the instalments sorts them.
    grid()->horizontalHeader()->setSectionsClickable(false);
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    connect(gridStavki()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { OsveziPoziciju(); });
}

QString F_Virmani_Krediti::Naslov() const { return s("Rate kredita za isplatu "); }
QString F_Virmani_Krediti::SredinaImena() const { return s("_Plata_Krediti_"); }

RecordSet F_Virmani_Krediti::ListaObracuna() {
    return clsObracunPlata_BUS().IzlistajRateKreditaZbirnoPoKreditorima(lngOpId);
}

// A reference to the set held by the grid's model, not a fresh query: it contains what the last
// refresh put there. The same goes for rate().
RecordSet& F_Virmani_Krediti::grupe() { return modRs::ModelGrida(gkGrid_)->recordSet(); }
RecordSet& F_Virmani_Krediti::rate() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// Turns the grid's row number into a cursor position: for row 2 the cursor goes to the first row
// and then two further, to the third. This holds only while grid and set have the same order.
RecordSet F_Virmani_Krediti::tekuciKreditor() {
    RecordSet k = rsZ();
    if (!k.IsOpen() || k.RecordCount() == 0) return k;
    k.MoveFirst();
    if (tekuciRed() > 0) k.Move(tekuciRed());
    // With no row in focus the cursor is put past the last row, so kreditNaRedu fails and the
    // callers get blanks and zeros rather than the first creditor's data.
    if (tekuciRed() < 0) k.MoveLast(), k.MoveNext();
    return k;
}

RecordSet F_Virmani_Krediti::tekucaGrupa() {
    RecordSet g = grupe();
    if (!g.IsOpen() || g.RecordCount() == 0) return g;
    g.MoveFirst();
    // Here a missing focus counts as the first group loan, unlike in tekuciKreditor, where it
    // counts as no row.
    const int red = gkGrid_->currentIndex().isValid() ? gkGrid_->currentIndex().row() : 0;
    if (red > 0) g.Move(red);
    return g;
}

// A row beyond the list is ignored, so asking for row 0 of an empty group list does nothing.
// Moving to another row fires the handler set up in the constructor, which reloads the instalments
// unless prati_ is off.
void F_Virmani_Krediti::PostaviGrupu(int red) {
    if (gkGrid_->model()->rowCount() > red)
        gkGrid_->setCurrentIndex(gkGrid_->model()->index(red, 0));
}

// Without a creditor row the run is not queried at all; ListaRata gets an unopened set instead. A
// gkrId of 0 takes the creditor's instalments regardless of group loan, which sveRate relies on.
RecordSet F_Virmani_Krediti::rateGrupe(const RecordSet& kreditor, int gkrId) const {
    if (!kreditNaRedu(kreditor)) return NaloziObaveza::ListaRata(RecordSet());
    return NaloziObaveza::ListaRata(
        clsObracunPlata_BUS().IzlistajRateKredita(lngOpId, ceoBroj(kreditor, "Tr_Id"), gkrId));
}

RecordSet F_Virmani_Krediti::Stavke() {
    const RecordSet k = tekuciKreditor();
    // A creditor row change reads its group loans first, the first in focus.
    if (!samoRate_) {
        // While prati_ is off, filling the group grid and focusing its first row cannot start a
        // second, nested refresh. The former value is put back rather than plain true, so a caller
        // that had already switched it off keeps it off.
        const bool bilo = prati_;
        prati_ = false;
        RecordSet g = clsObracunPlata_BUS().IzlistajRateKreditaZbirnoPoGrupama(
            lngOpId, ceoBroj(k, "Kreditor_Id"), ceoBroj(k, "Tr_Id"));
        modRs::ModelGrida(gkGrid_)->postavi(g);
        modRs::PostaviKolone(gkGrid_, {{s("Gkr_Naziv"), s("Grupni kredit"), 2500},
                                       {s("Uplata"), s("Uplata"), 1400, true,
                                        modRs::Poravnanje::Desno, kFormatKredita}});
        PostaviGrupu(0);
        prati_ = bilo;
    }
    // A creditor without group loans leaves the group grid empty, ceoBroj then gives 0, and the
    // grid shows all of that creditor's instalments above 0.
    return rateGrupe(k, ceoBroj(tekucaGrupa(), "Gkr_Id"));
}

void F_Virmani_Krediti::StavkePrikazane() { PrviUStavkama(); }

QString F_Virmani_Krediti::TekstPozicije() const { return PozicijaUStavkama(); }

RecordSet F_Virmani_Krediti::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto dodaj = [&](const QString& labela, const QString& tekst) {
        rs.dodajRed({++rbr, labela, tekst});
    };
    LinijeFirme(rs, rbr);
    // Without a chosen run, lngOpId below 1, the line is left out and the numbers after it close
    // up.
    if (lngOpId >= 1) dodaj(s("Obra~un:"), strOpNaziv);
    const RecordSet k = tekuciKreditor();
    dodaj(s("Kreditor:"), polje(k, "Kreditor"));
    dodaj(s("Teku}i ra~un:"), polje(k, "Banka") + s(":") + polje(k, "Tr_Broj"));
    dodaj(s("Grupni kredit:"), polje(tekucaGrupa(), "Gkr_Naziv"));
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Virmani_Krediti::StampaListe(bool pregled) {
    if (brojRedova() == 0) return;
    // The list holds only the instalments above 0.
    RecordSet rs = rate().Clone();
    modStampa::ParametriListe p;
    p.naslov = s("Lista uplata rata kredita ");
    p.labele = Labele();
    p.sume = s("Neizmiren_Dug,Uplata");
    p.pregled = pregled;
    modStampa::StampajListu(rs, opis().koloneStavki, p);
    StavkePrikazane();
}

// Moves the real focus, because StampaListe prints what the instalment grid holds: PostaviRed
// brings in a creditor's group loans and PostaviGrupu the instalments of one of them. Group loans
// totalling 500, 0 and 200 give two lists, both without a preview. prati_ must be on here, or the
// same instalments would be printed again under the next group loan.
void F_Virmani_Krediti::SveListe() {
    RecordSet k = rsZ();
    if (!k.IsOpen() || k.RecordCount() == 0) return;
    for (int i = 0; i < brojRedova(); ++i) {
        PostaviRed(i);
        for (int j = 0; j < gkGrid_->model()->rowCount(); ++j) {
            PostaviGrupu(j);
            if (DajBrojPolja(tekucaGrupa().value(s("Uplata"))) > 0) StampaListe(false);
        }
    }
    Prvi();
}

void F_Virmani_Krediti::UExcel() {
    if (brojRedova() == 0) return;
    VirmaniObracuna::UExcel();
    StavkePrikazane();
}

void F_Virmani_Krediti::stampajNaloge(RecordSet& nalozi, bool pregled) {
    nalozi.zavrsiUcitavanje();
    StampajNaloge(nalozi, pregled);
}

void F_Virmani_Krediti::JedanVirman() {
    if (brojRedova() == 0) return;
    const RecordSet k = tekuciKreditor();
    const QString firma = NazivFirme();
    NaloziObaveza::Dijalog d;
    d.duznik = firma;
    // Only the month is taken from OpisRate, since this purpose is worded differently, with "za
    // mesec" before it.
    d.svrha = s("Uplata rate kredita za mesec ") + mesecKredita(obracun().mesec);
    d.primalac = polje(k, "Kreditor");
    d.iznos = formatiranje::Formatiraj(DajBrojPolja(k.value(s("Uplata"))), kFormatKredita);
    d.racunDuznika = strTrBroj;
    d.racunPrimaoca = polje(k, "Tr_Broj");
    d.sifra = polje(k, "V_Sifra_Placanja").trimmed();
    d.modelPrimaoca = polje(k, "V_Broj_Modela").trimmed();
    d.pozivPrimaoca = polje(k, "V_Poziv_Na_Broj").trimmed();
    if (!NaloziObaveza::PrikaziDijalog(
            d, {s("txtDuznik"), s("txtSvrhaPlacanja"), s("txtPrimalac"), s("txtIznos"),
                s("txtRacunDuznika"), s("txtRacunPrimaoca"), s("txtSifraPlacanja"),
                s("txtBrojModelaPrimaoca"), s("txtPozivNaBrojPrimaoca")}))
        return;
    RecordSet nalozi = clsVirman::Formiraj_Rs_Za_Virman();
    // The creditor's total and the firm's account, whatever the boxes say.
    NaloziObaveza::NalogKreditora(nalozi, k, firma, strTrBroj, d);
    stampajNaloge(nalozi, true);
    StavkePrikazane();
}

// The dialog of the orders per group loan and per instalment: the firm, the creditor, the firm's
// account and "rsd" over what `d` holds, each other box "<automatski>" unless `d` fills it; shown
// only when asked. False when it was left with "Odustani".
bool F_Virmani_Krediti::dijalogRata(NaloziObaveza::Dijalog& d, const RecordSet& k, bool prikazi) {
    // Runs before the fixed boxes are set and touches only empty ones, so what the caller filled
    // in survives: the creditor's account from VirmaniPoGrupama, the payment code from
    // PojedinacniVirmani. An account that is blank in the creditor row gets the automatic mark
    // too.
    for (QString* b :
         {&d.svrha, &d.iznos, &d.sifra, &d.racunPrimaoca, &d.modelPrimaoca, &d.pozivPrimaoca})
        if (b->isEmpty()) *b = NaloziObaveza::kAutomatski;
    d.duznik = NazivFirme();
    d.primalac = polje(k, "Kreditor");
    d.racunDuznika = strTrBroj;
    d.valuta = s("rsd");
    return NaloziObaveza::PrikaziDijalog(d, NaloziObaveza::SvaPolja(), prikazi);
}

void F_Virmani_Krediti::VirmaniPoGrupama(bool dijalog) {
    if (brojRedova() == 0) return;
    const RecordSet k = tekuciKreditor();
    NaloziObaveza::Dijalog d;
    d.racunPrimaoca = polje(k, "Tr_Broj");
    d.modelDuznika = s("99");
    // Off while NaloziGrupa works on the group set; it gets the instalments through the callback
    // and not from the grid. An exit added before prati_ is set back would leave the instalments
    // no longer following the group loans.
    prati_ = false;
    // "Odustani" makes no orders.
    if (dijalogRata(d, k, dijalog)) {
        RecordSet nalozi = clsVirman::Formiraj_Rs_Za_Virman();
        // Each group loan's own instalments decide and give the fallback reference.
        NaloziObaveza::NaloziGrupa(
            nalozi, k, tekucaGrupa(), [&](int gkr) { return rateGrupe(k, gkr); }, obracun().mesec,
            d);
        stampajNaloge(nalozi, dijalog);
    }
    PostaviGrupu(0);
    prati_ = true;
    // PostaviGrupu(0) ran with prati_ off and so reloaded nothing; this refresh brings the
    // instalments back in line with the focus.
    OsveziStavke();
}

// Makes orders from the instalments now in the grid, thus only those of the group loan in focus,
// or all of the creditor's when it has no group loans. The dijalog flag also decides whether the
// print is previewed.
void F_Virmani_Krediti::PojedinacniVirmani(bool dijalog) {
    if (brojRedova() == 0) return;
    const RecordSet k = tekuciKreditor();
    NaloziObaveza::Dijalog d;
    d.sifra = s("241");
    prati_ = false;
    if (dijalogRata(d, k, dijalog)) {
        RecordSet nalozi = clsVirman::Formiraj_Rs_Za_Virman();
        NaloziObaveza::NaloziRata(nalozi, k, rate(), obracun().mesec, d);
        stampajNaloge(nalozi, dijalog);
    }
    prati_ = true;
    OsveziStavke();
}

void F_Virmani_Krediti::SviVirmani() {
    if (brojRedova() == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("[tampa SVIH virmana"),
                                s("Program }e bez ikakvog daljnjeg pitanja od{tampati sve "
                                  "virmane! Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    for (int i = 0; i < brojRedova(); ++i) {
        PostaviRed(i);
        // The kind of order is chosen for each creditor anew, after PostaviRed has loaded its
        // group loans. One with three group loans goes once through VirmaniPoGrupama, which
        // handles all three; one with none goes through PojedinacniVirmani. Passing false skips
        // both dialog and preview, as the user has already agreed to print everything.
        if (gkGrid_->model()->rowCount() > 0)
            VirmaniPoGrupama(false);
        else
            PojedinacniVirmani(false);
    }
    Prvi();
}

RecordSet F_Virmani_Krediti::sveRate(const NaloziPlata::Platilac& platilac) {
    RecordSet nalozi = NaloziZaPlacanje::Prazan();
    RecordSet k = rsZ();
    if (k.IsOpen() && k.RecordCount() > 0)
        for (k.MoveFirst(); !k.Eof(); k.MoveNext())
            // Every instalment of the creditor, whatever its group loan.
            NaloziObaveza::DodajNalogeRata(nalozi, k, rateGrupe(k, 0), platilac, obracun().mesec,
                                           Sat::danas());
    // Reached with no creditors as well, so the exports then get a finished set without rows.
    nalozi.zavrsiUcitavanje();
    return nalozi;
}

// Halkom gets an empty payer, FX the one it was given. Neither adds a name to the list of those
// without an account.
RecordSet F_Virmani_Krediti::NaloziZaHalkom(QStringList&) { return sveRate({}); }

RecordSet F_Virmani_Krediti::NaloziZaFx(const NaloziPlata::Platilac& platilac, QStringList&) {
    return sveRate(platilac);
}

void F_Virmani_Krediti::resizeEvent(QResizeEvent* e) {
    VirmaniObracuna::resizeEvent(e);
    // A resize that comes before the constructor has made the group grid leaves only the base
    // layout.
    if (!gkGrid_) return;
    // Counts on the base call having just given the instalment grid its full width; otherwise
    // every resize would cut another 35 percent from an already narrowed grid. At a width of 1000
    // the group loans get 350, the gap 4 and the instalments 646, as setLeft keeps the right edge
    // in place.
    QRect r = gridStavki()->geometry();
    const int w = r.width() * 35 / 100;
    gkGrid_->setGeometry(r.left(), r.top(), w, r.height());
    r.setLeft(r.left() + w + 4);
    gridStavki()->setGeometry(r);
}

}  // namespace zorel

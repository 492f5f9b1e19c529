/*
 * Shows the pay of a run summed by bank, with the employees of the bank in focus below, and turns
 * both into printed lists, payment orders and export sets. The employees of a bank come from
 * radniciBanke(), whether for the grid, for a walk over the banks or for an export, so a change
 * there reaches all of them. Commands for one bank use the rows already in the grid; those for all
 * banks walk rsZ() and query the employees bank by bank. The printing walks end with Prvi(), back
 * on the first bank.
 */
#include "payroll/virmani/F_Virmani_Plate.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Tekst.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/clsVirman.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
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

const QString kNaslovVirmana = QStringLiteral("Virmani");

Registar::Opis opisEkrana() {
    Registar::Opis o{.ime = s("F_Virmani_Plate"), .naslov = s("Plate radnika za uplatu")};
    o.kolone = {{s("Banka"), s("Banka"), 3500},
                {s("Iznos"), s("Iznos"), 1600, true, modRs::Poravnanje::Desno, s("##,##0.00")}};
    o.sume = s("Iznos");
    // The constructor finds its actions by these names and quietly skips the wiring of one it does
    // not find, so a renamed button loses its behaviour without an error.
    o.dugmad = {s("Dodaj"),     s("Izmeni"),    s("Brisi"),  s("Vidi"),   s("Prvi"),
                s("Prethodni"), s("Sledeci"),   s("Zadnji"), s("Stampa"), s("Sort"),
                s("Filter"),    s("Selekcija"), s("Trazi")};
    o.stavke = true;
    // Also the columns of the printed employee list, from which stampajListu leaves
    // Posebna_Isplata out.
    o.koloneStavki = {
        {s("RedBr"), s("Rbr"), 500},
        {s("Radnik"), s("Radnik"), 2800},
        {s("JMBG"), s("JMBG"), 1500},
        {s("Racun"), s("Ra~un"), 2200},
        {s("Iznos"), s("Iznos"), 1400, true, modRs::Poravnanje::Desno, s("##,##0.00")},
        {s("Posebna_Isplata"), s("Posebna isplata"), 1200}};
    o.izborKolona = false;
    return o;
}

// The description lines, Rbr from 1.
struct Linije {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    void dodaj(const QString& labela, const QString& tekst) { rs.dodajRed({++rbr, labela, tekst}); }
};

}  // namespace

F_Virmani_Plate::F_Virmani_Plate(QWidget* parent) : VirmaniObracuna(opisEkrana(), parent) {
    // The standard list buttons stand here without a command.
    for (const char* nista : {"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort", "Filter", "Trazi"})
        if (auto* a = findChild<QAction*>(QLatin1String(nista))) {
            postaviPravo(a, PravoKomande::Slobodno);
            // Cuts only the connections from this action to this form, so the standard list
            // command no longer runs while the button stays on the bar.
            a->disconnect(this);
        }
    postaviSavete({{s("Dodaj"), s("Dodaj <F1> ili <INSERT>")},
                   {s("Izmeni"), s("Izmeni <F2>")},
                   {s("Brisi"), s("Brisi <F3>")},
                   {s("Vidi"), s("Vidi <F4>")},
                   {s("Sort"), s("Sortiranje <F5>")},
                   {s("Filter"), s("Filter <F7>")},
                   {s("Trazi"), s("Trazi <F8>")}});
    // Only the caption changes to "Izbor"; the object name stays "Selekcija", and the command is
    // run under that name too.
    if (auto* a = findChild<QAction*>(s("Selekcija"))) {
        a->setText(s("Izbor"));
        postaviPravo(a, PravoKomande::Slobodno);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, s("Selekcija"), [this] { Selekcija(); });
        });
    }
    // Wraps a print command so that it runs under the print right and the form is shown again
    // afterwards. The result outlives the constructor, so f is moved into it and nothing is held
    // by reference; clan is a bare pointer, which works because the callers pass string literals.
    const auto radnja = [this](const char* clan, std::function<void()> f) {
        return [this, clan, f = std::move(f)] {
            izvrsi(PravoKomande::Stampa, QLatin1String(clan), f);
            Show();
        };
    };
    // The print button's menu; a click on the button prints the employee list.
    if (auto* a = findChild<QAction*>(s("Stampa"))) {
        auto* m = new QMenu(this);
        postaviPravo(m, PravoKomande::Stampa);
        stavkaMenija(m, "tlbListaBanaka", "0. Lista banaka",
                     radnja("tlbListaBanaka", [this] { StampaListeBanaka(); }));
        stavkaMenija(m, "tlbLista", "1. Stampa liste radnika po jednoj (odabranoj) banci",
                     radnja("tlbLista", [this] { StampaListeRadnika(true); }));
        stavkaMenija(m, "tblListe", "2. Stampa svih lista za SVE banke",
                     radnja("tblListe", [this] { StampaSvihListi(); }));
        stavkaMenija(m, "tblVirman", "3. Stampa virmana za zbirne uplate bankama",
                     radnja("tblVirman", [this] { ZbirniVirmani(true); }));
        stavkaMenija(m, "tlbSviPojedinacniVirmani",
                     "4. Stampa svih pojedinacnih virmana za radnike po svim bankama",
                     radnja("tlbSviPojedinacniVirmani", [this] { PojedinacniVirmani(true); }));
        stavkaMenija(m, "tblPojVir",
                     "5. Stampa pojedinacnih virmana za radnike po jednoj (odabranoj) banci",
                     radnja("tblPojVir", [this] { PojedinacniVirmani(false); }));
        a->setMenu(m);
        // MenuButtonPopup gives the arrow an area of its own, so a click on the button itself
        // still triggers the print action instead of opening the menu.
        if (auto* b =
                qobject_cast<QToolButton*>(findChild<QToolBar*>(s("Toolbar1"))->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QMenu* plate = meniNaTraci("mnuPlate", "Plate..");
    QMenu* izvoz = plate->addMenu(s("Izvoz podataka"));
    izvoz->setObjectName(s("mnuIzvoz"));
    stavkaMenija(
        izvoz, "mnuFXExcel", "FX virmani u Excel", [this] { FxVirmani(); }, PravoKomande::Slobodno);
    stavkaMenija(
        izvoz, "mnuIzvozHalkom", "Izvoz u Halkom tekstualni fajl", [this] { IzvozUHalkom(); },
        PravoKomande::Slobodno);
    QMenu* stampa = plate->addMenu(s("Stampa"));
    stampa->setObjectName(s("mnuStampaMeni"));
    postaviPravo(stampa, PravoKomande::Stampa);
    // In this menu the starred entries print at once, without a preview; the same summary orders
    // from the print button's menu are previewed first.
    stavkaMenija(stampa, "mnuVirmana", "Liste virmana *", [this] { ZbirniVirmani(false); });
    stavkaMenija(stampa, "mnuStampaListe", "Liste radnika za JEDNU banku",
                 [this] { StampaListeRadnika(true); });
    stavkaMenija(stampa, "mnuListaLista", "Liste radnika za SVE banke *",
                 [this] { StampaSvihListi(); });
    stavkaMenija(plate, "mnuIzlaz1", "Izlaz");
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..");
    stavkaMenija(izvestaji, "mnuKartica", "Finansijska kartica partnera");
    izlazNaTraci();

    // tekucaBanka steps to the grid's row number inside rsZ(), so a bank grid sorted by its
    // headings would pair the focus with another bank's employees. The employee grid has no such
    // tie and may be sorted.
    grid()->horizontalHeader()->setSectionsClickable(false);
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    connect(gridStavki()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { OsveziPoziciju(); });
}

QString F_Virmani_Plate::Naslov() const { return s("Plate radnika za isplatu "); }

QString F_Virmani_Plate::SredinaImena() const { return s("_Plata_Neto_"); }

RecordSet F_Virmani_Plate::ListaObracuna() {
    return clsObracunPlata_BUS().IzlistajZbirnoVirmaneZaPlate(lngOpId);
}

// A row is identified by two values, the bank's Pl_Id and the savings book flag, so payments to
// savings books and to current accounts at one bank are read apart. Off any row the query gets 0
// and false.
RecordSet F_Virmani_Plate::radniciBanke(const RecordSet& banka) const {
    const bool naRedu = banka.IsOpen() && banka.RecordCount() > 0 && !banka.Eof() && !banka.BOF();
    return NaloziPlata::ListaRadnika(clsObracunPlata_BUS().IzlistajVirmaneZaPlate(
        lngOpId, naRedu ? banka.value(s("Pl_Id")).toInt() : 0,
        naRedu && DajLogickoPolja(banka.value(s("Tr_Knjizica")))));
}

RecordSet F_Virmani_Plate::Stavke() { return radniciBanke(tekucaBanka()); }

void F_Virmani_Plate::StavkePrikazane() { PrviUStavkama(); }

QString F_Virmani_Plate::TekstPozicije() const { return PozicijaUStavkama(); }

// The bank row in focus; a set past its end when the list is empty.
RecordSet F_Virmani_Plate::tekucaBanka() {
    RecordSet b = rsZ();
    if (!b.IsOpen() || b.RecordCount() == 0) return b;
    b.MoveFirst();
    // Row 0 needs no step, and with no row in focus the first bank is taken.
    if (tekuciRed() > 0) b.Move(tekuciRed());
    return b;
}

// The employees as last loaded into the grid, without a new query. They belong to the bank in
// focus, so pair them only with tekucaBanka().
RecordSet& F_Virmani_Plate::radnici() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// A null banka, as for the list of banks, leaves out the bank and payment kind lines. The
// numbering closes up: with a run chosen, its line is number 5 when a bank is given and 4 when
// not.
RecordSet F_Virmani_Plate::labele(const RecordSet* banka) const {
    Linije l;
    RecordSet pl = modStampa::PravnoLiceFirme();
    const bool ima = pl.IsOpen() && pl.RecordCount() > 0;
    if (ima) pl.MoveFirst();
    const auto f = [&](const char* polje) {
        return ima ? DajTekstPolja(pl.value(QLatin1String(polje))) : QString();
    };
    l.dodaj(s("Firma:"), f("Pl_Naziv"));
    l.dodaj(QString(), f("Pl_Adresa"));
    l.dodaj(s("Mati~ni broj:"), f("Pl_Maticni_Broj"));
    if (banka)
        l.dodaj(s("Banka:"), DajTekstPolja(banka->value(s("Pl_Naziv"))) + s(" : ") +
                                 DajTekstPolja(banka->value(s("Tr_Broj"))));
    if (lngOpId >= 1) l.dodaj(s("Obra~un:"), strOpNaziv);
    if (banka)
        l.dodaj(s("Vrsta uplate:"), DajLogickoPolja(banka->value(s("Tr_Knjizica")))
                                        ? s("Na {tednu knji`icu")
                                        : s("Na teku}i ra~un"));
    l.rs.zavrsiUcitavanje();
    return l.rs;
}

// Prints the set BezPosebnih makes from the list, so the sum of Iznos is that of the printed rows
// and can differ from the grid's. banka must stand on the bank the rows belong to, as the heading
// lines are read from it.
void F_Virmani_Plate::stampajListu(const RecordSet& banka, RecordSet& lista, bool pregled) {
    RecordSet rs = NaloziPlata::BezPosebnih(lista);
    modStampa::ParametriListe p;
    p.naslov = s("Lista plata radnika");
    p.labele = labele(&banka);
    p.sume = s("Iznos");
    p.pregled = pregled;
    p.izostavi = s("Tr_Posebna_Isplata,Posebna_Isplata");
    modStampa::StampajListu(rs, opis().koloneStavki, p);
}

void F_Virmani_Plate::StampaListeRadnika(bool pregled) {
    if (brojRedova() == 0) return;
    stampajListu(tekucaBanka(), radnici(), pregled);
    StavkePrikazane();
}

void F_Virmani_Plate::StampaSvihListi() {
    if (modOpsti::PrikaziPoruku(3, 3, s("[tampa SVIH lista"),
                                s("Program }e bez ikakvog daljnjeg pitanja od{tampati sve liste! "
                                  "Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    RecordSet banke = rsZ();
    if (banke.IsOpen() && banke.RecordCount() > 0)
        for (banke.MoveFirst(); !banke.Eof(); banke.MoveNext()) {
            // Queried for the bank the walk stands on, and the same row gives the heading, so rows
            // and heading agree without moving the grid's focus.
            RecordSet r = radniciBanke(banke);
            stampajListu(banke, r, false);
        }
    Prvi();
}

void F_Virmani_Plate::StampaListeBanaka() {
    RecordSet rs = rsZ();
    modStampa::ParametriListe p;
    p.naslov = s("Iznosi po bankama");
    p.labele = labele(nullptr);
    p.sume = s("Iznos");
    // The bank list is printed with the columns of the upper grid; when the set is not open
    // nothing is printed, yet the focus still goes to the first bank.
    if (rs.IsOpen()) modStampa::StampajListu(rs, opis().kolone, p);
    Prvi();
}

void F_Virmani_Plate::ZbirniVirmani(bool pregled) {
    // Also stands in for the check for an empty set that StampaSvihListi makes before its walk,
    // since the loop below has none.
    if (brojRedova() == 0) return;
    // Fetched once before the walk, so the orders for all banks carry the same payer account.
    const QString racun = RacunDuznika();
    const QString firma = NazivFirme();
    RecordSet nalozi = clsVirman::Formiraj_Rs_Za_Virman();
    RecordSet banke = rsZ();
    // Adds to one common set, printed as a single batch after the walk. The year handed over is
    // that of today and not of the run, so a December run printed in January passes the new year.
    for (banke.MoveFirst(); !banke.Eof(); banke.MoveNext())
        NaloziPlata::DodajZbirni(nalozi, banke, radniciBanke(banke), firma, racun, obracun(),
                                 Sat::danas().year());
    nalozi.zavrsiUcitavanje();
    StampajNaloge(nalozi, pregled);
    Prvi();
    OsveziStavke();
}

void F_Virmani_Plate::PojedinacniVirmani(bool sveBanke) {
    if (brojRedova() == 0) return;
    const QString racun = RacunDuznika(s("Tekuci racun sa kojeg se isplacuje plata."));
    // Asked once, before any order is made, so one answer holds for the whole batch.
    const bool celi =
        modOpsti::PrikaziPoruku(3, 3, kNaslovVirmana, s("Zaokru`iti iznose?")) == modOpsti::IzlazDa;
    const QString firma = NazivFirme();
    RecordSet nalozi = clsVirman::Formiraj_Rs_Za_Virman();
    int broj = 0;
    if (sveBanke) {
        RecordSet banke = rsZ();
        for (banke.MoveFirst(); !banke.Eof(); banke.MoveNext()) {
            // A new list for each bank: one kept across the walk would announce the first bank's
            // employees again after the second.
            QStringList bez;
            broj += NaloziPlata::DodajPojedinacne(nalozi, banke, radniciBanke(banke), firma, racun,
                                                  obracun(), celi, &bez);
            for (const QString& ime : bez)
                modOpsti::PrikaziPoruku(4, 4, kNaslovVirmana,
                                        s("Radnik: ") + ime + s(" nema racun!!!"));
        }
    } else {
        // Uses the rows already in the grid. With no list passed for the names, employees without
        // an account are not announced on this path.
        broj = NaloziPlata::DodajPojedinacne(nalozi, tekucaBanka(), radnici(), firma, racun,
                                             obracun(), celi, nullptr);
    }
    nalozi.zavrsiUcitavanje();
    // broj adds up what the calls returned: banks giving 3, 0 and 2 make 5 and one print. At 0 the
    // print is skipped, but the focus and the employees are still brought back to the first bank.
    if (broj > 0) StampajNaloge(nalozi, true);
    Prvi();
    OsveziStavke();
}

RecordSet F_Virmani_Plate::NaloziRadnika(const NaloziPlata::Platilac& platilac,
                                         QStringList& bezRacuna) {
    RecordSet nalozi = NaloziZaPlacanje::Prazan();
    // Accounts and today's date are read once ahead of the walk, so all orders rest on the same
    // data and bear one date even if midnight passes meanwhile.
    const NaloziPlata::Racuni racuni = NaloziPlata::ProcitajRacune(lngOpId);
    const QDate danas = Sat::danas();
    RecordSet banke = rsZ();
    // Without banks the walk is skipped and the caller gets a finished set with no rows. Names
    // without an account are gathered over all banks in the caller's list; nothing is shown from
    // here.
    if (banke.IsOpen() && banke.RecordCount() > 0)
        for (banke.MoveFirst(); !banke.Eof(); banke.MoveNext())
            NaloziPlata::DodajNaloge(nalozi, banke, radniciBanke(banke), racuni, platilac,
                                     obracun(), danas, &bezRacuna);
    nalozi.zavrsiUcitavanje();
    return nalozi;
}

RecordSet F_Virmani_Plate::NaloziZaHalkom(QStringList& bezRacuna) {
    // The empty payer marks the one difference between the exports: the Halkom set is built
    // without payer data, the FX set with the payer it was given.
    return NaloziRadnika({}, bezRacuna);
}

RecordSet F_Virmani_Plate::NaloziZaFx(const NaloziPlata::Platilac& platilac,
                                      QStringList& bezRacuna) {
    return NaloziRadnika(platilac, bezRacuna);
}

}  // namespace zorel

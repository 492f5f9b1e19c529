/*
 * Runs the goods receipt register, a header grid with its lines, on top of RegistarDokumenta,
 * which gets its tables, columns and commands from here. Show asks for a selection first, unless
 * lngId names one receipt; Lista then queries through cls_ and drops the rows outside sel, and
 * Stavke builds the lines of the current row. Both record sets are filled by position, so their
 * field lists and the rows added must keep one order. Prints and related screens work on the
 * current row.
 */
#include "sales/prijemnice/F_Zak_Lista.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "sales/prijemnice/F_Zak_Det.h"
#include "sales/prijemnice/F_Zak_Sel.h"
#include "sales/prijemnice/StampaPrijemnice.h"
#include "ui/RecordSetModel.h"
#include "ui/SakrijKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <functional>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
namespace pri = sales::prijemnice;

const QString kNaslovListeZak = QStringLiteral("Prijemnica");
const QString kIznosZak = QStringLiteral("##,##0.00");

// Each field named here is one that NoviSkup defines. The spelling differs in letter case
// (Zup_DATum here, Zup_Datum there), so finding a column's field relies on a lookup that ignores
// case. A field renamed in one place has to be renamed in both.
modRs::KoloneGrida koloneZaglavljaZak() {
    using namespace modRs::Poravnanje;
    return {{s("Zup_Red_Br"), s("Rbr"), 405, true, Centar},
            {s("Zup_BR_DOK"), s("Broj- oznaka"), 945},
            {s("Ugo_Br_Dok"), s("Ugovor"), 705},
            {s("Zup_DATum"), s("Datum"), 795, true, Centar, s("dd.MM.yy")},
            {s("Zup_Datum_Prijema"), s("Datum prijema"), 795, true, Centar, s("dd.MM.yy")},
            {s("Pl_Naziv"), s("Dobavlja~"), 1245},
            {s("Zlg_NAZIV"), s("Lager"), 930},
            {s("Zup_Vrednost"), s("Nab.vred. bez PDV"), 900, true, Desno, kIznosZak},
            {s("Porez"), s("Ulazni PDV"), 840, true, Desno, kIznosZak},
            {s("Nabavna_Vrednost_Sa_PDV"), s("Nab.vred sa PDV"), 900, true, Desno, kIznosZak},
            {s("Prodajna_Vrednost"), s("Prodajna Vrednost"), 915, true, Desno, kIznosZak},
            {s("Zur_Red_Br"), s("Broj  ra~."), 465, true, Centar},
            {s("Zup_PROKNJIZENO"), s("Knj rob"), 345, true, Centar},
            {s("Zup_Proknjizeno_Fin"), s("Knj fin"), 330, true, Centar},
            {s("Zur_PROKNJIZENO_Fin"), s("UR fin"), 330, true, Centar},
            {s("Zup_Storno"), s("Strn"), 375, true, Centar}};
}

enum KolonaStavkeZak { kRobaZak = 2, kKolicinaZak = 3, kVrednostZak = 11, kProdCenZak = 12 };

// The line columns; quantity and purchase value with four decimals under "BREM", the
// selling-price columns wide only at a location kept at selling prices.
modRs::KoloneGrida koloneStavkiZak(bool prodajneCene) {
    using namespace modRs::Poravnanje;
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    const QString vise = brem ? s("##,##0.0000") : kIznosZak;
    // Both cases give the same columns in the same order and differ only in width: without selling
    // prices the two selling columns shrink to 50 instead of disappearing, and the goods name
    // grows from 2250 to 3250. Sup_Vrednost therefore stays at position 11, counted from 0.
    return {{s("Sup_Red_Br"), s("Rbr"), 345, true, Centar},
            {s("Rob_Sifra"), s("[ifra"), 525, true, Centar},
            {s("Rob_Naziv"), s("Roba"), prodajneCene ? 2250 : 3250},
            {s("Sup_Kolicina"), s("Koli ~ina"), 540, true, Desno, vise},
            {s("Jm_Oznaka"), s("Jm"), 345, true, Centar},
            {s("Sup_Nab_Cen"), s("Nab. cen."), 750, true, Desno, s("##,##0.0000")},
            {s("Sup_Rabat"), s("Rab  %"), 405, true, Centar},
            {s("Sup_Neto_Cen"), s("Neto cena"), 720, true, Desno, s("##,##0.000")},
            {s("Por_Stopa"), s("PDV"), 450, true, Desno, s("##,##0.00000")},
            {s("Sup_Porez"), s("Iznos PDV-a"), 675, true, Desno, kIznosZak},
            {s("Nab_Cena_Sa_PDV"), s("Nab.cen sa pdv"), 720, true, Desno, kIznosZak},
            {s("Sup_Vrednost"), s("Nab. vred."), 780, true, Desno, vise},
            {s("Sup_Prod_Cen"), s("Prod cena"), prodajneCene ? 900 : 50, true, Desno, kIznosZak},
            {s("Sup_Prodajna_Vrednost"), s("Prod. vred."), prodajneCene ? 1200 : 50, true, Desno,
             kIznosZak},
            {s("Sup_Odbija_PDV"), s("odb pdv"), 405, true, Centar},
            {s("Sb_Broj"), s("Ser."), 555}};
}

// Tells the base class which tables, keys and flag fields stand behind this register. The stock
// posting flag named here comes back through dokument() in Izmeni and Brisi, where it blocks the
// change.
RegistarDokumenta::Dokument opisRegistraZak() {
    RegistarDokumenta::Dokument d;
    d.kod = s("PRI");
    d.tabela = s("Zu_Pri");
    d.kljuc = s("Zup_ID");
    d.tabelaStavki = s("Su_Pri");
    d.kljucStavke = s("Sup_ID");
    d.redBr = s("Zup_Red_Br");
    d.redBrStavke = s("Sup_Red_Br");
    d.brDok = s("Zup_Br_Dok");
    d.datum = s("Zup_Datum");
    d.proknjizenoRob = s("Zup_Proknjizeno");
    d.proknjizenoFin = s("Zup_Proknjizeno_Fin");
    d.storno = s("Zup_Storno");
    d.kolicina = s("Sup_Kolicina");
    d.zlgIzvor = s("Zlg_ID");
    d.magIzvor = s("Mag_ID");
    d.naslov = kNaslovListeZak;
    d.naslovListe = s("Lista prijemnica");
    d.sumeListe = s("Zup_Vrednost,Porez");
    d.oznakaLagera = s("Lager:");
    d.oznakaMagacina = s("Magacin:");
    d.poruke.vecProknjizen = s("Prijemnica je ve} proknji`ena");
    d.poruke.nijeProknjizen = s("Prijemnica nije proknji`ena");
    return d;
}

// Flags go into the record set as -1 or 0, the values ADO uses for true and false, whatever form
// the source field has.
QVariant logickoZak(const RecordSet& z, const char* p) {
    return DajLogickoPolja(z.value(QLatin1String(p))) ? -1 : 0;
}

bool brem() { return sesija().strVrstaDelatnosti == QLatin1String("BREM"); }

}  // namespace

F_Zak_Lista::F_Zak_Lista(QWidget* parent)
    : RegistarDokumenta(
          {.ime = s("F_Zak_Lista"),
           .naslov = kNaslovListeZak,
           .kolone = koloneZaglavljaZak(),
           .filteri = {s("Zup_BR_DOK"), s("Ugo_Br_Dok"), s("PL_NAZIV"), s("ZLG_NAZIV")},
           // The four value columns: purchase value, input VAT, selling value, with VAT.
           .sume = s("Zup_Vrednost,Porez,Prodajna_Vrednost,Nabavna_Vrednost_Sa_PDV"),
           .naslovExcela = s("Lista prijemnica"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiZak(true),
           .celijeStavki = {{s("Sup_Red_Br"), true},
                            {s("Rob_Naziv"), false, true},
                            {s("Sup_Kolicina"), true},
                            {s("Sup_Nab_Cen"), true},
                            {s("Sup_Rabat"), true},
                            {s("Por_Stopa"), false, true},
                            {s("Nab_Cena_Sa_PDV"), true},
                            {s("Sup_Vrednost"), true},
                            {s("Sup_Prod_Cen"), true},
                            {s("Sup_Odbija_PDV"), false, true},
                            {s("Sb_Broj"), false, true}}},
          opisRegistraZak(), parent) {
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavkuKomanda(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    // The menus are built before the first Show, which sets the state of servisne_,
    // rasknjizavanja_, kopiranjeRabata_ and drugaBaza_ and needs the last two to exist.
    napraviMenije();
    // The tool tips as stored.
    Saveti saveti = sacuvaniSaveti(s("Novi dokument"));
    // Printer2 is a menu made in napraviMenije and not one of the buttons listed above, so its tip
    // is added separately.
    saveti.push_back({s("Printer2"), s("Stampa")});
    postaviSavete(std::move(saveti));
}

F_Zak_Lista::~F_Zak_Lista() { lngId = 0; }

// Creates the form without a parent; WA_DeleteOnClose makes it delete itself when closed, so the
// caller neither holds nor frees it. blnSakritiCene is set before the form is shown because Show
// already hides the price columns by it.
void F_Zak_Lista::Otvori(bool sakritiCene) {
    auto* f = new F_Zak_Lista;
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->blnSakritiCene = sakritiCene;
    modMetod::Prikazi(f);
}

// Runs once, from the constructor. Actions whose state depends on the session are kept in members
// and switched in Show, so a new service command has to be added to servisne_ or it stays visible
// outside service mode.
void F_Zak_Lista::napraviMenije() {
    // Commands that come with the lines, posting, copies and document prints.
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna prijemnica", [this] { StampajPrijemnicu(); });
    stavkaMenija(stampa, "tlbEviList", "3. Prijemni evidencioni list",
                 [this] { StampajEvidencioniList(); });
    stavkaMenija(stampa, "tlbUlKalk", "4. Ulazna kalkulacija", [this] { StampajKalkulaciju(); });
    stavkaMenija(stampa, "tlbOtkupniList", "5. Otkupni list", [this] { StampajOtkupniList(); });

    QMenu* m = meniDokumenta({"mnuPrijemnica", "Prijemnica..", "Novi dokument",
                              [this] { DodajStavkuKomanda(); }, [this] { BrisiStavku(); },
                              [this] { Kopiranje(); }});
    if (QAction* k = findChild<QAction*>(s("mnuKopiranje"))) k->setText(s("Kopiranje prijemnice"));
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuIzvozAccess", "U Access - za prenos", [this] { IzvozUAccess(); });
    stavkaMenija(
        izvoz, "mnuExcel", "U Excel", [this] { IzveziListu(); }, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* uvoz = m->addMenu(s("Uvoz podataka"));
    uvoz->menuAction()->setObjectName(s("mnuUvoz"));
    stavkaMenija(uvoz, "mnuUvozAccess", "Iz Access fajla", [this] { UvozIzAccessa(); });
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(st, "mnuPojedinacno", "Pojedinacno", [this] { StampajPrijemnicu(); });
    stavkaMenija(st, "mnuStampaSVIH", "Stampa SVIH prijemnica", [this] { StampajSve(); });
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u robno", [this] { KnjizenjeURobno(); });
    stavkaMenija(knj, "mnuProknjiziSVE", "Proknjizi SVE u robno", [this] { ProknjiziSveURobno(); });
    rasknjizavanja_ << stavkaMenija(knj, "mnuRasknjizi", "Rasknjizavanje iz robnog",
                                    [this] { RasknjiziIzRobnog(); });
    stavkaMenija(knj, "mnuKnjizenjeUFinansijsko", "Knjizenje u finansijsko ",
                 [this] { ProknjiziUFinansijsko(true); });
    rasknjizavanja_ << stavkaMenija(knj, "mnuRasknjizavanjeIzFinansijskog",
                                    "Rasknjizavanje iz finansijskog",
                                    [this] { RegistarDokumenta::RasknjiziIzFinansijskog(); });
    stavkaMenija(knj, "mnuStorniranje", "Storniraj", [this] { Storniraj(); });
    // The separator joins servisne_ with the two forced commands below it, so no stray line is
    // left at the end of the menu when they are hidden.
    QAction* crta = knj->addSeparator();
    crta->setObjectName(s("mnuNasilnaCrta"));
    servisne_ << crta;
    servisne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                              [this] { NasilnoKnjizenje(); });
    servisne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                              [this] { NasilnoRasknjizavanje(); });

    QMenu* veza = meniNaTraci("mnuVeza", "..Povezani dokumenti..", PravoKomande::Vidi);
    stavkaMenija(veza, "mnuSerijskiBrojevi", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuPromenaRabata", "Povecanje/smanjenje rabata",
                 [this] { PromenaRabata(); });
    kopiranjeRabata_ =
        stavkaMenija(alati, "mnuKopiranjeRabata", "Kopiranje rabata u sifarnik knjiga",
                     [this] { KopiranjeRabata(); });
    drugaBaza_ = stavkaMenija(alati, "mnuKopiUDruguBazu", "Iskopiraj prijemnicu u drugu bazu",
                              [this] { KopirajUDruguBazu(); });
    stavkaMenija(alati, "mnuInternaOtpremnica", "Iskopiraj prijemnicu u internu otpremnicu",
                 [this] { KopirajUInternuOtpremnicu(); });
    stavkaMenija(alati, "mnuKopiPruuIntPri", "Iskopiraj prijemnicu u internu prijemnicu",
                 [this] { KopirajUInternuPrijemnicu(); });
    stavkaMenija(alati, "mnuKopiPriUPren", "Iskopiraj prijemnicu u prenosnicu",
                 [this] { KopirajUPrenosnicu(); });
    stavkaMenija(alati, "mnuKopirajUTrebovanje", "Iskopiraj prijemnicu u trebovanje",
                 [this] { KopirajUTrebovanje(); });
    stavkaMenija(alati, "mnuIskopirajUOtp", "Iskopiraj prijemnicu u otpremnicu",
                 [this] { KopirajUOtpremnicu(); });
    stavkaMenija(alati, "mnuKopirajUKomision", "Iskopiraj prijemnicu u komisionu otpremnicu",
                 [this] { KopirajUKomision(); });
    stavkaMenija(alati, "mnuKopirajUOtpremnicuDrugogKomitenta",
                 "Iskopiraj prijemnicu u komisionu otpremnicu drugog komitenta",
                 [this] { KopirajUOtpremnicuDrugogKomitenta(); });
    stavkaMenija(alati, "mnuNapraviRacun", "Napravi ulazni racun",
                 [this] { NapraviUlazniRacun(); });
    servisne_ << stavkaMenija(alati, "mnuRenumeracija", "Renumeracija", [this] { Renumeracija(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera", [this] { KarticaPartnera(); });
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    stavkaMenija(izv, "mnuOtvoriUR", "Otvori ulazni racun", [this] { OtvoriUlazniRacun(); });
    QMenu* dist = meniNaTraci("mnuDistribuiranaObrada", "Distribuirana obrada");
    stavkaMenija(dist, "mnuPrenosNaPJ", "Prenos prijemnice na poslovnu jedinicu",
                 [this] { PrenosNaPoslovnuJedinicu(); });
    QMenu* postavka = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    // After the column setup the whole register is read again through ucitajSve, because that also
    // hides the value columns again when blnSakritiCene is set.
    stavkaMenija(postavka, "mnuKoloneZaglavlja", "Kolone zaglavlja", [this] {
        Komanda(s("KoloneZaglavlja"));
        ucitajSve();
    });
    stavkaMenija(postavka, "mnuKoloneStavki", "Kolone stavki", [this] {
        Komanda(s("KoloneStavki"));
        ucitajSve();
    });
    izlazNaTraci();
}

// The action states and the selection come first, the base Show next, and the hiding of prices and
// the loading of lines last. A form that is already visible, or one whose lngId was set by the
// caller, skips the selection dialog.
void F_Zak_Lista::Show() {
    // Service mode shows the forced commands and the renumbering; one-way posting disables
    // unposting; the bookshop kind shows the rebate copy.
    for (QAction* a : servisne_) a->setVisible(sesija().blnServisniRezim);
    for (QAction* a : rasknjizavanja_) a->setEnabled(!sesija().blnJednosmernoKnjizenje);
    kopiranjeRabata_->setVisible(sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA"));
    // The copy into the second database only when its setting names another database.
    const QString druga = clsZak::PodesavanjaDrugeBaze().konekcija.trimmed();
    // Disabled when the setting is blank or equals the source of the kCnBaza connection, where the
    // copy would land in the database it came from.
    drugaBaza_->setEnabled(!druga.isEmpty() &&
                           druga != modBaza::izvorVeze(QLatin1String(modBaza::kCnBaza)));
    // Left without a selection at opening: the register closes without showing.
    if (!isVisible() && lngId == 0 && !Selekcija()) return void(close());
    RegistarDokumenta::Show();
    setWindowTitle(kNaslovListeZak);
    sakrijCene();
    ucitajStavke();
}

// The dialog works on its own copy of sel, so cancelling leaves the current selection as it was
// and returns false, which makes Show close a register not yet visible. On acceptance lngId goes
// back to 0; left above 0 it would hold Izlistaj to that one receipt and the new selection would
// have no effect.
bool F_Zak_Lista::Selekcija() {
    F_Zak_Sel d(this);
    d.sel = sel;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return false;
    sel = d.sel;
    lngId = 0;
    if (isVisible()) ucitajSve();
    return true;
}

// Reloads everything in a fixed order: the headers, the hidden columns, then the lines, which
// depend on the row that is current after Ucitaj.
void F_Zak_Lista::ucitajSve() {
    Ucitaj();
    sakrijCene();
    ucitajStavke();
}

// The value, tax and price columns hidden again after every reload.
void F_Zak_Lista::sakrijCene() {
    if (blnSakritiCene) modOpsti::SakrijKoloneVrednosti(grid(), gridStavki());
}

void F_Zak_Lista::StavkePrikazane() {
    if (blnSakritiCene) modOpsti::SakrijKoloneVrednosti(nullptr, gridStavki());
}

// True only with a current row that is not posted to stock. The flag is the one loaded into the
// grid, so it is as fresh as the last load of that row. Stavke switches the line entry on or off
// by it.
bool F_Zak_Lista::MozeIzmena() const {
    return tekuciRed() >= 0 && !DajLogickoPolja(vrednost(s("Zup_Proknjizeno")));
}

// A reference to the record set inside the line grid's model, not a copy, so a caller that edits
// or moves it works on what the grid holds. The grid must already have its model.
RecordSet& F_Zak_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// The selection's period, locations and the rest as the row rule; one receipt whatever its
// period.
RecordSet F_Zak_Lista::Lista() {
    // Copied at each load, so a selection changed in Selekcija takes effect. The series
    // (inostrana) is not copied; Izlistaj reads it from sel directly.
    selekcija.od = sel.od;
    selekcija.doDana = sel.doDana;
    selekcija.zlgIdIzvor = sel.zlgId;
    selekcija.magIdIzvor = sel.magId;
    selekcija.trId = sel.trId;
    selekcija.tr = sel.tr;
    // The query narrows only by goods type and series, or to the one receipt; ProveriZaglavlje
    // then tests each row against sel. A query that does not open gives an empty but finished set.
    RecordSet iz = Izlistaj(selekcija);
    RecordSet rs = NoviSkup();
    if (iz.IsOpen())
        for (RecordSet z = iz.Clone(); !z.Eof(); z.MoveNext())
            if (pri::ProveriZaglavlje(sel, lngId > 0, z)) DodajUSkup(z, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// A receipt in lngId overrides the goods type and the series. Otherwise a trId below 1 means no
// condition on the type: 0 lists them all, 3 narrows to that type. The period and the locations in
// u are not used here; Lista leaves them to the row rule.
RecordSet F_Zak_Lista::Izlistaj(const Uslovi& u) {
    UslovZak uslov;
    if (lngId > 0) {
        uslov.zupIds = {lngId};
    } else {
        if (u.trId >= 1) uslov.trId = u.trId;
        uslov.inostrana = sel.inostrana;
    }
    cls_.rsLista = RecordSet();
    cls_.NapuniListu(uslov);
    return cls_.rsLista;
}

// The empty header set shared by Lista and ProcitajJedan, so a receipt read alone has the same
// shape as the listed rows. DodajUSkup adds values by position: a field put in here needs its
// value at the same place there, or the values behind it land in the wrong columns.
RecordSet F_Zak_Lista::NoviSkup() const {
    const auto ceo = [](const char* p) { return PoljeDefinicija{s(p), AdoTip::adInteger, 4}; };
    const auto tekst = [](const char* p, int n) {
        return PoljeDefinicija{s(p), AdoTip::adVarWChar, n};
    };
    const auto broj = [](const char* p) { return PoljeDefinicija{s(p), AdoTip::adDouble, 8}; };
    const auto datum = [](const char* p) { return PoljeDefinicija{s(p), AdoTip::adDate, 8}; };
    const auto da = [](const char* p) { return PoljeDefinicija{s(p), AdoTip::adBoolean, 1}; };
    return RecordSet::napravi({ceo("Zup_ID"),
                               ceo("Zlg_ID"),
                               ceo("Mag_ID"),
                               ceo("Pl_ID"),
                               ceo("Fl_ID"),
                               ceo("Zup_Red_Br"),
                               tekst("Zup_Br_Dok", 30),
                               tekst("Ugo_Br_Dok", 20),
                               tekst("Pl_Naziv", 150),
                               tekst("Zlg_Naziv", 70),
                               tekst("Mag_Naziv", 70),
                               datum("Zup_Datum"),
                               datum("Zup_Datum_Prijema"),
                               broj("Zup_Vrednost"),
                               broj("Porez"),
                               broj("Nabavna_Vrednost_Sa_PDV"),
                               broj("Vrednost_Rab"),
                               broj("Prodajna_Vrednost"),
                               da("Zup_Proknjizeno"),
                               da("Zup_Storno"),
                               ceo("Zur_Red_Br"),
                               da("Zup_Proknjizeno_Fin"),
                               da("Zur_Proknjizeno_Fin"),
                               da("Zlg_Veleprodaja"),
                               da("Zlg_Prod_Cen"),
                               da("Zup_PDV")});
}

void F_Zak_Lista::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    const auto v = [&](const char* p) { return z.value(QLatin1String(p)); };
    const auto t = [&](const char* p) { return DajTekstPolja(v(p)); };
    // An id that is null, 0 or negative becomes null, so that callers can test it with isNull, as
    // KarticaPartnera does with Pl_ID.
    const auto id = [&](const char* p) { return v(p).toInt() > 0 ? v(p) : QVariant(); };
    // One column serves both kinds of supplier, told apart by a prefix: Pl_Id 7 gives PL: and
    // Pl_Naziv, Pl_Id 0 or null gives FL: and Fl_Naziv. Pl_Id wins if both are set.
    const QString dobavljac =
        v("Pl_Id").toInt() > 0 ? s("PL:") + t("Pl_Naziv") : s("FL:") + t("Fl_Naziv");
    const double porez = DajBrojPolja(v("Porez"));
    // The order is that of NoviSkup. Vrednost_Rab stays null, and the invoice ordinal is null
    // unless Zur_Id is above 0, so a receipt without an invoice does not carry a number.
    u.dodajRed({v("Zup_Id"),
                v("Zlg_Id"),
                id("Mag_Id"),
                id("Pl_Id"),
                id("Fl_Id"),
                v("Zup_Red_Br"),
                t("Zup_Br_Dok"),
                v("Ugo_Br_Dok"),
                dobavljac,
                t("Zlg_Naziv"),
                v("Mag_Naziv"),
                v("Zup_Datum"),
                v("Zup_Datum_Prijema"),
                DajBrojPolja(v("Vrednost")),
                porez,
                DajBrojPolja(v("Zup_Vrednost")) + porez,
                QVariant(),
                DajBrojPolja(v("Prodajna_Vrednost")),
                logickoZak(z, "Zup_Proknjizeno"),
                logickoZak(z, "Zup_Storno"),
                id("Zur_Id").isNull() ? QVariant() : v("Zur_Red_Br"),
                logickoZak(z, "Zup_Proknjizeno_Fin"),
                logickoZak(z, "Zur_Proknjizeno_Fin"),
                logickoZak(z, "Zlg_Veleprodaja"),
                logickoZak(z, "Zlg_Prod_Cen"),
                logickoZak(z, "Zup_PDV")});
}

// Reads one receipt by id with its own clsZak, leaving cls_ alone, and applies neither the
// selection nor its goods type. When the id is not found it returns an unopened set, which jedna
// tests with IsOpen.
RecordSet F_Zak_Lista::ProcitajJedan(int id) {
    clsZak z;
    z.NapuniListu({.zupIds = {id}});
    if (!z.rsLista.IsOpen() || z.rsLista.Eof()) return RecordSet();
    RecordSet red = NoviSkup();
    DodajUSkup(z.rsLista, red);
    red.zavrsiUcitavanje();
    return red;
}

bool F_Zak_Lista::Proknjizi(int id) { return PotvrdiIProknjizi<clsZak>(id); }
bool F_Zak_Lista::Rasknjizi(int id) { return clsZak().Rasknjizi(id); }

// The lines of the current receipt with their derived values, of the selection's goods type.
RecordSet F_Zak_Lista::Stavke() {
    RecordSet rs = RecordSet::napravi({{s("Sup_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {s("Por_ID"), AdoTip::adInteger, 4},
                                       {s("Sup_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 300},
                                       {s("Sup_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sup_Nab_Cen"), AdoTip::adDouble, 8},
                                       {s("Sup_Neto_Cen"), AdoTip::adDouble, 8},
                                       {s("Sup_Rabat"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Sup_Porez"), AdoTip::adDouble, 8},
                                       {s("Sup_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Sup_Prod_Cen"), AdoTip::adDouble, 8},
                                       {s("Sup_Prodajna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Rob_Sifra_Dob"), AdoTip::adVarWChar, 30},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Sup_Odbija_PDV"), AdoTip::adBoolean, 1},
                                       {s("Nab_Cena_Sa_PDV"), AdoTip::adDouble, 8},
                                       {s("Sb_Broj"), AdoTip::adVarWChar, 100}});
    // Without a current receipt the line entry is switched off, the narrow selling columns are
    // used and the result is an empty set that still has all its fields.
    const int id = tekuciId();
    unosStavki(id > 0 && MozeIzmena());
    postaviKoloneStavki(koloneStavkiZak(id > 0 && DajLogickoPolja(vrednost(s("Zlg_Prod_Cen")))));
    const bool pdv = DajLogickoPolja(vrednost(s("Zup_PDV")));
    cls_.rsLista = RecordSet();
    clsSak sak;
    if (id > 0) sak.NapuniListu(id);
    if (sak.rsLista.IsOpen()) {
        // Each field found once for the list, not on every line.
        QHash<const char*, int> mesta;
        const RecordSet& lista = sak.rsLista;
        // The key is the address of the name literal, not its text, which spares hashing the
        // string on each line. The same name at another address would only add a second entry with
        // the same position.
        const auto mesto = [&](const char* p) {
            auto it = mesta.constFind(p);
            if (it == mesta.constEnd()) it = mesta.insert(p, lista.indeksPolja(QLatin1String(p)));
            return *it;
        };
        for (RecordSet l = sak.rsLista.Clone(); !l.Eof(); l.MoveNext()) {
            // A position found in the original set holds for its clone, as both have the same
            // fields. A negative position falls back to the lookup by name.
            const auto v = [&](const char* p) {
                const int i = mesto(p);
                return i < 0 ? l.value(QLatin1String(p)) : l.value(i);
            };
            const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
            const int tr = v("Tr_Id").toInt();
            // With goods type 3 selected, a line of type 5 is left out and a line with a null type
            // stays; with 0 selected no line is left out.
            if (sel.trId > 0 && !v("Tr_Id").isNull() && tr != sel.trId) continue;
            QString naziv = DajTekstPolja(v("Rob_Naziv"));
            const QString stara = DajTekstPolja(v("Rob_Stara_Sifra"));
            // The old code becomes part of the shown text: Name with old code 12 gives Name (12).
            // The name is therefore a display value, and Rob_ID is what identifies the goods.
            if (sesija().blnIRStaraSifra && !stara.isEmpty()) naziv += s(" (") + stara + s(")");
            if (brem()) naziv += s("(") + DajTekstPolja(v("Tr_Oznaka")) + s(")");
            const double stopa = b("Por_Stopa");
            // Values follow the field order above. At a rate of 20 a line value of 1000 gives a
            // tax of 200, a net price of 50 gives 60 with VAT, and 4 pieces at a selling price of
            // 12.5 give 50. Without the receipt's VAT flag the tax is null; Rob_Sifra_Dob is null
            // on each line.
            rs.dodajRed({v("Sup_Id"),
                         v("Rob_Id"),
                         v("Por_Id"),
                         v("Sup_Red_Br"),
                         naziv,
                         b("Sup_Kolicina"),
                         DajTekstPolja(v("Jm_Oznaka")),
                         b("Sup_Nab_Cen"),
                         b("Sup_Neto_Cen"),
                         b("Sup_Rabat"),
                         v("Por_Stopa"),
                         pdv ? QVariant(b("Sup_Vrednost") * stopa / 100) : QVariant(),
                         b("Sup_Vrednost"),
                         b("Sup_Prod_Cen"),
                         b("Sup_Prod_Cen") * b("Sup_Kolicina"),
                         QVariant(),
                         DajTekstPolja(v("Rob_Sifra")),
                         DajLogickoPolja(v("Sup_Odbija_PDV")) ? -1 : 0,
                         ZaokruziNaParno((100 + stopa) * b("Sup_Neto_Cen") / 100, 2),
                         DajTekstPolja(v("Sb_Broj"))});
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// ---- Receipts

void F_Zak_Lista::Dodaj() {
    // Mode 2 with id 0: Prikazi gives back the new receipt's id, or the 0 passed in when nothing
    // was saved. The series comes from the selection, so the receipt joins the one being listed.
    DodajNov(F_Zak_Det::Prikazi(2, 0, sel.inostrana, this));
    // The lines are opened if they are not shown yet, and the focus goes to the add button so that
    // entry can continue with the first line.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
    if (auto* b = findChild<QPushButton*>(s("cmdDodajStavku"))) b->setFocus();
}

void F_Zak_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A posted receipt is refused only under full locking; otherwise the dialog opens and itself
    // limits what can change.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeZak, s("Dokument je proknji`en"));
    F_Zak_Det::Prikazi(1, id, sel.inostrana, this);
    OsveziZaglavlje();
}

void F_Zak_Lista::Vidi() {
    if (tekuciId() > 0) F_Zak_Det::Prikazi(0, tekuciId(), sel.inostrana, this);
}

// A receipt posted to stock is refused whatever the locking setting, unlike in Izmeni. The
// question comes after the refusals, so it is asked only when the delete can go ahead, and the row
// leaves the grid only after cls_.Brisi has succeeded.
void F_Zak_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeZak, s("Dokument je proknji`en"));
    // Under this strTipIR, compared without regard to case, a receipt that still has lines is left
    // as it is and no message appears.
    if (sesija().strTipIR.toUpper() == QLatin1String("NORVO TIM")) {
        clsSak sak;
        sak.NapuniListu(id);
        if (sak.rsLista.IsOpen() && sak.rsLista.RecordCount() > 0) return;
    }
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListeZak, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(kNaslovListeZak, s("Neuspe{no brisanje"));
    UkloniRed();
    // The deleted row was the current one, so the line grid would otherwise go on showing its
    // lines.
    ucitajStavke();
}

// ---- Related screens

void F_Zak_Lista::KarticaPartnera() {
    // Needs a supplier from Pl_ID; for one held in Fl_ID, DodajUSkup leaves Pl_ID null and the
    // command does nothing.
    if (tekuciRed() < 0 || vrednost(s("Pl_ID")).isNull()) return;
    StavkeRegistra::KarticaPartnera(vrednost(s("Pl_ID")).toInt(),
                                    DajTekstPolja(vrednost(s("Pl_Naziv"))));
}

void F_Zak_Lista::SerijskiBrojevi() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi"), {{"strDok", s("PRI")},
                                                     {"lngIdent", vr("Sup_ID").toInt()},
                                                     {"lngRobId", vr("Rob_ID").toInt()},
                                                     {"strRoba", DajTekstPolja(vr("Rob_Naziv"))}});
}

// ---- Prints

// The list's print and export carry no selection lines.
RecordSet F_Zak_Lista::LinijeSelekcije() const { return modStampa::NoviRsLabele(); }

// One receipt: its header lines without ordinal and flags, the note on one line, its lines;
// under "BREM" without prices, rebate, rate, tax and the VAT flag, four decimals.
void F_Zak_Lista::jedna(bool pojedinacno) {
    const int id = tekuciId();
    clsZak z;
    if (id <= 0 || !z.PostaviSvojstva(id)) return;
    QString napomena = z.strNapomena;
    napomena.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    // A separate set for the print: the fields blanked below are blanked in this copy, and the
    // rows of the header grid keep their values.
    RecordSet red = ProcitajJedan(id);
    if (!red.IsOpen()) return;
    for (const char* p : {"Zup_Red_Br", "Zup_Proknjizeno", "Zup_Storno"})
        red.setValue(QLatin1String(p), QVariant());
    red.Update();
    // The lines come from the grid and not from the database, so the line grid must already hold
    // the receipt that tekuciId names; StampajSve loads it before each call.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    const QString naslov = s("Prijemnica br. ") + QString::number(z.lngRedBr);
    if (brem())
        modStampa::NapuniLabeleFiltera(
            red, stavke, grid(), gridStavki(), naslov, QString(),
            s("Sup_Nab_Cen,Sup_Rabat,Por_Stopa,Sup_Porez,Sup_Odbija_PDV"), pojedinacno, napomena,
            s("Primio"), s("Predao"), false, s("Odobrio"), 4, true, s("x"));
    else
        modStampa::NapuniLabeleFiltera(red, stavke, grid(), gridStavki(), naslov, QString(),
                                       QString(), pojedinacno, napomena, s("Nalog izdao"),
                                       s("Potpis dokumenta"), false, s("x"), 2, true, s("x"));
    OsveziZaglavlje();
}

void F_Zak_Lista::StampajPrijemnicu() { jedna(true); }

// Fills z from the current receipt. False when there is none or its data cannot be read, and the
// two prints that use it then stop without a message.
bool F_Zak_Lista::ucitajZaStampu(clsZak& z) {
    const int id = tekuciId();
    return id > 0 && z.PostaviSvojstva(id);
}

void F_Zak_Lista::StampajEvidencioniList() {
    clsZak z;
    if (brojRedova() == 0 || !ucitajZaStampu(z)) return;
    // rsStavke lends the grid's own set to the print, so the lines are loaded again afterwards and
    // the grid does not depend on the state the print left them in.
    stampaZak::EvidencioniList(z, rsStavke());
    ucitajStavke();
}

void F_Zak_Lista::StampajOtkupniList() {
    clsZak z;
    if (brojRedova() == 0 || !ucitajZaStampu(z)) return;
    stampaZak::OtkupniList(z);
    ucitajStavke();
}

// Makes each receipt the current one in turn. jedna reads both tekuciId and the line grid, so
// PostaviRed and ucitajStavke must come before it; without the second, a receipt would print with
// the lines of the one before. Three receipts go through rows 0, 1 and 2, and an empty register
// prints nothing.
void F_Zak_Lista::StampajSve() {
    const int n = brojRedova();
    for (int i = 0; i < n; ++i) {
        PostaviRed(i);
        ucitajStavke();
        jedna(false);
    }
    if (n > 0) Zadnji();
}

// Gives the base the same header columns that the constructor passes, from one function, so the
// two cannot drift apart.
modRs::KoloneGrida F_Zak_Lista::koloneZaglavljaRegistra() { return koloneZaglavljaZak(); }

}  // namespace zorel

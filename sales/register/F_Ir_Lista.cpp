/*
 * Runs a register of outgoing invoices: a header list, the lines of the current invoice, and the
 * commands that post, copy, discount and alter them. Show asks for a selection and has the base
 * class load the list, whose rows come from Lista or Prozor; PrikaziStavke and Stavke then fill
 * the lines. The flag blnListaSpremna gates those two: while it is false the lines are not read
 * again, so reloads and walks over rows lower it first and finish with one PrikaziStavke. Commands
 * take the invoice from the current row through tekuciId or racun, write through zir_, sir_ or
 * IrStavke, and then reread the touched header row.
 */
#include "sales/register/F_Ir_Lista.h"
#include "sales/izlazne/PrikazManjka.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/klasifikacija/F_Porez_Izbor.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/izlazne/F_IR_Sel.h"
#include "sales/izlazne/F_Ir_Det.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/register/ProzorRacuna.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/nivelacije/KoloneNivelacija.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovIrLista = QStringLiteral("Izlazni racun");
// Punctuation such as ~, {, ` and ^ stands for Serbian letters in these texts. Where this code
// sets a widget's text itself, it passes such a text through modFont::ZaPrikaz first.
const QString kRacun = QStringLiteral("Izlazni ra~un");

}  // namespace

// The four line fields whose third value is true (Rob_Naziv, Por_Stopa, Sir_Poklon, Sb_Broj) are
// the four that DugmeCelije has a branch for; a new one needs a branch there, or its click falls
// into the last else and does nothing. The line columns come from IrStavke::Kolone(), the same
// list DugmeCelije uses to turn a column number into a field, so the two must stay one list.
Registar::Opis F_Ir_Lista::OpisRegistra() {
    return {.ime = s("F_Ir_Lista"),
            .naslov = kNaslovIrLista,
            .kolone = forma::koloneDokumenta(dokument::opisi(kZir)),
            .filteri = {s("Pj_Kupca"), s("Kupac"), s("Mag_Naziv"), s("Zlg_Naziv"), s("Zir_Br_Dok")},
            .sume = s("Nabavna_Vrednost,Vrednost_Bez_Poreza,Zir_Vrednost,Zir_Porez,RuC"),
            .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                       s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Prvi"), s("Prethodni"),
                       s("Sledeci"), s("Zadnji")},
            .stavke = true,
            .koloneStavki = IrStavke::Kolone(),
            .udeoZaglavlja = 2.1,
            .celijeStavki = {{s("Sir_Red_Br"), true},
                             {s("Sir_Kolicina"), true},
                             {s("Sir_Cena"), true},
                             {s("Sir_Rabat"), true},
                             {s("Sir_Cena_PDV"), true},
                             {s("Rob_Naziv"), false, true},
                             {s("Por_Stopa"), false, true},
                             {s("Sir_Poklon"), false, true},
                             {s("Sb_Broj"), false, true}}};
}

F_Ir_Lista::F_Ir_Lista(QWidget* parent) : F_Ir_Lista(OpisRegistra(), true, parent) {}

// With meniji false the menus are not built here. Such a caller has to set mnuRasknjizi and
// mnuRasknjFin itself before Show, which uses both pointers; meniFinansijskog fills the second of
// them on a menu it is given.
F_Ir_Lista::F_Ir_Lista(Opis opis, bool meniji, QWidget* parent)
    : Registar(std::move(opis), parent) {
    // The tooltips name F1-F4 as stored; the keys are F5-F8.
    Saveti saveti = sacuvaniSaveti(s("Novi dokument"));
    saveti.push_back({s("Sum"), s("Sum")});
    postaviSavete(std::move(saveti));
    // The lookup by name lets a description without this button work too: nothing is connected
    // then. The same holds for "Selekcija" below.
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this,
                [this] { radnja("PrikaziSakrijStavke", [this] { PrikaziSakrijStavke(); }); });
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { radnja("Selektuj", [this] { Selektuj(); }); });

    // The description passed in has to produce a frame of this name, because the line buttons are
    // built inside it.
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    frm->hide();
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj");
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i");
    postaviKomandeStavki({{}, [this] { DodajNovuStavku(); }, {cmdDodajStavku, cmdBrisiStavku}});
    cmdBrisiStavku->setText(modFont::ZaPrikaz(cmdBrisiStavku->text()));
    connect(cmdDodajStavku, &QPushButton::clicked, this,
            [this] { radnja("cmdDodajStavku_Click", [this] { DodajNovuStavku(); }); });
    connect(cmdBrisiStavku, &QPushButton::clicked, this,
            [this] { radnja("cmdBrisiStavku_Click", [this] { BrisiStavku(); }); });
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    // No invoice is current yet, so the lines start closed for typing; Stavke opens them once an
    // unposted invoice is read.
    postaviUnos(false);

    frmDevize_ = new QFrame(this);
    frmDevize_->setObjectName(s("frmDevize"));
    auto* l = new QHBoxLayout(frmDevize_);
    l->setContentsMargins(4, 0, 4, 0);
    optDevize = new QRadioButton(s("Devize"), frmDevize_);
    optDevize->setObjectName(s("optDevize"));
    optDinari = new QRadioButton(s("Dinari"), frmDevize_);
    optDinari->setObjectName(s("optDinari"));
    // Dinars are the starting choice, so devize() is false and amounts load in dinars until the
    // user, or Show for a foreign selection, switches over.
    optDinari->setChecked(true);
    l->addWidget(optDevize);
    l->addWidget(optDinari);
    // The connection is to clicked, which Qt emits for the user's click but not for setChecked.
    // Code that sets the button itself must therefore call devizePromenjene afterwards, as Show
    // does.
    connect(optDevize, &QRadioButton::clicked, this,
            [this] { radnja("optDevize_Click", [this] { devizePromenjene(); }); });
    connect(optDinari, &QRadioButton::clicked, this,
            [this] { radnja("optDinari_Click", [this] { devizePromenjene(); }); });
    // Stays hidden until prikaziSeriju finds a foreign selection, as the domestic register has no
    // currency choice.
    frmDevize_->hide();
    if (meniji) napraviMenije();
}

F_Ir_Lista::~F_Ir_Lista() = default;

// Runs a command through RadnjaKorisnika under the register's name and the command's own.
// ProknjiziSve also nests it around each invoice, and that is what lets its loop go on after one
// posting fails.
void F_Ir_Lista::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, s(ime), f);
}

// Kept apart from napraviMenije so that a form built without the standard menus can put the ledger
// commands on a menu of its own.
void F_Ir_Lista::meniFinansijskog(QMenu* knj) {
    stavkaMenija(knj, "mnuKnjizenjeFin", "Knjizenje u finansijsko",
                 komanda("KnjizenjeUFinansijsko", &F_Ir_Lista::KnjizenjeUFinansijsko));
    mnuRasknjFin = stavkaMenija(
        knj, "mnuRasknjFin", "Rasknjizavanje iz finansijskog",
        komanda("RasknjizavanjeIzFinansijskog", &F_Ir_Lista::RasknjizavanjeIzFinansijskog));
    stavkaMenija(knj, "mnuStorno", "Storniranje", komanda("Storniranje", &F_Ir_Lista::Storniranje));
    QAction* crta = knj->addSeparator();
    crta->setObjectName(s("mnuNasilnaCrta"));
    // The separator goes into nasilne_ with the two forced commands, so that Show hides the three
    // together and no stray line is left at the end of the menu.
    nasilne_ << crta;
    nasilne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                             komanda("NasilnoKnjizenje", &F_Ir_Lista::NasilnoKnjizenje));
    nasilne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                             komanda("NasilnoRasknjizavanje", &F_Ir_Lista::NasilnoRasknjizavanje));
}

void F_Ir_Lista::napraviMenije() {
    // The print drop-down; its layouts are the print commands' own.
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista izlaznih racuna",
                 [this] { radnja("StampajListuRacuna", [this] { StampajListuRacuna(); }); });
    stavkaMenija(stampa, "tlbEvidencija", "2. Evidencija",
                 [this] { radnja("StampajEvidenciju", [this] { StampajEvidenciju(); }); });
    stampa->addSeparator();
    stavkaMenija(stampa, "tlbPDV", "2. PDV racun",
                 [this] { radnja("StampajRacun", [this] { StampajRacun(true); }); });
    stavkaMenija(stampa, "tlbDevizni", "3. Devizni racun",
                 [this] { radnja("StampajDevizniRacun", [this] { StampajDevizniRacun(); }); });
    stampa->addSeparator();
    stavkaMenija(stampa, "tlnNalogMagacinu", "4. Nalog magacinu za isporuku",
                 [this] { radnja("StampajNalogMagacinu", [this] { StampajNalogMagacinu(); }); });

    // Turns a command name and a member function into a handler that runs through radnja. The
    // handler keeps ime as a bare pointer and is called long after this method has ended, so pass
    // string literals.
    const auto komanda = [this](const char* ime, void (F_Ir_Lista::*m)()) {
        return [this, ime, m] { radnja(ime, [this, m] { (this->*m)(); }); };
    };
    QMenu* racun = meniNaTraci("mnuRacun", "Racun..");
    stavkaMenija(racun, "mnuNova", "Novi dokument", "Dodaj");
    stavkaMenija(racun, "mnuIzmena", "Izmeni", "Izmeni");
    stavkaMenija(racun, "mnuBrisi", "Brisi", "Brisi");
    stavkaMenija(racun, "mnuVidi", "Vidi");
    stavkaMenija(racun, "mnuDodajStavku", "Dodaj stavku");
    stavkaMenija(racun, "mnuBrisiStavku", "Brisi stavku");
    stavkaMenija(racun, "mnuKopiranje", "Kopiranje", komanda("Kopiranje", &F_Ir_Lista::Kopiranje));
    QMenu* uvoz = racun->addMenu(s("Uvoz podataka"));
    // An entry that opens a submenu is a QAction of its own, separate from the QMenu, so the name
    // is set on menuAction().
    uvoz->menuAction()->setObjectName(s("mnuUvoz"));
    stavkaMenija(uvoz, "mnudbf", "Iz .dbf", komanda("UvozDbf", &F_Ir_Lista::UvozDbf));
    QMenu* izvoz = racun->addMenu(s("Izvoz podataka"));
    // The right is set per submenu because it differs from command to command inside one menu:
    // exports are marked Slobodno, while the print submenu below is marked Stampa.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuIzvozAccess", "U Access",
                 komanda("IzvozAccess", &F_Ir_Lista::IzvozAccess));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista", komanda("ExcelLista", &F_Ir_Lista::ExcelLista));
    stavkaMenija(excel, "mnuExcelJedan", "Pojedinacno",
                 komanda("ExcelJedan", &F_Ir_Lista::ExcelJedan));
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = racun->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista izlaznih racuna",
                 komanda("StampajListuRacuna", &F_Ir_Lista::StampajListuRacuna));
    stavkaMenija(st, "mnuJedan", "Pojedinacna stampa",
                 komanda("StampajPojedinacno", &F_Ir_Lista::StampajPojedinacno));
    stavkaMenija(st, "mnuStampaSvih", "Stampa SVIH racuna",
                 komanda("StampaSvihRacuna", &F_Ir_Lista::StampaSvihRacuna));
    stavkaMenija(racun, "mnuIzlaz1", "Izlaz");

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u robno",
                 komanda("ProknjiziRacun", &F_Ir_Lista::ProknjiziRacun));
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi SVE u robno",
                 komanda("ProknjiziSve", &F_Ir_Lista::ProknjiziSve));
    // Kept in a member because Show disables it under one-way posting and RasknjiziRacun tests its
    // state again.
    mnuRasknjizi = stavkaMenija(knj, "mnuRasknjizi", "Rasknjizavanje iz robnog",
                                komanda("RasknjiziRacun", &F_Ir_Lista::RasknjiziRacun));
    meniFinansijskog(knj);

    QMenu* veza = meniNaTraci("mnuVeza", "..Povezani dokumenti..");
    stavkaMenija(veza, "mnuOtpremnice", "Otpremnice po racunu",
                 komanda("Otpremnice", &F_Ir_Lista::Otpremnice));
    stavkaMenija(veza, "mnuSerBr", "Serijski brojevi",
                 komanda("SerijskiBrojevi", &F_Ir_Lista::SerijskiBrojevi));
    stavkaMenija(veza, "mnuAvansniRacuni", "Avansni racuni",
                 komanda("AvansniRacuni", &F_Ir_Lista::AvansniRacuni));

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuKopiranjeOdjave", "Kopiranje stavki sa odjave");
    stavkaMenija(alati, "mnuFormIntPri", "Formiranje interne prijemnice");
    stavkaMenija(alati, "mnuFormiranjePrihoda", "Formiranje prihoda",
                 komanda("FormiranjePrihoda", &F_Ir_Lista::FormiranjePrihoda));
    stavkaMenija(alati, "mnuRabati", "Povecanje/smanjenje rabata",
                 komanda("PromenaRabata", &F_Ir_Lista::PromenaRabata));
    stavkaMenija(alati, "mnuPredefinisaniRabati", "Ubacivanje predefinisanih rabata po robi",
                 komanda("PredefinisaniRabati", &F_Ir_Lista::PredefinisaniRabati));
    stavkaMenija(alati, "mnuPredefinisaniRabatiPoKupcu",
                 "Ubacivanje predefinisanih rabata po kupcu",
                 komanda("PredefinisaniRabatiPoKupcu", &F_Ir_Lista::PredefinisaniRabatiPoKupcu));
    stavkaMenija(alati, "mnuPredajnica", "Pravljenje predajnice na osnovu racuna",
                 komanda("Predajnica", &F_Ir_Lista::Predajnica));
    stavkaMenija(alati, "mnuPravljenjeOtpremnice", "Pravljenje komisione otpremnice",
                 komanda("PravljenjeOtpremnice", &F_Ir_Lista::PravljenjeOtpremnice));
    stavkaMenija(alati, "mnuFakturisanjePoOtpremnicama", "Fakturisanje po otpremnicama",
                 komanda("FakturisanjePoOtpremnicama", &F_Ir_Lista::FakturisanjePoOtpremnicama));
    stavkaMenija(
        alati, "mnuFakturisanjeMesecnimDuznicima", "Fakturisanje mesecnim duznicima",
        komanda("FakturisanjeMesecnimDuznicima", &F_Ir_Lista::FakturisanjeMesecnimDuznicima));
    stavkaMenija(alati, "mnuKopiranjeZaDrugogKomitenta", "Kopiranje za drugog komitenta",
                 komanda("KopiranjeZaDrugogKomitenta", &F_Ir_Lista::KopiranjeZaDrugogKomitenta));
    stavkaMenija(alati, "mnuSloziStavkePoAbecedi", "Slozi stavke po abecedi",
                 komanda("SloziStavkePoAbecedi", &F_Ir_Lista::SloziStavkePoAbecedi));

    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera",
                 komanda("KarticaPartnera", &F_Ir_Lista::KarticaPartnera));
    stavkaMenija(izv, "mnuIOS", "IOS kupca", komanda("IOSKupca", &F_Ir_Lista::IOSKupca));
    stavkaMenija(izv, "mnuKarRob", "Kartica robe",
                 komanda("KarticaRobe", &F_Ir_Lista::KarticaRobe));
    stavkaMenija(izv, "mnuKupacDetaljno", "Detaljni podaci o kupcu",
                 komanda("KupacDetaljno", &F_Ir_Lista::KupacDetaljno));
    stavkaMenija(izv, "mnuStrukturaPrihoda", "Struktura prihoda",
                 komanda("StrukturaPrihoda", &F_Ir_Lista::StrukturaPrihoda));
    stavkaMenija(izv, "mnuNivelacija", "Nivelacija",
                 komanda("Nivelacija", &F_Ir_Lista::Nivelacija));
    stavkaMenija(izv, "mnuKalkulacija", "Kalkulacija",
                 komanda("Kalkulacija", &F_Ir_Lista::Kalkulacija));

    QMenu* postavka = meniNaTraci("mnuPostavka", "..Postavka..", PravoKomande::Slobodno);
    stavkaMenija(postavka, "mnuKoloneZaglavlja", "Kolone zaglavlja", "KoloneZaglavlja");
    stavkaMenija(postavka, "mnuKoloneStavki", "Kolone stavki", "KoloneStavki");
    izlazNaTraci();
}

// ---- State

bool F_Ir_Lista::inostrani() const {
    // selekcija() has no const form, hence the cast; nothing is changed here.
    return const_cast<F_Ir_Lista*>(this)->selekcija().blnInostrani;
}
void F_Ir_Lista::postaviInostrani(bool da) { selekcija().blnInostrani = da; }
// The selection is held by IrLista, not by this window. The reference means that izaberi and
// postaviInostrani change the remembered selection itself, which Lista, Prozor, PrikaziZbirove and
// StrukturaPrihoda then read.
SelekcijaRacuna& F_Ir_Lista::selekcija() { return IrLista::zapamcena(); }
void F_Ir_Lista::pocetnaSelekcija() { IrLista::PostaviPodrazumevanuSelekciju(selekcija()); }

int F_Ir_Lista::tekuciId() const {
    // Gives 0 when no row is current. Stavke reads no lines for 0, and idiNaRacun does not take 0
    // for a match with the current row.
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zir_ID"))));
}

RecordSet& F_Ir_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

bool F_Ir_Lista::stavkeOtvorene() const { return unosStavkiOtvoren(); }

bool F_Ir_Lista::devize() const { return optDevize->isChecked(); }

bool F_Ir_Lista::RacunJeProknjizen() const {
    // No current row counts as posted, so the lines stay closed and adding or deleting a line is
    // refused without a separate test.
    if (tekuciRed() < 0) return true;
    // Either posting is enough to lock the lines. An invoice taken out of stock but still in the
    // ledger, with flags false and true, gives true and stays locked.
    return DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))) ||
           DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin")));
}

void F_Ir_Lista::postaviUnos(bool otvoreno) { unosStavki(otvoreno); }

// ---- Opening and closing

void F_Ir_Lista::Show() {
    // A window already on screen is just brought up by the base class: its selection, list and
    // current row stay, and no dialog opens.
    if (isVisible()) return Registar::Show();
    blnListaSpremna = false;
    pocetnaSelekcija();
    SelekcijaRacuna& sel = selekcija();
    // The forced posting commands are shown in service mode alone. Both methods test the mode
    // again, so hiding the entries is not their only guard.
    for (QAction* a : nasilne_) a->setVisible(sesija().blnServisniRezim);
    // Under one-way posting a posted document may not be taken back, neither from stock nor from
    // the ledger.
    mnuRasknjizi->setEnabled(!sesija().blnJednosmernoKnjizenje);
    mnuRasknjFin->setEnabled(!sesija().blnJednosmernoKnjizenje);
    sesija().blnOdustao = false;
    // A caller that sets lngZirId or lngZiporId before Show opens the register on those invoices,
    // without the selection dialog and with the lines shown.
    const bool jedan = lngZirId >= 1 || lngZiporId >= 1;
    // A selection cancelled at opening closes the register unseen.
    if (!jedan && !izaberi()) return void(close());
    // Runs while the gate is still down, so rows becoming current during the load do not read
    // their lines one after another.
    Registar::Show();
    // Set after the base class has shown the window, so that this title is the one that stays.
    setWindowTitle(QLatin1Char(' ') + opis().naslov);
    blnListaSpremna = true;
    if (jedan && !StavkeRegistra::prikazane(this)) PrikaziSakrijStavke();
    // sel is a reference, so it already holds what the user chose in izaberi. The list was loaded
    // in dinars; a foreign selection therefore switches to currency and reloads by an explicit
    // call, as setChecked emits no click.
    if (sel.blnInostrani && !optDevize->isChecked()) {
        optDevize->setChecked(true);
        devizePromenjene();
    }
    PrikaziStavke();
}

void F_Ir_Lista::closeEvent(QCloseEvent* e) {
    // Lowered before the base class closes, so a row change on the way out reads no lines.
    blnListaSpremna = false;
    // Cleared so that the next Show asks for a selection again instead of reopening the same
    // invoice.
    lngZirId = 0;
    lngZiporId = 0;
    strZiporBrDok.clear();
    Registar::closeEvent(e);
}

// ---- The list

bool F_Ir_Lista::izaberi() {
    // The dialog works on copies of the remembered values. They are written back after a
    // confirmation, so a cancel leaves the selection as it was and reports itself through
    // blnOdustao. Inside this method s is the selection and hides the string helper s().
    SelekcijaRacuna& s = selekcija();
    F_IR_Sel d(this);
    d.dtOd = s.dtOd;
    d.dtDo = s.dtDo;
    d.lngPlId = s.lngPlId;
    d.strPL = s.strPL;
    d.lngFlIdAkv = s.lngFlIdAkv;
    d.strFl = s.strFl;
    d.lngZlgId = s.lngZlgId;
    d.strZlg = s.strZlg;
    d.lngNplId = s.lngNplId;
    d.strNpl = s.strNpl;
    d.lngUgoId = s.lngUgoId;
    d.strUgo = s.strUgo;
    d.lngPjKomitentaId = s.lngPjKomitentaId;
    d.strPjKomitentaNaziv = s.strPjKomitentaNaziv;
    d.bytPorez = s.bytPorez;
    d.bytProknjizeno = s.bytProknjizeno;
    d.bytKomisionaRoba = s.bytKomisionaRoba;
    d.bytPokloni = s.bytPokloni;
    d.blnInostrani = s.blnInostrani;
    d.blnPrikazatiAdrese = s.blnPrikazatiAdrese;
    d.lngRbrOd = s.lngRbrOd;
    d.lngRbrDo = s.lngRbrDo;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) {
        sesija().blnOdustao = true;
        return false;
    }
    s.dtOd = d.dtOd;
    s.dtDo = d.dtDo;
    s.lngPlId = d.lngPlId;
    s.lngFlIdAkv = d.lngFlIdAkv;
    s.strFl = d.strFl;
    s.lngUgoId = d.lngUgoId;
    s.strUgo = d.strUgo;
    s.lngPjKomitentaId = d.lngPjKomitentaId;
    s.strPjKomitentaNaziv = d.strPjKomitentaNaziv;
    s.lngZlgId = d.lngZlgId;
    s.lngNplId = d.lngNplId;
    s.bytPorez = d.bytPorez;
    s.bytProknjizeno = d.bytProknjizeno;
    s.bytKomisionaRoba = d.bytKomisionaRoba;
    s.bytPokloni = d.bytPokloni;
    s.blnInostrani = d.blnInostrani;
    s.blnPrikazatiAdrese = d.blnPrikazatiAdrese;
    s.lngRbrOd = d.lngRbrOd;
    s.lngRbrDo = d.lngRbrDo;
    // A new selection ends the view of one invoice. With the id left in place, Lista would go on
    // reading that invoice and ignore the dates just chosen.
    lngZirId = 0;
    return true;
}

void F_Ir_Lista::Selektuj() {
    // A cancelled dialog leaves the shown list alone, with its current row and lines.
    if (izaberi()) OsveziListu();
}

// The query narrows by dates or the one invoice only; the rest of the selection is the row test.
RecordSet F_Ir_Lista::Lista() {
    // Loads in two steps: zir_ reads invoices from the database by id or dates, then
    // IrLista::NapuniListu tests them against the rest of the selection and works out the amounts
    // for the chosen currency. An id wins over dates: with lngZirId 57 the query asks for 57 and
    // the dates are not applied to it. Under bezUslova_ neither is used.
    const SelekcijaRacuna& sel = selekcija();
    UslovZir u;
    if (!bezUslova_) {
        if (lngZirId >= 1) {
            u.zirId = lngZirId;
        } else {
            // An invalid date leaves that end of the range open.
            if (sel.dtOd.isValid()) u.od = sel.dtOd;
            if (sel.dtDo.isValid()) u.doDatuma = sel.dtDo;
        }
    }
    // zir_ is reused from load to load, so it starts from an empty set and no earlier rows are
    // left in it.
    zir_.rsLista = RecordSet();
    zir_.NapuniListu(u);
    RecordSet lista = IrLista::NapuniListu(zir_.rsLista, sel, lngZirId, lngZiporId, devize());
    prikaziSeriju();
    return lista;
}

void F_Ir_Lista::prikaziSeriju() {
    // Called from both Lista and Prozor, so the caption and the currency choice match the
    // selection whichever way the rows were read. A form without the label is accepted.
    const bool ino = selekcija().blnInostrani;
    if (auto* p = findChild<QLabel*>(s("Panel2")))
        p->setText(modFont::ZaPrikaz(ino ? s("INOSTRANI RA^UNI") : s("DOMA]I RA^UNI")));
    frmDevize_->setVisible(ino);
}

// The same rows as Lista() in its order, read by the database a window at a time; the list
// read again from every date (after an add hid every row) is read whole.
std::shared_ptr<ProzorRedova> F_Ir_Lista::Prozor() {
    if (bezUslova_) return nullptr;
    // These four inputs decide which rows are shown and in which currency. PrikaziZbirove builds
    // the same query for its totals, so a new condition has to go into both, or the sums will not
    // match the rows.
    IrLista::UpitRegistra u{selekcija(), lngZirId, lngZiporId, devize()};
    auto p = std::make_shared<ProzorRedova>(IrLista::Prozor(u));
    prikaziSeriju();
    return p;
}

// The usual reload: with the gate down, the row changes that Ucitaj causes read no lines, and the
// one PrikaziStavke at the end reads them for the row finally current.
void F_Ir_Lista::OsveziListu() {
    blnListaSpremna = false;
    Ucitaj();
    blnListaSpremna = true;
    PrikaziStavke();
}

// The lines show the invoice's currency only in the foreign register with "Devize" chosen.
double F_Ir_Lista::kursStavki() const {
    // A rate of 1 leaves the amounts as stored. racun() hands the same rate to the cell edits, so
    // a typed amount is taken in the currency in which it is shown.
    if (!inostrani() || !devize() || tekuciRed() < 0) return 1;
    return IrLista::Kurs(vrednost(s("Zir_Kurs")));
}

RecordSet F_Ir_Lista::Stavke() {
    // While the list is being loaded or walked, the set already in the grid is given back, so no
    // query is spent on a passing row.
    if (!blnListaSpremna) return rsStavke();
    const int id = tekuciId();
    sir_.rsLista = RecordSet();
    // Without a current invoice the set stays empty, and the next step closes the lines, because
    // RacunJeProknjizen is true when there is no row.
    if (id > 0) sir_.NapuniListu(id);
    postaviUnos(!RacunJeProknjizen());
    return IrLista::NapuniStavke(sir_.rsLista, kursStavki());
}

void F_Ir_Lista::PrikaziStavke() {
    // Callers may ask at any time; with the gate down the request is dropped, so whoever lowered
    // the gate has to ask again after raising it.
    if (!blnListaSpremna) return;
    if (tekuciRed() < 0) postaviUnos(false);
    OsveziStavke();
}

void F_Ir_Lista::JavniPozic() { PrikaziStavke(); }

void F_Ir_Lista::PrikaziSakrijStavke() {
    // Switches the lines between shown and hidden, then raises the gate, so that the lines just
    // uncovered are those of the current invoice.
    StavkeRegistra::prebaci(this);
    blnListaSpremna = true;
    PrikaziStavke();
}

// Searches the shown rows one by one for the id and makes the first match current. When the
// invoice is not among them, for example after a reload with another selection, the last row
// becomes current.
void F_Ir_Lista::idiNaRacun(int zirId) {
    if (tekuciId() == zirId && zirId > 0) return;
    const int k = model()->recordSet().indeksPolja(s("Zir_ID"));
    for (int r = 0; r < brojRedova(); ++r)
        if (int(DajBrojPolja(lista::Vrednost(grid(), r, k))) == zirId) return PostaviRed(r);
    Zadnji();
}

void F_Ir_Lista::devizePromenjene() {
    // With nothing loaded there is nothing to convert; the next load reads devize() itself.
    if (!rsZ().IsOpen() || brojRedova() == 0) return;
    // Amounts are worked out while loading, so a change of currency needs a full reload. The id is
    // noted first because the reload does not keep the position, and the gate stays down until the
    // same invoice is current again.
    const int id = tekuciId();
    blnListaSpremna = false;
    Ucitaj();
    idiNaRacun(id);
    blnListaSpremna = true;
    PrikaziStavke();
}

void F_Ir_Lista::DodajRed(int zirId) {
    // Dialogs and copying give 0 or less when no invoice was made.
    if (zirId < 1) return;
    // An invoice that cannot be read (gone meanwhile) leaves the list as it is.
    if (!zir_.PostaviSvojstva(zirId)) return;
    // The gate is put back as it was found, not simply raised, so that a caller that is holding it
    // down keeps it down.
    const bool spremna = blnListaSpremna;
    blnListaSpremna = false;
    // The row is built from what PostaviSvojstva has just put into zir_, so the two calls belong
    // together. The last argument is true for a row being added; OsveziTekuciRed passes false.
    Registar::DodajRed(IrLista::RedIzRacuna(zir_, devize(), true));
    if (brojRedova() == 0) {
        // Every row hidden: the list again from every date, the selection row by row.
        bezUslova_ = true;
        // bezUslova_ must be up for this one load alone: it makes Lista drop the dates and Prozor
        // give no window. Left up, it would make later reloads read every date too.
        Ucitaj();
        bezUslova_ = false;
    }
    blnListaSpremna = spremna;
}

void F_Ir_Lista::OsveziTekuciRed(int zirId) {
    // Reads the invoice afresh and rewrites its row in the list without reloading. It leaves zir_
    // holding this invoice. If the invoice cannot be read, the row stays as it is.
    if (!zir_.PostaviSvojstva(zirId)) return;
    // The earlier state matters during ProknjiziSve, which calls ProknjiziRacun and so comes here
    // with the gate down. Raising it here would make the rest of that walk read the lines of each
    // row it passes.
    const bool spremna = blnListaSpremna;
    blnListaSpremna = false;
    OsveziRed(IrLista::RedIzRacuna(zir_, devize(), false));
    // A row that now shows the invoice posted never leaves its lines open for typing.
    if (RacunJeProknjizen()) postaviUnos(false);
    blnListaSpremna = spremna;
}

void F_Ir_Lista::PrikaziZbirove() {
    if (brojRedova() == 0) return;
    // Amounts in several currencies cannot be added together, but dinars can; totals are split
    // just when the foreign register shows currency.
    const bool poValuti = inostrani() && devize();
    if (uProzoru()) {
        // The database sums the rows shown, each currency apart under "Devize".
        IrLista::UpitRegistra u{selekcija(), lngZirId, lngZiporId, devize()};
        // The fields of the grid's columns are passed along, so the totals are prepared for the
        // columns the grid has.
        QStringList polja;
        for (const modRs::KolonaGrida& k : modRs::Kolone(grid())) polja << k.polje;
        return modRs::PrikaziZbir(IrLista::ZbirZaPrikaz(IrLista::Zbirovi(u), polja, opis().sume),
                                  false, RecordSet());
    }
    // Here the sums are taken from the rows in the grid. The current invoice is noted and found
    // again afterwards, with the gate down in between, so the user ends on the same row with its
    // lines read once.
    const int id = tekuciId();
    blnListaSpremna = false;
    // Under "Devize" each currency has its own totals.
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), opis().sume, false, RecordSet(),
                       poValuti ? s("Val_Oznaka") : QString());
    blnListaSpremna = true;
    idiNaRacun(id);
    PrikaziStavke();
}

// ---- New, change, view, delete

void F_Ir_Lista::NoviRacun() {
    F_Ir_Det d(this);
    d.blnInostrani = selekcija().blnInostrani;
    // EditMod is 2 for a new invoice, 1 for a change and 0 for viewing. Zir_Id goes both ways: 0
    // goes in, and a value above 0 comes back once an invoice has been saved.
    d.EditMod = 2;
    d.Zir_Id = 0;
    Modalno::PrikaziModalno(&d);
    if (d.Zir_Id > 0) {
        DodajRed(d.Zir_Id);
        // Still no row after DodajRed, with a filter on, means that the filter is hiding the new
        // invoice. It is taken off so that the user sees what was just entered.
        if (brojRedova() == 0 && filterPrikazan()) {
            PrikaziFilter(false);
            Zadnji();
        }
        PrikaziStavke();
    }
    // Runs after a cancelled dialog too, so this command leaves the lines in view either way.
    if (!StavkeRegistra::prikazane(this)) PrikaziSakrijStavke();
}

void F_Ir_Lista::IzmeniRacun() {
    if (brojRedova() == 0) return;
    // Without full locking a posted invoice can still be opened for a change, although its lines
    // are closed. BrisiRacun is stricter and refuses a posted invoice under either setting.
    if (sesija().blnPotpunoZakljucavanje && RacunJeProknjizen())
        return modOpsti::PrikaziGresku(kNaslovIrLista, s("Dokument je proknji`en"));
    F_Ir_Det d(this);
    d.blnInostrani = selekcija().blnInostrani;
    d.EditMod = 1;
    d.Zir_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
    // Closed without saving, the dialog gives 0: the row is read again as stored.
    OsveziTekuciRed(d.Zir_Id > 0 ? d.Zir_Id : tekuciId());
}

void F_Ir_Lista::VidiRacun() {
    if (brojRedova() == 0) return;
    F_Ir_Det d(this);
    d.EditMod = 0;
    // The dialog's result is not read back and the row is not refreshed, as viewing is not meant
    // to change the invoice.
    d.Zir_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
}

void F_Ir_Lista::BrisiRacun() {
    if (brojRedova() == 0) return;
    if (RacunJeProknjizen())
        return modOpsti::PrikaziGresku(kNaslovIrLista, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kRacun, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    // Counts the lines in the grid, without a new query. Under the settings tested below, the user
    // has to delete the lines one by one first; otherwise the invoice goes to zir_.Brisi with its
    // lines still there.
    const bool imaStavki = rsStavke().IsOpen() && rsStavke().RecordCount() > 0;
    if (imaStavki &&
        (sesija().blnSerijskiBrojevi || sesija().strTipIR == QLatin1String("NORVO TIM") ||
         sesija().strVrstaDelatnosti == QLatin1String("FARM")))
        return modOpsti::PrikaziGresku(kNaslovIrLista,
                                       s("Dokument ima stavke. Obri{ite prvo stavke."));
    if (!zir_.Brisi(tekuciId())) return modOpsti::PrikaziGresku(kRacun, s("Neuspe{no brisanje"));
    // The row is taken out after the database delete has succeeded, so a failed delete leaves it
    // in the list.
    UkloniRed();
    PrikaziStavke();
}

// ---- Stock

void F_Ir_Lista::ProknjiziRacun() {
    // Two refusals come before the posting: an invoice linked to delivery notes (Otp above 0), and
    // one already posted to stock. Being posted to the ledger does not stop it.
    if (brojRedova() == 0) return;
    if (DajBrojPolja(vrednost(s("Otp"))) > 0)
        return void(modOpsti::PrikaziPoruku(
            2, 2, s("Otpremnice"),
            s("Ra~un je povezan s otpremnicama i ne mo`e se proknji`avati !")));
    if (DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kRacun, s("Ra~un je ve} proknji`en")));
    const int id = tekuciId();
    // False means that the invoice was not posted, so the row and the state of the lines stay as
    // they were.
    if (!ProknjiziUzPrikazManjka(zir_, id)) return;
    OsveziTekuciRed(id);
    postaviUnos(false);
    grid()->setFocus();
}

// From the current row to the last shown one; a failure on one invoice is reported and the
// walk goes on.
void F_Ir_Lista::ProknjiziSve() {
    if (brojRedova() == 0) return;
    // Each PostaviRed below would otherwise read that invoice's lines.
    blnListaSpremna = false;
    bool doKraja = true;
    // With no current row the walk starts at the first one, as max(-1, 0) is 0. With ten rows and
    // row 3 current it covers 3 to 9, so the rows above the current one are not offered.
    for (int r = std::max(tekuciRed(), 0); r < brojRedova(); ++r) {
        PostaviRed(r);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, kRacun,
            s("@elite li proknji`iti ra~un br. ") + DajTekstPolja(vrednost(s("Zir_Red_Br"))));
        // Cancel ends the walk and leaves this invoice current; No passes over it and goes on to
        // the next.
        if (odgovor == modOpsti::IzlazOdustajem) {
            doKraja = false;
            break;
        }
        // ProknjiziRacun works on the current row, which PostaviRed has just set, and makes its
        // own tests, so an invoice already posted is refused there.
        if (odgovor == modOpsti::IzlazDa) radnja("ProknjiziRacun", [this] { ProknjiziRacun(); });
    }
    if (doKraja) Zadnji();
    blnListaSpremna = true;
    PrikaziStavke();
}

void F_Ir_Lista::RasknjiziRacun() {
    // The menu state is tested as well, so one-way posting holds even when the method is reached
    // other than by its menu entry.
    if (brojRedova() == 0 || !mnuRasknjizi->isEnabled()) return;
    if (!DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kRacun, s("Izlazni ra~un nije proknji`en!")));
    const int id = tekuciId();
    // When it was not taken out of stock, neither the row nor the lines change.
    if (!zir_.Rasknjizi(id)) return;
    OsveziTekuciRed(id);
    // Still posted to the ledger: its lines stay closed.
    postaviUnos(!RacunJeProknjizen());
    grid()->setFocus();
}

void F_Ir_Lista::NasilnoKnjizenje() {
    // Forced posting skips the tests ProknjiziRacun makes for linked delivery notes and an
    // existing posting. It names the table, the flag and the key to modLager, then works out the
    // revenue again and rereads the row and the lines.
    if (brojRedova() == 0 || !sesija().blnServisniRezim) return;
    const int id = tekuciId();
    modLager::NasilnoProknjizi(kRacun, s("Zi_Rac"), s("Zir_Proknjizeno"), s("Zir_Id"), id);
    zir_.IzracunajPrihode(id);
    OsveziTekuciRed(id);
    PrikaziStavke();
}

void F_Ir_Lista::NasilnoRasknjizavanje() {
    if (brojRedova() == 0 || !sesija().blnServisniRezim) return;
    const int id = tekuciId();
    modLager::NasilnoRasknjizi(kRacun, s("Zi_Rac"), s("Zir_Proknjizeno"), s("Zir_Id"), id);
    OsveziTekuciRed(id);
    PrikaziStavke();
}

// ---- Ledger and revenue

void F_Ir_Lista::KnjizenjeUFinansijsko() {
    if (brojRedova() == 0) return;
    if (DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kRacun, s("Dokument je ve} proknji`en")));
    const int id = tekuciId();
    // A voucher that would post nothing is refused before anything is written.
    if (!KnjizneVrednosti::imaIznos(s("IR"), id))
        return void(modOpsti::PrikaziPoruku(2, 2, kRacun, s("Dokument nema iznosa za knji`enje.")));
    clsDokument d;
    d.Proknjizi_U_Finansijsko(s("IR"), id, DajTekstPolja(vrednost(s("Zir_Br_Dok"))), s("Zir_Id"),
                              s("Zir_Proknjizeno_Fin"), DajDatumPolja(vrednost(s("Zir_Datum"))), 0,
                              true, QString(), QDateTime(), QString());
    // The posting object may leave a decision open; it is settled before the row is reread, so
    // that the row shows the final state of the flag.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    OsveziTekuciRed(id);
    // The reread flag decides, not the attempt: if nothing was posted and the invoice is not in
    // stock either, the lines stay open.
    postaviUnos(!RacunJeProknjizen());
    // Also when the engine found no scheme.
    zir_.IzracunajPrihode(id);
}

void F_Ir_Lista::RasknjizavanjeIzFinansijskog() {
    if (brojRedova() == 0 || !mnuRasknjFin->isEnabled()) return;
    if (!DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kRacun, s("Dokument nije proknji`en")));
    const int id = tekuciId();
    clsDokument d;
    d.Rasknjizi_Iz_Finansijskog(s("IR"), id, DajTekstPolja(vrednost(s("Zir_Br_Dok"))), s("Zir_Id"),
                                s("Zir_Proknjizeno_Fin"));
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    OsveziTekuciRed(id);
    // The lines open again if the stock flag is off too. An invoice still posted to stock keeps
    // them closed.
    postaviUnos(!RacunJeProknjizen());
}

void F_Ir_Lista::FormiranjePrihoda() {
    // The access code is asked for first, even when the list turns out to be empty.
    if (!modLager::ProveriPristupniKod() || brojRedova() == 0) return;
    blnListaSpremna = false;
    // Goes through the shown rows by id without making them current, and works out the revenue of
    // each. Rows left out by the selection are not touched.
    const int k = rsZ().indeksPolja(s("Zir_ID"));
    for (int r = 0; r < brojRedova(); ++r)
        zir_.IzracunajPrihode(int(DajBrojPolja(lista::Vrednost(grid(), r, k))));
    blnListaSpremna = true;
    Prvi();
    PrikaziStavke();
}

void F_Ir_Lista::StrukturaPrihoda() {
    // Takes the two dates and the posting condition from the remembered selection. Its other
    // conditions, such as the customer, are not passed on, so the result can cover more invoices
    // than the list shows.
    const SelekcijaRacuna& sel = selekcija();
    modRs::PrikaziZbir(IrLista::StrukturaPrihoda(sel.dtOd, sel.dtDo, sel.bytProknjizeno));
}

void F_Ir_Lista::Nivelacija() {
    if (tekuciRed() < 0) return;
    IrLista::RacunNivelacije r;
    // The report code gets the header values from the current row, so it works from what the list
    // shows and not from zir_.
    r.zirId = tekuciId();
    r.zlgId = int(DajBrojPolja(vrednost(s("Zlg_ID"))));
    r.redBr = int(DajBrojPolja(vrednost(s("Zir_Red_Br"))));
    r.zlgNaziv = DajTekstPolja(vrednost(s("Zlg_Naziv")));
    r.datum = vrednost(s("Zir_Datum"));
    r.proknjizeno = vrednost(s("Zir_Proknjizeno"));
    r.proknjizenoFin = vrednost(s("Zir_Proknjizeno_Fin"));
    IrLista::Nivelacija n = IrLista::NivelacijaRacuna(r);
    // IrLista decides whether there is anything to print; if not, the command ends here without a
    // report.
    if (!n.stampati) return;
    modStampa::NapuniLabeleFiltera(n.zaglavlje, n.stavke, KoloneNivelacija::Zaglavlje(),
                                   KoloneNivelacija::Stavke(), n.naslov, QString(), n.izostavi,
                                   true, QString(), s("x"), s("x"), false, s("x"), 2, true, s("x"));
}

void F_Ir_Lista::Kalkulacija() {
    if (tekuciRed() < 0) return;
    // A temporary object is used, so the invoice held in zir_ stays as it is.
    clsZir().StampaKalkulacije(tekuciId());
}

// ---- Lines

IrStavke::Racun F_Ir_Lista::racun() const {
    // A snapshot of the current header row for the IrStavke functions. It does not follow later
    // changes, so take a new one after the current row moves or is reread. Without a row the
    // default values go back.
    IrStavke::Racun r;
    if (tekuciRed() < 0) return r;
    r.zirId = tekuciId();
    r.zlgId = int(DajBrojPolja(vrednost(s("Zlg_ID"))));
    r.magId = int(DajBrojPolja(vrednost(s("Mag_ID"))));
    r.plId = int(DajBrojPolja(vrednost(s("Pl_ID"))));
    r.otp = DajBrojPolja(vrednost(s("Otp")));
    r.finansijski = DajLogickoPolja(vrednost(s("Zlg_Finansijski")));
    r.proknjizeno = DajLogickoPolja(vrednost(s("Zir_Proknjizeno")));
    r.proknjizenoFin = DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin")));
    r.kurs = kursStavki();
    return r;
}

// Hands IrStavke three callbacks: repaint the changed line, store and reread the header totals,
// and open a new line. Tools that go through many lines set zaglavlje to null and refresh the
// header once at the end. The callbacks hold this, so they must not outlive the window.
IrStavke::Osvezavanje F_Ir_Lista::osvezavanje() {
    // Only the rewritten row is shown again; the set's cursor stays where it is.
    return {[this] {
                RecordSetModel* m = modRs::ModelGrida(gridStavki());
                const RecordSet& rs = m->recordSet();
                // A cursor before the first or after the last line belongs to no grid row; -1 then
                // skips the repaint.
                const int r = rs.Eof() || rs.BOF() ? -1 : m->red(rs.bookmark());
                if (r >= 0)
                    Q_EMIT m->dataChanged(m->index(r, 0), m->index(r, m->columnCount() - 1));
            },
            [this](int zirId) { OsveziVrednostiZaglavlja(zirId); }, [this] { DodajNovuStavku(); }};
}

void F_Ir_Lista::IzmenaCelije(int kolonaIrLista) {
    RecordSet& rs = rsStavke();
    // The edit applies to the line under the set's cursor, so there has to be one, and a current
    // invoice to supply the rate and the posting flags.
    if (tekuciRed() < 0 || !rs.IsOpen() || rs.Eof() || rs.BOF()) return;
    IrStavke::IzmenaCelije(kolonaIrLista, rs, racun(), sir_, osvezavanje());
}

void F_Ir_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(s("Stavka izlaznog ra~una"), s("Greska"));
}

void F_Ir_Lista::OsveziStavku(int sirId) {
    QTableView* g = gridStavki();
    RecordSetModel* m = modRs::ModelGrida(g);
    const QModelIndex i = g->currentIndex();
    // Without a current line there is no single row to rewrite, so the lines are read again as a
    // whole.
    if (!i.isValid()) return PrikaziStavke();
    // OsveziRed rewrites the row under the set's cursor. The cursor therefore goes to the grid's
    // current line first, and sirId has to be the id of that line.
    m->recordSet().setBookmark(m->bookmark(i.row()));
    IrStavke::OsveziRed(m->recordSet(), sir_, sirId, kursStavki());
    osvezavanje().stavka();
}

// The header's stored amounts follow its lines, then the whole row is read again.
void F_Ir_Lista::OsveziVrednostiZaglavlja(int zirId) {
    // The order matters: read before the totals are stored, the row would show the old amounts.
    IrStavke::ZbiroviRacuna(zirId);
    OsveziTekuciRed(zirId);
}

void F_Ir_Lista::DodajRedStavke(int sirId) {
    if (sirId < 1) return;
    // The new line is not in the set yet, so the lines are read again before the search. If the id
    // is not found, the grid's current line stays wherever the reload left it.
    OsveziStavke();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    const int k = m->recordSet().indeksPolja(s("Sir_ID"));
    for (int r = 0; r < m->rowCount(); ++r)
        if (int(DajBrojPolja(m->data(m->index(r, k), Qt::EditRole))) == sirId)
            return gridStavki()->setCurrentIndex(m->index(r, 0));
}

void F_Ir_Lista::kursorUKolicinu() {
    QTableView* g = gridStavki();
    const QModelIndex i = g->currentIndex();
    if (!i.isValid()) return;
    // The field's index in the set is used as the grid's column number, as the two run in the same
    // order.
    const int k = modRs::ModelGrida(g)->recordSet().indeksPolja(s("Sir_Kolicina"));
    g->setFocus();
    const QModelIndex kolicina = g->model()->index(i.row(), k);
    g->setCurrentIndex(kolicina);
    g->edit(kolicina);
}

void F_Ir_Lista::DodajNovuStavku() {
    // The trade kind "FARM" takes the variant that offers serial numbers straight after the line
    // is added and does not give the chooser the invoice for adds of its own.
    if (sesija().strVrstaDelatnosti == QLatin1String("FARM")) return DodajStavkuFarm();
    DodajStavku();
}

void F_Ir_Lista::DodajStavku() { dodajStavku(false); }
void F_Ir_Lista::DodajStavkuFarm() { dodajStavku(true); }

// The chooser for the invoice's location (with the invoice for its own multiple adds, except
// under "FARM"), the new line, then the cursor in its quantity cell.
void F_Ir_Lista::dodajStavku(bool farm) {
    if (brojRedova() == 0) return;
    if (RacunJeProknjizen())
        return modOpsti::PrikaziGresku(kNaslovIrLista, s("Dokument je proknji`en"));
    // Taken before the chooser opens, so the new line and the totals belong to this invoice.
    const IrStavke::Racun r = racun();
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = r.zlgId;
    u.lngMagId = r.magId;
    if (!farm) u.lngZirIdZaSve = r.zirId;
    if (!farm && sesija().strTipIR == QLatin1String("KRESIN")) {
        // The goods type "INV" left out of the list.
        const QVariant inv =
            Sql::skalar(modBaza::cnBaza(), s("SELECT Tr_Id FROM Tipovi_Roba WHERE Tr_Oznaka = :O"),
                        {{s("O"), s("INV")}});
        // If no such goods type exists, the query gives null and the list is left unrestricted.
        if (!inv.isNull())
            u.strWhere.delovi << UslovSLG::Deo{s("Roba.Tr_Id"), UslovSLG::Op::Razlicito, inv};
    }
    const F_Slg_Izbor::Rezultat izbor = F_Slg_Izbor::Izaberi(u);
    // Nothing chosen: the totals of lines the chooser added itself.
    if (izbor.Rob_Id < 1) return OsveziVrednostiZaglavlja(r.zirId);
    const int novi = IrStavke::DodajStavku(r, izbor, farm);
    // Declined, or refused: no cell opens, so the next figure typed changes no other line.
    if (novi < 1) return;
    clsSerijskiBrojevi sb;
    // Goods with serial numbers ask for them right after the line is stored, since the form needs
    // the line's id. If the form cannot be created, the line stays and the step is passed over.
    if (farm && sb.RobaImaSerijskeBrojeve(izbor.Rob_Id) > 0) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Serijski_Brojevi_Izbor")));
        if (f) {
            f->setProperty("strDok", s("IR"));
            f->setProperty("lngIdent", novi);
            f->setProperty("lngRobId", izbor.Rob_Id);
            Modalno::PrikaziModalno(f.get());
        }
    }
    // The new line must be current first, because kursorUKolicinu opens the cell editor on the
    // current line.
    DodajRedStavke(novi);
    kursorUKolicinu();
}

void F_Ir_Lista::BrisiStavku() {
    RecordSet& rs = rsStavke();
    if (!rs.IsOpen() || rs.RecordCount() == 0 || tekuciRed() < 0) return;
    if (RacunJeProknjizen())
        return modOpsti::PrikaziGresku(kNaslovIrLista, s("Dokument je proknji`en"));
    const QVariant sir = StavkeRegistra::vrednost(gridStavki(), "Sir_ID");
    if (sir.isNull()) return;
    // Taken before the delete, as the revenue and the totals below still need the invoice's id and
    // its Zlg_Finansijski flag.
    const IrStavke::Racun r = racun();
    // The lines are read again when one was deleted; the totals that follow are stored in either
    // case.
    if (IrStavke::BrisiStavku(r, int(DajBrojPolja(sir)))) PrikaziStavke();
    if (r.finansijski) zir_.IzracunajPrihode(r.zirId);
    OsveziVrednostiZaglavlja(r.zirId);
}

void F_Ir_Lista::DugmeCelije(int kolonaIrLista) {
    RecordSet& rs = rsStavke();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (const QModelIndex i = gridStavki()->currentIndex(); i.isValid())
        rs.setBookmark(m->bookmark(i.row()));
    if (!rs.IsOpen() || rs.RecordCount() == 0 || rs.Eof() || rs.BOF() || tekuciRed() < 0) return;
    // A column number outside the list gives an empty field name and ends in the last else.
    const QString polje = IrStavke::Kolone().value(kolonaIrLista).polje;
    const int sirId = int(DajBrojPolja(rs.value(s("Sir_ID"))));
    const int robId = int(DajBrojPolja(rs.value(s("Rob_ID"))));
    const IrStavke::Racun r = racun();
    // Handled before the test for posting, so serial numbers can be opened on a posted invoice
    // too, while goods, tax rate and gift cannot be changed there.
    if (polje == QLatin1String("Sb_Broj")) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Serijski_Brojevi_Izbor")));
        if (!f) return modMetod::MeniNijeDefinisan();
        f->setProperty("strDok", s("IR"));
        f->setProperty("lngIdent", sirId);
        f->setProperty("lngRobId", robId);
        f->setProperty("dblKolicina", DajBrojPolja(rs.value(s("Sir_Kolicina"))));
        f->setProperty("blnVidiNule", false);
        Modalno::PrikaziModalno(f.get());
        return OsveziStavku(sirId);
    }
    if (RacunJeProknjizen())
        return modOpsti::PrikaziGresku(kNaslovIrLista, s("Dokument je proknji`en"));
    if (polje == QLatin1String("Rob_Naziv")) {
        // A line that already carries a serial number keeps its goods, since the number belongs to
        // them.
        if (!DajTekstPolja(rs.value(s("Sb_Broj"))).isEmpty()) return;
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = r.zlgId;
        const F_Slg_Izbor::Rezultat izbor = F_Slg_Izbor::Izaberi(u);
        if (izbor.Rob_Id <= 0 || izbor.Rob_Id == robId) return;
        // The whole stored line is loaded first, so that Izmeni writes the unchanged fields back
        // as they were. The tax and gift branches do the same.
        if (!sir_.PostaviSvojstva(sirId)) return;
        clsZLG zlg;
        zlg.PostaviSvojstva(r.zlgId);
        sir_.lngRobId = izbor.Rob_Id;
        sir_.dblProsCen = izbor.Pros_cen;
        // The location decides which price the line gets. With Prod_Cen 120 and Rob_Cena 100 it is
        // 120 where blnProdCen is set, and otherwise 100.
        sir_.dblCena = zlg.blnProdCen ? izbor.Prod_Cen : izbor.Rob_Cena;
        sir_.Izmeni(sirId);
    } else if (polje == QLatin1String("Por_Stopa")) {
        IzborOkvir izbor(F_Porez_Izbor(), this);
        Modalno::PrikaziModalno(&izbor);
        const int por = izbor.property("Por_Id").toInt();
        // A choice that gives no id reads as 0. Choosing the rate the line already has also ends
        // here, so nothing is saved needlessly.
        if (por <= 0 || por == int(DajBrojPolja(rs.value(s("Por_ID"))))) return;
        if (!sir_.PostaviSvojstva(sirId)) return;
        sir_.lngPorId = por;
        sir_.Izmeni(sirId);
    } else if (polje == QLatin1String("Sir_Poklon")) {
        if (!sir_.PostaviSvojstva(sirId)) return;
        // The question is asked when the line is about to become a gift, not when the mark is
        // taken off. Answering No, or goods missing from this location, keeps the price, but the
        // mark is still switched.
        if (!sir_.blnPoklon &&
            modOpsti::PrikaziPoruku(
                3, 3, s("Poklon"), s("@elite li prodajnu cenu postaviti na (prose~nu) nabavnu?")) ==
                modOpsti::IzlazDa) {
            clsSLG slg;
            const int slgId = slg.DajSlgID(r.zlgId, robId);
            if (slgId < 1)
                modOpsti::PrikaziPoruku(2, 2, s("Poklon"), s("Ova roba ne postoji na lageru!"));
            else if (slg.PostaviSvojstva(slgId))
                sir_.dblCena = ZaokruziNaParno(slg.dblProsCen, 2);
        }
        sir_.blnPoklon = !sir_.blnPoklon;
        sir_.Izmeni(sirId);
        return OsveziStavku(sirId);
    } else {
        return;
    }
    OsveziStavku(sirId);
    OsveziVrednostiZaglavlja(r.zirId);
}

// ---- Copy and storno

void F_Ir_Lista::Kopiranje() {
    if (brojRedova() == 0) return;
    // The second argument chooses between a plain copy and, in Storniranje, a reversal.
    const int novi = IrStavke::Kopiraj(tekuciId(), false);
    if (novi > 0) {
        DodajRed(novi);
        PrikaziStavke();
    }
    // Opens the current row for a change, so the copy has to be in the list before this runs.
    IzmeniRacun();
}

void F_Ir_Lista::Storniranje() {
    if (brojRedova() == 0) return;
    const int novi = IrStavke::Kopiraj(tekuciId(), true);
    if (novi > 0) {
        DodajRed(novi);
        // Reads the new invoice's lines into the grid; the walk below goes through rsStavke(),
        // which until now held the lines of the original.
        PrikaziStavke();
        // Each line once more through the quantity's cell change, as if typed; the header row
        // once at the end rather than after every line.
        if (tekuciId() == novi) {
            // Both rsStavke() and racun() follow the current row, hence the test above: if the new
            // invoice did not become current, the walk would rewrite the lines of another one.
            IrStavke::Osvezavanje o = osvezavanje();
            o.zaglavlje = nullptr;
            IrStavke::ProdjiStorno(rsStavke(), racun(), sir_, o);
            OsveziVrednostiZaglavlja(novi);
        }
    }
    IzmeniRacun();
}

// ---- Discount tools

// The common start, then `pripremi` gives each row's new discount, saved through the discount
// column's cell change.
void F_Ir_Lista::rabati(bool kupac, const std::function<Rabat()>& pripremi) {
    if (brojRedova() == 0) return;
    const IrStavke::Racun r = racun();
    // Makes the common checks for a discount tool. pripremi runs after it, so a refused tool does
    // not show its dialog.
    if (!IrStavke::PocetakAlata(r, kupac)) return;
    IrStavke::Osvezavanje o = osvezavanje();
    o.zaglavlje = nullptr;
    // pripremi() is evaluated once, before the walk starts; the function it returns is then called
    // with each line. A dialog in it is therefore shown once, not line by line.
    IrStavke::PromeniRabate(rsStavke(), r, sir_, o, pripremi());
    OsveziVrednostiZaglavlja(r.zirId);
}

void F_Ir_Lista::PromenaRabata() {
    rabati(false, [] {
        // Cancelled, the dialog gives 0: every line saved again as it is.
        const double razlika = izbori::Razlika();
        // The difference is added to the line's own discount: 5 with 2.5 becomes 7.5, and with -2
        // becomes 3.
        return [razlika](const RecordSet& red) {
            return DajBrojPolja(red.value(s("Sir_Rabat"))) + razlika;
        };
    });
    if (rsStavke().IsOpen() && rsStavke().RecordCount() > 0)
        gridStavki()->setCurrentIndex(gridStavki()->model()->index(0, 0));
}

void F_Ir_Lista::PredefinisaniRabati() {
    rabati(false, [] {
        // The object is reused for all the lines and has to outlive this preparing function, so
        // the returned one shares its ownership. A line that cannot be read keeps the discount it
        // has.
        auto predef = std::make_shared<clsSir>();
        return [predef](const RecordSet& red) {
            return predef->PostaviSvojstva(int(DajBrojPolja(red.value(s("Sir_ID")))))
                       ? predef->dblPredefRabat
                       : DajBrojPolja(red.value(s("Sir_Rabat")));
        };
    });
    PrikaziStavke();
}

void F_Ir_Lista::PredefinisaniRabatiPoKupcu() {
    rabati(true, [this] {
        clsPravnaLica_BUS pl;
        pl.Vidi(racun().plId);
        // One discount is read for the customer and given to every line, replacing what was there.
        // A customer record that cannot be read gives 0.
        const double rabat = pl.rsJedno.IsOpen() && !pl.rsJedno.Eof()
                                 ? DajBrojPolja(pl.rsJedno.value(s("Pl_Rabat")))
                                 : 0;
        return [rabat](const RecordSet&) { return rabat; };
    });
    PrikaziStavke();
}

void F_Ir_Lista::SloziStavkePoAbecedi() {
    if (brojRedova() == 0) return;
    IrStavke::SloziPoAbecedi(tekuciId());
    // The new order is stored in the database, so the grid has to read the lines again to show it.
    PrikaziStavke();
}

// ---- Keys and layout

void F_Ir_Lista::keyPressEvent(QKeyEvent* e) {
    // F10 opens the selection here; other keys go on to the base class.
    if (e->key() == Qt::Key_F10) {
        radnja("Selektuj", [this] { Selektuj(); });
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

// The currency choice sits at the right end of the toolbar's row.
void F_Ir_Lista::resizeEvent(QResizeEvent* e) {
    Registar::resizeEvent(e);
    // The frame is in no layout, so it is placed by hand after the base class has laid out the
    // toolbar. At width 1000 and frame width 180 it starts at 810; at width 150 the result would
    // be -40, and max keeps it at 0. raise() puts it above the toolbar it overlaps.
    const int visina = findChild<QToolBar*>(s("Toolbar1"))->height();
    const int sirina = frmDevize_->sizeHint().width();
    frmDevize_->setGeometry(std::max(0, width() - sirina - 10), 0, sirina, visina);
    frmDevize_->raise();
}

}  // namespace zorel

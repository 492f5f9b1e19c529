#include "sales/register/F_Ir_Lista.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "sales/izlazne/F_IR_Sel.h"
#include "sales/izlazne/F_Ir_Det.h"
#include "stock/dokumenti/clsDokument.h"
#include "stock/modLager.h"
#include "stock/nivelacije/KoloneNivelacija.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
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

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslov = QStringLiteral("Izlazni racun");
const QString kRacun = QStringLiteral("Izlazni ra~un");
const QString kIznos = QStringLiteral("##,##0.00");

QString s(const char* t) { return QString::fromLatin1(t); }

modRs::KolonaGrida kolona(const char* polje, const char* naslov, int sirina,
                          const QString& format = {}, int poravnanje = modRs::Poravnanje::Opste) {
    return {s(polje), s(naslov), sirina, true, poravnanje, format};
}

modRs::KoloneGrida koloneZaglavlja() {
    const QString datum = s("dd.mm.yy");
    return {kolona("Zir_Red_Br", "Rbr", 500),
            kolona("Zir_Br_Dok", "Broj- oznaka", 1200),
            kolona("Zir_Datum", "Datum", 800, datum),
            kolona("Zir_Valuta", "Valuta", 800, datum),
            kolona("Pj_Komitenta_Red_Br", "PJ", 400),
            kolona("Zlg_Naziv", "Lager", 1200),
            kolona("Mag_Naziv", "Mag", 1000),
            kolona("Kupac", "Kupac", 3000),
            kolona("Pj_Kupca_Red_Br", "PJ kup", 500),
            kolona("Pj_Kupca", "PJ kupca", 1200),
            kolona("Nabavna_Vrednost", "Nabavna vrednost", 1200, kIznos),
            kolona("Vrednost_Bez_Poreza", "Vrednost bez poreza", 1200, kIznos),
            kolona("Zir_Vrednost", "Vrednost sa porezom", 1200, kIznos),
            kolona("Zir_Porez", "Iznos PDV-a", 1100, kIznos),
            kolona("RuC", "RuC", 1100, kIznos),
            kolona("Zir_Ima_Porez", "Pdv", 400),
            kolona("Zir_Proknjizeno", "Knj rob", 500),
            kolona("Zir_Proknjizeno_Fin", "Knj fin", 500),
            kolona("Zipr_Red_Br", "Pr ed", 500),
            kolona("Zipor_Red_Br", "Por", 500),
            kolona("Otp", "otp", 400)};
}

// The thirteen columns of the lines; quantity is column 4 and discount column 6.
modRs::KoloneGrida koloneStavki() {
    using namespace modRs::Poravnanje;
    return {kolona("Sir_Red_Br", "Rbr", 360, {}, Centar),
            kolona("Rob_Sifra", "[ifra", 570, {}, Centar),
            kolona("Rob_Naziv", "Roba", 2805, {}, Levo),
            kolona("Jm_Oznaka", "Jm", 435, {}, Centar),
            kolona("Sir_Kolicina", "Koli~ina", 735, kIznos, Desno),
            kolona("Sir_Cena", "Cena", 825, kIznos, Desno),
            kolona("Sir_Rabat", "Rab (%)", 435, s("#0.000000"), Centar),
            kolona("Por_Stopa", "Stopa  %", 525, {}, Centar),
            kolona("Sir_Porez", "Porez", 795, kIznos, Desno),
            kolona("Sir_Vrednost", "Vrednost", 1065, kIznos, Desno),
            kolona("Sir_Cena_PDV", "Cena sa PDV", 780, kIznos, Desno),
            kolona("Sir_Poklon", "Poklon", 675, {}, Levo),
            kolona("Sb_Broj", "Ser.", 825, {}, Levo)};
}

}  // namespace

F_Ir_Lista::F_Ir_Lista(QWidget* parent)
    : Registar(
          {.ime = s("F_Ir_Lista"),
           .naslov = kNaslov,
           .kolone = koloneZaglavlja(),
           .filteri = {s("Pj_Kupca"), s("Kupac"), s("Mag_Naziv"), s("Zlg_Naziv"), s("Zir_Br_Dok")},
           .sume = s("Nabavna_Vrednost,Vrednost_Bez_Poreza,Zir_Vrednost,Zir_Porez,RuC"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"), s("Selekcija"),
                      s("Filter"), s("Trazi"), s("Stavke"), s("Sum"), s("Prvi"), s("Prethodni"),
                      s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavki(),
           .udeoZaglavlja = 2.1,
           .pravaPristupa = false},
          parent) {
    // The tooltips name F1-F4 as stored; the keys are F5-F8.
    const std::pair<const char*, const char*> savetnici[] = {{"Dodaj", "Novi dokument (F1)"},
                                                             {"Izmeni", "Izmeni (F2)"},
                                                             {"Brisi", "Brisi (F3)"},
                                                             {"Vidi", "Vidi (F4)"},
                                                             {"Sort", "Sortiranje (F5)"},
                                                             {"Selekcija", "Selekcija (F6)"},
                                                             {"Filter", "Filter (F7)"},
                                                             {"Trazi", "Trazi (F8)"},
                                                             {"Stavke", "Stavke"},
                                                             {"Sum", "Sum"}};
    for (const auto& [kljuc, savet] : savetnici)
        if (QAction* a = findChild<QAction*>(s(kljuc))) a->setToolTip(s(savet));
    if (QAction* a = findChild<QAction*>(s("Stavke")))
        connect(a, &QAction::triggered, this,
                [this] { radnja("PrikaziSakrijStavke", [this] { PrikaziSakrijStavke(); }); });
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { radnja("Selektuj", [this] { Selektuj(); }); });

    // Lines are typed in and added with the line commands; until then the buttons do nothing.
    auto* frm = findChild<QFrame*>(s("frmStavke"));
    frm->hide();
    cmdDodajStavku = StavkeRegistra::dugme(frm, "cmdDodajStavku", "Dodaj stavku");
    cmdBrisiStavku = StavkeRegistra::dugme(frm, "cmdBrisiStavku", "Bri{i stavku");
    postaviKomandeStavki({{}, {}, {cmdDodajStavku, cmdBrisiStavku}});
    cmdBrisiStavku->setText(modFont::ZaPrikaz(cmdBrisiStavku->text()));
    StavkeRegistra::sortiranjeKlikom(gridStavki());
    postaviUnos(false);

    frmDevize_ = new QFrame(this);
    frmDevize_->setObjectName(s("frmDevize"));
    auto* l = new QHBoxLayout(frmDevize_);
    l->setContentsMargins(4, 0, 4, 0);
    optDevize = new QRadioButton(s("Devize"), frmDevize_);
    optDevize->setObjectName(s("optDevize"));
    optDinari = new QRadioButton(s("Dinari"), frmDevize_);
    optDinari->setObjectName(s("optDinari"));
    optDinari->setChecked(true);
    l->addWidget(optDevize);
    l->addWidget(optDinari);
    connect(optDevize, &QRadioButton::clicked, this,
            [this] { radnja("optDevize_Click", [this] { devizePromenjene(); }); });
    connect(optDinari, &QRadioButton::clicked, this,
            [this] { radnja("optDinari_Click", [this] { devizePromenjene(); }); });
    frmDevize_->hide();
    napraviMenije();
}

F_Ir_Lista::~F_Ir_Lista() = default;

void F_Ir_Lista::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, s(ime), f);
}

void F_Ir_Lista::napraviMenije() {
    // The print drop-down; its layouts are the print commands' own.
    QMenu* stampa = meniNaTraci("Printer2", "Stampa");
    stavkaMenija(stampa, "Lista", "1. Lista izlaznih racuna");
    stavkaMenija(stampa, "tlbEvidencija", "2. Evidencija");
    stampa->addSeparator();
    stavkaMenija(stampa, "tlbPDV", "2. PDV racun");
    stavkaMenija(stampa, "tlbDevizni", "3. Devizni racun");
    stampa->addSeparator();
    stavkaMenija(stampa, "tlnNalogMagacinu", "4. Nalog magacinu za isporuku");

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
    stavkaMenija(racun, "mnuKopiranje", "Kopiranje");
    QMenu* uvoz = racun->addMenu(s("Uvoz podataka"));
    uvoz->menuAction()->setObjectName(s("mnuUvoz"));
    stavkaMenija(uvoz, "mnudbf", "Iz .dbf");
    QMenu* izvoz = racun->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuIzvozAccess", "U Access");
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista");
    stavkaMenija(excel, "mnuExcelJedan", "Pojedinacno");
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = racun->addMenu(s("Stampa"));
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista izlaznih racuna");
    stavkaMenija(st, "mnuJedan", "Pojedinacna stampa");
    stavkaMenija(st, "mnuStampaSvih", "Stampa SVIH racuna");
    stavkaMenija(racun, "mnuIzlaz1", "Izlaz");

    QMenu* knj = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knj, "mnuKnjizenje", "Knjizenje u robno",
                 komanda("ProknjiziRacun", &F_Ir_Lista::ProknjiziRacun));
    stavkaMenija(knj, "mnuProknjiziSve", "Proknjizi SVE u robno",
                 komanda("ProknjiziSve", &F_Ir_Lista::ProknjiziSve));
    mnuRasknjizi = stavkaMenija(knj, "mnuRasknjizi", "Rasknjizavanje iz robnog",
                                komanda("RasknjiziRacun", &F_Ir_Lista::RasknjiziRacun));
    stavkaMenija(knj, "mnuKnjizenjeFin", "Knjizenje u finansijsko",
                 komanda("KnjizenjeUFinansijsko", &F_Ir_Lista::KnjizenjeUFinansijsko));
    mnuRasknjFin = stavkaMenija(
        knj, "mnuRasknjFin", "Rasknjizavanje iz finansijskog",
        komanda("RasknjizavanjeIzFinansijskog", &F_Ir_Lista::RasknjizavanjeIzFinansijskog));
    stavkaMenija(knj, "mnuStorno", "Storniranje");
    QAction* crta = knj->addSeparator();
    crta->setObjectName(s("mnuNasilnaCrta"));
    nasilne_ << crta;
    nasilne_ << stavkaMenija(knj, "mnuNasilnoKnjizenje", "Nasilno knjizenje",
                             komanda("NasilnoKnjizenje", &F_Ir_Lista::NasilnoKnjizenje));
    nasilne_ << stavkaMenija(knj, "mnuNasilnoRasknjizavanje", "Nasilno rasknjizavanje",
                             komanda("NasilnoRasknjizavanje", &F_Ir_Lista::NasilnoRasknjizavanje));

    QMenu* veza = meniNaTraci("mnuVeza", "..Povezani dokumenti..");
    stavkaMenija(veza, "mnuOtpremnice", "Otpremnice po racunu");
    stavkaMenija(veza, "mnuSerBr", "Serijski brojevi");
    stavkaMenija(veza, "mnuAvansniRacuni", "Avansni racuni");

    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuKopiranjeOdjave", "Kopiranje stavki sa odjave");
    stavkaMenija(alati, "mnuFormIntPri", "Formiranje interne prijemnice");
    stavkaMenija(alati, "mnuFormiranjePrihoda", "Formiranje prihoda",
                 komanda("FormiranjePrihoda", &F_Ir_Lista::FormiranjePrihoda));
    stavkaMenija(alati, "mnuRabati", "Povecanje/smanjenje rabata");
    stavkaMenija(alati, "mnuPredefinisaniRabati", "Ubacivanje predefinisanih rabata po robi");
    stavkaMenija(alati, "mnuPredefinisaniRabatiPoKupcu",
                 "Ubacivanje predefinisanih rabata po kupcu");
    stavkaMenija(alati, "mnuPredajnica", "Pravljenje predajnice na osnovu racuna");
    stavkaMenija(alati, "mnuPravljenjeOtpremnice", "Pravljenje komisione otpremnice");
    stavkaMenija(alati, "mnuFakturisanjePoOtpremnicama", "Fakturisanje po otpremnicama");
    stavkaMenija(alati, "mnuSloziStavkePoAbecedi", "Slozi stavke po abecedi");

    QMenu* izv = meniNaTraci("mnuIzvestaji", "..Izvestaji..");
    stavkaMenija(izv, "mnuKarPar", "Kartica (finansijska) partnera");
    stavkaMenija(izv, "mnuIOS", "IOS kupca");
    stavkaMenija(izv, "mnuKarRob", "Kartica robe");
    stavkaMenija(izv, "mnuKupacDetaljno", "Detaljni podaci o kupcu");
    stavkaMenija(izv, "mnuStrukturaPrihoda", "Struktura prihoda",
                 komanda("StrukturaPrihoda", &F_Ir_Lista::StrukturaPrihoda));
    stavkaMenija(izv, "mnuNivelacija", "Nivelacija",
                 komanda("Nivelacija", &F_Ir_Lista::Nivelacija));
    stavkaMenija(izv, "mnuKalkulacija", "Kalkulacija");

    QMenu* postavka = meniNaTraci("mnuPostavka", "..Postavka..");
    stavkaMenija(postavka, "mnuKoloneZaglavlja", "Kolone zaglavlja", "KoloneZaglavlja");
    stavkaMenija(postavka, "mnuKoloneStavki", "Kolone stavki", "KoloneStavki");
    izlazNaTraci();
}

// ---- State

bool F_Ir_Lista::inostrani() const { return IrLista::zapamcena().blnInostrani; }
void F_Ir_Lista::postaviInostrani(bool da) { IrLista::zapamcena().blnInostrani = da; }
SelekcijaRacuna& F_Ir_Lista::selekcija() { return IrLista::zapamcena(); }

int F_Ir_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja(vrednost(s("Zir_ID"))));
}

RecordSet& F_Ir_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

bool F_Ir_Lista::stavkeOtvorene() const { return unos_; }

bool F_Ir_Lista::devize() const { return optDevize->isChecked(); }

bool F_Ir_Lista::RacunJeProknjizen() const {
    if (tekuciRed() < 0) return true;
    return DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))) ||
           DajLogickoPolja(vrednost(s("Zir_Proknjizeno_Fin")));
}

void F_Ir_Lista::postaviUnos(bool otvoreno) {
    unos_ = otvoreno;
    gridStavki()->setEditTriggers(otvoreno ? QAbstractItemView::DoubleClicked |
                                                 QAbstractItemView::EditKeyPressed |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
}

// ---- Opening and closing

void F_Ir_Lista::Show() {
    if (isVisible()) return Registar::Show();
    blnListaSpremna = false;
    SelekcijaRacuna& sel = selekcija();
    IrLista::PostaviPodrazumevanuSelekciju(sel);
    for (QAction* a : nasilne_) a->setVisible(sesija().blnServisniRezim);
    mnuRasknjizi->setEnabled(!sesija().blnJednosmernoKnjizenje);
    mnuRasknjFin->setEnabled(!sesija().blnJednosmernoKnjizenje);
    sesija().blnOdustao = false;
    const bool jedan = lngZirId >= 1 || lngZiporId >= 1;
    // A selection cancelled at opening closes the register unseen.
    if (!jedan && !izaberi()) return void(close());
    Registar::Show();
    setWindowTitle(QLatin1Char(' ') + kNaslov);
    blnListaSpremna = true;
    if (jedan && !StavkeRegistra::prikazane(this)) PrikaziSakrijStavke();
    if (sel.blnInostrani && !optDevize->isChecked()) {
        optDevize->setChecked(true);
        devizePromenjene();
    }
    PrikaziStavke();
}

void F_Ir_Lista::closeEvent(QCloseEvent* e) {
    blnListaSpremna = false;
    lngZirId = 0;
    lngZiporId = 0;
    strZiporBrDok.clear();
    Registar::closeEvent(e);
}

// ---- The list

bool F_Ir_Lista::izaberi() {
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
    lngZirId = 0;
    return true;
}

void F_Ir_Lista::Selektuj() {
    if (izaberi()) OsveziListu();
}

// The query narrows by dates or the one invoice only; the rest of the selection is the row test.
RecordSet F_Ir_Lista::Lista() {
    const SelekcijaRacuna& sel = selekcija();
    UslovZir u;
    if (!bezUslova_) {
        if (lngZirId >= 1) {
            u.zirId = lngZirId;
        } else {
            if (sel.dtOd.isValid()) u.od = sel.dtOd;
            if (sel.dtDo.isValid()) u.doDatuma = sel.dtDo;
        }
    }
    zir_.rsLista = RecordSet();
    zir_.NapuniListu(u);
    RecordSet lista = IrLista::NapuniListu(zir_.rsLista, sel, lngZirId, lngZiporId, devize());
    if (auto* p = findChild<QLabel*>(s("Panel2")))
        p->setText(
            modFont::ZaPrikaz(sel.blnInostrani ? s("INOSTRANI RA^UNI") : s("DOMA]I RA^UNI")));
    frmDevize_->setVisible(sel.blnInostrani);
    return lista;
}

void F_Ir_Lista::OsveziListu() {
    blnListaSpremna = false;
    Ucitaj();
    blnListaSpremna = true;
    PrikaziStavke();
}

// The lines show the invoice's currency only in the foreign register with "Devize" chosen.
double F_Ir_Lista::kursStavki() const {
    if (!inostrani() || !devize() || tekuciRed() < 0) return 1;
    return IrLista::Kurs(vrednost(s("Zir_Kurs")));
}

RecordSet F_Ir_Lista::Stavke() {
    if (!blnListaSpremna) return rsStavke();
    const int id = tekuciId();
    sir_.rsLista = RecordSet();
    if (id > 0) sir_.NapuniListu(id);
    postaviUnos(!RacunJeProknjizen());
    return IrLista::NapuniStavke(sir_.rsLista, kursStavki());
}

void F_Ir_Lista::PrikaziStavke() {
    if (!blnListaSpremna) return;
    if (tekuciRed() < 0) postaviUnos(false);
    OsveziStavke();
}

void F_Ir_Lista::JavniPozic() { PrikaziStavke(); }

void F_Ir_Lista::PrikaziSakrijStavke() {
    StavkeRegistra::prebaci(this);
    blnListaSpremna = true;
    PrikaziStavke();
}

void F_Ir_Lista::idiNaRacun(int zirId) {
    const int k = rsZ().indeksPolja(s("Zir_ID"));
    for (int r = 0; r < brojRedova(); ++r)
        if (int(DajBrojPolja(lista::Vrednost(grid(), r, k))) == zirId) return PostaviRed(r);
    Zadnji();
}

void F_Ir_Lista::devizePromenjene() {
    if (!rsZ().IsOpen() || brojRedova() == 0) return;
    const int id = tekuciId();
    blnListaSpremna = false;
    Ucitaj();
    idiNaRacun(id);
    blnListaSpremna = true;
    PrikaziStavke();
}

void F_Ir_Lista::DodajRed(int zirId) {
    if (zirId < 1) return;
    // An invoice that cannot be read (gone meanwhile) leaves the list as it is.
    if (!zir_.PostaviSvojstva(zirId)) return;
    const bool spremna = blnListaSpremna;
    blnListaSpremna = false;
    Registar::DodajRed(IrLista::RedIzRacuna(zir_, devize(), true));
    if (brojRedova() == 0) {
        // Every row hidden: the list again from every date, the selection row by row.
        bezUslova_ = true;
        Ucitaj();
        bezUslova_ = false;
    }
    blnListaSpremna = spremna;
}

void F_Ir_Lista::OsveziTekuciRed(int zirId) {
    if (!zir_.PostaviSvojstva(zirId)) return;
    const bool spremna = blnListaSpremna;
    blnListaSpremna = false;
    OsveziRed(IrLista::RedIzRacuna(zir_, devize(), false));
    // A row that now shows the invoice posted never leaves its lines open for typing.
    if (RacunJeProknjizen()) postaviUnos(false);
    blnListaSpremna = spremna;
}

void F_Ir_Lista::PrikaziZbirove() {
    if (brojRedova() == 0) return;
    const int id = tekuciId();
    blnListaSpremna = false;
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), opis().sume, false);
    blnListaSpremna = true;
    idiNaRacun(id);
    PrikaziStavke();
}

// ---- New, change, view, delete

void F_Ir_Lista::NoviRacun() {
    F_Ir_Det d(this);
    d.blnInostrani = selekcija().blnInostrani;
    d.EditMod = 2;
    d.Zir_Id = 0;
    Modalno::PrikaziModalno(&d);
    if (d.Zir_Id > 0) {
        DodajRed(d.Zir_Id);
        if (brojRedova() == 0 && filterPrikazan()) {
            PrikaziFilter(false);
            Zadnji();
        }
        PrikaziStavke();
    }
    if (!StavkeRegistra::prikazane(this)) PrikaziSakrijStavke();
}

void F_Ir_Lista::IzmeniRacun() {
    if (brojRedova() == 0) return;
    if (sesija().blnPotpunoZakljucavanje && RacunJeProknjizen())
        return modOpsti::PrikaziGresku(kNaslov, s("Dokument je proknji`en"));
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
    d.Zir_Id = tekuciId();
    Modalno::PrikaziModalno(&d);
}

void F_Ir_Lista::BrisiRacun() {
    if (brojRedova() == 0) return;
    if (RacunJeProknjizen()) return modOpsti::PrikaziGresku(kNaslov, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kRacun, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    const bool imaStavki = rsStavke().IsOpen() && rsStavke().RecordCount() > 0;
    if (imaStavki &&
        (sesija().blnSerijskiBrojevi || sesija().strTipIR == QLatin1String("NORVO TIM") ||
         sesija().strVrstaDelatnosti == QLatin1String("FARM")))
        return modOpsti::PrikaziGresku(kNaslov, s("Dokument ima stavke. Obri{ite prvo stavke."));
    if (!zir_.Brisi(tekuciId())) return modOpsti::PrikaziGresku(kRacun, s("Neuspe{no brisanje"));
    UkloniRed();
    PrikaziStavke();
}

// ---- Stock

void F_Ir_Lista::ProknjiziRacun() {
    if (brojRedova() == 0) return;
    if (DajBrojPolja(vrednost(s("Otp"))) > 0)
        return void(modOpsti::PrikaziPoruku(
            2, 2, s("Otpremnice"),
            s("Ra~un je povezan s otpremnicama i ne mo`e se proknji`avati !")));
    if (DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kRacun, s("Ra~un je ve} proknji`en")));
    const int id = tekuciId();
    if (!zir_.Proknjizi(id)) return;
    OsveziTekuciRed(id);
    postaviUnos(false);
    grid()->setFocus();
}

// From the current row to the last shown one; a failure on one invoice is reported and the
// walk goes on.
void F_Ir_Lista::ProknjiziSve() {
    if (brojRedova() == 0) return;
    blnListaSpremna = false;
    bool doKraja = true;
    for (int r = std::max(tekuciRed(), 0); r < brojRedova(); ++r) {
        PostaviRed(r);
        const int odgovor = modOpsti::PrikaziPoruku(
            5, 3, kRacun,
            s("@elite li proknji`iti ra~un br. ") + DajTekstPolja(vrednost(s("Zir_Red_Br"))));
        if (odgovor == modOpsti::IzlazOdustajem) {
            doKraja = false;
            break;
        }
        if (odgovor == modOpsti::IzlazDa) radnja("ProknjiziRacun", [this] { ProknjiziRacun(); });
    }
    if (doKraja) Zadnji();
    blnListaSpremna = true;
    PrikaziStavke();
}

void F_Ir_Lista::RasknjiziRacun() {
    if (brojRedova() == 0 || !mnuRasknjizi->isEnabled()) return;
    if (!DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kRacun, s("Izlazni ra~un nije proknji`en!")));
    const int id = tekuciId();
    if (!zir_.Rasknjizi(id)) return;
    OsveziTekuciRed(id);
    // Still posted to the ledger: its lines stay closed.
    postaviUnos(!RacunJeProknjizen());
    grid()->setFocus();
}

void F_Ir_Lista::NasilnoKnjizenje() {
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
    clsDokument d;
    d.Proknjizi_U_Finansijsko(s("IR"), id, DajTekstPolja(vrednost(s("Zir_Br_Dok"))), s("Zir_Id"),
                              s("Zir_Proknjizeno_Fin"), DajDatumPolja(vrednost(s("Zir_Datum"))), 0,
                              true, QString(), QDateTime(), QString());
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
    OsveziTekuciRed(id);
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
    postaviUnos(!RacunJeProknjizen());
}

void F_Ir_Lista::FormiranjePrihoda() {
    if (!modLager::ProveriPristupniKod() || brojRedova() == 0) return;
    blnListaSpremna = false;
    const int k = rsZ().indeksPolja(s("Zir_ID"));
    for (int r = 0; r < brojRedova(); ++r)
        zir_.IzracunajPrihode(int(DajBrojPolja(lista::Vrednost(grid(), r, k))));
    blnListaSpremna = true;
    Prvi();
    PrikaziStavke();
}

void F_Ir_Lista::StrukturaPrihoda() {
    const SelekcijaRacuna& sel = selekcija();
    modRs::PrikaziZbir(IrLista::StrukturaPrihoda(sel.dtOd, sel.dtDo, sel.bytProknjizeno));
}

void F_Ir_Lista::Nivelacija() {
    if (tekuciRed() < 0) return;
    IrLista::RacunNivelacije r;
    r.zirId = tekuciId();
    r.zlgId = int(DajBrojPolja(vrednost(s("Zlg_ID"))));
    r.redBr = int(DajBrojPolja(vrednost(s("Zir_Red_Br"))));
    r.zlgNaziv = DajTekstPolja(vrednost(s("Zlg_Naziv")));
    r.datum = vrednost(s("Zir_Datum"));
    r.proknjizeno = vrednost(s("Zir_Proknjizeno"));
    r.proknjizenoFin = vrednost(s("Zir_Proknjizeno_Fin"));
    IrLista::Nivelacija n = IrLista::NivelacijaRacuna(r);
    if (!n.stampati) return;
    modStampa::NapuniLabeleFiltera(n.zaglavlje, n.stavke, KoloneNivelacija::Zaglavlje(),
                                   KoloneNivelacija::Stavke(), n.naslov, QString(), n.izostavi,
                                   true, QString(), s("x"), s("x"), false, s("x"), 2, true, s("x"));
}

// ---- Keys and layout

void F_Ir_Lista::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        radnja("Selektuj", [this] { Selektuj(); });
        return e->accept();
    }
    if (e->key() == Qt::Key_Insert) return e->accept();  // the add button does nothing yet
    Registar::keyPressEvent(e);
}

// The currency choice sits at the right end of the toolbar's row.
void F_Ir_Lista::resizeEvent(QResizeEvent* e) {
    Registar::resizeEvent(e);
    const int visina = findChild<QToolBar*>(s("Toolbar1"))->height();
    const int sirina = frmDevize_->sizeHint().width();
    frmDevize_->setGeometry(std::max(0, width() - sirina - 10), 0, sirina, visina);
    frmDevize_->raise();
}

}  // namespace zorel

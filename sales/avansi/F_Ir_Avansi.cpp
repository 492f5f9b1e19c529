#include "sales/avansi/F_Ir_Avansi.h"

#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/modFont.h"
#include "sales/avansi/F_Ir_Avansi_Det.h"
#include "sales/avansi/F_Ir_Avansi_Sel1.h"
#include "sales/avansi/Zajednicko.h"
#include "sales/izlazne/PaneliUplata.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/UrednikCelija.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
#define S QStringLiteral

const QString kKnjiga = S("Knjiga izlaznih avansnih racuna");
const QString kAvans = S("Izlazni avansni ra~un");
const QString kFormat = S("##,##0.00");
const QString kDatum = S("dd.mm.yyyy");

Registar::Opis opisKnjige() {
    const int d = modRs::Poravnanje::Desno;
    return {.ime = S("F_Ir_Avansi"),
            .naslov = kKnjiga,
            .kolone = {{S("Zia_Red_Br"), S("Rbr"), 600},
                       {S("Zia_Br_Dok"), S("Broj - oznaka"), 1200},
                       {S("Zia_Datum"), S("Datum"), 1000, true, modRs::Poravnanje::Opste, kDatum},
                       {S("Pl_Naziv"), S("Kupac"), 2800},
                       {S("Zia_Vrednost"), S("Vrednost sa porezom"), 1300, true, d, kFormat},
                       {S("Por_Stopa"), S("Stopa"), 700},
                       {S("Zia_Porez"), S("Porez"), 1100, true, d, kFormat},
                       {S("Zia_Placeno"), S("Upla}eno po ra~unu"), 1300, true, d, kFormat},
                       {S("Zia_Razlika"), S("Razlika"), 1200, true, d, kFormat},
                       {S("Zatvoreno"), S("Zatvoreno kona~nim ra~unom"), 1300, true, d, kFormat},
                       {S("Zia_Proknjizeno_Fin"), S("Knj. fin."), 700}},
            .filteri = {S("Zia_BR_DOK"), S("PL_NAZIV")},
            .bezPraznog = S("Pl_Naziv"),
            .bezPraznogPosleSkrivanja = true,
            .sume = S("Zia_Vrednost,Zia_Porez,Zia_Placeno,Zia_Razlika,Zatvoreno"),
            .naslovExcela = S("Knjiga izlaznih računa"),
            .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Sort"), S("Selekcija"),
                       S("Filter"), S("Trazi"), S("Stavke"), S("stampa"), S("Prvi"), S("Prethodni"),
                       S("Sledeci"), S("Zadnji")},
            .stavke = true,
            .udeoZaglavlja = 1.9,
            .izborKolona = false};
}

RecordSet skupUplata() {
    return RecordSet::napravi({{S("Upl_ID"), AdoTip::adInteger, 4},
                               {S("Siz_ID"), AdoTip::adInteger, 4},
                               {S("Ziz_Br_Dok"), AdoTip::adVarWChar, 15},
                               {S("Ziz_Datum"), AdoTip::adDate, 8},
                               {S("Upl_Duguje"), AdoTip::adDouble, 8},
                               {S("Upl_Potrazuje"), AdoTip::adDouble, 8}});
}

RecordSet skupRacuna() {
    return RecordSet::napravi({{S("Zira_ID"), AdoTip::adInteger, 4},
                               {S("Zir_ID"), AdoTip::adInteger, 4},
                               {S("Zir_Br_Dok"), AdoTip::adVarWChar, 15},
                               {S("Zir_Datum"), AdoTip::adDate, 8},
                               {S("Zir_Vrednost"), AdoTip::adDouble, 8},
                               {S("Zir_Placeno"), AdoTip::adDouble, 8},
                               {S("Zira_Iznos"), AdoTip::adDouble, 8},
                               {S("Por_Stopa"), AdoTip::adDouble, 8}});
}

}  // namespace

F_Ir_Avansi::F_Ir_Avansi(QWidget* parent) : Registar(opisKnjige(), parent) {
    QMenu* racun = meniRegistra("mnuRacun", "Racun..", "mnuIzmeni", false);
    stavkaMenija(racun, "mnuVidi", "Vidi");
    krajMenija(racun);
    QMenu* knjizenja = meniNaTraci("mnuKnjizenja", "..Knjizenja..");
    stavkaMenija(knjizenja, "mnuProknjiziFin", "Proknjizi u finansijsko",
                 [this] { radnja("ProknjiziFin", [this] { ProknjiziFin(); }); });
    mnuRasknjiziFin = stavkaMenija(knjizenja, "mnuRasknjiziFin", "Rasknjizi iz finansijskog",
                                   [this] { radnja("RasknjiziFin", [this] { RasknjiziFin(); }); });
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izvestaji, "mnuKarPar", "Kartica (finansijska) partnera",
                 [this] { radnja("KarticaPartnera", [this] { KarticaPartnera(); }); });
    izlazNaTraci();
    for (QAction* a : findChild<QToolBar*>(S("Toolbar1"))->actions()) {
        if (a->objectName() == QLatin1String("Selekcija"))
            connect(a, &QAction::triggered, this,
                    [this] { radnja("Selekcija", [this] { Selekcija(); }); });
        else if (a->objectName() == QLatin1String("Stavke"))
            connect(a, &QAction::triggered, this, [this] { PrikaziStavke(); });
    }
    postaviKomandeStavki({[this] { Selekcija(); }, {}, {}});
    napraviStampu();

    // The two panels in the items frame, in place of its own grid.
    const sales::izlazne::PaneliAvansa p = sales::izlazne::PaneliAvansnogRacuna(
        this, {"grdRacuni", "Uplate po ra~unu", "frmPisma", "Ra~uni po avansnom ra~unu",
               "Ubaci izlazni racun", "Izbaci izlazni racun", 11, 19});
    grdUplate = p.grdUplate;
    grdRacuni = p.grdRacuni;
    modelUplata_ = p.modelUplata;
    modelRacuna_ = p.modelRacuna;
    auto *cmdDodajUplatu = p.cmdDodajUplatu, *cmdIzmeniUplatu = p.cmdIzmeniUplatu,
         *cmdDodajRacun = p.cmdDodajRacun, *cmdBrisiRacun = p.cmdBrisiRacun;
    connect(cmdDodajUplatu, &QPushButton::clicked, this,
            [this] { radnja("NepovezaneUplate", [this] { NepovezaneUplate(); }); });
    connect(cmdIzmeniUplatu, &QPushButton::clicked, this,
            [this] { radnja("OtvoriUplatu", [this] { OtvoriUplatu(); }); });
    connect(cmdDodajRacun, &QPushButton::clicked, this,
            [this] { radnja("UbaciRacun", [this] { UbaciRacun(); }); });
    connect(cmdBrisiRacun, &QPushButton::clicked, this,
            [this] { radnja("IzbaciRacun", [this] { IzbaciRacun(); }); });
    connect(modelRacuna_, &RecordSetModel::izmenjeno, this, [this](int red, int) {
        grdRacuni->setCurrentIndex(modelRacuna_->index(red, 0));
        if (!izvrsi(PravoKomande::Izmeni, S("ZatvoriIznos"), [this] { ZatvoriIznos(); }))
            OsveziPanele();
    });
    connect(grid()->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (blnSpremno) OsveziPanele();
    });
}

F_Ir_Avansi::~F_Ir_Avansi() = default;

void F_Ir_Avansi::radnja(const char* ime, const std::function<void()>& f) {
    RadnjaKorisnika(opis().ime, QLatin1String(ime), f);
}

void F_Ir_Avansi::Show() {
    if (!otvoren_) {
        otvoren_ = true;
        setWindowTitle(QLatin1Char(' ') + kKnjiga);
        blnSpremno = false;
        if (mnuRasknjiziFin) mnuRasknjiziFin->setEnabled(!sesija().blnJednosmernoKnjizenje);
    }
    Registar::Show();
    if (!prava().izmeni) grdRacuni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (!blnSpremno) {
        Zadnji();
        blnSpremno = true;
        OsveziPanele();
        panelDomacih();
    }
}

RecordSet F_Ir_Avansi::Lista() { return knjigaAvansa::Lista(sel); }

void F_Ir_Avansi::panelDomacih() {
    if (auto* p = findChild<QLabel*>(S("Panel2")))
        p->setText(
            modFont::ZaPrikaz(sel.blnInostrani ? S("INOSTRANI RA^UNI") : S("DOMA]I RA^UNI")));
}

void F_Ir_Avansi::UcitajListu() {
    blnSpremno = false;
    Ucitaj();
    Zadnji();
    blnSpremno = true;
    OsveziPanele();
    panelDomacih();
}

int F_Ir_Avansi::tekuciId() const { return tekuciRed() < 0 ? 0 : vrednost(S("Zia_ID")).toInt(); }

RecordSet& F_Ir_Avansi::rsUplate() { return modelUplata_->recordSet(); }
RecordSet& F_Ir_Avansi::rsRacuni() { return modelRacuna_->recordSet(); }

void F_Ir_Avansi::OsveziPanele() {
    if (!blnSpremno || brojRedova() == 0) return;
    if (tekuciRed() < 0) Prvi();
    const int id = tekuciId();
    RecordSet u = skupUplata();
    sales::izlazne::prepisiRedove(u, avansi::ListaUplata(id));
    modelUplata_->postavi(u);
    modRs::PostaviKolone(
        grdUplate,
        {{S("Ziz_Br_Dok"), S("Br.dok."), 1000},
         {S("Ziz_Datum"), S("Datum"), 1000, true, modRs::Poravnanje::Opste, kDatum},
         {S("Upl_Potrazuje"), S("Upla}eno"), 1200, true, modRs::Poravnanje::Desno, kFormat}});
    clsZirKnjiga k;
    k.NapuniListuPoAvansnomRacunu(id);
    RecordSet r = skupRacuna();
    sales::izlazne::prepisiRedove(r, k.rsLista);
    modelRacuna_->postavi(r);
    const int d = modRs::Poravnanje::Desno;
    modRs::PostaviKolone(
        grdRacuni, {{S("Zir_Br_Dok"), S("Br.dok."), 1000},
                    {S("Zir_Datum"), S("Datum"), 1000, true, modRs::Poravnanje::Opste, kDatum},
                    {S("Zir_Vrednost"), S("Vrednost"), 1200, true, d, kFormat},
                    {S("Zir_Placeno"), S("Pla}eno"), 1200, true, d, kFormat},
                    {S("Zira_Iznos"), S("Zatvoreno ra~unom"), 1200, true, d, kFormat},
                    {S("Por_Stopa"), S("Stopa"), 700}});
    modelRacuna_->setIzmenljivaPolja({S("Zira_Iznos")});
}

void F_Ir_Avansi::OsveziTekuciRed() {
    const int id = tekuciId();
    if (id <= 0) return;
    blnSpremno = false;
    const RecordSet red = knjigaAvansa::Red(id);
    if (red.IsOpen()) OsveziRed(red);
    blnSpremno = true;
}

// ---- Commands

void F_Ir_Avansi::Selekcija() {
    F_Ir_Avansi_Sel1 d(this);
    d.sel = sel;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    sel = d.sel;
    UcitajListu();
}

void F_Ir_Avansi::PrikaziStavke() {
    auto* frmStavke = findChild<QFrame*>(S("frmStavke"));
    const int red = tekuciRed();
    frmStavke->setVisible(frmStavke->isHidden());
    resize(size());
    QResizeEvent e(size(), size());
    resizeEvent(&e);
    PostaviRed(red);
    OsveziPanele();
}

void F_Ir_Avansi::Dodaj() {
    const int id = F_Ir_Avansi_Det::Prikazi(2, 0, sel.blnInostrani, this);
    if (id <= 0) return;
    blnSpremno = false;
    DodajRed(knjigaAvansa::Red(id));
    if (brojRedova() == 0) {
        // A text filter hides every row: the list again without it.
        for (int i = 0; txtFilter(i); ++i) txtFilter(i)->clear();
        Ucitaj();
        Zadnji();
    }
    blnSpremno = true;
    OsveziPanele();
}

void F_Ir_Avansi::Izmeni() {
    if (DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))) && sesija().blnPotpunoZakljucavanje)
        return modOpsti::PrikaziGresku(kKnjiga, S("Dokument je proknji`en"));
    F_Ir_Avansi_Det::Prikazi(1, tekuciId(), sel.blnInostrani, this);
    OsveziTekuciRed();
    OsveziPanele();
}

void F_Ir_Avansi::Vidi() { F_Ir_Avansi_Det::Prikazi(0, tekuciId(), sel.blnInostrani, this); }

void F_Ir_Avansi::Brisi() {
    if (DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))))
        return modOpsti::PrikaziGresku(kKnjiga, S("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kAvans, S("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!cls_.Brisi(tekuciId())) return modOpsti::PrikaziGresku(kAvans, S("Neuspe{no brisanje"));
    blnSpremno = false;
    UkloniRed();
    blnSpremno = true;
    OsveziPanele();
}

void F_Ir_Avansi::UbaciRacun() {
    if (tekuciRed() < 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_IR_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", int(DajBrojPolja(vrednost(S("Pl_ID")))));
    f->setProperty("lngFlId", int(DajBrojPolja(vrednost(S("Fl_ID")))));
    Modalno::PrikaziModalno(f.get());
    const int zirId = f->property("Zir_Id").toInt();
    if (zirId <= 0) return;
    cls_.PoveziSaRedovnimRacunom(tekuciId(), zirId,
                                 Manji(DajBrojPolja(vrednost(S("Zia_Vrednost"))),
                                       DajBrojPolja(f->property("Zir_Vrednost"))));
    OsveziTekuciRed();
    OsveziPanele();
}

void F_Ir_Avansi::IzbaciRacun() {
    const int red = sales::izlazne::tekuciRedPanela(grdRacuni);
    if (tekuciRed() < 0 || red < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kAvans, S("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    RecordSet r = rsRacuni();
    r.setBookmark(modelRacuna_->bookmark(red));
    cls_.RazveziSaRedovnimRacunom(r.value(S("Zira_ID")).toInt(), 0, 0);
    OsveziTekuciRed();
    OsveziPanele();
}

void F_Ir_Avansi::ZatvoriIznos() {
    const int red = sales::izlazne::tekuciRedPanela(grdRacuni);
    if (tekuciRed() < 0 || red < 0) return;
    RecordSet r = rsRacuni();
    r.setBookmark(modelRacuna_->bookmark(red));
    // An amount beyond what the advance leaves open is refused: the grid shows the stored one.
    cls_.ZatvoriAvans(r.value(S("Zira_ID")).toInt(), DajBrojPolja(r.value(S("Zira_Iznos"))));
    OsveziTekuciRed();
    OsveziPanele();
}

void F_Ir_Avansi::NepovezaneUplate() {
    if (tekuciRed() < 0) return;
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_Pl_Avansne_Uplate")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("lngPlId", int(DajBrojPolja(vrednost(S("Pl_ID")))));
    f->setProperty("lngFlId", int(DajBrojPolja(vrednost(S("Fl_ID")))));
    Modalno::PrikaziModalno(f.get());
    OsveziPanele();
    OsveziTekuciRed();
}

void F_Ir_Avansi::OtvoriUplatu() {
    const int red = sales::izlazne::tekuciRedPanela(grdUplate);
    if (tekuciRed() < 0 || red < 0) return;
    RecordSet u = rsUplate();
    u.setBookmark(modelUplata_->bookmark(red));
    // A cash-desk payment has no statement line to allocate.
    if (!sales::izlazne::RaspodeliStavkuIzvoda(u.value(S("Siz_ID")).toInt(),
                                               int(DajBrojPolja(vrednost(S("Pl_ID")))),
                                               int(DajBrojPolja(vrednost(S("Fl_ID"))))))
        return;
    OsveziPanele();
    OsveziTekuciRed();
}

void F_Ir_Avansi::ProknjiziFin() {
    if (tekuciRed() < 0) return;
    avansi::KnjiziFin(true, tekuciId(), DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))),
                      DajTekstPolja(vrednost(S("Zia_Br_Dok"))),
                      DajDatumPolja(vrednost(S("Zia_Datum"))));
    OsveziTekuciRed();
}

void F_Ir_Avansi::RasknjiziFin() {
    if (tekuciRed() < 0 || !mnuRasknjiziFin->isEnabled()) return;
    avansi::KnjiziFin(false, tekuciId(), DajLogickoPolja(vrednost(S("Zia_Proknjizeno_Fin"))),
                      DajTekstPolja(vrednost(S("Zia_Br_Dok"))), QDateTime());
    OsveziTekuciRed();
}

void F_Ir_Avansi::KarticaPartnera() {
    if (tekuciRed() < 0) return;
    QObject* k = modMetod::NapraviFormu(S("F_PL_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    const int plId = int(DajBrojPolja(vrednost(S("Pl_ID"))));
    const QString naziv = DajTekstPolja(vrednost(S("Pl_Naziv")));
    k->setProperty("lngPlId", plId > 0 ? plId : 0);
    k->setProperty("strPlNaziv", plId > 0 ? naziv : QString());
    k->setProperty("lngFlId", plId > 0 ? 0 : int(DajBrojPolja(vrednost(S("Fl_ID")))));
    k->setProperty("strFlNaziv", plId > 0 ? QString() : naziv);
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void F_Ir_Avansi::UExcel() {
    blnSpremno = false;
    Registar::UExcel();
    blnSpremno = true;
    OsveziPanele();
}

}  // namespace zorel

#undef S

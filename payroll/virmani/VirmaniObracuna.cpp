/*
 * Drives a payment-order screen from choosing a run to handing over its orders. Loading goes
 * through Lista, which reads the run's header into obracun_ and then asks the concrete screen for
 * its rows; lngOpId tells which run is meant, with 0 for none. The two exports collect order rows
 * from the screen's virtual methods, report the payees without an account, and pass the rows on to
 * the file writer or the FX list. The remaining methods set up the toolbar and menus, print, and
 * track the position in the items grid.
 */
#include "payroll/virmani/VirmaniObracuna.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "finance/virmani/clsVirman.h"
#include "finance/virmani/rptVirman.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "payroll/obracuni/Izbori.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/ListaProxy.h"
#include "ui/forma/SelekcijaOtvaranja.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

}  // namespace

VirmaniObracuna::VirmaniObracuna(Opis opis, QWidget* parent) : Registar(std::move(opis), parent) {}

void VirmaniObracuna::Show() {
    if (!izabrano_) {
        // The firm's salary account: the first of its accounts marked for salaries.
        strTrBroj.clear();
        // Number and bank are emptied together, so a firm with no account marked for salaries
        // leaves both blank instead of keeping earlier values.
        strTrBanka.clear();
        clsTekuciRacun tr;
        tr.Izlistaj(F_Virman::PlIdFirme(), 0);
        RecordSet& l = tr.rsLista;
        if (l.IsOpen() && l.RecordCount() > 0)
            for (l.MoveFirst(); !l.Eof(); l.MoveNext())
                if (DajLogickoPolja(l.value(s("Tr_Za_Platu")))) {
                    strTrBroj = DajTekstPolja(l.value(s("Tr_Broj")));
                    strTrBanka = DajTekstPolja(l.value(s("Banka")));
                    break;
                }
        if (QLabel* p = findChild<QLabel*>(s("Panel2"))) p->setText(strOpNaziv);
        setWindowTitle(modFont::ZaPrikaz(Naslov()));
    }
    // Remembered before the call below, which is handed izabrano_; no method of this class assigns
    // the flag itself.
    const bool prvi = !izabrano_;
    // The run is read inside the frame's first load (Lista), or not at all when none is chosen.
    if (!OtvoriPoSelekciji(*this, izabrano_, [this] {
            // A run preset by the caller skips the chooser. The callback returns nothing, so a
            // cancelled choice is reported through the session's blnOdustao.
            if (lngOpId == 0 && !IzaberiObracun()) sesija().blnOdustao = true;
        }))
        return;
    if (prvi) {
        // Ends the hold that Lista set during the load; the items are refreshed only after it is
        // lifted.
        zadrziStavke(false);
        OsveziStavke();
        PrikaziObracun();
    }
}

// Exchanges data with the chooser through its Op_Id and Op_NAZIV properties, set before it opens
// and read after it closes. An id below 1 counts as cancelled, as does a value that is not a
// number, which toInt turns into 0; lngOpId and strOpNaziv then keep the current run.
bool VirmaniObracuna::IzaberiObracun() {
    std::unique_ptr<IzborOkvir> f(F_Obracun_Plata_Izbor::napravi(this));
    f->setProperty("Op_Id", lngOpId);
    f->setProperty("Op_NAZIV", strOpNaziv);
    Modalno::PrikaziModalno(f.get());
    const int id = f->property("Op_Id").toInt();
    if (id < 1) return false;
    lngOpId = id;
    strOpNaziv = f->property("Op_NAZIV").toString();
    return true;
}

void VirmaniObracuna::Selekcija() {
    // Cleared first so that a cancellation left over from an earlier action is not taken for this
    // one.
    sesija().blnOdustao = false;
    if (!IzaberiObracun()) {
        sesija().blnOdustao = true;
        return;
    }
    UcitajObracun();
}

void VirmaniObracuna::UcitajObracun() {
    Ucitaj();  // Lista holds the employee list until the run is read
    zadrziStavke(false);
    OsveziStavke();
    PrikaziObracun();
}

void VirmaniObracuna::ProcitajZaglavlje() {
    // Emptied before the read, so a run that cannot be read leaves a blank header and not the
    // previous run's month and type. The conditions below run left to right: rsJedno is examined
    // only after Vidi has succeeded.
    obracun_ = {};
    clsObracunPlata_BUS b;
    if (lngOpId < 1 || !b.Vidi(lngOpId) || !b.rsJedno.IsOpen() || b.rsJedno.RecordCount() == 0)
        return;
    b.rsJedno.MoveFirst();
    obracun_.mesec = DajDatumPolja(b.rsJedno.value(s("Op_Mesec"))).date();
    obracun_.tip = DajTekstPolja(b.rsJedno.value(s("Top_NAZIV")));
}

RecordSet VirmaniObracuna::Lista() {
    // Lista is final, so a screen can supply its rows through ListaObracuna but cannot change this
    // order: hold the items, read the header, then build the list that may depend on it. Show and
    // UcitajObracun lift the hold afterwards.
    zadrziStavke(true);
    ProcitajZaglavlje();
    return ListaObracuna();
}

void VirmaniObracuna::PrikaziObracun() {
    if (QLabel* p = findChild<QLabel*>(s("Panel2")))
        p->setText(modFont::ZaPrikaz(s("Obra~un:")) + s(" \"") + strOpNaziv + s("\""));
}

QString VirmaniObracuna::NazivFirme() const {
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (!pl.IsOpen() || pl.RecordCount() == 0) return {};
    pl.MoveFirst();
    return DajTekstPolja(pl.value(s("Pl_Naziv")));
}

// Opens the account chooser on each call; closing it without an account falls back to strTrBroj,
// which is itself empty when the firm has no salary account.
QString VirmaniObracuna::RacunDuznika(const QString& naslov) {
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = F_Virman::PlIdFirme(), .strNaslov = naslov});
    return r.Tr_Broj.isEmpty() ? strTrBroj : r.Tr_Broj;
}

NaloziPlata::Platilac VirmaniObracuna::PlatilacZaFx() {
    // Starts from the salary account, with name and place empty until the firm's legal person is
    // found.
    NaloziPlata::Platilac p{.racun = strTrBroj, .banka = strTrBanka};
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (pl.IsOpen() && pl.RecordCount() > 0) {
        pl.MoveFirst();
        p.naziv = DajTekstPolja(pl.value(s("Pl_Naziv")));
        p.mesto = DajTekstPolja(pl.value(s("MES_NAZIV")));
    }
    if (!IzborRacunaZaFx()) return p;
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = F_Virman::PlIdFirme()});
    // Account and bank are replaced together, so the bank always belongs to the account that is
    // sent.
    if (!r.Tr_Broj.isEmpty()) {
        p.racun = r.Tr_Broj;
        p.banka = r.Banka;
    }
    return p;
}

// An empty order set prints nothing and opens no viewer. Only the preview brings this screen back
// to the front; direct printing leaves the windows alone.
void VirmaniObracuna::StampajNaloge(const RecordSet& nalozi, bool pregled) {
    RecordSet rs = nalozi;
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    rs.MoveFirst();
    auto model = rptVirman::Slozi(rs);
    if (!pregled) {
        modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
        return;
    }
    Izv_Opsti::PrikaziIzvestaj(model, modStampa::TrenutniStampac());
    show();
    raise();
}

// Gives one message for each name, so three payees without an account mean three messages; an
// empty list shows none.
void VirmaniObracuna::Poruke(const QStringList& imena, const QString& naslov) {
    for (const QString& ime : imena)
        modOpsti::PrikaziPoruku(4, 4, naslov, modFont::WinUYu(ime) + s(" nema teku}i ra~un!!!"));
}

void VirmaniObracuna::IzvozUHalkom() {
    Prvi();
    // Must precede the file name, because DatumImena by default returns the month from obracun_,
    // and the rows may use the header too.
    ProcitajZaglavlje();
    clsKomitent k;
    QString naziv;
    if (k.Vidi(sesija().lngKomId) && k.rsJedno.IsOpen() && k.rsJedno.RecordCount() > 0) {
        k.rsJedno.MoveFirst();
        naziv = DajTekstPolja(k.rsJedno.value(s("Kom_NAZIV")));
    }
    izbori::FajlaNovog& f = izbori::fajlaNovog();
    f.strIniPath = sesija().strHalkomNalozi;
    f.strIniIme = NaloziPlata::PredlozenoIme(naziv, SredinaImena(), DatumImena());
    f.strNastavak = s("txt");
    // The chooser's settings are reached through a reference to a shared object, so the old path
    // is cleared to keep an earlier answer from being read as this one.
    f.Path.clear();
    izbori::Prikazi(f);
    const QString putanja = f.Path;
    QStringList bezRacuna;
    RecordSet nalozi = NaloziZaHalkom(bezRacuna);
    // Has to follow NaloziZaHalkom, which fills the list of names. The payees named here do not
    // stop the export; the rows that were built are still passed on.
    Poruke(bezRacuna, s("Halkom virmani"));
    clsVirman().NapuniFajlZaNalogZaPlacanjeZaHalkom(nalozi, putanja);
    Prvi();
}

void VirmaniObracuna::FxVirmani() {
    Prvi();
    QStringList bezRacuna;
    // The payer is settled first, so the account chooser, where the screen offers it, appears
    // before any rows are built. The header is not read here: obracun_ holds what the last load or
    // file export put there.
    RecordSet nalozi = NaloziZaFx(PlatilacZaFx(), bezRacuna);
    Poruke(bezRacuna, s("FX virmani"));
    Pre_Fx_Virmani::Prikazi(nalozi);
    Prvi();
}

// Adapts the standard toolbar after it has been built, finding the actions by object name and
// passing over names that are not there.
void VirmaniObracuna::PostaviTraku(const std::vector<const char*>& bezKomande,
                                   const std::vector<StavkaStampe>& stampa, const char* izbor) {
    // Cuts only the connections from the action to this screen; the button itself stays on the
    // toolbar.
    for (const char* nista : bezKomande)
        if (auto* a = findChild<QAction*>(QLatin1String(nista))) a->disconnect(this);
    if (auto* a = findChild<QAction*>(s("Selekcija"))) {
        if (izbor) a->setText(QLatin1String(izbor));
        postaviPravo(a, PravoKomande::Slobodno);
        // Must come before the connect below: afterwards it would cut the new handler too, and
        // without it the inherited handler would run alongside the new one.
        a->disconnect(this);
        connect(a, &QAction::triggered, this, [this] {
            izvrsi(PravoKomande::Slobodno, s("Selekcija"), [this] { Selekcija(); });
        });
    }
    auto* a = findChild<QAction*>(s("Stampa"));
    if (!a) return;
    // Owned by the screen, since QAction::setMenu does not take ownership of the menu.
    auto* m = new QMenu(this);
    postaviPravo(m, PravoKomande::Stampa);
    for (const StavkaStampe& st : stampa) stavkaMenija(m, st.ime, st.natpis, st.f);
    a->setMenu(m);
    if (auto* b =
            qobject_cast<QToolButton*>(findChild<QToolBar*>(s("Toolbar1"))->widgetForAction(a)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
}

QMenu* VirmaniObracuna::PodmeniIzvoza(QMenu* meni) {
    QMenu* m = meni->addMenu(s("Izvoz podataka"));
    m->setObjectName(s("mnuIzvoz"));
    return m;
}

QMenu* VirmaniObracuna::PodmeniStampe(QMenu* meni) {
    QMenu* m = meni->addMenu(s("Stampa"));
    m->setObjectName(s("mnuStampaMeni"));
    postaviPravo(m, PravoKomande::Stampa);
    return m;
}

void VirmaniObracuna::ZavrsiTraku() {
    QMenu* izvestaji = meniNaTraci("mnuIzvestaji", "Izvestaji..");
    stavkaMenija(izvestaji, "mnuKartica", "Finansijska kartica partnera");
    izlazNaTraci();
}

// Always adds three rows, with empty values when the firm has no legal person on record. `rbr` is
// raised before each use, so a caller passing 0 gets rows 1, 2 and 3 and continues from 3.
void VirmaniObracuna::LinijeFirme(RecordSet& labele, int& rbr) {
    RecordSet pl = modStampa::PravnoLiceFirme();
    const bool ima = pl.IsOpen() && pl.RecordCount() > 0;
    if (ima) pl.MoveFirst();
    const auto f = [&](const char* polje) {
        return ima ? DajTekstPolja(pl.value(QLatin1String(polje))) : QString();
    };
    labele.dodajRed({++rbr, s("Firma:"), f("Pl_Naziv")});
    labele.dodajRed({++rbr, QString(), f("Pl_Adresa")});
    labele.dodajRed({++rbr, s("Mati~ni broj:"), f("Pl_Maticni_Broj")});
}

// "Selekcija" and "Stampa" are also the names under which PostaviTraku finds its actions and
// keyPressEvent runs its commands.
QStringList VirmaniObracuna::DugmadTrake() {
    return {s("Dodaj"),     s("Izmeni"),    s("Brisi"),  s("Vidi"),   s("Prvi"),
            s("Prethodni"), s("Sledeci"),   s("Zadnji"), s("Stampa"), s("Sort"),
            s("Filter"),    s("Selekcija"), s("Trazi")};
}

// `ime` is called with the record set standing on the row to be named, so it can read the columns
// directly. The rows come from the grid as shown, not from a new read of the run.
RecordSet VirmaniObracuna::OdbijeniNalozi(
    QStringList& bezRacuna, const std::function<QString(const RecordSet&)>& ime) const {
    RecordSet l = modRs::PrikazaniRedovi(grid());
    if (l.IsOpen() && l.RecordCount() > 0)
        for (l.MoveFirst(); !l.Eof(); l.MoveNext()) bezRacuna << ime(l);
    RecordSet prazan = NaloziZaPlacanje::Prazan();
    // Loading is completed even without rows, so the caller receives a finished, empty order set.
    prazan.zavrsiUcitavanje();
    return prazan;
}

// An empty grid gets no current index, but the position is refreshed in both cases so that the
// text of an earlier fill does not remain.
void VirmaniObracuna::PrviUStavkama() {
    if (gridStavki()->model()->rowCount() > 0)
        gridStavki()->setCurrentIndex(gridStavki()->model()->index(0, 0));
    OsveziPoziciju();
}

QString VirmaniObracuna::PozicijaUStavkama() const {
    const QTableView* g = gridStavki();
    if (!g || !g->model()) return {};
    // Rows count from 0 and -1 stands for no current row: the third of ten rows is passed as 2 and
    // 10.
    return lista::TekstPozicije(g->currentIndex().isValid() ? g->currentIndex().row() : -1,
                                g->model()->rowCount());
}

// F10 and F9 are accepted and end here, so the base class does not handle them a second time;
// other keys go on to it.
void VirmaniObracuna::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        RadnjaKorisnika(objectName(), s("Selekcija"), [this] { Selekcija(); });
        return e->accept();
    }
    if (e->key() == Qt::Key_F9) {
        Komanda(s("Stampa"));
        return e->accept();
    }
    Registar::keyPressEvent(e);
}

void VirmaniObracuna::closeEvent(QCloseEvent* e) {
    Registar::closeEvent(e);
    // The base class decides first, and a refused close keeps the run. After an accepted one the
    // id is 0, so the callback in Show asks for a run again unless the caller has set one.
    if (e->isAccepted()) lngOpId = 0;
}

}  // namespace zorel

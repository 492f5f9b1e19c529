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
#include "finance/virmani/Pre_Fx_Virmani.h"
#include "finance/virmani/clsVirman.h"
#include "finance/virmani/rptVirman.h"
#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"
#include "masterdata/kontakti/clsTekuciRacun.h"
#include "payroll/obracuni/Izbori.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/SelekcijaOtvaranja.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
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
    const bool prvi = !izabrano_;
    // The run is read inside the frame's first load (Lista), or not at all when none is chosen.
    if (!OtvoriPoSelekciji(*this, izabrano_, [this] {
            if (lngOpId == 0 && !IzaberiObracun()) sesija().blnOdustao = true;
        }))
        return;
    if (prvi) {
        zadrziStavke(false);
        OsveziStavke();
        PrikaziObracun();
    }
}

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
    obracun_ = {};
    clsObracunPlata_BUS b;
    if (lngOpId < 1 || !b.Vidi(lngOpId) || !b.rsJedno.IsOpen() || b.rsJedno.RecordCount() == 0)
        return;
    b.rsJedno.MoveFirst();
    obracun_.mesec = DajDatumPolja(b.rsJedno.value(s("Op_Mesec"))).date();
    obracun_.tip = DajTekstPolja(b.rsJedno.value(s("Top_NAZIV")));
}

RecordSet VirmaniObracuna::Lista() {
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

QString VirmaniObracuna::RacunDuznika(const QString& naslov) {
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = F_Virman::PlIdFirme(), .strNaslov = naslov});
    return r.Tr_Broj.isEmpty() ? strTrBroj : r.Tr_Broj;
}

NaloziPlata::Platilac VirmaniObracuna::PlatilacZaFx() {
    NaloziPlata::Platilac p{.racun = strTrBroj, .banka = strTrBanka};
    RecordSet pl = modStampa::PravnoLiceFirme();
    if (pl.IsOpen() && pl.RecordCount() > 0) {
        pl.MoveFirst();
        p.naziv = DajTekstPolja(pl.value(s("Pl_Naziv")));
        p.mesto = DajTekstPolja(pl.value(s("MES_NAZIV")));
    }
    const F_Tekuci_Racun_Izbor::Rezultat r =
        F_Tekuci_Racun_Izbor::Izaberi({.Pl_Id = F_Virman::PlIdFirme()});
    if (!r.Tr_Broj.isEmpty()) {
        p.racun = r.Tr_Broj;
        p.banka = r.Banka;
    }
    return p;
}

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

void VirmaniObracuna::Poruke(const QStringList& imena, const QString& naslov) {
    for (const QString& ime : imena)
        modOpsti::PrikaziPoruku(4, 4, naslov, modFont::WinUYu(ime) + s(" nema teku}i ra~un!!!"));
}

void VirmaniObracuna::IzvozUHalkom() {
    Prvi();
    ProcitajZaglavlje();
    clsKomitent k;
    QString naziv;
    if (k.Vidi(sesija().lngKomId) && k.rsJedno.IsOpen() && k.rsJedno.RecordCount() > 0) {
        k.rsJedno.MoveFirst();
        naziv = DajTekstPolja(k.rsJedno.value(s("Kom_NAZIV")));
    }
    izbori::FajlaNovog& f = izbori::fajlaNovog();
    f.strIniPath = sesija().strHalkomNalozi;
    f.strIniIme = NaloziPlata::PredlozenoIme(naziv, SredinaImena(), obracun_.mesec);
    f.strNastavak = s("txt");
    f.Path.clear();
    izbori::Prikazi(f);
    const QString putanja = f.Path;
    QStringList bezRacuna;
    RecordSet nalozi = NaloziZaHalkom(bezRacuna);
    Poruke(bezRacuna, s("Halkom virmani"));
    clsVirman().NapuniFajlZaNalogZaPlacanjeZaHalkom(nalozi, putanja);
    Prvi();
}

void VirmaniObracuna::FxVirmani() {
    Prvi();
    QStringList bezRacuna;
    RecordSet nalozi = NaloziZaFx(PlatilacZaFx(), bezRacuna);
    Poruke(bezRacuna, s("FX virmani"));
    Pre_Fx_Virmani::Prikazi(nalozi);
    Prvi();
}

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
    if (e->isAccepted()) lngOpId = 0;
}

}  // namespace zorel

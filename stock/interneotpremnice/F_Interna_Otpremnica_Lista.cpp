#include "stock/interneotpremnice/F_Interna_Otpremnica_Lista.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/knjige/clsKnjige.h"
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Det.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Sel.h"
#include "stock/interneotpremnice/InternaOtpremnica.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_Knjizaru.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <set>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

F_Interna_Otpremnica_Lista::Izvoz& izvozOtpremnice() {
    static F_Interna_Otpremnica_Lista::Izvoz i;
    return i;
}

modRs::KoloneGrida koloneZaglavljaOtpremnice() {
    using K = KolonaInterne;
    return F_Interna_Otpremnica_Lista::koloneZaglavlja(
        kImenaOtpremnice, {{"_Datum_Knjizenja", "Datum knji`enja", 1100, K::Datum, false}},
        {{"_Rabat", "Rabat", 1200, K::Iznos, false},
         {"_Prodajna_Vrednost", "Prodajna vrednost", 1500, K::Iznos, false},
         {"Zip_Br_Dok", "Int. pri.", 1000}},
        {});
}

modRs::KoloneGrida koloneStavkiOtpremnice() {
    using K = KolonaInterne;
    return F_Interna_Otpremnica_Lista::koloneStavki(
        kImenaOtpremnice, {{"_Rabat", "Rabat (%)", 900, K::Iznos, false},
                           {"Nabavna_Vrednost", "Nabavna vrednost", 1400, K::Kolicina},
                           {"Prodajna_Cena_Bez_PDV", "Prod. cena bez PDV", 1300, K::Iznos},
                           {"Prodajna_Vrednost_Bez_PDV", "Prod. vrednost bez PDV", 1400, K::Iznos},
                           {"Por_Stopa", "Pdv", 600, K::Procenat},
                           {"Prodajna_Cena_Sa_PDV", "Prod.  cena sa PDV", 1300, K::Iznos},
                           {"Prodajna_Vrednost_Sa_PDV", "Prod. vrednost sa PDV", 1400, K::Iznos}});
}

RegistarDokumenta::Dokument opisRegistraOtpremnice() {
    RegistarDokumenta::Dokument d = F_Interna_Otpremnica_Lista::opisDokumenta(kImenaOtpremnice);
    // A copy points at no internal receipt and has received nowhere; it repeats no number.
    d.kopijaCisti = {{s("Zip_Id"), QVariant()},
                     {s("Zio_Ulaz_Knjizen"), 0},
                     {s("Zio_Red_Br_Ponovljen"), 0},
                     {s("Zio_Br_Dok_Ponovljen"), 0}};
    d.naslovListe = s("Lista internih otpremnica");
    d.sumeListe = s("Zio_Vrednost,Zio_Rabat,Zio_Prodajna_Vrednost");
    d.poruke.rasknjizitiBr = s("@elite li rasknji`iti internu otpremnicu br. ");
    return d;
}

// `korak` in one transaction: committed when it answers true, else rolled back; an error is
// a failure too.
bool celoIliNistaOtpremnice(const std::function<bool()>& korak) {
    try {
        Transakcija t;
        if (korak()) {
            t.Potvrdi();
            return true;
        }
        t.Odbaci();
    } catch (const std::exception&) {
    }
    return false;
}

// The chooser's article at the location and warehouse.
template <class Izbor>
typename Izbor::Rezultat izaberiNaLokaciji(int zlgId, int magId) {
    typename Izbor::Ulaz u;
    u.lngZlgId = zlgId;
    u.lngMagId = magId;
    return Izbor::Izaberi(u);
}

QVariant id0Otpremnice(const QVariant& v) { return v.isNull() || v.toInt() == 0 ? QVariant() : v; }

}  // namespace

F_Interna_Otpremnica_Lista::Izvoz F_Interna_Otpremnica_Lista::postaviIzvoz(Izvoz izvoz) {
    return std::exchange(izvozOtpremnice(), std::move(izvoz));
}

F_Interna_Otpremnica_Lista::F_Interna_Otpremnica_Lista(QWidget* parent)
    : RegistarInterne(
          opisRegistra(kImenaOtpremnice, koloneZaglavljaOtpremnice(), koloneStavkiOtpremnice(),
                       s("Zio_Vrednost,Zio_Rabat,Zio_Prodajna_Vrednost"),
                       s("Lista internih otpremnica"), {"_Rabat"}),
          opisRegistraOtpremnice(), kImenaOtpremnice, parent) {
    napraviMenije();
}

F_Interna_Otpremnica_Lista::~F_Interna_Otpremnica_Lista() { lngId = 0; }

void F_Interna_Otpremnica_Lista::napraviMenije() {
    QMenu* stampa = meniStampe("2. Jedna otpremnica");
    stavkaMenija(stampa, "tlbKalkulacija", "3. Kalkulacija", [this] { StampajKalkulaciju(); });
    stavkaMenija(stampa, "tlbEksterno", "4. Pojedinacna stampa - eksterno",
                 [this] { StampajEksterno(); });

    QMenu* m =
        meniDokumenta({"mnuOtpremnica", "Otpremnica..", "Novi dokument", [this] { DodajStavku(); },
                       [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    meniIzvozaIStampe(
        m, "U Access", "Lista", "Jedna", [this] { IzvozAccess(); }, [this] { StampajJednu(); });
    stavkaMenija(m, "mnuIzlaz1", "Izlaz");

    QMenu* knj = napraviMeniKnjizenja();
    // Every listed dispatch is never posted to stock at once.
    if (auto* svi = findChild<QAction*>(s("mnuProknjiziSveURobno"))) {
        svi->setVisible(false);
        knj->removeAction(svi);
    }
    QMenu* povezani = meniNaTraci("mnuPovezaniDokumenti", "Povezani dokumenti ..");
    stavkaMenija(povezani, "mnuSerBr", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    povezani->menuAction()->setVisible(sesija().strTipIR == QLatin1String("NORVO TIM"));
    QMenu* alati = meniNaTraci("mnuAlati", "..Programski alati..");
    stavkaMenija(alati, "mnuRabati", "Povecanje/smanjenje rabata", [this] { PromenaRabata(); });
    stavkaMenija(alati, "mnuNapraviIntPri", "Napravi internu prijemnicu",
                 [this] { NapraviInternuPrijemnicu(); });
    stavkaMenija(alati, "mnuNapraviPrijemnicu", "Napravi prijemnicu",
                 [this] { NapraviPrijemnicu(); });
    stavkaMenija(alati, "mnuPrebacivanjeLagera", "Prebaci ceo lager u internu otpremnicu",
                 [this] { PrebaciCeoLager(); });
    meniIzvestaja();
    QMenu* postavka = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    const auto kolone = [this](const QString& ime, QTableView* g) {
        modForm::PrikaziAktivneKolone(ime, g);
        Ucitaj();
        ucitajStavke();
    };
    stavkaMenija(postavka, "mnuKoloneZaglavlja", "Kolone zaglavlja",
                 [this, kolone] { kolone(s("F_Interna_Otpremnica_Lista"), grid()); });
    stavkaMenija(postavka, "mnuKoloneStavki", "Kolone stavki",
                 [this, kolone] { kolone(s("F_Interna_Otpremnica_Lista_Stavke"), gridStavki()); });
    izlazNaTraci();
}

void F_Interna_Otpremnica_Lista::Show() {
    primeniRezim();
    // Under one-way posting the walk unposting from the ledger stays.
    if (auto* a = findChild<QAction*>(s("mnuRasknjiziSveIzFin"))) a->setEnabled(true);
    RegistarDokumenta::Show();
    setWindowTitle(naslov());
    modForm::PodesiKoloneGrida(s("F_Interna_Otpremnica_Lista"), grid());
    modForm::PodesiKoloneGrida(s("F_Interna_Otpremnica_Lista_Stavke"), gridStavki());
    ucitajStavke();
}

RecordSet F_Interna_Otpremnica_Lista::NoviSkup() const {
    using namespace AdoTip;
    return RecordSet::napravi({{s("Zio_ID"), adInteger, 4},
                               {s("Zlg_ID"), adInteger, 4},
                               {s("Mag_ID"), adInteger, 4},
                               {s("Zio_Red_Br"), adInteger, 4},
                               {s("Zio_Br_Dok"), adVarWChar, 15},
                               {s("Zlg_Naziv"), adVarWChar, 70},
                               {s("Mag_Naziv"), adVarWChar, 70},
                               {s("Ulazni_Lager"), adVarWChar, 70},
                               {s("Fl_Naziv"), adVarWChar, 100},
                               {s("Zio_Datum"), adDate, 8},
                               {s("Zio_Datum_Knjizenja"), adDate, 8},
                               {s("Zio_Vrednost"), adDouble, 8},
                               {s("Zio_Rabat"), adDouble, 8},
                               {s("Zio_Prodajna_Vrednost"), adDouble, 8},
                               {s("Zio_Proknjizeno_Rob"), adBoolean, 1},
                               {s("Zio_Proknjizeno_Fin"), adBoolean, 1},
                               {s("Zio_Storno"), adBoolean, 1},
                               {s("Zip_Br_Dok"), adVarWChar, 15},
                               {s("Zio_Napomena"), adVarWChar, 250}});
}

void F_Interna_Otpremnica_Lista::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    const auto logicko = [&](const char* p) {
        return DajLogickoPolja(z.value(QLatin1String(p))) ? -1 : 0;
    };
    const auto tekst = [&](const char* p) { return DajTekstPolja(z.value(QLatin1String(p))); };
    u.dodajRed({z.value(s("Zio_Id")), z.value(s("Zlg_Id")), id0Otpremnice(z.value(s("Mag_Id"))),
                z.value(s("Zio_Red_Br")), tekst("Zio_Br_Dok"), tekst("Zlg_Naziv"),
                tekst("Mag_NAZIV"), tekst("Ulazni_Lager"), tekst("Fl_Naziv"),
                z.value(s("Zio_Datum")), z.value(s("Zio_Datum_Knjizenja")),
                DajBrojPolja(z.value(s("Vrednost"))), DajBrojPolja(z.value(s("Rabat"))),
                DajBrojPolja(z.value(s("Prodajna_Vrednost"))), logicko("Zio_Proknjizeno_Rob"),
                logicko("Zio_Proknjizeno_Fin"), logicko("Zio_Storno"), tekst("Zip_Br_Dok"),
                tekst("Zio_Napomena")});
}

RecordSet F_Interna_Otpremnica_Lista::ProcitajJedan(int id) {
    if (!procitaj(id)) return RecordSet();
    RecordSet red = NoviSkup();
    DodajUSkup(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

// The current dispatch's lines of the selection's article type; typed into while unposted.
RecordSet F_Interna_Otpremnica_Lista::Stavke() {
    return stavkeDokumenta({"Sio_Rabat", "Sio_Prod_Cena", "Nabavna_Vrednost",
                            "Prodajna_Cena_Bez_PDV", "Prodajna_Vrednost_Bez_PDV", "Por_Stopa",
                            "Prodajna_Cena_Sa_PDV", "Prodajna_Vrednost_Sa_PDV"});
}

// ---- Header

void F_Interna_Otpremnica_Lista::Selekcija() {
    F_Interna_Otpremnica_Sel d(this);
    d.sel = selekcija;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    selekcija = d.sel;
    lngId = 0;
    Ucitaj();
    ucitajStavke();
}

// ---- Lines

void F_Interna_Otpremnica_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    const int zlgId = cls_.rsZJedno.value(s("Zlg_Id")).toInt();
    const int magId = cls_.rsZJedno.value(s("Mag_Id")).toInt();
    const bool proknjizena = zastavica(id, dokument().proknjizenoRob);
    const auto redBr = [id] {
        return DajSledeciBroj(s("Sint_Otp"), s("Sio_Red_Br"), {Uslov{s("Zio_Id"), id}}, true);
    };
    if (delatnost("KNJIZARA")) {
        if (proknjizena) return modOpsti::PrikaziGresku(naslov(), s("Otpremnica je proknji`ena!"));
        const auto r = izaberiNaLokaciji<F_Slg_Izbor_Za_Knjizaru>(zlgId, magId);
        if (r.Rob_Id <= 0) return;
        double rabat = 0;
        clsKnjige knjiga;
        knjiga.Vidi(r.Rob_Id);
        if (!r.Zlg_Maloprodaja && knjiga.rsJedno.IsOpen() && knjiga.rsJedno.RecordCount() > 0) {
            knjiga.rsJedno.MoveFirst();
            rabat = DajBrojPolja(knjiga.rsJedno.value(s("Knj_Rabat")));
        }
        const int novi = cls_.DodajStavku(id, r.Rob_Id, redBr(), 0, r.Pros_cen, rabat, r.Prod_Cen);
        return ucitajStavke(novi);
    }
    if (proknjizena) return modOpsti::PrikaziGresku(naslov(), s("Otpremnica je proknji`eno!"));
    const auto r = izaberiNaLokaciji<F_Slg_Izbor>(zlgId, magId);
    if (r.Rob_Id <= 0) return;
    const double cena = sesija().strTipIR == QLatin1String("BRENVIK") ? r.Rob_Cena : r.Pros_cen;
    const int novi = cls_.DodajStavku(id, r.Rob_Id, redBr(), 0, cena, 0, r.Prod_Cen);
    if (novi <= 0) return ucitajStavke();
    if (saSerijskim())
        PrikaziIzbor("F_Serijski_Brojevi_Izbor",
                     {{"strDok", s("INOTP")}, {"lngIdent", novi}, {"lngRobId", r.Rob_Id}});
    ucitajStavke(novi);
    QTableView* g = gridStavki();
    g->setFocus();
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Sio_Kolicina")));
    if (i.isValid()) {
        g->setCurrentIndex(i);
        g->edit(i);
    }
}

void F_Interna_Otpremnica_Lista::sacuvajStavku(int kolona) {
    RecordSet& l = rsStavke();
    const int sio = l.value(s("Sio_ID")).toInt();
    cls_.IzmeniStavku(
        sio, l.value(s("Rob_ID")).toInt(), int(DajBrojPolja(l.value(s("Sio_Red_Br")))),
        DajBrojPolja(l.value(s("Sio_Kolicina"))), DajBrojPolja(l.value(s("Sio_Cena"))),
        DajBrojPolja(l.value(s("Sio_Rabat"))), DajBrojPolja(l.value(s("Sio_Prod_Cena"))));
    osveziZaglavljeReda(kolona);
}

void F_Interna_Otpremnica_Lista::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    const int id = tekuciId();
    if (id <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    const int sio = l.value(s("Sio_ID")).toInt();
    const QString ime = opis().koloneStavki.value(kolona).polje;
    if (ime.compare(s("Sio_Kolicina"), Qt::CaseInsensitive) == 0 && procitaj(id)) {
        // No more than the sending location holds.
        const double stanje = clsSLG().DajStanje(cls_.rsZJedno.value(s("Zlg_Id")).toInt(),
                                                 cls_.rsZJedno.value(s("Mag_Id")).toInt(),
                                                 l.value(s("Rob_ID")).toInt());
        if (stanje < DajBrojPolja(l.value(s("Sio_Kolicina")))) {
            modOpsti::PrikaziPoruku(4, 4, naslov(),
                                    s("Na lageru imate ") + QString::number(stanje) + s(" ") +
                                        DajTekstPolja(l.value(s("Jm_Oznaka"))));
            return ucitajStavke(sio);
        }
    }
    sacuvajStavku(kolona);
    ucitajStavke(sio);
}

void F_Interna_Otpremnica_Lista::zameniRobu(int sio) {
    if (!procitaj(tekuciId())) return;
    const auto polje = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = cls_.rsZJedno.value(s("Zlg_Id")).toInt();
    u.lngMagId = cls_.rsZJedno.value(s("Mag_Id")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    if (r.Rob_Id < 1 || r.Rob_Id == polje("Rob_ID").toInt()) return;
    cls_.IzmeniStavku(sio, r.Rob_Id, polje("Sio_Red_Br").toInt(), polje("Sio_Kolicina").toDouble(),
                      r.Pros_cen, polje("Sio_Rabat").toDouble(), r.Prod_Cen);
    OsveziZaglavlje();
}

void F_Interna_Otpremnica_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(s("Stavka interne otpremnice"), s("Greska"));
}

// ---- Reversal, tools, prints

// The frame's marked copy with negated quantities; its lines then take, as selling price, the
// selling price without VAT of the lines they reverse.
void F_Interna_Otpremnica_Lista::Storniraj() {
    // The copy is the current row once made.
    const int pre = tekuciId();
    RegistarDokumenta::Storniraj();
    const int novo = tekuciId();
    if (novo <= 0 || novo == pre || !zastavica(novo, dokument().storno)) return;
    izmeniStavke(novo, 0, "Prodajna_Cena_Bez_PDV");
}

void F_Interna_Otpremnica_Lista::izmeniStavke(int id, double razlika, const char* prodajna) {
    cls_.IzlistajStavke(id);
    const auto b = [](const RecordSet& l, const char* p) {
        return DajBrojPolja(l.value(QLatin1String(p)));
    };
    RecordSet l = cls_.rsSlista.Clone();
    for (l.MoveFirst(); l.IsOpen() && !l.Eof(); l.MoveNext())
        cls_.IzmeniStavku(l.value(s("Sio_Id")).toInt(), l.value(s("Rob_Id")).toInt(),
                          l.value(s("Sio_Red_Br")).toInt(), b(l, "Sio_Kolicina"), b(l, "Sio_Cena"),
                          b(l, "Sio_Rabat") + razlika, b(l, prodajna));
    OsveziZaglavlje();
}

void F_Interna_Otpremnica_Lista::PromenaRabata() {
    const int id = tekuciSaStavkama();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return void(modOpsti::PrikaziPoruku(2, 2, s("Otpremnica"), s("Otpremnica je proknji`ena")));
    if (modOpsti::PrikaziPoruku(3, 3, s("Otpremnica"), s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    izbori::Broj& b = izbori::broj();
    b.strLabela = s("Razlika:");
    izbori::Prikazi(b);
    if (!b.Izbor) return;
    izmeniStavke(id, b.dblBroj, "Sio_Prod_Cena");
}

// A new internal receipt of the dispatch's lines at the receiving positions' selling prices,
// linked to the dispatch; the lines and the link whole or not at all (then no receipt).
void F_Interna_Otpremnica_Lista::NapraviInternuPrijemnicu() {
    const int id = tekuciSaStavkama();
    if (id <= 0) return;
    const int zipId = F_Interna_Prijemnica_Det::Prikazi(2, 0, this);
    if (zipId <= 0) return;
    clsInternaPrijemnica prijemnica;
    const bool ok = celoIliNistaOtpremnice([&] {
        prijemnica.Vidi(zipId);
        if (!prijemnica.rsZJedno.IsOpen() || prijemnica.rsZJedno.RecordCount() == 0) return false;
        prijemnica.rsZJedno.MoveFirst();
        clsSLG slg;
        slg.NapuniListu(prijemnica.rsZJedno.value(s("Zlg_Id")).toInt());
        std::map<int, double> prodajne;
        for (RecordSet p = slg.rsLista.Clone(); p.IsOpen() && !p.Eof(); p.MoveNext())
            prodajne.emplace(p.value(s("Rob_Id")).toInt(),
                             DajBrojPolja(p.value(s("Slg_Prod_Cen"))));
        cls_.IzlistajStavke(id);
        for (const StavkaInterneOtpremnice& st : cls_.Stavke()) {
            const auto n = prodajne.find(st.robId);
            const int redBr =
                DajSledeciBroj(s("Sint_Pri"), s("Sip_Red_Br"), {Uslov{s("Zip_Id"), zipId}}, true);
            if (prijemnica.DodajStavku(zipId, st.robId, redBr, st.kolicina, st.cena,
                                       n == prodajne.end() ? 0 : n->second) <= 0)
                return false;
        }
        return Sql::izvrsi(modBaza::cnBaza(),
                           s("UPDATE Zint_Otp SET Zip_Id = :Zip WHERE Zio_Id = :Id"),
                           {{s("Zip"), zipId}, {s("Id"), id}}) == 1;
    });
    if (!ok) {
        prijemnica.Brisi(zipId);
        return modOpsti::PrikaziGresku(naslov(), s("Greska pri unosu"));
    }
    OsveziZaglavlje();
    if (modOpsti::PrikaziPoruku(3, 3, s("Interna otpremnica!"),
                                s("@elite li otvoriti novu internu prijemnicu ?")) ==
        modOpsti::IzlazDa)
        modMetod::OtvoriFormu(s("F_Interna_Prijemnica_Lista"), false);
}

void F_Interna_Otpremnica_Lista::NapraviPrijemnicu() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (!cls_.IskopirajInternuOtpremnicuUPrijemnicu(id))
        modOpsti::PrikaziGresku(naslov(), s("Greska pri unosu"));
}

// A new dispatch of the sending location's whole positive stock, at each position's average
// purchase and selling value per unit; made whole or not at all.
void F_Interna_Otpremnica_Lista::PrebaciCeoLager() {
    if (tekuciSaStavkama() <= 0) return;
    const int novi = F_Interna_Otpremnica_Det::Prikazi(2, 0, this);
    if (novi <= 0) return;
    clsInternaOtpremnica otp;
    otp.Vidi(novi);
    if (!otp.rsZJedno.IsOpen() || otp.rsZJedno.RecordCount() == 0) return;
    otp.rsZJedno.MoveFirst();
    const int zlgId = otp.rsZJedno.value(s("Zlg_Id")).toInt();
    const int godina = DajDatumPolja(otp.rsZJedno.value(s("Zio_Datum"))).date().year();
    clsZLG zlg;
    UslovSLG uslov;
    std::function<bool(int)> uzeti;
    std::set<int> iskljuceni;
    std::map<int, int> fizickaLica;
    if (zlg.PostaviSvojstva(zlgId) && zlg.blnKomision) {
        if (modOpsti::PrikaziPoruku(3, 3, s("Otpremnica"), s("Prastara fizi~ka lica?")) ==
            modOpsti::IzlazDa) {
            // Consignors who are no goods receipt's natural person in the dispatch's year.
            uslov.i(s("Roba.Fl_Id_Proizvodjac"), UslovSLG::Op::Vece, 0);
            for (RecordSet fl = Sql::upit(modBaza::cnBaza(),
                                          s("SELECT DISTINCT COALESCE(Fl_Id, 0) FROM Zu_Pri WHERE "
                                            "Zup_Datum_Prijema >= :Od AND Zup_Datum_Prijema < :Do"),
                                          {{s("Od"), QDate(godina, 1, 1).startOfDay()},
                                           {s("Do"), QDate(godina + 1, 1, 1).startOfDay()}});
                 fl.IsOpen() && !fl.Eof(); fl.MoveNext())
                iskljuceni.insert(fl.value(0).toInt());
            for (RecordSet r = Sql::upit(modBaza::cnBaza(),
                                         s("SELECT Rob_Id, Fl_Id_Proizvodjac FROM Roba WHERE "
                                           "Fl_Id_Proizvodjac IS NOT NULL"));
                 r.IsOpen() && !r.Eof(); r.MoveNext())
                fizickaLica.emplace(r.value(0).toInt(), r.value(1).toInt());
            uzeti = [&](int robId) { return iskljuceni.count(fizickaLica[robId]) == 0; };
        } else {
            uslov.i(s("Roba.Pl_Id_Proizvodjac"), PlIdAktivneFirme());
        }
    }
    if (otp.DodajCeoLager(novi, zlgId, uslov, uzeti) < 0) {
        otp.Brisi(novi);
        modOpsti::PrikaziGresku(naslov(), s("Greska pri unosu"));
    }
}

void F_Interna_Otpremnica_Lista::stampaj(bool eksterno) {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    QString napomena = modFont::WinUYu(
        modFont::UnicodeUWin(DajTekstPolja(cls_.rsZJedno.value(s("Zio_Napomena")))));
    napomena.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QString brDok = DajTekstPolja(cls_.rsZJedno.value(s("Zio_Br_Dok")));
    const QString agent = DajTekstPolja(cls_.rsZJedno.value(s("Fl_Naziv"))).trimmed();
    RecordSet z = ProcitajJedan(id);
    for (const char* p : {"Zio_Red_Br", "Zio_Proknjizeno_Rob", "Zio_Proknjizeno_Fin", "Zio_Storno"})
        z.setValue(QLatin1String(p), QVariant());
    if (eksterno) {
        z.setValue(s("Zio_Vrednost"), QVariant());
        z.setValue(s("Zio_Napomena"), napomena);
    }
    z.Update();
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    const QString naslov = s("Interna otpremnica br. ") + brDok;
    if (eksterno) {
        modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(), naslov, QString(),
                                       s("Sio_Cena,Nabavna_Vrednost"), true, QString(), s("x"),
                                       s("x"), false, s("x"), 2, true, s("x"));
    } else if (delatnost("BREM")) {
        const QString primio = agent.isEmpty()
                                   ? s("Primio")
                                   : s("Primio: ") + modFont::WinUYu(modFont::UnicodeUWin(agent));
        modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(), naslov, QString(),
                                       QString(), true, napomena, primio, s("Izdao"), false, s("x"),
                                       2, true, s("x"));
    } else {
        modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(), naslov, QString(),
                                       QString(), true, napomena, s("Primio"), s("Predao"), false,
                                       s("Odobrio"), 4, true, s("x"));
    }
    OsveziZaglavlje();
}

void F_Interna_Otpremnica_Lista::StampajJednu() { stampaj(false); }
void F_Interna_Otpremnica_Lista::StampajEksterno() { stampaj(true); }

void F_Interna_Otpremnica_Lista::IzvozAccess() {
    if (!delatnost("KNJIZARA")) izveziUAccess(izvozOtpremnice(), "Interna_Otpremnica");
}

modRs::KoloneGrida F_Interna_Otpremnica_Lista::koloneZaglavljaRegistra() {
    return koloneZaglavljaOtpremnice();
}
modRs::KoloneGrida F_Interna_Otpremnica_Lista::koloneStavkiRegistra() {
    return koloneStavkiOtpremnice();
}

}  // namespace zorel

#include "stock/interne/F_Interna_Prijemnica_Lista.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "masterdata/artikli/Etikete.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "stock/interne/F_Interna_Prijemnica_Det.h"
#include "stock/interne/InternaPrijemnica.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "stock/trebovanja/clsTrebovanje.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QUuid>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
const QString kNaslovInterneListe = QStringLiteral("Interna Prijemnica");
const QString kIznosInterne = QStringLiteral("##,##0.00");

F_Interna_Prijemnica_Lista::Razmena& razmenaInterne() {
    static F_Interna_Prijemnica_Lista::Razmena r;
    return r;
}

bool brem() { return sesija().strVrstaDelatnosti.compare(s("BREM"), Qt::CaseInsensitive) == 0; }
bool saSerijskimInterne() {
    return sesija().blnSerijskiBrojevi ||
           sesija().strVrstaDelatnosti.compare(s("FARM"), Qt::CaseInsensitive) == 0;
}

modRs::KolonaGrida kolonaInterne(const char* polje, const char* naslov, int sirina,
                                 const QString& format = {}) {
    modRs::KolonaGrida k;
    k.polje = QLatin1String(polje);
    k.naslov = QLatin1String(naslov);
    k.sirina = sirina;
    k.format = format;
    return k;
}

modRs::KoloneGrida koloneZaglavljaInterne() {
    return {kolonaInterne("Zip_Red_Br", "Red br", 700),
            kolonaInterne("Zip_Br_Dok", "Broj- oznaka", 1200),
            kolonaInterne("Zip_Datum", "Datum", 1100, s("dd.mm.yyyy")),
            kolonaInterne("Zlg_Naziv", "Lager", 2200),
            kolonaInterne("Izlazni_Lager", "Izlazni lager", 2200),
            kolonaInterne("Zip_Vrednost", "Nabavna vrednost", 1500, kIznosInterne),
            kolonaInterne("Prodajna_Vrednost", "Prodajna vrednost", 1500, kIznosInterne),
            kolonaInterne("Zip_Proknjizeno_Rob", "Knj. rob.", 700),
            kolonaInterne("Zip_Proknjizeno_Fin", "Knj. fin.", 700),
            kolonaInterne("Zio_Br_Dok", "Int. otp.", 1000),
            kolonaInterne("Zip_Napomena", "Napomena", 2500)};
}

modRs::KoloneGrida koloneStavkiInterne() {
    const QString kol = brem() ? s("##,##0.0000") : kIznosInterne;
    return {kolonaInterne("Sip_Red_Br", "Rbr", 500),
            kolonaInterne("Rob_Sifra", "[ifra", 800),
            kolonaInterne("Rob_Naziv", "Roba", 3000),
            kolonaInterne("Sip_Kolicina", "Koli~ina", 1000, kol),
            kolonaInterne("Jm_Oznaka", "Jm", 500),
            kolonaInterne("Sip_Cena", "Cena", 1200, kol),
            kolonaInterne("Sip_Vrednost", "Vrednost", 1400, kol),
            kolonaInterne("Sip_Prod_Cena", "Prodajna cena", 1200, kIznosInterne),
            kolonaInterne("Sip_Prodajna_Vrednost", "Prodajna vrednost", 1400, kIznosInterne),
            kolonaInterne("Sb_Broj", "Ser.", 900)};
}

RegistarDokumenta::Dokument opisRegistraInterne() {
    RegistarDokumenta::Dokument d =
        RegistarDokumenta::poPrefiksima("INPRI", "Zint_Pri", "Zip", "Sint_Pri", "Sip");
    d.zlgIzvor = s("Zlg_Id");
    d.magIzvor = s("Mag_Id");
    d.oznakaLagera = s("Lager:");
    d.oznakaMagacina = s("Magacin:");
    // A copy or a storno has no calculation number until it is posted, and repeats no number.
    d.kopijaCisti = {
        {s("Zip_Rbr_Kalk"), 0}, {s("Zip_Red_Br_Ponovljen"), 0}, {s("Zip_Br_Dok_Ponovljen"), 0}};
    d.brojeviKopije = [](int id, bool storno) {
        RegistarDokumenta::Dokument::BrojeviKopije b;
        QString broj;
        if (!clsInternaPrijemnica().BrojeviKopije(id, storno, b.redBr, broj))
            return std::optional<RegistarDokumenta::Dokument::BrojeviKopije>();
        b.brDok = broj;
        return std::optional(b);
    };
    d.naslov = kNaslovInterneListe;
    d.naslovListe = s("Lista internih prijemnica");
    d.naslovIzvozaListe = s("Lista internih Prijemnica");
    d.sumeListe = s("Zip_Vrednost,Prodajna_Vrednost");
    d.opisFin = s("Zip_Napomena");
    d.finBezPitanja = true;
    d.sviURobno = RegistarDokumenta::Dokument::SviURobno::PitanjePoDokumentu;
    d.poruke = {.vecProknjizen = s("Prijemnica je ve} proknji`ena"),
                .nijeProknjizen = s("Prijemnica nije proknji`ena"),
                .proknjizitiBr = s("@elite li proknji`iti internu prijemnicu br. "),
                .naslovKnjizenja = s("Knji`enje interne prijemnice"),
                .naslovStanja = s("Prijemnica"),
                .proknjizenFin = s("Prijemnica je proknji`ena u finansijsko"),
                .nijeURobnom = s("Prijemnica nije proknji`ena u robno")};
    return d;
}

QVariant id0Interne(const QVariant& v) { return v.isNull() || v.toInt() == 0 ? QVariant() : v; }

}  // namespace

F_Interna_Prijemnica_Lista::Razmena F_Interna_Prijemnica_Lista::postaviRazmenu(Razmena r) {
    return std::exchange(razmenaInterne(), std::move(r));
}

VrstaUvoza VrstaFajlaZaUvoz(const QString& fajl) {
    if (!QFileInfo(fajl).isFile()) return VrstaUvoza::Nepoznata;
    const QString ime = s("uvoz_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    VrstaUvoza v = VrstaUvoza::Nepoznata;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), ime);
        db.setDatabaseName(fajl);
        db.setConnectOptions(s("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            const QStringList t = db.tables();
            const auto ima = [&](const char* n) {
                return t.contains(QLatin1String(n), Qt::CaseInsensitive);
            };
            if (ima("Zint_Pri") && ima("Sint_Pri"))
                v = VrstaUvoza::Prijemnica;
            else if (ima("Zint_Otp") && ima("Sint_Otp"))
                v = VrstaUvoza::Otpremnica;
            else if (ima("Zag_Pren") && ima("Stv_Pren"))
                v = VrstaUvoza::Prenosnica;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(ime);
    return v;
}

RecordSet LinijeEvidencionogListaInterne(const RecordSet& stavke,
                                         const std::function<bool(int robId)>& porezNaRuc) {
    using namespace AdoTip;
    RecordSet t = RecordSet::napravi({{s("Red_Br"), adInteger, 4},
                                      {s("Rob_Sifra"), adVarWChar, 10},
                                      {s("Rob_Naziv"), adVarWChar, 250},
                                      {s("Jm_Oznaka"), adVarWChar, 5},
                                      {s("Kolicina"), adDouble, 8},
                                      {s("Pros_Cen"), adDouble, 8},
                                      {s("Nabavna_Vrednost"), adDouble, 8},
                                      {s("RUC"), adDouble, 8},
                                      {s("Por_Stopa"), adDouble, 8},
                                      {s("Porez"), adDouble, 8},
                                      {s("Prod_Cen"), adDouble, 8},
                                      {s("Prodajna_Vrednost"), adDouble, 8}});
    RecordSet st = stavke.Clone();
    for (st.MoveFirst(); st.IsOpen() && !st.Eof(); st.MoveNext()) {
        const auto b = [&](const char* p) { return DajBrojPolja(st.value(QLatin1String(p))); };
        const double stopa = b("Por_Stopa"), vrednost = b("Sip_Vrednost"),
                     prodajna = b("Sip_Prodajna_Vrednost");
        const double osnov =
            porezNaRuc(st.value(s("Rob_Id")).toInt()) ? prodajna - vrednost : prodajna;
        const double porez = osnov * stopa / (100 + stopa);
        t.dodajRed({st.value(s("Sip_Red_Br")), DajTekstPolja(st.value(s("Rob_Sifra"))),
                    modFont::UnicodeUWin(DajTekstPolja(st.value(s("Rob_NAZIV")))),
                    DajTekstPolja(st.value(s("Jm_Oznaka"))), b("Sip_Kolicina"), b("Sip_Cena"),
                    vrednost, prodajna - vrednost - porez, stopa, porez, b("Sip_Prod_Cena"),
                    prodajna});
    }
    t.zavrsiUcitavanje();
    return t;
}

F_Interna_Prijemnica_Lista::F_Interna_Prijemnica_Lista(QWidget* parent)
    : RegistarDokumenta({.ime = s("F_Interna_Prijemnica_Lista"),
                         .naslov = kNaslovInterneListe,
                         .kolone = koloneZaglavljaInterne(),
                         .filteri = {s("Zip_Br_Dok"), s("Zlg_Naziv"), s("Izlazni_Lager"),
                                     s("Zio_Br_Dok"), s("Zip_Napomena")},
                         .sume = s("Zip_Vrednost,Prodajna_Vrednost"),
                         .naslovExcela = s("Lista internih Prijemnica"),
                         .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                                    s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke"), s("Prvi"),
                                    s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Sum")},
                         .stavke = true,
                         .koloneStavki = koloneStavkiInterne(),
                         .celijeStavki = {{s("Sip_Red_Br"), true},
                                          {s("Rob_Naziv"), false, true},
                                          {s("Sip_Kolicina"), true},
                                          {s("Sip_Cena"), true},
                                          {s("Sip_Prod_Cena"), true},
                                          {s("Sb_Broj"), false, true}}},
                        opisRegistraInterne(), parent) {
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    napraviMenije();
    const QDate danas = Sat::danas();
    selekcija.od = QDate(danas.year(), 1, 1);
    selekcija.doDana = QDate(danas.year(), 12, 31);
}

F_Interna_Prijemnica_Lista::~F_Interna_Prijemnica_Lista() { lngId = 0; }

void F_Interna_Prijemnica_Lista::napraviMenije() {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna prijemnica", [this] { StampajJednu(); });
    stavkaMenija(stampa, "tlbEviList", "3. Prijemni evidencioni list",
                 [this] { EvidencioniList(); });
    stavkaMenija(stampa, "tlbVeleKalk", "4. Veleprodajna kalkulacija",
                 [this] { VeleprodajnaKalkulacija(); });
    stavkaMenija(stampa, "tlbMLPKalkulacija", "5. Maloprodajna kalkulacija",
                 [this] { MaloprodajnaKalkulacija(); });

    QMenu* m = meniDokumenta({"mnuInterna", "Interna prijemnica..", "Novi dokument",
                              [this] { DodajStavku(); }, [this] { BrisiStavku(); },
                              [this] { Kopiraj(); }});
    QMenu* uvoz = m->addMenu(s("Uvoz podataka"));
    stavkaMenija(uvoz, "mnuUvozAccess", "Iz Access-a", [this] { UvozAccess(); });
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    stavkaMenija(izvoz, "mnuIzvozAccess", "U Access fajl - za prenos", [this] { IzvozAccess(); });
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    stavkaMenija(excel, "mnuExcelLista", "Lista internih prijemnica", [this] { IzveziListu(); });
    stavkaMenija(excel, "mnuExcelJedno", "Jednu internu prijemnicu", [this] {
        const int id = tekuciId();
        if (id <= 0) return;
        const QString naslov =
            s("Interna Prijemnica br. ") + DajTekstPolja(vrednost(s("Zip_Red_Br")));
        RecordSet z = ProcitajJedan(id);
        if (!z.IsOpen()) return;
        for (const char* p :
             {"Zip_Red_Br", "Zip_Proknjizeno_Rob", "Zip_Proknjizeno_Fin", "Zip_Storno"})
            z.setValue(QLatin1String(p), QVariant());
        z.Update();
        modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
        OsveziZaglavlje();
    });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    stavkaMenija(st, "mnuLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(st, "mnuPojedinacno", "Pojedinacno", [this] { StampajJednu(); });
    stavkaMenija(m, "mnuPravljenjeTrebovanja", "Pravljenje trebovanja",
                 [this] { PravljenjeTrebovanja(); });
    stavkaMenija(m, "mnuGestra", "Gestra", [this] { Etikete(); });
    stavkaMenija(m, "mnuIzlaz", "Izlaz..", [this] { close(); });

    napraviMeniKnjizenja();
    // The linked documents' menu is shown for one layout only (Show).
    QMenu* povezani = meniNaTraci("mnuPovezani", "Povezani dokumenti ..", PravoKomande::Vidi);
    stavkaMenija(povezani, "mnuSerBr", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    QMenu* kolone = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    stavkaMenija(kolone, "mnuKoloneZaglavlja", "Kolone zaglavlja", "KoloneZaglavlja");
    stavkaMenija(kolone, "mnuKoloneStavki", "Kolone stavki", "KoloneStavki");
    izlazNaTraci();
}

void F_Interna_Prijemnica_Lista::Show() {
    primeniRezim();
    if (QAction* p = findChild<QAction*>(s("mnuPovezani")))
        p->setVisible(sesija().strTipIR == QLatin1String("NORVO TIM"));
    RegistarDokumenta::Show();
    setWindowTitle(kNaslovInterneListe);
    ucitajStavke();
}

// A location at purchase prices narrows the selling columns of the lines.
void F_Interna_Prijemnica_Lista::StavkePrikazane() {
    QTableView* g = gridStavki();
    RecordSetModel* m = modRs::ModelGrida(g);
    if (!m) return;
    const bool prodCen = brojRedova() > 0 && DajLogickoPolja(vrednost(s("Zlg_Prod_Cen")));
    for (int k = 0; k < m->columnCount(); ++k) {
        const QString p = m->imePolja(k);
        if (p.compare(s("Sip_Vrednost"), Qt::CaseInsensitive) == 0)
            g->setColumnWidth(k, prodCen ? 60 : 3);
        else if (p.compare(s("Sip_Prod_Cena"), Qt::CaseInsensitive) == 0)
            g->setColumnWidth(k, prodCen ? 80 : 3);
    }
}

RecordSet& F_Interna_Prijemnica_Lista::rsStavke() {
    return modRs::ModelGrida(gridStavki())->recordSet();
}

RecordSet F_Interna_Prijemnica_Lista::Izlistaj(const Uslovi& sel) {
    const auto dan = [](const QDate& d) {
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    };
    cls_.rsZlista = RecordSet();
    cls_.Izlistaj(dan(sel.od), dan(sel.doDana), sel.trId);
    return cls_.rsZlista;
}

RecordSet F_Interna_Prijemnica_Lista::NoviSkup() const {
    return RecordSet::napravi({{s("Zip_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID_Izlaz"), AdoTip::adInteger, 4},
                               {s("Zip_Red_Br"), AdoTip::adInteger, 4},
                               {s("Zip_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Izlazni_Lager"), AdoTip::adVarWChar, 70},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Zip_Datum"), AdoTip::adDate, 8},
                               {s("Zip_Vrednost"), AdoTip::adDouble, 8},
                               {s("Prodajna_Vrednost"), AdoTip::adDouble, 8},
                               {s("Zip_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {s("Zip_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {s("Zip_Storno"), AdoTip::adBoolean, 1},
                               {s("Zlg_Prod_Cen"), AdoTip::adBoolean, 1},
                               {s("Zip_Napomena"), AdoTip::adVarWChar, 270},
                               {s("Zio_Br_Dok"), AdoTip::adVarWChar, 15},
                               {s("Oj_Id"), AdoTip::adInteger, 4},
                               {s("Fl_Id"), AdoTip::adInteger, 4}});
}

void F_Interna_Prijemnica_Lista::DodajUSkup(const RecordSet& z, RecordSet& u) const {
    // The selection's unit and person, beside the frame's location, warehouse and period.
    const auto van = [&](int sel, const char* p) {
        return sel > 0 && z.value(QLatin1String(p)).toInt() != sel;
    };
    if (lngId <= 0 && (van(lngOjId, "Oj_Id") || van(lngFlId, "Fl_Id"))) return;
    const auto logicko = [&](const char* p) {
        return DajLogickoPolja(z.value(QLatin1String(p))) ? -1 : 0;
    };
    const auto tekst = [&](const char* p) { return DajTekstPolja(z.value(QLatin1String(p))); };
    QString napomena = tekst("Zip_Napomena");
    napomena.remove(QLatin1Char('\n'));
    u.dodajRed({z.value(s("Zip_Id")),
                z.value(s("Zlg_Id")),
                id0Interne(z.value(s("Mag_Id"))),
                id0Interne(z.value(s("Zlg_Id_Izlaz"))),
                z.value(s("Zip_Red_Br")),
                tekst("Zip_Br_Dok"),
                tekst("Zlg_Naziv"),
                tekst("Mag_NAZIV"),
                tekst("Izlazni_Lager"),
                tekst("Fl_Naziv"),
                z.value(s("Zip_Datum")),
                DajBrojPolja(z.value(s("Vrednost"))),
                DajBrojPolja(z.value(s("Prodajna_Vrednost"))),
                logicko("Zip_Proknjizeno_Rob"),
                logicko("Zip_Proknjizeno_Fin"),
                logicko("Zip_Storno"),
                logicko("Zlg_Prod_Cen"),
                napomena,
                tekst("Zio_Br_Dok"),
                z.value(s("Oj_Id")),
                z.value(s("Fl_Id"))});
}

bool F_Interna_Prijemnica_Lista::procitaj(int id) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return false;
    cls_.rsZJedno.MoveFirst();
    return true;
}

RecordSet F_Interna_Prijemnica_Lista::ProcitajJedan(int id) {
    if (!procitaj(id)) return RecordSet();
    RecordSet red = NoviSkup();
    const int ojId = lngOjId, flId = lngFlId;
    auto* ja = const_cast<F_Interna_Prijemnica_Lista*>(this);
    ja->lngOjId = ja->lngFlId = 0;
    DodajUSkup(cls_.rsZJedno, red);
    ja->lngOjId = ojId;
    ja->lngFlId = flId;
    red.zavrsiUcitavanje();
    return red;
}

bool F_Interna_Prijemnica_Lista::Proknjizi(int id) { return cls_.Proknjizi(id); }
bool F_Interna_Prijemnica_Lista::Rasknjizi(int id) { return cls_.Rasknjizi(id); }

// The current receipt's lines of the selection's article type; typed into while unposted.
RecordSet F_Interna_Prijemnica_Lista::Stavke() {
    RecordSet rs = RecordSet::napravi({{s("Sip_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {s("Sip_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 5},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 250},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {s("Sip_Kolicina"), AdoTip::adDouble, 8},
                                       {s("Sip_Cena"), AdoTip::adDouble, 8},
                                       {s("Sip_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Sip_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Sip_Prodajna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Por_Stopa"), AdoTip::adDouble, 8},
                                       {s("Sb_Broj"), AdoTip::adVarWChar, 100}});
    const int id = tekuciId();
    unosStavki(id > 0 && !DajLogickoPolja(vrednost(s("Zip_Proknjizeno_Rob"))));
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(id);
    const bool staraSifra = sesija().blnIRStaraSifra;
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            const auto v = [&](const char* p) { return l.value(QLatin1String(p)); };
            const auto b = [&](const char* p) { return DajBrojPolja(v(p)); };
            if (selekcija.trId > 0 && v("Tr_Id").toInt() != selekcija.trId) continue;
            QString naziv = DajTekstPolja(v("Rob_NAZIV"));
            if (staraSifra) naziv += s(" (") + DajTekstPolja(v("Rob_Stara_Sifra")) + s(")");
            rs.dodajRed({v("Sip_Id"), v("Rob_Id"), v("Sip_Red_Br"), DajTekstPolja(v("Rob_Sifra")),
                         naziv, DajTekstPolja(v("Jm_Oznaka")), b("Sip_Kolicina"), b("Sip_Cena"),
                         b("Sip_Vrednost"), b("Sip_Prod_Cena"), b("Sip_Prodajna_Vrednost"),
                         b("Por_Stopa"), DajTekstPolja(v("Sb_Broj"))});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

// ---- Header

void F_Interna_Prijemnica_Lista::Dodaj() {
    DodajNov(F_Interna_Prijemnica_Det::Prikazi(2, 0, this));
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Interna_Prijemnica_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovInterneListe, s("Dokument je proknji`en"));
    F_Interna_Prijemnica_Det::Prikazi(1, id, this);
    OsveziZaglavlje();
}

void F_Interna_Prijemnica_Lista::Vidi() {
    if (tekuciId() > 0) F_Interna_Prijemnica_Det::Prikazi(0, tekuciId(), this);
}

void F_Interna_Prijemnica_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovInterneListe, s("Dokument je proknji`en"));
    const bool imaStavki =
        Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Sint_Pri WHERE Zip_Id = :Id"),
                    {{s("Id"), id}})
            .toInt() > 0;
    if (imaStavki && (saSerijskimInterne() || sesija().strTipIR == QLatin1String("NORVO TIM")))
        return modOpsti::PrikaziGresku(kNaslovInterneListe,
                                       s("Dokument ima stavke. Obri{ite prvo stavke."));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovInterneListe, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    if (!cls_.Brisi(id))
        return modOpsti::PrikaziGresku(kNaslovInterneListe, s("Neuspe{no brisanje"));
    UkloniRed();
    ucitajStavke();
}

void F_Interna_Prijemnica_Lista::Selekcija() {
    SelekcijaTrebovanja d("F_Interno_Trebovanje_Sel", this);
    d.dtOd = QDateTime(selekcija.od, QTime(0, 0));
    d.dtDo = QDateTime(selekcija.doDana, QTime(0, 0));
    d.lngZlgId = selekcija.zlgIdIzvor;
    d.lngMagId = selekcija.magIdIzvor;
    d.lngOjId = lngOjId;
    d.lngFlId = lngFlId;
    d.lngTrId = selekcija.trId;
    d.strTr = selekcija.tr;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return;
    selekcija.od = d.dtOd.date();
    selekcija.doDana = d.dtDo.date();
    selekcija.zlgIdIzvor = d.lngZlgId;
    selekcija.magIdIzvor = d.lngMagId;
    selekcija.trId = d.lngTrId;
    selekcija.tr = d.strTr;
    lngOjId = d.lngOjId;
    lngFlId = d.lngFlId;
    lngId = 0;
    Ucitaj();
    ucitajStavke();
}

// ---- Lines

void F_Interna_Prijemnica_Lista::naKolicinu(int novi) {
    ucitajStavke(novi);
    if (novi <= 0) return;
    QTableView* g = gridStavki();
    g->setFocus();
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), rsStavke().indeksPolja(s("Sip_Kolicina")));
    if (i.isValid()) g->setCurrentIndex(i);
}

void F_Interna_Prijemnica_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    const RecordSet& z = cls_.rsZJedno;
    const int zlgId = z.value(s("Zlg_Id")).toInt();
    const int izlaz = z.value(s("Zlg_Id_Izlaz")).toInt();
    const bool prodCen = DajLogickoPolja(z.value(s("Zlg_Prod_Cen")));
    const int redBr =
        DajSledeciBroj(s("Sint_Pri"), s("Sip_Red_Br"), {Uslov{s("Zip_Id"), id}}, true);
    const bool proknjizena = zastavica(id, dokument().proknjizenoRob);
    if (saSerijskimInterne()) {
        if (proknjizena)
            return modOpsti::PrikaziGresku(s("Interna prijemnica"), s("Dokument je proknji`en"));
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlgId;
        u.blnPrikazatiSve = true;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id <= 0) return;
        const int novi = cls_.DodajStavku(id, r.Rob_Id, redBr, 0, r.Pros_cen, r.Prod_Cen);
        naKolicinu(novi);
        if (novi > 0)
            PrikaziIzbor("F_Serijski_Brojevi_Izbor",
                         {{"strDok", s("INPRI")}, {"lngIdent", novi}, {"lngRobId", r.Rob_Id}});
        return ucitajStavke(novi);
    }
    if (proknjizena)
        return modOpsti::PrikaziGresku(kNaslovInterneListe, s("Prijemnica je proknji`eno!"));
    // The receiving position's selling price (and average) where it keeps selling prices.
    const auto pozicija = [&](int robId, double& prod, double& pros) {
        clsSLG slg;
        const int slgId = slg.DajSlgID(zlgId, robId);
        if (slgId > 0 && slg.PostaviSvojstva(slgId)) {
            if (prodCen) prod = slg.dblProdCen;
            pros = slg.dblProsCen;
        }
    };
    int novi = 0;
    if (izlaz > 0) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = izlaz;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id > 0) novi = cls_.DodajStavku(id, r.Rob_Id, redBr, 0, r.Pros_cen, 0);
    } else if (sesija().strVrstaDelatnosti.compare(s("KNJIZARA"), Qt::CaseInsensitive) != 0) {
        const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
        double prod = 0, pros = 0;
        if (r.Rob_Id > 0) {
            pozicija(r.Rob_Id, prod, pros);
            novi = cls_.DodajStavku(id, r.Rob_Id, redBr, 0, 0, prod);
        }
    } else {
        const std::unique_ptr<QObject> f = PrikaziIzbor("F_Knjige_Izbor", {});
        const int robId = f ? f->property("Rob_Id").toInt() : 0;
        double prod = 0, pros = 0;
        if (robId > 0) {
            pozicija(robId, prod, pros);
            novi = cls_.DodajStavku(id, robId, redBr, 0, pros, prod);
        }
    }
    naKolicinu(novi);
}

void F_Interna_Prijemnica_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    const int id = tekuciId();
    if (!m || m->rowCount() == 0 || id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(s("Prijemnica"), s("Prijemnica je proknji`ena"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovInterneListe, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    const int sipId = StavkeRegistra::vrednost(gridStavki(), "Sip_ID").toInt();
    if (sesija().strTipIR == QLatin1String("NORVO TIM") &&
        clsSerijskiBrojevi().ImaPromena(s("INPRI"), sipId) > 0)
        return void(modOpsti::PrikaziPoruku(2, 2, s("Prijemnica"),
                                            s("Postoje serijski brojevi po prijemnici.")));
    if (!cls_.BrisiStavku(sipId))
        return modOpsti::PrikaziGresku(kNaslovInterneListe, s("Neuspe{no brisanje"));
    modRs::PrenumerisiStavke(s("Sint_Pri"), s("Sip_Red_Br"), s("Zip_Id"), id);
    OsveziZaglavlje();
}

void F_Interna_Prijemnica_Lista::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    const int sip = l.value(s("Sip_ID")).toInt();
    cls_.IzmeniStavku(
        sip, l.value(s("Rob_ID")).toInt(), int(DajBrojPolja(l.value(s("Sip_Red_Br")))),
        DajBrojPolja(l.value(s("Sip_Kolicina"))), DajBrojPolja(l.value(s("Sip_Cena"))),
        DajBrojPolja(l.value(s("Sip_Prod_Cena"))));
    if (kolona > 0) {
        const RecordSet red = ProcitajJedan(tekuciId());
        if (red.IsOpen()) OsveziRed(red);
    }
    ucitajStavke(sip);
}

void F_Interna_Prijemnica_Lista::DugmeStavke(int kolona) {
    const int id = tekuciId();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (id <= 0 || !m || m->rowCount() == 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovInterneListe, s("Dokument je proknji`en"));
    const auto polje = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const QString ime = opis().koloneStavki.value(kolona).polje;
    const int sip = polje("Sip_ID").toInt();
    if (ime.compare(s("Sb_Broj"), Qt::CaseInsensitive) == 0) {
        PrikaziIzbor("F_Serijski_Brojevi_Izbor", {{"strDok", s("INPRI")},
                                                  {"lngIdent", sip},
                                                  {"lngRobId", polje("Rob_ID").toInt()},
                                                  {"dblKolicina", polje("Sip_Kolicina")}});
        return ucitajStavke(sip);
    }
    if (!DajTekstPolja(polje("Sb_Broj")).trimmed().isEmpty()) return;
    const F_Roba_Izbor::Rezultat r = F_Roba_Izbor::Izaberi();
    if (r.Rob_Id < 1 || r.Rob_Id == polje("Rob_ID").toInt()) return;
    cls_.IzmeniStavku(sip, r.Rob_Id, polje("Sip_Red_Br").toInt(), polje("Sip_Kolicina").toDouble(),
                      r.Rob_Cena, 0);
    OsveziZaglavlje();
}

void F_Interna_Prijemnica_Lista::GreskaStavke() {
    modOpsti::PrikaziGresku(kNaslovInterneListe, s("Greska"));
}

// ---- Prints and tools

void F_Interna_Prijemnica_Lista::StampajJednu() {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    QString napomena = DajTekstPolja(cls_.rsZJedno.value(s("Zip_Napomena")));
    napomena.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    const QString brDok = DajTekstPolja(cls_.rsZJedno.value(s("Zip_Br_Dok")));
    RecordSet z = ProcitajJedan(id);
    for (const char* p : {"Zip_Red_Br", "Zip_Proknjizeno_Rob", "Zip_Proknjizeno_Fin", "Zip_Storno"})
        z.setValue(QLatin1String(p), QVariant());
    z.Update();
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    const bool b = brem();
    modStampa::NapuniLabeleFiltera(z, stavke, grid(), gridStavki(),
                                   s("Interna Prijemnica br. ") + brDok, QString(), QString(), true,
                                   napomena, b ? s("Primio") : s("x"), b ? s("Predao") : s("x"),
                                   false, b ? s("Odobrio") : s("x"), b ? 4 : 2, true, s("x"));
    OsveziZaglavlje();
}

void F_Interna_Prijemnica_Lista::EvidencioniList() {
    const int id = tekuciId();
    if (id <= 0 || !procitaj(id)) return;
    const report::PrijavaIzvestaja* p = report::nadjiIzvestaj(s("rptEviList"));
    if (!p) return modMetod::MeniNijeDefinisan();
    cls_.IzlistajStavke(id);
    const RecordSet linije = LinijeEvidencionogListaInterne(cls_.rsSlista, [](int robId) {
        clsRoba r;
        return r.PostaviSvojstva(robId, false) && r.blnPorezNaRuc;
    });
    report::Izvestaj r = p->napravi();
    r.strana.orijentacija = report::Orijentacija::Polozeno;
    const QString datum =
        DajDatumPolja(cls_.rsZJedno.value(s("Zip_Datum"))).date().toString(s("dd.MM.yyyy"));
    const std::pair<const char*, QString> teksti[] = {
        {"txtBroj", DajTekstPolja(cls_.rsZJedno.value(s("Zip_Red_Br")))},
        {"txtDatumPri", s("Datum: ") + datum},
        {"txtKomitent", QString()},
        {"txtAdresaKomitenta", QString()}};
    for (const auto& [ime, tekst] : teksti)
        if (report::Objekat* o = r.objekatAkoPostoji(QLatin1String(ime))) o->tekst = tekst;
    Izv_Opsti::PrikaziIzvestaj(r.slozi(linije));
    ucitajStavke();
}

void F_Interna_Prijemnica_Lista::VeleprodajnaKalkulacija() {
    StampajKalkulaciju(kVeleprodajnaKalkulacija);
}

void F_Interna_Prijemnica_Lista::MaloprodajnaKalkulacija() { StampajKalkulaciju(QString()); }

void F_Interna_Prijemnica_Lista::Etikete() {
    const int id = tekuciId();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (id <= 0 || !m || m->rowCount() == 0) return;
    modStampa::StampajEtikete(0, 0, 0, 0, id);
    show();
}

void F_Interna_Prijemnica_Lista::SerijskiBrojevi() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    const auto polje = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    PrikaziIzbor("F_Serijski_Brojevi", {{"strDok", s("INPRI")},
                                        {"lngIdent", polje("Sip_ID")},
                                        {"lngRobId", polje("Rob_ID")},
                                        {"strRoba", polje("Rob_Naziv")}});
}

// A requisition in add mode, every line added to it, then the offer to open the register.
void F_Interna_Prijemnica_Lista::PravljenjeTrebovanja() {
    const int id = tekuciId();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (id <= 0 || !m || m->rowCount() == 0) return;
    const std::unique_ptr<QObject> f =
        PrikaziIzbor("F_Trebovanje_Det", {{"Ztr_Id", 0}, {"EditMod", 2}});
    const int ztrId = f ? f->property("Ztr_Id").toInt() : 0;
    if (ztrId <= 0) return;
    clsTrebovanje treb;
    cls_.IzlistajStavke(id);
    for (const StavkaInternePrijemnice& st : cls_.Stavke()) {
        const int redBr =
            DajSledeciBroj(s("Stv_Treb"), s("Str_Red_Br"), {Uslov{s("Ztr_Id"), ztrId}}, true);
        if (treb.DodajStavku(ztrId, st.robId, redBr, st.kolicina, st.cena, 0) <= 0) break;
    }
    if (modOpsti::PrikaziPoruku(3, 3, s("Interna prijemnica!"),
                                s("@elite li otvoriti novo trebovanje ?")) == modOpsti::IzlazDa)
        modMetod::OtvoriFormu(s("F_Trebovanje_Lista"), false);
}

// One import per file, its kind read from its tables.
void F_Interna_Prijemnica_Lista::UvozAccess() {
    const QString fajl = izbori::IzaberiAccessFajl();
    if (fajl.isEmpty()) return;
    const Razmena& r = razmenaInterne();
    Uvoz u;
    switch (VrstaFajlaZaUvoz(fajl)) {
        case VrstaUvoza::Prenosnica:
            u = sesija().strVrstaDelatnosti.compare(s("KNJIZARA"), Qt::CaseInsensitive) == 0
                    ? r.prenosnicaZaKnjizaru
                    : r.prenosnica;
            break;
        case VrstaUvoza::Otpremnica:
            u = r.otpremnica;
            break;
        case VrstaUvoza::Prijemnica:
            u = r.prijemnica;
            break;
        case VrstaUvoza::Nepoznata:
            return;
    }
    if (!u) return modMetod::MeniNijeDefinisan();
    try {
        u(fajl);
    } catch (const std::exception& e) {
        // The import wrote nothing; its reason is shown.
        modOpsti::PrikaziOpisGreske(e);
    }
    Ucitaj();
    ucitajStavke();
}

void F_Interna_Prijemnica_Lista::IzvozAccess() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (!razmenaInterne().izvoz) return modMetod::MeniNijeDefinisan();
    try {
        if (!razmenaInterne().izvoz(id).isEmpty())
            modOpsti::PrikaziPoruku(1, 1, s("Interna_Prijemnica"), s("Gotovo."));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("IzvozAccess"));
    }
    OsveziZaglavlje();
}

modRs::KoloneGrida F_Interna_Prijemnica_Lista::koloneZaglavljaRegistra() {
    return koloneZaglavljaInterne();
}
modRs::KoloneGrida F_Interna_Prijemnica_Lista::koloneStavkiRegistra() {
    return koloneStavkiInterne();
}

}  // namespace zorel

/*
 * Runs the register of depreciation calculations: a list of headers, the lines of the current one
 * below it, and the commands on both, for the accounting book and, with poreski_, the tax book.
 * Lista and Stavke supply the rows according to shared state: the period, the line view vrsta_,
 * the tax option poreska_ and samoNeproknjizeni_. Commands change that state or go through
 * clsZOOS_BUS, then have the rows read again. The lines belong to the current header, so a reload
 * goes list first, then row, then lines.
 */
#include "assets/obracun/F_ZOOS_Lista.h"

#include "assets/obracun/F_ZOOS_Det.h"
#include "assets/obracun/ObracunOS.h"
#include "assets/obracun/clsSOOS_BUS.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/F_OS_Izbor.h"
#include "assets/os/F_OS_Kartica.h"
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modDatumi.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/modFont.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

// These texts use YU letters: ~ is č, { is š, [ is Š, ` is ž and } is ć, so "ve}" reads "već".
const QString kNaslovObracuni = S("Obra~uni");
const QString kNaslovObracun = S("Obra~un");
// Serves both the totals of the register and those of the grouped print; the names must match the
// amount columns of koloneZbiraZoos.
const char* const kSumeObracuna =
    "Nabavna_Vrednost,Otpisana_Vrednost,Amortizacija,Sadasnja_Vrednost";

// Drops the time and turns an unset date into an invalid QDate, so callers need one test:
// 30.12.1899, the zero of OLE dates, comes back invalid, 31.12.1899 valid.
QDate danZoos(const QVariant& v) {
    const QDate d = v.toDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

// The grouped views differ in their code and name columns alone; the four amounts and their format
// are shared. A column given no format, such as the code, gets an empty one.
modRs::KoloneGrida koloneZbiraZoos(const char* sifra, const char* naziv, const char* naslovSifre,
                                   const char* naslovNaziva) {
    const QString iznos = S("##,##0.00");
    const auto k = [](const char* polje, const char* naslov, int sirina, const QString& f = {}) {
        return modRs::KolonaGrida{
            QLatin1String(polje), QLatin1String(naslov), sirina, true, modRs::Poravnanje::Opste, f};
    };
    return {k(sifra, naslovSifre, 1200),
            k(naziv, naslovNaziva, 3500),
            k("Nabavna_Vrednost", "Nabavna vrednost", 1500, iznos),
            k("Otpisana_Vrednost", "Otpisana vrednost", 1500, iznos),
            k("Amortizacija", "Amortizacija", 1500, iznos),
            k("Sadasnja_Vrednost", "Sada{nja vrednost", 1500, iznos)};
}

// The view numbers are shared: 0 assets, 1 accounts, 2 depreciation groups, 3 units. The same
// number goes to clsSOOS_BUS::Izlistaj and indexes the title endings in StampajObracun, so a new
// view must be added in all three places.
modRs::KoloneGrida koloneVrsteZoos(int vrsta) {
    switch (vrsta) {
        case 1:
            return koloneZbiraZoos("Kon_Konto", "Kon_Naziv", "Konto", "Naziv konta");
        case 2:
            return koloneZbiraZoos("Amgr_Sifra", "Amgr_Naziv", "[ifra", "Amortizaciona grupa");
        case 3:
            return koloneZbiraZoos("Oj_Sifra", "Oj_Naziv", "[ifra OJ", "Organizaciona jedinica");
        default:
            return forma::koloneDokumenta(dokument::opisi(kStavkaObracunaOS));
    }
}

// A copy of the rows that pass.
RecordSet kopijaRedova(RecordSet izvor, const std::function<bool(const RecordSet&)>& prolazi) {
    // A source that is not open is handed back as it is. Otherwise the copy takes over the field
    // definitions first, so it has its columns even when no row passes.
    if (!izvor.IsOpen()) return izvor;
    RecordSet rs = RecordSet::napravi(izvor.definicije());
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        if (!prolazi(izvor)) continue;
        QVector<QVariant> red;
        for (int i = 0; i < izvor.FieldCount(); ++i) red << izvor.value(i);
        rs.dodajRed(std::move(red));
    }
    // Ends the loading once, after the last row, also when none was added.
    rs.zavrsiUcitavanje();
    return rs;
}

// The tax lines' typed cells: every value the line's save writes.
QVector<Registar::Opis::CelijaStavke> celijePoreskihStavki() {
    QVector<Registar::Opis::CelijaStavke> c;
    for (const char* p :
         {"Soos_Rbr", "Soos_Od", "Soos_Do", "Soos_Kolicina", "Soos_Pocetni_Saldo",
          "Soos_Pribavljena_Sredstva", "Soos_Otudjena_Sredstva", "Soos_Nabavna_Vrednost",
          "Soos_Otpisana_Vrednost", "Soos_Stopa", "Soos_Amortizacija", "Soos_Sadasnja_Vrednost"})
        c.push_back({QLatin1String(p), true});
    return c;
}

// A free function because its result feeds the base constructor, before the register's own members
// exist.
Registar::Opis opisRegistraZoos(bool poreski) {
    Registar::Opis o{
        .ime = poreski ? S("F_ZOOS_Poreski_Lista") : S("F_ZOOS_Lista"),
        .naslov = poreski ? S("Poreski obracuni amortizacije") : S("Obracuni amortizacije"),
        .kolone = forma::koloneDokumenta(dokument::opisi(poreski ? kPoreskiObracunOS : kObracunOS)),
        .filteri = {S("Vro_NAZIV"), S("Zoos_Br_Dok")},
        .sume = QLatin1String(kSumeObracuna),
        .naslovStampe = S("Amortizacije"),
        .dugmad = {S("Dodaj"), S("Izmeni"), S("Brisi"), S("Vidi"), S("Selekcija"), S("Filter"),
                   S("Stavke"), S("Prvi"), S("Prethodni"), S("Sledeci"), S("Zadnji"), S("Sort")},
        .stavke = true,
        .koloneStavki = poreski ? forma::koloneDokumenta(dokument::opisi(kPoreskaStavkaOS))
                                : koloneVrsteZoos(0)};
    // For the accounting register the list of typed cells stays empty.
    if (poreski) o.celijeStavki = celijePoreskihStavki();
    return o;
}

}  // namespace

// The part common to both books: no period, tax option or menus. The public constructor adds those
// for accounting; a register built through this one has no tax frame, hence the null tests on
// frmPoreska_.
F_ZOOS_Lista::F_ZOOS_Lista(QWidget* parent, bool poreski)
    : Registar(opisRegistraZoos(poreski), parent), poreski_(poreski) {}

// The tax book has its own columns per asset; the grouped views use the same ones in both books.
modRs::KoloneGrida F_ZOOS_Lista::koloneVrste(int vrsta) const {
    if (poreski_ && vrsta == 0) return forma::koloneDokumenta(dokument::opisi(kPoreskaStavkaOS));
    return koloneVrsteZoos(vrsta);
}

F_ZOOS_Lista::F_ZOOS_Lista(QWidget* parent) : F_ZOOS_Lista(parent, false) {
    const QDate danas = Sat::danas();
    // Set before the first load, because Lista reads them. In 2024 the period runs from 1.1.2014
    // to 31.12.2024, eleven calendar years.
    dtOd = QDate(danas.year() - 10, 1, 1).startOfDay();
    dtDo = QDate(danas.year(), 12, 31).startOfDay();

    // The tax option under the lines, for the per-asset view.
    auto* frm = findChild<QFrame*>(S("frmStavke"));
    frmPoreska_ = new QGroupBox(frm);
    frmPoreska_->setObjectName(S("frmPoreska"));
    auto* l = new QHBoxLayout(frmPoreska_);
    l->addWidget(new QLabel(S("Ulazi u poresku amortizaciju:")));
    // Connected to clicked, which setChecked does not emit: the preset below starts no reading,
    // and PostaviPoresku can check a button without calling itself again. The inner lambda copies
    // vrednost because it runs long after this constructor has ended.
    const auto opcija = [&](const char* ime, const char* natpis, int vrednost) {
        auto* o = new QRadioButton(QLatin1String(natpis));
        o->setObjectName(QLatin1String(ime));
        l->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, vrednost] { PostaviPoresku(vrednost); });
        return o;
    };
    // The numbers are the values of poreska_: 0 no filter, 1 with a tax group, 2 without.
    optNebitno_ = opcija("optNebitno", "Nebitno", 0);
    optDa_ = opcija("optDa", "Da", 1);
    optNe_ = opcija("optNe", "Ne", 2);
    optNebitno_->setChecked(true);
    l->addStretch();
    if (frm && frm->layout()) frm->layout()->addWidget(frmPoreska_);

    postaviKomandeStavki({.selekcija = [this] { Selekcija(); }});
    if (QAction* a = findChild<QAction*>(S("Selekcija")))
        connect(a, &QAction::triggered, this, &F_ZOOS_Lista::Selekcija);
    if (QAction* a = findChild<QAction*>(S("Stavke")))
        connect(a, &QAction::triggered, this, &F_ZOOS_Lista::PrikaziStavke);

    // The shared menu stops at three views; the fourth, by unit, is added here for the accounting
    // register.
    QMenu* pregled = meniVrsta();
    stavkaMenija(pregled, "tlbOJ", "4. Po organizacionim jedinicama", [this] { PrikaziVrstu(3); });
    QMenu* stampa = meniNaTraci("mnuStampaObracuna", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbLista", "1. Lista obracuna", "Stampa");
    stavkaMenija(stampa, "tlbJedan", "2. Pojedinacna stampa", [this] { StampajObracun(); });
    stavkaMenija(stampa, "tlbPeriodicniKonOJ", "3. Periodicni po kontima i OJ",
                 [this] { StampajPeriodicniPoKontimaIOJ(); });

    // The closing items are added by a separate call, so whatever a register adds to this menu
    // must come between the two calls.
    krajMenijaObracuna(meniObracuna("Stampa", [this] { StampajObracun(); }));
}

// The menu numbers are one above the view numbers: item "1." shows view 0.
QMenu* F_ZOOS_Lista::meniVrsta() {
    QMenu* pregled = meniNaTraci("mnuVrstaStavki", "..Stavke..", PravoKomande::Slobodno);
    stavkaMenija(pregled, "tlbOS", "1. Po osnovnim sredstvima", [this] { PrikaziVrstu(0); });
    stavkaMenija(pregled, "tlbKonto", "2. Po kontima", [this] { PrikaziVrstu(1); });
    stavkaMenija(pregled, "tlbGrupa", "3. Po amortizacionim grupama", [this] { PrikaziVrstu(2); });
    return pregled;
}

// The single print comes from the caller, since registers may print differently; the function is
// moved into the menu item, its last use here.
QMenu* F_ZOOS_Lista::meniObracuna(const char* stampa, std::function<void()> pojedinacna) {
    QMenu* m = meniRegistra("mnuObracuni", "Obracuni..");
    stavkaMenija(
        m, "mnuExcel", "U Excel", [this] { UExcel(); }, PravoKomande::Slobodno);
    stavkaMenija(m, "mnuStampa", "Stampa", stampa);
    stavkaMenija(m, "mnuJedan", "Pojedinacna stampa", std::move(pojedinacna), PravoKomande::Stampa);
    stavkaMenija(m, "mnuKnjizenje", "Knjizenje", [this] { Proknjizi(); });
    stavkaMenija(m, "mnuRasknjizavanje", "Rasknjizavanje", [this] { Rasknjizi(); });
    return m;
}

void F_ZOOS_Lista::krajMenijaObracuna(QMenu* m) {
    stavkaMenija(
        m, "mnuKartica", "Kartica osnovnog sredstva", [this] { KarticaOS(); }, PravoKomande::Vidi);
    stavkaMenija(
        m, "mnuIzlaz", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

void F_ZOOS_Lista::Show() {
    // Read before the base call, which may load the list and so change the answer. Later showings
    // leave the current row where it was.
    const bool prvi = !ucitan();
    Registar::Show();
    if (!prvi) return;
    Zadnji();
    OsveziStavke();
}

// Gives 0 when no row is current; the commands test for that before they touch the database.
int F_ZOOS_Lista::tekuciId() const {
    return tekuciRed() < 0 ? 0 : int(DajBrojPolja0(vrednost(S("Zoos_Id"))));
}

// The accounting headers dated in the period (a bound not set is open), the tax ones all;
// while an add was refused, only the unposted ones.
RecordSet F_ZOOS_Lista::Lista() {
    clsZOOS_BUS z;
    if (poreski_)
        z.IzlistajPoreski();
    else
        z.IzlistajMRS();
    // Left invalid for the tax register or an unset bound, which the filter below takes as open.
    const QDate od = dtOd.isValid() && !poreski_ ? dtOd.date() : QDate();
    const QDate doD = dtDo.isValid() && !poreski_ ? dtDo.date() : QDate();
    // Whole days are compared, so a header of 31.12. at any hour passes a bound of 31.12. One
    // without a date passes only when both bounds are open.
    RecordSet rs = kopijaRedova(z.rsLista, [&](const RecordSet& r) {
        const QDate d = danZoos(r.value(S("Zoos_Datum")));
        if (samoNeproknjizeni_ && DajLogickoPolja(r.value(S("Zoos_Proknjizeno")))) return false;
        if (od.isValid() && (!d.isValid() || d < od)) return false;
        if (doD.isValid() && (!d.isValid() || d > doD)) return false;
        return true;
    });
    // If the list could not be read, an empty set with Zoos_Id stands in, so code asking for that
    // column still finds it.
    return rs.IsOpen() ? rs : RecordSet::napravi({{S("Zoos_Id"), AdoTip::adInteger, 4}});
}

// The tax option applies to the accounting register's per-asset view; in other cases the rows go
// through as read. Without a current header the lines of id 0 are asked for.
RecordSet F_ZOOS_Lista::Stavke() {
    clsSOOS_BUS s;
    s.Izlistaj(tekuciId(), vrsta_);
    if (poreski_) return s.rsLista;
    if (vrsta_ != 0 || poreska_ == 0) return s.rsLista;
    // A Poreska_Grupa of 3 shows under "Da"; null or 0 shows under "Ne".
    return kopijaRedova(s.rsLista, [this](const RecordSet& r) {
        const bool ima =
            !r.value(S("Poreska_Grupa")).isNull() && r.value(S("Poreska_Grupa")).toInt() > 0;
        return poreska_ == 1 ? ima : !ima;
    });
}

// Printing takes the lines as the screen does, with the view and the tax option applied.
RecordSet F_ZOOS_Lista::StavkeZaStampu() { return Stavke(); }

// poreska_ must be set before the lines are read, since Stavke filters by it. A value other than 1
// or 2 checks "Nebitno".
void F_ZOOS_Lista::PostaviPoresku(int opcija) {
    poreska_ = opcija;
    (opcija == 1 ? optDa_ : opcija == 2 ? optNe_ : optNebitno_)->setChecked(true);
    OsveziStavke();
}

// The columns are changed before the rows are read, so the new rows meet their own columns.
// poreska_ is kept while its frame is hidden and applies again on return to view 0.
void F_ZOOS_Lista::PrikaziVrstu(int vrsta) {
    vrsta_ = vrsta;
    if (frmPoreska_) frmPoreska_->setVisible(vrsta == 0);
    postaviKoloneStavki(koloneVrste(vrsta));
    OsveziStavke();
}

// The button "Stavke": the per-asset view, the lines frame shown or hidden.
void F_ZOOS_Lista::PrikaziStavke() {
    vrsta_ = 0;
    if (frmPoreska_) frmPoreska_->setVisible(true);
    postaviKoloneStavki(koloneVrste(0));
    StavkeRegistra::prebaci(this);
    OsveziStavke();
}

// The tax register has no period: the list read again.
void F_ZOOS_Lista::Selekcija() {
    if (poreski_) {
        samoNeproknjizeni_ = false;
        Ucitaj();
        Zadnji();
        OsveziStavke();
        return;
    }
    // The choice is a shared object taken by reference: it gets the current period first, so the
    // dialog starts from it. blnIzbor is not tested afterwards; the bounds standing in it are
    // taken over.
    izbori::Dana& d = izbori::dana();
    d.strTip = S("11");
    d.dtOd = dtOd;
    d.dtDo = dtDo;
    d.blnIzbor = false;
    izbori::Prikazi(d);
    // An empty or zero date becomes an invalid QDateTime, which Lista reads as an open bound.
    dtOd = danZoos(d.dtOd).isValid() ? d.dtOd : QDateTime();
    dtDo = danZoos(d.dtDo).isValid() ? d.dtDo : QDateTime();
    // Choosing a period also ends the view of unposted headers left by a refused add.
    samoNeproknjizeni_ = false;
    Ucitaj();
    Zadnji();
    OsveziStavke();
}

RecordSet F_ZOOS_Lista::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    // With both bounds open no label row is added; with one bound the text names that one alone.
    if (dtOd.isValid() || dtDo.isValid()) {
        QString t;
        if (dtOd.isValid()) t += S(" Od: ") + dtOd.date().toString(S("dd.MM.yyyy"));
        if (dtDo.isValid()) t += S("  Do: ") + dtDo.date().toString(S("dd.MM.yyyy"));
        l.dodajRed({1, S("Za razdoblje:"), t});
        l.zavrsiUcitavanje();
    }
    return l;
}

// The id and mode are set before the dialog is shown, as it reads them to fill itself. The
// register is its parent, but the unique_ptr destroys it on return. Nothing is reported back, so a
// caller that needs fresh data must read it again.
void F_ZOOS_Lista::otvori(int editMod) {
    std::unique_ptr<F_ZOOS_Det> det =
        poreski_ ? std::make_unique<F_ZOOS_Poreski_Det>(this) : std::make_unique<F_ZOOS_Det>(this);
    det->EditMod = editMod;
    det->Zoos_Id = tekuciId();
    Modalno::PrikaziModalno(det.get());
}

// Looks for an unposted header among the rows loaded in the register, without a query of its own.
// If there is one, it gives the message, narrows the list to the unposted and returns true, and
// Dodaj stops.
bool F_ZOOS_Lista::odbijenoDodavanje() {
    RecordSet& z = rsZ();
    bool neproknjizen = false;
    if (z.IsOpen())
        for (z.MoveFirst(); !z.Eof(); z.MoveNext())
            neproknjizen = neproknjizen || !DajLogickoPolja(z.value(S("Zoos_Proknjizeno")));
    if (neproknjizen) {
        modOpsti::PrikaziPoruku(4, 4, S("Obra~un "), S("Imate neproknji`enih obra~una"));
        samoNeproknjizeni_ = true;
        Ucitaj();
        OsveziStavke();
        return true;
    }
    // The unposted ones a former refusal showed are now dealt with, so the full list returns
    // before the add.
    if (samoNeproknjizeni_) {
        samoNeproknjizeni_ = false;
        Ucitaj();
    }
    return false;
}

// With id 0 nothing was added and the list is not reloaded. PrikaziStavke switches the lines frame
// over, so it is called just when the frame is hidden; called on a visible one it would hide it.
void F_ZOOS_Lista::posleDodavanja(int zoosId) {
    if (zoosId > 0) {
        Ucitaj();
        Zadnji();
    }
    if (!StavkeRegistra::prikazane(this))
        PrikaziStavke();
    else if (vrsta_ != 0)
        PrikaziVrstu(0);
    else
        OsveziStavke();
}

void F_ZOOS_Lista::Dodaj() {
    if (odbijenoDodavanje()) return;
    F_ZOOS_Det det(this);
    det.EditMod = 2;
    det.Zoos_Id = 0;
    // Because this is set, Snimi stores through DodajObracun for every kind, and opens this
    // chooser for kind 1 alone.
    det.izborSredstva = [this] {
        F_OS_Izbor izbor(this);
        Modalno::PrikaziModalno(&izbor);
        return izbor.Os_Id;
    };
    Modalno::PrikaziModalno(&det);
    // Zoos_Id is still 0 unless the dialog stored a header.
    posleDodavanja(det.Zoos_Id);
}

// The row is read again even when the dialog was closed without saving, since otvori does not tell
// the two apart.
void F_ZOOS_Lista::Izmeni() {
    if (tekuciId() <= 0) return;
    otvori(1);
    osveziZaglavlje();
}

void F_ZOOS_Lista::Vidi() {
    if (tekuciId() > 0) otvori(0);
}

// A posted calculation stays, without a word (the tax one with "Obra~un je proknji`en": its
// pooled lines open the next year).
void F_ZOOS_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (DajLogickoPolja(vrednost(S("Zoos_Proknjizeno")))) {
        if (poreski_) modOpsti::PrikaziGresku(kNaslovObracuni, S("Obra~un je proknji`en"));
        return;
    }
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovObracuni, S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    clsZOOS_BUS z;
    // A failed delete leaves the row in the list.
    if (!z.Brisi(id)) return modOpsti::PrikaziGresku(kNaslovObracuni, S("Neuspe{no brisanje"));
    // The row is taken out of the list without a reload, except in the tax register, which reads
    // its list again. The lines follow, because another header is now current.
    UkloniRed();
    if (poreski_) Ucitaj();
    OsveziStavke();
}

// Reads one header again and writes it into its row, so the position and the rest of the list stay
// as they are. If the header is gone the row is left alone; the lines are read again in both
// cases.
void F_ZOOS_Lista::osveziZaglavlje() {
    const int id = tekuciId();
    if (id <= 0) return;
    clsZOOS_BUS z;
    z.Vidi(id);
    if (z.rsJedno.IsOpen() && !z.rsJedno.Eof()) OsveziRed(z.rsJedno);
    OsveziStavke();
}

// The mark is taken from the loaded row, and a posted one ends with a message. The void cast drops
// that message's answer. The row is refreshed when posting reports success.
void F_ZOOS_Lista::Proknjizi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (DajLogickoPolja(vrednost(S("Zoos_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovObracun, S("Obra~un je ve} proknji`en")));
    if (clsZOOS_BUS().ProknjiziObracun(id)) osveziZaglavlje();
}

// The mirror of Proknjizi: an unposted header ends with a message, and the row is refreshed after
// a success.
void F_ZOOS_Lista::Rasknjizi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (!DajLogickoPolja(vrednost(S("Zoos_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovObracun, S("Dokument nije proknji`en")));
    if (clsZOOS_BUS().RasknjiziObracun(id)) osveziZaglavlje();
}

void F_ZOOS_Lista::KarticaOS() {
    // The asset comes from the current line, so the card opens in the per-asset view alone; in
    // grouped views, or without a line, the command does nothing.
    const QVariant os = StavkeRegistra::vrednost(gridStavki(), "Os_Id");
    if (vrsta_ != 0 || os.isNull() || os.toInt() <= 0) return;
    F_OS_Kartica k(this);
    k.lngOsId = os.toInt();
    Modalno::PrikaziModalno(&k);
}

void F_ZOOS_Lista::UExcel() {
    const int id = tekuciId();
    if (id <= 0) return;
    clsZOOS_BUS z;
    z.Vidi(id);
    if (!z.rsJedno.IsOpen() || z.rsJedno.Eof()) return;
    // The tax header's lines leave the posted mark out.
    if (poreski_) z.rsJedno.setValue(S("Zoos_Proknjizeno"), QVariant());
    // The title is written in YU letters and converted in two steps, inner call first: YU to
    // Windows, then Windows to Unicode.
    const QString naslov = modFont::WinUUnicode(modFont::YuUWin(
        (poreski_ ? S("Obra~un poreske amortizacije br. ") : S("Obra~un amortizacije br. ")) +
        DajTekstPolja(z.rsJedno.value(S("Zoos_Br_Dok")))));
    modExcel::NapuniLabeleFiltera(z.rsJedno, grid(), gridStavki(), naslov);
    osveziZaglavlje();
}

// Fills the report's heading from the current row. The keys are the names of its text fields, so
// they must match the report. Unset dates give empty texts; the month is printed as its name and
// year.
assets::PostavkeObracuna F_ZOOS_Lista::PostavkeObracuna() const {
    assets::PostavkeObracuna p;
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    const QDate datum = danZoos(vrednost(S("Zoos_Datum")));
    const QDate mesec = danZoos(vrednost(S("Zoos_Mesec")));
    p.tekstovi[S("txtBroj")] = ledger::izvestaji::uYu(DajTekstPolja(vrednost(S("Zoos_Br_Dok"))));
    p.tekstovi[S("txtDatum")] = datum.isValid() ? datum.toString(S("dd.MM.yyyy")) : QString();
    p.tekstovi[S("txtMesec")] = mesec.isValid() ? modDatumi::NazivMeseca(mesec.month()) + S(" ") +
                                                      QString::number(mesec.year())
                                                : QString();
    return p;
}

// The per-asset view has its own report; the grouped views print the grid's columns with totals.
void F_ZOOS_Lista::StampajObracun() {
    if (tekuciId() <= 0) return;
    RecordSet stavke = StavkeZaStampu();
    if (vrsta_ == 0) {
        Izv_Opsti::PrikaziIzvestaj(assets::rptOSObracun(PostavkeObracuna()).slozi(stavke),
                                   modStampa::TrenutniStampac());
        return;
    }
    // Indexed by vrsta_: view 2 with ordinal 7 gives "Obra~un amortizacije br. 7 - po
    // amortizacionim grupama." The first entry just keeps the numbers aligned, as view 0 has
    // already returned.
    static const char* const kNastavci[] = {"", " - po kontima.", " - po amortizacionim grupama.",
                                            " - po organizacionim jedinicama."};
    clsZOOS_BUS z;
    z.Vidi(tekuciId());
    const QString naslov = S("Obra~un amortizacije br. ") + DajTekstPolja(vrednost(S("Zoos_Rbr"))) +
                           QLatin1String(kNastavci[vrsta_]);
    modStampa::NapuniLabeleFiltera(z.rsJedno, stavke, grid(), gridStavki(), naslov,
                                   QLatin1String(kSumeObracuna), QString(), true, QString(), S("x"),
                                   S("x"), false, S("x"), 2, true, S("x"));
    osveziZaglavlje();
}

// Reads the rows for the given bounds, not the register's own period. p is optional: with a null
// pointer the rows come back without firm data or heading.
RecordSet F_ZOOS_Lista::PeriodicniRedovi(const QDateTime& od, const QDateTime& doD,
                                         assets::PostavkeObracuna* p) const {
    clsSOOS_BUS s;
    s.IzlistajPoKontimaIOJ_Periodicno(od, doD);
    if (p) {
        p->firma = ledger::izvestaji::DajPodatkeFirme();
        p->tekstovi[S("txtDatumNabavke")] = S("Za razdoblje ") + S(" od: ") +
                                            od.date().toString(S("dd.MM.yyyy")) + S(" do: ") +
                                            doD.date().toString(S("dd.MM.yyyy"));
    }
    return s.rsPregled;
}

void F_ZOOS_Lista::StampajPeriodicniPoKontimaIOJ() {
    // Proposes the current year, whatever the register shows, and leaves dtOd and dtDo of the
    // register untouched. The shared choice object is overwritten, so its bounds are read right
    // after the dialog.
    izbori::Dana& d = izbori::dana();
    const QDate danas = Sat::danas();
    d.strTip = S("11");
    d.dtOd = QDate(danas.year(), 1, 1).startOfDay();
    d.dtDo = QDate(danas.year(), 12, 31).startOfDay();
    d.blnIzbor = false;
    izbori::Prikazi(d);
    assets::PostavkeObracuna p;
    RecordSet rs = PeriodicniRedovi(d.dtOd, d.dtDo, &p);
    // With no rows the command ends without a report or a message.
    if (!rs.IsOpen() || rs.RecordCount() == 0) return;
    Izv_Opsti::PrikaziIzvestaj(assets::rptObracunAmortizacijePoKontimaIOJ(p).slozi(rs),
                               modStampa::TrenutniStampac());
}

#undef S

}  // namespace zorel

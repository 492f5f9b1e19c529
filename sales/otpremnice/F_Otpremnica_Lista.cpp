/*
 * Runs the register of delivery notes and serves as the base of the consignment register. Lista()
 * takes rows from Izlistaj(), tests them against the selection and copies the passing ones into a
 * grid set, while Stavke() loads the lines of the current note. The selection, lngId and
 * lngZiporId together decide what is listed. cls_ does the storage work and leaves its results in
 * its own record sets, so these are emptied or refilled before they are read. The editing commands
 * check the posted flag, write through cls_, then read the changed row again so the grid shows
 * what is stored.
 */
#include "sales/otpremnice/F_Otpremnica_Lista.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/BrojeviOtpremnice.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/otpremnice/F_Otpremnica_Sel.h"
#include "sales/otpremnice/RacunIzOtpremnice.h"
#include "sales/otpremnice/SelekcijaOtpremnica.h"
#include "sales/otpremnice/StampaOtpremnice.h"
#include "sales/otpremnice/StavkeOtpremnice.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"

#include <QCloseEvent>
#include <QMenu>
#include <QTableView>
#include <functional>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
namespace otp = sales::otpremnice;

const QString kNaslovListeOtp = QStringLiteral("Otpremnica");
const QString kIznosOtp = QStringLiteral("##,##0.00");

using otp::KolonaOtp;

// Also handed out through koloneZaglavljaRegistra(), so a change here reaches the callers of that
// method too.
modRs::KoloneGrida koloneZaglavljaOtp() {
    using namespace modRs::Poravnanje;
    return {KolonaOtp("Zo_Red_Br", "Red br", 465, Centar),
            KolonaOtp("Zo_Br_Dok", "Broj- oznaka", 825),
            KolonaOtp("Zo_Datum", "Datum", 930, Centar, s("dd.mm.yyyy")),
            KolonaOtp("Zlg_Naziv", "Lager", 990),
            KolonaOtp("Kupac", "Kupac", 1290),
            KolonaOtp("Pj_Kupca_Red_Br", "PJ rbr", 465, Centar),
            KolonaOtp("Pj_Naziv", "PJ naziv", 765),
            KolonaOtp("Primalac", "Primalac", 780),
            KolonaOtp("Nabavna_Vrednost", "Nabavna vrednost", 945, Desno, kIznosOtp),
            KolonaOtp("Zo_Vrednost", "Vrednost", 1020, Desno, kIznosOtp),
            KolonaOtp("Zipor_Red_Br", "Porud`ba", 495, Centar),
            KolonaOtp("Zir_Red_Br", "Ra~un", 585, Centar),
            KolonaOtp("Zo_Proknjizeno_Rob", "Knj. rob.", 390, Centar),
            KolonaOtp("Zo_Proknjizeno_Fin", "Knj. fin.", 390, Centar),
            KolonaOtp("Zo_Storno", "Storno", 600, Centar)};
}

// The order of columns can change freely for the handlers here, as they find a column by field
// name through pozicijaStavke(). Renaming a field such as So_Kolicina or Sb_Broj would disconnect
// StavkaIzmenjena() or DugmeStavke() from it.
modRs::KoloneGrida koloneStavkiOtp() {
    using namespace modRs::Poravnanje;
    return {KolonaOtp("So_Red_Br", "Rbr", 405, Centar),
            KolonaOtp("Rob_Naziv", "Roba", 3675),
            KolonaOtp("So_Kolicina", "Koli~ina", 1170, Desno, kIznosOtp),
            KolonaOtp("Jm_Oznaka", "Jm", 600, Centar),
            KolonaOtp("So_Prod_Cena", "Prod. cena", 1035, Desno, kIznosOtp),
            KolonaOtp("So_Rabat", "Rabat", 750, Desno, kIznosOtp),
            KolonaOtp("So_Vrednost", "Vrednost", 1335, Desno, kIznosOtp),
            KolonaOtp("Sb_Broj", "Ser.", 825)};
}

// Names the tables, keys and flag fields for the frame. The commands below take them from
// dokument() too: zastavica() gets the posted flag's name from it, and Kopiraj() the tables, keys
// and ordinals.
RegistarDokumenta::Dokument opisRegistraOtp() {
    RegistarDokumenta::Dokument d;
    d.kod = s("OTP");
    d.tabela = s("Zi_Otp");
    d.kljuc = s("Zo_Id");
    d.tabelaStavki = s("Si_Otp");
    d.kljucStavke = s("So_Id");
    d.redBr = s("Zo_Red_Br");
    d.redBrStavke = s("So_Red_Br");
    d.brDok = s("Zo_Br_Dok");
    d.datum = s("Zo_Datum");
    d.proknjizenoRob = s("Zo_Proknjizeno_Rob");
    d.proknjizenoFin = s("Zo_Proknjizeno_Fin");
    d.storno = s("Zo_Storno");
    d.kolicina = s("So_Kolicina");
    d.zlgIzvor = s("Zlg_Id");
    d.magIzvor = s("Mag_Id");
    // Values a copy gets in place of the original's. Its invoice and its link to a reversed note
    // belong to the original alone, so they become null; Kopiraj() adds the new number and, where
    // wanted, the storno flag.
    d.kopijaCisti = {{s("Zir_Id"), QVariant()},
                     {s("Zo_Id_Storniran"), QVariant()},
                     {s("Zo_Red_Br_Ponovljen"), 0},
                     {s("Zo_Br_Dok_Ponovljen"), 0}};
    d.naslov = kNaslovListeOtp;
    d.naslovListe = s("Lista otpremnica");
    d.meniSvih = "Knjizenje SVIH otpremnica";
    d.sumeListe = s("Nabavna_Vrednost,Zo_Vrednost");
    d.oznakaLagera = s("Lager:");
    d.oznakaMagacina = s("Magacin:");
    d.poruke = {.vecProknjizen = s("Otpremnica je ve} proknji`ena"),
                .nijeProknjizen = s("Otpremnica nije proknji`ena"),
                .sve = s("ZOREL }e sada proknji`iti SVE otpremnice. Jeste li sigurni?"),
                .naslovKnjizenja = kNaslovListeOtp};
    return d;
}

// Either condition is enough. The answer decides whether a note with items can be deleted, whether
// a new item asks for serial numbers at once, and which form SerijskiBrojevi() opens.
bool serijskiOtp() {
    return sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM");
}

}  // namespace

// In celijeStavki, Rob_Naziv and Sb_Broj carry a different flag from the typed cells; they are the
// two that DugmeStavke() answers.
F_Otpremnica_Lista::F_Otpremnica_Lista(QWidget* parent)
    : F_Otpremnica_Lista(
          {.ime = s("F_Otpremnica_Lista"),
           .naslov = kNaslovListeOtp,
           .kolone = koloneZaglavljaOtp(),
           .filteri = {s("Zo_Br_Dok"), s("Zlg_Naziv"), s("Kupac"), s("Pj_Naziv"), s("Primalac")},
           .sume = s("Nabavna_Vrednost,Zo_Vrednost"),
           .naslovExcela = s("Lista otpremnica"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stavke"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiOtp(),
           .celijeStavki = {{s("So_Red_Br"), true},
                            {s("Rob_Naziv"), false, true},
                            {s("So_Kolicina"), true},
                            {s("So_Prod_Cena"), true},
                            {s("So_Rabat"), true},
                            {s("Sb_Broj"), false, true}}},
          opisRegistraOtp(), parent) {
    // The constructor delegated to builds no menus, as it serves both kinds of register, so this
    // one asks for its own. False keeps the delivery order and the group print and leaves out the
    // consignment commands.
    napraviMenije(false);
}

F_Otpremnica_Lista::F_Otpremnica_Lista(Registar::Opis opis, Dokument dokument, QWidget* parent)
    : RegistarDokumenta(std::move(opis), std::move(dokument), parent) {
    // The item buttons and the document menu call the same DodajStavku() and BrisiStavku(), which
    // is why the checks for a posted note sit in those methods and not in the buttons.
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
}

F_Otpremnica_Lista::~F_Otpremnica_Lista() = default;

// The commands are lambdas calling through this, so for virtual methods such as
// StampajOtpremnicu() and PravljenjeRacuna() a derived register's version runs although the menu
// is built here. Object names matter as well: actions are looked up by them later.
void F_Otpremnica_Lista::napraviMenije(bool komisiona) {
    QMenu* stampa = meniNaTraci("Stampa", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(stampa, "Jedna", "2. Jedna otpremnica", [this] { StampajOtpremnicu(false); });
    if (!komisiona) {
        stampa->addSeparator();
        // The delivery order is the same print command with the flag set. The consignment version
        // ignores the flag, so the item is offered for ordinary notes alone.
        stavkaMenija(stampa, "tlbNalIsp", "3. Nalog za isporuku",
                     [this] { StampajOtpremnicu(true); });
    }

    QMenu* m = meniDokumenta({"mnuOtpremnica", "Otpremnica..", "Dodaj", [this] { DodajStavku(); },
                              [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    // The frame's copy command gets this document's wording. It is looked up by object name, and
    // the text is left alone if no such action exists.
    if (QAction* k = findChild<QAction*>(s("mnuKopiranje"))) k->setText(s("Kopiranje otpremnice"));
    QMenu* izvoz = m->addMenu(s("Izvoz podataka"));
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    QMenu* excel = izvoz->addMenu(s("U Excel"));
    postaviPravo(excel, PravoKomande::Slobodno);
    excel->menuAction()->setObjectName(s("mnuExcel"));
    stavkaMenija(excel, "mnuExcelLista", "Lista otpremnica", [this] { IzveziListu(); });
    stavkaMenija(excel, "mnuExcelJedno", "Jedna otpremnica", [this] { IzveziJednu(); });
    QMenu* st = m->addMenu(s("Stampa"));
    postaviPravo(st, PravoKomande::Stampa);
    st->menuAction()->setObjectName(s("mnuStampa"));
    stavkaMenija(st, "mnuLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(st, "mnuPojedinacno", "Pojedinacno", [this] { StampajOtpremnicu(false); });
    if (!komisiona)
        stavkaMenija(st, "mnuStampaSvihGrupno", "Stampa svih grupno",
                     [this] { StampaSvihGrupno(); });

    // Has to come before the lookups below, which rename and hide ledger actions that must already
    // exist to be found.
    napraviMeniKnjizenja();
    // The note's ledger commands are the single ones.
    if (QAction* a = findChild<QAction*>(s("mnuKnjizenjeFin")))
        a->setText(s("Knjizenje u finansijsko"));
    for (const char* ime : {"mnuProknjiziSveUFin", "mnuRasknjiziSveIzFin"})
        if (QAction* a = findChild<QAction*>(QLatin1String(ime))) a->setVisible(false);
    QMenu* veza = meniNaTraci("mnuVeza", "Povezani dokumenti..", PravoKomande::Vidi);
    // The consignment register looks this action up by the name mnuSerBr to show or hide it, so
    // the name must stay the same in both places.
    stavkaMenija(veza, "mnuSerBr", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    stavkaMenija(alati, "mnuPravljenjeRacuna",
                 komisiona ? "Pravljenje racuna" : "Pravljenje izlaznog racuna",
                 [this] { PravljenjeRacuna(); });
    if (komisiona) {
        // These commands are declared in the derived class, so they are called by name through
        // Qt's meta-object. They must stay Q_INVOKABLE and spelled the same: a mismatch shows up
        // at run time and not when compiling. Capturing the bare pointer works because the names
        // are string literals, which live as long as the program.
        const auto komanda = [this](const char* ime) {
            return [this, ime] { QMetaObject::invokeMethod(this, ime); };
        };
        stavkaMenija(alati, "mnuRabatPoKupcu", "Ubacivanje rabata kupca", komanda("RabatKupca"));
        stavkaMenija(alati, "mnuDodeljivanjeRabata", "Dodeljivanje rabata",
                     komanda("DodeljivanjeRabata"));
        stavkaMenija(alati, "mnuPravljenjeStornoPrijemnice", "Pravljenje storno prijemnice",
                     komanda("StornoPrijemnica"));
    }
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    izlazNaTraci();
}

void F_Otpremnica_Lista::Show() {
    primeniRezim();
    RegistarDokumenta::Show();
    // Set after the frame's Show(), so this title is the one that stays; the consignment register
    // comes through here as well.
    setWindowTitle(kNaslovListeOtp);
    ucitajStavke();
}

void F_Otpremnica_Lista::closeEvent(QCloseEvent* e) {
    RegistarDokumenta::closeEvent(e);
    // The order filter is dropped once the close is accepted, so the form does not open on the old
    // order next time. A refused close keeps the order's list as it is.
    if (e->isAccepted()) lngZiporId = 0;
}

// A null flag is not taken as unposted: without a current row, or with the flag missing, the
// answer is false and Stavke() leaves item entry off.
bool F_Otpremnica_Lista::NijeProknjizena() const {
    return tekuciRed() >= 0 && !vrednost(s("Zo_Proknjizeno_Rob")).isNull() &&
           !DajLogickoPolja(vrednost(s("Zo_Proknjizeno_Rob")));
}

// Returns the grid model's own set by reference, so moving its cursor or replacing it affects the
// grid. Code here that walks through the lines therefore takes a Clone(), while StavkaIzmenjena()
// uses the set directly to reach the edited line.
RecordSet& F_Otpremnica_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// The class's list in the order of ordinals, through the register's row test.
RecordSet F_Otpremnica_Lista::Lista() {
    RecordSet iz = Izlistaj(selekcija);
    RecordSet rs = NoviSkup();
    // Besides location and period, the row test gets the single note and the customer order this
    // register may have been opened for.
    const otp::SelekcijaOtpremnica sel{.zoId = lngId,
                                       .ziporId = lngZiporId,
                                       .zlgId = selekcija.zlgIdIzvor,
                                       .magId = selekcija.magIdIzvor,
                                       .od = selekcija.od,
                                       .doDana = selekcija.doDana};
    if (iz.IsOpen()) {
        iz.setSort(s("Zo_Red_Br"));
        // Field positions are looked up once before the loop, so a long list does not repeat the
        // search by name on every row.
        const int zo = iz.indeksPolja(s("Zo_Id")), zipor = iz.indeksPolja(s("Zipor_Id")),
                  zlg = iz.indeksPolja(s("Zlg_Id")), mag = iz.indeksPolja(s("Mag_Id")),
                  datum = iz.indeksPolja(s("Zo_Datum"));
        for (; !iz.Eof(); iz.MoveNext()) {
            // A null date becomes an invalid QDate and is not converted.
            const QVariant dan = iz.value(datum);
            const otp::RedOtpremnice red{
                .zoId = iz.value(zo).toInt(),
                .ziporId = iz.value(zipor).toInt(),
                .zlgId = iz.value(zlg).toInt(),
                .magId = iz.value(mag).toInt(),
                .datum = dan.isNull() ? QDate() : DajDatumPolja(dan).date()};
            if (otp::ProveriSlog(sel, red)) DodajUSkup(iz, rs);
        }
    }
    // Reached when the listing failed too, so the grid then gets an empty set with the right
    // fields and not an unopened one.
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet F_Otpremnica_Lista::Izlistaj(const Uslovi& sel) {
    // Emptied first, so a listing that fills nothing cannot pass off the rows of the previous one
    // as its own.
    cls_.rsZlista = RecordSet();
    // One note or an order's notes whatever their dates; else the selection's period.
    if (lngId > 0 || lngZiporId > 0)
        cls_.Izlistaj();
    else
        cls_.Izlistaj(sel.od, sel.doDana);
    return cls_.rsZlista;
}

// Works as a pair with DodajUSkup(): this makes the fields, the other fills them from a source
// row. Lista() and ProcitajJedan() both use the pair, so a row read singly has the same shape as
// the listed ones and can replace one of them.
RecordSet F_Otpremnica_Lista::NoviSkup() const { return otp::NoviSkupZaglavlja(); }

void F_Otpremnica_Lista::DodajUSkup(const RecordSet& iz, RecordSet& u) const {
    otp::DodajZaglavlje(iz, u);
}

// The stored note as a list row, its invoice's ordinal with it.
RecordSet F_Otpremnica_Lista::ProcitajJedan(int id) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    // An unopened set tells the caller that the note was not found; callers test IsOpen() before
    // they touch the row.
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.Eof()) return RecordSet();
    RecordSet red = NoviSkup();
    DodajUSkup(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

bool F_Otpremnica_Lista::Proknjizi(int id) { return cls_.Proknjizi(id); }
bool F_Otpremnica_Lista::Rasknjizi(int id) { return cls_.Rasknjizi(id); }

RecordSet F_Otpremnica_Lista::Stavke() {
    RecordSet rs = otp::NoviSkupStavki();
    const int id = tekuciId();
    // Item entry is switched for the note that is current now: on for an unposted one, off for a
    // posted one or when there is no note.
    unosStavki(id > 0 && NijeProknjizena());
    cls_.rsSlista = RecordSet();
    // Without a current note the set stays unopened, the copying below is skipped, and the grid
    // gets an empty set.
    if (id > 0) cls_.IzlistajStavke(id);
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext())
            otp::DodajStavku(l, rs, nazivRobe(l.value(s("So_Id")).toInt()));
    rs.zavrsiUcitavanje();
    return rs;
}

// ---- Notes

void F_Otpremnica_Lista::Dodaj() {
    // The dialog's mode is 2 for a new note, 1 in Izmeni() and 0 in Vidi(); a new note has no id,
    // so 0 is passed.
    DodajNov(F_Otpremnica_Det::Prikazi(false, 2, 0, this));
    // A new note has its items entered next, so their panel is opened if it is hidden.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Otpremnica_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Under full locking a posted note cannot be opened for editing; without that setting the
    // dialog opens for it as well.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeOtp, s("Dokument je proknji`en"));
    F_Otpremnica_Det::Prikazi(false, 1, id, this);
    OsveziZaglavlje();
}

void F_Otpremnica_Lista::Vidi() {
    if (tekuciId() > 0) F_Otpremnica_Det::Prikazi(false, 0, tekuciId(), this);
}

void F_Otpremnica_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeOtp, s("Dokument je proknji`en"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListeOtp, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    // The lines are read from storage and not counted in the grid, after clearing whatever set an
    // earlier call left behind.
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(id);
    const bool imaStavke = cls_.rsSlista.IsOpen() && cls_.rsSlista.RecordCount() > 0;
    // With serial numbers in use, or under NORVO TIM, the user has to delete the items first. In
    // other cases the note can be deleted together with its header command.
    if (imaStavke && (serijskiOtp() || sesija().strTipIR.toUpper() == QLatin1String("NORVO TIM")))
        return modOpsti::PrikaziGresku(kNaslovListeOtp,
                                       s("Dokument ima stavke. Obri{ite prvo stavke."));
    if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(kNaslovListeOtp, s("Neuspe{no brisanje"));
    // Takes the row out of the list without a full reload; the items then follow the note that has
    // become current.
    UkloniRed();
    ucitajStavke();
}

void F_Otpremnica_Lista::Selekcija() {
    F_Otpremnica_Sel d(this);
    d.lngZlgId = selekcija.zlgIdIzvor;
    d.lngMagId = selekcija.magIdIzvor;
    // Carries an open limit to the dialog and back: an invalid QDate becomes an invalid QDateTime,
    // while 5 March 2024 becomes its midnight. Below, validity is tested again before the date
    // part is taken.
    const auto dan = [](const QDate& x) { return x.isValid() ? x.startOfDay() : QDateTime(); };
    d.dtOd = dan(selekcija.od);
    d.dtDo = dan(selekcija.doDana);
    Modalno::PrikaziModalno(&d);
    // Unless the user confirmed, the old selection stays and nothing is reloaded.
    if (!d.blnSelektovati) return;
    selekcija.zlgIdIzvor = d.lngZlgId;
    selekcija.magIdIzvor = d.lngMagId;
    selekcija.od = d.dtOd.isValid() ? d.dtOd.date() : QDate();
    selekcija.doDana = d.dtDo.isValid() ? d.dtDo.date() : QDate();
    // A register opened for a customer order keeps listing that order's notes.
    lngId = 0;
    // lngId is cleared before this reload because Izlistaj() ignores the period while it is set,
    // and the newly chosen dates would have no effect on what is read.
    Ucitaj();
    ucitajStavke();
}

// ---- Items

void F_Otpremnica_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeOtp, s("Otpremnica je proknji`eno!"));
    F_Slg_Izbor::Ulaz u;
    // The article picker starts from the note's own location, so the stock and prices offered
    // belong to where the goods leave from.
    u.lngZlgId = vrednost(s("Zlg_ID")).toInt();
    u.lngMagId = vrednost(s("Mag_ID")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    // An article id below 1 means that nothing was picked.
    if (r.Rob_Id < 1) return;
    // A virtual call: the ordinary register works the price out from the buyer and the location,
    // the consignment one without a price list.
    const otp::CenaStavkeOtpremnice c = cenaNoveStavke(r.Rob_Id, r.Prod_Cen, r.Rob_Cena);
    const int redBr = DajSledeciBroj(s("Si_Otp"), s("So_Red_Br"), {Uslov{s("Zo_Id"), id}}, true);
    // The line is stored at once with an empty description and quantity 0; the quantity is typed
    // into the grid afterwards.
    const int novi =
        cls_.DodajStavku(id, r.Rob_Id, redBr, QString(), 0, r.Pros_cen, c.cena, c.rabat, 0);
    // The serial number dialog needs the id of the stored line, so it comes after the insert, and
    // before the refresh, so that what was chosen can show in the grid.
    if (novi > 0 && serijskiNoveStavke())
        modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                               {{"strDok", s("OTP")}, {"lngIdent", novi}, {"lngRobId", r.Rob_Id}});
    // Runs after a failed insert too; an id that is not positive then makes it a plain reload.
    osveziStavku(novi);
    // The quantity is typed next.
    QTableView* g = gridStavki();
    g->setFocus();
    StavkeRegistra::urediPolje(g, "So_Kolicina");
}

otp::CenaStavkeOtpremnice F_Otpremnica_Lista::cenaNoveStavke(int robId, double prodCen,
                                                             double robCena) {
    // The buyer is passed along with the location, so the price and discount can depend on both; a
    // note without a legal person passes 0.
    return otp::CenaNoveStavke(vrednost(s("Zlg_ID")).toInt(), vrednost(s("Pl_ID")).toInt(), robId,
                               DajLogickoPolja(vrednost(s("Zlg_Prod_Cen"))), prodCen, robCena);
}

bool F_Otpremnica_Lista::serijskiNoveStavke() const { return serijskiOtp(); }

void F_Otpremnica_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // Guards against an empty item grid, where there is no row to take an id from.
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    if (zastavica(tekuciId(), dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeOtp, s("Otpremnica je proknji`ena"));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovListeOtp, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!cls_.BrisiStavku(StavkeRegistra::vrednost(gridStavki(), "So_ID").toInt()))
        return modOpsti::PrikaziGresku(kNaslovListeOtp, s("Neuspe{no brisanje"));
    // The header row is refreshed and not just the items, because the note's value changes with
    // its lines.
    OsveziZaglavlje();
}

// Writes one line back from the given row. A discount passed in replaces the line's own: a line at
// 5 saved with 12 stores 12 and keeps its quantity and prices. StavkaIzmenjena() passes none, so
// the row's discount is kept. False means the line is gone or was not saved.
bool F_Otpremnica_Lista::sacuvajLiniju(const RecordSet& l, std::optional<double> rabat) {
    const int so = l.value(s("So_ID")).toInt();
    cls_.VidiStavku(so);
    if (!cls_.rsSJedno.IsOpen() || cls_.rsSJedno.Eof()) return false;
    // Refers to the set inside cls_, which the next VidiStavku() refills; the values are read as
    // arguments before IzmeniStavku() starts.
    const RecordSet& st = cls_.rsSJedno;
    // A typed ordinal may have decimals: 2.6 is rounded to 3, where int() alone would cut it to 2.
    // Description, work order and density come from the stored line, the rest from the row.
    return cls_.IzmeniStavku(
        so, l.value(s("Rob_ID")).toInt(),
        int(ZaokruziNaParno(DajBrojPolja(l.value(s("So_Red_Br"))), 0)),
        DajTekstPolja(st.value(s("So_Opis"))), DajBrojPolja(l.value(s("So_Kolicina"))),
        DajBrojPolja(l.value(s("So_Pros_Cena"))), DajBrojPolja(l.value(s("So_Prod_Cena"))),
        rabat ? *rabat : DajBrojPolja(l.value(s("So_Rabat"))), st.value(s("Znl_Id")).toInt(),
        DajBrojPolja(st.value(s("So_Gustina"))));
}

// jednaStavka_ is set just for the duration of this load, which lets Stavke() tell a single line's
// refresh from a full reload. Left set, it would make later full reloads look like refreshes of
// the same line, and the consignment register would never clear its changed lines.
void F_Otpremnica_Lista::osveziStavku(int so) {
    jednaStavka_ = so;
    ucitajStavke(so);
    jednaStavka_ = 0;
}

// A typed value is saved with what the line stored of its description, work order and
// density; the row shows the stored line, the header row follows unless the ordinal changed.
void F_Otpremnica_Lista::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    // Taken out before anything reloads the grid, since l refers to the grid's own set and would
    // then no longer stand on the edited line.
    const int so = l.value(s("So_ID")).toInt();
    if (zastavica(tekuciId(), dokument().proknjizenoRob)) {
        modOpsti::PrikaziGresku(kNaslovListeOtp, s("Otpremnica je proknji`ena"));
        // Reloading puts the stored value back over the typed one; a failed save below ends the
        // same way.
        return osveziStavku(so);
    }
    if (!sacuvajLiniju(l)) return osveziStavku(so);
    // A new ordinal does not change the note's totals, so the header row is not read again for it.
    if (kolona != pozicijaStavke(s("So_Red_Br"))) {
        const RecordSet red = ProcitajJedan(tekuciId());
        if (red.IsOpen()) OsveziRed(red);
    }
    osveziStavku(so);
    // Comes after the reload, which would otherwise end the editing it starts. Together with
    // DodajStavku() this leads the user from article to quantity to discount.
    if (kolona == pozicijaStavke(s("So_Kolicina")))
        StavkeRegistra::urediPolje(gridStavki(), "So_Rabat");
}

void F_Otpremnica_Lista::DugmeStavke(int kolona) {
    // Compared by the field's position, so the handler does not depend on the column order.
    if (kolona == pozicijaStavke(s("Sb_Broj"))) return serijskiBrojeviStavke();
    if (kolona == pozicijaStavke(s("Rob_Naziv"))) zameniRobu();
}

void F_Otpremnica_Lista::serijskiBrojeviStavke() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const int so = vr("So_ID").toInt();
    // The quantity goes along so the form knows how many pieces the line has; SerijskiBrojevi()
    // passes the article's name instead.
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                           {{"strDok", s("OTP")},
                            {"lngIdent", so},
                            {"lngRobId", vr("Rob_ID").toInt()},
                            {"dblKolicina", DajBrojPolja(vr("So_Kolicina"))}});
    // Returns to the same line with its serial number read again. jednaStavka_ stays 0, so this
    // counts as a full load.
    ucitajStavke(so);
}

// The article replaced keeping quantity and discount at the new article's price; never for an
// item with a serial number.
void F_Otpremnica_Lista::zameniRobu() {
    const int id = tekuciId();
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (id <= 0 || !m || m->rowCount() == 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovListeOtp, s("Dokument je proknji`en"));
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    // An item that already has a serial number is left as it is, without a message, as the number
    // belongs to the old article.
    if (!DajTekstPolja(vr("Sb_Broj")).trimmed().isEmpty()) return;
    F_Slg_Izbor::Ulaz u;
    u.lngZlgId = vrednost(s("Zlg_ID")).toInt();
    u.lngMagId = vrednost(s("Mag_ID")).toInt();
    const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
    // Cancelling, or picking the article the line already has, writes nothing, so its price is not
    // touched either.
    if (r.Rob_Id < 1 || r.Rob_Id == vr("Rob_ID").toInt()) return;
    const int so = vr("So_ID").toInt();
    cls_.VidiStavku(so);
    if (!cls_.rsSJedno.IsOpen() || cls_.rsSJedno.Eof()) return;
    const RecordSet& st = cls_.rsSJedno;
    // Prices come straight from the picker's result, not through cenaNoveStavke(). A line of 4
    // pieces at a discount of 10 keeps the 4 and the 10; its ordinal, description, work order and
    // density stay too.
    cls_.IzmeniStavku(so, r.Rob_Id, vr("So_Red_Br").toInt(), DajTekstPolja(st.value(s("So_Opis"))),
                      DajBrojPolja(vr("So_Kolicina")), r.Pros_cen, r.Rob_Cena,
                      DajBrojPolja(vr("So_Rabat")), st.value(s("Znl_Id")).toInt(),
                      DajBrojPolja(st.value(s("So_Gustina"))));
    // The items are reloaded as part of refreshing the header, so the mark is set around that
    // call, the way osveziStavku() does it, to have this line treated as the changed one.
    jednaStavka_ = so;
    OsveziZaglavlje();
    jednaStavka_ = 0;
}

void F_Otpremnica_Lista::SerijskiBrojevi() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    // With serial numbers in use the full form opens, otherwise the picker; both get the same
    // document code, line and article.
    modMetod::PrikaziIzbor(serijskiOtp() ? s("F_Serijski_Brojevi") : s("F_Serijski_Brojevi_Izbor"),
                           {{"strDok", s("OTP")},
                            {"lngIdent", vr("So_ID").toInt()},
                            {"lngRobId", vr("Rob_ID").toInt()},
                            {"strRoba", DajTekstPolja(vr("Rob_Naziv"))}});
}

// ---- Document commands

void F_Otpremnica_Lista::Storniraj() {
    const int id = tekuciId();
    if (id <= 0) return;
    cls_.rsZJedno = RecordSet();
    // The note is read again from storage, because the flags in the grid may be older than a
    // posting or storno made elsewhere.
    cls_.Vidi(id);
    if (!ImaTekuciSlog(cls_.rsZJedno)) return;
    // Just a posted note that is not itself a storno can be reversed; for others the command ends
    // without a message.
    if (DajLogickoPolja(cls_.rsZJedno.value(s("Zo_Storno"))) ||
        !DajLogickoPolja(cls_.rsZJedno.value(s("Zo_Proknjizeno_Rob"))))
        return;
    // Three outcomes are told apart: a positive result is the new note's id, 0 ends quietly, and a
    // negative one is reported as a failure, followed by a full reload so the list shows what is
    // stored.
    const int novi = cls_.StornirajIProknjizi(id);
    if (novi == 0) return;
    if (novi < 0) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovListeOtp, s("Storniranje neuspe{no!"));
        Ucitaj();
        return ucitajStavke();
    }
    // The original's row is refreshed while it is still the current one; DodajNov() then brings in
    // the storno note.
    OsveziZaglavlje();
    DodajNov(novi);
}

// The copy in one transaction as the frame makes it, numbered as a new note of its kind: the
// next free ordinal and number of its year under the numbering lock.
void F_Otpremnica_Lista::Kopiraj() {
    if (tekuciRed() < 0) return;
    const Dokument& d = dokument();
    // Declared outside the try block, because the result is needed after it whether the copy
    // succeeded or not.
    int novi = 0;
    try {
        Transakcija t;
        // Must stay inside the transaction: the number is then held under the lock until the copy
        // is stored, and two copies made at the same time cannot get the same one.
        const auto [redBr, brDok] = otp::BrojeviKopije(tekuciId());
        modRs::KopijaDokumenta k{.kljuc = d.kljuc,
                                 .kljucStavke = d.kljucStavke,
                                 .zaglavlje = d.tabela,
                                 .stavke = d.tabelaStavki,
                                 .rbrZaglavlja = d.redBr,
                                 .rbrStavke = d.redBrStavke,
                                 .proknjizeno = d.proknjizenoRob};
        // The lambda holds its own copy of the ordinal, so the copier uses the one already drawn
        // and does not look for another.
        k.sledeciRbr = [redBr = redBr] { return redBr; };
        k.ocisti = d.kopijaCisti;
        // The storno flag is reset unless the document's description says to keep it, as the
        // consignment one does.
        if (!d.storno.isEmpty() && d.kopijaCistiStorno) k.ocisti.emplace_back(d.storno, 0);
        // The new number is passed as one more field to overwrite, so the copy does not carry the
        // original's.
        k.ocisti.emplace_back(d.brDok, brDok);
        novi = modRs::KopirajDokument(k, tekuciId());
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, d.naslov, s("Kopiraj"));
        // If the confirmation itself fails, novi already holds an id of a copy that was not
        // confirmed, so it is set back to 0.
        novi = 0;
    }
    DodajNov(novi);
    if (tekuciRed() >= 0) Izmeni();
}

void F_Otpremnica_Lista::PravljenjeRacuna() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A null ordinal reads as 0 and means not yet invoiced; a note showing invoice 15 is refused
    // here.
    if (vrednost(s("Zir_Red_Br")).toInt() > 0)
        return void(modOpsti::PrikaziPoruku(2, 2, s("Fakturisanje"),
                                            s("Ova otpremnica je ve} fakturisana!")));
    const int zir = racunIzOtpremnice::NapraviRacun(id);
    if (zir < 1) return;
    // Brings the invoice's ordinal into the row, so the check above stops a second invoice for the
    // same note.
    OsveziZaglavlje();
    clsZir().IzracunajPrihode(zir);
}

// The register's lines again, on the first row.
void F_Otpremnica_Lista::posleStampe() { ucitajStavke(); }

void F_Otpremnica_Lista::StampajOtpremnicu(bool nalog) {
    if (tekuciId() <= 0) return;
    // The print gets a clone of the lines, so going through them does not depend on the grid's
    // cursor. With nalog set the same call prints the delivery order.
    stampaOtp::StampaOtpremnice({.zoId = tekuciId(), .stavke = rsStavke().Clone()}, nalog);
    posleStampe();
}

void F_Otpremnica_Lista::StampaSvihGrupno() {
    stampaOtp::Poziv p;
    // Takes the rows as displayed, so a filter set in the register also narrows what is printed.
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    if (rs.IsOpen())
        for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext())
            p.otpremnice.push_back(z.value(s("Zo_Id")).toInt());
    // A result of 0 or more is a row number to make current; a negative one leaves the current row
    // where it is.
    const int red = stampaOtp::StampaOtpPekari(p, 0);
    if (red >= 0) PostaviRed(red);
    posleStampe();
}

// The ordinal goes into the title; the ordinal, the flags and storno stay out of the header lines.
void F_Otpremnica_Lista::IzveziJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    const QString naslov = s("Otpremnica br. ") + DajTekstPolja(vrednost(s("Zo_Red_Br")));
    // A separate set built for this export, so clearing fields in it changes neither the grid nor
    // the stored note.
    RecordSet z = ProcitajJedan(id);
    if (!z.IsOpen()) return;
    for (const char* p : {"Zo_Red_Br", "Zo_Proknjizeno_Rob", "Zo_Proknjizeno_Fin", "Zo_Storno"})
        z.setValue(s(p), QVariant());
    z.Update();
    // A note without items is not exported.
    if (rsStavke().RecordCount() > 0)
        modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

void F_Otpremnica_Lista::GreskaStavke() { modOpsti::PrikaziGresku(kNaslovListeOtp, s("Greska")); }

modRs::KoloneGrida F_Otpremnica_Lista::koloneZaglavljaRegistra() { return koloneZaglavljaOtp(); }
modRs::KoloneGrida F_Otpremnica_Lista::koloneStavkiRegistra() { return koloneStavkiOtp(); }

}  // namespace zorel

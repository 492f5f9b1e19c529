/*
 * Runs the register of consignment delivery notes: listing them, showing the current note's items,
 * and deleting, reversing, invoicing, discounting and printing from it. The base class
 * F_Otpremnica_Lista supplies the menus and item editing, and calls the overrides here for the
 * rows, the article text and the price of a new item. Lista() takes its rows from Izlistaj() and
 * tests them against the shared selection. A command takes its note from tekuciId(), works through
 * cls_ or a helper, then reloads what it changed. The set izmenjene_ remembers lines refreshed
 * singly, so that nazivRobe() can give them another text until the next full load.
 */
#include "sales/otpremnice/F_Otpremnica_Komision_Lista.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DatumPolja.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/otpremnice/RacunIzOtpremnice.h"
#include "sales/otpremnice/SelekcijaOtpremnica.h"
#include "sales/otpremnice/StampaOtpremnice.h"
#include "sales/otpremnice/StavkeOtpremnice.h"
#include "sales/otpremnice/StornoKomisione.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QTableView>
#include <QWidget>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
namespace otp = sales::otpremnice;

const QString kNaslovKom = QStringLiteral("Otpremnica");
const QString kIznosKom = QStringLiteral("##,##0.00");

using otp::KolonaOtp;

// Komision is the field Lista() tests and the print receives; it stands here where the ordinary
// register shows Kupac, Primalac and the order number.
modRs::KoloneGrida koloneZaglavljaKom() {
    using namespace modRs::Poravnanje;
    return {KolonaOtp("Zo_Red_Br", "Red br", 420, Centar),
            KolonaOtp("Zo_Br_Dok", "Broj- oznaka", 900),
            KolonaOtp("Zo_Datum", "Datum", 945, Centar, s("dd.mm.yyyy")),
            KolonaOtp("Zlg_Naziv", "Lager (izlazni)", 1440),
            KolonaOtp("Komision", "Komisioni lager", 1635),
            KolonaOtp("Pl_Naziv", "Pravno lice", 1440),
            KolonaOtp("Nabavna_Vrednost", "Nabavna vrednost", 1080, Desno, kIznosKom),
            KolonaOtp("Zo_Vrednost", "Vrednost", 1080, Desno, kIznosKom),
            KolonaOtp("Zir_Red_Br", "Ra~un", 645, Centar),
            KolonaOtp("Zo_Proknjizeno_Rob", "Knj. rob.", 405, Centar),
            KolonaOtp("Zo_Proknjizeno_Fin", "Knj. fin.", 405, Centar),
            KolonaOtp("Zo_Storno", "Stor no", 375, Centar)};
}

// There is no Sb_Broj column, in step with serijskiNoveStavke() answering false for this register:
// a new item asks for no serial numbers.
modRs::KoloneGrida koloneStavkiKom() {
    using namespace modRs::Poravnanje;
    return {KolonaOtp("So_Red_Br", "Rbr", 405, Centar),
            KolonaOtp("Rob_Sifra", "[ifra", 735, Centar),
            KolonaOtp("Rob_Naziv", "Roba", 3675),
            KolonaOtp("So_Kolicina", "Koli~ina", 1005, Desno, kIznosKom),
            KolonaOtp("Jm_Oznaka", "Jm", 600, Centar),
            KolonaOtp("So_Prod_Cena", "Prod. cena", 1035, Desno, kIznosKom),
            KolonaOtp("So_Rabat", "Rabat", 645, Desno, kIznosKom),
            KolonaOtp("So_Vrednost", "Vrednost", 1335, Desno, kIznosKom)};
}

// Builds the description the frame works from out of table names and field prefixes; the ordinary
// register sets the same tables field by field.
RegistarDokumenta::Dokument opisKomisione() {
    RegistarDokumenta::Dokument d =
        RegistarDokumenta::poPrefiksima("OTP", "Zi_Otp", "Zo", "Si_Otp", "So");
    d.zlgIzvor = s("Zlg_Id");
    d.magIzvor = s("Mag_Id");
    // A copy keeps the storno flag (a copy of a storno copy is one too) but reverses nothing.
    d.kopijaCisti = {{s("Zir_Id"), QVariant()},
                     {s("Zo_Id_Storniran"), QVariant()},
                     {s("Zo_Red_Br_Ponovljen"), 0},
                     {s("Zo_Br_Dok_Ponovljen"), 0}};
    // Kopiraj() in the base class reads this: while it is false, the storno field is left out of
    // the fields reset in the copy.
    d.kopijaCistiStorno = false;
    d.naslov = kNaslovKom;
    d.naslovListe = s("Lista otpremnica");
    d.meniSvih = "Proknjizi SVE u robno";
    // The purchase value has a column but no total here; the ordinary register sums both values.
    d.sumeListe = s("Zo_Vrednost");
    d.oznakaLagera = s("Lager:");
    d.oznakaMagacina = s("Magacin:");
    // Posting all notes asks document by document, so the messages below carry a question that
    // ends where the note's number follows, not one question for the whole list.
    d.sviURobno = RegistarDokumenta::Dokument::SviURobno::PitanjePoDokumentu;
    d.poruke = {.vecProknjizen = s("Otpremnica je ve} proknji`ena"),
                .nijeProknjizen = s("Otpremnica nije proknji`ena"),
                .proknjizitiBr = s("@elite li proknji`iti otpremnicu br. "),
                .naslovKnjizenja = s("Knji`enje otpremnice")};
    return d;
}

// Compared in upper case, so the casing of the session value does not matter. The answer decides
// whether the serial number command is shown and whether a note with items can be deleted.
bool norvoTim() { return sesija().strTipIR.toUpper() == QLatin1String("NORVO TIM"); }

// Any answer other than Yes counts as a refusal, so a caller goes on just when the user agreed.
bool pitajKom(const QString& naslov, const QString& tekst) {
    return modOpsti::PrikaziPoruku(3, 3, naslov, tekst) == modOpsti::IzlazDa;
}

// A discount above 100 % would give a negative price.
bool dozvoljenRabat(double rabat) {
    // The limit itself passes: on a price of 200, a discount of 100 leaves 0, while 110 would give
    // -20 and is refused with the message.
    if (rabat <= 100) return true;
    modOpsti::PrikaziPoruku(2, 2, kNaslovKom, s("Popust ne mo`e biti ve}i od 100 %!"));
    return false;
}

}  // namespace

F_Otpremnica_Komision_Lista::F_Otpremnica_Komision_Lista(QWidget* parent)
    : F_Otpremnica_Lista(
          {.ime = s("F_Otpremnica_Komision_Lista"),
           .naslov = kNaslovKom,
           .kolone = koloneZaglavljaKom(),
           .filteri = {s("Zo_Br_Dok"), s("Zlg_Naziv"), s("Komision"), s("Pl_Naziv")},
           .sume = s("Zo_Vrednost"),
           .naslovExcela = s("Lista otpremnica"),
           .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Selekcija"), s("Filter"),
                      s("Stavke"), s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
           .stavke = true,
           .koloneStavki = koloneStavkiKom(),
           .izborKolona = false,
           .celijeStavki = {{s("So_Red_Br"), true},
                            {s("Rob_Naziv"), false, true},
                            {s("So_Kolicina"), true},
                            {s("So_Prod_Cena"), true},
                            {s("So_Rabat"), true}}},
          opisKomisione(), parent) {
    // The base constructor that takes a description builds no menus, so it is done here. True adds
    // the discount and storno receipt commands and leaves out the delivery order and the group
    // print.
    napraviMenije(true);
}

// Tells three cases apart: the first opening, an opening after the form was closed, and a call
// while it is visible. The last one keeps the user's selection and panels and just runs the base
// Show().
void F_Otpremnica_Komision_Lista::Show() {
    // Must be read before the base Show(), after which the window counts as visible.
    const bool prvi = !isVisible();
    if (prvi)
        if (QAction* a = findChild<QAction*>(s("mnuSerBr"))) a->setVisible(norvoTim());
    // Opened again after it was closed: the default period, listed afresh.
    const bool ponovo = prvi && otvaran_;
    // The fresh Uslovi drops an earlier choice of location too. On any day of 2024 the period
    // becomes 1 January to 31 December 2024.
    if (ponovo) {
        const QDate danas = Sat::danas();
        selekcija = Uslovi{};
        selekcija.od = QDate(danas.year(), 1, 1);
        selekcija.doDana = QDate(danas.year(), 12, 31);
    }
    // Set after ponovo was worked out, otherwise the very first opening would be taken for a
    // repeated one.
    otvaran_ = true;
    F_Otpremnica_Lista::Show();
    if (ponovo) {
        Ucitaj();
        ucitajStavke();
    }
    // Opened, the register shows neither its filter boxes nor its items.
    if (prvi) {
        PrikaziFilter(false);
        if (StavkeRegistra::prikazane(this)) StavkeRegistra::prebaci(this);
    }
}

// ---- The list

RecordSet F_Otpremnica_Komision_Lista::Izlistaj(const Uslovi&) {
    // Every note: one without a date passes any period (ProveriSlog).
    cls_.rsZlista = RecordSet();
    // rsZlista was emptied first, so a call that fills nothing leaves an unopened set, which
    // Lista() turns into an empty list instead of showing the previous rows.
    cls_.Izlistaj();
    return cls_.rsZlista;
}

// The selection is applied here row by row and not in the query. Unlike the base version it does
// not pass on lngId or lngZiporId, so the list is not narrowed to one note or one order.
RecordSet F_Otpremnica_Komision_Lista::Lista() {
    RecordSet iz = Izlistaj(selekcija);
    RecordSet rs = NoviSkup();
    const otp::SelekcijaOtpremnica sel{.zlgId = selekcija.zlgIdIzvor,
                                       .magId = selekcija.magIdIzvor,
                                       .od = selekcija.od,
                                       .doDana = selekcija.doDana,
                                       .komisione = true};
    if (iz.IsOpen()) {
        // The passing rows are copied in the order they are met, so sorting by ordinal has to come
        // before the loop.
        iz.setSort(s("Zo_Red_Br"));
        for (; !iz.Eof(); iz.MoveNext()) {
            // A null date is kept as an invalid QDate and not converted; a null location id reads
            // as 0 through toInt().
            const QVariant d = iz.value(s("Zo_Datum"));
            const otp::RedOtpremnice red{.zlgId = iz.value(s("Zlg_Id")).toInt(),
                                         .magId = iz.value(s("Mag_Id")).toInt(),
                                         .datum = d.isNull() ? QDate() : DajDatumPolja(d).date(),
                                         .komision = DajTekstPolja(iz.value(s("Komision")))};
            if (otp::ProveriSlog(sel, red)) DodajUSkup(iz, rs);
        }
    }
    rs.zavrsiUcitavanje();
    return rs;
}

RecordSet F_Otpremnica_Komision_Lista::Stavke() {
    if (jednaStavka() > 0)
        izmenjene_.insert(jednaStavka());
    else
        izmenjene_.clear();
    return F_Otpremnica_Lista::Stavke();
}

otp::NazivRobe F_Otpremnica_Komision_Lista::nazivRobe(int so) const {
    return izmenjene_.count(so) ? otp::NazivRobe::BarKodIzmena : otp::NazivRobe::BarKod;
}

// ---- Notes

void F_Otpremnica_Komision_Lista::Dodaj() {
    // True selects the consignment dialog. Its mode is 2 for a new note, 1 for editing and 0 for
    // viewing, as the three commands here use it; a new note has no id yet, hence the 0.
    DodajNov(F_Otpremnica_Det::Prikazi(true, 2, 0, this));
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void F_Otpremnica_Komision_Lista::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    F_Otpremnica_Det::Prikazi(true, 1, id, this);
    // The dialog's result is not looked at, so the row is read again whether or not something was
    // changed.
    OsveziZaglavlje();
}

void F_Otpremnica_Komision_Lista::Vidi() {
    if (tekuciId() > 0) F_Otpremnica_Det::Prikazi(true, 0, tekuciId(), this);
}

void F_Otpremnica_Komision_Lista::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(kNaslovKom, s("Dokument je proknji`en"));
    if (!pitajKom(kNaslovKom, s("Jeste li sigurni?"))) return;
    // Looked up after the confirmation. Such a note stays without a message, where the ordinary
    // register explains why.
    if (norvoTim()) {
        cls_.rsSlista = RecordSet();
        cls_.IzlistajStavke(id);
        if (cls_.rsSlista.IsOpen() && cls_.rsSlista.RecordCount() > 0) return;
    }
    if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(kNaslovKom, s("Neuspe{no brisanje"));
    // The row leaves the list without a full reload; the items are then loaded for the note that
    // has become current.
    UkloniRed();
    ucitajStavke();
}

// ---- Items

// From the issuing location at its selling price where it keeps them, else the article's;
// no price list, no discount.
otp::CenaStavkeOtpremnice F_Otpremnica_Komision_Lista::cenaNoveStavke(int, double prodCen,
                                                                      double robCena) {
    clsZLG lager;
    lager.PostaviSvojstva(vrednost(s("Zlg_ID")).toInt());
    // With a location price of 120 and an article price of 100, the item gets 120 if the location
    // keeps its own prices and 100 if not; the discount is 0 either way.
    return {lager.blnProdCen ? prodCen : robCena, 0};
}

// ---- Commands

void F_Otpremnica_Komision_Lista::Storniraj() {
    const int id = tekuciId();
    // Reversing applies to a posted note that is not itself a storno; otherwise the command ends
    // quietly.
    if (id <= 0 || !zastavica(id, dokument().proknjizenoRob) || zastavica(id, dokument().storno))
        return;
    if (cls_.ImaStorno(id))
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKom, s("Otpremnica je ve} stornirana!")));
    if (!pitajKom(s("Storniranje"), s("Jeste li sigurni da `elite stornirati dokument?"))) return;
    const int novi = otp::StornirajKomisionu(id);
    // A storno can appear between the check above and this write, so -1 gets the same message.
    // Other results below 1 end without one.
    if (novi == -1)
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKom, s("Otpremnica je ve} stornirana!")));
    if (novi < 1) return;
    Ucitaj();
    // The position is counted in the rows as displayed: with ids 5, 9 and 12 and novi 9, red
    // becomes 1. It stays -1 when the selection or a filter hides the copy, and then the last row
    // is taken.
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    int i = 0, red = -1;
    if (rs.IsOpen())
        for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext(), ++i)
            if (z.value(s("Zo_ID")).toInt() == novi) red = i;
    if (red >= 0)
        PostaviRed(red);
    else
        Zadnji();
    ucitajStavke();
}

void F_Otpremnica_Komision_Lista::StornoPrijemnica() {
    const int id = tekuciId();
    if (id <= 0) return;
    const int zup = cls_.IskopirajOtpremnicuUStornoPrijemnicu(id);
    if (zup <= 0) return void(modOpsti::PrikaziPoruku(2, 2, kNaslovKom, s("Kopiranje neuspe{no!")));
    // The receipt exists by now; answering No merely leaves it unopened.
    if (!pitajKom(kNaslovKom, s("Kopiranje je gotovo. @elite li otvoriti novu prijemnicu?")))
        return;
    // A register that is open is closed first, so it opens on the new receipt.
    if (QWidget* otvorena = modMetod::OtvorenaForma(s("F_Zak_Lista"))) otvorena->close();
    auto* w = qobject_cast<QWidget*>(modMetod::NapraviFormu(s("F_Zak_Lista")));
    if (!w) return modMetod::MeniNijeDefinisan();
    // Set before the form is shown, so that the id is already there when it opens.
    w->setProperty("lngZupId", zup);
    modMetod::Prikazi(w);
}

void F_Otpremnica_Komision_Lista::PravljenjeRacuna() {
    const int id = tekuciId();
    if (id <= 0) return;
    const int zir = racunIzOtpremnice::NapraviRacunZaKomisionara(id);
    if (zir < 1) return;
    if (pitajKom(s("Ra~un"), s("@elite li otvoriti novi ra~un?"))) {
        auto* w = qobject_cast<QWidget*>(modMetod::NapraviFormu(s("F_Ir_Lista")));
        // An else branch follows and not an early return: the invoice is already made, so the
        // header row below must be refreshed even if its register cannot be opened.
        if (!w) {
            modMetod::MeniNijeDefinisan();
        } else {
            w->setProperty("lngZirId", zir);
            modMetod::Prikazi(w);
        }
    }
    OsveziZaglavlje();
}

bool F_Otpremnica_Komision_Lista::smeRabat() {
    const int id = tekuciId();
    if (id <= 0) return false;
    if (zastavica(id, dokument().proknjizenoRob)) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKom, s("Otpremnica je proknji`ena!"));
        return false;
    }
    // The customer discount is read from the legal person, so a note without one is refused; a
    // null id reads as 0.
    if (vrednost(s("Pl_ID")).toInt() <= 0) {
        modOpsti::PrikaziPoruku(2, 2, kNaslovKom, s("Kupac nije pravno lice!"));
        return false;
    }
    // The question comes last, so the user is not asked to confirm something that would then be
    // refused.
    return pitajKom(kNaslovKom, s("Jeste li sigurni?"));
}

void F_Otpremnica_Komision_Lista::upisiRabat(double rabat) {
    const RecordSet linije = rsStavke().IsOpen() ? rsStavke().Clone() : RecordSet();
    if (linije.IsOpen())
        for (RecordSet l = linije.Clone(); !l.Eof(); l.MoveNext()) sacuvajLiniju(l, rabat);
    // Read after the lines are written, because the totals follow from them. An unopened set means
    // the note was not found, and its row is left as it is.
    const RecordSet red = ProcitajJedan(tekuciId());
    if (red.IsOpen()) OsveziRed(red);
    PrikaziStavke();
}

void F_Otpremnica_Komision_Lista::RabatKupca() {
    if (!smeRabat()) return;
    clsPravnaLica_BUS pl;
    double rabat = 0;
    // The discount starts at 0, which is also what applies if the legal person is not found.
    // Rounding to 11 decimals removes floating point residue: 12.499999999999998 becomes 12.5.
    if (pl.Vidi(vrednost(s("Pl_ID")).toInt()) && pl.rsJedno.IsOpen() && !pl.rsJedno.Eof())
        rabat = ZaokruziNaParno(DajBrojPolja(pl.rsJedno.value(s("Pl_Rabat"))), 11);
    if (dozvoljenRabat(rabat)) upisiRabat(rabat);
}

void F_Otpremnica_Komision_Lista::DodeljivanjeRabata() {
    if (!smeRabat()) return;
    izbori::Broj& b = izbori::broj();
    b.strLabela = s("Razlika:");
    // b refers to a shared record, so an earlier confirmation is cleared first; otherwise a
    // cancelled dialog could pass for a confirmed one.
    b.Izbor = false;
    izbori::Prikazi(b);
    if (!b.Izbor || !dozvoljenRabat(b.dblBroj)) return;
    upisiRabat(b.dblBroj);
}

// ---- Print

void F_Otpremnica_Komision_Lista::StampajOtpremnicu(bool) {
    if (tekuciId() <= 0) return;
    // The method's flag for a delivery order is ignored, as the consignment note has one print,
    // which also takes the consignment store's name.
    stampaOtp::StampaKomisionuOtpremnicu({.zoId = tekuciId(),
                                          .stavke = rsStavke().Clone(),
                                          .komision = DajTekstPolja(vrednost(s("Komision")))});
    ucitajStavke();
}

}  // namespace zorel

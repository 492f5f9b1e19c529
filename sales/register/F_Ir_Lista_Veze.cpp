// The register's linked documents and reports: the delivery notes of the invoice, the periodic
// invoicing of notes and of the monthly debtors, the copy into another firm, serial numbers,
// advances, the consignment note, the handover, the partner's and the article's cards and the
// buyer's details.
#include "core/Modalno.h"
#include "core/PromenaKomitenta.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "sales/izlazne/EkranFakturisanja.h"
#include "sales/izlazne/KomisionaIzRacuna.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/register/Izb_IR_Otp.h"
#include "sales/register/PredajnicaRacuna.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QTableView>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// A form of another folder, made by name; nullptr after "Meni nije definisan".
std::unique_ptr<QObject> formaIrListaVeze(const char* ime) {
    // Ownership passes to the caller, so a form shown modally is destroyed when the calling method
    // returns. On null the message has already been shown here and the caller only has to return.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
    if (!f) modMetod::MeniNijeDefinisan();
    return f;
}

// A window that stays open: shown, owned by the dispatcher or by itself.
void otvoriIrListaVeze(const char* ime, const std::function<void(QObject*)>& pripremi) {
    // pripremi runs before the window is shown, so the form has its properties by the time it
    // appears. It is called synchronously, which is why the callers' lambdas may capture this and
    // read the current row.
    QObject* f = modMetod::NapraviFormu(s(ime));
    if (!f) return modMetod::MeniNijeDefinisan();
    pripremi(f);
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

}  // namespace

// Opens the linking dialog for the current invoice. One already posted to stock is refused before
// the dialog is built.
void F_Ir_Lista::Otpremnice() {
    if (brojRedova() == 0) return;
    if (DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(
            2, 2, s("Otpremnice"),
            s("Ra~un je proknji`en i ne mo`e se povezivati s otpremnicama!")));
    // Taken once, before the dialog runs: the same id goes to the dialog and, after it closes, to
    // the refresh of the header.
    const int id = tekuciId();
    Izb_IR_Otp d(this);
    d.lngParId = int(DajBrojPolja(vrednost(s("Pl_Id"))));
    d.lngBrRac = int(DajBrojPolja(vrednost(s("Zir_Red_Br"))));
    d.lngZirId = id;
    Modalno::PrikaziModalno(&d);
    // The header's amounts follow the lines the transfer left.
    OsveziVrednostiZaglavlja(id);
    PrikaziStavke();
}

// Under another activity than "PEKAR" no invoicing starts here and the list is just reloaded.
void F_Ir_Lista::FakturisanjePoOtpremnicama() {
    if (sesija().strVrstaDelatnosti == QLatin1String("PEKAR"))
        fakturisanje::MesecnoFakturisanjeZaPekare();
    OsveziListu();
}

// Outside "BREM" the general monthly run starts at once; under "BREM" the user first picks rents
// or contracts and confirms. The list is reloaded on both paths, also after a refusal.
void F_Ir_Lista::FakturisanjeMesecnimDuznicima() {
    if (sesija().strVrstaDelatnosti != QLatin1String("BREM")) {
        fakturisanje::MesecnoFakturisanje();
    } else {
        izbori::Opcije& o = izbori::opcije();
        o.lngBrojOpcija = 2;
        // opcije() hands out a reference, not a fresh object, so captions left from another use
        // are cleared before the two needed here are set.
        for (int i = 0; i < 5; ++i) o.naziv(i).clear();
        o.strNaziv1 = s("Stanarine");
        o.strNaziv2 = s("Po ugovorima");
        // Zero matches neither branch below, so a run starts only if the dialog leaves 1 or 2
        // here.
        o.lngOpcija = 0;
        izbori::Prikazi(o);
        const auto nastaviti = [](const char* opcija) {
            return modOpsti::PrikaziPoruku(3, 3, s("Fakturisanje"),
                                           s("Odabrali ste opciju fakturisanja ") + s(opcija) +
                                               s(". @elite li nastaviti?")) == modOpsti::IzlazDa;
        };
        // With option 1 and the answer Yes the rents are invoiced. With option 1 and No the second
        // test is reached, fails on the option number, and nothing is invoiced.
        if (o.lngOpcija == 1 && nastaviti("stanarima"))
            fakturisanje::MesecnoFakturisanje_BREM_Stanarine();
        else if (o.lngOpcija == 2 && nastaviti("po ugovorima"))
            fakturisanje::MesecnoFakturisanje_BREM_Po_Ugovorima();
    }
    OsveziListu();
}

// Copies the current invoice into a chosen firm, then offers to change the firm and to open this
// same register there on the copy.
void F_Ir_Lista::KopiranjeZaDrugogKomitenta() {
    if (brojRedova() == 0) return;
    // The choice comes back in the form's Kom_Id property and must be read before the form is
    // destroyed at the end of the lambda. The result is 0 if the form cannot be made or the
    // property is not set.
    const int ciljnaFirma = [] {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Komitenti_Izbor")));
        if (!f) return 0;
        Modalno::PrikaziModalno(f.get());
        return f->property("Kom_Id").toInt();
    }();
    const int novi = clsZir().KopiranjeRacunaZaDrugogKomitenta(tekuciId(), ciljnaFirma);
    // An id below 1 counts as no copy: neither the success message nor the question about changing
    // the firm follows.
    if (novi < 1) return;
    modOpsti::PrikaziPoruku(1, 1, s("IR"), s("Kopiranje je izvr{eno!"));
    if (modOpsti::PrikaziPoruku(3, 3, s("IR"), s("@elite li promeniti komitenta?")) !=
        modOpsti::IzlazDa)
        return;
    // The change closes every form, this one too: nothing of it is read afterwards.
    const int komId = sesija().lngKomId;
    modOpsti::PromeniKomitenta();
    // An unchanged firm id means that no switch took place, so no new register is opened.
    if (sesija().lngKomId == komId) return;
    QObject* f = modMetod::NapraviFormu(opis().ime);
    if (!f) return modMetod::MeniNijeDefinisan();
    // Set before Show is invoked, so that the id of the copy is already in the form when Show
    // runs.
    f->setProperty("lngZirId", novi);
    QMetaObject::invokeMethod(f, "Show");
}

void F_Ir_Lista::SerijskiBrojevi() {
    if (brojRedova() == 0) return;
    RecordSet& st = rsStavke();
    if (!st.IsOpen() || st.RecordCount() == 0) return;
    const auto v = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    // The choice form is used when the session does not keep serial numbers, except under "FARM".
    // So "FARM" gets F_Serijski_Brojevi whatever the setting, and another activity gets it only
    // with blnSerijskiBrojevi on.
    const bool izbor =
        !sesija().blnSerijskiBrojevi && sesija().strVrstaDelatnosti != QLatin1String("FARM");
    auto f = formaIrListaVeze(izbor ? "F_Serijski_Brojevi_Izbor" : "F_Serijski_Brojevi");
    if (!f) return;
    f->setProperty("strDok", s("IR"));
    f->setProperty("lngIdent", int(DajBrojPolja(v("Sir_ID"))));
    f->setProperty("lngRobId", int(DajBrojPolja(v("Rob_ID"))));
    f->setProperty("strRoba", DajTekstPolja(v("Rob_NAZIV")));
    // The line's quantity is passed only to the choice form; the other form is opened without it.
    if (izbor) f->setProperty("dblKolicina", DajBrojPolja(v("Sir_Kolicina")));
    Modalno::PrikaziModalno(f.get());
}

void F_Ir_Lista::AvansniRacuni() {
    if (brojRedova() == 0) return;
    // Either condition is enough to go on: a nonzero Otp or an invoice posted to stock. The
    // refusal comes only when Otp is 0 and the invoice is not posted.
    if (DajBrojPolja(vrednost(s("Otp"))) == 0 && !DajLogickoPolja(vrednost(s("Zir_Proknjizeno"))))
        return void(modOpsti::PrikaziPoruku(
            2, 2, s("IR"), s("Pre povezivanja je potrebno ra~un proknji`iti u robno!")));
    const int id = tekuciId();
    // The revenues are calculated before the dialog opens, and they stay calculated even if the
    // form then cannot be made.
    zir_.IzracunajPrihode(id);
    auto f = formaIrListaVeze("Izb_IR_Avansi");
    if (!f) return;
    f->setProperty("lngBrRac", int(DajBrojPolja(vrednost(s("Zir_Red_Br")))));
    f->setProperty("lngZirId", id);
    f->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
    f->setProperty("lngFlId", int(DajBrojPolja(vrednost(s("Fl_Id")))));
    // The stored value in dinars, as the closing amounts are, whatever "Devize" shows.
    f->setProperty("dblZirVrednost", zir_.PostaviSvojstva(id)
                                         ? zir_.dblVrednost
                                         : DajBrojPolja(vrednost(s("Zir_Vrednost"))));
    Modalno::PrikaziModalno(f.get());
    // The header row is read again by the id taken at the start, then the lines, because the
    // dialog may have changed what is stored.
    OsveziTekuciRed(id);
    PrikaziStavke();
}

void F_Ir_Lista::PravljenjeOtpremnice() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    const std::optional<int> zoId = komisionaIzRacuna::NapraviKomisionuOtpremnicu(tekuciId());
    // An empty result and a zero id both end the method quietly; the offer to open the note is
    // made only for a real id.
    if (!zoId || *zoId == 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, s("Ra~un"), s("@elite li otvoriti novu Otpremnicu?")) !=
        modOpsti::IzlazDa)
        return;
    // The list is obtained through DajObjekat and kept as a plain pointer, so it is not destroyed
    // when this method ends.
    QObject* f = modMetod::DajObjekat(s("F_Otpremnica_Komision_Lista"));
    if (auto* w = qobject_cast<QWidget*>(f))
        modMetod::Prikazi(w);
    else
        modMetod::MeniNijeDefinisan();
}

// Gathers the current header row into one value, so that the handover is made from fixed data and
// not from the grid. F_Ir_Stampa_Lista builds its own handover from the same method.
PredajnicaRacuna::Racun F_Ir_Lista::racunPredajnice() {
    PredajnicaRacuna::Racun r;
    r.zirId = tekuciId();
    r.plId = int(DajBrojPolja(vrednost(s("Pl_Id"))));
    r.zlgId = int(DajBrojPolja(vrednost(s("Zlg_Id"))));
    r.zlgNaziv = DajTekstPolja(vrednost(s("Zlg_Naziv")));
    r.magNaziv = DajTekstPolja(vrednost(s("Mag_Naziv")));
    r.brDok = DajTekstPolja(vrednost(s("Zir_Br_Dok")));
    r.datum = DajDatumPolja(vrednost(s("Zir_Datum")));
    return r;
}

std::vector<int> F_Ir_Lista::stavkePredajnice() {
    // The lines in the grid's order.
    std::vector<int> stavke;
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    const int k = m->recordSet().indeksPolja(s("Sir_ID"));
    // k is negative when the lines have no Sir_ID field; the loop then never runs and the result
    // is empty. EditRole asks the model for the value itself and not for the text formatted for
    // display.
    for (int red = 0; k >= 0 && red < m->rowCount(); ++red)
        stavke.push_back(int(DajBrojPolja(m->data(m->index(red, k), Qt::EditRole))));
    return stavke;
}

void F_Ir_Lista::Predajnica() {
    if (brojRedova() == 0) return;
    PredajnicaRacuna::Napravi(racunPredajnice(), stavkePredajnice());
    PrikaziStavke();
}

// Needs a row with a buyer: a null Pl_Id would open the card for no partner. The card stays open
// beside the register, so the buyer's id and name are handed over once, at opening.
void F_Ir_Lista::KarticaPartnera() {
    if (brojRedova() == 0 || vrednost(s("Pl_Id")).isNull()) return;
    otvoriIrListaVeze("F_PL_Kartica", [this](QObject* f) {
        f->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
        f->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Kupac"))));
    });
}

// Stricter than KarticaPartnera: here a buyer id of 0 also stops the opening, not just a null one.
void F_Ir_Lista::IOSKupca() {
    if (brojRedova() == 0 || DajBrojPolja(vrednost(s("Pl_Id"))) == 0) return;
    otvoriIrListaVeze("F_PL_IOS", [this](QObject* f) {
        f->setProperty("lngPlId", int(DajBrojPolja(vrednost(s("Pl_Id")))));
        f->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Kupac"))));
    });
}

// Needs both a current invoice and at least one line, since the article comes from the line and
// the store, Zlg_Id, from the header.
void F_Ir_Lista::KarticaRobe() {
    RecordSet& st = rsStavke();
    if (tekuciRed() < 0 || !st.IsOpen() || st.RecordCount() == 0) return;
    const int robId = int(DajBrojPolja(StavkeRegistra::vrednost(gridStavki(), "Rob_ID")));
    otvoriIrListaVeze("F_Kartica", [this, robId](QObject* f) {
        f->setProperty("lngZlgId", int(DajBrojPolja(vrednost(s("Zlg_Id")))));
        f->setProperty("lngRobId", robId);
    });
}

// Unlike the partner's card, this form is modal and is destroyed on return. Nothing is refreshed
// afterwards.
void F_Ir_Lista::KupacDetaljno() {
    if (brojRedova() == 0 || vrednost(s("Pl_Id")).isNull()) return;
    auto f = formaIrListaVeze("F_PL_Det");
    if (!f) return;
    f->setProperty("EditMod", 0);
    f->setProperty("Pl_Id", int(DajBrojPolja(vrednost(s("Pl_Id")))));
    Modalno::PrikaziModalno(f.get());
}

}  // namespace zorel

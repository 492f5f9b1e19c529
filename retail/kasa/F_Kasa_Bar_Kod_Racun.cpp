// The cash-register screen's commands on its invoice: posting with instalments, unposting, the
// ways to another current invoice (the list, the ordinal, a pre-invoice), the advances, printing
// by the layout value, the stock and cash views and the import of a sale from the exchange file.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/ProveraUvoza.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "retail/kasa/F_Kasa_Bar_Kod.h"
#include "retail/kasa/UvozKase.h"
#include "retail/racuni/RateRacuna.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/register/KomandeMLP.h"
#include "retail/stampa/StampaMLP.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "stock/lokacije/clsZLG.h"

#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <cmath>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;

bool knjizaraRacunaKase() { return sesija().strVrstaDelatnosti == QLatin1String("KNJIZARA"); }

// The number dialog with its example label emptied; 0 when cancelled.
double brojRacunaKase(const QString& naslov, const QString& labela) {
    // The dialog object is shared, so whatever an earlier caller left in it is overwritten before
    // it is shown. Izbor goes back to false too: a dialog closed without a choice then gives 0.
    izbori::Broj& b = izbori::broj();
    b.Caption = naslov;
    b.strNaslov.clear();
    b.strLabela = labela;
    b.strPredlog.clear();
    b.dblBroj = 0;
    b.Izbor = false;
    izbori::Prikazi(b);
    return b.Izbor ? b.dblBroj : 0;
}

// A form the dispatcher gives by name, shown modally and released unless it was open before;
// false when it gives none.
bool prikaziFormuRacunaKase(const QString& ime,
                            const std::function<void(QObject*)>& pripremi = {}) {
    // Asked before NapraviFormu, because afterwards a form of that name may exist either way. The
    // answer decides who owns the form: one that was open stays alive after the modal run, a new
    // one is deleted here, so pripremi must not keep the pointer it gets.
    const bool otvorena = modMetod::OtvorenaForma(ime) != nullptr;
    QObject* f = modMetod::NapraviFormu(ime);
    if (!f) return false;
    if (pripremi) pripremi(f);
    Modalno::PrikaziModalno(f);
    if (!otvorena) delete f;
    return true;
}

}  // namespace

void F_Kasa_Bar_Kod::postaviRacun(int zimId) {
    // The two reload calls take no id, so the new one has to be in Zim_Id before they run.
    Zim_Id = zimId;
    PrikaziZaglavlje();
    NapuniStavke();
}

bool F_Kasa_Bar_Kod::ImaNula() {
    // Reads the lines by invoice id rather than from the grid. A quantity or price within 1e-9 of
    // zero counts as zero; an invoice with no lines gives false. DodajRobuNaRacun starts goods not
    // sold by the piece at quantity 0, so this stops a posting before the quantity is entered.
    clsStavkeMLPracuna st;
    st.NapuniListu(Zim_Id);
    for (RecordSet& l = st.rsLista; l.IsOpen() && !l.Eof(); l.MoveNext())
        if (std::fabs(DajBrojPolja(l.value(s("Sim_Kolicina")))) < 1e-9 ||
            std::fabs(DajBrojPolja(l.value(s("Sim_Prod_Cen")))) < 1e-9)
            return true;
    return false;
}

void F_Kasa_Bar_Kod::ProknjiziRacun() {
    if (Zim_Id < 1) return;
    if (ImaNula())
        return void(modOpsti::PrikaziGresku(s("Ra~un"), s("Imate neke nule na ra~unu!!!")));
    clsZaglavljeMLPracuna z;
    if (!z.PostaviSvojstva(Zim_Id)) return;
    if (z.blnProknjizeno)
        return void(modOpsti::PrikaziGresku(s("Ra~un"), s("Ra~un je ve} proknji`en")));
    // The invoice is stored with today's date at midnight and the present time before it is
    // posted. NapraviRate reads that date back and counts the due dates from it, so this step must
    // come first.
    z.datDatum = QDateTime(Sat::danas(), QTime(0, 0));
    z.datVreme = Sat::sada();
    z.Izmeni(Zim_Id);
    // Copies are handed over, so Zim_Id stays as it is whatever the call does with its arguments.
    int zimId = Zim_Id;
    bool transakcija = true, promeniDatum = false;
    // The instalments follow a posting that succeeded only: a retry adds no second plan.
    if (z.Proknjizi(zimId, transakcija, promeniDatum) && z.lngFlId > 0) NapraviRate();
}

void F_Kasa_Bar_Kod::NapraviRate() {
    // A cancelled dialog gives 0 and so ends without a plan. A fraction is rounded with halves to
    // even: 2.5 makes 2 instalments, 0.5 makes none.
    const int n = int(ZaokruziNaParno(brojRacunaKase(s("Kasa"), s("Broj rata: ")), 0));
    if (n <= 0) return;
    clsZaglavljeMLPracuna z;
    if (!z.PostaviSvojstva(Zim_Id)) return;
    // With a total of 100 and n = 3, rata is 33.3333 and the last instalment is 100 - 66.6666 =
    // 33.3334.
    const double rata = ZaokruziNaParno(z.dblVrednost / n, 4);
    // The first instalment falls due a month after the invoice date, so an invoice of the 5th
    // gives due dates on the 5th of the following months.
    QDate dospece = z.datDatum.date().addMonths(1);
    for (int k = 1; k <= n; ++k) {
        // The last one takes the remainder, so the plan sums to the total.
        const double iznos = k < n ? rata : ZaokruziNaParno(z.dblVrednost - rata * (n - 1), 4);
        RateRacuna::Dodaj(Zim_Id, k, QDateTime(dospece, QTime(0, 0)), iznos);
        dospece = dospece.addMonths(1);
    }
}

void F_Kasa_Bar_Kod::RasknjiziRacun() {
    if (Zim_Id < 1) return;
    clsZaglavljeMLPracuna& z = *z_;
    if (!z.PostaviSvojstva(Zim_Id)) return;
    if (!z.blnProknjizeno)
        return void(modOpsti::PrikaziPoruku(2, 2, s("Maloprodajni"), s("Ra~un nije proknji`en")));
    int zimId = Zim_Id;
    // The shared header z_ was loaded before the unposting, so after a success it is read again to
    // carry the stored state.
    if (z.Rasknjizi(zimId)) z.PostaviSvojstva(Zim_Id);
}

void F_Kasa_Bar_Kod::IzborAktivnih() {
    const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_MLP_IR_Izbor"));
    // The chooser hands its result back as a property of the form. No form, or a form without that
    // property, gives 0, and the current invoice stays.
    const int zimId = f ? f->property("Zim_Id").toInt() : 0;
    if (zimId > 0) postaviRacun(zimId);
}

void F_Kasa_Bar_Kod::OtvoriStariRacun() {
    const int n = int(ZaokruziNaParno(brojRacunaKase(s("Izbor racuna"), s("Broj ra~una")), 0));
    if (n <= 0) return;
    // The ordinal is looked up together with the current year. A result of 0 or less leaves the
    // current invoice in place without a message.
    const int zimId = DBAccess().RunSPReturnInt(
        s("s_Zim_Rac_Po_Rednom_Broju"),
        {parametri::ceo("@RedBr", n), parametri::ceo("@Godina", Sat::danas().year())});
    if (zimId > 0) postaviRacun(zimId);
}

void F_Kasa_Bar_Kod::PrebacivanjePredracuna() {
    const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_Zipr_Izbor"), {{"lngPlId", 0}});
    const int ziprId = f ? f->property("Zipr_Id").toInt() : 0;
    if (ziprId <= 0) return;
    // A new invoice is started only once a pre-invoice is chosen, so a cancelled choice leaves no
    // empty one behind. The second test covers NoviRacun ending without an invoice.
    if (Zim_Id < 1) NoviRacun();
    if (Zim_Id < 1) return;
    clsIzlazniPredracun().PopuniMaloprodajniRacun(ziprId, Zim_Id);
    // The id is the same, but the lines were added behind the screen, so the header and the grid
    // are loaded again.
    postaviRacun(Zim_Id);
}

void F_Kasa_Bar_Kod::AvansniRacuni() {
    if (Zim_Id < 1) return;
    clsZaglavljeMLPracuna z;
    if (!z.PostaviSvojstva(Zim_Id)) return;
    // The lambda runs before the form is shown and before this method returns, so it can take z by
    // reference. False means that the dispatcher gave no form, and the user is told.
    if (!prikaziFormuRacunaKase(s("Izb_IR_Avansi"), [&](QObject* f) {
            f->setProperty("lngBrRac", z.lngRedBr);
            f->setProperty("lngZirId", 0);
            f->setProperty("lngZimId", Zim_Id);
            f->setProperty("lngPlId", z.lngPlId);
            f->setProperty("lngFlId", z.lngFlId);
            f->setProperty("dblZirVrednost", z.dblVrednost);
        }))
        modMetod::MeniNijeDefinisan();
}

void F_Kasa_Bar_Kod::StampajRacunPoIzgledu() {
    if (!rsStavke.IsOpen() || rsStavke.RecordCount() == 0) return;
    const bool komision = MlpKomande::ImaKomisionuStavku(rsStavke);
    // Puts the cursor on the first line, wherever the check above left it.
    rsStavke.MoveFirst();
    const QString tip = sesija().strTipIR;
    // The osveziStavke callback holds this, so it may be called only while the screen lives.
    stampaMLP::Stampaj(
        stampaMLP::IzborRacuna(tip, komision, sesija().strVrstaDelatnosti, stampaMLP::Ekran::Kasa),
        {.zimId = Zim_Id, .ekran = stampaMLP::Ekran::Kasa, .tipIR = tip, .osveziStavke = [this] {
             raise();
             NapuniStavke();
         }});
}

// ---- Views

void F_Kasa_Bar_Kod::StanjeZaliha() {
    // No form answers the bookshop's name yet: then nothing opens.
    if (knjizaraRacunaKase())
        prikaziFormuRacunaKase(s("Pre_Stanje_Zaliha_Knjiga"));
    else
        modMetod::OtvoriFormu(s("F_SLG"), true);
}

void F_Kasa_Bar_Kod::StanjeKase() { modMetod::OtvoriFormu(s("F_Kasa_Stanje"), true); }

void F_Kasa_Bar_Kod::DnevniPrometMaloprodaje() {
    modMetod::OtvoriFormu(s("Pre_Dnevni_Promet_Maloprodaje"), true);
}

void F_Kasa_Bar_Kod::KarticaRobe() {
    if (Zim_Id < 1 || tekuciRed() < 0) return;
    const int robId = int(DajBrojPolja(polje("Rob_ID")));
    int zlgId = int(DajBrojPolja(polje("Zlg_ID")));
    // A service line is stored with location 0, so for it the user picks the location; a cancelled
    // choice ends here.
    if (zlgId <= 0) {
        const std::unique_ptr<QObject> izbor = modMetod::PrikaziIzbor(s("F_Zlg_Izbor"));
        zlgId = izbor ? izbor->property("Zlg_Id").toInt() : 0;
        if (zlgId <= 0) return;
    }
    const QString ime = s("F_Kartica");
    // An open card is destroyed first, so prikaziFormuRacunaKase finds none open and releases the
    // new one after use. close() may already destroy the widget; the QPointer is then null, and
    // deleting null does nothing.
    if (QPointer<QWidget> otvorena = modMetod::OtvorenaForma(ime)) {
        otvorena->close();
        delete otvorena.data();
    }
    if (!prikaziFormuRacunaKase(ime, [&](QObject* f) {
            f->setProperty("blnProdCena", true);
            f->setProperty("lngRobId", robId);
            f->setProperty("lngZlgId", zlgId);
            f->setProperty("lngGodina", Sat::danas().year());
            f->setProperty("blnZaMagacionera", false);
        }))
        modMetod::MeniNijeDefinisan();
}

void F_Kasa_Bar_Kod::RobaMaticniPodaci() {
    if (Zim_Id < 1 || tekuciRed() < 0) return;
    const int robId = int(DajBrojPolja(polje("Rob_ID")));
    const auto pripremi = [robId](QObject* f) {
        f->setProperty("EditMod", 0);
        f->setProperty("Rob_Id", robId);
    };
    // The bookshop's dialog by name: nothing opens when the dispatcher gives none.
    if (knjizaraRacunaKase())
        prikaziFormuRacunaKase(s("F_Knjige_Det"), pripremi);
    else if (!prikaziFormuRacunaKase(s("F_Rob_Det"), pripremi))
        modMetod::MeniNijeDefinisan();
}

// ---- The import

void F_Kasa_Bar_Kod::UvozIzAccessa() {
    const QString naslov = s("Kasa - Merasa");
    const QString fajl = sesija().strKasaUvozAccess;
    // The whole file is read and checked before anything is written: a refused row leaves the
    // invoice and the file as they were.
    kasa::UvozKase uvoz;
    // An error raised by the import check is shown as a message and ends the import. Another
    // Greska goes on to the caller.
    try {
        uvoz = kasa::ProcitajUvozKase(fajl);
    } catch (const Greska& e) {
        if (e.izvor() != ProveraUvoza::kIzvor) throw;
        return void(modOpsti::PrikaziGresku(naslov, e.opis()));
    }
    if (Zim_Id < 1) NoviRacun();
    if (Zim_Id < 1) return;
    // plId stays 0 when the file names no firm, and zlgId stays 0 when no location is found.
    // NadjiRobu then searches without a location, and DodajRobuNaRacun calls the location chooser
    // for goods.
    const int plId = uvoz.imaFirmu ? clsPravnaLica_BUS().DajIDPoPIBu(uvoz.pib, false) : 0;
    int zlgId = 0;
    // Without a firm no location is looked for (an id of 0 would match the unset ones).
    if (plId > 0) {
        clsZLG zlg;
        UslovZLG uslov;
        uslov.delovi.push_back({UslovZLG::Kolona::PlId, UslovZLG::Op::Jednako, plId});
        if (zlg.NapuniListu(uslov) && zlg.rsLista.IsOpen() && !zlg.rsLista.Eof())
            zlgId = int(DajBrojPolja(zlg.rsLista.value(s("Zlg_Id"))));
    }
    for (const kasa::RedUvozaKase& red : uvoz.redovi) {
        if (red.barKod.isEmpty()) continue;
        bool dodat = false;
        // NadjiRobu shows its own general message when it finds nothing; the one below adds which
        // bar code it was. The row's price counts only where the article's retail position has no
        // price.
        const int robId = NadjiRobu({}, {}, red.barKod, zlgId);
        if (robId <= 0) {
            modOpsti::PrikaziPoruku(2, 2, naslov, s("Bar-kod: ") + red.barKod + s(" nepostoji. "));
        } else if (DodajRobuNaRacun(robId, zlgId, red.cena)) {
            dodat = true;
            PrikaziZaglavlje();
        } else {
            modOpsti::PrikaziPoruku(2, 2, naslov,
                                    s("Neuspe{no ubacivanje robe. Bar-kod: ") + red.barKod);
        }
        if (dodat) {
            // Works on the current row, so it depends on the add leaving the line it touched
            // current.
            const int simId = int(DajBrojPolja(polje("Sim_ID")));
            clsStavkeMLPracuna& st = *st_;
            if (simId > 0 && st.PostaviSvojstva(simId)) {
                // A new line starts with quantity 1 or 0 and no discount, so the row's values are
                // written over these. The line is then read back, because the change works out its
                // price and value, and the grid gets the stored figures.
                st.dblKolicina = red.kolicina;
                st.dblPopust = red.popust;
                st.Izmeni(simId);
                if (st.PostaviSvojstva(simId))
                    upisiURed({{"Sim_Kolicina", st.dblKolicina},
                               {"Sim_Popust", st.dblPopust},
                               {"Sim_Prod_Cen", st.dblProdCen},
                               {"Sim_Vrednost", st.dblVrednost}});
            }
            PrikaziZaglavlje();
        } else if (model_->rowCount() == 0) {
            // Nothing on the invoice yet: the rows stay for the next attempt.
            return;
        }
    }
    // Reached after the last row, so the early return above keeps the file. Emptying it keeps the
    // same sale from being imported again.
    kasa::IsprazniUvozKase(fajl);
    for (QLineEdit* t : txtFilter) t->clear();
    fokusUKutiju(0);
}

}  // namespace zorel

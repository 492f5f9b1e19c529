/*
 * Shows the stock list on screen and starts the printing, export, checking and repair work that
 * goes with it. The selection in sel drives everything: Selekcija() or the caller fills it,
 * UcitajListu() turns it into a query and loads slg_, and primeniListu() puts a sorted clone into
 * lista_, from which Lista() serves the grid. The columns are worked out afresh by kolone() from
 * sel, donos_, bytPrikaz and the code flags, so those must be set before the list is applied.
 * Prints, exports and corrections take the rows from the grid, not from the database. The repair
 * tools are mostly limited to service mode, and the session's blnOdustao carries a cancelled
 * selection back to Show().
 */
#include "stock/lager/F_SLG.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "stock/ispravke/clsIspravka.h"
#include "stock/kartica/clsKartica.h"
#include "stock/lager/F_Slg_Sel.h"
#include "stock/lager/rptLager.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "ui/Aplikacija.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modForm.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovLagerSLG = QStringLiteral("Roba na lageru");
const QString kLager = QStringLiteral("Lager");
// The same fields are summed by the register's own options and by Sume(), so both follow a change
// here.
const char* const kSume =
    "Slg_Kol_Ul,Slg_Kol_Izl,Slg_Nab_Vred_Ul,Slg_Nab_Vred_Izl,NabVred,Slg_Prod_Vred_Ul,"
    "Slg_Prod_Vred_Izl,ProdVred,Stanje";

// One grid column. An empty format marks a text column with default alignment; a column with a
// format is aligned right.
struct KolonaLagerSLG {
    const char* polje;
    const char* naslov;
    int sirina;
    const char* format;
};
// The position of a row matters: VidljiveKolone() returns its flags by the same index, and
// kolone() addresses columns 1, 2 and 8 to 20 by number. Adding or moving a row means adjusting
// those too. The size is fixed by kBrojKolona, so too few rows would leave null pointers at the
// end.
const KolonaLagerSLG kKoloneLagerSLG[PregledLagera::kBrojKolona] = {
    {"ROB_SIFRA", "[ifra", 900, ""},
    {"ROB_STARA_SIFRA", "Stara {ifra", 900, ""},
    {"ROB_SIFRA_DOB", "[ifra dob.", 900, ""},
    {"ROB_NAZIV", "Naziv", 2800, ""},
    {"Grp_Naziv", "Grupa", 1200, ""},
    {"Zlg_Naziv", "Lager", 1200, ""},
    {"Rob_Jm", "Jm", 450, ""},
    {"Donos", "Donos", 950, "##,##0.000"},
    {"Slg_Kol_Ul", "Koli~ina ulaza", 950, "##,##0.00"},
    {"Slg_Kol_Izl", "Koli~ina izlaza", 950, "##,##0.00"},
    {"Stanje", "Stanje", 950, "##,##0.000"},
    {"Slg_Pros_Cen", "Prose~na nabavna  cena", 1000, "##,##0.0000"},
    {"Donos_Nab_Vred", "Donos nab. vred.", 1100, "##,##0.000"},
    {"Slg_Nab_Vred_Ul", "Nabavna vrednost  ulaza", 1100, "##,##0.00"},
    {"Slg_Nab_Vred_Izl", "Nabavna vrednost izlaza ", 1100, "##,##0.00"},
    {"NabVred", "Nabavna vrednost", 1100, "##,##0.00"},
    {"Slg_Prod_Cen", "Prodajna  cena", 1000, "##,##0.00"},
    {"Slg_Prod_Vred_Ul", "Prodajna vrednost ulaza ", 1100, "##,##0.00"},
    {"Slg_Prod_Vred_Izl", "Prodajna vrednost izlaza", 1100, "##,##0.00"},
    {"ProdVred", "Prodajna  vrednost", 1100, "##,##0.00"},
    {"Poruceno", "Poru~eno", 950, "##,##0.000"},
    {"Raspolozivo", "Raspol- o`ivo", 950, "##,##0.000"},
};

// An invalid date gives an empty text, so an open period prints without a date.
QString datumLagerSLG(const QDateTime& d) {
    return d.isValid() ? d.toString(s("dd.MM.yyyy")) : QString();
}

}  // namespace

// The order of the filters is relied on later: Show() replaces entries 1 and 2, and primeniListu()
// clears six boxes. Nothing is loaded here; the first Show() does that.
F_SLG::F_SLG(QWidget* parent)
    : Registar({.ime = s("F_SLG"),
                .naslov = kNaslovLagerSLG,
                .filteri = {s("Rob_Sifra"), s("Rob_Stara_Sifra"), s("Rob_Sifra_Dob"),
                            s("Rob_Naziv"), s("Grp_Naziv"), s("Zlg_Naziv")},
                .sume = QLatin1String(kSume),
                .naslovExcela = modFont::ZaPrikaz(kLager),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Kartica")},
                .izborKolona = true},
               parent) {
    sel = PregledLagera::Podrazumevana(Sat::danas());
    panel2_ = findChild<QLabel*>(s("Panel2"));
    // The action is looked up by its object name, which is the name given in the button list
    // above. If it isn't found, the button simply stays unconnected.
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); }); });
    if (QAction* a = findChild<QAction*>(s("Kartica")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Kartica"), [this] { Kartica(); }); });
    napraviMenije();
}

F_SLG::~F_SLG() = default;

// Builds the menus on actions and a toolbar that already exist, so it has to run after the base
// constructor has made them. The numbers in the lambdas are the codes that Stampa(), Prikaz() and
// Kontrola() branch on.
void F_SLG::napraviMenije() {
    // The drop-down of "Stampa".
    if (QAction* st = findChild<QAction*>(s("Stampa"))) {
        auto* m = new QMenu(this);
        stavkaMenija(m, "tlbLista", "1. Lista", [this] { Stampa(1); });
        stavkaMenija(m, "tlbStandardnaStampa", "2. Standardan lager", [this] { Stampa(2); });
        stavkaMenija(m, "tlbSkracenaStampa", "3. Skraceni lager", [this] { Stampa(3); });
        stavkaMenija(m, "tlbUlaz", "4. Ulaz", [this] { Stampa(4); });
        stavkaMenija(m, "tlbIzlaz", "5. Izlaz", [this] { Stampa(5); });
        st->setMenu(m);
        // With this mode the button keeps its own click, while the arrow beside it opens the menu.
        // Stampaj() and item 2 of the menu lead to the same print.
        if (auto* b = qobject_cast<QToolButton*>(
                findChild<QToolBar*>(s("Toolbar1"))->widgetForAction(st)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QMenu* prikaz = meniNaTraci("Prikaz", "Prikaz", PravoKomande::Vidi);
    stavkaMenija(prikaz, "tlbStandardanPrikaz", "1. Standardan prikaz", [this] { Prikaz(1); });
    stavkaMenija(prikaz, "tlbSkraceniPrikaz", "2. Skraceni prikaz", [this] { Prikaz(2); });

    QMenu* roba = meniNaTraci("mnuRoba", "Roba..");
    stavkaMenija(roba, "mnuDodaj", "Dodaj");
    stavkaMenija(roba, "mnuIzmeni", "Izmena ");
    stavkaMenija(roba, "mnuBrisi", "Brisanje");
    stavkaMenija(
        roba, "mnuStampa", "Stampa", [this] { Stampa(2); }, PravoKomande::Stampa);
    QMenu* izvoz = roba->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(
        roba, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    // Kept so that Show() can hide or show the whole menu according to service mode.
    mnuAlati_ = findChild<QAction*>(s("mnuAlati"));
    // The first argument picks selling prices over the ordinary rebuild, the second picks all rows
    // over the current one; the four items cover the four combinations.
    stavkaMenija(alati, "mnuRekonstrukcija", "Rekonstrukcija kartice",
                 [this] { Rekonstrukcija(false, false); });
    stavkaMenija(alati, "mnuRekonstrukcijaSvih", "Rekonstrukcija svih kartica",
                 [this] { Rekonstrukcija(false, true); });
    stavkaMenija(alati, "mnuRekonstrukcijaProd", "Rekonstrukcija prodajnih cena",
                 [this] { Rekonstrukcija(true, false); });
    stavkaMenija(alati, "mnuRekonstrukcijaSvihProd", "Rekonstrukcija SVIH prodajnih cena",
                 [this] { Rekonstrukcija(true, true); });
    stavkaMenija(alati, "mnuBrisanje", "Brisanje svih stavki bez prometa",
                 [this] { BrisanjeBezPrometa(); });
    stavkaMenija(alati, "mnuSumiranje", "Sumiranje", [this] { Sumiranje(); });
    QMenu* kontrola = alati->addMenu(s("..Kontrola.."));
    kontrola->menuAction()->setObjectName(s("mnuKontrola"));
    // The codes don't follow the order of the menu: 0 is quantities, 1 purchase values, 2 selling
    // values, 3 selling prices and 4 average prices.
    stavkaMenija(kontrola, "mnuKontrolaKolicina", "Kontrola kolicina", [this] { Kontrola(0); });
    stavkaMenija(kontrola, "mnuKontrolaNabVred", "Kontrola nabavnih vrednosti",
                 [this] { Kontrola(1); });
    stavkaMenija(kontrola, "mnuKontrolaProsCen", "Kontrola prosecnih cena",
                 [this] { Kontrola(4); });
    stavkaMenija(kontrola, "mnuIspravkaProsCen", "Pravljenje ispravke za prosecne cene",
                 [this] { PravljenjeIspravke(false); });
    stavkaMenija(kontrola, "mnuKontrolaProdVred", "Kontrola prodajnih vrednosti",
                 [this] { Kontrola(2); });
    stavkaMenija(kontrola, "mnuKontrolaProdCen", "Kontrola prodajnih cena",
                 [this] { Kontrola(3); });
    stavkaMenija(kontrola, "mnuIspravkaProdCen", "Pravljenje ispravke za prodajne cene",
                 [this] { PravljenjeIspravke(true); });

    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarticaRobe", "Kartica robe", [this] { KarticaRobe(); });
    stavkaMenija(izv, "mnuSerijskiBrojevi", "Serijski brojevi", [this] { SerijskiBrojevi(); });
    stavkaMenija(izv, "mnuStruktura", "Struktura prometa po dokumentima",
                 [this] { StrukturaPrometa(); });
    QMenu* postavka = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
    stavkaMenija(postavka, "mnuAktivneKolone", "Podesi aktivne kolone",
                 [this] { AktivneKolone(); });
    izlazNaTraci();
}

// Works the columns out from the current state on each call and stores nothing, so after a change
// of view or selection postaviKolone(kolone()) is enough to bring the grid into line.
modRs::KoloneGrida F_SLG::kolone() const {
    PregledLagera::Prikaz p{.blnZaMagacionera = blnZaMagacionera,
                            .lngZlgId = sel.lngZlgId,
                            .blnZbirno = sel.blnZbirno,
                            .blnProdCena = sel.blnProdCena,
                            .blnVeleprodaja = sel.blnVeleprodaja,
                            .blnPorudzbe = sel.blnPorudzbe,
                            .donos = donos_,
                            .bytPrikaz = bytPrikaz};
    const auto vidljive = PregledLagera::VidljiveKolone(p);
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    modRs::KoloneGrida k;
    for (int i = 0; i < PregledLagera::kBrojKolona; ++i) {
        const KolonaLagerSLG& c = kKoloneLagerSLG[i];
        QString format = QLatin1String(c.format);
        // For this kind of business columns 8 to 20, from Slg_Kol_Ul to Poruceno, get four
        // decimals. Donos at 7 and Raspolozivo at 21 lie outside the range and keep three.
        if (brem && i >= 8 && i <= 20) format = s("##,##0.0000");
        k.push_back({QLatin1String(c.polje), QLatin1String(c.naslov), c.sirina, vidljive[size_t(i)],
                     format.isEmpty() ? modRs::Poravnanje::Opste : modRs::Poravnanje::Desno,
                     format});
    }
    // The code columns follow what the firm's articles carry.
    if (!imaSifreDob_) k[2].polje = s("Rob_Bar_Kod"), k[2].naslov = s("Bar-kod");
    // The bar code takes the place of one unused code column at most. Without supplier codes it
    // goes into column 2; with supplier codes but no old codes it goes into column 1. Show() makes
    // the same choice for the filters, so the two must be changed together.
    if (!imaStareSifre_ && imaSifreDob_) k[1].polje = s("Rob_Bar_Kod"), k[1].naslov = s("Bar-kod");
    return k;
}

// The first call prepares the code columns and loads the list; later calls skip that and just show
// the window. The preparation has to come before loading, because loading calls kolone(), which
// reads both code flags.
void F_SLG::Show() {
    if (!isVisible() && !inicijalizovan_) {
        inicijalizovan_ = true;
        clsRoba roba;
        imaSifreDob_ = roba.ImaSifreDobavljaca();
        imaStareSifre_ = roba.ImaStareSifre();
        QStringList f = opis().filteri;
        f[2] = imaSifreDob_ ? s("Rob_Sifra_Dob") : s("Rob_Bar_Kod");
        if (imaStareSifre_)
            f[1] = s("Rob_Stara_Sifra");
        else if (imaSifreDob_)
            f[1] = s("Rob_Bar_Kod");
        postaviFiltere(f);
        // The flag is shared by the whole session, so it's cleared first; what is read after
        // Selekcija() then comes from this dialog and not from an earlier one.
        sesija().blnOdustao = false;
        // A caller that has put an article into sel beforehand gets its list at once, without the
        // dialog.
        if (sel.lngRobId <= 0) {
            Selekcija();
            // Returning here keeps Registar::Show() from running, so a cancelled first selection
            // never brings up an empty window.
            if (sesija().blnOdustao) {
                close();
                return;
            }
        } else {
            UcitajListu();
        }
    }
    if (mnuAlati_) mnuAlati_->setVisible(sesija().blnServisniRezim);
    Registar::Show();
    setWindowTitle(kNaslovLagerSLG);
}

// The dialog works on its own copy of sel. Cancelling leaves the present selection and list
// untouched and only raises blnOdustao, which Show() checks on the first opening.
void F_SLG::Selekcija() {
    F_Slg_Sel dlg(this);
    dlg.sel = sel;
    Modalno::PrikaziModalno(&dlg);
    if (!dlg.blnSelektovati) {
        sesija().blnOdustao = true;
        return;
    }
    sel = dlg.sel;
    // A selection made by hand drops the single article a caller may have set, otherwise the new
    // list would still be tied to it.
    sel.lngRobId = 0;
    sel.strRoba.clear();
    // Planned prices switch to the shortened view. It must happen before UcitajListu(), which sets
    // the columns; the standard view returns when the user picks Prikaz(1).
    if (sel.blnPlanskaCena) bytPrikaz = 2;
    UcitajListu();
}

void F_SLG::UcitajListu() {
    clsZLG zlg;
    // The name is filled only for a real location that can be read; otherwise it's emptied, so the
    // name of the previous selection can't linger in the panel or on prints.
    sel.strZlg = sel.lngZlgId > 0 && zlg.PostaviSvojstva(sel.lngZlgId) ? zlg.strNaziv : QString();
    donos_ = PregledLagera::SaDonosom(sel);
    const PregledLagera::Upit u =
        PregledLagera::NapraviUpit(sel, blnZaMagacionera, sesija().blnServisniRezim, Sat::danas());
    // A failed load is reported and the code goes on; primeniListu() copes with a recordset that
    // isn't open by leaving the list empty.
    try {
        PregledLagera::Ucitaj(slg_, u, sel);
    } catch (const std::exception& e) {
        modOpsti::PrikaziGresku(s("Stavke lagera "), QString::fromUtf8(e.what()));
    }
    primeniListu(slg_.rsLista);
}

// Shared by the ordinary load and by Kontrola(), so the result of a check appears in the same
// grid. The sort is set on the clone held in lista_.
void F_SLG::primeniListu(const RecordSet& rs) {
    lista_ = rs.IsOpen() ? rs.Clone() : RecordSet();
    if (lista_.IsOpen()) lista_.setSort(s("Rob_Sifra"));
    postaviKolone(kolone());
    // The six boxes match the six filters of the constructor. They are cleared because a text
    // typed for the previous list would otherwise stand over the new one.
    for (int i = 0; i < 6; ++i)
        if (QLineEdit* t = txtFilter(i)) t->clear();
    // On the first opening the window isn't visible yet, so the grid isn't filled from here;
    // sel.strZlg must already be set for the panel text below.
    if (isVisible()) Ucitaj();
    if (panel2_) panel2_->setText(s("LAGER: ") + sel.strZlg);
}

RecordSet F_SLG::Lista() { return lista_.IsOpen() ? lista_.Clone() : RecordSet(); }

// Changes only which columns are seen. The rows come from lista_ again, with no new query.
void F_SLG::Prikaz(int prikaz) {
    bytPrikaz = prikaz;
    postaviKolone(kolone());
    Ucitaj();
}

void F_SLG::AktivneKolone() {
    modForm::PrikaziAktivneKolone(opis().ime, grid());
    UcitajListu();
}

void F_SLG::Vidi() {
    if (brojRedova() == 0) return;
    // The form is made by name and may be missing, hence the null check. It's filled through Qt
    // properties: setProperty() with a name the form doesn't declare raises no error and just adds
    // a dynamic property, so these names must match the form exactly.
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Rob_Det")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("EditMod", 0);
    f->setProperty("Rob_Id", vrednost(s("Rob_Id")).toInt());
    Modalno::PrikaziModalno(f.get());
}

// Opens the card beside the list without waiting for it. A card already open is closed and deleted
// first, since close() alone may only hide a window.
void F_SLG::Kartica() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    if (QWidget* stara = modMetod::OtvorenaForma(s("F_Kartica"))) {
        stara->close();
        stara->deleteLater();
    }
    int zlg = vrednost(s("Zlg_Id")).toInt();
    if (zlg == 0) {
        // A row summed over the locations: the card needs one.
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s("F_Zlg_Izbor")));
        auto* izbor = qobject_cast<F_Zlg_Izbor*>(o.get());
        if (!izbor) return modMetod::MeniNijeDefinisan();
        Modalno::PrikaziModalno(izbor);
        // Anything below 1 means no location was picked, and no card is opened.
        if (izbor->Zlg_Id < 1) return;
        zlg = izbor->Zlg_Id;
    }
    QObject* k = modMetod::NapraviFormu(s("F_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("blnProdCena", sel.blnProdCena);
    k->setProperty("lngRobId", vrednost(s("Rob_Id")).toInt());
    k->setProperty("lngZlgId", zlg);
    // The card's year is that of the start of the period, so a period from 1 January 2024 gives
    // 2024; without a valid start it's 0.
    k->setProperty("lngGodina", sel.dtOd.isValid() ? sel.dtOd.date().year() : 0);
    k->setProperty("blnZaMagacionera", blnZaMagacionera);
    if (auto* w = qobject_cast<QWidget*>(k)) modMetod::Prikazi(w);
}

void F_SLG::KarticaRobe() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // Noted before NapraviFormu() is called, as afterwards a new card could be mistaken for an
    // older one. The card is deleted at the end only if none was open before. Unlike Kartica(),
    // this one is modal and passes the row's location as it is, even 0.
    const bool otvorena = modMetod::OtvorenaForma(s("F_Kartica")) != nullptr;
    QObject* k = modMetod::NapraviFormu(s("F_Kartica"));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngRobId", vrednost(s("Rob_Id")).toInt());
    k->setProperty("lngZlgId", vrednost(s("Zlg_Id")).toInt());
    Modalno::PrikaziModalno(k);
    if (!otvorena) k->deleteLater();
}

void F_SLG::SerijskiBrojevi() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    OtvoriSerijskeBrojeve(vrednost(s("Rob_Id")).toInt(), vrednost(s("Rob_NAZIV")).toString());
}

// Takes the article from its arguments and reads neither the current row nor the selection, so the
// caller checks that there is a row.
void F_SLG::OtvoriSerijskeBrojeve(int robId, const QString& roba) {
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Serijski_Brojevi")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("strDok", QString());
    f->setProperty("lngIdent", 0);
    f->setProperty("lngRobId", robId);
    f->setProperty("strRoba", roba);
    Modalno::PrikaziModalno(f.get());
}

void F_SLG::StrukturaPrometa() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // An empty result shows nothing.
    if (const auto zbir = slg_.IzlistajPoDokumentima(
            vrednost(s("Zlg_Id")).toInt(), vrednost(s("Rob_Id")).toInt(), sel.dtOd, sel.dtDo))
        Pre_Sume::Prikazi(*zbir, false, RecordSet());
}

// Numbers the labels in the order they are added: with a goods type the period is number 3,
// without one it's number 2.
RecordSet F_SLG::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto red = [&](const QString& labela, const QString& tekst) {
        l.AddNew();
        l.setValue(s("Rbr"), ++rbr);
        l.setValue(s("Labela"), labela);
        l.setValue(s("Tekst"), tekst);
        l.Update();
    };
    red(s("Lager:"), sel.strZlg);
    if (!sel.strTr.isEmpty()) red(s("Tip robe:"), sel.strTr);
    red(s("Period:"), datumLagerSLG(sel.dtOd) + s(" - ") + datumLagerSLG(sel.dtDo));
    return l;
}

void F_SLG::Stampaj() { Stampa(2); }

// Prints the rows of the grid in the form chosen by vrsta, and prints nothing for a code it
// doesn't know. The first branch must come before those for 2 and 3, since it takes over both
// codes when blnZaMagacionera is set.
void F_SLG::Stampa(int vrsta) {
    if (brojRedova() == 0) return;
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    const modRs::KoloneGrida k = modRs::Kolone(grid());
    modStampa::ParametriListe p;
    p.labele = Labele();
    const bool brem = sesija().strVrstaDelatnosti == QLatin1String("BREM");
    const auto kratko = [&](const QString& tip) {
        return tip.isEmpty() ? QString() : s("Tip robe: ") + tip;
    };
    if (blnZaMagacionera && (vrsta == 2 || vrsta == 3)) {
        p.naslov = s("Lager ");
        if (vrsta == 3) p.izostavi = s("Rob_Sifra_Dob,Slg_Kol_Ul,Slg_Kol_Izl,Donos");
        modStampa::StampajListu(redovi, k, p);
    } else if (vrsta == 2) {
        clsZLG zlg;
        // The report with selling prices needs one chosen location that can be read and that keeps
        // selling prices or is wholesale. In every other case, including all locations together,
        // the report on average prices is used.
        const bool prodajne = sel.lngZlgId > 0 && zlg.PostaviSvojstva(sel.lngZlgId) &&
                              (zlg.blnProdCen || zlg.blnVeleprodaja);
        if (prodajne)
            rptLager::Prikazi({.vrsta = rptLager::Vrsta::PROD,
                               .naslov = sel.strZlg,
                               .period = s("Za period od: ") + datumLagerSLG(sel.dtOd) +
                                         s(", do: ") + datumLagerSLG(sel.dtDo),
                               .brem = brem},
                              redovi);
        else
            rptLager::Prikazi(
                {.vrsta = rptLager::Vrsta::PROS,
                 .naslov = sel.lngZlgId < 1 ? s("Svi lageri") : sel.strZlg,
                 .period = sel.dtDo.isValid() ? s("Razdoblje: ") + datumLagerSLG(sel.dtOd) +
                                                    s(" do: ") + datumLagerSLG(sel.dtDo)
                                              : QString(),
                 .tip = kratko(sel.strTr),
                 .brem = brem},
                redovi);
    } else if (vrsta == 3) {
        rptLager::Prikazi(
            {.vrsta = rptLager::Vrsta::Skraceni,
             .naslov = s("Lager: ") + sel.strZlg,
             .period = sel.dtDo.isValid() ? s("Razdoblje od: ") + datumLagerSLG(sel.dtOd) +
                                                s(", do: ") + datumLagerSLG(sel.dtDo)
                                          : QString(),
             .tip = kratko(sel.strTr),
             .brem = brem,
             .prodCena = sel.blnProdCena,
             .imaSifreDob = imaSifreDob_,
             .imaStareSifre = imaStareSifre_},
            redovi);
    } else if (vrsta == 1) {
        p.naslov = kLager;
        // Only these two values are totalled on the plain list.
        p.sume = s("NabVred,ProdVred");
        modStampa::StampajListu(redovi, k, p);
    } else if (vrsta == 4) {
        p.naslov = s("Lager - ulazne koli~ine");
        // "Slg_Nab_Vred_1Ul" as it stands: the purchase value of receipts prints.
        p.izostavi =
            s("Slg_Kol_Izl,Stanje,Slg_Nab_Vred_1Ul,Slg_Nab_Vred_Izl,Nabvred,"
              "Slg_Prod_Vred_Ul,Slg_Prod_Vred_Izl,Prodvred,Slg_Pros_Cen,Slg_Prod_Cen,"
              "Zlg_Naziv,Donos,Donos_Nab_Vred");
        modStampa::StampajListu(redovi, k, p);
    } else if (vrsta == 5) {
        p.naslov = s("Lager - izlazne koli~ine");
        p.izostavi =
            s("Nabvred,Slg_Kol_Ul,Stanje,Slg_Nab_Vred_Ul,Slg_Nab_Vred_Izl,,"
              "Slg_Prod_Vred_Ul,Prodvred,Slg_Pros_Cen,Slg_Prod_Cen,Zlg_Naziv,Donos,"
              "Donos_Nab_Vred,Donos_Prod_Vred");
        // The issues only, on a copy: the screen's own filter stays as it was.
        redovi.setFilter(s("Slg_Kol_Izl > 0"));
        modStampa::StampajListu(redovi, k, p);
    }
    // Whatever was printed, the grid ends on its first row.
    Prvi();
}

void F_SLG::UExcel() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          modFont::ZaPrikaz(kLager), modStampa::NoviRsLabele());
    Prvi();
}

// Showing the totals can move the current row, so its id is remembered and looked up again
// afterwards.
void F_SLG::Sume() {
    if (brojRedova() == 0) return;
    const QVariant id = vrednost(s("Slg_Id"));
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), QLatin1String(kSume), false);
    // The search has to move through the grid, because vrednost() reads the current row. If the id
    // isn't found, the last row stays current.
    for (int r = 0; r < brojRedova(); ++r) {
        PostaviRed(r);
        if (vrednost(s("Slg_Id")) == id) break;
    }
}

// Returns the chosen year, 0 when no year was given, and -1 when the dialog was cancelled; with
// bezIzboraNula cancelling gives 0 as well. The dialog's data is one shared object, so Izbor is
// reset first, or an earlier confirmation could count as a new one.
int F_SLG::izaberiGodinu(int predlog, bool bezIzboraNula) const {
    izbori::Godine& g = izbori::godine();
    g.lngGodina = predlog > 0 ? predlog : Sat::danas().year();
    g.Izbor = false;
    izbori::Prikazi(g);
    if (!g.Izbor) return bezIzboraNula ? 0 : -1;
    return g.lngGodina > 0 ? g.lngGodina : 0;
}

// Rebuilds the card of the current row, or of every row when sve is set. In the second case a
// cancelled year comes back as 0 and passes the check for negative values, so the question that
// follows is the place to stop. The answer 7 ends the work before anything is rebuilt.
void F_SLG::Rekonstrukcija(bool prodajneCene, bool sve) {
    if (!sesija().blnServisniRezim) return;
    // Going to the first row matters: the loop below starts from the current row, and rows above
    // it would be left out.
    if (sve && brojRedova() > 0) Prvi();
    const int godina = izaberiGodinu(0, sve);
    if (godina < 0) return;
    if (modOpsti::PrikaziPoruku(3, 3, kLager, s("Jeste li sigurni?")) == 7) return;
    if (brojRedova() == 0) return;
    clsKartica k;
    // One article; with `greska` its failure is handed back instead of shown.
    const auto jedan = [&](QString* greska) {
        const int z = vrednost(s("Zlg_Id")).toInt(), r = vrednost(s("Rob_Id")).toInt();
        return prodajneCene ? k.RekonstrukcijaProdajnihCena(z, r, godina, greska)
                            : k.Rekonstrukcija(z, r, godina, greska);
    };
    // With a null pointer the single rebuild shows its own error, so no summary is needed.
    if (!sve) {
        jedan(nullptr);
        return;
    }
    // Every row in turn, then one summary: how many were rebuilt, how many failed and the first
    // failure's text.
    int uspelo = 0, palo = 0;
    // Keeps the text of the first failure alone: palo++ == 0 is true once, and later failures only
    // raise the count.
    QString prva;
    for (int r = tekuciRed(); r >= 0 && r < brojRedova(); ++r) {
        PostaviRed(r);
        QString greska;
        if (jedan(&greska))
            ++uspelo;
        else if (palo++ == 0)
            prva = greska;
    }
    Prvi();
    QString izvestaj = s("Rekonstruisano artikala: %1.").arg(uspelo);
    // With 120 rows and 3 failures the message reports 117 rebuilt and 3 failed. The error text is
    // put in last, so percent signs inside it aren't taken for places to fill.
    if (palo > 0) izvestaj += s(" Nije uspelo: %1. Prva gre{ka: %2").arg(palo).arg(prva);
    const int vrsta = palo > 0 ? 2 : 1;
    modOpsti::PrikaziPoruku(vrsta, vrsta, kLager, izvestaj);
}

// This tool asks for the access code instead of service mode. It hands over the rows of the grid,
// so what the grid holds sets the limit of what can be deleted.
void F_SLG::BrisanjeBezPrometa() {
    if (!modLager::ProveriPristupniKod()) return;
    if (brojRedova() == 0) return;
    PregledLagera::PrijaviBrisanje(PregledLagera::BrisiBezPrometa(modRs::PrikazaniRedovi(grid())));
}

void F_SLG::Sumiranje() {
    if (!sesija().blnServisniRezim) return;
    const int godina = izaberiGodinu(Sat::danas().year(), false);
    // Here 0 stops the work as well as -1: summing needs a definite year, while a rebuild accepts
    // 0.
    if (godina <= 0) return;
    slg_.SumiranjeLagera(sel.lngZlgId, godina);
    UcitajListu();
}

// Fills the grid with the result of a check for the chosen year; the next UcitajListu() brings the
// ordinary list back. Codes 3 and 4 share the fourth flag and 4 adds the fifth, so 4 passes false,
// false, false, true, true.
void F_SLG::Kontrola(int vrsta) {
    if (!sesija().blnServisniRezim) return;
    const int godina = izaberiGodinu(0, false);
    if (godina <= 0) return;
    slg_.NapuniListuZaKontrolu(sel.lngZlgId, godina, vrsta == 0, vrsta == 1, vrsta == 2,
                               vrsta == 3 || vrsta == 4, vrsta == 4);
    primeniListu(slg_.rsLista);
}

// Makes a correction document from the rows in the grid and offers to post it. It works for one
// location, so a list over all locations is refused at once.
void F_SLG::PravljenjeIspravke(bool prodajneCene) {
    if (!sesija().blnServisniRezim || sel.lngZlgId <= 0) return;
    const int godina = izaberiGodinu(0, false);
    if (godina <= 0) return;
    // Starts as the last day of the chosen year, for example 31.12.2024 at 00:00. Average prices
    // use it unchanged; for selling prices it's only the date proposed in the dialog. Inside this
    // method the name hides the function datumLagerSLG(), which can't be called here by its plain
    // name.
    QDateTime datumLagerSLG(QDate(godina, 12, 31), QTime(0, 0));
    if (prodajneCene) {
        izbori::Dana& d = izbori::dana();
        d.strTip = s("1000");
        d.strNaslov = s("Datum ispravke");
        d.dtOd = datumLagerSLG;
        // Reset before the dialog, since this object too is shared and could still hold an earlier
        // confirmation.
        d.blnIzbor = false;
        izbori::Prikazi(d);
        if (!d.blnIzbor || !d.dtOd.isValid()) return;
        // The time is cut to midnight, so both kinds of correction carry a bare date.
        datumLagerSLG = QDateTime(d.dtOd.date(), QTime(0, 0));
    }
    const PregledLagera::Ispravka r =
        PregledLagera::NapraviIspravku(prodajneCene ? PregledLagera::VrstaIspravke::ProdajneCene
                                                    : PregledLagera::VrstaIspravke::ProsecneCene,
                                       sel.lngZlgId, modRs::PrikazaniRedovi(grid()), datumLagerSLG);
    // The error and the document are checked separately: a result may carry both, and then the
    // message is shown and posting is still offered.
    if (!r.greska.isEmpty()) modOpsti::PrikaziGresku(s("Lager - ispravka"), r.greska);
    // Posting happens only on the answer 6; otherwise the document just made is left as it is.
    if (r.zisprId > 0 && modOpsti::PrikaziPoruku(3, 3, s("Lager - ispravka"),
                                                 s("Ho}ete li da proknji`ite ispravku?")) == 6) {
        clsIspravka isp;
        isp.Proknjizi(r.zisprId, true, 0);
    }
    Prvi();
}

// Runs a screen's first selection and tells whether the screen may go on. A screen already loaded
// or visible passes without being asked. ucitan is set before the selection runs, so a repeated
// call from inside it doesn't open a second one. On refusal the session flag is raised and the
// form closed, and the caller should stop at false.
bool PrvaSelekcija(QWidget* forma, bool& ucitan, const std::function<bool()>& selekcija) {
    if (ucitan || forma->isVisible()) return true;
    ucitan = true;
    sesija().blnOdustao = false;
    if (selekcija()) return true;
    sesija().blnOdustao = true;
    forma->close();
    return false;
}

// The base class sees the key only if the shared handler didn't take it, so one key press doesn't
// act twice.
void F_SLG::keyPressEvent(QKeyEvent* e) {
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

void F_SLG::closeEvent(QCloseEvent* e) {
    // The mode ends with the window, so a caller who wants it must set it again before the next
    // opening.
    blnZaMagacionera = false;
    imaSifreDob_ = imaStareSifre_ = false;
    Registar::closeEvent(e);
}

}  // namespace zorel

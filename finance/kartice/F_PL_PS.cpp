/*
 * Keeps the opening balances of partners in an editable grid, for suppliers or customers at a
 * time, together with the day those balances stand on. Show reads the dates and asks for the side
 * before the base register appears; Lista then builds the rows for that side. A typed amount
 * reaches RedIzmenjen, which saves it through PocetnoStanje and puts the document ids back into
 * the row, where Brisi later finds what to delete. Loading and saving share cls_, the side and
 * dtPS, so dtPS has to be read before an amount is edited.
 */
#include "finance/kartice/F_PL_PS.h"

#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/modFont.h"
#include "finance/kartice/PocetnoStanje.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "ui/DatumPolje.h"
#include "ui/IzborOkvir.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

// A format beginning with # marks an amount and aligns the column right; the default "" can still
// be read at index 0, so text columns get the general alignment. Duguje and Potrazuje are named
// again in the constructor as editable and summed fields, and the names must agree.
modRs::KoloneGrida kolonePLPS() {
    const auto k = [](const char* polje, const char* naslov, int sirina, const char* format = "") {
        return modRs::KolonaGrida{
            s(polje),
            s(naslov),
            sirina,
            true,
            format[0] == '#' ? modRs::Poravnanje::Desno : modRs::Poravnanje::Opste,
            s(format)};
    };
    return {k("Sifra", "[ifra", 700),
            k("Naziv", "Naziv", 3000),
            k("Mes_Naziv", "Mesto", 1500),
            k("Adresa", "Adresa", 2000),
            k("Val_Oznaka", "Val", 500),
            k("Duguje", "Duguje", 1300, "##,##0.00"),
            k("Potrazuje", "Potra`uje", 1300, "##,##0.00")};
}

// NULL becomes 0, so callers test for > 0 and treat a missing id and a zero id alike.
int ceoPLPS(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }

// A card form by name, fresh, with its properties; modal or not.
void otvoriFormu(const char* ime, const std::vector<std::pair<const char*, QVariant>>& svojstva,
                 bool modalno) {
    // An open form of this name is closed first, so the new one doesn't carry over the previous
    // partner.
    if (QWidget* stara = modMetod::OtvorenaForma(QLatin1String(ime))) stara->close();
    QObject* o = modMetod::NapraviFormu(QLatin1String(ime));
    if (!o) return modMetod::MeniNijeDefinisan();
    // Properties are set before the form is shown. Qt matches them by name at run time: a name the
    // form doesn't declare becomes a dynamic property without any error.
    for (const auto& [k, v] : svojstva) o->setProperty(k, v);
    if (modalno) {
        // The modal form is destroyed on leaving this block, after its display has ended; the
        // other branch takes no ownership, so that form outlives the call.
        std::unique_ptr<QObject> vlasnik(o);
        Modalno::PrikaziModalno(o);
    } else {
        QMetaObject::invokeMethod(o, "Show");
    }
}

}  // namespace

F_PL_PS::F_PL_PS(QWidget* parent)
    : Registar({.ime = s("F_PL_PS"),
                .naslov = s("Pravna lica - pocetno stanje"),
                .kolone = kolonePLPS(),
                .filteri = {s("Sifra"), s("Naziv"), s("Mes_Naziv"), s("Adresa")},
                .bezPraznog = s("Naziv"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("Kartica")},
                .izmenljiva = {s("Duguje"), s("Potrazuje")}},
               parent) {
    // The panel and the two actions are looked up by object name once the base constructor has
    // run; one that isn't found is skipped.
    panel2_ = findChild<QLabel*>(s("Panel2"));
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_PL_PS::Selekcija);
    if (QAction* a = findChild<QAction*>(s("Kartica")))
        connect(a, &QAction::triggered, this, &F_PL_PS::Kartica);
    postaviZbirnaPolja(s("Duguje,Potrazuje"));

    frmDatum_ = new QGroupBox(this);
    frmDatum_->setObjectName(s("frmDatum"));
    auto* l = new QVBoxLayout(frmDatum_);
    l->addWidget(new QLabel(QStringLiteral("Datum početka korišćenja programa:"), frmDatum_));
    dtpPocetka_ = new DatumPolje(s("dtpPocetka"), QDate(1900, 1, 1), frmDatum_);
    l->addWidget(dtpPocetka_);
    cmdPromena_ = new QPushButton(s("Potvrda promene datuma"), frmDatum_);
    cmdPromena_->setObjectName(s("cmdPromenaDatumPocetka"));
    // Stays off until the user changes the date; ucitajDatum switches it off again after a load.
    cmdPromena_->setEnabled(false);
    l->addWidget(cmdPromena_);
    l->addStretch();
    connect(dtpPocetka_, &QDateEdit::dateChanged, this, [this] { cmdPromena_->setEnabled(true); });
    connect(cmdPromena_, &QPushButton::clicked, this, &F_PL_PS::PotvrdiDatum);

    QMenu* pl = meniNaTraci("mnuPL", "Pravna lica..");
    QMenu* izvoz = pl->addMenu(s("Izvoz podataka"));
    // A submenu made with addMenu doesn't pass through stavkaMenija, so its right and object name
    // are set by hand.
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(pl, "mnuStampa", "Stampa");
    stavkaMenija(
        pl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Finansijska kartica partnera",
                 [this] { FinansijskaKartica(); });
    stavkaMenija(izv, "mnuIOS", "IOS", [this] { IOS(); });
    izlazNaTraci();
}

// Reads the firm's start date from the shared record as it stands, without loading it; a closed or
// exhausted record gives an invalid date. dtPS comes from clsPLStanje and is what RedIzmenjen
// passes on when saving.
void F_PL_PS::ucitajDatum() {
    clsKomitent& k = clsKomitent::deljeni();
    QDateTime pocetak;
    if (k.rsJedno.IsOpen() && !k.rsJedno.Eof())
        pocetak = k.rsJedno.value(s("Kom_Datum_Pocetka")).toDateTime();
    dtPS = clsPLStanje::NadjiDatumPocetnogStanja();
    // Without the blocker, filling the field would fire dateChanged and enable the confirm button
    // as if the user had typed.
    const QSignalBlocker b(dtpPocetka_);
    dtpPocetka_->postavi(pocetak);
    cmdPromena_->setEnabled(false);
}

// The dates and the side are settled before the base frame is shown, and just the first time; a
// later Show keeps the side.
void F_PL_PS::Show() {
    if (!otvoren_) {
        otvoren_ = true;
        ucitajDatum();
        izaberiStranu();
    }
    Registar::Show();
}

void F_PL_PS::izaberiStranu() {
    izbori::Opcije o;
    o.lngBrojOpcija = 2;
    o.strNaziv1 = s("Dobavlja~i");
    o.strNaziv2 = s("Kupci");
    izbori::Prikazi(o);
    // Another result, such as a dismissed choice, leaves the side as it was. The flags are set as
    // opposites because Lista reads one and UExcel the other: option 2 gives blnDobavljaci false
    // and blnKupci true.
    if (o.lngOpcija == 1 || o.lngOpcija == 2) {
        blnDobavljaci = o.lngOpcija == 1;
        blnKupci = !blnDobavljaci;
    }
}

void F_PL_PS::Selekcija() {
    izaberiStranu();
    Ucitaj();
}

RecordSet F_PL_PS::Lista() {
    if (panel2_) panel2_->setText(blnDobavljaci ? s("Dobavljaci u zemlji") : s("Kupci u zemlji"));
    return PocetnoStanje::Lista(cls_, blnDobavljaci);
}

void F_PL_PS::Dodaj() {
    const int plId = F_PL_Izbor::Izaberi().Pl_Id;
    if (plId <= 0) return;
    RecordSet red = PocetnoStanje::NoviRed(cls_, plId);
    if (red.RecordCount() > 0) DodajRed(red);
}

void F_PL_PS::RedIzmenjen(RecordSet& red, const QString& polje) {
    using modStandardneFunkcije::DajBrojPolja;
    // Values are positional, so their order must follow the fields of Red. NULL ids enter as 0.
    PocetnoStanje::Red r{
        ceoPLPS(red.value(s("Pl_Id"))),       ceoPLPS(red.value(s("Zur_Id"))),
        ceoPLPS(red.value(s("Zir_Id"))),      ceoPLPS(red.value(s("Siz_Id"))),
        DajBrojPolja(red.value(s("Duguje"))), DajBrojPolja(red.value(s("Potrazuje")))};
    PocetnoStanje::Snimi(cls_, r, polje, blnDobavljaci, dtPS);
    // Ids and amounts are read back from r after Snimi, so what it stored there reaches the row.
    // An id of 0 goes back as NULL, which Brisi reads as no document.
    const auto id = [](int v) { return v > 0 ? QVariant(v) : QVariant(); };
    red.setValue(s("Zur_Id"), id(r.zurId));
    red.setValue(s("Zir_Id"), id(r.zirId));
    red.setValue(s("Siz_Id"), id(r.sizId));
    red.setValue(s("Duguje"), r.duguje);
    red.setValue(s("Potrazuje"), r.potrazuje);
    red.Update();
    OsveziRed(red);
}

// The first positive id decides, in the order Zur_Id, Zir_Id, Siz_Id, and one document is deleted.
// With Zur_Id NULL and Zir_Id 12, outgoing document 12 goes and Siz_Id isn't looked at. A row
// without ids is just reloaded.
void F_PL_PS::Brisi() {
    if (tekuciRed() < 0) return;
    bool uspeh = true;
    if (const int id = ceoPLPS(vrednost(s("Zur_Id"))); id > 0)
        uspeh = PocetnoStanje::Brisi(PocetnoStanje::Dokument::Ulazni, id);
    else if (const int id = ceoPLPS(vrednost(s("Zir_Id"))); id > 0)
        uspeh = PocetnoStanje::Brisi(PocetnoStanje::Dokument::Izlazni, id);
    else if (const int id = ceoPLPS(vrednost(s("Siz_Id"))); id > 0)
        uspeh = PocetnoStanje::Brisi(PocetnoStanje::Dokument::Stavka, id);
    Ucitaj();
    if (!uspeh) Poruke::PrikaziGresku(s("PS"), s("Brisanje nije uspe{no!"));
}

void F_PL_PS::Izmeni() {
    if (tekuciRed() < 0) return;
    IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 1, ceoPLPS(vrednost(s("Pl_Id"))));
}

void F_PL_PS::Vidi() {
    if (tekuciRed() < 0) return;
    if (const int pl = ceoPLPS(vrednost(s("Pl_Id"))); pl > 0)
        IzborOkvir::prikaziKarticu(s("F_PL_Det"), "Pl_Id", 0, pl);
    else if (const int fl = ceoPLPS(vrednost(s("Fl_Id"))); fl > 0)
        IzborOkvir::prikaziKarticu(s("F_FL_Det"), "Fl_Id", 0, fl);
}

void F_PL_PS::UExcel() {
    modExcel::IzveziListu(grid(), blnKupci
                                      ? s("Stanje kupaca")
                                      : modFont::WinUUnicode(QStringLiteral("Stanje dobavljača")));
}

// The period is fixed from 1 January 2000 to 31 December 2030 and doesn't depend on dtPS.
void F_PL_PS::Kartica() {
    if (tekuciRed() < 0) return;
    const QString naziv = vrednost(s("Naziv")).toString();
    otvoriFormu("F_PL_Kartica",
                {{"lngPlId", ceoPLPS(vrednost(s("Pl_Id")))},
                 {"lngFlId", ceoPLPS(vrednost(s("Fl_Id")))},
                 {"strPlNaziv", naziv},
                 {"strFlNaziv", naziv},
                 {"blnPredracuni", false},
                 {"strTip", blnDobavljaci ? s("dobavljaci") : s("kupci")},
                 {"dtOd", QDateTime(QDate(2000, 1, 1), QTime(0, 0))},
                 {"dtDo", QDateTime(QDate(2030, 12, 31), QTime(0, 0))}},
                true);
}

// Unlike Kartica, this passes neither side nor period and doesn't block the register. The name
// accompanies just the kind of partner whose id is positive.
void F_PL_PS::FinansijskaKartica() {
    if (tekuciRed() < 0) return;
    const int pl = ceoPLPS(vrednost(s("Pl_Id"))), fl = ceoPLPS(vrednost(s("Fl_Id")));
    const QString naziv = vrednost(s("Naziv")).toString();
    otvoriFormu("F_PL_Kartica",
                {{"blnPredracuni", false},
                 {"lngPlId", pl},
                 {"lngFlId", fl},
                 {"strPlNaziv", pl > 0 ? naziv : QString()},
                 {"strFlNaziv", fl > 0 ? naziv : QString()}},
                false);
}

void F_PL_PS::IOS() {
    if (tekuciRed() < 0) return;
    const int pl = ceoPLPS(vrednost(s("Pl_Id")));
    if (pl == 0) return;
    otvoriFormu("F_PL_IOS", {{"lngPlId", pl}, {"strPlNaziv", vrednost(s("Naziv"))}}, false);
}

void F_PL_PS::PotvrdiDatum() {
    const QDateTime d = dtpPocetka_->vrednost();
    if (!d.isValid()) return;
    PocetnoStanje::PromeniDatumPocetka(d.date());
    // Saving uses dtPS, so it is read again once the opening documents have moved; this also
    // disables the button.
    ucitajDatum();
}

void F_PL_PS::resizeEvent(QResizeEvent* e) {
    Registar::resizeEvent(e);
    if (!frmDatum_) return;
    const int sirina = modRs::uPiksele(3000);
    QTableView* g = grid();
    // The base has laid out the grid by now; it is narrowed first because the date box is placed
    // from its new right edge. If uPiksele gives 200 for 3000 and 20 for 300, a window 1000 wide
    // leaves the grid 780; it never drops below 100.
    g->resize(qMax(100, width() - sirina - modRs::uPiksele(300)), g->height());
    frmDatum_->setGeometry(g->geometry().right() + modRs::uPiksele(50), g->y(), sirina,
                           qMax(80, height() - modRs::uPiksele(2090)));
}

}  // namespace zorel

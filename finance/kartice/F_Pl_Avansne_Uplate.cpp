/*
 * Fills a grid with statement lines whose payments are unlinked or partly linked, and lets the
 * user allocate one or open its partner's card. Period stores the date range and Lista turns it,
 * with the partner ids or a chosen kind of partner, into a condition for stavke_. Napravi then
 * reshapes the loaded lines into the field layout of prazna, which the grid columns, totals and
 * row actions read by name. Zatvori hands the current row to a modal form and, after a change,
 * rebuilds that single row in the same layout.
 */
#include "finance/kartice/F_Pl_Avansne_Uplate.h"

#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "finance/uplate/Zatvaranje.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <memory>
#include "data/Tekst.h"

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

// Lists only the visible fields. The ids and the Upl_ amounts are in the rows too, without a
// column, and Zatvori and Kartica read them through vrednost.
modRs::KoloneGrida kolonePlAvansneUplate() {
    namespace P = modRs::Poravnanje;
    const auto k = [](const char* polje, const char* naslov, int sirina, int por = P::Levo,
                      const char* format = "") {
        return modRs::KolonaGrida{s(polje), QString::fromUtf8(naslov), sirina, true, por,
                                  s(format)};
    };
    return {k("Red_Br", "Rbr", 500, P::Centar),
            k("Ziz_Br_Dok", "Broj izvoda", 1100),
            k("Ziz_Datum", "Datum", 1000),
            k("Naziv", "Partner", 3000),
            k("Siz_Duguje", "Duguje", 1300, P::Desno, "##,##0.00"),
            k("Siz_Potrazuje", "Potra`uje", 1300, P::Desno, "##,##0.00"),
            k("Zatvoreno", "Zatvoreno", 1300, P::Desno, "##,##0.00"),
            k("Siz_Napomena", "Napomena", 2000),
            k("Tup_Oznaka", "Tip", 700),
            k("Kon_Konto", "Konto", 900)};
}

// The order of these fields is a contract: Napravi and Zatvori both pass their values to dodajRed
// by position, so a field added or moved here must change in both.
RecordSet prazna() {
    using namespace AdoTip;
    const auto t = [](const char* ime, int tip, int velicina) {
        return PoljeDefinicija{QLatin1String(ime), tip, velicina};
    };
    return RecordSet::napravi(
        {t("Red_Br", adInteger, 4), t("Siz_ID", adInteger, 4), t("Pl_Id", adInteger, 4),
         t("Fl_Id", adInteger, 4), t("Ziz_Br_Dok", adVarWChar, 20), t("Ziz_Datum", adDate, 8),
         t("Naziv", adVarWChar, 150), t("Siz_Duguje", adDouble, 8), t("Siz_Potrazuje", adDouble, 8),
         t("Upl_Duguje", adDouble, 8), t("Upl_Potrazuje", adDouble, 8),
         t("Zatvoreno", adVarWChar, 50), t("Siz_Napomena", adVarWChar, 50),
         t("Tup_Oznaka", adVarWChar, 20), t("Kon_Konto", adVarWChar, 15)});
}

// Turns a zero amount into a null value, so a line with 500 on one side holds 500 there and
// nothing, not 0, on the other.
QVariant bezNule(double x) { return x == 0 ? QVariant() : QVariant(x); }

}  // namespace

const QStringList& F_Pl_Avansne_Uplate::VrsteZatvaranja() {
    static const QStringList v{s("Zupr"), s("Zur"), s("Zir"), s("Pis"), s("Zipr"),
                               s("Paz"),  s("Zua"), s("Zia"), s("Zim")};
    return v;
}

// An id below 1 means no narrowing by that id. A source that is not open gives an empty set that
// still has all its fields.
RecordSet F_Pl_Avansne_Uplate::Napravi(RecordSet izvor, int plId, int flId) {
    RecordSet z = prazna();
    int rb = 0;
    if (izvor.IsOpen())
        for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
            const auto v = [&](const char* p) { return izvor.value(QLatin1String(p)); };
            // Rows of other partners are skipped before the counter moves, so Red_Br runs 1, 2, 3
            // without gaps in the narrowed list.
            if (plId >= 1 && v("Pl_Id").toInt() != plId) continue;
            if (flId >= 1 && v("Fl_Id").toInt() != flId) continue;
            const double ud = DajBrojPolja(v("Upl_Duguje")), up = DajBrojPolja(v("Upl_Potrazuje"));
            const QString pl = DajTekstPolja(v("Pl_Naziv"));
            // The name falls back to Fl_Naziv when Pl_Naziv is empty. The linked amount is passed
            // as the sum of both sides: 0 and 300 give 300. Unlike the line's own amounts, the
            // Upl_ values keep their zeros, as Zatvori passes them on as numbers.
            z.dodajRed({++rb, v("Siz_Id"), v("Pl_Id"), v("Fl_Id"), v("Ziz_Br_Dok"), v("Ziz_Datum"),
                        pl.isEmpty() ? DajTekstPolja(v("Fl_Naziv")) : pl,
                        bezNule(DajBrojPolja(v("Siz_Duguje"))),
                        bezNule(DajBrojPolja(v("Siz_Potrazuje"))), ud, up,
                        Zatvaranje::tekst(izvor, v("Broj_Uplata").toInt(), ud + up, QString(),
                                          VrsteZatvaranja()),
                        v("Siz_Napomena"), v("Tup_Oznaka"), v("Kon_Konto")});
        }
    z.zavrsiUcitavanje();
    return z;
}

F_Pl_Avansne_Uplate::F_Pl_Avansne_Uplate(QWidget* parent)
    : Registar({.ime = s("F_Pl_Avansne_Uplate"),
                .naslov = s("Avansne i nepovezane uplate"),
                .kolone = kolonePlAvansneUplate(),
                .filteri = {s("Ziz_Br_Dok"), s("Naziv"), s("Siz_Napomena"), s("Tup_Oznaka"),
                            s("Kon_Konto")},
                .sume = s("Siz_Duguje,Siz_Potrazuje"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    // The toolbar action is found by its object name, which must match the entry in the button
    // list above; if it is not found, nothing is connected.
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Period(); });
    QMenu* upl = meniNaTraci("mnuUplate", "Uplate..");
    QMenu* izvoz = upl->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(
        upl, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        upl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKartica", "Finansijska kartica partnera", [this] { Kartica(); });
    izlazNaTraci();
    // The column is recognised by its field name, not by its position, so reordering the columns
    // does not break the allocation.
    connect(grid(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (model()->imePolja(i.column()) == QLatin1String("Zatvoreno")) Zatvori();
    });
}

// The period is asked only on the first call. blnOdustao is cleared beforehand because Period only
// ever sets it to true; a cancelled period closes the window without showing the list.
void F_Pl_Avansne_Uplate::Show() {
    if (!otvorena_) {
        otvorena_ = true;
        sesija().blnOdustao = false;
        if (!Period()) return void(close());
    }
    Registar::Show();
}

// The dialog works on a shared record, so each field used here is set before it is shown. blnIzbor
// starts as false, which makes closing without a choice count as cancelling; dtOd and dtDo then
// keep their earlier values.
bool F_Pl_Avansne_Uplate::Period() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd;
    d.dtDo = dtDo;
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) {
        sesija().blnOdustao = true;
        return false;
    }
    dtOd = d.dtOd;
    dtDo = d.dtDo;
    // During the first Show the window is not visible yet, so only the dates are stored; from the
    // button or F10 the list is reloaded at once.
    if (isVisible()) Ucitaj();
    return true;
}

// With a partner id set, the kind of partner is not asked. Without one the question appears on
// every load, also after a new period.
RecordSet F_Pl_Avansne_Uplate::Lista() {
    UslovStavkiIzvoda u;
    // 30 December 1899 is the zero of OLE dates, so it and anything earlier count as no date: the
    // bound is passed as an invalid QDateTime.
    const auto datum = [](const QDateTime& d) {
        return d.isValid() && d.date() > QDate(1899, 12, 30) ? d : QDateTime();
    };
    u.od = datum(dtOd);
    u.doDat = datum(dtDo);
    if (lngPlId <= 0 && lngFlId <= 0) {
        izbori::Opcije& o = izbori::opcije();
        o.lngBrojOpcija = 3;
        o.strNaziv1 = s("Poslovni partneri");
        o.strNaziv2 = s("Ostala pravna lica");
        o.strNaziv3 = s("Svi (i fizi~ka lica)");
        // The options record is shared, so the old choice is cleared first. Option 1 or 2 sets the
        // kind; option 3, or no choice, leaves poslovniPartner untouched.
        o.lngOpcija = 0;
        izbori::Prikazi(o);
        if (o.lngOpcija == 1) u.poslovniPartner = true;
        if (o.lngOpcija == 2) u.poslovniPartner = false;
    }
    if (lngPlId > 0) u.plId = lngPlId;
    if (lngFlId > 0) u.flId = lngFlId;
    stavke_.NapuniListu(0, u);
    return Napravi(stavke_.rsLista, lngPlId, lngFlId);
}

// The form receives its input through properties by name and is destroyed on return, so its result
// is read before that. The key is taken before the form opens and is used afterwards to read the
// line again.
void F_Pl_Avansne_Uplate::Zatvori() {
    if (tekuciRed() < 0) return;
    const int siz = vrednost(s("Siz_ID")).toInt();
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_IOS_Izbor")));
    if (!f) return modMetod::MeniNijeDefinisan();
    f->setProperty("strBrojIzvoda", DajTekstPolja(vrednost(s("Ziz_Br_Dok"))));
    f->setProperty("lngSizId", siz);
    f->setProperty("lngSblgId", 0);
    f->setProperty("lngPlId", vrednost(s("Pl_Id")).toInt());
    f->setProperty("lngFlId", vrednost(s("Fl_Id")).toInt());
    f->setProperty("blnDevizni", false);
    f->setProperty("dblKurs", 1.0);
    f->setProperty("strTupOznaka", QString());
    f->setProperty("strPL", DajTekstPolja(vrednost(s("Naziv"))));
    f->setProperty("dblDuguje", DajBrojPolja(vrednost(s("Siz_Duguje"))));
    f->setProperty("dblPotrazuje", DajBrojPolja(vrednost(s("Siz_Potrazuje"))));
    f->setProperty("dblUplDuguje", DajBrojPolja(vrednost(s("Upl_Duguje"))));
    f->setProperty("dblUplPotrazuje", DajBrojPolja(vrednost(s("Upl_Potrazuje"))));
    f->setProperty("dtDatumIzvoda", vrednost(s("Ziz_Datum")).toDateTime());
    Modalno::PrikaziModalno(f.get());
    // The line is reread only if the form reports a change. If the reread fails, the row stays as
    // it was.
    if (!f->property("blnBiloIzmena").toBool() || !stavke_.PostaviSvojstva(siz)) return;
    // Amounts, links and note come from the reread line; number, partner, date and account are
    // carried over from the current row, so Red_Br does not change.
    RecordSet red = prazna();
    red.dodajRed({vrednost(s("Red_Br")), stavke_.lngSizId, vrednost(s("Pl_Id")),
                  vrednost(s("Fl_Id")), vrednost(s("Ziz_Br_Dok")), vrednost(s("Ziz_Datum")),
                  vrednost(s("Naziv")), bezNule(stavke_.dblDuguje), bezNule(stavke_.dblPotrazuje),
                  stavke_.dblUplDuguje, stavke_.dblUplPotrazuje, stavke_.strZatvorenje,
                  stavke_.strNapomena, vrednost(s("Tup_Oznaka")), vrednost(s("Kon_Konto"))});
    red.zavrsiUcitavanje();
    OsveziRed(red);
}

void F_Pl_Avansne_Uplate::Kartica() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    std::unique_ptr<QObject> k(modMetod::NapraviFormu(s("F_PL_Kartica")));
    if (!k) return modMetod::MeniNijeDefinisan();
    k->setProperty("lngPlId", vrednost(s("Pl_Id")).toInt());
    k->setProperty("lngFlId", vrednost(s("Fl_Id")).toInt());
    k->setProperty("strPlNaziv", DajTekstPolja(vrednost(s("Naziv"))));
    Modalno::PrikaziModalno(k.get());
}

// Prints the rows taken from the grid rather than the loaded set, with totals over the same two
// fields as on the screen.
void F_Pl_Avansne_Uplate::Stampaj() {
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(),
                            modStampa::ParametriListe{.naslov = s("Nepovezane i avansne uplate"),
                                                      .sume = s("Siz_Duguje,Siz_Potrazuje")});
    Prvi();
}

void F_Pl_Avansne_Uplate::UExcel() {
    if (!rsZ().IsOpen()) return;
    modExcel::IzveziListu(grid(), s("Avansne i nepovezane uplate"));
}

void F_Pl_Avansne_Uplate::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) return void(Period());
    Registar::keyPressEvent(e);
}

// Drops the partner so that a later load of this same object is not narrowed to it; the period is
// left as it is.
void F_Pl_Avansne_Uplate::closeEvent(QCloseEvent* e) {
    lngPlId = lngFlId = 0;
    Registar::closeEvent(e);
}

}  // namespace zorel

/*
 * Runs a screen that lists one partner's open items as a customer or supplier, totals them in the
 * status bar, prints them as a list or letter and exports them. Show asks for the selection first,
 * and Selekcija copies the dialog's answers into the fields that the rest of the code reads.
 * ucitajListu then reloads the grid; Lista supplies the rows and fills zbirovi_, so the totals go
 * on the panels after the load. Printing works from the rows on show, which is why StampajSve
 * reloads the grid for each partner.
 */
#include "finance/kartice/F_PL_IOS.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "finance/kartice/F_PL_IOS_Sel.h"
#include "finance/kartice/StampaKartice.h"
#include "finance/kartice/rptIOS.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "ui/Aplikacija.h"
#include "ui/IzborOkvir.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include "data/Tekst.h"
#include "ui/forma/SelekcijaOtvaranja.h"

namespace zorel {
namespace {

const QString kIznosPLIOS = QStringLiteral("##,##0.00");

modRs::KoloneGrida kolonePLIOS() {
    // A format starting with '#' marks an amount and aligns the column right: "##,##0.00" does,
    // while "dd.MM.yy" and the empty format keep general alignment.
    const auto k = [](const char* polje, const char* naslov, int sirina, const char* format) {
        return modRs::KolonaGrida{
            s(polje),
            QString::fromUtf8(naslov),
            sirina,
            true,
            format[0] == '#' ? modRs::Poravnanje::Desno : modRs::Poravnanje::Opste,
            s(format)};
    };
    return {k("Datum", "Datum", 850, "dd.MM.yy"),
            k("Valuta", "Valuta", 850, "dd.MM.yy"),
            k("Dokument", "Dokument", 2600, ""),
            k("Duguje", "Duguje", 1200, "##,##0.00"),
            k("Potrazuje", "Potražuje", 1200, "##,##0.00"),
            k("Dug_U_Valuti", "Dug  u valuti", 1200, "##,##0.00"),
            k("Ukupan_Dug", "Ukupan  dug", 1200, "##,##0.00"),
            k("Saldo", "Saldo", 1200, "##,##0.00"),
            k("Rok", "Rok (dana)", 800, "")};
}

}  // namespace

F_PL_IOS::F_PL_IOS(QWidget* parent)
    : Registar({.ime = s("F_PL_IOS"),
                .naslov = s(" Izvod otvorenih stavki"),
                .kolone = kolonePLIOS(),
                .filteri = {s("Dokument")},
                .sume = s("Duguje,Potrazuje,Dug_U_Valuti,Ukupan_Dug"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Prvi"),
                           s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    paneli_[0] = findChild<QLabel*>(s("Panel2"));
    // The index is two behind the panel's number: i = 1 takes Panel3 and i = 6 takes Panel8, after
    // Panel2 in slot 0. ucitajListu fills the slots in this order.
    for (int i = 1; i < 7; ++i)
        paneli_[i] = panelStatusa(QStringLiteral("Panel%1").arg(i + 2).toLatin1().constData());
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, [this] { Selekcija(); });
    if (QAction* a = findChild<QAction*>(s("Stampa"))) {
        auto* m = new QMenu(this);
        stavkaMenija(m, "tlbLista", "1. Lista", [this] { StampajListu(); });
        stavkaMenija(m, "tlbDopis", "2. Formalan dopis", [this] { Dopis(); });
        stavkaMenija(m, "tlbSvi", "3. Stampa SVIH IOS-a", [this] { StampajSve(); });
        a->setMenu(m);
        if (auto* b =
                qobject_cast<QToolButton*>(findChild<QToolBar*>(s("Toolbar1"))->widgetForAction(a)))
            b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QMenu* pl = meniNaTraci("mnuPL", "Pravna lica..");
    stavkaMenija(pl, "mnuVidi", "Vidi", "Vidi");
    QMenu* izvoz = pl->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(izvoz, "mnuWord", "U Word");
    stavkaMenija(
        pl, "mnuStampa", "Stampa", [this] { StampajListu(); }, PravoKomande::Stampa);
    stavkaMenija(
        pl, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    izlazNaTraci();
}

void F_PL_IOS::Show() {
    // Only the first call asks for a selection and loads; later calls just bring up the frame with
    // the rows it has.
    if (!otvorena_) {
        otvorena_ = true;
        sesija().blnOdustao = false;
        // Today plus seven days, so 3 March gives 10 March. It has to be set before Selekcija,
        // which hands it to the dialog as the preset; dtDo is left alone, and the dialog puts
        // today in place of an unset one.
        dtValuta = QDateTime(Sat::danas().addDays(7), QTime(0, 0));
        // A selection cancelled at opening closes the screen unseen.
        if (!Selekcija()) return void(close());
        Registar::Show();
        setWindowTitle(s("IOS"));
        // Selekcija skipped its own load because the screen was not visible yet, so the first load
        // happens here.
        ucitajListu();
        return;
    }
    Registar::Show();
}

bool F_PL_IOS::Selekcija() {
    F_PL_IOS_Sel sel(this);
    // The dialog works on its own copies, so giving up leaves this screen's fields as they were.
    // Ucitaj moves the copies into the controls and therefore comes after them.
    sel.lngPlId = lngPlId;
    sel.strPlNaziv = strPlNaziv;
    sel.dtValuta = dtValuta;
    sel.dtDo = dtDo;
    sel.strTip = strTip;
    sel.blnPredracuni = blnPredracuni;
    sel.Ucitaj();
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnIzbor) {
        sesija().blnOdustao = true;
        return false;
    }
    if (sel.strTip.isEmpty()) return false;
    lngPlId = sel.lngPlId;
    strPlNaziv = sel.strPlNaziv;
    dtValuta = sel.dtValuta;
    dtDo = sel.dtDo;
    strTip = sel.strTip;
    blnPredracuni = sel.blnPredracuni;
    if (isVisible()) ucitajListu();
    return true;
}

void F_PL_IOS::ucitajListu() {
    Ucitaj();
    Zadnji();
    // Texts in panel order, Panel2 to Panel8. They must be built after Ucitaj, since Lista writes
    // zbirovi_, and their count has to match paneli_ and the loop below.
    const QString tekstovi[] = {
        kupac() ? s("kupci") : QStringLiteral("dobavljači"),
        s("Valuta:") + dtValuta.toString(s("dd.MM.yyyy")),
        report::formatirajBroj(zbirovi_.duguje, kIznosPLIOS),
        report::formatirajBroj(zbirovi_.potrazuje, kIznosPLIOS),
        report::formatirajBroj(zbirovi_.dugUValuti, kIznosPLIOS),
        report::formatirajBroj(zbirovi_.ukupanDug, kIznosPLIOS),
        strPlNaziv,
    };
    for (int i = 0; i < 7; ++i)
        if (paneli_[i]) paneli_[i]->setText(tekstovi[i]);
}

RecordSet F_PL_IOS::Lista() {
    // Pre-invoices are a choice for suppliers only; the customer query is not given blnPredracuni.
    // Either call leaves its rows in uplate_.rsIOS, which ListaIOS then turns into the grid's rows
    // and the totals.
    if (kupac())
        uplate_.IzlistajIosKupca(lngPlId, dtDo);
    else
        uplate_.IzlistajIosDobavljaca(lngPlId, dtDo, blnPredracuni);
    return ListaIOS::Napravi(uplate_.rsIOS, kupac(), dtDo.date(), dtValuta.date(), Sat::danas(),
                             &zbirovi_);
}

void F_PL_IOS::Vidi() {
    if (tekuciRed() < 0) return;
    const QString dok = vrednost(s("Dokument")).toString();
    // The form opens on the key held in the row's own field; the 0 asks for viewing, where the
    // partner card passes 1 to change an invoice.
    const auto otvori = [&](const char* forma, const char* polje) {
        IzborOkvir::prikaziKarticu(s(forma), polje, 0, vrednost(QLatin1String(polje)).toInt());
    };
    // The start of the document text decides the form, so a text such as "IR 15" opens
    // F_Ir_Knjiga_Det by Zir_Id. A row with another beginning opens nothing.
    if (dok.startsWith(QLatin1String("UR")))
        otvori("F_Ur_Knjiga_Det", "Zur_Id");
    else if (dok.startsWith(QLatin1String("PISMO")))
        otvori("F_Pisma_Det", "Pis_Id");
    else if (dok.startsWith(QLatin1String("IR")))
        otvori("F_Ir_Knjiga_Det", "Zir_Id");
}

void F_PL_IOS::StampajListu() {
    if (brojRedova() == 0) return;
    RecordSet labele = modStampa::NoviRsLabele();
    labele.dodajRed({1, kupac() ? s("Kupac: ") : s("Dobavlja~: "), StampaKartice::uYu(strPlNaziv)});
    labele.dodajRed({2, s("Valuta: "), QString(dtValuta.toString(s("dd.MM.yyyy")) + s(".g."))});
    if (blnPredracuni) labele.dodajRed({3, s("(sa predra~unima)"), QVariant(QString())});
    labele.zavrsiUcitavanje();
    modStampa::ParametriListe p{
        .naslov = s("Izvod otvorenih stavki"), .labele = labele, .sume = opis().sume};
    if (sesija().strVrstaDelatnosti == QLatin1String("PEKAR")) {
        p.velicinaFonta = 12;
        p.napomena =
            s("Najlubaznije Vas molimo da Va{e dugavanje izmirite u roku od 3 dana. Unapred "
              "hvala.");
    }
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), p);
    Prvi();
}

void F_PL_IOS::Dopis(bool direktno) {
    if (brojRedova() == 0) return;
    // The rows in the order and under the filter shown.
    const auto model = rptIOS_Likvi_Formalan::Slozi(modRs::PrikazaniRedovi(grid()),
                                                    {dtDo.date(), lngPlId, kupac()});
    if (direktno)
        modStampa::StampajBezDijaloga(*model, modStampa::TrenutniStampac());
    else
        Izv_Opsti::PrikaziIzvestaj(model, modStampa::TrenutniStampac());
    Prvi();
}

// Goes through the partners of the chosen side, loading the open items of each and asking whether
// to print. Dopis reads the grid and lngPlId, so both must be on the partner in question before it
// is called; a partner without rows prints nothing even when the user agrees.
void F_PL_IOS::StampajSve() {
    clsPravnaLica_BUS pl;
    pl.IzlistajZaIOS(strTip);
    RecordSet& partneri = pl.rsLista;
    const int broj = partneri.IsOpen() ? partneri.RecordCount() : 0;
    Poruke::PrikaziPoruku(1, 1, s("IOS"),
                          broj > 0
                              ? QString(s("Imate ") + QString::number(broj) + s(" za od{tampati!"))
                              : QString(strTip + s(" - nema")));
    const int pre = lngPlId;
    for (partneri.MoveFirst(); broj > 0 && !partneri.Eof(); partneri.MoveNext()) {
        lngPlId = partneri.value(s("Pl_Id")).toInt();
        ucitajListu();
        const int odgovor = Poruke::PrikaziPoruku(
            5, 3, s("IOS - {tampa"),
            s("@elite li od{tampati IOS za ") +
                StampaKartice::uYu(
                    modStandardneFunkcije::DajTekstPolja(partneri.value(s("Pl_Naziv")))));
        // 8 ends the whole run, 6 prints this letter, and any other answer moves on to the next
        // partner.
        if (odgovor == 8) break;
        if (odgovor == 6) Dopis(true);
    }
    // Runs after a break too, so the grid returns to the partner it held before.
    lngPlId = pre;
    ucitajListu();
}

void F_PL_IOS::UExcel() {
    if (!rsZ().IsOpen()) return;
    modExcel::IzveziListu(
        grid(), (kupac() ? s("IOS kupca - ") : QStringLiteral("IOS dobavljača - ")) + strPlNaziv);
}

void F_PL_IOS::keyPressEvent(QKeyEvent* e) {
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

}  // namespace zorel

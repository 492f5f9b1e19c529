/*
 * Lists sales and stock by article for a chosen period, with print, export and totals of the rows
 * shown. Show goes through PrvaSelekcija to Selekcija, which asks for the period and calls
 * UcitajListu; that reads the list into lista_, from which Lista supplies the grid. The period in
 * dtOd and dtDo is shared by the dialog, the query, the status panel and the labels of print and
 * export, so it has to be set before the list is read. Lager leads from the current row to the
 * stock form of that article.
 */
#include "stock/lager/Pre_Prodaja_Lager.h"

#include "core/Sat.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "stock/lager/F_SLG.h"
#include "ui/Aplikacija.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kNaslovPreProdajaLager = QStringLiteral("Prodaja/Lager");
const QString kStampa = QStringLiteral("Prodaja / lager");
// The quantity columns "Sum" totals.
const char* const kSumePreProdajaLager = "Donos,Ulaz,Proizvodnja,Popis,Prenosi,Izlaz,Stanje";

modRs::KoloneGrida kolonePreProdajaLager() {
    // Every numeric column has the same width, right alignment and two decimals. Cena is made here
    // too but is left out of kSumePreProdajaLager, since a total of unit prices would mean
    // nothing.
    const auto broj = [](const char* polje, const char* naslov) {
        return modRs::KolonaGrida{QLatin1String(polje),     QLatin1String(naslov), 950, true,
                                  modRs::Poravnanje::Desno, s("##,##0.00")};
    };
    return {{s("Rob_Sifra"), s("[ifra"), 900},
            {s("Rob_Stara_Sifra"), s("Pomo}na {ifra"), 900},
            {s("Rob_Sifra_Dob"), s("[ifra dobavlja~a"), 900},
            {s("Rob_Naziv"), s("Naziv "), 2800},
            {s("Grp_Naziv"), s("Grupa"), 1200},
            {s("Jm_Oznaka"), s("Jm"), 450},
            broj("Donos", "Donos"),
            broj("Ulaz", "Ulaz"),
            broj("Proizvodnja", "Proizvod."),
            broj("Popis", "Popisi"),
            broj("Prenosi", "Prenosi"),
            broj("Izlaz", "Izlaz"),
            broj("Stanje", "Stanje"),
            broj("Cena", "Prodajna cena")};
}

QString dan(const QDateTime& d) { return d.toString(s("dd.MM.yyyy")); }

}  // namespace

Pre_Prodaja_Lager::Pre_Prodaja_Lager(QWidget* parent)
    : Registar({.ime = s("Pre_Prodaja_Lager"),
                .naslov = kNaslovPreProdajaLager,
                .kolone = kolonePreProdajaLager(),
                .filteri = {s("Rob_Sifra"), s("Rob_Stara_Sifra"), s("Rob_Sifra_Dob"),
                            s("Rob_Naziv"), s("Grp_Naziv")},
                .naslovExcela = kStampa,
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji")},
                .izborKolona = false},
               parent) {
    // Until the user chooses otherwise the period is the whole current year, so in 2024 the dialog
    // opens with 01.01.2024 to 31.12.2024.
    const QDate danas = Sat::danas();
    dtOd = QDateTime(QDate(danas.year(), 1, 1), QTime(0, 0));
    dtDo = QDateTime(QDate(danas.year(), 12, 31), QTime(0, 0));
    // The base constructor has to run first for the panel and the actions to be found by name. A
    // name that is not found gives null, which is why the panel is tested before each use and the
    // action before it is connected.
    panel2_ = findChild<QLabel*>(s("Panel2"));
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this,
                [this] { RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); }); });
    napraviMenije();
}

Pre_Prodaja_Lager::~Pre_Prodaja_Lager() = default;

void Pre_Prodaja_Lager::napraviMenije() {
    QMenu* m = meniNaTraci("mnuProdajaLager", "Prodaja/Lager..");
    stavkaMenija(m, "mnuDodaj", "Dodaj");
    stavkaMenija(m, "mnuIzmeni", "Izmena ");
    stavkaMenija(m, "mnuBrisi", "Brisanje");
    QMenu* izvoz = m->addMenu(s("Izvoz"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    // addMenu leaves the entry without an object name, so it is set here for the submenu to be
    // found by name like the other items.
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(
        m, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        m, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuLager", "Lager", [this] { Lager(); });
    izlazNaTraci();
}

void Pre_Prodaja_Lager::Show() {
    // When this returns false, as after a cancelled first choice, the form is not shown.
    if (!PrvaSelekcija(this, ucitan_, [this] { return Selekcija(); })) return;
    Registar::Show();
    setWindowTitle(kNaslovPreProdajaLager);
}

// Returns true only when a period was chosen and the list read for it. On cancel the old period
// and list stay as they were, and the session's blnOdustao tells the rest of the program that the
// user gave up.
bool Pre_Prodaja_Lager::Selekcija() {
    izbori::Dana& d = izbori::dana();
    d.strTip = s("11");
    d.dtOd = dtOd;
    d.dtDo = dtDo;
    // The choice object is held by reference and outlives this call, so a true left from an
    // earlier choice would turn a cancel into a choice.
    d.blnIzbor = false;
    izbori::Prikazi(d);
    if (!d.blnIzbor) {
        sesija().blnOdustao = true;
        return false;
    }
    // Only the dates are kept: a chosen 13.05. at 14:20 becomes 13.05. at 00:00.
    dtOd = QDateTime(d.dtOd.date(), QTime(0, 0));
    dtDo = QDateTime(d.dtDo.date(), QTime(0, 0));
    UcitajListu();
    return true;
}

void Pre_Prodaja_Lager::UcitajListu() {
    // A failed read is reported by the class; the grid is then empty, not the old period's.
    slg_.rsLista = RecordSet();
    slg_.IzlistajProdajuLager(dtOd, dtDo);
    // Has to be set before Ucitaj, because the grid gets its rows through Lista, which reads
    // lista_.
    lista_ = slg_.rsLista;
    Ucitaj();
    if (panel2_) panel2_->setText(s(" Od: ") + dan(dtOd) + s(", do: ") + dan(dtDo));
}

// A clone lets the receiver move through the rows without moving lista_. Before the first read the
// result is a closed record set.
RecordSet Pre_Prodaja_Lager::Lista() { return lista_.IsOpen() ? lista_.Clone() : RecordSet(); }

// Two numbered rows describe the period, with text such as "01.01.2024.g.". Stampaj and UExcel
// both take them from here, so the printed and exported headings agree.
RecordSet Pre_Prodaja_Lager::Labele() {
    RecordSet l = modStampa::NoviRsLabele();
    const auto red = [&](int rbr, const char* labela, const QDateTime& d) {
        l.AddNew();
        l.setValue(s("Rbr"), rbr);
        l.setValue(s("Labela"), QLatin1String(labela));
        l.setValue(s("Tekst"), QString(dan(d) + s(".g.")));
        l.Update();
    };
    red(1, "Od:", dtOd);
    red(2, "Do:", dtDo);
    return l;
}

void Pre_Prodaja_Lager::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows and columns come from the grid and not from lista_, so the print follows what the
    // user sees. With no rows the method has already returned and no empty report is made.
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    modStampa::ParametriListe p;
    p.naslov = kStampa;
    p.labele = Labele();
    modStampa::StampajListu(redovi, modRs::Kolone(grid()), p);
    Prvi();
}

void Pre_Prodaja_Lager::UExcel() {
    if (brojRedova() == 0) return;
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()), kStampa, Labele());
    Prvi();
}

void Pre_Prodaja_Lager::Sume() {
    if (brojRedova() == 0) return;
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), QLatin1String(kSumePreProdajaLager),
                       false);
    Prvi();
}

void Pre_Prodaja_Lager::Lager() {
    if (brojRedova() == 0 || tekuciRed() < 0) return;
    // A stock form still open would belong to an earlier article, so it is closed and a new one
    // made. deleteLater postpones the deletion to the event loop, so the old form can finish
    // handling its current event.
    if (QWidget* stari = modMetod::OtvorenaForma(s("F_SLG"))) {
        stari->close();
        stari->deleteLater();
    }
    QObject* f = modMetod::NapraviFormu(s("F_SLG"));
    if (!f) return modMetod::MeniNijeDefinisan();
    // The article is set before the form is shown. The properties go by name because f is known
    // only as a QObject; a misspelt name would raise no error but just add a dynamic property.
    f->setProperty("lngRobId", vrednost(s("Rob_Id")).toInt());
    f->setProperty("strRoba", vrednost(s("Rob_NAZIV")).toString());
    if (auto* w = qobject_cast<QWidget*>(f)) modMetod::Prikazi(w);
}

void Pre_Prodaja_Lager::keyPressEvent(QKeyEvent* e) {
    // F8 is accepted and dropped here, so neither the shared stock keys nor Registar acts on it.
    // Other keys go to KljucEkranaLagera first and reach Registar only if it did not handle them.
    if (e->key() == Qt::Key_F8) return e->accept();
    if (!KljucEkranaLagera(opis().ime, e, [this] { Selekcija(); })) Registar::keyPressEvent(e);
}

}  // namespace zorel

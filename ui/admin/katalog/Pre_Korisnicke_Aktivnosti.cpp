/*
 * Shows the logged user actions of a chosen period in an upper grid and, below it, the database
 * row that the current action touched. The period is asked first and kept in od_ and do_; Lista()
 * turns it into the bounds for the shared clsKorisnik_BUS instance, Stavke() hands the current
 * row's table name and key value to clsSys::DajRed, and print and export work from the rows shown
 * in the grid. Lista() gives no records until Show() has set otvoren_, so Show() has to run before
 * the form can hold data.
 */
#include "ui/admin/katalog/Pre_Korisnicke_Aktivnosti.h"

#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/modFont.h"
#include "ui/admin/katalog/clsSys.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace zorel {
namespace {

const QString kNaslovPreKorisnickeAktivnosti = QStringLiteral("Korisnicke aktivnosti");
const QString kFormatDatuma = QStringLiteral("dd.MM.yyyy");

// An invalid date becomes empty text, so a period without an end reads "do: " with nothing after
// it.
QString datum(const QDate& d) { return d.isValid() ? d.toString(kFormatDatuma) : QString(); }

}  // namespace

Pre_Korisnicke_Aktivnosti::Pre_Korisnicke_Aktivnosti(QWidget* parent)
    : Registar(
          {.ime = QStringLiteral("Pre_Korisnicke_Aktivnosti"),
           .naslov = kNaslovPreKorisnickeAktivnosti,
           .kolone = {{"name", "Tabela", 2200},
                      {"Tka_Naziv", "Tip aktivnosti", 1500},
                      {"Kor_Korisnicko_Ime", "Korisnik", 1500},
                      {"Ka_Datum_Vreme", "Datum i vreme", 2100, true, modRs::Poravnanje::Opste,
                       "dd.mm.yyyy hh:nn:ss"},
                      {"Ka_Napomena", "Napomena", 3500}},
           .filteri = {QStringLiteral("name"), QStringLiteral("Tka_Naziv"),
                       QStringLiteral("Kor_Korisnicko_Ime"), QStringLiteral("Ka_Napomena")},
           .dugmad = {QStringLiteral("Selekcija"), QStringLiteral("Filter"),
                      QStringLiteral("Stampa"), QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                      QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
           .stavke = true,
           // The list takes most of the height, the touched row a strip below it.
           .udeoZaglavlja = 1.25,
           .stalneKolone = true,
           .izborKolona = false},
          parent) {
    // A click on a heading does nothing and no sort arrow is drawn. This has to follow the base
    // constructor, which provides the grid.
    QHeaderView* zaglavlje = grid()->horizontalHeader();
    zaglavlje->setSectionsClickable(false);
    zaglavlje->setSortIndicatorShown(false);
    napraviMeni();
    // F10 reaches the same method through keyPressEvent(), so without this action the key still
    // works.
    if (auto* a = findChild<QAction*>(QStringLiteral("Selekcija")))
        connect(a, &QAction::triggered, this, &Pre_Korisnicke_Aktivnosti::Selekcija);
}

// rsKe belongs to the shared instance, which does not go away with this form, so the list is
// closed here explicitly.
Pre_Korisnicke_Aktivnosti::~Pre_Korisnicke_Aktivnosti() {
    modStandardneFunkcije::ZatvoriRs(clsKorisnik_BUS::deljeni().rsKe);
}

// "Korisnicke aktivnosti.." (Izvoz > U Excel, Stampa, Izlaz) and "Izlaz.." at the front of the
// toolbar.
void Pre_Korisnicke_Aktivnosti::napraviMeni() {
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    if (!toolbar) return;
    auto* meni = new QMenu(QStringLiteral("Korisnicke aktivnosti.."), this);
    meni->setObjectName(QStringLiteral("mnuAktivnosti"));
    QMenu* izvoz = meni->addMenu(QStringLiteral("Izvoz"));
    izvoz->setObjectName(QStringLiteral("mnuIzvoz"));
    QAction* uExcel = izvoz->addAction(QStringLiteral("U Excel"));
    uExcel->setObjectName(QStringLiteral("mnuUExcel"));
    QAction* stampa = meni->addAction(QStringLiteral("Stampa"));
    stampa->setObjectName(QStringLiteral("mnuStampa"));
    QAction* izlaz = meni->addAction(QStringLiteral("Izlaz"));
    izlaz->setObjectName(QStringLiteral("mnuIzlaz"));
    auto* izlazForme = new QAction(QStringLiteral("Izlaz.."), this);
    izlazForme->setObjectName(QStringLiteral("mnuIzlazForme"));

    // Both entries go in front of the action that was first, which gives the menu, then "Izlaz..",
    // then the older buttons. On an empty toolbar prvo is null and insertAction() appends, with
    // the same order as the result.
    QAction* prvo = toolbar->actions().isEmpty() ? nullptr : toolbar->actions().front();
    meni->menuAction()->setObjectName(QStringLiteral("mnuAktivnostiMeni"));
    toolbar->insertAction(prvo, meni->menuAction());
    toolbar->insertAction(prvo, izlazForme);
    // With InstantPopup a plain click on the button opens the menu.
    if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(meni->menuAction())))
        b->setPopupMode(QToolButton::InstantPopup);

    connect(uExcel, &QAction::triggered, this, [this] { UExcel(); });
    // Printing goes through Komanda() under the toolbar button's name instead of calling Stampaj()
    // directly.
    connect(stampa, &QAction::triggered, this, [this] { Komanda(QStringLiteral("Stampa")); });
    connect(izlaz, &QAction::triggered, this, &QWidget::close);
    connect(izlazForme, &QAction::triggered, this, &QWidget::close);
}

void Pre_Korisnicke_Aktivnosti::Show() {
    if (!otvoren_) {
        // Set before Registar::Show(): Lista() returns no records while the flag is false, so the
        // first load would come out empty.
        otvoren_ = true;
        const int godina = Sat::danas().year();
        od_ = QDate(godina, 1, 1);
        do_ = QDate(godina, 12, 31);
        // The period must be settled before the base class loads the list, because Lista() reads
        // od_ and do_.
        pitajPeriod();
        Registar::Show();  // the standard look, the list, the set-up
        // Comes after the load, since a move in the list replaces the panel text.
        prikaziPeriod();
        return;
    }
    // Later calls neither ask for the period nor reset it; the dates last chosen stay in force.
    Registar::Show();
}

// The list is read again even when the dates come back unchanged, which also picks up newly logged
// actions.
void Pre_Korisnicke_Aktivnosti::Selekcija() {
    pitajPeriod();
    Ucitaj();
    prikaziPeriod();
}

// Both dates are taken back whatever button closed the dialog.
void Pre_Korisnicke_Aktivnosti::pitajPeriod() {
    // The dialog takes and returns its values through one shared object, so the type and both
    // dates are filled in before every call. An invalid date goes in as an invalid QDateTime,
    // which keeps an open end open.
    izbori::Dana& d = izbori::dana();
    d.strTip = QStringLiteral("1100");
    d.dtOd = od_.isValid() ? QDateTime(od_, QTime(0, 0)) : QDateTime();
    d.dtDo = do_.isValid() ? QDateTime(do_, QTime(0, 0)) : QDateTime();
    izbori::Prikazi(d);
    // Only the day is kept; Lista() adds midnight again when it builds the bounds.
    od_ = d.dtOd.isValid() ? d.dtOd.date() : QDate();
    do_ = d.dtDo.isValid() ? d.dtDo.date() : QDate();
}

void Pre_Korisnicke_Aktivnosti::prikaziPeriod() {
    if (auto* panel = findChild<QLabel*>(QStringLiteral("Panel1")))
        panel->setText(QStringLiteral("Od: ") + datum(od_) + QStringLiteral(", do: ") + datum(do_));
}

// The shared instance's list; after an error of the list call the grid shows nothing. An empty
// date leaves that end of the period open.
RecordSet Pre_Korisnicke_Aktivnosti::Lista() {
    if (!otvoren_) return RecordSet();
    clsKorisnik_BUS& k = clsKorisnik_BUS::deljeni();
    // The previous result is closed before the shared instance fills rsKe again.
    modStandardneFunkcije::ZatvoriRs(k.rsKe);
    const QDateTime od =
        od_.isValid() ? QDateTime(od_, QTime(0, 0)) : modStandardneFunkcije::NultiDatum();
    // The call gets two real dates in every case: a missing start becomes NultiDatum(), a missing
    // end a day at the close of the year 9999.
    const QDateTime doDana = QDateTime(do_.isValid() ? do_ : QDate(9999, 12, 30), QTime(0, 0));
    k.ListaKorisnickihAktivnosti(od, doDana);
    return k.rsKe;
}

RecordSet Pre_Korisnicke_Aktivnosti::Stavke() {
    if (brojRedova() == 0) return RecordSet();
    try {
        // Ka_Ident is not among the grid's columns, yet the list has to supply it: it is the value
        // DajRed() looks up.
        return clsSys().DajRed(vrednost(QStringLiteral("name")).toString(),
                               vrednost(QStringLiteral("Ka_Ident")));
    } catch (const std::exception&) {
        // A row that cannot be read shows as an empty lower grid.
        modOpsti::ZanemariGresku(QStringLiteral("Pre_Korisnicke_Aktivnosti"),
                                 QStringLiteral("Z_Grid_RowColChange"));
        return RecordSet();
    }
}

RecordSet Pre_Korisnicke_Aktivnosti::PeriodLinija() const {
    RecordSet labele = modStampa::NoviRsLabele();
    // With both ends open no line is added, and the caller receives a finished set without rows.
    if (od_.isValid() || do_.isValid()) {
        QString tekst;
        if (od_.isValid()) tekst = QStringLiteral("Od: ") + datum(od_);
        if (do_.isValid()) tekst += QStringLiteral("  Do: ") + datum(do_);
        // trimmed() matters when only the end date is set: the text is then "  Do: ..." and loses
        // its two leading spaces. With both dates those spaces remain as the gap between the
        // parts.
        labele.dodajRed({4, QStringLiteral("Za razdoblje:"), tekst.trimmed()});
    }
    labele.zavrsiUcitavanje();
    return labele;
}

void Pre_Korisnicke_Aktivnosti::Stampaj() {
    if (brojRedova() == 0) return;
    // The rows come from the grid and not from rsKe, so the print follows what the grid presents.
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    RecordSet linija = PeriodLinija();
    modStampa::StampajListu(redovi, grid(), kNaslovPreKorisnickeAktivnosti, linija, QString(), true,
                            QString(), QString(), 0, true, QStringLiteral("x"), QStringLiteral("x"),
                            QStringLiteral("x"), QStringLiteral("x"), true, true, false, 2, 0,
                            QString(), false);
    linija.Close();
    Prvi();
}

void Pre_Korisnicke_Aktivnosti::UExcel() {
    try {
        modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                              modFont::WinUUnicode(kNaslovPreKorisnickeAktivnosti));
    } catch (const std::exception& e) {
        // The menu action calls this from a Qt slot, which an exception must not leave, so the
        // error is reported here.
        modOpsti::PrijaviGresku(e, QStringLiteral("Pre_Korisnicke_Aktivnosti"),
                                QStringLiteral("mnuUExcel_Click"));
    }
}

void Pre_Korisnicke_Aktivnosti::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F10) {
        // Like the other keys, only while its button is enabled.
        const auto* a = findChild<QAction*>(QStringLiteral("Selekcija"));
        // A missing action counts as enabled. The key is accepted even when the action is
        // disabled, so F10 never reaches the base class.
        if (!a || a->isEnabled()) Selekcija();
        e->accept();
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel

/*
 * Shows the object list of a class given by id, with columns, filter boxes, sums and period taken
 * from the metadata. The first Show opens the form: it finds the business object behind
 * lngKlsIdBUS, asks for the period where the class has one, loads the rows, then sets up filters
 * and sums. Selekcija leaves the period condition in strWhere_ and parametri_, and Lista reads
 * both on each load. The steps share meta_, whose record sets hold the last query made through it,
 * so each step queries it again before reading. The dates in od_ and do_ also label the printout
 * and the export.
 */
#include "ui/metapodaci/F__Pregled.h"

#include "core/Sat.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modForm.h"
#include "ui/izvoz/modExcel.h"
#include "ui/metapodaci/Metapodaci.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

namespace zorel {
namespace msf = modStandardneFunkcije;

namespace {

const QString kIzvorPregled = QStringLiteral("F__Pregled");
constexpr int kListaPregled = 1;
constexpr int kPeriod = 4;
constexpr int kFilterPregled = 5;

Registar::Opis opisPregleda() {
    return {
        .ime = QStringLiteral("F__Pregled"),
        .naslov = QString(),
        .dugmad = {QStringLiteral("Selekcija"), QStringLiteral("Filter"), QStringLiteral("Stampa"),
                   QStringLiteral("Sum"), QStringLiteral("Prvi"), QStringLiteral("Prethodni"),
                   QStringLiteral("Sledeci"), QStringLiteral("Zadnji")},
        // One form shows every class: its columns are the class's own, not a choice kept
        // under the form's name.
        .izborKolona = false};
}

// Only adDouble counts as real and only adInteger as whole; a column of another type gets no
// alignment or format from kolone.
bool jeRealan(int tip) { return tip == AdoTip::adDouble; }
bool jeCeo(int tip) { return tip == AdoTip::adInteger; }

using metapodaci::zaSvaki;

}  // namespace

// Reads no data: the class ids are needed for that, and they are first used when Show opens the
// form.
F__Pregled::F__Pregled(QWidget* parent) : Registar(opisPregleda(), parent) {
    setWindowIcon(modForm::StandardnaIkona(modForm::VrstaForme::Pregled));
    napraviMeni();
    if (auto* a = findChild<QAction*>(QStringLiteral("Selekcija")))
        connect(a, &QAction::triggered, this, &F__Pregled::Selekcija);
}

// bus_ is deleted only when this form had it created; an object that came from elsewhere is left
// to its owner.
F__Pregled::~F__Pregled() {
    if (busNas_ && bus_) delete bus_.data();
}

// "Klasa.." (Izvoz > U Excel, Izlaz) and "Izlaz.." as drop-downs at the front of the toolbar.
void F__Pregled::napraviMeni() {
    auto* toolbar = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    if (!toolbar) return;
    auto* mnuKlasa = new QMenu(QStringLiteral("Klasa.."), this);
    mnuKlasa->setObjectName(QStringLiteral("mnuKlasa"));
    QMenu* mnuIzvoz = mnuKlasa->addMenu(QStringLiteral("Izvoz"));
    mnuIzvoz->setObjectName(QStringLiteral("mnuIzvoz"));
    QAction* mnuUExcel = mnuIzvoz->addAction(QStringLiteral("U Excel"));
    mnuUExcel->setObjectName(QStringLiteral("mnuUExcel"));
    QAction* mnuIzlaz = mnuKlasa->addAction(QStringLiteral("Izlaz"));
    mnuIzlaz->setObjectName(QStringLiteral("mnuIzlaz"));
    auto* mnuIzlazForme = new QAction(QStringLiteral("Izlaz.."), this);
    mnuIzlazForme->setObjectName(QStringLiteral("mnuIzlazForme"));

    // Taken before anything is inserted, so both new entries land ahead of the old first action,
    // "Klasa.." before "Izlaz..". On an empty toolbar it is null and insertAction appends.
    QAction* prvo = toolbar->actions().isEmpty() ? nullptr : toolbar->actions().front();
    mnuKlasa->menuAction()->setObjectName(QStringLiteral("mnuKlasaMeni"));
    toolbar->insertAction(prvo, mnuKlasa->menuAction());
    toolbar->insertAction(prvo, mnuIzlazForme);
    // The button exists only once the action is in the toolbar, so this follows the insertion.
    // InstantPopup makes a plain click open the menu.
    if (auto* b = qobject_cast<QToolButton*>(toolbar->widgetForAction(mnuKlasa->menuAction())))
        b->setPopupMode(QToolButton::InstantPopup);

    connect(mnuUExcel, &QAction::triggered, this, [this] { UExcel(); });
    connect(mnuIzlaz, &QAction::triggered, this, &QWidget::close);
    connect(mnuIzlazForme, &QAction::triggered, this, &QWidget::close);
}

// The opening work runs once, guarded by otvoren_, so showing the form again neither asks for the
// period nor rebuilds the filters. A cancelled opening closes the form before the register's own
// Show is reached.
void F__Pregled::Show() {
    if (!otvoren_) {
        otvoren_ = true;
        modForm::PodesiIzgled(this, false);
        if (!otvori()) {
            close();
            return;
        }
        if (!sesija().blnOdustao) modForm::PodesiFormu(this, false);
    }
    Registar::Show();
}

// False when the opening was cancelled and the form closes.
bool F__Pregled::otvori() {
    const QDate danas = Sat::danas();
    // The starting period runs from 1 January to today: a form opened on 20 March offers 1 January
    // to 20 March of that year.
    od_ = QDate(danas.year(), 1, 1);
    do_ = danas;
    // Nothing to show without both classes: the form stays empty.
    if (lngKlsIdBUS <= 0 || lngKlsIdBaza <= 0 || !nadjiPoslovniObjekat()) {
        // Lista gives a closed record set in this state, because it needs both bus_ and a positive
        // lngKlsIdBaza.
        Ucitaj();
        return true;
    }
    // Has to come after nadjiPoslovniObjekat, which reads the other class through the same meta_
    // and leaves that class in rsJedno.
    meta_.Vidi(lngKlsIdBaza);
    if (meta_.rsJedno.IsOpen() && !meta_.rsJedno.Eof())
        naslov_ = msf::DajTekstPolja(meta_.rsJedno.value(QStringLiteral("Kls_NAZIV"))).trimmed();
    setWindowTitle(naslov_);

    // The flag belongs to the session, so it is cleared first; otherwise a cancel made earlier
    // would close this form.
    sesija().blnOdustao = false;
    Selekcija();
    if (sesija().blnOdustao) return false;
    // Comes after Selekcija, because the filter boxes are matched against the fields of the rows
    // it has just loaded.
    napraviFiltere();
    napraviZbir();
    return true;
}

// Goes from the class id to its Kls_Ime, from that name to an object, and accepts the object only
// if it is a clsKlase. On failure bus_ stays null and the error is reported.
bool F__Pregled::nadjiPoslovniObjekat() {
    meta_.Vidi(lngKlsIdBUS);
    const QString ime = meta_.rsJedno.IsOpen() && !meta_.rsJedno.Eof()
                            ? msf::DajTekstPolja(meta_.rsJedno.value(QStringLiteral("Kls_Ime")))
                            : QString();
    QObject* o = ime.isEmpty() ? nullptr : modMetod::DajObjekat(ime);
    bool nov = false;
    for (const modMetod::Unos& u : modMetod::Registar())
        if (u.ime == ime) {
            // Ownership is settled here: the object is this form's to delete only if the registry
            // makes a new one for the name and it is not a widget.
            nov = u.nacin == modMetod::Nacin::Nova && !qobject_cast<QWidget*>(o);
            break;
        }
    bus_ = qobject_cast<clsKlase*>(o);
    if (bus_) {
        busNas_ = nov;
        return true;
    }
    // A new object of the wrong type is not kept in bus_, so the destructor would not reach it; it
    // has to go now.
    if (nov) delete o;
    modOpsti::PrijaviGresku(Greska(kIzvorPregled, QStringLiteral("Poslovna klasa \"") + ime +
                                                      QStringLiteral("\" ne daje listu objekata")),
                            kIzvorPregled, QStringLiteral("Form_Load"));
    return false;
}

int F__Pregled::prviPrikaz(int vpId) { return metapodaci::prviPrikaz(meta_, lngKlsIdBaza, vpId); }

// The fields of the list, from its SQL with a condition no row meets.
QStringList F__Pregled::poljaListe() {
    QStringList polja;
    if (!bus_) return polja;
    // This overwrites bus_->rsObjekti with an empty result. Selekcija ends by loading the list
    // again, which puts the real rows back.
    bus_->IzlistajObjekte(lngKlsIdBaza, QStringLiteral(" And 1 = 0"));
    for (int i = 0; i < bus_->rsObjekti.FieldCount(); ++i)
        polja << bus_->rsObjekti.definicija(i).ime;
    return polja;
}

void F__Pregled::Selekcija() {
    if (!bus_) return;
    // Cleared before the metadata is read, so a class without a usable period property is listed
    // with no period condition.
    strWhere_.clear();
    parametri_.clear();
    try {
        const int pri = prviPrikaz(kPeriod);
        RecordSet svojstva;
        if (pri > 0) {
            meta_.IzlistajSvojstva(lngKlsIdBaza, kPeriod, pri);
            svojstva = meta_.rsSvojstva;
        }
        QStringList polja;
        bool procitana = false;
        zaSvaki(svojstva, [&](const RecordSet& svojstvo) {
            if (!msf::DajLogickoPolja(svojstvo.value(QStringLiteral("Psv_Aktivno")))) return;
            // Only a plain name that the list has goes into the condition; the dates are bound.
            const QString ime =
                msf::DajTekstPolja(svojstvo.value(QStringLiteral("Svoj_Ime"))).trimmed();
            if (!Dijalekt::jeIme(ime)) return;
            // The field list costs a query, so it is read at the first valid property name and
            // kept for the rest of the loop.
            if (!procitana) {
                polja = poljaListe();
                procitana = true;
            }
            const auto polje = std::find_if(polja.cbegin(), polja.cend(), [&](const QString& p) {
                return p.compare(ime, Qt::CaseInsensitive) == 0;
            });
            if (polje == polja.cend()) return;

            // The dialog's data is one shared object, held by reference: the current period goes
            // in, and the user's dates are read from it after Prikazi.
            izbori::Dana& d = izbori::dana();
            d.strTip = QStringLiteral("1100");
            d.dtOd = od_.isValid() ? QDateTime(od_, QTime(0, 0)) : QDateTime();
            d.dtDo = do_.isValid() ? QDateTime(do_, QTime(0, 0)) : QDateTime();
            izbori::Prikazi(d);
            // The chosen dates stay in the form, so the next selection starts from them. An empty
            // date becomes an invalid QDate, which means that end of the period is open.
            od_ = d.dtOd.isValid() ? d.dtOd.date() : QDate();
            do_ = d.dtDo.isValid() ? d.dtDo.date() : QDate();

            strWhere_.clear();
            parametri_.clear();
            // The list's own spelling of the name is quoted, not the one in the metadata, since a
            // quoted name can be case sensitive in a database while the match above ignores case.
            const QString kolona = Dijalekt::navedi(*polje);
            // Each bound adds its text and its parameter together, so the placeholders and
            // parametri_ stay in step. With only a start date the condition has :DatumOd alone and
            // one parameter.
            if (od_.isValid()) {
                strWhere_ += QStringLiteral(" And ") + kolona + QStringLiteral(" >= :DatumOd");
                parametri_.push_back({QStringLiteral("DatumOd"), QDateTime(od_, QTime(0, 0))});
            }
            if (do_.isValid()) {
                strWhere_ +=
                    QStringLiteral("       And ") + kolona + QStringLiteral(" <= :DatumDo");
                parametri_.push_back({QStringLiteral("DatumDo"), QDateTime(do_, QTime(0, 0))});
            }
        });
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPregled, QStringLiteral("Selekcija"));
    }
    // Outside the try block, so the list is loaded again even when reading the period failed.
    osvezi();
}

RecordSet F__Pregled::Lista() {
    if (!bus_ || lngKlsIdBaza <= 0) return RecordSet();
    try {
        bus_->IzlistajObjekte(lngKlsIdBaza, strWhere_, parametri_);
        RecordSet rs = bus_->rsObjekti;
        // The columns are set from the same record set that is returned, so the grid matches the
        // fields of this load.
        postaviKolone(kolone(rs));
        return rs;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPregled, QStringLiteral("UcitajListu"));
    }
    return RecordSet();
}

// Every field of the list in its order: a property of the list view that is active shows its
// column with its caption and width, an inactive one hides it; a field without a property keeps
// the default look.
modRs::KoloneGrida F__Pregled::kolone(const RecordSet& rs) {
    modRs::KoloneGrida k;
    // The header gives its section size in pixels, while column widths here are kept in twips.
    const int podrazumevana = modRs::uTwipse(grid()->horizontalHeader()->defaultSectionSize());
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const QString ime = rs.definicija(i).ime;
        k.push_back({ime, ime, podrazumevana});
    }
    const int pri = prviPrikaz(kListaPregled);
    if (pri <= 0) return k;
    meta_.IzlistajSvojstva(lngKlsIdBaza, kListaPregled, pri);
    zaSvaki(meta_.rsSvojstva, [&](const RecordSet& svojstvo) {
        const QString ime = msf::DajTekstPolja(svojstvo.value(QStringLiteral("Svoj_Ime")));
        const bool aktivno = msf::DajLogickoPolja(svojstvo.value(QStringLiteral("Psv_Aktivno")));
        // k was filled from rs field by field, so index i is the same field in both and
        // definicija(i) gives the type of this column. A property that matches no field changes
        // nothing.
        for (int i = 0; i < k.size(); ++i) {
            modRs::KolonaGrida& kol = k[i];
            if (kol.polje.compare(ime, Qt::CaseInsensitive) != 0) continue;
            kol.vidljiva = aktivno;
            if (!aktivno) continue;
            kol.naslov = msf::DajTekstPolja(svojstvo.value(QStringLiteral("Psv_Labela")));
            // The fraction is cut before multiplying: a Psv_Sirina of 40.7 becomes 40 and gives a
            // width of 1000.
            kol.sirina = 25 * int(msf::DajBrojPolja(svojstvo.value(QStringLiteral("Psv_Sirina"))));
            const int tip = rs.definicija(i).tip;
            if (jeRealan(tip)) {
                kol.poravnanje = modRs::Poravnanje::Desno;
                kol.format = QStringLiteral("##,##0.00");
            } else if (jeCeo(tip)) {
                kol.poravnanje = modRs::Poravnanje::Desno;
            }
        }
    });
    return k;
}

// One box per property of the filter view, for the fields the list has.
void F__Pregled::napraviFiltere() {
    QStringList polja;
    const int pri = prviPrikaz(kFilterPregled);
    if (pri > 0) {
        meta_.IzlistajSvojstva(lngKlsIdBaza, kFilterPregled, pri);
        zaSvaki(meta_.rsSvojstva, [&](const RecordSet& svojstvo) {
            if (svojstvo.value(QStringLiteral("Psv_Id")).toInt() <= 0) return;
            // The property name is only used for the lookup; the box gets the name as the loaded
            // list spells it, and a property without a field gets no box.
            const int k =
                rsZ().indeksPolja(msf::DajTekstPolja(svojstvo.value(QStringLiteral("Svoj_Ime"))));
            if (k >= 0) polja << rsZ().definicija(k).ime;
        });
    }
    postaviFiltere(polja);
}

// The summed columns of the list view.
void F__Pregled::napraviZbir() {
    zbir_.clear();
    const int pri = prviPrikaz(kListaPregled);
    if (pri > 0) {
        meta_.IzlistajSvojstva(lngKlsIdBaza, kListaPregled, pri);
        zaSvaki(meta_.rsSvojstva, [&](const RecordSet& svojstvo) {
            // Names are joined with a comma after each one, the last included: Iznos and Porez
            // give "Iznos,Porez,". Stampaj and Sume pass the same string on.
            if (msf::DajLogickoPolja(svojstvo.value(QStringLiteral("Psv_Zbirno"))))
                zbir_ += msf::DajTekstPolja(svojstvo.value(QStringLiteral("Svoj_Ime"))) +
                         QLatin1Char(',');
        });
    }
    postaviZbirnaPolja(zbir_);
}

// Describes the period for the printout and the export; with both ends open the label set has no
// row.
RecordSet F__Pregled::PeriodLinija() const {
    RecordSet labele = modStampa::NoviRsLabele();
    if (!od_.isValid() && !do_.isValid()) return labele;
    QString tekst;
    if (od_.isValid()) tekst = QStringLiteral(" Od: ") + od_.toString(QStringLiteral("dd.MM.yyyy"));
    // With both dates the text becomes "Od: 01.03.2024  Do: 31.03.2024". With only the end date
    // tekst is still empty here, and the final trim removes the leading spaces.
    if (do_.isValid())
        tekst =
            tekst.trimmed() + QStringLiteral("  Do: ") + do_.toString(QStringLiteral("dd.MM.yyyy"));
    labele.dodajRed({4, QStringLiteral("Za razdoblje:"), tekst.trimmed()});
    labele.zavrsiUcitavanje();
    return labele;
}

// The layout follows the load because Lista sets the grid's columns anew.
void F__Pregled::osvezi() {
    Ucitaj();
    rasporedi();
}

// The register's layout, as on a resize.
void F__Pregled::rasporedi() {
    // Old and new size are equal, as nothing was resized. Calling the base handler directly does
    // the layout at once, without waiting for the event loop.
    QResizeEvent e(size(), size());
    Registar::resizeEvent(&e);
}

void F__Pregled::Stampaj() {
    if (brojRedova() == 0) return;
    RecordSet redovi = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(redovi, grid(), windowTitle(), PeriodLinija(), zbir_, true, QString(),
                            QString(), 0, true, QStringLiteral("x"), QStringLiteral("x"),
                            QStringLiteral("x"), QStringLiteral("x"), true, false, false, 2, 0,
                            QString(), false);
    Zadnji();
}

void F__Pregled::UExcel() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()), naslov_,
                          PeriodLinija());
    // Loads the rows again after the export, so the current row has to be set anew; Prvi is called
    // only if the load gave rows.
    osvezi();
    if (brojRedova() > 0) Prvi();
}

// Does nothing on an empty list, which also covers a form that stayed empty and never had zbir_
// built.
void F__Pregled::Sume() {
    if (brojRedova() == 0) return;
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), zbir_, false);
    Prvi();
}

// Hiding the filter shows fresh rows from the database.
void F__Pregled::FilterSakriven() { osvezi(); }

void F__Pregled::keyPressEvent(QKeyEvent* e) {
    // F10 asks for the period again. The event is accepted and kept from the register, which gets
    // the other keys.
    if (e->key() == Qt::Key_F10) {
        Selekcija();
        e->accept();
        return;
    }
    Registar::keyPressEvent(e);
}

}  // namespace zorel

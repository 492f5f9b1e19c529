/*
 * Shows the movements of one article in one stock location as a grid, or as a chart in the same
 * place. The location, article and year come from the caller or from the selection dialog, and
 * cls_ builds the rows from them. The columns depend on the location and on the warehouse keeper's
 * mode, so they are set before the rows are loaded; the chart and the status panels are filled
 * after. Rebuilding or summing the card ends with the same full reload. Closing clears the
 * location and the article, so the next opening starts from a new choice.
 */
#include "stock/kartica/F_Kartica.h"

#include "core/Modalno.h"
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "masterdata/artikli/clsRoba.h"
#include "stock/kartica/F_Kartica_Sel.h"
#include "stock/kartica/GrafikonKartice.h"
#include "stock/kartica/OtvaranjeDokumenta.h"
#include "stock/kartica/rptKartica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/Aplikacija.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/izvoz/modExcel.h"

#include <QAction>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QValueAxis>
#include "data/Tekst.h"

namespace zorel {
namespace {

// The trailing blank is needed because UExcel appends the article's name directly.
const QString kNaslovKarticaKartica = QStringLiteral("Kartica robe ");
// Quantities and the price with the decimals they have, two at least, four at most: one row
// reads 100,00 in every column and 3,333 where it was typed so.
constexpr const char* kKolicina = "##,##0.00##";

// The card's columns; the price and value columns (from Pros_Cen on) are hidden for the
// warehouse keeper, the selling ones narrowed unless the location keeps selling prices.
modRs::KoloneGrida kolone(bool magacioner, bool prodajne) {
    // A prodajnaSirina above 0 marks a selling column, and its plain width is then ignored.
    // Prod_Cen, for example, is 915 twips wide when selling prices are kept and 50 when not. Any
    // column with a format is aligned right.
    const auto k = [&](const char* polje, const char* naslov, int sirina, const char* format,
                       bool vrednost = false, int prodajnaSirina = 0) {
        const bool prodajna = prodajnaSirina > 0;
        return modRs::KolonaGrida{s(polje),
                                  s(naslov),
                                  prodajna && !prodajne ? 50
                                  : prodajna            ? prodajnaSirina
                                                        : sirina,
                                  !(magacioner && (vrednost || prodajna)),
                                  *format ? modRs::Poravnanje::Desno : modRs::Poravnanje::Opste,
                                  s(format)};
    };
    return {k("Red_Br", "Rbr.", 500, ""),
            k("Datum", "Datum", 850, "dd.MM.yy"),
            k("Dnev_Opis", "Opis", 2600, ""),
            k("Kol_Ul", "Ulaz", 1000, kKolicina),
            k("Kol_Izl", "Izlaz", 1000, kKolicina),
            k("Stanje", "Stanje", 1000, kKolicina),
            k("Rob_Jm", "Jm", 450, ""),
            k("Pros_Cen", "Cena", 1100, kKolicina, true),
            k("Nab_Vred_Ul", "Nab.vred.ul", 1124, "##,##0.00", true),
            k("Nab_Vred_Izl", "Nab.vred.izl", 1124, "##,##0.00", true),
            k("Nab_Vred", "Nab.vred.", 1124, "##,##0.00", true),
            k("Prod_Cen", "Prod.cena", 0, "##,##0.00", true, 915),
            k("Prod_Vred_Ul", "Prod.vred.ul", 0, "##,##0.00", true, 1124),
            k("Prod_Vred_Izl", "Prod.vred.izl", 0, "##,##0.00", true, 1124),
            k("Prod_Vred", "Prod.vred.", 0, "##,##0.00", true, 1110)};
}

}  // namespace

// The location and the mode are not known yet, so the columns start from the plainest case; Show
// and ucitajKarticu set them again with the real flags.
F_Kartica::F_Kartica(QWidget* parent)
    : Registar({.ime = s("F_Kartica"),
                .naslov = kNaslovKarticaKartica,
                .kolone = kolone(false, false),
                .filteri = {s("Dnev_Opis")},
                .sume = s("Kol_Ul,Kol_Izl,Nab_Vred_Ul,Nab_Vred_Izl"),
                .dugmad = {s("Dodaj"), s("Izmeni"), s("Brisi"), s("Vidi"), s("Sort"),
                           s("Selekcija"), s("Filter"), s("Trazi"), s("Stampa"), s("Sum"),
                           s("Prvi"), s("Prethodni"), s("Sledeci"), s("Zadnji"), s("tlbGraf")},
                .stalneKolone = false,
                .izborKolona = false},
               parent) {
    // The view is a child of the window, which deletes it, and it owns its chart. It starts
    // hidden, with the grid in front.
    cart_ = new QChartView(new QChart, this);
    cart_->setObjectName(s("Cart"));
    cart_->hide();
    panel2_ = findChild<QLabel*>(s("Panel2"));
    panel3_ = panelStatusa("Panel3");
    panel4_ = panelStatusa("Panel4");
    // A button that is not found is passed over, so the window still opens without it.
    if (QAction* a = findChild<QAction*>(s("Vidi"))) a->setToolTip(s("Vidi dokument <F4>"));
    if (QAction* a = findChild<QAction*>(s("Selekcija")))
        connect(a, &QAction::triggered, this, &F_Kartica::Selekcija);
    if (QAction* a = findChild<QAction*>(s("tlbGraf"))) {
        a->setText(s("Grafik"));
        a->setToolTip(s("Grafik kretanja stanja"));
        connect(a, &QAction::triggered, this, &F_Kartica::Graf);
    }
    // The card keeps its posting order: a click on a heading sorts nothing.
    grid()->horizontalHeader()->setSectionsClickable(false);
    // The selling columns of a location without selling prices are 50 twips: next to nothing.
    grid()->horizontalHeader()->setMinimumSectionSize(0);
    napraviMenije();
}

F_Kartica::~F_Kartica() = default;

void F_Kartica::napraviMenije() {
    QMenu* roba = meniNaTraci("mnuRoba", "Roba..");
    stavkaMenija(roba, "mnuDodaj", "Dodaj");
    stavkaMenija(roba, "mnuIzmeni", "Izmena ");
    stavkaMenija(roba, "mnuBrisi", "Brisanje");
    QMenu* izvoz = roba->addMenu(s("Izvoz podataka"));
    postaviPravo(izvoz, PravoKomande::Slobodno);
    izvoz->menuAction()->setObjectName(s("mnuIzvoz"));
    stavkaMenija(izvoz, "mnuExcel", "U Excel", [this] { UExcel(); });
    stavkaMenija(
        roba, "mnuStampa", "Stampa", [this] { Stampaj(); }, PravoKomande::Stampa);
    stavkaMenija(
        roba, "mnuIzlaz1", "Izlaz", [this] { close(); }, PravoKomande::Slobodno);

    QMenu* alati = meniNaTraci("mnuAlati", "Programski alati..");
    // The item is kept in a member because Show sets its visibility from the service mode each
    // time.
    mnuRekonstrukcija_ = stavkaMenija(alati, "mnuRekonstrukcija", "Rekonstrukcija kartice",
                                      [this] { RekonstrukcijaKartice(); });
    stavkaMenija(alati, "mnuSumiranje", "Sumiranje", [this] { Sumiranje(); });

    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuPregled", "Pregled kupovine i prodaje");
    stavkaMenija(izv, "mnuOtvoriDokument", "Otvori dokument", [this] { OtvoriDokument(); });
    stavkaMenija(izv, "mnuStruktura", "Struktura prometa po dokumentima",
                 [this] { StrukturaPrometa(); });
    izlazNaTraci();
}

void F_Kartica::Show() {
    // The questions belong to an opening; a Show on a window already visible skips them and keeps
    // the current choice.
    if (!isVisible()) {
        blnPoDatumu = false;
        procitajLagerIRobu();
        if (lngGodina == 0) lngGodina = Sat::danas().year();
        // The flag is shared by the whole session, so it is cleared first: afterwards it can only
        // be true if Selekcija was cancelled just now.
        sesija().blnOdustao = false;
        // The dialog opens only when both ids are missing; one given id is enough to skip it.
        if (lngZlgId <= 0 && lngRobId <= 0) Selekcija();
        if (sesija().blnOdustao) {
            close();
            return;
        }
    }
    // On the first opening ucitana_ is still false while Selekcija runs, so the dialog only stores
    // the choice and the card is not loaded twice. On a later opening Selekcija reloads the card
    // itself.
    const bool prvi = !ucitana_;
    ucitana_ = true;
    postaviKolone(kolone(blnZaMagacionera, blnProdCena));
    Registar::Show();
    if (prvi) posleUcitavanja();
    setWindowTitle(kNaslovKarticaKartica);
    mnuRekonstrukcija_->setVisible(sesija().blnServisniRezim);
    // Each Show returns to the grid, even if the chart was in front before.
    grid()->show();
    cart_->hide();
}

void F_Kartica::procitajLagerIRobu() {
    if (lngZlgId > 0) {
        clsZLG zlg;
        if (zlg.PostaviSvojstva(lngZlgId)) {
            strZlg = zlg.strNaziv;
            blnProdCena = zlg.blnProdCen;
        }
    }
    // The name is emptied first so that an article that cannot be read does not appear under the
    // previous one's name.
    strRobNaziv.clear();
    if (lngRobId > 0) {
        clsRoba roba;
        if (roba.PostaviSvojstva(lngRobId)) {
            strRobNaziv = roba.strNaziv;
            strRobStaraSifra = roba.strStaraSifra;
            strRobSifra_ = roba.strSifra;
        }
    }
}

RecordSet F_Kartica::Lista() {
    procitajLagerIRobu();
    if (blnZaMagacionera)
        cls_.NapuniListuZaMagacionera(lngZlgId, lngRobId, lngGodina);
    else
        cls_.NapuniListu(lngZlgId, lngRobId, lngGodina, blnPoDatumu);
    // The caller gets a clone, while cls_ keeps its own set for popuniGrafikon. If no list was
    // opened, an empty set is returned.
    return cls_.rsLista.IsOpen() ? cls_.rsLista.Clone() : RecordSet();
}

// The order matters: procitajLagerIRobu sets blnProdCena, which decides the columns, and
// posleUcitavanja needs the new rows for the chart and for the move to the last row.
void F_Kartica::ucitajKarticu() {
    procitajLagerIRobu();
    postaviKolone(kolone(blnZaMagacionera, blnProdCena));
    Ucitaj();
    posleUcitavanja();
}

void F_Kartica::posleUcitavanja() {
    popuniGrafikon();
    if (panel2_) panel2_->setText(s("LAGER: ") + strZlg);
    if (panel3_) panel3_->setText(s("ROBA: ") + strRobNaziv);
    if (panel4_) panel4_->setText(blnPoDatumu ? s("po datumu") : s("po redu"));
    Zadnji();
}

// Offers the current choice as the starting values and takes over the new one. A cancel leaves the
// card's own values alone and only raises the session flag, which Show reads to close the window
// again.
void F_Kartica::Selekcija() {
    F_Kartica_Sel sel(this);
    sel.lngZlgId = lngZlgId;
    sel.lngRobId = lngRobId;
    sel.lngGodina = lngGodina;
    sel.blnPoDatumu = blnPoDatumu;
    sel.Ucitaj();
    sel.postaviLager(lngZlgId, strZlg);
    sel.postaviRobu(lngRobId, strRobNaziv);
    Modalno::PrikaziModalno(&sel);
    if (!sel.blnIzbor) {
        sesija().blnOdustao = true;
        return;
    }
    blnProdCena = sel.blnProdCena;
    // A confirmed dialog without both a location and an article keeps the current ids, names and
    // year, and does not count as a cancel.
    if (sel.lngZlgId < 1 || sel.lngRobId < 1) return;
    lngZlgId = sel.lngZlgId;
    lngRobId = sel.lngRobId;
    strRobNaziv = sel.strRoba;
    strZlg = sel.strLager;
    lngGodina = sel.lngGodina;
    blnPoDatumu = sel.blnPoDatumu;
    // Before the first load there is nothing to refresh; Show loads the card afterwards.
    if (ucitana_) ucitajKarticu();
}

void F_Kartica::Vidi() { OtvoriDokument(); }

void F_Kartica::OtvoriDokument() {
    // Without a current row there is no document code or id to open.
    if (tekuciRed() < 0) return;
    OtvaranjeDokumenta::Otvori(vrednost(s("Dnev_Dok")).toString(), vrednost(s("Id")).toInt());
}

void F_Kartica::Graf() {
    // The grid's visibility is the only record of which view is in front, so each call swaps the
    // two. The chart is placed by hand over the grid's rectangle.
    const bool grafikon = grid()->isVisible();
    grid()->setVisible(!grafikon);
    cart_->setGeometry(grid()->geometry());
    cart_->setVisible(grafikon);
}

// Three series over every day of the card's years; a card without rows leaves the chart as is.
void F_Kartica::popuniGrafikon() {
    const std::vector<GrafikonKartice::Dan> dani = GrafikonKartice::Tacke(cls_.rsLista);
    if (dani.empty()) return;
    // The new chart is built completely before it replaces the old one, so no points or axes of
    // the previous card remain.
    auto* chart = new QChart;
    auto* osaX = new QCategoryAxis;
    osaX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    auto* osaY = new QValueAxis;
    chart->addAxis(osaX, Qt::AlignBottom);
    chart->addAxis(osaY, Qt::AlignLeft);
    // Both limits start at 0, so the zero line is always in view: balances between 40 and 100 give
    // an axis from 0 to 100.
    double najmanje = 0, najvise = 0;
    const char* const imena[] = {"Ulaz", "Izlaz", "Stanje"};
    for (int k = 0; k < 3; ++k) {
        auto* serija = new QLineSeries;
        serija->setName(QLatin1String(imena[k]));
        QList<QPointF> tacke;
        tacke.reserve(qsizetype(dani.size()));
        for (size_t i = 0; i < dani.size(); ++i) {
            const double y = k == 0 ? dani[i].ulaz : k == 1 ? dani[i].izlaz : dani[i].stanje;
            najmanje = std::min(najmanje, y);
            najvise = std::max(najvise, y);
            // The horizontal value is the day's index, not its date; the month labels below use
            // the same index.
            tacke << QPointF(double(i), y);
        }
        serija->replace(tacke);
        // Qt attaches an axis only to a series that is already in the chart, so addSeries has to
        // come first.
        chart->addSeries(serija);
        serija->attachAxis(osaX);
        serija->attachAxis(osaY);
    }
    // One label per month, on its first day; the same month of another year needs its own key.
    for (size_t i = 0; i < dani.size(); ++i)
        if (!dani[i].oznaka.isEmpty())
            osaX->append(dani[i].oznaka + QString(int(i / 366), QChar(0x200B)), double(i));
    // Indexes start at 0, so 365 days run from 0 to 364.
    osaX->setRange(0, double(dani.size() - 1));
    // If all values are 0, the axis runs from 0 to 1 instead of having no height.
    osaY->setRange(najmanje, najvise > najmanje ? najvise : najmanje + 1);
    QChart* staro = cart_->chart();
    cart_->setChart(chart);
    // setChart releases the former chart without deleting it, so it must be deleted here, and only
    // after the swap.
    delete staro;
}

// Returns -1 on cancel, and 0 when the dialog leaves no positive year; callers stop only on a
// negative number and pass 0 on. Without a usable suggestion the dialog starts at the current
// year.
int F_Kartica::izaberiGodinu(int predlog) const {
    izbori::Godine& g = izbori::godine();
    g.lngGodina = predlog > 0 ? predlog : Sat::danas().year();
    // The dialog's data is a shared object, so an earlier confirmation must be cleared or a cancel
    // would pass for a choice.
    g.Izbor = false;
    izbori::Prikazi(g);
    if (!g.Izbor) return -1;
    return g.lngGodina > 0 ? g.lngGodina : 0;
}

void F_Kartica::RekonstrukcijaKartice() {
    // The menu item is only hidden outside the service mode, so the mode is checked again before
    // anything is rebuilt.
    if (!sesija().blnServisniRezim) return;
    const int godina = izaberiGodinu(lngGodina);
    if (godina < 0) return;
    cls_.Rekonstrukcija(lngZlgId, lngRobId, godina);
    ucitajKarticu();
}

void F_Kartica::Sumiranje() {
    const int godina = izaberiGodinu(lngGodina);
    if (godina < 0) return;
    cls_.sumiranje(lngZlgId, lngRobId, godina);
    // The sums are worked out by cls_, so the grid, the chart and the panels need a full reload to
    // show them.
    ucitajKarticu();
}

// The net quantity per document code over the card's year (every year: 1900 to 2150).
void F_Kartica::StrukturaPrometa() {
    if (tekuciRed() < 0) return;
    const int g = lngGodina;
    // A year of 2020 gives 1 January to 31 December 2020; a year of 0 means no limit to a single
    // year.
    const QDateTime od(QDate(g != 0 ? g : 1900, 1, 1), QTime(0, 0));
    const QDateTime kraj(QDate(g != 0 ? g : 2150, 12, 31), QTime(0, 0));
    clsSLG slg;
    // The location and the article come from the current row, not from the window's members.
    // Without a result no window opens.
    if (const auto zbir = slg.IzlistajPoDokumentima(vrednost(s("Zlg_Id")).toInt(),
                                                    vrednost(s("Rob_Id")).toInt(), od, kraj))
        Pre_Sume::Prikazi(*zbir, false, RecordSet());
}

void F_Kartica::Stampaj() {
    if (brojRedova() == 0) return;
    rptKartica::Prikazi({.prodajne = blnProdCena,
                         .sifra = strRobSifra_,
                         .naziv = strRobNaziv,
                         .staraSifra = strRobStaraSifra,
                         .lager = strZlg},
                        modRs::PrikazaniRedovi(grid()));
}

void F_Kartica::UExcel() { modExcel::IzveziListu(grid(), kNaslovKarticaKartica + strRobNaziv); }

void F_Kartica::Sume() {
    if (brojRedova() == 0) return;
    // The fields to add up are the ones given as sume in the constructor.
    modRs::PrikaziSume(modRs::PrikazaniRedovi(grid()), grid(), opis().sume, false);
    Zadnji();
}

void F_Kartica::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_F5:
        case Qt::Key_F6:
        case Qt::Key_F7:
            // These keys are taken here and do nothing; without these cases they would reach the
            // handler in Registar.
            e->accept();
            return;
        case Qt::Key_F10:
            // The key runs the selection through RadnjaKorisnika, under this window's name and the
            // name of the toolbar button.
            RadnjaKorisnika(opis().ime, s("Selekcija"), [this] { Selekcija(); });
            e->accept();
            return;
        default:
            Registar::keyPressEvent(e);
    }
}

void F_Kartica::resizeEvent(QResizeEvent* e) {
    // The base class handles the new size first; the chart then copies the grid's rectangle, even
    // while it is hidden.
    Registar::resizeEvent(e);
    cart_->setGeometry(grid()->geometry());
}

void F_Kartica::closeEvent(QCloseEvent* e) {
    // The mode and both ids are dropped on closing, so a caller has to set them before every
    // opening. With both ids at 0, the next Show asks through Selekcija, while the year is kept as
    // its suggestion.
    blnZaMagacionera = false;
    lngZlgId = 0;
    lngRobId = 0;
    Registar::closeEvent(e);
}

}  // namespace zorel

/*
 * Shows the contributions and taxes of one payroll run, or of every run in a period, and turns the
 * lines in the grid into payment orders for printing and export. The run id lngOpId decides the
 * mode: from 1 up it names a run, and at 0 the dates datOd and datDo apply. ListaObracuna
 * calculates the list and the totals together and keeps the rounding answer that Virmani uses
 * later. The totals live in labels under the grid, which are found by object name and read again
 * for the header lines of print and export.
 */
#include "payroll/virmani/F_Virmani_Doprinosi.h"

#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/clsVirman.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Used by the grid's amount columns and the totals' labels alike, so both show numbers in the same
// form.
const char* const kFormatDoprinosa = "##,##0.00";

// Describes the grid: its columns by field name, the filter on the contribution's name, and the
// titles of the print and the Excel sheet. The toolbar buttons come from the base form, shared
// with the other order forms.
Registar::Opis opisDoprinosa() {
    Registar::Opis o{.ime = s("F_Virmani_Doprinosi"), .naslov = s("Doprinosi")};
    o.kolone = {
        {s("RedBr"), s("Rbr"), 500},
        {s("Doprinos"), s("Doprinos"), 3500},
        {s("V_Poziv_Na_Broj"), s("Poziv na broj"), 2200},
        {s("Procenat"), s("Procenat"), 1000, true, modRs::Poravnanje::Desno, s(kFormatDoprinosa)},
        {s("Racun"), s("Teku}i ra~un"), 2000},
        {s("Iznos"), s("Iznos"), 1500, true, modRs::Poravnanje::Desno, s(kFormatDoprinosa)}};
    o.filteri = {s("Doprinos")};
    o.naslovStampe = s("Porezi i doprinosi");
    o.naslovExcela = s("Doprinosi i porezi");
    o.dugmad = VirmaniObracuna::DugmadTrake();
    o.izborKolona = false;
    return o;
}

// The frame's captions, value labels and the header lines of print and export.
struct RedUkupnih {
    const char* natpis;
    const char* labela;
    const char* zaglavlje;
    // A pointer to a member of the totals, so that one loop can read a different total for each
    // row with ukupni_.*r.vrednost.
    double NaloziObaveza::Ukupni::*vrednost;
};
using U = NaloziObaveza::Ukupni;
// The order here is the order in the frame and in the printed header. A new entry adds a caption,
// a label and a header line at once; its label name must be unique, because the label is later
// found by it.
const RedUkupnih kRedoviUkupnih[] = {
    {"Ukupno za isplatu (bruto + doprinosi poslodavca + komore) ...........", "lblUkupno",
     "Ukupno za isplatu: ", &U::ukupno},
    {"Komore .....................................................................................",
     "lblKomore", "Komore: ", &U::komore},
    {"Doprinosi na teret poslodavca ......................................................",
     "lblDoprinosiPoslodavca", "Doprinosi poslodavca: ", &U::poslodavac},
    {"Ukupna bruto plata......................................................................",
     "lblBrutoPlata", "Bruto: ", &U::bruto},
    {"Doprinosi na teret radnika............................................................",
     "lblDoprinosiRadnik", "Doprinosi na teret radnika: ", &U::radnik},
    {"Porez (na teret radnika)...............................................................",
     "lblPorez", "Porez: ", &U::porez},
    {"Neto za isplatu (gotovina)..............................................................",
     "lblZaIsplatuGotovina", "Neto za isplatu (gotovina): ", &U::gotovina},
    {"Neto za isplatu (teku}i ra~un ili {tedna knji`ica)............................",
     "lblZaIsplatuRacun", "Neto za isplatu (ra~un): ", &U::racun},
};

}  // namespace

F_Virmani_Doprinosi::F_Virmani_Doprinosi(QWidget* parent)
    : VirmaniObracuna(opisDoprinosa(), parent) {
    // The period defaults to the whole current year, from 1 January to 31 December, until the user
    // picks another.
    const int godina = Sat::danas().year();
    datOd = QDate(godina, 1, 1);
    datDo = QDate(godina, 12, 31);
    // The print buttons call the same methods as the menu entries below.
    PostaviTraku({"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort", "Trazi"},
                 {{"tblLista", "1. Lista", [this] { Stampaj(); }},
                  {"tblVirmani", "2. Virmani", [this] { Virmani(); }}});
    QMenu* dop = meniNaTraci("mnuDoprinosi", "Doprinosi..");
    QMenu* izvoz = PodmeniIzvoza(dop);
    // The export entries pass PravoKomande::Slobodno explicitly, while the print entries keep the
    // default right.
    stavkaMenija(
        izvoz, "mnuExcel", "Lista u Excel", [this] { UExcel(); }, PravoKomande::Slobodno);
    stavkaMenija(
        izvoz, "mnuFXExcel", "FX virmani u Excel", [this] { FxVirmani(); }, PravoKomande::Slobodno);
    stavkaMenija(
        izvoz, "mnuIzvozUHalkom", "Izvoz u Halkom tekstualni fajl", [this] { IzvozUHalkom(); },
        PravoKomande::Slobodno);
    QMenu* stampa = PodmeniStampe(dop);
    stavkaMenija(stampa, "mnuLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "mnuVirmani", "Virmani", [this] { Virmani(); });
    stavkaMenija(dop, "mnuIzlaz1", "Izlaz");
    ZavrsiTraku();

    frmUkupniIznosi_ = new QFrame(this);
    frmUkupniIznosi_->setObjectName(s("frmUkupniIznosi"));
    frmUkupniIznosi_->setFrameShape(QFrame::StyledPanel);
    auto* l = new QGridLayout(frmUkupniIznosi_);
    auto* naslov = new QLabel(modFont::ZaPrikaz(s("Ukupni iznosi")), frmUkupniIznosi_);
    naslov->setObjectName(s("lblNaslovUkupno"));
    // The title spans both columns of row 0, which is why the rows of totals start at 1.
    l->addWidget(naslov, 0, 0, 1, 2);
    int i = 1;
    for (const RedUkupnih& r : kRedoviUkupnih) {
        l->addWidget(new QLabel(modFont::ZaPrikaz(QLatin1String(r.natpis)), frmUkupniIznosi_), i,
                     0);
        auto* v = new QLabel(frmUkupniIznosi_);
        // This name is the only link back to the label; no pointer to it is kept.
        v->setObjectName(QLatin1String(r.labela));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The counter moves on only here, after the caption and the value have been put in the
        // same row.
        l->addWidget(v, i++, 1);
    }
    // Gives the labels their text before a first list has been calculated.
    prikaziUkupne();
}

QString F_Virmani_Doprinosi::Naslov() const { return s("Doprinosi"); }
QString F_Virmani_Doprinosi::SredinaImena() const { return s("_Plata_Doprinosi_"); }

// A run is dated by the base form; a period has no single run, so its last day is used.
QDate F_Virmani_Doprinosi::DatumImena() const {
    return lngOpId >= 1 ? VirmaniObracuna::DatumImena() : datDo;
}

// Offers a run first and, if none is chosen, a period. Returns false only when both choices are
// declined.
bool F_Virmani_Doprinosi::IzaberiObracun() {
    if (VirmaniObracuna::IzaberiObracun()) return true;
    // No run: the period of every run whose month lies in it.
    lngOpId = 0;
    // The name goes with the id: with lngOpId at 0, the list, the totals and the labels all work
    // from the dates.
    strOpNaziv.clear();
    izbori::Dana d;
    d.strTip = s("11");
    d.dtOd = datOd.startOfDay();
    d.dtDo = datDo.startOfDay();
    izbori::Prikazi(d);
    // On cancel the former dates stay, since they are copied back only after this test.
    if (!d.blnIzbor) return false;
    datOd = d.dtOd.date();
    datDo = d.dtDo.date();
    return true;
}

// Asks about rounding on each call; any answer other than yes leaves blnCeoBroj false. The same
// choice between run and period is made for the list and for the totals, so the two always cover
// the same salaries.
RecordSet F_Virmani_Doprinosi::ListaObracuna() {
    blnCeoBroj = modOpsti::PrikaziPoruku(3, 3, s("Virmani"), s("@elite li zaokru`iti iznose?")) ==
                 modOpsti::IzlazDa;
    clsObracunPlata_BUS b;
    const RecordSet izvor =
        lngOpId >= 1 ? b.ObracunajDoprinose(lngOpId, blnCeoBroj)
                     : b.ObracunajSveDoprinose(datOd.startOfDay(), datDo.startOfDay(), blnCeoBroj);
    // Taken from the same object that has just calculated the contributions, and handed on to the
    // totals.
    const double procenat = b.UkupanProcenatDoprinosa();
    ukupni_ = lngOpId >= 1 ? NaloziObaveza::UkupniObracuna(lngOpId, procenat)
                           : NaloziObaveza::UkupniPerioda(datOd, datDo, procenat);
    prikaziUkupne();
    return NaloziObaveza::ListaDoprinosa(izvor);
}

// Writes the totals into the labels. A row whose label is not found is passed over.
void F_Virmani_Doprinosi::prikaziUkupne() {
    for (const RedUkupnih& r : kRedoviUkupnih)
        if (auto* v = findChild<QLabel*>(QLatin1String(r.labela)))
            v->setText(formatiranje::Formatiraj(ukupni_.*r.vrednost, s(kFormatDoprinosa)));
}

RecordSet F_Virmani_Doprinosi::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto dodaj = [&](const QString& labela, const QString& tekst) {
        // The increment comes before use, so the lines are numbered from 1 without gaps, even when
        // the account line is left out.
        rs.dodajRed({++rbr, labela, tekst});
    };
    // A run prints its name; a period prints, for example, "Od: 01.01.2023 do: 31.12.2023".
    if (lngOpId >= 1)
        dodaj(s("Mesec obra~una:"), strOpNaziv);
    else
        dodaj(s("Period:"), s("Od: ") + datOd.toString(s("dd.MM.yyyy")) + s(" do: ") +
                                datDo.toString(s("dd.MM.yyyy")));
    if (!strTrBroj.isEmpty()) dodaj(s("Teku}i ra~un firme:"), strTrBanka + s(": ") + strTrBroj);
    dodaj(s("____________________________"),
          s("____________________________________________________________________"));
    // Copies the text of the labels instead of formatting the totals again, so paper and screen
    // agree. It therefore depends on prikaziUkupne having run after the last calculation.
    for (const RedUkupnih& r : kRedoviUkupnih)
        if (auto* v = findChild<QLabel*>(QLatin1String(r.labela)))
            dodaj(QLatin1String(r.zaglavlje), v->text());
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Virmani_Doprinosi::Stampaj() {
    if (!rsZ().IsOpen()) return;
    VirmaniObracuna::Stampaj();
    Prvi();
}

void F_Virmani_Doprinosi::UExcel() {
    VirmaniObracuna::UExcel();
    Prvi();
}

void F_Virmani_Doprinosi::Virmani() {
    // The lines as the grid shows them, filtered and sorted.
    RecordSet lista = modRs::PrikazaniRedovi(grid());
    if (!rsZ().IsOpen()) return;
    const QString firma = NazivFirme();
    // The dialog opens with the firm's name and account filled in, and whatever the user leaves in
    // d goes into the orders.
    NaloziObaveza::Dijalog d = NaloziObaveza::DijalogFirme(firma, strTrBroj);
    // "Odustani" makes no orders.
    if (!NaloziObaveza::PrikaziDijalog(d, NaloziObaveza::SvaPolja())) return;
    RecordSet nalozi = clsVirman::Formiraj_Rs_Za_Virman();
    // The rounding flag is the one answered when the list was calculated, which keeps the orders
    // in line with the amounts in the grid.
    NaloziObaveza::NaloziDoprinosa(nalozi, lista, firma, d, blnCeoBroj);
    nalozi.zavrsiUcitavanje();
    StampajNaloge(nalozi, true);
    Prvi();
}

// Builds the orders for both export formats from the lines the grid shows, dated today. The
// municipality stays empty when the firm's record set is closed or has no row.
RecordSet F_Virmani_Doprinosi::nalozi(const NaloziPlata::Platilac& platilac) {
    RecordSet pl = modStampa::PravnoLiceFirme();
    QString opstina;
    if (pl.IsOpen() && pl.RecordCount() > 0) {
        pl.MoveFirst();
        opstina = DajTekstPolja(pl.value(s("Ops_NAZIV")));
    }
    RecordSet rs = NaloziZaPlacanje::Prazan();
    NaloziObaveza::DodajNalogeDoprinosa(rs, modRs::PrikazaniRedovi(grid()), platilac, opstina,
                                        Sat::danas());
    rs.zavrsiUcitavanje();
    return rs;
}

// Passes a default payer and adds nothing to the list of refused lines.
RecordSet F_Virmani_Doprinosi::NaloziZaHalkom(QStringList&) { return nalozi({}); }

// An account of spaces alone counts as missing, because it is trimmed before the test.
RecordSet F_Virmani_Doprinosi::NaloziZaFx(const NaloziPlata::Platilac& platilac,
                                          QStringList& bezRacuna) {
    // Without a paying account every line is refused, named by its contribution.
    if (platilac.racun.trimmed().isEmpty())
        return OdbijeniNalozi(
            bezRacuna, [](const RecordSet& l) { return DajTekstPolja(l.value(s("Doprinos"))); });
    return nalozi(platilac);
}

void F_Virmani_Doprinosi::resizeEvent(QResizeEvent* e) {
    // The base form must lay out the grid first: the code below takes the frame's height off the
    // grid, so it counts on starting from the full height at each resize.
    VirmaniObracuna::resizeEvent(e);
    // Nothing to place until the constructor has made the frame.
    if (!frmUkupniIznosi_) return;
    QTableView* g = grid();
    const int h = frmUkupniIznosi_->sizeHint().height();
    QRect r = g->geometry();
    // The grid keeps at least 40: with 500 and a frame of 200 it gets 300, but with 200 and a
    // frame of 180 it gets 40 rather than 20, and the frame then reaches 20 lower.
    r.setHeight(std::max(40, r.height() - h));
    g->setGeometry(r);
    // QRect's bottom is its last row of pixels, so adding 1 sets the frame directly below the
    // grid. Its width leaves the grid's left margin on both sides.
    frmUkupniIznosi_->setGeometry(r.left(), r.bottom() + 1, width() - r.left() * 2, h);
}

}  // namespace zorel

/*
 * Puts the editing and printing of tax depreciation calculations on top of the shared register
 * F_ZOOS_Lista. The actions work on the calculation that tekuciId() gives and stop when there is
 * none; those that write lines end in osveziZaglavlje(), so the screen follows what was stored.
 * The per-asset view and both prints take their rows from linije(), which reads the stored lines
 * anew and keeps those that pass a given test. Posted calculations are guarded in two places:
 * proknjizen() stops the line commands, and Stavke() turns typing off, on which StavkaIzmenjena()
 * relies because it makes no such test itself.
 */
#include "assets/obracun/F_ZOOS_Poreski_Lista.h"

#include "assets/obracun/F_ZOOS_Det.h"
#include "assets/obracun/clsSOOS_BUS.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "assets/os/F_OS_Izbor.h"
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QMenu>
#include <QTableView>
#include <cmath>

namespace zorel {
namespace {

#define S QStringLiteral

using namespace modStandardneFunkcije;

const QString kNaslovPoreskih = S("Poreski obracuni amortizacije");

// Dates up to and including 30 December 1899 count as no date, so an empty date field never
// reaches a print or a saved line as a real day; 31 December 1899 is the first one let through.
QDate danPoreske(const QVariant& v) {
    const QDate d = v.toDateTime().date();
    return d.isValid() && d > QDate(1899, 12, 30) ? d : QDate();
}

// A line's name: the asset's, then its tax group's, each empty when missing.
QString nazivLinije(const RecordSet& r) {
    return DajTekstPolja(r.value(S("Os_Naziv"))) + DajTekstPolja(r.value(S("Ampgr_Naziv")));
}

}  // namespace

// Passing true picks the base constructor that leaves out the tax option and the menus, so they
// are all built here. The order of the calls is the order on screen, and meniObracuna() must come
// before krajMenijaObracuna(), which finishes the same menu.
F_ZOOS_Poreski_Lista::F_ZOOS_Poreski_Lista(QWidget* parent) : F_ZOOS_Lista(parent, true) {
    napraviDugmadStavki({.selekcija = [this] { Selekcija(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    meniVrsta();
    QMenu* stampa = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(stampa, "tlbPrva", "1. Stampa prve grupe", [this] { StampajPrvuGrupu(); });
    stavkaMenija(stampa, "tlbOstaleGrupe", "2. Stampa 2-5 grupe", [this] { StampajOstaleGrupe(); });
    stavkaMenija(stampa, "tlbJedan", "Pojedinacna stampa", [this] { StampajPrvuGrupu(); });

    // "Stampa" has no action of its own.
    QMenu* m = meniObracuna(nullptr, [this] { StampajPrvuGrupu(); });
    // Added between the two halves of the menu so that it stands before the closing entries.
    QMenu* alati = m->addMenu(S("..Programski alati.."));
    alati->setObjectName(S("mnuProgramskiAlati"));
    stavkaMenija(alati, "mnuPravljenjeStavki", "Pravljenje stavki", [this] { PravljenjeStavki(); });
    krajMenijaObracuna(m);
}

RecordSet& F_ZOOS_Poreski_Lista::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// The header's lines that pass, each named by its asset and group.
RecordSet F_ZOOS_Poreski_Lista::linije(const std::function<bool(const RecordSet&)>& prolazi) {
    clsSOOS_BUS s;
    s.Izlistaj(tekuciId(), 0);
    RecordSet& izvor = s.rsLista;
    // A list that did not open is handed back as it is, since its fields cannot be walked;
    // RedoviOstalihGrupa() tests for this.
    if (!izvor.IsOpen()) return izvor;
    // The copy has the same fields in the same order as the source, so values can be carried over
    // by index and only the name is replaced.
    RecordSet rs = RecordSet::napravi(izvor.definicije());
    const int iNaziv = izvor.indeksPolja(S("Os_Naziv"));
    for (izvor.MoveFirst(); !izvor.Eof(); izvor.MoveNext()) {
        if (!prolazi(izvor)) continue;
        QVector<QVariant> red;
        for (int i = 0; i < izvor.FieldCount(); ++i) red << izvor.value(i);
        if (iNaziv >= 0) red[iNaziv] = nazivLinije(izvor);
        rs.dodajRed(std::move(red));
    }
    rs.zavrsiUcitavanje();
    return rs;
}

// The lines as the grid shows them; typed into while the calculation is not posted.
RecordSet F_ZOOS_Poreski_Lista::Stavke() {
    const int id = tekuciId();
    // Set before the view is chosen, so switching to a grouped view also turns typing off: its
    // rows are sums, not stored lines. Typing needs a current calculation, view 0 and an unposted
    // header.
    unosStavki(id > 0 && vrstaStavki() == 0 && !DajLogickoPolja(vrednost(S("Zoos_Proknjizeno"))));
    if (vrstaStavki() != 0) return F_ZOOS_Lista::Stavke();
    return linije([](const RecordSet&) { return true; });
}

void F_ZOOS_Poreski_Lista::Dodaj() {
    if (odbijenoDodavanje()) return;
    F_ZOOS_Poreski_Det det(this);
    det.EditMod = 2;
    // Starts at 0 so that posleDodavanja() gets a real id only if the dialog has put one here.
    det.Zoos_Id = 0;
    // The question is handed over as a callback, which leaves it to the dialog when to ask; any
    // answer but IzlazDa gives false.
    det.formiranje = [] {
        return modOpsti::PrikaziPoruku(3, 3, S("Obracun"),
                                       S("Ho}ete li da formirate stavke obra~una!")) ==
               modOpsti::IzlazDa;
    };
    Modalno::PrikaziModalno(&det);
    posleDodavanja(det.Zoos_Id);
}

// Tells whether the current header is posted and, when given a message, shows it as the reason for
// refusing. With nullptr the refusal is silent, as PravljenjeStavki() wants.
bool F_ZOOS_Poreski_Lista::proknjizen(const char* poruka) {
    if (!DajLogickoPolja(vrednost(S("Zoos_Proknjizeno")))) return false;
    if (poruka) modOpsti::PrikaziGresku(kNaslovPoreskih, QLatin1String(poruka));
    return true;
}

// Does nothing without a grid, a model or rows, so it can follow any refresh.
void F_ZOOS_Poreski_Lista::naPrvuLiniju() {
    if (QTableView* g = gridStavki(); g && g->model() && g->model()->rowCount() > 0)
        g->setCurrentIndex(g->model()->index(0, 0));
}

// An asset, else a tax group, for the whole year of the calculation's month.
void F_ZOOS_Poreski_Lista::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0 || proknjizen("Dokument je proknji`en.")) return;
    int os = 0, grupa = 0;
    {
        // The block closes the asset chooser before the group chooser may open. A negative id is
        // raised to 0, which means nothing was chosen.
        F_OS_Izbor izbor(this);
        Modalno::PrikaziModalno(&izbor);
        os = std::max(0, izbor.Os_Id);
    }
    // The group is asked for only when no asset was picked, so a new line carries one of the two
    // ids and never both. The prints depend on this when they split lines by Os_Id and Ampgr_Id.
    if (os == 0) {
        const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(
            S("F__Izbor"),
            {{"strImeKlase", S("clsPoreskeAmortizacioneGrupe")}, {"strPK", S("Ampgr_Id")}});
        grupa = f ? std::max(0, f->property("lngId").toInt()) : 0;
    }
    if (os == 0 && grupa == 0) return;
    const int godina = danPoreske(vrednost(S("Zoos_Mesec"))).year();
    StavkaObracunaOS s;
    s.lngOsId = os;
    s.lngAmpgrId = grupa;
    // The next ordinal is counted within this calculation alone, by the condition on Zoos_Id.
    s.lngRbr =
        DajSledeciBroj(S("Stavke_Obracuna_OS"), S("Soos_Rbr"), {Uslov{S("Zoos_Id"), id}}, true);
    // A calculation for June 2023 gives a line from 1 January to 31 December 2023 with 12 months,
    // whatever the month in the header.
    s.dtOd = QDate(godina, 1, 1).startOfDay();
    s.dtDo = QDate(godina, 12, 31).startOfDay();
    s.lngBrojMeseci = 12;
    s.lngKolicina = 1;
    // Goes straight to the data class because clsSOOS_BUS::Dodaj sets the tax group to 0, which
    // would lose the group of a pooled line.
    const int soos = clsSOOS_DAL().Dodaj(id, s);
    if (soos <= 0) return;
    osveziZaglavlje();
    StavkeRegistra::naLiniju(gridStavki(), "Soos_Id", soos);
    gridStavki()->setFocus();
}

void F_ZOOS_Poreski_Lista::BrisiStavku() {
    if (tekuciId() <= 0) return;
    const int soos = StavkeRegistra::tekuca(gridStavki(), "Soos_Id");
    // The posted test comes last because it shows a message; with no line selected the command
    // simply ends.
    if (soos <= 0 || proknjizen("Dokument je proknji`en.")) return;
    if (modOpsti::PrikaziPoruku(3, 3, S("Obra~uni"), S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    if (!clsSOOS_BUS().Brisi(soos))
        return modOpsti::PrikaziGresku(S("Obra~uni"), S("Neuspe{no brisanje"));
    osveziZaglavlje();
}

// The row written as it stands (numbers read as 0 when empty), then read back with the header.
void F_ZOOS_Poreski_Lista::StavkaIzmenjena(int /*kolona*/) {
    // The id is taken before saving, since the refresh reloads the grid and the line has to be
    // found again by it.
    const int soos = StavkeRegistra::tekuca(gridStavki(), "Soos_Id");
    if (soos <= 0 || tekuciId() <= 0) return;
    // This refers to the grid's own set, so the typed values are copied into s before anything is
    // refreshed.
    const RecordSet& l = rsStavke();
    const auto broj = [&](const char* k) { return DajBrojPolja(l.value(QLatin1String(k))); };
    const auto dan = [&](const char* k) {
        const QDate d = danPoreske(l.value(QLatin1String(k)));
        return d.isValid() ? d.startOfDay() : QDateTime();
    };
    StavkaObracunaOS s;
    s.lngOsId = int(broj("Os_Id"));
    s.lngRbr = int(broj("Soos_Rbr"));
    s.dtOd = dan("Soos_Od");
    s.dtDo = dan("Soos_Do");
    s.dblNabavnaVrednost = broj("Soos_Nabavna_Vrednost");
    s.dblOtpisanaVrednost = broj("Soos_Otpisana_Vrednost");
    s.dblAmortizacija = broj("Soos_Amortizacija");
    // The quantity is a whole number in the line, so a typed 2.6 is saved as 3 rather than cut to
    // 2.
    s.lngKolicina = int(std::lround(broj("Soos_Kolicina")));
    s.dblStopa = broj("Soos_Stopa");
    s.dblSadasnjaVrednost = broj("Soos_Sadasnja_Vrednost");
    s.dblPocetniSaldo = broj("Soos_Pocetni_Saldo");
    s.dblPribavljenaSredstva = broj("Soos_Pribavljena_Sredstva");
    s.dblOtudjenaSredstva = broj("Soos_Otudjena_Sredstva");
    clsSOOS_DAL().Izmeni(soos, s);
    osveziZaglavlje();
    StavkeRegistra::naLiniju(gridStavki(), "Soos_Id", soos);
}

void F_ZOOS_Poreski_Lista::PravljenjeStavki() {
    const int id = tekuciId();
    // Lines typed in by hand are lost when the calculation is formed again, hence the confirmation
    // below.
    if (id <= 0 || proknjizen(nullptr)) return;
    if (modOpsti::PrikaziPoruku(3, 3, S("Stavke obra~una poreske amortizacije"),
                                S("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return;
    clsZOOS_BUS().NapraviStavkePoreskogObracuna(id);
    osveziZaglavlje();
}

assets::PostavkeObracuna F_ZOOS_Poreski_Lista::PostavkePrveGrupe() const {
    // Starts from the base register's texts and firm and replaces just those that differ for tax,
    // so a text added to the base print appears here too unless overridden.
    assets::PostavkeObracuna p = PostavkeObracuna();
    const QDate mesec = danPoreske(vrednost(S("Zoos_Mesec")));
    p.tekstovi[S("txtNaslov")] = S("Obra~un poreske amortizacije (I grupa) br. ");
    p.tekstovi[S("lblMesec")] = S("Godina:");
    p.tekstovi[S("txtMesec")] = mesec.isValid() ? QString::number(mesec.year()) : QString();
    p.tekstovi[S("lblSoos_Nabavna_Vrednost")] = S("Nabavna vrednost / osnovica");
    p.tekstovi[S("lblSoos_Nabavna_Vrednost2")] = QString();
    return p;
}

RecordSet F_ZOOS_Poreski_Lista::RedoviPrveGrupe() {
    // Lines with an asset; pooled lines have Os_Id 0 and go to the other print.
    return linije([](const RecordSet& r) { return DajBrojPolja(r.value(S("Os_Id"))) > 0; });
}

assets::PostavkeObracuna F_ZOOS_Poreski_Lista::PostavkeOstalihGrupa() const {
    // Built from nothing rather than from PostavkeObracuna(), as this form has its own text
    // fields. With no date the text is just the label; 5 March 2024 gives "Datum: 05.03.2024".
    assets::PostavkeObracuna p;
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    const QDate mesec = danPoreske(vrednost(S("Zoos_Mesec")));
    const QDate datum = danPoreske(vrednost(S("Zoos_Datum")));
    p.tekstovi[S("txtGodina")] = mesec.isValid() ? QString::number(mesec.year()) : QString();
    p.tekstovi[S("txtDatum")] =
        S("Datum: ") + (datum.isValid() ? datum.toString(S("dd.MM.yyyy")) : QString());
    return p;
}

// The pooled lines in their order as the form's rows.
RecordSet F_ZOOS_Poreski_Lista::RedoviOstalihGrupa() {
    RecordSet grupe =
        linije([](const RecordSet& r) { return DajBrojPolja(r.value(S("Ampgr_Id"))) > 0; });
    const char* const iznosi[] = {"Soos_Pocetni_Saldo",
                                  "Soos_Pribavljena_Sredstva",
                                  "Soos_Otudjena_Sredstva",
                                  "Soos_Neotpisana_Vrednost",
                                  "Soos_Stopa",
                                  "Soos_Amortizacija",
                                  "Soos_Sadasnja_Vrednost"};
    // The field list and the row loop below both follow iznosi, so a column added there reaches
    // both in the same position. The ordinal comes first.
    QVector<PoljeDefinicija> polja{{S("Soos_Red_br"), AdoTip::adInteger, 4}};
    for (const char* k : iznosi) polja << PoljeDefinicija{QLatin1String(k), AdoTip::adDouble, 8};
    RecordSet rs = RecordSet::napravi(polja);
    // If the lines could not be read, the result still has all its columns but no rows.
    if (grupe.IsOpen())
        for (grupe.MoveFirst(); !grupe.Eof(); grupe.MoveNext()) {
            QVector<QVariant> red{int(DajBrojPolja(grupe.value(S("Soos_Rbr"))))};
            // Soos_Neotpisana_Vrednost is not read under that name: its amount is kept in
            // Soos_Nabavna_Vrednost, so 1000 stored there is printed as the undepreciated value.
            for (const char* k : iznosi)
                red << DajBrojPolja(
                    grupe.value(QLatin1String(k) == QLatin1String("Soos_Neotpisana_Vrednost")
                                    ? S("Soos_Nabavna_Vrednost")
                                    : QLatin1String(k)));
            rs.dodajRed(std::move(red));
        }
    rs.zavrsiUcitavanje();
    return rs;
}

void F_ZOOS_Poreski_Lista::StampajPrvuGrupu() {
    if (tekuciId() <= 0) return;
    Izv_Opsti::PrikaziIzvestaj(assets::rptOSObracun(PostavkePrveGrupe()).slozi(RedoviPrveGrupe()),
                               modStampa::TrenutniStampac());
    // The lines are read again after printing, and the cursor then goes to the first one.
    OsveziStavke();
    naPrvuLiniju();
}

void F_ZOOS_Poreski_Lista::StampajOstaleGrupe() {
    if (tekuciId() <= 0) return;
    Izv_Opsti::PrikaziIzvestaj(
        assets::rptOSObracunPoreski(PostavkeOstalihGrupa()).slozi(RedoviOstalihGrupa()),
        modStampa::TrenutniStampac());
    OsveziStavke();
    naPrvuLiniju();
}

#undef S

}  // namespace zorel

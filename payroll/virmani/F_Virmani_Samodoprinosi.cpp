/*
 * Shows the local self-contributions of a run in a grid and turns the lines shown there into
 * payments. ListaObracuna feeds the grid through NaloziObaveza; afterwards Virmani and nalozi read
 * the rows back from the grid, so the user's filter and sorting decide which orders come out and
 * in what sequence. Printed orders first pass through the shared payment-order dialog, while the
 * e-banking and FX rows are built by nalozi without it.
 */
#include "payroll/virmani/F_Virmani_Samodoprinosi.h"

#include "core/Sat.h"
#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "finance/virmani/F_Virman.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/clsVirman.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/virmani/NaloziObaveza.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// The column names have to match fields that ListaSamodoprinosa creates. Its payment code, model
// and reference have no column here but stay in the rows, where the orders pick them up. In the
// titles the characters {, } and ~ stand for š, ć and č, as in "Op{tina", so they are not typing
// errors.
Registar::Opis opisSamodoprinosa() {
    Registar::Opis o{.ime = s("F_Virmani_Samodoprinosi"), .naslov = s("Mesni samodoprinosi")};
    o.kolone = {
        {s("RedBr"), s("Rbr"), 500},
        {s("Opstina"), s("Op{tina"), 2500},
        {s("Mesna_Zajednica"), s("Mesna zajednica"), 2500},
        {s("Procenat"), s("Procenat"), 1000, true, modRs::Poravnanje::Desno, s("##,##0.00")},
        {s("Racun"), s("Teku}i ra~un"), 2000},
        {s("Iznos"), s("Iznos"), 1500, true, modRs::Poravnanje::Desno, s("##,##0.00")}};
    o.filteri = {s("Opstina")};
    o.sume = s("Iznos");
    o.dugmad = VirmaniObracuna::DugmadTrake();
    o.izborKolona = false;
    return o;
}

}  // namespace

F_Virmani_Samodoprinosi::F_Virmani_Samodoprinosi(QWidget* parent)
    : VirmaniObracuna(opisSamodoprinosa(), parent) {
    PostaviTraku({"Dodaj", "Izmeni", "Brisi", "Vidi", "Sort", "Trazi"},
                 {{"tblLista", "1. Lista", [this] { Stampaj(); }},
                  {"tblVirmani", "2. Virmani", [this] { Virmani(); }}});
    QMenu* dop = meniNaTraci("mnuDoprinosi", "Doprinosi..");
    QMenu* izvoz = PodmeniIzvoza(dop);
    stavkaMenija(
        izvoz, "mnuFX", "U Excel - FX klijent", [this] { FxVirmani(); }, PravoKomande::Slobodno);
    stavkaMenija(
        izvoz, "mnuIzvozHalkom", "U Halkom - tekstualni fajl", [this] { IzvozUHalkom(); },
        PravoKomande::Slobodno);
    stavkaMenija(
        izvoz, "mnuExcel", "U Excel", [this] { UExcel(); }, PravoKomande::Slobodno);
    stavkaMenija(izvoz, "mnuWord", "U Word");
    QMenu* stampa = PodmeniStampe(dop);
    stavkaMenija(stampa, "mnuLista", "Lista", [this] { Stampaj(); });
    stavkaMenija(stampa, "mnuVirmani", "Virmani", [this] { Virmani(); });
    stavkaMenija(dop, "mnuIzlaz1", "Izlaz");
    ZavrsiTraku();
}

QString F_Virmani_Samodoprinosi::Naslov() const { return s("Mesni samodoprinosi"); }
QString F_Virmani_Samodoprinosi::SredinaImena() const { return s("_Plata_Samodoprinosi_"); }

RecordSet F_Virmani_Samodoprinosi::ListaObracuna() {
    NaloziObaveza::Firma firma{.plId = F_Virman::PlIdFirme()};
    clsKomitent k;
    // Vidi must run before rsJedno is looked at, which the order of the && tests ensures. When no
    // record comes back, pib stays empty.
    if (k.Vidi(sesija().lngKomId) && k.rsJedno.IsOpen() && k.rsJedno.RecordCount() > 0) {
        k.rsJedno.MoveFirst();
        firma.pib = DajTekstPolja(k.rsJedno.value(s("Pl_PIB"))).trimmed();
    }
    return NaloziObaveza::ListaSamodoprinosa(
        clsObracunPlata_BUS().IzlistajMesneSamodoprinose(lngOpId), firma);
}

RecordSet F_Virmani_Samodoprinosi::Labele() {
    RecordSet rs = modStampa::NoviRsLabele();
    int rbr = 0;
    // Counts on from whatever rbr holds after LinijeFirme, so the firm's lines have to go in
    // before the month and the account.
    const auto dodaj = [&](const QString& labela, const QString& tekst) {
        rs.dodajRed({++rbr, labela, tekst});
    };
    LinijeFirme(rs, rbr);
    dodaj(s("Mesec:"), strOpNaziv);
    dodaj(s("Teku}i ra~un firme:"), strTrBanka + s(": ") + strTrBroj);
    rs.zavrsiUcitavanje();
    return rs;
}

void F_Virmani_Samodoprinosi::Stampaj() {
    // The class name in front is needed: a bare Stampaj() would call this override again without
    // end. UExcel follows the same pattern.
    VirmaniObracuna::Stampaj();
    Prvi();
}

void F_Virmani_Samodoprinosi::UExcel() {
    VirmaniObracuna::UExcel();
    Prvi();
}

void F_Virmani_Samodoprinosi::Virmani() {
    // The lines as the grid shows them, filtered and sorted.
    RecordSet lista = modRs::PrikazaniRedovi(grid());
    // Tested before the dialog opens, so nobody fills in boxes for an empty list.
    if (!rsZ().IsOpen() || lista.RecordCount() == 0) return;
    NaloziObaveza::Dijalog d =
        NaloziObaveza::DijalogFirme(NazivFirme(), strTrBroj, s("Uplata samodoprinosa"));
    if (!NaloziObaveza::PrikaziDijalog(d, NaloziObaveza::SvaPolja())) return;
    // From here on the local nalozi hides the member function of the same name. The record set
    // already has its columns, and NaloziSamodoprinosa appends one row per line shown: three lines
    // in the grid give three orders.
    RecordSet nalozi = clsVirman::Formiraj_Rs_Za_Virman();
    NaloziObaveza::NaloziSamodoprinosa(nalozi, lista, d);
    nalozi.zavrsiUcitavanje();
    StampajNaloge(nalozi, true);
    Prvi();
}

// Common to the e-banking file and the FX list, which differ only in the payer passed in. It takes
// the displayed rows, so a filter on the municipality narrows these exports as well.
RecordSet F_Virmani_Samodoprinosi::nalozi(const NaloziPlata::Platilac& platilac) {
    RecordSet rs = NaloziZaPlacanje::Prazan();
    NaloziObaveza::DodajNalogeSamodoprinosa(rs, modRs::PrikazaniRedovi(grid()), platilac,
                                            Sat::danas());
    rs.zavrsiUcitavanje();
    return rs;
}

// The braces pass a Platilac with nothing filled in. The list of refused lines is left unnamed
// because this path adds nothing to it.
RecordSet F_Virmani_Samodoprinosi::NaloziZaHalkom(QStringList&) { return nalozi({}); }

RecordSet F_Virmani_Samodoprinosi::NaloziZaFx(const NaloziPlata::Platilac& platilac,
                                              QStringList& bezRacuna) {
    // Without a paying account every line is refused, named by its payee.
    if (platilac.racun.trimmed().isEmpty())
        return OdbijeniNalozi(bezRacuna, NaloziObaveza::PrimalacSamodoprinosa);
    return nalozi(platilac);
}

}  // namespace zorel

/*
 * Shows a finished batch of payment orders in a register screen and waits until the user closes
 * it. Prikazi() hands the batch to the screen, Lista() supplies it to the grid, and closeEvent()
 * ends the event loop that exec() runs. The batch has to be in rs before the first Show(),
 * otherwise the list has columns but no rows.
 */
#include "finance/virmani/Pre_Fx_Virmani.h"

#include "core/Modalno.h"
#include "finance/virmani/NalogZaPlacanje.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

namespace zorel {
namespace {

#define S QStringLiteral

// The first text of each column is the field name in the batch recordset, so it has to match
// NaloziZaPlacanje::Prazan(); the second is the heading, with some letters in their 7-bit forms.
Registar::Opis opisEkrana() {
    Registar::Opis o{.ime = S("Pre_Fx_Virmani"), .naslov = S("FX virmani")};
    o.kolone = {{S("A"), S("A"), 300},
                {S("B"), S("B"), 300},
                {S("Datum_Valute"), S("Datum valute"), 1100},
                {S("Hitnost"), S("Hitnost"), 700},
                {S("Duznik_Naziv"), S("Du`nik"), 2000},
                {S("Duznik_Mesto"), S("Mesto du`nika"), 1300},
                {S("Duznik_Racun"), S("Ra~un du`nika"), 1800},
                {S("Banka_ID"), S("Banka ID"), 900},
                {S("Banka_Naziv"), S("Naziv banke"), 1600},
                {S("Duznik_Model"), S("Model - duznik"), 700},
                {S("Duznik_Poziv_Na_Broj"), S("Poz. na broj - du`nik"), 1600},
                {S("Poverilac_Naziv"), S("Naziv poverioca"), 2000},
                {S("Poverilac_Mesto"), S("Mesto poverioca"), 1300},
                {S("Poverilac_Racun"), S("Ra~un poverioca"), 1800},
                {S("Banka_Druga_ID"), S("ID druge banke"), 900},
                {S("Banka_Druga_Naziv"), S("Naziv druge banke"), 1600},
                {S("Poverilac_Model"), S("Model - poverilac"), 700},
                {S("Poverilac_Poziv_Na_Broj"), S("Poziv na broj - poverilac"), 1600},
                {S("Iznos"), S("Iznos"), 1200, true, modRs::Poravnanje::Desno, S("0.00")},
                {S("Valuta"), S("Valuta"), 700},
                {S("Opis"), S("Opis"), 2500},
                {S("Sifra_Placanja"), S("[ifra pla}a-  nja"), 700}};
    o.filteri = {S("Duznik_Naziv")};
    o.bezPraznog = S("Duznik_Naziv");
    o.izborKolona = false;
    return o;
}

}  // namespace

Pre_Fx_Virmani::Pre_Fx_Virmani(QWidget* parent) : Registar(opisEkrana(), parent) {
    QMenu* m = meniNaTraci("mnuFx", "FX virmani..");
    stavkaMenija(
        m, "mnuIzvoz", "Izvoz u Excel", [this] { UExcel(); }, PravoKomande::Slobodno);
    stavkaMenija(m, "mnuStampa", "Stampa");
    stavkaMenija(m, "mnuIzlaz1", "Izlaz");
    izlazNaTraci();
    grid()->horizontalHeader()->setSectionsClickable(false);
}

Pre_Fx_Virmani::~Pre_Fx_Virmani() { rs.Close(); }

// Modality is set while the window is still hidden, since Qt does not apply a change to a window
// already visible.
void Pre_Fx_Virmani::Prikazi(RecordSet& batch) {
    Pre_Fx_Virmani f;
    f.rs = batch;
    f.setWindowModality(Qt::ApplicationModal);
    f.Show();
    Modalno::PrikaziModalno(&f);
    batch.Close();
}

// Show() may already leave the screen hidden, and then the loop is not entered, as no close event
// would come to end it. The callback refers to the local loop and is therefore cleared before
// returning.
int Pre_Fx_Virmani::exec() {
    if (!isVisible()) Show();
    QEventLoop petlja;
    zatvoren_ = [&petlja] { petlja.quit(); };
    if (isVisible()) petlja.exec();
    zatvoren_ = {};
    return 0;
}

// Moves the cursor of a copy, so the position in rs stays put.
RecordSet Pre_Fx_Virmani::Lista() {
    if (!rs.IsOpen()) return NaloziZaPlacanje::Prazan();
    RecordSet l = rs;
    if (l.RecordCount() > 0) l.MoveFirst();
    return l;
}

void Pre_Fx_Virmani::Stampaj() {
    Registar::Stampaj();
    Prvi();
}

// The base class decides first; a close it rejects keeps the screen and its loop running.
void Pre_Fx_Virmani::closeEvent(QCloseEvent* e) {
    Registar::closeEvent(e);
    if (e->isAccepted() && zatvoren_) zatvoren_();
}

}  // namespace zorel

#undef S

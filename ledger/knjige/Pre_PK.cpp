/*
 * Fits the PK book into the shared register frame by overriding its steps: choosing the period,
 * building the list, opening the row dialog, deleting and printing. The period dates set the range
 * of the query, whose rows pass through NapraviListu before the frame gets them. The data object
 * cls_ is kept for the window's life and serves both listing and deletion.
 */
#include "ledger/knjige/Pre_PK.h"

#include "core/Modalno.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "ledger/izvestaji/Firma.h"
#include "ledger/knjige/KolonePK.h"
#include "ledger/knjige/ListaPK.h"
#include "ledger/knjige/Pre_PK_Det.h"
#include "ledger/knjige/rptPK.h"
#include "ui/forma/modRs.h"

#include <QTableView>
#include "data/Tekst.h"

namespace zorel {
namespace {
const QString kNaslovPrePK = QStringLiteral("PK");

modRs::KoloneGrida kolonePrePK() {
    modRs::KoloneGrida k{
        {s("PK_1"), s("Rbr."), 500},
        {s("PK_2"), s("Datum"), 1100, true, modRs::Poravnanje::Opste, s("dd.MM.yyyy")},
        {s("PK_3"), s("Opis"), 3000}};
    // Suffix and caption are paired by index, so both arrays must keep the same order. The field
    // name built here has to match the one NapraviListu creates.
    for (std::size_t i = 0; i < knjigaPK::kIznosi.size(); ++i)
        k.push_back({s("PK_") + QLatin1String(knjigaPK::kIznosi[i]),
                     QLatin1String(knjigaPK::kNatpisi[i]), 1300, true, modRs::Poravnanje::Desno,
                     s("##,##0.00")});
    return k;
}
}  // namespace

Pre_PK::Pre_PK(QWidget* parent)
    : RegistarKnjige({.ime = s("Pre_PK"),
                      .naslov = s("PK knjiga"),
                      .kolone = kolonePrePK(),
                      .filteri = {s("PK_3")},
                      .sume = s("PK_4a,PK_4b"),
                      .dugmad = dugmadKnjige(),
                      .izborKolona = false},
                     {.meni = "mnuPK",
                      .natpis = "PK..",
                      .naslovPoruka = kNaslovPrePK,
                      .tekucaGodina = false,
                      .sortiraNaslov = true},
                     parent) {}

bool Pre_PK::Selekcija() {
    if (!IzaberiPeriod()) {
        sesija().blnOdustao = true;
        return false;
    }
    // A window not yet visible is not loaded here; only the new period is kept.
    if (isVisible()) Ucitaj();
    return true;
}

RecordSet Pre_PK::Lista() {
    // Dropped first, so a load that sets nothing cannot leave the previous period's rows on show.
    cls_.rsLista = RecordSet();
    cls_.Izlistaj_PK(dtOd.startOfDay(), dtDo.startOfDay());
    return knjigaPK::NapraviListu(cls_.rsLista);
}

// 0 stands for no current row.
int Pre_PK::tekuciRucniId() const { return tekuciRed() < 0 ? 0 : vrednost(s("PK_ID")).toInt(); }

int Pre_PK::dijalogReda(int editMod, int pkId) {
    Pre_PK_Det f(this);
    f.EditMod = editMod;
    f.PK_Id = pkId;
    Modalno::PrikaziModalno(&f);
    // After a saved add this is the new row's id; otherwise it is the pkId passed in.
    return f.PK_Id;
}

bool Pre_PK::brisiRed(int pkId) { return cls_.PK_Brisi(pkId); }

void Pre_PK::Stampaj() {
    rptPK::Postavke p;
    // The year is that of the period's end: December 2023 to January 2024 prints 2024.
    p.txtGodina = dtDo.year();
    p.firma = ledger::izvestaji::DajPodatkeFirme();
    // The print takes its rows from the grid, not from cls_.rsLista.
    rptPK::Prikazi(p, modRs::PrikazaniRedovi(grid()));
    activateWindow();
}

}  // namespace zorel

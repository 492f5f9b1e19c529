// The customer order register's documents made of an order, its copy, and its prints and
// exports.
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "sales/porudzbe/F_Porudzba_Kupca_Lista.h"
#include "sales/porudzbe/KopijaPorudzbe.h"
#include "sales/porudzbe/rptPorudzbenica_Ramin.h"
#include "sales/stampa/OkvirStampe.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/modStampa.h"

#include <QTableView>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;

const QString kNaslovDokumentaPorudzbe = QStringLiteral("Porud`ba");
const QString kListaPorudzbenica = QStringLiteral("Lista Porudzbenica");

// Compared exactly, case included, and read from the session at each call. The three document
// methods that ask it take a different path under FARM.
bool farmDokumentiPorudzbe() { return sesija().strVrstaDelatnosti == QLatin1String("FARM"); }

// Only an explicit yes counts; closing the question with any other outcome gives false, so the
// document stays made but its register is not opened.
bool pitanjeDokumentaPorudzbe(const QString& tekst) {
    return modOpsti::PrikaziPoruku(3, 3, kNaslovDokumentaPorudzbe, tekst) == modOpsti::IzlazDa;
}

// The print rows of rptPorudzbenica_Ramin from the lines as shown; the layout has no discount
// column, so the price is the one after the discount.
RecordSet redoviRaminPorudzbe(const RecordSet& stavke) {
    // The values of a row are given by position, so their order below has to follow the fields of
    // PoljaStampe.
    RecordSet rs = RecordSet::napravi(rptPorudzbenica_Ramin::PoljaStampe());
    // The loop walks a clone because the argument is const and its cursor belongs to the caller; a
    // closed set gives a result with no rows. A price of 200 with a discount of 15 prints as 200 *
    // 85 / 100 = 170, while the value column is taken from the line as it stands and not worked
    // out again from that price.
    for (RecordSet l = stavke.Clone(); l.IsOpen() && !l.Eof(); l.MoveNext())
        rs.dodajRed(
            {okvirStampe::Broj(l, "Sipor_Red_Br"),
             okvirStampe::UYu(okvirStampe::Tekst(l, "Rob_Naziv")),
             okvirStampe::Broj(l, "Sipor_Kolicina"),
             okvirStampe::UYu(okvirStampe::Tekst(l, "Jm_Oznaka")),
             okvirStampe::Broj(l, "Sipor_Cena") * (100 - okvirStampe::Broj(l, "Sipor_Rabat")) / 100,
             okvirStampe::Broj(l, "Sipor_Vrednost")});
    rs.zavrsiUcitavanje();
    return rs;
}

}  // namespace

// ---- Documents

bool F_Porudzba_Kupca_Lista::veleprodajniIzPorudzbe(int ziporId, bool pitati) {
    // The conversions mark the order realised with the documents they make.
    if (farmDokumentiPorudzbe()) return por_.NapraviIzlazneRacune_FARM(ziporId);
    // An id below 1 means that no invoice was made. The FARM branch has already returned by here,
    // so it never asks the question below, even with `pitati` set.
    if (por_.NapraviVeleprodajniRacun(ziporId, QString(), QString(), 0) < 1) return false;
    if (pitati && pitanjeDokumentaPorudzbe(s("@elite li da vidite novoformirani ra~un?")))
        modMetod::OtvoriFormu(s("F_Ir_Lista"), false);
    // True reports the invoice, not the answer: declining to view it changes nothing.
    return true;
}

// The header row is read again whatever the conversion returned, since a successful one marks the
// order realised and the row on screen would otherwise still show the old state.
void F_Porudzba_Kupca_Lista::NapraviVeleprodajniRacun() {
    const int id = tekuciId();
    if (id <= 0 || realizovana()) return;
    veleprodajniIzPorudzbe(id, true);
    OsveziZaglavlje();
}

// The orders as shown (selection and text filter), each once; a failed one does not stop the
// others.
void F_Porudzba_Kupca_Lista::NapraviSveVeleprodajneRacune() {
    // Under FARM the whole run is skipped, without the closing message.
    if (farmDokumentiPorudzbe()) return;
    // The ids are collected before the first conversion, so the walk over the shown rows is over
    // by the time orders start to change.
    std::vector<int> ids;
    for (RecordSet r = modRs::PrikazaniRedovi(grid()); r.IsOpen() && !r.Eof(); r.MoveNext())
        if (!DajLogickoPolja(r.value(s("Zipor_Realizovana"))))
            ids.push_back(int(DajBrojPolja(r.value(s("Zipor_ID")))));
    // The result is ignored so that the run goes on past an order that gave no invoice, and
    // `false` keeps it from stopping at a question for each one. A row without a usable id is
    // passed over.
    for (const int id : ids)
        if (id > 0) veleprodajniIzPorudzbe(id, false);
    // This leaves the register on its last row, not on the order that was current before the run.
    OsveziListu();
    modOpsti::PrikaziPoruku(1, 1, kNaslovDokumentaPorudzbe, s("Gotovo"));
}

// Delivery notes are made only under FARM; for other activities the call comes down to reading the
// header row again.
void F_Porudzba_Kupca_Lista::NapraviOtpremnice() {
    const int id = tekuciId();
    if (id <= 0 || realizovana()) return;
    if (farmDokumentiPorudzbe()) por_.NapraviOtpremnice_FARM(id);
    OsveziZaglavlje();
}

void F_Porudzba_Kupca_Lista::NapraviMaloprodajniRacun() {
    const int id = tekuciId();
    if (id <= 0 || realizovana()) return;
    // The question depends on the id returned: with 0 or less the condition ends before it is
    // asked.
    if (por_.NapraviRacun(id, 0, 0) > 0 &&
        pitanjeDokumentaPorudzbe(s("@elite li da vidite novoformirani MP ra~un?")))
        modMetod::PokreniMetod(s("F_MLP_Ir_Lista"), s("Show"), 0, 0);
    OsveziZaglavlje();
}

// The copy is neither realised nor printed, so that it can be worked on, and has the next
// ordinal and number of its year; a failed copy is reported and opens no dialog.
void F_Porudzba_Kupca_Lista::KopirajPorudzbu() {
    if (tekuciId() <= 0) return;
    int novi = 0;
    try {
        novi = kopijaPorudzbe::Kopiraj(tekuciId());
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, opis().ime, s("KopirajPorudzbu"));
        return;
    }
    // No exception but no id either: the method ends without a message, and the current row stays
    // where it was.
    if (novi <= 0) return;
    // The order of these three calls matters. The copy first becomes the current row, then its
    // lines are loaded, and only then does the dialog open, as Izmeni works on the current order
    // and would otherwise open the original.
    dodajNovu(novi);
    OsveziStavke();
    Izmeni();
}

// ---- Prints and exports

void F_Porudzba_Kupca_Lista::Stampaj() {
    if (brojRedova() == 0) return;
    RecordSet rs = modRs::PrikazaniRedovi(grid());
    modStampa::StampajListu(rs, grid(), kListaPorudzbenica,
                            PorudzbaLista::LabeleSelekcije(selekcija), s("Vrednost,Placeno"), true,
                            {}, {}, 2);
    Prvi();
}

void F_Porudzba_Kupca_Lista::IzveziListu() {
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()), kListaPorudzbenica,
                          PorudzbaLista::LabeleSelekcije(selekcija));
    Prvi();
}

// The ordinal goes into the title and stays out of the description lines.
void F_Porudzba_Kupca_Lista::IzveziJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The number comes from the current row of the grid, so emptying the field in `z` further down
    // does not touch the title.
    const QString naslov =
        s("Porudzbenica br. ") + modStandardneFunkcije::DajTekstPolja(vrednost(s("Zipor_Red_Br")));
    por_.Vidi(id);
    if (!por_.rsZJedno.IsOpen() || por_.rsZJedno.RecordCount() == 0) return;
    por_.rsZJedno.MoveFirst();
    // The address setting of the list's selection also decides the header of a single exported
    // order; StampajJednu does the same.
    RecordSet z = PorudzbaLista::RedZaglavlja(por_.rsZJedno, selekcija.blnPrikazatiAdrese);
    z.MoveFirst();
    z.setValue(s("Zipor_Red_Br"), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

void F_Porudzba_Kupca_Lista::StampajJednu() {
    const int id = tekuciId();
    if (id <= 0) return;
    // Case is ignored here, so "Ramin" also takes this branch. It leaves before por_.Vidi because
    // stampajRamin reads the order itself.
    if (sesija().strTipIR.toUpper() == QLatin1String("RAMIN")) return stampajRamin();
    por_.Vidi(id);
    if (!por_.rsZJedno.IsOpen() || por_.rsZJedno.RecordCount() == 0) return;
    por_.rsZJedno.MoveFirst();
    const RecordSet z = PorudzbaLista::RedZaglavlja(por_.rsZJedno, selekcija.blnPrikazatiAdrese);
    // The header was just read through por_, but the lines are those shown in the grid.
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    modStampa::NapuniLabeleFiltera(
        z, stavke, grid(), gridStavki(),
        s("Porud`benica br. ") + modStandardneFunkcije::DajTekstPolja(vrednost(s("Zipor_Red_Br"))),
        QString(), QString(), true, QString(), s("x"), s("Potpis"), false, s("x"), 2, true, s("x"));
    OsveziZaglavlje();
}

// Only an order of a legal-person buyer prints.
void F_Porudzba_Kupca_Lista::stampajRamin() {
    por_.Vidi(tekuciId());
    // A reference into por_, not a copy: another por_.Vidi before the last use of `z` would change
    // the order being printed.
    RecordSet& z = por_.rsZJedno;
    if (!z.IsOpen() || z.RecordCount() == 0) return;
    z.MoveFirst();
    const int plId = int(okvirStampe::Broj(z, "Pl_Id"));
    clsPravnaLica_BUS kupac;
    // The checks run left to right, so the buyer's record set is looked at only after a successful
    // read. A missing buyer ends the print without a message.
    if (plId <= 0 || !kupac.Vidi(plId) || !kupac.rsJedno.IsOpen() ||
        kupac.rsJedno.RecordCount() == 0)
        return;
    // `pl` refers to a member of the local `kupac`, which therefore has to live until the buyer's
    // fields are filled in.
    RecordSet& pl = kupac.rsJedno;
    pl.MoveFirst();
    report::Izvestaj r = rptPorudzbenica_Ramin::napravi();
    using okvirStampe::Postavi;
    Postavi(r, "txtBrDok", okvirStampe::Tekst(z, "Zipor_Br_Dok"));
    Postavi(
        r, "txtDatum",
        okvirStampe::KratakDatum(modStandardneFunkcije::DajDatumPolja(z.value(s("Zipor_Datum")))));
    Postavi(r, "txtNaziv", okvirStampe::UYu(okvirStampe::Tekst(pl, "Pl_Naziv")));
    Postavi(r, "txtMesto", okvirStampe::UYu(okvirStampe::Tekst(pl, "MES_NAZIV")));
    Postavi(r, "txtAdresa", okvirStampe::UYu(okvirStampe::Tekst(pl, "Pl_Adresa")));
    const QString napomena = okvirStampe::Tekst(z, "Zipor_Napomena");
    // An order without a note hides the field instead of filling it with empty text.
    if (napomena.isEmpty())
        okvirStampe::Prikazi(r, "txtNapomena", false);
    else
        Postavi(r, "txtNapomena", okvirStampe::UYu(okvirStampe::JedanRed(napomena)));
    rptPorudzbenica_Ramin::UpisiFirmu(r);
    rptPorudzbenica_Ramin::PrimeniObradu(r, false);
    // Building the rows, composing the report and showing it all happen inside the try, so a
    // failure in any of them is reported and the selection below is still reset.
    try {
        Izv_Opsti::PrikaziIzvestaj(
            r.slozi(redoviRaminPorudzbe(modRs::PrikazaniRedovi(gridStavki()))));
    } catch (const std::exception& e) {
        // Reported under the public method, through which this private one is reached.
        modOpsti::PrijaviGresku(e, opis().ime, s("StampajJednu"));
    }
    // The model is tested first because a view without one returns null; with no lines there is no
    // row to select.
    if (gridStavki()->model() && gridStavki()->model()->rowCount() > 0) gridStavki()->selectRow(0);
}

}  // namespace zorel

// The goods receipt register's lines: a new line by the business kind's chooser with its prices,
// a typed cell saved through the line class, the cell buttons, deleting a line and shifting
// every rebate.
#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "sales/prijemnice/F_Zak_Lista.h"
#include "stock/izbor/F_Knjige_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"

#include <QTableView>
#include <cmath>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;

// Title of the messages this code shows, and the source name given with a reported exception.
const QString kNaslovStavkeZak = QStringLiteral("Prijemnica");

// An exact, case-sensitive comparison, unlike the strTipIR checks below, which upper-case the
// setting first.
bool vrstaZak(const char* v) { return sesija().strVrstaDelatnosti == QLatin1String(v); }

// The selling price of a new line: the position's at a location kept at selling prices (0
// without one), the article's list price at a wholesale location, else 0.
double prodajnaCenaZak(int zlgId, int robId, double robCena) {
    clsZLG zlg;
    zlg.PostaviSvojstva(zlgId);
    // The selling-price flag is tested before the wholesale one. A location with both set takes
    // the position's price, even when that is 0, and never falls back to the list price.
    if (zlg.blnProdCen) {
        clsSLG slg;
        const int slgId = slg.DajSlgID(zlgId, robId);
        return slgId >= 1 && slg.PostaviSvojstva(slgId) ? slg.dblProdCen : 0;
    }
    return zlg.blnVeleprodaja ? robCena : 0;
}

}  // namespace

// Selling price of a book. At a location not kept at selling prices it is the list price for
// wholesale and 0 otherwise. At one kept at selling prices the book's discount comes off first,
// and for retail the tax is added and rounded to 2 decimals: 1000 with discount 10 and rate 10
// gives 900, then 990.00. That amount still passes through CenaSkeniraneKnjige, which has the last
// word on the result.
double F_Zak_Lista::CenaKnjige(bool prodCen, bool veleprodaja, double robCena, double popust,
                               double stopa) {
    if (!prodCen) return veleprodaja ? robCena : 0;
    double p = robCena * (100 - popust) / 100;
    if (!veleprodaja) p = ZaokruziNaParno(p * (100 + stopa) / 100, 2);
    return F_Knjige_Izbor::CenaSkeniraneKnjige(true, true, p, 0, 0, -1);
}

// True means the receipt is posted and the user has already been told, so a caller only has to
// leave. The text is a parameter because the commands word it differently.
bool F_Zak_Lista::proknjizenaZak(const char* poruka) {
    if (!zastavica(tekuciId(), dokument().proknjizenoRob)) return false;
    modOpsti::PrikaziGresku(kNaslovStavkeZak, s(poruka));
    return true;
}

void F_Zak_Lista::DodajStavkuKomanda() {
    if (tekuciId() <= 0) return;
    // The order of the tests decides when several apply: a book shop gets the book chooser even
    // with serial numbers switched on, and the serial number path is reached only after both kinds
    // above it are ruled out.
    if (vrstaZak("KNJIZARA"))
        DodajStavkuKnjige();
    else if (vrstaZak("BREM"))
        DodajStavkuIzStanja();
    else if (sesija().blnSerijskiBrojevi || vrstaZak("FARM"))
        DodajStavkuSaSerijskimBrojem();
    else
        DodajStavku();
    // The quantity is typed next.
    QTableView* g = gridStavki();
    g->setFocus();
    StavkeRegistra::urediPolje(g, "Sup_Kolicina");
}

// Shared end of DodajStavku and DodajStavkuIzStanja. The initial values are set first and the
// article's own fields over them, then dodajSak stores the line. Returns the new line's id, or 0
// when nothing was added.
int F_Zak_Lista::dodajOpstuStavku(int robId, int porId, double robCena) {
    const int zup = tekuciId();
    clsSak sak;
    int z = zup;
    if (!sak.PostaviInicijalneVrednosti(z)) return 0;
    sak.lngRobId = robId;
    sak.dblProdCen = prodajnaCenaZak(vrednost(s("Zlg_ID")).toInt(), robId, robCena);
    sak.lngPorId = porId;
    // The newest earlier price and rebate of the article from a legal-person supplier.
    const int pl = vrednost(s("Pl_ID")).toInt();
    // Without a legal-person supplier, or when no earlier line is found, the purchase price and
    // rebate stay as the initial values left them.
    if (pl > 0) {
        sak.DajPoslednjuCenuDobavljaca(zup, pl, robId);
        if (sak.rsCena.IsOpen() && !sak.rsCena.Eof()) {
            sak.dblNabCen = DajBrojPolja(sak.rsCena.value(s("Sup_Nab_Cen")));
            sak.dblRabat = DajBrojPolja(sak.rsCena.value(s("Sup_Rabat")));
        }
    }
    return dodajSak(sak);
}

// Every new line of this register is stored here. A line counts as added only with an id above 0;
// then the header is refreshed and the lines are loaded with the new id. An exception is reported
// to the user and comes back as 0, so callers need no handler of their own.
int F_Zak_Lista::dodajSak(clsSak& sak) {
    int z = tekuciId();
    int novi = 0;
    try {
        novi = sak.Dodaj(z);
        // The net price after the rebate is stored at once.
        if (novi > 0) sak.Izmeni(novi);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kNaslovStavkeZak, s("DodajStavku"));
        return 0;
    }
    if (novi > 0) OsveziZaglavlje(), ucitajStavke(novi);
    return novi;
}

// Returns 0 when no receipt is current, when it is posted or when the chooser is cancelled.
// DodajStavkuSaSerijskimBrojem relies on that to skip the serial numbers.
int F_Zak_Lista::DodajStavku() {
    if (tekuciId() <= 0 || proknjizenaZak("Dokument je proknji`en")) return 0;
    UlazIzboraRobe u;
    u.uslov.samoAktivne = true;
    const RezultatIzboraRobe r = F_Roba_Izbor::Izaberi(u);
    if (r.Rob_Id <= 0) return 0;
    return dodajOpstuStavku(r.Rob_Id, r.Por_Id, r.Rob_Cena);
}

int F_Zak_Lista::DodajStavkuSaSerijskimBrojem() {
    const int novi = DodajStavku();
    if (novi <= 0) return novi;
    // The article is read back from the grid because DodajStavku returns only the line's id, so
    // the reload in dodajSak must come before this. The lines are loaded again afterwards to show
    // what was entered in the chooser.
    modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                           {{"strDok", s("PRI")},
                            {"lngIdent", novi},
                            {"lngRobId", StavkeRegistra::vrednost(gridStavki(), "Rob_ID")}});
    ucitajStavke(novi);
    return novi;
}

// Differs from DodajStavku only in the chooser, which offers positions of the receipt's own
// location; the price and rebate rules of dodajOpstuStavku apply to both.
int F_Zak_Lista::DodajStavkuIzStanja() {
    if (tekuciId() <= 0 || proknjizenaZak("Dokument je proknji`en")) return 0;
    F_Slg_Izbor_Za_MLP::Ulaz u;
    u.blnUlaz = true;
    u.lngZlgId = vrednost(s("Zlg_ID")).toInt();
    // Every article of the location whatever its balance ("Sve").
    const F_Slg_Izbor_Za_MLP::Rezultat r = F_Slg_Izbor_Za_MLP::Izaberi(u);
    if (r.Rob_Id <= 0) return 0;
    return dodajOpstuStavku(r.Rob_Id, r.Por_Id, r.Rob_Cena);
}

int F_Zak_Lista::DodajStavkuKnjige() {
    const int zup = tekuciId();
    if (zup <= 0 || proknjizenaZak("Prijemnica je proknji`ena")) return 0;
    F_Knjige_Izbor::Ulaz u;
    u.Zlg_Id = vrednost(s("Zlg_ID")).toInt();
    const QString tip = sesija().strTipIR.toUpper();
    // For two values of strTipIR the chooser gets supplier 0 even when the receipt has one. In the
    // other cases a missing or negative supplier id also becomes 0.
    u.Pl_Id_Dobavljac = tip == QLatin1String("BRENVIK") || tip == QLatin1String("HOLMI")
                            ? 0
                            : std::max(0, vrednost(s("Pl_ID")).toInt());
    F_Knjige_Izbor izbor(u);
    Modalno::PrikaziModalno(&izbor);
    const F_Knjige_Izbor::Rezultat r = izbor.rez;
    if (r.Rob_Id <= 0) return 0;
    const bool prodCen = DajLogickoPolja(vrednost(s("Zlg_Prod_Cen")));
    double p = CenaKnjige(prodCen, DajLogickoPolja(vrednost(s("Zlg_Veleprodaja"))), r.Rob_Cena,
                          r.Knj_Popust, r.Por_Stopa);
    // Only a location kept at selling prices can already hold a price for this book that disagrees
    // with the calculated one.
    if (prodCen) {
        clsSLG slg;
        const int slgId = slg.DajSlgID(u.Zlg_Id, r.Rob_Id);
        if (slgId > 0 && slg.PostaviSvojstva(slgId)) {
            const double pozicija = ZaokruziNaParno(slg.dblProdCen, 2);
            // Both prices are rounded to 2 decimals, so 0.005 separates a real difference of at
            // least 0.01 from floating-point noise. With 550 calculated and 500 on the position
            // the user is asked: Yes keeps 550 for the line, any other answer takes 500. A
            // position priced 0 raises no question.
            if (pozicija > 0 && std::abs(pozicija - ZaokruziNaParno(p, 2)) >= 0.005 &&
                modOpsti::PrikaziPoruku(3, 3, kNaslovStavkeZak,
                                        s("@elite li promeniti i maloprodajnu cenu?")) !=
                    modOpsti::IzlazDa)
                p = slg.dblProdCen;
        }
    }
    clsSak sak;
    int z = zup;
    if (!sak.PostaviInicijalneVrednosti(z)) return 0;
    sak.lngRobId = r.Rob_Id;
    sak.lngPorId = r.Por_Id;
    sak.dblProdCen = p;
    // Purchase price and rebate come from the chosen book here, not from the supplier's earlier
    // receipts as in dodajOpstuStavku.
    sak.dblNabCen = r.Rob_Cena;
    sak.dblRabat = r.Knj_Rabat;
    return dodajSak(sak);
}

// The stored line with the typed value of its field, saved and shown again; the header row
// follows but for the ordinal.
void F_Zak_Lista::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    const int sup = l.value(s("Sup_ID")).toInt();
    // A column index outside the grid gives an empty field name, which matches none of the fields
    // in sacuvajCeliju.
    const QString polje = kolona >= 0 && kolona < int(modRs::Kolone(gridStavki()).size())
                              ? modRs::Kolone(gridStavki()).at(kolona).polje
                              : QString();
    sacuvajCeliju(sup, polje, DajBrojPolja(l.value(polje)));
}

// Saves one field of a line; typed cells and PromenaRabata both come through here. The whole
// stored line is loaded first, so Izmeni writes the other fields back with their stored values.
void F_Zak_Lista::sacuvajCeliju(int sup, const QString& polje, double v) {
    clsSak sak;
    // If the line cannot be loaded, the grid is filled again so that it does not keep showing a
    // value that was not saved.
    if (!sak.PostaviSvojstva(sup)) return ucitajStavke(sup);
    const auto je = [&](const char* p) {
        return polje.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    };
    // Two of these columns are turned back into the purchase price. A price with tax of 120 at
    // rate 20 gives 120 * 100 / 120 = 100, kept to 5 decimals. A line value of 500 with quantity 4
    // gives 125, and quantity 0 gives price 0 instead of a division by zero.
    if (je("Sup_Red_Br"))
        sak.lngRedBr = int(ZaokruziNaParno(v, 0));
    else if (je("Sup_Kolicina"))
        sak.dblKolicina = v;
    else if (je("Sup_Nab_Cen"))
        sak.dblNabCen = v;
    else if (je("Nab_Cena_Sa_PDV"))
        sak.dblNabCen = ZaokruziNaParno(v * 100 / (100 + sak.dblStopa), 5);
    else if (je("Sup_Rabat"))
        sak.dblRabat = v;
    else if (je("Sup_Vrednost"))
        sak.dblNabCen = sak.dblKolicina != 0 ? v / sak.dblKolicina : 0;
    else if (je("Sup_Prod_Cen"))
        sak.dblProdCen = v;
    sak.Izmeni(sup);
    // A changed ordinal can move the row, so the lines are loaded again.
    if (je("Sup_Red_Br")) return ucitajStavke(sup);
    OsveziZaglavlje();
}

void F_Zak_Lista::DugmeStavke(int kolona) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    const QString polje = kolona >= 0 && kolona < int(modRs::Kolone(gridStavki()).size())
                              ? modRs::Kolone(gridStavki()).at(kolona).polje
                              : QString();
    const auto je = [&](const char* p) {
        return polje.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    };
    const auto vr = [this](const char* p) { return StavkeRegistra::vrednost(gridStavki(), p); };
    const int sup = vr("Sup_ID").toInt();
    // Handled before the posted check, so the serial numbers can be opened on a posted receipt
    // too.
    if (je("Sb_Broj")) {
        modMetod::PrikaziIzbor(s("F_Serijski_Brojevi_Izbor"),
                               {{"strDok", s("PRI")},
                                {"lngIdent", sup},
                                {"lngRobId", vr("Rob_ID").toInt()},
                                {"dblKolicina", DajBrojPolja(vr("Sup_Kolicina"))}});
        return ucitajStavke(sup);
    }
    if (proknjizenaZak("Dokument je proknji`en")) return;
    clsSak sak;
    if (je("Rob_Naziv")) {
        // The article cannot be exchanged while the line shows a serial number.
        if (!DajTekstPolja(vr("Sb_Broj")).trimmed().isEmpty()) return;
        const RezultatIzboraRobe r = F_Roba_Izbor::Izaberi();
        // A cancelled chooser or the same article ends here without a save. The stored line is
        // loaded last, only once there is something to change.
        if (r.Rob_Id <= 0 || r.Rob_Id == vr("Rob_ID").toInt() || !sak.PostaviSvojstva(sup)) return;
        // The tax rate id follows the new article; quantity, prices and rebate stay as stored.
        sak.lngRobId = r.Rob_Id;
        sak.lngPorId = r.Por_Id;
    } else if (je("Por_Stopa")) {
        const std::unique_ptr<QObject> f = modMetod::PrikaziIzbor(s("F_Porez_Izbor"));
        const int por = f ? f->property("Por_Id").toInt() : 0;
        if (por <= 0 || por == vr("Por_ID").toInt() || !sak.PostaviSvojstva(sup)) return;
        sak.lngPorId = por;
    } else if (je("Sup_Odbija_PDV")) {
        if (!sak.PostaviSvojstva(sup)) return;
        // Flips the stored flag, not the one shown in the grid.
        sak.blnOdbijaPDV = !sak.blnOdbijaPDV;
    } else {
        return;
    }
    sak.Izmeni(sup);
    ucitajStavke(sup);
}

// A value the cell cannot take: our message in place of the grid's.
void F_Zak_Lista::GreskaStavke() { modOpsti::PrikaziGresku(kNaslovStavkeZak, s("Greska")); }

void F_Zak_Lista::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    if (proknjizenaZak("Prijemnica je proknji`ena")) return;
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovStavkeZak, s("Jeste li sigurni?")) !=
        modOpsti::IzlazDa)
        return;
    const int sup = StavkeRegistra::vrednost(gridStavki(), "Sup_ID").toInt();
    // Only under this one setting do existing serial number entries block the deletion.
    if (sesija().strTipIR.toUpper() == QLatin1String("NORVO TIM") &&
        clsSerijskiBrojevi().ImaPromena(s("PRI"), sup) > 0)
        return void(modOpsti::PrikaziPoruku(2, 2, kNaslovStavkeZak,
                                            s("Postoje serijski brojevi po prijemnici.")));
    if (!clsSak().Brisi(sup))
        return modOpsti::PrikaziGresku(kNaslovStavkeZak, s("Neuspe{no brisanje"));
    OsveziZaglavlje();
}

// Adds one difference to the rebate of every line: with 3, rebates of 10 and 12 become 13 and 15.
// It is asked for only after the posted check and the confirmation.
void F_Zak_Lista::PromenaRabata() {
    if (tekuciId() <= 0) return;
    if (zastavica(tekuciId(), dokument().proknjizenoRob))
        return void(
            modOpsti::PrikaziPoruku(2, 2, kNaslovStavkeZak, s("Prijemnica je proknji`ena")));
    if (modOpsti::PrikaziPoruku(3, 3, kNaslovStavkeZak, s("Jeste li sigurni?")) ==
        modOpsti::IzlazNe)
        return;
    const double razlika = izbori::Razlika();
    clsSak lista;
    lista.NapuniListu(tekuciId());
    if (!lista.rsLista.IsOpen()) return;
    // Each line goes through sacuvajCeliju, the same path as a rebate typed in the grid. That path
    // does not reload the lines for a rebate, hence the single reload after the loop.
    for (RecordSet l = lista.rsLista.Clone(); !l.Eof(); l.MoveNext())
        sacuvajCeliju(l.value(s("Sup_Id")).toInt(), s("Sup_Rabat"),
                      DajBrojPolja(l.value(s("Sup_Rabat"))) + razlika);
    ucitajStavke();
}

}  // namespace zorel

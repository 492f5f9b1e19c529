/*
 * Changes invoice lines by loading the stored line into a clsSir, setting properties on it and
 * saving it, after which the grid row is rewritten from that object. IzmenaCelije is the centre: a
 * typed cell, the storno walk and the discount tools all pass through it, and its callbacks let
 * the form refresh. The two walks open a PaketStavki and have the caller's clsSir read the
 * invoice's lines ahead, so the same object must serve the whole walk. Kopiraj makes the document
 * in the database; ProdjiStorno then works on a record set of its lines that the caller has
 * opened.
 */
#include "sales/register/StavkeIR.h"

#include "core/PoziviClana.h"
#include "core/RedniBroj.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/artikli/clsSerijskiBrojevi.h"
#include "masterdata/cenovnici/clsCenovnik.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/izlazne/PaketStavki.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/ListaRacuna.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/DokumentKolone.h"

#include <cmath>
#include <vector>
#include "data/Tekst.h"

namespace zorel::IrStavke {
namespace {

using namespace modStandardneFunkcije;

const QString kNaslovStavkeIR = s("Izlazni racun");
const QString kRacunStavkeIR = s("Izlazni ra~un");
const QString kIznosStavkeIR = s("##,##0.00");

bool farm() { return sesija().strVrstaDelatnosti == QLatin1String("FARM"); }

}  // namespace

modRs::KoloneGrida Kolone() {
    // The line's declared fields, the same for every call (each line of a walk asks again).
    static const modRs::KoloneGrida k = forma::koloneDokumenta(dokument::opisi(kSir));
    return k;
}

// The name is matched without regard to case; -1 when no column has that field, which IzmenaCelije
// ignores as out of range.
int Pozicija(const QString& polje) {
    const modRs::KoloneGrida k = Kolone();
    for (int i = 0; i < k.size(); ++i)
        if (k[i].polje.compare(polje, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// ---- The cell change

void OsveziRed(RecordSet& stavke, clsSir& sir, int sirId, double kurs, bool ucitati) {
    // When the line can't be read, the row is left as it stands. With `ucitati` false no read
    // takes place, so `sir` must already hold this very line.
    if (ucitati && !sir.PostaviSvojstva(sirId)) return;
    const QVector<QVariant> red = IrLista::VrednostiStavke(sir, kurs);
    for (int i = 0; i < red.size(); ++i) stavke.setValue(i, red[i]);
    stavke.Update();
}

void ProveriMinimalnuCenu(int robId, double cena) {
    clsRoba roba;
    if (!roba.PostaviSvojstva(robId)) return;
    // Both in the home currency, within half a para.
    if (roba.dblMinimalnaCena > 0 && roba.dblMinimalnaCena - cena > 0.005)
        modOpsti::PrikaziPoruku(2, 2, s("IR"), s("Cena je ni`a od minimalne!!!"));
}

// Delivery notes tied to the invoice skip the check altogether.
bool ProveriLager(const RecordSet& stavke, const Racun& r, double kolicina) {
    if (r.otp > 0) return true;
    const int robId = int(DajBrojPolja(stavke.value(s("Rob_ID"))));
    clsSLG slg;
    // The empty iterator stands in when no stock was read ahead; the test of r.stanja below comes
    // first, so it is never compared or dereferenced.
    const auto procitano =
        r.stanja ? r.stanja->constFind(robId) : QHash<int, double>::const_iterator();
    const double stanje = r.stanja && procitano != r.stanja->cend()
                              ? *procitano
                              : slg.DajStanje(r.zlgId, r.magId, robId);
    const bool usluga = DajTekstPolja(stavke.value(s("Tr_Oznaka"))) == QLatin1String("USL");
    // The small tolerance keeps a rounding remainder in the stock from refusing a quantity equal
    // to it. Services pass whatever the stock is.
    if (stanje >= kolicina - 1e-9 || usluga) {
        if (!usluga && sesija().blnPredracunskeKolicine) {
            const double rezervisano = slg.DajKolicinuPoPredracunima(r.zlgId, robId);
            // A reservation warns but does not refuse. With a stock of 10, 4 of it reserved, and a
            // quantity of 7, the stock covers the line, 7 exceeds the free 6, both messages appear
            // and the line is still saved.
            if (kolicina > stanje - rezervisano + 1e-9) {
                modOpsti::PrikaziPoruku(2, 2, s("Ra~un"),
                                        s("Robe ima, ali je rezervisana(") +
                                            modRs::Formatiraj(rezervisano, kIznosStavkeIR) +
                                            s(")"));
                modOpsti::PrikaziPoruku(
                    2, 2, s("Ra~un"),
                    s("Raspolo`iva koli~ina: ") +
                        modRs::Formatiraj(stanje - rezervisano, kIznosStavkeIR));
            }
        }
        return true;
    }
    modOpsti::PrikaziGresku(kRacunStavkeIR, s("Na lageru imate ") + QString::number(stanje) +
                                                s(" ") +
                                                DajTekstPolja(stavke.value(s("Jm_Oznaka"))));
    // The stored quantity stays; the row shows it again.
    return false;
}

void IzmenaCelije(int kolonaStavkeIR, RecordSet& stavke, const Racun& r, clsSir& sir,
                  const Osvezavanje& o) {
    const modRs::KoloneGrida kolone = Kolone();
    if (kolonaStavkeIR < 0 || kolonaStavkeIR >= kolone.size() || stavke.Eof() || stavke.BOF())
        return;
    // The rate multiplies typed prices below, so a 0 would wipe them out; it is replaced before
    // use.
    const double kurs = r.kurs == 0 ? 1 : r.kurs;
    const int sirId = int(DajBrojPolja(stavke.value(s("Sir_ID"))));
    // The stored line is loaded first, so that saving writes the untouched properties back as they
    // were and only the typed one changes.
    if (!sir.PostaviSvojstva(sirId)) return;
    const QString polje = kolone[kolonaStavkeIR].polje.toUpper();
    const double x = DajBrojPolja(stavke.value(kolone[kolonaStavkeIR].polje));
    bool sacuvati = true;
    if (polje == QLatin1String("SIR_RED_BR")) {
        sir.lngRedBr = int(ZaokruziNaParno(x, 0));
    } else if (polje == QLatin1String("SIR_KOLICINA")) {
        sir.dblKolicina = x;
        // A financial invoice never reaches the stock check. A refusal leaves the line unsaved,
        // and the refresh below puts the stored quantity back in the row.
        sacuvati = r.finansijski || ProveriLager(stavke, r, x);
    } else if (polje == QLatin1String("SIR_CENA")) {
        // The typed price is in the display currency and the stored one in the home currency: 10
        // typed at a rate of 117 is stored as 1170. The minimum price is compared after this
        // conversion.
        sir.dblCena = x * kurs;
        ProveriMinimalnuCenu(sir.lngRobId, sir.dblCena);
    } else if (polje == QLatin1String("SIR_RABAT")) {
        sir.dblRabat = x;
    } else if (polje == QLatin1String("SIR_CENA_PDV")) {
        // Under a discount of 100 % no price gives a price with tax.
        if (std::fabs(100 - sir.dblRabat) < 1e-9) {
            modOpsti::PrikaziPoruku(2, 2, s("Stavka izlaznog ra~una"),
                                    s("Uz rabat od 100 % cena sa PDV-om ne odre|uje cenu."));
            sacuvati = false;
        } else {
            // Takes the tax off first, then undoes the discount. For 108 typed at rate 1, with tax
            // 20 and discount 10: 108 * 100 / 120 = 90, and 90 * 100 / 90 = 100. Forward again,
            // 100 less 10 % is 90, and with 20 % tax 108.
            sir.dblCena = x * kurs * 100 / (100 + sir.dblStopa) * 100 / (100 - sir.dblRabat);
        }
    }
    // A saved line's properties are what was stored; any other is read again.
    const bool sacuvano = sacuvati && sir.Izmeni(sirId) == sirId;
    OsveziRed(stavke, sir, sirId, kurs, !sacuvano);
    // The row is rewritten before the callbacks run, so they see the final values. Callbacks left
    // empty are skipped. They may move the set, so a caller that walks it must keep its own place.
    if (o.stavka) o.stavka();
    if (o.zaglavlje) o.zaglavlje(r.zirId);
    if (polje == QLatin1String("SIR_KOLICINA") && farm() && o.dodaj) o.dodaj();
}

void ZbiroviRacuna(int zirId) {
    clsZir z;
    // Only the value properties are loaded, enough to see the posting flag; an invoice that is
    // posted or can't be read is left alone.
    if (!z.PostaviSvojstvaVrednosti(zirId) || z.blnKnj) return;
    modOpsti::Tiho(s("F_Ir_Lista"), "ZbiroviRacuna", false, [&] {
        clsZir::PreracunajIznose(zirId);
        return true;
    });
}

// ---- Adding and deleting

CenaIRabat CenaNoveStavke(int zlgId, int plId, const RezultatIzboraSaLagera& izbor) {
    // A price list line decides both price and discount, even when its discount is 0: the early
    // return keeps the chooser's discount and the consignment note out of it.
    CenaIRabat c;
    clsCenovnik cenovnik;
    cenovnik.DajStavkuCenovnika(zlgId, plId, izbor.Rob_Id);
    RecordSet& l = cenovnik.rsSlista;
    if (l.IsOpen() && l.RecordCount() > 0) {
        l.MoveFirst();
        c.cena = DajBrojPolja(l.value(s("Sc_Cena")));
        c.rabat = DajBrojPolja(l.value(s("Sc_Rabat")));
        return c;
    }
    clsZLG zlg;
    zlg.PostaviSvojstva(zlgId);
    // Both flags are needed for the selling price; with either one missing the article's own price
    // applies.
    c.cena = zlg.blnProdCen && zlg.blnVeleprodaja ? izbor.Prod_Cen : izbor.Rob_Cena;
    if (izbor.dblRabat > 0) {
        c.rabat = izbor.dblRabat;
    } else {
        clsSir sir;
        c.rabat = sir.DajRabatSaKomisioneOtpremnice(zlgId, izbor.Rob_Id);
    }
    return c;
}

// Under `farm` the discount stays at the 0 that CenaIRabat starts with.
int DodajStavku(const Racun& r, const RezultatIzboraSaLagera& izbor, bool farm) {
    clsSir sir;
    CenaIRabat c;
    if (farm) {
        clsZLG zlg;
        zlg.PostaviSvojstva(r.zlgId);
        c.cena = zlg.blnProdCen && zlg.blnVeleprodaja ? izbor.Prod_Cen : izbor.Rob_Cena;
    } else {
        // The article is looked up first, so the question appears only for a repeated one.
        // Declining returns before anything is prepared or written.
        if (sir.RobaVecPostojiNaRacunu(r.zirId, izbor.Rob_Id) &&
            modOpsti::PrikaziPoruku(3, 3, s("IR"),
                                    s("Roba ve} postoji na ra~unu. @elite li ipak da je ubacite "
                                      "jo{ jednom?")) != modOpsti::IzlazDa)
            return 0;
        c = CenaNoveStavke(r.zlgId, r.plId, izbor);
    }
    // The initial values come first and the chosen ones are laid over them; the other way round
    // the initial values could overwrite the choice.
    if (!sir.PostaviInicijalneVrednosti(r.zirId)) return -1;
    sir.lngZirId = r.zirId;
    sir.lngRobId = izbor.Rob_Id;
    // A chooser result without a tax rate id is passed on as -1, not as 0.
    sir.lngPorId = izbor.Por_Id > 0 ? izbor.Por_Id : -1;
    sir.dblCena = c.cena;
    sir.dblRabat = c.rabat;
    sir.dblProsCen = izbor.Pros_cen;
    return sir.Dodaj(r.zirId);
}

// Both questions come before the first write, so declining either leaves the line and its serial
// numbers untouched.
bool BrisiStavku(const Racun& r, int sirId) {
    if (modOpsti::PrikaziPoruku(3, 3, kRacunStavkeIR, s("Jeste li sigurni?")) != modOpsti::IzlazDa)
        return false;
    clsSerijskiBrojevi sb;
    // Only "Da" deletes a line that carries serial numbers.
    if (sb.ImaPromena(s("IR"), sirId) > 0 &&
        modOpsti::PrikaziPoruku(3, 3, s("Ra~un"),
                                s("Postoje serijski brojevi po ra~unu. Jeste li sigurni da "
                                  "`elite obrisati stavku?")) != modOpsti::IzlazDa)
        return false;
    clsSir sir;
    if (!sir.Brisi(sirId)) {
        modOpsti::PrikaziGresku(kRacunStavkeIR, s("Neuspe{no brisanje"));
        return false;
    }
    const Sesija& ses = sesija();
    // Runs only once the line is gone: a failed delete has returned above and keeps its
    // serial-number movements.
    if (ses.blnSerijskiBrojevi || ses.strTipIR == QLatin1String("NORVO TIM") || farm())
        sb.BrisiStavkePoDokumentu(s("IR"), sirId);
    modRs::PrenumerisiStavke(s("Si_Rac"), s("Sir_Red_Br"), s("Zir_Id"), r.zirId);
    return true;
}

// ---- Copy and storno

int Kopiraj(int zirId, bool storno) {
    // Any exception skips t.Zavrsi() and ends in the handler, which reports it under the name of
    // the operation and gives 0.
    try {
        PaketStavki t;
        modRs::KopijaDokumenta k;
        k.kljuc = s("Zir_Id");
        k.kljucStavke = s("Sir_Id");
        k.zaglavlje = s("Zi_Rac");
        k.stavke = s("Si_Rac");
        k.rbrZaglavlja = s("Zir_Red_Br");
        k.rbrStavke = s("Sir_Red_Br");
        k.oznaka = storno ? s("Zir_Storno") : QString();
        k.proknjizeno = s("Zir_Proknjizeno");
        // Tax and value of a storno follow the negated quantities within the copy: the
        // source's, with the sign changed (the walk over the lines then saves each at the
        // present rate).
        if (storno) k.negiraneStavke = {s("Sir_Kolicina"), s("Sir_Porez"), s("Sir_Vrednost")};
        // The proposal of the current year, taken in the scope of the copy (the source's date
        // and series) under its lock: a number that scope has already becomes its next.
        const RecordSet rs =
            Sql::upit(modBaza::cnBaza(),
                      s("SELECT Zir_Datum, Zir_Ino, Zlg_Id FROM Zi_Rac WHERE Zir_Id = :Id"),
                      {{s("Id"), zirId}});
        // This object is not loaded from the database: it carries just the date, series and
        // location of the source, set here before the numbering calls below use it.
        clsZir izvor;
        izvor.datDatum = rs.value(0).toDateTime();
        izvor.blnIno = DajLogickoPolja(rs.value(1));
        izvor.lngZlgId = int(DajBrojPolja(rs.value(2)));
        // The lambda holds `izvor` by reference and is handed over inside `k`, so `izvor` has to
        // live until KopirajDokument returns.
        k.sledeciRbr = [&] {
            return RedniBroj::Uzmi(izvor.OpsegRednogBroja(0),
                                   DajSledeciBroj(s("Zi_Rac"), s("Zir_Red_Br")));
        };
        // A storno keeps its invoice's number; a copy is a new invoice and takes the next free
        // number of its series under the numbering lock, as an added invoice does.
        if (!storno) {
            const bool poLageru = modLager::BrDokPoLageru(s("IR"));
            const QString broj = izvor.SledeciBroj(poLageru);
            // Entries of `ocisti` pair a field with a value; here the value is the number just
            // taken, while the entry below, added for copies and stornos alike, is a plain 0.
            k.ocisti.push_back(
                {s("Zir_Br_Dok"),
                 *RedniBroj::UzmiBroj(izvor.OpsegBroja(0, poLageru, true), broj, true,
                                      [&] { return izvor.SledeciBroj(poLageru); })});
        }
        k.ocisti.push_back({s("Zir_Br_Dok_Ponovljen"), 0});
        const int novi = modRs::KopirajDokument(k, zirId);
        // Either copy gets its revenue lines and its totals from its lines.
        clsSir sir;
        // The throw sends a refusal down the same path as any other failure, past t.Zavrsi(), so
        // that no copy without revenue lines is reported as made.
        if (!sir.DodirniPrihodeRacuna(novi)) throw std::runtime_error("Ir_Prihodi");
        clsZir::PreracunajIznose(novi);
        t.Zavrsi();
        return novi;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Ir_Lista"), storno ? s("Storniranje") : s("Kopiranje"));
        return 0;
    }
}

namespace {

// A walk over the invoice's lines reads them at once, within its transaction, and forgets
// them at its end.
class ProcitaneStavke {
  public:
    // Built after the PaketStavki in both walks, and so destroyed before it, also when an
    // exception ends the walk: the lines read ahead do not outlast the batch.
    ProcitaneStavke(clsSir& sir, int zirId) : sir_(sir) { sir_.ProcitajStavkeRacuna(zirId); }
    ~ProcitaneStavke() { sir_.ZaboraviProcitane(); }
    // A copy's destructor would make `sir_` forget its lines while the walk still needs them.
    ProcitaneStavke(const ProcitaneStavke&) = delete;
    ProcitaneStavke& operator=(const ProcitaneStavke&) = delete;

  private:
    // The caller's own object, which must be the one passed to IzmenaCelije; another clsSir would
    // not have the lines read here.
    clsSir& sir_;
};

}  // namespace

void ProdjiStorno(RecordSet& stavke, const Racun& r, clsSir& sir, const Osvezavanje& o) {
    if (!stavke.IsOpen() || stavke.RecordCount() == 0) return;
    // The places are noted before the first change, because the callbacks may move the set or,
    // under "FARM", add lines. Only the lines present at the start are walked.
    std::vector<RecordSet::Bookmark> redovi;
    for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) redovi.push_back(stavke.bookmark());
    const auto prodji = [&](const Racun& racun) {
        for (RecordSet::Bookmark b : redovi) {
            stavke.setBookmark(b);
            IzmenaCelije(kKolicina, stavke, racun, sir, o);
        }
    };
    // Under "FARM" each line opens the next add, so no transaction stays open over a dialog.
    if (farm()) return prodji(r);
    try {
        PaketStavki t;
        const ProcitaneStavke p(sir, r.zirId);
        // The walk writes no stock: each article's stock is read once, in its transaction.
        QHash<int, double> stanja;
        // A copy of the caller's record, so that the pointer to the local `stanja` does not remain
        // in it after the walk.
        Racun racun = r;
        // The stock is read ahead only where IzmenaCelije will ask for it: a financial invoice or
        // one with delivery notes does without. A negated quantity passes easily: a stock of 3
        // covers -2.
        if (!r.finansijski && r.otp <= 0) {
            stanja = clsSLG().DajStanjaDokumenta(r.zlgId, s("Si_Rac"), s("Zir_Id"), r.zirId);
            racun.stanja = &stanja;
        }
        prodji(racun);
        t.Zavrsi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Ir_Lista"), s("Storniranje"));
    }
}

// ---- Tools

bool PocetakAlata(const Racun& r, bool kupac) {
    // The question comes last, so the user is asked only when the tool can really run. The buyer's
    // check applies only to tools that pass `kupac`.
    if (r.zirId <= 0) return false;
    // A voucher's invoice keeps its lines too.
    if (r.proknjizeno || r.proknjizenoFin) {
        modOpsti::PrikaziPoruku(2, 2, s("Ra~un"), s("Ra~un je proknji`en!"));
        return false;
    }
    if (kupac && r.plId <= 0) {
        modOpsti::PrikaziPoruku(2, 2, s("Ra~un"), s("Kupac nije pravno lice!"));
        return false;
    }
    return modOpsti::PrikaziPoruku(3, 3, s("Ra~un"), s("Jeste li sigurni?")) == modOpsti::IzlazDa;
}

void PromeniRabate(RecordSet& stavke, const Racun& r, clsSir& sir, const Osvezavanje& o,
                   const std::function<double(const RecordSet&)>& rabat) {
    if (!stavke.IsOpen() || stavke.RecordCount() == 0) return;
    try {
        PaketStavki t;
        const ProcitaneStavke p(sir, r.zirId);
        for (stavke.MoveFirst(); !stavke.Eof(); stavke.MoveNext()) {
            // The new discount is computed from the row as it still stands, then written into the
            // set, because IzmenaCelije takes the typed value from there.
            stavke.setValue(s("Sir_Rabat"), rabat(stavke));
            stavke.Update();
            // The refresh callbacks may move the set; going back to the noted row makes MoveNext
            // continue from it, so no row is skipped or done twice.
            const auto poz = stavke.bookmark();
            IzmenaCelije(kRabat, stavke, r, sir, o);
            stavke.setBookmark(poz);
        }
        t.Zavrsi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Ir_Lista"), s("Rabat"));
    }
    // Outside the try block, so the set returns to its first row after a reported failure too.
    stavke.MoveFirst();
}

void SloziPoAbecedi(int zirId) {
    clsSir sir;
    sir.NapuniListu(zirId);
    RecordSet& l = sir.rsLista;
    if (!l.IsOpen()) return;
    l.setSort(s("Rob_NAZIV"));
    // The ids are copied out in sorted order before `sir`, which owns the list, is used again to
    // load and save single lines.
    std::vector<int> ids;
    for (l.MoveFirst(); !l.Eof(); l.MoveNext())
        ids.push_back(int(DajBrojPolja(l.value(s("Sir_Id")))));
    int rbr = 1;
    for (int sirId : ids) {
        // A line that can't be read takes no number: of ids 7, 9, 4 with 9 missing, 7 gets 1 and 4
        // gets 2.
        if (!sir.PostaviSvojstva(sirId)) continue;
        sir.lngRedBr = rbr++;
        sir.Izmeni(sirId);
    }
}

}  // namespace zorel::IrStavke

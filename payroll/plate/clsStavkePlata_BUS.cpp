/*
 * Recalculates a salary by moving its element rows through a matrix: rows in, calculation on the
 * matrix, rows back to the list or to the database. ObradiIzmenuStavke does this after a changed
 * cell and PostaviInicijalneVrednosti for a new salary, which also records loan instalments. The
 * inputs come from objObracun, objPlata, objRadnik and objMesPar, so the first three must stand on
 * the right records beforehand. niz_ and ulaz_ are shared by the steps, which makes their order
 * matter: fill, earnings, totals, copy back. The remaining members pass single rows to and from
 * the data class, and ProveriShemu checks the scheme itself.
 */
#include "payroll/plate/clsStavkePlata_BUS.h"

#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "masterdata/mesta/clsMZ.h"
#include "masterdata/mesta/clsOpstine.h"
#include "payroll/krediti/clsKreditiRadnika.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/plate/clsStavkePlata_DAL.h"
#include "payroll/zarade/clsSheme_LD.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

namespace zorel {
namespace {
using namespace klasifikacija;
const QString kIzvorStavkeBus = QStringLiteral("BUS.Plate");

// The value columns by kind, 3 to 6.
constexpr std::array<const char*, 4> kKoloneStavki{"Splt_Procenat", "Splt_Casova", "Splt_Bodova",
                                                   "Splt_Dinara"};

// Sub-order comes first, as in Niz and uNizu. ObradiIzmenuJedneStavke takes the two the other way
// round, and as both are int the compiler does not notice a swap.
struct PolozajStavke {
    int podRedBr = 0, redBr = 0;
};

// The place of the list's current row: its "Sort" and its sub-order (Null as 0).
PolozajStavke mestoStavke(const RecordSet& lista) {
    return {ceoPolja(lista, "Sop_Pod_Red_Br"), ceoPolja(lista, "Sort")};
}

// Asks without raising, unlike Niz. A row with a Null "Sort" reads as order 0 and is outside,
// since orders begin at 1.
bool uNizuStavke(const PolozajStavke& m) {
    return payroll::NizObracuna::uNizu(m.podRedBr, m.redBr);
}

bool tekuciRedStavke(const RecordSet& rs) { return modStandardneFunkcije::ImaTekuciSlog(rs); }
// Flags are read as numbers: 1 and -1 are both true, 0 and Null are false.
bool logickoStavke(const RecordSet& rs, const char* kolona) { return brojPolja(rs, kolona) != 0; }
// The time of day is dropped, so comparisons made with it are by whole days.
QDate datumStavke(const RecordSet& rs, const char* kolona) {
    return modStandardneFunkcije::DajDatumPolja(rs.value(QLatin1String(kolona))).date();
}
}  // namespace

clsStavkePlata_BUS::clsStavkePlata_BUS()
    : rsLista(RecordSet::napravi({})), rsJedno(RecordSet::napravi({})) {}

// Closes only this object's own two sets; objPlata closes its lists in its own destructor.
clsStavkePlata_BUS::~clsStavkePlata_BUS() {
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

// The reference lets NapuniNiz assign straight into the matrix. The place is checked by niz_ at
// each access.
double& clsStavkePlata_BUS::Niz(int intVrsta, int intPodRedBr, int intRedBr) {
    return niz_(intVrsta, intPodRedBr, intRedBr);
}

double clsStavkePlata_BUS::Niz(int intVrsta, int intPodRedBr, int intRedBr) const {
    return niz_(intVrsta, intPodRedBr, intRedBr);
}

int clsStavkePlata_BUS::Izlistaj(int lngPltId) {
    return prijavi(kIzvorStavkeBus, "Izlistaj", 0, [&] {
        rsLista = clsStavkePlata_DAL().Izlistaj(lngPltId);
        return -1;
    });
}

int clsStavkePlata_BUS::IzlistajObracuna(int lngOpId) {
    return prijavi(kIzvorStavkeBus, "IzlistajObracuna", 0, [&] {
        // This list holds several salaries, while the matrix has one cell per place. Given whole
        // to NapuniNiz, two salaries' rows at sub-order 0, order 1 would write the same cell and
        // the later would win; pass one salary's rows at a time.
        rsLista = clsStavkePlata_DAL().IzlistajObracuna(lngOpId);
        return -1;
    });
}

int clsStavkePlata_BUS::Vidi(int lngSpltId) {
    return prijavi(kIzvorStavkeBus, "Vidi", 0, [&] {
        rsJedno = clsStavkePlata_DAL().Vidi(lngSpltId);
        return -1;
    });
}

int clsStavkePlata_BUS::Izmeni(int lngSpltId, double dblProcenat, double dblCasova,
                               double dblBodova, double dblDinara) {
    return prijavi(kIzvorStavkeBus, "Plata", 0, [&] {
        // Writes the one row as given and recalculates nothing; totals that depend on it change
        // only through ObradiIzmenuStavke.
        return clsStavkePlata_DAL().Izmeni(lngSpltId, dblProcenat, dblCasova, dblBodova, dblDinara);
    });
}

int clsStavkePlata_BUS::Brisi(int lngSpltId) {
    return prijavi(kIzvorStavkeBus, "Brisi", 0,
                   [&] { return clsStavkePlata_DAL().Brisi(lngSpltId); });
}

int clsStavkePlata_BUS::Formiraj(int lngPltId) {
    return prijavi(kIzvorStavkeBus, "Formiraj", 0,
                   [&] { return clsStavkePlata_DAL().Formiraj(lngPltId); });
}

double clsStavkePlata_BUS::DajVrednostPoNazivu(int lngPltId, const QString& strElement) {
    // The 0.0 after an error looks the same as an element worth 0, so the result alone does not
    // prove that the element was read.
    return prijavi(kIzvorStavkeBus, "DajVrednostPoNazivu", 0.0,
                   [&] { return clsStavkePlata_DAL().DajVrednostPoNazivu(lngPltId, strElement); });
}

int clsStavkePlata_BUS::UpisiVrednostPoNazivu(int lngPltId, const QString& strElement,
                                              double dblIznos) {
    return prijavi(kIzvorStavkeBus, "UpisiVrednostPoNazivu", 0, [&] {
        return clsStavkePlata_DAL().UpisiVrednostPoNazivu(lngPltId, strElement, dblIznos);
    });
}

void clsStavkePlata_BUS::NapuniNiz(RecordSet& lista) {
    if (!imaRedova(lista)) return;
    niz_.ocisti();
    // The inputs belong to the salary that was in the matrix before. Kept, they would be used by
    // ObradiSveStavkeNakonIzmene for the new salary's totals.
    ulaz_.reset();
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        const PolozajStavke m = mestoStavke(lista);
        // The kind less 3 gives the column: kind 4 takes index 1, Splt_Casova. A value of
        // 10.123449 enters as 10.1234.
        for (int v = kPrvaVrsta; v <= kPoslednjaVrsta; ++v)
            Niz(v, m.podRedBr, m.redBr) =
                ZaokruziNaParno(brojPolja(lista, kKoloneStavki[v - kPrvaVrsta]), 4);
    }
}

bool clsStavkePlata_BUS::IskopirajNizUrs(RecordSet& lista, bool bSnimiOdmah) {
    if (!imaRedova(lista)) return true;
    // Done before the first cell is read, so that the list and the save both take the values as
    // this call leaves them.
    niz_.bezNekonacnih();
    std::vector<clsStavkePlata_DAL::Vrednosti> redovi;
    for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
        const PolozajStavke m = mestoStavke(lista);
        // When saving, the rows are only collected and the list keeps its old values; a screen
        // that shows it must read it again.
        if (bSnimiOdmah) {
            // The order follows the fields of Vrednosti: id, percent, hours, points, dinars, hence
            // kinds 3 to 6 in turn.
            redovi.push_back({ceoPolja(lista, "Splt_Id"), Niz(3, m.podRedBr, m.redBr),
                              Niz(4, m.podRedBr, m.redBr), Niz(5, m.podRedBr, m.redBr),
                              Niz(6, m.podRedBr, m.redBr)});
            continue;
        }
        for (int v = kPrvaVrsta; v <= kPoslednjaVrsta; ++v) {
            const double x = Niz(v, m.podRedBr, m.redBr);
            lista.setValue(QLatin1String(kKoloneStavki[v - kPrvaVrsta]), x == 0 ? QVariant() : x);
        }
        lista.Update();
    }
    // Without bSnimiOdmah the right side is not evaluated, so the database is not touched and the
    // result is true.
    return !bSnimiOdmah || clsStavkePlata_DAL().IzmeniZajedno(redovi);
}

bool clsStavkePlata_BUS::ObradiIzmenuStavke(RecordSet& lista, int intKolona, bool bSnimiOdmah) {
    return tiho(kIzvorStavkeBus, "ObradiIzmenuStavke", false, [&] {
        if (!imaRedova(lista) || lista.Eof() || lista.BOF()) return false;
        // The place must be taken now: NapuniNiz walks the list to its end, and the changed row is
        // then no longer current.
        const PolozajStavke m = mestoStavke(lista);
        // A changed row outside the matrix ends here, before the matrix is cleared. Another row
        // outside it raises in NapuniNiz, which tiho turns into false.
        if (!uNizuStavke(m)) return false;
        NapuniNiz(lista);
        // The list stands after its last row and has no current one. Any row would identify the
        // salary; the first is the one the steps agree on.
        lista.MoveFirst();
        const int spltId = ceoPolja(lista, "Splt_Id");
        const bool jedna = ObradiIzmenuJedneStavke(m.redBr, m.podRedBr, intKolona, spltId);
        // The totals use the earnings just computed, so they are left out when that step fails.
        const bool sve = jedna && ObradiSveStavkeNakonIzmene(lista);
        // Kept out of the && chain so that it runs even after a false. An exception in the
        // calculation does skip it, and the list then keeps its values. Afterwards the list is
        // past its last row, so the caller must restore its position.
        const bool vraceno = IskopirajNizUrs(lista, bSnimiOdmah);
        return jedna && sve && vraceno;
    });
}

payroll::UlazObracuna clsStavkePlata_BUS::osnovaUlaza() {
    payroll::UlazObracuna u;
    const RecordSet& o = objObracun.rsJedno;
    // Each source is used only if it has a current record; otherwise its fields keep the defaults
    // of UlazObracuna and no error is raised. A wrong result may therefore come from an object
    // that was never loaded.
    if (tekuciRedStavke(o)) {
        u.opId = ceoPolja(o, "Op_Id");
        u.topId = ceoPolja(o, "Top_Id");
        u.mesec = datumStavke(o, "Op_Mesec");
        u.datum = datumStavke(o, "Op_Datum");
        u.netoOsnovica = brojPolja(o, "Op_Neto_Osnovica");
        u.neoporeziviIznos = brojPolja(o, "Op_Neoporezivi_Iznos");
        u.topliObrok = brojPolja(o, "Op_Topli_Obrok");
        u.topliObrokUracunat = logickoStavke(o, "Op_Topli_Obrok_Uracunat");
        u.regres = brojPolja(o, "Op_Regres");
        u.vrednostBoda = brojPolja(o, "Op_Vrednost_Boda");
        u.vrednostNetoBoda = brojPolja(o, "Op_Vrednost_Neto_Boda");
        u.vrednostCasa = brojPolja(o, "Op_Vrednost_Casa");
        u.pfc = brojPolja(o, "Op_PFC");
        u.prosecnaPlataUkupna = brojPolja(o, "Op_Prosecna_Plata_Ukupna");
        u.prosecnaPlataUPrivredi = brojPolja(o, "Op_Prosecna_Plata_U_Privredi");
    }
    const RecordSet& p = objPlata.rsJedno;
    if (tekuciRedStavke(p)) {
        u.radId = ceoPolja(p, "Rad_Id");
        u.brojBodova = brojPolja(p, "Plt_Start");
        u.brutoOsnovica = brojPolja(p, "Plt_Bruto_Osnovica");
        u.brutoSaMR = logickoStavke(p, "Plt_Bruto_Sa_MR");
        u.prosecnaVrednostCasa = brojPolja(p, "Plt_Prosecna_Vrednost_Casa");
        u.radNetoOsnovica = brojPolja(p, "Rad_Neto_Osnovica");
        u.koeficijentSlozenosti = brojPolja(p, "Rm_Koeficijent_Slozenosti");
    }
    const RecordSet& r = objRadnik.rsJedno;
    if (tekuciRedStavke(r)) {
        u.flId = ceoPolja(r, "Fl_Id");
        u.mzId = ceoPolja(r, "Mz_Id");
        u.opsId = ceoPolja(r, "Ops_Id");
        // Pairs of column and member pointer: a new flag needs one more entry. The first names
        // std::pair so that the type of the list can be deduced; the others are converted to it.
        for (const auto& [kolona, polje] :
             {std::pair{"Rad_Penzioner", &payroll::UlazObracuna::penzioner},
              {"Rad_Invalid", &payroll::UlazObracuna::invalid},
              {"Rad_Mladji_Od_30", &payroll::UlazObracuna::mladjiOd30},
              {"Rad_Pripravnik_Do_30", &payroll::UlazObracuna::pripravnikDo30},
              {"Rad_Doprinosi_80", &payroll::UlazObracuna::doprinosi80},
              {"Rad_Doprinosi_100", &payroll::UlazObracuna::doprinosi100},
              {"Rad_Bez_Poreza", &payroll::UlazObracuna::bezPoreza},
              {"Rad_Osnivac", &payroll::UlazObracuna::osnivac},
              {"Rad_Radi_U_Vise_Firmi", &payroll::UlazObracuna::radiUViseFirmi},
              {"Rad_LKV", &payroll::UlazObracuna::lkv},
              {"Rad_Opstinski_Samodoprinos", &payroll::UlazObracuna::opstinskiSamodoprinos},
              {"Rad_Mesni_Samodoprinos", &payroll::UlazObracuna::mesniSamodoprinos}})
            u.*polje = logickoStavke(r, kolona);
        // The same pattern for amounts and percentages, kept apart because these members are
        // numbers and not flags.
        for (const auto& [kolona, polje] :
             {std::pair{"Rad_Predefinisani_Broj_Sati", &payroll::UlazObracuna::predefinisaniSati},
              {"Rad_Prijavljeno_Sati", &payroll::UlazObracuna::prijavljenoSati},
              {"Bs_Procenat", &payroll::UlazObracuna::beneficiraniProcenat},
              {"Rad_Sindikalna_Clanarina", &payroll::UlazObracuna::sindikalnaClanarina},
              {"Rad_Zivotno_Osiguranje", &payroll::UlazObracuna::zivotnoOsiguranje},
              {"Rad_Alimentacija_Iznos", &payroll::UlazObracuna::alimentacijaIznos},
              {"Rad_Alimentacija_Procenat", &payroll::UlazObracuna::alimentacijaProcenat},
              {"Rad_Procenat_Invalidnosti", &payroll::UlazObracuna::procenatInvalidnosti}})
            u.*polje = brojPolja(r, kolona);
    }
    // The order of the conditions matters: the month must be valid before its year and month are
    // used, and VidiPoDatumu loads the record that the last test looks at. So objMesPar is
    // reloaded at each call and what it held before is lost.
    if (u.mesec.isValid() && objMesPar.VidiPoDatumu(u.mesec.year(), u.mesec.month()) &&
        tekuciRedStavke(objMesPar.rsJedno)) {
        const RecordSet& m = objMesPar.rsJedno;
        u.imaMesecneParametre = true;
        u.radnihSati = brojPolja(m, "Mpoz_Broj_Radnih_Sati");
        u.satiPraznika = brojPolja(m, "Mpoz_Broj_Sati_Praznika");
        u.neoporeziviPIO = brojPolja(m, "Mpoz_Neoporezivi_PIO");
    }
    u.tipIR = sesija().strTipIR;
    u.doprinosiUPrvomDelu = sesija().blnDoprinosiUPrvomDelu;
    return u;
}

// Adds to the objects' data what must be asked of the database. PostaviInicijalneVrednosti does
// without it and takes osnovaUlaza alone.
payroll::UlazObracuna clsStavkePlata_BUS::ucitajUlaz(int lngSpltId) {
    payroll::UlazObracuna u = osnovaUlaza();
    clsStavkePlata_DAL dal;
    u.najmanjaZarada = dal.DajNajmanjuZaradu(lngSpltId);
    // The earlier base and gross are fetched for run type 5 only; for other types both fields keep
    // their defaults.
    if (u.topId == 5) {
        const QDateTime mesec = u.mesec.startOfDay(), datum = u.datum.startOfDay();
        u.prethodnaOsnovica = dal.DajPrethodnuOsnovicuZaDoprinose(mesec, datum, u.radId, u.opId);
        u.prethodniBruto = dal.DajPrethodniBruto(mesec, datum, u.radId, u.opId);
    }
    // Without a loaded salary there is no employment to ask about, so the hour value and the
    // length of service are left alone.
    if (u.radId > 0) {
        u.vrednostCasaZaDrzavu =
            clsObracunPlata_DAL().DajProsecnuVrednostCasaZaDrzavu(u.opId, u.radId);
        u.stazMeseci = objRadnik.DajStaz(u.radId, u.mesec.startOfDay());
    }
    // The firm's record is read only when both flags are set; in other cases vprId keeps its
    // default, so do not rely on it elsewhere.
    if (u.bezPoreza && u.osnivac) {
        clsKomitent firma;
        firma.Vidi(sesija().lngKomId);
        if (tekuciRedStavke(firma.rsJedno)) u.vprId = ceoPolja(firma.rsJedno, "Vpr_Id");
    }
    return u;
}

// The place is not used: the earnings are recomputed over the matrix for the given column. The
// matrix must be filled beforehand, and the inputs stay in ulaz_ for the totals. The result is
// true or an exception, never false.
bool clsStavkePlata_BUS::ObradiIzmenuJedneStavke(int, int, int intKolona, int lngSpltId) {
    ulaz_ = ucitajUlaz(lngSpltId);
    payroll::ObracunajZarade(niz_, *ulaz_, intKolona);
    return true;
}

bool clsStavkePlata_BUS::ObradiSveStavkeNakonIzmene(RecordSet& lista) {
    // Called without the step before, it reads the inputs itself through the list's first row; an
    // empty list gives row id 0.
    if (!ulaz_) {
        lista.MoveFirst();
        ulaz_ = ucitajUlaz(lista.Eof() ? 0 : ceoPolja(lista, "Splt_Id"));
    }
    const unsigned poruke = payroll::ObracunajUkupno(niz_, *ulaz_);
    // The inputs serve one recalculation. Dropped here, they make the next one read the current
    // run, salary and employment again.
    ulaz_.reset();
    // The bits are tested one by one, so a single pass can show several messages. They are
    // warnings: the computed totals stay in the matrix.
    if (poruke & payroll::kOsnovicaNula)
        modOpsti::PrikaziPoruku(4, 4, s("Plata"), s("Osnovica za doprinose je nula!!!"));
    if (poruke & payroll::kBezProsecnePlate)
        modOpsti::PrikaziPoruku(4, 4, s("Plata"), s("Prose~nu platu u Republici nije uneta!!!"));
    if (poruke & payroll::kBezMesecnihParametara)
        modOpsti::PrikaziPoruku(4, 4, s("OP"), s("Nemate mese~ne parametre!"));
    return true;
}

double clsStavkePlata_BUS::rateKredita(const payroll::UlazObracuna& u) {
    // Another salary of the same type already carries the instalments. Leaving before the loans
    // are read also means that no instalment of this run is deleted.
    if (clsStavkePlata_DAL().DajBrojPlataIstogTipa(u.opId, u.radId) != 0) return 0;
    clsKreditiRadnika krediti;
    krediti.Izlistaj(u.flId);
    double ukupno = 0;
    RecordSet& k = krediti.rsLista;
    if (!imaRedova(k) || !u.datum.isValid()) return 0;
    for (k.MoveFirst(); !k.Eof(); k.MoveNext()) {
        const QDate vaziOd = datumStavke(k, "Kr_Vazi_Od");
        // A loan valid from the run's own date counts, one valid from the day after does not.
        // Instalments recorded earlier for a skipped loan are not touched.
        if (!logickoStavke(k, "Kr_Aktivan") || !vaziOd.isValid() || vaziOd > u.datum) continue;
        const int krId = ceoPolja(k, "Kr_Id");
        // The run's earlier instalments, each deleted once; the debt and months the list gives
        // count them as paid, so they are given back.
        double obrisano = 0;
        int obrisanih = 0;
        krediti.IzlistajRate(u.opId, krId);
        RecordSet& r = krediti.rsRate;
        // The amounts are added up before each row is deleted, as they are needed below to restore
        // the debt.
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
            obrisano += brojPolja(r, "Urk_Iznos");
            ++obrisanih;
            krediti.BrisiRatu(ceoPolja(r, "Urk_Id"));
        }
        if (obrisanih > 0) {
            // The result of BrisiRatu is not looked at; reading the instalments again shows which
            // of them are still there. With nothing deleted there is nothing to verify.
            krediti.IzlistajRate(u.opId, krId);
            RecordSet& ostale = krediti.rsRate;
            if (imaRedova(ostale)) {
                double ostalo = 0;
                QStringList redovi;
                for (ostale.MoveFirst(); !ostale.Eof(); ostale.MoveNext()) {
                    ostalo += brojPolja(ostale, "Urk_Iznos");
                    redovi << QString::number(ceoPolja(ostale, "Urk_Id"));
                }
                // The remaining instalments still stand in the run, so the salary must carry them.
                // If two of 1000 were deleted and one of 500 stayed, 500 goes into the total.
                ukupno += ostalo;
                // The error is built and reported but not thrown, so the loop goes on with the
                // next loan.
                modOpsti::PrijaviGresku(
                    Greska(kIzvorStavkeBus,
                           s("Rata kredita nije obrisana (Urk_Id %1).").arg(redovi.join(s(", ")))),
                    kIzvorStavkeBus, s("PostaviInicijalneVrednosti"));
                continue;
            }
        }
        // The loan list was read before the deletions, so k still counts them as paid. With a debt
        // of 9000, 3 months left and one deleted instalment of 1000, the calculation gets 10000
        // and 4 months.
        const payroll::KreditZaRatu kr{
            .prvaRata = brojPolja(k, "Kr_Prva_Rata"),
            .ostaleRate = brojPolja(k, "Kr_Ostale_Rate"),
            .preostaliDug = ZaokruziNaParno(brojPolja(k, "Kr_Preostali_Dug") + obrisano, 2),
            .ukupnoMeseci = ceoPolja(k, "Kr_Ukupno_Meseci"),
            .preostaloMeseci = ceoPolja(k, "Kr_Preostalo_Meseci") + obrisanih,
            .nacinIsplate = ceoPolja(k, "Nik_Id")};
        const double rata = payroll::RataKredita(kr, u.topId);
        // An instalment enters the total only once it is recorded, so the deduction does not
        // exceed what the loans show for the run.
        if (rata > 0 && krediti.DodajRatu(u.opId, krId, rata) != 0) ukupno += rata;
    }
    return ZaokruziNaParno(ukupno, 2);
}

bool clsStavkePlata_BUS::PostaviInicijalneVrednosti(RecordSet& lista, bool bSnimiOdmah) {
    return prijavi(kIzvorStavkeBus, "PostaviInicijalneVrednosti", false, [&] {
        if (!imaRedova(lista) || lista.Eof() || lista.BOF()) return false;
        // 1. The element's run, the employee's places and the month.
        Vidi(ceoPolja(lista, "Splt_Id"));
        payroll::UlazObracuna u = osnovaUlaza();
        // The run stored with the element takes precedence over the one in objObracun, because the
        // instalments are looked up and recorded under this id.
        if (tekuciRedStavke(rsJedno)) u.opId = ceoPolja(rsJedno, "Op_Id");
        if (u.mzId > 0) {
            clsMZ mz;
            mz.Vidi(u.mzId);
            // The assignment inside the condition is intended: the flag records whether the place
            // was found, which a rate of 0 alone would not tell.
            if ((u.imaMZ = tekuciRedStavke(mz.rsJedno)))
                u.samodoprinosMZ = brojPolja(mz.rsJedno, "Mz_Samodoprinos");
        }
        if (u.opsId > 0) {
            clsOpstine ops;
            ops.Vidi(u.opsId);
            if ((u.imaOpstinu = tekuciRedStavke(ops.rsJedno)))
                u.samodoprinosOpstine = brojPolja(ops.rsJedno, "Ops_Samodoprinos");
        }
        // 2 to 11.
        NapuniNiz(lista);
        // rateKredita writes the instalments while this argument is evaluated, before the matrix
        // goes back. Repeating the whole step does not add them up, since the run's earlier ones
        // are deleted first.
        payroll::PostaviPocetneVrednosti(niz_, u, rateKredita(u));
        // 12.
        return IskopirajNizUrs(lista, bSnimiOdmah);
    });
}

payroll::NalazSheme clsStavkePlata_BUS::ProveriShemu() {
    clsSheme_LD sema;
    sema.Izlistaj();
    std::vector<payroll::ElementZaProveru> elementi;
    RecordSet& rs = sema.rsLista;
    if (imaRedova(rs)) {
        // Each element's order in the matrix: its own at the top level, its parent's below.
        QHash<int, int> redBrojevi;
        // A pass of its own, because an element may stand in the list before its parent. Only
        // top-level elements are entered.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (ceoPolja(rs, "Sop_Id_Roditelj") == 0)
                redBrojevi.insert(ceoPolja(rs, "Sop_Id"), ceoPolja(rs, "Sop_Red_Br"));
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            // With a parent of order 4, an element of sub-order 2 is placed at order 4, sub-order
            // 2. One whose parent is not at the top level gets order 0. A top-level element has
            // sub-order 0 whatever its row says.
            const int roditelj = ceoPolja(rs, "Sop_Id_Roditelj");
            elementi.push_back(
                {roditelj == 0 ? ceoPolja(rs, "Sop_Red_Br") : redBrojevi.value(roditelj, 0),
                 roditelj == 0 ? 0 : ceoPolja(rs, "Sop_Pod_Red_Br"),
                 brojPolja(rs, "Sop_Procenat")});
        }
    }
    // An empty scheme is checked as well, with no elements, instead of being passed over.
    return payroll::ProveriPolozaje(elementi);
}

}  // namespace zorel

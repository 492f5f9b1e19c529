// clsObracunPlata_BUS: the lines to pay of a run or a period, the chamber contributions' total
// percent, the run's payment lists and the OPJ and OD breakdowns.
#include "core/PoziviClana.h"
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"

#include <QHash>
#include <cmath>
#include <vector>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;

// The source given with each error reported from this part; the member's name goes along with it.
const QString kIzvorBusDop = QStringLiteral("BUS.Obracun plata");
const QString kNaslovPoreza = QStringLiteral("Porezi i doprinosi");
constexpr double kPomakDoprinosa = 0.0001;

QString tekstDop(const RecordSet& rs, const char* polje) {
    return DajTekstPolja(rs.value(QLatin1String(polje)));
}
double brojDop(const RecordSet& rs, const char* polje) {
    return DajBrojPolja(rs.value(QLatin1String(polje)));
}
// True for a set that is open and has columns, even with no rows. Callers therefore treat "nothing
// to pay" as a valid result and only an unopened set as a failed read.
bool otvorenDop(const RecordSet& rs) { return rs.IsOpen() && rs.FieldCount() > 0; }

// The firm's own legal person: its id, municipality, legal kind and kind mark.
struct FirmaObracuna {
    // The ids stay 0 when the firm or its legal person can't be read; ObracunajDoprinose and
    // kontrolniBroj test for that 0.
    int plId = 0;
    int opsId = 0;
    int vprId = 0;
    QString opsSifra;
    bool jp = false;
};

// Goes from the session's lngKomId to that partner's Pl_Id, then reads the legal person under it.
// When the second read finds no row, the result keeps whatever plId was found and leaves the rest
// at the defaults.
FirmaObracuna firmaObracuna() {
    FirmaObracuna f;
    clsKomitent k;
    k.Vidi(sesija().lngKomId);
    if (modStandardneFunkcije::ImaTekuciSlog(k.rsJedno)) f.plId = int(brojDop(k.rsJedno, "Pl_Id"));
    clsPravnaLica_BUS pl;
    pl.Vidi(f.plId);
    const RecordSet& r = pl.rsJedno;
    if (!modStandardneFunkcije::ImaTekuciSlog(r)) return f;
    f.opsId = int(brojDop(r, "Ops_Id"));
    f.vprId = int(brojDop(r, "Vpr_Id"));
    f.opsSifra = tekstDop(r, "Ops_Sifra");
    // The mark is trimmed before the comparison, so padding in the field doesn't hide a "JP" firm.
    f.jp = tekstDop(r, "Vpr_Oznaka").trimmed() == QLatin1String("JP");
    return f;
}

// The model-97 reference of the firm under a municipality code; empty without one (none given
// and the firm has none), in place of the text saying so.
QString kontrolniBroj(const FirmaObracuna& f, const QString& opsSifra) {
    // Both conditions are needed: with no code given but a municipality on the firm, the empty
    // code is still passed on to DajKontrolniBroj.
    if (opsSifra.isEmpty() && f.opsId <= 0) return QString();
    return clsPravnaLica_BUS().DajKontrolniBroj(f.plId, opsSifra);
}

// Rounds to whole dinars when ceo is set, otherwise to two decimals.
double zaokruziDop(double x, bool ceo) { return ZaokruziNaParno(x, ceo ? 0 : 2); }

// One line to pay, collected in memory first so that amounts can still be added to before the
// record set is built. Fields are filled by position in the callers' braces, so their order
// matters.
struct LinijaDoprinosa {
    QString doprinos;
    double procenat = 0;
    QString racun;
    double iznos = 0;
    QString sifra;
    QString poziv;
};

// Builds the record set the callers return, numbering the lines from 1 in their order in the
// vector. Texts are cut to the widths of their columns, which differ by caller: 370 and 130 for
// one run, 150 and 30 for a period. No lines give an open set with the columns and no rows.
RecordSet skupLinijaDoprinosa(const std::vector<LinijaDoprinosa>& linije, int sirinaNaziva,
                              int sirinaRacuna) {
    RecordSet rs = RecordSet::napravi({{s("Redbr"), AdoTip::adInteger, 4},
                                       {s("Doprinos"), AdoTip::adVarWChar, sirinaNaziva},
                                       {s("Procenat"), AdoTip::adDouble, 8},
                                       {s("Racun"), AdoTip::adVarWChar, sirinaRacuna},
                                       {s("Iznos"), AdoTip::adDouble, 8},
                                       {s("V_Sifra_Placanja"), AdoTip::adVarWChar, 5},
                                       {s("V_Broj_Modela"), AdoTip::adVarWChar, 5},
                                       {s("V_Poziv_Na_Broj"), AdoTip::adVarWChar, 50}});
    int redBr = 0;
    for (const LinijaDoprinosa& l : linije)
        rs.dodajRed({++redBr, l.doprinos.left(sirinaNaziva), l.procenat, l.racun.left(sirinaRacuna),
                     l.iznos, l.sifra, s("97"), l.poziv.left(50)});
    rs.zavrsiUcitavanje();
    return rs;
}

// The rows' amounts in whole dinars, the exact total's rounding difference spread a dinar a row
// from the first; the exact total.
double ispraviRazliku(std::vector<double>& iznosi, const DecimalniZbir& tacno) {
    // The caller passes amounts already rounded. For 10.4, 10.4 and 10.4 the rows hold 10, 10, 10
    // and the exact total is 31.2; the difference 1.2 rounds to 1, and the rows become 11, 10, 10.
    // For 10.6 three times they hold 11 each against 31.8, so the first drops to 10.
    DecimalniZbir zaokruzeno;
    for (const double v : iznosi) zaokruzeno.dodaj(v);
    double d = ZaokruziNaParno(tacno.vrednost() - zaokruzeno.vrednost(), 0);
    for (double& v : iznosi) {
        // The difference was rounded to a whole number and moves by whole steps, so comparing it
        // with 0 exactly is sound.
        if (d == 0) break;
        const double korak = d > 0 ? 1 : -1;
        v += korak;
        d -= korak;
    }
    // The total is returned unrounded; rounding it is left to the caller.
    return tacno.vrednost();
}

}  // namespace

// Joins two sources into one list: first the run's payable contribution and tax rows, then the
// firm's active chamber contributions worked out from the run's element totals. A failed read of
// either source gives an unopened set, not a partial list; a run with nothing to pay gives an open
// set without rows.
RecordSet clsObracunPlata_BUS::ObracunajDoprinose(int lngOpId, bool blnCeoBroj) {
    return modOpsti::Prijavljeno(kIzvorBusDop, "ObracunajDoprinose", RecordSet(), [&] {
        const FirmaObracuna f = firmaObracuna();
        // Neither this check nor the next returns by itself; each only calls for its message.
        if (f.opsId == 0)
            modOpsti::PrikaziPoruku(2, 2, kNaslovPoreza,
                                    s("Niste uneli op{tinu mati~nog pravnog lica!"));
        if (f.vprId == 0)
            modOpsti::PrikaziPoruku(2, 2, kNaslovPoreza,
                                    s("Niste uneli vrstu pravnog lica za mati~no preduze}e!"));
        clsObracunPlata_DAL dal;
        RecordSet uplatni = dal.IzlistajUplatneDoprinose(lngOpId);
        if (!otvorenDop(uplatni)) return RecordSet();
        std::vector<LinijaDoprinosa> linije;
        for (uplatni.MoveFirst(); !uplatni.Eof(); uplatni.MoveNext()) {
            LinijaDoprinosa l{
                tekstDop(uplatni, "Sop_Naziv"),
                brojDop(uplatni, "Sop_Procenat"),
                tekstDop(uplatni, "Tr_Broj"),
                zaokruziDop(brojDop(uplatni, "Vrednost") + kPomakDoprinosa, blnCeoBroj),
                s("253"),
                {}};
            // A firm marked "JP" gets its reference from the contribution's Sop_Id, others from
            // the municipality code on the row itself. The chamber lines below use the firm's own
            // municipality code instead.
            l.poziv = f.jp ? clsPravnaLica_BUS().DajPozivNaBrojZaJP(f.plId,
                                                                    int(brojDop(uplatni, "Sop_Id")))
                           : kontrolniBroj(f, tekstDop(uplatni, "Ops_Sifra"));
            linije.push_back(std::move(l));
        }
        RecordSet komore = dal.IzlistajDoprinose();
        if (!otvorenDop(komore)) return RecordSet();
        for (komore.MoveFirst(); !komore.Eof(); komore.MoveNext()) {
            if (!DajLogickoPolja(komore.value(s("Dop_Aktivan")))) continue;
            const double ukupno = dal.SumirajStavku(lngOpId, tekstDop(komore, "Dop_Element"));
            // Written as a negation so that a total that is not a number is skipped along with
            // zero and negative ones.
            if (!(ukupno > 0)) continue;
            const double procenat = brojDop(komore, "Dop_Procenat");
            // With Dop_Racunaj_Procenat set, the element's total is the base: 200000 at 0.3
            // percent gives 600. Without it the total is already the amount to pay, and the
            // percent is only shown on the line.
            const double iznos = DajLogickoPolja(komore.value(s("Dop_Racunaj_Procenat")))
                                     ? ukupno * procenat / 100
                                     : ukupno;
            linije.push_back({tekstDop(komore, "Dop_Naziv"), procenat,
                              tekstDop(komore, "Dop_Tekuci_Racun"), zaokruziDop(iznos, blnCeoBroj),
                              s("290"), kontrolniBroj(f, f.opsSifra)});
        }
        return skupLinijaDoprinosa(linije, 370, 130);
    });
}

// Adds up the payable rows of each run in the period by contribution name, one line per name in
// order of first appearance. Chamber contributions are not part of this list. If the rows of a
// single run can't be read, the whole result is an unopened set, so a caller never gets a total
// with a run left out.
RecordSet clsObracunPlata_BUS::ObracunajSveDoprinose(const QDateTime& datOd, const QDateTime& datDo,
                                                     bool blnCeoBroj) {
    return modOpsti::Prijavljeno(kIzvorBusDop, "ObracunajSveDoprinose", RecordSet(), [&] {
        std::vector<LinijaDoprinosa> linije;
        const QDate nulti = modStandardneFunkcije::NultiDatum().date();
        // A day counts as given only when valid and later than the program's zero date. If either
        // end is missing, the result is an open set without rows, unlike the unopened set after a
        // failed read.
        const auto dan = [&](const QDateTime& d) { return d.isValid() && d.date() > nulti; };
        if (!dan(datOd) || !dan(datDo)) return skupLinijaDoprinosa(linije, 150, 30);
        clsObracunPlata_DAL dal;
        // The runs' months are midnights: the period's days taken whole.
        RecordSet obracuni =
            dal.IzlistajZaPeriod(datOd.date().startOfDay(), datDo.date().startOfDay());
        if (!otvorenDop(obracuni)) return RecordSet();
        const FirmaObracuna f = firmaObracuna();
        // Maps a name to its index in linije. An index is kept because push_back may move the
        // elements, which would leave a stored pointer or reference dangling.
        QHash<QString, size_t> poNazivu;
        for (obracuni.MoveFirst(); !obracuni.Eof(); obracuni.MoveNext()) {
            RecordSet uplatni = dal.IzlistajUplatneDoprinose(int(brojDop(obracuni, "Op_Id")));
            if (!otvorenDop(uplatni)) return RecordSet();
            for (uplatni.MoveFirst(); !uplatni.Eof(); uplatni.MoveNext()) {
                const QString naziv = tekstDop(uplatni, "Sop_Naziv");
                auto it = poNazivu.find(naziv);
                // The first row met under a name sets the line's percent, account and reference;
                // later rows with that name add only their amount.
                if (it == poNazivu.end()) {
                    it = poNazivu.insert(naziv, linije.size());
                    linije.push_back({naziv, brojDop(uplatni, "Sop_Procenat"),
                                      tekstDop(uplatni, "Tr_Broj"), 0, s("253"),
                                      kontrolniBroj(f, tekstDop(uplatni, "Ops_Sifra"))});
                }
                // Taken after the possible push_back and used only within this pass, so the
                // reference stays valid.
                LinijaDoprinosa& l = linije[*it];
                // Each row is rounded before it is added, so the line equals the sum of the runs'
                // own rounded amounts: 100.4 in three runs with whole dinars gives 300, not the
                // 301 of a rounded 301.2. The outer rounding to two decimals clears the residue of
                // binary addition.
                l.iznos = ZaokruziNaParno(
                    l.iznos +
                        zaokruziDop(brojDop(uplatni, "Vrednost") + kPomakDoprinosa, blnCeoBroj),
                    2);
            }
        }
        return skupLinijaDoprinosa(linije, 150, 30);
    });
}

// Sums the percent of the active contributions, whether or not their amount is computed from it. A
// read that gives no open set yields 0. It has no error wrapper of its own, so an exception here
// reaches the caller.
double clsObracunPlata_BUS::UkupanProcenatDoprinosa() {
    RecordSet rs = clsObracunPlata_DAL().IzlistajDoprinose();
    DecimalniZbir zbir;
    if (otvorenDop(rs))
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            if (DajLogickoPolja(rs.value(s("Dop_Aktivan"))))
                zbir.dodaj(brojDop(rs, "Dop_Procenat"));
    rs.Close();
    return zbir.vrednost();
}

namespace {

// A set returned by the data member of the same name; closed after an error.
template <class F>
RecordSet vratiSkupDop(const char* clan, F&& citaj) {
    // The data object lives only for this call, and the set is handed out by value. The member's
    // name is passed so that a reported error says which list failed.
    return modOpsti::Prijavljeno(kIzvorBusDop, clan, RecordSet(), [&] {
        clsObracunPlata_DAL dal;
        return citaj(dal);
    });
}

// Fills one of the object's own sets instead of returning a new one. False means either a reported
// error or a set that did not open. The assignment happens only after the read returns, so if the
// read throws, rs keeps its earlier content.
template <class F>
bool napuniSkupDop(const char* clan, RecordSet& rs, F&& citaj) {
    return modOpsti::Prijavljeno(kIzvorBusDop, clan, false, [&] {
        clsObracunPlata_DAL dal;
        rs = citaj(dal);
        return rs.IsOpen();
    });
}

}  // namespace

RecordSet clsObracunPlata_BUS::IzlistajZbirnoVirmaneZaPlate(int lngOpId) {
    return vratiSkupDop("IzlistajZbirnoVirmaneZaPlate", [&](clsObracunPlata_DAL& d) {
        return d.IzlistajZbirnoVirmaneZaPlate(lngOpId);
    });
}

RecordSet clsObracunPlata_BUS::IzlistajVirmaneZaPlate(int lngOpId, int lngBankaId,
                                                      bool blnKnjizica) {
    return vratiSkupDop("IzlistajVirmaneZaPlate", [&](clsObracunPlata_DAL& d) {
        return d.IzlistajVirmaneZaPlate(lngOpId, lngBankaId, blnKnjizica);
    });
}

RecordSet clsObracunPlata_BUS::IzlistajRateKreditaZbirnoPoKreditorima(int lngOpId) {
    return vratiSkupDop("IzlistajRateKreditaZbirnoPoKreditorima", [&](clsObracunPlata_DAL& d) {
        return d.IzlistajRateKreditaZbirnoPoKreditorima(lngOpId);
    });
}

// The middle step of the loan lists: lngPlId and lngTrId come from a creditor row, and the group
// found here leads on to IzlistajRateKredita for the employees.
RecordSet clsObracunPlata_BUS::IzlistajRateKreditaZbirnoPoGrupama(int lngOpId, int lngPlId,
                                                                  int lngTrId) {
    return vratiSkupDop("IzlistajRateKreditaZbirnoPoGrupama", [&](clsObracunPlata_DAL& d) {
        return d.IzlistajRateKreditaZbirnoPoGrupama(lngOpId, lngPlId, lngTrId);
    });
}

RecordSet clsObracunPlata_BUS::IzlistajRateKredita(int lngOpId, int lngTrId, int lngGkrId) {
    return vratiSkupDop("IzlistajRateKredita", [&](clsObracunPlata_DAL& d) {
        return d.IzlistajRateKredita(lngOpId, lngTrId, lngGkrId);
    });
}

RecordSet clsObracunPlata_BUS::IzlistajMesneSamodoprinose(int lngOpId) {
    return vratiSkupDop("IzlistajMesneSamodoprinose", [&](clsObracunPlata_DAL& d) {
        return d.IzlistajMesneSamodoprinose(lngOpId);
    });
}

bool clsObracunPlata_BUS::IzlistajZbirniObracun(int lngOpId) {
    return napuniSkupDop("IzlistajZbirniObracun", rsStampa,
                         [&](clsObracunPlata_DAL& d) { return d.IzlistajZbirniObracun(lngOpId); });
}

// The result is in rsLista and the returned 0 says nothing about success. The PPP2 and PPP3 lists
// and both breakdowns below write to the same rsLista, so a caller must finish with one before
// asking for the next.
int clsObracunPlata_BUS::IzlistajM4(int intGodina, bool blnOsnivaci) {
    napuniSkupDop("IzlistajM4", rsLista,
                  [&](clsObracunPlata_DAL& d) { return d.IzlistajM4(intGodina, blnOsnivaci); });
    return 0;
}

int clsObracunPlata_BUS::IzlistajPPP2(int intGodina) {
    napuniSkupDop("IzlistajPPP2", rsLista,
                  [&](clsObracunPlata_DAL& d) { return d.IzlistajPPP2(intGodina); });
    return 0;
}

int clsObracunPlata_BUS::IzlistajPPP3(int intGodina) {
    napuniSkupDop("IzlistajPPP3", rsLista,
                  [&](clsObracunPlata_DAL& d) { return d.IzlistajPPP3(intGodina); });
    return 0;
}

// Fills rsPotvrda, so a list held in rsLista survives the call.
int clsObracunPlata_BUS::IzlistajPPP3_Za_Pojedinacni(int intGodina, int lngFlId, int intOPJ,
                                                     int intGrupa) {
    napuniSkupDop("IzlistajPPP3_Za_Pojedinacni", rsPotvrda, [&](clsObracunPlata_DAL& d) {
        return d.IzlistajPPP3_Za_Pojedinacni(intGodina, lngFlId, intOPJ, intGrupa);
    });
    return 0;
}

// Unlike the M4 and PPP lists above, this one passes on whether the set opened.
bool clsObracunPlata_BUS::IzlistajPPPPrimaoce(int intGodina) {
    return napuniSkupDop("IzlistajPPPPrimaoce", rsFL, [&](clsObracunPlata_DAL& d) {
        return d.Izlistaj_PPP_Primaoce(intGodina);
    });
}

// Rounds each row's tax to whole dinars, settles the rounding difference over the rows and puts
// them in rsOPJ, while rsLista keeps the amounts as read. Returns the exact total rounded to whole
// dinars; 0 can mean an error, a failed read or a zero total.
double clsObracunPlata_BUS::Izlistaj_OPJ_Specifikaciju(int lngOpId) {
    return modOpsti::Prijavljeno(kIzvorBusDop, "Izlistaj_OPJ_Specifikaciju", 0.0, [&] {
        rsLista = clsObracunPlata_DAL().Izlistaj_OPJ_Specifikaciju(lngOpId);
        rsOPJ = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                    {s("Sifra"), AdoTip::adVarWChar, 15},
                                    {s("Naziv"), AdoTip::adVarWChar, 150},
                                    {s("Porez"), AdoTip::adDouble, 8}});
        if (!otvorenDop(rsLista)) {
            // The set is finished even without data, so the reader finds the columns and no rows.
            rsOPJ.zavrsiUcitavanje();
            return 0.0;
        }
        // redovi and porez run in parallel, one entry per row read. The rows can't go into rsOPJ
        // inside the loop, since the correction needs the total of all of them.
        std::vector<QVariantList> redovi;
        std::vector<double> porez;
        DecimalniZbir tacno;
        for (rsLista.MoveFirst(); !rsLista.Eof(); rsLista.MoveNext()) {
            const double iznos = brojDop(rsLista, "Iznos");
            tacno.dodaj(iznos);
            porez.push_back(ZaokruziNaParno(iznos, 0));
            redovi.push_back({int(brojDop(rsLista, "Red_Br")), tekstDop(rsLista, "Sifra").left(15),
                              tekstDop(rsLista, "Naziv").left(150)});
        }
        // The loop leaves the set past its end; this puts it back on the first row for whoever
        // reads rsLista next.
        rsLista.MoveFirst();
        // A row is off by at most half a dinar, so n rows differ from the total by at most n/2,
        // and one dinar a row is enough to cover it.
        const double ukupno = ispraviRazliku(porez, tacno);
        for (size_t i = 0; i < redovi.size(); ++i)
            rsOPJ.dodajRed(QVector<QVariant>(redovi[i].begin(), redovi[i].end()) << porez[i]);
        rsOPJ.zavrsiUcitavanje();
        return ZaokruziNaParno(ukupno, 0);
    });
}

// Builds rsOD with employee and employer contributions side by side, merging neighbouring rows of
// the same Sifra and correcting each column on its own. The totals are left unrounded in
// dblUkupnoZ and dblUkupnoP; the return value is 0 on every path.
double clsObracunPlata_BUS::Izlistaj_OD_Specifikaciju(int lngOpId, int intOpcija) {
    return modOpsti::Prijavljeno(kIzvorBusDop, "Izlistaj_Od_Specifikaciju", 0.0, [&] {
        // Option 1 takes the employees, 2 the founders, 3 both; other values ask for neither.
        rsLista = clsObracunPlata_DAL().Izlistaj_OD_Specifikaciju(
            lngOpId, intOpcija == 1 || intOpcija == 3, intOpcija == 2 || intOpcija == 3);
        rsOD = RecordSet::napravi({{s("Red_Br"), AdoTip::adInteger, 4},
                                   {s("Sifra"), AdoTip::adVarWChar, 15},
                                   {s("Naziv"), AdoTip::adVarWChar, 150},
                                   {s("Doprinosi_Zaposleni"), AdoTip::adDouble, 8},
                                   {s("Doprinosi_Poslodavac"), AdoTip::adDouble, 8}});
        // Cleared before the read is checked, so a failed read doesn't leave the totals of an
        // earlier call.
        dblUkupnoZ = 0;
        dblUkupnoP = 0;
        if (!otvorenDop(rsLista)) {
            rsOD.zavrsiUcitavanje();
            return 0.0;
        }
        std::vector<QVariantList> redovi;
        std::vector<double> zaposleni, poslodavac;
        DecimalniZbir tacnoZ, tacnoP;
        QString prethodna;
        for (rsLista.MoveFirst(); !rsLista.Eof(); rsLista.MoveNext()) {
            const double z = brojDop(rsLista, "Doprinosi_Zaposleni");
            const double p = brojDop(rsLista, "Doprinosi_Poslodavac");
            const double zz = ZaokruziNaParno(z, 0), pp = ZaokruziNaParno(p, 0);
            // A row where neither part rounds above zero is dropped before the exact totals are
            // touched, so 0.4 and 0.3 add nothing to either. Otherwise the correction would spread
            // dinars for rows that aren't shown.
            if (!(zz > 0) && !(pp > 0)) continue;
            const QString sifra = tekstDop(rsLista, "Sifra");
            // Only neighbours are merged, so equal codes must arrive one after another to end up
            // in one row. The full code is compared, although only 15 characters of it are stored.
            if (redovi.empty() || sifra != prethodna) {
                redovi.push_back({int(brojDop(rsLista, "Red_Br")), sifra.left(15),
                                  tekstDop(rsLista, "Naziv").left(150)});
                zaposleni.push_back(zz);
                poslodavac.push_back(pp);
            } else {
                // The rounded parts are added here and the exact ones below: 100.4 and 200.4 under
                // one code give 300 against 300.8, and the correction then makes the row 301.
                zaposleni.back() += zz;
                poslodavac.back() += pp;
            }
            prethodna = sifra;
            tacnoZ.dodaj(z);
            tacnoP.dodaj(p);
        }
        rsLista.MoveFirst();
        dblUkupnoZ = ispraviRazliku(zaposleni, tacnoZ);
        dblUkupnoP = ispraviRazliku(poslodavac, tacnoP);
        for (size_t i = 0; i < redovi.size(); ++i)
            rsOD.dodajRed(QVector<QVariant>(redovi[i].begin(), redovi[i].end())
                          << zaposleni[i] << poslodavac[i]);
        rsOD.zavrsiUcitavanje();
        return 0.0;
    });
}

}  // namespace zorel

// clsObracunPlata_BUS: the lines of the OPJ return of a run (in force from January 2005) from
// the bound selections of procedures_obrasci, and their data members.
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/Formatiranje.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/obracuni/clsObracunPlata_DAL.h"
#include "payroll/zarade/clsMesecniParametriOP.h"
#include "payroll/zarade/clsSheme_LD.h"

#include <array>
#include <map>
#include <vector>

namespace zorel {
namespace {

// Builds the lines of one payroll run's tax return as an in-memory record set, rsOPJ. The run is
// loaded first, because its month picks the monthly parameters and the rate of the relief lines.
// The amounts and salary counts are then read once into vectors, and the return's figures come
// from filtering those vectors by flags, plus one row of premium totals. Lines are appended in the
// order of the form. A read that comes back closed stops the build through PrekidOPJ, while
// missing data raises a Greska with its own message.
const QString kIzvorOPJ = QStringLiteral("BUS.Obracun plata");
constexpr int kSvi = -1, kNe = 0, kDa = 1;

// A read the data layer has already reported ends the build without a second report.
struct PrekidOPJ {};

// Takes a closed record set as the sign of a failed read and turns it into the exception, so the
// three readers below can return their result without a check at each caller.
RecordSet otvorenOPJ(RecordSet rs) {
    if (!rs.IsOpen()) throw PrekidOPJ{};
    return rs;
}

// One row of the run's amounts: the municipality (Null as -1), the element, the seven flags
// (Bez_Poreza, Priv_Pov, Pripravnik, Mladji, Invalid, Doprinosi_100, Doprinosi_80) and sums.
struct IznosOPJ {
    int ops = -1;
    QString element;
    // The order must stay that of the flag columns in the query, since kategorijaOPJ and the
    // selections address the flags by position.
    int z[7] = {};
    double iznos = 0;
    // stavki also counts items of 0, so it tells whether a selection found rows at all; pozitivnih
    // cannot tell that.
    int pozitivnih = 0, stavki = 0;
};

// A flag as a selection asks for it: -1 any, 0 not set, 1 set.
bool zastavicaOPJ(int trazi, int ima) { return trazi < 0 || (trazi == 0) == (ima == 0); }

// The relief kind of lines 8.1 to 8.4: 1 none of the five relief flags, 2 a trainee or younger
// than 30, 3 disabled, 4 contributions relieved fully or to 80 %; 0 any.
bool kategorijaOPJ(int k, const int (&z)[7]) {
    // Kind 1 is what remains when none of the other three applies. Kinds 2 to 4 are tested
    // independently, so a row with both z[2] and z[4] set matches kind 2 and kind 3.
    switch (k) {
        case 1:
            return !z[2] && !z[3] && !z[4] && !z[5] && !z[6];
        case 2:
            return z[2] || z[3];
        case 3:
            return z[4] != 0;
        case 4:
            return z[5] || z[6];
        default:
            return true;
    }
}

// One selection: the groups' sums each rounded to 2 decimals, added; the items above 0; rows.
struct SelekcijaOPJ {
    double iznos = 0;
    int pozitivnih = 0;
    int stavki = 0;
    // Each group's rounded sum times the rate, added.
    double poStopi = 0;
};

// Rounds to a whole amount; adding 0.0 turns a negative zero into a plain zero.
double iznosOPJ(double v) { return ZaokruziNaParno(v, 0) + 0.0; }

}  // namespace

RecordSet clsObracunPlata_DAL::IzlistajIznoseOPJ(int lngOpId) {
    return otvorenOPJ(dba().RunSPReturnRS(s("s_Obracuni_Plata_OPJ_Iznosi"),
                                          {parametri::ceo(s("@OpId"), lngOpId)}));
}

RecordSet clsObracunPlata_DAL::IzlistajBrojPlataOPJ(int lngOpId) {
    return otvorenOPJ(dba().RunSPReturnRS(s("s_Obracuni_Plata_OPJ_Broj_Plata"),
                                          {parametri::ceo(s("@OpId"), lngOpId)}));
}

// The query aggregates without grouping, so it gives one row: the sum of premiums below
// dblGranica, the number at or above it, and the number above 0.
RecordSet clsObracunPlata_DAL::DajPremijeOPJ(int lngOpId, double dblGranica) {
    return otvorenOPJ(dba().RunSPReturnRS(
        s("s_Obracuni_Plata_OPJ_Premije"),
        {parametri::ceo(s("@OpId"), lngOpId), parametri::broj(s("@Granica"), dblGranica)}));
}

// Returns true only when the last line has been added. After a failure rsOPJ can still hold the
// lines added up to that point, so callers must go by the result and not by the presence of rows.
bool clsObracunPlata_BUS::IzlistajOPJ_Januar_2005(int lngOpId) {
    using modStandardneFunkcije::DajBrojPolja;
    bool gotovo = false;
    try {
        gotovo = modOpsti::Prijavljeno(kIzvorOPJ, "IzlistajOPJ_Januar_2005", false, [&] {
            // The old set is replaced before the first check, so a failed build cannot leave the
            // lines of an earlier run behind.
            rsOPJ.Close();
            rsOPJ = RecordSet::napravi({{s("Red_br"), AdoTip::adVarWChar, 5},
                                        {s("Opis"), AdoTip::adVarWChar, 150},
                                        {s("Broj_Zaposlenih"), AdoTip::adInteger, 4},
                                        {s("Iznos"), AdoTip::adInteger, 4}});
            if (!Vidi(lngOpId)) throw PrekidOPJ{};
            if (!modStandardneFunkcije::ImaTekuciSlog(rsJedno))
                throw Greska(kIzvorOPJ, s("Nepostoje}i obra~un plata."));
            const QDate mesec =
                modStandardneFunkcije::DajDatumPolja(rsJedno.value(s("Op_Mesec"))).date();

            clsMesecniParametriOP mp;
            if (!mp.VidiPoDatumu(mesec.year(), mesec.month())) throw PrekidOPJ{};
            if (!modStandardneFunkcije::ImaTekuciSlog(mp.rsJedno))
                throw Greska(kIzvorOPJ, s("Nisu uneti mese~ni parametri obra~una zarada za ") +
                                            mesec.toString(s("MM.yyyy")) + s("."));
            const double N = DajBrojPolja(mp.rsJedno.value(s("Mpoz_Neoporezivi_Iznos")));
            const double P = DajBrojPolja(mp.rsJedno.value(s("Mpoz_Neoporezivi_PIO")));

            clsObracunPlata_DAL d;
            std::vector<IznosOPJ> iznosi;
            RecordSet ri = d.IzlistajIznoseOPJ(lngOpId);
            // Columns are read by position: 0 municipality, 1 element, 2 to 8 flags, 9 sum, 10
            // items above 0, 11 items. A change to the query's column order must be repeated here.
            for (ri.MoveFirst(); !ri.Eof(); ri.MoveNext()) {
                IznosOPJ x;
                // A Null would convert to 0 and could mix with a municipality of that id, so it
                // gets a key of its own.
                x.ops = ri.value(0).isNull() ? -1 : ri.value(0).toInt();
                x.element = ri.value(1).toString();
                for (int i = 0; i < 7; ++i) x.z[i] = int(DajBrojPolja(ri.value(2 + i)));
                x.iznos = DajBrojPolja(ri.value(9));
                x.pozitivnih = int(DajBrojPolja(ri.value(10)));
                x.stavki = int(DajBrojPolja(ri.value(11)));
                iznosi.push_back(std::move(x));
            }
            RecordSet rb = d.IzlistajBrojPlataOPJ(lngOpId);
            std::vector<std::array<int, 3>> plate;
            for (rb.MoveFirst(); !rb.Eof(); rb.MoveNext())
                plate.push_back({int(DajBrojPolja(rb.value(0))), int(DajBrojPolja(rb.value(1))),
                                 int(DajBrojPolja(rb.value(2)))});

            // Filters the amounts by element, relief flag (bez), temporary-work flag (pp) and
            // relief kind. stopa is a percentage; left at 0, poStopi stays 0.
            const auto selekcija = [&](const char* element, int bez, int pp, int kat = 0,
                                       double stopa = 0) {
                std::map<int, double> grupe;  // by municipality
                SelekcijaOPJ x;
                for (const IznosOPJ& r : iznosi) {
                    if (r.element != QLatin1String(element) || !zastavicaOPJ(bez, r.z[0]) ||
                        !zastavicaOPJ(pp, r.z[1]) || !kategorijaOPJ(kat, r.z))
                        continue;
                    // One municipality can have several rows, one per combination of flags, and
                    // they are joined before rounding. Two rows of 100.004 give 200.008 and so
                    // 200.01, where rounding each row first would give 200.00.
                    grupe[r.ops] += r.iznos;
                    x.pozitivnih += r.pozitivnih;
                    x.stavki += r.stavki;
                }
                for (const auto& [ops, zbir] : grupe) {
                    const double z = ZaokruziNaParno(zbir, 2);
                    x.iznos += z;
                    // The tax is taken on the rounded group sum and is not rounded itself:
                    // 1,000.50 at 14 adds 140.07.
                    x.poStopi += z * stopa / 100;
                }
                return x;
            };
            // The count of salaries, taken only when the selection has rows.
            const auto broj = [&](const SelekcijaOPJ& x, int bez, int pp) {
                // Counts salaries, not items. With plate holding {0, 0, 12} and {1, 0, 3}, asking
                // for kSvi, kNe gives 15 and kNe, kNe gives 12.
                int n = 0;
                if (x.stavki > 0)
                    for (const auto& [b, p, plata] : plate)
                        if (zastavicaOPJ(bez, b) && zastavicaOPJ(pp, p)) n += plata;
                return n;
            };

            RecordSet pr = d.DajPremijeOPJ(lngOpId, P);
            pr.MoveFirst();
            // Each premium counts up to the cap P. With P = 1000 and premiums of 400, 1000 and
            // 1500, Ispod is 400 and Na_Granici is 2, so E is 2400.
            const double E = pr.Eof() ? 0
                                      : DajBrojPolja(pr.value(s("Ispod"))) +
                                            P * DajBrojPolja(pr.value(s("Na_Granici")));
            const int cDpio = pr.Eof() ? 0 : int(DajBrojPolja(pr.value(s("Pozitivnih"))));

            const SelekcijaOPJ neop = selekcija("NEOPOREZIVI_IZNOS", kSvi, kNe);

            const double R = d.DajProcenatElementa(lngOpId, s("RADNIK_POREZ"));
            // A rate of 0 is accepted as long as the scheme knows the element. The check comes
            // before the first line is added, so this error leaves rsOPJ without rows.
            if (R < 0 || clsSheme_LD().DajIdPoElementu(s("RADNIK_POREZ")) <= 0)
                throw Greska(kIzvorOPJ,
                             s("U shemi obra~una plata nije definisan element RADNIK_POREZ."));
            const bool pre2006 =
                mesec.year() < 2006 || (mesec.year() == 2006 && mesec.month() < 12);
            const double R2 = pre2006 ? 14 : R;

            // An invalid variant becomes a Null cell, whereas 0.0 is written as 0. Rounding to
            // whole amounts happens only here, so the callers pass unrounded totals.
            const auto red = [&](const char* rb, const QString& opis, const QVariant& brojZ,
                                 const QVariant& iznos) {
                rsOPJ.dodajRed(
                    {s(rb), opis.isNull() ? QVariant() : QVariant(opis),
                     brojZ.isValid() ? QVariant(brojZ.toInt()) : QVariant(),
                     iznos.isValid() ? QVariant(int(iznosOPJ(iznos.toDouble()))) : QVariant()});
            };
            const QVariant prazno;

            red("I", s("ZARADA I DRUGA PRIMANJA ZAPOSLENIH"), prazno, prazno);
            const SelekcijaOPJ bruto = selekcija("UKUPNA_BRUTO_ZARADA", kSvi, kNe);
            red("1.", s("Ispla}ena zarada zaposlenima-osnovica poreza (~lan 13. stav 1. Zakona)"),
                broj(bruto, kSvi, kNe), bruto.iznos);
            red("2.",
                s("Zarada zaposlenih upu}enih na rad u inostranstvo - obra~unska osnovica poreza "
                  "(~lan 17. Zakona)"),
                prazno, 0.0);
            red("3.", s("Iznos zarade oslobo|en pla}anja poreza (3.1 + 3.2 + 3.3)"),
                neop.pozitivnih, neop.iznos + E);
            red("3.1.",
                s("Poresko oslobo|enje od ") + formatiranje::BrojSrpski(N, s("##,##0")) +
                    s(" dinara (~lan 15a stav 2. Zakona)"),
                neop.pozitivnih, neop.iznos);
            red("3.2.", s("Premija dobrovoljnog PIO (~lan 21a zakona)"), cDpio, E);
            red("3.3.",
                s("Zarada invalidnih lica u preduze}u za radno osposobljavanje i zapo{ljavanje "
                  "invalida (~lan 21. Zakona)"),
                prazno, prazno);
            red("4.", s("Oporezovani iznos zarade - osnovica poreza (1+2-3)"),
                broj(bruto, kNe, kNe), bruto.iznos - (neop.iznos + E));
            red("5.", s("Ostala primanja zaposlenih - osnovica poreza (~lan 14. do 14b Zakona)"),
                prazno, 0.0);
            red("6.", s("Dodatna primanja stranca rezidenta (~lan 19. Zakona)"), prazno, 0.0);
            red("6.1.", s("Neoporezivi iznos dodatnih primanja"), prazno, 0.0);
            red("6.2.", s("Oporezivi iznos dodatnih primanja - osnovica poreza"), prazno, 0.0);
            const SelekcijaOPJ osnovica = selekcija("OSNOVICA_POREZ", kSvi, kNe, 0, R);
            red("7.", s("Obra~unati porez na zarade zaposlenih (4.+5.+6.2)x_____%)"),
                broj(osnovica, kSvi, kNe), osnovica.poStopi);
            const SelekcijaOPJ umanjenje = selekcija("RADNIK_POREZ", kDa, kNe);
            const int brojOslobodjenih = broj(umanjenje, kDa, kNe);
            red("8.",
                s("Umanjenje obra~unatog poreza na osnovu novozaposlenih radnika "
                  "(8.1+8.2+8.3+8.4)"),
                umanjenje.iznos > 0 ? QVariant(brojOslobodjenih) : prazno, umanjenje.iznos);
            const std::pair<const char*, const char*> clanovi[] = {
                {"8.1", "21b"}, {"8.2", "21v"}, {"8.3", "21g"}, {"8.4", "21d"}};
            for (int k = 0; k < 4; ++k) {
                // k + 1 is the relief kind, so the order of clanovi must match the cases of
                // kategorijaOPJ. The relief is the base times R2: a base of 50,000 at 14 gives
                // 7,000.
                const SelekcijaOPJ b = selekcija("OSNOVICA_POREZ", kDa, kNe, k + 1);
                red(clanovi[k].first,
                    s("Umanjenje obra~unatog poreza na osnovu ~lana ") +
                        QLatin1String(clanovi[k].second) + s(" Zakona"),
                    b.iznos > 0 ? QVariant(brojOslobodjenih) : prazno, b.iznos * R2 / 100);
            }
            const SelekcijaOPJ placeni = selekcija("RADNIK_POREZ", kNe, kNe);
            red("9.", s("Pla}eni porez na zarade zaposlenih (7.-8.)"), broj(placeni, kNe, kNe),
                placeni.iznos);
            red("II.", s("UGOVORENA NAKNADA I DRUGA PRIMANJA ZA PRIVREMENE I POVREMENE POSLOVE"),
                prazno, 0.0);
            const SelekcijaOPJ ppOsnovica = selekcija("OSNOVICA_POREZ", kSvi, kDa);
            red("10.",
                s("Zarada - ugovorena naknada i druga primanja za privremene i povremene poslove - "
                  "osnovica poreza (~lan 13. stav 2, Zakona)"),
                broj(ppOsnovica, kSvi, kDa), ppOsnovica.iznos);
            const SelekcijaOPJ ppPorez = selekcija("RADNIK_POREZ", kSvi, kDa);
            red("11.",
                s("Obra~unati i pla}eni porez na zarade za privremene i povremene poslove "
                  "(10.x____%)"),
                broj(ppPorez, kSvi, kDa), ppPorez.iznos);
            red("III", s("UKUPNO PLA]ENI POREZ"), prazno, 0.0);
            // Selected anew over regular and temporary work together, so both are joined per
            // municipality before rounding; employments with relief stay out.
            const SelekcijaOPJ ukupno = selekcija("RADNIK_POREZ", kNe, kSvi);
            red("12.", s("Ukupno pla}eni porez na zarade (9.+11.)"), broj(ukupno, kNe, kSvi),
                ukupno.iznos);
            return true;
        });
    } catch (const PrekidOPJ&) {
        gotovo = false;
    }
    if (rsOPJ.IsOpen()) rsOPJ.zavrsiUcitavanje();  // the lines built, also before an error
    return gotovo;
}

}  // namespace zorel

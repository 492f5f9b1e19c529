// The builder of a day's takings from the posted retail invoices (clsPazar::NapraviPazar).
#include "core/RedniBroj.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TehnickaGreska.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "retail/pazari/Pazari.h"
#include "retail/pazari/clsPazar.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace zorel {
namespace {

const QString kNaslovPazara = QStringLiteral("Pazari");

// A group: article type, line location, line tax rate, invoice status, card kind and business
// unit, a missing one as 0.
using Grupa = std::array<int, 6>;
struct IznosGrupe {
    double iznos = 0, nabavni = 0;
};

// The posted lines of the firm's invoices of the day (a range, so that a time of day counts).
const char* kLinijeDana =
    " FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id = s.Zim_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id ";
const char* kUslovDana =
    " z.Kom_Id = :KomId AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do AND z.Zim_Proknjizeno <> 0 ";
const char* kKljucGrupe =
    "COALESCE(r.Tr_Id, 0) AS Tr_Id, COALESCE(s.Zlg_Id, 0) AS Zlg_Id, s.Por_Id, z.Smr_Id, "
    "COALESCE(z.Vpk_Id, 0) AS Vpk_Id, COALESCE(z.Pj_Id_Komitenta, 0) AS Pj_Id";
const char* kGrupisanje =
    " GROUP BY COALESCE(r.Tr_Id, 0), COALESCE(s.Zlg_Id, 0), s.Por_Id, z.Smr_Id, "
    "COALESCE(z.Vpk_Id, 0), COALESCE(z.Pj_Id_Komitenta, 0)";

int ceoBroj(const RecordSet& rs, const char* kolona) {
    return int(modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(kolona))));
}

// The group of the current row; a status or tax rate missing in the invoice data ends the
// rebuild.
Grupa grupaReda(const RecordSet& rs) {
    if (rs.value(s("Por_Id")).isNull() || rs.value(s("Smr_Id")).isNull())
        throw Greska(s("BUS.Pazar"), s("Ra~un bez poreske stope ili statusa."));
    return {ceoBroj(rs, "Tr_Id"),  ceoBroj(rs, "Zlg_Id"), ceoBroj(rs, "Por_Id"),
            ceoBroj(rs, "Smr_Id"), ceoBroj(rs, "Vpk_Id"), ceoBroj(rs, "Pj_Id")};
}

// A takings row of the day: its group, its method, whether the builder wrote it.
struct RedDana {
    int id = 0;
    Grupa grupa{};
    int nplId = 0;
    bool izRacuna = false;
};

// Cents of an amount rounded to the cent.
long long centi(double iznos) { return std::llround(ZaokruziNaParno(iznos, 2) * 100); }

// The index of the largest of the amounts (the first of equals).
size_t najveci(const std::vector<long long>& v) {
    size_t n = 0;
    for (size_t i = 1; i < v.size(); ++i)
        if (std::llabs(v[i]) > std::llabs(v[n])) n = i;
    return n;
}

// Amounts rounded to the cent whose sum is the rounded sum of the amounts, the rounding
// difference on the largest.
std::vector<long long> uZbir(const std::vector<double>& iznosi) {
    std::vector<long long> c;
    double zbir = 0;
    long long zbirCenti = 0;
    for (const double x : iznosi) {
        c.push_back(centi(x));
        zbir += x;
        zbirCenti += c.back();
    }
    if (!c.empty()) c[najveci(c)] += centi(zbir) - zbirCenti;
    return c;
}

// One receipt's groups shared out over its payments in cents: each cell the group's value times
// the method's share of the receipt, rounded, so that the cells of a group sum to the group's
// rounded value, those of a method to the method's, and all of them to the receipt's; the
// rounding differences go to the largest cell of a method and to the method paid most.
std::vector<std::vector<long long>> podeliRacun(const std::vector<double>& grupe,
                                                const std::vector<double>& placanja,
                                                double vrednost) {
    std::vector<std::vector<double>> celije(grupe.size(), std::vector<double>(placanja.size()));
    std::vector<double> poGrupi(grupe.size()), poNacinu(placanja.size());
    for (size_t i = 0; i < grupe.size(); ++i)
        for (size_t j = 0; j < placanja.size(); ++j) {
            celije[i][j] = grupe[i] * placanja[j] / vrednost;
            poGrupi[i] += celije[i][j];
            poNacinu[j] += celije[i][j];
        }
    const std::vector<long long> redovi = uZbir(poGrupi), kolone = uZbir(poNacinu);
    std::vector<std::vector<long long>> c(grupe.size(), std::vector<long long>(placanja.size()));
    if (placanja.empty()) return c;
    const size_t ostatak = najveci(kolone);
    for (size_t j = 0; j < placanja.size(); ++j) {
        if (j == ostatak) continue;
        std::vector<long long> kolona;
        long long zbir = 0;
        for (size_t i = 0; i < grupe.size(); ++i) {
            kolona.push_back(centi(celije[i][j]));
            zbir += kolona.back();
        }
        if (!kolona.empty()) kolona[najveci(kolona)] += kolone[j] - zbir;
        for (size_t i = 0; i < grupe.size(); ++i) c[i][j] = kolona[i];
    }
    for (size_t i = 0; i < grupe.size(); ++i) {
        long long ostalo = redovi[i];
        for (size_t j = 0; j < placanja.size(); ++j)
            if (j != ostatak) ostalo -= c[i][j];
        c[i][ostatak] = ostalo;
    }
    return c;
}

}  // namespace

bool clsPazar::NapraviPazar(const QDate& dan) {
    const QString tekstDana = dan.toString(s("dd.MM.yyyy"));
    bool odbijen = false;
    try {
        Transakcija t;
        odbijen = !napravi(dan);
        t.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrikaziGresku(kNaslovPazara,
                                s("Gre{ka pri osve`avanju pazara na dan ") + tekstDana + s(". "),
                                OpisZaPrikaz(e));
        return true;
    }
    if (!odbijen) return false;
    modOpsti::PrikaziPoruku(4, 4, kNaslovPazara,
                            s("Na dan ") + tekstDana + s(" ima proknji`enih pazara!!!"));
    modOpsti::PrikaziPoruku(1, 1, kNaslovPazara,
                            s(" Osve`avanje na dan ") + tekstDana + s(" nije izvr{eno."));
    return true;
}

// False when a row of the day is posted to the ledger (nothing written). The whole rebuild runs
// under the numbering lock of the day's year, so that two rebuilds of one day, or an add beside
// it, never read the same rows and ordinals.
bool clsPazar::napravi(const QDate& dan) {
    const QSqlDatabase db = modBaza::cnBaza();
    const RedniBroj::Opseg opseg = Pazari::opsegRednogBroja(dan.year());
    RedniBroj::Zakljucaj(opseg);
    // A new row's ordinal: the proposal of today's year, or the next free one of the day's year
    // when another row of that year holds it.
    const auto redniBroj = [&] {
        return RedniBroj::Uzmi(opseg,
                               modStandardneFunkcije::DajSledeciBroj(s("Pazar"), s("Paz_Red_Br")));
    };
    const Sql::Vezivanja vDana{{s("KomId"), sesija().lngKomId},
                               {s("Od"), QDateTime(dan, QTime(0, 0))},
                               {s("Do"), QDateTime(dan.addDays(1), QTime(0, 0))}};
    if (!Sql::skalar(db,
                     s("SELECT 1 FROM Pazar WHERE Kom_Id = :KomId AND Paz_Proknjizeno_Fin <> 0 "
                       "AND Paz_Datum >= :Od AND Paz_Datum < :Do"),
                     vDana)
             .isNull())
        return false;

    // The groups of the day and their amounts by method: each invoice's group value and
    // purchase value shared out over its payment rows as they pay its value, the value in
    // cents so that an invoice's rows sum to its value and its value by rate.
    std::vector<Grupa> grupe;
    for (RecordSet rs =
             Sql::upit(db,
                       s("SELECT ") + QLatin1String(kKljucGrupe) + QLatin1String(kLinijeDana) +
                           s("WHERE") + QLatin1String(kUslovDana) + QLatin1String(kGrupisanje) +
                           s(" ORDER BY 1, 2, 3, 4, 5, 6"),
                       vDana);
         !rs.Eof(); rs.MoveNext())
        grupe.push_back(grupaReda(rs));
    std::vector<int> nacini;
    for (RecordSet rs = Sql::upit(db, s("SELECT Npl_Id FROM Nacin_Placanja ORDER BY Npl_Id"));
         !rs.Eof(); rs.MoveNext())
        nacini.push_back(ceoBroj(rs, "Npl_Id"));
    std::map<std::pair<Grupa, int>, IznosGrupe> iznosi;
    struct Racun {
        double vrednost = 0;
        std::vector<std::pair<Grupa, IznosGrupe>> grupe;
        std::vector<std::pair<int, double>> placanja;
    };
    std::map<int, Racun> racuni;
    for (RecordSet rs = Sql::upit(
             db,
             s("SELECT z.Zim_Id, z.Zim_Vrednost, ") + QLatin1String(kKljucGrupe) +
                 s(", SUM(COALESCE(s.Sim_Vrednost, 0)) AS Iznos, SUM(COALESCE(s.Sim_Kolicina, 0) "
                   "* COALESCE(s.Sim_Pros_Cen, 0)) AS Iznos_Nabavni") +
                 QLatin1String(kLinijeDana) + s("WHERE z.Zim_Vrednost <> 0 AND") +
                 QLatin1String(kUslovDana) + QLatin1String(kGrupisanje) +
                 s(", z.Zim_Id, z.Zim_Vrednost ORDER BY z.Zim_Id, 3, 4, 5, 6, 7, 8"),
             vDana);
         !rs.Eof(); rs.MoveNext()) {
        Racun& r = racuni[ceoBroj(rs, "Zim_Id")];
        r.vrednost = modStandardneFunkcije::DajBrojPolja(rs.value(s("Zim_Vrednost")));
        r.grupe.push_back({grupaReda(rs),
                           {modStandardneFunkcije::DajBrojPolja(rs.value(s("Iznos"))),
                            modStandardneFunkcije::DajBrojPolja(rs.value(s("Iznos_Nabavni")))}});
    }
    for (RecordSet rs = Sql::upit(
             db,
             s("SELECT pl.Zim_Id, pl.Npl_Id, SUM(COALESCE(pl.Zrp_Iznos, 0)) AS Iznos FROM "
               "Zim_Rac_Placanja pl JOIN Zim_Rac z ON z.Zim_Id = pl.Zim_Id WHERE pl.Npl_Id IS "
               "NOT NULL AND") +
                 QLatin1String(kUslovDana) + s("GROUP BY pl.Zim_Id, pl.Npl_Id ORDER BY 1, 2"),
             vDana);
         !rs.Eof(); rs.MoveNext())
        if (const auto r = racuni.find(ceoBroj(rs, "Zim_Id")); r != racuni.end())
            r->second.placanja.push_back(
                {ceoBroj(rs, "Npl_Id"), modStandardneFunkcije::DajBrojPolja(rs.value(s("Iznos")))});
    for (const auto& [zimId, r] : racuni) {
        std::vector<double> grupeRacuna, placanja;
        for (const auto& [g, a] : r.grupe) grupeRacuna.push_back(a.iznos);
        for (const auto& [npl, iznos] : r.placanja) placanja.push_back(iznos);
        const auto celije = podeliRacun(grupeRacuna, placanja, r.vrednost);
        for (size_t i = 0; i < r.grupe.size(); ++i)
            for (size_t j = 0; j < r.placanja.size(); ++j) {
                IznosGrupe& a = iznosi[{r.grupe[i].first, r.placanja[j].first}];
                a.iznos += double(celije[i][j]) / 100;
                a.nabavni += r.grupe[i].second.nabavni * r.placanja[j].second / r.vrednost;
            }
    }

    // The day's rows as they stand, the first of each group and method the one found.
    std::vector<RedDana> redovi;
    for (RecordSet rs = Pazari::lista(0, {.dan = dan}); !rs.Eof(); rs.MoveNext()) {
        if (ceoBroj(rs, "Smr_Id") == Pazari::kStatusAvansa) continue;
        redovi.push_back({ceoBroj(rs, "Paz_Id"),
                          {ceoBroj(rs, "Tr_Id"), ceoBroj(rs, "Zlg_Id"), ceoBroj(rs, "Por_Id"),
                           ceoBroj(rs, "Smr_Id"), ceoBroj(rs, "Vpk_Id"), ceoBroj(rs, "Pj_Id")},
                          ceoBroj(rs, "Npl_Id"),
                          modStandardneFunkcije::DajLogickoPolja(rs.value(s("Paz_Iz_Racuna")))});
    }
    std::set<int> obidjeni;
    for (const Grupa& g : grupe) {
        for (const int npl : nacini) {
            const auto it = iznosi.find({g, npl});
            const IznosGrupe a = it == iznosi.end() ? IznosGrupe{} : it->second;
            const double iznos = ZaokruziNaParno(a.iznos, 2);
            int nadjen = 0;
            for (const RedDana& r : redovi)
                if (r.grupa == g && r.nplId == npl) {
                    nadjen = r.id;
                    break;
                }
            if (nadjen > 0) obidjeni.insert(nadjen);
            if (iznos == 0) {
                if (nadjen > 0) brisi(nadjen);
                continue;
            }
            if (nadjen > 0) {
                if (!PostaviSvojstva(nadjen)) throw Greska(s("BUS.Pazar"), s("PostaviSvojstva"));
            } else {
                lngRbr = redniBroj();
                datDatum = QDateTime(dan, QTime(0, 0));
                lngTrId = g[0];
                lngZlgId = g[1];
                lngPorId = g[2];
                lngSmrId = g[3];
                lngVpkId = g[4];
                lngPjId = g[5];
                lngNplId = npl;
                strKontrolniBroj = s("");
                dblNabavnaVrednost = dblVrednost = 0;
                nadjen = dodaj(lngRbr);
                lngPazId = nadjen;
            }
            dblNabavnaVrednost = ZaokruziNaParno(a.nabavni, 2);
            dblVrednost = iznos;
            izmeni(nadjen, true);
        }
    }
    // A row the builder wrote whose group or method has no posted sales left (an invoice
    // unposted) goes as a row whose amount became 0; rows typed by hand stay.
    for (const RedDana& r : redovi)
        if (r.izRacuna && !obidjeni.contains(r.id)) brisi(r.id);

    // The advance rows of the day are made anew: one per invoice of the day (posted or not)
    // and tax rate of the advances it deducted.
    for (RecordSet rs = Sql::upit(db,
                                  s("SELECT Paz_Id FROM Pazar WHERE Kom_Id = :KomId AND "
                                    "Paz_Proknjizeno_Fin = 0 AND Smr_Id = 6 AND Paz_Datum >= :Od "
                                    "AND Paz_Datum < :Do ORDER BY Paz_Id"),
                                  vDana);
         !rs.Eof(); rs.MoveNext())
        brisi(ceoBroj(rs, "Paz_Id"));
    for (RecordSet rs = Sql::upit(
             db,
             s("SELECT z.Zim_Id, z.Zim_Red_Br, a.Por_Id, -SUM(COALESCE(a.Zima_Iznos, 0)) AS "
               "Vrednost FROM Zim_Rac z JOIN Zim_Avansi a ON a.Zim_Id = z.Zim_Id WHERE z.Kom_Id = "
               ":KomId AND z.Zim_Datum >= :Od AND z.Zim_Datum < :Do GROUP BY z.Zim_Id, "
               "z.Zim_Red_Br, a.Por_Id ORDER BY z.Zim_Id, a.Por_Id"),
             vDana);
         !rs.Eof(); rs.MoveNext()) {
        lngRbr = redniBroj();
        datDatum = QDateTime(dan, QTime(0, 0));
        lngZlgId = lngPjId = lngTrId = lngNplId = lngVpkId = 0;
        lngPorId = ceoBroj(rs, "Por_Id");
        lngSmrId = Pazari::kStatusAvansa;
        dblVrednost = modStandardneFunkcije::DajBrojPolja(rs.value(s("Vrednost")));
        dblNabavnaVrednost = 0;
        strKontrolniBroj = QString::number(ceoBroj(rs, "Zim_Red_Br"));
        lngPazId = dodaj(lngRbr);
    }
    return true;
}

}  // namespace zorel

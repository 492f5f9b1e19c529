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
    // purchase value shared out over its payment rows as they pay its value.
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
    for (RecordSet rs = Sql::upit(
             db,
             s("SELECT ") + QLatin1String(kKljucGrupe) +
                 s(", pl.Npl_Id, SUM(COALESCE(s.Sim_Vrednost, 0) * COALESCE(pl.Zrp_Iznos, 0) / "
                   "z.Zim_Vrednost) AS Iznos, SUM(COALESCE(s.Sim_Kolicina, 0) * "
                   "COALESCE(s.Sim_Pros_Cen, 0) * COALESCE(pl.Zrp_Iznos, 0) / z.Zim_Vrednost) AS "
                   "Iznos_Nabavni") +
                 QLatin1String(kLinijeDana) +
                 s("JOIN Zim_Rac_Placanja pl ON pl.Zim_Id = z.Zim_Id WHERE z.Zim_Vrednost <> 0 "
                   "AND") +
                 QLatin1String(kUslovDana) + QLatin1String(kGrupisanje) + s(", pl.Npl_Id"),
             vDana);
         !rs.Eof(); rs.MoveNext())
        iznosi[{grupaReda(rs), ceoBroj(rs, "Npl_Id")}] = {
            modStandardneFunkcije::DajBrojPolja(rs.value(s("Iznos"))),
            modStandardneFunkcije::DajBrojPolja(rs.value(s("Iznos_Nabavni")))};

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

#include "sales/knjiga/clsPrihodi.h"

#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/modOpsti.h"
#include "data/Sql.h"

#include <exception>

namespace zorel {
namespace {

using parametri::broj;
using parametri::ceo;

const QString kIzvorPrihodi = QStringLiteral("BUS.IR Prihodi");

}  // namespace

int clsPrihodi::Izlistaj(int zirId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_IR_Prihodi_Lista"), {ceo("@ZirId", zirId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("Izlistaj"));
    }
    return 0;
}

int clsPrihodi::Dodaj(int zirId, int trId, int porId, double iznos, double porez,
                      double nabavnaVrednost) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_IR_Prihodi_Dodaj"),
            {ceo("@ZirId", zirId), ceo("@TrId", trId), ceo("@PorId", porId), broj("@Iznos", iznos),
             broj("@Porez", porez), broj("@NabavnaVrednost", nabavnaVrednost)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPrihodi, QStringLiteral("Dodaj"));
        return 0;
    }
}

int clsPrihodi::FormirajIzRobnog(int sirId, int zirId, int trId, int porId) {
    try {
        dba_.RunSP(
            QStringLiteral("s_IR_Prihodi_Formiraj"),
            {ceo("@SurId", sirId), ceo("@ZirId", zirId), ceo("@TrId", trId), ceo("@PorId", porId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("FormirajIzRobnog"));
    }
    return 0;
}

int clsPrihodi::IzlistajGrupnoPoPorezima(int zirId) {
    try {
        rsLista = dba_.RunSPReturnRS(QStringLiteral("s_IR_Prihodi_Lista_Grupno_Po_Porezima"),
                                     {ceo("@ZirId", zirId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorPrihodi, QStringLiteral("IzlistajGrupnoPoPorezima"));
    }
    return 0;
}

namespace prihodi {

std::vector<Grupa> grupe(const QSqlDatabase& db, int zirId, int trId, int porId) {
    const bool jedna = trId > 0 && porId > 0;
    RecordSet rs = Sql::upit(
        db,
        QStringLiteral("SELECT s.Por_Id, r.Tr_Id, z.Zir_Ima_Porez, "
                       "SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS Nabavna_Vrednost, "
                       "SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100) AS Osnovica, "
                       "MAX(p.Por_Stopa) AS Por_Stopa "
                       "FROM Si_Rac s JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id "
                       "JOIN Porezi p ON p.Por_Id = s.Por_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                       "WHERE s.Zir_Id = :ZirId") +
            (jedna ? QStringLiteral(" AND s.Por_Id = :PorId AND r.Tr_Id = :TrId") : QString()) +
            QStringLiteral(
                " GROUP BY s.Por_Id, r.Tr_Id, z.Zir_Ima_Porez ORDER BY s.Por_Id, r.Tr_Id"),
        jedna ? Sql::Vezivanja{{QStringLiteral("ZirId"), zirId},
                               {QStringLiteral("PorId"), porId},
                               {QStringLiteral("TrId"), trId}}
              : Sql::Vezivanja{{QStringLiteral("ZirId"), zirId}});
    std::vector<Grupa> g;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double osnovica = rs.value(QStringLiteral("Osnovica")).toDouble();
        const bool imaPorez = rs.value(QStringLiteral("Zir_Ima_Porez")).toInt() != 0;
        // The stored rate, unrounded.
        const double porez =
            imaPorez ? osnovica * rs.value(QStringLiteral("Por_Stopa")).toDouble() / 100 : 0;
        g.push_back({rs.value(QStringLiteral("Tr_Id")).toInt(),
                     rs.value(QStringLiteral("Por_Id")).toInt(),
                     ZaokruziNaParno(osnovica + porez, 5), ZaokruziNaParno(porez, 5),
                     ZaokruziNaParno(rs.value(QStringLiteral("Nabavna_Vrednost")).toDouble(), 5)});
    }
    return g;
}

}  // namespace prihodi
}  // namespace zorel

/*
 * Reads two lists of organisational units through stored procedures and keeps each in its own
 * public record set, which the caller walks after the call. Both reads swallow a std::exception
 * and answer with a bool that says whether the set is open.
 */
#include "masterdata/partneri/clsOJ.h"

#include "core/Sesija.h"
#include "core/modOpsti.h"

namespace zorel {
namespace {
using modOpsti::NapraviParametar;
const QString kIzvor = QStringLiteral("BUS.Organizacione_Jedinice");

RecordSet bezRedova() {
    return RecordSet::napravi({{QStringLiteral("Oj_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Oj_Naziv"), AdoTip::adVarWChar, 250}});
}
}  // namespace

bool clsOJ::Izlistaj() {
    try {
        rsLista = dba_.RunSPReturnRS(
            QStringLiteral("s_OJ_Lista"),
            {NapraviParametar(QStringLiteral("@KomId"), AdoTip::adInteger, 4, sesija().lngKomId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("Izlistaj"));
        rsLista = RecordSet();
    }
    if (rsLista.IsOpen()) return true;
    // Reached after an exception and also when the call gave back a set that is not open. A caller
    // that ignores the result still finds both columns, with no rows.
    rsLista = bezRedova();
    return false;
}

bool clsOJ::IzlistajPoKorisniku(int korId) {
    try {
        rsListaPoKorisniku = dba_.RunSPReturnRS(
            QStringLiteral("s_OJ_Lista_Po_Korisniku"),
            {NapraviParametar(QStringLiteral("@KorId"), AdoTip::adInteger, 4, korId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, QStringLiteral("IzlistajPoKorisniku"));
        // Drops the rows of an earlier call, so a failed read cannot leave another user's units on
        // show.
        rsListaPoKorisniku = RecordSet();
    }
    return rsListaPoKorisniku.IsOpen();
}

}  // namespace zorel

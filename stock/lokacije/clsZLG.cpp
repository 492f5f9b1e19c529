#include "stock/lokacije/clsZLG.h"

#include "core/KatalogProcedura.h"
#include "core/Sesija.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"

namespace zorel {

clsZLG::clsZLG() : rsLista(RecordSet::napravi({})) {}

clsZLG::~clsZLG() { rsLista.Close(); }

bool clsZLG::NapuniListu(const UslovZLG& uslov) {
    using modOpsti::NapraviParametar;
    const Sesija& s = sesija();
    const bool sveFirme = uslov.obim == UslovZLG::Obim::NasLagerSvihFirmi;
    const modOpsti::ListaParametara lista = {
        NapraviParametar(QStringLiteral("@KomId"), AdoTip::adInteger, 4, s.lngKomId),
        NapraviParametar(QStringLiteral("@SveFirme"), AdoTip::adBoolean, 2, sveFirme),
        NapraviParametar(QStringLiteral("@Naziv"), AdoTip::adVarWChar, 100,
                         sveFirme ? QStringLiteral("Nas lager") : QString()),
        NapraviParametar(QStringLiteral("@ZlgIdIzuzet"), AdoTip::adInteger, 4,
                         !sveFirme && s.blnPrisutan ? s.lngZlgIdNasLager : 0)};
    try {
        // A read-only list on cnBaza with the class's own error message, so not through DBAccess,
        // whose members report failures themselves.
        PozivProcedure p(modBaza::cnBaza(), lista);
        KatalogProcedura::pozovi(QStringLiteral("s_Zag_Lag_Lista"), p);
        RecordSet rs = std::move(p.skup());
        if (!rs.IsOpen()) rs = RecordSet::napravi({});
        rs.MoveFirst();
        rsLista = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QStringLiteral("Lager"), QStringLiteral("Gre{ka pri osve`avanju."));
        return false;
    }
}

}  // namespace zorel

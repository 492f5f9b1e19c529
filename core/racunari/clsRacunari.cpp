/*
 * Turns method calls into calls of the s_Racunari_* procedures, all over one database object made
 * on first use. Reads fill a public record set through CitajTiho, with a set without rows as the
 * fallback. Changes pass their failure result to Prijavljeno or, for the silent delete, to Tiho.
 * Adding and changing share one parameter list.
 */
#include "core/racunari/clsRacunari.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {
namespace {

const QString kIzvorRacunari = QStringLiteral("BUS.Racunari");

using parametri::ceo;
using parametri::logicki;
using parametri::tekst;

// The six values of s_Racunari_Dodaj, also the tail of s_Racunari_Izmeni.
modOpsti::ListaParametara vrednostiRacunari(int plId, int pjId, const QString& naziv, bool server,
                                            const QString& konString, const QString& ip) {
    // The widths match those the procedures cut to (50, 500 and 30), so a change of one needs the
    // other.
    return {ceo("@PlId", plId),
            ceo("@PjId", pjId),
            tekst("@Naziv", 50, naziv),
            logicki("@Server", server),
            tekst("@ConnectionString", 500, konString),
            tekst("@IP", 30, ip)};
}

// The list's fields without rows, for a read that failed.
RecordSet bezRedova() {
    // The same names and order as the SELECT behind both reads, so a caller can ask for a field
    // such as Pj_Red_Br even after a failure.
    return RecordSet::napravi({{QStringLiteral("Rac_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Rac_NAZIV"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Rac_Server"), AdoTip::adBoolean, 1},
                               {QStringLiteral("Rac_ConnectionString"), AdoTip::adVarWChar, 500},
                               {QStringLiteral("Rac_IP"), AdoTip::adVarWChar, 30},
                               {QStringLiteral("Pl_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Pl_Naziv"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Pj_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("Pj_Naziv"), AdoTip::adVarWChar, 250},
                               {QStringLiteral("Pj_Red_Br"), AdoTip::adInteger, 4}});
}

}  // namespace

clsRacunari::~clsRacunari() {
    dba_.reset();
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

DBAccess& clsRacunari::dba() {
    // Called inside the lambdas, so a failure to create the object is handled like a failure of
    // the procedure itself.
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

void clsRacunari::Izlistaj() {
    modOpsti::CitajTiho(kIzvorRacunari, "Izlistaj", rsLista, &bezRedova,
                        [&] { return dba().RunSPReturnRS(QStringLiteral("s_Racunari_Lista")); });
}

void clsRacunari::Vidi(int racId) {
    modOpsti::CitajTiho(kIzvorRacunari, "Vidi", rsJedno, &bezRedova, [&] {
        return dba().RunSPReturnRS(QStringLiteral("s_Racunari_Vidi"), {ceo("@RacId", racId)});
    });
}

int clsRacunari::Dodaj(int plId, int pjId, const QString& naziv, bool server,
                       const QString& konString, const QString& ip) {
    return modOpsti::Prijavljeno(kIzvorRacunari, "Dodaj", 0, [&] {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Racunari_Dodaj"),
            vrednostiRacunari(plId, pjId, naziv, server, konString, ip));
    });
}

bool clsRacunari::Izmeni(int racId, int plId, int pjId, const QString& naziv, bool server,
                         const QString& konString, const QString& ip) {
    return modOpsti::Prijavljeno(kIzvorRacunari, "Izmeni", false, [&] {
        // The id goes in front of the six shared values. The procedure raises an error when no row
        // has this id, so a computer deleted meanwhile is not taken as saved.
        modOpsti::ListaParametara l{ceo("@RacId", racId)};
        l += vrednostiRacunari(plId, pjId, naziv, server, konString, ip);
        return dba().RunSP(QStringLiteral("s_Racunari_Izmeni"), l);
    });
}

bool clsRacunari::Brisi(int racId) {
    return modOpsti::Tiho(kIzvorRacunari, "Brisi", false, [&] {
        // The procedure does not check whether a row was deleted, so an unknown id is no error.
        return dba().RunSP(QStringLiteral("s_Racunari_Brisi"), {ceo("@RacId", racId)});
    });
}

}  // namespace zorel

// The PK book and the flat-rate turnover book members of clsFin.
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "ledger/knjige/KolonePK.h"
#include "ledger/nalozi/clsFin.h"

namespace zorel {
namespace {
using namespace parametri;
const QString kIzvor = QStringLiteral("BUS.PK");

// The amounts are named from knjigaPK::kIznosi and taken from r.iznosi by the same index, so both
// must keep the same order and r.iznosi must have at least as many entries.
ListaParametara vrednostiPK(const clsFin::RedPK& r) {
    ListaParametara l{ceo("@Pk1", r.pk1), datum("@Pk2", r.pk2), tekst("@Pk3", 300, r.pk3)};
    for (std::size_t i = 0; i < knjigaPK::kIznosi.size(); ++i)
        l.push_back(broj(QStringLiteral("@Pk") + QLatin1String(knjigaPK::kIznosi[i]), r.iznosi[i]));
    return l;
}
// Shared by the PK and KPO lists, which both take the two dates and the current firm.
ListaParametara period(const QDateTime& datOd, const QDateTime& datDo) {
    return {datum("@Od", datOd), datum("@Do", datDo), parametri::firma()};
}
}  // namespace

// Fills rsLista, the same member Izlistaj_KPO fills, so one clsFin object holds only the list
// loaded last.
bool clsFin::Izlistaj_PK(const QDateTime& datOd, const QDateTime& datDo) {
    return modOpsti::Tiho(kIzvor, "Izlistaj_PK", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(QStringLiteral("s_PK_Lista"), period(datOd, datDo));
        return rsLista.IsOpen();
    });
}

// The single row goes into rsJedno, which leaves a list already loaded in rsLista as it was.
bool clsFin::Pk_Vidi(int lngPkId) {
    return modOpsti::Tiho(kIzvor, "Pk_Vidi", false, [&] {
        DBAccess dba;
        rsJedno = dba.RunSPReturnRS(QStringLiteral("s_PK_Vidi"), {ceo("@PkId", lngPkId)});
        return rsJedno.IsOpen();
    });
}

// Returns the integer given by s_PK_Dodaj. The firm is sent here, ahead of the row's values;
// PK_Izmeni sends the row's id in its place.
int clsFin::PK_Dodaj(const RedPK& red) {
    return modOpsti::Prijavljeno(kIzvor, "Dodaj", 0, [&] {
        DBAccess dba;
        return dba.RunSPReturnInteger(QStringLiteral("s_PK_Dodaj"),
                                      ListaParametara{parametri::firma()} + vrednostiPK(red));
    });
}

bool clsFin::PK_Izmeni(int lngPkId, const RedPK& red) {
    return modOpsti::Prijavljeno(kIzvor, "Izmeni", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_PK_Izmeni"),
                         ListaParametara{ceo("@PkId", lngPkId)} + vrednostiPK(red));
    });
}

bool clsFin::PK_Brisi(int lngPkId) {
    return modOpsti::Tiho(kIzvor, "PK_Brisi", false, [&] {
        DBAccess dba;
        return dba.RunSP(QStringLiteral("s_Pk_Brisi"), {ceo("@PkId", lngPkId)});
    });
}

// Replaces whatever Izlistaj_PK left in rsLista; the result tells whether a record set was opened,
// not whether it has rows.
bool clsFin::Izlistaj_KPO(const QDateTime& datOd, const QDateTime& datDo) {
    return modOpsti::Tiho(kIzvor, "Izlistaj_KPO", false, [&] {
        DBAccess dba;
        rsLista = dba.RunSPReturnRS(QStringLiteral("s_KPO_Lista"), period(datOd, datDo));
        return rsLista.IsOpen();
    });
}

}  // namespace zorel

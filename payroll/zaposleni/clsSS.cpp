/*
 * Adds and changes entries of the educational profiles by wrapping the code and the name in a
 * two-column map, shared by both operations, and passing it to the general code-list class.
 */
#include "payroll/zaposleni/clsSS.h"

#include "payroll/zaposleni/Sifarnici.h"

namespace zorel {
namespace {

QVariantMap vrednostiSS(const QString& sifra, const QString& naziv) {
    return {{QStringLiteral("Ss_Sifra"), sifra}, {QStringLiteral("Ss_Naziv"), naziv}};
}

}  // namespace

clsSS::clsSS() : clsSifarnik(payroll::kSkolskeSpreme) {}

int clsSS::Dodaj(const QString& strSifra, const QString& strNaziv) {
    return clsSifarnik::Dodaj(vrednostiSS(strSifra, strNaziv));
}

bool clsSS::Izmeni(int lngSsId, const QString& strSifra, const QString& strNaziv) {
    return clsSifarnik::Izmeni(lngSsId, vrednostiSS(strSifra, strNaziv));
}

}  // namespace zorel

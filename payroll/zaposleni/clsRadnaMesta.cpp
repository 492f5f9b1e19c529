/*
 * Adds and changes rows of the workplaces list by turning typed arguments into a map of column
 * names to values and handing it to the general code-list class. Dodaj and Izmeni share one
 * helper, so an insert and an update send the same nine columns. The constructor gives the base
 * class the list's declaration, and the writing itself is left to that class.
 */
#include "payroll/zaposleni/clsRadnaMesta.h"

#include "payroll/zaposleni/Sifarnici.h"

namespace zorel {
namespace {

QVariantMap vrednostiRadnaMesta(int ojId, const QString& sifra, const QString& naziv,
                                double koeficijent, bool proizvodnja, bool smene, int ssId,
                                int sssId, int bsId) {
    // The last three ids are all int, so exchanging two of them still compiles and stores a
    // reference in the wrong column.
    return {{QStringLiteral("Oj_Id"), ojId},
            {QStringLiteral("Rm_Sifra"), sifra},
            {QStringLiteral("Rm_Naziv"), naziv},
            {QStringLiteral("Rm_Koeficijent_Slozenosti"), koeficijent},
            {QStringLiteral("Rm_Proizvodnja"), proizvodnja},
            {QStringLiteral("Rm_Rad_U_Smenama"), smene},
            {QStringLiteral("Ss_Id"), ssId},
            {QStringLiteral("Sss_Id"), sssId},
            {QStringLiteral("Bs_Id"), bsId}};
}

}  // namespace

clsRadnaMesta::clsRadnaMesta() : clsSifarnik(payroll::kRadnaMesta) {}

int clsRadnaMesta::Dodaj(int lngOjId, const QString& strSifra, const QString& strNaziv,
                         double dblKoeficijentSlozenosti, bool blnProizvodnja, bool blnRadUSmenama,
                         int lngSsId, int lngSssId, int lngBsId) {
    return clsSifarnik::Dodaj(vrednostiRadnaMesta(lngOjId, strSifra, strNaziv,
                                                  dblKoeficijentSlozenosti, blnProizvodnja,
                                                  blnRadUSmenama, lngSsId, lngSssId, lngBsId));
}

// Here lngOjId stands before lngRmId, the id of the row to change. Both are int, so a call with
// the two exchanged compiles but addresses another row.
bool clsRadnaMesta::Izmeni(int lngOjId, int lngRmId, const QString& strSifra,
                           const QString& strNaziv, double dblKoeficijentSlozenosti,
                           bool blnProizvodnja, bool blnRadUSmenama, int lngSsId, int lngSssId,
                           int lngBsId) {
    return clsSifarnik::Izmeni(
        lngRmId, vrednostiRadnaMesta(lngOjId, strSifra, strNaziv, dblKoeficijentSlozenosti,
                                     blnProizvodnja, blnRadUSmenama, lngSsId, lngSssId, lngBsId));
}

}  // namespace zorel

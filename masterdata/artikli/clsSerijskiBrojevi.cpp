/*
 * Runs the stored procedures for serial numbers and their movements and keeps fetched rows in four
 * public record sets. Reading members go through lista, which replaces a set only when the call
 * hands back an open one. Members that answer with a number go through broj, which turns an
 * exception into 0, while change and delete members pass on RunSP's result. The sets are shared
 * state: several members fill rsZlista, so its rows and columns are those of the last successful
 * call.
 */
#include "masterdata/artikli/clsSerijskiBrojevi.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

#include <QStringList>

namespace zorel {

namespace {

const QString kIzvor = QStringLiteral("DAL.Serijski_Brojevi");

using parametri::ceo;
using parametri::tekst;
// A zero date goes as Null.
modOpsti::Parametar datum(const char* ime, const QDateTime& v) {
    return parametri::datum(ime, v, parametri::NultiDan::KaoNull, AdoTip::adDBTimeStamp);
}

}  // namespace

clsSerijskiBrojevi::clsSerijskiBrojevi()
    : rsZlista(RecordSet::napravi({})),
      rsZJedan(RecordSet::napravi({})),
      rsSlista(RecordSet::napravi({})),
      rsSJedan(RecordSet::napravi({})) {}

// The body runs before any member is destroyed, so the sets are closed while dba_ still exists. As
// the last declared member, dba_ is destroyed before the sets.
clsSerijskiBrojevi::~clsSerijskiBrojevi() {
    for (RecordSet* rs : {&rsZlista, &rsZJedan, &rsSlista, &rsSJedan}) rs->Close();
}

bool clsSerijskiBrojevi::lista(RecordSet& cilj, const QString& ime,
                               const DBAccess::Lista& parametri, bool otvoreno) {
    // The data-access call reports its own failure and gives no set; the old one stays.
    RecordSet rs =
        otvoreno ? dba_.RunSPReturnRS_Otvoreno(ime, parametri) : dba_.RunSPReturnRS(ime, parametri);
    // Success means an open set, not a found row: a query without matches still gives true. After
    // false, cilj holds the rows of an earlier call, so callers check the result before reading
    // it.
    if (!rs.IsOpen()) return false;
    cilj = std::move(rs);
    return true;
}

// An exception becomes 0, the same value a count gives for no rows. With prijavi false the two
// cannot be told apart, because no message is shown either.
int clsSerijskiBrojevi::broj(const char* clan, const QString& ime, const DBAccess::Lista& parametri,
                             bool prijavi) {
    try {
        return dba_.RunSPReturnInteger(ime, parametri);
    } catch (const std::exception& e) {
        if (prijavi) modOpsti::PrijaviGresku(e, kIzvor, QLatin1String(clan));
        return 0;
    }
}

bool clsSerijskiBrojevi::Izlistaj(int lngRobId, int lngDokId, int lngIdent) {
    return lista(rsZlista, QStringLiteral("s_Serijski_Brojevi_Lista"),
                 {ceo("@RobId", lngRobId), ceo("@DokId", lngDokId), ceo("@Ident", lngIdent)});
}

// Open ends get far dates because a Null bound would make the SQL comparison unknown, leaving just
// the rows without an expiry date.
bool clsSerijskiBrojevi::IzlistajSveKlasicno(const QDateTime& dtOd, const QDateTime& dtDo,
                                             int lngRobId) {
    const QDate nula = modStandardneFunkcije::NultiDan();
    const QDateTime od =
        !dtOd.isValid() || dtOd.date() <= nula ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : dtOd;
    // Each bound is replaced on its own: with dtOd 1 May 2024 and no dtDo the period runs from
    // that day to 31 December 2900.
    const QDateTime d =
        !dtDo.isValid() || dtDo.date() <= nula ? QDateTime(QDate(2900, 12, 31), QTime(0, 0)) : dtDo;
    return lista(rsZlista, QStringLiteral("s_Serijski_Brojevi_Lista_Sve_Klasicno"),
                 {datum("@Od", od), datum("@Do", d), ceo("@RobId", lngRobId)}, true);
}

// Here the article id is matched exactly, so 0 does not mean all articles. The rows also differ
// from Izlistaj's: Vn_Naziv and Stanje instead of Ulaz, Izlaz and Pripada.
bool clsSerijskiBrojevi::IzlistajPoRobi(int lngRobId) {
    return lista(rsZlista, QStringLiteral("s_Serijski_Brojevi_Lista_Po_Robi"),
                 {ceo("@RobId", lngRobId)});
}

// Refills rsZlista as a side effect and leaves it after its last row. A failed call and an article
// without serial numbers both give an empty text.
QString clsSerijskiBrojevi::DajSerijskeBrojeveKaoTekst(int lngRobId) {
    if (!IzlistajPoRobi(lngRobId)) return {};
    QStringList brojevi;
    for (rsZlista.MoveFirst(); !rsZlista.Eof(); rsZlista.MoveNext())
        brojevi << modStandardneFunkcije::DajTekstPolja(rsZlista.value(QStringLiteral("Sb_Broj")));
    return brojevi.join(QStringLiteral(", "));
}

bool clsSerijskiBrojevi::Vidi(int lngSbId, int lngDokId, int lngIdent) {
    return lista(rsZJedan, QStringLiteral("s_Serijski_Brojevi_Vidi"),
                 {ceo("@SbId", lngSbId), ceo("@DokId", lngDokId), ceo("@Ident", lngIdent)});
}

int clsSerijskiBrojevi::Dodaj(int lngRobId, const QString& strBroj, int lngVnId,
                              const QDateTime& dtRokVazenja, const QString& strBrojCertifikata,
                              const QDateTime& dtDatumCertifikata) {
    return broj(
        "Dodaj", QStringLiteral("s_Serijski_Brojevi_Dodaj"),
        {ceo("@RobId", lngRobId), ceo("@VnId", lngVnId), tekst("@Broj", 20, strBroj),
         datum("@RokVazenja", dtRokVazenja), tekst("@BrojCertifikata", 50, strBrojCertifikata),
         datum("@DatumCertifikata", dtDatumCertifikata)},
        true);
}

// An empty strBroj or a zero dtRokVazenja overwrites the stored value with Null, unlike the two
// certificate values. Certificate data can therefore be replaced here but not cleared.
bool clsSerijskiBrojevi::Izmeni(int lngSbId, const QString& strBroj, const QDateTime& dtRokVazenja,
                                const QString& strBrojCertifikata,
                                const QDateTime& dtDatumCertifikata) {
    return dba_.RunSP(
        QStringLiteral("s_Serijski_Brojevi_Izmeni"),
        {ceo("@SbId", lngSbId), tekst("@Broj", 20, strBroj), datum("@RokVazenja", dtRokVazenja),
         tekst("@BrojCertifikata", 50, strBrojCertifikata),
         datum("@DatumCertifikata", dtDatumCertifikata)});
}

bool clsSerijskiBrojevi::Brisi(int lngSbId) {
    return dba_.RunSP(QStringLiteral("s_Serijski_Brojevi_Brisi"), {ceo("@SbId", lngSbId)});
}

bool clsSerijskiBrojevi::IzlistajStavke(int lngSbId) {
    return lista(rsSlista, QStringLiteral("s_Serijski_Brojevi_Promene_Lista"),
                 {ceo("@SbId", lngSbId)});
}

bool clsSerijskiBrojevi::VidiStavku(int lngSbpId) {
    return lista(rsSJedan, QStringLiteral("s_Serijski_Brojevi_Promene_Vidi"),
                 {ceo("@SbpId", lngSbpId)});
}

int clsSerijskiBrojevi::DodajStavku(int lngSbId, int lngDokId, int lngIdent, double dblUlaz,
                                    double dblIzlaz) {
    // parametri::broj is written in full because plain broj inside the class names the member
    // function.
    return broj("DodajStavku", QStringLiteral("s_Serijski_Brojevi_Promene_Dodaj"),
                {ceo("@SbId", lngSbId), ceo("@DokId", lngDokId), ceo("@Ident", lngIdent),
                 parametri::broj("@Ulaz", dblUlaz), parametri::broj("@Izlaz", dblIzlaz)},
                true);
}

// There is no serial number parameter: a movement can change its line and quantities but stays
// with its serial number.
bool clsSerijskiBrojevi::IzmeniStavku(int lngSbpId, int lngDokId, int lngIdent, double dblUlaz,
                                      double dblIzlaz) {
    return dba_.RunSP(QStringLiteral("s_Serijski_Brojevi_Promene_Izmeni"),
                      {ceo("@SbpId", lngSbpId), ceo("@DokId", lngDokId), ceo("@Ident", lngIdent),
                       parametri::broj("@Ulaz", dblUlaz), parametri::broj("@Izlaz", dblIzlaz)});
}

bool clsSerijskiBrojevi::BrisiStavku(int lngSbpId) {
    return dba_.RunSP(QStringLiteral("s_Serijski_Brojevi_Promene_Brisi"),
                      {ceo("@SbpId", lngSbpId)});
}

bool clsSerijskiBrojevi::BrisiStavkePoDokumentu(const QString& strDok, int lngIdentId) {
    return dba_.RunSP(QStringLiteral("s_Serijski_Brojevi_Promene_Brisi_Po_Dokumentu"),
                      {parametri::tekstBezSecenja("@Dok", 5, strDok, AdoTip::adVarChar),
                       ceo("@IdentId", lngIdentId)});
}

int clsSerijskiBrojevi::ImaPromena(const QString& strDok, int lngIdentId) {
    return broj("ImaPromena", QStringLiteral("s_Serijski_Brojevi_Promene_Ima_Promena"),
                {parametri::tekstBezSecenja("@Dok", 5, strDok, AdoTip::adVarChar),
                 ceo("@IdentId", lngIdentId)},
                false);
}

int clsSerijskiBrojevi::RobaImaSerijskeBrojeve(int lngRobId) {
    return broj("RobaImaSerijskeBrojeve", QStringLiteral("s_Serijski_Brojevi_Ima_Po_Robi"),
                {ceo("@RobId", lngRobId)}, false);
}

bool clsSerijskiBrojevi::PostojeSerijskiBrojevi(int komId) {
    return broj("PostojeSerijskiBrojevi", QStringLiteral("s_Serijski_Brojevi_Postoje"),
                {ceo("@KomId", komId)}, false) != 0;
}

// The procedure takes a MIN, which is Null when nothing matches, so test the result for being
// above 0, not for being different from 0.
int clsSerijskiBrojevi::DajIdStavke(int lngSbId, int lngDokId, int lngIdent) {
    return broj("DajIdStavke", QStringLiteral("s_Serijski_Brojevi_Promene_Daj_Id"),
                {ceo("@SbId", lngSbId), ceo("@DokId", lngDokId), ceo("@Ident", lngIdent)}, true);
}

int clsSerijskiBrojevi::DajIdSerijskogBroja(int lngRobId, const QString& strOznaka) {
    return broj("DajIdSerijskogBroja", QStringLiteral("s_Serijski_Brojevi_Daj_Id"),
                {ceo("@RobId", lngRobId),
                 parametri::tekstBezSecenja("@Oznaka", 25, strOznaka, AdoTip::adVarChar)},
                true);
}

int clsSerijskiBrojevi::DajIdSerijskogBrojaPoVrstiNabavke(int lngRobId, int lngVnId) {
    // The value of lngVnId travels as "@BnId". The procedure reads it under that same name, so
    // both places have to change together.
    return broj("DajIdSerijskogBrojaPoVrstiNabavke",
                QStringLiteral("s_Serijski_Brojevi_Daj_Id_PoVrsti_Nabavke"),
                {ceo("@RobId", lngRobId), ceo("@BnId", lngVnId)}, true);
}

}  // namespace zorel

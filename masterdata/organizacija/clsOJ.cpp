/*
 * Runs the stored procedures for organisational units and turns their failures into return values.
 * The list members and Vidi go through the private helper lista, which stores the answer in a
 * public record set and tells whether it is open. Adding, changing, deleting and searching by code
 * catch exceptions themselves. Several lists share rsLista, so each such call replaces the rows of
 * the one before; a caller that needs both must keep its own copy or use a second object.
 */
#include "masterdata/organizacija/clsOJ.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/modFont.h"

namespace zorel {
namespace {
const QString kIzvorOJ = QStringLiteral("BUS.Organizacione_Jedinice");

// Holds the three columns that F_Oj_List::Cvorovi reads, so they are defined even after a failed
// read. Other columns of the real list, such as Oj_Sifra, are absent here.
RecordSet bezRedova() {
    return RecordSet::napravi({{QStringLiteral("Oj_Id"), AdoTip::adInteger, 4},
                               {QStringLiteral("OJ_Id_Roditelj"), AdoTip::adInteger, 4},
                               {QStringLiteral("Oj_Naziv"), AdoTip::adVarWChar, 250}});
}

using parametri::ceo;
using parametri::firma;
using parametri::tekst;

// The six values of the add and change after the leading ids.
modOpsti::ListaParametara podaciOJ(int tojId, int roditelj, const QString& sifra,
                                   const QString& naziv, const QString& opis,
                                   const QString& oznaka) {
    // The text sizes 40, 250, 100 and 5 equal those F_OJ_Det gives its boxes, so a change of
    // length belongs in both places.
    return {ceo("@TojId", tojId),       ceo("@OjIdRoditelj", roditelj),
            tekst("@Sifra", 40, sifra), tekst("@Naziv", 250, naziv),
            tekst("@Opis", 100, opis),  tekst("@Oznaka", 5, oznaka)};
}
}  // namespace

clsOJ::~clsOJ() {
    // A new record set member has to be added to this list to be closed with the others.
    for (RecordSet* rs : {&rsListaTOJ, &rsLista, &rsJedan, &rsListaPoKorisniku})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

bool clsOJ::lista(const char* procedura, const char* clan, const modOpsti::ListaParametara& l,
                  RecordSet& u) {
    // The target is assigned on failure too, so rows from an earlier call do not remain and pass
    // for the new answer.
    u = modOpsti::Tiho(kIzvorOJ, clan, RecordSet(),
                       [&] { return dba_.RunSPReturnRS(QLatin1String(procedura), l); });
    return u.IsOpen();
}

bool clsOJ::IzlistajTOJ() { return lista("s_TOJ_Lista", "IzlistajTOJ", {}, rsListaTOJ); }

bool clsOJ::IzlistajZaIzbor(bool blnSektori) {
    return lista("s_OJ_Izbor", "IzlistajZaIzbor",
                 {firma(), parametri::logicki("@Sektori", blnSektori)}, rsLista);
}

bool clsOJ::Izlistaj() {
    // Unlike the other lists, a failure here puts a set with known columns into rsLista, while the
    // result is still false.
    if (lista("s_OJ_Lista", "Izlistaj", {firma()}, rsLista)) return true;
    rsLista = bezRedova();
    return false;
}

bool clsOJ::IzlistajPoSektoru(int lngOjIdSektor) {
    return lista("s_OJ_Lista_Po_Sektoru", "IzlistajPoSektoru", {ceo("@OjIdSektor", lngOjIdSektor)},
                 rsLista);
}

bool clsOJ::IzlistajPoSektoruZaPlanTroskova(int lngOjIdSektor, int lngGodina) {
    return lista("s_OJ_Lista_Po_Sektoru_Za_Plan_Troskova", "IzlistajPoSektoruZaPlanTroskova",
                 {ceo("@OjIdSektor", lngOjIdSektor), ceo("@Godina", lngGodina)}, rsLista);
}

bool clsOJ::IzlistajSektoreZaPlanTroskova(int lngGodina) {
    return lista("s_OJ_Lista_Sektora_Za_Plan_Troskova", "IzlistajSektoreZaPlanTroskova",
                 {ceo("@Godina", lngGodina)}, rsLista);
}

bool clsOJ::IzlistajPoKorisniku(int korId) {
    return lista("s_OJ_Lista_Po_Korisniku", "IzlistajPoKorisniku", {ceo("@KorId", korId)},
                 rsListaPoKorisniku);
}

bool clsOJ::Vidi(int lngOjId) {
    // True means the set is open, not that the unit exists; F_OJ_Det and F_Oj_List test Eof as
    // well.
    return lista("s_OJ_Vidi", "Vidi", {ceo("@OJId", lngOjId)}, rsJedan);
}

int clsOJ::Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOpis,
                 const QString& strOznaka, int lngTojId, int lngOjIDRoditelj) {
    try {
        // The firm leads the list and the six shared values follow.
        modOpsti::ListaParametara l{firma()};
        l += podaciOJ(lngTojId, lngOjIDRoditelj, strSifra, strNaziv, strOpis, strOznaka);
        return dba_.RunSPReturnInteger(QStringLiteral("s_OJ_Dodaj"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOJ, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsOJ::Izmeni(int lngOjId, const QString& strSifra, const QString& strNaziv,
                   const QString& strOpis, const QString& strOznaka, int lngTojId,
                   int lngOjIDRoditelj) {
    try {
        // The unit's id takes the place that the firm has in Dodaj; the shared values follow in
        // the same order.
        modOpsti::ListaParametara l{ceo("@OJId", lngOjId)};
        l += podaciOJ(lngTojId, lngOjIDRoditelj, strSifra, modFont::WinUUnicode(strNaziv), strOpis,
                      strOznaka);
        return dba_.RunSP(QStringLiteral("s_OJ_Izmeni"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOJ, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsOJ::Brisi(int lngOjId) {
    try {
        return dba_.RunSP(QStringLiteral("s_OJ_Brisi"), {ceo("@OJId", lngOjId)});
    } catch (const std::exception&) {
        // No message reaches the user from here, and the caller gets the same false whatever the
        // reason.
        modOpsti::ZanemariGresku(kIzvorOJ, QStringLiteral("Brisi"));
        return false;
    }
}

int clsOJ::NadjiPoSifri(const QString& strSifra, bool blnNaDislociranojBazi) {
    try {
        const modOpsti::ListaParametara l{firma(), tekst("@Sifra", 40, strSifra)};
        // Both branches run the same procedure with the same parameters; just the DBAccess call
        // differs.
        return blnNaDislociranojBazi
                   ? dba_.RunSPReturnIntegerZaPrenos(QStringLiteral("s_OJ_Nadji_Po_Sifri"), l)
                   : dba_.RunSPReturnInteger(QStringLiteral("s_OJ_Nadji_Po_Sifri"), l);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorOJ, QStringLiteral("NadjiPoSifri"));
        return 0;
    }
}

}  // namespace zorel

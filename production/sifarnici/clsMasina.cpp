/*
 * Gives machines and phases typed methods over the generic clsSifarnik, which does the database
 * work from the declarations Masine() and Faze(). Writes pack their arguments into a map keyed by
 * column name; reads run on cls_ and then copy its recordset into the public member, so rsLista
 * and rsJedno change only when Izlistaj or Vidi is called.
 */
#include "production/sifarnici/clsMasina.h"

#include "production/sifarnici/Sifarnici.h"

namespace zorel {

using production::sifarnici::Faze;
using production::sifarnici::Masine;

namespace {
// The keys must equal the kolona names declared in Masine(). Dodaj and Izmeni share the map, so
// both send the same fields.
QVariantMap masina(const QString& sifra, const QString& naziv, const QString& opis) {
    return {{QStringLiteral("Mas_Sifra"), sifra},
            {QStringLiteral("Mas_Naziv"), naziv},
            {QStringLiteral("Mas_Opis"), opis}};
}
// Same rule for Faze(); the sequence number stays an int in the map.
QVariantMap faza(int redBr, const QString& naziv) {
    return {{QStringLiteral("Fz_Red_Br"), redBr}, {QStringLiteral("Fz_Naziv"), naziv}};
}
}  // namespace

clsMasina::clsMasina() : cls_(Masine()) {}

void clsMasina::Izlistaj() {
    cls_.Izlistaj();
    // Callers read this member, not cls_, so the assignment has to follow each read.
    rsLista = cls_.rsLista;
}

void clsMasina::Vidi(int lngMasId) {
    cls_.Vidi(lngMasId);
    rsJedno = cls_.rsJedno;
}

int clsMasina::Dodaj(const QString& strSifra, const QString& strNaziv, const QString& strOpis) {
    return cls_.Dodaj(masina(strSifra, strNaziv, strOpis));
}

bool clsMasina::Izmeni(int lngMasId, const QString& strSifra, const QString& strNaziv,
                       const QString& strOpis) {
    return cls_.Izmeni(lngMasId, masina(strSifra, strNaziv, strOpis));
}

bool clsMasina::Brisi(int lngMasId) { return cls_.Brisi(lngMasId); }

clsFaze::clsFaze() : cls_(Faze()) {}

void clsFaze::Izlistaj() {
    cls_.Izlistaj();
    rsLista = cls_.rsLista;
}

void clsFaze::Vidi(int lngFzId) {
    cls_.Vidi(lngFzId);
    rsJedno = cls_.rsJedno;
}

int clsFaze::Dodaj(int lngRedBr, const QString& strNaziv) {
    return cls_.Dodaj(faza(lngRedBr, strNaziv));
}

bool clsFaze::Izmeni(int lngFzId, int lngRedBr, const QString& strNaziv) {
    return cls_.Izmeni(lngFzId, faza(lngRedBr, strNaziv));
}

bool clsFaze::Brisi(int lngFzId) { return cls_.Brisi(lngFzId); }

}  // namespace zorel

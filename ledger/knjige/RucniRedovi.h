// The manual rows of a store's book (TK, KEPU): the parameters of a row, as the class passes
// them, and the four procedures that add, change, delete and read a row of such a table.
#pragma once
#include "core/modOpsti.h"

#include <QDateTime>
#include <QString>

namespace zorel::rucniRedovi {

// @ZlgId, @RedBR, @Datum, @Opis (500), @Zaduzenje, @Razduzenje, @DatumUplate, @IznosUplate.
modOpsti::ListaParametara parametri(int lngZlgId, int lngRedBr, const QDateTime& dtDatum,
                                    const QString& strOpis, double dblZaduzenje,
                                    double dblRazduzenje, const QDateTime& dtDatumUplate,
                                    double dblIznosUplate);

// A table of rows Zlg_Id, <P>_Id, <P>_Red_Br, <P>_Datum, <P>_Opis, <P>_Zaduzenje,
// <P>_Razduzenje, <P>_Datum_Uplate, <P>_Iznos_Uplate, with the procedures' names; the id
// parameter is "@<P>Id". Adding returns the new id, reading the row with the location's name.
struct Tabela {
    const char* tabela;
    const char* prefiks;
    const char* dodaj;
    const char* izmeni;
    const char* brisi;
    const char* vidi;
};
void registrujProcedure(const Tabela& t);

}  // namespace zorel::rucniRedovi

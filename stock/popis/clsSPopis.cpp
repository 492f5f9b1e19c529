/*
 * Moves one stocktaking line between the public fields and the stored procedures, and reads a
 * stocktaking's lines into rsLista. A write starts in zapis, which packs the fields into a
 * StavkaPopisa for the parameters; a read by id runs the other way. Failed writes come back as
 * false or -1 rather than as exceptions, so a caller holding a transaction has to test the result
 * and roll back itself. Dodaj, Izmeni and Brisi also record a user activity.
 */
#include "stock/popis/clsSPopis.h"

#include "core/modOpsti.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Sesija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/DokumentLagera.h"
#include "stock/popis/Popis.h"

namespace zorel {
namespace {
using klasifikacija::ceo;

// vrsta is 1 for an added line, 2 for a changed one and 3 for a deleted one; without a positive id
// nothing is recorded.
void aktivnostSPopis(int vrsta, int id) {
    if (id > 0)
        clsKorisnik_BUS().DodajKorisnickuAktivnost(QStringLiteral("Stv_Popis"), vrsta,
                                                   sesija().lngKorId, id, QString());
}

}  // namespace

// The article's names and the two values stay at their defaults, being read through joins. Dodaj
// and Posalji replace zpopId with their argument, while Izmeni sends lngZpopId as it stands.
StavkaPopisa clsSPopis::zapis() const {
    StavkaPopisa s;
    s.id = lngSpopId;
    s.zpopId = lngZpopId;
    s.robId = lngRobId;
    s.sbId = lngSbId;
    s.stanjeLager = dblStanjeLager;
    s.stanjePopis = dblStanjePopis;
    s.prosCen = dblProsCen;
    s.prodCen = dblProdCen;
    return s;
}

bool clsSPopis::PostaviInicijalneVrednosti(int&) {
    dblStanjeLager = dblStanjePopis = dblProsCen = dblProdCen = 0;
    return true;
}

bool clsSPopis::PostaviSvojstva(int id) {
    try {
        RecordSet rs =
            DokumentLagera::skup(QStringLiteral("s_Stv_Popis_Vidi"), {ceo("@SpopId", id)});
        if (!klasifikacija::imaRedova(rs)) return false;
        // The whole row is converted before the first field is assigned, so an exception here
        // leaves the previous line intact.
        const StavkaPopisa s = zapis::izReda(rs, kStavkaPopisa);
        lngSpopId = s.id;
        lngZpopId = s.zpopId;
        lngRobId = s.robId;
        lngSbId = s.sbId;
        strRobSifra = s.robSifra;
        strRobStaraSifra = s.robStaraSifra.trimmed();
        strRobNaziv = s.robNaziv;
        strRobJm = s.jmOznaka;
        dblStanjeLager = s.stanjeLager;
        dblStanjePopis = s.stanjePopis;
        dblProsCen = s.prosCen;
        dblProdCen = s.prodCen;
        // Worked out from quantity and average: 12 in the books at 2.5 give 30. A later change to
        // the quantity fields does not update them.
        dblVrednostLager = s.stanjeLager * s.prosCen;
        dblVrednostPopis = s.stanjePopis * s.prosCen;
        strSerBr = s.sbBroj.trimmed();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsSPopis::NapuniListu(int& zpopId) {
    try {
        rsLista =
            DokumentLagera::skup(QStringLiteral("s_Stv_Popis_Lista"), {ceo("@ZpopId", zpopId)});
    } catch (const std::exception&) {
        // The return value is 0 here too, and rsLista keeps what it held; a caller with a fresh
        // object tells the failure by IsOpen, as clsZPopis::napravi does.
        modOpsti::PrikaziGresku(QStringLiteral("Popis"), QStringLiteral("Gre{ka pri osve`avanju."));
    }
    return 0;
}

int clsSPopis::Dodaj(int& zpopId) {
    try {
        StavkaPopisa s = zapis();
        s.zpopId = zpopId;
        const int id = dba_.RunSPReturnInt(QStringLiteral("s_Stv_Popis_Dodaj"),
                                           dokument::parametri(s, kStavkaPopisa, true));
        aktivnostSPopis(1, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSPopis::Posalji(int zpopId) {
    if (sesija().blnKorisnickeAktivnosti) return Dodaj(zpopId) > 0;
    try {
        StavkaPopisa s = zapis();
        s.zpopId = zpopId;
        dba_.RunSPReturnInt(QStringLiteral("s_Stv_Popis_Posalji"),
                            dokument::parametri(s, kStavkaPopisa, true));
        // Inside a PostgreSQL transaction this means sent, not yet stored: a refusal can surface
        // at a later statement.
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsSPopis::Izmeni(int id) {
    try {
        StavkaPopisa s = zapis();
        s.id = id;
        dba_.RunSPReturnInt(QStringLiteral("s_Stv_Popis_Izmeni"),
                            dokument::parametriIzmene(s, kStavkaPopisa, ceo("@SpopId", id)));
        aktivnostSPopis(2, id);
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

bool clsSPopis::Brisi(int id) {
    try {
        // The procedure returns the number of deleted rows, so an unknown id gives false and no
        // activity.
        if (dba_.RunSPReturnInt(QStringLiteral("s_Stv_Popis_Brisi"), {ceo("@SpopId", id)}) < 1)
            return false;
        aktivnostSPopis(3, id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsSPopis::BrisiSveStavke(int zpopId) {
    try {
        // The count is not tested: a stocktaking without lines also gives true.
        dba_.RunSPReturnInt(QStringLiteral("s_Stv_Popis_Brisi_Sve"), {ceo("@ZpopId", zpopId)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zorel

/*
 * Reads and maintains the movement kinds through named procedures and finds a kind by its mark,
 * adding it when the firm has none. The two look-ups share nadjiIliDodaj and differ only in the
 * firm and in the call handed to it, which decides whether the active or the transfer database is
 * used. No exception derived from std::exception leaves these methods: Dodaj, Izmeni and the
 * look-ups report it, while reading and deleting ignore it and return false.
 */
#include "finance/blagajna/clsBlagajnaVP.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/Sesija.h"

#include <exception>

namespace zorel {
namespace {

const QString kIzvorBlagajnaVP = QStringLiteral("BUS.Vrste_Blagajnickih_Promena");

using parametri::ceo;
using parametri::tekst;

}  // namespace

clsBlagajnaVP::clsBlagajnaVP() = default;
clsBlagajnaVP::~clsBlagajnaVP() = default;

bool clsBlagajnaVP::Izlistaj() {
    try {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Vrste_Blagajnickih_Promena_Lista"),
                                          {parametri::firma()});
        // The result goes into a local set first, so a set that didn't open never replaces the
        // rows already in rsLista.
        if (!rs.IsOpen()) return false;
        rsLista = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorBlagajnaVP, QStringLiteral("Izlistaj"));
        return false;
    }
}

bool clsBlagajnaVP::Vidi(int lngVbpId) {
    try {
        RecordSet rs = dba_.RunSPReturnRS(QStringLiteral("s_Vrste_Blagajnickih_Promena_Vidi"),
                                          {ceo("@VbpId", lngVbpId)});
        if (!rs.IsOpen()) return false;
        rsJedan = std::move(rs);
        return true;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorBlagajnaVP, QStringLiteral("Vidi"));
        return false;
    }
}

int clsBlagajnaVP::Dodaj(const QString& strNaziv, const QString& strOznaka) {
    try {
        return dba_.RunSPReturnInteger(
            QStringLiteral("s_Vrste_Blagajnickih_Promena_Dodaj"),
            {parametri::firma(), tekst("@Naziv", 150, strNaziv), tekst("@Oznaka", 5, strOznaka)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorBlagajnaVP, QStringLiteral("Dodaj"));
        return 0;
    }
}

bool clsBlagajnaVP::Izmeni(int lngVbpId, const QString& strNaziv, const QString& strOznaka) {
    try {
        return dba_.RunSP(QStringLiteral("s_Vrste_Blagajnickih_Promena_Izmeni"),
                          {ceo("@VbpId", lngVbpId), tekst("@Naziv", 150, strNaziv),
                           tekst("@Oznaka", 5, strOznaka)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorBlagajnaVP, QStringLiteral("Izmeni"));
        return false;
    }
}

// The error is ignored, not shown, so the false result is the caller's only sign that the kind is
// still there.
bool clsBlagajnaVP::Brisi(int lngVbpId) {
    try {
        return dba_.RunSP(QStringLiteral("s_Vrste_Blagajnickih_Promena_Brisi"),
                          {ceo("@VbpId", lngVbpId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorBlagajnaVP, QStringLiteral("Brisi"));
        return false;
    }
}

namespace {

// The kind with the mark in the firm, added under the name when the firm has none.
template <class Poziv>
int nadjiIliDodaj(Poziv&& poziv, int komId, const QString& naziv, const QString& oznaka) {
    // The mark is cut to the same 5 characters for the search and for the insert. "UPLATA" is
    // stored as "UPLAT" and searched as "UPLAT", so the next call finds the kind and doesn't add
    // it again.
    const int id = poziv(QStringLiteral("s_Vrste_Blagajnickih_Promena_Daj_Id"),
                         DBAccess::Lista{ceo("@KomId", komId), tekst("@Oznaka", 5, oznaka)});
    // A kind that is found keeps its own name; the name passed in serves only for a new one.
    // Anything not positive means no match.
    if (id > 0) return id;
    return poziv(QStringLiteral("s_Vrste_Blagajnickih_Promena_Dodaj"),
                 DBAccess::Lista{ceo("@KomId", komId), tekst("@Naziv", 150, naziv),
                                 tekst("@Oznaka", 5, oznaka)});
}

}  // namespace

// Looks in the firm of the current session. An exception from either the search or the insert ends
// in 0, so callers must take only a positive result as a kind.
int clsBlagajnaVP::NadjiUAgenciji(const QString& strNaziv, const QString& strOznaka) {
    try {
        return nadjiIliDodaj(
            [&](const QString& ime, const DBAccess::Lista& l) {
                return dba_.RunSPReturnInteger(ime, l);
            },
            sesija().lngKomId, strNaziv, strOznaka);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorBlagajnaVP, QStringLiteral("NadjiUAgenciji"));
        return 0;
    }
}

// The firm's id is the one in the transfer database, so it is passed in and not taken from the
// session.
int clsBlagajnaVP::NadjiNaServeruZaPrenos(int srv_lngKomId, const QString& strNaziv,
                                          const QString& strOznaka) {
    try {
        return nadjiIliDodaj(
            [&](const QString& ime, const DBAccess::Lista& l) {
                // Both steps go through this call, so the kind is searched for and added in the
                // same database.
                return dba_.RunSPReturnIntegerZaPrenos(ime, l);
            },
            srv_lngKomId, strNaziv, strOznaka);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorBlagajnaVP, QStringLiteral("NadjiNaServeruZaPrenos"));
        return 0;
    }
}

}  // namespace zorel

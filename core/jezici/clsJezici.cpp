/*
 * Gives access to languages and phrases by running the s_Jezici_* and s_Labele_* procedures over a
 * connection object that each instance creates at its first call. Lists and single rows are left
 * in the public record sets, while writes and look-ups return their result. Errors are ignored
 * through zanemari, reported with 0 or false as the answer, or, in NadjiPoNazivu, left to the
 * caller. Phrase writes finish by emptying the translation cache of modMultiKulti, which itself
 * calls Prevedi to fill it.
 */
#include "core/jezici/clsJezici.h"
#include "core/Parametri.h"

#include "core/PoziviClana.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modOpsti.h"

namespace zorel {
namespace {

using parametri::ceo;
using parametri::tekstBezSecenja;

const QString kIzvorJezici = QStringLiteral("BUS.Jezici");

// Members whose errors are ignored: the record set stays empty.
template <class F>
void zanemari(const char* clan, F&& f) {
    modOpsti::Tiho(kIzvorJezici, clan, false, [&] {
        f();
        return true;
    });
}

}  // namespace

clsJezici::clsJezici() = default;
clsJezici::~clsJezici() = default;

DBAccess& clsJezici::dba() {
    // Created on first use, so an object that makes no call costs no DBAccess.
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

QString clsJezici::KljucFraze(const QString& fraza) {
    // Only the blank character is stripped; tabs and line breaks stay. For "  Robno " (8
    // characters) od ends at 2 and n at 7, so mid(2, 5) gives "Robno". A text of blanks alone
    // gives an empty key.
    qsizetype od = 0, n = fraza.size();
    while (od < n && fraza.at(od) == u' ') ++od;
    while (n > od && fraza.at(n - 1) == u' ') --n;
    return fraza.mid(od, qMin<qsizetype>(n - od, 500));
}

void clsJezici::Izlistaj() {
    // The assignment is reached only when the call succeeds; after an error the set keeps what it
    // held before.
    zanemari("Izlistaj", [&] { rsLista = dba().RunSPReturnRS(QStringLiteral("s_Jezici_Lista")); });
}

void clsJezici::Vidi(int jzId) {
    zanemari("Vidi", [&] {
        rsJedno = dba().RunSPReturnRS(QStringLiteral("s_Jezici_Vidi"), {ceo("@JzId", jzId)});
    });
}

int clsJezici::Dodaj(const QString& naziv, const QString& oznaka) {
    try {
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Jezici_Dodaj"),
            {tekstBezSecenja("@Naziv", 150, naziv), tekstBezSecenja("@Oznaka", 5, oznaka)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorJezici, QStringLiteral("Dodaj"));
        return 0;
    }
}

int clsJezici::NadjiPoNazivu(const QString& naziv) {
    // An error passes through, so the caller can tell a failed query from an unknown name.
    return dba().RunSPReturnInt(QStringLiteral("s_Jezici_Nadji_Po_Nazivu"),
                                {tekstBezSecenja("@Naziv", 50, naziv)});
}

QString clsJezici::Prevedi(const QString& fraza, int jzId) {
    QString prevod;
    zanemari("Prevedi", [&] {
        prevod = dba().RunSPReturnString(
            QStringLiteral("s_Jezici_Prevedi_Frazu"),
            {tekstBezSecenja("@Fraza", 500, KljucFraze(fraza)), ceo("@JzId", jzId)});
    });
    // Still empty if the call failed; modMultiKulti relies on this to avoid caching a failure.
    return prevod;
}

void clsJezici::IzlistajLabele(int jzId) {
    zanemari("IzlistajLabele", [&] {
        rsLabele =
            dba().RunSPReturnRS(QStringLiteral("s_Labele_Lista"), {ceo("lngJzIdZaIzbor", jzId)});
    });
}

void clsJezici::VidiLabelu(int lblId, int jzId) {
    zanemari("VidiLabelu", [&] {
        // The procedure reads its parameters by position, so their order here matters and their
        // names do not.
        rsLabela = dba().RunSPReturnRS(QStringLiteral("s_Labele_Vidi"),
                                       {ceo("@LblId", lblId), ceo("lngJzIdZaIzbor", jzId)});
    });
}

// The id may belong to an older row, because the procedure reuses a phrase with the same text. An
// empty translation deletes the one stored for that language.
int clsJezici::DodajLabelu(const QString& naziv, int jzId, const QString& prevod) {
    int id = 0;
    try {
        id = dba().RunSPReturnInteger(
            QStringLiteral("s_Labele_Dodaj"),
            {tekstBezSecenja("@Naziv", 500, naziv), ceo("lngJzIdZaIzbor", jzId),
             tekstBezSecenja("@Prevod", 500, prevod)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorJezici, QStringLiteral("DodajLabelu"));
        id = 0;
    }
    // A phrase without a translation is cached as itself, so a newly added translation would stay
    // unseen without this. It runs after a failure too.
    modMultiKulti::PonistiPrevode();
    return id;
}

bool clsJezici::IzmeniLabelu(int lblId, const QString& naziv, int jzId, const QString& prevod) {
    bool uspeh = false;
    try {
        uspeh = dba().RunSP(QStringLiteral("s_Labele_Izmeni"),
                            {ceo("@LblId", lblId), tekstBezSecenja("@Naziv", 500, naziv),
                             ceo("lngJzIdZaIzbor", jzId), tekstBezSecenja("@Prevod", 500, prevod)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorJezici, QStringLiteral("IzmeniLabelu"));
    }
    // A rename affects the old and the new text in every language, so the whole cache goes.
    modMultiKulti::PonistiPrevode();
    return uspeh;
}

bool clsJezici::BrisiLabelu(int lblId) {
    bool uspeh = false;
    zanemari("BrisiLabelu", [&] {
        uspeh = dba().RunSP(QStringLiteral("s_Labele_Brisi"), {ceo("@LblId", lblId)});
    });
    modMultiKulti::PonistiPrevode();
    return uspeh;
}

}  // namespace zorel

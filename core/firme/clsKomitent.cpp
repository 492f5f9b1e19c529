/*
 * Wraps the s_Komitenti_* procedures for the forms and for the active firm. Reading calls put
 * their rows into rsLista or rsJedno, and writing calls hand a Komitent over as a parameter list
 * built from kKomitent. Errors take one of two ways: bezGreske notes them as ignored and gives
 * false, while Dodaj and Izmeni report them. The free functions at the end work without an
 * instance and look up the active firm themselves.
 */
#include "core/firme/clsKomitent.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"

#include <exception>

namespace zorel {
namespace {

using parametri::ceo;
const QString kIzvorFirmeKomitent = QStringLiteral("BUS.Komitent");

// Runs a member whose errors are ignored: the record set stays without rows.
template <class F>
bool bezGreske(const QString& clan, F&& f) {
    try {
        return f();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorFirmeKomitent, clan);
        return false;
    }
}

}  // namespace

clsKomitent::~clsKomitent() {
    dba_.reset();
    modStandardneFunkcije::ZatvoriRs(rsLista);
    modStandardneFunkcije::ZatvoriRs(rsJedno);
}

clsKomitent& clsKomitent::deljeni() {
    // Created at the first call and kept until the program ends, so references to it stay valid
    // while the program runs.
    static clsKomitent k;
    return k;
}

DBAccess& clsKomitent::dba() {
    // The data access object is made at the first call that needs it, so an instance that runs no
    // procedure never creates one.
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

bool clsKomitent::Izlistaj() {
    return bezGreske(QStringLiteral("Izlistaj"), [&] {
        // Izbor fills the same rsLista, so the later of the two calls decides which list it holds.
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_Komitenti_Lista"));
        return rsLista.IsOpen();
    });
}

bool clsKomitent::Izbor() {
    return bezGreske(QStringLiteral("Izbor"), [&] {
        rsLista = dba().RunSPReturnRS(QStringLiteral("s_Komitenti_Izbor"),
                                      {ceo("@KorId", sesija().lngKorId)});
        return rsLista.IsOpen();
    });
}

bool clsKomitent::Vidi(int komId) {
    return bezGreske(QStringLiteral("Vidi"), [&] {
        rsJedno = dba().RunSPReturnRS(QStringLiteral("s_Komitenti_Vidi"), {ceo("@KomId", komId)});
        return rsJedno.IsOpen();
    });
}

int clsKomitent::Dodaj(const Komitent& k) {
    try {
        return dba().RunSPReturnInteger(QStringLiteral("s_Komitenti_Dodaj"),
                                        zapis::parametri(k, kKomitent, zapis::Secenje::Ne));
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorFirmeKomitent, QStringLiteral("Dodaj"));
        return 0;
    }
}

int clsKomitent::Dodaj(int plId, int pjId, const QString& sifra, const QString& naziv,
                       const QString& napomena, bool maticnaFirma, const QString& logo,
                       bool aktivan, const QDateTime& datumPocetka) {
    // The values are matched to the struct by position. Reordering the members of Komitent would
    // silently swap neighbours of the same type, such as sifra and naziv.
    return Dodaj(
        Komitent{plId, pjId, sifra, naziv, napomena, maticnaFirma, logo, aktivan, datumPocetka});
}

bool clsKomitent::Izmeni(int komId, const Komitent& k) {
    try {
        modOpsti::ListaParametara lista = zapis::parametri(k, kKomitent, zapis::Secenje::Ne);
        // The firm's own id is not part of kKomitent, so it is added here for the WHERE condition
        // of the update.
        lista.prepend(ceo("@KomId", komId));
        return dba().RunSP(QStringLiteral("s_Komitenti_Izmeni"), lista);
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorFirmeKomitent, QStringLiteral("Izmeni"));
        return false;
    }
}

bool clsKomitent::Izmeni(int komId, int plId, int pjId, const QString& sifra, const QString& naziv,
                         const QString& napomena, bool maticnaFirma, const QString& logo,
                         bool aktivan, const QDateTime& datumPocetka) {
    return Izmeni(komId, Komitent{plId, pjId, sifra, naziv, napomena, maticnaFirma, logo, aktivan,
                                  datumPocetka});
}

bool clsKomitent::Brisi(int komId) {
    return bezGreske(QStringLiteral("Brisi"), [&] {
        return dba().RunSP(QStringLiteral("s_Komitenti_Brisi"), {ceo("@KomId", komId)});
    });
}

void clsKomitent::EvidentirajOdabir(int logId, int komId) {
    // The result is dropped: a failure to write the log row does not stop the choice of a firm.
    bezGreske(QStringLiteral("EvidentirajOdabir"), [&] {
        return dba().RunSP(QStringLiteral("s_Komitenti_Odabir"),
                           {ceo("@LogId", logId), ceo("@KomId", komId)});
    });
}

// Works in two steps: the active firm's row gives the Pl_Id, and that id fetches the legal person.
RecordSet PravnoLiceAktivneFirme(QVariant* plId) {
    DBAccess dba;
    RecordSet k = dba.RunSPReturnRS(QStringLiteral("s_Komitenti_Vidi"), {parametri::firma()});
    if (!k.IsOpen() || k.RecordCount() == 0 || k.indeksPolja(QStringLiteral("Pl_Id")) < 0)
        return {};
    k.MoveFirst();
    const QVariant id = k.value(QStringLiteral("Pl_Id"));
    if (id.isNull()) return {};
    // Set before the second query, so a caller can receive the id together with a closed set when
    // the legal person has no row. If the firm has no Pl_Id, the caller's variable stays
    // untouched.
    if (plId) *plId = id;
    RecordSet r = dba.RunSPReturnRS(QStringLiteral("s_PL_Vidi"), {ceo("@PlId", id.toInt())});
    if (!r.IsOpen() || r.RecordCount() == 0) return {};
    r.MoveFirst();
    return r;
}

bool AktivnaFirmaUPDV() {
    // A closed set ends the test below at IsOpen, before a field is read from it.
    const RecordSet pl = PravnoLiceAktivneFirme();
    return pl.IsOpen() && !pl.Eof() &&
           modStandardneFunkcije::DajLogickoPolja(pl.value(QStringLiteral("Pl_PDV")));
}

int PlIdAktivneFirme() {
    try {
        DBAccess dba;
        RecordSet k = dba.RunSPReturnRS(QStringLiteral("s_Komitenti_Vidi"), {parametri::firma()});
        if (!k.IsOpen() || k.RecordCount() == 0 || k.indeksPolja(QStringLiteral("Pl_Id")) < 0)
            return 0;
        k.MoveFirst();
        // A Null Pl_Id converts to 0, the same answer as for a missing firm or a failed query.
        return k.value(QStringLiteral("Pl_Id")).toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace zorel

// clsPravnaLica_BUS: look-ups by key and the mappings of partners and business units between
// this database and the transfer database.
#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "masterdata/mesta/clsMesta.h"
#include "masterdata/mesta/clsOpstine.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {
namespace {

using parametri::ceo;
using parametri::logicki;
using parametri::tekst;

using namespace modStandardneFunkcije;
// Source name the error reports of these members carry, together with the name of the member that
// failed.
const QString kIzvorPravnaLicaBUSPrenos = QStringLiteral("BUS.PravnaLica");

// A column the record set lacks reads as empty text, so rows from procedures with different column
// lists can be read without a check at each call.
QString t(const RecordSet& rs, const char* polje) {
    return rs.indeksPolja(QLatin1String(polje)) >= 0 ? DajTekstPolja(rs.value(QLatin1String(polje)))
                                                     : QString();
}
// Same rule for numbers: a missing column gives 0, which the mapping members treat as "no id".
int ceoPravnaLicaBUSPrenos(const RecordSet& rs, const char* polje) {
    return rs.indeksPolja(QLatin1String(polje)) >= 0
               ? int(DajBrojPolja(rs.value(QLatin1String(polje))))
               : 0;
}

// The partner of the row without what stays behind on a transfer: type, status, responsible
// user, address-book id, rebate, SWIFT, days to pay and the health insurer's number.
PravnoLice bezUslova(const RecordSet& rs) {
    // Starts from the whole row and then takes fields away, so any field izReda fills and that is
    // not reset here travels along. The place and municipality ids in the result are still those
    // of the source database, so both callers must overwrite them before saving.
    PravnoLice z = PravnoLice::izReda(rs);
    z.lngTplId = z.lngSplId = z.lngKorId = z.lngAdrId = z.lngRokPlacanja = 0;
    z.dblRabat = 0;
    z.strSwift.clear();
    z.strRegBrZdrOs.clear();
    return z;
}

// A scalar look-up on the main or the transfer database: the id, 0 for none, -1 after a
// reported error.
int potrazi(DBAccess& dba, const char* clan, const QString& ime, const DBAccess::Lista& l,
            bool blnZaPrenos) {
    // The -1 is what Prijavljeno gives back when the lambda throws, which keeps a failed search
    // apart from one that found nothing.
    return modOpsti::Prijavljeno(kIzvorPravnaLicaBUSPrenos, clan, -1, [&] {
        const int r =
            blnZaPrenos ? dba.RunSPReturnIntegerZaPrenos(ime, l) : dba.RunSPReturnInt(ime, l);
        // Negative and zero results of the procedure both become 0, so -1 is left to mean a
        // failure. A procedure result of -1 for "no row" thus reads as 0 and lets a caller go on
        // to create the record.
        return r > 0 ? r : 0;
    });
}

}  // namespace

// blnZaPrenos picks the database that is searched, and the id returned is valid in that database
// alone.
int clsPravnaLica_BUS::DajIDPoPIBu(const QString& strPIB, bool blnZaPrenos) {
    return potrazi(dba_, "PravnoLice", QStringLiteral("s_PL_Daj_ID_Po_PIBu"),
                   {tekst("@PIB", 50, strPIB)}, blnZaPrenos);
}

int clsPravnaLica_BUS::DajIdPoStarojSifri(const QString& strStaraSifra) {
    return potrazi(dba_, "DajIdPoStarojSifri", QStringLiteral("s_PL_Daj_ID_Po_Staroj_Sifri"),
                   {tekst("@StaraSifra", 50, strStaraSifra)}, false);
}

int clsPravnaLica_BUS::DajIdBankePoStarojSifri(const QString& strStaraSifra) {
    return potrazi(dba_, "DajIdBankePoStarojSifri",
                   QStringLiteral("s_PL_Daj_Id_Banke_Po_Staroj_Sifri"),
                   {tekst("@StaraSifra", 50, strStaraSifra)}, false);
}

// A unit is identified across databases by its partner and its ordinal number, since the ids
// differ. lngPlId must therefore belong to the database blnZaPrenos selects.
int clsPravnaLica_BUS::DajPjIdPoRednomBroju(int lngPlId, int lngRedBr, bool blnZaPrenos) {
    return potrazi(dba_, "DajPjIdPoRednomBroju",
                   QStringLiteral("s_Poslovne_Jedinice_Daj_ID_Po_Red_Br"),
                   {ceo("@PlId", lngPlId), ceo("@RedBr", lngRedBr)}, blnZaPrenos);
}

// Loads a partner of the transfer database into rsJedno, the same member that holds a partner of
// this database after Vidi. Whoever reads rsJedno has to know which of the two ran last.
bool clsPravnaLica_BUS::VidiNaServeruZaPrenos(int srv_lngPlId) {
    try {
        rsJedno =
            dba_.RunSPReturnRSZaPrenos(QStringLiteral("s_PL_Vidi"), {ceo("@PlId", srv_lngPlId)});
        return true;
    } catch (const std::exception& e) {
        // Emptied so that a failed load does not leave the previous partner's row to be taken for
        // the requested one.
        rsJedno = RecordSet();
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUSPrenos,
                                QStringLiteral("VidiNaServeruZaPrenos"));
        return false;
    }
}

bool clsPravnaLica_BUS::IzlistajNaServeruZaPrenos(bool blnBanka) {
    try {
        rsLista =
            dba_.RunSPReturnRSZaPrenos(QStringLiteral("s_PL_Lista"), {logicki("@Banka", blnBanka)});
        return true;
    } catch (const std::exception& e) {
        // The old list goes too, so a failure shows no rows instead of stale ones.
        rsLista = RecordSet();
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUSPrenos,
                                QStringLiteral("IzlistajNaServeruZaPrenos"));
        return false;
    }
}

int clsPravnaLica_BUS::DodajNaServerZaPrenos(const PravnoLice& z) {
    try {
        // Works on a copy because the old code is shortened and the insurer's number dropped for
        // the transfer database alone; the caller's record keeps both.
        PravnoLice pl = z;
        pl.strStaraSifra = z.strStaraSifra.left(15);
        pl.strRegBrZdrOs.clear();
        const DBAccess::Lista l = zapis::parametri(pl, kPravnoLice, zapis::Secenje::NaSirinu);
        const int r = dba_.RunSPReturnIntegerZaPrenos(QStringLiteral("s_PL_Dodaj"), l);
        // An insert that gives no id counts as a failure. Unlike the look-ups, this returns no 0:
        // the result is a positive id or -1.
        return r > 0 ? r : -1;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorPravnaLicaBUSPrenos, QStringLiteral("PravnoLice"));
        return -1;
    }
}

// ---- partners

int clsPravnaLica_BUS::NadjiPlIdNaServeruZaPrenos(int lngPlId) {
    // Result of the mapping: a positive id on the transfer database, 0 when there is nothing to
    // map (no id, no row, no PIB), -1 when a search or an insert failed.
    if (lngPlId <= 0) return 0;
    Vidi(lngPlId);
    if (!ImaTekuciSlog(rsJedno)) return 0;
    const QString pib = t(rsJedno, "Pl_PIB");
    // The PIB is the one key by which the two databases match partners. Without it a search could
    // not find an existing partner and every transfer would add another, so the user is told and
    // nothing is created.
    if (pib.isEmpty()) {
        modOpsti::PrikaziGresku(QStringLiteral("Prenos!"),
                                t(rsJedno, "Pl_Naziv") + QStringLiteral(" nema PIB!!! "));
        return 0;
    }
    const int srv = DajIDPoPIBu(pib, true);
    if (srv != 0) return srv;  // found, or the search failed: nothing is created
    // Hands over a separate RecordSet object instead of the member itself, so assigning rsJedno
    // anew during the creation would not change the row being read.
    return NapraviPravnoLiceNaServeruZaPrenos(RecordSet(rsJedno));
}

int clsPravnaLica_BUS::NadjiPlIdUAgenciji(int srv_lngPlId) {
    if (srv_lngPlId <= 0) return 0;
    // A failed load gives -1, while a partner that is not there gives 0 on the next line; the unit
    // mapping passes the two on separately.
    if (!VidiNaServeruZaPrenos(srv_lngPlId)) return -1;
    if (!ImaTekuciSlog(rsJedno)) return 0;
    const QString pib = t(rsJedno, "Pl_PIB");
    if (pib.isEmpty()) {
        modOpsti::PrikaziGresku(QStringLiteral("Prenos!"),
                                t(rsJedno, "Pl_Naziv") + QStringLiteral(" nema PIB!!! "));
        return 0;
    }
    const int agn = DajIDPoPIBu(pib, false);
    // Covers both outcomes that end the search: a positive id is the match, and -1 is a failed
    // search, after which an insert could duplicate an existing partner.
    if (agn != 0) return agn;
    return NapraviPravnoLiceUAgenciji(srv_lngPlId);
}

// Type, status, responsible user, address-book id, rebate, SWIFT, days to pay and the code stay
// behind.
int clsPravnaLica_BUS::NapraviPravnoLiceNaServeruZaPrenos(const RecordSet& pl) {
    const int mesId = mestoNaServeruZaPrenos(ceoPravnaLicaBUSPrenos(pl, "Mes_Id"));
    // Stricter than the opposite direction: here a partner whose place has no match is refused as
    // well, whereas NapraviPravnoLiceUAgenciji stores it without a place.
    if (mesId < 1) return -1;
    bool greska = false;
    // The municipality is optional, so the id alone does not decide. Only the flag stops the
    // transfer; an id below 1 without the flag is stored as 0.
    const int opsId = opstinaNaServeruZaPrenos(ceoPravnaLicaBUSPrenos(pl, "Ops_Id"), &greska);
    if (greska) return -1;
    PravnoLice z = bezUslova(pl);
    // The code is the sender's own: senders' codes (and the transfer database's own firm's)
    // meet there under one unique index, and the receiver gives the partner a code of its own.
    z.strSifra.clear();
    z.lngMesId = mesId;
    z.lngOpsId = opsId > 0 ? opsId : 0;
    return DodajNaServerZaPrenos(z);
}

int clsPravnaLica_BUS::mestoNaServeruZaPrenos(int lngMesId) {
    // The map is consulted whatever pamtiMesta_ says; the flag governs only whether new matches
    // are added.
    if (const auto i = mestaNaServeru_.constFind(lngMesId); i != mestaNaServeru_.constEnd())
        return *i;
    const int id = clsMesta().NadjiMesIdNaServeruZaPrenos(lngMesId);
    // Only positive ids are kept, so a place that failed or had no match is looked up again the
    // next time.
    if (pamtiMesta_ && id > 0) mestaNaServeru_.insert(lngMesId, id);
    return id;
}

int clsPravnaLica_BUS::opstinaNaServeruZaPrenos(int lngOpsId, bool* greska) {
    // A hit returns without touching *greska, so the caller must set it to false beforehand, as
    // NapraviPravnoLiceNaServeruZaPrenos does.
    if (const auto i = opstineNaServeru_.constFind(lngOpsId); i != opstineNaServeru_.constEnd())
        return *i;
    const int id = clsOpstine().NadjiOpsIdNaServeruZaPrenos(lngOpsId, greska);
    if (pamtiMesta_ && id > 0) opstineNaServeru_.insert(lngOpsId, id);
    return id;
}

int clsPravnaLica_BUS::NapraviPravnoLiceUAgenciji(int srv_lngPlId) {
    if (!VidiNaServeruZaPrenos(srv_lngPlId)) return -1;
    if (!ImaTekuciSlog(rsJedno)) return -1;
    // Kept in a local because rsJedno is shared by the members of this object and may be loaded
    // again before the last field is read.
    const RecordSet pl = rsJedno;
    const int mesId = clsMesta().NadjiMesIdUAgenciji(ceoPravnaLicaBUSPrenos(pl, "Mes_Id"));
    // 0 is a failed place look-up (-1: a place that cannot be matched, stored as none).
    if (mesId == 0) return -1;
    bool greska = false;
    const int opsId =
        clsOpstine().NadjiOpsIdUAgenciji(ceoPravnaLicaBUSPrenos(pl, "Ops_Id"), &greska);
    if (greska) return -1;
    // The partner gets a code from this database's own numbering, as the code in the row belongs
    // to another one. It is drawn after the place and municipality checks, so a refused partner
    // does not reach this step.
    const QString sifra = DajSledecuSifru(QStringLiteral("Pravna_Lica"), QStringLiteral("Pl_Sifra"),
                                          {}, 5, QString(), QString(), QStringLiteral("0"));
    PravnoLice z = bezUslova(pl);
    z.strSifra = sifra;
    z.blnPovezanoPL = false;
    z.lngMesId = mesId > 0 ? mesId : 0;
    z.lngOpsId = opsId > 0 ? opsId : 0;
    const int r = Dodaj(z);
    return r > 0 ? r : -1;
}

// ---- business units

int clsPravnaLica_BUS::NadjiPjIdNaServeru(int agn_lngPjId) {
    // Maps a unit of this database to the transfer database in two stages, first its partner and
    // then the unit by its ordinal number. For example, unit number 2 of a partner mapped to id 40
    // is searched as (40, 2) and created there if absent.
    if (agn_lngPjId <= 0) return 0;
    VidiPoslovnuJedinicu(agn_lngPjId, false);
    if (!ImaTekuciSlog(rsPJJedna)) return 0;
    const int redBr = ceoPravnaLicaBUSPrenos(rsPJJedna, "Pj_Red_Br");
    const int srvPl = NadjiPlIdNaServeruZaPrenos(ceoPravnaLicaBUSPrenos(rsPJJedna, "Pl_Id"));
    // The partner's outcome becomes the unit's: -1 stays a failure and 0 stays "nothing to map".
    if (srvPl < 1) return srvPl < 0 ? -1 : 0;
    const int srvPj = DajPjIdPoRednomBroju(srvPl, redBr, true);
    if (srvPj != 0) return srvPj;
    return NapraviPoslovnuJedinicuNaServeru(srvPl, agn_lngPjId);
}

int clsPravnaLica_BUS::NapraviPoslovnuJedinicuNaServeru(int srv_lngPlId, int agn_lngPjId) {
    // Loads the unit again by its id, so the member does not depend on what a caller left in
    // rsPJJedna.
    VidiPoslovnuJedinicu(agn_lngPjId, false);
    if (!ImaTekuciSlog(rsPJJedna)) return -1;
    const RecordSet pj = rsPJJedna;
    const int mesId = mestoNaServeruZaPrenos(ceoPravnaLicaBUSPrenos(pj, "Mes_Id"));
    // Here 0 is the failed look-up, while a negative id lets the unit be added without a place.
    if (mesId == 0) return -1;
    // The closing true sends the insert to the transfer database; dodajJedinicu passes false for
    // this one.
    const int r = DodajPoslovnuJedinicu(srv_lngPlId, mesId > 0 ? mesId : 0,
                                        ceoPravnaLicaBUSPrenos(pj, "Pj_Red_Br"), t(pj, "Pj_Naziv"),
                                        t(pj, "Pj_Adresa"), t(pj, "Pj_Telefon"),
                                        t(pj, "Pj_Kontakt_Osoba"), true);
    return r > 0 ? r : -1;
}

// Differs from NadjiPjIdKodProdavca in one point: a missing unit is created even when its place
// has no match.
int clsPravnaLica_BUS::NadjiPjIdUAgenciji(int srv_lngPjId) {
    return nadjiPjIdSaServera(srv_lngPjId, false);
}

int clsPravnaLica_BUS::NadjiPjIdKodProdavca(int srv_lngPjId) {
    return nadjiPjIdSaServera(srv_lngPjId, true);
}

int clsPravnaLica_BUS::nadjiPjIdSaServera(int srv_lngPjId, bool blnKodProdavca) {
    if (srv_lngPjId <= 0) return 0;
    VidiPoslovnuJedinicu(srv_lngPjId, true);
    if (!ImaTekuciSlog(rsPJJedna)) return 0;
    const int redBr = ceoPravnaLicaBUSPrenos(rsPJJedna, "Pj_Red_Br");
    // This may add the partner to this database as a side effect, and the partner stays even if
    // creating the unit then fails.
    const int plId = NadjiPlIdUAgenciji(ceoPravnaLicaBUSPrenos(rsPJJedna, "Pl_Id"));
    if (plId < 1) return plId < 0 ? -1 : 0;
    const int pjId = DajPjIdPoRednomBroju(plId, redBr, false);
    if (pjId != 0) return pjId;
    return blnKodProdavca ? NapraviPoslovnuJedinicuKodProdavca(plId, srv_lngPjId)
                          : NapraviPoslovnuJedinicuUAgenciji(plId, srv_lngPjId);
}

namespace {
// The unit of the transfer database (in rsPJJedna) added here for the mapped partner.
int dodajJedinicu(clsPravnaLica_BUS& b, int plId, int mesId) {
    // Refers to the member without loading it, so the caller must have the wanted unit in
    // rsPJJedna.
    const RecordSet& pj = b.rsPJJedna;
    const int r = b.DodajPoslovnuJedinicu(
        plId, mesId > 0 ? mesId : 0, ceoPravnaLicaBUSPrenos(pj, "Pj_Red_Br"), t(pj, "Pj_Naziv"),
        t(pj, "Pj_Adresa"), t(pj, "Pj_Telefon"), t(pj, "Pj_Kontakt_Osoba"), false);
    return r > 0 ? r : -1;
}
}  // namespace

int clsPravnaLica_BUS::NapraviPoslovnuJedinicuUAgenciji(int lngPlId, int srv_lngPjId) {
    VidiPoslovnuJedinicu(srv_lngPjId, true);
    if (!ImaTekuciSlog(rsPJJedna)) return -1;
    const int mesId = clsMesta().NadjiMesIdUAgenciji(ceoPravnaLicaBUSPrenos(rsPJJedna, "Mes_Id"));
    if (mesId == 0) return -1;
    return dodajJedinicu(*this, lngPlId, mesId);
}

int clsPravnaLica_BUS::NapraviPoslovnuJedinicuKodProdavca(int lngPlId, int srv_lngPjId) {
    VidiPoslovnuJedinicu(srv_lngPjId, true);
    if (!ImaTekuciSlog(rsPJJedna)) return -1;
    const int mesId = clsMesta().NadjiMesIdUAgenciji(ceoPravnaLicaBUSPrenos(rsPJJedna, "Mes_Id"));
    if (mesId == 0) return -1;
    // A place without a match ends here with 0 and no unit is added, where
    // NapraviPoslovnuJedinicuUAgenciji would store it without one. The id passed on below is
    // therefore positive.
    if (mesId < 1) return 0;
    return dodajJedinicu(*this, lngPlId, mesId);
}

}  // namespace zorel

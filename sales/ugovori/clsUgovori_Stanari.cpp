// clsUgovori: tenants, rent headers and rent items, and the seeding of a month's rent.
#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "sales/ugovori/clsUgovori.h"

namespace zorel {

using namespace parametri;

namespace {

const QString kIzvorUgovoriStanari = QStringLiteral("BUS.Ugovori");

// The parameters that adding and changing a tenant have in common, without the key. The three
// leading ints, like the two in the middle, can be swapped without a compile error, so keep the
// order of the signature.
DBAccess::Lista stanar(int ojId, int flId, int redBr, double povrsina, int bodova, int clanova,
                       double struja, bool aktivan, bool grejanje, double procenat) {
    return {ceo("@OjId", ojId),
            ceo("@FlId", flId),
            ceo("@RedBr", redBr),
            broj("@Povrsina", povrsina),
            ceo("@BrojBodova", bodova),
            ceo("@ClanovaDomacinstva", clanova),
            broj("@IznosStruje", struja),
            logicki("@Aktivan", aktivan),
            logicki("@ImaGrejanje", grejanje),
            broj("@ProcenatNaplate", procenat)};
}

// The standard items of a month: system name and the service article billed.
struct StandardnaStavka {
    // Stored with the rent item as its system name, apart from the article's own name.
    const char* sistemski;
    // Used both to find the article and to name a new one, so it must match Rob_NAZIV exactly.
    // After a change of spelling here, the next seeding would no longer find the existing article
    // and would create another.
    const char* roba;
};
constexpr StandardnaStavka kStandardne[] = {
    {"STANARINA", "Stanarina"},
    {"GREJANJE", "Grejanje"},
    {"VODA", "Voda"},
    {"IZNOSENJE SMECA", "Iznosenje smeca"},
    {"GRADJEVINSKO ZEMLJISTE", "Gradjevinski zemljiste"},
    {"ELEKTRICNA ENERGIJA", "Elektricna energija"},
};

}  // namespace

// The list goes into rsStanari and a single tenant into rsStanar, so opening one tenant leaves the
// loaded list in place. Headers and items below are paired the same way.
bool clsUgovori::IzlistajStanare() { return citaj(rsStanari, "s_Stanari_Lista", {}); }
bool clsUgovori::VidiStanara(int lngStId) {
    return citaj(rsStanar, "s_Stanari_Vidi", {ceo("@stId", lngStId)});
}
// Returns the result of the add procedure; the parameter list comes from the same helper as in
// IzmeniStanara, so a new tenant field has to be added in one place for both.
int clsUgovori::DodajStanara(int lngOjId, int lngFlId, int lngRedBr, double dblPovrsina,
                             int lngBrojBodova, int lngClanovaDomacinstva, double dblIznosStruje,
                             bool blnAktivan, bool blnImaGrejanje, double dblProcenatNaplate) {
    return dodaj(
        "s_Stanari_Dodaj",
        stanar(lngOjId, lngFlId, lngRedBr, dblPovrsina, lngBrojBodova, lngClanovaDomacinstva,
               dblIznosStruje, blnAktivan, blnImaGrejanje, dblProcenatNaplate),
        "DodajStanara");
}
bool clsUgovori::IzmeniStanara(int lngStId, int lngOjId, int lngFlId, int lngRedBr,
                               double dblPovrsina, int lngBrojBodova, int lngClanovaDomacinstva,
                               double dblIznosStruje, bool blnAktivan, bool blnImaGrejanje,
                               double dblProcenatNaplate) {
    // The shared list has no key, so it is put in front here before the call.
    DBAccess::Lista l =
        stanar(lngOjId, lngFlId, lngRedBr, dblPovrsina, lngBrojBodova, lngClanovaDomacinstva,
               dblIznosStruje, blnAktivan, blnImaGrejanje, dblProcenatNaplate);
    l.prepend(ceo("@SstId", lngStId));
    return dba_.RunSP(QStringLiteral("s_Stanari_Izmeni"), l);
}
bool clsUgovori::BrisiStanara(int lngStId) {
    return dba_.RunSP(QStringLiteral("s_Stanari_Brisi"), {ceo("@StId", lngStId)});
}

bool clsUgovori::IzlistajZaglavljaStanarina() {
    return citaj(rsZStanarine, "s_Zag_Stanarine_Lista", {});
}
bool clsUgovori::VidiZaglavljeStanarine(int lngZstId) {
    return citaj(rsZStanarina, "s_Zag_Stanarine_Vidi", {ceo("@ZstId", lngZstId)});
}
// NapuniInicijalnuStanarinu takes a result of zero or less as failure; a positive one is the key
// under which the month's items are then added.
int clsUgovori::DodajZaglavljeStanarine(int lngGodina, int lngMesec, double dblKoeficijent,
                                        const QString& strTekst) {
    return dodaj("s_Zag_Stanarine_Dodaj",
                 {ceo("@Godina", lngGodina), ceo("@Mesec", lngMesec),
                  broj("@Koeficijent", dblKoeficijent), tekst("@Tekst", 500, strTekst)},
                 "DodajZaglavljeStanarine");
}
// Sends the whole header, so the caller must pass the values it doesn't mean to change as well.
bool clsUgovori::IzmeniZaglavljeStanarine(int lngZstId, int lngGodina, int lngMesec,
                                          double dblKoeficijent, const QString& strTekst) {
    return dba_.RunSP(QStringLiteral("s_Zag_Stanarine_Izmeni"),
                      {ceo("@ZstId", lngZstId), ceo("@Godina", lngGodina), ceo("@Mesec", lngMesec),
                       broj("@Koeficijent", dblKoeficijent), tekst("@Tekst", 500, strTekst)});
}
bool clsUgovori::BrisiZaglavljeStanarine(int lngZstId) {
    return dba_.RunSP(QStringLiteral("s_Zag_Stanarine_Brisi"), {ceo("@ZstId", lngZstId)});
}

// Lists the items of one header, so lngZstId has to be the key of a header and not of an item.
bool clsUgovori::IzlistajStavkeStanarine(int lngZstId) {
    return citaj(rsSStanarine, "s_Stv_Stanarine_Lista", {ceo("@ZstId", lngZstId)});
}
bool clsUgovori::VidiStavkuStanarine(int lngSstId) {
    return citaj(rsSStanarina, "s_Stv_Stanarine_Vidi", {ceo("@SstId", lngSstId)});
}
// Ties an article to a month's header. The system name is limited to 50 characters and can't be
// changed later through IzmeniStavkuStanarine.
int clsUgovori::DodajStavkuStanarine(int lngZstId, int lngRobId, const QString& strSistemskiNaziv,
                                     double dblCena) {
    return dodaj("s_Stv_Stanarine_Dodaj",
                 {ceo("@ZstId", lngZstId), ceo("@RobId", lngRobId),
                  tekst("@SistemskiNaziv", 50, strSistemskiNaziv), broj("@Cena", dblCena)},
                 "DodajStavkuStanarine");
}
// Changes the price alone; another article means deleting the item and adding a new one.
bool clsUgovori::IzmeniStavkuStanarine(int lngSstId, double dblCena) {
    return dba_.RunSP(QStringLiteral("s_Stv_Stanarine_Izmeni"),
                      {ceo("@SstId", lngSstId), broj("@Cena", dblCena)});
}
bool clsUgovori::BrisiStavkuStanarine(int lngSstId) {
    return dba_.RunSP(QStringLiteral("s_Stv_Stanarine_Brisi"), {ceo("@SstId", lngSstId)});
}

// Creates the current month's header with one item for each entry of kStandardne, and creates the
// service articles that the firm doesn't have yet. Errors are reported inside and not passed on,
// so the caller doesn't learn of a failure.
void clsUgovori::NapuniInicijalnuStanarinu() {
    try {
        clsTipRobe tipovi;
        tipovi.Izlistaj();
        // Stays 0 when the types can't be listed or none has the mark USL. The value matters only
        // if an article has to be created below.
        int trId = 0;
        if (tipovi.rsLista.IsOpen()) {
            // The filter is set on a clone, so the list in tipovi keeps its full contents.
            RecordSet t = tipovi.rsLista.Clone();
            t.setFilter(QStringLiteral("Tr_Oznaka = 'USL'"));
            if (!t.Eof())
                trId = int(modStandardneFunkcije::DajBrojPolja(t.value(QStringLiteral("Tr_Id"))));
        }
        // Opened before the first write, so that header, new articles and items are confirmed
        // together. Every failure below throws and so leaves the block before Potvrdi.
        Transakcija tr;
        // Read once, so year and month come from the same day even if midnight passes during the
        // call.
        const QDate danas = Sat::danas();
        const int zstId = DodajZaglavljeStanarine(danas.year(), danas.month(), 0.5,
                                                  QStringLiteral("Tekst za ispis na fakturu"));
        if (zstId <= 0)
            throw Greska(kIzvorUgovoriStanari, QStringLiteral("DodajZaglavljeStanarine"));
        for (const StandardnaStavka& st : kStandardne) {
            const QString naziv = QLatin1String(st.roba);
            // MIN picks the lowest key when several articles share the name. With no match it
            // yields NULL, toInt turns that into 0, and the article is created below. The search
            // is limited to the session's firm and to service articles, so goods of the same name
            // don't count.
            int robId = Sql::skalar(modBaza::cnBaza(),
                                    QStringLiteral("SELECT MIN(r.Rob_Id) FROM Roba r "
                                                   "JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
                                                   "WHERE r.Kom_Id = :KomId AND "
                                                   "r.Rob_NAZIV = :Naziv AND t.Tr_Oznaka = 'USL'"),
                                    {{QStringLiteral("KomId"), sesija().lngKomId},
                                     {QStringLiteral("Naziv"), naziv}})
                            .toInt();
            if (robId <= 0) {
                clsRoba r;
                // The defaults have to be set first, as the assignments below replace some of
                // them. The exception carries the article's name, so the report shows which one
                // failed.
                if (!r.PostaviInicijalneVrednosti()) throw Greska(kIzvorUgovoriStanari, naziv);
                r.lngPorId = 4;
                r.lngTrId = trId;
                r.blnAktivna = true;
                r.lngJmId = 750;
                r.strNaziv = naziv;
                robId = r.Dodaj(false);
                if (robId <= 0) throw Greska(kIzvorUgovoriStanari, naziv);
            }
            // Items start at price 0; IzmeniStavkuStanarine sets the real price later.
            if (DodajStavkuStanarine(zstId, robId, QLatin1String(st.sistemski), 0) <= 0)
                throw Greska(kIzvorUgovoriStanari, QStringLiteral("DodajStavkuStanarine"));
        }
        // Reached only when every item was added; until this call nothing of the month is
        // confirmed.
        tr.Potvrdi();
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorUgovoriStanari,
                                QStringLiteral("NapuniInicijalnuStanarinu"));
    }
}

}  // namespace zorel

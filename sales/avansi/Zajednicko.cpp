/*
 * Checks advance headers, builds the conditions and select fragments of the advance lists, and
 * passes posting and activity entries on to the shared classes. The SQL fragments fit together by
 * alias: kSaKupcem supplies z, pl, fl, me and d, which DodajUslov, kIzvedeni and kFlNaziv refer
 * to. Renaming an alias in one of them breaks the queries that combine them.
 */
#include "sales/avansi/Zajednicko.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/DBAccess.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/dokumenti/FinansijskoKnjizenje.h"
#include "stock/dokumenti/clsDokument.h"

namespace zorel::avansi {

bool ProveriZaglavlje(const QString& naslov, int plId, int flId, const QDateTime& datum,
                      const QString& brDok) {
    const char* poruka = nullptr;
    // Either kind of buyer is enough, so the error comes only when both ids are missing. The chain
    // stops at the first gap, and the user sees one message at a time.
    if (plId <= 0 && flId <= 0)
        poruka = "Kupac je obavezan za unos!";
    else if (jeNulti(datum))
        poruka = "Datum je obavezan za unos!";
    else if (brDok.isEmpty())
        poruka = "Broj ra~una je obavezan za unos!";
    if (!poruka) return true;
    modOpsti::PrikaziGresku(naslov, QLatin1String(poruka));
    return false;
}

bool ProveriZatvoreno(const QString& naslov, int ziaId, double iznos) {
    // An advance not yet saved has no id, so no closing row can refer to it.
    if (ziaId <= 0) return true;
    const QVariant zatvoreno = Sql::skalar(
        modBaza::cnBaza(),
        s("SELECT COALESCE((SELECT SUM(Zira_Iznos) FROM Zir_Avansi WHERE Zia_Id = :R), 0) + "
          "COALESCE((SELECT SUM(Zima_Iznos) FROM Zim_Avansi WHERE Zia_Id = :M), 0)"),
        {{s("R"), ziaId}, {s("M"), ziaId}});
    const double z = modStandardneFunkcije::DajBrojPolja(zatvoreno);
    // With 500 closed, 499.996 still passes and 499.99 is refused. The first test lets through an
    // advance with nothing closed, whatever its new amount.
    if (z <= 0.005 || iznos + 0.005 >= z) return true;
    modOpsti::PrikaziPoruku(
        2, 2, naslov,
        s("Iznos avansa ne mo`e biti manji od zatvorenog iznosa (%1).").arg(z, 0, 'f', 2));
    return false;
}

// Each condition starts with AND, so the text passed in must already hold a WHERE with at least
// one condition. The bindings are appended along with the text, and their names must not be used
// elsewhere in the query.
void DodajUslov(QString& sql, Sql::Vezivanja& v, const UslovZia& u) {
    if (u.od) {
        sql += s(" AND z.Zia_Datum >= :Od");
        v.push_back({s("Od"), QDateTime(u.od->date(), QTime(0, 0))});
    }
    // The upper bound is midnight of the following day, exclusive: an end of 31.01. becomes
    // "before 01.02. 00:00", which keeps advances stamped at any hour of the 31st.
    if (u.doDatuma) {
        sql += s(" AND z.Zia_Datum < :Do");
        v.push_back({s("Do"), QDateTime(u.doDatuma->date().addDays(1), QTime(0, 0))});
    }
    if (u.plId) {
        sql += s(" AND z.Pl_Id = :Pl");
        v.push_back({s("Pl"), *u.plId});
    }
    if (u.flId) {
        sql += s(" AND z.Fl_Id = :Fl");
        v.push_back({s("Fl"), *u.flId});
    }
    // EXISTS instead of a join keeps an advance with several lines of the same article to one row
    // in the list.
    if (u.robId) {
        sql +=
            s(" AND EXISTS (SELECT 1 FROM Sia_Rac sr WHERE sr.Zia_Id = z.Zia_Id AND "
              "sr.Rob_Id = :Rob)");
        v.push_back({s("Rob"), *u.robId});
    }
}

RecordSet ListaUplata(int ziaId) { return ListaUplataPo("@ZiaId", ziaId); }

RecordSet ListaUplataPo(const char* parametar, int id) {
    using parametri::ceo;
    ListaParametara p;
    // All the listed ids are passed, with 0 for those not asked for. The name must match one in
    // this list exactly, or every id goes out as 0.
    for (const char* ime : {"@ZurId", "@PisId", "@ZirId", "@ZuprId", "@ZiprId", "@ZuaId", "@ZiaId",
                            "@ZimId", "@KreId", "@RataId", "@ZokId", "@ZatvId"})
        p.push_back(ceo(ime, qstrcmp(ime, parametar) == 0 ? id : 0));
    try {
        return DBAccess().RunSPReturnRS(s("s_Uplate_Lista_Po_Racunu"), p);
    } catch (const std::exception&) {
        return RecordSet();
    }
}

// The posted state is the caller's, not read again here, so it has to be current when this is
// called.
void KnjiziFin(bool proknjiziti, int ziaId, bool proknjizen, const QString& brDok,
               const QDateTime& datum) {
    const QString naslov = s("Izlazni avansni ra~un");
    if (proknjiziti && proknjizen)
        return void(modOpsti::PrikaziPoruku(2, 2, naslov, s("Dokument je ve} proknji`en")));
    if (!proknjiziti && !proknjizen)
        return void(modOpsti::PrikaziPoruku(2, 2, naslov, s("Dokument nije proknji`en")));
    clsDokument d;
    if (proknjiziti)
        d.Proknjizi_U_Finansijsko(s("AIR"), ziaId, brDok, s("Zia_Id"), s("Zia_Proknjizeno_Fin"),
                                  datum, 0, true, QString(), QDateTime(), QString());
    else
        d.Rasknjizi_Iz_Finansijskog(s("AIR"), ziaId, brDok, s("Zia_Id"), s("Zia_Proknjizeno_Fin"));
    // Reached after posting and unposting alike, with the decision the document object holds after
    // the call.
    FinansijskoKnjizenje::Odluci(d.OdlukaKnjizenja);
}

void Aktivnost(const char* tabela, int vrsta, int id) {
    if (id <= 0) return;
    clsKorisnik_BUS().DodajKorisnickuAktivnost(QLatin1String(tabela), vrsta, sesija().lngKorId, id,
                                               QString());
}

// Subqueries instead of joins keep one row per advance and stop payments, closings and lines from
// multiplying each other's sums. Inostrani has three outcomes: 1 for a country with Drz_Maticna 0,
// 0 for any other set value, Null when no country is found.
const char* const kIzvedeni =
    "COALESCE((SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zia_Id = z.Zia_Id), 0) "
    "AS Zia_Placeno, "
    "COALESCE((SELECT SUM(a.Zira_Iznos) FROM Zir_Avansi a WHERE a.Zia_Id = z.Zia_Id), 0) + "
    "COALESCE((SELECT SUM(m.Zima_Iznos) FROM Zim_Avansi m WHERE m.Zia_Id = z.Zia_Id), 0) "
    "AS Zatvoreno, "
    "(SELECT COUNT(*) FROM Ir_Avansni_Prihodi i WHERE i.Zia_Id = z.Zia_Id) AS Broj_Prihoda, "
    "(SELECT COUNT(*) FROM Sia_Rac si WHERE si.Zia_Id = z.Zia_Id) AS Broj_Stavki, "
    "CASE WHEN d.Drz_Maticna = 0 THEN 1 WHEN d.Drz_Maticna IS NOT NULL THEN 0 END AS Inostrani";

// Left joins keep an advance whichever kind of buyer it has. The place and country hang on pl
// alone, so a buyer who is only a natural person has no country here.
const char* const kSaKupcem =
    "Zia_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
    "LEFT JOIN Mesta me ON me.Mes_Id = pl.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id = me.Drz_Id";

// Null tells a missing person from one with empty names. If one name is missing, the blank between
// them remains.
const char* const kFlNaziv =
    "CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE COALESCE(fl.FL_PREZIME, '') || ' ' || "
    "COALESCE(fl.FL_IME, '') END AS Fl_Naziv";

// Both outputs are overwritten; each is derived on its own from its column of Zia_Rac.
void PredloziBroj(int& redBr, QString& brDok, int sirina) {
    redBr = modStandardneFunkcije::DajSledeciBroj(s("Zia_Rac"), s("Zia_Red_Br"));
    brDok =
        modStandardneFunkcije::DajSledecuSifru(s("Zia_Rac"), s("Zia_Br_Dok"), {}, sirina, QString(),
                                               modStandardneFunkcije::SufiksGodine());
}

}  // namespace zorel::avansi

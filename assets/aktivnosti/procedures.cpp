// The procedures of the asset activities: the writers (declared fields), the list, the view,
// the checks of the list and the dialog, posting's steps and the recapitulation.
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"

namespace zorel::assets {
namespace {

// Takes string literals only; SQL held in a const char*, such as kAktivnostiFirme, goes through
// QLatin1String instead.
#define S QStringLiteral

using namespace ParametriProcedure;

void regAktivnosti(const char* ime, Procedura f) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(f));
}

// The firm's activities "a" of the days :Od to :Do (the end by day), with their asset "o" and
// type "t".
const char* const kAktivnostiFirme =
    " FROM Aktivnosti_OS a JOIN Osnovna_Sredstva o ON o.Os_Id = a.Os_Id "
    "LEFT JOIN Tipovi_Aktivnosti_OS t ON t.Taos_Id = a.Taos_Id "
    "WHERE o.Kom_Id = :KomId AND a.Aos_Datum >= :Od AND a.Aos_Datum < :Posle ";

// Binds the placeholders of kAktivnostiFirme, so the names here and there must change together.
// The end is exclusive: :Do = 31 March gives :Posle = 1 April 00:00, so an activity at 15:40 on 31
// March still counts.
Sql::Vezivanja periodAktivnosti(const PozivProcedure& p) {
    return {ceo(p, "KomId"),
            {S("Od"), p.pDatum(S("Od")).date().startOfDay()},
            {S("Posle"), p.pDatum(S("Do")).date().addDays(1).startOfDay()}};
}

// The filters of the list: type, unit, the asset's account (0: any) and inventory numbers (the
// first alone: that asset; both: a range; empty: no bound).
QString filteriListe(const PozivProcedure& p, Sql::Vezivanja& v) {
    const QString od = p.pText(S("InvBrojOd")).trimmed() + QString(QLatin1String(""));
    const QString do_ = p.pText(S("InvBrojDo")).trimmed() + QString(QLatin1String(""));
    // A flag of 0 switches its condition off while the value stays bound, so the SQL text is the
    // same for every choice. With od "100" and do_ empty, Jedno and SaOd are 1 and SaDo is 0: the
    // equality decides. With "100" and "200", Jedno is 0 and both range bounds apply. An id of 0
    // or below means no filter.
    v << Sql::Vez{S("SaTip"), int(p.pInt(S("TaosId")) > 0)} << ceo(p, "TaosId")
      << Sql::Vez{S("SaOj"), int(p.pInt(S("OjId")) > 0)} << ceo(p, "OjId")
      << Sql::Vez{S("SaKonto"), int(p.pInt(S("KonId")) > 0)} << ceo(p, "KonId")
      << Sql::Vez{S("Jedno"), int(!od.isEmpty() && do_.isEmpty())}
      << Sql::Vez{S("SaOd"), int(!od.isEmpty())} << Sql::Vez{S("InvOd"), od}
      << Sql::Vez{S("SaDo"), int(!do_.isEmpty())} << Sql::Vez{S("InvDo"), do_};
    // Opens with AND, so it must follow a WHERE, and ends with a space so that ORDER BY can be
    // appended.
    return S(
        "AND (:SaTip = 0 OR a.Taos_Id = :TaosId) AND (:SaOj = 0 OR a.Oj_Id = :OjId) "
        "AND (:SaKonto = 0 OR o.Kon_Id = :KonId) "
        "AND (:Jedno = 0 OR o.Os_Inventarni_Broj = :InvOd) "
        "AND (:SaOd = 0 OR o.Os_Inventarni_Broj >= :InvOd) "
        "AND (:SaDo = 0 OR o.Os_Inventarni_Broj <= :InvDo) ");
}

}  // namespace

// Registers the procedures by name. The two writers are built from the same declared fields, so a
// field declared in kAktivnostOS reaches both; the rest is SQL written here. Readers answer with a
// row set (vratiSkup), the others with one value (postaviIzlaz).
void registrujProcedureAktivnosti() {
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(kAktivnostOS);
    dokument::registrujDodaj(S("s_Aktivnosti_OS_Dodaj"), kTabelaAktivnostiOS, polja);
    dokument::registrujIzmeni(S("s_Aktivnosti_OS_Izmeni"), kTabelaAktivnostiOS, polja);
    // A posted activity stays.
    regAktivnosti("s_Aktivnosti_OS_Brisi", [](PozivProcedure& p) {
        // The mark is tested inside the DELETE, so no separate read can go stale before it. A null
        // mark counts as unposted.
        p.postaviIzlaz(p.izvrsi(S("DELETE FROM Aktivnosti_OS WHERE Aos_Id = :AosId "
                                  "AND COALESCE(Aos_Proknjizeno, 0) = 0"),
                                {ceo(p, "AosId")}));
    });
    regAktivnosti("s_Aktivnosti_OS_Lista", [](PozivProcedure& p) {
        // The filters append their bindings to the period's, because both sets of placeholders end
        // up in one statement.
        Sql::Vezivanja v = periodAktivnosti(p);
        const QString filteri = filteriListe(p, v);
        // The unit's join is spliced in by replacing WHERE, which the shared text holds once; a
        // second WHERE there would be replaced too. Trenutna_Vrednost takes nulls as 0: 1000
        // bought and 250 written off give 750.
        p.vratiSkup(p.upit(
            S("SELECT a.Aos_Id, a.Os_Id, a.Oj_Id, t.Taos_Naziv, o.Os_Naziv, a.Aos_Red_Br, "
              "a.Aos_Datum, a.Aos_Kolicina, a.Aos_Vrednost, a.Aos_Inventarni_Broj, "
              "a.Aos_Inventarni_Broj_Do, oj.Oj_Sifra, a.Aos_Proknjizeno, a.Aos_Nabavna_Vrednost, "
              "a.Aos_Otpisana_Vrednost, COALESCE(a.Aos_Nabavna_Vrednost, 0) - "
              "COALESCE(a.Aos_Otpisana_Vrednost, 0) AS Trenutna_Vrednost, t.Taos_Poreski, "
              "t.Taos_Smanjuje_Kolicinu") +
                QString(QLatin1String(kAktivnostiFirme))
                    .replace(S("WHERE"),
                             S("LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = a.Oj_Id WHERE")) +
                filteri + S("ORDER BY a.Aos_Red_Br, a.Aos_Id"),
            v));
    });
    regAktivnosti("s_Aktivnosti_OS_Vidi", [](PozivProcedure& p) {
        // Outer joins keep the activity's row even when its type, asset, unit or invoice is
        // absent. Oj_Opis joins code and name, "01" and "Magacin" giving "01:Magacin", and is null
        // without a unit.
        p.vratiSkup(p.upit(
            S("SELECT a.*, t.Taos_Naziv, t.Taos_Amortizacija, t.Taos_Smanjuje_Kolicinu, "
              "o.Os_Naziv, oj.Oj_Sifra, oj.Oj_Naziv, CASE WHEN oj.Oj_Id IS NULL THEN NULL "
              "ELSE oj.Oj_Sifra || ':' || oj.Oj_Naziv END AS Oj_Opis, zu.Zur_Red_Br, "
              "zi.Zir_Br_Dok, o.Os_Kolicina, o.Os_Nabavna_Vrednost, o.Os_Trenutna_Vrednost "
              "FROM Aktivnosti_OS a LEFT JOIN Tipovi_Aktivnosti_OS t ON t.Taos_Id = a.Taos_Id "
              "LEFT JOIN Osnovna_Sredstva o ON o.Os_Id = a.Os_Id "
              "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = a.Oj_Id "
              "LEFT JOIN Zu_Rac zu ON zu.Zur_Id = a.Zur_Id "
              "LEFT JOIN Zi_Rac zi ON zi.Zir_Id = a.Zir_Id WHERE a.Aos_Id = :AosId"),
            {ceo(p, "AosId")}));
    });
    regAktivnosti("s_Aktivnosti_OS_Lista_Za_Proveru", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(S("SELECT Aos_Id, Taos_Id, Aos_Datum, Aos_Proknjizeno "
                             "FROM Aktivnosti_OS WHERE Os_Id = :OsId ORDER BY Aos_Id"),
                           {ceo(p, "OsId")}));
    });
    // 1 when the asset has no later posted activity: by date, then ordinal (then id); 0
    // otherwise or for an activity that is gone. A later one still unposted took none of this
    // one's values, and unposting walks back through the posted ones.
    regAktivnosti("s_Aktivnosti_OS_Moze_Izmena", [](PozivProcedure& p) {
        // Posted is tested as <> 0 because posting writes -1. Take this activity as id 10, ordinal
        // 3: a posted one of the same day with id 12 and ordinal 3 gives 0, one with ordinal 2
        // does not. A null ordinal counts as 0. :OsId must be the activity's own asset, since the
        // query does not compare the two.
        p.postaviIzlaz(p.skalar(
            S("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Aktivnosti_OS x "
              "WHERE x.Os_Id = :OsId AND x.Aos_Id <> a.Aos_Id AND x.Aos_Proknjizeno <> 0 AND "
              "(x.Aos_Datum > a.Aos_Datum OR "
              "(x.Aos_Datum = a.Aos_Datum AND (COALESCE(x.Aos_Red_Br, 0) > "
              "COALESCE(a.Aos_Red_Br, 0) OR (COALESCE(x.Aos_Red_Br, 0) = "
              "COALESCE(a.Aos_Red_Br, 0) AND x.Aos_Id > a.Aos_Id))))) THEN 1 ELSE 0 END "
              "FROM Aktivnosti_OS a WHERE a.Aos_Id = :AosId"),
            {ceo(p, "AosId"), ceo(p, "OsId")}));
        // With no row for :AosId the query has no value at all, and that becomes a plain "no".
        if (p.izlaz().isNull()) p.postaviIzlaz(0);
    });
    // 1 while the firm has no unposted activity.
    regAktivnosti("s_Aktivnosti_OS_Moze_Dodavanje", [](PozivProcedure& p) {
        // The firm is reached through the asset. A firm without activities gets 1.
        p.postaviIzlaz(p.skalar(
            S("SELECT CASE WHEN EXISTS (SELECT 1 FROM Aktivnosti_OS a JOIN Osnovna_Sredstva o "
              "ON o.Os_Id = a.Os_Id WHERE o.Kom_Id = :KomId AND "
              "COALESCE(a.Aos_Proknjizeno, 0) = 0) THEN 0 ELSE 1 END"),
            {ceo(p, "KomId")}));
    });
    regAktivnosti("s_Aktivnosti_OS_Sledeci_Red_Br", [](PozivProcedure& p) {
        // Numbers run through the whole firm, not per asset: a highest ordinal of 41 gives 42, and
        // no activity gives 1. Gaps below the highest are not filled again.
        p.postaviIzlaz(p.skalar(
            S("SELECT COALESCE(MAX(a.Aos_Red_Br), 0) + 1 FROM Aktivnosti_OS a "
              "WHERE a.Os_Id IN (SELECT o.Os_Id FROM Osnovna_Sredstva o WHERE o.Kom_Id = :KomId)"),
            {ceo(p, "KomId")}));
    });
    regAktivnosti("s_Aktivnosti_OS_Proknjizi", [](PozivProcedure& p) {
        // The mark and both values go in one UPDATE, so a posted row does not appear without its
        // values. The current mark is not tested: posting again replaces the values.
        p.postaviIzlaz(p.izvrsi(S("UPDATE Aktivnosti_OS SET Aos_Proknjizeno = -1, "
                                  "Aos_Nabavna_Vrednost = :Nab, Aos_Otpisana_Vrednost = :Otp "
                                  "WHERE Aos_Id = :AosId"),
                                {ceo(p, "AosId"),
                                 {S("Nab"), p.pDouble(S("NabavnaVrednost"))},
                                 {S("Otp"), p.pDouble(S("OtpisanaVrednost"))}}));
    });
    // The link stays: unposting reads it to delete the calculation.
    regAktivnosti("s_Aktivnosti_OS_Rasknjizi", [](PozivProcedure& p) {
        // With the mark back at 0 the activity can be deleted again, and it counts as unposted in
        // s_Aktivnosti_OS_Moze_Dodavanje.
        p.postaviIzlaz(p.izvrsi(S("UPDATE Aktivnosti_OS SET Aos_Proknjizeno = 0, "
                                  "Aos_Nabavna_Vrednost = 0, Aos_Otpisana_Vrednost = 0 "
                                  "WHERE Aos_Id = :AosId"),
                                {ceo(p, "AosId")}));
    });
    // The activity's one-asset calculation (0: none).
    regAktivnosti("s_Aktivnosti_OS_Povezi_Obracun", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(S("UPDATE Aktivnosti_OS SET Zoos_Id = :ZoosId WHERE Aos_Id = :AosId"),
                     {id(p, "ZoosId"), ceo(p, "AosId")}));
    });
    regAktivnosti("s_Aktivnosti_OS_Rekapitulacija", [](PozivProcedure& p) {
        // Grouping by id as well as name keeps two types of the same name apart; activities
        // without a type form a group with a null name. COALESCE makes a group of nulls total 0
        // instead of null.
        p.vratiSkup(p.upit(
            S("SELECT t.Taos_Naziv, COUNT(*) AS Broj, SUM(COALESCE(a.Aos_Vrednost, 0)) AS "
              "Aos_Vrednost, SUM(COALESCE(a.Aos_Nabavna_Vrednost, 0)) AS Aos_Nabavna_Vrednost, "
              "SUM(COALESCE(a.Aos_Otpisana_Vrednost, 0)) AS Aos_Otpisana_Vrednost") +
                QLatin1String(kAktivnostiFirme) +
                S("GROUP BY a.Taos_Id, t.Taos_Naziv ORDER BY t.Taos_Naziv, a.Taos_Id"),
            periodAktivnosti(p)));
    });
}

#undef S

}  // namespace zorel::assets

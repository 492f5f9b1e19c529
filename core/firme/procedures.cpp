// The procedures of the firms: s_Komitenti_*.
#include "core/firme/Komitent.h"
#include "core/firme/Registracija.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"

namespace zorel::core::firme {
namespace {

// The LEFT JOINs keep the firm's row even when it has no legal person or business unit; their
// columns are then Null. Place and municipality hang on the legal person, so they are Null too
// without one. Pl_Id is taken from Komitenti, not from the joined table, and so shows the stored
// link even if nothing matches it.
const QString kVidi = QStringLiteral(
    "SELECT k.Kom_Id, k.Pl_Id, k.Pj_Id, k.Kom_Sifra, k.Kom_NAZIV, k.Kom_Napomena, "
    "k.Kom_Maticna_Firma, "
    "k.Kom_Logo, k.Kom_Aktivan, k.Kom_Datum_Pocetka, k.Kom_Default, k.Kom_Path_Za_Slike, "
    "p.Pl_Naziv, p.Pl_PIB, p.Pl_PDV, p.Pl_Maticni_Broj, p.Pl_Registarski_Broj, p.Pl_Reg_Br_Zdr_Os, "
    "p.Pl_Adresa, p.Pl_Kontakt_Osoba, p.Vpr_Id, m.MES_NAZIV, o.Ops_NAZIV, j.Pj_Naziv, j.Pj_Red_Br "
    "FROM Komitenti k "
    "LEFT JOIN Pravna_Lica p ON p.Pl_Id = k.Pl_Id "
    "LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
    "LEFT JOIN Opstine o ON o.Ops_Id = p.Ops_Id "
    "LEFT JOIN Poslovne_Jedinice j ON j.Pj_Id = k.Pj_Id "
    "WHERE k.Kom_Id = :KomId");

// The firm's values bound by parameter name: truth values as they are, the rest Null when empty
// or 0.
Sql::Vezivanja vrednosti(const PozivProcedure& p) {
    Sql::Vezivanja v;
    for (const KolonaKomitenta& k : kKomitent) {
        const QString ime = QLatin1String(k.parametar);
        // A firm with PjId 0 and an empty Napomena stores Null in both columns, so the join to
        // Poslovne_Jedinice finds no unit. Aktivan = false has to stay false, since Null would
        // mean unknown rather than inactive.
        v.push_back(
            {ime, k.vrsta == zapis::Vrsta::Logicki ? QVariant(p.p(ime).toBool()) : p.pNull(ime)});
    }
    return v;
}

// The firm's columns as "Kom_Sifra, ...", ":Sifra, ..." or "Kom_Sifra = :Sifra, ...".
enum class Spisak { Kolone, Mesta, Dodele };
// One loop over kKomitent makes all three forms, so the column list and the placeholder list of
// the INSERT always agree in order and number. Dodele starts with "Pl_Id = :PlId, Pj_Id = :PjId".
// The names come from the constant table and the values are bound separately.
QString spisak(Spisak s) {
    QStringList l;
    for (const KolonaKomitenta& k : kKomitent) {
        const QString kolona = QLatin1String(k.kolona);
        const QString mesto = QLatin1Char(':') + QLatin1String(k.parametar);
        l << (s == Spisak::Kolone  ? kolona
              : s == Spisak::Mesta ? mesto
                                   : QString(kolona + QStringLiteral(" = ") + mesto));
    }
    return l.join(QStringLiteral(", "));
}

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(QStringLiteral("s_Komitenti_Lista"), [](PozivProcedure& p) {
        // Firms without a legal person or business unit stay in the list because of the LEFT
        // JOINs; the order is that of the firm's code.
        p.vratiSkup(p.upit(QStringLiteral(
            "SELECT k.Kom_Id, k.Pl_Id, k.Kom_Sifra, k.Kom_NAZIV, p.Pl_Naziv, j.Pj_Naziv, "
            "j.Pj_Red_Br, "
            "k.Kom_Maticna_Firma, k.Kom_Aktivan FROM Komitenti k "
            "LEFT JOIN Pravna_Lica p ON p.Pl_Id = k.Pl_Id "
            "LEFT JOIN Poslovne_Jedinice j ON j.Pj_Id = k.Pj_Id ORDER BY k.Kom_Sifra")));
    });
    // The firms linked to the user.
    KatalogProcedura::registruj(QStringLiteral("s_Komitenti_Izbor"), [](PozivProcedure& p) {
        // The IN subquery gives each firm once even if the link table held the same pair twice,
        // where a join would repeat the row.
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT k.Kom_Id, k.Kom_Sifra, k.Kom_NAZIV, k.Kom_Default FROM Komitenti k "
                       "WHERE k.Kom_Id IN (SELECT kk.Kom_Id FROM Komitenti_Korisnici kk "
                       "WHERE kk.Kor_Id = :KorId) ORDER BY k.Kom_Id"),
                   {{QStringLiteral("KorId"), p.p(QStringLiteral("@KorId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Komitenti_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kVidi, {{QStringLiteral("KomId"), p.p(QStringLiteral("@KomId"))}}));
    });
    // A new firm is active; the user who adds it may work in it.
    KatalogProcedura::registruj(QStringLiteral("s_Komitenti_Dodaj"), [](PozivProcedure& p) {
        // RETURNING delivers the new id from the INSERT itself, so no second query has to find it.
        // Kom_Default is not in kKomitent and is therefore written separately, as 0.
        const QVariant id =
            p.skalar(QStringLiteral("INSERT INTO Komitenti (") + spisak(Spisak::Kolone) +
                         QStringLiteral(", Kom_Default) VALUES (") + spisak(Spisak::Mesta) +
                         QStringLiteral(", 0) RETURNING Kom_Id"),
                     vrednosti(p));
        // Without a signed-in user no link is written, and s_Komitenti_Izbor does not offer the
        // firm to anyone until a link exists.
        if (sesija().lngKorId > 0)
            p.izvrsi(
                QStringLiteral("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (:k, :u)"),
                {{QStringLiteral("k"), id}, {QStringLiteral("u"), sesija().lngKorId}});
        // This output is the new Kom_Id that clsKomitent::Dodaj returns.
        p.postaviIzlaz(id);
    });
    KatalogProcedura::registruj(QStringLiteral("s_Komitenti_Izmeni"), [](PozivProcedure& p) {
        // Every column of kKomitent is written, changed or not, so the caller has to pass a
        // complete record: a field left empty overwrites the stored value with Null.
        Sql::Vezivanja v = vrednosti(p);
        v.push_back({QStringLiteral("KomId"), p.p(QStringLiteral("@KomId"))});
        p.izvrsi(QStringLiteral("UPDATE Komitenti SET ") + spisak(Spisak::Dodele) +
                     QStringLiteral(" WHERE Kom_Id = :KomId"),
                 v);
    });
    // The firm chosen from a sign-in goes into its log row.
    KatalogProcedura::registruj(QStringLiteral("s_Komitenti_Odabir"), [](PozivProcedure& p) {
        // NULLIF turns the id 0 into Null, so the log row then names no firm instead of one that
        // does not exist.
        p.izvrsi(QStringLiteral("UPDATE Korisnici_Log SET Log_Odabran_Kom_Id = NULLIF(:KomId, 0) "
                                "WHERE Log_Id = :LogId"),
                 {{QStringLiteral("KomId"), p.p(QStringLiteral("@KomId"))},
                  {QStringLiteral("LogId"), p.p(QStringLiteral("@LogId"))}});
    });
    // Firm 1 keeps the database and is never deleted.
    KatalogProcedura::registruj(QStringLiteral("s_Komitenti_Brisi"), [](PozivProcedure& p) {
        const int id = p.pInt(QStringLiteral("@KomId"));
        // Thrown before either DELETE, so firm 1 keeps its user links as well. clsKomitent::Brisi
        // catches the exception, and its caller sees only false.
        if (id == 1)
            throw Greska(QStringLiteral("s_Komitenti_Brisi"),
                         QStringLiteral("Firma 1 se ne brise."));
        const Sql::Vezivanja v = {{QStringLiteral("k"), id}};
        // The links go first, so that none of them points to a firm already deleted.
        p.izvrsi(QStringLiteral("DELETE FROM Komitenti_Korisnici WHERE Kom_Id = :k"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Komitenti WHERE Kom_Id = :k"), v);
    });
}

}  // namespace zorel::core::firme

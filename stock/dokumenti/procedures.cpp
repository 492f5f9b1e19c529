// The procedures of document types, their firm settings, booking elements and the
// type-level line lists (through the lines registry).
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/dokumenti/StavkeDokumenta.h"

#include <cmath>

namespace zorel::stock::dokumenti {
namespace {

const QString kIzvor = QStringLiteral("Baza");

Sql::Vez ceo(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
Sql::Vez tekst(const PozivProcedure& p, const char* ime, int sirina) {
    return {QLatin1String(ime), p.pText(QLatin1Char('@') + QLatin1String(ime)).left(sirina)};
}
Sql::Vez logicki(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(QLatin1Char('@') + QLatin1String(ime)).toBool() ? -1 : 0};
}

void reg(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// A type with the active firm's settings; a firm without a settings row transfers everything
// and numbers over all stock locations.
const QString kTip = QStringLiteral(
    "SELECT d.Dok_Id, d.Dok_Sifra, d.Dok_Naziv, d.Dok_Oznaka, d.Dok_ISO_Oznaka, d.Dok_Sys, "
    "CASE WHEN COALESCE(kd.Kd_Iskljuciti_Prenos, 0) = 0 THEN -1 ELSE 0 END AS Prenos, "
    "CASE WHEN COALESCE(kd.Kd_Iskljuciti_Prenos_Stavki, 0) = 0 THEN -1 ELSE 0 END AS "
    "Prenos_Stavke, "
    "CASE WHEN COALESCE(kd.Kd_Br_Dok_Po_Lageru, 0) = 0 THEN 0 ELSE -1 END AS Kd_Br_Dok_Po_Lageru");
const QString kIzTipa = QStringLiteral(
    " FROM Dokument d LEFT JOIN Komitenti_Dokumenti kd ON kd.Dok_Id = d.Dok_Id AND kd.Kom_Id = "
    ":KomId");

RecordSet prazneStavke() {
    return RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Kol_Ul"), AdoTip::adDouble, 8},
                               {QStringLiteral("Kol_Izl"), AdoTip::adDouble, 8},
                               {QStringLiteral("Pros_Cena"), AdoTip::adDouble, 8},
                               {QStringLiteral("Prod_Cena"), AdoTip::adDouble, 8}});
}

RecordSet stavke(const PozivProcedure& p) {
    const StavkeDokumenta::Izvor* izvor =
        StavkeDokumenta::nadji(p.pText(QStringLiteral("@DokOznaka")));
    if (!izvor || !izvor->stavke) return prazneStavke();
    return izvor->stavke(p.db(), p.pInt(QStringLiteral("@KomId")), p.pInt(QStringLiteral("@Id")));
}

}  // namespace

void registrujProcedure() {
    reg("s_Dokument_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kTip + kIzTipa + QStringLiteral(" ORDER BY d.Dok_Sifra, d.Dok_Id"),
                           {ceo(p, "KomId")}));
    });
    reg("s_Dokument_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kTip + QStringLiteral(", d.Dok_Opis, d.Dok_Tabela") + kIzTipa +
                               QStringLiteral(" WHERE d.Dok_Id = :DokId"),
                           {ceo(p, "KomId"), ceo(p, "DokId")}));
    });
    // The code's first type as s_Dokument_Vidi gives it, in one read.
    reg("s_Dokument_Vidi_Po_Oznaci", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kTip + QStringLiteral(", d.Dok_Opis, d.Dok_Tabela") + kIzTipa +
                               QStringLiteral(" WHERE d.Dok_Id = (SELECT MIN(Dok_Id) FROM Dokument "
                                              "WHERE Dok_Oznaka = :Oznaka)"),
                           {ceo(p, "KomId"), tekst(p, "Oznaka", 5)}));
    });
    reg("s_Dokument_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Opis, Dok_Oznaka, "
                           "Dok_ISO_Oznaka, Dok_Sys) VALUES (:Sifra, :Naziv, :Opis, :Oznaka, "
                           ":ISOOznaka, 0) RETURNING Dok_Id"),
            {tekst(p, "Sifra", 2), tekst(p, "Naziv", 50), tekst(p, "Opis", 255),
             tekst(p, "Oznaka", 5), tekst(p, "ISOOznaka", 50)}));
    });
    reg("s_Dokument_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(
            QStringLiteral(
                "UPDATE Dokument SET Dok_Sifra = :Sifra, Dok_Naziv = :Naziv, Dok_Opis = :Opis, "
                "Dok_Oznaka = :Oznaka, Dok_ISO_Oznaka = :ISOOznaka WHERE Dok_Id = :DokId"),
            {tekst(p, "Sifra", 2), tekst(p, "Naziv", 50), tekst(p, "Opis", 255),
             tekst(p, "Oznaka", 5), tekst(p, "ISOOznaka", 50), ceo(p, "DokId")});
    });
    // A system type, or one the stock journal names, stays; with a type go its settings and
    // booking elements.
    reg("s_Dokument_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceo(p, "DokId")};
        if (p.skalar(QStringLiteral(
                         "SELECT COUNT(*) FROM Dokument WHERE Dok_Id = :DokId AND Dok_Sys <> 0"),
                     v)
                .toLongLong() > 0)
            throw Greska(kIzvor, QStringLiteral("Sistemski dokument se ne moze brisati."));
        if (!Sql::kolone(p.db(), QStringLiteral("Dnevnik")).isEmpty() &&
            p.skalar(QStringLiteral("SELECT COUNT(*) FROM Dnevnik WHERE Dok_Id = :DokId"), v)
                    .toLongLong() > 0)
            throw Greska(kIzvor, QStringLiteral("Dokument postoji u dnevniku knjizenja."));
        p.izvrsi(QStringLiteral("DELETE FROM Komitenti_Dokumenti WHERE Dok_Id = :DokId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Knjizni_Elementi WHERE Dok_Id = :DokId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Dokument WHERE Dok_Id = :DokId"), v);
    });
    reg("s_Dokument_Nadji", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(QStringLiteral("SELECT MIN(Dok_Id) FROM Dokument WHERE Dok_Oznaka = :Oznaka"),
                     {tekst(p, "Oznaka", 5)}));
    });
    reg("s_Dokument_Nadji_ISO_Oznaku", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("SELECT Dok_ISO_Oznaka FROM Dokument WHERE Dok_Oznaka = :Oznaka "
                           "ORDER BY Dok_Id"),
            {tekst(p, "Oznaka", 5)}));
    });
    reg("s_Komitenti_Dokumenti_Podesi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceo(p, "DokId"), ceo(p, "KomId"), logicki(p, "IskljucitiPrenos"),
                               logicki(p, "IskljucitiPrenosStavki"), logicki(p, "BrDokPoLageru")};
        const int n =
            p.izvrsi(QStringLiteral(
                         "UPDATE Komitenti_Dokumenti SET Kd_Iskljuciti_Prenos = :IskljucitiPrenos, "
                         "Kd_Iskljuciti_Prenos_Stavki = :IskljucitiPrenosStavki, "
                         "Kd_Br_Dok_Po_Lageru = :BrDokPoLageru "
                         "WHERE Dok_Id = :DokId AND Kom_Id = :KomId"),
                     v);
        if (n == 0)
            p.izvrsi(
                QStringLiteral(
                    "INSERT INTO Komitenti_Dokumenti (Dok_Id, Kom_Id, Kd_Iskljuciti_Prenos, "
                    "Kd_Iskljuciti_Prenos_Stavki, Kd_Br_Dok_Po_Lageru) VALUES (:DokId, :KomId, "
                    ":IskljucitiPrenos, :IskljucitiPrenosStavki, :BrDokPoLageru)"),
                v);
    });
    reg("s_Dokument_Knjizni_Elementi_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT Ke_Id, Ke_Naziv, Ke_Opis FROM Knjizni_Elementi "
                                          "WHERE Dok_Id = :DokId ORDER BY Ke_Id"),
                           {ceo(p, "DokId")}));
    });
    reg("s_Dok_Stavke_Lista", [](PozivProcedure& p) { p.vratiSkup(stavke(p)); });
    // Hundreds: a line with quantity 0; tens: purchase price 0; units: selling price 0.
    reg("s_Proveri_Stavke_Dokumenta", [](PozivProcedure& p) {
        RecordSet rs = stavke(p);
        bool kolicina = false, nabavna = false, prodajna = false;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const double ul = rs.value(QStringLiteral("Kol_Ul")).toDouble();
            const double izl = rs.value(QStringLiteral("Kol_Izl")).toDouble();
            kolicina = kolicina || (ul == 0 && izl == 0);
            nabavna = nabavna || rs.value(QStringLiteral("Pros_Cena")).toDouble() == 0;
            prodajna = prodajna || rs.value(QStringLiteral("Prod_Cena")).toDouble() == 0;
        }
        p.postaviIzlaz((kolicina ? 100 : 0) + (nabavna ? 10 : 0) + (prodajna ? 1 : 0));
    });
    reg("s_Dokument_Lista_Po_Stopama", [](PozivProcedure& p) {
        const StavkeDokumenta::Izvor* izvor =
            StavkeDokumenta::nadji(p.pText(QStringLiteral("@Dok")));
        if (izvor && izvor->poStopama) {
            p.vratiSkup(izvor->poStopama(
                p.db(), p.pInt(QStringLiteral("@KomId")), p.pInt(QStringLiteral("@ZlgId")),
                p.pDatum(QStringLiteral("@Od")), p.pDatum(QStringLiteral("@Do"))));
            return;
        }
        RecordSet rs =
            RecordSet::napravi({{QStringLiteral("Datum"), AdoTip::adDate, 8},
                                {QStringLiteral("Osnov"), AdoTip::adVarWChar, 100},
                                {QStringLiteral("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                {QStringLiteral("RuC"), AdoTip::adDouble, 8},
                                {QStringLiteral("Prodajna_Vrednost_Bez_PDV"), AdoTip::adDouble, 8},
                                {QStringLiteral("Poreska_Stopa"), AdoTip::adDouble, 8},
                                {QStringLiteral("Iznos_Poreza"), AdoTip::adDouble, 8},
                                {QStringLiteral("Prodajna_Vrednost"), AdoTip::adDouble, 8}});
        p.vratiSkup(rs);
    });
}

}  // namespace zorel::stock::dokumenti

namespace zorel::StavkeDokumenta {
namespace {
Upisnik<QString, Izvor>& izvori() {
    static Upisnik<QString, Izvor> r(QStringLiteral("StavkeDokumenta"));
    return r;
}
}  // namespace

void registruj(const QString& kod, Izvor izvor) { izvori().registruj(kod, std::move(izvor)); }
void odjavi(const QString& kod) { izvori().odjavi(kod); }
const Izvor* nadji(const QString& kod) { return izvori().nadji(kod); }

}  // namespace zorel::StavkeDokumenta

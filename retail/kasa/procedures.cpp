// The procedures of the register's cash movements and its device's article codes.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sesija.h"
#include "data/Tekst.h"

#include <QDateTime>

namespace zorel::retail::kasa {
namespace {

void registrujKasu(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

}  // namespace

void registrujProcedure() {
    // Every register, by name.
    registrujKasu("s_Kase_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Kas_Id, Kas_NAZIV FROM Kase ORDER BY Kas_NAZIV, Kas_Id")));
    });
    // The row of this register; a withdrawal comes as a negative amount paid in.
    registrujKasu("s_Kasa_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Kasa (Kom_Id, Kas_Id, Ksa_Datum, Ksa_Uplata, Ksa_Isplata) "
                       "VALUES (:KomId, :KasId, :Datum, :Uplata, :Isplata) RETURNING Ksa_Id"),
                     {{s("KomId"), p.pInt("KomId")},
                      {s("KasId"), sesija().lngKasId},
                      {s("Datum"), QDateTime(p.pDatum("Datum").date(), QTime(0, 0))},
                      {s("Uplata"), p.pDouble("Uplata")},
                      {s("Isplata"), p.pDouble("Isplata")}})
                .toInt());
    });
    // Paid in less paid out of the active firm's rows at this register up to the end of the day.
    registrujKasu("s_Kasa_Stanje", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(s("SELECT COALESCE(SUM(Ksa_Uplata - Ksa_Isplata), 0) FROM Kasa WHERE Kom_Id "
                       "= :KomId AND Kas_Id = :KasId AND Ksa_Datum < :Do"),
                     {{s("KomId"), sesija().lngKomId},
                      {s("KasId"), sesija().lngKasId},
                      {s("Do"), QDateTime(p.pDatum("Datum").date().addDays(1), QTime(0, 0))}})
                .toDouble());
    });
    // The active firm's invoice of that ordinal dated in the year; 0 when there is none.
    registrujKasu("s_Zim_Rac_Po_Rednom_Broju", [](PozivProcedure& p) {
        const int godina = p.pInt("Godina");
        const RecordSet rs =
            p.upit(s("SELECT Zim_Id FROM Zim_Rac WHERE Kom_Id = :KomId AND Zim_Red_Br = :RedBr "
                     "AND Zim_Datum >= :Od AND Zim_Datum < :Do ORDER BY Zim_Id"),
                   {{s("KomId"), sesija().lngKomId},
                    {s("RedBr"), p.pInt("RedBr")},
                    {s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                    {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}});
        p.postaviIzlaz(rs.Eof() ? 0 : rs.value(0).toInt());
    });
    // The article's code at the register; one without a code gets the register's next free
    // number, stored.
    registrujKasu("s_Sifre_Na_Kasi_Nadji", [](PozivProcedure& p) {
        const Sql::Vezivanja v{{s("KasId"), p.pInt("KasId")},
                               {s("RobSifra"), p.pText("RobSifra").trimmed()}};
        const RecordSet rs = p.upit(s("SELECT Snk_Sifra FROM Sifre_Na_Kasi WHERE Kas_Id = :KasId "
                                      "AND Rob_Sifra = :RobSifra"),
                                    v);
        if (!rs.Eof()) {
            p.postaviIzlaz(rs.value(0).toString().trimmed());
            return;
        }
        int najveca = 0;
        for (RecordSet sve =
                 p.upit(s("SELECT Snk_Sifra FROM Sifre_Na_Kasi WHERE Kas_Id = :KasId"), {v[0]});
             !sve.Eof(); sve.MoveNext())
            najveca = std::max(najveca, sve.value(0).toString().trimmed().toInt());
        const QString nova = QString::number(najveca + 1);
        Sql::Vezivanja u = v;
        u.push_back({s("Sifra"), nova});
        p.izvrsi(s("INSERT INTO Sifre_Na_Kasi (Kas_Id, Rob_Sifra, Snk_Sifra) VALUES (:KasId, "
                   ":RobSifra, :Sifra)"),
                 u);
        p.postaviIzlaz(nova);
    });
}

}  // namespace zorel::retail::kasa

// The procedures of the computers table (s_Racunari_*).
#include "core/Tajne.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::core::racunari {
namespace {

const QString kIzbor = QStringLiteral(
    "SELECT r.Rac_Id, r.Rac_NAZIV, r.Rac_Server, r.Rac_ConnectionString, r.Rac_IP, r.Pl_Id,"
    " p.Pl_Naziv, r.Pj_Id, j.Pj_Naziv, j.Pj_Red_Br"
    " FROM Racunari r"
    " LEFT JOIN Pravna_Lica p ON p.Pl_Id = r.Pl_Id"
    " LEFT JOIN Poslovne_Jedinice j ON j.Pj_Id = r.Pj_Id");

// A text parameter cut to its column's width, as a parameter of that width would be.
QVariant tekstRacunariProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    const QVariant v = p.p(s(ime));
    return v.isNull() ? v : QVariant(v.toString().left(sirina));
}

// The connection string as the table keeps it: its password in the configuration folder, a
// reference in its place; cut to the column's width.
QVariant sklonjena(const QVariant& v) {
    return v.isNull() ? v : QVariant(Tajne::SkloniLozinku(v.toString()).left(500));
}

// Rows of an older database that still hold a password move it out when they are read. A
// password that cannot be moved (no configuration folder, a read-only database) stays as it
// was: the list still reads.
void skloniPostojece(PozivProcedure& p) {
    try {
        for (RecordSet rs = p.upit(s("SELECT Rac_Id, Rac_ConnectionString FROM Racunari WHERE "
                                     "Rac_ConnectionString IS NOT NULL"));
             !rs.Eof(); rs.MoveNext()) {
            const QVariant staro = rs.value(1);
            const QVariant novo = sklonjena(staro);
            if (novo != staro)
                p.izvrsi(s("UPDATE Racunari SET Rac_ConnectionString = :Kon WHERE Rac_Id = :Id"),
                         {{s("Kon"), novo}, {s("Id"), rs.value(0)}});
        }
    } catch (const std::exception&) {
    }
}

// The six values of s_Racunari_Dodaj and s_Racunari_Izmeni. The legal person is checked here,
// so a missing one never reaches the database, whose error text could quote the row (and with
// it the connection string).
Sql::Vezivanja vrednostiRacunariProcedures(const PozivProcedure& p) {
    const int plId = p.pInt(s("@PlId"));
    if (plId <= 0) throw Greska(s("Racunari"), s("Pravno lice niste uneli !"));
    return {{s("Pl"), plId},
            {s("Pj"), p.pNull(s("@PjId"))},
            {s("Naz"), tekstRacunariProcedures(p, "@Naziv", 50)},
            {s("Srv"), p.p(s("@Server")).toBool()},
            {s("Kon"), sklonjena(p.p(s("@ConnectionString")))},
            {s("IP"), tekstRacunariProcedures(p, "@IP", 30)}};
}

}  // namespace

void registrujProcedure() {
    KatalogProcedura::registruj(s("s_Racunari_Lista"), [](PozivProcedure& p) {
        skloniPostojece(p);
        p.vratiSkup(p.upit(kIzbor + s(" ORDER BY r.Rac_Id")));
    });
    KatalogProcedura::registruj(s("s_Racunari_Vidi"), [](PozivProcedure& p) {
        skloniPostojece(p);
        p.vratiSkup(p.upit(kIzbor + s(" WHERE r.Rac_Id = :Id"), {{s("Id"), p.pInt(s("@RacId"))}}));
    });
    KatalogProcedura::registruj(s("s_Racunari_Dodaj"), [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO Racunari (Pl_Id, Pj_Id, Rac_NAZIV, Rac_Server,"
                                  " Rac_ConnectionString, Rac_IP)"
                                  " VALUES (:Pl, :Pj, :Naz, :Srv, :Kon, :IP) RETURNING Rac_Id"),
                                vrednostiRacunariProcedures(p)));
    });
    KatalogProcedura::registruj(s("s_Racunari_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiRacunariProcedures(p);
        v.push_back({s("Id"), p.pInt(s("@RacId"))});
        const int n = p.izvrsi(
            s("UPDATE Racunari SET Pl_Id = :Pl, Pj_Id = :Pj, Rac_NAZIV = :Naz, Rac_Server = :Srv,"
              " Rac_ConnectionString = :Kon, Rac_IP = :IP WHERE Rac_Id = :Id"),
            v);
        // A computer removed meanwhile is not saved silently.
        if (n == 0) throw Greska(s("Racunari"), s("Racunar ne postoji."));
    });
    KatalogProcedura::registruj(s("s_Racunari_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Racunari WHERE Rac_Id = :Id"), {{s("Id"), p.pInt(s("@RacId"))}});
    });
}

}  // namespace zorel::core::racunari

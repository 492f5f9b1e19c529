// The procedures of the customer returns: header and line add, change, delete, view and list,
// and the return's value split for its book letter.
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"

namespace zorel::sales::povratnice {

using namespace ParametriProcedure;

namespace {

void regPov(const char* ime, Procedura p) { KatalogProcedura::registruj(s(ime), std::move(p)); }

const char* const kImeFlPov =
    "CASE WHEN %1.Fl_Id IS NULL THEN NULL ELSE COALESCE(%1.FL_PREZIME, '') || ' ' || "
    "COALESCE(%1.FL_IME, '') END";

// The header with its names and the purchase and selling values of its lines, over z.
QString zaglavljaPov(const char* uslov) {
    return s("SELECT z.Zip_Id, z.Kom_Id, z.Pl_Id, pl.Pl_Naziv, pl.Pl_Stara_Sifra, z.Pj_Id_Kupca, "
             "pj.Pj_Naziv, z.Fl_Id, ") +
           QLatin1String(kImeFlPov).arg(s("fl")) + s(" AS Fl_Naziv, z.Fl_Id_Prodavac, ") +
           QLatin1String(kImeFlPov).arg(s("pr")) +
           s(" AS Prodavac, z.Zlg_Id, l.Zlg_Naziv, l.Zlg_Prod_Cen, z.Mag_Id, mg.Mag_Naziv AS "
             "Mag_NAZIV, z.Zir_Id, r.Zir_Br_Dok, z.Zip_Red_Br, z.Zip_Br_Dok, z.Zip_Datum, "
             "z.Zip_Napomena, COALESCE((SELECT SUM(COALESCE(x.Sip_Kolicina, 0) * "
             "COALESCE(x.Sip_Cena, 0)) FROM Si_Pov x WHERE x.Zip_Id = z.Zip_Id), 0) AS "
             "Nabavna_Vrednost, COALESCE((SELECT SUM(COALESCE(x.Sip_Kolicina, 0) * "
             "COALESCE(x.Sip_Prod_Cena, 0)) FROM Si_Pov x WHERE x.Zip_Id = z.Zip_Id), 0) AS "
             "Prodajna_Vrednost, z.Zip_Proknjizeno_Rob, z.Zip_Proknjizeno_Fin, z.Zip_Storno FROM "
             "Zi_Pov z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Poslovne_Jedinice "
             "pj ON pj.Pj_Id = z.Pj_Id_Kupca LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT "
             "JOIN Fizicka_Lica pr ON pr.Fl_Id = z.Fl_Id_Prodavac LEFT JOIN Zag_Lag l ON "
             "l.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id LEFT JOIN Zi_Rac "
             "r ON r.Zir_Id = z.Zir_Id WHERE ") +
           QLatin1String(uslov);
}

// The lines with their article, unit, values and the serial number of their movement.
QString stavkePov(const char* uslov) {
    return s("SELECT s.Sip_Id, s.Zip_Id, s.Rob_Id, s.Sip_Red_Br, r.Rob_Sifra, r.Rob_Stara_Sifra, "
             "r.Rob_NAZIV, j.Jm_Oznaka, s.Sip_Kolicina, s.Sip_Cena, COALESCE(s.Sip_Kolicina, 0) "
             "* COALESCE(s.Sip_Cena, 0) AS Sip_Nabavna_Vrednost, s.Sip_Prod_Cena, "
             "COALESCE(s.Sip_Kolicina, 0) * COALESCE(s.Sip_Prod_Cena, 0) AS "
             "Sip_Prodajna_Vrednost, sb.Sb_Broj FROM Si_Pov s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
             "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN Serijski_Brojevi sb ON "
             "sb.Sb_Id = (SELECT MIN(b.Sb_Id) FROM Serijski_Brojevi_Promene m JOIN "
             "Serijski_Brojevi b ON b.Sb_Id = m.Sb_Id JOIN Dokument d ON d.Dok_Id = m.Dok_Id "
             "WHERE d.Dok_Oznaka = 'IPOV' AND m.Sbp_Ident = s.Sip_Id AND b.Rob_Id = s.Rob_Id) "
             "WHERE ") +
           QLatin1String(uslov);
}

Sql::Vezivanja vezivanjaZaglavljaPov(const PozivProcedure& p) {
    return {id(p, "PlId"),         id(p, "PjIdKupca"),       id(p, "FlId"),
            id(p, "FlIdProdavac"), ceo(p, "ZlgId"),          id(p, "MagId"),
            id(p, "ZirId"),        ceo(p, "RedBr"),          tekst(p, "BrDok", 20),
            datum(p, "Datum"),     tekst(p, "Napomena", 250)};
}

Sql::Vezivanja vezivanjaStavkePov(const PozivProcedure& p) {
    return {ceo(p, "RobId"), ceo(p, "RedBr"), broj(p, "Kolicina"), broj(p, "Cena"),
            broj(p, "ProdCena")};
}

}  // namespace

void registrujProcedure() {
    regPov("s_Zi_Pov_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljaPov("z.Kom_Id = :KomId ORDER BY z.Zip_Red_Br, z.Zip_Id"),
                           {ceo(p, "KomId")}));
    });
    regPov("s_Zi_Pov_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljaPov("z.Zip_Id = :ZipId"), {ceo(p, "ZipId")}));
    });
    regPov("s_Zi_Pov_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = vezivanjaZaglavljaPov(p);
        v.push_back(ceo(p, "KomId"));
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zi_Pov (Pl_Id, Pj_Id_Kupca, Fl_Id, Fl_Id_Prodavac, Zlg_Id, Mag_Id, "
              "Zir_Id, Zip_Red_Br, Zip_Br_Dok, Zip_Datum, Zip_Napomena, Kom_Id) VALUES (:PlId, "
              ":PjIdKupca, :FlId, :FlIdProdavac, :ZlgId, :MagId, :ZirId, :RedBr, :BrDok, :Datum, "
              ":Napomena, :KomId) RETURNING Zip_Id"),
            v));
    });
    regPov("s_Zi_Pov_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = vezivanjaZaglavljaPov(p);
        v.push_back(ceo(p, "ZipId"));
        p.izvrsi(s("UPDATE Zi_Pov SET Pl_Id = :PlId, Pj_Id_Kupca = :PjIdKupca, Fl_Id = :FlId, "
                   "Fl_Id_Prodavac = :FlIdProdavac, Zlg_Id = :ZlgId, Mag_Id = :MagId, Zir_Id = "
                   ":ZirId, Zip_Red_Br = :RedBr, Zip_Br_Dok = :BrDok, Zip_Datum = :Datum, "
                   "Zip_Napomena = :Napomena WHERE Zip_Id = :ZipId"),
                 v);
    });
    regPov("s_Zi_Pov_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Si_Pov WHERE Zip_Id = :ZipId"), {ceo(p, "ZipId")});
        p.izvrsi(s("DELETE FROM Zi_Pov WHERE Zip_Id = :ZipId"), {ceo(p, "ZipId")});
    });
    regPov("s_Si_Pov_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkePov("s.Zip_Id = :ZipId ORDER BY s.Sip_Red_Br, s.Sip_Id"),
                           {ceo(p, "ZipId")}));
    });
    regPov("s_Si_Pov_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkePov("s.Sip_Id = :SipId"), {ceo(p, "SipId")}));
    });
    // Per article type and rate: the selling value without tax and the tax on it. A location
    // kept at selling prices holds them with tax, the others without.
    regPov("s_Si_Pov_Lista_Za_Odobrenje", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            s("SELECT r.Tr_Id, r.Por_Id, SUM(x.Vrednost) AS Vrednost, SUM(x.Vrednost * "
              "COALESCE(pr.Por_Stopa, 0) / 100) AS Porez FROM (SELECT s.Rob_Id, "
              "COALESCE(s.Sip_Kolicina, 0) * COALESCE(s.Sip_Prod_Cena, 0) * CASE WHEN "
              "COALESCE(l.Zlg_Prod_Cen, 0) <> 0 THEN 100.0 / (100.0 + COALESCE(po.Por_Stopa, 0)) "
              "ELSE 1 END AS Vrednost FROM Si_Pov s JOIN Zi_Pov z ON z.Zip_Id = s.Zip_Id JOIN "
              "Roba ro ON ro.Rob_Id = s.Rob_Id LEFT JOIN Porezi po ON po.Por_Id = ro.Por_Id LEFT "
              "JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id WHERE s.Zip_Id = :ZipId) x JOIN Roba r ON "
              "r.Rob_Id = x.Rob_Id LEFT JOIN Porezi pr ON pr.Por_Id = r.Por_Id GROUP BY r.Tr_Id, "
              "r.Por_Id ORDER BY r.Tr_Id, r.Por_Id"),
            {ceo(p, "ZipId")}));
    });
    regPov("s_Si_Pov_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = vezivanjaStavkePov(p);
        v.push_back(ceo(p, "ZipId"));
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Si_Pov (Rob_Id, Sip_Red_Br, Sip_Kolicina, Sip_Cena, Sip_Prod_Cena, "
              "Zip_Id) VALUES (:RobId, :RedBr, :Kolicina, :Cena, :ProdCena, :ZipId) RETURNING "
              "Sip_Id"),
            v));
    });
    regPov("s_Si_Pov_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = vezivanjaStavkePov(p);
        v.push_back(ceo(p, "SipId"));
        p.izvrsi(s("UPDATE Si_Pov SET Rob_Id = :RobId, Sip_Red_Br = :RedBr, Sip_Kolicina = "
                   ":Kolicina, Sip_Cena = :Cena, Sip_Prod_Cena = :ProdCena WHERE Sip_Id = :SipId"),
                 v);
    });
    regPov("s_Si_Pov_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Si_Pov WHERE Sip_Id = :SipId"), {ceo(p, "SipId")});
    });
}

}  // namespace zorel::sales::povratnice

// The procedures of the outgoing invoice lines: one line and an invoice's lines with what they
// point to, the lines' allotments to work orders, and the turnover lists of the sales exports.
#include "data/KatalogProcedura.h"
#include "data/Sql.h"

namespace zorel::sales::izlazne {
namespace {

QString s(const char* t) { return QLatin1String(t); }

// A line with its article, unit, rate, goods type, group, producer, vehicle and engine types,
// work order, book, its serial number or batch (the one movement on "IR" of the line's article)
// and the quantity its allotments distribute.
const char* kStavka =
    "SELECT s.*, r.Tr_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_NAZIV AS "
    "Rob_Naziv, r.Rob_Bar_Kod, r.Rob_Cena, r.Rob_Ima_Porez, r.Rob_Rabat, r.Rob_Broj_Kesa_U_Setu, "
    "jm.Jm_Oznaka, p.Por_Stopa, t.Tr_Oznaka, tv.Tv_Naziv, tm.Tm_Naziv, n.Znl_Br_Dok, k.Knj_ISBN, "
    "g.Grp_Naziv, sb.Sb_Broj, sb.Sb_Rok_Vazenja, sb.Sb_Broj_Certifikata, "
    "SUBSTR(pr.Pl_Naziv, 1, 3) AS Oznaka_Proizvodjaca, "
    "(SELECT COALESCE(SUM(a.Sirn_Kolicina), 0) FROM Si_Rac_Nalozi a WHERE a.Sir_Id = s.Sir_Id) "
    "AS Rasporedjeno "
    "FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id "
    "LEFT JOIN Zag_Nal n ON n.Znl_Id = s.Znl_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
    "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = r.Jm_Id "
    "LEFT JOIN Tipovi_Vozila tv ON tv.Tv_Id = s.Tv_Id "
    "LEFT JOIN Tipovi_Motora tm ON tm.Tm_Id = s.Tm_Id LEFT JOIN Knjige k ON k.Knj_Id = s.Rob_Id "
    "LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
    "LEFT JOIN Pravna_Lica pr ON pr.Pl_Id = r.Pl_Id_Proizvodjac "
    "LEFT JOIN Serijski_Brojevi sb ON sb.Sb_Id = (SELECT MIN(b.Sb_Id) FROM "
    "Serijski_Brojevi_Promene m JOIN Serijski_Brojevi b ON b.Sb_Id = m.Sb_Id "
    "JOIN Dokument d ON d.Dok_Id = m.Dok_Id WHERE d.Dok_Oznaka = :Dok AND m.Sbp_Ident = s.Sir_Id "
    "AND b.Rob_Id = s.Rob_Id) ";

}  // namespace

void registrujProcedureStavki() {
    KatalogProcedura::registruj(s("s_Si_Rac_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QLatin1String(kStavka) + s("WHERE s.Sir_Id = :SirId"),
                           {{s("Dok"), s("IR")}, {s("SirId"), p.pInt(s("@SirId"))}}));
    });
    KatalogProcedura::registruj(s("s_Si_Rac_Vidi_Elementarno"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT s.*, r.Tr_Id FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                             "WHERE s.Sir_Id = :SirId"),
                           {{s("SirId"), p.pInt(s("@SirId"))}}));
    });
    KatalogProcedura::registruj(s("s_Si_Rac_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QLatin1String(kStavka) + s("WHERE s.Zir_Id = :ZirId ORDER BY s.Sir_Red_Br"),
                   {{s("Dok"), s("IR")}, {s("ZirId"), p.pInt(s("@ZirId"))}}));
    });
}

}  // namespace zorel::sales::izlazne

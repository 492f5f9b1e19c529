// The procedures of the partner tables that the firms, users and firm header use.
#include "core/KatalogProcedura.h"

namespace zorel::masterdata::partneri {

void registrujProcedure() {
    KatalogProcedura::registruj(QStringLiteral("s_PL_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT p.Pl_Id, p.Pl_Sifra, p.Pl_Naziv, p.Pl_Adresa, p.Pl_Maticni_Broj, "
                       "p.Pl_Registarski_Broj, p.Pl_PIB, p.Pl_PDV, p.Vpr_Id, p.Mes_Id, p.Ops_Id, "
                       "p.Pl_Kontakt_Osoba, p.Pl_Datum_Registracije, p.Pl_Broj_Registracije, "
                       "p.Pl_Osnivacki_Ulog, p.Pl_Reg_Br_Zdr_Os, m.MES_NAZIV, "
                       "m.Mes_Postanski_Broj, o.Ops_NAZIV "
                       "FROM Pravna_Lica p LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
                       "LEFT JOIN Opstine o ON o.Ops_Id = p.Ops_Id WHERE p.Pl_Id = :PlId"),
                   {{QStringLiteral("PlId"), p.p(QStringLiteral("@PlId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_PL_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral(
            "SELECT p.Pl_Id, p.Pl_Sifra, p.Pl_Naziv, p.Pl_PIB, p.Pl_Adresa, m.MES_NAZIV "
            "FROM Pravna_Lica p LEFT JOIN Mesta m ON m.Mes_Id = p.Mes_Id "
            "ORDER BY p.Pl_Naziv")));
    });
    KatalogProcedura::registruj(QStringLiteral("s_PL_Izmeni"), [](PozivProcedure& p) {
        Sql::Vezivanja v;
        for (const char* ime :
             {"Naziv", "Adresa", "MaticniBroj", "RegistarskiBroj", "PIB", "MesId", "KontaktOsoba",
              "DatumRegistracije", "BrojRegistracije", "RegBrZdrOs"})
            v.push_back({QLatin1String(ime), p.pNull(QLatin1Char('@') + QLatin1String(ime))});
        v.push_back({QStringLiteral("PDV"), p.p(QStringLiteral("@PDV")).toBool()});
        v.push_back({QStringLiteral("OsnivackiUlog"), p.p(QStringLiteral("@OsnivackiUlog"))});
        v.push_back({QStringLiteral("PlId"), p.p(QStringLiteral("@PlId"))});
        p.izvrsi(
            QStringLiteral(
                "UPDATE Pravna_Lica SET Pl_Naziv = :Naziv, Pl_Adresa = :Adresa, "
                "Pl_Maticni_Broj = :MaticniBroj, Pl_Registarski_Broj = :RegistarskiBroj, Pl_PIB = "
                ":PIB, "
                "Mes_Id = :MesId, Pl_Kontakt_Osoba = :KontaktOsoba, "
                "Pl_Datum_Registracije = :DatumRegistracije, Pl_Broj_Registracije = "
                ":BrojRegistracije, "
                "Pl_Reg_Br_Zdr_Os = :RegBrZdrOs, Pl_PDV = :PDV, Pl_Osnivacki_Ulog = :OsnivackiUlog "
                "WHERE Pl_Id = :PlId"),
            v);
    });
    // The place of that name and postal code, added when there is none.
    KatalogProcedura::registruj(QStringLiteral("s_Mesta_Dodaj"), [](PozivProcedure& p) {
        const Sql::Vezivanja v = {{QStringLiteral("n"), p.p(QStringLiteral("@Naziv"))},
                                  {QStringLiteral("b"), p.pText(QStringLiteral("@PostanskiBroj"))}};
        QVariant id = p.skalar(QStringLiteral("SELECT Min(Mes_Id) FROM Mesta WHERE MES_NAZIV = :n "
                                              "AND COALESCE(Mes_Postanski_Broj, '') = :b"),
                               v);
        if (!id.isValid())
            id = p.skalar(
                QStringLiteral("INSERT INTO Mesta (MES_NAZIV, Mes_Postanski_Broj) VALUES (:n, :b) "
                               "RETURNING Mes_Id"),
                v);
        p.postaviIzlaz(id);
    });
    KatalogProcedura::registruj(QStringLiteral("s_Vlasnici_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral(
                       "SELECT v.VL_Id, v.Pl_Id, v.Fl_Id, v.Vl_Red_Br, f.FL_IME, f.FL_PREZIME, "
                       "f.Fl_JMBG FROM Vlasnici v LEFT JOIN Fizicka_Lica f ON f.Fl_Id = v.Fl_Id "
                       "WHERE v.Pl_Id = :PlId ORDER BY v.Vl_Red_Br"),
                   {{QStringLiteral("PlId"), p.p(QStringLiteral("@PlId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_Poslovne_Jedinice_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT j.Pj_Id, j.Pj_Red_Br, j.Pj_Naziv, j.Pj_Adresa, m.MES_NAZIV "
                           "FROM Poslovne_Jedinice j LEFT JOIN Mesta m ON m.Mes_Id = j.Mes_Id "
                           "WHERE j.Pl_Id = :PlId ORDER BY j.Pj_Red_Br"),
            {{QStringLiteral("PlId"), p.p(QStringLiteral("@PlId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_OJ_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT Oj_Id, Kom_Id, Oj_Sifra, Oj_Naziv, Oj_Oznaka FROM Organizacione_Jedinice "
                "WHERE Kom_Id = :KomId ORDER BY Oj_Sifra"),
            {{QStringLiteral("KomId"), p.p(QStringLiteral("@KomId"))}}));
    });
    KatalogProcedura::registruj(QStringLiteral("s_OJ_Lista_Po_Korisniku"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT o.Oj_Id, o.Oj_Naziv FROM Korisnici_OJ k "
                                          "JOIN Organizacione_Jedinice o ON o.Oj_Id = k.Oj_Id "
                                          "WHERE k.Kor_Id = :KorId ORDER BY o.Oj_Id"),
                           {{QStringLiteral("KorId"), p.p(QStringLiteral("@KorId"))}}));
    });
}

}  // namespace zorel::masterdata::partneri

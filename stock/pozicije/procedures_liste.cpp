// The position lists and look-ups (s_Stv_Lag_Lista_*). Every value is bound; the caller's
// condition arrives as typed parts ("@U<n>K" column, "@U<n>O" operator, "@U<n>V" value) and
// SqlUslova checks it against the tables of the lists.
#include "stock/pozicije/procedures.h"

#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/pozicije/SqlUslova.h"
#include "stock/pozicije/UmanjenjaStavki.h"
#include "stock/pozicije/UslovSLG.h"

namespace zorel::stock::pozicije {
namespace {

void regProceduresListe(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

using VrstaRezervacije = Rezervacije::Vrsta;

// ---- Column sets

const char* const kSpojeviRobe =
    " LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id"
    " LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id"
    " LEFT JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = Roba.Tr_Id";

const char* const kIzvedene =
    "Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl AS Stanje, "
    "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
    "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred";

const char* const kRoba =
    "Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Id AS Rob_Id, Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, "
    "Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, Roba.Por_Id AS Por_Id, "
    "Roba.Rob_Cena AS Rob_Cena, Porezi.Por_Stopa AS Por_Stopa, Tipovi_Roba.Tr_Oznaka AS Tr_Oznaka";

// The position's columns without its Rob_Id, for the lists that left-join positions to every
// article: Rob_Id comes from the article, so a row without a position still names it.
const char* const kPozicijaProceduresListe =
    "Stv_Lag.Slg_Id, Stv_Lag.Zlg_Id, Stv_Lag.Slg_Kol_Ul, Stv_Lag.Slg_Kol_Izl, "
    "Stv_Lag.Slg_Pros_Cen, "
    "Stv_Lag.Slg_Prod_Cen, Stv_Lag.Slg_Nab_Vred_Ul, Stv_Lag.Slg_Nab_Vred_Izl, "
    "Stv_Lag.Slg_Prod_Vred_Ul, "
    "Stv_Lag.Slg_Prod_Vred_Izl, Stv_Lag.Slg_Minimalna_Kolicina, Stv_Lag.Slg_Maksimalna_Kolicina, "
    "Stv_Lag.Slg_Optimalna_Kolicina, Stv_Lag.Slg_Oznaka";

// The position set over positions joined to their article and location.
QString skupPozicija(const QString& prodCen = s("Stv_Lag.Slg_Prod_Cen")) {
    return s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
           s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, ") + QLatin1String(kIzvedene) + s(", ") +
           QLatin1String(kRoba) + s(", ") + prodCen +
           s(" AS Prod_Cen FROM Stv_Lag INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id"
             " INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id") +
           QLatin1String(kSpojeviRobe);
}

// The reserved quantity of a kind per article (and location), as a derived table.
QString rezervisano(VrstaRezervacije vrsta, const QString& alias, bool poLageru,
                    const QString& uslovDatuma = {}) {
    const QString grupa = poLageru ? s("Zlg_Id, Rob_Id") : s("Rob_Id");
    return s("(SELECT ") + grupa + s(", SUM(Kolicina) AS Kolicina FROM (") +
           Rezervacije::upit(vrsta) + s(") rz WHERE 1 = 1") + uslovDatuma + s(" GROUP BY ") +
           grupa + s(") ") + alias;
}

const QString kUsl = s("'USL'");

bool imaTabelu(const QSqlDatabase& db, const char* t) {
    return !Sql::kolone(db, QLatin1String(t)).isEmpty();
}

void lista(PozivProcedure& p, const QString& sql, Sql::Vezivanja v) {
    if (sql.contains(s(":RezDanas"))) v.push_back({s(":RezDanas"), Rezervacije::danas()});
    p.vratiSkup(p.upit(sql, v));
}

// The sum per article of one kind of what a sign-off no longer owes, in location :<mesto>;
// `rate` keeps only the lines with that Rate flag (-1: all).
QString umanjenje(OdjavaKomisiona::Vrsta vrsta, const QString& alias, const QString& mesto,
                  int rate = -1) {
    return s("(SELECT u.Rob_Id, SUM(u.Kolicina) AS Kolicina FROM (") +
           OdjavaKomisiona::upit(vrsta) + s(") u WHERE u.Zlg_Id = :") + mesto +
           (rate < 0 ? QString() : s(" AND u.Rate = ") + QString::number(rate)) +
           s(" GROUP BY u.Rob_Id) ") + alias + s(" ON ") + alias + s(".Rob_Id = Roba.Rob_Id");
}

// The publisher of a book: the firm's name, or the person's surname and first name.
const char* const kIzdavacKnjige =
    "CASE WHEN COALESCE(Knjige.Pl_Id_Izdavac, 0) = 0 THEN fiz.Fl_Prezime || ' ' || fiz.Fl_Ime "
    "ELSE piz.Pl_Naziv END";
const char* const kSpojIzdavaca =
    " LEFT JOIN Pravna_Lica piz ON piz.Pl_Id = Knjige.Pl_Id_Izdavac"
    " LEFT JOIN Fizicka_Lica fiz ON fiz.Fl_Id = Knjige.Fl_Id_Izdavac";

// The retail look-up's first query on `kljuc`: positions with a positive balance in the firm's
// retail or discount-supplied locations, or of its services, the book's discount as Popust.
QString prvoTrazenje(const QString& kljuc) {
    return s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
           s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, ") + QLatin1String(kIzvedene) + s(", ") +
           QLatin1String(kRoba) +
           s(", COALESCE(Knjige.Knj_Popust, 0) AS Popust, CASE WHEN Tipovi_Roba.Tr_Oznaka = ") +
           kUsl +
           s(" THEN Roba.Rob_Cena ELSE Stv_Lag.Slg_Prod_Cen END AS Prod_Cen FROM Stv_Lag INNER "
             "JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id INNER JOIN Roba ON Roba.Rob_Id = "
             "Stv_Lag.Rob_Id LEFT JOIN Knjige ON Knjige.Knj_Id = Roba.Rob_Id") +
           QLatin1String(kSpojeviRobe) + s(" WHERE ") + kljuc +
           s(" AND ((Zag_Lag.Kom_Id = :KomId AND (Zag_Lag.Zlg_Maloprodaja <> 0 OR "
             "Zag_Lag.Zlg_Id_Diskont > 0)) OR (Roba.Kom_Id = :KomId2 AND Tipovi_Roba.Tr_Oznaka "
             "= ") +
           kUsl +
           s(")) AND Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl > 0 ORDER BY Stv_Lag.Slg_Kol_Ul - "
             "Stv_Lag.Slg_Kol_Izl DESC");
}

// The cafe lists' columns: the position set (the location's name only where it is retail)
// with the group and the supplier's code.
QString kolonePozicijeRobe() {
    return s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
           s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, ") + QLatin1String(kIzvedene) + s(", ") +
           QLatin1String(kRoba) +
           s(", Stv_Lag.Slg_Prod_Cen AS Prod_Cen, Roba.Grp_Id AS Grp_Id, Roba.Rob_Sifra_Dob AS "
             "Rob_Sifra_Dob");
}

// The pharmacy set's columns after the position's: the balance, what is held back and what is
// left, then the article's; its joins follow kSpojeviApoteke. The medicine and positive-list
// flags stay truth values: a column of their names is read back as one, so a "+" / "-" text
// would arrive as false either way.
QString koloneApoteke(const QString& stanje, const QString& rezervisano,
                      const QString& raspolozivo) {
    return stanje + s(" AS Stanje, ") + rezervisano + s(" AS Rezervisano, ") + raspolozivo +
           s(" AS Raspolozivo, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Stara_Sifra AS "
             "Rob_Stara_Sifra, Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Bar_Kod AS "
             "Rob_Bar_Kod, Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, "
             "Pravna_Lica.Pl_Naziv AS Proizvodjac, Roba.Por_Id AS Por_Id, "
             "Roba.Rob_Lek AS Rob_Lek, Roba.Rob_Pozitivna_Lista AS Rob_Pozitivna_Lista, "
             "Roba.Rob_Cena AS Rob_Cena, Porezi.Por_Stopa AS Por_Stopa, "
             "Roba.Rob_Broj_Kesa_U_Setu AS Rob_Broj_Kesa_U_Setu");
}
const char* const kSpojeviApoteke =
    " LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Roba.Pl_Id_Proizvodjac"
    " LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id"
    " LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id";

// The reservations of the kinds per article as LEFT JOINs on Roba.Rob_Id, and their sum.
struct Rezervisano {
    QString spojevi, zbir;
};
// `uslov` narrows each kind's rows before they are summed (" AND rz.Rob_Id = :RobId", say).
Rezervisano rezervacije(std::initializer_list<VrstaRezervacije> vrste, const QString& uslov = {}) {
    Rezervisano r;
    QStringList delovi;
    int i = 0;
    for (VrstaRezervacije v : vrste) {
        const QString a = s("rez") + QString::number(i++);
        r.spojevi += s(" LEFT JOIN ") + rezervisano(v, a, false, uslov) + s(" ON ") + a +
                     s(".Rob_Id = Roba.Rob_Id");
        delovi << s("COALESCE(") + a + s(".Kolicina, 0)");
    }
    r.zbir = s("(") + delovi.join(s(" + ")) + s(")");
    return r;
}

// The older retail list (and its bookshop variant, books only): every article with its
// positions in the firm's locations or the firm's services; a consignment location one row
// per goods-receipt line of it, named after the receipt, with the rest of that line.
void listaStara(PozivProcedure& p, bool knjizara) {
    const QString pri = s("pri.Sup_Id IS NOT NULL");
    lista(p,
          s("SELECT ") + QLatin1String(kPozicijaProceduresListe) + s(", CASE WHEN ") + pri +
              s(" THEN Zag_Lag.Zlg_Naziv || ', Pri. ' || COALESCE(pri.Zup_Br_Dok, '') ELSE "
                "Zag_Lag.Zlg_Naziv END AS Zlg_Naziv, CASE WHEN ") +
              pri +
              s(" THEN pri.Ostatak ELSE Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl END AS Stanje, "
                "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
                "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
              QLatin1String(kRoba) + s(", CASE WHEN Tipovi_Roba.Tr_Oznaka = ") + kUsl +
              s(" THEN Roba.Rob_Cena ELSE Stv_Lag.Slg_Prod_Cen END AS Prod_Cen, pri.Sup_Id AS "
                "Sup_Id") +
              (knjizara ? s(", Knjige.Knj_Autor AS Knj_Autor, piz.Pl_Naziv AS Pl_Naziv")
                        : QString()) +
              s(" FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id LEFT JOIN Zag_Lag "
                "ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id LEFT JOIN ") +
              UmanjenjaStavki::ostaciPrijemnica() +
              s(" pri ON Zag_Lag.Zlg_Komision <> 0 AND pri.Zlg_Id = Stv_Lag.Zlg_Id AND "
                "pri.Rob_Id = Stv_Lag.Rob_Id") +
              (knjizara ? s(" INNER JOIN Knjige ON Knjige.Knj_Id = Roba.Rob_Id LEFT JOIN "
                            "Pravna_Lica piz ON piz.Pl_Id = Knjige.Pl_Id_Izdavac")
                        : QString()) +
              QLatin1String(kSpojeviRobe) +
              s(" WHERE (Zag_Lag.Kom_Id = :KomId AND (Zag_Lag.Zlg_Komision = 0 OR ") + pri +
              s(")) OR (Roba.Kom_Id = :KomId2 AND Tipovi_Roba.Tr_Oznaka = ") + kUsl +
              s(") ORDER BY Roba.Rob_Sifra, Stv_Lag.Zlg_Id, pri.Sup_Id"),
          {{s("KomId"), p.pInt(s("KomId"))}, {s("KomId2"), p.pInt(s("KomId"))}});
}

// The pharmacy's lines of an invoice to return against, each with every position of its
// article: the line's quantity as the balance, its prices (`cene`) after the position's.
void listaPovratnice(PozivProcedure& p, const char* stavke, const char* zaglavlje, const char* pre,
                     const QString& cene, int id) {
    const QString t = QLatin1String(stavke), pr = QLatin1String(pre);
    QString pozicija = QLatin1String(kPozicijaProceduresListe);
    pozicija.replace(s("Stv_Lag.Slg_Prod_Cen, "), QString());
    const QString kolicina = t + s(".") + pr + s("_Kolicina");
    lista(p,
          s("SELECT ") + pozicija + s(", Stv_Lag.Rob_Id AS Rob_Id, ") +
              koloneApoteke(kolicina, s("CAST(NULL AS DOUBLE PRECISION)"), kolicina) + s(", ") +
              cene + s(" FROM ") + t + s(" INNER JOIN Stv_Lag ON Stv_Lag.Rob_Id = ") + t +
              s(".Rob_Id INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id") +
              QLatin1String(kSpojeviApoteke) + s(" WHERE ") + t + s(".") +
              QLatin1String(zaglavlje) + s(" = :Id ORDER BY ") + t + s(".") + pr +
              s("_Red_Br, Stv_Lag.Zlg_Id"),
          {{s("Id"), id}});
}

// The positions of the articles whose Rob_Id passes `robe` (" = :RobId", say), each with its
// balance, what customer orders and invoices without a delivery note hold back of the article
// and what is left.
void proveraKolicina(PozivProcedure& p, const QString& robe, const Sql::Vezivanja& v,
                     const QString& redosled = {}) {
    const Rezervisano r =
        rezervacije({VrstaRezervacije::Porudzbine, VrstaRezervacije::RacuniBezOtpremnice},
                    s(" AND rz.Rob_Id") + robe);
    const QString stanje = s("Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl");
    lista(p,
          s("SELECT Stv_Lag.*, ") + koloneApoteke(stanje, r.zbir, stanje + s(" - ") + r.zbir) +
              s(" FROM Stv_Lag INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id INNER "
                "JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id") +
              QLatin1String(kSpojeviApoteke) + r.spojevi + s(" WHERE Stv_Lag.Rob_Id") + robe +
              redosled,
          v);
}

// The look-ups of an article, the pro-forma invoice's list and the position chooser's.
void registrujIzborIPredracun() {
    // @Output: the first article of the location whose code (@Kolona 0), old code (1) or
    // barcode (2) equals @Tekst; -1 when none.
    regProceduresListe("s_Stv_Lag_Roba_Po_Kodu", [](PozivProcedure& p) {
        static const char* const kolone[] = {"Roba.Rob_Sifra", "Roba.Rob_Stara_Sifra",
                                             "Roba.Rob_Bar_Kod"};
        const int k = qBound(0, p.pInt(s("Kolona")), 2);
        const QVariant id = p.skalar(
            s("SELECT Roba.Rob_Id FROM Roba INNER JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id "
              "WHERE Stv_Lag.Zlg_Id = :ZlgId AND ") +
                QLatin1String(kolone[k]) + s(" = :Tekst ORDER BY Stv_Lag.Slg_Id"),
            {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("Tekst"), p.pText(s("Tekst"))}});
        p.postaviIzlaz(id.isValid() ? id.toInt() : -1);
    });
    regProceduresListe("s_Stv_Lag_Predracuni", [](PozivProcedure& p) {
        lista(p,
              s("SELECT SUM(r.Kolicina) AS Kolicina FROM (") +
                  Rezervacije::upit(VrstaRezervacije::Predracuni) +
                  s(") r WHERE r.Zlg_Id = :ZlgId AND r.Rob_Id = :RobId"),
              {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("RobId"), p.pInt(s("RobId"))}});
    });

    regProceduresListe("s_Stv_Lag_Lista_Za_Predracun", [](PozivProcedure& p) {
        Sql::Vezivanja v{{s("ZlgId"), p.pInt(s("ZlgId"))},
                         {s("ZlgId2"), p.pInt(s("ZlgId"))},
                         {s("KomId"), p.pInt(s("KomId"))}};
        const QString w = uslov(p, v);
        lista(p,
              s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                  s(", Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl - COALESCE(ir.Kolicina, 0) AS "
                    "Stanje, "
                    "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
                    "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
                  QLatin1String(kRoba) +
                  s(", Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Bar_Kod AS Rob_Bar_Kod, "
                    "Roba.Rob_Rabat AS Rob_Rabat, "
                    "Roba.Rob_Broj_Kesa_U_Setu AS Rob_Broj_Kesa_U_Setu, Grupe_Roba.Grp_Naziv AS "
                    "Grp_Naziv, "
                    "CASE WHEN Zag_Lag.Zlg_Prod_Cen <> 0 THEN Stv_Lag.Slg_Prod_Cen ELSE "
                    "Roba.Rob_Cena END AS Prod_Cen "
                    "FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id AND "
                    "Stv_Lag.Zlg_Id = :ZlgId "
                    "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = :ZlgId2 "
                    "LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id LEFT JOIN ") +
                  rezervisano(VrstaRezervacije::NeproknjizeniRacuni, s("ir"), false) +
                  s(" ON ir.Rob_Id = Roba.Rob_Id") + QLatin1String(kSpojeviRobe) +
                  s(" WHERE Roba.Kom_Id = :KomId") + w + s(" ORDER BY Roba.Rob_Sifra"),
              v);
    });

    // The position chooser's list. With a warehouse: the firm's articles with their position
    // in the location and its row in the warehouse, or services; otherwise the active articles
    // with a position in the location or none anywhere, the balance less the location's
    // unposted invoices and Prod_Cen by the retail location @ZlgIdMlp or the location's rule.
    regProceduresListe("s_Stv_Lag_Lista_Za_Izbor", [](PozivProcedure& p) {
        const int zlgId = p.pInt(s("ZlgId"));
        const int magId = p.pInt(s("MagId"));
        const int mlp = p.pInt(s("ZlgIdMlp"));
        Sql::Vezivanja v{
            {s("ZlgId"), zlgId}, {s("ZlgId2"), zlgId}, {s("KomId"), p.pInt(s("KomId"))}};
        const QString w = uslov(p, v);
        const QString roba =
            QLatin1String(kRoba) +
            s(", Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Bar_Kod AS Rob_Bar_Kod, "
              "Roba.Rob_Rabat AS Rob_Rabat, Grupe_Roba.Grp_Naziv AS Grp_Naziv");
        const QString spojevi =
            s("FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id AND Stv_Lag.Zlg_Id = "
              ":ZlgId "
              "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = :ZlgId2 "
              "LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id");
        if (magId > 0) {
            v.push_back({s("MagId"), magId});
            const QString stanje =
                s("COALESCE(Stavke_Magacina.Smag_Kol_Ul - Stavke_Magacina.Smag_Kol_Izl, 0)");
            lista(p,
                  s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                      s(", Stavke_Magacina.Smag_Id AS Smag_Id, Stavke_Magacina.Mag_Id AS Mag_Id, "
                        "Stavke_Magacina.Smag_Kol_Ul AS Smag_Kol_Ul, Stavke_Magacina.Smag_Kol_Izl "
                        "AS Smag_Kol_Izl, ") +
                      stanje + s(" AS Stanje, Stv_Lag.Slg_Pros_Cen * ") + stanje +
                      s(" AS NabVred, Stv_Lag.Slg_Prod_Cen * ") + stanje + s(" AS ProdVred, ") +
                      roba + s(" ") + spojevi +
                      s(" LEFT JOIN Stavke_Magacina ON Stavke_Magacina.Slg_Id = Stv_Lag.Slg_Id AND "
                        "Stavke_Magacina.Mag_Id = :MagId") +
                      QLatin1String(kSpojeviRobe) +
                      s(" WHERE Roba.Kom_Id = :KomId AND (Stavke_Magacina.Smag_Id IS NOT NULL OR "
                        "Tipovi_Roba.Tr_Oznaka = ") +
                      kUsl + s(")") + w + s(" ORDER BY Roba.Rob_Sifra"),
                  v);
            return;
        }
        v.push_back({s("ZlgIr"), zlgId});
        QString prodCen = s(
            "CASE WHEN Zag_Lag.Zlg_Prod_Cen <> 0 THEN Stv_Lag.Slg_Prod_Cen ELSE Roba.Rob_Cena END");
        QString mlpSpoj;
        if (mlp > 0) {
            prodCen = s("mlp.Slg_Prod_Cen");
            mlpSpoj = s(" LEFT JOIN Stv_Lag mlp ON mlp.Rob_Id = Roba.Rob_Id AND mlp.Zlg_Id = :Mlp");
            v.push_back({s("Mlp"), mlp});
        }
        lista(p,
              s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                  s(", COALESCE(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl, 0) - "
                    "COALESCE(ir.Kolicina, 0) AS Stanje, "
                    "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
                    "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
                  roba + s(", Roba.Rob_Broj_Kesa_U_Setu AS Rob_Broj_Kesa_U_Setu, ") + prodCen +
                  s(" AS Prod_Cen ") + spojevi + mlpSpoj + s(" LEFT JOIN ") +
                  rezervisano(VrstaRezervacije::NeproknjizeniRacuni, s("ir"), false,
                              s(" AND rz.Zlg_Id = :ZlgIr")) +
                  s(" ON ir.Rob_Id = Roba.Rob_Id") + QLatin1String(kSpojeviRobe) +
                  s(" WHERE Roba.Kom_Id = :KomId AND Roba.Rob_Aktivna <> 0 AND (Stv_Lag.Slg_Id IS "
                    "NOT NULL OR NOT EXISTS "
                    "(SELECT 1 FROM Stv_Lag sl WHERE sl.Rob_Id = Roba.Rob_Id))") +
                  w + s(" ORDER BY Roba.Rob_Sifra"),
              v);
    });

    // The cash register's locations of an article: its positions in local retail or
    // discount-supplied locations, only the one numbered @ZlgRedBr when that is above 0.
    regProceduresListe("s_Stv_Lag_Lageri_Za_Kasu", [](PozivProcedure& p) {
        Sql::Vezivanja v{{s("RobId"), p.pInt(s("RobId"))}};
        QString redBr;
        if (p.pInt(s("ZlgRedBr")) > 0) {
            redBr = s(" AND Zag_Lag.Zlg_Red_Br = :RedBr");
            v.push_back({s("RedBr"), p.pInt(s("ZlgRedBr"))});
        }
        lista(
            p,
            s("SELECT Stv_Lag.Zlg_Id AS Zlg_Id, Stv_Lag.Slg_Id AS Slg_Id FROM Stv_Lag "
              "INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id WHERE Stv_Lag.Rob_Id = :RobId "
              "AND Zag_Lag.Zlg_Lokalni <> 0 AND (Zag_Lag.Zlg_Maloprodaja <> 0 OR "
              "Zag_Lag.Zlg_Id_Diskont > 0)") +
                redBr + s(" ORDER BY Stv_Lag.Zlg_Id"),
            v);
    });

    regProceduresListe("s_Stv_Lag_Lista_Za_Porudzbu_Realnu", [](PozivProcedure& p) {
        lista(
            p,
            s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, "
                  "Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl - COALESCE(por.Kolicina, 0) AS Stanje, "
                  "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
                  "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
                QLatin1String(kRoba) +
                s(", Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Bar_Kod AS Rob_Bar_Kod, "
                  "Roba.Rob_Broj_Kesa_U_Setu AS Rob_Broj_Kesa_U_Setu, Roba.Rob_Rabat AS Rob_Rabat, "
                  "CASE WHEN Zag_Lag.Zlg_Prod_Cen <> 0 THEN Stv_Lag.Slg_Prod_Cen ELSE "
                  "Roba.Rob_Cena END AS Prod_Cen "
                  "FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id "
                  "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id LEFT JOIN ") +
                rezervisano(VrstaRezervacije::Porudzbine, s("por"), false) +
                s(" ON por.Rob_Id = Roba.Rob_Id") + QLatin1String(kSpojeviRobe) +
                s(" WHERE Roba.Rob_Aktivna <> 0 AND Roba.Kom_Id = :KomId ORDER BY Roba.Rob_Sifra"),
            {{s("KomId"), p.pInt(s("KomId"))}});
    });
}

// The retail, work order, planning and levelling lists and the look-ups across locations.
void registrujListeMaloprodajeIPlana() {
    // Retail: active articles with their positions in retail or discount-supplied locations
    // of the firm, and the firm's services (with or without a position).
    regProceduresListe("s_Stv_Lag_Lista_Za_Maloprodaju", [](PozivProcedure& p) {
        const bool knjige = imaTabelu(p.db(), "Knjige");
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))}, {s("KomId2"), p.pInt(s("KomId"))}};
        const QString w = uslov(p, v);
        QString redBr;
        if (p.pInt(s("ZlgRedBr")) > 0) {
            redBr = s(" AND Zag_Lag.Zlg_Red_Br = :RedBr");
            v.push_back({s("RedBr"), p.pInt(s("ZlgRedBr"))});
        }
        lista(p,
              s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                  s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, "
                    "COALESCE(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl, 0) AS Stanje, "
                    "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
                    "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
                  QLatin1String(kRoba) +
                  s(", Roba.Grp_Id AS Grp_Id, Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, "
                    "Roba.Rob_Bar_Kod AS Rob_Bar_Kod, ") +
                  (knjige ? s("COALESCE(Knjige.Knj_Popust, 0)") : s("0")) +
                  s(" AS Popust, CASE WHEN Tipovi_Roba.Tr_Oznaka = ") + kUsl +
                  s(" THEN Roba.Rob_Cena ELSE Stv_Lag.Slg_Prod_Cen END AS Prod_Cen "
                    "FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id "
                    "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id") +
                  (knjige ? s(" LEFT JOIN Knjige ON Knjige.Knj_Id = Roba.Rob_Id") : QString()) +
                  QLatin1String(kSpojeviRobe) + s(" WHERE Roba.Rob_Aktivna <> 0") + w +
                  s(" AND ((Zag_Lag.Kom_Id = :KomId AND (Zag_Lag.Zlg_Maloprodaja <> 0 OR "
                    "Zag_Lag.Zlg_Id_Diskont > 0)") +
                  redBr + s(") OR (Roba.Kom_Id = :KomId2 AND Tipovi_Roba.Tr_Oznaka = ") + kUsl +
                  s(")) ORDER BY Roba.Rob_Sifra"),
              v);
    });

    regProceduresListe("s_Stv_Lag_Lista_Za_Maloprodaju_BREM", [](PozivProcedure& p) {
        lista(p,
              s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                  s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, "
                    "COALESCE(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl, 0) AS Stanje, "
                    "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
                    "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
                  QLatin1String(kRoba) +
                  s(", Roba.Grp_Id AS Grp_Id, Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, "
                    "Roba.Rob_Bar_Kod AS Rob_Bar_Kod, "
                    "0 AS Popust, Stv_Lag.Slg_Prod_Cen AS Prod_Cen "
                    "FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id AND "
                    "Stv_Lag.Zlg_Id = :ZlgId "
                    "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id") +
                  QLatin1String(kSpojeviRobe) +
                  s(" WHERE Roba.Kom_Id = :KomId AND COALESCE(Tipovi_Roba.Tr_Oznaka, '') <> ") +
                  kUsl + s(" ORDER BY Roba.Rob_Sifra"),
              {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("KomId"), p.pInt(s("KomId"))}});
    });

    regProceduresListe("s_Stv_Lag_Lista_Lagera_Po_Robi_Za_Maloprodaju", [](PozivProcedure& p) {
        lista(p,
              s("SELECT Stv_Lag.Zlg_Id AS Zlg_Id, Stv_Lag.Slg_Id AS Slg_Id, "
                "Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl AS Stanje, Stv_Lag.Slg_Pros_Cen AS "
                "Slg_Pros_Cen, "
                "Stv_Lag.Slg_Prod_Cen AS Slg_Prod_Cen, Zag_Lag.Zlg_Naziv AS Zlg_Naziv "
                "FROM Stv_Lag INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id "
                "WHERE Stv_Lag.Rob_Id = :RobId AND Zag_Lag.Zlg_Lokalni <> 0 "
                "AND (Zag_Lag.Zlg_Maloprodaja <> 0 OR Zag_Lag.Zlg_Id_Diskont > 0)"),
              {{s("RobId"), p.pInt(s("RobId"))}});
    });

    regProceduresListe("s_Stv_Lag_Lista_Za_Radni_Nalog", [](PozivProcedure& p) {
        lista(p,
              skupPozicija() + s(" WHERE Zag_Lag.Kom_Id = :KomId AND Zag_Lag.Zlg_Maloprodaja = 0 "
                                 "ORDER BY Roba.Rob_Sifra"),
              {{s("KomId"), p.pInt(s("KomId"))}});
    });

    regProceduresListe("s_Stv_Lag_Lista_Sa_Svim_Lagerima", [](PozivProcedure& p) {
        QString sql = skupPozicija();
        sql.replace(s(" AS Prod_Cen FROM"),
                    s(" AS Prod_Cen, CAST(NULL AS DOUBLE PRECISION) AS Porudzba FROM"));
        lista(p,
              sql + s(" WHERE Zag_Lag.Zlg_Id > 0 AND Zag_Lag.Kom_Id = :KomId ORDER BY "
                      "Zag_Lag.Zlg_Naziv, "
                      "Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl"),
              {{s("KomId"), p.pInt(s("KomId"))}});
    });

    // Planning: Realno_Stanje less the unposted invoices of the location dated this year.
    regProceduresListe("s_Stv_Lag_Lista_Za_MinMax_Kolicine", [](PozivProcedure& p) {
        const int godina = Sat::danas().year();
        lista(p,
              s("SELECT Stv_Lag.*, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Stara_Sifra AS "
                "Rob_Stara_Sifra, "
                "Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Naziv AS Rob_Naziv, "
                "Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl AS Stanje, "
                "Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl - COALESCE(ir.Kolicina, 0) AS "
                "Realno_Stanje, "
                "Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, Roba.Rob_Cena AS Rob_Cena "
                "FROM Stv_Lag INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id "
                "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id LEFT JOIN ") +
                  rezervisano(VrstaRezervacije::NeproknjizeniRacuni, s("ir"), true,
                              s(" AND rz.Datum >= :Od AND rz.Datum < :Do")) +
                  s(" ON ir.Rob_Id = Stv_Lag.Rob_Id AND ir.Zlg_Id = Stv_Lag.Zlg_Id WHERE "
                    "Stv_Lag.Zlg_Id = :ZlgId"),
              {{s("Od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
               {s("Do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))},
               {s("ZlgId"), p.pInt(s("ZlgId"))}});
    });

    regProceduresListe("s_Stv_Lag_Lista_Za_Nivelaciju", [](PozivProcedure& p) {
        Sql::Vezivanja v{{s("ZlgId"), p.pInt(s("ZlgId"))}};
        QString w;
        if (p.pInt(s("TrId")) > 0) {
            w += s(" AND Roba.Tr_Id = :TrId");
            v.push_back({s("TrId"), p.pInt(s("TrId"))});
        }
        if (p.pInt(s("GrpId")) > 0) {
            w += s(" AND Roba.Grp_Id = :GrpId");
            v.push_back({s("GrpId"), p.pInt(s("GrpId"))});
        }
        lista(p,
              s("SELECT Stv_Lag.*, Roba.Rob_Cena AS Rob_Cena FROM Stv_Lag INNER JOIN Roba ON "
                "Roba.Rob_Id = Stv_Lag.Rob_Id "
                "WHERE Stv_Lag.Zlg_Id = :ZlgId AND Stv_Lag.Slg_Prod_Cen > 0") +
                  w + s(" ORDER BY Roba.Rob_Sifra"),
              v);
    });

    regProceduresListe("s_Stv_Lag_Nadji_Gdje_Ima", [](PozivProcedure& p) {
        Sql::Vezivanja v{{s("RobId"), p.pInt(s("RobId"))}, {s("KomId"), p.pInt(s("KomId"))}};
        const QString w = uslov(p, v);
        lista(p,
              skupPozicija() +
                  s(" WHERE Stv_Lag.Rob_Id = :RobId AND Zag_Lag.Kom_Id = :KomId AND "
                    "Stv_Lag.Slg_Kol_Ul > Stv_Lag.Slg_Kol_Izl") +
                  w,
              v);
    });

    regProceduresListe("s_Stv_Lag_Nadji_Po_IDu_Za_Kafic", [](PozivProcedure& p) {
        lista(p,
              skupPozicija() + s(" WHERE Stv_Lag.Rob_Id = :RobId AND Zag_Lag.Kom_Id = :KomId "
                                 "AND Zag_Lag.Zlg_Naziv IN ('Kafic', 'Skladiste') AND "
                                 "Zag_Lag.Zlg_Maloprodaja = 0"),
              {{s("RobId"), p.pInt(s("RobId"))}, {s("KomId"), p.pInt(s("KomId"))}});
    });

    // Pharmacy: every position of one article with what customer orders and invoices without
    // a delivery note hold back.
    regProceduresListe("s_Stv_Lag_Lista_Za_Proveru_Kolicina_FARM", [](PozivProcedure& p) {
        proveraKolicina(p, s(" = :RobId"), {{s("RobId"), p.pInt(s("RobId"))}});
    });
    // The same for every article on the lines of customer order @ZiporId, by article; without
    // @Kolicine only each position's Rob_Id, with Raspolozivo 0.
    regProceduresListe("s_Stv_Lag_Lista_Za_Proveru_Kolicina_Porudzbe", [](PozivProcedure& p) {
        const QString robe = s(" IN (SELECT Rob_Id FROM Si_Por WHERE Zipor_Id = :ZiporId)");
        const Sql::Vezivanja v{{s("ZiporId"), p.pInt(s("ZiporId"))}};
        if (p.p(s("Kolicine")).toBool())
            return proveraKolicina(p, robe, v, s(" ORDER BY Stv_Lag.Rob_Id, Stv_Lag.Slg_Id"));
        lista(p,
              s("SELECT Stv_Lag.Rob_Id, 0 AS Raspolozivo FROM Stv_Lag INNER JOIN Zag_Lag ON "
                "Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id INNER JOIN Roba ON Roba.Rob_Id = "
                "Stv_Lag.Rob_Id WHERE Stv_Lag.Rob_Id") +
                  robe,
              v);
    });
}

// The stored positions and the storekeeper's quantities.
void registrujSacuvanePozicije() {
    // The stored positions (clsSLG::NapuniListu): one location (@ZlgId), every location's
    // positions (@ZlgId 0), or one row per article summed over them (@Zbirno); selling values
    // from the article's price on a wholesale location not kept at selling price and in the
    // lists over locations; open customer orders as Poruceno and Raspolozivo with @Porudzbe.
    regProceduresListe("s_Stv_Lag_Lista", [](PozivProcedure& p) {
        const int zlgId = p.pInt(s("ZlgId"));
        const bool zbirno = zlgId == 0 && p.p(s("Zbirno")).toBool();
        const bool porudzbe = p.p(s("Porudzbe")).toBool();
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))}};
        const QString w = uslov(p, v);
        const QString kolUl = s("COALESCE(Stv_Lag.Slg_Kol_Ul, 0)");
        const QString kolIzl = s("COALESCE(Stv_Lag.Slg_Kol_Izl, 0)");
        const QString stanje = kolUl + s(" - ") + kolIzl;
        const QString nabVred =
            s("COALESCE(Stv_Lag.Slg_Nab_Vred_Ul, 0) - COALESCE(Stv_Lag.Slg_Nab_Vred_Izl, 0)");
        QString sql;
        const QString spojevi =
            s(" FROM Stv_Lag INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id"
              " INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id") +
            QLatin1String(kSpojeviRobe) +
            (porudzbe
                 ? s(" LEFT JOIN ") + rezervisano(VrstaRezervacije::Porudzbine, s("por"), false) +
                       s(" ON por.Rob_Id = Roba.Rob_Id")
                 : QString());
        const QString poruceno = s("COALESCE(por.Kolicina, 0)");
        if (zbirno) {
            sql =
                s("SELECT 0 AS Slg_Id, 0 AS Zlg_Id, Roba.Rob_Id AS Rob_Id, Roba.Rob_Sifra AS "
                  "Rob_Sifra, Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Rob_Jm, "
                  "SUM(") +
                kolUl + s(") AS Slg_Kol_Ul, SUM(") + kolIzl + s(") AS Slg_Kol_Izl, SUM(") + stanje +
                s(") AS Stanje, AVG(Stv_Lag.Slg_Pros_Cen) AS Slg_Pros_Cen, "
                  "SUM(Stv_Lag.Slg_Nab_Vred_Ul) AS Slg_Nab_Vred_Ul, SUM(Stv_Lag.Slg_Nab_Vred_Izl) "
                  "AS Slg_Nab_Vred_Izl, SUM(") +
                nabVred + s(") AS NabVred, Roba.Rob_Cena AS Slg_Prod_Cen, SUM(") + kolUl +
                s(" * Roba.Rob_Cena) AS Slg_Prod_Vred_Ul, SUM(") + kolIzl +
                s(" * Roba.Rob_Cena) AS Slg_Prod_Vred_Izl, SUM(") + stanje +
                s(") * Roba.Rob_Cena AS ProdVred, Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, "
                  "Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Por_Id AS Por_Id, Roba.Rob_Cena AS "
                  "Rob_Cena, Roba.Pl_Id_Proizvodjac AS Pl_Id_Proizvodjac, "
                  "Roba.Fl_Id_Proizvodjac AS Fl_Id_Proizvodjac") +
                (porudzbe ? s(", MAX(") + poruceno + s(") AS Poruceno, SUM(") + stanje +
                                s(") - MAX(") + poruceno + s(") AS Raspolozivo")
                          : QString()) +
                spojevi + s(" WHERE Roba.Kom_Id = :KomId") + w +
                s(" GROUP BY Roba.Rob_Id, Roba.Rob_Sifra, Roba.Rob_Naziv, Jedinice_Mere.Jm_Oznaka, "
                  "Roba.Rob_Cena, Roba.Rob_Stara_Sifra, Roba.Rob_Sifra_Dob, Roba.Por_Id, "
                  "Roba.Pl_Id_Proizvodjac, Roba.Fl_Id_Proizvodjac ORDER BY Roba.Rob_Sifra");
        } else {
            // The article's price instead of the position's selling columns: over every
            // location, and on a wholesale location not kept at selling price.
            const QString poCeni =
                zlgId == 0 ? s("1 = 1")
                           : s("Zag_Lag.Zlg_Veleprodaja <> 0 AND Zag_Lag.Zlg_Prod_Cen = 0");
            const auto izbor = [&](const QString& poRobi, const QString& svoje) -> QString {
                return s("CASE WHEN ") + poCeni + s(" THEN ") + poRobi + s(" ELSE ") + svoje +
                       s(" END");
            };
            const QString prodUl =
                izbor(kolUl + s(" * Roba.Rob_Cena"), s("Stv_Lag.Slg_Prod_Vred_Ul"));
            const QString prodIzl =
                izbor(kolIzl + s(" * Roba.Rob_Cena"), s("Stv_Lag.Slg_Prod_Vred_Izl"));
            sql = s("SELECT Stv_Lag.Slg_Id AS Slg_Id, Stv_Lag.Zlg_Id AS Zlg_Id, Roba.Rob_Id AS "
                    "Rob_Id, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Naziv AS Rob_Naziv, "
                    "Jedinice_Mere.Jm_Oznaka AS Rob_Jm, Stv_Lag.Slg_Kol_Ul AS Slg_Kol_Ul, "
                    "Stv_Lag.Slg_Kol_Izl AS Slg_Kol_Izl, ") +
                  stanje +
                  s(" AS Stanje, Stv_Lag.Slg_Pros_Cen AS Slg_Pros_Cen, Stv_Lag.Slg_Nab_Vred_Ul AS "
                    "Slg_Nab_Vred_Ul, Stv_Lag.Slg_Nab_Vred_Izl AS Slg_Nab_Vred_Izl, ") +
                  nabVred + s(" AS NabVred, ") +
                  izbor(s("Roba.Rob_Cena"), s("Stv_Lag.Slg_Prod_Cen")) + s(" AS Slg_Prod_Cen, ") +
                  prodUl + s(" AS Slg_Prod_Vred_Ul, ") + prodIzl + s(" AS Slg_Prod_Vred_Izl, ") +
                  prodUl + s(" - ") + prodIzl +
                  s(" AS ProdVred, Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, Roba.Rob_Sifra_Dob AS "
                    "Rob_Sifra_Dob, Roba.Por_Id AS Por_Id, Roba.Rob_Cena AS Rob_Cena, "
                    "Roba.Pl_Id_Proizvodjac AS Pl_Id_Proizvodjac, Roba.Fl_Id_Proizvodjac AS "
                    "Fl_Id_Proizvodjac") +
                  (zlgId == 0 ? s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv") : QString()) +
                  (porudzbe ? s(", ") + poruceno + s(" AS Poruceno, ") + stanje + s(" - ") +
                                  poruceno + s(" AS Raspolozivo")
                            : QString()) +
                  spojevi +
                  (zlgId != 0 ? s(" WHERE Stv_Lag.Zlg_Id = :ZlgId")
                              : s(" WHERE Roba.Kom_Id = :KomId")) +
                  w + s(" ORDER BY Roba.Rob_Sifra, Stv_Lag.Zlg_Id");
            if (zlgId != 0) v.push_back({s("ZlgId"), zlgId});
        }
        lista(p, sql, v);
    });

    // The storekeeper's quantities of a location for a period (clsSLG::NapuniListuZaMagacin):
    // the warehouse card's rows per article that is not a service, the highest average price
    // of the rows, the article's price; from a day other than 1 January the balance before it
    // as Donos. @H<n>K/O/V: the caller's condition on the list's own columns.
    regProceduresListe("s_Stv_Lag_Lista_Za_Magacin", [](PozivProcedure& p) {
        const QDateTime od = p.p(s("Od")).toDateTime();
        const QDateTime doDana = p.p(s("Do")).toDateTime();
        const QDate pocetak(od.date().year(), 1, 1);
        const bool donos = od.date() != pocetak;
        Sql::Vezivanja v{{s("ZlgId"), p.pInt(s("ZlgId"))},
                         {s("Od"), QDateTime(od.date(), QTime(0, 0))},
                         {s("Do"), QDateTime(doDana.date().addDays(1), QTime(0, 0))}};
        const QString w = uslov(p, v);
        QString donosSpoj, donosIzraz = s("0");
        if (donos) {
            Sql::Vezivanja vd{{s("ZlgIdD"), p.pInt(s("ZlgId"))},
                              {s("PocD"), QDateTime(pocetak, QTime(0, 0))},
                              {s("OdD"), QDateTime(od.date(), QTime(0, 0))}};
            // The same condition, bound under its own names in the carry-over's subquery.
            const QString wd = kopijaUslova(w, v, s("D"), vd);
            donosSpoj = s(" LEFT JOIN (SELECT km.Rob_Id, SUM(km.Kol_Ul - km.Kol_Izl) AS Donos "
                          "FROM Q_Kartica_Magacina km INNER JOIN Roba ON Roba.Rob_Id = km.Rob_Id "
                          "WHERE km.Zlg_Id = :ZlgIdD AND km.Datum >= :PocD AND km.Datum < :OdD") +
                        wd + s(" GROUP BY km.Rob_Id) dn ON dn.Rob_Id = Roba.Rob_Id");
            for (const auto& b : vd) v.push_back(b);
            donosIzraz = s("COALESCE(MAX(dn.Donos), 0)");
        }
        const QString sql =
            s("SELECT 0 AS Slg_Id, :ZlgIdL AS Zlg_Id, Roba.Rob_Id AS Rob_Id, Roba.Rob_Sifra AS "
              "Rob_Sifra, Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Rob_Jm, "
              "Grupe_Roba.Grp_Naziv AS Grp_Naziv, SUM(k.Kol_Ul) AS Slg_Kol_Ul, SUM(k.Kol_Izl) AS "
              "Slg_Kol_Izl, ") +
            donosIzraz + s(" AS Donos, 0 AS Donos_Nab_Vred, ") + donosIzraz +
            s(" + SUM(k.Kol_Ul) - SUM(k.Kol_Izl) AS Stanje, MAX(k.Pros_cen) AS Slg_Pros_Cen, "
              "Roba.Rob_Cena AS Slg_Prod_Cen, 0 AS Slg_Nab_Vred_Ul, 0 AS Slg_Nab_Vred_Izl, 0 AS "
              "NabVred, 0 AS Slg_Prod_Vred_Ul, 0 AS Slg_Prod_Vred_Izl, 0 AS ProdVred, "
              "Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, "
              "Roba.Por_Id AS Por_Id, Roba.Rob_Cena AS Rob_Cena "
              "FROM Q_Kartica_Magacina k INNER JOIN Roba ON Roba.Rob_Id = k.Rob_Id "
              "LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id") +
            QLatin1String(kSpojeviRobe) + donosSpoj +
            s(" WHERE k.Zlg_Id = :ZlgId AND k.Datum >= :Od AND k.Datum < :Do AND "
              "COALESCE(Tipovi_Roba.Tr_Oznaka, '') <> ") +
            kUsl + w +
            s(" GROUP BY Roba.Rob_Id, Roba.Rob_Sifra, Roba.Rob_Naziv, Jedinice_Mere.Jm_Oznaka, "
              "Grupe_Roba.Grp_Naziv, Roba.Rob_Cena, Roba.Rob_Stara_Sifra, Roba.Rob_Sifra_Dob, "
              "Roba.Por_Id");
        v.push_back({s("ZlgIdL"), p.pInt(s("ZlgId"))});
        // The condition's bindings before v is handed on (arguments have no order).
        const QString h = uslovListe(p, v);
        lista(p, s("SELECT * FROM (") + sql + s(") l WHERE 1 = 1") + h + s(" ORDER BY l.Rob_Sifra"),
              v);
    });
}

// The positions as of a period, from the card.
void registrujPozicijeNaDan() {
    // The positions as of a period from the card (clsSLG::NapuniListuNaDan): the card rows of
    // @Od..@Do (both days) per position or per article, the average as the card gives it,
    // with @Donos the year's rows up to @Do for the balance and what came before @Od, with
    // @PlanskaCena the article's planned price; services left out except over every position
    // of every location. @Eksterni: the external documents' card; @Racuni: with unposted
    // invoices. @H<n>K/O/V: the caller's condition on the list's own columns.
    regProceduresListe("s_Stv_Lag_Lista_Na_Dan", [](PozivProcedure& p) {
        const auto m = Dijalekt::motor(p.db());
        const int zlgId = p.pInt(s("ZlgId"));
        const bool zbirno = p.p(s("Zbirno")).toBool();
        const bool donos = p.p(s("Donos")).toBool();
        const bool porudzbe = p.p(s("Porudzbe")).toBool();
        const QString pogled =
            (p.p(s("Eksterni")).toBool() ? s("Q_Kartica_Eksterna") : s("Q_Kartica")) +
            (p.p(s("Racuni")).toBool() ? s("_Realna") : QString());
        const QDate doDana = p.p(s("Do")).toDate();
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))},
                         {s("ZlgId"), zlgId},
                         {s("Do"), QDateTime(doDana.addDays(1), QTime(0, 0))}};
        Sql::Vezivanja uv;
        const QString w = uslov(p, uv);
        // The variant: wholesale not kept at selling price (1), another location (2), summed
        // over the firm's active locations (3), every position of them (4).
        int varijanta = zbirno ? 3 : 4;
        if (zlgId != 0) {
            const QVariant vp = p.skalar(
                s("SELECT CASE WHEN Zlg_Veleprodaja <> 0 AND Zlg_Prod_Cen = 0 THEN 1 ELSE 0 END "
                  "FROM Zag_Lag WHERE Zlg_Id = :ZlgId"),
                {{s("ZlgId"), zlgId}});
            varijanta = vp.toInt() == 1 ? 1 : 2;
        }
        const bool poRobi = varijanta != 4;
        // The card's sums from `od` to the end of @Do, per article (one location or summed) or
        // per position; the caller's condition under names of its own.
        // The card's sums per article (one location or summed) or per position, in one pass:
        // the period's (KU .. PI) and, with carry-over, the year's up to @Do (SKU .. SNI), the
        // period's as sums of its rows only; the caller's condition under names of its own.
        // Positions are joined only for a condition that names them.
        const bool saPozicijom = w.contains(s("Stv_Lag."));
        const QDateTime odDana = QDateTime(p.p(s("Od")).toDate(), QTime(0, 0));
        const QDateTime pocetakGodine(QDate(doDana.year(), 1, 1), QTime(0, 0));
        const bool celaGodina = pocetakGodine <= odDana;
        const auto kartica = [&]() -> QString {
            const QString wk = kopijaUslova(w, uv, s("kx"), v);
            const auto suma = [&](const char* c) -> QString {
                const QString k = s("Kartica.") + QLatin1String(c);
                return donos
                           ? s("SUM(CASE WHEN Kartica.Datum >= :OdP THEN ") + k + s(" ELSE 0 END)")
                           : s("SUM(") + k + s(")");
            };
            // Every row read is of the year when the period starts in it.
            const auto godisnja = [&](const char* c) -> QString {
                const QString k = s("Kartica.") + QLatin1String(c);
                return celaGodina ? s("SUM(") + k + s(")")
                                  : s("SUM(CASE WHEN Kartica.Datum >= :PocetakG THEN ") + k +
                                        s(" ELSE 0 END)");
            };
            QString r = s("(SELECT ") + (poRobi ? QString() : s("Kartica.Zlg_Id, ")) +
                        s("Kartica.Rob_Id, ") + suma("Kol_Ul") + s(" AS KU, ") + suma("Kol_Izl") +
                        s(" AS KI, ") + suma("Nab_Vred_Ul") + s(" AS NU, ") + suma("Nab_Vred_Izl") +
                        s(" AS NI, ") + suma("Prod_Vred_Ul") + s(" AS PU, ") +
                        suma("Prod_Vred_Izl") + s(" AS PI");
            if (donos)
                r += s(", ") + godisnja("Kol_Ul") + s(" AS SKU, ") + godisnja("Kol_Izl") +
                     s(" AS SKI, ") + godisnja("Nab_Vred_Ul") + s(" AS SNU, ") +
                     godisnja("Nab_Vred_Izl") + s(" AS SNI");
            r += s(" FROM ") + pogled +
                 s(" Kartica INNER JOIN Roba ON Roba.Rob_Id = Kartica.Rob_Id INNER JOIN Zag_Lag "
                   "ON Zag_Lag.Zlg_Id = Kartica.Zlg_Id") +
                 (saPozicijom ? s(" LEFT JOIN Stv_Lag ON Stv_Lag.Zlg_Id = Kartica.Zlg_Id AND "
                                  "Stv_Lag.Rob_Id = Kartica.Rob_Id")
                              : QString()) +
                 s(" WHERE Kartica.Datum >= :Dole AND Kartica.Datum < :Do AND ") +
                 (zlgId != 0 ? s("Kartica.Zlg_Id = :ZlgId")
                             : s("Zag_Lag.Kom_Id = :KomId AND Zag_Lag.Zlg_Aktivan <> 0")) +
                 wk + s(" GROUP BY ") + (poRobi ? QString() : s("Kartica.Zlg_Id, ")) +
                 s("Kartica.Rob_Id");
            // Over the firm's locations only articles (positions) with rows in the period.
            if (donos && varijanta >= 3) r += s(" HAVING MAX(Kartica.Datum) >= :OdH");
            return r + s(") per");
        };
        v.push_back({s("Dole"), donos ? std::min(odDana, pocetakGodine) : odDana});
        if (donos) {
            v.push_back({s("OdP"), odDana});
            if (!celaGodina) v.push_back({s("PocetakG"), pocetakGodine});
            if (varijanta >= 3) v.push_back({s("OdH"), odDana});
        }
        const QString period = kartica();
        const auto na = [&](const char* alias, const char* kljuc) -> QString {
            const QString a = QLatin1String(alias);
            QString r = a + s(".Rob_Id = ") + QLatin1String(kljuc) + s(".Rob_Id");
            if (!poRobi)
                r += s(" AND ") + a + s(".Zlg_Id = ") + QLatin1String(kljuc) + s(".Zlg_Id");
            return r;
        };
        const auto zbir = [](const char* a, const char* c) -> QString {
            return s("COALESCE(") + QLatin1String(a) + s(".") + QLatin1String(c) + s(", 0)");
        };
        QString sastav, prodCen, prodUl, prodIzl;
        QString slgId = s("0"), zlg = s("0"), zlgNaziv;
        const QString robaKolone =
            s("Roba.Rob_Id AS Rob_Id, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Naziv AS Rob_Naziv, "
              "Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, "
              "Roba.Por_Id AS Por_Id, Roba.Rob_Cena AS Rob_Cena, Roba.Rob_Planska_Cena AS "
              "Planska, Roba.Rob_Bar_Kod AS Rob_Bar_Kod, Jedinice_Mere.Jm_Oznaka AS Rob_Jm, "
              "Grupe_Roba.Grp_Naziv AS Grp_Naziv");
        const QString robaSpojevi = s(" LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id") +
                                    QLatin1String(kSpojeviRobe);
        const QString bezUsluga = s("COALESCE(Tipovi_Roba.Tr_Oznaka, '') <> ") + kUsl;
        QString gde;
        if (varijanta <= 2) {
            // Every position of the location, the period's rows joined; without carry-over the
            // second variant keeps only positions with rows in the period.
            const bool sve = varijanta == 1 || donos;
            sastav = s(" FROM Stv_Lag INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id INNER JOIN "
                       "Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id") +
                     robaSpojevi + (sve ? s(" LEFT JOIN ") : s(" INNER JOIN ")) + period +
                     s(" ON ") + na("per", "Stv_Lag");
            gde = s(" WHERE Stv_Lag.Zlg_Id = :ZlgId AND ") + bezUsluga + uslov(p, v, false);
            zlg = s("Stv_Lag.Zlg_Id");
            if (varijanta == 1) {
                prodCen = s("Roba.Rob_Cena");
                prodUl = zbir("per", "KU") + s(" * Roba.Rob_Cena");
                prodIzl = zbir("per", "KI") + s(" * Roba.Rob_Cena");
            } else {
                slgId = s("Stv_Lag.Slg_Id");
                prodCen = s("Stv_Lag.Slg_Prod_Cen");
                prodUl = zbir("per", "PU");
                prodIzl = zbir("per", "PI");
            }
        } else {
            sastav = s(" FROM ") + period + s(" INNER JOIN Roba ON Roba.Rob_Id = per.Rob_Id") +
                     robaSpojevi;
            if (varijanta == 3) {
                gde = s(" WHERE ") + bezUsluga;
                prodCen = s("Roba.Rob_Cena");
                prodUl = zbir("per", "PU");
                prodIzl = zbir("per", "PI");
            } else {
                sastav +=
                    s(" INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = per.Zlg_Id LEFT JOIN Stv_Lag "
                      "ON Stv_Lag.Zlg_Id = per.Zlg_Id AND Stv_Lag.Rob_Id = per.Rob_Id");
                zlg = s("per.Zlg_Id");
                zlgNaziv = s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv");
                const QString kp = s("Zag_Lag.Zlg_Prod_Cen <> 0");
                prodCen =
                    s("CASE WHEN ") + kp + s(" THEN Stv_Lag.Slg_Prod_Cen ELSE Roba.Rob_Cena END");
                prodUl = s("CASE WHEN ") + kp + s(" THEN ") + zbir("per", "PU") + s(" ELSE ") +
                         zbir("per", "KU") + s(" * Roba.Rob_Cena END");
                prodIzl = s("CASE WHEN ") + kp + s(" THEN ") + zbir("per", "PI") + s(" ELSE ") +
                          zbir("per", "KI") + s(" * Roba.Rob_Cena END");
            }
        }
        if (porudzbe)
            sastav += s(" LEFT JOIN ") +
                      rezervisano(VrstaRezervacije::Porudzbine, s("por"), false) +
                      s(" ON por.Rob_Id = Roba.Rob_Id");
        const QString osnova =
            s("SELECT ") + slgId + s(" AS Slg_Id, ") + zlg + s(" AS Zlg_Id, ") + robaKolone +
            zlgNaziv + s(", ") + zbir("per", "KU") + s(" AS KU, ") + zbir("per", "KI") +
            s(" AS KI, ") + zbir("per", "NU") + s(" AS NU, ") + zbir("per", "NI") + s(" AS NI, ") +
            (donos ? zbir("per", "SKU") + s(" AS SKU, ") + zbir("per", "SKI") + s(" AS SKI, ") +
                         zbir("per", "SNU") + s(" AS SNU, ") + zbir("per", "SNI") + s(" AS SNI, ")
                   : QString()) +
            prodCen + s(" AS PC, ") + prodUl + s(" AS PU, ") + prodIzl + s(" AS PI") +
            (porudzbe ? s(", COALESCE(por.Kolicina, 0) AS Poruceno") : QString()) + sastav + gde;

        // Over the base row x: the period's sums, the carry-over and the average.
        const bool planska = p.p(s("PlanskaCena")).toBool() && varijanta != 1;
        const QString stanje = donos ? s("(x.SKU - x.SKI)") : s("(x.KU - x.KI)");
        const QString donosKol = donos ? s("((x.SKU - x.KU) - (x.SKI - x.KI))") : s("0");
        const QString kolUl = varijanta == 3 ? s("x.KU") : Dijalekt::zaokruzi(m, s("x.KU"), 3);
        const QString kolIzl = varijanta == 3 ? s("x.KI") : Dijalekt::zaokruzi(m, s("x.KI"), 3);
        const QString prosek = s("CASE WHEN ") + kolUl + s(" = ") + kolIzl +
                               s(" THEN CASE WHEN x.KU = 0 THEN 0 ELSE x.NU / x.KU END ELSE "
                                 "(x.NU - x.NI) / (x.KU - x.KI) END");
        QString pros = prosek, nabUl = s("x.NU"), nabIzl = s("x.NI");
        QString nabVred = donos ? s("(x.SNU - x.SNI)") : s("(x.NU - x.NI)");
        QString donosNab = donos ? s("((x.SNU - x.NU) - (x.SNI - x.NI))") : s("0");
        QString pc = s("x.PC"), pu = s("x.PU"), pi = s("x.PI");
        if (planska) {
            pros = s("x.Planska");
            nabUl = s("x.KU * x.Planska");
            nabIzl = s("x.KI * x.Planska");
            nabVred = stanje + s(" * x.Planska");
            donosNab = donosKol + s(" * x.Planska");
            if (varijanta == 2) {
                pc = s("x.Planska");
                pu = s("x.KU * x.Planska");
                pi = s("x.KI * x.Planska");
            }
        }
        const QString lista_ =
            s("SELECT x.Slg_Id, x.Zlg_Id, x.Rob_Id, x.Rob_Sifra, x.Rob_Naziv, x.Rob_Stara_Sifra, "
              "x.Rob_Sifra_Dob, x.Por_Id, x.Rob_Cena, x.Rob_Jm, x.Grp_Naziv, x.Rob_Bar_Kod") +
            (zlgNaziv.isEmpty() ? QString() : s(", x.Zlg_Naziv")) +
            s(", x.KU AS Slg_Kol_Ul, x.KI AS Slg_Kol_Izl, ") + stanje + s(" AS Stanje, ") + pros +
            s(" AS Slg_Pros_Cen, ") + nabUl + s(" AS Slg_Nab_Vred_Ul, ") + nabIzl +
            s(" AS Slg_Nab_Vred_Izl, ") + nabVred + s(" AS NabVred, ") + pc +
            s(" AS Slg_Prod_Cen, ") + pu + s(" AS Slg_Prod_Vred_Ul, ") + pi +
            s(" AS Slg_Prod_Vred_Izl, ") + pu + s(" - ") + pi + s(" AS ProdVred, ") + donosKol +
            s(" AS Donos, ") + donosNab + s(" AS Donos_Nab_Vred") +
            (porudzbe ? s(", x.Poruceno AS Poruceno, ") + stanje + s(" - x.Poruceno AS Raspolozivo")
                      : QString()) +
            s(" FROM (") + osnova + s(") x");
        const QString h = uslovListe(p, v);
        lista(p,
              s("SELECT * FROM (") + lista_ + s(") l WHERE 1 = 1") + h +
                  s(" ORDER BY l.Rob_Sifra, l.Zlg_Id"),
              v);
    });
}

// Balances and summaries from the stock card.
void registrujSumeKartice() {
    // The balance of an article in a location up to the end of @Do, or (@DnevRedBr above 0)
    // over the movements before that journal ordinal; 0 without movements.
    regProceduresListe("s_Kartica_Stanje_Robe", [](PozivProcedure& p) {
        const int redBr = p.pInt(s("DnevRedBr"));
        Sql::Vezivanja v{{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("RobId"), p.pInt(s("RobId"))}};
        QString gde;
        if (redBr > 0) {
            gde = s(" AND Dnev_Red_Br < :RedBr");
            v.push_back({s("RedBr"), redBr});
        } else {
            gde = s(" AND Datum < :Do");
            v.push_back({s("Do"), QDateTime(p.p(s("Do")).toDate().addDays(1), QTime(0, 0))});
        }
        p.postaviIzlaz(p.skalar(s("SELECT COALESCE(SUM(Kol_Ul), 0) - COALESCE(SUM(Kol_Izl), 0) "
                                  "FROM Q_Kartica WHERE Zlg_Id = :ZlgId AND Rob_Id = :RobId") +
                                    gde,
                                v)
                           .toDouble());
    });
    // Per day of the year of @Do up to its end: the article's receipts and issues in the
    // location.
    regProceduresListe("s_Kartica_Dinamika", [](PozivProcedure& p) {
        const auto m = Dijalekt::motor(p.db());
        const QDate d = p.p(s("Do")).toDate();
        const auto deo = [&](const char* pg, const char* lite) -> QString {
            return m == Dijalekt::Motor::PostgreSQL
                       ? s("CAST(EXTRACT(") + QLatin1String(pg) + s(" FROM Datum) AS INTEGER)")
                       : s("CAST(strftime('") + QLatin1String(lite) + s("', Datum) AS INTEGER)");
        };
        const QString g = deo("YEAR", "%Y"), me = deo("MONTH", "%m"), dn = deo("DAY", "%d");
        lista(p,
              s("SELECT ") + g + s(" AS Godina, ") + me + s(" AS Mesec, ") + dn +
                  s(" AS Dan, SUM(Kol_Ul) AS Kol_Ul, SUM(Kol_Izl) AS Kol_Izl FROM Q_Kartica WHERE "
                    "Zlg_Id = :ZlgId AND Rob_Id = :RobId AND Datum >= :Od AND Datum < :Do GROUP "
                    "BY ") +
                  g + s(", ") + me + s(", ") + dn + s(" ORDER BY 1, 2, 3"),
              {{s("ZlgId"), p.pInt(s("ZlgId"))},
               {s("RobId"), p.pInt(s("RobId"))},
               {s("Od"), QDateTime(QDate(d.year(), 1, 1), QTime(0, 0))},
               {s("Do"), QDateTime(d.addDays(1), QTime(0, 0))}});
    });
    // Per location of the firm holding a position of the article: its balance in the year of
    // @Do up to its end (Null without movements).
    regProceduresListe("s_Kartica_Po_Svim_Lagerima", [](PozivProcedure& p) {
        const QDate d = p.p(s("Do")).toDate();
        lista(p,
              s("SELECT Zag_Lag.Zlg_Id AS Zlg_Id, Zag_Lag.Zlg_Naziv AS Zlg_Naziv, "
                "SUM(k.Kol_Ul - k.Kol_Izl) AS Stanje FROM Zag_Lag INNER JOIN Stv_Lag ON "
                "Stv_Lag.Zlg_Id = Zag_Lag.Zlg_Id AND Stv_Lag.Rob_Id = :RobId LEFT JOIN Q_Kartica k "
                "ON k.Zlg_Id = Zag_Lag.Zlg_Id AND k.Rob_Id = :RobId2 AND k.Datum >= :Od AND "
                "k.Datum < :Do WHERE Zag_Lag.Kom_Id = :KomId GROUP BY Zag_Lag.Zlg_Id, "
                "Zag_Lag.Zlg_Naziv, Zag_Lag.Zlg_Red_Br ORDER BY Zag_Lag.Zlg_Red_Br"),
              {{s("RobId"), p.pInt(s("RobId"))},
               {s("RobId2"), p.pInt(s("RobId"))},
               {s("Od"), QDateTime(QDate(d.year(), 1, 1), QTime(0, 0))},
               {s("Do"), QDateTime(d.addDays(1), QTime(0, 0))},
               {s("KomId"), p.pInt(s("KomId"))}});
    });
    // The article's movement in the location per document kind, @Od..@Do (both days), as the
    // totals window's Naziv and Vrednost.
    regProceduresListe("s_Kartica_Po_Dokumentima", [](PozivProcedure& p) {
        lista(p,
              s("SELECT Dnev_Dok AS Naziv, SUM(Kol_Ul - Kol_Izl) AS Vrednost FROM Q_Kartica "
                "WHERE Zlg_Id = :ZlgId AND Rob_Id = :RobId AND Datum >= :Od AND Datum < :Do "
                "GROUP BY Dnev_Dok ORDER BY Dnev_Dok"),
              {{s("ZlgId"), p.pInt(s("ZlgId"))},
               {s("RobId"), p.pInt(s("RobId"))},
               {s("Od"), QDateTime(p.p(s("Od")).toDate(), QTime(0, 0))},
               {s("Do"), QDateTime(p.p(s("Do")).toDate().addDays(1), QTime(0, 0))}});
    });
    // The year's financial totals per article of the location (@Godina): purchase values and
    // quantities in and out, and the year's opening stock; @U parts on the card's tables,
    // @H parts on the sums (NabVred: what stays of the purchase value).
    regProceduresListe("s_Kartica_Za_Finansijsko", [](PozivProcedure& p) {
        const int g = p.pInt(s("Godina"));
        Sql::Vezivanja v{{s("ZlgId"), p.pInt(s("ZlgId"))},
                         {s("ZlgId2"), p.pInt(s("ZlgId"))},
                         {s("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
                         {s("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))},
                         {s("Od2"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
                         {s("Do2"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))}};
        const QString w = uslov(p, v);
        const QString sql =
            s("SELECT Roba.Rob_Id AS Rob_Id, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Naziv AS "
              "Rob_Naziv, Roba.Tr_Id AS Tr_Id, Roba.Grp_Id AS Grp_Id, Jedinice_Mere.Jm_Naziv AS "
              "Jm_Naziv, Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, SUM(Kartica.Nab_Vred_Ul) AS "
              "UP_Duguje, SUM(Kartica.Nab_Vred_Izl) AS UP_Potrazuje, SUM(Kartica.Kol_Ul) AS "
              "UP_Duguje_Kol, SUM(Kartica.Kol_Izl) AS UP_Potrazuje_Kol, COALESCE(MAX(ps.NV), 0) "
              "AS PS_Duguje, COALESCE(MAX(ps.KU), 0) AS PS_Duguje_Kol FROM Q_Kartica Kartica "
              "INNER JOIN Roba ON Roba.Rob_Id = Kartica.Rob_Id INNER JOIN Zag_Lag ON "
              "Zag_Lag.Zlg_Id = Kartica.Zlg_Id LEFT JOIN Stv_Lag ON Stv_Lag.Zlg_Id = "
              "Kartica.Zlg_Id AND Stv_Lag.Rob_Id = Kartica.Rob_Id") +
            QLatin1String(kSpojeviRobe) +
            s(" LEFT JOIN (SELECT Rob_Id, SUM(Nab_Vred_Ul) AS NV, SUM(Kol_Ul) AS KU FROM q_kar_ps "
              "WHERE Zlg_Id = :ZlgId2 AND Datum >= :Od2 AND Datum < :Do2 GROUP BY Rob_Id) ps ON "
              "ps.Rob_Id = Roba.Rob_Id WHERE Kartica.Zlg_Id = :ZlgId AND Kartica.Datum >= :Od "
              "AND Kartica.Datum < :Do") +
            w +
            s(" GROUP BY Roba.Rob_Id, Roba.Rob_Sifra, Roba.Rob_Naziv, Roba.Tr_Id, Roba.Grp_Id, "
              "Jedinice_Mere.Jm_Naziv, Jedinice_Mere.Jm_Oznaka");
        static const QHash<QString, QString> sume{
            {s("up_duguje"), s("l.UP_Duguje")},
            {s("up_potrazuje"), s("l.UP_Potrazuje")},
            {s("up_duguje_kol"), s("l.UP_Duguje_Kol")},
            {s("up_potrazuje_kol"), s("l.UP_Potrazuje_Kol")},
            {s("ps_duguje"), s("l.PS_Duguje")},
            {s("ps_duguje_kol"), s("l.PS_Duguje_Kol")},
            {s("nabvred"), s("(l.UP_Duguje - l.UP_Potrazuje)")}};
        const QString h = uslovListe(p, v, sume);
        lista(p, s("SELECT * FROM (") + sql + s(") l WHERE 1 = 1") + h + s(" ORDER BY l.Rob_Sifra"),
              v);
    });
    // Per location and article: quantities, values at the movement's average, selling values
    // and the last journal ordinal; one location (@ZlgId above 0, with the @U parts) or every
    // location of the firm.
    regProceduresListe("s_Kartica_Sume", [](PozivProcedure& p) {
        const int zlgId = p.pInt(s("ZlgId"));
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))}};
        QString gde = s(" WHERE Zag_Lag.Kom_Id = :KomId");
        if (zlgId >= 1) {
            gde += s(" AND Kartica.Zlg_Id = :ZlgId");
            v.push_back({s("ZlgId"), zlgId});
            gde += uslov(p, v);
        }
        lista(p,
              s("SELECT Kartica.Zlg_Id AS Zlg_Id, Kartica.Rob_Id AS Rob_Id, SUM(Kartica.Kol_Ul) "
                "AS Ulaz, SUM(Kartica.Kol_Izl) AS Izlaz, SUM(Kartica.Kol_Ul * Kartica.Pros_cen) "
                "AS Nab_Vred_Ul, SUM(Kartica.Kol_Izl * Kartica.Pros_cen) AS Nab_Vred_Izl, "
                "SUM(Kartica.Prod_Vred_Ul) AS Prod_Vred_Ul, SUM(Kartica.Prod_Vred_Izl) AS "
                "Prod_Vred_Izl, MAX(Kartica.Dnev_Red_Br) AS Red_Br FROM Q_Kartica Kartica INNER "
                "JOIN Roba ON Roba.Rob_Id = Kartica.Rob_Id INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = "
                "Kartica.Zlg_Id LEFT JOIN Stv_Lag ON Stv_Lag.Zlg_Id = Kartica.Zlg_Id AND "
                "Stv_Lag.Rob_Id = Kartica.Rob_Id") +
                  QLatin1String(kSpojeviRobe) + gde +
                  s(" GROUP BY Kartica.Zlg_Id, Kartica.Rob_Id ORDER BY Kartica.Zlg_Id, "
                    "Kartica.Rob_Id"),
              v);
    });
    // Every movement's selling price: one location (@ZlgId 1 or more) or the firm's.
    regProceduresListe("s_Kartica_Prodajne_Cene", [](PozivProcedure& p) {
        const int zlgId = p.pInt(s("ZlgId"));
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))}};
        QString gde = s(" WHERE Zag_Lag.Kom_Id = :KomId");
        if (zlgId >= 1) {
            gde += s(" AND k.Zlg_Id = :ZlgId");
            v.push_back({s("ZlgId"), zlgId});
        }
        lista(p,
              s("SELECT k.Zlg_Id, k.Rob_Id, k.Dnev_Red_Br, k.Prod_Cen FROM Q_Kartica k INNER JOIN "
                "Zag_Lag ON Zag_Lag.Zlg_Id = k.Zlg_Id") +
                  gde + s(" ORDER BY k.Zlg_Id, k.Rob_Id, k.Dnev_Red_Br"),
              v);
    });
}

// The transfer database's list, consignment sign-offs and the bookshop's lists.
void registrujOdjaveIKnjizaru() {
    // On the transfer database: the location's positions with the unposted invoices there.
    regProceduresListe("s_Stv_Lag_Lista_Na_Serveru_Za_Prenos", [](PozivProcedure& p) {
        lista(p,
              s("SELECT Stv_Lag.*, Roba.Rob_Sifra AS Rob_Sifra, COALESCE(ir.Kolicina, 0) AS "
                "Kol_Izl_Zir "
                "FROM Stv_Lag INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id LEFT JOIN ") +
                  rezervisano(VrstaRezervacije::NeproknjizeniRacuni, s("ir"), true) +
                  s(" ON ir.Rob_Id = Stv_Lag.Rob_Id AND ir.Zlg_Id = Stv_Lag.Zlg_Id WHERE "
                    "Stv_Lag.Zlg_Id = :ZlgId"),
              {{s("ZlgId"), p.pInt(s("ZlgId"))}});
    });
    // Sold consignment goods still to sign off: per position of the location whose article
    // the producer (the natural person when given, else the legal one) supplies, the issues on
    // the card up to and including @Do less what dispatch notes, loans and earlier sign-offs
    // took; "RATE" / "BEZ RATA" count the sign-offs of that kind and subtract the retail sales
    // of the other. The last receipt's number, price and rebate come along for the chooser.
    regProceduresListe("s_Stv_Lag_Lista_Za_Odjavu", [](PozivProcedure& p) {
        using OdjavaKomisiona::Vrsta;
        const int zlgId = p.pInt(s("ZlgId"));
        const QString sta = p.pText(s("Sta")).trimmed().toUpper();
        const QDateTime doDana = p.p(s("Do")).toDateTime();
        Sql::Vezivanja v{
            {s("ZlgId"), zlgId}, {s("Z1"), zlgId},
            {s("Z2"), zlgId},    {s("Z3"), zlgId},
            {s("Z4"), zlgId},    {s("Do"), QDateTime(doDana.date().addDays(1), QTime(0, 0))},
            {s("Z6"), zlgId},    {s("Do6"), QDateTime(doDana.date().addDays(1), QTime(0, 0))}};
        QString proizvodjac;
        if (p.pInt(s("FlId")) > 0) {
            proizvodjac = s(" AND Roba.Fl_Id_Proizvodjac = :Proiz");
            v.push_back({s("Proiz"), p.pInt(s("FlId"))});
        } else if (p.pInt(s("PlId")) > 0) {
            proizvodjac = s(" AND Roba.Pl_Id_Proizvodjac = :Proiz");
            v.push_back({s("Proiz"), p.pInt(s("PlId"))});
        }
        const int rateOdjava = sta == s("RATE") ? 1 : sta == s("BEZ RATA") ? 0 : -1;
        QString maloprodaja, mp = s("0");
        if (rateOdjava >= 0) {
            // Retail sales of the other kind leave the consignment outside this sign-off.
            maloprodaja =
                s(" LEFT JOIN ") + umanjenje(Vrsta::Maloprodaja, s("mp"), s("Z5"), 1 - rateOdjava);
            mp = s("COALESCE(mp.Kolicina, 0)");
            v.push_back({s("Z5"), zlgId});
        }
        const QString sql =
            s("SELECT Stv_Lag.Slg_Id AS Slg_Id, Stv_Lag.Zlg_Id AS Zlg_Id, "
              "Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, "
              "Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Naziv AS Rob_Naziv, "
              "COALESCE(ki.Kolicina, 0) - COALESCE(io.Kolicina, 0) - COALESCE(pz.Kolicina, 0) - "
              "COALESCE(od.Kolicina, 0) - ") +
            mp +
            s(" AS Stanje, Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, Roba.Por_Id AS Por_Id, "
              "Roba.Rob_Id AS Rob_Id, Roba.Rob_Cena AS Rob_Cena, Porezi.Por_Stopa AS "
              "Por_Stopa, Stv_Lag.Slg_Pros_Cen AS Slg_Pros_Cen, Stv_Lag.Slg_Prod_Cen AS "
              "Slg_Prod_Cen, Pravna_Lica.Pl_Naziv AS Pl_Naziv, pri.Prijemnica AS Prijemnica, "
              "pri.Sup_Nab_Cen AS Sup_Nab_Cen, pri.Sup_Rabat AS Sup_Rabat "
              "FROM Stv_Lag INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id") +
            QLatin1String(kSpojeviRobe) +
            s(" LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Roba.Pl_Id_Proizvodjac "
              "LEFT JOIN (SELECT Rob_Id, SUM(Kol_Izl) AS Kolicina FROM Q_Kartica WHERE "
              "Zlg_Id = :Z1 AND Datum < :Do GROUP BY Rob_Id) ki ON ki.Rob_Id = "
              "Roba.Rob_Id LEFT JOIN ") +
            umanjenje(Vrsta::InterneOtpremnice, s("io"), s("Z2")) + s(" LEFT JOIN ") +
            umanjenje(Vrsta::Pozajmice, s("pz"), s("Z3")) + s(" LEFT JOIN ") +
            umanjenje(Vrsta::Odjave, s("od"), s("Z4"), rateOdjava) + maloprodaja +
            // The last posted goods receipt of the article into the location up to the day.
            s(" LEFT JOIN (SELECT Su_Pri.Rob_Id AS Rob_Id, Zu_Pri.Zup_Br_Dok AS Prijemnica, "
              "Su_Pri.Sup_Nab_Cen AS Sup_Nab_Cen, Su_Pri.Sup_Rabat AS Sup_Rabat, ROW_NUMBER() "
              "OVER (PARTITION BY Su_Pri.Rob_Id ORDER BY Zu_Pri.Zup_Datum DESC, Su_Pri.Sup_Id "
              "DESC) AS Rb FROM Su_Pri INNER JOIN Zu_Pri ON Zu_Pri.Zup_Id = Su_Pri.Zup_Id WHERE "
              "Zu_Pri.Zlg_Id = :Z6 AND Zu_Pri.Zup_Proknjizeno <> 0 AND Zu_Pri.Zup_Datum < :Do6) "
              "pri ON pri.Rob_Id = Roba.Rob_Id AND pri.Rb = 1") +
            s(" WHERE Stv_Lag.Zlg_Id = :ZlgId") + proizvodjac;
        // Planned anew at every call, the card's union costs more than reading it.
        p.vratiSkup(Sql::upitOpstimPlanom(p.db(), sql, v));
    });

    // The bookshop's stock: positions of one location, of the firm's retail and
    // discount-supplied locations and its services, or, when every location of the database
    // keeps selling prices, every article of the firm; with the book's author, discount and
    // publisher and the producer as Dobavljac.
    regProceduresListe("s_Stv_Lag_Lista_Za_Knjizaru", [](PozivProcedure& p) {
        const int zlgId = p.pInt(s("ZlgId"));
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))}};
        QString gde;
        if (zlgId != 0) {
            gde = s(" AND Stv_Lag.Zlg_Id = :ZlgId");
            v.push_back({s("ZlgId"), zlgId});
        } else if (p.skalar(s("SELECT COUNT(*) FROM Zag_Lag WHERE COALESCE(Zlg_Prod_Cen, 0) = 0"))
                       .toInt() != 0) {
            gde = s(" AND ((Zag_Lag.Kom_Id = :KomId2 AND (Zag_Lag.Zlg_Maloprodaja <> 0 OR "
                    "Zag_Lag.Zlg_Id_Diskont > 0)) OR Tipovi_Roba.Tr_Oznaka = ") +
                  kUsl + s(")");
            v.push_back({s("KomId2"), p.pInt(s("KomId"))});
        }
        const QString w = uslov(p, v);
        lista(p,
              s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                  s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, Zag_Lag.Zlg_Maloprodaja AS "
                    "Zlg_Maloprodaja, Zag_Lag.Zlg_Prod_Cen AS Zlg_Prod_Cen, "
                    "COALESCE(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl, 0) AS Stanje, "
                    "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
                    "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
                  QLatin1String(kRoba) +
                  s(", Knjige.Knj_Autor AS Knj_Autor, Knjige.Knj_Popust AS Knj_Popust, ") +
                  QLatin1String(kIzdavacKnjige) +
                  s(" AS Izdavac, Pravna_Lica.Pl_Naziv AS Dobavljac, CASE WHEN "
                    "Tipovi_Roba.Tr_Oznaka = ") +
                  kUsl +
                  s(" THEN Roba.Rob_Cena ELSE Stv_Lag.Slg_Prod_Cen END AS Prod_Cen "
                    "FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id "
                    "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id "
                    "LEFT JOIN Knjige ON Knjige.Knj_Id = Roba.Rob_Id") +
                  QLatin1String(kSpojIzdavaca) +
                  s(" LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Roba.Pl_Id_Proizvodjac") +
                  QLatin1String(kSpojeviRobe) + s(" WHERE Roba.Kom_Id = :KomId") + gde + w +
                  s(" ORDER BY Roba.Rob_Sifra"),
              v);
    });

    // The books of the firm that the producer supplies, with every position.
    regProceduresListe("s_Stv_Lag_Lista_Za_Porudzbenicu", [](PozivProcedure& p) {
        QString sql = skupPozicija();
        sql.replace(s(", Tipovi_Roba.Tr_Oznaka AS Tr_Oznaka"), QString());
        sql.replace(s(" AS Prod_Cen FROM"),
                    s(" AS Prod_Cen, CAST(NULL AS DOUBLE PRECISION) AS Porudzba, ") +
                        QLatin1String(kIzdavacKnjige) +
                        s(" AS Izdavac, Knjige.Knj_Autor AS Knj_Autor FROM"));
        lista(p,
              sql + s(" INNER JOIN Knjige ON Knjige.Knj_Id = Roba.Rob_Id") +
                  QLatin1String(kSpojIzdavaca) +
                  s(" WHERE Roba.Kom_Id = :KomId AND Roba.Pl_Id_Proizvodjac = :PlId ORDER BY "
                    "Zag_Lag.Zlg_Naziv, Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl"),
              {{s("KomId"), p.pInt(s("KomId"))}, {s("PlId"), p.pInt(s("PlId"))}});
    });
}

// The lists no screen calls.
void registrujListeBezEkrana() {
    // The retail positions of the article with the code and a positive balance (or the
    // service); none: its positions in the firm's other locations, whatever their balance.
    regProceduresListe("s_Stv_Lag_Nadji_Po_Sifri", [](PozivProcedure& p) {
        const Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))},
                               {s("KomId2"), p.pInt(s("KomId"))},
                               {s("Sifra"), p.pText(s("Sifra"))}};
        RecordSet rs = p.upit(prvoTrazenje(s("Roba.Rob_Sifra = :Sifra")), v);
        if (rs.RecordCount() == 0)
            rs = p.upit(
                s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                    s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, Zag_Lag.Zlg_Maloprodaja AS "
                      "Zlg_Maloprodaja, Stavke_Magacina.Mag_Id AS Mag_Id, ") +
                    QLatin1String(kIzvedene) + s(", ") + QLatin1String(kRoba) +
                    s(" FROM Stv_Lag INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id "
                      "INNER JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id LEFT JOIN Stavke_Magacina "
                      "ON Stavke_Magacina.Slg_Id = Stv_Lag.Slg_Id") +
                    QLatin1String(kSpojeviRobe) +
                    s(" WHERE Roba.Rob_Sifra = :Sifra AND ((Zag_Lag.Kom_Id = :KomId AND "
                      "Zag_Lag.Zlg_Maloprodaja = 0) OR (Roba.Kom_Id = :KomId2 AND "
                      "Tipovi_Roba.Tr_Oznaka = ") +
                    kUsl + s(")) ORDER BY Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl DESC"),
                v);
        p.vratiSkup(std::move(rs));
    });
    regProceduresListe("s_Stv_Lag_Nadji_Po_Bar_Kodu", [](PozivProcedure& p) {
        lista(p, prvoTrazenje(s("Roba.Rob_Bar_Kod = :Kod")),
              {{s("KomId"), p.pInt(s("KomId"))},
               {s("KomId2"), p.pInt(s("KomId"))},
               {s("Kod"), p.pText(s("BarKod"))}});
    });

    // The articles marked for a cafe's register with their positions; at the register only
    // those in retail discount stores (of the register's number when it has one).
    regProceduresListe("s_Stv_Lag_Lista_Za_Kafic", [](PozivProcedure& p) {
        lista(p,
              kolonePozicijeRobe() +
                  s(" FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id LEFT JOIN "
                    "Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id AND Zag_Lag.Zlg_Maloprodaja <> 0") +
                  QLatin1String(kSpojeviRobe) +
                  s(" WHERE Roba.Kom_Id = :KomId AND Roba.Rob_Prikaz_Na_Kasi <> 0 ORDER BY "
                    "Roba.Rob_Naziv"),
              {{s("KomId"), p.pInt(s("KomId"))}});
    });
    regProceduresListe("s_Stv_Lag_Lista_Za_Izbor_Robe_Na_Kasi_Kafica", [](PozivProcedure& p) {
        Sql::Vezivanja v{{s("KomId"), p.pInt(s("KomId"))}};
        QString redBr;
        if (p.pInt(s("ZlgRedBr")) > 0) {
            redBr = s(" AND Zag_Lag.Zlg_Red_Br = :RedBr");
            v.push_back({s("RedBr"), p.pInt(s("ZlgRedBr"))});
        }
        lista(p,
              kolonePozicijeRobe() +
                  s(" FROM Roba INNER JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id INNER JOIN "
                    "Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id AND Zag_Lag.Zlg_Maloprodaja <> 0 "
                    "AND Zag_Lag.Zlg_Diskont <> 0") +
                  redBr + QLatin1String(kSpojeviRobe) +
                  s(" WHERE Roba.Kom_Id = :KomId AND Roba.Rob_Prikaz_Na_Kasi <> 0 ORDER BY "
                    "Roba.Rob_Naziv"),
              v);
    });

    // Every position of a location with the article's balance in another one; the unit's mark
    // as Rob_Jm.
    regProceduresListe("s_Stv_Lag_Lista_Za_Sveju", [](PozivProcedure& p) {
        lista(p,
              s("SELECT Stv_Lag.*, ") + QLatin1String(kIzvedene) +
                  s(", Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Sifra_Dob AS Rob_SIFRA_DOB, "
                    "Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Rob_Jm, Roba.Por_Id "
                    "AS Por_Id, Roba.Rob_Cena AS Rob_Cena, COALESCE(kol.Slg_Kol_Ul - "
                    "kol.Slg_Kol_Izl, 0) AS Stanje_Kol FROM Stv_Lag INNER JOIN Roba ON "
                    "Roba.Rob_Id = Stv_Lag.Rob_Id LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id "
                    "= Roba.Jm_Id LEFT JOIN Stv_Lag kol ON kol.Rob_Id = Stv_Lag.Rob_Id AND "
                    "kol.Zlg_Id = :ZlgIdKol WHERE Stv_Lag.Zlg_Id = :ZlgId ORDER BY "
                    "Roba.Rob_Sifra"),
              {{s("ZlgIdKol"), p.pInt(s("ZlgIdKol"))}, {s("ZlgId"), p.pInt(s("ZlgId"))}});
    });

    // The books held in the locations named "Maloprodaja" or "Komision", for the transfer.
    regProceduresListe("s_Stv_Lag_Lista_Za_Prenos_Za_Tambera", [](PozivProcedure& p) {
        lista(p,
              s("SELECT Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Naziv AS Rob_Naziv, "
                "nad.Grp_Naziv AS Grupa, Grupe_Roba.Grp_Naziv AS Podgrupa, ") +
                  QLatin1String(kIzdavacKnjige) +
                  s(" AS Izdavac, Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl AS Kolicina, "
                    "Pravna_Lica.Pl_Naziv AS Dobavljac, Stv_Lag.Slg_Prod_Cen AS Cena FROM "
                    "Stv_Lag INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id INNER JOIN "
                    "Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id INNER JOIN Knjige ON Knjige.Knj_Id = "
                    "Roba.Rob_Id INNER JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = "
                    "Roba.Pl_Id_Proizvodjac LEFT JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = "
                    "Roba.Grp_Id LEFT JOIN Grupe_Roba nad ON nad.Grp_Id = "
                    "Grupe_Roba.Grp_Id_Roditelj") +
                  QLatin1String(kSpojIzdavaca) +
                  s(" WHERE Zag_Lag.Zlg_Naziv IN ('Maloprodaja', 'Komision') ORDER BY "
                    "Roba.Rob_Sifra"),
              {});
    });

    // The price list of a location: its positions with the article's group (Grupe_Roba) and
    // unit mark under the names the list has always had.
    regProceduresListe("s_Stv_Lag_Lista_Za_Cenovnik", [](PozivProcedure& p) {
        lista(p,
              s("SELECT Roba.Rob_Id AS Rob_Id, Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Naziv AS "
                "Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Rob_Jm, Grupe_Roba.Grp_Red_Br AS "
                "Grup_Rbr, Grupe_Roba.Grp_Naziv AS Grup_Naziv, Stv_Lag.Slg_Prod_Cen AS "
                "SLG_PROD_CEN FROM Stv_Lag LEFT JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id LEFT "
                "JOIN Grupe_Roba ON Grupe_Roba.Grp_Id = Roba.Grp_Id LEFT JOIN Jedinice_Mere ON "
                "Jedinice_Mere.Jm_Id = Roba.Jm_Id WHERE Stv_Lag.Zlg_Id = :ZlgId ORDER BY "
                "Roba.Rob_Sifra"),
              {{s("ZlgId"), p.pInt(s("ZlgId"))}});
    });
}

// The pharmacy's lists.
void registrujListeApoteke() {
    // Active articles with their position in the location or without any position (the
    // firm's positions in local wholesale locations when @ZlgId is 0), less what customer
    // orders, invoices without a delivery note and unposted delivery notes hold back.
    regProceduresListe("s_Stv_Lag_Lista_Za_Izbor_FARM", [](PozivProcedure& p) {
        const int zlgId = p.pInt(s("ZlgId"));
        const Rezervisano r =
            rezervacije({VrstaRezervacije::Porudzbine, VrstaRezervacije::RacuniBezOtpremnice,
                         VrstaRezervacije::NeproknjizeneOtpremnice});
        const QString stanje = s("Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl");
        QString spoj, gde;
        Sql::Vezivanja v;
        if (zlgId != 0) {
            spoj =
                s(" LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id AND Stv_Lag.Zlg_Id = "
                  ":ZlgId");
            gde =
                s(" AND (Stv_Lag.Slg_Id IS NOT NULL OR NOT EXISTS (SELECT 1 FROM Stv_Lag sl "
                  "WHERE sl.Rob_Id = Roba.Rob_Id))");
            v.push_back({s("ZlgId"), zlgId});
        } else {
            spoj =
                s(" INNER JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id INNER JOIN Zag_Lag ON "
                  "Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id AND Zag_Lag.Zlg_Lokalni <> 0 AND "
                  "Zag_Lag.Zlg_Maloprodaja = 0");
            gde = s(" AND Roba.Kom_Id = :KomId");
            v.push_back({s("KomId"), p.pInt(s("KomId"))});
        }
        lista(p,
              s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                  s(", Roba.Rob_Id AS Rob_Id, ") +
                  koloneApoteke(stanje, r.zbir, stanje + s(" - ") + r.zbir) + s(" FROM Roba") +
                  spoj + QLatin1String(kSpojeviApoteke) + r.spojevi +
                  s(" WHERE Roba.Rob_Aktivna <> 0") + gde + s(" ORDER BY Roba.Rob_Sifra"),
              v);
    });
    regProceduresListe("s_Stv_Lag_Lista_Za_Povratnicu_Kupca_FARM", [](PozivProcedure& p) {
        listaPovratnice(p, "Si_Rac", "Zir_Id", "Sir",
                        s("Si_Rac.Sir_Pros_Cen AS Sir_Pros_Cen, Si_Rac.Sir_Cena AS Sir_Cena, "
                          "Si_Rac.Sir_Cena AS Slg_Prod_Cen"),
                        p.pInt(s("ZirId")));
    });
    regProceduresListe("s_Stv_Lag_Lista_Za_Povratnicu_Dobavljacu_FARM", [](PozivProcedure& p) {
        listaPovratnice(p, "Su_Rac", "Zur_Id", "Sur",
                        s("Su_Rac.Sur_Nab_Cen AS Sur_Nab_Cen, Su_Rac.Sur_Neto_Cen AS "
                          "Sur_Neto_Cen, Su_Rac.Sur_Prod_Cen AS Sur_Prod_Cen, Su_Rac.Sur_Prod_Cen "
                          "AS Slg_Prod_Cen"),
                        p.pInt(s("ZurId")));
    });
    // For ordering: the firm's positions of active articles in local wholesale locations with
    // what customer orders and invoices hold back, and as Prodato what posted invoices and
    // posted delivery notes dated @Od..@Do (both days) took of the article.
    regProceduresListe("s_Stv_Lag_Lista_Za_Narucivanje_FARM", [](PozivProcedure& p) {
        const Rezervisano r =
            rezervacije({VrstaRezervacije::Porudzbine, VrstaRezervacije::RacuniBezOtpremnice});
        const QString stanje = s("Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl");
        const QDateTime od(p.p(s("Od")).toDate(), QTime(0, 0));
        const QDateTime doDana(p.p(s("Do")).toDate().addDays(1), QTime(0, 0));
        lista(p,
              s("SELECT ") + QLatin1String(kPozicijaProceduresListe) +
                  s(", Roba.Rob_Id AS Rob_Id, ") +
                  koloneApoteke(stanje, r.zbir, stanje + s(" - ") + r.zbir) +
                  s(", COALESCE(prod.Kolicina, 0) AS Prodato FROM Roba INNER JOIN Stv_Lag ON "
                    "Stv_Lag.Rob_Id = Roba.Rob_Id INNER JOIN Zag_Lag ON Zag_Lag.Zlg_Id = "
                    "Stv_Lag.Zlg_Id") +
                  QLatin1String(kSpojeviApoteke) + r.spojevi +
                  s(" LEFT JOIN (SELECT pr.Rob_Id, SUM(pr.Kolicina) AS Kolicina FROM ("
                    "SELECT sr.Rob_Id, sr.Sir_Kolicina AS Kolicina FROM Si_Rac sr INNER JOIN "
                    "Zi_Rac zr ON zr.Zir_Id = sr.Zir_Id WHERE zr.Zir_Proknjizeno <> 0 AND "
                    "zr.Zir_Datum >= :Od AND zr.Zir_Datum < :Do UNION ALL "
                    "SELECT so.Rob_Id, so.So_Kolicina FROM Si_Otp so INNER JOIN Zi_Otp zo ON "
                    "zo.Zo_Id = so.Zo_Id WHERE zo.Zo_Proknjizeno_Rob <> 0 AND zo.Zo_Datum >= :Od2 "
                    "AND "
                    "zo.Zo_Datum < :Do2) pr GROUP BY pr.Rob_Id) prod ON prod.Rob_Id = "
                    "Roba.Rob_Id WHERE Roba.Rob_Aktivna <> 0 AND Roba.Kom_Id = :KomId AND "
                    "Zag_Lag.Zlg_Lokalni <> 0 AND Zag_Lag.Zlg_Maloprodaja = 0 ORDER BY "
                    "Roba.Rob_Sifra, Stv_Lag.Zlg_Id"),
              {{s("KomId"), p.pInt(s("KomId"))},
               {s("Od"), od},
               {s("Do"), doDana},
               {s("Od2"), od},
               {s("Do2"), doDana}});
    });
}

// The older retail and bookshop lists, and a customer's sign-off list.
void registrujStareListe() {
    regProceduresListe("s_Stv_Lag_Lista_Za_Maloprodaju_Stara",
                       [](PozivProcedure& p) { listaStara(p, false); });
    regProceduresListe("s_Stv_Lag_Lista_Za_Knjizaru_Stara",
                       [](PozivProcedure& p) { listaStara(p, true); });

    // The customer's invoice lines of the location, less what its sign-offs took of each.
    regProceduresListe("s_Stv_Lag_Lista_Za_Odjavu_Kupca", [](PozivProcedure& p) {
        lista(p,
              s("SELECT Si_Rac.Sir_Id AS Sir_Id, Roba.Rob_Sifra AS Rob_Sifra, "
                "Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, "
                "Roba.Rob_Naziv AS Rob_Naziv, Zi_Rac.Zir_Red_Br AS Zir_Red_Br, "
                "Si_Rac.Sir_Kolicina - COALESCE(odj.Kolicina, 0) AS Stanje, "
                "Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, Roba.Rob_Id AS Rob_Id, Si_Rac.Sir_Cena AS "
                "Sir_Cena, Si_Rac.Sir_Pros_Cen AS Sir_Pros_Cen, Si_Rac.Sir_Cena * (100 - "
                "Si_Rac.Sir_Rabat) / 100 AS Prod_Cena, Si_Rac.Sir_Rabat AS Sir_Rabat, "
                "Roba.Rob_Cena AS Rob_Cena FROM Si_Rac INNER JOIN Zi_Rac ON Zi_Rac.Zir_Id = "
                "Si_Rac.Zir_Id INNER JOIN Roba ON Roba.Rob_Id = Si_Rac.Rob_Id LEFT JOIN "
                "Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id") +
                  UmanjenjaStavki::spoj(UmanjenjaStavki::Vrsta::OdjaveKupca, s("odj"),
                                        s("Si_Rac.Sir_Id")) +
                  s(" WHERE Zi_Rac.Zlg_Id = :ZlgId AND Zi_Rac.Pl_Id = :PlId"),
              {{s("ZlgId"), p.pInt(s("ZlgId"))}, {s("PlId"), p.pInt(s("PlId"))}});
    });
}

}  // namespace

void registrujProcedureListi() {
    registrujIzborIPredracun();
    registrujListeMaloprodajeIPlana();
    registrujSacuvanePozicije();
    registrujPozicijeNaDan();
    registrujSumeKartice();
    registrujOdjaveIKnjizaru();
    registrujListeBezEkrana();
    registrujListeApoteke();
    registrujStareListe();
}

}  // namespace zorel::stock::pozicije

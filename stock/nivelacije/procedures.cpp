// The procedures of the price levellings (Zag_Niv, Stv_Niv).
#include "data/DatumPolja.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/kartica/IzvoriKartice.h"

#include <algorithm>
#include "data/Tekst.h"

namespace zorel::stock::nivelacije {
namespace {
using namespace ParametriProcedure;

void regNivelacijeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The source document's ordinal: the header of its code as the stock posting registry names it.
// One flat CASE with a branch per code: nested ones overflow SQLite's parser with many codes.
QString redBrOsnova(const PozivProcedure& p, Sql::Vezivanja& v) {
    QString grane;
    int n = 0;
    for (const QString& kod : Knjizenje::kodovi()) {
        const Knjizenje::Zaglavlje& z = Knjizenje::nadji(kod)->zaglavlje;
        if (z.tabela.isEmpty() || z.kljuc.isEmpty() || z.redBr.isEmpty() ||
            Sql::kolone(p.db(), z.tabela).isEmpty())
            continue;
        const QString t = Dijalekt::navedi(Sql::proveriTabelu(p.db(), z.tabela));
        const QString k = Dijalekt::navedi(Sql::proveriKolonu(p.db(), z.tabela, z.kljuc));
        const QString r = Dijalekt::navedi(Sql::proveriKolonu(p.db(), z.tabela, z.redBr));
        const QString ime = s("osn") + QString::number(++n);
        grane = s(" WHEN z.Zniv_Dok_Osnov = :") + ime + s(" THEN (SELECT o.") + r + s(" FROM ") +
                t + s(" o WHERE o.") + k + s(" = z.Zniv_Ident)") + grane;
        v.push_back({ime, kod});
    }
    return grane.isEmpty() ? s("CAST(NULL AS INTEGER)")
                           : s("CASE") + grane + s(" ELSE CAST(NULL AS INTEGER) END");
}

// A line's value (new - old) x quantity, to the cent.
QString vrednostLinije(Dijalekt::Motor m) {
    return Dijalekt::zaokruzi(m, s("(sn.Sniv_Nova_Cena - sn.Sniv_Stara_Cena) * sn.Sniv_Kolicina"),
                              2);
}

// A line's tax to the cent, the part of its unrounded value that its rate holds: of a price with
// VAT in a retail location, on top of the price elsewhere (the line's location joined as zl).
QString porezLinije(Dijalekt::Motor m) {
    const QString stopa = s("COALESCE(po.Por_Stopa, 0)");
    return Dijalekt::zaokruzi(m,
                              s("(sn.Sniv_Nova_Cena - sn.Sniv_Stara_Cena) * sn.Sniv_Kolicina * ") +
                                  stopa + s(" / (CASE WHEN zl.Zlg_Maloprodaja <> 0 THEN 100 + ") +
                                  stopa + s(" ELSE 100 END)"),
                              2);
}

// The header with its location and the totals of its lines' values and taxes to the cent (the
// sums of the rows as printed), split by the class of the rate (clsPorez::Klasa): the lines at a
// general rate make up the "_18" totals, those at a special rate or without VAT the "_8" totals,
// so the two values always add up to the levelling's value. The lines are summed in one pass, for
// the headers that `uslovStavki` (on the lines' header zs, with names of its own) picks as
// `uslov` does.
QString zaglavlja(const PozivProcedure& p, Sql::Vezivanja& v, const QString& uslov,
                  const QString& uslovStavki) {
    const auto m = Dijalekt::motor(p.db());
    const QString vred = vrednostLinije(m);
    const QString stopa = s("COALESCE(po.Por_Stopa, 0)");
    const QString opsta =
        clsPorez::SqlKlasa(stopa) + s(" = ") + QString::number(int(clsPorez::KlasaStope::Opsta));
    const QString porez = porezLinije(m);
    const auto zbir = [&](const QString& izraz, const QString& kad, const char* ime) -> QString {
        return s("SUM(CASE WHEN ") + kad + s(" THEN ") + izraz + s(" ELSE 0 END) AS ") +
               QLatin1String(ime);
    };
    const auto suma = [&](const char* ime) -> QString {
        return Dijalekt::zaokruzi(m, s("COALESCE(t.") + QLatin1String(ime) + s(", 0)"), 2) +
               s(" AS ") + QLatin1String(ime);
    };
    const QString ne = s("NOT (") + opsta + s(")");
    return s("SELECT z.Zniv_Id, z.Kom_Id, z.Zlg_Id, zl.Zlg_Naziv, zl.Zlg_Finansijski, "
             "z.Zniv_Red_Br, z.Zniv_Br_Dok, "
             "z.Zniv_Datum, z.Zniv_Datum_Knjizenja, z.Zniv_Dok_Osnov, z.Zniv_Ident, ") +
           redBrOsnova(p, v) +
           s(" AS Red_Br_Osnov, z.Zniv_Proknjizeno_Rob, z.Zniv_Proknjizeno_Fin, ") +
           suma("Vrednost") + s(", ") + suma("Vrednost_18") + s(", ") + suma("Vrednost_8") +
           s(", ") + suma("Porez_18") + s(", ") + suma("Porez_8") +
           s(" FROM Zag_Niv z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id "
             "LEFT JOIN (SELECT sn.Zniv_Id, ") +
           zbir(vred, s("1 = 1"), "Vrednost") + s(", ") + zbir(vred, opsta, "Vrednost_18") +
           s(", ") + zbir(vred, ne, "Vrednost_8") + s(", ") + zbir(porez, opsta, "Porez_18") +
           s(", ") + zbir(porez, ne, "Porez_8") +
           s(" FROM Stv_Niv sn JOIN Zag_Niv zs ON zs.Zniv_Id = sn.Zniv_Id "
             "LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = zs.Zlg_Id "
             "LEFT JOIN Roba ro ON ro.Rob_Id = sn.Rob_Id "
             "LEFT JOIN Porezi po ON po.Por_Id = ro.Por_Id WHERE ") +
           uslovStavki + s(" GROUP BY sn.Zniv_Id) t ON t.Zniv_Id = z.Zniv_Id ") + uslov;
}

// The lines with their value and its tax as the header totals them, each to the cent.
QString stavkeNivelacije(const PozivProcedure& p) {
    const auto m = Dijalekt::motor(p.db());
    return s("SELECT sn.Sniv_Id, sn.Zniv_Id, sn.Rob_Id, ro.Rob_Sifra, ro.Rob_NAZIV, jm.Jm_Oznaka, "
             "sn.Sniv_Red_Br, sn.Sniv_Kolicina, sn.Sniv_Stara_Cena, sn.Sniv_Nova_Cena, "
             "sn.Sniv_Nova_Cena_Bez_PDV, sn.Sniv_Nab_Cena, "
             "COALESCE(po.Por_Stopa, 0) AS Por_Stopa, ") +
           porezLinije(m) + s(" AS Porez, ") + vrednostLinije(m) +
           s(" AS Vrednost FROM Stv_Niv sn LEFT JOIN Zag_Niv zn ON zn.Zniv_Id = sn.Zniv_Id "
             "LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = zn.Zlg_Id LEFT JOIN Roba ro ON ro.Rob_Id = "
             "sn.Rob_Id LEFT JOIN Porezi po ON po.Por_Id = ro.Por_Id LEFT JOIN Jedinice_Mere jm "
             "ON jm.Jm_Id = ro.Jm_Id ");
}

// The insert of n levelling lines in one statement, each line's values under names of its own;
// made once for each n.
constexpr qsizetype kStavkiUNaredbi = 25;
constexpr int kKolonaStavke = 8;
struct UpisStavki {
    QString sql;
    QStringList imena;
};
const UpisStavki& upisStavki(int n) {
    static QHash<int, UpisStavki> kes;
    auto it = kes.find(n);
    if (it != kes.end()) return *it;
    UpisStavki u;
    u.sql =
        s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, Sniv_Stara_Cena, "
          "Sniv_Nova_Cena, Sniv_Nova_Cena_Bez_PDV, Sniv_Nab_Cena) VALUES ");
    for (int k = 0; k < n; ++k) {
        u.sql += k ? s(", (") : s("(");
        for (int c = 0; c < kKolonaStavke; ++c) {
            const QString ime = QLatin1Char("zrbqsnmc"[c]) + QString::number(k);
            u.sql += (c ? s(", :") : s(":")) + ime;
            u.imena << ime;
        }
        u.sql += QLatin1Char(')');
    }
    return *kes.insert(n, std::move(u));
}

}  // namespace

void registrujProcedure() {
    regNivelacijeProcedures("s_Zag_Niv_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, Zniv_Datum, "
              "Zniv_Datum_Knjizenja, Zniv_Dok_Osnov, Zniv_Ident) VALUES (:KomId, :ZlgId, :RedBr, "
              ":BrDok, :Datum, :DatumKnjizenja, :DokOsnov, :Ident) RETURNING Zniv_Id"),
            {ceo(p, "KomId"), ceo(p, "ZlgId"), ceo(p, "RedBr"), tekst(p, "BrDok", 20),
             datum(p, "Datum"), datum(p, "DatumKnjizenja"), tekst(p, "DokOsnov", 10),
             ceo(p, "Ident")}));
    });
    regNivelacijeProcedures("s_Zag_Niv_Izmeni", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(
            s("UPDATE Zag_Niv SET Zlg_Id = :ZlgId, Zniv_Red_Br = :RedBr, Zniv_Br_Dok = :BrDok, "
              "Zniv_Datum = :Datum, Zniv_Datum_Knjizenja = :DatumKnjizenja, "
              "Zniv_Dok_Osnov = :DokOsnov, Zniv_Ident = :Ident WHERE Zniv_Id = :ZnivId"),
            {ceo(p, "ZlgId"), ceo(p, "RedBr"), tekst(p, "BrDok", 20), datum(p, "Datum"),
             datum(p, "DatumKnjizenja"), tekst(p, "DokOsnov", 10), ceo(p, "Ident"),
             ceo(p, "ZnivId")}));
    });
    // The levelling goes with its lines and its journal row: a row left behind unposted would
    // stop every later posting of its year.
    regNivelacijeProcedures("s_Zag_Niv_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceo(p, "ZnivId")};
        p.izvrsi(
            s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'NIV' AND Dnev_Ident = :ZnivId AND Kom_Id = "
              "(SELECT Kom_Id FROM Zag_Niv WHERE Zniv_Id = :Zaglavlje)"),
            {ceo(p, "ZnivId"), {s("Zaglavlje"), p.pInt(s("ZnivId"))}});
        p.izvrsi(s("DELETE FROM Stv_Niv WHERE Zniv_Id = :ZnivId"), v);
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Zag_Niv WHERE Zniv_Id = :ZnivId"), v));
    });
    regNivelacijeProcedures("s_Zag_Niv_Lista", [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "KomId"), {s("KomId2"), p.pInt(s("KomId"))}};
        p.vratiSkup(
            p.upit(zaglavlja(p, v, s("WHERE z.Kom_Id = :KomId ORDER BY z.Zniv_Red_Br, z.Zniv_Id"),
                             s("zs.Kom_Id = :KomId2")),
                   v));
    });
    regNivelacijeProcedures("s_Zag_Niv_Lista_Po_Osnovu", [](PozivProcedure& p) {
        Sql::Vezivanja v{tekst(p, "DokOsnov", 10), ceo(p, "Id")};
        v += {{s("DokOsnov2"), v[0].vrednost}, {s("Id2"), v[1].vrednost}};
        p.vratiSkup(p.upit(
            zaglavlja(
                p, v,
                s("WHERE z.Zniv_Dok_Osnov = :DokOsnov AND z.Zniv_Ident = :Id ORDER BY z.Zniv_Id"),
                s("zs.Zniv_Dok_Osnov = :DokOsnov2 AND zs.Zniv_Ident = :Id2")),
            v));
    });
    // What a posted levelling's unposting waits for, in journal order after it: the nearest
    // later posted levelling of one of its articles in its location (Nivelacija 1, Broj its
    // ordinal), else the nearest later posted movement at a selling price of one of them on the
    // stock card (Nivelacija 0, Opis its journal description). Later is a later year, or a
    // higher number of the same year (a levelling's row of the same number by its id); for a
    // levelling made for a document, movements after that document's own row, which holds what
    // the document moved itself. No row when there is none, or the levelling has no journal row.
    regNivelacijeProcedures("s_Zag_Niv_Kasnije_Knjizenje", [](PozivProcedure& p) {
        RecordSet n = p.upit(
            s("SELECT z.Kom_Id, z.Zlg_Id, z.Zniv_Dok_Osnov, z.Zniv_Ident, d.Dnev_Id, "
              "d.Dnev_Red_Br, d.Dnev_Datum FROM Zag_Niv z JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id "
              "AND d.Dnev_Dok = 'NIV' AND d.Dnev_Ident = z.Zniv_Id WHERE z.Zniv_Id = :ZnivId "
              "ORDER BY d.Dnev_Id"),
            {ceo(p, "ZnivId")});
        if (n.Eof()) return;
        const auto motor = Dijalekt::motor(p.db());
        const QVariant komId = n.value(s("Kom_Id")), zlgId = n.value(s("Zlg_Id"));
        const int godina = DatumPolja::DajDatumPolja(n.value(s("Dnev_Datum"))).date().year();
        const int redBr = n.value(s("Dnev_Red_Br")).toInt();
        const Sql::Vezivanja mesto{
            {s("ZnivId"), p.pInt(s("ZnivId"))}, {s("ZlgId"), zlgId}, {s("Godina"), godina}};
        const auto kasnije = [&](const QString& datum, const QString& broj,
                                 const QString& id) -> QString {
            const QString g = Dijalekt::godina(motor, datum);
            return s(" AND (") + g + s(" > :Godina OR (") + g + s(" = :Godina AND (") + broj +
                   s(" > :RedBr") +
                   (id.isEmpty()
                        ? QString()
                        : s(" OR (") + broj + s(" = :RedBr AND ") + id + s(" > :DnevId)")) +
                   s(")))");
        };
        Sql::Vezivanja v = mesto;
        v += {{s("RedBr"), redBr}, {s("DnevId"), n.value(s("Dnev_Id"))}};
        RecordSet niv = p.upit(
            s("SELECT 1 AS Nivelacija, z.Zniv_Red_Br AS Broj, d.Dnev_Opis AS Opis FROM Zag_Niv z "
              "JOIN Dnevnik d ON d.Kom_Id = z.Kom_Id AND d.Dnev_Dok = 'NIV' AND d.Dnev_Ident = "
              "z.Zniv_Id WHERE z.Zlg_Id = :ZlgId AND z.Zniv_Id <> :ZnivId AND "
              "z.Zniv_Proknjizeno_Rob <> 0 AND EXISTS (SELECT 1 FROM Stv_Niv sn JOIN Stv_Niv x "
              "ON x.Rob_Id = sn.Rob_Id WHERE sn.Zniv_Id = :ZnivId AND x.Zniv_Id = z.Zniv_Id)") +
                kasnije(s("d.Dnev_Datum"), s("d.Dnev_Red_Br"), s("d.Dnev_Id")) + s(" ORDER BY ") +
                Dijalekt::godina(motor, s("d.Dnev_Datum")) +
                s(", d.Dnev_Red_Br, d.Dnev_Id LIMIT 1"),
            v);
        if (!niv.Eof()) return p.vratiSkup(niv);
        // The document's own row, when it is later than the levelling's in its year.
        int prag = redBr;
        const QString osnov = n.value(s("Zniv_Dok_Osnov")).toString().trimmed();
        if (!osnov.isEmpty()) {
            const RecordSet o = p.upit(
                s("SELECT Dnev_Red_Br, Dnev_Datum FROM Dnevnik WHERE Kom_Id = :KomId AND "
                  "Dnev_Dok = :Osnov AND Dnev_Ident = :Ident ORDER BY Dnev_Id"),
                {{s("KomId"), komId}, {s("Osnov"), osnov}, {s("Ident"), n.value(s("Zniv_Ident"))}});
            if (!o.Eof() &&
                DatumPolja::DajDatumPolja(o.value(s("Dnev_Datum"))).date().year() == godina)
                prag = std::max(prag, o.value(s("Dnev_Red_Br")).toInt());
        }
        v = mesto;
        v += {{s("RedBr"), prag}};
        // The card of the location and the levelling's goods, each source sought by them.
        static const QString kUslov =
            s("Zlg_Id = :ZlgId AND Rob_Id IN (SELECT sn.Rob_Id FROM Stv_Niv sn WHERE sn.Zniv_Id "
              "= :ZnivId)");
        p.vratiSkup(p.upit(
            s("SELECT 0 AS Nivelacija, k.Dnev_Red_Br AS Broj, k.Dnev_Opis AS Opis FROM (") +
                IzvoriKartice::karticaSaUslovom(motor, kUslov) +
                s(") k WHERE COALESCE(k.Dnev_Dok, '') <> 'NIV' AND (COALESCE(k.Prod_Cen, 0) <> 0 "
                  "OR COALESCE(k.Prod_Vred_Ul, 0) <> 0 OR COALESCE(k.Prod_Vred_Izl, 0) <> 0)") +
                kasnije(s("k.Datum"), s("k.Dnev_Red_Br"), QString()) + s(" ORDER BY ") +
                Dijalekt::godina(motor, s("k.Datum")) + s(", k.Dnev_Red_Br LIMIT 1"),
            v));
    });
    // The posted levellings made for a document, newest first (its unposting).
    regNivelacijeProcedures("s_Zag_Niv_Lista_Proknjizenih_Po_Osnovu", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s("SELECT Zniv_Id, Zniv_Proknjizeno_Fin FROM Zag_Niv WHERE Zniv_Proknjizeno_Rob "
                     "<> 0 AND "
                     "Zniv_Dok_Osnov = :DokOsnov AND Zniv_Ident = :Id ORDER BY Zniv_Id DESC"),
                   {tekst(p, "DokOsnov", 10), ceo(p, "Id")}));
    });
    regNivelacijeProcedures("s_Zag_Niv_Lista_Za_Prenos", [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "KomId"), datum(p, "Od"), datum(p, "Do")};
        v += {{s("KomId2"), v[0].vrednost}, {s("Od2"), v[1].vrednost}, {s("Do2"), v[2].vrednost}};
        p.vratiSkup(p.upit(
            zaglavlja(p, v,
                      s("WHERE z.Kom_Id = :KomId AND z.Zniv_Datum >= :Od AND z.Zniv_Datum <= :Do "
                        "ORDER BY z.Zniv_Red_Br, z.Zniv_Id"),
                      s("zs.Kom_Id = :KomId2 AND zs.Zniv_Datum >= :Od2 AND zs.Zniv_Datum <= :Do2")),
            v));
    });
    regNivelacijeProcedures("s_Zag_Niv_Vidi", [](PozivProcedure& p) {
        Sql::Vezivanja v{ceo(p, "ZnivId"), {s("ZnivId2"), p.pInt(s("ZnivId"))}};
        p.vratiSkup(
            p.upit(zaglavlja(p, v, s("WHERE z.Zniv_Id = :ZnivId"), s("sn.Zniv_Id = :ZnivId2")), v));
    });

    regNivelacijeProcedures("s_Stv_Niv_Dodaj", [](PozivProcedure& p) {
        // A new line's price without VAT is its new price until the line is changed or posted.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, Sniv_Stara_Cena, "
              "Sniv_Nova_Cena, Sniv_Nova_Cena_Bez_PDV, Sniv_Nab_Cena) VALUES (:ZnivId, :RobId, "
              ":RedBr, :Kolicina, :StaraCena, :NovaCena, :BezPDV, :NabCena) RETURNING Sniv_Id"),
            {ceo(p, "ZnivId"),
             ceo(p, "RobId"),
             ceo(p, "RedBr"),
             broj(p, "Kolicina"),
             broj(p, "StaraCena"),
             broj(p, "NovaCena"),
             {s("BezPDV"), p.pDouble(s("NovaCena"))},
             broj(p, "NabCena")}));
    });
    // The lines of a new levelling at once, a statement for each 25: @RobId, @Kolicina,
    // @StaraCena, @NovaCena and @NabCena hold a value per line, the lines are numbered from
    // @PrviRedBr on and each new price without VAT is its new price (as s_Stv_Niv_Dodaj). The
    // number of lines added.
    regNivelacijeProcedures("s_Stv_Niv_Dodaj_Vise", [](PozivProcedure& p) {
        const QVariant zniv = p.pInt(s("ZnivId"));
        const int prvi = p.pInt(s("PrviRedBr"));
        const QVariantList rob = p.p(s("RobId")).toList(), kol = p.p(s("Kolicina")).toList(),
                           stara = p.p(s("StaraCena")).toList(), nova = p.p(s("NovaCena")).toList(),
                           nab = p.p(s("NabCena")).toList();
        for (const QVariantList* l : {&kol, &stara, &nova, &nab})
            if (l->size() != rob.size()) throw Greska(s("s_Stv_Niv_Dodaj_Vise"), s("@RobId"));
        int dodato = 0;
        for (qsizetype od = 0; od < rob.size(); od += kStavkiUNaredbi) {
            const qsizetype n = std::min(kStavkiUNaredbi, rob.size() - od);
            const UpisStavki& u = upisStavki(int(n));
            Sql::Vezivanja v;
            v.reserve(u.imena.size());
            for (qsizetype k = 0; k < n; ++k) {
                const qsizetype i = od + k;
                const QVariant vrednosti[kKolonaStavke] = {zniv,
                                                           rob[i].toInt(),
                                                           prvi + int(i),
                                                           kol[i].toDouble(),
                                                           stara[i].toDouble(),
                                                           nova[i].toDouble(),
                                                           nova[i].toDouble(),
                                                           nab[i].toDouble()};
                for (int c = 0; c < kKolonaStavke; ++c)
                    v.push_back({u.imena[k * kKolonaStavke + c], vrednosti[c]});
            }
            dodato += p.izvrsi(u.sql, v);
        }
        if (dodato != rob.size()) throw Greska(s("s_Stv_Niv_Dodaj_Vise"), s("Stv_Niv"));
        p.postaviIzlaz(dodato);
    });
    regNivelacijeProcedures("s_Stv_Niv_Izmeni", [](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(
            s("UPDATE Stv_Niv SET Rob_Id = :RobId, Sniv_Red_Br = :RedBr, Sniv_Kolicina = "
              ":Kolicina, "
              "Sniv_Stara_Cena = :StaraCena, Sniv_Nova_Cena_Bez_PDV = :NovaCenaBezPDV, "
              "Sniv_Nova_Cena = :NovaCena, Sniv_Nab_Cena = :NabCena WHERE Sniv_Id = :SnivId"),
            {ceo(p, "RobId"), ceo(p, "RedBr"), broj(p, "Kolicina"), broj(p, "StaraCena"),
             broj(p, "NovaCenaBezPDV"), broj(p, "NovaCena"), broj(p, "NabCena"),
             ceo(p, "SnivId")}));
    });
    regNivelacijeProcedures("s_Stv_Niv_Brisi", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Stv_Niv WHERE Sniv_Id = :SnivId"), {ceo(p, "SnivId")}));
    });
    regNivelacijeProcedures("s_Stv_Niv_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(stavkeNivelacije(p) +
                               s("WHERE sn.Zniv_Id = :ZnivId ORDER BY sn.Sniv_Red_Br, sn.Sniv_Id"),
                           {ceo(p, "ZnivId")}));
    });
    regNivelacijeProcedures("s_Stv_Niv_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(stavkeNivelacije(p) + s("WHERE sn.Sniv_Id = :SnivId"), {ceo(p, "SnivId")}));
    });
}

}  // namespace zorel::stock::nivelacije

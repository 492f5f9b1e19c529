// The procedures of the three kinds, made from each kind's data: s_<header>_Lista, _Vidi,
// _Dodaj, _Izmeni, _Brisi, s_<lines>_Lista, _Vidi, _Dodaj, _Izmeni, _Brisi, and the output VAT
// book's list of shortages and write-offs.
#include "core/DokumentPosalji.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "stock/korekcije/Korekcije.h"

namespace zorel::stock::korekcije {
namespace {
using namespace ParametriProcedure;

// Every name registered in registrujVrstuKorekcije() is built here: table "X" with "Lista" gives
// "s_X_Lista". Changing the pattern renames them all.
QString imeProcedureKorekcije(const char* tabela, const char* radnja) {
    return s("s_") + QLatin1String(tabela) + QLatin1Char('_') + QLatin1String(radnja);
}

// A line at a general rate, by the class of its rate.
QString opstaStopaKorekcije() {
    // The result is SQL text for use inside a condition. It relies on the alias po, so the query
    // around it must join Porezi under that name.
    return clsPorez::SqlKlasa(s("po.Por_Stopa")) + s(" = ") +
           QString::number(int(clsPorez::KlasaStope::Opsta));
}
// The tax a line's selling value holds.
const char* const kPorezStavkeKorekcije =
    "s.{P}_Kolicina * s.{P}_Prod_Cena * COALESCE(po.Por_Stopa, 0) / (100 + "
    "COALESCE(po.Por_Stopa, 0))";

// The totals of a header's lines: each a correlated sum (one header read), or all from one
// grouped pass over the lines joined by the header's id (the list of every header).
class ZbiroviStavki {
  public:
    ZbiroviStavki(const VrstaKorekcije& v, bool grupisano) : v_(v), grupisano_(grupisano) {}

    // Returns the SQL of one total, narrowed by uslov when that isn't empty; a header with no
    // lines gives 0. A correlated sum is complete on return. A grouped one leaves its SUM in
    // zbirovi_ and returns a reference to it, so spoj() must supply the join later.
    QString zbir(const QString& izraz, const QString& uslov = {}) {
        if (!grupisano_)
            return sqlKorekcije(
                v_, s("COALESCE((SELECT SUM(") + izraz +
                        s(") FROM {S} s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN "
                          "Porezi po ON po.Por_Id = r.Por_Id WHERE s.{Z}_Id = z.{Z}_Id") +
                        (uslov.isEmpty() ? QString() : s(" AND ") + uslov) + s("), 0)"));
        // The name comes from the list's size before the sum is added, so the first call gets K0
        // and the second K1. The condition goes into a CASE, not a WHERE, because one pass serves
        // all the sums: a WHERE for one would drop lines the others still need.
        const QString ime = s("K") + QString::number(zbirovi_.size());
        zbirovi_ << s("SUM(") +
                        (uslov.isEmpty()
                             ? izraz
                             : s("CASE WHEN ") + uslov + s(" THEN ") + izraz + s(" ELSE 0 END")) +
                        s(") AS ") + ime;
        return s("COALESCE(a.") + ime + s(", 0)");
    }
    // The join of the grouped pass; none for correlated sums.
    QString spoj() const {
        // Call this after the last zbir(): a sum asked for later would name a K column the join
        // doesn't hold. With grouping on, at least one sum must have been asked for, or the comma
        // after {Z}_Id has nothing behind it.
        if (!grupisano_) return QString();
        return sqlKorekcije(v_, s("LEFT JOIN (SELECT s.{Z}_Id, ") + zbirovi_.join(s(", ")) +
                                    s(" FROM {S} s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT "
                                      "JOIN Porezi po ON po.Por_Id = r.Por_Id GROUP BY "
                                      "s.{Z}_Id) a ON a.{Z}_Id = z.{Z}_Id "));
    }

  private:
    const VrstaKorekcije& v_;
    bool grupisano_;
    QStringList zbirovi_;
};

// The header with its location, warehouse and the totals of its lines.
QString zaglavljaKorekcije(const VrstaKorekcije& v, bool grupisano) {
    const QString nabavna = s("s.{P}_Kolicina * s.{P}_Cena");
    const QString prodajna = s("s.{P}_Kolicina * s.{P}_Prod_Cena");
    // The selling price includes tax, so the tax is taken out of the value, not added: 2 pieces at
    // 120 with a rate of 20 give 240 * 20 / 120 = 40. A missing rate counts as 0.
    const QString porez = QLatin1String(kPorezStavkeKorekcije);
    const QString opsta = opstaStopaKorekcije();
    ZbiroviStavki z(v, grupisano);
    QString kolone;
    if (v.stavkeRashoda) {
        // C++ may run these zbir() calls in another order than written. That doesn't matter, since
        // each call returns the very name it has just made for its own sum.
        kolone = z.zbir(nabavna) + s(" AS {Z}_Vrednost, ") + z.zbir(nabavna) + s(" AS Vrednost, ") +
                 z.zbir(porez) + s(" AS Porez, ") + z.zbir(prodajna) + s(" AS Prodajna_Vrednost");
    } else {
        kolone = z.zbir(nabavna) + s(" AS {Z}_Nabavna_Vrednost, ") + z.zbir(prodajna) +
                 s(" AS {Z}_Prodajna_Vrednost");
        // The split goes by the class of the rate, not by the figures in the column names: lines
        // that meet the general-rate condition go to the first column, lines that fail it to the
        // second.
        if (v.kir)
            kolone += s(", ") + z.zbir(porez, opsta) + s(" AS Porez_18, ") +
                      z.zbir(porez, s("NOT (") + opsta + s(")")) + s(" AS Porez_8");
    }
    // kolone is finished by now, so z.spoj() finds every sum in place. The text ends without a
    // WHERE; the callers append their own.
    return sqlKorekcije(v, s("SELECT z.*, zl.Zlg_Naziv, m.Mag_Naziv AS Mag_NAZIV, "
                             "zl.Zlg_Prod_Cen, zl.Zlg_Maloprodaja, ") +
                               kolone +
                               s(" FROM {H} z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT "
                                 "JOIN Magacini m ON m.Mag_Id = z.Mag_Id ") +
                               z.spoj());
}

// The two opening texts differ only in the alias of the purchase value. The serial number is a
// subquery with MIN, so a line with several numbers still gives one row; a plain join would repeat
// the line. Dok_Oznaka limits it to this kind, because Sbp_Ident holds a bare line id.
QString stavkeSqlKorekcije(const VrstaKorekcije& v) {
    return sqlKorekcije(
        v,
        s(v.stavkeRashoda ? "SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, s.{P}_Kolicina "
                            "* s.{P}_Cena AS {P}_Vrednost, "
                          : "SELECT s.*, r.Rob_Sifra, r.Rob_NAZIV, j.Jm_Oznaka, s.{P}_Kolicina "
                            "* s.{P}_Cena AS {P}_Nabavna_Vrednost, ") +
            s("s.{P}_Kolicina * s.{P}_Prod_Cena AS {P}_Prodajna_Vrednost, (SELECT MIN(sb.Sb_Broj) "
              "FROM Serijski_Brojevi_Promene sp JOIN Serijski_Brojevi sb ON sb.Sb_Id = "
              "sp.Sb_Id JOIN Dokument d ON d.Dok_Id = sp.Dok_Id WHERE d.Dok_Oznaka = '{K}' AND "
              "sp.Sbp_Ident = s.{P}_Id) AS Sb_Broj, CASE WHEN ") +
            clsTipRobe::UslovUsluge(s("t")) +
            s(" THEN 1 ELSE 0 END AS Usluga FROM {S} s LEFT JOIN Roba r ON r.Rob_Id = "
              "s.Rob_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN Jedinice_Mere j "
              "ON j.Jm_Id = r.Jm_Id "));
}

// The header with its lines and their serial-number movements and, for shortages and
// surpluses, its journal rows; the output is the headers deleted.
void brisiKorekciju(PozivProcedure& p, const VrstaKorekcije& v) {
    const QString kljuc = kolonaKorekcije(v, "Id");
    const Sql::Vezivanja b{{s("Id"), p.pInt(kljuc)}};
    // These rows go first: they are found through the line ids in {S}, so once the lines are gone
    // nothing would lead to them.
    p.izvrsi(sqlKorekcije(v, s("DELETE FROM Serijski_Brojevi_Promene WHERE Dok_Id IN (SELECT "
                               "Dok_Id FROM Dokument WHERE Dok_Oznaka = '{K}') AND Sbp_Ident IN "
                               "(SELECT {P}_Id FROM {S} WHERE {Z}_Id = :Id)")),
             b);
    // The journal must be cleared while the header exists, because the subquery reads the firm
    // from {H}; without it the comparison is with NULL and no row matches.
    if (v.brisiDnevnik)
        p.izvrsi(
            sqlKorekcije(v, s("DELETE FROM Dnevnik WHERE Dnev_Dok = '{K}' AND Dnev_Ident = "
                              ":Id AND Kom_Id = (SELECT Kom_Id FROM {H} WHERE {Z}_Id = :Id2)")),
            {{s("Id"), p.pInt(kljuc)}, {s("Id2"), p.pInt(kljuc)}});
    p.izvrsi(sqlKorekcije(v, s("DELETE FROM {S} WHERE {Z}_Id = :Id")), b);
    p.postaviIzlaz(p.izvrsi(sqlKorekcije(v, s("DELETE FROM {H} WHERE {Z}_Id = :Id")), b));
}

// One row per document, rate and tax position of the period: the selling value and its tax.
void listaZaKir(PozivProcedure& p, const VrstaKorekcije& v) {
    // The period is half open, so the time of day can't push a document out: with Od 1 March and
    // Do 31 March the range ends before 1 April 00:00, and a document of 31 March at 18:30 counts.
    // A line with rate 0 or none falls under position '001' if its own is blank or missing. The
    // inner join to {S} leaves out documents with no lines.
    p.vratiSkup(p.upit(
        sqlKorekcije(v, s("SELECT x.{Z}_Id, x.Por_Stopa, x.Por_Pozicija, SUM(x.Duguje) AS Duguje, "
                          "SUM(x.Porez) AS Porez FROM (SELECT z.{Z}_Id, z.{Z}_Datum, "
                          "COALESCE(po.Por_Stopa, 0) AS Por_Stopa, CASE WHEN COALESCE("
                          "po.Por_Stopa, 0) = 0 THEN COALESCE(NULLIF(po.Por_Pozicija, ''), "
                          "'001') ELSE po.Por_Pozicija END AS Por_Pozicija, s.{P}_Kolicina * "
                          "s.{P}_Prod_Cena AS Duguje, ") +
                            QLatin1String(kPorezStavkeKorekcije) +
                            s(" AS Porez FROM {H} z JOIN {S} s ON s.{Z}_Id = z.{Z}_Id LEFT JOIN "
                              "Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi po ON po.Por_Id = "
                              "r.Por_Id WHERE z.Kom_Id = :KomId AND z.{Z}_Datum >= :Od AND "
                              "z.{Z}_Datum < :Posle) x GROUP BY x.{Z}_Id, x.{Z}_Datum, "
                              "x.Por_Stopa, x.Por_Pozicija ORDER BY x.{Z}_Datum, x.{Z}_Id, "
                              "x.Por_Stopa, x.Por_Pozicija")),
        {ceo(p, "KomId"),
         {s("Od"), p.pDatum(s("Od")).date().startOfDay()},
         {s("Posle"), p.pDatum(s("Do")).date().addDays(1).startOfDay()}}));
}

// The SQL texts of the lists and views are built once here and captured by value, so a call just
// binds its parameters. The lambdas with [&v] keep a reference instead, so vrstaKorekcije() must
// return an object that lives as long as the catalogue.
void registrujVrstuKorekcije(KodKorekcije k) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    const dokument::Tabela tz = tabelaKorekcije(k), ts = tabelaStavkiKorekcije(k);
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(poljaKorekcije(k));
    // The firm is handed to Dodaj as an extra column; Izmeni gets just the fields in polja.
    dokument::OpisPolja firma;
    firma.parametar = s("KomId");
    firma.vrsta = zapis::Vrsta::Broj;
    firma.ceo = true;
    dokument::registrujDodaj(imeProcedureKorekcije(v.zaglavlje, "Dodaj"), tz, polja,
                             {{s("Kom_Id"), s(":KomId"), {firma}}});
    dokument::registrujIzmeni(imeProcedureKorekcije(v.zaglavlje, "Izmeni"), tz, polja);
    KatalogProcedura::registruj(imeProcedureKorekcije(v.zaglavlje, "Brisi"),
                                [&v](PozivProcedure& p) { brisiKorekciju(p, v); });
    const QString lista = zaglavljaKorekcije(v, true) +
                          sqlKorekcije(v, s("WHERE z.Kom_Id = :KomId ORDER BY z.{Z}_Datum, "
                                            "z.{Z}_Red_Br, z.{Z}_Id"));
    KatalogProcedura::registruj(
        imeProcedureKorekcije(v.zaglavlje, "Lista"),
        [lista](PozivProcedure& p) { p.vratiSkup(p.upit(lista, {ceo(p, "KomId")})); });
    const QString vidi = zaglavljaKorekcije(v, false) + sqlKorekcije(v, s("WHERE z.{Z}_Id = :Id"));
    // The header's key parameter serves Vidi here and also the list of lines further down, which
    // is asked for by header. Vidi and Brisi of a line use kljucStavke.
    const QString kljuc = tz.parametarKljuca;
    KatalogProcedura::registruj(imeProcedureKorekcije(v.zaglavlje, "Vidi"),
                                [vidi, kljuc](PozivProcedure& p) {
                                    p.vratiSkup(p.upit(vidi, {{s("Id"), p.pInt(kljuc)}}));
                                });
    if (v.kir)
        KatalogProcedura::registruj(imeProcedureKorekcije(v.zaglavlje, "Lista_Za_KIR"),
                                    [&v](PozivProcedure& p) { listaZaKir(p, v); });

    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(poljaStavkeKorekcije(k));
    dokument::registrujDodaj(imeProcedureKorekcije(v.stavke, "Dodaj"), ts, stavke);
    // Lines whose keys nobody reads (a shortage or surplus made from a stocktaking's).
    dokument::registrujPosalji(imeProcedureKorekcije(v.stavke, "Posalji"), ts, stavke);
    dokument::registrujIzmeni(imeProcedureKorekcije(v.stavke, "Izmeni"), ts, stavke);
    const QString kljucStavke = ts.parametarKljuca;
    const QString brisi = sqlKorekcije(v, s("DELETE FROM {S} WHERE {P}_Id = :Id"));
    KatalogProcedura::registruj(
        imeProcedureKorekcije(v.stavke, "Brisi"), [brisi, kljucStavke](PozivProcedure& p) {
            p.postaviIzlaz(p.izvrsi(brisi, {{s("Id"), p.pInt(kljucStavke)}}));
        });
    const QString listaStavki =
        stavkeSqlKorekcije(v) +
        sqlKorekcije(v, s("WHERE s.{Z}_Id = :Id ORDER BY s.{P}_Red_Br, s.{P}_Id"));
    KatalogProcedura::registruj(imeProcedureKorekcije(v.stavke, "Lista"),
                                [listaStavki, kljuc](PozivProcedure& p) {
                                    p.vratiSkup(p.upit(listaStavki, {{s("Id"), p.pInt(kljuc)}}));
                                });
    const QString vidiStavku = stavkeSqlKorekcije(v) + sqlKorekcije(v, s("WHERE s.{P}_Id = :Id"));
    KatalogProcedura::registruj(
        imeProcedureKorekcije(v.stavke, "Vidi"), [vidiStavku, kljucStavke](PozivProcedure& p) {
            p.vratiSkup(p.upit(vidiStavku, {{s("Id"), p.pInt(kljucStavke)}}));
        });
}

}  // namespace

// A kind gets its procedures only by being listed in kodoviKorekcija().
void registrujProcedure() {
    for (KodKorekcije k : kodoviKorekcija()) registrujVrstuKorekcije(k);
}

}  // namespace zorel::stock::korekcije

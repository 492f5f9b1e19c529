// The procedures of the five kinds, made from each kind's data: s_<header>_Lista, _Vidi, _Dodaj,
// _Izmeni, _Brisi, _Lista_Za_Prenos and s_<lines>_Lista, _Vidi, _Dodaj, _Izmeni, _Brisi; the
// requisition of a handover and the lines of a requisition made from a bill of materials.
#include "core/Zaokruzi.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "stock/trebovanja/SastavniceTrebovanja.h"
#include "stock/trebovanja/Trebovanja.h"

namespace zorel::stock::trebovanja {

// Declared outside the unnamed namespace so that it refers to a function defined elsewhere;
// inside, it would be a different, local one.
void registrujProcedurePozajmica();

namespace {
using namespace ParametriProcedure;

void regTrebovanja(const QString& ime, Procedura p) {
    KatalogProcedura::registruj(ime, std::move(p));
}

// "Zag_Treb" and "Lista" give "s_Zag_Treb_Lista", the exact name under which the procedure has to
// be called.
QString imeProcedureTreb(const char* tabela, const char* radnja) {
    return s("s_") + QLatin1String(tabela) + QLatin1Char('_') + QLatin1String(radnja);
}

// A kind's names in its SQL: {H} the header table, {S} the lines', {Z} and {P} their prefixes,
// {K} the code.
QString sqlVrste(const VrstaTrebovanja& v, const char* sql) {
    // For "TREB", "{P}_Kolicina" becomes "Str_Kolicina" and "{S}" becomes "Stv_Treb". Only names
    // from the kind's constant data go into the text this way; values are bound as parameters.
    QString t = QLatin1String(sql);
    t.replace(s("{H}"), QLatin1String(v.zaglavlje));
    t.replace(s("{S}"), QLatin1String(v.stavke));
    t.replace(s("{Z}"), QLatin1String(v.z));
    t.replace(s("{P}"), QLatin1String(v.s));
    t.replace(s("{K}"), QLatin1String(v.kod));
    return t;
}

// The values are summed in subqueries, so a header stays one row however many lines it has, and
// one without lines shows 0. The left joins keep headers that lack a location, unit or worker. The
// text ends before WHERE with a space, and callers append their condition using the alias z.
QString zaglavljaTrebovanja(const VrstaTrebovanja& v) {
    return sqlVrste(
        v,
        v.prodCena
            ? "SELECT z.*, zl.Zlg_Naziv, m.Mag_Naziv, o.Oj_Naziv, TRIM(COALESCE(f.FL_PREZIME, "
              "'') || ' ' || COALESCE(f.FL_IME, '')) AS Radnik, COALESCE((SELECT SUM(s.{P}_"
              "Kolicina * s.{P}_Cena) FROM {S} s WHERE s.{Z}_Id = z.{Z}_Id), 0) AS {Z}_Vrednost, "
              "COALESCE((SELECT SUM(s.{P}_Kolicina * s.{P}_Prod_Cena) FROM {S} s WHERE s.{Z}_Id "
              "= z.{Z}_Id), 0) AS Prodajna_Vrednost FROM {H} z LEFT JOIN Zag_Lag zl ON "
              "zl.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini m ON m.Mag_Id = z.Mag_Id LEFT JOIN "
              "Organizacione_Jedinice o ON o.Oj_Id = z.Oj_Id LEFT JOIN Fizicka_Lica f ON "
              "f.Fl_Id = z.Fl_Id "
            : "SELECT z.*, zl.Zlg_Naziv, m.Mag_Naziv, o.Oj_Naziv, TRIM(COALESCE(f.FL_PREZIME, "
              "'') || ' ' || COALESCE(f.FL_IME, '')) AS Radnik, COALESCE((SELECT SUM(s.{P}_"
              "Kolicina * s.{P}_Cena) FROM {S} s WHERE s.{Z}_Id = z.{Z}_Id), 0) AS {Z}_Vrednost "
              "FROM {H} z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini m ON "
              "m.Mag_Id = z.Mag_Id LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = z.Oj_Id "
              "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = z.Fl_Id ");
}

// The lines with their article, value, selling value (loans, discharges) and serial number
// (requisitions, handovers: the first of its movements).
QString stavkeSqlTrebovanja(const VrstaTrebovanja& v) {
    // The serial number is a subquery with MIN, so a line spread over several numbers still gives
    // one row. The test on the document code is needed because Sbp_Ident holds line ids of more
    // than one kind. As with the headers, callers add their own WHERE, here on the alias s.
    return sqlVrste(v,
                    "SELECT s.*, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, r.Tr_Id, "
                    "j.Jm_Oznaka, s.{P}_Kolicina * s.{P}_Cena AS {P}_Vrednost, ") +
           (v.prodCena ? sqlVrste(v, "s.{P}_Kolicina * s.{P}_Prod_Cena AS Prodajna_Vrednost, ")
                       : QString()) +
           (v.serijski ? sqlVrste(v,
                                  "(SELECT MIN(sb.Sb_Broj) FROM Serijski_Brojevi_Promene sbp "
                                  "JOIN Serijski_Brojevi sb ON sb.Sb_Id = sbp.Sb_Id JOIN "
                                  "Dokument dk ON dk.Dok_Id = sbp.Dok_Id WHERE dk.Dok_Oznaka = "
                                  "'{K}' AND sbp.Sbp_Ident = s.{P}_Id) AS Sb_Broj, ")
                       : QString()) +
           s("CASE WHEN ") + clsTipRobe::UslovUsluge(s("t")) +
           sqlVrste(v,
                    " THEN 1 ELSE 0 END AS Usluga FROM {S} s LEFT JOIN Roba r ON r.Rob_Id = "
                    "s.Rob_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN "
                    "Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ");
}

// The header goes with its lines, their serial-number movements and, for requisitions and
// handovers, its journal rows; the output is the headers deleted.
void brisiTrebovanje(PozivProcedure& p, const VrstaTrebovanja& v) {
    // For "TREB" this gives "ZtrId", the parameter name made from the kind's header prefix.
    const QString kljuc = kolonaZaglavlja(v, "Id");
    const Sql::Vezivanja b{{s("Id"), p.pInt(kljuc)}};
    // Has to run before the lines are deleted, because the subquery finds the movements through
    // them.
    if (v.serijski)
        p.izvrsi(sqlVrste(v,
                          "DELETE FROM Serijski_Brojevi_Promene WHERE Dok_Id IN (SELECT Dok_Id "
                          "FROM Dokument WHERE Dok_Oznaka = '{K}') AND Sbp_Ident IN (SELECT "
                          "{P}_Id FROM {S} WHERE {Z}_Id = :Id)"),
                 b);
    // Has to run while the header still exists, since the firm of the journal rows is read from
    // it. The same id is bound under two names because it stands in the statement twice.
    if (v.nalog)
        p.izvrsi(sqlVrste(v,
                          "DELETE FROM Dnevnik WHERE Dnev_Dok = '{K}' AND Dnev_Ident = :Id AND "
                          "Kom_Id = (SELECT Kom_Id FROM {H} WHERE {Z}_Id = :Id2)"),
                 {{s("Id"), p.pInt(kljuc)}, {s("Id2"), p.pInt(kljuc)}});
    p.izvrsi(sqlVrste(v, "DELETE FROM {S} WHERE {Z}_Id = :Id"), b);
    // Deleting a header that does not exist gives 0, which the caller can tell from success.
    p.postaviIzlaz(p.izvrsi(sqlVrste(v, "DELETE FROM {H} WHERE {Z}_Id = :Id"), b));
}

// The firm's headers; the hidden location (its id above 0, requisitions and handovers) left
// out; internal requisitions with an article type above 0 only those carrying such an article.
void listaTrebovanja(PozivProcedure& p, const VrstaTrebovanja& v) {
    QString uslov = s("WHERE z.Kom_Id = :KomId");
    Sql::Vezivanja b{ceo(p, "KomId")};
    if (v.nalog && p.pInt(s("ZlgId")) > 0) {
        // The test for NULL keeps headers without a location: in SQL a comparison of NULL with <>
        // is not true, so they would drop out of the list.
        uslov += s(" AND (z.Zlg_Id IS NULL OR z.Zlg_Id <> :ZlgId)");
        b.push_back(ceo(p, "ZlgId"));
    }
    if (v.naUpotrebu && p.pInt(s("TrId")) > 0) {
        // EXISTS keeps a document to one row even when several of its lines carry the article
        // type, where a join would repeat it.
        uslov += sqlVrste(v,
                          " AND EXISTS (SELECT 1 FROM {S} s JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                          "WHERE s.{Z}_Id = z.{Z}_Id AND r.Tr_Id = :TrId)");
        b.push_back(ceo(p, "TrId"));
    }
    // The id comes last in the order so that documents with equal date and ordinal keep a fixed
    // sequence.
    p.vratiSkup(p.upit(zaglavljaTrebovanja(v) + uslov +
                           sqlVrste(v, " ORDER BY z.{Z}_Datum, z.{Z}_Red_Br, z.{Z}_Id"),
                       b));
}

void listaZaPrenos(PozivProcedure& p, const VrstaTrebovanja& v) {
    QString uslov = s("WHERE z.Kom_Id = :KomId");
    Sql::Vezivanja b{ceo(p, "KomId")};
    // A bound that is not given adds no condition, so the period may be open at either end; both
    // given dates are included.
    if (!p.pNull(s("Od")).isNull()) {
        uslov += sqlVrste(v, " AND z.{Z}_Datum >= :Od");
        b.push_back(datum(p, "Od"));
    }
    if (!p.pNull(s("Do")).isNull()) {
        uslov += sqlVrste(v, " AND z.{Z}_Datum <= :Do");
        b.push_back(datum(p, "Do"));
    }
    p.vratiSkup(p.upit(zaglavljaTrebovanja(v) + uslov +
                           sqlVrste(v, " ORDER BY z.{Z}_Datum, z.{Z}_Red_Br, z.{Z}_Id"),
                       b));
}

void registrujVrstu(KodTrebovanja k) {
    // The handlers below keep a reference to this data and run long after this function has
    // returned, so vrstaTrebovanja must return an object that lives as long as the catalogue.
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    const dokument::Tabela tz = tabelaTrebovanja(k), ts = tabelaStavkiTrebovanja(k);
    const std::vector<dokument::OpisPolja> polja = dokument::opisi(poljaTrebovanja(k));
    // The firm is not a field of the shared header record, so it is declared here as an extra
    // column. It is given to the add alone; the change procedure does not get it, and an edited
    // document stays with its firm.
    dokument::OpisPolja firma;
    firma.parametar = s("KomId");
    firma.vrsta = zapis::Vrsta::Broj;
    firma.ceo = true;
    dokument::registrujDodaj(imeProcedureTreb(v.zaglavlje, "Dodaj"), tz, polja,
                             {{s("Kom_Id"), s(":KomId"), {firma}}});
    dokument::registrujIzmeni(imeProcedureTreb(v.zaglavlje, "Izmeni"), tz, polja);
    regTrebovanja(imeProcedureTreb(v.zaglavlje, "Brisi"),
                  [&v](PozivProcedure& p) { brisiTrebovanje(p, v); });
    regTrebovanja(imeProcedureTreb(v.zaglavlje, "Lista"),
                  [&v](PozivProcedure& p) { listaTrebovanja(p, v); });
    // The SQL is put together once at registration and copied into the handler, so a call only
    // binds the key.
    const QString vidi = zaglavljaTrebovanja(v) + sqlVrste(v, "WHERE z.{Z}_Id = :Id");
    const QString kljuc = tz.parametarKljuca;
    regTrebovanja(imeProcedureTreb(v.zaglavlje, "Vidi"), [vidi, kljuc](PozivProcedure& p) {
        p.vratiSkup(p.upit(vidi, {{s("Id"), p.pInt(kljuc)}}));
    });
    if (v.zaPrenos)
        regTrebovanja(imeProcedureTreb(v.zaglavlje, "Lista_Za_Prenos"),
                      [&v](PozivProcedure& p) { listaZaPrenos(p, v); });

    const std::vector<dokument::OpisPolja> stavke = dokument::opisi(poljaStavkeTrebovanja(k));
    dokument::registrujDodaj(imeProcedureTreb(v.stavke, "Dodaj"), ts, stavke);
    dokument::registrujIzmeni(imeProcedureTreb(v.stavke, "Izmeni"), ts, stavke);
    const QString kljucStavke = ts.parametarKljuca;
    const QString brisi = sqlVrste(v, "DELETE FROM {S} WHERE {P}_Id = :Id");
    regTrebovanja(imeProcedureTreb(v.stavke, "Brisi"), [brisi, kljucStavke](PozivProcedure& p) {
        p.postaviIzlaz(p.izvrsi(brisi, {{s("Id"), p.pInt(kljucStavke)}}));
    });
    // The list takes the header's key, while the single view and the delete take the line's own.
    // The id after the ordinal settles the order of lines with the same number.
    const QString lista = stavkeSqlTrebovanja(v) +
                          sqlVrste(v, "WHERE s.{Z}_Id = :Id ORDER BY s.{P}_Red_Br, s.{P}_Id");
    regTrebovanja(imeProcedureTreb(v.stavke, "Lista"), [lista, kljuc](PozivProcedure& p) {
        p.vratiSkup(p.upit(lista, {{s("Id"), p.pInt(kljuc)}}));
    });
    const QString vidiStavku = stavkeSqlTrebovanja(v) + sqlVrste(v, "WHERE s.{P}_Id = :Id");
    regTrebovanja(imeProcedureTreb(v.stavke, "Vidi"), [vidiStavku, kljucStavke](PozivProcedure& p) {
        p.vratiSkup(p.upit(vidiStavku, {{s("Id"), p.pInt(kljucStavke)}}));
    });
}

// The material lines of the product's first bill the user may see for the quantity asked:
// gross quantity (with scrap) x asked / the bill's quantity, scrap the gross less the net,
// priced at the requisition location's average, numbered after the last line; the result is
// the material cost per unit asked, 0 without a bill.
void napraviStavkeTrebovanja(PozivProcedure& p) {
    const int ztrId = p.pInt(s("ZtrId"));
    const double kolicina = p.pDouble(s("Kolicina"));
    const SastavniceTrebovanja::Usluge& u = SastavniceTrebovanja::usluge();
    // The firm selects the bill and the location gives the prices, so both are read from the
    // stored header. With no such header, or no bill service set, nothing is written and the cost
    // is 0.
    const RecordSet z =
        p.upit(s("SELECT Kom_Id, Zlg_Id FROM Zag_Treb WHERE Ztr_Id = :z"), {{s("z"), ztrId}});
    if (z.Eof() || !u.prva) {
        p.postaviIzlaz(0.0);
        return;
    }
    const std::optional<SastavniceTrebovanja::Sastavnica> b =
        u.prva(p.db(), z.value(s("Kom_Id")).toInt(), p.pInt(s("RobId")),
               p.p(s("VidetiITajnovite")).toBool());
    if (!b) {
        p.postaviIzlaz(0.0);
        return;
    }
    // A bill without a positive quantity is taken as made for one unit, which also keeps the
    // divisions below from dividing by zero.
    const double prinos = b->kolicina > 0 ? b->kolicina : 1;
    int redBr = p.skalar(s("SELECT COALESCE(MAX(Str_Red_Br), 0) FROM Stv_Treb WHERE Ztr_Id = :z"),
                         {{s("z"), ztrId}})
                    .toInt();
    double materijal = 0;
    for (const SastavniceTrebovanja::Materijal& m : b->materijali) {
        // Net 2 with 5 percent scrap is 2.1 gross. For 50 units asked and a bill made for 10, the
        // line gets 2.1 x 50 / 10 = 10.5, of which 0.1 x 50 / 10 = 0.5 is scrap. The scrap is thus
        // already inside the quantity and must not be added to it again.
        const double bruto = m.kolicina * (1 + m.skartProcenat / 100);
        const double q = ZaokruziNaParno(bruto * kolicina / prinos, 6);
        const double skart = ZaokruziNaParno((bruto - m.kolicina) * kolicina / prinos, 6);
        // MAX returns one row even when the location has no position for the article; its NULL
        // then reads as price 0.
        const double cena = p.skalar(s("SELECT MAX(Slg_Pros_Cen) FROM Stv_Lag WHERE Zlg_Id = :l "
                                       "AND Rob_Id = :r"),
                                     {{s("l"), z.value(s("Zlg_Id"))}, {s("r"), m.robId}})
                                .toDouble();
        p.izvrsi(s("INSERT INTO Stv_Treb (Ztr_Id, Str_Red_Br, Rob_Id, Str_Kolicina, Str_Cena, "
                   "Str_Skart) VALUES (:z, :rb, :r, :q, :c, :sk)"),
                 {{s("z"), ztrId},
                  {s("rb"), ++redBr},
                  {s("r"), m.robId},
                  {s("q"), q},
                  {s("c"), cena},
                  {s("sk"), skart}});
        // The rounded quantity is used, so the cost agrees with the lines as written, scrap
        // included.
        materijal += q * cena;
    }
    // Quantity 10.5 at price 4 costs 42, which for 50 units asked gives 0.84 per unit. A quantity
    // of 0 returns 0 instead of dividing by it.
    p.postaviIzlaz(kolicina != 0 ? materijal / kolicina : 0.0);
}

}  // namespace

// Has to run before any of these procedures is called by name. The general set is made for each
// kind; the two named here concern requisitions alone and are registered once.
void registrujProcedure() {
    for (KodTrebovanja k : kodoviTrebovanja()) registrujVrstu(k);
    // Ordered by id because clsPredajnica takes the first row, so the same requisition is found
    // each time.
    regTrebovanja(s("s_Zag_Treb_Po_Predajnici"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Ztr_Id FROM Zag_Treb WHERE Zpr_Id = :z ORDER BY Ztr_Id"),
                           {{s("z"), p.pInt(s("ZprId"))}}));
    });
    regTrebovanja(s("s_Stv_Treb_Napravi_Stavke_Trebovanja"), napraviStavkeTrebovanja);
    registrujProcedurePozajmica();
}

}  // namespace zorel::stock::trebovanja

/*
 * Lists a location's purchase calculations, sums them by tax rate, reads one document's lines, and
 * finds or assigns calculation numbers, all with SQL put together per kind of document. The table
 * kVrste drives both the yearly list and the search for the highest number, so the two cover the
 * same kinds. The class fills rsZlista and rsSlista through pozovi, which calls by name the
 * procedures that registrujProcedure puts in the catalogue, so registration has to come first.
 * Errors pass freely through the helpers and stop in the class's methods.
 */
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"

#include "core/Parametri.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

#include <exception>
#include <iterator>
#include "data/Tekst.h"

namespace zorel {
namespace {

QSqlDatabase baza() { return modBaza::cnBaza(); }
const QString kIzvor = QStringLiteral("BUS.UlaznaKalkulacija");

// One kind of document that carries a calculation: its table, key, number, date, receiving
// location and posted flag (empty: the numbered ones only count).
struct Vrsta {
    const char* tabela;
    const char* kljuc;
    const char* broj;
    const char* datum;
    const char* lager;
    const char* proknjizeno;
};

// The order matters: lista treats index 0 as the invoices and index 1 as the receipts and gives
// the rest a shorter form, and kIdKolone follows the same positions. A kind added here also needs
// its id column there and the loops that count to 5 extended.
const Vrsta kVrste[] = {
    {"Zu_Rac", "Zur_Id", "Zur_Rbr_Kalk", "Zur_Datum_Knjizenja", "Zlg_Id", "Zur_Proknjizeno"},
    {"Zu_Pri", "Zup_Id", "Zup_Rbr_Kalk", "Zup_Datum", "Zlg_Id", "Zup_Proknjizeno"},
    {"Zint_Pri", "Zip_Id", "Zip_Rbr_Kalk", "Zip_Datum", "Zlg_Id", "Zip_Proknjizeno_Rob"},
    {"Zag_Pren", "Zpren_Id", "Zpren_Rbr_Kalk", "Zpren_Datum", "Zlg_Id_Ponor",
     "Zpren_Proknjizeno_Rob"},
    // Numbered when it is made; it has no posted-to-stock flag.
    {"Zbirna_Prenosnica", "Zp_Id", "Zp_Rbr_Kalk", "Zp_Datum", "Zlg_Id_Ponor", ""},
};
// The names of the id columns in lista's result. NapuniRbrAkoTreba reads them back by the same
// index to choose which table to update.
const char* const kIdKolone[] = {"Zur_Id", "Zup_Id", "Zip_Id", "Zpren_Id", "Zp_Id"};

// Whether the kind's table is there (the later folders' kinds are read only then), and whether
// it has its posted flag.
bool postoji(const QSqlDatabase& db, const Vrsta& v, bool& saZastavicom) {
    // Only the four columns the queries cannot do without decide the answer; a missing posted flag
    // just means that documents count by number alone. When the answer is false saZastavicom is
    // left untouched, so callers start it at false.
    const QStringList k = Sql::kolone(db, QLatin1String(v.tabela));
    for (const char* c : {v.kljuc, v.broj, v.datum, v.lager})
        if (!k.contains(QLatin1String(c), Qt::CaseInsensitive)) return false;
    saZastavicom = *v.proknjizeno && k.contains(QLatin1String(v.proknjizeno), Qt::CaseInsensitive);
    return true;
}

// The kind's calculations of the location and year: posted or numbered.
QString clanstvo(const Vrsta& v, bool saZastavicom, const char* alias) {
    // The names :Zlg, :Od and :Posle are the ones godina() binds, so the two are used together.
    // The brackets around the number and flag tests hold the OR in: without them a posted document
    // of any location and any year would pass. A posted document numbered 0 is a member when the
    // flag exists, otherwise only numbers above 0 are.
    const QString a = QLatin1String(alias) + s(".");
    QString w = s(" WHERE ") + a + QLatin1String(v.lager) + s(" = :Zlg AND ") + a +
                QLatin1String(v.datum) + s(" >= :Od AND ") + a + QLatin1String(v.datum) +
                s(" < :Posle AND (COALESCE(") + a + QLatin1String(v.broj) + s(", 0) > 0");
    if (saZastavicom) w += s(" OR ") + a + QLatin1String(v.proknjizeno) + s(" <> 0");
    return w + s(")");
}

Sql::Vezivanja godina(int zlgId, int g) {
    // The end is exclusive: 2024 runs from the start of 1 January 2024 to before 1 January 2025,
    // so a document dated 31 December with a time of day still belongs to its year.
    return {{s("Zlg"), zlgId},
            {s("Od"), QDate(g, 1, 1).startOfDay()},
            {s("Posle"), QDate(g + 1, 1, 1).startOfDay()}};
}

// The id columns of a kind's row: its own id, 0 in the others.
QString idKolone(int i, const char* alias) {
    // For i = 1 and alias z the text is "0 AS Zur_Id, z.Zup_Id AS Zup_Id, 0 AS Zip_Id, 0 AS
    // Zpren_Id, 0 AS Zp_Id". All branches of lista's union so begin with the same five columns,
    // and the one that is not 0 tells the kind of document.
    QStringList l;
    for (int k = 0; k < 5; ++k)
        l << (k == i ? QLatin1String(alias) + s(".") + QLatin1String(kVrste[k].kljuc) : s("0")) +
                 s(" AS ") + QLatin1String(kIdKolone[k]);
    return l.join(s(", "));
}

// Purchase value, VAT and selling value of an invoice's or receipt's lines: at a selling-price
// location the selling price carries the VAT, elsewhere the net price is the selling price.
QString vrednosti(const char* pre) {
    // The query around this text must call the lines s, the location l and the tax p. Ten pieces
    // bought at 100 and priced at 150 with 20% tax give, at a selling-price location, a selling
    // value of 1500, tax of 1500 * 20 / 120 = 250, a purchase value of 1000 and a margin of 250.
    // Elsewhere the selling value is 1000 * 120 / 100 = 1200, the tax 200 and the margin 0. A line
    // without a tax row counts as taxed at 0%.
    const QString p = QLatin1String(pre);
    const QString kol = s("s.") + p + s("_Kolicina"), neto = s("s.") + p + s("_Neto_Cen"),
                  prod = s("s.") + p + s("_Prod_Cen");
    const QString prodajna = s("CASE WHEN l.Zlg_Prod_Cen <> 0 THEN ") + kol + s(" * ") + prod +
                             s(" ELSE ") + kol + s(" * ") + neto +
                             s(" * (100 + COALESCE(p.Por_Stopa, 0)) / 100 END");
    const QString porez =
        s("(") + prodajna + s(") * COALESCE(p.Por_Stopa, 0) / (100 + COALESCE(p.Por_Stopa, 0))");
    return s("SUM(") + kol + s(" * ") + neto + s(") AS Nabavna_Vrednost, SUM(") + prodajna +
           s(" - ") + porez + s(" - ") + kol + s(" * ") + neto + s(") AS RuC, SUM(") + porez +
           s(") AS Porez, SUM(") + prodajna + s(") AS Prodajna_Vrednost");
}

void lista(PozivProcedure& p) {
    // The union matches columns by position, so a change to one branch has to be made in all: five
    // ids, number, basis, date, location, then purchase value, margin, tax and selling value.
    const QSqlDatabase db = p.db();
    const int zlg = p.pInt(s("@ZlgId"));
    QStringList delovi;
    for (int i = 0; i < 5; ++i) {
        const Vrsta& v = kVrste[i];
        bool zast = false;
        if (!postoji(db, v, zast)) continue;
        const QString w = clanstvo(v, zast, "z");
        // The lines are joined from the left, so an invoice or receipt without lines is still
        // listed, with null sums, and still takes its place in the numbering.
        if (i == 0)
            delovi << s("SELECT ") + idKolone(0, "z") +
                          s(", COALESCE(z.Zur_Rbr_Kalk, 0) AS Red_Br, 'UR br. ' || "
                            "CAST(z.Zur_Red_Br AS VARCHAR(12)) AS Osnov, z.Zur_Datum_Knjizenja AS "
                            "Datum, l.Zlg_Naziv AS Lager, ") +
                          vrednosti("Sur") +
                          s(" FROM Zu_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN "
                            "Su_Rac s ON s.Zur_Id = z.Zur_Id LEFT JOIN Porezi p ON p.Por_Id = "
                            "s.Por_Id") +
                          w +
                          s(" GROUP BY z.Zur_Id, z.Zur_Rbr_Kalk, z.Zur_Red_Br, "
                            "z.Zur_Datum_Knjizenja, l.Zlg_Naziv");
        else if (i == 1)
            delovi << s("SELECT ") + idKolone(1, "z") +
                          s(", COALESCE(z.Zup_Rbr_Kalk, 0), 'PRI br. ' || CAST(z.Zup_Red_Br AS "
                            "VARCHAR(12)), z.Zup_Datum, l.Zlg_Naziv, ") +
                          vrednosti("Sup") +
                          s(" FROM Zu_Pri z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN "
                            "Su_Pri s ON s.Zup_Id = z.Zup_Id LEFT JOIN Porezi p ON p.Por_Id = "
                            "s.Por_Id") +
                          w +
                          s(" GROUP BY z.Zup_Id, z.Zup_Rbr_Kalk, z.Zup_Red_Br, z.Zup_Datum, "
                            "l.Zlg_Naziv");
        else
            // The transfers' own lines belong to their folder; their numbers share the sequence.
            delovi << s("SELECT ") + idKolone(i, "z") + s(", COALESCE(z.") + QLatin1String(v.broj) +
                          s(", 0), '") + QLatin1String(v.tabela) + s("', z.") +
                          QLatin1String(v.datum) + s(", l.Zlg_Naziv, 0.0, 0.0, 0.0, 0.0 FROM ") +
                          QLatin1String(v.tabela) + s(" z JOIN Zag_Lag l ON l.Zlg_Id = z.") +
                          QLatin1String(v.lager) + w;
    }
    const int g = p.pInt(s("@Godina"));
    // Column 8 is the date; the ids settle the order within a day. Ids of the other kinds are 0
    // and sort first, so one day's collective notes come before its transfers, then internal
    // receipts, goods receipts and last the invoices. NapuniRbrAkoTreba numbers the rows as they
    // come, so a change of this order changes the numbers it gives.
    p.vratiSkup(
        p.upit(delovi.join(s(" UNION ALL ")) + s(" ORDER BY 8, 1, 2, 3, 4, 5"), godina(zlg, g)));
}

// Only the numbers of lista's rows, for the next one: the top positive number of each kind's
// location and year (what else lista holds is numbered 0 or below), one seek per kind on an
// index of the location, the year and the number.
QString upitNajveceg(const QSqlDatabase& db) {
    // Each kind becomes a subquery in the select list, so the answer is one row with a column per
    // kind present, null where that kind has no numbered document. The brackets keep each ORDER BY
    // and LIMIT to its own kind. With no kind present the text is empty.
    const Dijalekt::Motor m = Dijalekt::motor(db);
    QStringList delovi;
    for (const Vrsta& v : kVrste) {
        bool zast = false;
        if (!postoji(db, v, zast)) continue;
        const QString broj = s("z.") + QLatin1String(v.broj);
        delovi << s("(SELECT ") + broj + s(" FROM ") + QLatin1String(v.tabela) + s(" z WHERE z.") +
                      QLatin1String(v.lager) + s(" = :Zlg AND ") +
                      Dijalekt::godina(m, s("z.") + QLatin1String(v.datum)) + s(" = :G AND ") +
                      broj + s(" > 0 ORDER BY ") + broj + s(" DESC LIMIT 1)");
    }
    return delovi.isEmpty() ? QString() : s("SELECT ") + delovi.join(s(", "));
}

int najveci(const QSqlDatabase& db, int zlg, int g) {
    // The query is made again only when the connection or the catalogue's lists of the kinds'
    // columns are not those it was made from (the catalogue reads them anew after a change).
    struct Upit {
        QString konekcija, sql;
        QStringList kolone[std::size(kVrste)];
    };
    // One copy serves all calls, so they must come from one thread at a time.
    static Upit upit;
    QStringList kolone[std::size(kVrste)];
    bool isti = upit.konekcija == db.connectionName();
    for (size_t i = 0; i < std::size(kVrste); ++i) {
        kolone[i] = Sql::kolone(db, QLatin1String(kVrste[i].tabela));
        // This compares the lists' shared data, not their contents, so it costs next to nothing.
        // The copies kept in upit hold the old data alive, so a list read anew cannot turn up at
        // the same address and pass for the old one.
        isti = isti && kolone[i].isSharedWith(upit.kolone[i]);
    }
    if (!isti) {
        // Built before the connection and lists are stored: if it throws, the old ones stay and
        // the next call builds the query again.
        upit.sql = upitNajveceg(db);
        upit.konekcija = db.connectionName();
        for (size_t i = 0; i < std::size(kVrste); ++i) upit.kolone[i] = kolone[i];
    }
    // With none of the kinds in the database there is no query to run, and numbering starts from
    // 1.
    if (upit.sql.isEmpty()) return 0;
    const RecordSet rs = Sql::upit(db, upit.sql, {{s("Zlg"), zlg}, {s("G"), g}});
    int n = 0;
    // A null column reads as 0, so 12, null and 7 give 12 and the next number is 13.
    for (int i = 0; !rs.Eof() && i < rs.FieldCount(); ++i) n = qMax(n, rs.value(i).toInt());
    return n;
}

void poStopama(PozivProcedure& p) {
    // The last day is included whole by ending before the day after it: an @Do of 31 March becomes
    // a bound of 1 April. Unlike lista, this takes only posted invoices and receipts, whatever
    // their number.
    const Sql::Vezivanja v{{s("Zlg"), p.pInt(s("@ZlgId"))},
                           {s("Od"), p.pDatum(s("@Od")).date().startOfDay()},
                           {s("Posle"), p.pDatum(s("@Do")).date().addDays(1).startOfDay()}};
    // One row per document and tax rate: an invoice with lines at 10% and 20% gives two rows with
    // the same date and basis. The lines are joined inwards, so a document without any is left
    // out. pre begins the names of the header's columns and st those of the lines; st also picks
    // the line table.
    const auto deo = [](const char* pre, const char* z, const char* st, const char* kljuc,
                        const char* datum, const char* osnov, const char* zast) -> QString {
        return s("SELECT z.") + QLatin1String(datum) + s(" AS Datum, '") + QLatin1String(osnov) +
               s("' || CAST(z.") + QLatin1String(pre) + s("_Red_Br AS VARCHAR(12)) AS Osnov, ") +
               vrednosti(st) + s(", COALESCE(p.Por_Stopa, 0) AS Por_Stopa FROM ") +
               QLatin1String(z) + s(" z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id JOIN ") +
               (QLatin1String(st) == QLatin1String("Sur") ? s("Su_Rac") : s("Su_Pri")) +
               s(" s ON s.") + QLatin1String(kljuc) + s(" = z.") + QLatin1String(kljuc) +
               s(" LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE z.Zlg_Id = :Zlg AND z.") +
               QLatin1String(zast) + s(" <> 0 AND z.") + QLatin1String(datum) +
               s(" >= :Od AND z.") + QLatin1String(datum) + s(" < :Posle GROUP BY z.") +
               QLatin1String(kljuc) + s(", z.") + QLatin1String(datum) + s(", z.") +
               QLatin1String(pre) + s("_Red_Br, p.Por_Stopa");
    };
    // Sorted by date, basis and, as column 7, the tax rate. The basis is text, so within a day "UR
    // br. 10" comes before "UR br. 2".
    p.vratiSkup(p.upit(
        deo("Zur", "Zu_Rac", "Sur", "Zur_Id", "Zur_Datum_Knjizenja", "UR br. ", "Zur_Proknjizeno") +
            s(" UNION ALL ") +
            deo("Zup", "Zu_Pri", "Sup", "Zup_Id", "Zup_Datum", "PRI br. ", "Zup_Proknjizeno") +
            s(" ORDER BY 1, 2, 7"),
        v));
}

// The lines of one document's calculation: the line's columns (prefix x: x_Kolicina, its
// purchase and selling price), its header and the header's location column; uzPDV: a firm
// outside the VAT system carries the input VAT in the purchase price (invoices and receipts; the
// stock documents carry their cost as it is).
struct IzvorStavkiKalkulacije {
    // nabavna and prodajna are endings put after st, as in Sur and _Neto_Cen. kljuc must have the
    // same name in the lines and in the header, since it joins them and also selects the document.
    const char *st, *nabavna, *prodajna, *tabela, *kljuc, *zaglavlje, *lager;
    bool uzPDV;
};

void stavke(PozivProcedure& p) {
    const bool pdv = p.p(s("@PDV")).toBool();
    const auto deo = [&](const IzvorStavkiKalkulacije& i, int id) {
        const QString x = QLatin1String(i.st);
        const QString kol = s("s.") + x + s("_Kolicina"),
                      neto = s("s.") + x + QLatin1String(i.nabavna),
                      prod = s("s.") + x + QLatin1String(i.prodajna);
        // The price of one piece with the tax in it, by the same rule as vrednosti, so the lines
        // of an invoice add up to its selling value in the list.
        const QString cena = s("CASE WHEN l.Zlg_Prod_Cen <> 0 THEN ") + prod + s(" ELSE ") + neto +
                             s(" * (100 + COALESCE(p.Por_Stopa, 0)) / 100 END");
        const QString porez = s("(") + kol + s(" * ") + cena +
                              s(") * COALESCE(p.Por_Stopa, 0) / (100 + COALESCE(p.Por_Stopa, 0))");
        // Ten pieces bought at 100 and priced at 150 with 20% tax, at a selling-price location:
        // within the VAT system the purchase value is 1000 and the margin 1500 - 250 - 1000 = 250;
        // for an invoice of a firm outside it they are 1200 and 50.
        const QString nab =
            pdv || !i.uzPDV ? neto : neto + s(" * (100 + COALESCE(p.Por_Stopa, 0)) / 100");
        return p.upit(
            s("SELECT r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_NAZIV, g.Grp_Naziv AS "
              "Grp_NAZIV, "
              "j.Jm_Oznaka, ") +
                kol + s(" AS Kolicina, ") + nab + s(" AS Pros_Cena, ") + kol + s(" * ") + nab +
                s(" AS Nabavna_Vrednost, ") + kol + s(" * ") + cena + s(" - ") + porez + s(" - ") +
                kol + s(" * ") + nab + s(" AS RuC, COALESCE(p.Por_Stopa, 0) AS Por_Stopa, ") +
                porez + s(" AS Porez, ") + cena + s(" AS Prod_Cena, ") + kol + s(" * ") + cena +
                s(" AS Prodajna_Vrednost FROM ") + QLatin1String(i.tabela) + s(" s JOIN ") +
                QLatin1String(i.zaglavlje) + s(" z ON z.") + QLatin1String(i.kljuc) + s(" = s.") +
                QLatin1String(i.kljuc) + s(" JOIN Zag_Lag l ON l.Zlg_Id = z.") +
                QLatin1String(i.lager) +
                s(" JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Grupe_Roba g ON g.Grp_Id = "
                  "r.Grp_Id "
                  "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id LEFT JOIN Jedinice_Mere j ON "
                  "j.Jm_Id = r.Jm_Id WHERE s.") +
                QLatin1String(i.kljuc) + s(" = :Id ORDER BY s.") + x + s("_Red_Br, s.") + x +
                s("_Id"),
            {{s("Id"), id}});
    };
    // The first id above 0 wins, in the order invoice, transfer, internal receipt, goods receipt,
    // so a caller gives the one it wants and 0 for the others. With none of them the set is empty
    // and no query runs.
    if (const int zur = p.pInt(s("@ZurId")); zur > 0)
        p.vratiSkup(deo(
            {"Sur", "_Neto_Cen", "_Prod_Cen", "Su_Rac", "Zur_Id", "Zu_Rac", "Zlg_Id", true}, zur));
    else if (const int zpren = p.pInt(s("@ZprenId")); zpren > 0)
        p.vratiSkup(deo({"Spren", "_Pros_Cena", "_Prod_Cena", "Stv_Pren", "Zpren_Id", "Zag_Pren",
                         "Zlg_Id_Ponor", false},
                        zpren));
    else if (const int zip = p.pInt(s("@ZipId")); zip > 0)
        p.vratiSkup(
            deo({"Sip", "_Cena", "_Prod_Cena", "Sint_Pri", "Zip_Id", "Zint_Pri", "Zlg_Id", false},
                zip));
    else if (const int zup = p.pInt(s("@ZupId")); zup > 0)
        p.vratiSkup(deo(
            {"Sup", "_Neto_Cen", "_Prod_Cen", "Su_Pri", "Zup_Id", "Zu_Pri", "Zlg_Id", true}, zup));
    else
        p.vratiSkup(RecordSet::napravi({}));
}

// Puts the firm's parameter in front of the caller's own. An error leaves through here before the
// calling method assigns its record set, which is how the earlier rows survive a failure.
RecordSet pozovi(const char* ime, ListaParametara lista) {
    lista.prepend(parametri::firma());
    PozivProcedure poziv(baza(), lista);
    KatalogProcedura::pozovi(QLatin1String(ime), poziv);
    return poziv.skup();
}

}  // namespace

clsUlaznaKalkulacija::~clsUlaznaKalkulacija() {
    modStandardneFunkcije::ZatvoriRs(rsZlista);
    modStandardneFunkcije::ZatvoriRs(rsSlista);
}

// Shares rsZlista with IzlistajPoStopama, whose columns differ, so a caller has to know which of
// the two ran last.
int clsUlaznaKalkulacija::Izlistaj(int zlgId, int g) {
    try {
        rsZlista = pozovi("s_Ulazna_Kalkulacija_Lista",
                          {parametri::ceo(s("@ZlgId"), zlgId), parametri::ceo(s("@Godina"), g)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, s("Izlistaj"));
    }
    return 0;
}

int clsUlaznaKalkulacija::IzlistajPoStopama(int zlgId, const QDateTime& od, const QDateTime& doD) {
    try {
        rsZlista = pozovi("s_Ulazna_Kalkulacija_Lista_Po_Stopama",
                          {parametri::ceo(s("@ZlgId"), zlgId), parametri::datum(s("@Od"), od),
                           parametri::datum(s("@Do"), doD)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, s("IzlistajPoStopama"));
    }
    return 0;
}

int clsUlaznaKalkulacija::IzlistajStavke(int zurId, int zprenId, int zpId, int zipId, int zupId) {
    try {
        const RecordSet firma = Sql::upit(
            baza(),
            s("SELECT p.Pl_PDV FROM Komitenti k JOIN Pravna_Lica p ON p.Pl_Id = k.Pl_Id WHERE "
              "k.Kom_Id = :K"),
            {{s("K"), sesija().lngKomId}});
        // A firm whose row is not found counts as outside the VAT system, so its invoices and
        // receipts show purchase prices with the tax added.
        const bool pdv = !firma.Eof() && modStandardneFunkcije::DajLogickoPolja(firma.value(0));
        rsSlista =
            pozovi("s_Ulazna_Kalkulacija_Stavke",
                   {parametri::ceo(s("@ZurId"), zurId), parametri::ceo(s("@ZprenId"), zprenId),
                    parametri::ceo(s("@ZpId"), zpId), parametri::ceo(s("@ZipId"), zipId),
                    parametri::ceo(s("@ZupId"), zupId), parametri::logicki(s("@PDV"), pdv)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, s("Izlistaj"));
    }
    return 0;
}

int clsUlaznaKalkulacija::NadjiSledeciRedniBroj(int zlgId, int g) {
    try {
        // This only reads: the number is not set aside, so a caller must store it on its document
        // before asking for the next, or it gets the same one again.
        return najveci(baza(), zlgId, g) + 1;
    } catch (const std::exception&) {
        return 0;
    }
}

int clsUlaznaKalkulacija::NapuniRbrAkoTreba() {
    try {
        const QSqlDatabase db = baza();
        const int kom = sesija().lngKomId;
        // Any numbered document of the firm, whatever kind its location is, means the firm is
        // numbered already.
        for (const Vrsta& v : kVrste) {
            bool zast = false;
            if (!postoji(db, v, zast)) continue;
            // Neither the year nor the posted flag is looked at, so a single number from an
            // earlier year is enough to end the method here.
            if (Sql::skalar(db,
                            s("SELECT COUNT(*) FROM ") + QLatin1String(v.tabela) +
                                s(" z JOIN Zag_Lag l ON l.Zlg_Id = z.") + QLatin1String(v.lager) +
                                s(" WHERE l.Kom_Id = :K AND z.") + QLatin1String(v.broj) +
                                s(" > 0"),
                            {{s("K"), kom}})
                    .toInt() > 0)
                return 0;
        }
        const int g = Sat::danas().year();
        // All or nothing: a numbering cut off half way would pass for a numbered firm.
        Transakcija t(db);
        // One statement per kind, prepared even for a table the database lacks; that one is never
        // run, as no row of the list carries an id of its kind.
        QString izmene[5];
        for (int k = 0; k < 5; ++k)
            izmene[k] = s("UPDATE ") + QLatin1String(kVrste[k].tabela) + s(" SET ") +
                        QLatin1String(kVrste[k].broj) + s(" = :B WHERE ") +
                        QLatin1String(kVrste[k].kljuc) + s(" = :Id");
        const RecordSet lageri = Sql::upit(
            db, s("SELECT Zlg_Id FROM Zag_Lag WHERE Kom_Id = :K ORDER BY Zlg_Red_Br, Zlg_Id"),
            {{s("K"), kom}});
        for (RecordSet l = lageri; !l.Eof(); l.MoveNext()) {
            // No document of the firm has a number at this point, so the list brings in posted
            // ones only. Unposted documents stay unnumbered, as do collective transfer notes,
            // which have no flag to count by.
            RecordSet rs = pozovi(
                "s_Ulazna_Kalkulacija_Lista",
                {parametri::ceo(s("@ZlgId"), l.value(0).toInt()), parametri::ceo(s("@Godina"), g)});
            // Starts again at 1 for each location. Three posted documents of 3, 5 and 9 January
            // get 1, 2 and 3. A row has only one id above 0, so it uses up one number and runs one
            // update.
            int brojac = 1;
            for (; !rs.Eof(); rs.MoveNext(), ++brojac)
                for (int k = 0; k < 5; ++k) {
                    const int id = rs.value(QLatin1String(kIdKolone[k])).toInt();
                    if (id <= 0) continue;
                    Sql::izvrsi(db, izmene[k], {{s("B"), brojac}, {s("Id"), id}});
                }
        }
        // The numbers hold only from here on. After an error before this line the firm still has
        // none, so the next call starts over.
        t.Potvrdi();
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvor, s("NapuniRbrAkoTreba"));
    }
    return 0;
}

namespace purchasing::kalkulacije {

void registrujProcedure() {
    // These names must stay equal to the ones the class's methods give pozovi.
    KatalogProcedura::registruj(s("s_Ulazna_Kalkulacija_Lista"), lista);
    KatalogProcedura::registruj(s("s_Ulazna_Kalkulacija_Lista_Po_Stopama"), poStopama);
    KatalogProcedura::registruj(s("s_Ulazna_Kalkulacija_Stavke"), stavke);
    // The stock documents that bring goods in take their number from the shared sequence.
    BrojKalkulacije::postavi([](int zlgId, int godina) {
        // A temporary object will do, as the method uses neither record set. The 0 of a failed
        // read is passed on, so it is for the taker to tell it from a real number.
        return clsUlaznaKalkulacija().NadjiSledeciRedniBroj(zlgId, godina);
    });
}

}  // namespace purchasing::kalkulacije
}  // namespace zorel

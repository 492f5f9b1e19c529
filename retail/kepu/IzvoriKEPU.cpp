/*
 * Builds the SQL text of the KEPU book as one UNION of numbered sources, each turning one kind of
 * document into rows of charge, discharge, payment and margin. The options pick the layout, the
 * price column and the VAT factor. A document source fills a Dok, dokument writes its text, and
 * dodajIzvor gives it its number in the layout. vezaniKEPU then leaves out the sources whose
 * tables are absent, unites the rest through unija and binds the parameters that the text names.
 * Callers get an Upit of text and values, not results; kartica builds its own query over Q_Kartica
 * instead.
 */
#include "retail/kepu/IzvoriKEPU.h"

#include "data/UnijaPogleda.h"
#include "data/srpski/Poredak.h"
#include "ledger/knjige/IzvoriTK.h"
#include "retail/racuni/KupacRacuna.h"

#include <algorithm>

namespace zorel::IzvoriKEPU {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
QString tekstK(const char* izraz) { return IzvoriTK::tekst(s(izraz)); }
// d(X): the short date, empty text for an empty date.
QString d(const Opcije& o, const char* izraz) {
    return s("COALESCE(") + IzvoriTK::kratakDatum(o.motor, s(izraz)) + s(", '')");
}
// A NULL price would make the whole product NULL and SUM would skip that item without a word, so
// prices pass through here before they are multiplied.
QString n(const char* x) { return s("COALESCE(") + s(x) + s(", 0)"); }
// The price column by the location's pricing.
QString p(const Opcije& o, const char* prodajna, const char* druga) {
    return n(o.prodCen ? prodajna : druga);
}
// Σ quantity × price.
QString zbir(const QString& kolicina, const QString& cena, bool minus = false) {
    // Only the quantity is guarded against NULL here; the price goes in as it stands. A caller
    // must therefore guard it with n or p, and bracket it when it is a sum or difference, because
    // the text is simply set after the multiplication sign. With minus the whole sum is negated: 3
    // pieces at 100 give -300, which is how goods leaving the location become a negative charge.
    return (minus ? s("-") : QString()) + s("SUM(COALESCE(") + kolicina + s(", 0) * ") + cena +
           s(")");
}
QString zbir(const char* kolicina, const QString& cena, bool minus = false) {
    return zbir(s(kolicina), cena, minus);
}
bool od2010(const Opcije& o) { return o.raspored == Raspored::Od2010; }
bool nabavna(const Opcije& o) { return o.raspored == Raspored::NabavnaCena; }
// x v: the item's VAT factor when the 2010 layout asks for it (its rate joined as pv).
QString pdvKEPU(const Opcije& o) {
    // The text starts with its own multiplication sign, so it is appended to a price: 100 at a
    // rate of 20 becomes 120, and an item without a rate keeps its price. It names the alias pv,
    // so the query must join it. dokument does that when Dok::porez is filled; a source that
    // writes its own SELECT, such as the corrections, has to add the join itself.
    return o.pdv ? s(" * (1 + COALESCE(pv.Por_Stopa, 0) / 100.0)") : QString();
}
// The price with its VAT at the item's rate (joined as pb).
QString bruto(const QString& cena) {
    // Unlike pdvKEPU this adds the tax whatever o.pdv says, and it reads another alias, so both
    // factors can stand in one query. The outer brackets let a caller subtract a cost from the
    // result or multiply it by a quantity.
    return s("(") + cena + s(" * (1 + COALESCE(pb.Por_Stopa, 0) / 100.0))");
}
// Must follow a FROM whose items have the alias s and a Por_Id of their own. It is a LEFT JOIN, so
// an item without a tax row stays in the sum, with a factor of 1 from bruto.
const char* const kPorezBruto = " LEFT JOIN Porezi pb ON pb.Por_Id = s.Por_Id";

// Where a source (by its number before 2010) stands in each layout: its number there (0: not in
// that book) and, from 2010, its class within a day.
struct MestoIzvoraKEPU {
    int od2010, klasa, nabavna;
};
MestoIzvoraKEPU mestoIzvora(int broj) {
    // The row for a source is found by position, so a new source goes at the end and no row may be
    // removed. Source 12 has {9, 2, 8}: number 9 from 2010, class 2 within the day, number 8 at
    // purchase prices. Source 30 has zeros and appears in neither of those books. Number 9 is
    // skipped in the third column because the separate margin row of an outgoing invoice takes it.
    // Class 0 is the surplus, 1 goods coming in, 3 payments, and 2 the rest.
    static const MestoIzvoraKEPU mesta[] = {
        {1, 2, 1},   {2, 2, 2},   {3, 1, 3},   {4, 1, 4},   {0, 2, 0},   {0, 2, 0},   {0, 2, 0},
        {5, 2, 5},   {6, 1, 6},   {7, 2, 7},   {8, 1, 0},   {9, 2, 8},   {10, 2, 10}, {11, 2, 11},
        {12, 2, 12}, {13, 2, 13}, {14, 1, 14}, {15, 2, 15}, {16, 2, 0},  {17, 2, 0},  {18, 2, 0},
        {19, 2, 0},  {20, 3, 0},  {21, 3, 0},  {22, 3, 0},  {23, 2, 16}, {24, 2, 17}, {25, 1, 18},
        {26, 1, 19}, {0, 2, 0},   {27, 2, 20}, {0, 2, 0},   {28, 2, 21}, {29, 0, 22}, {30, 3, 23},
        {31, 1, 0},  {32, 2, 24}, {33, 2, 25}, {34, 1, 26}};
    // There is no bounds check: broj has to lie between 1 and 39, the length of the table.
    return mesta[broj - 1];
}
// Adds the source numbered `broj` before 2010 under its number in the layout, when it has one.
void dodajIzvor(const Opcije& o, std::vector<Izvor>& r, int broj, QStringList tabele, QString sql) {
    const MestoIzvoraKEPU m = mestoIzvora(broj);
    // A layout other than these two keeps the source's own number, so before 2010 nothing is
    // dropped here. In the other two a 0 means that the finished SQL is thrown away. The class is
    // handed on in each layout, but unija sorts by it only from 2010.
    const int uRasporedu = od2010(o) ? m.od2010 : nabavna(o) ? m.nabavna : broj;
    if (uRasporedu > 0) r.push_back({uRasporedu, std::move(tabele), std::move(sql), m.klasa});
}

using UnijaPogleda::Kolona;
// The first 15 columns are what a source has to deliver under exactly these names; unija itself
// adds the last two. A new working column belongs before Izvor, and then each hand-written SELECT,
// dokument and uplata must supply it too.
const Kolona kKolone[] = {
    {"Kepu_Id", "INTEGER"},
    {"Zup_Id", "INTEGER"},
    {"Zur_Id", "INTEGER"},
    {"Zir_Id", "INTEGER"},
    {"Zip_Id", "INTEGER"},
    {"Datum", "DATETIME"},
    {"Opis", "VARCHAR(5000)"},
    {"Zaduzenje", "DOUBLE PRECISION"},
    {"Razduzenje", "DOUBLE PRECISION"},
    {"Datum_Uplate", "DATETIME"},
    {"Iznos_Uplate", "DOUBLE PRECISION"},
    {"RuC", "DOUBLE PRECISION"},
    {"Nivelacija", "INTEGER"},
    {"Id", "INTEGER"},
    {"Datum_Sort", "DATETIME"},
    {"Izvor", "INTEGER"},  // the source's number, which orders the rows of one day last
    {"Iznos_Sort", "INTEGER"},
};
// Leaves out Izvor and Iznos_Sort, which the sources do not have. If another column is added by
// unija, this 2 has to grow with it.
constexpr std::size_t kRadnih = std::size(kKolone) - 2;

// A source of one row per document: the items summed in an inner query of the filters, the
// texts read from the header `h` joined to its key.
struct Dok {
    // The fields belong to two levels of one query. unutra, kljuc, lok, period, knjizeno,
    // tipKolona, uslov and porez, with zad, raz and ruc, go into the inner query, which is grouped
    // by kljuc, so those three must be aggregates or constants. zaglavlje, opis, datum, rucSpolja
    // and the id columns go outside, where only the header h, its partners and the summed row a
    // can be named. Mixing the levels gives SQL that the database rejects.
    QString unutra;    // the items' FROM: aliases z (header), s (items), r (Roba)
    QString kljuc;     // the key the items are summed by
    QString lok;       // the location column
    QString period;    // the column of the period test
    QString knjizeno;  // posted by this flag (or the location kept only in value); "" none
    bool finansijski = true;
    QString tipKolona = s("r.Tr_Id");  // "" no type filter
    bool tipSamoZadat = false;         // only a given type filters
    QString uslov;                     // further filters, " AND ..."
    QString zad = s("0"), raz = s("0"), ruc = s("0");
    QString zaglavlje;  // the header `h` joined on a.Kljuc, and its partners
    QString opis, datum;
    QString zup = s("0"), zur = s("0"), zir = s("0"), zip = s("0"), id = s("a.Kljuc");
    QString rucSpolja = s("a.RuC");
    QString porez;  // the item's tax, for the VAT factor
};

// A given type narrows to that type. Without one, services are kept out of the goods book, unless
// samoZadat is set, as for the takings, and then there is no filter. An item whose type is NULL
// passes neither comparison. The column must exist in the inner FROM; a source without the alias r
// has to clear or replace it.
QString tip(const Opcije& o, const QString& kolona, bool samoZadat) {
    if (kolona.isEmpty()) return {};
    if (o.tipZadat) return s(" AND ") + kolona + s(" = :TrId");
    return samoZadat ? QString() : s(" AND ") + kolona + s(" <> :TipUsluga");
}

// The items are summed per document first and the header is joined afterwards, so the partner
// joins cannot multiply the amounts. A document with lines of 3 × 100 and 2 × 50 gives one row of
// 400. The period is half open, from :Od up to but not including :Do.
QString dokument(const Opcije& o, const Dok& k) {
    QString knj;
    // With finansijski set, a document counts either when it is posted itself or when its location
    // has Zlg_Finansijski on. Without it only the document's own flag counts. An empty knjizeno
    // leaves the test out altogether, and the source may then put its own into uslov.
    if (!k.knjizeno.isEmpty())
        knj = k.finansijski ? s(" AND (COALESCE(") + k.knjizeno +
                                  s(", 0) <> 0 OR COALESCE(lg.Zlg_Finansijski, 0) <> 0)")
                            : s(" AND COALESCE(") + k.knjizeno + s(", 0) <> 0");
    return s("SELECT 0 AS Kepu_Id, ") + k.zup + s(" AS Zup_Id, ") + k.zur + s(" AS Zur_Id, ") +
           k.zir + s(" AS Zir_Id, ") + k.zip + s(" AS Zip_Id, ") + k.datum + s(" AS Datum, ") +
           k.opis +
           s(" AS Opis, a.Zaduzenje, a.Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, ") +
           k.rucSpolja + s(" AS RuC, 0 AS Nivelacija, ") + k.id + s(" AS Id, ") + k.datum +
           s(" AS Datum_Sort FROM (SELECT ") + k.kljuc + s(" AS Kljuc, ") + k.zad +
           s(" AS Zaduzenje, ") + k.raz + s(" AS Razduzenje, ") + k.ruc + s(" AS RuC FROM ") +
           k.unutra +
           (o.pdv && !k.porez.isEmpty() ? s(" LEFT JOIN Porezi pv ON pv.Por_Id = ") + k.porez
                                        : QString()) +
           s(" LEFT JOIN Zag_Lag lg ON lg.Zlg_Id = ") + k.lok + s(" WHERE ") + k.lok +
           s(" = :ZlgId AND ") + k.period + s(" >= :Od AND ") + k.period + s(" < :Do") + knj +
           tip(o, k.tipKolona, k.tipSamoZadat) + k.uslov + s(" GROUP BY ") + k.kljuc +
           s(") a JOIN ") + k.zaglavlje;
}

// Σ quantity × price × (100 − discount)/100.
QString sRabatom(const char* kolicina, const char* cena, const char* rabat) {
    // Gives the term of a single item; the caller puts SUM( ) around it. 3 pieces at 200 with a
    // discount of 10 give 3 × 200 × 90 / 100 = 540. A missing discount counts as 0, so the full
    // price stays.
    return s("COALESCE(") + s(kolicina) + s(", 0) * COALESCE(") + s(cena) +
           s(", 0) * (100 - COALESCE(") + s(rabat) + s(", 0)) / 100");
}

// A stock document of one header and its items (opening stock, handover, write-off, ...).
Dok jednostavan(const char* zag, const char* stv, const char* kljuc, const char* datum,
                const char* knjizeno, const QString& zad, const QString& opis) {
    // The key column must have the same name in the header and in the items, because this one name
    // joins z with s and later h with the summed row. The same date column serves both as the
    // period test and as the date shown. Callers change the returned fields where a document
    // differs.
    const QString k = s(kljuc);
    Dok d;
    d.unutra = s(zag) + s(" z JOIN ") + s(stv) + s(" s ON s.") + k + s(" = z.") + k +
               s(" JOIN Roba r ON r.Rob_Id = s.Rob_Id");
    d.kljuc = s("z.") + k;
    d.lok = s("z.Zlg_Id");
    d.period = s("z.") + s(datum);
    // A null pointer stands for a document without a posting flag, as with the transfers; dokument
    // then makes no posting test.
    d.knjizeno = knjizeno ? s("z.") + s(knjizeno) : QString();
    d.zad = zad;
    d.zaglavlje = s(zag) + s(" h ON h.") + k + s(" = a.Kljuc");
    d.opis = opis;
    d.datum = s("h.") + s(datum);
    // By default the VAT factor follows the article's tax in Roba. Documents that store a tax on
    // each line go through uStavci instead, so that the rate on the line is used and not the
    // article's.
    d.porez = s("r.Por_Id");
    return d;
}

// An inner join on the header h: a document whose Pl_Id finds no partner gives no row in the book.
// The incoming invoices use a LEFT JOIN of their own and keep such documents.
const char* const kKupac = " JOIN Pravna_Lica pl ON pl.Pl_Id = h.Pl_Id";

// The VAT factor by the item's own tax.
Dok uStavci(Dok d) {
    d.porez = s("s.Por_Id");
    return d;
}

// The supplier of a goods receipt, with its date.
QString dobavljac(const Opcije& o) {
    // Needs the aliases pl, mp, fl and mf, so kPartneri must be appended to the header join. A
    // filled Pl_Id gives the legal person's name and town, otherwise the surname, first name and
    // town of a natural person. The date in brackets is Zup_Datum, which may differ from the
    // receipt date by which the row is entered.
    return s("CASE WHEN COALESCE(h.Pl_Id, 0) > 0 THEN ") + tekstK("pl.Pl_Naziv") +
           s(" || ';' || ") + tekstK("mp.MES_NAZIV") + s(" ELSE ") + tekstK("fl.FL_PREZIME") +
           s(" || ' ' || ") + tekstK("fl.FL_IME") + s(" || ';' || ") + tekstK("mf.MES_NAZIV") +
           s(" END || ' (' || ") + d(o, "h.Zup_Datum") + s(" || ')'");
}

// The buyer of a retail invoice, and the partners of a header h.
QString kupacMaloprodaje() { return KupacRacuna::opis(); }
const char* const kPartneri = KupacRacuna::kSpojevi;

// A payment row: no charge or discharge, the statement's date and the amount paid.
QString uplata(const QString& zupZir, const QString& datum, const QString& opis,
               const QString& iznos, const QString& zadRaz, const QString& id,
               const QString& datumSort, const QString& from) {
    // The FROM text must supply the alias zi, whose date becomes Datum_Uplate. zadRaz fills charge
    // and discharge alike, and the choice between NULL and 0 matters: the order used outside the
    // 2010 layout puts a NULL discharge before a number.
    return s("SELECT 0 AS Kepu_Id, 0 AS Zup_Id, 0 AS Zur_Id, ") + zupZir +
           s(" AS Zir_Id, 0 AS Zip_Id, ") + datum + s(" AS Datum, ") + opis + s(" AS Opis, ") +
           zadRaz + s(" AS Zaduzenje, ") + zadRaz +
           s(" AS Razduzenje, zi.Ziz_Datum AS Datum_Uplate, ") + iznos +
           s(" AS Iznos_Uplate, 0 AS RuC, 0 AS Nivelacija, ") + id + s(" AS Id, ") + datumSort +
           s(" AS Datum_Sort FROM ") + from;
}
// Leads from the payment u to its statement line and the statement. Both are inner joins, so a
// payment that is not on a statement does not appear.
const char* const kIzvod =
    " JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id";

// A payment of takings, of a collecting row or of an ordinary one, of the takings `uslov` keeps.
QString uplataPazaraKEPU(const Opcije& o, bool zbirni, const QString& uslov) {
    // The period is tested on the statement's date, not on the day of the takings. Datum stays
    // NULL, so whoever filters these rows by day must fall back on Datum_Uplate, as brojRedova
    // does. An ordinary row names the day of its takings; a collecting row names only the
    // statement.
    const QString opis = zbirni
                             ? QString(s("'Uplata pazara, izv.br. ' || ") + tekstK("zi.Ziz_Br_Dok"))
                             : s("'Uplata pazara od: ' || ") + d(o, "p.Paz_Datum") +
                                   s(" || '.g.; izv.br. ' || ") + tekstK("zi.Ziz_Br_Dok");
    return uplata(s("0"), s("NULL"), opis + s(" || ', ' || ") + tekstK("si.Siz_Napomena"),
                  s("u.Upl_Potrazuje"), s("NULL"), s("0"), s("zi.Ziz_Datum"),
                  s("Pazar p JOIN Uplate u ON u.Paz_Id = p.Paz_Id") + s(kIzvod) +
                      s(" WHERE zi.Ziz_Datum >= :Od AND zi.Ziz_Datum < :Do AND "
                        "COALESCE(p.Paz_Za_Uplatu, 0) ") +
                      (zbirni ? s("<> 0") : s("= 0")) + uslov);
}

// A payment of a retail invoice of the firm and the period (`uslov`), in the share of the items
// `stavke` keeps (alias xs).
QString uplataMaloprodajeKEPU(const QString& stavke, const QString& uslov) {
    // The payment is split by the value of the kept items: 600 paid on an invoice of 1000 with 400
    // in such items gives 600 × 400 / 1000 = 240. NULLIF turns an invoice value of 0 into NULL, so
    // there is no division by zero. The period applies to the invoice's date while the row carries
    // the statement's date, so a row may be dated after the period.
    return uplata(
        s("0"), s("zi.Ziz_Datum"),
        s("'Uplata po ra~unu br. ' || ") + tekstK("h.Zim_Br_Dok") + s(" || ', izvod br. ' || ") +
            tekstK("zi.Ziz_Br_Dok") + s(" || ' ' || ") + tekstK("si.Siz_Napomena"),
        s("u.Upl_Potrazuje * (SELECT SUM(COALESCE(xs.Sim_Kolicina, 0) * "
          "COALESCE(xs.Sim_Prod_Cen, 0)) FROM Sim_Rac xs WHERE xs.Zim_Id = h.Zim_Id AND ") +
            stavke + s(") / NULLIF(h.Zim_Vrednost, 0)"),
        s("NULL"), s("0"), s("zi.Ziz_Datum"),
        s("Uplate u") + s(kIzvod) +
            s(" JOIN Zim_Rac h ON h.Zim_Id = u.Zim_Id WHERE h.Zim_Datum >= :Od AND "
              "h.Zim_Datum < :Do AND h.Kom_Id = :KomId") +
            uslov);
}

}  // namespace

namespace {

// Sources: the manual rows, corrections and the stock documents of receipt (1-11).
void izvoriZalihaKEPU(const Opcije& o, std::vector<Izvor>& r) {
    // The number given here is the one before 2010. The table list decides whether the source is
    // used at all: vezaniKEPU drops it if one of them has no columns in the database, so a table
    // that may be absent belongs in the list.
    const auto dodaj = [&](int broj, QStringList tabele, QString sql) {
        dodajIzvor(o, r, broj, std::move(tabele), std::move(sql));
    };
    [[maybe_unused]] const QString sve = s("Roba");
    // Manual rows and corrections are read for the whole year of the period's first day, not just
    // for the period, so a reader of single days has to filter them again. Location 0 is put in
    // where the book should have no manual rows, which keeps the query's shape unchanged.
    dodaj(1, {s("KEPU")},
          s("SELECT k.Kepu_Id, 0 AS Zup_Id, 0 AS Zur_Id, 0 AS Zir_Id, 0 AS Zip_Id, k.Kepu_Datum "
            "AS Datum, k.Kepu_Opis AS Opis, k.Kepu_Zaduzenje AS Zaduzenje, k.Kepu_Razduzenje AS "
            "Razduzenje, k.Kepu_Datum_Uplate AS Datum_Uplate, k.Kepu_Iznos_Uplate AS "
            "Iznos_Uplate, 0 AS RuC, 0 AS Nivelacija, k.Kepu_Id AS Id, k.Kepu_Datum AS "
            "Datum_Sort FROM KEPU k WHERE k.Zlg_Id = ") +
              // From 2010 without VAT only a consignment location's book has manual rows.
              (od2010(o) && !o.pdv && !o.komision ? s("0") : s(":ZlgId")) +
              s(" AND k.Kepu_Datum >= :GodOd AND k.Kepu_Datum < :GodDo"));
    {
        const QString ul = nabavna(o) ? s("s.Sispr_Vred_Ul") : s("s.Sispr_Prod_Vred_Ul");
        const QString izl = nabavna(o) ? s("s.Sispr_Vred_Izl") : s("s.Sispr_Prod_Vred_Izl");
        // One row per correction: the header columns pass through MAX only because the query
        // groups by the key, and each has one value per group. The VAT joins are added only with
        // o.pdv, as pdvKEPU is empty otherwise. From 2010 an unposted correction is left out,
        // while the other layouts take it as well.
        dodaj(2, {s("Zag_Ispravka"), s("Stv_Ispravka")},
              s("SELECT 0 AS Kepu_Id, 0 AS Zup_Id, 0 AS Zur_Id, 0 AS Zir_Id, 0 AS Zip_Id, "
                "MAX(z.Zispr_Datum) AS Datum, ") +
                  (od2010(o) ? s("'Nivelacija ' || ") : s("'Ispravka br. ' || ")) +
                  tekstK("MAX(z.Zispr_Br_Dok)") + s(" AS Opis, SUM(COALESCE(") + ul + s(", 0)") +
                  pdvKEPU(o) + s(") AS Zaduzenje, SUM(COALESCE(") + izl + s(", 0)") + pdvKEPU(o) +
                  s(") AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, 0 AS RuC, 0 AS "
                    "Nivelacija, z.Zispr_Id AS Id, MAX(z.Zispr_Datum) AS Datum_Sort FROM "
                    "Zag_Ispravka z JOIN Stv_Ispravka s ON s.Zispr_Id = z.Zispr_Id") +
                  (o.pdv ? s(" JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi pv ON "
                             "pv.Por_Id = r.Por_Id")
                         : QString()) +
                  s(" WHERE z.Zlg_Id = :ZlgId AND z.Zispr_Datum >= :GodOd AND z.Zispr_Datum < "
                    ":GodDo") +
                  (od2010(o) ? s(" AND COALESCE(z.Zispr_Proknjizeno, 0) <> 0") : QString()) +
                  s(" GROUP BY z.Zispr_Id"));
    }
    dodaj(
        3, {s("Zag_Ps"), s("Stv_Ps"), sve},
        dokument(o, uStavci(jednostavan("Zag_Ps", "Stv_Ps", "Zps_Id", "Zps_Datum", "Zps_Knj",
                                        zbir("s.Sps_Kolicina",
                                             p(o, "s.Sps_Prod_Cen", "s.Sps_Pros_Cen") + pdvKEPU(o)),
                                        s("'Po~etno stanje '")))));
    {
        // A consignment location's receipt carries VAT only when the location is also wholesale.
        const QString faktor = o.komision && !o.veleprodaja ? QString() : pdvKEPU(o);
        Dok k = uStavci(jednostavan(
            "Zu_Pri", "Su_Pri", "Zup_Id", "Zup_Datum_Prijema", "Zup_Proknjizeno",
            zbir("s.Sup_Kolicina", p(o, "s.Sup_Prod_Cen", "s.Sup_Neto_Cen") + faktor), {}));
        k.zaglavlje += s(kPartneri);
        // A consignment location outside the purchase price layout gets its own caption with the
        // calculation number, or the receipt's number when that is 0 or NULL. The other receipts
        // show number and document, and add the calculation number only when there is one.
        k.opis =
            o.komision && !nabavna(o)
                ? QString(s("'Prij. evi. list br.' || ") +
                          tekstK("CASE WHEN COALESCE(h.Zup_Rbr_Kalk, 0) = 0 THEN h.Zup_Red_Br ELSE "
                                 "h.Zup_Rbr_Kalk END") +
                          s(" || ', ' || ") + dobavljac(o))
                : s("'Prijemnica br. ' || ") + tekstK("h.Zup_Red_Br") + s(" || '; Br. dok. ' || ") +
                      tekstK("h.Zup_Br_Dok") +
                      s(" || CASE WHEN COALESCE(h.Zup_Rbr_Kalk, 0) <> 0 THEN '; Kalk. br. ' "
                        "|| ") +
                      tekstK("h.Zup_Rbr_Kalk") + s(" ELSE '' END || ', ' || ") + dobavljac(o);
        k.zup = s("h.Zup_Id");
        dodaj(4, {s("Zu_Pri"), s("Su_Pri"), sve}, dokument(o, k));
    }
    // The handover and the two work order sources exist only in the book before 2010; the table
    // gives them 0 elsewhere. That is why their prices carry no VAT factor.
    dodaj(5, {s("Zag_Pred"), s("Stv_Pred"), sve},
          dokument(o, jednostavan("Zag_Pred", "Stv_Pred", "Zpr_Id", "Zpr_Datum",
                                  "Zpr_Proknjizeno_Rob", zbir("s.Spr_Kolicina", n("s.Spr_Cena")),
                                  s("'Predajnica br. ' || ") + tekstK("h.Zpr_Red_Br"))));
    {
        Dok k = jednostavan("Zag_Nal", "Stv_Nal", "Znl_Id", "Znl_Datum", "Znl_Proknjizeno_Rob",
                            zbir("z.Znl_Kolicina", n("z.Znl_Cena")),
                            s("'Radni nalog br. ' || ") + tekstK("h.Znl_Red_Br"));
        // The product and its quantity stand on the work order's header, so the join to the items
        // is taken out. With it, an order for 10 pieces made from 3 materials would be counted as
        // 30.
        k.unutra = s("Zag_Nal z JOIN Roba r ON r.Rob_Id = z.Rob_Id");
        dodaj(6, {s("Zag_Nal"), sve}, dokument(o, k));
        // The materials used by the same order, as a negative charge. Their location is read from
        // the item, because an order may draw material from a location other than the one that
        // receives the product.
        k = jednostavan("Zag_Nal", "Stv_Nal", "Znl_Id", "Znl_Datum", "Znl_Proknjizeno_Rob",
                        zbir("s.Snl_Kolicina", n("s.Snl_Cena"), true), k.opis);
        k.lok = s("s.Zlg_Id");
        dodaj(7, {s("Zag_Nal"), s("Stv_Nal"), sve}, dokument(o, k));
    }
    if (!o.knjigaKR1) {
        // The KR1 book leaves out returns to suppliers. Before 2010 the price is chosen inside the
        // SQL by the location's own flag, which works because dokument joins lg in the same inner
        // query; later layouts choose it by o.prodCen.
        Dok k = jednostavan(
            "Zu_Pov", "Su_Pov", "Zup_Id", "Zup_Datum", "Zup_Proknjizeno_Rob",
            zbir("s.Sup_Kolicina",
                 o.raspored == Raspored::Do2010
                     ? s("CASE WHEN COALESCE(lg.Zlg_Prod_Cen, 0) <> 0 THEN "
                         "COALESCE(s.Sup_Prod_Cena, 0) ELSE COALESCE(s.Sup_Cena, 0) END")
                     : p(o, "s.Sup_Prod_Cena", "s.Sup_Cena") + pdvKEPU(o),
                 true),
            s("'Povratnica br. ' || ") + tekstK("h.Zup_Br_Dok"));
        dodaj(8, {s("Zu_Pov"), s("Su_Pov"), sve}, dokument(o, k));
    }
    {
        // At selling prices the VAT factor follows the layout. Otherwise a firm with firmaUPdv, or
        // the purchase price layout, enters the net price, and any other firm enters it with tax:
        // 100 at a rate of 20 goes in as 120. The rate comes from the alias po, joined below
        // whether it is needed or not.
        const QString cena =
            o.prodCen ? n("s.Sur_Prod_Cen") + pdvKEPU(o)
            : o.firmaUPdv || nabavna(o)
                ? n("s.Sur_Neto_Cen")
                : n("s.Sur_Neto_Cen") + s(" * (1 + COALESCE(po.Por_Stopa, 0) / 100.0)");
        Dok k = uStavci(jednostavan("Zu_Rac", "Su_Rac", "Zur_Id", "Zur_Datum_Knjizenja",
                                    "Zur_Proknjizeno", zbir("s.Sur_Kolicina", cena), {}));
        k.unutra += s(" LEFT JOIN Porezi po ON po.Por_Id = s.Por_Id");
        k.zaglavlje +=
            s(" LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = h.Pl_Id LEFT JOIN Mesta m ON "
              "m.Mes_Id = pl.Mes_Id");
        k.opis = s("'Ulazni racun br. ' || ") + tekstK("h.Zur_Br_Dok") + s(" || '; ' || ") +
                 tekstK("pl.Pl_Naziv") + s(" || '; ' || ") + tekstK("m.MES_NAZIV") +
                 s(" || CASE WHEN h.Zur_Datum IS NULL THEN '' ELSE ';(' || ") +
                 d(o, "h.Zur_Datum") + s(" || ')' END");
        k.zur = s("h.Zur_Id");
        dodaj(9, {s("Zu_Rac"), s("Su_Rac"), sve}, dokument(o, k));
    }
    dodaj(10, {s("Zag_Rash"), s("Stv_Rash"), sve},
          dokument(o,
                   jednostavan("Zag_Rash", "Stv_Rash", "Zrh_Id", "Zrh_Datum", "Zrh_Proknjizeno_Rob",
                               zbir("s.Srh_Kolicina",
                                    p(o, "s.Srh_Prod_Cena", "s.Srh_Cena") + pdvKEPU(o), true),
                               s("'Rashod br. ' || ") + tekstK("h.Zrh_Br_Dok"))));
    // Charges only the difference in price: 10 pieces raised from 100 to 120 add 200, and a
    // lowered price gives a negative charge. The brackets are needed because zbir multiplies the
    // text as it stands.
    dodaj(11, {s("Zag_Niv"), s("Stv_Niv"), sve},
          dokument(o, jednostavan("Zag_Niv", "Stv_Niv", "Zniv_Id", "Zniv_Datum_Knjizenja",
                                  "Zniv_Proknjizeno_Rob",
                                  zbir("s.Sniv_Kolicina", s("(COALESCE(s.Sniv_Nova_Cena, 0) - "
                                                            "COALESCE(s.Sniv_Stara_Cena, 0))") +
                                                              pdvKEPU(o)),
                                  s("'Nivelacija br. ' || ") + tekstK("h.Zniv_Br_Dok"))));
}

// Sources: the invoices, delivery notes and customer returns (12-18).
void izvoriProdajeKEPU(const Opcije& o, std::vector<Izvor>& r) {
    const auto dodaj = [&](int broj, QStringList tabele, QString sql) {
        dodajIzvor(o, r, broj, std::move(tabele), std::move(sql));
    };
    [[maybe_unused]] const QString sve = s("Roba");
    const QString opisIR = s("'Izlazni racun br. ' || ") + tekstK("h.Zir_Br_Dok") +
                           s(" || '; ' || ") + tekstK("pl.Pl_Naziv");
    {
        Dok k = uStavci(jednostavan("Zi_Rac", "Si_Rac", "Zir_Id", "Zir_Datum", "Zir_Proknjizeno",
                                    s("SUM(") +
                                        sRabatom("s.Sir_Kolicina", "s.Sir_Cena", "s.Sir_Rabat") +
                                        pdvKEPU(o) + s(")"),
                                    opisIR));
        // jednostavan puts its sum into the charge. The swap makes it the discharge and leaves the
        // default 0 as the charge.
        std::swap(k.zad, k.raz);
        // Keeps this source apart from source 13. When that one is added, it takes invoices whose
        // flag is not set, so here only the flag itself may count. When it is not added, a
        // financial location's unposted invoices have to come in here.
        k.finansijski = !o.prodCen && !nabavna(o);
        k.zaglavlje += s(kKupac);
        k.zir = s("h.Zir_Id");
        if (nabavna(o)) {
            // Discharged at the selling value with VAT, the margin over the average cost charged.
            const QString neto =
                s("COALESCE(s.Sir_Cena, 0) * (100 - COALESCE(s.Sir_Rabat, 0)) / 100");
            k.unutra += s(kPorezBruto);
            k.raz = zbir("s.Sir_Kolicina", bruto(neto));
            // Two pieces at 100 with a discount of 10, a rate of 20 and an average cost of 70: the
            // net price is 90, with tax 108. The discharge is 216 and the margin 2 × (108 - 70) =
            // 76. Together they lower the book by 140, which is the cost of the goods.
            const QString marza =
                zbir("s.Sir_Kolicina", s("(") + bruto(neto) + s(" - COALESCE(s.Sir_Pros_Cen, 0))"));
            k.zad = o.irUDvaReda ? s("0") : marza;
            dodaj(12, {s("Zi_Rac"), s("Si_Rac"), sve}, dokument(o, k));
            if (o.irUDvaReda) {
                k.zad = marza;
                k.raz = s("0");
                k.opis = opisIR + s(" || ' (RuC)'");
                // Pushed directly under number 9, past the table, which leaves that number free at
                // purchase prices. The first row has by then been written with a charge of 0, so
                // the margin is not charged twice.
                r.push_back({9, {s("Zi_Rac"), s("Si_Rac"), sve}, dokument(o, k), 2});
            }
        } else if (!o.prodCen) {
            k.ruc =
                s("SUM(COALESCE(s.Sir_Kolicina, 0) * (COALESCE(s.Sir_Cena, 0) * (100 - "
                  "COALESCE(s.Sir_Rabat, 0)) / 100 - COALESCE(s.Sir_Pros_Cen, 0)))");
            // The service income of the invoice, without tax, is taken off the margin outside the
            // grouping. Joined inside, the income rows would multiply the items. With a given type
            // only the income of that type is subtracted.
            k.rucSpolja =
                s("a.RuC - COALESCE((SELECT SUM(COALESCE(ip.Ip_Iznos, 0) - COALESCE(ip.Ip_Porez, "
                  "0)) FROM Ir_Prihodi ip JOIN Tipovi_Roba tu ON tu.Tr_Id = ip.Tr_Id WHERE "
                  "ip.Zir_Id = h.Zir_Id AND tu.Tr_Oznaka = 'USL'") +
                (o.tipZadat ? s(" AND ip.Tr_Id = :TrId") : QString()) + s("), 0)");
        }
        if (!nabavna(o))
            dodaj(12, {s("Zi_Rac"), s("Si_Rac"), s("Ir_Prihodi"), sve}, dokument(o, k));
    }
    // Invoices whose goods were not posted, valued from their income by type instead of their
    // items. The source has no Roba, so the type filter reads Ir_Prihodi. Before 2010 it takes
    // each unposted invoice of the location; in the other layouts only those of a location with
    // Zlg_Finansijski on.
    if (o.prodCen || nabavna(o)) {
        Dok k;
        k.unutra =
            s("Zi_Rac z JOIN Ir_Prihodi s ON s.Zir_Id = z.Zir_Id JOIN Tipovi_Roba tp ON "
              "tp.Tr_Id = s.Tr_Id");
        k.kljuc = s("z.Zir_Id");
        k.lok = s("z.Zlg_Id");
        k.period = s("z.Zir_Datum");
        k.tipKolona = s("s.Tr_Id");
        k.uslov = s(" AND COALESCE(z.Zir_Proknjizeno, 0) = 0");
        k.raz = s("SUM(COALESCE(s.Ip_Iznos, 0) - COALESCE(s.Ip_Porez, 0))");
        if (o.raspored != Raspored::Do2010)
            k.uslov += s(" AND COALESCE(lg.Zlg_Finansijski, 0) <> 0");
        if (od2010(o)) {
            // A foreign invoice's tax as a negative charge.
            k.zad =
                s("CASE WHEN COALESCE(MAX(z.Zir_Ino), 0) = 0 THEN 0 ELSE "
                  "-SUM(COALESCE(s.Ip_Porez, 0)) END");
            if (o.pdv) k.raz = s("SUM(COALESCE(s.Ip_Iznos, 0))");
        } else if (nabavna(o)) {
            k.zad =
                s("SUM(COALESCE(s.Ip_Iznos, 0) - COALESCE(s.Ip_Porez, 0) - "
                  "COALESCE(s.Ip_Nabavna_Vrednost, 0))");
            k.raz = s("SUM(COALESCE(s.Ip_Iznos, 0))");
        }
        k.zaglavlje = s("Zi_Rac h ON h.Zir_Id = a.Kljuc") + s(kKupac);
        k.opis = opisIR;
        k.datum = s("h.Zir_Datum");
        k.zir = s("h.Zir_Id");
        dodaj(13, {s("Zi_Rac"), s("Ir_Prihodi")}, dokument(o, k));
    }
    const QString otpremnice = s("Zi_Otp z JOIN Si_Otp s ON s.Zo_Id = z.Zo_Id JOIN Roba r ON "
                                 "r.Rob_Id = s.Rob_Id") +
                               (nabavna(o) ? s(kPorezBruto) : QString());
    const QStringList tabeleOtp{s("Zi_Otp"), s("Si_Otp"), sve};
    // A note's sale at its price less its rebate: before 2010 as it is; from 2010 x v; at
    // purchase prices with VAT, the margin over its average cost charged.
    const QString cenaOtp =
        n("s.So_Prod_Cena") + s(" * (100 - ") + n("s.So_Rabat") + s(") / 100.0");
    const QString prodajaOtp =
        o.raspored == Raspored::Do2010
            ? s("SUM(") + sRabatom("s.So_Kolicina", "s.So_Prod_Cena", "s.So_Rabat") + s(")")
        : od2010(o) ? zbir("s.So_Kolicina", cenaOtp + pdvKEPU(o))
                    : zbir("s.So_Kolicina", bruto(cenaOtp));
    const QString marzaOtp =
        nabavna(o)
            ? zbir("s.So_Kolicina", s("(") + bruto(cenaOtp) + s(" - COALESCE(s.So_Pros_Cena, 0))"))
            : s("0");
    {
        // Delivery notes that have been invoiced, grouped by invoice: three notes under one
        // invoice make one row with the invoice's number and date. Posting is still tested on each
        // note, so an unposted note is missing from the sum, while the period follows the
        // invoice's date.
        Dok k;
        k.unutra = otpremnice + s(" JOIN Zi_Rac ir ON ir.Zir_Id = z.Zir_Id");
        k.kljuc = s("z.Zir_Id");
        k.lok = s("z.Zlg_Id");
        k.period = s("ir.Zir_Datum");
        k.knjizeno = s("z.Zo_Proknjizeno_Rob");
        k.porez = s("s.Por_Id");
        k.raz = prodajaOtp;
        k.zad = marzaOtp;
        // The cost is the article's price in Roba, not one stored on the note, so a later change
        // of that price also changes the margin shown for old notes.
        if (!o.prodCen && !nabavna(o))
            k.ruc =
                s("SUM(COALESCE(s.So_Kolicina, 0) * (COALESCE(s.So_Prod_Cena, 0) * (100 - "
                  "COALESCE(s.So_Rabat, 0)) / 100 - COALESCE(r.Rob_Cena, 0)))");
        k.zaglavlje = s("Zi_Rac h ON h.Zir_Id = a.Kljuc") + s(kKupac);
        k.opis = opisIR;
        k.datum = s("h.Zir_Datum");
        k.zir = s("h.Zir_Id");
        dodaj(14, tabeleOtp + QStringList{s("Zi_Rac")}, dokument(o, k));
    }
    // Builds a source with one row per delivery note. The location column decides whose book the
    // note enters, the issuer's or that of the location receiving on consignment. A null flag
    // column means that the condition passed in tests the posting itself.
    const auto otpremnica = [&](const char* lok, const QString& opis, const QString& uslov,
                                const QString& zad, const QString& raz, const char* knjizeno) {
        Dok k;
        k.unutra = otpremnice;
        k.kljuc = s("z.Zo_Id");
        k.lok = s(lok);
        k.period = s("z.Zo_Datum");
        k.knjizeno = knjizeno ? s(knjizeno) : QString();
        k.uslov = uslov;
        k.zad = zad;
        k.raz = raz;
        k.zaglavlje = s("Zi_Otp h ON h.Zo_Id = a.Kljuc") + s(kKupac);
        k.opis = opis + tekstK("h.Zo_Br_Dok") + s(" || '; ' || ") + tekstK("pl.Pl_Naziv");
        k.datum = s("h.Zo_Datum");
        k.porez = s("s.Por_Id");
        return dokument(o, k);
    };
    // A consignment note's value: at selling price (x v from 2010), or at its average cost.
    const QString komisiona = o.raspored == Raspored::Do2010
                                  ? n("s.So_Prod_Cena")
                                  : p(o, "s.So_Prod_Cena", "s.So_Pros_Cena") + pdvKEPU(o);
    // Takes only notes without an invoice and without a consignment location, so they overlap with
    // neither the invoiced notes nor the consignment ones. The posting stands in the condition,
    // not in knjizeno, so that a financial location does not let unposted notes through.
    dodaj(15, tabeleOtp,
          otpremnica(
              "z.Zlg_Id", s("'Otpremnica br. ' || "),
              s(" AND COALESCE(z.Zir_Id, 0) = 0 AND COALESCE(z.Zlg_Id_Komision, 0) = 0 AND "
                "COALESCE(z.Zo_Proknjizeno_Rob, 0) <> 0 AND COALESCE(lg.Zlg_Tudja_Roba, 0) <> 0"),
              marzaOtp, prodajaOtp, nullptr));
    // A consignment note moves goods and sells nothing, so both sides are charges. With the same
    // pricing, 5 pieces at 100 give -500 in the issuer's book here, and the next source gives +500
    // in the receiver's.
    dodaj(16, tabeleOtp,
          otpremnica("z.Zlg_Id", s("'Komisiona otpremnica br. ' || "),
                     s(" AND COALESCE(z.Zlg_Id_Komision, 0) > 0"),
                     zbir("s.So_Kolicina", komisiona, true), s("0"), "z.Zo_Proknjizeno_Rob"));
    dodaj(17, tabeleOtp,
          otpremnica("z.Zlg_Id_Komision", s("'Komisiona otpremnica br. ' || "), {},
                     zbir("s.So_Kolicina", komisiona), s("0"), "z.Zo_Proknjizeno_Rob"));
    {
        Dok k = jednostavan(
            "Zi_Pov", "Si_Pov", "Zip_Id", "Zip_Datum", "Zip_Proknjizeno_Rob",
            zbir("s.Sip_Kolicina", p(o, "s.Sip_Prod_Cena", "s.Sip_Cena") + pdvKEPU(o), true),
            s("'Povratnica br. ' || ") + tekstK("h.Zip_Br_Dok") + s(" || '; ' || ") +
                tekstK("pl.Pl_Naziv"));
        // The sum was built negative and now becomes the discharge: 2 pieces returned at 100 give
        // a discharge of -200, which takes back part of the sale instead of charging new goods.
        std::swap(k.zad, k.raz);
        k.zaglavlje += s(kKupac);
        dodaj(18, {s("Zi_Pov"), s("Si_Pov"), sve}, dokument(o, k));
    }
}

// Sources: the KR1 documents, or the takings, retail invoices and their payments (19-25).
void izvoriMaloprodajeKEPU(const Opcije& o, std::vector<Izvor>& r) {
    const auto dodaj = [&](int broj, QStringList tabele, QString sql) {
        dodajIzvor(o, r, broj, std::move(tabele), std::move(sql));
    };
    [[maybe_unused]] const QString sve = s("Roba");
    if (o.knjigaKR1) {
        // Each item's article levelled before the document, anywhere.
        Dok k;
        k.unutra =
            s("Zag_Kr1 z JOIN Stv_Kr1 s ON s.Zkr_Id = z.Zkr_Id LEFT JOIN Su_Pri sp ON "
              "sp.Sup_Id = s.Sup_Id");
        k.kljuc = s("z.Zkr_Id");
        k.lok = s("z.Zlg_Id");
        k.period = s("z.Zkr_Datum");
        // This FROM has no alias r, so the default type column would make the query fail.
        k.tipKolona.clear();
        // Each item counts the paid quantity at the receipt's selling price, the value of what was
        // returned, and the price changes of its article booked before the document's day. A price
        // change booked on that same day is not included, as the comparison is strict.
        k.raz =
            s("SUM(COALESCE(s.Skr_Isplacena_Kolicina, 0) * COALESCE(sp.Sup_Prod_Cen, 0) + "
              "COALESCE(s.Skr_Prodajna_Vrednost_Povrata, 0) + COALESCE((SELECT "
              "SUM(COALESCE(sn.Sniv_Kolicina, 0) * (COALESCE(sn.Sniv_Nova_Cena, 0) - "
              "COALESCE(sn.Sniv_Stara_Cena, 0))) FROM Stv_Niv sn JOIN Zag_Niv zn ON "
              "zn.Zniv_Id = sn.Zniv_Id WHERE sn.Rob_Id = sp.Rob_Id AND "
              "zn.Zniv_Datum_Knjizenja < z.Zkr_Datum), 0))");
        k.zaglavlje = s("Zag_Kr1 h ON h.Zkr_Id = a.Kljuc") + s(kPartneri);
        k.opis = s("'KR1 br. ' || ") + tekstK("h.Zkr_Br_Dok") + s(" || '; ' || ") +
                 tekstK("pl.Pl_Naziv") + s(" || ") + tekstK("fl.FL_PREZIME") + s(" || ' ' || ") +
                 tekstK("fl.FL_IME");
        k.datum = s("h.Zkr_Datum");
        dodaj(19, {s("Zag_Kr1"), s("Stv_Kr1"), s("Su_Pri"), s("Zag_Niv"), s("Stv_Niv")},
              dokument(o, k));
    } else {
        // Each row of takings is its own group, so SUM only serves the form that dokument
        // requires. Rows with Paz_Za_Uplatu set are left out because they stand for collected
        // payments, which source 23 lists.
        const auto pazar = [&](const QString& uslov, const QString& opis) {
            Dok k;
            k.unutra = s("Pazar z");
            k.kljuc = s("z.Paz_Id");
            k.lok = s("z.Zlg_Id");
            k.period = s("z.Paz_Datum");
            k.tipKolona = s("z.Tr_Id");
            k.tipSamoZadat = true;
            k.uslov = s(" AND COALESCE(z.Paz_Za_Uplatu, 0) = 0") + uslov;
            k.raz = s("SUM(COALESCE(z.Paz_Vrednost, 0))");
            k.zaglavlje = s("Pazar h ON h.Paz_Id = a.Kljuc");
            k.opis = s("'Dnevni pazar (' || ") + d(o, "h.Paz_Datum") + s(" || ')'") + opis;
            k.datum = s("h.Paz_Datum");
            return dokument(o, k);
        };
        dodaj(20, {s("Pazar")},
              pazar(s(" AND COALESCE(z.Npl_Id, 0) <> 1"),
                    s(" || CASE WHEN COALESCE(h.Paz_Kontrolni_Broj, '') = '' THEN ' ' ELSE ' [' "
                      "|| h.Paz_Kontrolni_Broj || ']' END")));
        // Takings with payment kind 1 count only when the location has no posted retail invoice of
        // that day. Where there are some, source 22 lists the invoices themselves, and taking both
        // would discharge the same sale twice.
        dodaj(21, {s("Pazar"), s("Zim_Rac"), s("Sim_Rac")},
              pazar(s(" AND z.Npl_Id = 1 AND NOT EXISTS (SELECT 1 FROM Sim_Rac xs JOIN Zim_Rac xz "
                      "ON xz.Zim_Id = xs.Zim_Id WHERE xs.Zlg_Id = z.Zlg_Id AND "
                      "COALESCE(xz.Zim_Proknjizeno, 0) <> 0 AND xz.Zim_Datum = z.Paz_Datum)"),
                    {}));
        const QString udeo =
            s("(SELECT SUM(COALESCE(xs.Sim_Vrednost, 0)) FROM Sim_Rac xs WHERE "
              "xs.Zim_Id = h.Zim_Id AND xs.Zlg_Id = :ZlgId)");
        // One row for each payment of kind 1, in this location's share: an invoice of 1000 with
        // 400 from this location and a payment of 500 gives 400 × 500 / 1000 = 200. Two such
        // payments make two rows with the same Id. An invoice value of 0 gives NULL, so the
        // division cannot fail.
        dodaj(22, {s("Zim_Rac"), s("Zim_Rac_Placanja"), s("Sim_Rac")},
              s("SELECT 0 AS Kepu_Id, 0 AS Zup_Id, 0 AS Zur_Id, 0 AS Zir_Id, 0 AS Zip_Id, "
                "h.Zim_Datum AS Datum, 'Ra~un br.' || ") +
                  tekstK("h.Zim_Br_Dok") + s(" || '; ' || ") + kupacMaloprodaje() +
                  s(" AS Opis, 0 AS Zaduzenje, ") + udeo +
                  s(" * zp.Zrp_Iznos / NULLIF(h.Zim_Vrednost, 0) AS Razduzenje, NULL AS "
                    "Datum_Uplate, NULL AS Iznos_Uplate, 0 AS RuC, 0 AS Nivelacija, h.Zim_Id AS "
                    "Id, h.Zim_Datum AS Datum_Sort FROM Zim_Rac h JOIN Zim_Rac_Placanja zp ON "
                    "zp.Zim_Id = h.Zim_Id") +
                  s(kPartneri) +
                  s(" WHERE h.Zim_Datum >= :Od AND h.Zim_Datum < :Do AND h.Kom_Id = :KomId AND "
                    "zp.Npl_Id = 1 AND COALESCE(h.Zim_Proknjizeno, 0) <> 0 AND "
                    "COALESCE(zp.Zrp_Iznos, 0) ") +
                  (od2010(o) ? s("> 0") : s("<> 0")) + s(" AND COALESCE(") + udeo +
                  (od2010(o) ? s(", 0) > 0") : s(", 0) <> 0")));
        const QStringList tabeleUplata{s("Uplate"), s("Stv_Izv"), s("Zag_Izv")};
        dodaj(23, tabeleUplata + QStringList{s("Pazar")},
              uplataPazaraKEPU(o, true,
                               s(" AND p.Zlg_Id = :ZlgId") +
                                   (o.tipZadat ? s(" AND p.Tr_Id = :TrId") : QString())));
        dodaj(24, tabeleUplata + QStringList{s("Pazar")},
              uplataPazaraKEPU(o, false, s(" AND p.Zlg_Id = :ZlgId")));
        // The EXISTS condition keeps out invoices with nothing from this location; without it they
        // would come in with a NULL amount.
        dodaj(25, tabeleUplata + QStringList{s("Zim_Rac"), s("Sim_Rac")},
              uplataMaloprodajeKEPU(s("xs.Zlg_Id = :ZlgId"),
                                    s(" AND EXISTS (SELECT 1 FROM Sim_Rac xs WHERE xs.Zim_Id = "
                                      "h.Zim_Id AND xs.Zlg_Id = :ZlgId)")));
    }
}

// Sources: the transfers, internal documents, shortages, surpluses and invoice payments (26-36),
// requisitions and loans (37-39).
void izvoriPrenosaKEPU(const Opcije& o, std::vector<Izvor>& r) {
    const auto dodaj = [&](int broj, QStringList tabele, QString sql) {
        dodajIzvor(o, r, broj, std::move(tabele), std::move(sql));
    };
    [[maybe_unused]] const QString sve = s("Roba");
    {
        const QString izlaz = p(o, "s.Spren_Prod_Cena_VP", "s.Spren_Pros_Cena") + pdvKEPU(o);
        Dok k = uStavci(jednostavan("Zag_Pren", "Stv_Pren", "Zpren_Id", "Zpren_Datum", nullptr,
                                    zbir("s.Spren_Kolicina", izlaz, true), {}));
        // Transfers gathered in a collecting document become one row under that document's number
        // and date. The fields that jednostavan filled for the single transfer are therefore
        // replaced one by one below, down to the key.
        k.unutra += s(" JOIN Zbirna_Prenosnica zp ON zp.Zp_Id = z.Zp_Id");
        k.kljuc = s("zp.Zp_Id");
        k.lok = s("z.Zlg_Id_Izvor");
        k.period = s("zp.Zp_Datum");
        k.rucSpolja = s("NULL");
        k.zaglavlje = s("Zbirna_Prenosnica h ON h.Zp_Id = a.Kljuc");
        k.opis = s("'Zbirna prenosnica br. ' || ") + tekstK("h.Zp_Br_Dok");
        k.datum = s("h.Zp_Datum");
        dodaj(26, {s("Zag_Pren"), s("Stv_Pren"), s("Zbirna_Prenosnica"), sve}, dokument(o, k));
        k = uStavci(jednostavan("Zag_Pren", "Stv_Pren", "Zpren_Id", "Zpren_Datum", nullptr,
                                zbir("s.Spren_Kolicina", izlaz, true),
                                s("'Prenosnica br. ' || ") + tekstK("h.Zpren_Br_Dok")));
        k.lok = s("z.Zlg_Id_Izvor");
        // Transfers that belong to a collecting document are already in the previous source, so
        // only the others may enter here one by one.
        k.uslov = s(" AND COALESCE(z.Zp_Id, 0) = 0");
        k.rucSpolja = s("NULL");
        dodaj(27, {s("Zag_Pren"), s("Stv_Pren"), sve}, dokument(o, k));
        // The same Dok is used again for the destination's book, now with a positive charge and
        // the destination's selling price column. Whatever was set above and is not replaced stays
        // in force, so the order of these steps matters.
        k.lok = s("z.Zlg_Id_Ponor");
        k.zad =
            zbir("s.Spren_Kolicina", p(o, "s.Spren_Prod_Cena", "s.Spren_Pros_Cena") + pdvKEPU(o));
        dodaj(28, {s("Zag_Pren"), s("Stv_Pren"), sve}, dokument(o, k));
    }
    {
        const QString vrednost =
            zbir("s.Sip_Kolicina", p(o, "s.Sip_Prod_Cena", "s.Sip_Cena") + pdvKEPU(o));
        const QString opis = s("'Interna prijemnica br. ' || ") + tekstK("h.Zip_Br_Dok");
        Dok k = jednostavan("Zint_Pri", "Sint_Pri", "Zip_Id", "Zip_Datum", "Zip_Proknjizeno_Rob",
                            vrednost, opis);
        k.zip = s("h.Zip_Id");
        if (o.raspored == Raspored::Do2010) k.zup = k.zip;
        const QStringList tabele{s("Zint_Pri"), s("Sint_Pri"), sve};
        dodaj(29, tabele, dokument(o, k));
        // The issuing location's flag stands for the posting.
        k.zip = s("0");
        std::swap(k.zad, k.raz);
        k.knjizeno.clear();
        k.unutra += s(" LEFT JOIN Zag_Lag li ON li.Zlg_Id = z.Zlg_Id_Izlaz");
        k.uslov =
            s(" AND (COALESCE(z.Zip_Proknjizeno_Rob, 0) <> 0 OR "
              "COALESCE(li.Zlg_Finansijski, 0) <> 0)");
        dodaj(30, tabele, dokument(o, k));
        Dok i = jednostavan(
            "Zint_Otp", "Sint_Otp", "Zio_Id", "Zio_Datum", "Zio_Proknjizeno_Rob",
            zbir("s.Sio_Kolicina", p(o, "s.Sio_Prod_Cena", "s.Sio_Cena") + pdvKEPU(o), true),
            s("'Interna otpremnica br. ' || ") + tekstK("h.Zio_Br_Dok"));
        const QStringList tabeleOtpI{s("Zint_Otp"), s("Sint_Otp"), sve};
        dodaj(31, tabeleOtpI, dokument(o, i));
        // The dispatch in the receiving location's book. The table drops this source from 2010,
        // where source 36 takes its place, so in that layout the incoming goods are not charged
        // twice.
        i.lok = s("z.Zlg_Id_Ulaz");
        i.zad = zbir("s.Sio_Kolicina", p(o, "s.Sio_Prod_Cena", "s.Sio_Cena"));
        dodaj(32, tabeleOtpI, dokument(o, i));
        // From 2010, the goods a dispatch brought into the location, at the selling price the
        // location took them at.
        if (od2010(o)) {
            i.lok = s("z.Zio_Ulaz_Knjizen");
            i.zad = zbir("s.Sio_Kolicina", s("COALESCE(s.Sio_Prod_Cena_Ulaz, 0)") + pdvKEPU(o));
            dodaj(36, tabeleOtpI, dokument(o, i));
        }
    }
    // Internal requisitions and loans take goods out of the location, the discharge of a loan
    // brings them back, each at the prices its posting wrote on its lines.
    const struct {
        int broj;
        const char *zag, *stv, *kljuc, *datum, *knjizeno, *kolicina, *prodajna, *cena, *opis,
            *brDok;
        bool izlaz;
    } trebovanja[] = {
        {37, "Zint_Treb", "Sint_Treb", "Zit_Id", "Zit_Datum", "Zit_Proknjizeno_Rob",
         "s.Sit_Kolicina", "s.Sit_Prod_Cena", "s.Sit_Cena", "'Interno trebovanje br. ' || ",
         "h.Zit_Br_Dok", true},
        {38, "Zag_Rev", "Stv_Rev", "Zrv_Id", "Zrv_Datum", "Zrv_Proknjizeno_Rob", "s.Srv_Kolicina",
         "s.Srv_Prod_Cena", "s.Srv_Cena", "'Revers br. ' || ", "h.Zrv_Br_Dok", true},
        {39, "Zag_Razduzenje", "Stv_Razduzenje", "Zrz_Id", "Zrz_Datum", "Zrz_Proknjizeno_Rob",
         "s.Srz_Kolicina", "s.Srz_Prod_Cena", "s.Srz_Cena", "'Razdu`enje br. ' || ", "h.Zrz_Br_Dok",
         false},
    };
    // The three documents differ only in their names and direction: izlaz makes the charge
    // negative for goods going out, and the discharge of a loan is positive. A further document of
    // this shape needs one row above and an entry in the table of mestoIzvora.
    for (const auto& t : trebovanja)
        dodaj(t.broj, {s(t.zag), s(t.stv), sve},
              dokument(o,
                       jednostavan(t.zag, t.stv, t.kljuc, t.datum, t.knjizeno,
                                   zbir(t.kolicina, p(o, t.prodajna, t.cena) + pdvKEPU(o), t.izlaz),
                                   s(t.opis) + tekstK(t.brDok))));
    dodaj(33, {s("Zag_Manjak"), s("Stv_Manjak"), sve},
          dokument(o, jednostavan("Zag_Manjak", "Stv_Manjak", "Zma_Id", "Zma_Datum",
                                  "Zma_Proknjizeno_Rob",
                                  zbir("s.Sma_Kolicina",
                                       p(o, "s.Sma_Prod_Cena", "s.Sma_Cena") + pdvKEPU(o), true),
                                  s("'Manjak br. ' || ") + tekstK("h.Zma_Br_Dok"))));
    dodaj(
        34, {s("Zag_Visak"), s("Stv_Visak"), sve},
        dokument(o, jednostavan(
                        "Zag_Visak", "Stv_Visak", "Zvi_Id", "Zvi_Datum", "Zvi_Proknjizeno_Rob",
                        zbir("s.Svi_Kolicina", p(o, "s.Svi_Prod_Cena", "s.Svi_Cena") + pdvKEPU(o)),
                        s("'Vi{ak br. ' || ") + tekstK("h.Zvi_Br_Dok"))));
    // The period and the posting are tested on the invoice, while the row is dated by the
    // statement. With a given type only its share counts: 600 paid on an invoice of 1200 with 300
    // of that type gives 150. An invoice value of 0 is replaced by 1, so the division cannot fail.
    dodaj(
        35, {s("Uplate"), s("Stv_Izv"), s("Zag_Izv"), s("Zi_Rac"), s("Ir_Prihodi")},
        uplata(
            s("0"), s("zi.Ziz_Datum"),
            s("'Izvod br. ' || ") + tekstK("zi.Ziz_Red_Br") + s(" || '; Uplata za IR br. ' || ") +
                tekstK("h.Zir_Br_Dok") + s(" || '; ' || ") + tekstK("pl.Pl_Naziv"),
            o.tipZadat ? s("u.Upl_Potrazuje * COALESCE((SELECT SUM(COALESCE(ip.Ip_Iznos, "
                           "0)) FROM Ir_Prihodi ip WHERE ip.Zir_Id = h.Zir_Id AND ip.Tr_Id = "
                           ":TrId), 0) / CASE WHEN COALESCE(h.Zir_Vrednost, 0) = 0 THEN 1 "
                           "ELSE h.Zir_Vrednost END")
                       : s("u.Upl_Potrazuje"),
            s("0"), s("u.Upl_Id"), s("zi.Ziz_Datum"),
            s("Uplate u") + s(kIzvod) + s(" JOIN Zi_Rac h ON h.Zir_Id = u.Zir_Id") + s(kKupac) +
                s(" LEFT JOIN Zag_Lag lg ON lg.Zlg_Id = h.Zlg_Id WHERE h.Zlg_Id = :ZlgId AND "
                  "h.Zir_Datum >= :Od AND h.Zir_Datum < :Do") +
                (o.raspored == Raspored::Do2010 ? s(" AND (COALESCE(h.Zir_Proknjizeno, 0) <> 0 OR "
                                                    "COALESCE(lg.Zlg_Finansijski, 0) <> 0)")
                                                : QString())));
}

}  // namespace

// Gathers the sources of the whole book for the given options. The order of the four calls does
// not decide the order of the rows; that comes from the ORDER BY of unija.
std::vector<Izvor> izvori(const Opcije& o) {
    std::vector<Izvor> r;
    izvoriZalihaKEPU(o, r);
    izvoriProdajeKEPU(o, r);
    izvoriMaloprodajeKEPU(o, r);
    izvoriPrenosaKEPU(o, r);
    return r;
}

QString unija(const Opcije& o, const std::vector<Izvor>& izvori) {
    // Each source is wrapped in a SELECT of the same column list, because the parts of a UNION are
    // matched by position and not by name.
    const QString spisak = UnijaPogleda::spisak(o.motor, std::span<const Kolona>(kKolone, kRadnih));
    QStringList delovi;
    for (const Izvor& i : izvori)
        delovi << s("SELECT ") + spisak + s(", ") + QString::number(i.broj) + s(" AS Izvor, ") +
                      QString::number(i.klasa) + s(" AS Iznos_Sort FROM (") + i.sql + s(") i") +
                      QString::number(i.broj);
    // From 2010 the class orders the rows of a day, then the text by Serbian collation. Otherwise
    // payments come after goods, and goods with the smaller discharge first: a receipt with 0, an
    // invoice with 500, then a payment. The CASE terms fix the place of NULL, which databases sort
    // differently. Source and Id settle the remaining ties.
    const QString poredak =
        od2010(o) ? s("Datum_Sort, Iznos_Sort, Opis COLLATE ") + QLatin1String(Srpski::kKolacija) +
                        s(", Izvor, Id")
                  : s("Datum_Sort, CASE WHEN Iznos_Uplate IS NULL THEN 0 ELSE 1 END, "
                      "Iznos_Uplate, CASE WHEN Razduzenje IS NULL THEN 0 ELSE 1 END, Razduzenje, "
                      "Izvor, Id");
    return s("SELECT * FROM (") + UnijaPogleda::unija(o.motor, kKolone, delovi) +
           s(") k ORDER BY ") + poredak;
}

namespace {
// The services sold in retail by the firm or its unit :PjId (type :TipUsluga): takings,
// transfer-paid and advance-closed retail invoices, and the payments.
std::vector<Izvor> izvoriUsluga(const Opcije& o) {
    std::vector<Izvor> r;
    const QString pazar =
        s("SELECT 0 AS Kepu_Id, 0 AS Zup_Id, 0 AS Zur_Id, 0 AS Zir_Id, 0 AS Zip_Id, z.Paz_Datum "
          "AS Datum, 'Dnevni pazar (' || ") +
        d(o, "z.Paz_Datum") + s(" || ')'");
    // Unit 0 stands for the firm itself: a row without a unit is read as 0, and vezivanjaKEPU
    // raises a negative unit to 0, so both meet in this comparison.
    const QString pazarOd =
        s(" AS Opis, 0 AS Zaduzenje, COALESCE(z.Paz_Vrednost, 0) AS Razduzenje, NULL AS "
          "Datum_Uplate, NULL AS Iznos_Uplate, 0 AS RuC, 0 AS Nivelacija, z.Paz_Id AS Id, "
          "z.Paz_Datum AS Datum_Sort FROM Pazar z WHERE z.Kom_Id = :KomId AND z.Paz_Datum >= :Od "
          "AND z.Paz_Datum < :Do AND COALESCE(z.Paz_Za_Uplatu, 0) = 0 AND COALESCE(z.Pj_Id, 0) = "
          ":PjId AND z.Tr_Id = :TipUsluga");
    // These sources number themselves from 1 to 7 and do not pass through the table of layouts, so
    // their numbers have nothing to do with those of the goods book.
    r.push_back({1,
                 {s("Pazar")},
                 pazar +
                     s(" || CASE WHEN COALESCE(z.Paz_Kontrolni_Broj, '') = '' THEN ' ' ELSE ' [' "
                       "|| z.Paz_Kontrolni_Broj || ']' END") +
                     pazarOd + s(" AND COALESCE(z.Npl_Id, 0) <> 1")});
    // The unit's own posted retail invoices of the day stand for its transfer-paid takings.
    r.push_back({2,
                 {s("Pazar"), s("Zim_Rac")},
                 pazar + pazarOd +
                     s(" AND z.Npl_Id = 1 AND NOT EXISTS (SELECT 1 FROM Zim_Rac xz WHERE "
                       "xz.Kom_Id = z.Kom_Id AND COALESCE(xz.Zim_Proknjizeno, 0) <> 0 AND "
                       "xz.Zim_Datum = z.Paz_Datum AND COALESCE(xz.Pj_Id_Komitenta, 0) = :PjId)")});
    // The value of the invoice's service items, used below as the numerator of the share. The
    // inner join to Roba leaves out items without an article.
    const QString usluge =
        s("(SELECT SUM(COALESCE(xs.Sim_Vrednost, 0)) FROM Sim_Rac xs JOIN Roba xr ON xr.Rob_Id = "
          "xs.Rob_Id WHERE xs.Zim_Id = h.Zim_Id AND xr.Tr_Id = :TipUsluga)");
    const QString racun =
        s("SELECT 0 AS Kepu_Id, 0 AS Zup_Id, 0 AS Zur_Id, 0 AS Zir_Id, 0 AS Zip_Id, h.Zim_Datum AS "
          "Datum, ");
    const QString uPeriodu =
        s(" WHERE h.Zim_Datum >= :Od AND h.Zim_Datum < :Do AND h.Kom_Id = :KomId AND "
          "COALESCE(h.Zim_Proknjizeno, 0) <> 0");
    r.push_back({3,
                 {s("Zim_Rac"), s("Zim_Rac_Placanja"), s("Sim_Rac")},
                 racun + s("'Ra~un br.' || ") + tekstK("h.Zim_Br_Dok") + s(" || '; ' || ") +
                     kupacMaloprodaje() + s(" AS Opis, 0 AS Zaduzenje, ") + usluge +
                     s(" * zp.Zrp_Iznos / NULLIF(h.Zim_Vrednost, 0) AS Razduzenje, NULL AS "
                       "Datum_Uplate, NULL AS Iznos_Uplate, 0 AS RuC, 0 AS Nivelacija, h.Zim_Id "
                       "AS Id, h.Zim_Datum AS Datum_Sort FROM Zim_Rac h JOIN Zim_Rac_Placanja zp "
                       "ON zp.Zim_Id = h.Zim_Id") +
                     s(kPartneri) + uPeriodu +
                     s(" AND COALESCE(h.Pj_Id_Komitenta, 0) = :PjId AND zp.Npl_Id = 1 AND "
                       "COALESCE(zp.Zrp_Iznos, 0) > 0 AND COALESCE(") +
                     usluge + s(", 0) > 0")});
    // An advance closed by the invoice appears as a payment on the advance's date, with charge and
    // discharge 0. Only the share of the services counts: an invoice of 1000 with 400 in services
    // and an advance of 500 gives 200.
    r.push_back(
        {4,
         {s("Zim_Rac"), s("Zim_Avansi"), s("Zia_Rac"), s("Sim_Rac")},
         racun + s("'Avasni ra~un br.' || ") + tekstK("ia.Zia_Br_Dok") + s(" || '; ' || ") +
             kupacMaloprodaje() +
             s(" AS Opis, 0 AS Zaduzenje, 0 AS Razduzenje, ia.Zia_Datum AS Datum_Uplate, ") +
             usluge +
             s(" * za.Zima_Iznos / NULLIF(h.Zim_Vrednost, 0) AS Iznos_Uplate, 0 AS RuC, 0 "
               "AS Nivelacija, za.Zima_Id AS Id, h.Zim_Datum AS Datum_Sort FROM Zim_Rac h "
               "JOIN Zim_Avansi za ON za.Zim_Id = h.Zim_Id JOIN Zia_Rac ia ON ia.Zia_Id = "
               "za.Zia_Id") +
             s(kPartneri) + uPeriodu + s(" AND COALESCE(") + usluge + s(", 0) <> 0")});
    const QStringList tabeleUplata{s("Uplate"), s("Stv_Izv"), s("Zag_Izv"), s("Pazar")};
    const QString jedinica =
        s(" AND p.Kom_Id = :KomId AND COALESCE(p.Pj_Id, 0) = :PjId AND "
          "p.Tr_Id = :TipUsluga");
    // Number 5 takes the collecting rows and 6 the ordinary ones. Their conditions on
    // Paz_Za_Uplatu exclude each other, so no payment comes twice.
    for (const int broj : {5, 6})
        r.push_back({broj, tabeleUplata, uplataPazaraKEPU(o, broj == 5, jedinica)});
    // The buyer's unit, as the invoices' payments are made.
    r.push_back({7,
                 {s("Uplate"), s("Stv_Izv"), s("Zag_Izv"), s("Zim_Rac"), s("Sim_Rac")},
                 uplataMaloprodajeKEPU(
                     s("COALESCE(xs.Zlg_Id, 0) = 0"),
                     s(" AND COALESCE(h.Pj_Id_Kupca, 0) = :PjId AND EXISTS (SELECT 1 FROM Sim_Rac "
                       "xs LEFT JOIN Roba xr ON xr.Rob_Id = xs.Rob_Id WHERE xs.Zim_Id = h.Zim_Id "
                       "AND COALESCE(xs.Zlg_Id, 0) = 0 AND COALESCE(xr.Tr_Id, 0) = "
                       ":TipUsluga)"))});
    return r;
}

// The values of a build that the text names.
Sql::Vezivanja vezivanjaKEPU(const QString& sql, const Vrednosti& v) {
    // The upper bounds are the start of the following day, so a document from 23:30 on the last
    // day still falls within the period. The bounds of the year both come from the year of v.od. A
    // negative type or unit is bound as 0.
    const Sql::Vezivanja sve{{s("ZlgId"), v.zlgId},
                             {s("KomId"), v.komId},
                             {s("Od"), v.od.startOfDay()},
                             {s("Do"), v.doDana.addDays(1).startOfDay()},
                             {s("GodOd"), QDate(v.od.year(), 1, 1).startOfDay()},
                             {s("GodDo"), QDate(v.od.year() + 1, 1, 1).startOfDay()},
                             {s("TrId"), std::max(v.trId, 0)},
                             {s("TipUsluga"), v.tipUsluga},
                             {s("PjId"), std::max(v.pjId, 0)}};
    // The texts do not all name the same parameters: :PjId occurs only in the service sources and
    // :TrId only with a given type. The list is therefore cut down to the names found, which
    // requires the final text, after each change to it.
    const QStringList imena = IzvoriTK::imenaParametara(sql);
    Sql::Vezivanja r;
    for (const auto& par : sve)
        if (imena.contains(par.ime)) r.push_back(par);
    return r;
}

// The sources whose tables are all there, united, and the values their text names.
Upit vezaniKEPU(const QSqlDatabase& db, const Opcije& o, std::vector<Izvor> svi, const Vrednosti& v,
                bool redosled) {
    std::vector<Izvor> sa;
    for (Izvor& i : svi)
        if (std::all_of(i.tabele.cbegin(), i.tabele.cend(),
                        [&](const QString& t) { return !Sql::kolone(db, t).isEmpty(); }))
            sa.push_back(std::move(i));
    Upit u;
    u.sql = unija(o, sa);
    // The count uses the query as a subquery, where the order is useless and some databases reject
    // it. Cutting at the last ORDER BY works because unija adds it at the very end; nothing with
    // another ORDER BY may be put after it.
    if (!redosled) u.sql.truncate(u.sql.lastIndexOf(s(" ORDER BY ")));
    u.vezivanja = vezivanjaKEPU(u.sql, v);
    return u;
}
}  // namespace

Upit knjiga(const QSqlDatabase& db, const Opcije& o, const Vrednosti& v) {
    return vezaniKEPU(db, o, izvori(o), v, true);
}

Upit usluge(const QSqlDatabase& db, const Vrednosti& v) {
    // Only the database engine is set; the other options keep their defaults, so the default
    // layout decides the order of the rows here.
    Opcije o;
    o.motor = Dijalekt::motor(db);
    return vezaniKEPU(db, o, izvoriUsluga(o), v, true);
}

Upit kartica(const QSqlDatabase& db, const Vrednosti& v) {
    const QString srpski = s(" COLLATE ") + QLatin1String(Srpski::kKolacija);
    Upit u;
    // Reads from the start of the year to the last day of the period, whatever day the period
    // begins on. The articles of one document are summed into one row at purchase values. The type
    // filter is in the text only for a type of 1 or more, and otherwise :TrId is not bound either.
    u.sql = s("SELECT k.Datum AS Datum, k.Dnev_Opis AS Opis, SUM(COALESCE(k.Nab_Vred_Ul, 0)) AS "
              "Zaduzenje, SUM(COALESCE(k.Nab_Vred_Izl, 0)) AS Razduzenje FROM Q_Kartica k JOIN "
              "Zag_Lag lg ON lg.Zlg_Id = k.Zlg_Id JOIN Roba r ON r.Rob_Id = k.Rob_Id LEFT JOIN "
              "Tipovi_Roba tr ON tr.Tr_Id = r.Tr_Id WHERE k.Datum >= :GodOd AND k.Datum < :Do "
              "AND k.Zlg_Id = :ZlgId") +
            (v.trId >= 1 ? s(" AND r.Tr_Id = :TrId") : QString()) +
            s(" GROUP BY k.Datum, k.Dnev_Dok, k.Dnev_Opis, k.Dnev_Red_Br ORDER BY k.Datum, "
              "k.Dnev_Dok") +
            srpski + s(", k.Dnev_Opis") + srpski + s(", k.Dnev_Red_Br");
    u.vezivanja = vezivanjaKEPU(u.sql, v);
    return u;
}

Upit brojRedova(const QSqlDatabase& db, const Opcije& o, const Vrednosti& v) {
    Upit u = vezaniKEPU(db, o, izvori(o), v, false);
    // These two names are outside the list of vezivanjaKEPU, so they are bound separately and
    // added after the inner query's own values.
    const Sql::Vezivanja granice{{s("PrviDan"), v.od.startOfDay()},
                                 {s("PosleDana"), v.doDana.addDays(1).startOfDay()}};
    // A row with a margin counts twice: 10 rows of which 3 have a margin give 13. The days are
    // tested again because some sources cover the whole year or date their rows by the statement.
    // Rows without an amount do not count, except those of an outgoing invoice, which are kept by
    // their Zir_Id.
    u.sql = s("SELECT COUNT(*) + SUM(CASE WHEN COALESCE(RuC, 0) <> 0 THEN 1 ELSE 0 END) FROM (") +
            u.sql +
            s(") k WHERE COALESCE(Datum, Datum_Uplate) >= :PrviDan AND COALESCE(Datum, "
              "Datum_Uplate) < :PosleDana AND (COALESCE(Zaduzenje, 0) <> 0 OR COALESCE(Razduzenje, "
              "0) <> 0 OR COALESCE(Iznos_Uplate, 0) <> 0 OR COALESCE(Zir_Id, 0) > 0)");
    u.vezivanja += granice;
    return u;
}

}  // namespace zorel::IzvoriKEPU

// The trade book: the union of the registered sources for one store and year, the carry-over
// row, the running numbers, balance and carried sums, the takings variants and the manual rows.
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "ledger/knjige/clsTK.h"
#include "tests/ledger/knjige/KnjigeTest.h"

using namespace zorel;
using test::KnjigeTest;

namespace {

using IzvoriTK::Opcije;

// Gives the tail of a half-open period condition. The caller's literal has to end with the same
// column name, so "p.Zp_Datum" followed by god("p.Zp_Datum") reads "p.Zp_Datum >= :GodOd AND
// p.Zp_Datum < :GodDo". The strict upper bound keeps a row dated exactly :GodDo out.
QString god(const char* kolona) {
    return QStringLiteral(" >= :GodOd AND ") + QLatin1String(kolona) + QStringLiteral(" < :GodDo");
}
// Builds the SELECT list of a source without its FROM, ending in a space so the caller can append
// one. zad and raz are SQL expressions: with a SUM in either, the caller must also add a GROUP BY
// over the plain columns used in id, datum and opis. Tk_Id is the constant 0, which sets these
// rows apart from the manual ones, and the payment columns are NULL, which the expected texts show
// as an empty field rather than 0.00.
QString red(const char* id, const char* datum, const QString& opis, const char* zad,
            const char* raz) {
    return QStringLiteral("SELECT 0 AS Tk_Id, ") + QLatin1String(id) + QStringLiteral(" AS Id, ") +
           QLatin1String(datum) + QStringLiteral(" AS Datum, ") + opis +
           QStringLiteral(" AS Opis, ") + QLatin1String(zad) + QStringLiteral(" AS Zaduzenje, ") +
           QLatin1String(raz) +
           QStringLiteral(" AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, ") +
           QLatin1String(datum) + QStringLiteral(" AS Datum_Sort ");
}

class TKDb : public KnjigeTest {
  protected:
    // The base set-up comes first because lager needs the open database and the tests need zlg,
    // the store whose book is listed.
    void SetUp() override {
        KnjigeTest::SetUp();
        drugi = lager("Drugi lager", false);
        registrujFiksne();
    }

    // Each source is a function returning SQL text, with the store, firm, year and services type
    // left as named parameters for the book to bind. Registering through izvor rather than
    // directly lets TearDown put back the source each number had before.
    void registrujFiksne() {
        // 3: summary transfers received by the store, the lines of all their transfers.
        izvor(3, [](const Opcije& o) -> QString {
            // One row per summary transfer, summed over the lines of all its transfers at the
            // selling price. The store name is wrapped in MAX because it is not in the GROUP BY;
            // each group has one sending store, so the result is that name. The LEFT JOIN keeps
            // the transfer even when the sending store has no row.
            return red("p.Zp_Id", "p.Zp_Datum",
                       QStringLiteral("'Zbirna prenosnica br. ' || p.Zp_Br_Dok || '; (' || ") +
                           IzvoriTK::tekst(QStringLiteral("MAX(l.Zlg_Naziv)")) +
                           QStringLiteral(" || '): ' || ") +
                           IzvoriTK::kratakDatum(o.motor, QStringLiteral("p.Zp_Datum")),
                       "SUM(s.Spren_Kolicina * s.Spren_Prod_Cena)", "0") +
                   QStringLiteral(
                       "FROM Zbirna_Prenosnica p JOIN Zag_Pren z ON z.Zp_Id = p.Zp_Id JOIN "
                       "Stv_Pren s ON s.Zpren_Id = z.Zpren_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = "
                       "p.Zlg_Id_Izvor WHERE p.Zlg_Id_Ponor = :ZlgId AND p.Zp_Datum") +
                   god("p.Zp_Datum") + QStringLiteral(" GROUP BY p.Zp_Id, p.Zp_Datum, p.Zp_Br_Dok");
        });
        // 4 and 5: transfers in no summary transfer, received and sent.
        izvor(4, [](const Opcije&) -> QString {
            // Zp_Id IS NULL keeps out transfers that belong to a summary transfer. Source 3
            // already charges their lines, so without the condition they would be counted twice.
            return red("z.Zpren_Id", "z.Zpren_Datum",
                       QStringLiteral("'Kalkulacija br. ' || ") +
                           IzvoriTK::tekst(QStringLiteral("z.Zpren_Rbr_Kalk")) +
                           QStringLiteral(" || ' (Prenosnica br. ' || z.Zpren_Br_Dok || ')'"),
                       "SUM(s.Spren_Kolicina * s.Spren_Prod_Cena)", "0") +
                   QStringLiteral(
                       "FROM Zag_Pren z JOIN Stv_Pren s ON s.Zpren_Id = z.Zpren_Id "
                       "WHERE z.Zlg_Id_Ponor = :ZlgId AND z.Zp_Id IS NULL AND "
                       "z.Zpren_Datum") +
                   god("z.Zpren_Datum") +
                   QStringLiteral(
                       " GROUP BY z.Zpren_Id, z.Zpren_Datum, z.Zpren_Rbr_Kalk, z.Zpren_Br_Dok");
        });
        // The sending side is a negative charge, not a discharge, and is valued at
        // Spren_Prod_Cena_VP where the receiving side uses Spren_Prod_Cena. Two pieces with prices
        // 9 and 6 therefore give -12 in Zaduzenje and 0 in Razduzenje.
        izvor(5, [](const Opcije&) -> QString {
            return red("z.Zpren_Id", "z.Zpren_Datum",
                       QStringLiteral("'Prenosnica br. ' || z.Zpren_Br_Dok"),
                       "-SUM(s.Spren_Kolicina * s.Spren_Prod_Cena_VP)", "0") +
                   QStringLiteral(
                       "FROM Zag_Pren z JOIN Stv_Pren s ON s.Zpren_Id = z.Zpren_Id "
                       "WHERE z.Zlg_Id_Izvor = :ZlgId AND z.Zp_Id IS NULL AND "
                       "z.Zpren_Datum") +
                   god("z.Zpren_Datum") +
                   QStringLiteral(" GROUP BY z.Zpren_Id, z.Zpren_Datum, z.Zpren_Br_Dok");
        });
        // 9 and 10: incoming invoices no goods receipt names, and goods receipts.
        izvor(9, [](const Opcije&) -> QString {
            // The inner IS NOT NULL matters: a single NULL in the list would make NOT IN unknown
            // for every invoice not matched, and the source would return nothing. Leaving out
            // invoices named by a goods receipt prevents a double charge, as source 10 brings in
            // the receipt itself.
            return red("z.Zur_Id", "z.Zur_Datum_Knjizenja",
                       QStringLiteral("'UR br. ' || ") +
                           IzvoriTK::tekst(QStringLiteral("z.Zur_Red_Br")),
                       "SUM(s.Sur_Kolicina * s.Sur_Prod_Cen)", "0") +
                   QStringLiteral(
                       "FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id WHERE z.Zlg_Id = "
                       ":ZlgId AND z.Zur_Id NOT IN (SELECT p.Zur_Id FROM Zu_Pri p WHERE p.Zur_Id "
                       "IS NOT NULL) AND z.Zur_Datum_Knjizenja") +
                   god("z.Zur_Datum_Knjizenja") +
                   QStringLiteral(" GROUP BY z.Zur_Id, z.Zur_Datum_Knjizenja, z.Zur_Red_Br");
        });
        // Goods receipts are charged whether or not they name an invoice, each from its own lines
        // in Su_Pri, so the price on the invoice has no part in the amount.
        izvor(10, [](const Opcije&) -> QString {
            return red("z.Zup_Id", "z.Zup_Datum",
                       QStringLiteral("'PRI br. ' || ") +
                           IzvoriTK::tekst(QStringLiteral("z.Zup_Red_Br")),
                       "SUM(s.Sup_Kolicina * s.Sup_Prod_Cen)", "0") +
                   QStringLiteral(
                       "FROM Zu_Pri z JOIN Su_Pri s ON s.Zup_Id = z.Zup_Id WHERE "
                       "z.Zlg_Id = :ZlgId AND z.Zup_Datum") +
                   god("z.Zup_Datum") +
                   QStringLiteral(" GROUP BY z.Zup_Id, z.Zup_Datum, z.Zup_Red_Br");
        });
        // 12: payment-method-1 payments of posted retail invoices, the store's share.
        izvor(12, [](const Opcije&) -> QString {
            // The store's lines are summed in the subquery before the join, so several lines do
            // not multiply a payment. Each payment gives one row: with lines of 80 in an invoice
            // of 100 and 60 paid, the discharge is 80 * 60 / 100 = 48. The store is matched
            // through the lines, since one invoice can hold lines of several stores.
            return red("p.Zrp_Id", "r.Zim_Datum",
                       QStringLiteral("'Ra~un br.' || r.Zim_Br_Dok || '; ' || ' Virman '"), "0",
                       "s.S * p.Zrp_Iznos / r.Zim_Vrednost") +
                   QStringLiteral(
                       "FROM Zim_Rac r JOIN Zim_Rac_Placanja p ON p.Zim_Id = r.Zim_Id JOIN "
                       "(SELECT Zim_Id, SUM(Sim_Vrednost) AS S FROM Sim_Rac WHERE Zlg_Id = "
                       ":ZlgId GROUP BY Zim_Id) s ON s.Zim_Id = r.Zim_Id WHERE r.Kom_Id = :KomId "
                       "AND r.Zim_Proknjizeno <> 0 AND p.Npl_Id = 1 AND p.Zrp_Iznos <> 0 AND s.S "
                       "<> 0 AND r.Zim_Datum") +
                   god("r.Zim_Datum");
        });
        // 16: customer returns, negative discharges.
        izvor(16, [](const Opcije&) -> QString {
            // A return is written as a negative discharge, so it raises the balance: one piece at
            // 20 gives -20 in Razduzenje, and subtracting that adds 20.
            return red("z.Zip_Id", "z.Zip_Datum",
                       QStringLiteral("'Povratnica br. ' || z.Zip_Br_Dok"), "0",
                       "-SUM(s.Sip_Kolicina * s.Sip_Prod_Cena)") +
                   QStringLiteral(
                       "FROM Zi_Pov z JOIN Si_Pov s ON s.Zip_Id = z.Zip_Id WHERE "
                       "z.Zlg_Id = :ZlgId AND z.Zip_Datum") +
                   god("z.Zip_Datum") +
                   QStringLiteral(" GROUP BY z.Zip_Id, z.Zip_Datum, z.Zip_Br_Dok");
        });
        // 20: money paid in for collecting takings, not of the services type.
        izvor(20, [](const Opcije&) -> QString {
            // Written out in full instead of through red because here the payment columns are
            // filled and both amounts are NULL, so the row does not move the balance. Comparing
            // Tr_Id with a NULL parameter would be unknown and drop every row, so :TipUsluga needs
            // a value even when no services type exists; the end of VarijantePazara covers that
            // case.
            return QStringLiteral(
                       "SELECT 0 AS Tk_Id, z.Paz_Id AS Id, z.Paz_Datum AS Datum, 'Uplata pazara' "
                       "AS Opis, NULL AS Zaduzenje, NULL AS Razduzenje, z.Paz_Datum AS "
                       "Datum_Uplate, z.Paz_Vrednost AS Iznos_Uplate, z.Paz_Datum AS Datum_Sort "
                       "FROM Pazar z WHERE z.Zlg_Id = :ZlgId AND z.Paz_Za_Uplatu = 1 AND "
                       "z.Tr_Id <> :TipUsluga AND z.Paz_Datum") +
                   god("z.Paz_Datum");
        });
    }

    // Adds a manual row and returns its id. A lager of 0 stands for the tested store, and the
    // typed ordinal is 0 throughout, so the numbers seen in Red_Br come from the book and not from
    // here.
    int tk(const QDateTime& datum, const char* opis, double zad, double raz,
           const QDateTime& datumUplate = {}, double upl = 0, int lager = 0) {
        return clsTK().TK_Dodaj(lager ? lager : zlg, 0, datum, s(opis), zad, raz, datumUplate, upl);
    }
    // Writes a correction with one line per pair, the first number being the incoming selling
    // value and the second the outgoing one. The header has to be inserted first, because the
    // lines carry the id it returns.
    void ispravka(const QDateTime& datum, const char* br, bool proknjizena,
                  std::initializer_list<std::pair<double, double>> stavke) {
        const int id = upisi(
            s("INSERT INTO Zag_Ispravka (Kom_Id, Zlg_Id, Zispr_Br_Dok, Zispr_Datum, "
              "Zispr_Proknjizeno) VALUES (1, :z, :b, :d, :p) RETURNING Zispr_Id"),
            {{s("z"), zlg}, {s("b"), s(br)}, {s("d"), datum}, {s("p"), proknjizena ? -1 : 0}});
        for (const auto& [ul, izl] : stavke)
            izvrsi(s("INSERT INTO Stv_Ispravka (Zispr_Id, Rob_Id, Sispr_Prod_Vred_Ul, "
                     "Sispr_Prod_Vred_Izl) VALUES (:i, :r, :u, :z)"),
                   {{s("i"), id}, {s("r"), robId}, {s("u"), ul}, {s("z"), izl}});
    }
    // Writes a levelling with one line, charged in the book as quantity times the price
    // difference: 2 pieces from 10 to 12 give 4, and 1 piece from 10 to 5 gives -5. An ident of 0
    // makes it standalone; any other value ties it to a document.
    void nivelacija(const QDateTime& datum, const char* br, int ident, double kol, double stara,
                    double nova) {
        const int id = upisi(s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Br_Dok, Zniv_Datum, "
                               "Zniv_Ident) VALUES (1, :z, :b, :d, :i) RETURNING Zniv_Id"),
                             {{s("z"), zlg}, {s("b"), s(br)}, {s("d"), datum}, {s("i"), ident}});
        izvrsi(s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Kolicina, Sniv_Stara_Cena, "
                 "Sniv_Nova_Cena) VALUES (:i, :r, :k, :s, :n)"),
               {{s("i"), id}, {s("r"), robId}, {s("k"), kol}, {s("s"), stara}, {s("n"), nova}});
    }
    // Writes a transfer with one line holding both prices, so a test can tell which one a source
    // used. The calculation number is fixed at 4, which is where "Kalkulacija br. 4" in the
    // expected texts comes from.
    int prenos(const QDateTime& datum, const char* br, int izvor, int ponor, int zpId, double kol,
               double cena, double cenaVP) {
        // A zpId of 0 must be stored as NULL, since sources 4 and 5 recognise a transfer without a
        // summary by Zp_Id IS NULL; a stored 0 would hide it from both.
        const int id =
            upisi(s("INSERT INTO Zag_Pren (Kom_Id, Zp_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, "
                    "Zpren_Datum, Zpren_Br_Dok, Zpren_Rbr_Kalk) VALUES (1, :zp, :i, :p, :d, :b, "
                    "4) RETURNING Zpren_Id"),
                  {{s("zp"), zpId > 0 ? QVariant(zpId) : QVariant()},
                   {s("i"), izvor},
                   {s("p"), ponor},
                   {s("d"), datum},
                   {s("b"), s(br)}});
        izvrsi(s("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Spren_Kolicina, Spren_Prod_Cena, "
                 "Spren_Prod_Cena_VP) VALUES (:i, :r, :k, :c, :v)"),
               {{s("i"), id}, {s("r"), robId}, {s("k"), kol}, {s("c"), cena}, {s("v"), cenaVP}});
        return id;
    }
    // An incoming invoice of the store with one line; its id.
    int ulazni(const QDateTime& datum, int redBr, int rob, double kol, double cena) {
        const int id =
            upisi(s("INSERT INTO Zu_Rac (Kom_Id, Zlg_Id, Zur_Red_Br, Zur_Datum_Knjizenja) VALUES "
                    "(1, :z, :rb, :d) RETURNING Zur_Id"),
                  {{s("z"), zlg}, {s("rb"), redBr}, {s("d"), datum}});
        izvrsi(s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Sur_Kolicina, Sur_Prod_Cen) VALUES (:u, :r, "
                 ":k, :c)"),
               {{s("u"), id}, {s("r"), rob}, {s("k"), kol}, {s("c"), cena}});
        // A goods receipt stores this id in its Zur_Id, which is what takes the invoice out of
        // source 9.
        return id;
    }
    // A customer return "P1" to the store with one line.
    void povratnica(const QDateTime& datum, double kol, double cena) {
        // The quantity is stored positive; the minus sign is added by source 16.
        const int id = upisi(s("INSERT INTO Zi_Pov (Kom_Id, Zlg_Id, Zip_Br_Dok, Zip_Datum) VALUES "
                               "(1, :z, 'P1', :d) RETURNING Zip_Id"),
                             {{s("z"), zlg}, {s("d"), datum}});
        izvrsi(s("INSERT INTO Si_Pov (Zip_Id, Rob_Id, Sip_Kolicina, Sip_Prod_Cena) VALUES (:p, :r, "
                 ":k, :c)"),
               {{s("p"), id}, {s("r"), robId}, {s("k"), kol}, {s("c"), cena}});
    }
    // Writes one takings row. npl is the payment method, kb the control number and smr the status,
    // the last two stored as NULL when not given. With zaUplatu at 1 the row is picked up by
    // source 20 as a payment, and trId then decides whether it is left out as the services type.
    void pazar(const QDateTime& datum, double iznos, int npl, const char* kb = nullptr, int smr = 0,
               int zaUplatu = 0, int trId = 13) {
        izvrsi(s("INSERT INTO Pazar (Kom_Id, Zlg_Id, Paz_Datum, Paz_Vrednost, Paz_Za_Uplatu, "
                 "Paz_Kontrolni_Broj, Npl_Id, Smr_Id, Tr_Id) VALUES (1, :z, :d, :v, :u, :k, :n, "
                 ":s, :t)"),
               {{s("z"), zlg},
                {s("d"), datum},
                {s("v"), iznos},
                {s("u"), zaUplatu},
                {s("k"), kb ? QVariant(s(kb)) : QVariant()},
                {s("n"), npl},
                {s("s"), smr > 0 ? QVariant(smr) : QVariant()},
                {s("t"), trId}});
    }
    // A posted retail invoice of the day: the store's line S and a payment of method 1.
    void racun(const QDateTime& datum, double vrednost, double s_, double placeno) {
        // The header names no store. The store appears on the line below, which is why source 12
        // has to reach the invoice through Sim_Rac.
        const int id = upisi(s("INSERT INTO Zim_Rac (Kom_Id, Zim_Br_Dok, Zim_Datum, Zim_Vrednost, "
                               "Zim_Proknjizeno) VALUES (1, 'R1', :d, :v, -1) RETURNING Zim_Id"),
                             {{s("d"), datum}, {s("v"), vrednost}});
        // The line gets an article of its own; this local robId hides the fixture's member of the
        // same name for the rest of the method.
        const int robId =
            upisi(s("INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
                    "'MP', 'MP') RETURNING Rob_Id"));
        izvrsi(s("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Sim_Vrednost) VALUES (:i, :z, :r, "
                 ":s)"),
               {{s("i"), id}, {s("z"), zlg}, {s("r"), robId}, {s("s"), s_}});
        izvrsi(s("INSERT INTO Zim_Rac_Placanja (Zim_Id, Npl_Id, Zrp_Iznos) VALUES (:i, 1, :p)"),
               {{s("i"), id}, {s("p"), placeno}});
    }

    // Fills the book of the tested store with a fresh clsTK, so no list is left over from an
    // earlier call. Success is not checked here: a failed fill shows up in the tests as an empty
    // set and an entry in poruke.
    RecordSet knjiga(const QDate& od, const QDate& doDana, bool nivelacije = true,
                     bool prethodni = false) {
        clsTK t;
        t.NapuniListu(zlg, od, doDana, nivelacije, prethodni);
        return t.rsLista;
    }

    // A second store that is not retail. It is the other side of the transfers and the owner of
    // documents that must not reach the tested book.
    int drugi = 0;
};

// The order of these names is the order of the parts in the expected texts. An empty Iznos_Uplate
// means the source gave NULL, while manual rows store a 0 and show 0.00.
const QStringList kPolja{"Red_Br",     "Datum",        "Opis", "Zaduzenje",
                         "Razduzenje", "Iznos_Uplate", "Saldo"};
// DONOS_ is the sum before the row and PRENOS_ the sum including it, except on the last row.
const QStringList kSume{"DONOS_Zaduzenje",  "DONOS_Razduzenje",  "DONOS_Iznos_Uplate",
                        "PRENOS_Zaduzenje", "PRENOS_Razduzenje", "PRENOS_Iznos_Uplate"};

// Every source kind with its sign, in the book's order; a payment leaves the balance; an
// unposted correction, an invoice named by a goods receipt, the sending side of a transfer in a
// summary transfer and other stores' documents stay out; the last row's DONOS_ are the totals.
TEST_F(TKDb, KnjigaIzIzvora) {
    // The outer spaces are deliberate: the expected row has "Ručni unos" without them, so the
    // book's text must come out trimmed.
    const int tkId = tk(dan(2026, 1, 5), "  Ručni unos  ", 100, 0);
    tk(dan(2026, 1, 6), "Uplata", 0, 0, dan(2026, 1, 6), 40);
    tk(dan(2026, 1, 6), "Drugi lager", 999, 0, {}, 0, drugi);
    // Three lines make one row with 30 charged and 5 discharged, moving the balance from 100 to
    // 125.
    ispravka(dan(2026, 1, 7), "I-1", true, {{30, 0}, {0, 5}, {0, 0}});
    ispravka(dan(2026, 1, 7), "I-2", false, {{70, 0}});
    nivelacija(dan(2026, 1, 8), "N-1", 0, 2, 10, 12);
    // The summary transfer is created first because T1 needs its id. T1 then appears only through
    // source 3, as 3 * 10 = 30 at the selling price and not 3 * 8 = 24.
    const int zp =
        upisi(s("INSERT INTO Zbirna_Prenosnica (Kom_Id, Zp_Br_Dok, Zp_Datum, "
                "Zlg_Id_Izvor, Zlg_Id_Ponor) VALUES (1, 'ZP-1', :d, :i, :p) RETURNING Zp_Id"),
              {{s("d"), dan(2026, 1, 9)}, {s("i"), drugi}, {s("p"), zlg}});
    prenos(dan(2026, 1, 9), "T1", drugi, zlg, zp, 3, 10, 8);
    prenos(dan(2026, 1, 10), "T2", drugi, zlg, 0, 1, 7, 6);
    prenos(dan(2026, 1, 11), "T3", zlg, drugi, 0, 2, 9, 6);
    // This summary transfer leaves the store. Source 3 looks for the receiving store and source 5
    // wants no summary at all, so T4 matches neither and its value appears nowhere in the book.
    const int zp2 =
        upisi(s("INSERT INTO Zbirna_Prenosnica (Kom_Id, Zp_Br_Dok, Zp_Datum, "
                "Zlg_Id_Izvor, Zlg_Id_Ponor) VALUES (1, 'ZP-2', :d, :i, :p) RETURNING Zp_Id"),
              {{s("d"), dan(2026, 1, 11)}, {s("i"), zlg}, {s("p"), drugi}});
    prenos(dan(2026, 1, 11), "T4", zlg, drugi, zp2, 5, 9, 6);
    const int rob = upisi(s("INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 'TK', "
                            "'TK') RETURNING Rob_Id"),
                          {});
    // The id is kept so the goods receipt below can name this invoice. The second invoice has the
    // same amounts but is named by none, so "UR br. 2" is the one expected.
    const int ur1 = ulazni(dan(2026, 1, 12), 1, rob, 2, 25);
    ulazni(dan(2026, 1, 12), 2, rob, 2, 25);
    const int pri = upisi(s("INSERT INTO Zu_Pri (Kom_Id, Zur_Id, Zlg_Id, Zup_Red_Br, Zup_Datum) "
                            "VALUES (1, :u, :z, 7, :d) RETURNING Zup_Id"),
                          {{s("u"), ur1}, {s("z"), zlg}, {s("d"), dan(2026, 1, 13)}});
    izvrsi(s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Sup_Kolicina, Sup_Prod_Cen) VALUES (:p, :r, 2, "
             "25)"),
           {{s("p"), pri}, {s("r"), rob}});
    povratnica(dan(2026, 1, 14), 1, 20);
    // One day before the year begins. If it leaked in, each balance would be 500 higher.
    tk(dan(2025, 12, 31), "Prošla godina", 500, 0);

    const RecordSet rs = knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31));
    // The balance is the previous one plus the charge minus the discharge: 154 + 50 = 204 after
    // the invoice, 254 after the receipt, and 254 - (-20) = 274 after the return.
    EXPECT_EQ(redovi(rs, kPolja),
              (QStringList{
                  "1|05.01|Ručni unos|100.00|0.00|0.00|100.00",
                  "2|06.01|Uplata|0.00|0.00|40.00|100.00",
                  "3|07.01|Ispravka br. I-1|30.00|5.00||125.00",
                  "4|08.01|Nivelacija br. N-1|4.00|0.00||129.00",
                  "5|09.01|Zbirna prenosnica br. ZP-1; (Drugi lager): 9.1.2026|30.00|0.00||159.00",
                  "6|10.01|Kalkulacija br. 4 (Prenosnica br. T2)|7.00|0.00||166.00",
                  "7|11.01|Prenosnica br. T3|-12.00|0.00||154.00",
                  "8|12.01|UR br. 2|50.00|0.00||204.00",
                  "9|13.01|PRI br. 7|50.00|0.00||254.00",
                  "10|14.01|Povratnica br. P1|0.00|-20.00||274.00",
              }));
    EXPECT_TRUE(poruke.poruke.empty());  // from 1 January nothing is asked
    // A manual row keeps its real id in Tk_Id, while a row built from a document has 0 there.
    EXPECT_EQ(redovi(rs, {"Tk_Id"}).first(), QString::number(tkId));
    EXPECT_EQ(redovi(rs, {"Tk_Id"}).last(), s("0"));
    // The third row shows both sets of sums at work: 100 charged before it and 30 on it give 130
    // in PRENOS_. The totals are 259 and -15, and 259 - (-15) equals the last balance of 274.
    const QStringList sume = redovi(rs, kSume);
    EXPECT_EQ(sume[0], s("0.00|0.00|0.00|100.00|0.00|0.00"));
    EXPECT_EQ(sume[1], s("100.00|0.00|0.00|100.00|0.00|40.00"));
    EXPECT_EQ(sume[2], s("100.00|0.00|40.00|130.00|5.00|40.00"));
    // The last row: DONOS_ overwritten with the totals, PRENOS_ the same.
    EXPECT_EQ(sume[9], s("259.00|-15.00|40.00|259.00|-15.00|40.00"));
}

// Cents and fractional quantities from every kind of source: each row as its source gives it,
// unrounded (a levelling of 3.333 from 99.99 to 105.555 charges 18.548145), the carry-over row
// and the running balance and sums to the last digit.
TEST_F(TKDb, IznosiSaCentima) {
    tk(dan(2026, 1, 5), "Ručni unos", 1234.56, 0.10, dan(2026, 1, 5), 99.99);
    ispravka(dan(2026, 1, 7), "I-1", true, {{12.34, 0}, {0, 0.05}});
    nivelacija(dan(2026, 1, 8), "N-1", 0, 3.333, 99.99, 105.555);
    prenos(dan(2026, 2, 10), "T2", drugi, zlg, 0, 7.5, 12.40, 10);
    prenos(dan(2026, 2, 11), "T3", zlg, drugi, 0, 2.25, 12.40, 10.01);
    ulazni(dan(2026, 2, 12), 1, robId, 3.333, 99.99);
    povratnica(dan(2026, 2, 14), 1.5, 105.555);
    racun(dan(2026, 2, 15), 100.40, 80.25, 60.10);

    // The whole year: the January rows as their sources give them.
    RecordSet godina = knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31));
    // Only the first four rows are compared here; the February rows are checked in full below,
    // where they follow the carry-over row.
    EXPECT_EQ(
        redovi(godina, kPolja).mid(0, 4),
        (QStringList{s("1|05.01|Ručni unos|1234.56|0.10|99.99|1234.46"),
                     s("2|07.01|Ispravka br. I-1|12.34|0.05||1246.75"),
                     s("3|08.01|Nivelacija br. N-1|18.55|0.00||1265.30"),
                     s("4|10.02|Kalkulacija br. 4 (Prenosnica br. T2)|93.00|0.00||1358.30")}));
    // redovi has walked the set to its end, so the position is set explicitly. Two steps from the
    // first row lead to the levelling.
    godina.MoveFirst();
    godina.Move(2);
    // The text comparison above shows two decimals and would also pass for a stored 18.55. This
    // tolerance would not, as 18.55 differs from 18.548145 by nearly 0.002.
    EXPECT_NEAR(godina.value(s("Zaduzenje")).toDouble(), 3.333 * (105.555 - 99.99), 1e-9);

    // Starting on 1 February with the carry-over switched on folds the three January rows into
    // one, dated the day before the period: 1234.56 + 12.34 + 18.548145 = 1265.448145 charged and
    // 0.15 discharged.
    RecordSet rs = knjiga(QDate(2026, 2, 1), QDate(2026, 12, 31), true, true);
    const QString promet = s("1|31.01|Promet: 01.01.2026 - 31.01.2026|1265.45|0.15|99.99|1265.30");
    // The balances prove that nothing is rounded on the way. Adding the printed 1335.78 and 333.27
    // would give 1669.05, but the unrounded values give 1669.042315, shown as 1669.04.
    EXPECT_EQ(
        redovi(rs, kPolja),
        (QStringList{promet, s("2|10.02|Kalkulacija br. 4 (Prenosnica br. T2)|93.00|0.00||1358.30"),
                     s("3|11.02|Prenosnica br. T3|-22.52|0.00||1335.78"),
                     s("4|12.02|UR br. 1|333.27|0.00||1669.04"),
                     s("5|14.02|Povratnica br. P1|0.00|-158.33||1827.37"),
                     s("6|15.02|Ra~un br.R1;  Virman|0.00|48.04||1779.34")}));
    // Expected values are built from the same quantities and prices as the documents, with zad and
    // raz covering January and the next two the whole year. The transfer sent is subtracted from
    // the charges, and the return from the discharges.
    const double zad = 1234.56 + 12.34 + 3.333 * (105.555 - 99.99);
    const double raz = 0.10 + 0.05;
    const double zaduzenja = zad + 7.5 * 12.40 - 2.25 * 10.01 + 3.333 * 99.99;
    const double razduzenja = raz - 1.5 * 105.555 + 80.25 * 60.10 / 100.40;
    rs.MoveFirst();
    EXPECT_NEAR(rs.value(s("Zaduzenje")).toDouble(), zad, 1e-9);
    EXPECT_NEAR(rs.value(s("Razduzenje")).toDouble(), raz, 1e-9);
    EXPECT_NEAR(rs.value(s("Saldo")).toDouble(), zad - raz, 1e-9);
    // On the first row after the carry-over, DONOS_ must equal the carry-over's own amounts, and
    // PRENOS_ adds the transfer's 7.5 * 12.40 = 93.
    rs.MoveNext();
    EXPECT_NEAR(rs.value(s("DONOS_Zaduzenje")).toDouble(), zad, 1e-9);
    EXPECT_NEAR(rs.value(s("DONOS_Iznos_Uplate")).toDouble(), 99.99, 1e-9);
    EXPECT_NEAR(rs.value(s("PRENOS_Zaduzenje")).toDouble(), zad + 93.00, 1e-9);
    rs.MoveLast();
    EXPECT_NEAR(rs.value(s("Razduzenje")).toDouble(), 80.25 * 60.10 / 100.40, 1e-9);
    EXPECT_NEAR(rs.value(s("Saldo")).toDouble(), zaduzenja - razduzenja, 1e-9);
    // On the last row both names hold the year's totals, so one expected value serves for the two.
    for (const char* p : {"DONOS_Zaduzenje", "PRENOS_Zaduzenje"})
        EXPECT_NEAR(rs.value(QLatin1String(p)).toDouble(), zaduzenja, 1e-9) << p;
    for (const char* p : {"DONOS_Razduzenje", "PRENOS_Razduzenje"})
        EXPECT_NEAR(rs.value(QLatin1String(p)).toDouble(), razduzenja, 1e-9) << p;
    EXPECT_NEAR(rs.value(s("PRENOS_Iznos_Uplate")).toDouble(), 99.99, 1e-9);
}

// The carry-over: from a later day "Da" gives the "Promet: " row numbered 1 and the first
// period row 2 with DONOS_ equal to it; "Ne" leaves the earlier rows out; a to date in the next
// year ends on 31 December; a to date before the from date leaves only the carry-over row.
TEST_F(TKDb, PrethodniPromet) {
    // The rows sit on the edges of the period: one before it, one on its first day, one on the
    // last day of the year and one in the next year.
    tk(dan(2026, 1, 10), "Januar", 100, 30, dan(2026, 1, 10), 20);
    tk(dan(2026, 3, 1), "Mart", 50, 0);
    tk(dan(2026, 12, 31), "Kraj", 1, 0);
    tk(dan(2027, 1, 2), "Sledeca", 7, 0);
    // An odgovor of 6 makes the loop ask for the carry-over row; 7 leaves it out.
    struct Slucaj {
        int odgovor;
        QDate doDana;
        QStringList ocekivano;
    };
    // The row is dated 28 February, the day before the from date, and its balance is 100 - 30 =
    // 70.
    const QString promet = s("1|28.02|Promet: 01.01.2026 - 28.02.2026|100.00|30.00|20.00|70.00");
    // With the carry-over the balance goes 70, 120, 121; without it numbering and balance both
    // start afresh, giving 50 and 51. In the first case the to date lies in June 2027, yet
    // "Sledeca" is absent. In the last one the to date falls before the from date, and the
    // carry-over still runs to 28 February.
    const Slucaj slucajevi[] = {
        {6,
         QDate(2027, 6, 30),
         {promet, s("2|01.03|Mart|50.00|0.00|0.00|120.00"),
          s("3|31.12|Kraj|1.00|0.00|0.00|121.00")}},
        {7,
         QDate(2026, 12, 31),
         {s("1|01.03|Mart|50.00|0.00|0.00|50.00"), s("2|31.12|Kraj|1.00|0.00|0.00|51.00")}},
        {6, QDate(2026, 2, 1), {promet}},
    };
    // The question is offered by a separate call and not raised while the book is being filled, so
    // a caller has to get the answer first and pass it on as a flag. From 1 January there is
    // nothing earlier in the year, hence no question.
    const std::vector<Pitanje> pitanja = clsTK::PitanjaPrethodnogPrometa(QDate(2026, 3, 1));
    ASSERT_EQ(pitanja.size(), 1u);
    EXPECT_EQ(pitanja[0].tekst, s("@elite li da se prika`e prethodni promet?"));
    EXPECT_EQ(pitanja[0].naslov, s("TK"));
    EXPECT_TRUE(pitanja[0].samoDa);
    EXPECT_TRUE(clsTK::PitanjaPrethodnogPrometa(QDate(2026, 1, 1)).empty());
    for (const Slucaj& c : slucajevi) {
        // Messages pile up between cases, so the list is emptied to make the check below speak for
        // this case alone.
        poruke.poruke.clear();
        const RecordSet rs = knjiga(QDate(2026, 3, 1), c.doDana, true, c.odgovor == 6);
        EXPECT_EQ(redovi(rs, kPolja), c.ocekivano) << c.odgovor;
        EXPECT_TRUE(poruke.poruke.empty());
        // The second row exists only when the carry-over is followed by a period row. The size
        // test keeps the case with just the carry-over from reading past the end of the list.
        if (c.odgovor == 6 && c.ocekivano.size() > 1) {
            EXPECT_EQ(redovi(rs, kSume)[1], s("100.00|30.00|20.00|150.00|30.00|20.00"));
        }
    }
}

// Levellings made for a document only when levellings are shown; standalone ones always.
TEST_F(TKDb, Nivelacije) {
    // The two levellings differ in ident, 0 against 77, and only the second one disappears when
    // levellings are switched off.
    nivelacija(dan(2026, 2, 1), "N-1", 0, 2, 10, 12);
    nivelacija(dan(2026, 2, 2), "N-2", 77, 1, 10, 5);
    EXPECT_EQ(redovi(knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31), true), {"Opis", "Zaduzenje"}),
              (QStringList{"Nivelacija br. N-1|4.00", "Nivelacija br. N-2|-5.00"}));
    EXPECT_EQ(redovi(knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31), false), {"Opis"}),
              QStringList{"Nivelacija br. N-1"});
}

// The takings variant follows the business kind and the two parameters; payment-method-1
// takings of a day with posted retail invoices stay out, the invoice's share S x paid / value
// comes in; the services type keeps its takings' payments out.
TEST_F(TKDb, VarijantePazara) {
    const int rdp =
        upisi(s("INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES "
                "('RDP', 'Redovan') RETURNING Smr_Id"));
    const int rek =
        upisi(s("INSERT INTO Statusi_MLP_Racuna (Smr_Oznaka, Smr_Naziv) VALUES "
                "('REK', 'Reklamacija') RETURNING Smr_Id"));
    // The amounts are chosen so that a sum tells which rows were merged: 150 is both K1 rows, 40
    // is the 30 and the 10 without a control number. The 15 and 9 of 22 January are marked for
    // collecting; no variant lists them as daily takings, and the 9 has the services type.
    pazar(dan(2026, 1, 20), 100, 2, "K1", rdp);
    pazar(dan(2026, 1, 20), 50, 2, "K1", rek);
    pazar(dan(2026, 1, 20), 30, 3);
    pazar(dan(2026, 1, 20), 10, 1);
    pazar(dan(2026, 1, 21), 25, 1);
    racun(dan(2026, 1, 21), 100, 80, 60);
    pazar(dan(2026, 1, 22), 15, 1, nullptr, 0, 1, 13);
    pazar(dan(2026, 1, 22), 9, 1, nullptr, 0, 1, 1);

    struct Slucaj {
        const char* vrsta;
        bool poNacinima, poStatusima;
        QStringList ocekivano;
    };
    // This row and the next are the same in each variant, because they come from sources 12 and
    // 20, which the takings settings do not touch.
    const QString racunRed = s("21.01|Ra~un br.R1;  Virman|48.00|");
    const QString uplata = s("22.01|Uplata pazara||15.00");
    // BREM groups by control number whatever the parameters say, and keeps the 25 of 21 January
    // beside the invoice. The other variants drop that 25 and split by payment method. The
    // method's name is added when poNacinima is set, and the 150 is divided by status only when
    // both parameters are set: 50 with "Reklamacija" and 100 for the RDP status, which adds no
    // text.
    const Slucaj slucajevi[] = {
        {"BREM",
         true,
         true,
         {s("20.01|Dnevni pazar (20.1.2026)|40.00|"),
          s("20.01|Dnevni pazar (20.1.2026) [K1]|150.00|"),
          s("21.01|Dnevni pazar (21.1.2026)|25.00|"), racunRed, uplata}},
        {"TRGOVINA",
         false,
         true,
         {s("20.01|Dnevni pazar (20.1.2026)|10.00|"), s("20.01|Dnevni pazar (20.1.2026)|30.00|"),
          s("20.01|Dnevni pazar (20.1.2026) (K1)|150.00|"), racunRed, uplata}},
        {"TRGOVINA",
         true,
         false,
         {s("20.01|Dnevni pazar (20.1.2026) - virman|10.00|"),
          s("20.01|Dnevni pazar (20.1.2026) - Platnom karticom|30.00|"),
          s("20.01|Dnevni pazar (20.1.2026) - Čekovima (K1)|150.00|"), racunRed, uplata}},
        {"TRGOVINA",
         true,
         true,
         {s("20.01|Dnevni pazar (20.1.2026) - virman|10.00|"),
          s("20.01|Dnevni pazar (20.1.2026) - Platnom karticom|30.00|"),
          s("20.01|Dnevni pazar (20.1.2026) - Čekovima (K1)Reklamacija|50.00|"),
          s("20.01|Dnevni pazar (20.1.2026) - Čekovima (K1)|100.00|"), racunRed, uplata}},
    };
    // The three session values must be set before knjiga, which builds the book from them. They
    // stay as the last case left them for the check after the loop.
    for (const Slucaj& c : slucajevi) {
        sesija().strVrstaDelatnosti = QLatin1String(c.vrsta);
        sesija().blnPazariPoNacinimaPlacanja = c.poNacinima;
        sesija().blnTKPazariPoStatusima = c.poStatusima;
        EXPECT_EQ(redovi(knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31)),
                         {"Datum", "Opis", "Razduzenje", "Iznos_Uplate"}),
                  c.ocekivano)
            << c.vrsta << c.poNacinima << c.poStatusima;
    }
    // Without a services type every collecting takings row's payment counts.
    izvrsi(s("UPDATE Tipovi_Roba SET Tr_Oznaka = 'XXX' WHERE Tr_Oznaka = 'USL'"));
    // Starting on 22 January without a carry-over leaves just the two payment rows. The 9 now
    // appears as well, since no type is marked as services any more.
    EXPECT_EQ(redovi(knjiga(QDate(2026, 1, 22), QDate(2026, 12, 31)), {"Iznos_Uplate"}),
              (QStringList{"9.00", "15.00"}));
}

// A store without rows gives an empty book without a message; a failing query shows the
// message and leaves the book empty.
TEST_F(TKDb, PraznaIGreska) {
    EXPECT_EQ(knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31)).RecordCount(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
    // Number 21 gets a query on a table that does not exist, so the statement itself fails inside
    // the database.
    izvor(21, [](const Opcije&) -> QString { return s("SELECT * FROM Nepostojeca"); });
    EXPECT_EQ(knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31)).RecordCount(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Gre{ka pri osve`avanju."));
}

// The manual rows: add, view with the store's name, change, delete; a change the database
// refuses (no such store) returns false and keeps the row.
TEST_F(TKDb, RucniRedovi) {
    // One object is used throughout. Tk_Vidi has to be called again after each change, because
    // rsJedno holds the row as it was last read.
    clsTK t;
    // The empty QDateTime is stored as no payment date, which the expected text shows as an empty
    // last field.
    const int id = t.TK_Dodaj(zlg, 0, dan(2026, 4, 1), s("Opis č"), 10, 2, {}, 0);
    ASSERT_GT(id, 0);
    t.Tk_Vidi(id);
    EXPECT_EQ(redovi(t.rsJedno, {"Zlg_Naziv", "Tk_Red_Br", "Tk_Opis", "Tk_Zaduzenje",
                                 "Tk_Razduzenje", "Tk_Datum_Uplate"}),
              QStringList{"Prodavnica 1|0|Opis č|10.00|2.00|"});
    EXPECT_TRUE(t.TK_Izmeni(id, zlg, 3, dan(2026, 4, 2), s("Novi"), 11, 0, dan(2026, 4, 3), 5));
    t.Tk_Vidi(id);
    EXPECT_EQ(redovi(t.rsJedno, {"Tk_Red_Br", "Tk_Opis", "Tk_Datum_Uplate", "Tk_Iznos_Uplate"}),
              QStringList{"3|Novi|03.04|5.00"});
    // No store has the id 99999, so the update is refused. The row is then read again to show that
    // "Novi" was not partly overwritten.
    EXPECT_FALSE(t.TK_Izmeni(id, 99999, 3, dan(2026, 4, 2), s("X"), 0, 0, {}, 0));
    t.Tk_Vidi(id);
    EXPECT_EQ(redovi(t.rsJedno, {"Tk_Opis"}), QStringList{"Novi"});
    EXPECT_TRUE(t.TK_Brisi(id));
    t.Tk_Vidi(id);
    EXPECT_EQ(t.rsJedno.RecordCount(), 0);
}

// A source naming a parameter the book does not supply is refused, never run unbound.
TEST_F(TKDb, NepoznatParametar) {
    // The SQL is valid and its table exists; the sole obstacle is :Opis, which is not among the
    // parameters the book binds. The outcome must match a failing query: an empty book and one
    // message.
    izvor(21, [](const Opcije&) -> QString {
        return QStringLiteral("SELECT * FROM TK WHERE Tk_Opis = :Opis");
    });
    EXPECT_EQ(knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31)).RecordCount(), 0);
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, s("Gre{ka pri osve`avanju."));
}

}  // namespace

// An opening stock charges the store with its lines' selling value, unrounded, on its date.
TEST_F(TKDb, PocetnoStanje) {
    // Dated on the first day of the year, so it also shows that the lower bound of the period is
    // inclusive.
    const int z = upisi(s("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Red_Br, Zps_Datum) VALUES "
                          "(1, :z, 4, :d) RETURNING Zps_Id"),
                        {{s("z"), zlg}, {s("d"), dan(2026, 1, 1)}});
    // The third price, 99.99 in Sps_Pros_Cen, is there to expose a wrong column. The charge uses
    // Sps_Prod_Cen: 3.333 * 149.99 + 2 * 0.5 = 500.91667, shown as 500.92.
    for (const auto& [kol, cena] : {std::pair{3.333, 149.99}, std::pair{2.0, 0.5}})
        izvrsi(s("INSERT INTO Stv_Ps (Zps_Id, Rob_Id, Sps_Kolicina, Sps_Pros_Cen, Sps_Prod_Cen) "
                 "VALUES (:z, :r, :k, 99.99, :c)"),
               {{s("z"), z}, {s("r"), robId}, {s("k"), kol}, {s("c"), cena}});
    upisi(s("INSERT INTO Zag_Ps (Kom_Id, Zlg_Id, Zps_Red_Br, Zps_Datum) VALUES (1, :z, 5, :d) "
            "RETURNING Zps_Id"),
          {{s("z"), drugi}, {s("d"), dan(2026, 1, 1)}});
    RecordSet rs = knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_EQ(redovi(rs, kPolja),
              (QStringList{s("1|01.01|Pocetno stanje br. 4|500.92|0.00||500.92")}));
    rs.MoveFirst();
    EXPECT_NEAR(rs.value(s("Zaduzenje")).toDouble(), 3.333 * 149.99 + 1, 1e-9);
}

// Write-offs, shortages and surpluses of the store: a write-off and a shortage take their selling
// value off, a surplus charges it; a shortage or surplus counts only goods and products (a
// service line stays out, a document of services only gives no row); a write-off from loan (no
// location) and another store's documents stay out.
TEST_F(TKDb, RashodiManjkoviIViskovi) {
    // The type decides what counts below: 1 is a service and 2 a product, while the fixture's own
    // article has type 13.
    const int usluga =
        upisi(s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, "
                "1, 'U1', 'Usluga') RETURNING Rob_Id"));
    const int proizvod =
        upisi(s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
                "(1, 2, 'P1', 'Proizvod') RETURNING Rob_Id"));
    struct Stavka {
        int rob;
        double kol, cena;
    };
    // Writes a document of one of three kinds, relying on their tables sharing the same column
    // endings: "Zma" and "Sma" lead to Zma_Br_Dok and Sma_Prod_Cena. Names are joined into the
    // text because SQL cannot bind identifiers; the values are bound. A lager of 0 is stored as
    // NULL, the write-off without a location.
    const auto dokument = [&](const char* zag, const char* stv, const char* z, const char* sp,
                              int lager, const QDateTime& datum, const char* br,
                              std::vector<Stavka> stavke) {
        const QString zz = QLatin1String(z);
        const int id = upisi(
            s("INSERT INTO ") + QLatin1String(zag) + s(" (Kom_Id, Zlg_Id, ") + zz + s("_Br_Dok, ") +
                zz + s("_Datum) VALUES (1, :l, :b, :d) RETURNING ") + zz + s("_Id"),
            {{s("l"), lager > 0 ? QVariant(lager) : QVariant()}, {s("b"), s(br)}, {s("d"), datum}});
        const QString ss = QLatin1String(sp);
        for (const Stavka& st : stavke)
            izvrsi(s("INSERT INTO ") + QLatin1String(stv) + s(" (") + zz + s("_Id, Rob_Id, ") + ss +
                       s("_Kolicina, ") + ss + s("_Prod_Cena) VALUES (:i, :r, :k, :c)"),
                   {{s("i"), id}, {s("r"), st.rob}, {s("k"), st.kol}, {s("c"), st.cena}});
    };
    // The service line of 0.01 is here to show that a write-off counts it: 333.26667 + 0.01 rounds
    // to 333.28, while without it the row would read 333.27.
    dokument("Zag_Rash", "Stv_Rash", "Zrh", "Srh", zlg, dan(2026, 3, 1), "R-1",
             {{robId, 3.333, 99.99}, {usluga, 1, 0.01}});
    dokument("Zag_Rash", "Stv_Rash", "Zrh", "Srh", 0, dan(2026, 3, 1), "R-REV", {{robId, 1, 50}});
    dokument("Zag_Rash", "Stv_Rash", "Zrh", "Srh", drugi, dan(2026, 3, 1), "R-2", {{robId, 1, 50}});
    // The service line is worth 200 and must be missing from the row: 3.333 * 139.99 + 0.5 * 10.01
    // = 471.59167.
    dokument("Zag_Manjak", "Stv_Manjak", "Zma", "Sma", zlg, dan(2026, 3, 2), "M-1",
             {{robId, 3.333, 139.99}, {proizvod, 0.5, 10.01}, {usluga, 2, 100}});
    dokument("Zag_Manjak", "Stv_Manjak", "Zma", "Sma", zlg, dan(2026, 3, 2), "M-U",
             {{usluga, 2, 100}});
    // 1.25 * 149.99 = 187.4875 is charged, and the service line of 100 is left out.
    dokument("Zag_Visak", "Stv_Visak", "Zvi", "Svi", zlg, dan(2026, 3, 3), "V-1",
             {{robId, 1.25, 149.99}, {usluga, 1, 100}});
    dokument("Zag_Visak", "Stv_Visak", "Zvi", "Svi", drugi, dan(2026, 3, 3), "V-2",
             {{robId, 1, 10}});
    dokument("Zag_Manjak", "Stv_Manjak", "Zma", "Sma", zlg, dan(2025, 12, 31), "M-0",
             {{robId, 1, 10}});

    RecordSet rs = knjiga(QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_EQ(redovi(rs, kPolja), (QStringList{s("1|01.03|Rashod br. R-1|-333.28|0.00||-333.28"),
                                               s("2|02.03|Manjak br. M-1|-471.59|0.00||-804.87"),
                                               s("3|03.03|Vi{ak br. V-1|187.49|0.00||-617.38")}));
    // The values stand in the order of the book's rows, because the loop below steps through the
    // set in parallel with them.
    const std::vector<double> zaduzenja{-(3.333 * 99.99 + 0.01), -(3.333 * 139.99 + 0.5 * 10.01),
                                        1.25 * 149.99};
    rs.MoveFirst();
    for (double z : zaduzenja) {
        EXPECT_NEAR(rs.value(s("Zaduzenje")).toDouble(), z, 1e-9);
        rs.MoveNext();
    }
}

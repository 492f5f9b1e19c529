// The book of outgoing advances over 10,000 advances with 30,000 revenue lines and 50,000
// payment links: opening (the list built and bound) and a reselection at one rate, against the
// raw queries of the same rows; the rows of the print by VAT columns against the same raw
// reads, and the layout of that print apart. The statements of a load are counted (SQLite):
// a fixed few, none per advance.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "sales/avansi/KnjigaAvansa.h"
#include "sales/avansi/StampaKnjigeAvansa.h"
#include "sales/pisma/rptKIR.h"
#include "ui/RecordSetModel.h"
#include "ui/report/StranicaModel.h"

#include <cstdio>

namespace zorel::bench {

namespace {

// Fills a database with advances, their revenue lines and payment links, then times the book's own
// list and print rows against plain queries over the same rows. The data is committed first; three
// rounds then each time the full list, the list at one rate, the rows for the print and, last, the
// raw reads. The medians of those rounds make the printed ratios. The ratios do not decide the
// outcome: that rests on the row count and on no message having been counted.
const int kAvansa = velicina(10000, 50);
constexpr int kPrihoda = 3;  // per advance
constexpr int kUplata = 5;   // per advance

// Buyers in a domestic place, the advances of this year, their revenue lines at 20, 10 and
// an exempt rate, and their payment links, written raw.
void podaci(const QSqlDatabase& db) {
    Transakcija t(db);
    const int drzava =
        Sql::skalar(db, s("INSERT INTO Drzave (Drz_NAZIV, Drz_Maticna) VALUES ('Srbija', -1) "
                          "RETURNING Drz_Id"))
            .toInt();
    // The place carries the country's id, so the joins of the raw query lead from the buyer
    // through the place to Drz_Maticna.
    const int mesto = Sql::skalar(db,
                                  s("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Mesto', "
                                    ":d) RETURNING Mes_Id"),
                                  {{s("d"), drzava}})
                          .toInt();
    {
        VisestrukiUpis p(db, s("Pravna_Lica"), {s("Pl_Sifra"), s("Pl_Naziv"), s("Mes_Id")});
        for (int i = 0; i < 100; ++i) p.dodaj({s("K%1").arg(i), s("Kupac %1").arg(i), mesto});
        p.zavrsi();
    }
    // The advances address buyers as this id plus 0 to 99, so the hundred buyers must have
    // consecutive ids, with no other code starting with K before them.
    const int prviKupac = Sql::skalar(db, s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE "
                                            "Pl_Sifra LIKE 'K%'"))
                              .toInt();
    const int por10 = Sql::skalar(db, s("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) "
                                        "VALUES ('90', 10, 'P10') RETURNING Por_Id"))
                          .toInt();
    const int oslobodjen =
        Sql::skalar(db, s("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis, Por_Pozicija) "
                          "VALUES ('91', 0, 'Oslobodjen', '001') RETURNING Por_Id"))
            .toInt();
    const int godina = Sat::danas().year();
    {
        VisestrukiUpis z(db, s("Zia_Rac"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zia_Red_Br"), s("Zia_Br_Dok"), s("Zia_Datum"),
                          s("Zia_Vrednost"), s("Zia_Porez")});
        // The remainder by 360 keeps the dates inside the current year however many advances there
        // are. The amounts agree with the lines written below: 120 + 110 + 110 = 340 of value and
        // 20 + 10 + 0 = 30 of tax.
        for (int i = 0; i < kAvansa; ++i)
            z.dodaj({1, prviKupac + i % 100, i + 1, s("%1/26").arg(i + 1),
                     QDateTime(QDate(godina, 1, 1).addDays(i % 360), QTime(0, 0)), 340.0, 30.0});
        z.zavrsi();
    }
    // Revenue lines and payments find their advance as prvi + i, which holds only while the
    // advances have consecutive ids and the lowest one belongs to this fill.
    const int prvi = Sql::skalar(db, s("SELECT MIN(Zia_Id) FROM Zia_Rac")).toInt();
    {
        VisestrukiUpis p(db, s("Ir_Avansni_Prihodi"),
                         {s("Zia_Id"), s("Tr_Id"), s("Por_Id"), s("Iap_Iznos"), s("Iap_Porez")});
        for (int i = 0; i < kAvansa; ++i) {
            // The amounts include the tax: 120 is 100 with 20 percent, and the next line's 110 is
            // 100 with 10 percent. Rate id 4 is not inserted here, so it must already exist; the
            // selection at one rate in meriAvanse asks for the same id.
            p.dodaj({prvi + i, 1, 4, 120.0, 20.0});
            p.dodaj({prvi + i, 1, por10, 110.0, 10.0});
            p.dodaj({prvi + i, 1, oslobodjen, 110.0, 0.0});
        }
        p.zavrsi();
    }
    {
        // Five links of 10 make 50 paid on an advance of 340, so the payment sum has several rows
        // to add for each advance.
        VisestrukiUpis u(db, s("Uplate"), {s("Zia_Id"), s("Upl_Potrazuje")});
        for (int i = 0; i < kAvansa; ++i)
            for (int k = 0; k < kUplata; ++k) u.dodaj({prvi + i, 10.0});
        u.zavrsi();
    }
    t.Potvrdi();
    // PostgreSQL plans by table statistics, which a bulk load leaves stale. They are refreshed
    // after the commit and before any timing, so that neither side is measured on plans made for
    // empty tables.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Zia_Rac", "ANALYZE Ir_Avansni_Prihodi", "ANALYZE Uplate",
                              "ANALYZE Pravna_Lica", "ANALYZE Zir_Avansi", "ANALYZE Zim_Avansi"})
            Sql::izvrsi(db, s(a));
}

// The raw side: the advances with what the book shows of them, and all revenue lines.
const char* const kSiroviAvansi =
    "SELECT z.*, pl.Pl_Naziv, fl.FL_PREZIME, fl.FL_IME, me.Pod_Id, p.Por_Stopa, p.Por_Pozicija, "
    "(SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zia_Id = z.Zia_Id) AS Placeno, "
    "(SELECT SUM(a.Zira_Iznos) FROM Zir_Avansi a WHERE a.Zia_Id = z.Zia_Id) AS Zatvoreno, "
    "(SELECT SUM(m.Zima_Iznos) FROM Zim_Avansi m WHERE m.Zia_Id = z.Zia_Id) AS Zatvoreno_M, "
    "(SELECT COUNT(*) FROM Ir_Avansni_Prihodi i WHERE i.Zia_Id = z.Zia_Id) AS Broj_Prihoda, "
    "d.Drz_Maticna FROM Zia_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id LEFT JOIN Mesta me ON me.Mes_Id = "
    "pl.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id = me.Drz_Id LEFT JOIN Porezi p ON p.Por_Id = "
    "z.Por_Id WHERE z.Kom_Id = :k ORDER BY z.Zia_Datum, z.Zia_Red_Br";
// No filter by company here: all revenue lines are read at once, ordered by advance, instead of
// one query per advance.
const char* const kSiroviPrihodi =
    "SELECT i.Iap_Id, i.Zia_Id, i.Por_Id, p.Por_Stopa, p.Por_Pozicija, i.Iap_Iznos, i.Iap_Porez "
    "FROM Ir_Avansni_Prihodi i LEFT JOIN Porezi p ON p.Por_Id = i.Por_Id ORDER BY i.Zia_Id, "
    "i.Iap_Id";

// Returns the seconds for both reads together, since the book needs the advances and their revenue
// lines alike.
double sirovo(const QSqlDatabase& db) {
    QElapsedTimer tm;
    tm.start();
    sirovUpit(db, s(kSiroviAvansi), {{s("k"), 1}});
    sirovUpit(db, s(kSiroviPrihodi), {});
    return sekundi(tm);
}

}  // namespace

// Returns true when the list had one row per advance and no message was counted; a slow ratio does
// not make it false.
bool meriAvanse(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "avansi");
    BrojacPoruka poruke;
    podaci(db);
    // Counting is switched on after the fill, so the inserts stay out of the figures.
    brojiNaredbe(db);
    SelekcijaAvansa sel = SelekcijaAvansa::Pocetna();
    SelekcijaAvansa stopa = sel;
    // Id and percentage must describe the same rate: 4 is the id that podaci gives to the lines
    // taxed 20 on 100.
    stopa.lngPorId = 4;
    stopa.dblStopa = 20;
    std::vector<double> otvaranje, selekcija, kir, raw;
    int redova = 0;
    long naredbi = 0;
    RecordSetModel model;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        // The counter is cleared right before the list is built and read right after it, so it
        // covers that single load. The value printed is the one from the last round.
        gNaredbi = 0;
        model.postavi(knjigaAvansa::Lista(sel));
        naredbi = gNaredbi;
        redova = model.rowCount();
        otvaranje.push_back(sekundi(tm));
        tm.restart();
        model.postavi(knjigaAvansa::Lista(stopa));
        selekcija.push_back(sekundi(tm));
        tm.restart();
        // The list call fills prihodi and ZaKIR takes it over, so the two calls belong together
        // and must use the same selection. Both are inside the timed span.
        knjigaAvansa::Prihodi prihodi;
        const RecordSet lista = knjigaAvansa::Lista(sel, &prihodi);
        const knjigaAvansa::KIR k2 = knjigaAvansa::ZaKIR(lista, false, &prihodi);
        // The print needs exactly one row per advance. A different count stops the benchmark by an
        // exception, as a time for the wrong rows would mean nothing.
        if (k2.redovi.RecordCount() != kAvansa) throw Greska(s("Bench"), s("KIR"));
        kir.push_back(sekundi(tm));
        raw.push_back(sirovo(db));
    }
    // One further pass, outside the medians, covers the list, the print rows and the page layout
    // together. Its time is therefore to be set beside the KIR figure and is not the time of the
    // layout alone.
    QElapsedTimer tm;
    tm.start();
    knjigaAvansa::Prihodi prihodi;
    const RecordSet lista = knjigaAvansa::Lista(sel, &prihodi);
    const knjigaAvansa::KIR k = knjigaAvansa::ZaKIR(lista, false, &prihodi);
    const int strana = rptKIR::napravi().slozi(k.redovi)->brojStrana();
    const double izgled = sekundi(tm);
    const double r = medijana(raw);
    std::printf("%s: knjiga avansa, %d avansa, %d prihoda, %d uplata\n  otvaranje (%d redova",
                m.ime, kAvansa, kAvansa * kPrihoda, kAvansa * kUplata, redova);
    // A zero means that nothing was counted on this engine, so the figure is left out instead of
    // being printed as 0.
    if (naredbi) std::printf(", %ld naredbi", naredbi);
    std::printf(
        "): %.3f s; sirovo %.3f s: odnos %.2f (cilj <= 2)\n"
        "  selekcija po stopi: %.3f s: odnos %.2f (cilj <= 2)\n"
        "  redovi KIR: %.3f s: odnos %.2f (cilj <= 2); sa izgledom (%d strana) %.3f s\n",
        medijana(otvaranje), r, medijana(otvaranje) / r, medijana(selekcija),
        medijana(selekcija) / r, medijana(kir), medijana(kir) / r, strana, izgled);
    zatvoriGlavnu(db);
    return redova == kAvansa && poruke.broj == 0;
}

}  // namespace zorel::bench

// The list of the outgoing invoice book over 50,000 invoices of this year with two revenue lines
// each (100,000 rows) and 20,000 payment links: the class's list through its procedure against
// the raw query of the same rows; the book screen's view built from that list, with and without
// a tax filter, and the statutory book's rows P1 to P17 from the view, each with the list read
// (the revenue lines come from the list, not per invoice); the tax check and the renumbering of
// that view against their raw read and updates.
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Transakcija.h"
#include "sales/knjiga/AlatiKnjigeIR.h"
#include "sales/knjiga/KnjigaIzlaznih.h"
#include "sales/knjiga/RenumeracijaKnjige.h"
#include "sales/knjiga/StampaKnjigeIR.h"
#include "sales/knjiga/clsZirKnjiga.h"

#include <cstdio>

namespace zorel::bench {
namespace {

const int kRacunaKnjige = velicina(50000, 200);

void podaciKnjige(const QSqlDatabase& db) {
    Transakcija t(db);
    {
        VisestrukiUpis p(db, s("Pravna_Lica"), {s("Pl_Sifra"), s("Pl_Naziv"), s("Pl_PIB")});
        for (int i = 0; i < 100; ++i)
            p.dodaj({s("K%1").arg(i), s("Kupac %1").arg(i), s("1%1").arg(i)});
        p.zavrsi();
    }
    const int prviKupac = Sql::skalar(db, s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE "
                                            "Pl_Sifra LIKE 'K%'"))
                              .toInt();
    const int godina = Sat::danas().year();
    {
        VisestrukiUpis z(db, s("Zi_Rac"),
                         {s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"), s("Zir_Datum"),
                          s("Zir_Valuta"), s("Zir_Vrednost"), s("Zir_Porez")});
        for (int i = 0; i < kRacunaKnjige; ++i) {
            const QDateTime d(QDate(godina, 1, 1).addDays(i % 360), QTime(0, 0));
            z.dodaj({1, prviKupac + i % 100, i + 1, s("%1/26").arg(i + 1), d, d, 507.92, 74.65});
        }
        z.zavrsi();
    }
    const int prvi = Sql::skalar(db, s("SELECT MIN(Zir_Id) FROM Zi_Rac")).toInt();
    {
        VisestrukiUpis p(db, s("Ir_Prihodi"),
                         {s("Zir_Id"), s("Tr_Id"), s("Por_Id"), s("Ip_Iznos"), s("Ip_Porez"),
                          s("Ip_Nabavna_Vrednost")});
        for (int i = 0; i < kRacunaKnjige; ++i) {
            p.dodaj({prvi + i, 1, 4, 399.92, 66.65, 333.27});
            p.dodaj({prvi + i, 2, 2, 108.00, 8.00, 0.0});
        }
        p.zavrsi();
    }
    {
        VisestrukiUpis u(db, s("Uplate"), {s("Zir_Id"), s("Upl_Potrazuje")});
        for (int i = 0; i < kRacunaKnjige; i += 5) u.dodaj({prvi + i, 100.01});
        u.zavrsi();
    }
    t.Potvrdi();
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a :
             {"ANALYZE Zi_Rac", "ANALYZE Ir_Prihodi", "ANALYZE Uplate", "ANALYZE Pravna_Lica"})
            Sql::izvrsi(db, s(a));
}

// The raw side: every invoice with its buyer, rate, paid, advances closed and its revenue
// lines with their rates, one row per line.
const char* const kSirovaKnjiga =
    "SELECT r.*, pl.Pl_Naziv, pl.Pl_PIB, p.Por_Stopa, p.Por_Pozicija, "
    "(SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Zir_Id = r.Zir_Id) AS Placeno, "
    "(SELECT SUM(a.Zira_Iznos) FROM Zir_Avansi a WHERE a.Zir_Id = r.Zir_Id) AS Zatvoreno, "
    "(SELECT COUNT(*) FROM Ir_Prihodi c WHERE c.Zir_Id = r.Zir_Id) AS Broj_Prihoda, "
    "i.Por_Id, ip.Por_Stopa, i.Ip_Iznos, i.Ip_Porez FROM Zi_Rac r "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = r.Pl_Id LEFT JOIN Porezi p ON p.Por_Id = r.Por_Id "
    "LEFT JOIN Ir_Prihodi i ON i.Zir_Id = r.Zir_Id LEFT JOIN Porezi ip ON ip.Por_Id = i.Por_Id "
    "WHERE r.Kom_Id = :k ORDER BY r.Zir_Id, i.Ip_Id";

// The raw side of the check: every listed invoice's revenue lines with their rates.
const char* const kSirovaProveraIR =
    "SELECT i.Zir_Id, i.Ip_Iznos, i.Ip_Porez, p.Por_Stopa FROM Ir_Prihodi i JOIN Zi_Rac z ON "
    "z.Zir_Id = i.Zir_Id LEFT JOIN Porezi p ON p.Por_Id = i.Por_Id WHERE z.Kom_Id = :k "
    "ORDER BY i.Zir_Id, i.Ip_Id";

// The book's tools over the view of every invoice: the tax check (the revenue lines read once)
// against their raw read, the renumbering against the raw updates in one transaction.
bool meriAlateKnjigeIR(const QSqlDatabase& db) {
    clsZirKnjiga z;
    z.Izlistaj(QDateTime(), QDateTime());
    const RecordSet v = knjigaIzlaznih::NapuniKnjigu(z.rsLista, SelekcijaKnjigeIR());
    QList<int> ids;
    for (RecordSet r = v.Clone(); !r.Eof(); r.MoveNext()) ids << r.value(s("Zir_ID")).toInt();
    std::vector<double> provera, proveraSirovo, renum, renumSirovo;
    int razlika = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        razlika = alatiKnjigeIR::ProveraUnosa(v).RecordCount();
        provera.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, s(kSirovaProveraIR), {{s("k"), 1}});
        proveraSirovo.push_back(sekundi(tm));
        tm.restart();
        if (!sales::knjiga::Renumerisi(sales::knjiga::KnjigaRenumeracije::Izlazna, ids))
            return false;
        renum.push_back(sekundi(tm));
        tm.restart();
        {
            Transakcija t(db);
            for (int n = 0; n < ids.size(); ++n)
                Sql::izvrsi(db, s("UPDATE Zi_Rac SET Zir_Red_Br = :r WHERE Zir_Id = :z"),
                            {{s("r"), n + 1}, {s("z"), ids[n]}});
            t.Potvrdi();
        }
        renumSirovo.push_back(sekundi(tm));
    }
    std::printf("  provera unosa (%d razlika): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
                razlika, medijana(provera), medijana(proveraSirovo),
                medijana(provera) / medijana(proveraSirovo));
    std::printf("  renumeracija %lld racuna: %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
                static_cast<long long>(ids.size()), medijana(renum), medijana(renumSirovo),
                medijana(renum) / medijana(renumSirovo));
    return ids.size() == kRacunaKnjige;
}

}  // namespace

bool meriKnjiguIR(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "knjiga_ir");
    BrojacPoruka poruke;
    podaciKnjige(db);
    std::vector<double> nasa, sirova;
    int redova = 0;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsZirKnjiga z;
        z.Izlistaj(QDateTime(), QDateTime());
        redova = z.rsLista.RecordCount();
        nasa.push_back(sekundi(tm));
        tm.restart();
        sirovUpit(db, s(kSirovaKnjiga), {{s("k"), 1}});
        sirova.push_back(sekundi(tm));
    }
    std::printf(
        "%s: knjiga izlaznih racuna, %d racuna, %d prihoda\n  lista (%d redova): %.3f s, "
        "sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
        m.ime, kRacunaKnjige, 2 * kRacunaKnjige, redova, medijana(nasa), medijana(sirova),
        medijana(nasa) / medijana(sirova));
    // The screen's view and the statutory book, each with the list read.
    bool ispravno = redova == 2 * kRacunaKnjige;
    const struct {
        const char* ime;
        int porId;
        bool kir;
    } koraci[] = {{"pregled", 0, false}, {"pregled uz stopu 8", 2, false}, {"P1-P17", 0, true}};
    for (const auto& k : koraci) {
        std::vector<double> vreme;
        int prikaz = 0;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer tm;
            tm.start();
            clsZirKnjiga z;
            z.Izlistaj(QDateTime(), QDateTime());
            SelekcijaKnjigeIR sel;
            sel.lngPorId = k.porId;
            const RecordSet v = knjigaIzlaznih::NapuniKnjigu(z.rsLista, sel);
            prikaz = v.RecordCount();
            if (k.kir)
                prikaz = knjigaIzlaznih::ZaKIR(v, false, false,
                                               knjigaIzlaznih::PrihodiIzListe(z.rsLista))
                             .redovi.RecordCount();
            vreme.push_back(sekundi(tm));
        }
        ispravno = ispravno && prikaz == kRacunaKnjige;
        std::printf("  %s (%d redova): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)\n", k.ime,
                    prikaz, medijana(vreme), medijana(sirova), medijana(vreme) / medijana(sirova));
    }
    ispravno = meriAlateKnjigeIR(db) && ispravno;
    zatvoriGlavnu(db);
    return ispravno && poruke.broj == 0;
}

}  // namespace zorel::bench

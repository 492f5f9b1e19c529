// The fixture of the outgoing invoice book: the buyers of the advance book, invoices written as
// stored with their revenue lines, and the tables of pledges and work items, which no folder
// keeps yet, made where a test needs them.
#pragma once
#include "data/Sql.h"
#include "sales/knjiga/F_IR_Knjiga_Sel.h"
#include "sales/knjiga/F_Ir_Knjiga.h"
#include "tests/sales/avansi/KnjigaAvansa.h"
#include "tests/support/SrpskiLokal.h"

#include <tuple>
#include <vector>

namespace zorel::test {

class KnjigaIRDb : public KnjigaAvansaDb {
  protected:
    void SetUp() override {
        KnjigaAvansaDb::SetUp();
        // The home country as the partner lists read it.
        Sql::izvrsi(db(), t("UPDATE Drzave SET Drz_Maticna = 1 WHERE Drz_Maticna = -1"));
    }
    // An invoice as stored: buyer pl or fl, rate porId (0 none), revenue lines
    // {rate, amount, tax, purchase value}.
    struct Racun {
        int redBr = 1;
        const char* brDok = "0001/26";
        QDateTime datum = dan(2026, 3, 1);
        int pl = 0, fl = 0, porId = 0, komId = 1;
        double vrednost = 0, porez = 0, kurs = 0;
        int ino = 0;
        std::vector<std::tuple<int, double, double, double>> prihodi;
    };
    int racun(const Racun& r) {
        const int zirId = id(
            "INSERT INTO Zi_Rac (Kom_Id, Pl_Id, Fl_Id, Por_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
            "Zir_Valuta, Zir_Vrednost, Zir_Porez, Zir_Kurs, Zir_Ino, Zir_Inostrani, "
            "Zir_Br_Dok_Ponovljen) VALUES (:k, :pl, :fl, :por, :rb, :bd, :d, :d, :v, :pz, :ku, "
            ":i, :i, (SELECT COUNT(*) + 1 FROM Zi_Rac)) RETURNING Zir_Id",
            {{t("k"), r.komId},
             {t("pl"), r.pl > 0 ? QVariant(r.pl) : QVariant()},
             {t("fl"), r.fl > 0 ? QVariant(r.fl) : QVariant()},
             {t("por"), r.porId > 0 ? QVariant(r.porId) : QVariant()},
             {t("rb"), r.redBr},
             {t("bd"), t(r.brDok)},
             {t("d"), r.datum},
             {t("v"), r.vrednost},
             {t("pz"), r.porez},
             {t("ku"), r.kurs},
             {t("i"), r.ino}});
        for (const auto& [porId, iznos, porez, nabavna] : r.prihodi)
            prihod(zirId, porId, iznos, porez, nabavna);
        return zirId;
    }
    int prihod(int zirId, int porId, double iznos, double porez, double nabavna = 0, int trId = 1) {
        return id(
            "INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, "
            "Ip_Nabavna_Vrednost) VALUES (:z, :t, :p, :i, :pz, :n) RETURNING Ip_Id",
            {{t("z"), zirId},
             {t("t"), trId},
             {t("p"), porId},
             {t("i"), iznos},
             {t("pz"), porez},
             {t("n"), nabavna}});
    }
    // The pledge tables with a depositor's pledge holding the invoice.
    void uZalogu(int zirId, int deponent) {
        if (!Sql::kolone(db(), t("Zag_Zalog")).contains(t("Zl_Id"), Qt::CaseInsensitive)) {
            Sql::izvrsi(db(), t("CREATE TABLE Zag_Zalog (Zl_Id INTEGER PRIMARY KEY, "
                                "Pl_Id_Deponent INTEGER)"));
            Sql::izvrsi(db(), t("CREATE TABLE Stv_Zalog (Szl_Id INTEGER PRIMARY KEY, Zl_Id "
                                "INTEGER, Zir_Id INTEGER)"));
            Sql::zaboraviKatalog();
        }
        const int zl = id("SELECT COALESCE(MAX(Zl_Id), 0) + 1 FROM Zag_Zalog");
        Sql::izvrsi(db(), t("INSERT INTO Zag_Zalog (Zl_Id, Pl_Id_Deponent) VALUES (:z, :d)"),
                    {{t("z"), zl}, {t("d"), deponent}});
        Sql::izvrsi(db(), t("INSERT INTO Stv_Zalog (Szl_Id, Zl_Id, Zir_Id) VALUES (:z, :z, :r)"),
                    {{t("z"), zl}, {t("r"), zirId}});
    }
    void TearDown() override {
        for (const char* tabela : {"Stv_Zalog", "Zag_Zalog", "Zag_Radovi"})
            if (!Sql::kolone(db(), t(tabela)).isEmpty())
                Sql::izvrsi(db(), t("DROP TABLE ") + t(tabela));
        Sql::zaboraviKatalog();
        KnjigaAvansaDb::TearDown();
    }
    // The book screen opened on this year's invoices (`izmena` edits the selection first).
    void otvoriKnjigu(F_Ir_Knjiga& k, std::function<void(F_IR_Knjiga_Sel&)> izmena = {}) {
        izbori[t("F_IR_Knjiga_Sel")].push_back([izmena](QObject* o) {
            auto* d = qobject_cast<F_IR_Knjiga_Sel*>(o);
            ASSERT_TRUE(d);
            if (izmena) izmena(*d);
            d->blnSelektovati = true;
        });
        k.Show();
        ASSERT_TRUE(k.isVisible());
    }
    static void naRacun(F_Ir_Knjiga& k, int zirId) {
        for (int r = 0; r < k.brojRedova(); ++r) {
            k.PostaviRed(r);
            if (k.vrednost(t("Zir_ID")).toInt() == zirId) return;
        }
        ADD_FAILURE() << "no row of " << zirId;
    }
    SrpskiLokalUTestu lokal_;
};

}  // namespace zorel::test

// The fixture of the returns to suppliers: the goods-receipt fixture's locations, a consignment
// location at purchase prices, a legal and a natural person as suppliers, an incoming invoice,
// and returns and items made through clsPovratnicaDobavljacu.
#pragma once
#include "data/Sesija.h"
#include "purchasing/povratnice/PovratnicaDobavljacu.h"
#include "purchasing/povratnice/clsPovratnicaDobavljacu.h"
#include "tests/sales/prijemnice/Prijemnica.h"

namespace zorel::test {

// Prepares the rows that tests of supplier returns start from and gives them short helpers to
// create returns and items and to read stored columns back. SetUp fills the shared row ids, which
// the helpers then use as defaults, while the writing helpers go through the one cls instance.
// Checks that read the tables directly do not depend on what cls has loaded.
class PovratnicaDb : public PrijemnicaDb {
  protected:
    void SetUp() override {
        PrijemnicaDb::SetUp();
        // The rows inserted below carry Kom_Id 1, so the session has to stand on the same firm.
        sesija().lngKomId = 1;
        komision =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Komision, "
               "Zlg_Aktivan) VALUES (1, 3, 'Komision', 0, -1, -1) RETURNING Zlg_Id");
        dobavljac = id("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Dobavljac') RETURNING Pl_Id");
        fizicko =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') RETURNING "
               "Fl_Id");
        // Needs dobavljac already inserted, because the invoice is bound to that supplier's id.
        racun = id(QStringLiteral("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Br_Dok) VALUES (1, :p, "
                                  "'UR-7') RETURNING Zur_Id"),
                   {{QStringLiteral("p"), dobavljac}});
    }
    void TearDown() override {
        // The firm is put back to 0 first, since the session outlives the single test.
        sesija().lngKomId = 0;
        PrijemnicaDb::TearDown();
    }

    static QDateTime danPov(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

    // A negative plId picks dobavljac, while 0 means no legal person, so a natural-person supplier
    // is passed as (zlg, 0, 0, fizicko). The first return dated 2026 gets 001/26.
    int povratnica(int zlgId, int zurId = 0, int plId = -1, int flId = 0,
                   const QDateTime& datum = danPov(2026, 6, 15)) {
        // The numbers of the return's own year: each return its own whatever the clock's year.
        const int godina = datum.date().year();
        const int z = cls.Dodaj(plId < 0 ? dobavljac : plId, flId, zlgId, 0, zurId,
                                clsPovratnicaDobavljacu::SledeciRedniBroj(godina),
                                clsPovratnicaDobavljacu::SledeciBrojDokumenta(godina), datum,
                                QStringLiteral("napomena"), false);
        // A failure here does not stop the test, so the caller still receives the id.
        EXPECT_GT(z, 0);
        return z;
    }
    int stavkaPov(int zupId, int robId, double kolicina, double cena, double prodCena) {
        const int s =
            cls.DodajStavku(zupId, robId, 0, clsPovratnicaDobavljacu::SledeciRedniBrojStavke(zupId),
                            kolicina, cena, prodCena);
        EXPECT_GT(s, 0);
        return s;
    }
    double kolonaPov(const char* tabela, const char* kolona, const char* kljuc, int i) {
        // Identifiers cannot be bound, so they are concatenated; this also lets kolona be an
        // expression such as COALESCE(Pl_Id, 0).
        return broj(QStringLiteral("SELECT ") + QLatin1String(kolona) + QStringLiteral(" FROM ") +
                        QLatin1String(tabela) + QStringLiteral(" WHERE ") + QLatin1String(kljuc) +
                        QStringLiteral(" = :i"),
                    {{QStringLiteral("i"), i}});
    }
    double stavkaPolje(int supId, const char* kolona) {
        return kolonaPov("Su_Pov", kolona, "Sup_Id", supId);
    }
    bool proknjizena(int zupId) {
        return kolonaPov("Zu_Pov", "Zup_Proknjizeno_Rob", "Zup_Id", zupId) != 0;
    }
    // Covers receipts and letters besides returns, so comparing it before and after a failed
    // operation also reveals half-made target documents.
    QString svePov() {
        return otisak({QStringLiteral("Zu_Pov"), QStringLiteral("Su_Pov"), QStringLiteral("Zu_Pri"),
                       QStringLiteral("Su_Pri"), QStringLiteral("Pisma"),
                       QStringLiteral("Pisma_Ur")});
    }

    clsPovratnicaDobavljacu cls;
    int komision = 0, dobavljac = 0, fizicko = 0, racun = 0;
};

}  // namespace zorel::test

// The fixture of the book tests: a retail store of firm 1, an article, and document tables of
// the later folders as small stand-ins whose trade-book sources the tests register.
#pragma once
#include "data/Dijalekt.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "ledger/knjige/IzvoriTK.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

namespace zorel::test {

class KnjigeTest : public BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        zlg = lager("Prodavnica 1", true);
        robId = Sql::skalar(db(), QStringLiteral("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, "
                                                 "Rob_Sifra, Rob_NAZIV) VALUES (1, 1, 13, 'A1', "
                                                 "'Artikal') RETURNING Rob_Id"))
                    .toInt();
    }
    void TearDown() override {
        // The owning folder's source of a number comes back after its stand-in.
        for (const auto& [b, pre] : fiksni_) {
            IzvoriTK::odjavi(b);
            if (pre) IzvoriTK::registruj(b, pre);
        }
        for (int b : fiksniKPO_) IzvoriTK::odjaviKPO(b);
        BazaTest::TearDown();
    }

    int lager(const char* naziv, bool maloprodaja, bool komision = false) {
        return Sql::skalar(
                   db(),
                   QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Naziv, Zlg_Maloprodaja, "
                                  "Zlg_Komision, Zlg_Aktivan) VALUES (1, :n, :m, :k, -1) "
                                  "RETURNING Zlg_Id"),
                   {{QStringLiteral("n"), QString::fromUtf8(naziv)},
                    {QStringLiteral("m"), maloprodaja ? -1 : 0},
                    {QStringLiteral("k"), komision ? -1 : 0}})
            .toInt();
    }
    void ddl(const char* sql) { Shema::izvrsiDdl(db(), QString::fromUtf8(sql)); }
    int upisi(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    void izvrsi(const QString& sql, const Sql::Vezivanja& v = {}) { Sql::izvrsi(db(), sql, v); }
    // A fixture source, unregistered after the test.
    // A stand-in over the owning folder's source of that number, when it has one.
    void izvor(int broj, IzvoriTK::Upit upit) {
        IzvoriTK::Upit pre = IzvoriTK::nadji(broj);
        const bool zamenjen = std::any_of(fiksni_.begin(), fiksni_.end(),
                                          [&](const auto& f) { return f.first == broj; });
        const Zamene zamene;
        IzvoriTK::registruj(broj, std::move(upit));
        if (!zamenjen) fiksni_.emplace_back(broj, std::move(pre));
    }
    void izvorKPO(int broj, IzvoriTK::Upit upit) {
        IzvoriTK::registrujKPO(broj, std::move(upit));
        fiksniKPO_.push_back(broj);
    }
    static QDateTime dan(int g, int m, int d) { return QDate(g, m, d).startOfDay(); }

    // Every row of a set as "field=value" texts of the named fields, amounts with two decimals.
    static QStringList redovi(RecordSet rs, const QStringList& polja) {
        QStringList r;
        if (!rs.IsOpen()) return r;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            QStringList v;
            for (const QString& p : polja) {
                const QVariant x = rs.value(p);
                if (x.isNull())
                    v << QString();
                else if (x.typeId() == QMetaType::Double)
                    v << QString::number(x.toDouble(), 'f', 2);
                else if (x.typeId() == QMetaType::QDateTime)
                    v << x.toDateTime().toString(QStringLiteral("dd.MM"));
                else
                    v << x.toString();
            }
            r << v.join(u'|');
        }
        return r;
    }

    int zlg = 0;
    int robId = 0;
    TestRukovalac poruke;

  private:
    std::vector<std::pair<int, IzvoriTK::Upit>> fiksni_;
    std::vector<int> fiksniKPO_;
};

}  // namespace zorel::test

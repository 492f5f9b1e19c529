// Every registered code-list declaration, walked whole: its register opens and fills, its
// dialog and chooser open and close without a message, and each column it declares is in the
// applied schema with the declared type (a text at least as wide, a plain number of either
// numeric type). A new declaration is covered by being registered.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/Registar.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTableView>

namespace zorel {
namespace {

using namespace sifarnici;

// The program's declarations; the tests' own lists (tables Test_*) are left out.
std::vector<const Sifarnik*> programski() {
    std::vector<const Sifarnik*> r;
    for (const Sifarnik* s : registrovani())
        if (!s->tabela.startsWith(QLatin1String("Test_"))) r.push_back(s);
    return r;
}

class SifarniciObilazakDb : public test::BazaTest {
  protected:
    // The column's type as the engine reports it, in the schema files' spelling ("VARCHAR(50)",
    // "INTEGER", "DOUBLE PRECISION", "DATETIME"); empty when there is no such column.
    QString tipUBazi(const QString& tabela, const QString& kolona) const {
        if (jePostgres()) {
            RecordSet rs =
                Sql::upit(db(),
                          QStringLiteral("SELECT data_type, character_maximum_length FROM "
                                         "information_schema.columns WHERE table_schema = "
                                         "current_schema() AND lower(table_name) = lower(:t) AND "
                                         "lower(column_name) = lower(:k)"),
                          {{QStringLiteral("t"), tabela}, {QStringLiteral("k"), kolona}});
            if (rs.Eof()) return {};
            const QString t = rs.value(0).toString();
            if (t == QLatin1String("character varying"))
                return QStringLiteral("VARCHAR(%1)").arg(rs.value(1).toInt());
            if (t.startsWith(QLatin1String("timestamp"))) return QStringLiteral("DATETIME");
            return t.toUpper();
        }
        RecordSet rs = Sql::upit(db(),
                                 QStringLiteral("SELECT type FROM pragma_table_info(:t) WHERE "
                                                "lower(name) = lower(:k)"),
                                 {{QStringLiteral("t"), tabela}, {QStringLiteral("k"), kolona}});
        return rs.Eof() ? QString()
                        : rs.value(0)
                              .toString()
                              .toUpper()
                              .remove(QLatin1Char(' '))
                              .replace(QLatin1String("DOUBLEPRECISION"),
                                       QLatin1String("DOUBLE PRECISION"));
    }
};

TEST_F(SifarniciObilazakDb, SvakaKolonaJeUSemiSaSvojimTipom) {
    ASSERT_GT(programski().size(), 8u);
    for (const Sifarnik* s : programski()) {
        SCOPED_TRACE(s->tabela.toStdString());
        EXPECT_FALSE(tipUBazi(s->tabela, s->kljuc).isEmpty()) << s->kljuc.toStdString();
        for (const sifarnici::Polje& p : s->polja) {
            SCOPED_TRACE(p.kolona.toStdString());
            const QString uBazi = tipUBazi(s->tabela, p.kolona);
            const QString tip = Sifarnik::tipKolone(p);
            if (tip.startsWith(QLatin1String("VARCHAR"))) {
                // A text cut to the declared width fits the column.
                ASSERT_TRUE(uBazi.startsWith(QLatin1String("VARCHAR("))) << uBazi.toStdString();
                EXPECT_GE(uBazi.mid(8).chopped(1).toInt(), p.duzina);
            } else if (p.tip == sifarnici::Tip::Izvedeni && p.vrsta == sifarnici::Vrsta::Broj) {
                EXPECT_TRUE(uBazi == QLatin1String("INTEGER") ||
                            uBazi == QLatin1String("DOUBLE PRECISION"))
                    << uBazi.toStdString();
            } else {
                EXPECT_EQ(uBazi, tip == QLatin1String("LOGICKI") ? QStringLiteral("INTEGER") : tip);
            }
            // The referenced key exists (the name column may be an alias of the list).
            if (p.vrsta == sifarnici::Vrsta::Veza) {
                const QString kljuc = p.veza.kljuc.isEmpty() ? p.kolona : p.veza.kljuc;
                EXPECT_FALSE(tipUBazi(p.veza.tabela, kljuc).isEmpty())
                    << p.veza.tabela.toStdString() << "." << kljuc.toStdString();
            }
        }
        for (const sifarnici::Okvir& o : s->okviri)
            EXPECT_EQ(tipUBazi(s->tabela, o.kolona), QStringLiteral("INTEGER"))
                << o.kolona.toStdString();
        for (const QString& k : s->ostaleKolone)
            EXPECT_FALSE(tipUBazi(s->tabela, k).isEmpty()) << k.toStdString();
        for (const sifarnici::Upotreba& u : s->uUpotrebi)
            EXPECT_FALSE(tipUBazi(u.tabela, u.kolona).isEmpty()) << u.tabela.toStdString();
    }
}

TEST_F(SifarniciObilazakDb, RegistarDijalogIIzborSeOtvarajuIZatvaraju) {
    test::TestRukovalac poruke;
    test::ModalniOdgovori modalni;  // every modal form closed at once
    for (const Sifarnik* s : programski()) {
        SCOPED_TRACE(s->tabela.toStdString());
        if (!s->registar.ime.isEmpty()) {
            QPointer<QObject> o = modMetod::NapraviFormu(s->registar.ime);
            auto* lista = qobject_cast<Registar*>(o.data());
            ASSERT_NE(lista, nullptr) << s->registar.ime.toStdString();
            QMetaObject::invokeMethod(lista, "Show");
            auto* grid = lista->findChild<QTableView*>();
            ASSERT_NE(grid, nullptr);
            ASSERT_NE(grid->model(), nullptr);
            // The first row, where there is one, fills the dialog in view mode.
            if (grid->model()->rowCount() > 0) lista->Komanda(QStringLiteral("Vidi"));
            if (o) lista->close();
            delete o.data();
        }
        if (!s->detalj.ime.isEmpty()) {
            EXPECT_EQ(F_Sifarnik_Det::Prikazi(*s, 2, 0), 0);
            EXPECT_EQ(modalni.prikazane.back(), s->detalj.ime);
        }
        if (!s->izbor.ime.isEmpty()) {
            std::unique_ptr<QObject> izbor = napraviIzbor(s->izbor.ime);
            ASSERT_NE(izbor, nullptr) << s->izbor.ime.toStdString();
            Modalno::PrikaziModalno(izbor.get());
            EXPECT_EQ(modalni.prikazane.back(), s->izbor.ime);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& p : poruke.poruke)
            ADD_FAILURE() << p.naslov.toStdString() << ": " << p.tekst.toStdString();
        poruke.poruke.clear();
    }
}

}  // namespace
}  // namespace zorel

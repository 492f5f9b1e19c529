// The repeats notice as the program registers it at start-up: every table whose numbering an
// upgrade may leave with kept repeats (a "_Ponovljen" mark column) is read by a registered kind,
// and every kind's read runs on a fresh database, finding nothing. The notice swallows a read
// that fails, so a misnamed registration would otherwise go unseen.
#include "core/PonovljeniBrojevi.h"
#include "data/Sql.h"
#include "tests/program/Dokumenti.h"

#include <QSet>

using namespace zorel;

namespace {

class PonovljeniBrojeviProgramaDb : public test::ProgramDokumentiDb {};

TEST_F(PonovljeniBrojeviProgramaDb, SvakaOznakaImaCitanje) {
    QSet<QString> citane;
    for (const QString& t : PonovljeniBrojevi::tabele()) citane << t.toLower();
    int saOznakom = 0;
    for (const QString& tabela : db().tables()) {
        if (tabela.startsWith(QLatin1String("test_"), Qt::CaseInsensitive)) continue;
        bool oznaka = false;
        for (const QString& k : Sql::kolone(db(), tabela))
            oznaka = oznaka || k.endsWith(QLatin1String("_Ponovljen"), Qt::CaseInsensitive);
        if (!oznaka) continue;
        ++saOznakom;
        EXPECT_TRUE(citane.contains(tabela.toLower())) << tabela.toStdString();
    }
    EXPECT_GT(saOznakom, 30);
}

TEST_F(PonovljeniBrojeviProgramaDb, CitanjaRadeNaNovojBazi) {
    const QStringList vrste = PonovljeniBrojevi::vrste();
    EXPECT_GT(vrste.size(), 30);
    for (const QString& v : vrste) {
        QStringList brojevi;
        EXPECT_NO_THROW(brojevi = PonovljeniBrojevi::procitaj(v)) << v.toStdString();
        EXPECT_TRUE(brojevi.isEmpty()) << v.toStdString();
    }
}

}  // namespace

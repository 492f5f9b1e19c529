/*
 * Builds menu trees from small in-memory process lists and compares the nodes with expected keys,
 * parents, numbers and images. A test describes its rows as Red values, lista turns them into a
 * RecordSet, StabloMenija::Procitaj reads that into an Izvor, and StabloMenija::Napravi walks it
 * from a chosen root. opisStabloMenija flattens the result into strings, so one comparison covers
 * order, nesting and numbering. The last two tests check the Izvor and the administration flags
 * without building a tree.
 */
#include "core/glavni/StabloMenija.h"
#include "core/procesi/clsProcesi.h"

#include <gtest/gtest.h>

using namespace zorel;
using StabloMenija::Cvor;

namespace {

// One row of the process list. The trailing defaults describe a visible leaf with ordinal 1, no
// images and the method "Show", so a test spells out just what it varies.
struct Red {
    int id, roditelj;
    const char* naziv;
    int rbr = 1;
    bool vidljiv = true;
    int deca = 0;
    QVariant ikona = {};
    QVariant ikonaSel = {};
    const char* metod = "Show";
};

// The values in dodajRed go by position and must follow the column order of
// clsProcesi::PraznaLista. Visibility is stored as -1 or 0, and naziv is read as UTF-8 because the
// captions hold letters such as "ć".
RecordSet lista(const std::vector<Red>& redovi) {
    RecordSet rs = clsProcesi::PraznaLista();
    for (const Red& r : redovi)
        rs.dodajRed({r.id, r.roditelj, QString::fromUtf8(r.naziv), QString::fromLatin1(r.metod),
                     r.rbr, 0, QString(), r.vidljiv ? -1 : 0, 0, QStringLiteral("F_X"), 0,
                     QVariant(), r.deca, r.ikona, r.ikonaSel});
    rs.zavrsiUcitavanje();
    return rs;
}

// Root 0 gives the whole menu; another id gives the branch below that row, without the row itself.
std::vector<Cvor> stablo(const std::vector<Red>& redovi, int koren = 0) {
    return StabloMenija::Napravi(StabloMenija::Procitaj(lista(redovi)), koren);
}

// "key<parent:text" per node, in the order they are added.
std::vector<std::string> opisStabloMenija(const std::vector<Cvor>& cvorovi) {
    std::vector<std::string> o;
    for (const Cvor& c : cvorovi)
        o.push_back(QString(c.kljuc + u'<' + c.roditelj + u':' + c.tekst).toStdString());
    return o;
}

using Opis = std::vector<std::string>;

// An invisible row takes its whole subtree with it and no number; siblings and their
// subtrees follow in Proc_Meni_Rbr order whatever the list order; rows with ordinal 0 are not
// menu rows.
TEST(StabloMenija, RedosledINevidljiveGrane) {
    const std::vector<Red> redovi = {
        {30, 0, "Treći", 3, true, 1},
        {10, 0, "Prvi", 1, true, 2},
        {20, 0, "Sakriven", 2, false, 1},
        {21, 20, "Dete sakrivenog", 1, true, 1},
        {22, 21, "Unuk sakrivenog", 1},
        {12, 10, "B", 2},
        {11, 10, "A", 1, true, 1},
        {111, 11, "A1", 1},
        {31, 30, "Token", 0},
        {32, 30, "C", 5},
        {40, 0, "Token vrha", 0},
    };
    // Numbers count the rows shown and are not the stored ordinals: "Treći" has ordinal 3 but
    // becomes 2 because row 20 is hidden, and "C" has ordinal 5 but becomes 1 because row 31 has
    // ordinal 0.
    EXPECT_EQ(opisStabloMenija(stablo(redovi)),
              (Opis{"K10<:  1. Prvi", "K11<K10:  1. A", "K111<K11:  1. A1", "K12<K10:  2. B",
                    "K30<:  2. Treći", "K32<K30:  1. C"}));
    // A module: its children are the first level.
    EXPECT_EQ(opisStabloMenija(stablo(redovi, 10)),
              (Opis{"K11<:  1. A", "K111<K11:  1. A1", "K12<:  2. B"}));
    // The two nodes are rows 21 and 22, which the full tree above leaves out because row 20 is
    // hidden.
    EXPECT_TRUE(stablo(redovi, 20).size() == 2u);  // the root itself is not asked about
    EXPECT_TRUE(stablo(redovi, 999).empty());
    const auto c = stablo(redovi);
    EXPECT_EQ(c[0].tag, QStringLiteral("Show"));
    EXPECT_EQ(c[0].procId, 10);
}

TEST(StabloMenija, DvanaestoroDece) {
    std::vector<Red> redovi = {{1, 0, "Vrh"}};
    // Sized up front because the rows keep c_str() pointers into these strings; growing the vector
    // would move short strings and leave those pointers dangling.
    std::vector<std::string> imena(12);
    for (int i = 1; i <= 12; ++i) {
        imena[size_t(i - 1)] = "P" + std::to_string(i);
        // The ordinals run against the ids: i = 1 gets 12 and i = 12 gets 1, so the first node
        // must be P12.
        redovi.push_back({100 + i, 1, imena[size_t(i - 1)].c_str(), 13 - i});
    }
    const auto c = stablo(redovi, 1);
    ASSERT_EQ(c.size(), 12u);
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const QString tekst = c[size_t(n - 1)].tekst;
        // One-digit numbers get two leading blanks and two-digit numbers none, for example "  9.
        // P4" and then "10. P3".
        EXPECT_EQ(tekst, (n < 10 ? QStringLiteral("  ") : QString()) + QString::number(n) +
                             QStringLiteral(". P") + QString::number(13 - n));
    }
    EXPECT_TRUE(c[8].tekst.startsWith(QStringLiteral("  9. ")));
    EXPECT_TRUE(c[9].tekst.startsWith(QStringLiteral("10. ")));
    EXPECT_TRUE(c[11].tekst.startsWith(QStringLiteral("12. ")));
}

// Folder or leaf by Broj_Vidljive_Dece; the first level may name its own images (0 or Null:
// the defaults), deeper levels never.
TEST(StabloMenija, Slike) {
    const std::vector<Red> redovi = {
        {1, 0, "Ikona 7", 1, true, 2, 7, 0},
        {2, 0, "List vrha", 2, true, 0},
        {3, 0, "Samo izabrana", 3, true, 1, QVariant(), 9},
        {4, 0, "Obe", 4, true, 0, 8, 10},
        {11, 1, "Fascikla", 1, true, 1, 7, 7},
        {12, 1, "List", 2, true, 0},
        {111, 11, "Unuk", 1},
        {31, 3, "X", 1},
    };
    // Expected normal and selected image per node. The defaults are 3 and 4 for a row with visible
    // children and 5 and 6 for a leaf. K1 names 7 and 0, so it gets 7 and the default 4; K3 names
    // Null and 9, so it gets 3 and 9; K11 names 7 twice but lies on the second level, so it gets 3
    // and 4.
    struct Slucaj {
        const char* kljuc;
        int slika, izabrana;
    } slucajevi[] = {
        {"K1", 7, 4},  {"K2", 5, 6},  {"K3", 3, 9},   {"K4", 8, 10},
        {"K11", 3, 4}, {"K12", 5, 6}, {"K111", 5, 6},
    };
    const auto c = stablo(redovi);
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.kljuc);
        const auto it = std::find_if(
            c.begin(), c.end(), [&](const Cvor& x) { return x.kljuc == QLatin1String(s.kljuc); });
        ASSERT_NE(it, c.end());
        EXPECT_EQ(it->slika, s.slika);
        EXPECT_EQ(it->slikaIzabrana, s.izabrana);
    }
    // Narrowed to a module, its children are the first level and take their own images.
    const auto m = stablo(redovi, 1);
    ASSERT_EQ(m.front().kljuc, QStringLiteral("K11"));
    EXPECT_EQ(m.front().slika, 7);
    EXPECT_EQ(m.front().slikaIzabrana, 7);
}

// A loop in the parent links ends the walk instead of recursing for ever.
TEST(StabloMenija, PetljaURoditeljima) {
    // Id 1 occurs twice, under the root and under row 2. The walk goes 1, 2 and then meets 1
    // again, which must add no further node.
    const auto c = stablo({{1, 0, "A"}, {2, 1, "B"}, {1, 2, "A opet"}});
    EXPECT_EQ(opisStabloMenija(c), (Opis{"K1<:  1. A", "K2<K1:  1. B"}));
}

TEST(StabloMenija, Administracija) {
    // A flag needs the exact name, including its capital letter, on a row with ordinal 0. The
    // third case has parent 5 and is invisible yet still counts, so neither parent nor visibility
    // matters.
    const struct {
        std::vector<Red> redovi;
        bool administracija, podesavanje;
    } slucajevi[] = {
        {{{1, 0, "Administracija", 0}, {2, 0, "Podesavanje", 0}}, true, true},
        {{{1, 0, "Administracija", 1}, {2, 0, "Podesavanje", 0}}, false, true},
        {{{1, 5, "Administracija", 0, false}}, true, false},
        {{{1, 0, "administracija", 0}}, false, false},
        {{}, false, false},
    };
    for (const auto& s : slucajevi) {
        const auto a = StabloMenija::ProveriAdministraciju(StabloMenija::Procitaj(lista(s.redovi)));
        EXPECT_EQ(a.administracija, s.administracija);
        EXPECT_EQ(a.podesavanje, s.podesavanje);
    }
}

TEST(StabloMenija, IzvorNalaziRedIOstavljaSkup) {
    // The second row has an empty method name, which must arrive as empty and not as the default
    // "Show".
    RecordSet rs = lista({{5, 0, "A"}, {6, 5, "B", 1, true, 0, {}, {}, ""}});
    rs.setFilter(QStringLiteral("Proc_Id = 6"));
    const StabloMenija::Izvor izvor = StabloMenija::Procitaj(rs);
    // The filter leaves one row in view. Procitaj must still return both rows, and the caller's
    // filter must be in force afterwards.
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Filter(), QStringLiteral("Proc_Id = 6"));
    ASSERT_EQ(izvor.redovi.size(), 2u);
    ASSERT_NE(izvor.nadji(6), nullptr);
    EXPECT_TRUE(izvor.nadji(6)->metod.isEmpty());
    EXPECT_EQ(izvor.nadji(6)->klsIme, QStringLiteral("F_X"));
    EXPECT_EQ(izvor.nadji(6)->klsIdBaza, 0);
    // An id that is not in the list gives a null pointer, so callers have to check before they use
    // the result.
    EXPECT_EQ(izvor.nadji(7), nullptr);
}

}  // namespace

#include "ui/forma/modRs.h"

#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QWidget>
#include <algorithm>

using namespace zorel;
using namespace zorel::modRs;

namespace {

RecordSet listaRs() {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 50},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Datum"), AdoTip::adDBTimeStamp, 8},
                                       {QStringLiteral("Placeno"), AdoTip::adBoolean, 1},
                                       {QStringLiteral("Znl_Prod_Cena"), AdoTip::adDouble, 8}});
    rs.dodajRed({1, QStringLiteral("  O'Brajan  "), 12345.5,
                 QDateTime(QDate(2011, 3, 1), QTime(10, 0)), -1, 2.5});
    rs.dodajRed({2, QStringLiteral("Čačak"), -123.0,
                 QDateTime(QDate(1899, 12, 30), QTime(14, 5, 9)), 0, 0.123456});
    rs.dodajRed({12, QVariant(), 0.0, QVariant(), QVariant(), QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

KoloneGrida kolone() {
    return {{QStringLiteral("Naziv"), QStringLiteral("Naziv"), 3000},
            {QStringLiteral("Id"), QStringLiteral("[ifra"), 800},
            {QStringLiteral("Iznos"), QStringLiteral("Iznos"), 1500, true, Poravnanje::Desno,
             QStringLiteral("#,##0.00")},
            {QStringLiteral("Skriveno"), QStringLiteral("x"), 900},  // no such field
            {QStringLiteral("Datum"), QStringLiteral("Datum"), 1200},
            {QStringLiteral("Placeno"), QStringLiteral("P"), 300, false},
            {QString(), QStringLiteral("Nevezana"), 500},
            {QStringLiteral("Placeno"), QStringLiteral("P"), 300},
            {QStringLiteral("Znl_Prod_Cena"), QStringLiteral("Cena"), 900}};
}

QStringList redoviRs(RecordSet rs) {
    QStringList r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QStringList red;
        for (int i = 0; i < rs.FieldCount(); ++i)
            red << (rs.value(i).isNull() ? QStringLiteral("<N>") : rs.value(i).toString());
        r << red.join(u'|');
    }
    return r;
}

TEST(modRs, RsIzGridaVrednostiIFormati) {
    const RecordSet p = NapraviRsIzGrida(listaRs(), kolone(), false, 2);
    QStringList imena;
    for (int i = 0; i < p.FieldCount(); ++i) {
        imena << p.definicija(i).ime;
        EXPECT_EQ(p.definicija(i).tip, AdoTip::adVarWChar);
        EXPECT_EQ(p.definicija(i).velicina, 350);
    }
    EXPECT_EQ(imena, QStringList({"Naziv", "Id", "Iznos", "Datum", "Placeno", "Znl_Prod_Cena"}));
    EXPECT_EQ(redoviRs(p), QStringList({"O'Brajan|1|12.345,50|01.03.11|*|2,50",
                                        "Čačak|2|-123,00|14.05.09| |0,1235", "<N>|12||<N>| |<N>"}));
}

// A quantity's field (named so, or declared by the print) prints as typed, up to four decimals,
// whatever the caller's places; other numbers keep them, and none cuts the whole part.
TEST(modRs, StampaKolicineKaoOtkucane) {
    struct Slucaj {
        const char* polje;
        int decimala;
        double v;
        const char* tekst;
        const char* kolicine = "";
    };
    const Slucaj slucajevi[] = {
        {"Sipor_Kolicina", 2, 3.333, "3,333"},
        {"SIP_KOLICINA", 2, 2.5, "2,50"},
        {"Snl_Kolicina", 2, 1.23456, "1,2346"},
        {"Kolicina", 3, 1234.5678, "1.234,5678"},
        {"Kolicina", 6, 1.234567, "1,234567"},
        {"Kolicina", 0, 3.333, "3"},
        {"Iznos", 2, 3.333, "3,33"},
        {"Sipor_Rabat", 2, 7.5, "7,50"},
        {"Spop_Stanje_Popis", 2, 3.333, "3,333", "Spop_Stanje_Lager,spop_stanje_popis"},
        {"Stanje", 2, 3.333, "3,333", "Izdato, Stanje"},
        {"Stanje_Visak", 2, 3.333, "3,33", "Stanje"},  // a whole name, not a part of one
        {"Spop_Stanje_Lager", 2, 3.333, "3,33"},
    };
    for (const Slucaj& c : slucajevi) {
        const QString polje = QString::fromLatin1(c.polje);
        RecordSet rs = RecordSet::napravi({{polje, AdoTip::adDouble, 8}});
        rs.dodajRed({c.v});
        rs.zavrsiUcitavanje();
        const StampaGrida stampa(rs, {{polje, polje, 1000}}, false, c.decimala,
                                 QString::fromLatin1(c.kolicine));
        EXPECT_EQ(stampa.tekst(0, c.v).toString(), QString::fromLatin1(c.tekst))
            << c.polje << " " << c.decimala;
    }
}

TEST(modRs, FormatBroja) {
    struct Slucaj {
        double v;
        int decimala;
        bool nule;
        const char* tekst;
    };
    const Slucaj slucajevi[] = {
        {12345.5, 2, false, "12.345,50"},
        {-123, 2, false, "-123,00"},
        {2.7, 0, false, "2"},
        {0, 2, false, ""},
        {0, 2, true, "0,00"},
        {0.0000004, 2, false, ""},
        {1234567.125, 2, false, "1.234.567,12"},
        {2.5, 4, false, "2,50"},
        {1.23456, 4, false, "1,2346"},
        {9.999, 2, false, "10,00"},
        {-0.4, 0, false, "-0"},
        {2.25, 1, false, "2,20"},
        {1234567.8, 0, false, "1.234.567"},
        {-1234.005, 2, false, "-1.234,00"},
        {999.9996, 3, false, "1.000,00"},
        {0.105, 3, false, "0,105"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(FormatirajBroj(s.v, s.decimala, s.nule), QString::fromUtf8(s.tekst))
            << s.v << " " << s.decimala;
}

// A grid column's number format rounds on the decimal value, half to even, as the prints do.
TEST(modRs, FormatKoloneZaokruzujeDecimalno) {
    test::SrpskiLokalUTestu lokal;
    struct Slucaj {
        double v;
        const char* format;
        const char* tekst;
    };
    const Slucaj slucajevi[] = {
        {2.5 * 99.99, "##,##0.00", "249,98"},    // 249.975
        {3.333 * 99.99, "##,##0.00", "333,27"},  // 333.26667
        {1234.565, "##,##0.00", "1.234,56"},
        {2.345, "0.00", "2,34"},
        {-0.125, "0.00", "-0,12"},
        {2.5, "0", "2"},
        {1234.5, "0.00", "1234,50"},
        // Optional decimals only when the number has them.
        {7.5, "#0.00####", "7,50"},
        {7.125, "#0.00####", "7,125"},
        {2, "##,##0.###", "2"},
        {1234.5, "##,##0.###", "1.234,5"},
        {3.333, "##,##0.00##", "3,333"},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(Formatiraj(c.v, QLatin1String(c.format)), QString::fromUtf8(c.tekst)) << c.v;
}

TEST(modRs, Sume) {
    struct Slucaj {
        const char* lista;
        QStringList redovi;
    };
    const Slucaj slucajevi[] = {
        {"Iznos", {"Iznos|12222.5"}},
        {"Id, Iznos", {"Id|15", "Iznos|12222.5"}},  // grid order, not list order
        {"Iznos,Nema", {"Iznos|12222.5"}},          // not a grid field: no row
        {"Izn", {}},                                // items, not parts of names
        {"", {}},
    };
    for (const Slucaj& s : slucajevi) {
        const RecordSet z = NapraviSume(listaRs(), kolone(), QString::fromLatin1(s.lista));
        EXPECT_EQ(z.definicija(0).ime, QStringLiteral("Naziv"));
        EXPECT_EQ(z.definicija(1).tip, AdoTip::adDouble);
        EXPECT_EQ(redoviRs(z), s.redovi) << s.lista;
    }
}

TEST(modRs, Filter) {
    struct Slucaj {
        std::vector<FilterPolje> polja;
        std::vector<int> idovi;
        std::vector<QString> tekstovi;  // as written back
    };
    const auto f = [](const char* polje, const char* tekst) {
        return FilterPolje{QString::fromLatin1(polje), QString::fromUtf8(tekst)};
    };
    const std::vector<Slucaj> slucajevi = {
        {{f("Naziv", ""), f("Id", "")}, {1, 2, 12}, {"", ""}},  // no filter: every row, Null too
        {{f("Naziv", "o'b")}, {1}, {"o'b"}},                    // an apostrophe is text
        {{f("Naziv", "' OR 1=1 OR '")}, {}, {"' OR 1=1 OR '"}},
        {{f("Naziv", "*bra*")}, {1}, {"*bra*"}},
        {{f("Naziv", "o*an")}, {1}, {"o*an"}},  // both parts
        {{f("Naziv", "o**x")}, {}, {"o*x"}},
        {{f("Naziv", "%")}, {}, {"%"}},  // no wildcards
        {{f("Naziv", "*")}, {1, 2, 12}, {"*"}},
        {{f("Id", "1")}, {1}, {"1"}},  // whole numbers: equality
        {{f("Id", "1*2")}, {}, {"1*2"}},
        {{f("Id", "abc")}, {}, {"abc"}},
        {{f("Id", "12"), f("Naziv", "")}, {12}, {"12", ""}},
        {{f("Iznos", "345")}, {1}, {"345"}},
        {{f("Datum", "03.2011")}, {1}, {"03.2011"}},
        {{f("Nema", "x")}, {}, {"x"}},
    };
    for (Slucaj s : slucajevi) {
        const RecordSet rs = listaRs();
        const Filter flt = NapraviFilter(s.polja, &rs);
        std::vector<int> r;
        RecordSet c = flt.primeni(rs);
        for (c.MoveFirst(); !c.Eof(); c.MoveNext()) r.push_back(c.value(0).toInt());
        EXPECT_EQ(r, s.idovi) << s.polja[0].tekst.toStdString();
        for (size_t i = 0; i < s.polja.size(); ++i) EXPECT_EQ(s.polja[i].tekst, s.tekstovi[i]);
    }
}

TEST(modRs, UslovFilteraSkidaZvezdice) {
    QString t = QStringLiteral("*ab*cd*");
    const QVector<Uslov> u = NapraviUslov(QStringLiteral("Naziv"), t, 0);
    EXPECT_EQ(t, QStringLiteral("ab*cd"));
    ASSERT_EQ(u.size(), 2);
    EXPECT_EQ(u[0].tekst, QStringLiteral("ab"));
    EXPECT_EQ(u[1].tekst, QStringLiteral("cd"));
    QString prazan;
    EXPECT_TRUE(NapraviUslov(QStringLiteral("Naziv"), prazan, 0).isEmpty());
}

TEST(modRs, FilterSaForme) {
    QWidget forma;
    // Boxes found by name and ordered by their index, whatever their creation order.
    for (int i : {1, 0}) {
        auto* e = new QLineEdit(&forma);
        e->setObjectName(QStringLiteral("txtFilter"));
        e->setProperty("Index", i);
        e->setProperty("DataField", i == 0 ? QStringLiteral("Naziv") : QStringLiteral("Id"));
        e->setText(i == 0 ? QStringLiteral("a**") : QString());
    }
    const RecordSet rs = listaRs();
    const Filter f = NapraviFilter(&forma, &rs);
    const auto polja = FilterPolja(&forma);
    ASSERT_EQ(polja.size(), 2u);
    EXPECT_EQ(polja[0]->property("DataField").toString(), QStringLiteral("Naziv"));
    EXPECT_EQ(polja[0]->text(), QStringLiteral("a*"));
    EXPECT_EQ(f.primeni(rs).RecordCount(), 2);  // O'Brajan, Čačak
}

TEST(modRs, PoljaKoloneITagovi) {
    const KoloneGrida k = kolone();
    EXPECT_EQ(DajIndeksKolone(k, QStringLiteral("Placeno")), 7);  // the later of two
    EXPECT_EQ(DajIndeksKolone(k, QStringLiteral("Nema")), 0);
    EXPECT_EQ(DajIndeksKolone(k, QStringLiteral("naziv")), 0);  // exact
    EXPECT_EQ(DajIndeksKolone(k, QStringLiteral("Id")), 1);
    EXPECT_TRUE(PostojiPolje(listaRs(), QStringLiteral("iznos")));
    EXPECT_FALSE(PostojiPolje(listaRs(), QStringLiteral("Nema")));
    EXPECT_FALSE(PostojiPolje(RecordSet(), QStringLiteral("Id")));
    const QString xml = QStringLiteral("<a><P_AI>160-1</P_AI><NAME>X</NAME><P_AI>2</P_AI></a>");
    EXPECT_EQ(DajVrednostTaga(xml, QStringLiteral("P_AI")), QStringLiteral("160-1"));
    EXPECT_EQ(DajVrednostTaga(xml, QStringLiteral("NAME")), QStringLiteral("X"));
    EXPECT_EQ(DajVrednostTaga(xml, QStringLiteral("ZNESEK")), QString());
}

TEST(modRs, KopijeSaTekstovima) {
    const RecordSet yu = KopirajRsUYu(listaRs());
    const RecordSet win = KopirajRsUWin(listaRs());
    EXPECT_EQ(redoviRs(yu)[1].section(u'|', 1, 1), QStringLiteral("^a~ak"));
    EXPECT_EQ(redoviRs(win)[0].section(u'|', 1, 1), QStringLiteral("O'Brajan"));
    EXPECT_EQ(redoviRs(yu)[2].section(u'|', 1, 1), QStringLiteral("<N>"));
    EXPECT_EQ(yu.definicije().size(), 6);
}

// A grid on the model, under a sorting proxy: columns as declared, rows as shown.
TEST(modRs, KoloneIRedoviGrida) {
    RecordSetModel model(listaRs());
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    QTableView grid;
    grid.setModel(&proxy);
    PostaviKolone(&grid, kolone());
    proxy.setSortRole(Qt::EditRole);
    proxy.sort(0, Qt::DescendingOrder);  // by Id

    const KoloneGrida k = Kolone(&grid);
    QStringList opis;
    for (const KolonaGrida& c : k)
        opis << QStringLiteral("%1:%2:%3:%4:%5")
                    .arg(c.polje, c.naslov)
                    .arg(c.sirina)
                    .arg(c.vidljiva)
                    .arg(c.format);
    EXPECT_EQ(opis,
              QStringList({"Naziv:Naziv:3000:1:", "Id:[ifra:795:1:", "Iznos:Iznos:1500:1:#,##0.00",
                           "Datum:Datum:1200:1:", "Placeno:P:0:0:", "Znl_Prod_Cena:Cena:900:1:"}));
    EXPECT_EQ(k[2].poravnanje, Poravnanje::Desno);
    EXPECT_EQ(model.index(0, 2).data().toString(), QLocale().toString(12345.5, 'f', 2));
    EXPECT_EQ(model.index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    const RecordSet prikazano = PrikazaniRedovi(&grid);
    QStringList idovi;
    for (const QString& r : redoviRs(prikazano)) idovi << r.section(u'|', 0, 0);
    EXPECT_EQ(idovi, QStringList({"12", "2", "1"}));
    EXPECT_EQ(modRs::DajIndeksKolone(&grid, QStringLiteral("Id")), 1);
    EXPECT_EQ(redoviRs(NapraviRsIzGrida(prikazano, &grid, true, 0))[0],
              QStringLiteral("<N>|12|0|<N>|<N>"));
}

// Shown, declared columns grow to their caption and data, up to the cap; a fixed one keeps its
// width however narrow; cells never wrap (an amount stays on one line).
TEST(modRs, SirineKolonaPoNaslovuIPodacima) {
    RecordSetModel model(listaRs());
    QTableView grid;
    grid.setModel(&model);
    PostaviKolone(
        &grid, {{QStringLiteral("Naziv"), QStringLiteral("Naziv partnera iz registra"), 600},
                {QStringLiteral("Iznos"), QStringLiteral("Iznos PDV"), 600, true, Poravnanje::Desno,
                 QStringLiteral("#,##0.00")},
                {QStringLiteral("Id"), QStringLiteral("Redni broj stavke"), 600, true,
                 Poravnanje::Opste, QString(), true}});
    EXPECT_FALSE(grid.wordWrap());
    const auto kolona = [&](const char* polje) {
        return model.recordSet().indeksPolja(QLatin1String(polje));
    };
    const int naziv = kolona("Naziv"), iznos = kolona("Iznos"), id = kolona("Id");
    EXPECT_EQ(grid.columnWidth(naziv), uPiksele(600));  // as declared until shown
    grid.show();
    for (int k : {naziv, iznos}) {
        SCOPED_TRACE(k);
        EXPECT_GT(grid.columnWidth(k), uPiksele(600));
        EXPECT_GE(grid.columnWidth(k), grid.horizontalHeader()->sectionSizeHint(k));
        EXPECT_GE(grid.columnWidth(k),
                  static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(k));
    }
    EXPECT_EQ(grid.columnWidth(id), uPiksele(600));  // fixed

    // A caption past the cap stops at it; a declared width past the cap is kept.
    PostaviKolone(&grid, {{QStringLiteral("Naziv"), QString(400, u'N'), 300},
                          {QStringLiteral("Iznos"), QStringLiteral("Iznos"), 9000}});
    EXPECT_EQ(grid.columnWidth(naziv), uPiksele(kNajvecaSirinaKolone));
    EXPECT_EQ(grid.columnWidth(iznos), uPiksele(9000));
}

// A width set by code after the set-up: widened to the caption and data as a declared column
// is; a sliver, declared or set, stays a sliver; a hidden column stays hidden.
TEST(modRs, SirinaKoloneIzKoda) {
    RecordSetModel model(listaRs());
    QTableView grid;
    grid.setModel(&model);
    PostaviKolone(&grid,
                  {{QStringLiteral("Naziv"), QStringLiteral("Naziv partnera iz registra"), 3000},
                   {QStringLiteral("Iznos"), QStringLiteral("Iznos"), 1500},
                   {QStringLiteral("Datum"), QStringLiteral("Datum"), 1200, false},
                   {QStringLiteral("Znl_Prod_Cena"), QStringLiteral("Prodajna cena"), 50}});
    grid.show();
    const int sliver = std::max(uPiksele(50), grid.horizontalHeader()->minimumSectionSize());
    EXPECT_EQ(grid.columnWidth(model.recordSet().indeksPolja(QStringLiteral("Znl_Prod_Cena"))),
              sliver);  // declared as left out by its width: not widened
    const auto kolona = [&](const char* polje) {
        return model.recordSet().indeksPolja(QLatin1String(polje));
    };
    PostaviSirinuKolone(&grid, QStringLiteral("NAZIV"), 300);
    EXPECT_GE(grid.columnWidth(kolona("Naziv")),
              grid.horizontalHeader()->sectionSizeHint(kolona("Naziv")));
    PostaviSirinuKolone(&grid, QStringLiteral("Iznos"), 50);
    EXPECT_EQ(grid.columnWidth(kolona("Iznos")), sliver);
    PostaviSirinuKolone(&grid, QStringLiteral("Datum"), 2000);
    EXPECT_TRUE(grid.isColumnHidden(kolona("Datum")));
    PostaviSirinuKolone(&grid, QStringLiteral("Nema"), 2000);  // no such field: nothing

    // After a share made it narrow, the declared column grows back.
    grid.setColumnWidth(kolona("Naziv"), 10);
    PrilagodiKolone(&grid);
    EXPECT_GE(grid.columnWidth(kolona("Naziv")),
              grid.horizontalHeader()->sectionSizeHint(kolona("Naziv")));
}

// A fit again over cells that did not change reads none of them and gives the width a fresh
// fit gives; a cell changed through the model, or new rows, are measured again.
struct Brojac : QSortFilterProxyModel {
    mutable int citanja = 0;
    QVariant data(const QModelIndex& i, int uloga) const override {
        ++citanja;
        return QSortFilterProxyModel::data(i, uloga);
    }
};

TEST(modRs, PrilagodjavanjeBezPonovnogCitanja) {
    RecordSetModel model(listaRs());
    Brojac proxy;
    proxy.setSourceModel(&model);
    QTableView grid;
    grid.setModel(&proxy);
    PostaviKolone(&grid, kolone());
    grid.show();
    const int naziv = model.recordSet().indeksPolja(QStringLiteral("Naziv"));
    grid.setColumnWidth(naziv, 10);
    proxy.citanja = 0;
    PrilagodiKolone(&grid);
    EXPECT_EQ(proxy.citanja, 0);
    const int sirina = grid.columnWidth(naziv);
    const QAbstractItemView& pogled = grid;
    EXPECT_EQ(sirina, std::max(grid.horizontalHeader()->sectionSizeHint(naziv),
                               pogled.sizeHintForColumn(naziv)));

    model.setIzmenljivaPolja({QStringLiteral("Naziv")});
    ASSERT_TRUE(model.setData(model.index(0, naziv), QString(25, QChar('W')), Qt::EditRole));
    PrilagodiKolone(&grid);
    const int duze = grid.columnWidth(naziv);
    EXPECT_GT(duze, sirina);

    RecordSet novi = listaRs();
    novi.MoveFirst();
    novi.setValue(QStringLiteral("Naziv"), QString(33, QChar('W')));
    novi.Update();
    model.postavi(novi);
    PrilagodiKolone(&grid);
    EXPECT_GT(grid.columnWidth(naziv), duze);
}

// More rows than the fit reads: from the first row it reads the first rows up to the precision,
// so the fit made while hidden serves the fit on show; a grid scrolled past its first row reads
// the rows around the view again.
TEST(modRs, PrilagodjavanjePrekoPreciznosti) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 50}});
    // A long name below the view but within the precision, a longer one past it.
    for (int i = 0; i < 300; ++i)
        rs.dodajRed({i, QString(i == 15 ? 12 : i == 200 ? 20 : 5, QChar('W'))});
    rs.zavrsiUcitavanje();
    RecordSetModel model(rs);
    Brojac proxy;
    proxy.setSourceModel(&model);
    QTableView grid;
    grid.setModel(&proxy);
    grid.horizontalHeader()->setResizeContentsPrecision(20);
    grid.resize(400, 150);
    PostaviKolone(&grid, {{QStringLiteral("Naziv"), QStringLiteral("Naziv"), 300}});
    const int naziv = model.recordSet().indeksPolja(QStringLiteral("Naziv"));
    const QAbstractItemView& pogled = grid;
    PrilagodiKolone(&grid);
    const int sakriven = grid.columnWidth(naziv);
    EXPECT_GT(proxy.citanja, 0);
    proxy.citanja = 0;
    grid.show();
    EXPECT_EQ(proxy.citanja, 0);
    EXPECT_EQ(grid.columnWidth(naziv), sakriven);
    ASSERT_GT(grid.verticalHeader()->visualIndexAt(grid.viewport()->height()), 0);
    EXPECT_EQ(sakriven, std::max(grid.horizontalHeader()->sectionSizeHint(naziv),
                                 pogled.sizeHintForColumn(naziv)));

    grid.verticalHeader()->setOffsetToSectionPosition(190);
    grid.setColumnWidth(naziv, 10);
    proxy.citanja = 0;
    PrilagodiKolone(&grid);
    EXPECT_GT(proxy.citanja, 0);
    EXPECT_GT(grid.columnWidth(naziv), sakriven);
    EXPECT_EQ(grid.columnWidth(naziv), std::max(grid.horizontalHeader()->sectionSizeHint(naziv),
                                                pogled.sizeHintForColumn(naziv)));
}

// A fit over every row, or over the first rows up to the precision (a grid shown or hidden),
// measures each distinct cell once and gives the table's own width: repeated and distinct texts,
// amounts with cents, a check column, a hidden row with the widest text (then the first row past
// the precision counts, the next does not), wide ones further down or moved up into the first
// rows, with the grid's lines and without.
TEST(modRs, PrilagodjavanjeIstihCelija) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarWChar, 50},
                                       {QStringLiteral("Kolicina"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Placeno"), AdoTip::adBoolean, 1}});
    for (int i = 0; i < 400; ++i)
        rs.dodajRed({i == 7     ? QString(30, QChar('W'))
                     : i == 100 ? QString(27, QChar('W'))
                     : i == 101 ? QString(29, QChar('W'))
                     : i == 250 ? QString(28, QChar('W'))
                     : i % 5    ? QStringLiteral("Roba")
                                : QString::number(i),
                     i % 2 ? 3.333 : 1.0, i % 2 ? 3.333 * 99.99 : 1234567.89 + i,
                     i % 3 == 0 ? -1 : 0});
    rs.zavrsiUcitavanje();
    const KoloneGrida kolone = {{QStringLiteral("Naziv"), QStringLiteral("N"), 300},
                                {QStringLiteral("Kolicina"), QStringLiteral("K"), 300, true,
                                 Poravnanje::Desno, QStringLiteral("#,##0.000")},
                                {QStringLiteral("Iznos"), QStringLiteral("I"), 300, true,
                                 Poravnanje::Desno, QStringLiteral("#,##0.00")},
                                {QStringLiteral("Placeno"), QStringLiteral("P"), 300}};
    // Every row read, or the first 100, by a shown grid and by a hidden one.
    struct Slucaj {
        bool mreza;
        int preciznost;
        bool prikazan;
    };
    for (const Slucaj& c :
         {Slucaj{true, 1000, true}, Slucaj{false, 1000, true}, Slucaj{true, 100, false},
          Slucaj{false, 100, false}, Slucaj{true, 100, true}}) {
        SCOPED_TRACE(testing::Message() << c.mreza << " " << c.preciznost << " " << c.prikazan);
        RecordSetModel model(rs);
        QTableView grid;
        grid.setModel(&model);
        grid.setShowGrid(c.mreza);
        grid.horizontalHeader()->setResizeContentsPrecision(c.preciznost);
        grid.resize(500, 200);
        if (c.prikazan) grid.show();
        const QAbstractItemView& pogled = grid;
        QHeaderView* v = grid.verticalHeader();
        for (const auto& [skriven, pomeren] : {std::pair{true, false}, std::pair{false, false},
                                               std::pair{false, true}, std::pair{true, true}}) {
            SCOPED_TRACE(testing::Message() << skriven << " " << pomeren);
            v->setSectionHidden(7, skriven);
            v->moveSection(v->visualIndex(250), pomeren ? 3 : 250);
            PostaviKolone(&grid, kolone);
            if (!grid.isVisible()) PrilagodiKolone(&grid);
            for (int k = 0; k < model.columnCount(); ++k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(
                    grid.columnWidth(k),
                    std::min(uPiksele(kNajvecaSirinaKolone),
                             std::max({uPiksele(300), grid.horizontalHeader()->sectionSizeHint(k),
                                       pogled.sizeHintForColumn(k)})));
            }
        }
        EXPECT_GT(grid.columnWidth(0), pogled.sizeHintForColumn(1));  // the long name counts
    }
}

}  // namespace

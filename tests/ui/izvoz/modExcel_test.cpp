/*
 * Exports a small list through modExcel, then reads the workbook or CSV back from disk and
 * compares it cell by cell or byte by byte. The fixture swaps the file picker and the opener for
 * functions that record their calls, and ModalniOdgovori answers the modal windows in order, so no
 * dialog waits for a user. napraviListu and koloneExcel are shared input, so a change to either
 * one moves the expected values of several tests. The later tests follow the data through the sums
 * window, its printed report and the actions of a register.
 */
#include "ui/izvoz/modExcel.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "tests/ui/forma/KukeRegistra.h"
#include "tests/ui/izvoz/RadnaSveska.h"
#include "ui/RecordSetModel.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/forma/Registar.h"
#include "ui/izvoz/Pre_Sume.h"
#include "ui/izvoz/Registracija.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

namespace zorel {
namespace {

using test::deo;
using test::klikni;
using test::ModalniOdgovori;
using test::procitajRadnuSvesku;

// The script that reads the workbook leaves out cells without a value, so their address reads as
// undefined here. It becomes an invalid QVariant, which the table of expected cells can write as
// QVariant().
QVariant nulaJeNull(const QJsonValue& v) { return v.isUndefined() ? QVariant() : v.toVariant(); }

// Two rows picked for their edges. The first has a value in each field, with a letter outside
// ASCII and a fraction. The second has Null in Iznos, Datum and Kol, and a text of 300 characters,
// more than the widest column the workbook may get.
RecordSet napraviListu() {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Skriveno"), AdoTip::adVarWChar, 10},
                                       {QStringLiteral("Naziv"), AdoTip::adVarWChar, 400},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Datum"), AdoTip::adDBTimeStamp, 8},
                                       {QStringLiteral("Aktivan"), AdoTip::adBoolean, 2},
                                       {QStringLiteral("Kol"), AdoTip::adInteger, 4}});
    // True goes in as -1, but both the workbook and the CSV are expected to show 1.
    rs.dodajRed({QStringLiteral("A1"), QStringLiteral("x"), QStringLiteral("Šljiva"), 1234.5,
                 QDateTime(QDate(2011, 3, 1), QTime(13, 5)), -1, 7});
    rs.dodajRed({QStringLiteral("B2"), QStringLiteral("y"), QString(300, u'n'), QVariant(),
                 QVariant(), 0, QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

// Grid order: a hidden column in the middle, and a column bound to nothing.
modRs::KoloneGrida koloneExcel() {
    modRs::KoloneGrida k;
    const auto kol = [&](const char* polje, const char* naslov, bool vidljiva = true) {
        modRs::KolonaGrida c;
        c.polje = QString::fromLatin1(polje);
        c.naslov = QString::fromLatin1(naslov);
        c.vidljiva = vidljiva;
        k.push_back(c);
    };
    // The captions spell Serbian letters with ASCII signs: "[ifra" must reach the workbook as
    // "Šifra" and "Koli~ina" as "Količina".
    kol("Sifra", "[ifra");
    kol("Skriveno", "Skriveno", false);
    kol("Naziv", "Naziv");
    kol("Iznos", "Iznos");
    // An empty field name binds the column to nothing. The workbook keeps its place and caption in
    // column E without values, while the CSV leaves the column out.
    kol("", "Prazna");
    kol("Datum", "Datum");
    kol("Aktivan", "Aktivan");
    kol("Kol", "Koli~ina");
    return k;
}

// The opener, the picker and the default locale are shared by the whole process, so SetUp replaces
// them and TearDown puts them back or clears them. A test sets izabran before it exports;
// afterwards otvoreni tells which files were to be opened, and nastavci which extensions the
// picker was asked for.
class Izvoz : public ::testing::Test {
  protected:
    void SetUp() override {
        prethodniLokal_ = QLocale();
        // Output that follows the default locale is then the same on any machine; the CSV test
        // counts on "1,234.50".
        QLocale::setDefault(QLocale::c());
        modExcel::postaviOtvaranje([this](const QString& p) { otvoreni.push_back(p); });
        prethodniIzbor_ = modBaza::izborFajla();
        // A request for a new file gets izabran, any other gets an empty name. The extension is
        // recorded either way, so a test can tell whether the picker was reached at all.
        modBaza::postaviIzborFajla([this](bool novi, const QString&, const QString& nastavak) {
            nastavci.push_back(nastavak);
            return novi ? izabran : QString();
        });
    }
    void TearDown() override {
        // The functions set in SetUp capture this, so they must be replaced before the fixture
        // object is gone.
        modExcel::postaviOtvaranje({});
        modBaza::postaviIzborFajla(prethodniIzbor_);
        QLocale::setDefault(prethodniLokal_);
    }
    QString put(const char* ime) const { return dir_.filePath(QString::fromLatin1(ime)); }

    QTemporaryDir dir_;
    QString izabran;
    std::vector<QString> nastavci;
    std::vector<QString> otvoreni;
    QLocale prethodniLokal_;
    modBaza::IzborFajla prethodniIzbor_;
};

// Writes the same list without and with two label rows. Without them the header stands in row 4
// and the data starts in row 6. With them the labels take rows 5 and 6, the header moves to row 8
// and the data to row 10. The row between header and data stays empty in both.
TEST_F(Izvoz, MapaCelijaRadneSveske) {
    RecordSet labele = RecordSet::napravi({{QStringLiteral("Rbr"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Labela"), AdoTip::adVarWChar, 150},
                                           {QStringLiteral("Tekst"), AdoTip::adVarWChar, 170}});
    labele.dodajRed({1, QStringLiteral("Period:"), QStringLiteral("01.01.2011 - 31.03.2011")});
    labele.dodajRed({2, QStringLiteral("Magacin:"), QStringLiteral("Glavni ~a{a")});
    labele.zavrsiUcitavanje();

    const struct {
        const char* ime;
        bool saLabelama;
        int zaglavlje;  // sheet row of the header; data two rows lower
    } slucajevi[] = {{"bez.xlsx", false, 4}, {"sa.xlsx", true, 8}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.ime);
        // A default RecordSet, which is not open, stands for a list without labels.
        modExcel::UpisiExcel(napraviListu(), koloneExcel(), QStringLiteral("Spisak ra~una"),
                             put(c.ime), c.saLabelama ? labele : RecordSet());
        const QJsonObject s = procitajRadnuSvesku(put(c.ime));
        // The const matters: operator[] of a non-const QJsonObject adds a missing key as null, and
        // an empty cell would no longer read as undefined.
        const QJsonObject celije = s[QStringLiteral("celije")].toObject();
        const auto u = [&](const char* kolona, int red) {
            return nulaJeNull(celije[QString::fromLatin1(kolona) + QString::number(red)]);
        };
        const int h = c.zaglavlje, d = c.zaglavlje + 2;
        const std::vector<std::pair<QString, QVariant>> ocekivane = {
            {QStringLiteral("C2"), QStringLiteral("Spisak računa")},
            {QStringLiteral("A%1").arg(h), QStringLiteral("Šifra")},
            {QStringLiteral("B%1").arg(h), QVariant()},  // the hidden column's place
            {QStringLiteral("C%1").arg(h), QStringLiteral("Naziv")},
            {QStringLiteral("E%1").arg(h), QStringLiteral("Prazna")},
            {QStringLiteral("H%1").arg(h), QStringLiteral("Količina")},
            {QStringLiteral("A%1").arg(d), QStringLiteral("A1")},
            {QStringLiteral("B%1").arg(d), QVariant()},
            {QStringLiteral("C%1").arg(d), QStringLiteral("Šljiva")},
            {QStringLiteral("D%1").arg(d), 1234.5},
            {QStringLiteral("E%1").arg(d), QVariant()},  // no data field, no values
            {QStringLiteral("F%1").arg(d), QStringLiteral("01.03.2011")},
            {QStringLiteral("G%1").arg(d), 1},
            {QStringLiteral("H%1").arg(d), 7},
            {QStringLiteral("D%1").arg(d + 1), QVariant()},  // Null
            {QStringLiteral("G%1").arg(d + 1), 0},
            {QStringLiteral("A%1").arg(d + 2), QVariant()},
            {QStringLiteral("A%1").arg(h + 1), QVariant()},
        };
        for (const auto& [adresa, vrednost] : ocekivane) {
            const QVariant v = nulaJeNull(celije[adresa]);
            // JSON does not keep the integer and double types of the expected values, so numbers
            // are compared by value. Everything else, missing cells included, is compared as a
            // variant.
            if (vrednost.typeId() == QMetaType::Int || vrednost.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(v.toDouble(), vrednost.toDouble()) << adresa.toStdString();
            else
                EXPECT_EQ(v, vrednost) << adresa.toStdString();
        }
        // The limit of 255 applies to the column's width; the text itself keeps its 300
        // characters.
        EXPECT_EQ(u("C", d + 1).toString().size(), 300);

        // The title spans C to J, two columns past the last data column, H. A label adds two
        // ranges to its row, A:B for the caption and C:J for the text. The script returns the
        // ranges sorted as text, so this list is sorted the same way before the comparison.
        QStringList spojene{QStringLiteral("C2:J2")};
        if (c.saLabelama) {
            EXPECT_EQ(u("A", 5), QVariant(QStringLiteral("Period:")));
            EXPECT_EQ(u("C", 6), QVariant(QStringLiteral("Glavni čaša")));
            spojene << QStringLiteral("A5:B5") << QStringLiteral("C5:J5") << QStringLiteral("A6:B6")
                    << QStringLiteral("C6:J6");
        }
        spojene.sort();
        EXPECT_EQ(s[QStringLiteral("spojene")].toVariant().toStringList(), spojene);

        const QStringList podebljane = s[QStringLiteral("podebljane")].toVariant().toStringList();
        // B is the hidden column: its header cell has no text but still takes the header's format.
        for (const char* k : {"A", "B", "C", "H"})
            EXPECT_TRUE(podebljane.contains(QString::fromLatin1(k) + QString::number(h))) << k;
        EXPECT_TRUE(podebljane.contains(QStringLiteral("C2")));
        EXPECT_FALSE(podebljane.contains(QStringLiteral("A%1").arg(d)));
        EXPECT_EQ(podebljane.contains(QStringLiteral("A5")), c.saLabelama);
        EXPECT_EQ(podebljane.contains(QStringLiteral("C5")), false);

        // Texts: the longer of caption and values, plus 2, at most 255; others 12; the hidden
        // and the unbound column keep the default.
        const QJsonObject sirine = s[QStringLiteral("sirine")].toObject();
        // In column A the caption "Šifra" has 5 characters and the values 2, so 5 + 2 = 7. In
        // column C 300 + 2 is cut to 255.
        const std::pair<const char*, double> ocekivaneSirine[] = {{"A", 7},  {"C", 255}, {"D", 12},
                                                                  {"F", 12}, {"G", 12},  {"H", 12}};
        // The file holds a width of n characters as n and the cell padding (5 of 7 pixels).
        for (const auto& [k, w] : ocekivaneSirine)
            EXPECT_NEAR(sirine[QString::fromLatin1(k)].toDouble(), w + 182.0 / 256, 0.01) << k;
        EXPECT_FALSE(sirine.contains(QStringLiteral("B")));
        EXPECT_FALSE(sirine.contains(QStringLiteral("E")));

        const QJsonObject visine = s[QStringLiteral("visine")].toObject();
        EXPECT_EQ(visine[QStringLiteral("2")].toDouble(), 30);
        EXPECT_EQ(visine[QString::number(h)].toDouble(), 24);
        // The script lists only font sizes other than 11, so a cell left at 11 would read as 0
        // here and fail.
        const QJsonObject velicine = s[QStringLiteral("velicine")].toObject();
        EXPECT_EQ(velicine[QStringLiteral("C2")].toDouble(), 16);
        EXPECT_EQ(velicine[QStringLiteral("A%1").arg(h)].toDouble(), 10);
    }
}

// A field is quoted when it holds a semicolon, a quote, CR or LF, and the quotes inside it are
// doubled. A comma or an apostrophe needs no quoting, because the semicolon is the separator.
TEST_F(Izvoz, PoljeCSVSaNavodnicima) {
    const std::pair<const char*, const char*> slucajevi[] = {
        {"obican tekst", "obican tekst"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"rekao \"da\"", "\"rekao \"\"da\"\"\""},
        {"red\r\nred", "\"red\r\nred\""},
        {"samo\nLF", "\"samo\nLF\""},
        {"samo\rCR", "\"samo\rCR\""},
        {"'apostrof', zarez", "'apostrof', zarez"},
    };
    for (const auto& [ulaz, izlaz] : slucajevi)
        EXPECT_EQ(modExcel::PoljeCSV(QString::fromLatin1(ulaz)), QString::fromLatin1(izlaz))
            << ulaz;
}

// Bytes are compared, so the encoding and the CRLF after each row, the last one included, are part
// of what is kept. The header holds field names, not captions, and both the hidden and the unbound
// column are missing.
TEST_F(Izvoz, CSVBajtZaBajt) {
    RecordSet rs = napraviListu();
    // This row adds a separator inside a text, quotes together with a line break, a negative
    // fraction and a number with two group separators. Integers get two decimals as well: 1234567
    // becomes "1,234,567.00".
    rs.dodajRed({QStringLiteral("C;3"), QString(), QStringLiteral("\"Naš\" 1\r\n2"), -0.5,
                 QVariant(), 0, 1234567});
    rs.zavrsiUcitavanje();
    modExcel::IzveziUCSV(rs, koloneExcel(), put("lista.csv"));
    QFile f(put("lista.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Š and š are expected as the single bytes 0x8A and 0x9A, not as UTF-8. In a literal, \x takes
    // every hex digit that follows, so the next character must not be one; the l in "\x8aljiva"
    // ends the escape.
    const QByteArray ocekivano =
        "Sifra;Naziv;Iznos;Datum;Aktivan;Kol\r\n"
        "A1;\x8aljiva;1,234.50;01.03.2011;1;7.00\r\n"
        "B2;" +
        QByteArray(300, 'n') +
        ";;;0;\r\n"
        "\"C;3\";\"\"\"Na\x9a\"\" 1\r\n2\";-0.50;;0;1,234,567.00\r\n";
    EXPECT_EQ(f.readAll(), ocekivano);
}

// Each block has its own queue of answers for the modal windows, while poruke, otvoreni and
// nastavci collect over the whole test and are checked again at the end.
TEST_F(Izvoz, IzveziListuPitaIOtvara) {
    test::TestRukovalac poruke;
    const auto opcija = [](int i) {
        return [i](QWidget& f) {
            // Options count from 1 and the buttons from 0: opcija(2) checks optIzbor_1, the CSV
            // choice.
            deo<QRadioButton>(f, QStringLiteral("optIzbor_%1").arg(i - 1))->setChecked(true);
            klikni(f, "cmdOdaberi");
        };
    };
    {
        // Excel, then yes to the question: the workbook is opened.
        ModalniOdgovori m({opcija(1)});
        izabran = put("a.xlsx");
        poruke.odgovori = {modOpsti::IzlazDa};
        modExcel::IzveziListu(napraviListu(), koloneExcel(), QStringLiteral("Lista"));
        EXPECT_TRUE(QFile::exists(izabran));
        EXPECT_EQ(otvoreni, std::vector<QString>{izabran});
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QStringLiteral("Zelite li da otvorite Excel fajl ?"));
        EXPECT_EQ(poruke.poruke[0].naslov, QStringLiteral("Excel"));
        EXPECT_EQ(poruke.poruke[0].tip, 3);
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("Izb_Opcije")});
        EXPECT_EQ(izbori::opcije().strNaziv2, QStringLiteral("CSV fajl"));
    }
    {
        // CSV from a grid (its hidden column left out): no question. Then the close box of
        // the options: nothing more.
        ModalniOdgovori m({opcija(2), [](QWidget&) {}});
        izabran = put("b.csv");
        RecordSetModel model(napraviListu());
        QTableView grid;
        grid.setModel(&model);
        // Column 1 of the model is Skriveno, so the exported header goes from Sifra straight to
        // Naziv.
        grid.setColumnHidden(1, true);
        modExcel::IzveziListu(&grid, QStringLiteral("Lista"));
        QFile csv(izabran);
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        EXPECT_EQ(csv.readLine(), QByteArray("Sifra;Naziv;Iznos;Datum;Aktivan;Kol\r\n"));
        // A fresh name is needed because b.csv already exists; the absence of c.csv shows that
        // closing the options wrote nothing.
        izabran = put("c.csv");
        modExcel::IzveziListu(napraviListu(), koloneExcel(), QStringLiteral("Lista"));
        EXPECT_FALSE(QFile::exists(izabran));
        EXPECT_EQ(m.prikazane.size(), 2u);
    }
    // The options were opened three times but the picker was asked twice, so the closed window
    // never got as far as choosing a file. The single message is still the Excel question from the
    // first block.
    EXPECT_EQ(nastavci, (std::vector<QString>{QStringLiteral("xlsx"), QStringLiteral("csv")}));
    EXPECT_EQ(poruke.poruke.size(), 1u);

    // An empty or closed list asks nothing.
    ModalniOdgovori m;
    // This set is given fields but no rows, and the next call passes one that is not open. Neither
    // may get as far as the options window.
    RecordSet prazan = RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 10}});
    modExcel::IzveziListu(prazan, koloneExcel(), QStringLiteral("Lista"));
    modExcel::IzveziListu(RecordSet(), koloneExcel(), QStringLiteral("Lista"));
    EXPECT_TRUE(m.prikazane.empty());
}

// A file that cannot be written (here a full path typed as the file's name, so its folder
// does not exist) is reported once; nothing is asked, nothing written, and the program goes on.
TEST_F(Izvoz, NeupisanFajlSePrijavljuje) {
    // 1 takes the Excel path and 2 the CSV path; both must report the failure in the same way.
    for (int opcija : {1, 2}) {
        SCOPED_TRACE(opcija);
        test::TestRukovalac poruke;
        ModalniOdgovori m({[opcija](QWidget& f) {
            deo<QRadioButton>(f, QStringLiteral("optIzbor_%1").arg(opcija - 1))->setChecked(true);
            klikni(f, "cmdOdaberi");
        }});
        // put already returns a full path, so the directory appears twice, and the folders named
        // by its second half do not exist below the first.
        izabran = dir_.path() + QStringLiteral("/") + put(opcija == 1 ? "a.xlsx" : "a.csv");
        EXPECT_NO_THROW(
            modExcel::IzveziListu(napraviListu(), koloneExcel(), QStringLiteral("Lista")));
        // One message in total also proves that the question about opening the workbook did not
        // follow the failure.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_TRUE(poruke.poruke[0].obavestenje);
        EXPECT_TRUE(poruke.poruke[0].tekst.contains(QStringLiteral("Fajl nije upisan: ")));
        // The path is technical detail: shown as it stands.
        EXPECT_TRUE(poruke.poruke[0].prikaz.contains(izabran));
        EXPECT_FALSE(QFile::exists(izabran));
        EXPECT_TRUE(otvoreni.empty());
    }
}

// The fields of the document's header row become labels above the list, with the caption in column
// A and the value in column C. Napomena holds just spaces and takes no row, so Partner moves up to
// row 6 and the list's header lands in row 8.
TEST_F(Izvoz, LabeleDokumentaUExcel) {
    RecordSet zaglavlje = RecordSet::napravi({{QStringLiteral("Broj"), AdoTip::adVarWChar, 10},
                                              {QStringLiteral("Napomena"), AdoTip::adVarWChar, 50},
                                              {QStringLiteral("Partner"), AdoTip::adVarWChar, 50}});
    zaglavlje.dodajRed({QStringLiteral("12/11"), QStringLiteral("  "), QStringLiteral("Kuća")});
    zaglavlje.zavrsiUcitavanje();
    modRs::KoloneGrida kz;
    for (const char* p : {"Broj", "Napomena", "Partner"}) {
        modRs::KolonaGrida c;
        c.polje = QString::fromLatin1(p);
        c.naslov = QString::fromLatin1(p) + QStringLiteral(" dok.");
        kz.push_back(c);
    }
    // No option is checked here, so the preset one is accepted; reading the result as a workbook
    // shows that it is Excel.
    ModalniOdgovori m({[](QWidget& f) { klikni(f, "cmdOdaberi"); }});
    test::TestRukovalac poruke;
    poruke.odgovori = {modOpsti::IzlazNe};
    izabran = put("dok.xlsx");
    modExcel::NapuniLabeleFiltera(zaglavlje, kz, napraviListu(), koloneExcel(),
                                  QStringLiteral("Ra~un"));
    const QJsonObject celije = procitajRadnuSvesku(izabran)[QStringLiteral("celije")].toObject();
    EXPECT_EQ(celije[QStringLiteral("A5")].toString(), QStringLiteral("Broj dok."));
    EXPECT_EQ(celije[QStringLiteral("C5")].toString(), QStringLiteral("12/11"));
    EXPECT_EQ(celije[QStringLiteral("A6")].toString(),
              QStringLiteral("Partner dok."));  // blank skipped
    EXPECT_EQ(celije[QStringLiteral("C6")].toString(), QStringLiteral("Kuća"));
    EXPECT_EQ(celije[QStringLiteral("A8")].toString(), QStringLiteral("Šifra"));
    EXPECT_TRUE(otvoreni.empty());
}

// Iznos gives 10.5 + 4.5 = 15, and Porez gives 2, because its Null adds nothing. The checks run
// inside the queued answer, while PrikaziSume still has the window open.
TEST_F(Izvoz, ZbirneVrednosti) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Iznos"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Porez"), AdoTip::adDouble, 8}});
    rs.dodajRed({QStringLiteral("a"), 10.5, 2.0});
    rs.dodajRed({QStringLiteral("b"), 4.5, QVariant()});
    rs.zavrsiUcitavanje();
    RecordSetModel model(rs);
    QTableView grid;
    grid.setModel(&model);
    // One field is enough: the FieldCount of 1 seen in the window shows that this set was passed
    // on.
    RecordSet labele = RecordSet::napravi({{QStringLiteral("Rbr"), AdoTip::adInteger, 4}});

    Pre_Sume* prozor = nullptr;
    ModalniOdgovori m({[&](QWidget& f) {
        prozor = qobject_cast<Pre_Sume*>(&f);
        ASSERT_NE(prozor, nullptr);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Zbirne vrednosti"));
        EXPECT_TRUE(prozor->blnSakritiSumu);
        EXPECT_EQ(prozor->rsLabele.FieldCount(), 1);
        const QAbstractItemModel* z = deo<QTableView>(f, "grdZbir")->model();
        ASSERT_EQ(z->rowCount(), 2);
        EXPECT_EQ(z->index(0, 0).data().toString(), QStringLiteral("Iznos"));
        EXPECT_DOUBLE_EQ(z->index(0, 1).data(Qt::EditRole).toDouble(), 15.0);
        EXPECT_EQ(z->index(1, 0).data().toString(), QStringLiteral("Porez"));
        EXPECT_DOUBLE_EQ(z->index(1, 1).data(Qt::EditRole).toDouble(), 2.0);
        // Leaving must close the sums and reset the flag. Both are read inside the answer, before
        // PrikaziSume returns.
        klikni(f, "cmdIzlaz");
        EXPECT_FALSE(prozor->blnSakritiSumu);
        EXPECT_FALSE(prozor->rsZbir.IsOpen());
    }});
    modRs::PrikaziSume(rs, &grid, QStringLiteral("Iznos,Porez"), true, labele);
    EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("Pre_Sume")});
}

// Fills the sums window by hand and prints from it. blnSakritiSumu decides whether the page
// carries the total, txtUkupno.
TEST_F(Izvoz, ZbirneVrednostiStampa) {
    for (const bool sakriti : {false, true}) {
        SCOPED_TRACE(sakriti);
        Pre_Sume f;
        f.rsZbir = RecordSet::napravi({{QStringLiteral("Naziv"), AdoTip::adVarWChar, 70},
                                       {QStringLiteral("Vrednost"), AdoTip::adDouble, 8}});
        f.rsZbir.dodajRed({QStringLiteral("Iznos"), 15.125});
        f.rsZbir.zavrsiUcitavanje();
        f.blnSakritiSumu = sakriti;
        f.show();
        // The answer must be queued before the print button is clicked, since the preview opens
        // during that click.
        ModalniOdgovori m({[&](QWidget& v) {
            auto* pregled = qobject_cast<Izv_Opsti*>(&v);
            ASSERT_TRUE(pregled && pregled->rptIzvor);
            const auto strana = pregled->rptIzvor->stranica(0);
            ASSERT_TRUE(strana);
            ASSERT_TRUE(strana->prva(QStringLiteral("txtNaslov")));
            EXPECT_EQ(strana->prva(QStringLiteral("txtNaslov"))->tekst,
                      QStringLiteral("Zbirne vrednosti"));
            EXPECT_EQ(strana->prva(QStringLiteral("txtUkupno")) != nullptr, !sakriti);
            std::vector<QString> polja;
            for (const report::Stavka* s : strana->objekta(QStringLiteral("Polje2")))
                polja.push_back(s->tekst);
            // The comma is the decimal sign although the default locale is C, and no zero is added
            // to fill the fourth place.
            EXPECT_EQ(polja, std::vector<QString>{QStringLiteral("15,125")});  // 4 places
        }});
        klikni(f, "cmdStampaMasina");
        EXPECT_EQ(m.prikazane, std::vector<QString>{QStringLiteral("Izv_Opsti")});
        klikni(f, "cmdIzlaz");
        EXPECT_FALSE(f.rsZbir.IsOpen());
    }
}

// Two of the shared columns are enough to tell a summed field from a plain one; sume names the
// field to add up.
Registar::Opis opisRegistra() {
    Registar::Opis o;
    o.ime = QStringLiteral("F_Izvoz_Lista");
    o.naslov = QStringLiteral("Lista");
    for (const modRs::KolonaGrida& k : koloneExcel())
        if (k.polje == QStringLiteral("Sifra") || k.polje == QStringLiteral("Iznos"))
            o.kolone.push_back(k);
    o.sume = QStringLiteral("Iznos");
    return o;
}

// Takes its rows from napraviListu, so the list itself needs no query.
class F_Izvoz_Lista : public Registar {
  public:
    F_Izvoz_Lista() : Registar(opisRegistra()) {}

  protected:
    RecordSet Lista() override { return napraviListu(); }
};

// Runs both exports from a register's own actions. The answers are used in order, so Sum has to be
// triggered before Excel.
TEST_F(Izvoz, RegistarSumeIExcel) {
    test::KukeRegistra kuke;
    F_Izvoz_Lista r;
    r.Show();
    ui::izvoz::PoveziIzvozRegistara();
    izabran = put("registar.csv");
    ModalniOdgovori m({[](QWidget& f) {
                           const QAbstractItemModel* z = deo<QTableView>(f, "grdZbir")->model();
                           ASSERT_EQ(z->rowCount(), 1);
                           EXPECT_DOUBLE_EQ(z->index(0, 1).data(Qt::EditRole).toDouble(), 1234.5);
                       },
                       [](QWidget& f) {
                           deo<QRadioButton>(f, "optIzbor_1")->setChecked(true);
                           klikni(f, "cmdOdaberi");
                       }});
    r.findChild<QAction*>(QStringLiteral("Sum"))->trigger();
    r.findChild<QAction*>(QStringLiteral("Excel"))->trigger();
    // The Excel hook belongs to the Registar class, not to r, and would otherwise stay set for
    // later tests.
    Registar::postaviExcel({});
    EXPECT_EQ(m.prikazane,
              (std::vector<QString>{QStringLiteral("Pre_Sume"), QStringLiteral("Izb_Opcije")}));
    QFile csv(izabran);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), QByteArray("Sifra;Iznos\r\nA1;1,234.50\r\nB2;\r\n"));
}

}  // namespace
}  // namespace zorel

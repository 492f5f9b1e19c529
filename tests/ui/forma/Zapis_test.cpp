// A record's column table: rows read into the record, parameters typed by the member and cut
// only when asked; a card's controls shown from the record and read back into it.
#include "core/Zapis.h"

#include "ui/DatumPolje.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/PoveziKontrole.h"
#include "ui/forma/VezaPolje.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zorel {
namespace {

// The default values matter: a field whose column is absent from the row, or null in it, is
// expected to keep zero or empty. The order of the members matters too, because the parameter test
// fills the record by position.
struct Artikal {
    QString strNaziv;
    int lngGrpId = 0;
    bool blnAktivan = false;
    double dblCena = 0;
    QDateTime dtRok;
    QString strNapomena;
};

using VrstaZapis = zapis::Vrsta;
// Each entry joins a parameter name, a row column, a kind, a width and the member that holds the
// value. The width of 5 for the name is shorter than the test's names on purpose: "Čaj od nane"
// has 11 characters, so a cut to the width shows at once.
constexpr zapis::Kolona<Artikal> kKolone[] = {
    {"Naziv", "Art_Naziv", VrstaZapis::Tekst, 5, &Artikal::strNaziv},
    {"GrpId", "Grp_Id", VrstaZapis::Id, 0, &Artikal::lngGrpId},
    {"Aktivan", "Art_Aktivan", VrstaZapis::Logicki, 0, &Artikal::blnAktivan},
    {"Cena", "Art_Cena", VrstaZapis::Broj, 0, &Artikal::dblCena},
    {"Rok", "Art_Rok", VrstaZapis::Datum, 0, &Artikal::dtRok},
    {"Napomena", "Art_Napomena", VrstaZapis::Tekst, 50, &Artikal::strNapomena},
};
// The span doesn't own the entries; it points into the array above, which lives as long as the
// program, so every test can share it.
const std::span<const zapis::Kolona<Artikal>> kArtikal(kKolone);

const QDateTime kRok(QDate(2026, 3, 15), QTime(0, 0));

// A view row without the note column; -1 is the table's truth value.
RecordSet red(const QVariant& naziv, const QVariant& grpId, const QVariant& rok) {
    // The fields differ from the column table in three ways the tests rely on: the name column is
    // in capitals, the note is absent, and Grp_Naziv has no member in the record, so it can reach
    // a control only from the row itself.
    RecordSet rs = RecordSet::napravi({{QStringLiteral("ART_NAZIV"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Grp_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Grp_Naziv"), AdoTip::adVarWChar, 20},
                                       {QStringLiteral("Art_Aktivan"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Art_Cena"), AdoTip::adDouble, 8},
                                       {QStringLiteral("Art_Rok"), AdoTip::adDBTimeStamp, 8}});
    // Values go in by position, in the order of the fields declared above, so a new field needs
    // its value at the same place here. Loading is closed before the set is handed out.
    rs.dodajRed({naziv, grpId, QStringLiteral("Čajevi"), -1, 1234.5, rok});
    rs.zavrsiUcitavanje();
    return rs;
}

TEST(Zapis, RedUZapis) {
    const Artikal a = zapis::izReda(red(QStringLiteral("Čaj od nane"), 7, kRok), kArtikal);
    EXPECT_EQ(a.strNaziv, QStringLiteral("Čaj od nane"));  // columns match without case
    EXPECT_EQ(a.lngGrpId, 7);
    EXPECT_TRUE(a.blnAktivan);
    EXPECT_DOUBLE_EQ(a.dblCena, 1234.5);
    EXPECT_EQ(a.dtRok, kRok);
    // The set has no note column, so the member keeps its empty default and the missing column is
    // no error.
    EXPECT_TRUE(a.strNapomena.isEmpty());

    // Null values in columns that do exist: null text becomes an empty string and a null id
    // becomes 0, so after reading, a null id and a stored 0 look the same in the record.
    const Artikal prazan = zapis::izReda(red(QVariant(), QVariant(), QVariant()), kArtikal);
    EXPECT_TRUE(prazan.strNaziv.isEmpty());
    EXPECT_EQ(prazan.lngGrpId, 0);
}

// Rows of sets with other fields, or other orders, read in turn through one table; and two
// tables built one after the other in the same place, each read by its own names.
TEST(Zapis, RedoviRaznihSkupova) {
    // The price is the first field here and the fifth in red(), and there is no Grp_Id. A column
    // position remembered from one set would therefore pick a wrong value, or none, in the other.
    RecordSet drugi = RecordSet::napravi({{QStringLiteral("Art_Cena"), AdoTip::adDouble, 8},
                                          {QStringLiteral("Art_Napomena"), AdoTip::adVarWChar, 20},
                                          {QStringLiteral("Art_Naziv"), AdoTip::adVarWChar, 20}});
    // The product is 333.26667, with more decimals than a money format keeps, so any rounding on
    // the way into the record would fail the comparison below.
    drugi.dodajRed({3.333 * 99.99, QStringLiteral("napomena"), QStringLiteral("Kafa")});
    drugi.zavrsiUcitavanje();
    // Two passes read the sets in the order first, second, first, second, so each kind of set is
    // also read after the other one and not just on a fresh start.
    for (int i = 0; i < 2; ++i) {
        const Artikal a = zapis::izReda(red(QStringLiteral("Čaj"), 7, kRok), kArtikal);
        EXPECT_EQ(a.strNaziv, QStringLiteral("Čaj"));
        EXPECT_DOUBLE_EQ(a.dblCena, 1234.5);
        EXPECT_TRUE(a.strNapomena.isEmpty());
        const Artikal b = zapis::izReda(drugi, kArtikal);
        EXPECT_EQ(b.strNaziv, QStringLiteral("Kafa"));
        EXPECT_EQ(b.lngGrpId, 0);
        EXPECT_DOUBLE_EQ(b.dblCena, 3.333 * 99.99);
        EXPECT_EQ(b.strNapomena, QStringLiteral("napomena"));
    }
    for (const char* kolona : {"Art_Naziv", "Art_Napomena"}) {
        // The vector is freed at the end of each pass, so the next one, of the same size, may get
        // the same address. If lookups were remembered by address alone, the second pass would
        // read "Kafa" from Art_Naziv where "napomena" from Art_Napomena is expected.
        const std::vector<zapis::Kolona<Artikal>> tabela{
            {"Naziv", kolona, VrstaZapis::Tekst, 20, &Artikal::strNaziv}};
        Artikal c;
        zapis::uZapis(c, drugi, std::span<const zapis::Kolona<Artikal>>(tabela));
        EXPECT_EQ(c.strNaziv, QLatin1String(kolona) == QLatin1String("Art_Naziv")
                                  ? QStringLiteral("Kafa")
                                  : QStringLiteral("napomena"));
    }
}

TEST(Zapis, Parametri) {
    const Artikal a{QStringLiteral("Čaj od nane"), 7, true, 2.5, QDateTime(), QString()};
    struct Slucaj {
        zapis::Secenje secenje;
        QString naziv;
    };
    // The same record is turned into parameters twice. Without cutting, all 11 characters pass
    // although the declared width is 5; with cutting to the width, "Čaj o" is left. The width
    // counts characters, not bytes: Č counts as one.
    for (const Slucaj& s : {Slucaj{zapis::Secenje::Ne, a.strNaziv},
                            Slucaj{zapis::Secenje::NaSirinu, QStringLiteral("Čaj o")}}) {
        const ListaParametara l = zapis::parametri(a, kArtikal, s.secenje);
        // This one must stop the test on failure, since the lines below index the list up to 5.
        ASSERT_EQ(l.size(), 6);
        EXPECT_EQ(l[0].ime, QStringLiteral("@Naziv"));
        EXPECT_EQ(l[0].vrednost.toString(), s.naziv);
        // The types follow the order of the column table. The flag goes out as a boolean even
        // though the row in red() delivers it as the integer -1, so the type doesn't come from the
        // set that was read.
        const int tipovi[] = {AdoTip::adVarWChar, AdoTip::adInteger, AdoTip::adBoolean,
                              AdoTip::adDouble,   AdoTip::adDate,    AdoTip::adVarWChar};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(l[i].tip, tipovi[i]) << i;
        // The declared size is 5 in both cases, also when the value itself is left longer.
        EXPECT_EQ(l[0].velicina, 5);
        // No date passes as a null date.
        EXPECT_FALSE(l[4].vrednost.toDateTime().isValid());
    }
}

// A card of the kit's controls.
class Kartica : public QWidget {
  public:
    // The object names are the link to kPolja below: the binding is told a control's name and
    // finds it among the card's children. Renaming a control here means renaming it there. The
    // layout hands each control to the card, which deletes it.
    Kartica() {
        auto* l = new QVBoxLayout(this);
        for (const char* ime : {"txtNaziv", "txtCena", "txtNapomena"}) {
            auto* t = new QLineEdit;
            t->setObjectName(QLatin1String(ime));
            l->addWidget(t);
        }
        auto* c = new QCheckBox;
        c->setObjectName(QStringLiteral("chkAktivan"));
        l->addWidget(c);
        l->addWidget(new DatumPolje(QStringLiteral("dtpRok"), QDate(1899, 12, 30)));
        l->addWidget(new VezaPolje("lblGrupa", "cmdGrupa", {}));
    }
    // A text box is looked for first, then a label. The label's pointer is used without a check,
    // so the name must belong to one of the two kinds.
    QString tekst(const char* ime) const {
        if (auto* t = findChild<QLineEdit*>(QLatin1String(ime))) return t->text();
        return findChild<QLabel*>(QLatin1String(ime))->text();
    }
};

using forma::Prikaz;
// Each entry ties a control's name to a column name, which kArtikal in turn ties to a member. The
// optional parts are the way of showing, the column with a reference's name, and a number mask.
// Grp_Naziv is not in the record, so showing it needs the row as well.
const forma::PoljeForme kPolja[] = {
    {"txtNaziv", "Art_Naziv", Prikaz::Unicode},
    {"txtCena", "Art_Cena", Prikaz::Kako, nullptr, "##,##0.00"},
    {"txtNapomena", "Art_Napomena"},
    {"chkAktivan", "Art_Aktivan"},
    {"dtpRok", "Art_Rok"},
    {"lblGrupa", "Grp_Id", Prikaz::Kako, "Grp_Naziv"},
};

TEST(PoveziKontrole, PrikazIPonovoUZapis) {
    struct Slucaj {
        QVariant grpId, rok;
        const char* tag;
        const char* grupa;
    };
    // The second case has a null id and a null date. The row still carries "Čajevi" as the group
    // name, so the empty label expected there proves that the name is shown on account of the id
    // and not merely because the row has one.
    for (const Slucaj& s :
         {Slucaj{7, kRok, "7", "Čajevi"}, Slucaj{QVariant(), QVariant(), "", ""}}) {
        Kartica k;
        const RecordSet rs = red(QStringLiteral("Čaj"), s.grpId, s.rok);
        const Artikal a = zapis::izReda(rs, kArtikal);
        forma::prikazi(k, kPolja, kArtikal, a, &rs);
        EXPECT_EQ(k.tekst("txtCena"), QStringLiteral("1,234.50"));
        EXPECT_EQ(k.findChild<QLabel*>(QStringLiteral("lblGrupa"))->property("Tag").toString(),
                  QLatin1String(s.tag));
        EXPECT_EQ(k.tekst("lblGrupa"), QString::fromUtf8(s.grupa));

        // Reading back goes into a fresh record, so the equal values below must have come from the
        // controls. The price makes the full trip: 1234.5 is shown as "1,234.50" and parsed back
        // to 1234.5.
        Artikal nazad;
        nazad.strNapomena = QStringLiteral("ostaje");  // bound: read back empty
        forma::procitaj(k, kPolja, kArtikal, nazad);
        EXPECT_EQ(nazad.strNaziv, a.strNaziv);
        EXPECT_EQ(nazad.lngGrpId, a.lngGrpId);
        EXPECT_EQ(nazad.blnAktivan, a.blnAktivan);
        EXPECT_DOUBLE_EQ(nazad.dblCena, a.dblCena);
        EXPECT_TRUE(nazad.strNapomena.isEmpty());
        // No date on the card reads back as the zero date.
        EXPECT_EQ(nazad.dtRok, s.rok.isValid() ? kRok : modStandardneFunkcije::NultiDatum());
    }
}

// References shown and read back: a selection label (its id in "Tag") like a reference field,
// and a field whose id of 0 shows as chosen ("0", as a stored row without one) while Null and,
// without the flag, 0 show none; whether each holds a choice.
TEST(PoveziKontrole, OznakeVezaINulaIzabrana) {
    QWidget k;
    auto* l = new QVBoxLayout(&k);
    auto* oznaka = new QLabel;
    oznaka->setObjectName(QStringLiteral("lblRoba"));
    oznaka->setProperty("Tag", QString());
    l->addWidget(oznaka);
    l->addWidget(new VezaPolje("lblLag", "cmdLag", {}));
    const forma::PoljeForme roba{"lblRoba", "Rob_Id", Prikaz::Kako, "Grp_Naziv"};
    // Not const, because the loop switches its zero flag for each case. The cases hold a pointer
    // to it, so they see the change.
    forma::PoljeForme lager{"lblLag", "Zlg_Id", Prikaz::Kako, "Grp_Naziv"};
    auto* natpisLagera = k.findChild<QLabel*>(QStringLiteral("lblLag"));
    struct Slucaj {
        const char* opis;
        const forma::PoljeForme* polje;
        QLabel* natpis;
        bool nulaIzabrana;
        QVariant id;
        const char *tag, *tekst;
        bool izabrano;
    };
    // The cases with id 0 differ in the flag alone: with it the Tag is "0" and the name is shown,
    // without it both are empty. A null id is no choice even with the flag set.
    const Slucaj slucajevi[] = {
        {"oznaka", &roba, oznaka, false, 7, "7", "Čajevi", true},
        {"oznaka bez", &roba, oznaka, false, 0, "", "", false},
        {"nula izabrana", &lager, natpisLagera, true, 0, "0", "Čajevi", true},
        {"Null nije izabran", &lager, natpisLagera, true, QVariant(), "", "", false},
        {"nula bez oznake", &lager, natpisLagera, false, 0, "", "", false},
        {"veza", &lager, natpisLagera, true, 3, "3", "Čajevi", true},
    };
    // One row serves all the cases and its group name is filled in, so an empty label can come
    // only from the id passed to the call.
    const RecordSet rs = red(QStringLiteral("Čaj"), 7, kRok);
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        lager.nulaIzabrana = c.nulaIzabrana;
        forma::prikazi(k, *c.polje, c.id, &rs);
        EXPECT_EQ(c.natpis->property("Tag").toString(), QLatin1String(c.tag));
        EXPECT_EQ(c.natpis->text(), QString::fromUtf8(c.tekst));
        EXPECT_EQ(forma::izabrano(k, *c.polje), c.izabrano);
        // A null id also converts to 0, so the number read back can't tell a chosen 0 from no
        // choice; that takes the check on the line above.
        EXPECT_EQ(forma::procitaj(k, *c.polje, QMetaType::fromType<int>()).toInt(), c.id.toInt());
        // Clearing must leave no choice even for a field that accepts 0 as one, so it can't simply
        // store 0. It also keeps one case's id from leaking into the next.
        forma::obrisi(k, *c.polje);
        EXPECT_FALSE(forma::izabrano(k, *c.polje));
    }
    // A chooser's pick shows its name as given.
    forma::prikazi(k, roba, 9, QStringLiteral(" Sto "));
    // The spaces on both sides survive: a name handed in directly is not trimmed.
    EXPECT_EQ(oznaka->text(), QStringLiteral(" Sto "));
    EXPECT_EQ(forma::procitaj(k, roba, QMetaType::fromType<int>()).toInt(), 9);
}

// Under the program's locale, which groups thousands with points, a number reads back as it was
// shown: without a mask, through a grouping mask with decimals and through one without.
TEST(PoveziKontrole, BrojeviSaTackomZaHiljade) {
    // One member is an int while the others are doubles, yet all three use the same number kind in
    // the table below, so the conversion has to follow the member's type.
    struct Iznosi {
        double dblUlog = 0;
        int lngRok = 0;
        double dblRabat = 0;
    };
    constexpr zapis::Kolona<Iznosi> kKoloneIznosa[] = {
        {"Ulog", "Ulog", VrstaZapis::Broj, 0, &Iznosi::dblUlog},
        {"Rok", "Rok", VrstaZapis::Broj, 0, &Iznosi::lngRok},
        {"Rabat", "Rabat", VrstaZapis::Broj, 0, &Iznosi::dblRabat},
    };
    const std::span<const zapis::Kolona<Iznosi>> kIznosi(kKoloneIznosa);
    const forma::PoljeForme kPoljaIznosa[] = {
        {"txtUlog", "Ulog"},
        {"txtRok", "Rok", Prikaz::Kako, nullptr, "##,##0"},
        {"txtRabat", "Rabat", Prikaz::Kako, nullptr, "##,##0.00"},
    };
    // The default locale belongs to the whole process. It is kept here and put back at the end,
    // because other tests expect a number like "1,234.50".
    const QLocale bio;
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    QWidget k;
    auto* l = new QVBoxLayout(&k);
    for (const char* ime : {"txtUlog", "txtRok", "txtRabat"}) {
        auto* t = new QLineEdit;
        t->setObjectName(QLatin1String(ime));
        l->addWidget(t);
    }
    // The risky values are those whose thousands point could pass for a decimal one: 1500 through
    // "##,##0" is shown as "1.500", which must read back as 1500 and not 1.5. The others cover a
    // pure fraction, zero, and a number with two groups.
    const Iznosi slucajevi[] = {{1500, 1500, 1234.5}, {0.25, 7, 0}, {1234567.5, 12000, 1000}};
    for (const Iznosi& a : slucajevi) {
        SCOPED_TRACE(a.dblUlog);
        forma::prikazi(k, kPoljaIznosa, kIznosi, a);
        Iznosi nazad;
        forma::procitaj(k, kPoljaIznosa, kIznosi, nazad);
        EXPECT_DOUBLE_EQ(nazad.dblUlog, a.dblUlog);
        EXPECT_EQ(nazad.lngRok, a.lngRok);
        EXPECT_DOUBLE_EQ(nazad.dblRabat, a.dblRabat);
    }
    // The box still holds the last case, 1234567.5. Without a mask it gets the decimal comma but
    // no thousands points.
    EXPECT_EQ(k.findChild<QLineEdit*>(QStringLiteral("txtUlog"))->text(),
              QStringLiteral("1234567,5"));
    QLocale::setDefault(bio);
}

// A note kept in 7-bit letters shows them as Serbian ones and reads back what the box holds; a
// selection label shows and gives its id and name, and is emptied; a label that keeps no id
// only shows its value (a total), and gives nothing back.
TEST(PoveziKontrole, TekstSamoZaPrikazILabelaSelekcije) {
    struct Beleska {
        QString strNapomena;
        int lngOjId = 0, lngNatpis = 0;
    };
    constexpr zapis::Kolona<Beleska> kKoloneBeleske[] = {
        {"Napomena", "Napomena", VrstaZapis::Tekst, 250, &Beleska::strNapomena},
        {"OjId", "Oj_Id", VrstaZapis::Id, 0, &Beleska::lngOjId},
        {"Natpis", "Natpis", VrstaZapis::Id, 0, &Beleska::lngNatpis},
    };
    const std::span<const zapis::Kolona<Beleska>> kBeleska(kKoloneBeleske);
    const forma::PoljeForme kPoljaBeleske[] = {
        {"txtNapomena", "Napomena", Prikaz::SamoPrikaz},
        {"lblOJ", "Oj_Id", Prikaz::Kako, "Oj_Naziv"},
        {"lblNatpis", "Natpis"},
    };
    QWidget k;
    auto* l = new QVBoxLayout(&k);
    auto* napomena = new QLineEdit;
    napomena->setObjectName(QStringLiteral("txtNapomena"));
    l->addWidget(napomena);
    QLabel* oj = PoljaSelekcije::veza("lblOJ");
    l->addWidget(oj);
    auto* natpis = new QLabel(QStringLiteral("Odeljenje:"));
    natpis->setObjectName(QStringLiteral("lblNatpis"));
    l->addWidget(natpis);

    struct Slucaj {
        const char* napomena;  // as stored
        QVariant ojId;
        const char* prikazano;
        const char* tag;
        const char* naziv;
    };
    // In the first case ~ stands for č and { for š, so "Ra~un {kole" is shown as "Račun škole".
    // The second has a null id next to a filled name, and both Tag and text must stay empty.
    const Slucaj slucajevi[] = {
        {"Ra~un {kole", 7, "Račun škole", "7", "Prodaja"},
        {"bez ~", QVariant(), "bez č", "", ""},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.napomena);
        RecordSet rs = RecordSet::napravi({{QStringLiteral("Napomena"), AdoTip::adVarWChar, 250},
                                           {QStringLiteral("Oj_Id"), AdoTip::adInteger, 4},
                                           {QStringLiteral("Oj_Naziv"), AdoTip::adVarWChar, 50}});
        rs.dodajRed({QString::fromLatin1(c.napomena), c.ojId, QStringLiteral("Prodaja")});
        rs.zavrsiUcitavanje();
        const Beleska b = zapis::izReda(rs, kBeleska);
        forma::prikazi(k, kPoljaBeleske, kBeleska, b, &rs);
        EXPECT_EQ(napomena->text(), QString::fromUtf8(c.prikazano));
        EXPECT_EQ(oj->property("Tag").toString(), QLatin1String(c.tag));
        EXPECT_EQ(oj->text(), QLatin1String(c.naziv));
        // The set has no Natpis column, so the member stays 0, and that 0 replaces the caption the
        // label was created with.
        EXPECT_EQ(natpis->text(), QStringLiteral("0"));

        Beleska nazad;
        forma::procitaj(k, kPoljaBeleske, kBeleska, nazad);
        // What comes back is the shown text with its Serbian letters, not the stored form: the
        // replacement is not undone on reading.
        EXPECT_EQ(nazad.strNapomena, QString::fromUtf8(c.prikazano));
        EXPECT_EQ(nazad.lngOjId, b.lngOjId > 0 ? b.lngOjId : 0);
    }
    forma::obrisi(k, kPoljaBeleske[1]);
    EXPECT_EQ(oj->property("Tag").toString(), QString());
    EXPECT_EQ(PoljaSelekcije::idIz(oj), 0);
}

}  // namespace
}  // namespace zorel

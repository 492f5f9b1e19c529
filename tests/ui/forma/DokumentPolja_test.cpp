// A document's declared fields: what an id reads for Null, how the writers store empty texts,
// ids and truth values and which place each writes, the grid columns' alignment, and the dialog
// shown from a record that keeps its references' names and read back, multi-line text included;
// a number box's own mask and empty zero, one field shown alone, the declared fields ordered
// by a register that keeps its own columns; a time of day, a new record's emptied controls, a
// value of the dialog's own, what is typed; a buyer of either kind in one selection label, a
// selection's text shown with its choice kept.
#include "core/Dokument.h"
#include "data/modFont.h"
#include "tests/support/SrpskiLokal.h"

#include "ui/forma/DokumentKolone.h"
#include "ui/forma/PoljaSelekcije.h"
#include "ui/forma/VezaPolje.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace zorel {
namespace {

struct Racun {
    int id = 0, kupacId = 0, tipId = 0;
    QString broj, izjava, opis, napomena, kupac;
    bool poklon = false;
    double porez = 0;
};

using dokument::Mesto;
using VrstaRacuna = zapis::Vrsta;
const dokument::Polje<Racun> kPoljaRacuna[] = {
    {.parametar = "Id",
     .kolona = "R_Id",
     .vrsta = VrstaRacuna::Id,
     .clan = &Racun::id,
     .mesto = Mesto::Tabela},
    {.parametar = "KupacId",
     .kolona = "Kupac_Id",
     .vrsta = VrstaRacuna::Id,
     .clan = &Racun::kupacId,
     .kontrola = "lblKupac",
     .izbor = "F_Izbor",
     .nulaId = -1,
     .nazivClan = &Racun::kupac},
    {.parametar = "TipId",
     .kolona = "Tip_Id",
     .vrsta = VrstaRacuna::Id,
     .clan = &Racun::tipId,
     .mesto = Mesto::Dodaj},
    {.parametar = "Broj",
     .kolona = "R_Broj",
     .vrsta = VrstaRacuna::Tekst,
     .clan = &Racun::broj,
     .prazan = dokument::Prazan::Tekst,
     .naslov = "Broj",
     .poravnanje = dokument::Poravnanje::Centar,
     .kontrola = "txtBroj"},
    {.parametar = "Izjava",
     .kolona = "R_Izjava",
     .vrsta = VrstaRacuna::Tekst,
     .clan = &Racun::izjava,
     .prazan = dokument::Prazan::Null},
    {.parametar = "Opis", .kolona = "R_Opis", .vrsta = VrstaRacuna::Tekst, .clan = &Racun::opis},
    {.parametar = "Napomena",
     .kolona = "R_Napomena",
     .vrsta = VrstaRacuna::Tekst,
     .clan = &Racun::napomena,
     .kontrola = "txtNapomena",
     .prikaz = dokument::Prikaz::Unicode},
    {.parametar = "Poklon",
     .kolona = "R_Poklon",
     .vrsta = VrstaRacuna::Logicki,
     .clan = &Racun::poklon},
    {.parametar = "Porez",
     .kolona = "R_Porez",
     .vrsta = VrstaRacuna::Broj,
     .clan = &Racun::porez,
     .mesto = Mesto::Izmeni,
     .naslov = "Porez",
     .format = "##,##0.00"},
    {.kolona = "Kupac", .vrsta = VrstaRacuna::Tekst, .mesto = Mesto::Lista, .naslov = "Kupac"},
};
const std::span<const dokument::Polje<Racun>> kRacun(kPoljaRacuna);

TEST(DokumentPolja, NullIdaIRedBezClana) {
    RecordSet rs = RecordSet::napravi({{QStringLiteral("R_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Kupac_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Tip_Id"), AdoTip::adInteger, 4},
                                       {QStringLiteral("Kupac"), AdoTip::adVarWChar, 20}});
    rs.dodajRed({5, QVariant(), QVariant(), QStringLiteral("Marko")});
    rs.dodajRed({6, 9, 3, QStringLiteral("Ana")});
    rs.zavrsiUcitavanje();
    rs.MoveFirst();
    Racun r = zapis::izReda(rs, kRacun);
    EXPECT_EQ(r.id, 5);
    EXPECT_EQ(r.kupacId, -1);  // its declared Null
    EXPECT_EQ(r.tipId, 0);
    EXPECT_TRUE(r.kupac.isEmpty());  // a column only the list gives is not loaded
    rs.MoveNext();
    zapis::uZapis(r, rs, kRacun);
    EXPECT_EQ(r.kupacId, 9);
    EXPECT_EQ(r.tipId, 3);
    EXPECT_FALSE(zapis::vrednost(r, kPoljaRacuna[9]).isValid());
}

TEST(DokumentPolja, UpisPoMestuIPraznimVrednostima) {
    struct Slucaj {
        bool dodaj;
        QStringList kolone;
    };
    const Slucaj slucajevi[] = {
        {true, {"Kupac_Id", "Tip_Id", "R_Broj", "R_Izjava", "R_Opis", "R_Napomena", "R_Poklon"}},
        {false, {"Kupac_Id", "R_Broj", "R_Izjava", "R_Opis", "R_Napomena", "R_Poklon", "R_Porez"}},
    };
    Racun r{.kupacId = -1, .tipId = 4, .poklon = true, .porez = 12.35};
    r.izjava = QStringLiteral("");
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.dodaj);
        const Sql::Vezivanja v = dokument::vezivanja(r, kRacun, s.dodaj);
        QStringList kolone;
        for (const Sql::Vez& b : v) kolone << b.ime;
        EXPECT_EQ(kolone, s.kolone);
        const auto vrednost = [&](const char* k) {
            for (const Sql::Vez& b : v)
                if (b.ime == QLatin1String(k)) return b.vrednost;
            return QVariant(QStringLiteral("nema"));
        };
        EXPECT_TRUE(vrednost("Kupac_Id").isNull());  // an id below 1
        const QVariant broj = vrednost("R_Broj");    // a null text stored as an empty one
        EXPECT_TRUE(broj.metaType() == QMetaType::fromType<QString>() &&
                    !broj.toString().isNull() && broj.toString().isEmpty());
        EXPECT_FALSE(vrednost("R_Izjava").isValid());  // an empty text stored as Null
        EXPECT_TRUE(vrednost("R_Opis").toString().isNull());
        EXPECT_EQ(vrednost("R_Poklon").toInt(), -1);
        if (!s.dodaj) {
            EXPECT_NEAR(vrednost("R_Porez").toDouble(), 12.35, 1e-9);
        }
        // The procedures' parameters go by the same places.
        const ListaParametara l = dokument::parametri(r, kRacun, s.dodaj);
        EXPECT_EQ(l.size(), s.kolone.size());
    }
}

TEST(DokumentPolja, KoloneIPoravnanje) {
    const modRs::KoloneGrida k = forma::koloneDokumenta(dokument::opisi(kRacun));
    ASSERT_EQ(k.size(), 3);
    EXPECT_EQ(k[0].polje, QStringLiteral("R_Broj"));
    EXPECT_EQ(k[0].poravnanje, modRs::Poravnanje::Centar);
    EXPECT_EQ(k[1].polje, QStringLiteral("R_Porez"));
    EXPECT_EQ(k[1].poravnanje, modRs::Poravnanje::Opste);
    EXPECT_EQ(k[1].format, QStringLiteral("##,##0.00"));
    EXPECT_EQ(k[2].polje, QStringLiteral("Kupac"));
}

TEST(DokumentPolja, DijalogIzZapisaINazad) {
    QWidget d;
    auto* l = new QVBoxLayout(&d);
    auto* broj = new QLineEdit;
    broj->setObjectName(QStringLiteral("txtBroj"));
    auto* napomena = new QPlainTextEdit;
    napomena->setObjectName(QStringLiteral("txtNapomena"));
    auto* kupac = new VezaPolje("lblKupac", "cmdKupac", {});
    for (QWidget* w : {static_cast<QWidget*>(broj), static_cast<QWidget*>(napomena),
                       static_cast<QWidget*>(kupac)})
        l->addWidget(w);

    Racun r;
    r.kupacId = 9;
    r.kupac = QStringLiteral("Petrovi} Ana ");  // the record's name, as it is
    r.broj = QStringLiteral("15/26");
    r.napomena = QStringLiteral("Prvi red\ndrugi ~");
    // Without the references, and leaving a control out.
    forma::prikazi(d, kRacun, r, false, true, {"txtBroj"});
    EXPECT_EQ(kupac->id(), 0);
    EXPECT_TRUE(broj->text().isEmpty());
    EXPECT_EQ(napomena->toPlainText(), modFont::UnicodeUWin(r.napomena));

    forma::prikazi(d, kRacun, r);
    EXPECT_EQ(kupac->id(), 9);
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblKupac"))->text(), kupac->zaPrikaz(r.kupac));
    EXPECT_EQ(broj->text(), r.broj);

    broj->setText(QStringLiteral("16/26"));
    Racun nazad;
    forma::procitaj(d, kRacun, nazad, {"txtNapomena"});
    EXPECT_EQ(nazad.broj, QStringLiteral("16/26"));
    EXPECT_EQ(nazad.kupacId, 9);
    EXPECT_TRUE(nazad.napomena.isEmpty());
    forma::procitaj(d, kRacun, nazad);
    EXPECT_EQ(nazad.napomena, r.napomena);
}

struct Iznosi {
    double iznos = 0, porez = 0;
};
const dokument::Polje<Iznosi> kPoljaIznosa[] = {
    {.kolona = "Iznos", .vrsta = VrstaRacuna::Broj, .clan = &Iznosi::iznos, .kontrola = "txtIznos"},
    {.kolona = "Porez",
     .vrsta = VrstaRacuna::Broj,
     .clan = &Iznosi::porez,
     .format = "#,##0.0000",
     .kontrola = "txtPorez",
     .formatKontrole = "##,##0.00",
     .praznaNula = true},
};
const std::span<const dokument::Polje<Iznosi>> kIznosi(kPoljaIznosa);

// The tax box shows its own mask (not the register column's) and a zero as an empty box, and
// reads back what it shows; one field shown alone leaves the others as typed.
TEST(DokumentPolja, MaskaIPraznaNulaUDijalogu) {
    const test::SrpskiLokalUTestu lokal;
    QWidget d;
    auto* l = new QVBoxLayout(&d);
    auto* iznos = new QLineEdit;
    iznos->setObjectName(QStringLiteral("txtIznos"));
    auto* porez = new QLineEdit;
    porez->setObjectName(QStringLiteral("txtPorez"));
    l->addWidget(iznos);
    l->addWidget(porez);
    struct Slucaj {
        double porez;
        const char* prikaz;
    };
    for (const Slucaj& c : {Slucaj{0, ""}, Slucaj{3.333 * 99.99, "333,27"},
                            Slucaj{1234.5, "1.234,50"}, Slucaj{-55.55, "-55,55"}}) {
        SCOPED_TRACE(c.prikaz);
        forma::prikazi(d, kIznosi, Iznosi{.iznos = 3.333, .porez = c.porez});
        EXPECT_EQ(porez->text(), QLatin1String(c.prikaz));
        EXPECT_EQ(iznos->text(), QStringLiteral("3,333"));
        Iznosi nazad;
        forma::procitaj(d, kIznosi, nazad);
        EXPECT_NEAR(nazad.porez, c.porez, 0.005);
        EXPECT_DOUBLE_EQ(nazad.iznos, 3.333);
    }
    iznos->setText(QStringLiteral("12x"));
    forma::prikaziPolje(d, kIznosi, Iznosi{.iznos = 7, .porez = 20}, "Porez");
    EXPECT_EQ(porez->text(), QStringLiteral("20,00"));
    EXPECT_EQ(iznos->text(), QStringLiteral("12x"));
}

struct Obracun {
    double kurs = 0, ukupno = 0;
};
QString cetiriDecimale(double d) { return QString::number(d, 'f', 4); }
double kaoBroj(const QString& t) { return t.trimmed().toDouble(); }
const dokument::Polje<Obracun> kPoljaObracuna[] = {
    {.kolona = "Kurs",
     .vrsta = VrstaRacuna::Broj,
     .clan = &Obracun::kurs,
     .kontrola = "txtKurs",
     .uBroj = kaoBroj,
     .uTekst = cetiriDecimale},
    {.kolona = "Ukupno",
     .vrsta = VrstaRacuna::Broj,
     .clan = &Obracun::ukupno,
     .mesto = dokument::Mesto::Prikaz,
     .kontrola = "lblUkupno",
     .formatKontrole = "##,##0.00"},
};
const std::span<const dokument::Polje<Obracun>> kObracun(kPoljaObracuna);

// A number shown as its own routine writes it and read back by its own; a total on a label,
// shown through its mask and emptied; a selection's label takes the id, not the total.
TEST(DokumentPolja, SvojPrikazBrojaIOznakaZbira) {
    const test::SrpskiLokalUTestu lokal;
    QWidget d;
    auto* l = new QVBoxLayout(&d);
    auto* kurs = new QLineEdit;
    kurs->setObjectName(QStringLiteral("txtKurs"));
    auto* ukupno = new QLabel;
    ukupno->setObjectName(QStringLiteral("lblUkupno"));
    for (QWidget* w : std::initializer_list<QWidget*>{kurs, ukupno}) l->addWidget(w);

    forma::prikazi(d, kObracun, Obracun{.kurs = 117.5, .ukupno = 3.333 * 99.99});
    EXPECT_EQ(kurs->text(), QStringLiteral("117.5000"));
    EXPECT_EQ(ukupno->text(), QStringLiteral("333,27"));

    kurs->setText(QStringLiteral("61.9581"));
    Obracun nazad{.ukupno = 5};
    forma::procitaj(d, kObracun, nazad, {"lblUkupno"});
    EXPECT_DOUBLE_EQ(nazad.kurs, 61.9581);
    EXPECT_EQ(nazad.ukupno, 5);

    forma::obrisi(d, kObracun);
    EXPECT_TRUE(ukupno->text().isEmpty());
    EXPECT_TRUE(kurs->text().isEmpty());

    // A label keeping an id in "Tag" is a selection's, not a total's: it takes the id.
    ukupno->setProperty("Tag", QStringLiteral("7"));
    ukupno->setText(QStringLiteral("Izabrano"));
    forma::prikazi(d, kObracun, Obracun{.ukupno = 12});
    EXPECT_EQ(ukupno->property("Tag").toString(), QStringLiteral("12"));
    EXPECT_NE(ukupno->text(), QStringLiteral("12,00"));
}

// A register's own columns come first, in its order and under its captions (a column no field
// declares is the list's own); the other fields follow uncaptioned.
TEST(DokumentPolja, KoloneRegistraKojiImaSvoje) {
    const modRs::KoloneGrida registar = {{QStringLiteral("Kupac"), QStringLiteral("Kupac"), 2000},
                                         {QStringLiteral("R_Porez"), QStringLiteral("PDV"), 900},
                                         {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 800}};
    const std::vector<dokument::OpisPolja> p = forma::saKolonama(dokument::opisi(kRacun), registar);
    ASSERT_EQ(p.size(), size_t(std::size(kPoljaRacuna)) + 1);
    QStringList prve, naslovi;
    for (size_t i = 0; i < 3; ++i) prve << p[i].kolona, naslovi << p[i].naslov;
    EXPECT_EQ(prve, (QStringList{QStringLiteral("Kupac"), QStringLiteral("R_Porez"),
                                 QStringLiteral("Saldo")}));
    EXPECT_EQ(naslovi, (QStringList{QStringLiteral("Kupac"), QStringLiteral("PDV"),
                                    QStringLiteral("Saldo")}));
    EXPECT_EQ(p[1].mesto, Mesto::Izmeni);
    EXPECT_EQ(p[1].sirinaKolone, 900);
    EXPECT_EQ(p[2].mesto, Mesto::Lista);
    for (size_t i = 3; i < p.size(); ++i) EXPECT_TRUE(p[i].naslov.isEmpty()) << i;
    EXPECT_EQ(forma::koloneDokumenta(p).size(), 3);
}

struct Otprema {
    int redBr = 0, kupacId = 0;
    double kolicina = 0;
    QDateTime datum, vreme;
    bool pdv = false;
    QString opis, kupac;
};

const dokument::Polje<Otprema> kPoljaOtpreme[] = {
    {.kolona = "O_Red_Br",
     .vrsta = VrstaRacuna::Broj,
     .clan = &Otprema::redBr,
     .kontrola = "txtRbr"},
    {.kolona = "Kupac_Id",
     .vrsta = VrstaRacuna::Id,
     .clan = &Otprema::kupacId,
     .kontrola = "lblKupac",
     .izbor = "F_Izbor",
     .nazivClan = &Otprema::kupac},
    {.kolona = "O_Kolicina",
     .vrsta = VrstaRacuna::Broj,
     .clan = &Otprema::kolicina,
     .kontrola = "txtKolicina"},
    {.kolona = "O_Datum",
     .vrsta = VrstaRacuna::Datum,
     .clan = &Otprema::datum,
     .kontrola = "dtpDatum"},
    {.kolona = "O_Vreme",
     .vrsta = VrstaRacuna::Datum,
     .clan = &Otprema::vreme,
     .kontrola = "dtpVreme",
     .vreme = true},
    {.kolona = "O_PDV", .vrsta = VrstaRacuna::Logicki, .clan = &Otprema::pdv, .kontrola = "chkPDV"},
    {.kolona = "O_Opis",
     .vrsta = VrstaRacuna::Tekst,
     .clan = &Otprema::opis,
     .kontrola = "txtOpis",
     .prikaz = dokument::Prikaz::Unicode},
    {.kolona = "Kupac",
     .vrsta = VrstaRacuna::Tekst,
     .clan = &Otprema::kupac,
     .mesto = Mesto::Prikaz},
};
const std::span<const dokument::Polje<Otprema>> kOtprema(kPoljaOtpreme);

template <class W>
W* kontrolaOtpreme(QWidget& d, const char* ime) {
    auto* w = new W;
    w->setObjectName(QLatin1String(ime));
    d.layout()->addWidget(w);
    return w;
}

TEST(DokumentPolja, VremeNovZapisVrednostIOtkucano) {
    QWidget d;
    new QVBoxLayout(&d);
    auto* rbr = kontrolaOtpreme<QLineEdit>(d, "txtRbr");
    auto* kolicina = kontrolaOtpreme<QLineEdit>(d, "txtKolicina");
    auto* datum = kontrolaOtpreme<QDateEdit>(d, "dtpDatum");
    datum->setMinimumDate(QDate(1900, 1, 1));
    auto* vreme = kontrolaOtpreme<QTimeEdit>(d, "dtpVreme");
    vreme->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* pdv = kontrolaOtpreme<QCheckBox>(d, "chkPDV");
    auto* opis = kontrolaOtpreme<QPlainTextEdit>(d, "txtOpis");
    auto* kupac = new VezaPolje("lblKupac", "cmdKupac", {});
    d.layout()->addWidget(kupac);

    Otprema o;
    o.redBr = 7;
    o.kupacId = 4;
    o.kupac = QStringLiteral("Kupac");
    o.kolicina = 3.333;
    o.datum = QDateTime(QDate(2026, 3, 17), QTime(0, 0));
    o.vreme = QDateTime(QDate(1899, 12, 30), QTime(10, 11, 12));
    o.pdv = true;
    o.opis = QStringLiteral("^a~ak");
    forma::prikazi(d, kOtprema, o);
    EXPECT_EQ(vreme->time(), QTime(10, 11, 12));
    Otprema nazad;
    forma::procitaj(d, kOtprema, nazad);
    EXPECT_EQ(nazad.vreme, o.vreme);  // the time on the zero date
    EXPECT_EQ(nazad.datum, o.datum);
    EXPECT_DOUBLE_EQ(nazad.kolicina, 3.333);
    EXPECT_EQ(nazad.opis, o.opis);

    // What is typed, trimmed; a control of another kind or a field without one: nothing.
    rbr->setText(QStringLiteral(" 8a "));
    EXPECT_EQ(forma::otkucano(d, kOtprema, "O_Red_Br"), QStringLiteral("8a"));
    EXPECT_EQ(forma::otkucano(d, kOtprema, "O_Opis"), modFont::UnicodeUWin(o.opis));
    EXPECT_TRUE(forma::otkucano(d, kOtprema, "O_PDV").isEmpty());
    EXPECT_TRUE(forma::otkucano(d, kOtprema, "Kupac").isEmpty());

    // A value of the dialog's own, as the field shows it, and read back by its member's type.
    forma::prikaziVrednost(d, kOtprema, "O_Opis", QStringLiteral("~esma"));
    EXPECT_EQ(opis->toPlainText(), modFont::UnicodeUWin(QStringLiteral("~esma")));
    forma::prikaziVrednost(d, kOtprema, "O_Kolicina", 99.99);
    EXPECT_EQ(forma::procitajVrednost(d, kOtprema, "O_Kolicina").toDouble(), 99.99);
    forma::prikaziVrednost(d, kOtprema, "O_Kolicina", 1234.5, "##,##0.00");
    EXPECT_EQ(kolicina->text(), modRs::Formatiraj(1234.5, QStringLiteral("##,##0.00")));
    forma::prikaziVrednost(d, kOtprema, "O_Datum", QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    EXPECT_EQ(forma::procitajVrednost(d, kOtprema, "O_Datum").toDateTime().date(),
              QDate(2026, 4, 1));
    forma::prikaziVrednost(d, kOtprema, "Kupac", QStringLiteral("x"));  // no control: nothing
    EXPECT_FALSE(forma::procitajVrednost(d, kOtprema, "Kupac").isValid());

    // A new record: every bound control emptied but those left out.
    forma::obrisi(d, kOtprema, {"txtRbr"});
    EXPECT_EQ(rbr->text(), QStringLiteral(" 8a "));
    EXPECT_TRUE(kolicina->text().isEmpty());
    EXPECT_EQ(datum->date(), datum->minimumDate());
    EXPECT_EQ(vreme->time(), QTime(0, 0));
    EXPECT_FALSE(pdv->isChecked());
    EXPECT_TRUE(opis->toPlainText().isEmpty());
    EXPECT_EQ(kupac->id(), 0);
    Otprema prazno;
    forma::procitaj(d, kOtprema, prazno, {"txtRbr"});
    EXPECT_FALSE(prazno.datum.date() > QDate(1899, 12, 30));  // no date
    EXPECT_EQ(prazno.kolicina, 0);
}

struct Kupac {
    int plId = 0, flId = 0, porId = 0;
    QString pravno, fizicko, stopa;
};
const dokument::Polje<Kupac> kPoljaKupca[] = {
    {.kolona = "Pl_Id",
     .vrsta = VrstaRacuna::Id,
     .clan = &Kupac::plId,
     .kontrola = "lblPL",
     .nazivClan = &Kupac::pravno,
     .oznakaTaga = "PL"},
    {.kolona = "Fl_Id",
     .vrsta = VrstaRacuna::Id,
     .clan = &Kupac::flId,
     .kontrola = "lblPL",
     .nazivClan = &Kupac::fizicko,
     .oznakaTaga = "FL"},
    {.kolona = "Por_Id",
     .vrsta = VrstaRacuna::Id,
     .clan = &Kupac::porId,
     .kontrola = "lblPorez",
     .nazivClan = &Kupac::stopa},
};
const std::span<const dokument::Polje<Kupac>> kKupac(kPoljaKupca);

// One label holds a legal or a natural person's buyer, its "Tag" the kind's mark and the id: a
// buyer shown, read back as its own kind only, replaced by a pick of the other kind; a tag of
// another form reads as none. A selection's or a reference's text alone keeps its choice.
TEST(DokumentPolja, KupacObeVrsteIStopa) {
    QWidget d;
    auto* l = new QVBoxLayout(&d);
    QLabel* kupac = PoljaSelekcije::veza("lblPL");
    QLabel* stopa = PoljaSelekcije::veza("lblPorez");
    auto* tip = new VezaPolje("lblTur", "cmdTur", {});
    for (QWidget* w : std::initializer_list<QWidget*>{kupac, stopa, tip}) l->addWidget(w);

    struct Slucaj {
        Kupac z;
        const char *tag, *tekst;
    };
    const Slucaj slucajevi[] = {
        {{.plId = 12, .porId = 3, .pravno = "Alfa d.o.o.", .stopa = "20%:Opsta"},
         "PL12",
         "Alfa d.o.o."},
        {{.flId = 45, .fizicko = "Petrovi} Ana"}, "FL45", "Petrovi} Ana"},
        {{}, "", ""},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.tag);
        kupac->setProperty("Tag", QStringLiteral("PL99"));  // the last buyer shown
        kupac->setText(QStringLiteral("Stari"));
        forma::obrisi(d, kKupac);
        forma::prikazi(d, kKupac, c.z);
        EXPECT_EQ(kupac->property("Tag").toString(), QLatin1String(c.tag));
        EXPECT_EQ(kupac->text(), modFont::UnicodeUWin(QLatin1String(c.tekst)));
        EXPECT_EQ(stopa->text(), modFont::UnicodeUWin(c.z.stopa));
        Kupac nazad{.plId = 7, .flId = 7};
        forma::procitaj(d, kKupac, nazad);
        EXPECT_EQ(nazad.plId, c.z.plId);
        EXPECT_EQ(nazad.flId, c.z.flId);
        EXPECT_EQ(nazad.porId, c.z.porId);
        EXPECT_EQ(forma::izabrano(d, kKupac, "Pl_Id"), c.z.plId > 0 || c.z.flId > 0);
    }

    // A pick of the other kind replaces the buyer; none of one kind leaves the other's.
    forma::prikaziIzbor(d, kKupac, "Pl_Id", 12, QStringLiteral("Alfa"));
    forma::prikaziIzbor(d, kKupac, "Fl_Id", 45, QStringLiteral("Ana"));
    EXPECT_EQ(kupac->property("Tag").toString(), QStringLiteral("FL45"));
    forma::prikaziIzbor(d, kKupac, "Pl_Id", 0, QString());
    EXPECT_EQ(kupac->property("Tag").toString(), QStringLiteral("FL45"));
    EXPECT_EQ(kupac->text(), QStringLiteral("Ana"));
    EXPECT_EQ(forma::procitajVrednost(d, kKupac, "Pl_Id").toInt(), 0);
    forma::prikaziIzbor(d, kKupac, "Fl_Id", 0, QString());
    EXPECT_TRUE(kupac->property("Tag").toString().isEmpty());
    EXPECT_TRUE(kupac->text().isEmpty());
    kupac->setProperty("Tag", QStringLiteral("12"));
    EXPECT_EQ(forma::procitajVrednost(d, kKupac, "Pl_Id").toInt(), 0);
    EXPECT_EQ(forma::procitajVrednost(d, kKupac, "Fl_Id").toInt(), 0);

    // The rates the rows sum up to shown, the chosen rate kept; a reference field's the same.
    forma::prikaziIzbor(d, kKupac, "Por_Id", 3, QStringLiteral("20%:Opsta"));
    forma::prikaziNatpis(d, kKupac, "Por_Id", QStringLiteral("10%, 20%"));
    EXPECT_EQ(stopa->text(), QStringLiteral("10%, 20%"));
    EXPECT_EQ(forma::procitajVrednost(d, kKupac, "Por_Id").toInt(), 3);
    tip->postavi(5, QStringLiteral("Usluge"));
    forma::prikaziNatpis(d, forma::PoljeForme{"lblTur", "Tur_Id"}, QStringLiteral("U, R"));
    EXPECT_EQ(tip->natpis()->text(), QStringLiteral("U, R"));
    EXPECT_EQ(tip->id(), 5);
}

}  // namespace
}  // namespace zorel

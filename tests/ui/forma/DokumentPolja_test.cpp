// A document's declared fields: what an id reads for Null, how the writers store empty texts,
// ids and truth values and which place each writes, the grid columns' alignment, and the dialog
// shown from a record that keeps its references' names and read back, multi-line text included.
#include "core/Dokument.h"
#include "data/modFont.h"

#include "ui/forma/DokumentKolone.h"
#include "ui/forma/VezaPolje.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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

}  // namespace
}  // namespace zorel

// The calculations of transfers, internal dispatches and internal receipts on stored documents:
// the retail headers (number, basis, trade-book number, the dispatch's title and price column),
// the line names, the dispatch's prices with tax, the wholesale lines by the firm's VAT status,
// the location's prices and the receipt's year, the tax breakdown, the refusal of a summary's
// member, the choice by destination, and the drawn page's totals and texts.
#include "core/firme/clsKomitent.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "ledger/knjige/clsTK.h"
#include "purchasing/kalkulacije/StampaPrenosa.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "tests/sales/prijemnice/Prijemnica.h"
#include "tests/sales/stampa/StraneIzgleda.h"

#include <gtest/gtest.h>

using namespace zorel;

namespace {

QDateTime danKalkulacije(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

class KalkulacijePrenosaDb : public test::StampaPrijemnicaDb {
  protected:
    void SetUp() override {
        StampaPrijemnicaDb::SetUp();
        grupa =
            id(s("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv) VALUES (1, 'Alati') RETURNING "
                 "Grp_Id"));
        rob = roba(s("A1"), 4);
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_NAZIV = 'Čekić', Grp_Id = :g WHERE Rob_Id = :r"),
                    {{s("g"), grupa}, {s("r"), rob}});
        firmaUPDV(true);
    }
    void TearDown() override {
        sesija().strVrstaDelatnosti.clear();
        sesija().strTipIR.clear();
        firmaUPDV(true);
        StampaPrijemnicaDb::TearDown();
    }
    void firmaUPDV(bool da) {
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PDV = :d WHERE Pl_Id = :p"),
                    {{s("d"), da ? -1 : 0}, {s("p"), firmaPl}});
        clsKomitent::deljeni().Vidi(1);
    }
    void izmeni(const char* sql, int id) { Sql::izvrsi(db(), s(sql), {{s("i"), id}}); }

    // A transfer from the wholesale location into `ponor` on 1 June 2026 with one line.
    int prenosnica(int ponor, double kol, double pros, double prod, int redBr = 3) {
        const int z = clsPrenosnica().Dodaj(veleprodaja, 0, ponor, 0, redBr,
                                            QStringLiteral("%1/26").arg(redBr),
                                            danKalkulacije(2026, 6, 1), QString(), 0);
        EXPECT_GT(z, 0);
        EXPECT_GT(clsPrenosnica().DodajStavku(z, rob, 4, 1, kol, pros, prod, 0), 0);
        return z;
    }
    int prijemnica(int zlg, const QDateTime& datum, double kol, double cena, double prod) {
        const int z = clsInternaPrijemnica().Dodaj(zlg, 0, 0, 0, 2, s("IP-2"), datum, QString(), 0);
        EXPECT_GT(z, 0);
        EXPECT_GT(clsInternaPrijemnica().DodajStavku(z, rob, 1, kol, cena, prod), 0);
        return z;
    }
    int otpremnica(int zlg, int zip, double kol, double cena, double prod) {
        const int z = clsInternaOtpremnica().Dodaj(zlg, 0, 0, 0, zip, 4, s("IO-4"),
                                                   danKalkulacije(2026, 6, 1),
                                                   danKalkulacije(2026, 6, 1), QString());
        EXPECT_GT(z, 0);
        EXPECT_GT(clsInternaOtpremnica().DodajStavku(z, rob, 1, kol, cena, 0, prod), 0);
        return z;
    }
    // A manual trade-book row of the location on 1 June 2026.
    void redTK(int zlg, const char* opis) {
        EXPECT_GT(
            clsTK().TK_Dodaj(zlg, 1, danKalkulacije(2026, 6, 1), s(opis), 10, 0, QDateTime(), 0),
            0);
    }
    std::vector<QString> tekstovi(const char* ime) {
        std::vector<QString> r;
        if (predato.empty()) return r;
        for (const report::Stavka* x : predato.back()->stranica(0)->objekta(s(ime)))
            r.push_back(x->tekst);
        return r;
    }
    bool ima(const char* ime) { return !tekstovi(ime).empty(); }
    // The pairs of texts on the first page of the last print whose places overlap.
    QStringList preklapanja() {
        QStringList r;
        std::vector<const report::Stavka*> t;
        for (const report::Stavka& x : predato.back()->stranica(0)->stavke)
            if (x.vrsta == report::Stavka::Tekst && !x.tekst.trimmed().isEmpty()) t.push_back(&x);
        for (size_t i = 0; i < t.size(); ++i)
            for (size_t j = i + 1; j < t.size(); ++j)
                if (t[i]->mesto.intersects(t[j]->mesto))
                    r << t[i]->objekat + s(" / ") + t[j]->objekat;
        return r;
    }

    int grupa = 0, rob = 0;
};

// The three retail headers: number, basis (with the trade-book number where it applies) and
// the dispatch's title and price column.
TEST_F(KalkulacijePrenosaDb, ZaglavljaMaloprodaje) {
    struct Slucaj {
        const char* opis;
        std::function<void()> stampa;
        const char *broj, *osnov, *naslov, *lager;
    };
    const auto prenos = [this](const char* delatnost, bool tk, bool posle) {
        return [=, this] {
            sesija().strVrstaDelatnosti = s(delatnost);
            const int z = prenosnica(lager, 1.5, 99.99, 139.99);
            if (posle) izmeni("UPDATE Zag_Pren SET Zpren_Rbr_Kalk = 7 WHERE Zpren_Id = :i", z);
            if (tk) redTK(lager, "Pren. br. 3, Veleprodaja");
            kalkulacijaPrenosa::KalkulacijaPrenosnice(z);
        };
    };
    const auto prijem = [this](bool izOtpremnice, const char* nazivLagera, bool tk) {
        return [=, this] {
            const int zip = prijemnica(lager, danKalkulacije(2026, 6, 1), 1.5, 99.99, 139.99);
            if (izOtpremnice) {
                const int izl = lokacija("", false);
                Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Naziv = :n WHERE Zlg_Id = :i"),
                            {{s("n"), s(nazivLagera)}, {s("i"), izl}});
                otpremnica(izl, zip, 1.5, 99.99, 139.99);
            }
            if (tk) redTK(lager, "Interna prijemnica br. IP-2");
            kalkulacijaPrenosa::MaloprodajnaInternePrijemnice(zip);
        };
    };
    const Slucaj slucajevi[] = {
        {"neproknjizena prenosnica: redni broj", prenos("", false, false), "3",
         "Prenosnica rbr. 3, br.dok. 3/26, Datum:01.06.2026; Iz lagera: Veleprodaja",
         "Kalkulacija cena br.", "Prodavnica"},
        {"proknjizena prenosnica: broj kalkulacije", prenos("", true, true), "7",
         "Prenosnica rbr. 3, br.dok. 3/26, Datum:01.06.2026; Iz lagera: Veleprodaja",
         "Kalkulacija cena br.", "Prodavnica"},
        {"KNJIZARA sa redom knjige", prenos("KNJIZARA", true, true), "7",
         // The day's manual row follows the transfer's own row of the book.
         "Prenosnica rbr. 3, br.dok. 3/26, Datum:01.06.2026; Iz lagera: Veleprodaja; TK broj: 2",
         "Kalkulacija cena br.", "Prodavnica"},
        {"KNJIZARA bez reda knjige", prenos("KNJIZARA", false, true), "7",
         "Prenosnica rbr. 3, br.dok. 3/26, Datum:01.06.2026; Iz lagera: Veleprodaja",
         "Kalkulacija cena br.", "Prodavnica"},
        {"prijemnica iz otpremnice", prijem(true, "Šabac", true), "0",
         "Interna otpremnica rbr. 4, br.dok. IO-4; Izlazni lager: Šabac; TK broj: 1",
         "Kalkulacija cena br.", "Prodavnica"},
        {"otpremnica bez naziva lagera", prijem(true, "", false), "0",
         // The receipt's own row of the book gives its number.
         "Interna otpremnica rbr. 4, br.dok. IO-4; ; TK broj: 1", "Kalkulacija cena br.",
         "Prodavnica"},
        {"prijemnica bez otpremnice", prijem(false, "", false), "0",
         "Interna prijemnica rbr. 2, br.dok. IP-2; TK broj: 1", "Kalkulacija cena br.",
         "Prodavnica"},
        {"interna otpremnica",
         [this] {
             kalkulacijaPrenosa::MaloprodajnaInterneOtpremnice(
                 otpremnica(lager, 0, 1.5, 80, 99.99));
         },
         " ", "Interna otpremnica rbr. 4, br.dok. IO-4", "Kalkulacija cena", "Prodavnica"},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        predato.clear();
        for (const char* t :
             {"TK", "Sint_Otp", "Zint_Otp", "Sint_Pri", "Zint_Pri", "Stv_Pren", "Zag_Pren"})
            Sql::izvrsi(db(), s("DELETE FROM ") + s(t));
        c.stampa();
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(tekst("txtBroj"), s(c.broj));
        EXPECT_EQ(tekst("txtOsnov"), s(c.osnov));
        EXPECT_EQ(tekst("txtNaslov"), s(c.naslov));
        EXPECT_EQ(tekst("txtLager"), s(c.lager));
        EXPECT_EQ(tekst("txtDatDok"), s("01.06.2026"));
        // The tax breakdown is never printed here.
        EXPECT_FALSE(ima("fldPor_Opis"));
        sesija().strVrstaDelatnosti.clear();
    }
}

// The transfer's line name: with the old code, without it, and the group first under MARVOK.
TEST_F(KalkulacijePrenosaDb, NazivRobePrenosa) {
    struct Slucaj {
        const char *opis, *tip, *stara, *naziv;
    };
    std::vector<int> visine;
    for (const Slucaj& c : {Slucaj{"bez stare sifre", "", "", "Čekić"},
                            Slucaj{"sa starom sifrom", "TIP 1", "S-9", "Čekić:S-9"},
                            Slucaj{"MARVOK", "MARVOK", "S-9", "Alati; \nČekić"}}) {
        SCOPED_TRACE(c.opis);
        predato.clear();
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_Stara_Sifra = :s WHERE Rob_Id = :r"),
                    {{s("s"), *c.stara ? QVariant(s(c.stara)) : QVariant()}, {s("r"), rob}});
        sesija().strTipIR = s(c.tip);
        kalkulacijaPrenosa::MaloprodajnaPrenosnice(prenosnica(lager, 1.5, 99.99, 139.99));
        EXPECT_EQ(tekst("fldROB_NAZIV"), s(c.naziv));
        visine.push_back(predato.back()->stranica(0)->prva(s("fldROB_NAZIV"))->mesto.height());
    }
    // The group's line stands above the name's on the page.
    EXPECT_GT(visine[2], visine[1] * 3 / 2);
}

// 1.5 at 99.99 without VAT at 20 %: 179.98 with tax 30.00, the same at a location at selling
// and at purchase prices; the column shows the price without tax instead of the value.
TEST_F(KalkulacijePrenosaDb, CeneInterneOtpremnice) {
    for (const bool prodajne : {true, false}) {
        SCOPED_TRACE(prodajne ? "prodajne cene" : "nabavne cene");
        predato.clear();
        const int zlg = prodajne ? lager : veleprodaja;
        const int zio = otpremnica(zlg, 0, 1.5, 80.55, 99.99);
        clsInternaOtpremnica o;
        o.IzlistajStavke(zio);
        const RecordSet l = kalkulacijaPrenosa::LinijeInterneOtpremnice(o.rsSlista);
        ASSERT_EQ(l.RecordCount(), 1);
        EXPECT_NEAR(l.value(s("Prod_Cena")).toDouble(), 119.988, 1e-9);
        EXPECT_NEAR(l.value(s("Prodajna_Vrednost")).toDouble(), 179.982, 1e-9);
        EXPECT_NEAR(l.value(s("Porez")).toDouble(), 29.997, 1e-9);
        EXPECT_NEAR(l.value(s("Nabavna_Vrednost")).toDouble(), 120.825, 1e-9);
        EXPECT_NEAR(l.value(s("RuC")).toDouble(), 29.16, 1e-9);

        kalkulacijaPrenosa::MaloprodajnaInterneOtpremnice(zio);
        EXPECT_EQ(tekst("fldPROD_CENA"), s("119,99"));
        EXPECT_EQ(tekst("fldPRODAJNA_VREDNOST"), s("179,98"));
        EXPECT_EQ(tekst("fldPOREZ"), s("30,00"));
        EXPECT_EQ(tekst("fldRUC"), s("29,16"));
        EXPECT_EQ(tekst("fldProdCenBezPDV"), s("99,99"));
        EXPECT_FALSE(ima("fldProdVredBezPDV"));
        EXPECT_FALSE(ima("fldProdVredBezPDVSum"));
        EXPECT_EQ(tekst("txtProdVred"), s("Prodajna cena bez PDV"));
    }
    // A dispatch without lines prints nothing.
    predato.clear();
    const int prazna =
        clsInternaOtpremnica().Dodaj(lager, 0, 0, 0, 0, 5, s("IO-5"), danKalkulacije(2026, 6, 1),
                                     danKalkulacije(2026, 6, 1), QString());
    kalkulacijaPrenosa::MaloprodajnaInterneOtpremnice(prazna);
    EXPECT_TRUE(predato.empty());
}

// The internal receipt's wholesale lines: 3.333 at 99.99 sold at 139.99, 20 %, by the firm's VAT
// status, the location's prices and the receipt's date; the tax breakdown only for a VAT payer
// from 2010.
TEST_F(KalkulacijePrenosaDb, VeleprodajnaInternePrijemnice) {
    struct Slucaj {
        const char* opis;
        bool pdv, prodajne;
        QDateTime datum;
        const char *prodCena, *prodVred, *bezPdv, *vredBezPdv, *ruc;
        bool porezi;
    };
    const QDateTime d2010 = danKalkulacije(2010, 1, 1), d2009 = danKalkulacije(2009, 12, 31);
    const Slucaj slucajevi[] = {
        {"PDV, prodajne", true, true, d2010, "167,99", "559,90", "139,99", "466,59", "133,32",
         true},
        {"PDV, nabavne", true, false, d2010, "119,99", "399,92", "99,99", "333,27", "0,00", true},
        {"van PDV, prodajne", false, true, d2010, "139,99", "466,59", "139,99", "466,59", "133,32",
         false},
        {"van PDV, nabavne", false, false, d2010, "99,99", "333,27", "99,99", "333,27", "0,00",
         false},
        {"2009, prodajne", true, true, d2009, "139,99", "466,59", "", "", "133,32", false},
        {"2009, nabavne", true, false, d2009, "139,99", "466,59", "", "", "133,32", false},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        predato.clear();
        firmaUPDV(c.pdv);
        // Each case's receipt alone bears its number.
        Sql::izvrsi(db(), s("DELETE FROM Zint_Pri"));
        const int zip = prijemnica(c.prodajne ? lager : veleprodaja, c.datum, 3.333, 99.99, 139.99);
        kalkulacijaPrenosa::VeleprodajnaInternePrijemnice(zip);
        ASSERT_EQ(predato.size(), 1u);
        EXPECT_EQ(tekst("fldNETO_CENA"), s("99,99"));
        EXPECT_EQ(tekst("fldNABAVNA_VREDNOST"), s("333,27"));
        EXPECT_EQ(tekst("fldPROD_CENA"), s(c.prodCena));
        EXPECT_EQ(tekst("fldPROD_VREDNOST"), s(c.prodVred));
        EXPECT_EQ(tekst("fldPROD_CENA_BEZ_PDV"), s(c.bezPdv));
        EXPECT_EQ(tekst("fldPROD_VREDNOST_BEZ_PDV"), s(c.vredBezPdv));
        EXPECT_EQ(tekst("fldRUC"), s(c.ruc));
        EXPECT_EQ(tekst("txtOsnov"), s("Interna prijemnica rbr. 2, br.dok. IP-2"));
        EXPECT_EQ(tekst("txtBroj"), s("2"));  // no calculation number: the ordinal
        EXPECT_FALSE(ima("lblZavisni"));
        EXPECT_EQ(ima("fldPor_Opis"), c.porezi);
        if (c.porezi) {
            EXPECT_EQ(tekst("fldPor_Opis"), s("Opšta stopa PDV-a 20%"));
        }
    }
}

// A summary's member prints nothing; a wholesale destination prints the wholesale calculation
// without a tax breakdown, any other the retail one.
TEST_F(KalkulacijePrenosaDb, IzborPrenosnice) {
    const int zp = id(s("INSERT INTO Zbirna_Prenosnica (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, "
                        "Zp_Red_Br) VALUES (1, :a, :b, 1) RETURNING Zp_Id"),
                      {{s("a"), veleprodaja}, {s("b"), lager}});
    const int clan = prenosnica(lager, 1.5, 99.99, 139.99);
    Sql::izvrsi(db(), s("UPDATE Zag_Pren SET Zp_Id = :p WHERE Zpren_Id = :i"),
                {{s("p"), zp}, {s("i"), clan}});
    kalkulacijaPrenosa::KalkulacijaPrenosnice(clan);
    EXPECT_TRUE(predato.empty());
    EXPECT_EQ(poslednja(), s("Ova prenosnica je deo zbirne prenosnice!"));

    const int vp = lokacija("Centralni", true);
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Veleprodaja = -1 WHERE Zlg_Id = :i"),
                {{s("i"), vp}});
    const int z = prenosnica(vp, 3.333, 99.99, 139.99, 4);
    izmeni("UPDATE Zag_Pren SET Zpren_Rbr_Kalk = 5 WHERE Zpren_Id = :i", z);
    kalkulacijaPrenosa::KalkulacijaPrenosnice(z);
    ASSERT_EQ(predato.size(), 1u);
    EXPECT_EQ(tekst("txtBroj"), s("5"));
    EXPECT_EQ(tekst("txtLager"), s("Centralni"));
    EXPECT_EQ(tekst("txtOsnov"), s("Prenosnica rbr. 4, br.dok. 4/26"));
    EXPECT_EQ(tekst("fldPROD_CENA"), s("167,99"));
    EXPECT_EQ(tekst("fldRUC"), s("133,32"));
    EXPECT_FALSE(ima("fldPor_Opis"));
    EXPECT_GT(predato.back()->sirinaPapira(), predato.back()->visinaPapira());  // landscape

    kalkulacijaPrenosa::KalkulacijaPrenosnice(prenosnica(lager, 1.5, 99.99, 139.99));
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(tekst("txtNaslov"), s("Kalkulacija cena br."));
}

// The drawn retail page of a two-line transfer: the totals in the Serbian form and no text
// laid over another.
TEST_F(KalkulacijePrenosaDb, StranaMaloprodaje) {
    const int z = prenosnica(lager, 3.333, 99.99, 1399.99);
    EXPECT_GT(clsPrenosnica().DodajStavku(z, rob, 4, 2, 1.5, 1000.01, 1500.5, 0), 0);
    kalkulacijaPrenosa::MaloprodajnaPrenosnice(z);
    ASSERT_EQ(predato.size(), 1u);
    // 3.333 × 99.99 + 1.5 × 1000.01 and 3.333 × 1399.99 + 1.5 × 1500.5.
    EXPECT_EQ(tekstovi("fldSuma_NABAVNA_VREDNOST"), std::vector<QString>{s("1.833,28")});
    EXPECT_EQ(tekstovi("fldSuma_PRODAJNA_VREDNOST"), std::vector<QString>{s("6.916,92")});
    EXPECT_EQ(preklapanja(), QStringList());
    // The wholesale page of a receipt with its tax breakdown.
    kalkulacijaPrenosa::VeleprodajnaInternePrijemnice(
        prijemnica(lager, danKalkulacije(2026, 6, 1), 3.333, 99.99, 1399.99));
    ASSERT_EQ(predato.size(), 2u);
    EXPECT_EQ(tekstovi("fldSuma_NABAVNA_VREDNOST"), std::vector<QString>{s("333,27")});
    EXPECT_EQ(preklapanja(), QStringList());
}

// 3.333 @ 99.99 at 20 % and 2.5 @ 40.01 at 10 % (the documents carry no discount): each
// calculation of a transfer, an internal receipt and an internal dispatch prints each quantity
// as typed and a value a reader recomputes, numbers in the Serbian form, the date as
// dd.mm.yyyy, nothing cut.
TEST_F(KalkulacijePrenosaDb, StraneSeRacunaju) {
    const int drugi = roba(s("B2"), 5);
    const QDateTime dan = danKalkulacije(2026, 6, 1);
    const auto prenos = [&](int ponor) {
        const int z = prenosnica(ponor, 3.333, 99.99, 139.99);
        EXPECT_GT(clsPrenosnica().DodajStavku(z, drugi, 5, 2, 2.5, 40.01, 59.99, 0), 0);
        return z;
    };
    const auto prijem = [&](int zlg) {
        const int z = prijemnica(zlg, dan, 3.333, 99.99, 139.99);
        EXPECT_GT(clsInternaPrijemnica().DodajStavku(z, drugi, 2, 2.5, 40.01, 59.99), 0);
        return z;
    };
    const int zio = otpremnica(lager, 0, 3.333, 99.99, 139.99);
    EXPECT_GT(clsInternaOtpremnica().DodajStavku(zio, drugi, 2, 2.5, 40.01, 0, 59.99), 0);
    const struct {
        const char* ime;
        void (*stampa)(int);
        int id;
    } kalkulacije[] = {
        {"MaloprodajnaPrenosnice", &kalkulacijaPrenosa::MaloprodajnaPrenosnice, prenos(lager)},
        {"VeleprodajnaPrenosnice", &kalkulacijaPrenosa::VeleprodajnaPrenosnice,
         prenos(veleprodaja)},
        {"MaloprodajnaInternePrijemnice", &kalkulacijaPrenosa::MaloprodajnaInternePrijemnice,
         prijem(lager)},
        {"VeleprodajnaInternePrijemnice", &kalkulacijaPrenosa::VeleprodajnaInternePrijemnice,
         prijem(veleprodaja)},
        {"MaloprodajnaInterneOtpremnice", &kalkulacijaPrenosa::MaloprodajnaInterneOtpremnice, zio},
    };
    for (const auto& k : kalkulacije) {
        SCOPED_TRACE(k.ime);
        predato.clear();
        k.stampa(k.id);
        ASSERT_EQ(predato.size(), 1u);
        test::StraneIzgleda(*predato.back())
            .KaoOtkucana({{3.333, 0, 20}, {2.5, 0, 10}}, dan.date());
    }
}

}  // namespace

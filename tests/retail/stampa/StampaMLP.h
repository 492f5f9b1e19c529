// The retail prints' database fixture: a legal and a natural buyer, the firm's accounts, the
// prints handed over, the account chooser answered, invoices and their lines written as given.
#pragma once
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "data/Tekst.h"
#include "data/modFont.h"
#include "retail/stampa/StampaMLP.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/retail/racuni/Racun.h"
#include "tests/sales/stampa/StampaIRDb.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <QVariant>
#include <memory>
#include <optional>

namespace zorel::test {

// A print handed over, with its drawn pages as the layout tests read them.
struct PredatoMLP : Predato {
    // Builds a new reading of the pages on each call and dereferences the model, so a default
    // PredatoMLP with no model must be ruled out first.
    StraneIzgleda strane() const { return StraneIzgleda(*model); }
};

// A text as the page shows it (the 7-bit letters as Unicode).
inline QString naPapiru(const QString& t) { return modFont::ZaPrikaz(t); }

// SetUp replaces state that outlives a test (the shared firm record, the report footer, the modal
// and print handlers) and TearDown puts it back or clears it. A test writes its data with the
// helpers, calls stampaj, then reads the result and the counters.
class StampaMLPDb : public MaloprodajaDb {
  protected:
    void SetUp() override {
        MaloprodajaDb::SetUp();
        // Kept before Vidi(1) below changes the shared record; TearDown restores it.
        firma_ = clsKomitent::deljeni().rsJedno;
        plFirme = id("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
        // The firm in the VAT system unless a test says otherwise.
        Sql::izvrsi(db(), tMlp("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = :p"),
                    {{tMlp("p"), plFirme}});
        // Comes after the UPDATE so that the shared record is loaded with the new Pl_PDV. A test
        // that changes the flag later has to call this again.
        clsKomitent::deljeni().Vidi(1);
        podnozje_ = modStampa::strPodnozjeFirme;
        modStampa::strPodnozjeFirme.clear();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB, Pl_Adresa) VALUES ('K1', "
               "'Kupac Đurić', '101', 'Glavna 2') RETURNING Pl_Id");
        fizicko =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG, Fl_Telefon, Fl_Mobilni) "
               "VALUES ('Petrović', 'Ana', '0101', '011-222', '064-333') RETURNING Fl_Id");
        banka =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('B1', 'Banka') RETURNING "
               "Pl_Id");
        // Both handlers capture this fixture, so TearDown has to remove them before the object is
        // destroyed.
        Modalno::postaviRukovaoca([this](QObject* o) { return modalno(o); });
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool p) {
            // The inner braces fill the Predato base, the outer ones the derived PredatoMLP.
            predato.push_back({{std::move(m), p}});
        });
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        Modalno::postaviRukovaoca({});
        modStampa::strPodnozjeFirme = podnozje_;
        clsKomitent::deljeni().rsJedno = firma_;
        MaloprodajaDb::TearDown();
    }
    int modalno(QObject* o) {
        // Only the account chooser is answered; other dialogs get 0. With izabran empty the
        // chooser still returns 1 but carries Tr_Id 0, which is how "nothing chosen" reaches the
        // caller.
        if (o->objectName() == QLatin1String("F_Tekuci_Racun_Izbor")) {
            ++izbora;
            o->setProperty("Tr_Id", izabran ? izabran->trId : 0);
            o->setProperty("Tr_Broj", izabran ? izabran->broj : QString());
            o->setProperty("Banka", izabran ? izabran->banka : QString());
            return 1;
        }
        return 0;
    }
    // An invoice of the buyer with its lines written as given; Zim_Vrednost their sum.
    struct Linija {
        int robId;
        // A key of the tax table, not a rate: in these tests 3 goes with 18 %, 4 with 20 % and 5
        // with 10 %.
        int porId;
        // The value is stored as given, never computed from quantity and price, so a test picks
        // the rounding itself: 3.333 x 99.99 may be passed as 333.26667 or as 333.27.
        double kolicina, prodCen, prosCen, vrednost, popust = 0, bezPopusta = 0;
    };
    // An id of 0 or less is written as NULL, so racunSa(0, 0, ...) gives an invoice without a
    // buyer. The document and fiscal numbers are the same on every invoice.
    int racunSa(int plId, int flId, std::initializer_list<Linija> linije) {
        const int z = racun();
        Sql::izvrsi(db(),
                    tMlp("UPDATE Zim_Rac SET Pl_Id = :p, Fl_Id = :f, Zim_Br_Dok = '00007-M/26', "
                         "Zim_Br_Fisk_Isecka = 'F-9' WHERE Zim_Id = :z"),
                    {{tMlp("p"), plId > 0 ? QVariant(plId) : QVariant()},
                     {tMlp("f"), flId > 0 ? QVariant(flId) : QVariant()},
                     {tMlp("z"), z}});
        int rb = 0;
        double ukupno = 0;
        for (const Linija& l : linije) {
            Sql::izvrsi(
                db(),
                tMlp("INSERT INTO Sim_Rac (Zim_Id, Zlg_Id, Rob_Id, Por_Id, Sim_Red_Br, "
                     "Sim_Kolicina, Sim_Prod_Cen, Sim_Pros_Cen, Sim_Popust, Sim_Vrednost, "
                     "Sim_Prod_Cen_Bez_Popusta) VALUES (:z, :l, :r, :p, :b, :k, :c, :a, :o, "
                     ":v, :n)"),
                {{tMlp("z"), z},
                 {tMlp("l"), lager},
                 {tMlp("r"), l.robId},
                 {tMlp("p"), l.porId},
                 {tMlp("b"), ++rb},
                 {tMlp("k"), l.kolicina},
                 {tMlp("c"), l.prodCen},
                 {tMlp("a"), l.prosCen},
                 {tMlp("o"), l.popust},
                 {tMlp("v"), l.vrednost},
                 {tMlp("n"), l.bezPopusta}});
            ukupno += l.vrednost;
        }
        // Written after the loop, from the unrounded line values: 333.27 and 93 give 426.27, an
        // empty list gives 0.
        Sql::izvrsi(db(), tMlp("UPDATE Zim_Rac SET Zim_Vrednost = :v WHERE Zim_Id = :z"),
                    {{tMlp("v"), ukupno}, {tMlp("z"), z}});
        return z;
    }
    // An advance closed by the invoice: its number, rate and the amount closed.
    void avans(int zimId, const char* broj, int porId, double iznos) {
        // The advance is issued to kupac whoever the invoice's buyer is, and closed in full: the
        // same amount goes into both tables. Pass it positive and with VAT included; 590 at 18 %
        // prints as base 500 and VAT 90.
        const int zia = id(
            "INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, Zia_Vrednost) "
            "VALUES (1, :k, :p, 1, :b, :v) RETURNING Zia_Id",
            {{tMlp("k"), kupac}, {tMlp("p"), porId}, {tMlp("b"), tMlp(broj)}, {tMlp("v"), iznos}});
        Sql::izvrsi(db(),
                    tMlp("INSERT INTO Zim_Avansi (Zia_Id, Zim_Id, Por_Id, Zima_Iznos) VALUES (:a, "
                         ":z, :p, :i)"),
                    {{tMlp("a"), zia}, {tMlp("z"), zimId}, {tMlp("p"), porId}, {tMlp("i"), iznos}});
    }
    // A firm's account; redBr its ordinal.
    int racunFirme(const char* broj, int redBr, int bankId = 0) {
        // Without a bankId the account belongs to the bank made in SetUp. An ordinal of 0 stands
        // for an unnumbered account, which some printouts report as badly set up.
        return id(
            "INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj, Tr_Red_Br) VALUES (:b, :p, :t, "
            ":r) RETURNING Tr_Id",
            {{tMlp("b"), bankId > 0 ? bankId : banka},
             {tMlp("p"), plFirme},
             {tMlp("t"), tMlp(broj)},
             {tMlp("r"), redBr}});
    }
    void porezNaRuc(int robId) {
        Sql::izvrsi(db(), tMlp("UPDATE Roba SET Rob_Porez_Na_Ruc = -1 WHERE Rob_Id = :r"),
                    {{tMlp("r"), robId}});
    }
    // Returns the latest print in predato, which is not cleared here. Clear it beforehand where a
    // printout may hand nothing over, or an earlier print comes back.
    PredatoMLP stampaj(stampaMLP::Racun racun, int zimId,
                       stampaMLP::Ekran ekran = stampaMLP::Ekran::Lista) {
        stampaMLP::Poziv p;
        p.zimId = zimId;
        p.ekran = ekran;
        p.tipIR = tipIR;
        p.osveziStavke = [this] { ++osvezeno; };
        EXPECT_TRUE(stampaMLP::Stampaj(racun, p));
        EXPECT_FALSE(predato.empty());
        return predato.empty() ? PredatoMLP{} : predato.back();
    }
    // The messages of the kind shown.
    std::vector<QString> poruka(int tip) const {
        std::vector<QString> v;
        for (const ZabelezenaPoruka& p : poruke.poruke)
            if (p.tip == tip) v.push_back(p.naslov + s(": ") + p.tekst);
        return v;
    }

    struct Izbor {
        int trId;
        QString broj, banka;
    };
    std::optional<Izbor> izabran;
    // Both counters run through the whole test and are not reset between prints, so expected
    // values are cumulative.
    int izbora = 0, osvezeno = 0;
    int plFirme = 0, kupac = 0, fizicko = 0, banka = 0;
    QString tipIR;
    std::vector<PredatoMLP> predato;

  private:
    RecordSet firma_;
    QString podnozje_;
};

}  // namespace zorel::test

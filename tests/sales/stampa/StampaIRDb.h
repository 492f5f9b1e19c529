// The invoice prints' database fixture: a buyer, a natural person and a stock location, the
// prints handed over and the option dialog answered without a viewer, invoices and lines made
// through the invoice classes.
#pragma once
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/register/F_Ir_Lista.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/kartica/IzvoriKartice.h"
#include "tests/stock/nivelacije/Lager.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/StranicaModel.h"

namespace zorel {
namespace {

QDateTime dan(int g, int m, int d) { return QDateTime(QDate(g, m, d), QTime(0, 0)); }

// One print as it was handed over. The shared pointer keeps the pages readable after the print
// routine has returned; `pregled` is the flag that came with the hand-over.
struct Predato {
    std::shared_ptr<report::StranicaModel> model;
    bool pregled;
    // Takes the first object of that name on the earliest page that has one; the loop ends when
    // the model returns no further page. "-" means there is no such object, while an empty string
    // means it is there without text.
    QString operator[](const char* ime) const {
        for (int i = 0; auto st = model->stranica(i); ++i)
            if (const report::Stavka* x = st->prva(s(ime))) return model->tekst(*x);
        return s("-");
    }
    // Collects the texts in page order, for fields that repeat with each line. An unknown name
    // gives an empty vector, not "-".
    std::vector<QString> sve(const char* ime) const {
        std::vector<QString> v;
        for (int i = 0; auto st = model->stranica(i); ++i)
            for (const report::Stavka* x : st->objekta(s(ime))) v.push_back(model->tekst(*x));
        return v;
    }
};

// Replaces the print hand-over and the modal dialogs with handlers of its own, so a test can run a
// print to its end and then read the pages from `predato`. The session, the remembered selection
// and the handlers are global, hence the long clean-up in TearDown.
class StampaIRDb : public test::LagerDb {
  protected:
    void SetUp() override {
        LagerDb::SetUp();
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', 'Kupac', "
               "'101') RETURNING Pl_Id");
        fizicko =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) VALUES ('Petrovi}', "
               "'Ana', '0101') RETURNING Fl_Id");
        magacin =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Magacin', -1) RETURNING Zlg_Id");
        // The firm in VAT, as the layouts print it; its record read when a print asks.
        Sql::izvrsi(db(), s("UPDATE Pravna_Lica SET Pl_PDV = -1 WHERE Pl_Id = (SELECT Pl_Id FROM "
                            "Komitenti WHERE Kom_Id = 1)"));
        // The UPDATE above goes straight to the database, past clsKomitent. A firm record already
        // held there would still carry the old VAT flag.
        clsKomitent::deljeni().rsJedno = RecordSet();
        IzvoriKartice::obnovi(db());
        // The list's selection outlives the form, so one left by an earlier test could hide this
        // test's invoices.
        IrLista::zapamcena() = SelekcijaRacuna();
        // Both handlers capture `this` and are stored outside the fixture. TearDown has to remove
        // them before the fixture is destroyed.
        Modalno::postaviRukovaoca([this](QObject* o) { return modalno(o); });
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool p) {
            predato.push_back({std::move(m), p});
        });
        sesija().strTipIR = s("TIP 1");
    }
    // The handlers go first, while the members they use still exist; the base class is torn down
    // last. A session flag that a new test switches on belongs in this list as well.
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        Modalno::postaviRukovaoca({});
        IrLista::zapamcena() = SelekcijaRacuna();
        Sesija& se = sesija();
        se.strTipIR.clear();
        se.lngFakturnoOgranicenje = 0;
        se.blnPotpunoZakljucavanje = false;
        se.blnIRSifra = se.blnIRBarKod = se.blnIRStaraSifra = se.blnIRSifraDob = false;
        se.strVrstaDelatnosti.clear();
        LagerDb::TearDown();
    }
    // Answers dialogs by object name: 1 accepts and 0, the answer for an unlisted dialog, does
    // not. A test that needs another dialog confirmed has to add it here.
    int modalno(QObject* o) {
        if (o->objectName() == QLatin1String("F_IR_Sel")) {
            o->setProperty("blnSelektovati", true);
            return 1;
        }
        if (o->objectName() == QLatin1String("Izb_Opcije")) {
            // `opcija` is read when the dialog opens, so a test can change it between two prints.
            izbori::opcije().lngOpcija = opcija;
            return 1;
        }
        return 0;
    }
    // Adds an invoice through clsZir and returns its id. The initial values come first and the
    // test's own on top of them; the due date is 30 days after the invoice date. `ino` is passed
    // on to the initial values, and a rate of 0 is the default.
    int racun(int plId, int flId = 0, double kurs = 0, bool ino = false) {
        clsZir z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(ino));
        z.lngZlgId = magacin;
        z.lngPlId = plId;
        z.lngFlId = flId;
        z.datDatum = dan(2026, 6, 10);
        z.datValuta = dan(2026, 7, 10);
        z.dblKurs = kurs;
        return z.Dodaj();
    }
    // Adds a line and then has the invoice's values summed again, which needs the line already
    // stored. The returned id is the line's, the one serijskiBroj expects. Tax id 4 is also the
    // one artikal gives its articles.
    int stavka(int zirId, int robId, double kolicina, double cena, int porId = 4,
               double rabat = 0) {
        clsSir st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zirId));
        st.lngZirId = zirId;
        st.lngRobId = robId;
        st.lngPorId = porId;
        st.dblKolicina = kolicina;
        st.dblCena = cena;
        st.dblRabat = rabat;
        const int sirId = st.Dodaj(zirId);
        clsSir().SumirajVrednosti(zirId);
        return sirId;
    }
    // Writes the invoice total directly. Call it after the last stavka, since that method has the
    // values of the same invoice summed anew.
    void vrednost(int zirId, double v) {
        Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Vrednost = :v WHERE Zir_Id = :z"),
                    {{s("v"), v}, {s("z"), zirId}});
    }
    int artikal(const char* sifra, const char* naziv) {
        const int r = roba(s(sifra), 4, 100);
        Sql::izvrsi(db(), s("UPDATE Roba SET Rob_NAZIV = :n WHERE Rob_Id = :r"),
                    {{s("n"), s(naziv)}, {s("r"), r}});
        return r;
    }
    // The invoice id is set before Show, so the form has it when it opens. The caller owns the
    // form and must keep the pointer while using it.
    std::unique_ptr<F_Ir_Lista> otvori(int zirId = 0) {
        auto f = std::make_unique<F_Ir_Lista>();
        f->lngZirId = zirId;
        f->Show();
        return f;
    }
    // The buyer's unit "Skladi{te", "Lager 5" and the firm's unit "Radnja" on the invoice.
    void jedinice(int zirId) {
        const int pjKupca =
            id(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv, Pj_Adresa) VALUES (:p, "
                 "'Skladi{te', 'Lager 5') RETURNING Pj_Id"),
               {{s("p"), kupac}});
        const int pjFirme =
            id(s("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Naziv, Pj_Adresa) VALUES (1, "
                 "'Radnja', 'Glavna 1') RETURNING Pj_Id"));
        Sql::izvrsi(db(),
                    s("UPDATE Zi_Rac SET Pj_Id_Kupca = :k, Pj_Id_Komitenta = :f WHERE Zir_Id = :z"),
                    {{s("k"), pjKupca}, {s("f"), pjFirme}, {s("z"), zirId}});
    }
    // An advance of `iznos` at 20 % closed in full by the invoice.
    void avans(int zirId, const char* broj, double iznos, bool saPorezom) {
        // The amount includes the tax, so at 20 % the tax is one sixth of it: 120 gives 120 / 6 =
        // 20 on a base of 100. Without tax both the sum and the flag are 0.
        const int zia =
            id(s("INSERT INTO Zia_Rac (Kom_Id, Pl_Id, Por_Id, Zia_Red_Br, Zia_Br_Dok, "
                 "Zia_Vrednost, Zia_Porez, Zia_Ima_Porez) VALUES (1, :p, 4, 1, :b, :v, :t, :i) "
                 "RETURNING Zia_Id"),
               {{s("p"), kupac},
                {s("b"), s(broj)},
                {s("v"), iznos},
                {s("t"), saPorezom ? iznos / 6 : 0.0},
                {s("i"), saPorezom ? -1 : 0}});
        // The link carries the whole amount, so nothing of the advance stays open.
        Sql::izvrsi(db(),
                    s("INSERT INTO Zir_Avansi (Zia_Id, Zir_Id, Por_Id, Zira_Iznos) VALUES (:a, "
                      ":z, 4, :v)"),
                    {{s("a"), zia}, {s("z"), zirId}, {s("v"), iznos}});
    }
    // A serial number of the article that went out on the invoice line `sirId`.
    void serijskiBroj(int robId, const char* broj, int sirId) {
        const int sb = id(s("INSERT INTO Serijski_Brojevi (Rob_Id, Sb_Broj) VALUES (:r, :b) "
                            "RETURNING Sb_Id"),
                          {{s("r"), robId}, {s("b"), s(broj)}});
        // Sbp_Ident takes the id of the invoice line, not that of the invoice or the article.
        Sql::izvrsi(db(),
                    s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, "
                      "Sbp_Izlaz) VALUES (:s, 5, :i, 1)"),
                    {{s("s"), sb}, {s("i"), sirId}});
    }
    // Fills in only the invoice, the location and the sort order; the other members keep their
    // defaults. An empty `sort` asks for no particular order.
    stampaIR::Poziv poziv(int zirId, const QString& sort = {}) {
        stampaIR::Poziv p;
        p.zirId = zirId;
        p.zlgId = magacin;
        p.sortStavki = sort;
        return p;
    }

    int kupac = 0, fizicko = 0, magacin = 0;
    int opcija = 0;
    // Prints in the order they were handed over. Adding one may move the others, so a reference
    // into this vector holds only until the next print.
    std::vector<Predato> predato;
    test::TestRukovalac poruke;
};

}  // namespace
}  // namespace zorel

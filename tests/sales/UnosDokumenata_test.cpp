// The document dialogs typed through as a user would: a new document or line opened, its
// references chosen, amounts with cents, a fractional quantity, texts with Serbian letters, a
// date and a time typed, saved, opened again: every control shows what was typed.
#include "core/modStandardneFunkcije.h"
#include "sales/izlazne/F_IR_Stavka_Det.h"
#include "sales/izlazne/clsZir.h"
#include "sales/otpremnice/F_Otpremnica_Det.h"
#include "sales/predracuni/F_Zipr_Stavka_Det.h"
#include "sales/predracuni/clsIzlazniPredracun.h"
#include "sales/prijemnice/F_Zak_Det.h"
#include "tests/sales/izlazne/Dijalozi.h"

#include <QPlainTextEdit>
#include <QTimeEdit>
#include <functional>
#include <memory>

using namespace zorel;

namespace {

// Drives five document dialogs through one table-driven test. The fixture seeds the goods, person,
// shop and two parent headers, and each Dokument then supplies callbacks and control names for one
// dialog. The loop fills and saves a first dialog, takes the new id from it and opens a second
// dialog on that id to compare. That id is the only thing passed between the two phases, so the
// compared values come from loading and not from widgets still holding the typing.
QString tUd(const char* t) { return QString::fromUtf8(t); }

class UnosDokumenataDb : public test::DijaloziRacunaDb {
  protected:
    // The base runs first because lager and kupac, used for both headers below, come from it. The
    // invoice and the pro-forma are added here since the two line dialogs need a parent id.
    void SetUp() override {
        DijaloziRacunaDb::SetUp();
        roba =
            id("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES "
               "(1, 4, 1, 'R1', 'Roba') RETURNING Rob_Id");
        osoba =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Peric', 'Pera') "
               "RETURNING Fl_Id");
        prodavnica =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
               "VALUES (1, 2, 'Komision', -1) RETURNING Zlg_Id");
        clsZir z;
        z.PostaviInicijalneVrednosti(false);
        z.lngZlgId = lager;
        z.lngPlId = kupac;
        zir = z.Dodaj();
        clsIzlazniPredracun p;
        p.PostaviInicijalneVrednosti(false);
        p.lngZlgId = lager;
        p.lngPlId = kupac;
        zipr = p.Dodaj();
    }

    // What a control shows, and typing into it.
    static QString prikazano(QWidget& f, const char* ime) {
        // A multi-line box is looked up by type first; findChild gives null when the name belongs
        // to another kind of widget, and the inherited helper then reads it.
        if (auto* e = f.findChild<QPlainTextEdit*>(QLatin1String(ime))) return e->toPlainText();
        return tekst(f, ime);
    }
    static void otkucaj(QWidget& f, const char* ime, const QString& t) {
        // The return keeps a multi-line box from also reaching upisi. setPlainText replaces the
        // whole content, so a prefilled default does not mix with the typed text.
        if (auto* e = f.findChild<QPlainTextEdit*>(QLatin1String(ime))) return e->setPlainText(t);
        upisi(f, ime, t);
    }

    int roba = 0, osoba = 0, prodavnica = 0, zir = 0, zipr = 0;
};

struct Otkucano {
    const char* kontrola;
    const char* tekst;
    bool broj;  // compared as the number it reads
};

// Filled by position, so the order of the fields matters. The last two may be left out: the line
// dialogs have no dates and no time, which gives an empty vector and a null pointer that the loop
// skips.
struct Dokument {
    const char* naziv;
    // Opens the dialog for a new entry (editMod 2, id 0) or for the saved one (1, its id).
    std::function<std::unique_ptr<Detalj>(int editMod, int id)> otvori;
    // Casts to the concrete dialog without a check, so it must match the type that otvori creates.
    std::function<int(Detalj&)> sacuvano;
    // Label name and the id expected in its Tag.
    std::vector<std::pair<const char*, int>> veze;
    std::vector<Otkucano> polja;
    std::vector<const char*> datumi;
    const char* vreme = nullptr;
};

TEST_F(UnosDokumenataDb, OtkucanoSnimljenoPonovoOtvorenoIsto) {
    // The caller sets the ids and this sets EditMod, all before Ucitaj, which loads by them.
    const auto ucitan = [](std::unique_ptr<Detalj> f, int editMod) {
        f->EditMod = editMod;
        f->Ucitaj();
        return f;
    };
    // The inner lambda copies komisiona, because that parameter is gone by the time the stored
    // function is called; a reference to it would dangle.
    const auto otpremnica = [&](bool komisiona) {
        return [=](int editMod, int id) {
            auto f = std::make_unique<F_Otpremnica_Det>(komisiona);
            f->Zo_Id = id;
            return ucitan(std::move(f), editMod);
        };
    };
    const auto idOtpremnice = [](Detalj& f) { return static_cast<F_Otpremnica_Det&>(f).Zo_Id; };
    const std::vector<Otkucano> stavka = {{"txtRedBr", "7", true},
                                          {"txtOpis", "Šraf čelični Đ", false},
                                          {"txtKolicina", "3.333", true},
                                          {"txtCena", "99.99", true},
                                          {"txtRabat", "12.5", true}};
    // Built inside the test body, after SetUp, since veze copies the seeded ids at this point.
    const Dokument dokumenti[] = {
        {"stavka racuna",
         [&](int editMod, int id) {
             auto f = std::make_unique<F_IR_Stavka_Det>();
             f->Zir_Id = zir;
             f->Sir_Id = id;
             f->lngPlId = kupac;
             f->lngZlgId = lager;
             return ucitan(std::move(f), editMod);
         },
         [](Detalj& f) { return static_cast<F_IR_Stavka_Det&>(f).Sir_Id; },
         {{"lblRoba", roba}, {"lblStopa", 4}},
         stavka},
        {"stavka predracuna",
         [&](int editMod, int id) {
             auto f = std::make_unique<F_Zipr_Stavka_Det>();
             f->Zipr_Id = zipr;
             f->Sipr_Id = id;
             f->dblKurs = 1;
             f->strValOznaka = tUd("din");
             return ucitan(std::move(f), editMod);
         },
         [](Detalj& f) { return static_cast<F_Zipr_Stavka_Det&>(f).Sipr_Id; },
         {{"lblRoba", roba}, {"lblStopa", 4}},
         stavka},
        {"otpremnica",
         otpremnica(false),
         idOtpremnice,
         {{"lblLag", lager}, {"lblPL", kupac}},
         {{"txtRbr", "12", true},
          {"txtBrDok", "0012/26", false},
          {"txtNapomena", "Isporuka u Čačak", false},
          {"txtRobuPrimio", "Žarko Šić", false},
          {"txtImeVozaca", "Đorđe", false},
          {"txtBrojLK", "123456", false},
          {"txtBrojVozila", "BG-123-ŠĐ", false},
          {"txtMestoIsporuke", "Niš", false}},
         {"dtpDatum"},
         "dtpVreme"},
        {"komisiona otpremnica",
         otpremnica(true),
         idOtpremnice,
         {{"lblLag", lager}, {"lblPL", kupac}, {"lblKomision", prodavnica}},
         {{"txtRbr", "13", true},
          {"txtBrDok", "0013/26", false},
          {"txtNapomena", "Komision Čačak", false}},
         {"dtpDatum"}},
        {"prijemnica",
         [&](int editMod, int id) {
             auto f = std::make_unique<F_Zak_Det>();
             f->Zup_Id = id;
             return ucitan(std::move(f), editMod);
         },
         [](Detalj& f) { return static_cast<F_Zak_Det&>(f).Zup_Id; },
         {{"lblLag", lager}, {"lblFL", osoba}},
         {{"txtRbr", "21", true},
          {"txtBrDok", "R-7/Đ", false},
          {"txtKepoRedBr", "4", true},
          {"txtRbrKalk", "5", true},
          {"txtNapomena", "Primljeno u Šapcu", false}},
         {"dtpDatum", "dtpDatumPrijema"}},
    };
    // Date controls get consecutive days, 17 March and then 18 March for dtpDatumPrijema, so two
    // swapped dates would show. The time has seconds, so losing them fails too.
    const QDate dan(2026, 3, 17);
    const QTime cas(10, 11, 12);
    for (const Dokument& d : dokumenti) {
        SCOPED_TRACE(d.naziv);
        poruke.poruke.clear();
        auto f = d.otvori(2, 0);
        // No warehouses in the firm: none is asked for.
        if (auto* m = f->findChild<QWidget*>(tUd("cmdMagacin"))) m->setVisible(false);
        for (const auto& [labela, vrednost] : d.veze) veza(*f, labela, vrednost);
        // Typed after the references are chosen, so a value that a choice puts in a box is
        // overwritten.
        for (const Otkucano& p : d.polja) otkucaj(*f, p.kontrola, tUd(p.tekst));
        for (size_t i = 0; i < d.datumi.size(); ++i)
            postaviDatum(*f, d.datumi[i], dan.addDays(qint64(i)));
        if (d.vreme) deo<QTimeEdit>(*f, d.vreme)->setTime(cas);
        klik(*f, "cmdSnimi");
        // front() runs only when the check fails, that is when the list has an entry.
        EXPECT_TRUE(tekstovi().empty()) << tekstovi().front().toStdString();
        const int id = d.sacuvano(*f);
        // Without an id there is nothing to reopen; this ends the whole test, so the documents
        // after it do not run.
        ASSERT_GT(id, 0);

        auto g = d.otvori(1, id);
        for (const auto& [labela, vrednost] : d.veze)
            EXPECT_EQ(tag(*g, labela), QString::number(vrednost)) << labela;
        for (const Otkucano& p : d.polja) {
            const QString vidi = prikazano(*g, p.kontrola);
            if (p.broj) {
                // Both sides go through the same parser, so a box that shows 12.5 with extra zeros
                // still matches.
                EXPECT_DOUBLE_EQ(modStandardneFunkcije::TekstUBroj(vidi),
                                 modStandardneFunkcije::TekstUBroj(tUd(p.tekst)))
                    << p.kontrola << " " << vidi.toStdString();
            } else {
                // Compared exactly: 0012/26 must keep its leading zeros and Đ must survive the
                // database.
                EXPECT_EQ(vidi, tUd(p.tekst)) << p.kontrola;
            }
        }
        for (size_t i = 0; i < d.datumi.size(); ++i)
            EXPECT_EQ(datum(*g, d.datumi[i]), dan.addDays(qint64(i))) << d.datumi[i];
        if (d.vreme) {
            EXPECT_EQ(deo<QTimeEdit>(*g, d.vreme)->time(), cas);
        }
    }
}

}  // namespace

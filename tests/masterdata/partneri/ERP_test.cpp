// The registration form "Obrazac ERP": one character per box counted from the right, house and
// flat numbers split into digits and letter, phone and fax cleaned alike, owner, activity and
// date; and the form laid out for the report viewer.
#include "core/Modalno.h"
#include "data/Sql.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"
#include "masterdata/partneri/rptERP.h"
#include "tests/support/BazaTest.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <vector>

using namespace zorel;

namespace {

QString tERP(const char* s) { return QString::fromUtf8(s); }

// The boxes of a group from the leftmost (box n) to box 1; "." for an empty box.
QString kutije(const QHash<QString, QString>& v, const char* prefiks, int n) {
    // Box 1 is the rightmost, so counting down from n gives the text as it reads on paper: for
    // "100200300" box 9 holds the first "1". A missing key and a blank value both give ".", which
    // keeps the empty boxes visible in the comparison.
    QString s;
    for (int k = n; k >= 1; --k) {
        const QString z = v.value(QLatin1String(prefiks) + QString::number(k));
        s += z.trimmed().isEmpty() ? QStringLiteral(".") : z;
    }
    return s;
}

class ERPDb : public test::BazaTest {
  protected:
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    // Enters a partner with only the fields that are spread over boxes; each case gets its own, so
    // phones of one case can't appear in another.
    int partner(const QString& pib, const QString& kucniBroj = {}, const QString& stan = {}) {
        return id(tERP("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_Kucni_Broj, Pl_Broj_Stana) "
                       "VALUES ('Firma', :Pib, :Kb, :St) RETURNING Pl_Id"),
                  {{tERP("Pib"), pib}, {tERP("Kb"), kucniBroj}, {tERP("St"), stan}});
    }
    // In the cases below tip 1 feeds the phone boxes, tip 2 the fax boxes and tip 3 either of
    // them. The order of the calls is the order in which the numbers are entered.
    void telefon(int plId, int tip, const char* broj) {
        Sql::izvrsi(db(),
                    tERP("INSERT INTO Telefoni (Tt_Id, Pl_Id, Tel_Broj) VALUES (:Tt, :Pl, :Br)"),
                    {{tERP("Tt"), tip}, {tERP("Pl"), plId}, {tERP("Br"), tERP(broj)}});
    }
};

TEST_F(ERPDb, BoxesOfNumbersAndPhones) {
    // The expected texts show all boxes of a group, with dots for the empty ones: nine for the tax
    // number, three each for house and flat, ten each for phone and fax.
    struct Slucaj {
        const char* pib;
        const char* kucniBroj;
        const char* stan;
        std::vector<std::pair<int, const char*>> telefoni;
        const char* pibKutije;
        const char* kbKutije;
        const char* kbSlovo;
        const char* stanKutije;
        const char* stanSlovo;
        const char* telKutije;
        const char* faxKutije;
    };
    // "12a" gives the digits ".12" and the letter "a", and "12/3" gives "123" without a letter.
    // "011/222-333" has nine digits for ten boxes, and the empty one comes after the area code:
    // "011.222333". "123456" has no such part and simply stands at the right.
    const Slucaj slucajevi[] = {
        {"100200300",
         "12a",
         "5b",
         {{1, "011/123-4567"}, {2, "011/222-333"}},
         "100200300",
         ".12",
         "a",
         "..5",
         "b",
         "0111234567",
         "011.222333"},
        {"12345",
         "12/3",
         "",
         {{1, "123456"}},
         "....12345",
         "123",
         "",
         "...",
         "",
         "....123456",
         ".........."},
        // Only a phone of type 3: it is both phone and fax, cleaned the same way.
        {"",
         "",
         "7",
         {{3, "021 555-111"}},
         ".........",
         "...",
         "",
         "..7",
         "",
         "021.555111",
         "021.555111"},
        // The first phone of type 1 wins over an earlier one of type 3.
        {"1",
         " 4 / 5 ",
         "",
         {{3, "999"}, {1, "0641234567"}},
         "........1",
         ".45",
         "",
         "...",
         "",
         "0641234567",
         ".......999"},
    };
    for (const Slucaj& s : slucajevi) {
        const int pl = partner(tERP(s.pib), tERP(s.kucniBroj), tERP(s.stan));
        // The last case needs the type 3 number entered before the type 1 number; in the other
        // order it would not show that the type decides and not the age of the row.
        for (const auto& [tip, broj] : s.telefoni) telefon(pl, tip, broj);
        const QHash<QString, QString> v = clsPravnaLica_BUS().PopuniERP_Obrazac(pl);
        SCOPED_TRACE(s.pib);
        EXPECT_EQ(kutije(v, "txtPIB", 9), tERP(s.pibKutije));
        EXPECT_EQ(kutije(v, "txtKucniBroj", 3), tERP(s.kbKutije));
        EXPECT_EQ(v.value(tERP("txtKucniBrojSlovo")), tERP(s.kbSlovo));
        EXPECT_EQ(kutije(v, "txtStan", 3), tERP(s.stanKutije));
        EXPECT_EQ(v.value(tERP("txtStanSlovo")), tERP(s.stanSlovo));
        EXPECT_EQ(kutije(v, "txtTelefon", 10), tERP(s.telKutije));
        EXPECT_EQ(kutije(v, "txtFax", 10), tERP(s.faxKutije));
    }
}

TEST_F(ERPDb, OwnerActivityDateAndTexts) {
    const int ops =
        id(tERP("INSERT INTO Opstine (Ops_NAZIV) VALUES ('Čukarica') RETURNING Ops_Id"));
    const int mes = id(tERP("INSERT INTO Mesta (MES_NAZIV) VALUES ('Beograd') RETURNING Mes_Id"));
    // One code is the beginning of the other, so a search by part of the code could return 'Drugo'
    // instead of the right activity.
    Sql::izvrsi(db(),
                tERP("INSERT INTO Delatnosti (Del_Sifra, Del_Naziv) VALUES ('6201', 'Drugo'), "
                     "('62010', 'Računarsko programiranje')"));
    const int pl = id(
        tERP("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_Naziv_Pun, Pl_Ulica, Pl_EMail, "
             "Pl_Sifra_Delatnosti, "
             "Pl_Maticni_Broj, Pl_Sprat, Ops_Id, Mes_Id, Pl_Datum_Osnivanja) VALUES ('Žito', :Pun, "
             "'Šumska', 'info@zito.rs', '62010', '07654321', '3', :Ops, :Mes, :Dat) RETURNING "
             "Pl_Id"),
        {{tERP("Pun"), tERP("Žito Promet\r\nd.o.o.")},
         {tERP("Ops"), ops},
         {tERP("Mes"), mes},
         {tERP("Dat"), QDateTime(QDate(2010, 5, 4), QTime(0, 0))}});
    clsPravnaLica_BUS b;
    QHash<QString, QString> v = b.PopuniERP_Obrazac(pl);
    // No owner: empty name and personal number.
    EXPECT_EQ(kutije(v, "txtJMBG", 13), tERP("............."));
    EXPECT_EQ(v.value(tERP("txtImeIPrezime")).trimmed(), QString());
    // These texts use a seven-bit code for the Serbian letters: Ž is @, Š is [, Č is ^ and č is ~.
    // The line break in the full name is dropped with no blank in its place, hence "Prometd.o.o.".
    EXPECT_EQ(v.value(tERP("txtNazivPun")), tERP("@ito Prometd.o.o."));
    EXPECT_EQ(v.value(tERP("txtNaziv")), tERP("@ito"));
    EXPECT_EQ(v.value(tERP("txtUlica")), tERP("[umska"));
    EXPECT_EQ(v.value(tERP("txtOpstina")), tERP("^ukarica"));
    EXPECT_EQ(v.value(tERP("txtMesto")), tERP("Beograd"));
    EXPECT_EQ(v.value(tERP("txtEmail")), tERP("info@zito.rs"));
    EXPECT_EQ(kutije(v, "txtSifraDel", 5), tERP("62010"));
    EXPECT_EQ(v.value(tERP("txtNazivDelatnosti")), tERP("Ra~unarsko programiranje"));
    EXPECT_EQ(kutije(v, "txtMatBr", 8), tERP("07654321"));
    EXPECT_EQ(kutije(v, "txtSprat", 2), tERP(".3"));
    // Day, month and year with leading zeros: 4 May 2010 fills the eight boxes with 04052010.
    EXPECT_EQ(kutije(v, "txtDatumOsnivanja", 8), tERP("04052010"));

    const int fl =
        id(tERP("INSERT INTO Fizicka_Lica (FL_IME, FL_PREZIME, Fl_JMBG) VALUES ('Đorđe', 'Perić', "
                "'0101970710123') RETURNING Fl_Id"));
    // The owner is added only after the first reading, so the same partner is checked without and
    // with one. PopuniERP_Obrazac must therefore read the owner again on the second call.
    EXPECT_GT(b.DodajVlasnika(pl, fl, 1), 0);
    v = b.PopuniERP_Obrazac(pl);
    EXPECT_EQ(kutije(v, "txtJMBG", 13), tERP("0101970710123"));
    // First name and then surname, the other way round than in the address book; Đ is written as
    // \, đ as | and ć as }.
    EXPECT_EQ(v.value(tERP("txtImeIPrezime")), tERP("\\or|e Peri}"));
}

TEST_F(ERPDb, MissingPartnerGivesNothing) {
    EXPECT_TRUE(clsPravnaLica_BUS().PopuniERP_Obrazac(987654).isEmpty());
}

TEST_F(ERPDb, FormIsLaidOutForTheViewerInUnicode) {
    const int pl =
        id(tERP("INSERT INTO Pravna_Lica (Pl_Naziv, Pl_PIB, Pl_EMail) VALUES ('Žito', '100200300', "
                "'a@b.rs') RETURNING Pl_Id"));
    // Shares ownership of the laid-out pages, so they can be examined after the viewer has closed.
    std::shared_ptr<report::StranicaModel> model;
    std::vector<QString> prikazane;
    Modalno::postaviRukovaoca([&](QObject* o) {
        prikazane.push_back(o->objectName());
        // The partner chooser comes through the same handler, and the cast lets only the viewer's
        // pages be taken.
        if (auto* izv = qobject_cast<Izv_Opsti*>(o)) model = izv->rptIzvor;
        return 1;  // the partner chooser keeps Pl_Id 0
    });
    clsPravnaLica_BUS b;
    b.Odstampaj_ERP_Obrazac(0);  // chooser cancelled: nothing shown
    EXPECT_FALSE(model);
    b.Odstampaj_ERP_Obrazac(pl);
    // The handler refers to local variables of this test and must not stay behind when they go.
    Modalno::postaviRukovaoca({});
    ASSERT_TRUE(model);
    EXPECT_EQ(model->brojStrana(), 1);
    const auto s = model->stranica(0);
    auto tekst = [&](const char* ime) {
        const report::Stavka* st = s->prva(QLatin1String(ime));
        return st ? st->tekst : tERP("<none>");
    };
    EXPECT_EQ(tekst("txtPIB1"), tERP("0"));
    EXPECT_EQ(tekst("txtPIB9"), tERP("1"));
    // In the viewer the name has its real letter again, unlike the "@ito" that PopuniERP_Obrazac
    // returns. The e-mail address checks the reverse: its own @ must not turn into Ž.
    EXPECT_EQ(tekst("txtNaziv"), tERP("Žito"));
    EXPECT_EQ(tekst("txtEmail"), tERP("a@b.rs"));
    EXPECT_EQ(tekst("lblObrazac"), tERP("Obrazac ERP"));
    EXPECT_EQ(tekst("lblJMBG"), tERP("Jedinstveni matični broj građana (JMBG)"));
    // Every value object of the form is on the page.
    for (const QString& ime : rptERP::ImenaVrednosti())
        EXPECT_NE(s->prva(ime), nullptr) << ime.toStdString();
}

}  // namespace

// The declaration as the table's description: the schema text it gives, and the five
// procedures' scope column, in-use refusal, missing-row change and save hooks.
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "masterdata/sifarnici/Sifarnik.h"
#include "masterdata/sifarnici/clsSifarnik.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

namespace zorel {
namespace {

using namespace sifarnici;
#define S QStringLiteral

// The ids the save hook has seen.
std::vector<int>& snimljene() {
    // Built on the first call and kept for the whole run, so the save hook of the global
    // declaration can reach it. Being shared, it has to be emptied for each test.
    static std::vector<int> v;
    return v;
}

// Shelves of a firm, each in a hall; a box refers to its shelf.
const Sifarnik kPolice{
    .tabela = S("Test_Police"),
    .kljuc = S("Tp_Id"),
    .parametarKljuca = S("@TpId"),
    .prefiks = S("s_Test_Police"),
    .izvor = S("BUS.TestPolice"),
    .polja = {{.kolona = S("Tp_Naziv"), .parametar = S("@Naziv"), .duzina = 20},
              {.kolona = S("Tp_Red_Br"),
               .parametar = S("@RedBr"),
               .vrsta = Vrsta::Broj,
               .tip = Tip::Ceo,
               .obavezno = true},
              {.kolona = S("Tp_Datum"), .parametar = S("@Datum"), .tip = Tip::Datum},
              {.kolona = S("Tp_Aktivna"), .parametar = S("@Aktivna"), .tip = Tip::Logicki},
              {.kolona = S("Th_Id"),
               .parametar = S("@ThId"),
               .vrsta = Vrsta::Veza,
               .veza = {.tabela = S("Test_Hale"),
                        .kolonaNaziva = S("Th_Naziv"),
                        .priBrisanju = PriBrisanju::Kaskadno}},
              {.kolona = S("Tp_Visina"), .parametar = S("@Visina"), .vrsta = Vrsta::Broj}},
    .argumentiListe = {modOpsti::NapraviParametar(S("@KomId"), AdoTip::adInteger, 4, 1)},
    .okviri = {{.kolona = S("Kom_Id"),
                .parametar = S("@KomId"),
                .tabela = S("Komitenti"),
                .obavezno = true,
                .podrazumevano = S("0")}},
    .redosled = S("Tp_Red_Br DESC"),
    .sema = {.generisi = true,
             .red = {S("Th_Id"), S("Tp_Naziv"), S("Tp_Red_Br"), S("Tp_Datum"), S("Tp_Aktivna"),
                     S("Tp_Visina")},
             .indeksi = {{S("Test_Police_Red_Br"), {S("Kom_Id"), S("Tp_Red_Br")}, true}}},
    .uUpotrebi = {{S("Test_Nepostojeca"), S("Tp_Id")}, {S("Test_Kutije"), S("Tp_Id")}},
    .porukaUUpotrebi = S("Polica ima kutija (%1), ne moze se obrisati."),
    .izmenaBezReda = S("Polica ne postoji."),
    // A shelf named "X" is refused; a saved one is recorded.
    .preSnimanja = [](const QVariantMap& v) { return v.value(S("Tp_Naziv")) != S("X"); },
    .posleSnimanja = [](int id, const QVariantMap&) { snimljene().push_back(id); },
};

// The key comes first, then the scope column, then the fields in the order of sema.red, which is
// why Th_Id precedes Tp_Naziv although it is declared later.
TEST(SifarnikOpis, ShemaIzOpisa) {
    // A text field takes its length, giving VARCHAR(20). A number is DOUBLE PRECISION unless its
    // tip is Ceo, and a link becomes an INTEGER with a reference whose delete rule follows
    // priBrisanju. obavezno adds NOT NULL, and the true in the index entry makes it UNIQUE. @ID@
    // stays in the text to be replaced for the engine when the table is created.
    EXPECT_EQ(kPolice.shema(),
              S("CREATE TABLE Test_Police (\n"
                "    Tp_Id @ID@,\n"
                "    Kom_Id INTEGER NOT NULL DEFAULT 0 REFERENCES Komitenti,\n"
                "    Th_Id INTEGER REFERENCES Test_Hale ON DELETE CASCADE,\n"
                "    Tp_Naziv VARCHAR(20),\n"
                "    Tp_Red_Br INTEGER NOT NULL,\n"
                "    Tp_Datum DATETIME,\n"
                "    Tp_Aktivna LOGICKI,\n"
                "    Tp_Visina DOUBLE PRECISION\n"
                ");\n"
                "CREATE UNIQUE INDEX Test_Police_Red_Br ON Test_Police (Kom_Id, Tp_Red_Br);"));
}

// The table's own spelling and type of a field, and a column that is no field.
TEST(SifarnikOpis, ShemaSaImenimaITipovimaTabele) {
    // With no sema.red the fields keep their declared order and the extra columns follow them.
    // kolonaUSemi changes only the spelling written to the schema, and tipUSemi replaces the type
    // that would be derived, here DOUBLE PRECISION for a Vrsta::Broj field.
    const Sifarnik s{
        .tabela = S("Test_Nacini"),
        .kljuc = S("Tn_Id"),
        .parametarKljuca = S("@TnId"),
        .prefiks = S("s_Test_Nacini"),
        .polja = {{.kolona = S("Tn_NAZIV"),
                   .parametar = S("@Naziv"),
                   .duzina = 30,
                   .vrsta = Vrsta::Naziv,
                   .kolonaUSemi = S("Tn_Naziv")},
                  {.kolona = S("Tn_Izvod"),
                   .parametar = S("@Izvod"),
                   .vrsta = Vrsta::Broj,
                   .tipUSemi = S("LOGICKI")}},
        .sema = {.generisi = true, .kolone = {{S("Tn_Maticna"), S("INTEGER")}}},
    };
    EXPECT_EQ(s.shema(), S("CREATE TABLE Test_Nacini (\n"
                           "    Tn_Id @ID@,\n"
                           "    Tn_Naziv VARCHAR(30),\n"
                           "    Tn_Izvod LOGICKI,\n"
                           "    Tn_Maticna INTEGER\n"
                           ");"));
    EXPECT_EQ(Sifarnik::tipKolone(s.polja[1]), S("LOGICKI"));
}

// Rows read back carry the names the tables always had (exchange files copy them).
class SifarniciSemeDb : public test::BazaTest {};

// String lists compare with case and order, so Drz_NAZIV in capitals is part of what is checked,
// as is the position of each column.
TEST_F(SifarniciSemeDb, KoloneKakoIhTabelaPise) {
    const std::pair<const char*, QStringList> tabele[] = {
        {"Drzave",
         {S("Drz_Id"), S("Drz_NAZIV"), S("Drz_Oznaka"), S("Drz_Pozivni_Broj"), S("Drz_Maticna")}},
        {"Valute", {S("Val_Id"), S("Val_Sifra"), S("Val_Naziv"), S("Val_Oznaka")}},
        {"Oprema", {S("Opr_Id"), S("Opr_Naziv"), S("Opr_Oznaka")}},
        {"Nacin_Placanja", {S("Npl_Id"), S("Npl_Naziv"), S("Npl_Oznaka"), S("Npl_Izvod")}},
    };
    for (const auto& [tabela, kolone] : tabele)
        EXPECT_EQ(Sql::kolone(db(), QLatin1String(tabela)), kolone) << tabela;
    // A currency code is unique; a payment method's statement flag keeps -1.
    Sql::izvrsi(db(), S("INSERT INTO Valute (Val_Sifra, Val_Naziv) VALUES ('999', 'A')"));
    // The first insert must have gone through for this one to clash on '999'. The exact exception
    // class is left open.
    EXPECT_THROW(
        Sql::izvrsi(db(), S("INSERT INTO Valute (Val_Sifra, Val_Naziv) VALUES ('999', 'B')")),
        std::exception);
    // The flag is true as -1, so code reading it should test for non-zero and not for 1.
    EXPECT_EQ(Sql::skalar(db(), S("SELECT Npl_Izvod FROM Nacin_Placanja WHERE Npl_Id = 1")).toInt(),
              -1);
}

// Builds the shelves from their own declaration together with the tables around them, and reaches
// them through clsSifarnik and the registered procedures, so hooks, scope and refusals all take
// part.
class SifarnikOpisDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // Test_Hale has to exist before Test_Police, which references it. Test_Kutije holds Tp_Id
        // without a foreign key, so a refusal to delete a shelf with boxes comes from uUpotrebi
        // and not from the database.
        Shema::izvrsiDdl(db(), S("CREATE TABLE Test_Hale (Th_Id @ID@, Th_Naziv VARCHAR(20));"));
        Shema::izvrsiDdl(db(), kPolice.shema());
        Shema::izvrsiDdl(db(), S("CREATE TABLE Test_Kutije (Tk_Id @ID@, Tp_Id INTEGER);"));
        // Kom_Id references Komitenti, so a shelf of firm 2 needs that firm's row.
        test::dodajFirmu(db(), 2);
        registrujProcedure(kPolice);
        snimljene().clear();
    }
    // Saves through the class, so both hooks apply, and returns the new id, or 0 when the save is
    // refused. The time of 9:30 is there to show that only the day is kept.
    static int dodaj(const QString& naziv, int redBr, int komId) {
        return clsSifarnik(kPolice).Dodaj(
            {{S("Tp_Naziv"), naziv},
             {S("Tp_Red_Br"), redBr},
             {S("Tp_Datum"), QDateTime(QDate(2024, 3, 5), QTime(9, 30))},
             {S("Tp_Aktivna"), true},
             {S("Kom_Id"), komId}});
    }
    // The description of the failure a procedure call reports; empty when it ran.
    QString greska(const char* radnja, int id) {
        poruke.poruke.clear();
        if (DBAccess().RunSP(kPolice.procedura(radnja),
                             {modOpsti::NapraviParametar(S("@TpId"), AdoTip::adInteger, 4, id)}))
            return {};
        // Keeps a failure without any message apart from success, which is the empty string.
        if (poruke.poruke.empty()) return S("(no report)");
        const QString t = poruke.poruke.back().tekst;
        // The description is what follows the last carriage return. With none, lastIndexOf gives
        // -1 and mid starts at 0, so the whole text is returned.
        return t.mid(t.lastIndexOf(u'\r') + 1);
    }
    test::TestRukovalac poruke;
};

TEST_F(SifarnikOpisDb, OkvirUpotrebaIKuke) {
    // A and C share order number 1 without clashing, because the unique index covers the firm and
    // the number together.
    const int a = dodaj(S("A"), 1, 1), b = dodaj(S("B"), 2, 1), c = dodaj(S("C"), 1, 2);
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_GT(c, 0);
    EXPECT_EQ(dodaj(S("X"), 3, 1), 0);  // refused by the hook: nothing saved
    // The refused "X" leaves no id here: the hook after saving runs only for rows that were saved.
    EXPECT_EQ(snimljene(), (std::vector<int>{a, b, c}));

    // The list holds the rows of its scope in the declared order; the date is kept as its day.
    clsSifarnik cls(kPolice);
    // Without arguments the list uses the declared @KomId of 1, so C of firm 2 is left out.
    // Tp_Red_Br DESC puts B, number 2, before A.
    cls.Izlistaj();
    ASSERT_EQ(cls.rsLista.RecordCount(), 2);
    cls.rsLista.MoveFirst();
    EXPECT_EQ(cls.rsLista.value(S("Tp_Id")).toInt(), b);
    EXPECT_EQ(cls.rsLista.value(S("Kom_Id")).toInt(), 1);
    EXPECT_EQ(modStandardneFunkcije::DajDatumPolja(cls.rsLista.value(S("Tp_Datum"))),
              QDateTime(QDate(2024, 3, 5), QTime(0, 0)));

    // Two boxes on the same shelf, so that %1 in the message has to be a real count and not just a
    // sign of use.
    Sql::izvrsi(db(), S("INSERT INTO Test_Kutije (Tp_Id) VALUES (:a)"), {{S("a"), a}});
    Sql::izvrsi(db(), S("INSERT INTO Test_Kutije (Tp_Id) VALUES (:a)"), {{S("a"), a}});
    // Test_Nepostojeca stands first in uUpotrebi and is never created by this fixture, so the
    // check has to pass over a missing table and still count the boxes.
    EXPECT_EQ(greska("Brisi", a), S("Polica ima kutija (2), ne moze se obrisati."));
    EXPECT_EQ(greska("Brisi", b), QString());
    // Only the key is passed. No row has it, so the change must report izmenaBezReda and not
    // succeed without effect.
    EXPECT_EQ(greska("Izmeni", 9999), S("Polica ne postoji."));
    // Three shelves were saved and only B was deleted, leaving A and C.
    EXPECT_EQ(Sql::skalar(db(), S("SELECT COUNT(*) FROM Test_Police")).toInt(), 2);
}

}  // namespace
}  // namespace zorel

#undef S

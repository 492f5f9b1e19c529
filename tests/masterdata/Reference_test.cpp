// References are the database's: a row still referred to is not deleted (nothing of the delete
// stays), a reference to a row that is not there is not written, and the deletes that take
// their dependent rows with them still do.
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Works on the test database directly through Sql and through stored procedures by DBAccess;
// poruke catches the error reports that a failing procedure shows.
class ReferenceDb : public test::BazaTest {
  protected:
    QVariant skalar(const QString& sql) { return Sql::skalar(db(), sql); }
    // Meant for INSERT ... RETURNING, so that a new row's key can be used in the rows that refer
    // to it.
    int id(const QString& sql) { return skalar(sql).toInt(); }

    test::TestRukovalac poruke;
};

// The deletes of rows in use: the procedure fails with the error report and the row and its
// dependent rows are all still there.
TEST_F(ReferenceDb, BrisanjeRedaUUpotrebiSeOdbija) {
    // The rows form a chain, each made before those that need its key: the country for the place,
    // then place, municipality and status for the legal person, who in turn belongs to the new
    // firm.
    const int drz = id(t("INSERT INTO Drzave (Drz_NAZIV) VALUES ('Hrvatska') RETURNING Drz_Id"));
    const int ops =
        id(t("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES ('70001', 'Palilula') RETURNING "
             "Ops_Id"));
    const int mes = id(
        t("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES ('Zagreb', %1) RETURNING Mes_Id").arg(drz));
    const int spl =
        id(t("INSERT INTO Statusi_Pravnih_Lica (Spl_Naziv) VALUES ('Aktivan') RETURNING Spl_Id"));
    const int pl = id(t("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Mes_Id, Ops_Id, Spl_Id) "
                        "VALUES ('00002', 'Kupac', %1, %2, %3) RETURNING Pl_Id")
                          .arg(mes)
                          .arg(ops)
                          .arg(spl));
    const int grp =
        id(t("INSERT INTO Grupe_Roba (Kom_Id, Grp_Naziv) VALUES (1, 'Pića') RETURNING Grp_Id"));
    // This one article puts five rows in use: its group, and the type 13, tax 4 and unit 750 that
    // the database already holds, besides firm 1.
    id(t("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Grp_Id, Jm_Id, Rob_Sifra, Rob_NAZIV) "
         "VALUES (1, 13, 4, %1, 750, '00001', 'Sok') RETURNING Rob_Id")
           .arg(grp));
    // A firm with a user, an account and a sign-in.
    const int kom =
        id(t("INSERT INTO Komitenti (Pl_Id, Kom_Sifra, Kom_NAZIV) VALUES (%1, '00002', 'Druga') "
             "RETURNING Kom_Id")
               .arg(pl));
    // The membership is a dependent that the firm's delete takes along; the account and the
    // sign-in added next are what block that delete.
    Sql::izvrsi(db(),
                t("INSERT INTO Komitenti_Korisnici (Kom_Id, Kor_Id) VALUES (%1, 1)").arg(kom));
    Sql::izvrsi(db(),
                t("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (%1, '2020', 'Kupci')")
                    .arg(kom));
    Sql::izvrsi(db(), t("INSERT INTO Korisnici_Log (Kor_Id, Kom_Id) VALUES (1, %1)").arg(kom));

    // One id serves twice: as the procedure's parameter and as the key of the row that must still
    // be there afterwards.
    struct Slucaj {
        const char* procedura;
        const char* parametar;
        int id;
        const char* tabela;
        const char* kljuc;
    };
    const std::vector<Slucaj> slucajevi = {
        {"s_Komitenti_Brisi", "@KomId", kom, "Komitenti", "Kom_Id"},
        {"s_PL_Brisi", "@PlId", 1, "Pravna_Lica", "Pl_Id"},  // the legal person of firm 1
        {"s_PL_Brisi", "@PlId", pl, "Pravna_Lica", "Pl_Id"},
        {"s_Drzave_Brisi", "@DrzId", drz, "Drzave", "Drz_Id"},
        {"s_Mesta_Brisi", "@MesId", mes, "Mesta", "Mes_Id"},
        {"s_Opstine_Brisi", "@OpsId", ops, "Opstine", "Ops_Id"},
        {"s_Statusi_Pravnih_Lica_Brisi", "@SplId", spl, "Statusi_Pravnih_Lica", "Spl_Id"},
        {"s_JM_Brisi", "@JmId", 750, "Jedinice_Mere", "Jm_Id"},
        {"s_Grupe_Roba_Brisi", "@GrpId", grp, "Grupe_Roba", "Grp_Id"},
        {"s_Tipovi_Roba_Brisi", "@TrId", 13, "Tipovi_Roba", "Tr_Id"},
        {"s_Porezi_Brisi", "@PorId", 4, "Porezi", "Por_Id"},
    };
    // The dependent tables are listed too. If the firm's delete removed its memberships and then
    // failed on the accounts, the Komitenti row would survive but the fingerprint would differ.
    const QStringList tabele = {t("Komitenti"),
                                t("Komitenti_Korisnici"),
                                t("Konta"),
                                t("Korisnici_Log"),
                                t("Pravna_Lica"),
                                t("Drzave"),
                                t("Mesta"),
                                t("Opstine"),
                                t("Statusi_Pravnih_Lica"),
                                t("Jedinice_Mere"),
                                t("Grupe_Roba"),
                                t("Tipovi_Roba"),
                                t("Porezi"),
                                t("Roba")};
    // Taken after the setup is complete, so any later difference comes from the deletes.
    const QString pre = test::otisakTabela(db(), tabele);
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.procedura);
        // Cleared for each case, so that the report found below belongs to this procedure.
        poruke.poruke.clear();
        // A refused delete comes back as false with a report, not as an exception.
        EXPECT_FALSE(DBAccess().RunSP(
            t(s.procedura),
            {modOpsti::NapraviParametar(t(s.parametar), AdoTip::adInteger, 4, s.id)}));
        EXPECT_FALSE(poruke.poruke.empty());
        EXPECT_EQ(
            skalar(
                t("SELECT count(*) FROM %1 WHERE %2 = %3").arg(t(s.tabela), t(s.kljuc)).arg(s.id))
                .toInt(),
            1);
    }
    // Compared once after all the cases, so it covers the sum of their effects.
    EXPECT_EQ(test::otisakTabela(db(), tabele), pre);

    // Once nothing refers to it, the row goes.
    Sql::izvrsi(db(), t("DELETE FROM Korisnici_Log WHERE Kom_Id = %1").arg(kom));
    // With the sign-in and the account gone, just the membership still refers to the firm. It is
    // left in place on purpose: the delete has to remove it together with the firm.
    Sql::izvrsi(db(), t("DELETE FROM Konta WHERE Kom_Id = %1").arg(kom));
    EXPECT_TRUE(
        DBAccess().RunSP(t("s_Komitenti_Brisi"),
                         {modOpsti::NapraviParametar(t("@KomId"), AdoTip::adInteger, 4, kom)}));
    EXPECT_EQ(
        skalar(t("SELECT count(*) FROM Komitenti_Korisnici WHERE Kom_Id = %1").arg(kom)).toInt(),
        0);
}

// A reference to a row that does not exist is not written, on either engine.
TEST_F(ReferenceDb, NepostojeciRedSeNeUpisuje) {
    // In each statement 999 is the one reference without a row; the others name firm 1 or user 1,
    // which exist, so nothing else can cause the refusal. The UPDATE covers changing a reference
    // in an existing row.
    const std::vector<const char*> upisi = {
        "INSERT INTO Konta (Kom_Id, Kon_Konto) VALUES (999, '100')",
        "INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra) VALUES (1, 999, '00009')",
        "INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (1, 999)",
        "UPDATE Komitenti SET Pl_Id = 999 WHERE Kom_Id = 1",
        "INSERT INTO Stv_Kn (Zkn_Id) VALUES (999)",
    };
    for (const char* sql : upisi) {
        SCOPED_TRACE(sql);
        // Direct SQL throws Greska, unlike RunSP, which returns false and reports.
        EXPECT_THROW(Sql::izvrsi(db(), t(sql)), Greska);
    }
    // The refused UPDATE must leave the firm's legal person as it was.
    EXPECT_EQ(skalar(t("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1")).toInt(), 1);
}

// The deletes that take their dependents: a voucher with its lines and link records, a role with
// its memberships, a user with his roles.
TEST_F(ReferenceDb, BrisanjeSaZavisnimRedovima) {
    // Two levels depend on the voucher: its line, and a link record that refers to the line. The
    // delete has to clear the links before the lines, and the lines before the voucher.
    const int zkn = id(t("INSERT INTO Zag_Kn (Kom_Id, Zkn_Red_Br) VALUES (1, 1) RETURNING Zkn_Id"));
    const int skn =
        id(t("INSERT INTO Stv_Kn (Zkn_Id, Skn_Red_Br) VALUES (%1, 1) RETURNING Skn_Id").arg(zkn));
    Sql::izvrsi(db(), t("INSERT INTO Povezi (Kom_Id, Skn_Id) VALUES (1, %1)").arg(skn));
    EXPECT_TRUE(DBAccess().RunSP(
        t("s_ZKN_Brisi"), {modOpsti::NapraviParametar(t("@ZknId"), AdoTip::adInteger, 4, zkn)}));
    // Whole tables are counted, and the sum is 0 only if neither has a row left.
    EXPECT_EQ(skalar(t("SELECT count(*) FROM Stv_Kn")).toInt() +
                  skalar(t("SELECT count(*) FROM Povezi")).toInt(),
              0);

    const int ulo = id(t(
        "INSERT INTO Uloge (Ulo_Sifra, Ulo_Naziv) VALUES ('02', 'Knjigovodje') RETURNING Ulo_Id"));
    const int kor =
        id(t("INSERT INTO Korisnici (Kor_Korisnicko_Ime) VALUES ('pera') RETURNING Kor_Id"));
    // The first membership joins the new user to the new role and has to go with the role, while
    // the user stays.
    Sql::izvrsi(
        db(), t("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (%1, %2)").arg(kor).arg(ulo));
    EXPECT_TRUE(DBAccess().RunSP(
        t("s_Uloge_Brisi"), {modOpsti::NapraviParametar(t("@UloId"), AdoTip::adInteger, 4, ulo)}));
    // The earlier membership went with its role, so the user gets another one, in role 1. Without
    // it the user's delete would have no dependent row to remove.
    Sql::izvrsi(db(), t("INSERT INTO Korisnici_Uloge (Kor_Id, Ulo_Id) VALUES (%1, 1)").arg(kor));
    EXPECT_TRUE(
        DBAccess().RunSP(t("s_Korisnici_Brisi"),
                         {modOpsti::NapraviParametar(t("@KorId"), AdoTip::adInteger, 4, kor)}));
    // The OR covers both deletes at once: rows left by the role and rows left by the user.
    EXPECT_EQ(skalar(t("SELECT count(*) FROM Korisnici_Uloge WHERE Kor_Id = %1 OR Ulo_Id = %2")
                         .arg(kor)
                         .arg(ulo))
                  .toInt(),
              0);
    // Deletes that succeed show no message.
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace

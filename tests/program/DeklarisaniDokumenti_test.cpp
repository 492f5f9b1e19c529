// The documents declared once, as the program lists them at start-up: each one's fields are
// columns of its schema (texts no wider than their column), its view procedures give every field
// its class loads, its add and change procedures exist (where it writes through them), its dialogs
// (the header's, the lines' entry) have every bound control and its register shows exactly the
// fields declared with a caption, in their order.
#include "core/Dokument.h"
#include "core/Parametri.h"
#include "core/modMetod.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/BazaTest.h"
#include "ui/forma/Registar.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class DeklarisaniDokumentiDb : public test::BazaTest {
  protected:
    // The declared width of a text column on SQLite (0 when none or another engine).
    int sirinaKolone(const QString& tabela, const QString& kolona) {
        if (!db().driverName().contains(QLatin1String("SQLITE"))) return 0;
        const QString tip = Sql::skalar(db(),
                                        s("SELECT type FROM pragma_table_info(:t) "
                                          "WHERE lower(name) = lower(:k)"),
                                        {{s("t"), tabela}, {s("k"), kolona}})
                                .toString();
        const auto m = QRegularExpression(s("\\((\\d+)\\)")).match(tip);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }

    void proveriTabelu(const dokument::Tabela& t, const std::vector<dokument::OpisPolja>& polja) {
        SCOPED_TRACE(t.ime.toStdString());
        const QStringList kolone = Sql::kolone(db(), t.ime);
        ASSERT_FALSE(kolone.isEmpty());
        EXPECT_TRUE(kolone.contains(t.kljuc, Qt::CaseInsensitive));
        for (const dokument::OpisPolja& f : polja) {
            if (f.mesto == dokument::Mesto::Prikaz || f.mesto == dokument::Mesto::Lista ||
                f.mesto == dokument::Mesto::Ekran)
                continue;
            SCOPED_TRACE(f.kolona.toStdString());
            EXPECT_TRUE(kolone.contains(f.kolona, Qt::CaseInsensitive));
            const int sirina = sirinaKolone(t.ime, f.kolona);
            if (zapis::jeTekst(f.vrsta) && sirina > 0) {
                EXPECT_LE(f.sirina, sirina);
            }
        }
        // The view gives every field the class loads (not those only the register's list gives),
        // and the writers exist.
        RecordSet rs =
            DBAccess().RunSPReturnRS(s("s_") + t.ime + s("_Vidi"),
                                     {parametri::ceo(QLatin1Char('@') + t.parametarKljuca, 0)});
        for (const dokument::OpisPolja& f : polja)
            if (f.mesto != dokument::Mesto::Lista && f.mesto != dokument::Mesto::Ekran) {
                EXPECT_GE(rs.indeksPolja(f.kolona), 0) << f.kolona.toStdString();
            }
        if (!t.procedure) return;  // its class writes the table itself
        for (const char* p : {"_Dodaj", "_Izmeni", "_Brisi"})
            EXPECT_TRUE(KatalogProcedura::postoji(s("s_") + t.ime + QLatin1String(p))) << p;
    }

    // The dialog has every control its fields bind, or its variant does (the consignment note
    // alone chooses its consignment location).
    static void imaKontrole(const QString& ime, const std::vector<dokument::OpisPolja>& polja) {
        static const QHash<QString, QString> varijante{
            {s("F_Otpremnica_Det"), s("F_Otpremnica_Komision_Det")}};
        std::unique_ptr<QObject> dijalog(modMetod::NapraviFormu(ime));
        ASSERT_NE(dijalog, nullptr) << ime.toStdString();
        std::unique_ptr<QObject> varijanta;
        if (varijante.contains(ime)) varijanta.reset(modMetod::NapraviFormu(varijante.value(ime)));
        for (const dokument::OpisPolja& f : polja) {
            if (f.kontrola.isEmpty()) continue;
            const bool ima = dijalog->findChild<QWidget*>(f.kontrola) ||
                             (varijanta && varijanta->findChild<QWidget*>(f.kontrola));
            EXPECT_TRUE(ima) << ime.toStdString() << " " << f.kontrola.toStdString();
        }
    }
    static QStringList kolone(const modRs::KoloneGrida& k) {
        QStringList l;
        for (const modRs::KolonaGrida& c : k) l << c.polje.toLower();
        return l;
    }
    static QStringList sNaslovom(const std::vector<dokument::OpisPolja>& polja) {
        QStringList l;
        for (const dokument::OpisPolja& f : polja)
            if (!f.naslov.isEmpty()) l << f.kolona.toLower();
        return l;
    }
};

// Every registered code of a document (one the stock folders post, show on the stock card or
// list the lines of) is declared, and listed under its own code with its dialog; a code that only
// gives booking values, VAT or payment links is a source of the ledger, not a document.
TEST(DeklarisaniDokumenti, SvakiRegistrovaniDokumentJeDeklarisan) {
    QStringList bez;
    int dokumenata = 0;
    for (const QString& kod : dokumenti::kodovi()) {
        const dokumenti::OpisDokumenta* o = dokumenti::nadji(kod);
        ASSERT_NE(o, nullptr) << kod.toStdString();
        const bool dokument = o->knjizenje || o->kartica || o->stavke;
        dokumenata += int(dokument);
        if (!o->deklaracija) {
            if (dokument) bez << kod;
            continue;
        }
        EXPECT_EQ(o->deklaracija->kod, kod);
        const dokument::Opis* d = dokument::nadji(kod);
        ASSERT_NE(d, nullptr) << kod.toStdString();
        EXPECT_EQ(d->dijalog, o->deklaracija->dijalog) << kod.toStdString();
    }
    EXPECT_GT(dokumenata, 20);
    EXPECT_EQ(bez, QStringList());
}

TEST_F(DeklarisaniDokumentiDb, SemaKlasaDijalogIRegistarSeSlazu) {
    sesija().lngKomId = 1;
    QStringList kodovi;
    for (const dokument::Opis* o : dokument::prijavljeni()) kodovi << o->kod;
    EXPECT_EQ(kodovi,
              (QStringList{s("AOS"),      s("IFL"),   s("INOTP"), s("INPRI"),  s("INTR"), s("IPOV"),
                           s("IR"),       s("ISPR"),  s("KR1"),   s("KRE"),    s("MANJ"), s("MPR"),
                           s("NIV"),      s("OP"),    s("OTP"),   s("PAZ"),    s("PIS"),  s("PLOS"),
                           s("PLT"),      s("PON"),   s("POP"),   s("POP_OS"), s("PRED"), s("PREN"),
                           s("PRI"),      s("PS"),    s("RASH"),  s("RAZD"),   s("REV"),  s("RN"),
                           s("TREB"),     s("ULPOV"), s("UR"),    s("VIS"),    s("ZIPR"), s("ZOOS"),
                           s("ZOOS_POR"), s("ZU_POR")}));
    for (const dokument::Opis* o : dokument::prijavljeni()) {
        SCOPED_TRACE(o->kod.toStdString());
        proveriTabelu(o->zaglavlje, o->polja);
        if (!o->stavke.ime.isEmpty()) proveriTabelu(o->stavke, o->poljaStavki);

        // A dialog or register still to come is checked when it is built.
        if (!modMetod::NajavljenaImena().contains(o->dijalog)) imaKontrole(o->dijalog, o->polja);
        if (!o->dijalogStavke.isEmpty()) imaKontrole(o->dijalogStavke, o->poljaStavki);

        if (modMetod::NajavljenaImena().contains(o->registar)) continue;
        std::unique_ptr<QObject> registar(modMetod::NapraviFormu(o->registar));
        const auto* r = qobject_cast<Registar*>(registar.get());
        ASSERT_NE(r, nullptr) << o->registar.toStdString();
        EXPECT_EQ(kolone(r->opis().kolone), sNaslovom(o->polja));
        // Lines kept on a screen of their own (a salary's elements, a run's minimum wages in
        // its dialog) are not the register's.
        if (!o->stavke.ime.isEmpty() && r->opis().stavke) {
            EXPECT_EQ(kolone(r->opis().koloneStavki), sNaslovom(o->poljaStavki));
        }
    }
    sesija().lngKomId = 0;
}

}  // namespace
